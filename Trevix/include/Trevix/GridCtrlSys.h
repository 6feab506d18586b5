#pragma once
// CGridCtrlSys: the grid with the system look that every table of the program is. It starts
// with the system defaults (no grid lines, read-only, list mode with single-row selection, no
// title tips, rows not resizable, a narrow resize capture range), makes CGridCellSys cells, takes
// its background and grid-line colours from the view it belongs to or the face scheme, and fits
// its columns and rows to the client area by its own rule.
//
//     CGridCtrlSys m_grid;                          // a member of the view or dialog
//     m_grid.Create(rect, this, IDC_GRID);
//     m_grid.SetIoViewBase(this);                   // the view's colours and fonts
//     m_grid.SetColumnCount(6);  m_grid.SetFixedRowCount(1);
//
// What callers may rely on:
// - Cells made by the base constructor for non-zero counts are plain CGridCells (the default
//   cell type changes after them): construct with zeros and set the counts afterwards.
// - The colours are computed at every call: bound view, else a parent that is a view, else the
//   face scheme; without a face scheme the grid's own colours (SetGridBkColor, SetGridLineColor).
// - ExpandColumnsToFit and ExpandRowsToFit do nothing on a grid without a window (there is no
//   client area to fit).
// - User-interface thread only.
#include <Trevix/FaceSchemeDefs.h>
#include <Trevix/GridCtrl.h>

#include <functional>

class TREVIX_API CGridCtrlSys : public CGridCtrl
{
    DECLARE_DYNCREATE(CGridCtrlSys)
public:
    CGridCtrlSys(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    virtual ~CGridCtrlSys();

    COLORREF GetGridBkColor() const override;
    COLORREF GetGridLineColor() const override;
    // Non-zero bExpandFixed: the client width shared by all columns, the leftover of the share
    // added a pixel at a time from the first column. Zero: the room right of the fixed columns
    // shared by the other columns; the remainder is left over.
    void ExpandColumnsToFit(BOOL bExpandFixed = TRUE) override;
    // The client height shared by all rows (fixed ones included, whatever the argument); the
    // vertical scroll bar is switched off.
    void ExpandRowsToFit(BOOL bExpandFixed = TRUE) override;

    // A flag of its own for the program; the grid never reads it. 0 after construction.
    void SetNotUseInView(DWORD dwNotUse) { m_dwNotUseInView = dwNotUse; }
    DWORD GetNotUseInView() const { return m_dwNotUseInView; }

protected:
    // Colour i of the bound view, else of a parent that is a view, else of the face scheme.
    COLORREF ViewOrSchemeColor(E_SysColor eColor, COLORREF clrOwn) const;
    // nTotal pixels shared by nCount columns or rows: each gets nTotal / nCount, then the
    // leftover (nTotal modulo that share, not what the shares leave) one pixel at a time from
    // the first; a share of 0 leaves every size 0. setSize(index, size) stores each.
    static void ShareEvenly(int nTotal, int nCount, const std::function<void(int, int)>& setSize);

    DWORD m_dwNotUseInView;

    DECLARE_MESSAGE_MAP()
};
