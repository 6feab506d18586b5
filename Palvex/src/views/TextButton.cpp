/*
 * Builds one button without an image from a fixed font and three fixed greys, with the same
 * colours in every state.
 */
#include "views/TextButton.h"

#include <Trevix/GdiplusFace.h>

void MakeTextButton(CNCButton& button, CWnd* parent, const CRect& rect, int id, const wchar_t* caption)
{
    CRect area = rect;
    button.CreateButton(caption, &area, parent, nullptr, 1, id, nullptr, nullptr, L"");
    button.SetCaption(caption, 0, 0);
    button.SetFont(GdiplusFaceOf(L"微软雅黑"), 10.0f, Gdiplus::FontStyleRegular, 1, 1);
    // The button reads its colour words as COLORREFs.
    const Gdiplus::Color text(static_cast<Gdiplus::ARGB>(RGB(49, 49, 49)));
    // RGB leaves the top byte 0, so this word is 0x00D9D9D9; read as ARGB it would have no
    // opacity.
    const Gdiplus::Color back(static_cast<Gdiplus::ARGB>(RGB(217, 217, 217)));
    const Gdiplus::Color frame(static_cast<Gdiplus::ARGB>(RGB(150, 150, 150)));
    button.SetTextColor(text, text, text);
    button.SetTextBkgColor(back, back, back);
    button.SetTextFrameColor(frame, frame, frame);
}
