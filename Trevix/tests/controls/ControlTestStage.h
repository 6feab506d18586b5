#pragma once
// What the control tests share: one visible top-level stage that lives as long as the test
// program (the controls' parents are children of it, so nothing top-level is hidden or
// destroyed between tests; under Wine without a window manager hiding a visible top-level window
// waits for the X server), the keyboard focus on it, user actions, and pictures of what a window
// shows. The program has an application object, GDI+ running throughout, and fails the running
// test on any message box. StageTest.h and ControlTestApp.h bring these names in unqualified.
#include <fw/Window.h>
#include <fwtest/Canvas.h>
#include <fwtest/Hex.h>
#include <fwtest/MessageRecorder.h>
#include <string>
#include <utility>
#include <vector>

namespace trevixtest
{
// A visible popup at (0, 0), 800 x 600, made on first use.
CWnd& Stage();
// Makes the stage the active window with the keyboard focus; TRUE when the thread has a focus.
bool FocusStage();

// Mouse messages as a user's hand makes them, in the window's client coordinates (the pointer
// is moved to the point first: mouse tracking and hit tests look at where it really is).
void SendMouse(CWnd& wnd, UINT message, int x, int y, WPARAM keys = 0);
// A left click (down and up) at a client point of the window, with other keys held.
void Click(CWnd& wnd, CPoint point, WPARAM keys = 0);
// Types one character into the window as WM_CHAR.
void Type(CWnd& wnd, wchar_t ch);

// The notices of one kind (WM_COMMAND or WM_NOTIFY) the parent got, as (id, code) pairs.
std::vector<std::pair<UINT, int>> Notices(const fwtest::CLoggingParent& parent, UINT message);

// Copies the client area of the window, as its pending paints leave it, into the canvas at (0, 0).
void CaptureClient(HWND hWnd, fwtest::Canvas& canvas);
// What the window shows on the screen now (posted work and pending paints done first), copied
// onto a DC of its client size: for controls that paint only through WM_PAINT.
void CaptureClient(CWnd& wnd, CDC& target);

// Saves a picture of the window into the test's working folder under the file name given.
void SaveShot(CWnd& wnd, const wchar_t* pszFileName);

// A COLORREF as "0xBBGGRR" for failure messages.
inline std::string Hex(COLORREF clr)
{
    return fwtest::HexColor(clr);
}

// An opaque square icon of one colour (the caller destroys it).
HICON MakeIcon(int nSize, COLORREF clr);
// Paints an owner-drawn button whole onto the canvas, as its parent would ask for it.
void DrawButtonOn(CButton& button, fwtest::Canvas& canvas, UINT itemState = 0);
}
