/*
 * Ties EnterCriticalSection to construction and LeaveCriticalSection to destruction, so early
 * returns release the lock too; copying is deleted because a copy would leave twice.
 */
#pragma once
// Holds a critical section for one scope.
#include <windows.h>

class CCriticalHold
{
public:
    explicit CCriticalHold(CRITICAL_SECTION& cs) : m_cs(cs) { EnterCriticalSection(&m_cs); }
    ~CCriticalHold() { LeaveCriticalSection(&m_cs); }

private:
    CCriticalHold(const CCriticalHold&) = delete;
    CCriticalHold& operator=(const CCriticalHold&) = delete;

    CRITICAL_SECTION& m_cs;
};
