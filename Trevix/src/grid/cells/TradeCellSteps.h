#pragma once
// The painting and measuring steps the trade cell and the settlement-bill cell share (private
// to the library). Both paint in the same order: state background, fixed-cell colours, image,
// underline, separator lines and text; they differ in their colours, their button or sort
// mark and where their lines run.
#include <Trevix/GridCellBase.h>
#include <functional>

class CGridCtrl;

namespace tradecell
{
// One pixel more (grow) or less (shrink) at the right and the bottom.
inline void Grow(CRect& rect)
{
    rect.right++;
    rect.bottom++;
}
inline void Shrink(CRect& rect)
{
    rect.right--;
    rect.bottom--;
}

// The working colours of a paint and whether the background is painted.
struct Colours
{
    COLORREF clrText;
    COLORREF clrBack;
    BOOL bErase;
};

// The blink adjustment of the cell (its protected ApplyBlink).
typedef std::function<void(COLORREF& clrBack, COLORREF& clrText, BOOL& bErase)> BlinkFn;

// Fills with a brush; a brush that cannot be made skips the fill.
void Fill(CDC* pDC, const CRect& rect, COLORREF clr);

// The cell's text and background colours, or its default cell's where the cell's are
// CLR_DEFAULT; a background of the cell's own switches erasing on.
Colours CellColours(const CGridCellBase& cell, const CGridCellBase& defaultCell, BOOL bErase);

// The state background: focused or drop-highlighted (system highlight when also selected,
// focus frame), selected (clrSelected, filled whatever the erase flag says) or plain.
void PaintState(CGridCellBase& cell, CGridCtrl* pGrid, CDC* pDC, CRect& rect, Colours& colours,
                COLORREF clrSelected, const BlinkFn& blink);

// Fixed cells repainted in the colours of the grid's fixed default cells; a fixed column cell
// takes clrFixedColBack. Nothing for other cells.
void PaintFixed(CGridCellBase& cell, CGridCtrl* pGrid, CDC* pDC, CRect& rect, COLORREF clrFixedColBack);

// The cell's image of the grid's image list at the rectangle's top-left corner, if it fits.
void DrawImage(const CGridCellBase& cell, CGridCtrl* pGrid, CDC* pDC, const CRect& rect);

// With the cell's underline flag set, selects an underlined font made from a copy of the
// cell's font description (made into underlineFont once, when it has no handle yet).
void SelectUnderline(const CGridCellBase& cell, CFont& underlineFont, CDC* pDC);

// A solid one-pixel line; a pen that cannot be made skips it.
void DrawLine(CDC* pDC, COLORREF clr, int x1, int y1, int x2, int y2);

// The text's size in the cell's font: its extent, or for a word-break format (not single-line)
// the DrawText rectangle from a width of nWrapWidth + 1, or the widest line + 1 when
// nWrapWidth is 0 or less. Margins are not added. pDC must not be null.
CSize MeasureText(const CGridCellBase& cell, CDC* pDC, const wchar_t* pszText, int nWrapWidth);

// Adds the margins, and swaps width and height for a font of escapement 900 or -900.
CSize AddMargins(const CGridCellBase& cell, CSize size);

// The grid window's DC when pDC is null (released at scope end).
class GridDC
{
public:
    GridDC(CGridCtrl* pGrid, CDC* pDC);
    ~GridDC();
    CDC* Get() const { return m_pDC; }

private:
    GridDC(const GridDC&) = delete;
    GridDC& operator=(const GridDC&) = delete;

    CGridCtrl* m_pGrid;
    CDC* m_pDC;
    bool m_bOwn;
};
} // namespace tradecell
