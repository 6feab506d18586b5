#pragma once
// What the two virtual-order grids (CGridCtrlNormal, CGridCtrlNormalSys) share: their virtual-mode
// cell object, and scrolling a cell into a corner of the scrolling area by sending the grid its
// own scroll-bar messages, one line at a time. Internal to the library.
#include <Trevix/GridCtrl.h>

#include <functional>

namespace gridnormal
{
// A new cell of the class, bound to the grid; null without a class.
CGridCellBase* NewBoundCell(CRuntimeClass* pClass, CGridCtrl* pGrid);

// Makes (nRow, nCol) the top-left non-fixed cell; 1 on success, 0 when the grid may not draw or
// the cell is not valid. The keyboard focus ends where it was.
unsigned long ScrollToTopLeft(CGridCtrl& grid, BOOL bAllowDraw, int nRow, int nCol);
// Makes (nRow, nCol) the last visible cell at the bottom right; 0 when the grid may not draw,
// the cell is not valid or cannot be brought into view. isVScrollShown tells whether the
// vertical scroll bar shows at the moment it is asked.
unsigned long ScrollToBottomRight(CGridCtrl& grid, BOOL bAllowDraw, int nRow, int nCol,
                                  const std::function<BOOL()>& isVScrollShown);
} // namespace gridnormal
