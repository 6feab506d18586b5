// The login's rules that need no window: the password digest, the login request's fields and the
// remembered-user file (scrambled on disk, created on a new installation when ticked).
#include "TestFiles.h"
#include "dialogs/LoginDlgRequest.h"
#include "dialogs/LoginDlgUserFile.h"

#include <fwtest/Files.h>
#include <fwtest/ScratchFolder.h>
#include <fwtest/Text.h>
#include <share/CodeFile.h>

#include <gtest/gtest.h>

using fwtest::Utf8;
using palvex_test::WriteTextFile;

namespace
{
// Relative to the working directory, like the folder that the fixture removes and creates again.
const wchar_t* const UserFile = L"config/User_info.xml";

// Texts of exactly 32 characters count as a digest already; everything else is hashed.
TEST(LoginPassword, DigestRule)
{
    struct T_Case
    {
        const wchar_t* typed;
        // True if the text must be sent unchanged, false if its MD5 digest is expected.
        bool asTyped;
    };
    // The length is counted in characters, not bytes: the last row has 32 characters but 96 bytes
    // in UTF-8 and is still sent as typed. The characters need not be hexadecimal digits either.
    const T_Case cases[] = {
        {L"", false},
        {L"Risk@2024", false},
        {L"0123456789abcdef0123456789abcdef", true},     // 32
        {L"0123456789abcdef0123456789abcde", false},     // 31
        {L"0123456789abcdef0123456789abcdef0", false},   // 33
        {L"密码密码密码密码密码密码密码密码密码密码密码密码密码密码密码密码", true},   // 32 characters
    };
    for (const T_Case& c : cases)
    {
        const std::string sent = Utf8(LoginPasswordDigest(c.typed));
        const std::string expected = c.asTyped ? Utf8(c.typed) : Md5Hex(Utf8(c.typed));
        EXPECT_EQ(expected, sent) << Utf8(c.typed);
    }
    // RFC 1321's vectors.
    EXPECT_EQ("d47674ac2c7e54972b55dccb0338e717", Utf8(LoginPasswordDigest(L"")));
    EXPECT_EQ("9098b617171e5464c43a69093fed6963", Utf8(LoginPasswordDigest(L"abc")));
    // A non-ASCII password is hashed over its UTF-8 bytes (E5 AF 86 E7 A0 81), not over GBK.
    EXPECT_EQ(Md5Hex("\xE5\xAF\x86\xE7\xA0\x81"), Utf8(LoginPasswordDigest(L"密码")));
    // These are the GBK bytes of the same two characters. A digest over them would not match one
    // made from UTF-8, and such a user could not log in.
    EXPECT_NE(Md5Hex("\xC3\xDC\xC2\xEB"), Utf8(LoginPasswordDigest(L"密码")));
}

// The password goes through the digest rule on its way into the request: nine characters are
// typed, so the field holds their MD5 and never the plain text. The other fields are taken over as
// typed.
TEST(LoginRequest, FieldsFromWhatWasTyped)
{
    CReqUserLogIn request;
    FillLoginRequest(request, L"fk001", L"Risk@2024", L"00-11-22-AA-BB-CC", L"4821");
    EXPECT_EQ("fk001", Utf8(request.m_loginAccount));
    EXPECT_EQ(Md5Hex("Risk@2024"), Utf8(request.m_pwd));
    EXPECT_EQ("00-11-22-AA-BB-CC", Utf8(request.m_macAddr));
    EXPECT_EQ("4821", Utf8(request.m_code));
    EXPECT_EQ(102, request.m_reqType);
    EXPECT_TRUE(request.m_token.IsEmpty()) << "the login carries no body token";
}

// Gives each test an empty config folder, so a user saved by one test cannot be loaded by the
// next.
class RememberedUserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fwtest::RemoveTree(L"config");
        fwtest::MakeFolders(L"config");
    }
    // The file's plain text (restored for reading and scrambled again).
    std::string PlainText()
    {
        // The file is restored in place, read and scrambled again, so looking at it leaves it in
        // the state in which the program keeps it.
        CCodeFile::DeCodeFile(UserFile, CCodeFile::ECFT_FILE);
        const std::string text = fwtest::ReadBytes(UserFile);
        CCodeFile::EnCodeFile(UserFile, CCodeFile::ECFT_FILE);
        return text;
    }
    void WritePlain(const std::string& xml)
    {
        ASSERT_TRUE(WriteTextFile(UserFile, xml));
    }
};

TEST_F(RememberedUserTest, NewInstallationTickedCreatesTheScrambledFile)
{
    ASSERT_FALSE(fwtest::PathExists(UserFile));
    // With the box unticked and no file there is nothing to clear, so saving reports false and
    // creates nothing.
    EXPECT_FALSE(SaveRememberedUser(UserFile, L"fk001", false)) << "nothing to remember, no file";
    EXPECT_FALSE(fwtest::PathExists(UserFile));

    EXPECT_TRUE(SaveRememberedUser(UserFile, L"风控fk001", true));
    ASSERT_TRUE(fwtest::PathExists(UserFile));
    EXPECT_EQ(std::string::npos, fwtest::ReadBytes(UserFile).find("UserName")) << "scrambled on disk";
    // The name is searched for as UTF-8, which also shows that characters outside ASCII survive
    // writing and scrambling.
    EXPECT_NE(std::string::npos, PlainText().find("UserName=\"风控fk001\""));

    CString name;
    bool remember = false;
    ASSERT_TRUE(LoadRememberedUser(UserFile, name, remember));
    EXPECT_EQ("风控fk001", Utf8(name));
    EXPECT_TRUE(remember);
}

// Saving needs a UserInfo element somewhere below the root and adds a missing User to it.
// Unticking empties the name and sets the flag to 0, whoever was stored: "old" is cleared even
// though fk001 logs in. If there is no UserInfo or the XML is broken, the result is false.
TEST_F(RememberedUserTest, SavingUpdatesTheFirstUserOfUserInfo)
{
    struct T_Case
    {
        const char* before;
        const wchar_t* name;
        bool remember;
        const char* expectName;    // null: nothing saved
        const char* expectFlag;
    };
    const T_Case cases[] = {
        {"<R><UserInfo><User UserName=\"old\" IsRemember=\"1\"/></UserInfo></R>", L"fk001", true, "fk001", "1"},
        {"<R><UserInfo><User UserName=\"fk001\" IsRemember=\"1\"/></UserInfo></R>", L"fk001", false, "", "0"},
        {"<R><UserInfo><User UserName=\"old\" IsRemember=\"1\"/></UserInfo></R>", L"fk001", false, "", "0"},
        {"<R><UserInfo/></R>", L"fk003", true, "fk003", "1"},
        // "UserInfo" further on is still updated (loading would not pre-fill from it).
        {"<R><Other/><UserInfo><User/></UserInfo></R>", L"fk001", true, "fk001", "1"},
        {"<R><Other/></R>", L"fk001", true, nullptr, nullptr},
        {"not xml", L"fk001", true, nullptr, nullptr},
    };
    for (const T_Case& c : cases)
    {
        WritePlain(c.before);
        // Saving has to start from a scrambled file, as it finds one in use.
        CCodeFile::EnCodeFile(UserFile, CCodeFile::ECFT_FILE);
        const bool saved = SaveRememberedUser(UserFile, c.name, c.remember);
        EXPECT_EQ(c.expectName != nullptr, saved) << c.before;
        const std::string text = PlainText();
        if (c.expectName == nullptr)
        {
            // A save that failed must leave the user's file with its old contents, not empty or
            // half written.
            EXPECT_EQ(c.before, text);
            continue;
        }
        EXPECT_NE(std::string::npos, text.find(std::string("UserName=\"") + c.expectName + "\"")) << text;
        EXPECT_NE(std::string::npos, text.find(std::string("IsRemember=\"") + c.expectFlag + "\"")) << text;
    }
}

// Loading is stricter than saving: UserInfo must be the first child of the root and the name must
// not be empty. A missing IsRemember counts as not ticked. When nothing is found, the flag stays
// false even if the file says 1, as in the row with the empty name.
TEST_F(RememberedUserTest, LoadingNeedsUserInfoFirstAndAName)
{
    struct T_Case
    {
        const char* xml;
        bool found;
        const char* name;
        bool remember;
    };
    const T_Case cases[] = {
        {"<R><UserInfo><User UserName=\"fk001\" IsRemember=\"1\"/></UserInfo></R>", true, "fk001", true},
        {"<R><UserInfo><User UserName=\"fk001\" IsRemember=\"0\"/></UserInfo></R>", true, "fk001", false},
        {"<R><UserInfo><User UserName=\"fk001\"/></UserInfo></R>", true, "fk001", false},
        {"<R><UserInfo><User UserName=\"\" IsRemember=\"1\"/></UserInfo></R>", false, "", false},
        {"<R><Other/><UserInfo><User UserName=\"fk001\"/></UserInfo></R>", false, "", false},
        {"<R><UserInfo/></R>", false, "", false},
        {"broken", false, "", false},
    };
    for (const T_Case& c : cases)
    {
        // The file is left plain here, so these cases also show that loading accepts one that was
        // not scrambled before.
        WritePlain(c.xml);
        CString name;
        bool remember = false;
        EXPECT_EQ(c.found, LoadRememberedUser(UserFile, name, remember)) << c.xml;
        EXPECT_EQ(c.name, Utf8(name)) << c.xml;
        EXPECT_EQ(c.remember, remember) << c.xml;
        // Every access leaves the file scrambled, also a plain one it could not use.
        EXPECT_EQ(std::string::npos, fwtest::ReadBytes(UserFile).find("<R>")) << c.xml;
    }
    fwtest::RemoveTree(L"config");
    // Both start with values that the function would not set for "nothing found", so any write to
    // them without a file would be noticed.
    CString name = L"kept";
    bool remember = true;
    EXPECT_FALSE(LoadRememberedUser(UserFile, name, remember)) << "no file";
    EXPECT_EQ("kept", Utf8(name));
    EXPECT_TRUE(remember);
}
} // namespace
