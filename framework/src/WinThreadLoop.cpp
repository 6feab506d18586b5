// CWinThread's message loop: the pre-translation walk through the windows, idle processing
// (command-state updates, then deleting the thread's temporary wrappers) and the answer to an
// exception thrown by a handler.
#include <fw/Window.h>
#include "FwInternal.h"
#include "HandleMap.h"

BEGIN_MESSAGE_MAP(CWinThread, CCmdTarget)
END_MESSAGE_MAP()

int CWinThread::Run()
{
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;) {
        while (bIdle && !::PeekMessageW(&pState->m_msgCur, NULL, 0, 0, PM_NOREMOVE))
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        do {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&pState->m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessageW(&pState->m_msgCur, NULL, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinThread::PumpMessage()
{
    MSG& msg = AfxGetThreadState()->m_msgCur;
    if (::GetMessageW(&msg, NULL, 0, 0) <= 0)
        return FALSE;
    if (msg.message != WM_KICKIDLE && !PreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return TRUE;
}

// Thread messages go to the thread's map (ON_THREAD_MESSAGE); window messages are offered to
// PreTranslateMessage of the target window and its parents up to the main window, and a
// message for another top-level window (a modeless dialog) last to the main window.
BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd == NULL && DispatchThreadMessageEx(pMsg))
        return TRUE;
    CWnd* pMainWnd = AfxGetMainWnd();
    if (CWnd::WalkPreTranslateTree(pMainWnd->GetSafeHwnd(), pMsg))
        return TRUE;
    if (pMainWnd != NULL && pMainWnd->m_hWnd != NULL && pMsg->hwnd != NULL) {
        CWnd* pWnd = CWnd::FromHandle(pMsg->hwnd);
        if (pWnd->GetTopLevelParent() != pMainWnd)
            return pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

BOOL CWinThread::DispatchThreadMessageEx(MSG* pMsg)
{
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != NULL;
         pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL) {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->nSig != AfxSig_end; ++pEntry) {
            if (pEntry->nSig != AfxSig_thread || pEntry->nMessage != pMsg->message)
                continue;
            AFX_MSGCALL call;
            call.nMessage = pMsg->message;
            call.wParam = pMsg->wParam;
            call.lParam = pMsg->lParam;
            call.nID = 0;
            call.nCode = 0;
            call.pExtra = NULL;
            call.lResult = 0;
            try {
                return pEntry->pfn(this, call);
            } catch (CException* e) {
                AfxProcessWndProcException(e, pMsg);
                e->Delete();
                return TRUE;
            }
        }
    }
    return FALSE;
}

// Count 0: the main window and its descendants update the state of their commands; count 1:
// the thread's temporary wrappers (FromHandle) are deleted. More idle time is wanted after
// count 0 only.
BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        CWnd* pMainWnd = m_pMainWnd;
        if (pMainWnd != NULL && pMainWnd->m_hWnd != NULL && pMainWnd->IsWindowVisible()) {
            AfxCallWndProc(pMainWnd, pMainWnd->m_hWnd, WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0);
            pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0, TRUE, TRUE);
        }
        return TRUE;
    }
    if (lCount == 1)
        fw::internal::DeleteTempObjects();
    return FALSE;
}

// Repeated mouse moves to the same place, paint and system-timer messages and the loop's own
// idle message do not restart idle processing.
BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        if (pState->m_nMsgLast == pMsg->message && pState->m_ptCursorLast.x == pMsg->pt.x &&
            pState->m_ptCursorLast.y == pMsg->pt.y)
            return FALSE;
        pState->m_ptCursorLast = pMsg->pt;
        pState->m_nMsgLast = pMsg->message;
        return TRUE;
    }
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118 && pMsg->message != WM_KICKIDLE;
}

// The exit code is the quit message's. A thread that ends without one (its InitInstance failed)
// answers 0: the current message is then whatever a modal loop last handled (a dialog cancelled
// with Escape would leave the key's code, 27).
int CWinThread::ExitInstance()
{
    const MSG& msg = AfxGetThreadState()->m_msgCur;
    return msg.message == WM_QUIT ? (int)msg.wParam : 0;
}

LRESULT CWinThread::ProcessWndProcException(CException* e, const MSG* pMsg)
{
    return fw::internal::DefaultWndProcException(e, pMsg);
}

namespace fw
{
namespace internal
{
// A window whose creation handler threw is not created; a paint handler that threw leaves the
// window valid (no endless WM_PAINT); the user is told unless the exception says he was.
LRESULT DefaultWndProcException(CException* e, const MSG* pMsg)
{
    LRESULT lResult = 0;
    if (pMsg != NULL) {
        if (pMsg->message == WM_CREATE)
            lResult = -1;
        else if (pMsg->message == WM_PAINT)
            ::ValidateRect(pMsg->hwnd, NULL);
    }
    if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
        e->ReportError(MB_ICONSTOP);
    return lResult;
}
} // namespace internal
} // namespace fw
