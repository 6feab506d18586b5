// Answers of more records than whole records are made of (a compressed body of 1 MiB may hold
// millions): one record per contract or market, as a reader merging them in order would keep it,
// and a list naming more contracts than the bound refused like a failed parser. Compact pushes
// keep every record.
#include <gtest/gtest.h>
#include <Zephan/QuotePacket.h>
#include <Zephan/MmiMarketInfo.h>
#include <Zephan/MmiMerchInfo.h>
#include <Zephan/MmiRealtimePrice.h>
#include <memory>
#include <random>
#include <stdio.h>
#include <string>
#include <vector>
#include "PriceMerges.h"
#include "QuoteWire.h"

namespace
{
const uint32_t kMonday = 1717372800u;   // 2024-06-03 00:00:00 UTC
const int kOverBound = QUOTE_MAX_WHOLE_RECORDS + 3001;

struct Unpacked
{
    int result = 0;
    bool skipped = false;
    std::unique_ptr<CMmiQuotePluginBase> message;
};

// A compressed answer or push, checked to be one a server may send: at most 1 MiB on the wire,
// inflating at most 100 times.
Unpacked UnpackCompressed(unsigned wire, const Bytes& body, E_PushRecordForm form = EPRF_Whole)
{
    PacketOptions options;
    options.kind = wire == 251 ? 2 : 1;
    options.compress = true;
    options.windowBits = 15;
    const std::vector<uint8_t> packet = AnswerPacket(wire, body, options);
    const size_t wireBody = packet.size() - 28;
    EXPECT_LE(wireBody, 0x100000u) << "no legal packet";
    EXPECT_LE(body.Size() + 16, 100 * wireBody) << "no legal packet";
    Unpacked u;
    CMmiQuotePluginBase* message = nullptr;
    int requestId = 0;
    u.result = UnpackQuotePacket(packet.data(), static_cast<int>(packet.size()), message, requestId, u.skipped, form);
    u.message.reset(message);
    EXPECT_EQ(static_cast<int>(packet.size()), u.result);
    return u;
}

const CArray<CRealtimePrice*>* PricesOf(const Unpacked& u)
{
    if (!u.message)
        return nullptr;
    if (u.message->m_nType == EMMT_PushPrice)
        return &static_cast<CMmiPushPrice*>(u.message.get())->m_aPrices;
    if (u.message->m_nType == EMMT_RespRealtimePrice)
        return &static_cast<CMmiRespRealtimePrice*>(u.message.get())->m_aPrices;
    return nullptr;
}

const char* const kCodes[] = {"CU2407", "AL2407", "cu2407", "AU2408", "al2407"};   // three contracts
const char* const kContracts[] = {"CU2407", "AL2407", "AU2408"};

// Partial records of three contracts, with now and then a full one, an older one and two at the
// same time; fields and values drawn from a few, so that the body compresses as real pushes do.
// The first record of CU2407 is full; the other two contracts' records are all partial.
Bytes MixedPushes(int count)
{
    std::mt19937 random(7);
    const uint32_t masks[][4] = {{1u << 1, 0, 0, 0}, {(1u << 1) | (1u << 9), 0, 0, 0}, {1u << 9, 1u << 4, 0, 0},
                                 {1u << 2, 1u << 16, 0, 0}};
    Bytes body;
    for (int i = 0; i < count; ++i)
    {
        const uint32_t* mask = masks[random() % 4];
        Bytes optional;
        for (int fields = __builtin_popcount(mask[0]) + __builtin_popcount(mask[1]); fields > 0; --fields)
            optional.F32(static_cast<float>(70000 + 10 * (random() % 8)));
        uint32_t seconds = kMonday + static_cast<uint32_t>(i / 2);
        if (i % 97 == 0)
            seconds -= 10;   // older than what came before: not taken
        const unsigned flag = i % 5005 == 0 ? 1 : 0;   // full records of CU2407 only
        body.Append(PriceRecord(2001, kCodes[i % 5], seconds, 0, flag, mask, optional));
    }
    // Last, a record of each contract older than the rest, with every field: none is taken.
    const uint32_t every[4] = {(1u << 1) | (1u << 2) | (1u << 9), (1u << 4) | (1u << 16), 0, 0};
    for (const char* code : {"CU2407", "AL2407", "AU2408"})
        body.Append(PriceRecord(2001, code, kMonday, 0, 0, every, Bytes().F32(1).F32(2).F32(3).F32(4).F32(5)));
    return body;
}
}

TEST(WholeRecordBound, PushedRecordsOfOneContractAreMergedAsAReaderMergesThem)
{
    const Bytes body = MixedPushes(kOverBound);
    const Unpacked whole = UnpackCompressed(251, body, EPRF_Whole);
    const Unpacked compact = UnpackCompressed(251, body, EPRF_Compact);
    const CArray<CRealtimePrice*>* prices = PricesOf(whole);
    ASSERT_TRUE(prices && compact.message);
    ASSERT_EQ(3, prices->GetSize()) << "one record per contract, in the order of their first records";
    const char* order[] = {"CU2407", "AL2407", "AU2408"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(0, _stricmp(order[i], NarrowText((*prices)[i]->m_strMerchCode).c_str())) << i;
    const CMmiPushPrice& compactPush = *static_cast<CMmiPushPrice*>(compact.message.get());
    EXPECT_EQ(kOverBound + 3, compactPush.m_records.GetSize()) << "the compact form keeps every record";

    CMerchManager byWhole, byCompact;
    BuildPriceModel(byWhole, {L"CU2407", L"AL2407", L"AU2408"});
    BuildPriceModel(byCompact, {L"CU2407", L"AL2407", L"AU2408"});
    MergeWholePrices(byWhole, *static_cast<CMmiPushPrice*>(whole.message.get()));
    MergeCompactPrices(byCompact, compactPush);
    for (const wchar_t* code : {L"CU2407", L"AL2407", L"AU2408"})
    {
        CMerch* a = nullptr;
        CMerch* b = nullptr;
        ASSERT_TRUE(byWhole.FindMerch(code, 2001, a) && byCompact.FindMerch(code, 2001, b));
        ASSERT_TRUE(a->m_pRealtimePrice && b->m_pRealtimePrice) << NarrowText(code);
        ExpectSameValues(*b->m_pRealtimePrice, *a->m_pRealtimePrice, NarrowText(code));
    }
}

TEST(WholeRecordBound, AnsweredPricesOfOneContractKeepTheLatest)
{
    // Full records: the latest time of each contract stands, of equal times the last one.
    const uint32_t latest[4] = {1u << 1, 0, 0, 0};
    std::mt19937 random(11);
    Bytes body;
    float expected[3] = {0, 0, 0};
    uint32_t newest[3] = {0, 0, 0};
    for (int i = 0; i < kOverBound; ++i)
    {
        const int contract = i % 3;
        const uint32_t seconds = kMonday + static_cast<uint32_t>(random() % 64);
        const float value = static_cast<float>(random() % 64);
        if (seconds >= newest[contract])
        {
            newest[contract] = seconds;
            expected[contract] = value;
        }
        body.Append(PriceRecord(2001, kContracts[contract], seconds, 0, 0, latest, Bytes().F32(value)));
    }
    for (unsigned wire : {200u, 207u})
    {
        const Unpacked u = UnpackCompressed(wire, body);
        const CArray<CRealtimePrice*>* prices = PricesOf(u);
        ASSERT_TRUE(prices) << wire;
        ASSERT_EQ(3, prices->GetSize()) << wire;
        for (int c = 0; c < 3; ++c)
        {
            EXPECT_EQ(static_cast<__int64>(newest[c]), (*prices)[c]->m_TimeCurrent.m_Time.GetTime()) << wire << "/" << c;
            EXPECT_FLOAT_EQ(expected[c], (*prices)[c]->m_fPriceNew) << wire << "/" << c;
            EXPECT_EQ(CRealtimePrice::KindFull, (*prices)[c]->m_nUpdateKind) << wire << "/" << c;
        }
    }
}

TEST(WholeRecordBound, PriceListsNamingMoreContractsThanTheBoundAreRefused)
{
    const uint32_t latest[4] = {1u << 1, 0, 0, 0};
    struct Case
    {
        const char* label;
        int contracts;
        int records;
        bool kept;
    };
    const Case cases[] = {
        {"as many contracts as the bound, one twice", QUOTE_MAX_WHOLE_RECORDS, QUOTE_MAX_WHOLE_RECORDS + 1, true},
        {"one contract more than the bound", QUOTE_MAX_WHOLE_RECORDS + 1, QUOTE_MAX_WHOLE_RECORDS + 1, false},
    };
    for (const Case& c : cases)
    {
        Bytes body;
        char code[16];
        for (int i = 0; i < c.records; ++i)
        {
            sprintf(code, "C%07d", i % c.contracts);
            body.Append(PriceRecord(2001, code, kMonday, 0, 0, latest, Bytes().F32(static_cast<float>(i))));
        }
        for (unsigned wire : {200u, 251u})
        {
            const std::string label = std::string(c.label) + ", wire " + std::to_string(wire);
            const Unpacked u = UnpackCompressed(wire, body);
            EXPECT_EQ(!c.kept, u.skipped) << label;
            const CArray<CRealtimePrice*>* prices = PricesOf(u);
            ASSERT_EQ(c.kept, prices != nullptr) << label;
            if (prices != nullptr)
            {
                ASSERT_EQ(c.contracts, prices->GetSize()) << label;
                EXPECT_FLOAT_EQ(static_cast<float>(c.records - 1), (*prices)[0]->m_fPriceNew) << label;
            }
        }
        const Unpacked compact = UnpackCompressed(251, body, EPRF_Compact);
        ASSERT_TRUE(compact.message) << c.label;
        EXPECT_EQ(c.records, static_cast<CMmiPushPrice*>(compact.message.get())->m_records.GetSize()) << c.label;
    }
}

TEST(WholeRecordBound, ContractListsKeepTheFirstRecordOfEachContract)
{
    // Three contracts of market 2001 under five codes (two differ from others only in case),
    // then one of market 2002 last: the answer's market is the last record's.
    Bytes body;
    for (int i = 0; i < kOverBound; ++i)
        body.Append(MerchRecord(2001, kCodes[i % 5], 1u << 1, Bytes().Text("name" + std::to_string(i), 64)));
    body.Append(MerchRecord(2002, "M2409", 1u << 1, Bytes().Text("last", 64)));
    const Unpacked u = UnpackCompressed(51, body);
    ASSERT_TRUE(u.message && u.message->m_nType == EMMT_RespMerchInfo);
    const CMmiRespMerchInfo& answer = *static_cast<CMmiRespMerchInfo*>(u.message.get());
    EXPECT_EQ(2002, answer.m_nMarketId);
    const struct
    {
        const char* code;
        const char* name;
    } expected[] = {{"CU2407", "name0"}, {"AL2407", "name1"}, {"AU2408", "name3"}, {"M2409", "last"}};
    ASSERT_EQ(4, answer.m_aMerchInfos.GetSize());
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(expected[i].code, NarrowText(answer.m_aMerchInfos[i]->m_strMerchCode)) << i;
        EXPECT_EQ(expected[i].name, NarrowText(answer.m_aMerchInfos[i]->m_strMerchName)) << i;
    }
}

TEST(WholeRecordBound, ContractListsNamingMoreContractsThanTheBoundAreRefused)
{
    const struct
    {
        const char* label;
        int contracts;
        int records;
        bool kept;
    } cases[] = {
        {"as many contracts as the bound, one twice", QUOTE_MAX_WHOLE_MERCHS, QUOTE_MAX_WHOLE_MERCHS + 1, true},
        {"one contract more than the bound", QUOTE_MAX_WHOLE_MERCHS + 1, QUOTE_MAX_WHOLE_MERCHS + 1, false},
    };
    for (const auto& c : cases)
    {
        Bytes body;
        char code[16];
        for (int i = 0; i < c.records; ++i)
        {
            sprintf(code, "C%07d", i % c.contracts);
            body.Append(MerchRecord(2001, code, 0, Bytes()));
        }
        const Unpacked u = UnpackCompressed(51, body);
        EXPECT_EQ(!c.kept, u.skipped) << c.label;
        ASSERT_EQ(c.kept, u.message != nullptr) << c.label;
        if (u.message)
            EXPECT_EQ(c.contracts, static_cast<CMmiRespMerchInfo*>(u.message.get())->m_aMerchInfos.GetSize())
                << c.label;
    }
}

TEST(WholeRecordBound, MarketListsKeepTheLastRecordOfEachMarket)
{
    // One changing byte a record (the time zone) keeps the body from compressing past the ratio;
    // the last round of records names itself.
    const int markets = 10;
    std::mt19937 random(5);
    Bytes body;
    for (int i = 0; i < kOverBound; ++i)
    {
        Bytes record = MarketRecord(static_cast<unsigned>(100 + i % markets), 0, 60 * (i / markets % 1440),
                                    {kMonday}, {32400, 36000}, "SHFE", i >= kOverBound - markets ? "last" : "m");
        record.Vec()[3 + 3] = static_cast<uint8_t>(random());
        body.Append(record);
    }
    const Unpacked u = UnpackCompressed(50, body);
    ASSERT_TRUE(u.message && u.message->m_nType == EMMT_RespMarketInfo);
    const CArray<CMarketInfo*>& infos = static_cast<CMmiRespMarketInfo*>(u.message.get())->m_aMarketInfos;
    ASSERT_EQ(markets, infos.GetSize());
    for (int m = 0; m < markets; ++m)
    {
        const int last = kOverBound - 1 - (kOverBound - 1 - m) % markets;
        EXPECT_EQ(100 + m, infos[m]->m_nMarketId) << m;
        EXPECT_EQ("last", NarrowText(infos[m]->m_strMarketName)) << m;
        EXPECT_EQ(last / markets % 1440, infos[m]->m_nDayBeginMinute) << m;
    }
}
