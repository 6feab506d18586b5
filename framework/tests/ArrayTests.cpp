// CArray and the named arrays: element lifetimes, growth, insertion and removal, checked access.
#include "ThrowsInvalidArg.h"
#include <fw/Core.h>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
// Counts live objects, so that a leak or a double destruction shows as a wrong count.
struct Tracked
{
    static int s_live;
    int value;
    CString text;
    Tracked() : value(-1) { ++s_live; }
    // The text has v % 7 characters, so lengths vary with the value: 9 gives "##", 7 gives none.
    // The constructor is not explicit, which lets the tests write b.Add(8).
    Tracked(int v) : value(v), text(CString(L'#', v % 7)) { ++s_live; }
    Tracked(const Tracked& o) : value(o.value), text(o.text) { ++s_live; }
    // A moved-from object is still destroyed later, so a move counts as one more live object just
    // as a copy does.
    Tracked(Tracked&& o) noexcept : value(o.value), text(std::move(o.text)) { ++s_live; }
    // Assignment neither creates nor ends an object, so the count stays.
    Tracked& operator=(const Tracked&) = default;
    Tracked& operator=(Tracked&&) = default;
    ~Tracked() { --s_live; }
};
int Tracked::s_live = 0;

// "value#..." per element, one '#' per character of its text.
template <class A> std::string Values(const A& a)
{
    // Elements 9 and 0 give "9##,0", which shows the value and the text of each element together.
    std::string s;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        s += (i ? "," : "") + std::to_string(a[i].value) + std::string((size_t)a[i].text.GetLength(), '#');
    return s;
}

// A record with a nested array, like the trading-time records of the quote client.
struct Session
{
    int nDay = -1;
    // Owns memory, so a Session copied byte by byte would share it with the original.
    CArray<CString> names;
};
} // namespace

TEST(Array, ElementsAreConstructedAndDestroyedOnce)
{
    {
        CArray<Tracked> a;
        for (int i = 0; i < 100; ++i)
            a.Add(Tracked(i));
        // The temporaries passed to Add are gone by now; only the 100 elements count.
        EXPECT_EQ(100, Tracked::s_live);
        // 100 elements plus 3 minus 5 makes 98. SetAtGrow then fills 98 to 119 with default
        // elements, whose value is -1, and puts its own at 120, making 121.
        a.InsertAt(10, Tracked(1000), 3);
        a.RemoveAt(0, 5);
        a.SetAtGrow(120, Tracked(7));   // grows with default elements up to 120
        EXPECT_EQ(121, a.GetSize());
        EXPECT_EQ(-1, a[119].value);
        EXPECT_EQ(121, Tracked::s_live);
        // Shrinking has to destroy the 71 elements beyond the new size; the second argument is
        // only the growth step.
        a.SetSize(50, 8);
        EXPECT_EQ(50, Tracked::s_live);
        a.FreeExtra();
        CArray<Tracked> b;
        // Copy gives b 50 elements and Append another 50; with the 50 in a that makes 150.
        b.Copy(a);
        b.Append(a);
        EXPECT_EQ(150, Tracked::s_live);
        // The move hands over the storage without creating elements, so the count stays at 150 and
        // b is left empty.
        CArray<Tracked> c(std::move(b));
        EXPECT_TRUE(b.IsEmpty());
        EXPECT_EQ(150, Tracked::s_live);
        // Only the 100 elements now held by c remain.
        a.RemoveAll();
        EXPECT_EQ(100, Tracked::s_live);
    }
    EXPECT_EQ(0, Tracked::s_live);
}

TEST(Array, InsertAndRemoveTable)
{
    struct
    {
        const char* name;
        std::function<void(CArray<Tracked>&)> edit;
        const char* expected;
    } cases[] = {
        {"insert at the front", [](CArray<Tracked>& a) { a.InsertAt(0, Tracked(9)); }, "9##,0,1#,2##"},
        {"insert several in the middle", [](CArray<Tracked>& a) { a.InsertAt(1, Tracked(7), 2); }, "0,7,7,1#,2##"},
        {"insert at the end", [](CArray<Tracked>& a) { a.InsertAt(3, Tracked(5)); }, "0,1#,2##,5#####"},
        {"insert past the end grows", [](CArray<Tracked>& a) { a.InsertAt(5, Tracked(5)); }, "0,1#,2##,-1,-1,5#####"},
        {"insert an array", [](CArray<Tracked>& a) { CArray<Tracked> b; b.Add(8); b.Add(9); a.InsertAt(1, &b); },
         "0,8#,9##,1#,2##"},
        {"insert the array into itself", [](CArray<Tracked>& a) { a.InsertAt(1, &a); }, "0,0,1#,2##,1#,2##"},
        {"remove the first", [](CArray<Tracked>& a) { a.RemoveAt(0); }, "1#,2##"},
        {"remove a run", [](CArray<Tracked>& a) { a.RemoveAt(1, 2); }, "0"},
        {"remove nothing", [](CArray<Tracked>& a) { a.RemoveAt(3, 0); }, "0,1#,2##"},
        {"append the array to itself", [](CArray<Tracked>& a) { a.Append(a); }, "0,1#,2##,0,1#,2##"},
    };
    // Each case starts from a fresh 0,1#,2##. Inserting the array into itself at 1 must work from
    // the old contents: 0, then 0,1#,2##, then the rest 1#,2##. Reading while elements shift would
    // repeat the wrong ones.
    for (const auto& c : cases) {
        {
            CArray<Tracked> a;
            for (int i = 0; i < 3; ++i)
                a.Add(Tracked(i));
            c.edit(a);
            EXPECT_EQ(c.expected, Values(a)) << c.name;
        }
        // Checked outside the inner block, after the array's destructor has run.
        EXPECT_EQ(0, Tracked::s_live) << c.name;
    }
}

TEST(Array, ElementsOfTheArrayItselfCanBeAddedWhileItGrows)
{
    {
        CArray<Tracked> a;
        a.Add(Tracked(1));
        // The argument refers to an element of the array being grown. If the old storage were
        // released before the new element is copied, the value would be lost. The loop leaves 101
        // elements, all of value 1.
        for (int i = 0; i < 100; ++i)
            a.Add(a[i]);  // the storage moves now and then, under the reference
        // Grows to 151 elements: 101 to 149 are defaults, and 150 is a copy of element 100.
        a.SetAtGrow(150, a[100]);
        // Inserting 40 at the front makes 191 and moves the defaults from 101..149 to 141..189,
        // the range the loop skips.
        a.InsertAt(0, a[150], 40);
        ASSERT_EQ(191, a.GetSize());
        for (INT_PTR i = 0; i < a.GetSize(); ++i) {
            if (i >= 141 && i < 190)
                continue;  // the default elements SetAtGrow made
            EXPECT_EQ(1, a[i].value) << i;
            EXPECT_EQ("#", Utf8(a[i].text)) << i;
        }
    }
    EXPECT_EQ(0, Tracked::s_live);
}

TEST(Array, OutOfRangeAccessThrowsInvalidArgument)
{
    CArray<int, int> a;
    a.Add(1);
    // The const operator[] is a separate overload and needs its own check.
    const CArray<int, int>& ca = a;
    // With one element, index 1 is the first invalid one: an index equal to the size is already
    // out of range for reading.
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)a.GetAt(1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)a[-1]; }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)ca[1]; }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.ElementAt(2) = 0; }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.SetAt(1, 5); }));
    // The start is valid but the run of two reaches past the end, so the whole call is refused.
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.RemoveAt(0, 2); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.RemoveAt(-1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.SetSize(-1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { a.InsertAt(-1, 0); }));
    // A refused call must leave the array as it was.
    EXPECT_EQ(1, a.GetSize());
    EXPECT_EQ(1, a[0]);
}

TEST(Array, NewPlainElementsAreZero)
{
    // Has no constructor, so zero values can come only from the array's own initialisation of new
    // elements.
    struct Plain
    {
        int a;
        double b;
        void* p;
    };
    CArray<Plain> a;
    a.SetSize(1000, 32);
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        ASSERT_TRUE(a[i].a == 0 && a[i].b == 0.0 && a[i].p == nullptr) << i;
    CArray<long, long> l;
    // Storing at 5 in an empty array makes six elements; 0 to 4 are filled with zero.
    l.SetAtGrow(5, 42);
    EXPECT_EQ(0, l[4]);
    EXPECT_EQ(42, l[5]);
    EXPECT_EQ(5, l.GetUpperBound());
    // Elements lie one after the other in memory, so GetData can be used as a plain C array.
    EXPECT_EQ(l.GetData() + 5, &l.ElementAt(5));
}

TEST(Array, StandardStringsSurviveGrowth)
{
    // libstdc++ strings point into themselves: relocating them byte by byte would break them.
    CArray<std::string> a;
    // Enough strings to force the storage to move several times; they are short enough to be kept
    // inside the string object itself.
    for (int i = 0; i < 200; ++i)
        a.Add(std::string("s") + std::to_string(i));
    a.InsertAt(0, std::string("first"));
    // Removes "s0", so that behind "first" each index again matches its number: a[199] is "s199".
    a.RemoveAt(1);
    EXPECT_EQ("first", a[0]);
    EXPECT_EQ("s1", a[1]);
    EXPECT_EQ("s199", a[199]);
}

TEST(Array, NestedArraysAreCopiedDeeply)
{
    CArray<Session> sessions;
    for (int d = 0; d < 30; ++d) {
        Session s;
        s.nDay = d;
        // Day d gets d % 4 + 1 names, the n-th made of d + 1 copies of one letter. Day 3 has four
        // names, the last "dddd"; day 29 has two, the second made of 30 times "b".
        for (int n = 0; n <= d % 4; ++n)
            s.names.Add(CString(L'a' + n, d + 1));
        sessions.Add(s);
    }
    CArray<Session> copy;
    copy.Copy(sessions);
    // Changes the source after copying; a copy that shared the inner arrays would lose its names
    // as well.
    sessions[3].names.RemoveAll();
    sessions.RemoveAt(0, 10);
    ASSERT_EQ(30, copy.GetSize());
    EXPECT_EQ(4, copy[3].names.GetSize());
    EXPECT_EQ("dddd", Utf8(copy[3].names[3]));
    EXPECT_EQ(29, copy[29].nDay);
    EXPECT_EQ("b", Utf8(copy[29].names[1].Left(1)));
    CArray<CArray<int, int>> grid;
    grid.SetSize(3);
    grid[2].Add(5);
    // The inserted element belongs to the array that is growing and is itself an array, so both
    // the self-reference and the deep copy are tested.
    grid.InsertAt(0, grid[2]);
    EXPECT_EQ(5, grid[0][0]);
    EXPECT_EQ(4, grid.GetSize());
}

TEST(NamedArrays, StringsPointersAndTypedPointers)
{
    CStringArray strings;
    EXPECT_EQ(0, strings.Add(L"one"));
    EXPECT_EQ(1, strings.Add(CString(L"two")));
    // Skips index 2, which is filled with a default string.
    strings.SetAtGrow(3, L"four");
    EXPECT_EQ("", Utf8(strings[2]));
    EXPECT_EQ("four", Utf8(strings.GetAt(3)));
    strings.RemoveAll();
    EXPECT_EQ(0, strings.GetCount());

    CUIntArray heights;
    heights.SetSize(4);
    heights[3] = 20;
    EXPECT_EQ(20u, heights.GetAt(3));

    CTypedPtrArray<CObArray, CStdioFile*> files;
    CStdioFile one, two;
    files.Add(&one);
    // Inserting in front moves &one to index 1, where it is read back without a cast.
    files.InsertAt(0, &two);
    CStdioFile* p = files[1];
    EXPECT_EQ(&one, p);
    // ElementAt gives an assignable reference of the derived pointer type. The array holds
    // pointers only; the two files are locals of the test.
    files.ElementAt(0) = &one;
    EXPECT_EQ(&one, files.GetAt(0));

    CTypedPtrArray<CPtrArray, int*> ints;
    int x = 5;
    ints.Add(&x);
    EXPECT_EQ(5, *ints[0]);
}
