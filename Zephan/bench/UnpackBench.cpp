// Unpacking pushed price packets and merging them into a market model of 5,000 contracts.
//
//   zephan_unpack_bench [packets]
//   zephan_unpack_bench large [records...]
//   zephan_unpack_bench limits
//
// Packets hold 1 to 500 partial records of 4 to 20 fields each, plain or zlib-compressed. The
// program prints records per second for unpacking alone and for unpacking plus merging, in the
// compact form the program asks for (records merged where they lie) and as whole records (what a
// reader of m_aPrices gets and merges), and, as the reference, the cost of only inflating (or
// copying) the same bodies, then its peak working set.
// "large" times one legal packet of many records each (228,000, 684,000, 2,000,000 and 2,250,000,
// near the most a legal packet holds, by default): a compressed body of at most 1 MiB that
// inflates up to 100 times, which is what a server may send at once, unpacked compact and merged
// into the model; one packet's cost and memory should grow linearly with its records.
// "limits" prints the peak working set of unpacking the largest legal packet of each message
// kind in both forms (UnpackLimits.cpp).
#include <Zephan/QuotePacket.h>
#include <Zephan/MmiRealtimePrice.h>
#include <Zephan/MerchManager.h>
#include <Zephan/Breed.h>
#include <Zephan/Market.h>
#include <Zephan/Merch.h>
#include <Zephan/PushPriceRecords.h>
#include <fwtest/Clock.h>
#include "BenchPackets.h"
#include "UnpackLimits.h"
#include "../tests/WholePriceMerge.h"
#include <algorithm>
#include <random>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vector>

namespace
{
const int kMarkets = 10;
const int kPerMarket = 500;
const int kFirstMarketId = 3001;

using fwtest::Now;

void Code(char* out, int market, int index)
{
    sprintf(out, "C%02d%04d", market, index);
}

// Fields a push carries: prices, volumes and the five depth levels.
const int kBits[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 14, 16, 17, 36, 37, 38, 39, 40, 48, 49, 50, 51, 52,
                     60, 61, 62, 72, 73, 74, 75, 76, 84, 85, 86, 87, 88, 96, 97, 98};

std::vector<unsigned char> PushBody(std::mt19937& random, int records, unsigned stamp, int& fieldCount)
{
    Writer body;
    for (int r = 0; r < records; ++r)
    {
        const int market = static_cast<int>(random() % kMarkets);
        const int index = static_cast<int>(random() % kPerMarket);
        const int fields = 4 + static_cast<int>(random() % 17);
        fieldCount += fields;
        bool chosen[128] = {};
        unsigned masks[4] = {0, 0, 0, 0};
        for (int f = 0; f < fields;)
        {
            const int bit = kBits[random() % (sizeof(kBits) / sizeof(kBits[0]))];
            if (chosen[bit])
                continue;
            chosen[bit] = true;
            masks[bit / 32] |= 1u << (bit % 32);
            ++f;
        }
        Writer optional;
        for (int bit = 0; bit < 128; ++bit)
        {
            if (!chosen[bit])
                continue;
            if ((bit >= 60 && bit <= 71) || (bit >= 96 && bit <= 107))
                optional.U16(random() % 50);
            else
                optional.F32(70000.0f + static_cast<float>(random() % 1000));
        }
        char code[16];
        Code(code, market, index);
        body.U16(static_cast<unsigned>(46 + optional.bytes.size()));
        body.U16(46);
        body.U32(stamp + r);
        body.U16(r % 1000);
        body.U16(kFirstMarketId + market);
        for (int i = 0; i < 16; ++i)
            body.U8(i < static_cast<int>(strlen(code)) ? code[i] : 0);
        body.U16(0);   // partial record
        for (int w = 0; w < 4; ++w)
            body.U32(masks[w]);
        body.bytes.insert(body.bytes.end(), optional.bytes.begin(), optional.bytes.end());
    }
    return body.bytes;
}

// The application's merge of one pushed record into its contract (newer or equal time only).
void Merge(CMerchManager& manager, const CPushPriceRecord& record)
{
    T_MerchCodeKey key;
    record.GetKey(key);
    CMerch* merch = nullptr;
    if (manager.FindMerch(key, record.GetMarketId(), merch) && merch != nullptr)
        record.MergeInto(*merch, key);
}

// Merges every record of a push; the number of records.
INT_PTR MergeAll(CMerchManager& manager, const CMmiPushPrice& push)
{
    for (INT_PTR i = 0; i < push.m_records.GetSize(); ++i)
        Merge(manager, push.m_records.GetAt(i));
    return push.m_records.GetSize();
}

// Either form: the number of records.
INT_PTR Records(const CMmiPushPrice& push)
{
    return push.m_records.GetSize() + push.m_aPrices.GetSize();
}

INT_PTR MergeEither(CMerchManager& manager, const CMmiPushPrice& push)
{
    for (INT_PTR i = 0; i < push.m_aPrices.GetSize(); ++i)
        MergeWholePrice(manager, *push.m_aPrices[i]);
    MergeAll(manager, push);
    return Records(push);
}

void BuildModel(CMerchManager& manager)
{
    CBreed* breed = new CBreed;
    breed->m_nBreedId = 0;
    breed->m_nSortKey = 888;
    manager.AddBreed(breed);
    for (int m = 0; m < kMarkets; ++m)
    {
        CMarket* market = new CMarket(*breed);
        market->m_MarketInfo.m_nMarketId = kFirstMarketId + m;
        market->m_MarketInfo.m_nSortKey = m;
        market->m_MarketInfo.m_nVolumeUnit = 1;
        breed->AddMarket(market);
        for (int i = 0; i < kPerMarket; ++i)
        {
            char code[16] = {};
            Code(code, m, i);
            CMerchInfo info;
            info.m_nMarketId = kFirstMarketId + m;
            wchar_t wide[16];
            for (int c = 0; c < 16; ++c)
                wide[c] = static_cast<wchar_t>(code[c]);
            info.m_strMerchCode = wide;
            market->AddMerch(info);
        }
    }
}

struct Result
{
    double seconds;
    long long records;
};

Result UnpackAll(const std::vector<Packet>& packets, CMerchManager* manager, int rounds, E_PushRecordForm form)
{
    long long records = 0;
    const double start = Now();
    for (int round = 0; round < rounds; ++round)
    {
        for (const Packet& packet : packets)
        {
            CMmiQuotePluginBase* message = nullptr;
            int requestId = 0;
            bool skipped = false;
            const int used = UnpackQuotePacket(packet.bytes.data(), static_cast<int>(packet.bytes.size()), message,
                                               requestId, skipped, form);
            if (used <= 0 || message == nullptr || message->m_nType != EMMT_PushPrice)
            {
                fprintf(stderr, "unpacking failed: %d\n", used);
                exit(1);
            }
            const CMmiPushPrice* push = static_cast<const CMmiPushPrice*>(message);
            records += Records(*push);
            if (manager != nullptr)
                MergeEither(*manager, *push);
            delete message;
        }
    }
    return Result{Now() - start, records};
}

// The reference: only the bytes' own cost, inflating (or copying) each body into a buffer.
Result InflateAll(const std::vector<Packet>& packets, int rounds)
{
    long long records = 0;
    std::vector<unsigned char> scratch;
    unsigned sink = 0;
    const double start = Now();
    for (int round = 0; round < rounds; ++round)
    {
        for (const Packet& packet : packets)
        {
            scratch.resize(packet.plainBody);
            const unsigned char* body = packet.bytes.data() + 28;
            const size_t wire = packet.bytes.size() - 28;
            if (packet.bytes[2] == 1)
            {
                uLongf size = static_cast<uLongf>(packet.plainBody);
                uncompress(scratch.data(), &size, body, static_cast<uLong>(wire));
            }
            else
            {
                memcpy(scratch.data(), body, wire);
            }
            sink += scratch[scratch.size() / 2];
            records += packet.records;
        }
    }
    const double seconds = Now() - start;
    if (sink == 0xFFFFFFFFu)
        printf("%u\n", sink);
    return Result{seconds, records};
}

// The compressed body of n price records of 46 bytes without optional fields, their times
// changing every `run` records (fewer changes compress better); empty once the output passes
// 1 MiB (no legal packet).
std::vector<unsigned char> MinimalCompressed(int n, int run)
{
    char code[16] = {};
    Code(code, 0, 1);
    size_t plain = 0;
    return DeflateRecords(
        n,
        [&](int k, Writer& body) {
            body.U16(46);
            body.U16(46);
            body.U32(1717372800u + static_cast<unsigned>(k / run));
            body.U16(0);
            body.U16(kFirstMarketId);
            for (int i = 0; i < 16; ++i)
                body.U8(static_cast<unsigned char>(code[i]));
            body.U16(0);
            for (int w = 0; w < 4; ++w)
                body.U32(0);
        },
        plain);
}

// One legal packet of each size, unpacked once and merged into the model: seconds of each, and
// the process's peak working set.
int LargePackets(const std::vector<int>& counts)
{
    CMerchManager manager;
    BuildModel(manager);
    printf("one compressed packet (at most 1 MiB on the wire, inflating up to 100 times):\n");
    printf("  %10s %10s %12s %10s %10s %12s %14s %14s\n", "records", "wire KiB", "unpacked MiB", "unpack s",
           "merge s", "us/1k recs", "set before MiB", "peak set MiB");
    for (int n : counts)
    {
        Packet packet;
        bool legal = false;
        // The fewest time changes whose packet is legal: identical records compress too well.
        // The longest run of equal times whose packet is legal: fewer time changes compress
        // better, and a body too compressible breaks the ratio. Longer runs compress better,
        // so the search halves the range of runs.
        const size_t plain = static_cast<size_t>(n) * 46;
        int lo = 1, hi = 1 << 16;
        while (lo <= hi)
        {
            const int run = lo + (hi - lo) / 2;
            const std::vector<unsigned char> payload = MinimalCompressed(n, run);
            if (payload.empty())
            {
                lo = run + 1;   // over 1 MiB: fewer time changes
                continue;
            }
            if (plain + 16 > 100 * payload.size())
            {
                hi = run - 1;   // inflates too far: more time changes
                continue;
            }
            packet = FramePayload(payload, true, plain, n, 0);
            legal = true;
            lo = run + 1;
        }
        if (!legal)
        {
            printf("  %10d  no legal packet holds that many records\n", n);
            continue;
        }
        PROCESS_MEMORY_COUNTERS before = {};
        GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof before);
        CMmiQuotePluginBase* message = nullptr;
        int requestId = 0;
        bool skipped = false;
        const double start = Now();
        const int used = UnpackQuotePacket(packet.bytes.data(), static_cast<int>(packet.bytes.size()), message,
                                           requestId, skipped, EPRF_Compact);
        const double unpacked = Now();
        const INT_PTR got = message ? MergeAll(manager, *static_cast<CMmiPushPrice*>(message)) : 0;
        const double merged = Now();
        delete message;
        if (used <= 0 || got != n)
        {
            printf("  %10d  unpacking failed (%d, %d records)\n", n, used, static_cast<int>(got));
            return 1;
        }
        printf("  %10d %10.1f %12.1f %10.3f %10.3f %12.1f %14.1f %14.1f\n", n, (packet.bytes.size() - 28) / 1024.0,
               packet.plainBody / 1048576.0, unpacked - start, merged - unpacked, (merged - start) * 1e9 / n,
               before.WorkingSetSize / 1048576.0, PeakWorkingSetMiB());
    }
    return 0;
}

void Print(const char* what, const Result& r, double bytesPerRound, int rounds)
{
    printf("  %-40s %10.0f records/s  %8.1f MB/s  %7.3f s\n", what, r.records / r.seconds,
           bytesPerRound * rounds / r.seconds / 1e6, r.seconds);
}

// Unpacking alone and with the merge, in both forms, then the reference; the times of the
// compressed packets also as multiples of the reference's.
void PrintSet(const char* title, const std::vector<Packet>& packets, CMerchManager& manager, double bytes,
              const char* reference)
{
    const int rounds = 30;
    printf("%s:\n", title);
    const Result compact = UnpackAll(packets, nullptr, rounds, EPRF_Compact);
    const Result compactMerged = UnpackAll(packets, &manager, rounds, EPRF_Compact);
    const Result whole = UnpackAll(packets, nullptr, rounds, EPRF_Whole);
    const Result wholeMerged = UnpackAll(packets, &manager, rounds, EPRF_Whole);
    const Result bare = InflateAll(packets, rounds);
    Print("unpack, compact (the program's form)", compact, bytes, rounds);
    Print("unpack + merge, compact", compactMerged, bytes, rounds);
    Print("unpack, whole records", whole, bytes, rounds);
    Print("unpack + merge, whole records", wholeMerged, bytes, rounds);
    Print(reference, bare, bytes, rounds);
    printf("  against the reference: compact %.2fx, + merge %.2fx; whole records %.2fx, + merge %.2fx\n",
           compact.seconds / bare.seconds, compactMerged.seconds / bare.seconds, whole.seconds / bare.seconds,
           wholeMerged.seconds / bare.seconds);
}
}

int main(int argc, char** argv)
{
    if (argc > 1 && strcmp(argv[1], "large") == 0)
    {
        std::vector<int> counts;
        for (int i = 2; i < argc; ++i)
            counts.push_back(atoi(argv[i]));
        if (counts.empty())
            counts = {228000, 684000, 2000000, 2250000};
        return LargePackets(counts);
    }
    if (argc > 1 && strcmp(argv[1], "limits") == 0)
        return RunLimits();
    if (argc > 1 && strcmp(argv[1], UnpackLimitRunArg) == 0)
        return RunOneLimit(argc - 2, argv + 2);
    const int packetCount = argc > 1 ? atoi(argv[1]) : 400;
    std::mt19937 random(12345);

    std::vector<Packet> plain, compressed;
    long long records = 0, fields = 0;
    double plainBytes = 0, wireBytes = 0;
    for (int p = 0; p < packetCount; ++p)
    {
        // Mostly small packets, as pushes are, with some large ones.
        const int count = p % 10 == 0 ? 1 + static_cast<int>(random() % 500) : 1 + static_cast<int>(random() % 50);
        int fieldCount = 0;
        const std::vector<unsigned char> body = PushBody(random, count, 1717372800u + p, fieldCount);
        plain.push_back(Frame(body, false, count, fieldCount));
        compressed.push_back(Frame(body, true, count, fieldCount));
        records += count;
        fields += fieldCount;
        plainBytes += plain.back().bytes.size();
        wireBytes += compressed.back().bytes.size();
    }
    printf("%d packets, %lld records (%.1f fields a record), %.0f bytes plain, %.0f bytes compressed\n",
           packetCount, records, static_cast<double>(fields) / records, plainBytes, wireBytes);
    printf("model: %d markets x %d contracts\n", kMarkets, kPerMarket);

    CMerchManager manager;
    BuildModel(manager);
    UnpackAll(plain, &manager, 1, EPRF_Compact);   // warm up: every contract gets its price record

    PrintSet("plain packets", plain, manager, plainBytes, "reference: copy the bodies");
    PrintSet("zlib-compressed packets", compressed, manager, wireBytes, "reference: inflate the bodies");
    printf("peak working set: %.1f MiB\n", PeakWorkingSetMiB());
    return 0;
}
