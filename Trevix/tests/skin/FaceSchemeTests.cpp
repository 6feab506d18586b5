// The face scheme's model, default tables and lookups (no configuration files: each test runs in
// an empty scratch folder, so every value comes from the tables).
#include <gtest/gtest.h>
#include <Trevix/FaceScheme.h>
#include <Trevix/FontFactory.h>
#include <Trevix/SkinManager.h>
#include <share/TextCoding.h>
#include <fw/Wnd.h>
#include <fwtest/Text.h>
#include "SkinTestFixture.h"

using namespace trevixtest;
using fwtest::Utf8;

namespace
{
// Every value of these tests comes from the tables: the scratch folder holds no file.
class FaceSchemeTest : public SkinScratchTest
{
};

// Compares all bytes of the record, including whatever follows the terminator in lfFaceName. Two
// fonts that read the same but differ in those spare characters count as different, so equality
// here means the whole record was copied.
bool SameFont(const LOGFONTW& a, const LOGFONTW& b)
{
    return memcmp(&a, &b, sizeof(LOGFONTW)) == 0;
}
}

// ---- Constant tables ----------------------------------------------------------------------------------

TEST(FaceSchemeTables, CountsAndRowIndexes)
{
    // These sizes return as plain literals below, as loop limits and as buffers such as
    // colors[66]. A row added to a table has to be followed in those places too.
    EXPECT_EQ(66, CFaceScheme::GetSysColorObjectCount());
    EXPECT_EQ(96, CFaceScheme::GetSysColorTradeObjectCount());
    EXPECT_EQ(16, CFaceScheme::GetSysDefaultFontObjectCount());
    EXPECT_EQ(5, CFaceScheme::GetSysStyleArrayCount());
    // A row's position must equal its enum value. Later tests rely on this when they cast a row
    // number to E_SysColor and expect that row's default colour back.
    for (int i = 0; i < 66; ++i)
        EXPECT_EQ(i, CFaceScheme::GetSysColorObject(i)->m_eSysColor) << "system colour row " << i;
    for (int i = 0; i < 96; ++i)
        EXPECT_EQ(i, CFaceScheme::GetSysColorTradeObject(i)->m_eKey) << "trade colour row " << i;
}

TEST(FaceSchemeTables, SystemColourRows)
{
    // Colours are COLORREF values, laid out as 0x00BBGGRR: 0x52DF00 is red 0x00, green 0xDF and
    // blue 0x52. Keys are compared letter for letter, so respelling one in the table fails here.
    const struct
    {
        int index;
        const char* key;
        COLORREF clr;
    } rows[] = {
        {0, "ESCBackground", 0x282223}, {1, "ESCText", 0xC7C1BB},      {8, "ESCFall", 0x52DF00},
        {11, "ESCGridTitle", 0xE0FFFF}, {12, "ESCGridLine", 0x606060}, {13, "ESCGridSelected", 0x762C2A},
        {14, "ESCGridFixedBk", 0x282223}, {42, "ESCOtherFilds", 0xE0FFFF}, {59, "ESCOutsieVolume", 0x9999FF},
        {65, "ESCKMouseCursor", 0xFFFFFF},
    };
    for (const auto& row : rows)
    {
        const T_SysColorObject* p = CFaceScheme::GetSysColorObject(row.index);
        EXPECT_EQ(row.key, Utf8(p->m_StrBaseKey)) << "row " << row.index;
        EXPECT_EQ(row.clr, p->m_clrDefault) << "row " << row.index;
    }
}

TEST(FaceSchemeTables, TradeColourRowsStartEqualForBothSkins)
{
    const struct
    {
        int index;
        const char* key;
        COLORREF clr;
    } rows[] = {
        {0, "ESCTradeLoginBK", 0xEDEFF3},         {15, "ESCTradeTextRed", 0xF23030},
        {16, "ESCTradeTextGre", 0x2D9E00},        {38, "ESCTradeGridSel", 0xDBEBFE},
        {44, "ESCTradeGridButtonBKHot", 0x3072CB}, {69, "ESCTradeButtonGrayFramePress", 0x241BDA},
        {95, "ESCTradeComboxArrow", 0x000000},
    };
    // In these rows the key equals the base key, with no skin suffix. The trade colours keep one
    // value per skin inside the row instead, read through GetColor.
    for (const auto& row : rows)
    {
        const T_SysColorTradeObject* p = CFaceScheme::GetSysColorTradeObject(row.index);
        EXPECT_EQ(row.key, Utf8(p->m_StrKey)) << "row " << row.index;
        EXPECT_EQ(p->m_StrKey, p->m_StrBaseKey) << "row " << row.index;
        EXPECT_EQ(row.clr, p->GetColor(ESTWhite)) << "row " << row.index;
    }
    // The rows above only sample the white values; this loop covers the whole table, so a default
    // changed for one skin alone is noticed in any row.
    for (int i = 0; i < 96; ++i)
        EXPECT_EQ(CFaceScheme::GetSysColorTradeObject(i)->GetColor(ESTBlack),
                  CFaceScheme::GetSysColorTradeObject(i)->GetColor(ESTWhite))
            << "trade colour " << i;
}

TEST(FaceSchemeTables, TradeColourOfAnUnknownSkinIsGrey)
{
    // Works on a copy, because the table is shared by the whole process and a changed row would
    // show up in the other table tests.
    T_SysColorTradeObject row = *CFaceScheme::GetSysColorTradeObject(5);
    const E_SkinType other = static_cast<E_SkinType>(2);
    row.SetColor(ESTBlack, 0x010203);
    // Setting a colour for a skin that is neither black nor white must store nothing. Black then
    // still holds 0x010203 and white its default 0xFFFFFF; had 0x040506 landed in either, one of
    // the next two checks would fail.
    row.SetColor(other, 0x040506);
    EXPECT_EQ(0x010203u, row.GetColor(ESTBlack));
    EXPECT_EQ(0xFFFFFFu, row.GetColor(ESTWhite));
    EXPECT_EQ(0x6F6F6Fu, row.GetColor(other));
    EXPECT_EQ(0x6F6F6Fu, row.GetColor(static_cast<E_SkinType>(-1)));
}

TEST(FaceSchemeTables, DefaultFontValues)
{
    // Each font owns four consecutive rows: height, weight, character set, output precision. The
    // groups run big, normal, small, text, which is not the order of the font index (normal,
    // small, big, text), so a row can't be computed as index times four: the normal font has index
    // 0 but starts at row 4. Negative heights give the character height rather than the cell
    // height, as usual in a LOGFONT.
    const struct
    {
        int row;
        const char* key;
        long value;
    } rows[] = {
        {0, "BigFontHeight", -15},  {1, "BigFontWeigth", 400},       {3, "BigFontOutPrecision", 3},
        {4, "NormalFontHeight", -14}, {8, "SmallFontHeight", -13},   {11, "SmallFontOutPrecision", 3},
        {12, "TextFontHeight", -15}, {14, "TextFontCharSet", 0},     {15, "TextFontOutPrecision", 0},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(row.key, Utf8(CFaceScheme::GetSysDefaultFontObject(row.row)->m_StrBaseKey)) << "row " << row.row;
        EXPECT_EQ(row.value, CFaceScheme::GetSysDefaultFontObject(row.row)->m_nValue) << "row " << row.row;
    }
}

TEST(FaceSchemeTables, StyleNamesAnswerIndexZeroOutOfRange)
{
    EXPECT_EQ("自定义", Utf8(CFaceScheme::GetSysStyleArray(0)));
    EXPECT_EQ("深色红跌绿涨", Utf8(CFaceScheme::GetSysStyleArray(1)));
    EXPECT_EQ("浅色红涨绿跌", Utf8(CFaceScheme::GetSysStyleArray(4)));
    // -1 and 5 are the nearest values outside the valid range 0 to 4, so an off-by-one in either
    // bound shows here.
    EXPECT_EQ("自定义", Utf8(CFaceScheme::GetSysStyleArray(-1)));
    EXPECT_EQ("自定义", Utf8(CFaceScheme::GetSysStyleArray(5)));
}

namespace
{
// Filled by RecordBox. The callback has no context argument through which a test could pass its
// own list, so the texts are gathered at namespace scope and each user has to clear them first.
std::vector<std::string> g_boxes;
// Stands in for the message box: it keeps the text and answers IDOK at once, so a test run doesn't
// wait for a click.
int CALLBACK RecordBox(HWND, LPCWSTR text, LPCWSTR, UINT)
{
    g_boxes.push_back(Utf8(text));
    return IDOK;
}
}

TEST(FaceSchemeTables, TradeColourCheckPassesSilently)
{
    g_boxes.clear();
    AfxSetMessageBoxHook(RecordBox);
    CFaceScheme scheme;
    // EXPECT rather than ASSERT matters here: a failure must not leave the test body before the
    // hook is taken out again, or boxes raised by later tests would end up in g_boxes.
    EXPECT_EQ(1u, scheme.CheckTradeColor());
    AfxSetMessageBoxHook(nullptr);
    EXPECT_TRUE(g_boxes.empty());
}

// ---- Key names ----------------------------------------------------------------------------------------

TEST_F(FaceSchemeTest, SkinSuffixByType)
{
    // Types 2 and -1 match neither skin and give the bare key, with no suffix and no fallback to
    // one of the two skins.
    const struct
    {
        int type;
        const char* key;
    } cases[] = {{0, "ESCText_Black"}, {1, "ESCText_White"}, {2, "ESCText"}, {-1, "ESCText"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.key, Utf8(CFaceScheme::GetSkinKeyNameVal(static_cast<E_SkinType>(c.type), L"ESCText")))
            << "skin type " << c.type;
    // The skin manager starts white.
    EXPECT_EQ("ESCText_White", Utf8(CFaceScheme::ConvertToSkinVal(L"ESCText")));
}

TEST_F(FaceSchemeTest, FontKeyNamesSpellWeigth)
{
    // The getters are static and share one signature, so they fit in a table of plain function
    // pointers. "Weigth" is spelled as in the base keys of the default font table, for example
    // BigFontWeigth; the two spellings have to stay in step.
    typedef CString (*KeyName)();
    const struct
    {
        KeyName op;
        const char* key;
    } cases[] = {
        {CFaceScheme::GetKeyNameNormalFontName, "NormalFontName_White"},
        {CFaceScheme::GetKeyNameNormalFontHeight, "NormalFontHeight_White"},
        {CFaceScheme::GetKeyNameNormalFontWeight, "NormalFontWeigth_White"},
        {CFaceScheme::GetKeyNameNormalFontCharSet, "NormalFontCharSet_White"},
        {CFaceScheme::GetKeyNameNormalFontOutPrecision, "NormalFontOutPrecision_White"},
        {CFaceScheme::GetKeyNameSmallFontName, "SmallFontName_White"},
        {CFaceScheme::GetKeyNameSmallFontWeight, "SmallFontWeigth_White"},
        {CFaceScheme::GetKeyNameSmallFontOutPrecision, "SmallFontOutPrecision_White"},
        {CFaceScheme::GetKeyNameBigFontName, "BigFontName_White"},
        {CFaceScheme::GetKeyNameBigFontHeight, "BigFontHeight_White"},
        {CFaceScheme::GetKeyNameBigFontWeight, "BigFontWeigth_White"},
        {CFaceScheme::GetKeyNameBigFontCharSet, "BigFontCharSet_White"},
        {CFaceScheme::GetKeyNameTextFontName, "TextFontName_White"},
        {CFaceScheme::GetKeyNameTextFontHeight, "TextFontHeight_White"},
        {CFaceScheme::GetKeyNameTextFontWeight, "TextFontWeigth_White"},
        {CFaceScheme::GetKeyNameTextFontOutPrecision, "TextFontOutPrecision_White"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.key, Utf8(c.op()));
}

TEST_F(FaceSchemeTest, SetKeyNamesByFontIndex)
{
    CFaceScheme scheme;
    const struct
    {
        int font;
        const char* name;
        const char* height;
        const char* weight;
    } cases[] = {
        {0, "NormalFontName_White", "NormalFontHeight_White", "NormalFontWeigth_White"},
        {1, "SmallFontName_White", "SmallFontHeight_White", "SmallFontWeigth_White"},
        {2, "BigFontName_White", "BigFontHeight_White", "BigFontWeigth_White"},
        {3, "TextFontName_White", "TextFontHeight_White", "TextFontWeigth_White"},
    };
    // The index order is normal, small, big, text. Fresh strings in each round keep a name from
    // the previous font from passing as the result for this one.
    for (const auto& c : cases)
    {
        CString name, height, weight, charSet, outPrecision;
        scheme.SetKeyNames(static_cast<E_SysFont>(c.font), name, height, weight, charSet, outPrecision);
        EXPECT_EQ(c.name, Utf8(name)) << "font " << c.font;
        EXPECT_EQ(c.height, Utf8(height)) << "font " << c.font;
        EXPECT_EQ(c.weight, Utf8(weight)) << "font " << c.font;
    }
    // Index 4 is past the last font and must leave the outputs alone. Filling them with "x" first
    // tells an untouched string from one that was emptied.
    CString name = L"x", height = L"x", weight = L"x", charSet = L"x", outPrecision = L"x";
    scheme.SetKeyNames(static_cast<E_SysFont>(4), name, height, weight, charSet, outPrecision);
    EXPECT_EQ("x", Utf8(name));
    EXPECT_EQ("x", Utf8(outPrecision));
}

// ---- Building from the defaults ----------------------------------------------------------------------

TEST_F(FaceSchemeTest, BuildWithoutFilesGivesTableDefaults)
{
    CFaceScheme scheme;
    scheme.Contruct(L"");

    for (int i = 0; i < 66; ++i)
        EXPECT_EQ(CFaceScheme::GetSysColorObject(i)->m_clrDefault, scheme.GetSysColor(static_cast<E_SysColor>(i)))
            << "colour " << i;
    EXPECT_EQ(0x282223u, scheme.GetSysColor(ESCBackground));
    // m_StrKey lives in the static table, not in the scheme, so the suffixed key is state shared
    // by all schemes. The plain name remains available in m_StrBaseKey.
    EXPECT_EQ("ESCBackground_White", Utf8(CFaceScheme::GetSysColorObject(0)->m_StrKey));

    // The expected face goes through the font factory instead of being a literal, so the check
    // doesn't assume that this very font is installed on the machine.
    const std::wstring face = gFontFactory.GetExistFontName(L"微软雅黑");
    const struct
    {
        E_SysFont font;
        LONG height;
        BYTE outPrecision;
    } fonts[] = {{ESFNormal, -14, 3}, {ESFSmall, -13, 3}, {ESFBig, -15, 3}, {ESFText, -15, 0}};
    // The values trace back to the default font table: height -14 of the normal font is row 4, and
    // the text font alone has output precision 0, from row 15. Weight 400 is the normal weight of
    // a LOGFONT.
    for (const auto& f : fonts)
    {
        const LOGFONTW* p = scheme.GetSysFont(f.font);
        EXPECT_EQ(f.height, p->lfHeight) << "font " << f.font;
        EXPECT_EQ(400, p->lfWeight) << "font " << f.font;
        EXPECT_EQ(0, p->lfCharSet) << "font " << f.font;
        EXPECT_EQ(f.outPrecision, p->lfOutPrecision) << "font " << f.font;
        EXPECT_EQ(Utf8(face), Utf8(p->lfFaceName)) << "font " << f.font;
    }

    // Every view type has a face equal to the scheme's own colours and fonts.
    for (int v = 0; v < ViewTypeCount; ++v)
    {
        T_IoViewTypeFaceObject face;
        // ASSERT, because the comparisons below read the face that this call fills in and would
        // mean nothing after a failed lookup.
        ASSERT_EQ(1u, scheme.GetIoViewTypeFaceObject(ViewTypes()[v].m_pRuntimeClass, face)) << "view type " << v;
        EXPECT_EQ(0, memcmp(face.m_aColors, scheme.m_aSysColor, sizeof(face.m_aColors))) << "view type " << v;
        for (int f = 0; f < 4; ++f)
            EXPECT_TRUE(SameFont(face.m_aFonts[f], scheme.m_aSysFont[f])) << "view type " << v << " font " << f;
    }
    CFaceScheme::T_StyleData style;
    // No style set exists after this build, so even index 0 is out of range and the answer is 0.
    EXPECT_EQ(0u, scheme.GetStyleData(0, style));
}

TEST_F(FaceSchemeTest, OutOfRangeIndexesAnswerDefaults)
{
    CFaceScheme scheme;
    scheme.Contruct(L"");
    EXPECT_EQ(0xFFFFFFu, scheme.GetSysColor(static_cast<E_SysColor>(-1)));
    EXPECT_EQ(0xFFFFFFu, scheme.GetSysColor(static_cast<E_SysColor>(66)));
    // A default-constructed node holds the message font, which makes it the reference for what an
    // unknown font index returns.
    const CFontNode messageFont;
    EXPECT_TRUE(SameFont(messageFont, *scheme.GetSysFont(static_cast<E_SysFont>(4))));
    EXPECT_TRUE(SameFont(messageFont, *scheme.GetSysFont(static_cast<E_SysFont>(-1))));
    // Compares addresses, not contents: unknown indexes all lead to one fallback object, so
    // callers get a valid pointer but must not treat it as a font of their own.
    EXPECT_EQ(scheme.GetSysFont(static_cast<E_SysFont>(4)), scheme.GetSysFont(static_cast<E_SysFont>(9)));
    CFaceScheme::T_StyleData style;
    EXPECT_EQ(0u, scheme.GetStyleData(-1, style));
    T_IoViewTypeFaceObject face;
    // The cast selects the overload. A bare nullptr would be ambiguous between the CRuntimeClass
    // and the CWnd version.
    EXPECT_EQ(0u, scheme.GetIoViewTypeFaceObject(static_cast<CRuntimeClass*>(nullptr), face));
    // This class is real but not registered as a view type, so the build made no face for it.
    EXPECT_EQ(0u, scheme.GetIoViewTypeFaceObject(RUNTIME_CLASS(CTestOtherView), face));
}

TEST_F(FaceSchemeTest, NowUseSetAfterBuild)
{
    CFaceScheme scheme;
    scheme.Contruct(L"");
    COLORREF colors[66];
    // A non-zero fill proves that the call writes all 66 entries; a zeroed buffer would pass even
    // if nothing were written.
    memset(colors, 0xAB, sizeof(colors));
    // Colours and fonts differ after a build: the colours in use are all zero until
    // SetNowUseColors supplies them, while the fonts in use are already copies of the scheme's
    // own.
    scheme.GetNowUseColors(colors);
    for (int i = 0; i < 66; ++i)
        EXPECT_EQ(0u, colors[i]) << "colour " << i;
    CFontNode fonts[4];
    scheme.GetNowUseFonts(fonts);
    for (int f = 0; f < 4; ++f)
        EXPECT_TRUE(SameFont(fonts[f], scheme.m_aSysFont[f])) << "font " << f;

    colors[3] = 0x123456;
    scheme.SetNowUseColors(colors);
    COLORREF back[66];
    scheme.GetNowUseColors(back);
    EXPECT_EQ(0x123456u, back[3]);
    // The style sets stay read-only.
    EXPECT_EQ(0u, scheme.SetCustomStyleColors(colors));
    // Both setters answer 0, and the array stays empty, so a refused call doesn't create a style
    // set either.
    EXPECT_EQ(0u, scheme.SetStyleFonts(0, fonts));
    EXPECT_EQ(0, scheme.GetStyleDataArray().GetSize());
}

TEST_F(FaceSchemeTest, BuildCopiesFontsOfItselfNotOfTheCurrentInstance)
{
    CFaceScheme first;
    CFaceScheme second;
    // Constructing second made it the current instance. The test depends on this, since first must
    // be built while another scheme is current.
    ASSERT_EQ(&second, CFaceScheme::Instance());
    // A marker value: if the build of first read its fonts through Instance(), the height would
    // come out as -99 instead of the default -14.
    second.m_aSysFont[ESFNormal].lfHeight = -99;
    first.Contruct(L"");
    CFontNode fonts[4];
    first.GetNowUseFonts(fonts);
    EXPECT_EQ(-14, fonts[ESFNormal].lfHeight);
}

TEST_F(FaceSchemeTest, InstanceIsTheLastSchemeStillAlive)
{
    // Allocated on the heap so that the older scheme can be destroyed first; locals would always
    // go in reverse order of construction.
    CFaceScheme* first = new CFaceScheme;
    EXPECT_EQ(first, CFaceScheme::Instance());
    CFaceScheme* second = new CFaceScheme;
    EXPECT_EQ(second, CFaceScheme::Instance());
    // Destroying a scheme that is no longer current must leave the pointer to the newer one in
    // place. Only the end of the current scheme clears it.
    delete first;
    EXPECT_EQ(second, CFaceScheme::Instance());
    delete second;
    EXPECT_EQ(nullptr, CFaceScheme::Instance());
}

TEST_F(FaceSchemeTest, RebuildEmptiesChildFramesAndKeepsStyleSets)
{
    CFaceScheme scheme;
    scheme.Contruct(L"");
    CFaceScheme::T_StyleData style;
    style.m_StrName = L"系统方案";
    scheme.m_aStyleData.Add(style);
    // The address is made up and serves purely as a key. This works as long as the scheme compares
    // window pointers and doesn't look inside the window.
    T_ChildFrameFaceObject frame(reinterpret_cast<CWnd*>(0x1000), scheme.m_aSysColor, scheme.m_aSysFont);
    scheme.UpdateChildFrameFaceObjectList(frame);
    ASSERT_EQ(1, scheme.m_aChildFrameFace.GetSize());

    // The second build drops the child frame entry (1 to 0) but keeps the style set (1 to 1). Code
    // that relies on child frame faces has to add them again after a rebuild.
    scheme.Contruct(L"");
    EXPECT_EQ(0, scheme.m_aChildFrameFace.GetSize());
    EXPECT_EQ(1, scheme.GetStyleDataArray().GetSize());
}

// ---- Face lists -----------------------------------------------------------------------------------------

TEST_F(FaceSchemeTest, ViewTypeFaceListReplacesOrAppends)
{
    CFaceScheme scheme;
    scheme.Contruct(L"");
    // A build yields one face per registered view type; the later counts are measured against this
    // start value.
    const int nBuilt = static_cast<int>(scheme.m_aIoViewTypeFace.GetSize());
    ASSERT_EQ(ViewTypeCount, nBuilt);

    T_IoViewTypeFaceObject face;
    face.m_aColors[0] = 0x111111;
    scheme.UpdateIoViewTypeFaceObjectList(face);  // no class: ignored
    EXPECT_EQ(nBuilt, scheme.m_aIoViewTypeFace.GetSize());

    // This class already has a face from the build, so the entry is overwritten and the count
    // stays the same.
    face.m_pIoViewClass = RUNTIME_CLASS(CTestQuoteView);
    scheme.UpdateIoViewTypeFaceObjectList(face);
    EXPECT_EQ(nBuilt, scheme.m_aIoViewTypeFace.GetSize());
    T_IoViewTypeFaceObject back;
    ASSERT_EQ(1u, scheme.GetIoViewTypeFaceObject(RUNTIME_CLASS(CTestQuoteView), back));
    EXPECT_EQ(0x111111u, back.m_aColors[0]);

    // An unregistered class is accepted too: it finds no entry to replace and is appended, and can
    // then be looked up like the others.
    face.m_pIoViewClass = RUNTIME_CLASS(CTestOtherView);
    face.m_aColors[0] = 0x222222;
    scheme.UpdateIoViewTypeFaceObjectList(face);
    EXPECT_EQ(nBuilt + 1, scheme.m_aIoViewTypeFace.GetSize());
    ASSERT_EQ(1u, scheme.GetIoViewTypeFaceObject(RUNTIME_CLASS(CTestOtherView), back));
    EXPECT_EQ(0x222222u, back.m_aColors[0]);
}

TEST_F(FaceSchemeTest, ChildFrameFaces)
{
    CFaceScheme scheme;
    scheme.Contruct(L"");
    CWnd* const frameA = reinterpret_cast<CWnd*>(0x1000);
    CWnd* const frameB = reinterpret_cast<CWnd*>(0x2000);
    T_ChildFrameFaceObject face(frameA, scheme.m_aSysColor, scheme.m_aSysFont);
    face.m_aColors[1] = 0x0A0B0C;
    scheme.UpdateChildFrameFaceObjectList(face);
    // The same window with a new colour: the lookup below must give 0x0D0E0F, not the earlier
    // 0x0A0B0C, and the list must hold frameA just once.
    face.m_aColors[1] = 0x0D0E0F;
    scheme.UpdateChildFrameFaceObjectList(face);  // same window: replaced
    T_ChildFrameFaceObject other(frameB, scheme.m_aSysColor, scheme.m_aSysFont);
    scheme.UpdateChildFrameFaceObjectList(other);
    T_ChildFrameFaceObject none;
    scheme.UpdateChildFrameFaceObjectList(none);  // no window: ignored
    ASSERT_EQ(2, scheme.m_aChildFrameFace.GetSize());

    T_ChildFrameFaceObject back;
    ASSERT_EQ(1u, scheme.GetChildFrameFaceObject(frameA, back));
    EXPECT_EQ(0x0D0E0Fu, back.m_aColors[1]);
    EXPECT_EQ(0u, scheme.GetChildFrameFaceObject(nullptr, back));

    // Removal takes every entry of the window, however they got there.
    scheme.m_aChildFrameFace.Add(face);
    // The direct Add went around the replace step, so the list now has three entries, two of them
    // for frameA. Stopping at the first match would leave one behind and the next lookup would
    // still succeed.
    scheme.DelChildFrameFaceObject(frameA);
    EXPECT_EQ(0u, scheme.GetChildFrameFaceObject(frameA, back));
    EXPECT_EQ(1u, scheme.GetChildFrameFaceObject(frameB, back));
    // A null window removes nothing; the single entry left is the one for frameB.
    scheme.DelChildFrameFaceObject(nullptr);
    EXPECT_EQ(1, scheme.m_aChildFrameFace.GetSize());
}

namespace
{
// A view window class registered as a view type.
class CTestWindowView : public CWnd
{
    // Gives the class its own runtime class record. Without it RUNTIME_CLASS would not work here,
    // and an object seen through a CWnd pointer would report its base class.
    DECLARE_DYNAMIC(CTestWindowView)
};
IMPLEMENT_DYNAMIC(CTestWindowView, CWnd)
}

TEST_F(FaceSchemeTest, FaceOfAWindowsClass)
{
    // Static, because lookups answer with pointers into the registered table itself, as
    // FindRegisteredViewTypes shows; the array has to outlive the test body.
    static const T_IoViewObject types[] = {
        {9, 0, 0, L"", L"", L"", L"", L"", L"ViewWindow", 0, RUNTIME_CLASS(CTestWindowView), 0, -1}};
    // Comes before the build, since Contruct creates the faces from the view types registered at
    // that moment.
    CFaceScheme::SetIoViewObjects(1, types);
    CFaceScheme scheme;
    scheme.Contruct(L"");
    CTestWindowView view;
    CWnd plain;
    T_IoViewTypeFaceObject face;
    // The CWnd overload finds the face through the object's runtime class. No window is created
    // for either object, so no handle is needed.
    EXPECT_EQ(1u, scheme.GetIoViewTypeFaceObject(&view, face));
    EXPECT_EQ(RUNTIME_CLASS(CTestWindowView), face.m_pIoViewClass);
    // CWnd is the base of the registered class but is not registered itself, and a derived class
    // having a face doesn't give it one.
    EXPECT_EQ(0u, scheme.GetIoViewTypeFaceObject(&plain, face));
    EXPECT_EQ(0u, scheme.GetIoViewTypeFaceObject(static_cast<CWnd*>(nullptr), face));
}

TEST_F(FaceSchemeTest, FindRegisteredViewTypes)
{
    CFaceScheme scheme;
    // No build has run: the finders need only the registered view types, not the faces.
    const T_IoViewObject* p = scheme.FindIoViewObjectByXmlName(L"ViewTrade");
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(4, p->m_nIoViewType);
    // XML names are matched with case, so "viewtrade" doesn't find "ViewTrade".
    EXPECT_EQ(nullptr, scheme.FindIoViewObjectByXmlName(L"viewtrade"));
    // Compares addresses: the result is the registered row itself, not a copy.
    EXPECT_EQ(&ViewTypes()[1], scheme.FindIoViewObjectByRuntimeClass(RUNTIME_CLASS(CTestMainAccountView)));
    EXPECT_EQ(nullptr, scheme.FindIoViewObjectByRuntimeClass(nullptr));
    EXPECT_EQ(nullptr, scheme.FindIoViewObjectByRuntimeClass(RUNTIME_CLASS(CTestOtherView)));
}

// ---- Records -----------------------------------------------------------------------------------------------

TEST(FaceRecords, FontNodeCopiesWholeRecord)
{
    CFontNode node;
    LOGFONTW font;
    // The fill reaches every byte, so a copy that took just the named fields or stopped at a
    // terminator in the face name would be noticed.
    memset(&font, 0x5A, sizeof(font));
    node.SetFont(&font);
    EXPECT_EQ(0, memcmp(&node, &font, sizeof(font)));
    // A null source is ignored and a node may be its own source; the record must come through both
    // calls unchanged.
    node.SetFont(nullptr);
    node.SetFont(&node);
    EXPECT_EQ(0, memcmp(&node, &font, sizeof(font)));
    const CFontNode copy(node);
    EXPECT_EQ(0, memcmp(&copy, &font, sizeof(font)));
    // Comparing and passing nodes as plain LOGFONTW records depends on this. A new data member or
    // a virtual function would stop the build here.
    static_assert(sizeof(CFontNode) == sizeof(LOGFONTW), "a font node is a bare LOGFONTW");
}

TEST(FaceRecords, FreshFacesHoldTheMessageFont)
{
    const CFontNode messageFont;
    T_IoViewTypeFaceObject face;
    EXPECT_EQ(nullptr, face.m_pIoViewClass);
    // Index 65 is the last colour and index 3 the last font, so initialisation that ends too early
    // shows up.
    EXPECT_EQ(0u, face.m_aColors[65]);
    EXPECT_TRUE(SameFont(messageFont, face.GetFontNodes()[3]));
    CFaceScheme::T_StyleData style;
    EXPECT_TRUE(style.m_StrName.IsEmpty());
    EXPECT_TRUE(SameFont(messageFont, style.m_aFonts[0]));
}

// ---- H5 settings and font heights --------------------------------------------------------------------------

TEST_F(FaceSchemeTest, H5Settings)
{
    CFaceScheme scheme;
    EXPECT_EQ(-14, scheme.GetH5Font().m_nFontHeight);
    // Changes the height in use only; m_nSaveFontHeight keeps the starting value -14.
    scheme.SetH5FontHeight(-20);
    scheme.SetH5FontBlod(true);
    // The two flags differ on purpose, so that swapped arguments would be caught.
    scheme.SetH5RaiseStyle(true, false);
    EXPECT_EQ(-20, scheme.GetH5Font().m_nFontHeight);
    EXPECT_EQ(-14, scheme.GetH5Font().m_nSaveFontHeight);
    EXPECT_TRUE(scheme.GetH5Font().m_bFontBlod);
    EXPECT_TRUE(scheme.GetH5Font().m_bRaiseRed);
    EXPECT_FALSE(scheme.GetH5Font().m_bRaiseFallColorDepth);
}

TEST(FaceSchemeFontHeights, NeighbouringUsableHeight)
{
    CFaceScheme scheme;
    // Starts with three zeros to show that the list is replaced: appending would give eleven
    // entries instead of eight.
    std::vector<long> heights(3, 0);
    scheme.GetAllCanUseFontHeight(heights);
    EXPECT_EQ((std::vector<long>{-11, -12, -13, -15, -16, -19, -21, -24}), heights);

    // Heights are negative, so "bigger" means further from zero. A listed height moves one place
    // (-21 to -24), an unlisted one goes to its nearest neighbour in the wanted direction (-17 to
    // -19 or -16), and -14 itself is unlisted, giving -15 or -13. At the ends the result stays
    // within the list: -24 remains -24 going up, -5 going down gives -11, and -30 going up gives
    // -24.
    const struct
    {
        unsigned long bigger;
        long height;
        long expected;
    } cases[] = {
        {1, -21, -24}, {1, -24, -24}, {0, -11, -11}, {0, -14, -13}, {1, -14, -15},
        {0, -5, -11},  {1, -30, -24}, {0, -12, -11}, {1, -11, -12}, {0, -24, -21},
        {1, -17, -19}, {0, -17, -16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, scheme.GetFontHeight(c.bigger, c.height)) << "bigger " << c.bigger << " height " << c.height;
}
