#pragma once
// The layout the two ratio bar cells share (private to the library): a percentage text at
// each end of the cell, 20 pixels wider than the text, and the bar between them, 6 pixels in
// from the top and the bottom.
#include <fw/Gdi.h>

namespace ratiobar
{
// "75.00%" for a ratio of 0.75.
CString Percent(float fRatio);

struct Layout
{
    CRect rcLeft;   // the left text's rectangle
    CRect rcRight;  // the right text's rectangle
    CRect rcBar;    // between them; empty or inverted when the cell is too narrow
};
Layout Place(const CRect& rect, int nLeftWidth, int nRightWidth);

// A text centred in the rectangle in clr (the current text colour for CLR_DEFAULT).
void DrawText(CDC* pDC, const CString& strText, CRect rect, COLORREF clr);

// Fills the rectangle with clr; nothing for CLR_DEFAULT or an empty or inverted rectangle.
void Fill(CDC* pDC, const CRect& rect, COLORREF clr);

// The part of the bar's width a ratio takes, truncated toward zero and kept within the bar, so
// a value above its total never paints over the texts.
inline int Span(const CRect& rcBar, float fRatio)
{
    const int nSpan = (int)((float)rcBar.Width() * fRatio);
    return nSpan < 0 ? 0 : (nSpan > rcBar.Width() ? rcBar.Width() : nSpan);
}
} // namespace ratiobar
