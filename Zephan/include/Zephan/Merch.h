#pragma once
// One contract in the market tree, owned by its market.
#include <Zephan/ZephanApi.h>
#include <Zephan/MerchInfo.h>
#include <Zephan/RealtimePrice.h>
#include <share/GmtTime.h>
#include <fw/Core.h>

class CMarket;

class ZEPHAN_API CMerch
{
public:
    explicit CMerch(CMarket& market);
    ~CMerch();

    // Deletes the price record.
    void FreeAllRealtimeData();
    // Makes m_aLinkMerchs an exact copy of the list (unless the list is m_aLinkMerchs itself).
    void OnMerchLinkMerchsUpdate(const CArray<CMerch*>& aLinkMerchs);
    // "<market show name>_<contract name>".
    CString GetMerchVarName();

    // 1 while the contract still needs pushed prices at t: it has no price, or its recent
    // trading day has not closed 4 minutes ago.
    unsigned long DoesNeedPushPrice(const CGmtTime& t);
    // The day begin and opening periods (absolute second counts) of the trading day around t.
    unsigned long GetOCTime(long t, long& nDayBegin, CArray<T_OpenCloseTime>& aOCTime);

    CMerchInfo m_MerchInfo;
    CRealtimePrice* m_pRealtimePrice;   // owned; null until the application stores one
    CArray<CMerch*> m_aLinkMerchs;      // not owned
    CMarket* m_pMarket;
    CString m_strExtra;
    int m_nExtra1;
    int m_nExtra2;
    int m_nExtra3;

private:
    CMerch(const CMerch&) = delete;
    CMerch& operator=(const CMerch&) = delete;
};
