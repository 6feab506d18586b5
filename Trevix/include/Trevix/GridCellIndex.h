#pragma once
// CGridCellIndex: a quote cell of two halves side by side, each showing a name and two values
// as "name value1  value2", in a slightly smaller form of the cell's font. The cell's own text
// is kept but not drawn.
//
//     pCell->SetTextName1(L"上证");  pCell->SetData11(L"3521.40");  pCell->SetData12(L"+0.52%");
//
// User-interface thread only.
#include <Trevix/GridCellSys.h>

class TREVIX_API CGridCellIndex : public CGridCellSys
{
    DECLARE_DYNCREATE(CGridCellIndex)
public:
    CGridCellIndex();
    virtual ~CGridCellIndex();

    CGridCellIndex& operator=(const CGridCellIndex& cell);

    void SetTextName1(CString str) { m_strName1 = str; }
    void SetData11(CString str) { m_strData11 = str; }
    void SetData12(CString str) { m_strData12 = str; }
    void SetTextName2(CString str) { m_strName2 = str; }
    void SetData21(CString str) { m_strData21 = str; }
    void SetData22(CString str) { m_strData22 = str; }

    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;

    // The texts of the two halves as drawn.
    CString GetLeftText() const;
    CString GetRightText() const;

    // The extent of a text as the cell measures its values: in the cell's font, on pDC or
    // the grid window's DC; (0, 0) without a grid or a DC.
    CSize GetTextExtentExt(const wchar_t* pszText, CDC* pDC = NULL);

private:
    CString m_strName1;
    CString m_strData11;
    CString m_strData12;
    CString m_strName2;
    CString m_strData21;
    CString m_strData22;
};
