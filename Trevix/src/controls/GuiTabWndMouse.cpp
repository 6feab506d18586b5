// CGuiTabWnd: clicks, hover and tips.
#include <Trevix/GuiTabWnd.h>
#include "TrackMouse.h"

// Maps mouse positions to tabs and acts on them: HitTab scans from the first shown tab and returns
// the index holding the point, or -1, which the click, hover and timer handlers build on. Clicks
// and moves hide the tip window and the timer fills it. Hover leaves its result in m_nHotTab,
// which the painting of image tabs reads.
int CGuiTabWnd::HitTab(CPoint point) const
{
    for (int i = m_nShowBegin < 0 ? 0 : m_nShowBegin; i < m_nCount && i < m_pArray.GetSize(); ++i)
    {
        if (static_cast<const CGuiTab*>(m_pArray[i])->m_rect.PtInRect(point))
            return i;
    }
    return -1;
}

void CGuiTabWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    const int nHit = HitTab(point);
    if (nHit < 0)
    {
        m_tipWnd.Hide();
        return;
    }
    if (m_bImageMode)
    {
        // Image tabs carry a close area at their right end.
        CRect rcClose = static_cast<const CGuiTab*>(m_pArray[nHit])->m_rect;
        if (m_eGraphicStyle == EGSBitmap)
            rcClose.left = rcClose.right - m_nImageTabWidth / 6;
        else if (m_eGraphicStyle == EGSPng)
        {
            // With a right edge of 200 this gives x 170 to 184, since PtInRect excludes the right
            // edge.
            rcClose.left = rcClose.right - 30;
            rcClose.right -= 15;
        }
        if (rcClose.PtInRect(point))
        {
            DeleteTab(nHit);
            return;
        }
    }
    // Stays 0 without a callback, so the click selects the tab; a nonzero answer suppresses that.
    unsigned long nConsumed = 0;
    if (m_pCallback != NULL)
        nConsumed = m_pCallback->OnLButtonDown2(point, nHit);
    m_tipWnd.Hide();
    if (nConsumed != 0)
        return;
    SetCurtab(nHit, false);
}

void CGuiTabWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // Windows may send this message for an unmoved pointer, which must not hide the tip.
    if (point != m_ptLastMouse)
    {
        m_ptLastMouse = point;
        m_tipWnd.Hide();
    }
    if (m_eLayoutStyle == ELSImageSize)
    {
        const int nHit = HitTab(point);
        if (nHit >= 0)
            m_nHotTab = nHit;
        Invalidate();
        TrackMouse(m_hWnd);
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CGuiTabWnd::OnMouseLeave()
{
    // Painting tests for the current tab first, so no tab is drawn hot now.
    m_nHotTab = m_nCurrent;
    Invalidate();
}

void CGuiTabWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != 1)
    {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    KillTimer(1);
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    CRect rcClient;
    GetClientRect(&rcClient);
    if (!rcClient.PtInRect(point))
        return;
    const int nHit = HitTab(point);
    const CGuiTab* pTab = nHit >= 0 ? static_cast<const CGuiTab*>(m_pArray[nHit]) : NULL;
    if (pTab != NULL && !pTab->m_strTip.IsEmpty())
        m_tipWnd.Show(point, pTab->m_strTip + L"\n", m_strTipTitle, ESTTDefault, false);
    else
        m_tipWnd.Hide();
}
