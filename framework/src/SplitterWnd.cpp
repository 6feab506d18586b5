// CSplitterWnd: creation, layout of rows and columns, panes and the active pane, painting.
// Dragging the bars is in SplitterWndTrack.cpp.
#include <fw/Window.h>
#include <algorithm>

// Divides a window into a grid of panes separated by bars. CreateStatic sets up the row and column
// arrays and the window, CreateView then fills single cells, and RecalcLayout turns the ideal
// sizes in the arrays into current sizes and moves the panes. Painting and hit testing read the
// current sizes, so a new ideal size shows only after RecalcLayout has run. The panes are not
// stored anywhere: they are looked up by their child id, which encodes row and column.
IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_CAPTURECHANGED()
    ON_WM_KEYDOWN()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace
{
const int kMaxPanes = 16;  // rows and columns each: the pane ids are row * 16 + column
}

// A new object has no grid. With 0 rows and columns RecalcLayout returns at once, loops over the
// cells do nothing and the index checks reject every row and column, so the NULL arrays are not
// read.
CSplitterWnd::CSplitterWnd()
    : m_cxSplitter(7),
      m_cySplitter(7),
      m_cxSplitterGap(7),
      m_cySplitterGap(7),
      m_cxBorder(2),
      m_cyBorder(2),
      m_cxBorderShare(0),
      m_cyBorderShare(0),
      m_nRows(0),
      m_nCols(0),
      m_pRowInfo(NULL),
      m_pColInfo(NULL),
      m_bTracking(FALSE),
      m_htTrack(noHit)
{
}

CSplitterWnd::~CSplitterWnd()
{
    // The window goes before the arrays, since messages handled during its destruction may still
    // read them.
    DestroyWindow();
    delete[] m_pRowInfo;
    delete[] m_pColInfo;
}

// Creation -----------------------------------------------------------------------------------
BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    // The limit of 16 keeps the pane ids unique. An existing window is refused, so the grid cannot
    // change under living panes.
    if (m_hWnd != NULL || pParentWnd == NULL || nRows < 1 || nCols < 1 || nRows > kMaxPanes || nCols > kMaxPanes)
        return FALSE;
    // An earlier window of this object may have left its arrays behind; on the first call they are
    // NULL, which delete[] accepts.
    delete[] m_pRowInfo;
    delete[] m_pColInfo;
    m_nRows = nRows;
    m_nCols = nCols;
    m_pRowInfo = new CRowColInfo[nRows];
    m_pColInfo = new CRowColInfo[nCols];
    for (int i = 0; i < nRows; ++i)
        m_pRowInfo[i] = CRowColInfo{0, 0, 0};
    for (int i = 0; i < nCols; ++i)
        m_pColInfo[i] = CRowColInfo{0, 0, 0};
    // The arrays must be ready before this call, because a size message that arrives during
    // creation leads to RecalcLayout. WS_CLIPCHILDREN keeps the splitter's own painting off the
    // panes.
    return CreateEx(0, AfxGetFrameworkClass(AFX_WND), NULL, (dwStyle | WS_CHILD | WS_CLIPCHILDREN) & ~(WS_HSCROLL | WS_VSCROLL),
                    0, 0, 0, 0, pParentWnd->m_hWnd, (HMENU)(UINT_PTR)nID, NULL);
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext)
{
    if (m_hWnd == NULL || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols || pViewClass == NULL)
        return FALSE;
    // One window per cell: two children with the same id could not be told apart by GetDlgItem.
    if (::GetDlgItem(m_hWnd, IdFromRowCol(row, col)) != NULL)
        return FALSE;
    // These sizes belong to the whole column and row, so the view created last in a column decides
    // its ideal width. The layout is not redone here.
    m_pColInfo[col].nIdealSize = sizeInit.cx;
    m_pRowInfo[row].nIdealSize = sizeInit.cy;

    // Without a context from the caller, the active pane is passed on as the last view if it is a
    // CView. The local context lives until this function returns, so it outlasts the Create call
    // below.
    CCreateContext contextT;
    if (pContext == NULL) {
        CWnd* pOldView = GetActivePane();
        if (pOldView != NULL && pOldView->IsKindOf(RUNTIME_CLASS(CView)))
            contextT.m_pLastView = static_cast<CView*>(pOldView);
        pContext = &contextT;
    }
    CObject* pObject = pViewClass->CreateObject();
    if (pObject == NULL)
        return FALSE;
    // The class may produce any kind of CObject. One that is not a window is deleted here, because
    // nothing else refers to it yet.
    if (!pObject->IsKindOf(RUNTIME_CLASS(CWnd))) {
        delete pObject;
        return FALSE;
    }
    CWnd* pWnd = static_cast<CWnd*>(pObject);
    CRect rect(CPoint(0, 0), sizeInit);
    // A view whose creation fails has deleted itself (PostNcDestroy).
    return pWnd->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW & ~WS_BORDER, rect, this, IdFromRowCol(row, col), pContext);
}

// Attributes -----------------------------------------------------------------------------------
int CSplitterWnd::IdFromRowCol(int row, int col) const
{
    // Row 1, column 2 gives AFX_IDW_PANE_FIRST + 1 * 16 + 2, an offset of 18. IsChildPane reverses
    // this with 18 / 16 = 1 and 18 % 16 = 2.
    return AFX_IDW_PANE_FIRST + row * kMaxPanes + col;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    return CWnd::FromHandle(::GetDlgItem(m_hWnd, IdFromRowCol(row, col)));
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol)
{
    // Only direct children count: a control inside a view or a pane of a nested splitter is not a
    // pane of this window.
    if (pWnd == NULL || pWnd->m_hWnd == NULL || ::GetParent(pWnd->m_hWnd) != m_hWnd)
        return FALSE;
    int nID = ::GetDlgCtrlID(pWnd->m_hWnd) - AFX_IDW_PANE_FIRST;
    int row = nID / kMaxPanes, col = nID % kMaxPanes;
    // The negative test is needed because integer division rounds toward zero: an offset of -3
    // would otherwise pass as row 0.
    if (nID < 0 || row >= m_nRows || col >= m_nCols)
        return FALSE;
    if (pRow != NULL)
        *pRow = row;
    if (pCol != NULL)
        *pCol = col;
    return TRUE;
}

// A row or column outside the grid reads as 0 and is not written.
void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    const bool bValid = row >= 0 && row < m_nRows;
    cyCur = bValid ? m_pRowInfo[row].nCurSize : 0;
    cyMin = bValid ? m_pRowInfo[row].nMinSize : 0;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    if (row < 0 || row >= m_nRows)
        return;
    // Only stores the values; the rows move at the next RecalcLayout.
    m_pRowInfo[row].nIdealSize = cyIdeal;
    m_pRowInfo[row].nMinSize = cyMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    const bool bValid = col >= 0 && col < m_nCols;
    cxCur = bValid ? m_pColInfo[col].nCurSize : 0;
    cxMin = bValid ? m_pColInfo[col].nMinSize : 0;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    if (col < 0 || col >= m_nCols)
        return;
    m_pColInfo[col].nIdealSize = cxIdeal;
    m_pColInfo[col].nMinSize = cxMin;
}

// Layout ---------------------------------------------------------------------------------------
// Every row but the last gets its ideal size as far as the space (less one gap each) allows;
// the last gets what is left.
void CSplitterWnd::LayoutRowCol(CRowColInfo* pInfo, int nMax, int nSize, int nGap)
{
    // With a size of 300, a gap of 7 and three ideal sizes of 100, the rows get 100, 100 and 300 -
    // 107 - 107 = 86. Minimum sizes play no part here; StartTracking uses them to limit a drag.
    int nRemaining = nSize;
    for (int i = 0; i < nMax; ++i) {
        int nCur;
        if (i == nMax - 1) {
            nCur = nRemaining;
        } else {
            // In a tight space this can go below zero, which the clamp after it turns into 0: a
            // size of 50 with ideal sizes of 100 gives 43 to the first row and 0 to the others.
            nCur = std::min(pInfo[i].nIdealSize, nRemaining - nGap);
            nRemaining -= nGap;
        }
        nCur = std::max(nCur, 0);
        pInfo[i].nCurSize = nCur;
        nRemaining = std::max(nRemaining - nCur, 0);
    }
}

BOOL CSplitterWnd::HasBorder(int row, int col) const
{
    CWnd* pPane = CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, IdFromRowCol(row, col)));
    // An empty cell counts as bordered too, so it is painted with a frame. Only a nested splitter
    // goes without.
    return pPane == NULL || !pPane->IsKindOf(RUNTIME_CLASS(CSplitterWnd));
}

CRect CSplitterWnd::CellRect(int row, int col) const
{
    // With columns of 100 and 80 and a gap of 7, column 1 runs from 107 to 187.
    int x = 0, y = 0;
    for (int c = 0; c < col; ++c)
        x += m_pColInfo[c].nCurSize + m_cxSplitterGap;
    for (int r = 0; r < row; ++r)
        y += m_pRowInfo[r].nCurSize + m_cySplitterGap;
    return CRect(x, y, x + m_pColInfo[col].nCurSize, y + m_pRowInfo[row].nCurSize);
}

CRect CSplitterWnd::BorderRect(int row, int col) const
{
    // Grows the cell toward its neighbours only, never past the outer edge of the grid. With the
    // shares of 0 set by the constructor the result equals CellRect.
    CRect rect = CellRect(row, col);
    if (col > 0)
        rect.left -= m_cxBorderShare;
    if (col < m_nCols - 1)
        rect.right += m_cxBorderShare;
    if (row > 0)
        rect.top -= m_cyBorderShare;
    if (row < m_nRows - 1)
        rect.bottom += m_cyBorderShare;
    return rect;
}

void CSplitterWnd::RecalcLayout()
{
    if (m_hWnd == NULL || m_nRows == 0)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    // Both directions have to be laid out before the loop, as CellRect adds up the current sizes.
    LayoutRowCol(m_pRowInfo, m_nRows, rectClient.Height(), m_cySplitterGap);
    LayoutRowCol(m_pColInfo, m_nCols, rectClient.Width(), m_cxSplitterGap);
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col) {
            HWND hPane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col));
            if (hPane == NULL)
                continue;
            // A nested splitter's own panes have borders: it takes the whole cell.
            CRect rect = CellRect(row, col);
            // The pane sits inside its frame: with borders of 2, a rectangle of 100 by 50 leaves
            // 96 by 46. If either side is 4 or less, the pane shrinks to nothing, and
            // DrawAllSplitBars leaves out the frame by the same test.
            if (HasBorder(row, col)) {
                rect = BorderRect(row, col);
                if (rect.Width() > 2 * m_cxBorder && rect.Height() > 2 * m_cyBorder)
                    rect.DeflateRect(m_cxBorder, m_cyBorder);
                else
                    rect.SetRect(rect.left, rect.top, rect.left, rect.top);
            }
            ::MoveWindow(hPane, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
        }
    Invalidate(TRUE);
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized window has no room in its client area, and a layout would squeeze the current
    // sizes to 0.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

// The active pane ------------------------------------------------------------------------------
CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    CWnd* pView = NULL;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL)
        pView = pFrame->GetActiveView();
    // Without an active view the focus window is tried, so a pane that is no view can be found as
    // well.
    if (pView == NULL)
        pView = CWnd::GetFocus();
    // The row and column are written only if a pane is found; on NULL the caller's variables keep
    // their values.
    if (pView != NULL && !IsChildPane(pView, pRow, pCol))
        pView = NULL;
    return pView;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    // A window given by the caller takes precedence; row and col are used only without one.
    CWnd* pPane = pWnd != NULL ? pWnd : GetPane(row, col);
    if (pPane == NULL)
        return;
    CFrameWnd* pFrame = GetParentFrame();
    // A view is activated through the frame, so that the frame's active view, which GetActivePane
    // asks for first, stays in step. Other panes just get the focus.
    if (pFrame != NULL && pPane->IsKindOf(RUNTIME_CLASS(CView)))
        pFrame->SetActiveView(static_cast<CView*>(pPane));
    else
        pPane->SetFocus();
}

BOOL CSplitterWnd::CanActivateNext(BOOL)
{
    int nViews = 0;
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col) {
            CWnd* pPane = CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, IdFromRowCol(row, col)));
            if (pPane != NULL && pPane->IsKindOf(RUNTIME_CLASS(CView)))
                ++nViews;
        }
    return nViews > 1;
}

// Panes in row-major order, wrapping around; panes that are no views (nested splitters) are
// passed over.
void CSplitterWnd::ActivateNext(BOOL bPrev)
{
    int row = 0, col = 0;
    if (GetActivePane(&row, &col) == NULL) {
        // Starts one step before the wanted cell. In a grid of 2 by 3, going forward starts at
        // index 5 and first tries (5 + 1) % 6 = 0; going back starts at 0 and first tries (0 + 5)
        // % 6 = 5.
        row = bPrev ? 0 : m_nRows - 1;
        col = bPrev ? 0 : m_nCols - 1;
    }
    const int nCells = m_nRows * m_nCols;
    int nIndex = row * m_nCols + col;
    // The last of the nCells steps comes back to the starting cell, so the search ends even when
    // no other pane is a view.
    for (int i = 0; i < nCells; ++i) {
        // Adding nCells - 1 steps back by one without the index ever becoming negative.
        nIndex = (nIndex + (bPrev ? nCells - 1 : 1)) % nCells;
        CWnd* pPane = CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, IdFromRowCol(nIndex / m_nCols, nIndex % m_nCols)));
        if (pPane != NULL && pPane->IsKindOf(RUNTIME_CLASS(CView))) {
            SetActivePane(nIndex / m_nCols, nIndex % m_nCols, pPane);
            return;
        }
    }
}

// Painting -------------------------------------------------------------------------------------
BOOL CSplitterWnd::OnEraseBkgnd(CDC*)
{
    // Reports the background as done without painting it, which avoids a flash before OnPaint
    // draws the bars.
    return TRUE;
}

void CSplitterWnd::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rectArg)
{
    // Without a device context nothing is drawn now: the area is only marked for a later WM_PAINT,
    // and the panes are left out of it.
    if (pDC == NULL) {
        RedrawWindow(rectArg, NULL, RDW_INVALIDATE | RDW_NOCHILDREN);
        return;
    }
    CRect rect = rectArg;
    switch (nType) {
    case splitBorder:
        // Two nested frames, each one pixel wide, fill the border width of 2 set by the
        // constructor. The dark colour at the top and left makes the pane look sunken.
        pDC->Draw3dRect(rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        rect.InflateRect(-1, -1);
        pDC->Draw3dRect(rect, ::GetSysColor(COLOR_WINDOWFRAME), ::GetSysColor(COLOR_BTNFACE));
        return;
    case splitBar:
    case splitIntersection:
    case splitBox:
        pDC->FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
        // A bar is drawn raised, but one of 2 pixels or less would be all edge and stays flat.
        if (nType == splitBar && rect.Width() > 2 && rect.Height() > 2)
            pDC->Draw3dRect(rect, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
        return;
    }
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(&rectClient);
    DrawAllSplitBars(&dc, rectClient.right, rectClient.bottom);
}

void CSplitterWnd::DrawAllSplitBars(CDC* pDC, int cxInside, int cyInside)
{
    // Bars: the space between rows across the width, between columns across the height.
    int y = 0;
    // With a first row of 100 and a gap of 7, its bar covers 100 to 107. There is one bar fewer
    // than there are rows.
    for (int row = 0; row < m_nRows - 1; ++row) {
        y += m_pRowInfo[row].nCurSize;
        OnDrawSplitter(pDC, splitBar, CRect(0, y, cxInside, y + m_cySplitterGap));
        y += m_cySplitterGap;
    }
    int x = 0;
    // Drawn after the row bars, so a column bar covers them where they cross.
    for (int col = 0; col < m_nCols - 1; ++col) {
        x += m_pColInfo[col].nCurSize;
        OnDrawSplitter(pDC, splitBar, CRect(x, 0, x + m_cxSplitterGap, cyInside));
        x += m_cxSplitterGap;
    }
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col) {
            CRect rect = BorderRect(row, col);
            if (HasBorder(row, col) && rect.Width() > 2 * m_cxBorder && rect.Height() > 2 * m_cyBorder)
                OnDrawSplitter(pDC, splitBorder, rect);
        }
}
