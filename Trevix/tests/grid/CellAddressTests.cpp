// Cell addresses and ranges: validity, ordering, spans, counts and intersections, with the
// values the grid relies on (a default range counts 1, which cells read as "not merged").
#include <gtest/gtest.h>
#include <Trevix/CellRange.h>
#include <set>
#include <string>

namespace
{
// Writes the bounds in the order of the constructor's arguments, so one string comparison covers
// all four and a failure prints them readably.
std::string Text(const CCellRange& range)
{
    return "(" + std::to_string(range.GetMinRow()) + ", " + std::to_string(range.GetMinCol()) + ", "
           + std::to_string(range.GetMaxRow()) + ", " + std::to_string(range.GetMaxCol()) + ")";
}
}

TEST(CellID, DefaultAndValidity)
{
    const CCellID none;
    EXPECT_EQ(-1, none.row);
    EXPECT_EQ(-1, none.col);
    EXPECT_FALSE(none.IsValid());

    // Valid means that row and column are both zero or more; 70000 shows that no grid size is
    // asked. The results are compared with TRUE and FALSE themselves, so another nonzero value
    // would fail.
    struct Case { int row, col; int valid; } cases[] = {
        {0, 0, TRUE}, {5, -1, FALSE}, {-1, 5, FALSE}, {70000, 3, TRUE}, {-2, -2, FALSE},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.valid, CCellID(c.row, c.col).IsValid()) << c.row << ", " << c.col;
    }
}

TEST(CellID, EqualityAndAssignment)
{
    CCellID a(3, 4);
    EXPECT_TRUE(a == CCellID(3, 4));
    EXPECT_FALSE(a != CCellID(3, 4));
    EXPECT_TRUE(a != CCellID(4, 3));
    CCellID b;
    // Assignment has to return its left side itself, not a copy, so the addresses are compared.
    CCellID& result = (b = a);
    EXPECT_EQ(&b, &result);
    EXPECT_TRUE(b == a);
    b = CCellID(7, 8);
    EXPECT_EQ(7, b.row);
    EXPECT_EQ(8, b.col);
}

TEST(CellID, OrderIsByRowThenColumn)
{
    // The column counts only within one row: (2, 9) comes before (3, 0) despite its larger column.
    // An address is not less than itself, as std::set requires.
    struct Case { CCellID left, right; bool less; } cases[] = {
        {CCellID(2, 9), CCellID(3, 0), true},
        {CCellID(3, 0), CCellID(3, 1), true},
        {CCellID(3, 1), CCellID(3, 1), false},
        {CCellID(3, 1), CCellID(2, 9), false},
        {CCellID(-1, -1), CCellID(0, 0), true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.less, c.left < c.right) << "(" << c.left.row << ", " << c.left.col << ") < ("
                                            << c.right.row << ", " << c.right.col << ")";
    }

    // The grid keys its ordered sets of cells by this order.
    std::set<CCellID> cells{CCellID(3, 1), CCellID(2, 9), CCellID(3, 0), CCellID(3, 1)};
    // Four addresses go in, but neither (3, 1) is less than the other, so the set takes them for
    // one and holds three.
    ASSERT_EQ(3u, cells.size());
    auto it = cells.begin();
    EXPECT_TRUE(*it++ == CCellID(2, 9));
    EXPECT_TRUE(*it++ == CCellID(3, 0));
    EXPECT_TRUE(*it++ == CCellID(3, 1));
}

TEST(CellRange, DefaultIsInvalidAndCountsOne)
{
    const CCellRange range;
    EXPECT_EQ("(-1, -1, -1, -1)", Text(range));
    EXPECT_FALSE(range.IsValid());
    // From -1 to -1 is a span of -1 - (-1) + 1 = 1 both ways, hence a count of 1 although the
    // range is invalid.
    EXPECT_EQ(1, range.Count());
    // Only the address (-1, -1) lies in it.
    EXPECT_TRUE(range.InRange(CCellID(-1, -1)));
    EXPECT_FALSE(range.InRange(0, 0));
    // Row and column both have to fit: row -1 lies in the range, column 0 does not.
    EXPECT_FALSE(range.InRange(-1, 0));
}

TEST(CellRange, BoundsAreStoredAsGiven)
{
    CCellRange range(1, 1, 0, 5);
    EXPECT_EQ("(1, 1, 0, 5)", Text(range)) << "not normalised";
    EXPECT_FALSE(range.IsValid()) << "maximum row below minimum row";

    // Each setter changes one bound without a check, so the range can be invalid on the way, as
    // (2, 1, 0, 5) is after the first call.
    range.SetMinRow(2);
    range.SetMinCol(3);
    range.SetMaxRow(4);
    range.SetMaxCol(6);
    EXPECT_EQ("(2, 3, 4, 6)", Text(range));
    range.Set(9, 8, 7, 6);
    EXPECT_EQ("(9, 8, 7, 6)", Text(range));
}

TEST(CellRange, ValiditySpansAndCounts)
{
    // A span is maximum minus minimum plus one and the count is the product of the spans, also for
    // invalid ranges. (0, 4, 3, 2) has 4 rows and 2 - 4 + 1 = -1 columns, so it counts -4. A
    // positive count proves nothing either: (-1, 0, 2, 2) counts 12.
    struct Case { CCellRange range; int valid; int rowSpan; int colSpan; int count; } cases[] = {
        {CCellRange(0, 0, 2, 3), TRUE, 3, 4, 12},
        {CCellRange(5, 5, 5, 5), TRUE, 1, 1, 1},
        {CCellRange(1, 1, 0, 5), FALSE, 0, 5, 0},
        {CCellRange(0, 4, 3, 2), FALSE, 4, -1, -4},
        {CCellRange(-1, 0, 2, 2), FALSE, 4, 3, 12},
        {CCellRange(0, 0, 0, -1), FALSE, 1, 0, 0},
    };
    for (const Case& c : cases)
    {
        const std::string label = Text(c.range);
        EXPECT_EQ(c.valid, c.range.IsValid()) << label;
        EXPECT_EQ(c.rowSpan, c.range.GetRowSpan()) << label;
        EXPECT_EQ(c.colSpan, c.range.GetColSpan()) << label;
        EXPECT_EQ(c.count, c.range.Count()) << label;
    }
}

TEST(CellRange, InRangeIsInclusive)
{
    const CCellRange range(1, 2, 3, 4);
    // The FALSE rows lie one step beyond each side: rows 0 and 4, columns 1 and 5. Both overloads
    // have to agree.
    struct Case { int row, col; int in; } cases[] = {
        {1, 2, TRUE}, {3, 4, TRUE}, {2, 3, TRUE}, {0, 2, FALSE}, {4, 4, FALSE}, {1, 1, FALSE}, {1, 5, FALSE},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.in, range.InRange(c.row, c.col)) << c.row << ", " << c.col;
        EXPECT_EQ(c.in, range.InRange(CCellID(c.row, c.col))) << c.row << ", " << c.col;
    }
    const CCellID topLeft = range.GetTopLeft();
    EXPECT_TRUE(topLeft == CCellID(1, 2));
}

TEST(CellRange, Intersect)
{
    // The result takes the larger minimum and the smaller maximum of each direction. Ranges that
    // lie apart give crossed bounds, as in (3, 3, 1, 1), so a caller has to ask IsValid whether
    // there is an overlap at all.
    struct Case { CCellRange a, b; const char* expected; int valid; } cases[] = {
        {CCellRange(0, 0, 5, 5), CCellRange(3, 4, 9, 9), "(3, 4, 5, 5)", TRUE},
        {CCellRange(0, 0, 1, 1), CCellRange(3, 3, 4, 4), "(3, 3, 1, 1)", FALSE},
        {CCellRange(2, 2, 8, 8), CCellRange(0, 0, 9, 9), "(2, 2, 8, 8)", TRUE},
        {CCellRange(), CCellRange(0, 0, 3, 3), "(0, 0, -1, -1)", FALSE},
    };
    for (const Case& c : cases)
    {
        const CCellRange result = c.a.Intersect(c.b);
        EXPECT_EQ(c.expected, Text(result)) << Text(c.a) << " with " << Text(c.b);
        EXPECT_EQ(c.valid, result.IsValid()) << Text(result);
        EXPECT_EQ(c.expected, Text(c.b.Intersect(c.a))) << "either way round";
    }
}

TEST(CellRange, AssignmentAndEquality)
{
    CCellRange a(1, 2, 3, 4);
    CCellRange b;
    EXPECT_TRUE(a != b);
    b = a;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    b = b;
    EXPECT_EQ("(1, 2, 3, 4)", Text(b)) << "self-assignment keeps the bounds";
    // The change reaches b alone; a keeps its four bounds, so the two now differ.
    b.SetMaxCol(5);
    EXPECT_FALSE(a == b);
    const CCellRange copy(a);
    EXPECT_TRUE(copy == a);
}
