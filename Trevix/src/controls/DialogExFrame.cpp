// CDialogEx: the frame's layout, its hit test and the caption buttons under the pointer.
#include <Trevix/DialogEx.h>

// Derives the caption, frame and button rectangles from the window's measurements and answers hit
// tests and mouse messages from them. The client area is inset first; CalcNcSize then reads back
// where the client lies, so it must run again after a change of size or style before the
// rectangles can be relied on. They are in window coordinates, so a screen point goes through
// ScreenToWindowPoint before it is compared. The mouse handlers record the result in
// m_nButtonState, which the painting code reads, and a release posts the system command.
void CDialogEx::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    // The first rectangle is the same whether or not the valid rectangles are asked for.
    RECT& rc = lpncsp->rgrc[0];
    rc.top += CaptionHeight;
    rc.left += m_nBorderWidth;
    rc.right -= m_nBorderWidth;
    rc.bottom -= m_nBorderWidth;
}

void CDialogEx::CalcNcSize()
{
    if (!::IsWindow(m_hWnd))
        return;
    m_bToolWindow = (GetExStyle() & WS_EX_TOOLWINDOW) != 0;
    if (m_bToolWindow)
        m_bCloseOnly = true;
    m_bCloseOnly = (GetStyle() & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) == 0;

    CRect rcWindow, rcClient;
    GetWindowRect(rcWindow);
    GetClientRect(rcClient);
    ClientToScreen(rcClient);
    const int nWidth = rcWindow.Width();
    const int nHeight = rcWindow.Height();
    // These offsets follow from the insets made in OnNcCalcSize: with a border of 4 the client
    // starts 4 pixels inside the window, so nLeft is 4.
    const int nLeft = rcClient.left - rcWindow.left;
    const int nTop = rcClient.top - rcWindow.top;
    const int nBottom = rcWindow.bottom - rcClient.bottom;
    const int nClientWidth = rcClient.Width();
    const int nClientHeight = rcClient.Height();

    m_rcCaption.SetRect(0, 0, nWidth, nTop);
    if (IsIconic())
    {
        m_rcCaption.SetRect(0, 0, nWidth, nHeight);
        m_rcLeft.SetRectEmpty();
        m_rcRight.SetRectEmpty();
        m_rcBottom.SetRectEmpty();
    }
    else
    {
        // The side strips run from the window's top to the client's bottom, and the bottom strip
        // takes the full width below them.
        m_rcLeft.SetRect(0, 0, nLeft, nTop + nClientHeight);
        m_rcRight.SetRect(nLeft + nClientWidth, 0, nWidth, nTop + nClientHeight);
        m_rcBottom.SetRect(0, nTop + nClientHeight, nWidth, nTop + nClientHeight + nBottom);
        // nLeft serves as the height here, so the top strip is as thick as the sides and covers
        // the first rows of the caption.
        m_rcTop.SetRect(0, 0, nWidth, nLeft);
    }

    const int nButton = m_bToolWindow ? 15 : 18;
    // The height is cut to the caption, the width is not. A caption of 30 with 18-pixel buttons
    // leaves 12 spare rows, so the buttons run from 6 to 24; a caption of 12 gives buttons from 0
    // to 12.
    int nButtonHeight = m_rcCaption.Height() < nButton ? m_rcCaption.Height() : nButton;
    if (nButtonHeight < 0)
        nButtonHeight = 0;
    m_rcClose.right = nWidth - 5;
    m_rcClose.left = m_rcClose.right - nButton;
    const int nSpare = (m_rcCaption.Height() - nButtonHeight) / 2;
    m_rcClose.top = nSpare > 0 ? nSpare : 0;
    m_rcClose.bottom = m_rcClose.top + nButtonHeight;

    if (m_bToolWindow || m_bCloseOnly)
    {
        // Empty rectangles contain no point, so hit tests pass them by, and their zero left edge
        // tells the caption text to stop at the close button instead.
        m_rcMax.SetRectEmpty();
        m_rcMin.SetRectEmpty();
    }
    else
    {
        m_rcMax = m_rcClose;
        // In a window 300 wide with 18-pixel buttons, close spans 277 to 295, maximize 259 to 277
        // and minimize 241 to 259; PtInRect leaves out the right edge, so no point belongs to two.
        m_rcMax.OffsetRect(-nButton, 0);
        m_rcMin = m_rcMax;
        m_rcMin.OffsetRect(-nButton, 0);
    }
}

CPoint CDialogEx::ScreenToWindowPoint(CPoint point) const
{
    ScreenToClient(&point);
    // The client origin lies one left border and one caption height inside the window, so adding
    // both makes the window's corner (0, 0).
    point.Offset(m_rcLeft.Width(), m_rcCaption.Height());
    return point;
}

LRESULT CDialogEx::OnNcHitTest(CPoint point)
{
    const CPoint pt = ScreenToWindowPoint(point);
    if (m_bNeedDragScale)
    {
        const int w = m_rcLeft.Width();
        struct Area
        {
            CRect rect;
            LRESULT nHit;
        };
        // The order decides: the strips also cover the corners, so the corner squares come first.
        // With w at 4, the point (2, 2) lies in the left and top strips as well but gives
        // HTTOPLEFT.
        const Area areas[] = {
            {CRect(m_rcLeft.left, m_rcLeft.top, m_rcLeft.left + w, m_rcLeft.top + w), HTTOPLEFT},
            {CRect(m_rcRight.right - w, m_rcRight.top, m_rcRight.right, m_rcRight.top + w), HTTOPRIGHT},
            {CRect(m_rcLeft.left, m_rcLeft.bottom - w, m_rcLeft.left + w, m_rcLeft.bottom + w), HTBOTTOMLEFT},
            {CRect(m_rcBottom.right - w, m_rcBottom.top - w, m_rcBottom.right, m_rcBottom.bottom), HTBOTTOMRIGHT},
            {m_rcTop, HTTOP},
            {m_rcLeft, HTLEFT},
            {m_rcRight, HTRIGHT},
            {m_rcBottom, HTBOTTOM},
        };
        for (const Area& area : areas)
            if (area.rect.PtInRect(pt))
                return area.nHit;
    }
    if (m_rcClose.PtInRect(pt))
        return HTCLOSE;
    if (m_rcMax.PtInRect(pt))
        return HTMAXBUTTON;
    if (m_rcMin.PtInRect(pt))
        return HTMINBUTTON;
    if (m_rcCaption.PtInRect(pt))
        return HTCAPTION;
    LRESULT nHit = CDialog::OnNcHitTest(point);
    // The base class places its buttons by the standard caption layout, not by these rectangles,
    // so its button hits count as plain caption.
    if (nHit == HTMINBUTTON || nHit == HTMAXBUTTON || nHit == HTCLOSE || nHit == HTSYSMENU)
        nHit = HTCAPTION;
    return nHit;
}

void CDialogEx::RedrawButtonArea()
{
    CRect rect(m_rcMin.left - 5, m_rcCaption.top, m_rcCaption.right, m_rcCaption.bottom);
    // RedrawWindow takes client coordinates, in which the caption lies at negative y; this
    // reverses the offset of ScreenToWindowPoint.
    rect.OffsetRect(-m_rcLeft.Width(), -m_rcCaption.Height());
    CRgn rgn;
    rgn.CreateRectRgnIndirect(rect);
    RedrawWindow(NULL, &rgn, RDW_INVALIDATE | RDW_NOINTERNALPAINT | RDW_UPDATENOW | RDW_FRAME);
}

void CDialogEx::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    const int nOldState = m_nButtonState;
    m_nButtonState = StateNone;
    m_dwHover = 0;
    // Leave tracking ends once its message has been delivered, so it is requested again on every
    // move.
    TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE | TME_NONCLIENT, m_hWnd, 0};
    ::TrackMouseEvent(&tme);

    const CPoint pt = ScreenToWindowPoint(point);
    const DWORD dwStyle = GetStyle();
    if (m_rcClose.PtInRect(pt))
        m_nButtonState = StateCloseHot;
    else if (m_rcMax.PtInRect(pt) && !m_bToolWindow && (dwStyle & WS_MAXIMIZEBOX) != 0)
        m_nButtonState = StateMaxHot;
    else if (m_rcMin.PtInRect(pt) && !m_bToolWindow && (dwStyle & WS_MINIMIZEBOX) != 0)
        m_nButtonState = StateMinHot;
    if (m_nButtonState != StateNone)
        m_dwHover = 1;
    if (m_nButtonState != nOldState)
        RedrawButtonArea();
    CDialog::OnNcMouseMove(nHitTest, point);
}

void CDialogEx::OnNcMouseLeave()
{
    if (m_dwHover != 0 || m_nButtonState != StateNone)
    {
        m_dwHover = 0;
        m_nButtonState = StateNone;
        // Called directly, so the current message is not WM_NCPAINT and the whole frame is painted
        // unclipped.
        OnNcPaint();
    }
    Default();
}

void CDialogEx::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (!::IsWindow(m_hWnd))
        return;
    const int nOldState = m_nButtonState;
    m_dwHover = 1;
    const CPoint pt = ScreenToWindowPoint(point);
    const DWORD dwStyle = GetStyle();
    if (m_rcClose.PtInRect(pt))
        m_nButtonState = StateClosePressed;
    else if (m_rcMax.PtInRect(pt) && !m_bToolWindow)
    {
        if ((dwStyle & WS_MAXIMIZEBOX) != 0)
            m_nButtonState = StateMaxPressed;
    }
    else if (m_rcMin.PtInRect(pt) && !m_bToolWindow)
    {
        if ((dwStyle & WS_MINIMIZEBOX) != 0)
            m_nButtonState = StateMinPressed;
    }
    else
        m_dwHover = 0;
    if (m_nButtonState != nOldState)
        OnNcPaint();
    // The default handling starts moving or sizing. It is skipped for a pressed button, where it
    // would run its own tracking loop and take the release away from OnNcLButtonUp.
    if (m_nButtonState == StateNone)
        CDialog::OnNcLButtonDown(nHitTest, point);
}

void CDialogEx::OnNcLButtonUp(UINT nHitTest, CPoint point)
{
    if (!::IsWindow(m_hWnd))
        return;
    m_dwHover = 0;
    const CPoint pt = ScreenToWindowPoint(point);
    const DWORD dwStyle = GetStyle();
    // The commands are posted, so this handler has returned before the window is resized or
    // closed.
    if (m_rcMax.PtInRect(pt) && !m_bToolWindow && (dwStyle & WS_MAXIMIZEBOX) != 0)
        PostMessage(WM_SYSCOMMAND, IsZoomed() ? SC_RESTORE : SC_MAXIMIZE, 0);
    else if (m_rcMin.PtInRect(pt) && !m_bToolWindow && (dwStyle & WS_MINIMIZEBOX) != 0)
        PostMessage(WM_SYSCOMMAND, IsIconic() ? SC_RESTORE : SC_MINIMIZE, 0);
    else if (m_rcClose.PtInRect(pt))
        PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    else
        CDialog::OnNcLButtonUp(nHitTest, point);
}

BOOL CDialogEx::OnNcActivate(BOOL)
{
    m_dwHover = 0;
    // TRUE lets the activation change go ahead; without the base call the system does not draw its
    // standard caption over this one.
    return TRUE;
}
