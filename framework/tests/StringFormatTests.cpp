// CString formatting through msvcrt: the Microsoft meaning of %s / %S, 64-bit integers,
// star precision, padding and results of any length.
#include <fw/Core.h>
#include <gtest/gtest.h>
#include <functional>
#include <locale.h>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
struct FormatCase
{
    const char* name;
    // A function, so the formatting runs inside the test and not while the static table is being
    // built.
    std::function<CString()> format;
    const wchar_t* expected;
};

// At namespace scope, so the lambdas can use these strings without capturing them. They stand
// before the table in this file and are thus constructed first.
const CString kWide(L"宽字符");
const CStringA kNarrow("narrow");

// In a wide format %s takes wide text and %S narrow text, which is widened through the code page.
// Width and precision count the widened characters: %-6S pads the two characters of 中文 with four
// spaces, and %.1S keeps one whole character. A star uses up an argument of its own, so the
// arguments after it must stay in step.
const FormatCase kWideCases[] = {
    {"%s takes a wide literal", [] { CString s; s.Format(L"[%s]", L"中文 text"); return s; }, L"[中文 text]"},
    {"%s takes a CString directly", [] { CString s; s.Format(L"<%s>", kWide); return s; }, L"<宽字符>"},
    {"%S takes narrow text", [] { CString s; s.Format(L"%S!", "abc"); return s; }, L"abc!"},
    {"%S widens GBK text", [] { CString s; s.Format(L"%S", "\xD6\xD0\xCE\xC4"); return s; }, L"中文"},
    {"%S takes a CStringA directly", [] { CString s; s.Format(L"%S", kNarrow); return s; }, L"narrow"},
    {"%I64d prints 64 bits", [] { CString s; s.Format(L"%I64d", -9223372036854775807LL - 1); return s; },
     L"-9223372036854775808"},
    {"%I64u prints unsigned 64 bits", [] { CString s; s.Format(L"%I64u", 18446744073709551615ULL); return s; },
     L"18446744073709551615"},
    {"%.*f takes the precision", [] { CString s; s.Format(L"%.*f", 3, 2.71828); return s; }, L"2.718"},
    {"%04d pads with zeros", [] { CString s; s.Format(L"%04d|%04d", 7, -7); return s; }, L"0007|-007"},
    {"%02d and %2d pad", [] { CString s; s.Format(L"%02d:%2d", 5, 5); return s; }, L"05: 5"},
    {"%% is a percent sign", [] { CString s; s.Format(L"100%%"); return s; }, L"100%"},
    {"%c and %x", [] { CString s; s.Format(L"%c%x%X", L'中', 255, 255); return s; }, L"中ffFF"},
    {"%-6s| left-aligns", [] { CString s; s.Format(L"%-6s|", L"ab"); return s; }, L"ab    |"},
    {"%f of a float argument", [] { CString s; float f = 1.5f; s.Format(L"%.2f", f); return s; }, L"1.50"},
    {"a format without arguments", [] { CString s(L"old"); s.Format(L"plain"); return s; }, L"plain"},
    {"an empty result empties the string", [] { CString s(L"old"); s.Format(L"%s", L""); return s; }, L""},
    {"AppendFormat appends", [] { CString s(L"a="); s.AppendFormat(L"%d", 42); s.AppendFormat(L",%s", L"b"); return s; },
     L"a=42,b"},
    {"formatting a string into itself", [] { CString s(L"ab"); s.Format(L"%s-%s", s, s); return s; }, L"ab-ab"},
    {"appending a string's own text", [] { CString s(L"xy"); s.AppendFormat(L"%s", s); return s; }, L"xyxy"},
    {"%hs takes narrow text too", [] { CString s; s.Format(L"%hs", "\xD6\xD0"); return s; }, L"中"},
    {"%ls stays wide", [] { CString s; s.Format(L"%ls", L"宽"); return s; }, L"宽"},
    {"%-6S pads the widened text", [] { CString s; s.Format(L"%-6S|", "\xD6\xD0\xCE\xC4"); return s; },
     L"中文    |"},
    {"%.1S cuts the widened text", [] { CString s; s.Format(L"%.1S", "\xD6\xD0\xCE\xC4"); return s; }, L"中"},
    {"star arguments stay in step beside %S",
     [] { CString s; s.Format(L"%*d|%S|%.*f|%d", 4, 7, "ab", 1, 2.26, 9); return s; }, L"   7|ab|2.3|9"},
    {"%I64d beside %S", [] { CString s; s.Format(L"%I64d %S %x", 1LL << 40, "x", 255); return s; },
     L"1099511627776 x ff"},
    {"%C takes a narrow character", [] { CString s; s.Format(L"%C%c%S", 'A', L'中', "!"); return s; }, L"A中!"},
    {"a null %S", [] { CString s; s.Format(L"[%S]", (const char*)NULL); return s; }, L"[(null)]"},
};

// Holds no state; it only ties the table's rows to the test below.
class WideFormat : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(WideFormat, GivesTheExpectedText)
{
    // The row's function is called here, and the row's name tells which format failed.
    EXPECT_EQ(Utf8(GetParam().expected), Utf8(GetParam().format())) << GetParam().name;
}

// Makes a separate test of each row, so one failing format does not hide the others.
INSTANTIATE_TEST_SUITE_P(Table, WideFormat, ::testing::ValuesIn(kWideCases));
} // namespace

TEST(NarrowFormat, SIsNarrowAndCapitalSIsWideInTheAnsiCodePage)
{
    CStringA s;
    // In a narrow format the meanings swap: %s is narrow, and %S takes wide text and turns it into
    // code page bytes.
    s.Format("%s|%S|%d", "abc", L"中文", 12);
    EXPECT_STREQ("abc|\xD6\xD0\xCE\xC4|12", s.GetString());
    // A CString passed directly is read as its wide text; three characters become six bytes.
    s.Format("%S", kWide);
    EXPECT_STREQ("\xBF\xED\xD7\xD6\xB7\xFB", s.GetString());
    s.Format("%I64d", 1234567890123LL);
    EXPECT_STREQ("1234567890123", s.GetString());
    // Here the width counts bytes: 文 takes two, so %-5S adds three spaces. The l and h prefixes
    // fix the argument's width whatever the kind of format.
    s.Format("%ls|%hs|%-5S|%C", L"中", "ab", L"文", L'字');
    EXPECT_STREQ("\xD6\xD0|ab|\xCE\xC4   |\xD7\xD6", s.GetString());
}

// The conversions above are the framework's own: the C runtime's locale stays as it starts.
TEST(FormatLocale, TheRuntimeLocaleIsLeftAlone)
{
    // A NULL locale only queries the setting. "C" is what every program starts with, so any other
    // answer means that something has changed it.
    EXPECT_STREQ("C", setlocale(LC_CTYPE, NULL));
}

TEST(LongFormat, ResultsOfAnyLengthAreComplete)
{
    // Far longer than any fixed buffer would hold, so the result needs storage sized to fit.
    CString piece(L'字', 100000);
    CString s;
    s.Format(L"<%s>", piece);
    // The 100000 characters and two brackets. Fatal on failure, because the indexes below rely on
    // this length.
    ASSERT_EQ(100002, s.GetLength());
    EXPECT_EQ(L'<', s[0]);
    EXPECT_EQ(L'字', s[50000]);
    EXPECT_EQ(L'>', s[100001]);

    // The length comes from the field width and not from an argument: 69999 spaces and then the
    // digit.
    s.Format(L"%70000d", 1);
    ASSERT_EQ(70000, s.GetLength());
    EXPECT_EQ(L' ', s[0]);
    EXPECT_EQ(L'1', s[69999]);

    CStringA a;
    // The narrow side gets the same check with two arguments of 40000 bytes. The temporaries live
    // until the end of the statement, so their pointers stay valid during the call.
    a.Format("%s%s", CStringA('x', 40000).GetString(), CStringA('y', 40000).GetString());
    ASSERT_EQ(80000, a.GetLength());
    EXPECT_EQ('y', a[79999]);
}

TEST(FormatV, UsesTheCallersArgumentList)
{
    // A function with an ellipsis is needed to obtain a genuine va_list to pass on.
    struct Local
    {
        static CString Make(const wchar_t* fmt, ...)
        {
            va_list args;
            va_start(args, fmt);
            CString s;
            // FormatV only reads from the list; starting and ending it remain the caller's job.
            s.FormatV(fmt, args);
            va_end(args);
            return s;
        }
    };
    EXPECT_EQ("7 seven 7.50", Utf8(Local::Make(L"%d %s %.2f", 7, L"seven", 7.5)));
    // The rule for %S holds through FormatV as well.
    EXPECT_EQ("中=3", Utf8(Local::Make(L"%S=%d", "\xD6\xD0", 3)));
}

TEST(FormatMessage, InsertsNumberedArguments)
{
    CString s;
    // %1 and %2 are argument numbers in the style of the Windows message functions and not printf
    // conversions, so the text may use the arguments in any order.
    s.FormatMessage(L"%2 before %1", L"one", L"two");
    EXPECT_EQ("two before one", Utf8(s));
}
