// Packing of request messages into request packets.
#include <Zephan/QuotePacket.h>
#include <Zephan/MmiHeart.h>
#include <Zephan/MmiAuth.h>
#include <Zephan/MmiMarketInfo.h>
#include <Zephan/MmiMerchInfo.h>
#include <Zephan/MmiRealtimePrice.h>
#include <Dornik/DataStream.h>
#include "WireText.h"
#include <string>

namespace
{
// Field widths and item sizes in bytes. A market item is a 16-bit id and an 8-bit scope, 3 bytes;
// a contract item is a 16-bit id and a 16-byte code, 18 bytes.
enum
{
    REQUEST_FLAGS = 15,
    REQUEST_FORMAT = 1,
    CODE_FIELD = 16,
    LOGIN_FIELD = 64,
    MARKET_ITEM_SIZE = 3,
    MERCH_ITEM_SIZE = 18,
};

// Collects a packet byte by byte, low byte first whatever the machine's own order, so U16(0x1234)
// appends 34 and then 12.
class CPacketWriter
{
public:
    void U8(unsigned int v) { m_bytes.push_back(static_cast<char>(v & 0xFF)); }
    void U16(unsigned int v)
    {
        U8(v);
        U8(v >> 8);
    }
    void U32(unsigned int v)
    {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void I32(int v) { U32(static_cast<unsigned int>(v)); }
    void Zeros(size_t n) { m_bytes.append(n, '\0'); }
    void Text(const CString& strText, int nWidth)
    {
        // Requests always carry GBK texts (header code byte 1).
        const size_t nAt = m_bytes.size();
        // The field is grown with zeros before the text is packed into it, so it has its full
        // width from the start. Its address is taken after the append, which may move the buffer.
        m_bytes.append(nWidth, '\0');
        PackWireText(strText, 936, reinterpret_cast<unsigned char*>(&m_bytes[nAt]), nWidth);
    }
    std::string& Bytes() { return m_bytes; }

private:
    std::string m_bytes;
};

// Ids travel in 16 bits (and scopes in 8). -1, the "none" value, goes as all ones; any other
// value that does not fit is refused rather than silently turned into another market.
bool FitsMarketId(long nMarketId)
{
    return nMarketId >= -1 && nMarketId <= 0xFFFF;
}

bool FitsScope(int nScope)
{
    // The same rule in 8 bits: -1 becomes FF after masking, and 256 is refused.
    return nScope >= -1 && nScope <= 0xFF;
}

// Writes the fixed header that the body follows. The two length fields start at 0;
// PackQuoteRequest fills in the first once the size is known and also replaces the flags byte with
// its caller's value.
void WriteHeader(CPacketWriter& writer, unsigned int uWireType, int nRequestId)
{
    writer.U16(QUOTE_START_MARK);
    writer.U8(REQUEST_FLAGS);
    writer.U8(REQUEST_FORMAT);
    writer.U32(0);            // length, set when the body is complete
    writer.U32(0);            // unpacked length
    writer.U16(uWireType);
    writer.I32(nRequestId);
    writer.U32(0);
    writer.U8(QUOTE_KIND_REQUEST);
    writer.U8(QUOTE_TEXT_GBK);
    writer.U32(0);
}

// Appends one contract item, or nothing at all if the id doesn't fit. Market 300 goes out as 2C
// 01, followed by the 16-byte code field.
bool WriteMerchItem(CPacketWriter& writer, long nMarketId, const CString& strCode)
{
    if (!FitsMarketId(nMarketId))
        return false;
    writer.U16(static_cast<unsigned int>(nMarketId) & 0xFFFF);
    writer.Text(strCode, CODE_FIELD);
    return true;
}

bool BuildHeart(CPacketWriter& writer, int nRequestId)
{
    WriteHeader(writer, QWT_HEART, nRequestId);
    writer.I32(1);
    return true;
}

// The body has a fixed size: two numbers, two 64-byte texts, three more numbers and 8 zero bytes,
// 156 bytes together.
bool BuildAuth(CPacketWriter& writer, int nRequestId, const CMmiReqAuth& auth)
{
    WriteHeader(writer, QWT_AUTH, nRequestId);
    writer.I32(auth.m_nAuthParam1);
    writer.I32(auth.m_nAuthParam2);
    writer.Text(auth.m_strUser, LOGIN_FIELD);
    writer.Text(auth.m_strPassword, LOGIN_FIELD);
    for (int i = 0; i < 3; ++i)
        writer.I32(auth.m_anAuthParam[i]);
    writer.Zeros(8);
    return true;
}

// The request's own market and scope come first, then the listed keys in the same 3-byte form, so
// two listed keys make a 9-byte body. One value out of range refuses the whole request; the bytes
// already written are dropped with the writer.
bool BuildMarketInfo(CPacketWriter& writer, int nRequestId, const CMmiReqMarketInfo& request)
{
    WriteHeader(writer, QWT_MARKET_INFO, nRequestId);
    if (!FitsMarketId(request.m_nMarketId) || !FitsScope(request.m_nScope))
        return false;
    writer.U16(static_cast<unsigned int>(request.m_nMarketId) & 0xFFFF);
    writer.U8(static_cast<unsigned int>(request.m_nScope) & 0xFF);
    for (INT_PTR i = 0; i < request.m_aMarketKeys.GetSize(); ++i)
    {
        const CMarketKey& key = request.m_aMarketKeys[i];
        if (!FitsMarketId(key.m_nMarketId) || !FitsScope(key.m_nScope))
            return false;
        writer.U16(static_cast<unsigned int>(key.m_nMarketId) & 0xFFFF);
        writer.U8(static_cast<unsigned int>(key.m_nScope) & 0xFF);
    }
    return true;
}

bool BuildMerchInfo(CPacketWriter& writer, int nRequestId, const CMmiReqMerchInfo& request)
{
    WriteHeader(writer, QWT_MERCH_INFO, nRequestId);
    // Each item names a market and carries the text "-1" in its code field in place of a single
    // contract's code.
    const CString strAll(L"-1");
    if (!WriteMerchItem(writer, request.m_nMarketId, strAll))
        return false;
    for (INT_PTR i = 0; i < request.m_aMarketIds.GetSize(); ++i)
    {
        if (!WriteMerchItem(writer, request.m_aMarketIds[i], strAll))
            return false;
    }
    return true;
}

// Real-time prices and push registration share one body: the own key, then the key list.
bool BuildPriceKeys(CPacketWriter& writer, unsigned int uWireType, int nRequestId, long nMarketId,
                    const CString& strCode, const CArray<CMerchKey>& aKeys)
{
    WriteHeader(writer, uWireType, nRequestId);
    // A registration of no contracts has no body at all.
    if (uWireType == QWT_REGISTER_PUSH && nMarketId == -1 && strCode.IsEmpty() && aKeys.GetSize() == 0)
        return true;
    // The own key is written even when it is unset, so a price request with market -1 and an empty
    // code still has one 18-byte item.
    if (!WriteMerchItem(writer, nMarketId, strCode))
        return false;
    for (INT_PTR i = 0; i < aKeys.GetSize(); ++i)
    {
        if (!WriteMerchItem(writer, aKeys[i].m_nMarketId, aKeys[i].m_strMerchCode))
            return false;
    }
    return true;
}

// Picks the builder by m_nType. The casts are unchecked, so a message's type number must match its
// real class.
bool BuildRequest(CPacketWriter& writer, int nRequestId, const CMmiQuotePluginBase* pMessage)
{
    switch (pMessage->m_nType)
    {
    case EMMT_HeartPing:
        return BuildHeart(writer, nRequestId);
    case EMMT_ReqAuth:
        return BuildAuth(writer, nRequestId, *static_cast<const CMmiReqAuth*>(pMessage));
    case EMMT_ReqMarketInfo:
        return BuildMarketInfo(writer, nRequestId, *static_cast<const CMmiReqMarketInfo*>(pMessage));
    case EMMT_ReqMerchInfo:
        return BuildMerchInfo(writer, nRequestId, *static_cast<const CMmiReqMerchInfo*>(pMessage));
    case EMMT_ReqRealtimePrice:
    {
        const CMmiReqRealtimePrice& request = *static_cast<const CMmiReqRealtimePrice*>(pMessage);
        return BuildPriceKeys(writer, QWT_REALTIME_PRICE, nRequestId, request.m_nMarketId, request.m_strMerchCode,
                              request.m_aMerchKeys);
    }
    case EMMT_RegisterPushPrice:
    {
        const CMmiRegisterPushPrice& request = *static_cast<const CMmiRegisterPushPrice*>(pMessage);
        return BuildPriceKeys(writer, QWT_REGISTER_PUSH, nRequestId, request.m_nMarketId, request.m_strMerchCode,
                              request.m_aMerchKeys);
    }
    default:
        return false;   // answers and unknown types are not packed
    }
}
}

// Empties out first and fills it only when the packet is complete, so out is empty after each
// false return.
bool PackQuoteRequest(int nRequestId, const CMmiQuotePluginBase* pMessage, unsigned char cFlags, CDataStream& out)
{
    out.Clear();
    if (pMessage == nullptr)
        return false;

    CPacketWriter writer;
    // Growing the buffers can throw when memory runs out; the caller then gets false rather than
    // an exception.
    try
    {
        if (!BuildRequest(writer, nRequestId, pMessage))
            return false;
    }
    catch (...)
    {
        return false;
    }
    std::string& packet = writer.Bytes();
    // The minimum makes sure the header bytes patched below exist, and the maximum keeps the size
    // within a signed 32-bit count.
    if (packet.size() < QUOTE_HEADER_SIZE || packet.size() > 0x7FFFFFFF)
        return false;

    // The length leaves out the first 12 bytes: mark, flags, format and both length fields. A
    // heartbeat has a 28-byte header and a 4-byte body, so its length is 20, stored as 14 00 00
    // 00.
    const unsigned int uLength = static_cast<unsigned int>(packet.size()) - 12;
    for (int i = 0; i < 4; ++i)
        packet[QPH_LENGTH + i] = static_cast<char>((uLength >> (8 * i)) & 0xFF);
    packet[QPH_FLAGS] = static_cast<char>(cFlags);

    const long nBytes = static_cast<long>(packet.size());
    // A short write would leave a broken packet in out, so it is cleared again.
    if (out.Write(reinterpret_cast<const signed char*>(packet.data()), nBytes, 0) != nBytes)
    {
        out.Clear();
        return false;
    }
    return true;
}
