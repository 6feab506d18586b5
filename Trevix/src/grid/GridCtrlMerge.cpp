// CGridCtrl: merged blocks of cells. The state lives in the cells: the block's top-left cell holds
// the merge range, the others name it as their covering cell; all of them are hidden, and the
// top-left cell paints over the whole block.
#include <Trevix/GridCtrl.h>

// Resolves a cell to the one that stands for it, which is what the width, height and colour
// methods below do first, so a caller may pass any cell of a merged block. MergeCells writes the
// links this lookup reads, and UnMergeCells releases them block by block. A position without a
// cell, or a cell outside any block, comes back unchanged, so callers must still test the cell
// they fetch with the result.
CCellID CGridCtrl::GetMergeCellID(CCellID cell)
{
    CGridCellBase* pCell = GetCell(cell.row, cell.col);
    if (pCell != NULL && pCell->IsMergeWithOthers())
    {
        return pCell->GetMergeCellID();
    }
    return cell;
}

void CGridCtrl::MergeCells(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol)
{
    // A block is at least two cells with its bounds in order; anything else would only hide cells.
    if (nMinRow < 0 || nMinCol < 0 || nMaxRow < nMinRow || nMaxCol < nMinCol
        || (nMinRow == nMaxRow && nMinCol == nMaxCol))
    {
        return;
    }
    const CCellID topLeft(nMinRow, nMinCol);
    for (int row = nMinRow; row <= nMaxRow; row++)
    {
        for (int col = nMinCol; col <= nMaxCol; col++)
        {
            CGridCellBase* pCell = GetCell(row, col);
            if (pCell == NULL)
            {
                continue;
            }
            // The top-left cell is hidden too, so both branches below start from the same state.
            pCell->Show(false);
            if (row == nMinRow && col == nMinCol)
            {
                pCell->SetMergeRange(CCellRange(nMinRow, nMinCol, nMaxRow, nMaxCol));
            }
            else
            {
                pCell->SetMergeCellID(topLeft);
            }
        }
    }
    // Blocks can be set up before the window exists; there is nothing to repaint then.
    if (GetSafeHwnd() != NULL)
    {
        Invalidate(TRUE);
    }
}

void CGridCtrl::MergeSelectedCells()
{
    const CCellRange range = GetSelectedCellRange();
    if (range.GetColSpan() > 1 || range.GetRowSpan() > 1)
    {
        MergeCells(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol());
    }
}

// Meeting a block's top-left cell frees the whole block, even the part outside the given range.
// With a block over rows 2-3 and columns 1-2, passing just cell (2, 1) frees all four cells.
void CGridCtrl::UnMergeCells(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol)
{
    // Every cell of a block shows again with the text it had.
    for (int row = nMinRow; row <= nMaxRow; row++)
    {
        for (int col = nMinCol; col <= nMaxCol; col++)
        {
            CGridCellBase* pCell = GetCell(row, col);
            if (pCell == NULL)
            {
                continue;
            }
            if (pCell->IsMerged())
            {
                // A local copy of the bounds, because the loops call UnMerge on this very cell.
                // They run backwards, so the top-left cell is released last.
                const CCellRange range = pCell->GetMergeRange();
                for (int blockRow = range.GetMaxRow(); blockRow >= range.GetMinRow(); blockRow--)
                {
                    for (int blockCol = range.GetMaxCol(); blockCol >= range.GetMinCol(); blockCol--)
                    {
                        CGridCellBase* pBlockCell = GetCell(blockRow, blockCol);
                        if (pBlockCell != NULL)
                        {
                            pBlockCell->UnMerge();
                        }
                    }
                }
            }
            else
            {
                // Reached by cells that were never merged and by cells of a block freed earlier in
                // this walk, so UnMerge has to tolerate a repeated call.
                pCell->UnMerge();
            }
        }
    }
    if (GetSafeHwnd() != NULL)
    {
        Invalidate(TRUE);
    }
}

void CGridCtrl::UnMergeSelectedCells()
{
    const CCellRange range = GetSelectedCellRange();
    UnMergeCells(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol());
}

// Sums the columns of the whole block, whichever of its cells is given: widths 40, 0 and 60 give
// 100. EndResize relies on this to turn a dragged block width into the width of one column.
// Without a cell the result is 0.
int CGridCtrl::GetMergeCellWidth(CCellID cell)
{
    const CCellID covering = GetMergeCellID(cell);
    CGridCellBase* pCell = GetCell(covering.row, covering.col);
    if (pCell == NULL)
    {
        return 0;
    }
    if (!pCell->IsMerged())
    {
        return GetColumnWidth(cell.col);
    }
    const CCellRange range = pCell->GetMergeRange();
    int width = 0;
    for (int col = range.GetMaxCol(); col >= range.GetMinCol(); col--)
    {
        width += GetColumnWidth(col);
    }
    return width;
}

// The row counterpart of GetMergeCellWidth: hidden rows add nothing, and an unmerged cell gives
// its own row's height.
int CGridCtrl::GetMergeCellHeight(CCellID cell)
{
    const CCellID covering = GetMergeCellID(cell);
    CGridCellBase* pCell = GetCell(covering.row, covering.col);
    if (pCell == NULL)
    {
        return 0;
    }
    if (!pCell->IsMerged())
    {
        return GetRowHeight(cell.row);
    }
    const CCellRange range = pCell->GetMergeRange();
    int height = 0;
    for (int row = range.GetMaxRow(); row >= range.GetMinRow(); row--)
    {
        height += GetRowHeight(row);
    }
    return height;
}

void CGridCtrl::SetMergeCellBkColor(CCellID cell, COLORREF clr)
{
    const CCellID covering = GetMergeCellID(cell);
    CGridCellBase* pCell = GetCell(covering.row, covering.col);
    if (pCell == NULL)
    {
        return;
    }
    if (!pCell->IsMerged())
    {
        pCell->SetBackClr(clr);
        return;
    }
    const CCellRange range = pCell->GetMergeRange();
    // The colour goes to every cell of the block, not just the top-left one that paints it. This
    // method does not invalidate the window itself.
    for (int row = range.GetMaxRow(); row >= range.GetMinRow(); row--)
    {
        for (int col = range.GetMaxCol(); col >= range.GetMinCol(); col--)
        {
            CGridCellBase* pBlockCell = GetCell(row, col);
            if (pBlockCell != NULL)
            {
                pBlockCell->SetBackClr(clr);
            }
        }
    }
}

// Widens blocks whose content needs more room than their columns give; it never narrows one and
// leaves row heights alone.
void CGridCtrl::AutoSizeMerge(CDC* pDC, int nAutoSizeStyle)
{
    int nFirstRow = 0;
    int nLastRow = 0;
    MeasuredRows((UINT)nAutoSizeStyle, nFirstRow, nLastRow);
    for (int col = 0; col < m_nCols; col++)
    {
        if (GetColumnWidth(col) <= 0)
        {
            continue;
        }
        for (int row = nFirstRow; row <= nLastRow; row++)
        {
            if (GetRowHeight(row) <= 0)
            {
                continue;
            }
            CGridCellBase* pCell = GetCell(row, col);
            // Only the top-left cell carries the range, so each block is measured once, at that
            // cell.
            if (pCell == NULL || !pCell->IsMerged())
            {
                continue;
            }
            const CSize size = pCell->GetCellExtent(pDC);
            // Read afresh for each block, so widening done for an earlier block already counts.
            const int nMergeWidth = GetMergeCellWidth(CCellID(row, col));
            if (nMergeWidth > 0 && nMergeWidth < size.cx && GetCell(GetMergeCellID(CCellID(row, col))) != NULL)
            {
                const int nLast = pCell->GetMergeRange().GetMaxCol();
                // The last column takes the whole shortfall. With columns of 40 and 50 and an
                // extent of 120, the block lacks 30 and the last column becomes 80.
                SetColumnWidthRaw(nLast, GetColumnWidth(nLast) + (size.cx - nMergeWidth));
            }
        }
    }
}
