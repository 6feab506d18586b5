#pragma once
// CGridCtrlNormal: a CGridCtrl whose virtual-mode cells are of the grid's default cell class, so
// a virtual grid draws every cell with the class the host chose (CGridCellNormal, say) instead
// of the plain cell. It also scrolls a given cell into the top-left or bottom-right corner.
//
//     CGridCtrlNormal grid;
//     grid.SetDefaultCellType(CGridCellNormal::GetThisClass());
//     grid.SetVirtualMode(TRUE);
//     grid.EnsureTopLeftCell(120, 1);
//
// What callers may rely on:
// - In virtual mode GetCell answers one shared cell object, filled for the cell last asked for:
//   use it before asking for the next. Outside virtual mode it answers the grid's own cells.
// - SetDefaultCellType replaces the shared cell only when the grid accepts the class.
// - User-interface thread only.
#include <Trevix/GridCtrl.h>

class TREVIX_API CGridCtrlNormal : public CGridCtrl
{
    DECLARE_DYNCREATE(CGridCtrlNormal)
public:
    CGridCtrlNormal(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    virtual ~CGridCtrlNormal();

    using CGridCtrl::GetCell;
    CGridCellBase* GetCell(int nRow, int nCol) const override;

    BOOL SetDefaultCellType(CRuntimeClass* pRuntimeClass);
    CGridCellBase* GetDefaultVirtualCell() const { return m_pVirtualCell; }

    // The grid's deletion, then both scroll positions back to 0 (without a redraw).
    BOOL DeleteNonFixedRows();
    // Nothing while the grid may not draw or for an invalid cell.
    void EnsureVisible(int nRow, int nCol);
    void EnsureVisible(const CCellID& cell);
    unsigned long EnsureTopLeftCell(int nRow, int nCol);
    unsigned long EnsureTopLeftCell(const CCellID& cell);
    unsigned long EnsureBottomRightCell(int nRow, int nCol);
    unsigned long EnsureBottomRightCell(const CCellID& cell);
    // A partly visible last row and column count as visible.
    CCellRange GetVisibleNonFixedCellRange(LPRECT pRect = NULL, BOOL bForceRecalc = FALSE);

private:
    CGridCellBase* m_pVirtualCell;

    DECLARE_MESSAGE_MAP()
};
