/*
 * Builds the requests that place and cancel orders, plus two whose bodies stay empty. Order and
 * cancel pack their fields as GBK form pairs in a fixed key order and replace the caller's body.
 * The two empty packers do not touch body at all, so it keeps what the caller passed in.
 */
#include <Orvane/ReqTrade.h>

#include "ReqSupport.h"

using orvane::GbkOf;
using orvane::SetCatalogue;

// ---- 113 ---------------------------------------------------------------------------------------
CReqBuySellTrade::CReqBuySellTrade() : m_productInfo(L"2")
{
    SetCatalogue(*this, L"/monitor/trade/create_order", L"交易", 113);
}
ORVANE_DEFINE_REQUEST_COPY(CReqBuySellTrade)

void CReqBuySellTrade::PackSendDataFomat(std::string& body)
{
    std::string form;
    // The order's fields are all text, volume and price included, so they are sent as the caller
    // wrote them. A field left empty still sends its key with nothing after "=".
    AppendFormPair(form, "token", GbkOf(m_token), false);
    AppendFormPair(form, "subAccount", GbkOf(m_subAccount), false);
    AppendFormPair(form, "ocType", GbkOf(m_ocType), false);
    AppendFormPair(form, "orderType", GbkOf(m_orderType), false);
    AppendFormPair(form, "repairType", GbkOf(m_repairType), false);
    AppendFormPair(form, "macAddr", GbkOf(m_macAddr), false);
    // Sends "2" unless the caller replaces the value the constructor set.
    AppendFormPair(form, "productInfo", GbkOf(m_productInfo), false);
    AppendFormPair(form, "marketId", GbkOf(m_marketId), false);
    AppendFormPair(form, "contractCode", GbkOf(m_contractCode), false);
    AppendFormPair(form, "bsType", GbkOf(m_bsType), false);
    AppendFormPair(form, "volume", GbkOf(m_volume), false);
    AppendFormPair(form, "price", GbkOf(m_price), true);
    body = form;
}

// ---- 115, 116: empty bodies ----------------------------------------------------------------
CReqModifyHold::CReqModifyHold() { SetCatalogue(*this, L"/monitor/trade/modify_hold", L"修正持仓", 115); }
ORVANE_DEFINE_REQUEST_COPY(CReqModifyHold)
void CReqModifyHold::PackSendDataFomat(std::string&) {}

CReqCloseOrder::CReqCloseOrder() { SetCatalogue(*this, L"/monitor/trade/close_order", L"平仓", 116); }
ORVANE_DEFINE_REQUEST_COPY(CReqCloseOrder)
void CReqCloseOrder::PackSendDataFomat(std::string&) {}

// ---- 117 ---------------------------------------------------------------------------------------
CReqCancelOrder::CReqCancelOrder() { SetCatalogue(*this, L"/monitor/trade/cancel_order", L"撤单", 117); }
ORVANE_DEFINE_REQUEST_COPY(CReqCancelOrder)

void CReqCancelOrder::PackSendDataFomat(std::string& body)
{
    std::string form;
    AppendFormPair(form, "token", GbkOf(m_token), false);
    AppendFormPair(form, "subAccount", GbkOf(m_subAccount), false);
    // The order number is text here, so a caller holding it as an int must format it first.
    AppendFormPair(form, "orderId", GbkOf(m_orderId), true);
    body = form;
}
