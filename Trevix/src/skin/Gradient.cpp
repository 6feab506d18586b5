/*
 * Paints a colour fade once into an off-screen strip, which Draw then copies to a target DC as
 * often as needed. The Prepare methods choose two end colours, some of them by style and theme,
 * and end in one of two band painters, vertical or horizontal, which rebuild the memory DC and
 * fill up to 256 solid bands. A Prepare call must come before Draw, which does nothing while there
 * is no strip, and again after an assignment from another gradient.
 */
#include <Trevix/Gradient.h>
#include <Trevix/GuiDrawLayer.h>

namespace
{
const unsigned long StyleOffice = 0x8001;
const unsigned long StyleXP = 0x8002;
const int BandCount = 256;

struct Channels
{
    int r, g, b;
};

Channels Base(unsigned long clr)
{
    Channels c = {GetRValue(clr), GetGValue(clr), GetBValue(clr)};
    return c;
}

Channels Plus10(unsigned long clr)
{
    Channels c = {(GetRValue(clr) + 10) & 0xFF, (GetGValue(clr) + 10) & 0xFF, (GetBValue(clr) + 10) & 0xFF};
    return c;
}

// Thirty darker, not below 0 (the painters take unsigned channels).
Channels Minus30(const Channels& c)
{
    Channels d = {c.r > 30 ? c.r - 30 : 0, c.g > 30 ? c.g - 30 : 0, c.b > 30 ? c.b - 30 : 0};
    return d;
}

// The three theme colour pairs, chosen by the screen's nearest colour to the XP caption colour.
enum ThemeKind
{
    ThemeNone,
    ThemeBlue,    // 0xCF743B
    ThemeOlive,   // 0x7AAA9D
    ThemeSilver,  // 0xC9BEBC
    ThemeOther,
};

// The colours compared are in 0xBBGGRR order: 0xCF743B is (59, 116, 207), which GetRGBCaptionXP
// yields for a highlight colour of (49, 106, 197). ThemeNone asks for the plain colours;
// ThemeOther means that the theme is on but its colour is not one of the three.
ThemeKind Theme(CDC* pDC, unsigned long nStyle)
{
    if (GuiDrawLayer::m_Theme == 0 || nStyle == StyleOffice || pDC == NULL)
        return ThemeNone;
    switch (::GetNearestColor(pDC->GetSafeHdc(), GuiDrawLayer::GetRGBCaptionXP()))
    {
    case 0xCF743B:
        return ThemeBlue;
    case 0x7AAA9D:
        return ThemeOlive;
    case 0xC9BEBC:
        return ThemeSilver;
    default:
        return ThemeOther;
    }
}

// The light and the dark colour of a theme.
void ThemePair(ThemeKind kind, Channels& light, Channels& dark)
{
    switch (kind)
    {
    case ThemeBlue:
        light = {222, 234, 253};
        dark = {141, 178, 223};
        break;
    case ThemeOlive:
        light = {243, 251, 221};
        dark = {179, 194, 138};
        break;
    default:
        light = {248, 248, 250};
        dark = {165, 160, 184};
        break;
    }
}

// A recipe of two colour ends: without the theme the plain pair; with a known theme its light and
// dark colour, the light one first or second; with any other theme nothing is painted.
template <typename Paint>
void Recipe(CDC* pDC, unsigned long nStyle, const Channels& plainFirst, const Channels& plainSecond, bool bLightFirst,
            Paint paint)
{
    const ThemeKind kind = Theme(pDC, nStyle);
    // paint is what rebuilds the strip, so on this path the old one, if any, stays and Draw goes
    // on showing it.
    if (kind == ThemeOther)
        return;
    if (kind == ThemeNone)
    {
        paint(plainFirst, plainSecond);
        return;
    }
    Channels light, dark;
    ThemePair(kind, light, dark);
    if (bLightFirst)
        paint(light, dark);
    else
        paint(dark, light);
}

int BandEdge(int nBand, int nLength)
{
    // The division rounds up, so neighbouring bands share an edge without gap or overlap, and edge
    // 256 is exactly nLength. With 100 rows, edges 0 to 3 are 0, 1, 1, 2, which leaves band 1
    // empty. The product is 64 bits wide so that a long strip cannot overflow it.
    return static_cast<int>((static_cast<long long>(nBand) * nLength + BandCount - 1) / BandCount);
}

int BandChannel(unsigned int nStart, unsigned int nEnd, int i)
{
    // The ends are unsigned, so the difference is taken in double; a falling channel would wrap
    // otherwise. Dividing by 256 while i stops at 255 leaves the last band just short of the end:
    // 0 to 255 gives 127 at band 128 and 254 at band 255.
    const double v = static_cast<double>(nStart) +
                     static_cast<double>(i) * (static_cast<double>(nEnd) - static_cast<double>(nStart)) / BandCount;
    return static_cast<int>(v) & 0xFF;
}
}

CGradient::CGradient(CSize size) : m_pMemDC(NULL), m_pOldBitmap(NULL), m_size(size)
{
}

// A copy has the size but no strip of its own until it is prepared.
CGradient::CGradient(const CGradient& other) : m_pMemDC(NULL), m_pOldBitmap(NULL), m_size(other.m_size)
{
}

CGradient& CGradient::operator=(const CGradient& other)
{
    // The old strip has the old size, so it is dropped; the test keeps self-assignment from losing
    // a strip.
    if (this != &other)
    {
        Release();
        m_size = other.m_size;
    }
    return *this;
}

CGradient::~CGradient()
{
    Release();
}

void CGradient::Release()
{
    if (m_pMemDC != NULL)
    {
        // GDI cannot delete a bitmap while it is selected into a DC, so the previous one goes back
        // first and the strip's bitmap is deleted last.
        if (m_pOldBitmap != NULL)
            m_pMemDC->SelectObject(m_pOldBitmap);
        m_pOldBitmap = NULL;
        m_pMemDC->DeleteDC();
        delete m_pMemDC;
        m_pMemDC = NULL;
    }
    m_Bitmap.DeleteObject();
}

void CGradient::PrepareMemory(CDC* pDC)
{
    Release();
    if (pDC == NULL)
        return;
    m_pMemDC = new CDC;
    if (!m_pMemDC->CreateCompatibleDC(pDC))
    {
        delete m_pMemDC;
        m_pMemDC = NULL;
        return;
    }
    m_pMemDC->SetMapMode(MM_TEXT);
    // Made compatible with pDC, since a new memory DC holds a one-pixel monochrome bitmap and
    // would give a monochrome strip.
    if (m_Bitmap.CreateCompatibleBitmap(pDC, m_size.cx, m_size.cy))
        m_pOldBitmap = m_pMemDC->SelectObject(&m_Bitmap);
}

// Band i covers the rows from i x height / 256 up to (i + 1) x height / 256 (rounded up), so the
// bands fill the whole strip whatever its height and row r shows about band r x 256 / height;
// a strip under 256 rows leaves some bands without a row.
void CGradient::PrepareVertical(CDC* pDC, unsigned int r1, unsigned int g1, unsigned int b1, unsigned int r2,
                                unsigned int g2, unsigned int b2)
{
    PrepareMemory(pDC);
    if (m_pMemDC == NULL)
        return;
    for (int i = 0; i < BandCount; ++i)
    {
        const int nTop = BandEdge(i, m_size.cy);
        const int nBottom = BandEdge(i + 1, m_size.cy);
        if (nBottom <= nTop)
            continue;
        CBrush brush;
        brush.CreateSolidBrush(RGB(BandChannel(r1, r2, i), BandChannel(g1, g2, i), BandChannel(b1, b2, i)));
        CRect rc(0, nTop, m_size.cx, nBottom);
        m_pMemDC->FillRect(&rc, &brush);
    }
}

void CGradient::PrepareHorizontal(CDC* pDC, unsigned int r1, unsigned int g1, unsigned int b1, unsigned int r2,
                                  unsigned int g2, unsigned int b2)
{
    PrepareMemory(pDC);
    if (m_pMemDC == NULL)
        return;
    for (int i = 0; i < BandCount; ++i)
    {
        const int nLeft = BandEdge(i, m_size.cx);
        const int nRight = BandEdge(i + 1, m_size.cx);
        if (nRight <= nLeft)
            continue;
        CBrush brush;
        // The ends are swapped here: the second colour starts at the left edge and the first lies
        // at the right, so a caller's pair runs from right to left.
        brush.CreateSolidBrush(RGB(BandChannel(r2, r1, i), BandChannel(g2, g1, i), BandChannel(b2, b1, i)));
        CRect rc(nLeft, 0, nRight, m_size.cy);
        m_pMemDC->FillRect(&rc, &brush);
    }
}

void CGradient::PrepareVertical(CDC* pDC, unsigned long nStyle, unsigned long clr, int)
{
    const Channels top = {250, 250, 249};
    Recipe(pDC, nStyle, top, Minus30(Base(clr)), true, [&](const Channels& a, const Channels& b) {
        PrepareVertical(pDC, a.r, a.g, a.b, b.r, b.g, b.b);
    });
}

void CGradient::PrepareReverseVert(CDC* pDC, unsigned long nStyle, unsigned long clr)
{
    // The bottom is clr plus 10 and the top 30 below that: a channel of 200 gives 180 at the top
    // and 210 at the bottom.
    const Channels bottom = Plus10(clr);
    Recipe(pDC, nStyle, Minus30(bottom), bottom, false, [&](const Channels& a, const Channels& b) {
        PrepareVertical(pDC, a.r, a.g, a.b, b.r, b.g, b.b);
    });
}

void CGradient::PrepareReverseVertTab(CDC* pDC, unsigned long nStyle, unsigned long clr)
{
    const ThemeKind kind = Theme(pDC, nStyle);
    switch (kind)
    {
    case ThemeNone:
        PrepareReverseVert(pDC, nStyle, clr);
        break;
    case ThemeBlue:
        PrepareVertical(pDC, 216, 228, 243, 255, 255, 255);
        break;
    case ThemeOlive:
        PrepareVertical(pDC, 233, 237, 220, 255, 255, 255);
        break;
    case ThemeSilver:
        PrepareVertical(pDC, 234, 233, 239, 255, 255, 255);
        break;
    default:
        break;
    }
}

void CGradient::PrepareHorizontal(CDC* pDC, unsigned long nStyle, unsigned long clr)
{
    const Channels second = Plus10(clr);
    Recipe(pDC, nStyle, Minus30(second), second, false, [&](const Channels& a, const Channels& b) {
        PrepareHorizontal(pDC, a.r, a.g, a.b, b.r, b.g, b.b);
    });
}

void CGradient::PrepareReverseHor(CDC* pDC, unsigned long nStyle, unsigned long clr)
{
    const Channels first = Plus10(clr);
    Recipe(pDC, nStyle, first, Minus30(first), true, [&](const Channels& a, const Channels& b) {
        PrepareHorizontal(pDC, a.r, a.g, a.b, b.r, b.g, b.b);
    });
}

void CGradient::PrepareCaption(CDC* pDC, unsigned long nStyle)
{
    // Any theme takes the same fixed pair here, ThemeOther included, so a caption is repainted
    // where Recipe would leave the strip alone.
    if (Theme(pDC, nStyle) != ThemeNone)
    {
        PrepareVertical(pDC, 248, 248, 205, 249, 200, 102);
        return;
    }
    const Channels top =
        Base(nStyle == StyleXP ? GuiDrawLayer::GetRGBPressBXP() : GuiDrawLayer::GetRGBColorShadow(StyleOffice));
    const Channels bottom = Minus30(top);
    PrepareVertical(pDC, top.r, top.g, top.b, bottom.r, bottom.g, bottom.b);
}

void CGradient::PrepareCaptionVert(CDC* pDC, unsigned long nStyle)
{
    if (Theme(pDC, nStyle) != ThemeNone)
    {
        // The pair of PrepareCaption in reverse; since the band painter swaps the ends, (248, 248,
        // 205) lands on the left.
        PrepareHorizontal(pDC, 249, 200, 102, 248, 248, 205);
        return;
    }
    const Channels first =
        Base(nStyle == StyleXP ? GuiDrawLayer::GetRGBPressBXP() : GuiDrawLayer::GetRGBColorShadow(StyleOffice));
    const Channels second = Minus30(first);
    PrepareHorizontal(pDC, first.r, first.g, first.b, second.r, second.g, second.b);
}

void CGradient::PrepareTabs(CDC* pDC, unsigned long clr1, unsigned long clr2)
{
    PrepareVertical(pDC, GetRValue(clr1), GetGValue(clr1), GetBValue(clr1), GetRValue(clr2), GetGValue(clr2),
                    GetBValue(clr2));
}

void CGradient::PrepareReverseColorTab(CDC* pDC, unsigned long, unsigned long clr1, unsigned long clr2)
{
    PrepareTabs(pDC, clr1, clr2);
}

void CGradient::Draw(CDC* pDC, int x, int y, int nSrcX, int nSrcY, int nWidth, int nHeight, DWORD dwRop)
{
    if (pDC == NULL || m_pMemDC == NULL)
        return;
    pDC->BitBlt(x, y, nWidth, nHeight, m_pMemDC, nSrcX, nSrcY, dwRop);
}
