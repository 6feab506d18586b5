/*
 * Draws through GDI into a top-down 32-bit DIB section and reads the same memory back through
 * m_pBits. The constructor selects the bitmap into m_dc and fills it, and the destructor undoes
 * this in reverse. Count and BoundsOfOther both go through Pixel, which does the bounds check and
 * the colour conversion.
 */
#include <fwtest/Canvas.h>

namespace fwtest
{
Canvas::Canvas(int cx, int cy, COLORREF crFill) : m_cx(cx), m_cy(cy), m_hBitmap(NULL), m_hOldBitmap(NULL), m_pBits(NULL)
{
    BITMAPINFO bmi;
    memset(&bmi, 0, sizeof(bmi));
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;  // top-down: row 0 first
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pBits = NULL;
    m_hBitmap = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    m_pBits = static_cast<const DWORD*>(pBits);
    m_dc.CreateCompatibleDC(NULL);
    // The previous bitmap is kept because GDI does not delete a bitmap that is still selected; the
    // destructor puts it back first.
    m_hOldBitmap = ::SelectObject(m_dc.m_hDC, m_hBitmap);
    m_dc.FillSolidRect(0, 0, cx, cy, crFill);
}

Canvas::~Canvas()
{
    ::SelectObject(m_dc.m_hDC, m_hOldBitmap);
    m_dc.DeleteDC();
    ::DeleteObject(m_hBitmap);
}

COLORREF Canvas::Pixel(int x, int y) const
{
    // GDI may batch drawing calls, so the flush after this check is needed before the memory is
    // read directly.
    if (m_pBits == NULL || x < 0 || y < 0 || x >= m_cx || y >= m_cy)
        return CLR_INVALID;
    ::GdiFlush();
    // Rows of 32-bit pixels have no padding, so y * m_cx + x is exact. The value is 0x00RRGGBB:
    // red is stored as 0x00FF0000 and returned as 0x000000FF.
    DWORD bgra = m_pBits[y * m_cx + x];
    return RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
}

int Canvas::Count(const RECT& rect, COLORREF cr) const
{
    int n = 0;
    // Parts of the rectangle outside the canvas read as CLR_INVALID, so they do not match an
    // ordinary colour.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (Pixel(x, y) == cr)
                ++n;
    return n;
}

CRect Canvas::BoundsOfOther(COLORREF cr) const
{
    CRect bounds(0, 0, 0, 0);
    bool bAny = false;
    for (int y = 0; y < m_cy; ++y)
        for (int x = 0; x < m_cx; ++x)
            if (Pixel(x, y) != cr) {
                // Right and bottom are exclusive: a single differing pixel at (3, 5) gives (3, 5,
                // 4, 6).
                if (!bAny)
                    bounds.SetRect(x, y, x + 1, y + 1);
                else
                    bounds.UnionRect(bounds, CRect(x, y, x + 1, y + 1));
                bAny = true;
            }
    return bounds;
}
} // namespace fwtest
