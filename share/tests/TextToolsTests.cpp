// Splitting, trimming, replacing, escaping, colour texts, flag words and memcpyex.
#include <share/TextCoding.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace {

// Gives EXPECT_EQ a type it can compare and print. Order and empty entries are kept, since the
// splitting tests must tell {"a", "", "b"} from {"a", "b"}.
std::vector<std::string> Items(const CStringArray& array)
{
    std::vector<std::string> items;
    for (int i = 0; i < array.GetSize(); ++i)
        items.push_back(Utf8(array.GetAt(i)));
    return items;
}

using Pieces = std::vector<std::string>;

// An empty piece between or before delimiters is kept, but a delimiter at the very end opens no
// further piece: "a,b," gives two pieces while ",a" gives two with the first empty. Empty text
// still yields one empty piece, so a caller cannot take a non-empty array as proof of content.
TEST(TextTools, DivideStrKeepsEmptyPiecesButNoTrailingOne)
{
    const struct
    {
        const wchar_t* text;
        // Each character separates on its own: with ",;" the text "a,b;c" breaks at the comma and
        // at the semicolon. With no delimiters the text stays whole.
        const wchar_t* delimiters;
        Pieces pieces;
    } cases[] = {
        {L"a,b;c", L",;", {"a", "b", "c"}},
        {L"a,,b", L",", {"a", "", "b"}},
        {L"a,b,", L",", {"a", "b"}},
        {L",a", L",", {"", "a"}},
        {L"", L",", {""}},
        {L"abc", L",", {"abc"}},
        {L"abc", L"", {"abc"}},
    };
    for (const auto& c : cases)
    {
        CStringArray out;
        DivideStr(CString(c.text), out, CString(c.delimiters));
        EXPECT_EQ(c.pieces, Items(out)) << "text \"" << Utf8(c.text) << "\"";
    }
    // A caller that reuses an array with DivideStr has to clear it first, unlike with SplitString
    // below.
    CStringArray out;
    out.Add(CString(L"before"));
    DivideStr(CString(L"x|y"), out, CString(L"|"));
    EXPECT_EQ((Pieces{"before", "x", "y"}), Items(out)) << "appends, never empties";
}

// Dropping empty pieces means that a piece's index says nothing about its column: "a,,b" puts "b"
// at index 1, where DivideStr puts it at index 2.
TEST(TextTools, SplitStringDropsEmptyPieces)
{
    const struct
    {
        const wchar_t* text;
        Pieces pieces;
    } cases[] = {
        {L"a,b,c", {"a", "b", "c"}},
        {L"a,,b", {"a", "b"}},
        {L",a,", {"a"}},
        {L",,,", {}},
        {L"", {}},
        {L"abc", {"abc"}},
    };
    for (const auto& c : cases)
    {
        CStringArray out;
        // The old entry must be gone even when the text yields no piece at all: for "" and ",,,"
        // the array ends up empty.
        out.Add(CString(L"stale"));
        SplitString(CString(c.text), L',', out);
        EXPECT_EQ(c.pieces, Items(out)) << "text \"" << Utf8(c.text) << "\"";
    }
}

// Here n delimiters give n + 1 pieces, so "," gives two empty ones and "a," ends with an empty one
// that DivideStr would leave out. The narrow and wide forms run over the same table and must
// agree.
TEST(TextTools, SplitStringOfStdStringsKeepsEveryPiece)
{
    const struct
    {
        const char* text;
        std::deque<std::string> pieces;
    } cases[] = {
        {"a,b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {"", {""}},
    };
    for (const auto& c : cases)
    {
        std::deque<std::string> out = {"stale"};
        split_string(out, c.text, ',');
        EXPECT_EQ(c.pieces, out) << "text \"" << c.text << "\"";

        std::deque<std::wstring> wide = {L"stale"};
        const std::string narrow = c.text;
        // Widening character by character is correct only because the texts in the table are plain
        // ASCII; other UTF-8 text would need a real conversion.
        split_string(wide, std::wstring(narrow.begin(), narrow.end()).c_str(), L',');
        std::deque<std::string> wideAsUtf8;
        for (const std::wstring& piece : wide)
            wideAsUtf8.push_back(Utf8(piece));
        EXPECT_EQ(c.pieces, wideAsUtf8) << "text \"" << c.text << "\"";
    }
    // Null differs from empty text: "" gives one empty piece, null gives none. The old content is
    // cleared in both cases.
    std::deque<std::string> out = {"stale"};
    split_string(out, nullptr, ',');
    EXPECT_TRUE(out.empty());
}

TEST(TextTools, TrimmingAndReplacing)
{
    const std::wstring blank = L" ";
    EXPECT_EQ("a b", Utf8(trim(L"  a b  ", blank)));
    EXPECT_EQ("a b  ", Utf8(trim_left(L"  a b  ", blank)));
    EXPECT_EQ("  a b", Utf8(trim_right(L"  a b  ", blank)));
    EXPECT_EQ("", Utf8(trim_left(L"    ", blank)));
    EXPECT_EQ("", Utf8(trim_right(L"    ", blank)));
    // The second argument of trim is a set of characters, removed at both ends in whatever order
    // they occur; blanks inside the text stay.
    EXPECT_EQ("x", Utf8(trim(L"\t\r\n x \n", L" \t\r\n")));
    EXPECT_EQ("ab", Utf8(trim_all(L" a  b ", blank)));
    // For trim_all the second argument is one whole pattern, not a set, and an empty pattern
    // changes nothing.
    EXPECT_EQ("ab", Utf8(trim_all(L"ab", L"")));
    // The pattern is found at 0 and one character goes, leaving "bcabcd"; the next match is at 2
    // and loses its "a", leaving "bcbcd".
    EXPECT_EQ("bcbcd", Utf8(trim_all(L"abcabcd", L"abc"))) << "a longer pattern loses its first character";
    // "aaab" becomes "aab", and position 0 matches again, giving "ab". Had the search moved on by
    // one, "aab" would have remained.
    EXPECT_EQ("ab", Utf8(trim_all(L"aaab", L"aa"))) << "the search goes on from the erased position";

    const struct
    {
        std::wstring text, from, to, expected;
    } replaces[] = {
        {L"a.b.c", L".", L"::", L"a::b::c"},
        {L"aaa", L"a", L"aa", L"aaaaaa"}, // the inserted text is not searched again
        {L"abc", L"", L"x", L"abc"},
        {L"abcabc", L"bc", L"", L"aa"},
        {L"", L"a", L"b", L""},
    };
    for (const auto& r : replaces)
    {
        // string_replace edits its argument in place and the table is const, so each case works on
        // a copy.
        std::wstring text = r.text;
        string_replace(text, r.from, r.to);
        EXPECT_EQ(r.expected, text) << "\"" << r.text << "\" " << r.from << " -> " << r.to;
    }
}

// Both kinds of slash count as separators. A path that ends in one has an empty short name, and a
// text without any is returned whole.
TEST(TextTools, ShortNameIsTheLastComponent)
{
    const struct
    {
        const wchar_t* path;
        const wchar_t* name;
    } cases[] = {
        {L"http://host/dir/file.png", L"file.png"},
        {L"C:\\data\\config\\a.xml", L"a.xml"},
        {L"./image/SkinBlack/x.bmp", L"x.bmp"},
        {L"plain.txt", L"plain.txt"},
        {L"dir/", L""},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(c.name), Utf8(GetPathOrURLShortName(c.path))) << c.path;
}

TEST(TextTools, JsonEscapesOnlyItsEightCharacters)
{
    const struct
    {
        std::wstring text, escaped;
    } cases[] = {
        {L"a\tb", L"a\\tb"},
        {L"say \"hi\"", L"say \\\"hi\\\""},
        {L"\b\f\n\r", L"\\b\\f\\n\\r"},
        {L"a/b\\c", L"a\\/b\\\\c"},
        {std::wstring(L"v\x0B" L"x"), std::wstring(L"v\x0B" L"x")}, // character 11 passes
        {L"\u4E2D\u6587", L"\u4E2D\u6587"},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(c.escaped), Utf8(ToJsonString(CString(c.text.c_str())).GetString())) << c.text;
}

TEST(TextTools, XmlEscapingRoundTripsExactly)
{
    EXPECT_EQ("a&amp;b&lt;c&gt;d&apos;e&quot;f", Utf8(ToXmlString(CString(L"a&b<c>d'e\"f"))));
    // Texts that already look escaped are the hard ones: "&lt;" becomes "&amp;lt;" and must come
    // back as "&lt;", not "<". Decoding therefore may not look again at what it has just produced.
    const wchar_t* texts[] = {
        L"plain", L"&", L"&lt;", L"&amp;amp;", L"<a href=\"x\">'&'</a>", L"&&;;", L"&quot", L"",
    };
    for (const wchar_t* text : texts)
    {
        const CString escaped = ToXmlString(CString(text));
        EXPECT_EQ(Utf8(text), Utf8(XmlStringToString(escaped)))
            << "escaped as " << escaped.GetString();
    }
    EXPECT_EQ("<>&'\"", Utf8(XmlStringToString(CString(L"&lt;&gt;&amp;&apos;&quot;"))));
    // An unknown entity, or a known one without its semicolon, is left as it stands.
    EXPECT_EQ("&unknown; &amp", Utf8(XmlStringToString(CString(L"&unknown; &amp"))));
}

TEST(TextTools, ColourTextsAreRedFirst)
{
    // A COLORREF holds red in its lowest byte, so 0xFF8000 is blue FF, green 80, red 00, and the
    // text lists them from red to blue.
    EXPECT_EQ("0080FF", Utf8(ColorRefToStr(0xFF8000)));
    EXPECT_EQ("0080FF", Utf8(ColorRefToStr(0x7FFF8000))) << "high byte ignored";
    EXPECT_EQ("000000", Utf8(ColorRefToStr(0)));
    const struct
    {
        const char* text;
        // Missing digits count as zero and those after the sixth are ignored: "1234" is red 12,
        // green 34, blue 0. Unreadable text gives 0, which a caller cannot tell from black.
        unsigned long colour;
    } cases[] = {
        {"0080ff", 0xFF8000}, {"0080FF", 0xFF8000}, {"FFFFFF", 0xFFFFFF}, {"1234", 0x003412},
        {"zz", 0}, {"", 0}, {"0A0B0C0D", 0x0C0B0A},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.colour, StrToColorRef(c.text)) << c.text;
    EXPECT_EQ(0ul, StrToColorRef(nullptr));
}

TEST(TextTools, FlagWords)
{
    unsigned long flags = 0;
    AddFlag(flags, 0x5);
    AddFlag(flags, 0x100);
    EXPECT_EQ(0x105ul, flags);
    // The result is 1, not the masked bits, so it can be compared with 1 whichever flag was asked
    // for.
    EXPECT_EQ(1ul, CheckFlag(flags, 0x4));
    EXPECT_EQ(1ul, CheckFlag(flags, 0x6)) << "any of the bits";
    EXPECT_EQ(0ul, CheckFlag(flags, 0x2));
    // The mask may hold several flags: 0x105 without 0x101 leaves 0x4.
    RemoveFlag(flags, 0x101);
    EXPECT_EQ(0x4ul, flags);
    ClearFlag(flags);
    EXPECT_EQ(0ul, flags);
}

TEST(TextTools, NumberTests)
{
    const struct
    {
        const char* text;
        bool digits;
    } cases[] = {{"0123456789", true}, {"", false}, {"12a", false}, {"-1", false}, {" 1", false}, {"1.5", false}};
    for (const auto& c : cases)
    {
        const std::string narrow = c.text;
        EXPECT_EQ(c.digits, IsCombineByNum(narrow)) << c.text;
        EXPECT_EQ(c.digits, IsAllNumbers(CString(std::wstring(narrow.begin(), narrow.end()).c_str()))) << c.text;
    }
    EXPECT_FALSE(IsAllNumbers(CString(L"\uFF11"))) << "full-width digits are no digits";
}

TEST(TextTools, MemcpyexCopiesOverlapsWithoutSmearing)
{
    char up[] = "abcdef";
    // The target starts inside the source, so the copy has to behave as if it ran from the back;
    // from the front, the first "a" would spread and give "aaaaaf".
    EXPECT_EQ(up + 1, memcpyex(up + 1, up, 4));
    EXPECT_STREQ("aabcdf", up);

    char down[] = "abcdef";
    // The opposite overlap: copying from the back would spread the "e" and give "eeeeef".
    memcpyex(down, down + 1, 4);
    EXPECT_STREQ("bcdeef", down);

    char apart[4] = "xyz";
    char target[4] = "...";
    memcpyex(target, apart, 3);
    EXPECT_STREQ("xyz", target);

    char same[] = "abc";
    EXPECT_EQ(same, memcpyex(same, same, 3));
    EXPECT_STREQ("abc", same);

    // The destination is returned even when the source is null or the length is zero, so a null
    // destination comes back as null.
    EXPECT_EQ(target, memcpyex(target, nullptr, 3));
    EXPECT_EQ(nullptr, memcpyex(nullptr, apart, 3));
    EXPECT_EQ(target, memcpyex(target, apart, 0));
}

// Wine maps nothing between simplified and traditional characters (the call succeeds with the
// text unchanged), so the direction can only be seen on Windows.
TEST(TextTools, ConvertTextFollowsTheLanguageFlag)
{
    EXPECT_EQ("abc 123", Utf8(ConvertText(CString(L"abc 123"))));
    EXPECT_TRUE(ConvertText(CString()).IsEmpty());
    ASSERT_FALSE(g_bLanguageSimplified);

    // Probes the system itself: if the simplified character comes back unchanged, the rest has
    // nothing to observe and is skipped.
    wchar_t probe[8] = {};
    LCMapStringW(133124, LCMAP_TRADITIONAL_CHINESE, L"\u8BF4", 1, probe, 8);
    if (probe[0] == L'\u8BF4')
        GTEST_SKIP() << "this system does not map simplified and traditional characters";

    EXPECT_EQ("\u8AAA\u8A71", Utf8(ConvertText(CString(L"\u8BF4\u8BDD"))));
    g_bLanguageSimplified = true;
    EXPECT_EQ("\u8BF4\u8BDD", Utf8(ConvertText(CString(L"\u8AAA\u8A71"))));
    // The flag is global, and the ASSERT above needs it false at the start. EXPECT does not leave
    // the function on failure, so this reset is reached even if the comparison fails.
    g_bLanguageSimplified = false;
}

} // namespace
