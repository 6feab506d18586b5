// CMap walks and removals, key hashing, and CList positions.
#include "ThrowsInvalidArg.h"
#include <fw/Core.h>
#include <gtest/gtest.h>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include <algorithm>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
// Serves as a map's value in the walks and as its key in TextAndRecordKeys. The key role needs
// both operator== and the HashKey specialization below, and the two must agree: equal cells have
// to give equal hashes.
struct CellId
{
    int row, col;
    bool operator==(const CellId& o) const { return row == o.row && col == o.col; }
};

// GetNext returns the element at pos and then moves pos on, which is why the loop header has no
// step of its own. The comma goes in front of an element once s has text, so 1, 2, 3 gives "1,2,3"
// and an empty list gives "".
std::string Join(const CList<int, int>& l)
{
    std::string s;
    for (POSITION pos = l.GetHeadPosition(); pos != NULL;)
        s += (s.empty() ? "" : ",") + std::to_string(l.GetNext(pos));
    return s;
}
} // namespace

// Specialized for const CellId&, the argument type byCell declares for its keys; a map with
// another argument type would not pick it up. {1, 2} hashes to 33 and {2, 1} to 63, so swapped
// coordinates differ.
template <> UINT AFXAPI HashKey<const CellId&>(const CellId& key)
{
    return (UINT)(key.row * 31 + key.col);
}

TEST(Map, SetLookupRemoveAndDefaults)
{
    CMap<int, int, int, int> map;
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(NULL, map.GetStartPosition());
    map.SetAt(1, 10);
    map.SetAt(2, 20);
    map[3] += 30;  // a new entry starts at zero
    map.SetAt(1, 11);
    // Keys 1, 2 and 3: the second SetAt on key 1 replaced its value and added no entry.
    EXPECT_EQ(3, map.GetCount());
    int v = 0;
    EXPECT_TRUE(map.Lookup(1, v));
    EXPECT_EQ(11, v);
    EXPECT_EQ(30, map[3]);
    EXPECT_FALSE(map.Lookup(4, v));
    EXPECT_TRUE(map.RemoveKey(2));
    EXPECT_FALSE(map.RemoveKey(2));
    EXPECT_FALSE(map.Lookup(2, v));
    // Keys 1 and 3 are left. The failed lookups of 4 and 2 added nothing, whereas map[4] would
    // have created an entry.
    EXPECT_EQ(2, map.GetSize());
    ASSERT_NE(nullptr, map.PLookup(3));
    EXPECT_EQ(30, map.PLookup(3)->value);
    map.RemoveAll();
    EXPECT_EQ(0, map.GetCount());
    EXPECT_FALSE(map.Lookup(1, v));
}

TEST(Map, WalkVisitsEveryEntryOnceAndAllowsRemovingTheCurrentOne)
{
    // The grid's selection map: (column << 16) | row to a cell.
    CMap<unsigned long, unsigned long, CellId, CellId&> cells(10);
    // 40 rows by 5 columns make 200 distinct keys; row 39 of column 4, for instance, is (4 << 16)
    // | 39 = 262183.
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 5; ++c) {
            CellId id = {r, c};
            cells.SetAt(((unsigned long)c << 16) | (unsigned long)(r & 0xFFFF), id);
        }
    ASSERT_EQ(200, cells.GetCount());

    std::set<unsigned long> seen;
    unsigned long key;
    CellId cell;
    for (POSITION pos = cells.GetStartPosition(); pos != NULL;) {
        // Moves pos to the next entry before returning this one, so the RemoveKey below does not
        // pull the entry from under the walk. Removing a different entry could hit the one pos
        // already refers to.
        cells.GetNextAssoc(pos, key, cell);
        EXPECT_TRUE(seen.insert(key).second) << "visited twice: " << key;
        // Key and value must come from the same entry. The row needs no mask here, as it stays
        // below 40.
        EXPECT_EQ(key, ((unsigned long)cell.col << 16) | (unsigned long)cell.row);
        // Rows 0, 2 to 38 go: 20 rows of 5 cells, which leaves 100 of the 200.
        if (cell.row % 2 == 0)
            cells.RemoveKey(key);
    }
    EXPECT_EQ(200u, seen.size());
    EXPECT_EQ(100, cells.GetCount());
    for (POSITION pos = cells.GetStartPosition(); pos != NULL;) {
        cells.GetNextAssoc(pos, key, cell);
        EXPECT_EQ(1, cell.row % 2);
    }
    // A finished walk leaves pos at NULL; asking for one more entry from there must throw instead
    // of wrapping to the start.
    POSITION end = NULL;
    EXPECT_TRUE(ThrowsInvalidArg([&] { cells.GetNextAssoc(end, key, cell); }));
}

TEST(Map, ResizingTheTableKeepsTheEntries)
{
    CMap<int, int, CString, const CString&> map;
    // operator[] creates the entry with an empty string and returns a reference, which Format
    // fills in place.
    for (int i = 0; i < 100; ++i)
        map[i].Format(L"v%d", i);
    // Resized while it holds 100 entries. A key's bucket depends on the table size, so the entries
    // have to be placed anew for the lookups below to find them.
    map.InitHashTable(257);
    EXPECT_EQ(257u, map.GetHashTableSize());
    ASSERT_EQ(100, map.GetCount());
    CString v;
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(map.Lookup(i, v)) << i;
        CString expected;
        expected.Format(L"v%d", i);
        EXPECT_EQ(expected, v);
    }
    // The copy must have entries of its own: the source is emptied before the copy is read.
    CMap<int, int, CString, const CString&> copy(map);
    map.RemoveAll();
    EXPECT_EQ(100, copy.GetCount());
    EXPECT_TRUE(copy.Lookup(42, v));
    EXPECT_EQ("v42", Utf8(v));
}

// A selection of 100,000 grid cells: the buckets keep pace with the entries (how the keys
// spread over them is measured below), and the walk still visits every entry once.
TEST(Map, TheTableGrowsWithItsEntries)
{
    CMap<ULONGLONG, ULONGLONG, CellId, CellId&> cells(10);
    EXPECT_EQ(17u, cells.GetHashTableSize());
    const int kRows = 5000, kCols = 20;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            CellId id = {r, c};
            // Column in the upper 32 bits, row in the lower. The column is widened before the
            // shift, and the row goes through UINT so that no sign bits could spread into the
            // column's half.
            cells.SetAt(((ULONGLONG)c << 32) | (UINT)r, id);
        }
    ASSERT_EQ(kRows * kCols, cells.GetCount());
    const UINT nSize = cells.GetHashTableSize();
    // With 100,000 entries the table must have between 100,000 and 400,000 buckets.
    EXPECT_GE((INT_PTR)nSize, cells.GetCount()) << "buckets for every entry";
    EXPECT_LE((INT_PTR)nSize, 4 * cells.GetCount()) << "grown about twofold at a time";
    // Trial division up to the square root is enough, since a composite number has a divisor no
    // larger than that. At 400,000 buckets d stops at 632.
    for (UINT d = 2; d * d <= nSize; ++d)
        ASSERT_NE(0u, nSize % d) << nSize << " is a prime";

    CellId cell;
    // The last cell stored is column 19, row 4999. Column 20 with the same row was not stored, so
    // its lookup must miss even though the lower half of the key matches.
    EXPECT_TRUE(cells.Lookup(((ULONGLONG)19 << 32) | 4999u, cell));
    EXPECT_EQ(4999, cell.row);
    EXPECT_FALSE(cells.Lookup(((ULONGLONG)20 << 32) | 4999u, cell));
    ULONGLONG key;
    int nSeen = 0;
    // nSeen is counted in the loop header, so entries removed in the body count as visited too.
    for (POSITION pos = cells.GetStartPosition(); pos != NULL; ++nSeen) {
        cells.GetNextAssoc(pos, key, cell);
        // Removes columns 1 to 19, or 95,000 entries, and leaves one cell in each of the 5,000
        // rows.
        if (cell.col != 0)
            cells.RemoveKey(key);
    }
    EXPECT_EQ(kRows * kCols, nSeen);
    EXPECT_EQ(kRows, cells.GetCount());
    EXPECT_EQ(nSize, cells.GetHashTableSize()) << "removing does not shrink the table";

    // A table sized by its owner keeps that size until the entries outnumber it.
    CMap<int, int, int, int> sized;
    sized.InitHashTable(1009);
    for (int i = 0; i < 1009; ++i)
        sized[i] = i;
    EXPECT_EQ(1009u, sized.GetHashTableSize());
    // The 1009 entries so far just fill the 1009 buckets one for one; this one is the 1010th and
    // makes the table grow to more than twice its size.
    sized[1009] = 1009;
    EXPECT_GT(sized.GetHashTableSize(), 2018u);
    EXPECT_EQ(1009, sized[1009]);
}

namespace
{
struct ChainFigures
{
    int nLongest;
    double dComparisonsPerHit;  // a hit walks its chain up to its entry
};

// How the map's keys fall into its buckets, by the hash and the table size the map uses.
template <class MAP> ChainFigures Chains(const MAP& map)
{
    std::vector<int> chains(map.GetHashTableSize(), 0);
    // Repeats the map's own bucket choice, hash modulo table size. It has to stay in step with the
    // map, or the figures describe some other table.
    for (const auto* pPair = map.PGetFirstAssoc(); pPair != NULL; pPair = map.PGetNextAssoc(pPair))
        ++chains[HashKey<ULONGLONG>(pPair->key) % map.GetHashTableSize()];
    ChainFigures figures = {0, 0};
    for (int n : chains) {
        figures.nLongest = std::max(figures.nLongest, n);
        // Finding each entry of a chain once costs 1 + 2 + ... + n comparisons. A chain of 3 adds
        // 6, which is 2 per entry; the division by the entry count below makes it an average, so
        // the map must not be empty.
        figures.dComparisonsPerHit += n * (n + 1) / 2.0;
    }
    figures.dComparisonsPerHit /= (double)map.GetCount();
    return figures;
}
} // namespace

// Grid cells keyed by column above row in 64 bits (the grid's selection): the upper half is spread
// before it is folded in, so the cells of one row ^ col do not share a chain (folded as it was,
// 5,000 x 20 cells gave chains of 20 and 100 x 1,000 chains of 100, about 50 comparisons a hit).
TEST(Map, CellKeysSpreadOverTheBuckets)
{
    // Each shape has 100,000 cells; what changes is how many bits vary in the row half and in the
    // column half of the key.
    const struct
    {
        int nRows, nCols;
    } shapes[] = {{5000, 20}, {100, 1000}, {20, 5000}};
    for (const auto& shape : shapes) {
        CMap<ULONGLONG, ULONGLONG, int, int> cells;
        for (int r = 0; r < shape.nRows; ++r)
            for (int c = 0; c < shape.nCols; ++c)
                cells.SetAt(((ULONGLONG)c << 32) | (UINT)r, r);
        ASSERT_EQ(shape.nRows * shape.nCols, cells.GetCount());
        const ChainFigures figures = Chains(cells);
        EXPECT_LE(figures.nLongest, 6) << shape.nRows << " x " << shape.nCols;
        // Keys spread at random over as many buckets as entries would need about 1.5 comparisons a
        // hit, so 2.0 leaves some room.
        EXPECT_LT(figures.dComparisonsPerHit, 2.0) << shape.nRows << " x " << shape.nCols;
    }
    // A key of 32 bits stays its own hash: consecutive keys take a bucket each.
    CMap<ULONGLONG, ULONGLONG, int, int> rows;
    // Keys 0 to 999 have an upper half of zero. With at least as many buckets as entries, their
    // remainders are all different and no chain is longer than 1.
    for (int r = 0; r < 1000; ++r)
        rows.SetAt((ULONGLONG)r, r);
    EXPECT_EQ(1, Chains(rows).nLongest);
}

TEST(Map, TextAndRecordKeys)
{
    CMap<CString, LPCTSTR, int, int> byName;
    byName[L"cu2405"] = 1;
    // The CString is a temporary that ends with this statement; the map keeps the key as a CString
    // of its own.
    byName.SetAt(CString(L"al2405"), 2);
    int v = 0;
    EXPECT_TRUE(byName.Lookup(L"cu2405", v));
    EXPECT_EQ(1, v);
    // Text keys are compared with case, so the upper-case name is a different key.
    EXPECT_FALSE(byName.Lookup(L"CU2405", v));

    CMapStringToPtr pointers;
    pointers[L"x"] = &v;
    void* p = NULL;
    EXPECT_TRUE(pointers.Lookup(L"x", p));
    EXPECT_EQ(&v, p);

    CMap<CellId, const CellId&, int, int> byCell;
    byCell[CellId{1, 2}] = 12;
    byCell[CellId{2, 1}] = 21;
    EXPECT_TRUE(byCell.Lookup(CellId{2, 1}, v));
    EXPECT_EQ(21, v);
    EXPECT_TRUE(byCell.RemoveKey(CellId{1, 2}));
    EXPECT_EQ(1, byCell.GetCount());
}

TEST(List, PositionsWalkInsertAndRemove)
{
    CList<int, int> list;
    list.AddTail(2);
    list.AddTail(3);
    POSITION first = list.AddHead(1);
    EXPECT_EQ("1,2,3", Join(list));
    list.InsertAfter(first, 15);
    list.InsertBefore(first, 0);
    list.InsertBefore(NULL, -1);  // NULL: at the head
    list.InsertAfter(NULL, 4);    // NULL: at the tail
    // 1,2,3 became 1,15,2,3, then 0,1,15,2,3, and the two NULL positions added -1 in front and 4
    // at the end.
    EXPECT_EQ("-1,0,1,15,2,3,4", Join(list));
    EXPECT_EQ(-1, list.GetHead());
    EXPECT_EQ(4, list.GetTail());

    // Walk backwards, removing the odd values behind the walk.
    for (POSITION pos = list.GetTailPosition(); pos != NULL;) {
        // Kept before GetPrev moves pos on to the preceding element, so removing current leaves
        // the walk's position valid.
        POSITION current = pos;
        int value = list.GetPrev(pos);
        // Compared with 0 and not with 1, because -1 % 2 is -1 in C++. The walk removes 3, 15, 1
        // and -1.
        if (value % 2 != 0)
            list.RemoveAt(current);
    }
    EXPECT_EQ("0,2,4", Join(list));
    EXPECT_EQ(3, list.GetCount());

    EXPECT_EQ(list.FindIndex(1), list.Find(2));
    // Three elements have the indexes 0 to 2; an index outside them gives NULL and does not throw.
    EXPECT_EQ(NULL, list.FindIndex(3));
    EXPECT_EQ(NULL, list.FindIndex(-1));
    list.AddTail(2);
    POSITION firstTwo = list.Find(2);
    // The search starts behind the given position, so it passes the first 2 in 0,2,4,2 and finds
    // the one at the tail.
    POSITION secondTwo = list.Find(2, firstTwo);
    EXPECT_NE(firstTwo, secondTwo);
    EXPECT_EQ(list.GetTailPosition(), secondTwo);
    list.SetAt(secondTwo, 6);
    // secondTwo is the tail, so nothing is left to search behind it.
    EXPECT_EQ(NULL, list.Find(2, secondTwo));
    EXPECT_EQ(0, list.RemoveHead());
    EXPECT_EQ(6, list.RemoveTail());
    EXPECT_EQ("2,4", Join(list));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.RemoveHead(); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)list.GetTail(); }));
    POSITION none = NULL;
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.GetNext(none); }));
}

TEST(List, StringListsAndTypedLists)
{
    CStringList names;
    names.AddTail(L"b");
    names.AddHead(CString(L"a"));
    names.AddTail(L"c");
    POSITION pos = names.Find(L"b");
    ASSERT_NE(nullptr, pos);
    EXPECT_EQ("b", Utf8(names.GetAt(pos)));
    CStringList copy;
    copy.AddTail(&names);
    copy.AddHead(&names);
    // Both calls take the whole list in its own order, giving a,b,c,a,b,c. Had AddHead put the
    // elements in front one by one from the start, the head would be c.
    EXPECT_EQ(6, copy.GetCount());
    EXPECT_EQ("c", Utf8(copy.GetTail()));
    EXPECT_EQ("a", Utf8(copy.GetHead()));

    CTypedPtrList<CPtrList, CString*> owned;
    owned.AddTail(new CString(L"x"));
    owned.AddTail(new CString(L"y"));
    EXPECT_EQ("y", Utf8(owned.GetTail()->GetString()));
    // The list holds plain pointers and does not delete the strings, so each one is deleted as it
    // is taken out.
    while (!owned.IsEmpty())
        delete owned.RemoveHead();
}
