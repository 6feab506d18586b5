// CGridCtrl: scroll positions on the window's own bars or on the skinned bars the owner hands
// over, the layout of their ranges, the scroll messages, scrolling a cell into view, and the
// font and cursor messages.
#include <Trevix/GridCtrl.h>
#include <Trevix/XScrollBar.h>
#include <Trevix/XTipWnd.h>

#include <algorithm>

namespace
{
// The size of the first shown row or column (one pixel or more) met walking from nFrom by nDir up
// to nEnd, not included: how far one line of scrolling moves. 0 when every one is hidden.
template <typename SizeOf>
int FirstShownSize(int nFrom, int nEnd, int nDir, SizeOf sizeOf)
{
    // nEnd is left out in both directions, so a walk down to band 0 passes -1. With sizes 20, 0, 0
    // and a start at 2 going down, bands 2 and 1 are skipped and the answer is 20.
    for (int band = nFrom; nDir > 0 ? band < nEnd : band > nEnd; band += nDir)
    {
        if (sizeOf(band) >= 1)
        {
            return sizeOf(band);
        }
    }
    return 0;
}
} // namespace

// ---- Positions -----------------------------------------------------------------------------------

int CGridCtrl::GetScrollPos32(int nBar, BOOL bGetTrackPos)
{
    // The position is read from the window's own bars or from a skinned bar. GetScrollInfo gives
    // the full 32 bits, where the scroll messages carry only 16. No window, no bar or another kind
    // of nBar gives 0.
    if (m_bOriginalScroll)
    {
        if (GetSafeHwnd() == NULL)
        {
            return 0;
        }
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = bGetTrackPos ? SIF_TRACKPOS : SIF_POS;
        if (!::GetScrollInfo(GetSafeHwnd(), nBar, &si))
        {
            return 0;
        }
        return bGetTrackPos ? si.nTrackPos : si.nPos;
    }
    CXScrollBar* pBar = (nBar == SB_HORZ) ? m_pHorzScrollBar : (nBar == SB_VERT) ? m_pVertScrollBar : NULL;
    return pBar != NULL ? pBar->GetScrollPos() : 0;
}

// Sets the position and drops the cached top-left cell, which depends on it. Cells aren't
// invalidated here; the scroll handlers do that after the call.
BOOL CGridCtrl::SetScrollPos32(int nBar, int nPos, BOOL bRedraw)
{
    m_idTopLeftCell.col = -1;
    if (m_bOriginalScroll)
    {
        if (GetSafeHwnd() == NULL)
        {
            return FALSE;
        }
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_POS;
        si.nPos = nPos;
        // SetScrollInfo returns the resulting position, not a success flag, so a result of 0
        // counts as success when 0 was asked for.
        return ::SetScrollInfo(GetSafeHwnd(), nBar, &si, bRedraw) != 0 || nPos == 0;
    }
    CXScrollBar* pBar = (nBar == SB_HORZ) ? m_pHorzScrollBar : (nBar == SB_VERT) ? m_pVertScrollBar : NULL;
    if (pBar == NULL)
    {
        return FALSE;
    }
    pBar->SetScrollPos(nPos, bRedraw);
    return TRUE;
}

// Works on a skinned bar and does nothing without one. The message sent afterwards lets OnHScroll
// or OnVScroll end an edit, hide the tip and call the owner's callback.
void CGridCtrl::SetScrollToMax(int nBar, int /*nUnused*/)
{
    m_idTopLeftCell.col = -1;
    // Each bar goes to the end of its own range and is told with its own message.
    CXScrollBar* pBar = (nBar == SB_HORZ) ? m_pHorzScrollBar : m_pVertScrollBar;
    if (pBar == NULL)
    {
        return;
    }
    int nMin = 0;
    int nMax = 0;
    pBar->GetScrolRange(nMin, nMax);
    SetScrollPos32(nBar == SB_HORZ ? SB_HORZ : SB_VERT, nMax, TRUE);
    if (GetSafeHwnd() != NULL)
    {
        if (nBar == SB_HORZ)
        {
            SendMessage(WM_HSCROLL, SB_RIGHT, 0);
        }
        else
        {
            SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
        }
    }
}

// Either pointer may be NULL, which leaves that direction without a skinned bar. The layout runs
// at once so that the new bars get their ranges.
void CGridCtrl::SetScrollBar(CXScrollBar* pHorzBar, CXScrollBar* pVertBar)
{
    m_pHorzScrollBar = pHorzBar;
    m_pVertScrollBar = pVertBar;
    ResetScrollBars();
}

// ---- Bars on and off, and their ranges -----------------------------------------------------------

void CGridCtrl::EnableScrollBars(int nBar, BOOL bEnable)
{
    // Bit 0x1 of m_nBarState stands for the horizontal bar, 0x2 for the vertical one. A skinned
    // bar's window is switched only when the state changes; with a NULL bar just the bit changes.
    const bool bHorz = (nBar == SB_HORZ || nBar == SB_BOTH);
    const bool bVert = (nBar == SB_VERT || nBar == SB_BOTH);
    if (bEnable)
    {
        if (!IsVisibleHScroll() && bHorz)
        {
            m_nBarState |= 0x1;
            if (m_pHorzScrollBar != NULL && ::IsWindow(m_pHorzScrollBar->GetSafeHwnd()))
                m_pHorzScrollBar->EnableWindow(TRUE);
        }
        if (!IsVisibleVScroll() && bVert)
        {
            m_nBarState |= 0x2;
            if (m_pVertScrollBar != NULL && ::IsWindow(m_pVertScrollBar->GetSafeHwnd()))
                m_pVertScrollBar->EnableWindow(TRUE);
        }
        // A bar that was handed over but whose window is gone is not in use.
        if (m_pHorzScrollBar != NULL && !::IsWindow(m_pHorzScrollBar->GetSafeHwnd()))
            m_nBarState &= ~0x1;
        if (m_pVertScrollBar != NULL && !::IsWindow(m_pVertScrollBar->GetSafeHwnd()))
            m_nBarState &= ~0x2;
    }
    else
    {
        if (IsVisibleHScroll() && bHorz)
        {
            m_nBarState &= ~0x1;
            if (m_pHorzScrollBar != NULL && ::IsWindow(m_pHorzScrollBar->GetSafeHwnd()))
                m_pHorzScrollBar->EnableWindow(FALSE);
        }
        if (IsVisibleVScroll() && bVert)
        {
            m_nBarState &= ~0x2;
            if (m_pVertScrollBar != NULL && ::IsWindow(m_pVertScrollBar->GetSafeHwnd()))
                m_pVertScrollBar->EnableWindow(FALSE);
        }
    }
}

// Works out both scroll ranges from the client area, the fixed parts and the total cell size, then
// hands them to the bars in use. It has to run after a change of sizes or counts. With drawing off
// or no window it only drops the cached top-left cell.
void CGridCtrl::ResetScrollBars()
{
    m_idTopLeftCell.col = -1;
    if (!m_bAllowDraw || !::IsWindow(GetSafeHwnd()))
    {
        return;
    }
    CRect rect;
    GetClientRect(rect);
    if (rect.Width() <= 0 || rect.Height() <= 0)
    {
        return;
    }
    const int nFixedColWidth = GetFixedColumnWidth();
    const int nFixedRowHeight = GetFixedRowHeight();
    if (rect.right <= nFixedColWidth || rect.bottom <= nFixedRowHeight)
    {
        EnableScrollBars(SB_BOTH, FALSE);
        return;
    }
    const CRect visible(nFixedColWidth, nFixedRowHeight, rect.right, rect.bottom);
    const CRect virt(nFixedColWidth, nFixedRowHeight, GetVirtualWidth(), GetVirtualHeight());

    // Both rectangles leave out the fixed part. With a client height of 400, a fixed row of 20 and
    // 1020 in all, 380 pixels show 1000, and the range ends at 999 because it starts at 0.
    if (visible.Height() < virt.Height())
    {
        EnableScrollBars(SB_VERT, TRUE);
        m_nVScrollMax = virt.Height() - 1;
    }
    else
    {
        EnableScrollBars(SB_VERT, FALSE);
        m_nVScrollMax = 0;
    }
    // The horizontal bar starts enabled even when the columns fit; only the 0x1 flag below turns
    // it off then. When they don't fit, one view is taken off the range: 800 wide in a view of 300
    // gives 799 - 300 = 499.
    EnableScrollBars(SB_HORZ, TRUE);
    m_nHScrollMax = virt.Width() - 1;
    if (visible.Width() < virt.Width() && m_nHScrollMax - visible.Width() >= 0)
    {
        m_nHScrollMax -= visible.Width();
    }
    if ((m_dwDonotScrollToNonExistCell & 0x1) && m_nHScrollMax > 0 && visible.Width() >= virt.Width())
    {
        EnableScrollBars(SB_HORZ, FALSE);
        m_nHScrollMax = 0;
    }
    if ((m_dwDonotScrollToNonExistCell & 0x2) && m_nVScrollMax > 0)
    {
        // The 0x2 flag takes one view off the vertical range too: 999 - 380 = 619 with the numbers
        // above. A content of 381 in a view of 380 comes to 0, which switches the bar off.
        m_nVScrollMax -= visible.Height();
        if (m_nVScrollMax <= 0)
        {
            EnableScrollBars(SB_VERT, FALSE);
            m_nVScrollMax = 0;
        }
    }

    if (m_bOriginalScroll)
    {
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_PAGE | SIF_RANGE;
        si.nMin = 0;
        si.nMax = std::max(m_nHScrollMax, 0);
        si.nPage = (m_nHScrollMax > 0) ? (UINT)visible.Width() : 0;
        ::SetScrollInfo(GetSafeHwnd(), SB_HORZ, &si, TRUE);
        // With this flag the system greys out a bar that isn't needed instead of removing it. It
        // is added after the horizontal call, so it holds for the vertical bar only.
        si.fMask |= SIF_DISABLENOSCROLL;
        si.nMax = std::max(m_nVScrollMax, 0);
        si.nPage = (m_nVScrollMax > 0) ? (UINT)visible.Height() : 0;
        ::SetScrollInfo(GetSafeHwnd(), SB_VERT, &si, TRUE);
        return;
    }
    if (m_pHorzScrollBar != NULL)
    {
        m_pHorzScrollBar->SetScrollRange(0, m_nHScrollMax, TRUE);
        // A range that got shorter, say after columns were deleted, can leave the thumb past its
        // end, so it is pulled back.
        if (m_pHorzScrollBar->GetScrollPos() > m_nHScrollMax)
            SetScrollPos32(SB_HORZ, m_nHScrollMax, TRUE);
    }
    if (m_pVertScrollBar != NULL)
    {
        m_pVertScrollBar->SetScrollRange(0, m_nVScrollMax, TRUE);
        if (m_pVertScrollBar->GetScrollPos() > m_nVScrollMax)
            SetScrollPos32(SB_VERT, m_nVScrollMax, TRUE);
    }
}

// ---- Scroll messages -----------------------------------------------------------------------------

void CGridCtrl::HideTitleTip()
{
    if (m_pTitleTip != NULL && ::IsWindow(m_pTitleTip->GetSafeHwnd()))
    {
        m_pTitleTip->Hide();
    }
}

// The cells that stay still are left out: a sideways scroll repaints from the right edge of the
// fixed columns, but at full height, since the fixed rows move with it.
void CGridCtrl::RepaintScrolledArea(BOOL bHorizontal)
{
    if (GetSafeHwnd() == NULL)
    {
        return;
    }
    CRect rect;
    GetClientRect(rect);
    if (bHorizontal)
        rect.left = GetFixedColumnWidth();
    else
        rect.top = GetFixedRowHeight();
    InvalidateRect(rect, TRUE);
}

// The position comes from GetScrollPos32, not from the message. An open edit and the tip belong to
// a cell's old place, so both go before the move. The old top-left cell is kept to size the line
// steps and to see whether a drag changed it.
void CGridCtrl::OnHScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/)
{
    EndEditing();
    HideTitleTip();
    const int scrollPos = GetScrollPos32(SB_HORZ);
    const CCellID idTopLeft = GetTopleftNonFixedCell();
    CRect rect(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL)
    {
        GetClientRect(rect);
    }
    const int nPage = rect.Width() - GetFixedColumnWidth();

    switch (nSBCode)
    {
    case SB_LINELEFT:
        if (scrollPos > 0 && idTopLeft.col > GetFixedColumnCount())
        {
            // One line left is the width of the nearest shown column before the top-left one. With
            // column 5 first, 4 hidden and 3 being 80 wide, position 300 becomes 220.
            const int nStep = FirstShownSize(idTopLeft.col - 1, GetFixedColumnCount() - 1, -1,
                                             [this](int col) { return GetColumnWidth(col); });
            SetScrollPos32(SB_HORZ, std::max(0, scrollPos - nStep));
            RepaintScrolledArea(TRUE);
        }
        break;
    case SB_LINERIGHT:
        if (scrollPos < m_nHScrollMax)
        {
            // One line right is the width of the first shown column from the top-left one on,
            // which brings the next to the edge. The lower bound covers a top-left column of -1.
            const int nStep = FirstShownSize(std::max(idTopLeft.col, 0), GetColumnCount(), 1,
                                             [this](int col) { return GetColumnWidth(col); });
            SetScrollPos32(SB_HORZ, scrollPos + nStep);
            // Read back, because a bar at its end may not have moved.
            if (GetScrollPos32(SB_HORZ) != scrollPos)
            {
                RepaintScrolledArea(TRUE);
            }
        }
        break;
    case SB_PAGELEFT:
        if (scrollPos > 0)
        {
            SetScrollPos32(SB_HORZ, std::max(0, scrollPos - nPage));
            RepaintScrolledArea(TRUE);
        }
        break;
    case SB_PAGERIGHT:
        if (scrollPos < m_nHScrollMax)
        {
            SetScrollPos32(SB_HORZ, std::min(m_nHScrollMax, scrollPos + nPage));
            RepaintScrolledArea(TRUE);
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
    {
        SetScrollPos32(SB_HORZ, GetScrollPos32(SB_HORZ, TRUE));
        m_idTopLeftCell.col = -1;
        const CCellID idNewTopLeft = GetTopleftNonFixedCell();
        const bool bAllFit = GetVirtualWidth() < rect.Width() && m_dwDonotScrollToNonExistCell != 0;
        // During a drag the area is repainted only when another cell becomes the first one, so
        // small thumb movements within a column cost no drawing.
        if (idNewTopLeft != idTopLeft && !bAllFit)
        {
            RepaintScrolledArea(TRUE);
        }
        break;
    }
    case SB_LEFT:
        if (scrollPos > 0)
        {
            SetScrollPos32(SB_HORZ, 0);
            Invalidate(TRUE);
        }
        break;
    case SB_RIGHT:
        if (scrollPos < m_nHScrollMax)
        {
            SetScrollPos32(SB_HORZ, m_nHScrollMax);
            Invalidate(TRUE);
        }
        break;
    default:
        break;
    }
    if (m_pUserCB != NULL)
    {
        m_pUserCB->OnHScrollCB();
    }
}

// The vertical twin of OnHScroll. It differs in the line step, which m_bVScrollFixSpace sets to 50
// pixels in place of a row height: from position 30, one line up ends at 0, not at -20.
void CGridCtrl::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/)
{
    EndEditing();
    HideTitleTip();
    const int scrollPos = GetScrollPos32(SB_VERT);
    const CCellID idTopLeft = GetTopleftNonFixedCell();
    CRect rect(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL)
    {
        GetClientRect(rect);
    }
    const int nPage = rect.Height() - GetFixedRowHeight();
    const int nFixStep = 50;

    switch (nSBCode)
    {
    case SB_LINEUP:
        if (scrollPos > 0 && idTopLeft.row > GetFixedRowCount())
        {
            int nStep = FirstShownSize(idTopLeft.row - 1, GetFixedRowCount() - 1, -1,
                                       [this](int row) { return GetRowHeight(row); });
            if (m_bVScrollFixSpace)
                nStep = nFixStep;
            SetScrollPos32(SB_VERT, std::max(0, scrollPos - nStep));
            RepaintScrolledArea(FALSE);
        }
        break;
    case SB_LINEDOWN:
        if (scrollPos < m_nVScrollMax)
        {
            int nStep = FirstShownSize(std::max(idTopLeft.row, 0), GetRowCount(), 1,
                                       [this](int row) { return GetRowHeight(row); });
            if (m_bVScrollFixSpace)
                nStep = nFixStep;
            SetScrollPos32(SB_VERT, scrollPos + nStep);
            if (GetScrollPos32(SB_VERT) != scrollPos)
            {
                RepaintScrolledArea(FALSE);
            }
        }
        break;
    case SB_PAGEUP:
        if (scrollPos > 0)
        {
            SetScrollPos32(SB_VERT, std::max(0, scrollPos - nPage));
            RepaintScrolledArea(FALSE);
        }
        break;
    case SB_PAGEDOWN:
        if (scrollPos < m_nVScrollMax)
        {
            SetScrollPos32(SB_VERT, std::min(m_nVScrollMax, scrollPos + nPage));
            RepaintScrolledArea(FALSE);
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
    {
        SetScrollPos32(SB_VERT, GetScrollPos32(SB_VERT, TRUE));
        m_idTopLeftCell.col = -1;
        if (GetTopleftNonFixedCell() != idTopLeft)
        {
            RepaintScrolledArea(FALSE);
        }
        break;
    }
    case SB_TOP:
        if (scrollPos > 0)
        {
            SetScrollPos32(SB_VERT, 0);
            Invalidate(TRUE);
        }
        break;
    case SB_BOTTOM:
        if (scrollPos < m_nVScrollMax)
        {
            SetScrollPos32(SB_VERT, m_nVScrollMax);
            Invalidate(TRUE);
        }
        break;
    default:
        break;
    }
    if (m_pUserCB != NULL)
    {
        m_pUserCB->OnVScrollCB();
    }
}

// ---- Scrolling a cell into view ------------------------------------------------------------------

void CGridCtrl::EnsureVisible(int nRow, int nCol)
{
    if (!m_bAllowDraw)
    {
        return;
    }
    if (nRow == 0 && nCol == 0)
    {
        SetScrollPos32(SB_VERT, 0);
        SetScrollPos32(SB_HORZ, 0);
        return;
    }
    // The scroll handlers end editing, which can move the focus, so its window is remembered. It
    // is tested again before use, as it may be destroyed by then.
    HWND hFocus = ::GetFocus();
    auto restoreFocus = [hFocus]() {
        if (hFocus != NULL && ::IsWindow(hFocus))
        {
            ::SetFocus(hFocus);
        }
    };

    // The range is read once, and each shown column or row beyond it gets one line message. With
    // columns 2 to 6 in view and 9 wanted, 7, 8 and 9 get one each. Hidden ones get none, since a
    // line step already passes over them.
    const CCellRange visible = GetVisibleNonFixedCellRange(NULL, FALSE, FALSE);
    for (int col = visible.GetMaxCol() + 1; col <= nCol; col++)
    {
        if (GetColumnWidth(col) > 0)
            SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    }
    for (int col = visible.GetMinCol() - 1; col >= nCol; col--)
    {
        if (GetColumnWidth(col) > 0)
            SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
    }
    for (int row = visible.GetMaxRow() + 1; row <= nRow; row++)
    {
        if (GetRowHeight(row) > 0)
            SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    }
    for (int row = visible.GetMinRow() - 1; row >= nRow; row--)
    {
        if (GetRowHeight(row) > 0)
            SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    }

    CRect rectCell;
    if (!GetCellRect(nRow, nCol, rectCell))
    {
        restoreFocus();
        return;
    }
    CRect rectClient;
    GetClientRect(rectClient);
    // A cell cut by the right or bottom edge is brought in line by line, as long as a step moves it.
    while (rectCell.right > rectClient.right)
    {
        // Stepping stops when it can't help: the cell already starts at the fixed columns, the bar
        // is off, or the cell is too wide for the scrolling area.
        if (rectCell.left <= GetFixedColumnWidth() || !IsVisibleHScroll()
            || rectCell.Width() >= rectClient.Width() - GetFixedColumnWidth())
        {
            break;
        }
        SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
        CRect rectNew;
        if (!GetCellRect(nRow, nCol, rectNew))
        {
            restoreFocus();
            return;
        }
        // The step had no effect; without this test the loop would go on forever.
        if (rectNew == rectCell)
        {
            return;
        }
        rectCell = rectNew;
    }
    while (rectCell.bottom > rectClient.bottom)
    {
        if (rectCell.top <= GetFixedRowHeight() || !IsVisibleVScroll()
            || rectCell.Height() >= rectClient.Height() - GetFixedRowHeight())
        {
            break;
        }
        SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        CRect rectNew;
        if (!GetCellRect(nRow, nCol, rectNew))
        {
            restoreFocus();
            return;
        }
        if (rectNew == rectCell)
        {
            return;
        }
        rectCell = rectNew;
    }
    restoreFocus();
}

// ---- Font and cursor messages --------------------------------------------------------------------

LRESULT CGridCtrl::OnSetFont(WPARAM hFont, LPARAM /*lParam*/)
{
    const LRESULT result = Default();
    LOGFONTW lf;
    // Only a handle that yields a complete LOGFONTW is passed on to the four default cells. A
    // handle of 0 leaves them as they are.
    if (hFont != 0 && ::GetObjectW((HGDIOBJ)hFont, sizeof(lf), &lf) == sizeof(lf))
    {
        m_cellDefault.SetFont(&lf);
        m_cellFixedColDef.SetFont(&lf);
        m_cellFixedRowDef.SetFont(&lf);
        m_cellFixedRowColDef.SetFont(&lf);
        Refresh();
    }
    return result;
}

// Answers with the font of the default cell, one of those OnSetFont changes; 0 stands for the
// system font in this message.
LRESULT CGridCtrl::OnGetFont(WPARAM /*hFont*/, LPARAM /*lParam*/)
{
    CFont* pFont = m_cellDefault.GetFontObject();
    return pFont != NULL ? (LRESULT)pFont->GetSafeHandle() : 0;
}

// TRUE tells the system that the cursor is set and stops further processing. Borders and scroll
// bars lie outside HTCLIENT and go to the default handling.
BOOL CGridCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest != HTCLIENT)
    {
        return CWnd::OnSetCursor(pWnd, nHitTest, message);
    }
    // Over a divider the sizing cursor is the answer: the default processing would put the
    // class's arrow back over it at once.
    switch (m_MouseMode)
    {
    case GMM_OVER_ROW_EDGE:
        ::SetCursor(::LoadCursorW(NULL, IDC_SIZENS));
        return TRUE;
    case GMM_OVER_COLUMN_EDGE:
        ::SetCursor(::LoadCursorW(NULL, IDC_SIZEWE));
        return TRUE;
    case GMM_DRAGGING:
        return CWnd::OnSetCursor(pWnd, nHitTest, message);
    default:
        break;
    }
    if (!GetVirtualMode())
    {
        // GetMessagePos packs screen coordinates into one value, which CPoint splits into signed
        // numbers, so positions left of the main screen come out right. GetCellFromPt needs them
        // relative to the client area.
        CPoint pt(::GetMessagePos());
        ScreenToClient(&pt);
        const CCellID cell = GetCellFromPt(pt);
        if (IsValid(cell))
        {
            CGridCellBase* pCell = GetCell(cell.row, cell.col);
            if (pCell != NULL)
            {
                // The cell shows its own cursor when it has one (it keeps it: the cell frees it).
                return pCell->OnSetCursor();
            }
        }
    }
    ::SetCursor(::LoadCursorW(NULL, IDC_ARROW));
    return TRUE;
}
