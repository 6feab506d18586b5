#pragma once
// CGridCellTradeBill: the cell of the settlement-bill tables. It paints in the order of the
// trade cell but takes every colour from itself and the grid's default cells (no row or trade
// colours, no button); a selected cell shows the background of the grid's fixed-row default
// cell. The sorted column's header gets a small bevelled triangle that takes its room from the
// text. Its text extent is never narrower than the grid's default cell width.
//
//     grid.SetDefaultCellType(CGridCellTradeBill::GetThisClass());
//     pCell->SetHSeparatoLine(true);   // separators are off until switched on
//
// User-interface thread only.
#include <Trevix/GridCell.h>

class TREVIX_API CGridCellTradeBill : public CGridCell
{
    DECLARE_DYNCREATE(CGridCellTradeBill)
public:
    CGridCellTradeBill();
    virtual ~CGridCellTradeBill();

    CGridCellTradeBill& operator=(const CGridCellTradeBill& cell);

    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
    // As the trade cell measures, with a word-break text of one line wrapped at the grid's
    // default cell width, and at least that width wide (not for vertical fonts).
    CSize GetTextExtent(const wchar_t* pszText, CDC* pDC = NULL) override;

    // The background a selected cell paints, as of the last Draw.
    COLORREF GetSelectedBackground() const { return m_clrSelected; }

private:
    // The sort triangle in rect; narrows rect for horizontal text. TRUE when drawn.
    BOOL DrawSortTriangle(CDC* pDC, CRect& rect);

    COLORREF m_clrSelected;
};
