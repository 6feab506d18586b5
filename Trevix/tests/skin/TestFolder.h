#pragma once
// A scratch working folder for tests of code that reads and writes files relative to the working
// directory: made empty under "scratch\" and made current for the test's lifetime, then left
// again (its files stay for a look after a failure).
#include <windows.h>
#include <string>

namespace trevixtest
{
void RemoveTree(const std::wstring& path);
bool PathExists(const std::wstring& path);
void WriteBytes(const std::wstring& path, const std::string& bytes);
std::string ReadBytes(const std::wstring& path);
// Makes every folder of the path (relative, '\' or '/' separated), the last one included.
void MakeFolders(const std::wstring& path);

class ScratchFolder
{
public:
    explicit ScratchFolder(const std::wstring& name);
    ~ScratchFolder();

private:
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::wstring m_previous;
};
}
