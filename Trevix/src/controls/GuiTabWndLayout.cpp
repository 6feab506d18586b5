// CGuiTabWnd: measuring texts and laying the tabs out over the client area.
#include <Trevix/GuiTabWnd.h>
#include <Trevix/GuiTabLayout.h>
#include <algorithm>

namespace
{
// The strip's client DC with the tab font selected for the life of the object.
class CTabFontDC
{
public:
    CTabFontDC(CWnd* pWnd, CFont* pFont) : m_dc(pWnd), m_pOldFont(m_dc.SelectObject(pFont)) {}
    ~CTabFontDC() { m_dc.SelectObject(m_pOldFont); }
    CDC* DC() { return &m_dc; }

private:
    // Declared before m_pOldFont because the constructor uses it to fill that field; the
    // destructor body puts the old font back before this DC is released.
    CClientDC m_dc;
    CFont* m_pOldFont;
};
}

const CString& CGuiTabWnd::ShownTitle(const CGuiTab* pTab) const
{
    return GetLanguageStatus() ? pTab->m_strTitle : pTab->m_strAltTitle;
}

int CGuiTabWnd::GetFitFontW()
{
    CTabFontDC dc(this, &m_font);
    return GuiDrawLayer::GetTextWidth(dc.DC(), CString(L"金"), 0) + 2;
}

// The strip's size across the tabs: one bitmap state in image mode, otherwise a sample text. It
// never goes below the present layout's thickness, so the result cannot ask for a thinner strip.
int CGuiTabWnd::GetFitHorW()
{
    int nThickness = 0;
    if (m_bImageMode)
    {
        nThickness = IsHorizontal() ? m_nImageTabHeight : m_nImageTabWidth;
    }
    else
    {
        CTabFontDC dc(this, &m_font);
        nThickness = IsHorizontal() ? GuiDrawLayer::GetTextHeight(dc.DC(), CString(L"123"), 1)
                                    : GuiDrawLayer::GetTextWidth(dc.DC(), CString(L"123"), 0);
    }
    return std::max(nThickness, IsHorizontal() ? m_rectLayout.Height() : m_rectLayout.Width());
}

CSize CGuiTabWnd::GetTabWishSize(long nTab)
{
    if (nTab < 0 || nTab >= m_nCount || nTab >= m_pArray.GetSize())
        return CSize(0, 0);
    const CGuiTab* pTab = static_cast<const CGuiTab*>(m_pArray[nTab]);
    int nMeasured = 0;
    {
        // The inner block ends before GetFitHorW opens a DC of its own, so this one is already
        // released by then.
        CTabFontDC dc(this, &m_font);
        nMeasured = IsHorizontal() ? GuiDrawLayer::GetTextWidth(dc.DC(), ShownTitle(pTab), 1)
                                   : GuiDrawLayer::GetTextHeight(dc.DC(), ShownTitle(pTab), 0);
    }
    // Text gets 16 extra, with 45 as the least: a text of 20 gives 45, one of 60 gives 76.
    const int nLength = std::max(45, nMeasured + 16);
    const int nThickness = GetFitHorW();
    return IsHorizontal() ? CSize(nLength, nThickness) : CSize(nThickness, nLength);
}

CSize CGuiTabWnd::GetWindowWishSize()
{
    int nLongest = 0;
    for (int i = 0; i < m_nCount; ++i)
    {
        const CSize size = GetTabWishSize(i);
        nLongest = std::max(nLongest, static_cast<int>(IsHorizontal() ? size.cx : size.cy));
    }
    // Every tab is counted at the longest one's size: three tabs with 76 as the longest ask for
    // 228. m_nTabSpace is not included.
    const int nAlong = nLongest * m_nCount;
    const int nThickness = GetFitHorW();
    return IsHorizontal() ? CSize(nAlong, nThickness) : CSize(nThickness, nAlong);
}

void CGuiTabWnd::RecalLayout()
{
    if (m_hWnd == NULL)
        return;
    GetClientRect(&m_rectClient);
    m_rectLayout = m_rectClient;
    AjustTabs(m_rectLayout);
    Invalidate();
    UpdateWindow();
}

void CGuiTabWnd::AjustTabs(CRect& rect)
{
    if (m_nCount <= 0)
        return;
    CTabFontDC dc(this, &m_font);
    const bool bHorizontal = IsHorizontal();
    const int nCount = std::min(m_nCount, static_cast<int>(m_pArray.GetSize()));

    CGuiTabLayout::Input in;
    // The enum's number selects the case in CGuiTabLayout::Place, so the two must stay in step.
    in.nStyle = m_eLayoutStyle;
    // Place works along a single axis: left and right for a horizontal strip, top and bottom for a
    // vertical one. The loop at the end turns the spans back into rectangles.
    in.nStart = bHorizontal ? rect.left : rect.top;
    in.nEnd = bHorizontal ? rect.right : rect.bottom;
    in.nFitLength = rect.Width();
    in.nCount = nCount;
    in.nBegin = m_nShowBegin;
    in.nCurrent = m_nCurrent;
    in.nSpace = m_nTabSpace;
    in.nTabLength = m_nTabLength;
    in.fWishWidth = m_fWishWidth;
    in.nTextHeight = GuiDrawLayer::GetTextHeight(dc.DC(), CString(), 1);
    in.nImageExtent = bHorizontal ? m_nImageTabWidth : m_nImageTabHeight;
    in.bLastToEnd = !bHorizontal;
    if (m_eLayoutStyle == ELSFitText)
    {
        in.vTextWidths.resize(nCount, 0);
        for (int i = std::max(m_nShowBegin, 0); i < nCount; ++i)
            in.vTextWidths[i] =
                GuiDrawLayer::GetTextWidth(dc.DC(), static_cast<const CGuiTab*>(m_pArray[i])->m_strAltTitle, 1);
    }

    const std::vector<CGuiTabLayout::Span> spans = CGuiTabLayout::Place(in);
    for (int i = 0; i < nCount; ++i)
    {
        // An unplaced tab, such as one before m_nShowBegin, keeps the rectangle it had, so its
        // m_rect may come from an earlier layout.
        if (!spans[i].bPlaced)
            continue;
        CRect& tab = static_cast<CGuiTab*>(m_pArray[i])->m_rect;
        if (bHorizontal)
            tab.SetRect(spans[i].nStart, rect.top, spans[i].nEnd, rect.bottom);
        else
            tab.SetRect(rect.left, spans[i].nStart, rect.right, spans[i].nEnd);
    }
}
