// Unpacking of answer packets. Every length in a packet comes from the network, so every read is
// bounded by the bytes actually present: the header is checked against the available bytes, the
// body against the header, and each record against the body and its own length.
#include <Zephan/QuotePacket.h>
#include <Zephan/MmiHeart.h>
#include <Zephan/MmiAuth.h>
#include <Zephan/MmiMarketInfo.h>
#include <Zephan/MmiMerchInfo.h>
#include <Zephan/MmiRealtimePrice.h>
#include <Zephan/MmiError.h>
#include <share/TimeFuncs.h>
#include <share/TraceLog.h>
#include "PresenceRead.h"
#include "PriceRecordDecode.h"
#include "ContractGroups.h"
#include "RecordGroups.h"
#include "WholePriceList.h"
#include <zlib.h>
#include <algorithm>
#include <memory>
#include <new>
#include <string.h>
#include <vector>

// Writes the trace line of an answer packet that was skipped (unknown kind or failed parser).
static void TraceSkippedAnswer(int nWireType)
{
    CTraceLog::Ptr()->TraceLog(L"行情插件数据回包错误: 错误包的类型为 %d \n", nWireType);
}

namespace
{
enum
{
    MARKET_RECORD_PREFIX = 3,
    MARKET_RECORD_FIXED = 207,
    MARKET_MAX_SESSIONS = 20,
    MERCH_RECORD_FIXED = 30,
    MERCH_LARGE_ANSWER = 4096,
};

// The body of one packet as the parsers see it, behind its header.
struct T_PacketBody
{
    const unsigned char* m_pHeader;
    const unsigned char* m_pBody;
    size_t m_nBody;
    unsigned int m_uWireType;
    int m_nTextByte;
    std::unique_ptr<unsigned char[]>* m_ppInflated;   // the inflated body, a parser may keep it; else null
    E_PushRecordForm m_ePushForm;
};

// Fixed-size answers: the body must hold nInts int32 values.
bool ReadInts(const T_PacketBody& packet, int* pValues, int nInts)
{
    CWireReader reader(packet.m_pBody, packet.m_nBody);
    for (int i = 0; i < nInts; ++i)
    {
        if (!reader.I32(pValues[i]))
            return false;
    }
    return true;
}

// Answers whose body is one int32 that nothing keeps (heartbeat, push registration).
template <class TAnswer>
CMmiQuotePluginBase* ParseOneInt(const T_PacketBody& packet)
{
    int nValue = 0;
    if (!ReadInts(packet, &nValue, 1))
        return nullptr;
    return new TAnswer;
}

CMmiQuotePluginBase* ParseAuth(const T_PacketBody& packet)
{
    int anValue[3] = {0, 0, 0};
    if (!ReadInts(packet, anValue, 3))
        return nullptr;
    CMmiRespAuth* pAuth = new CMmiRespAuth;
    pAuth->m_anAuthResult[0] = anValue[0];
    return pAuth;
}

CMmiQuotePluginBase* ParseError(const T_PacketBody& packet)
{
    const unsigned int uCodePage = QuoteTextCodePage(packet.m_nTextByte);
    if (uCodePage == 0)
        return nullptr;
    CWireReader reader(packet.m_pBody, packet.m_nBody);
    int nCode = 0, nIgnored = 0;
    unsigned int uLength = 0;
    const unsigned char* pText = nullptr;
    if (!reader.I32(nCode) || !reader.I32(nIgnored) || !reader.U32(uLength) || uLength >= 260 ||
        !reader.Bytes(pText, uLength))
        return nullptr;
    CMmiRespError* pError = new CMmiRespError;
    switch (nCode)
    {
    case 1: case 2: case 3: case 4: case 20: case 21: case 22: case 30: case 31: case 200:
        pError->m_nErrorCode = nCode;
        break;
    default:
        pError->m_nErrorCode = 0;
        break;
    }
    UnpackWireText(pText, static_cast<int>(uLength), uCodePage, pError->m_strError);
    return pError;
}

// Fills a market from its record: p holds the fixed part and the nSessions sessions behind it.
void ReadMarketRecord(const unsigned char* p, unsigned int nSessions, unsigned int uCodePage, CMarketInfo& info)
{
    const unsigned char* pSessions = p + MARKET_RECORD_FIXED;
    const unsigned int uMarketId = ReadLe16(p);
    info.m_nMarketId = static_cast<int>(uMarketId);
    const unsigned int uClass = p[2];
    info.m_nMarketType = uClass <= 12 ? static_cast<int>(uClass) : 1;
    if (uMarketId == 40000)
        info.m_nMarketType = 13;
    else if (uMarketId == 58000)
        info.m_nMarketType = 17;
    info.m_nTimeZone = static_cast<signed char>(p[3]);
    info.m_nDayBeginMinute = static_cast<int>(ReadLe32(p + 4)) / 60;
    info.m_nOtherMinute = static_cast<int>(ReadLe32(p + 8)) / 60;

    unsigned int auDates[12];
    for (int i = 0; i < 12; ++i)
        auDates[i] = ReadLe32(p + 12 + 4 * i);
    std::sort(auDates, auDates + 12);
    info.m_aTradeDate.SetSize(0, 20);
    for (int i = 0; i < 12; ++i)
    {
        CGmtTime day(static_cast<__int64>(auDates[i]));
        SaveDay(day);
        info.m_aTradeDate.Add(static_cast<unsigned long>(day.GetTime()));
    }

    UnpackWireText(p + 60, 16, uCodePage, info.m_strMarketCode);
    UnpackWireText(p + 76, 64, uCodePage, info.m_strMarketName);
    UnpackWireText(p + 140, 64, uCodePage, info.m_strShowName);
    const unsigned int uVolumeUnit = ReadLe16(p + 204);
    info.m_nVolumeUnit = uVolumeUnit == 0 ? 1 : static_cast<int>(uVolumeUnit);

    // Seconds to minutes; a value below its predecessor lies on the next day, and so does
    // everything after it.
    int anMinutes[2 * MARKET_MAX_SESSIONS];
    int nOffset = 0;
    for (unsigned int i = 0; i < 2 * nSessions; ++i)
    {
        anMinutes[i] = static_cast<int>(ReadLe32(pSessions + 4 * i)) / 60 + nOffset;
        if (i > 0 && anMinutes[i] < anMinutes[i - 1])
        {
            nOffset += 1440;
            anMinutes[i] += 1440;
        }
    }
    info.m_aOpenCloseTime.SetSize(0, 5);
    for (unsigned int i = 0; i < nSessions; ++i)
    {
        T_OpenCloseTime period;
        period.m_nOpen = anMinutes[2 * i];
        period.m_nClose = anMinutes[2 * i + 1] - 1;
        info.m_aOpenCloseTime.Add(period);
    }
}

// Walks a market list. A market record (kind 0) is read by its own layout (the fixed part, then
// as many sessions as it counts), bounded by the end of the body: its record length is not used,
// and servers fill it differently. Any other kind is skipped by its record length. onMarket(p,
// nSessions) sees each market; the walk ends at a record cut by the body's end or with a session
// count outside 1..20. False when the list is malformed or onMarket refuses (the parser fails).
template <class OnMarket>
bool WalkMarketList(const T_PacketBody& packet, OnMarket onMarket)
{
    CWireReader reader(packet.m_pBody, packet.m_nBody);
    while (reader.Remaining() > 0)
    {
        unsigned int uLength = 0, uKind = 0;
        if (!reader.U16(uLength) || !reader.U8(uKind))
            break;
        if (uKind != 0)
        {
            if (uLength < MARKET_RECORD_PREFIX || !reader.Skip(uLength - MARKET_RECORD_PREFIX))
                return false;
            continue;
        }
        if (!reader.Has(MARKET_RECORD_FIXED))
            break;
        const unsigned int nSessions = reader.Current()[MARKET_RECORD_FIXED - 1];
        if (nSessions < 1 || nSessions > MARKET_MAX_SESSIONS)
            break;
        const unsigned char* p = nullptr;
        if (!reader.Bytes(p, MARKET_RECORD_FIXED + 8 * nSessions))
            break;
        if (!onMarket(p, nSessions))
            return false;
    }
    return true;
}

// A market record found by WalkMarketList: its fixed part and its session count.
struct T_MarketAt
{
    const unsigned char* m_p;
    unsigned int m_nSessions;
};

CMmiQuotePluginBase* ParseMarketInfo(const T_PacketBody& packet)
{
    const unsigned int uCodePage = QuoteTextCodePage(packet.m_nTextByte);
    std::vector<T_MarketAt> aMarkets;
    const bool bWellFormed = WalkMarketList(packet, [&](const unsigned char* p, unsigned int nSessions) {
        aMarkets.push_back(T_MarketAt{p, nSessions});
        return uCodePage != 0;
    });
    if (!bWellFormed)
        return nullptr;
    // Past the bound, one market per id: the last record of an id is the one a reader would keep
    // (each assigned over the one before), in the place of its first.
    std::vector<size_t> aChosen;
    if (aMarkets.size() <= QUOTE_MAX_WHOLE_RECORDS)
    {
        aChosen.resize(aMarkets.size());
        for (size_t i = 0; i < aMarkets.size(); ++i)
            aChosen[i] = i;
    }
    else
    {
        CRecordGroups groups;
        const bool bBounded = groups.Build(
            aMarkets.size(), QUOTE_MAX_WHOLE_RECORDS, [&](size_t i) { return ReadLe16(aMarkets[i].m_p); },
            [&](size_t a, size_t b) { return ReadLe16(aMarkets[a].m_p) == ReadLe16(aMarkets[b].m_p); });
        if (!bBounded)
            return nullptr;   // cannot happen: market ids have 16 bits
        aChosen.resize(groups.GroupCount());
        for (size_t i = 0; i < aMarkets.size(); ++i)
            aChosen[groups.GroupOf(i)] = i;
    }
    // Allocated once, however many markets the body holds (growing by 32 at a time would copy
    // it over and over).
    std::unique_ptr<CMmiRespMarketInfo> pAnswer(new CMmiRespMarketInfo);
    pAnswer->m_aMarketInfos.SetSize(0, std::max<INT_PTR>(32, static_cast<INT_PTR>(aChosen.size())));
    for (size_t i : aChosen)
    {
        std::unique_ptr<CMarketInfo> pInfo(new CMarketInfo);
        ReadMarketRecord(aMarkets[i].m_p, aMarkets[i].m_nSessions, uCodePage, *pInfo);
        pAnswer->m_aMarketInfos.Add(pInfo.get());
        pInfo.release();
    }
    return pAnswer.release();
}

// What a contract or price record list does at a record of nRecord bytes with nLeft bytes left.
enum E_RecordStep { ERS_Read, ERS_End, ERS_Fail };
E_RecordStep CheckRecordLength(size_t nRecord, size_t nLeft, size_t nFixedPart)
{
    if (nRecord == 0)
        return ERS_Fail;   // the list could not move on
    if (nRecord > nLeft)
        return ERS_End;    // claims more than remains: the records before it stand
    if (nRecord < nFixedPart)
        return ERS_Fail;   // shorter than its own fixed part
    return ERS_Read;
}

// How many records a contract or price list yields, walked by their length fields as its parser
// walks them (a list that its parser refuses may count more), so that the answer's array is
// allocated once: growing a framework array by at most 1,024 elements at a time copies it over
// and over, a cost that grows with the square of the count.
INT_PTR CountRecords(const T_PacketBody& packet, size_t nFixedPart)
{
    INT_PTR nCount = 0;
    size_t nPos = 0;
    while (packet.m_nBody - nPos >= nFixedPart)
    {
        const size_t nRecord = ReadLe16(packet.m_pBody + nPos);
        if (CheckRecordLength(nRecord, packet.m_nBody - nPos, nFixedPart) != ERS_Read)
            break;
        ++nCount;
        nPos += nRecord;
    }
    return nCount;
}

// Walks a contract list, checking each record as its parser must (false: the parser fails);
// onRecord(pRecord) sees each record that is read.
template <class OnRecord>
bool WalkMerchList(const T_PacketBody& packet, OnRecord onRecord)
{
    const unsigned int uCodePage = QuoteTextCodePage(packet.m_nTextByte);
    size_t nPos = 0;
    while (nPos < packet.m_nBody)
    {
        const size_t nLeft = packet.m_nBody - nPos;
        if (nLeft < MERCH_RECORD_FIXED)
            return false;
        const unsigned char* pRecord = packet.m_pBody + nPos;
        const size_t nRecord = ReadLe16(pRecord);
        const E_RecordStep eStep = CheckRecordLength(nRecord, nLeft, MERCH_RECORD_FIXED);
        if (eStep == ERS_Fail)
            return false;
        if (eStep == ERS_End)
            break;
        if (uCodePage == 0)
            return false;
        // The optional fields start at the fixed-part length: one inside the fixed part would
        // read the record's own fields again as optional ones.
        if (ReadLe16(pRecord + 2) < MERCH_RECORD_FIXED)
            return false;
        onRecord(pRecord);
        nPos += nRecord;
    }
    return true;
}

CMerchInfo* ReadMerchRecord(const unsigned char* pRecord, unsigned int uCodePage)
{
    std::unique_ptr<CMerchInfo> pInfo(new CMerchInfo);
    pInfo->m_nMarketId = static_cast<int>(ReadLe16(pRecord + 4));
    UnpackWireText(pRecord + 6, 16, uCodePage, pInfo->m_strMerchCode);
    const unsigned int uMask = ReadLe32(pRecord + 22) & 0x00FFFFFFu;
    unsigned char* pTarget = reinterpret_cast<unsigned char*>(pInfo.get());
    ReadPresenceFields(pRecord, ReadLe16(pRecord), ReadLe16(pRecord + 2), &uMask, 1, GetMerchFieldTable(),
                       MERCH_FIELD_BITS, [&](const T_PresenceField& field, int, const unsigned char* pWire) {
                           StoreField(pTarget, field, pWire, uCodePage);
                       });
    return pInfo.release();
}

CMmiQuotePluginBase* ParseMerchInfo(const T_PacketBody& packet)
{
    const unsigned int uCodePage = QuoteTextCodePage(packet.m_nTextByte);
    std::vector<const unsigned char*> aRecords;
    aRecords.reserve(static_cast<size_t>(CountRecords(packet, MERCH_RECORD_FIXED)));
    if (!WalkMerchList(packet, [&](const unsigned char* pRecord) { aRecords.push_back(pRecord); }))
        return nullptr;

    // Past the bound, one contract per market and code (ignoring case): its first record, as a
    // reader keeps the contract it has and adds only new ones.
    CRecordGroups groups;
    const bool bGrouped = aRecords.size() > QUOTE_MAX_WHOLE_MERCHS;
    if (bGrouped)
    {
        const bool bBounded = GroupByContract(
            groups, aRecords.size(), QUOTE_MAX_WHOLE_MERCHS, uCodePage, [&](size_t i) { return aRecords[i] + 6; },
            [&](size_t i) { return ReadLe16(aRecords[i] + 4); });
        if (!bBounded)
            return nullptr;
    }

    std::unique_ptr<CMmiRespMerchInfo> pAnswer(new CMmiRespMerchInfo);
    const INT_PTR nWhole = static_cast<INT_PTR>(bGrouped ? groups.GroupCount() : aRecords.size());
    if (packet.m_nBody + QUOTE_HEADER_SIZE > MERCH_LARGE_ANSWER)
        pAnswer->m_aMerchInfos.SetSize(0, std::max<INT_PTR>(1000, nWhole));
    for (size_t i = 0; i < aRecords.size(); ++i)
    {
        // The answer's market is the last record's.
        pAnswer->m_nMarketId = static_cast<int>(ReadLe16(aRecords[i] + 4));
        if (bGrouped && !groups.IsFirstOfGroup(i))
            continue;
        pAnswer->m_aMerchInfos.Add(ReadMerchRecord(aRecords[i], uCodePage));
    }
    return pAnswer.release();
}

// Walks a price list, checking each record as a price parser must (false: the parser fails);
// onRecord(pRecord, nOffset) sees each record that is read.
template <class OnRecord>
bool WalkPriceList(const T_PacketBody& packet, OnRecord onRecord)
{
    const unsigned int uCodePage = QuoteTextCodePage(packet.m_nTextByte);
    size_t nPos = 0;
    while (packet.m_nBody - nPos >= PRICE_RECORD_FIXED)
    {
        const size_t nLeft = packet.m_nBody - nPos;
        const unsigned char* pRecord = packet.m_pBody + nPos;
        const size_t nRecord = ReadLe16(pRecord);
        const E_RecordStep eStep = CheckRecordLength(nRecord, nLeft, PRICE_RECORD_FIXED);
        if (eStep == ERS_Fail)
            return false;
        if (eStep == ERS_End)
            break;
        if (uCodePage == 0)
            return false;
        if (ReadLe16(pRecord + 2) < PRICE_RECORD_FIXED)
            return false;
        onRecord(pRecord, nPos);
        nPos += nRecord;
    }
    return true;
}

// The offsets of a price list's records, or false when its parser must fail.
bool PriceOffsets(const T_PacketBody& packet, std::vector<unsigned int>& aOffsets)
{
    aOffsets.reserve(static_cast<size_t>(CountRecords(packet, PRICE_RECORD_FIXED)));
    return WalkPriceList(packet, [&](const unsigned char*, size_t nOffset) {
        aOffsets.push_back(static_cast<unsigned int>(nOffset));
    });
}

// Whole price records: answers, and pushes in the whole form.
template <class TAnswer>
CMmiQuotePluginBase* ParseWholePrices(const T_PacketBody& packet, bool bPush)
{
    std::vector<unsigned int> aOffsets;
    if (!PriceOffsets(packet, aOffsets))
        return nullptr;
    std::unique_ptr<TAnswer> pAnswer(new TAnswer);
    if (!MakeWholePrices(packet.m_pBody, aOffsets, QuoteTextCodePage(packet.m_nTextByte), bPush,
                         pAnswer->m_aPrices))
        return nullptr;
    return pAnswer.release();
}

// Pushes in the compact form: the body and where each record starts, not a whole price record
// each (see CPushPriceRecords), however many records the body holds.
CMmiQuotePluginBase* ParseCompactPushPrices(const T_PacketBody& packet)
{
    std::vector<unsigned int> aOffsets;
    if (!PriceOffsets(packet, aOffsets))
        return nullptr;
    const size_t nEnd = aOffsets.empty() ? 0 : aOffsets.back() + ReadLe16(packet.m_pBody + aOffsets.back());
    std::unique_ptr<unsigned char[]> pBody;
    if (packet.m_ppInflated != nullptr && *packet.m_ppInflated)
    {
        pBody = std::move(*packet.m_ppInflated);
    }
    else if (nEnd > 0)
    {
        pBody.reset(new unsigned char[nEnd]);
        memcpy(pBody.get(), packet.m_pBody, nEnd);
    }
    std::unique_ptr<CMmiPushPrice> pAnswer(new CMmiPushPrice);
    pAnswer->m_records.Assign(std::move(pBody), std::move(aOffsets), QuoteTextCodePage(packet.m_nTextByte));
    return pAnswer.release();
}

CMmiQuotePluginBase* ParseBody(const T_PacketBody& packet)
{
    switch (packet.m_uWireType)
    {
    case QWT_HEART:
        return ParseOneInt<CMmiRespHeart>(packet);
    case QWT_AUTH:
        return ParseAuth(packet);
    case QWT_MARKET_INFO:
        return ParseMarketInfo(packet);
    case QWT_MERCH_INFO:
        return ParseMerchInfo(packet);
    case QWT_REALTIME_PRICE:
    case QWT_REALTIME_PRICE2:
        return ParseWholePrices<CMmiRespRealtimePrice>(packet, false);
    case QWT_PUSH_PRICE:
        if (packet.m_ePushForm == EPRF_Compact)
            return ParseCompactPushPrices(packet);
        return ParseWholePrices<CMmiPushPrice>(packet, true);
    case QWT_REGISTER_PUSH:
        return ParseOneInt<CMmiRespRegisterPushPrice>(packet);
    case QWT_ERROR:
        return ParseError(packet);
    default:
        return nullptr;
    }
}

bool KnownWireType(unsigned int uKind, unsigned int uWireType)
{
    if (uKind == QUOTE_KIND_ANSWER)
    {
        switch (uWireType)
        {
        case QWT_HEART: case QWT_AUTH: case QWT_MARKET_INFO: case QWT_MERCH_INFO:
        case QWT_REALTIME_PRICE: case QWT_REALTIME_PRICE2: case QWT_REGISTER_PUSH: case QWT_ERROR:
            return true;
        default:
            return false;
        }
    }
    return uWireType == QWT_PUSH_PRICE;
}
}

int UnpackQuotePacket(const unsigned char* pData, int nAvailable, CMmiQuotePluginBase*& pMessage, int& nRequestId,
                      bool& bSkipped)
{
    return UnpackQuotePacket(pData, nAvailable, pMessage, nRequestId, bSkipped, EPRF_Whole);
}

int UnpackQuotePacket(const unsigned char* pData, int nAvailable, CMmiQuotePluginBase*& pMessage, int& nRequestId,
                      bool& bSkipped, E_PushRecordForm ePushForm)
{
    bSkipped = false;
    pMessage = nullptr;
    if (pData == nullptr || nAvailable < 0)
        return QUOTE_UNPACK_MALFORMED;
    if (nAvailable < QUOTE_HEADER_SIZE)
        return QUOTE_UNPACK_MORE;
    if (ReadLe16(pData + QPH_START_MARK) != QUOTE_START_MARK)
        return QUOTE_UNPACK_MALFORMED;

    const unsigned int uLength = ReadLe32(pData + QPH_LENGTH);
    if (uLength > QUOTE_MAX_LENGTH_FIELD)
        return QUOTE_UNPACK_MALFORMED;
    // A body the limit refuses is refused now, not after waiting for all of its bytes.
    if (uLength < QUOTE_HEADER_SIZE - 12)
        return QUOTE_UNPACK_MALFORMED;
    const unsigned int uBody = uLength - (QUOTE_HEADER_SIZE - 12);
    if (uBody > QUOTE_MAX_BODY)
        return QUOTE_UNPACK_MALFORMED;
    const int nPacket = static_cast<int>(uLength) + 12;
    if (nAvailable < nPacket)
        return QUOTE_UNPACK_MORE;

    T_PacketBody packet;
    packet.m_pHeader = pData;
    packet.m_uWireType = ReadLe16(pData + QPH_WIRE_TYPE);
    packet.m_nTextByte = pData[QPH_TEXT_CODE];
    packet.m_ppInflated = nullptr;
    packet.m_ePushForm = ePushForm;

    const unsigned int uFlags = pData[QPH_FLAGS];
    std::unique_ptr<unsigned char[]> pInflated;
    if (uFlags == QUOTE_FLAGS_PLAIN)
    {
        packet.m_pBody = pData + QUOTE_HEADER_SIZE;
        packet.m_nBody = uBody;
    }
    else if (uFlags == QUOTE_FLAGS_ZLIB)
    {
        // Checked in 64 bits: the unpacked size must be positive and at most 100 times the body.
        const __int64 nUnpacked = static_cast<__int64>(ReadLe32(pData + QPH_UNPACKED_LENGTH)) - (QUOTE_HEADER_SIZE - 12);
        if (uBody == 0 || nUnpacked <= 0 || nUnpacked > static_cast<__int64>(QUOTE_MAX_INFLATE_RATIO) * uBody)
            return QUOTE_UNPACK_MALFORMED;
        pInflated.reset(new (std::nothrow) unsigned char[static_cast<size_t>(nUnpacked)]);
        if (!pInflated)
            return QUOTE_UNPACK_MALFORMED;
        uLongf uInflated = static_cast<uLongf>(nUnpacked);
        if (uncompress(pInflated.get(), &uInflated, pData + QUOTE_HEADER_SIZE, uBody) != Z_OK ||
            uInflated != static_cast<uLongf>(nUnpacked))
            return QUOTE_UNPACK_MALFORMED;
        packet.m_pBody = pInflated.get();
        packet.m_nBody = static_cast<size_t>(nUnpacked);
        packet.m_ppInflated = &pInflated;
    }
    else
    {
        return QUOTE_UNPACK_MALFORMED;
    }

    nRequestId = static_cast<int>(ReadLe32(pData + QPH_REQUEST_ID));
    const unsigned int uKind = pData[QPH_KIND];
    if (uKind != QUOTE_KIND_ANSWER && uKind != QUOTE_KIND_PUSH)
    {
        TraceSkippedAnswer(static_cast<int>(packet.m_uWireType));
        bSkipped = true;
        return nPacket;
    }
    if (!KnownWireType(uKind, packet.m_uWireType))
        return QUOTE_UNPACK_UNKNOWN_TYPE;

    CMmiQuotePluginBase* pParsed = nullptr;
    try
    {
        pParsed = ParseBody(packet);
    }
    catch (...)
    {
        // Out of memory while building records: the packet is skipped like any failed parser.
        pParsed = nullptr;
    }
    if (pParsed == nullptr)
    {
        TraceSkippedAnswer(static_cast<int>(packet.m_uWireType));
        bSkipped = true;
        return nPacket;
    }
    pMessage = pParsed;
    return nPacket;
}
