#include "export/SavePathDialog.h"

#include <fw/FileDialog.h>

bool AskSavePath(CWnd* opener, LPCWSTR defaultExt, const CString& proposedName, DWORD flags, LPCWSTR filter,
                 CString& path)
{
    CFileDialog dialog(FALSE, defaultExt, proposedName, flags, filter, opener, 0, TRUE);
    // Given a folder the system starts there (Windows does so the first time, then in the
    // folder the operator chose last); the working folder is where the program runs.
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = ::GetCurrentDirectoryW(MAX_PATH, folder);
    if (length > 0 && length < MAX_PATH)
        dialog.GetOFN().lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.GetPathName();
    return !path.IsEmpty();
}
