#pragma once
// The colours of the library's check box and radio button images (tools/make_button_images.py):
// the tests find an image's state by them.
#include <fw/WinTypes.h>

namespace images
{
const COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
const COLORREF kFrame = RGB(0x8C, 0x8C, 0x8C);
const COLORREF kAccent = RGB(0x4C, 0x9B, 0xF8);
const COLORREF kAccentHot = RGB(0x2F, 0x7F, 0xDF);
const COLORREF kAccentDown = RGB(0x1F, 0x5F, 0xBF);
const COLORREF kHotFill = RGB(0xE4, 0xF0, 0xFE);
const COLORREF kDownFill = RGB(0xC8, 0xDC, 0xF8);
const COLORREF kDisabledRing = RGB(0xC8, 0xC8, 0xC8);
const COLORREF kDisabledFill = RGB(0xF0, 0xF0, 0xF0);
const COLORREF kDisabledMark = RGB(0xA0, 0xA0, 0xA0);
} // namespace images
