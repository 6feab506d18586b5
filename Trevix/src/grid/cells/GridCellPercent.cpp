// CGridCellPercent: two parts of a total as percentages and a three-colour bar.
#include <Trevix/GridCellPercent.h>

#include "QuoteCellFrame.h"
#include "RatioBar.h"

// Shows two values as shares of a total, with a percentage label for each and a bar between the
// colours of the parts and the total. Draw leaves the cell frame to quotecell::DrawFrame and
// passes it a callback that computes the ratios, places labels and bar from the measured label
// widths, and then paints them. Measuring and drawing name the same font recipe, so a change to
// one must be made to the other.
IMPLEMENT_DYNCREATE(CGridCellPercent, CGridCellSys)

CGridCellPercent::CGridCellPercent()
    : m_fTotal(0.0f),
      m_fValue1(0.0f),
      m_fValue2(0.0f),
      m_clrTotal(CLR_DEFAULT),
      m_clrValue1(CLR_DEFAULT),
      m_clrValue2(CLR_DEFAULT)
{
}

CGridCellPercent::~CGridCellPercent()
{
}

CGridCellPercent& CGridCellPercent::operator=(const CGridCellPercent& cell)
{
    if (this != &cell)
    {
        CGridCellSys::operator=(cell);
        m_fTotal = cell.m_fTotal;
        m_fValue1 = cell.m_fValue1;
        m_fValue2 = cell.m_fValue2;
        m_clrTotal = cell.m_clrTotal;
        m_clrValue1 = cell.m_clrValue1;
        m_clrValue2 = cell.m_clrValue2;
    }
    return *this;
}

BOOL CGridCellPercent::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    return quotecell::DrawFrame(
        *this, pDC, nRow, nCol, rect, bEraseBkgnd, true, quotecell::kCellFont,
        [this](CDC* pDC, const CRect& rc, int, COLORREF clrText) {
            // A total of 0 or less gives a ratio of 0 instead of a division by zero. A total of
            // 200 with values 50 and 100 gives 0.25 and 0.5.
            const float fRatio1 = m_fTotal > 0.0f ? m_fValue1 / m_fTotal : 0.0f;
            const float fRatio2 = m_fTotal > 0.0f ? m_fValue2 / m_fTotal : 0.0f;
            const CString strLeft = ratiobar::Percent(fRatio1);
            const CString strRight = ratiobar::Percent(fRatio2);
            const ratiobar::Layout layout = ratiobar::Place(rc, GetTextExtentExt(strLeft, pDC).cx,
                                                            GetTextExtentExt(strRight, pDC).cx);
            ratiobar::DrawText(pDC, strLeft, layout.rcLeft, m_clrValue1);
            pDC->SetTextColor(clrText);
            ratiobar::DrawText(pDC, strRight, layout.rcRight, m_clrValue2);

            const CRect& rcBar = layout.rcBar;
            CRect rcPart1 = rcBar;
            rcPart1.right = rcBar.left + ratiobar::Span(rcBar, fRatio1);
            CRect rcPart2 = rcBar;
            rcPart2.left = rcBar.right - ratiobar::Span(rcBar, fRatio2);
            // The total's colour goes down first over the whole bar, and the parts cover it from
            // the left and right ends. What they leave uncovered stands for the rest, and where
            // they overlap the second part is on top.
            ratiobar::Fill(pDC, rcBar, m_clrTotal);
            ratiobar::Fill(pDC, rcPart1, m_clrValue1);
            ratiobar::Fill(pDC, rcPart2, m_clrValue2);
        });
}

CSize CGridCellPercent::GetTextExtentExt(const wchar_t* pszText, CDC* pDC)
{
    return quotecell::TextExtent(*this, pszText, pDC, quotecell::kCellFont);
}
