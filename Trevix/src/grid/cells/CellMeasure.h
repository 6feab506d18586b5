#pragma once
// Measuring a cell's text (private to the library): the grid's DC when the caller gave none, the
// text's size in the cell's font and format, and the margins around it.
#include <Trevix/GridCellBase.h>

class CGridCtrl;

namespace cellmeasure
{
// The grid window's DC when pDC is null, released at scope end. A grid without a window gives
// none, unless bScreenWithoutWindow, when the screen's DC stands in for it.
class GridDC
{
public:
    GridDC(CGridCtrl* pGrid, CDC* pDC, bool bScreenWithoutWindow = false);
    ~GridDC();
    CDC* Get() const { return m_pDC; }

private:
    GridDC(const GridDC&) = delete;
    GridDC& operator=(const GridDC&) = delete;

    CGridCtrl* m_pGrid;
    CDC* m_pDC;
    bool m_bOwn;
};

// The text's size in the cell's font: its extent, or for a word-break format (not single-line)
// the DrawText rectangle from a width of nWrapWidth + 1, or the widest line + 1 when
// nWrapWidth is 0 or less. Margins are not added. pDC and pszText must not be null.
CSize MeasureText(const CGridCellBase& cell, CDC* pDC, const wchar_t* pszText, int nWrapWidth);

// Adds the cell's margins, and swaps width and height for a font of escapement 900 or -900.
CSize AddMargins(const CGridCellBase& cell, CSize size);

// The whole cell's extent from the size of its texts: room for its image of the grid's image
// list (and the image's margins), one unit more each way, and one more for a fixed cell.
CSize AddImageAndEdges(const CGridCellBase& cell, CSize size);

// The text's size with margins for a cell sized against the grid's default cell width: a
// word-break text of one line wraps at nDefWidth (when above 0), and a text not turned on its
// side is never narrower than nDefWidth.
CSize MeasureAgainstDefaultWidth(const CGridCellBase& cell, CDC* pDC, const wchar_t* pszText, int nDefWidth);
} // namespace cellmeasure
