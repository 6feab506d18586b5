/*
 * Switches the process's current directory to an emptied folder and back. m_previous is taken
 * before anything changes, and the folder is cleared while its path is still relative, as
 * RemoveTree demands.
 */
#include <fwtest/ScratchFolder.h>
#include <fwtest/Files.h>
#include <fwtest/Text.h>
#include <gtest/gtest.h>
#include <windows.h>

namespace fwtest
{
ScratchFolder::ScratchFolder(const std::wstring& name) : m_previous(CurrentFolder())
{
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

std::wstring CurrentTestName()
{
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // gtest has no current test outside a running one, for example in global set-up.
    if (info == nullptr)
        return std::wstring();
    return Wide(std::string(info->test_suite_name()) + "." + info->name());
}
}
