// CSplitterWnd: hit testing and dragging the bars. A press on a bar starts tracking: an
// inverted tracker follows the mouse within the limits the neighbouring rows' (columns')
// minimum sizes allow; releasing the button resizes, Escape or a lost capture cancels.
#include <fw/Window.h>
#include <algorithm>

// Finds the bar under the mouse and lets the user drag it. One number names a bar, hSplitterBar1 +
// row or vSplitterBar1 + column, and a bar code below vSplitterBar1 is treated as a row bar. A
// press passes through HitTest and GetHitRect to StartTracking, mouse moves shift m_rectTracker
// within m_rectLimit, and StopTracking ends the drag and, if it is accepted, stores new ideal
// sizes and calls RecalcLayout. HitTest tries the row bars first, so a press where two bars cross
// takes the row bar.
int CSplitterWnd::HitTest(CPoint pt) const
{
    CRect rectClient;
    GetClientRect(&rectClient);
    if (!rectClient.PtInRect(pt))
        return noHit;
    int y = 0;
    for (int row = 0; row < m_nRows - 1; ++row) {
        y += m_pRowInfo[row].nCurSize;
        if (pt.y >= y && pt.y < y + m_cySplitterGap)
            return hSplitterBar1 + row;
        y += m_cySplitterGap;
    }
    int x = 0;
    for (int col = 0; col < m_nCols - 1; ++col) {
        x += m_pColInfo[col].nCurSize;
        if (pt.x >= x && pt.x < x + m_cxSplitterGap)
            return vSplitterBar1 + col;
        x += m_cxSplitterGap;
    }
    return noHit;
}

void CSplitterWnd::GetHitRect(int ht, CRect& rect) const
{
    CRect rectClient;
    GetClientRect(&rectClient);
    // The reverse of HitTest. A code that fits no bar of the grid gives an empty rectangle, which
    // StartTracking takes as a reason not to start.
    if (ht >= hSplitterBar1 && ht < hSplitterBar1 + m_nRows - 1) {
        int row = ht - hSplitterBar1;
        CRect cell = CellRect(row, 0);
        rect.SetRect(0, cell.bottom, rectClient.right, cell.bottom + m_cySplitterGap);
    } else if (ht >= vSplitterBar1 && ht < vSplitterBar1 + m_nCols - 1) {
        int col = ht - vSplitterBar1;
        CRect cell = CellRect(0, col);
        rect.SetRect(cell.right, 0, cell.right + m_cxSplitterGap, rectClient.bottom);
    } else {
        rect.SetRectEmpty();
    }
}

void CSplitterWnd::StartTracking(int ht)
{
    if (ht == noHit || m_bTracking)
        return;
    GetHitRect(ht, m_rectTracker);
    if (m_rectTracker.IsRectEmpty())
        return;
    m_htTrack = ht;
    // The tracker's top (left) edge may move between the end of the row's minimum and the
    // point where the next row keeps its minimum.
    CRect rectClient;
    GetClientRect(&rectClient);
    if (ht < vSplitterBar1) {
        int row = ht - hSplitterBar1;
        CRect cell = CellRect(row, 0), next = CellRect(row + 1, 0);
        int nLow = cell.top + m_pRowInfo[row].nMinSize;
        // Two rows of 100 with minimums of 20 and a gap of 7: the next row ends at 207, so the top
        // edge may move from 20 to 207 - 20 - 7 = 180. At 180 the bar ends at 187 and leaves the
        // next row its 20.
        int nHigh = next.bottom - m_pRowInfo[row + 1].nMinSize - m_cySplitterGap;
        // If the two minimums do not fit together, both limits become nLow and the bar can take
        // just that one position.
        m_rectLimit.SetRect(rectClient.left, nLow, rectClient.right, std::max(nLow, nHigh));
    } else {
        int col = ht - vSplitterBar1;
        CRect cell = CellRect(0, col), next = CellRect(0, col + 1);
        int nLow = cell.left + m_pColInfo[col].nMinSize;
        int nHigh = next.right - m_pColInfo[col + 1].nMinSize - m_cxSplitterGap;
        m_rectLimit.SetRect(nLow, rectClient.top, std::max(nLow, nHigh), rectClient.bottom);
    }
    m_bTracking = TRUE;
    // The capture brings in mouse moves and the button release from outside the window; the focus
    // brings Escape and Return to OnKeyDown.
    SetCapture();
    SetFocus();
    OnInvertTracker(m_rectTracker);
}

void CSplitterWnd::StopTracking(BOOL bAccept)
{
    if (!m_bTracking)
        return;
    m_bTracking = FALSE;  // first: releasing the capture comes back here through WM_CAPTURECHANGED
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // The second inversion of the same rectangle restores the pixels, so the tracker disappears
    // whether or not the drag is accepted.
    OnInvertTracker(m_rectTracker);
    if (!bAccept)
        return;
    // The row above (column left of) the bar takes the new size; the next one gives or takes
    // the difference unless it is the last, which gets the rest anyway.
    if (m_htTrack < vSplitterBar1) {
        int row = m_htTrack - hSplitterBar1;
        CRect cell = CellRect(row, 0);
        int nNew = m_rectTracker.top - cell.top;
        // Measured against the current size, because the ideal size may be larger than the space
        // the layout could give.
        int nDelta = nNew - m_pRowInfo[row].nCurSize;
        m_pRowInfo[row].nIdealSize = nNew;
        // With three rows, the first two at 100, dragging the first bar down by 30 gives ideal
        // sizes of 130 and 70, so the third row keeps its place.
        if (row + 1 < m_nRows - 1)
            m_pRowInfo[row + 1].nIdealSize = std::max(m_pRowInfo[row + 1].nCurSize - nDelta, 0);
    } else {
        int col = m_htTrack - vSplitterBar1;
        CRect cell = CellRect(0, col);
        int nNew = m_rectTracker.left - cell.left;
        int nDelta = nNew - m_pColInfo[col].nCurSize;
        m_pColInfo[col].nIdealSize = nNew;
        if (col + 1 < m_nCols - 1)
            m_pColInfo[col + 1].nIdealSize = std::max(m_pColInfo[col + 1].nCurSize - nDelta, 0);
    }
    RecalcLayout();
}

void CSplitterWnd::OnInvertTracker(const CRect& rect)
{
    CDC* pDC = GetDC();
    if (pDC == NULL)
        return;
    CBrush* pBrush = CDC::GetHalftoneBrush();
    HBRUSH hOld = (HBRUSH)::SelectObject(pDC->m_hDC, pBrush->m_hObject);
    // PATINVERT combines the brush with the screen by XOR, so drawing the same rectangle twice
    // leaves no trace.
    pDC->PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
    ::SelectObject(pDC->m_hDC, hOld);
    ReleaseDC(pDC);
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Panes pass this message up to their parent; the test for this window leaves their cursors
    // alone.
    if (nHitTest == HTCLIENT && pWnd == this) {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        int ht = m_bTracking ? m_htTrack : HitTest(pt);
        if (ht != noHit) {
            ::SetCursor(::LoadCursorW(NULL, ht < vSplitterBar1 ? IDC_SIZENS : IDC_SIZEWE));
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint pt)
{
    int ht = HitTest(pt);
    if (ht == noHit)
        return;
    CRect rect;
    GetHitRect(ht, rect);
    // Remembers where the bar was gripped, so that it does not jump to the mouse. A press at 103
    // on a bar starting at 100 gives 3, and a move to 150 then puts the bar's top at 147.
    m_ptTrackOffset = CPoint(pt.x - rect.left, pt.y - rect.top);
    StartTracking(ht);
}

void CSplitterWnd::OnMouseMove(UINT nFlags, CPoint pt)
{
    if (!m_bTracking) {
        CWnd::OnMouseMove(nFlags, pt);
        return;
    }
    CRect rectNew = m_rectTracker;
    if (m_htTrack < vSplitterBar1) {
        // Only the coordinate across the bar changes, held within the limits from StartTracking.
        int y = std::min(std::max((int)(pt.y - m_ptTrackOffset.y), (int)m_rectLimit.top), (int)m_rectLimit.bottom);
        rectNew.OffsetRect(0, y - rectNew.top);
    } else {
        int x = std::min(std::max((int)(pt.x - m_ptTrackOffset.x), (int)m_rectLimit.left), (int)m_rectLimit.right);
        rectNew.OffsetRect(x - rectNew.left, 0);
    }
    if (rectNew != m_rectTracker) {
        // The old position has to be inverted before m_rectTracker changes, or its image would
        // stay on the screen.
        OnInvertTracker(m_rectTracker);
        m_rectTracker = rectNew;
        OnInvertTracker(m_rectTracker);
    }
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint)
{
    StopTracking(TRUE);
}

void CSplitterWnd::OnCancelMode()
{
    StopTracking(FALSE);
    CWnd::OnCancelMode();
}

void CSplitterWnd::OnCaptureChanged(CWnd*)
{
    // Also arrives when StopTracking itself releases the capture; m_bTracking is FALSE by then, so
    // an accepted drag is not cancelled.
    StopTracking(FALSE);
}

void CSplitterWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_bTracking && nChar == VK_ESCAPE)
        StopTracking(FALSE);
    else if (m_bTracking && nChar == VK_RETURN)
        StopTracking(TRUE);
    else
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}
