// CGridCtrl: the window timers (auto-scroll, text-change blink, cell tip, deferred redraw), size
// changes, the dialog code, system-colour changes and the loss of mouse capture.
#include <Trevix/GridCtrl.h>
#include <Trevix/GridDropTarget.h>
#include <Trevix/GridPubParamManager.h>
#include <Trevix/MemPartDC.h>
#include <Trevix/XTipWnd.h>

#include <fw/WindowDC.h>

#include <algorithm>
#include <vector>

namespace
{
// In milliseconds, as SetTimer takes it.
const int kBlinkPeriod = 1000;
// Up to this many blinking cells are drawn straight to the screen, more through one memory DC.
const size_t kBlinkDirectLimit = 40;
const int kTipZoneMargin = 10;
}

void CGridCtrl::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent)
    {
    case TimerAutoScroll:
        OnTimerLButtonDown();
        break;
    case TimerBlink:
        if (m_bEnableBlink)
        {
            OnTimerShowTextChange();
        }
        else
        {
            // The timer is stopped here, at the first tick after blinking went off, and not in
            // EnableBlink. The flag tells EnableBlink that there is a timer to start again.
            KillTimer(TimerBlink);
            m_bBlinkTimerStopped = true;
        }
        break;
    case TimerTip:
        // A window timer repeats until it is killed, so this makes the tip a single shot for each
        // time the timer is set.
        KillTimer(TimerTip);
        OnTimerShowTips();
        break;
    case TimerDeferredRedraw:
        OnTimerDeferredRedraw();
        break;
    default:
        break;
    }
}

void CGridCtrl::EnableBlink(BOOL bEnable)
{
    m_bEnableBlink = bEnable;
    // A tick that found blinking off stopped the timer; switching blinking on starts it again.
    if (bEnable && m_bBlinkTimerStopped && GetSafeHwnd() != NULL)
    {
        SetTimer(TimerBlink, kBlinkPeriod, NULL);
        m_bBlinkTimerStopped = false;
    }
}

// ---- Auto-scroll ---------------------------------------------------------------------------------

void CGridCtrl::OnTimerLButtonDown()
{
    // The position is asked from the system because the pointer may rest outside the window, where
    // no mouse move would report it.
    CPoint pt;
    if (!::GetCursorPos(&pt))
    {
        return;
    }
    if (m_pUserCB != NULL && m_pUserCB->BeBlindSelect())
    {
        return;
    }
    ScreenToClient(&pt);
    CRect rect;
    GetClientRect(rect);
    const int H = GetFixedRowHeight();
    const int W = GetFixedColumnWidth();

    // Each axis is handled on its own, starting from the real pointer position, so a pointer
    // beyond a corner scrolls both ways in one tick.
    CPoint point = pt;
    if (pt.y > rect.bottom)
    {
        // SendMessage returns only after the key has been handled, so the cell looked up below is
        // the one shown after the move. With a client area 300 high and the pointer at y = 340,
        // the lookup uses y = 300.
        SendMessage(WM_KEYDOWN, VK_DOWN, 0);
        point.x = std::max<long>(rect.left, std::min<long>(point.x, rect.right));
        point.y = rect.bottom;
        OnSelecting(GetCellFromPt(point, TRUE));
    }
    else if (pt.y < H)
    {
        SendMessage(WM_KEYDOWN, VK_UP, 0);
        point.x = std::max<long>(rect.left, std::min<long>(point.x, rect.right));
        // One pixel below the fixed rows, so that the lookup lands on a scrolling row and not on a
        // header.
        point.y = H + 1;
        OnSelecting(GetCellFromPt(point, TRUE));
    }

    point = pt;
    if (pt.x > rect.right)
    {
        SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
        point.y = std::max<long>(rect.top, std::min<long>(point.y, rect.bottom));
        point.x = rect.right;
        OnSelecting(GetCellFromPt(point, TRUE));
    }
    else if (pt.x < W)
    {
        SendMessage(WM_KEYDOWN, VK_LEFT, 0);
        point.y = std::max<long>(rect.top, std::min<long>(point.y, rect.bottom));
        point.x = W + 1;
        OnSelecting(GetCellFromPt(point, TRUE));
    }
}

// ---- Text-change blink ---------------------------------------------------------------------------

void CGridCtrl::OnTimerShowTextChange()
{
    // Virtual mode skips the scan, but the timer is still set again at the end.
    if (!m_bVirtualMode)
    {
        const int nBlinkType = CGridPubParamManager::Ins().GetBlinkType();
        std::vector<CCellID> blinking;
        for (int row = 0; row < GetRowCount(); row++)
        {
            for (int col = 0; col < GetColumnCount(); col++)
            {
                CGridCellBase* pCell = GetCell(row, col);
                if (pCell == NULL || (pCell->GetState() & CELL_STATE_CHANGED) == 0)
                {
                    continue;
                }
                pCell->SetBlinkType(nBlinkType);
                const long nStep = pCell->GetBlinkStep();
                if (nStep > 0)
                {
                    // The step counts down once per tick and is cut to 3 at most: a cell set to 10
                    // goes to 3, 2, 1, 0. The tick that reaches 0 still lists the cell, so it is
                    // drawn once more in its final state; later ticks pass over it. The count also
                    // runs while the window is hidden.
                    pCell->SetBlinkStep(std::min<long>(nStep - 1, 3));
                    blinking.push_back(CCellID(row, col));
                }
            }
        }
        if (!blinking.empty() && IsWindowVisible())
        {
            const CCellRange visible = GetVisibleNonFixedCellRange();
            CClientDC dc(this);
            // The limit is compared with all blinking cells, including those scrolled out of view,
            // though only visible ones are drawn. 40 cells are drawn directly, 41 through the
            // memory DC.
            if (blinking.size() <= kBlinkDirectLimit)
            {
                for (const CCellID& cell : blinking)
                {
                    if (visible.InRange(cell))
                    {
                        RedrawCell(cell, &dc, TRUE);
                    }
                }
            }
            else
            {
                CRect rcClient;
                GetClientRect(rcClient);
                CMemPartDC* pMemDC = new CMemPartDC(&dc, &rcClient);
                for (const CCellID& cell : blinking)
                {
                    if (visible.InRange(cell))
                    {
                        RedrawCell(cell, pMemDC, FALSE);
                    }
                }
                // The memory DC was built on dc, so it has to go while dc still exists.
                delete pMemDC;
            }
        }
    }
    // Setting a timer under the same id replaces the running one, so the next period counts from
    // the end of this pass, however long the drawing took.
    SetTimer(TimerBlink, kBlinkPeriod, NULL);
}

// ---- Cell tip ------------------------------------------------------------------------------------

void CGridCtrl::OnTimerShowTips()
{
    const CCellID idCell = GetCellFromPt(m_ptLastMove, TRUE);
    CGridCellBase* pCell = GetCell(idCell.row, idCell.col);

    int mx = kTipZoneMargin;
    int my = kTipZoneMargin;
    if (pCell != NULL)
    {
        CGridCtrl* pGrid = pCell->GetGrid();
        if (pGrid != NULL && pGrid->GetColumnCount() > 0 && pGrid->GetRowCount() > 0)
        {
            // With a cell under the pointer the margin depends on the size of the first column and
            // row: a column 100 pixels wide gives 2 pixels, one under 50 gives none. The fixed
            // margin serves when there is no cell.
            mx = pGrid->GetColumnWidth(0) / 50;
            my = pGrid->GetRowHeight(0) / 50;
        }
    }
    CRect rcZone;
    GetClientRect(rcZone);
    rcZone.DeflateRect(mx, my);
    const bool bInside = m_ptLastMove.x > rcZone.left && m_ptLastMove.x < rcZone.right
                         && m_ptLastMove.y > rcZone.top && m_ptLastMove.y < rcZone.bottom;
    if (!bInside)
    {
        // The flag is rewritten on each tip tick that gets here, so it follows the pointer's place
        // and does not keep an earlier setting.
        m_bTitleTips = FALSE;
        HideTitleTip();
        return;
    }
    m_bTitleTips = TRUE;
    if (pCell == NULL)
    {
        return;
    }
    if ((pCell->GetState() & CELL_STATE_TIP) == 0)
    {
        HideTitleTip();
        return;
    }
    const wchar_t* pszTip = pCell->GetTipText();
    CRect rcCell;
    // The order of the tests matters: the null test comes before the first character is read, and
    // GetCellRect has to fill rcCell before GetTipTextRect gets it.
    if (m_bRButtonHeld || pszTip == NULL || pszTip[0] == 0 || pCell->IsEditing()
        || !GetCellRect(idCell.row, idCell.col, rcCell) || !pCell->GetTipTextRect(rcCell))
    {
        return;
    }
    if (m_pTitleTip != NULL && ::IsWindow(m_pTitleTip->GetSafeHwnd()))
    {
        m_pTitleTip->Show(m_ptLastMove, pszTip, pCell->GetTipTitle(), ESTTDefault, false);
    }
}

// ---- Size, dialog code, system colours, capture ----------------------------------------------

void CGridCtrl::OnSize(UINT nType, int cx, int cy)
{
    // Each grid guards its own size handling: a grid sized inside another grid's handling must
    // still follow its new size.
    if (m_bInOnSize || !::IsWindow(GetSafeHwnd()))
    {
        return;
    }
    // The drop target is created at the first size message that finds a window, since registering
    // needs one; later messages reuse the object.
    if (m_pDropTarget == NULL)
    {
        m_pDropTarget = new CGridDropTarget;
    }
    m_pDropTarget->Register(this);

    // Resetting the scroll bars can change the client area and send another WM_SIZE before this
    // one is done. The flag makes that nested call return at once, so it must be cleared on the
    // way out.
    m_bInOnSize = true;
    CreateSwapDC();
    EndEditing();
    CWnd::OnSize(nType, cx, cy);
    ResetScrollBars();
    m_bInOnSize = false;
}

UINT CGridCtrl::OnGetDlgCode()
{
    UINT nCode = DLGC_WANTARROWS | DLGC_WANTCHARS;
    // The high bit of GetKeyState says that the key is down. With Ctrl held, Tab is not claimed
    // and is left to the dialog.
    if (m_bHandleTabKey && (::GetKeyState(VK_CONTROL) & 0x8000) == 0)
    {
        nCode |= DLGC_WANTTAB;
    }
    return nCode;
}

void CGridCtrl::OnSysColorChange()
{
    CWnd::OnSysColorChange();
    const COLORREF crWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF crWindow = ::GetSysColor(COLOR_WINDOW);
    CGridDefaultCell* cells[] = {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef};
    for (CGridDefaultCell* pCell : cells)
    {
        // A default cell follows the new system colour only if it still has the old one, so
        // colours set by the program survive. The old values are needed for this test, which is
        // why the members are updated after the loop.
        if (pCell->GetTextClr() == m_crWindowText)
        {
            pCell->SetTextClr(crWindowText);
        }
        if (pCell->GetBackClr() == m_crWindowColour)
        {
            pCell->SetBackClr(crWindow);
        }
    }
    m_crGridBkColour = ::GetSysColor(COLOR_BTNSHADOW);
    m_crWindowText = crWindowText;
    m_crWindowColour = crWindow;
    m_cr3DFace = ::GetSysColor(COLOR_BTNFACE);
    m_crShadow = ::GetSysColor(COLOR_BTNSHADOW);
}

void CGridCtrl::OnCaptureChanged(CWnd* pWnd)
{
    // pWnd is the window that gains the capture. If that is this grid, nothing was lost; a null
    // pWnd counts as a loss.
    if (pWnd != NULL && pWnd->GetSafeHwnd() == GetSafeHwnd())
    {
        return;
    }
    if (m_nAutoScrollTimer != 0)
    {
        KillTimer(m_nAutoScrollTimer);
        m_nAutoScrollTimer = 0;
    }
    // Only dragging is called off here; other mouse modes stay as they are.
    if (m_MouseMode == GMM_DRAGGING)
    {
        m_MouseMode = GMM_IDLE;
    }
}
