#pragma once
// What the tests of the trade, bill, check, two-part, ratio, complex and image cells share on
// top of the system cells' support: pixel searches on canvases and text measured at run time.
#include "GridCellSysTestSupport.h"

#include <fwtest/Canvas.h>

namespace cellkindstest
{
// The bounding box of the pixels of exactly this colour within the area (empty when none).
CRect BoundsOf(const fwtest::Canvas& canvas, COLORREF clr, const CRect& area);
CRect BoundsOf(const fwtest::Canvas& canvas, COLORREF clr);
// The bounding box of the pixels within the area that differ from clr (text is drawn smoothed,
// so its pixels are found as "not the background").
CRect BoundsOfOther(const fwtest::Canvas& canvas, COLORREF clr, const CRect& area);
// The extent of a text in a font, measured on the canvas's DC.
CSize Measure(CDC& dc, CFont* pFont, const wchar_t* pszText);
CSize Measure(CDC& dc, const LOGFONTW& lf, const wchar_t* pszText);
LOGFONTW Font(const wchar_t* pszFace, int nHeight, int nEscapement = 0);
} // namespace cellkindstest
