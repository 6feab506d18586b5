#pragma once
// CGridCellSelBuy: a quote cell of two lines, a name over a price text, in an enlarged
// extra-bold form of the cell's font. The cell's own text stays and is drawn under them by the
// system cell.
//
//     grid.SetCellType(nRow, nCol, CGridCellSelBuy::GetThisClass());
//     pCell->SetName(L"买一");  pCell->SetShowPriceData(L"3521.40");
//
// A cell merged over several rows splits its block in two halves. User-interface thread only.
#include <Trevix/GridCellSys.h>

class TREVIX_API CGridCellSelBuy : public CGridCellSys
{
    DECLARE_DYNCREATE(CGridCellSelBuy)
public:
    CGridCellSelBuy();
    virtual ~CGridCellSelBuy();

    CGridCellSelBuy& operator=(const CGridCellSelBuy& cell);

    void SetShowPriceData(CString strPrice) { m_strPrice = strPrice; }
    void SetName(CString strName) { m_strName = strName; }
    CString GetShowPriceData() const { return m_strPrice; }
    CString GetName() const { return m_strName; }

    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;

    // The extent of a text as the cell measures its values: in the cell's font at 1.4 times
    // its height and weight 600, on pDC or the grid window's DC; (0, 0) without a grid or a
    // DC, or when that font cannot be made.
    CSize GetTextExtentExt(const wchar_t* pszText, CDC* pDC = NULL);

private:
    CString m_strPrice;
    CString m_strName;
};
