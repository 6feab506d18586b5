/*
 * Describes one market and works out which trading day a moment belongs to. GetDayTime lays out a
 * day from the day begin and the open and close periods, then moves it by whole days towards the
 * given time. All of its arithmetic is in unsigned 32-bit seconds.
 */
#include <Zephan/MarketInfo.h>
#include <share/GmtTime.h>

namespace
{
int DayOfMonth(unsigned int uSeconds)
{
    return CGmtTime(static_cast<__int64>(uSeconds)).GetDay();
}
}

CMarketInfo::CMarketInfo()
    : m_nMarketId(-1), m_nSortKey(-1), m_nTimeZone(8), m_nDayBeginMinute(0), m_nOtherMinute(0),
      m_nMarketType(20), m_nVolumeUnit(0)
{
}

CMarketInfo::~CMarketInfo() = default;

// The target keeps its own m_nSortKey, the value by which CBreed orders its markets.
CMarketInfo& CMarketInfo::operator=(const CMarketInfo& other)
{
    if (this == &other)
        return *this;
    m_nMarketId = other.m_nMarketId;
    m_nTimeZone = other.m_nTimeZone;
    m_strMarketCode = other.m_strMarketCode;
    m_strMarketName = other.m_strMarketName;
    m_nDayBeginMinute = other.m_nDayBeginMinute;
    m_nOtherMinute = other.m_nOtherMinute;
    m_aOpenCloseTime.Copy(other.m_aOpenCloseTime);
    m_aTradeDate.Copy(other.m_aTradeDate);
    m_nMarketType = other.m_nMarketType;
    m_nVolumeUnit = other.m_nVolumeUnit;
    return *this;
}

void CMarketInfo::GetTimeInfo(long& nDayBegin, long& nFirstOpen, long& nLastClose) const
{
    nDayBegin = m_nDayBeginMinute;
    const INT_PTR nCount = m_aOpenCloseTime.GetSize();
    // Without periods both times are 0, so a caller cannot tell this from a real time of 0 by the
    // values alone.
    if (nCount == 0)
    {
        nFirstOpen = 0;
        nLastClose = 0;
        return;
    }
    nFirstOpen = m_aOpenCloseTime[0].m_nOpen;
    nLastClose = m_aOpenCloseTime[nCount - 1].m_nClose;
}

unsigned long CMarketInfo::GetDayTime(long nDayBegin, const CArray<T_OpenCloseTime>& aOCTime, unsigned int t,
                                      unsigned int& uBegin, unsigned int& uEnd, unsigned int& uFirstOpen,
                                      unsigned int& uLastClose)
{
    uBegin = uEnd = uFirstOpen = uLastClose = 0;
    const INT_PTR nCount = aOCTime.GetSize();
    if (nCount == 0)
        return 0;

    // All second counts here are unsigned 32-bit values, as the periods are.
    unsigned int uB = static_cast<unsigned int>(nDayBegin);
    unsigned int uFirst = static_cast<unsigned int>(aOCTime[0].m_nOpen);
    // The extra 60 seconds make the closing minute itself part of the day.
    unsigned int uLast = static_cast<unsigned int>(aOCTime[nCount - 1].m_nClose) + 60u;
    // A day spans 86400 seconds with both ends included, so its last second is begin + 86399.
    unsigned int uE = uB + 86399u;

    // A day whose periods reach past midnight ends on the day of its last close.
    while (DayOfMonth(uE) != DayOfMonth(uLast) && uE < uLast)
        uE += 86400u;

    if (t < uB)
    {
        // Enough whole days are taken off to put the begin before t: if t lies 90000 seconds
        // before it, n is 2 and the begin ends up 82800 seconds before t.
        const unsigned int n = (uB - t) / 86400u + 1u;
        uB -= n * 86400u;
        uFirst -= n * 86400u;
        uLast -= n * 86400u;
        uE -= n * 86400u;
    }
    else if (t > uLast)
    {
        const unsigned int n = (t - uLast) / 86400u + 1u;
        uB += n * 86400u;
        uFirst += n * 86400u;
        uLast += n * 86400u;
        uE += n * 86400u;
    }

    uBegin = uB;
    uEnd = uE;
    uFirstOpen = uFirst;
    uLastClose = uLast;
    // The result can be 0 with the outputs filled. With begin 21600, last close 54060 and t 60000,
    // the day moves on by one, begin becomes 108000, and t lies before it.
    return (uB <= t && t <= uE) ? 1 : 0;
}
