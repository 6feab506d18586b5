// Randomized robustness of the unpacker: many mutated and truncated packets (fixed seed, bounded
// count). Each input ends exactly where a no-access page begins, so a read past the input's last
// byte faults and fails the run.
#include <gtest/gtest.h>
#include <Zephan/QuotePacket.h>
#include <Zephan/MmiMarketInfo.h>
#include <Zephan/MmiMerchInfo.h>
#include <Zephan/MmiRealtimePrice.h>
#include <Zephan/MmiError.h>
#include <windows.h>
#include <random>
#include "QuoteWire.h"
#include "WholePrices.h"

namespace
{
// A region whose last readable byte is followed by a no-access page. Each input is placed so that
// it ends exactly at the guard: reading one byte past it faults.
class GuardedArena
{
public:
    // Room for inputs of up to 64 * 4096 = 262,144 bytes; the guard page comes on top of that.
    enum { kPage = 4096, kPages = 64 };

    GuardedArena()
    {
        // One allocation holds the data pages and the guard, so that nothing can lie between them.
        m_base = static_cast<uint8_t*>(VirtualAlloc(nullptr, (kPages + 1) * kPage, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD old = 0;
        m_guard = m_base + kPages * kPage;
        // VirtualProtect fails without a place to store the old protection, even though it is not
        // used here.
        VirtualProtect(m_guard, kPage, PAGE_NOACCESS, &old);
    }
    // MEM_RELEASE requires a size of 0 and frees the whole allocation, guard page included.
    ~GuardedArena() { VirtualFree(m_base, 0, MEM_RELEASE); }

    // Copies the bytes to the end of the readable region and returns where they start.
    const uint8_t* Place(const std::vector<uint8_t>& bytes)
    {
        if (bytes.size() > kPages * kPage)
            return nullptr;
        // Only the end is fixed, so the start can have any alignment. For an empty input this is
        // the guard itself, and reading even one byte faults.
        uint8_t* data = m_guard - bytes.size();
        if (!bytes.empty())
            memcpy(data, bytes.data(), bytes.size());
        return data;
    }

private:
    uint8_t* m_base = nullptr;
    uint8_t* m_guard = nullptr;
};

struct Seed
{
    unsigned wire;
    Bytes body;
    unsigned kind;
};

// Bodies only, without the packet header: AnswerPacket frames them after mutation, so its length
// fields fit the mutated body.
std::vector<Seed> Seeds()
{
    std::vector<Seed> seeds;
    seeds.push_back({1, Bytes().I32(1), 1});
    seeds.push_back({2, Bytes().I32(0).I32(1).I32(2), 1});
    seeds.push_back({202, Bytes().I32(0), 1});
    seeds.push_back({300, Bytes().I32(31).I32(0).U32(6).Text("\xB4\xED\xCE\xF3!!", 6), 1});

    Bytes markets;
    markets.Append(MarketRecord(2001, 0, -10800, {1717372800u, 1717459200u}, {75600, 3600, 32400, 36900, 37800, 41400}));
    // A record of kind 4 between two market records, which have kind 0. Its length 8 covers the
    // two length bytes, the kind byte and five zeros.
    markets.U16(8).U8(4).Zeros(5);
    markets.Append(MarketRecord(2002, 3, 0, {1717372800u}, {32400, 54000}, "DCE", "\xB4\xF3\xC9\xCC"));
    seeds.push_back({50, markets, 1});

    Bytes merchs;
    Bytes optional;
    // One field for each of the seven bits set in the mask below (0, 1, 7, 9, 17, 21 and 23), in
    // ascending order. They take 95 bytes, which makes the record 30 + 95 = 125 bytes long.
    optional.Text("CU2407", 16).Text("\xCD\xAD", 64).U8(2).U32(100000).F32(3.0f).U16(1).I32(5);
    merchs.Append(MerchRecord(2001, "cu2407", 0x00A20283u | (1u << 17), optional));
    merchs.Append(MerchRecord(2001, "cu2408", 0x3u, Bytes().Text("CU2408", 16).Text("x", 64)));
    // No optional bytes at all: the shortest contract record, 30 bytes.
    merchs.Append(MerchRecord(2002, "m2409", 0, Bytes()));
    seeds.push_back({51, merchs, 1});

    Bytes prices;
    // All 128 bits are set, but the loop below supplies bytes for bits 0 to 117 only: 426 bytes,
    // for a record of 46 + 426 = 472.
    const uint32_t full[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    Bytes all;
    // Every field of every bit: sizes from the wire layout.
    for (int bit = 0; bit < 118; ++bit)
    {
        if (bit == 0 || bit == 28)
            all.U8(static_cast<unsigned>(bit));
        else if ((bit >= 60 && bit <= 71) || (bit >= 96 && bit <= 107))
            all.U16(static_cast<unsigned>(bit));
        else if (bit == 113 || bit == 114)
            all.I64(bit);
        else if (bit == 108)
            all.Text("ab", 4);
        else
            all.F32(static_cast<float>(bit));
    }
    prices.Append(PriceRecord(2001, "cu2407", 1717372800u, 5, 0, full, all));
    // Thirteen bits, all of them four-byte fields by the sizes above, so 52 of the 80 zero bytes
    // are used and 28 are left over inside the record.
    const uint32_t some[4] = {0x0000479Eu, 0x00010010u, 0x00100100u, 0x00000000u};
    prices.Append(PriceRecord(2002, "m2409", 1717372801u, 6, 1, some, Bytes().Zeros(80)));
    seeds.push_back({200, prices, 1});
    seeds.push_back({251, prices, 2});
    return seeds;
}

// Little-endian, like the wire. A value that does not fit before the end is dropped, so callers
// may pass any offset.
void WriteU16(std::vector<uint8_t>& v, size_t at, unsigned value)
{
    if (at + 2 <= v.size())
    {
        v[at] = static_cast<uint8_t>(value);
        v[at + 1] = static_cast<uint8_t>(value >> 8);
    }
}

// The halves are checked separately: with two or three bytes left, the low half is written and the
// high half dropped.
void WriteU32(std::vector<uint8_t>& v, size_t at, uint32_t value)
{
    WriteU16(v, at, value & 0xFFFF);
    WriteU16(v, at + 2, value >> 16);
}

// Touches every record of an answer, so that a corrupt record shows up here and not later.
size_t Walk(const CMmiQuotePluginBase* message)
{
    // The sum has no meaning of its own; building it forces a read of the strings and arrays in
    // each record.
    size_t sum = 0;
    switch (message->m_nType)
    {
    case EMMT_RespMarketInfo:
        for (INT_PTR i = 0; i < static_cast<const CMmiRespMarketInfo*>(message)->m_aMarketInfos.GetSize(); ++i)
        {
            const CMarketInfo* info = static_cast<const CMmiRespMarketInfo*>(message)->m_aMarketInfos[i];
            sum += info->m_strMarketName.GetLength() + info->m_aOpenCloseTime.GetSize() + info->m_aTradeDate.GetSize();
        }
        break;
    case EMMT_RespMerchInfo:
        for (INT_PTR i = 0; i < static_cast<const CMmiRespMerchInfo*>(message)->m_aMerchInfos.GetSize(); ++i)
        {
            const CMerchInfo* info = static_cast<const CMmiRespMerchInfo*>(message)->m_aMerchInfos[i];
            sum += info->m_strMerchCode.GetLength() + info->m_strMerchName.GetLength() + info->m_strText6.GetLength();
        }
        break;
    case EMMT_RespRealtimePrice:
    case EMMT_PushPrice:
    {
        const CWholePrices prices(*message);
        for (INT_PTR i = 0; i < prices.GetSize(); ++i)
            sum += prices[i]->m_strMerchCode.GetLength() + prices[i]->m_strText.GetLength();
        break;
    }
    case EMMT_RespError:
        sum += static_cast<const CMmiRespError*>(message)->m_strError.GetLength();
        break;
    default:
        break;
    }
    return sum;
}
}

TEST(UnpackFuzz, GuardPageFollowsTheInput)
{
    GuardedArena arena;
    const uint8_t* data = arena.Place(std::vector<uint8_t>(100, 0x40));
    ASSERT_TRUE(data);
    // Checks both sides of the boundary: the last input byte is readable and the next one is not.
    // Without this the run below could pass with a guard that does nothing.
    EXPECT_FALSE(IsBadReadPtr(data, 100));
    EXPECT_TRUE(IsBadReadPtr(data + 100, 1));
}

TEST(UnpackFuzz, MutatedAndTruncatedPacketsNeverReadPastTheInput)
{
    const std::vector<Seed> seeds = Seeds();
    GuardedArena arena;
    // With the fixed seed an iteration number from a failure leads back to the same packet, as
    // long as the seeds and the order of the random() calls stay unchanged.
    std::mt19937 random(20240603u);
    const int iterations = 100000;
    int results[4] = {0, 0, 0, 0};   // malformed or unknown, more, skipped, message
    for (int n = 0; n < iterations; ++n)
    {
        const Seed& seed = seeds[random() % seeds.size()];
        // A copy, so the edits do not pile up in the seed. b refers to the copy's own storage.
        Bytes body = seed.body;
        std::vector<uint8_t>& b = body.Vec();
        // Mutate the body before framing, so that compressed packets carry mutated records too.
        const unsigned bodyEdits = random() % 4;
        // An edit can cut the body down to nothing; the check then ends the loop before random() %
        // 0.
        for (unsigned e = 0; e < bodyEdits && !b.empty(); ++e)
        {
            const size_t at = random() % b.size();
            switch (random() % 4)
            {
            case 0: b[at] ^= static_cast<uint8_t>(1u << (random() % 8)); break;
            // 29, 30, 45 and 46 lie at and just below the fixed part sizes of contract records
            // (30) and price records (46).
            case 1: WriteU16(b, at, std::vector<unsigned>{0, 1, 2, 3, 29, 30, 45, 46, 0x7FFF, 0xFFFF}[random() % 10]); break;
            case 2: WriteU32(b, at, std::vector<uint32_t>{0, 0xFFFFFFFFu, 0x80000000u, 1u << (random() % 32)}[random() % 4]); break;
            case 3: b.resize(at); break;
            }
        }
        PacketOptions options;
        options.kind = seed.kind;
        options.compress = random() % 3 == 0 && !b.empty();
        // One packet in eight carries text byte 2, which is neither of the two encodings.
        options.textByte = random() % 8 == 0 ? 2 : random() % 2;
        std::vector<uint8_t> packet = AnswerPacket(seed.wire, body, options);

        // Mutate the framed packet: header fields, compressed bytes, the length, truncation.
        switch (random() % 6)
        {
        case 0: packet[random() % packet.size()] ^= static_cast<uint8_t>(1u << (random() % 8)); break;
        // The length field at offset 4 is the payload plus 16, which is the packet size minus 12.
        // This sets it up to 4 too low or too high, and to the right value one time in nine.
        case 1: WriteU32(packet, 4, static_cast<uint32_t>(packet.size() - 12 + (random() % 9) - 4)); break;
        // Offset 8 holds the unpacked size, normally the body size plus 16 for a compressed packet
        // and 0 for a plain one.
        case 2: WriteU32(packet, 8, static_cast<uint32_t>(random() % 4096)); break;
        case 3: packet.resize(random() % (packet.size() + 1)); break;
        default: break;
        }

        const uint8_t* data = arena.Place(packet);
        ASSERT_TRUE(data) << "iteration " << n;
        const int size = static_cast<int>(packet.size());
        CMmiQuotePluginBase* message = nullptr;
        int requestId = -1;
        bool skipped = false;
        const int result = UnpackQuotePacket(data, size, message, requestId, skipped);
        // A positive result is the number of bytes consumed, so it covers at least the 28-byte
        // header and does not exceed the input. Either a message comes back or the packet is
        // reported as skipped, not both.
        if (result > 0)
        {
            ASSERT_GE(result, 28) << "iteration " << n;
            ASSERT_LE(result, size) << "iteration " << n;
            ASSERT_TRUE(skipped != (message != nullptr)) << "iteration " << n;
            if (message != nullptr)
            {
                Walk(message);
                ++results[3];
            }
            else
            {
                ++results[2];
            }
        }
        else
        {
            ASSERT_TRUE(result == 0 || result == -1 || result == -2) << "iteration " << n << " result " << result;
            ASSERT_EQ(nullptr, message) << "iteration " << n;
            // Result 0 asks for more bytes and is counted at index 1; -1 and -2 share index 0.
            ++results[result == 0 ? 1 : 0];
        }
        delete message;
    }
    // The mutations must reach every outcome, or the run proves little.
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(results[i], iterations / 50) << "outcome " << i;
}
