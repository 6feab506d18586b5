// The painting and measuring steps of the trade and settlement-bill cells.
#include "TradeCellSteps.h"

#include <Trevix/GridCtrl.h>
#include <wchar.h>

namespace tradecell
{
// Supplies the painting and measuring steps as free functions working on a cell, its grid and a
// device context. CellColours chooses the working colours, PaintState adjusts them and fills the
// background, and PaintFixed paints over that for fixed cells. The text colour is left in the
// device context for the text drawn later. PaintState and PaintFixed widen the rectangle for
// filling and return it at its old size. For measuring, MeasureText comes first and AddMargins
// takes its result.
void Fill(CDC* pDC, const CRect& rect, COLORREF clr)
{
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

Colours CellColours(const CGridCellBase& cell, const CGridCellBase& defaultCell, BOOL bErase)
{
    Colours colours;
    colours.bErase = bErase;
    colours.clrText = cell.GetTextClr() != CLR_DEFAULT ? cell.GetTextClr() : defaultCell.GetTextClr();
    colours.clrBack = cell.GetBackClr();
    // Only a colour of the cell's own forces the fill. With the default cell's background the flag
    // stays as the caller passed it, so a plain cell may be left unfilled.
    if (colours.clrBack != CLR_DEFAULT)
    {
        colours.bErase = TRUE;
    }
    else
    {
        colours.clrBack = defaultCell.GetBackClr();
    }
    return colours;
}

// Focus or drop highlight is tested before selection, so a cell that is both focused and selected
// takes the system highlight and not clrSelected. In each branch the blink callback runs after the
// colours are chosen and before the fill, so its changes reach both the background and the text.
void PaintState(CGridCellBase& cell, CGridCtrl* pGrid, CDC* pDC, CRect& rect, Colours& colours,
                COLORREF clrSelected, const BlinkFn& blink)
{
    if (cell.IsFocused() || cell.IsDropHighlighted())
    {
        if (cell.IsSelected())
        {
            colours.clrBack = ::GetSysColor(COLOR_HIGHLIGHT);
            colours.clrText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
            colours.bErase = TRUE;
        }
        blink(colours.clrBack, colours.clrText, colours.bErase);
        Grow(rect);
        if (colours.bErase)
        {
            Fill(pDC, rect, colours.clrBack);
        }
        // With grid lines the focus frame stays inside them; without, it takes the extra pixel.
        const bool bGridLines = pGrid->GetGridLines() != 0;
        // Each path through this branch undoes the Grow above exactly once: here with grid lines,
        // or after the frame without them.
        if (bGridLines)
        {
            Shrink(rect);
        }
        if (pGrid->GetFrameFocusCell())
        {
            try
            {
                // The frame takes the text colour as the blink callback left it.
                CBrush brush(colours.clrText);
                pDC->FrameRect(rect, &brush);
            }
            catch (CResourceException* e)
            {
                e->Delete();
            }
        }
        pDC->SetTextColor(colours.clrText);
        if (!bGridLines)
        {
            Shrink(rect);
        }
    }
    else if (cell.IsSelected())
    {
        colours.clrBack = clrSelected;
        blink(colours.clrBack, colours.clrText, colours.bErase);
        Grow(rect);
        pDC->FillSolidRect(rect, colours.clrBack);
        Shrink(rect);
        pDC->SetTextColor(colours.clrText);
    }
    else
    {
        blink(colours.clrBack, colours.clrText, colours.bErase);
        if (colours.bErase)
        {
            Grow(rect);
            Fill(pDC, rect, colours.clrBack);
            Shrink(rect);
        }
        pDC->SetTextColor(colours.clrText);
    }
}

// The tests run from fixed row to fixed column to other fixed cells, and the first match decides
// the colours. Setting the text colour here replaces the one PaintState put into the device
// context; for a cell that is not fixed, that one stays.
void PaintFixed(CGridCellBase& cell, CGridCtrl* pGrid, CDC* pDC, CRect& rect, COLORREF clrFixedColBack)
{
    COLORREF clrBack;
    COLORREF clrText;
    if (cell.IsFixedRow())
    {
        const CGridCellBase* pDefault = pGrid->GetDefaultCell(TRUE, FALSE);
        clrBack = pDefault->GetBackClr();
        clrText = pDefault->GetTextClr();
    }
    else if (cell.IsFixedCol())
    {
        clrBack = clrFixedColBack;
        clrText = pGrid->GetDefaultCell(FALSE, TRUE)->GetTextClr();
    }
    else if (cell.IsFixed())
    {
        const CGridCellBase* pDefault = pGrid->GetDefaultCell(TRUE, TRUE);
        clrBack = pDefault->GetBackClr();
        clrText = pDefault->GetTextClr();
    }
    else
    {
        return;
    }
    Grow(rect);
    pDC->FillSolidRect(rect, clrBack);
    Shrink(rect);
    pDC->SetTextColor(clrText);
}

void DrawImage(const CGridCellBase& cell, CGridCtrl* pGrid, CDC* pDC, const CRect& rect)
{
    CImageList* pImageList = pGrid->GetImageList();
    IMAGEINFO info;
    // A negative index means no image. The order of the tests ensures that GetImageInfo is called
    // with a list and an index of 0 or more.
    if (pImageList == NULL || cell.GetImage() < 0 || !pImageList->GetImageInfo(cell.GetImage(), &info))
    {
        return;
    }
    const int cx = info.rcImage.right - info.rcImage.left;
    const int cy = info.rcImage.bottom - info.rcImage.top;
    // An image that does not fit is left out, not clipped: one of 16 by 16 is skipped in a
    // rectangle 15 high.
    if (rect.left + cx <= rect.right && rect.top + cy <= rect.bottom)
    {
        pImageList->Draw(pDC, cell.GetImage(), rect.TopLeft(), ILD_NORMAL);
    }
}

void SelectUnderline(const CGridCellBase& cell, CFont& underlineFont, CDC* pDC)
{
    const LOGFONTW* plf = cell.GetFont();
    if (cell.GetUnderLine() == 0 || plf == NULL)
    {
        return;
    }
    // A copy: the description may be the grid's default font, which every cell shares.
    LOGFONTW lf = *plf;
    lf.lfUnderline = 1;
    // The handle is kept between paints, so later calls reuse the font.
    if (underlineFont.GetSafeHandle() == NULL)
    {
        underlineFont.CreateFontIndirect(&lf);
    }
    if (underlineFont.GetSafeHandle() != NULL)
    {
        // The font stays selected on return. The caller has to restore the device context before
        // underlineFont is deleted.
        pDC->SelectObject(&underlineFont);
    }
}

// The pixel at (x2, y2) itself is not drawn, as LineTo stops just before it; callers add one where
// they need it. The old pen is selected again before the local one is destroyed.
void DrawLine(CDC* pDC, COLORREF clr, int x1, int y1, int x2, int y2)
{
    try
    {
        CPen pen(PS_SOLID, 1, clr);
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(x1, y1);
        pDC->LineTo(x2, y2);
        pDC->SelectObject(pOldPen);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
}

CSize MeasureText(const CGridCellBase& cell, CDC* pDC, const wchar_t* pszText, int nWrapWidth)
{
    CFont* pFont = cell.GetFontObject();
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    CSize size;
    const DWORD nFormat = cell.GetFormat();
    // DT_SINGLELINE wins over DT_WORDBREAK: with both set, the text is measured as one line.
    if ((nFormat & DT_WORDBREAK) == 0 || (nFormat & DT_SINGLELINE) != 0)
    {
        size = pDC->GetTextExtent(pszText, (int)wcslen(pszText));
    }
    else
    {
        int nWidest = nWrapWidth;
        // Without a wrap width, the text is walked line by line to find the widest. Lines of 30
        // and 45 pixels give 45, and so a rectangle 46 wide.
        if (nWidest <= 0)
        {
            nWidest = 0;
            for (const wchar_t* pszLine = pszText;;)
            {
                const wchar_t* pszEnd = wcschr(pszLine, L'\n');
                const int nLength = pszEnd != NULL ? (int)(pszEnd - pszLine) : (int)wcslen(pszLine);
                const int nWidth = pDC->GetTextExtent(pszLine, nLength).cx;
                nWidest = nWidth > nWidest ? nWidth : nWidest;
                // Tested after measuring, so the last line, which has no line break behind it, is
                // counted too.
                if (pszEnd == NULL)
                {
                    break;
                }
                pszLine = pszEnd + 1;
            }
        }
        CRect rect(0, 0, nWidest + 1, 0);
        // DT_CALCRECT makes DrawText adjust the rectangle without drawing, so the height can start
        // at 0.
        pDC->DrawText(pszText, -1, rect, nFormat | DT_CALCRECT);
        size = rect.Size();
    }
    if (pFont != NULL)
    {
        pDC->SelectObject(pOldFont);
    }
    return size;
}

// For a size of 50 by 12 and a margin of 3, the result is 56 by 18. With an escapement of 900 or
// -900 it becomes 18 wide and 56 + 12 = 68 high, so the length of turned text gets four further
// margins.
CSize AddMargins(const CGridCellBase& cell, CSize size)
{
    const int nMargin = (int)cell.GetMargin();
    size += CSize(2 * nMargin, 2 * nMargin);
    const LOGFONTW* plf = cell.GetFont();
    if (plf != NULL && (plf->lfEscapement == 900 || plf->lfEscapement == -900))
    {
        size = CSize(size.cy, size.cx + 4 * nMargin);
    }
    return size;
}

GridDC::GridDC(CGridCtrl* pGrid, CDC* pDC) : m_pGrid(pGrid), m_pDC(pDC), m_bOwn(false)
{
    if (m_pDC == NULL && m_pGrid != NULL && m_pGrid->GetSafeHwnd() != NULL)
    {
        m_pDC = m_pGrid->GetDC();
        // Set only if GetDC delivered something, so the destructor releases exactly what was
        // obtained here. The grid has to outlive this object, because the release goes through it.
        m_bOwn = m_pDC != NULL;
    }
}

GridDC::~GridDC()
{
    if (m_bOwn)
    {
        m_pGrid->ReleaseDC(m_pDC);
    }
}
} // namespace tradecell
