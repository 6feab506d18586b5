// CGridCtrl: painting, redraw, invalidation and the window timers.
#include <Trevix/GridCtrl.h>

#include <algorithm>

// ---- Invalidation --------------------------------------------------------------------------------

void CGridCtrl::Refresh()
{
    if (GetSafeHwnd() != NULL && m_bAllowDraw)
    {
        Invalidate(TRUE);
    }
}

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

BOOL CGridCtrl::InvalidateCellRect(const CCellID& cellA, const CCellID& cellB, DWORD /*bDrawNow*/)
{
    const CCellRange range(std::min(cellA.row, cellB.row), std::min(cellA.col, cellB.col),
                           std::max(cellA.row, cellB.row), std::max(cellA.col, cellB.col));
    return InvalidateCellRect(range);
}

BOOL CGridCtrl::RedrawCell(const CCellID& cell, CDC* pDC, int bUseSwapDC)
{
    return RedrawCell(cell.row, cell.col, pDC, bUseSwapDC);
}

// ---- Painting: the window's default processing until the painting code joins -------------------

BOOL CGridCtrl::RedrawCell(int nRow, int nCol, CDC* /*pDC*/, int /*bUseSwapDC*/)
{
    // Without the painter the cell is repainted with the next WM_PAINT.
    return InvalidateCellRect(nRow, nCol);
}

void CGridCtrl::OnDraw(CDC* /*pDC*/)
{
}

void CGridCtrl::OnPaint()
{
    Default();
}

void CGridCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
}

void CGridCtrl::OnTimer(UINT_PTR nIDEvent)
{
    CWnd::OnTimer(nIDEvent);
}

UINT CGridCtrl::OnGetDlgCode()
{
    return CWnd::OnGetDlgCode();
}

void CGridCtrl::OnSysColorChange()
{
    CWnd::OnSysColorChange();
}

void CGridCtrl::OnCaptureChanged(CWnd* pWnd)
{
    CWnd::OnCaptureChanged(pWnd);
}
