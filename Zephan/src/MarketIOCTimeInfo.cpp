/*
 * Holds the trading-time records and their deep copies: a market's day with its open and close
 * times, and the per-weekday client times grouped under a trade-time id. Assignments return early
 * for the same object, so Copy is never given its own array as source. The client list is static
 * and thus shared by the whole program.
 */
#include <Zephan/MarketIOCTimeInfo.h>

CMarketIOCTimeInfo::CMarketIOCTimeInfo() = default;

CMarketIOCTimeInfo::CMarketIOCTimeInfo(const CMarketIOCTimeInfo& other)
    : m_TimeDayBegin(other.m_TimeDayBegin), m_TimeFirstOpen(other.m_TimeFirstOpen),
      m_TimeLastClose(other.m_TimeLastClose), m_TimeDayEnd(other.m_TimeDayEnd)
{
    m_aOCTime.Copy(other.m_aOCTime);
}

CMarketIOCTimeInfo::~CMarketIOCTimeInfo() = default;

CMarketIOCTimeInfo& CMarketIOCTimeInfo::operator=(const CMarketIOCTimeInfo& other)
{
    if (this == &other)
        return *this;
    m_TimeDayBegin = other.m_TimeDayBegin;
    m_TimeFirstOpen = other.m_TimeFirstOpen;
    m_TimeLastClose = other.m_TimeLastClose;
    m_TimeDayEnd = other.m_TimeDayEnd;
    m_aOCTime.Copy(other.m_aOCTime);
    return *this;
}

long CMarketIOCTimeInfo::GetMaxTrendUnitCount() const
{
    long nCount = 0;
    // Entries are read as open, close pairs, and a last entry without a partner is left out. Both
    // end minutes count, hence the + 1: an open and close 7200 seconds apart give 7200 / 60 + 1 =
    // 121 units, and two such periods give 242.
    for (INT_PTR i = 0; i + 1 < m_aOCTime.GetSize(); i += 2)
        nCount += static_cast<long>((m_aOCTime[i + 1].GetTime() - m_aOCTime[i].GetTime()) / 60 + 1);
    return nCount;
}

// The fields start at -1 so that a record not yet filled differs from one set to day or minute 0.
T_ClientTradeTime::T_ClientTradeTime() : m_nDayOfWeek(-1), m_nDayBeginMinute(-1), m_nLastCloseMinute(-1)
{
}

T_ClientTradeTime::T_ClientTradeTime(const T_ClientTradeTime& other)
    : m_nDayOfWeek(other.m_nDayOfWeek), m_nDayBeginMinute(other.m_nDayBeginMinute),
      m_nLastCloseMinute(other.m_nLastCloseMinute)
{
    m_aOpenCloseTime.Copy(other.m_aOpenCloseTime);
}

T_ClientTradeTime::~T_ClientTradeTime() = default;

T_ClientTradeTime& T_ClientTradeTime::operator=(const T_ClientTradeTime& other)
{
    if (this == &other)
        return *this;
    m_nDayOfWeek = other.m_nDayOfWeek;
    m_nDayBeginMinute = other.m_nDayBeginMinute;
    m_nLastCloseMinute = other.m_nLastCloseMinute;
    m_aOpenCloseTime.Copy(other.m_aOpenCloseTime);
    return *this;
}

T_TradeTimeInfo::T_TradeTimeInfo() : m_nTradeTimeId(0)
{
}

T_TradeTimeInfo::T_TradeTimeInfo(const T_TradeTimeInfo& other) : m_nTradeTimeId(other.m_nTradeTimeId)
{
    m_aClientTradeTime.Copy(other.m_aClientTradeTime);
}

T_TradeTimeInfo::~T_TradeTimeInfo() = default;

T_TradeTimeInfo& T_TradeTimeInfo::operator=(const T_TradeTimeInfo& other)
{
    if (this == &other)
        return *this;
    m_nTradeTimeId = other.m_nTradeTimeId;
    // Copying the outer array relies on the element's own assignment, which in turn copies its
    // nested open and close times.
    m_aClientTradeTime.Copy(other.m_aClientTradeTime);
    return *this;
}

CArray<T_TradeTimeInfo> CMerchClientTradeTimeInfo::m_aClientTradeTimeInfo;

CMerchClientTradeTimeInfo::CMerchClientTradeTimeInfo()
{
    // The list belongs to the class, so constructing any instance empties it for all users. Create
    // the instance before filling the list.
    m_aClientTradeTimeInfo.RemoveAll();
}

CMerchClientTradeTimeInfo::~CMerchClientTradeTimeInfo() = default;
