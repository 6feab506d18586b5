#pragma once
// What the control tests share: one visible top-level stage that lives as long as the test
// program (the controls' parents are children of it, so nothing top-level is hidden or
// destroyed between tests), the keyboard focus on it, and pictures of what a window shows.
#include <fw/Window.h>
#include <fwtest/Canvas.h>
#include <string>

namespace trevixtest
{
// A visible popup at (0, 0), 800 x 600, made on first use.
CWnd& Stage();
// Makes the stage the active window with the keyboard focus; TRUE when the thread has a focus.
bool FocusStage();
// Copies the client area of the window, as its pending paints leave it, into the canvas at (0, 0).
void CaptureClient(HWND hWnd, fwtest::Canvas& canvas);
// A COLORREF as "0xBBGGRR" for failure messages.
std::string Hex(COLORREF clr);
}
