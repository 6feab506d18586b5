#pragma once
// The fixture of the tab strip, edit and check combo box tests: a logging parent on the shared
// stage (ControlTestStage.h), made with the keyboard focus for each test, and user actions.
#include "ControlTestStage.h"
#include <fw/Window.h>
#include <fwtest/MessageRecorder.h>
#include <fwtest/Printers.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using trevixtest::Click;
using trevixtest::Hex;
using trevixtest::Stage;
using trevixtest::Type;

// A logging parent on the stage, made and destroyed with each test.
class StageTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The notices of one kind the parent got, as (id, code) pairs.
    std::vector<std::pair<UINT, int>> Notices(UINT message) const;
    // How many WM_COMMAND notices with the id and code the parent got.
    size_t CommandsWithId(UINT nID, int nCode = 0) const;
    // Saves a picture of the window into the test's working folder.
    void SavePicture(CWnd& wnd, const wchar_t* pszName);

    fwtest::CLoggingParent m_parent;
};

// A stage test during which the numeric input filter's beeps are counted in s_nBeeps instead of
// sounded.
class BeepCountingTest : public StageTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Each beep as it comes, after it is counted.
    virtual void OnBeep(UINT nType);

    static int s_nBeeps;

private:
    static void CountBeep(UINT nType);
    static BeepCountingTest* s_pRunning;
};
