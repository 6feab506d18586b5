/*
 * Turns the order panel's state into a checked draft, then copies that draft into the trade
 * request. BuildOrderDraft tests contract, volume and price in that order and stops at the first
 * failure, so the operator sees one reason at a time. A draft is usable only when ok is true,
 * which is set after the last check. The caller is expected to put confirmText to the operator
 * before filling the request.
 */
#include "views/panel/OrderDraft.h"

#include "views/OrderInputChecks.h"

namespace
{
const wchar_t* OpenCloseText(E_OpenClose openClose)
{
    switch (openClose)
    {
    case OcOpen:
        return L"开仓";
    case OcClose:
        return L"平仓";
    default:
        return L"平今";
    }
}

// The order's price and type, or false with the reason.
bool DecidePrice(const T_OrderPanelState& state, T_OrderDraft& draft)
{
    draft.orderType = L"1";
    // A typed price is tested first and so overrides the chosen kind: with the market kind
    // selected and a price typed, a limit order "1" goes out.
    if (state.priceTyped)
    {
        draft.price = state.typedPrice;
        draft.price.Trim();
        if (!IsOrderPriceText(draft.price, state.tick, state.decimals))
        {
            draft.error = OrderPriceRefusal(state.tick, state.decimals);
            return false;
        }
        return true;
    }
    if (state.priceType == PtMarket)
    {
        draft.orderType = L"2";
        draft.price = L"0.0";
        return true;
    }
    const double price = KindPrice(state.priceType, state.buy, state.quote, state.tick, state.decimals);
    // Zero or less means the kind has no price to offer, as when no quote has arrived, so the
    // operator is asked to type one.
    if (price <= 0.0)
    {
        const wchar_t* kind = PanelPriceTypeText(state.priceType);
        draft.error.Format(L"合约%s没有可用的%s，请输入价格。", static_cast<const wchar_t*>(state.contractCode),
                           *kind != 0 ? kind : L"价格");
        return false;
    }
    draft.price = FormatPanelPrice(price, state.decimals);
    return true;
}
} // namespace

T_OrderDraft BuildOrderDraft(const T_OrderPanelState& state)
{
    T_OrderDraft draft;
    CString code = state.contractCode;
    if (!state.hasContract || code.Trim().IsEmpty())
    {
        draft.error = ContractRefusal(state.contractCode);
        return draft;
    }
    // CheckQuantityText fills this in, and the order carries the parsed number written out again,
    // not the typed text.
    int volume = 0;
    const E_QuantityCheck volumeCheck = CheckQuantityText(state.volumeText, volume);
    if (volumeCheck != QuantityOk)
    {
        draft.error = QuantityRefusal(volumeCheck);
        return draft;
    }
    if (!DecidePrice(state, draft))
        return draft;
    draft.ok = true;
    // Close and close-today both send "2"; only the confirmation wording tells them apart.
    draft.ocType = state.openClose == OcOpen ? L"1" : L"2";
    // A closing order keeps the side of the button pressed, as the confirmation says and as a
    // forced close sends: buy-to-close is a buy.
    draft.bsType = state.buy ? L"B" : L"S";
    draft.contractCode = state.contractCode;
    draft.marketId.Format(L"%d", state.marketId);
    draft.volume.Format(L"%d", volume);
    draft.confirmText.Format(L"%s %s %s %s手 价格：%s, 确认吗？", (LPCWSTR)draft.contractCode,
                             state.buy ? L"买入" : L"卖出", OpenCloseText(state.openClose), (LPCWSTR)draft.volume,
                             (LPCWSTR)draft.price);
    return draft;
}

void FillBuySellRequest(const T_OrderDraft& draft, const CString& subAccount, const CString& macAddr,
                        CReqBuySellTrade& req)
{
    // Nothing here looks at draft.ok, so the caller must check it first. The repair type and
    // product info are the same for every order.
    req.m_subAccount = subAccount;
    req.m_ocType = draft.ocType;
    req.m_orderType = draft.orderType;
    req.m_repairType = L"0";
    req.m_macAddr = macAddr;
    req.m_productInfo = L"2";
    req.m_marketId = draft.marketId;
    req.m_contractCode = draft.contractCode;
    req.m_bsType = draft.bsType;
    req.m_volume = draft.volume;
    req.m_price = draft.price;
}
