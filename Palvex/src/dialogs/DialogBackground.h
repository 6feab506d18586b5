#pragma once
// The plain background of the query and action dialogs: RGB(239,239,239), painted in one go
// through a memory DC. Each dialog maps WM_PAINT to PaintDialogBackground and erases nothing
// in WM_ERASEBKGND.
#include <fw/Window.h>

const COLORREF DialogBackColor = RGB(239, 239, 239);

void PaintDialogBackground(CWnd* dialog);
