// CGridCtrl: from cells to pixels and back. The fixed rows sit at the top and the fixed columns at
// the left; the rest scrolls by whole rows and columns from the top-left non-fixed cell.
#include <Trevix/GridCtrl.h>

#include <algorithm>

namespace
{
// The row or column under a pixel offset along one axis: the fixed bands count from 0, the rest from
// the first one scrolled into view. -1 before the start, past the last band, or on a fixed band
// when those are not to be hit.
template <typename SizeOf>
int BandAtPos(int pos, BOOL bAllowFixed, int nFixedSize, int nFixedCount, int nFirstScrolled, int nCount,
              SizeOf sizeOf)
{
    if (pos < 0 || (!bAllowFixed && pos < nFixedSize))
    {
        return -1;
    }
    if (pos < nFixedSize)
    {
        // Each band owns its near edge but not its far one, because the test is edge > pos. With
        // fixed widths 30 and 50, offset 29 gives band 0 and offset 30 gives band 1. The loop
        // meets its break before running out as long as nFixedSize is the sum of the fixed bands.
        int edge = 0;
        int band = 0;
        for (; band < nFixedCount; band++)
        {
            edge += sizeOf(band);
            if (edge > pos)
                break;
        }
        return band;
    }
    // The first scrolled band is drawn directly after the fixed ones, so the walk starts at
    // nFixedSize and skips the bands scrolled out. With a fixed size of 40, nFirstScrolled 5 and
    // widths of 60, offset 110 passes band 5 (edge 100) and gives band 6 (edge 160).
    int edge = nFixedSize;
    int band = nFirstScrolled;
    for (; band < nCount; band++)
    {
        edge += sizeOf(band);
        if (edge > pos)
            break;
    }
    return (band >= nCount) ? -1 : band;
}

// The last row or column shown before the limit, walking from nFirst with edge starting at the
// fixed bands' far edge; a band cut by the limit counts when bIncludePartial. Leaves edge at the
// far edge of the bands counted (the limit when one reaches it); when the bands end before the
// limit, answers the index after the last band walked.
template <typename SizeOf>
int LastBandShown(int nFirst, int nCount, int nLimit, BOOL bIncludePartial, int& edge, SizeOf sizeOf)
{
    int band = nFirst;
    for (; band < nCount; band++)
    {
        edge += sizeOf(band);
        // A band that ends exactly on the limit is whole, so it counts in both modes. Starting at
        // 20 with bands of 30 and a limit of 100, the edges are 50, 80 and 110. The third band is
        // cut: with partial bands it counts and edge becomes 100, without them the second is the
        // answer and edge returns to 80.
        if (edge >= nLimit)
        {
            if (!bIncludePartial && edge > nLimit)
            {
                edge -= sizeOf(band);
                // When even the first band is cut, the answer is nFirst - 1, which makes a range
                // built from it end before it starts.
                band--;
            }
            else
            {
                edge = nLimit;
            }
            break;
        }
    }
    return band;
}
} // namespace

// Turns the pixel scroll positions into the first scrolled cell and keeps the answer in
// m_idTopLeftCell. Later calls return the kept cell until it is invalid or the caller forces a
// recalculation, so code that moves the scroll position or changes sizes has to force one before
// it measures.
CCellID CGridCtrl::GetTopleftNonFixedCell(BOOL bForceRecalculation)
{
    if (m_idTopLeftCell.IsValid() && !bForceRecalculation)
    {
        return m_idTopLeftCell;
    }
    const int nHorz = GetScrollPos32(SB_HORZ);
    const int nVert = GetScrollPos32(SB_VERT);

    // Scroll positions count from the first non-fixed column, so the fixed widths stay out of the
    // sum. A position inside a column rounds up to the next one: with one fixed column, the others
    // 50 wide and a position of 60, the sum goes 50, 100 and col ends at 3. The bound keeps the
    // last column from being scrolled past.
    int col = m_nFixedCols;
    int sum = 0;
    while (sum < nHorz && col < GetColumnCount() - 1)
    {
        sum += GetColumnWidth(col);
        col++;
    }
    int row = m_nFixedRows;
    sum = 0;
    while (sum < nVert && row < GetRowCount() - 1)
    {
        sum += GetRowHeight(row);
        row++;
    }
    m_idTopLeftCell = CCellID(row, col);
    return m_idTopLeftCell;
}

// ---- Origins and rectangles ----------------------------------------------------------------------

BOOL CGridCtrl::GetCellOrigin(const CCellID& cell, POINT* p)
{
    return GetCellOrigin(cell.row, cell.col, p);
}

// Gives the client position of a cell's top-left corner. It fails for an invalid cell, a null p,
// or an unmerged cell scrolled out on either axis, and p is then left as it was.
BOOL CGridCtrl::GetCellOrigin(int nRow, int nCol, POINT* p)
{
    if (!IsValid(nRow, nCol) || p == NULL)
    {
        return FALSE;
    }
    // Two fixed indexes need no scroll position, so idTopLeft is fetched only when at least one
    // axis scrolls. The code below reads its row or col just on an axis that is not fixed.
    CCellID idTopLeft;
    if (nCol >= m_nFixedCols || nRow >= m_nFixedRows)
    {
        idTopLeft = GetTopleftNonFixedCell();
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    // A merged block gets an origin even when it starts above or left of the scrolled part.
    if (pCell == NULL || !pCell->IsMerged())
    {
        // The axes are tested apart: a cell in a fixed column still fails when its row has been
        // scrolled out.
        if ((nRow >= m_nFixedRows && nRow < idTopLeft.row) || (nCol >= m_nFixedCols && nCol < idTopLeft.col))
        {
            return FALSE;
        }
    }

    long x = 0;
    if (nCol < m_nFixedCols)
    {
        for (int col = 0; col < nCol; col++)
            x += GetColumnWidth(col);
    }
    else
    {
        x = GetFixedColumnWidth();
        // At most one of these two loops runs. A column at or after the first scrolled one adds
        // the widths between them; one before it, which gets here only in a merged cell, subtracts
        // them. With a fixed width of 40, first scrolled column 5 and widths of 60, column 3
        // starts at 40 - 60 - 60 = -80.
        for (int col = idTopLeft.col; col < nCol; col++)
            x += GetColumnWidth(col);
        for (int col = nCol; col < idTopLeft.col; col++)
            x -= GetColumnWidth(col);
    }
    long y = 0;
    if (nRow < m_nFixedRows)
    {
        for (int row = 0; row < nRow; row++)
            y += GetRowHeight(row);
    }
    else
    {
        y = GetFixedRowHeight();
        for (int row = idTopLeft.row; row < nRow; row++)
            y += GetRowHeight(row);
        for (int row = nRow; row < idTopLeft.row; row++)
            y -= GetRowHeight(row);
    }
    p->x = x;
    p->y = y;
    return TRUE;
}

BOOL CGridCtrl::GetCellRect(const CCellID& cell, RECT* pRect)
{
    return GetCellRect(cell.row, cell.col, pRect);
}

// A merged cell answers with the rectangle of its whole block, so cells that share a merge range
// share a rectangle.
BOOL CGridCtrl::GetCellRect(int nRow, int nCol, RECT* pRect)
{
    CPoint origin;
    if (pRect == NULL || !GetCellOrigin(nRow, nCol, &origin))
    {
        return FALSE;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell != NULL && pCell->IsMerged())
    {
        return GetCellRangeRect(pCell->GetMergeRange(), pRect);
    }
    pRect->left = origin.x;
    pRect->top = origin.y;
    // The right and bottom edges are the last pixels inside the cell, not one past them as Windows
    // rectangles usually have it. A cell at x 40 with width 60 gets right 99. GetCellRangeRect
    // follows the same rule, and callers that need the size must add 1.
    pRect->right = origin.x + GetColumnWidth(nCol) - 1;
    pRect->bottom = origin.y + GetRowHeight(nRow) - 1;
    return TRUE;
}

BOOL CGridCtrl::GetTextRect(const CCellID& cell, RECT* pRect)
{
    return GetTextRect(cell.row, cell.col, pRect);
}

BOOL CGridCtrl::GetTextRect(int nRow, int nCol, RECT* pRect)
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    // GetCellRect first fills pRect with the cell's rectangle, and the cell then works from that
    // same rectangle, so the order matters. A null pRect is turned away inside GetCellRect.
    if (pCell == NULL || !GetCellRect(nRow, nCol, pRect))
    {
        return FALSE;
    }
    return pCell->GetTextRect(pRect);
}

// Spans from the origin of the smallest cell to the last pixel of the largest one. Both corners
// need an origin, so a range whose first corner is scrolled out fails unless that cell is merged;
// that exception in GetCellOrigin is what lets GetCellRect measure a block scrolled partly out of
// view.
BOOL CGridCtrl::GetCellRangeRect(const CCellRange& cellRange, RECT* lpRect)
{
    CPoint minOrigin;
    CPoint maxOrigin;
    if (lpRect == NULL || !GetCellOrigin(cellRange.GetMinRow(), cellRange.GetMinCol(), &minOrigin)
        || !GetCellOrigin(cellRange.GetMaxRow(), cellRange.GetMaxCol(), &maxOrigin))
    {
        return FALSE;
    }
    lpRect->left = minOrigin.x;
    lpRect->top = minOrigin.y;
    lpRect->right = maxOrigin.x + GetColumnWidth(cellRange.GetMaxCol()) - 1;
    lpRect->bottom = maxOrigin.y + GetRowHeight(cellRange.GetMaxRow()) - 1;
    return TRUE;
}

// ---- Hit tests -----------------------------------------------------------------------------------

CCellID CGridCtrl::GetCellFromPt(CPoint point, BOOL bAllowFixedCellCheck)
{
    const CCellID idTopLeft = GetTopleftNonFixedCell();
    // When fixed cells may not be hit and there is no valid scrolled cell, no point can match, so
    // both indexes are -1.
    if (!bAllowFixedCellCheck && !IsValid(idTopLeft))
    {
        return CCellID(-1, -1);
    }
    CCellID cell;

    // Column and row are found independently, so one can be -1 while the other is a real index, as
    // for a point to the right of the last column but level with a row. Callers have to check
    // both.
    cell.col = BandAtPos(point.x, bAllowFixedCellCheck, GetFixedColumnWidth(), m_nFixedCols, idTopLeft.col,
                         GetColumnCount(), [this](int col) { return GetColumnWidth(col); });
    cell.row = BandAtPos(point.y, bAllowFixedCellCheck, GetFixedRowHeight(), m_nFixedRows, idTopLeft.row,
                         GetRowCount(), [this](int row) { return GetRowHeight(row); });
    return cell;
}

// Rows are resized only from within the fixed columns, and a point that is on no cell fails
// through GetCellOrigin.
BOOL CGridCtrl::MouseOverRowResizeArea(CPoint& point)
{
    if (point.x >= GetFixedColumnWidth())
    {
        return FALSE;
    }
    const CCellID idCurrent = GetCellFromPt(point);
    CPoint start;
    if (!GetCellOrigin(idCurrent, &start))
    {
        return FALSE;
    }
    const int endy = start.y + GetMergeCellHeight(idCurrent);
    // Row 0 has no row above it, so its top edge does not count. For a later row from y 40 with
    // height 20 and m_nEdgeHitWidth 3, y 40 to 42 hit the top edge and 58 to 59 the bottom one,
    // since endy is 60, one past the last pixel.
    return ((point.y - start.y < m_nEdgeHitWidth && idCurrent.row != 0) || endy - point.y < m_nEdgeHitWidth)
               ? TRUE
               : FALSE;
}

// The same test turned sideways: only the fixed rows offer column edges, and the left edge of
// column 0 does not count.
BOOL CGridCtrl::MouseOverColumnResizeArea(CPoint& point)
{
    if (point.y >= GetFixedRowHeight())
    {
        return FALSE;
    }
    const CCellID idCurrent = GetCellFromPt(point);
    CPoint start;
    if (!GetCellOrigin(idCurrent, &start))
    {
        return FALSE;
    }
    const int endx = start.x + GetMergeCellWidth(idCurrent);
    return ((point.x - start.x < m_nEdgeHitWidth && idCurrent.col != 0) || endx - point.x < m_nEdgeHitWidth)
               ? TRUE
               : FALSE;
}

BOOL CGridCtrl::IsCellVisible(CCellID cell)
{
    return IsCellVisible(cell.row, cell.col);
}

// Checks that the cell is not scrolled out, then adds up sizes along each axis from the start of
// the band area to the cell. A grid without a window shows nothing.
BOOL CGridCtrl::IsCellVisible(int nRow, int nCol)
{
    if (!::IsWindow(GetSafeHwnd()))
    {
        return FALSE;
    }
    CCellID idTopLeft;
    if (nCol >= m_nFixedCols || nRow >= m_nFixedRows)
    {
        idTopLeft = GetTopleftNonFixedCell();
        if (nCol >= m_nFixedCols && nCol < idTopLeft.col)
            return FALSE;
        if (nRow >= m_nFixedRows && nRow < idTopLeft.row)
            return FALSE;
    }
    CRect rect;
    GetClientRect(rect);

    // With auto-hide the cell must fit whole; otherwise a cell that starts inside counts.
    auto fits = [this](int nStart, int nFrom, int nTo, int nLimit, bool bColumns) {
        // Starting at 40 with columns 60 wide and a client width of 120, the second column starts
        // at 100 and ends at 160. It counts normally because 100 is below 120, but with auto-hide
        // it fails because 160 is past it.
        int edge = nStart;
        for (int i = nFrom; i <= nTo; i++)
        {
            const int nSize = bColumns ? GetColumnWidth(i) : GetRowHeight(i);
            if (m_bAutoHideFragmentaryCell)
            {
                edge += nSize;
                if (edge > nLimit)
                    return false;
            }
            else
            {
                if (edge >= nLimit)
                    return false;
                edge += nSize;
            }
        }
        return true;
    };
    // Fixed columns are laid out from 0; scrolled ones start after the fixed width and from the
    // first one in view, as in GetCellOrigin.
    const bool bColFits = (nCol < m_nFixedCols) ? fits(0, 0, nCol, rect.right, true)
                                                 : fits(GetFixedColumnWidth(), idTopLeft.col, nCol, rect.right, true);
    if (!bColFits)
    {
        return FALSE;
    }
    const bool bRowFits = (nRow < m_nFixedRows) ? fits(0, 0, nRow, rect.bottom, false)
                                                 : fits(GetFixedRowHeight(), idTopLeft.row, nRow, rect.bottom, false);
    return bRowFits ? TRUE : FALSE;
}

// ---- Ranges --------------------------------------------------------------------------------------

CCellRange CGridCtrl::GetVisibleNonFixedCellRange(LPRECT pRect, BOOL bForceRecalculation, BOOL bIncludePartial)
{
    // Without a window both limits stay 0, so each walk stops at its first band.
    CRect rect(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL)
    {
        GetClientRect(rect);
    }
    const CCellID idTopLeft = GetTopleftNonFixedCell(bForceRecalculation);

    int bottom = GetFixedRowHeight();
    const int row = LastBandShown(idTopLeft.row, GetRowCount(), rect.bottom, bIncludePartial, bottom,
                                  [this](int nRow) { return GetRowHeight(nRow); });
    // LastBandShown answers the row count when the rows end above the bottom of the window, so the
    // result is cut back to the last real row: 3 rows give 2.
    const int maxVisibleRow = std::min(row, GetRowCount() - 1);

    int right = GetFixedColumnWidth();
    const int col = LastBandShown(idTopLeft.col, GetColumnCount(), rect.right, bIncludePartial, right,
                                  [this](int nCol) { return GetColumnWidth(nCol); });
    const int maxVisibleCol = std::min(col, GetColumnCount() - 1);

    if (pRect != NULL)
    {
        // The rectangle starts at the client corner and so takes in the fixed bands, although the
        // returned range leaves them out.
        pRect->left = pRect->top = 0;
        pRect->right = right;
        pRect->bottom = bottom;
    }
    return CCellRange(idTopLeft.row, idTopLeft.col, maxVisibleRow, maxVisibleCol);
}

// Covers the fixed columns beside the scrolled rows in view: the rows start at the first scrolled
// one and the columns at 0. Rows cut by the window edge count.
CCellRange CGridCtrl::GetVisibleFixedCellRange(LPRECT pRect, BOOL bForceRecalculation)
{
    CRect rect(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL)
    {
        GetClientRect(rect);
    }
    const CCellID idTopLeft = GetTopleftNonFixedCell(bForceRecalculation);

    int bottom = GetFixedRowHeight();
    const int row = LastBandShown(idTopLeft.row, GetRowCount(), rect.bottom, TRUE, bottom,
                                  [this](int nRow) { return GetRowHeight(nRow); });
    const int maxVisibleRow = std::min(row, GetRowCount() - 1);

    int right = 0;
    // With no fixed columns the last column stays -1, so the range holds no column.
    int maxVisibleCol = -1;
    for (int col = 0; col < m_nFixedCols; col++)
    {
        // This stops the walk only before the first column, when the client width is 0; later on,
        // the test after the addition has already left the loop.
        if (right >= rect.right)
            break;
        maxVisibleCol = col;
        right += GetColumnWidth(col);
        if (right >= rect.right)
        {
            right = rect.right;
            break;
        }
    }

    if (pRect != NULL)
    {
        pRect->left = pRect->top = 0;
        pRect->right = right;
        pRect->bottom = bottom;
    }
    return CCellRange(idTopLeft.row, 0, maxVisibleRow, maxVisibleCol);
}

// Finds the scrolled cells that fit whole in the window, dropping a last row or column that the
// edge cuts.
CCellRange CGridCtrl::GetUnobstructedNonFixedCellRange(BOOL bForceRecalculation)
{
    CRect rect(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL)
    {
        GetClientRect(rect);
    }
    const CCellID idTopLeft = GetTopleftNonFixedCell(bForceRecalculation);

    int bottom = GetFixedRowHeight();
    int row = idTopLeft.row;
    for (; row < GetRowCount(); row++)
    {
        bottom += GetRowHeight(row);
        if (bottom >= rect.bottom)
            break;
    }
    int maxVisibleRow = std::min(row, GetRowCount() - 1);
    // A row ending exactly at the client bottom is kept. With fixed height 20, rows of 30 and a
    // client height of 100, the third row ends at 110 and is dropped; at a height of 110 it stays.
    // The test against 0 keeps the index from going below the first row.
    if (maxVisibleRow > 0 && bottom > rect.bottom)
    {
        maxVisibleRow--;
    }

    int right = GetFixedColumnWidth();
    int col = idTopLeft.col;
    for (; col < GetColumnCount(); col++)
    {
        right += GetColumnWidth(col);
        if (right >= rect.right)
            break;
    }
    int maxVisibleCol = std::min(col, GetColumnCount() - 1);
    if (maxVisibleCol > 0 && right > rect.right)
    {
        maxVisibleCol--;
    }
    return CCellRange(idTopLeft.row, idTopLeft.col, maxVisibleRow, maxVisibleCol);
}

CCellRange CGridCtrl::GetSelectedCellRange() const
{
    // The range starts inside out so that the first cell replaces all four bounds. Cells (2, 5)
    // and (4, 1) give rows 2 to 4 and columns 1 to 5, a bounding box that may also hold unselected
    // cells. With nothing selected, the maxima stay -1 and callers can tell by that.
    CCellRange selection(GetRowCount(), GetColumnCount(), -1, -1);
    POSITION pos = m_SelectedCellMap.GetStartPosition();
    while (pos != NULL)
    {
        ULONGLONG key = 0;
        CCellID cell;
        m_SelectedCellMap.GetNextAssoc(pos, key, cell);
        selection.SetMinRow(std::min(selection.GetMinRow(), cell.row));
        selection.SetMinCol(std::min(selection.GetMinCol(), cell.col));
        selection.SetMaxRow(std::max(selection.GetMaxRow(), cell.row));
        selection.SetMaxCol(std::max(selection.GetMaxCol(), cell.col));
    }
    return selection;
}

CCellRange CGridCtrl::GetCellRange() const
{
    // An empty grid gives -1 for the last row and column.
    return CCellRange(0, 0, GetRowCount() - 1, GetColumnCount() - 1);
}

void CGridCtrl::ResetSelectedRange()
{
    // The previous selection and the list of selected rows are kept apart from the current
    // selection, so they are emptied here in addition to the call that passes a range of -1.
    m_PrevSelectedCellMap.RemoveAll();
    SetSelectedRange(-1, -1, -1, -1, FALSE, TRUE);
    m_listSelectedRows.RemoveAll();
}
