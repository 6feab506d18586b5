// Pushed packets as the quote server sends them, merged into the model: the contract found
// whatever the case of its code, a first partial record starting a price of its own, older
// records reported but not merged, unknown contracts dropped, and every record of a large
// compressed packet reported and merged, the last of each contract kept. Pushes are asked for
// in the compact form, merged where they lie.
#include "PumpUntil.h"
#include "QuoteFixture.h"
#include "../../Zephan/tests/QuoteWire.h"

#include <Zephan/QuotePluginManager.h>
#include <share/Locks.h>
#include <algorithm>
#include <iterator>
#include <mutex>

#include <fwtest/Hex.h>

using namespace palvex_test;

namespace
{

const uint32_t kStamp = 1717400000u;
const uint32_t kLatest[4] = {1u << 1, 0, 0, 0};   // the latest price only

Bytes Latest(unsigned marketId, const char* code, uint32_t seconds, float latest)
{
    return PriceRecord(marketId, code, seconds, 0, 0, kLatest, Bytes().F32(latest));
}

// The push packet, and behind it, when `marked`, a price answer of AU2408: the socket thread
// reads packets in order, so once that answer's WM_QUOTE_PRICE is here every record of the push
// waits in the batch.
std::string SendCommand(const Bytes& body, bool compress, bool marked = false)
{
    PacketOptions options;
    options.kind = 2;
    options.requestId = 0;
    options.compress = compress;
    std::vector<uint8_t> packet = AnswerPacket(251, body, options);
    if (marked)
    {
        const std::vector<uint8_t> answer = AnswerPacket(200, PriceRecord(2001, "AU2408", kStamp, 0, 0, kLatest,
                                                                          Bytes().F32(1.0f)));
        packet.insert(packet.end(), answer.begin(), answer.end());
    }
    return "SEND " + fwtest::HexBytes(std::vector<unsigned char>(packet.begin(), packet.end()));
}

// Takes the waiting pushes until they stand for `records` records (the socket thread may still be
// adding while the first are taken), in the order the batches handed them on.
std::vector<CPushBatch::T_Entry> TakeRecords(CQuoteDataManager& manager, int records)
{
    std::vector<CPushBatch::T_Entry> taken;
    int total = 0;
    PumpUntil([&] {
        for (const CPushBatch::T_Entry& entry : manager.TakePushes())
        {
            taken.push_back(entry);
            total += entry.records;
        }
        return total >= records;
    });
    return taken;
}

} // namespace

TEST_F(QuoteTest, PushedRecordsMergeIntoTheContractsOfTheirCodes)
{
    MakeManager(true);
    ASSERT_TRUE(LoadAll());
    CMerch* copper = FindMerch(L"CU2407", 2001);
    CMerch* aluminium = FindMerch(L"AL2407", 2001);
    ASSERT_TRUE(copper && aluminium);
    {
        std::lock_guard<LockSingle> guard(m_manager->GetLock());
        ASSERT_EQ(nullptr, copper->m_pRealtimePrice) << "no price asked for yet";
    }

    struct Record
    {
        const char* label;
        const char* code;
        uint32_t seconds;
        float latest;
        CMerch* reported;   // null: dropped
    };
    const Record records[] = {
        {"a first partial record in lower case", "cu2407", kStamp, 10.5f, copper},
        {"mixed case", "Al2407", kStamp, 20.5f, aluminium},
        {"a contract the model does not hold", "XX9999", kStamp, 1.0f, nullptr},
        {"an older record", "CU2407", kStamp - 1, 99.0f, copper},
        {"a later record", "CU2407", kStamp + 1, 11.5f, copper},
    };
    Bytes body;
    for (const Record& r : records)
        body.Append(Latest(2001, r.code, r.seconds, r.latest));
    ASSERT_EQ(0u, m_control.Command(SendCommand(body, false, true)).find("OK"));
    ASSERT_TRUE(PumpUntil([&] { return Count(WM_QUOTE_PRICE) == 1; }));

    // One wake-up for the packet; each contract handed on once with the records it stands for.
    const std::vector<CPushBatch::T_Entry> pushed = TakeRecords(*m_manager, 4);
    EXPECT_EQ(1, Count(WM_QUOTE_DETAIL));
    ASSERT_EQ(2u, pushed.size());
    EXPECT_EQ(copper, pushed[0].merch);
    EXPECT_EQ(3, pushed[0].records) << "the lower-case, older and later records of CU2407";
    EXPECT_EQ(aluminium, pushed[1].merch);
    EXPECT_EQ(1, pushed[1].records);
    for (const CPushBatch::T_Entry& entry : pushed)
        EXPECT_EQ(kLatest[0], entry.detail.masks[0]);
    m_recorder.Clear();

    std::lock_guard<LockSingle> guard(m_manager->GetLock());
    ASSERT_TRUE(copper->m_pRealtimePrice && aluminium->m_pRealtimePrice);
    EXPECT_FLOAT_EQ(11.5f, copper->m_pRealtimePrice->m_fPriceNew) << "the older record was not merged";
    EXPECT_EQ(static_cast<__int64>(kStamp + 1), copper->m_pRealtimePrice->m_TimeCurrent.m_Time.GetTime());
    EXPECT_EQ(2001, copper->m_pRealtimePrice->m_nMarketId);
    EXPECT_FLOAT_EQ(20.5f, aluminium->m_pRealtimePrice->m_fPriceNew);
}

TEST_F(QuoteTest, EveryRecordOfALargeCompressedPushIsMergedInOrder)
{
    MakeManager(true);
    ASSERT_TRUE(LoadAll());
    CMerch* merchs[] = {FindMerch(L"CU2407", 2001), FindMerch(L"AL2407", 2001), FindMerch(L"AU2408", 2001)};
    const char* codes[] = {"cu2407", "AL2407", "au2408"};
    for (CMerch* merch : merchs)
        ASSERT_NE(nullptr, merch);

    const int count = 3000;
    Bytes body;
    for (int i = 0; i < count; ++i)
        body.Append(Latest(2001, codes[i % 3], kStamp + i / 3, static_cast<float>(i)));
    ASSERT_EQ(0u, m_control.Command(SendCommand(body, true)).find("OK"));

    // Every record reported: a thousand of each contract, whichever batches they came in.
    int records[3] = {0, 0, 0};
    int strangers = 0;
    for (const CPushBatch::T_Entry& entry : TakeRecords(*m_manager, count))
    {
        const auto found = std::find(std::begin(merchs), std::end(merchs), entry.merch);
        if (found == std::end(merchs))
            ++strangers;
        else
            records[found - std::begin(merchs)] += entry.records;
    }
    EXPECT_EQ(0, strangers);
    for (int m = 0; m < 3; ++m)
        EXPECT_EQ(count / 3, records[m]) << codes[m];
    m_recorder.Clear();

    std::lock_guard<LockSingle> guard(m_manager->GetLock());
    for (int m = 0; m < 3; ++m)
    {
        ASSERT_NE(nullptr, merchs[m]->m_pRealtimePrice) << codes[m];
        EXPECT_FLOAT_EQ(static_cast<float>(count - 3 + m), merchs[m]->m_pRealtimePrice->m_fPriceNew) << codes[m];
    }
}

// Whole records would cost hundreds of bytes each for pushes of millions of records: the
// manager takes them compact from the plug-in manager it is given.
TEST_F(QuoteTest, PushesAreAskedForInTheCompactForm)
{
    MakeManager(true);
    const CQuotePluginManager* engine = static_cast<const CQuotePluginManager*>(m_manager->GetPluginManager());
    ASSERT_NE(nullptr, engine);
    EXPECT_EQ(EPRF_Compact, engine->PushRecordForm());
}
