// Searching, extracting, editing and comparing CString text, and the writable buffer.
#include "ThrowsInvalidArg.h"
#include <fw/Core.h>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <fwtest/Text.h>

using fwtest::Utf8;

TEST(StringFind, PositionsTable)
{
    // The positions are a 0, comma 1, bc 2-3, comma 4, 中 5, comma 6, bc 7-8, so the length is 9.
    const CString text(L"a,bc,中,bc");
    struct
    {
        const char* name;
        // Each search runs while the table is being built; the loop only compares the results.
        int actual;
        int expected;
    } cases[] = {
        {"char", text.Find(L','), 1},
        {"char from a start", text.Find(L',', 2), 4},
        {"char from the last index", text.Find(L'c', 8), 8},
        {"char from past the end", text.Find(L'a', 9), -1},
        {"char from a negative start", text.Find(L'a', -1), -1},
        {"missing char", text.Find(L'z'), -1},
        {"text", text.Find(L"bc"), 2},
        {"text from a start", text.Find(L"bc", 3), 7},
        {"Chinese text", text.Find(L"中"), 5},
        {"empty text finds the start", text.Find(L"", 3), 3},
        {"text from the end", text.Find(L"", 9), 9},
        {"text from past the end", text.Find(L"bc", 10), -1},
        {"reverse char", text.ReverseFind(L','), 6},
        {"reverse missing char", text.ReverseFind(L'z'), -1},
        {"one of a set", text.FindOneOf(L"c中"), 3},
        {"none of a set", text.FindOneOf(L"xyz"), -1},
        {"in an empty string", CString().Find(L'a'), -1},
    };
    // A start equal to the length is still valid, so empty text is found at 9. A start beyond it
    // or below 0 finds nothing.
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.actual) << c.name;
}

TEST(StringExtract, PartsAreClampedToTheText)
{
    // Out-of-range arguments are clamped and do not throw. A negative start becomes 0 with the
    // count unchanged, so Mid(-2, 3) gives three characters and not one; a negative count gives an
    // empty string.
    const CString text(L"0123456789");
    struct
    {
        const char* name;
        CString actual;
        const wchar_t* expected;
    } cases[] = {
        {"Mid", text.Mid(3, 4), L"3456"},
        {"Mid to the end", text.Mid(7), L"789"},
        {"Mid past the end", text.Mid(8, 10), L"89"},
        {"Mid starting past the end", text.Mid(12, 3), L""},
        {"Mid with a negative start", text.Mid(-2, 3), L"012"},
        {"Mid with a negative count", text.Mid(2, -1), L""},
        {"Mid with a huge count", text.Mid(5, 0x7FFFFFFF), L"56789"},
        {"Left", text.Left(3), L"012"},
        {"Left beyond", text.Left(30), L"0123456789"},
        {"Left negative", text.Left(-1), L""},
        {"Right", text.Right(2), L"89"},
        {"Right beyond", text.Right(11), L"0123456789"},
        {"SpanIncluding", CString(L"aabxa").SpanIncluding(L"ab"), L"aab"},
        {"SpanExcluding", CString(L"key=value").SpanExcluding(L"=:"), L"key"},
        {"SpanExcluding without a match", CString(L"key").SpanExcluding(L"="), L"key"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(c.expected), Utf8(c.actual)) << c.name;
}

TEST(StringEdit, ReplaceRemoveInsertDeleteTable)
{
    struct
    {
        const char* name;
        const wchar_t* start;
        // Replace and Remove return the number of changes, while Insert and Delete return the new
        // length. Positions are clamped: Insert at 9 into "ab" appends, and at -3 it prepends.
        std::function<int(CString&)> edit;
        int result;
        const wchar_t* expected;
    } cases[] = {
        {"replace a char", L"a-b-c", [](CString& s) { return s.Replace(L'-', L'+'); }, 2, L"a+b+c"},
        {"replace text longer", L"a..b..", [](CString& s) { return s.Replace(L"..", L"<=>"); }, 2, L"a<=>b<=>"},
        {"replace text shorter", L"xxxx", [](CString& s) { return s.Replace(L"xx", L"y"); }, 2, L"yy"},
        {"replace without overlap", L"aaa", [](CString& s) { return s.Replace(L"aa", L"b"); }, 1, L"ba"},
        {"replace with nothing", L"a, b, c", [](CString& s) { return s.Replace(L", ", L""); }, 2, L"abc"},
        {"replace an empty pattern", L"abc", [](CString& s) { return s.Replace(L"", L"x"); }, 0, L"abc"},
        {"replace a missing pattern", L"abc", [](CString& s) { return s.Replace(L"zz", L"x"); }, 0, L"abc"},
        {"replace Chinese", L"价格:价格", [](CString& s) { return s.Replace(L"价格", L"price"); }, 2, L"price:price"},
        {"remove", L"1,234,567", [](CString& s) { return s.Remove(L','); }, 2, L"1234567"},
        {"insert a char", L"ac", [](CString& s) { return s.Insert(1, L'b'); }, 3, L"abc"},
        {"insert text past the end", L"ab", [](CString& s) { return s.Insert(9, L"cd"); }, 4, L"abcd"},
        {"insert before the start", L"cd", [](CString& s) { return s.Insert(-3, L"ab"); }, 4, L"abcd"},
        {"insert its own text", L"ab", [](CString& s) { return s.Insert(1, s.GetString()); }, 4, L"aabb"},
        {"delete", L"abcdef", [](CString& s) { return s.Delete(1, 2); }, 4, L"adef"},
        {"delete past the end", L"abcdef", [](CString& s) { return s.Delete(4, 10); }, 4, L"abcd"},
        {"delete from past the end", L"abc", [](CString& s) { return s.Delete(5); }, 3, L"abc"},
        {"delete a negative count", L"abc", [](CString& s) { return s.Delete(0, -1); }, 3, L"abc"},
    };
    // Replace goes on after each match, so "aaa" holds "aa" once and becomes "ba". Inserting a
    // string's own text passes a pointer into the buffer being changed, so the source must survive
    // the move or reallocation.
    for (const auto& c : cases) {
        CString s(c.start);
        EXPECT_EQ(c.result, c.edit(s)) << c.name;
        EXPECT_EQ(Utf8(c.expected), Utf8(s)) << c.name;
        // Checks the stored length on its own, since equal text does not prove that the length was
        // updated.
        EXPECT_EQ((int)wcslen(c.expected), s.GetLength()) << c.name;
    }
}

TEST(StringEdit, TrimTable)
{
    struct
    {
        const char* name;
        const wchar_t* start;
        // A set is a collection of characters and not a prefix: TrimLeft with both quote marks
        // strips them in whatever order they come, and leaves the right end alone. An empty set
        // trims nothing.
        std::function<void(CString&)> trim;
        const wchar_t* expected;
    } cases[] = {
        {"Trim white space", L" \t\r\n x y \r\n", [](CString& s) { s.Trim(); }, L"x y"},
        {"TrimLeft", L"  x  ", [](CString& s) { s.TrimLeft(); }, L"x  "},
        {"TrimRight", L"  x  ", [](CString& s) { s.TrimRight(); }, L"  x"},
        {"Trim a char", L"--x-y--", [](CString& s) { s.Trim(L'-'); }, L"x-y"},
        {"TrimRight a char", L"0.500", [](CString& s) { s.TrimRight(L'0'); }, L"0.5"},
        {"TrimLeft a set", L"\"'x'\"", [](CString& s) { s.TrimLeft(L"\"'"); }, L"x'\""},
        {"Trim a set", L"[[x]]", [](CString& s) { s.Trim(L"[]"); }, L"x"},
        {"Trim an empty set", L" x ", [](CString& s) { s.Trim(L""); }, L" x "},
        {"Trim everything", L"    ", [](CString& s) { s.Trim(); }, L""},
        {"Trim the full-width space", L"\x3000x\x3000", [](CString& s) { s.Trim(); }, L"x"},
        {"Trim an empty string", L"", [](CString& s) { s.Trim(); }, L""},
    };
    for (const auto& c : cases) {
        CString s(c.start);
        c.trim(s);
        // Only the ends are touched: "--x-y--" keeps its inner dash.
        EXPECT_EQ(Utf8(c.expected), Utf8(s)) << c.name;
        EXPECT_EQ((int)wcslen(c.expected), s.GetLength()) << c.name;
    }
}

TEST(StringTokenize, TokensTable)
{
    struct
    {
        const char* name;
        const wchar_t* text;
        const wchar_t* delimiters;
        // Runs of delimiters count as one and those at the ends are skipped, so no token is empty:
        // ",,a,,b,," gives only a and b.
        const wchar_t* expected;  // tokens joined by '|'
    } cases[] = {
        {"simple", L"a,b,c", L",", L"a|b|c"},
        {"several delimiters", L"a; b;c", L"; ", L"a|b|c"},
        {"leading, repeated and trailing delimiters", L",,a,,b,,", L",", L"a|b"},
        {"no delimiter in the text", L"abc", L",", L"abc"},
        {"only delimiters", L",,,", L",", L""},
        {"empty text", L"", L",", L""},
        {"no delimiters at all: the rest is one token", L"a b", L"", L"a b"},
    };
    for (const auto& c : cases) {
        CString text(c.text);
        CString joined;
        // The cursor belongs to the caller. Tokenize moves it past each token and sets it to -1
        // once no token is left.
        int pos = 0;
        // Stops a walk whose cursor never reaches -1, so that the test fails and does not hang.
        int guard = 0;
        // The end is told by pos and not by an empty token. The last token of "a,b,c" is still
        // returned with pos other than -1; only the call after it ends the loop.
        for (CString token = text.Tokenize(c.delimiters, pos); pos != -1 && guard < 100;
             token = text.Tokenize(c.delimiters, pos), ++guard) {
            // Works as a separator test only because tokens are never empty.
            if (!joined.IsEmpty())
                joined += L'|';
            joined += token;
        }
        EXPECT_LT(guard, 100) << c.name << ": the walk must end";
        EXPECT_EQ(Utf8(c.expected), Utf8(joined)) << c.name;
    }
}

TEST(StringCompare, OperatorsAndOrderTable)
{
    const CString a(L"apple"), b(L"banana");
    // A raw pointer, to try the operators with a CString on either side.
    const wchar_t* pa = L"apple";
    EXPECT_TRUE(a == pa);
    EXPECT_TRUE(pa == a);
    EXPECT_TRUE(a == CString(pa));
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a != L"Apple");
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a < L"banana");
    EXPECT_TRUE(L"apple" < b);
    EXPECT_TRUE(b > a && b >= a && a <= b && a >= pa && a <= pa);
    EXPECT_FALSE(a == L"appl");
    EXPECT_TRUE(CString() == L"");
    // The cast selects the wide pointer overload; a null pointer compares as empty text.
    EXPECT_TRUE(CString() == (const wchar_t*)NULL);

    // A string sorts before a longer one that it begins.
    EXPECT_LT(a.Compare(L"apples"), 0);
    EXPECT_GT(a.Compare(L"Apple"), 0);  // ordinal: lower case after upper case
    EXPECT_EQ(0, a.CompareNoCase(L"APPLE"));
    // Case-blind comparison folds to lower case: '_' (0x5F) sorts before the letters.
    EXPECT_LT(CString(L"A_B").CompareNoCase(L"AAB"), 0);
    EXPECT_EQ(0, CString(L"Ab").CollateNoCase(L"aB"));

    // The map orders its keys by operator<. The third assignment uses a CString key equal to the
    // first, so it overwrites the 1 and leaves two entries.
    std::map<CString, int> byName;
    byName[L"cu2405"] = 1;
    byName[L"al2405"] = 2;
    byName[CString(L"cu2405")] = 3;
    ASSERT_EQ(2u, byName.size());
    EXPECT_EQ("al2405", Utf8(byName.begin()->first));
    EXPECT_EQ(3, byName[L"cu2405"]);
}

TEST(StringCase, UpperLowerReverse)
{
    CString s(L"Cu2405-中文");
    // These calls change the string in place and return it, so each line starts from the previous
    // result; the reversed text is therefore in lower case.
    EXPECT_EQ("CU2405-中文", Utf8(s.MakeUpper()));
    EXPECT_EQ("cu2405-中文", Utf8(s.MakeLower()));
    EXPECT_EQ("文中-5042uc", Utf8(s.MakeReverse()));
}

TEST(StringCase, ByteStringsKeepDoubleByteCharacters)
{
    // 0x81 0x61 is one GBK character whose trail byte is the code of 'a'.
    CStringA s("\x81\x61" "ab");
    // Working byte by byte would turn the trail byte 0x61 into 0x41 and so make a different
    // character; only the two ASCII letters may change.
    s.MakeUpper();
    EXPECT_STREQ("\x81\x61" "AB", s.GetString());
    s.MakeLower();
    EXPECT_STREQ("\x81\x61" "ab", s.GetString());
    // The trail bytes differ only as 'a' and 'A' do, yet they belong to two different characters
    // and must not be folded.
    EXPECT_NE(0, CStringA("\x81\x61").CompareNoCase("\x81\x41"));
    EXPECT_EQ(0, CStringA("\x81\x61Q").CompareNoCase("\x81\x61q"));
}

TEST(StringAccess, IndexesAreChecked)
{
    // With a length of 2, GetAt accepts 0 to 2 but SetAt only 0 and 1.
    CString s(L"ab");
    EXPECT_EQ(L'b', s[1]);
    EXPECT_EQ(L'\0', s.GetAt(2));  // the terminator may be read
    s.SetAt(0, L'x');
    EXPECT_EQ("xb", Utf8(s));

    // Index 3 lies beyond the terminator, so even reading is refused.
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)s.GetAt(3); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)s[-1]; }));
    // Writing over the terminator would break the link between length and text.
    EXPECT_TRUE(ThrowsInvalidArg([&] { s.SetAt(2, L'y'); }));
    // An empty string has no character to set, not even at index 0.
    EXPECT_TRUE(ThrowsInvalidArg([&] { CString().SetAt(0, L'y'); }));
}

TEST(StringBuffer, GetBufferAndReleaseBuffer)
{
    CString s(L"abc");
    // Asks for room for at least 10 characters. The pointer holds only until the string is next
    // changed.
    wchar_t* p = s.GetBuffer(10);
    EXPECT_EQ("abc", Utf8(p));  // the text is kept
    EXPECT_GE(s.GetAllocLength(), 10);
    wcscpy(p, L"abcdefgh");
    // Without an argument the new length is taken from the terminator; writing through the pointer
    // does not update it.
    s.ReleaseBuffer();
    EXPECT_EQ(8, s.GetLength());
    EXPECT_EQ("abcdefgh", Utf8(s));

    p = s.GetBuffer();
    p[2] = 0;
    s.ReleaseBuffer();  // ends at the first terminator
    EXPECT_EQ("ab", Utf8(s));

    // Sets the length directly, without looking for a terminator.
    s.ReleaseBufferSetLength(1);
    EXPECT_EQ("a", Utf8(s));

    // The length becomes 4 at once. The old 'a' stays at index 0, so only indexes 1 to 3 need
    // writing.
    p = s.GetBufferSetLength(4);
    p[1] = L'b';
    p[2] = L'c';
    p[3] = L'd';
    // With the length given, no terminator has to be written by the caller.
    s.ReleaseBuffer(4);
    EXPECT_EQ("abcd", Utf8(s));

    CString empty;
    // Even a request for no room yields a usable pointer.
    p = empty.GetBuffer(0);
    ASSERT_NE(nullptr, p);
    empty.ReleaseBuffer();
    EXPECT_TRUE(empty.IsEmpty());

    // A buffer filled completely without a terminator still ends at its size.
    CString full;
    p = full.GetBuffer(3);
    // The allocation may be larger than the 3 asked for, so the loop fills what was really
    // allocated, leaving no terminator within the text.
    int nAlloc = full.GetAllocLength();
    for (int i = 0; i < nAlloc; ++i)
        p[i] = L'z';
    // The search for a terminator has to stop at the allocated size, or it would run past the
    // buffer.
    full.ReleaseBuffer();
    EXPECT_EQ(nAlloc, full.GetLength());

    CString pre(L"keep");
    // Changes the capacity only; the text and its length stay.
    pre.Preallocate(1000);
    EXPECT_EQ("keep", Utf8(pre));
    EXPECT_GE(pre.GetAllocLength(), 1000);
    pre.FreeExtra();
    EXPECT_EQ("keep", Utf8(pre));
    pre.Truncate(2);
    EXPECT_EQ("ke", Utf8(pre));
}

TEST(StringBuild, ConstructionConcatenationAndAliasing)
{
    EXPECT_EQ("xxx", Utf8(CString(L'x', 3)));
    EXPECT_EQ("", Utf8(CString(L'x', 0)));
    EXPECT_EQ("ab", Utf8(CString(L"abc", 2)));
    // A null pointer constructs an empty string.
    EXPECT_EQ("", Utf8(CString((const wchar_t*)NULL)));

    CString s(L"ab");
    CString t = s + L"c" + L'd' + CString(L"e");
    EXPECT_EQ("abcde", Utf8(t));
    EXPECT_EQ(">ab", Utf8((L">" + s)));
    EXPECT_EQ("-ab", Utf8((L'-' + s)));
    // Source and target are the same buffer, which may have to grow while it is being read.
    t += t;
    EXPECT_EQ("abcdeabcde", Utf8(t));
    // The pointer is into t itself: offset 8 of the ten characters is "de", which must be read
    // correctly even if the append reallocates.
    t += t.GetString() + 8;
    EXPECT_EQ("abcdeabcdede", Utf8(t));
    // Assigning from the string's own interior: 12 characters less 5 leaves the 7 of "abcdede".
    t = t.GetString() + 5;
    EXPECT_EQ("abcdede", Utf8(t));
    t = t.Mid(2);
    EXPECT_EQ("cdede", Utf8(t));

    CString moved(std::move(t));
    EXPECT_EQ("cdede", Utf8(moved));
    // The source of a move is left empty and can be assigned again, as the next line does.
    EXPECT_TRUE(t.IsEmpty());
    t = moved;
    EXPECT_EQ("cdede", Utf8(t));

    // Growing by single characters keeps everything.
    CString grown;
    for (int i = 0; i < 5000; ++i)
        grown += (wchar_t)(L'a' + i % 26);
    ASSERT_EQ(5000, grown.GetLength());
    // 4999 % 26 is 7, so the last character is 'h'.
    EXPECT_EQ(L'a' + 4999 % 26, grown[4999]);
}

TEST(StringHelpers, ExtractSubStringTable)
{
    struct
    {
        const wchar_t* text;
        int index;
        // Adjacent separators enclose an empty field that counts as found: index 2 of "a|bb||d" is
        // empty and TRUE, while index 4 is past the end. Empty text has one empty field, and a
        // negative index finds none.
        BOOL found;
        const wchar_t* expected;
    } cases[] = {
        {L"a|bb||d", 0, TRUE, L"a"},
        {L"a|bb||d", 1, TRUE, L"bb"},
        {L"a|bb||d", 2, TRUE, L""},
        {L"a|bb||d", 3, TRUE, L"d"},
        {L"a|bb||d", 4, FALSE, L""},
        {L"", 0, TRUE, L""},
        {L"x", -1, FALSE, L""},
    };
    for (const auto& c : cases) {
        // Starts with old text to show that a failed search clears the result too.
        CString piece(L"old");
        EXPECT_EQ(c.found, AfxExtractSubString(piece, c.text, c.index, L'|')) << c.index;
        EXPECT_EQ(Utf8(c.expected), Utf8(piece)) << c.index;
    }
}
