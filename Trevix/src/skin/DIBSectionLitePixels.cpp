// CDIBSectionLite: pixel access, drawing and the memory device context.
#include <Trevix/DIBSectionLite.h>
#include <string.h>

namespace
{
RGBQUAD ZeroQuad()
{
    RGBQUAD quad = {0, 0, 0, 0};
    return quad;
}
}

// ---- Pixels -----------------------------------------------------------------------------------------

bool CDIBSectionLite::PixelInImage(long x, long y) const
{
    // The one guard for the pixel methods: without bits there is no pixel, and both upper bounds
    // are exclusive, so a 10 by 10 image accepts 0 to 9.
    return m_ppvBits != NULL && x >= 0 && y >= 0 && x < GetWidth() && y < GetHeight();
}

// Does no checking of its own, so callers must pass PixelInImage first. Rows count in memory
// order: where the header's biHeight is positive, row 0 is the bottom line of the picture.
BYTE* CDIBSectionLite::RowBits(long y) const
{
    return static_cast<BYTE*>(m_ppvBits) + static_cast<size_t>(y) * BytesPerLine(GetWidth(), GetBitCount());
}

// Zero means the pixel is not stored as whole colour bytes; GetPixelColor and SetPixelColor then
// give up before forming a pixel address.
int CDIBSectionLite::DirectPixelBytes() const
{
    if (GetBitCount() == 32)
        return 4;
    if (GetBitCount() == 24)
        return 3;
    return 0;
}

// Zero is also a valid index, so the result alone cannot tell a point outside the image, or a
// depth without indices, from a pixel that uses entry 0.
BYTE CDIBSectionLite::GetPixelIndex(long x, long y) const
{
    if (!PixelInImage(x, y))
        return 0;
    const BYTE* pRow = RowBits(y);
    switch (GetBitCount())
    {
    case 8:
        return pRow[x];
    case 4:
        // Two pixels share a byte, the left one in the high half: for byte 0x3A, x = 0 gives 3 and
        // x = 1 gives 10.
        return x % 2 == 0 ? static_cast<BYTE>(pRow[x / 2] >> 4) : static_cast<BYTE>(pRow[x / 2] & 0x0F);
    case 1:
        // The leftmost pixel sits in bit 7. For x = 10 this reads byte 1 and shifts right by 7 - 2
        // = 5.
        return static_cast<BYTE>((pRow[x / 8] >> (7 - x % 8)) & 1);
    default:
        return 0;
    }
}

// Packed depths rewrite only their own bits, so neighbouring pixels in the byte survive. The index
// is cut to the depth, not rejected: 0x1F becomes 0x0F at four bits. It is not compared with the
// colour table size.
BOOL CDIBSectionLite::SetPixelIndex(long x, long y, BYTE nIndex)
{
    if (!PixelInImage(x, y))
        return FALSE;
    BYTE* pRow = RowBits(y);
    switch (GetBitCount())
    {
    case 8:
        pRow[x] = nIndex;
        return TRUE;
    case 4:
        if (x % 2 == 0)
            pRow[x / 2] = static_cast<BYTE>((pRow[x / 2] & 0x0F) | ((nIndex & 0x0F) << 4));
        else
            pRow[x / 2] = static_cast<BYTE>((pRow[x / 2] & 0xF0) | (nIndex & 0x0F));
        return TRUE;
    case 1:
    {
        // For x = 10 the mask is 1 << 5, or 0x20, within byte 1.
        const BYTE nMask = static_cast<BYTE>(1 << (7 - x % 8));
        pRow[x / 8] = static_cast<BYTE>((nIndex & 1) ? (pRow[x / 8] | nMask) : (pRow[x / 8] & ~nMask));
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// Indexed images go through the palette, the others are decoded from the row. Failure yields all
// zeros, which looks the same as a black pixel. rgbReserved stays 0 even at 32 bits, as the fourth
// byte is not read.
RGBQUAD CDIBSectionLite::GetPixelColor(long x, long y) const
{
    if (!PixelInImage(x, y))
        return ZeroQuad();
    if (m_iColorTableSize > 0 && GetBitCount() <= 8)
        return GetPaletteColor(GetPixelIndex(x, y));
    const BYTE* pRow = RowBits(y);
    RGBQUAD color = ZeroQuad();
    if (GetBitCount() == 16)
    {
        // Five bits per channel, red highest; colour-mask images are not decoded.
        if (m_DIBinfo.bmiHeader.biCompression != BI_RGB)
            return color;
        // The low byte comes first in memory. Each five-bit channel is then moved to the top of
        // its byte, so the brightest value, 31, reads as 248 and not 255.
        const WORD w = static_cast<WORD>(pRow[x * 2] | (pRow[x * 2 + 1] << 8));
        color.rgbRed = static_cast<BYTE>(((w >> 10) & 0x1F) << 3);
        color.rgbGreen = static_cast<BYTE>(((w >> 5) & 0x1F) << 3);
        color.rgbBlue = static_cast<BYTE>((w & 0x1F) << 3);
        return color;
    }
    const int nBytes = DirectPixelBytes();
    if (nBytes == 0)
        return color;
    const BYTE* p = pRow + x * nBytes;
    color.rgbBlue = p[0];
    color.rgbGreen = p[1];
    color.rgbRed = p[2];
    return color;
}

// An indexed image stores the closest palette entry, so reading the pixel back may give another
// colour. At 32 bits the fourth byte keeps its old value.
BOOL CDIBSectionLite::SetPixelColor(long x, long y, RGBQUAD color)
{
    if (!PixelInImage(x, y))
        return FALSE;
    if (m_iColorTableSize > 0 && GetBitCount() <= 8)
        return SetPixelIndex(x, y, GetNearestIndex(color));
    BYTE* pRow = RowBits(y);
    if (GetBitCount() == 16)
    {
        if (m_DIBinfo.bmiHeader.biCompression != BI_RGB)
            return FALSE;
        // The low three bits of each channel are dropped: red 203 becomes 25, and GetPixelColor
        // returns it as 200.
        const WORD w = static_cast<WORD>(((color.rgbRed >> 3) << 10) | ((color.rgbGreen >> 3) << 5) | (color.rgbBlue >> 3));
        pRow[x * 2] = static_cast<BYTE>(w & 0xFF);
        pRow[x * 2 + 1] = static_cast<BYTE>(w >> 8);
        return TRUE;
    }
    const int nBytes = DirectPixelBytes();
    if (nBytes == 0)
        return FALSE;
    BYTE* p = pRow + x * nBytes;
    p[0] = color.rgbBlue;
    p[1] = color.rgbGreen;
    p[2] = color.rgbRed;
    return TRUE;
}

RGBQUAD CDIBSectionLite::GetPaletteColor(BYTE nIndex) const
{
    if (nIndex >= m_iColorTableSize)
        return ZeroQuad();
    return m_DIBinfo.bmiColors[nIndex];
}

// Compares squared distances over blue, green and red. On a tie the lowest index wins, because
// only a strictly smaller distance replaces the best one.
BYTE CDIBSectionLite::GetNearestIndex(RGBQUAD color) const
{
    if (m_ppvBits == NULL || m_iColorTableSize == 0 || GetBitCount() > 8)
        return 0;
    // Above the largest possible distance, 3 * 255 * 255 = 195075, so the first entry is always
    // accepted.
    long nBest = 200000;
    BYTE nBestIndex = 0;
    for (int i = 0; i < m_iColorTableSize; ++i)
    {
        const RGBQUAD& entry = m_DIBinfo.bmiColors[i];
        const long db = static_cast<long>(entry.rgbBlue) - color.rgbBlue;
        const long dg = static_cast<long>(entry.rgbGreen) - color.rgbGreen;
        const long dr = static_cast<long>(entry.rgbRed) - color.rgbRed;
        const long nDistance = db * db + dg * dg + dr * dr;
        if (nDistance == 0)
            return static_cast<BYTE>(i);
        if (nDistance < nBest)
        {
            nBest = nDistance;
            nBestIndex = static_cast<BYTE>(i);
        }
    }
    return nBestIndex;
}

// ---- Memory DC and drawing ----------------------------------------------------------------------------

const CDC* CDIBSectionLite::GetMemoryDC(CDC* pDC, BOOL bSelectPalette)
{
    // There is one memory DC and one saved bitmap, so an earlier DC must be closed first. A
    // pointer returned by a previous call then no longer refers to a usable DC.
    ReleaseMemoryDC(TRUE);
    if (!m_MemDC.CreateCompatibleDC(pDC))
        return NULL;
    // The DC's original bitmap is kept because ReleaseMemoryDC has to put it back before deleting
    // the DC.
    m_hOldBitmap = static_cast<HBITMAP>(::SelectObject(m_MemDC.GetSafeHdc(), m_hBitmap));
    if (bSelectPalette && UsesPalette(&m_MemDC))
    {
        if (m_Palette.GetSafeHandle() == NULL)
            CreatePalette();
        m_pOldPalette = m_MemDC.SelectPalette(&m_Palette, FALSE);
        m_MemDC.RealizePalette();
    }
    ::GdiFlush();
    return &m_MemDC;
}

// The argument has no effect. Without an open DC this succeeds at once, so repeated calls do no
// harm.
BOOL CDIBSectionLite::ReleaseMemoryDC(BOOL)
{
    if (m_MemDC.GetSafeHdc() == NULL)
        return TRUE;
    ::GdiFlush();
    // Selecting the old bitmap back frees m_hBitmap, which GDI lets be selected into only one
    // memory DC at a time.
    if (m_hOldBitmap != NULL)
        ::SelectObject(m_MemDC.GetSafeHdc(), m_hOldBitmap);
    m_hOldBitmap = NULL;
    if (m_pOldPalette != NULL)
        m_MemDC.SelectPalette(m_pOldPalette, FALSE);
    m_pOldPalette = NULL;
    return m_MemDC.DeleteDC();
}

BOOL CDIBSectionLite::Draw(CDC* pDC, CPoint ptDest, BOOL bForceBackground)
{
    return DrawWhole(pDC, ptDest, GetSize(), bForceBackground, false);
}

BOOL CDIBSectionLite::Stretch(CDC* pDC, CPoint ptDest, CSize size, BOOL bForceBackground)
{
    return DrawWhole(pDC, ptDest, size, bForceBackground, true);
}

// Prefers DrawDib when a context is available; otherwise copies through the memory DC. Unstretched
// drawing ignores size on that second path and uses the image's own dimensions.
BOOL CDIBSectionLite::DrawWhole(CDC* pDC, CPoint ptDest, CSize size, BOOL bForceBackground, bool bStretch)
{
    if (m_hBitmap == NULL || pDC == NULL)
        return FALSE;
    const int nWidth = GetWidth();
    const int nHeight = GetHeight();
    if (bStretch)
        pDC->SetStretchBltMode(COLORONCOLOR);
    HDRAWDIB hDrawDib = GetDrawDibContext();
    if (hDrawDib != NULL)
    {
        ::DrawDibSetPalette(hDrawDib, static_cast<HPALETTE>(m_Palette.GetSafeHandle()));
        ::DrawDibRealize(hDrawDib, pDC->GetSafeHdc(), bForceBackground);
        return ::DrawDibDraw(hDrawDib, pDC->GetSafeHdc(), ptDest.x, ptDest.y, size.cx, size.cy,
                             &m_DIBinfo.bmiHeader, m_ppvBits, 0, 0, nWidth, nHeight, 0);
    }
    const CDC* pMemDC = GetMemoryDC(pDC, FALSE);
    if (pMemDC == NULL)
        return FALSE;
    CPalette* pOldPalette = NULL;
    if (m_Palette.GetSafeHandle() != NULL && UsesPalette(pDC))
    {
        pOldPalette = pDC->SelectPalette(&m_Palette, bForceBackground);
        pDC->RealizePalette();
    }
    BOOL bResult;
    if (bStretch)
    {
        pDC->SetStretchBltMode(COLORONCOLOR);
        bResult = ::StretchBlt(pDC->GetSafeHdc(), ptDest.x, ptDest.y, size.cx, size.cy, pMemDC->GetSafeHdc(), 0, 0,
                               nWidth, nHeight, SRCCOPY);
    }
    else
        bResult = ::BitBlt(pDC->GetSafeHdc(), ptDest.x, ptDest.y, nWidth, nHeight, pMemDC->GetSafeHdc(), 0, 0, SRCCOPY);
    // Gives the caller's DC its own palette back, so m_Palette does not stay selected there.
    if (pOldPalette != NULL)
        pDC->SelectPalette(pOldPalette, bForceBackground);
    // Also ends a DC that a caller obtained earlier through GetMemoryDC.
    ReleaseMemoryDC(TRUE);
    return bResult;
}
