#pragma once
// CGridCellTick: a quote cell with one text at its left edge and one at its right edge, inside
// the cell's text padding. The cell's own text is kept but not drawn.
//
//     pCell->SetString(L"09:30", L"3521.40");
//
// User-interface thread only.
#include <Trevix/GridCellSys.h>

class TREVIX_API CGridCellTick : public CGridCellSys
{
    DECLARE_DYNCREATE(CGridCellTick)
public:
    CGridCellTick();
    virtual ~CGridCellTick();

    CGridCellTick& operator=(const CGridCellTick& cell);

    void SetString(const CString& strLeft, const CString& strRight);
    CString GetLeftString() const { return m_strLeft; }
    CString GetRightString() const { return m_strRight; }

    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;

    // The extent of a text as the cell measures its values: in the cell's font, on pDC or
    // the grid window's DC; (0, 0) without a grid or a DC.
    CSize GetTextExtentExt(const wchar_t* pszText, CDC* pDC = NULL);

private:
    CString m_strLeft;
    CString m_strRight;
};
