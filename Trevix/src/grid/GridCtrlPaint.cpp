// CGridCtrl: the paint handler with its double buffer and the full repaint (background, fixed and
// scrolling cells, bands, grid lines, border, corner marks).
#include <Trevix/FaceScheme.h>
#include <Trevix/GridCtrl.h>
#include <Trevix/IIoViewBase.h>
#include <Trevix/MemSwapDC.h>
#include <Trevix/SkinManager.h>
#include <share/WinFuncs.h>

#include <fw/WindowDC.h>

#include <algorithm>

namespace
{
// DrawBorder compares m_crBorder with this value and draws no border when they match.
const COLORREF kNoBorder = 0x123456;
const COLORREF kCornerMark = RGB(234, 23, 23);

void FillWithColour(CDC* pDC, const CRect& rect, COLORREF clr)
{
    // A brush that cannot be made throws, and the fill is then skipped so that the rest of the
    // painting goes on. The exception arrives as a pointer, and Delete frees it.
    try
    {
        CBrush brush(clr);
        pDC->FillRect(rect, &brush);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
}

// A one-pixel line in clr from (x1, y) to (x2, y), the pen put back afterwards.
void HorizontalLine(CDC* pDC, int x1, int x2, int y, COLORREF clr)
{
    try
    {
        CPen pen(PS_SOLID, 1, clr);
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(x1, y);
        pDC->LineTo(x2, y);
        // The pen must leave the DC before its destructor runs, as GDI does not delete a selected
        // pen.
        pDC->SelectObject(pOldPen);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
}

// A band behind a row: the line along its bottom, then the fill.
void DrawRowBand(CDC* pDC, const CRect& band, COLORREF clrLine, COLORREF clrFill)
{
    // FillRect stops short of the bottom edge, so the line drawn first survives the fill: a band
    // from 20 to 37 is filled from 20 to 36 and keeps its line at 37.
    HorizontalLine(pDC, band.left, band.right, band.bottom, clrLine);
    FillWithColour(pDC, band, clrFill);
}
} // namespace

// ---- Colours of the view ---------------------------------------------------------------------------

IIoViewBase* CGridCtrl::GetColourView() const
{
    if (m_pIoViewBase != NULL)
    {
        return m_pIoViewBase;
    }
    if (GetSafeHwnd() == NULL)
    {
        return NULL;
    }
    return IIoViewBase::FindIoView(GetParent());
}

// Asks the view first, then the scheme. When neither exists clr keeps its value, and the caller
// must bring its own fallback.
BOOL CGridCtrl::GetViewOrSchemeColour(E_SysColor eIndex, COLORREF& clr) const
{
    IIoViewBase* pView = GetColourView();
    if (pView != NULL)
    {
        clr = pView->GetIoViewColor(eIndex);
        return TRUE;
    }
    CFaceScheme* pScheme = CFaceScheme::Instance();
    if (pScheme != NULL)
    {
        clr = pScheme->GetSysColor(eIndex);
        return TRUE;
    }
    return FALSE;
}

// ---- Paint passes ----------------------------------------------------------------------------------

CGridCtrl::CPaintPass::CPaintPass(CGridCtrl* pGrid, CDC* pDC) : m_pGrid(pGrid), m_hDC(NULL), m_hFont(NULL)
{
    // A pass begun while another is open, or without a usable DC, stays inert: m_hDC remains NULL
    // and the destructor leaves the outer pass alone.
    if (pGrid == NULL || pDC == NULL || pDC->GetSafeHdc() == NULL || pGrid->m_hPaintPassDC != NULL)
    {
        return;
    }
    m_hDC = pDC->GetSafeHdc();
    // Kept so that the destructor can put the DC's font back, whatever font the cells leave
    // selected.
    m_hFont = ::GetCurrentObject(m_hDC, OBJ_FONT);
    pGrid->m_hPaintPassDC = m_hDC;
    // The focus is read once here and HasFocusForPaint answers from it, so the answer cannot
    // change in the middle of a pass.
    pGrid->m_bPaintPassFocused = pGrid->GetSafeHwnd() != NULL && ::GetFocus() == pGrid->GetSafeHwnd();
}

CGridCtrl::CPaintPass::~CPaintPass()
{
    if (m_hDC == NULL)
    {
        return;
    }
    if (m_hFont != NULL && ::GetCurrentObject(m_hDC, OBJ_FONT) != m_hFont)
    {
        ::SelectObject(m_hDC, m_hFont);
    }
    // The cells put their previous pen back after each line: the pass's pen is selected nowhere.
    if (m_pGrid->m_hPaintPassPen != NULL)
    {
        ::DeleteObject(m_pGrid->m_hPaintPassPen);
        m_pGrid->m_hPaintPassPen = NULL;
    }
    m_pGrid->m_hPaintPassDC = NULL;
}

BOOL CGridCtrl::IsInPaintPass(CDC* pDC) const
{
    // Compares handles, so drawing into another DC while the pass is open does not count as part
    // of it.
    return m_hPaintPassDC != NULL && pDC != NULL && pDC->GetSafeHdc() == m_hPaintPassDC;
}

BOOL CGridCtrl::HasFocusForPaint() const
{
    if (m_hPaintPassDC != NULL)
    {
        return m_bPaintPassFocused;
    }
    return GetSafeHwnd() != NULL && ::GetFocus() == GetSafeHwnd();
}

// ---- Paint handler ---------------------------------------------------------------------------------

void CGridCtrl::OnPaint()
{
    // The paint DC validates the update region even when nothing is drawn.
    CPaintDC dc(this);
    if (!IsWindowVisible() || IsIconic())
    {
        return;
    }
    if (!m_bDoubleBuffer)
    {
        OnDraw(&dc);
        return;
    }
    if (m_pSwapDC == NULL || m_pSwapDC->GetSafeHdc() == NULL)
    {
        CreateSwapDC();
    }
    // Creating the buffer can fail; the grid then paints straight to the window.
    if (m_pSwapDC == NULL || m_pSwapDC->GetSafeHdc() == NULL)
    {
        OnDraw(&dc);
        return;
    }
    // The picture is finished in the buffer before it is copied, so the window does not show the
    // separate layers being painted.
    OnDraw(m_pSwapDC);
    m_pSwapDC->SwapToDC(&dc);
}

void CGridCtrl::CreateSwapDC()
{
    if (GetSafeHwnd() == NULL)
    {
        return;
    }
    CClientDC dc(this);
    if (dc.GetSafeHdc() == NULL)
    {
        return;
    }
    // The object is made once and kept; CreateFromDC sets it up for the present client area on
    // each call.
    if (m_pSwapDC == NULL)
    {
        m_pSwapDC = new CMemSwapDC;
    }
    CRect rcClient;
    GetClientRect(rcClient);
    m_pSwapDC->CreateFromDC(&dc, rcClient, rcClient);
}

// ---- Full repaint ----------------------------------------------------------------------------------

void CGridCtrl::DrawCellAt(CDC* pDC, int nRow, int nCol, CRect rect)
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
    {
        return;
    }
    if (pCell->IsMerged())
    {
        // Until here rect is the caller's single cell; GetCellRangeRect replaces it with the area
        // of the merged block, and if that fails nothing is drawn.
        if (GetCellRangeRect(pCell->GetMergeRange(), rect))
        {
            pCell->SetCoords(nRow, nCol);
            pCell->Draw(pDC, nRow, nCol, rect, TRUE);
        }
        return;
    }
    if (pCell->IsMergeWithOthers())
    {
        // A covered cell draws the whole block of the cell that covers it.
        const CCellID idOrigin = pCell->GetMergeCellID();
        CGridCellBase* pOrigin = GetCell(idOrigin.row, idOrigin.col);
        if (pOrigin != NULL && GetCellRangeRect(pOrigin->GetMergeRange(), rect))
        {
            pOrigin->SetCoords(idOrigin.row, idOrigin.col);
            pOrigin->Draw(pDC, idOrigin.row, idOrigin.col, rect, TRUE);
        }
        return;
    }
    pCell->SetCoords(nRow, nCol);
    pCell->Draw(pDC, nRow, nCol, rect, TRUE);
}

// Paints in layers, each over the one before: background, fixed corner, row bands with their fixed
// cells, the other columns of the fixed rows, the visible cells, grid lines and border. The order
// matters, since a band painted after its cells would cover them. Positions come from adding up
// row heights and column widths, so a hidden row or column takes no room.
void CGridCtrl::OnDraw(CDC* pDC)
{
    CRect clip;
    if (!m_bAllowDraw || pDC == NULL || pDC->GetClipBox(clip) == ERROR)
    {
        return;
    }
    // Cleared after the guards, so a call that paints nothing leaves the deferred cells in the
    // set.
    m_setDeferredCells.clear();
    // The pass needs a name: it must live until the end of OnDraw, and an unnamed temporary would
    // end at once.
    const CPaintPass pass(this, pDC);
    EraseBkgnd(pDC);

    const int nFixedRowHeight = GetFixedRowHeight();
    const int nFixedColWidth = GetFixedColumnWidth();
    const CCellID idTopLeft = GetTopleftNonFixedCell();
    const int minRow = idTopLeft.row;
    const int minCol = idTopLeft.col;
    CRect vis;
    const CCellRange visRange = GetVisibleNonFixedCellRange(vis);
    const int maxRow = visRange.GetMaxRow();
    const int maxCol = visRange.GetMaxCol();
    if (m_bVirtualMode)
    {
        SendCacheHintToParent(visRange);
    }

    CRect rcClient(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL)
    {
        GetClientRect(rcClient);
    }
    const long nVirtualWidth = GetVirtualWidth();

    // The fixed corner, without clip tests.
    CRect rect;
    // Starting at -1 puts the top of the first row at 0. Heights of 20 and 18 give 0 to 19 and 20
    // to 37, as both edges belong to the row.
    rect.bottom = -1;
    for (int row = 0; row < m_nFixedRows; row++)
    {
        if (GetRowHeight(row) <= 0)
        {
            continue;
        }
        rect.top = rect.bottom + 1;
        rect.bottom = rect.top + GetRowHeight(row) - 1;
        rect.right = -1;
        for (int col = 0; col < m_nFixedCols; col++)
        {
            if (GetColumnWidth(col) <= 0)
            {
                continue;
            }
            rect.left = rect.right + 1;
            rect.right = rect.left + GetColumnWidth(col) - 1;
            DrawCellAt(pDC, row, col, rect);
        }
        if (m_bDrawFixRowExtentBk)
        {
            // Runs from the last fixed column to the wider of grid and client area; the remaining
            // cells of the fixed row are painted over it later.
            const CRect extent(rect.right, rect.top, std::max<long>(nVirtualWidth, rcClient.right), rect.bottom);
            COLORREF clrFill = 0;
            if (!GetViewOrSchemeColour(ESCGridFixedBk, clrFill))
            {
                clrFill = GetDefaultCell(TRUE, FALSE)->GetBackClr();
            }
            DrawRowBand(pDC, extent, GetGridLineColor(), clrFill);
        }
    }

    // The fixed columns of the visible rows, with the row bands behind them.
    rect.bottom = nFixedRowHeight - 1;
    for (int row = minRow; row <= maxRow && row >= 0; row++)
    {
        if (GetRowHeight(row) <= 0)
        {
            continue;
        }
        rect.top = rect.bottom + 1;
        rect.bottom = rect.top + GetRowHeight(row) - 1;
        // rect already holds the row's position, so a row above the clip can be skipped without
        // losing the running sum, while the first row below the clip ends the loop.
        if (rect.top > clip.bottom)
        {
            break;
        }
        if (rect.bottom < clip.top)
        {
            continue;
        }
        if (m_bTradeStyle)
        {
            // The parity comes from the row's own number, so a row keeps its colour when the grid
            // scrolls.
            const COLORREF clrBand = CSkinManager::Ins()->GetTradeColor(row % 2 == 0 ? ESCTradeGridEvenBK : ESCTradeGridOddBK);
            // This band ends at the narrower of grid and client area, unlike the next one, which
            // takes the wider.
            const CRect band(0, rect.top, std::min<long>(nVirtualWidth, rcClient.right), rect.bottom);
            DrawRowBand(pDC, band, GetGridLineColor(), clrBand);
        }
        if (m_bDrawFixRowExtentBk && m_bUsePhaseRow)
        {
            // A row colour the grid was not given (CLR_DEFAULT) is no colour: past the last
            // column that row shows the grid's background, as system cells show it in the row.
            const CRect band(0, rect.top, std::max<long>(nVirtualWidth, rcClient.right), rect.bottom);
            const COLORREF clrRow = row % 2 == 0 ? m_crEvenRow : m_crOddRow;
            DrawRowBand(pDC, band, GetGridLineColor(), clrRow != CLR_DEFAULT ? clrRow : GetGridBkColor());
        }
        rect.right = -1;
        for (int col = 0; col < m_nFixedCols; col++)
        {
            if (GetColumnWidth(col) <= 0)
            {
                continue;
            }
            rect.left = rect.right + 1;
            rect.right = rect.left + GetColumnWidth(col) - 1;
            if (rect.left > clip.right)
            {
                break;
            }
            if (rect.right < clip.left)
            {
                continue;
            }
            DrawCellAt(pDC, row, col, rect);
        }
    }

    // The visible columns of the fixed rows, then the visible cells.
    DrawCellBlock(pDC, clip, 0, m_nFixedRows - 1, 0, minCol, maxCol, nFixedColWidth);
    DrawCellBlock(pDC, clip, minRow, maxRow, nFixedRowHeight, minCol, maxCol, nFixedColWidth);

    DrawGridLines(pDC, vis, minRow, maxRow, minCol, maxCol);
    DrawBorder(pDC, rcClient);

    if (m_bVirtualMode)
    {
        // The hint sent before drawing is followed by one with a range of no cells, now that the
        // cells are drawn.
        SendCacheHintToParent(CCellRange(-1, -1, -1, -1));
    }
    if (m_bPolygonCorner)
    {
        DrawPolygonBorder(pDC, rcClient, TRUE, kCornerMark, kCornerMark);
        DrawPolygonBorder(pDC, rcClient, FALSE, kCornerMark, kCornerMark);
    }
}

// Paints a block whose first row and column start at nTop and nLeft, leaving out what lies outside
// the clip. A first index of -1, or the last row of -1 that a grid without fixed rows passes,
// draws nothing.
void CGridCtrl::DrawCellBlock(CDC* pDC, const CRect& clip, int nFirstRow, int nLastRow, int nTop, int nFirstCol,
                              int nLastCol, int nLeft)
{
    CRect rect;
    rect.bottom = nTop - 1;
    for (int row = nFirstRow; row <= nLastRow && row >= 0; row++)
    {
        if (GetRowHeight(row) <= 0)
        {
            continue;
        }
        rect.top = rect.bottom + 1;
        rect.bottom = rect.top + GetRowHeight(row) - 1;
        if (rect.top > clip.bottom)
        {
            break;
        }
        if (rect.bottom < clip.top)
        {
            continue;
        }
        rect.right = nLeft - 1;
        for (int col = nFirstCol; col <= nLastCol && col >= 0; col++)
        {
            if (GetColumnWidth(col) <= 0)
            {
                continue;
            }
            rect.left = rect.right + 1;
            rect.right = rect.left + GetColumnWidth(col) - 1;
            if (rect.left > clip.right)
            {
                break;
            }
            if (rect.right < clip.left)
            {
                continue;
            }
            DrawCellAt(pDC, row, col, rect);
        }
    }
}

void CGridCtrl::DrawGridLines(CDC* pDC, const CRect& vis, int minRow, int maxRow, int minCol, int maxCol)
{
    if (!m_bTradeGridLine)
    {
        COLORREF clr = 0;
        if (GetViewOrSchemeColour(ESCGridLine, clr))
        {
            // Stored in the member, so the last colour found stays in use when neither view nor
            // scheme gives one.
            m_crGridLineColour = clr;
        }
    }
    const int nFixedRowHeight = GetFixedRowHeight();
    const int nFixedColWidth = GetFixedColumnWidth();
    try
    {
        CPen pen(PS_SOLID, 0, m_crGridLineColour);
        pDC->SelectObject(&pen);
        if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_VERT)
        {
            int x = nFixedColWidth;
            for (int col = minCol; col <= maxCol && col >= 0; col++)
            {
                if (GetColumnWidth(col) <= 0)
                {
                    continue;
                }
                // x is where the next column starts, so the line goes on the last pixel of this
                // one: 50 fixed pixels and a column of 60 give x 110 and a line at 109.
                x += GetColumnWidth(col);
                pDC->MoveTo(x - 1, nFixedRowHeight);
                pDC->LineTo(x - 1, vis.bottom);
            }
        }
        if (m_nGridLines == GVL_BOTH || m_nGridLines == GVL_HORZ)
        {
            int y = nFixedRowHeight;
            for (int row = minRow; row <= maxRow && row >= 0; row++)
            {
                if (GetRowHeight(row) <= 0)
                {
                    continue;
                }
                y += GetRowHeight(row);
                pDC->MoveTo(nFixedColWidth, y - 1);
                pDC->LineTo(vis.right, y - 1);
            }
        }
        // A stock pen takes the local pen's place in the DC before that one is destroyed; the DC
        // keeps the null pen afterwards.
        pDC->SelectStockObject(NULL_PEN);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
}

void CGridCtrl::DrawBorder(CDC* pDC, const CRect& rcClient)
{
    if (m_crBorder == kNoBorder)
    {
        return;
    }
    const long l = rcClient.left, t = rcClient.top, r = rcClient.right, b = rcClient.bottom;
    try
    {
        CPen pen(PS_SOLID, 1, m_crBorder);
        CPen* pOldPen = pDC->SelectObject(&pen);
        const BOOL bHorz = IsVisibleHScroll();
        const BOOL bVert = IsVisibleVScroll();
        if (!m_bBorderFitScrollBars || (!bHorz && !bVert))
        {
            // The edges are pulled in by one because the right and bottom of the client area lie
            // just outside it.
            const POINT frame[5] = {{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}, {l, t}};
            pDC->Polyline(frame, 5);
        }
        else
        {
            pDC->MoveTo(l, t);
            pDC->LineTo(l, b);
            pDC->MoveTo(l, t);
            pDC->LineTo(r, t);
            // A side with a scroll bar gets no line: with only the horizontal bar the right side
            // is drawn, with only the vertical bar the bottom, and with both neither.
            if (bHorz && !bVert)
            {
                pDC->MoveTo(r - 1, t);
                pDC->LineTo(r - 1, b);
            }
            else if (bVert && !bHorz)
            {
                pDC->MoveTo(l, b - 1);
                pDC->LineTo(r, b - 1);
            }
        }
        pDC->SelectObject(pOldPen);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
}

// Fills each part of the grid in its default cell's colour and the space beyond the last cells in
// the grid's background colour. A part that the clip does not touch is left out.
void CGridCtrl::EraseBkgnd(CDC* pDC)
{
    CRect clip;
    if (pDC == NULL || pDC->GetClipBox(clip) == ERROR)
    {
        return;
    }
    CRect vis;
    GetVisibleNonFixedCellRange(vis);
    const int W = GetFixedColumnWidth();
    const int H = GetFixedRowHeight();

    if (clip.left < W && clip.top < H)
    {
        FillWithColour(pDC, CRect(clip.left, clip.top, W, H), GetDefaultCell(TRUE, TRUE)->GetBackClr());
    }
    if (clip.left < W && clip.top < vis.bottom)
    {
        FillWithColour(pDC, CRect(clip.left, clip.top, W, vis.bottom), GetDefaultCell(FALSE, TRUE)->GetBackClr());
    }
    if (clip.top < H && clip.right > W && clip.left < vis.right)
    {
        FillWithColour(pDC, CRect(W - 1, clip.top, vis.right, H), GetDefaultCell(TRUE, FALSE)->GetBackClr());
    }
    CRect inter;
    if (inter.IntersectRect(vis, clip))
    {
        // std::max holds this fill to the scrolling cells, so it does not cover the fixed rows and
        // columns filled before.
        FillWithColour(pDC, CRect(std::max<long>(W, inter.left), std::max<long>(H, inter.top), inter.right, inter.bottom),
                       GetDefaultCell(FALSE, FALSE)->GetBackClr());
    }
    const COLORREF clrGridBk = GetGridBkColor();
    if (vis.right < clip.right)
    {
        FillWithColour(pDC, CRect(vis.right, clip.top, clip.right, clip.bottom), clrGridBk);
    }
    if (vis.bottom < clip.bottom && clip.left < vis.right)
    {
        // Ends at vis.right, as the strip to the right of the cells has already been filled down
        // to the bottom of the clip.
        FillWithColour(pDC, CRect(clip.left, vis.bottom, vis.right, clip.bottom), clrGridBk);
    }
}
