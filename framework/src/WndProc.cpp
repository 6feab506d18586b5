// The window procedure of framework windows: dispatch through the message maps, commands and
// notifications, reflection to child controls, the exception boundary and pre-translation.
#include <fw/Window.h>
#include "FwInternal.h"
#include "HandleMap.h"
#include <exception>
#include <new>

namespace
{
// An exception that is no framework exception, reported with its text.
class CForeignException : public CException
{
public:
    // The text is copied into m_strText, so the object does not depend on how long the caller's
    // string lives. It is built on the stack by ProcessForeign and is not deleted through Delete,
    // unlike the framework exceptions caught below.
    explicit CForeignException(const char* pszWhat) : CException(FALSE), m_strText(pszWhat) {}
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const
    {
        if (pnHelpContext != NULL)
            *pnHelpContext = 0;
        // lstrcpynW counts the terminator in nMaxError: "failed" in a buffer of 4 becomes "fai". A
        // size of 0 would leave no room for even the terminator, hence the check.
        if (lpszError != NULL && nMaxError > 0)
            lstrcpynW(lpszError, m_strText, (int)nMaxError);
        return !m_strText.IsEmpty();
    }

private:
    CString m_strText;
};

// Wraps the text so that exceptions of other kinds reach the same thread handler as a CException.
// The object ends with this call, so a handler must not keep the pointer.
LRESULT ProcessForeign(const char* pszWhat, const MSG* pMsg)
{
    CForeignException e(pszWhat);
    return AfxProcessWndProcException(&e, pMsg);
}

LRESULT ProcessOutOfMemory(const MSG* pMsg)
{
    try {
        // Throwing and catching at once obtains the framework's own memory exception as a
        // CException*, the form the thread's handler takes. The result is saved before the
        // exception is deleted.
        AfxThrowMemoryException();
    } catch (CException* e) {
        LRESULT lResult = AfxProcessWndProcException(e, pMsg);
        e->Delete();
        return lResult;
    }
    return 0;
}

// The WM_CTLCOLORxxx messages share one map key.
bool IsCtlColor(UINT message)
{
    // The seven messages have consecutive numbers, from the message box to the static control, so
    // a range check covers them.
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

// The id a control's notification is filed under: the control's id when it is a child window.
UINT ControlId(HWND hWnd, UINT_PTR idFrom)
{
    // The sender may be missing or already destroyed; then the id in the notification is all there
    // is to go by.
    if (hWnd == NULL || !::IsWindow(hWnd))
        return (UINT)idFrom;
    // For a window that is no child, GetDlgCtrlID gives no meaningful id, so its notifications are
    // filed under 0.
    if ((::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) == 0)
        return 0;
    return (UINT)::GetDlgCtrlID(hWnd);
}

// A menu command is refused while its update handler disables it.
class CTestCmdUI : public CCmdUI
{
public:
    // Starts enabled, so a command that has no update handler is let through. Only a handler
    // calling Enable(FALSE) makes OnCommand refuse it.
    CTestCmdUI() : m_bEnabled(TRUE) {}
    virtual void Enable(BOOL bOn) { m_bEnabled = bOn; m_bEnableChanged = TRUE; }
    // There is no menu item behind this object; check marks, radio marks and texts set by an
    // update handler are dropped.
    virtual void SetCheck(int) {}
    virtual void SetRadio(BOOL) {}
    virtual void SetText(LPCTSTR) {}
    BOOL m_bEnabled;
};

// A dialog that did not place itself in OnInitDialog is centred over its owner.
bool WantsCentering(HWND hWnd)
{
    DWORD dwStyle = (DWORD)::GetWindowLongW(hWnd, GWL_STYLE);
    // A child dialog, or one whose template already asks for a placement of its own, is left where
    // it is.
    return (dwStyle & (WS_CHILD | DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)) == 0;
}
} // namespace

// The window procedure ------------------------------------------------------------------------
WNDPROC PASCAL CWnd::GetAfxWndProc()
{
    return &AfxWndProc;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Answered before the handle lookup, so a window without an attached CWnd also reports that it
    // uses this procedure.
    if (nMsg == WM_QUERYAFXWNDPROC)
        return 1;
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    // Only permanent objects take part in dispatch. A window that has none, or whose object holds
    // another handle, gets the system's default handling.
    if (pWnd == NULL || pWnd->m_hWnd != hWnd)
        return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

// Nothing thrown by a handler leaves here: the exception is answered by the thread's
// ProcessWndProcException and deleted.
LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    // Handlers often send further messages, which re-enter this function and overwrite
    // m_lastSentMsg. The saved copy is put back at the end, so after a nested WM_SETTEXT the
    // handler of a WM_COMMAND still finds its WM_COMMAND in Default and in reflection.
    MSG oldState = pState->m_lastSentMsg;
    pState->m_lastSentMsg.hwnd = hWnd;
    pState->m_lastSentMsg.message = nMsg;
    pState->m_lastSentMsg.wParam = wParam;
    pState->m_lastSentMsg.lParam = lParam;
    // A private copy for the exception handlers, independent of later changes to the thread's
    // record.
    MSG msg = pState->m_lastSentMsg;

    RECT rectBefore = {0, 0, 0, 0};
    // Decided before dispatch, together with the first rectangle, because OnInitDialog may move or
    // resize the dialog.
    const bool bInitDialog = nMsg == WM_INITDIALOG && WantsCentering(hWnd);
    if (bInitDialog)
        ::GetWindowRect(hWnd, &rectBefore);

    LRESULT lResult = 0;
    try {
        lResult = pWnd->WindowProc(nMsg, wParam, lParam);
        // The handler may have destroyed the window or detached its object. The handle is checked
        // first, and pWnd is compared as a mere pointer before it is used. An unchanged rectangle
        // means that the handler left the placement to the framework.
        if (bInitDialog && ::IsWindow(hWnd)) {
            RECT rectAfter;
            ::GetWindowRect(hWnd, &rectAfter);
            if (::EqualRect(&rectBefore, &rectAfter) && CWnd::FromHandlePermanent(hWnd) == pWnd)
                pWnd->CenterWindow();
        }
    } catch (CException* e) {
        // Framework exceptions are thrown as pointers and must be released with Delete once the
        // answer is known. Below, bad_alloc has to come before std::exception, its base class, or
        // it would be reported as an ordinary foreign exception.
        lResult = AfxProcessWndProcException(e, &msg);
        e->Delete();
    } catch (const std::bad_alloc&) {
        lResult = ProcessOutOfMemory(&msg);
    } catch (const std::exception& e) {
        lResult = ProcessForeign(e.what(), &msg);
    } catch (...) {
        lResult = ProcessForeign("", &msg);
    }

    // A window destroyed by a handler that forgot to pass WM_NCDESTROY on still lets go of
    // its object here.
    if (nMsg == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == pWnd) {
        pWnd->Detach();
        pWnd->PostNcDestroy();
    }
    pState->m_lastSentMsg = oldState;
    return lResult;
}

LRESULT AFXAPI AfxProcessWndProcException(CException* e, const MSG* pMsg)
{
    // A thread without a CWinThread object has no handler to ask and falls back on the framework's
    // default.
    CWinThread* pThread = AfxGetThread();
    if (pThread != NULL)
        return pThread->ProcessWndProcException(e, pMsg);
    return fw::internal::DefaultWndProcException(e, pMsg);
}

// Framework dialogs: every message has been through the message map before the dialog
// manager calls this, so it asks for the system's default handling of everything.
INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    // A handler that declines leaves the message to DefWindowProc, whose result then replaces
    // anything written to lResult before.
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window that took over another window procedure hands unhandled messages back to it. Going
    // straight to DefWindowProcW would lose that procedure's behaviour, such as the painting of a
    // system control.
    if (m_pfnSuper != NULL)
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Repeats the message as it arrived, so parameters a handler changed locally do not count. It
    // depends on AfxCallWndProc keeping the record current for the running handler.
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

const MSG* PASCAL CWnd::GetCurrentMessage()
{
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    // Time and position are filled in only on request; dispatch does not set them. The pointer
    // leads into the thread's record, whose contents change with the next message dispatched.
    pState->m_lastSentMsg.time = ::GetMessageTime();
    DWORD dwPos = ::GetMessagePos();
    // The cast keeps the sign for monitors left of or above the primary one: 0xFFF6 becomes -10,
    // not 65526.
    pState->m_lastSentMsg.pt.x = (short)LOWORD(dwPos);
    pState->m_lastSentMsg.pt.y = (short)HIWORD(dwPos);
    return &pState->m_lastSentMsg;
}

// The message map --------------------------------------------------------------------------
// The first entry of the most derived map with the key handles the message (an entry may
// decline, and the search goes on).
BOOL CWnd::DispatchToMap(UINT nKey, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // RegisterWindowMessage hands out numbers from this range.
    const bool bRegistered = nKey >= 0xC000 && nKey <= 0xFFFF;
    // Goes from the map of the object's real class to those of its bases, and ends at a map
    // without a base function.
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != NULL;
         pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL) {
        // The table carries no length; a missing AfxSig_end entry would let the search run past
        // its end.
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->nSig != AfxSig_end; ++pEntry) {
            // nKey selects the entry while the handler gets the real message: WM_CTLCOLORSTATIC is
            // looked up as WM_CTLCOLOR but passed on unchanged. Registered numbers are known only
            // at run time, so each registered entry is tried, and its function can decline after
            // looking at call.nMessage.
            const bool bMatch = (pEntry->nSig == AfxSig_msg && pEntry->nMessage == nKey) ||
                                (bRegistered && pEntry->nSig == AfxSig_registered);
            if (!bMatch)
                continue;
            // Built anew for each candidate, so an entry that declined leaves no changed values to
            // the next one.
            AFX_MSGCALL call;
            call.nMessage = message;
            call.wParam = wParam;
            call.lParam = lParam;
            call.nID = 0;
            call.nCode = 0;
            call.pExtra = NULL;
            call.lResult = 0;
            if (pEntry->pfn(this, call)) {
                if (pResult != NULL)
                    *pResult = call.lResult;
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        // A handled command reports 1; declined ones return FALSE above and go to the default
        // procedure.
        lResult = 1;
    } else if (message == WM_NOTIFY) {
        // OnNotify reads the header at once, so a null pointer is turned away here.
        if (lParam == 0 || !OnNotify(wParam, lParam, &lResult))
            return FALSE;
    } else {
        UINT nKey = IsCtlColor(message) ? WM_CTLCOLOR : message;
        if (!DispatchToMap(nKey, message, wParam, lParam, &lResult))
            return FALSE;
    }
    if (pResult != NULL)
        *pResult = lResult;
    return TRUE;
}

// Commands from menus and accelerators (no control): refused while disabled, then routed as
// CN_COMMAND. Notifications of controls: the control first, then the map of this window.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = (HWND)lParam;
    int nCode = HIWORD(wParam);
    if (hWndCtrl == NULL) {
        // Id 0 names no command and is left to the default handling.
        if (nID == 0)
            return FALSE;
        CTestCmdUI state;
        state.m_nID = nID;
        // The return value is not needed: without an update handler the state just stays enabled.
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, NULL);
        // Counts as handled, so a disabled command does not travel on to the default procedure.
        if (!state.m_bEnabled)
            return TRUE;
        nCode = CN_COMMAND;
    } else {
        // While this window is locked out, notifications of its controls are swallowed and
        // reported as handled.
        if (AfxGetThreadState()->m_hLockoutNotifyWindow == m_hWnd)
            return TRUE;
        // Reflection takes the message from the thread's record, not from wParam and lParam, so
        // this works only while the WM_COMMAND itself is being dispatched.
        if (ReflectLastMsg(hWndCtrl))
            return TRUE;
    }
    return OnCmdMsg(nID, nCode, NULL, NULL);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = (NMHDR*)lParam;
    HWND hWndCtrl = pNMHDR->hwndFrom;
    // Worked out before reflection, because the control's own handler might destroy the window the
    // id is read from.
    UINT nID = ControlId(hWndCtrl, pNMHDR->idFrom);
    if (AfxGetThreadState()->m_hLockoutNotifyWindow == m_hWnd)
        return TRUE;
    if (hWndCtrl != NULL && ReflectLastMsg(hWndCtrl, pResult))
        return TRUE;
    AFX_NOTIFY notify;
    notify.pResult = pResult;
    notify.pNMHDR = pNMHDR;
    // WM_NOTIFY in the high word keeps these codes apart from WM_COMMAND codes, which have a high
    // word of 0. NM_CLICK (-2) becomes 0x004EFFFE.
    return OnCmdMsg(nID, (int)MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, NULL);
}

// Reflection -----------------------------------------------------------------------------------
BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWndChild);
    // A control without a permanent object has no map to search, so the parent handles the
    // notification.
    if (pWnd == NULL)
        return FALSE;
    return pWnd->SendChildNotifyLastMsg(pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult)
{
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    return OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
        // The added base separates a message reflected by the parent from the same message sent to
        // the control for itself, such as a scroll message from its own scroll bar.
        return DispatchToMap(WM_REFLECT_BASE + message, message, wParam, lParam, pResult);
    case WM_COMMAND: {
        int nCode = HIWORD(wParam);
        // The qualified call bypasses overrides of OnCmdMsg, and with them any wider command
        // routing. The id is 0 because the control is handling its own notification.
        if (CCmdTarget::OnCmdMsg(0, (int)MAKELONG(nCode, WM_REFLECT_BASE + WM_COMMAND), NULL, NULL)) {
            if (pResult != NULL)
                *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    case WM_NOTIFY: {
        NMHDR* pNMHDR = (NMHDR*)lParam;
        AFX_NOTIFY notify;
        notify.pResult = pResult;
        notify.pNMHDR = pNMHDR;
        return CCmdTarget::OnCmdMsg(0, (int)MAKELONG(pNMHDR->code, WM_REFLECT_BASE + WM_NOTIFY), &notify, NULL);
    }
    default:
        if (IsCtlColor(message))
            return DispatchToMap(WM_REFLECT_BASE + WM_CTLCOLOR, message, wParam, lParam, pResult);
        return FALSE;
    }
}

// Pre-translation ------------------------------------------------------------------------------
BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // Starts at the target and climbs towards the top; windows without an object are passed over.
    // GetParent also returns the owner of a popup, so the walk can leave a dialog for its owner. A
    // thread message has no window and ends the loop at once.
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        // Tested after the window had its turn, so hWndStop itself can still translate the
        // message.
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

// Temporary wrappers ----------------------------------------------------------------------------
void AFXAPI AfxLockTempMaps()
{
    ++AfxGetThreadState()->m_nTempMapLock;
}

BOOL AFXAPI AfxUnlockTempMaps(BOOL bDeleteTemps)
{
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    // Locks nest. After two locks the first unlock takes the count from 2 to 1 and returns FALSE;
    // the second reaches 0, may delete the temporary objects and returns TRUE. A surplus unlock
    // changes nothing.
    if (pState->m_nTempMapLock > 0 && --pState->m_nTempMapLock == 0) {
        if (bDeleteTemps)
            fw::internal::DeleteTempObjects();
        return TRUE;
    }
    return FALSE;
}

int AFXAPI AfxGetTempMapCount()
{
    return fw::internal::CountTempObjects();
}
