#pragma once
// The painting and measuring steps the trade cell and the settlement-bill cell share (private
// to the library). Both paint in the same order: state background, fixed-cell colours, image,
// underline, separator lines and text; they differ in their colours, their button or sort
// mark and where their lines run.
#include "CellMeasure.h"
#include "CellPaint.h"

#include <Trevix/GridCellBase.h>
#include <functional>

class CGridCtrl;

namespace tradecell
{
// The painting steps shared with the other cell kinds.
using cellpaint::BlinkFn;
using cellpaint::CellColours;
using cellpaint::Colours;
using cellpaint::FillWithBrush;
using cellpaint::FrameWithBrush;
using cellpaint::Narrow;
using cellpaint::OpenPaint;
using cellpaint::PaintState;
using cellpaint::SelectFontAndInset;
using cellpaint::Widen;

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

// The separator lines the cell asks for in the grid's line colour (the vertical one at the
// right; the horizontal one at the bottom, or at the top when bHLineAtTop), then the cell's text
// in nFormat, inset five units from both sides.
void DrawLinesAndText(const CGridCellBase& cell, CGridCtrl* pGrid, CDC* pDC, CRect rect, DWORD nFormat,
                      bool bHLineAtTop);

// Measuring the text: shared with the other cell kinds.
using cellmeasure::AddMargins;
using cellmeasure::GridDC;
using cellmeasure::MeasureText;
} // namespace tradecell
