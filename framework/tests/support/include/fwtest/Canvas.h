#pragma once
// A memory device context over a 32-bit bitmap of a given size, filled white, for drawing tests
// that read pixels back. The context is a CDC, so the framework's drawing members run on it.
#include <fw/Gdi.h>
#include <fwtest/Printers.h>

namespace fwtest
{
class Canvas
{
public:
    Canvas(int cx, int cy, COLORREF crFill = RGB(255, 255, 255));
    ~Canvas();

    CDC& DC() { return m_dc; }
    int Width() const { return m_cx; }
    int Height() const { return m_cy; }
    // The colour of a pixel as a COLORREF (0x00BBGGRR), read from the bitmap's bits.
    COLORREF Pixel(int x, int y) const;
    // How many pixels of the rectangle have the colour.
    int Count(const RECT& rect, COLORREF cr) const;
    // The bounding box of the pixels that differ from cr (empty when none does).
    CRect BoundsOfOther(COLORREF cr) const;
    HBITMAP Bitmap() const { return m_hBitmap; }

private:
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int m_cx, m_cy;
    CDC m_dc;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOldBitmap;
    const DWORD* m_pBits;
};
} // namespace fwtest
