/*
 * Wraps C stdio for whole-file reads and writes and Win32 calls for folders. Failures show up as
 * an empty result or false, while MakeFolders and RemoveTree report nothing. RemoveTree works
 * depth first, since Windows removes a folder only when it is empty.
 */
#include <fwtest/Files.h>
#include <windows.h>
#include <stdio.h>

namespace fwtest
{
std::string ReadBytes(const std::wstring& path)
{
    std::string bytes;
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (file == nullptr)
        return bytes;
    char buffer[4096];
    size_t got;
    // Zero means end of file or a read error, so an error midway returns the bytes read so far.
    while ((got = fread(buffer, 1, sizeof(buffer), file)) > 0)
        bytes.append(buffer, got);
    fclose(file);
    return bytes;
}

bool WriteBytes(const std::wstring& path, const std::string& bytes)
{
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (file == nullptr)
        return false;
    const bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so that the file is closed even after a short write; it also flushes, so
    // a late write error is caught here.
    return fclose(file) == 0 && written;
}

bool PathExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void MakeFolders(const std::wstring& path)
{
    // For "a\b\c" this makes "a", "a\b" and "a\b\c" in turn; folders that exist already just fail
    // and are passed over. Starting at 1 skips a leading separator.
    for (size_t i = 1; i <= path.size(); ++i)
    {
        if (i == path.size() || path[i] == L'\\' || path[i] == L'/')
            CreateDirectoryW(path.substr(0, i).c_str(), nullptr);
    }
}

void RemoveTree(const std::wstring& path)
{
    // The colon test catches "C:x" as well as "C:\x". An empty path would otherwise search "\*",
    // the root of the current drive.
    if (path.empty() || path.find(L':') != std::wstring::npos || path[0] == L'\\' || path[0] == L'/')
        return;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE)
    {
        do
        {
            const std::wstring name = data.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring child = path + L"\\" + name;
            const DWORD attributes = data.dwFileAttributes;
            // A junction or link is removed itself, never what it points to.
            if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            {
                RemoveDirectoryW(child.c_str());
                continue;
            }
            // A read-only file or folder cannot be deleted until the attribute is cleared; the
            // kind is still known from the copy in attributes.
            SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (attributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(child);
            else
                DeleteFileW(child.c_str());
        } while (FindNextFileW(find, &data));
        // An open search handle would keep the folder itself from being removed below.
        FindClose(find);
    }
    RemoveDirectoryW(path.c_str());
}

std::wstring CurrentFolder()
{
    wchar_t buffer[MAX_PATH];
    const DWORD n = GetCurrentDirectoryW(MAX_PATH, buffer);
    // If the buffer is too small, the call returns the size needed instead of a length, hence the
    // upper check.
    return n > 0 && n < MAX_PATH ? std::wstring(buffer, n) : std::wstring();
}
}
