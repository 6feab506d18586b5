// Drawing helpers on memory device contexts: the face scheme's font objects, the memory DC, the
// tab strip's drawing layer and the gradient strips. Pixels are read back at sample points.
#include <gtest/gtest.h>
#include <fwtest/Hex.h>
#include <Trevix/FaceScheme.h>
#include <Trevix/FontFactory.h>
#include <Trevix/Gradient.h>
#include <Trevix/GuiDrawLayer.h>
#include <Trevix/MemDC.h>
#include <Trevix/SkinManager.h>
#include <fwtest/Canvas.h>
#include <memory>
#include <stdlib.h>
#include <vector>
#include <fwtest/Text.h>

using fwtest::Canvas;
using fwtest::HexColor;
using fwtest::Utf8;

namespace
{
// The description is zeroed before the query, so a handle GDI no longer knows yields height 0 and
// an empty face name instead of stack garbage. Checks on old handles below rely on that.
LOGFONTW FontOf(HGDIOBJ hFont)
{
    LOGFONTW font;
    memset(&font, 0, sizeof(font));
    ::GetObjectW(hFont, sizeof(font), &font);
    return font;
}

// Sets system colours for one test and puts the previous ones back.
class SysColors
{
public:
    // The current colours are read before the new ones are set; the other order would save the
    // replacements and leave them in place for the rest of the session, because SetSysColors
    // affects the whole desktop and not just this process.
    SysColors(std::initializer_list<std::pair<int, COLORREF>> colors)
    {
        for (const auto& c : colors)
        {
            m_elements.push_back(c.first);
            m_previous.push_back(::GetSysColor(c.first));
            m_values.push_back(c.second);
        }
        ::SetSysColors(static_cast<int>(m_elements.size()), m_elements.data(), m_values.data());
    }
    // Restores what was current at construction, so nested objects must end in reverse order,
    // which block scope guarantees.
    ~SysColors() { ::SetSysColors(static_cast<int>(m_elements.size()), m_elements.data(), m_previous.data()); }

private:
    // The three vectors run in parallel: entry i of each belongs to the same colour index. Their
    // data goes to SetSysColors as plain arrays with one shared count, so they must keep equal
    // lengths.
    std::vector<int> m_elements;
    std::vector<COLORREF> m_previous;
    std::vector<COLORREF> m_values;
};
}

// ---- Font objects ---------------------------------------------------------------------------------------

TEST(FaceSchemeFonts, FontObjectIsKeptWhileItsDescriptionHolds)
{
    CSkinManager::Purge();
    CFaceScheme scheme;
    scheme.Contruct(L"");
    CFont* normal = scheme.GetSysFontObject(ESFNormal);
    ASSERT_NE(nullptr, normal);
    // The raw handle is kept beside the CFont pointer because the same CFont can later wrap a
    // different font. Comparing pointers alone would not notice a font that was made again.
    const HGDIOBJ hFirst = normal->GetSafeHandle();
    ASSERT_NE(nullptr, hFirst);
    EXPECT_EQ(normal, scheme.GetSysFontObject(ESFNormal));
    EXPECT_EQ(hFirst, scheme.GetSysFontObject(ESFNormal)->GetSafeHandle()) << "not made again on every call";

    const LOGFONTW made = FontOf(hFirst);
    // A negative height asks for character height without internal leading, so the sign has to
    // survive the trip through GDI as well as the number.
    EXPECT_EQ(-14, made.lfHeight);
    EXPECT_EQ(400, made.lfWeight);
    EXPECT_EQ(Utf8(scheme.GetSysFont(ESFNormal)->lfFaceName), Utf8(made.lfFaceName));
    EXPECT_EQ(DEFAULT_CHARSET, made.lfCharSet);

    // Every other index shares one object made from the default font.
    CFont* other = scheme.GetSysFontObject(static_cast<E_SysFont>(7));
    EXPECT_EQ(other, scheme.GetSysFontObject(static_cast<E_SysFont>(4)));
    EXPECT_NE(normal, other);
    EXPECT_EQ(scheme.GetSysFont(static_cast<E_SysFont>(4))->lfHeight, FontOf(other->GetSafeHandle()).lfHeight);
}

// Windows keep the bare HFONT they were given and neither copy nor own it. The test therefore
// changes one description from -13 to -30 and back, and expects the CFont address to stay, the
// handle to change, and the first handle to remain alive and be picked up again.
TEST(FaceSchemeFonts, ReplacedFontStaysUsableForWindowsThatHoldIt)
{
    CSkinManager::Purge();
    CFaceScheme scheme;
    scheme.Contruct(L"");
    CFont* small = scheme.GetSysFontObject(ESFSmall);
    const HGDIOBJ hOld = small->GetSafeHandle();

    // The entry is edited in place with no notification, so the next GetSysFontObject call has to
    // find the difference by itself.
    scheme.m_aSysFont[ESFSmall].lfHeight = -30;
    EXPECT_EQ(small, scheme.GetSysFontObject(ESFSmall)) << "the same object";
    const HGDIOBJ hNew = small->GetSafeHandle();
    EXPECT_NE(hOld, hNew);
    EXPECT_EQ(-30, FontOf(hNew).lfHeight);
    // Had the old font been deleted, GetObjectW would fail and FontOf would return 0 here.
    EXPECT_EQ(-13, FontOf(hOld).lfHeight) << "the handle handed out before is still a font";

    scheme.m_aSysFont[ESFSmall].lfHeight = -13;
    EXPECT_EQ(hOld, scheme.GetSysFontObject(ESFSmall)->GetSafeHandle()) << "an earlier font is taken again";
}

TEST(FaceSchemeFonts, CreateFontFromHeightWeightAndFace)
{
    // The face name alone decides the character set, and the comparison is case-sensitive:
    // "System" gets ANSI_CHARSET while "system" gets the default like other faces.
    const struct
    {
        const wchar_t* face;
        BYTE charSet;
    } cases[] = {{L"System", ANSI_CHARSET}, {L"system", DEFAULT_CHARSET}, {L"Tahoma", DEFAULT_CHARSET}};
    for (const auto& c : cases)
    {
        LOGFONTW font;
        memset(&font, 0, sizeof(font));
        wcscpy(font.lfFaceName, c.face);
        font.lfHeight = -17;
        font.lfWeight = 700;
        font.lfItalic = TRUE;
        // This differs from both expected character sets, so a copied input value would show up.
        // The italic flag set above serves the same purpose.
        font.lfCharSet = 134;
        CFont object;
        EXPECT_EQ(1, CFaceScheme::CreateFontIndirectW(object, &font));
        const LOGFONTW made = FontOf(object.GetSafeHandle());
        EXPECT_EQ(c.charSet, made.lfCharSet);
        EXPECT_EQ(-17, made.lfHeight);
        EXPECT_EQ(700, made.lfWeight);
        EXPECT_EQ(0, made.lfItalic) << "only height, weight and face are taken";
    }
    // With a null description the call returns 0 and must leave the font already attached alone. A
    // stock font gives a handle that is easy to compare.
    CFont object;
    object.CreateStockObject(DEFAULT_GUI_FONT);
    const HGDIOBJ hStock = object.GetSafeHandle();
    EXPECT_EQ(0, CFaceScheme::CreateFontIndirectW(object, nullptr));
    EXPECT_EQ(hStock, object.GetSafeHandle());
    // The wrapper lets go of the stock handle before its destructor runs, since it did not create
    // that font and should not delete it.
    object.Detach();
}

TEST(FaceSchemeFonts, TradeFontUsesAnInstalledFace)
{
    // The table entry is static and shared with the rest of the program, so it is copied here and
    // written back on the last line. Checks in between must be EXPECT, because a failing ASSERT
    // would return before the entry is restored.
    LOGFONTW saved = CFaceScheme::m_astTradeFont[ESFTMid];
    LOGFONTW& font = CFaceScheme::m_astTradeFont[ESFTMid];
    memset(&font, 0, sizeof(font));
    wcscpy(font.lfFaceName, L"No Such Face");
    font.lfHeight = -22;
    font.lfItalic = TRUE;
    CFont object;
    // The caller supplies and owns the CFont; the function fills it and returns its address.
    EXPECT_EQ(&object, CSkinManager::Ins()->GetTradeFont(ESFTMid, object));
    const LOGFONTW made = FontOf(object.GetSafeHandle());
    // An uninstalled face is replaced by this one while height and italic are kept, unlike
    // CreateFontIndirectW above, which drops italic.
    EXPECT_EQ("宋体", Utf8(made.lfFaceName));
    EXPECT_EQ(-22, made.lfHeight);
    EXPECT_EQ(TRUE, made.lfItalic);
    font = saved;
}

// ---- Memory DC ---------------------------------------------------------------------------------------------

TEST(MemDC, PaintsOffScreenAndCopiesTheRectangleBack)
{
    Canvas canvas(40, 40);
    // The background colour must be set before the memory DC is built, because its pre-fill takes
    // this red from the target.
    canvas.DC().SetBkColor(RGB(255, 0, 0));
    const CRect rect(10, 10, 30, 30);
    {
        // The inner block matters: the copy to the canvas happens when memDC is destroyed. Drawing
        // uses the target's coordinates, so the fill at (12, 12) with size 8 covers canvas pixels
        // 12 to 19, and (15, 15) turns blue.
        CMemDC memDC(&canvas.DC(), rect);
        memDC.FillSolidRect(12, 12, 8, 8, RGB(0, 0, 255));
        memDC.FillSolidRect(0, 0, 5, 5, RGB(0, 255, 0));  // outside the rectangle: never copied
        EXPECT_EQ(HexColor(RGB(255, 255, 255)), HexColor(canvas.Pixel(15, 15))) << "nothing reaches the target before the end";
    }
    EXPECT_EQ(HexColor(RGB(0, 0, 255)), HexColor(canvas.Pixel(15, 15)));
    EXPECT_EQ(HexColor(RGB(255, 0, 0)), HexColor(canvas.Pixel(25, 25))) << "pre-filled with the target's background";
    EXPECT_EQ(HexColor(RGB(255, 0, 0)), HexColor(canvas.Pixel(10, 10)));
    // Right and bottom edges are exclusive, so (30, 30) is the first pixel past the rectangle and
    // keeps the canvas white.
    EXPECT_EQ(HexColor(RGB(255, 255, 255)), HexColor(canvas.Pixel(30, 30)));
    EXPECT_EQ(HexColor(RGB(255, 255, 255)), HexColor(canvas.Pixel(2, 2)));
    // The box around all non-white pixels must equal the rectangle exactly, which catches a copy
    // that is one pixel too large, too small or shifted.
    EXPECT_EQ(CRect(10, 10, 30, 30), canvas.BoundsOfOther(RGB(255, 255, 255)));
}

// ---- Drawing layer: colours -------------------------------------------------------------------------------

TEST(GuiDrawLayer, TabColours)
{
    // Indices do not simply repeat after ten: 1 and 11 agree, but 10 and 20 do not. A negative
    // index is accepted and gives the same colour as 0, 7 and 20.
    const struct
    {
        int index;
        unsigned long colour;
    } cases[] = {{1, 0xE6AE93}, {4, 0xBDBDF4}, {10, 0xBDBDF4}, {11, 0xE6AE93}, {20, 0xA5CAF7},
                 {7, 0xA5CAF7}, {0, 0xA5CAF7}, {-3, 0xA5CAF7}, {19, 0xEDC7B4}};
    for (const auto& c : cases)
    {
        unsigned long first = 0, second = 0;
        GuiDrawLayer::GetNextColor(c.index, first, second);
        EXPECT_EQ(HexColor(0xFFFFFF), HexColor(first)) << "index " << c.index;
        EXPECT_EQ(HexColor(c.colour), HexColor(second)) << "index " << c.index;
    }
}

TEST(GuiDrawLayer, SmoothColours)
{
    // Steps count from 1, and each channel moves by the whole part of (to - from) / (count - 1).
    // From 255 to 0 in 5 steps that is -63, so step 3 gives 255 - 126 = 129 = 0x81. The final step
    // of three is the exact end colour, 0xFF, and not 2 x 127 = 254.
    const struct
    {
        unsigned long from, to;
        int step, count;
        unsigned long expected;
    } cases[] = {
        {0x000000, 0x0000FF, 2, 3, 0x00007F}, {0x000000, 0x0000FF, 3, 3, 0x0000FF}, {0x000000, 0x0000FF, 1, 3, 0x000000},
        {0x000000, 0x0000FF, 2, 2, 0x000000}, {0x000000, 0x0000FF, 4, 3, 0x000000}, {0x000000, 0x0000FF, 0, 5, 0x000000},
        {0x0000FF, 0x000000, 3, 5, 0x000081}, {0x102030, 0x405060, 2, 4, 0x203040},
    };
    for (const auto& c : cases)
    {
        // No case expects this start value, so a call that leaves the result unwritten fails. Step
        // 0, a step past the count and a count of 2 must still write 0.
        unsigned long result = 0x123456;
        GuiDrawLayer::GetSmoothColor(c.from, c.to, c.step, c.count, result);
        EXPECT_EQ(HexColor(c.expected), HexColor(result)) << "step " << c.step << " of " << c.count;
    }
}

TEST(GuiDrawLayer, ColoursFromSystemColours)
{
    SysColors colors({{COLOR_BTNFACE, 0xF0F0F0}, {COLOR_HIGHLIGHT, 0x800000}, {COLOR_BTNSHADOW, 0xA0A0A0}});
    // Each channel is 3 x 240 / 4 + 61 = 241 = 0xF1. The caption below adds 10 to each highlight
    // channel; COLORREF stores blue in the high byte, so 0x800000 becomes red 10, green 10, blue
    // 0x8A.
    EXPECT_EQ(HexColor(0xF1F1F1), HexColor(GuiDrawLayer::GetRGBColorXP()));
    EXPECT_EQ(HexColor(RGB(10, 10, 0x8A)), HexColor(GuiDrawLayer::GetRGBCaptionXP()));
    EXPECT_EQ(HexColor(RGB(177, 177, 209)), HexColor(GuiDrawLayer::GetRGBPressBXP()));
    EXPECT_EQ(HexColor(0x666666), HexColor(GuiDrawLayer::GetRGBColorGrayText()));
    EXPECT_EQ(HexColor(0xF0F0F0), HexColor(GuiDrawLayer::GetRGBColorFace(0x8002))) << "no theme: the face colour";
    EXPECT_EQ(HexColor(0xA0A0A0), HexColor(GuiDrawLayer::GetRGBColorShadow(0x8001)));
    // Darkening by 15 takes 255 to 240, and darkening by 255 takes 0x80 down to 0 without wrapping
    // round.
    EXPECT_EQ(HexColor(0xF0F0F0), HexColor(GuiDrawLayer::DarkenColor(15, 0xFFFFFF)));
    EXPECT_EQ(HexColor(0x000000), HexColor(GuiDrawLayer::DarkenColor(255, 0x808080)));
    EXPECT_EQ(0, GuiDrawLayer::IsGrayed());
    {
        // Only the face colour is replaced; when the block ends the outer 0xF0F0F0 returns, not
        // the machine's own setting.
        SysColors grey({{COLOR_BTNFACE, 0xC0C0C0}});
        EXPECT_EQ(1, GuiDrawLayer::IsGrayed());
    }
    {
        SysColors blue({{COLOR_BTNFACE, 0xD81020}});
        EXPECT_EQ(1, GuiDrawLayer::IsGrayed());
    }
}

TEST(GuiDrawLayer, LightenedColoursOfDistinctChannels)
{
    // Channels that differ, so a shift, a factor or a channel taken from the wrong colour shows.
    SysColors colors({{COLOR_BTNFACE, RGB(200, 100, 40)},
                      {COLOR_HIGHLIGHT, RGB(40, 80, 200)},
                      {COLOR_BTNSHADOW, RGB(128, 64, 32)},
                      {COLOR_BTNHIGHLIGHT, 0x123456}});
    // The shifted rows fit one rule: shift each channel right, take the gap between the largest
    // result and 255, drop the whole part of gap x factor, and add the remainder to all channels.
    // For "pressed", (40, 80, 200) >> 2 is (10, 20, 50); the gap is 205, 205 x 0.21 gives 43, and
    // 205 - 43 = 162 is added, making (172, 182, 212).
    const struct
    {
        const char* what;
        unsigned long (*colour)();
        COLORREF expected;
    } cases[] = {
        {"white", &GuiDrawLayer::GetRGBColorWhite, 0xFFFFFF},
        {"button highlight", &GuiDrawLayer::GetRGBColorBTNHigh, 0x123456},
        {"XP face: 3c/4 + 61", &GuiDrawLayer::GetRGBColorXP, RGB(211, 136, 91)},
        {"XP caption: highlight + 10", &GuiDrawLayer::GetRGBCaptionXP, RGB(50, 90, 210)},
        {"tabs: XP face, shift 0, 0.51", &GuiDrawLayer::GetRGBColorTabs, RGB(233, 158, 113)},
        {"skin menu: face, shift 2, 0.018", &GuiDrawLayer::GetRGBSkinMenu, RGB(252, 227, 212)},
        {"pressed: highlight, shift 2, 0.21", &GuiDrawLayer::GetRGBPressBXP, RGB(172, 182, 212)},
        {"menu: highlight, shift 3, 0.47", &GuiDrawLayer::GetRGBMenu, RGB(127, 132, 147)},
        {"title menu: shadow, shift 2, 0.8", &GuiDrawLayer::GetRGBTitleMenu, RGB(77, 61, 53)},
        {"background: highlight, shift 2, 0.14", &GuiDrawLayer::GetRGBFondoXP, RGB(187, 197, 227)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexColor(c.expected), HexColor(c.colour())) << c.what;
}

TEST(GuiDrawLayer, SystemVersionCode)
{
    // The structure size has to be filled in before the call, or GetVersionExW rejects it.
    OSVERSIONINFOW version = {sizeof(version)};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ASSERT_TRUE(::GetVersionExW(&version));
#pragma GCC diagnostic pop
    if (version.dwMajorVersion < 6)
        GTEST_SKIP() << "the codes name systems before major version 6";
    // The call comes before the check of m_SO on purpose: 0xFFFFFFFF is the same bit pattern as
    // -1, so the field must still hold its "not known" value after a failed lookup.
    EXPECT_EQ(-1, GuiDrawLayer::verSO());
    EXPECT_EQ(0xFFFFFFFFu, GuiDrawLayer::m_SO) << "an unknown system is asked again next time";
}

// ---- Drawing layer: text and marks ---------------------------------------------------------------------------

namespace
{
// A canvas with a large font selected and black text on a transparent background.
struct TextCanvas
{
    Canvas canvas;
    CFont font;
    CFont* pOld;

    TextCanvas(int cx, int cy) : canvas(cx, cy)
    {
        // Smoothing is turned off so that glyph pixels are plain black; together with the
        // transparent background, whatever is not white on the canvas is ink.
        font.CreateFont(-16, 0, 0, 0, 700, 0, 0, 0, DEFAULT_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, L"Tahoma");
        pOld = canvas.DC().SelectObject(&font);
        canvas.DC().SetBkMode(TRANSPARENT);
        canvas.DC().SetTextColor(RGB(0, 0, 0));
    }
    // The previous font goes back before the members are destroyed, since a font must not be
    // deleted while it is selected into a DC.
    ~TextCanvas() { canvas.DC().SelectObject(pOld); }
};
}

// The last argument picks horizontal (1) or vertical (0) measuring. Vertical width is that of one
// fixed wide character, whatever the text; vertical height is one ascent per character, so "Tab
// one" with its space counts 7. A null DC measures 0.
TEST(GuiDrawLayer, TextMeasures)
{
    TextCanvas t(200, 200);
    CDC& dc = t.canvas.DC();
    TEXTMETRICW metrics;
    dc.GetTextMetrics(&metrics);
    EXPECT_EQ(dc.GetTextExtent(CString(L"Tab one")).cx, GuiDrawLayer::GetTextWidth(&dc, L"Tab one", 1));
    EXPECT_EQ(dc.GetTextExtent(CString(L"攀")).cx, GuiDrawLayer::GetTextWidth(&dc, L"Tab one", 0));
    EXPECT_EQ(metrics.tmHeight, GuiDrawLayer::GetTextHeight(&dc, L"Tab one", 1));
    EXPECT_EQ(7 * metrics.tmAscent, GuiDrawLayer::GetTextHeight(&dc, L"Tab one", 0));
    EXPECT_EQ(0, GuiDrawLayer::GetTextWidth(nullptr, L"x", 1));
    EXPECT_EQ(0, GuiDrawLayer::GetTextHeight(nullptr, L"x", 0));
}

TEST(GuiDrawLayer, VerticalTextPlacement)
{
    TextCanvas t(300, 300);
    CDC& dc = t.canvas.DC();
    // By the vertical rules this is one wide character across and three ascents down, which bounds
    // the column checked below.
    const int w = GuiDrawLayer::GetTextWidth(&dc, L"ABC", 0);
    const int h = GuiDrawLayer::GetTextHeight(&dc, L"ABC", 0);
    // Right-aligned in a rectangle that starts at x = 100: the column ends at its right edge.
    GuiDrawLayer::DrawTextW(&dc, L"ABC", CRect(100, 20, 200, 280), 0x02 | 0x08, 0);
    const CRect ink = t.canvas.BoundsOfOther(RGB(255, 255, 255));
    ASSERT_FALSE(ink.IsRectEmpty());
    // Ink is narrower and shorter than the cells that hold it, so the column is checked against
    // limits and not exact edges. The two flags together push it to the right and to the bottom.
    EXPECT_GE(ink.left, 200 - w);
    EXPECT_LE(ink.right, 200);
    EXPECT_GE(ink.top, 280 - h);
    EXPECT_LE(ink.bottom, 280);
    EXPECT_GT(ink.Height(), 2 * ink.Width()) << "one character under the other";
}

TEST(GuiDrawLayer, HorizontalTextAndNothingToDraw)
{
    TextCanvas t(300, 100);
    CDC& dc = t.canvas.DC();
    // Four calls that must draw nothing share one check: empty text, a rectangle of zero width,
    // one of zero height, and a null DC.
    GuiDrawLayer::DrawTextW(&dc, L"", CRect(0, 0, 300, 100), 0, 1);
    GuiDrawLayer::DrawTextW(&dc, L"ABC", CRect(10, 10, 10, 90), 0, 1);
    GuiDrawLayer::DrawTextW(&dc, L"ABC", CRect(10, 10, 90, 10), 0, 0);
    GuiDrawLayer::DrawTextW(nullptr, L"ABC", CRect(0, 0, 300, 100), 0, 1);
    EXPECT_TRUE(t.canvas.BoundsOfOther(RGB(255, 255, 255)).IsRectEmpty());

    // A reversed rectangle is normalised; centred both ways.
    GuiDrawLayer::DrawTextW(&dc, L"ABC", CRect(300, 100, 0, 0), 0x10 | 0x20, 1);
    const CRect ink = t.canvas.BoundsOfOther(RGB(255, 255, 255));
    ASSERT_FALSE(ink.IsRectEmpty());
    // (300, 100, 0, 0) normalises to (0, 0, 300, 100), whose centre is (150, 50). The tolerance
    // allows for ink that does not sit in the middle of its character cells.
    EXPECT_NEAR(150, ink.CenterPoint().x, 3);
    EXPECT_NEAR(50, ink.CenterPoint().y, 4);
    EXPECT_LT(ink.Height(), ink.Width());
}

TEST(GuiDrawLayer, CheckMarkInTheCaptionColour)
{
    Canvas canvas(20, 20);
    GuiDrawLayer::DrawCheck(&canvas.DC(), CRect(2, 2, 16, 16));
    const CRect ink = canvas.BoundsOfOther(RGB(255, 255, 255));
    EXPECT_FALSE(ink.IsRectEmpty());
    EXPECT_TRUE(CRect(0, 0, 17, 17).PtInRect(ink.TopLeft()));
    // The colour is computed and not written as a number because it follows the machine's current
    // highlight colour.
    EXPECT_GT(canvas.Count(CRect(0, 0, 20, 20), GuiDrawLayer::GetRGBCaptionXP()), 10);
}

TEST(GuiDrawLayer, Icons)
{
    GuiDrawLayer layer;  // reads the size of the library's arrow bitmap
    EXPECT_EQ(nullptr, layer.GetIcon(0)) << "the layer's image list is never filled";
    EXPECT_EQ(nullptr, GuiDrawLayer::LoadIconW(0xFFFFFFFF));
    EXPECT_EQ(nullptr, GuiDrawLayer::LoadIconLib(59999));

    HICON hIcon = ::LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // the application icon
    ASSERT_NE(nullptr, hIcon);
    ICONINFO info;
    // GetIconInfo hands over new copies of the icon's bitmaps, which the caller must delete; the
    // colour bitmap is null for a monochrome icon. The icon itself is shared and is not destroyed.
    ASSERT_TRUE(::GetIconInfo(hIcon, &info));
    ::DeleteObject(info.hbmMask);
    if (info.hbmColor)
        ::DeleteObject(info.hbmColor);
    // An icon's hotspot is its centre, so the size is twice the hotspot: 16 gives 32. Only the low
    // eight bits are kept, so a size of 256 would come out as 0.
    EXPECT_EQ(CSize(static_cast<int>(2 * info.xHotspot) & 0xFF, static_cast<int>(2 * info.yHotspot) & 0xFF),
              GuiDrawLayer::GetSizeIcon(hIcon));
    EXPECT_EQ(CSize(0, 0), GuiDrawLayer::GetSizeIcon(nullptr));

    Canvas canvas(40, 40);
    GuiDrawLayer::DrawIcon(&canvas.DC(), CPoint(4, 4), CSize(32, 32), hIcon, 1);
    const CRect ink = canvas.BoundsOfOther(RGB(255, 255, 255));
    EXPECT_FALSE(ink.IsRectEmpty());
    EXPECT_TRUE(CRect(4, 4, 36, 36).PtInRect(ink.TopLeft()));
    // Nothing is checked afterwards; the test only needs a null DC to be tolerated.
    GuiDrawLayer::DrawIcon(nullptr, CPoint(4, 4), CSize(32, 32), hIcon, 0);
}

TEST(GuiDrawLayer, ShadeLeavesItsGapsAlone)
{
    // A background with three different channels stands out from the shade's own colours, so an
    // unchanged pixel can be recognised as never written.
    const COLORREF marker = RGB(0x12, 0x34, 0x56);
    Canvas canvas(30, 20, marker);
    GuiDrawLayer::DrawShade(CRect(0, 0, 30, 20), CPoint(0, 0), &canvas.DC());
    // Right edge: rows 2 and 3 untouched, the others written; bottom edge: column 3 and the
    // last four columns untouched.
    for (int x : {28, 29})
    {
        EXPECT_EQ(HexColor(marker), HexColor(canvas.Pixel(x, 2))) << x;
        EXPECT_EQ(HexColor(marker), HexColor(canvas.Pixel(x, 3))) << x;
        EXPECT_NE(HexColor(marker), HexColor(canvas.Pixel(x, 10))) << x;
    }
    for (int y : {18, 19})
    {
        EXPECT_EQ(HexColor(marker), HexColor(canvas.Pixel(3, y))) << y;
        EXPECT_EQ(HexColor(marker), HexColor(canvas.Pixel(26, y))) << y;
        EXPECT_NE(HexColor(marker), HexColor(canvas.Pixel(10, y))) << y;
    }
    // The shade touches only the two-pixel bands at the right and bottom edges, not the interior.
    EXPECT_EQ(HexColor(marker), HexColor(canvas.Pixel(15, 10)));
}

// ---- Gradient strips -------------------------------------------------------------------------------------------

namespace
{
// Prepares a strip of the given size and copies it whole onto a canvas.
template <typename Prepare>
void PaintStrip(Canvas& canvas, CSize size, Prepare prepare)
{
    // Preparing has to come before drawing, because a strip that has not been prepared copies
    // nothing.
    CGradient gradient(size);
    prepare(gradient, &canvas.DC());
    gradient.Draw(&canvas.DC(), 0, 0, 0, 0, size.cx, size.cy, SRCCOPY);
}
}

TEST(Gradient, VerticalBandsCoverTheWholeStrip)
{
    // There are 256 bands, and a row shows band row x 256 / height, rounded down. At height 600,
    // row 599 gives 255; at height 200, row 199 gives 254, because with fewer rows than bands some
    // are skipped.
    const struct
    {
        int height;
        int row;
        int band;
    } cases[] = {{600, 0, 0},   {600, 300, 128}, {600, 599, 255}, {200, 0, 0},
                 {200, 199, 254}, {200, 100, 128}, {256, 17, 17},  {100, 50, 128}};
    for (const auto& c : cases)
    {
        // No band can match this colour, since green is 0 in all of them, so an unpainted row
        // fails.
        Canvas canvas(10, c.height, RGB(1, 2, 3));
        PaintStrip(canvas, CSize(10, c.height),
                   [](CGradient& g, CDC* pDC) { g.PrepareVertical(pDC, 0u, 0u, 0u, 256u, 0u, 512u); });
        // Band i: i x (end - start) / 256 of the way, each channel modulo 256.
        EXPECT_EQ(HexColor(RGB(c.band, 0, (2 * c.band) & 0xFF)), HexColor(canvas.Pixel(5, c.row)))
            << "height " << c.height << " row " << c.row;
    }
}

TEST(Gradient, HorizontalRunsFromTheSecondColour)
{
    Canvas canvas(300, 4, RGB(1, 2, 3));
    PaintStrip(canvas, CSize(300, 4),
               [](CGradient& g, CDC* pDC) { g.PrepareHorizontal(pDC, 0u, 0u, 0u, 255u, 255u, 255u); });
    EXPECT_EQ(HexColor(0xFFFFFF), HexColor(canvas.Pixel(0, 2)));
    EXPECT_EQ(HexColor(RGB(0, 0, 0)), HexColor(canvas.Pixel(299, 2)));
    // With none of the starting colour left, all 300 columns were painted even though there are
    // only 256 bands.
    EXPECT_EQ(0, canvas.Count(CRect(0, 0, 300, 4), RGB(1, 2, 3)));
}

TEST(Gradient, Recipes)
{
    const COLORREF base = RGB(100, 150, 20);
    Canvas canvas(20, 256);
    PaintStrip(canvas, CSize(20, 256), [&](CGradient& g, CDC* pDC) { g.PrepareVertical(pDC, 0x8001ul, base, 0); });
    EXPECT_EQ(HexColor(RGB(250, 250, 249)), HexColor(canvas.Pixel(3, 0)));
    // The last band stops one step short of base - 30, which is clamped at 0 for blue.
    const COLORREF last = canvas.Pixel(3, 255);
    // The last band is 255/256 of the way: red runs from 250 towards 70 and reaches about 70.7, so
    // one unit of rounding is allowed.
    EXPECT_NEAR(70, GetRValue(last), 1);
    EXPECT_NEAR(120, GetGValue(last), 1);
    EXPECT_NEAR(0, GetBValue(last), 1);

    PaintStrip(canvas, CSize(20, 256), [&](CGradient& g, CDC* pDC) { g.PrepareReverseVert(pDC, 0x8002ul, base); });
    // The reverse strip starts at base - 20, which gives (80, 130, 0), and ends near base + 10.
    EXPECT_EQ(HexColor(RGB(80, 130, 0)), HexColor(canvas.Pixel(3, 0)));
    EXPECT_NEAR(110, GetRValue(canvas.Pixel(3, 255)), 1);

    PaintStrip(canvas, CSize(20, 256),
               [](CGradient& g, CDC* pDC) { g.PrepareTabs(pDC, RGB(0, 0, 0), RGB(0, 0, 255)); });
    EXPECT_EQ(HexColor(RGB(0, 0, 0)), HexColor(canvas.Pixel(3, 0)));
    // Row 128 of 256 is band 128: 128 x 255 / 256 = 127.5, cut to 127.
    EXPECT_EQ(HexColor(RGB(0, 0, 127)), HexColor(canvas.Pixel(3, 128)));
}

namespace
{
// Turns the theme flag on for one test.
struct ThemeOn
{
    ThemeOn() { GuiDrawLayer::m_Theme = 1; }
    // The flag goes to 0 and not to its earlier value, so these objects must not be nested.
    ~ThemeOn() { GuiDrawLayer::m_Theme = 0; }
};

// Highlight colours whose XP caption colour (each channel + 10) is one of the three theme colours.
const COLORREF HighlightBlue = 0xC56A31;    // caption 0xCF743B
// The bytes run blue, green, red, and 10 is 0x0A: 0x70, 0xA0, 0x93 become 0x7A, 0xAA, 0x9D. No
// channel overflows into the next.
const COLORREF HighlightOlive = 0x70A093;   // caption 0x7AAA9D
const COLORREF HighlightSilver = 0xBFB4B2;  // caption 0xC9BEBC
const COLORREF HighlightOther = 0x800000;   // caption 0x8A0A0A, no theme colour

bool Near(COLORREF expected, COLORREF actual)
{
    // The BYTE channels are promoted to int before subtracting, so a negative difference is
    // handled by abs and does not wrap.
    return abs(GetRValue(expected) - GetRValue(actual)) <= 1 && abs(GetGValue(expected) - GetGValue(actual)) <= 1 &&
           abs(GetBValue(expected) - GetBValue(actual)) <= 1;
}
}

TEST(Gradient, RecipeEndsWithAndWithoutTheme)
{
    // A plain function pointer lets the table hold lambdas, but only ones without captures; that
    // is why the rows spell the base colour out again.
    typedef void (*Prepare)(CGradient&, CDC*);
    // The base colour (100, 150, 20): + 10 gives (110, 160, 30), - 30 gives (70, 120, 0).
    const COLORREF none = RGB(1, 2, 3);
    const struct
    {
        const char* what;
        // The theme colours need both this flag and style 0x8002; with 0x8001 the plain recipe is
        // used. When the caption matches no theme colour, the reverse vertical strip leaves the
        // canvas as it was, while the caption strip still gets its theme colours.
        bool theme;
        COLORREF highlight;
        // Chooses the axis to sample: top and bottom rows when true, left and right columns when
        // false.
        bool vertical;
        Prepare prepare;
        COLORREF first;  // top or left
        COLORREF last;   // bottom or right (the last band, within one step)
    } cases[] = {
        {"vertical", false, HighlightOther, true,
         [](CGradient& g, CDC* pDC) { g.PrepareVertical(pDC, 0x8002ul, RGB(100, 150, 20), 0); },
         RGB(250, 250, 249), RGB(70, 120, 0)},
        {"reverse vertical", false, HighlightOther, true,
         [](CGradient& g, CDC* pDC) { g.PrepareReverseVert(pDC, 0x8002ul, RGB(100, 150, 20)); },
         RGB(80, 130, 0), RGB(110, 160, 30)},
        {"reverse vertical tab", false, HighlightOther, true,
         [](CGradient& g, CDC* pDC) { g.PrepareReverseVertTab(pDC, 0x8002ul, RGB(100, 150, 20)); },
         RGB(80, 130, 0), RGB(110, 160, 30)},
        {"horizontal", false, HighlightOther, false,
         [](CGradient& g, CDC* pDC) { g.PrepareHorizontal(pDC, 0x8002ul, RGB(100, 150, 20)); },
         RGB(110, 160, 30), RGB(80, 130, 0)},
        {"reverse horizontal", false, HighlightOther, false,
         [](CGradient& g, CDC* pDC) { g.PrepareReverseHor(pDC, 0x8002ul, RGB(100, 150, 20)); },
         RGB(80, 130, 0), RGB(110, 160, 30)},
        {"caption of the XP style", false, HighlightOther, true,
         [](CGradient& g, CDC* pDC) { g.PrepareCaption(pDC, 0x8002ul); }, RGB(177, 177, 209), RGB(147, 147, 179)},
        {"caption of the office style", false, HighlightOther, true,
         [](CGradient& g, CDC* pDC) { g.PrepareCaption(pDC, 0x8001ul); }, RGB(160, 160, 160), RGB(130, 130, 130)},
        {"vertical caption", false, HighlightOther, false,
         [](CGradient& g, CDC* pDC) { g.PrepareCaptionVert(pDC, 0x8001ul); }, RGB(130, 130, 130),
         RGB(160, 160, 160)},
        {"colour tab", false, HighlightOther, true,
         [](CGradient& g, CDC* pDC) { g.PrepareReverseColorTab(pDC, 7ul, RGB(10, 20, 30), RGB(200, 100, 0)); },
         RGB(10, 20, 30), RGB(200, 100, 0)},

        {"blue vertical", true, HighlightBlue, true,
         [](CGradient& g, CDC* pDC) { g.PrepareVertical(pDC, 0x8002ul, RGB(100, 150, 20), 0); },
         RGB(222, 234, 253), RGB(141, 178, 223)},
        {"blue reverse vertical", true, HighlightBlue, true,
         [](CGradient& g, CDC* pDC) { g.PrepareReverseVert(pDC, 0x8002ul, RGB(100, 150, 20)); },
         RGB(141, 178, 223), RGB(222, 234, 253)},
        {"blue reverse vertical tab", true, HighlightBlue, true,
         [](CGradient& g, CDC* pDC) { g.PrepareReverseVertTab(pDC, 0x8002ul, RGB(100, 150, 20)); },
         RGB(216, 228, 243), RGB(255, 255, 255)},
        {"blue horizontal", true, HighlightBlue, false,
         [](CGradient& g, CDC* pDC) { g.PrepareHorizontal(pDC, 0x8002ul, RGB(100, 150, 20)); },
         RGB(222, 234, 253), RGB(141, 178, 223)},
        {"blue reverse horizontal", true, HighlightBlue, false,
         [](CGradient& g, CDC* pDC) { g.PrepareReverseHor(pDC, 0x8002ul, RGB(100, 150, 20)); },
         RGB(141, 178, 223), RGB(222, 234, 253)},
        {"blue caption", true, HighlightBlue, true, [](CGradient& g, CDC* pDC) { g.PrepareCaption(pDC, 0x8002ul); },
         RGB(248, 248, 205), RGB(249, 200, 102)},
        {"blue vertical caption", true, HighlightBlue, false,
         [](CGradient& g, CDC* pDC) { g.PrepareCaptionVert(pDC, 0x8002ul); }, RGB(248, 248, 205),
         RGB(249, 200, 102)},
        {"olive vertical", true, HighlightOlive, true,
         [](CGradient& g, CDC* pDC) { g.PrepareVertical(pDC, 0x8002ul, RGB(100, 150, 20), 0); },
         RGB(243, 251, 221), RGB(179, 194, 138)},
        {"olive reverse vertical tab", true, HighlightOlive, true,
         [](CGradient& g, CDC* pDC) { g.PrepareReverseVertTab(pDC, 0x8002ul, RGB(100, 150, 20)); },
         RGB(233, 237, 220), RGB(255, 255, 255)},
        {"silver reverse horizontal", true, HighlightSilver, false,
         [](CGradient& g, CDC* pDC) { g.PrepareReverseHor(pDC, 0x8002ul, RGB(100, 150, 20)); },
         RGB(165, 160, 184), RGB(248, 248, 250)},
        {"silver reverse vertical tab", true, HighlightSilver, true,
         [](CGradient& g, CDC* pDC) { g.PrepareReverseVertTab(pDC, 0x8002ul, RGB(100, 150, 20)); },
         RGB(234, 233, 239), RGB(255, 255, 255)},
        {"theme with the office style is plain", true, HighlightBlue, true,
         [](CGradient& g, CDC* pDC) { g.PrepareVertical(pDC, 0x8001ul, RGB(100, 150, 20), 0); },
         RGB(250, 250, 249), RGB(70, 120, 0)},
        {"theme of no known colour paints nothing", true, HighlightOther, true,
         [](CGradient& g, CDC* pDC) { g.PrepareReverseVert(pDC, 0x8002ul, RGB(100, 150, 20)); }, none, none},
        {"caption of any theme colour", true, HighlightOther, true,
         [](CGradient& g, CDC* pDC) { g.PrepareCaption(pDC, 0x8002ul); }, RGB(248, 248, 205), RGB(249, 200, 102)},
    };
    for (const auto& c : cases)
    {
        SysColors colors({{COLOR_HIGHLIGHT, c.highlight}, {COLOR_BTNSHADOW, 0xA0A0A0}});
        // A null pointer leaves the flag at 0. Both this object and the system colours are undone
        // at the end of each pass, so rows do not affect one another.
        std::unique_ptr<ThemeOn> theme(c.theme ? new ThemeOn : nullptr);
        // At 256 pixels each band is exactly one pixel along either axis, so pixel 255 is the last
        // band.
        Canvas canvas(256, 256, none);
        PaintStrip(canvas, CSize(256, 256), c.prepare);
        const COLORREF first = c.vertical ? canvas.Pixel(3, 0) : canvas.Pixel(0, 3);
        const COLORREF last = c.vertical ? canvas.Pixel(3, 255) : canvas.Pixel(255, 3);
        EXPECT_EQ(HexColor(c.first), HexColor(first)) << c.what;
        EXPECT_TRUE(Near(c.last, last)) << c.what << ": expected about " << HexColor(c.last) << ", got " << HexColor(last);
    }
}

TEST(GuiDrawLayer, ThemeColoursFromTheCaptionColour)
{
    const COLORREF face = 0xF0F0F0;
    const COLORREF shadow = 0xA0A0A0;
    // Face and shadow follow different rules. With the theme on and style 0x8002, blue, olive and
    // the unknown colour use the caption colour itself as shadow, while silver has its own. That
    // silver shadow also applies with no theme, though the face then stays plain.
    const struct
    {
        const char* what;
        bool theme;
        COLORREF highlight;
        unsigned long style;
        COLORREF expectedFace;
        COLORREF expectedShadow;
    } cases[] = {
        {"blue", true, HighlightBlue, 0x8002, 0xF3C9AD, 0xCF743B},
        {"olive", true, HighlightOlive, 0x8002, 0xB9DEDC, 0x7AAA9D},
        {"silver", true, HighlightSilver, 0x8002, 0xF1E3E7, 0x8D787C},
        {"other theme colour", true, HighlightOther, 0x8002, face, 0x8A0A0A},
        {"office style", true, HighlightBlue, 0x8001, face, shadow},
        {"no theme", false, HighlightBlue, 0x8002, face, shadow},
        {"no theme, silver caption", false, HighlightSilver, 0x8002, face, 0x8D787C},
    };
    for (const auto& c : cases)
    {
        SysColors colors({{COLOR_BTNFACE, face}, {COLOR_BTNSHADOW, shadow}, {COLOR_HIGHLIGHT, c.highlight}});
        std::unique_ptr<ThemeOn> theme(c.theme ? new ThemeOn : nullptr);
        EXPECT_EQ(HexColor(c.expectedFace), HexColor(GuiDrawLayer::GetRGBColorFace(c.style))) << c.what;
        EXPECT_EQ(HexColor(c.expectedShadow), HexColor(GuiDrawLayer::GetRGBColorShadow(c.style))) << c.what;
    }
}

TEST(Gradient, NothingToCopyBeforePreparingOrInACopy)
{
    Canvas canvas(20, 20, RGB(9, 9, 9));
    CGradient gradient(CSize(20, 20));
    // Drawn before any Prepare call, so the canvas must keep its (9, 9, 9).
    gradient.Draw(&canvas.DC(), 0, 0, 0, 0, 20, 20, SRCCOPY);
    // Equal end colours make the strip solid red, so a single pixel is enough to tell whether it
    // was copied.
    gradient.PrepareTabs(&canvas.DC(), RGB(255, 0, 0), RGB(255, 0, 0));
    // Copying carries over the dimensions but not the painted strip, so a copy has to be prepared
    // again before it can draw.
    CGradient copy(gradient);
    copy.Draw(&canvas.DC(), 0, 0, 0, 0, 20, 20, SRCCOPY);
    EXPECT_EQ(HexColor(RGB(9, 9, 9)), HexColor(canvas.Pixel(10, 10)));
    EXPECT_EQ(CSize(20, 20), copy.GetDimensions());
    // The original still holds its strip after being copied, which shows that the copy did not
    // take it over.
    gradient.Draw(&canvas.DC(), 0, 0, 0, 0, 20, 20, SRCCOPY);
    EXPECT_EQ(HexColor(RGB(255, 0, 0)), HexColor(canvas.Pixel(10, 10)));
}
