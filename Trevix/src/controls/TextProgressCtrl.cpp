// CTextProgressCtrl: the progress bar with a text that inverts over the bar.
#include <Trevix/TextProgressCtrl.h>
#include <Trevix/MemDC.h>
#include <limits.h>

// Draws a progress bar in two colours with a text centred over it, and keeps position and range in
// its own members. SetPos stores the position and redraws at once when the bar's width in pixels
// has changed. OnPaint works the width out again through BarWidthFor, so the cached m_nBarWidth
// serves only to decide on a redraw. Set the range before the position: with minimum and maximum
// equal, the bar has no width.
BEGIN_MESSAGE_MAP(CTextProgressCtrl, CProgressCtrl)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, &CTextProgressCtrl::OnSetText)
    ON_MESSAGE(WM_GETTEXT, &CTextProgressCtrl::OnGetText)
END_MESSAGE_MAP()

CTextProgressCtrl::CTextProgressCtrl()
    : m_nPos(0), m_nStep(1), m_nMax(0), m_nMin(0), m_bShowText(TRUE), m_nBarWidth(-1),
      m_clrBar(::GetSysColor(COLOR_HIGHLIGHT)), m_clrBk(::GetSysColor(COLOR_WINDOW)),
      m_clrTextOverBk(::GetSysColor(COLOR_HIGHLIGHT)), m_clrTextOverBar(::GetSysColor(COLOR_WINDOW))
{
}

CTextProgressCtrl::~CTextProgressCtrl()
{
    m_font.DeleteObject();
}

int CTextProgressCtrl::BarWidthFor(int nWidth) const
{
    if (m_nMax == m_nMin)
        return 0;
    // Width x (position - minimum) exceeds an int long before a progress does: 64 bits,
    // truncated like the integer division it replaces.
    const long long nWidth64 = static_cast<long long>(nWidth) * (static_cast<long long>(m_nPos) - m_nMin) /
                               (static_cast<long long>(m_nMax) - m_nMin);
    // The result is not limited to the control: 200 pixels, a range of 0 to 1 and position INT_MAX
    // exceed an int. OnPaint cuts it to the client width.
    if (nWidth64 > INT_MAX)
        return INT_MAX;
    if (nWidth64 < INT_MIN)
        return INT_MIN;
    return static_cast<int>(nWidth64);
}

int CTextProgressCtrl::SetPos(int nPos)
{
    // Without a window the position is not stored either.
    if (!::IsWindow(m_hWnd))
        return -1;
    const int nOld = m_nPos;
    m_nPos = nPos;
    CRect rcClient;
    GetClientRect(rcClient);
    const int nBarWidth = BarWidthFor(rcClient.Width());
    // With 200 pixels and a range of 0 to 1000, positions 500 to 504 all give 100 pixels and cause
    // no redraw; 505 gives 101.
    if (nBarWidth != m_nBarWidth)
    {
        m_nBarWidth = nBarWidth;
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    return nOld;
}

int CTextProgressCtrl::SetStep(int nStep)
{
    const int nOld = m_nStep;
    m_nStep = nStep;
    return nOld;
}

void CTextProgressCtrl::SetRange32(int nLower, int nUpper)
{
    // Nothing is redrawn here; the new range shows at the next paint.
    m_nMin = nLower;
    m_nMax = nUpper;
}

void CTextProgressCtrl::GetRange32(int& nLower, int& nUpper) const
{
    nLower = m_nMin;
    nUpper = m_nMax;
}

void CTextProgressCtrl::SetShowText(int nShow)
{
    const BOOL bShow = nShow != 0;
    if (bShow != m_bShowText && ::IsWindow(m_hWnd))
        Invalidate();
    m_bShowText = bShow;
}

CString CTextProgressCtrl::GetPosText() const
{
    CString StrText;
    StrText.Format(L"%d/%d", m_nPos, m_nMax);
    return StrText;
}

void CTextProgressCtrl::SetTextFont(CFont* pFont)
{
    if (pFont == NULL || pFont->GetSafeHandle() == NULL)
        return;
    LOGFONTW lf;
    if (pFont->GetLogFont(&lf) == 0)
        return;
    // The description is copied out before the old font goes, so pFont may even be m_font itself.
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&lf);
}

BOOL CTextProgressCtrl::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the whole client area, so erasing first would only flicker.
    return TRUE;
}

void CTextProgressCtrl::OnSize(UINT nType, int cx, int cy)
{
    CProgressCtrl::OnSize(nType, cx, cy);
    // No bar of zero or more pixels equals -1, so the next SetPos redraws after a size change.
    m_nBarWidth = -1;
}

LRESULT CTextProgressCtrl::OnSetText(WPARAM, LPARAM)
{
    return Default();
}

LRESULT CTextProgressCtrl::OnGetText(WPARAM, LPARAM)
{
    return 0;
}

void CTextProgressCtrl::OnPaint()
{
    CPaintDC dcPaint(this);
    if (m_nMax < m_nMin)
        return;
    CRect rcClient;
    GetClientRect(rcClient);
    CMemDC dc(&dcPaint, rcClient);

    int nBar = BarWidthFor(rcClient.Width());
    if (nBar < 0)
        nBar = 0;
    // Position 150 in a range of 0 to 100 gives 300 pixels on a control 200 wide; it is drawn as
    // 200.
    if (nBar > rcClient.Width())
        nBar = rcClient.Width();
    const CRect rcBar(rcClient.left, rcClient.top, rcClient.left + nBar, rcClient.bottom);
    const CRect rcRest(rcBar.right, rcClient.top, rcClient.right, rcClient.bottom);
    dc.FillSolidRect(rcBar, m_clrBar);
    dc.FillSolidRect(rcRest, m_clrBk);

    if (!m_bShowText)
        return;
    CFont* pOldFont = NULL;
    // The first paint without a font copies the parent's into m_font and draws with the parent's;
    // later paints use the copy.
    if (m_font.GetSafeHandle() == NULL)
    {
        CWnd* pParent = GetParent();
        CFont* pParentFont = pParent != NULL ? pParent->GetFont() : NULL;
        SetTextFont(pParentFont);
        if (pParentFont != NULL)
            pOldFont = dc.SelectObject(pParentFont);
    }
    else
        pOldFont = dc.SelectObject(&m_font);
    const CString StrText = m_StrText.IsEmpty() ? GetPosText() : m_StrText;
    dc.SetBkMode(TRANSPARENT);

    // The same text is drawn twice in the same place, clipped to the bar and then to the rest, so
    // a letter on the edge changes colour in the middle.
    CRgn rgn;
    rgn.CreateRectRgnIndirect(rcBar);
    dc.SelectClipRgn(&rgn);
    dc.SetTextColor(m_clrTextOverBar);
    CRect rcText = rcClient;
    dc.DrawText(StrText, rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    rgn.SetRectRgn(rcRest);
    dc.SelectClipRgn(&rgn);
    dc.SetTextColor(m_clrTextOverBk);
    rcText = rcClient;
    dc.DrawText(StrText, rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectClipRgn(NULL);
    if (pOldFont != NULL)
        dc.SelectObject(pOldFont);
}
