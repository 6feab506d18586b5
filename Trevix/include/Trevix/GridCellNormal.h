#pragma once
// CGridCellNormal: a plain grid cell with the classic system look: the selection in the system
// highlight colours, raised or sunken 3D borders on fixed cells, a small 3D sort arrow in the
// header of the sort column (the header text then ends in a word ellipsis), the red corner marks
// of the first visible row, and a text extent never narrower than the grid's default cell width.
//
//     grid.SetDefaultCellType(CGridCellNormal::GetThisClass());     // the whole grid
//     grid.SetCellType(nRow, nCol, CGridCellNormal::GetThisClass()); // one cell
//
// What callers may rely on: it stores and edits exactly what a CGridCell does; colours left at
// CLR_DEFAULT come from the grid's default cell. A hidden cell paints like any other.
#include <Trevix/GridCell.h>

class TREVIX_API CGridCellNormal : public CGridCell
{
    DECLARE_DYNCREATE(CGridCellNormal)
public:
    CGridCellNormal();
    virtual ~CGridCellNormal();

    CGridCellNormal& operator=(const CGridCellNormal& cell);

    // TRUE when painted; FALSE without a grid, a DC, a default cell or for an empty rectangle
    // (right and bottom inclusive).
    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    // The text's size with the margins; wrapped texts are measured at the default cell width.
    CSize GetTextExtent(const wchar_t* pszText, CDC* pDC = NULL) override;

private:
    void DrawFixedBorder(CDC* pDC, int nRow, int nCol, CRect& rect);
    // The 3D arrow of the sort column's header; TRUE when it was drawn (rect gives up its room).
    BOOL DrawSortArrow(CDC* pDC, CRect& rect);
    void DrawCornerMarks(CDC* pDC, int nRow, int nCol, CRect rect);
};
