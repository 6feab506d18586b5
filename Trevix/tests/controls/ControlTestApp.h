#pragma once
// What every control test program shares: an application object that answers message boxes
// silently, GDI+ started for the whole run, one visible stage window that lives as long as the
// program (under Wine without a window manager hiding a visible top-level window waits for the
// X server), a logging parent on it, and a screenshot into the test's working folder.
#include <fw/Window.h>
#include <fwtest/MessageRecorder.h>
#include <string>

// The stage: a visible popup at the screen's top-left corner, 800 x 600, made on first use.
CWnd& Stage();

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

// Mouse messages as a user's hand makes them, in the window's client coordinates (the pointer
// is moved to the point first).
void SendMouse(CWnd& wnd, UINT message, int x, int y, WPARAM keys = 0);

// What the window shows on the screen now (pending paints done first), copied onto a canvas of
// its client size: for controls that paint only through WM_PAINT.
void CaptureClient(CWnd& wnd, CDC& target);

// Saves a picture of the window into the working folder as name.png.
void SaveShot(CWnd& wnd, const char* name);

// "0x00BBGGRR" for failure messages.
std::string Hex(COLORREF cr);
