// CGridCtrl: repainting single cells, rows, columns and ranges, invalidation and the queue of
// cells whose redraw waits for the next deferred-redraw tick.
#include <Trevix/GridCtrl.h>
#include <Trevix/MemSwapDC.h>

#include <fw/WindowDC.h>

#include <algorithm>
#include <memory>

// ---- Invalidation --------------------------------------------------------------------------------

void CGridCtrl::Refresh()
{
    if (GetSafeHwnd() != NULL && m_bAllowDraw)
    {
        Invalidate(TRUE);
    }
}

// Turning drawing back on repaints the whole window once, which brings in changes made while it
// was off. The flag is set before Refresh because Refresh does nothing while it is FALSE.
void CGridCtrl::SetRedraw(BOOL bAllowDraw, BOOL bResetScrollBars)
{
    if (bAllowDraw && !m_bAllowDraw)
    {
        m_bAllowDraw = TRUE;
        Refresh();
    }
    m_bAllowDraw = bAllowDraw;
    if (bResetScrollBars)
    {
        ResetScrollBars();
    }
}

BOOL CGridCtrl::InvalidateCellRect(const CCellID& cell)
{
    return InvalidateCellRect(cell.row, cell.col);
}

// Returns FALSE when there is no window, drawing is off, the cell is not valid or it has no
// rectangle; nothing is invalidated then.
BOOL CGridCtrl::InvalidateCellRect(int row, int col)
{
    if (!::IsWindow(GetSafeHwnd()) || !m_bAllowDraw || !IsValid(row, col))
    {
        return FALSE;
    }
    CRect rect;
    if (!GetCellRect(row, col, rect))
    {
        return FALSE;
    }
    // The cell's rectangle includes its right and bottom edges, where the grid lines run, while
    // InvalidateRect leaves those edges out. Without the extra unit the lines would not be
    // repainted.
    rect.right++;
    rect.bottom++;
    InvalidateRect(rect, TRUE);
    return TRUE;
}

BOOL CGridCtrl::InvalidateCellRect(const CCellRange& cellRange)
{
    if (!::IsWindow(GetSafeHwnd()) || !m_bAllowDraw)
    {
        return FALSE;
    }
    CRect rect;
    if (!GetCellRangeRect(cellRange, rect))
    {
        return FALSE;
    }
    rect.right++;
    rect.bottom++;
    InvalidateRect(rect, TRUE);
    return TRUE;
}

// The two corners may come in either order: (5,1) and (2,4) become (2,1) to (5,4). Without
// bDrawNow the range waits for the next paint; with it the cells are drawn at once on a client DC,
// and TRUE then means only that a DC was obtained.
BOOL CGridCtrl::InvalidateCellRect(const CCellID& cellA, const CCellID& cellB, DWORD bDrawNow)
{
    const CCellID topLeft(std::min(cellA.row, cellB.row), std::min(cellA.col, cellB.col));
    const CCellID bottomRight(std::max(cellA.row, cellB.row), std::max(cellA.col, cellB.col));
    if (!bDrawNow)
    {
        return InvalidateCellRect(CCellRange(topLeft.row, topLeft.col, bottomRight.row, bottomRight.col));
    }
    if (GetSafeHwnd() == NULL)
    {
        return FALSE;
    }
    CClientDC dc(this);
    if (dc.GetSafeHdc() == NULL)
    {
        return FALSE;
    }
    OnDrawCellRange(&dc, topLeft, bottomRight);
    return TRUE;
}

// ---- Repaint now ---------------------------------------------------------------------------------

BOOL CGridCtrl::RedrawCell(const CCellID& cell, CDC* pDC, int bUseSwapDC)
{
    return RedrawCell(cell.row, cell.col, pDC, bUseSwapDC);
}

// Draws one cell and, if it is not fixed, its grid lines, either on the given DC or in the double
// buffer followed by a copy to that DC. A missing cell still gets its lines and counts as success.
BOOL CGridCtrl::RedrawCell(int nRow, int nCol, CDC* pDC, int bUseSwapDC)
{
    if (GetSafeHwnd() == NULL || !m_bAllowDraw)
    {
        return FALSE;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    // A hidden cell has nothing to draw and that is a success; a merged one goes on to be drawn.
    if (pCell != NULL && pCell->IsHide() && !pCell->IsMerged())
    {
        return TRUE;
    }
    // This repaint settles a pending deferred one. During the deferred redraw the cells being
    // walked are in a local set, so erasing here cannot invalidate that loop's iterator.
    m_setDeferredCells.erase(CCellID(nRow, nCol));

    CRect rect;
    if (!GetCellRect(nRow, nCol, rect))
    {
        return FALSE;
    }

    std::unique_ptr<CClientDC> pOwnDC;
    // Chosen before pDC is replaced below: a caller that passes no DC gets NULL here, and the cell
    // is drawn straight on the window.
    CMemSwapDC* pSwapDC = SwapDCFor(pDC, bUseSwapDC);
    if (pDC == NULL)
    {
        pOwnDC.reset(new CClientDC(this));
        if (pOwnDC->GetSafeHdc() == NULL)
        {
            // No context at all: leave the cell to the next paint.
            rect.right++;
            rect.bottom++;
            InvalidateRect(rect, TRUE);
            return TRUE;
        }
        pDC = pOwnDC.get();
    }

    CDC* pDrawDC = pSwapDC != NULL ? static_cast<CDC*>(pSwapDC) : pDC;
    BOOL bResult = TRUE;
    if (pCell != NULL)
    {
        bResult = pCell->Draw(pDrawDC, nRow, nCol, rect, TRUE);
    }
    const bool bFixed = nRow < m_nFixedRows || nCol < m_nFixedCols;
    if (!bFixed)
    {
        DrawCellGridLines(pDrawDC, rect);
    }
    if (pSwapDC != NULL)
    {
        // The rectangle holds the cell's lines on its right and bottom.
        CopyFromSwapDC(pDC, CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1));
    }
    return bResult;
}

// Gives the buffer only when double buffering is on, the caller wants it and supplies a DC to copy
// to, and the buffer has a valid context. RedrawDeferredCells asks the same question, so both
// settle on the same drawing target.
CMemSwapDC* CGridCtrl::SwapDCFor(CDC* pDC, int bUseSwapDC) const
{
    if (!m_bDoubleBuffer || !bUseSwapDC || pDC == NULL || m_pSwapDC == NULL || m_pSwapDC->GetSafeHdc() == NULL)
    {
        return NULL;
    }
    return m_pSwapDC;
}

// While RedrawDeferredCells is collecting, copies meant for its DC are only noted, for
// CopySwapAreas to do together. A copy to another DC is made at once.
void CGridCtrl::CopyFromSwapDC(CDC* pDC, const CRect& rcDrawn)
{
    if (m_pSwapCopies != NULL && pDC->GetSafeHdc() == m_hSwapCopyDC)
    {
        m_pSwapCopies->push_back(rcDrawn);
    }
    else
    {
        m_pSwapDC->SwapToDC(pDC, rcDrawn);
    }
}

// Draws the right and bottom lines only; a cell's left and top lines come from its neighbours.
// Each line runs one unit past the corner because LineTo leaves out its end point.
void CGridCtrl::DrawCellGridLines(CDC* pDC, const CRect& rect)
{
    if (m_nGridLines != GVL_BOTH && m_nGridLines != GVL_HORZ && m_nGridLines != GVL_VERT)
    {
        return;
    }
    // In a paint pass every cell draws with the pass's pen; a cell drawn alone makes its own.
    HPEN hOwnPen = NULL;
    HPEN hPen = NULL;
    if (IsInPaintPass(pDC))
    {
        // The colour can change between cells through ChangeTradeGridLineClr, so a pen of the old
        // colour is replaced. It can be deleted here because each call puts the DC's old pen back
        // before returning.
        if (m_hPaintPassPen != NULL && m_crPaintPassPen != m_crGridLineColour)
        {
            ::DeleteObject(m_hPaintPassPen);
            m_hPaintPassPen = NULL;
        }
        if (m_hPaintPassPen == NULL)
        {
            // A pen of width 0 is one device pixel wide at any scale.
            m_hPaintPassPen = ::CreatePen(PS_SOLID, 0, m_crGridLineColour);
            m_crPaintPassPen = m_crGridLineColour;
        }
        hPen = m_hPaintPassPen;
    }
    else
    {
        hOwnPen = ::CreatePen(PS_SOLID, 0, m_crGridLineColour);
        hPen = hOwnPen;
    }
    if (hPen == NULL)
    {
        return;
    }
    const HGDIOBJ hOldPen = pDC->SelectObject(static_cast<HGDIOBJ>(hPen));
    if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_HORZ)
    {
        pDC->MoveTo(rect.left, rect.bottom);
        pDC->LineTo(rect.right + 1, rect.bottom);
    }
    if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_VERT)
    {
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom + 1);
    }
    pDC->SelectObject(hOldPen);
    if (hOwnPen != NULL)
    {
        ::DeleteObject(hOwnPen);
    }
}

// Sorts the areas in place, joins neighbours in a row into runs and copies the runs to the window.
// A single run is copied directly; several are copied in one call over their bounds, with the clip
// region keeping out everything between them.
void CGridCtrl::CopySwapAreas(CDC* pDC, std::vector<CRect>& areas)
{
    if (areas.empty() || m_pSwapDC == NULL)
    {
        return;
    }
    // Cells of one row share their top and bottom: sorted, their areas join into runs.
    std::sort(areas.begin(), areas.end(), [](const CRect& a, const CRect& b) {
        if (a.top != b.top)
        {
            return a.top < b.top;
        }
        if (a.bottom != b.bottom)
        {
            return a.bottom < b.bottom;
        }
        return a.left < b.left;
    });
    std::vector<CRect> runs;
    for (const CRect& area : areas)
    {
        // Areas join when they have the same top and bottom and touch or overlap: 0 to 50 and 50
        // to 90 become 0 to 90, while one starting at 95 opens a new run. The test against the
        // last run alone is enough because the areas are sorted by left edge within a row.
        if (!runs.empty() && runs.back().top == area.top && runs.back().bottom == area.bottom &&
            area.left <= runs.back().right)
        {
            runs.back().right = std::max(runs.back().right, area.right);
        }
        else
        {
            runs.push_back(area);
        }
    }
    if (runs.size() == 1)
    {
        m_pSwapDC->SwapToDC(pDC, runs.front());
        return;
    }
    // Only the areas are copied: elsewhere the window may show what was drawn on it directly,
    // which the buffer does not hold.
    CRect bounds(runs.front());
    HRGN hRegion = ::CreateRectRgnIndirect(&runs.front());
    // CombineRgn and SetRectRgn need existing regions, so an empty one is made once and reused for
    // each run. If either region cannot be created, the runs are copied one by one.
    HRGN hRun = ::CreateRectRgn(0, 0, 0, 0);
    if (hRegion == NULL || hRun == NULL)
    {
        for (const CRect& run : runs)
        {
            m_pSwapDC->SwapToDC(pDC, run);
        }
    }
    else
    {
        for (size_t i = 1; i < runs.size(); i++)
        {
            ::SetRectRgn(hRun, runs[i].left, runs[i].top, runs[i].right, runs[i].bottom);
            ::CombineRgn(hRegion, hRegion, hRun, RGN_OR);
            bounds.UnionRect(bounds, runs[i]);
        }
        // The DC is the client DC of the deferred redraw: it has no clip region of its own.
        const HDC hDC = pDC->GetSafeHdc();
        ::SelectClipRgn(hDC, hRegion);
        m_pSwapDC->SwapToDC(pDC, bounds);
        ::SelectClipRgn(hDC, NULL);
    }
    if (hRun != NULL)
    {
        ::DeleteObject(hRun);
    }
    // SelectClipRgn works with a copy of the region, so the handle still belongs to this method
    // and must be deleted here.
    if (hRegion != NULL)
    {
        ::DeleteObject(hRegion);
    }
}

// A cell that fails does not stop the row: the others are still drawn, and the result is FALSE if
// at least one failed. RedrawColumn works the same way.
BOOL CGridCtrl::RedrawRow(int row)
{
    BOOL bResult = TRUE;
    for (int col = 0; col < GetColumnCount(); col++)
    {
        if (!RedrawCell(row, col))
        {
            bResult = FALSE;
        }
    }
    return bResult;
}

BOOL CGridCtrl::RedrawColumn(int col)
{
    BOOL bResult = TRUE;
    for (int row = 0; row < GetRowCount(); row++)
    {
        if (!RedrawCell(row, col))
        {
            bResult = FALSE;
        }
    }
    return bResult;
}

// Draws cells straight on pDC, without the double buffer and without touching the deferred queue.
// It does nothing when drawing is off or the DC's clip box cannot be read.
void CGridCtrl::OnDrawCellRange(CDC* pDC, const CCellID& topLeft, const CCellID& bottomRight)
{
    CRect clip;
    if (pDC == NULL || !m_bAllowDraw || pDC->GetClipBox(clip) == ERROR)
    {
        return;
    }
    const CCellID idTopLeft = GetTopleftNonFixedCell();
    const CCellRange visRange = GetVisibleNonFixedCellRange();
    // The scrolling part is cut down to what is visible: for rows 2 to 40 with rows 10 to 25 on
    // screen, only 10 to 25 are drawn. If nothing overlaps, the minimum exceeds the maximum and
    // the loops do not run.
    const int minRow = std::max(idTopLeft.row, topLeft.row);
    const int minCol = std::max(idTopLeft.col, topLeft.col);
    const int maxRow = std::min(visRange.GetMaxRow(), bottomRight.row);
    const int maxCol = std::min(visRange.GetMaxCol(), bottomRight.col);
    if (m_bVirtualMode)
    {
        SendCacheHintToParent(visRange);
    }
    const CPaintPass pass(this, pDC);
    CRect rect;
    // The fixed cells of the range first.
    for (int row = std::max(topLeft.row, 0); row < m_nFixedRows; row++)
    {
        for (int col = std::max(topLeft.col, 0); col < m_nFixedCols; col++)
        {
            CGridCellBase* pCell = GetCell(row, col);
            if (pCell != NULL && GetCellRect(row, col, rect))
            {
                pCell->Draw(pDC, row, col, rect, TRUE);
            }
        }
    }
    for (int row = std::max(minRow, 0); row <= maxRow; row++)
    {
        for (int col = std::max(minCol, 0); col <= maxCol; col++)
        {
            CGridCellBase* pCell = GetCell(row, col);
            if (pCell != NULL && GetCellRect(row, col, rect))
            {
                pCell->Draw(pDC, row, col, rect, TRUE);
            }
        }
    }
}

// ---- Deferred redraw -----------------------------------------------------------------------------

BOOL CGridCtrl::DeferRedrawCell(int nRow, int nCol)
{
    // The queue is a set, so a cell deferred many times between two ticks is drawn once. The
    // position is not checked here.
    m_setDeferredCells.insert(CCellID(nRow, nCol));
    return TRUE;
}

BOOL CGridCtrl::DeferRedrawCell(const CCellID& cell)
{
    return DeferRedrawCell(cell.row, cell.col);
}

BOOL CGridCtrl::DeferRedrawRow(int nRow)
{
    for (int col = 0; col < GetColumnCount(); col++)
    {
        m_setDeferredCells.insert(CCellID(nRow, col));
    }
    return TRUE;
}

// Takes the whole queue and either repaints the window or draws the cells one by one through
// RedrawDeferredCells.
void CGridCtrl::OnTimerDeferredRedraw()
{
    std::set<CCellID> cells;
    // After the swap the member set is empty, so cells deferred while these are drawn collect
    // there for the next tick and do not disturb the loop.
    cells.swap(m_setDeferredCells);
    if (cells.empty())
    {
        return;
    }
    // Past three fifths of all cells one repaint of the window costs less than cell by cell.
    const unsigned int nLimit = (unsigned int)((double)GetRowCount() * (double)GetColumnCount() * 3.0 / 5.0);
    if (cells.size() >= nLimit)
    {
        Invalidate(TRUE);
        return;
    }
    CClientDC dc(this);
    // RedrawCell draws into the double buffer when there is one; what the cells drew is copied
    // to the window together at the end, also when a cell throws. The cells after one that
    // threw wait for the next tick.
    std::vector<CRect> areas;
    // Kept outside the try block so that the handler knows how far the loop got.
    std::set<CCellID>::const_iterator next = cells.cbegin();
    try
    {
        RedrawDeferredCells(dc, cells, next, areas);
    }
    catch (...)
    {
        CopySwapAreas(&dc, areas);
        // next already points past the cell that threw, so that cell is not queued again and
        // cannot throw at every tick.
        m_setDeferredCells.insert(next, cells.end());
        throw;
    }
    CopySwapAreas(&dc, areas);
}

// Draws the cells from next onwards, moving next along for the caller. With a double buffer, areas
// receives the rectangles to copy and the caller must pass them to CopySwapAreas; without one, the
// cells go straight to dc and areas stays empty.
void CGridCtrl::RedrawDeferredCells(CDC& dc, const std::set<CCellID>& cells,
                                    std::set<CCellID>::const_iterator& next, std::vector<CRect>& areas)
{
    const bool bSwap = SwapDCFor(&dc, TRUE) != NULL;
    // The pass is opened on the DC the cells are really drawn into, the same one RedrawCell hands
    // to DrawCellGridLines, so the cells can share one pen.
    const CPaintPass pass(this, bSwap ? static_cast<CDC*>(m_pSwapDC) : &dc);
    // Collecting ends with the loop, also when a cell throws.
    struct CCollecting
    {
        CGridCtrl* pGrid;
        ~CCollecting()
        {
            // pGrid stays NULL unless this call started collecting, so a call that did not start
            // it leaves the members alone.
            if (pGrid != NULL)
            {
                pGrid->m_pSwapCopies = NULL;
                pGrid->m_hSwapCopyDC = NULL;
            }
        }
    } collecting = {NULL};
    // If a collection is already running, it keeps its own list and DC.
    if (bSwap && m_pSwapCopies == NULL)
    {
        areas.reserve(cells.size());
        m_pSwapCopies = &areas;
        m_hSwapCopyDC = dc.GetSafeHdc();
        collecting.pGrid = this;
    }
    while (next != cells.end())
    {
        // The cell is copied and next advanced before drawing; the handler in
        // OnTimerDeferredRedraw relies on this order when a cell throws.
        const CCellID cell = *next++;
        RedrawCell(cell.row, cell.col, &dc, TRUE);
    }
}

// Only stores the values and repaints nothing. DrawCellGridLines picks up the new colour with the
// next cell it draws.
void CGridCtrl::ChangeTradeGridLineClr(BOOL bFixed, COLORREF clr)
{
    m_bTradeGridLine = bFixed;
    m_crGridLineColour = clr;
}
