#pragma once
// CWinThread and the framework's threads.
//
// Worker threads: AfxBeginThread(function, parameter, ...) starts the function on a new thread
// and returns its thread object. With m_bAutoDelete (the default) the object deletes itself
// when the thread ends, so the caller must not touch it after that; to keep the object (and
// its handle) beyond the thread's end, pass CREATE_SUSPENDED, clear m_bAutoDelete, then call
// ResumeThread. A new thread starts with the module state that was current on the creating
// thread.
//
// The message loop (Run, PumpMessage): every message is first offered to PreTranslateMessage,
// which walks the target window and its parents (see CWnd::PreTranslateMessage); when the
// queue runs empty, OnIdle updates the state of the main window's commands and then deletes
// the thread's temporary wrappers (CWnd::FromHandle and the like).
#include <fw/CmdTarget.h>
#include <fw/Exception.h>

class CWnd;

typedef UINT(AFX_CDECL* AFX_THREADPROC)(LPVOID);

class FW_API CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    virtual ~CWinThread();

    // Starts the thread (suspended with CREATE_SUSPENDED); FALSE when it cannot be made.
    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);

    // Attributes -----------------------------------------------------------------------------
    CWnd* m_pMainWnd;     // the thread's main window (the window half gives it its type)
    CWnd* m_pActiveWnd;
    BOOL m_bAutoDelete;   // delete the object when the thread ends
    HANDLE m_hThread;
    DWORD m_nThreadID;
    operator HANDLE() const { return m_hThread; }

    int GetThreadPriority();
    BOOL SetThreadPriority(int nPriority);
    DWORD SuspendThread();
    DWORD ResumeThread();
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Overridables ---------------------------------------------------------------------------
    virtual CWnd* GetMainWnd();
    virtual BOOL InitInstance();
    // The message loop: returns ExitInstance's result once WM_QUIT arrives.
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PumpMessage();
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    // The thread's exit code: the quit message's code, 0 when the thread got none.
    virtual int ExitInstance();
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);
    // Deletes the object when m_bAutoDelete is set.
    virtual void Delete();

    // Implementation -------------------------------------------------------------------------
    // Offers a thread message (no window) to the thread's map (ON_THREAD_MESSAGE).
    BOOL DispatchThreadMessageEx(MSG* pMsg);
    LPVOID m_pThreadParams;
    AFX_THREADPROC m_pfnThreadProc;

    DECLARE_MESSAGE_MAP()

private:
    void CommonConstruct();
    static unsigned __stdcall ThreadEntry(void* pParam);
    AFX_MODULE_STATE* m_pStartModuleState;
};

FW_API CWinThread* AFXAPI AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam,
                                         int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                                         DWORD dwCreateFlags = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);
// A thread with its own loop: an object of the class (made with CreateObject) runs
// InitInstance, then Run (or ExitInstance when InitInstance fails).
FW_API CWinThread* AFXAPI AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority = THREAD_PRIORITY_NORMAL,
                                         UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                                         LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);
// Ends the calling framework thread at once (deleting its object when it auto-deletes).
[[noreturn]] FW_API void AFXAPI AfxEndThread(UINT nExitCode, BOOL bDelete = TRUE);
// The framework thread object running on the calling thread (the application on the main
// thread once it is made); NULL for threads the framework did not start.
FW_API CWinThread* AFXAPI AfxGetThread();
FW_API CWnd* AFXAPI AfxGetMainWnd();
// The message the calling thread's loop is processing.
FW_API MSG* AFXAPI AfxGetCurrentMessage();
