#pragma once
// Window helpers: tool tips, corner marks and multi-column menus.
#include <share/ShareApi.h>
#include <fw/Geometry.h>
#include <windows.h>

class CDC;
class CMenu;

// Adds a tool tip with text over area (the owner's client rectangle when null); the tip window
// watches the owner's mouse messages and is destroyed with its owner.
SHARE_API void CreateToolTips(HWND owner, wchar_t* text, RECT* area);

// Draws the grid's corner mark: a one-pixel bar along the top and the outer side of a 12 x 12
// box at the top-left (leftCorner) or top-right of rect, joined by a filled triangle. The
// context's pen and brush are put back; a null context draws nothing.
SHARE_API void DrawPolygonBorder(CDC* dc, CRect rect, bool leftCorner, COLORREF fill, COLORREF border);

// Breaks a long popup menu into columns of itemsPerColumn items (15 when 0 or less), each new
// column behind a separator bar.
SHARE_API void MultiColumnMenu(CMenu& menu, int itemsPerColumn);
