// CWnd: styles, relatives, texts and fonts, size and position, painting, timers and state.
// Members that only pass one call on to the system.
#include <fw/Window.h>
#include "HandleMap.h"

// Styles -------------------------------------------------------------------------------------
DWORD CWnd::GetStyle() const
{
    return (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE);
}

DWORD CWnd::GetExStyle() const
{
    return (DWORD)::GetWindowLongW(m_hWnd, GWL_EXSTYLE);
}

namespace
{
// Bits are removed before others are added, so a bit named in both ends up set: style 5, remove 1,
// add 3 gives 4 | 3 = 7. FALSE means the style was already as asked, and nFlags is then ignored.
BOOL ModifyLong(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = (DWORD)::GetWindowLongW(hWnd, nIndex);
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongW(hWnd, nIndex, (LONG)dwNewStyle);
    // The system caches frame measurements, so a change to borders or caption shows only after a
    // call with SWP_FRAMECHANGED in nFlags. Size, place, order and activation are held, which is
    // why the zeros do no harm.
    if (nFlags != 0)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}
} // namespace

BOOL PASCAL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL PASCAL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

// Relatives ----------------------------------------------------------------------------------
CWnd* CWnd::GetOwner() const
{
    // FromHandle may answer with a temporary wrapper, which the message loop deletes in idle time.
    // Such pointers from this and the other lookups must not be stored; keep the handle instead.
    return m_hWndOwner != NULL ? CWnd::FromHandle(m_hWndOwner) : GetParent();
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    // This sets only the object's own notion of owner; the system's owner window is unchanged.
    // NULL makes GetOwner fall back to the parent.
    m_hWndOwner = pOwnerWnd->GetSafeHwnd();
}

CWnd* CWnd::GetParent() const
{
    return CWnd::FromHandle(::GetParent(m_hWnd));
}

// Returns the previous parent. A NULL argument makes the desktop the parent, and WS_CHILD is not
// adjusted in either case.
CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    return CWnd::FromHandle(::SetParent(m_hWnd, pWndNewParent->GetSafeHwnd()));
}

// Up through parents and owners to the window that has neither.
CWnd* CWnd::GetTopLevelParent() const
{
    if (m_hWnd == NULL)
        return NULL;
    HWND hWnd = m_hWnd;
    for (;;) {
        // ::GetParent reports an owner only for popups, so windows that are not children are asked
        // for their owner directly. From a button in a dialog owned by a frame, the walk goes
        // button, dialog, frame.
        HWND hWndNext = (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) ? ::GetParent(hWnd) : ::GetWindow(hWnd, GW_OWNER);
        if (hWndNext == NULL)
            break;
        hWnd = hWndNext;
    }
    return CWnd::FromHandle(hWnd);
}

CWnd* CWnd::GetTopLevelOwner() const
{
    if (m_hWnd == NULL)
        return NULL;
    HWND hWndOwner = m_hWnd;
    HWND hWndT;
    // A child window has no owner, so starting from one returns that same child.
    while ((hWndT = ::GetWindow(hWndOwner, GW_OWNER)) != NULL)
        hWndOwner = hWndT;
    return CWnd::FromHandle(hWndOwner);
}

// Up through parents only, to the first window that is no child.
CWnd* CWnd::GetParentOwner() const
{
    if (m_hWnd == NULL)
        return NULL;
    HWND hWndParent = m_hWnd;
    HWND hWndT;
    // The style is tested first because ::GetParent would step from a popup to its owner. From a
    // button in an owned dialog, the walk therefore stops at the dialog.
    while ((::GetWindowLongW(hWndParent, GWL_STYLE) & WS_CHILD) && (hWndT = ::GetParent(hWndParent)) != NULL)
        hWndParent = hWndT;
    return CWnd::FromHandle(hWndParent);
}

CFrameWnd* CWnd::GetParentFrame() const
{
    if (m_hWnd == NULL)
        return NULL;
    // The search begins above this window, so a frame does not find itself. ::GetParent also
    // crosses from a popup to its owner, which lets a dialog find its owner's frame.
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        // A temporary wrapper is a plain CWnd and could never pass the class test, so permanent
        // objects are enough and none is created on the way.
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(pWnd);
    }
    return NULL;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    if (m_hWnd == NULL)
        return NULL;
    CWnd* pWnd = const_cast<CWnd*>(this);
    // The object itself counts if it is a frame. The loop then climbs from frame to enclosing
    // frame until there is none above.
    CFrameWnd* pFrame = pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(pWnd) : GetParentFrame();
    while (pFrame != NULL) {
        CFrameWnd* pNext = pFrame->GetParentFrame();
        if (pNext == NULL)
            break;
        pFrame = pNext;
    }
    return pFrame;
}

int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

int CWnd::SetDlgCtrlID(int nID)
{
    return (int)::SetWindowLongPtrW(m_hWnd, GWLP_ID, nID);
}

// Texts and fonts ----------------------------------------------------------------------------
void CWnd::SetWindowText(LPCTSTR lpszString)
{
    ::SetWindowTextW(m_hWnd, lpszString);
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    return ::GetWindowTextW(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::GetWindowText(CString& rString) const
{
    int nLength = ::GetWindowTextLengthW(m_hWnd);
    // The length asked for beforehand can be larger than the real one, so the string is cut to the
    // number of characters actually copied. The extra place is for the terminator: 5 characters
    // need 6.
    nLength = ::GetWindowTextW(m_hWnd, rString.GetBuffer(nLength + 1), nLength + 1);
    rString.ReleaseBuffer(nLength);
}

int CWnd::GetWindowTextLength() const
{
    return ::GetWindowTextLengthW(m_hWnd);
}

// The window does not take over the font: it must exist for as long as the window draws with it,
// and the caller deletes it.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessageW(m_hWnd, WM_SETFONT, (WPARAM)pFont->GetSafeHandle(), bRedraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle((HFONT)::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
}

// The result is the icon that was set before. The window destroys neither, so both remain their
// owner's concern.
HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return (HICON)::SendMessageW(m_hWnd, WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, (LPARAM)hIcon);
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    return (HICON)::SendMessageW(m_hWnd, WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL, 0);
}

CMenu* CWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

// The system destroys the menu in place when the window is destroyed, but not one that this call
// replaces; the caller must see to that one.
BOOL CWnd::SetMenu(CMenu* pMenu)
{
    return ::SetMenu(m_hWnd, pMenu->GetSafeHmenu());
}

void CWnd::DrawMenuBar()
{
    ::DrawMenuBar(m_hWnd);
}

// With bRevert TRUE the system restores the standard menu and gives back no handle; pass FALSE to
// get a menu to change.
CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

// Size and position ----------------------------------------------------------------------------
BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}

BOOL CWnd::IsZoomed() const
{
    return ::IsZoomed(m_hWnd);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

// Right and bottom lie just outside the rectangle: 10, 20, 110, 70 gives a window of 100 by 50.
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                 bRepaint);
}

// pWndInsertAfter may be one of the special objects wndTop, ... given as HWND_ values cast to CWnd*.
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    HWND hWndInsertAfter = (HWND)pWndInsertAfter;
    // The comparison is signed, so the special values 0, 1, -1 and -2 stay below the limit and are
    // passed on unread. Anything larger is taken as the address of a real object, whose handle is
    // used.
    if (pWndInsertAfter != NULL && (INT_PTR)pWndInsertAfter > 16)
        hWndInsertAfter = pWndInsertAfter->m_hWnd;
    return ::SetWindowPos(m_hWnd, hWndInsertAfter, x, y, cx, cy, nFlags);
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    ::GetWindowRect(m_hWnd, lpRect);
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    ::GetClientRect(m_hWnd, lpRect);
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    ::ClientToScreen(m_hWnd, lpPoint);
}

// A RECT is laid out as two points, left-top and right-bottom, so each corner is converted in
// turn.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::ClientToScreen(m_hWnd, (LPPOINT)lpRect);
    ::ClientToScreen(m_hWnd, ((LPPOINT)lpRect) + 1);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    ::ScreenToClient(m_hWnd, lpPoint);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::ScreenToClient(m_hWnd, (LPPOINT)lpRect);
    ::ScreenToClient(m_hWnd, ((LPPOINT)lpRect) + 1);
}

// A NULL pwndTo stands for the screen, so the points come out in screen coordinates.
void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), lpPoint, nCount);
}

// A count of 2 tells the system that this is a rectangle, so it keeps left and right in order when
// one of the windows is mirrored.
void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), (LPPOINT)lpRect, 2);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const
{
    // The system rejects the structure unless its length is set. For SetWindowPlacement the caller
    // has to do this.
    lpwndpl->length = sizeof(WINDOWPLACEMENT);
    return ::GetWindowPlacement(m_hWnd, lpwndpl);
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl)
{
    return ::SetWindowPlacement(m_hWnd, lpwndpl);
}

void CWnd::BringWindowToTop()
{
    ::BringWindowToTop(m_hWnd);
}

// Centres over the alternate owner, else over the parent of a child or the owner of another
// window, and then keeps the result inside an area. The three rectangles must share one coordinate
// system, the one SetWindowPos expects: the parent's client area for a child, the screen
// otherwise.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    if (m_hWnd == NULL)
        return;
    DWORD dwStyle = GetStyle();
    HWND hWndCenter = pAlternateOwner->GetSafeHwnd();
    if (hWndCenter == NULL)
        hWndCenter = (dwStyle & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    // Not over a hidden or minimised owner: over the work area then.
    if (hWndCenter != NULL && (!::IsWindowVisible(hWndCenter) || ::IsIconic(hWndCenter)))
        hWndCenter = NULL;

    RECT rcDlg, rcArea, rcCenter;
    ::GetWindowRect(m_hWnd, &rcDlg);
    if (dwStyle & WS_CHILD) {
        HWND hWndParent = ::GetParent(m_hWnd);
        ::GetClientRect(hWndParent, &rcArea);
        // The parent's client rectangle is already in the right coordinates. Any other window's
        // rectangle comes in screen coordinates and has to be mapped, as rcDlg is below.
        if (hWndCenter == NULL || hWndCenter == hWndParent)
            ::GetClientRect(hWndParent, &rcCenter);
        else {
            ::GetWindowRect(hWndCenter, &rcCenter);
            ::MapWindowPoints(NULL, hWndParent, (LPPOINT)&rcCenter, 2);
        }
        ::MapWindowPoints(NULL, hWndParent, (LPPOINT)&rcDlg, 2);
    } else {
        MONITORINFO mi;
        mi.cbSize = sizeof(mi);
        // The monitor is chosen by the window to centre on, so a dialog appears beside its owner
        // on a multi-monitor desktop. If its details cannot be read, the primary monitor's work
        // area is used.
        HMONITOR hMonitor = ::MonitorFromWindow(hWndCenter != NULL ? hWndCenter : m_hWnd, MONITOR_DEFAULTTONEAREST);
        if (!::GetMonitorInfoW(hMonitor, &mi))
            ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &mi.rcWork, 0);
        rcArea = mi.rcWork;
        if (hWndCenter == NULL)
            rcCenter = rcArea;
        else
            ::GetWindowRect(hWndCenter, &rcCenter);
    }
    int cx = rcDlg.right - rcDlg.left, cy = rcDlg.bottom - rcDlg.top;
    // Centring over 700 to 1000 with a width of 400 gives x = 850 - 200 = 650. If the area ends at
    // 1000, the window would reach 1050, so x becomes 600.
    int x = (rcCenter.left + rcCenter.right) / 2 - cx / 2;
    int y = (rcCenter.top + rcCenter.bottom) / 2 - cy / 2;
    // Keep it inside the area.
    if (x + cx > rcArea.right)
        x = rcArea.right - cx;
    // Left and top are tested last, so a window larger than the area overhangs at the right and
    // bottom and keeps its caption within reach.
    if (x < rcArea.left)
        x = rcArea.left;
    if (y + cy > rcArea.bottom)
        y = rcArea.bottom - cy;
    if (y < rcArea.top)
        y = rcArea.top;
    ::SetWindowPos(m_hWnd, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// hRgn must be an existing region; it receives a copy of the window's own.
int CWnd::GetWindowRgn(HRGN hRgn) const
{
    return ::GetWindowRgn(m_hWnd, hRgn);
}

// After success the system owns hRgn: the caller must neither use nor delete it again.
int CWnd::SetWindowRgn(HRGN hRgn, BOOL bRedraw)
{
    return ::SetWindowRgn(m_hWnd, hRgn, bRedraw);
}

// Grows a client rectangle to the window size for the current styles. No menu height is included,
// and the sunken client edge is left out of the borders. The unnamed parameter is ignored.
void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT)
{
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, GetExStyle() & ~WS_EX_CLIENTEDGE);
}

// Painting -------------------------------------------------------------------------------------
CDC* CWnd::BeginPaint(LPPAINTSTRUCT lpPaint)
{
    // Meant for handling WM_PAINT. It must be matched by EndPaint with the same structure, not by
    // ReleaseDC.
    return CDC::FromHandle(::BeginPaint(m_hWnd, lpPaint));
}

void CWnd::EndPaint(LPPAINTSTRUCT lpPaint)
{
    ::EndPaint(m_hWnd, lpPaint);
}

// The context must be given back through ReleaseDC on the same thread; CClientDC does that by
// itself.
CDC* CWnd::GetDC()
{
    return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC()
{
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

CDC* CWnd::GetDCEx(CRgn* prgnClip, DWORD flags)
{
    return CDC::FromHandle(::GetDCEx(m_hWnd, (HRGN)prgnClip->GetSafeHandle(), flags));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    return ::ReleaseDC(m_hWnd, pDC->GetSafeHdc());
}

void CWnd::UpdateWindow()
{
    ::UpdateWindow(m_hWnd);
}

// Turning redraw on again does not repaint what changed meanwhile, so follow it with Invalidate.
void CWnd::SetRedraw(BOOL bRedraw)
{
    ::SendMessageW(m_hWnd, WM_SETREDRAW, bRedraw, 0);
}

// Ask before BeginPaint, which empties the update region. With bErase TRUE the background is
// erased when there is something to update.
BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL bErase)
{
    return ::GetUpdateRect(m_hWnd, lpRect, bErase);
}

int CWnd::GetUpdateRgn(CRgn* pRgn, BOOL bErase)
{
    return ::GetUpdateRgn(m_hWnd, (HRGN)pRgn->GetSafeHandle(), bErase);
}

// ::InvalidateRect(NULL, ...) would repaint the whole desktop: an object without a window
// invalidates nothing.
void CWnd::Invalidate(BOOL bErase)
{
    if (m_hWnd != NULL)
        ::InvalidateRect(m_hWnd, NULL, bErase);
}

// A NULL rectangle stands for the whole client area.
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    if (m_hWnd != NULL)
        ::InvalidateRect(m_hWnd, lpRect, bErase);
}

void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase)
{
    if (m_hWnd != NULL)
        ::InvalidateRgn(m_hWnd, (HRGN)pRgn->GetSafeHandle(), bErase);
}

void CWnd::ValidateRect(LPCRECT lpRect)
{
    // ::ValidateRect with a NULL window would make the system redraw all windows, hence the test.
    if (m_hWnd != NULL)
        ::ValidateRect(m_hWnd, lpRect);
}

void CWnd::ValidateRgn(CRgn* pRgn)
{
    if (m_hWnd != NULL)
        ::ValidateRgn(m_hWnd, (HRGN)pRgn->GetSafeHandle());
}

// The result tells whether the window was visible before, not whether the call succeeded.
BOOL CWnd::ShowWindow(int nCmdShow)
{
    return ::ShowWindow(m_hWnd, nCmdShow);
}

// TRUE requires that the parents are visible too, but a window wholly covered by others still
// counts.
BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}

void CWnd::ShowOwnedPopups(BOOL bShow)
{
    ::ShowOwnedPopups(m_hWnd, bShow);
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags)
{
    // The system takes a NULL window here to mean the desktop.
    if (m_hWnd == NULL)
        return FALSE;
    return ::RedrawWindow(m_hWnd, lpRectUpdate, (HRGN)prgnUpdate->GetSafeHandle(), flags);
}

// One window at a time can be locked in the whole system, so this fails while another is.
BOOL CWnd::LockWindowUpdate()
{
    return ::LockWindowUpdate(m_hWnd);
}

// Unlocking names no window: it lifts whatever lock is in force, whichever object set it.
void CWnd::UnlockWindowUpdate()
{
    ::LockWindowUpdate(NULL);
}

void CWnd::Print(CDC* pDC, DWORD dwFlags) const
{
    ::SendMessageW(m_hWnd, WM_PRINT, (WPARAM)pDC->GetSafeHdc(), dwFlags);
}

void CWnd::PrintClient(CDC* pDC, DWORD dwFlags) const
{
    ::SendMessageW(m_hWnd, WM_PRINTCLIENT, (WPARAM)pDC->GetSafeHdc(), dwFlags);
}

// Has an effect only on a window with WS_EX_LAYERED, which ModifyStyleEx can add first.
BOOL CWnd::SetLayeredWindowAttributes(COLORREF crKey, BYTE bAlpha, DWORD dwFlags)
{
    return ::SetLayeredWindowAttributes(m_hWnd, crKey, bAlpha, dwFlags);
}

// Timers ---------------------------------------------------------------------------------------
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void(CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD))
{
    // Without a callback the ticks arrive as WM_TIMER messages. Using an id again on the same
    // window replaces its timer and restarts the interval.
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

// WM_TIMER messages already in the queue are not removed, so a last tick may still arrive.
BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return ::KillTimer(m_hWnd, nIDEvent);
}

// State ----------------------------------------------------------------------------------------
BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}

// The result is nonzero when the window was disabled before, so it serves to restore the state and
// says nothing about success.
BOOL CWnd::EnableWindow(BOOL bEnable)
{
    return ::EnableWindow(m_hWnd, bEnable);
}

// Looks only at the calling thread's windows; GetForegroundWindow also finds those of other
// threads and programs.
CWnd* PASCAL CWnd::GetActiveWindow()
{
    return CWnd::FromHandle(::GetActiveWindow());
}

CWnd* CWnd::SetActiveWindow()
{
    return CWnd::FromHandle(::SetActiveWindow(m_hWnd));
}

// The system may refuse when another program is in use, so the result is worth checking.
BOOL CWnd::SetForegroundWindow()
{
    return ::SetForegroundWindow(m_hWnd);
}

CWnd* PASCAL CWnd::GetForegroundWindow()
{
    return CWnd::FromHandle(::GetForegroundWindow());
}

CWnd* PASCAL CWnd::GetCapture()
{
    return CWnd::FromHandle(::GetCapture());
}

// Returns the window that had the capture before. The capture lasts until it is released or
// another window takes it.
CWnd* CWnd::SetCapture()
{
    return CWnd::FromHandle(::SetCapture(m_hWnd));
}

CWnd* PASCAL CWnd::GetFocus()
{
    return CWnd::FromHandle(::GetFocus());
}

// Returns the window that had the focus before; this window must belong to the calling thread's
// message queue.
CWnd* CWnd::SetFocus()
{
    return CWnd::FromHandle(::SetFocus(m_hWnd));
}

CWnd* PASCAL CWnd::GetDesktopWindow()
{
    return CWnd::FromHandle(::GetDesktopWindow());
}
