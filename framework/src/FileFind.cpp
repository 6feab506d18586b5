// CFileFind over FindFirstFile / FindNextFile. The search always runs one match ahead: the
// current match is m_pFoundInfo, the one after it m_pNextInfo.
#include <fw/FileFind.h>
#include <fw/File.h>

// Lists the files that match a pattern. FindFile opens the search and fetches the first match, but
// the getters have nothing to read until FindNextFile makes that match current. Because
// FindNextFile's result tells whether another match follows, a loop must still handle the current
// file when it returns FALSE, and then stop. Close drops both records and the search handle, and
// runs before each new search and on destruction.
IMPLEMENT_DYNAMIC(CFileFind, CObject)

CFileFind::CFileFind() : m_pFoundInfo(NULL), m_pNextInfo(NULL), m_hContext(NULL), m_chDirSeparator(L'\\') {}

CFileFind::~CFileFind()
{
    Close();
}

void CFileFind::Close()
{
    delete m_pFoundInfo;
    delete m_pNextInfo;
    m_pFoundInfo = NULL;
    m_pNextInfo = NULL;
    if (m_hContext != NULL) {
        // After a failed FindFile the handle is INVALID_HANDLE_VALUE, which is not a search and
        // must not go to FindClose.
        if (m_hContext != INVALID_HANDLE_VALUE)
            ::FindClose(m_hContext);
        m_hContext = NULL;
    }
    m_strRoot.Empty();
}

// A null pattern lists everything, while an empty one fails without searching. An earlier search
// is closed in both cases.
BOOL CFileFind::FindFile(LPCTSTR pstrName, DWORD)
{
    Close();
    if (pstrName == NULL)
        pstrName = L"*.*";
    else if (*pstrName == 0)
        return FALSE;
    m_pNextInfo = new WIN32_FIND_DATAW;
    m_hContext = ::FindFirstFileW(pstrName, m_pNextInfo);
    if (m_hContext == INVALID_HANDLE_VALUE) {
        // Kept across Close, whose own system calls could replace it, so the caller can still ask
        // GetLastError why the search failed.
        DWORD dwError = ::GetLastError();
        Close();
        ::SetLastError(dwError);
        return FALSE;
    }
    // The folder of the pattern, as a full path: everything before its last separator.
    CString strFull = AfxFullPath(pstrName);
    // For "C:\d\*.txt" the last separator is at index 4 and the root is "C:\d". For "D:\*.txt" it
    // is at index 2, and cutting there would leave "D:", which means the drive's current folder,
    // not its root.
    int nLast = -1;
    for (int i = 0; i < strFull.GetLength(); ++i)
        if (strFull[i] == L'\\' || strFull[i] == L'/')
            nLast = i;
    if (nLast < 0)
        m_strRoot.Empty();
    else if (nLast == 2 && strFull[1] == L':')
        m_strRoot = strFull.Left(3);  // "D:\" keeps its separator
    else
        m_strRoot = strFull.Left(nLast);
    return TRUE;
}

BOOL CFileFind::FindNextFile()
{
    if (m_hContext == NULL || m_pNextInfo == NULL)
        return FALSE;
    if (m_pFoundInfo == NULL)
        m_pFoundInfo = new WIN32_FIND_DATAW;
    // The two records swap roles, so a search needs only two allocations: the fetched match
    // becomes current and the old record receives the next one. With matches a and b, the first
    // call makes a current and returns TRUE; the second makes b current and returns FALSE.
    WIN32_FIND_DATAW* pTemp = m_pFoundInfo;
    m_pFoundInfo = m_pNextInfo;
    m_pNextInfo = pTemp;
    return ::FindNextFileW(m_hContext, m_pNextInfo);
}

ULONGLONG CFileFind::GetLength() const
{
    if (m_pFoundInfo == NULL)
        return 0;
    // The cast must come before the shift, as nFileSizeHigh has only 32 bits. High 1 and low 5
    // give 4294967301.
    return ((ULONGLONG)m_pFoundInfo->nFileSizeHigh << 32) | m_pFoundInfo->nFileSizeLow;
}

CString CFileFind::GetFileName() const
{
    return m_pFoundInfo != NULL ? CString(m_pFoundInfo->cFileName) : CString();
}

CString CFileFind::GetFilePath() const
{
    if (m_pFoundInfo == NULL)
        return CString();
    CString strPath = m_strRoot;
    if (!strPath.IsEmpty()) {
        // Only a root such as "D:\" still ends with a separator; adding another would double it.
        TCHAR chLast = strPath[strPath.GetLength() - 1];
        if (chLast != L'\\' && chLast != L'/')
            strPath += m_chDirSeparator;
    }
    strPath += m_pFoundInfo->cFileName;
    return strPath;
}

CString CFileFind::GetFileTitle() const
{
    CString strName = GetFileName();
    int nDot = strName.ReverseFind(L'.');
    return nDot > 0 ? strName.Left(nDot) : strName;
}

CString CFileFind::GetFileURL() const
{
    CString strPath = GetFilePath();
    return strPath.IsEmpty() ? strPath : L"file://" + strPath;
}

CString CFileFind::GetRoot() const
{
    return m_strRoot;
}

// The time is in UTC, as the system delivers it. Without a current match the result is FALSE and
// *pTimeStamp is left unchanged; the two getters below work the same way.
BOOL CFileFind::GetLastWriteTime(FILETIME* pTimeStamp) const
{
    if (m_pFoundInfo == NULL || pTimeStamp == NULL)
        return FALSE;
    *pTimeStamp = m_pFoundInfo->ftLastWriteTime;
    return TRUE;
}

BOOL CFileFind::GetLastAccessTime(FILETIME* pTimeStamp) const
{
    if (m_pFoundInfo == NULL || pTimeStamp == NULL)
        return FALSE;
    *pTimeStamp = m_pFoundInfo->ftLastAccessTime;
    return TRUE;
}

BOOL CFileFind::GetCreationTime(FILETIME* pTimeStamp) const
{
    if (m_pFoundInfo == NULL || pTimeStamp == NULL)
        return FALSE;
    *pTimeStamp = m_pFoundInfo->ftCreationTime;
    return TRUE;
}

// One shared bit is enough: a mask of several attributes matches when the file has at least one of
// them.
BOOL CFileFind::MatchesMask(DWORD dwMask) const
{
    return m_pFoundInfo != NULL && (m_pFoundInfo->dwFileAttributes & dwMask) != 0;
}

// True for the "." and ".." entries, which a recursive walk must skip or it would never end. The
// third character is checked too, so a folder named "..a" doesn't count.
BOOL CFileFind::IsDots() const
{
    if (m_pFoundInfo == NULL || !IsDirectory())
        return FALSE;
    const WCHAR* p = m_pFoundInfo->cFileName;
    return (p[0] == L'.' && p[1] == 0) || (p[0] == L'.' && p[1] == L'.' && p[2] == 0);
}
