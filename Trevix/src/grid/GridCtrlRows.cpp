// CGridCtrl: counts of rows and columns, fixed parts, insertion (one by one or in a batch) and
// deletion, with the focus and the column order following.
#include <Trevix/GridCtrl.h>

#include <fw/Exception.h>
#include <fw/MessageBox.h>

#include <algorithm>
#include <new>

namespace
{
// Runs a step that grows arrays or makes cells. An out-of-memory failure is reported to the user
// with the framework's message for it and answered false; what was done before it stays.
template <class Step> bool RunGuarded(Step step)
{
    try
    {
        // The answer is true only when the step ran to its end. A step that throws halfway is not
        // rolled back, so counts must only cover what was finished.
        step();
        return true;
    }
    catch (CMemoryException* e)
    {
        e->ReportError();
        e->Delete();
    }
    catch (std::bad_alloc&)
    {
        // A failed new in library code arrives as std::bad_alloc. Throwing the framework's own
        // memory exception inside this handler gives the user the same report as above.
        try
        {
            AfxThrowMemoryException();
        }
        catch (CMemoryException* e)
        {
            e->ReportError();
            e->Delete();
        }
    }
    return false;
}
} // namespace

// ---- Counts --------------------------------------------------------------------------------------

BOOL CGridCtrl::SetRowCount(int nRows)
{
    // Rows are cut or added at the end. Shrinking frees them before the arrays are cut, because
    // these hold raw pointers; growing happens in the guarded step below, which can stop halfway.
    // An unchanged count returns before anything is touched or repainted.
    if (nRows == m_nRows)
    {
        return TRUE;
    }
    if (nRows < 0)
    {
        return FALSE;
    }
    // A column of -1 marks the cached top-left cell as out of date, so that the next
    // GetTopleftNonFixedCell works it out from the new layout.
    m_idTopLeftCell.col = -1;
    if (nRows < m_nFixedRows)
    {
        m_nFixedRows = nRows;
    }
    if (m_idCurrentCell.row >= nRows)
    {
        SetFocusCell(-1, -1);
    }

    const int nOldRows = m_nRows;
    // From 10 rows to 7, rows 7, 8 and 9 are freed here and the count drops to 7; the growing loop
    // further down starts at 10 and does nothing.
    if (!m_bVirtualMode && nRows < nOldRows)
    {
        for (int row = nRows; row < nOldRows; row++)
        {
            GRID_ROW* pRow = m_RowData[row];
            if (pRow != NULL)
            {
                for (int col = 0; col < m_nCols; col++)
                {
                    DestroyCell(row, col);
                }
                delete pRow;
                m_RowData[row] = NULL;
            }
        }
        m_nRows = nRows;
    }

    const BOOL bResult = RunGuarded([&]() {
        m_arRowHeights.SetSize(nRows);
        if (m_bVirtualMode)
        {
            m_nRows = nRows;
            for (int row = nOldRows; row < nRows; row++)
            {
                m_arRowHeights[row] = m_cellDefault.GetHeight();
            }
            ResetVirtualOrder();
            return;
        }
        m_RowData.SetSize(nRows);
        for (int row = nOldRows; row < nRows; row++)
        {
            m_arRowHeights[row] = m_cellDefault.GetHeight();
            GRID_ROW* pRow = new GRID_ROW;
            m_RowData[row] = pRow;
            pRow->SetSize(m_nCols);
            for (int col = 0; col < m_nCols; col++)
            {
                pRow->SetAt(col, CreateCell(row, col));
            }
            // The count rises one finished row at a time. Growing from 5 to 8 with memory running
            // out in row 6 leaves m_nRows at 6, so loops bounded by it stop before the unfinished
            // row.
            m_nRows++;
        }
    });

    SetModified(TRUE, -1, -1);
    ResetScrollBars();
    Refresh();
    return bResult;
}

// Cuts or adds storage columns at the end of the rows, then puts the column order back to storage
// order. A changed count therefore loses any reordering, while InsertColumn and DeleteColumn patch
// the order and keep it.
BOOL CGridCtrl::SetColumnCount(int nCols)
{
    if (nCols == m_nCols)
    {
        return TRUE;
    }
    if (nCols < 0)
    {
        return FALSE;
    }
    m_idTopLeftCell.col = -1;
    if (nCols < m_nFixedCols)
    {
        m_nFixedCols = nCols;
    }
    if (m_idCurrentCell.col >= nCols)
    {
        SetFocusCell(-1, -1);
    }

    const int nOldCols = m_nCols;
    if (!m_bVirtualMode && nCols < nOldCols)
    {
        // Storage columns nCols.. go; the order vector is rebuilt below.
        for (int row = 0; row < m_nRows; row++)
        {
            GRID_ROW* pRow = m_RowData[row];
            if (pRow == NULL)
            {
                continue;
            }
            for (int col = nCols; col < nOldCols; col++)
            {
                CGridCellBase* pCell = pRow->GetAt(col);
                if (pCell != NULL)
                {
                    m_SelectedCellMap.RemoveKey(SelectionKey(row, col));
                    delete pCell;
                    // Cleared so that no dangling pointer stays in the row if the resizing below
                    // fails before it gets here.
                    pRow->SetAt(col, NULL);
                }
            }
        }
    }

    const BOOL bResult = RunGuarded([&]() {
        m_arColWidths.SetSize(nCols);
        if (!m_bVirtualMode)
        {
            for (int row = 0; row < m_nRows; row++)
            {
                if (m_RowData[row] != NULL)
                {
                    m_RowData[row]->SetSize(nCols);
                }
            }
        }
        for (int col = nOldCols; col < nCols; col++)
        {
            m_arColWidths[col] = m_cellFixedColDef.GetWidth();
            if (!m_bVirtualMode)
            {
                for (int row = 0; row < m_nRows; row++)
                {
                    if (m_RowData[row] != NULL)
                    {
                        m_RowData[row]->SetAt(col, CreateCell(row, col));
                    }
                }
            }
        }
    });

    // The vector maps a display position to a storage column and restarts as the identity: an
    // order of 2, 0, 1 becomes 0, 1, 2, 3 when a fourth column is added.
    m_arColOrder.resize((size_t)std::max(nCols, 0));
    for (int col = 0; col < nCols; col++)
    {
        m_arColOrder[col] = col;
    }
    m_nCols = nCols;
    SetModified(TRUE, -1, -1);
    ResetScrollBars();
    Refresh();
    return bResult;
}

// Changes the state flags of the rows between the old and the new fixed count and leaves the
// others alone. A count beyond the existing rows grows the grid first; if that fails, the answer
// is FALSE and the fixed count stays.
BOOL CGridCtrl::SetFixedRowCount(int nFixedRows)
{
    if (m_nFixedRows == nFixedRows)
    {
        return TRUE;
    }
    if (nFixedRows < 0)
    {
        return FALSE;
    }
    ResetSelectedRange();
    m_idTopLeftCell.col = -1;
    if (nFixedRows > GetRowCount() && !SetRowCount(nFixedRows))
    {
        return FALSE;
    }
    if (m_idCurrentCell.row < nFixedRows)
    {
        SetFocusCell(-1, -1);
    }
    if (!m_bVirtualMode)
    {
        if (nFixedRows > m_nFixedRows)
        {
            for (int row = m_nFixedRows; row < nFixedRows; row++)
            {
                for (int col = 0; col < m_nCols; col++)
                {
                    SetItemState(row, col, GetItemState(row, col) | CELL_STATE_FIXED | CELL_STATE_FIXEDROW);
                    SetItemBkColour(row, col, CLR_DEFAULT);
                    SetItemFgColour(row, col, CLR_DEFAULT);
                }
            }
        }
        else
        {
            // Going back from 3 fixed rows to 1 frees rows 1 and 2. Where they cross the fixed
            // columns the cell stays fixed, so it loses only the row flag and keeps its colours.
            for (int row = nFixedRows; row < m_nFixedRows; row++)
            {
                for (int col = 0; col < m_nCols; col++)
                {
                    if (col < m_nFixedCols)
                    {
                        // Still fixed because of its column.
                        SetItemState(row, col, GetItemState(row, col) & ~CELL_STATE_FIXEDROW);
                    }
                    else
                    {
                        SetItemState(row, col, GetItemState(row, col) & ~(CELL_STATE_FIXED | CELL_STATE_FIXEDROW));
                        SetItemBkColour(row, col, CLR_DEFAULT);
                        SetItemFgColour(row, col, CLR_DEFAULT);
                    }
                }
            }
        }
    }
    // Stored after the loops, which need the old count as a bound.
    m_nFixedRows = nFixedRows;
    Refresh();
    return TRUE;
}

// The same steps as SetFixedRowCount, for columns. In virtual mode there are no cells to flag, so
// the loops are skipped.
BOOL CGridCtrl::SetFixedColumnCount(int nFixedCols)
{
    if (m_nFixedCols == nFixedCols)
    {
        return TRUE;
    }
    if (nFixedCols < 0)
    {
        return FALSE;
    }
    if (nFixedCols > GetColumnCount() && !SetColumnCount(nFixedCols))
    {
        return FALSE;
    }
    if (m_idCurrentCell.col < nFixedCols)
    {
        SetFocusCell(-1, -1);
    }
    ResetSelectedRange();
    m_idTopLeftCell.col = -1;
    if (!m_bVirtualMode)
    {
        if (nFixedCols > m_nFixedCols)
        {
            for (int row = 0; row < m_nRows; row++)
            {
                for (int col = m_nFixedCols; col < nFixedCols; col++)
                {
                    SetItemState(row, col, GetItemState(row, col) | CELL_STATE_FIXED | CELL_STATE_FIXEDCOL);
                    SetItemBkColour(row, col, CLR_DEFAULT);
                    SetItemFgColour(row, col, CLR_DEFAULT);
                }
            }
        }
        else
        {
            for (int row = 0; row < m_nRows; row++)
            {
                for (int col = nFixedCols; col < m_nFixedCols; col++)
                {
                    if (row < m_nFixedRows)
                    {
                        // Still fixed because of its row.
                        SetItemState(row, col, GetItemState(row, col) & ~CELL_STATE_FIXEDCOL);
                    }
                    else
                    {
                        SetItemState(row, col, GetItemState(row, col) & ~(CELL_STATE_FIXED | CELL_STATE_FIXEDCOL));
                        SetItemBkColour(row, col, CLR_DEFAULT);
                        SetItemFgColour(row, col, CLR_DEFAULT);
                    }
                }
            }
        }
    }
    m_nFixedCols = nFixedCols;
    Refresh();
    return TRUE;
}

// ---- Insertion -----------------------------------------------------------------------------------

int CGridCtrl::InsertColumn(const wchar_t* strHeading, UINT nFormat, int nColumn)
{
    // Any negative nColumn appends, and so does one equal to the column count. A place among the
    // fixed columns is refused: with 2 fixed columns and 5 in all, 2 to 5 are accepted. The result
    // is the new index, or -1 on failure.
    if (nColumn >= 0 && (nColumn < m_nFixedCols || nColumn > m_nCols))
    {
        return -1;
    }
    m_idTopLeftCell.col = -1;
    ResetSelectedRange();
    if (m_nRows < 1)
    {
        SetRowCount(1);
    }
    if (nColumn == m_nCols)
    {
        nColumn = -1;
    }

    // The new column is stored at storage index nColumn (at the end when appending). The order
    // vector keeps naming the same storage columns, so every index at or past the new one moves
    // up, and the new display column shows the new storage column.
    bool bMissingRow = false;
    const bool bAppend = (nColumn < 0);
    const int nNewCol = bAppend ? m_nCols : nColumn;
    const BOOL bStored = RunGuarded([&]() {
        m_arColWidths.InsertAt(nNewCol, 0u);
        if (m_bVirtualMode)
        {
            return;
        }
        for (int row = 0; row < m_nRows; row++)
        {
            GRID_ROW* pRow = m_RowData[row];
            if (pRow == NULL)
            {
                // The return leaves only the lambda, which the guard would count as success, so
                // the flag carries the missing row out to the method.
                bMissingRow = true;
                return;
            }
            pRow->InsertAt(nNewCol, CreateCell(row, nNewCol));
        }
    });
    if (!bStored || bMissingRow)
    {
        return -1;
    }
    for (int& storage : m_arColOrder)
    {
        // With an order of 2, 0, 1 and a new column at 1, the entries 2 and 1 become 3 and 2,
        // giving 3, 0, 2. The insertion below then makes it 3, 1, 0, 2, where each storage column
        // is named once.
        if (storage >= nNewCol)
        {
            storage++;
        }
    }
    m_arColOrder.insert(m_arColOrder.begin() + nNewCol, nNewCol);
    m_nCols++;

    // A cell made for the old storage index of a later column keeps its coordinates from here on.
    if (!m_bVirtualMode)
    {
        for (int row = 0; row < m_nRows; row++)
        {
            for (int col = nNewCol + 1; col < m_nCols; col++)
            {
                CGridCellBase* pCell = m_RowData[row]->GetAt(col);
                if (pCell != NULL)
                {
                    pCell->SetCoords(row, col);
                }
            }
        }
    }

    // Text, format and width come after m_nCols was raised, because until then the new index can
    // lie outside the grid.
    SetItemText(0, nNewCol, strHeading);
    for (int row = 0; row < m_nRows; row++)
    {
        SetItemFormat(row, nNewCol, nFormat);
    }
    // Only the heading decides the width. The lower bound keeps a negative extent from turning
    // into a huge unsigned number.
    m_arColWidths[nNewCol] = (UINT)std::max(0L, (long)GetTextExtent(0, nNewCol, strHeading).cx);

    if (m_idCurrentCell.col != -1 && nNewCol < m_idCurrentCell.col)
    {
        m_idCurrentCell.col++;
    }
    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    return nNewCol;
}

int CGridCtrl::InsertRow(const wchar_t* strHeading, int nRow)
{
    return InsertRowImpl(strHeading, nRow, false);
}

// A batch is this call, one InsertRowBatchForOne per row, then InsertRowBatchEnd. The selection is
// cleared here once, as InsertRowImpl skips that step in a batch.
void CGridCtrl::InsertRowBatchBegin()
{
    m_nBatchInsertRow = -1;
    m_idTopLeftCell.col = -1;
    ResetSelectedRange();
}

int CGridCtrl::InsertRowBatchForOne(const wchar_t* strHeading, int nRow)
{
    return InsertRowImpl(strHeading, nRow, true);
}

// Does once what each single insertion does for itself. Until this call the scroll ranges don't
// take account of the new rows.
void CGridCtrl::InsertRowBatchEnd()
{
    ResetScrollBars();
    SetModified(TRUE, -1, -1);
}

// Serves single and batch insertion. A negative nRow appends; otherwise it has to name an existing
// row that isn't fixed, which moves down with those below it. Unlike in InsertColumn, the count
// itself is refused: with 1 fixed row and 5 rows, 1 to 4 are accepted.
int CGridCtrl::InsertRowImpl(const wchar_t* strHeading, int nRow, bool bBatch)
{
    if (nRow >= 0 && (nRow < m_nFixedRows || nRow >= m_nRows))
    {
        return -1;
    }
    m_idTopLeftCell.col = -1;
    if (!bBatch)
    {
        ResetSelectedRange();
    }
    if (m_nCols < 1)
    {
        SetColumnCount(1);
    }

    const bool bAppend = (nRow < 0);
    const int nNewRow = bAppend ? m_nRows : nRow;
    const BOOL bStored = RunGuarded([&]() {
        if (bAppend)
        {
            m_arRowHeights.Add(0u);
            if (m_bVirtualMode)
            {
                m_arRowOrder.push_back(nNewRow);
            }
            else
            {
                m_RowData.Add(new GRID_ROW);
            }
        }
        else
        {
            m_arRowHeights.InsertAt(nNewRow, 0u);
            if (!m_bVirtualMode)
            {
                m_RowData.InsertAt(nNewRow, new GRID_ROW);
            }
        }
        if (!m_bVirtualMode)
        {
            m_RowData[nNewRow]->SetSize(m_nCols);
        }
    });
    if (!bStored)
    {
        return -1;
    }

    m_nRows++;
    if (m_bVirtualMode)
    {
        if (!bAppend)
        {
            ResetVirtualOrder();
        }
    }
    else
    {
        GRID_ROW* pRow = m_RowData[nNewRow];
        if (pRow == NULL)
        {
            return -1;
        }
        for (int col = 0; col < m_nCols; col++)
        {
            pRow->SetAt(col, CreateCell(nNewRow, col));
        }
        // The rows below moved down by one.
        for (int row = nNewRow + 1; row < m_nRows; row++)
        {
            // Each cell carries its own coordinates and has to be told the new ones. With 5 rows
            // and an insertion at 2, rows 3, 4 and 5 are updated, while an append updates none and
            // so costs least.
            for (int col = 0; col < m_nCols; col++)
            {
                CGridCellBase* pCell = m_RowData[row]->GetAt(col);
                if (pCell != NULL)
                {
                    pCell->SetCoords(row, col);
                }
            }
        }
    }

    SetItemText(nNewRow, 0, strHeading);
    // The height comes from the default cell when heights are fixed, from the measured heading
    // when there is one, and from the default fixed-row cell when the heading is NULL or empty.
    if (IsRowHeightFixed())
    {
        m_arRowHeights[nNewRow] = m_cellDefault.GetHeight();
    }
    else if (strHeading != NULL && strHeading[0] != L'\0')
    {
        m_arRowHeights[nNewRow] = (UINT)std::max(0L, (long)GetTextExtent(nNewRow, 0, strHeading).cy);
    }
    else
    {
        m_arRowHeights[nNewRow] = m_cellFixedRowDef.GetHeight();
    }

    if (m_idCurrentCell.row != -1 && nNewRow < m_idCurrentCell.row)
    {
        m_idCurrentCell.row++;
    }
    if (!bBatch)
    {
        ResetScrollBars();
        SetModified(TRUE, -1, -1);
    }
    return nNewRow;
}

// ---- Deletion ------------------------------------------------------------------------------------

BOOL CGridCtrl::DeleteColumn(int nColumn)
{
    if (nColumn < 0 || nColumn >= m_nCols)
    {
        return FALSE;
    }
    ResetSelectedRange();
    // The display column shows storage column nStorage: that one goes, and the order vector
    // loses its entry and keeps naming the remaining storage columns.
    const int nStorage = m_arColOrder[nColumn];
    if (!m_bVirtualMode)
    {
        for (int row = 0; row < m_nRows; row++)
        {
            GRID_ROW* pRow = m_RowData[row];
            if (pRow == NULL)
            {
                return FALSE;
            }
            // DestroyCell takes the display position, RemoveAt the storage index. The cell is
            // freed first, because the row no longer points to it once the slot is gone.
            DestroyCell(row, nColumn);
            pRow->RemoveAt(nStorage);
        }
    }
    m_arColWidths.RemoveAt(nStorage);
    m_arColOrder.erase(m_arColOrder.begin() + nColumn);
    for (int& storage : m_arColOrder)
    {
        // With an order of 2, 0, 1, deleting display column 1 removes storage column 0. The order
        // is then 2, 1, and closing the gap in storage makes it 1, 0.
        if (storage > nStorage)
        {
            storage--;
        }
    }
    m_nCols--;
    if (nColumn < m_nFixedCols)
    {
        m_nFixedCols--;
    }
    if (!m_bVirtualMode)
    {
        for (int row = 0; row < m_nRows; row++)
        {
            for (int col = nStorage; col < m_nCols; col++)
            {
                CGridCellBase* pCell = m_RowData[row]->GetAt(col);
                if (pCell != NULL)
                {
                    pCell->SetCoords(row, col);
                }
            }
        }
    }

    // The focus goes with its column; the members are set directly since the cell is already
    // freed. A focus further right follows its cell: from 5 to 4 when column 2 goes.
    if (nColumn == m_idCurrentCell.col)
    {
        m_idCurrentCell.row = m_idCurrentCell.col = -1;
    }
    else if (nColumn < m_idCurrentCell.col)
    {
        m_idCurrentCell.col--;
    }
    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    return TRUE;
}

// Heights, count, fixed count and focus are corrected in both modes. Cells are freed and
// renumbered only for real rows; virtual mode cuts its row order instead.
BOOL CGridCtrl::DeleteRow(int nRow)
{
    if (nRow < 0 || nRow >= m_nRows)
    {
        return FALSE;
    }
    ResetSelectedRange();
    if (m_bVirtualMode)
    {
        AddSubVirtualRow(nRow, -1);
    }
    else
    {
        GRID_ROW* pRow = m_RowData[nRow];
        if (pRow == NULL)
        {
            return FALSE;
        }
        for (int col = 0; col < m_nCols; col++)
        {
            DestroyCell(nRow, col);
        }
        delete pRow;
        m_RowData.RemoveAt(nRow);
        // m_nRows still holds the old count here, while m_RowData is already one shorter.
        for (int row = nRow; row < m_nRows - 1; row++)
        {
            for (int col = 0; col < m_nCols; col++)
            {
                CGridCellBase* pCell = m_RowData[row]->GetAt(col);
                if (pCell != NULL)
                {
                    pCell->SetCoords(row, col);
                }
            }
        }
    }
    m_arRowHeights.RemoveAt(nRow);
    m_nRows--;
    // Without this, the first free row would slide into the fixed part and count as fixed.
    if (nRow < m_nFixedRows)
    {
        m_nFixedRows--;
    }

    if (nRow == m_idCurrentCell.row)
    {
        m_idCurrentCell.row = m_idCurrentCell.col = -1;
    }
    else if (nRow < m_idCurrentCell.row)
    {
        m_idCurrentCell.row--;
    }
    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    return TRUE;
}

void CGridCtrl::AddSubVirtualRow(int nRow, int nCount)
{
    if (!m_bVirtualMode)
    {
        return;
    }
    for (int& entry : m_arRowOrder)
    {
        if (entry > nRow)
        {
            entry += nCount;
        }
    }
    if (nCount <= 0)
    {
        if (nRow >= 0 && nRow < (int)m_arRowOrder.size())
        {
            m_arRowOrder.erase(m_arRowOrder.begin() + nRow);
        }
    }
    else if (nRow >= 0 && nRow <= (int)m_arRowOrder.size())
    {
        m_arRowOrder.insert(m_arRowOrder.begin() + nRow, nRow);
    }
}

// Real rows are deleted from the last one upward, so the indexes still to come don't shift and no
// DeleteRow call finds later rows to renumber.
BOOL CGridCtrl::DeleteNonFixedRows()
{
    ResetSelectedRange();
    if (!m_bVirtualMode)
    {
        for (int row = m_nRows - 1; row >= m_nFixedRows; row--)
        {
            DeleteRow(row);
        }
        return TRUE;
    }
    if (m_nRows > m_nFixedRows)
    {
        SetRowCount(m_nFixedRows);
        m_arRowOrder.resize((size_t)m_nFixedRows);
        m_arRowHeights.SetSize(m_nFixedRows);
        m_idCurrentCell.row = m_idCurrentCell.col = -1;
        ResetScrollBars();
        SetModified(TRUE, -1, -1);
    }
    return TRUE;
}

// The cells are freed while the counts and the column order still hold, because the loops run up
// to the counts and DestroyCell takes a display column. Only then are these reset.
BOOL CGridCtrl::DeleteAllItems()
{
    ResetSelectedRange();
    m_arColWidths.RemoveAll();
    m_arRowHeights.RemoveAll();
    if (m_bVirtualMode)
    {
        m_arRowOrder.clear();
    }
    else
    {
        for (int row = 0; row < m_nRows; row++)
        {
            GRID_ROW* pRow = m_RowData[row];
            if (pRow == NULL)
            {
                continue;
            }
            for (int col = 0; col < m_nCols; col++)
            {
                DestroyCell(row, col);
            }
            delete pRow;
        }
        m_RowData.RemoveAll();
    }
    m_idCurrentCell.row = m_idCurrentCell.col = -1;
    m_nRows = m_nFixedRows = m_nCols = m_nFixedCols = 0;
    // No column is left for the order vector to name.
    m_arColOrder.clear();
    ResetScrollBars();
    SetModified(TRUE, -1, -1);
    return TRUE;
}

// Fills the client area with default-sized cells, so it needs a window to measure. Counts are set
// before the fixed parts, which then don't have to grow the grid.
void CGridCtrl::AutoFill()
{
    if (GetSafeHwnd() == NULL)
    {
        return;
    }
    CRect rect;
    GetClientRect(rect);
    const int nWidth = std::max(1, m_cellDefault.GetWidth());
    const int nHeight = std::max(1, m_cellDefault.GetHeight());
    // The extra one covers the remainder: a width of 200 with cells of 60 gives 3 + 1 = 4 columns.
    SetColumnCount(rect.Width() / nWidth + 1);
    SetRowCount(rect.Height() / nHeight + 1);
    SetFixedRowCount(1);
    SetFixedColumnCount(1);
    ExpandToFit(TRUE);
}
