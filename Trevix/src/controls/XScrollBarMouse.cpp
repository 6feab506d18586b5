/*
 * Turns presses, moves and timer ticks into arrow steps and thumb drags. A press captures the
 * mouse and notes the part that was hit; an arrow then waits for a first delay before a second
 * timer repeats its step, and the release adds one step of its own. In a drag the pointer sets the
 * thumb's offset, SetPositionFromThumb derives the position, and the owner and listeners are told.
 * EndPress clears the press state both on release and when the capture is lost.
 */
#include <Trevix/XScrollBar.h>

// The bar's arrow steps, mouse tracking, timers and cursor.

namespace
{
// In milliseconds. The first delay only starts the repeat timer, so a held arrow makes its first
// step after about 250.
const UINT kRepeatPeriod = 100;
const UINT kFirstDelay = 150;
const UINT kHoverPeriod = 50;
}

// ---- Arrow steps ------------------------------------------------------------------------------------------

void CXScrollBar::StepBy(int nDirection)
{
    const long long llLow = m_nMinPos < m_nMaxPos ? m_nMinPos : m_nMaxPos;
    const long long llHigh = m_nMinPos < m_nMaxPos ? m_nMaxPos : m_nMinPos;
    // The steps stay within [minimum, maximum], also for a range that does not start at 0.
    long long llPos = m_nPos;
    if (nDirection < 0)
    {
        llPos -= m_dwStep;
        if (llPos < llLow)
            llPos = llLow;
    }
    else
    {
        // In a range of 0 to 100 with a step of 30, position 90 goes to 100, not 120.
        llPos += m_dwStep;
        if (llPos > llHigh)
            llPos = llHigh;
    }
    m_nPos = (int)llPos;
}

void CXScrollBar::ScrollLeft()
{
    // At the end of the range nothing is sent, so holding the arrow there does not flood the
    // owner.
    if (m_nPos <= (m_nMinPos < m_nMaxPos ? m_nMinPos : m_nMaxPos))
        return;
    StepBy(-1);
    // The position is already new when the owner gets the message, and the thumb is placed
    // afterwards, so it also follows a position that the owner's handler sets.
    FireMsg(WM_HSCROLL, MAKEWPARAM(SB_LINEUP, 0), (LPARAM)GetSafeHwnd());
    UpdateThumbPosition();
}

void CXScrollBar::ScrollRight()
{
    if (m_nPos >= (m_nMinPos < m_nMaxPos ? m_nMaxPos : m_nMinPos))
        return;
    StepBy(1);
    FireMsg(WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), (LPARAM)GetSafeHwnd());
    UpdateThumbPosition();
}

void CXScrollBar::ScrollUp()
{
    if (m_nPos <= (m_nMinPos < m_nMaxPos ? m_nMinPos : m_nMaxPos))
        return;
    StepBy(-1);
    FireMsg(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), (LPARAM)GetSafeHwnd());
    UpdateThumbPosition();
}

void CXScrollBar::ScrollDown()
{
    if (m_nPos >= (m_nMinPos < m_nMaxPos ? m_nMaxPos : m_nMinPos))
        return;
    StepBy(1);
    FireMsg(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), (LPARAM)GetSafeHwnd());
    UpdateThumbPosition();
}

// ---- Mouse ------------------------------------------------------------------------------------------------

void CXScrollBar::OnLButtonDown(UINT, CPoint point)
{
    // With the capture the release arrives here even when the pointer has left the bar.
    SetCapture();
    CalcLayout();
    if (m_bHorizontal)
    {
        if (m_rcThumb.PtInRect(point))
        {
            m_bThumbPressed = TRUE;
        }
        else if (m_rcArrow2.PtInRect(point))
        {
            m_bRightPressed = TRUE;
            SetTimer(FirstDelayTimer, kFirstDelay);
        }
        else if (m_rcArrow1.PtInRect(point))
        {
            m_bLeftPressed = TRUE;
            SetTimer(FirstDelayTimer, kFirstDelay);
        }
        else
        {
            // A press on the channel centres the thumb on the pointer and jumps there at once.
            m_nHorzThumbOffset = point.x - ThumbLength() / 2;
            SetPositionFromThumb();
            DrawNow();
            FireMsg(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, m_nPos), (LPARAM)m_hWnd);
        }
        return;
    }

    if (m_rcThumb.PtInRect(point))
    {
        m_bThumbPressed = TRUE;
        // Keeps the thumb from jumping when grabbed: with its top at 60 and a press at 70 this is
        // 10, so a move to 90 puts the top at 80.
        m_nGrabOffset = point.y - m_rcThumb.top;
    }
    else if (m_rcArrow2.PtInRect(point))
    {
        m_bDownPressed = TRUE;
        SetTimer(FirstDelayTimer, kFirstDelay);
    }
    else if (m_rcArrow1.PtInRect(point))
    {
        m_bUpPressed = TRUE;
        SetTimer(FirstDelayTimer, kFirstDelay);
    }
    else
    {
        const int nLowest = m_rcArrow2.top - ThumbLength();
        m_nVertThumbOffset = point.y - m_nThickness / 2;
        if (m_nVertThumbOffset > nLowest)
            m_nVertThumbOffset = nLowest;
        SetPositionFromThumb();
        DrawNow();
        FireMsg(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, m_nPos), (LPARAM)m_hWnd);
    }
}

void CXScrollBar::OnMouseMove(UINT, CPoint point)
{
    CalcLayout();
    const BOOL bHover = m_rcThumb.PtInRect(point);
    // A drag begins with the first move after the press, so a press on the thumb without a move
    // leaves the position alone.
    if (m_bThumbPressed)
        m_bDragging = TRUE;
    if (m_bDragging)
    {
        if (m_bHorizontal)
        {
            m_nHorzThumbOffset = point.x - ThumbLength() / 2;
        }
        else
        {
            const int nLowest = m_rcArrow2.top - ThumbLength();
            m_nVertThumbOffset = point.y - m_nGrabOffset;
            if (m_nVertThumbOffset > nLowest)
                m_nVertThumbOffset = nLowest;
        }
        SetPositionFromThumb();
        FireMsg(m_bHorizontal ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, m_nPos), (LPARAM)m_hWnd);
        DrawNow();
    }
    if (bHover != m_bHover)
    {
        m_bHover = bHover;
        Invalidate();
        // No mouse moves arrive once the pointer is outside the window, so a timer watches for the
        // end of the hover.
        SetTimer(HoverTimer, kHoverPeriod);
    }
}

void CXScrollBar::OnLButtonUp(UINT, CPoint point)
{
    // Read before the capture goes: letting it go ends the press.
    const BOOL bFirstPressed = m_bHorizontal ? m_bLeftPressed : m_bUpPressed;
    const BOOL bSecondPressed = m_bHorizontal ? m_bRightPressed : m_bDownPressed;
    // Puts the thumb, and with it the rectangles tested below, in line with the current position.
    UpdateThumbPosition();
    KillTimer(RepeatTimer);
    // Releasing sends WM_CAPTURECHANGED before it returns; that handler also stops the first delay
    // timer, which is not stopped here.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();

    // An arrow steps on the release of its own press only, not on a release over it of a press
    // elsewhere (the thumb, the channel, the other arrow, another window).
    if (m_rcArrow1.PtInRect(point))
    {
        // A short click gets its single step here, as the repeat timer has not ticked yet.
        if (bFirstPressed && m_bHorizontal)
            ScrollLeft();
        else if (bFirstPressed)
            ScrollUp();
    }
    else if (m_rcArrow2.PtInRect(point))
    {
        if (bSecondPressed && m_bHorizontal)
            ScrollRight();
        else if (bSecondPressed)
            ScrollDown();
    }
    else if (m_rcThumb.PtInRect(point))
    {
        m_bHover = TRUE;
        Invalidate();
        SetTimer(HoverTimer, kHoverPeriod);
    }
    EndPress();
}

// Another window took the mouse (a message box, Alt+Tab, WM_CANCELMODE): no button is held for
// this bar any more, so no arrow may go on stepping and the thumb may not follow the pointer.
void CXScrollBar::OnCaptureChanged(CWnd* pWnd)
{
    // Taking the capture again for this same window does not end the press.
    if (pWnd != this)
    {
        KillTimer(RepeatTimer);
        KillTimer(FirstDelayTimer);
        // Moves the thumb from where the pointer left it to the place that belongs to the
        // position.
        if (m_bThumbPressed || m_bDragging)
        {
            UpdateThumbPosition();
            Invalidate();
        }
        EndPress();
    }
    CStatic::OnCaptureChanged(pWnd);
}

void CXScrollBar::EndPress()
{
    m_bLeftPressed = m_bRightPressed = m_bUpPressed = m_bDownPressed = FALSE;
    m_bThumbPressed = FALSE;
    m_bDragging = FALSE;
}

// ---- Timers and cursor ----------------------------------------------------------------------------------------

void CXScrollBar::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent)
    {
    case RepeatTimer:
        if (m_bLeftPressed)
            ScrollLeft();
        if (m_bRightPressed)
            ScrollRight();
        if (m_bUpPressed)
            ScrollUp();
        if (m_bDownPressed)
            ScrollDown();
        break;
    case FirstDelayTimer:
        // Windows timers go on ticking, so this one is stopped to act only once. If the arrow was
        // let go meanwhile, no repeat starts.
        KillTimer(FirstDelayTimer);
        if (m_bLeftPressed || m_bRightPressed || m_bUpPressed || m_bDownPressed)
            SetTimer(RepeatTimer, kRepeatPeriod);
        break;
    case HoverTimer:
    {
        // The pointer is asked for directly, since it may be over another window by now.
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        CalcLayout();
        if (!m_rcThumb.PtInRect(point))
        {
            m_bHover = FALSE;
            KillTimer(HoverTimer);
            ::SetCursor(::LoadCursorW(NULL, IDC_ARROW));
            Invalidate();
        }
        break;
    }
    default:
        CStatic::OnTimer(nIDEvent);
        break;
    }
}

BOOL CXScrollBar::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(m_bHover && m_hHoverCursor != NULL ? m_hHoverCursor : ::LoadCursorW(NULL, IDC_ARROW));
    // TRUE ends the handling of the message, so the default cursor is not set over this one.
    return TRUE;
}
