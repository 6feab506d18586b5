// CDIBSectionLite: operations on whole images and the static drawing functions.
#include <Trevix/DIBSectionLite.h>
#include <math.h>
#include <string.h>

namespace
{
// Bytes per pixel of the depths the compositing functions handle, else 0.
int CompositeBytes(int nBitCount)
{
    return nBitCount == 24 ? 3 : nBitCount == 32 ? 4 : 0;
}

BYTE* PixelAt(CDIBSectionLite& image, int nBytes, int xFromLeft, int yFromTop)
{
    const int nMemoryRow = image.GetHeight() - 1 - yFromTop;
    return static_cast<BYTE*>(image.GetDIBits()) +
           static_cast<size_t>(nMemoryRow) * CDIBSectionLite::BytesPerLine(image.GetWidth(), image.GetBitCount()) +
           static_cast<size_t>(xFromLeft) * nBytes;
}

// The walk of both compositing functions: each pixel of the source (column c, row r from the
// top) that lands inside the target at (x + c, y + r) is handed to blend with its source and
// target bytes. Both images must be valid; the target must be at least as large as the source,
// and both of a depth the compositing handles (24/24, 32/32, 24/32, 32/24).
template <typename Blend>
BOOL CompoundPixels(CDIBSectionLite& source, int x, int y, CDIBSectionLite& target, Blend blend)
{
    if (target.GetWidth() < source.GetWidth() || target.GetHeight() < source.GetHeight())
        return FALSE;
    const int nSourceBytes = CompositeBytes(source.GetBitCount());
    const int nTargetBytes = CompositeBytes(target.GetBitCount());
    if (nSourceBytes == 0 || nTargetBytes == 0)
        return FALSE;
    for (int r = 0; r < source.GetHeight() && y + r < target.GetHeight(); ++r)
    {
        if (y + r < 0)
            continue;
        for (int c = 0; c < source.GetWidth() && x + c < target.GetWidth(); ++c)
        {
            if (x + c < 0)
                continue;
            blend(c, r, PixelAt(source, nSourceBytes, c, r), PixelAt(target, nTargetBytes, x + c, y + r));
        }
    }
    return TRUE;
}

// A GDI+ surface on the device context for one drawing; 0 without a device context or image or
// when the surface cannot be made, else the drawing's status.
template <typename Draw>
Gdiplus::Status DrawOnGraphics(CDC* pDC, Gdiplus::Image* pImage, Draw draw)
{
    if (pDC == NULL || pImage == NULL)
        return static_cast<Gdiplus::Status>(0);
    Gdiplus::Graphics graphics(pDC->GetSafeHdc());
    if (graphics.GetLastStatus() != Gdiplus::Ok)
        return static_cast<Gdiplus::Status>(0);
    return draw(graphics);
}

// The bitmap selected into a memory DC compatible with the target for one blit, then put back.
template <typename Blit>
void BlitFromBitmap(CDC* pDC, CBitmap* pBitmap, Blit blit)
{
    if (pDC == NULL || pBitmap == NULL || pBitmap->GetSafeHandle() == NULL)
        return;
    HDC hMemDC = ::CreateCompatibleDC(pDC->GetSafeHdc());
    if (hMemDC == NULL)
        return;
    HGDIOBJ hOld = ::SelectObject(hMemDC, pBitmap->GetSafeHandle());
    blit(pDC->GetSafeHdc(), hMemDC);
    ::SelectObject(hMemDC, hOld);
    ::DeleteDC(hMemDC);
}

BYTE Grey(BYTE red, BYTE green, BYTE blue)
{
    return static_cast<BYTE>((red * 30 + green * 59 + blue * 11) / 100);
}
}

// ---- Whole-image operations ----------------------------------------------------------------------

BOOL CDIBSectionLite::MarkColor(const unsigned long& clr)
{
    if (!IsValid())
        return FALSE;
    const RGBQUAD color = RGBtoRGBQUAD(clr);
    for (long y = 0; y < GetHeight(); ++y)
        for (long x = 0; x < GetWidth(); ++x)
            SetPixelColor(x, y, color);
    return TRUE;
}

unsigned long CDIBSectionLite::GetMarkColor(unsigned long a, unsigned long b, int nAlpha)
{
    // Channel by channel: blending the whole word lets a channel's carry run into the next one.
    unsigned long result = 0;
    for (int nShift = 0; nShift < 32; nShift += 8)
    {
        const unsigned long ca = (a >> nShift) & 0xFF;
        const unsigned long cb = (b >> nShift) & 0xFF;
        const unsigned long c = ((255 - nAlpha) * cb + ca * nAlpha) / 255;
        result |= (c & 0xFF) << nShift;
    }
    return result;
}

BOOL CDIBSectionLite::CompoundDIB(int x, int y, CDIBSectionLite* pTarget, int nAlpha)
{
    if (!IsValid() || pTarget == NULL || !pTarget->IsValid())
        return FALSE;
    return CompoundPixels(*this, x, y, *pTarget, [nAlpha](int, int, const BYTE* s, BYTE* t) {
        for (int k = 0; k < 3; ++k)
            t[k] = static_cast<BYTE>((t[k] * (255 - nAlpha) + nAlpha * s[k]) / 255);
    });
}

BOOL CDIBSectionLite::CompoundDIB(int x, int y, CDIBSectionLite* pTarget, CDIBSectionLite* pMask)
{
    if (!IsValid() || pTarget == NULL || !pTarget->IsValid() || pMask == NULL || !pMask->IsValid())
        return FALSE;
    if (pMask->GetWidth() < GetWidth() || pMask->GetHeight() < GetHeight())
        return FALSE;
    const int nMaskBits = pMask->GetBitCount();
    const int nMaskBytes = nMaskBits == 8 ? 1 : nMaskBits == 24 ? 3 : nMaskBits == 32 ? 4 : 0;
    // With 24-bit source and target a full weight keeps the target; with the other pairs it takes
    // the source.
    const bool bWeightKeepsTarget = GetBitCount() == 24 && pTarget->GetBitCount() == 24;
    CDIBSectionLite& mask = *pMask;
    return CompoundPixels(*this, x, y, *pTarget, [&](int c, int r, const BYTE* s, BYTE* t) {
        const int o = nMaskBytes == 0 ? 0 : *PixelAt(mask, nMaskBytes, c, r);
        for (int k = 0; k < 3; ++k)
        {
            if (bWeightKeepsTarget)
                t[k] = static_cast<BYTE>((t[k] * o + s[k] * (255 - o)) / 255);
            else
                t[k] = static_cast<BYTE>((t[k] * (255 - o) + s[k] * o) / 255);
        }
    });
}

BOOL CDIBSectionLite::MakeGray(int)
{
    if (!IsValid() || m_DIBinfo.bmiHeader.biSize == 0)
        return FALSE;
    const int nWidth = GetWidth();
    const int nHeight = GetHeight();
    switch (GetBitCount())
    {
    case 4:
        for (int i = 0; i < m_iColorTableSize; ++i)
        {
            RGBQUAD& entry = m_DIBinfo.bmiColors[i];
            const BYTE g = Grey(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
            entry.rgbRed = entry.rgbGreen = entry.rgbBlue = g;
        }
        break;
    case 8:
    {
        // The grey ramp spreads over the entries in use, so that every new index names an entry
        // of the table: with a full table of 256 the index is the grey itself, with a table of n
        // entries the nearest of n evenly spaced greys (an index past the table would read as
        // black and be saved beyond the colours the file names).
        const int nEntries = m_iColorTableSize > 0 ? m_iColorTableSize : 256;
        for (long y = 0; y < nHeight; ++y)
        {
            BYTE* pRow = RowBits(y);
            for (long x = 0; x < nWidth; ++x)
            {
                const RGBQUAD entry = GetPaletteColor(pRow[x]);
                const int g = Grey(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
                pRow[x] = static_cast<BYTE>(nEntries > 1 ? (g * (nEntries - 1) + 127) / 255 : 0);
            }
        }
        for (int i = 0; i < 256; ++i)
        {
            const BYTE v = static_cast<BYTE>(i < nEntries ? (nEntries > 1 ? i * 255 / (nEntries - 1) : 0) : i);
            RGBQUAD ramp = {v, v, v, 0};
            m_DIBinfo.bmiColors[i] = ramp;
        }
        break;
    }
    case 16:
        for (long y = 0; y < nHeight; ++y)
        {
            BYTE* pRow = RowBits(y);
            for (long x = 0; x < nWidth; ++x)
            {
                const WORD w = static_cast<WORD>(pRow[x * 2] | (pRow[x * 2 + 1] << 8));
                const int g = (((w >> 10) & 0x1F) * 30 + ((w >> 5) & 0x1F) * 59 + (w & 0x1F) * 11) / 100;
                const WORD grey = static_cast<WORD>((g << 10) | (g << 5) | g);
                pRow[x * 2] = static_cast<BYTE>(grey & 0xFF);
                pRow[x * 2 + 1] = static_cast<BYTE>(grey >> 8);
            }
        }
        break;
    case 24:
    case 32:
    {
        const int nBytes = DirectPixelBytes();
        for (long y = 0; y < nHeight; ++y)
        {
            BYTE* p = RowBits(y);
            for (long x = 0; x < nWidth; ++x, p += nBytes)
                p[0] = p[1] = p[2] = Grey(p[2], p[1], p[0]);
        }
        break;
    }
    default:
        break;
    }
    return TRUE;
}

BOOL CDIBSectionLite::Rotate(CDIBSectionLite* pImage, float fDegrees)
{
    if (pImage == NULL || !pImage->IsValid())
        return FALSE;
    const double dAngle = -fDegrees * 3.14159265358979323846 / 180.0;
    const double c = cos(dAngle);
    const double s = sin(dAngle);
    const int W = pImage->GetWidth();
    const int H = pImage->GetHeight();

    const int corners[4][2] = {{0, 0}, {W, 0}, {0, H}, {W - 1, H}};
    int nMinX = 0, nMaxX = 0, nMinY = 0, nMaxY = 0;
    for (int i = 0; i < 4; ++i)
    {
        const int u = static_cast<int>(corners[i][0] * c - corners[i][1] * s);
        const int v = static_cast<int>(corners[i][0] * s + corners[i][1] * c);
        if (i == 0 || u < nMinX)
            nMinX = u;
        if (i == 0 || u > nMaxX)
            nMaxX = u;
        if (i == 0 || v < nMinY)
            nMinY = v;
        if (i == 0 || v > nMaxY)
            nMaxY = v;
    }

    CDIBSectionLite rotated;
    if (!rotated.Create(nMaxX - nMinX, nMaxY - nMinY, pImage->GetBitCount()))
        return FALSE;
    const bool bPalette = pImage->GetBitCount() <= 8;
    if (bPalette)
    {
        memcpy(rotated.m_DIBinfo.bmiColors, pImage->m_DIBinfo.bmiColors, sizeof(rotated.m_DIBinfo.bmiColors));
        rotated.SetColorTable(rotated.m_iColorTableSize, rotated.m_DIBinfo.bmiColors);
    }
    for (int v = nMinY; v <= nMaxY; ++v)
    {
        for (int u = nMinX; u <= nMaxX; ++u)
        {
            const long sx = static_cast<long>(u * c + v * s - 0.5);
            const long sy = static_cast<long>(v * c - u * s - 0.5);
            if (bPalette)
                rotated.SetPixelIndex(u - nMinX, v - nMinY, pImage->GetPixelIndex(sx, sy));
            else
                rotated.SetPixelColor(u - nMinX, v - nMinY, pImage->GetPixelColor(sx, sy));
        }
    }
    pImage->Copy(rotated);
    return TRUE;
}

// ---- Drawing without an image object ------------------------------------------------------------

Gdiplus::Status CDIBSectionLite::DrawImageGp(CDC* pDC, Gdiplus::Image* pImage, CRect rcDest)
{
    return DrawOnGraphics(pDC, pImage, [&](Gdiplus::Graphics& graphics) {
        return graphics.DrawImage(pImage, Gdiplus::Rect(rcDest.left, rcDest.top, rcDest.Width(), rcDest.Height()));
    });
}

Gdiplus::Status CDIBSectionLite::DrawImageGp(CDC* pDC, Gdiplus::Image* pImage, int x, int y, int nSrcX, int nSrcY,
                                             int nSrcWidth, int nSrcHeight)
{
    return DrawOnGraphics(pDC, pImage, [&](Gdiplus::Graphics& graphics) {
        return graphics.DrawImage(pImage, x, y, nSrcX, nSrcY, nSrcWidth, nSrcHeight, Gdiplus::UnitPixel);
    });
}

Gdiplus::Status CDIBSectionLite::DrawImageGp(CDC* pDC, Gdiplus::Image* pImage, CRect rcDest, int nSrcX, int nSrcY,
                                             int nSrcWidth, int nSrcHeight)
{
    return DrawOnGraphics(pDC, pImage, [&](Gdiplus::Graphics& graphics) {
        return graphics.DrawImage(pImage, Gdiplus::Rect(rcDest.left, rcDest.top, rcDest.Width(), rcDest.Height()),
                                  nSrcX, nSrcY, nSrcWidth, nSrcHeight, Gdiplus::UnitPixel, NULL);
    });
}

Gdiplus::Status CDIBSectionLite::DrawImageGp(Gdiplus::Graphics* pGraphics, Gdiplus::Image* pImage,
                                             Gdiplus::Rect* pDest, Gdiplus::GraphicsPath* pClip,
                                             Gdiplus::ImageAttributes* pAttributes)
{
    if (pGraphics == NULL || pImage == NULL || pDest == NULL || pClip == NULL)
        return static_cast<Gdiplus::Status>(0);
    Gdiplus::Region savedClip;
    pGraphics->GetClip(&savedClip);
    Gdiplus::Region pathRegion(pClip);
    pGraphics->SetClip(&pathRegion, Gdiplus::CombineModeIntersect);
    if (pAttributes != NULL)
        pGraphics->DrawImage(pImage, *pDest, 0, 0, static_cast<INT>(pImage->GetWidth()),
                             static_cast<INT>(pImage->GetHeight()), Gdiplus::UnitPixel, pAttributes);
    else
        pGraphics->DrawImage(pImage, *pDest);
    pGraphics->SetClip(&savedClip);
    return pGraphics->GetLastStatus();
}

void CDIBSectionLite::TransparentBlt(CDC* pDC, int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int nSrcX,
                                     int nSrcY, int nSrcWidth, int nSrcHeight, COLORREF clrTransparent)
{
    if (pDC == NULL || pSrcDC == NULL)
        return;
    HDC hdc = pDC->GetSafeHdc();
    HDC hColorDC = ::CreateCompatibleDC(hdc);
    HDC hMaskDC = ::CreateCompatibleDC(hdc);
    HBITMAP hColor = ::CreateCompatibleBitmap(hdc, nWidth, nHeight);
    HBITMAP hMask = ::CreateBitmap(nWidth, nHeight, 1, 1, NULL);
    if (hColorDC != NULL && hMaskDC != NULL && hColor != NULL && hMask != NULL)
    {
        HGDIOBJ hOldColor = ::SelectObject(hColorDC, hColor);
        HGDIOBJ hOldMask = ::SelectObject(hMaskDC, hMask);

        ::StretchBlt(hColorDC, 0, 0, nWidth, nHeight, pSrcDC->GetSafeHdc(), nSrcX, nSrcY, nSrcWidth, nSrcHeight,
                     SRCCOPY);
        // The mask is white where the picture has the transparent colour ...
        ::SetBkColor(hColorDC, clrTransparent);
        ::BitBlt(hMaskDC, 0, 0, nWidth, nHeight, hColorDC, 0, 0, SRCCOPY);
        // ... and those pixels of the picture become black.
        ::SetBkColor(hColorDC, RGB(0, 0, 0));
        ::SetTextColor(hColorDC, RGB(255, 255, 255));
        ::BitBlt(hColorDC, 0, 0, nWidth, nHeight, hMaskDC, 0, 0, SRCAND);

        // The mask is applied to the target in the colours a monochrome source needs; the
        // caller's colours are put back afterwards.
        const COLORREF clrOldBk = ::SetBkColor(hdc, RGB(255, 255, 255));
        const COLORREF clrOldText = ::SetTextColor(hdc, RGB(0, 0, 0));
        ::BitBlt(hdc, x, y, nWidth, nHeight, hMaskDC, 0, 0, SRCAND);
        ::BitBlt(hdc, x, y, nWidth, nHeight, hColorDC, 0, 0, SRCPAINT);
        ::SetBkColor(hdc, clrOldBk);
        ::SetTextColor(hdc, clrOldText);

        ::SelectObject(hColorDC, hOldColor);
        ::SelectObject(hMaskDC, hOldMask);
    }
    if (hColorDC != NULL)
        ::DeleteDC(hColorDC);
    if (hMaskDC != NULL)
        ::DeleteDC(hMaskDC);
    if (hColor != NULL)
        ::DeleteObject(hColor);
    if (hMask != NULL)
        ::DeleteObject(hMask);
}

void CDIBSectionLite::DrawBlt(CDC* pDC, int x, int y, int nWidth, int nHeight, int nSrcX, int nSrcY, DWORD dwRop,
                              CBitmap* pBitmap)
{
    BlitFromBitmap(pDC, pBitmap, [&](HDC hdc, HDC hMemDC) {
        ::BitBlt(hdc, x, y, nWidth, nHeight, hMemDC, nSrcX, nSrcY, dwRop);
    });
}

void CDIBSectionLite::DrawStretchDIB(CDC* pDC, int x, int y, int nWidth, int nHeight, int nSrcX, int nSrcY,
                                     int nSrcWidth, int nSrcHeight, DWORD dwRop, CBitmap* pBitmap)
{
    BlitFromBitmap(pDC, pBitmap, [&](HDC hdc, HDC hMemDC) {
        ::StretchBlt(hdc, x, y, nWidth, nHeight, hMemDC, nSrcX, nSrcY, nSrcWidth, nSrcHeight, dwRop);
    });
}
