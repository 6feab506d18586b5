// CGridCtrl: the mouse. One state, the mouse mode, follows the pointer: hovering over a divider,
// selecting by dragging, resizing a column or row with an inverted bar, a pending edit or drag,
// and the clicks on fixed rows and columns (sorting, renumbering the index column).
#include <Trevix/GridCtrl.h>
#include <Trevix/GridCellCheck.h>
#include <Trevix/XTipWnd.h>

#include <fw/WaitCursor.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// The text of the index column's header: the column whose rows are numbered.
const wchar_t kIndexColumnTitle[] = L"\x5E8F";  // "序"

// The window class of dialogs (WC_DIALOG).
const ULONG_PTR kDialogClassAtom = 0x8002;

// A dialog reads WM_USER + 1 as DM_SETDEFID: the first-column notice would make the grid's
// address its default button's id, so Enter would no longer press the button it pressed. A
// dialog is of the system's dialog class or of a class of its own, which must keep the dialog
// manager's window bytes (DLGWINDOWEXTRA) as the system's does.
bool IsDialog(const CWnd& wnd)
{
    const HWND hWnd = wnd.GetSafeHwnd();
    return ::GetClassLongPtrW(hWnd, GCW_ATOM) == kDialogClassAtom
           || ::GetClassLongPtrW(hWnd, GCL_CBWNDEXTRA) >= DLGWINDOWEXTRA;
}

void SetSystemCursor(LPCWSTR pszCursor)
{
    ::SetCursor(::LoadCursorW(NULL, pszCursor));
}

// The point lies on the cell's text (the cell's own text rectangle inside its cell rectangle).
bool IsPointInCellText(CGridCtrl& grid, const CCellID& cell, const CPoint& point)
{
    CGridCellBase* pCell = grid.GetCell(cell.row, cell.col);
    CRect rect;
    if (pCell == NULL || !grid.GetCellRect(cell.row, cell.col, rect) || !pCell->GetTextRect(rect))
    {
        return false;
    }
    return rect.PtInRect(point) != FALSE;
}

// Inverts a tracking bar in a window device context; nothing without one.
void InvertBar(CWnd& wnd, const CRect& bar)
{
    CDC* pDC = wnd.GetDC();
    if (pDC == NULL)
    {
        return;
    }
    pDC->InvertRect(bar);
    wnd.ReleaseDC(pDC);
}

// The column bar covers the height of row 0; the row bar spans the client width.
CRect ColumnBarAt(CGridCtrl& grid, int x)
{
    CRect client;
    grid.GetClientRect(client);
    return CRect(x, client.top, x + 2, client.top + grid.GetRowHeight(0));
}

CRect RowBarAt(CGridCtrl& grid, int y)
{
    CRect client;
    grid.GetClientRect(client);
    return CRect(client.left, y, client.right, y + 2);
}
} // namespace

CPoint CGridCtrl::GetPointClicked(int nRow, int nCol, const CPoint& point)
{
    CPoint origin;
    if (!GetCellOrigin(nRow, nCol, &origin))
    {
        return CPoint(0, 0);
    }
    return CPoint(point.x - origin.x, point.y - origin.y);
}

// ---- Wheel, move and leave -----------------------------------------------------------------------

BOOL CGridCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (m_nRowsPerWheelNotch == -1)
    {
        const int notches = zDelta / 120;
        for (int i = 0; i < std::abs(notches); i++)
            PostMessage(WM_VSCROLL, notches > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
    }
    else
    {
        const int lines = zDelta * m_nRowsPerWheelNotch / 120;
        for (int i = 0; i < std::abs(lines); i++)
            PostMessage(WM_VSCROLL, lines > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    }
    return CWnd::OnMouseWheel(nFlags, zDelta, pt);
}

void CGridCtrl::OnMouseMove(UINT /*nFlags*/, CPoint point)
{
    TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&track);

    CRect client;
    GetClientRect(client);
    if (m_MouseMode != GMM_DRAGGING && !client.PtInRect(point))
    {
        return;
    }
    if (m_pUserCB != NULL)
    {
        m_pUserCB->OnGridMouseMove(point);
    }

    if (!m_bLButtonHeld || m_MouseMode == GMM_IDLE)
    {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point))
        {
            if (m_MouseMode != GMM_OVER_COLUMN_EDGE)
            {
                SetSystemCursor(IDC_SIZEWE);
                m_MouseMode = GMM_OVER_COLUMN_EDGE;
            }
        }
        else if (m_bAllowRowResize && MouseOverRowResizeArea(point))
        {
            if (m_MouseMode != GMM_OVER_ROW_EDGE)
            {
                SetSystemCursor(IDC_SIZENS);
                m_MouseMode = GMM_OVER_ROW_EDGE;
            }
        }
        else if (m_MouseMode != GMM_IDLE)
        {
            SetSystemCursor(IDC_ARROW);
            m_MouseMode = GMM_IDLE;
        }

        if (m_MouseMode == GMM_IDLE)
        {
            const CCellID cell = GetCellFromPt(point);
            CGridCellBase* pCell = IsValid(cell) ? GetCell(cell.row, cell.col) : NULL;
            if (pCell != NULL && (!GetVirtualMode() || m_bTitleTips))
            {
                pCell->OnMouseOver();
            }
            // The tip shows once the pointer has rested (timer 3).
            if (point != m_ptLastMove)
            {
                HideTitleTip();
                SetTimer(3, 100, NULL);
            }
        }
        m_ptLastMove = point;
        return;
    }

    if (!IsValid(m_cellPress))
    {
        m_ptLastMove = point;
        return;
    }
    switch (m_MouseMode)
    {
    case GMM_SELECT_COLUMNS:
    case GMM_SELECT_ROWS:
    case GMM_SELECT_CELLS:
    {
        const CCellID cell = GetCellFromPt(point);
        if (!IsValid(cell))
        {
            return;
        }
        if (cell != m_idCurrentCell)
        {
            OnSelecting(cell);
            const bool bNonFixed = cell.row >= m_nFixedRows && cell.col >= m_nFixedCols;
            if (bNonFixed || m_MouseMode == GMM_SELECT_COLUMNS || m_MouseMode == GMM_SELECT_ROWS)
            {
                SetFocusCell(cell);
            }
        }
        break;
    }
    case GMM_SIZING_ROW:
        InvertBar(*this, RowBarAt(*this, m_ptLastMove.y));
        InvertBar(*this, RowBarAt(*this, point.y));
        break;
    case GMM_SIZING_COLUMN:
        InvertBar(*this, ColumnBarAt(*this, m_ptLastMove.x));
        InvertBar(*this, ColumnBarAt(*this, point.x));
        SetSystemCursor(IDC_SIZEWE);
        break;
    case GMM_EDIT_PENDING:
    case GMM_DRAG_PENDING:
        m_MouseMode = GMM_DRAG_PENDING;
        OnBeginDrag();
        break;
    default:
        break;
    }
    m_ptLastMove = point;
    HideTitleTip();
}

LRESULT CGridCtrl::OnMouseLeave(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    m_ptLastMove = CPoint(0, 0);
    m_bTitleTips = FALSE;
    HideTitleTip();
    return 0;
}

// ---- Left button ---------------------------------------------------------------------------------

void CGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_bAllowColumnResize && MouseOverColumnResizeArea(point))
    {
        SetSystemCursor(IDC_SIZEWE);
    }
    SetFocus();
    m_nDragColumn = -1;
    m_bLButtonHeld = TRUE;
    m_ptPress = point;
    m_cellPress = GetCellFromPt(point);
    m_bDrawSortArrow = FALSE;

    if (!IsValid(m_cellPress))
    {
        // A press beside the cells is a press and a release at once.
        if (m_bRemoveSelectClickBlank)
        {
            ResetSelectedRange();
            SelectRows(CCellID(-1, -1), FALSE, TRUE);
            Invalidate();
        }
        OnLButtonUp(0, point);
        return;
    }

    const bool bShift = (nFlags & MK_SHIFT) != 0;
    const bool bCtrl = (nFlags & MK_CONTROL) != 0;
    if (!bShift)
    {
        m_cellAnchor = m_cellPress;
    }
    else if (!IsValid(m_cellAnchor))
    {
        m_cellAnchor = m_idCurrentCell;
    }

    EndEditing();
    CGridCellBase* pCell = GetCell(m_cellPress.row, m_cellPress.col);
    if (pCell != NULL)
    {
        pCell->OnClickDown(GetPointClicked(m_cellPress.row, m_cellPress.col, point));
    }

    // A second press on the focus cell's text edits it when the button comes up.
    if (m_cellPress == m_idCurrentCell && !bCtrl && IsPointInCellText(*this, m_cellPress, point)
        && IsCellEditable(m_cellPress))
    {
        m_MouseMode = GMM_EDIT_PENDING;
        return;
    }

    if (IsCellSelected(m_cellPress))
    {
        SetFocusCell(m_cellPress);
        if (bCtrl)
        {
            // Ctrl and a press on a selected cell takes it (its row in list mode) out of the
            // selection.
            SetFocusCell(m_cellPress);
            if (GetListMode())
                SelectRows(m_cellPress, TRUE, FALSE);
            else
                SelectCells(m_cellPress, TRUE, FALSE);
            return;
        }
        if (m_bAllowDragAndDrop)
        {
            m_MouseMode = GMM_DRAG_PENDING;
        }
    }
    else if (m_MouseMode != GMM_OVER_COLUMN_EDGE && m_MouseMode != GMM_OVER_ROW_EDGE)
    {
        SetFocusCell(m_cellPress);
    }

    SetCapture();

    if (m_MouseMode == GMM_IDLE)
    {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point))
        {
            SetSystemCursor(IDC_SIZEWE);
            m_MouseMode = GMM_OVER_COLUMN_EDGE;
        }
        else if (m_bAllowRowResize && MouseOverRowResizeArea(point))
        {
            SetSystemCursor(IDC_SIZENS);
            m_MouseMode = GMM_OVER_ROW_EDGE;
        }
    }

    if (m_MouseMode == GMM_OVER_COLUMN_EDGE)
    {
        StartColumnResize(point);
    }
    else if (m_MouseMode == GMM_OVER_ROW_EDGE)
    {
        StartRowResize(point);
    }
    else if (m_MouseMode != GMM_DRAG_PENDING)
    {
        StartSelection(nFlags, point);
    }
    HideTitleTip();
    m_ptLastMove = point;
}

// The press on a column divider: picks the column to size and confines the cursor. A press that
// finds no column to size keeps the sizing mode; the release then sizes m_cellPress's column.
void CGridCtrl::StartColumnResize(CPoint point)
{
    m_MouseMode = GMM_SIZING_COLUMN;
    const int lastCol = m_nCols - 1;
    CRect visibleRect;
    GetVisibleNonFixedCellRange(visibleRect);
    // A last column narrower than the divider zone is sized from its right edge.
    if (GetColumnWidth(lastCol) < m_nEdgeHitWidth && std::abs(point.x - visibleRect.right) < m_nEdgeHitWidth)
    {
        m_cellPress.col = lastCol;
    }
    CPoint start;
    if (!GetCellOrigin(0, m_cellPress.col, &start))
    {
        return;
    }
    const bool bRightEdge = point.x - start.x >= m_nEdgeHitWidth;
    if (!m_bHiddenColUnhide)
    {
        if (bRightEdge)
        {
            if (m_cellPress.col < lastCol)
            {
                while (m_cellPress.col > 0 && GetColumnWidth(m_cellPress.col) == 0)
                    m_cellPress.col--;
                if (GetColumnWidth(m_cellPress.col) == 0)
                    return;
            }
        }
        else
        {
            int col = m_cellPress.col - 1;
            while (col >= 0 && GetColumnWidth(col) == 0)
                col--;
            if (col < 0)
                return;
            m_cellPress.col = col + 1;
        }
    }
    InvertBar(*this, ColumnBarAt(*this, point.x));
    if (!bRightEdge && !(m_cellPress.col == lastCol && GetColumnWidth(lastCol) < m_nEdgeHitWidth))
    {
        m_cellPress.col--;
        if (!GetCellOrigin(0, m_cellPress.col, &start))
        {
            return;
        }
    }
    CRect clip;
    GetClientRect(clip);
    const int width = clip.Width() - GetFixedColumnWidth();
    clip.left = start.x + 1;
    clip.right = clip.left + width;
    ClientToScreen(clip);
    ::ClipCursor(clip);
}

void CGridCtrl::StartRowResize(CPoint point)
{
    m_MouseMode = GMM_SIZING_ROW;
    const int lastRow = m_nRows - 1;
    CRect visibleRect;
    GetVisibleNonFixedCellRange(visibleRect);
    if (GetRowHeight(lastRow) < m_nEdgeHitWidth && std::abs(point.y - visibleRect.bottom) < m_nEdgeHitWidth)
    {
        m_cellPress.row = lastRow;
    }
    CPoint start;
    if (!GetCellOrigin(m_cellPress, &start))
    {
        return;
    }
    const bool bBottomEdge = point.y - start.y >= m_nEdgeHitWidth;
    if (!m_bHiddenRowUnhide)
    {
        if (bBottomEdge)
        {
            if (m_cellPress.row < lastRow)
            {
                while (m_cellPress.row > 0 && GetRowHeight(m_cellPress.row) == 0)
                    m_cellPress.row--;
                if (GetRowHeight(m_cellPress.row) == 0)
                    return;
            }
        }
        else
        {
            int row = m_cellPress.row - 1;
            while (row >= 0 && GetRowHeight(row) == 0)
                row--;
            if (row < 0)
                return;
            m_cellPress.row = row + 1;
        }
    }
    InvertBar(*this, RowBarAt(*this, point.y));
    if (!bBottomEdge && !(m_cellPress.row == lastRow && GetRowHeight(lastRow) < m_nEdgeHitWidth))
    {
        m_cellPress.row--;
        if (!GetCellOrigin(m_cellPress, &start))
        {
            return;
        }
    }
    CRect clip;
    GetClientRect(clip);
    const int height = clip.Height() - GetFixedRowHeight();
    clip.top = start.y + 1;
    clip.bottom = clip.top + height;
    ClientToScreen(clip);
    ::ClipCursor(clip);
}

// A press that starts a selection (or a header click).
void CGridCtrl::StartSelection(UINT nFlags, CPoint point)
{
    SendMessageToParent(m_cellPress.row, m_cellPress.col, GRIDN_SELCHANGING);
    // With Ctrl the new range adds to what is selected now.
    m_PrevSelectedCellMap.RemoveAll();
    if (nFlags & MK_CONTROL)
    {
        POSITION pos = m_SelectedCellMap.GetStartPosition();
        while (pos != NULL)
        {
            ULONGLONG key = 0;
            CCellID cell;
            m_SelectedCellMap.GetNextAssoc(pos, key, cell);
            m_PrevSelectedCellMap.SetAt(key, cell);
        }
    }

    bool bSelect = false;
    if (m_cellPress.row < m_nFixedRows)
    {
        m_bDrawSortArrow = TRUE;
        if (m_pUserCB != NULL)
            m_pUserCB->OnFixedRowClickCB(m_cellPress);
        else
            OnFixedRowClick(m_cellPress, point);
        if (m_bAllowReorderColumn && m_cellPress.col >= m_nFixedCols)
        {
            ResetSelectedRange();
            m_MouseMode = GMM_DRAG_PENDING;
            m_nDragColumn = m_cellPress.col;
        }
    }
    else if (m_cellPress.col < m_nFixedCols)
    {
        if (m_pUserCB != NULL)
            m_pUserCB->OnFixedColumnClickCB(m_cellPress);
        else
            OnFixedColumnClick(m_cellPress, point);
        bSelect = GetListMode() != FALSE;
    }
    else
    {
        if (m_pUserCB != NULL && m_pUserCB->BeBlindSelect() == 0)
        {
            m_nAutoScrollTimer = SetTimer(1, m_nAutoScrollInterval, NULL);
        }
        bSelect = true;
    }
    if (!bSelect)
    {
        return;
    }
    m_MouseMode = GetListMode() ? GMM_SELECT_ROWS : GMM_SELECT_CELLS;
    OnSelecting(m_cellPress);
    if (GetListMode() && !GetSingleRowSelection() && (nFlags & MK_SHIFT) && m_cellAnchor.row != m_cellPress.row)
    {
        // The rows of a Shift selection are listed from the anchor to the pressed row.
        m_listSelectedRows.RemoveAll();
        const int step = (m_cellPress.row > m_cellAnchor.row) ? 1 : -1;
        for (int row = m_cellAnchor.row; row != m_cellPress.row + step; row += step)
        {
            m_listSelectedRows.AddTail(row);
        }
    }
}

void CGridCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    m_bLButtonHeld = FALSE;
    ::ClipCursor(NULL);

    CWnd* pParent = GetParent();
    if (m_cellPress.col == 0 && m_cellPress.row > 0 && pParent != NULL && !IsDialog(*pParent))
    {
        pParent->SendMessage(WM_GRID_FIRSTCOLCLICK, (WPARAM)this, 0);
    }
    if (GetCapture() == this)
    {
        ReleaseCapture();
        KillTimer(m_nAutoScrollTimer);
        m_nAutoScrollTimer = 0;
    }

    switch (m_MouseMode)
    {
    case GMM_EDIT_PENDING:
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col,
                   GetPointClicked(m_idCurrentCell.row, m_idCurrentCell.col, point), VK_LBUTTON);
        break;
    case GMM_DRAG_PENDING:
    {
        // No drag came of the press: it was a click.
        CGridCellBase* pCell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col);
        if (pCell != NULL)
        {
            pCell->OnClick(GetPointClicked(m_idCurrentCell.row, m_idCurrentCell.col, point));
        }
        SendMessageToParent(m_cellPress.row, m_cellPress.col, NM_CLICK);
        SendMessageToParent(m_cellPress.row, m_cellPress.col, GRIDN_SELCHANGING);
        ResetSelectedRange();
        SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, GRIDN_SELCHANGED);
        break;
    }
    case GMM_SIZING_COLUMN:
    case GMM_SIZING_ROW:
        if (!EndResize(point))
        {
            return;
        }
        break;
    default:
    {
        SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, GRIDN_SELCHANGED);
        CGridCellBase* pCell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col);
        if (pCell != NULL)
        {
            pCell->OnClick(GetPointClicked(m_idCurrentCell.row, m_idCurrentCell.col, point));
        }
        SendMessageToParent(m_cellPress.row, m_cellPress.col, NM_CLICK);
        break;
    }
    }

    m_MouseMode = GMM_IDLE;
    SetSystemCursor(IDC_ARROW);
    // The owner hears of every click on a cell as a command from the grid's id.
    CWnd* pOwner = GetOwner();
    if (IsValid(m_cellPress) && pOwner != NULL && ::IsWindow(pOwner->GetSafeHwnd()))
    {
        pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID() & 0xFFFF, 0), (LPARAM)m_hWnd);
    }
}

// The release of a resize: erases the bar and gives the column (row) the dragged size, so that a
// merged block spans the whole distance. FALSE when the sized cell has no origin: the release
// ends there.
BOOL CGridCtrl::EndResize(CPoint point)
{
    const bool bColumn = (m_MouseMode == GMM_SIZING_COLUMN);
    InvertBar(*this, bColumn ? ColumnBarAt(*this, m_ptLastMove.x) : RowBarAt(*this, m_ptLastMove.y));
    if (point == m_ptPress || point == CPoint(0, 0))
    {
        return TRUE;
    }
    m_cellPress = GetMergeCellID(m_cellPress);
    CPoint start;
    if (!GetCellOrigin(m_cellPress, &start))
    {
        return FALSE;
    }
    if (bColumn)
    {
        const int nMin = m_bAllowColHide ? 0 : 1;
        const int width = std::max<int>(point.x - start.x, nMin);
        const int before = GetColumnWidth(m_cellPress.col);
        SetColumnWidth(m_cellPress.col, width - (GetMergeCellWidth(m_cellPress) - before));
        ResetScrollBars();
        Invalidate();
        const int after = GetColumnWidth(m_cellPress.col);
        if (after >= 0 && after != before)
        {
            SendMessageToParent(m_cellPress.row, m_cellPress.col, GRIDN_COLUMNWIDTHCHANGED, after);
        }
    }
    else
    {
        const int nMin = m_bAllowRowHide ? 0 : 1;
        const int height = std::max<int>(point.y - start.y, nMin);
        const int before = GetRowHeight(m_cellPress.row);
        SetRowHeight(m_cellPress.row, height - (GetMergeCellHeight(m_cellPress) - before));
        ResetScrollBars();
        Invalidate();
    }
    return TRUE;
}

// ---- Double click --------------------------------------------------------------------------------

void CGridCtrl::OnLButtonDblClk(UINT /*nFlags*/, CPoint point)
{
    HideTitleTip();
    const CCellID cell = GetCellFromPt(point);
    if (!IsValid(cell))
    {
        return;
    }
    if (m_bIgnoreHeader && m_cellPress.row == 0)
    {
        return;
    }

    if (m_MouseMode == GMM_OVER_COLUMN_EDGE)
    {
        // The divider auto-sizes the shown column left of it.
        CPoint start;
        if (!GetCellOrigin(0, cell.col, &start))
        {
            return;
        }
        int col = cell.col;
        if (point.x - start.x < m_nEdgeHitWidth)
            col--;
        while (col >= 0 && GetColumnWidth(col) == 0)
            col--;
        if (col < 0)
        {
            return;
        }
        AutoSizeColumn(col, GetAutoSizeStyle(), TRUE);
        Invalidate();
    }
    else if (m_MouseMode == GMM_OVER_ROW_EDGE)
    {
        CPoint start;
        if (!GetCellOrigin(cell, &start))
        {
            return;
        }
        int row = cell.row;
        if (point.y - start.y < m_nEdgeHitWidth)
            row--;
        while (row >= 0 && GetRowHeight(row) == 0)
            row--;
        if (row < 0)
        {
            return;
        }
        AutoSizeRow(row, TRUE);
        Invalidate();
    }
    else if (m_MouseMode == GMM_IDLE)
    {
        const CPoint relative = GetPointClicked(cell.row, cell.col, point);
        const bool bNonFixed = cell.row >= m_nFixedRows && cell.col >= m_nFixedCols;
        const bool bInText = IsPointInCellText(*this, cell, point);
        if (bNonFixed && bInText && (IsValid(m_cellPress) || GetListMode()))
        {
            OnEditCell(cell.row, cell.col, relative, VK_LBUTTON);
        }
        if (!GetListMode())
        {
            return;
        }
        if (m_cellCanEditFixCol.col != -1 && m_cellCanEditFixCol.col == cell.col && cell.col <= m_nFixedCols
            && cell.row > m_cellCanEditFixCol.row && bInText)
        {
            EndEditing();
            OnEditCell(cell.row, cell.col, relative, VK_LBUTTON);
        }
        CGridCellBase* pCell = GetCell(cell.row, cell.col);
        if (pCell != NULL)
        {
            pCell->OnDblClick(relative);
        }
        SendMessageToParent(cell.row, cell.col, NM_DBLCLK, point.x, point.y);
    }
}

// ---- Right button --------------------------------------------------------------------------------

void CGridCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_bRemoveSelectClickBlank && !IsValid(GetCellFromPt(point)))
    {
        ResetSelectedRange();
        SelectRows(CCellID(-1, -1), FALSE, TRUE);
        Invalidate();
    }
    CWnd::OnRButtonDown(nFlags, point);
}

void CGridCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonUp(nFlags, point);
    EndEditing();
    const CCellID cell = GetCellFromPt(point);
    if (!IsValid(cell))
    {
        SendMessageToParent(-1, -1, NM_RCLICK);
        return;
    }
    // A right click inside a selection of several rows keeps it (for a menu acting on them all);
    // elsewhere it selects the clicked row.
    const bool bKeep = GetListMode() && !GetSingleRowSelection() && GetSelectedCount() > m_nCols
                       && IsCellSelected(cell.row, cell.col);
    if (!bKeep)
    {
        SetFocusCell(-1, -1);
        SetFocusCell(std::max(cell.row, m_nFixedRows), std::max(cell.col, m_nFixedCols));
        m_cellAnchor = cell;
        SelectRows(cell, FALSE, TRUE);
    }
    CGridCellBase* pCell = GetCell(cell.row, cell.col);
    if (pCell != NULL)
    {
        pCell->OnRClick(GetPointClicked(cell.row, cell.col, point));
    }
    SendMessageToParent(cell.row, cell.col, NM_RCLICK);
}

// ---- Clicks on fixed rows and columns ------------------------------------------------------------

// A check-box header cell takes the click itself (the header box checks every row).
void CGridCtrl::ClickCheckCell(const CCellID& cell, CPoint point)
{
    CGridCellBase* pCell = GetCell(cell.row, cell.col);
    if (pCell != NULL && pCell->IsKindOf(RUNTIME_CLASS(CGridCellCheck)))
    {
        pCell->OnClick(GetPointClicked(m_cellPress.row, m_cellPress.col, point));
    }
}

void CGridCtrl::OnFixedRowClick(CCellID& cell, CPoint point)
{
    if (!IsValid(cell))
    {
        return;
    }
    ClickCheckCell(cell, point);
    int nIndexCol = -1;
    for (int col = 0; col < m_nCols && nIndexCol < 0; col++)
    {
        if (GetItemText(0, col) == kIndexColumnTitle)
            nIndexCol = col;
    }
    if (cell.col != nIndexCol && GetHeaderSort())
    {
        CWaitCursor waiting;
        if (cell.col == GetSortColumn())
            SortItems(cell.col, !GetSortAscending(), 0);
        else
            SortItems(cell.col, GetInitSortAscending(), 0);
        Invalidate();
    }
    // The index column numbers the rows as they stand now, sorted or not.
    if (nIndexCol >= 0)
    {
        for (int row = 1; row < m_nRows; row++)
            SetItemTextFmt(row, nIndexCol, L"%d", row);
    }
}

void CGridCtrl::OnFixedColumnClick(CCellID& cell, CPoint point)
{
    if (!IsValid(cell))
    {
        return;
    }
    ClickCheckCell(cell, point);
    if (GetFixedRowSelection())
    {
        m_MouseMode = (cell.row < m_nFixedRows) ? GMM_SELECT_ALL : GMM_SELECT_ROWS;
        OnSelecting(cell);
    }
}
