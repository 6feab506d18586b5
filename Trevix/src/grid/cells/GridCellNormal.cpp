// CGridCellNormal: painting with the system look and measuring against the default cell width.
#include <Trevix/GridCellNormal.h>
#include <Trevix/GridCtrl.h>
#include <Trevix/SkinManager.h>
#include <share/WinFuncs.h>

// Paints a text cell in layers: background, fixed border, image, sort arrow, text and corner
// marks. Draw hands one rectangle from step to step, and several steps shrink it, so their order
// decides where the later ones land. Changes to the DC's state lie between one SaveDC and its
// RestoreDC, which every exit after the save has to reach. GetTextExtent measures on its own, with
// the cell's font and margin, and takes its minimum width from the grid.
IMPLEMENT_DYNCREATE(CGridCellNormal, CGridCell)

namespace
{
const COLORREF kBlinkGrey = RGB(127, 127, 127);
const COLORREF kCornerMark = RGB(234, 23, 23);
const int kBlinkSteps = 3;

COLORREF SkinOneColor(E_SkinOneColor eKey, COLORREF clrFallback)
{
    // The fallback goes in as the starting value, so it is what comes back when GetOneColor leaves
    // the variable untouched.
    unsigned long clr = clrFallback;
    CSkinManager::Ins()->GetOneColor(eKey, clr);
    return clr;
}

void FillWithBrush(CDC* pDC, const CRect& rect, COLORREF clr)
{
    // MFC throws when the brush cannot be created. The paint then goes on without this fill.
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

void FrameWithBrush(CDC* pDC, const CRect& rect, COLORREF clr)
{
    try
    {
        CBrush brush(clr);
        pDC->FrameRect(rect, &brush);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
}

// Cell rectangles here include their right and bottom pixels, while FillRect, FrameRect and
// DrawText leave them out. A cell 0,0,49,19 is 50 by 20 pixels and has to become 0,0,50,20 before
// such a call.
void Widen(CRect& rect)
{
    rect.right++;
    rect.bottom++;
}

void Narrow(CRect& rect)
{
    rect.right--;
    rect.bottom--;
}

// Escapement is in tenths of a degree, so these are quarter turns either way.
bool IsVerticalFont(const LOGFONTW* plf)
{
    return plf != NULL && (plf->lfEscapement == 900 || plf->lfEscapement == -900);
}
}

CGridCellNormal::CGridCellNormal()
{
}

CGridCellNormal::~CGridCellNormal()
{
}

CGridCellNormal& CGridCellNormal::operator=(const CGridCellNormal& cell)
{
    if (this != &cell)
    {
        CGridCell::operator=(cell);
    }
    return *this;
}

BOOL CGridCellNormal::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid == NULL || pDC == NULL || rect.Width() <= 0 || rect.Height() <= 0)
    {
        return FALSE;
    }
    const int nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    CGridCellBase* pDefault = GetDefaultCell();
    if (pDefault == NULL)
    {
        pDC->RestoreDC(nSavedDC);
        return FALSE;
    }

    // CLR_DEFAULT means the cell has no colour of its own and takes the default cell's.
    COLORREF clrText = GetTextClr() == CLR_DEFAULT ? pDefault->GetTextClr() : GetTextClr();
    COLORREF clrBack = GetBackClr() == CLR_DEFAULT ? pDefault->GetBackClr() : GetBackClr();
    BOOL bErase = bEraseBkgnd;
    // A cell with its own background has to paint it even when the caller asks for no erasing.
    if (GetBackClr() != CLR_DEFAULT)
    {
        bErase = TRUE;
    }
    // A changed text fades its background in from the skin's blink colour, or shows its text in
    // the skin's second blink colour for a while.
    auto blink = [&]() {
        // This lambda changes clrText, clrBack and bErase by reference, so each branch below calls
        // it after choosing its colours and before filling.
        if ((GetState() & CELL_STATE_CHANGED) == 0 || GetBlinkStep() <= 0)
        {
            return;
        }
        if (GetBlinkType() == 1)
        {
            bErase = TRUE;
            COLORREF clrFrom = clrBack;
            const COLORREF clrTo = SkinOneColor(ESOCBlinkBk, clrBack);
            // With equal ends there would be no fade to see, so it starts from grey instead.
            if (clrFrom == clrTo)
            {
                clrFrom = kBlinkGrey;
            }
            GetSmoothColor(clrFrom, clrTo, GetBlinkStep(), kBlinkSteps, clrBack);
        }
        else if (GetBlinkType() == 2)
        {
            clrText = GetAniMovingColor2(clrText, SkinOneColor(ESOCBlinkText, clrText));
        }
    };

    const BOOL bGridLines = pGrid->GetGridLines() != 0;
    if (IsFocused() || IsDropHighlighted())
    {
        if (IsSelected())
        {
            clrBack = ::GetSysColor(COLOR_HIGHLIGHT);
            clrText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
            bErase = TRUE;
        }
        blink();
        // The fill covers the widened area. With grid lines the rectangle shrinks back before the
        // focus frame is drawn, keeping the frame off the line; without them it shrinks
        // afterwards. A cell 0,0,49,19 is filled to 50,20 and leaves this branch as 0,0,49,19 in
        // both cases.
        Widen(rect);
        if (bErase)
        {
            FillWithBrush(pDC, rect, clrBack);
        }
        if (bGridLines)
        {
            Narrow(rect);
        }
        if (pGrid->GetFrameFocusCell())
        {
            FrameWithBrush(pDC, rect, clrText);
        }
        pDC->SetTextColor(clrText);
        if (!bGridLines)
        {
            Narrow(rect);
        }
    }
    else if (IsSelected())
    {
        clrBack = ::GetSysColor(COLOR_HIGHLIGHT);
        blink();
        // A selected cell is filled whether or not erasing was asked for, or the highlight would
        // be missing.
        pDC->FillSolidRect(CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1), clrBack);
        pDC->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    else
    {
        blink();
        if (bErase)
        {
            FillWithBrush(pDC, CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1), clrBack);
        }
        pDC->SetTextColor(clrText);
    }

    if (IsFixed())
    {
        DrawFixedBorder(pDC, nRow, nCol, rect);
    }
    // When printing, the font already selected into the DC is kept. On screen the old font needs
    // no saving here, as RestoreDC brings it back.
    if (!pDC->IsPrinting())
    {
        CFont* pFont = GetFontObject();
        if (pFont != NULL)
        {
            pDC->SelectObject(pFont);
        }
    }

    const int nMargin = (int)GetMargin();
    rect.DeflateRect(nMargin, nMargin);
    Widen(rect);

    CImageList* pImageList = pGrid->GetImageList();
    IMAGEINFO info;
    if (pImageList != NULL && GetImage() >= 0 && pImageList->GetImageInfo(GetImage(), &info))
    {
        const int cx = info.rcImage.right - info.rcImage.left;
        const int cy = info.rcImage.bottom - info.rcImage.top;
        // An image that does not fit completely is left out rather than clipped.
        if (rect.left + cx <= rect.right && rect.top + cy <= rect.bottom)
        {
            ::ImageList_Draw(pImageList->GetSafeHandle(), GetImage(), pDC->GetSafeHdc(), rect.left, rect.top, ILD_NORMAL);
        }
    }

    BOOL bArrow = FALSE;
    // Has to come before the text rectangle is worked out, because the arrow takes its width from
    // rect.
    if (nRow == 0 && nCol == pGrid->GetSortColumn())
    {
        bArrow = DrawSortArrow(pDC, rect);
    }

    GetTextRect(rect);
    Widen(rect);
    // DT_NOPREFIX shows '&' as a plain character. The ellipsis is added only beside an arrow,
    // where the text has lost room.
    pDC->DrawText(GetText(), -1, rect, GetFormat() | DT_NOPREFIX | (bArrow ? DT_WORD_ELLIPSIS : 0));

    DrawCornerMarks(pDC, nRow, nCol, rect);
    pDC->RestoreDC(nSavedDC);
    return TRUE;
}

// A fixed cell in the focus cell's row or column looks pressed; the others raised.
void CGridCellNormal::DrawFixedBorder(CDC* pDC, int nRow, int nCol, CRect& rect)
{
    CGridCtrl* pGrid = GetGrid();
    const CCellID focus = pGrid->GetFocusCell();
    if (pGrid->GetTrackFocusCell() && pGrid->IsValid(focus) && (focus.row == nRow || focus.col == nCol))
    {
        // DrawEdge leaves out the right and bottom coordinates, so the rectangle is widened to
        // reach the cell's last pixels.
        Widen(rect);
        pDC->DrawEdge(rect, BDR_SUNKENINNER, BF_RECT);
    }
    else
    {
        try
        {
            // Light top and left lines with dark bottom and right ones give the raised look.
            // pOldPen comes from the first selection, so putting it back frees both local pens
            // before they are destroyed.
            CPen light(PS_SOLID, 1, ::GetSysColor(COLOR_3DHIGHLIGHT));
            CPen dark(PS_SOLID, 1, ::GetSysColor(COLOR_3DDKSHADOW));
            CPen* pOldPen = pDC->SelectObject(&light);
            pDC->MoveTo(rect.right, rect.top);
            pDC->LineTo(rect.left, rect.top);
            pDC->LineTo(rect.left, rect.bottom);
            pDC->SelectObject(&dark);
            pDC->MoveTo(rect.right, rect.top);
            pDC->LineTo(rect.right, rect.bottom);
            pDC->LineTo(rect.left, rect.bottom);
            pDC->SelectObject(pOldPen);
        }
        catch (CResourceException* e)
        {
            e->Delete();
        }
    }
    // The rectangle is the caller's own, so the image and text that follow stay inside the border.
    rect.DeflateRect(1, 1);
}

BOOL CGridCellNormal::DrawSortArrow(CDC* pDC, CRect& rect)
{
    // The arrow is as wide as it is high, sized from the font selected in the DC, which Draw must
    // have done already. A letter height of 16 gives 12; in a rectangle only 10 high that would
    // not fit, so it becomes 6.
    CSize size = pDC->GetTextExtent(L"M", 1);
    size.cy -= 4;
    if (size.cy >= rect.Height())
    {
        size.cy = rect.Height() - 4;
    }
    size.cx = size.cy;
    const bool bVertical = GetFont() != NULL && GetFont()->lfEscapement == 900;
    // Without room for the arrow the rectangle stays unchanged, and the FALSE result keeps the
    // ellipsis off the text.
    if (size.cx + rect.left >= rect.right)
    {
        return FALSE;
    }
    const DWORD nFormat = GetFormat();
    // The arrow goes to the side away from left-aligned text, and to the left of right-aligned or
    // centred text.
    const bool bLeftArrow = (nFormat & (DT_RIGHT | DT_CENTER)) != 0;
    const int top = rect.bottom - 2 - size.cy;
    int x;
    if (bVertical)
    {
        x = (rect.right + rect.left - size.cx) / 2;
    }
    else
    {
        x = bLeftArrow ? rect.left : rect.right - size.cx;
    }
    const int cx = size.cx;
    const int cy = size.cy;
    try
    {
        CPen light(PS_SOLID, 0, ::GetSysColor(COLOR_3DHIGHLIGHT));
        CPen shadow(PS_SOLID, 0, ::GetSysColor(COLOR_3DSHADOW));
        CPen* pOldPen = pDC->SelectObject(&light);
        // Each direction draws the triangle twice, first in the highlight colour one pixel right
        // and down, then in the shadow colour over it, for an engraved look. Ascending points up.
        if (GetGrid()->GetSortAscending())
        {
            pDC->MoveTo(x + 1, top + cy + 1);
            pDC->LineTo(x + cx / 2 + 1, top + 1);
            pDC->LineTo(x + cx + 1, top + cy + 1);
            pDC->LineTo(x + 1, top + cy + 1);
            pDC->SelectObject(&shadow);
            pDC->MoveTo(x, top + cy);
            pDC->LineTo(x + cx / 2, top);
            pDC->LineTo(x + cx, top + cy);
            pDC->LineTo(x, top + cy);
        }
        else
        {
            pDC->MoveTo(x + 1, top + 1);
            pDC->LineTo(x + cx / 2 + 1, top + cy + 1);
            pDC->LineTo(x + cx + 1, top + 1);
            pDC->LineTo(x + 1, top + 1);
            pDC->SelectObject(&shadow);
            pDC->MoveTo(x, top);
            pDC->LineTo(x + cx / 2, top + cy);
            pDC->LineTo(x + cx, top);
            pDC->LineTo(x, top);
        }
        pDC->SelectObject(pOldPen);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
    // Horizontal text gives up the arrow's width on the side where it stands. Vertical text keeps
    // the full rectangle, with the arrow centred near its bottom.
    if (!bVertical)
    {
        if (bLeftArrow)
        {
            rect.left += cx;
        }
        else
        {
            rect.right -= cx;
        }
    }
    return TRUE;
}

// The red corner marks of the first visible row of a grid with polygon corners and no fixed row.
void CGridCellNormal::DrawCornerMarks(CDC* pDC, int nRow, int nCol, CRect rect)
{
    CGridCtrl* pGrid = GetGrid();
    if (!pGrid->HavePolygonConer() || pGrid->GetFixedRowCount() != 0)
    {
        return;
    }
    const CCellID topLeft = pGrid->GetTopleftNonFixedCell(FALSE);
    if (!topLeft.IsValid() || topLeft.row != nRow)
    {
        return;
    }
    // The rectangle is this method's own copy, so stretching it to the grid's edges does not
    // affect the caller. In a grid with one column both conditions hold and both corners are
    // marked.
    if (nCol == 0)
    {
        rect.left = 0;
        rect.top = 0;
        DrawPolygonBorder(pDC, rect, true, kCornerMark, kCornerMark);
    }
    if (nCol == pGrid->GetColumnCount() - 1)
    {
        CRect rcClient(0, 0, 0, 0);
        if (pGrid->GetSafeHwnd() != NULL)
        {
            pGrid->GetClientRect(rcClient);
        }
        rect.top = 0;
        rect.right = rcClient.right;
        DrawPolygonBorder(pDC, rect, false, kCornerMark, kCornerMark);
    }
}

CSize CGridCellNormal::GetTextExtent(const wchar_t* pszText, CDC* pDC)
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid == NULL)
    {
        return CSize(0, 0);
    }
    if (pszText == NULL || *pszText == L'\0')
    {
        return CGridCellBase::GetTextExtent(pszText, pDC);
    }
    // Set only when the DC is borrowed from the grid's window, and so also tells the end of the
    // method whether there is one to release.
    CDC* pWindowDC = NULL;
    if (pDC == NULL)
    {
        pWindowDC = pGrid->GetSafeHwnd() != NULL ? pGrid->GetDC() : NULL;
        if (pWindowDC == NULL)
        {
            return CGridCellBase::GetTextExtent(pszText, pDC);
        }
        pDC = pWindowDC;
    }

    CFont* pOldFont = NULL;
    CFont* pFont = GetFontObject();
    if (pFont != NULL)
    {
        pOldFont = pDC->SelectObject(pFont);
    }

    const DWORD nFormat = GetFormat();
    const int nDefWidth = pGrid->GetDefCellWidth();
    CSize size;
    // DT_SINGLELINE wins over DT_WORDBREAK, so such a text is measured as one line.
    if ((nFormat & DT_WORDBREAK) == 0 || (nFormat & DT_SINGLELINE) != 0)
    {
        size = pDC->GetTextExtent(pszText, (int)wcslen(pszText));
    }
    else
    {
        const CString strText(pszText);
        int nWidth = 0;
        int nStart = 0;
        // Finds the widest line. For "ab\ncdef" it measures "ab" from 0 and "cdef" from 3, then
        // stops because the next start, 8, lies past the length of 7.
        while (nStart <= strText.GetLength())
        {
            int nEnd = strText.Find(L'\n', nStart);
            if (nEnd < 0)
            {
                nEnd = strText.GetLength();
            }
            const CString strPiece = strText.Mid(nStart, nEnd - nStart);
            const int nPiece = pDC->GetTextExtent(strPiece).cx;
            nWidth = nPiece > nWidth ? nPiece : nWidth;
            nStart = nEnd + 1;
        }
        // Text without line breaks wraps within the default cell width, while text with its own
        // breaks keeps the width of its widest line.
        if (strText.Find(L'\n') < 0 && nDefWidth > 0)
        {
            nWidth = nDefWidth;
        }
        CRect rcMeasure(0, 0, nWidth + 1, 0);
        // DT_CALCRECT draws nothing; it stretches the rectangle to the height the wrapped text
        // needs.
        pDC->DrawText(pszText, -1, rcMeasure, nFormat | DT_CALCRECT);
        size = rcMeasure.Size();
    }
    // The caller's font goes back before a borrowed DC is released.
    if (pFont != NULL)
    {
        pDC->SelectObject(pOldFont);
    }

    const int nMargin = (int)GetMargin();
    size += CSize(2 * nMargin, 2 * nMargin);
    // Turned text swaps width and height and gets extra length. A text of 60 by 16 with margin 3
    // is 66 by 22 with its margins, then 22 wide and 66 + 12 = 78 high.
    if (IsVerticalFont(GetFont()))
    {
        const int cx = size.cx;
        size.cx = size.cy;
        size.cy = cx + 4 * nMargin;
    }
    else if (size.cx < nDefWidth)
    {
        // Raises horizontal text to the grid's default width; turned text may stay narrower.
        size.cx = nDefWidth;
    }
    if (pWindowDC != NULL)
    {
        pGrid->ReleaseDC(pWindowDC);
    }
    return size;
}
