// CDIBSectionLite: construction, creation from bitmaps and headers, colour tables and palettes.
#include <Trevix/DIBSectionLite.h>
#include <string.h>

IMPLEMENT_DYNAMIC(CDIBSectionLite, CObject)

RGBQUAD CDIBSectionLite::ms_StdColors[256];

namespace
{
RGBQUAD Quad(BYTE red, BYTE green, BYTE blue)
{
    // RGBQUAD stores blue first, so the arguments are turned round here and callers can keep the
    // usual red, green, blue order.
    RGBQUAD quad = {blue, green, red, 0};
    return quad;
}

// The standard colours: ten system colours, a six-level colour cube without the three colours
// that already stand elsewhere, 23 greys and the ten remaining system colours.
struct StdColorsInit
{
    // The groups hold 10, 213, 23 and 10 colours and fill the 256 entries exactly. Nothing checks
    // n against the end of the table, so a colour added to one group must be taken from another.
    StdColorsInit()
    {
        RGBQUAD* p = CDIBSectionLite::ms_StdColors;
        const BYTE first[10][3] = {{0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
                                   {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
                                   {192, 220, 192}, {240, 202, 166}};
        int n = 0;
        for (const BYTE* c : first)
            p[n++] = Quad(c[0], c[1], c[2]);
        const BYTE levels[6] = {0x00, 0x2C, 0x56, 0x87, 0xC0, 0xFF};
        for (BYTE r : levels)
            for (BYTE g : levels)
                for (BYTE b : levels)
                {
                    const bool black = r == 0 && g == 0 && b == 0;
                    const bool silver = r == 0xC0 && g == 0xC0 && b == 0xC0;
                    const bool yellow = r == 0xFF && g == 0xFF && b == 0;
                    // Black already stands at entry 0 and silver at entry 7; yellow follows at
                    // entry 254.
                    if (!black && !silver && !yellow)
                        p[n++] = Quad(r, g, b);
                }
        const BYTE greys[23] = {0x11, 0x18, 0x1E, 0x25, 0x2C, 0x34, 0x3C, 0x44, 0x4D, 0x56, 0x5F, 0x69,
                                0x72, 0x7D, 0x92, 0x9D, 0xA8, 0xB4, 0xCC, 0xD8, 0xE5, 0xF2, 0xFF};
        for (BYTE v : greys)
            p[n++] = Quad(v, v, v);
        const BYTE last[10][3] = {{240, 251, 255}, {164, 160, 160}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},
                                  {0, 255, 255},   {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};
        for (const BYTE* c : last)
            p[n++] = Quad(c[0], c[1], c[2]);
    }
} s_stdColorsInit;

// A palette record with room for 256 entries.
struct LogPalette256
{
    // The members must keep the order and layout of LOGPALETTE, because Get hands this record to
    // GDI under that type.
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[256];

    LogPalette256()
    {
        memset(this, 0, sizeof(*this));
        // GDI expects this version value in every logical palette.
        palVersion = 0x300;
    }
    LOGPALETTE* Get() { return reinterpret_cast<LOGPALETTE*>(this); }
};

bool IsSupportedDepth(int nBitCount)
{
    return nBitCount == 1 || nBitCount == 4 || nBitCount == 8 || nBitCount == 16 || nBitCount == 24 ||
           nBitCount == 32;
}

// The bytes the section holds for an uncompressed header, or -1 when the header cannot describe
// a section this class handles (bottom-up, positive width, a known depth).
LONGLONG SectionBytes(const BITMAPINFOHEADER& header)
{
    if (header.biWidth <= 0 || header.biHeight <= 0 || !IsSupportedDepth(header.biBitCount))
        return -1;
    if (header.biCompression != BI_RGB && header.biCompression != BI_BITFIELDS)
        return -1;
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits and take 16
    // bytes. The 64-bit product keeps a huge width from a header from wrapping round to a small
    // size.
    const LONGLONG nLine = (static_cast<LONGLONG>(header.biWidth) * header.biBitCount + 31) / 32 * 4;
    return nLine * header.biHeight;
}

// Sections larger than this are refused: no skin picture comes near it, and sizes from a file
// header stay far from overflowing the arithmetic.
const LONGLONG MaxSectionBytes = 256LL * 1024 * 1024;
}

// ---- Construction and state ---------------------------------------------------------------------

CDIBSectionLite::CDIBSectionLite()
    : m_hBitmap(NULL), m_ppvBits(NULL), m_iColorDataType(DIB_RGB_COLORS), m_iColorTableSize(0), m_bDither(FALSE),
      m_hDrawDib(NULL), m_pOldPalette(NULL), m_hOldBitmap(NULL)
{
    memset(&m_DIBinfo, 0, sizeof(m_DIBinfo));
}

CDIBSectionLite::~CDIBSectionLite()
{
    DeleteObject();
}

void CDIBSectionLite::DeleteObject()
{
    // The memory DC goes first, since GDI does not delete a bitmap that is still selected into a
    // device context.
    ReleaseMemoryDC(TRUE);
    if (m_hBitmap != NULL)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = NULL;
    m_ppvBits = NULL;
    m_Palette.DeleteObject();
    memset(&m_DIBinfo, 0, sizeof(m_DIBinfo));
    if (m_hDrawDib != NULL)
        ::DrawDibClose(m_hDrawDib);
    m_hDrawDib = NULL;
    // The object can be filled again after this, which is why the creating methods start here. The
    // dither wish in m_bDither is kept.
    m_iColorDataType = DIB_RGB_COLORS;
    m_iColorTableSize = 0;
}

CBitmap* CDIBSectionLite::GeBitmap() const
{
    // FromHandle gives a temporary MFC wrapper. The caller must neither store nor delete it, as
    // the bitmap still belongs to this object.
    return m_hBitmap != NULL ? CBitmap::FromHandle(m_hBitmap) : NULL;
}

BOOL CDIBSectionLite::SetDither(BOOL bDither)
{
    m_bDither = bDither;
    // GetDither is asked rather than bDither, so the drawing context is also closed when dithering
    // is wanted but the depth rules it out.
    if (!GetDither() && m_hDrawDib != NULL)
    {
        ::DrawDibClose(m_hDrawDib);
        m_hDrawDib = NULL;
    }
    return TRUE;
}

BOOL CDIBSectionLite::GetDither() const
{
    // The stored wish takes effect only above 8 bits per pixel, so the answer can change with the
    // image while m_bDither stays the same.
    return m_bDither && GetBitCount() > 8;
}

HDRAWDIB CDIBSectionLite::GetDrawDibContext()
{
    if (!GetDither())
        return NULL;
    // Opened on first use and then reused until SetDither or DeleteObject closes it. The caller
    // must not close the handle.
    if (m_hDrawDib == NULL)
        m_hDrawDib = ::DrawDibOpen();
    return m_hDrawDib;
}

// ---- Static helpers -------------------------------------------------------------------------------

int CDIBSectionLite::NumColorEntries(int nBitsPerPixel, int nCompression, unsigned long nClrUsed)
{
    int nBase = 0;
    switch (nBitsPerPixel)
    {
    case 1:
        nBase = 2;
        break;
    case 4:
        nBase = 16;
        break;
    case 8:
        nBase = 256;
        break;
    case 16:
    case 24:
    case 32:
        // With BI_BITFIELDS three colour masks stand where a colour table would be, and they are
        // counted as entries so that they are copied along with the header.
        nBase = nCompression == BI_BITFIELDS ? 3 : 0;
        break;
    default:
        break;
    }
    if (nClrUsed == 0)
        return nBase;
    // A header may ask for fewer entries but not for more than the depth allows: at 8 bits 20
    // stays 20 and 300 becomes 256. Copies into the fixed colour array rely on this limit.
    return nClrUsed < static_cast<unsigned long>(nBase) ? static_cast<int>(nClrUsed) : nBase;
}

int CDIBSectionLite::BytesPerLine(int nWidth, int nBitsPerPixel)
{
    // The same rounding as in SectionBytes but in int, so width times depth must fit that type.
    return (nWidth * nBitsPerPixel + 31) / 32 * 4;
}

BOOL CDIBSectionLite::UsesPalette(CDC* pDC)
{
    if (pDC == NULL)
        return FALSE;
    return (::GetDeviceCaps(pDC->m_hAttribDC, RASTERCAPS) & RC_PALETTE) != 0;
}

RGBQUAD CDIBSectionLite::RGBtoRGBQUAD(unsigned long clr)
{
    return Quad(GetRValue(clr), GetGValue(clr), GetBValue(clr));
}

unsigned long CDIBSectionLite::RGBQUADtoRGB(RGBQUAD color)
{
    return RGB(color.rgbRed, color.rgbGreen, color.rgbBlue);
}

// ---- Creating an image ----------------------------------------------------------------------------

BOOL CDIBSectionLite::SetBitmap(UINT nIDResource)
{
    return SetBitmap(MAKEINTRESOURCEW(nIDResource));
}

BOOL CDIBSectionLite::SetBitmap(LPCWSTR lpszResourceName)
{
    DeleteObject();
    HINSTANCE hInstance = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    if (hInstance == NULL)
        return FALSE;
    // LR_CREATEDIBSECTION keeps the picture's own colours instead of converting them to the
    // display's format.
    HBITMAP hBitmap =
        static_cast<HBITMAP>(::LoadImageW(hInstance, lpszResourceName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (hBitmap == NULL)
        return FALSE;
    // The overload below copies the pixels into a section of its own, so the loaded bitmap can be
    // deleted whether it succeeds or not.
    const BOOL bResult = SetBitmap(hBitmap, NULL);
    ::DeleteObject(hBitmap);
    return bResult;
}

BOOL CDIBSectionLite::SetBitmapExt(BITMAPINFO* lpBitmapInfo, void* lpBits)
{
    // The old image is cleared before the arguments are read, so neither pointer may refer to this
    // object's own header or pixels. Copy turns away the case of an image copied onto itself for
    // this reason.
    DeleteObject();
    if (lpBitmapInfo == NULL)
        return FALSE;
    const BITMAPINFOHEADER& header = lpBitmapInfo->bmiHeader;
    const LONGLONG nSectionBytes = SectionBytes(header);
    if (nSectionBytes <= 0 || nSectionBytes > MaxSectionBytes)
        return FALSE;

    // Set before the section exists because CreatePalette reads it further down to decide between
    // the image's own colours and a halftone palette.
    m_iColorTableSize = NumColorEntries(header.biBitCount, header.biCompression, header.biClrUsed);
    memcpy(&m_DIBinfo.bmiHeader, &header, sizeof(BITMAPINFOHEADER));
    // Only the basic header is copied, so the size must say so even if the caller's header was of
    // a longer kind.
    m_DIBinfo.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    if (m_iColorTableSize > 0)
        memcpy(m_DIBinfo.bmiColors, lpBitmapInfo->bmiColors, m_iColorTableSize * sizeof(RGBQUAD));

    HDC hScreen = ::GetDC(NULL);
    if (hScreen == NULL)
    {
        DeleteObject();
        return FALSE;
    }
    m_hBitmap = ::CreateDIBSection(hScreen, GetBitmapInfo(), m_iColorDataType, &m_ppvBits, NULL, 0);
    ::ReleaseDC(NULL, hScreen);
    if (m_hBitmap == NULL || m_ppvBits == NULL)
    {
        DeleteObject();
        return FALSE;
    }
    // The pixel size follows from the header; a larger size claimed by the caller would make the
    // copy below (and a later Save) run past the section's memory.
    if (m_DIBinfo.bmiHeader.biSizeImage == 0 || m_DIBinfo.bmiHeader.biSizeImage > nSectionBytes)
        m_DIBinfo.bmiHeader.biSizeImage = static_cast<DWORD>(nSectionBytes);

    ::GdiFlush();
    // The caller's buffer must hold biSizeImage bytes in the section's layout, rows from the
    // bottom up and padded to four bytes. Without a buffer the pixels are left as the section was
    // created.
    if (lpBits != NULL)
        memcpy(m_ppvBits, lpBits, m_DIBinfo.bmiHeader.biSizeImage);

    if (!CreatePalette())
    {
        DeleteObject();
        return FALSE;
    }
    return TRUE;
}

// Expects the header in m_DIBinfo to be filled in already and completes it with the bitmap's
// colour table. Failures are thrown as resource exceptions, which SetBitmap catches.
int CDIBSectionLite::GetColorTableEntries(HDC hdc, HBITMAP hBitmap)
{
    if (hdc == NULL || hBitmap == NULL)
        AfxThrowResourceException();
    // The query below may overwrite the image size, so the computed one is kept for a driver that
    // reports 0.
    const DWORD nSizeImage = m_DIBinfo.bmiHeader.biSizeImage;
    // Without a pixel buffer GetDIBits fills in just the header and the colour table.
    if (!::GetDIBits(hdc, hBitmap, 0, m_DIBinfo.bmiHeader.biHeight, NULL, GetBitmapInfo(), DIB_RGB_COLORS))
        AfxThrowResourceException();
    // The query may describe 16 and 32-bit bitmaps with colour masks; the section is made plain.
    m_DIBinfo.bmiHeader.biCompression = BI_RGB;
    if (m_DIBinfo.bmiHeader.biSizeImage == 0)
        m_DIBinfo.bmiHeader.biSizeImage = nSizeImage;
    if (m_DIBinfo.bmiHeader.biSizeImage == 0)
        m_DIBinfo.bmiHeader.biSizeImage =
            BytesPerLine(m_DIBinfo.bmiHeader.biWidth, m_DIBinfo.bmiHeader.biBitCount) * m_DIBinfo.bmiHeader.biHeight;
    m_iColorTableSize = NumColorEntries(m_DIBinfo.bmiHeader.biBitCount, BI_RGB, m_DIBinfo.bmiHeader.biClrUsed);
    return m_iColorTableSize;
}

// Copies any GDI bitmap by drawing it into a new section of the same size and depth. The caller
// keeps ownership of both arguments, and the bitmap must not be selected into another device
// context meanwhile, or it cannot be selected here. On failure the object is left empty.
BOOL CDIBSectionLite::SetBitmap(HBITMAP hBitmap, CPalette* pPalette)
{
    DeleteObject();
    BITMAP bm;
    if (hBitmap == NULL || ::GetObjectW(hBitmap, sizeof(bm), &bm) == 0)
        return FALSE;
    // A negative height marks a top-down bitmap. The section is made bottom-up in either case, and
    // the blit puts the rows in their right places.
    bm.bmHeight = bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight;
    if (!IsSupportedDepth(bm.bmBitsPixel) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return FALSE;

    m_iColorTableSize = NumColorEntries(bm.bmBitsPixel, 0, 0);
    BITMAPINFOHEADER& header = m_DIBinfo.bmiHeader;
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = bm.bmWidth;
    header.biHeight = bm.bmHeight;
    header.biPlanes = 1;
    header.biBitCount = bm.bmBitsPixel;
    header.biCompression = BI_RGB;
    header.biSizeImage = BytesPerLine(bm.bmWidth, bm.bmBitsPixel) * bm.bmHeight;

    HDC hScreen = ::GetWindowDC(NULL);
    HPALETTE hOldPalette = NULL;
    HDC hSourceDC = NULL;
    HDC hSectionDC = NULL;
    bool bDone = false;
    try
    {
        GetColorTableEntries(hScreen, hBitmap);
        if (pPalette != NULL)
            SetPalette(pPalette);
        if (m_Palette.GetSafeHandle() != NULL)
        {
            hOldPalette = ::SelectPalette(hScreen, static_cast<HPALETTE>(m_Palette.GetSafeHandle()), FALSE);
            ::RealizePalette(hScreen);
        }
        m_hBitmap = ::CreateDIBSection(hScreen, GetBitmapInfo(), m_iColorDataType, &m_ppvBits, NULL, 0);
        if (hOldPalette != NULL)
            ::SelectPalette(hScreen, hOldPalette, FALSE);
        // Cleared so that the cleanup after the catch block does not select the old palette a
        // second time.
        hOldPalette = NULL;
        if (m_hBitmap == NULL || m_ppvBits == NULL)
            AfxThrowResourceException();
        // Must follow the creation of the section, since the palette is built from the section's
        // own colour table.
        if (pPalette == NULL)
            CreatePalette();

        hSourceDC = ::CreateCompatibleDC(hScreen);
        hSectionDC = ::CreateCompatibleDC(hScreen);
        if (hSourceDC == NULL || hSectionDC == NULL)
            AfxThrowResourceException();
        HPALETTE hPal = static_cast<HPALETTE>(m_Palette.GetSafeHandle());
        if (hPal != NULL)
        {
            ::SelectPalette(hSourceDC, hPal, FALSE);
            ::RealizePalette(hSourceDC);
            ::SelectPalette(hSectionDC, hPal, FALSE);
            ::RealizePalette(hSectionDC);
        }
        ::GdiFlush();
        HGDIOBJ hOldSource = ::SelectObject(hSourceDC, hBitmap);
        HGDIOBJ hOldSection = ::SelectObject(hSectionDC, m_hBitmap);
        ::BitBlt(hSectionDC, 0, 0, bm.bmWidth, bm.bmHeight, hSourceDC, 0, 0, SRCCOPY);
        ::SelectObject(hSourceDC, hOldSource);
        ::SelectObject(hSectionDC, hOldSection);
        // The default palette is put back so that m_Palette is no longer selected anywhere and can
        // be deleted later.
        if (hPal != NULL)
        {
            HPALETTE hDefault = static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
            ::SelectPalette(hSourceDC, hDefault, FALSE);
            ::SelectPalette(hSectionDC, hDefault, FALSE);
        }
        // Reached only when no step has thrown. Otherwise the code after the catch block frees the
        // device contexts and empties the half-built object.
        bDone = true;
    }
    catch (CException* e)
    {
        e->Delete();
    }
    if (hOldPalette != NULL)
        ::SelectPalette(hScreen, hOldPalette, FALSE);
    if (hSourceDC != NULL)
        ::DeleteDC(hSourceDC);
    if (hSectionDC != NULL)
        ::DeleteDC(hSectionDC);
    if (hScreen != NULL)
        ::ReleaseDC(NULL, hScreen);
    if (!bDone)
    {
        DeleteObject();
        return FALSE;
    }
    return TRUE;
}

// The last parameter is ignored.
BOOL CDIBSectionLite::Create(unsigned long nWidth, unsigned long nHeight, long nBitCount, long)
{
    DeleteObject();
    // The request is raised to the next depth in this list: 5 becomes 8, 16 becomes 24 and
    // anything above 24 becomes 32.
    int nDepth;
    if (nBitCount <= 1)
        nDepth = 1;
    else if (nBitCount <= 2)
        nDepth = 2;
    else if (nBitCount <= 4)
        nDepth = 4;
    else if (nBitCount <= 8)
        nDepth = 8;
    else if (nBitCount <= 24)
        nDepth = 24;
    else
        nDepth = 32;

    DIBINFO info;
    memset(&info, 0, sizeof(info));
    BITMAPINFOHEADER& header = info.bmiHeader;
    header.biSize = sizeof(BITMAPINFOHEADER);
    // A size too large for LONG turns negative here and is then refused by SectionBytes.
    header.biWidth = static_cast<LONG>(nWidth);
    header.biHeight = static_cast<LONG>(nHeight);
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(nDepth);
    header.biCompression = BI_RGB;
    header.biSizeImage = nHeight * BytesPerLine(static_cast<int>(nWidth), nDepth);
    header.biClrUsed = nDepth == 1 || nDepth == 2 ? 2 : nDepth == 4 ? 16 : nDepth == 8 ? 256 : 0;
    header.biClrImportant = NumColorEntries(nDepth, 0, 0);
    // A palette image starts with a grey ramp until the caller sets its colours.
    const int nColors = static_cast<int>(header.biClrUsed);
    for (int i = 0; i < nColors; ++i)
    {
        // Spreads the entries evenly from black to white: with 16 colours entry 1 is 17 and entry
        // 15 is 255, with 2 colours they are 0 and 255.
        const BYTE v = static_cast<BYTE>(nColors > 1 ? i * 255 / (nColors - 1) : 0);
        info.bmiColors[i] = Quad(v, v, v);
    }
    return SetBitmapExt(reinterpret_cast<BITMAPINFO*>(&info), NULL);
}

BOOL CDIBSectionLite::Copy(CDIBSectionLite& source)
{
    // Onto itself the image stays as it is: emptying it first would lose the pixels to copy.
    if (&source == this)
        return IsValid();
    const BOOL bResult = SetBitmapExt(source.GetBitmapInfo(), source.GetDIBits());
    if (bResult)
    {
        // The colour table comes before CreatePalette, which reads the colours back from the
        // section.
        SetColorTable(source.GetColorTableSize(), source.GetColorTable());
        CreatePalette();
        // GetDither reports the effective setting, so a wish stored in a source of 8 bits or less
        // is not carried over.
        SetDither(source.GetDither());
    }
    return bResult;
}

// ---- Colour table and palette ----------------------------------------------------------------------

BOOL CDIBSectionLite::SetColorTable(UINT nNumColors, RGBQUAD* pColors)
{
    // Changes the table inside the GDI section, which is what drawing uses. The copy in m_DIBinfo
    // is left alone; FillDIBColorTable writes that one, and m_Palette follows only when
    // CreatePalette is called again.
    if (m_hBitmap == NULL || pColors == NULL || nNumColors == 0 || nNumColors > 256 || m_iColorTableSize == 0)
        return FALSE;
    HDC hScreen = ::GetDC(NULL);
    HDC hdc = ::CreateCompatibleDC(hScreen);
    if (hScreen != NULL)
        ::ReleaseDC(NULL, hScreen);
    if (hdc == NULL)
        return FALSE;
    // GDI reaches the colour table of a section only through a device context that has it
    // selected.
    HGDIOBJ hOld = ::SelectObject(hdc, m_hBitmap);
    const UINT nSet = ::SetDIBColorTable(hdc, 0, nNumColors, pColors);
    ::SelectObject(hdc, hOld);
    ::DeleteDC(hdc);
    return nSet != 0;
}

BOOL CDIBSectionLite::FillDIBColorTable(UINT nNumColors, RGBQUAD* pColors)
{
    if (m_hBitmap == NULL || pColors == NULL || nNumColors == 0 || nNumColors > 256 || m_iColorTableSize == 0)
        return FALSE;
    const BITMAPINFOHEADER& header = m_DIBinfo.bmiHeader;
    UINT nMax = header.biClrUsed;
    if (nMax == 0)
    {
        // A count of 0 in the header means the full table for the depth, so 4 bits give 16
        // entries.
        const int nBits = header.biBitCount * header.biPlanes;
        nMax = nBits >= 9 ? 256 : 1u << nBits;
    }
    if (nMax > 256)
        nMax = 256;
    const UINT nCount = nNumColors < nMax ? nNumColors : nMax;
    for (UINT i = 0; i < nCount; ++i)
    {
        m_DIBinfo.bmiColors[i] = pColors[i];
        // The reserved byte is cleared whatever the caller's colours carry in it.
        m_DIBinfo.bmiColors[i].rgbReserved = 0;
    }
    return TRUE;
}

BOOL CDIBSectionLite::CreateHalftonePalette(CPalette& palette, int nNumColors)
{
    palette.DeleteObject();
    int nCount;
    // Only three sizes are made: 1 and 2 give 2 entries, 3 to 16 give 16, and everything else, 0
    // and negative counts included, gives 256.
    if (nNumColors <= 0 || nNumColors > 256)
        nCount = 256;
    else if (nNumColors <= 2)
        nCount = 2;
    else if (nNumColors <= 16)
        nCount = 16;
    else
        nCount = 256;

    LogPalette256 record;
    record.palNumEntries = static_cast<WORD>(nCount);
    for (int i = 0; i < nCount; ++i)
    {
        int nSource = i;
        // Two colours are black and white, from the ends of the standard table. Sixteen take its
        // first eight and last eight entries, so entry 8 comes from 248 and entry 15 from 255.
        if (nCount == 2)
            nSource = i == 0 ? 0 : 255;
        else if (nCount == 16)
            nSource = i < 8 ? i : 248 + (i - 8);
        record.palPalEntry[i].peRed = ms_StdColors[nSource].rgbRed;
        record.palPalEntry[i].peGreen = ms_StdColors[nSource].rgbGreen;
        record.palPalEntry[i].peBlue = ms_StdColors[nSource].rgbBlue;
        record.palPalEntry[i].peFlags = 0;
    }
    return palette.CreatePalette(record.Get());
}

// Rebuilds m_Palette from the colours the section holds now, so it has to be called again after
// the table changes. If the table cannot be read, a halftone palette takes its place.
BOOL CDIBSectionLite::CreatePalette()
{
    m_Palette.DeleteObject();
    if (m_hBitmap == NULL)
        return FALSE;
    // Images without a colour table still get a palette, for display on devices that need one.
    if (m_iColorTableSize == 0)
        return CreateHalftonePalette(m_Palette, 256);

    RGBQUAD aColors[256];
    UINT nRead = 0;
    HDC hScreen = ::GetDC(NULL);
    if (hScreen == NULL)
        return CreateHalftonePalette(m_Palette, 0);
    HDC hdc = ::CreateCompatibleDC(hScreen);
    ::ReleaseDC(NULL, hScreen);
    if (hdc != NULL)
    {
        HGDIOBJ hOld = ::SelectObject(hdc, m_hBitmap);
        if (hOld != NULL)
        {
            nRead = ::GetDIBColorTable(hdc, 0, m_iColorTableSize, aColors);
            ::SelectObject(hdc, hOld);
        }
        ::DeleteDC(hdc);
    }
    if (nRead == 0)
        return CreateHalftonePalette(m_Palette, m_iColorTableSize);

    LogPalette256 record;
    record.palNumEntries = static_cast<WORD>(m_iColorTableSize);
    for (int i = 0; i < m_iColorTableSize; ++i)
    {
        // If GDI returns fewer colours than expected, the last one read fills the rest: with 10 of
        // 16 read, entries 10 to 15 repeat entry 9. The check for 0 above keeps the index valid.
        const RGBQUAD& c = i < static_cast<int>(nRead) ? aColors[i] : aColors[nRead - 1];
        record.palPalEntry[i].peRed = c.rgbRed;
        record.palPalEntry[i].peGreen = c.rgbGreen;
        record.palPalEntry[i].peBlue = c.rgbBlue;
        record.palPalEntry[i].peFlags = 0;
    }
    return m_Palette.CreatePalette(record.Get());
}

BOOL CDIBSectionLite::SetPalette(CPalette* pPalette)
{
    // The old palette goes first, so pPalette must not be m_Palette itself. The early returns
    // below leave the image without a palette, whereas a failure in SetLogPalette rebuilds one.
    m_Palette.DeleteObject();
    if (pPalette == NULL || pPalette->GetSafeHandle() == NULL)
        return FALSE;
    const int nEntries = pPalette->GetEntryCount();
    // The record below has room for 256 entries, so a larger palette is refused rather than cut.
    if (nEntries <= 0 || nEntries > 256)
        return FALSE;
    LogPalette256 record;
    // The count actually read is stored; if it is 0, SetLogPalette falls back to the image's own
    // colours.
    record.palNumEntries = static_cast<WORD>(pPalette->GetPaletteEntries(0, nEntries, record.palPalEntry));
    return SetLogPalette(record.Get());
}

BOOL CDIBSectionLite::SetLogPalette(LOGPALETTE* pLogPalette)
{
    if (pLogPalette == NULL || pLogPalette->palNumEntries == 0 || pLogPalette->palNumEntries > 256)
    {
        // FALSE means the given palette was not taken, while m_Palette is rebuilt from the section
        // if there is one.
        CreatePalette();
        return FALSE;
    }
    m_Palette.DeleteObject();
    if (!m_Palette.CreatePalette(pLogPalette))
    {
        CreatePalette();
        return FALSE;
    }
    // Without a colour table the palette serves for display only and there are no entries to
    // update.
    if (m_iColorTableSize == 0)
        return TRUE;
    RGBQUAD aColors[256];
    const UINT nCount = pLogPalette->palNumEntries;
    for (UINT i = 0; i < nCount; ++i)
        aColors[i] = Quad(pLogPalette->palPalEntry[i].peRed, pLogPalette->palPalEntry[i].peGreen,
                          pLogPalette->palPalEntry[i].peBlue);
    // This updates the header's copy of the colours and returns FALSE while there is no section.
    // The table GDI draws with changes only through SetColorTable.
    return FillDIBColorTable(nCount, aColors);
}
