// CGridCtrl: validity of cells and ranges, the row order of virtual mode and the search for the
// next cell in a state.
#include <Trevix/GridCtrl.h>

#include <algorithm>

// ---- Validity ------------------------------------------------------------------------------------

BOOL CGridCtrl::IsValid(int nRow, int nCol) const
{
    return (nRow >= 0 && nRow < m_nRows && nCol >= 0 && nCol < m_nCols) ? TRUE : FALSE;
}

BOOL CGridCtrl::IsValid(const CCellID& cell) const
{
    return IsValid(cell.row, cell.col);
}

BOOL CGridCtrl::IsValid(const CCellRange& range) const
{
    return (range.GetMinRow() >= 0 && range.GetMinCol() >= 0 && range.GetMaxRow() >= 0 && range.GetMaxCol() >= 0
            && range.GetMaxRow() < m_nRows && range.GetMaxCol() < m_nCols && range.GetMinRow() <= range.GetMaxRow()
            && range.GetMinCol() <= range.GetMaxCol())
               ? TRUE
               : FALSE;
}

BOOL CGridCtrl::IsCellFixed(int nRow, int nCol)
{
    return (nRow < m_nFixedRows || nCol < m_nFixedCols) ? TRUE : FALSE;
}

// ---- Row order -----------------------------------------------------------------------------------

void CGridCtrl::ResetVirtualOrder()
{
    // std::max keeps a negative row count from turning into a huge size_t; the order is then empty
    // and the loop does not run.
    m_arRowOrder.resize((size_t)std::max(m_nRows, 0));
    for (int row = 0; row < m_nRows; row++)
    {
        m_arRowOrder[row] = row;
    }
}

// Moves one entry to the place just after the entry at nTo. Taking it out first shifts everything
// behind it by one, so the target index depends on the direction: in A, B, C, D a move from 0 to 2
// inserts at 2 and gives B, C, A, D, and a move from 3 to 1 inserts at 2 and gives A, B, D, C.
// Indexes outside the order change nothing.
void CGridCtrl::Reorder(int nFrom, int nTo)
{
    const int nSize = (int)m_arRowOrder.size();
    if (nFrom < 0 || nFrom >= nSize || nTo < 0 || nTo >= nSize)
    {
        return;
    }
    const int nValue = m_arRowOrder[nFrom];
    m_arRowOrder.erase(m_arRowOrder.begin() + nFrom);
    const int nAt = (nFrom >= nTo) ? nTo + 1 : nTo;
    m_arRowOrder.insert(m_arRowOrder.begin() + std::min(nAt, (int)m_arRowOrder.size()), nValue);
}

// ---- Search --------------------------------------------------------------------------------------

CCellID CGridCtrl::GetNextItem(CCellID& cell, int nFlags) const
{
    UINT nWanted = 0;
    if (nFlags & GVNI_FOCUSED)
        nWanted |= CELL_STATE_FOCUSED;
    if (nFlags & GVNI_SELECTED)
        nWanted |= CELL_STATE_SELECTED;
    if (nFlags & GVNI_DROPHILITED)
        nWanted |= CELL_STATE_DROPHILITED;
    if (nFlags & GVNI_READONLY)
        nWanted |= CELL_STATE_READONLY;
    if (nFlags & GVNI_FIXED)
        nWanted |= CELL_STATE_FIXED;
    if (nFlags & GVNI_MODIFIED)
        nWanted |= CELL_STATE_MODIFIED;
    if (nWanted == 0)
    {
        return CCellID(-1, -1);
    }
    // One wanted state is enough; a cell need not have them all.
    auto matches = [&](int row, int col) { return (GetItemState(row, col) & nWanted) != 0; };

    if ((nFlags & GVNI_AREA) == GVNI_AREA)
    {
        const bool bWholeArea = (nFlags & GVNI_TOLEFT) != 0;
        const int nFirstRow = (cell.row > 0) ? cell.row : m_nFixedRows;
        // The given cell itself is left out of the search, and a start of -1, -1 begins at the
        // first cell that is not fixed.
        const int nFirstCol = (cell.col + 1 > 0) ? cell.col + 1 : m_nFixedCols;
        for (int row = nFirstRow; row < m_nRows; row++)
        {
            // Without GVNI_TOLEFT each row starts at the column after the given one, which
            // searches the rectangle below and to the right. With it, later rows start at the
            // first column that is not fixed: from cell 2, 3 with one fixed column the search goes
            // on at 3, 1 instead of 3, 4.
            const int nStartCol = (bWholeArea && row != nFirstRow) ? m_nFixedCols : nFirstCol;
            for (int col = nStartCol; col < m_nCols; col++)
            {
                if (matches(row, col))
                {
                    return CCellID(row, col);
                }
            }
        }
        return CCellID(-1, -1);
    }
    // Only one direction is followed, tested in the order above, below, left, right; up and left
    // stop before the fixed cells.
    if (nFlags & GVNI_ABOVE)
    {
        for (int row = cell.row - 1; row >= m_nFixedRows; row--)
            if (matches(row, cell.col))
                return CCellID(row, cell.col);
    }
    else if (nFlags & GVNI_BELOW)
    {
        for (int row = cell.row + 1; row < m_nRows; row++)
            if (matches(row, cell.col))
                return CCellID(row, cell.col);
    }
    else if (nFlags & GVNI_TOLEFT)
    {
        for (int col = cell.col - 1; col >= m_nFixedCols; col--)
            if (matches(cell.row, col))
                return CCellID(cell.row, col);
    }
    else if (nFlags & GVNI_TORIGHT)
    {
        for (int col = cell.col + 1; col < m_nCols; col++)
            if (matches(cell.row, col))
                return CCellID(cell.row, col);
    }
    return CCellID(-1, -1);
}
