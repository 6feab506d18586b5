// CWinApp: registration with the module state, names, and a DLL's application start and end.
#include <fw/Window.h>
#include "FwInternal.h"
#include <stdlib.h>
#include <wchar.h>

// Ties an application object to the module state it is built under and gives it its names. The
// constructor publishes the object there and calls SetCurrentHandles, which fills in the names
// still missing; for a DLL, InitDllApp calls it again with the DLL's handle before InitInstance.
// The name strings are heap copies owned by the object: Replace exchanges them and the destructor
// frees them. Run and OnAppExit both depend on m_pMainWnd, the first to decide whether the loop
// has anything to wait for, the second to ask for closing.
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

namespace
{
LPTSTR Duplicate(LPCTSTR psz)
{
    if (psz == NULL)
        return NULL;
    LPTSTR p = _wcsdup(psz);
    if (p == NULL)
        AfxThrowMemoryException();
    return p;
}

// The new copy is made before the old string is freed, so a failed allocation throws with rpsz
// unchanged, and pszNew may even point into the old string. NULL clears the member.
void Replace(LPCTSTR& rpsz, LPCTSTR pszNew)
{
    LPTSTR p = Duplicate(pszNew);
    free(const_cast<LPTSTR>(rpsz));
    rpsz = p;
}
} // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_pszAppName(Duplicate(lpszAppName)),
      m_hInstance(NULL),
      m_lpCmdLine(NULL),
      m_nCmdShow(SW_SHOWNORMAL),
      m_pszExeName(NULL),
      m_pszHelpFilePath(NULL),
      m_pszProfileName(NULL),
      m_pszRegistryKey(NULL),
      m_pszAppID(NULL),
      m_dwRestartManagerSupportFlags(0),
      m_bTaskbarInteractionEnabled(TRUE)
{
    // The module state current now is the one of the module being built (see ModuleState.h).
    AFX_MODULE_STATE* pModuleState = m_pModuleState;
    pModuleState->m_pCurrentWinApp = this;
    m_hInstance = pModuleState->m_hCurrentInstanceHandle;
    if (m_pszAppName != NULL)
        pModuleState->m_lpszCurrentAppName = m_pszAppName;
    // A DLL's object is built on whatever thread loads the DLL, so it must not become that
    // thread's current CWinThread; InitDllApp records its thread id.
    if (!pModuleState->m_bDLL) {
        AfxGetThreadState()->m_pCurrentWinThread = this;
        m_nThreadID = ::GetCurrentThreadId();
    }
    // An application object is never deleted by its thread's end.
    m_bAutoDelete = FALSE;
    // Names are known from the start (AfxWinInit or the DLL's load fill them again).
    SetCurrentHandles(m_hInstance);
}

CWinApp::~CWinApp()
{
    AFX_MODULE_STATE* pModuleState = m_pModuleState;
    // Entries are cleared only while they still refer to this object, and the name is compared
    // before its memory is freed below.
    if (pModuleState->m_pCurrentWinApp == this)
        pModuleState->m_pCurrentWinApp = NULL;
    if (pModuleState->m_lpszCurrentAppName == m_pszAppName)
        pModuleState->m_lpszCurrentAppName = NULL;
    free(const_cast<LPTSTR>(m_pszAppName));
    free(const_cast<LPTSTR>(m_pszExeName));
    free(const_cast<LPTSTR>(m_pszHelpFilePath));
    free(const_cast<LPTSTR>(m_pszProfileName));
    free(const_cast<LPTSTR>(m_pszRegistryKey));
    free(const_cast<LPTSTR>(m_pszAppID));
}

void CWinApp::SetCurrentHandles(HINSTANCE hInstance)
{
    m_hInstance = hInstance;
    AFX_MODULE_STATE* pModuleState = m_pModuleState;
    pModuleState->m_hCurrentInstanceHandle = hInstance;
    // A resource handle that is already set is kept, while the instance handle is replaced on
    // every call.
    if (pModuleState->m_hCurrentResourceHandle == NULL)
        pModuleState->m_hCurrentResourceHandle = hInstance;

    WCHAR szTitle[MAX_PATH];
    fw::internal::ModuleFileTitle(hInstance, szTitle, _countof(szTitle));
    if (m_pszExeName == NULL)
        Replace(m_pszExeName, szTitle);
    // The title string resource is preferred; the module's file title stands in when it is absent
    // or empty.
    if (m_pszAppName == NULL) {
        CString strTitle;
        if (strTitle.LoadString(hInstance, AFX_IDS_APP_TITLE) && !strTitle.IsEmpty())
            Replace(m_pszAppName, strTitle);
        else
            Replace(m_pszAppName, szTitle);
    }
    pModuleState->m_lpszCurrentAppName = m_pszAppName;
    // An executable C:\Tools\Edit.exe gives the name Edit and the profile Edit.INI. With no path
    // in it, the private-profile functions look for that file in the Windows directory.
    if (m_pszProfileName == NULL) {
        CString strIni(m_pszExeName);
        strIni += L".INI";
        Replace(m_pszProfileName, strIni);
    }
}

void CWinApp::SetAppID(LPCTSTR lpcszAppID)
{
    Replace(m_pszAppID, lpcszAppID);
}

void CWinApp::EnableTaskbarInteraction(BOOL bEnable)
{
    m_bTaskbarInteractionEnabled = bEnable;
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return CWinThread::ExitInstance();
}

int CWinApp::Run()
{
    // With no main window there is nothing whose closing would end the loop, so the quit message
    // is posted before the loop starts.
    if (m_pMainWnd == NULL)
        AfxPostQuitMessage(0);
    return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    return CWinThread::OnIdle(lCount);
}

void CWinApp::OnAppExit()
{
    // Leaving goes through WM_CLOSE, so the main window's handler can still ask the user or
    // refuse.
    if (m_pMainWnd != NULL)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT)
{
    HWND hWndOwner = ::GetActiveWindow();
    return AfxShowMessageBox(hWndOwner, lpszPrompt, m_pszAppName != NULL ? m_pszAppName : L"", nType);
}

CWinApp* AFXAPI AfxGetApp()
{
    return AfxGetModuleState()->m_pCurrentWinApp;
}

namespace fw
{
namespace internal
{
void ModuleFileTitle(HINSTANCE hModule, LPWSTR lpszTitle, DWORD nMax)
{
    WCHAR szPath[MAX_PATH * 2];
    DWORD n = ::GetModuleFileNameW(hModule, szPath, _countof(szPath));
    // A result equal to the buffer size means the path was cut off. That and a failed call both
    // give an empty title.
    if (n == 0 || n >= _countof(szPath)) {
        lstrcpynW(lpszTitle, L"", (int)nMax);
        return;
    }
    LPWSTR pName = szPath;
    for (LPWSTR p = szPath; *p != 0; ++p)
        if (*p == L'\\' || *p == L'/' || *p == L':')
            pName = p + 1;
    // The search for the dot starts at the file name, so dots in folder names do not count and
    // only the last extension goes: C:\v1.2\my.tool.exe gives my.tool.
    LPWSTR pDot = wcsrchr(pName, L'.');
    if (pDot != NULL)
        *pDot = 0;
    lstrcpynW(lpszTitle, pName, (int)nMax);
}

BOOL InitDllApp(CWinApp* pApp, HINSTANCE hModule)
{
    // The handles must be set first, so that InitInstance already finds the DLL's own instance and
    // names.
    pApp->SetCurrentHandles(hModule);
    pApp->m_nThreadID = ::GetCurrentThreadId();
    return pApp->InitInstance();
}

void TermDllApp(CWinApp* pApp)
{
    pApp->ExitInstance();
}
} // namespace internal
} // namespace fw
