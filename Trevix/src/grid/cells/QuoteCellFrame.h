#pragma once
// The drawing frame of the quote cells (private to the library): the two-part text cells, the
// ratio bar cells and the complex cell paint the system cell's background, lines and marks
// over their whole merged block, then draw their own values in their font and text colour.
//
// The cell's own text is kept: the frame hands the system cell a blank text only for the
// length of the base drawing, so that the values are not drawn twice, and puts the text back.
#include <Trevix/GridCellSys.h>
#include <functional>

namespace quotecell
{
// A font made from the cell's font: its height times factor (truncated), and weight when not 0.
// A factor of 0 means the cell's own font object.
struct FontRecipe
{
    double dFactor;
    int nWeight;
};
const FontRecipe kCellFont = {0.0, 0};

// The own drawing: the DC with the font and text colour selected, the merged rectangle, the
// merged block's height and the text colour.
typedef std::function<void(CDC* pDC, const CRect& rcMerged, int nMergeHeight, COLORREF clrText)> OwnDrawing;

// The frame. TRUE for a hidden cell that heads no merge (nothing drawn); FALSE without a grid,
// a DC or a default cell, and when a derived font cannot be made (the base drawing stays);
// otherwise what the system cell's drawing answered.
BOOL DrawFrame(CGridCellSys& cell, CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd, bool bBlankText,
               const FontRecipe& font, const OwnDrawing& own);

// The text's extent in the cell's font (or the recipe's), on pDC or, without one, on the grid
// window's DC. (0, 0) without a grid, a DC, or a font the recipe can be made from.
CSize TextExtent(const CGridCellSys& cell, const wchar_t* pszText, CDC* pDC, const FontRecipe& font);
} // namespace quotecell
