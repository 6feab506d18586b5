// CGridCellIndexScale: the order ratio as two percentages and a split bar.
#include <Trevix/GridCellIndexScale.h>

#include "QuoteCellFrame.h"
#include "RatioBar.h"

// Turns two amounts into shares of their sum and writes both as percentages, with either a
// two-colour bar or a fixed label between them. Everything is worked out again at each paint from
// m_fBuy and m_fSell, inside the lambda that Draw hands to the shared frame routine.
IMPLEMENT_DYNCREATE(CGridCellIndexScale, CGridCellSys)

CGridCellIndexScale::CGridCellIndexScale()
    : m_fBuy(0.0f), m_fSell(0.0f), m_clrBuy(CLR_DEFAULT), m_clrSell(CLR_DEFAULT), m_ulTextShow(0)
{
}

CGridCellIndexScale::~CGridCellIndexScale()
{
}

CGridCellIndexScale& CGridCellIndexScale::operator=(const CGridCellIndexScale& cell)
{
    if (this != &cell)
    {
        CGridCellSys::operator=(cell);
        m_strName = cell.m_strName;
        m_fBuy = cell.m_fBuy;
        m_fSell = cell.m_fSell;
        m_clrBuy = cell.m_clrBuy;
        m_clrSell = cell.m_clrSell;
        m_ulTextShow = cell.m_ulTextShow;
    }
    return *this;
}

BOOL CGridCellIndexScale::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    return quotecell::DrawFrame(
        *this, pDC, nRow, nCol, rect, bEraseBkgnd, true, quotecell::kCellFont,
        [this](CDC* pDC, const CRect& rc, int, COLORREF clrText) {
            const float fSum = m_fBuy + m_fSell;
            // Amounts of 30 and 10 give 0.75 on the left and 0.25 on the right. A sum of zero or
            // less gives 0 and 1, which avoids dividing by zero.
            const float fRatio = fSum > 0.0f ? m_fBuy / fSum : 0.0f;
            const CString strLeft = ratiobar::Percent(fRatio);
            const CString strRight = ratiobar::Percent(1.0f - fRatio);
            // Measured on the drawing DC, which holds the cell's font: the same widths as the
            // grid window's on screen, and the printer's own when printing.
            const ratiobar::Layout layout = ratiobar::Place(rc, GetTextExtentExt(strLeft, pDC).cx,
                                                            GetTextExtentExt(strRight, pDC).cx);
            ratiobar::DrawText(pDC, strLeft, layout.rcLeft, m_clrBuy);
            // Sets the cell's colour again so that the second percentage does not inherit one left
            // on the DC by the first.
            pDC->SetTextColor(clrText);
            ratiobar::DrawText(pDC, strRight, layout.rcRight, m_clrSell);
            // Zero selects the bar; another value replaces it with the label, centred in the whole
            // inner rectangle.
            if (m_ulTextShow == 0)
            {
                CRect rcBuy = layout.rcBar;
                rcBuy.right = layout.rcBar.left + ratiobar::Span(layout.rcBar, fRatio);
                CRect rcSell = layout.rcBar;
                // Starting where the first part ends keeps the bar free of gaps and overlaps,
                // however Span rounds.
                rcSell.left = rcBuy.right;
                ratiobar::Fill(pDC, rcBuy, m_clrBuy);
                ratiobar::Fill(pDC, rcSell, m_clrSell);
            }
            else
            {
                pDC->SetTextColor(clrText);
                CRect rcLabel = rc;
                pDC->DrawText(L"委比", -1, rcLabel, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            }
        });
}

// Draw uses this too, to reserve room for the percentages, so the font recipe here has to stay the
// one Draw passes to the frame.
CSize CGridCellIndexScale::GetTextExtentExt(const wchar_t* pszText, CDC* pDC)
{
    return quotecell::TextExtent(*this, pszText, pDC, quotecell::kCellFont);
}
