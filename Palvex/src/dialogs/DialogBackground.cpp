/*
 * Fills a memory bitmap with the background colour and copies it to the dialog in one step.
 */
#include "dialogs/DialogBackground.h"

#include <fw/DC.h>

void PaintDialogBackground(CWnd* dialog)
{
    if (dialog == nullptr)
        return;
    // CPaintDC also marks the window as painted; without it WM_PAINT would keep coming.
    CPaintDC dc(dialog);
    CRect rect;
    dialog->GetWindowRect(&rect);
    // Moved to the origin, the window rectangle covers the whole client area.
    rect.OffsetRect(-rect.left, -rect.top);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, rect.Width(), rect.Height());
    CBitmap* old = memory.SelectObject(&bitmap);
    memory.SetBkMode(TRANSPARENT);
    memory.FillSolidRect(&rect, DialogBackColor);
    dc.BitBlt(0, 0, rect.Width(), rect.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
    dc.SelectClipRgn(nullptr);
}
