// The complex cell: item ownership and copying, the slot layout read back from the items'
// rectangles and the canvas, clicks on items, one slot and no slots.
#include "CellKindsTestSupport.h"

#include <Trevix/GridCellComplex.h>

using fwtest::Canvas;
using namespace cellkindstest;
using syscelltest::CTestView;
using syscelltest::ViewColor;

namespace
{
// The tests hand the returned temporary straight to AddComplexItem and read the item back later,
// so the cell has to keep a copy.
CComplexItem Item(const wchar_t* pszText, long lData)
{
    CComplexItem item;
    item.SetText(pszText);
    item.SetData(lData);
    return item;
}

class CProbeComplex : public CGridCellComplex
{
public:
    using CGridCellComplex::OnClick;
    using CGridCellComplex::OnDblClick;
    using CGridCellComplex::OnMouseOver;
};

// A window-less grid (rows 24, columns 200) bound to a test view; the cell (1, 1) is drawn
// at R = (10, 4, 210, 28) of a 240 x 40 canvas.
class ComplexCell : public ::testing::Test
{
protected:
    ComplexCell() : m_grid(3, 3, 0, 0), m_canvas(240, 40), m_rect(10, 4, 210, 28)
    {
        m_grid.SetIoViewBase(&m_view);
        for (int i = 0; i < 3; ++i)
        {
            m_grid.SetRowHeight(i, 24);
            m_grid.SetColumnWidth(i, 200);
        }
        m_cell.SetGrid(&m_grid);
        // A text colour of its own, so that glyphs stand out when pixels are compared with the
        // view's background.
        m_cell.SetTextClr(RGB(250, 250, 0));
    }
    BOOL Draw() { return m_cell.Draw(&m_canvas.DC(), 1, 1, m_rect, TRUE); }
    // Measures with the cell's own font on the canvas it is drawn on, so the expected positions
    // follow whatever font is in use.
    int Width(const wchar_t* pszText) { return Measure(m_canvas.DC(), m_cell.GetFontObject(), pszText).cx; }

    // The order of these members matters: they are destroyed in reverse, so the cell goes before
    // the grid it points to, and the grid before the view.
    CTestView m_view;
    CGridCtrl m_grid;
    CProbeComplex m_cell;
    Canvas m_canvas;
    CRect m_rect;
};
}

TEST(ComplexItemValue, CopiesAreIndependent)
{
    CComplexItem a = Item(L"买", 7);
    a.SetRectPos(CRect(1, 2, 3, 4));
    CComplexItem b(a);
    CComplexItem c;
    c = a;
    // Assigning an item to itself must keep its text, data and rectangle; c is read below, after a
    // has been changed.
    c = c;
    a.SetText(L"卖");
    EXPECT_EQ(CString(L"买"), b.GetText());
    EXPECT_EQ(7, c.GetData());
    EXPECT_EQ(CRect(1, 2, 3, 4), c.GetRectPos());
}

TEST(ComplexCellItems, AddClearAndDeepCopy)
{
    CGridCellComplex cell;
    EXPECT_FALSE(cell.ClearComplexItemList()) << "nothing to clear";
    EXPECT_TRUE(cell.AddComplexItem(Item(L"a", 1)));
    EXPECT_TRUE(cell.AddComplexItem(Item(L"b", 2)));
    cell.SetTotalColCount(2);
    {
        CGridCellComplex copy;
        copy.AddComplexItem(Item(L"old", 9));
        // The target already holds an item, which the assignment must drop: the count below is 2,
        // not 3.
        copy = cell;
        ASSERT_EQ(2, copy.GetComplexItemCount());
        EXPECT_NE(cell.GetComplexItem(0), copy.GetComplexItem(0)) << "the copy holds items of its own";
        EXPECT_EQ(CString(L"b"), copy.GetComplexItem(1)->GetText());
        EXPECT_EQ(2, copy.GetTotalColCount());
        // If the two cells shared item pointers, this change would show in the original.
        copy.GetComplexItem(0)->SetText(L"changed");
    }  // the copy deletes its own items here
    EXPECT_EQ(CString(L"a"), cell.GetComplexItem(0)->GetText()) << "the original's items live on";
    // An assignment that emptied its target first would lose the source's items here, as both are
    // the same cell.
    cell = cell;
    EXPECT_EQ(2, cell.GetComplexItemCount()) << "self-assignment keeps the items";
    EXPECT_TRUE(cell.ClearComplexItemList());
    EXPECT_EQ(0, cell.GetComplexItemCount());
    // An index past the end gives null, also when the list is empty.
    EXPECT_EQ(nullptr, cell.GetComplexItem(0));
}

TEST_F(ComplexCell, ItemsSpreadOverTheSlots)
{
    m_cell.SetTotalColCount(3);
    m_cell.AddComplexItem(Item(L"12345", 1));
    m_cell.AddComplexItem(Item(L"22", 2));
    m_cell.AddComplexItem(Item(L"333", 3));
    m_cell.SetText(L"kept");
    ASSERT_TRUE(Draw());
    const int w = Width(L"12345");
    // Three sample widths are taken from the 200 pixels and the rest is split over the two gaps:
    // with w = 35 that is (200 - 105) / 2 = 47, rounded down.
    const int gap = (200 - 3 * w) / 2;
    EXPECT_EQ(CRect(0, 0, w, 24), m_cell.GetComplexItem(0)->GetRectPos());
    EXPECT_EQ(CRect(w + gap, 0, w + gap + Width(L"22"), 24), m_cell.GetComplexItem(1)->GetRectPos());
    // Each item starts one gap after the real end of the one before, not at a fixed slot position.
    // With w = 35, a gap of 47 and "22" 14 wide, the second starts at 82 and the third at 82 + 14
    // + 47 = 143.
    const int x2 = w + gap + Width(L"22") + gap;
    EXPECT_EQ(CRect(x2, 0, x2 + Width(L"333"), 24), m_cell.GetComplexItem(2)->GetRectPos());
    // Painting the items must leave the cell's own text as it was.
    EXPECT_STREQ(L"kept", m_cell.GetText());

    // Each item's text lands in its rectangle, moved to the cell.
    const COLORREF back = ViewColor(ESCBackground);
    for (int i = 0; i < 3; ++i)
    {
        CRect rc = m_cell.GetComplexItem(i)->GetRectPos();
        // Item rectangles are relative to the cell, so they need its corner (10, 4) added to match
        // the canvas.
        rc.OffsetRect(m_rect.TopLeft());
        EXPECT_FALSE(BoundsOfOther(m_canvas, back, rc).IsRectEmpty()) << "item " << i;
    }
}

TEST_F(ComplexCell, SampleWidthFollowsALongFirstItem)
{
    // The gap is worked out from the first item when that is longer than five characters, else
    // from the width of five digits. With digits 7 wide, six give (200 - 126) / 2 = 37 and three
    // still give (200 - 105) / 2 = 47.
    struct Case
    {
        const wchar_t* first;
        const wchar_t* sample;
    } cases[] = {{L"123456", L"123456"}, {L"123", L"12345"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "first item of " << wcslen(c.first) << " characters");
        m_cell.ClearComplexItemList();
        m_cell.SetTotalColCount(3);
        m_cell.AddComplexItem(Item(c.first, 1));
        m_cell.AddComplexItem(Item(L"x", 2));
        ASSERT_TRUE(Draw());
        const int gap = (200 - 3 * Width(c.sample)) / 2;
        // The sample width only sets the gap; the second item still starts from the first one's
        // real width.
        EXPECT_EQ(Width(c.first) + gap, m_cell.GetComplexItem(1)->GetRectPos().left);
    }
}

TEST_F(ComplexCell, OneSlotOrNoneDividesByNothing)
{
    m_cell.AddComplexItem(Item(L"12345", 1));
    m_cell.AddComplexItem(Item(L"67", 2));
    m_cell.SetTotalColCount(1);
    ASSERT_TRUE(Draw());
    const int w = Width(L"12345");
    // The gap is shared out over one slot less than the total, which is zero here. It must count
    // as 0, so the second item follows the first directly, although there are more items than
    // slots.
    EXPECT_EQ(w, m_cell.GetComplexItem(1)->GetRectPos().left) << "one slot: no gap";

    m_cell.ClearComplexItemList();
    m_cell.AddComplexItem(Item(L"12345", 1));
    m_cell.SetTotalColCount(0);
    // Wipes the texts of the first draw, so that the pixels checked below come from the second
    // one.
    m_canvas.DC().FillSolidRect(0, 0, 240, 40, RGB(255, 255, 255));
    ASSERT_TRUE(Draw());
    EXPECT_TRUE(m_cell.GetComplexItem(0)->GetRectPos().IsRectEmpty()) << "no slots: nothing laid out";
    EXPECT_TRUE(BoundsOfOther(m_canvas, ViewColor(ESCBackground), m_rect).IsRectEmpty()) << "only the background";
}

TEST_F(ComplexCell, ClicksHitItemsByTheirLastRectangles)
{
    m_cell.SetTotalColCount(2);
    m_cell.AddComplexItem(Item(L"12345", 11));
    m_cell.AddComplexItem(Item(L"678", 22));
    // Hits are tested against the rectangles stored by the last draw, and a new item's rectangle
    // is empty.
    EXPECT_FALSE(m_cell.OnDoClickItem(CPoint(1, 5))) << "never drawn: no rectangles yet";
    ASSERT_TRUE(Draw());
    const CRect second = m_cell.GetComplexItem(1)->GetRectPos();

    // The order of the cases matters: a hit puts the item's data into the cell and a miss leaves
    // it alone, so the two misses still expect the 22 of the hit before them. The left edge
    // belongs to an item, the right edge doesn't.
    struct Case
    {
        const char* label;
        CPoint point;
        bool hit;
        LPARAM data;
    } cases[] = {
        {"first item", CPoint(1, 5), true, 11},
        {"left edge of the second", CPoint(second.left, 5), true, 22},
        {"right edge of the second misses", CPoint(second.right, 5), false, 22},
        {"between items", CPoint(Width(L"12345") + 1, 5), false, 22},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.hit, m_cell.OnDoClickItem(c.point));
        EXPECT_EQ(c.data, m_cell.GetData());
    }

    // No item carries 5, so a handler that picked the item under the point would turn it into 11.
    m_cell.SetData(5);
    m_cell.OnClick(CPoint(1, 5));
    m_cell.OnDblClick(CPoint(1, 5));
    m_cell.OnMouseOver();
    EXPECT_EQ(5, m_cell.GetData()) << "the grid's own clicks change nothing";
    EXPECT_EQ(2, m_cell.GetComplexItemCount());
}
