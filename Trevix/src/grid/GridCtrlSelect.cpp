// CGridCtrl: the focus cell, the selected range and the selected rows. The keyboard handlers and
// the line and whole-grid selections join them here.
#include <Trevix/GridCtrl.h>

#include <fw/WaitCursor.h>

#include <set>

BOOL CGridCtrl::IsCellSelected(int nRow, int nCol) const
{
    if (!IsSelectable())
    {
        return FALSE;
    }
    if (GetVirtualMode())
    {
        CCellID cell;
        return m_SelectedCellMap.Lookup(SelectionKey(nRow, nCol), cell) ? TRUE : FALSE;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return (pCell != NULL && (pCell->GetState() & CELL_STATE_SELECTED)) ? TRUE : FALSE;
}

BOOL CGridCtrl::IsCellSelected(CCellID& cell) const
{
    return IsCellSelected(cell.row, cell.col);
}

CCellID CGridCtrl::SetFocusCell(int nRow, int nCol)
{
    return SetFocusCell(CCellID(nRow, nCol));
}

CCellID CGridCtrl::SetFocusCell(CCellID cell)
{
    if (!m_bListHeaderCanClick)
    {
        return CCellID(-1, -1);
    }
    if (cell == m_idCurrentCell)
    {
        return m_idCurrentCell;
    }
    const bool bFixedColException = m_cellCanEditFixCol.row >= 0 && m_cellCanEditFixCol.col >= 0
                                    && cell.col == m_cellCanEditFixCol.col && cell.row > m_cellCanEditFixCol.row;
    if (!bFixedColException)
    {
        if (cell.row != -1 && cell.row < GetFixedRowCount())
        {
            cell.row = GetFixedRowCount();
        }
        if (cell.col != -1 && cell.col < GetFixedColumnCount())
        {
            cell.col = GetFixedColumnCount();
        }
    }
    const CCellID idPrev = m_idCurrentCell;
    m_idCurrentCell = cell;

    if (IsValid(idPrev))
    {
        SetItemState(idPrev.row, idPrev.col, GetItemState(idPrev.row, idPrev.col) & ~CELL_STATE_FOCUSED);
        RedrawCell(idPrev, NULL, TRUE);
        if (GetTrackFocusCell())
        {
            if (idPrev.col != cell.col)
            {
                for (int row = 0; row < GetFixedRowCount(); row++)
                    RedrawCell(row, idPrev.col, NULL, TRUE);
            }
            if (idPrev.row != cell.row)
            {
                for (int col = 0; col < GetFixedColumnCount(); col++)
                    RedrawCell(idPrev.row, col, NULL, TRUE);
            }
        }
    }
    if (IsValid(m_idCurrentCell))
    {
        SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | CELL_STATE_FOCUSED);
        RedrawCell(cell, NULL, TRUE);
        if (GetTrackFocusCell())
        {
            if (idPrev.col != cell.col)
            {
                for (int row = 0; row < GetFixedRowCount(); row++)
                    RedrawCell(row, cell.col, NULL, TRUE);
            }
            if (idPrev.row != cell.row)
            {
                for (int col = 0; col < GetFixedColumnCount(); col++)
                    RedrawCell(cell.row, col, NULL, TRUE);
            }
        }
    }
    return idPrev;
}

void CGridCtrl::SetSelectedRange(const CCellRange& range, BOOL bForceRepaint, BOOL bSelectCells)
{
    SetSelectedRange(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol(), bForceRepaint,
                     bSelectCells);
}

void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint,
                                 BOOL bSelectCells)
{
    if (!m_bEnableSelection)
    {
        return;
    }
    CWaitCursor waiting;
    CDC* pDC = NULL;
    if (bForceRepaint && GetSafeHwnd() != NULL)
    {
        pDC = GetDC();
    }
    CCellRange visible(-1, -1, -1, -1);
    CCellRange visibleFixed(-1, -1, -1, -1);
    const bool bWindow = GetSafeHwnd() != NULL;
    if (bWindow)
    {
        visible = GetVisibleNonFixedCellRange();
        visibleFixed = GetVisibleFixedCellRange();
    }
    auto isVisible = [&](int row, int col) {
        return bWindow && ((visible.IsValid() && visible.InRange(row, col)) || visibleFixed.InRange(row, col));
    };
    auto repaint = [&](int row, int col) {
        if (!isVisible(row, col))
        {
            return;
        }
        if (pDC != NULL)
        {
            RedrawCell(row, col, pDC, TRUE);
        }
        else
        {
            InvalidateCellRect(row, col);
        }
    };
    const bool bRangeGiven = nMinRow >= 0 && nMinCol >= 0 && nMaxRow >= 0 && nMaxCol >= 0;
    const CCellRange newRange(nMinRow, nMinCol, nMaxRow, nMaxCol);

    if (bSelectCells)
    {
        std::vector<CCellID> selected;
        POSITION pos = m_SelectedCellMap.GetStartPosition();
        while (pos != NULL)
        {
            ULONGLONG key = 0;
            CCellID cell;
            m_SelectedCellMap.GetNextAssoc(pos, key, cell);
            if (!IsValid(cell))
            {
                m_SelectedCellMap.RemoveKey(key);
                continue;
            }
            selected.push_back(cell);
        }
        for (const CCellID& cell : selected)
        {
            SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) & ~CELL_STATE_SELECTED);
            if (!newRange.InRange(cell))
            {
                repaint(cell.row, cell.col);
            }
        }
        if (!GetSingleRowSelection() && bRangeGiven)
        {
            pos = m_PrevSelectedCellMap.GetStartPosition();
            while (pos != NULL)
            {
                ULONGLONG key = 0;
                CCellID cell;
                m_PrevSelectedCellMap.GetNextAssoc(pos, key, cell);
                if (IsValid(cell))
                {
                    SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | CELL_STATE_SELECTED);
                    repaint(cell.row, cell.col);
                }
            }
        }
    }

    if (bRangeGiven && nMaxRow < GetRowCount() && nMaxCol < GetColumnCount() && nMinRow <= nMaxRow
        && nMinCol <= nMaxCol)
    {
        for (int row = nMinRow; row <= nMaxRow; row++)
        {
            for (int col = nMinCol; col <= nMaxCol; col++)
            {
                const BOOL bSelected = IsCellSelected(row, col);
                if ((bSelected != FALSE) == (bSelectCells != FALSE))
                {
                    continue;
                }
                if (bSelectCells)
                {
                    SetItemState(row, col, GetItemState(row, col) | CELL_STATE_SELECTED);
                }
                else
                {
                    SetItemState(row, col, GetItemState(row, col) & ~CELL_STATE_SELECTED);
                    m_PrevSelectedCellMap.RemoveKey(SelectionKey(row, col));
                }
                repaint(row, col);
            }
        }
    }
    if (pDC != NULL)
    {
        ReleaseDC(pDC);
    }
    UpdateSelectedRows();
}

void CGridCtrl::UpdateSelectedRows() const
{
    CGridCtrl* pThis = const_cast<CGridCtrl*>(this);
    if (!GetListMode())
    {
        pThis->m_listSelectedRows.RemoveAll();
        return;
    }
    std::set<int> rows;
    POSITION pos = m_SelectedCellMap.GetStartPosition();
    while (pos != NULL)
    {
        ULONGLONG key = 0;
        CCellID cell;
        m_SelectedCellMap.GetNextAssoc(pos, key, cell);
        rows.insert(cell.row);
    }
    pos = pThis->m_listSelectedRows.GetHeadPosition();
    while (pos != NULL)
    {
        POSITION current = pos;
        const int row = pThis->m_listSelectedRows.GetNext(pos);
        if (rows.erase(row) == 0)
        {
            pThis->m_listSelectedRows.RemoveAt(current);
        }
    }
    for (int row : rows)
    {
        pThis->m_listSelectedRows.AddTail(row);
    }
}

POSITION CGridCtrl::GetFirstSelectedRowPosition()
{
    UpdateSelectedRows();
    return m_listSelectedRows.GetHeadPosition();
}

int CGridCtrl::GetNextSelectedRow(POSITION& pos)
{
    if (pos == NULL)
    {
        return -1;
    }
    const int row = m_listSelectedRows.GetNext(pos);
    return (row >= GetFixedRowCount() && row < GetRowCount()) ? row : -1;
}

// ---- Keyboard and focus messages: the window's default processing until the keyboard code joins

void CGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CGridCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CWnd::OnChar(nChar, nRepCnt, nFlags);
}

LRESULT CGridCtrl::OnImeChar(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return Default();
}

void CGridCtrl::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CWnd::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

void CGridCtrl::OnDestroy()
{
    CWnd::OnDestroy();
}

void CGridCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
}

void CGridCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
}

void CGridCtrl::OnSelecting(const CCellID& /*currentCell*/)
{
    // Selecting by dragging the mouse comes with the mouse handling.
}
