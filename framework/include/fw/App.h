#pragma once
// CWinApp: the application object of a module.
//
// Made in the program, it is the process's application: AfxGetApp() returns it (with the
// program's module state current), it becomes the main thread's AfxGetThread(), and AfxWinMain
// runs its InitInstance, Run and ExitInstance. Made in a DLL, it belongs to that DLL's module
// state: AfxGetApp() returns it only while the DLL's state is current, its InitInstance runs
// when the DLL is loaded and its ExitInstance when it is unloaded (see ModuleState.h).
#include <fw/Thread.h>
#include <fw/String.h>

#ifndef AFX_IDS_APP_TITLE
#define AFX_IDS_APP_TITLE 0xE000
#endif

class FW_API CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = NULL);
    virtual ~CWinApp();

    // Attributes (the strings are allocated with malloc and freed by the destructor) ----------
    LPCTSTR m_pszAppName;    // the name given, else string AFX_IDS_APP_TITLE, else the file title
    HINSTANCE m_hInstance;
    LPTSTR m_lpCmdLine;
    int m_nCmdShow;
    LPCTSTR m_pszExeName;    // the module's file title
    LPCTSTR m_pszHelpFilePath;
    LPCTSTR m_pszProfileName;
    LPCTSTR m_pszRegistryKey;
    LPCTSTR m_pszAppID;
    DWORD m_dwRestartManagerSupportFlags;
    BOOL m_bTaskbarInteractionEnabled;

    // Settings: under HKEY_CURRENT_USER\Software\<key>\<profile name> after SetRegistryKey,
    // else in the INI file m_pszProfileName.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    void SetAppID(LPCTSTR lpcszAppID);
    void EnableTaskbarInteraction(BOOL bEnable = TRUE);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = NULL);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);

    // Overridables ---------------------------------------------------------------------------
    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Quits at once when there is no main window, else runs the message loop.
    virtual int Run();
    virtual BOOL OnIdle(LONG lCount);
    // Shows AfxMessageBox's box captioned with m_pszAppName.
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    // Implementation -------------------------------------------------------------------------
    // Fills the instance, file and application names for the module hInstance.
    void SetCurrentHandles(HINSTANCE hInstance);

protected:
    // ID_APP_EXIT: closes the main window.
    afx_msg void OnAppExit();

    DECLARE_MESSAGE_MAP()

private:
    HKEY OpenSectionKey(LPCTSTR lpszSection, BOOL bCreate);
};

// The application of the current module state (NULL when it has none).
FW_API CWinApp* AFXAPI AfxGetApp();

// The program's start: AfxWinInit, InitApplication, InitInstance, then Run (or ExitInstance
// when InitInstance fails). A program's wWinMain returns AfxWinMain(its arguments).
FW_API int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
FW_API BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
FW_API void AFXAPI AfxWinTerm();
FW_API void AFXAPI AfxPostQuitMessage(int nExitCode);
