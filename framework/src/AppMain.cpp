// The program's start and end around its application object.
#include <fw/Window.h>

// Takes a program from entry to exit code. AfxWinMain switches to the application's module state,
// then AfxWinInit stores the instance handles there, copies the command line and show command into
// the CWinApp and makes it the current thread's CWinThread. From then on the thread object is in
// charge: InitInstance decides whether Run or ExitInstance supplies the exit code.
BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow)
{
    AFX_MODULE_STATE* pModuleState = AfxGetAppModuleState();
    pModuleState->m_hCurrentInstanceHandle = hInstance;
    pModuleState->m_hCurrentResourceHandle = hInstance;
    CWinApp* pApp = pModuleState->m_pCurrentWinApp;
    if (pApp != NULL) {
        pApp->m_lpCmdLine = lpCmdLine;
        pApp->m_nCmdShow = nCmdShow;
        pApp->SetCurrentHandles(hInstance);
        AfxGetThreadState()->m_pCurrentWinThread = pApp;
        pApp->m_nThreadID = ::GetCurrentThreadId();
    }
    return TRUE;
}

void AFXAPI AfxWinTerm() {}

void AFXAPI AfxPostQuitMessage(int nExitCode)
{
    ::PostQuitMessage(nExitCode);
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    // Stays the result of every return before InitInstance has been tried.
    int nReturnCode = -1;
    AFX_MANAGE_STATE(AfxGetAppModuleState());
    CWinApp* pApp = AfxGetApp();
    if (!AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow))
        return nReturnCode;
    CWinThread* pThread = AfxGetThread();
    if (pThread == NULL)
        return nReturnCode;
    if (pApp != NULL && !pApp->InitApplication()) {
        AfxWinTerm();
        return nReturnCode;
    }
    if (!pThread->InitInstance()) {
        // A main window left behind by the failed start goes first (without quitting anything).
        if (pThread->m_pMainWnd != NULL) {
            CWnd* pMainWnd = pThread->m_pMainWnd;
            // Cleared before DestroyWindow, so code that runs during the destruction no longer
            // finds a main window on the thread.
            pThread->m_pMainWnd = NULL;
            pMainWnd->DestroyWindow();
        }
        nReturnCode = pThread->ExitInstance();
    } else {
        nReturnCode = pThread->Run();
    }
    AfxWinTerm();
    return nReturnCode;
}
