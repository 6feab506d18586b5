#pragma once
// The grey text buttons of the trade view's books and of its order panel: windowless buttons
// (CNCButton) without an image, whose caption, background and frame are drawn from colours.
#include <Trevix/NCButton.h>

// Makes the button on the parent (its owner forwards the mouse and paints it): the caption in
// "微软雅黑" size 10, RGB(49,49,49) on RGB(217,217,217) inside a frame of RGB(150,150,150).
void MakeTextButton(CNCButton& button, CWnd* parent, const CRect& rect, int id, const wchar_t* caption);
