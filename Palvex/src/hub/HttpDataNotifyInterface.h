#pragma once
// iHttpDataNotifyInterface: what a window hears of the monitoring service. The hub calls these
// on the user-interface thread, one answer at a time, in the order the requests were sent; the
// answer (null for an answer that arrived as none) lives only during the call, so a listener
// copies what it keeps. Every operation does nothing by default; the user-rights answer has no
// operation (the hub keeps it, see CHttpDataManager::HasRight).
#include <Orvane/HttpDataNotify.h>

class iHttpDataNotifyInterface
{
public:
    virtual void OnGetValidCode(CRespGetValidCode*) {}
    virtual void OnHeadToken(CRespHeadToken*) {}
    virtual void OnUserLogIn(CRespUserLogIn*) {}
    virtual void OnRefreshToken(CRespRefreshToken*) {}
    virtual void OnUserLogOut(CRespUserLogOut*) {}
    virtual void OnQueryPrimaryFund(CRespQueryPrimaryFund*) {}
    virtual void OnQuerySubFund(CRespQuerySubFund*) {}
    virtual void OnQueryHold(CRespQueryHold*) {}
    virtual void OnQueryEntrust(CRespQueryEntrust*) {}
    virtual void OnQueryDeal(CRespQueryDeal*) {}
    virtual void OnQueryCond(CRespQueryCond*) {}
    virtual void OnQueryRiskRecord(CRespQueryRiskRecord*) {}
    virtual void OnBuySellTrade(CRespBuySellTrade*) {}
    virtual void OnQueryFundCondition(CRespQueryFundCondition*) {}
    virtual void OnModifyHold(CRespModifyHold*) {}
    virtual void OnCloseOrder(CRespCloseOrder*) {}
    virtual void OnCancelOrder(CRespCancelOrder*) {}
    virtual void OnMarketData(CRespMarketData*) {}
    virtual void OnQueryContracts(CRespQueryContracts*) {}
    virtual void OnQueryTradeBill(CRespQueryTradeBill*) {}
    virtual void OnQueryCanOpenClose(CRespQueryCanOpenClose*) {}

protected:
    // Listeners are windows that remove themselves before they go; never deleted through here.
    ~iHttpDataNotifyInterface() = default;
};
