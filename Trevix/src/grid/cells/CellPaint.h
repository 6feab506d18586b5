#pragma once
// Small painting steps the cell kinds share (private to the library).
#include <Trevix/GridCellBase.h>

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
} // namespace cellpaint
