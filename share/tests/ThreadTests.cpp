#include <gtest/gtest.h>
#include <share/ShareThread.h>
#include <atomic>

namespace
{
class CountingTask : public shareThread::Runnable
{
public:
    void Run() override
    {
        m_threadId = GetCurrentThreadId();
        if (m_gate)
            WaitForSingleObject(m_gate, INFINITE);
        m_runs++;
    }
    std::atomic<int> m_runs{0};
    std::atomic<DWORD> m_threadId{0};
    HANDLE m_gate = nullptr;
};
}

TEST(CThread, RunsItsTargetOnceOnANewThread)
{
    CountingTask task;
    shareThread::CThread thread("worker", &task);
    EXPECT_EQ("worker", thread.GetThreadName());
    ASSERT_TRUE(thread.Start());
    thread.Join(0);  // 0 waits without limit
    EXPECT_EQ(1, task.m_runs.load());
    EXPECT_EQ(thread.GetThreadID(), task.m_threadId.load());
    EXPECT_NE(GetCurrentThreadId(), task.m_threadId.load());
}

TEST(CThread, SecondStartStartsNothing)
{
    CountingTask task;
    task.m_gate = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    shareThread::CThread thread(&task);
    ASSERT_TRUE(thread.Start());
    const unsigned int firstId = thread.GetThreadID();
    EXPECT_TRUE(thread.Start());
    EXPECT_EQ(firstId, thread.GetThreadID());
    SetEvent(task.m_gate);
    thread.Join(-1);
    EXPECT_EQ(1, task.m_runs.load());
    CloseHandle(task.m_gate);
}

TEST(CThread, SuspendedStartRunsOnlyAfterResume)
{
    CountingTask task;
    shareThread::CThread thread(std::string("suspended"), &task);
    ASSERT_TRUE(thread.Start(true));
    Sleep(50);
    EXPECT_EQ(0, task.m_runs.load());
    thread.Suspend();  // suspended twice now: Resume resumes twice
    thread.Resume();
    thread.Join(5000);
    EXPECT_EQ(1, task.m_runs.load());
}

TEST(CThread, NoTargetAndTerminateBeforeStart)
{
    shareThread::CThread idle;
    EXPECT_TRUE(idle.Terminate(0));  // nothing started: nothing to end
    ASSERT_TRUE(idle.Start());
    idle.Join(0);
    idle.SetThreadName(static_cast<const char*>(nullptr));
    EXPECT_EQ("", idle.GetThreadName());
    idle.SetThreadName(std::string("named"));
    EXPECT_EQ("named", idle.GetThreadName());
}

TEST(CThread, TerminateEndsABlockedThread)
{
    CountingTask task;
    task.m_gate = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    shareThread::CThread thread(&task);
    ASSERT_TRUE(thread.Start());
    Sleep(20);
    EXPECT_TRUE(thread.Terminate(3));
    EXPECT_EQ(0, task.m_runs.load());
    EXPECT_TRUE(thread.Start());  // the flag stays set: nothing new starts
    Sleep(20);
    EXPECT_EQ(0, task.m_runs.load());
    CloseHandle(task.m_gate);
}

TEST(SetThreadName, HasNoEffectWithoutADebugger)
{
    SetThreadName(GetCurrentThreadId(), "main");
    SetThreadName(static_cast<unsigned long>(-1), nullptr);
    SUCCEED();
}
