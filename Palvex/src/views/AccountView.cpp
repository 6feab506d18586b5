/*
 * Runs the window of an account pane: a timer tick or a currency button calls Query, and rows come
 * back through ShowRows, which fills the grid and selects the chosen account again. m_rows mirrors
 * the grid below its header row, and m_strSelectedKey carries the choice from one answer to the
 * next. A selection made in the grid is turned into that key by way of m_rows, while
 * m_bRestoringSelection keeps ShowRows's own selection calls out of that path. Ids, columns and
 * the rows of no answer come from the derived class, and OnCreate already needs them.
 */
#include "views/AccountView.h"

#include "views/GridExport.h"

#include <Trevix/FontFactory.h>
#include <Trevix/GridCellSys.h>
#include <fw/DC.h>
#include <fw/Menu.h>

#include <algorithm>

namespace
{
const UINT CellFormat = DT_VCENTER | DT_SINGLELINE;
const UINT NumberFormat = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
const int HeaderHeight = 28;
const int BarWidth = 12;
} // namespace

BEGIN_MESSAGE_MAP(CAccountView, CBaseView)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CAccountView::CAccountView()
    : m_rcHeader(0, 0, 0, 0)
{
}

// The order matters: the base call registers the view, LoadViewFace fills the fonts that
// SetUpViewGrid reads, and the grid must exist before ShowRows can draw into it.
int CAccountView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CBaseView::OnCreate(lpCreateStruct) == -1)
        return -1;
    LoadViewFace(this);
    const T_Ids& ids = Ids();
    CreateRadio(m_radioBase, L"基币", ids.radioBase, true);
    CreateRadio(m_radioAll, L"所有币种", ids.radioAll, false);
    m_captionButton.Create(ids.captionText, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), this, ids.caption);
    SetUpViewGrid(m_grid, m_vertBar, m_horzBar, ids.vertBar, ids.horzBar, ids.grid, Columns());
    // SetUpViewGrid leaves ten rows, one of them the header; the nine blank ones go before the
    // first rows are drawn.
    m_grid.DeleteNonFixedRows();
    ShowRows(RowsOfNoAnswer());
    SetTimer(ids.timer, 1000, nullptr);
    return 0;
}

void CAccountView::CreateRadio(CDibRadioButton& radio, const wchar_t* text, UINT id, bool checked)
{
    radio.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), this, id);
    radio.SetTextColor(RGB(51, 51, 51));
    radio.SetBackColor(RGB(240, 240, 240));
    radio.SetTransparentBk(FALSE);
    radio.SetText(text);
    radio.SetTextFont(13, gFontFactory.GetExistFontName(L"微软雅黑"), 400, TRUE);
    radio.SetNeedPostUnchekMessage(true);
    radio.SendMessage(BM_SETCHECK, checked ? 1 : 0);
}

// Before the button exists the answer is 0, the same choice OnCreate checks at the start.
int CAccountView::GetCurrencyChoice() const
{
    if (!::IsWindow(m_radioBase.GetSafeHwnd()))
        return 0;
    return m_radioBase.SendMessage(BM_GETCHECK) == BST_CHECKED ? 0 : 1;
}

// Fills only the strip behind the radio buttons and the caption button. The base's OnEraseBkgnd
// paints nothing, so without this the strip would keep stale pixels.
void CAccountView::OnPaint()
{
    // Made before the early return: its construction validates the update region, without which
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (m_rcHeader.Width() <= 0 || m_rcHeader.Height() <= 0)
        return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, m_rcHeader.Width(), m_rcHeader.Height());
    CBitmap* old = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, m_rcHeader.Width(), m_rcHeader.Height(), RGB(240, 240, 240));
    dc.BitBlt(m_rcHeader.left, m_rcHeader.top, m_rcHeader.Width(), m_rcHeader.Height(), &memory, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while a device context holds it, so the old one goes back before
    // the destructors run.
    memory.SelectObject(old);
}

// Can run before OnCreate has made the children, hence the window checks. In a client area of 800
// x 400 the strip takes y 0 to 28, the horizontal bar y 388 to 400, the vertical bar x 788 to 800
// between them, and the grid the remaining 788 x 360.
void CAccountView::OnSize(UINT nType, int cx, int cy)
{
    CBaseView::OnSize(nType, cx, cy);
    CRect client;
    GetClientRect(&client);
    if (::IsWindow(m_radioBase.GetSafeHwnd()))
        m_radioBase.MoveWindow(client.left + 10, client.top + 5, 50, 18);
    if (::IsWindow(m_radioAll.GetSafeHwnd()))
        m_radioAll.MoveWindow(client.left + 70, client.top + 5, 75, 18);
    if (::IsWindow(m_captionButton.GetSafeHwnd()))
        m_captionButton.MoveWindow(client.right - 75, client.top + 3, 65, 24);
    m_rcHeader = CRect(client.left, client.top, client.right, client.top + HeaderHeight);
    CRect horz(client.left, client.bottom - BarWidth, client.right, client.bottom);
    CRect vert(client.right - BarWidth, client.top + HeaderHeight, client.right, client.bottom - BarWidth);
    if (::IsWindow(m_horzBar.GetSafeHwnd()))
        m_horzBar.SetSBRect(&horz, TRUE);
    if (::IsWindow(m_vertBar.GetSafeHwnd()))
        m_vertBar.SetSBRect(&vert, TRUE);
    if (::IsWindow(m_grid.GetSafeHwnd()))
    {
        m_grid.MoveWindow(client.left, client.top + HeaderHeight, client.right - BarWidth - client.left,
                          client.bottom - BarWidth - (client.top + HeaderHeight));
        // SetUpViewGrid sets no widths; they are applied here, and each resize puts the table's
        // widths back.
        const std::vector<T_GridColumn>& columns = Columns();
        for (size_t i = 0; i < columns.size(); ++i)
            m_grid.SetColumnWidth(static_cast<int>(i), columns[i].width);
    }
}

void CAccountView::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == Ids().timer)
        Query(GetCurrencyChoice(), CHttpDataManager::AskedByTimer);
}

BOOL CAccountView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const T_Ids& ids = Ids();
    if (id == ids.radioBase || id == ids.radioAll)
    {
        // The two buttons are one choice, whatever the group search of the dialog manager finds.
        const bool base = id == ids.radioBase;
        m_radioBase.SendMessage(BM_SETCHECK, base ? 1 : 0);
        m_radioAll.SendMessage(BM_SETCHECK, base ? 0 : 1);
        Query(base ? 0 : 1, CHttpDataManager::AskedByOperator);
        return TRUE;
    }
    if (id == ids.exportCommand)
    {
        ExportGridToCsv(ids.exportPrefix, m_grid);
        return TRUE;
    }
    return CBaseView::OnCommand(wParam, lParam);
}

// For the two grid codes handled here, TRUE ends the routing and *pResult is what the grid gets
// back from its notification.
BOOL CAccountView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr || header->idFrom != Ids().grid)
        return CBaseView::OnNotify(wParam, lParam, pResult);
    if (header->code == static_cast<UINT>(GRIDN_SELCHANGED))
    {
        // While ShowRows restores the selection, a change is not the operator's; taking it up
        // could overwrite the key being restored.
        if (!m_bRestoringSelection)
            OnGridSelectionChanged();
        *pResult = 1;
        return TRUE;
    }
    if (header->code == static_cast<UINT>(NM_RCLICK))
    {
        const GV_NOTIFYINFO* info = reinterpret_cast<const GV_NOTIFYINFO*>(lParam);
        // Row 0 is the header, which has no menu.
        if (info->iRow != 0)
            OpenContextMenu();
        *pResult = 1;
        return TRUE;
    }
    return CBaseView::OnNotify(wParam, lParam, pResult);
}

void CAccountView::OpenContextMenu()
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    menu.AppendMenu(MF_STRING, Ids().exportCommand, L"导出数据");
    CPoint point;
    GetCursorPos(&point);
    // The chosen item reaches this window as a WM_COMMAND, so the export itself runs in OnCommand.
    menu.TrackPopupMenu(TPM_VERTICAL, point.x, point.y, this);
}

// Translates the selected grid row into an account key. With one header row, grid row 3 is
// m_rows[2]. A totals row has an empty key, so selecting it clears the choice just as an invalid
// range does. The derived class is told even when the key is the same as before.
void CAccountView::OnGridSelectionChanged()
{
    CString key;
    const CCellRange range = m_grid.GetSelectedCellRange();
    if (range.IsValid())
    {
        const int index = range.GetMinRow() - m_grid.GetFixedRowCount();
        if (index >= 0 && index < static_cast<int>(m_rows.size()))
            key = m_rows[index].key;
    }
    m_strSelectedKey = key;
    OnSelectedAccountChanged();
}

void CAccountView::ShowRows(const std::vector<T_AccountRow>& rows)
{
    // Kept even when there is no grid yet, so GetRows answers with the latest rows either way.
    m_rows = rows;
    if (!::IsWindow(m_grid.GetSafeHwnd()))
        return;
    const int fixed = m_grid.GetFixedRowCount();
    // Every row height set while the grid draws recomputes its scroll range over all rows and
    // redraws the bar. The grid does not heed WM_SETREDRAW, so a redraw lock on its window would
    // not stop that: its own drawing switch waits for the last row.
    m_grid.SetRedraw(FALSE, FALSE);
    m_grid.SetRowCount(fixed + static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const int gridRow = fixed + static_cast<int>(i);
        if (Ids().rowHeight > 0)
            m_grid.SetRowHeight(gridRow, Ids().rowHeight);
        DrawRow(gridRow, rows[i]);
    }
    m_grid.SetRedraw(TRUE, TRUE);

    // The selection stays on the account, wherever the answer put its row.
    m_bRestoringSelection = true;
    // Looks the key up in the new rows, so an account that moved from index 1 to index 4 is
    // selected at its new place. An empty key finds nothing and the selection is cleared below.
    const int index = FindAccountRow(m_rows, m_strSelectedKey);
    if (index >= 0)
    {
        const int gridRow = fixed + index;
        m_grid.SetSelectedRange(gridRow, 0, gridRow, m_grid.GetColumnCount() - 1, FALSE, TRUE);
        m_grid.SetFocusCell(gridRow, 0);
    }
    else
    {
        m_grid.SetSelectedRange(-1, -1, -1, -1, FALSE, TRUE);
    }
    m_bRestoringSelection = false;
    // An answer without accounts is a failed query (the service lists every account it has):
    // the choice stays, so that the next good answer shows the chosen account selected again.
    const bool anyAccount = std::any_of(rows.begin(), rows.end(), [](const T_AccountRow& row) { return !row.totals; });
    // With account A chosen, an answer holding only totals rows leaves the key alone, while one
    // that lists B but not A empties it. The key is emptied before the call, so that
    // GetSelectedKey already says "none" inside it.
    if (index < 0 && !m_strSelectedKey.IsEmpty() && anyAccount)
    {
        // The selected account is gone from the answer.
        m_strSelectedKey.Empty();
        OnSelectedAccountChanged();
    }
    m_grid.Refresh();
}

// The key is emptied before ShowRows, which then finds nothing to select and no lost account to
// report. The change is told once, here, after the grid shows the empty state.
void CAccountView::ShowNoAccounts()
{
    const bool hadSelection = !m_strSelectedKey.IsEmpty();
    m_strSelectedKey.Empty();
    ShowRows(RowsOfNoAnswer());
    if (hadSelection)
        OnSelectedAccountChanged();
}

// Writes one row into cells that are reused from answer to answer, so format, colour and text are
// all set again each time.
void CAccountView::DrawRow(int gridRow, const T_AccountRow& row)
{
    for (size_t c = 0; c < row.cells.size(); ++c)
    {
        const int column = static_cast<int>(c);
        if (column == 0)
        {
            // Changing the type replaces the cell object, so it comes before the cell is fetched
            // and filled. The row-number column needs this type for its own green stripes.
            m_grid.SetCellType(gridRow, 0, RUNTIME_CLASS(CGridCellSys));
            if (CGridCellSys* number = dynamic_cast<CGridCellSys*>(m_grid.GetCell(gridRow, 0)))
            {
                number->SetUserSettingColor(true);
                number->SetClrEvenRow(RGB(208, 244, 202));
                number->SetClrOddRow(RGB(238, 255, 238));
            }
        }
        CGridCellBase* cell = m_grid.GetCell(gridRow, column);
        if (cell == nullptr)
            continue;
        cell->SetFormat(column == 0 ? NumberFormat : CellFormat);
        // CLR_DEFAULT also wipes the red or green that an earlier answer left in this cell.
        cell->SetTextClr(row.cells[c].color == NoOwnColor ? CLR_DEFAULT : row.cells[c].color);
        cell->SetText(row.cells[c].text);
    }
}
