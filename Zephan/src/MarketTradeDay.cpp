// Trading-day operations of CMarket and CMerch: which trading day a moment belongs to and when
// that day and its opening periods lie. A trading date is the second count of 00:00 UTC of its
// day, and every minute offset is counted from that instant.
#include <Zephan/Market.h>
#include <Zephan/Merch.h>
#include <share/TimeFuncs.h>

namespace
{
// The type is unsigned, so code that mixes this with possibly negative values widens to __int64
// first.
const unsigned int kDay = 86400u;

// Works on a copy because SaveDay changes its argument. The result can be compared directly with
// the entries of m_aTradeDate.
unsigned long DayKey(const CGmtTime& t)
{
    CGmtTime day(t);
    SaveDay(day);
    return static_cast<unsigned long>(day.GetTime());
}

void SetMsTime(CMsTime& time, __int64 nSeconds, unsigned int uMillisecond)
{
    time.m_Time = CGmtTime(nSeconds);
    time.m_uMillisecond = uMillisecond;
}

// The first client trading-time entry of that id, or null.
const T_TradeTimeInfo* FindClientEntry(int nTradeTimeId)
{
    const CArray<T_TradeTimeInfo>& aTable = CMerchClientTradeTimeInfo::m_aClientTradeTimeInfo;
    for (INT_PTR i = 0; i < aTable.GetSize(); ++i)
    {
        if (aTable[i].m_nTradeTimeId == nTradeTimeId)
            return &aTable[i];
    }
    return nullptr;
}
}

// Looks up the date of t among the trading dates and measures its distance to both neighbours. It
// returns 1 on every path, so a date that is not listed shows only as nPosition -1 with both gaps
// unset.
unsigned long CMarket::GetCorrectTradeDay(const CGmtTime& t, int& nPosition, int& nGapBefore, int& nGapAfter,
                                          bool& bHasGapBefore, bool& bHasGapAfter)
{
    bHasGapBefore = false;
    bHasGapAfter = false;
    nPosition = -1;
    nGapBefore = 0;
    nGapAfter = 0;

    const CArray<unsigned long>& aDates = m_MarketInfo.m_aTradeDate;
    const INT_PTR nCount = aDates.GetSize();
    const unsigned long uKey = DayKey(t);
    INT_PTR p = -1;
    // Scans from the end, so the latest entry is found first and would win among equal dates.
    for (INT_PTR i = nCount - 1; i >= 0; --i)
    {
        if (aDates[i] == uKey)
        {
            p = i;
            break;
        }
    }
    if (p < 0)
        return 1;
    nPosition = static_cast<int>(p);
    if (nCount == 1)
        return 1;

    // The gap after is the whole distance to the next trading date; the gap before only the
    // skipped time. A date in the middle may have both.
    if (p + 1 < nCount)
    {
        // The dates must ascend, since an unsigned difference would otherwise wrap to a huge gap.
        // Friday to Monday gives 259200, which is stored whole as nGapAfter, while neighbouring
        // days give 86400 and count as no gap.
        const unsigned int uDiff = static_cast<unsigned int>(aDates[p + 1] - aDates[p]);
        if (uDiff > kDay)
        {
            bHasGapAfter = true;
            nGapAfter = static_cast<int>(uDiff);
        }
    }
    if (p > 0)
    {
        const unsigned int uDiff = static_cast<unsigned int>(aDates[p] - aDates[p - 1]);
        if (uDiff > kDay)
        {
            bHasGapBefore = true;
            // Seen from Monday, the same weekend gives 259200 - 86400 = 172800, the two skipped
            // days alone.
            nGapBefore = static_cast<int>(uDiff - kDay);
        }
    }
    return 1;
}

// Builds the trading day for the date of t from the contract's client record if there is one,
// otherwise from the market's periods, and then moves it across gaps in client mode. The periods
// are appended to result.m_aOCTime without clearing it, so callers must pass a fresh result.
unsigned long CMarket::GetSpecialTradingDayTime(const CGmtTime& t, CMarketIOCTimeInfo& result, const CMerchInfo& merchInfo)
{
    CGmtTime day(t);
    SaveDay(day);
    __int64 nDay = day.GetTime();

    const CArray<T_OpenCloseTime>& aMarketPeriods = m_MarketInfo.m_aOpenCloseTime;
    // The null contract is recognised by its address, so a copy of it would not count. Client mode
    // can hold while no entry has the id; the market's periods then apply, but the shifts below
    // still take place.
    const bool bClientMode = &merchInfo != &m_NullMerch.m_MerchInfo &&
                             CMerchClientTradeTimeInfo::m_aClientTradeTimeInfo.GetSize() > 0 &&
                             merchInfo.m_nTradeTimeId > 0;

    const T_ClientTradeTime* pTaken = nullptr;
    if (bClientMode)
    {
        const T_TradeTimeInfo* pEntry = FindClientEntry(merchInfo.m_nTradeTimeId);
        if (pEntry != nullptr && pEntry->m_aClientTradeTime.GetSize() > 0)
        {
            // The records number their weekdays one lower than GetDayOfWeek does.
            const int nDayOfWeek = t.GetDayOfWeek() - 1;
            // The record of the exact weekday wins wherever it stands. Failing that, the last
            // record with a weekday above 6 is taken, and failing that the first record. With
            // weekdays 1, 7 and 8 in the table, day 3 takes the record marked 8.
            pTaken = &pEntry->m_aClientTradeTime[0];
            for (INT_PTR i = 0; i < pEntry->m_aClientTradeTime.GetSize(); ++i)
            {
                const T_ClientTradeTime& record = pEntry->m_aClientTradeTime[i];
                if (record.m_nDayOfWeek == nDayOfWeek)
                {
                    pTaken = &record;
                    break;
                }
                if (record.m_nDayOfWeek > 6)
                    pTaken = &record;
            }
        }
    }

    // Without periods no trading day can be built: refuse rather than read a missing period.
    int nBegin = 0, nFirstOpen = 0, nLastClose = 0;
    if (pTaken != nullptr)
    {
        // A client record without periods fails here and does not fall back to the market's
        // periods.
        if (pTaken->m_aOpenCloseTime.GetSize() == 0)
            return 0;
        nBegin = pTaken->m_nDayBeginMinute;
        nFirstOpen = pTaken->m_aOpenCloseTime[0].m_nOpen;
        // The record carries its last close in a field of its own; it is not derived from its last
        // period.
        nLastClose = pTaken->m_nLastCloseMinute;
    }
    else
    {
        if (aMarketPeriods.GetSize() == 0)
            return 0;
        nBegin = m_MarketInfo.m_nDayBeginMinute;
        nFirstOpen = aMarketPeriods[0].m_nOpen;
        nLastClose = aMarketPeriods[aMarketPeriods.GetSize() - 1].m_nClose;
    }

    // A negative offset lies on the day before: -180 minutes gives nDay - 10800, which is 21:00 of
    // the previous day.
    SetMsTime(result.m_TimeDayBegin, nDay + static_cast<__int64>(nBegin) * 60, 0);
    SetMsTime(result.m_TimeFirstOpen, nDay + static_cast<__int64>(nFirstOpen) * 60, 0);
    SetMsTime(result.m_TimeLastClose, nDay + static_cast<__int64>(nLastClose) * 60, 999);
    // 86399 seconds and 999 milliseconds after the begin is the last millisecond of a 24-hour day.
    SetMsTime(result.m_TimeDayEnd, result.m_TimeDayBegin.m_Time.GetTime() + 86399, 999);

    int nPosition = -1, nGapBefore = 0, nGapAfter = 0;
    bool bHasGapBefore = false, bHasGapAfter = false;
    if (!GetCorrectTradeDay(t, nPosition, nGapBefore, nGapAfter, bHasGapBefore, bHasGapAfter))
        return 0;

    __int64 nShift = 0;
    if (bClientMode)
    {
        // After the last close t belongs to the next trading day. Begin and first open move one
        // calendar day, but last close and end move the whole gap. On a Friday evening with a
        // begin of -180, the begin lands on Friday 21:00 and the last close on Monday.
        if (t.GetTime() > result.m_TimeLastClose.m_Time.GetTime())
        {
            nShift = kDay;
            result.m_TimeDayBegin.m_Time = CGmtTime(result.m_TimeDayBegin.m_Time.GetTime() + kDay);
            result.m_TimeFirstOpen.m_Time = CGmtTime(result.m_TimeFirstOpen.m_Time.GetTime() + kDay);
            const __int64 nLateShift = bHasGapAfter ? nGapAfter : kDay;
            result.m_TimeLastClose.m_Time = CGmtTime(result.m_TimeLastClose.m_Time.GetTime() + nLateShift);
            result.m_TimeDayEnd.m_Time = CGmtTime(result.m_TimeDayEnd.m_Time.GetTime() + nLateShift);
        }
        // The opposite case, with t not yet past the close. Monday's begin of -180 first falls on
        // Sunday 21:00, and taking off 172800 seconds puts it on Friday 21:00.
        if (bHasGapBefore && nShift == 0 && merchInfo.m_nShiftMode > 0)
        {
            result.m_TimeDayBegin.m_Time = CGmtTime(result.m_TimeDayBegin.m_Time.GetTime() - nGapBefore);
            result.m_TimeFirstOpen.m_Time = CGmtTime(result.m_TimeFirstOpen.m_Time.GetTime() - nGapBefore);
        }
    }
    // The periods below start from the shifted day, so this must come before them.
    nDay += nShift;

    if (bClientMode && pTaken != nullptr)
    {
        // Shift mode 1 moves the parts of a period that lie on another calendar day across the
        // non-trading days around the trading day.
        auto place = [&](int nMinute) -> __int64 {
            __int64 nTime = nDay + static_cast<__int64>(nMinute) * 60;
            if (merchInfo.m_nShiftMode == 1)
            {
                // nDay has already advanced one day, so only the rest of the gap is added. After
                // Friday's close, minute 540 is Saturday 09:00 plus 172800 seconds, hence Monday
                // 09:00, while minute -180 stays on Friday 21:00.
                if (nMinute > 0 && bHasGapAfter && nShift != 0)
                    nTime += static_cast<__int64>(nGapAfter) - kDay;
                else if (nMinute < 0 && bHasGapBefore && nShift == 0)
                    nTime -= nGapBefore;
            }
            return nTime;
        };
        for (INT_PTR i = 0; i < pTaken->m_aOpenCloseTime.GetSize(); ++i)
        {
            // Open and close are added as a pair, and GetOCTime relies on opens at even and closes
            // at odd indexes.
            result.m_aOCTime.Add(CGmtTime(place(pTaken->m_aOpenCloseTime[i].m_nOpen)));
            result.m_aOCTime.Add(CGmtTime(place(pTaken->m_aOpenCloseTime[i].m_nClose)));
        }
    }
    else
    {
        for (INT_PTR i = 0; i < aMarketPeriods.GetSize(); ++i)
        {
            result.m_aOCTime.Add(CGmtTime(nDay + static_cast<__int64>(aMarketPeriods[i].m_nOpen) * 60));
            result.m_aOCTime.Add(CGmtTime(nDay + static_cast<__int64>(aMarketPeriods[i].m_nClose) * 60));
        }
    }
    return 1;
}

// Fills the trading days around t, each flag telling whether its result is usable. If the date of
// t is no trading date, bCur stays 0 and prev is the latest date before it: with Friday and Monday
// listed, Saturday gives Friday as prev and Monday as next. Returns 0 without dates or when t lies
// before the first.
unsigned long CMarket::GetRecent3TradingDay(const CGmtTime& t, unsigned long& bPrev, CMarketIOCTimeInfo& prev,
                                            unsigned long& bCur, CMarketIOCTimeInfo& cur,
                                            unsigned long& bNext, CMarketIOCTimeInfo& next, const CMerchInfo& merchInfo)
{
    bPrev = bCur = bNext = 0;
    const CArray<unsigned long>& aDates = m_MarketInfo.m_aTradeDate;
    const INT_PTR nCount = aDates.GetSize();
    if (nCount == 0)
        return 0;

    const unsigned long uKey = DayKey(t);
    INT_PTR nAt = -1;
    INT_PTR nPrev = -1;
    for (INT_PTR i = nCount - 1; i >= 0; --i)
    {
        if (aDates[i] == uKey)
        {
            nAt = i;
            nPrev = i - 1;
            // Passes midnight of the date instead of t, so the after-close shift does not depend
            // on the hour of t.
            bCur = GetSpecialTradingDayTime(CGmtTime(static_cast<__int64>(aDates[i])), cur, merchInfo) == 1 ? 1 : 0;
            break;
        }
        if (aDates[i] < uKey)
        {
            nAt = i;
            nPrev = i;
            break;
        }
    }
    if (nAt < 0)
        return 0;

    if (nPrev >= 0 && nPrev < nCount)
        bPrev = GetSpecialTradingDayTime(CGmtTime(static_cast<__int64>(aDates[nPrev])), prev, merchInfo) == 1 ? 1 : 0;
    if (nAt + 1 < nCount)
        bNext = GetSpecialTradingDayTime(CGmtTime(static_cast<__int64>(aDates[nAt + 1])), next, merchInfo) == 1 ? 1 : 0;
    return 1;
}

// Takes the latest of the three days that has already begun. The next day is tried first because
// it may begin on the evening before its date, when the current day has begun as well.
unsigned long CMarket::GetRecentTradingDay(const CGmtTime& t, CMarketIOCTimeInfo& result, const CMerchInfo& merchInfo)
{
    unsigned long bPrev = 0, bCur = 0, bNext = 0;
    CMarketIOCTimeInfo prev, cur, next;
    if (!GetRecent3TradingDay(t, bPrev, prev, bCur, cur, bNext, next, merchInfo))
        return 0;
    const __int64 nNow = t.GetTime();
    if (bNext && nNow >= next.m_TimeDayBegin.m_Time.GetTime())
        result = next;
    else if (bCur && nNow >= cur.m_TimeDayBegin.m_Time.GetTime())
        result = cur;
    else if (bPrev && nNow >= prev.m_TimeDayBegin.m_Time.GetTime())
        result = prev;
    else
        return 0;
    return 1;
}

// Asks for initialization when there has been none, or when the last one precedes the begin of the
// trading day that t belongs to. Passing m_NullMerch itself selects the market's own periods.
unsigned long CMarket::DoesNeedInitialize(const CGmtTime& t)
{
    if (!m_bInitialized)
        return 1;
    CMarketIOCTimeInfo info;
    if (GetRecentTradingDay(t, info, m_NullMerch.m_MerchInfo) &&
        t.GetTime() > info.m_TimeDayBegin.m_Time.GetTime() &&
        m_TimeLastInit.GetTime() < info.m_TimeDayBegin.m_Time.GetTime())
        return 1;
    return 0;
}

// Without a stored price the answer is 1 at any hour. Otherwise pushing ends 240 seconds after the
// last close: a close at 15:00:00 gives 0 from 15:04:00 on. If no trading day is found, the answer
// stays 1.
unsigned long CMerch::DoesNeedPushPrice(const CGmtTime& t)
{
    if (m_pRealtimePrice == nullptr)
        return 1;
    CMarketIOCTimeInfo info;
    if (m_pMarket->GetRecentTradingDay(t, info, m_MerchInfo) &&
        t.GetTime() >= info.m_TimeLastClose.m_Time.GetTime() + 4 * 60)
        return 0;
    return 1;
}

// Gives the begin and periods of the day of t as absolute seconds. The fields of T_OpenCloseTime,
// which hold minute offsets elsewhere, hold second counts here. On failure nDayBegin is -1 and the
// array is empty.
unsigned long CMerch::GetOCTime(long t, long& nDayBegin, CArray<T_OpenCloseTime>& aOCTime)
{
    nDayBegin = -1;
    aOCTime.RemoveAll();

    if (CMerchClientTradeTimeInfo::m_aClientTradeTimeInfo.GetSize() == 0 || m_MerchInfo.m_nTradeTimeId <= 0)
    {
        const CMarketInfo& info = m_pMarket->m_MarketInfo;
        // The trading dates are not consulted on this path, so the next date is simply the next
        // calendar day, even before a weekend.
        __int64 nDay = static_cast<__int64>(DayKey(CGmtTime(static_cast<__int64>(t))));
        // A day that begins before midnight: from its begin on, t belongs to the next date.
        if (info.m_nDayBeginMinute < 0 &&
            static_cast<__int64>(t) >= nDay + static_cast<__int64>(info.m_nDayBeginMinute + 1440) * 60)
            nDay += kDay;
        // With a begin of -180 the changeover is at minute 1260. At 21:30 nDay has advanced, so
        // the begin is 21:00 of the calendar day of t.
        nDayBegin = static_cast<long>(nDay + static_cast<__int64>(info.m_nDayBeginMinute) * 60);
        for (INT_PTR i = 0; i < info.m_aOpenCloseTime.GetSize(); ++i)
        {
            T_OpenCloseTime period;
            period.m_nOpen = static_cast<int>(nDay + static_cast<__int64>(info.m_aOpenCloseTime[i].m_nOpen) * 60);
            period.m_nClose = static_cast<int>(nDay + static_cast<__int64>(info.m_aOpenCloseTime[i].m_nClose) * 60);
            aOCTime.Add(period);
        }
        return 1;
    }

    CMarketIOCTimeInfo info;
    if (!m_pMarket->GetSpecialTradingDayTime(CGmtTime(static_cast<__int64>(t)), info, m_MerchInfo))
        return 0;
    nDayBegin = static_cast<long>(info.m_TimeDayBegin.m_Time.GetTime());
    for (INT_PTR i = 0; i + 1 < info.m_aOCTime.GetSize(); i += 2)
    {
        T_OpenCloseTime period;
        period.m_nOpen = static_cast<int>(info.m_aOCTime[i].GetTime());
        period.m_nClose = static_cast<int>(info.m_aOCTime[i + 1].GetTime());
        aOCTime.Add(period);
    }
    return 1;
}
