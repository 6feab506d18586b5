// CFileDialog: filters, the name buffer and the parts of the chosen path.
#include <fw/Window.h>

// Fills an OPENFILENAMEW structure, runs the system's open or save dialog on it and takes the
// chosen path apart. The constructor sets up the buffers, DoModal lets the system write into them,
// and the getters read the result from m_ofn.lpstrFile. With OFN_ALLOWMULTISELECT that buffer may
// hold a folder followed by several names, which GetStartPosition and GetNextPathName walk
// through. The other path getters build on GetPathName, so after a multiple selection they
// describe the first file.
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

namespace
{
// Both sizes are in characters. Multiple selection needs far more, because all the chosen names
// share one buffer.
const int kSingleBuffer = MAX_PATH * 2;
const int kMultiBuffer = 64 * 1024;
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD dwSize, BOOL bVistaStyle)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog), m_bVistaStyle(bVistaStyle)
{
    memset(&m_ofn, 0, sizeof(m_ofn));
    // A caller may ask for a smaller structure size; 0 or one larger than the structure falls back
    // to the full size.
    m_ofn.lStructSize = dwSize != 0 && dwSize <= sizeof(m_ofn) ? dwSize : sizeof(m_ofn);
    m_ofn.Flags = dwFlags | OFN_ENABLESIZING | OFN_EXPLORER;

    int nBuffer = (dwFlags & OFN_ALLOWMULTISELECT) ? kMultiBuffer : kSingleBuffer;
    // m_ofn keeps this raw pointer for the object's whole life, so m_strFileName must not be
    // assigned, resized or released afterwards. The same goes for the title and filter buffers
    // below.
    LPTSTR pBuffer = m_strFileName.GetBuffer(nBuffer);
    memset(pBuffer, 0, sizeof(TCHAR) * (size_t)nBuffer);
    if (lpszFileName != NULL)
        lstrcpynW(pBuffer, lpszFileName, nBuffer);
    m_ofn.lpstrFile = pBuffer;
    m_ofn.nMaxFile = (DWORD)nBuffer;

    LPTSTR pTitle = m_strTitleBuffer.GetBuffer(MAX_PATH);
    memset(pTitle, 0, sizeof(TCHAR) * MAX_PATH);
    m_ofn.lpstrFileTitle = pTitle;
    m_ofn.nMaxFileTitle = MAX_PATH;

    if (lpszDefExt != NULL) {
        // The member holds a copy, so m_ofn doesn't depend on the caller's string staying alive.
        m_strDefExt = lpszDefExt;
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    // "a|b|c|d||": the system wants the pairs separated by terminators, ending with two.
    if (lpszFilter != NULL) {
        m_strFilter = lpszFilter;
        int nLength = m_strFilter.GetLength();
        // Two extra characters make room for the closing pair of terminators, so a filter without
        // the final bars works too: "a|b" becomes a, 0, b, 0, 0.
        LPTSTR pch = m_strFilter.GetBuffer(nLength + 2);
        pch[nLength] = 0;
        pch[nLength + 1] = 0;
        for (int i = 0; i < nLength; ++i)
            if (pch[i] == L'|')
                pch[i] = 0;
        m_ofn.lpstrFilter = pch;
    }
}

CFileDialog::~CFileDialog() {}

// RunHook comes first: when it returns true, its result is returned and the system dialog isn't
// shown. IDCANCEL stands for a failed dialog as well as for the user's cancel.
INT_PTR CFileDialog::DoModal()
{
    m_ofn.hwndOwner = OwnerWindow();
    m_ofn.hInstance = AfxGetResourceHandle();
    INT_PTR nResult;
    if (RunHook(&nResult))
        return nResult;
    BOOL bOK = m_bOpenFileDialog ? ::GetOpenFileNameW(&m_ofn) : ::GetSaveFileNameW(&m_ofn);
    return bOK ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const
{
    if (m_ofn.Flags & OFN_ALLOWMULTISELECT) {
        // One file: the buffer holds its full path; several: the folder comes first.
        POSITION pos = GetStartPosition();
        if (pos != NULL)
            return GetNextPathName(pos);
        return CString();
    }
    return CString(m_ofn.lpstrFile);
}

CString CFileDialog::GetFileName() const
{
    CString strPath = GetPathName();
    int nSlash = strPath.ReverseFind(L'\\');
    int nOther = strPath.ReverseFind(L'/');
    if (nOther > nSlash)
        nSlash = nOther;
    // The later of the two separators counts; with neither, nSlash is -1 and the whole path is the
    // name.
    return strPath.Mid(nSlash + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString strName = GetFileName();
    int nDot = strName.ReverseFind(L'.');
    // The extension comes without its dot, and only the last one counts: "a.tar.gz" gives "gz".
    return nDot < 0 ? CString() : strName.Mid(nDot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    CString strName = GetFileName();
    int nDot = strName.ReverseFind(L'.');
    return nDot < 0 ? strName : strName.Left(nDot);
}

CString CFileDialog::GetFolderPath() const
{
    CString strPath = GetPathName();
    int nSlash = strPath.ReverseFind(L'\\');
    return nSlash < 0 ? CString() : strPath.Left(nSlash);
}

// A POSITION here is simply a pointer into the file buffer, so it is valid only until the buffer
// changes, as when DoModal runs again.
POSITION CFileDialog::GetStartPosition() const
{
    return m_ofn.lpstrFile != NULL && m_ofn.lpstrFile[0] != 0 ? (POSITION)m_ofn.lpstrFile : NULL;
}

// Multiple selection: "folder\0name1\0name2\0\0"; a single file: "full path\0\0".
CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    LPCTSTR lpsz = (LPCTSTR)pos;
    if (lpsz == NULL)
        return CString();
    if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) == 0) {
        pos = NULL;
        return CString(lpsz);
    }
    LPCTSTR lpszFolder = m_ofn.lpstrFile;
    LPCTSTR lpszFirstName = lpszFolder + lstrlenW(lpszFolder) + 1;
    if (*lpszFirstName == 0) {  // one file: the buffer is its path
        pos = NULL;
        return CString(lpszFolder);
    }
    // The first call arrives pointing at the folder and moves on to the first name. For "C:\d",
    // "a", "b" it returns "C:\d\a" and leaves pos at "b"; the next call returns "C:\d\b", finds
    // the empty string after it and sets pos to NULL.
    if (lpsz == lpszFolder)
        lpsz = lpszFirstName;
    CString strPath(lpszFolder);
    // A root folder such as "D:\" already ends with its separator.
    if (strPath.Right(1) != L"\\")
        strPath += L'\\';
    strPath += lpsz;
    LPCTSTR lpszNext = lpsz + lstrlenW(lpsz) + 1;
    pos = *lpszNext == 0 ? NULL : (POSITION)lpszNext;
    return strPath;
}
