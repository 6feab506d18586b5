// The background by state and the colours it starts from, shared by the cell kinds.
#include "CellPaint.h"

#include <Trevix/GridCtrl.h>

namespace cellpaint
{
// After true the caller must call RestoreDC with nSavedDC; after false there is nothing to
// restore.
bool OpenPaint(const CGridCellBase& cell, CDC* pDC, const CRect& rect, int& nSavedDC, CGridCellBase*& pDefault)
{
    if (cell.GetGrid() == NULL || pDC == NULL || rect.Width() <= 0 || rect.Height() <= 0)
    {
        return false;
    }
    // Saved before the background mode changes, so that restoring undoes that change as well.
    nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    pDefault = cell.GetDefaultCell();
    if (pDefault == NULL)
    {
        pDC->RestoreDC(nSavedDC);
        return false;
    }
    return true;
}

Colours CellColours(const CGridCellBase& cell, const CGridCellBase& defaultCell, BOOL bErase)
{
    Colours colours;
    colours.bErase = bErase;
    colours.clrText = cell.GetTextClr() != CLR_DEFAULT ? cell.GetTextClr() : defaultCell.GetTextClr();
    colours.clrBack = cell.GetBackClr();
    if (colours.clrBack != CLR_DEFAULT)
    {
        // The caller's flag may be off, and the cell's own background would then never show. A
        // background taken from the default cell leaves the flag as given.
        colours.bErase = TRUE;
    }
    else
    {
        colours.clrBack = defaultCell.GetBackClr();
    }
    return colours;
}

void PaintState(CGridCellBase& cell, CGridCtrl* pGrid, CDC* pDC, CRect& rect, Colours& colours,
                COLORREF clrSelected, const BlinkFn& blink, COLORREF clrSelectedText)
{
    // Tested before the plain selection, so a cell both focused and selected takes the system
    // highlight and clrSelected is not used. Each branch undoes its widening, so rect leaves as it
    // came, and the text colour stays set in the DC for the text drawn next.
    if (cell.IsFocused() || cell.IsDropHighlighted())
    {
        if (cell.IsSelected())
        {
            colours.clrBack = ::GetSysColor(COLOR_HIGHLIGHT);
            colours.clrText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
            colours.bErase = TRUE;
        }
        // Blinking comes after the state's colours are chosen, so it can replace them and also
        // switch the fill on or off.
        blink(colours.clrBack, colours.clrText, colours.bErase);
        // FillRect leaves out the right and bottom edges: a rect ending at 10 is filled through 9,
        // and widened to 11 through 10.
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
        // A given clrSelectedText also overrides whatever text colour the blink has set.
        pDC->SetTextColor(clrSelectedText != CLR_DEFAULT ? clrSelectedText : colours.clrText);
    }
    else
    {
        blink(colours.clrBack, colours.clrText, colours.bErase);
        // Without erasing, what is already on the DC stays as the background and only the text
        // colour is set.
        if (colours.bErase)
        {
            Widen(rect);
            FillWithBrush(pDC, rect, colours.clrBack);
            Narrow(rect);
        }
        pDC->SetTextColor(colours.clrText);
    }
}
} // namespace cellpaint
