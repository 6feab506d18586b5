#pragma once
// Requests that read accounts: funds, holds, orders, deals, conditional orders, risk records,
// fund conditions, the settlement bill and the open/close limits (types 106 to 112, 114, 120,
// 121). Every body starts with the login token.
#include <Orvane/ReqDataBase.h>

// 106 "/monitor/user/query_primary_funds": token, currencyType.
class ORVANE_API CReqQueryPrimaryFund : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqQueryPrimaryFund)
    int m_currencyType;  // -1 after construction
};

// 107 "/monitor/user/query_sub_funds": token, currencyType, accountId.
class ORVANE_API CReqQuerySubFund : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqQuerySubFund)
    int m_currencyType;  // -1 after construction
    int m_accountId;     // the main account; 0 after construction, set by the caller
};

// 108 "/monitor/trade/query_holds": token, subAccount.
class ORVANE_API CReqQueryHold : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqQueryHold)
    CString m_subAccount;
};

// 109 "/monitor/trade/query_orders": token, subAccount, type.
class ORVANE_API CReqQueryEntrust : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqQueryEntrust)
    CString m_subAccount;
    int m_type;          // 0 all orders, 1 cancellable ones; 0 after construction
};

// 110 "/monitor/trade/query_deals": token, subAccount, type.
class ORVANE_API CReqQueryDeal : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqQueryDeal)
    CString m_subAccount;
    int m_type;          // 0 details, 1 summed by contract; 0 after construction
};

// 111 "/monitor/trade/queryConditionOrderList": token, subAccountId, and a trailing "&".
class ORVANE_API CReqQueryCond : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqQueryCond)
    CString m_subAccountId;
};

// 112 "/monitor/trade/query_risk_notifys": token, subAccount.
class ORVANE_API CReqQueryRiskRecord : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqQueryRiskRecord)
    CString m_subAccount;
};

// 114 "/monitor/trade/query_funds": token, subAccount.
class ORVANE_API CReqQueryFundCondition : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqQueryFundCondition)
    CString m_subAccount;
};

// 120 "/monitor/report/query_final_data": token, sType, tradeDay, account (in that order).
class ORVANE_API CReqQueryTradeBill : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqQueryTradeBill)
    CString m_account;
    int m_sType;         // 1 daily bill, 2 monthly bill; 0 after construction
    CString m_tradeDay;  // a day "2024-06-07" or a month "202406"
};

// 121 "/monitor/trade/query_can_open": token, subAccount, marketId, contractCode, price.
class ORVANE_API CReqQueryCanOpenClose : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqQueryCanOpenClose)
    CString m_subAccount;
    CString m_marketId;
    CString m_contractCode;
    CString m_price;
};
