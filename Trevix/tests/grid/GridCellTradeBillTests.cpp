// The settlement-bill cell: colours from itself and the grid's default cells (no row colours),
// the selection in the fixed-row default background, separators off until switched on and the
// horizontal one along the top, the bevelled sort triangle and its room, and measuring against
// the grid's default cell width.
#include "CellKindsTestSupport.h"

#include <Trevix/GridCellTradeBill.h>
#include <Trevix/SkinManager.h>

using fwtest::Canvas;
using namespace cellkindstest;
using syscelltest::Hex;

namespace
{
// Each colour has one source, so a single pixel value tells which setting painted it. No
// background uses kLine, so searching the canvas for it finds separators and nothing else.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kLine = RGB(200, 0, 200);
const COLORREF kDefaultBack = RGB(20, 30, 40);
const COLORREF kFixedRowBack = RGB(50, 60, 70);
const COLORREF kFixedColBack = RGB(80, 90, 100);

// A window-less grid and a bill cell painted at R = (10, 5, 110, 35) of a 130 x 50 canvas.
class BillCellDraw : public ::testing::Test
{
protected:
    BillCellDraw() : m_grid(8, 4, 1, 1), m_canvas(130, 50), m_rect(10, 5, 110, 35)
    {
        m_grid.SetGridLineColor(kLine);
        // The three default cells get three different backgrounds, so a test can tell which of
        // them the cell consulted.
        m_grid.GetDefaultCell(FALSE, FALSE)->SetBackClr(kDefaultBack);
        m_grid.GetDefaultCell(TRUE, FALSE)->SetBackClr(kFixedRowBack);
        m_grid.GetDefaultCell(FALSE, TRUE)->SetBackClr(kFixedColBack);
        // The grid did not create this cell, so it has to be bound by hand before drawing can
        // reach the default cells set up above.
        m_cell.SetGrid(&m_grid);
        m_cell.SetMargin(2);
        m_cell.SetFormat(DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }

    // Paints the whole canvas white first, so nothing from an earlier call survives and an
    // unpainted cell reads as kWhite. The default column 1 is also the column the sort test marks
    // as sorted.
    BOOL Draw(int nRow, BOOL bErase, int nCol = 1)
    {
        m_canvas.DC().FillSolidRect(0, 0, 130, 50, kWhite);
        return m_cell.Draw(&m_canvas.DC(), nRow, nCol, m_rect, bErase);
    }

    // Declared before m_cell on purpose: members are destroyed in reverse order, so the grid
    // outlives the cell that points to it.
    CGridCtrl m_grid;
    CGridCellTradeBill m_cell;
    Canvas m_canvas;
    CRect m_rect;
};
}

TEST(BillCell, RunTimeClassDefaultsAndCopy)
{
    CGridCtrl grid(3, 3, 1, 1);
    ASSERT_TRUE(grid.SetCellType(1, 1, CGridCellTradeBill::GetThisClass()));
    EXPECT_TRUE(grid.GetCell(1, 1)->IsKindOf(RUNTIME_CLASS(CGridCellTradeBill)));
    // m_pfnGetBaseClass exists only when MFC is used as a shared DLL. The check pins CGridCell as
    // the direct base, so inheriting from another cell kind would fail here.
    EXPECT_EQ(RUNTIME_CLASS(CGridCell), CGridCellTradeBill::GetThisClass()->m_pfnGetBaseClass());

    CGridCellTradeBill cell;
    // White is the value before the first paint; drawing replaces it, as
    // SelectionFollowsTheFixedRowDefaultAtEachPaint checks.
    EXPECT_EQ(Hex(RGB(255, 255, 255)), Hex(cell.GetSelectedBackground()));
    EXPECT_FALSE(cell.IsVSeparatoLine());
    EXPECT_FALSE(cell.IsHSeparatoLine());
}

TEST_F(BillCellDraw, BackgroundByState)
{
    struct Case
    {
        const char* label;
        int row;
        DWORD state;
        BOOL erase;
        // CLR_DEFAULT means the cell has no colour of its own. A real colour here makes the cell
        // paint even though erase is FALSE.
        COLORREF ownBack;
        // This is the centre of m_rect: (10 + 110) / 2 = 60 and (5 + 35) / 2 = 20. The cell has no
        // text and no separators, so only the background can colour it.
        COLORREF expected;  // at (60, 20)
    } cases[] = {
        {"not erased", 3, 0, FALSE, CLR_DEFAULT, kWhite},
        {"erased: the default cell's colour in any row", 3, 0, TRUE, CLR_DEFAULT, kDefaultBack},
        {"erased, even row alike", 4, 0, TRUE, CLR_DEFAULT, kDefaultBack},
        {"own background", 4, 0, FALSE, RGB(1, 2, 3), RGB(1, 2, 3)},
        {"selected: the fixed-row default background", 3, CELL_STATE_SELECTED, FALSE, CLR_DEFAULT, kFixedRowBack},
        {"selected with focus", 3, CELL_STATE_SELECTED | CELL_STATE_FOCUSED, FALSE, CLR_DEFAULT,
         ::GetSysColor(COLOR_HIGHLIGHT)},
        {"fixed column", 5, CELL_STATE_FIXED | CELL_STATE_FIXEDCOL, FALSE, CLR_DEFAULT, kFixedColBack},
        {"fixed column, selected", 5, CELL_STATE_FIXED | CELL_STATE_FIXEDCOL | CELL_STATE_SELECTED, FALSE,
         CLR_DEFAULT, kFixedRowBack},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // One cell serves all cases, so state and colour are both set on every pass; otherwise a
        // case would inherit the previous one's.
        m_cell.SetState(c.state);
        m_cell.SetBackClr(c.ownBack);
        ASSERT_TRUE(Draw(c.row, c.erase));
        EXPECT_EQ(Hex(c.expected), Hex(m_canvas.Pixel(60, 20)));
    }
}

TEST_F(BillCellDraw, SelectionFollowsTheFixedRowDefaultAtEachPaint)
{
    m_cell.SetState(CELL_STATE_SELECTED);
    ASSERT_TRUE(Draw(3, FALSE));
    // The getter reports what the last Draw worked out, so it is read only after painting.
    EXPECT_EQ(Hex(kFixedRowBack), Hex(m_cell.GetSelectedBackground()));
    // The default changes after a first paint, so a cell that kept the colour from that paint
    // would fail the second check.
    m_grid.GetDefaultCell(TRUE, FALSE)->SetBackClr(RGB(5, 6, 7));
    ASSERT_TRUE(Draw(3, FALSE));
    EXPECT_EQ(Hex(RGB(5, 6, 7)), Hex(m_canvas.Pixel(60, 20)));
}

TEST_F(BillCellDraw, SeparatorsOnlyWhenSwitchedOnTheHorizontalAtTheTop)
{
    ASSERT_TRUE(Draw(3, FALSE));
    EXPECT_TRUE(BoundsOf(m_canvas, kLine).IsRectEmpty()) << "a new cell draws no separators";

    m_cell.SetHSeparatoLine(true);
    ASSERT_TRUE(Draw(3, FALSE));
    // The bounds exclude their right and bottom edges, so this is one row of pixels, y = 7, from x
    // = 10 to x = 110. It starts two pixels left of the text rectangle: 12 - 2 = 10.
    const CRect line = BoundsOf(m_canvas, kLine);
    // Text rectangle: (12, 7, 110, 35) after the margin and growing twice.
    EXPECT_EQ(CRect(10, 7, 111, 8), line);

    // Turned off again so that the next bounds hold the vertical line alone.
    m_cell.SetHSeparatoLine(false);
    m_cell.SetVSeparatoLine(true);
    ASSERT_TRUE(Draw(3, FALSE));
    EXPECT_EQ(CRect(110, 5, 111, 35), BoundsOf(m_canvas, kLine));
}

TEST_F(BillCellDraw, SortTriangleTakesItsRoomFromTheText)
{
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    // Must equal the column Draw passes by default, and the row drawn below is 0, or no triangle
    // would appear.
    m_grid.SetSortColumn(1);
    m_grid.SetSortAscending(TRUE);
    m_cell.SetState(CELL_STATE_FIXED | CELL_STATE_FIXEDROW);
    m_cell.SetText(L"Name");
    m_cell.SetVSeparatoLine(true);
    const CSize sizeM = Measure(m_canvas.DC(), m_cell.GetFontObject(), L"M");
    // The triangle's size follows the cell's font: the height of an M less 4.
    const int h = sizeM.cy - 4;
    // The margin of 2 turns (10, 5, 110, 35) into (12, 7, 108, 33); growing right and bottom by
    // one gives these numbers.
    const CRect area(12, 7, 109, 34);  // deflated and grown

    struct Case
    {
        const char* label;
        DWORD format;
        int left;      // of the triangle's shadow outline
        // A triangle at the right pulls the text's right edge in by h, and the separator moves
        // with it to 109 - h + 1. A triangle at the left moves only the left edge, so the line
        // stays at 109 + 1 = 110.
        int lineX;     // the vertical separator after the narrowing
    } cases[] = {
        {"left-aligned: triangle at the right", DT_LEFT | DT_VCENTER | DT_SINGLELINE, area.right - h, area.right - h + 1},
        {"centred: triangle at the left", DT_CENTER | DT_VCENTER | DT_SINGLELINE, area.left, area.right + 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        m_cell.SetFormat(c.format);
        ASSERT_TRUE(Draw(0, FALSE));
        const CRect triangle = BoundsOf(m_canvas, shadow, CRect(0, 0, 130, 50));
        ASSERT_FALSE(triangle.IsRectEmpty());
        EXPECT_EQ(c.left, triangle.left);
        // The lowest shadow row is y = 34 - 2 = 32; the 1 is taken off because the bounds' bottom
        // is exclusive.
        EXPECT_EQ(area.bottom - 2, triangle.bottom - 1) << "the base of an upward triangle";
        EXPECT_EQ(Hex(kLine), Hex(m_canvas.Pixel(c.lineX, 20)));
    }

    // Too narrow for the triangle: nothing drawn.
    m_canvas.DC().FillSolidRect(0, 0, 130, 50, kWhite);
    // Called directly because the fixture's Draw always uses m_rect. The cell is h - 2 wide before
    // margins, less than the triangle needs, yet Draw must still succeed.
    ASSERT_TRUE(m_cell.Draw(&m_canvas.DC(), 0, 1, CRect(10, 5, 10 + h - 2, 35), FALSE));
    EXPECT_TRUE(BoundsOf(m_canvas, shadow).IsRectEmpty());
}

TEST_F(BillCellDraw, ExtentIsAtLeastTheDefaultWidthAndWrapsThere)
{
    LOGFONTW lf = Font(L"Arial", -14);
    m_cell.SetFont(&lf);
    m_grid.SetDefCellWidth(80);
    CDC& dc = m_canvas.DC();
    const CSize shortText = m_cell.GetTextExtent(L"ab", &dc);
    // The text is narrower than the default width, so the width is raised to exactly 80. The
    // height only gains the two margins of 2.
    EXPECT_EQ(80, shortText.cx);
    EXPECT_EQ(Measure(dc, lf, L"ab").cy + 4, shortText.cy);

    m_cell.SetFormat(DT_LEFT | DT_WORDBREAK);
    const wchar_t* pszLong = L"one two three four five six seven";
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* pOld = dc.SelectObject(&font);
    // The reference measurement wraps at 81, one more than the default width of 80. DT_CALCRECT
    // draws nothing and only fills in the height.
    CRect calc(0, 0, 81, 0);
    dc.DrawText(pszLong, -1, calc, DT_LEFT | DT_WORDBREAK | DT_CALCRECT);
    // The old font goes back before the cell measures on the same DC, and a font must not be
    // deleted while it is selected.
    dc.SelectObject(pOld);
    const CSize wrapped = m_cell.GetTextExtent(pszLong, &dc);
    EXPECT_EQ(calc.Height() + 4, wrapped.cy);
    // Guards the check above: if the text fitted on one line, equal heights would say nothing
    // about wrapping.
    EXPECT_GT(wrapped.cy, Measure(dc, lf, L"x").cy + 4) << "wrapped onto several lines";
    EXPECT_GE(wrapped.cx, 80);

    // A cell without a grid skips the default-width rules.
    CGridCellTradeBill loose;
    // With no grid there is no default cell to supply a font, so the cell gets its own. With
    // margin 0 the result is the bare text width, well below 80.
    loose.SetFont(&lf);
    loose.SetMargin(0);
    EXPECT_EQ(Measure(dc, lf, L"ab").cx, loose.GetTextExtent(L"ab", &dc).cx);
}
