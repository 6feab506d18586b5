// LockSingle (re-entrant, exclusive for readers too), LockRW (writers first, waiting readers
// let in together) and LockNone. Threads meet through events and LockRW's queue counts; a
// wait bound only turns a hang into a failure, no check depends on timing.
#include <share/Locks.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

// Drives the three lock types from several threads and checks who gets in, in which order, and
// what the counts say afterwards. This class reads LockRW's private counts, each under the lock's
// own critical section. An active count above zero is the number of readers inside, and -1 stands
// for a writer. The LockRW tests bring the lock into a known state, start threads, poll the
// waiting counts with Eventually until those threads are queued, and then release. Results written
// by a thread are compared after its join, or while that thread is known to be blocked.
class LockRWTestAccess
{
public:
    explicit LockRWTestAccess(LockRW& lock) : m_lock(lock) {}
    int WaitingReaders() { return Read([this] { return m_lock.m_nWaitingReaders; }); }
    int WaitingWriters() { return Read([this] { return m_lock.m_nWaitingWriters; }); }
    int Active() { return Read([this] { return m_lock.m_nActive; }); }
    void SetTimeout(long readMs, long writeMs) { m_lock.SetTimeout(readMs, writeMs); }

private:
    // The critical section keeps a count from being read in the middle of a change. Two calls are
    // two separate moments, so their values need not belong together while other threads are
    // moving.
    int Read(const std::function<int()>& field)
    {
        EnterCriticalSection(&m_lock.m_cs);
        int value = field();
        LeaveCriticalSection(&m_lock.m_cs);
        return value;
    }
    LockRW& m_lock;
};

namespace {

const DWORD kHangLimitMs = 20000;

// Polls until the condition holds; false only when it never does (a hang).
bool Eventually(const std::function<bool()>& condition)
{
    const DWORD start = GetTickCount();
    while (!condition())
    {
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // it is 0x20.
        if (GetTickCount() - start > kHangLimitMs)
            return false;
        Sleep(1);
    }
    return true;
}

class Event
{
public:
    // Manual reset and not signalled at first: one Set releases every waiting thread, and a Set
    // that comes before the Wait is not lost.
    Event() : m_h(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~Event() { CloseHandle(m_h); }
    void Set() { SetEvent(m_h); }
    bool Wait() { return WaitForSingleObject(m_h, kHangLimitMs) == WAIT_OBJECT_0; }
    HANDLE Handle() const { return m_h; }

private:
    HANDLE m_h;
};

TEST(LockSingle, IsReentrantAndNeedsAsManyReleases)
{
    LockSingle lock;
    // 0 means that no thread owns the lock.
    EXPECT_EQ(0u, lock.GetOwnThread());
    EXPECT_TRUE(lock.WaitRead());
    EXPECT_TRUE(lock.WaitRead());
    // A write entry nests inside read entries of the same thread, so the lock now needs three
    // releases.
    EXPECT_TRUE(lock.WaitWrite());
    EXPECT_EQ(GetCurrentThreadId(), lock.GetOwnThread());
    lock.EndWrite();
    lock.EndRead();
    EXPECT_EQ(GetCurrentThreadId(), lock.GetOwnThread()) << "one release still missing";
    lock.EndRead();
    EXPECT_EQ(0u, lock.GetOwnThread());

    // A second thread can get in now that every entry has been released; with one missing, the
    // join would hang.
    DWORD otherOwner = 0;
    std::thread other([&] {
        lock.lock();
        otherOwner = lock.GetOwnThread();
        lock.unlock();
    });
    other.join();
    EXPECT_NE(0u, otherOwner);
    EXPECT_NE(GetCurrentThreadId(), otherOwner);
}

// Readers exclude each other like writers: a counter changed in a read section stays exact.
TEST(LockSingle, ReadersAndWritersExcludeEachOther)
{
    LockSingle lock;
    // volatile forces a real load and store each round but makes the update no more atomic; the
    // exact total depends on the lock alone.
    volatile long counter = 0;
    const int kThreads = 4;
    const int kRounds = 20000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i)
            {
                // Mixes the kinds within a round: in round 0, threads 0 and 2 read while 1 and 3
                // write.
                const bool read = (t + i) % 2 == 0;
                read ? lock.WaitRead() : lock.WaitWrite();
                long seen = counter;
                // Gives up the processor between load and store, so that two threads inside at
                // once would very likely lose an update.
                if (i % 64 == 0)
                    SwitchToThread();
                counter = seen + 1;
                read ? lock.EndRead() : lock.EndWrite();
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(kThreads * kRounds, counter);
}

TEST(LockRW, ReadersShareWritersExclude)
{
    LockRW lock;
    LockRWTestAccess state(lock);
    ASSERT_TRUE(lock.WaitRead());
    bool secondReader = false;
    std::thread reader([&] {
        secondReader = lock.WaitRead();
        lock.EndRead();
    });
    reader.join(); // would hang if readers excluded each other
    EXPECT_TRUE(secondReader);
    EXPECT_EQ(1, state.Active());

    bool writerIn = false;
    std::thread writer([&] {
        writerIn = lock.WaitWrite();
        lock.EndWrite();
    });
    // Without this wait, the check that follows could pass simply because the writer had not
    // started yet.
    ASSERT_TRUE(Eventually([&] { return state.WaitingWriters() == 1; }));
    EXPECT_FALSE(writerIn);
    lock.EndRead();
    writer.join();
    EXPECT_TRUE(writerIn);
    EXPECT_EQ(0, state.Active());

    lock.lock(); // lock/unlock are the writer's entry and exit
    EXPECT_EQ(-1, state.Active());
    lock.unlock();
    EXPECT_EQ(0, state.Active());
}

// A reader that arrives while a writer waits queues behind the writer.
TEST(LockRW, WaitingWriterGoesBeforeNewReaders)
{
    LockRW lock;
    LockRWTestAccess state(lock);
    std::vector<std::string> order;
    LockSingle orderLock;
    // Called while the lock under test is held, so the list shows the order of admission. Its own
    // lock guards the vector, which two threads append to.
    auto note = [&](const char* who) {
        orderLock.lock();
        order.push_back(who);
        orderLock.unlock();
    };

    ASSERT_TRUE(lock.WaitRead());
    std::thread writer([&] {
        lock.WaitWrite();
        note("writer");
        lock.EndWrite();
    });
    // The reader may start only once the writer is queued; any earlier it would simply join the
    // first reader.
    ASSERT_TRUE(Eventually([&] { return state.WaitingWriters() == 1; }));
    std::thread reader([&] {
        lock.WaitRead();
        note("reader");
        lock.EndRead();
    });
    ASSERT_TRUE(Eventually([&] { return state.WaitingReaders() == 1; }));
    EXPECT_EQ(1, state.Active()) << "only the first reader holds it";

    lock.EndRead();
    writer.join();
    reader.join();
    EXPECT_EQ((std::vector<std::string>{"writer", "reader"}), order);
    EXPECT_EQ(0, state.Active());
    EXPECT_EQ(0, state.WaitingReaders());
    EXPECT_EQ(0, state.WaitingWriters());
}

// When the writer leaves, all three waiting readers are inside at the same time.
TEST(LockRW, ThreeWaitingReadersAreAdmittedAtOnce)
{
    LockRW lock;
    LockRWTestAccess state(lock);
    // Held by a writer, so that all three readers have to queue.
    ASSERT_TRUE(lock.WaitWrite());

    const int kReaders = 3;
    Event inside[kReaders];
    Event leave;
    std::vector<std::thread> readers;
    for (int i = 0; i < kReaders; ++i)
    {
        // i is captured by value because the loop changes it while the threads run.
        readers.emplace_back([&, i] {
            lock.WaitRead();
            inside[i].Set();
            // Each reader stays inside until leave is set. If they were let in one at a time, the
            // first would block the others and the wait for all three events would run out.
            leave.Wait();
            lock.EndRead();
        });
    }
    ASSERT_TRUE(Eventually([&] { return state.WaitingReaders() == kReaders; }));

    lock.EndWrite();
    HANDLE handles[kReaders] = {inside[0].Handle(), inside[1].Handle(), inside[2].Handle()};
    // TRUE waits for all the events together, not for the first one.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForMultipleObjects(kReaders, handles, TRUE, kHangLimitMs));
    EXPECT_EQ(kReaders, state.Active());
    EXPECT_EQ(0, state.WaitingReaders());

    leave.Set();
    for (std::thread& t : readers)
        t.join();
    EXPECT_EQ(0, state.Active());
}

// Time-outs are never set in the program, but a wait that gives up must leave exact counts.
TEST(LockRW, TimedOutWaitsLeaveTheCountsExact)
{
    LockRW lock;
    LockRWTestAccess state(lock);
    state.SetTimeout(30, 30);
    ASSERT_TRUE(lock.WaitWrite());

    // Both start as true, so a false afterwards must come from the wait itself.
    bool readerIn = true;
    bool writerIn = true;
    // No EndRead follows, because a wait that gave up holds nothing to release.
    std::thread reader([&] { readerIn = lock.WaitRead(); });
    std::thread writer([&] { writerIn = lock.WaitWrite(); });
    reader.join();
    writer.join();
    EXPECT_FALSE(readerIn);
    EXPECT_FALSE(writerIn);
    EXPECT_EQ(0, state.WaitingReaders());
    EXPECT_EQ(0, state.WaitingWriters());
    // The main thread is still the writer; the refused waits did not disturb its hold.
    EXPECT_EQ(-1, state.Active());

    lock.EndWrite();
    EXPECT_EQ(0, state.Active());
    // A waiting writer left in the counts would hold these reads back, since new readers queue
    // behind one.
    EXPECT_TRUE(lock.WaitRead());
    EXPECT_TRUE(lock.WaitRead());
    EXPECT_EQ(2, state.Active());
    lock.EndRead();
    lock.EndRead();
    EXPECT_EQ(0, state.Active());
}

TEST(LockNone, TakesNothing)
{
    // Both waits answer false, which for LockRW means that the wait gave up; here nothing was
    // waited for.
    LockNone lock;
    EXPECT_FALSE(lock.WaitRead());
    EXPECT_FALSE(lock.WaitWrite());
    lock.lock();
    // A second lock without an unlock returns at once, and the releases below need no matching
    // entry.
    lock.lock();
    lock.unlock();
    lock.EndRead();
    lock.EndWrite();
}

} // namespace
