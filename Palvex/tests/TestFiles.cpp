/*
 * Writes a file whole, first creating the folder named before the last slash, and removes one by
 * path; a write succeeds only when fwrite took every byte.
 */
#include "TestFiles.h"

#include <windows.h>

#include <cstdio>

namespace palvex_test
{

bool WriteTextFile(const std::wstring& path, const std::string& text)
{
    const size_t slash = path.find_last_of(L"/\\");
    if (slash != std::wstring::npos)
        CreateDirectoryW(path.substr(0, slash).c_str(), nullptr);
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (file == nullptr)
        return false;
    const size_t written = fwrite(text.data(), 1, text.size(), file);
    fclose(file);
    return written == text.size();
}

void RemoveFile(const std::wstring& path)
{
    DeleteFileW(path.c_str());
}

} // namespace palvex_test
