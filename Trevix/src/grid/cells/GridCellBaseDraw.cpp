// CGridCellBase: painting into the grid, printing, the text rectangle and the blink colours.
// Brushes and pens that cannot be made while painting skip their step; the DC state saved at
// the start is restored on every path that saved it.
#include "CellPaint.h"

#include <Trevix/GridCellBase.h>
#include <Trevix/GridCtrl.h>
#include <Trevix/SkinManager.h>

using cellpaint::FillWithBrush;

namespace
{
const COLORREF kBlinkGrey = 0x7F7F7F;
const COLORREF kAniMovingStart = 0xFBE3E6;
// Matches the step that CGridCell::SetBlinkText starts from, so a fresh change begins at the full
// blink colour.
const int kBlinkSteps = 3;

// The colour of a skin one-colour entry, or clrFallback when the skin has none for the key.
COLORREF SkinOneColor(E_SkinOneColor eKey, COLORREF clrFallback)
{
    unsigned long clr = clrFallback;
    CSkinManager::Ins()->GetOneColor(eKey, clr);
    return clr;
}

// Width and height of an image of the list, or FALSE when the list does not know it.
BOOL ImageSize(CImageList* pImageList, int nImage, CSize& size)
{
    IMAGEINFO info;
    // The negative test covers -1, which CGridCell uses for no image; size is left untouched on
    // this path.
    if (pImageList == NULL || nImage < 0 || !pImageList->GetImageInfo(nImage, &info))
    {
        return FALSE;
    }
    size = CSize(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
    return TRUE;
}

// The light edge along the top and left, the dark one along the right and bottom.
void DrawRaisedFrame(CDC* pDC, CRect& rect)
{
    try
    {
        // Both pens are made before either is selected, so a CResourceException from the second
        // leaves the DC as it was.
        CPen lightPen(PS_SOLID, 1, ::GetSysColor(COLOR_3DHIGHLIGHT));
        CPen darkPen(PS_SOLID, 1, ::GetSysColor(COLOR_3DDKSHADOW));
        CPen* pOldPen = pDC->SelectObject(&lightPen);
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.left, rect.top);
        pDC->LineTo(rect.left, rect.bottom);
        pDC->SelectObject(&darkPen);
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom);
        pDC->LineTo(rect.left, rect.bottom);
        // The old pen goes back before the local pens are destroyed; a pen must not be deleted
        // while a DC holds it.
        pDC->SelectObject(pOldPen);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
    // Done even when the pens failed, so the content keeps the same place with or without its
    // frame.
    rect.DeflateRect(1, 1);
}

// One outline of three corners, drawn from the first back to it.
void Triangle(CDC* pDC, const POINT (&points)[3], int nOffset)
{
    pDC->MoveTo(points[0].x + nOffset, points[0].y + nOffset);
    for (int i = 1; i <= 3; ++i)
    {
        // The last pass wraps round, 3 % 3 = 0, and closes the outline at the first corner.
        const POINT& pt = points[i % 3];
        pDC->LineTo(pt.x + nOffset, pt.y + nOffset);
    }
}
}

// ---- Blink colours ---------------------------------------------------------------------------------------

void CGridCellBase::GetSmoothColor(COLORREF clrFrom, COLORREF clrTo, int nStep, int nSteps, COLORREF& clrOut)
{
    // Steps run from 1 to nSteps. Step 1 or lower gives clrFrom, and so does a step past the end
    // or a count below 2, which also keeps the division by nSteps - 1 away from zero.
    if (nSteps < 2 || nStep <= 1 || nStep > nSteps)
    {
        clrOut = clrFrom;
        return;
    }
    // The end colour is returned as it is because truncated deltas may miss it: from 0 to 255 in 3
    // steps the delta is 127, and two of them reach only 254.
    if (nStep == nSteps)
    {
        clrOut = clrTo;
        return;
    }
    COLORREF clr = 0;
    for (int shift = 0; shift <= 16; shift += 8)
    {
        // Each channel is blended by itself, red at shift 0, green at 8, blue at 16. From 0 to 100
        // in 3 steps the delta is 50, so step 2 gives 50. A falling channel has a negative delta.
        const int from = (int)((clrFrom >> shift) & 0xFF);
        const int to = (int)((clrTo >> shift) & 0xFF);
        const int delta = (to - from) / (nSteps - 1);
        const int value = from + delta * (nStep - 1);
        clr |= (COLORREF)(value & 0xFF) << shift;
    }
    clrOut = clr;
}

COLORREF CGridCellBase::GetAniMovingColor(COLORREF, COLORREF clrTo)
{
    // Equal ends would show no movement, so grey stands in for the target.
    if (clrTo == kAniMovingStart)
    {
        clrTo = kBlinkGrey;
    }
    // The share of the start colour: step 3 gives all of it, step 0 gives clrTo. At step 1, red
    // 230 moving to 100 becomes 76.67 + 66.67, cut to 143.
    const float x = (float)m_nBlinkStep / 3.0f;
    COLORREF clr = 0;
    for (int shift = 0; shift <= 16; shift += 8)
    {
        const float start = (float)((kAniMovingStart >> shift) & 0xFF);
        const float to = (float)((clrTo >> shift) & 0xFF);
        const int value = (int)(start * x + to * (1.0f - x));
        clr |= (COLORREF)(value & 0xFF) << shift;
    }
    return clr;
}

COLORREF CGridCellBase::GetAniMovingColor2(COLORREF clrA, COLORREF clrB)
{
    return m_nBlinkStep > kBlinkSteps ? clrA : clrB;
}

void CGridCellBase::ApplyBlink(COLORREF& clrBack, COLORREF& clrText, BOOL& bErase)
{
    // Colours change only while the cell is marked as changed and has steps left; otherwise all
    // three arguments stay as passed.
    if ((GetState() & CELL_STATE_CHANGED) == 0 || m_nBlinkStep <= 0)
    {
        return;
    }
    if (m_nBlinkType == 1)
    {
        // The blended background has to be painted even when the caller asked for no erase.
        bErase = TRUE;
        COLORREF clrFrom = clrBack;
        const COLORREF clrBlink = SkinOneColor(ESOCBlinkBk, clrFrom);
        // This also catches a skin without a blink colour, since the fallback is the background
        // itself. Blending from grey keeps the steps distinguishable.
        if (clrFrom == clrBlink)
        {
            clrFrom = kBlinkGrey;
        }
        // Step 3 gives the blink colour, step 2 the midpoint and step 1 the starting colour, so a
        // falling step fades the blink out.
        GetSmoothColor(clrFrom, clrBlink, m_nBlinkStep, kBlinkSteps, clrBack);
    }
    else if (m_nBlinkType == 2)
    {
        // Steps 1 to 3 give the blink text colour without a blend; a higher step keeps the cell's
        // own.
        clrText = GetAniMovingColor2(clrText, SkinOneColor(ESOCBlinkText, clrText));
    }
}

// ---- Painting --------------------------------------------------------------------------------------------

void CGridCellBase::DrawFixedCellEdge(CDC* pDC, int nRow, int nCol, CRect& rect)
{
    CGridCtrl* pGrid = GetGrid();
    // A heading is drawn sunken when the focus cell lies in its row or column, which marks the
    // position of the focus along both edges of the grid. The cell must have a grid here.
    const CCellID focus = pGrid->GetFocusCell();
    if (pGrid->GetTrackFocusCell() && pGrid->IsValid(focus)
        && (focus.row == nRow || focus.col == nCol))
    {
        // The edge is drawn one pixel larger to the right and bottom: (0,0,80,20) is drawn as
        // (0,0,81,21) and leaves (1,1,80,20) for the content.
        rect.right++;
        rect.bottom++;
        pDC->DrawEdge(rect, BDR_SUNKENINNER, BF_RECT);
        rect.DeflateRect(1, 1);
        return;
    }
    DrawRaisedFrame(pDC, rect);
}

void CGridCellBase::DrawSortArrow(CDC* pDC, int nCol, int nRow, CRect& rect)
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid->GetSortColumn() != nCol || nRow != 0)
    {
        return;
    }
    const CSize sizeM = pDC->GetTextExtent(L"M", 1);
    int size = sizeM.cy - 4;
    // The arrow must stay inside the cell: a text height of 20 gives 16, but in a cell 14 high it
    // is cut to 10.
    if (size >= rect.Height())
    {
        size = rect.Height() - 4;
    }
    const LOGFONTW* plf = GetFont();
    // lfEscapement counts tenths of a degree, so 900 is text turned upright; the arrow is then
    // centred across the cell.
    const bool bVertical = plf != NULL && plf->lfEscapement == 900;
    // Too narrow for the arrow: it is left out and rect stays as it was.
    if (rect.left + size >= rect.right)
    {
        return;
    }
    const int y = rect.bottom - 2 - size;
    const int x = bVertical ? (rect.left + rect.right - size) / 2 : rect.left;
    POINT points[3];
    if (pGrid->GetSortAscending())
    {
        // Ascending points up, with the middle corner at the top; descending below turns it over.
        points[0] = {x, y + size};
        points[1] = {x + size / 2, y};
        points[2] = {x + size, y + size};
    }
    else
    {
        points[0] = {x, y};
        points[1] = {x + size / 2, y + size};
        points[2] = {x + size, y};
    }
    try
    {
        CPen shadowPen(PS_SOLID, 0, ::GetSysColor(COLOR_3DSHADOW));
        CPen lightPen(PS_SOLID, 0, ::GetSysColor(COLOR_3DHIGHLIGHT));
        CPen* pOldPen = pDC->SelectObject(&lightPen);
        // The light outline goes first, one pixel right and down, so the dark one drawn over it
        // looks raised.
        Triangle(pDC, points, 1);
        pDC->SelectObject(&shadowPen);
        Triangle(pDC, points, 0);
        pDC->SelectObject(pOldPen);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
    if (!bVertical)
    {
        rect.right -= size;
    }
}

BOOL CGridCellBase::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    // A cell covered by a block has nothing to paint, which counts as success. One that is itself
    // merged still paints, even with the hide flag set.
    if (m_bHide && !IsMerged())
    {
        return TRUE;
    }
    CGridCtrl* pGrid = GetGrid();
    int nSavedDC = 0;
    CGridCellBase* pDefault = NULL;
    // No RestoreDC follows on this path, so OpenPaint must not leave a saved DC behind when it
    // fails.
    if (!cellpaint::OpenPaint(*this, pDC, rect, nSavedDC, pDefault))
    {
        return FALSE;
    }

    cellpaint::Colours colours = cellpaint::CellColours(*this, *pDefault, bEraseBkgnd);
    // The blink is handed over as a callback, so PaintState can apply it to the colours it works
    // with before they are used.
    cellpaint::PaintState(
        *this, pGrid, pDC, rect, colours, ::GetSysColor(COLOR_HIGHLIGHT),
        [this](COLORREF& clrBack, COLORREF& clrText, BOOL& bErase) { ApplyBlink(clrBack, clrText, bErase); },
        ::GetSysColor(COLOR_HIGHLIGHTTEXT));

    // The edge shrinks rect, so it has to come before the inset, the image and the text, which
    // would otherwise run over it.
    if (IsFixed())
    {
        DrawFixedCellEdge(pDC, nRow, nCol, rect);
    }

    cellpaint::SelectFontAndInset(*this, pDC, rect);

    CImageList* pImageList = pGrid->GetImageList();
    CSize sizeImage;
    // An image that does not fit completely is left out rather than drawn across neighbouring
    // cells.
    if (ImageSize(pImageList, GetImage(), sizeImage) && rect.left + sizeImage.cx <= rect.right
        && rect.top + sizeImage.cy <= rect.bottom)
    {
        pImageList->Draw(pDC, GetImage(), rect.TopLeft(), ILD_NORMAL);
    }

    DrawSortArrow(pDC, nCol, nRow, rect);

    GetTextRect(rect);
    rect.right++;
    rect.bottom++;
    // DT_NOPREFIX draws an ampersand as a character instead of underlining the one after it.
    pDC->DrawText(GetText(), -1, rect, GetFormat() | DT_NOPREFIX);

    pDC->RestoreDC(nSavedDC);
    return TRUE;
}

BOOL CGridCellBase::GetTextRect(LPRECT pRect)
{
    CGridCtrl* pGrid = GetGrid();
    CSize sizeImage;
    if (pGrid != NULL && ImageSize(pGrid->GetImageList(), GetImage(), sizeImage))
    {
        // Room for the image, one pixel and the margin: an image 16 wide with margin 3 moves the
        // text 20 to the right. Without an image the rectangle is unchanged.
        pRect->left += (sizeImage.cx + 1) + (int)GetMargin();
    }
    return TRUE;
}

BOOL CGridCellBase::GetTipTextRect(LPRECT pRect)
{
    return GetTextRect(pRect);
}

// ---- Printing --------------------------------------------------------------------------------------------

BOOL CGridCellBase::PrintCell(CDC* pDC, int, int, CRect rect)
{
    if (m_bHide && !IsMerged())
    {
        return TRUE;
    }
    CGridCtrl* pGrid = GetGrid();
    if (pGrid == NULL || pDC == NULL || rect.Width() < 1 || rect.Height() < 1)
    {
        return FALSE;
    }
    const int nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    // The outline lies one pixel outside the cell: (0,0,50,20) is drawn as (-1,-1,51,21), and rect
    // then returns to its former size.
    rect.InflateRect(1, 1);
    pDC->Rectangle(rect);
    rect.DeflateRect(1, 1);

    COLORREF clrBack = CLR_DEFAULT;
    COLORREF clrText = RGB(0, 0, 0);
    if (pGrid->GetShadedPrintOut())
    {
        CGridCellBase* pDefault = GetDefaultCell();
        if (pDefault == NULL)
        {
            pDC->RestoreDC(nSavedDC);
            return FALSE;
        }
        const COLORREF clrOwnBack = GetBackClr();
        // A fixed cell always takes a background, its own or the default one. An ordinary cell is
        // filled only if its own colour differs from the default, so plain cells leave the paper
        // blank.
        if (IsFixed())
        {
            clrBack = clrOwnBack != CLR_DEFAULT ? clrOwnBack : pDefault->GetBackClr();
        }
        else if (clrOwnBack != CLR_DEFAULT && clrOwnBack != pDefault->GetBackClr())
        {
            clrBack = clrOwnBack;
        }
        clrText = GetTextClr() != CLR_DEFAULT ? GetTextClr() : pDefault->GetTextClr();
        // A two-colour printer: each channel dimmed by its weight in grey (not summed).
        if (pDC->GetDeviceCaps(NUMCOLORS) == 2 && clrBack == CLR_DEFAULT)
        {
            // Only unfilled cells get here. White, 255 in each channel, becomes 76, 150, 28.
            clrText = RGB((int)(GetRValue(clrText) * 0.30), (int)(GetGValue(clrText) * 0.59),
                          (int)(GetBValue(clrText) * 0.11));
        }
        if (clrBack != CLR_DEFAULT)
        {
            FillWithBrush(pDC, rect, clrBack);
        }
    }
    pDC->SetTextColor(clrText);
    CFont* pFont = GetFontObject();
    if (pFont != NULL)
    {
        pDC->SelectObject(pFont);
    }

    if (pGrid->GetGridLines() != 0 && IsFixed())
    {
        DrawRaisedFrame(pDC, rect);
    }

    const int nMargin = (int)GetMargin();
    rect.left += nMargin;
    rect.right -= nMargin;

    CImageList* pImageList = pGrid->GetImageList();
    CSize sizeImage;
    if (ImageSize(pImageList, GetImage(), sizeImage))
    {
        pImageList->Draw(pDC, GetImage(), rect.TopLeft(), ILD_NORMAL);
        rect.left += nMargin + sizeImage.cx;
    }

    pDC->DrawText(GetText(), -1, rect, GetFormat() | DT_NOPREFIX);
    // Also takes the cell's font out of the DC, so it does not stay selected after printing.
    pDC->RestoreDC(nSavedDC);
    return TRUE;
}
