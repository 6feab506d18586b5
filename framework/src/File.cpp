// CFile over a Win32 file handle.
#include <fw/File.h>

// Wraps one Win32 file handle and turns failed system calls into thrown CFileException objects;
// Open is the exception, reporting failure by its return value and an optional error object. Open
// maps the flag bits to CreateFileW arguments and stores the handle with the file's full path,
// which later errors carry as their file name. Most operations fetch the handle through
// OpenHandle, which throws when no file is open. Close and Abort both return the object to its
// unopened state, and it can then be opened again.
IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

CString AFXAPI AfxFullPath(LPCTSTR lpszFileIn)
{
    if (lpszFileIn == NULL || *lpszFileIn == 0)
        return CString();
    // With no buffer the call returns the size needed, terminator included; the second call
    // returns the length without it. For "a.txt" in C:\w, n is 11 and nGot 10. If nGot isn't below
    // n, the path no longer fitted (the current directory may have changed in between), and the
    // name is returned as given.
    DWORD n = ::GetFullPathNameW(lpszFileIn, 0, NULL, NULL);
    if (n == 0)
        return CString(lpszFileIn);
    CString strPath;
    DWORD nGot = ::GetFullPathNameW(lpszFileIn, n, strPath.GetBuffer((int)n), NULL);
    strPath.ReleaseBuffer(nGot < n ? (int)nGot : 0);
    if (strPath.IsEmpty())
        return CString(lpszFileIn);
    return strPath;
}

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

// An attached handle stays the caller's: the destructor won't close it, since m_bCloseOnDelete is
// FALSE. Close, Abort and a new Open do close it.
CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_hFile(hFileNull), m_bCloseOnDelete(FALSE)
{
    // This error object lives on the stack, so its fields are copied into a new exception on the
    // heap instead of throwing its address.
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile()
{
    if (m_hFile != hFileNull && m_bCloseOnDelete)
        ::CloseHandle(m_hFile);
}

HANDLE CFile::OpenHandle() const
{
    if (m_hFile == hFileNull)
        AfxThrowFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
    return m_hFile;
}

// Whatever file was open is closed first, even if the new open then fails. On failure the object
// stays unopened and pError, when given, holds the cause.
BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (pError != NULL)
        pError->Clear();
    Abort();
    if (lpszFileName == NULL || *lpszFileName == 0) {
        if (pError != NULL) {
            pError->m_cause = CFileException::badPath;
            pError->m_lOsError = ERROR_INVALID_NAME;
        }
        return FALSE;
    }

    DWORD dwAccess;
    // The access mode is a value in the low two bits, not a set of flags, so it is compared whole;
    // a value other than modeRead or modeWrite opens for both.
    switch (nOpenFlags & 3) {
    case modeRead: dwAccess = GENERIC_READ; break;
    case modeWrite: dwAccess = GENERIC_WRITE; break;
    default: dwAccess = GENERIC_READ | GENERIC_WRITE; break;
    }
    DWORD dwShareMode;
    // The share mode is a field too. Each "deny" leaves the other right open: shareDenyWrite still
    // lets others read. A value without a case here gives exclusive use.
    switch (nOpenFlags & 0x70) {
    case shareDenyWrite: dwShareMode = FILE_SHARE_READ; break;
    case shareDenyRead: dwShareMode = FILE_SHARE_WRITE; break;
    case shareDenyNone: dwShareMode = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: dwShareMode = 0; break;
    }
    DWORD dwCreateFlag;
    // modeNoTruncate matters only together with modeCreate: it keeps an existing file's contents,
    // where modeCreate alone empties the file. Without modeCreate the file must exist.
    if (nOpenFlags & modeCreate)
        dwCreateFlag = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    else
        dwCreateFlag = OPEN_EXISTING;
    DWORD dwFlags = FILE_ATTRIBUTE_NORMAL;
    if (nOpenFlags & osNoBuffer)
        dwFlags |= FILE_FLAG_NO_BUFFERING;
    if (nOpenFlags & osWriteThrough)
        dwFlags |= FILE_FLAG_WRITE_THROUGH;
    if (nOpenFlags & osRandomAccess)
        dwFlags |= FILE_FLAG_RANDOM_ACCESS;
    if (nOpenFlags & osSequentialScan)
        dwFlags |= FILE_FLAG_SEQUENTIAL_SCAN;

    // The last field is bInheritHandle: child processes can inherit the handle unless
    // modeNoInherit is given.
    SECURITY_ATTRIBUTES sa = {sizeof(sa), NULL, (nOpenFlags & modeNoInherit) == 0};
    CString strPath = AfxFullPath(lpszFileName);
    HANDLE hFile = ::CreateFileW(lpszFileName, dwAccess, dwShareMode, &sa, dwCreateFlag, dwFlags, NULL);
    if (hFile == INVALID_HANDLE_VALUE) {
        if (pError != NULL) {
            // Read before anything else, since later calls may change the thread's last error.
            LONG lOsError = (LONG)::GetLastError();
            pError->m_lOsError = lOsError;
            pError->m_cause = CFileException::OsErrorToException(lOsError);
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    m_hFile = hFile;
    m_bCloseOnDelete = TRUE;
    m_strFileName = strPath;
    return TRUE;
}

ULONGLONG CFile::GetPosition() const
{
    LARGE_INTEGER zero = {}, pos = {};
    if (!::SetFilePointerEx(OpenHandle(), zero, &pos, FILE_CURRENT))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return (ULONGLONG)pos.QuadPart;
}

// A colon also ends the folder part, so "C:a.txt" gives "a.txt". With no separator nLast stays -1
// and Mid(0) returns the whole name.
CString CFile::GetFileName() const
{
    int nLast = -1;
    for (int i = 0; i < m_strFileName.GetLength(); ++i) {
        TCHAR c = m_strFileName.GetAt(i);
        if (c == L'\\' || c == L'/' || c == L':')
            nLast = i;
    }
    return m_strFileName.Mid(nLast + 1);
}

CString CFile::GetFileTitle() const
{
    CString strName = GetFileName();
    int nDot = strName.ReverseFind(L'.');
    // A dot at index 0 starts the name, not an extension: ".profile" stays whole, "a.tar.gz"
    // becomes "a.tar".
    return nDot > 0 ? strName.Left(nDot) : strName;
}

CString CFile::GetFilePath() const
{
    return m_strFileName;
}

void CFile::SetFilePath(LPCTSTR lpszNewName)
{
    m_strFileName = lpszNewName;
}

void PASCAL CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    if (!::MoveFileW(lpszOldName, lpszNewName))
        CFileException::ThrowOsError((LONG)::GetLastError(), lpszOldName);
}

void PASCAL CFile::Remove(LPCTSTR lpszFileName)
{
    if (!::DeleteFileW(lpszFileName))
        CFileException::ThrowOsError((LONG)::GetLastError(), lpszFileName);
}

// The caller owns the returned object, which closes its own handle when deleted. Both handles
// refer to one open file, so they share the file position: a Seek through one moves the other.
CFile* CFile::Duplicate() const
{
    HANDLE hDup = NULL;
    if (!::DuplicateHandle(::GetCurrentProcess(), OpenHandle(), ::GetCurrentProcess(), &hDup, 0, FALSE,
                           DUPLICATE_SAME_ACCESS))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    CFile* pFile = new CFile(hDup);
    pFile->m_bCloseOnDelete = TRUE;
    pFile->m_strFileName = m_strFileName;
    return pFile;
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    DWORD dwMethod = nFrom == begin ? FILE_BEGIN : nFrom == current ? FILE_CURRENT : FILE_END;
    if (nFrom > end)
        AfxThrowInvalidArgException();
    LARGE_INTEGER off, pos = {};
    off.QuadPart = lOff;
    if (!::SetFilePointerEx(OpenHandle(), off, &pos, dwMethod))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return (ULONGLONG)pos.QuadPart;
}

// SetEndOfFile cuts or extends the file at the current position, hence the Seek first. The
// position is left at the new end. Seek has already thrown if no file is open, so m_hFile can be
// used directly.
void CFile::SetLength(ULONGLONG dwNewLen)
{
    Seek((LONGLONG)dwNewLen, begin);
    if (!::SetEndOfFile(m_hFile))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER size = {};
    if (!::GetFileSizeEx(OpenHandle(), &size))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return (ULONGLONG)size.QuadPart;
}

// Returns the bytes actually read, which can be fewer than nCount; 0 for a nonzero count means the
// end of the file. A zero count returns before the buffer and the handle are looked at.
UINT CFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    DWORD dwRead = 0;
    if (!::ReadFile(OpenHandle(), lpBuf, nCount, &dwRead, NULL))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    return (UINT)dwRead;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    DWORD dwWritten = 0;
    if (!::WriteFile(OpenHandle(), lpBuf, nCount, &dwWritten, NULL))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
    // WriteFile can succeed and still write less. That counts as a full disk, with -1 because
    // there is no system error to pass on.
    if (dwWritten != nCount)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

void CFile::LockRange(ULONGLONG dwPos, ULONGLONG dwCount)
{
    // LockFile takes each 64-bit value as two halves: position 0x100000010 goes in as low 0x10 and
    // high 1. UnlockRange must be given the same range.
    if (!::LockFile(OpenHandle(), (DWORD)dwPos, (DWORD)(dwPos >> 32), (DWORD)dwCount, (DWORD)(dwCount >> 32)))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

void CFile::UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount)
{
    if (!::UnlockFile(OpenHandle(), (DWORD)dwPos, (DWORD)(dwPos >> 32), (DWORD)dwCount, (DWORD)(dwCount >> 32)))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

// Closes without reporting an error, which is why Open can use it to reset the object.
void CFile::Abort()
{
    if (m_hFile != hFileNull) {
        ::CloseHandle(m_hFile);
        m_hFile = hFileNull;
    }
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

void CFile::Flush()
{
    if (m_hFile == hFileNull)
        return;
    if (!::FlushFileBuffers(m_hFile))
        CFileException::ThrowOsError((LONG)::GetLastError(), m_strFileName);
}

// The name and error code are saved first and thrown last, so the object is already reset when a
// caller catches the exception and the destructor won't close the handle a second time.
void CFile::Close()
{
    BOOL bError = FALSE;
    LONG lOsError = 0;
    CString strName = m_strFileName;
    if (m_hFile != hFileNull) {
        if (!::CloseHandle(m_hFile)) {
            bError = TRUE;
            lOsError = (LONG)::GetLastError();
        }
        m_hFile = hFileNull;
    }
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
    if (bError)
        CFileException::ThrowOsError(lOsError, strName);
}
