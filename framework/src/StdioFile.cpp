// CStdioFile: a CFile handle turned into a C runtime stream, text in the ANSI code page.
#include <fw/StdioFile.h>
#include <errno.h>
#include <fcntl.h>
#include <io.h>

// Puts a buffered C stream on top of the file handle that CFile opens. Open wraps the handle in a
// descriptor and the descriptor in a stream, after which closing the stream closes all three;
// m_hFile is then set to hFileNull so that the base class does not close it again. Reading and
// writing use the stream's buffer, but the length is handled through the handle, so those methods
// flush first. m_bCloseOnDelete tells an owned stream from a wrapped one.
IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile() : m_pStream(NULL) {}

CStdioFile::CStdioFile(FILE* pOpenStream) : m_pStream(pOpenStream)
{
    if (pOpenStream == NULL)
        AfxThrowInvalidArgException();
    m_hFile = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(pOpenStream)));
    // The stream belongs to the caller, so the destructor and Abort leave it open. Close does
    // close it.
    m_bCloseOnDelete = FALSE;
}

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) : m_pStream(NULL)
{
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    if (m_pStream != NULL && m_bCloseOnDelete)
        Abort();
    // A wrapped stream stays with its owner, and so does its handle.
    m_pStream = NULL;
    m_hFile = hFileNull;
}

FILE* CStdioFile::Stream() const
{
    if (m_pStream == NULL)
        AfxThrowFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
    return m_pStream;
}

// The stream mode never repeats the creation: CreateFile has already created or truncated
// the file, and every mode starts at the beginning (callers seek to the end to append).
BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (!CFile::Open(lpszFileName, nOpenFlags & ~(UINT)(typeText | typeBinary), pError))
        return FALSE;
    const bool bBinary = (nOpenFlags & typeBinary) != 0;
    // Without typeBinary the stream is in text mode, which translates line ends.
    int nFlags = bBinary ? _O_BINARY : _O_TEXT;
    const wchar_t* pszMode;
    switch (nOpenFlags & 3) {
    case modeRead:
        nFlags |= _O_RDONLY;
        pszMode = bBinary ? L"rb" : L"rt";
        break;
    case modeWrite:
        nFlags |= _O_WRONLY;
        pszMode = bBinary ? L"wb" : L"wt";
        break;
    default:
        nFlags |= _O_RDWR;
        pszMode = bBinary ? L"r+b" : L"r+t";
        break;
    }
    int nHandle = _open_osfhandle(reinterpret_cast<intptr_t>(m_hFile), nFlags);
    FILE* pStream = nHandle != -1 ? _wfdopen(nHandle, pszMode) : NULL;
    if (pStream == NULL) {
        // Saved at once, since the cleanup below may change errno.
        int nErrno = errno;
        if (nHandle != -1)
            _close(nHandle);  // closes the handle too
        else
            ::CloseHandle(m_hFile);
        m_hFile = hFileNull;
        m_bCloseOnDelete = FALSE;
        if (pError != NULL) {
            pError->m_cause = CFileException::ErrnoToException(nErrno);
            pError->m_lOsError = nErrno;
            pError->m_strFileName = lpszFileName;
        }
        m_strFileName.Empty();
        return FALSE;
    }
    m_pStream = pStream;
    return TRUE;
}

void CStdioFile::WriteString(LPCTSTR lpsz)
{
    if (lpsz == NULL)
        AfxThrowInvalidArgException();
    // Converts to the ANSI code page. fputs adds no line end, so the caller has to supply one.
    CStringA strBytes(lpsz);
    FILE* pStream = Stream();
    if (!strBytes.IsEmpty() && fputs(strBytes, pStream) == EOF)
        CFileException::ThrowErrno(errno, m_strFileName);
}

BOOL CStdioFile::ReadLineBytes(CStringA& rLine)
{
    FILE* pStream = Stream();
    rLine.Empty();
    char buffer[256];
    for (;;) {
        // Takes at most 255 bytes at a time, so a line of 600 bytes arrives as 255, 255 and 90.
        if (fgets(buffer, sizeof(buffer), pStream) == NULL) {
            if (ferror(pStream)) {
                clearerr(pStream);
                CFileException::ThrowErrno(errno, m_strFileName);
            }
            // At the end of the file a last line without a line end still counts as a line; FALSE
            // means that nothing was left.
            return !rLine.IsEmpty();
        }
        rLine += buffer;
        if (!rLine.IsEmpty() && rLine.GetAt(rLine.GetLength() - 1) == '\n')
            return TRUE;
    }
}

BOOL CStdioFile::ReadString(CString& rString)
{
    CStringA strLine;
    // TRUE guarantees at least one byte, which makes the look at the last character below valid.
    // An empty line is TRUE with an empty string.
    if (!ReadLineBytes(strLine)) {
        rString.Empty();
        return FALSE;
    }
    if (strLine.GetAt(strLine.GetLength() - 1) == '\n')
        strLine.Truncate(strLine.GetLength() - 1);
    // Converted only once the line is complete, so a double-byte character split between two
    // chunks is whole again.
    rString = strLine;
    return TRUE;
}

// Reads character by character (a double-byte character is one character) so that nothing
// beyond nMax - 1 characters leaves the stream.
LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax)
{
    if (lpsz == NULL || nMax == 0)
        AfxThrowInvalidArgException();
    FILE* pStream = Stream();
    UINT nOut = 0;
    // One place is kept for the terminating null. With nMax of 1 nothing is read and the result is
    // NULL.
    while (nOut + 1 < nMax) {
        int c = fgetc(pStream);
        if (c == EOF)
            break;
        char bytes[2] = {(char)c, 0};
        int nBytes = 1;
        if (::IsDBCSLeadByteEx(CP_ACP, (BYTE)c)) {
            int c2 = fgetc(pStream);
            if (c2 != EOF) {
                bytes[1] = (char)c2;
                nBytes = 2;
            }
        }
        WCHAR wc = 0;
        // Bytes that do not convert to exactly one wide character are replaced by a question mark.
        if (::MultiByteToWideChar(CP_ACP, 0, bytes, nBytes, &wc, 1) != 1)
            wc = L'?';
        lpsz[nOut++] = wc;
        // Unlike the CString version, this one leaves the line end in the result.
        if (wc == L'\n')
            break;
    }
    lpsz[nOut] = 0;
    if (ferror(pStream)) {
        clearerr(pStream);
        CFileException::ThrowErrno(errno, m_strFileName);
    }
    return nOut == 0 ? NULL : lpsz;
}

ULONGLONG CStdioFile::GetPosition() const
{
    long long pos = _ftelli64(Stream());
    if (pos < 0)
        CFileException::ThrowErrno(errno, m_strFileName);
    return (ULONGLONG)pos;
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
    if (nFrom > end)
        AfxThrowInvalidArgException();
    int nOrigin = nFrom == begin ? SEEK_SET : nFrom == current ? SEEK_CUR : SEEK_END;
    if (_fseeki64(Stream(), lOff, nOrigin) != 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return GetPosition();
}

void CStdioFile::SetLength(ULONGLONG dwNewLen)
{
    // Buffered bytes have to reach the file first, or a later flush would write them after the
    // length has changed.
    Flush();
    CFile::SetLength(dwNewLen);
    // The stream learns the new position from the handle.
    if (_fseeki64(m_pStream, (long long)dwNewLen, SEEK_SET) != 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
}

ULONGLONG CStdioFile::GetLength() const
{
    // Bytes still in the buffer would otherwise be missing from the length the handle reports.
    if (fflush(Stream()) != 0)
        CFileException::ThrowErrno(errno, m_strFileName);
    return CFile::GetLength();
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return 0;
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    FILE* pStream = Stream();
    size_t nRead = fread(lpBuf, 1, nCount, pStream);
    // An error after some bytes were read shows as a short count; only a read that yields nothing
    // throws.
    if (nRead == 0 && ferror(pStream)) {
        clearerr(pStream);
        CFileException::ThrowErrno(errno, m_strFileName);
    }
    return (UINT)nRead;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    if (lpBuf == NULL)
        AfxThrowInvalidArgException();
    if (fwrite(lpBuf, 1, nCount, Stream()) != nCount)
        CFileException::ThrowErrno(errno, m_strFileName);
}

void CStdioFile::Abort()
{
    if (m_pStream != NULL) {
        // A wrapped stream is merely let go, and clearing m_hFile keeps its handle out of reach of
        // CFile::Abort.
        if (m_bCloseOnDelete)
            fclose(m_pStream);
        m_pStream = NULL;
        m_hFile = hFileNull;
    }
    CFile::Abort();
}

void CStdioFile::Flush()
{
    if (m_pStream != NULL && fflush(m_pStream) != 0)
        CFileException::ThrowErrno(errno, m_strFileName);
}

void CStdioFile::Close()
{
    int nResult = 0;
    int nErrno = 0;
    // The name and errno are saved so that the exception can still report them after CFile::Close
    // has run.
    CString strName = m_strFileName;
    if (m_pStream != NULL) {
        nResult = fclose(m_pStream);
        nErrno = errno;
        m_pStream = NULL;
        m_hFile = hFileNull;
    }
    CFile::Close();
    // A failed fclose can mean that buffered data was not written. It is reported last, when the
    // object has already let go of the stream.
    if (nResult != 0)
        CFileException::ThrowErrno(nErrno, strName);
}

// Duplicating and range locking are not offered for streams: these three methods throw whatever
// the state of the file.
CFile* CStdioFile::Duplicate() const
{
    AfxThrowNotSupportedException();
}

void CStdioFile::LockRange(ULONGLONG, ULONGLONG)
{
    AfxThrowNotSupportedException();
}

void CStdioFile::UnlockRange(ULONGLONG, ULONGLONG)
{
    AfxThrowNotSupportedException();
}
