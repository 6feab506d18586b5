// CGridCellIndex: two halves of a name and two values each.
#include <Trevix/GridCellIndex.h>

#include "QuoteCellFrame.h"

// Shows two short texts side by side in one cell, built from the stored strings at each paint.
// Draw leaves the surroundings to the shared frame routine and gives it a lambda that splits the
// inner rectangle and centres one text in each part.
IMPLEMENT_DYNCREATE(CGridCellIndex, CGridCellSys)

namespace
{
// Used for drawing; GetTextExtentExt passes quotecell::kCellFont instead.
const quotecell::FontRecipe kDrawFont = {0.9, 0};

// Puts one space after the name and two between the values, so "A", "1" and "2" give "A 1  2".
// Empty strings still leave their spaces.
CString Half(const CString& strName, const CString& strValue1, const CString& strValue2)
{
    CString str;
    str.Format(L"%s %s  %s", (const wchar_t*)strName, (const wchar_t*)strValue1, (const wchar_t*)strValue2);
    return str;
}
}

CGridCellIndex::CGridCellIndex()
{
}

CGridCellIndex::~CGridCellIndex()
{
}

CGridCellIndex& CGridCellIndex::operator=(const CGridCellIndex& cell)
{
    if (this != &cell)
    {
        CGridCellSys::operator=(cell);
        m_strName1 = cell.m_strName1;
        m_strData11 = cell.m_strData11;
        m_strData12 = cell.m_strData12;
        m_strName2 = cell.m_strName2;
        m_strData21 = cell.m_strData21;
        m_strData22 = cell.m_strData22;
    }
    return *this;
}

CString CGridCellIndex::GetLeftText() const
{
    return Half(m_strName1, m_strData11, m_strData12);
}

CString CGridCellIndex::GetRightText() const
{
    return Half(m_strName2, m_strData21, m_strData22);
}

BOOL CGridCellIndex::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    return quotecell::DrawFrame(*this, pDC, nRow, nCol, rect, bEraseBkgnd, true, kDrawFont,
                                [this](CDC* pDC, const CRect& rc, int, COLORREF) {
                                    // Both parts share this edge, so they neither overlap nor
                                    // leave a gap. An odd pixel goes to the right: left 10 and
                                    // width 101 split at 60, giving 50 and 51 pixels.
                                    const int nSplit = rc.left + rc.Width() / 2;
                                    CRect rcLeft(rc.left, rc.top, nSplit, rc.bottom);
                                    CRect rcRight(nSplit, rc.top, rc.right, rc.bottom);
                                    const UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
                                    pDC->DrawText(GetLeftText(), -1, rcLeft, nFormat);
                                    pDC->DrawText(GetRightText(), -1, rcRight, nFormat);
                                });
}

CSize CGridCellIndex::GetTextExtentExt(const wchar_t* pszText, CDC* pDC)
{
    return quotecell::TextExtent(*this, pszText, pDC, quotecell::kCellFont);
}
