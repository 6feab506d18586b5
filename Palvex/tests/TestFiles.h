#pragma once
// Small files the tests write into their working folder.
#include <string>

namespace palvex_test
{
// Writes text (UTF-8 bytes) to the file, creating its folder; true when every byte was written.
bool WriteTextFile(const std::wstring& path, const std::string& text);
// Removes the file if it exists.
void RemoveFile(const std::wstring& path);
} // namespace palvex_test
