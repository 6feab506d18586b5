#include <share/Locks.h>

// ---------------------------------------------------------------------------------------------
// LockSingle

LockSingle::LockSingle()
{
    InitializeCriticalSection(&m_cs);
}

LockSingle::~LockSingle()
{
    DeleteCriticalSection(&m_cs);
}

void LockSingle::lock()
{
    EnterCriticalSection(&m_cs);
}

void LockSingle::unlock()
{
    LeaveCriticalSection(&m_cs);
}

bool LockSingle::WaitRead()
{
    EnterCriticalSection(&m_cs);
    return true;
}

bool LockSingle::WaitWrite()
{
    EnterCriticalSection(&m_cs);
    return true;
}

void LockSingle::EndRead()
{
    LeaveCriticalSection(&m_cs);
}

void LockSingle::EndWrite()
{
    LeaveCriticalSection(&m_cs);
}

DWORD LockSingle::GetOwnThread() const
{
    return static_cast<DWORD>(reinterpret_cast<DWORD_PTR>(m_cs.OwningThread));
}

// ---------------------------------------------------------------------------------------------
// LockRW

LockRW::LockRW()
    : m_nWaitingReaders(0), m_nWaitingWriters(0), m_nActive(0),
      m_nReadTimeout(-1), m_nWriteTimeout(-1)
{
    InitializeCriticalSection(&m_cs);
    m_hReaderSem = CreateSemaphoreW(nullptr, 0, 0x7FFFFFFF, nullptr);
    m_hWriterSem = CreateSemaphoreW(nullptr, 0, 0x7FFFFFFF, nullptr);
}

LockRW::~LockRW()
{
    m_nWaitingReaders = 0;
    m_nWaitingWriters = 0;
    m_nActive = 0;
    DeleteCriticalSection(&m_cs);
    if (m_hReaderSem)
        CloseHandle(m_hReaderSem);
    if (m_hWriterSem)
        CloseHandle(m_hWriterSem);
}

void LockRW::SetTimeout(long readTimeoutMs, long writeTimeoutMs)
{
    m_nReadTimeout = readTimeoutMs;
    m_nWriteTimeout = writeTimeoutMs;
}

static DWORD WaitMilliseconds(long timeout)
{
    return timeout < 0 ? INFINITE : static_cast<DWORD>(timeout);
}

// A wait that timed out may race with a release that has just granted the lock to the waiting
// group. Grants are semaphore counts handed out under m_cs (see done()), and all waiters of one
// kind are alike, so under m_cs a leftover count means this waiter was granted: it takes the
// grant. Otherwise it leaves the queue. Either way every count stays exact.
bool LockRW::WaitRead()
{
    EnterCriticalSection(&m_cs);
    const bool mustWait = m_nWaitingWriters > 0 || m_nActive < 0;
    if (mustWait)
        ++m_nWaitingReaders;
    else
        ++m_nActive;
    LeaveCriticalSection(&m_cs);
    if (!mustWait)
        return true;

    if (WaitForSingleObject(m_hReaderSem, WaitMilliseconds(m_nReadTimeout)) == WAIT_OBJECT_0)
        return true;
    EnterCriticalSection(&m_cs);
    bool granted = WaitForSingleObject(m_hReaderSem, 0) == WAIT_OBJECT_0;
    if (!granted)
        --m_nWaitingReaders;
    LeaveCriticalSection(&m_cs);
    return granted;
}

bool LockRW::WaitWrite()
{
    EnterCriticalSection(&m_cs);
    const bool mustWait = m_nActive != 0;
    if (mustWait)
        ++m_nWaitingWriters;
    else
        m_nActive = -1;
    LeaveCriticalSection(&m_cs);
    if (!mustWait)
        return true;

    if (WaitForSingleObject(m_hWriterSem, WaitMilliseconds(m_nWriteTimeout)) == WAIT_OBJECT_0)
        return true;
    EnterCriticalSection(&m_cs);
    bool granted = WaitForSingleObject(m_hWriterSem, 0) == WAIT_OBJECT_0;
    if (!granted)
        --m_nWaitingWriters;
    LeaveCriticalSection(&m_cs);
    return granted;
}

void LockRW::EndRead()
{
    done();
}

void LockRW::EndWrite()
{
    done();
}

void LockRW::lock()
{
    WaitWrite();
}

void LockRW::unlock()
{
    done();
}

// The semaphore is released while m_cs is still held, so that a waiter whose time-out fires
// at the same moment sees either no grant or the whole grant (see WaitRead).
void LockRW::done()
{
    EnterCriticalSection(&m_cs);
    if (m_nActive > 0)
        --m_nActive;
    else if (m_nActive == -1)
        m_nActive = 0;

    if (m_nActive == 0)
    {
        if (m_nWaitingWriters > 0)
        {
            m_nActive = -1;
            --m_nWaitingWriters;
            ReleaseSemaphore(m_hWriterSem, 1, nullptr);
        }
        else if (m_nWaitingReaders > 0)
        {
            m_nActive = m_nWaitingReaders;
            m_nWaitingReaders = 0;
            ReleaseSemaphore(m_hReaderSem, m_nActive, nullptr);
        }
    }
    LeaveCriticalSection(&m_cs);
}
