// The painting and measuring steps of the trade and settlement-bill cells.
#include "TradeCellSteps.h"

#include <Trevix/GridCtrl.h>

namespace tradecell
{
Colours CellColours(const CGridCellBase& cell, const CGridCellBase& defaultCell, BOOL bErase)
{
    Colours colours;
    colours.bErase = bErase;
    colours.clrText = cell.GetTextClr() != CLR_DEFAULT ? cell.GetTextClr() : defaultCell.GetTextClr();
    colours.clrBack = cell.GetBackClr();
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
        Widen(rect);
        if (colours.bErase)
        {
            FillWithBrush(pDC, rect, colours.clrBack);
        }
        // With grid lines the focus frame stays inside them; without, it takes the extra pixel.
        const bool bGridLines = pGrid->GetGridLines() != 0;
        if (bGridLines)
        {
            Narrow(rect);
        }
        if (pGrid->GetFrameFocusCell())
        {
            FrameWithBrush(pDC, rect, colours.clrText);
        }
        pDC->SetTextColor(colours.clrText);
        if (!bGridLines)
        {
            Narrow(rect);
        }
    }
    else if (cell.IsSelected())
    {
        colours.clrBack = clrSelected;
        blink(colours.clrBack, colours.clrText, colours.bErase);
        Widen(rect);
        pDC->FillSolidRect(rect, colours.clrBack);
        Narrow(rect);
        pDC->SetTextColor(colours.clrText);
    }
    else
    {
        blink(colours.clrBack, colours.clrText, colours.bErase);
        if (colours.bErase)
        {
            Widen(rect);
            FillWithBrush(pDC, rect, colours.clrBack);
            Narrow(rect);
        }
        pDC->SetTextColor(colours.clrText);
    }
}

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
    Widen(rect);
    pDC->FillSolidRect(rect, clrBack);
    Narrow(rect);
    pDC->SetTextColor(clrText);
}

void DrawImage(const CGridCellBase& cell, CGridCtrl* pGrid, CDC* pDC, const CRect& rect)
{
    CImageList* pImageList = pGrid->GetImageList();
    IMAGEINFO info;
    if (pImageList == NULL || cell.GetImage() < 0 || !pImageList->GetImageInfo(cell.GetImage(), &info))
    {
        return;
    }
    const int cx = info.rcImage.right - info.rcImage.left;
    const int cy = info.rcImage.bottom - info.rcImage.top;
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
    if (underlineFont.GetSafeHandle() == NULL)
    {
        underlineFont.CreateFontIndirect(&lf);
    }
    if (underlineFont.GetSafeHandle() != NULL)
    {
        pDC->SelectObject(&underlineFont);
    }
}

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
} // namespace tradecell
