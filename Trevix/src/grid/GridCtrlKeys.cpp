// CGridCtrl: the keys. Navigation keys move the focus cell and, while no mouse operation runs,
// the selection with it; Ctrl and Shift combinations reach the clipboard commands; typed
// characters open the in-place editor.
#include <Trevix/GridCtrl.h>
#include <Trevix/XTipWnd.h>

#include <algorithm>

namespace
{
bool IsKeyHeld(int nVirtKey)
{
    return (::GetKeyState(nVirtKey) & 0x8000) != 0;
}

// The first row below (nStep 1) or above (nStep -1) nRow with a height, not above the first
// non-fixed row; -1 when there is none.
int NextShownRow(const CGridCtrl& grid, int nRow, int nStep)
{
    for (int row = nRow + nStep; row >= grid.GetFixedRowCount() && row < grid.GetRowCount(); row += nStep)
    {
        if (grid.GetRowHeight(row) > 0)
        {
            return row;
        }
    }
    return -1;
}

// The last row up to nLastRow that ends inside the client area, counted from the first
// non-fixed row below the fixed rows; -1 when none does.
int LastRowInClient(CGridCtrl& grid, int nLastRow)
{
    CRect rect;
    grid.GetClientRect(rect);
    int total = grid.GetFixedRowHeight();
    int last = -1;
    for (int row = grid.GetFixedRowCount(); row <= nLastRow; row++)
    {
        total += grid.GetRowHeight(row);
        if (total > rect.bottom)
        {
            break;
        }
        if (grid.GetRowHeight(row) > 0)
        {
            last = row;
        }
    }
    return last;
}

// The same for columns, up to the last column.
int LastColumnInClient(CGridCtrl& grid)
{
    CRect rect;
    grid.GetClientRect(rect);
    int total = grid.GetFixedColumnWidth();
    int last = -1;
    for (int col = grid.GetFixedColumnCount(); col < grid.GetColumnCount(); col++)
    {
        total += grid.GetColumnWidth(col);
        if (total > rect.right)
        {
            break;
        }
        if (grid.GetColumnWidth(col) > 0)
        {
            last = col;
        }
    }
    return last;
}

// Where Right and Tab go from the focus column. A list-mode grid selects whole rows, so there
// the keys scroll: the target is the first column out of view (one past the last when all are in
// view). A grid of cells steps to the next column, so that no column in view is passed over.
int ColumnRightOf(CGridCtrl& grid, int nRow, int nCol)
{
    if (!grid.GetListMode())
    {
        return nCol + 1;
    }
    int target = nCol;
    while (target < grid.GetColumnCount() && grid.IsCellVisible(nRow, target))
    {
        target++;
    }
    return target;
}

// Where Left and Shift+Tab go: the mirror of ColumnRightOf, never into the fixed columns (so a
// grid without fixed columns reaches its column 0). In list mode the scan for a column out of
// view ends at the first non-fixed column. Below the fixed columns when there is nowhere to go.
int ColumnLeftOf(CGridCtrl& grid, int nRow, int nCol)
{
    if (!grid.GetListMode())
    {
        return nCol - 1;
    }
    int target = nCol;
    while (target > grid.GetFixedColumnCount() && grid.IsCellVisible(nRow, target))
    {
        target--;
    }
    return (target >= nCol) ? grid.GetFixedColumnCount() - 1 : target;
}

// From nCol on, the first column with a width in the direction of travel, not into the fixed
// columns; -1 or the column count when there is none.
int SkipHiddenColumns(const CGridCtrl& grid, int nCol, bool bForward)
{
    if (bForward)
    {
        while (nCol < grid.GetColumnCount() && grid.GetColumnWidth(nCol) == 0)
            nCol++;
        return nCol;
    }
    while (nCol >= grid.GetFixedColumnCount() && grid.GetColumnWidth(nCol) == 0)
        nCol--;
    return nCol < grid.GetFixedColumnCount() ? -1 : nCol;
}

// Selected cells look different with and without the focus unless they are shown alike.
void InvalidateSelectionLook(CGridCtrl& grid)
{
    if (grid.IsShowSelectWhenLoseFocus())
    {
        return;
    }
    const CCellRange range = grid.GetSelectedCellRange();
    if (range.IsValid())
    {
        grid.InvalidateCellRect(range);
    }
}
} // namespace

void CGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    HideTitleTip();
    if (!IsValid(m_idCurrentCell))
    {
        m_idCurrentCell = GetTopleftNonFixedCell();
        if (IsValid(m_idCurrentCell))
        {
            SetItemState(m_idCurrentCell.row, m_idCurrentCell.col,
                         GetItemState(m_idCurrentCell.row, m_idCurrentCell.col) | CELL_STATE_FOCUSED);
        }
    }
    if (!IsValid(m_idCurrentCell))
    {
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }

    const CCellID focus = m_idCurrentCell;
    CCellID next = focus;
    BOOL bHorzScrolled = FALSE;
    BOOL bVertScrolled = FALSE;
    BOOL bChangeLine = FALSE;
    const bool bShift = IsKeyHeld(VK_SHIFT);
    const bool bCtrl = IsKeyHeld(VK_CONTROL);
    const bool bTab = (nChar == VK_TAB);

    // The clipboard keys; they go on to the default processing below.
    if (bCtrl)
    {
        switch (nChar)
        {
        case VK_INSERT:
        case 'C':
            OnEditCopy();
            break;
        case 'A':
            OnEditSelectAll();
            break;
        case 'V':
            OnEditPaste();
            break;
        case 'X':
            OnEditCut();
            break;
        case VK_ADD:
            AutoSizeColumns(0);
            Invalidate();
            break;
        default:
            break;
        }
    }
    else if (bShift && nChar == VK_INSERT)
    {
        OnEditPaste();
    }

    switch (nChar)
    {
    case VK_DELETE:
        CutSelectedText();
        break;

    case VK_DOWN:
    case VK_UP:
    {
        const int row = NextShownRow(*this, focus.row, nChar == VK_DOWN ? 1 : -1);
        if (row >= 0)
        {
            const CCellID candidate(row, focus.col);
            if (IsVisibleVScroll() || GetVisibleNonFixedCellRange().InRange(candidate) || IsCellVisible(candidate))
            {
                next.row = row;
            }
        }
        if (next == focus)
        {
            SendMessageToParent(next.row, next.col, nChar == VK_DOWN ? GRIDN_DOWNATBOTTOM : GRIDN_UPATTOP);
        }
        break;
    }

    case VK_RIGHT:
    case VK_LEFT:
    case VK_TAB:
    {
        const bool bForward = (nChar == VK_RIGHT) || (bTab && !bShift);
        if (bTab && !bShift && m_bQuitFocusOnTab)
        {
            CWnd* pParent = GetParent();
            if (pParent != NULL)
            {
                pParent->SendMessage(WM_NEXTDLGCTL, 0, 0);
            }
            return;
        }
        int col = bForward ? ColumnRightOf(*this, focus.row, focus.col) : ColumnLeftOf(*this, focus.row, focus.col);
        col = SkipHiddenColumns(*this, col, bForward);
        const bool bAtEnd = bForward ? col >= m_nCols : col < 0;
        if (bTab)
        {
            // Tab past the end of a row goes on at the start of the next; Shift+Tab before the
            // start of a row goes back to the end of the one above.
            const int row = bAtEnd ? NextShownRow(*this, focus.row, bForward ? 1 : -1) : -1;
            if (row >= 0 && (IsCellVisible(row, focus.col) || IsVisibleVScroll()))
            {
                next.row = row;
                col = SkipHiddenColumns(*this, bForward ? m_nFixedCols : m_nCols - 1, bForward);
                bChangeLine = TRUE;
            }
            else
            {
                CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
            }
        }
        if (col < 0 || col >= m_nCols || (!IsCellVisible(next.row, col) && !IsVisibleHScroll()))
        {
            col = focus.col;
        }
        next.col = col;
        break;
    }

    case VK_NEXT:
    case VK_PRIOR:
    {
        const bool bDown = (nChar == VK_NEXT);
        const CCellID topLeftBefore = GetTopleftNonFixedCell(TRUE);
        SendMessage(WM_VSCROLL, bDown ? SB_PAGEDOWN : SB_PAGEUP, 0);
        bVertScrolled = TRUE;
        const CCellID topLeftAfter = GetTopleftNonFixedCell(TRUE);
        const int scrolled = topLeftAfter.row - topLeftBefore.row;
        if (bDown)
        {
            const int lastRow = m_nRows - 1;
            if (scrolled != 0)
                next.row = std::min(focus.row + scrolled, lastRow);
            else if (!IsCellVisible(lastRow, focus.col) && !IsVisibleVScroll())
                next.row = std::max(focus.row, LastRowInClient(*this, m_nRows - 2));
            else
                next.row = lastRow;
        }
        else
        {
            next.row = (scrolled != 0) ? std::max(focus.row + scrolled, m_nFixedRows) : m_nFixedRows;
        }
        break;
    }

    case VK_HOME:
        if (!bCtrl)
        {
            SendMessage(WM_HSCROLL, SB_LEFT, 0);
            bHorzScrolled = TRUE;
            next.col = m_nFixedCols;
        }
        else
        {
            SendMessage(WM_VSCROLL, SB_TOP, 0);
            SendMessage(WM_HSCROLL, SB_LEFT, 0);
            bVertScrolled = TRUE;
            bHorzScrolled = TRUE;
            next = CCellID(m_nFixedRows, m_nFixedCols);
        }
        while (next.col < m_nCols - 1 && GetColumnWidth(next.col) == 0)
            next.col++;
        while (next.row < m_nRows - 1 && GetRowHeight(next.row) == 0)
            next.row++;
        break;

    case VK_END:
        if (!bCtrl)
        {
            SendMessage(WM_HSCROLL, SB_RIGHT, 0);
            bHorzScrolled = TRUE;
            next.col = m_nCols - 1;
        }
        else
        {
            SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
            SendMessage(WM_HSCROLL, SB_RIGHT, 0);
            bVertScrolled = TRUE;
            bHorzScrolled = TRUE;
            next = CCellID(m_nRows - 1, m_nCols - 1);
        }
        if (IsVisibleHScroll())
        {
            while (next.col > m_nFixedCols && GetColumnWidth(next.col) == 0)
                next.col--;
        }
        else
        {
            next.col = std::max(focus.col, LastColumnInClient(*this));
        }
        // Plain End stays in its row; Ctrl+End goes down to the last row that can be shown.
        if (bCtrl)
        {
            if (IsVisibleVScroll())
            {
                while (next.row > m_nFixedRows && GetRowHeight(next.row) == 0)
                    next.row--;
            }
            else
            {
                const int last = LastRowInClient(*this, m_nRows - 1);
                if (last > focus.row)
                    next.row = last;
            }
        }
        break;

    case VK_F2:
        OnEditCell(focus.row, focus.col, CPoint(-1, -1), VK_LBUTTON);
        break;

    default:
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }

    if (m_bBlindKeyFocus)
    {
        // The owner asked that this one key press leaves the focus where it is.
        m_bBlindKeyFocus = false;
        return;
    }
    if (!IsValid(next))
    {
        return;
    }
    if (m_MouseMode == GMM_IDLE)
    {
        // A mouse operation under way keeps its own selection; otherwise the key selects.
        m_PrevSelectedCellMap.RemoveAll();
        m_MouseMode = GetListMode() ? GMM_SELECT_ROWS : GMM_SELECT_CELLS;
        if (!bShift || bTab)
        {
            m_cellAnchor = next;
        }
        SendMessageToParent(next.row, next.col, GRIDN_SELCHANGING);
        OnSelecting(next);
        SendMessageToParent(next.row, next.col, GRIDN_SELCHANGED);
        m_MouseMode = GMM_IDLE;
    }
    SetFocusCell(next);

    if (!IsCellVisible(next))
    {
        switch (nChar)
        {
        case VK_TAB:
            if (bChangeLine)
            {
                SendMessage(WM_VSCROLL, bShift ? SB_LINEUP : SB_LINEDOWN, 0);
                bVertScrolled = TRUE;
                SetScrollPos32(SB_HORZ, bShift ? m_nHScrollMax : 0, TRUE);
            }
            else
            {
                SendMessage(WM_HSCROLL, bShift ? SB_LINELEFT : SB_LINERIGHT, 0);
                bHorzScrolled = TRUE;
            }
            break;
        case VK_LEFT:
            SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
            bHorzScrolled = TRUE;
            break;
        case VK_RIGHT:
            SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
            bHorzScrolled = TRUE;
            break;
        case VK_UP:
            SendMessage(WM_VSCROLL, SB_LINEUP, 0);
            bVertScrolled = TRUE;
            break;
        case VK_DOWN:
            SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
            bVertScrolled = TRUE;
            break;
        default:
            break;
        }
        EnsureVisible(next);
        Invalidate();
    }
    EnsureVisible(next);
    if (bHorzScrolled)
    {
        SendMessage(WM_HSCROLL, SB_ENDSCROLL, 0);
    }
    if (bVertScrolled)
    {
        SendMessage(WM_VSCROLL, SB_ENDSCROLL, 0);
    }
}

void CGridCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!IsKeyHeld(VK_CONTROL) && m_MouseMode == GMM_IDLE && nChar != VK_ESCAPE && IsBindHotKey()
        && !(nChar == VK_TAB && m_bHandleTabKey))
    {
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), nChar);
    }
    CWnd::OnChar(nChar, nRepCnt, nFlags);
}

LRESULT CGridCtrl::OnImeChar(WPARAM wParam, LPARAM /*lParam*/)
{
    if (!IsKeyHeld(VK_CONTROL) && m_MouseMode == GMM_IDLE && wParam != VK_ESCAPE)
    {
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), (UINT)wParam);
    }
    return 0;
}

void CGridCtrl::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CWnd::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

// ---- Focus messages ------------------------------------------------------------------------------

void CGridCtrl::OnSetFocus(CWnd* pOldWnd)
{
    InvalidateSelectionLook(*this);
    CWnd::OnSetFocus(pOldWnd);
}

void CGridCtrl::OnKillFocus(CWnd* pNewWnd)
{
    InvalidateSelectionLook(*this);
    CWnd::OnKillFocus(pNewWnd);
}

void CGridCtrl::OnDestroy()
{
    KillTimer(2);
    if (m_pTitleTip != NULL && ::IsWindow(m_pTitleTip->GetSafeHwnd()))
    {
        m_pTitleTip->DestroyWindow();
    }
    CWnd::OnDestroy();
}
