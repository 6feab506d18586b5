// CBiSplitterWnd: hit testing, the mouse on the gap, the close, grip and strip buttons, the
// rubber-band drag of the gap and the drag-to-delete marks.
#include <Trevix/BiSplitterWnd.h>

namespace
{
// Turns mouse input into gap drags and button clicks. HitTest() gives one code for each target: 1
// is the gap, 2 and 3 the close buttons of the panes, 4 and 5 the grips; 0 is nothing. A press
// stores the code in m_nTracking and takes the capture, moves act on it, and the release clears it
// before letting the capture go, so that OnCaptureChanged() can tell an abandoned press from a
// finished one. Dragging the gap to an outer edge marks a pane, and StopTracking() then has it
// deleted instead of the gap being moved.
bool IsDrawnGrip(UINT nStyles)
{
    const UINT nGrip = nStyles & CBiSplitterWnd::PS_GRIP_MASK;
    return nGrip == CBiSplitterWnd::PS_GRIP_LARGE || nGrip == CBiSplitterWnd::PS_GRIP_SMALL;
}
} // namespace

int CBiSplitterWnd::HitTest(CPoint point) const
{
    for (int i = 0; i < 2; ++i)
    {
        const CPane& pane = m_aPane[i];
        if (pane.m_bVisible && !pane.m_bGripped && pane.m_btnClose.m_rect.PtInRect(point))
            return 2 + i;
    }
    if (!m_gap.IsVisible())
        return 0;
    // The grips lie inside the gap, so they must be tried before it.
    for (int i = 0; i < 2; ++i)
    {
        if (IsDrawnGrip(m_aPane[i].m_nStyles) && m_gap.m_btn[i].m_rect.PtInRect(point))
            return 4 + i;
    }
    CRect rcGap(m_gap.m_rect);
    // One extra pixel on either side makes thin gaps easier to catch: a gap from 300 to 304
    // answers from 299 through 304, and one of width 0 still has two pixels.
    if ((m_nStyles & SS_VERT) != 0)
        rcGap.InflateRect(1, 0);
    else
        rcGap.InflateRect(0, 1);
    return rcGap.PtInRect(point) ? 1 : 0;
}

// Returns the button's ID, or -1 when the button does not exist or the point is elsewhere; callers
// test only the sign.
long CBiSplitterWnd::TRightBtnHitTest(CPoint point)
{
    if (!IsCreatedStripButton(m_btnSide) || !m_btnSide.m_rcRect.PtInRect(point))
        return -1;
    return (long)m_btnSide.GetControlId();
}

long CBiSplitterWnd::TTopBtnHitTest(CPoint point)
{
    if (!IsCreatedStripButton(m_btnEnd) || !m_btnEnd.m_rcRect.PtInRect(point))
        return -1;
    return (long)m_btnEnd.GetControlId();
}

CBiSplitterWnd::CBtn* CBiSplitterWnd::TrackedButton()
{
    switch (m_nTracking)
    {
    case 2: case 3:
        return &m_aPane[m_nTracking - 2].m_btnClose;
    case 4: case 5:
        return &m_gap.m_btn[m_nTracking - 4];
    default:
        return NULL;
    }
}

// Sees messages bound for the child views too, which matters because the gap's hit area overlaps
// them by a pixel. The cursor position is read afresh because the message's coordinates belong to
// the window it was sent to.
BOOL CBiSplitterWnd::PreTranslateMessage(MSG* pMsg)
{
    if ((pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_LBUTTONDOWN) && m_hWnd != NULL)
    {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        if (HitTest(point) == 1)
        {
            // A fixed gap swallows the message, so neither a view nor this window reacts to it.
            if (m_dwCanDrag == 0)
                return TRUE;
            if (pMsg->message == WM_MOUSEMOVE)
                SendMessage(WM_SETCURSOR, 1, 0x200);
            else
                SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
            return TRUE;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CBiSplitterWnd::OnSetCursor(CWnd* /*pWnd*/, UINT /*nHitTest*/, UINT /*message*/)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if ((HitTest(point) == 1 || m_nTracking == 1) && m_dwCanDrag != 0)
        ::SetCursor((m_nStyles & SS_VERT) != 0 ? m_hcurSizeWE : m_hcurSizeNS);
    else
        ::SetCursor(m_hcurArrow);
    // TRUE stops default processing from replacing the cursor just set.
    return TRUE;
}

void CBiSplitterWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // Windows reports leaving once per request, so the request is renewed after OnMouseLeave() or
    // OnCaptureChanged() has cleared the flag.
    if (!m_bMouseLeaveArmed)
    {
        TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        m_bMouseLeaveArmed = ::TrackMouseEvent(&track);
    }
    if (TRightBtnHitTest(point) < 0)
    {
        m_btnSide.MouseLeave(1);
    }
    else
    {
        m_btnSide.MouseHover(1);
        m_nSideHoverId = ID_STRIP_SIDE;
    }
    if (TTopBtnHitTest(point) < 0)
    {
        m_btnEnd.MouseLeave(1);
    }
    else
    {
        m_btnEnd.MouseHover(1);
        m_nEndHoverId = ID_STRIP_END;
    }
    if (m_nTracking == 1)
    {
        TrackSplitter(point);
    }
    else if (CBtn* pHeld = TrackedButton())
    {
        // A held button looks pressed only while the pointer is on it, which shows whether a
        // release would count.
        const int nState = pHeld->m_rect.PtInRect(point) ? 1 : 2;
        if (pHeld->m_nState != nState)
        {
            pHeld->m_nState = nState;
            RedrawBtn(pHeld);
        }
    }
    else if (m_nTracking == 0)
    {
        CBtn* aButtons[4] = {&m_aPane[0].m_btnClose, &m_aPane[1].m_btnClose, &m_gap.m_btn[0], &m_gap.m_btn[1]};
        for (CBtn* pBtn : aButtons)
        {
            const bool bOn = pBtn->m_rect.PtInRect(point) != FALSE;
            if (bOn && pBtn->m_nState != 0)
            {
                pBtn->m_nState = 0;
                RedrawBtn(pBtn);
                // One button changes per message; a further change waits for the next move.
                break;
            }
            if (!bOn && pBtn->m_nState != 2)
            {
                pBtn->m_nState = 2;
                RedrawBtn(pBtn);
                break;
            }
        }
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CBiSplitterWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (TRightBtnHitTest(point) >= 0)
        m_btnSide.LButtonDown(1);
    if (TTopBtnHitTest(point) >= 0)
        m_btnEnd.LButtonDown(1);
    SetFocus();
    if (m_nTracking != 0)
        return;
    const int nHit = HitTest(point);
    if (nHit == 1)
    {
        StartTracking(1);
    }
    else if (nHit >= 2 && nHit <= 5)
    {
        SetCapture();
        SetFocus();
        RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
        // Set before TrackedButton() is called, which returns NULL while no button is tracked.
        m_nTracking = nHit;
        CBtn* pBtn = TrackedButton();
        pBtn->m_nState = 1;
        RedrawBtn(pBtn);
    }
    (void)nFlags;
}

void CBiSplitterWnd::OnLButtonUp(UINT /*nFlags*/, CPoint point)
{
    if (TRightBtnHitTest(point) >= 0)
        m_btnSide.LButtonUp(1);
    if (TTopBtnHitTest(point) >= 0)
        m_btnEnd.LButtonUp(1);
    DWORD dwStopped = 0;
    if (m_nTracking == 1)
    {
        const CRect rcTracker(m_rcTracker);
        dwStopped = StopTracking();
        // 0 means an ordinary drag, so the gap goes where the tracker stood; RecalcLayout() still
        // clamps it.
        if (dwStopped == 0)
            SetSplitterPos((m_nStyles & SS_VERT) != 0 ? rcTracker.left : rcTracker.top);
    }
    else if (m_nTracking >= 2 && m_nTracking <= 5)
    {
        const int nTracking = m_nTracking;
        CBtn* pBtn = TrackedButton();
        pBtn->m_nState = 2;
        RedrawBtn(pBtn);
        // Cleared before ReleaseCapture(), which sends WM_CAPTURECHANGED at once;
        // OnCaptureChanged() would otherwise treat the click as abandoned.
        m_nTracking = 0;
        const bool bOn = pBtn->m_rect.PtInRect(point) != FALSE;
        if (GetCapture() == this)
            ReleaseCapture();
        // A press counts only when released on the same button; sliding off cancels it.
        if (bOn && nTracking <= 3)
            HidePane((UINT)(nTracking - 2));
        else if (bOn)
            GripPane((UINT)(nTracking - 4));
    }
    // After a nonzero result the object may have been destroyed, so its members are read only when
    // dwStopped is 0.
    if (dwStopped == 0 && m_nActivePane >= 0)
        SetActivePane((UINT)m_nActivePane);
}

void CBiSplitterWnd::OnMouseLeave()
{
    if (m_nSideHoverId >= 0)
    {
        m_btnSide.MouseLeave(1);
        m_nSideHoverId = -1;
    }
    if (m_nEndHoverId >= 0)
    {
        m_btnEnd.MouseLeave(1);
        m_nEndHoverId = -1;
    }
    CBtn* aButtons[4] = {&m_aPane[0].m_btnClose, &m_aPane[1].m_btnClose, &m_gap.m_btn[0], &m_gap.m_btn[1]};
    for (CBtn* pBtn : aButtons)
    {
        if (pBtn->m_nState != 2)
        {
            pBtn->m_nState = 2;
            RedrawBtn(pBtn);
        }
    }
    m_bMouseLeaveArmed = FALSE;
}

void CBiSplitterWnd::OnCaptureChanged(CWnd* pWnd)
{
    // A drag ended by a release has left tracking before it let the capture go; here another
    // window took the mouse (a message box, Alt+Tab, WM_CANCELMODE): the drag is abandoned, and
    // a mark left behind would delete its pane at the next click on the gap.
    if (m_nTracking == 1)
    {
        DrawTracker(m_rcTracker);
        UnmarkPanes();
    }
    else if (CBtn* pBtn = TrackedButton())
    {
        pBtn->m_nState = 2;
        RedrawBtn(pBtn);
    }
    m_nTracking = 0;
    m_bMouseLeaveArmed = FALSE;
    CWnd::OnCaptureChanged(pWnd);
}

void CBiSplitterWnd::OnCancelMode()
{
    CWnd::OnCancelMode();
    // Releasing the capture brings OnCaptureChanged(), which cleans up the drag or the held
    // button.
    if (GetCapture() == this)
        ReleaseCapture();
}

BOOL CBiSplitterWnd::OnNcCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (!CWnd::OnNcCreate(lpCreateStruct))
        return FALSE;
    CWnd* pParent = GetParent();
    if (pParent != NULL)
        pParent->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    return TRUE;
}

void CBiSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    // A minimized or empty window is skipped, so the gap position is not clamped to it.
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        RecalcLayout();
    CWnd::OnSize(nType, cx, cy);
}

// Tracking the gap -----------------------------------------------------------------------------

void CBiSplitterWnd::StartTracking(int nHit)
{
    if (nHit != 1)
        return;
    SetCapture();
    SetFocus();
    // Pending paints are finished first, because a later one would wipe out part of the tracker
    // drawn below.
    RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    m_nTracking = 1;
    m_rcTracker = m_gap.m_rect;
    DrawTracker(m_rcTracker);
}

void CBiSplitterWnd::TrackSplitter(CPoint point)
{
    CRect rcLimit;
    GetClientRect(&rcLimit);
    const UINT nOrientation = m_nStyles & SS_ORIENTATION;
    if (nOrientation == SS_VERT)
    {
        rcLimit.left = m_aPane[0].m_rcView.left;
        rcLimit.right = m_aPane[1].m_rcView.right;
        // Drawing at the old place removes the tracker there; the call after the move puts it at
        // the new one, so the calls must stay paired.
        DrawTracker(m_rcTracker);
        if (point.x >= rcLimit.left && point.x <= rcLimit.right)
            m_rcTracker.OffsetRect(point.x - m_rcTracker.left, 0);
        else if (point.x < rcLimit.left)
            m_rcTracker.OffsetRect(rcLimit.left - m_rcTracker.left, 0);
        else
            m_rcTracker.OffsetRect(rcLimit.right - m_rcTracker.right, 0);
    }
    else if (nOrientation == SS_HORZ)
    {
        rcLimit.top = 0;
        // The gap width is taken off because the top edge is what gets limited: a view ending at
        // 500 with a 4-pixel gap stops the tracker at 496.
        rcLimit.bottom = m_aPane[1].m_rcView.bottom - (int)m_nGapWidth;
        DrawTracker(m_rcTracker);
        if (point.y >= rcLimit.top && point.y <= rcLimit.bottom)
            m_rcTracker.OffsetRect(0, point.y - m_rcTracker.top);
        else if (point.y < rcLimit.top)
            m_rcTracker.OffsetRect(0, -m_rcTracker.top);
        else
            m_rcTracker.OffsetRect(0, rcLimit.bottom - m_rcTracker.top);
    }
    else
    {
        return;
    }
    DrawTracker(m_rcTracker);
    DrawTrackerDelPane(m_rcTracker);
}

void CBiSplitterWnd::MarkPaneForDelete(int nPane, bool bMark)
{
    CPane& pane = m_aPane[nPane];
    // Only a change of state goes on, so the mark is not drawn again with each mouse move.
    if ((pane.m_dwTrackDel != 0) == bMark)
        return;
    pane.SetTrackDelFlag(bMark ? 1 : 0);
    CClientDC dc(this);
    DrawDelPane(&dc, pane.m_rcView);
}

void CBiSplitterWnd::UnmarkPanes()
{
    for (int i = 0; i < 2; ++i)
    {
        if (m_aPane[i].m_dwTrackDel == 0)
            continue;
        MarkPaneForDelete(i, false);
        CWnd* pView = m_aPane[i].m_pView;
        if (pView != NULL && ::IsWindow(pView->m_hWnd))
            pView->Invalidate();
    }
    // The next paint turns the views' drawing on again.
    Invalidate(FALSE);
}

void CBiSplitterWnd::DrawTrackerDelPane(const CRect& rcTracker)
{
    const bool bSideBySide = (m_nStyles & SS_ORIENTATION) == SS_VERT;
    const int nTracker = bSideBySide ? rcTracker.left : rcTracker.top;
    const int nSize = bSideBySide ? rcTracker.Width() : rcTracker.Height();
    const int nFirstEdge = bSideBySide ? m_aPane[0].m_rcView.left : m_aPane[0].m_rcView.top;
    const int nSecondEdge = bSideBySide ? m_aPane[1].m_rcView.right : m_aPane[1].m_rcView.bottom;
    // A zone reaches 50 pixels in from each outer edge: with views from 0 to 800 and a tracker of
    // 4, up to 50 marks the first pane and from 746 the second.
    const bool bFirstZone = nTracker <= nFirstEdge + 50;
    const bool bSecondZone = nTracker >= nSecondEdge - nSize - 50;
    if (bFirstZone)
        MarkPaneForDelete(0, true);
    if (bSecondZone)
        MarkPaneForDelete(1, true);
    if (!bFirstZone && !bSecondZone)
    {
        MarkPaneForDelete(0, false);
        MarkPaneForDelete(1, false);
    }
}

// Returns 0 when the caller should move the gap and 1 when the drag is already settled, by a
// deletion or a refusal.
DWORD CBiSplitterWnd::StopTracking()
{
    if (m_nTracking != 1)
        return 0;
    // The drag ends here, before the capture goes: the marks stay for the decision below.
    m_nTracking = 0;
    DrawTracker(m_rcTracker);
    ReleaseCapture();
    const bool abMarked[2] = {m_aPane[0].m_dwTrackDel != 0, m_aPane[1].m_dwTrackDel != 0};
    // A drag from one zone into the other marks both: neither is deleted, and the marks end with
    // the drag (a view still marked would stop painting at the next paint).
    if (abMarked[0] && abMarked[1])
    {
        UnmarkPanes();
        return 0;
    }
    if (!abMarked[0] && !abMarked[1])
        return 0;
    const int nPane = abMarked[0] ? 0 : 1;
    // The host decides: a locked layout keeps its panes.
    if (IsLockedSplit())
    {
        UnmarkPanes();
        return 1;
    }
    // The host may delete the view, or this splitter with it: nothing of this object is
    // touched after the deletion unless its window still belongs to it.
    const HWND hSelf = m_hWnd;
    CWnd* pView = m_aPane[nPane].m_pView;
    // The handle is saved now, since the view object may not exist after DelPane().
    const HWND hView = pView != NULL ? pView->m_hWnd : NULL;
    DelPane((UINT)nPane);
    // The permanent map no longer holds this object once its window is destroyed, so this detects
    // the splitter's own end without reading a member.
    if (CWnd::FromHandlePermanent(hSelf) != this)
        return 1;
    // Cleared directly, because SetTrackDelFlag() would go through m_pView, which may be a deleted
    // view.
    m_aPane[nPane].m_dwTrackDel = 0;
    if (hView != NULL && !::IsWindow(hView))
        m_aPane[nPane].m_pView = NULL;
    return 1;
}
