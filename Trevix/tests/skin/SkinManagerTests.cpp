// The skin manager: its instance, its lookup tables, the skin setup file and the skin change.
#include <gtest/gtest.h>
#include <Trevix/FaceScheme.h>
#include <Trevix/SkinManager.h>
#include <share/PathFactory.h>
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
// Each test starts with a fresh (white) skin manager in an empty scratch folder.
class SkinTest : public SkinScratchTest
{
};
}

// ---- Instance ------------------------------------------------------------------------------------------

TEST_F(SkinTest, InstanceLivesUntilPurged)
{
    CSkinManager* first = CSkinManager::Ins();
    EXPECT_EQ(first, CSkinManager::Ins());
    EXPECT_EQ(ESTWhite, first->GetSkinType());
    // Leaves the manager black, so that the white answer after the purge can only come from a
    // fresh start, not from state that survived.
    SkinOf(0);
    CSkinManager::Purge();
    // Purging twice in a row has to be accepted, as the fixture purges in both SetUp and TearDown.
    CSkinManager::Purge();
    EXPECT_EQ(ESTWhite, CSkinManager::Ins()->GetSkinType());
}

TEST_F(SkinTest, FaceFileNameAndPathBySkin)
{
    const CString folder = CPathFactory::GetPrivateConfigPath(L"u01");
    // With an empty folder the path checks below would compare bare file names, so the test stops
    // here.
    ASSERT_FALSE(folder.IsEmpty());
    // Type 3 has no face file: its name is empty, and its path is then the folder alone.
    const struct
    {
        int type;
        const wchar_t* file;
    } cases[] = {{1, L"IoViewFace_White.xml"}, {0, L"IoViewFace_Black.xml"}, {3, L""}};
    for (const auto& c : cases)
    {
        CSkinManager* skin = SkinOf(c.type);
        EXPECT_EQ(Utf8(c.file), Utf8(skin->GetIoViewFaceFileName())) << "skin " << c.type;
        EXPECT_EQ(Utf8(folder + c.file), Utf8(skin->GetIoViewFacePath(L"u01"))) << "skin " << c.type;
    }
}

// ---- Skin setup file ------------------------------------------------------------------------------------

TEST_F(SkinTest, InitializeReadsTheSkinType)
{
    // The fixture makes the config folder but no setup file. A fresh manager is white, so black
    // here shows that Initialize set the type itself and did not just keep the old one.
    CSkinManager::Ins()->Initialize(false);
    EXPECT_EQ(ESTBlack, CSkinManager::Ins()->GetSkinType()) << "no file: black";
    // A number is taken over unchecked, so 7 stays 7 although it names neither white nor black;
    // text that is no number reads as 0, which is black.
    const struct
    {
        const char* value;
        int type;
    } cases[] = {{"1", 1}, {"0", 0}, {"7", 7}, {"x", 0}};
    for (const auto& c : cases)
    {
        WriteSkinSetup(c.value);
        CSkinManager::Ins()->Initialize(false);
        EXPECT_EQ(c.type, CSkinManager::Ins()->GetSkinType()) << c.value;
    }
}

TEST_F(SkinTest, InitializeLoadsTradeColoursWhenAsked)
{
    // The file writes a colour as red, green, blue, so "102030" must arrive as RGB(0x10, 0x20,
    // 0x30), which is the COLORREF 0x302010.
    WriteBytes(L"config\\trade_module.xml", "<T><Skin_White><Color ESCTradeGridSel=\"102030\"/></Skin_White></T>");
    WriteSkinSetup("1");
    CFaceScheme scheme;
    CSkinManager::Ins()->Initialize(false);
    // Without the flag the file is ignored although it exists, and the colour already in the table
    // answers.
    EXPECT_EQ(0xDBEBFEu, CSkinManager::Ins()->GetTradeColor(ESCTradeGridSel));
    CSkinManager::Ins()->Initialize(true);
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), CSkinManager::Ins()->GetTradeColor(ESCTradeGridSel));
}

// Follows one skin change through its steps: the faces are saved under the old skin's file name,
// the new type is stored in the setup file, and the scheme is rebuilt with the new skin's keys.
TEST_F(SkinTest, ChangeSkinSavesTheOldFacesAndRebuilds)
{
    // The fixture creates only the config folder, so the folder that receives the saved face file
    // is made here.
    MakeFolders(L"private\\CONFIG");
    WriteSkinSetup("1");
    CSkinManager::Ins()->Initialize(false);
    CFaceScheme scheme;
    scheme.Contruct(L"");
    EXPECT_EQ("ESCBackground_White", Utf8(CFaceScheme::GetSysColorObject(0)->m_StrKey));
    // A made-up address that serves only to identify the frame. No window lies behind it, so
    // nothing on this path may dereference it.
    CWnd* const frame = reinterpret_cast<CWnd*>(0x1000);
    T_ChildFrameFaceObject face(frame, scheme.m_aSysColor, scheme.m_aSysFont);
    // Gives the scheme one child frame entry, so that the size of 0 checked later shows a rebuild
    // and not a list that was empty all along.
    scheme.UpdateChildFrameFaceObjectList(face);

    CSkinManager::Ins()->ChangeSkinType(ESTBlack, L"");
    EXPECT_EQ(ESTBlack, CSkinManager::Ins()->GetSkinType());
    const std::string saved = ReadBytes(L"private\\CONFIG\\IoViewFace_White.xml");
    EXPECT_NE(std::string::npos, saved.find("ESCBackground_White=\"232228\"")) << "the old skin's faces are saved";
    // Only the white file exists, which shows that saving comes before the type changes; in the
    // other order the faces would land in the black file.
    EXPECT_FALSE(PathExists(L"private\\CONFIG\\IoViewFace_Black.xml"));
    // The default of 9 tells a missing file or key apart from a stored 0.
    EXPECT_EQ(0, GetPrivateProfileIntW(L"SkinType", L"Skin", 9, L"./config/SkinSetup.ini"));
    EXPECT_EQ("ESCBackground_Black", Utf8(CFaceScheme::GetSysColorObject(0)->m_StrKey));
    EXPECT_EQ(0, scheme.m_aChildFrameFace.GetSize()) << "the scheme was rebuilt";

    // Changing to the skin in force still saves, stores and rebuilds.
    scheme.UpdateChildFrameFaceObjectList(face);
    // Puts a foreign value into the file while the manager stays black in memory. The 0 read back
    // below can then only come from ChangeSkinType writing the file again.
    WriteSkinSetup("5");
    CSkinManager::Ins()->ChangeSkinType(ESTBlack, L"");
    EXPECT_TRUE(PathExists(L"private\\CONFIG\\IoViewFace_Black.xml"));
    EXPECT_EQ(0, GetPrivateProfileIntW(L"SkinType", L"Skin", 9, L"./config/SkinSetup.ini"));
    EXPECT_EQ(0, scheme.m_aChildFrameFace.GetSize());
}

// ---- Lookups ----------------------------------------------------------------------------------------------

TEST_F(SkinTest, OneColours)
{
    // The values are COLORREFs with blue in the high byte, so 0xFF0000 for key 41 is pure blue.
    // Keys 0 and 67 are the two ends of the table.
    const struct
    {
        int key;
        COLORREF black;
        COLORREF white;
    } cases[] = {{0, 0x322A2A, 0xF2F2F2}, {24, 0x232323, 0xD7D7D7}, {40, 0xFCCDA6, 0xFCCDA6},
                 {41, 0x00FFFF, 0xFF0000}, {50, 0x393333, 0xD57C51}, {67, 0x6D6D6D, 0xDEA57A}};
    for (const auto& c : cases)
    {
        // Starts at a value that none of the cases expects, so a call that reports success without
        // writing is noticed.
        unsigned long clr = 1;
        EXPECT_EQ(1u, SkinOf(1)->GetOneColor(static_cast<E_SkinOneColor>(c.key), clr));
        EXPECT_EQ(c.white, clr) << "key " << c.key;
        EXPECT_EQ(1u, SkinOf(0)->GetOneColor(static_cast<E_SkinOneColor>(c.key), clr));
        EXPECT_EQ(c.black, clr) << "key " << c.key;
    }
    // 68 is the first key past the table. A refused key returns 0 and leaves the caller's variable
    // alone, so a default put there beforehand survives.
    for (int key : {-1, 68, 1000})
    {
        unsigned long clr = 0x123456;
        EXPECT_EQ(0u, CSkinManager::Ins()->GetOneColor(static_cast<E_SkinOneColor>(key), clr)) << "key " << key;
        EXPECT_EQ(0x123456u, clr) << "key " << key;
    }
    // A skin of no column: found, nothing written.
    unsigned long clr = 0x123456;
    EXPECT_EQ(1u, SkinOf(4)->GetOneColor(ESOCSplitterGap, clr));
    EXPECT_EQ(0x123456u, clr);
}

TEST_F(SkinTest, ThreeColours)
{
    unsigned long a = 0, b = 0, c = 0;
    EXPECT_EQ(1u, SkinOf(0)->GetThreeColor(static_cast<E_SkinThreeColor>(6), a, b, c));
    EXPECT_EQ(0x544E4Cu, a);
    EXPECT_EQ(0x0000B0u, b);
    EXPECT_EQ(0x0000B0u, c);
    EXPECT_EQ(1u, SkinOf(1)->GetThreeColor(ESTCTabText, a, b, c));
    EXPECT_EQ(0x665F5Cu, a);
    EXPECT_EQ(0xF89B4Cu, c);
    // The same variable twice holds the later colour.
    EXPECT_EQ(1u, CSkinManager::Ins()->GetThreeColor(ESTCTabBk, a, b, b));
    EXPECT_EQ(0xFFFFFFu, b);
    // Preset to see that a refused key writes none of the three outputs, not even the first.
    a = b = c = 7;
    EXPECT_EQ(0u, CSkinManager::Ins()->GetThreeColor(static_cast<E_SkinThreeColor>(8), a, b, c));
    EXPECT_EQ(7u, a);
    EXPECT_EQ(7u, b);
    EXPECT_EQ(7u, c);
}

TEST_F(SkinTest, ImageResourceIds)
{
    // The black and white ids follow no common offset: key 0 has 6007 and 6008, key 4 has 6015 and
    // 606, and key 14 has 6140 and 6139. One skin's id cannot be computed from the other's.
    const struct
    {
        int key;
        int black;
        int white;
    } cases[] = {{0, 6007, 6008}, {4, 6015, 606}, {9, 6025, 6026}, {10, 656, 657}, {12, 6120, 6141},
                 {13, 6122, 6142}, {14, 6140, 6139}};
    for (const auto& c : cases)
    {
        int id = 0;
        EXPECT_EQ(1u, SkinOf(1)->GetImageID(static_cast<E_SkinImgID>(c.key), id));
        EXPECT_EQ(c.white, id) << "key " << c.key;
        EXPECT_EQ(1u, SkinOf(0)->GetImageID(static_cast<E_SkinImgID>(c.key), id));
        EXPECT_EQ(c.black, id) << "key " << c.key;
        // The column chooses the skin whatever the skin in force.
        EXPECT_EQ(1u, CSkinManager::Ins()->GetTradeImageID(static_cast<E_SkinImgID>(c.key), id, 1));
        EXPECT_EQ(c.white, id) << "key " << c.key;
        // Columns are not skin types: column 1 is white and 2 is black, while skin type 1 is white
        // and 0 is black.
        EXPECT_EQ(1u, CSkinManager::Ins()->GetTradeImageID(static_cast<E_SkinImgID>(c.key), id, 2));
        EXPECT_EQ(c.black, id) << "key " << c.key;
    }
    // One marker value serves all four refused calls and is checked once at the end, so a write by
    // any of them would show.
    int id = -5;
    EXPECT_EQ(0u, CSkinManager::Ins()->GetImageID(static_cast<E_SkinImgID>(15), id));
    EXPECT_EQ(0u, CSkinManager::Ins()->GetTradeImageID(static_cast<E_SkinImgID>(15), id, 1));
    // A column of no skin gives no id, and says so.
    EXPECT_EQ(0u, CSkinManager::Ins()->GetTradeImageID(ESIISpinUp, id, 0));
    EXPECT_EQ(0u, CSkinManager::Ins()->GetTradeImageID(ESIISpinUp, id, 3));
    EXPECT_EQ(-5, id);
}

TEST_F(SkinTest, ImagePaths)
{
    // The path is ./image/, then the skin's folder, the sub folder and the file name. Key 0
    // ignores both folders, and key 106 takes no skin folder. Skin 6 has no folder of its own, so
    // key 100 with "sub" gives ./image/sub/SpliterBottom.png.
    const struct
    {
        int skin;
        int key;
        const wchar_t* sub;
        const wchar_t* path;
    } cases[] = {
        {1, 2, L"", L"./image/SkinWhite/MainFrameBkGroud.png"},
        {1, 2, L"sub", L"./image/SkinWhite/sub/MainFrameBkGroud.png"},
        {1, 0, L"sub", L"./image/logo.png"},
        {0, 106, L"", L"./image/alarmIndexHlep.png"},
        {0, 97, L"", L"./image/SkinBlack/SpliterLeft.png"},
        {0, 547, L"", L"./image/SkinBlack/CheckBox.png"},
        {1, 496 + 1, L"", L"./image/SkinWhite/line.png"},
        {6, 100, L"sub", L"./image/sub/SpliterBottom.png"},
    };
    for (const auto& c : cases)
    {
        CString path;
        EXPECT_EQ(1u, SkinOf(c.skin)->GetImagePath(static_cast<E_SkinImgPath>(c.key), path, c.sub)) << "key " << c.key;
        EXPECT_EQ(Utf8(c.path), Utf8(path)) << "skin " << c.skin << " key " << c.key;
    }
    // Keys next to valid ones: 106, 497 and 547 answer above, while 107, 496 and 548 do not.
    // Unlike the colour and id lookups, a refused key here clears the output.
    for (int key : {107, 300, 496, 548, -1})
    {
        CString path = L"left over";
        EXPECT_EQ(0u, CSkinManager::Ins()->GetImagePath(static_cast<E_SkinImgPath>(key), path, L"")) << "key " << key;
        EXPECT_TRUE(path.IsEmpty()) << "key " << key;
    }
}

TEST_F(SkinTest, SkinFont)
{
    LOGFONTW font;
    // Fills the structure with garbage first, so that the zero checks below show GetFont setting
    // the fields it has no special value for.
    memset(&font, 0x33, sizeof(font));
    EXPECT_EQ(1u, CSkinManager::Ins()->GetFont(ESFSkinDefault, font));
    EXPECT_EQ("宋体", Utf8(font.lfFaceName));
    EXPECT_EQ(-15, font.lfHeight);
    EXPECT_EQ(400, font.lfWeight);
    EXPECT_EQ(0, font.lfCharSet);
    EXPECT_EQ(3, font.lfOutPrecision);
    EXPECT_EQ(0, font.lfWidth);
    EXPECT_EQ(0, font.lfQuality);
    // The face name ends at index 2, so this looks at the rest of the buffer, which must be
    // cleared too.
    EXPECT_EQ(0, font.lfFaceName[5]);
    EXPECT_EQ(0u, CSkinManager::Ins()->GetFont(static_cast<E_SkinFont>(1), font));
}

TEST_F(SkinTest, TradeColoursFollowTheSkin)
{
    CFaceScheme scheme;
    // Sets the black colour in the shared trade table, so the two skins give different answers;
    // the fixture's TearDown puts the table back.
    CFaceScheme::GetSysColorTradeObject(ESCTradeTextRed)->SetColor(ESTBlack, 0x000080);
    EXPECT_EQ(0xF23030u, SkinOf(1)->GetTradeColor(ESCTradeTextRed));
    EXPECT_EQ(0x000080u, SkinOf(0)->GetTradeColor(ESCTradeTextRed));
    // A skin that is neither black nor white gets the grey 0x6F6F6F, and so do the keys outside
    // the table below.
    EXPECT_EQ(0x6F6F6Fu, SkinOf(2)->GetTradeColor(ESCTradeTextRed));
    EXPECT_EQ(0x6F6F6Fu, SkinOf(1)->GetTradeColor(static_cast<E_SysColorTrade>(96)));
    EXPECT_EQ(0x6F6F6Fu, CSkinManager::Ins()->GetTradeColor(static_cast<E_SysColorTrade>(-1)));

    // Rising green and falling red unless the scheme wants rising prices red.
    EXPECT_EQ(0x2D9E00u, CSkinManager::Ins()->GetTradeColorUp());
    // White is still in force from the last SkinOf call, so the falling colour equals the white
    // ESCTradeTextRed checked above.
    EXPECT_EQ(0xF23030u, CSkinManager::Ins()->GetTradeColorDown());
    // The style is set on the scheme but read through the manager, and it swaps the two colours
    // without changing either.
    scheme.SetH5RaiseStyle(true, false);
    EXPECT_EQ(0xF23030u, CSkinManager::Ins()->GetTradeColorUp());
    EXPECT_EQ(0x2D9E00u, CSkinManager::Ins()->GetTradeColorDown());
}

TEST_F(SkinTest, TradeFontKeysOutsideTheTableTakeTheNearest)
{
    // Gives each entry a height that reveals its index: -10 is entry 0, -15 entry 5 and -17 entry
    // 7. Key -3 must therefore land on entry 0 and key 8 on entry 7.
    for (int i = 0; i < 8; ++i)
        CFaceScheme::m_astTradeFont[i].lfHeight = -10 - i;
    EXPECT_EQ(-10, CSkinManager::Ins()->GetTradeFont(ESFTSmall).lfHeight);
    EXPECT_EQ(-15, CSkinManager::Ins()->GetTradeFont(ESFTBig).lfHeight);
    EXPECT_EQ(-10, CSkinManager::Ins()->GetTradeFont(static_cast<E_SysFontTrade>(-3)).lfHeight);
    EXPECT_EQ(-17, CSkinManager::Ins()->GetTradeFont(static_cast<E_SysFontTrade>(8)).lfHeight);
}

// ---- The repository's images -------------------------------------------------------------------------

TEST_F(SkinTest, RepositoryHasTheImagesItNames)
{
    // The paths are gathered first, while SkinOf can still write its setup file inside the scratch
    // folder.
    std::vector<CString> paths;
    for (int skin = 0; skin < 2; ++skin)
    {
        for (int key : {ESIPSpliterLeft, ESIPSpliterRight, ESIPSpliterTop, ESIPSpliterBottom, ESIPLogo})
        {
            CString path;
            ASSERT_EQ(1u, SkinOf(skin)->GetImagePath(static_cast<E_SkinImgPath>(key), path, L""));
            paths.push_back(path);
        }
    }
    // The paths are relative, so they can be looked up only after leaving the scratch folder.
    // TearDown resets the pointer again, which does nothing once it is empty.
    m_folder.reset();  // back in the test's own folder, beside the copy of the image folder
    for (const CString& path : paths)
        EXPECT_TRUE(PathExists(static_cast<const wchar_t*>(path))) << Utf8(path);
}
