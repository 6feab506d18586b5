// The trade cell: owner data and copying; its painting on a memory canvas read at chosen pixels
// (row colours, selection, focus, fixed cells, separators, the button and its colours, the
// sort arrow, the underline that leaves the shared font alone); measuring; and the hover
// repaint of its button in a grid window.
#include "CellKindsTestSupport.h"

#include <Trevix/GridCellTrade.h>
#include <Trevix/SkinManager.h>
#include <fwtest/Pump.h>

using fwtest::Canvas;
using namespace cellkindstest;
using syscelltest::Hex;

namespace
{
// kLine differs from the text and fill colours, so its bounds on the canvas are those of the
// separators.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kLine = RGB(200, 0, 200);
const COLORREF kText = RGB(0, 0, 0);

// Expected colours are looked up in the skin when the test runs, so the tests check which key a
// cell uses and not a fixed RGB value.
COLORREF Trade(E_SysColorTrade eKey)
{
    return CSkinManager::Ins()->GetTradeColor(eKey);
}

// Adds no behaviour; the using-declarations only make the three mouse hooks public so that a test
// can call them directly.
class CProbeTradeCell : public CGridCellTrade
{
public:
    using CGridCellTrade::OnMouseEnter;
    using CGridCellTrade::OnMouseLeave;
    using CGridCellTrade::OnMouseOver;
};

// A window-less grid and a trade cell painted at R = (10, 5, 110, 35) of a 130 x 50 canvas.
class TradeCellDraw : public ::testing::Test
{
protected:
    TradeCellDraw() : m_grid(8, 4, 1, 1), m_canvas(130, 50), m_rect(10, 5, 110, 35)
    {
        // Purged before and after each test so that skin state does not carry over from one to the
        // next.
        CSkinManager::Purge();
        m_grid.SetGridLineColor(kLine);
        m_grid.GetDefaultCell(FALSE, FALSE)->SetTextClr(kText);
        m_cell.SetGrid(&m_grid);
        m_cell.SetMargin(2);
        m_cell.SetFormat(DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    // A destructor's body runs before the members are destroyed, so the purge happens while the
    // cell and the grid still exist.
    ~TradeCellDraw() override { CSkinManager::Purge(); }

    // Does not clear the canvas, so pixels from an earlier draw stay. A test that needs a blank
    // background has to fill it first.
    BOOL Draw(int nRow, BOOL bErase, int nCol = 1)
    {
        return m_cell.Draw(&m_canvas.DC(), nRow, nCol, m_rect, bErase);
    }

    // Comes before m_cell so that it is destroyed after it; the cell holds a pointer to this grid.
    CGridCtrl m_grid;
    CProbeTradeCell m_cell;
    Canvas m_canvas;
    CRect m_rect;
};
}

// ---- Values and copying ---------------------------------------------------------------------------------

TEST(TradeCell, StoresOwnerDataAndCopiesEveryField)
{
    CSkinManager::Purge();
    CGridCellTrade cell;
    // Both separators start switched on, the opposite of the bill cell, so tests that want only
    // text must turn them off.
    EXPECT_TRUE(cell.IsVSeparatoLine());
    EXPECT_TRUE(cell.IsHSeparatoLine());
    EXPECT_FALSE(cell.GetDisable());
    EXPECT_EQ(CRect(0, 0, 0, 0), cell.GetDrawButtonRect());

    cell.SetString(L"IF2501");
    // The value needs more than 32 bits. Passing through a 32-bit integer would cut it to
    // 0x3456789A, and the comparison after the copy would fail.
    const LPARAM lRecord = (LPARAM)0x123456789A;  // a record pointer above 4 GB
    cell.SetUserData(lRecord);
    // Four different values, so swapped fields would show. 2.5 and -3.25 are exact in binary,
    // which allows plain equality on the doubles.
    cell.SetUserExtendData(1, 2.5, -3.25, 4);
    cell.SetDisable();
    cell.EnableDrawButton(true);
    cell.SetText(L"买入");

    CGridCellTrade copy;
    // Assigns to an existing cell, so this tests operator= and not construction.
    copy = cell;
    EXPECT_EQ(CString(L"IF2501"), copy.GetString());
    EXPECT_EQ(lRecord, copy.GetUserData());
    long l1 = 0, l2 = 0;
    double d1 = 0, d2 = 0;
    copy.GetUserExtendData(l1, d1, d2, l2);
    EXPECT_EQ(1, l1);
    EXPECT_EQ(2.5, d1);
    EXPECT_EQ(-3.25, d2);
    EXPECT_EQ(4, l2);
    EXPECT_TRUE(copy.GetDisable());
    EXPECT_STREQ(L"买入", copy.GetText());

    // Only a copy from an enabled cell clears the disabled flag.
    CGridCellTrade enabled;
    // The target is still disabled from the first copy, so the flag has to be overwritten with the
    // source's value and not merely left alone.
    copy = enabled;
    EXPECT_FALSE(copy.GetDisable());
    CSkinManager::Purge();
}

TEST(TradeCell, GridMakesItByRunTimeClass)
{
    CGridCtrl grid(3, 3, 1, 1);
    ASSERT_TRUE(grid.SetCellType(1, 1, CGridCellTrade::GetThisClass()));
    EXPECT_TRUE(grid.GetCell(1, 1)->IsKindOf(RUNTIME_CLASS(CGridCellTrade)));
    // Pins the class name recorded in the run-time class, which is a narrow string even in a
    // Unicode build.
    EXPECT_STREQ("CGridCellTrade", CGridCellTrade::GetThisClass()->m_lpszClassName);
}

// ---- Backgrounds ----------------------------------------------------------------------------------------

TEST_F(TradeCellDraw, BackgroundByRowAndState)
{
    struct Case
    {
        const char* label;
        int row;
        DWORD state;
        BOOL erase;
        // An own colour only decides that the cell paints at all; the colour painted is still that
        // of the row. The bill cell differs here and paints the own colour itself.
        COLORREF ownBack;
        COLORREF expected;  // at (60, 20)
    } cases[] = {
        {"row 3, not erased", 3, 0, FALSE, CLR_DEFAULT, kWhite},
        {"row 3, erased: odd colour", 3, 0, TRUE, CLR_DEFAULT, Trade(ESCTradeGridOddBK)},
        {"row 4, erased: even colour", 4, 0, TRUE, CLR_DEFAULT, Trade(ESCTradeGridEvenBK)},
        {"own background paints the row colour", 4, 0, FALSE, RGB(1, 2, 3), Trade(ESCTradeGridEvenBK)},
        {"selected without focus", 3, CELL_STATE_SELECTED, FALSE, CLR_DEFAULT, Trade(ESCTradeGridSel)},
        {"selected with focus", 3, CELL_STATE_SELECTED | CELL_STATE_FOCUSED, FALSE, CLR_DEFAULT,
         ::GetSysColor(COLOR_HIGHLIGHT)},
        {"fixed column, row 5", 5, CELL_STATE_FIXED | CELL_STATE_FIXEDCOL, FALSE, CLR_DEFAULT, Trade(ESCTradeGridOddBK)},
        {"fixed column, selected", 5, CELL_STATE_FIXED | CELL_STATE_FIXEDCOL | CELL_STATE_SELECTED, FALSE,
         CLR_DEFAULT, Trade(ESCTradeGridSel)},
        {"fixed row: its default cell", 0, CELL_STATE_FIXED | CELL_STATE_FIXEDROW, FALSE, CLR_DEFAULT,
         RGB(9, 8, 7)},
    };
    // Gives the fixed-row default cell the colour expected by the last case. The other cases do
    // not use it, so setting it once before the loop is enough.
    m_grid.GetDefaultCell(TRUE, FALSE)->SetBackClr(RGB(9, 8, 7));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Needed on every pass: the cases that are not erased would otherwise show the previous
        // case's colour.
        m_canvas.DC().FillSolidRect(0, 0, 130, 50, kWhite);
        m_cell.SetState(c.state);
        m_cell.SetBackClr(c.ownBack);
        ASSERT_TRUE(Draw(c.row, c.erase));
        EXPECT_EQ(Hex(c.expected), Hex(m_canvas.Pixel(60, 20)));
        // x = 5 lies left of the cell, which starts at 10, so this catches a fill that ignores the
        // rectangle.
        EXPECT_EQ(Hex(kWhite), Hex(m_canvas.Pixel(5, 20))) << "nothing left of the cell";
    }
}

TEST_F(TradeCellDraw, RefusesWithoutGridDcOrArea)
{
    EXPECT_FALSE(m_cell.Draw(nullptr, 1, 1, m_rect, TRUE));
    // Left and right are both 10, so the rectangle has height but no width.
    EXPECT_FALSE(m_cell.Draw(&m_canvas.DC(), 1, 1, CRect(10, 5, 10, 35), TRUE));
    CGridCellTrade unbound;
    EXPECT_FALSE(unbound.Draw(&m_canvas.DC(), 1, 1, m_rect, TRUE));
    // The canvas was never filled here, so the check relies on a new one being white. It shows
    // that the refused calls painted nothing before returning FALSE.
    EXPECT_TRUE(m_canvas.BoundsOfOther(kWhite).IsRectEmpty());
}

// ---- Separators ------------------------------------------------------------------------------------------

TEST_F(TradeCellDraw, SeparatorsFollowTheMargin)
{
    struct Case
    {
        UINT margin;
        int x;  // vertical line
        // The margin is taken off and two pixels are added back, so margin 2 gives 110 - 2 + 2 =
        // 110 and 35 - 2 + 2 = 35. With margin 0 the lines fall outside the cell, at 112 and 37.
        int y;  // horizontal line
    } cases[] = {{2, 110, 35}, {0, 112, 37}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "margin " << c.margin);
        m_canvas.DC().FillSolidRect(0, 0, 130, 50, kWhite);
        m_cell.SetMargin(c.margin);
        ASSERT_TRUE(Draw(3, FALSE));
        const CRect bounds = BoundsOf(m_canvas, kLine);
        // CRect's right and bottom are exclusive, so the last coloured column and row are one
        // less.
        EXPECT_EQ(c.x, bounds.right - 1);
        EXPECT_EQ(c.y, bounds.bottom - 1);
        EXPECT_EQ(Hex(kLine), Hex(m_canvas.Pixel(c.x, 20)));
        EXPECT_EQ(Hex(kLine), Hex(m_canvas.Pixel(40, c.y)));
        // Margin 2 starts the line at x = 10, the cell's own left edge; margin 0 starts it at x =
        // 8, left of the cell.
        EXPECT_EQ(Hex(kLine), Hex(m_canvas.Pixel(10 + (int)c.margin - 2, c.y))) << "starts two pixels left";
    }
    m_canvas.DC().FillSolidRect(0, 0, 130, 50, kWhite);
    m_cell.SetVSeparatoLine(false);
    m_cell.SetHSeparatoLine(false);
    ASSERT_TRUE(Draw(3, FALSE));
    EXPECT_TRUE(BoundsOf(m_canvas, kLine).IsRectEmpty());
}

// ---- Button ----------------------------------------------------------------------------------------------

TEST_F(TradeCellDraw, ButtonSizedToTheTextAndCentred)
{
    // Three different colours, so the pixel read from the button shows which state was chosen.
    const COLORREF normal = RGB(10, 200, 10), hover = RGB(200, 10, 10), disabled = RGB(10, 10, 200);
    m_cell.SetButtonColor(normal, hover, disabled);
    m_cell.SetText(L"买入");
    m_cell.SetFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ::SetCursorPos(1900, 1000);  // far from the canvas's coordinates

    ASSERT_TRUE(Draw(3, FALSE));  // no button yet: the flag is off
    // The rectangle stays empty until a draw with the flag on has computed it.
    EXPECT_EQ(CRect(0, 0, 0, 0), m_cell.GetDrawButtonRect());
    EXPECT_TRUE(BoundsOf(m_canvas, normal).IsRectEmpty());

    m_cell.EnableDrawButton(true);
    ASSERT_TRUE(Draw(3, FALSE));
    const CSize sizeM = Measure(m_canvas.DC(), m_cell.GetFontObject(), L"M");
    // Allows one M width for each of the two characters plus 18, and the height of an M plus 1.
    const CSize size(2 * sizeM.cx + 18, sizeM.cy + 1);
    const CRect area(12, 7, 109, 34);  // R deflated by the margin, grown
    // Centred with integer division. If an M were 12 x 16, the button would be 42 x 17 in an area
    // of 97 x 27: left = 12 + 55 / 2 = 39, top = 7 + 10 / 2 = 12, right = 81, bottom = 29.
    const CRect expected(area.left + (area.Width() - size.cx) / 2, area.top + (area.Height() - size.cy) / 2,
                         area.left + (area.Width() - size.cx) / 2 + size.cx,
                         area.top + (area.Height() - size.cy) / 2 + size.cy);
    EXPECT_EQ(expected, m_cell.GetDrawButtonRect());
    // The rounded corners are clipped (the region leaves out its last row); the middle of each edge is the button's.
    EXPECT_EQ(Hex(normal), Hex(m_canvas.Pixel(expected.left, expected.CenterPoint().y)));
    // One row higher than the last row of the rectangle, because the clipping region leaves that
    // one out.
    EXPECT_EQ(Hex(normal), Hex(m_canvas.Pixel(expected.CenterPoint().x, expected.bottom - 2)));
    // The pixel just outside the left edge must not be the button's, which pins the edge from both
    // sides.
    EXPECT_NE(Hex(normal), Hex(m_canvas.Pixel(expected.left - 1, expected.CenterPoint().y)));

    m_cell.SetDisable();
    ASSERT_TRUE(Draw(3, FALSE));
    // No clearing is needed: the text is the same, so the new button covers the old one and its
    // colour replaces the normal one.
    EXPECT_EQ(Hex(disabled), Hex(m_canvas.Pixel(expected.left, expected.CenterPoint().y)));
}

TEST_F(TradeCellDraw, ButtonTooWideIsNotPaintedButRemembered)
{
    const COLORREF normal = RGB(10, 200, 10);
    // All three colours are the same, so the result does not depend on where the cursor is or on
    // the state chosen.
    m_cell.SetButtonColor(normal, normal, normal);
    m_cell.SetText(L"a text far too wide for this cell");
    m_cell.EnableDrawButton(true);
    ASSERT_TRUE(Draw(3, FALSE));
    // The rectangle is stored even when it does not fit, so a non-empty rectangle does not prove
    // that a button is on screen.
    EXPECT_GT(m_cell.GetDrawButtonRect().Width(), m_rect.Width());
    EXPECT_TRUE(BoundsOf(m_canvas, normal).IsRectEmpty());
}

TEST_F(TradeCellDraw, DefaultButtonColoursComeFromTheSkin)
{
    // A fresh cell that never gets SetButtonColor, so its button has to fall back on the skin. It
    // also keeps its own initial margin and format.
    CGridCellTrade cell;
    cell.SetGrid(&m_grid);
    cell.SetText(L"撤");
    cell.EnableDrawButton(true);
    ::SetCursorPos(1900, 1000);
    ASSERT_TRUE(cell.Draw(&m_canvas.DC(), 3, 1, m_rect, FALSE));
    const CRect button = cell.GetDrawButtonRect();
    // The cursor is away from the button, yet the expected key is the Hot one: that is the resting
    // colour here. One pixel in from the corner is already inside the rounded outline.
    EXPECT_EQ(Hex(Trade(ESCTradeGridButtonBKHot)), Hex(m_canvas.Pixel(button.left + 1, button.top + 1)));
}

// ---- Sort arrow ------------------------------------------------------------------------------------------

TEST_F(TradeCellDraw, SortArrowBesideTheHeaderText)
{
    const COLORREF red = RGB(255, 0, 0);
    // The arrow needs the sort column to match the drawn column and the row to be 0; Draw passes
    // column 1 by default.
    m_grid.SetSortColumn(1);
    m_grid.SetSortAscending(TRUE);
    m_cell.SetText(L"Price");
    m_cell.SetState(CELL_STATE_FIXED | CELL_STATE_FIXEDROW);
    m_grid.GetDefaultCell(TRUE, FALSE)->SetBackClr(kWhite);
    // GetTextExtent includes both margins, so cx is the bare text width plus 4, and the arrow's
    // offset is built on that sum.
    const int cx = m_cell.GetTextExtent(L"Price", &m_canvas.DC()).cx;
    ASSERT_TRUE(Draw(0, FALSE));
    const CRect area(12, 7, 109, 34);
    const CRect arrow = BoundsOf(m_canvas, red);
    ASSERT_FALSE(arrow.IsRectEmpty());
    // The arrow's bounds start at the head, one pixel left of the shaft, hence the - 1.
    EXPECT_EQ(area.left + cx + 3 - 1, arrow.left) << "shaft at area left + text width + 3, head one left";
    // The lowest row belongs to the shaft alone when the arrow points up, so this pixel fixes the
    // shaft's column.
    EXPECT_EQ(Hex(red), Hex(m_canvas.Pixel(area.left + cx + 3, arrow.bottom - 1)));

    // Another column, or a row other than 0: no arrow.
    m_canvas.DC().FillSolidRect(0, 0, 130, 50, kWhite);
    // Column 2 is drawn while the grid is still sorted by column 1.
    ASSERT_TRUE(Draw(0, FALSE, 2));
    EXPECT_TRUE(BoundsOf(m_canvas, red).IsRectEmpty());

    // The narrow case: 3 pixels into the area, 6 below its top.
    m_canvas.DC().FillSolidRect(0, 0, 130, 50, kWhite);
    // This heading leaves no room for an arrow beside it, so the arrow goes to a fixed place near
    // the left edge.
    m_cell.SetText(L"A much longer heading");
    ASSERT_TRUE(Draw(0, FALSE));
    const CRect narrow = BoundsOf(m_canvas, red);
    EXPECT_EQ(area.top + 6, narrow.top);
    // With area (12, 7, 109, 34) the shaft is at x = 15 and is read at y = 17; the arrow's top is
    // at y = 13.
    EXPECT_EQ(Hex(red), Hex(m_canvas.Pixel(area.left + 3, area.top + 10)));
}

// ---- Underline -------------------------------------------------------------------------------------------

TEST_F(TradeCellDraw, UnderlineLeavesTheSharedFontAlone)
{
    LOGFONTW lf = Font(L"Arial", -16);
    // The font is set on the default cell and not on m_cell, so the cell draws with the grid's
    // shared font, which is the one at risk.
    m_grid.GetDefaultCell(FALSE, FALSE)->SetFont(&lf);
    m_cell.SetText(L"____");
    m_cell.SetUnderLine(1);
    m_cell.SetVSeparatoLine(false);
    m_cell.SetHSeparatoLine(false);
    ASSERT_TRUE(Draw(3, FALSE));
    // Reads the shared font after the underlined draw. A cell that set the flag there and left it
    // would underline every cell that uses this default.
    EXPECT_EQ(0, m_grid.GetDefaultCell(FALSE, FALSE)->GetFont()->lfUnderline)
        << "the grid's default font must not become underlined";
    EXPECT_FALSE(BoundsOf(m_canvas, kText).IsRectEmpty());

    // Another cell of the grid drawn afterwards is not underlined: compare with the same text
    // drawn by a plain trade cell whose font is the same description.
    CGridCellTrade plain;
    plain.SetGrid(&m_grid);
    plain.SetMargin(2);
    plain.SetFormat(DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    plain.SetText(L"x");
    plain.SetVSeparatoLine(false);
    plain.SetHSeparatoLine(false);
    // Separate canvases with the same cell rectangle and text, so the ink widths can be compared
    // directly.
    Canvas a(130, 50), b(130, 50);
    m_cell.SetText(L"x");
    // The underlined cell is drawn first. If its underline leaked into the shared font, the plain
    // cell would be underlined too and the widths would be equal.
    ASSERT_TRUE(m_cell.Draw(&a.DC(), 3, 1, m_rect, FALSE));
    ASSERT_TRUE(plain.Draw(&b.DC(), 3, 1, m_rect, FALSE));
    EXPECT_GT(BoundsOf(a, kText).Width(), BoundsOf(b, kText).Width()) << "the underline runs past the glyph";
}

// ---- Measuring -------------------------------------------------------------------------------------------

TEST_F(TradeCellDraw, TextExtentAddsMarginsWrapsAndTurns)
{
    LOGFONTW lf = Font(L"Arial", -14);
    m_grid.GetDefaultCell(FALSE, FALSE)->SetFont(&lf);
    CDC& dc = m_canvas.DC();
    const CSize one = Measure(dc, lf, L"Bid");
    // The fixture's margin of 2 counts on both sides, which adds 4 to each dimension.
    EXPECT_EQ(CSize(one.cx + 4, one.cy + 4), m_cell.GetTextExtent(L"Bid", &dc));
    // Empty text still has the height of a line, so only the width shrinks to the two margins.
    EXPECT_EQ(CSize(4, Measure(dc, lf, L"").cy + 4), m_cell.GetTextExtent(nullptr, &dc)) << "null counts as empty";

    m_cell.SetFormat(DT_LEFT | DT_WORDBREAK);
    const CSize wide = Measure(dc, lf, L"second line");
    // The newline gives two lines: the width comes from the wider one, and the height is two line
    // heights plus a single pair of margins.
    const CSize two = m_cell.GetTextExtent(L"Bid\nsecond line", &dc);
    EXPECT_EQ(wide.cx + 4, two.cx);
    EXPECT_EQ(2 * one.cy + 4, two.cy);

    // LOGFONT angles are in tenths of a degree, so 900 is a quarter turn.
    LOGFONTW vertical = Font(L"Arial", -14, 900);
    m_cell.SetFont(&vertical);
    m_cell.SetFormat(DT_LEFT | DT_SINGLELINE);
    const CSize turned = m_cell.GetTextExtent(L"Bid", &dc);
    const CSize flat = Measure(dc, vertical, L"Bid");
    // Width and height change places for turned text, and the new height gets 8 more. Flat text of
    // 22 x 16 would give 16 + 4 = 20 by 22 + 4 + 8 = 34.
    EXPECT_EQ(CSize(flat.cy + 4, flat.cx + 4 + 8), turned);

    CGridCellTrade unbound;
    // Without a grid the size is zero, whereas the bill cell still measures its text in that case.
    EXPECT_EQ(CSize(0, 0), unbound.GetTextExtent(L"x", &dc));
}

// ---- Hover repaint ---------------------------------------------------------------------------------------

TEST(TradeCellHover, MouseHooksInvalidateOnlyTheButton)
{
    CSkinManager::Purge();
    CWnd parent;
    // A real window is needed because the update region belongs to a window; the window-less grid
    // of the fixture has none.
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"trade", WS_POPUP, 0, 0, 200, 100, NULL, NULL));
    CGridCtrl grid(3, 3, 1, 1);
    ASSERT_TRUE(grid.Create(CRect(0, 0, 200, 100), &parent, 1001, WS_CHILD | WS_VISIBLE));
    // The windows must be visible, since Windows ignores invalidation of a hidden one. This way of
    // showing does not take the activation from another window.
    parent.ShowWindow(SW_SHOWNOACTIVATE);
    fwtest::PumpPending();
    // Clears whatever is still waiting after the first paint, so that any update region seen later
    // comes from a hook.
    grid.ValidateRect(NULL);

    CProbeTradeCell cell;
    cell.SetGrid(&grid);
    cell.SetText(L"买");
    cell.OnMouseOver();
    CRect update;
    EXPECT_FALSE(grid.GetUpdateRect(update, FALSE)) << "flag off: nothing";

    cell.EnableDrawButton(true);
    Canvas canvas(200, 100);
    // Draws on a separate canvas: this makes the cell compute its button rectangle, which the
    // hooks need, without painting the grid's window.
    ASSERT_TRUE(cell.Draw(&canvas.DC(), 1, 1, CRect(20, 20, 120, 50), FALSE));
    ASSERT_FALSE(cell.GetDrawButtonRect().IsRectEmpty());
    // A using-declaration leaves the functions members of the base class; their pointers convert
    // implicitly to this derived type.
    typedef void (CProbeTradeCell::*Hook)();
    const Hook hooks[] = {&CProbeTradeCell::OnMouseEnter, &CProbeTradeCell::OnMouseOver, &CProbeTradeCell::OnMouseLeave};
    for (Hook hook : hooks)
    {
        // Each hook starts from an empty update region, or the rectangle left by the one before
        // would hide a hook that does nothing.
        grid.ValidateRect(NULL);
        (cell.*hook)();
        ASSERT_TRUE(grid.GetUpdateRect(update, FALSE));
        // Equality works because the button lies well inside the grid's 200 x 100 window; a part
        // outside the client area would be clipped from the update rectangle.
        EXPECT_EQ(cell.GetDrawButtonRect(), update);
    }
    // The child window goes before its parent, while the C++ objects for both still exist.
    grid.DestroyWindow();
    parent.DestroyWindow();
    CSkinManager::Purge();
}

// ---- Blink and the stand-alone arrow ---------------------------------------------------------------------

TEST_F(TradeCellDraw, BlinkingCellFadesItsRowColour)
{
    unsigned long target = 0;
    // Stops the test if the skin has no such colour; otherwise the comparison below would run
    // against the initial 0.
    ASSERT_TRUE(CSkinManager::Ins()->GetOneColor(ESOCBlinkBk, target));
    m_cell.SetState(CELL_STATE_CHANGED);
    m_cell.SetBlinkType(1);
    m_cell.SetBlinkStep(3);
    // Erase is FALSE, so the colour at the centre can only come from the blink.
    ASSERT_TRUE(Draw(3, FALSE));
    EXPECT_EQ(Hex(target), Hex(m_canvas.Pixel(60, 20))) << "the last step is the blink colour, erased";
    m_cell.SetBlinkStep(1);
    // Row 3 is odd, hence the odd row colour below. The canvas still holds the blink colour, so
    // the step has to paint to pass.
    ASSERT_TRUE(Draw(3, FALSE));
    EXPECT_EQ(Hex(Trade(ESCTradeGridOddBK)), Hex(m_canvas.Pixel(60, 20))) << "the first step is the row colour";
    m_cell.SetBlinkStep(0);
    // Cleared because step 0 paints no background; without this the pixel would still show step 1.
    m_canvas.DC().FillSolidRect(0, 0, 130, 50, kWhite);
    ASSERT_TRUE(Draw(3, FALSE));
    EXPECT_EQ(Hex(kWhite), Hex(m_canvas.Pixel(60, 20))) << "a finished blink paints nothing";
}

TEST_F(TradeCellDraw, StandAloneArrowPointsBothWays)
{
    const COLORREF red = RGB(255, 0, 0);
    m_cell.SetText(L"Vol");
    // Includes the two margins of 2, just as for the arrow in the header.
    const int cx = m_cell.GetTextExtent(L"Vol", &m_canvas.DC()).cx;
    // The full cell rectangle, not the deflated area: DrawArrow is called directly and works from
    // exactly what it is given.
    const CRect area(10, 5, 110, 35);
    const int x = area.left + cx + 3;
    // The arrow is 14 pixels high and centred: 5 + (30 - 14) / 2 = 13.
    const int y = area.top + (area.Height() - 14) / 2;
    // No sort column or fixed state is set, so the direction comes from the argument alone.
    for (int bAscending : {1, 0})
    {
        SCOPED_TRACE(bAscending ? "ascending" : "descending");
        m_canvas.DC().FillSolidRect(0, 0, 130, 50, kWhite);
        m_cell.DrawArrow(&m_canvas.DC(), bAscending, area);
        const CRect arrow = BoundsOf(m_canvas, red);
        // Lines end short of their last point, except where the head's outline returns to it.
        EXPECT_EQ(CRect(x - 2, y, x + 4, bAscending ? y + 14 : y + 15), arrow);
        // The head's row: two above the shaft's top end, or two above its bottom end.
        const int nHeadRow = bAscending ? y + 2 : y + 14 - 2;
        // With y = 13 the head's widest row is 15 when ascending and 13 + 14 - 2 = 25 when
        // descending, so a head at the wrong end is caught.
        EXPECT_EQ(Hex(red), Hex(m_canvas.Pixel(x - 2, nHeadRow)));
    }
    // Has no expectation of its own: the test passes if the call with a null DC simply returns.
    m_cell.DrawArrow(nullptr, 1, area);
}
