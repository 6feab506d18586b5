// The order panel's actions on the service: an order from a button press, a hold taken into
// the panel, and what the sub-account may open and close.
#include "views/panel/OrderPanel.h"

#include "app/Handshake.h"
#include "hub/HttpDataManager.h"
#include "views/BaseView.h"
#include "views/SubAccountView.h"

#include <Orvane/ReqAccount.h>
#include <Zephan/Merch.h>

// An empty result covers both a missing sub-account view and a view with no row selected, so
// PressTradeButton and OnSubAccountSelected can stop on a single IsEmpty test.
CString COrderPanel::SelectedSubAccount() const
{
    CSubAccountView* subView = dynamic_cast<CSubAccountView*>(CBaseView::FindView(EVTSubAccount));
    if (subView == nullptr)
        return CString();
    const T_SubFund* sub = subView->GetSelectedSubFund();
    return sub != nullptr ? sub->account : CString();
}

// Collects the panel's inputs into one plain state and leaves every decision to BuildOrderDraft.
// The contract and its code come from the model, not from the box, which is why PressTradeButton
// calls TakeTypedCode before this.
T_OrderDraft COrderPanel::DraftOrder(bool buy)
{
    T_OrderPanelState state;
    state.buy = buy;
    state.openClose = GetOpenClose();
    state.priceType = m_model.GetPriceType();
    state.priceTyped = m_model.HasTypedPrice();
    // A typed price is what the box shows.
    if (state.priceTyped)
        m_comboPrice.GetWindowText(state.typedPrice);
    m_editVolume.GetWindowText(state.volumeText);
    // The order goes to the panel's contract, whose code the box shows, at a price of it.
    state.contractCode = m_model.GetCode();
    CMerch* merch = m_model.GetContract();
    CRealtimePrice price;
    bool hasRecord = false;
    state.hasContract = ReadMerch(merch, price, state.tick, state.decimals, hasRecord);
    // The pointer refers to the local copy above, which outlives the BuildOrderDraft call. Null
    // says the contract has no quote record, which the default-built price alone could not tell.
    state.quote = hasRecord ? &price : nullptr;
    if (merch != nullptr)
        state.marketId = merch->m_MerchInfo.m_nMarketId;
    return BuildOrderDraft(state);
}

void COrderPanel::PressTradeButton(bool buy)
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    if (hub == nullptr || m_pView == nullptr)
        return;
    // The code in the box is the order's contract, also when the box was not left before.
    TakeTypedCode();
    // Anything other than OcOpen is checked against the close right.
    const bool opening = GetOpenClose() == OcOpen;
    const HWND owner = m_pView->GetSafeHwnd();
    if (!hub->HasRight(opening ? CHttpDataManager::RightOpenHold : CHttpDataManager::RightCloseHold))
    {
        AfxShowMessageBox(owner, opening ? L"该管理员没有开仓的权限。" : L"该管理员没有平仓的权限。", L"提示", MB_OK);
        return;
    }
    const CString subAccount = SelectedSubAccount();
    if (subAccount.IsEmpty())
        return;
    // The draft is made once, and both the question and the request are filled from it. Quotes
    // pushed while the question is open therefore don't alter the order that the operator
    // confirms.
    const T_OrderDraft draft = DraftOrder(buy);
    if (!draft.ok)
    {
        AfxShowMessageBox(owner, draft.error, L"提示", MB_OK);
        return;
    }
    if (AfxShowMessageBox(owner, draft.confirmText, L"确认", MB_YESNO) != IDYES)
        return;
    CReqBuySellTrade req;
    req.m_token = hub->GetLoginToken();
    FillBuySellRequest(draft, subAccount, GetMacAddressText(), req);
    hub->SendWithToken(&req);
}

// Prepares the panel for closing a hold: its contract, the opposite side's price, its available
// volume and only the button that closes it. An unknown contract leaves the panel as it was.
void COrderPanel::OnHoldChosen(const T_HoldInfo& hold)
{
    CMerch* merch = FindMerch(hold.hqCode, hold.marketId);
    if (merch == nullptr)
        return;
    ShowMerchInPanel(merch);
    // A ticked auto box keeps the open/close choice as it stands. The window test comes first so
    // that GetChecked is not asked of a box without a window.
    if (!::IsWindow(m_checkAuto.GetSafeHwnd()) || !m_checkAuto.GetChecked())
        CheckOpenClose(OcClose);
    ChoosePriceType(PtOpposite);
    CString volume;
    volume.Format(L"%d", hold.availableVolume);
    m_editVolume.SetWindowText(volume);
    // A hold with direction "B" is closed by selling, so only sell stays enabled; any other
    // direction leaves only buy. OnContractChosen and OnQuoteRowSelected enable both buttons
    // again.
    const bool longHold = hold.direction == L"B";
    m_btnBuy.EnableButton(longHold ? FALSE : TRUE, 1);
    m_btnSell.EnableButton(longHold ? TRUE : FALSE, 1);
}

void COrderPanel::OnSubAccountSelected()
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    const CString subAccount = SelectedSubAccount();
    if (hub == nullptr || subAccount.IsEmpty())
        return;
    const CString code = m_model.GetCode();
    T_MarketDataInfo row;
    // The market id is taken from the service's market data, not from the model's CMerch. Without
    // a row the query still goes out, with an empty market id.
    const bool hasRow = FindMarketRow(code, row);

    CRealtimePrice price;
    float tick = 0;
    int decimals = 0;
    bool hasRecord = false;
    const bool hasMerch = ReadMerch(m_model.GetContract(), price, tick, decimals, hasRecord);
    CString boxText;
    m_comboPrice.GetWindowText(boxText);

    CReqQueryCanOpenClose req;
    req.m_token = hub->GetLoginToken();
    req.m_subAccount = subAccount;
    req.m_marketId = hasRow ? row.marketId : CString();
    req.m_contractCode = code;
    req.m_price = PanelPriceText(boxText, m_model.GetPriceType(), hasMerch && hasRecord ? &price : nullptr, tick,
                                 decimals);
    hub->SendWithToken(&req);
}

// The answer is copied into the panel; a null answer keeps the previous one.
void COrderPanel::OnQueryCanOpenClose(CRespQueryCanOpenClose* resp)
{
    if (resp != nullptr)
        m_respCanOpenClose = *resp;
}
