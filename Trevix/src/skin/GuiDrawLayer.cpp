/*
 * Supplies the skin's drawing helpers: colours, an operating-system code, icons, a check mark, a
 * drop shadow and text in rows or columns. Colours taken from the system are read again at each
 * call, so they follow a change of the system colours, and some are replaced by fixed ones when
 * the screen's caption colour matches a known theme. CGradient reads m_Theme and several of these
 * colours for its fades. DrawTextW relies on the two measuring methods to place a column.
 */
#include <Trevix/GuiDrawLayer.h>
#include <Trevix/TrevixResource.h>

// All bits set means that verSO has no answer stored yet.
unsigned long GuiDrawLayer::m_SO = 0xFFFFFFFF;
unsigned long GuiDrawLayer::m_Style = 0x8001;
int GuiDrawLayer::m_Theme = 0;

namespace
{
const unsigned long StyleOffice = 0x8001;
const unsigned long StyleXP = 0x8002;

// The shift darkens the channels, then one equal amount is added to all three, which keeps their
// differences and so a trace of the hue. The amount is the distance of the largest channel from
// 255, less the share fFactor, so with a factor from 0 to 1 no channel passes 255. For (49, 106,
// 197), shift 2 and factor 0.21: (12, 26, 49), distance 206 less 43 is 163, giving (175, 189,
// 212).
unsigned long Lighten(COLORREF clr, int nShift, double fFactor)
{
    const int r = GetRValue(clr) >> nShift;
    const int g = GetGValue(clr) >> nShift;
    const int b = GetBValue(clr) >> nShift;
    int m = r > g ? r : g;
    m = m > b ? m : b;
    int d = 255 - m;
    d -= static_cast<int>(d * fFactor);
    return RGB((r + d) & 0xFF, (g + d) & 0xFF, (b + d) & 0xFF);
}

// The screen's nearest colour to the XP caption colour.
COLORREF NearestCaptionColor(HDC hdc)
{
    HDC hScreen = hdc != NULL ? hdc : ::GetDC(NULL);
    const COLORREF clr = ::GetNearestColor(hScreen, GuiDrawLayer::GetRGBCaptionXP());
    if (hdc == NULL)
        ::ReleaseDC(NULL, hScreen);
    return clr;
}
}

GuiDrawLayer::GuiDrawLayer() : m_sizeArrows(0, 0), m_nThumbWidth(::GetSystemMetrics(SM_CXHTHUMB))
{
    // Makes AfxGetResourceHandle answer with this library's own module instead of the program's,
    // so that the bitmap is looked up here.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    HBITMAP hBitmap = static_cast<HBITMAP>(
        ::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDB_TAB_ARROWS), IMAGE_BITMAP, 0, 0, 0));
    if (hBitmap != NULL)
    {
        BITMAP bm;
        if (::GetObjectW(hBitmap, sizeof(bm), &bm) != 0)
            m_sizeArrows = CSize(bm.bmWidth, bm.bmHeight);
        ::DeleteObject(hBitmap);
    }
}

GuiDrawLayer::~GuiDrawLayer()
{
    m_ImageList.DeleteImageList();
}

// ---- Colours ----------------------------------------------------------------------------------------

unsigned long GuiDrawLayer::GetRGBColorWhite()
{
    return RGB(255, 255, 255);
}

unsigned long GuiDrawLayer::GetRGBColorBTNHigh()
{
    return ::GetSysColor(COLOR_BTNHIGHLIGHT);
}

unsigned long GuiDrawLayer::GetRGBColorGrayText()
{
    return Lighten(RGB(0, 0, 0), 1, 0.6);
}

unsigned long GuiDrawLayer::GetRGBCaptionXP()
{
    const COLORREF clr = ::GetSysColor(COLOR_HIGHLIGHT);
    return RGB((GetRValue(clr) + 10) & 0xFF, (GetGValue(clr) + 10) & 0xFF, (GetBValue(clr) + 10) & 0xFF);
}

unsigned long GuiDrawLayer::GetRGBColorXP()
{
    const COLORREF clr = ::GetSysColor(COLOR_BTNFACE);
    // Three quarters plus 61 keeps each channel between 61 and 252, so no mask is needed.
    return RGB(GetRValue(clr) * 3 / 4 + 61, GetGValue(clr) * 3 / 4 + 61, GetBValue(clr) * 3 / 4 + 61);
}

unsigned long GuiDrawLayer::GetRGBColorTabs()
{
    return Lighten(GetRGBColorXP(), 0, 0.51);
}

unsigned long GuiDrawLayer::GetRGBSkinMenu()
{
    return Lighten(GetRGBColorFace(StyleOffice), 2, 0.018);
}

unsigned long GuiDrawLayer::GetRGBPressBXP()
{
    return Lighten(::GetSysColor(COLOR_HIGHLIGHT), 2, 0.21);
}

unsigned long GuiDrawLayer::GetRGBMenu()
{
    return Lighten(::GetSysColor(COLOR_HIGHLIGHT), 3, 0.47);
}

unsigned long GuiDrawLayer::GetRGBTitleMenu()
{
    return Lighten(::GetSysColor(COLOR_BTNSHADOW), 2, 0.8);
}

unsigned long GuiDrawLayer::GetRGBFondoXP()
{
    return Lighten(::GetSysColor(COLOR_HIGHLIGHT), 2, 0.14);
}

unsigned long GuiDrawLayer::GetRGBColorFace(unsigned long nStyle)
{
    if (m_Theme != 0 && nStyle != StyleOffice)
    {
        // Both sides are in 0xBBGGRR order: 0xCF743B, (59, 116, 207), gives 0xF3C9AD, (173, 201,
        // 243). A caption colour outside the three falls through to the system's button face.
        switch (NearestCaptionColor(NULL))
        {
        case 0x7AAA9D:
            return 0xB9DEDC;
        case 0xC9BEBC:
            return 0xF1E3E7;
        case 0xCF743B:
            return 0xF3C9AD;
        default:
            break;
        }
    }
    return ::GetSysColor(COLOR_BTNFACE);
}

unsigned long GuiDrawLayer::GetRGBColorShadow(unsigned long nStyle)
{
    const COLORREF clrNearest = NearestCaptionColor(NULL);
    if (nStyle == StyleXP)
    {
        if (m_Theme != 0 && clrNearest != 0xC9BEBC)
            return GetRGBCaptionXP();
        if (clrNearest == 0xC9BEBC)
            return 0x8D787C;
    }
    return ::GetSysColor(COLOR_BTNSHADOW);
}

unsigned long GuiDrawLayer::DarkenColor(long nAmount, unsigned long clr)
{
    // The amount runs from 0, unchanged, to 255, black, and must stay in that range for the
    // channels to stay in theirs. MulDiv rounds to nearest: amount 30 turns 200 into 200 x 225 /
    // 255 = 176.
    const int nKeep = 255 - nAmount;
    return RGB(::MulDiv(GetRValue(clr), nKeep, 255) & 0xFF, ::MulDiv(GetGValue(clr), nKeep, 255) & 0xFF,
               ::MulDiv(GetBValue(clr), nKeep, 255) & 0xFF);
}

int GuiDrawLayer::IsGrayed()
{
    const COLORREF clr = ::GetSysColor(COLOR_BTNFACE);
    const int r = GetRValue(clr), g = GetGValue(clr), b = GetBValue(clr);
    if (r == g && g == b && (b == 191 || b == 192))
        return 1;
    return b == 216 ? 1 : 0;
}

int GuiDrawLayer::verSO()
{
    if (m_SO != 0xFFFFFFFF)
        return static_cast<int>(m_SO);
    OSVERSIONINFOEXW version;
    memset(&version, 0, sizeof(version));
    version.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXW);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    BOOL bKnown = ::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&version));
    if (!bKnown)
    {
        // Some old systems refuse the longer record, so the call is repeated with the size of the
        // short one, whose fields are the first ones of the longer.
        version.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
        bKnown = ::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&version));
    }
#pragma GCC diagnostic pop
    if (!bKnown)
        return 0;
    const DWORD nMajor = version.dwMajorVersion;
    const DWORD nMinor = version.dwMinorVersion;
    int nResult = -1;
    bool bKeep = false;
    switch (version.dwPlatformId)
    {
    case VER_PLATFORM_WIN32s:
        nResult = 0x8008;
        bKeep = true;
        break;
    case VER_PLATFORM_WIN32_WINDOWS:
        if (nMajor == 4 && nMinor == 0)
            nResult = 0x8006;
        else if (nMajor == 4 && nMinor == 10)
            nResult = 0x8007;
        else if (nMajor == 4 && nMinor == 90)
        {
            nResult = 0x8009;
            bKeep = true;
        }
        break;
    case VER_PLATFORM_WIN32_NT:
        if (nMajor <= 4)
            nResult = 0x8003;
        else if (nMajor == 5 && nMinor == 0)
            nResult = 0x8004;
        else if (nMajor == 5 && nMinor == 1)
            nResult = 0x8005;
        bKeep = nResult != -1;
        break;
    default:
        break;
    }
    // A code kept here is answered from m_SO from then on. -1, for a version outside the list such
    // as 6.1, is worked out again at each call, and so are 0x8006 and 0x8007.
    if (bKeep)
        m_SO = static_cast<unsigned long>(nResult);
    return nResult;
}

void GuiDrawLayer::GetNextColor(int nIndex, unsigned long& clrFirst, unsigned long& clrSecond)
{
    static const unsigned long TabColors[11] = {0xA5CAF7, 0xE6AE93, 0x85DFFF, 0xBDDDD2, 0xBDBDF4, 0xEBC6D2,
                                                0xCCD3BA, 0xA5CAF7, 0xC5B1DB, 0xEDC7B4, 0xBDBDF4};
    // An index above 10 wraps by 10: 13 takes entry 3 and 20 takes entry 0, so entry 10 is reached
    // by index 10 alone. A negative index takes entry 0.
    const int k = nIndex <= 10 ? nIndex : nIndex % 10;
    clrFirst = 0xFFFFFF;
    clrSecond = k >= 1 && k <= 10 ? TabColors[k] : TabColors[0];
}

void GuiDrawLayer::GetSmoothColor(unsigned long clrFrom, unsigned long clrTo, int nStep, int nCount,
                                  unsigned long& clrResult)
{
    if (nCount < 3 || nStep < 1 || nStep > nCount || nStep == 1)
    {
        clrResult = clrFrom;
        return;
    }
    if (nStep == nCount)
    {
        clrResult = clrTo;
        return;
    }
    // The step width is a whole number, cut toward zero: from 0 to 100 in 4 steps it is 33, giving
    // 33 and 66, and the last step returns clrTo itself to absorb the remainder. A difference
    // smaller than nCount - 1 stays at clrFrom until that step.
    const int r = GetRValue(clrFrom) + (nStep - 1) * ((GetRValue(clrTo) - GetRValue(clrFrom)) / (nCount - 1));
    const int g = GetGValue(clrFrom) + (nStep - 1) * ((GetGValue(clrTo) - GetGValue(clrFrom)) / (nCount - 1));
    const int b = GetBValue(clrFrom) + (nStep - 1) * ((GetBValue(clrTo) - GetBValue(clrFrom)) / (nCount - 1));
    clrResult = RGB(r & 0xFF, g & 0xFF, b & 0xFF);
}

// ---- Icons and marks ------------------------------------------------------------------------------

HICON GuiDrawLayer::LoadIconW(UINT nID)
{
    if (nID == 0xFFFFFFFF)
        return NULL;
    HINSTANCE hInstance = AfxFindResourceHandle(MAKEINTRESOURCEW(nID), RT_BITMAP);
    return static_cast<HICON>(
        ::LoadImageW(hInstance, MAKEINTRESOURCEW(nID), IMAGE_ICON, 16, 16, LR_LOADMAP3DCOLORS));
}

HICON GuiDrawLayer::LoadIconLib(UINT nID)
{
    HINSTANCE hInstance = AfxFindResourceHandle(MAKEINTRESOURCEW(nID), RT_GROUP_ICON);
    return static_cast<HICON>(::LoadImageW(hInstance, MAKEINTRESOURCEW(nID), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
}

CSize GuiDrawLayer::GetSizeIcon(HICON hIcon)
{
    ICONINFO info;
    memset(&info, 0, sizeof(info));
    if (hIcon == NULL || !::GetIconInfo(hIcon, &info))
        return CSize(0, 0);
    // GetIconInfo creates both bitmaps for the caller, so they are deleted here or each call would
    // leak them.
    if (info.hbmMask != NULL)
        ::DeleteObject(info.hbmMask);
    if (info.hbmColor != NULL)
        ::DeleteObject(info.hbmColor);
    // For an icon the hotspot is its centre, so twice the hotspot is the size: 8 gives 16.
    return CSize(static_cast<int>((info.xHotspot * 2) & 0xFF), static_cast<int>((info.yHotspot * 2) & 0xFF));
}

void GuiDrawLayer::DrawIcon(CDC* pDC, CPoint pt, CSize size, HICON hIcon, int bEnabled)
{
    if (pDC == NULL)
        return;
    pDC->DrawState(pt, size, hIcon, DST_ICON | (bEnabled ? DSS_NORMAL : DSS_DISABLED), static_cast<HBRUSH>(NULL));
}

void GuiDrawLayer::DrawCheck(CDC* pDC, CRect rc)
{
    if (pDC == NULL)
        return;
    const int nHalf = rc.Height() / 2 - 2;
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, GetRGBCaptionXP());
    CPen* pOldPen = pDC->SelectObject(&pen);
    // Three strokes, each one pixel higher, make the mark thick. For a rectangle of (0, 0, 16, 16)
    // the first runs from (1, 9) through (3, 14) towards (15, 2), whose own pixel LineTo leaves
    // out.
    for (int k = 0; k < 3; ++k)
    {
        pDC->MoveTo(rc.left + 1, rc.top + nHalf + 3 - k);
        pDC->LineTo(rc.left + 3, rc.bottom - 2 - k);
        pDC->MoveTo(rc.left + 3, rc.bottom - 2 - k);
        pDC->LineTo(rc.right - 1, rc.top + 2 - k);
    }
    pDC->SelectObject(pOldPen);
}

void GuiDrawLayer::DrawShade(CRect rc, CPoint ptScreen, CDC* pDC)
{
    if (pDC == NULL)
        return;
    const int w = rc.Width();
    const int h = rc.Height();
    HDC hScreen = ::GetDC(NULL);
    if (hScreen == NULL)
        return;
    const int sx = ptScreen.x;
    const int sy = ptScreen.y;
    // i = 1 is the outermost line of the shadow and i = 2 the one inside it, twice as dark, so the
    // edge fades outwards. rc gives only the size: pixels are read from the screen at ptScreen and
    // written relative to the origin of pDC.
    for (int i = 1; i <= 2; ++i)
    {
        for (int row = 0; row < h; ++row)
        {
            // Rows 4 to 7 ramp the amount up, 6, 12, 18, 24 for i = 2, before the full 30; on a
            // tall enough shadow the last four rows ramp it down again from 24 to 6.
            const COLORREF clr = ::GetPixel(hScreen, sx + w - i, sy + row);
            if (row < 2)
                pDC->SetPixel(w - i, row, clr);
            else if (row >= 4 && row <= 7)
                pDC->SetPixel(w - i, row, DarkenColor(3 * i * (row - 3), clr));
            else if (row >= 8 && row <= h - 5)
                pDC->SetPixel(w - i, row, DarkenColor(15 * i, clr));
            else if (row >= h - 4 && row >= 4)
                pDC->SetPixel(w - i, row, DarkenColor(3 * i * (h - row), clr));
        }
        // Stops at w - 5, short of the corner that the loop above has drawn, so no pixel is
        // darkened twice.
        for (int col = 0; col <= w - 5; ++col)
        {
            const COLORREF clr = ::GetPixel(hScreen, sx + col, sy + h - i);
            if (col <= 2)
                pDC->SetPixel(col, h - i, clr);
            else if (col >= 4 && col <= 7)
                pDC->SetPixel(col, h - i, DarkenColor(3 * i * (col - 3), clr));
            else if (col >= 8)
                pDC->SetPixel(col, h - i, DarkenColor(15 * i, clr));
        }
    }
    ::ReleaseDC(NULL, hScreen);
}

// ---- Text -------------------------------------------------------------------------------------------

int GuiDrawLayer::GetTextWidth(CDC* pDC, const CString& StrText, int bHorizontal)
{
    if (pDC == NULL)
        return 0;
    if (bHorizontal)
        return pDC->GetTextExtent(StrText).cx;
    return pDC->GetTextExtent(CString(L"攀")).cx;
}

int GuiDrawLayer::GetTextHeight(CDC* pDC, const CString& StrText, int bHorizontal)
{
    if (pDC == NULL)
        return 0;
    TEXTMETRICW metrics;
    memset(&metrics, 0, sizeof(metrics));
    pDC->GetTextMetrics(&metrics);
    if (bHorizontal)
        return metrics.tmHeight;
    // Must use the same step per character as DrawTextW, tmAscent, or centred and bottom-aligned
    // columns would be misplaced.
    return StrText.GetLength() * metrics.tmAscent;
}

void GuiDrawLayer::DrawTextW(CDC* pDC, const CString& StrText, CRect rc, UINT nAlign, int bHorizontal)
{
    if (pDC == NULL || StrText.IsEmpty())
        return;
    rc.NormalizeRect();
    if (rc.Width() <= 0 || rc.Height() <= 0)
        return;
    if (bHorizontal)
    {
        UINT nFormat = DT_SINGLELINE;
        if (nAlign & 0x10)
            nFormat |= DT_CENTER;
        if (nAlign & 0x02)
            nFormat |= DT_RIGHT;
        if (nAlign & 0x20)
            nFormat |= DT_VCENTER;
        if (nAlign & 0x08)
            nFormat |= DT_BOTTOM;
        pDC->DrawText(StrText, &rc, nFormat);
        return;
    }
    const int w = GetTextWidth(pDC, StrText, 0);
    const int h = GetTextHeight(pDC, StrText, 0);
    int x = rc.left;
    int y = rc.top;
    // Right wins over centre, and bottom over middle, when both bits are set; with neither the
    // text starts at the left or top. Four characters with an ascent of 12, centred in a height of
    // 100, start 26 below the top.
    if (nAlign & 0x02)
        x = rc.right - w;
    else if (nAlign & 0x10)
        x = rc.left + (rc.Width() - w) / 2;
    if (nAlign & 0x08)
        y = rc.bottom - h;
    else if (nAlign & 0x20)
        y = rc.top + (rc.Height() - h) / 2;
    TEXTMETRICW metrics;
    memset(&metrics, 0, sizeof(metrics));
    pDC->GetTextMetrics(&metrics);
    for (int i = 0; i < StrText.GetLength(); ++i)
    {
        const wchar_t ch = StrText.GetAt(i);
        pDC->TextOut(x, y, &ch, 1);
        y += metrics.tmAscent;
    }
}

HICON GuiDrawLayer::GetIcon(int nIndex)
{
    if (m_ImageList.GetSafeHandle() == NULL)
        return NULL;
    // ExtractIcon makes a new icon, which the caller has to destroy.
    return m_ImageList.ExtractIcon(nIndex);
}

void GuiDrawLayer::DrawArrow(CDC*, CRect, int)
{
}
