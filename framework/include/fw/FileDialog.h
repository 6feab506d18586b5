#pragma once
// CFileDialog: the system's open and save dialogs. The filter is "text|pattern|...||" (pairs
// separated by '|', ending with "||"). The file name buffer holds MAX_PATH characters, or more
// for multiple selection (OFN_ALLOWMULTISELECT).
#include <fw/CommonDialog.h>

class FW_API CFileDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CFileDialog)
public:
    // bVistaStyle is accepted; the dialog is the system's classic one in either case.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = NULL, LPCTSTR lpszFileName = NULL,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = NULL,
                         CWnd* pParentWnd = NULL, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);
    virtual ~CFileDialog();

    virtual INT_PTR DoModal();

    OPENFILENAME& GetOFN() { return m_ofn; }
    const OPENFILENAME& GetOFN() const { return m_ofn; }
    BOOL IsOpenFileDialog() const { return m_bOpenFileDialog; }

    // The result: the full path, the name with extension, the extension, the name without it,
    // the folder (empty when cancelled).
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }
    // The selected files of a multiple selection.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

    OPENFILENAME m_ofn;

protected:
    BOOL m_bOpenFileDialog;
    BOOL m_bVistaStyle;
    CString m_strFilter;      // the filter with its '|' made into terminators
    CString m_strDefExt;
    CString m_strFileName;    // the buffer behind m_ofn.lpstrFile
    CString m_strTitleBuffer; // behind m_ofn.lpstrFileTitle
};
