/*
 * Gives a test an empty working folder and small helpers for files relative to it. ScratchFolder
 * remembers the current directory, clears what an earlier run left through RemoveTree, and enters
 * the new folder; its destructor only goes back. The helpers report no errors: a failed write is
 * silent, and a file that cannot be opened reads as empty.
 */
#include "TestFolder.h"
#include <stdio.h>
#include <vector>

namespace trevixtest
{
void RemoveTree(const std::wstring& path)
{
    // Never a drive root or an empty path: this runs relative to the test's own folder.
    if (path.empty() || path.find(L':') != std::wstring::npos || path[0] == L'\\' || path[0] == L'/')
        return;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE)
    {
        do
        {
            const std::wstring name = data.cFileName;
            // Following these two entries would recurse without end or climb out of the tree.
            if (name == L"." || name == L"..")
                continue;
            const std::wstring child = path + L"\\" + name;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(child);
            else
                DeleteFileW(child.c_str());
        } while (FindNextFileW(find, &data));
        // Closed before the removal below, since an open search handle keeps the folder in use.
        FindClose(find);
    }
    // Works only on an empty folder, hence the children go first.
    RemoveDirectoryW(path.c_str());
}

bool PathExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (file == nullptr)
        return;
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

std::string ReadBytes(const std::wstring& path)
{
    std::string bytes;
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (file == nullptr)
        return bytes;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof(buffer), file)) > 0)
        bytes.append(buffer, n);
    fclose(file);
    return bytes;
}

void MakeFolders(const std::wstring& path)
{
    // Runs one step past the end so that the last folder is made too: "a\b" creates "a", then
    // "a\b". For a folder that already exists the call just fails, which is ignored.
    for (size_t i = 0; i <= path.size(); ++i)
    {
        if (i == path.size() || path[i] == L'\\' || path[i] == L'/')
            CreateDirectoryW(path.substr(0, i).c_str(), nullptr);
    }
}

ScratchFolder::ScratchFolder(const std::wstring& name)
{
    wchar_t current[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, current);
    m_previous = current;
    CreateDirectoryW(L"scratch", nullptr);
    const std::wstring folder = L"scratch\\" + name;
    RemoveTree(folder);
    CreateDirectoryW(folder.c_str(), nullptr);
    SetCurrentDirectoryW(folder.c_str());
}

ScratchFolder::~ScratchFolder()
{
    SetCurrentDirectoryW(m_previous.c_str());
}
}
