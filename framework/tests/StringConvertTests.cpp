// Conversions between CString and CStringA through the ANSI code page, which the tests run
// under as on the desk's machines: 936 (GBK).
#include <fw/Core.h>
#include <gtest/gtest.h>
#include <fwtest/Text.h>

using fwtest::Utf8;

TEST(CodePage, RunsUnderTheChineseCodePage)
{
    EXPECT_EQ(936u, GetACP());
}

TEST(StringConvert, WideAndAnsiTable)
{
    struct
    {
        const char* name;
        const wchar_t* wide;
        const char* ansi;
    } cases[] = {
        {"ASCII", L"abc 123", "abc 123"},
        {"simplified Chinese", L"中文", "\xD6\xD0\xCE\xC4"},
        {"mixed", L"价格:100元", "\xBC\xDB\xB8\xF1:100\xD4\xAA"},
        {"traditional characters in GBK", L"發送", "\xB0\x6C\xCB\xCD"},
        {"empty", L"", ""},
    };
    for (const auto& c : cases) {
        CStringA narrow(c.wide);
        EXPECT_STREQ(c.ansi, narrow.GetString()) << c.name;
        CString wide(c.ansi);
        EXPECT_EQ(Utf8(c.wide), Utf8(wide)) << c.name;
        // Through the other string class and by assignment as well.
        EXPECT_EQ(Utf8(c.wide), Utf8(CString(narrow))) << c.name;
        CStringA assigned;
        assigned = CString(c.wide);
        EXPECT_STREQ(c.ansi, assigned.GetString()) << c.name;
        CString fromLength(c.ansi, (int)strlen(c.ansi));
        EXPECT_EQ(Utf8(c.wide), Utf8(fromLength)) << c.name;
    }
}

TEST(StringConvert, CharactersMissingFromTheCodePageBecomeQuestionMarks)
{
    EXPECT_STREQ("a?b", CStringA(L"a\xD55C" L"b").GetString());          // Hangul
    EXPECT_STREQ("a??b", CStringA(L"a\xD83D\xDE00" L"b").GetString());   // a surrogate pair
}

TEST(StringConvert, AppendAndCompareAcrossTypes)
{
    CString s(L"中");
    s += "\xCE\xC4";  // GBK bytes are widened
    EXPECT_EQ("中文", Utf8(s));
    CStringA a("x");
    a += L"文";
    EXPECT_STREQ("x\xCE\xC4", a.GetString());
    BSTR b = s.AllocSysString();
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(2u, SysStringLen(b));
    EXPECT_EQ("中文", Utf8(b));
    SysFreeString(b);
}
