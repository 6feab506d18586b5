// The order panel's contract: the contract list, the two contract boxes, the buttons' prices,
// the price ladder and the price step.
#include "views/panel/OrderPanel.h"

#include "hub/HttpDataManager.h"
#include "quote/QuoteDataManager.h"
#include "views/BaseView.h"
#include "views/QuoteRows.h"

#include <Trevix/GridCellSymbol.h>
#include <Zephan/Market.h>
#include <share/NumberFormat.h>

#include <mutex>

namespace
{
const COLORREF kItemText = RGB(61, 69, 76);

// Null while there is no core, so callers test the result before they use it.
CQuoteDataManager* QuoteManager()
{
    CPalvexCore* core = CBaseView::GetCore();
    return core != nullptr ? core->m_pQuoteDataManager : nullptr;
}
} // namespace

// Searches the market data by the service's contract code, and the first match wins. On false the
// row is left untouched, so callers must look at the result before using its fields.
bool COrderPanel::FindMarketRow(const CString& code, T_MarketDataInfo& row) const
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    if (hub == nullptr || code.IsEmpty())
        return false;
    const CRespMarketData data = hub->GetMarketData();
    for (const T_MarketDataInfo& candidate : data.list)
    {
        if (candidate.contractCode == code)
        {
            row = candidate;
            return true;
        }
    }
    return false;
}

// Looks the contract up by its quote code and numeric market id; _wtoi turns a text without a
// leading number into 0. The lock covers only the lookup, and ReadMerch takes it again to read the
// contract's data.
CMerch* COrderPanel::FindMerch(const CString& hqCode, const CString& marketId)
{
    CQuoteDataManager* quotes = QuoteManager();
    if (quotes == nullptr)
        return nullptr;
    std::lock_guard<LockSingle> hold(quotes->GetLock());
    CMerch* merch = nullptr;
    if (!quotes->GetMerchManager().FindMerch(hqCode, _wtoi(marketId), merch))
        return nullptr;
    return merch;
}

// Gives the service's code for the contract when the market data has one, otherwise the contract's
// own code. The contract is dereferenced without a test, so callers pass a non-null one.
CString COrderPanel::DisplayCode(CMerch* merch)
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    if (hub == nullptr)
        return CString();
    const CRespMarketData data = hub->GetMarketData();
    // Empty, not the contract's own code, while no market data is there: OnQuoteUpdate names a
    // contract again only as long as its code is empty, so a fallback given here would stay.
    if (data.list.empty())
        return CString();
    const T_MarketDataInfo* row = FindMarketDataRow(data, merch->m_MerchInfo);
    if (row != nullptr && !row->contractCode.IsEmpty())
        return row->contractCode;
    return merch->m_MerchInfo.m_strMerchCode;
}

// Copies the quote record and the contract info under the quote lock, so callers work on values
// that no push changes. On false none of the outputs is written, which is why callers initialise
// them first.
bool COrderPanel::ReadMerch(CMerch* merch, CRealtimePrice& price, float& tick, int& decimals, bool& hasRecord)
{
    if (merch == nullptr)
        return false;
    CMerchInfo info;
    {
        // The lock object is declared outside the if so that it holds until the end of this block,
        // not just for the statement that takes it.
        std::unique_lock<LockSingle> hold;
        if (CQuoteDataManager* quotes = QuoteManager())
            hold = std::unique_lock<LockSingle>(quotes->GetLock());
        hasRecord = merch->m_pRealtimePrice != nullptr;
        price = hasRecord ? *merch->m_pRealtimePrice : CRealtimePrice();
        info = merch->m_MerchInfo;
    }
    // The tick and decimals are worked out from the copied info after the lock is released, which
    // keeps the locked part down to the copies.
    tick = GetMerchPriceTick(&info);
    decimals = MerchPriceDecimals(info, tick);
    return true;
}

// Keeps the answer as well as filling the product box, because OnProductChosen reads the contracts
// of a product from it and FindListedMerch checks codes against it.
void COrderPanel::OnQueryContracts(CRespQueryContracts* resp)
{
    if (resp == nullptr)
        return;
    m_respContracts = *resp;
    m_comboContract.DeleteAll();
    for (const T_ContractInfo& product : m_respContracts.list)
        m_comboContract.AddItemEx(product.name, product.name, product.name, kItemText);

    CQuoteDataManager* quotes = QuoteManager();
    if (quotes == nullptr)
        return;
    // The list's contracts that the market model knows become the trade contracts (registered
    // again every 20 s with the views' ones); they alone are requested and registered now.
    std::vector<CMerch*> found;
    {
        // One lock covers the whole search; the list of found contracts is then handed on and
        // requested with the lock released.
        std::lock_guard<LockSingle> hold(quotes->GetLock());
        for (const T_ContractInfo& product : m_respContracts.list)
        {
            for (const T_ContractItem& item : product.contractList)
            {
                CMerch* merch = nullptr;
                if (quotes->GetMerchManager().FindMerch(item.hqCode, _wtoi(item.marketId), merch) && merch != nullptr)
                    found.push_back(merch);
            }
        }
    }
    CArray<CMerch*> tradeMerchs;
    for (CMerch* merch : found)
        tradeMerchs.Add(merch);
    // Called before the test for an empty list, so an answer with no known contract passes on an
    // empty set too.
    quotes->SetTradeMerchs(tradeMerchs);
    if (found.empty())
        return;
    const std::unique_ptr<CMmiReqRealtimePrice> request = BuildRealtimePriceRequest(found);
    const std::unique_ptr<CMmiRegisterPushPrice> registration = BuildRegisterPushPrice(found);
    if (CAbsQuotePluginManager* engine = quotes->GetPluginManager())
    {
        engine->SendReq(request.get(), -1);
        engine->SendReq(registration.get(), -1);
    }
}

// Replaces the product box with the list of the chosen product's contracts. OnContractChosen then
// takes the pick, and ShowContractCode swaps the two boxes back.
void COrderPanel::OnProductChosen()
{
    const int index = m_comboContract.GetCurSel();
    m_comboContract.SetWindowText(L"");
    // The list is up before the box hides: the box's focus leaving now is no code typed.
    m_comboContractList.ShowWindow(SW_SHOW);
    m_comboContract.ShowWindow(SW_HIDE);
    if (index < 0 || index >= m_comboContract.GetCount())
        return;
    const CString product = m_comboContract.GetExtUserData(index);
    for (const T_ContractInfo& row : m_respContracts.list)
    {
        if (row.name != product)
            continue;
        m_comboContractList.DeleteAll();
        for (const T_ContractItem& item : row.contractList)
            m_comboContractList.AddItemEx(item.code, item.code, item.code, kItemText);
        // Opens the list at once, so the operator can pick a contract without another click to
        // drop it down.
        m_comboContractList.SendMessage(CB_SHOWDROPDOWN, TRUE, 0);
        return;
    }
}

void COrderPanel::OnContractChosen()
{
    const int count = m_comboContractList.GetCount();
    const int index = m_comboContractList.GetCurSel();
    if (count < 0 || index < 0 || index >= count)
        return;
    const CString code = m_comboContractList.GetExtUserData(index);
    // A hold taken into the panel may have left only one button enabled; a newly chosen contract
    // can be traded both ways again.
    m_btnBuy.EnableButton(TRUE, 1);
    m_btnSell.EnableButton(TRUE, 1);
    TakeCode(code);
}

// A code counts only when the contract answer lists it and the market data has a row for it. That
// row supplies the quote code and market id for FindMerch; if either source lacks the code, the
// result is null.
CMerch* COrderPanel::FindListedMerch(const CString& code) const
{
    bool listed = false;
    for (const T_ContractInfo& product : m_respContracts.list)
    {
        for (const T_ContractItem& item : product.contractList)
            listed = listed || item.code == code;
    }
    T_MarketDataInfo row;
    if (!listed || !FindMarketRow(code, row))
        return nullptr;
    return FindMerch(row.hqCode, row.marketId);
}

// A code that names no contract is taken as well: the model gets a null contract with that code,
// the box shows the code, and the button prices are cleared.
void COrderPanel::TakeCode(const CString& code)
{
    TakeContract(FindListedMerch(code), code);
}

// Brings the model in line with the text in the box. PressTradeButton and OnPriceStep call it
// first, so they act on the code the operator sees even if the box still has the focus.
void COrderPanel::TakeTypedCode()
{
    // While the contract list is up, OnProductChosen has emptied the hidden box. Reading it then
    // would take the empty text for a typed code and drop the panel's contract.
    if (!::IsWindow(m_comboContract.GetSafeHwnd()) || m_comboContractList.IsWindowVisible())
        return;
    CString text;
    m_comboContract.GetWindowText(text);
    // A code that named no contract is looked up again: the market data may have come since.
    if (text != m_model.GetCode() || (m_model.GetContract() == nullptr && !text.IsEmpty()))
        TakeCode(text);
}

// With the lock box ticked, selecting a quote row leaves the panel's contract and buttons alone.
void COrderPanel::OnQuoteRowSelected(CMerch* merch)
{
    if (merch == nullptr || m_checkLock.GetChecked())
        return;
    m_btnBuy.EnableButton(TRUE, 1);
    m_btnSell.EnableButton(TRUE, 1);
    ShowMerchInPanel(merch);
}

void COrderPanel::OnQuoteUpdate(CMerch* merch, T_PushDetail* detail)
{
    (void)detail; // the holds' profit is the books' business
    if (!m_model.RefreshesOnPush(merch))
        return;
    // A contract taken before the service's market data came is named once it is there; the
    // boxes are the operator's while he chooses: a push only brings new prices then.
    if (m_model.GetCode().IsEmpty())
    {
        // DisplayCode returns an empty text again if the market data is still missing, so the next
        // push repeats the attempt.
        m_model.NameContract(DisplayCode(merch));
        if (!IsChoosingContract())
            ShowContractCode();
    }
    ShowPrices(merch);
}

// Three signs count as choosing: the contract list is visible, the product box is dropped down, or
// the keyboard focus is in that box.
bool COrderPanel::IsChoosingContract() const
{
    if (m_comboContractList.IsWindowVisible())
        return true;
    HWND box = m_comboContract.GetSafeHwnd();
    if (!::IsWindow(box))
        return false;
    if (::SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != 0)
        return true;
    HWND focus = ::GetFocus();
    // While a code is typed, the focus may be on the combo box's edit child, not on the box
    // itself, so children count too.
    return focus != nullptr && (focus == box || ::IsChild(box, focus));
}

void COrderPanel::ShowMerchInPanel(CMerch* merch)
{
    if (merch == nullptr)
        return;
    // Whatever put the contract here, it is now the contract the order goes to and the one
    // whose pushes refresh the panel.
    TakeContract(merch, DisplayCode(merch));
}

// Typed codes, chosen contracts, quote rows and holds all end here. The model is updated first
// because ShowContractCode and the button texts read from it.
void COrderPanel::TakeContract(CMerch* merch, const CString& code)
{
    // Asked before ShowContract, because the test below needs to know whether a price was typed
    // before the contract changed.
    const bool typed = m_model.HasTypedPrice();
    if (m_model.ShowContract(merch, code) && typed)
        ShowPriceType();
    ShowContractCode();
    ShowPrices(merch);
}

void COrderPanel::ShowContractCode()
{
    m_comboContract.ShowWindow(SW_SHOW);
    m_comboContractList.ShowWindow(SW_HIDE);
    CString shown;
    m_comboContract.GetWindowText(shown);
    // An equal text is not written again, since setting a combo's text also resets the caret in
    // its edit field.
    if (shown != m_model.GetCode())
        m_comboContract.SetWindowText(m_model.GetCode());
}

void COrderPanel::ShowPrices(CMerch* merch)
{
    CRealtimePrice price;
    float tick = 0;
    int decimals = 0;
    bool hasRecord = false;
    ReadMerch(merch, price, tick, decimals, hasRecord);
    // The texts are cleared directly because RefreshButtonTexts with a null contract leaves them
    // standing for most price types, so the former contract's prices would stay on the buttons.
    if (merch == nullptr)
        SetButtonTexts(CString(), CString()); // a code that names no contract has no price
    else
        RefreshButtonTexts(merch);
    ShowLadder(merch, price, tick, decimals);
}

void COrderPanel::RefreshButtonTexts(CMerch* merch)
{
    CRealtimePrice price;
    float tick = 0;
    int decimals = 0;
    bool hasRecord = false;
    if (merch == nullptr)
    {
        // No contract yet: a typed price or the market price still decide the buttons.
        CString buy, sell;
        if (m_model.HasTypedPrice() || m_model.GetPriceType() == PtMarket)
        {
            if (m_model.ButtonTexts(nullptr, 0, 0, buy, sell))
                SetButtonTexts(buy, sell);
        }
        return;
    }
    ReadMerch(merch, price, tick, decimals, hasRecord);
    CString buy, sell;
    if (m_model.ButtonTexts(hasRecord ? &price : nullptr, tick, decimals, buy, sell))
        SetButtonTexts(buy, sell);
}

// Fills the price column from limit up through five asks and five bids to limit down, plus the
// volumes of the best ask and bid. It expects the 12 by 3 grid to be set up and does nothing
// before that.
void COrderPanel::ShowLadder(CMerch* merch, const CRealtimePrice& price, float tick, int decimals)
{
    if (m_gridLadder.GetRowCount() != 12 || m_gridLadder.GetColumnCount() != 3)
        return;
    // Without a contract or its market the type stays 1, which selects the previous close as the
    // reference.
    int marketType = 1;
    if (merch != nullptr)
    {
        std::unique_lock<LockSingle> hold;
        if (CQuoteDataManager* quotes = QuoteManager())
            hold = std::unique_lock<LockSingle>(quotes->GetLock());
        if (merch->m_pMarket != nullptr)
            marketType = merch->m_pMarket->m_MarketInfo.m_nMarketType;
    }
    const float reference = marketType == 0 ? price.GetPreSettle() : price.m_fPricePrevClose;
    // The limit rows as the buttons take them: none (a dash) without a last price.
    double prices[12];
    // The buy flag makes no difference to a limit kind. With a last price of 3500 and a tick of 1,
    // this row is 3700 and the bottom row 3300.
    prices[0] = KindPrice(PtLimitUp, true, &price, tick, decimals);
    for (int level = 0; level < 5; ++level)
    {
        prices[5 - level] = price.m_aAsk[level].m_fPrice; // rows 1..5: ask 5 .. ask 1
        prices[6 + level] = price.m_aBid[level].m_fPrice; // rows 6..10: bid 1 .. bid 5
    }
    prices[11] = KindPrice(PtLimitDown, true, &price, tick, decimals);
    for (int row = 0; row < 12; ++row)
    {
        // The new cell keeps the label set-up's format, colours and font.
        m_gridLadder.SetCellType(row, 1, RUNTIME_CLASS(CGridCellSymbol));
        if (CGridCellSymbol* cell = dynamic_cast<CGridCellSymbol*>(m_gridLadder.GetCell(row, 1)))
        {
            if (row == 0)
                cell->SetCellRectDrawFlag(GRIDCELLSYS_LINE_BOTTOM, 1); // the limit-up row is underlined
            else
                cell->SetShowSymbol(0);
            cell->SetText(Float2SymbolString(prices[row], reference, decimals, 0, 1, 0, 0));
        }
    }
    // Index 0 is ask 1 in row 5 and index 1 is bid 1 in row 6; this method writes no volumes for
    // the deeper levels.
    const float volumes[2] = {price.m_aAsk[0].m_fVolume, price.m_aBid[0].m_fVolume};
    for (int i = 0; i < 2; ++i)
    {
        m_gridLadder.SetCellType(5 + i, 2, RUNTIME_CLASS(CGridCellSymbol));
        if (CGridCellSymbol* cell = dynamic_cast<CGridCellSymbol*>(m_gridLadder.GetCell(5 + i, 2)))
        {
            cell->SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            cell->SetTextPadding(CRect(0, 0, 10, 0));
            cell->SetSymbolTextColor(RGB(0, 87, 164));
            if (i == 0)
            {
                cell->SetShowSymbol(0);
                cell->SetCompareFloat(0);
            }
            cell->SetText(Float2String(volumes[i], 0, 0, 1, 0));
        }
    }
    m_gridLadder.Refresh();
}

// A step starts from the typed price, or from the price type's buy price if none is typed, and its
// result becomes a typed price. A positive delta lowers the price.
void COrderPanel::OnPriceStep(int delta)
{
    TakeTypedCode(); // the spin steps by the tick of the code the box shows
    CMerch* merch = m_model.GetContract();
    if (delta == 0 || merch == nullptr)
        return;
    CRealtimePrice price;
    float tick = 0;
    int decimals = 0;
    bool hasRecord = false;
    ReadMerch(merch, price, tick, decimals, hasRecord);
    CString boxText;
    m_comboPrice.GetWindowText(boxText);
    // The panel's contract's tick, the one the order goes to.
    const CString current =
        PanelPriceText(boxText, m_model.GetPriceType(), hasRecord ? &price : nullptr, tick, decimals);
    CString next;
    if (!StepPanelPrice(current, delta, tick, decimals, next))
        return;
    m_model.TypePrice(next);
    // The flag is up only while the panel itself writes to the box; the model has already been
    // given the price by TypePrice.
    m_bSettingPrice = true;
    m_comboPrice.SetWindowText(next);
    // A start at the text's length with an end of -1 selects nothing and puts the caret behind the
    // last digit.
    m_comboPrice.SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(next.GetLength(), -1));
    m_bSettingPrice = false;
    // A typed price holds for either side, so both buttons show the same text.
    SetButtonTexts(next, next);
}
