#pragma once
// A scratch working folder for tests of code that reads and writes files relative to the working
// directory: made empty under "scratch\" and made current for the test's lifetime, then left
// again (its files stay for a look after a failure).
#include <string>

namespace fwtest
{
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

// "Suite.Name" of the running test, a name for its scratch folder.
std::wstring CurrentTestName();
}
