// Framework threads: worker functions, suspended starts, self-deleting thread objects, threads
// with their own message loop, and AfxEndThread.
#include <fw/Core.h>
#include <gtest/gtest.h>

namespace
{
// What Worker saw from inside its thread. It lives on the test's stack, so the test has to wait
// for the thread before it returns.
struct WorkerSeen
{
    LONG ran = 0;
    CWinThread* pThread = NULL;
    DWORD threadId = 0;
    int priority = 0;
};

UINT AFX_CDECL Worker(LPVOID p)
{
    WorkerSeen* seen = static_cast<WorkerSeen*>(p);
    seen->pThread = AfxGetThread();
    seen->threadId = GetCurrentThreadId();
    seen->priority = GetThreadPriority(GetCurrentThread());
    // Set last, so a reader that sees 1 knows the other fields have been filled in.
    InterlockedExchange(&seen->ran, 1);
    return 17;
}

UINT AFX_CDECL EndsEarly(LPVOID p)
{
    InterlockedExchange(static_cast<LONG*>(p), 1);
    // Does not return, so the function needs no return statement. 23 becomes the exit code, and
    // FALSE leaves the thread object for the test to delete.
    AfxEndThread(23, FALSE);
}

// Signals when it is destroyed, to see the automatic deletion.
class CWatchedThread : public CWinThread
{
public:
    // The event is borrowed: the test creates it and closes it after the destructor has signalled.
    CWatchedThread(AFX_THREADPROC pfn, LPVOID p, HANDLE hDestroyed) : CWinThread(pfn, p), m_hDestroyed(hDestroyed) {}
    ~CWatchedThread() { SetEvent(m_hDestroyed); }
    HANDLE m_hDestroyed;
};

// A thread with its own message loop: counts the messages it is given, quits on WM_QUIT.
class CLoopThread : public CWinThread
{
    DECLARE_DYNCREATE(CLoopThread)
public:
    static HANDLE s_hReady;
    static LONG s_nMessages;
    static LONG s_nDestroyed;
    virtual BOOL InitInstance()
    {
        MSG msg;
        PeekMessageW(&msg, NULL, 0, 0, PM_NOREMOVE);  // the queue exists before anyone posts
        SetEvent(s_hReady);
        return TRUE;
    }
    virtual BOOL PreTranslateMessage(MSG* pMsg)
    {
        // Only WM_APP counts, so other messages that pass through the loop cannot change the total
        // the test expects.
        if (pMsg->message == WM_APP)
            InterlockedIncrement(&s_nMessages);
        return CWinThread::PreTranslateMessage(pMsg);
    }
    // The added 1000 shows that the exit code went through this override: WM_QUIT with 5 gives 5 +
    // 1000 = 1005.
    virtual int ExitInstance() { return CWinThread::ExitInstance() + 1000; }
    ~CLoopThread() { InterlockedIncrement(&s_nDestroyed); }
};
IMPLEMENT_DYNCREATE(CLoopThread, CWinThread)
HANDLE CLoopThread::s_hReady = NULL;
LONG CLoopThread::s_nMessages = 0;
LONG CLoopThread::s_nDestroyed = 0;

DWORD ExitCodeOf(HANDLE hThread)
{
    // A thread that is still running reports STILL_ACTIVE, so callers wait for the handle first.
    DWORD code = 0;
    GetExitCodeThread(hThread, &code);
    return code;
}
} // namespace

TEST(Thread, SuspendedWorkerRunsOnlyWhenResumed)
{
    WorkerSeen seen;
    CWinThread* pThread =
        AfxBeginThread(Worker, &seen, THREAD_PRIORITY_BELOW_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(nullptr, pThread);
    // Has to be cleared while the thread is suspended. Once it runs, it could end and delete the
    // object, and with it the handle the test waits on.
    pThread->m_bAutoDelete = FALSE;
    EXPECT_EQ(0, seen.ran);
    EXPECT_NE(nullptr, pThread->m_hThread);
    EXPECT_NE(0u, pThread->m_nThreadID);
    EXPECT_EQ(THREAD_PRIORITY_BELOW_NORMAL, pThread->GetThreadPriority());
    // ResumeThread returns the suspend count from before the call, so 1 means the thread runs now.
    EXPECT_EQ(1u, pThread->ResumeThread());  // it was suspended once
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(pThread->m_hThread, 10000));
    EXPECT_EQ(1, seen.ran);
    EXPECT_EQ(pThread, seen.pThread);
    EXPECT_EQ(pThread->m_nThreadID, seen.threadId);
    EXPECT_EQ(THREAD_PRIORITY_BELOW_NORMAL, seen.priority);
    EXPECT_EQ(17u, ExitCodeOf(pThread->m_hThread));
    delete pThread;
}

TEST(Thread, AutoDeletingThreadObjectGoesAwayWithItsThread)
{
    HANDLE hDestroyed = CreateEventW(NULL, TRUE, FALSE, NULL);
    WorkerSeen seen;
    // Automatic deletion stays on here, so pThread must not be touched once the thread has
    // started. The test waits for its own event instead of the thread's handle, which goes away
    // with the object.
    CWatchedThread* pThread = new CWatchedThread(Worker, &seen, hDestroyed);
    ASSERT_TRUE(pThread->CreateThread());
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(hDestroyed, 10000));
    EXPECT_EQ(1, seen.ran);
    CloseHandle(hDestroyed);
}

TEST(Thread, AfxEndThreadEndsTheThreadWithItsCode)
{
    LONG ran = 0;
    // Started suspended so that automatic deletion can be turned off before EndsEarly gets to run.
    CWinThread* pThread = AfxBeginThread(EndsEarly, &ran, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(nullptr, pThread);
    pThread->m_bAutoDelete = FALSE;
    pThread->ResumeThread();
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(pThread->m_hThread, 10000));
    EXPECT_EQ(1, ran);
    EXPECT_EQ(23u, ExitCodeOf(pThread->m_hThread));
    delete pThread;
}

TEST(Thread, ThreadClassRunsItsMessageLoop)
{
    CLoopThread::s_hReady = CreateEventW(NULL, TRUE, FALSE, NULL);
    CWinThread* pThread = AfxBeginThread(RUNTIME_CLASS(CLoopThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(nullptr, pThread);
    ASSERT_TRUE(pThread->IsKindOf(RUNTIME_CLASS(CLoopThread)));
    pThread->m_bAutoDelete = FALSE;
    pThread->ResumeThread();
    // Posting to a thread that has no message queue fails, so the test waits until InitInstance
    // has made one.
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(CLoopThread::s_hReady, 10000));
    EXPECT_TRUE(pThread->PostThreadMessage(WM_APP, 0, 0));
    EXPECT_TRUE(pThread->PostThreadMessage(WM_APP, 0, 0));
    // Posted last, so both WM_APP messages are taken from the queue before the loop ends; 5
    // becomes the base ExitInstance result.
    EXPECT_TRUE(pThread->PostThreadMessage(WM_QUIT, 5, 0));
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(pThread->m_hThread, 10000));
    EXPECT_EQ(2, CLoopThread::s_nMessages);
    EXPECT_EQ(1005u, ExitCodeOf(pThread->m_hThread));  // ExitInstance's result
    EXPECT_EQ(0, CLoopThread::s_nDestroyed);
    delete pThread;
    EXPECT_EQ(1, CLoopThread::s_nDestroyed);
    CloseHandle(CLoopThread::s_hReady);
}

TEST(Thread, ManyAutoDeletingWorkers)
{
    const int kCount = 50;
    // Static because a member function of a local struct cannot use the test's automatic
    // variables; set to 0 again for repeated runs.
    static LONG s_nDone;
    s_nDone = 0;
    struct Local
    {
        static UINT AFX_CDECL Count(LPVOID) { InterlockedIncrement(&s_nDone); return 0; }
    };
    for (int i = 0; i < kCount; ++i)
        ASSERT_NE(nullptr, AfxBeginThread(Local::Count, NULL));
    // The thread objects delete themselves, leaving no handle to wait on, so the counter is
    // polled: 1000 rounds of 10 ms, about 10 seconds at most.
    for (int i = 0; i < 1000 && s_nDone < kCount; ++i)
        Sleep(10);
    EXPECT_EQ(kCount, s_nDone);
}

TEST(Thread, AProgramWithoutAnApplicationHasNoThreadObjectOnItsMainThread)
{
    EXPECT_EQ(nullptr, AfxGetThread());
    EXPECT_EQ(nullptr, AfxGetMainWnd());
}
