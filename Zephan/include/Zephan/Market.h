#pragma once
// One market: its description, its contracts (owned, in the order added) and the trading-day
// operations over its description.
#include <Zephan/ZephanApi.h>
#include <Zephan/MarketInfo.h>
#include <Zephan/MarketIOCTimeInfo.h>
#include <Zephan/Merch.h>
#include <Zephan/MerchCodeIndex.h>
#include <Zephan/MerchCodeKey.h>
#include <share/GmtTime.h>
#include <fw/Core.h>
#include <map>

class CBreed;

// Orders contract codes by their UTF-16 units (as wcscmp does) and lets the code map be searched
// with a plain character pointer, so a lookup needs no string of its own.
struct CMerchCodeLess
{
    using is_transparent = void;
    bool operator()(const wchar_t* a, const wchar_t* b) const
    {
        while (*a != 0 && *a == *b)
        {
            ++a;
            ++b;
        }
        return static_cast<unsigned short>(*a) < static_cast<unsigned short>(*b);
    }
};

class ZEPHAN_API CMarket
{
public:
    explicit CMarket(CBreed& breed);
    ~CMarket();

    // Finds a contract by code, ignoring case; 1 with index and contract, else 0, -1, null.
    unsigned long FindMerch(const CString& strMerchCode, int& nIndex, CMerch*& pMerch);
    // The same lookup by a key made once (the pushed-price path): no copy, no map walk.
    unsigned long FindMerch(const T_MerchCodeKey& key, int& nIndex, CMerch*& pMerch);
    // Adds a new contract holding a copy of the description; a code already present gets a
    // second contract, and lookups then find the newer one. Always 1.
    unsigned long AddMerch(CMerchInfo& merchInfo);
    // The empty contract of this market: it stands for no particular contract.
    const CMerch& GetNullMerch() const;
    void SetInitialized(unsigned long bInitialized);
    unsigned long IsInitialized();

    // Trading days. Position of t's date in m_aTradeDate (-1 when not a trading date) and the
    // gaps of non-trading time before and after it.
    unsigned long GetCorrectTradeDay(const CGmtTime& t, int& nPosition, int& nGapBefore, int& nGapAfter,
                                     bool& bHasGapBefore, bool& bHasGapAfter);
    // The times of the trading day of t's date; periods are appended to result.m_aOCTime.
    unsigned long GetSpecialTradingDayTime(const CGmtTime& t, CMarketIOCTimeInfo& result, const CMerchInfo& merchInfo);
    unsigned long GetRecent3TradingDay(const CGmtTime& t, unsigned long& bPrev, CMarketIOCTimeInfo& prev,
                                       unsigned long& bCur, CMarketIOCTimeInfo& cur,
                                       unsigned long& bNext, CMarketIOCTimeInfo& next, const CMerchInfo& merchInfo);
    // The latest of the previous, current and next trading day that has begun at t.
    unsigned long GetRecentTradingDay(const CGmtTime& t, CMarketIOCTimeInfo& result, const CMerchInfo& merchInfo);
    unsigned long DoesNeedInitialize(const CGmtTime& t);

    CMarketInfo m_MarketInfo;
    CMarketSnapshotInfo m_SnapshotInfo;
    CGmtTime m_TimeLastInit;
    CArray<CMerch*> m_aMerchs;                  // owned
    std::map<CString, int, CMerchCodeLess> m_mapMerchIndex;   // upper-cased code -> index in m_aMerchs
    CMarketReqState m_MarketInfoReqState;
    CMarketReqState m_MerchInfoReqState;
    CBreed* m_pBreed;
    unsigned long m_bInitialized;
    CMerch m_NullMerch;

private:
    CMerchCodeIndex m_codeIndex;   // the code map's entries by hash, kept by AddMerch

    CMarket(const CMarket&) = delete;
    CMarket& operator=(const CMarket&) = delete;
};
