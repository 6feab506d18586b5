/*
 * Exercises a thread wrapper, the naming of threads and a shared dispatcher that hands queued
 * items to two workers. Events serve as gates that hold a worker at a known point, so that the
 * tests can look at states which would otherwise pass too quickly. The helper objects record runs,
 * parameters and thread ids, and the tests read them after a join, a wait or UnInit. The
 * dispatcher is one instance shared by its tests: each test that initialises it also calls UnInit
 * and removes its processors, which live on the test's stack.
 */
#include <gtest/gtest.h>
#include <share/ExportMT2DispatchThread.h>
#include <share/ShareThread.h>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace
{
// The run is counted last, after the gate, so a count of 0 also covers a thread that has started
// but is still held.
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
    // Atomic because the started thread writes these while the test thread reads them.
    std::atomic<int> m_runs{0};
    std::atomic<DWORD> m_threadId{0};
    // Null means no waiting. The test owns the handle, has to set it before Start, and closes it
    // after the thread has ended.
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
    // Manual reset, so the signal stays set even if the thread reaches its wait after SetEvent.
    task.m_gate = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    shareThread::CThread thread(&task);
    ASSERT_TRUE(thread.Start());
    const unsigned int firstId = thread.GetThreadID();
    // True is returned although no thread was created, so the result does not tell a caller
    // whether this call started one; the unchanged id and the single run do.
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
    // Gives a thread that wrongly ran at once the time to show itself.
    Sleep(50);
    EXPECT_EQ(0, task.m_runs.load());
    thread.Suspend();  // suspended twice now: Resume resumes twice
    // Windows counts suspensions and lets the thread run at zero. The suspended start makes one
    // and Suspend makes two, so a single ResumeThread would leave it stopped and the Join below
    // would run out.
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
    // A null name is stored as an empty one.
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
    // Lets the thread reach its gate. Ended there, it cannot get to the increment, so the count
    // stays 0.
    Sleep(20);
    EXPECT_TRUE(thread.Terminate(3));
    EXPECT_EQ(0, task.m_runs.load());
    EXPECT_TRUE(thread.Start());  // the flag stays set: nothing new starts
    Sleep(20);
    EXPECT_EQ(0, task.m_runs.load());
    CloseHandle(task.m_gate);
}

namespace
{
// The handler and the raise at the end of the test must agree on this code.
const DWORD kThreadNameCode = 0x406D1388;
std::atomic<int> g_nNamingSeen{0};

// Sees the naming notification; continues as a debugger would. Added at the front of the
// handlers: the runtime's thread library keeps a handler of its own that takes the code too.
LONG CALLBACK SeeNaming(EXCEPTION_POINTERS* info)
{
    // Other exceptions are passed on, so the handler does not disturb the rest of the process
    // while it is installed.
    if (info->ExceptionRecord->ExceptionCode != kThreadNameCode)
        return EXCEPTION_CONTINUE_SEARCH;
    g_nNamingSeen++;
    return EXCEPTION_CONTINUE_EXECUTION;
}
}

// Without a debugger the notification goes nowhere: the function's own handler takes it before
// any other handler (and the default handling) could, and the function leaves no handler behind.
TEST(SetThreadName, HasNoEffectWithoutADebugger)
{
    // The first argument 1 puts the handler at the front of the list; only one added later, also
    // at the front, is called before it.
    PVOID pHandler = AddVectoredExceptionHandler(1, &SeeNaming);
    ASSERT_NE(nullptr, pHandler);
    g_nNamingSeen = 0;
    SetThreadName(GetCurrentThreadId(), "main");
    SetThreadName(static_cast<unsigned long>(-1), nullptr);
    EXPECT_EQ(0, g_nNamingSeen.load()) << "the notifications went past the function's own handler";

    // Its handler is gone: the code raised here reaches the handler that was first before.
    ULONG_PTR args[4] = {0x1000, reinterpret_cast<ULONG_PTR>("again"), GetCurrentThreadId(), 0};
    // Flags of 0 make the exception continuable, which lets the handler resume execution after
    // this call.
    RaiseException(kThreadNameCode, 0, 4, args);
    EXPECT_EQ(1, g_nNamingSeen.load()) << "a handler of the function was left behind";
    RemoveVectoredExceptionHandler(pHandler);
}

namespace
{
// Records what it was handed; can hold a worker until released.
class RecordingProcessor : public iExportMT2DispatchThreadProcessor
{
public:
    // Auto reset: several signals before a wait merge into one, so the event is only a hint and
    // WaitFor goes by the number of recorded calls.
    RecordingProcessor() : m_done(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
    ~RecordingProcessor() { CloseHandle(m_done); }
    void Process(bool inWorkerThread, long param) override
    {
        // Counted before the gate, so a test can see that a worker is inside although no call is
        // recorded yet.
        m_entered++;
        if (m_gate)
            WaitForSingleObject(m_gate, INFINITE);
        // Taken after the gate: a held worker that owned the mutex would block Calls() and the
        // other worker.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back({inWorkerThread, param, GetCurrentThreadId()});
        // Signalled after the entry is stored, so a woken waiter finds it.
        SetEvent(m_done);
    }
    struct Call
    {
        bool inWorker;
        long param;
        DWORD thread;
    };
    // Returns a copy, so tests can walk through it without holding the lock.
    std::vector<Call> Calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    bool WaitFor(size_t count)
    {
        // At most 500 waits of 10 ms, about five seconds, before giving up; a signal merely ends a
        // wait early.
        for (int i = 0; i < 500; ++i)
        {
            if (Calls().size() >= count)
                return true;
            WaitForSingleObject(m_done, 10);
        }
        return false;
    }
    HANDLE m_gate = nullptr;
    std::atomic<int> m_entered{0};

private:
    HANDLE m_done;
    std::mutex m_mutex;
    std::vector<Call> m_calls;
};
}

TEST(Dispatcher, PostsBeforeInitAreRefused)
{
    CExportMT2DispatchThread& dispatcher = CExportMT2DispatchThread::Instance();
    RecordingProcessor processor;
    EXPECT_FALSE(dispatcher.Post2DispatchThread(&processor, 1));
}

TEST(Dispatcher, WorkersProcessItemsOfRegisteredProcessors)
{
    CExportMT2DispatchThread& dispatcher = CExportMT2DispatchThread::Instance();
    ASSERT_TRUE(dispatcher.InitInstance());
    ASSERT_TRUE(dispatcher.InitInstance());  // a second call does nothing
    RecordingProcessor registered, stranger;
    dispatcher.AddProcessor(&registered);
    dispatcher.AddProcessor(&registered);
    dispatcher.AddProcessor(nullptr);
    for (long i = 1; i <= 5; ++i)
        EXPECT_TRUE(dispatcher.Post2DispatchThread(&registered, i));
    // Registration is checked when an item is handed over, not when it is posted, so true means
    // queued and does not promise a call.
    EXPECT_TRUE(dispatcher.Post2DispatchThread(&stranger, 99));  // queued, then dropped
    EXPECT_TRUE(dispatcher.Post2DispatchThread(nullptr, 98));
    ASSERT_TRUE(registered.WaitFor(5));
    // The five expected calls are in; the pause leaves time for a duplicate or a stranger's call
    // to turn up.
    Sleep(100);
    std::vector<long> params;
    for (auto& call : registered.Calls())
    {
        EXPECT_TRUE(call.inWorker);
        EXPECT_NE(GetCurrentThreadId(), call.thread);
        params.push_back(call.param);
    }
    // Two workers may finish in any order, so the parameters are sorted before comparing.
    std::sort(params.begin(), params.end());
    EXPECT_EQ((std::vector<long>{1, 2, 3, 4, 5}), params);  // each once: registering twice adds nothing
    EXPECT_TRUE(stranger.Calls().empty());
    dispatcher.RemoveAllProcessor();
    dispatcher.UnInit();
}

TEST(Dispatcher, ItemsLeftAtUnInitRunOnTheCallingThread)
{
    CExportMT2DispatchThread& dispatcher = CExportMT2DispatchThread::Instance();
    ASSERT_TRUE(dispatcher.InitInstance());
    RecordingProcessor blocker, waiting, removed;
    HANDLE gate = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    blocker.m_gate = gate;
    dispatcher.AddProcessor(&blocker);
    dispatcher.AddProcessor(&waiting);
    dispatcher.AddProcessor(&removed);
    // Both workers wait inside the blocker; what is posted next stays queued.
    ASSERT_TRUE(dispatcher.Post2DispatchThread(&blocker, 1));
    ASSERT_TRUE(dispatcher.Post2DispatchThread(&blocker, 2));
    // Both workers must be inside the blocker by now; a free one would take item 10 and process it
    // as a worker.
    Sleep(300);
    ASSERT_TRUE(dispatcher.Post2DispatchThread(&waiting, 10));
    ASSERT_TRUE(dispatcher.Post2DispatchThread(&removed, 20));
    ASSERT_TRUE(dispatcher.Post2DispatchThread(&waiting, 11));
    // Item 20 is already queued, yet it is dropped because its processor is no longer registered
    // at hand-over.
    dispatcher.RemoveProcessor(&removed);

    // The gate has to open from another thread, since this one is inside UnInit by then. Opening
    // it before UnInit would let the workers take items 10 and 11 themselves.
    HANDLE releaser = CreateThread(nullptr, 0, [](LPVOID g) -> DWORD {
        Sleep(200);
        SetEvent(static_cast<HANDLE>(g));
        return 0;
    }, gate, 0, nullptr);
    dispatcher.UnInit();
    WaitForSingleObject(releaser, INFINITE);
    CloseHandle(releaser);
    CloseHandle(gate);

    auto calls = waiting.Calls();
    ASSERT_EQ(2u, calls.size());
    // What UnInit hands over itself keeps the order of posting.
    EXPECT_EQ(10, calls[0].param);
    EXPECT_EQ(11, calls[1].param);
    for (auto& call : calls)
    {
        EXPECT_FALSE(call.inWorker);
        EXPECT_EQ(GetCurrentThreadId(), call.thread);
    }
    EXPECT_TRUE(removed.Calls().empty());
    // Nothing else waited for the workers, so both calls being recorded shows that UnInit let them
    // finish.
    EXPECT_EQ(2u, blocker.Calls().size());
    EXPECT_FALSE(dispatcher.Post2DispatchThread(&waiting, 12));
    dispatcher.RemoveAllProcessor();
}

// The queue counts at most 10000 items: the next post is refused and not queued, and every
// accepted item is still handed over exactly once.
TEST(Dispatcher, RefusesPostsPastTheQueueLimit)
{
    CExportMT2DispatchThread& dispatcher = CExportMT2DispatchThread::Instance();
    ASSERT_TRUE(dispatcher.InitInstance());
    RecordingProcessor blocker, counted;
    HANDLE gate = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    blocker.m_gate = gate;
    dispatcher.AddProcessor(&blocker);
    dispatcher.AddProcessor(&counted);
    // Both workers held inside the blocker: nothing posted next leaves the queue.
    ASSERT_TRUE(dispatcher.Post2DispatchThread(&blocker, 1));
    ASSERT_TRUE(dispatcher.Post2DispatchThread(&blocker, 2));
    // Waits for the real state instead of a fixed time: a blocker item still in the queue would
    // use up one of the 10000 places and spoil the count.
    for (int i = 0; i < 500 && blocker.m_entered < 2; ++i)
        Sleep(10);
    ASSERT_EQ(2, blocker.m_entered.load());

    int accepted = 0;
    for (long i = 0; i < 10000; ++i)
        accepted += dispatcher.Post2DispatchThread(&counted, i) ? 1 : 0;
    EXPECT_EQ(10000, accepted);
    EXPECT_FALSE(dispatcher.Post2DispatchThread(&counted, 10000));

    // Workers and UnInit may share the items between them; the test checks that none is lost or
    // doubled, not who ran it.
    SetEvent(gate);
    dispatcher.UnInit();
    CloseHandle(gate);
    std::vector<long> params;
    for (auto& call : counted.Calls())
        params.push_back(call.param);
    std::sort(params.begin(), params.end());
    ASSERT_EQ(10000u, params.size());
    // With the size fixed at 10000, sorted values equal to their index rule out both gaps and
    // duplicates. ASSERT stops at the first mismatch.
    for (long i = 0; i < 10000; ++i)
        ASSERT_EQ(i, params[static_cast<size_t>(i)]);
    dispatcher.RemoveAllProcessor();
}
