/*
 * Hosts the order panel on the left and four books on the right, of which one is shown at a time.
 * The current tab number picks the book to lay out, query and export, and an empty book bar
 * rectangle means there is no room for books. Text buttons have no windows, so this view paints
 * them, finds them under the mouse and tracks their hover state itself. Mouse presses, keys and
 * quote pushes go to the panel first, while commands and notifications reach it only after the
 * view's own cases. The panel is optional, so its uses are guarded.
 */
#include "views/TradeView.h"

#include "views/BottomTabs.h"
#include "views/GridExport.h"
#include "views/TextButton.h"

#include "../res/PalvexResource.h"

#include <Trevix/FontFactory.h>
#include <Trevix/SkinManager.h>
#include <fw/DC.h>
#include <fw/Menu.h>

#include <gdiplus.h>

#include <cwchar>
#include <vector>

namespace
{
const COLORREF BackColor = RGB(239, 239, 239);
const COLORREF BookBarColor = RGB(235, 235, 235);
const COLORREF EdgeColor = RGB(137, 137, 137);

// The row is the book number and the columns are grid, vertical bar and horizontal bar. BookOfGrid
// searches the first column to turn a notification's sender back into a book, so the grid ids must
// stay distinct.
const UINT GridIds[BookCount][3] = {
    {CTradeView::HoldGridId, CTradeView::HoldVertId, CTradeView::HoldHorzId},
    {CTradeView::OrderGridId, CTradeView::OrderVertId, CTradeView::OrderHorzId},
    {CTradeView::DealGridId, CTradeView::DealVertId, CTradeView::DealHorzId},
    {CTradeView::CondGridId, CTradeView::CondVertId, CTradeView::CondHorzId},
};

// Skips a window that was not created, so the layout code can run whichever controls exist.
void Show(CWnd& wnd, bool show)
{
    if (::IsWindow(wnd.GetSafeHwnd()))
        wnd.ShowWindow(show ? SW_SHOW : SW_HIDE);
}
} // namespace

IMPLEMENT_DYNCREATE(CTradeView, CBaseView)

BEGIN_MESSAGE_MAP(CTradeView, CBaseView)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CTradeView::OnMouseLeave)
END_MESSAGE_MAP()

CTradeView::PanelFactory CTradeView::s_panelFactory = nullptr;

// The factory is read once, in OnCreate, so it must be set before the view's window is created;
// setting it later gives an existing view no panel.
void CTradeView::SetPanelFactory(PanelFactory factory)
{
    s_panelFactory = factory;
}

CTradeView::CTradeView()
    : m_rcBookBar(0, 0, 0, 0)
    , m_rcPanel(0, 0, 0, 0)
{
    m_eViewType = EVTTrade;
}

CTradeView::~CTradeView()
{
    // The panel goes first, while the view's other members are still alive.
    m_pPanel.reset();
}

int CTradeView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CBaseView::OnCreate(lpCreateStruct) == -1)
        return -1;
    LoadViewFace(this);
    if (s_panelFactory != nullptr)
        m_pPanel = s_panelFactory();
    if (m_pPanel)
        m_pPanel->Create(this);
    CreateTabBar();
    const int creationOrder[] = {BookHolds, BookDeals, BookOrders, BookConds};
    for (int book : creationOrder)
        CreateBook(book);
    SetTimer(QueryTimerId, QueryTimerMs, nullptr);
    SetTimer(PanelTimerId, PanelTimerMs, nullptr);
    return 0;
}

void CTradeView::CreateTabBar()
{
    CreateBottomTabs(m_tabBooks, this, TabBarId, gFontFactory.GetExistFontName(L"微软雅黑"));
    // Tabs are added from an empty bar so that their positions equal the book numbers: ShowBook
    // takes the bar's current tab directly as a book.
    m_tabBooks.DeleteAll();
    for (const CString& title : TradeBookTabTitles())
        m_tabBooks.Addtab(title, title, title, title, L"");
    m_tabBooks.SetCurtab(m_nCurTab, true);
}

// Sets up the windows of one book and the controls above its grid. Those controls get no real
// place here; PlaceBookExtras gives them one when the book is laid out.
void CTradeView::CreateBook(int book)
{
    T_BookWindows& windows = m_books[book];
    const std::vector<T_GridColumn>& columns = TradeBookColumns(book);
    SetUpViewGrid(windows.grid, windows.vertBar, windows.horzBar, GridIds[book][1], GridIds[book][2],
                  GridIds[book][0], columns);
    windows.grid.SetEditable(FALSE);
    windows.grid.SetDrawFixedCellGridLineAsNormal(book == BookHolds ? 1 : 0);
    windows.grid.SetDrawFixRowExtentBk(true);
    // The books have no odd-row colour: those rows show the background in their cells, and
    // past the last column too (the account views' white would show there as a bar).
    windows.grid.SetClrSettingOddRow(CLR_DEFAULT);
    // Only the header row stays, so the book starts empty until an answer fills it.
    windows.grid.DeleteNonFixedRows();
    for (size_t c = 0; c < columns.size(); ++c)
    {
        windows.grid.SetColumnWidth(static_cast<int>(c), columns[c].width);
        if (CGridCellBase* cell = windows.grid.GetCell(0, static_cast<int>(c)))
            cell->SetTextPadding(CRect(5, 0, 0, 0));
    }

    const CRect none(0, 0, 0, 0);
    switch (book)
    {
    case BookHolds:
        AddTextButton(none, ForceCloseId, L"强平");
        AddTextButton(none, ForceCloseAllId, L"全部强平");
        break;
    case BookOrders:
        AddTextButton(none, CancelId, L"撤单");
        AddTextButton(none, CancelAllId, L"全部撤单");
        CreateRadio(m_radioEntrustAll, L"全部", OrdersAllRadioId, true);
        CreateRadio(m_radioEntrustCancelable, L"可撤", OrdersCancellableRadioId, false);
        break;
    case BookDeals:
        CreateRadio(m_radioDealDetail, L"明细", DealsDetailRadioId, true);
        CreateRadio(m_radioDealByContract, L"按合约汇总", DealsByContractRadioId, false);
        break;
    default:
        break;
    }
}

// Both radios of a pair are made through here, one checked and one not, so each pair starts with a
// valid choice. Later clicks keep it that way through OnFilterRadio.
void CTradeView::CreateRadio(CDibRadioButton& radio, const wchar_t* text, UINT id, bool checked)
{
    radio.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), this, id);
    radio.SetTextColor(RGB(51, 51, 51));
    radio.SetBackColor(BackColor);
    radio.SetTransparentBk(FALSE);
    radio.SetText(text);
    radio.SetTextFont(13, gFontFactory.GetExistFontName(L"微软雅黑"), 400, TRUE);
    radio.SetNeedPostUnchekMessage(false);
    radio.SendMessage(BM_SETCHECK, checked ? 1 : 0);
}

void CTradeView::AddTextButton(const CRect& rect, int id, const wchar_t* caption)
{
    CNCButton button;
    MakeTextButton(button, this, rect, id, caption);
    // The map holds its own copy of the button, and that copy is the one painted, placed and
    // clicked from now on. Adding the same id again would replace it.
    m_mapTextButtons[id] = button;
}

// Gives null for an id that has no button, including -1, so callers can pass the result of
// HitButton or the hover id without checking it first.
CNCButton* CTradeView::FindButton(int id)
{
    auto found = m_mapTextButtons.find(id);
    return found != m_mapTextButtons.end() ? &found->second : nullptr;
}

CNCButton* CTradeView::GetTextButton(int id)
{
    return FindButton(id);
}

void CTradeView::OnSize(UINT nType, int cx, int cy)
{
    CBaseView::OnSize(nType, cx, cy);
    CRect client;
    GetClientRect(&client);
    // The panel takes its full width, or the whole client area when that is narrower.
    const int panelRight = client.left + TradePanelWidth < client.right ? client.left + TradePanelWidth : client.right;
    m_rcPanel = CRect(client.left, client.top, panelRight, client.bottom);
    if (m_pPanel)
        m_pPanel->Layout(m_rcPanel);
    LayoutBooks(client);
}

// Places the book side of the view: the tab bar, the shown book's controls and its grid. Runs on
// every size change and book change, and must hide the other books itself because all of them
// share the same area.
void CTradeView::LayoutBooks(const CRect& client)
{
    // With no room to the right of the panel every book is hidden, and the empty bar rectangle
    // tells OnPaint and PlaceBookExtras to skip their book parts.
    if (client.Width() <= TradePanelWidth || client.Height() <= 0)
    {
        Show(m_tabBooks, false);
        for (int book = 0; book < BookCount; ++book)
            ShowBookGroup(book, false);
        m_rcBookBar = CRect(0, 0, 0, 0);
        return;
    }
    const int left = client.left + TradePanelWidth;
    m_rcBookBar = CRect(left, client.top, client.right, client.top + BookBarHeight);
    if (::IsWindow(m_tabBooks.GetSafeHwnd()))
    {
        // The bar keeps to the right edge: with client.right at 1000 it spans 710 to 990, leaving
        // 10 pixels free.
        m_tabBooks.MoveWindow(client.right - 290, client.top + 5, 280, 24);
        m_tabBooks.ShowWindow(SW_SHOW);
    }
    // This shows both scroll bars of the current book as well; the size tests below hide the ones
    // it does not need.
    for (int book = 0; book < BookCount; ++book)
        ShowBookGroup(book, book == m_nCurTab);
    PlaceBookExtras(m_nCurTab);

    T_BookWindows& shown = m_books[m_nCurTab];
    if (!::IsWindow(shown.grid.GetSafeHwnd()))
        return;
    // The grid first leaves room for both scroll bars, and each bar that proves unneeded gives its
    // strip back. The horizontal bar stops short of the corner, which belongs to the vertical one.
    CRect grid(left, client.top + BookBarHeight, client.right - BarWidth, client.bottom - BarWidth);
    CRect vert(client.right - BarWidth, client.top + BookBarHeight, client.right, client.bottom);
    CRect horz(left, client.bottom - BarWidth, client.right - BarWidth, client.bottom);
    // With 400 pixels below the book bar, content 399 high hides the scroll bar and widens the
    // grid; content of exactly 400 keeps it.
    if (shown.grid.GetVirtualHeight() < client.bottom - (client.top + BookBarHeight))
    {
        Show(shown.vertBar, false);
        grid.right = client.right;
    }
    else
    {
        shown.vertBar.SetSBRect(&vert, TRUE);
        Show(shown.vertBar, true);
    }
    if (shown.grid.GetVirtualWidth() < client.right - left)
    {
        Show(shown.horzBar, false);
        grid.bottom = client.bottom;
    }
    else
    {
        shown.horzBar.SetSBRect(&horz, TRUE);
        Show(shown.horzBar, true);
    }
    shown.grid.MoveWindow(grid.left, grid.top, grid.Width(), grid.Height(), TRUE);
}

// Shows or hides everything that belongs to one book. The text buttons only change a flag, so the
// screen follows at the next paint, while the grids, bars and radios are real windows.
void CTradeView::ShowBookGroup(int book, bool show)
{
    T_BookWindows& windows = m_books[book];
    Show(windows.grid, show);
    Show(windows.vertBar, show);
    Show(windows.horzBar, show);
    // Books without buttons hold -1, for which FindButton returns null.
    const int buttons[BookCount][2] = {
        {ForceCloseId, ForceCloseAllId}, {CancelId, CancelAllId}, {-1, -1}, {-1, -1}};
    for (int id : buttons[book])
    {
        if (CNCButton* button = FindButton(id))
            button->SetVisiable(show ? TRUE : FALSE);
    }
    if (book == BookOrders)
    {
        Show(m_radioEntrustAll, show);
        Show(m_radioEntrustCancelable, show);
    }
    else if (book == BookDeals)
    {
        Show(m_radioDealDetail, show);
        Show(m_radioDealByContract, show);
    }
}

// Places the controls of one book from the top left corner of the book bar, so LayoutBooks must
// have set that rectangle before.
void CTradeView::PlaceBookExtras(int book)
{
    if (m_rcBookBar.IsRectEmpty())
        return;
    const int x0 = m_rcBookBar.left;
    const int y0 = m_rcBookBar.top;
    auto place = [this](int id, const CRect& rect) {
        if (CNCButton* button = FindButton(id))
            button->SetRect(&rect);
    };
    auto move = [](CDibRadioButton& radio, int x, int y, int width) {
        if (::IsWindow(radio.GetSafeHwnd()))
            radio.MoveWindow(x, y, width, 22);
    };
    switch (book)
    {
    case BookHolds:
        place(ForceCloseId, CRect(x0 + 10, y0 + 4, x0 + 85, y0 + 26));
        place(ForceCloseAllId, CRect(x0 + 93, y0 + 4, x0 + 168, y0 + 26));
        break;
    case BookOrders:
        // Neighbours stand 8 pixels apart: a radio at 10 that is 50 wide ends at 60, the next
        // starts at 68 and ends at 118, and the first button starts at 126. A changed width moves
        // all that follow.
        move(m_radioEntrustAll, x0 + 10, y0 + 4, 50);
        move(m_radioEntrustCancelable, x0 + 68, y0 + 4, 50);
        place(CancelId, CRect(x0 + 126, y0 + 4, x0 + 201, y0 + 26));
        place(CancelAllId, CRect(x0 + 209, y0 + 4, x0 + 284, y0 + 26));
        break;
    case BookDeals:
        move(m_radioDealDetail, x0 + 10, y0 + 4, 50);
        move(m_radioDealByContract, x0 + 68, y0 + 4, 100);
        break;
    default:
        break;
    }
}

void CTradeView::ShowBook(int book)
{
    // The check for the same book also ends a second call: the number is stored before the tab bar
    // is set, so a selection notice sent back by the bar returns here.
    if (book < 0 || book >= BookCount || book == m_nCurTab)
        return;
    m_nCurTab = book;
    if (::IsWindow(m_tabBooks.GetSafeHwnd()) && m_tabBooks.GetCurtab() != book)
        m_tabBooks.SetCurtab(book, true);
    CRect client;
    GetClientRect(&client);
    LayoutBooks(client);
    QueryShownBook();
    CRect right = client;
    // The area from 405 pixels rightward is redrawn at once, because the text buttons of the old
    // and new book have no windows that would repaint themselves.
    right.left = client.left + 405;
    RedrawWindow(&right, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

// Draws the whole client area into a memory bitmap and copies it in one step, so the layers
// painted over each other never show as flicker.
void CTradeView::OnPaint()
{
    // Must be made even when the client area is empty: it validates the update region, without
    // which Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    HDC memory = ::CreateCompatibleDC(dc.GetSafeHdc());
    HBITMAP bitmap = ::CreateCompatibleBitmap(dc.GetSafeHdc(), client.Width(), client.Height());
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    auto fill = [memory](const RECT& rect, COLORREF color) {
        HBRUSH brush = ::CreateSolidBrush(color);
        ::FillRect(memory, &rect, brush);
        ::DeleteObject(brush);
    };
    fill(client, BackColor);
    if (!m_rcBookBar.IsRectEmpty())
    {
        fill(m_rcBookBar, BookBarColor);
        // The dividing line is one pixel wide and lies just left of the book bar, in the panel's
        // last column; the panel is painted after it.
        fill(CRect(m_rcBookBar.left - 1, client.top, m_rcBookBar.left, client.bottom), EdgeColor);
        fill(CRect(client.left, client.bottom - 1, m_rcBookBar.right, client.bottom), EdgeColor);
    }
    if (m_pPanel)
        m_pPanel->Paint(memory, dc.m_ps.rcPaint);
    {
        // The inner block ends the Graphics object before the bitmap is copied and deselected, so
        // its drawing is finished and it no longer uses the memory DC.
        Gdiplus::Graphics graphics(memory);
        CRect clip(dc.m_ps.rcPaint);
        for (auto& entry : m_mapTextButtons)
        {
            CRect meet;
            const CRect area = entry.second.GetRect();
            // An empty paint rectangle counts as everything; otherwise only visible buttons that
            // touch it are drawn.
            if (entry.second.IsVisiable() && (clip.IsRectEmpty() || meet.IntersectRect(&clip, &area)))
                entry.second.DrawButton(&graphics);
        }
    }
    ::BitBlt(dc.GetSafeHdc(), 0, 0, client.Width(), client.Height(), memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
}

void CTradeView::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == QueryTimerId)
        QueryCurrentTab();
    else if (nIDEvent == PanelTimerId && m_pPanel)
        m_pPanel->OnTimer();
}

// Finds the button under a point, or -1. The visibility test matters because hidden books keep
// their buttons in the map at overlapping places: a point 130 pixels into the bar lies in both the
// second force-close button and the first cancel button, and only the shown one may answer.
int CTradeView::HitButton(CPoint point)
{
    for (auto& entry : m_mapTextButtons)
    {
        if (entry.second.IsVisiable() && entry.second.IsEnable() && entry.second.PtInButton(point, 0))
            return entry.first;
    }
    return -1;
}

void CTradeView::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The panel takes the raw message parameters, which the handler's own arguments no longer
    // hold. When it reports the press as its own, neither the text buttons nor the base class see
    // it.
    const MSG* msg = GetCurrentMessage();
    if (m_pPanel && msg != nullptr && m_pPanel->OnMouse(WM_LBUTTONDOWN, msg->wParam, msg->lParam))
        return;
    if (CNCButton* button = FindButton(HitButton(point)))
        button->LButtonDown(1);
    CBaseView::OnLButtonDown(nFlags, point);
}

void CTradeView::OnLButtonUp(UINT nFlags, CPoint point)
{
    const MSG* msg = GetCurrentMessage();
    if (m_pPanel && msg != nullptr && m_pPanel->OnMouse(WM_LBUTTONUP, msg->wParam, msg->lParam))
        return;
    if (CNCButton* button = FindButton(HitButton(point)))
        button->LButtonUp(1);
    CBaseView::OnLButtonUp(nFlags, point);
}

void CTradeView::OnMouseMove(UINT nFlags, CPoint point)
{
    const MSG* msg = GetCurrentMessage();
    // Unlike a press, a move goes on whatever the panel answers, so that a button loses its hover
    // state when the pointer passes onto the panel.
    if (m_pPanel && msg != nullptr)
        m_pPanel->OnMouse(WM_MOUSEMOVE, msg->wParam, msg->lParam);
    const int hit = HitButton(point);
    if (hit != m_nHoverButton)
    {
        if (CNCButton* old = FindButton(m_nHoverButton))
            old->MouseLeave(1);
        // The hover id is cleared first and set only for a button that was found, so it never
        // names a missing one.
        m_nHoverButton = -1;
        if (CNCButton* button = FindButton(hit))
        {
            button->MouseHover(1);
            m_nHoverButton = hit;
        }
    }
    // Windows reports a mouse leave once per request, so tracking is asked for again on the first
    // move after each leave. If the request fails the flag stays false and the next move tries
    // again.
    if (!m_bTrackingMouse)
    {
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, GetSafeHwnd(), 0};
        m_bTrackingMouse = ::TrackMouseEvent(&track) != FALSE;
    }
    CBaseView::OnMouseMove(nFlags, point);
}

LRESULT CTradeView::OnMouseLeave(WPARAM wParam, LPARAM lParam)
{
    m_bTrackingMouse = false;
    if (m_pPanel)
        m_pPanel->OnMouse(WM_MOUSELEAVE, wParam, lParam);
    if (CNCButton* button = FindButton(m_nHoverButton))
        button->MouseLeave(1);
    m_nHoverButton = -1;
    return 0;
}

BOOL CTradeView::PreTranslateMessage(MSG* pMsg)
{
    if (m_pPanel && m_pPanel->PreTranslateKey(pMsg))
        return TRUE;
    return CBaseView::PreTranslateMessage(pMsg);
}

// Sorts commands in a fixed order: text buttons, filter radios, context menu, then the panel and
// at last the base class. An id handled here never reaches the panel.
BOOL CTradeView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // The force-close and cancel ids count only when their button exists; otherwise they fall
    // through to the later handlers.
    if (FindButton(static_cast<int>(id)) != nullptr)
    {
        switch (id)
        {
        case ForceCloseId:
        case ForceCloseAllId:
            ForceClose(id == ForceCloseAllId);
            return TRUE;
        case CancelId:
        case CancelAllId:
            CancelOrders(id == CancelAllId);
            return TRUE;
        default:
            break;
        }
    }
    switch (id)
    {
    case OrdersAllRadioId:
    case OrdersCancellableRadioId:
    case DealsDetailRadioId:
    case DealsByContractRadioId:
        // Other notices from the radios are consumed without effect.
        if (HIWORD(wParam) == BN_CLICKED)
            OnFilterRadio(id);
        return TRUE;
    case ExportCommandId:
        // The export takes the grid of the shown tab, with a name prefix chosen by the same
        // number.
        ExportGridToCsv(TradeBookExportPrefix(m_nCurTab), m_books[m_nCurTab].grid);
        return TRUE;
    case CorrectionCommandId:
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(WM_COMMAND, ID_TOOL_MODIFY_HOLD, 0);
        return TRUE;
    default:
        break;
    }
    if (m_pPanel && m_pPanel->OnCommand(wParam, lParam))
        return TRUE;
    return CBaseView::OnCommand(wParam, lParam);
}

// Sets both radios from the clicked id, then asks for the shown book again. A click on the
// by-contract radio, for example, clears the detail radio and checks the other. Any id that is not
// an orders radio is treated as a deals one, so callers must pass one of the four.
void CTradeView::OnFilterRadio(UINT id)
{
    // The two radios of a book are one choice, whatever the dialog manager's group search finds.
    if (id == OrdersAllRadioId || id == OrdersCancellableRadioId)
    {
        m_radioEntrustAll.SendMessage(BM_SETCHECK, id == OrdersAllRadioId ? 1 : 0);
        m_radioEntrustCancelable.SendMessage(BM_SETCHECK, id == OrdersAllRadioId ? 0 : 1);
    }
    else
    {
        m_radioDealDetail.SendMessage(BM_SETCHECK, id == DealsDetailRadioId ? 1 : 0);
        m_radioDealByContract.SendMessage(BM_SETCHECK, id == DealsDetailRadioId ? 0 : 1);
    }
    QueryShownBook();
}

int CTradeView::BookOfGrid(UINT gridId) const
{
    for (int book = 0; book < BookCount; ++book)
    {
        if (GridIds[book][0] == gridId)
            return book;
    }
    return -1;
}

BOOL CTradeView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr)
        return CBaseView::OnNotify(wParam, lParam, pResult);
    if (header->idFrom == TabBarId && header->code == static_cast<UINT>(TCN_SELCHANGE))
    {
        ShowBook(m_tabBooks.GetCurtab());
        *pResult = 0;
        return TRUE;
    }
    const int book = BookOfGrid(static_cast<UINT>(header->idFrom));
    if (book >= 0)
    {
        const GV_NOTIFYINFO* info = reinterpret_cast<const GV_NOTIFYINFO*>(lParam);
        if (header->code == static_cast<UINT>(GRIDN_SELCHANGED))
        {
            // While a selection is being restored the change is still consumed, but not treated as
            // the operator's choice.
            if (!m_bRestoringSelection)
                OnBookSelectionChanged(book);
            *pResult = 1;
            return TRUE;
        }
        if (header->code == static_cast<UINT>(NM_RCLICK))
        {
            // Row 0 is the header and opens no menu.
            if (info->iRow != 0)
                OpenContextMenu();
            *pResult = 1;
            return TRUE;
        }
        if (header->code == static_cast<UINT>(NM_DBLCLK) && book == BookHolds)
        {
            // Only a hold of the selected sub-account goes into the panel.
            const int row = info->iRow - m_books[book].grid.GetFixedRowCount();
            // Grid rows count the header while m_vecHold does not: with one fixed row, grid row 3
            // is m_vecHold[2], and a double click on the header gives -1 and is refused. This
            // relies on the grid showing the holds in the vector's order.
            if (m_pPanel && IsBookOf(BookHolds, GetSelectedSubAccount()) && row >= 0 &&
                row < static_cast<int>(m_vecHold.size()))
                m_pPanel->OnHoldChosen(m_vecHold[row]);
            *pResult = 0;
            return TRUE;
        }
    }
    // Reached by notifications from other controls and by those codes of the tab bar and grids
    // that were not handled above.
    if (m_pPanel && m_pPanel->OnNotify(wParam, lParam, pResult))
        return TRUE;
    return CBaseView::OnNotify(wParam, lParam, pResult);
}

// Opens the menu at the mouse pointer, in the screen coordinates that TrackPopupMenu expects. The
// choice arrives later as a command in OnCommand.
void CTradeView::OpenContextMenu()
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    menu.AppendMenu(MF_STRING, ExportCommandId, L"导出数据");
    menu.AppendMenu(MF_STRING, CorrectionCommandId, L"修正持仓");
    CPoint point;
    GetCursorPos(&point);
    // The commands come back to this view; the frame's correction command is called from here.
    menu.TrackPopupMenu(TPM_VERTICAL, point.x, point.y, this);
}

// Runs for each pushed quote: the panel gets the contract with its details, then the profit of the
// holds is refreshed for that contract.
void CTradeView::OnQuoteUpdate(CMerch* merch, T_PushDetail* detail)
{
    if (m_pPanel)
        m_pPanel->OnQuoteUpdate(merch, detail);
    RefreshHoldProfit(merch);
}

// Also called when the selection was cleared, so the book query and the panel must both cope with
// having no sub-account.
void CTradeView::OnSubAccountSelected()
{
    QueryShownBook();
    if (m_pPanel)
        m_pPanel->OnSubAccountSelected();
}

void CTradeView::OnQuoteRowSelected(CMerch* merch)
{
    if (m_pPanel)
        m_pPanel->OnQuoteRowSelected(merch);
}
