// CGridCtrl: the focus cell, the selected range, the line and whole-grid selections, the selected
// rows, and validated changes of cell texts. The keys that drive them are in GridCtrlKeys.cpp.
#include <Trevix/GridCtrl.h>

#include <fw/WaitCursor.h>

#include <algorithm>
#include <set>

// The answer has two sources: in virtual mode the cell's key is looked up in m_SelectedCellMap,
// otherwise the cell's own CELL_STATE_SELECTED bit is read and a missing cell counts as not
// selected. With selection switched off the answer is FALSE whatever marks remain.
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

// Moves the focus and returns the cell that had it, or (-1, -1) with the focus untouched when
// m_bListHeaderCanClick is off. A row or column of -1 passes unclamped, so asking for (-1, -1)
// leaves no cell focused.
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
    // A cell below m_cellCanEditFixCol in the same column may take the focus although its column
    // is fixed. With that field at (1, 0) and one fixed row and column, (4, 0) is kept as asked,
    // while (1, 0) itself is moved to (1, 1).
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
    // Stored before anything is redrawn, so code that reads m_idCurrentCell while drawing finds
    // the new focus.
    m_idCurrentCell = cell;

    if (IsValid(idPrev))
    {
        SetItemState(idPrev.row, idPrev.col, GetItemState(idPrev.row, idPrev.col) & ~CELL_STATE_FOCUSED);
        RedrawCell(idPrev, NULL, TRUE);
        // Fixed cells are redrawn only where the focus left or entered a line: going from (3, 2)
        // to (3, 5) redraws the headings of columns 2 and 5 but not those of row 3.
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

// With bSelectCells the range replaces the selection; without it the range is taken out of the
// selection and the other cells keep their marks. A negative bound means no range, so such a call
// with bSelectCells just clears the selection.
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
        // Copied out first, so the walk through the map by position is over before SetItemState
        // runs on any cell.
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
            // Cells inside the new range are marked and painted by the loop further down, so
            // painting them here would be double work.
            if (!newRange.InRange(cell))
            {
                repaint(cell.row, cell.col);
            }
        }
        // The cells kept in m_PrevSelectedCellMap are marked again so that a new range adds to
        // them. A call without a range leaves them out, or clearing the selection would bring them
        // back.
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

    // The range is not clipped: if a bound lies outside the grid, no cell of the range is touched.
    // In a grid of 10 rows nMaxRow may be 9 at most.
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
                    // Without this the next selected range would restore the cell from the kept
                    // ones.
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

// Brings m_listSelectedRows in line with the selected cells without disturbing the order of rows
// already listed; new rows follow in ascending order. A list of 7, 2 with cells selected in rows
// 2, 3 and 7 becomes 7, 2, 3. Outside list mode the list is emptied.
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
        // The erase tells whether the row is still selected and also strikes it from the set, so
        // what remains after the loop is the rows still to be added. GetNext has already moved pos
        // on, so current can be removed.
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

// Returns -1 for a NULL position, but also for a listed row that is fixed or past the end, after
// pos has moved on. A caller should therefore loop on pos and not on the returned row.
int CGridCtrl::GetNextSelectedRow(POSITION& pos)
{
    if (pos == NULL)
    {
        return -1;
    }
    const int row = m_listSelectedRows.GetNext(pos);
    return (row >= GetFixedRowCount() && row < GetRowCount()) ? row : -1;
}

// ---- Line and whole-grid selections --------------------------------------------------------------

void CGridCtrl::SelectAllCells()
{
    if (!IsSelectable() || GetSingleRowSelection())
    {
        return;
    }
    // In list mode the range begins at column 0 and so takes in the fixed columns.
    SetSelectedRange(m_nFixedRows, GetListMode() ? 0 : m_nFixedCols, m_nRows - 1, m_nCols - 1, FALSE, TRUE);
}

// Selects from the column of m_cellAnchor to the current one in either direction: anchor 5 and
// current 2 give columns 2 to 5. The fixed rows stay out of the range.
void CGridCtrl::SelectColumns(CCellID currentCell, BOOL bForceRedraw, BOOL bSelectCells)
{
    if (!IsSelectable() || currentCell.col < m_nFixedCols || !IsValid(currentCell))
    {
        return;
    }
    int nMinCol = currentCell.col;
    int nMaxCol = currentCell.col;
    if (!GetSingleColSelection())
    {
        nMinCol = std::min(m_cellAnchor.col, currentCell.col);
        nMaxCol = std::max(m_cellAnchor.col, currentCell.col);
    }
    SetSelectedRange(m_nFixedRows, nMinCol, m_nRows - 1, nMaxCol, bForceRedraw, bSelectCells);
}

// The range starts at column 0, so the fixed columns are selected along with their rows. With
// single-row selection m_cellAnchor is ignored.
void CGridCtrl::SelectRows(CCellID currentCell, BOOL bForceRedraw, BOOL bSelectCells)
{
    if (!IsSelectable() || currentCell.row < m_nFixedRows || !IsValid(currentCell))
    {
        return;
    }
    int nMinRow = currentCell.row;
    int nMaxRow = currentCell.row;
    if (!GetSingleRowSelection())
    {
        nMinRow = std::min(m_cellAnchor.row, currentCell.row);
        nMaxRow = std::max(m_cellAnchor.row, currentCell.row);
    }
    SetSelectedRange(nMinRow, 0, nMaxRow, m_nCols - 1, bForceRedraw, bSelectCells);
}

void CGridCtrl::SelectCells(CCellID currentCell, BOOL bForceRedraw, BOOL bSelectCells)
{
    if (!IsSelectable() || currentCell.row < m_nFixedRows || currentCell.col < m_nFixedCols || !IsValid(currentCell))
    {
        return;
    }
    SetSelectedRange(std::min(m_cellAnchor.row, currentCell.row), std::min(m_cellAnchor.col, currentCell.col),
                     std::max(m_cellAnchor.row, currentCell.row), std::max(m_cellAnchor.col, currentCell.col),
                     bForceRedraw, bSelectCells);
}

void CGridCtrl::OnSelecting(const CCellID& currentCell)
{
    if (!IsSelectable())
    {
        return;
    }
    switch (m_MouseMode)
    {
    case GMM_SELECT_ALL:
        SelectAllCells();
        break;
    case GMM_SELECT_COLUMNS:
        SelectColumns(currentCell, FALSE, TRUE);
        break;
    case GMM_SELECT_ROWS:
        SelectRows(currentCell, TRUE, TRUE);
        break;
    case GMM_SELECT_CELLS:
        SelectCells(currentCell, FALSE, TRUE);
        break;
    default:
        break;
    }
}

void CGridCtrl::SetSelectedSingleRow(int nRow)
{
    if (!GetSingleRowSelection())
    {
        // The anchor is put in nRow itself, since SelectRows spans from anchor to target and would
        // otherwise take in the rows between.
        m_cellAnchor = (nRow == m_idCurrentCell.row) ? m_idCurrentCell : CCellID(nRow, 0);
        ResetSelectedRange();
    }
    SelectRows(CCellID(nRow, 0), FALSE, TRUE);
}

// ---- Validated changes of cell texts -------------------------------------------------------------

void CGridCtrl::ValidateAndModifyCellContents(int nRow, int nCol, const wchar_t* strText)
{
    if (!IsCellEditable(nRow, nCol) || SendMessageToParent(nRow, nCol, GRIDN_BEGINLABELEDIT) < 0)
    {
        return;
    }
    const CString strOld = GetItemText(nRow, nCol);
    const CString strNew = (strText != NULL) ? strText : L"";
    if (strOld == strNew)
    {
        return;
    }
    // The new text is in the cell before it is checked, so the parent can read it from the grid
    // during GRIDN_ENDLABELEDIT; a refusal by either check puts strOld back.
    SetItemText(nRow, nCol, strNew);
    if (ValidateEdit(nRow, nCol, strNew) && SendMessageToParent(nRow, nCol, GRIDN_ENDLABELEDIT) >= 0)
    {
        SetModified(TRUE, nRow, nCol);
        RedrawCell(nRow, nCol, NULL, TRUE);
    }
    else
    {
        SetItemText(nRow, nCol, strOld);
    }
}

// Each cell goes through the validated change, so cells that are not editable or whose change is
// refused keep their text. Rows and columns of size 0 are hidden and are left as they are.
void CGridCtrl::ClearCells(CCellRange Selection)
{
    for (int row = Selection.GetMinRow(); row <= Selection.GetMaxRow(); row++)
    {
        if (GetRowHeight(row) == 0)
        {
            continue;
        }
        for (int col = Selection.GetMinCol(); col <= Selection.GetMaxCol(); col++)
        {
            if (GetColumnWidth(col) != 0)
            {
                ValidateAndModifyCellContents(row, col, L"");
            }
        }
    }
    Refresh();
}
