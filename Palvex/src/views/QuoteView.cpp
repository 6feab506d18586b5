/*
 * Runs the quote board: a grid of contracts under tabs for market groups and watch lists. Choosing
 * a tab loads its rows, fills their texts and requests prices for the rows on screen; one timer
 * repeats that request and another asks for market data. A pushed price takes a shorter way, from
 * OnQuoteUpdate through FindMerchRow to DrawRow, and touches one row. The contract pointer kept in
 * the data of a row's first cell ties these paths together. LoadTabRows and DrawRow read the
 * market model under the quote manager's lock.
 */
#include "views/QuoteView.h"

#include "views/BottomTabs.h"
#include "hub/HttpDataManager.h"
#include "quote/QuoteDataManager.h"
#include "views/QuoteRows.h"
#include "views/WatchLists.h"

#include <Orvane/ReqMarket.h>
#include <Trevix/GridCellSymbol.h>
#include <Trevix/SkinManager.h>
#include <Zephan/AbsQuotePluginManager.h>
#include <Zephan/Market.h>
#include <fw/Menu.h>

#include <mutex>

IMPLEMENT_DYNCREATE(CQuoteView, CBaseView)

BEGIN_MESSAGE_MAP(CQuoteView, CBaseView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_MESSAGE(CQuoteView::BuildTabsMessage, &CQuoteView::OnBuildTabs)
END_MESSAGE_MAP()

namespace
{
const UINT RightFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
const UINT LeftFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// Null while there is no core or the core has no manager, so callers have to test it.
CQuoteDataManager* QuoteManager()
{
    CPalvexCore* core = CBaseView::GetCore();
    return core != nullptr ? core->m_pQuoteDataManager : nullptr;
}

// Columns whose text carries a sign against the reference price: sign-coloured cells that show
// the text without its mark (the change column keeps its minus).
bool IsSignedColumn(int id)
{
    switch (id)
    {
    case QcLatest: case QcBid: case QcAsk: case QcLimitUp: case QcLimitDown: case QcOpen: case QcHigh:
    case QcLow: case QcPrevSettle: case QcPrevClose: case QcChangePercent:
        return true;
    default:
        return false;
    }
}

} // namespace

CQuoteView::CQuoteView()
{
    m_eViewType = EVTQuote;
}

int CQuoteView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CBaseView::OnCreate(lpCreateStruct) == -1)
        return -1;
    LoadViewFace(this);
    SetUpViewGrid(m_grid, m_vertBar, m_horzBar, VertBarId, HorzBarId, GridId, QuoteColumns());
    m_grid.SetEditable(FALSE);
    m_grid.DeleteNonFixedRows();
    // One entry per column in table order, which is the storage column that CQuoteGrid::CreateCell
    // looks up. Set before any row is inserted, so the cells get their class when they are made.
    std::vector<long> showSymbol;
    for (const T_GridColumn& column : QuoteColumns())
        showSymbol.push_back(!IsSignedColumn(column.id) ? -1 : column.id == QcChangePercent ? GRIDCELLSYMBOL_SHOW_MINUS : 0);
    m_grid.SetSymbolColumns(std::move(showSymbol));
    for (int column = 3; column < m_grid.GetColumnCount(); ++column)
    {
        if (CGridCellBase* cell = m_grid.GetCell(0, column))
            cell->SetTextPadding(CRect(0, 0, 4, 0));
    }

    CPalvexCore* core = GetCore();
    const size_t groups = core != nullptr ? core->m_vecMarketConfig.size() : 0;
    m_tabInfos.clear();
    if (groups > 0)
    {
        // Group tabs come first with kind 0, then the watch lists with their numbers: with two
        // groups, tabs 0 and 1 are groups and tab 2 is watch list 1. LoadTabRows relies on this
        // order when it uses the tab number as the group's index.
        m_tabInfos.assign(groups, T_QuoteTabInfo{0});
        for (int list = 1; list <= CWatchLists::ListCount; ++list)
            m_tabInfos.push_back(T_QuoteTabInfo{list});
    }

    CreateBottomTabs(m_tabs, this, TabId, L"微软雅黑");

    // Posted and not called, so the tabs are built from the message loop after OnCreate has
    // returned.
    PostMessage(BuildTabsMessage);
    // Prices are requested every 5 seconds, market data every 3 minutes.
    SetTimer(PriceTimer, 5000, nullptr);
    SetTimer(MarketDataTimer, 180000, nullptr);
    return 0;
}

LRESULT CQuoteView::OnBuildTabs(WPARAM, LPARAM)
{
    CPalvexCore* core = GetCore();
    if (core == nullptr || core->m_vecMarketConfig.empty() || !::IsWindow(m_tabs.GetSafeHwnd()))
        return 0;
    // Cleared first, so that handling the message again rebuilds the tabs instead of doubling
    // them.
    m_tabs.DeleteAll();
    for (const T_MarketConfig& group : core->m_vecMarketConfig)
        m_tabs.Addtab(group.name, group.name, group.name, group.name, L"");
    // Added after the groups and in the order of the list numbers, as m_tabInfos holds them; a
    // different order would open the wrong list.
    const wchar_t* lists[] = {L"自选一", L"自选二", L"自选三"};
    for (const wchar_t* list : lists)
        m_tabs.Addtab(list, list, list, list, L"");
    m_tabs.SetCurtab(0, false);
    return 0;
}

void CQuoteView::OnSize(UINT nType, int cx, int cy)
{
    CBaseView::OnSize(nType, cx, cy);
    CRect client;
    GetClientRect(&client);
    // A size message can arrive before the child windows exist, so each one is tested before it is
    // moved.
    if (::IsWindow(m_tabs.GetSafeHwnd()))
        m_tabs.MoveWindow(client.left, client.bottom - 21, client.Width(), 22);
    // Counted up from the bottom edge: in a client area 600 high and 800 wide the tabs start at
    // 579, the horizontal bar takes 567 to 579, and the grid ends at 567. The vertical bar takes
    // the 12 pixels from 788 to the right edge.
    CRect horz(client.left, client.bottom - 33, client.right, client.bottom - 21);
    CRect vert(client.right - 12, client.top, client.right, client.bottom - 33);
    if (::IsWindow(m_horzBar.GetSafeHwnd()))
        m_horzBar.SetSBRect(&horz, TRUE);
    if (::IsWindow(m_vertBar.GetSafeHwnd()))
        m_vertBar.SetSBRect(&vert, TRUE);
    if (::IsWindow(m_grid.GetSafeHwnd()))
    {
        m_grid.MoveWindow(client.left, client.top, client.right - 12 - client.left, client.bottom - 33 - client.top);
        const std::vector<T_GridColumn>& columns = QuoteColumns();
        // Widths come from the table again at each resize, so a width changed in the meantime is
        // lost.
        for (size_t i = 0; i < columns.size(); ++i)
            m_grid.SetColumnWidth(static_cast<int>(i), columns[i].width);
    }
}

void CQuoteView::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == PriceTimer)
        RequestRealtimePrices();
    else if (nIDEvent == MarketDataTimer)
        RequestMarketData();
}

BOOL CQuoteView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == TabId && header->code == static_cast<UINT>(TCN_SELCHANGE))
    {
        m_nCurrentTab = m_tabs.GetCurtab();
        // m_nCurrentTab has to be set before this call, because ShowCurrentTab and LoadTabRows
        // read the tab from the member.
        if (m_nCurrentTab < m_tabs.GetCount())
            ShowCurrentTab();
        *pResult = 0;
        return TRUE;
    }
    if (header != nullptr && header->idFrom == GridId && header->code == static_cast<UINT>(GRIDN_SELCHANGED))
    {
        // The longer structure may be read only because sender and code were checked above; other
        // notifications carry other data behind the header.
        OnRowSelected(reinterpret_cast<const GV_NOTIFYINFO*>(lParam)->iRow);
        *pResult = 1;
        return TRUE;
    }
    return CBaseView::OnNotify(wParam, lParam, pResult);
}

void CQuoteView::ShowTab(int tab)
{
    if (tab >= 0 && tab < m_tabs.GetCount())
        m_tabs.SetCurtab(tab, false);
}

void CQuoteView::ShowCurrentTab()
{
    // The new rows arrive in the order of their list, so the former sort mark no longer applies,
    // and scroll positions of the previous tab are dropped.
    m_grid.SetSortColumn(-1);
    m_grid.SetScrollPos32(SB_VERT, 0, TRUE);
    m_grid.SetScrollPos32(SB_HORZ, 0, TRUE);
    if (m_nCurrentTab < 0 || m_nCurrentTab >= m_tabs.GetCount())
        return;
    // The grid's own drawing off while the rows are made and filled: with it on, every row
    // deleted or added recomputed the scroll range over all rows (CRedrawLock does not stop it).
    m_grid.SetRedraw(FALSE, FALSE);
    LoadTabRows();
    FillQuoteRows(nullptr, false);
    m_grid.SetRedraw(TRUE, TRUE);
    // Comes last because the request covers the visible rows, which the grid knows only once they
    // are loaded and redrawing is on again.
    RequestRealtimePrices();
}

void CQuoteView::LoadTabRows()
{
    if (m_nCurrentTab < 0 || m_nCurrentTab >= static_cast<int>(m_tabInfos.size()))
        return;
    CRedrawLock noDraw(&m_grid);
    // All rows at once: deleting them one by one reset the selection (and the wait cursor) for
    // each row.
    m_grid.SetRowCount(m_grid.GetFixedRowCount());
    std::vector<CMerch*> merchs;
    // The kind picks the source: a watch list by its number, otherwise the market group at the
    // tab's index.
    const int kind = m_tabInfos[m_nCurrentTab].kind;
    if (kind >= 1 && kind <= CWatchLists::ListCount)
    {
        merchs = CWatchLists::Get().Contracts(kind);
    }
    else if (CQuoteDataManager* quotes = QuoteManager())
    {
        // Needs no null test: QuoteManager returns a manager only when there is a core.
        CPalvexCore* core = GetCore();
        if (m_nCurrentTab < static_cast<int>(core->m_vecMarketConfig.size()))
        {
            // Held just while the model is walked. The rows keep the bare pointers after the lock
            // is released, so the contracts have to outlive the rows.
            std::lock_guard<LockSingle> hold(quotes->GetLock());
            merchs = CollectGroupMerchs(quotes->GetMerchManager(), core->m_vecMarketConfig[m_nCurrentTab].ids);
        }
    }
    m_grid.InsertRowBatchBegin();
    for (CMerch* merch : merchs)
    {
        // The blank text is a placeholder; FillQuoteRows writes the real texts once the rows
        // exist.
        const int row = m_grid.InsertRowBatchForOne(L" ", -1);
        if (CGridCellBase* cell = m_grid.GetCell(row, 0))
            cell->SetData(reinterpret_cast<LPARAM>(merch));
    }
    m_grid.InsertRowBatchEnd();
    IndexRows();
}

CMerch* CQuoteView::GetRowMerch(int row)
{
    // Header rows, -1 and rows past the end give null, so callers can pass a row from a hit test
    // or a notification unchecked.
    if (row < m_grid.GetFixedRowCount() || row >= m_grid.GetRowCount())
        return nullptr;
    CGridCellBase* cell = m_grid.GetCell(row, 0);
    return cell != nullptr ? reinterpret_cast<CMerch*>(cell->GetData()) : nullptr;
}

void CQuoteView::IndexRows()
{
    m_rowOfMerch.clear();
    const int rows = m_grid.GetRowCount();
    m_rowOfMerch.reserve(static_cast<size_t>(rows));
    for (int row = m_grid.GetFixedRowCount(); row < rows; ++row)
    {
        // emplace keeps the first row if a contract is listed twice, so pushed prices go to that
        // row.
        if (CMerch* merch = GetRowMerch(row))
            m_rowOfMerch.emplace(merch, row);
    }
    // Remembered so that FindMerchRow notices when rows were added or removed since.
    m_nIndexedRowCount = rows;
}

// Looks the contract up in the row index and checks the hit against the pointer stored in the
// grid, because sorting moves rows without changing their count. A contract indexed at row 5 but
// sorted to row 12 fails that check, and the rebuilt index then gives 12.
int CQuoteView::FindMerchRow(CMerch* merch)
{
    if (merch == nullptr)
        return -1;
    if (m_nIndexedRowCount != m_grid.GetRowCount())
        IndexRows();
    auto found = m_rowOfMerch.find(merch);
    if (found != m_rowOfMerch.end() && GetRowMerch(found->second) == merch)
        return found->second;
    // With the row count unchanged, a contract missing from the index is not on this tab. Pushes
    // for such contracts end here at the cost of one lookup, without a new index.
    if (found == m_rowOfMerch.end())
        return -1;
    // The rows moved (sorted): index them again.
    IndexRows();
    found = m_rowOfMerch.find(merch);
    return found != m_rowOfMerch.end() ? found->second : -1;
}

bool CQuoteView::RequestRealtimePrices()
{
    CQuoteDataManager* quotes = QuoteManager();
    std::vector<CMerch*> attended;
    // Row 0 is the header, so more than one row means there is at least one contract.
    if (IsWindowVisible() && m_grid.GetRowCount() > 1)
    {
        const CCellID topLeft = m_grid.GetTopleftNonFixedCell();
        const CCellRange visible = m_grid.GetVisibleNonFixedCellRange();
        // Without a valid top-left cell the test for row >= 1 ends the loop at once and nothing is
        // attended.
        for (int row = topLeft.row; row >= 1 && row <= visible.GetMaxRow(); ++row)
        {
            if (CMerch* merch = GetRowMerch(row))
                attended.push_back(merch);
        }
    }
    {
        // The push registration reads the attended array on its timer thread.
        std::unique_lock<LockSingle> hold;
        if (quotes != nullptr)
            hold = std::unique_lock<LockSingle>(quotes->GetLock());
        // Emptied even when the view is hidden or has no rows, so contracts that are no longer on
        // screen do not stay attended.
        m_aSmartAttendMerchs.RemoveAll();
        for (CMerch* merch : attended)
        {
            CSmartAttendMerch entry;
            entry.m_pMerch = merch;
            m_aSmartAttendMerchs.Add(entry);
        }
    }
    // Nothing on screen: nothing to ask for.
    std::unique_ptr<CMmiReqRealtimePrice> request = BuildRealtimePriceRequest(attended);
    if (quotes == nullptr || request == nullptr || quotes->GetPluginManager() == nullptr)
        return false;
    // The message is lent to SendReq and freed when this function returns.
    return quotes->GetPluginManager()->SendReq(request.get(), -1);
}

void CQuoteView::RequestMarketData()
{
    CPalvexCore* core = GetCore();
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    if (core == nullptr || hub == nullptr || core->m_vecMarketConfig.empty())
        return;
    CString ids;
    for (const T_MarketConfig& group : core->m_vecMarketConfig)
    {
        // The comma goes in only after the first entry: groups with "1,2" and "5" give "1,2,5".
        if (!ids.IsEmpty())
            ids += L",";
        ids += group.idText;
    }
    CReqMarketData request;
    request.m_marketIds = ids;
    hub->SendWithToken(&request);
}

void CQuoteView::OnQuoteUpdate(CMerch* merch)
{
    if (merch != nullptr)
        FillQuoteRows(merch, true);
}

void CQuoteView::OnQuoteUpdate(CMerch* merch, T_PushDetail*)
{
    if (merch != nullptr)
        FillQuoteRows(merch, true);
}

void CQuoteView::FillQuoteRows(CMerch* only, bool blink)
{
    // Fetched once per call, so all rows of a full fill are written from the same market data.
    const CMarketDataIndex& marketData = MarketDataIndex();
    if (only != nullptr)
    {
        // A contract not on the board changes nothing shown.
        const int row = FindMerchRow(only);
        if (row < 0)
            return;
        DrawRow(row, only, marketData, blink);
        // Only invalidated: the rows of a whole batch of pushes are painted together afterwards.
        const CCellRange visible = m_grid.GetVisibleNonFixedCellRange();
        // The cells were rewritten above even if the row is scrolled out of sight; only the
        // painting is skipped, so scrolling to it later shows the current price.
        if (visible.IsValid() && row >= visible.GetMinRow() && row <= visible.GetMaxRow())
            m_grid.InvalidateCellRect(CCellRange(row, 0, row, m_grid.GetColumnCount() - 1));
        return;
    }
    for (int row = m_grid.GetFixedRowCount(); row < m_grid.GetRowCount(); ++row)
    {
        if (CMerch* merch = GetRowMerch(row))
            DrawRow(row, merch, marketData, blink);
    }
    m_grid.Refresh();
}

const CMarketDataIndex& CQuoteView::MarketDataIndex()
{
    // Shared, not copied: this runs for every pushed price. The index keeps the answer it points
    // into.
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    std::shared_ptr<const CRespMarketData> shared =
        hub != nullptr ? hub->GetMarketDataShared() : std::shared_ptr<const CRespMarketData>();
    // An empty answer in place of null gives callers a usable index whose IsEmpty is true.
    if (shared == nullptr)
        shared = std::make_shared<const CRespMarketData>();
    // Compared by pointer, not by content: the index is built again when the hub hands out another
    // answer object and is reused for the pushes in between.
    if (m_pMarketDataIndex == nullptr || shared != m_pIndexedMarketData)
    {
        // The new index replaces the old one before the old answer is let go, so the stored index
        // never points into a freed answer.
        m_pMarketDataIndex.reset(new CMarketDataIndex(*shared));
        m_pIndexedMarketData = shared;
    }
    return *m_pMarketDataIndex;
}

void CQuoteView::DrawRow(int row, CMerch* merch, const CMarketDataIndex& marketData, bool blink)
{
    // Price, contract information and market type are copied under the lock, and formatting and
    // cell work run after its release. Without a price record the default-made price is formatted.
    CRealtimePrice price;
    CMerchInfo info;
    int marketType = 0;
    {
        std::unique_lock<LockSingle> hold;
        if (CQuoteDataManager* quotes = QuoteManager())
            hold = std::unique_lock<LockSingle>(quotes->GetLock());
        if (merch->m_pRealtimePrice != nullptr)
            price = *merch->m_pRealtimePrice;
        info = merch->m_MerchInfo;
        if (merch->m_pMarket != nullptr)
            marketType = merch->m_pMarket->m_MarketInfo.m_nMarketType;
    }
    const std::vector<CString> texts = FormatQuoteRow(info, price, marketType, marketData);
    const std::vector<T_GridColumn>& columns = QuoteColumns();
    LOGFONTW contractFont;
    GetDefaultGridFont(contractFont);
    for (size_t i = 0; i < columns.size(); ++i)
    {
        // Column i is storage column i, whose cells the grid made sign-coloured or plain by it,
        // wherever the column order shows it.
        const int column = static_cast<int>(i);
        const int id = columns[i].id;
        // Catches a cell that is not sign-coloured although its column calls for it, and replaces
        // it. SetCellType wants the display column while the cell is looked up by storage column,
        // hence the conversion.
        if (IsSignedColumn(id) && dynamic_cast<CGridCellSymbol*>(m_grid.GetStorageCell(row, column)) == nullptr)
        {
            m_grid.SetCellType(row, m_grid.DisplayColumn(column), RUNTIME_CLASS(CGridCellSymbol));
            if (CGridCellSymbol* symbol = dynamic_cast<CGridCellSymbol*>(m_grid.GetStorageCell(row, column)))
                symbol->SetShowSymbol(id == QcChangePercent ? GRIDCELLSYMBOL_SHOW_MINUS : 0);
        }
        // Fetched only after the possible replacement above, since a pointer taken earlier could
        // refer to the replaced cell.
        CGridCellBase* cell = m_grid.GetStorageCell(row, column);
        if (cell == nullptr)
            continue;
        // Indexed by the column's id, not by its place in the table.
        const CString& text = texts[id];
        cell->SetFormat(id <= QcName ? LeftFormat : RightFormat);
        if (id == QcContract)
        {
            cell->SetTextClr(RGB(41, 100, 178));
            cell->SetFont(&contractFont);
        }
        else if (id == QcName)
        {
            cell->SetTextClr(GetIoViewColor(ESCText));
        }
        else if (id == QcBidVolume || id == QcAskVolume || id == QcOpenInterest || id == QcInterestChange ||
                 id == QcAverage)
        {
            cell->SetTextClr(GetIoViewColor(static_cast<E_SysColor>(16)));
        }
        // Price and volume of one side share a background, pale red for bid and pale green for
        // ask, with odd rows lighter than even ones.
        if (id == QcBid || id == QcBidVolume || id == QcAsk || id == QcAskVolume)
        {
            if (CGridCellSys* sys = dynamic_cast<CGridCellSys*>(cell))
            {
                const bool bid = id == QcBid || id == QcBidVolume;
                sys->SetUserSettingColor(true);
                sys->SetClrEvenRow(bid ? RGB(254, 216, 216) : RGB(208, 244, 202));
                sys->SetClrOddRow(bid ? RGB(254, 238, 238) : RGB(238, 255, 238));
            }
        }
        // Only price cells blink, and only for a pushed update; filling a whole tab passes false,
        // so its cells do not all flash.
        if (blink && IsSignedColumn(id) && id != QcChangePercent)
            cell->SetBlinkText(text, 1);
        else
            cell->SetText(text);
    }
    // GetRowMerch reads the contract from column 0, so the pointer is written there again with
    // each draw.
    if (CGridCellBase* first = m_grid.GetCell(row, 0))
        first->SetData(reinterpret_cast<LPARAM>(merch));
}

BOOL CQuoteView::PreTranslateMessage(MSG* pMsg)
{
    // The click is addressed to the window under the cursor, usually the grid, so messages for
    // child windows are accepted too. The message still goes on to the base class afterwards.
    if (pMsg->message == WM_RBUTTONDOWN && (pMsg->hwnd == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), pMsg->hwnd)))
    {
        SetFocus();
        if (::IsWindow(m_grid.GetSafeHwnd()))
        {
            CPoint point;
            ::GetCursorPos(&point);
            CPoint inGrid = point;
            m_grid.ScreenToClient(&inGrid);
            const CCellID cell = m_grid.GetCellFromPt(inGrid);
            // Over the header or below the last row there is no contract, and no menu opens.
            if (CMerch* merch = GetRowMerch(cell.row))
            {
                // Stored before the menu opens, because the command that follows carries only the
                // menu id and OnCommand needs the contract.
                m_pMenuMerch = merch;
                OpenContextMenu(point);
            }
        }
    }
    return CBaseView::PreTranslateMessage(pMsg);
}

void CQuoteView::OpenContextMenu(const CPoint& screenPoint)
{
    if (m_nCurrentTab < 0 || m_nCurrentTab >= static_cast<int>(m_tabInfos.size()))
        return;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    // A watch-list tab offers only removal; a group tab offers the three lists to add to.
    if (m_tabInfos[m_nCurrentTab].kind != 0)
    {
        menu.AppendMenu(MF_STRING, RemoveFromWatch, L"删除");
    }
    else
    {
        menu.AppendMenu(MF_STRING, AddToWatch1, L"加入自选一(1)");
        menu.AppendMenu(MF_STRING, AddToWatch2, L"加入自选二(2)");
        menu.AppendMenu(MF_STRING, AddToWatch3, L"加入自选三(3)");
    }
    // Without TPM_RETURNCMD the choice comes back as a WM_COMMAND to this window, where OnCommand
    // handles it.
    menu.TrackPopupMenu(TPM_VERTICAL, screenPoint.x, screenPoint.y, this);
}

BOOL CQuoteView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // The three ids have to stay consecutive, as the list number is computed from them:
    // AddToWatch2 gives 1 + 1 = 2.
    if (id >= AddToWatch1 && id <= AddToWatch3)
    {
        if (m_pMenuMerch != nullptr)
            CWatchLists::Get().Add(static_cast<int>(id - AddToWatch1) + 1, m_pMenuMerch);
        return TRUE;
    }
    if (id == RemoveFromWatch)
    {
        if (m_pMenuMerch != nullptr && m_nCurrentTab >= 0 && m_nCurrentTab < static_cast<int>(m_tabInfos.size()))
        {
            const int kind = m_tabInfos[m_nCurrentTab].kind;
            if (kind != 0)
                CWatchLists::Get().Remove(kind, m_pMenuMerch);
            // Reloads the tab so that the removed contract's row disappears; this also resets
            // sorting and scrolling.
            ShowCurrentTab();
        }
        return TRUE;
    }
    return CBaseView::OnCommand(wParam, lParam);
}

void CQuoteView::OnRowSelected(int row)
{
    // A selection on the header or outside the rows gives null and leaves the trade view's
    // contract alone.
    CMerch* merch = GetRowMerch(row);
    if (merch == nullptr)
        return;
    // The trade view's order panel takes the contract unless it is locked.
    if (CBaseView* trade = FindView(EVTTrade))
        trade->OnQuoteRowSelected(merch);
}
