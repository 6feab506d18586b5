#pragma once
// Mouse tracking for the controls' hover looks: asks for WM_MOUSELEAVE (and WM_MOUSEHOVER with
// TME_HOVER) for the window; TRUE when the system took the request.
#include <windows.h>

inline BOOL TrackMouse(HWND hWnd, DWORD dwFlags = TME_LEAVE, DWORD dwHoverTime = HOVER_DEFAULT)
{
    TRACKMOUSEEVENT track = {sizeof(track), dwFlags, hWnd, dwHoverTime};
    return ::TrackMouseEvent(&track);
}
