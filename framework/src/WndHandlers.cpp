// CWnd's message map and the default handlers: each passes the message on to the window's
// previous procedure; the owner-draw, colour and scroll handlers give a control's message back
// to the control first, and WM_NCDESTROY lets go of the object.
#include <fw/Window.h>
#include "FwInternal.h"

// Routes the mapped messages to the CWnd handlers below. Where a control is involved, the handler
// finds its window and calls ReflectLastMsg; a nonzero result means the control dealt with the
// message, otherwise Default runs. Owner-drawn menus go to their permanent CMenu object instead.
// Neither ReflectLastMsg nor Default is given the handler's arguments, so changing a by-value
// parameter before calling them has no effect on the message. The plain handlers at the end have
// no entry in this map and serve as the base behaviour for derived classes to call.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_CTLCOLOR()
    ON_WM_COMPAREITEM()
    ON_WM_DELETEITEM()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_PARENTNOTIFY()
    ON_WM_CHARTOITEM()
    ON_WM_VKEYTOITEM()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace
{
// The permanent menu object of the (sub)menu that has an item with this id: the menu being
// tracked as a popup, else the window's menu bar and its popups.
CMenu* FindMenuOfItem(HMENU hMenu, UINT nID)
{
    // Covers both a window without a menu bar and the case where no popup is being tracked;
    // OnMeasureItem relies on this for its two searches.
    if (hMenu == NULL)
        return NULL;
    // The count is -1 for an invalid menu, so the loop simply doesn't run.
    int nCount = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < nCount; ++i) {
        HMENU hSub = ::GetSubMenu(hMenu, i);
        if (hSub != NULL) {
            // Depth first: with a bar whose first popup holds 101 and 102, a search for 102
            // descends at index 0, matches at index 1 and returns the popup's object, not the
            // bar's. A NULL from below lets the loop go on to the next item.
            if (CMenu* pFound = FindMenuOfItem(hSub, nID))
                return pFound;
        } else if (::GetMenuItemID(hMenu, i) == nID) {
            // NULL if this menu has no permanent object, which the level above takes as not found.
            return CMenu::FromHandlePermanent(hMenu);
        }
    }
    return NULL;
}
} // namespace

// Owner drawing: menus draw their own items, controls get the message back -------------------
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct->CtlType == ODT_MENU) {
        // For menu items hwndItem carries the menu's handle, not a window's, hence the cast. A
        // menu without a permanent object falls through to Default.
        CMenu* pMenu = CMenu::FromHandlePermanent((HMENU)lpDrawItemStruct->hwndItem);
        if (pMenu != NULL) {
            pMenu->DrawItem(lpDrawItemStruct);
            return;
        }
    } else if (ReflectLastMsg(lpDrawItemStruct->hwndItem)) {
        return;
    }
    Default();
}

// Unlike the draw structure, the measure structure names neither the menu nor the control's
// window. The menu must therefore be searched for by item id, and the control looked up by the id
// in nIDCtl.
void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct->CtlType == ODT_MENU) {
        // The tracked popup comes first because a context menu doesn't hang below the window's
        // menu bar, so the second search wouldn't reach it.
        CMenu* pMenu = FindMenuOfItem(fw::internal::TrackingMenu(), lpMeasureItemStruct->itemID);
        if (pMenu == NULL)
            pMenu = FindMenuOfItem(::GetMenu(m_hWnd), lpMeasureItemStruct->itemID);
        if (pMenu != NULL) {
            pMenu->MeasureItem(lpMeasureItemStruct);
            return;
        }
    } else {
        HWND hWndChild = ::GetDlgItem(m_hWnd, nIDCtl);
        if (hWndChild != NULL && ReflectLastMsg(hWndChild))
            return;
    }
    Default();
}

int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT lpCompareItemStruct)
{
    LRESULT lResult = 0;
    // Whether the control answered is told by the return value, not by lResult, since 0 is a valid
    // comparison result meaning equal.
    if (ReflectLastMsg(lpCompareItemStruct->hwndItem, &lResult))
        return (int)lResult;
    return (int)Default();
}

void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT lpDeleteItemStruct)
{
    if (ReflectLastMsg(lpDeleteItemStruct->hwndItem))
        return;
    Default();
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT)
{
    LRESULT lResult = 0;
    // The control's answer is the brush handle itself, carried back as an LRESULT.
    if (pWnd != NULL && ReflectLastMsg(pWnd->m_hWnd, &lResult))
        return (HBRUSH)lResult;
    return (HBRUSH)Default();
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    // pScrollBar is NULL when the message comes from the window's own scroll bar; there is no
    // control to reflect to then.
    if (pScrollBar != NULL && ReflectLastMsg(pScrollBar->GetSafeHwnd()))
        return;
    Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    if (pScrollBar != NULL && ReflectLastMsg(pScrollBar->GetSafeHwnd()))
        return;
    Default();
}

void CWnd::OnParentNotify(UINT message, LPARAM lParam)
{
    // The low word holds the event and the high word may hold the child's id, so only the low word
    // is compared. Only for creation and destruction is lParam a child's handle; for a mouse press
    // at x 10, y 20 it would be 0x0014000A, a position that must not be used as a window.
    if ((LOWORD(message) == WM_CREATE || LOWORD(message) == WM_DESTROY) && ReflectLastMsg((HWND)lParam))
        return;
    Default();
}

int CWnd::OnCharToItem(UINT, CListBox* pListBox, UINT)
{
    LRESULT lResult = 0;
    // An answer of 0 names the first list item, so lResult alone couldn't show whether the list
    // box handled the key.
    if (pListBox != NULL && ReflectLastMsg(pListBox->GetSafeHwnd(), &lResult))
        return (int)lResult;
    return (int)Default();
}

int CWnd::OnVKeyToItem(UINT, CListBox* pListBox, UINT)
{
    LRESULT lResult = 0;
    if (pListBox != NULL && ReflectLastMsg(pListBox->GetSafeHwnd(), &lResult))
        return (int)lResult;
    return (int)Default();
}

// The window's end: the thread loses its main window (and quits its loop), the window gets its
// previous procedure back, the object lets go of it and PostNcDestroy runs.
void CWnd::OnNcDestroy()
{
    CWinThread* pThread = AfxGetThread();
    if (pThread != NULL) {
        // The two pointers are tested separately because one window can be both main and active;
        // clearing them keeps the thread from holding on to an object that may soon be deleted.
        if (pThread->m_pMainWnd == this) {
            AfxPostQuitMessage(0);
            pThread->m_pMainWnd = NULL;
        }
        if (pThread->m_pActiveWnd == this)
            pThread->m_pActiveWnd = NULL;
    }
    // Done while m_hWnd is still set; Detach comes later.
    fw::internal::RevokeDropTargetOf(m_hWnd);
    // Read before Default so the test afterwards can tell whether the procedure was replaced
    // meanwhile. If it was, the newer procedure stays in place.
    WNDPROC pfnWndProc = (WNDPROC)::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC);
    Default();
    if ((WNDPROC)::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC) == pfnWndProc && m_pfnSuper != NULL)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    // Cleared only after Default and the restore above, which both depend on it.
    m_pfnSuper = NULL;
    Detach();
    // Must stay last: an override commonly deletes the object here, so no member may be touched
    // afterwards.
    PostNcDestroy();
}

// The plain defaults ---------------------------------------------------------------------------
int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
void CWnd::OnDestroy() { Default(); }
// A FALSE result makes window creation fail, so an override should hand this value on.
BOOL CWnd::OnNcCreate(LPCREATESTRUCT) { return (BOOL)Default(); }
// DefWindowProc destroys the window on WM_CLOSE; an override that doesn't call this keeps it open.
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnNcPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnSizing(UINT, LPRECT) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnMoving(UINT, LPRECT) { Default(); }
// The pointer leads to the sender's own structure, so changes made through it do take effect,
// unlike changes to by-value parameters.
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
// DefWindowProc sends WM_SIZE and WM_MOVE from this message; an override that skips the base call
// stops OnSize and OnMove from being reached that way.
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnActivateApp(BOOL, DWORD) { Default(); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return (int)Default(); }
void CWnd::OnChildActivate() { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
UINT CWnd::OnGetDlgCode() { return (UINT)Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnSettingChange(UINT, LPCTSTR) { Default(); }
void CWnd::OnWinIniChange(LPCTSTR) { Default(); }
LRESULT CWnd::OnDisplayChange(WPARAM, LPARAM) { return Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
BOOL CWnd::OnCopyData(CWnd*, COPYDATASTRUCT*) { return (BOOL)Default(); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return (BOOL)Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnStyleChanged(int, LPSTYLESTRUCT) { Default(); }
void CWnd::OnStyleChanging(int, LPSTYLESTRUCT) { Default(); }
void CWnd::OnEnterIdle(UINT, CWnd*) { Default(); }
void CWnd::OnEnterSizeMove() { Default(); }
void CWnd::OnExitSizeMove() { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
// DefWindowProc turns system keys into actions such as Alt+F4, which are lost if an override
// swallows the message.
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnDeadChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseHover(UINT, CPoint) { Default(); }
void CWnd::OnMouseLeave() { Default(); }
// DefWindowProc passes an unused wheel message to the parent window, so scrolling can still reach
// an outer view.
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return (BOOL)Default(); }
void CWnd::OnMouseHWheel(UINT, short, CPoint) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
// Returned uncast, as hit codes can be negative: HTTRANSPARENT is -1.
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
BOOL CWnd::OnNcActivate(BOOL) { return (BOOL)Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcMouseHover(UINT, CPoint) { Default(); }
void CWnd::OnNcMouseLeave() { Default(); }
void CWnd::OnInitMenu(CMenu*) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
