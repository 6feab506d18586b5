// The layout and drawing helpers of the ratio bar cells.
#include "RatioBar.h"

namespace ratiobar
{
namespace
{
// Formats the percentages, splits a cell into two text areas with a bar between them, and paints
// text and fills, leaving out a fill whose brush cannot be made.
const int kTextRoom = 20;
const int kBarInset = 6;
}

CString Percent(float fRatio)
{
    CString str;
    str.Format(L"%0.2f%%", (double)(fRatio * 100.0f));
    return str;
}

// For a rectangle from x = 0 to 200 with text widths 40 and 30, the left text gets 0 to 60, the
// right 150 to 200, and the bar 60 to 150.
Layout Place(const CRect& rect, int nLeftWidth, int nRightWidth)
{
    Layout layout;
    layout.rcLeft = rect;
    layout.rcLeft.right = rect.left + nLeftWidth + kTextRoom;
    layout.rcRight = rect;
    layout.rcRight.left = rect.right - nRightWidth - kTextRoom;
    layout.rcBar = CRect(layout.rcLeft.right, rect.top + kBarInset, layout.rcRight.left, rect.bottom - kBarInset);
    return layout;
}

void DrawText(CDC* pDC, const CString& strText, CRect rect, COLORREF clr)
{
    if (clr != CLR_DEFAULT)
    {
        pDC->SetTextColor(clr);
    }
    pDC->DrawText(strText, -1, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void Fill(CDC* pDC, const CRect& rect, COLORREF clr)
{
    if (clr == CLR_DEFAULT || rect.Width() <= 0 || rect.Height() <= 0)
    {
        return;
    }
    try
    {
        CBrush brush(clr);
        pDC->FillRect(rect, &brush);
    }
    catch (CResourceException* e)
    {
        e->Delete();
    }
}
} // namespace ratiobar
