// CBiSplitterWnd: the split as a ratio, the strip buttons and F9 maximise, the layout lock,
// deleting panes through the host, the panes' size limits and the "DualSplitWnd" XML element.
#include <Trevix/BiSplitterWnd.h>
#include <Trevix/LayoutMessages.h>
#include <algorithm>

// Holds the split as a fraction, m_dRatio: SetRadio and AdjustLayoutByRadioXml turn it into a
// pixel position, RecalcRatio derives it from the recorded position, and ToXml writes it out.
// While a pane is maximised by F9, m_dRatio instead takes a marker naming the pane, and the real
// fraction waits in m_dRatioF9. Strip button commands and F9 both go through TestMaxPane. Locking
// and deleting views are messages to the parent frame, and nested splitters are handled by
// recursion.
BOOL CBiSplitterWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nId = LOWORD(wParam);
    if (nId == ID_STRIP_SIDE)
    {
        m_bSideToggled = !m_bSideToggled;
        // The strip position decides the second argument: the side strip passes 0 for position 1
        // and 1 for position 2, while the end strip below does the opposite.
        if (m_lRightRect == 1)
            TestMaxPane(m_bSideToggled ? 1 : 0, 0);
        else if (m_lRightRect == 2)
            TestMaxPane((DWORD)m_bSideToggled, 1);
        // This repeats the rule of SideStripImage, so the two must change together, or the next
        // paint would swap the picture again.
        const bool bLeft = (m_lRightRect == 1 && m_bSideToggled) || (m_lRightRect == 2 && !m_bSideToggled);
        m_btnSide.m_pImage = bLeft ? m_pImgLeft : m_pImgRight;
    }
    else if (nId == ID_STRIP_END)
    {
        m_bEndToggled = !m_bEndToggled;
        if (m_lTopRect == 1)
            TestMaxPane((DWORD)m_bEndToggled, 1);
        else if (m_lTopRect == 2)
            TestMaxPane((DWORD)m_bEndToggled, 0);
        const bool bBottom = (m_lTopRect == 1 && m_bEndToggled) || (m_lTopRect == 2 && !m_bEndToggled);
        m_btnEnd.m_pImage = bBottom ? m_pImgBottom : m_pImgTop;
    }
    return CWnd::OnCommand(wParam, lParam);
}

// With dwF9 zero, dRatio is a fraction to apply. Otherwise the call toggles the F9 state and
// dRatio is a marker from GetF9Ratio that names the pane.
void CBiSplitterWnd::SetRadio(double dRatio, DWORD dwF9)
{
    if (dwF9 == 0)
    {
        // The ends count as invalid too, so 0 and 1 both become an even split.
        if (dRatio <= 0 || dRatio >= 1)
            dRatio = 0.5;
        m_dRatio = dRatio;
        CRect rcClient;
        if (m_hWnd != NULL)
            GetClientRect(&rcClient);
        if (!rcClient.IsRectEmpty())
        {
            // The product is cut to whole pixels: 0.25 of a client 800 wide puts the splitter at
            // 200.
            if ((m_nStyles & SS_VERT) != 0)
                SetSplitterPos((int)(rcClient.Width() * dRatio));
            else if ((m_nStyles & SS_HORZ) != 0)
                SetSplitterPos((int)(rcClient.Height() * dRatio));
        }
        RecalcLayout();
        return;
    }
    // F9 toggles; the maximised state is a flag of its own, since the ratio saved may be 0.
    if (!m_bF9Max)
    {
        if (m_lRightRect > 0)
        {
            // The strips are reset and hidden for the time of F9; leaving it shows them again,
            // untoggled.
            m_bSideToggled = 0;
            m_bSideShown = 0;
            m_btnSide.SetVisiable(FALSE);
        }
        if (m_lTopRect > 0)
        {
            m_bEndToggled = 0;
            m_bEndShown = 0;
            m_btnEnd.SetVisiable(FALSE);
        }
        // The fraction must be saved before the marker overwrites it, since leaving F9 restores it
        // from here.
        m_dRatioF9 = m_dRatio;
        m_bF9Max = true;
        m_dRatio = dRatio;
        TestMaxPane(1, dRatio == F9RatioFirst ? 0 : 1);
        SetF9LockSplit(1);
    }
    else
    {
        if (m_lRightRect > 0)
        {
            m_bSideShown = 1;
            m_btnSide.SetVisiable(TRUE);
        }
        if (m_lTopRect > 0)
        {
            m_bEndShown = 1;
            m_btnEnd.SetVisiable(TRUE);
        }
        m_dRatio = m_dRatioF9;
        m_dRatioF9 = 0;
        m_bF9Max = false;
        // The pane is taken from the argument, because m_dRatio already holds the restored
        // fraction and no longer the marker.
        TestMaxPane(0, dRatio == F9RatioFirst ? 0 : 1);
        SetF9LockSplit(0);
    }
}

// Applies the ratio kept in m_dRatioXml once the window has a size. With an empty client area it
// returns early and keeps the value for a later call.
void CBiSplitterWnd::AdjustLayoutByRadioXml()
{
    CRect rcClient;
    if (m_hWnd != NULL)
        GetClientRect(&rcClient);
    if (rcClient.IsRectEmpty())
        return;
    m_dRatio = m_dRatioXml;
    m_dRatioXml = 0;
    if ((m_nStyles & SS_VERT) != 0)
        SetSplitterPos((int)(m_dRatio * rcClient.Width()));
    else if ((m_nStyles & SS_HORZ) != 0)
        SetSplitterPos((int)(m_dRatio * rcClient.Height()));
}

// Position 300 in an extent of 1200 gives 0.25. The cast avoids an integer division, and without a
// recorded extent the old ratio stays.
void CBiSplitterWnd::RecalcRatio()
{
    if (m_nRecordedExtent > 0)
        m_dRatio = (double)m_nRecordedPos / m_nRecordedExtent;
}

double CBiSplitterWnd::GetF9Ratio(CWnd* pView) const
{
    if (pView == NULL)
        return 0;
    if (pView == m_aPane[0].m_pView)
        return F9RatioFirst;
    if (pView == m_aPane[1].m_pView)
        return F9RatioSecond;
    return 0;
}

// Comparing doubles exactly works here because the marker is stored unchanged and never
// calculated.
CWnd* CBiSplitterWnd::GetF9MaxPane() const
{
    if (!m_bF9Max)
        return NULL;
    if (m_dRatio == F9RatioFirst)
        return m_aPane[0].m_pView;
    if (m_dRatio == F9RatioSecond)
        return m_aPane[1].m_pView;
    return NULL;
}

void CBiSplitterWnd::SetF9LockSplit(DWORD dwLock)
{
    CLayoutHost::SendToParentFrame(this, WM_LAYOUT_SETF9LOCK, dwLock);
}

DWORD CBiSplitterWnd::IsF9LockSplit()
{
    return (DWORD)CLayoutHost::SendToParentFrame(this, WM_LAYOUT_GETF9LOCK);
}

// The lock counts only when the parent frame says it is a builder; otherwise the split is reported
// as unlocked.
BOOL CBiSplitterWnd::IsLockedSplit()
{
    if (CLayoutHost::SendToParentFrame(this, WM_LAYOUT_ISBUILDER) == 0)
        return FALSE;
    return CLayoutHost::SendToParentFrame(this, WM_LAYOUT_ISLOCKED) != 0;
}

// Acts only while both panes have a view. A nested splitter is emptied view by view, a layout view
// is reported to the frame, and another kind of window is left alone.
void CBiSplitterWnd::DelPane(UINT nPane)
{
    if (nPane > 1 || m_aPane[0].m_pView == NULL || m_aPane[1].m_pView == NULL)
        return;
    CWnd* pView = m_aPane[nPane].m_pView;
    CBiSplitterWnd* pNested = DYNAMIC_DOWNCAST(CBiSplitterWnd, pView);
    if (pNested != NULL)
        DelAllChildTamselView(pNested);
    else if (CLayoutHost::IsLayoutView(pView))
        CLayoutHost::SendToParentFrame(this, WM_LAYOUT_DELETEVIEW, (WPARAM)pView);
}

// The recursion stays on the outer splitter, so each message goes out through this window and not
// through a nested one that may be deleted on the way.
void CBiSplitterWnd::DelAllChildTamselView(CBiSplitterWnd* pSplitter)
{
    if (pSplitter == NULL || pSplitter->m_aPane[0].m_pView == NULL || pSplitter->m_aPane[1].m_pView == NULL)
        return;
    // Both views are read first: the host may delete the nested splitter with its views.
    CWnd* aViews[2] = {pSplitter->m_aPane[0].m_pView, pSplitter->m_aPane[1].m_pView};
    for (CWnd* pView : aViews)
    {
        CBiSplitterWnd* pNested = DYNAMIC_DOWNCAST(CBiSplitterWnd, pView);
        if (pNested != NULL)
            DelAllChildTamselView(pNested);
        else if (CLayoutHost::IsLayoutView(pView))
            CLayoutHost::SendToParentFrame(this, WM_LAYOUT_DELETEVIEW, (WPARAM)pView);
    }
}

// Combines the limits of both views: sums along the split, and the stricter value across it. Side
// by side, minimums of 100x50 and 150x80 give 250x80.
void CBiSplitterWnd::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    Default();
    const POINT ptMaxTrack = lpMMI->ptMaxTrackSize;
    lpMMI->ptMinTrackSize.x = 0;
    lpMMI->ptMinTrackSize.y = 0;
    const bool bSideBySide = (m_nStyles & SS_VERT) != 0;
    for (int i = 0; i < 2; ++i)
    {
        CWnd* pView = m_aPane[i].m_pView;
        if (pView == NULL || !::IsWindow(pView->m_hWnd))
            continue;
        // Each view answers into its own copy, so its reply cannot overwrite the totals being
        // built.
        MINMAXINFO info = *lpMMI;
        pView->SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&info);
        POINT& ptMin = lpMMI->ptMinTrackSize;
        POINT& ptMax = lpMMI->ptMaxTrackSize;
        if (bSideBySide)
        {
            ptMin.x += info.ptMinTrackSize.x;
            ptMin.y = std::max(ptMin.y, info.ptMinTrackSize.y);
            ptMax.x += info.ptMaxTrackSize.x;
            ptMax.y = std::min(ptMax.y, info.ptMaxTrackSize.y);
        }
        else
        {
            ptMin.y += info.ptMinTrackSize.y;
            ptMin.x = std::max(ptMin.x, info.ptMinTrackSize.x);
            ptMax.y += info.ptMaxTrackSize.y;
            ptMax.x = std::min(ptMax.x, info.ptMaxTrackSize.x);
        }
    }
    // The sums start from the default maximum and can exceed it, so they are cut back to it here.
    lpMMI->ptMaxTrackSize.x = std::min(lpMMI->ptMaxTrackSize.x, ptMaxTrack.x);
    lpMMI->ptMaxTrackSize.y = std::min(lpMMI->ptMaxTrackSize.y, ptMaxTrack.y);
}

// Writes this element with both views inside it, pane 0 first, and recurses into nested splitters.
// If a view is missing, the result is an empty string.
CString CBiSplitterWnd::ToXml(CView* pActiveView)
{
    if (m_aPane[0].m_pView == NULL || m_aPane[1].m_pView == NULL)
        return CString();
    RecalcRatio();
    // While a pane is maximised by F9 the split as it was before is written.
    double dRatio = m_bF9Max ? m_dRatioF9 : m_dRatio;
    // A ratio of 0 means none is known yet: the loaded one not yet applied comes next, then an
    // even split.
    if (dRatio == 0)
        dRatio = m_dRatioXml;
    if (dRatio == 0)
        dRatio = 0.5;
    CString strFormat;
    // The doubled percent sign survives as one, giving the format %0.15lf; a ratio of 0.25 is then
    // written as a percentage, 25 followed by fifteen decimals.
    strFormat.Format(L"%%0.%dlf", 15);
    CString strScale;
    strScale.Format(strFormat, dRatio * 100);
    CString strXml;
    strXml.Format(L"<%s isH=\"%s\" Scale=\"%s\" RightRect=\"%ld\" TopRect=\"%ld\" CanDrag=\"%s\" ShowFirst=\"%s\">  \n",
                  L"DualSplitWnd", (m_nStyles & SS_VERT) != 0 ? L"0" : L"1", strScale.GetString(), m_lRightRect,
                  m_lTopRect, m_dwCanDrag != 0 ? L"1" : L"0", m_dwShowFirst != 0 ? L"1" : L"0");
    for (int i = 0; i < 2; ++i)
    {
        CWnd* pView = m_aPane[i].m_pView;
        CBiSplitterWnd* pNested = DYNAMIC_DOWNCAST(CBiSplitterWnd, pView);
        if (CLayoutHost::IsLayoutView(pView))
            strXml += CLayoutHost::TakeText(CLayoutHost::SendTo(pView, WM_LAYOUT_GETXML, (WPARAM)pActiveView));
        else if (pNested != NULL)
            strXml += pNested->ToXml(pActiveView);
    }
    strXml += L"</DualSplitWnd>\n";
    return strXml;
}

DWORD CBiSplitterWnd::FromXml(TiXmlElement* /*pElement*/)
{
    return 1;
}
