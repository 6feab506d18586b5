#pragma once
// Holds a share LockSingle for one scope.
#include <share/Locks.h>

class CScopedLock
{
public:
    explicit CScopedLock(LockSingle& lock) : m_lock(lock) { m_lock.lock(); }
    ~CScopedLock() { m_lock.unlock(); }

private:
    CScopedLock(const CScopedLock&) = delete;
    CScopedLock& operator=(const CScopedLock&) = delete;

    LockSingle& m_lock;
};
