// The program's application through AfxWinMain, and a DLL's application through loading and
// unloading the DLL.
#include "TestLibrary.h"
#include "TestProgramApp.h"
#include <fw/Window.h>
#include <gtest/gtest.h>
#include <fwtest/Text.h>

using fwtest::Utf8;

// One application object serves all tests here, so a test that changes its flags has to put them
// back.
static CTestProgramApp theApp;
// Static because it must outlive InitInstance: the window is still there when the failed start
// returns to AfxWinMain.
static CWnd s_leftMainWindow;

CTestProgramApp& TestProgramApp()
{
    return theApp;
}

// The flags choose the course of the start, and leaving a main window takes precedence over
// handling a key. Each step adds to m_events, from which the tests read the order of calls.
BOOL CTestProgramApp::InitInstance()
{
    m_events += "init;";
    if (m_bLeaveMainWindow) {
        s_leftMainWindow.CreateEx(0, AfxRegisterWndClass(0), L"main", WS_POPUP, 0, 0, 10, 10, NULL, NULL);
        m_pMainWnd = &s_leftMainWindow;
        return FALSE;
    }
    if (m_bHandleKeyAndFail) {
        // As a login dialog cancelled with Escape leaves it: the key was the last message handled.
        ::PostThreadMessageW(GetCurrentThreadId(), WM_KEYDOWN, VK_ESCAPE, 0);
        // Handles one message within InitInstance, so a key with the wParam VK_ESCAPE (27) has
        // gone through the loop's code before the start fails.
        PumpMessage();
        return FALSE;
    }
    // Gives the loop one message to show that it ran. A refused start posts nothing, so no stray
    // message stays behind for a later test.
    if (m_bInitResult)
        ::PostThreadMessageW(GetCurrentThreadId(), WM_APP + 1, 0, 0);
    return m_bInitResult;
}

int CTestProgramApp::ExitInstance()
{
    m_events += "exit;";
    // The added 100 proves that the exit code came through this override: a thread code of 0 ends
    // as 100.
    return CWinApp::ExitInstance() + 100;
}

BOOL CTestProgramApp::PreTranslateMessage(MSG* pMsg)
{
    // The message is posted to the thread and has no window, so it is noted here rather than in a
    // window procedure.
    if (pMsg->message == WM_APP + 1)
        m_events += "message;";
    return CWinApp::PreTranslateMessage(pMsg);
}

TEST(App, TheProgramsApplicationIsTheMainThreadsThread)
{
    // Holds before AfxWinMain has run: constructing the global object is enough to register it.
    EXPECT_EQ(&theApp, AfxGetApp());
    EXPECT_EQ(&theApp, AfxGetThread());
    EXPECT_EQ(nullptr, AfxGetMainWnd());
    EXPECT_EQ(GetModuleHandleW(NULL), theApp.m_hInstance);
}

TEST(App, WinMainRunsInitInstanceTheLoopAndExitInstance)
{
    theApp.m_events.clear();
    theApp.m_bInitResult = TRUE;
    int nResult = AfxWinMain(GetModuleHandleW(NULL), NULL, const_cast<LPTSTR>(L"/x"), SW_HIDE);
    // Without a main window the loop quits at once (code 0), after the queued message.
    EXPECT_EQ("init;message;exit;", theApp.m_events);
    EXPECT_EQ(100, nResult);
    EXPECT_EQ("测试程序", Utf8(theApp.m_pszAppName));  // its AFX_IDS_APP_TITLE
    EXPECT_EQ("framework_module_tests", Utf8(theApp.m_pszExeName));
    EXPECT_EQ("/x", Utf8(theApp.m_lpCmdLine));
    EXPECT_EQ(SW_HIDE, theApp.m_nCmdShow);
    EXPECT_EQ("测试程序", Utf8(AfxGetAppName()));

    theApp.m_events.clear();
    // With a refused start the loop is skipped, hence no "message;", yet ExitInstance still runs.
    theApp.m_bInitResult = FALSE;
    nResult = AfxWinMain(GetModuleHandleW(NULL), NULL, const_cast<LPTSTR>(L""), SW_HIDE);
    EXPECT_EQ("init;exit;", theApp.m_events);
    EXPECT_EQ(100, nResult);
    // Back to the normal start for tests that follow.
    theApp.m_bInitResult = TRUE;
}

TEST(App, AFailedStartEndsWithCodeZeroWhateverMessageWasHandledLast)
{
    theApp.m_events.clear();
    theApp.m_bHandleKeyAndFail = TRUE;
    const int nResult = AfxWinMain(GetModuleHandleW(NULL), NULL, const_cast<LPTSTR>(L""), SW_HIDE);
    // Reset before the checks, so later tests start normally even when one of these fails.
    theApp.m_bHandleKeyAndFail = FALSE;
    EXPECT_EQ("init;exit;", theApp.m_events);
    EXPECT_EQ(100, nResult) << "ExitInstance adds 100 to the thread's code: 0 expected, not the key's " << VK_ESCAPE;
}

TEST(App, AMainWindowLeftByAFailedStartIsDestroyedWithoutEndingTheLoop)
{
    theApp.m_events.clear();
    theApp.m_bLeaveMainWindow = TRUE;
    AfxWinMain(GetModuleHandleW(NULL), NULL, const_cast<LPTSTR>(L""), SW_HIDE);
    theApp.m_bLeaveMainWindow = FALSE;
    EXPECT_EQ("init;exit;", theApp.m_events);
    // A null handle shows that the object was detached when its window was destroyed.
    EXPECT_EQ(nullptr, s_leftMainWindow.m_hWnd);
    EXPECT_EQ(nullptr, theApp.m_pMainWnd);
    MSG msg;
    // PM_REMOVE also takes a stray WM_QUIT out of the queue, so a failure here does not spread to
    // later tests.
    EXPECT_FALSE(PeekMessageW(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "later message boxes would close at once";
}

TEST(App, ProfileSettingsGoToTheIniFile)
{
    CString strIni = AfxFullPath(L"fwtest-profile.ini");
    // A file left by an earlier run would supply a width, and the default of 7 checked below would
    // not appear.
    DeleteFileW(strIni);
    LPCTSTR pOld = theApp.m_pszProfileName;
    // The name is a heap copy, as strIni owns its own buffer. The copy is freed at the end, before
    // the old pointer returns.
    theApp.m_pszProfileName = _wcsdup(strIni);
    EXPECT_EQ(7u, theApp.GetProfileInt(L"窗口", L"宽度", 7));
    EXPECT_TRUE(theApp.WriteProfileInt(L"窗口", L"宽度", 1440));
    EXPECT_TRUE(theApp.WriteProfileString(L"窗口", L"标题", L"监控"));
    EXPECT_EQ(1440u, theApp.GetProfileInt(L"窗口", L"宽度", 7));
    EXPECT_EQ("监控", Utf8(theApp.GetProfileString(L"窗口", L"标题")));
    // The section exists by now but the key does not, so the default has to come back.
    EXPECT_EQ("默认", Utf8(theApp.GetProfileString(L"窗口", L"没有", L"默认")));
    free(const_cast<LPTSTR>(theApp.m_pszProfileName));
    theApp.m_pszProfileName = pOld;
    DeleteFileW(strIni);
}

namespace
{
// The plug-in reports through an environment variable because that can be read after the DLL, and
// everything stored in it, is gone.
CString PluginEvents()
{
    wchar_t buffer[512] = L"";
    GetEnvironmentVariableW(L"FWTEST_PLUGIN_EVENTS", buffer, 512);
    return buffer;
}
} // namespace

TEST(App, ALoadedLibrarysApplicationStartsAndEndsWithTheLibrary)
{
    // Set before loading, since the first events already come from within LoadLibrary.
    SetEnvironmentVariableW(L"FWTEST_PLUGIN_EVENTS", L"");
    HMODULE hPlugin = LoadLibraryW(L"fwtestplugin.dll");
    ASSERT_NE(nullptr, hPlugin);
    EXPECT_EQ("ctor:1;init:1;", Utf8(PluginEvents()));
    // The plug-in brings its own application object, which must not replace the program's as the
    // current one.
    EXPECT_EQ(&theApp, AfxGetApp());
    EXPECT_EQ(AfxGetAppModuleState(), AfxGetModuleState());
    EXPECT_NE(nullptr, CRuntimeClass::FromName("CPluginThing"));
    // The plug-in's application is found in the module state of the DLL, apart from the state of
    // the program.
    AFX_MODULE_STATE* pPluginState = AfxGetModuleStateOf(hPlugin);
    ASSERT_NE(nullptr, pPluginState->m_pCurrentWinApp);
    EXPECT_EQ("fwtestplugin", Utf8(pPluginState->m_lpszCurrentAppName));

    typedef void(MakeStrings)(CString*, CString*);
    MakeStrings* pfnStrings = reinterpret_cast<MakeStrings*>(GetProcAddress(hPlugin, "FwTestPluginStrings"));
    ASSERT_NE(nullptr, pfnStrings);
    CString empty, text;
    // Both strings are assigned by code in the DLL but used after it is unloaded. That works only
    // if their storage does not belong to the DLL.
    pfnStrings(&empty, &text);

    FreeLibrary(hPlugin);
    EXPECT_EQ("ctor:1;init:1;exit:1;dtor;", Utf8(PluginEvents()));
    // Strings made by the unloaded DLL are still usable, and freed here.
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ("", Utf8(empty));
    // Changing the text here makes the program handle, and if need be release, a buffer that was
    // allocated in the DLL.
    text += L"!";
    EXPECT_EQ("made in the plug-in!", Utf8(text));
    // The class must leave the list with its DLL; an entry left behind would point into unloaded
    // memory.
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CPluginThing"));
    EXPECT_EQ(&theApp, AfxGetApp());
}

TEST(App, ALibraryWhoseApplicationRefusesToStartDoesNotLoad)
{
    SetEnvironmentVariableW(L"FWTEST_PLUGIN_EVENTS", L"");
    SetEnvironmentVariableW(L"FWTEST_PLUGIN_REFUSE", L"1");
    HMODULE hPlugin = LoadLibraryW(L"fwtestplugin.dll");
    // Removed right after the attempt, so other tests can load the plug-in whatever the checks
    // below find.
    SetEnvironmentVariableW(L"FWTEST_PLUGIN_REFUSE", NULL);
    EXPECT_EQ(nullptr, hPlugin);
    // Should the load succeed against expectation, the DLL is released again and does not stay for
    // later tests.
    if (hPlugin != NULL)
        FreeLibrary(hPlugin);
    // As after a refused start of the program, ExitInstance follows; then the DLL is unloaded.
    EXPECT_EQ("ctor:1;init:1;exit:1;dtor;", Utf8(PluginEvents()));
    EXPECT_EQ(nullptr, CRuntimeClass::FromName("CPluginThing"));
    EXPECT_EQ(&theApp, AfxGetApp());
}
