/*
 * Checks the paths CPathFactory builds for shared and per-user files, first as plain text and then
 * against real files. The recurring rule is that an unusable user name gives an empty path, or the
 * public file where a search has one to offer. The fixture tests build a small CONFIG and private
 * tree in the current folder and remove it afterwards. Relative paths depend on that folder, so
 * the one test that changes it puts it back.
 */
#include <gtest/gtest.h>
#include <share/PathFactory.h>
#include <fwtest/Files.h>
#include <string>
#include <fwtest/Text.h>

using fwtest::CurrentFolder;
using fwtest::PathExists;
using fwtest::ReadBytes;
using fwtest::RemoveTree;
using fwtest::WriteBytes;
using fwtest::Utf8;

TEST(PathFactory, FoldersAndFixedNames)
{
    // The calls run while the array is filled, and the loop only compares. An empty user means
    // different things: GetPrivateConfigPath leaves the user's level out and gives
    // ./private/CONFIG/, while GetUserPrivateConfig and GetSaveConfigFileName turn to ./CONFIG/.
    // An empty file name gives an empty path even with a valid user.
    struct { CString actual; const wchar_t* expected; } cases[] = {
        {CPathFactory::GetRootPath(), L"./"},
        {CPathFactory::GetPublicConfigPath(), L"./CONFIG/"},
        {CPathFactory::GetPublicWorkspacePath(), L"./workspace/"},
        {CPathFactory::GetImagePath(), L"./image/"},
        {CPathFactory::GetFontPath(), L"./font/"},
        {CPathFactory::GetTemplatePath(), L"./template/"},
        {CPathFactory::GetOfflineDataPath(), L"./offlinedata/"},
        {CPathFactory::GetMarketDataDir(), L"marketdata"},
        {CPathFactory::GetDumpPathName(), L"./dump"},
        {CPathFactory::GetPrivateRootPath(L"u01"), L"./private/u01/"},
        {CPathFactory::GetPrivateConfigPath(L"u01"), L"./private/u01/CONFIG/"},
        {CPathFactory::GetPrivateConfigPath(L""), L"./private/CONFIG/"},
        {CPathFactory::GetPrivateWorkspacePath(L"u01"), L"./private/u01/workspace/"},
        {CPathFactory::GetPrivateTradePath(L"u01"), L"./private/u01/trade/"},
        {CPathFactory::GetPrivateExcelPath(L"u01"), L"./private/u01/excel/"},
        {CPathFactory::GetPrivateKLinePath(L"u01"), L"./private/u01/chart/"},
        {CPathFactory::GetUserNoteInfoFilePath(L"u01"), L"./private/u01/note/"},
        {CPathFactory::GetSysConfigFileName(), L"sys_config.xml"},
        {CPathFactory::GetPellumHttpInfoPath(), L"Pellum_httpinfo.txt"},
        {CPathFactory::GetMarketDataFlagName(0), L"dataflag.xml"},
        {CPathFactory::GetMarketDataFlagName(7), L"historyflag.xml"},
        {CPathFactory::GetSkinSetupFileName(), L"./CONFIG/SkinSetup.ini"},
        {CPathFactory::GetTradeModulePath(), L"./CONFIG/trade_module.xml"},
        {CPathFactory::GetUserBlocksPulbicFilePullName(), L"./CONFIG/user_blocks.xml"},
        {CPathFactory::GetGridHeadFilePath(L"u01"), L"./private/u01/CONFIG/grid_head.xml"},
        {CPathFactory::GetProfitLossFilePath(L"u01"), L"./private/u01/CONFIG/TradeLoacate.plf"},
        {CPathFactory::GetUserTradeCfgFileFullName(L"u01"), L"./private/u01/trade/tradeCfg.xml"},
        {CPathFactory::GetImageMainFrameTitlePath(true), L"./image/mainframeA.png"},
        {CPathFactory::GetImageMainFrameTitlePath(false), L"./image/mainframeD.png"},
        {CPathFactory::GetImageQRCodeImgPath(), L"./image/二维码.png"},
        {CPathFactory::GetImageBtnPaht(), L"./image/btnadvertise.gif"},
        {CPathFactory::GetFundHoldFileFullName(), L"./offlinedata/FundHold.dat"},
        {CPathFactory::GetUserPrivateConfig(L""), L"./CONFIG/userConfig.json"},
        {CPathFactory::GetUserPrivateConfig(L"u01"), L"./private/u01/CONFIG/userConfig.json"},
        {CPathFactory::GetSaveConfigFileName(L"a.xml", L""), L"./CONFIG/a.xml"},
        {CPathFactory::GetSaveConfigFileName(L"a.xml", L"u01"), L"./private/u01/CONFIG/a.xml"},
        {CPathFactory::GetSaveConfigFileName(L"", L"u01"), L""},
        {CPathFactory::GetPrivateConfigPath(L"张三"), L"./private/张三/CONFIG/"},
    };
    for (auto& c : cases)
        EXPECT_EQ(Utf8(c.expected), Utf8(c.actual));
}

// A user name is a folder below ./private/: one that could climb out of it gives no path.
TEST(PathFactory, UserNamesThatLeaveThePrivateFolderGiveNoPath)
{
    // The list covers the dot names, both separators, a drive colon and control characters. "a..b"
    // would be a single folder, yet it is refused too: two dots in a row are enough.
    const wchar_t* refused[] = {L"..", L".", L"../x", L"a/b", L"a\\b", L"C:", L"a..b", L"x\ty", L"\x01"};
    for (const wchar_t* user : refused)
    {
        // The trace gives the index because some of these names hold characters that do not print.
        SCOPED_TRACE(testing::Message() << "user #" << (user - refused[0]));
        EXPECT_FALSE(CPathFactory::IsValidUserName(user));
        EXPECT_EQ("", Utf8(CPathFactory::GetPrivateRootPath(user)));
        // Each function that builds on the root has to give up as a whole. Appending its suffix to
        // an empty root would leave a usable relative path such as CONFIG/userConfig.json.
        EXPECT_EQ("", Utf8(CPathFactory::GetPrivateConfigPath(user)));
        EXPECT_EQ("", Utf8(CPathFactory::GetAlarmMerchPath(user)));
        EXPECT_EQ("", Utf8(CPathFactory::GetUserTradeCfgFileFullName(user)));
        EXPECT_EQ("", Utf8(CPathFactory::GetUserPrivateConfig(user)));
        EXPECT_EQ("", Utf8(CPathFactory::GetSaveConfigFileName(L"a.xml", user)));
        // The narrow functions return an empty string, not null, so callers can read the result
        // without a null test.
        EXPECT_STREQ("", CPathFactory::GetSelectStockPrivatePath(user));
    }
    // The strategy name becomes part of the path as well and is checked like the user name, even
    // when the user is valid.
    EXPECT_STREQ("", CPathFactory::GetOptStrategyInfoFileName(L"u01", L"../../x"));
    EXPECT_STREQ("./private/u01/CONFIG/opt_strategy/s1.dat", CPathFactory::GetOptStrategyInfoFileName(L"u01", L"s1"));
}

TEST(PathFactory, NarrowPathsShareOneBufferPerOperation)
{
    EXPECT_STREQ("marketdata\\dataflag.xml", CPathFactory::GetMarketDataFlagPath(0));
    char* first = CPathFactory::GetMarketDataFlagPath(0);
    // The second call overwrites the text behind first, which then reads historyflag.xml. A caller
    // that needs the path for longer must copy it before calling again.
    char* second = CPathFactory::GetMarketDataFlagPath(3);
    EXPECT_EQ(first, second);
    EXPECT_STREQ("marketdata\\historyflag.xml", first);
    EXPECT_STREQ("./CONFIG/ClrSysDefault.xml", CPathFactory::GetSysDefaultColorFileName());
    EXPECT_STREQ("./private/CONFIG/sel_stock.xml", CPathFactory::GetSelectStockPrivatePath(L""));
    // Converted to the ANSI code page (936 here).
    EXPECT_STREQ("./private/\xD5\xC5/CONFIG/CondAlarmRet.dat", CPathFactory::GetCondAlarmRetFileName(L"张"));
    // Too long for the 260-byte buffer: empty rather than cut or overrun.
    CString longUser(L'u', 300);
    EXPECT_STREQ("", CPathFactory::GetDrawAlarmCurveFileName(longUser));
}

// Gives each test a fresh tree with a public CONFIG and two users. u02 has no CONFIG folder on
// purpose: one test needs a user without it, and another creates it.
class PathFactoryFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        // CreateDirectoryW makes only the last level of a path, so parents come before their
        // children.
        CreateDirectoryW(L"CONFIG", nullptr);
        CreateDirectoryW(L"private", nullptr);
        CreateDirectoryW(L"private\\u01", nullptr);
        CreateDirectoryW(L"private\\u01\\CONFIG", nullptr);
        CreateDirectoryW(L"private\\u02", nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion, so files of one test cannot change what the
        // next one finds.
        RemoveTree(L"CONFIG");
        RemoveTree(L"private");
    }
};

TEST_F(PathFactoryFiles, ExistConfigLooksInTheUsersFolderFirst)
{
    WriteBytes(L"CONFIG\\both.xml", "public");
    WriteBytes(L"private\\u01\\CONFIG\\both.xml", "private");
    WriteBytes(L"CONFIG\\public.xml", "public");

    CString result = L"untouched";
    // An empty file name leaves result as it was, while a name that is not found empties it. The
    // return value false alone does not tell which of the two happened.
    EXPECT_FALSE(CPathFactory::GetExistConfigFileName(result, L"", L"u01"));
    EXPECT_EQ("untouched", Utf8(result));

    EXPECT_TRUE(CPathFactory::GetExistConfigFileName(result, L"both.xml", L"u01"));
    EXPECT_EQ("./private/u01/CONFIG/both.xml", Utf8(result));
    EXPECT_TRUE(CPathFactory::GetExistConfigFileName(result, L"both.xml", L""));
    EXPECT_EQ("./CONFIG/both.xml", Utf8(result));
    // The user's folder has no such file, so the search falls back to the public one.
    EXPECT_TRUE(CPathFactory::GetExistConfigFileName(result, L"public.xml", L"u01"));
    EXPECT_EQ("./CONFIG/public.xml", Utf8(result));
    // A pattern counts as existing when some file matches it. The path returned holds the pattern
    // itself, not the name of the match.
    EXPECT_TRUE(CPathFactory::GetExistConfigFileName(result, L"pub*.xml", L"u01"));
    EXPECT_EQ("./CONFIG/pub*.xml", Utf8(result));
    EXPECT_FALSE(CPathFactory::GetExistConfigFileName(result, L"none.xml", L"u01"));
    EXPECT_EQ("", Utf8(result));
    // A refused user name still finds the public file, never one outside ./private/.
    EXPECT_TRUE(CPathFactory::GetExistConfigFileName(result, L"both.xml", L".."));
    EXPECT_EQ("./CONFIG/both.xml", Utf8(result));
}

TEST_F(PathFactoryFiles, AbsolutePathsFromRelativeOnes)
{
    const std::wstring here = CurrentFolder();
    EXPECT_EQ("", Utf8(CPathFactory::ComPathToAbsPath(L"")));
    // Only paths that begin with "./" are converted. A backslash after the dot or a drive letter
    // gives an empty result.
    EXPECT_EQ("", Utf8(CPathFactory::ComPathToAbsPath(L".\\x.txt")));
    EXPECT_EQ("", Utf8(CPathFactory::ComPathToAbsPath(L"D:/x.txt")));
    // The file need not exist: the path is still joined to the current folder, with its slashes
    // turned into backslashes.
    EXPECT_EQ(Utf8(here + L"\\image\\none.png"), Utf8(CPathFactory::ComPathToAbsPath(L"./image/none.png")));
    WriteBytes(L"CONFIG\\Found.xml", "x");
    // An existing file is reported as the file system spells it.
    EXPECT_EQ(Utf8(here + L"\\CONFIG\\Found.xml"), Utf8(CPathFactory::ComPathToAbsPath(L"./CONFIG/found.xml")));

    // At a drive root the current folder already ends in a backslash: two stand in a row.
    const std::wstring root = here.substr(0, 3);
    // The first three characters must be a drive root such as C:\, which a current folder on a
    // network share would not give.
    ASSERT_EQ(":\\", Utf8(root.substr(1)));
    ASSERT_TRUE(SetCurrentDirectoryW(root.c_str()));
    const CString atRoot = CPathFactory::ComPathToAbsPath(L"./no_such_folder_here/none.png");
    // The current folder belongs to the whole process. It is put back right after the call because
    // TearDown and the later tests use relative paths.
    SetCurrentDirectoryW(here.c_str());
    EXPECT_EQ(Utf8(root + L"\\no_such_folder_here\\none.png"), Utf8(atRoot));
}

TEST_F(PathFactoryFiles, ProfitLossDatabaseIsSeededFromThePublicCopy)
{
    EXPECT_EQ("", Utf8(CPathFactory::GetProfitLossDbPath(L"u01")));  // no public copy yet
    WriteBytes(L"CONFIG\\TradeLoacate.mdb", "seed");
    // Asking for the path is what makes the copy: the user has no such file before this call.
    EXPECT_EQ("./private/u01/CONFIG/TradeLoacate.mdb", Utf8(CPathFactory::GetProfitLossDbPath(L"u01")));
    EXPECT_EQ("seed", ReadBytes(L"private\\u01\\CONFIG\\TradeLoacate.mdb"));
    // A user who has the file keeps it.
    WriteBytes(L"private\\u01\\CONFIG\\TradeLoacate.mdb", "own");
    // With "own" in place and "seed" still in the public folder, a second copy would show up as
    // changed content.
    EXPECT_EQ("./private/u01/CONFIG/TradeLoacate.mdb", Utf8(CPathFactory::GetProfitLossDbPath(L"u01")));
    EXPECT_EQ("own", ReadBytes(L"private\\u01\\CONFIG\\TradeLoacate.mdb"));
    // No configuration folder for this user: nothing to copy into.
    EXPECT_EQ("", Utf8(CPathFactory::GetProfitLossDbPath(L"u02")));
}

TEST_F(PathFactoryFiles, FileCopyToCopiesMatchesAndHonoursFailIfExists)
{
    CreateDirectoryW(L"private\\u02\\CONFIG", nullptr);
    WriteBytes(L"CONFIG\\a.dat", "A");
    WriteBytes(L"CONFIG\\b.dat", "B");
    WriteBytes(L"CONFIG\\c.txt", "C");
    WriteBytes(L"private\\u02\\CONFIG\\a.dat", "old");
    // With 1 as last argument an existing target is kept, and the copying still goes on to b.dat.
    // The pattern leaves c.txt behind.
    CPathFactory::FileCopyTo(L"CONFIG", L"private\\u02\\CONFIG", L"*.dat", 1);
    EXPECT_EQ("old", ReadBytes(L"private\\u02\\CONFIG\\a.dat"));
    EXPECT_EQ("B", ReadBytes(L"private\\u02\\CONFIG\\b.dat"));
    EXPECT_FALSE(PathExists(L"private\\u02\\CONFIG\\c.txt"));
    // With 0 the same call replaces the old a.dat.
    CPathFactory::FileCopyTo(L"CONFIG", L"private\\u02\\CONFIG", L"*.dat", 0);
    EXPECT_EQ("A", ReadBytes(L"private\\u02\\CONFIG\\a.dat"));
}
