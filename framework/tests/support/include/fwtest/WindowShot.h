#pragma once
// Pictures of windows for looking at (never for pixel tests): a PNG of what a window shows.
#include <fw/WinTypes.h>

namespace fwtest
{
// Saves the window (frame included) as it is on the screen now to a PNG file; FALSE when the
// window cannot be copied or the file not written. Pending paints are done first.
bool SaveWindowPng(HWND hWnd, const wchar_t* pszPath);
} // namespace fwtest
