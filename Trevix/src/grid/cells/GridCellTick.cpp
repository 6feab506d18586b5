// CGridCellTick: one text at each edge of the cell.
#include <Trevix/GridCellTick.h>

#include "QuoteCellFrame.h"

// Stores two strings and draws them in one padded rectangle, the first against the left edge and
// the second against the right. SetString fills them; Draw hands the text step to DrawFrame as a
// callback, and measuring names the same font choice as drawing.
IMPLEMENT_DYNCREATE(CGridCellTick, CGridCellSys)

CGridCellTick::CGridCellTick()
{
}

CGridCellTick::~CGridCellTick()
{
}

CGridCellTick& CGridCellTick::operator=(const CGridCellTick& cell)
{
    if (this != &cell)
    {
        CGridCellSys::operator=(cell);
        m_strLeft = cell.m_strLeft;
        m_strRight = cell.m_strRight;
    }
    return *this;
}

void CGridCellTick::SetString(const CString& strLeft, const CString& strRight)
{
    m_strLeft = strLeft;
    m_strRight = strRight;
}

BOOL CGridCellTick::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    return quotecell::DrawFrame(*this, pDC, nRow, nCol, rect, bEraseBkgnd, true, quotecell::kCellFont,
                                [this](CDC* pDC, const CRect& rc, int, COLORREF) {
                                    const CRect rcPadding = GetTextPadding();
                                    CRect rcText(rc.left + rcPadding.left, rc.top + rcPadding.top,
                                                 rc.right - rcPadding.right, rc.bottom - rcPadding.bottom);
                                    // Both texts get the full padded width, so in a narrow cell
                                    // the right one is drawn over the left where they meet. With
                                    // rc 100 wide and a padding of 4 on each side, both share 92.
                                    pDC->DrawText(m_strLeft, -1, rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
                                    pDC->DrawText(m_strRight, -1, rcText, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
                                });
}

CSize CGridCellTick::GetTextExtentExt(const wchar_t* pszText, CDC* pDC)
{
    return quotecell::TextExtent(*this, pszText, pDC, quotecell::kCellFont);
}
