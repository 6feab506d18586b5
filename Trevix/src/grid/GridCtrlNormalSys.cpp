// CGridCtrlNormalSys: the virtual-mode cell, corner scrolling, row-order look-ups, spans across
// columns, weighted column fitting and cell positions outside the view.
#include <Trevix/GridCtrlNormalSys.h>
#include <Trevix/MemPartDC.h>
#include <Trevix/MemSwapDC.h>
#include <fw/MessageMap.h>

#include "GridNormalShared.h"

// Extends CGridCtrlSys with spans, cells drawn as one block across several columns of a row.
// UnionCellShowRect records a span in m_spans under its first cell; OnDraw paints the spans over
// the finished grid, and RedrawCell repaints a whole span when asked for one of its cells. Both
// get the area from SpanRect, which joins the rectangles of GetCellRealRect, and paint through
// DrawSpan. Separately, GetShowRowNO and GetDataRowNO translate between the two sides of
// m_arRowOrder, and in virtual mode GetCell returns one shared cell that the next call overwrites.
IMPLEMENT_DYNCREATE(CGridCtrlNormalSys, CGridCtrlSys)

BEGIN_MESSAGE_MAP(CGridCtrlNormalSys, CGridCtrlSys)
    ON_WM_TIMER()
    ON_WM_CREATE()
END_MESSAGE_MAP()

CGridCtrlNormalSys::CGridCtrlNormalSys(int nRows, int nCols, int nFixedRows, int nFixedCols)
    : CGridCtrlSys(nRows, nCols, nFixedRows, nFixedCols), m_pVirtualCell(NULL)
{
    m_pVirtualCell = gridnormal::NewBoundCell(m_pRtcDefault, this);
}

CGridCtrlNormalSys::~CGridCtrlNormalSys()
{
    delete m_pVirtualCell;
    m_pVirtualCell = NULL;
    m_spans.clear();
}

void CGridCtrlNormalSys::OnTimer(UINT_PTR nIDEvent)
{
    CGridCtrl::OnTimer(nIDEvent);
}

int CGridCtrlNormalSys::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CGridCtrl::OnCreate(lpCreateStruct);
}

// ---- Cells and default class ---------------------------------------------------------------------

CGridCellBase* CGridCtrlNormalSys::GetCell(int nRow, int nCol) const
{
    CGridCellBase* pCell = CGridCtrl::GetCell(nRow, nCol);
    if (pCell == NULL || !m_bVirtualMode || m_pVirtualCell == NULL)
    {
        return pCell;
    }
    *m_pVirtualCell = *pCell;
    return m_pVirtualCell;
}

BOOL CGridCtrlNormalSys::SetDefaultCellType(CRuntimeClass* pRuntimeClass)
{
    if (!CGridCtrl::SetDefaultCellType(pRuntimeClass))
    {
        return FALSE;
    }
    delete m_pVirtualCell;
    m_pVirtualCell = gridnormal::NewBoundCell(pRuntimeClass, this);
    return TRUE;
}

BOOL CGridCtrlNormalSys::DeleteNonFixedRows()
{
    if (!CGridCtrl::DeleteNonFixedRows())
    {
        return FALSE;
    }
    SetScrollPos32(SB_VERT, 0, FALSE);
    SetScrollPos32(SB_HORZ, 0, FALSE);
    return TRUE;
}

// ---- Scrolling ------------------------------------------------------------------------------------

void CGridCtrlNormalSys::EnsureVisible(int nRow, int nCol)
{
    if (m_bAllowDraw && IsValid(nRow, nCol))
    {
        CGridCtrl::EnsureVisible(nRow, nCol);
    }
}

void CGridCtrlNormalSys::EnsureVisible(const CCellID& cell)
{
    EnsureVisible(cell.row, cell.col);
}

unsigned long CGridCtrlNormalSys::EnsureTopLeftCell(int nRow, int nCol)
{
    return gridnormal::ScrollToTopLeft(*this, m_bAllowDraw, nRow, nCol);
}

unsigned long CGridCtrlNormalSys::EnsureTopLeftCell(const CCellID& cell)
{
    return EnsureTopLeftCell(cell.row, cell.col);
}

unsigned long CGridCtrlNormalSys::EnsureBottomRightCell(int nRow, int nCol)
{
    return gridnormal::ScrollToBottomRight(*this, m_bAllowDraw, nRow, nCol, [this] { return IsVisibleVScroll(); });
}

unsigned long CGridCtrlNormalSys::EnsureBottomRightCell(const CCellID& cell)
{
    return EnsureBottomRightCell(cell.row, cell.col);
}

CCellRange CGridCtrlNormalSys::GetVisibleNonFixedCellRange(LPRECT pRect, BOOL bForceRecalc, BOOL bIncludePartial)
{
    return CGridCtrl::GetVisibleNonFixedCellRange(pRect, bForceRecalc, bIncludePartial);
}

// ---- Fitting --------------------------------------------------------------------------------------

void CGridCtrlNormalSys::ExpandColumnsToFit(BOOL bExpandFixed)
{
    CGridCtrlSys::ExpandColumnsToFit(bExpandFixed);
}

void CGridCtrlNormalSys::ExpandRowsToFit(BOOL bExpandFixed)
{
    CGridCtrlSys::ExpandRowsToFit(bExpandFixed);
}

// Divides the client width among the columns by weight, using the list again from its start when
// there are more columns than weights. T is the sum of the weights over the full rounds of the
// list. With 6 columns, weights 1, 2, 1 and a width of 800, k is 2, S is 4 and T is 8, so the
// widths are 100, 200, 100, 100, 200, 100.
void CGridCtrlNormalSys::ExpandColumnsToFitHide(std::vector<int> weights)
{
    const int n = GetColumnCount();
    if (n <= 0 || GetSafeHwnd() == NULL)
    {
        return;
    }
    EnableScrollBars(SB_HORZ, FALSE);
    CRect rcClient;
    GetClientRect(rcClient);
    const long long W = rcClient.Width();

    long long T = 0;
    const size_t nSize = weights.size();
    if (nSize > 0)
    {
        // Fewer columns than weights make k 0, so T is 0 and the width is shared out evenly, as it
        // is for an empty list. This also keeps a zero divisor out of the division below.
        const long long k = (long long)((unsigned)n / nSize);
        long long S = 0;
        for (int w : weights)
        {
            S += w;
        }
        T = k * S;
    }

    // Weight j belongs to the j-th column on the screen: the widths go through the column order,
    // so a header drag moves a column with its weight's place, not with its own.
    if (T > 0)
    {
        for (int j = 0; j < n; ++j)
        {
            // A negative weight would make a negative width: such columns are hidden like 0.
            SetColumnWidthRaw(j, (int)(W * weights[(size_t)j % nSize] / T));
        }
    }
    else
    {
        ShareEvenly((int)W, n, [this](int col, int width) { SetColumnWidthRaw(col, width); });
    }
    Refresh();
    ResetScrollBars();
}

// ---- Row order ------------------------------------------------------------------------------------

unsigned long CGridCtrlNormalSys::GetShowRowNO(int nDataRow, int& nShowRow)
{
    // Set before the search, so a row that is not in the order comes back as -1 with the result 0.
    // With the order 2, 0, 1, data row 0 is found at place 1, and GetDataRowNO turns place 1 back
    // into 0.
    nShowRow = -1;
    for (size_t i = 0; i < m_arRowOrder.size(); ++i)
    {
        if (m_arRowOrder[i] == nDataRow)
        {
            nShowRow = (int)i;
            return 1;
        }
    }
    return 0;
}

unsigned long CGridCtrlNormalSys::GetDataRowNO(int nShowRow, int& nDataRow)
{
    nDataRow = -1;
    if (nShowRow < 0 || (size_t)nShowRow >= m_arRowOrder.size())
    {
        return 0;
    }
    nDataRow = m_arRowOrder[(size_t)nShowRow];
    return 1;
}

// ---- Spans ----------------------------------------------------------------------------------------

void CGridCtrlNormalSys::UnionCellShowRect(int nRow, int nCol, int nCount)
{
    const CCellID first(nRow, nCol);
    // A count of 1 or less takes the span away, and a new count for the same first cell replaces
    // the old one. Nothing is repainted here.
    if (nCount > 1)
    {
        m_spans[first] = nCount;
    }
    else
    {
        m_spans.erase(first);
    }
}

// Joins the rectangles from left to right: the first one with a positive size gives left, top and
// bottom, and those after it move only the right edge. Columns 60, 0 and 40 wide from x 100 give
// 100 to 159, 160 to 159 and 160 to 199, so the union runs from 100 to 199 and the hidden column
// changes nothing. An empty result tells the callers that there is nothing to draw.
CRect CGridCtrlNormalSys::SpanRect(const CCellID& first, int nCount)
{
    CRect rcUnion(0, 0, 0, 0);
    for (int i = 0; i < nCount; ++i)
    {
        CRect rc;
        // A column scrolled out of sight beside fixed columns has no position, so the span begins
        // at its first column still in view.
        if (!GetCellRealRect(first.row, first.col + i, rc))
        {
            continue;
        }
        if (rcUnion.Width() <= 0 || rcUnion.Height() <= 0)
        {
            rcUnion = rc;
        }
        else
        {
            rcUnion.right = rc.right;
        }
    }
    return rcUnion;
}

void CGridCtrlNormalSys::DrawSpan(CDC* pDC, const CCellID& first, const CRect& rcUnion)
{
    CGridCellBase* pCell = GetCell(first.row, first.col);
    if (pCell != NULL)
    {
        pCell->Draw(pDC, first.row, first.col, rcUnion, TRUE);
    }
    if (first.row < GetFixedRowCount() || first.col < GetFixedColumnCount())
    {
        return;
    }
    DrawCellGridLines(pDC, rcUnion);
}

void CGridCtrlNormalSys::OnDraw(CDC* pDC)
{
    // The base paints the separate cells first; spans drawn before them would be painted over.
    CGridCtrl::OnDraw(pDC);
    if (!m_bAllowDraw || pDC == NULL)
    {
        return;
    }
    for (const auto& span : m_spans)
    {
        const CRect rcUnion = SpanRect(span.first, span.second);
        if (rcUnion.Width() > 0 && rcUnion.Height() > 0)
        {
            DrawSpan(pDC, span.first, rcUnion);
        }
    }
}

BOOL CGridCtrlNormalSys::RedrawCell(int nRow, int nCol, CDC* pDC, int bUseSwapDC)
{
    if (!m_bAllowDraw)
    {
        return FALSE;
    }
    auto found = m_spans.end();
    for (auto it = m_spans.begin(); it != m_spans.end(); ++it)
    {
        // A span ends before its first column plus its count: first column 2 with count 3 holds
        // columns 2, 3 and 4.
        if (it->first.row == nRow && it->first.col <= nCol && nCol < it->first.col + it->second)
        {
            found = it;
            break;
        }
    }
    if (found == m_spans.end())
    {
        return CGridCtrl::RedrawCell(nRow, nCol, pDC, bUseSwapDC);
    }

    const CRect rcUnion = SpanRect(found->first, found->second);
    if (rcUnion.Width() <= 0 || rcUnion.Height() <= 0)
    {
        return TRUE;
    }
    CDC* pWindowDC = NULL;
    if (pDC == NULL)
    {
        pWindowDC = GetDC();
        if (pWindowDC == NULL)
        {
            return FALSE;
        }
        pDC = pWindowDC;
    }
    // Through the double buffer the span is drawn and copied like any cell, so a cell beside it
    // copied from the buffer in the same deferred redraw shows the span as it is now.
    if (CMemSwapDC* pSwapDC = pWindowDC == NULL ? SwapDCFor(pDC, bUseSwapDC) : NULL)
    {
        DrawSpan(pSwapDC, found->first, rcUnion);
        // The union's right and bottom are its last pixels, while the edges of a CRect normally
        // lie just outside, hence the 1 added to each.
        CopyFromSwapDC(pDC, CRect(rcUnion.left, rcUnion.top, rcUnion.right + 1, rcUnion.bottom + 1));
    }
    else
    {
        CMemPartDC* pPartDC = NULL;
        if (GetDoubleBuffering() && pWindowDC == NULL && bUseSwapDC)
        {
            CRect rcPart = rcUnion;
            rcPart.InflateRect(2, 2);
            pPartDC = new CMemPartDC(pDC, rcPart);
        }
        DrawSpan(pPartDC != NULL ? pPartDC : pDC, found->first, rcUnion);
        delete pPartDC;
    }
    if (pWindowDC != NULL)
    {
        ReleaseDC(pWindowDC);
    }
    return TRUE;
}

void CGridCtrlNormalSys::InvalideRow(int nRow)
{
    if (GetSafeHwnd() == NULL)
    {
        return;
    }
    CRect rcRow(0, 0, 0, 0);
    for (int c = 0; c < GetColumnCount(); ++c)
    {
        if (GetCellRect(nRow, c, rcRow))
        {
            break;
        }
        // Cleared after each failed look-up, so that a row without a visible cell ends with height
        // 0 and is left alone.
        rcRow.SetRectEmpty();
    }
    if (rcRow.bottom - rcRow.top < 1)
    {
        return;
    }
    CRect rcBand;
    GetClientRect(rcBand);
    rcBand.top = rcRow.top;
    rcBand.bottom = rcRow.bottom + 1;
    InvalidateRect(rcBand, TRUE);
}

// ---- Positions outside the view -------------------------------------------------------------------

int CGridCtrlNormalSys::GetCellRealOrigin(int nRow, int nCol, POINT* pPoint)
{
    if (pPoint == NULL || !IsValid(nRow, nCol))
    {
        return FALSE;
    }
    const int nFixedRows = GetFixedRowCount();
    const int nFixedCols = GetFixedColumnCount();
    const bool bFixedRow = nRow < nFixedRows;
    const bool bFixedCol = nCol < nFixedCols;
    // Stays at -1 for a cell in the fixed corner, whose position does not depend on scrolling. The
    // code below reads topLeft only for a direction that is not fixed.
    CCellID topLeft(-1, -1);
    if (!bFixedCol || !bFixedRow)
    {
        topLeft = GetTopleftNonFixedCell(FALSE);
    }
    if (nFixedCols > 0 && ((!bFixedRow && nRow < topLeft.row) || (!bFixedCol && nCol < topLeft.col)))
    {
        return FALSE;
    }

    long x = 0;
    if (bFixedCol)
    {
        for (int c = 0; c < nCol; ++c)
            x += GetColumnWidth(c);
    }
    else
    {
        for (int c = 0; c < nFixedCols; ++c)
            x += GetColumnWidth(c);
        if (nCol >= topLeft.col)
        {
            for (int c = topLeft.col; c < nCol; ++c)
                x += GetColumnWidth(c);
        }
        else
        {
            // Reached only in a grid without fixed columns, as the test above has refused the
            // other case. The widths are subtracted: with column 3 first in view and columns 1 and
            // 2 of 50 and 70, column 1 lies at x -120.
            for (int c = nCol; c < topLeft.col; ++c)
                x -= GetColumnWidth(c);
        }
    }

    long y = 0;
    if (bFixedRow)
    {
        for (int r = 0; r < nRow; ++r)
            y += GetRowHeight(r);
    }
    else
    {
        for (int r = 0; r < nFixedRows; ++r)
            y += GetRowHeight(r);
        for (int r = topLeft.row; r < nRow; ++r)
            y += GetRowHeight(r);
    }
    pPoint->x = x;
    pPoint->y = y;
    return TRUE;
}

int CGridCtrlNormalSys::GetCellRealRect(int nRow, int nCol, RECT* pRect)
{
    POINT origin;
    if (pRect == NULL || !GetCellRealOrigin(nRow, nCol, &origin))
    {
        return FALSE;
    }
    pRect->left = origin.x;
    pRect->top = origin.y;
    // Right and bottom are the last pixels inside the cell: a column 60 wide at x 100 gives 100 to
    // 159. A hidden column therefore ends one before its start.
    pRect->right = origin.x + GetColumnWidth(nCol) - 1;
    pRect->bottom = origin.y + GetRowHeight(nRow) - 1;
    return TRUE;
}
