/*
 * Names a grid export by local time and writes it as one block behind a byte-order mark.
 */
#include "export/ExportFile.h"

CString MakeExportFileName(const CString& prefix, const SYSTEMTIME& localTime)
{
    CString stamp;
    stamp.Format(L"%02d年%d月%d日%d时%d分%d秒", localTime.wYear, localTime.wMonth, localTime.wDay,
                 localTime.wHour, localTime.wMinute, localTime.wSecond);
    CString name;
    name.Format(L"%s%s.csv", static_cast<const wchar_t*>(prefix), static_cast<const wchar_t*>(stamp));
    return name;
}

bool WriteExportFile(const CString& path, const CString& text)
{
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const wchar_t bom = 0xFEFF;
    DWORD written = 0;
    bool ok = WriteFile(file, &bom, sizeof(bom), &written, nullptr) && written == sizeof(bom);
    const DWORD bytes = static_cast<DWORD>(text.GetLength() * sizeof(wchar_t));
    // An empty text leaves a file with just the mark and counts as success.
    if (ok && bytes > 0)
        ok = WriteFile(file, static_cast<const wchar_t*>(text), bytes, &written, nullptr) && written == bytes;
    // CloseHandle stands first so that it runs even when ok is already false. The handle was
    // opened without sharing, so DeleteFileW can only work after it is closed.
    ok = CloseHandle(file) && ok;
    if (!ok)
        DeleteFileW(path);
    return ok;
}
