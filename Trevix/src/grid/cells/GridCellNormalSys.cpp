// CGridCellNormalSys: the sign colour around the painting, the background by state, the fixed
// frame, the image, the sort arrow and the edge lines. The draw styles are in
// GridCellNormalSysStyles.cpp.
#include "CellPaint.h"

#include <Trevix/GridCellNormalSys.h>
#include <Trevix/GridCtrl.h>
#include <Trevix/SkinManager.h>

// Paints a text cell coloured by the sign its text begins with. Draw changes the cell's own text
// and text colour for the length of one paint, calls DoDraw and puts both back, so the painting
// steps read the changed values without knowing of it. DoDraw works from the background up to the
// edge lines, and each step receives the rectangle as earlier ones left it. The text colour
// travels the same way: the background step may alter it for a blink before the text is drawn.
IMPLEMENT_DYNCREATE(CGridCellNormalSys, CGridCellSymbol)

using cellpaint::FillWithBrush;
using cellpaint::Widen;

namespace
{
const COLORREF kSortArrow = RGB(255, 0, 0);
const int kArrowLength = 14;

void Line(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}
}

CGridCellNormalSys::CGridCellNormalSys()
    : m_eDrawStyle(EDTNS_Text),
      m_crStickFirst(0xFFFFFFFF),
      m_crStickSecond(0xFFFFFFFF),
      m_crBoxBack(RGB(255, 255, 25)),
      m_crBoxText(RGB(81, 124, 213)),
      m_bChangeZeroValue(false)
{
}

CGridCellNormalSys::~CGridCellNormalSys()
{
}

CGridCellNormalSys& CGridCellNormalSys::operator=(const CGridCellNormalSys& cell)
{
    if (this == &cell)
    {
        return *this;
    }
    CGridCellSymbol::operator=(cell);
    m_eDrawStyle = cell.m_eDrawStyle;
    m_crStickFirst = cell.m_crStickFirst;
    m_crStickSecond = cell.m_crStickSecond;
    m_crBoxBack = cell.m_crBoxBack;
    m_crBoxText = cell.m_crBoxText;
    m_bChangeZeroValue = cell.m_bChangeZeroValue;
    return *this;
}

CGridCellNormalSys& CGridCellNormalSys::operator=(CGridCellNormalSys&& cell)
{
    // A move is carried out as a copy, so the source cell keeps its values.
    return operator=(static_cast<const CGridCellNormalSys&>(cell));
}

BOOL CGridCellNormalSys::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    const COLORREF clrOwn = GetTextClr();
    // A copy, not a reference, because the cell's text may be shortened below and has to be
    // restored from it.
    const CString strText = m_strText;
    COLORREF clr = GetViewColor(ESCKeep);
    bool bStrip = false;
    if (!strText.IsEmpty())
    {
        const wchar_t chSign = strText[0];
        if (chSign == L'+')
        {
            clr = GetViewColor(ESCRise);
            // The sign still decides the colour when it is hidden: without the PLUS flag "+1.25"
            // is painted as "1.25" in the rise colour.
            bStrip = (m_ulShowSymbol & GRIDCELLSYMBOL_SHOW_PLUS) == 0;
        }
        else if (chSign == L'-')
        {
            clr = GetViewColor(ESCFall);
            bStrip = (m_ulShowSymbol & GRIDCELLSYMBOL_SHOW_MINUS) == 0;
        }
        else
        {
            bStrip = chSign == L' ' && (m_ulShowSymbol & GRIDCELLSYMBOL_SHOW_BLANK) == 0;
        }
    }
    if (bStrip)
    {
        // The cell's own text is changed because DoDraw measures and draws from the cell. It has
        // to be put back whatever DoDraw returns, so there is no early return in between.
        SetTextOnly(strText.Mid(1));
    }
    // The sign colour lasts for this paint only: kept, it would paint a later text of another
    // sign in the old sign's colour.
    if (clrOwn == CLR_DEFAULT)
    {
        SetTextClr(clr);
    }
    const BOOL bResult = DoDraw(pDC, nRow, nCol, rect, bEraseBkgnd);
    if (bStrip)
    {
        SetTextOnly(strText);
    }
    if (clrOwn == CLR_DEFAULT)
    {
        SetTextClr(CLR_DEFAULT);
    }
    // DoDraw takes its rectangle by value, so the corners are placed from the original one.
    DrawVisbleFirstRowPolygonConner(pDC, rect, nRow, nCol);
    return bResult;
}

BOOL CGridCellNormalSys::DoDraw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    CGridCtrl* pGrid = m_pGrid;
    if (pGrid == NULL || pDC == NULL || rect.Width() <= 0 || rect.Height() <= 0)
    {
        return FALSE;
    }
    const HWND hGrid = pGrid->GetSafeHwnd();
    // The selection shows when the grid has the keyboard focus, or without it if the grid is set
    // to keep showing it.
    const BOOL bHasFocus = (hGrid != NULL && ::GetFocus() == hGrid) || pGrid->IsShowSelectWhenLoseFocus();
    if (IsFixedRow())
    {
        // Stored in the cell at each paint, so it replaces a background set earlier and follows a
        // change of the view's colour.
        SetBackClr(GetViewColor(ESCGridFixedBk));
    }

    // A grid without a window paints elsewhere (a memory or printer DC): nothing is cut there.
    CRect rcClient(0, 0, 0, 0);
    BOOL bFragment = FALSE;
    if (hGrid != NULL)
    {
        pGrid->GetClientRect(rcClient);
        bFragment = pGrid->IsAutoHideFragmentaryCell()
                    && (rect.left < rcClient.left || rect.top < rcClient.top || rect.right > rcClient.right
                        || rect.bottom > rcClient.bottom);
    }
    // Without grid lines a cut cell is just blanked, including one extra pixel column on its left.
    // This comes before SaveDC, so there is no DC state to restore.
    if (bFragment && pGrid->GetGridLines() == 0)
    {
        const COLORREF clrFill = m_crBkClr != CLR_DEFAULT ? m_crBkClr : GetViewColor(ESCBackground);
        FillWithBrush(pDC, CRect(rect.left - 1, rect.top, rect.right + 1, rect.bottom + 1), clrFill);
        return TRUE;
    }

    const int nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    // Kept for the sort arrow, which is placed by the width of the text rather than by the cell's
    // edge.
    const int nTextWidth = GetTextExtent(GetText(), pDC).cx;

    COLORREF clrText = ResolveTextColor();
    // Must run before the text is drawn, since clrText is passed by reference and a blink can
    // change it. A cell with its own background is erased even when the caller does not ask for
    // it.
    DrawNormalSysBackground(pDC, rect, bHasFocus, bFragment, bEraseBkgnd || m_crBkClr != CLR_DEFAULT, clrText);

    if (IsFixed())
    {
        DrawNormalSysFixedFrame(pDC, rect);
        // A cut fixed cell ends here with its background and frame, after undoing its DC changes.
        if (bFragment)
        {
            pDC->RestoreDC(nSavedDC);
            return FALSE;
        }
    }
    // The cell's own area (its rectangle's right and bottom are inclusive).
    const CRect rcCell(rect.left, rect.top, rect.right + 1, rect.bottom + 1);
    // Insets rect, which is why the clipping area is taken just before it.
    cellpaint::SelectFontAndInset(*this, pDC, rect);
    CRect rcText = rect;
    GetTextRect(rcText);
    const CRect rcImageArea(rcText.right, rect.top, rect.right, rect.bottom);

    CImageList* pImageList = pGrid->GetImageList();
    IMAGEINFO info;
    if (pImageList != NULL && m_nImage >= 0 && pImageList->GetImageInfo(m_nImage, &info))
    {
        const int w = info.rcImage.right - info.rcImage.left;
        const int h = info.rcImage.bottom - info.rcImage.top;
        int x;
        // Left-aligned text makes way for an image in front of it: with width 16 and a left edge
        // of 10, the image stands at 11 and the text moves 17 pixels right. Otherwise the image is
        // centred in the strip between the text's right edge and the cell's.
        if ((GetFormat() & (DT_CENTER | DT_RIGHT)) == 0)
        {
            rcText.OffsetRect(w + 1, 0);
            x = rect.left + 1;
        }
        else
        {
            x = rcImageArea.left + (rcImageArea.Width() - w) / 2;
        }
        const int y = rcImageArea.top + (rcImageArea.Height() - h) / 2;
        ::ImageList_Draw(pImageList->GetSafeHandle(), m_nImage, pDC->GetSafeHdc(), x, y, ILD_NORMAL);
    }

    if (nRow == 0 && nCol == pGrid->GetSortColumn() && !bFragment)
    {
        DrawNormalSysSortArrow(pDC, rect, rcText, nTextWidth);
    }
    Widen(rcText);
    // The styles lay their texts out by fixed texts ("100.0%"): in a cell narrower than those
    // they would draw into the next column, so they are cut at the cell's edges.
    const int nSavedClip = pDC->SaveDC();
    pDC->IntersectClipRect(rcCell);
    DrawStyled(pDC, rect, rcText, clrText, bFragment);
    // Lifts the clipping before the edges are drawn, because they reach up to three pixels beyond
    // the inner rectangle.
    pDC->RestoreDC(nSavedClip);
    DrawNormalSysEdges(pDC, nRow, rect);
    pDC->RestoreDC(nSavedDC);
    return TRUE;
}

void CGridCellNormalSys::DrawNormalSysBackground(CDC* pDC, CRect rect, BOOL bHasFocus, BOOL bFragment, BOOL bErase,
                                                 COLORREF& clrText)
{
    // In style 1 a selected cell keeps its normal background and clrSelected colours just the
    // line; in other styles it becomes the background itself.
    const bool bLineStyle = m_pGrid->GetDrawSelectedCellStyle() == 1;
    COLORREF clrBack = ResolveBackColor();
    COLORREF clrSelected = clrBack;
    if (bHasFocus && IsSelected())
    {
        clrSelected = ResolveSelectedColor();
        if (!bLineStyle)
        {
            clrBack = clrSelected;
        }
    }
    // Can change the background, the text colour and whether to erase, so every branch calls it
    // before filling.
    auto blink = [&]() { ApplyBlink(clrBack, clrText, bErase); };
    // The selection line of style 1: one pixel high, one pixel above the cell's bottom edge.
    auto selectionLine = [&](const CRect& rcWide) {
        // For a widened bottom of 20 this fills row 18 and leaves row 19, the cell's last, free.
        FillWithBrush(pDC, CRect(rcWide.left, rcWide.bottom - 2, rcWide.right, rcWide.bottom - 1), clrSelected);
        pDC->SetBkColor(clrBack);
    };

    if (bHasFocus && (IsFocused() || IsDropHighlighted()))
    {
        if (IsSelected())
        {
            // The selection has to be painted even when no erasing was asked for.
            bErase = TRUE;
        }
        if (!bFragment)
        {
            blink();
        }
        Widen(rect);
        if (bErase)
        {
            FillWithBrush(pDC, rect, clrBack);
            if (bLineStyle)
            {
                selectionLine(rect);
            }
        }
    }
    else if (bHasFocus && IsSelected())
    {
        blink();
        Widen(rect);
        pDC->FillSolidRect(rect, clrBack);
        if (bLineStyle)
        {
            selectionLine(rect);
        }
    }
    else
    {
        blink();
        if (bErase)
        {
            Widen(rect);
            FillWithBrush(pDC, rect, clrBack);
        }
    }
}

// The outline of a fixed cell in the grid-line colour when the grid draws lines; the rectangle
// then shrinks by one pixel on every side.
void CGridCellNormalSys::DrawNormalSysFixedFrame(CDC* pDC, CRect& rect)
{
    if (m_pGrid->GetGridLines() != 0)
    {
        CRect rcFrame = rect;
        if (m_pGrid->IsDrawFixedCellGridLineAsNormal())
        {
            CRect rcClient(0, 0, 0, 0);
            if (m_pGrid->GetSafeHwnd() != NULL)
            {
                m_pGrid->GetClientRect(rcClient);
            }
            // Moves the frame one pixel out to the left and top, but not past the client area: a
            // left edge of 50 becomes 49, while 0 stays 0.
            rcFrame.left = rcFrame.left - 1 > rcClient.left ? rcFrame.left - 1 : rcClient.left;
            rcFrame.top = rcFrame.top - 1 > rcClient.top ? rcFrame.top - 1 : rcClient.top;
        }
        try
        {
            CPen pen(PS_SOLID, 1, GetViewColor(ESCGridLine));
            CPen* pOldPen = pDC->SelectObject(&pen);
            pDC->MoveTo(rcFrame.left, rcFrame.top);
            pDC->LineTo(rcFrame.left, rcFrame.bottom);
            pDC->LineTo(rcFrame.right, rcFrame.bottom);
            pDC->LineTo(rcFrame.right, rcFrame.top);
            pDC->LineTo(rcFrame.left, rcFrame.top);
            pDC->SelectObject(pOldPen);
        }
        catch (CResourceException* e)
        {
            e->Delete();
        }
        rect = rcFrame;
    }
    // Applies without grid lines too, so the content keeps the same distance from the edge.
    rect.DeflateRect(1, 1);
}

// The red arrow just beside the header text, pointing up for an ascending sort; the text gives
// way to it.
void CGridCellNormalSys::DrawNormalSysSortArrow(CDC* pDC, const CRect& rect, CRect& rcText, int nTextWidth)
{
    // With a text 40 wide in a rectangle from 0 to 100, centred text puts the arrow at 50 - 20 - 2
    // = 28 and starts no further left than 31. Right-aligned text gives 57 and 60. Left-aligned
    // text gives 43, and the text must end by 40.
    const DWORD nFormat = GetFormat();
    int x0;
    if ((nFormat & DT_CENTER) != 0)
    {
        x0 = rect.CenterPoint().x - nTextWidth / 2 - 2;
        rcText.left = rcText.left < x0 + 3 ? x0 + 3 : rcText.left;
    }
    else if ((nFormat & DT_RIGHT) != 0)
    {
        x0 = rect.right - nTextWidth - 3;
        rcText.left = rcText.left < x0 + 3 ? x0 + 3 : rcText.left;
    }
    else
    {
        x0 = rect.left + nTextWidth + 3;
        rcText.right = rcText.right > x0 - 3 ? x0 - 3 : rcText.right;
    }
    // Centres the arrow vertically: a height of 24 puts it from 5 to 19 below the top. In a cell
    // too low for it, the lower end is held one pixel above the bottom.
    const int y0 = rect.top + (rect.Height() - kArrowLength) / 2;
    const int y1 = rect.bottom - 1 < y0 + kArrowLength ? rect.bottom - 1 : y0 + kArrowLength;
    try
    {
        CPen pen(PS_SOLID, 1, kSortArrow);
        CPen* pOldPen = pDC->SelectObject(&pen);
        // The shaft is two pixels wide. The head is two pixels high, with its tip at the upper end
        // for ascending and at the lower end for descending.
        Line(pDC, x0, y0, x0, y1);
        Line(pDC, x0 + 1, y0, x0 + 1, y1);
        const int yTip = m_pGrid->GetSortAscending() ? y0 : y1;
        const int yBase = m_pGrid->GetSortAscending() ? y0 + 2 : y1 - 2;
        pDC->MoveTo(x0, yTip);
        pDC->LineTo(x0 - 2, yBase);
        pDC->LineTo(x0 + 3, yBase);
        pDC->LineTo(x0 + 1, yTip);
        pDC->LineTo(x0, yTip);
        pDC->SelectObject(pOldPen);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
}

// The edges chosen with SetCellRectDrawFlag around the inner rectangle; a fixed cell's right
// edge sits one pixel further out.
void CGridCellNormalSys::DrawNormalSysEdges(CDC* pDC, int nRow, const CRect& q)
{
    const UINT f = m_nRectDrawFlag;
    if (f == 0)
    {
        return;
    }
    const bool bFixed = IsFixed() != FALSE;
    try
    {
        const COLORREF clr = ResolveLineColor();
        CPen pen(PS_SOLID, 1, clr);
        CPen* pOldPen = pDC->SelectObject(&pen);
        // On every side the dotted line comes first, so a solid one covers it when both flags are
        // set. The lines start and end outside the inner rectangle so that neighbouring edges meet
        // at the corners.
        if ((f & GRIDCELLSYS_LINE_TOP_DOT) != 0)
            DrawDottedLine(pDC, q.left - 3, q.top - 1, q.right + 3, q.top - 1, clr);
        if ((f & GRIDCELLSYS_LINE_TOP) != 0)
            Line(pDC, q.left - 3, q.top - 1, q.right + 3, q.top - 1);
        if ((f & GRIDCELLSYS_LINE_BOTTOM_DOT) != 0)
            DrawDottedLine(pDC, q.left - 2, q.bottom + 1, q.right + 2, q.bottom + 1, clr);
        if ((f & GRIDCELLSYS_LINE_BOTTOM) != 0)
            Line(pDC, q.left - 3, q.bottom + 1, q.right + 3, q.bottom + 1);
        if ((f & GRIDCELLSYS_LINE_LEFT_DOT) != 0)
            DrawDottedLine(pDC, q.left - 1, q.top - 2, q.left - 1, q.bottom + 2, clr);
        if ((f & GRIDCELLSYS_LINE_LEFT) != 0)
            Line(pDC, q.left - 1, q.top - 2, q.left - 1, q.bottom + 2);
        const int xRight = bFixed ? q.right + 2 : q.right + 1;
        if ((f & GRIDCELLSYS_LINE_RIGHT_DOT) != 0)
            DrawDottedLine(pDC, xRight, q.top - 2, xRight, q.bottom + 2, clr);
        if ((f & GRIDCELLSYS_LINE_RIGHT) != 0)
        {
            // In a fixed first row the right edge starts level with the top edge instead of two
            // pixels above it: for q.top = 4 that is 3, not 1.
            const int yTop = (bFixed && nRow == 0) ? q.top - 1 : q.top - 3;
            Line(pDC, xRight, yTop, xRight, q.bottom + 2);
        }
        pDC->SelectObject(pOldPen);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
}
