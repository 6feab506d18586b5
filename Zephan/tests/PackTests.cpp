// Request packing, checked byte for byte against packets built by hand from the wire layout.
#include <gtest/gtest.h>
#include <Zephan/QuotePacket.h>
#include <Zephan/MmiHeart.h>
#include <Zephan/MmiAuth.h>
#include <Zephan/MmiMarketInfo.h>
#include <Zephan/MmiMerchInfo.h>
#include <Zephan/MmiRealtimePrice.h>
#include <Zephan/MmiError.h>
#include <Dornik/DataStream.h>
#include "QuoteWire.h"

namespace
{
// Copies exactly m_lDataLen bytes out of the stream, so the result stays valid after the stream is
// gone. An empty stream gives an empty vector without its data pointer being looked at.
std::vector<uint8_t> StreamBytes(const CDataStream& stream)
{
    if (stream.m_lDataLen <= 0)
        return {};
    const uint8_t* p = reinterpret_cast<const uint8_t*>(stream.m_pData);
    return std::vector<uint8_t>(p, p + stream.m_lDataLen);
}

// The default id 9 and flags 15 match what the expected packets below are built with. EXPECT_TRUE
// does not stop the test, so after a refused message the bytes left in the stream are still
// returned and the caller's comparison reports the difference as well.
std::vector<uint8_t> Pack(const CMmiQuotePluginBase& message, int requestId = 9, unsigned char flags = 15)
{
    CDataStream out;
    EXPECT_TRUE(PackQuoteRequest(requestId, &message, flags, out));
    return StreamBytes(out);
}

// The request header as the wire layout gives it.
Bytes RequestHeader(unsigned wireType, int requestId, size_t bodySize, unsigned flags = 15)
{
    // The first line of fields takes 2+1+1+4+4 = 12 bytes, the second 2+4+4+1+1+4 = 16, together
    // 28. The length field leaves out the first 12 bytes, so a 4-byte body gives 28 + 4 - 12 = 20.
    // The request id follows the 2-byte wire type and therefore starts at offset 14.
    Bytes header;
    header.U16(0x0040).U8(flags).U8(1).U32(static_cast<uint32_t>(28 + bodySize - 12)).U32(0);
    header.U16(wireType).I32(requestId).U32(0).U8(0).U8(1).U32(0);
    return header;
}

// The body has to be complete when it is passed in, because its size goes into the header's length
// field.
std::vector<uint8_t> Packet(unsigned wireType, int requestId, const Bytes& body, unsigned flags = 15)
{
    Bytes packet = RequestHeader(wireType, requestId, body.Size(), flags);
    packet.Append(body);
    return packet.Vec();
}

// GBK bytes of a few characters used below ("行" is D0 D0, "情" is C7 E9).
const std::string kHang = "\xD0\xD0";
const std::string kQing = "\xC7\xE9";
}

TEST(PackQuoteRequest, HeartbeatIs32BytesWithTheIdAtOffset14)
{
    CMmiHeartPing ping;
    ping.m_strUser = L"someone";   // never sent
    ping.m_strPassword = L"secret";
    // The four bytes of this id all differ, so a swapped byte order or a shifted field shows up in
    // the comparison. The whole packet is 28 header bytes plus one 32-bit value, 32 in all.
    EXPECT_EQ(Packet(1, 0x01020304, Bytes().I32(1)), Pack(ping, 0x01020304));
    EXPECT_EQ(32u, Pack(ping).size());
}

TEST(PackQuoteRequest, FlagsByteIsTheCallersAndLengthCountsFromOffset12)
{
    CMmiHeartPing ping;
    // With flags 0 instead of 15 the expected packet differs in that single byte; the length stays
    // 20.
    EXPECT_EQ(Packet(1, 3, Bytes().I32(1), 0), Pack(ping, 3, 0));
}

TEST(PackQuoteRequest, AuthenticationLaysOutParamsAndGbkLogin)
{
    CMmiReqAuth auth;
    auth.m_nAuthParam1 = 100;
    auth.m_nAuthParam2 = 101;
    auth.m_strUser = L"行情";
    auth.m_strPassword = L"pw";
    for (int i = 0; i < 5; ++i)
        auth.m_anAuthParam[i] = 200 + i;   // the last two are not sent

    Bytes body;
    // The body is 4+4 for the two parameters, 64+64 for the login texts, 12 for three further
    // parameters and 8 zero bytes: 156, and 184 with the header. Values 203 and 204, set above,
    // would break the zeros at the end if they were sent.
    body.I32(100).I32(101).Text(kHang + kQing, 64).Text("pw", 64).I32(200).I32(201).I32(202).Zeros(8);
    const std::vector<uint8_t> packet = Pack(auth);
    EXPECT_EQ(184u, packet.size());
    EXPECT_EQ(Packet(2, 9, body), packet);
}

// Each text is used for both user and password, so a field that ran over its 64 bytes would also
// damage what follows it. The second case keeps 1 + 15*4 + 2 = 63 bytes and leaves one byte of
// zero padding.
TEST(PackQuoteRequest, LoginTextsFillOrAreCutAtCharacterBoundaries)
{
    struct Case
    {
        const wchar_t* text;
        std::string field;   // the 64 bytes expected, before zero padding
    } cases[] = {
        // Exactly 64 GBK bytes: the field is full, with no terminator.
        {L"行情行情行情行情行情行情行情行情行情行情行情行情行情行情行情行情",
         [] { std::string s; for (int i = 0; i < 16; ++i) s += kHang + kQing; return s; }()},
        // 65 bytes: the last two-byte character does not fit and is left out whole.
        {L"a行情行情行情行情行情行情行情行情行情行情行情行情行情行情行情行情",
         [] { std::string s = "a"; for (int i = 0; i < 15; ++i) s += kHang + kQing; return s + kHang; }()},
        // 70 ASCII characters: cut to 64.
        {L"0123456789012345678901234567890123456789012345678901234567890123456789",
         "0123456789012345678901234567890123456789012345678901234567890123"},
    };
    for (const Case& c : cases)
    {
        CMmiReqAuth auth;
        auth.m_strUser = c.text;
        auth.m_strPassword = c.text;
        Bytes body;
        // Parameters that were not set are expected as zero: two before the texts, three after
        // them (12 bytes), then the 8 zero bytes at the end.
        body.I32(0).I32(0).Text(c.field, 64).Text(c.field, 64).Zeros(12).Zeros(8);
        EXPECT_EQ(Packet(2, 9, body), Pack(auth)) << "text of " << wcslen(c.text) << " characters";
    }
}

TEST(PackQuoteRequest, MarketInformationItemsAreIdThenScope)
{
    CMmiReqMarketInfo request;
    request.m_nMarketId = 2001;   // scope stays -1
    // CMarketKey takes the scope first and the market id second, the reverse of the order on the
    // wire.
    request.m_aMarketKeys.Add(CMarketKey(3, 2002));
    Bytes body;
    // The request's own market comes before those of the array, 3 bytes per item. Scope -1 is cut
    // to one byte and becomes 0xFF.
    body.U16(2001).U8(0xFF).U16(2002).U8(3);
    EXPECT_EQ(Packet(50, 9, body), Pack(request));
}

TEST(PackQuoteRequest, ContractInformationAsksForAllCodesOfEachMarket)
{
    CMmiReqMerchInfo request;
    request.m_nMarketId = 5;
    request.m_aMarketIds.Add(6);
    request.m_aMarketIds.Add(7);
    Bytes body;
    // Each item is a 2-byte market id and a 16-byte code field holding the text "-1", so three
    // markets take 3 * 18 = 54 bytes.
    for (unsigned id : {5u, 6u, 7u})
        body.U16(id).Text("-1", 16);
    EXPECT_EQ(54u, body.Size());
    EXPECT_EQ(Packet(51, 9, body), Pack(request));
}

TEST(PackQuoteRequest, PriceRequestsCarryTheOwnKeyFirst)
{
    CMmiReqRealtimePrice request;
    request.m_nMarketId = 2001;
    request.m_strMerchCode = L"cu2407";
    request.m_aMerchKeys.Add(CMerchKey(2002, L"m2409"));
    request.m_aMerchKeys.Add(CMerchKey(2001, L"au2408"));
    Bytes body;
    // Items keep the order in which they were added: market 2001 comes up twice with 2002 in
    // between, and is neither sorted nor merged.
    body.U16(2001).Text("cu2407", 16).U16(2002).Text("m2409", 16).U16(2001).Text("au2408", 16);
    EXPECT_EQ(Packet(200, 9, body), Pack(request));

    CMmiRegisterPushPrice registration;
    registration.m_nMarketId = 2001;
    registration.m_strMerchCode = L"cu2407";
    EXPECT_EQ(Packet(202, 9, Bytes().U16(2001).Text("cu2407", 16)), Pack(registration));
}

TEST(PackQuoteRequest, EmptyRegistrationHasNoBodyButEmptyPriceRequestHasOneItem)
{
    CMmiRegisterPushPrice registration;
    EXPECT_EQ(Packet(202, 9, Bytes()), Pack(registration));
    EXPECT_EQ(28u, Pack(registration).size());

    CMmiReqRealtimePrice request;
    // An untouched price request still sends its own key: market id -1 as 0xFFFF and a blank code,
    // 18 bytes. The untouched registration above sends no item at all.
    EXPECT_EQ(Packet(200, 9, Bytes().U16(0xFFFF).Zeros(16)), Pack(request));
}

TEST(PackQuoteRequest, RefusesWhatIsNoRequestAndLeavesTheStreamEmpty)
{
    CMmiRespAuth answer;
    CMmiQuotePluginBase base;
    CMmiRespError error;
    CMmiReqMerchInfo wideId;
    wideId.m_nMarketId = 70000;            // does not fit the 16-bit field
    CMmiReqRealtimePrice negativeId;
    negativeId.m_nMarketId = -2;
    CMmiReqMarketInfo wideKey;
    wideKey.m_nMarketId = 1;
    // The request's own market id is valid here, so the refusal can come only from the array
    // element. 65536 is the first value that 16 bits cannot hold, as 256 is for the one-byte scope
    // below.
    wideKey.m_aMarketKeys.Add(CMarketKey(0, 65536));
    CMmiReqMarketInfo wideScope;
    wideScope.m_nMarketId = 1;
    wideScope.m_nScope = 256;

    const struct
    {
        const char* what;
        const CMmiQuotePluginBase* message;
    } cases[] = {
        {"null", nullptr},
        {"authentication answer", &answer},
        {"base message (type 15)", &base},
        {"error answer", &error},
        {"market id 70000", &wideId},
        {"market id -2", &negativeId},
        {"further market 65536", &wideKey},
        {"scope 256", &wideScope},
    };
    for (const auto& c : cases)
    {
        CDataStream out;
        // The stream starts with nine bytes in it, so the length check below proves that a refusal
        // clears old content and does not merely add nothing.
        out.Write(reinterpret_cast<const signed char*>("left over"), 9, 0);
        EXPECT_FALSE(PackQuoteRequest(1, c.message, 15, out)) << c.what;
        EXPECT_EQ(0, out.m_lDataLen) << c.what;
    }
}

TEST(PackQuoteRequest, CopiedRequestsPackAsTheirOriginalsAndShareNothing)
{
    // Each copy is packed after its original has been changed: the packet must still be the
    // one of the original as it was, so texts and arrays were copied, not shared.
    CMmiReqAuth auth;
    // The tag does not show in the packet, so it is compared separately on both copies below.
    auth.m_nTag = 77;
    auth.m_nAuthParam1 = 100;
    auth.m_strUser = L"行情";
    auth.m_strPassword = L"pw";
    // Index 2 is the last array element that is sent; a change at index 3 or 4 would not show in
    // the packet.
    auth.m_anAuthParam[2] = 5;
    const std::vector<uint8_t> authPacket = Pack(auth);
    CMmiReqAuth authCopy(auth);
    // Declared first and assigned afterwards, so that the assignment operator runs and not the
    // copy constructor.
    CMmiReqAuth authAssigned;
    authAssigned = auth;
    auth.m_strUser = L"other";
    auth.m_anAuthParam[2] = 6;
    EXPECT_EQ(authPacket, Pack(authCopy));
    EXPECT_EQ(authPacket, Pack(authAssigned));
    EXPECT_EQ(77, authCopy.m_nTag);
    EXPECT_EQ(77, authAssigned.m_nTag);

    CMmiReqMarketInfo markets;
    markets.m_nMarketId = 2001;
    markets.m_aMarketKeys.Add(CMarketKey(3, 2002));
    const std::vector<uint8_t> marketPacket = Pack(markets);
    CMmiReqMarketInfo marketsCopy(markets);
    CMmiReqMarketInfo marketsAssigned;
    marketsAssigned.m_aMarketKeys.Add(CMarketKey(1, 9));   // replaced, not kept
    marketsAssigned = markets;
    // Changing an element in place would show through a shared buffer even if the element count
    // had been copied; the Add after it covers a shared count.
    markets.m_aMarketKeys[0].m_nMarketId = 2003;
    markets.m_aMarketKeys.Add(CMarketKey(4, 2004));
    EXPECT_EQ(marketPacket, Pack(marketsCopy));
    EXPECT_EQ(marketPacket, Pack(marketsAssigned));

    CMmiReqMerchInfo merchs;
    merchs.m_nMarketId = 5;
    merchs.m_aMarketIds.Add(6);
    const std::vector<uint8_t> merchPacket = Pack(merchs);
    CMmiReqMerchInfo merchsCopy(merchs);
    CMmiReqMerchInfo merchsAssigned;
    merchsAssigned = merchs;
    merchs.m_aMarketIds[0] = 7;
    EXPECT_EQ(merchPacket, Pack(merchsCopy));
    EXPECT_EQ(merchPacket, Pack(merchsAssigned));

    CMmiReqRealtimePrice prices;
    prices.m_nMarketId = 2001;
    prices.m_strMerchCode = L"cu2407";
    prices.m_aMerchKeys.Add(CMerchKey(2002, L"m2409"));
    const std::vector<uint8_t> pricePacket = Pack(prices);
    CMmiReqRealtimePrice pricesAssigned;
    pricesAssigned.m_aMerchKeys.Add(CMerchKey(1, L"x"));
    pricesAssigned = prices;
    prices.m_strMerchCode = L"al2407";
    prices.m_aMerchKeys[0].m_strMerchCode = L"y2409";
    EXPECT_EQ(pricePacket, Pack(pricesAssigned));

    CMmiRegisterPushPrice registration;
    registration.m_nMarketId = 2001;
    registration.m_strMerchCode = L"cu2407";
    registration.m_aMerchKeys.Add(CMerchKey(2002, L"m2409"));
    const std::vector<uint8_t> registrationPacket = Pack(registration);
    CMmiRegisterPushPrice registrationAssigned;
    registrationAssigned = registration;
    // Emptying the source's array must leave the assigned object with its second key.
    registration.m_aMerchKeys.RemoveAll();
    EXPECT_EQ(registrationPacket, Pack(registrationAssigned));
}
