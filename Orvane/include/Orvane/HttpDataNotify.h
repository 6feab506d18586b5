#pragma once
// CHttpDataNotify: the answer interface. The client calls one slot per answer (slot = request
// type - 100) on its worker thread, one answer at a time, in the order the requests were queued.
// The answer is destroyed when the slot returns: keep a copy of what is needed. No lock is held
// during the call, so an implementation guards its own data.
#include <Orvane/RespAccount.h>
#include <Orvane/RespMarket.h>
#include <Orvane/RespSession.h>
#include <Orvane/RespTrade.h>
#include <Orvane/RespTradeBill.h>

class ORVANE_API CHttpDataNotify
{
public:
    CHttpDataNotify();
    CHttpDataNotify(const CHttpDataNotify& other);
    CHttpDataNotify& operator=(const CHttpDataNotify& other);

    virtual void OnGetValidCode(CRespGetValidCode* resp) = 0;            // 100
    virtual void OnHeadToken(CRespHeadToken* resp) = 0;                  // 101
    virtual void OnUserLogIn(CRespUserLogIn* resp) = 0;                  // 102
    virtual void OnUserRights(CRespUserRights* resp) = 0;                // 103
    virtual void OnRefreshToken(CRespRefreshToken* resp) = 0;            // 104
    virtual void OnUserLogOut(CRespUserLogOut* resp) = 0;                // 105
    virtual void OnQueryPrimaryFund(CRespQueryPrimaryFund* resp) = 0;    // 106
    virtual void OnQuerySubFund(CRespQuerySubFund* resp) = 0;            // 107
    virtual void OnQueryHold(CRespQueryHold* resp) = 0;                  // 108
    virtual void OnQueryEntrust(CRespQueryEntrust* resp) = 0;            // 109
    virtual void OnQueryDeal(CRespQueryDeal* resp) = 0;                  // 110
    virtual void OnQueryCond(CRespQueryCond* resp) = 0;                  // 111
    virtual void OnQueryRiskRecord(CRespQueryRiskRecord* resp) = 0;      // 112
    virtual void OnBuySellTrade(CRespBuySellTrade* resp) = 0;            // 113
    virtual void OnQueryFundCondition(CRespQueryFundCondition* resp) = 0;// 114
    virtual void OnModifyHold(CRespModifyHold* resp) = 0;                // 115
    virtual void OnCloseOrder(CRespCloseOrder* resp) = 0;                // 116
    virtual void OnCancelOrder(CRespCancelOrder* resp) = 0;              // 117
    virtual void OnMarketData(CRespMarketData* resp) = 0;                // 118
    virtual void OnQueryContracts(CRespQueryContracts* resp) = 0;        // 119
    virtual void OnQueryTradeBill(CRespQueryTradeBill* resp) = 0;        // 120
    virtual void OnQueryCanOpenClose(CRespQueryCanOpenClose* resp) = 0;  // 121
};
