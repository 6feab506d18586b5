// CBiSplitterWnd: laying out the panes, the gap and the strips in the client area.
#include <Trevix/BiSplitterWnd.h>

// Turns the pane flags, styles and gap position into rectangles for the panes, captions, buttons,
// strips, views and gap. RecalcLayout() picks a case from the flags, and RecalcSplit() places the
// gap when both panes are shown and neither is gripped; both hand out the space through
// RecalcPane() and RecalcGap(). These steps compute and invalidate but move no view window. Layout
// also writes state back: it clears m_bVisible on a pane it collapses and stores the clamped gap
// position, so a run starts from what the last one left.
void CBiSplitterWnd::SetPaneEmpty(CPane* pPane)
{
    pPane->m_rcPane.SetRectEmpty();
    pPane->m_rcCaption.SetRectEmpty();
    pPane->m_btnClose.m_rect.SetRectEmpty();
    pPane->m_rcView.SetRectEmpty();
    pPane->m_rcSideStrip.SetRectEmpty();
    pPane->m_rcEndStrip.SetRectEmpty();
}

int CBiSplitterWnd::CaptionHeight(UINT nStyles) const
{
    switch (nStyles & PS_CAPTION_MASK)
    {
    case PS_SMALLCAPTION:
        return m_nSmCaptionHeight;
    case PS_LARGECAPTION:
        return m_nCaptionHeight;
    default:
        return 0;
    }
}

void CBiSplitterWnd::RecalcLayout()
{
    if (m_dRatioXml != 0)
    {
        AdjustLayoutByRadioXml();
        return;
    }
    if (m_hWnd == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // Each flag has its own bit: two shown panes side by side give 16 + 4 = 20, and stacked with
    // the second gripped 16 + 4 + 2 + 1 = 23.
    const int nCase = (m_aPane[0].m_bVisible ? 16 : 0) | (m_aPane[0].m_bGripped ? 8 : 0) |
                      (m_aPane[1].m_bVisible ? 4 : 0) | (m_aPane[1].m_bGripped ? 2 : 0) |
                      ((m_nStyles & SS_HORZ) != 0 ? 1 : 0);
    const bool bStacked = (nCase & 1) != 0;
    switch (nCase)
    {
    case 0: case 1: case 2: case 3: case 8: case 9:
        m_aPane[0].m_bVisible = FALSE;
        m_aPane[1].m_bVisible = FALSE;
        m_gap.HideGap(false);
        InvalidateRect(NULL, TRUE);
        break;
    // Both panes gripped, with both shown or both hidden: the rectangles stay as they are.
    // GripPane() does not lead here, since it clears the other pane's grip.
    case 10: case 11: case 30: case 31:
        break;
    case 4: case 5: case 6: case 7: case 12: case 13: case 14: case 15:
        m_gap.HideGap(false);
        m_aPane[0].m_bVisible = FALSE;
        RecalcPane(1, rcClient);
        InvalidateRect(NULL, FALSE);
        break;
    case 16: case 17: case 18: case 19: case 24: case 25: case 26: case 27:
        m_gap.HideGap(false);
        m_aPane[1].m_bVisible = FALSE;
        RecalcPane(0, rcClient);
        InvalidateRect(NULL, FALSE);
        break;
    case 20: case 21:
        RecalcSplit(rcClient, bStacked);
        break;
    case 22: case 23:
    {
        // The second pane is gripped: the gap parks at the far edge, the first pane takes the rest.
        const int nGap = (int)m_nGapWidth;
        CRect rcFirst(rcClient);
        if (bStacked)
        {
            rcFirst.bottom = rcClient.bottom - nGap;
            RecalcGap(0, rcFirst.bottom, rcClient.right, rcClient.bottom);
        }
        else
        {
            rcFirst.right = rcClient.right - nGap;
            RecalcGap(rcFirst.right, 0, rcClient.right, rcClient.Height());
        }
        RecalcPane(0, rcFirst);
        m_gap.ShowGap(true);
        m_aPane[1].m_bVisible = FALSE;
        InvalidateRect(NULL, FALSE);
        break;
    }
    case 28: case 29:
    {
        // The first pane is gripped: the gap parks at the near edge. In a client 600 wide with a
        // 4-pixel gap it covers 0 to 4 and the second pane 4 to 600.
        const int nGap = (int)m_nGapWidth;
        CRect rcSecond(rcClient);
        if (bStacked)
        {
            RecalcGap(0, 0, rcClient.right, nGap);
            rcSecond.top = nGap;
        }
        else
        {
            RecalcGap(0, 0, nGap, rcClient.Height());
            rcSecond.left = nGap;
        }
        RecalcPane(1, rcSecond);
        m_gap.ShowGap(true);
        m_aPane[0].m_bVisible = FALSE;
        InvalidateRect(NULL, FALSE);
        break;
    }
    default:
        break;
    }
    for (int i = 0; i < 2; ++i)
    {
        CBiSplitterWnd* pNested = DYNAMIC_DOWNCAST(CBiSplitterWnd, m_aPane[i].m_pView);
        if (pNested != NULL)
            pNested->RecalcLayout();
    }
}

// Windows normally fills this structure before sending WM_GETMINMAXINFO; here the message is sent
// by hand, so the defaults are set first and stand if the view does not answer. They give a pane a
// minimum width but no minimum height.
void CBiSplitterWnd::InitMinMaxInfo(MINMAXINFO& info)
{
    memset(&info, 0, sizeof(info));
    info.ptMaxSize.x = ::GetSystemMetrics(SM_CXMAXIMIZED);
    info.ptMaxSize.y = ::GetSystemMetrics(SM_CYMAXIMIZED);
    info.ptMaxTrackSize.x = ::GetSystemMetrics(SM_CXMAXTRACK);
    info.ptMaxTrackSize.y = ::GetSystemMetrics(SM_CYMAXTRACK);
    info.ptMinTrackSize.x = ::GetSystemMetrics(SM_CXMINTRACK);
    info.ptMinTrackSize.y = 0;
}

void CBiSplitterWnd::GetPaneMinMaxInfo(int nPane, MINMAXINFO& info)
{
    InitMinMaxInfo(info);
    CWnd* pView = m_aPane[nPane].m_pView;
    if (pView != NULL && ::IsWindow(pView->m_hWnd))
        pView->SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&info);
}

// Both panes shown: side by side (x, widths) or stacked (y, heights).
void CBiSplitterWnd::RecalcSplit(const CRect& rcClient, bool bStacked)
{
    // An empty client would clamp the gap to a useless place and store it.
    if (rcClient.IsRectEmpty())
        return;
    const int nExtent = bStacked ? rcClient.Height() : rcClient.Width();
    const int nStart = bStacked ? rcClient.top : rcClient.left;
    const int nEnd = bStacked ? rcClient.bottom : rcClient.right;
    // No reference yet, because SetSplitterPos() ran before the window had a size or not at all.
    if (m_nRecordedExtent <= 0)
    {
        m_nRecordedPos = m_nSplitterPos;
        m_nRecordedExtent = nExtent;
    }
    int nPos = m_nSplitterPos;
    switch (m_nStyles & SS_POS_RULE)
    {
    case SS_POS_SECOND_KEEPS:
        // The second pane keeps its size: 300 of 800 becomes 500 of 1000. The result is recorded
        // before the clamping below, so a squeeze to 200 records -300, and growing back to 800
        // returns 300.
        nPos = nExtent + m_nRecordedPos - m_nRecordedExtent;
        m_nRecordedExtent = nExtent;
        m_nRecordedPos = nPos;
        break;
    case SS_POS_RELATIVE:
        // The recorded pair is not updated, so rounding does not build up over many resizes.
        nPos = ::MulDiv(m_nRecordedPos, nExtent, m_nRecordedExtent);
        break;
    default:
        break;
    }
    const int b0 = BorderWidth(m_aPane[0].m_nStyles);
    const int b1 = BorderWidth(m_aPane[1].m_nStyles);
    const int g = (int)m_nGapWidth;
    // The limits apply to the pane inside its leading border: with a border of 1 and a minimum of
    // 136 this step moves the gap to 137 at least.
    if (m_aPane[0].m_pView != NULL)
    {
        MINMAXINFO info;
        GetPaneMinMaxInfo(0, info);
        const int nMax = bStacked ? info.ptMaxTrackSize.y : info.ptMaxTrackSize.x;
        const int nMin = bStacked ? info.ptMinTrackSize.y : info.ptMinTrackSize.x;
        if (nPos - nStart - b0 > nMax)
            nPos = nStart + b0 + nMax;
        if (nPos - nStart - b0 < nMin)
            nPos = nStart + b0 + nMin;
    }
    // Coming second, this pane's limits win when both cannot be met. An extent of 200 with a gap
    // of 4, no borders and two minimums of 136 first gives 136, then 60.
    if (m_aPane[1].m_pView != NULL)
    {
        MINMAXINFO info;
        GetPaneMinMaxInfo(1, info);
        const int nMax = bStacked ? info.ptMaxTrackSize.y : info.ptMaxTrackSize.x;
        const int nMin = bStacked ? info.ptMinTrackSize.y : info.ptMinTrackSize.x;
        if (nEnd - nPos - b1 - g > nMax)
            nPos = nEnd - b1 - g - nMax;
        if (nEnd - nPos - b1 - g < nMin)
            nPos = nEnd - b1 - g - nMin;
    }
    // Finally room is kept for both borders of each pane; if there is too little, the second check
    // wins.
    if (nPos < 2 * b0)
        nPos = 2 * b0;
    if (nPos > nExtent - 2 * b1 - g)
        nPos = nExtent - 2 * b1 - g;
    m_nSplitterPos = nPos;
    if (bStacked)
    {
        RecalcPane(0, CRect(rcClient.left, rcClient.top, rcClient.right, nPos));
        RecalcPane(1, CRect(rcClient.left, nPos + g, rcClient.right, rcClient.bottom));
        RecalcGap(0, nPos, rcClient.right, nPos + g);
    }
    else
    {
        RecalcPane(0, CRect(rcClient.left, rcClient.top, nPos, rcClient.bottom));
        RecalcPane(1, CRect(nPos + g, rcClient.top, rcClient.right, rcClient.bottom));
        RecalcGap(nPos, 0, nPos + g, rcClient.Height());
    }
    m_gap.ShowGap(true);
    InvalidateRect(NULL, FALSE);
}

// The caption is placed first and then the strips, because the view rectangle is what they leave
// inside the border.
void CBiSplitterWnd::RecalcPane(int nPane, const CRect& rcPane)
{
    CPane& pane = m_aPane[nPane];
    const UINT nStyles = pane.m_nStyles;
    const int b = BorderWidth(nStyles);
    const int cb = CaptionBorderWidth(nStyles);
    const bool b3D = (m_nStyles & SS_3D) != 0;
    pane.m_rcPane = rcPane;
    const UINT nCaption = nStyles & PS_CAPTION_MASK;
    if (nCaption == PS_SMALLCAPTION || nCaption == PS_LARGECAPTION)
    {
        const int h = CaptionHeight(nStyles);
        pane.m_rcCaption.SetRect(rcPane.left + b, rcPane.top + b, rcPane.right - b,
                                 rcPane.top + b + h + cb * (b3D ? 2 : 1));
        if ((nStyles & PS_CLOSEBTN) != 0)
        {
            // The button is a square of the caption height; in a caption too narrow for it, an
            // empty rectangle keeps HitTest() from finding it.
            if (pane.m_rcCaption.Width() < h + 2 * cb)
            {
                pane.m_btnClose.m_rect.SetRectEmpty();
            }
            else
            {
                const int nRight = pane.m_rcCaption.right - cb;
                const int nTop = pane.m_rcCaption.top + (b3D ? cb : 0);
                pane.m_btnClose.m_rect.SetRect(nRight - h, nTop, nRight, nTop + h);
            }
        }
    }
    else
    {
        pane.m_rcCaption.SetRectEmpty();
        pane.m_btnClose.m_rect.SetRectEmpty();
        pane.m_rcSideStrip.SetRectEmpty();
        pane.m_rcEndStrip.SetRectEmpty();
    }
    // The whole style word is compared, so one more bit set means no strip. With the pane ending
    // at 300, a strip width of 8 and a border of 1, the strip runs from 292 to 299 and the view
    // ends at 292.
    if (nStyles == PS_STRIP_RIGHT && m_bSideShown)
        pane.m_rcSideStrip.SetRect(rcPane.right - m_nSideStripWidth, rcPane.top, rcPane.right - b, rcPane.bottom);
    else if (nStyles == PS_STRIP_LEFT && m_bSideShown)
        pane.m_rcSideStrip.SetRect(rcPane.left + b, rcPane.top, rcPane.left + m_nSideStripWidth, rcPane.bottom);
    if (nStyles == PS_STRIP_TOP && m_bEndShown)
        pane.m_rcEndStrip.SetRect(rcPane.left, rcPane.top + b, rcPane.right, rcPane.top + m_nEndStripHeight);
    else if (nStyles == PS_STRIP_BOTTOM && m_bEndShown)
        pane.m_rcEndStrip.SetRect(rcPane.left, rcPane.bottom - m_nEndStripHeight, rcPane.right, rcPane.bottom - b);

    pane.m_rcView.left = rcPane.left + b;
    pane.m_rcView.right = rcPane.right - b;
    pane.m_rcView.top = rcPane.top + b + pane.m_rcCaption.Height();
    pane.m_rcView.bottom = rcPane.bottom - b;
    if (nStyles == PS_STRIP_LEFT && m_bSideShown)
        pane.m_rcView.left += pane.m_rcSideStrip.Width();
    if (nStyles == PS_STRIP_RIGHT && m_bSideShown)
        pane.m_rcView.right -= pane.m_rcSideStrip.Width();
    if (nStyles == PS_STRIP_TOP && m_bEndShown)
        pane.m_rcView.top += pane.m_rcEndStrip.Height();
    if (nStyles == PS_STRIP_BOTTOM && m_bEndShown)
        pane.m_rcView.bottom -= pane.m_rcEndStrip.Height();
}

void CBiSplitterWnd::RecalcGap(int nLeft, int nTop, int nRight, int nBottom)
{
    m_gap.m_rect.SetRect(nLeft, nTop, nRight, nBottom);
    const bool bSideBySide = (m_nStyles & SS_HORZ) == 0;
    for (int i = 0; i < 2; ++i)
    {
        CBtn& grip = m_gap.m_btn[i];
        if ((m_aPane[i].m_nStyles & PS_GRIP_MASK) == 0)
        {
            grip.m_rect.SetRectEmpty();
            continue;
        }
        if (bSideBySide)
        {
            const int cy = ::GetSystemMetrics(SM_CYSIZE);
            // The two buttons lie around the middle, two heights apart: with the middle at 200 and
            // a height of 20 they cover 160 to 180 and 220 to 240.
            const int nTopBtn = nTop + (nBottom - nTop) / 2 + (3 * i - 2) * cy;
            grip.m_rect.SetRect(nLeft, nTopBtn, nRight, nTopBtn + cy);
        }
        else
        {
            const int cx = ::GetSystemMetrics(SM_CXSIZE);
            const int nLeftBtn = nLeft + (nRight - nLeft) / 2 + (3 * i - 2) * cx;
            grip.m_rect.SetRect(nLeftBtn, nTop, nLeftBtn + cx, nBottom);
        }
    }
}
