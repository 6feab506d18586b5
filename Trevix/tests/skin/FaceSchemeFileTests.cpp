// The face scheme's files: the face file, the default INI file, the per-user face files and the
// trade-module file. Each test writes its own small files into an empty scratch folder; the last
// group reads the repository's own configuration, as the program does.
#include <gtest/gtest.h>
#include <Trevix/FaceScheme.h>
#include <Trevix/FontFactory.h>
#include <Trevix/SkinManager.h>
#include <share/TextCoding.h>
#include <fwtest/Files.h>
#include <fwtest/Text.h>
#include "SkinTestFixture.h"

using namespace trevixtest;
using fwtest::MakeFolders;
using fwtest::PathExists;
using fwtest::ReadBytes;
using fwtest::WriteBytes;
using fwtest::Utf8;

namespace
{
// INI files are UTF-16 with a byte-order mark, so that Chinese section names read the same under
// every code page.
void WriteIni(const std::wstring& path, const std::string& utf8)
{
    // The text passes through c_str(), so it ends at the first zero character. The byte-order mark
    // is FF FE because wchar_t is two bytes, low byte first, on Windows, and the characters are
    // appended as raw memory.
    const std::wstring text = _MultiChar2Unicode(utf8.c_str(), CP_UTF8);
    std::string bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    WriteBytes(path, bytes);
}

// Tests that never call UseSkin still write keys ending in "_White" and expect them to be read, so
// they depend on the white skin being in force when a test begins.
class FaceFileTest : public SkinScratchTest
{
protected:
    // Puts the root attributes and child elements into the one face file that Contruct reads.
    // Loops over cases call it again and again, and each call has to replace the previous content.
    void WriteFace(const std::string& rootAttributes, const std::string& children)
    {
        WriteBytes(L"config\\ViewFace.xml", FaceFile(rootAttributes, children));
    }
    // Call this before building a scheme, because the suffix of the keys it reads follows the skin
    // in force. A failed ASSERT leaves only this helper; the calling test runs on.
    void UseSkin(int type)
    {
        ASSERT_EQ(type, SkinOf(type)->GetSkinType());
    }
};

// Compares every byte, including the part of lfFaceName after the terminator, so a font that
// merely looks the same does not pass. It needs a default CFontNode to begin with the bytes of a
// LOGFONTW.
bool IsMessageFont(const LOGFONTW& font)
{
    const CFontNode messageFont;
    return memcmp(&font, &messageFont, sizeof(LOGFONTW)) == 0;
}

std::string QuoteFace(const std::string& attributes)
{
    // Nothing is put between the view type and the attributes, so a non-empty argument has to
    // start with a space or the XML is malformed.
    return "<IoviewFace IoviewType=\"ViewQuote\"" + attributes + " />\n";
}

// Looks up the face stored for one view class; a result of 1 means it was found. EXPECT is used
// because ASSERT does not compile in a function that returns a value, so after a failed lookup the
// caller goes on with whatever the face holds.
T_IoViewTypeFaceObject FaceOf(CFaceScheme& scheme, CRuntimeClass* pClass)
{
    T_IoViewTypeFaceObject face;
    EXPECT_EQ(1u, scheme.GetIoViewTypeFaceObject(pClass, face));
    return face;
}
}

// ---- The face file ------------------------------------------------------------------------------------

TEST_F(FaceFileTest, RootValues)
{
    // Each row gives the root attributes and the values expected from them. The effect range is
    // kept at 5, while 6 and -1 both give 0. The number for font_bold is kept as it is (3), but
    // the h5 flags become booleans: "2" is true, "0" is false, and "x", which is no number, is
    // false.
    const struct
    {
        const char* attributes;
        int effectRange;
        int fontBold;
        bool bold;
        bool raiseRed;
        bool depth;
    } cases[] = {
        {"FaceEffectRange=\"5\"", 5, 0, false, false, false},
        {"FaceEffectRange=\"6\"", 0, 0, false, false, false},
        {"FaceEffectRange=\"-1\"", 0, 0, false, false, false},
        {"font_bold=\"3\" h5_font_blod=\"2\" h5_raise_red=\"1\" h5_raisefall_color_depth=\"0\" CurStyle=\"4\"", 0, 3,
         true, true, false},
        {"h5_raise_red=\"x\"", 0, 0, false, false, false},
    };
    for (const auto& c : cases)
    {
        WriteFace(c.attributes, "");
        // A new scheme for each row keeps the values of the previous row from passing as the
        // result of this one.
        CFaceScheme scheme;
        scheme.Contruct(L"");
        // Contruct has already read the face file once. Reading it again is how the tests get at
        // the return value, so a second read must give the same values as the first.
        EXPECT_EQ(1u, scheme.IoViewFaceObjectFromXml()) << c.attributes;
        EXPECT_EQ(c.effectRange, scheme.m_nFaceEffectRange) << c.attributes;
        EXPECT_EQ(c.fontBold, scheme.m_nFontBold) << c.attributes;
        EXPECT_EQ(c.bold, scheme.GetH5Font().m_bFontBlod) << c.attributes;
        EXPECT_EQ(c.raiseRed, scheme.GetH5Font().m_bRaiseRed) << c.attributes;
        EXPECT_EQ(c.depth, scheme.GetH5Font().m_bRaiseFallColorDepth) << c.attributes;
    }
}

TEST_F(FaceFileTest, MissingOrEmptyFileKeepsDefaults)
{
    CFaceScheme scheme;
    scheme.Contruct(L"");
    EXPECT_EQ(0u, scheme.IoViewFaceObjectFromXml());
    // Well-formed as far as it goes, but with no root element there is nothing to read, which
    // gives the same 0 as a missing file.
    WriteBytes(L"config\\ViewFace.xml", "<?xml version=\"1.0\" ?>\n");
    EXPECT_EQ(0u, scheme.IoViewFaceObjectFromXml());
    // The tag is never closed, so parsing fails part of the way through.
    WriteBytes(L"config\\ViewFace.xml", "<XMLDATA><IoviewFace");
    EXPECT_EQ(0u, scheme.IoViewFaceObjectFromXml());
    // The default background is a COLORREF, whose low byte is red: 0x282223 is red 0x23, green
    // 0x22, blue 0x28. Three failed reads on the same scheme have left it alone.
    EXPECT_EQ(0x282223u, FaceOf(scheme, RUNTIME_CLASS(CTestQuoteView)).m_aColors[0]);
}

TEST_F(FaceFileTest, ViewFaceColoursWithoutFontNames)
{
    WriteFace("", QuoteFace(ColorAttributes("_White", RGB(10, 20, 30))));
    CFaceScheme scheme;
    scheme.Contruct(L"");
    // No explicit read comes before this, so the colours can only have arrived through Contruct.
    const T_IoViewTypeFaceObject face = FaceOf(scheme, RUNTIME_CLASS(CTestQuoteView));
    for (int i = 0; i < 66; ++i)
        EXPECT_EQ(TestColor(RGB(10, 20, 30), i), face.m_aColors[i]) << "colour " << i;
    for (int f = 0; f < 4; ++f)
        EXPECT_TRUE(IsMessageFont(face.m_aFonts[f])) << "font " << f;
    // The scheme's own colours stay at the defaults: only a style set changes them.
    EXPECT_EQ(0x282223u, scheme.GetSysColor(ESCBackground));
}

TEST_F(FaceFileTest, ViewFaceFonts)
{
    // The two fonts exercise the number parsing: " -9" shows that a leading space is accepted, and
    // "400x" that parsing stops at the first character that is not a digit and keeps 400.
    const std::string attributes = ColorAttributes("_White", RGB(1, 2, 3)) +
                                   FontAttributes("Normal", "_White", "Tahoma", "-20", "700", "390", "3") +
                                   FontAttributes("Text", "_White", "宋体", " -9", "400x", "1", "0");
    WriteFace("", "<IoviewFace IoviewType=\"ViewSubAccount\"" + attributes + " />\n");
    CFaceScheme scheme;
    scheme.Contruct(L"");
    const T_IoViewTypeFaceObject face = FaceOf(scheme, RUNTIME_CLASS(CTestSubAccountView));
    const LOGFONTW& normal = face.m_aFonts[ESFNormal];
    EXPECT_EQ("Tahoma", Utf8(normal.lfFaceName));
    EXPECT_EQ(-20, normal.lfHeight);
    EXPECT_EQ(700, normal.lfWeight);
    // 390 is 256 + 134, and lfCharSet is a single byte, so 134 is left.
    EXPECT_EQ(134, normal.lfCharSet);  // the low byte of 390
    EXPECT_EQ(3, normal.lfOutPrecision);
    EXPECT_EQ(0, normal.lfItalic);
    const LOGFONTW& text = face.m_aFonts[ESFText];
    EXPECT_EQ("宋体", Utf8(text.lfFaceName));
    EXPECT_EQ(-9, text.lfHeight);
    EXPECT_EQ(400, text.lfWeight);
    // Small and Big have no attributes in the file. Fonts are filled in one by one, so these two
    // keep the message font although their neighbours were read.
    EXPECT_TRUE(IsMessageFont(face.m_aFonts[ESFSmall]));
    EXPECT_TRUE(IsMessageFont(face.m_aFonts[ESFBig]));
}

TEST_F(FaceFileTest, UnregisteredViewTypeIsSkipped)
{
    // An unknown view type and an unknown element both come before a good trade face. Neither
    // counts as a fault: the read returns 1 and reaches the third element.
    WriteFace("", "<IoviewFace IoviewType=\"ViewOther\"" + ColorAttributes("_White", RGB(9, 9, 9)) + " />\n" +
                      "<Other />\n<IoviewFace IoviewType=\"ViewTrade\"" + ColorAttributes("_White", RGB(40, 0, 0)) +
                      " />\n");
    CFaceScheme scheme;
    scheme.Contruct(L"");
    EXPECT_EQ(1u, scheme.IoViewFaceObjectFromXml());
    EXPECT_EQ(TestColor(RGB(40, 0, 0), 7), FaceOf(scheme, RUNTIME_CLASS(CTestTradeView)).m_aColors[7]);
    // The list still has one entry for each registered view type, so the unknown type was not
    // appended to it.
    EXPECT_EQ(ViewTypeCount, scheme.m_aIoViewTypeFace.GetSize());
}

// Contrast with an unregistered view type, which is passed over: here the face element itself is
// incomplete, and that ends the read.
TEST_F(FaceFileTest, FaultyViewFaceStopsReading)
{
    // The faulty element is placed between a good face and a good style set, so the checks can
    // tell what was read before it from what was skipped after it.
    const std::string goodQuote = QuoteFace(ColorAttributes("_White", RGB(50, 0, 0)));
    const std::string style = "<StyleData SDName=\"s\" SDIndex=\"0\"" + ColorAttributes("_White", RGB(0, 60, 0)) + " />\n";
    // The last row passes nullptr for the weight of the Big font. A font with no attributes at all
    // is accepted, but one that has a name and lacks another value makes the whole element faulty.
    const struct
    {
        const char* what;
        std::string element;
    } cases[] = {
        {"no view type", "<IoviewFace" + ColorAttributes("_White", RGB(1, 1, 1)) + " />\n"},
        {"a colour missing", "<IoviewFace IoviewType=\"ViewTrade\"" + ColorAttributes("_White", RGB(1, 1, 1), 10) +
                                 " />\n"},
        {"a font value missing", "<IoviewFace IoviewType=\"ViewTrade\"" + ColorAttributes("_White", RGB(1, 1, 1)) +
                                     FontAttributes("Big", "_White", "Tahoma", "-12", nullptr, "0", "0") + " />\n"},
    };
    for (const auto& c : cases)
    {
        WriteFace("font_bold=\"1\"", goodQuote + c.element + style);
        CFaceScheme scheme;
        scheme.Contruct(L"");
        // The result 0 does not mean that nothing changed: the root values and the quote face read
        // before the fault stay in the scheme.
        EXPECT_EQ(0u, scheme.IoViewFaceObjectFromXml()) << c.what;
        // What came before stays; what comes after is never read.
        EXPECT_EQ(1, scheme.m_nFontBold) << c.what;
        EXPECT_EQ(TestColor(RGB(50, 0, 0), 3), FaceOf(scheme, RUNTIME_CLASS(CTestQuoteView)).m_aColors[3]) << c.what;
        // The trade face is still wholly at its default here, even in the font row where all its
        // colours were present. A face is stored complete or not at all.
        EXPECT_EQ(0x282223u, FaceOf(scheme, RUNTIME_CLASS(CTestTradeView)).m_aColors[0]) << c.what;
        EXPECT_EQ(0, scheme.GetStyleDataArray().GetSize()) << c.what;
    }
}

// Five style sets in a row: a negative index, no name, a missing colour, then two good ones.
// Unlike a faulty view face, a faulty style set does not end the read, since the fifth is still
// reached.
TEST_F(FaceFileTest, StyleSets)
{
    const std::string fonts = FontAttributes("Normal", "_White", "Tahoma", "-21", "400", "0", "0");
    WriteFace("", "<StyleData SDName=\"x\" SDIndex=\"-1\"" + ColorAttributes("_White", RGB(1, 0, 0)) + " />\n" +
                      "<StyleData SDIndex=\"2\"" + ColorAttributes("_White", RGB(2, 0, 0)) + " />\n" +
                      "<StyleData SDName=\"x\" SDIndex=\"3\"" + ColorAttributes("_White", RGB(3, 0, 0), 20) + " />\n" +
                      "<StyleData SDName=\"first\" SDIndex=\"4\"" + ColorAttributes("_White", RGB(4, 0, 0)) + " />\n" +
                      "<StyleData SDName=\"second\" SDIndex=\"5\"" + ColorAttributes("_White", RGB(5, 0, 0)) + fonts +
                      " />\n");
    CFaceScheme scheme;
    scheme.Contruct(L"");
    // Only one set is kept, and the later good one replaces the earlier: index 5 remains, not 4.
    // ASSERT is needed because the checks below use that entry.
    ASSERT_EQ(1, scheme.GetStyleDataArray().GetSize());
    CFaceScheme::T_StyleData style;
    ASSERT_EQ(1u, scheme.GetCustomStyleColors(style));
    // The name in the file, "second", is not kept; the stored set carries a fixed name instead.
    EXPECT_EQ("系统方案", Utf8(style.m_StrName));
    EXPECT_EQ(5, style.m_nIndex);
    EXPECT_EQ(TestColor(RGB(5, 0, 0), 9), style.m_aColors[9]);

    // Style set 0 becomes the scheme's own colours and fonts; the view-type faces keep theirs.
    EXPECT_EQ(TestColor(RGB(5, 0, 0), 0), scheme.GetSysColor(ESCBackground));
    EXPECT_EQ(-21, scheme.GetSysFont(ESFNormal)->lfHeight);
    EXPECT_EQ(0x282223u, FaceOf(scheme, RUNTIME_CLASS(CTestQuoteView)).m_aColors[0]);
}

// Skin 0 reads keys ending in "_Black", skin 1 reads "_White", and skin 5 reads keys without a
// suffix. With any other suffix the colours count as missing, so the face keeps its default: skin
// 1 with plain keys gives 0x282223, not the colour in the file.
TEST_F(FaceFileTest, KeysCarryTheSuffixOfTheSkinInForce)
{
    const struct
    {
        int skin;
        const char* fileSuffix;
        bool read;
    } cases[] = {
        {0, "_Black", true},
        {0, "_White", false},
        {1, "_White", true},
        {1, "", false},
        {5, "", true},
    };
    for (const auto& c : cases)
    {
        UseSkin(c.skin);
        WriteFace("", QuoteFace(ColorAttributes(c.fileSuffix, RGB(70, 0, 0))));
        CFaceScheme scheme;
        scheme.Contruct(L"");
        const COLORREF expected = c.read ? TestColor(RGB(70, 0, 0), 0) : 0x282223;
        EXPECT_EQ(expected, FaceOf(scheme, RUNTIME_CLASS(CTestQuoteView)).m_aColors[0])
            << "skin " << c.skin << ", file keys '" << c.fileSuffix << "'";
    }
}

// ---- The default INI file -----------------------------------------------------------------------------

TEST_F(FaceFileTest, DefaultIniValues)
{
    // The name given to Contruct selects the folder: an empty name reads the INI file directly in
    // config, "dark" the one in config\dark.
    const struct
    {
        const wchar_t* scheme;
        const wchar_t* path;
    } cases[] = {{L"", L"config\\default_face.ini"}, {L"dark", L"config\\dark\\default_face.ini"}};
    for (const auto& c : cases)
    {
        MakeFolders(L"config\\dark");
        // Colours here are decimal COLORREF values, so 255 is 0x0000FF, pure red. As 9999 is taken
        // to mean absent, the colour 0x00270F cannot be set through this file. The second section
        // and the black key are there to be ignored.
        WriteIni(c.path, "[深色红跌绿涨]\r\n"
                         "ESCBackground_White=255\r\n"
                         "ESCText_White=9999\r\n"
                         "ESCRise_Black=255\r\n"
                         "NormalFontHeight_White=-20\r\n"
                         "NormalFontName_White=Tahoma\r\n"
                         "TextFontWeigth_White=700\r\n"
                         "[自定义]\r\n"
                         "ESCFall_White=255\r\n");
        CFaceScheme scheme;
        scheme.Contruct(c.scheme);
        EXPECT_EQ(0x0000FFu, scheme.GetSysColor(ESCBackground));
        EXPECT_EQ(0xC7C1BBu, scheme.GetSysColor(ESCText)) << "9999 counts as absent";
        EXPECT_EQ(0x3D3DFFu, scheme.GetSysColor(ESCRise)) << "black keys are not read under the white skin";
        EXPECT_EQ(0x52DF00u, scheme.GetSysColor(ESCFall)) << "only the second style's section is read";
        EXPECT_EQ(-20, scheme.GetSysFont(ESFNormal)->lfHeight);
        EXPECT_EQ("Tahoma", Utf8(scheme.GetSysFont(ESFNormal)->lfFaceName));
        EXPECT_EQ(700, scheme.GetSysFont(ESFText)->lfWeight);
        // With no face file present, the view-type faces start from the scheme's colours, so a
        // value from the INI file reaches them. A style set, by contrast, changes only the scheme.
        EXPECT_EQ(0x0000FFu, FaceOf(scheme, RUNTIME_CLASS(CTestQuoteView)).m_aColors[0]);
        EXPECT_EQ(0u, scheme.RedCustomSysStyleData(1, L"NoSuchKey"));
        // Without this the "dark" case could pass by reading the file left in config by the case
        // before it.
        DeleteFileW(c.path);
    }
}

// ---- The per-user face file ----------------------------------------------------------------------------

TEST_F(FaceFileTest, PerUserFileReadsBackUnderTheSameSkin)
{
    // The folder has to exist beforehand, because writing the per-user file does not create it.
    MakeFolders(L"private\\u01\\CONFIG");
    WriteFace("h5_fontHeight=\"-16\" FaceEffectRange=\"2\"", "");
    CFaceScheme scheme;
    scheme.Contruct(L"u01");
    EXPECT_EQ(-16, scheme.GetH5Font().m_nFontHeight);
    // One attribute fills both the height in use and the saved height. The written file is checked
    // for the same -16 at the end of the test.
    EXPECT_EQ(-16, scheme.GetH5Font().m_nSaveFontHeight);

    T_IoViewTypeFaceObject face = FaceOf(scheme, RUNTIME_CLASS(CTestTradeView));
    for (int i = 0; i < 66; ++i)
        face.m_aColors[i] = TestColor(RGB(90, 1, 2), i);
    // The ampersand and angle brackets must be escaped on writing and restored on reading, and the
    // Chinese characters must survive the conversion to UTF-8.
    wcscpy(face.m_aFonts[ESFBig].lfFaceName, L"宋体 & <b>");
    face.m_aFonts[ESFBig].lfHeight = -17;
    face.m_aFonts[ESFBig].lfCharSet = 134;
    // FaceOf returned a copy, so the edits reach the scheme only through this call. It finds the
    // entry to replace by the view class in the face.
    scheme.UpdateIoViewTypeFaceObjectList(face);
    // The same face is stored again under a class that is not a registered view type. The scheme
    // accepts it, and the element count below shows that the writer drops it.
    face.m_pIoViewClass = RUNTIME_CLASS(CTestOtherView);
    scheme.UpdateIoViewTypeFaceObjectList(face);

    const CString text = scheme.IoViewFaceObjectToXml();
    const std::string written = ReadBytes(L"private\\u01\\CONFIG\\IoViewFace_White.xml");
    // The returned text and the file are the same bytes once the text is converted to UTF-8, so
    // the file has no byte-order mark.
    EXPECT_EQ(Utf8(text), written);
    // Finding the header at position 0 pins it exactly, with its odd spacing. A change to the
    // header's format has to be made here too.
    EXPECT_EQ(0u, written.find("<?xml version =\"1.0\" encoding=\"utf-8\" ?> \n<XMLDATA version=\"1.0\" app = "
                               "\"Tamsel\" data = \"IoViewFace\" FaceEffectRange=\"2\" font_bold=\"0\" "
                               "h5_fontHeight=\"-16\" h5_font_blod=\"0\"  h5_raise_red=\"0\"  "
                               "h5_raisefall_color_depth=\"0\">\n"));
    EXPECT_NE(std::string::npos, written.find(" />\n </XMLDATA>"));
    EXPECT_EQ(std::string::npos, written.find("_Black"));
    size_t nFaces = 0;
    // The search resumes one character after each hit, so it cannot find the same element twice.
    // The space in the search text keeps longer element names from matching.
    for (size_t at = written.find("<IoviewFace "); at != std::string::npos; at = written.find("<IoviewFace ", at + 1))
        ++nFaces;
    EXPECT_EQ(static_cast<size_t>(ViewTypeCount), nFaces) << "a face of no registered view type is left out";

    // The written file is a face file of the same skin.
    CopyFileW(L"private\\u01\\CONFIG\\IoViewFace_White.xml", L"config\\ViewFace.xml", FALSE);
    // A second scheme starts without the edits made above, so whatever matches below has come back
    // through the file.
    CFaceScheme again;
    again.Contruct(L"u01");
    const T_IoViewTypeFaceObject back = FaceOf(again, RUNTIME_CLASS(CTestTradeView));
    EXPECT_EQ(0, memcmp(face.m_aColors, back.m_aColors, sizeof(face.m_aColors)));
    EXPECT_EQ("宋体 & <b>", Utf8(back.m_aFonts[ESFBig].lfFaceName));
    EXPECT_EQ(-17, back.m_aFonts[ESFBig].lfHeight);
    EXPECT_EQ(134, back.m_aFonts[ESFBig].lfCharSet);
    EXPECT_EQ(-16, again.GetH5Font().m_nSaveFontHeight);
}

TEST_F(FaceFileTest, PerUserFileWithoutFolderStillGivesText)
{
    // With no folder for this user the file cannot be written, yet the caller still gets the full
    // text, and no folder appears as a side effect.
    CFaceScheme scheme;
    scheme.Contruct(L"nobody");
    EXPECT_FALSE(scheme.IoViewFaceObjectToXml().IsEmpty());
    EXPECT_FALSE(PathExists(L"private"));
}

// ---- The trade-module file ------------------------------------------------------------------------------

TEST_F(FaceFileTest, TradeColoursPerSkin)
{
    // Colours here are hex digits in red, green, blue order, unlike the decimal values of the INI
    // file. Color elements within a skin element are merged: the later ESCTradeGridSel replaces
    // the first, while ESCTradeTextRed from the earlier element stays. The Other element, the
    // unknown key and the second white skin element have no effect.
    WriteBytes(L"config\\trade_module.xml",
               "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Trade>\n"
               "<Skin_White><Color ESCTradeGridSel=\"010203\" ESCTradeTextRed=\"040506\" />"
               "<Other ESCTradeTextGre=\"070809\" /><Color ESCTradeGridSel=\"0A0B0C\" /></Skin_White>\n"
               "<Skin_Black><Color ESCTradeTextGre=\"112233\" NotAKey=\"FFFFFF\" /></Skin_Black>\n"
               "<Skin_White><Color ESCTradeTextGre=\"445566\" /></Skin_White>\n"
               "</Trade>\n");
    CFaceScheme scheme;
    EXPECT_TRUE(scheme.InitMicroTradeFromXml());
    // The rows are reached through the class and not through this scheme, so colours read by one
    // scheme are seen by all of them.
    const T_SysColorTradeObject* sel = CFaceScheme::GetSysColorTradeObject(ESCTradeGridSel);
    const T_SysColorTradeObject* red = CFaceScheme::GetSysColorTradeObject(ESCTradeTextRed);
    const T_SysColorTradeObject* green = CFaceScheme::GetSysColorTradeObject(ESCTradeTextGre);
    EXPECT_EQ(RGB(0x0A, 0x0B, 0x0C), sel->GetColor(ESTWhite));
    // The black skin element does not name this key, so the black side keeps its default although
    // the white side was changed.
    EXPECT_EQ(0xDBEBFEu, sel->GetColor(ESTBlack));
    EXPECT_EQ(RGB(4, 5, 6), red->GetColor(ESTWhite));
    EXPECT_EQ(RGB(0x11, 0x22, 0x33), green->GetColor(ESTBlack));
    EXPECT_EQ(0x2D9E00u, green->GetColor(ESTWhite)) << "only the first white skin element counts";
}

TEST_F(FaceFileTest, TradeFonts)
{
    // Only Font_SIMPLE is used, so Arial must not appear. FontHeight_NorNum is ignored because
    // that one font's keys are spelled without the underscore; the second file below uses the
    // accepted form, FontHeightNorNum.
    WriteBytes(L"config\\trade_module.xml",
               "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Trade>\n"
               "<Font_Traditional><Font FontName_Small=\"Arial\" /></Font_Traditional>\n"
               "<Font_SIMPLE><Font FontName_Small=\"Tahoma\" FontHeight_NorNum=\"-40\" /></Font_SIMPLE>\n"
               "</Trade>\n");
    CFaceScheme scheme;
    ASSERT_TRUE(scheme.InitMicroTradeFromXml());
    LOGFONTW defaults;
    // The structure is uninitialised before this call and is compared with memcmp later, so
    // InitTradeFont has to set every byte, including the unused end of the face name.
    scheme.InitTradeFont(defaults);
    // The expected name is asked of the font factory and not written as a literal, so it follows
    // whatever the factory answers on this machine.
    EXPECT_EQ(Utf8(gFontFactory.GetExistFontName(L"微软雅黑")), Utf8(defaults.lfFaceName));
    EXPECT_EQ(-14, defaults.lfHeight);
    EXPECT_EQ(400, defaults.lfWeight);
    EXPECT_EQ(0x20, defaults.lfPitchAndFamily);

    const LOGFONTW& small = CFaceScheme::m_astTradeFont[ESFTSmall];
    EXPECT_EQ("Tahoma", Utf8(small.lfFaceName));
    // Only the name was given for this font. Its other values come from the default, so an entry
    // may be partial, unlike a font of a view face.
    EXPECT_EQ(-14, small.lfHeight);
    EXPECT_EQ(0x20, small.lfPitchAndFamily);
    // The fonts without attributes of their own get the default, the index-2 suffix has no "_".
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(0, memcmp(&defaults, &CFaceScheme::m_astTradeFont[i], sizeof(LOGFONTW))) << "trade font " << i;

    // Font elements are not merged as Color elements are: each starts again from the defaults. The
    // Tahoma of the first element is therefore lost, and only the values of the second remain.
    WriteBytes(L"config\\trade_module.xml",
               "<Trade><Font_SIMPLE><Font FontName_Small=\"Tahoma\" />"
               "<Font FontHeightNorNum=\"-30\" FontWeigth_BtnMid=\"700\" FontCharSet_Big=\"134\" "
               "FontOutPrecision_Mid=\"3\" /></Font_SIMPLE></Trade>");
    ASSERT_TRUE(scheme.InitMicroTradeFromXml());
    EXPECT_EQ(Utf8(defaults.lfFaceName), Utf8(CFaceScheme::m_astTradeFont[ESFTSmall].lfFaceName))
        << "the last Font element decides";
    EXPECT_EQ(-30, CFaceScheme::m_astTradeFont[ESFTNorNum].lfHeight);
    EXPECT_EQ(700, CFaceScheme::m_astTradeFont[ESFTBtnMid].lfWeight);
    EXPECT_EQ(134, CFaceScheme::m_astTradeFont[ESFTBig].lfCharSet);
    EXPECT_EQ(3, CFaceScheme::m_astTradeFont[ESFTMid].lfOutPrecision);
}

// A missing file and a file without a root both fail. An empty root is a success, but without a
// Font element even the default font is not filled in, so the fonts stay all zero.
TEST_F(FaceFileTest, TradeFileMissingOrWithoutRoot)
{
    CFaceScheme scheme;
    EXPECT_FALSE(scheme.InitMicroTradeFromXml());
    WriteBytes(L"config\\trade_module.xml", "<?xml version=\"1.0\" ?>");
    EXPECT_FALSE(scheme.InitMicroTradeFromXml());
    WriteBytes(L"config\\trade_module.xml", "<Trade/>");
    EXPECT_TRUE(scheme.InitMicroTradeFromXml());
    const LOGFONTW zero = {};
    // The font array is static and shared by the whole process, so fonts loaded by another test
    // must not show up here.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(0, memcmp(&zero, &CFaceScheme::m_astTradeFont[i], sizeof(LOGFONTW))) << "trade font " << i;
}

// ---- The repository's configuration --------------------------------------------------------------------

namespace
{
// The repository's config folder is copied beside the test binary; each test works on a copy of
// its files, so that changing the skin setup leaves the original alone.
class RepositoryConfigTest : public FaceFileTest
{
protected:
    void SetUp() override
    {
        wchar_t current[MAX_PATH];
        GetCurrentDirectoryW(MAX_PATH, current);
        // The path must be absolute and taken before the base SetUp runs. Afterwards the relative
        // config folder means the one in the scratch folder, and the originals could no longer be
        // found.
        const std::wstring source = std::wstring(current) + L"\\config\\";
        FaceFileTest::SetUp();
        // A failed copy is fatal, and Google Test then skips the test body, so no test runs on
        // half a configuration.
        for (const wchar_t* name : {L"ViewFace.xml", L"default_face.ini", L"trade_module.xml", L"SkinSetup.ini"})
            ASSERT_TRUE(CopyFileW((source + name).c_str(), (std::wstring(L"config\\") + name).c_str(), FALSE))
                << Utf8(name);
    }
};
}

// Ties the configuration files to the defaults in the code: for both skins, each colour read must
// equal m_clrDefault. Whoever changes a default has to change the files under both suffixes as
// well.
TEST_F(RepositoryConfigTest, FaceFileAndIniCarryTheDefaults)
{
    for (int skin = 0; skin < 2; ++skin)
    {
        UseSkin(skin);
        CFaceScheme scheme;
        scheme.Contruct(L"");
        // A result of 1 also shows that no view face in the file is incomplete for this skin,
        // since one missing colour would give 0.
        EXPECT_EQ(1u, scheme.IoViewFaceObjectFromXml()) << "skin " << skin;
        for (int i = 0; i < 66; ++i)
            EXPECT_EQ(CFaceScheme::GetSysColorObject(i)->m_clrDefault, scheme.GetSysColor(static_cast<E_SysColor>(i)))
                << "skin " << skin << " colour " << i;
        EXPECT_EQ("微软雅黑", Utf8(scheme.GetSysFont(ESFNormal)->lfFaceName)) << "skin " << skin;
        for (int v = 0; v < ViewTypeCount; ++v)
        {
            const T_IoViewTypeFaceObject face = FaceOf(scheme, ViewTypes()[v].m_pRuntimeClass);
            // Each view face must match the scheme's own colours byte for byte, so a colour
            // changed for a single view in the file fails here.
            EXPECT_EQ(0, memcmp(face.m_aColors, scheme.m_aSysColor, sizeof(face.m_aColors))) << "view " << v;
            for (int f = 0; f < 4; ++f)
                EXPECT_EQ(0, memcmp(&face.m_aFonts[f], &scheme.m_aSysFont[f], sizeof(LOGFONTW)))
                    << "skin " << skin << " view " << v << " font " << f;
        }
    }
}

TEST_F(RepositoryConfigTest, TradeModuleFileAndSkinSetup)
{
    CFaceScheme scheme;
    ASSERT_TRUE(scheme.InitMicroTradeFromXml());
    EXPECT_EQ("微软雅黑", Utf8(CFaceScheme::m_astTradeFont[ESFTNormal].lfFaceName));
    EXPECT_EQ(-14, CFaceScheme::m_astTradeFont[ESFTNormal].lfHeight);
    EXPECT_EQ(-20, CFaceScheme::m_astTradeFont[ESFTBig].lfHeight);
    // Covers all 96 trade colours on both the white and the black side. Reading the file must
    // leave each equal to m_tradeColors, so a colour changed in only one of the two places is
    // caught.
    for (int i = 0; i < 96; ++i)
    {
        const T_SysColorTradeObject* row = CFaceScheme::GetSysColorTradeObject(i);
        EXPECT_EQ(m_tradeColors[i].GetColor(ESTWhite), row->GetColor(ESTWhite)) << "trade colour " << i;
        EXPECT_EQ(m_tradeColors[i].GetColor(ESTBlack), row->GetColor(ESTBlack)) << "trade colour " << i;
    }
    // UseSkin is not called in this test: white has to result from initialising with the copied
    // SkinSetup.ini in place.
    CSkinManager::Ins()->Initialize(false);
    EXPECT_EQ(ESTWhite, CSkinManager::Ins()->GetSkinType());
}
