#pragma once
// Small files the tests write into their working folder, on the shared test helpers.
#include <fwtest/Files.h>
#include <windows.h>
#include <string>

namespace palvex_test
{
// Writes text (UTF-8 bytes) to the file, creating its folder; true when every byte was written.
inline bool WriteTextFile(const std::wstring& path, const std::string& text)
{
    const size_t slash = path.find_last_of(L"/\\");
    if (slash != std::wstring::npos)
        fwtest::MakeFolders(path.substr(0, slash));
    return fwtest::WriteBytes(path, text);
}

// Removes the file if it exists.
inline void RemoveFile(const std::wstring& path)
{
    DeleteFileW(path.c_str());
}
} // namespace palvex_test
