// Module state: each module's own instance, resources and application, made current for a
// scope with AFX_MANAGE_STATE, per thread.
#include "TestLibrary.h"
#include "TestProgramApp.h"
#include <gtest/gtest.h>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
// GetModuleHandleW adds no reference, so nothing may free this handle, and it returns NULL while
// the DLL is not loaded.
HINSTANCE LibraryModule()
{
    return GetModuleHandleW(L"fwtestlib.dll");
}

// LoadString searches the resources of the current module state, so the same nID can give
// different text depending on the scope around the call. An ID that is not found leaves s empty,
// which callers compare with "".
CString Load(UINT nID)
{
    CString s;
    s.LoadString(nID);
    return s;
}
} // namespace

TEST(ModuleState, TheProgramsStateIsCurrentByDefault)
{
    EXPECT_EQ(AfxGetAppModuleState(), AfxGetModuleState());
    // Test code is linked into the program, so the static state here is the program's, not the
    // library's.
    EXPECT_EQ(AfxGetAppModuleState(), AfxGetStaticModuleState());
    EXPECT_EQ(GetModuleHandleW(NULL), AfxGetInstanceHandle());
    EXPECT_EQ(GetModuleHandleW(NULL), AfxGetResourceHandle());
    EXPECT_FALSE(AfxGetModuleState()->m_bDLL);
    EXPECT_EQ(&TestProgramApp(), AfxGetApp());
}

TEST(ModuleState, TheLibraryHasItsOwnStateAndApplication)
{
    AFX_MODULE_STATE* pLibrary = TestLibraryState();
    ASSERT_NE(nullptr, LibraryModule());
    EXPECT_NE(AfxGetAppModuleState(), pLibrary);
    EXPECT_EQ(pLibrary, AfxGetModuleStateOf(LibraryModule()));
    EXPECT_EQ(LibraryModule(), pLibrary->m_hCurrentInstanceHandle);
    EXPECT_TRUE(pLibrary->m_bDLL);
    EXPECT_EQ(&TestLibraryApp(), pLibrary->m_pCurrentWinApp);
    // The library's application did not become the process's.
    EXPECT_EQ(&TestProgramApp(), AfxGetApp());
}

TEST(ModuleState, TheLibrarysApplicationStartedWithItsStateAtLoad)
{
    const CTestLibraryApp& app = TestLibraryApp();
    EXPECT_EQ(1, app.m_nInitCount);
    EXPECT_TRUE(app.m_bOwnStateAtConstruction);
    EXPECT_TRUE(app.m_bOwnStateAtInit);
    EXPECT_TRUE(app.m_bAppCurrentAtInit);
    EXPECT_EQ(LibraryModule(), app.m_hInstance);
    EXPECT_EQ("测试库", Utf8(app.m_pszAppName));  // its AFX_IDS_APP_TITLE
    EXPECT_EQ("fwtestlib", Utf8(app.m_pszExeName));
}

TEST(ModuleState, LibraryCodeSeesItsStateOnlyWhenItMakesItCurrent)
{
    EXPECT_EQ(&TestProgramApp(), TestLibraryCurrentApp(FALSE));
    EXPECT_EQ(&TestLibraryApp(), TestLibraryCurrentApp(TRUE));
    EXPECT_EQ(GetModuleHandleW(NULL), TestLibraryInstance(FALSE));
    EXPECT_EQ(LibraryModule(), TestLibraryInstance(TRUE));
    EXPECT_EQ(&TestProgramApp(), AfxGetApp());  // restored after the library's scope
}

TEST(ModuleState, StringsLoadFromTheCurrentModule)
{
    // Each row pairs an ID with the state it is loaded under. An empty expected string means the
    // ID is not found there: a lookup under one module's state does not fall back to the other
    // module's strings.
    struct
    {
        UINT id;
        BOOL libraryState;
        const wchar_t* expected;
    } cases[] = {
        {IDS_TEST_BOTH, TRUE, L"库里的字符串"},
        {IDS_TEST_BOTH, FALSE, L"程序里的字符串"},
        {IDS_TEST_LIBRARY_ONLY, TRUE, L"只在库里"},
        {IDS_TEST_LIBRARY_ONLY, FALSE, L""},
        {IDS_TEST_PROGRAM_ONLY, TRUE, L""},
        {IDS_TEST_PROGRAM_ONLY, FALSE, L"格式 %d 和 %s"},
        {41999, TRUE, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(c.expected), Utf8(TestLibraryString(c.id, c.libraryState)))
            << c.id << (c.libraryState ? " with the library's state" : " with the program's state");
}

TEST(ModuleState, ManagedScopesNestAndRestore)
{
    CString s;
    EXPECT_FALSE(s.LoadString(IDS_TEST_LIBRARY_ONLY));
    {
        // The macro declares a local object that puts the previous state back in its destructor,
        // so the enclosing braces decide how long the library's state stays current.
        AFX_MANAGE_STATE(TestLibraryState());
        EXPECT_EQ("库里的字符串", Utf8(Load(IDS_TEST_BOTH)));
        EXPECT_EQ(&TestLibraryApp(), AfxGetApp());
        {
            // Switches back to the program's state while the outer scope still holds the
            // library's.
            AFX_MANAGE_STATE(AfxGetStaticModuleState());
            EXPECT_EQ("程序里的字符串", Utf8(Load(IDS_TEST_BOTH)));
        }
        // Leaving the inner scope brings back the state that was current before it, the library's,
        // not the program's default.
        EXPECT_EQ("只在库里", Utf8(Load(IDS_TEST_LIBRARY_ONLY)));
    }
    EXPECT_EQ("程序里的字符串", Utf8(Load(IDS_TEST_BOTH)));

    // A pointer made by MAKEINTRESOURCE carries only an ID in its low word; the CString
    // constructor recognises this and loads the string instead of reading memory.
    CString fromId((LPCTSTR)MAKEINTRESOURCE(IDS_TEST_BOTH));
    EXPECT_EQ("程序里的字符串", Utf8(fromId));
    CString formatted;
    // The UINT overload loads the format text first, here "格式 %d 和 %s", and then fills in the
    // arguments.
    formatted.Format(IDS_TEST_PROGRAM_ONLY, 5, L"x");
    EXPECT_EQ("格式 5 和 x", Utf8(formatted));
    CStringA narrow;
    EXPECT_TRUE(narrow.LoadString(IDS_TEST_BOTH));
    EXPECT_EQ(CStringA(L"程序里的字符串"), narrow);
}

TEST(ModuleState, ResourceHandleCanPointElsewhere)
{
    // Setting the resource handle has no scope of its own. Without the restoring call, later loads
    // under this state would keep reading the library's resources.
    HINSTANCE hOld = AfxGetResourceHandle();
    AfxSetResourceHandle(LibraryModule());
    CString s = Load(IDS_TEST_LIBRARY_ONLY);
    AfxSetResourceHandle(hOld);
    EXPECT_EQ("只在库里", Utf8(s));
    EXPECT_EQ("", Utf8(Load(IDS_TEST_LIBRARY_ONLY)));
}

TEST(ModuleState, FindResourceHandleSearchesAllModules)
{
    // The program's state is current, yet the data is found in the library.
    EXPECT_EQ(LibraryModule(), AfxFindResourceHandle(L"FWTESTDATA", RT_RCDATA));
    // String tables are stored in blocks of 16, and block n holds IDs (n-1)*16 to n*16-1. ID 100,
    // for example, gives 100/16+1 = 7, the block for 96 to 111. Both modules have this block, so
    // the current module decides which one is returned.
    EXPECT_EQ(GetModuleHandleW(NULL),
              AfxFindResourceHandle(MAKEINTRESOURCE(IDS_TEST_BOTH / 16 + 1), RT_STRING));
    {
        AFX_MANAGE_STATE(TestLibraryState());
        EXPECT_EQ(LibraryModule(), AfxFindResourceHandle(MAKEINTRESOURCE(IDS_TEST_BOTH / 16 + 1), RT_STRING));
    }
    EXPECT_EQ(nullptr, AfxFindResourceHandle(L"NOSUCHDATA", RT_RCDATA));
}

namespace
{
// Lives on the test's stack. The thread writes it and the test reads it only after waiting for the
// thread to end, so it needs no lock.
struct ThreadSeen
{
    AFX_MODULE_STATE* pState;
    CWinThread* pThread;
};

DWORD WINAPI PlainThread(LPVOID p)
{
    static_cast<ThreadSeen*>(p)->pState = AfxGetModuleState();
    static_cast<ThreadSeen*>(p)->pThread = AfxGetThread();
    return 0;
}

UINT AFX_CDECL FrameworkThread(LPVOID p)
{
    static_cast<ThreadSeen*>(p)->pState = AfxGetModuleState();
    static_cast<ThreadSeen*>(p)->pThread = AfxGetThread();
    return 0;
}
} // namespace

TEST(ModuleState, EachThreadHasItsOwnCurrentState)
{
    // Affects this thread alone, which is why the plain thread below still reports the program's
    // state.
    AFX_MANAGE_STATE(TestLibraryState());

    ThreadSeen plain = {};
    HANDLE h = CreateThread(NULL, 0, PlainThread, &plain, 0, NULL);
    ASSERT_NE(nullptr, h);
    WaitForSingleObject(h, INFINITE);
    CloseHandle(h);
    EXPECT_EQ(AfxGetAppModuleState(), plain.pState);
    // CreateThread makes no CWinThread object, so there is none to return.
    EXPECT_EQ(nullptr, plain.pThread);

    // A framework thread starts with the state current where it was begun.
    ThreadSeen started = {};
    // Starting suspended leaves time to clear m_bAutoDelete before the thread can finish.
    // Otherwise the object could delete itself, and the wait, the comparison and the delete below
    // would use a dead pointer.
    CWinThread* pThread = AfxBeginThread(FrameworkThread, &started, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(nullptr, pThread);
    pThread->m_bAutoDelete = FALSE;
    pThread->ResumeThread();
    WaitForSingleObject(pThread->m_hThread, INFINITE);
    EXPECT_EQ(TestLibraryState(), started.pState);
    EXPECT_EQ(pThread, started.pThread);
    // With auto-delete off, the object belongs to this test.
    delete pThread;

    EXPECT_EQ(TestLibraryState(), AfxGetModuleState());
}
