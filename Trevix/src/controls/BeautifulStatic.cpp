/*
 * Draws the text of a static control with GDI+ in a chosen face, pixel size and colour on a plain
 * background. The setters store the look, and the ones for colours and text also repaint at once.
 * OnPaint composes background and text in a memory bitmap and copies it to the screen in one step,
 * which is why erasing is turned off. The Adjust methods measure the window's current text with
 * the same face and size and resize the control to fit, so text and font have to be set before
 * them.
 */
#include <Trevix/BeautifulStatic.h>
#include <Trevix/FontFactory.h>
#include <Trevix/GdiplusFace.h>
#include <memory>
#include <string.h>
#include <vector>
#include <wchar.h>

IMPLEMENT_DYNAMIC(CBeautifulStatic, CStatic)

BEGIN_MESSAGE_MAP(CBeautifulStatic, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace
{
// A family of the face as GDI+ can draw it (see GdiplusFace.h).
std::unique_ptr<Gdiplus::FontFamily> FamilyOf(const CString& StrFace)
{
    return std::unique_ptr<Gdiplus::FontFamily>(new Gdiplus::FontFamily(GdiplusFaceOf(StrFace)));
}
}

// The text colour is a GDI+ colour in the order alpha, red, green, blue. The background is a
// COLORREF with blue in the high byte: 0x00EAF2F1 is red 241, green 242, blue 234.
CBeautifulStatic::CBeautifulStatic()
    : m_fFontSize(15.0f),
      m_StrFace(gFontFactory.GetExistFontName(L"微软雅黑")),
      m_clrText(255, 77, 77, 77),
      m_clrBk(0x00EAF2F1),
      m_bHorCenter(false),
      m_bVerCenter(true),
      m_eFontStyle(Gdiplus::FontStyleRegular),
      m_eHorAlign(ETHALeft),
      m_dUserData(0.0)
{
}

CBeautifulStatic::~CBeautifulStatic()
{
}

void CBeautifulStatic::SetFontSize(float fSize)
{
    // Takes a negative height as its size, so -14 gives 14. Unlike the colour setters this does
    // not repaint.
    m_fFontSize = fSize < 0 ? -fSize : fSize;
}

void CBeautifulStatic::SetFontName(CString StrFace)
{
    m_StrFace = StrFace;
}

void CBeautifulStatic::SetTextColor(COLORREF clr)
{
    // A COLORREF has no alpha, so the text is made fully opaque.
    m_clrText = Gdiplus::Color(255, GetRValue(clr), GetGValue(clr), GetBValue(clr));
    RedrawNow();
}

void CBeautifulStatic::SetBKColor(COLORREF clr)
{
    m_clrBk = clr;
    RedrawNow();
}

void CBeautifulStatic::SetWindowTextW(const wchar_t* pszText)
{
    // The CWnd:: prefix calls the base method; without it this method would call itself.
    CWnd::SetWindowText(pszText);
    RedrawNow();
}

void CBeautifulStatic::RedrawNow()
{
    // The test lets the colour setters be used before the window exists. RDW_UPDATENOW paints
    // before the call returns.
    if (GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CBeautifulStatic::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CBeautifulStatic::OnPaint()
{
    // Constructed even when there is nothing to draw: it validates the window, and without that
    // WM_PAINT would keep coming.
    CPaintDC dcPaint(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    if (rcClient.IsRectEmpty())
        return;

    CDC dcMem;
    dcMem.CreateCompatibleDC(&dcPaint);
    // Made from the paint DC, because a new memory DC holds a monochrome bitmap and would yield
    // another one.
    HBITMAP hBitmap = ::CreateCompatibleBitmap(dcPaint.GetSafeHdc(), rcClient.Width(), rcClient.Height());
    HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), hBitmap);
    dcMem.FillSolidRect(&rcClient, m_clrBk);
    {
        // The GDI+ objects live in a block of their own, so that the Graphics is finished with
        // dcMem before the bitmap is copied and deselected.
        std::unique_ptr<Gdiplus::FontFamily> pFamily = FamilyOf(m_StrFace);
        Gdiplus::Font font(pFamily.get(), m_fFontSize, m_eFontStyle, Gdiplus::UnitPixel);
        Gdiplus::StringFormat format;
        format.SetLineAlignment(m_bVerCenter ? Gdiplus::StringAlignmentCenter : Gdiplus::StringAlignmentNear);
        format.SetAlignment(m_bHorCenter ? Gdiplus::StringAlignmentCenter : Gdiplus::StringAlignmentNear);
        // Text that does not fit is cut off without an ellipsis.
        format.SetTrimming(Gdiplus::StringTrimmingNone);

        CString StrText;
        GetWindowText(StrText);
        Gdiplus::Graphics graphics(dcMem.GetSafeHdc());
        Gdiplus::SolidBrush brush(m_clrText);
        const Gdiplus::RectF layout((Gdiplus::REAL)rcClient.left, (Gdiplus::REAL)rcClient.top,
                                    (Gdiplus::REAL)rcClient.Width(), (Gdiplus::REAL)rcClient.Height());
        graphics.DrawString(StrText, StrText.GetLength(), &font, layout, &format, &brush);
    }
    dcPaint.BitBlt(0, 0, rcClient.Width(), rcClient.Height(), &dcMem, 0, 0, SRCCOPY);
    ::SelectObject(dcMem.GetSafeHdc(), hOld);
    ::DeleteObject(hBitmap);
}

// Measures the window's text within the layout, where a width or height of 0 means no limit in
// that direction. Without a window the result is an empty rectangle.
Gdiplus::RectF CBeautifulStatic::MeasureText(const Gdiplus::RectF& layout, Gdiplus::FontStyle eStyle)
{
    Gdiplus::RectF bound(0, 0, 0, 0);
    if (GetSafeHwnd() == NULL)
        return bound;
    CString StrText;
    GetWindowText(StrText);
    std::unique_ptr<Gdiplus::FontFamily> pFamily = FamilyOf(m_StrFace);
    Gdiplus::Font font(pFamily.get(), m_fFontSize, eStyle, Gdiplus::UnitPixel);
    HDC hDC = ::GetDC(m_hWnd);
    {
        // The block destroys the Graphics before its DC is released.
        Gdiplus::Graphics graphics(hDC);
        graphics.MeasureString(StrText, StrText.GetLength(), &font, layout, &bound);
    }
    ::ReleaseDC(m_hWnd, hDC);
    return bound;
}

int CBeautifulStatic::GetTextWidth()
{
    // A width of 0 keeps the text from wrapping. Adding 1 before the cut to int leaves room for a
    // fraction: 52.3 gives 53.
    const Gdiplus::RectF bound = MeasureText(Gdiplus::RectF(0, 0, 0, m_fFontSize), Gdiplus::FontStyleRegular);
    return (int)(bound.Width + 1);
}

int CBeautifulStatic::GetTextHeight()
{
    CRect rcClient(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL)
        GetClientRect(&rcClient);
    // Here the client width limits the lines and the height is open, so wrapped text counts in
    // full. One font size is added as room: 36 measured at size 15 gives 51.
    const Gdiplus::RectF bound =
        MeasureText(Gdiplus::RectF(0, 0, (Gdiplus::REAL)rcClient.Width(), 0), Gdiplus::FontStyleRegular);
    return (int)(bound.Height + m_fFontSize);
}

CRect CBeautifulStatic::AdjustStaticSize(int* pWidth)
{
    CRect rcWindow(0, 0, 0, 0);
    if (GetSafeHwnd() == NULL)
        return rcWindow;
    // Sizes the control for a single line; a font size of 15 gives a height of 16. SWP_NOMOVE
    // makes the zero position count for nothing.
    SetWindowPos(NULL, 0, 0, GetTextWidth(), (int)(m_fFontSize + 1), SWP_NOMOVE | SWP_NOZORDER);
    GetWindowRect(&rcWindow);
    if (pWidth != NULL)
        *pWidth = rcWindow.Width();
    Invalidate();
    return rcWindow;
}

// Keeps the width and fits the height to the wrapped text; returns the new height, or 0 without a
// window.
int CBeautifulStatic::AdjustStaticHeight()
{
    if (GetSafeHwnd() == NULL)
        return 0;
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    const int nHeight = GetTextHeight();
    SetWindowPos(NULL, 0, 0, rcWindow.Width(), nHeight, SWP_NOMOVE | SWP_NOZORDER);
    Invalidate();
    return nHeight;
}
