#pragma once
// The GDI wrappers: device contexts, pens, brushes, fonts, bitmaps, regions, palettes and image
// lists. A source file that only draws includes this header (and <fw/Core.h>), not the windows.
#include <fw/Core.h>
#include <fw/GdiObject.h>
#include <fw/Pen.h>
#include <fw/Brush.h>
#include <fw/Font.h>
#include <fw/Bitmap.h>
#include <fw/Rgn.h>
#include <fw/Palette.h>
#include <fw/DC.h>
#include <fw/ImageList.h>
