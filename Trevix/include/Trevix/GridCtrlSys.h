#pragma once
// CGridCtrlSys: the grid with the system look that every table of the program is. It starts as a
// read-only single-row list without grid lines, title tips or row sizing, makes CGridCellSys
// cells, takes its background and grid-line colours from its view (the bound one, else a parent
// that is a view) or from the face scheme, and stretches its columns and rows to the client area
// by its own rule.
//
//     CGridCtrlSys grid;                          // zero rows, columns, fixed rows and columns
//     grid.Create(rect, pView, IDC_GRID, WS_CHILD | WS_VISIBLE);
//     grid.SetIoViewBase(pView);                  // optional: colours of that view
//     grid.SetColumnCount(5);  grid.SetFixedRowCount(1);
//
// Cells that the constructor makes for non-zero counts are plain CGridCells (the default cell
// class changes last). User-interface thread only.
#include <Trevix/GridCtrl.h>

class TREVIX_API CGridCtrlSys : public CGridCtrl
{
    DECLARE_DYNCREATE(CGridCtrlSys)

public:
    CGridCtrlSys(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    virtual ~CGridCtrlSys();

    // Without a face scheme the grid's own colour; otherwise the view's colour 0 (background) or
    // 12 (grid lines), or the face scheme's without a view. Computed at every call.
    COLORREF GetGridBkColor() const override;
    COLORREF GetGridLineColor() const override;

    // Non-zero: every column gets the client width / count and the first ones one pixel of
    // (width mod share) each. Zero: the non-fixed columns share what the fixed ones leave, the
    // remainder pixels are not handed out. The caller repaints.
    void ExpandColumnsToFit(BOOL bExpandFixed = TRUE) override;
    // Every row, fixed ones included (the argument is not read), gets its share of the client
    // height; the vertical scroll bar is disabled; repaints.
    void ExpandRowsToFit(BOOL bExpandFixed = TRUE) override;

    // A flag of the grid's user; the grid never reads it. 0 after construction.
    void SetNotUseInView(unsigned long ulNotUse) { m_ulNotUseInView = ulNotUse; }
    unsigned long GetNotUseInView() const { return m_ulNotUseInView; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    COLORREF SchemeOrViewColor(E_SysColor eIndex, COLORREF clrOwn) const;

    unsigned long m_ulNotUseInView;
};
