/*
 * Runs the library's timers in both forms: an agent that is called back itself, and a timer object
 * that reports to a listener given with each timer. The recorders below collect what the timer
 * threads report, in atomics or in sets behind a mutex, and the test thread reads copies. What
 * must happen is awaited by polling with Eventually; a fixed Sleep only shows that nothing more
 * happens after a stop.
 */
#include <gtest/gtest.h>
#include <share/XTimer.h>
#include <atomic>
#include <mutex>
#include <set>

namespace
{
// Counts callbacks per id and remembers the threads they ran on. A callback can be told to
// linger, so that a stop can be caught while it is still running.
class RecordingAgent : public CXTimerAgent
{
public:
    // An auto-reset event, unsignalled at first: a successful wait uses the signal up, and several
    // callbacks that end between two waits leave only one signal.
    RecordingAgent() : m_fired(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
    ~RecordingAgent() override
    {
        // Stopping has to happen here, while the derived members still exist; a callback running
        // during the base destructor would use a destroyed mutex and sets. The event is closed
        // last because callbacks signal it.
        StopAll();
        CloseHandle(m_fired);
    }

    void OnXTimer(long id) override
    {
        // Raised first and lowered only after lingering and stopping, so a nonzero value means
        // that a callback is still at work.
        m_inside++;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ids.insert(id);
            m_threads.insert(GetCurrentThreadId());
        }
        m_calls++;
        if (m_lingerMs)
            Sleep(m_lingerMs);
        if (m_stopSelf)
        {
            // Runs on the callback's own thread, where a stop that waits for running callbacks
            // would wait for itself. The flag below is set only once the call has returned.
            StopTimer(id);
            m_stoppedSelf = true;
        }
        m_inside--;
        SetEvent(m_fired);
    }

    bool WaitForCallback(DWORD ms = 5000) { return WaitForSingleObject(m_fired, ms) == WAIT_OBJECT_0; }
    void StopAll()
    {
        // Ids stay in the set after a test has stopped them itself, so StopTimer can be called
        // here for a timer that no longer runs.
        for (long id : m_started)
            StopTimer(id);
    }
    void Start(long id, long ms)
    {
        m_started.insert(id);
        StartTimer(id, ms);
    }
    std::set<long> Ids()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ids;
    }
    std::set<DWORD> Threads()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }

    std::atomic<int> m_inside{0};
    std::atomic<int> m_calls{0};
    std::atomic<int> m_lingerMs{0};
    std::atomic<bool> m_stopSelf{false};
    std::atomic<bool> m_stoppedSelf{false};

private:
    HANDLE m_fired;
    std::mutex m_mutex;
    std::set<long> m_ids;
    std::set<DWORD> m_threads;
    std::set<long> m_started;
};

// Keeps which ids have fired, not how often.
class CountingListener : public CXTimerListener
{
public:
    void OnXTimer(long id) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ids.insert(id);
    }
    std::set<long> Ids()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ids;
    }

private:
    std::mutex m_mutex;
    std::set<long> m_ids;
};

// Waits until condition() holds, up to a generous limit; never asserts on timing itself.
template <class F> bool Eventually(F condition, DWORD limitMs = 5000)
{
    const DWORD start = GetTickCount();
    while (!condition())
    {
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
        // gives 0x20, 32 ms.
        if (GetTickCount() - start > limitMs)
            return false;
        Sleep(5);
    }
    return true;
}
}

TEST(XTimerAgent, CallsBackWithItsIdOnAnotherThreadUntilStopped)
{
    RecordingAgent agent;
    agent.Start(1, 20);
    ASSERT_TRUE(Eventually([&] { return agent.m_calls >= 3; }));
    agent.StopTimer(1);
    // Read after the stop has returned, so a callback that still slipped through would raise the
    // count and fail the second comparison.
    const int afterStop = agent.m_calls;
    EXPECT_EQ(0, agent.m_inside.load());
    Sleep(100);
    EXPECT_EQ(afterStop, agent.m_calls.load());
    EXPECT_EQ(std::set<long>{1}, agent.Ids());
    EXPECT_EQ(0u, agent.Threads().count(GetCurrentThreadId()));
}

TEST(XTimerAgent, StopWaitsForARunningCallback)
{
    RecordingAgent agent;
    // Much longer than the 10 ms interval, so once m_inside is seen above zero the stop falls
    // within a callback.
    agent.m_lingerMs = 200;
    agent.Start(7, 10);
    ASSERT_TRUE(Eventually([&] { return agent.m_inside > 0; }));
    agent.StopTimer(7);
    // The callback was inside when the stop began; the stop must have waited for it.
    EXPECT_EQ(0, agent.m_inside.load());
    const int afterStop = agent.m_calls;
    Sleep(100);
    EXPECT_EQ(afterStop, agent.m_calls.load());
}

TEST(XTimerAgent, CallbackStoppingItsOwnTimerDoesNotDeadlock)
{
    RecordingAgent agent;
    agent.m_stopSelf = true;
    agent.Start(3, 10);
    ASSERT_TRUE(agent.WaitForCallback());
    ASSERT_TRUE(Eventually([&] { return agent.m_stoppedSelf.load(); }));
    // At a 10 ms interval a timer that was still alive would call back several times in this span.
    Sleep(100);
    EXPECT_EQ(1, agent.m_calls.load());
}

TEST(XTimerAgent, RestartingAnIdLeavesNoOrphanTimer)
{
    RecordingAgent agent;
    agent.Start(5, 10);
    agent.Start(5, 10);
    agent.Start(5, 10);
    ASSERT_TRUE(agent.WaitForCallback());
    // One stop must silence the id. Had a restart left an earlier timer running, it would go on
    // raising m_calls.
    agent.StopTimer(5);
    const int afterStop = agent.m_calls;
    Sleep(150);
    EXPECT_EQ(afterStop, agent.m_calls.load());
}

TEST(XTimerAgent, DestructionStopsTimersAndWaits)
{
    auto* agent = new RecordingAgent;
    agent->m_lingerMs = 100;
    agent->Start(1, 10);
    agent->Start(2, 15);
    ASSERT_TRUE(Eventually([&] { return agent->m_inside > 0; }));
    delete agent;  // a running callback must have ended before the memory goes
    Sleep(100);
    SUCCEED();
}

// An object holds at most 50 timers; the system may refuse earlier (Wine allows 16 multimedia
// timers per process), and a refusal must leave the running timers untouched.
TEST(XTimer, RefusesPastItsLimitAndIdsStayIntact)
{
    // Declared before the timer and so destroyed after it: the timer never outlives its listener.
    CountingListener listener;
    CXTimer timer;
    EXPECT_GE(timer.getTimerRes(), 5u);
    long started = 0;
    while (started < 60 && timer.startTimer(30, &listener, 100 + started, false))
        ++started;
    // Needs at least 100, 101 and 102, so that the timer stopped below has neighbours on both
    // sides.
    ASSERT_GE(started, 3);
    EXPECT_LE(started, 50);
    EXPECT_FALSE(timer.startTimer(30, &listener, 500, false));

    // Frees one place in the middle for id 500. With 16 timers started, the expected ids are 100,
    // 102 to 115, and 500.
    EXPECT_TRUE(timer.stopTimer(101));
    EXPECT_TRUE(timer.startTimer(30, &listener, 500, false));

    std::set<long> expected{500};
    for (long id = 100; id < 100 + started; ++id)
        if (id != 101)
            expected.insert(id);
    ASSERT_TRUE(Eventually([&] {
        std::set<long> seen = listener.Ids();
        seen.erase(101);
        return seen == expected;
    }));
    EXPECT_TRUE(timer.stopTimer());
    std::set<long> seen = listener.Ids();
    seen.erase(101);  // may have fired before its stop
    EXPECT_EQ(expected, seen);
    // Without an id the call stops whatever runs and reports whether there was anything, so the
    // second one returns false.
    EXPECT_FALSE(timer.stopTimer());
}

TEST(XTimer, StoppingWhatDoesNotRunFails)
{
    CXTimer timer;
    EXPECT_FALSE(timer.stopTimer());
    EXPECT_FALSE(timer.stopTimer(42));
    CountingListener listener;
    ASSERT_TRUE(timer.startTimer(1000, &listener, 1, false));
    EXPECT_FALSE(timer.stopTimer(2));
    EXPECT_TRUE(timer.stopTimer(1));
    EXPECT_FALSE(timer.stopTimer(1));
}

TEST(XTimer, OneShotFiresOnce)
{
    RecordingAgent agent;  // used only as a listener that counts calls
    CXTimer timer;
    ASSERT_TRUE(timer.startTimer(10, &agent, 9, true));
    ASSERT_TRUE(agent.WaitForCallback());
    Sleep(100);
    EXPECT_EQ(1, agent.m_calls.load());
    timer.stopTimer(9);
}
