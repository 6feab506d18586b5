// Pushed records read in place: their key, their time order, whole records made from them, and
// the field-by-field merge, which must leave a stored price exactly as PartCopy of the whole
// record would.
#include <gtest/gtest.h>
#include <Zephan/QuotePacket.h>
#include <Zephan/MmiRealtimePrice.h>
#include <Zephan/PushPriceRecords.h>
#include <memory>
#include <string>
#include "QuoteWire.h"

namespace
{
// The tests encode records, wrap them in a packet and unpack it in compact form, then question the
// resulting CPushPriceRecord objects. The expected answer mostly comes from the slower route:
// GetPrice builds a whole price, or GetTime a whole time, and the direct methods PartCopyTo,
// GetKey and IsEarlierThan must agree with what that object gives. The last test instead checks
// that a large compressed push keeps its record count and order.
const uint32_t kMonday = 1717372800u;   // 2024-06-03 00:00:00 UTC
const uint32_t kNone[4] = {0, 0, 0, 0};

// A null result means no price push came out, so the tests assert the pointer before using it. The
// compact form is named in the call because these tests read m_records.
std::unique_ptr<CMmiPushPrice> Push(const Bytes& body, bool compress = false)
{
    PacketOptions options;
    options.kind = 2;
    options.compress = compress;
    const std::vector<uint8_t> packet = AnswerPacket(251, body, options);
    CMmiQuotePluginBase* message = nullptr;
    int requestId = 0;
    bool skipped = false;
    const int used = UnpackQuotePacket(packet.data(), static_cast<int>(packet.size()), message, requestId, skipped,
                                       EPRF_Compact);
    EXPECT_EQ(static_cast<int>(packet.size()), used);
    if (message != nullptr && message->m_nType != EMMT_PushPrice)
    {
        delete message;
        message = nullptr;
    }
    return std::unique_ptr<CMmiPushPrice>(static_cast<CMmiPushPrice*>(message));
}

// Characters from 0x80 up all become '?', so two different ones would compare equal here; the key
// test compares codes with wcscmp instead.
std::string Narrow(const wchar_t* text)
{
    std::string out;
    for (; *text; ++text)
        out += *text < 0x80 ? static_cast<char>(*text) : '?';
    return out;
}

// A stored price of contract "CU2407" in market 2001 with a value in every kind of field, so
// that a field the merge writes, and one it must leave, both show.
CRealtimePrice Stored()
{
    CRealtimePrice price;
    // The numbers set here all differ, so a value merged into the wrong field cannot match by
    // chance.
    price.m_nUpdateKind = CRealtimePrice::KindPartial;
    price.m_nMarketId = 2001;
    price.m_strMerchCode = L"CU2407";
    price.m_nStatus = 5;
    price.m_fPriceNew = 11.0f;
    price.m_fPriceOpen = 12.0f;
    price.m_fPriceAvg = 13.0f;
    price.m_fValue11 = 14.0f;
    price.m_fValue12 = 15.0f;
    price.m_nValue1 = 2;
    price.m_aBid[0].m_nOrderCount = 16;
    price.m_aAsk[11].m_nOrderCount = 17;
    price.m_strText = L"old";
    price.m_nValue2 = 18;
    price.m_fValue21 = 19.0f;
    return price;
}

// Text and contract code are not compared here; the caller checks them itself.
void ExpectSamePrice(const CRealtimePrice& expected, const CRealtimePrice& actual, const char* label)
{
    EXPECT_TRUE(expected == actual) << label;
    EXPECT_EQ(expected.m_nStatus, actual.m_nStatus) << label;
    EXPECT_FLOAT_EQ(expected.m_fPriceAvg, actual.m_fPriceAvg) << label;
    EXPECT_EQ(expected.m_nUpdateKind, actual.m_nUpdateKind) << label;
    for (int i = 0; i < CRealtimePrice::MaskWords; ++i)
        EXPECT_EQ(expected.m_auFieldMask[i], actual.m_auFieldMask[i]) << label;
}
}

// PartCopy of the expanded record is the reference: it and PartCopyTo each start from a new
// Stored() and must end alike. Refused merges are compared too, so a field written before the
// contract or market was found to differ would show.
TEST(PushRecords, PartCopyToLeavesWhatPartCopyOfTheWholeRecordLeaves)
{
    struct Case
    {
        const char* label;
        const char* code;
        unsigned market;
        uint32_t masks[4];
        Bytes optional;
        bool merges;
    };
    // Bit 6 announces four bytes that have to be stepped over, or the level byte would be read out
    // of that float. In the case of fields past the record's end, six bytes are sent: the first
    // four give 4.5, the two left are too few for the float of bit 30, and it and the later
    // announced fields fall back to their defaults.
    const Case cases[] = {
        {"latest and opening price", "CU2407", 2001, {(1u << 1) | (1u << 2), 0, 0, 0}, Bytes().F32(1.5f).F32(2.5f), true},
        {"code in another case", "cu2407", 2001, {1u << 1, 0, 0, 0}, Bytes().F32(3.5f), true},
        {"status, skipped bit 6, level byte", "CU2407", 2001, {1u | (1u << 6) | (1u << 28), 0, 0, 0},
         Bytes().U8(200).F32(9.0f).U8(9), true},
        {"order counts, text, 64-bit value", "CU2407", 2001, {0, 1u << 28, 0, (1u << 11) | (1u << 12) | (1u << 17)},
         Bytes().U16(65535).U16(3).Text("ab", 4).I64(-5000000000LL), true},
        {"fields past the record's end take their defaults", "CU2407", 2001,
         {(1u << 1) | (1u << 30) | (1u << 31), 0, 0, (1u << 12) | (1u << 21)}, Bytes().F32(4.5f).U16(1), true},
        {"a text cut off is emptied", "CU2407", 2001, {0, 0, 0, 1u << 12}, Bytes().U16(1), true},
        {"bits announcing no field", "CU2407", 2001, {0, 0, 0, 1u << 24}, Bytes(), true},
        {"another contract", "AL2407", 2001, {1u << 1, 0, 0, 0}, Bytes().F32(5.5f), false},
        {"another market", "CU2407", 2002, {1u << 1, 0, 0, 0}, Bytes().F32(6.5f), false},
    };
    for (const Case& c : cases)
    {
        const std::unique_ptr<CMmiPushPrice> push =
            Push(PriceRecord(c.market, c.code, kMonday, 0, 0, c.masks, c.optional));
        ASSERT_TRUE(push && push->m_records.GetSize() == 1) << c.label;
        const CPushPriceRecord record = push->m_records.GetAt(0);

        CRealtimePrice whole;
        record.GetPrice(whole);
        CRealtimePrice expected = Stored();
        // The reference is checked against the table as well, so two merges that wrongly accept or
        // refuse a record in the same way do not pass.
        EXPECT_EQ(c.merges, expected.PartCopy(whole)) << c.label;

        T_MerchCodeKey key;
        record.GetKey(key);
        CRealtimePrice actual = Stored();
        EXPECT_EQ(c.merges, record.PartCopyTo(actual, key)) << c.label;
        ExpectSamePrice(expected, actual, c.label);
        EXPECT_EQ(Narrow(expected.m_strText), Narrow(actual.m_strText)) << c.label;
        EXPECT_EQ(Narrow(expected.m_strMerchCode), Narrow(actual.m_strMerchCode)) << c.label;
    }
}

TEST(PushRecords, KeysAreTheCodeAsTheWholeRecordHoldsIt)
{
    // The GBK literal is split before 01 because a hex escape takes in every hex digit after it,
    // and those two digits would join the last escape.
    const struct
    {
        const char* label;
        std::string code;     // the wire bytes
    } cases[] = {
        {"ASCII", "CU2407"},
        {"lower case", "cu2407"},
        {"sixteen bytes, no terminator", "ABCDEFGHIJKLMNOP"},
        {"GBK", "\xB2\xE2\xCA\xD4" "01"},
        {"empty", ""},
    };
    for (const auto& c : cases)
    {
        const std::unique_ptr<CMmiPushPrice> push = Push(PriceRecord(1, c.code, kMonday, 0, 0, kNone, Bytes()));
        ASSERT_TRUE(push && push->m_records.GetSize() == 1) << c.label;
        const CPushPriceRecord record = push->m_records.GetAt(0);
        CRealtimePrice whole;
        record.GetPrice(whole);
        T_MerchCodeKey key;
        record.GetKey(key);
        EXPECT_EQ(0, wcscmp(whole.m_strMerchCode, key.m_szCode)) << c.label;
        EXPECT_EQ(whole.m_strMerchCode.GetLength(), key.m_nLength) << c.label;
        T_MerchCodeKey upper;
        // MakeUpper changes the string in place, so it works on a copy. For cu2407 the key keeps
        // its lower-case text yet must hash as CU2407 does, so codes differing only in case share
        // a hash.
        CString upperCode = whole.m_strMerchCode;
        upperCode.MakeUpper();
        upper.Set(upperCode);
        EXPECT_EQ(upper.m_uHash, key.m_uHash) << c.label << ": the hash is of the upper-cased code";
    }
}

TEST(PushRecords, TimeOrderIsTheStoredTimesOrder)
{
    // The expected order is not in the table but comes from operator< of CMsTime. At kMonday - 1
    // the stored 999 milliseconds exceed the record's 500, so the seconds have to decide first; -5
    // would become a huge, later time if compared as unsigned.
    const struct
    {
        const char* label;
        __int64 seconds;
        unsigned millisecond;
        unsigned subMillisecond;   // of the stored time
    } stored[] = {
        {"same time", kMonday, 500, 0},
        {"same second and millisecond, later sub-count", kMonday, 500, 1},
        {"earlier millisecond", kMonday, 499, 0},
        {"later millisecond", kMonday, 501, 0},
        {"earlier second", kMonday - 1, 999, 7},
        {"later second", kMonday + 1, 0, 0},
        {"a time before 1970", -5, 0, 0},
    };
    const std::unique_ptr<CMmiPushPrice> push = Push(PriceRecord(1, "A", kMonday, 500, 0, kNone, Bytes()));
    ASSERT_TRUE(push && push->m_records.GetSize() == 1);
    const CPushPriceRecord record = push->m_records.GetAt(0);
    CMsTime incoming;
    // This time is the left side of every comparison in the loop, so it is checked against the
    // sent values first.
    record.GetTime(incoming);
    EXPECT_EQ(static_cast<__int64>(kMonday), incoming.m_Time.m_time);
    EXPECT_EQ(500u, incoming.m_uMillisecond);
    for (const auto& s : stored)
    {
        CMsTime time;
        time.m_Time.m_time = s.seconds;
        time.m_uMillisecond = s.millisecond;
        time.m_uSubMillisecond = s.subMillisecond;
        EXPECT_EQ(incoming < time, record.IsEarlierThan(time)) << s.label;
    }
}

TEST(PushRecords, EveryRecordOfALargeCompressedPacketIsKept)
{
    const int count = 50000;
    Bytes body;
    const uint32_t masks[4] = {1u << 1, 0, 0, 0};
    // The price carries the record's index, exact in a float up to 49999, so a lost or shifted
    // record shows.
    for (int i = 0; i < count; ++i)
        body.Append(PriceRecord(2001, i % 2 ? "cu2407" : "AL2407", kMonday + i / 100, i % 1000, 0, masks,
                                Bytes().F32(static_cast<float>(i))));
    const std::unique_ptr<CMmiPushPrice> push = Push(body, true);
    ASSERT_TRUE(push);
    ASSERT_EQ(count, push->m_records.GetSize());
    EXPECT_EQ(0, push->m_aPrices.GetSize());
    // The samples take both ends, the middle and both codes: 49999 is odd, so it must read as
    // cu2407 with 999 milliseconds and a price of 49999.
    for (int i : {0, 1, count / 2, count - 1})
    {
        CRealtimePrice price;
        push->m_records.GetAt(i).GetPrice(price);
        EXPECT_FLOAT_EQ(static_cast<float>(i), price.m_fPriceNew) << i;
        EXPECT_EQ(i % 1000, static_cast<int>(price.m_TimeCurrent.m_uMillisecond)) << i;
        EXPECT_EQ(i % 2 ? "cu2407" : "AL2407", Narrow(price.m_strMerchCode)) << i;
    }
}
