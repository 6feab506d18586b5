// Code-page conversions: GBK, UTF-8, Big5 and the ANSI code page (936 in the test prefix),
// unmappable characters, null and empty inputs, and the per-thread _W2A area.
#include <share/TextCoding.h>
#include <fwtest/Hex.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace {

using fwtest::HexBytes;

TEST(TextCoding, RunsUnderTheChineseAnsiCodePage)
{
    // The Ansi cases and the ANSI copies below expect GBK bytes, which holds only in this code
    // page. The assertion ends just this test; the others still run and would fail with less
    // obvious messages.
    ASSERT_EQ(936u, GetACP()) << "the test prefix must run in code page 936";
}

// One text in both forms, so the same row checks both directions. Code page 0 stands for the ANSI
// code page of the system.
struct CodePageCase
{
    const char* name;
    int codePage;
    std::wstring wide;
    std::string bytes;
};

// The GBK literal is split before abc because those letters are hex digits and would be read as
// part of the escape. The supplementary character takes two UTF-16 units and four UTF-8 bytes, so
// it shows that a pair is converted as one character.
const CodePageCase kCodePages[] = {
    {"Gbk", 936, L"\u4E2D\u6587abc", "\xD6\xD0\xCE\xC4" "abc"},
    {"Utf8", 65001, L"\u4E2D\u6587", "\xE4\xB8\xAD\xE6\x96\x87"},
    {"Big5", 950, L"\u7E41\u9AD4", "\xC1\x63\xC5\xE9"},
    {"Ansi", 0, L"\u4E2D\u6587", "\xD6\xD0\xCE\xC4"},
    {"Utf8Supplementary", 65001, L"\U0001F600", "\xF0\x9F\x98\x80"},
    {"EmptyGbk", 936, L"", ""},
    {"EmptyUtf8", 65001, L"", ""},
};

TEST(TextCoding, GenericConversionsRoundTrip)
{
    for (const CodePageCase& c : kCodePages)
    {
        SCOPED_TRACE(c.name);
        // Old content shows that the output is replaced and not appended to, which matters most in
        // the empty rows, where a call that wrote nothing would leave it behind.
        std::string bytes = "stale";
        ASSERT_TRUE(Unicode2MultiChar(c.codePage, c.wide.c_str(), bytes));
        EXPECT_EQ(HexBytes(c.bytes), HexBytes(bytes));
        std::wstring wide = L"stale";
        ASSERT_TRUE(MultiChar2Unicode(c.codePage, c.bytes.c_str(), wide));
        EXPECT_EQ(c.wide, wide);
        // The forms that return the text take the code page last and must agree with the forms
        // that fill an output.
        EXPECT_EQ(HexBytes(c.bytes), HexBytes(_Unicode2MultiChar(c.wide.c_str(), c.codePage)));
        EXPECT_EQ(c.wide, _MultiChar2Unicode(c.bytes.c_str(), c.codePage));
    }
}

// Each fixed-code-page wrapper against the bytes of its own code page.
TEST(TextCoding, WrappersUseTheirOwnCodePage)
{
    // The same two characters in each encoding: four bytes in GBK, six in UTF-8 and four in Big5.
    // A wrapper using the wrong code page cannot produce the expected bytes.
    const std::wstring chinese = L"\u4E2D\u6587";
    const std::string gbk = "\xD6\xD0\xCE\xC4";
    const std::string utf8 = "\xE4\xB8\xAD\xE6\x96\x87";
    const std::string big5 = "\xA4\xA4\xA4\xE5";

    // The second argument of UnicodeToChinesA selects the code page: 0 gives GBK, while 7 here and
    // 1 in later tests give Big5. The _W2A results are copied into a string at once, because the
    // next call on this thread reuses the area.
    const struct
    {
        const char* name;
        std::function<std::string()> run;
        std::string expected;
    } narrow[] = {
        {"UnicodeToGbk32", [&] { std::string s; EXPECT_TRUE(UnicodeToGbk32(chinese.c_str(), s)); return s; }, gbk},
        {"UnicodeToUtf8", [&] { std::string s; EXPECT_TRUE(UnicodeToUtf8(chinese.c_str(), s)); return s; }, utf8},
        {"_UnicodeToUtf8", [&] { return _UnicodeToUtf8(chinese.c_str()); }, utf8},
        {"UnicodeToChinesA simplified", [&] { return UnicodeToChinesA(chinese.c_str(), 0); }, gbk},
        {"UnicodeToChinesA traditional", [&] { return UnicodeToChinesA(chinese.c_str(), 7); }, big5},
        {"Gbk32ToUtf8", [&] { std::string s; EXPECT_TRUE(Gbk32ToUtf8(gbk.c_str(), s)); return s; }, utf8},
        {"Utf8ToGbk32", [&] { std::string s; EXPECT_TRUE(Utf8ToGbk32(utf8.c_str(), s)); return s; }, gbk},
        {"_W2A gbk", [&] { return std::string(_W2A(CString(chinese.c_str()), 936)); }, gbk},
        {"_W2A utf8", [&] { return std::string(_W2A(CString(chinese.c_str()), 65001)); }, utf8},
    };
    for (const auto& c : narrow)
        EXPECT_EQ(HexBytes(c.expected), HexBytes(c.run())) << c.name;

    // These all read the same two characters, so one expected text serves every row. The wstring
    // and CString overloads are listed separately because they differ on failure, as tested below.
    const struct
    {
        const char* name;
        std::function<std::wstring()> run;
    } wide[] = {
        {"Gbk32ToUnicode wstring", [&] { std::wstring s; EXPECT_TRUE(Gbk32ToUnicode(gbk.c_str(), s)); return s; }},
        {"Gbk32ToUnicode CString",
         [&] { CString s; EXPECT_TRUE(Gbk32ToUnicode(gbk.c_str(), s)); return std::wstring(s.GetString()); }},
        {"Utf8ToUnicode wstring", [&] { std::wstring s; EXPECT_TRUE(Utf8ToUnicode(utf8.c_str(), s)); return s; }},
        {"Utf8ToUnicode CString",
         [&] { CString s; EXPECT_TRUE(Utf8ToUnicode(utf8.c_str(), s)); return std::wstring(s.GetString()); }},
        {"_Utf8ToUnicode", [&] { return _Utf8ToUnicode(utf8.c_str()); }},
        {"_A2W reads UTF-8, not the ANSI code page", [&] { return std::wstring(_A2W(utf8.c_str()).GetString()); }},
    };
    for (const auto& c : wide)
        EXPECT_EQ(chinese, c.run()) << c.name;
}

TEST(TextCoding, UnmappableCharactersBecomeTheReplacement)
{
    // The replacement counts UTF-16 units, not characters: a surrogate pair becomes two question
    // marks, while a three-byte UTF-8 character held in one unit becomes one. A replacement is not
    // a failure, so Utf8ToGbk32 still returns true.
    const struct
    {
        const char* name;
        std::function<std::string()> run;
        std::string expected;
    } cases[] = {
        {"Hangul to GBK", [] { return _Unicode2MultiChar(L"a\uD55Cb", 936); }, "a?b"},
        {"surrogate pair to GBK", [] { return _Unicode2MultiChar(L"\U0001F600", 936); }, "??"},
        {"simplified character to Big5", [] { return UnicodeToChinesA(L"\u8BF4", 1); }, "?"},
        {"UTF-8 outside GBK",
         [] { std::string s; EXPECT_TRUE(Utf8ToGbk32("x\xED\x95\x9Cy", s)); return s; }, "x?y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.run()) << c.name;
}

// A null input (or a code page the system does not know) is a failure; the outputs then stay
// as they were, except Gbk32ToUnicode into a CString, which empties its output.
TEST(TextCoding, FailuresLeaveOutputsAsDocumented)
{
    // A number that is no installed code page, so the conversion itself fails although the text is
    // valid.
    const int kBogusCodePage = 12345;
    const struct
    {
        const char* name;
        std::function<bool(std::string&)> run;
    } toBytes[] = {
        {"Unicode2MultiChar null", [](std::string& s) { return Unicode2MultiChar(936, nullptr, s); }},
        {"Unicode2MultiChar bad code page", [&](std::string& s) { return Unicode2MultiChar(kBogusCodePage, L"a", s); }},
        {"UnicodeToGbk32", [](std::string& s) { return UnicodeToGbk32(nullptr, s); }},
        {"UnicodeToUtf8", [](std::string& s) { return UnicodeToUtf8(nullptr, s); }},
        {"Gbk32ToUtf8", [](std::string& s) { return Gbk32ToUtf8(nullptr, s); }},
        {"Utf8ToGbk32", [](std::string& s) { return Utf8ToGbk32(nullptr, s); }},
    };
    for (const auto& c : toBytes)
    {
        // The marker tells an untouched output from one that was emptied on the way to the
        // failure.
        std::string out = "kept";
        EXPECT_FALSE(c.run(out)) << c.name;
        EXPECT_EQ("kept", out) << c.name;
    }

    const struct
    {
        const char* name;
        std::function<bool(std::wstring&)> run;
    } toWide[] = {
        {"MultiChar2Unicode null", [](std::wstring& s) { return MultiChar2Unicode(936, nullptr, s); }},
        {"MultiChar2Unicode bad code page", [&](std::wstring& s) { return MultiChar2Unicode(kBogusCodePage, "a", s); }},
        {"Gbk32ToUnicode", [](std::wstring& s) { return Gbk32ToUnicode(nullptr, s); }},
        {"Utf8ToUnicode", [](std::wstring& s) { return Utf8ToUnicode(nullptr, s); }},
    };
    for (const auto& c : toWide)
    {
        std::wstring out = L"kept";
        EXPECT_FALSE(c.run(out)) << c.name;
        EXPECT_EQ("kept", Utf8(out)) << c.name;
    }

    // The one exception: this overload returns false and also empties its output. The
    // Utf8ToUnicode overload below keeps it.
    CString emptied(L"kept");
    EXPECT_FALSE(Gbk32ToUnicode(nullptr, emptied));
    EXPECT_TRUE(emptied.IsEmpty());
    CString kept(L"kept");
    EXPECT_FALSE(Utf8ToUnicode(nullptr, kept));
    EXPECT_EQ("kept", Utf8(kept));

    // The forms that return text have no way to report an error, so a failure looks the same as an
    // empty input. Callers that must tell them apart need the forms returning bool.
    EXPECT_EQ("", _Unicode2MultiChar(nullptr, 936));
    EXPECT_EQ("", _Unicode2MultiChar(L"a", kBogusCodePage));
    EXPECT_TRUE(_MultiChar2Unicode(nullptr, 936).empty());
    EXPECT_EQ("", _UnicodeToUtf8(nullptr));
    EXPECT_TRUE(_Utf8ToUnicode(nullptr).empty());
    EXPECT_EQ("", UnicodeToChinesA(nullptr, 1));
    EXPECT_TRUE(_A2W(nullptr).IsEmpty());
    // _W2A gives an empty string and not null on failure, so its result can be read without a
    // check.
    EXPECT_STREQ("", _W2A(CString(L"abc"), kBogusCodePage));
    EXPECT_STREQ("", _W2A(CString(), 936));

    // An empty text is no failure.
    std::string bytes = "stale";
    // Success with an empty result: the old content must go, unlike in the failures above.
    EXPECT_TRUE(UnicodeToGbk32(L"", bytes));
    EXPECT_EQ("", bytes);
    CString wide(L"stale");
    EXPECT_TRUE(Utf8ToUnicode("", wide));
    EXPECT_TRUE(wide.IsEmpty());
}

// At most 2,047 bytes, always terminated; a cut never splits a character.
TEST(TextCoding, W2ACutsLongTextsAt2047Bytes)
{
    // The limit of 2,047 is odd, so two-byte characters stop at 1,023 pairs, or 2,046 bytes. A
    // pair after 2,046 ASCII bytes would need 2,048 and is dropped whole. In UTF-8, 682 characters
    // also make 2,046 bytes and one more would need 2,049.
    const struct
    {
        const char* name;
        std::wstring text;
        long codePage;
        std::string expected;
    } cases[] = {
        {"exactly 2047 ASCII", std::wstring(2047, L'a'), 936, std::string(2047, 'a')},
        {"3000 ASCII", std::wstring(3000, L'b'), 936, std::string(2047, 'b')},
        {"GBK pairs", std::wstring(1500, L'\u4E2D'), 936, [] {
             // Built in a lambda that is called on the spot, since a string constructor can repeat
             // one char but not a pair of bytes.
             std::string s;
             for (int i = 0; i < 1023; ++i)
                 s += "\xD6\xD0";
             return s;
         }()},
        {"ASCII then a pair across the limit", std::wstring(2046, L'c') + L"\u4E2D", 936, std::string(2046, 'c')},
        {"UTF-8 triples", std::wstring(1000, L'\u6587'), 65001, [] {
             std::string s;
             for (int i = 0; i < 682; ++i)
                 s += "\xE6\x96\x87";
             return s;
         }()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const char* result = _W2A(CString(c.text.c_str()), c.codePage);
        // The length is compared first, so a wrong cut shows up as a number before the long texts
        // are printed.
        EXPECT_EQ(c.expected.size(), std::strlen(result));
        EXPECT_EQ(c.expected, std::string(result));
    }
}

// Each thread has its own area: a call on one thread never changes what another thread holds.
TEST(TextCoding, W2AResultsArePerThread)
{
    // This pointer is held across the other thread's call on purpose; with a shared area its text
    // would change.
    const char* mine = _W2A(CString(L"main thread"), 936);
    const char* theirs = nullptr;
    std::string theirsBeforeMyNextCall;
    std::thread other([&] {
        theirs = _W2A(CString(L"worker thread"), 936);
        // The text is copied while the worker is still running. After the thread has ended only
        // the address is used, never what it points to.
        theirsBeforeMyNextCall = theirs;
    });
    // Waiting here makes the worker's results visible and ensures that its call is over before the
    // texts are compared.
    other.join();
    // This must be checked before the next _W2A call on this thread, which overwrites the area.
    EXPECT_STREQ("main thread", mine);
    EXPECT_NE(mine, theirs);
    EXPECT_EQ("worker thread", theirsBeforeMyNextCall);
    EXPECT_STREQ("again", _W2A(CString(L"again"), 936));
    // The same address as the first result: a caller that needs a text beyond its next call must
    // copy it.
    EXPECT_EQ(mine, _W2A(CString(L"same area"), 936)) << "one area per thread, reused";
}

TEST(TextCoding, AnsiUtf8CopiesAreAllocated)
{
    // The literal is split because a is a hex digit and would extend the escape. The three UTF-8
    // bytes become two GBK bytes and the letter stays, giving d6d061. The caller frees the result
    // with delete[].
    char* ansi = UTF8_TO_ANSI("\xE4\xB8\xAD" "a");
    ASSERT_NE(nullptr, ansi);
    EXPECT_EQ("d6d061", HexBytes(ansi));
    delete[] ansi;
    char* utf8 = ANSI_TO_UTF8("\xD6\xD0" "a");
    ASSERT_NE(nullptr, utf8);
    EXPECT_EQ("e4b8ad61", HexBytes(utf8));
    delete[] utf8;
    // An empty text gives an allocated empty string that must be freed too; only a null input
    // gives null.
    char* empty = ANSI_TO_UTF8("");
    ASSERT_NE(nullptr, empty);
    EXPECT_STREQ("", empty);
    delete[] empty;
    EXPECT_EQ(nullptr, UTF8_TO_ANSI(nullptr));
    EXPECT_EQ(nullptr, ANSI_TO_UTF8(nullptr));
}

TEST(TextCoding, PassThroughsBehaveAsTheSystemFunctions)
{
    // -1: the count includes the terminator; out size 0 asks for the size.
    EXPECT_EQ(5, Unicode2MultiCharCoding(EMCC_GBK, L"\u4E2D\u6587", -1, nullptr, 0));
    // Two characters of three bytes and the terminator make 7. In GBK above, two of two bytes and
    // the terminator make 5.
    EXPECT_EQ(7, Unicode2MultiCharCoding(EMCC_UTF8, L"\u4E2D\u6587", -1, nullptr, 0));

    // Filled with a marker so that any byte written past the result can be seen.
    char bytes[8] = {'#', '#', '#', '#', '#', '#', '#', '#'};
    // With an explicit count of 2 no terminator is converted or added, so the caller must use the
    // returned length.
    EXPECT_EQ(4, Unicode2MultiCharCoding(EMCC_GBK, L"\u4E2D\u6587", 2, bytes, sizeof(bytes)));
    EXPECT_EQ("d6d0cec4", HexBytes(std::string(bytes, 4)));
    EXPECT_EQ('#', bytes[4]) << "no terminator of its own";
    // Four bytes do not fit into three: the result is 0 and not a shortened text, unlike the cut
    // made by _W2A.
    EXPECT_EQ(0, Unicode2MultiCharCoding(EMCC_GBK, L"\u4E2D\u6587", 2, bytes, 3)) << "too small";

    wchar_t wide[4] = {L'#', L'#', L'#', L'#'};
    // The input length is in bytes and the output size in wide characters: 6 bytes become 2 units,
    // and the third stays as it was.
    EXPECT_EQ(2, MultiCharCoding2Unicode(EMCC_UTF8, "\xE4\xB8\xAD\xE6\x96\x87", 6, wide, 4));
    EXPECT_EQ(L'\u4E2D', wide[0]);
    EXPECT_EQ(L'\u6587', wide[1]);
    EXPECT_EQ(L'#', wide[2]);
    // Size query in the other direction: two characters and the terminator.
    EXPECT_EQ(3, MultiCharCoding2Unicode(EMCC_GBK, "\xD6\xD0\xCE\xC4", -1, nullptr, 0));
    // The enum value is used as the code page number, so an unknown one fails with 0 just as a
    // number would.
    EXPECT_EQ(0, MultiCharCoding2Unicode(static_cast<E_MultiCharCoding>(12345), "a", 1, wide, 4));
}

} // namespace
