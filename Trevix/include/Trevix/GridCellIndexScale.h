#pragma once
// CGridCellIndexScale: the order ratio of a quote board. The buy share buy / (buy + sell) and
// its complement are shown as percentages at the two ends of the cell, in the buy and sell
// colours, and between them a bar split in the same proportion (or, in label mode, the label
// "委比" across the cell instead of the bar).
//
//     pCell->SetDataBuy(3.0f);  pCell->SetDataSell(1.0f);          // 75.00%  25.00%
//     pCell->SetClrDrBuy(RGB(255, 0, 0));  pCell->SetClrDrSell(RGB(0, 160, 0));
//
// Values start at 0; a colour left at CLR_DEFAULT paints no bar part and draws its text in the
// cell's text colour. The name is stored only. User-interface thread only.
#include <Trevix/GridCellSys.h>

class TREVIX_API CGridCellIndexScale : public CGridCellSys
{
    DECLARE_DYNCREATE(CGridCellIndexScale)
public:
    CGridCellIndexScale();
    virtual ~CGridCellIndexScale();

    CGridCellIndexScale& operator=(const CGridCellIndexScale& cell);

    void SetTextName(CString strName) { m_strName = strName; }
    CString GetTextName() const { return m_strName; }
    void SetDataBuy(float fBuy) { m_fBuy = fBuy; }
    void SetDataSell(float fSell) { m_fSell = fSell; }
    void SetClrDrBuy(COLORREF clr) { m_clrBuy = clr; }
    void SetClrDrSell(COLORREF clr) { m_clrSell = clr; }
    // Nonzero shows "委比" instead of the bar.
    void SetTextShow(unsigned long ulShow) { m_ulTextShow = ulShow; }

    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;

    // The extent of a text in the cell's font, on pDC or the grid window's DC; (0, 0) without
    // a grid or a DC.
    CSize GetTextExtentExt(const wchar_t* pszText, CDC* pDC = NULL);

private:
    CString m_strName;
    float m_fBuy;
    float m_fSell;
    COLORREF m_clrBuy;
    COLORREF m_clrSell;
    unsigned long m_ulTextShow;
};
