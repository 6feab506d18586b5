#pragma once
// The button tests' names for the shared stage (ControlTestStage.h): the stage, mouse messages,
// pictures and colours, and a logging parent on the stage with a background of its own.
#include "ControlTestStage.h"
#include <fw/Window.h>
#include <fwtest/MessageRecorder.h>
#include <string>

using trevixtest::CaptureClient;
using trevixtest::Hex;
using trevixtest::SendMouse;
using trevixtest::Stage;

// A parent that records the commands and notifications it gets, on the stage at (0, 0), with
// the background colour crBack (its WM_ERASEBKGND fills with it).
class CTestParent : public fwtest::CLoggingParent
{
public:
    explicit CTestParent(COLORREF crBack = RGB(255, 255, 255));
    // bClipChildren FALSE: the parent paints under its children first, as a dialog does (the
    // background of transparent controls).
    BOOL Create(int cx = 400, int cy = 300, BOOL bClipChildren = TRUE);
    // The WM_COMMAND ids (low word) and codes seen so far.
    std::vector<std::pair<UINT, int>> Commands() const;
    COLORREF m_crBack;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};

// Saves a picture of the window into the working folder as name.png.
void SaveShot(CWnd& wnd, const char* name);
