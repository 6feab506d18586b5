#include <gtest/gtest.h>
#include <share/HotKey.h>
#include <share/Pinyin.h>
#include <algorithm>
#include <string>
#include <vector>
#include <fwtest/Text.h>

using fwtest::Utf8;

// Before InitPy: 行 (D0D0) counts only as X. The exceptions are process-wide once loaded, so
// this test runs before the one that loads them.
TEST(MatchPy, A_InitialsByCodeRange)
{
    struct { const wchar_t* text; const wchar_t* keys; bool expected; } cases[] = {
        {L"中国银行", L"zg", true},
        {L"中国银行", L"ZGYX", true},
        {L"中国银行", L"z.y", true},
        {L"中国银行", L"gy", true},
        {L"中国银行", L"ZH", false},
        {L"中国银行", L"12", false},
        {L"中国银行", L"zgyh", false},
        {L"中国银行", L"zgyxq", false},
        {L"IF1612", L"if16", true},
        {L"IF 16-12", L"f1612", true},   // blanks and punctuation are dropped
        {L"座", L"z", false},             // the last row of the table is outside every letter
        {L"ＡＢ", L"ab", true},           // full-width capitals
        {L"", L"a", false},
        {L"中国", L"", false},
        {L"中国", L"中", false},
    };
    for (auto& c : cases)
        EXPECT_EQ(c.expected, MatchPy(CString(c.text), CString(c.keys)))
            << std::string(c.keys, c.keys + wcslen(c.keys));
}

TEST(MatchPy, B_ExceptionsAfterInitPy)
{
    InitPy();
    EXPECT_TRUE(MatchPy(CString(L"中国银行"), CString(L"zgyh")));
    EXPECT_TRUE(MatchPy(CString(L"中国银行"), CString(L"zgyx")));
    EXPECT_TRUE(MatchPy(CString(L"深圳"), CString(L"sz")));      // 圳 is a second-level character
    EXPECT_TRUE(MatchPy(CString(L"重庆"), CString(L"cq")));      // 重 also reads chong
}

TEST(MatchPy, ByteFormAndHelpers)
{
    char text[] = "IF1612";
    char keys[] = "if16";
    EXPECT_TRUE(MatchPy(text, keys, 4));
    char high[] = "\xD6\xD0";
    EXPECT_FALSE(MatchPy(text, high, 2));
    // The byte form has no length limit of its own: a match far into a long text counts.
    std::string longText = std::string(300, '-') + std::string(250, 'A') + "\xD6\xD0\xB9\xFA";
    char zg[] = "zg";
    EXPECT_TRUE(MatchPy(&longText[0], zg, 2));
    char az[] = "az";
    EXPECT_TRUE(MatchPy(&longText[0], az, 2));
    EXPECT_EQ("隍寰桦晖行", Utf8(GetPyValue(L"H")));
    EXPECT_EQ("", Utf8(GetPyValue(L"h")));
    EXPECT_EQ("", Utf8(GetPyValue(L"A")));
    EXPECT_TRUE(_is_alpha('a'));
    EXPECT_TRUE(_is_alpha('Z'));
    EXPECT_FALSE(_is_alpha('1'));
    EXPECT_FALSE(_is_alpha('\xD6'));
}

TEST(ConvertHZToPY, InitialsOnASimplifiedSystem)
{
    struct { const wchar_t* text; const wchar_t* expected; } cases[] = {
        {L"中国 银行", L"ZGYX"},
        {L"ＡＢ１", L"AB1"},
        {L"座", L"Z"},
        {L"深圳", L"SZ"},
        {L"亍", L"C"},          // the first second-level character
        {L"a-b*c d", L"ABCD"},
        {L"BOSS", L"BOS"},       // "SS" is read as one s
        {L"中。", L"Z。"},        // symbols of the table's first rows stay as they are
        {L"", L""},
    };
    for (auto& c : cases)
        EXPECT_EQ(Utf8(c.expected), Utf8(ConvertHZToPY(c.text)));
}

TEST(CHotKey, CodeAbbreviationAndLeadingZeros)
{
    CHotKey key;
    key.m_StrKey = L"000001";
    key.m_iType = 0;
    unsigned long exact = 0;
    EXPECT_EQ(1u, key.IsMatch(L"1", exact));
    EXPECT_EQ(1u, exact);

    key.m_iType = 6;
    exact = 0;
    EXPECT_EQ(1u, key.IsMatch(L"1", exact));
    EXPECT_EQ(0u, exact);

    CHotKey stock;
    stock.m_StrKey = L"600000";
    stock.m_StrName = L"浦发银行";
    stock.m_StrAbbr = L"PFYH";
    stock.m_iType = 0;
    exact = 0;
    EXPECT_EQ(1u, stock.IsMatch(L"6", exact));
    EXPECT_EQ(0u, exact);
    EXPECT_EQ(1u, stock.IsMatch(L"pfy", exact));
    EXPECT_EQ(0u, exact);
    EXPECT_EQ(1u, stock.IsMatch(L"pfyh", exact));
    EXPECT_EQ(1u, exact);
    exact = 0;
    EXPECT_EQ(0u, stock.IsMatch(L"发银", exact));
    EXPECT_EQ(1u, stock.IsMatchEx(L"发银", exact));
    EXPECT_EQ(0u, exact);
    EXPECT_EQ(1u, stock.IsMatchEx(L"浦发银行", exact));
    EXPECT_EQ(1u, exact);
    EXPECT_EQ(0u, stock.IsMatchEx(L"工商", exact));
    exact = 1;
    stock.IsMatch(L"6", exact);
    EXPECT_EQ(1u, exact);  // never cleared
}

TEST(CHotKey, OrderingAndCopies)
{
    CHotKey a, b, c;
    a.m_StrKey = L"abc";
    b.m_StrKey = L"ABD";
    c.m_StrKey = L"ab";
    EXPECT_LT(a.CompareNoCase(b), 0);
    EXPECT_EQ(0, a.CompareNoCase(a));
    EXPECT_EQ(1, a.CompareNoCase(c));
    EXPECT_EQ(-1, c.CompareNoCase(a));

    std::vector<CHotKey> keys(3);
    keys[0].m_iShowId = 1;
    keys[1].m_iShowId = 7;
    keys[2].m_iShowId = 3;
    std::sort(keys.begin(), keys.end(), CompShowId);
    EXPECT_EQ(7, keys[0].m_iShowId);
    EXPECT_EQ(1, keys[2].m_iShowId);

    CHotKey fresh;
    EXPECT_EQ(6, fresh.m_iType);
    EXPECT_EQ(1, fresh.m_iShowId);
    a.m_iParam3 = 42;
    a.m_StrParam = L"p";
    CHotKey copy(a);
    EXPECT_EQ(42, copy.m_iParam3);
    EXPECT_EQ("p", Utf8(copy.m_StrParam));
    fresh = a;
    EXPECT_EQ("abc", Utf8(fresh.m_StrKey));
}
