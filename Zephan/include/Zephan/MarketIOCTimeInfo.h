#pragma once
// The times of one trading day of a market, and the client trading-time table through which a
// contract may follow trading times of its own instead of its market's periods.
#include <Zephan/ZephanApi.h>
#include <Zephan/MarketRecords.h>
#include <share/GmtTime.h>
#include <share/MsTime.h>
#include <fw/Core.h>

class ZEPHAN_API CMarketIOCTimeInfo
{
public:
    CMarketIOCTimeInfo();
    CMarketIOCTimeInfo(const CMarketIOCTimeInfo& other);
    ~CMarketIOCTimeInfo();
    CMarketIOCTimeInfo& operator=(const CMarketIOCTimeInfo& other);

    // Number of one-minute points of the day: sum over complete pairs of (close - open) / 60 + 1.
    long GetMaxTrendUnitCount() const;

    CMsTime m_TimeDayBegin;      // milliseconds 0
    CMsTime m_TimeFirstOpen;     // milliseconds 0
    CMsTime m_TimeLastClose;     // the last minute inside the last period; milliseconds 999
    CMsTime m_TimeDayEnd;        // day begin + 23:59:59; milliseconds 999
    CArray<CGmtTime> m_aOCTime;  // open, close, open, close, ...
};

// One client trading-time record: the times of one day of the week (0 Sunday .. 6 Saturday;
// above 6: every day).
class ZEPHAN_API T_ClientTradeTime
{
public:
    T_ClientTradeTime();
    T_ClientTradeTime(const T_ClientTradeTime& other);
    ~T_ClientTradeTime();
    T_ClientTradeTime& operator=(const T_ClientTradeTime& other);

    int m_nDayOfWeek;
    int m_nDayBeginMinute;
    int m_nLastCloseMinute;
    CArray<T_OpenCloseTime> m_aOpenCloseTime;   // minutes
};

class ZEPHAN_API T_TradeTimeInfo
{
public:
    T_TradeTimeInfo();
    T_TradeTimeInfo(const T_TradeTimeInfo& other);
    ~T_TradeTimeInfo();
    T_TradeTimeInfo& operator=(const T_TradeTimeInfo& other);

    int m_nTradeTimeId;   // matched with CMerchInfo::m_nTradeTimeId
    CArray<T_ClientTradeTime> m_aClientTradeTime;
};

// Holder of the process-wide client trading-time table. Nothing in the system fills it, so
// every contract follows its market's periods unless a user of the library fills the table.
class ZEPHAN_API CMerchClientTradeTimeInfo
{
public:
    // Empties the table.
    CMerchClientTradeTimeInfo();
    ~CMerchClientTradeTimeInfo();

    static CArray<T_TradeTimeInfo> m_aClientTradeTimeInfo;
};
