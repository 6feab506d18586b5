// CRect operations against the Windows rules (right and bottom edges outside).
#include <fw/Core.h>
#include <gtest/gtest.h>
#include <functional>

namespace
{
::testing::AssertionResult RectIs(const CRect& actual, int l, int t, int r, int b)
{
    // The four edges are compared one by one, so the check does not rest on the CRect comparison
    // operators, which are themselves under test in this program.
    if (actual.left == l && actual.top == t && actual.right == r && actual.bottom == b)
        return ::testing::AssertionSuccess();
    // Returning an AssertionResult lets a failure show both rectangles instead of a bare false.
    return ::testing::AssertionFailure() << "expected (" << l << "," << t << "," << r << "," << b << ") actual ("
                                         << actual.left << "," << actual.top << "," << actual.right << ","
                                         << actual.bottom << ")";
}
} // namespace

// Every make builds its own rectangle and returns it, so the rows do not depend on each other or
// on their order.
TEST(Rect, OperationsTable)
{
    struct
    {
        const char* name;
        std::function<CRect()> make;
        // The expected edges. Inflating (10, 10, 20, 20) by 1, 2, 3, 4 lowers left and top to 9
        // and 8 and raises right and bottom to 23 and 24; deflating by the same amounts gives 11,
        // 12, 17, 16.
        int l, t, r, b;
    } cases[] = {
        {"Inflate x,y", [] { CRect r(10, 10, 20, 20); r.InflateRect(2, 3); return r; }, 8, 7, 22, 23},
        {"Inflate size", [] { CRect r(10, 10, 20, 20); r.InflateRect(CSize(1, 2)); return r; }, 9, 8, 21, 22},
        {"Inflate l,t,r,b", [] { CRect r(10, 10, 20, 20); r.InflateRect(1, 2, 3, 4); return r; }, 9, 8, 23, 24},
        {"Inflate by a rect", [] { CRect r(10, 10, 20, 20); CRect by(1, 2, 3, 4); r.InflateRect(&by); return r; }, 9, 8, 23, 24},
        {"Deflate x,y", [] { CRect r(10, 10, 20, 20); r.DeflateRect(2, 3); return r; }, 12, 13, 18, 17},
        {"Deflate size", [] { CRect r(10, 10, 20, 20); r.DeflateRect(CSize(1, 1)); return r; }, 11, 11, 19, 19},
        {"Deflate l,t,r,b", [] { CRect r(10, 10, 20, 20); r.DeflateRect(1, 2, 3, 4); return r; }, 11, 12, 17, 16},
        {"Deflate by a rect", [] { CRect r(10, 10, 20, 20); CRect by(1, 2, 3, 4); r.DeflateRect(&by); return r; }, 11, 12, 17, 16},
        {"Offset", [] { CRect r(0, 0, 5, 5); r.OffsetRect(3, -2); return r; }, 3, -2, 8, 3},
        {"Offset by a point", [] { CRect r(0, 0, 5, 5); r.OffsetRect(CPoint(1, 1)); return r; }, 1, 1, 6, 6},
        {"Normalize", [] { CRect r(20, 30, 10, 5); r.NormalizeRect(); return r; }, 10, 5, 20, 30},
        {"MoveToXY", [] { CRect r(10, 10, 15, 18); r.MoveToXY(0, 100); return r; }, 0, 100, 5, 108},
        {"MoveToX", [] { CRect r(10, 10, 15, 18); r.MoveToX(-5); return r; }, -5, 10, 0, 18},
        {"Intersect overlapping", [] { CRect r; r.IntersectRect(CRect(0, 0, 10, 10), CRect(5, 5, 15, 15)); return r; }, 5, 5, 10, 10},
        {"Intersect touching edges is empty", [] { CRect r(1, 1, 2, 2); r.IntersectRect(CRect(0, 0, 10, 10), CRect(10, 0, 20, 10)); return r; }, 0, 0, 0, 0},
        {"Union", [] { CRect r; r.UnionRect(CRect(0, 0, 10, 10), CRect(5, 5, 15, 15)); return r; }, 0, 0, 15, 15},
        {"Union ignores an empty rect", [] { CRect r; r.UnionRect(CRect(0, 0, 10, 10), CRect(50, 50, 50, 60)); return r; }, 0, 0, 10, 10},
        {"Subtract a covering band", [] { CRect r; r.SubtractRect(CRect(0, 0, 10, 10), CRect(0, 0, 10, 4)); return r; }, 0, 4, 10, 10},
        {"Subtract a hole keeps the source", [] { CRect r; r.SubtractRect(CRect(0, 0, 10, 10), CRect(2, 2, 4, 4)); return r; }, 0, 0, 10, 10},
        {"operator &", [] { return CRect(0, 0, 10, 10) & CRect(-5, 2, 3, 20); }, 0, 2, 3, 10},
        {"operator |", [] { return CRect(0, 0, 10, 10) | CRect(-5, 2, 3, 20); }, -5, 0, 10, 20},
        {"operator &=", [] { CRect r(0, 0, 10, 10); r &= CRect(5, 5, 6, 6); return r; }, 5, 5, 6, 6},
        {"operator + point", [] { return CRect(0, 0, 2, 2) + CPoint(3, 4); }, 3, 4, 5, 6},
        {"operator - size", [] { return CRect(5, 5, 7, 7) - CSize(1, 2); }, 4, 3, 6, 5},
        {"operator + rect inflates", [] { CRect by(1, 1, 1, 1); return CRect(5, 5, 7, 7) + &by; }, 4, 4, 8, 8},
        {"from point and size", [] { return CRect(CPoint(2, 3), CSize(4, 5)); }, 2, 3, 6, 8},
        {"through LPRECT", [] { CRect r(0, 0, 1, 1); ::OffsetRect(r, 2, 2); return r; }, 2, 2, 3, 3},
        {"TopLeft is a reference", [] { CRect r(0, 0, 9, 9); r.TopLeft() = CPoint(1, 2); r.BottomRight().x = 5; return r; }, 1, 2, 5, 9},
    };
    // Some rows pin down rules that are easy to get wrong. Rectangles that merely touch have no
    // common pixel, so the intersection becomes all zero even if the target held something before.
    // SubtractRect cuts only when the second rectangle spans the first completely in one
    // direction: the band (0, 0, 10, 4) leaves (0, 4, 10, 10), while a hole in the middle leaves
    // the source whole.
    for (const auto& c : cases)
        EXPECT_TRUE(RectIs(c.make(), c.l, c.t, c.r, c.b)) << c.name;
}

TEST(Rect, AttributesAndTests)
{
    CRect r(10, 20, 30, 60);
    EXPECT_EQ(20, r.Width());
    EXPECT_EQ(40, r.Height());
    EXPECT_EQ(CSize(20, 40), r.Size());
    // The centre is the mean of opposite edges: (10 + 30) / 2 = 20 and (20 + 60) / 2 = 40.
    EXPECT_EQ(CPoint(20, 40), r.CenterPoint());
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(30, 20)));  // right edge outside
    EXPECT_FALSE(r.PtInRect(CPoint(10, 60)));  // bottom edge outside
    // The last pixel inside lies one before the right and bottom edges, 30 and 60.
    EXPECT_TRUE(r.PtInRect(CPoint(29, 59)));
    EXPECT_FALSE(r.PtInRect(CPoint(9, 30)));

    struct
    {
        CRect rect;
        // Empty means that the width or the height is zero or negative; null means that all four
        // edges are zero. So (10, 10, 0, 0) with its negative size is empty but not null, and a
        // null rectangle is always empty as well.
        bool empty, null;
    } cases[] = {
        {CRect(0, 0, 0, 0), true, true},
        {CRect(5, 5, 5, 10), true, false},
        {CRect(5, 5, 10, 4), true, false},
        {CRect(0, 0, 1, 1), false, false},
        {CRect(10, 10, 0, 0), true, false},
    };
    for (const auto& c : cases) {
        // The comparison with FALSE turns the BOOL into a bool, so that any non-zero answer counts
        // as true.
        EXPECT_EQ(c.empty, c.rect.IsRectEmpty() != FALSE) << c.rect.left << "," << c.rect.right;
        EXPECT_EQ(c.null, c.rect.IsRectNull() != FALSE) << c.rect.left << "," << c.rect.right;
    }
    EXPECT_TRUE(CRect(1, 2, 3, 4) == CRect(1, 2, 3, 4));
    // The two differ in the bottom edge alone, so an operator that skipped that edge would be
    // caught.
    EXPECT_TRUE(CRect(1, 2, 3, 4) != CRect(1, 2, 3, 5));
    EXPECT_TRUE(r.EqualRect(CRect(10, 20, 30, 60)));
    CRect copy;
    copy.CopyRect(&r);
    EXPECT_TRUE(copy == r);
    // All four edges are set to zero, which is why the result is null and not merely empty.
    copy.SetRectEmpty();
    EXPECT_TRUE(copy.IsRectNull());
}

TEST(PointSize, Arithmetic)
{
    CPoint p(3, 4);
    p += CSize(1, 1);
    EXPECT_EQ(CPoint(4, 5), p);
    // The type of the result depends on the operand: a point less a point is the distance between
    // them, a CSize, while a point less a size is again a point. Neither changes p, which stays
    // (4, 5) for the lines below.
    EXPECT_EQ(CSize(2, 2), p - CPoint(2, 3));
    EXPECT_EQ(CPoint(1, 2), p - CSize(3, 3));
    EXPECT_EQ(CPoint(-4, -5), -p);
    EXPECT_EQ(CSize(3, 5), CSize(1, 2) + CSize(2, 3));
    // The coordinates are packed as two 16-bit words, where -3 becomes 0xFFFD. The constructor
    // must read each word as signed, or x would come out as 65533, as it matters for mouse
    // positions left of or above a window.
    CPoint fromLParam(MAKELPARAM(-3, 7));
    EXPECT_EQ(CPoint(-3, 7), fromLParam);
}
