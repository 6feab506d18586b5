// Answer unpacking from hand-built packets: header checks, every answer type, and the records
// that the protocol treats as malformed.
#include <gtest/gtest.h>
#include <Zephan/QuotePacket.h>
#include <Zephan/MmiHeart.h>
#include <Zephan/MmiAuth.h>
#include <Zephan/MmiMarketInfo.h>
#include <Zephan/MmiMerchInfo.h>
#include <Zephan/MmiRealtimePrice.h>
#include <Zephan/MmiError.h>
#include <windows.h>
#include <memory>
#include <string>
#include "QuoteWire.h"
#include "WholePrices.h"
#include <fwtest/Files.h>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
// Everything one unpack call reports, kept together so a test can check it after the call. The
// result is the number of bytes used when positive, 0 when more bytes are needed, and negative
// when the packet is refused.
struct Unpacked
{
    // The start values differ from what the tests expect of a good packet, so a request id of -1
    // after a successful call would show that it was not written.
    int result = 0;
    int requestId = -1;
    bool skipped = false;
    std::unique_ptr<CMmiQuotePluginBase> message;
};

// Passes the whole vector unless a count is given; a smaller count imitates a packet that has only
// partly arrived. Callers often hand in a temporary packet and read the message in later
// statements, so the message must not depend on the packet's bytes once this returns.
Unpacked Unpack(const std::vector<uint8_t>& packet, int available = -1)
{
    Unpacked u;
    CMmiQuotePluginBase* message = nullptr;
    u.result = UnpackQuotePacket(packet.data(), available < 0 ? static_cast<int>(packet.size()) : available, message,
                                 u.requestId, u.skipped);
    // The raw pointer is owned from here on, so the message is freed with the result even when an
    // assertion ends the test early.
    u.message.reset(message);
    return u;
}

// Compares the type number before the static_cast, since a cast to the wrong class would compile
// and read foreign memory. The pointer is borrowed from the Unpacked object and is valid only
// while that lives.
template <class T>
T* As(const Unpacked& u, int type)
{
    // ASSERT macros return without a value and cannot be used in a function that returns one, so a
    // missing message is recorded here and the null pointer tells the caller to stop.
    EXPECT_TRUE(u.message != nullptr);
    if (!u.message)
        return nullptr;
    EXPECT_EQ(type, u.message->m_nType);
    return u.message->m_nType == type ? static_cast<T*>(u.message.get()) : nullptr;
}

// Four words of 32 bits, 128 field bits in all; with none set, a price record announces no
// optional field.
const uint32_t kNoMasks[4] = {0, 0, 0, 0};

// The trace log writes only when its folder exists at its first use: make it before any test.
class TraceFolder : public ::testing::Environment
{
public:
    // The path is relative, so the folder appears in the working directory of the test run. The
    // result is ignored because a folder left by an earlier run serves as well.
    void SetUp() override { CreateDirectoryW(L"DebugFile", nullptr); }
};
::testing::Environment* const kTraceFolder = ::testing::AddGlobalTestEnvironment(new TraceFolder);

// How many lines of today's trace log hold the text.
int TraceLines(const std::wstring& text)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t name[64];
    // The name carries the local month and day, so 3 June gives Login_06_03.txt.
    swprintf(name, 64, L"DebugFile/Login_%02d_%02d.txt", now.wMonth, now.wDay);
    const std::string content = fwtest::ReadBytes(name);
    if (content.empty())
        return 0;
    char needle[256];
    // The log is searched as bytes, so the wide text is first turned into the system's ANSI code
    // page. Given a length of -1, the call counts the closing zero too, which is why the pattern
    // is one byte shorter than the returned count.
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, needle, sizeof(needle), nullptr, nullptr);
    const std::string pattern(needle, bytes > 0 ? bytes - 1 : 0);
    int count = 0;
    // This counts occurrences, which equals the number of lines as long as the text stands once in
    // each line.
    for (size_t at = content.find(pattern); at != std::string::npos; at = content.find(pattern, at + 1))
        ++count;
    return count;
}

// 2024-06-03 00:00:00 UTC, a Monday.
const uint32_t kMonday = 1717372800u;
}

// Three refusals are told apart: 0 asks for more bytes, -1 means the header or the compressed data
// is malformed, and -2 means a sound packet whose wire type does not go with its kind. None of
// them may hand out a message.
TEST(UnpackHeader, ResultsForIncompleteAndMalformedPackets)
{
    // The reference packet: a 28-byte header and a 4-byte body, 32 bytes in all. Most bad packets
    // below are copies of it with one field changed, so that the changed field alone explains the
    // result.
    const std::vector<uint8_t> heart = AnswerPacket(1, Bytes().I32(1));

    // The length field counts the body and the last 16 bytes of the header: 72 + 16 = 88. The 12
    // bytes before that are not counted, so the whole packet is 100 bytes.
    std::vector<uint8_t> hundred = AnswerPacket(1, Bytes().Zeros(72));   // length field 88
    std::vector<uint8_t> badMark = AnswerPacket(1, Bytes().I32(1), [] { PacketOptions o; o.mark = 0x41; return o; }());
    std::vector<uint8_t> flags2 = heart;
    // Byte 2 holds the flags. The value 1 marks a compressed body in the packets below; 2 is
    // refused.
    flags2[2] = 2;
    std::vector<uint8_t> lengthTooBig = heart;
    // The length is stored low byte first, so 01 00 C0 03 reads as 0x03C00001, one above the
    // limit.
    lengthTooBig[4] = 0x01; lengthTooBig[5] = 0x00; lengthTooBig[6] = 0xC0; lengthTooBig[7] = 0x03;   // 0x3C00001
    std::vector<uint8_t> lengthBelowHeader = heart;
    // The smallest valid length is 16, the counted header bytes with an empty body; 15 is one
    // below it.
    lengthBelowHeader[4] = 15; lengthBelowHeader[5] = lengthBelowHeader[6] = lengthBelowHeader[7] = 0;
    // A body over the 1 MiB limit is refused from its header alone, before its bytes arrive.
    std::vector<uint8_t> oversize(heart.begin(), heart.begin() + 28);
    // One byte over the limit of 1048576, plus the 16 counted header bytes. Only the 28 header
    // bytes are passed, so an answer of 0 would make the reader wait for a body that is refused
    // anyway.
    const uint32_t oversizeLength = 0x100000 + 1 + 16;
    memcpy(&oversize[4], &oversizeLength, 4);

    // Compressed bodies: unpacked length over 100 times the body, no body, bad data, short data.
    Bytes plainBody;
    plainBody.Zeros(400);
    std::vector<uint8_t> ratio = AnswerPacket(1, plainBody, [] { PacketOptions o; o.compress = true; return o; }());
    // The unpacked length at offset 8 counts the same 16 header bytes. If the 400 zeros shrank to
    // 12 bytes, the claim would be 12 * 100 + 1 + 16 = 1217, an unpacked body of 1201 bytes and so
    // one over the ratio.
    const uint32_t claimed = static_cast<uint32_t>((ratio.size() - 28) * 100 + 1 + 16);
    memcpy(&ratio[8], &claimed, 4);
    std::vector<uint8_t> emptyCompressed(heart.begin(), heart.begin() + 28);
    // The flag says compressed while the length of 16 leaves no body, so there is nothing to
    // inflate.
    emptyCompressed[2] = 1;
    emptyCompressed[4] = 16;
    std::vector<uint8_t> badZlib = heart;
    // The body keeps its four plain bytes under the compressed flag.
    badZlib[2] = 1;
    badZlib[8] = 40;
    std::vector<uint8_t> shortInflate = AnswerPacket(1, Bytes().I32(1).I32(2), [] { PacketOptions o; o.compress = true; return o; }());
    // The true unpacked length is 8 + 16 = 24 and the claim becomes 25. The data inflates without
    // error, but one byte too few comes out.
    shortInflate[8] += 1;   // claims one byte more than the data inflates to

    std::vector<uint8_t> wire203 = AnswerPacket(203, Bytes().I32(1));
    // Wire type 200 is accepted as an answer and 251 as a push. These two packets swap the kinds,
    // which gives -2 although each type is known.
    std::vector<uint8_t> pushOf200 = AnswerPacket(200, Bytes(), [] { PacketOptions o; o.kind = 2; return o; }());
    std::vector<uint8_t> answerOf251 = AnswerPacket(251, Bytes());

    // An available count of -1 passes the whole packet. A row with a real count checks what
    // happens before all bytes have arrived.
    const struct
    {
        const char* what;
        const std::vector<uint8_t>* packet;
        int available;
        int expected;
    } cases[] = {
        {"27 bytes", &heart, 27, 0},
        {"length 88 with 50 bytes", &hundred, 50, 0},
        {"one byte short of the packet", &heart, 31, 0},
        {"start mark 0x0041", &badMark, -1, -1},
        {"flags 2", &flags2, -1, -1},
        {"length field above 0x3C00000", &lengthTooBig, -1, -1},
        {"length field below 16", &lengthBelowHeader, -1, -1},
        {"body over 1 MiB, header only", &oversize, 28, -1},
        {"compressed, ratio over 100", &ratio, -1, -1},
        {"compressed, no body", &emptyCompressed, -1, -1},
        {"compressed, not zlib data", &badZlib, -1, -1},
        {"compressed, shorter than claimed", &shortInflate, -1, -1},
        {"answer of wire type 203", &wire203, -1, -2},
        {"push of wire type 200", &pushOf200, -1, -2},
        {"answer of wire type 251", &answerOf251, -1, -2},
    };
    for (const auto& c : cases)
    {
        const Unpacked u = Unpack(*c.packet, c.available);
        EXPECT_EQ(c.expected, u.result) << c.what;
        EXPECT_FALSE(u.message) << c.what;
    }

    CMmiQuotePluginBase* message = nullptr;
    int requestId = 0;
    bool skipped = true;
    // A null buffer and a negative size are refused as malformed rather than answered with 0,
    // which would ask for more data. The flag starts as true so that the last check proves the
    // calls clear it.
    EXPECT_EQ(-1, UnpackQuotePacket(nullptr, 40, message, requestId, skipped));
    EXPECT_EQ(-1, UnpackQuotePacket(heart.data(), -1, message, requestId, skipped));
    EXPECT_FALSE(skipped);
}

// A skipped packet still returns its full length. A reader that advances by the result therefore
// lands on the start of the next packet; an error code here would end the whole stream.
TEST(UnpackHeader, UnknownKindIsSkippedAndTheNextPacketStillUnpacks)
{
    std::vector<uint8_t> stream = AnswerPacket(1, Bytes().I32(1), [] { PacketOptions o; o.kind = 3; return o; }());
    const size_t first = stream.size();
    const std::vector<uint8_t> heart = AnswerPacket(1, Bytes().I32(1), [] { PacketOptions o; o.requestId = 42; return o; }());
    stream.insert(stream.end(), heart.begin(), heart.end());

    const Unpacked skipped = Unpack(stream);
    EXPECT_EQ(static_cast<int>(first), skipped.result);
    EXPECT_TRUE(skipped.skipped);
    EXPECT_FALSE(skipped.message);

    // The second call begins exactly where the first said it ended, and the request id 42 shows
    // that the second header was the one read.
    const std::vector<uint8_t> rest(stream.begin() + first, stream.end());
    const Unpacked next = Unpack(rest);
    EXPECT_EQ(static_cast<int>(rest.size()), next.result);
    EXPECT_FALSE(next.skipped);
    EXPECT_EQ(42, next.requestId);
    As<CMmiRespHeart>(next, EMMT_RespHeart);
}

// Two ways of being skipped must both be logged: a packet kind that is not known, and a known type
// whose body its parser refuses.
TEST(UnpackHeader, EverySkippedPacketLeavesOneTraceLine)
{
    // The space after the number belongs to the pattern; without it, 77 would also match a line
    // about type 770.
    const std::wstring unknownKind = L"行情插件数据回包错误: 错误包的类型为 77 ";
    const std::wstring failedParser = L"行情插件数据回包错误: 错误包的类型为 300 ";
    // The log is shared by all runs of the same day, so only the increase over the count taken
    // beforehand is meaningful.
    const int kindBefore = TraceLines(unknownKind);
    const int parserBefore = TraceLines(failedParser);
    EXPECT_TRUE(Unpack(AnswerPacket(77, Bytes().I32(1), [] { PacketOptions o; o.kind = 3; return o; }())).skipped);
    // An error answer needs a code, a second number and a text length. This body ends after the
    // code, so the parser fails.
    EXPECT_TRUE(Unpack(AnswerPacket(300, Bytes().I32(1))).skipped);
    EXPECT_FALSE(Unpack(AnswerPacket(1, Bytes().I32(1))).skipped);
    EXPECT_EQ(kindBefore + 1, TraceLines(unknownKind));
    EXPECT_EQ(parserBefore + 1, TraceLines(failedParser));
}

// Each short row ends inside the fixed fields: 2 bytes of 4, 8 of 12, and 1 of 4. The packet is
// skipped but counted as used in full, since its length was known from the header.
TEST(UnpackFixedAnswers, ShortBodiesAreSkipped)
{
    const struct
    {
        unsigned wire;
        Bytes body;
        int type;   // 0: skipped
    } cases[] = {
        {1, Bytes().I32(1), EMMT_RespHeart},
        {1, Bytes().U16(1), 0},
        {2, Bytes().I32(0).I32(5).I32(6), EMMT_RespAuth},
        {2, Bytes().I32(0).I32(5), 0},
        {202, Bytes().I32(0), EMMT_RespRegisterPushPrice},
        {202, Bytes().U8(0), 0},
    };
    for (const auto& c : cases)
    {
        const std::vector<uint8_t> packet = AnswerPacket(c.wire, c.body);
        const Unpacked u = Unpack(packet);
        EXPECT_EQ(static_cast<int>(packet.size()), u.result) << "wire " << c.wire << ", body " << c.body.Size();
        EXPECT_EQ(c.type == 0, u.skipped) << "wire " << c.wire << ", body " << c.body.Size();
        // Type 0 stands for no message, so one comparison covers both the skipped and the accepted
        // rows.
        EXPECT_EQ(c.type, u.message ? u.message->m_nType : 0) << "wire " << c.wire << ", body " << c.body.Size();
    }
}

// The body carries three numbers and all must be present, as the short-body test shows, yet only
// the first reaches the message. The other two elements stay 0 instead of becoming 5 and 6.
TEST(UnpackFixedAnswers, AuthenticationKeepsOnlyTheResult)
{
    const Unpacked u = Unpack(AnswerPacket(2, Bytes().I32(3).I32(5).I32(6)));
    CMmiRespAuth* auth = As<CMmiRespAuth>(u, EMMT_RespAuth);
    ASSERT_TRUE(auth);
    EXPECT_EQ(3, auth->m_anAuthResult[0]);
    EXPECT_EQ(0, auth->m_anAuthResult[1]);
    EXPECT_EQ(0, auth->m_anAuthResult[2]);
    // No options were passed, so 7 is the request id that AnswerPacket writes by default.
    EXPECT_EQ(7, u.requestId);
}

// A code outside the accepted set does not make the answer fail: the message and its text still
// arrive, with the code as 0. The rows 200 and 201 stand on the two sides of the upper edge.
TEST(UnpackError, KnownCodesAreKeptOthersBecomeZero)
{
    const struct
    {
        int code;
        int expected;
    } cases[] = {{25, 0}, {31, 31}, {30, 30}, {200, 200}, {1, 1}, {5, 0}, {201, 0}};
    for (const auto& c : cases)
    {
        const Unpacked u = Unpack(AnswerPacket(300, Bytes().I32(c.code).I32(0).U32(4).Text("gone", 4)));
        CMmiRespError* error = As<CMmiRespError>(u, EMMT_RespError);
        ASSERT_TRUE(error) << c.code;
        EXPECT_EQ(c.expected, error->m_nErrorCode) << c.code;
        EXPECT_EQ("gone", Utf8(error->m_strError)) << c.code;
        // The second number of the body is 0, yet the server id reads -1, so the parser does not
        // store that number there.
        EXPECT_EQ(-1, error->m_nServerId);
    }
}

// The limit and the presence of the bytes are separate checks. A length of 260 is refused though
// all 260 bytes follow, and a length of 10 is refused because only 9 do.
TEST(UnpackError, TextLengthMustBeBelow260AndPresent)
{
    EXPECT_TRUE(Unpack(AnswerPacket(300, Bytes().I32(1).I32(0).U32(259).Zeros(259))).message);
    EXPECT_TRUE(Unpack(AnswerPacket(300, Bytes().I32(1).I32(0).U32(260).Zeros(260))).skipped);
    EXPECT_TRUE(Unpack(AnswerPacket(300, Bytes().I32(1).I32(0).U32(10).Zeros(9))).skipped);
    // The text has no bytes here, but an unsupported text byte still makes the answer fail. An
    // empty price list behaves differently, as the last check of the price tests shows.
    const Unpacked badCodePage =
        Unpack(AnswerPacket(300, Bytes().I32(1).I32(0).U32(0), [] { PacketOptions o; o.textByte = 2; return o; }()));
    EXPECT_TRUE(badCodePage.skipped);
}

// One record with awkward values in each group of fields, to fix the conversions: seconds to
// minutes, times past midnight, text to Unicode, and the order of the trade dates.
TEST(UnpackMarketInfo, RecordFieldsSessionsAndDates)
{
    // Sessions 21:00-02:30 and 09:00-10:15 in seconds; the dates out of order and not at midnight.
    const std::vector<uint32_t> dates = {kMonday + 86400 + 3600, kMonday + 5, kMonday + 4 * 86400};
    // The four escaped bytes are the GBK form of the expected name; with no options given, the
    // packet announces that encoding. The last argument is the volume unit.
    Bytes body = MarketRecord(2001, 0, -10830, dates, {75600, 9000, 32400, 36900}, "SHFE", "\xC9\xCF\xC6\xDA",
                              "show", 0);
    const Unpacked u = Unpack(AnswerPacket(50, body));
    CMmiRespMarketInfo* answer = As<CMmiRespMarketInfo>(u, EMMT_RespMarketInfo);
    ASSERT_TRUE(answer);
    ASSERT_EQ(1, answer->m_aMarketInfos.GetSize());
    const CMarketInfo& info = *answer->m_aMarketInfos[0];
    EXPECT_EQ(2001, info.m_nMarketId);
    EXPECT_EQ(0, info.m_nMarketType);
    EXPECT_EQ(8, info.m_nTimeZone);
    EXPECT_EQ(-180, info.m_nDayBeginMinute);   // -180.5 minutes, truncated toward zero
    EXPECT_EQ(60, info.m_nOtherMinute);
    EXPECT_EQ("SHFE", Utf8(info.m_strMarketCode));
    EXPECT_EQ("上期", Utf8(info.m_strMarketName));
    EXPECT_EQ("show", Utf8(info.m_strShowName));
    EXPECT_EQ(1, info.m_nVolumeUnit);   // 0 is stored as 1
    EXPECT_EQ(-1, info.m_nSortKey);

    // Minutes run on past midnight, and a close is the last minute inside the session. 9000 s is
    // minute 150 of the next day: 150 + 1440 - 1 = 1589. The second session follows on that day,
    // so 32400 s gives 540 + 1440 = 1980 and 36900 s gives 615 + 1440 - 1 = 2054.
    ASSERT_EQ(2, info.m_aOpenCloseTime.GetSize());
    EXPECT_EQ(1260, info.m_aOpenCloseTime[0].m_nOpen);
    EXPECT_EQ(1589, info.m_aOpenCloseTime[0].m_nClose);
    EXPECT_EQ(1980, info.m_aOpenCloseTime[1].m_nOpen);
    EXPECT_EQ(2054, info.m_aOpenCloseTime[1].m_nClose);

    // Sorted ascending, cut to 00:00 UTC, zeros included (and first).
    ASSERT_EQ(12, info.m_aTradeDate.GetSize());
    // Three dates were given for twelve slots. The nine empty slots hold 0 and sort ahead of every
    // real date, so code that reads the list must expect the zeros at the front.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(0u, info.m_aTradeDate[i]) << i;
    EXPECT_EQ(kMonday, info.m_aTradeDate[9]);
    EXPECT_EQ(kMonday + 86400, info.m_aTradeDate[10]);
    EXPECT_EQ(kMonday + 4 * 86400, info.m_aTradeDate[11]);
}

// Class 12 is kept while 13 and 255 fall back to 1. For the ids 40000 and 58000 the id decides:
// class 5 becomes 13 and class 0 becomes 17.
TEST(UnpackMarketInfo, MarketClassMapping)
{
    const struct
    {
        unsigned id;
        unsigned cls;
        int expected;
    } cases[] = {{1, 0, 0}, {1, 12, 12}, {1, 13, 1}, {1, 255, 1}, {40000, 5, 13}, {58000, 0, 17}};
    for (const auto& c : cases)
    {
        const Unpacked u = Unpack(AnswerPacket(50, MarketRecord(c.id, c.cls, 0, {}, {32400, 36000})));
        CMmiRespMarketInfo* answer = As<CMmiRespMarketInfo>(u, EMMT_RespMarketInfo);
        ASSERT_TRUE(answer && answer->m_aMarketInfos.GetSize() == 1) << c.id << "/" << c.cls;
        EXPECT_EQ(c.expected, answer->m_aMarketInfos[0]->m_nMarketType) << c.id << "/" << c.cls;
    }
}

// Three outcomes meet here: a record of another kind is stepped over, a market without sessions
// ends the list but keeps what came before, and a foreign record that overruns the body rejects
// the whole answer.
TEST(UnpackMarketInfo, RecordLoopStopsAtBadSessionCountsAndSkipsOtherKinds)
{
    Bytes other;
    // The length covers the whole record: 2 bytes for itself, 1 for the kind, and 5 of content, so
    // 8 in all.
    other.U16(3 + 5).U8(7).Zeros(5);   // a record of another kind: skipped by its length
    Bytes body;
    body.Append(MarketRecord(1, 0, 0, {}, {32400, 36000})).Append(other).Append(MarketRecord(2, 0, 0, {}, {32400, 36000}));
    // Market 4 after it is well formed but must not appear, which shows that the loop stops at
    // market 3 instead of passing over it.
    Bytes zeroSessions = MarketRecord(3, 0, 0, {}, {});
    body.Append(zeroSessions).Append(MarketRecord(4, 0, 0, {}, {32400, 36000}));

    const Unpacked u = Unpack(AnswerPacket(50, body));
    CMmiRespMarketInfo* answer = As<CMmiRespMarketInfo>(u, EMMT_RespMarketInfo);
    ASSERT_TRUE(answer);
    ASSERT_EQ(2, answer->m_aMarketInfos.GetSize());
    EXPECT_EQ(1, answer->m_aMarketInfos[0]->m_nMarketId);
    EXPECT_EQ(2, answer->m_aMarketInfos[1]->m_nMarketId);

    // A record of another kind whose length runs past the body fails the answer.
    Bytes runaway;
    // The record claims 500 bytes and the body has 13. The next record cannot be found, so no
    // message is given at all.
    runaway.U16(500).U8(1).Zeros(10);
    EXPECT_TRUE(Unpack(AnswerPacket(50, runaway)).skipped);
}

// A market record is read by its layout (fixed part and counted sessions), whatever its length
// field says, and the list moves on by that layout; only the end of the body bounds it.
TEST(UnpackMarketInfo, ARecordIsReadByItsLayoutNotItsLengthField)
{
    // Two numbers, open and close, make one session. The records alternate between two sessions
    // and one, so a reader that lost its place would show a wrong count as well as a wrong id.
    const std::vector<int32_t> one = {32400, 36000};
    const std::vector<int32_t> two = {32400, 36000, 50400, 54000};
    const struct
    {
        const char* what;
        int lengthDelta;   // added to the first record's length field (0: left as the layout)
        int setLength;     // or the length field set to this (-1: not set)
    } cases[] = {
        {"length as the layout", 0, -1},
        {"length 3 below the layout", -3, -1},
        {"length 8 above the layout", 8, -1},
        {"length 0", 0, 0},
        {"length 0xFFFF", 0, 0xFFFF},
    };
    for (const auto& c : cases)
    {
        Bytes first = MarketRecord(1, 0, 0, {}, two);
        // The record length is the 16-bit field at offset 0. Only the first record is altered; the
        // two after it prove where the reader went next.
        if (c.setLength >= 0)
            first.PatchU16(0, static_cast<unsigned>(c.setLength));
        else
            first.PatchU16(0, static_cast<unsigned>(static_cast<int>(first.Size()) + c.lengthDelta));
        Bytes body;
        body.Append(first).Append(MarketRecord(2, 0, 0, {}, one)).Append(MarketRecord(3, 0, 0, {}, two));
        const Unpacked u = Unpack(AnswerPacket(50, body));
        CMmiRespMarketInfo* answer = As<CMmiRespMarketInfo>(u, EMMT_RespMarketInfo);
        ASSERT_TRUE(answer) << c.what;
        ASSERT_EQ(3, answer->m_aMarketInfos.GetSize()) << c.what;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(i + 1, answer->m_aMarketInfos[i]->m_nMarketId) << c.what;
        EXPECT_EQ(2, answer->m_aMarketInfos[0]->m_aOpenCloseTime.GetSize()) << c.what;
        EXPECT_EQ(1, answer->m_aMarketInfos[1]->m_aOpenCloseTime.GetSize()) << c.what;
    }

    // Sessions cut by the end of the body: the list ends there; the markets before it stay.
    Bytes cut = MarketRecord(3, 0, 0, {}, two);
    cut.Vec().pop_back();
    Bytes body;
    body.Append(MarketRecord(1, 0, 0, {}, one)).Append(cut);
    const Unpacked u = Unpack(AnswerPacket(50, body));
    CMmiRespMarketInfo* answer = As<CMmiRespMarketInfo>(u, EMMT_RespMarketInfo);
    ASSERT_TRUE(answer);
    ASSERT_EQ(1, answer->m_aMarketInfos.GetSize());
    EXPECT_EQ(1, answer->m_aMarketInfos[0]->m_nMarketId);
}

// The encoding comes from the text byte of the header: 0 is UTF-8 and the default is GBK.
// Compression is undone before the records are read, so both packets must end in the same name.
TEST(UnpackMarketInfo, CompressedAndUtf8AnswersGiveTheSameRecord)
{
    Bytes gbk = MarketRecord(2001, 0, 0, {kMonday}, {32400, 36000}, "SHFE", "\xC9\xCF\xC6\xDA");
    Bytes utf8 = MarketRecord(2001, 0, 0, {kMonday}, {32400, 36000}, "SHFE", "\xE4\xB8\x8A\xE6\x9C\x9F");
    PacketOptions compressed;
    compressed.compress = true;
    PacketOptions utf8Options;
    utf8Options.textByte = 0;
    for (const std::vector<uint8_t>& packet : {AnswerPacket(50, gbk, compressed), AnswerPacket(50, utf8, utf8Options)})
    {
        const Unpacked u = Unpack(packet);
        EXPECT_EQ(static_cast<int>(packet.size()), u.result);
        CMmiRespMarketInfo* answer = As<CMmiRespMarketInfo>(u, EMMT_RespMarketInfo);
        ASSERT_TRUE(answer && answer->m_aMarketInfos.GetSize() == 1);
        EXPECT_EQ("上期", Utf8(answer->m_aMarketInfos[0]->m_strMarketName));
    }
    PacketOptions badCodePage;
    badCodePage.textByte = 2;
    EXPECT_TRUE(Unpack(AnswerPacket(50, gbk, badCodePage)).skipped);
}

// Optional fields follow one another in ascending bit order with no gaps for absent ones, so each
// value below is right only if every field before it was taken with its exact width.
TEST(UnpackMerchInfo, OptionalFieldsFollowMaskZero)
{
    Bytes optional;
    // The two-part name literal is needed because a hex escape takes in all hex digits that
    // follow; in one piece, the digits 2407 would become part of the second escape. The price step
    // of 100000 reads as 10.0 after division by 10000.
    optional.Text("CU2407", 16)                       // bit 0 trade code
        .Text("\xCD\xAD" "2407", 64)                 // bit 1 name "铜2407"
        .U8(2)                                        // bit 7 decimals
        .U32(100000)                                  // bit 9 price step x 10000
        .Text("short", 8)                             // bit 13
        .F32(1.5f)                                    // bit 17
        .U16(0xFFFF)                                  // bit 21 shift mode
        .I32(-7);                                     // bit 23
    const uint32_t mask = (1u << 0) | (1u << 1) | (1u << 7) | (1u << 9) | (1u << 13) | (1u << 17) | (1u << 21) |
                          (1u << 23) | 0xFF000000u;   // bits above 23 announce nothing
    Bytes body;
    // The code has 16 characters and leaves no room for a closing zero, so reading must stop at
    // the width of the field.
    body.Append(MerchRecord(2001, "0123456789abcdef", mask, optional));   // a code filling its field
    body.Append(MerchRecord(2002, "m2409", 0, Bytes()));

    const Unpacked u = Unpack(AnswerPacket(51, body));
    CMmiRespMerchInfo* answer = As<CMmiRespMerchInfo>(u, EMMT_RespMerchInfo);
    ASSERT_TRUE(answer);
    ASSERT_EQ(2, answer->m_aMerchInfos.GetSize());
    EXPECT_EQ(2002, answer->m_nMarketId);   // the last record's market
    const CMerchInfo& info = *answer->m_aMerchInfos[0];
    EXPECT_EQ(2001, info.m_nMarketId);
    EXPECT_EQ("0123456789abcdef", Utf8(info.m_strMerchCode));
    EXPECT_EQ("CU2407", Utf8(info.m_strTradeCode));
    EXPECT_EQ("铜2407", Utf8(info.m_strMerchName));
    EXPECT_EQ(2, info.m_nDecimal);
    EXPECT_FLOAT_EQ(10.0f, info.m_fValue1);
    // The bit for this text is not set, so it stays empty and takes no bytes; the text of bit 13
    // goes to the other field.
    EXPECT_EQ("", Utf8(info.m_strShort1));
    EXPECT_EQ("short", Utf8(info.m_strShort2));
    EXPECT_FLOAT_EQ(1.5f, info.m_fValue2);
    // The value is read as unsigned 16 bits; a signed read would give -1.
    EXPECT_EQ(0xFFFF, info.m_nShiftMode);
    EXPECT_EQ(-7, info.m_nValue7);
    EXPECT_EQ(0, info.m_nValue6);
    EXPECT_EQ(0, info.m_nRefreshFlag);
    EXPECT_EQ("m2409", Utf8(answer->m_aMerchInfos[1]->m_strMerchCode));
}

// The name takes 64 bytes and the record has 40 left. The name stays empty instead of holding the
// partial text, the decimals stay 0, and the record itself is still delivered.
TEST(UnpackMerchInfo, FieldsPastTheRecordEndAreNotRead)
{
    // Mask announces name and decimals, but the record ends inside the name.
    Bytes optional;
    optional.Text("abc", 40);
    const uint32_t mask = (1u << 1) | (1u << 7);
    const Unpacked u = Unpack(AnswerPacket(51, MerchRecord(1, "x", mask, optional)));
    CMmiRespMerchInfo* answer = As<CMmiRespMerchInfo>(u, EMMT_RespMerchInfo);
    ASSERT_TRUE(answer && answer->m_aMerchInfos.GetSize() == 1);
    EXPECT_EQ("", Utf8(answer->m_aMerchInfos[0]->m_strMerchName));
    EXPECT_EQ(0, answer->m_aMerchInfos[0]->m_nDecimal);
}

// Bytes left over after the last record, or a length too small to be a record, reject the answer.
// A last record that claims more than remains only ends the list, and the records before it stay.
TEST(UnpackMerchInfo, RecordListMustBeConsumedExactly)
{
    // A record without optional fields is 30 bytes long, its fixed part. The 16-bit field at
    // offset 2, patched in some rows, holds the fixed-part length and tells where the optional
    // fields begin: with 34, four bytes are passed over and the remaining 16 hold the trade code.
    const Bytes a = MerchRecord(1, "a", 0, Bytes());
    const Bytes b = MerchRecord(1, "b", 0, Bytes());
    const struct
    {
        const char* what;
        Bytes body;
        int records;   // -1: skipped
    } cases[] = {
        {"empty body", Bytes(), 0},
        {"two records", Bytes().Append(a).Append(b), 2},
        {"10 trailing bytes", Bytes().Append(a).Append(b).Zeros(10), -1},
        {"last record claims more than remains", Bytes().Append(a).Append(MerchRecord(1, "c", 0, Bytes().Zeros(10), 60)), 1},
        {"record length 0", Bytes().Append(a).Append(MerchRecord(1, "c", 0, Bytes(), 0)), -1},
        {"record length below the fixed part", Bytes().Append(MerchRecord(1, "c", 0, Bytes().Zeros(10), 20)), -1},
        {"fixed-part length below 30", Bytes().Append(a).Append(MerchRecord(1, "c", 1, Bytes().Zeros(16)).PatchU16(2, 29)), -1},
        {"fixed-part length 0", Bytes().Append(MerchRecord(1, "c", 1, Bytes().Zeros(16)).PatchU16(2, 0)), -1},
        {"fixed-part length past 30 skips bytes", Bytes().Append(MerchRecord(1, "c", 1, Bytes().Zeros(20)).PatchU16(2, 34)), 1},
    };
    for (const auto& c : cases)
    {
        const Unpacked u = Unpack(AnswerPacket(51, c.body));
        if (c.records < 0)
        {
            EXPECT_TRUE(u.skipped) << c.what;
            EXPECT_FALSE(u.message) << c.what;
            continue;
        }
        CMmiRespMerchInfo* answer = As<CMmiRespMerchInfo>(u, EMMT_RespMerchInfo);
        ASSERT_TRUE(answer) << c.what;
        EXPECT_EQ(c.records, answer->m_aMerchInfos.GetSize()) << c.what;
    }
}

// The record is 46 fixed bytes and two floats. Each bit of the mask decides whether its field has
// bytes at all, so the test checks both the announced fields and the defaults of the others.
TEST(UnpackPrices, OnlyAnnouncedFieldsAreSet)
{
    // Bits 1 and 36: latest price and bid level 1 price, 8 optional bytes.
    const uint32_t masks[4] = {1u << 1, 1u << 4, 0, 0};
    Bytes body = PriceRecord(2001, "cu2407", kMonday + 100, 250, 0, masks, Bytes().F32(70010.0f).F32(70000.0f));
    // This checks the builder, not the parser: 46 + 8 = 54, which makes the size limits used in
    // the list tests trustworthy.
    EXPECT_EQ(54u, body.Size());
    const Unpacked u = Unpack(AnswerPacket(200, body));
    CMmiRespRealtimePrice* answer = As<CMmiRespRealtimePrice>(u, EMMT_RespRealtimePrice);
    ASSERT_TRUE(answer && answer->m_aPrices.GetSize() == 1);
    const CRealtimePrice& price = *answer->m_aPrices[0];
    EXPECT_EQ(2001, price.m_nMarketId);
    EXPECT_EQ("cu2407", Utf8(price.m_strMerchCode));
    EXPECT_EQ(static_cast<__int64>(kMonday + 100), price.m_TimeCurrent.m_Time.GetTime());
    EXPECT_EQ(250u, price.m_TimeCurrent.m_uMillisecond);
    EXPECT_EQ(CRealtimePrice::KindFull, price.m_nUpdateKind);
    EXPECT_FLOAT_EQ(70010.0f, price.m_fPriceNew);
    EXPECT_FLOAT_EQ(70000.0f, price.m_aBid[0].m_fPrice);
    EXPECT_EQ(masks[0], price.m_auFieldMask[0]);
    EXPECT_EQ(masks[1], price.m_auFieldMask[1]);
    // Absent fields: 0, apart from the two values of bits 30 and 31.
    EXPECT_EQ(0, price.m_nStatus);
    EXPECT_EQ(0, price.m_nValue1);
    EXPECT_FLOAT_EQ(0.0f, price.m_fPriceOpen);
    EXPECT_EQ(0, price.m_aBid[0].m_nOrderCount);
    EXPECT_FLOAT_EQ(-1.0f, price.m_fValue11);
    EXPECT_FLOAT_EQ(-1.0f, price.m_fValue12);
}

// One field of each width and treatment, packed back to back. A field read with the wrong width
// would shift every value after it, so the later checks also guard the earlier fields.
TEST(UnpackPrices, FieldKindsByBit)
{
    uint32_t masks[4] = {0, 0, 0, 0};
    // Bit 107 becomes bit 11 of word 3, as 3 * 32 + 11 = 107. The calls below must go in ascending
    // bit order, because the bytes are appended in the order of the calls and read in the order of
    // the bits.
    auto set = [&](int bit) { masks[bit / 32] |= 1u << (bit % 32); };
    Bytes optional;
    set(0); optional.U8(200);                     // status, widened
    set(6); optional.F32(99.0f);                  // read and dropped
    set(25); optional.F32(25.0f);                 // goes to m_fValue8
    set(26); optional.F32(26.0f);                 // goes to m_fValue7
    set(28); optional.U8(9);                      // 9 is stored as 4
    set(60); optional.U16(65535);                 // bid order count, level 1
    set(107); optional.U16(3);                    // ask order count, level 12
    set(108); optional.Text("ab", 4);             // text
    set(113); optional.I64(-5000000000LL);        // 64-bit value
    set(117); optional.F32(117.0f);
    set(120);                                      // announces no field and no bytes
    const Unpacked u = Unpack(AnswerPacket(251, PriceRecord(7, "x", kMonday, 0, 0, masks, optional),
                                           [] { PacketOptions o; o.kind = 2; o.requestId = 0; return o; }()));
    CMmiPushPrice* push = As<CMmiPushPrice>(u, EMMT_PushPrice);
    ASSERT_TRUE(push);
    // The push is read through CWholePrices and not through m_aPrices, as a compact push keeps its
    // records without filling that array.
    const CWholePrices prices(*push);
    ASSERT_EQ(1, prices.GetSize());
    const CRealtimePrice& price = *prices[0];
    EXPECT_EQ(CRealtimePrice::KindPartial, price.m_nUpdateKind);   // update flag 0 of a push
    EXPECT_EQ(200, price.m_nStatus);
    EXPECT_FLOAT_EQ(25.0f, price.m_fValue8);
    EXPECT_FLOAT_EQ(26.0f, price.m_fValue7);
    EXPECT_EQ(4, price.m_nValue1);
    EXPECT_EQ(65535, price.m_aBid[0].m_nOrderCount);
    EXPECT_EQ(3, price.m_aAsk[11].m_nOrderCount);
    EXPECT_EQ("ab", Utf8(price.m_strText));
    // The value lies outside the 32-bit range, so a read of only four bytes would not give it.
    EXPECT_EQ(-5000000000LL, price.m_nValue2);
    EXPECT_FLOAT_EQ(117.0f, price.m_fValue21);

    // The level byte keeps its low two bits for any value but 9.
    const uint32_t level[4] = {1u << 28, 0, 0, 0};
    // Masking with 3 gives 2 for 6, 3 for 3 and 0 for 8. The value 9 would give 1 by the same rule
    // but is stored as 4, as checked above.
    for (unsigned value : {6u, 3u, 8u})
    {
        const Unpacked v = Unpack(AnswerPacket(200, PriceRecord(7, "x", kMonday, 0, 0, level, Bytes().U8(value))));
        CMmiRespRealtimePrice* answer = As<CMmiRespRealtimePrice>(v, EMMT_RespRealtimePrice);
        ASSERT_TRUE(answer && answer->m_aPrices.GetSize() == 1);
        EXPECT_EQ(static_cast<int>(value & 3), answer->m_aPrices[0]->m_nValue1) << value;
    }
}

// In a push, flag 0 means a partial update and 1 a full one. The answers 200 and 207 are full even
// with flag 0, so the flag must not be consulted for them.
TEST(UnpackPrices, UpdateFlagSetsTheKindOfPushesOnly)
{
    const struct
    {
        unsigned wire;
        unsigned kind;
        unsigned flag;
        int expected;
        int type;
    } cases[] = {
        {200, 1, 0, CRealtimePrice::KindFull, EMMT_RespRealtimePrice},
        {207, 1, 0, CRealtimePrice::KindFull, EMMT_RespRealtimePrice},
        {251, 2, 0, CRealtimePrice::KindPartial, EMMT_PushPrice},
        {251, 2, 1, CRealtimePrice::KindFull, EMMT_PushPrice},
    };
    for (const auto& c : cases)
    {
        PacketOptions options;
        options.kind = c.kind;
        const Unpacked u = Unpack(AnswerPacket(c.wire, PriceRecord(1, "a", kMonday, 0, c.flag, kNoMasks, Bytes()), options));
        ASSERT_TRUE(u.message) << c.wire << "/" << c.flag;
        EXPECT_EQ(c.type, u.message->m_nType);
        const CWholePrices prices(*u.message);
        ASSERT_EQ(1, prices.GetSize());
        EXPECT_EQ(c.expected, prices[0]->m_nUpdateKind) << c.wire << "/" << c.flag;
    }
}

// Unlike the contract list, this one tolerates trailing bytes as long as they are fewer than the
// 46 of a fixed part. Lengths below the fixed part reject the whole answer, since a length of 0
// would never move the loop forward.
TEST(UnpackPrices, RecordLengthsBoundTheList)
{
    const uint32_t masks[4] = {1u << 1, 0, 0, 0};
    // The record is 46 + 4 = 50 bytes long. The row that claims 200 therefore has only 50 left,
    // which ends the list after the first record.
    const Bytes a = PriceRecord(1, "a", kMonday, 0, 1, masks, Bytes().F32(1.0f));
    const struct
    {
        const char* what;
        Bytes body;
        int records;   // -1: skipped
    } cases[] = {
        {"two records", Bytes().Append(a).Append(a), 2},
        {"a tail under 46 bytes is ignored", Bytes().Append(a).Zeros(45), 1},
        {"last record claims more than remains", Bytes().Append(a).Append(PriceRecord(1, "b", 0, 0, 1, masks, Bytes().F32(2.0f), 200)), 1},
        {"record length 0", Bytes().Append(a).Append(PriceRecord(1, "b", 0, 0, 1, kNoMasks, Bytes(), 0)), -1},
        {"record length below the fixed part", Bytes().Append(PriceRecord(1, "b", 0, 0, 1, kNoMasks, Bytes().Zeros(10), 30)), -1},
        {"fixed-part length below 46", Bytes().Append(a).Append(PriceRecord(1, "b", 0, 0, 1, masks, Bytes().F32(2.0f)).PatchU16(2, 45)), -1},
        {"fixed-part length 4", Bytes().Append(PriceRecord(1, "b", 0, 0, 1, masks, Bytes().F32(2.0f)).PatchU16(2, 4)), -1},
        {"mask announces more than the record holds", Bytes().Append(PriceRecord(1, "b", 0, 0, 1, masks, Bytes().U16(7))), 1},
    };
    for (const auto& c : cases)
    {
        const Unpacked u = Unpack(AnswerPacket(200, c.body));
        if (c.records < 0)
        {
            EXPECT_TRUE(u.skipped) << c.what;
            EXPECT_FALSE(u.message) << c.what;
            continue;
        }
        CMmiRespRealtimePrice* answer = As<CMmiRespRealtimePrice>(u, EMMT_RespRealtimePrice);
        ASSERT_TRUE(answer) << c.what;
        EXPECT_EQ(c.records, answer->m_aPrices.GetSize()) << c.what;
    }
    // A field cut by the record's end stays unset.
    const Unpacked cut = Unpack(AnswerPacket(200, PriceRecord(1, "b", 0, 0, 1, masks, Bytes().U16(7))));
    CMmiRespRealtimePrice* answer = As<CMmiRespRealtimePrice>(cut, EMMT_RespRealtimePrice);
    ASSERT_TRUE(answer && answer->m_aPrices.GetSize() == 1);
    EXPECT_FLOAT_EQ(0.0f, answer->m_aPrices[0]->m_fPriceNew);

    PacketOptions badCodePage;
    badCodePage.textByte = 2;
    // The same record is accepted in the rows above, so the text byte alone causes the skip.
    EXPECT_TRUE(Unpack(AnswerPacket(200, a, badCodePage)).skipped);
    EXPECT_TRUE(Unpack(AnswerPacket(200, Bytes(), badCodePage)).message);   // no record, no text to read
}
