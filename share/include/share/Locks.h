#pragma once
// share's three lock classes with one set of operation names, so a user can swap one for
// another: LockSingle (the lock the rest of the system embeds), LockRW (writer-preferring
// reader/writer lock) and LockNone (no locking at all).
//
// Holding a lock for one scope: each class has lock() and unlock() (LockRW takes it as a
// writer), so the standard holder is the one every module uses:
//     std::lock_guard<LockSingle> hold(m_lock);
#include <share/ShareApi.h>
#include <windows.h>
#include <mutex>

// A re-entrant critical section. Readers and writers take the same exclusive lock, so WaitRead
// and WaitWrite always succeed; the owning thread may take it again and must release it as
// often. Embedded by value in its users' objects: it cannot be copied.
class SHARE_API LockSingle
{
public:
    LockSingle();
    ~LockSingle();
    LockSingle(const LockSingle&) = delete;
    LockSingle& operator=(const LockSingle&) = delete;

    void lock();
    void unlock();
    bool WaitRead();
    bool WaitWrite();
    void EndRead();
    void EndWrite();

    // The id of the thread that holds the lock as the critical section records it (0 when free).
    DWORD GetOwnThread() const;

private:
    CRITICAL_SECTION m_cs;
};

// A reader/writer lock that lets a waiting writer go before waiting readers: a reader that
// arrives while a writer waits queues behind it, and when a writer leaves, all readers that
// waited are let in together. Not re-entrant: a thread holding it must not wait on it again.
// Every wait is unlimited unless the class itself sets a time-out.
class SHARE_API LockRW
{
public:
    LockRW();
    ~LockRW();
    LockRW(const LockRW&) = delete;
    LockRW& operator=(const LockRW&) = delete;

    bool WaitRead();
    bool WaitWrite();
    void EndRead();
    void EndWrite();
    void lock();
    void unlock();

private:
    friend class LockRWTestAccess; // the tests look at the queue counts instead of timing
    void SetTimeout(long readTimeoutMs, long writeTimeoutMs);
    void done();

    int m_nWaitingReaders;
    int m_nWaitingWriters;
    int m_nActive; // n > 0: n readers hold it; -1: a writer holds it; 0: free
    long m_nReadTimeout;
    long m_nWriteTimeout;
    CRITICAL_SECTION m_cs;
    HANDLE m_hReaderSem;
    HANDLE m_hWriterSem;
};

// Same operation names, no locking. The waits answer false: nothing was taken.
class SHARE_API LockNone
{
public:
    void lock() {}
    void unlock() {}
    bool WaitRead() { return false; }
    bool WaitWrite() { return false; }
    void EndRead() {}
    void EndWrite() {}
};
