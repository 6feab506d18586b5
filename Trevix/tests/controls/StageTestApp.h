#pragma once
// What the control tests of this folder share: an application object that records message
// boxes instead of showing them, GDI+ started for the whole run, and one visible stage window
// on which each test puts its controls (hiding or destroying a visible top-level window under
// Wine without a window manager waits for the X server, so the stage is made once).
#include <fw/Window.h>
#include <fwtest/MessageRecorder.h>
#include <fwtest/Printers.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

CWnd& Stage();

// A logging parent on the stage, made and destroyed with each test.
class StageTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The notices of one kind the parent got, as (id, code) pairs.
    std::vector<std::pair<UINT, int>> Notices(UINT message) const;
    // Saves a picture of the window into the test's working folder.
    void SavePicture(CWnd& wnd, const wchar_t* pszName);

    fwtest::CLoggingParent m_parent;
};

// Sends a left click (down and up) at a client point of the window.
void Click(CWnd& wnd, CPoint point);
// Types one character into the window as WM_CHAR.
void Type(CWnd& wnd, wchar_t ch);
// The colour as "0xBBGGRR", for readable failures.
std::string Hex(COLORREF clr);
