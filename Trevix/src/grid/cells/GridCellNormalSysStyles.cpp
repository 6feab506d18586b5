// CGridCellNormalSys: the draw styles. A numeric text is read as a fraction (0.25 is a quarter;
// a text that is not a number reads 0) and shown as a bar, a stick, percentages or a box; the
// plain style draws the text with its draw mark.
#include <Trevix/GridCellNormalSys.h>
#include <Trevix/GridCtrl.h>

#include <cwchar>

namespace
{
// No horizontal alignment is set here, so a call that adds none draws from the left edge, while
// others add DT_RIGHT or DT_CENTER. DrawText honours DT_VCENTER only together with DT_SINGLELINE,
// so the two must stay paired.
const UINT kScaleTextFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

// Pins a value outside 0 to 1 to the nearer end: 1.7 gives 1 and -0.2 gives 0.
double Clamped(double v)
{
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

// The rectangle less a quarter of its height (truncated) at the top and at the bottom.
CRect QuarterShrunk(CRect rect)
{
    // Integer division: a height of 22 gives 5, so 12 rows are left in the middle.
    const int nQuarter = rect.Height() / 4;
    rect.top += nQuarter;
    rect.bottom -= nQuarter;
    return rect;
}

// A horizontal bar of the fraction v of nWidth from the left edge of rcBar, or (right-aligned)
// of 1 - v from its right edge; never narrower than one pixel.
CRect BarOf(CRect rcBar, double v, int nWidth, bool bRight)
{
    if (bRight)
    {
        // With the right edge at 100, nWidth 80 and v 0.25, the bar is 0.75 * 80 = 60 wide and
        // starts at 40.
        const int nLeft = rcBar.right - (int)((1.0 - v) * nWidth);
        rcBar.left = nLeft < rcBar.right - 1 ? nLeft : rcBar.right - 1;
    }
    else
    {
        const int nRight = rcBar.left + (int)(v * nWidth);
        // A fraction of 0, or a negative nWidth in a cell narrower than its label, would give an
        // empty or reversed rectangle; the lower limit keeps one pixel visible.
        rcBar.right = nRight > rcBar.left + 1 ? nRight : rcBar.left + 1;
    }
    return rcBar;
}

CString Formatted(const wchar_t* pszFormat, double v)
{
    CString s;
    s.Format(pszFormat, v);
    return s;
}

// Reversed rectangles count as empty too, so text is skipped when the labels or the bar have used
// up the cell.
bool IsEmptyRect(const CRect& rect)
{
    return rect.Width() <= 0 || rect.Height() <= 0;
}
}

// Reads the cell's text as a number once and hands it to the branch for m_eDrawStyle. The bar,
// stick and box styles paint here directly, the two plain percentage styles go through DrawScale
// and DrawScaleTwoClr, and the default goes to DrawPlainText. Some styles lay out inside rcText
// and others in the whole rect, so the two are not interchangeable.
void CGridCellNormalSys::DrawStyled(CDC* pDC, const CRect& rect, CRect rcText, COLORREF clrText, BOOL bFragment)
{
    // wcstod stops at the first character that cannot belong to the number, so trailing text is
    // ignored. The value is not limited here; each branch that needs 0 to 1 calls Clamped itself.
    const double v = wcstod(GetText(), NULL);
    const DWORD nFormat = GetFormat();
    switch (m_eDrawStyle)
    {
    case EDTNS_Bar:
    {
        pDC->SetTextColor(clrText);
        pDC->SetBkMode(TRANSPARENT);
        pDC->FillSolidRect(BarOf(QuarterShrunk(rcText), Clamped(v), rcText.Width(), (nFormat & DT_RIGHT) != 0), clrText);
        return;
    }
    case EDTNS_TwoClrStick:
    {
        pDC->SetTextColor(clrText);
        pDC->SetBkMode(TRANSPARENT);
        const CRect rcStick = QuarterShrunk(rcText);
        CRect rcFirst = rcStick;
        const int nRight = rcStick.left + (int)(Clamped(v) * rcText.Width());
        // A fraction of 0 leaves the first part empty, without the one-pixel minimum that BarOf
        // applies.
        rcFirst.right = nRight > rcStick.left ? nRight : rcStick.left;
        // The second colour covers the whole stick and the first is laid over its left part, so
        // this order must stay.
        pDC->FillSolidRect(rcStick, m_crStickSecond);
        pDC->FillSolidRect(rcFirst, m_crStickFirst);
        return;
    }
    case EDTNS_Percent:
        DrawScale(pDC, rect, rcText, Formatted(L"%2.1f%%", v * 100.0), clrText);
        return;
    case EDTNS_TwoClrPercent:
    {
        // The value is not clamped: 0.25 gives 25 and 75, while 1.2 gives 120 and -20. Non-zero
        // values are padded with a zero (0.05 gives 05), but an exact 0 is padded with a space.
        const CString strFirst = Formatted(v != 0.0 ? L"%02.0f" : L"%2.0f", v * 100.0);
        const CString strSecond = Formatted((1.0 - v) != 0.0 ? L"%02.0f" : L"%2.0f", (1.0 - v) * 100.0);
        DrawScaleTwoClr(pDC, rect, rcText, strFirst, strSecond, m_crStickFirst, m_crStickSecond, clrText);
        return;
    }
    case EDTNS_BarPercent:
    {
        const double c = Clamped(v);
        // Room for the widest label is set aside before the bar is scaled. In a cell 200 wide with
        // a label of 50, a left-aligned 0.4 gets a bar of 0.4 * 150 = 60 pixels and the percentage
        // starts right after it.
        const int nAvail = rect.Width() - pDC->GetTextExtent(CString(L"100.00%")).cx;
        const CRect rcBar = BarOf(QuarterShrunk(rect), c, nAvail, (nFormat & DT_RIGHT) != 0);
        pDC->FillSolidRect(rcBar, clrText);
        CString s = Formatted(L" %2.1f%%", c * 100.0);
        if (m_bChangeZeroValue)
        {
            // The format starts with a space, which must go before the comparison with 0.0% can
            // match.
            s.TrimLeft();
            if (s == L"0.0%")
            {
                s = L" <0.01%";
            }
        }
        CRect rcPercent = rect;
        rcPercent.left = rcBar.right;
        if (!IsEmptyRect(rcPercent))
        {
            pDC->SetTextColor(clrText);
            pDC->SetBkMode(TRANSPARENT);
            pDC->DrawText(s, rcPercent, kScaleTextFlags);
        }
        return;
    }
    case EDTNS_TwoClrBar:
    {
        // Adding half a percent makes the truncation below round to the nearest whole: 0.256
        // becomes 0.261 and shows 26%. The second label is 100 - p, so the two always add up to
        // 100. The same shifted value also scales the bars.
        const double c = Clamped(v) + 0.005;
        const int p = (int)(c * 100.0);
        CString strFirst;
        strFirst.Format(L"%d%% ", p);
        CString strSecond;
        strSecond.Format(L" %d%%", 100 - p);
        const int W = pDC->GetTextExtent(CString(L"100.0%")).cx;
        CRect rcLeft = rect;
        rcLeft.right = rect.left + W;
        CRect rcRight = rect;
        rcRight.left = rect.right - W;
        pDC->SetBkMode(TRANSPARENT);
        if (!IsEmptyRect(rcLeft))
        {
            pDC->SetTextColor(m_crStickFirst);
            pDC->DrawText(strFirst, rcLeft, DT_RIGHT | kScaleTextFlags);
        }
        if (!IsEmptyRect(rcRight))
        {
            pDC->SetTextColor(m_crStickSecond);
            pDC->DrawText(strSecond, rcRight, kScaleTextFlags);
        }
        const int nBarWidth = rect.Width() - 2 * W;
        CRect rcFirst = QuarterShrunk(rect);
        rcFirst.left = rcLeft.right;
        rcFirst.right = rcFirst.left + (int)(nBarWidth * c);
        // When the two labels are wider than the cell, nBarWidth is negative and the right edge
        // falls left of the left one; the part then becomes a one-pixel strip.
        if (rcFirst.left > rcFirst.right)
        {
            rcFirst.left = rcFirst.right - 1;
        }
        CRect rcSecond = rcFirst;
        rcSecond.left = rcFirst.right;
        // At a full fraction c is 1.005, so this width is slightly negative: a bar space of 400
        // gives -2, and the check below turns it into one pixel.
        rcSecond.right = rcSecond.left + (int)(nBarWidth * (1.0 - c));
        if (rcSecond.left > rcSecond.right)
        {
            rcSecond.left = rcSecond.right - 1;
        }
        pDC->FillSolidRect(rcFirst, m_crStickFirst);
        pDC->FillSolidRect(rcSecond, m_crStickSecond);
        return;
    }
    case EDTNS_TextInBox:
    {
        const CSize x = pDC->GetTextExtent(CString(L"X"));
        CRect rcBox = rcText;
        // Leaves a centred box as high as the letter X and 6 pixels wider. With rcText 40 wide and
        // an X of 8, each side loses (40 - 8 - 6) / 2 = 13, which leaves 14. The box does not grow
        // with the text.
        rcBox.DeflateRect((rcText.Width() - x.cx - 6) / 2, (rcText.Height() - x.cy) / 2);
        pDC->FillSolidRect(rcBox, m_crBoxBack);
        pDC->SetTextColor(m_crBoxText);
        pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(GetText(), -1, rcText, DT_CENTER | kScaleTextFlags);
        return;
    }
    default:
        pDC->SetTextColor(clrText);
        pDC->SetBkMode(TRANSPARENT);
        // For a fragment only the text colour and background mode are set on the DC, and no text
        // is drawn here.
        if (!bFragment)
        {
            DrawPlainText(pDC, rect, rcText);
        }
        return;
    }
}

// The text inside its padding, the draw mark after it.
void CGridCellNormalSys::DrawPlainText(CDC* pDC, const CRect& rect, CRect rcText)
{
    const DWORD nFormat = GetFormat();
    const CSize ext = GetTextExtent(GetText(), pDC);
    // DrawText ignores DT_VCENTER for multi-line text, so the rectangle is moved down by hand: a
    // cell 40 high with text 16 high shifts by 12. The + 1 leaves out a spare pixel, which would
    // halve to 0 anyway.
    if ((nFormat & DT_VCENTER) != 0 && (nFormat & DT_SINGLELINE) == 0 && rect.Height() > ext.cy + 1)
    {
        rcText.OffsetRect(0, (rect.Height() - ext.cy) / 2);
    }
    const int nTextWidth = ext.cx;
    const CSize mark = GetDrawMarkTextExtent(pDC);
    const CRect rcPadding = GetTextPadding();
    CRect rcDraw(rcText.left + rcPadding.left, rcText.top + rcPadding.top, rcText.right - rcPadding.right,
                 rcText.bottom - rcPadding.bottom);
    // Space for the mark is kept free on the right. It is given back if nothing would remain, or
    // if left-aligned text does not fit: with 100 pixels, a mark of 20 and no padding, a text of
    // 90 gets the full 100.
    rcDraw.right -= mark.cx;
    if (rcDraw.right < rcDraw.left)
    {
        rcDraw.right = rcText.right;
    }
    else if ((nFormat & (DT_RIGHT | DT_CENTER)) == 0 && nTextWidth > rcDraw.Width())
    {
        rcDraw.right = rcText.right;
    }
    pDC->DrawText(GetText(), -1, rcDraw, nFormat | DT_NOPREFIX);

    const _GV_DRAWMARK_ITEM& item = GetDrawMarkItem();
    if (item.nMarkType == 0)
    {
        return;
    }
    CRect rcMark = rcText;
    rcMark.InflateRect(0, (int)GetMargin());
    if ((nFormat & DT_CENTER) != 0)
    {
        // The mark starts where the centred text ends: with rcDraw 80 wide and a text of 40, that
        // is 20 pixels before its right edge.
        rcMark.left = rcDraw.right - (rcDraw.Width() - nTextWidth) / 2;
    }
    else if ((nFormat & DT_RIGHT) != 0)
    {
        rcMark.left = rcMark.right - mark.cx;
    }
    else
    {
        rcMark.left += nTextWidth;
    }
    CFont font;
    // Without a font the mark is left out; the text is already drawn by then.
    if (!InitDrawMarkFont(font))
    {
        return;
    }
    const COLORREF clrMark = item.clrMark != CLR_DEFAULT ? item.clrMark : GetViewColor(ESCAmount);
    const COLORREF clrOldText = pDC->SetTextColor(clrMark);
    CFont* pOldFont = pDC->SelectObject(&font);
    pDC->SetBkMode(TRANSPARENT);
    // Mark type 2 sits at the bottom of the rectangle and other non-zero types at the top.
    // DT_BOTTOM needs DT_SINGLELINE to work.
    pDC->DrawText(item.strMark, -1, rcMark, DT_SINGLELINE | (item.nMarkType == 2 ? DT_BOTTOM : 0));
    // The local font must be selected out of the DC before its destructor deletes it.
    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(clrOldText);
}

BOOL CGridCellNormalSys::DrawScale(CDC* pDC, CRect rcCell, CRect rcText, CString text, COLORREF clr)
{
    if (pDC == NULL)
    {
        return FALSE;
    }
    const CSize ext = GetTextExtent(text, pDC);
    pDC->SetTextColor(clr);
    pDC->SetBkMode(TRANSPARENT);
    const DWORD nFormat = GetFormat();
    // The same manual centring as in DrawPlainText, for formats where DrawText would ignore
    // DT_VCENTER.
    if ((nFormat & DT_VCENTER) != 0 && (nFormat & DT_SINGLELINE) == 0 && ext.cy + 1 < rcCell.Height())
    {
        rcText.OffsetRect(0, (rcCell.Height() - ext.cy) / 2);
    }
    pDC->DrawText(text, rcText, nFormat | DT_NOPREFIX);
    return TRUE;
}

BOOL CGridCellNormalSys::DrawScaleTwoClr(CDC* pDC, CRect rcCell, CRect rcText, CString first, CString second,
                                         COLORREF clrFirst, COLORREF clrSecond, COLORREF clrColon)
{
    if (pDC == NULL)
    {
        return FALSE;
    }
    const CString strAll = first + L":" + second;
    pDC->SetBkMode(TRANSPARENT);
    const DWORD nFormat = GetFormat();
    const CSize ext = GetTextExtent(strAll, pDC);
    if ((nFormat & DT_VCENTER) != 0 && (nFormat & DT_SINGLELINE) == 0 && ext.cy + 1 < rcCell.Height())
    {
        rcText.OffsetRect(0, (rcCell.Height() - ext.cy) / 2);
    }
    const UINT nFlags = nFormat | DT_NOPREFIX;
    const CString strColon(L":");
    CRect r = rcText;
    // Right-aligned parts are drawn from last to first, each one moving the right edge in by its
    // measured width. With the edge at 100 and widths of 20 and 5, the second part ends at 100,
    // the colon at 80 and the first part at 75.
    if ((nFormat & DT_RIGHT) != 0)
    {
        pDC->SetTextColor(clrSecond);
        pDC->DrawText(second, r, nFlags);
        r.right -= GetTextExtent(second, pDC).cx;
        pDC->SetTextColor(clrColon);
        pDC->DrawText(strColon, r, nFlags);
        r.right -= GetTextExtent(strColon, pDC).cx;
        pDC->SetTextColor(clrFirst);
        pDC->DrawText(first, r, nFlags);
    }
    else if ((nFormat & DT_CENTER) != 0)
    {
        pDC->DrawText(strAll, r, nFlags);
    }
    else
    {
        pDC->SetTextColor(clrFirst);
        pDC->DrawText(first, r, nFlags);
        // Left-aligned parts go in reading order, the left edge moving on past each part just
        // drawn.
        r.left += GetTextExtent(first, pDC).cx;
        pDC->SetTextColor(clrColon);
        pDC->DrawText(strColon, r, nFlags);
        r.left += GetTextExtent(strColon, pDC).cx;
        pDC->SetTextColor(clrSecond);
        pDC->DrawText(second, r, nFlags);
    }
    return TRUE;
}
