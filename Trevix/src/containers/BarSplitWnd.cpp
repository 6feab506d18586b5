// CBarSplitWnd: a two-pane static splitter whose second pane keeps about a fixed size.
#include <Trevix/BarSplitWnd.h>

// Keeps one pane of a two-pane splitter near a set size and takes dragging away from the user.
// SetBarInfo() stores the mode and size; mode 0 sizes the first pane at once, and any other mode
// leaves the work to OnSize(), which gives the first pane whatever the second does not need.
IMPLEMENT_DYNAMIC(CBarSplitWnd, CSplitterWnd)

BEGIN_MESSAGE_MAP(CBarSplitWnd, CSplitterWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CBarSplitWnd::CBarSplitWnd()
    : m_nBarMode(0), m_nBarSize(0)
{
    m_cxSplitter = m_cySplitter = 2;
    m_cxBorderShare = m_cyBorderShare = 0;
    m_cxSplitterGap = m_cySplitterGap = 2;
}

void CBarSplitWnd::SetBarInfo(int nMode, int nSize)
{
    m_nBarMode = nMode;
    m_nBarSize = nSize;
    if (nMode != 0)
        return;
    if (GetColumnCount() > 1)
        SetColumnInfo(0, nSize, nSize);
    else if (GetRowCount() > 1)
        SetRowInfo(0, nSize, nSize);
}

// Reporting no hit anywhere keeps CSplitterWnd from showing a sizing cursor or starting a drag.
int CBarSplitWnd::HitTest(CPoint /*pt*/) const
{
    return noHit;
}

void CBarSplitWnd::OnSize(UINT nType, int cx, int cy)
{
    CSplitterWnd::OnSize(nType, cx, cy);
    if (m_hWnd == NULL || m_nBarMode == 0)
        return;
    if (GetColumnCount() == 2 && GetRowCount() == 1)
    {
        // A width of 500 and a bar of 120 give the first pane 374; a window too narrow for the bar
        // gives 0, not a negative width.
        const int nWidth = cx - m_nBarSize - 6;
        SetColumnInfo(0, nWidth > 0 ? nWidth : 0, 0);
        RecalcLayout();
    }
    else if (GetColumnCount() == 1 && GetRowCount() == 2)
    {
        const int nHeight = cy - m_nBarSize - 6;
        SetRowInfo(0, nHeight > 0 ? nHeight : 0, 0);
        RecalcLayout();
    }
}

void CBarSplitWnd::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect)
{
    // MFC passes no DC when it only wants the area invalidated.
    if (pDC == NULL)
    {
        RedrawWindow(&rect, NULL, RDW_INVALIDATE | RDW_NOCHILDREN);
        return;
    }
    if (nType != splitBorder)
    {
        CSplitterWnd::OnDrawSplitter(pDC, nType, rect);
        return;
    }
    CRect rcEdge(rect);
    UINT nSides = BF_RECT;
    if (m_nBarMode != 0 && !(rect.top <= 0 && rect.left <= 0))
        nSides = GetColumnCount() > 1 ? (BF_TOP | BF_RIGHT | BF_BOTTOM) : (BF_LEFT | BF_RIGHT | BF_BOTTOM);
    pDC->DrawEdge(&rcEdge, EDGE_SUNKEN, nSides);
}
