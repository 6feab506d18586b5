#pragma once
// Files of a test's own working folder: whole-file reads and writes, folders, and removal of a
// folder tree the test made. Paths are relative to the working folder or absolute; '\' and '/'
// both separate.
#include <string>

namespace fwtest
{
// The file's bytes; empty when it cannot be read.
std::string ReadBytes(const std::wstring& path);
// Replaces the file with the bytes (its folder must exist); false when it cannot be written.
bool WriteBytes(const std::wstring& path, const std::string& bytes);
bool PathExists(const std::wstring& path);
// Makes every folder of the path, the last one included.
void MakeFolders(const std::wstring& path);
// Removes a folder tree the test made, read-only files included; a junction or link inside is
// removed without entering it. Only relative paths: an empty, rooted or drive path is refused,
// so a slip never reaches outside the working folder.
void RemoveTree(const std::wstring& path);
std::wstring CurrentFolder();
}
