#pragma once
// CDIBSectionLite: one device-independent bitmap held as a GDI DIB section, with its header and
// colour table, a logical palette for palette devices, an optional DrawDib context for dithered
// drawing and a memory device context for blitting. It is built from a bitmap resource, a bitmap
// handle, a header with bits, a BMP file, another image or from nothing; saved as a BMP file;
// read and written pixel by pixel; drawn plainly or stretched; blended, greyed and rotated.
//
// Pixel rows are in the section's own order, bottom-up: row 0 is the bottom line of the picture.
// The pixel functions address those rows; the compositing functions measure their offsets from
// the top of the target. Every creating operation empties the image first, so a failed one leaves
// it empty.
#include <Trevix/TrevixApi.h>
#include <fw/Core.h>
#include <fw/Gdi.h>
#include <objidl.h>
#include <gdiplus.h>
#include <vfw.h>

class TREVIX_API CDIBSectionLite : public CObject
{
    DECLARE_DYNAMIC(CDIBSectionLite)
public:
    // The stored header and colour table.
    struct DIBINFO
    {
        BITMAPINFOHEADER bmiHeader;
        RGBQUAD bmiColors[256];
    };

    // Construction and state -----------------------------------------------------------------
    CDIBSectionLite();
    virtual ~CDIBSectionLite();

    void DeleteObject();
    BOOL IsValid() const { return m_ppvBits != NULL; }
    HBITMAP GetSafeHandle() const { return m_hBitmap; }
    operator HBITMAP() const { return m_hBitmap; }
    // A temporary wrapper of the section (see CBitmap::FromHandle); null when empty.
    CBitmap* GeBitmap() const;

    CSize GetSize() const { return CSize(GetWidth(), GetHeight()); }
    int GetWidth() const { return m_DIBinfo.bmiHeader.biWidth; }
    int GetHeight() const { return m_DIBinfo.bmiHeader.biHeight; }
    int GetPlanes() const { return m_DIBinfo.bmiHeader.biPlanes; }
    int GetBitCount() const { return m_DIBinfo.bmiHeader.biBitCount; }
    DWORD GetImageSize() const { return m_DIBinfo.bmiHeader.biSizeImage; }
    BITMAPINFO* GetBitmapInfo() { return reinterpret_cast<BITMAPINFO*>(&m_DIBinfo); }
    BITMAPINFOHEADER* GetBitmapInfoHeader() { return &m_DIBinfo.bmiHeader; }
    void* GetDIBits() const { return m_ppvBits; }
    RGBQUAD* GetColorTable() { return m_DIBinfo.bmiColors; }
    int GetColorTableSize() const { return m_iColorTableSize; }
    CPalette* GetPalette() { return &m_Palette; }

    BOOL SetDither(BOOL bDither);
    // Set and the image has more than 8 bits per pixel.
    BOOL GetDither() const;

    // Creating an image (1 success, 0 failure) -------------------------------------------------
    BOOL SetBitmap(UINT nIDResource);
    // A bitmap resource of the current resource module (then of the other modules).
    BOOL SetBitmap(LPCWSTR lpszResourceName);
    BOOL SetBitmap(HBITMAP hBitmap, CPalette* pPalette = NULL);
    // From a header with colour table; copies biSizeImage bytes of pixels when lpBits is not null.
    BOOL SetBitmapExt(BITMAPINFO* lpBitmapInfo, void* lpBits);
    // A blank image; the depth is rounded up to 1, 2, 4, 8, 24 or 32 (2 fails).
    BOOL Create(unsigned long nWidth, unsigned long nHeight, long nBitCount, long nUnused = 0);
    // BMP files with a 40-byte information header.
    BOOL Load(LPCWSTR lpszFileName);
    BOOL Save(LPCWSTR lpszFileName);
    BOOL Copy(CDIBSectionLite& source);

    // Colour table and palette -----------------------------------------------------------------
    // Writes the colours into the section's own colour table (not the stored one).
    BOOL SetColorTable(UINT nNumColors, RGBQUAD* pColors);
    BOOL SetPalette(CPalette* pPalette);
    BOOL SetLogPalette(LOGPALETTE* pLogPalette);
    // A palette of 2, 16 or 256 standard colours.
    static BOOL CreateHalftonePalette(CPalette& palette, int nNumColors);
    static BOOL UsesPalette(CDC* pDC);
    static int NumColorEntries(int nBitsPerPixel, int nCompression, unsigned long nClrUsed);
    static int BytesPerLine(int nWidth, int nBitsPerPixel);

    // Pixels (x the column, y the memory row; nothing happens outside the image) -----------------
    BYTE GetPixelIndex(long x, long y) const;
    BOOL SetPixelIndex(long x, long y, BYTE nIndex);
    RGBQUAD GetPixelColor(long x, long y) const;
    BOOL SetPixelColor(long x, long y, RGBQUAD color);
    BOOL SetPixelColor(long x, long y, unsigned long clr) { return SetPixelColor(x, y, RGBtoRGBQUAD(clr)); }
    RGBQUAD GetPaletteColor(BYTE nIndex) const;
    BYTE GetNearestIndex(RGBQUAD color) const;
    static RGBQUAD RGBtoRGBQUAD(unsigned long clr);
    static unsigned long RGBQUADtoRGB(RGBQUAD color);

    // Drawing ------------------------------------------------------------------------------------
    BOOL Draw(CDC* pDC, CPoint ptDest, BOOL bForceBackground = FALSE);
    BOOL Stretch(CDC* pDC, CPoint ptDest, CSize size, BOOL bForceBackground = FALSE);
    const CDC* GetMemoryDC(CDC* pDC = NULL, BOOL bSelectPalette = TRUE);
    BOOL ReleaseMemoryDC(BOOL bForceRelease = FALSE);

    // Whole-image operations --------------------------------------------------------------------
    // Sets every pixel to the colour.
    BOOL MarkColor(const unsigned long& clr);
    // ((255 - alpha) x b + alpha x a) / 255, channel by channel.
    static unsigned long GetMarkColor(unsigned long a, unsigned long b, int nAlpha);
    // Blends this image into the target at (x, y) from the target's top-left, with a constant alpha
    // (255 takes this image) or a mask image whose first byte per pixel is the weight.
    BOOL CompoundDIB(int x, int y, CDIBSectionLite* pTarget, int nAlpha);
    BOOL CompoundDIB(int x, int y, CDIBSectionLite* pTarget, CDIBSectionLite* pMask);
    BOOL MakeGray(int nUnused = 0);
    // Rotates pImage in place by the angle (clockwise on screen for a positive angle).
    BOOL Rotate(CDIBSectionLite* pImage, float fDegrees);

    // Drawing without an image object --------------------------------------------------------------
    static Gdiplus::Status DrawImageGp(CDC* pDC, Gdiplus::Image* pImage, CRect rcDest);
    static Gdiplus::Status DrawImageGp(CDC* pDC, Gdiplus::Image* pImage, int x, int y, int nSrcX, int nSrcY,
                                       int nSrcWidth, int nSrcHeight);
    static Gdiplus::Status DrawImageGp(CDC* pDC, Gdiplus::Image* pImage, CRect rcDest, int nSrcX, int nSrcY,
                                       int nSrcWidth, int nSrcHeight);
    static Gdiplus::Status DrawImageGp(Gdiplus::Graphics* pGraphics, Gdiplus::Image* pImage, Gdiplus::Rect* pDest,
                                       Gdiplus::GraphicsPath* pClip, Gdiplus::ImageAttributes* pAttributes);
    // Copies the source rectangle stretched to the destination, leaving out pixels of the
    // transparent colour. The DC's colours are left as they were.
    static void TransparentBlt(CDC* pDC, int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int nSrcX, int nSrcY,
                               int nSrcWidth, int nSrcHeight, COLORREF clrTransparent);
    static void DrawBlt(CDC* pDC, int x, int y, int nWidth, int nHeight, int nSrcX, int nSrcY, DWORD dwRop,
                        CBitmap* pBitmap);
    static void DrawStretchDIB(CDC* pDC, int x, int y, int nWidth, int nHeight, int nSrcX, int nSrcY, int nSrcWidth,
                               int nSrcHeight, DWORD dwRop, CBitmap* pBitmap);

    // 256 standard colours: the system colours, a colour cube, greys.
    static RGBQUAD ms_StdColors[256];

protected:
    BOOL CreatePalette();
    BOOL FillDIBColorTable(UINT nNumColors, RGBQUAD* pColors);
    int GetColorTableEntries(HDC hdc, HBITMAP hBitmap);
    HDRAWDIB GetDrawDibContext();

private:
    CDIBSectionLite(const CDIBSectionLite&);
    CDIBSectionLite& operator=(const CDIBSectionLite&);

    // Draw and Stretch: the whole image at the point, in its own size or stretched to size.
    BOOL DrawWhole(CDC* pDC, CPoint ptDest, CSize size, BOOL bForceBackground, bool bStretch);
    // The byte offset of a pixel and whether (x, y) lies in the image.
    bool PixelInImage(long x, long y) const;
    BYTE* RowBits(long y) const;
    // Bytes per pixel of an image without colour table, 0 for depths whose pixels are not 3 or 4 bytes.
    int DirectPixelBytes() const;

    HBITMAP m_hBitmap;
    DIBINFO m_DIBinfo;
    void* m_ppvBits;
    UINT m_iColorDataType;
    int m_iColorTableSize;
    CDC m_MemDC;
    BOOL m_bDither;
    HDRAWDIB m_hDrawDib;
    CPalette m_Palette;
    CPalette* m_pOldPalette;
    HBITMAP m_hOldBitmap;
};
