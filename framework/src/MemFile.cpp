// CMemFile: a file in a growing block of memory.
#include <fw/MemFile.h>
#include <stdlib.h>
#include <string.h>

// Gives the CFile interface over one heap block or a buffer lent by the caller. Read and Write
// copy at m_nPosition. Write and SetLength enlarge the block through GrowFile, which may move it,
// so pointers into it do not survive a growing call. m_nFileSize counts the valid bytes and
// m_nBufferSize the room, and m_bAutoDelete tells whether Close, Attach and the destructor free
// the block.
IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes)
    : m_nGrowBytes(nGrowBytes), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0), m_lpBuffer(NULL),
      m_bAutoDelete(TRUE)
{
}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
    : m_nGrowBytes(0), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0), m_lpBuffer(NULL), m_bAutoDelete(TRUE)
{
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile()
{
    if (m_lpBuffer != NULL && m_bAutoDelete)
        Free(m_lpBuffer);
    m_lpBuffer = NULL;
}

// The buffer stays the caller's and is not freed here. With a nonzero nGrowBytes it can be handed
// to Realloc, so it must then come from the same heap.
void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
{
    if (lpBuffer == NULL && nBufferSize != 0)
        AfxThrowInvalidArgException();
    if (m_lpBuffer != NULL && m_bAutoDelete)
        Free(m_lpBuffer);
    m_nGrowBytes = nGrowBytes;
    m_nPosition = 0;
    m_nBufferSize = nBufferSize;
    // A fixed buffer counts as existing content, a growable one as empty room: 100 bytes with step
    // 0 give length 100, with step 64 length 0.
    m_nFileSize = nGrowBytes == 0 ? nBufferSize : 0;
    m_lpBuffer = lpBuffer;
    m_bAutoDelete = FALSE;
}

// The caller takes over the block and must read GetLength first, because the size is reset here.
// The object is then an empty file again.
BYTE* CMemFile::Detach()
{
    BYTE* lpBuffer = m_lpBuffer;
    m_lpBuffer = NULL;
    m_nFileSize = 0;
    m_nBufferSize = 0;
    m_nPosition = 0;
    m_bAutoDelete = TRUE;
    return lpBuffer;
}

// Blocks made here later go to Realloc or Free, so the three must use the same heap.
BYTE* CMemFile::Alloc(SIZE_T nBytes)
{
    return static_cast<BYTE*>(malloc(nBytes));
}

BYTE* CMemFile::Realloc(BYTE* lpMem, SIZE_T nBytes)
{
    return static_cast<BYTE*>(realloc(lpMem, nBytes));
}

BYTE* CMemFile::Memcpy(BYTE* lpMemTarget, const BYTE* lpMemSource, SIZE_T nBytes)
{
    return static_cast<BYTE*>(memcpy(lpMemTarget, lpMemSource, nBytes));
}

void CMemFile::Free(BYTE* lpMem)
{
    free(lpMem);
}

// Grows the buffer to hold dwNewLen bytes, in whole grow steps.
void CMemFile::GrowFile(SIZE_T dwNewLen)
{
    if (dwNewLen <= m_nBufferSize)
        return;
    // A step of zero marks a buffer of fixed size.
    if (m_nGrowBytes == 0)
        AfxThrowMemoryException();
    SIZE_T nNewBufferSize = m_nBufferSize;
    // Steps are added to the present size: 100 bytes with step 64 and a need of 200 go to 164,
    // then 228.
    while (nNewBufferSize < dwNewLen) {
        if (nNewBufferSize > ((SIZE_T)1 << 40))
            AfxThrowMemoryException();
        nNewBufferSize += m_nGrowBytes;
    }
    BYTE* lpNew = m_lpBuffer == NULL ? Alloc(nNewBufferSize) : Realloc(m_lpBuffer, nNewBufferSize);
    if (lpNew == NULL)
        AfxThrowMemoryException();
    // Stored only after success, since a failed realloc leaves the old block and its content
    // valid.
    m_lpBuffer = lpNew;
    m_nBufferSize = nNewBufferSize;
}

ULONGLONG CMemFile::GetLength() const
{
    return m_nFileSize;
}

void CMemFile::SetLength(ULONGLONG dwNewLen)
{
    if (dwNewLen > m_nBufferSize)
        GrowFile((SIZE_T)dwNewLen);
    // Room beyond the old length may hold leftovers of a longer file or fresh heap bytes, so it is
    // cleared.
    if (dwNewLen > m_nFileSize)
        memset(m_lpBuffer + m_nFileSize, 0, (SIZE_T)dwNewLen - m_nFileSize);
    if (dwNewLen < m_nPosition)
        m_nPosition = (SIZE_T)dwNewLen;
    m_nFileSize = (SIZE_T)dwNewLen;
}

ULONGLONG CMemFile::GetPosition() const
{
    return m_nPosition;
}

// Positions past the end are allowed; a write there fills the gap with zeros.
ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom)
{
    LONGLONG lBase;
    switch (nFrom) {
    case begin: lBase = 0; break;
    case current: lBase = (LONGLONG)m_nPosition; break;
    case end: lBase = (LONGLONG)m_nFileSize; break;
    default: AfxThrowInvalidArgException();
    }
    LONGLONG lNew = lBase + lOff;
    if (lNew < 0 || (lOff > 0 && lNew < lBase))
        AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    // Neither buffer nor length changes here; Seek(-4, end) in a file of 10 bytes gives 6, and a
    // negative result throws with the position kept.
    m_nPosition = (SIZE_T)lNew;
    return m_nPosition;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    // Reading at or past the end is no error and returns 0; a request crossing the end returns
    // just the bytes left.
    if (nCount == 0 || m_nPosition >= m_nFileSize)
        return 0;
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    SIZE_T nRead = m_nFileSize - m_nPosition;
    if (nRead > nCount)
        nRead = nCount;
    Memcpy(static_cast<BYTE*>(lpBuf), m_lpBuffer + m_nPosition, nRead);
    m_nPosition += nRead;
    return (UINT)nRead;
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    SIZE_T nEnd = m_nPosition + nCount;
    if (nEnd > m_nBufferSize)
        GrowFile(nEnd);
    // With length 10 and position 15, a write of 4 bytes clears bytes 10 to 14 first and ends with
    // length 19.
    if (m_nPosition > m_nFileSize)
        memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    Memcpy(m_lpBuffer + m_nPosition, static_cast<const BYTE*>(lpBuf), nCount);
    m_nPosition = nEnd;
    // Overwriting inside the file leaves its length alone.
    if (nEnd > m_nFileSize)
        m_nFileSize = nEnd;
}

void CMemFile::Abort()
{
    Close();
}

void CMemFile::Flush() {}

void CMemFile::Close()
{
    m_nPosition = 0;
    m_nBufferSize = 0;
    m_nFileSize = 0;
    if (m_lpBuffer != NULL && m_bAutoDelete)
        Free(m_lpBuffer);
    m_lpBuffer = NULL;
    // A block allocated by later writes belongs to the object, even if the closed one was lent.
    m_bAutoDelete = TRUE;
}

CFile* CMemFile::Duplicate() const
{
    AfxThrowNotSupportedException();
}

void CMemFile::LockRange(ULONGLONG, ULONGLONG)
{
    AfxThrowNotSupportedException();
}

void CMemFile::UnlockRange(ULONGLONG, ULONGLONG)
{
    AfxThrowNotSupportedException();
}
