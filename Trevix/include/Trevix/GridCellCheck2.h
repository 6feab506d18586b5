#pragma once
// CGridCellCheck2: a plain cell with a Windows check box at its top-left corner, toggled by a
// click inside the box when the grid allows the cell to be edited. No one is notified; the
// owner reads GetCheck.
//
//     grid.SetCellType(nRow, nCol, CGridCellCheck2::GetThisClass());
//
// User-interface thread only.
#include <Trevix/GridCell.h>

class TREVIX_API CGridCellCheck2 : public CGridCell
{
    DECLARE_DYNCREATE(CGridCellCheck2)
public:
    CGridCellCheck2();
    virtual ~CGridCellCheck2();

    // The plain cell's values, then the check state and the cell rectangle.
    CGridCellCheck2& operator=(const CGridCellCheck2& cell);

    // Stores the state and answers the previous one; repaints the cell once it has been drawn.
    int SetCheck(int bChecked = 1);
    int GetCheck() const { return m_bChecked; }

    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    // The base text rectangle less the box and its margins at the left.
    BOOL GetTextRect(LPRECT pRect) override;
    CSize GetCellExtent(CDC* pDC) override;

protected:
    // The box at the margin from the top-left corner; centred vertically in a cell lower than
    // the box and its margins.
    CRect GetCheckPlacement() const;
    void OnClick(CPoint pointCellRelative) override;

private:
    int m_bChecked;
    CRect m_rect;
};
