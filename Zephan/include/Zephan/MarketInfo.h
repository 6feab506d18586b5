#pragma once
// Description of one market as the market-information answer brings it.
#include <Zephan/ZephanApi.h>
#include <Zephan/MarketRecords.h>
#include <fw/Core.h>

class ZEPHAN_API CMarketInfo
{
public:
    CMarketInfo();
    ~CMarketInfo();
    // Copies every field except m_nSortKey and m_strShowName: those are the application's and
    // survive an answered description being assigned onto a configured market.
    CMarketInfo& operator=(const CMarketInfo& other);

    // Day begin, first open and last close in minutes (0, 0 for a market without periods).
    void GetTimeInfo(long& nDayBegin, long& nFirstOpen, long& nLastClose) const;

    // The trading-day window around t for a day beginning at nDayBegin with periods given in
    // absolute seconds: 1 when t lies inside the (moved) window [begin, end].
    static unsigned long GetDayTime(long nDayBegin, const CArray<T_OpenCloseTime>& aOCTime,
                                    unsigned int t, unsigned int& uBegin, unsigned int& uEnd,
                                    unsigned int& uFirstOpen, unsigned int& uLastClose);

    int m_nMarketId;
    int m_nSortKey;
    int m_nTimeZone;
    CString m_strMarketCode;
    CString m_strMarketName;
    CString m_strShowName;
    int m_nDayBeginMinute;   // may be negative: the trading day begins before 00:00 UTC of its date
    int m_nOtherMinute;
    CArray<T_OpenCloseTime> m_aOpenCloseTime;   // minutes, in order
    CArray<unsigned long> m_aTradeDate;                   // 00:00 UTC second counts, ascending
    int m_nMarketType;
    int m_nVolumeUnit;

private:
    CMarketInfo(const CMarketInfo&) = delete;
};
