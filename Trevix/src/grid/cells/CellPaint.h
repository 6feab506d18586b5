#pragma once
// Painting steps the cell kinds share (private to the library): brushes, one-pixel edges, the
// text area and the background by state.
#include <Trevix/GridCellBase.h>
#include <functional>

class CGridCtrl;

namespace cellpaint
{
// Fills with a brush; a brush that cannot be made skips the fill.
inline void FillWithBrush(CDC* pDC, const CRect& rect, COLORREF clr)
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

// Frames with a brush; a brush that cannot be made skips the frame.
inline void FrameWithBrush(CDC* pDC, const CRect& rect, COLORREF clr)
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

// One pixel more (widen) or less (narrow) at the right and the bottom.
inline void Widen(CRect& rect)
{
    rect.right++;
    rect.bottom++;
}
inline void Narrow(CRect& rect)
{
    rect.right--;
    rect.bottom--;
}

// Selects the cell's font (a printer DC keeps the one the print chose) and takes the cell's
// margin off every side of rect, one pixel less at the right and the bottom.
inline void SelectFontAndInset(const CGridCellBase& cell, CDC* pDC, CRect& rect)
{
    if (!pDC->IsPrinting())
    {
        CFont* pFont = cell.GetFontObject();
        if (pFont != NULL)
        {
            pDC->SelectObject(pFont);
        }
    }
    const int nMargin = (int)cell.GetMargin();
    rect.DeflateRect(nMargin, nMargin);
    Widen(rect);
}

// Opens a paint of the cell: saves the DC state into nSavedDC, draws text transparently and
// finds the cell's default cell. False, with the DC as it was, when the cell has no grid or no
// default cell, pDC is null or rect is empty.
bool OpenPaint(const CGridCellBase& cell, CDC* pDC, const CRect& rect, int& nSavedDC, CGridCellBase*& pDefault);

// The working colours of a paint and whether the background is painted.
struct Colours
{
    COLORREF clrText;
    COLORREF clrBack;
    BOOL bErase;
};

// The blink adjustment of the cell (its protected ApplyBlink).
typedef std::function<void(COLORREF& clrBack, COLORREF& clrText, BOOL& bErase)> BlinkFn;

// The cell's text and background colours, or its default cell's where the cell's are
// CLR_DEFAULT; a background of the cell's own switches erasing on.
Colours CellColours(const CGridCellBase& cell, const CGridCellBase& defaultCell, BOOL bErase);

// The state background: focused or drop-highlighted (system highlight when also selected,
// focus frame), selected (clrSelected, filled whatever the erase flag says, text in
// clrSelectedText or, when that is CLR_DEFAULT, the cell's own) or plain.
void PaintState(CGridCellBase& cell, CGridCtrl* pGrid, CDC* pDC, CRect& rect, Colours& colours,
                COLORREF clrSelected, const BlinkFn& blink, COLORREF clrSelectedText = CLR_DEFAULT);
} // namespace cellpaint
