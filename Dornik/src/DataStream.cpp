/*
 * Keeps the unread bytes as one contiguous run inside a single malloc block, with m_pData marking
 * its front and m_lDataLen its length. Appends go through Reserve, which makes room behind the run
 * and may move it, so a pointer read from m_pData holds only while the lock is held. Removal just
 * advances the front.
 */
#include <Dornik/DataStream.h>
#include "CriticalHold.h"

#include <stdlib.h>
#include <string.h>
#include <vector>

namespace
{
const long kDefaultSize = 4096;
const long kMaxSize = 1L << 30;
}

CDataStream::CDataStream()
    : m_pData(nullptr), m_lSize(0), m_lDataLen(0), m_pBuffer(nullptr), m_hAppended(nullptr)
{
    InitializeCriticalSection(&m_lock);
}

CDataStream::~CDataStream()
{
    free(m_pBuffer);
    DeleteCriticalSection(&m_lock);
}

BOOL CDataStream::Construct()
{
    return Construct(kDefaultSize);
}

BOOL CDataStream::Construct(long size)
{
    CCriticalHold hold(m_lock);
    m_lDataLen = 0;
    // The stream is emptied before the size is checked, so a refused size or failed malloc still
    // leaves it empty, with the old buffer kept.
    m_pData = m_pBuffer;
    if (size < 0 || size > kMaxSize)
        return FALSE;
    if (size <= m_lSize && m_pBuffer)
        return TRUE;
    signed char* fresh = static_cast<signed char*>(malloc(size > 0 ? size : 1));
    if (!fresh)
        return FALSE;
    free(m_pBuffer);
    m_pBuffer = m_pData = fresh;
    m_lSize = size;
    return TRUE;
}

// Makes room for `more` bytes behind the unread ones; called with the lock held.
BOOL CDataStream::Reserve(long more)
{
    // Subtracting from the limit instead of adding to the length keeps the check free of signed
    // overflow.
    if (more > kMaxSize - m_lDataLen)
        return FALSE;
    const long needed = m_lDataLen + more;
    const long tail = m_pBuffer ? static_cast<long>(m_lSize - (m_pData - m_pBuffer)) - m_lDataLen : 0;
    if (more <= tail)
        return TRUE;
    // With 4096 bytes allocated, 3000 already consumed and 1000 unread, the tail is 96; an append
    // of 500 needs 1500 in all, so moving the run to the start is enough.
    if (needed <= m_lSize)
    {
        memmove(m_pBuffer, m_pData, m_lDataLen);
        m_pData = m_pBuffer;
        return TRUE;
    }
    long size = m_lSize > 0 ? m_lSize : kDefaultSize;
    // From 4096 a need of 10000 gives 8192, then 16384. Above half the limit the size jumps to the
    // limit, so doubling cannot overflow.
    while (size < needed)
        size = size > kMaxSize / 2 ? kMaxSize : size * 2;
    signed char* fresh = static_cast<signed char*>(malloc(size));
    if (!fresh)
        return FALSE;
    if (m_lDataLen > 0)
        memcpy(fresh, m_pData, m_lDataLen);
    free(m_pBuffer);
    m_pBuffer = m_pData = fresh;
    m_lSize = size;
    return TRUE;
}

long CDataStream::Write(const signed char* data, long n, unsigned long)
{
    if (n <= 0 || !data)
        return 0;
    {
        CCriticalHold hold(m_lock);
        if (!Reserve(n))
            return 0;
        memcpy(m_pData + m_lDataLen, data, n);
        m_lDataLen += n;
    }
    // Signalled after the lock is released, so the woken thread does not run straight into it.
    if (m_hAppended)
        SetEvent(m_hAppended);
    return n;
}

long CDataStream::Read(long n, signed char* out, unsigned long)
{
    if (n <= 0 || !out)
        return 0;
    CCriticalHold hold(m_lock);
    const long count = n < m_lDataLen ? n : m_lDataLen;
    if (count > 0)
        memcpy(out, m_pData, count);
    // Skip enters the same critical section again, which the owning thread may do.
    Skip(count);
    return count;
}

BOOL CDataStream::Skip(long n)
{
    CCriticalHold hold(m_lock);
    if (n < 0 || n > m_lDataLen)
        return FALSE;
    m_lDataLen -= n;
    // An emptied stream returns to the start of the buffer, which makes the whole allocation
    // available without a move.
    m_pData = m_lDataLen > 0 ? m_pData + n : m_pBuffer;
    return TRUE;
}

BOOL CDataStream::Copy(CDataStream& src)
{
    // Taken out under src's lock alone, so that two streams copying into each other on two
    // threads never hold both locks.
    std::vector<signed char> bytes;
    {
        CCriticalHold hold(src.m_lock);
        if (src.m_lDataLen > 0)
            bytes.assign(src.m_pData, src.m_pData + src.m_lDataLen);
    }
    if (bytes.empty())
        return TRUE;
    return Write(bytes.data(), static_cast<long>(bytes.size())) == static_cast<long>(bytes.size());
}

void CDataStream::Clear()
{
    CCriticalHold hold(m_lock);
    m_lDataLen = 0;
    m_pData = m_pBuffer;
}

void CDataStream::Lock()
{
    EnterCriticalSection(&m_lock);
}

void CDataStream::UnLock()
{
    LeaveCriticalSection(&m_lock);
}
