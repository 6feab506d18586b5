// Pushed prices in both forms: a push read as whole records (m_aPrices, the default) and the same
// push read compact (m_records) hold the same prices, record by record, and leave the same stored
// prices when each reader merges them its own way.
#include <gtest/gtest.h>
#include <Zephan/QuotePacket.h>
#include <memory>
#include <string>
#include <vector>
#include "PriceMerges.h"
#include "QuoteWire.h"

namespace
{
// Each case builds one packet and hands it to UnpackQuotePacket twice, once per form, so a
// difference can only come from the reading. Each compact record is expanded with GetPrice and
// compared with the whole record at the same index. Then each push is merged into a model of its
// own and the stored prices are compared contract by contract. Unpacking and record counts are
// checked fatally, because the later steps dereference and index on the strength of them.
const uint32_t kMonday = 1717372800u;   // 2024-06-03 00:00:00 UTC

// Returns null when the packet gives no message or one of another type, so the caller tests the
// pointer first. The checks inside are EXPECT ones because the fatal ASSERT macros need a function
// returning void.
std::unique_ptr<CMmiPushPrice> UnpackPush(const std::vector<uint8_t>& packet, E_PushRecordForm form)
{
    CMmiQuotePluginBase* message = nullptr;
    int requestId = 0;
    bool skipped = false;
    // The whole form is what the call without a form gives.
    const int size = static_cast<int>(packet.size());
    // Leaving the form out, and not passing EPRF_Whole, makes the whole side cover the default
    // too: were it changed, the size check on m_aPrices would fail.
    const int used = form == EPRF_Whole
                         ? UnpackQuotePacket(packet.data(), size, message, requestId, skipped)
                         : UnpackQuotePacket(packet.data(), size, message, requestId, skipped, form);
    EXPECT_EQ(static_cast<int>(packet.size()), used);
    EXPECT_FALSE(skipped);
    // The static_cast below checks nothing, so the type is tested first, and a message of another
    // type is deleted here because nothing else would own it.
    if (message != nullptr && message->m_nType != EMMT_PushPrice)
    {
        delete message;
        message = nullptr;
    }
    return std::unique_ptr<CMmiPushPrice>(static_cast<CMmiPushPrice*>(message));
}

struct Record
{
    const char* code;
    uint32_t seconds;
    unsigned millis;
    unsigned updateFlag;   // 0 partial, else full
    uint32_t masks[4];
    Bytes optional;
    int length;            // -1: the record's own length
};

// Latest and opening price, volume, bid level 1 price and volume.
const uint32_t kPrices[4] = {(1u << 1) | (1u << 2) | (1u << 9), 1u << 4 | 1u << 16, 0, 0};
// Five values for the five bits of kPrices, lowest bit first: a base of 70000 gives 70000, 69999,
// 71000, 69999.5 and 70200, all different and exact in a float, so a value read into the wrong
// field shows.
Bytes PriceFields(float base)
{
    return Bytes().F32(base).F32(base - 1).F32(1000 + base).F32(base - 0.5f).F32(200 + base);
}
// Status, level byte, the two values whose absence is -1, text, a 64-bit value.
const uint32_t kOthers[4] = {1u | (1u << 28) | (1u << 30) | (1u << 31), 0, 0, (1u << 12) | (1u << 17)};
// Follows the six bits of kOthers in order. The last value does not fit in 32 bits, so a form that
// narrowed it would differ from the other.
Bytes OtherFields(unsigned status)
{
    return Bytes().U8(status).U8(9).F32(3.0f).F32(4.0f).Text("ab", 4).I64(-5000000000LL);
}
}

TEST(PushForms, BothFormsHoldTheSamePricesAndMergeAlike)
{
    struct Case
    {
        const char* label;
        std::vector<Record> records;
    };
    // Among the several records of one contract, the one at kMonday - 5 comes after one at kMonday
    // + 1, so a reader that keeps time order has to pass it over. The full record at kMonday + 2
    // and the partial CU2407 one after it cover equal times, and the last record is later by a
    // single millisecond.
    const Case cases[] = {
        {"full records",
         {{"CU2407", kMonday, 0, 1, {kPrices[0], kPrices[1], 0, 0}, PriceFields(70000), -1},
          {"AL2407", kMonday, 5, 1, {kOthers[0], 0, 0, kOthers[3]}, OtherFields(3), -1}}},
        {"partial records",
         {{"CU2407", kMonday, 0, 0, {kPrices[0], kPrices[1], 0, 0}, PriceFields(70000), -1},
          {"AL2407", kMonday, 0, 0, {kOthers[0], 0, 0, kOthers[3]}, OtherFields(7), -1}}},
        {"records cut short by their presence masks",
         {{"CU2407", kMonday, 0, 0, {kPrices[0], kPrices[1], 0, 0}, PriceFields(70000), 46 + 6},
          {"AL2407", kMonday, 0, 0, {kOthers[0], 0, 0, kOthers[3]}, OtherFields(7), 46 + 12},
          {"AL2407", kMonday + 1, 0, 1, {kOthers[0], 0, 0, kOthers[3]}, OtherFields(8), 46 + 2}}},
        {"several records of one contract in one push",
         {{"CU2407", kMonday, 0, 0, {kPrices[0], kPrices[1], 0, 0}, PriceFields(70000), -1},
          {"CU2407", kMonday + 1, 0, 0, {kOthers[0], 0, 0, kOthers[3]}, OtherFields(2), -1},
          {"CU2407", kMonday - 5, 0, 0, {kPrices[0], kPrices[1], 0, 0}, PriceFields(1), -1},
          {"cu2407", kMonday + 2, 0, 1, {1u << 1, 0, 0, 0}, Bytes().F32(70100), -1},
          {"CU2407", kMonday + 2, 0, 0, {1u << 2, 0, 0, 0}, Bytes().F32(70200), -1},
          {"AL2407", kMonday, 0, 0, {1u << 1, 0, 0, 0}, Bytes().F32(19000), -1},
          {"CU2407", kMonday + 2, 1, 0, {1u << 9, 0, 0, 0}, Bytes().F32(555), -1}}},
        {"codes in another case and a contract the model lacks",
         {{"cu2407", kMonday, 0, 0, {1u << 1, 0, 0, 0}, Bytes().F32(70000), -1},
          {"Al2407", kMonday, 0, 1, {1u << 1, 0, 0, 0}, Bytes().F32(19000), -1},
          {"XX9999", kMonday, 0, 0, {1u << 1, 0, 0, 0}, Bytes().F32(1), -1}}},
    };
    for (const Case& c : cases)
    {
        Bytes body;
        for (const Record& r : c.records)
        {
            Bytes record = PriceRecord(2001, r.code, r.seconds, r.millis, r.updateFlag, r.masks, r.optional, r.length);
            if (r.length >= 0)
                record.Vec().resize(static_cast<size_t>(r.length));   // cut where its length says
            // Records are packed end to end, so bytes left beyond a shortened length would sit
            // where the next record should begin.
            body.Append(record);
        }
        PacketOptions options;
        options.kind = 2;
        const std::vector<uint8_t> packet = AnswerPacket(251, body, options);
        const std::unique_ptr<CMmiPushPrice> whole = UnpackPush(packet, EPRF_Whole);
        const std::unique_ptr<CMmiPushPrice> compact = UnpackPush(packet, EPRF_Compact);
        ASSERT_TRUE(whole && compact) << c.label;
        const INT_PTR count = static_cast<INT_PTR>(c.records.size());
        ASSERT_EQ(count, whole->m_aPrices.GetSize()) << c.label;
        EXPECT_EQ(0, whole->m_records.GetSize()) << c.label;
        // The count includes the contract the model lacks, since unpacking is given no model to
        // look it up in.
        ASSERT_EQ(count, compact->m_records.GetSize()) << c.label;
        EXPECT_EQ(0, compact->m_aPrices.GetSize()) << c.label;

        for (INT_PTR i = 0; i < count; ++i)
        {
            const std::string label = std::string(c.label) + ", record " + std::to_string(i);
            ASSERT_NE(nullptr, whole->m_aPrices[i]) << label;
            CRealtimePrice read;
            compact->m_records.GetAt(i).GetPrice(read);
            const CRealtimePrice& given = *whole->m_aPrices[i];
            ExpectSameValues(read, given, label);
            EXPECT_EQ(read.m_nUpdateKind, given.m_nUpdateKind) << label;
            EXPECT_EQ(read.m_nMarketId, given.m_nMarketId) << label;
            EXPECT_EQ(NarrowText(read.m_strMerchCode), NarrowText(given.m_strMerchCode)) << label;
            for (int w = 0; w < CRealtimePrice::MaskWords; ++w)
                EXPECT_EQ(read.m_auFieldMask[w], given.m_auFieldMask[w]) << label;
        }

        // The models are separate and new for each case: merging writes into the contract's stored
        // price, so a shared model would compare a price with itself, and prices of earlier cases
        // would affect later ones.
        CMerchManager byWhole, byCompact;
        BuildPriceModel(byWhole, {L"CU2407", L"AL2407"});
        BuildPriceModel(byCompact, {L"CU2407", L"AL2407"});
        MergeWholePrices(byWhole, *whole);
        MergeCompactPrices(byCompact, *compact);
        for (const wchar_t* code : {L"CU2407", L"AL2407"})
        {
            const std::string label = std::string(c.label) + ", merged " + NarrowText(code);
            CMerch* a = nullptr;
            CMerch* b = nullptr;
            ASSERT_TRUE(byWhole.FindMerch(code, 2001, a) && byCompact.FindMerch(code, 2001, b)) << label;
            ASSERT_EQ(a->m_pRealtimePrice == nullptr, b->m_pRealtimePrice == nullptr) << label;
            // The check above leaves both null or both set, so testing one is enough. Both null
            // means neither reader stored a price, which counts as agreement.
            if (a->m_pRealtimePrice == nullptr)
                continue;
            ExpectSameValues(*a->m_pRealtimePrice, *b->m_pRealtimePrice, label);
            EXPECT_EQ(a->m_pRealtimePrice->m_nUpdateKind, b->m_pRealtimePrice->m_nUpdateKind) << label;
            for (int w = 0; w < CRealtimePrice::MaskWords; ++w)
                EXPECT_EQ(a->m_pRealtimePrice->m_auFieldMask[w], b->m_pRealtimePrice->m_auFieldMask[w]) << label;
        }
    }
}
