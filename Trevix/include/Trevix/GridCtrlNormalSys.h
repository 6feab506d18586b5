#pragma once
// CGridCtrlNormalSys: the system grid (CGridCtrlSys) with the virtual-mode cell and corner
// scrolling of CGridCtrlNormal, plus cells merged across columns of one row (spans painted over
// the union of their cells), the mapping between shown rows and data rows through the row-order
// vector, weighted column fitting and cell rectangles also for cells scrolled out of view.
//
//     CGridCtrlNormalSys grid;
//     grid.Create(rect, pParent, IDC_GRID);
//     grid.UnionCellShowRect(3, 1, 2);               // row 3 shows columns 1 and 2 as one cell
//     grid.ExpandColumnsToFitHide({2, 1, 0});       // a weight of 0 hides its columns
//
// What callers may rely on:
// - A span lies in one row and covers at least two columns; it is kept as given (no check, no
//   repaint) and stays where it is when rows or columns are inserted or deleted.
// - In virtual mode GetCell answers one shared cell object (see CGridCtrlNormal).
// - ExpandColumnsToFitHide does nothing on a grid without a window; a negative weight is read
//   as 0.
// - User-interface thread only.
#include <Trevix/GridCtrlSys.h>

#include <map>
#include <vector>

class TREVIX_API CGridCtrlNormalSys : public CGridCtrlSys
{
    DECLARE_DYNCREATE(CGridCtrlNormalSys)
public:
    CGridCtrlNormalSys(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    virtual ~CGridCtrlNormalSys();

    using CGridCtrl::GetCell;
    CGridCellBase* GetCell(int nRow, int nCol) const override;
    void ExpandColumnsToFit(BOOL bExpandFixed = TRUE) override;
    void ExpandRowsToFit(BOOL bExpandFixed = TRUE) override;
    using CGridCtrl::RedrawCell;
    // A cell inside a span repaints the whole span.
    BOOL RedrawCell(int nRow, int nCol, CDC* pDC = NULL, int bUseSwapDC = FALSE) override;
    // The grid's painting, then the spans over it.
    void OnDraw(CDC* pDC) override;

    BOOL SetDefaultCellType(CRuntimeClass* pRuntimeClass);
    CGridCellBase* GetDefaultVirtualCell() const { return m_pVirtualCell; }

    BOOL DeleteNonFixedRows();
    void EnsureVisible(int nRow, int nCol);
    void EnsureVisible(const CCellID& cell);
    unsigned long EnsureTopLeftCell(int nRow, int nCol);
    unsigned long EnsureTopLeftCell(const CCellID& cell);
    unsigned long EnsureBottomRightCell(int nRow, int nCol);
    unsigned long EnsureBottomRightCell(const CCellID& cell);
    CCellRange GetVisibleNonFixedCellRange(LPRECT pRect = NULL, BOOL bForceRecalc = FALSE, BOOL bIncludePartial = TRUE);

    // Column widths from the client width in proportion to the weights, repeated over the columns;
    // equal widths when the weights give nothing to share by.
    void ExpandColumnsToFitHide(std::vector<int> weights);

    // Row-order look-ups: 1 and the index, or 0 and -1.
    unsigned long GetShowRowNO(int nDataRow, int& nShowRow);
    unsigned long GetDataRowNO(int nShowRow, int& nDataRow);

    // nCount above 1 makes (nRow, nCol) the first cell of a span of nCount columns; 1 or less
    // removes the span starting there.
    void UnionCellShowRect(int nRow, int nCol, int nCount);
    int GetSpanCount() const { return (int)m_spans.size(); }
    // Invalidates the band of the client area the row occupies.
    void InvalideRow(int nRow);

    // The cell's position in client coordinates, also for cells scrolled out of view (a column
    // left of the view gets a negative x when the grid has no fixed column); right and bottom
    // of the rectangle inclusive.
    int GetCellRealOrigin(int nRow, int nCol, POINT* pPoint);
    int GetCellRealRect(int nRow, int nCol, RECT* pRect);

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);

private:
    // The union of the rectangles of the span's cells that have one; empty when none has.
    CRect SpanRect(const CCellID& first, int nCount);
    // The span's first cell over the union and, outside the fixed cells, its grid lines.
    void DrawSpan(CDC* pDC, const CCellID& first, const CRect& rcUnion);

    CGridCellBase* m_pVirtualCell;
    std::map<CCellID, int> m_spans;

    DECLARE_MESSAGE_MAP()
};
