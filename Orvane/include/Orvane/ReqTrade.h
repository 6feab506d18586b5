#pragma once
// Requests that change an account: create an order, correct a hold, close, cancel (types 113,
// 115, 116, 117). The client sends these again only when an attempt certainly did not reach the
// service, so a lost answer never doubles an order.
#include <Orvane/ReqDataBase.h>

// 113 "/monitor/trade/create_order": token and the fields below, in this order. Numbers travel
// as text formatted by the caller.
class ORVANE_API CReqBuySellTrade : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqBuySellTrade)
    CString m_subAccount;
    CString m_ocType;
    CString m_orderType;
    CString m_repairType;
    CString m_macAddr;
    CString m_productInfo;  // "2" after construction
    CString m_marketId;
    CString m_contractCode;
    CString m_bsType;
    CString m_volume;
    CString m_price;
};

// 115 "/monitor/trade/modify_hold": empty body.
class ORVANE_API CReqModifyHold : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqModifyHold)
};

// 116 "/monitor/trade/close_order": empty body.
class ORVANE_API CReqCloseOrder : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqCloseOrder)
};

// 117 "/monitor/trade/cancel_order": token, subAccount, orderId.
class ORVANE_API CReqCancelOrder : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqCancelOrder)
    CString m_subAccount;
    CString m_orderId;
};
