/*
 * Finds painted areas on a canvas and measures texts for the cell tests. The searches go through
 * an area pixel by pixel and return a box whose right and bottom are exclusive, or an empty one
 * when nothing matches. The LOGFONTW form of the measuring builds a font and hands it to the CFont
 * form, which leaves the DC's font as it found it.
 */
#include "CellKindsTestSupport.h"

#include <wchar.h>

namespace cellkindstest
{
CRect BoundsOf(const fwtest::Canvas& canvas, COLORREF clr, const CRect& area)
{
    CRect bounds(0, 0, 0, 0);
    bool found = false;
    for (int y = area.top; y < area.bottom && y < canvas.Height(); ++y)
    {
        for (int x = area.left; x < area.right && x < canvas.Width(); ++x)
        {
            if (canvas.Pixel(x, y) != clr)
            {
                continue;
            }
            if (!found)
            {
                bounds = CRect(x, y, x + 1, y + 1);
                found = true;
            }
            // Rows are scanned downwards, so the first match fixes the top and the bottom is
            // simply the latest matching row plus one.
            bounds.left = x < bounds.left ? x : bounds.left;
            bounds.right = x + 1 > bounds.right ? x + 1 : bounds.right;
            bounds.bottom = y + 1;
        }
    }
    return bounds;
}

CRect BoundsOfOther(const fwtest::Canvas& canvas, COLORREF clr, const CRect& area)
{
    CRect bounds(0, 0, 0, 0);
    for (int y = area.top; y < area.bottom && y < canvas.Height(); ++y)
    {
        for (int x = area.left; x < area.right && x < canvas.Width(); ++x)
        {
            if (canvas.Pixel(x, y) == clr)
            {
                continue;
            }
            const CRect pixel(x, y, x + 1, y + 1);
            // A box that holds a pixel is never empty, so an empty one means that none has been
            // found yet.
            if (bounds.IsRectEmpty())
            {
                bounds = pixel;
            }
            else
            {
                bounds.UnionRect(bounds, pixel);
            }
        }
    }
    return bounds;
}

CRect BoundsOf(const fwtest::Canvas& canvas, COLORREF clr)
{
    return BoundsOf(canvas, clr, CRect(0, 0, canvas.Width(), canvas.Height()));
}

CSize Measure(CDC& dc, CFont* pFont, const wchar_t* pszText)
{
    // A null font means measuring with the font already in the DC.
    CFont* pOld = pFont != nullptr ? dc.SelectObject(pFont) : nullptr;
    const CSize size = dc.GetTextExtent(pszText, (int)wcslen(pszText));
    if (pFont != nullptr)
    {
        dc.SelectObject(pOld);
    }
    return size;
}

CSize Measure(CDC& dc, const LOGFONTW& lf, const wchar_t* pszText)
{
    CFont font;
    font.CreateFontIndirect(&lf);
    // The call puts the old font back, so this one is out of the DC before its destructor deletes
    // it.
    return Measure(dc, &font, pszText);
}

LOGFONTW Font(const wchar_t* pszFace, int nHeight, int nEscapement)
{
    LOGFONTW lf;
    memset(&lf, 0, sizeof(lf));
    // At most LF_FACESIZE - 1 characters are copied; the zeroed last one ends even a name that was
    // cut.
    wcsncpy(lf.lfFaceName, pszFace, LF_FACESIZE - 1);
    lf.lfHeight = nHeight;
    lf.lfEscapement = nEscapement;
    lf.lfWeight = FW_NORMAL;
    return lf;
}
} // namespace cellkindstest
