#pragma once
// CGridCellPercent: two values as parts of a total. Their percentages stand at the two ends of
// the cell in their colours, and between them a three-colour bar: value 1's part grows from the
// left, value 2's from the right, the rest in the total's colour (value 2 covers any overlap).
//
//     pCell->SetValue(10);  pCell->SetValue1(3);  pCell->SetValue2(2);   // 30.00%  20.00%
//
// A colour left at CLR_DEFAULT paints no part of the bar and draws its text in the cell's text
// colour. User-interface thread only.
#include <Trevix/GridCellSys.h>

class TREVIX_API CGridCellPercent : public CGridCellSys
{
    DECLARE_DYNCREATE(CGridCellPercent)
public:
    CGridCellPercent();
    virtual ~CGridCellPercent();

    CGridCellPercent& operator=(const CGridCellPercent& cell);

    void SetValue(float fTotal) { m_fTotal = fTotal; }
    void SetValue1(float fValue) { m_fValue1 = fValue; }
    void SetValue2(float fValue) { m_fValue2 = fValue; }
    void SetClrValue(COLORREF clr) { m_clrTotal = clr; }
    void SetClrValue1(COLORREF clr) { m_clrValue1 = clr; }
    void SetClrValue2(COLORREF clr) { m_clrValue2 = clr; }

    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;

    // The extent of a text in the cell's font, on pDC or the grid window's DC; (0, 0) without
    // a grid or a DC.
    CSize GetTextExtentExt(const wchar_t* pszText, CDC* pDC = NULL);

private:
    float m_fTotal;
    float m_fValue1;
    float m_fValue2;
    COLORREF m_clrTotal;
    COLORREF m_clrValue1;
    COLORREF m_clrValue2;
};
