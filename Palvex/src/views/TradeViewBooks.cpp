// The trade view's books: queries, answers, selection kept by key, cancelling and force closing.
#include "views/TradeView.h"

#include "app/Handshake.h"
#include "hub/HttpDataManager.h"
#include "quote/QuoteDataManager.h"
#include "views/QuoteRows.h"
#include "views/SubAccountView.h"

#include <Orvane/ReqAccount.h>
#include <Orvane/ReqTrade.h>
#include <Trevix/GridCellBase.h>
#include <Zephan/Market.h>
#include <Zephan/Merch.h>
#include <Zephan/MerchManager.h>
#include <Zephan/RealtimePrice.h>
#include <fw/MessageBox.h>

#include <cwchar>
#include <mutex>

namespace
{
const UINT RowFormat = DT_VCENTER | DT_SINGLELINE;
// Stands for "no colour of its own". Its high byte is set, which RGB() never produces, so real
// black (0x00000000) stays usable as a cell colour. FillRow and RefreshHoldProfit turn it into
// CLR_DEFAULT.
const COLORREF NoCellColor = 0xFF000000;

// Asks whether to close all holds at the limit-up or limit-down price, and tells the operator that
// a price can be chosen instead by double-clicking a hold and editing it in the order panel.
const wchar_t ForceCloseAllQuestion[] =
    L"以涨停或跌停价强平所有持仓? \r\n\r\n如需指定价格，可双击持仓后在下单区修改。";
const wchar_t ForceCloseOneQuestion[] =
    L"以涨停或跌停价将选中的合约强平? \r\n\r\n如需指定价格，可双击持仓后在下单区修改。";

// The contract of a hold in the market model, or null; the caller holds the model's lock.
CMerch* FindHoldMerch(CQuoteDataManager& quotes, const T_HoldInfo& hold)
{
    // The market id is text in the hold and a number in the model. Text that does not start with a
    // number becomes 0, so the lookup then runs under market 0.
    CMerch* merch = nullptr;
    if (!quotes.GetMerchManager().FindMerch(hold.hqCode, std::wcstol(hold.marketId, nullptr, 10), merch))
        return nullptr;
    return merch;
}

// Takes null, so FindHoldMerch's result can be passed on unchecked. A last price of zero counts as
// no price. It reads the model's price record, so the caller must hold the model's lock here too.
bool HasRealtimePrice(const CMerch* merch)
{
    return merch != nullptr && merch->m_pRealtimePrice != nullptr && merch->m_pRealtimePrice->m_fPriceNew > 0.0f;
}

// A book's query for the sub-account; the orders and deals queries carry the book's filter too:
// 0 while its first radio ("全部", "明细") is checked, else 1.
template <class TReq>
TReq BookQuery(const CString& account)
{
    TReq request;
    request.m_subAccount = account;
    return request;
}

// Reads the radio button at the moment of the call. A request built after the operator changes the
// filter therefore differs in m_type from the one sent before, which is how a late answer is
// recognised.
template <class TReq>
TReq BookQuery(const CString& account, CDibRadioButton& firstFilter)
{
    TReq request = BookQuery<TReq>(account);
    request.m_type = firstFilter.SendMessage(BM_GETCHECK) == BST_CHECKED ? 0 : 1;
    return request;
}

// Null while there is no core or it has no quote manager. Callers then go on without market data
// instead of failing.
CQuoteDataManager* Quotes()
{
    CPalvexCore* core = CBaseView::GetCore();
    return core != nullptr ? core->m_pQuoteDataManager : nullptr;
}
} // namespace

// Looked up afresh on every call, so two calls with a message box between them may give different
// accounts. An empty text means that there is no sub-account view or nothing is selected in it.
CString CTradeView::GetSelectedSubAccount() const
{
    CSubAccountView* view = dynamic_cast<CSubAccountView*>(FindView(EVTSubAccount));
    T_SubFund* fund = view != nullptr ? view->GetSelectedSubFund() : nullptr;
    return fund != nullptr ? fund->account : CString();
}

// Sending a query and checking an answer both build their request here, so the two cannot drift
// apart. A new filter field added here takes part in both at once.
template <class TAct>
bool CTradeView::WithBookQuery(int book, TAct act)
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    const CString account = GetSelectedSubAccount();
    if (hub == nullptr || account.IsEmpty())
        return false;
    // Generic because the request types differ: the token is set on the concrete type, then act
    // receives it as its base class. The request is a temporary that ends with the call, so act
    // must not keep a reference to it.
    auto ask = [&](auto&& request) {
        request.m_token = hub->GetLoginToken();
        return act(*hub, request);
    };
    switch (book)
    {
    case BookHolds:
        return ask(BookQuery<CReqQueryHold>(account));
    case BookOrders:
        return ask(BookQuery<CReqQueryEntrust>(account, m_radioEntrustAll));
    case BookDeals:
        return ask(BookQuery<CReqQueryDeal>(account, m_radioDealDetail));
    case BookConds:
    {
        // This request names its account field m_subAccountId, so BookQuery, which fills
        // m_subAccount, cannot build it.
        CReqQueryCond request;
        request.m_subAccountId = account;
        return ask(request);
    }
    default:
        return false;
    }
}

void CTradeView::SendBookQuery(int book, CHttpDataManager::E_Asker asker)
{
    // Whatever asks, rows of another sub-account than the selected one are not shown meanwhile.
    DropBooksOfOtherAccount();
    // The drop above also runs when no sub-account is selected: nothing is sent then, but the old
    // rows are already gone. The result is ignored, as a query that was not sent needs no further
    // step here.
    WithBookQuery(book, [asker](CHttpDataManager& hub, CReqDataBase& request) { return hub.SendQuery(&request, asker); });
}

void CTradeView::QueryHolds()
{
    SendBookQuery(BookHolds, CHttpDataManager::AskedByOperator);
}

void CTradeView::QueryOrders()
{
    SendBookQuery(BookOrders, CHttpDataManager::AskedByOperator);
}

void CTradeView::QueryDeals()
{
    SendBookQuery(BookDeals, CHttpDataManager::AskedByOperator);
}

void CTradeView::QueryConds()
{
    SendBookQuery(BookConds, CHttpDataManager::AskedByOperator);
}

void CTradeView::QueryShownBook()
{
    SendBookQuery(m_nCurTab, CHttpDataManager::AskedByOperator);
}

void CTradeView::QueryCurrentTab()
{
    SendBookQuery(m_nCurTab, CHttpDataManager::AskedByTimer);
}

// ---- Answers ----------------------------------------------------------------------------------

bool CTradeView::AcceptBookAnswer(int book, bool answered)
{
    // Only an answer to the query the book would send now (the selected sub-account, the filter
    // chosen) fills it; an answer to an earlier selection or filter is stale.
    if (!answered || m_nCurTab != book ||
        !WithBookQuery(book, [](CHttpDataManager& hub, CReqDataBase& request) { return hub.IsAnswerTo(request); }))
        return false;
    // Noted only after the match, since IsBookOf relies on it before orders are cancelled or holds
    // closed. It is set for an answer with an error code too; the handler then stores an empty
    // list, so the book belongs to this sub-account but has no rows.
    m_strBookAccount[book] = GetSelectedSubAccount();
    return true;
}

void CTradeView::OnQueryHold(CRespQueryHold* resp)
{
    if (!AcceptBookAnswer(BookHolds, resp != nullptr))
        return;
    // resp cannot be null here, as AcceptBookAnswer refuses a missing answer. An error code
    // empties the book rather than leaving rows the server did not confirm, and the hold selection
    // goes with them.
    m_vecHold = resp->code == 0 ? resp->list : std::vector<T_HoldInfo>();
    ShowBookRows(BookHolds);
}

void CTradeView::OnQueryEntrust(CRespQueryEntrust* resp)
{
    if (!AcceptBookAnswer(BookOrders, resp != nullptr))
        return;
    m_vecEntrust = resp->code == 0 ? resp->list : std::vector<T_EntrustInfo>();
    ShowBookRows(BookOrders);
}

void CTradeView::OnQueryDeal(CRespQueryDeal* resp)
{
    if (!AcceptBookAnswer(BookDeals, resp != nullptr))
        return;
    m_vecDeal = resp->code == 0 ? resp->list : std::vector<T_DealInfo>();
    ShowBookRows(BookDeals);
}

void CTradeView::OnQueryCond(CRespQueryCond* resp)
{
    if (!AcceptBookAnswer(BookConds, resp != nullptr))
        return;
    m_vecCond = resp->code == 0 ? resp->list : std::vector<T_CondOrderInfo>();
    ShowBookRows(BookConds);
}

void CTradeView::OnBuySellTrade(CRespBuySellTrade* resp)
{
    // Any of the four books may be showing, so the one in view is asked for again. A refused order
    // leaves the books as they are.
    if (resp != nullptr && resp->code == 0)
        QueryShownBook();
}

void CTradeView::OnCancelOrder(CRespCancelOrder* resp)
{
    // Asks for the orders whichever tab is shown, but AcceptBookAnswer lets the answer in only if
    // the orders tab is the current one when it arrives.
    if (resp != nullptr && resp->code == 0)
        QueryOrders();
}

void CTradeView::ShowBookRows(int book)
{
    switch (book)
    {
    case BookHolds:
        // The index stores positions in m_vecHold, so it must be rebuilt each time that list is
        // replaced or cleared. With an old index a price push would write profits into the rows of
        // other holds.
        IndexHoldRows();
        FillBook(BookHolds, m_vecHold, [this](const T_HoldInfo& hold) { return BuildHoldRow(hold, HoldQuoteOf(hold)); });
        break;
    case BookOrders:
        FillBook(BookOrders, m_vecEntrust, BuildEntrustRow);
        break;
    case BookDeals:
        FillBook(BookDeals, m_vecDeal, BuildDealRow);
        break;
    case BookConds:
        FillBook(BookConds, m_vecCond, BuildCondRow);
        break;
    default:
        break;
    }
}

void CTradeView::IndexHoldRows()
{
    m_holdRowsOfMerch.clear();
    m_unindexedHolds.clear();
    CQuoteDataManager* quotes = Quotes();
    // Starts without a mutex and takes the model's lock only if there is a model. Without one the
    // loop still runs and puts every hold into m_unindexedHolds, to be looked for later.
    std::unique_lock<LockSingle> lock;
    if (quotes != nullptr)
        lock = std::unique_lock<LockSingle>(quotes->GetLock());
    for (size_t i = 0; i < m_vecHold.size(); ++i)
    {
        // One contract can have several holds, so each entry is a list. With holds 0 and 2 on the
        // same contract and hold 1 unknown to the model, the map gets {0, 2} and m_unindexedHolds
        // gets {1}.
        if (CMerch* merch = quotes != nullptr ? FindHoldMerch(*quotes, m_vecHold[i]) : nullptr)
            m_holdRowsOfMerch[merch].push_back(static_cast<int>(i));
        else
            m_unindexedHolds.push_back(static_cast<int>(i));
    }
}

// Tries the index first and the unindexed holds second, moving those it finds into the index. With
// holds 1 and 4 unindexed, a push for the contract of hold 4 returns {4} and leaves {1}; the next
// push for it is answered from the map. The result is a copy, so later index changes do not affect
// it.
std::vector<int> CTradeView::HoldRowsOf(CMerch* merch)
{
    auto found = m_holdRowsOfMerch.find(merch);
    if (found != m_holdRowsOfMerch.end())
        return found->second;
    CQuoteDataManager* quotes = Quotes();
    if (m_unindexedHolds.empty() || quotes == nullptr)
        return {};
    std::vector<int> rows;
    std::lock_guard<LockSingle> lock(quotes->GetLock());
    // Most pushes are of contracts no hold names: the market id tells them apart cheaply.
    const long marketId = merch->m_pMarket != nullptr ? merch->m_pMarket->m_MarketInfo.m_nMarketId : -1;
    for (auto it = m_unindexedHolds.begin(); it != m_unindexedHolds.end();)
    {
        // The tests run from cheap to dear: bounds, market id, then the search in the model, which
        // needs the lock taken above.
        if (*it < static_cast<int>(m_vecHold.size()) &&
            std::wcstol(m_vecHold[*it].marketId, nullptr, 10) == marketId &&
            FindHoldMerch(*quotes, m_vecHold[*it]) == merch)
        {
            rows.push_back(*it);
            // erase returns the element after the removed one, so the increment below must be
            // skipped or that hold would be missed.
            it = m_unindexedHolds.erase(it);
            continue;
        }
        ++it;
    }
    // An empty result must not be stored. An empty entry would be found by the first lookup on
    // every later push, and the unindexed holds would never be tried again for this contract.
    if (!rows.empty())
        m_holdRowsOfMerch[merch] = rows;
    return rows;
}

void CTradeView::DropBooksOfOtherAccount()
{
    const CString account = GetSelectedSubAccount();
    for (int book = 0; book < BookCount; ++book)
    {
        // A book without a noted account has no rows to drop. With nothing selected, account is
        // empty and differs from every noted one, so all filled books are emptied.
        if (m_strBookAccount[book].IsEmpty() || m_strBookAccount[book] == account)
            continue;
        m_strBookAccount[book].Empty();
        switch (book)
        {
        case BookHolds:
            m_vecHold.clear();
            break;
        case BookOrders:
            m_vecEntrust.clear();
            break;
        case BookDeals:
            m_vecDeal.clear();
            break;
        default:
            m_vecCond.clear();
            break;
        }
        // Called after the list is cleared, so the grid loses its rows, RestoreSelection drops the
        // selection and, for holds, the index is emptied too.
        ShowBookRows(book);
    }
}

bool CTradeView::IsBookOf(int book, const CString& account) const
{
    // The check for an empty account is needed because a book without rows has an empty account as
    // well: with nothing selected the two would compare equal and commands would go ahead.
    return !account.IsEmpty() && m_strBookAccount[book] == account;
}

// Puts list entry i into grid row fixed + i; OnBookSelectionChanged and RefreshHoldProfit rely on
// the same offset. With one fixed row and three entries the grid gets four rows, and entry 0
// stands in row 1.
template <class TRow, class TBuild>
void CTradeView::FillBook(int book, const std::vector<TRow>& rows, TBuild build)
{
    CGridCtrlSys& grid = m_books[book].grid;
    // The lists can change before the grid window exists or after it is gone; only the display is
    // skipped then.
    if (!::IsWindow(grid.GetSafeHwnd()))
        return;
    const int fixed = grid.GetFixedRowCount();
    {
        CRedrawLock noDraw(&grid);
        grid.SetRowCount(fixed + static_cast<int>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
            FillRow(grid, fixed + static_cast<int>(i), build(rows[i]));
        // Needs the new rows in place, because it selects by grid row. It stays inside the redraw
        // lock so that the old highlight is not painted over the new rows.
        RestoreSelection(book);
    }
    CRect client;
    GetClientRect(&client);
    LayoutBooks(client);
    grid.Refresh();
}

void CTradeView::FillRow(CGridCtrlSys& grid, int gridRow, const T_BookRow& row)
{
    for (size_t c = 0; c < row.size(); ++c)
    {
        CGridCellBase* cell = grid.GetCell(gridRow, static_cast<int>(c));
        if (cell == nullptr)
            continue;
        const T_BookCell& source = row[c];
        cell->SetFormat(RowFormat);
        if (source.contractFont)
        {
            LOGFONTW font;
            GetDefaultGridFont(font);
            cell->SetFont(&font);
        }
        // Padding and colour are set in both cases, not just when wanted, so a cell reused for
        // another row does not keep the previous row's look.
        cell->SetTextPadding(source.padded ? CRect(5, 0, 0, 0) : CRect(0, 0, 0, 0));
        cell->SetTextClr(source.color == NoCellColor ? CLR_DEFAULT : source.color);
        cell->SetText(source.text);
    }
}

// ---- Selection --------------------------------------------------------------------------------

int CTradeView::GetSelectedRow(int book) const
{
    // Holds and orders are searched by key on each call, so the index fits the list as it is now
    // and must not be kept across a refresh. Deals and conditional orders keep a position: with
    // row 7 selected and only 5 rows left, the answer is -1.
    switch (book)
    {
    case BookHolds:
        return m_bHoldSelected ? FindHold(m_vecHold, m_selHold) : -1;
    case BookOrders:
        return m_bOrderSelected ? FindOrder(m_vecEntrust, m_nSelOrderId) : -1;
    case BookDeals:
        return m_nSelDeal < static_cast<int>(m_vecDeal.size()) ? m_nSelDeal : -1;
    case BookConds:
        return m_nSelCond < static_cast<int>(m_vecCond.size()) ? m_nSelCond : -1;
    default:
        return -1;
    }
}

void CTradeView::OnBookSelectionChanged(int book)
{
    CGridCtrlSys& grid = m_books[book].grid;
    int index = -1;
    const CCellRange range = grid.GetSelectedCellRange();
    if (range.IsValid())
        index = range.GetMinRow() - grid.GetFixedRowCount();
    auto inside = [index](size_t size) { return index >= 0 && index < static_cast<int>(size); };
    switch (book)
    {
    case BookHolds:
        m_bHoldSelected = inside(m_vecHold.size());
        if (m_bHoldSelected)
            m_selHold = HoldKeyOf(m_vecHold[index]);
        break;
    case BookOrders:
        m_bOrderSelected = inside(m_vecEntrust.size());
        if (m_bOrderSelected)
            m_nSelOrderId = m_vecEntrust[index].orderId;
        break;
    case BookDeals:
        m_nSelDeal = inside(m_vecDeal.size()) ? index : -1;
        break;
    case BookConds:
        m_nSelCond = inside(m_vecCond.size()) ? index : -1;
        break;
    default:
        break;
    }
}

void CTradeView::RestoreSelection(int book)
{
    // The selection follows its hold or order to wherever the answer put it, and is dropped
    // when the answer no longer has it.
    CGridCtrlSys& grid = m_books[book].grid;
    const int index = GetSelectedRow(book);
    if (index < 0)
    {
        // The key is forgotten, not just left unmatched. Otherwise a hold or order that vanished
        // in one answer and returned in a later one would be selected again without the operator's
        // doing.
        if (book == BookHolds)
            m_bHoldSelected = false;
        else if (book == BookOrders)
            m_bOrderSelected = false;
        else if (book == BookDeals)
            m_nSelDeal = -1;
        else
            m_nSelCond = -1;
    }
    // Raised around the grid calls below so that selection changes made by the program can be told
    // from the operator's.
    m_bRestoringSelection = true;
    if (index >= 0)
    {
        const int gridRow = grid.GetFixedRowCount() + index;
        grid.SetSelectedRange(gridRow, 0, gridRow, grid.GetColumnCount() - 1, FALSE, TRUE);
        grid.SetFocusCell(gridRow, 0);
    }
    else
    {
        grid.SetSelectedRange(-1, -1, -1, -1, FALSE, TRUE);
    }
    m_bRestoringSelection = false;
}

// ---- Quotes -----------------------------------------------------------------------------------

T_HoldQuote CTradeView::HoldQuoteOf(const T_HoldInfo& hold) const
{
    T_HoldQuote quote;
    CQuoteDataManager* quotes = Quotes();
    if (quotes == nullptr)
        return quote;
    // Held until the return. Only plain values are copied into the quote, so the caller keeps no
    // pointer into the model. Callers must not hold the lock already, as it is taken here for each
    // hold.
    std::lock_guard<LockSingle> lock(quotes->GetLock());
    CMerch* merch = FindHoldMerch(*quotes, hold);
    quote.found = merch != nullptr;
    quote.hasPrice = HasRealtimePrice(merch);
    if (quote.hasPrice)
        quote.lastPrice = merch->m_pRealtimePrice->m_fPriceNew;
    if (merch != nullptr)
        quote.decimals = MerchPriceDecimals(merch->m_MerchInfo, 0.0f);
    return quote;
}

T_CloseQuote CTradeView::CloseQuoteOf(const T_HoldInfo& hold) const
{
    T_CloseQuote quote;
    CQuoteDataManager* quotes = Quotes();
    if (quotes == nullptr)
        return quote;
    CMerchInfo info;
    {
        std::lock_guard<LockSingle> lock(quotes->GetLock());
        CMerch* merch = FindHoldMerch(*quotes, hold);
        quote.found = merch != nullptr;
        // Leaves with found false and the other fields at their defaults, so no price step is
        // worked out from an empty contract record.
        if (merch == nullptr)
            return quote;
        quote.hasPrice = HasRealtimePrice(merch);
        if (quote.hasPrice)
            quote.lastPrice = merch->m_pRealtimePrice->m_fPriceNew;
        // Copied so that the price step below can be worked out after the lock is released.
        info = merch->m_MerchInfo;
    }
    // Without the service's market data the tick is the contract's own price step.
    quote.priceStep = GetMerchPriceTick(&info);
    if (quote.priceStep <= 0.0f)
        quote.priceStep = info.m_fValue1;
    quote.decimals = info.m_nDecimal;
    return quote;
}

int CTradeView::RefreshHoldProfit(CMerch* merch)
{
    if (m_vecHold.empty() || merch == nullptr)
        return 0;
    CGridCtrlSys& grid = m_books[BookHolds].grid;
    if (!::IsWindow(grid.GetSafeHwnd()))
        return static_cast<int>(m_vecHold.size());
    // HoldRowsOf has released the model's lock when it returns, so HoldQuoteOf can take it again
    // for each row below.
    const std::vector<int> rows = HoldRowsOf(merch);
    const int fixed = grid.GetFixedRowCount();
    const int columns[2] = {HoldFloatingProfitColumn, HoldHoldingProfitColumn};
    for (int i : rows)
    {
        if (i < 0 || i >= static_cast<int>(m_vecHold.size()))
            continue;
        const T_HoldInfo& hold = m_vecHold[i];
        const T_HoldQuote quote = HoldQuoteOf(hold);
        const int gridRow = fixed + i;
        // The order must match columns above: the floating profit is reckoned from openAmount, the
        // holding profit from holdAmount.
        const T_BookCell cells[2] = {HoldProfitCell(hold, hold.openAmount, quote),
                                     HoldProfitCell(hold, hold.holdAmount, quote)};
        for (int k = 0; k < 2; ++k)
        {
            if (CGridCellBase* cell = grid.GetCell(gridRow, columns[k]))
            {
                cell->SetTextClr(cells[k].color == NoCellColor ? CLR_DEFAULT : cells[k].color);
                cell->SetText(cells[k].text);
                // Painted with the rest of the pushes' changes, not now.
                grid.InvalidateCellRect(gridRow, columns[k]);
            }
        }
    }
    // Counts all holds of the book, including those of other contracts, not the rows just changed.
    return static_cast<int>(m_vecHold.size());
}

// ---- Cancelling and force closing -------------------------------------------------------------

int CTradeView::Ask(const wchar_t* text, const wchar_t* caption, UINT type)
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    // The frame window owns the message box where there is one, else this view does.
    HWND owner = hub != nullptr && hub->GetFrameWnd() != nullptr ? hub->GetFrameWnd() : GetSafeHwnd();
    return AfxShowMessageBox(owner, text, caption, type);
}

// The account comes from the caller and is not read again here, so the order is cancelled under
// the sub-account that was checked. The answer reaches OnCancelOrder, which asks for the orders
// again.
void CTradeView::SendCancel(const CString& account, int orderId)
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    if (hub == nullptr)
        return;
    CReqCancelOrder request;
    request.m_token = hub->GetLoginToken();
    request.m_subAccount = account;
    request.m_orderId.Format(L"%d", orderId);
    hub->SendWithToken(&request);
}

void CTradeView::CancelOrders(bool all)
{
    // The orders shown are cancelled only as the selected sub-account's own.
    const CString account = GetSelectedSubAccount();
    if (!IsBookOf(BookOrders, account))
        return;
    if (all)
    {
        if (Ask(L"撤销全部委托单, 确认吗？", L"确认", MB_YESNO) != IDYES)
            return;
        // Sends one request per order. The selected row plays no part, and orders that cannot be
        // cancelled are left out by CancellableOrderIds.
        for (int orderId : CancellableOrderIds(m_vecEntrust))
            SendCancel(account, orderId);
        return;
    }
    const int index = GetSelectedRow(BookOrders);
    if (index < 0)
        return;
    // A copy, not a reference: an answer arriving while the question is open replaces
    // m_vecEntrust, and a reference into it would dangle.
    const T_EntrustInfo order = m_vecEntrust[index];
    if (!IsCancellable(order))
    {
        Ask(L"撤单失败，委托单号为空或处于不可撤状态!", L"失败", MB_OK);
        return;
    }
    CString question;
    question.Format(L"撤销委托单号：%d, 确认吗？", order.orderId);
    if (Ask(question, L"确认", MB_YESNO) != IDYES)
        return;
    // A refresh while the question was open changes nothing: the order asked about is cancelled.
    SendCancel(account, order.orderId);
}

bool CTradeView::SendForceClose(const CString& account, const T_ForceCloseOrder& order)
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    if (hub == nullptr)
        return false;
    CReqBuySellTrade request;
    request.m_token = hub->GetLoginToken();
    request.m_subAccount = account;
    request.m_ocType = L"2";
    request.m_orderType = L"2";
    request.m_repairType = L"0";
    request.m_macAddr = GetMacAddressText();
    request.m_productInfo = L"2";
    // These five values come from BuildForceClose and differ from hold to hold; the type codes
    // above are the same for every force close.
    request.m_marketId = order.marketId;
    request.m_contractCode = order.contractCode;
    request.m_bsType = order.bsType;
    request.m_volume = order.volume;
    request.m_price = order.price;
    return hub->SendWithToken(&request);
}

void CTradeView::ForceClose(bool all)
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    // A missing hub is treated like a missing right, so nothing below runs without a permission
    // check.
    if (hub == nullptr || !hub->HasRight(CHttpDataManager::RightCloseHold))
    {
        Ask(L"该管理员没有平仓的权限。", L"提示", MB_OK);
        return;
    }
    // Holds of a sub-account no longer selected are not offered for closing: no question.
    const CString holdsAccount = m_strBookAccount[BookHolds];
    if (!IsBookOf(BookHolds, GetSelectedSubAccount()))
        return;
    // The holds are taken before the question: a refresh while it is open changes nothing.
    std::vector<T_HoldInfo> holds;
    if (all)
    {
        holds = m_vecHold;
    }
    else
    {
        const int index = GetSelectedRow(BookHolds);
        if (index >= 0)
            holds.push_back(m_vecHold[index]);
    }
    if (Ask(all ? ForceCloseAllQuestion : ForceCloseOneQuestion, L"确认", MB_YESNO) != IDYES)
        return;
    // Closed only as the selected sub-account's own holds.
    const CString account = GetSelectedSubAccount();
    // If the holds were taken for sub-account A and the operator has moved to B meanwhile, the two
    // differ and nothing is sent, so A's holds are never closed under B.
    if (account.IsEmpty() || account != holdsAccount)
        return;
    std::vector<CString> refused;
    for (const T_HoldInfo& hold : holds)
    {
        // The quote is read now, after the question, so the order is built from the current price
        // and not from the one shown when the operator was asked.
        const T_ForceCloseOrder order = BuildForceClose(hold, CloseQuoteOf(hold));
        if (order.refusal != CloseAccepted)
        {
            // Refused holds are collected and reported together after the loop, so one refusal
            // neither stops the remaining orders nor delays them behind a message box.
            refused.push_back(RefusalLine(hold, order.refusal));
            continue;
        }
        SendForceClose(account, order);
    }
    if (!refused.empty())
        Ask(RefusalMessage(refused), L"提示", MB_OK);
}
