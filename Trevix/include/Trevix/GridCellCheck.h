#pragma once
// CGridCellCheck: a system cell with a Windows check box at its left, toggled by a click inside
// the box, and its text right of the box in the view's colours. In IoView-relative mode
// (SetCellType(..., true)) column 0 becomes a row-selection column: the box of the top-left
// cell checks or clears every row, and each change is reported to the view that owns the grid
// (IIoViewBase::SendInfomation(check, row, column)).
//
//     grid.SetCellType(nRow, 0, CGridCellCheck::GetThisClass(), true);
//     ((CGridCellCheck*)grid.GetCell(nRow, 0))->SetCheck(1);
//
// The header box changes only rows whose column-0 cell is a check cell; other rows are skipped.
// User-interface thread only.
#include <Trevix/GridCellSys.h>

class TREVIX_API CGridCellCheck : public CGridCellSys
{
    DECLARE_DYNCREATE(CGridCellCheck)
public:
    CGridCellCheck();
    virtual ~CGridCellCheck();

    // The system cell's values, then the check state and the cell rectangle.
    CGridCellCheck& operator=(const CGridCellCheck& cell);

    // Stores the state and answers the previous one; repaints the cell once it has been drawn.
    int SetCheck(int bChecked = 1);
    int GetCheck() const { return m_bChecked; }

    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    // The system cell's text rectangle less the box and its margins at the left.
    BOOL GetTextRect(LPRECT pRect) override;
    CSize GetCellExtent(CDC* pDC) override;

protected:
    // The box: the margin right of the cell's left edge, always centred vertically.
    CRect GetCheckPlacement() const;
    void OnClick(CPoint pointCellRelative) override;

private:
    int m_bChecked;
    CRect m_rect;
};
