#pragma once
// Window helpers: tool tips.
#include <share/ShareApi.h>
#include <windows.h>

// Adds a tool tip with text over area (the owner's client rectangle when null); the tip window
// watches the owner's mouse messages and is destroyed with its owner.
SHARE_API void CreateToolTips(HWND owner, wchar_t* text, RECT* area);
