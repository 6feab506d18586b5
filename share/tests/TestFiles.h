/*
 * Writes, reads and checks files byte for byte and removes whole folder trees, with no state
 * between calls. Failures are not reported: an unopened file is skipped on writing and reads as
 * empty, so a test must check the outcome itself.
 */
#pragma once
// Small file helpers for tests that work inside their own working directory.
#include <windows.h>
#include <stdio.h>
#include <string>

inline void WriteBytes(const wchar_t* path, const std::string& bytes)
{
    // Binary mode keeps line feeds and zero bytes exactly as given.
    FILE* fp = _wfopen(path, L"wb");
    if (fp)
    {
        fwrite(bytes.data(), 1, bytes.size(), fp);
        fclose(fp);
    }
}

inline std::string ReadBytes(const wchar_t* path)
{
    std::string content;
    FILE* fp = _wfopen(path, L"rb");
    if (!fp)
        return content;
    char buffer[4096];
    size_t got;
    // A short block is still appended; only a count of zero ends the loop.
    while ((got = fread(buffer, 1, sizeof(buffer), fp)) > 0)
        content.append(buffer, got);
    fclose(fp);
    return content;
}

inline bool PathExists(const wchar_t* path)
{
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

inline std::wstring CurrentFolder()
{
    wchar_t buffer[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, buffer);
    return buffer;
}

// Removes a test's own folder tree (relative names only).
inline void RemoveTreeForTest(const std::wstring& folder)
{
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE)
    {
        do
        {
            std::wstring name = data.cFileName;
            if (name == L"." || name == L"..")
                continue;
            std::wstring child = folder + L"\\" + name;
            // Clears a read-only attribute, which would make the deletion below fail.
            SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTreeForTest(child);
            else
                DeleteFileW(child.c_str());
        } while (FindNextFileW(find, &data));
        FindClose(find);
    }
    RemoveDirectoryW(folder.c_str());
}
