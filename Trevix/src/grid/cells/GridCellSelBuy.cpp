// CGridCellSelBuy: a name over a price in an enlarged bold font.
#include <Trevix/GridCellSelBuy.h>

#include "QuoteCellFrame.h"

// Draws two lines of text, the name in the upper part and the price in the lower.
// quotecell::DrawFrame handles the cell frame and calls back with the rectangle and height to
// split. Drawing and measuring use separate font recipes, so changing one does not change the
// other.
IMPLEMENT_DYNCREATE(CGridCellSelBuy, CGridCellSys)

namespace
{
const quotecell::FontRecipe kDrawFont = {1.3, 800};
const quotecell::FontRecipe kMeasureFont = {1.4, 600};
}

CGridCellSelBuy::CGridCellSelBuy()
{
}

CGridCellSelBuy::~CGridCellSelBuy()
{
    m_strPrice.Empty();
}

CGridCellSelBuy& CGridCellSelBuy::operator=(const CGridCellSelBuy& cell)
{
    if (this != &cell)
    {
        CGridCellSys::operator=(cell);
        m_strPrice = cell.m_strPrice;
        m_strName = cell.m_strName;
    }
    return *this;
}

BOOL CGridCellSelBuy::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    return quotecell::DrawFrame(*this, pDC, nRow, nCol, rect, bEraseBkgnd, false, kDrawFont,
                                [this](CDC* pDC, const CRect& rc, int nMergeHeight, COLORREF) {
                                    // The split follows nMergeHeight, not the height of rc: with a
                                    // top of 10 and nMergeHeight 40 the price starts at 30 and has
                                    // the space down to rc.bottom. Both lines use the cell's own
                                    // format.
                                    const int nSplit = rc.top + nMergeHeight / 2;
                                    CRect rcTop(rc.left, rc.top, rc.right, nSplit);
                                    CRect rcBottom(rc.left, nSplit, rc.right, rc.bottom);
                                    pDC->DrawText(m_strName, -1, rcTop, GetFormat());
                                    pDC->DrawText(m_strPrice, -1, rcBottom, GetFormat());
                                });
}

CSize CGridCellSelBuy::GetTextExtentExt(const wchar_t* pszText, CDC* pDC)
{
    return quotecell::TextExtent(*this, pszText, pDC, kMeasureFont);
}
