// CWinThread: thread start and end, the message loop and the worker-thread helpers.
#include <fw/Thread.h>
#include <fw/ModuleState.h>
#include <fw/Exception.h>
#include <fw/MessageBox.h>
#include "FwInternal.h"
#include <process.h>

// Starts, runs and ends threads through CWinThread objects. AfxBeginThread makes the object, and
// StartThread has CreateThread launch ThreadEntry on the new thread. ThreadEntry puts the
// starter's module state and the object into the thread's own state, then calls the thread
// function or, without one, InitInstance and Run. ThreadEntry and AfxEndThread finish through
// Delete, which frees the object while m_bAutoDelete is set. A caller that needs the pointer after
// the thread's end must therefore start it suspended and clear that flag before resuming it.
IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

void CWinThread::CommonConstruct()
{
    m_pMainWnd = NULL;
    m_pActiveWnd = NULL;
    // This default suits objects made with new. An object on the stack, or one owned by other
    // code, must clear it before the thread ends.
    m_bAutoDelete = TRUE;
    m_hThread = NULL;
    m_nThreadID = 0;
    m_pThreadParams = NULL;
    m_pfnThreadProc = NULL;
    m_pStartModuleState = NULL;
}

CWinThread::CWinThread()
{
    CommonConstruct();
}

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
{
    CommonConstruct();
    m_pfnThreadProc = pfnThreadProc;
    m_pThreadParams = pParam;
}

CWinThread::~CWinThread()
{
    // Closing the handle does not stop the thread; it only gives up this object's reference to it.
    if (m_hThread != NULL)
        ::CloseHandle(m_hThread);
    _AFX_THREAD_STATE* pState = fw::internal::PeekThreadState();
    // The destructor may run on a different thread, whose current object is another one and must
    // stay.
    if (pState != NULL && pState->m_pCurrentWinThread == this)
        pState->m_pCurrentWinThread = NULL;
}

// The thread is always made suspended so that the object is complete (handle and id stored,
// priority set) before it runs; the caller resumes it unless it asked for CREATE_SUSPENDED.
BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    // The handle is kept until destruction, so an object can start one thread in its life.
    if (m_hThread != NULL)
        return FALSE;
    // This has to be read on the starting thread; ThreadEntry copies it into the new thread's
    // state.
    m_pStartModuleState = AfxGetModuleState();
    unsigned nThreadID = 0;
    // _beginthreadex, unlike _beginthread, reports failure as 0 and leaves the handle open for the
    // caller, here the object, to close.
    uintptr_t h = _beginthreadex(lpSecurityAttrs, nStackSize, &CWinThread::ThreadEntry, this,
                                 (dwCreateFlags | CREATE_SUSPENDED) & ~(DWORD)STACK_SIZE_PARAM_IS_A_RESERVATION,
                                 &nThreadID);
    if (h == 0)
        return FALSE;
    m_hThread = reinterpret_cast<HANDLE>(h);
    m_nThreadID = nThreadID;
    // Once resumed, the thread may finish and delete this object, so no member is touched
    // afterwards.
    if ((dwCreateFlags & CREATE_SUSPENDED) == 0)
        ::ResumeThread(m_hThread);
    return TRUE;
}

unsigned __stdcall CWinThread::ThreadEntry(void* pParam)
{
    CWinThread* pThread = static_cast<CWinThread*>(pParam);
    _AFX_THREAD_STATE* pState = NULL;
    try {
        pState = AfxGetThreadState();
    } catch (CException* e) {
        // Without its state the thread cannot run the framework's code: it ends at once.
        e->Delete();
        pThread->Delete();
        return (unsigned)-1;
    }
    pState->m_pModuleState = pThread->m_pStartModuleState;
    pState->m_pCurrentWinThread = pThread;
    UINT nResult;
    // A thread function replaces the whole InitInstance and Run sequence. Otherwise ExitInstance
    // is called here only when InitInstance fails, because Run calls it itself on leaving the
    // loop.
    if (pThread->m_pfnThreadProc != NULL)
        nResult = (*pThread->m_pfnThreadProc)(pThread->m_pThreadParams);
    else if (pThread->InitInstance())
        nResult = (UINT)pThread->Run();
    else
        nResult = (UINT)pThread->ExitInstance();
    // The entry is cleared first, since Delete may free the object it points to.
    pState->m_pCurrentWinThread = NULL;
    pThread->Delete();
    return nResult;
}

int CWinThread::GetThreadPriority()
{
    return ::GetThreadPriority(m_hThread);
}

BOOL CWinThread::SetThreadPriority(int nPriority)
{
    return ::SetThreadPriority(m_hThread, nPriority);
}

DWORD CWinThread::SuspendThread()
{
    return ::SuspendThread(m_hThread);
}

DWORD CWinThread::ResumeThread()
{
    return ::ResumeThread(m_hThread);
}

// The system refuses the message until the target thread has a message queue, which a new thread
// gets with its first call that needs one.
BOOL CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostThreadMessageW(m_nThreadID, message, wParam, lParam);
}

// m_pActiveWnd, while set, takes the place of m_pMainWnd, also for AfxGetMainWnd and so for the
// loop's message pre-translation.
CWnd* CWinThread::GetMainWnd()
{
    return m_pActiveWnd != NULL ? m_pActiveWnd : m_pMainWnd;
}

// FALSE sends ThreadEntry straight to ExitInstance, so a class that wants the message loop must
// override this and return TRUE.
BOOL CWinThread::InitInstance()
{
    return FALSE;
}

void CWinThread::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

// Free functions -----------------------------------------------------------------------------
namespace
{
// Made suspended, so that the priority is set before it runs; resumed unless the caller asked
// for it suspended. A thread that cannot be made takes its object with it.
CWinThread* StartThread(CWinThread* pThread, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                        LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (!pThread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs)) {
        pThread->Delete();
        return NULL;
    }
    pThread->SetThreadPriority(nPriority);
    if ((dwCreateFlags & CREATE_SUSPENDED) == 0)
        pThread->ResumeThread();
    return pThread;
}
} // namespace

CWinThread* AFXAPI AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                                  DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    // Without this check a NULL function would make ThreadEntry take the InitInstance path
    // instead.
    if (pfnThreadProc == NULL)
        AfxThrowInvalidArgException();
    CWinThread* pThread = new CWinThread(pfnThreadProc, pParam);
    return StartThread(pThread, nPriority, nStackSize, dwCreateFlags, lpSecurityAttrs);
}

CWinThread* AFXAPI AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                                  LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    // The class test is what makes the static_cast below valid.
    if (pThreadClass == NULL || !pThreadClass->IsDerivedFrom(RUNTIME_CLASS(CWinThread)))
        AfxThrowInvalidArgException();
    CWinThread* pThread = static_cast<CWinThread*>(pThreadClass->CreateObject());
    if (pThread == NULL)
        AfxThrowMemoryException();
    return StartThread(pThread, nPriority, nStackSize, dwCreateFlags, lpSecurityAttrs);
}

// Ends the calling thread. With bDelete FALSE the object is left to its owner, but it is no longer
// the thread's current one.
void AFXAPI AfxEndThread(UINT nExitCode, BOOL bDelete)
{
    _AFX_THREAD_STATE* pState = fw::internal::PeekThreadState();
    if (pState != NULL) {
        CWinThread* pThread = pState->m_pCurrentWinThread;
        pState->m_pCurrentWinThread = NULL;
        if (pThread != NULL && bDelete)
            pThread->Delete();
    }
    // The stack is not unwound, so destructors of local objects in the calling functions do not
    // run.
    _endthreadex(nExitCode);
    __builtin_unreachable();
}

CWinThread* AFXAPI AfxGetThread()
{
    _AFX_THREAD_STATE* pState = fw::internal::PeekThreadState();
    return pState != NULL ? pState->m_pCurrentWinThread : NULL;
}

CWnd* AFXAPI AfxGetMainWnd()
{
    CWinThread* pThread = AfxGetThread();
    return pThread != NULL ? pThread->GetMainWnd() : NULL;
}

MSG* AFXAPI AfxGetCurrentMessage()
{
    // This is the thread's one message slot, which the loop overwrites with the next message; copy
    // it to keep it.
    return &AfxGetThreadState()->m_msgCur;
}
