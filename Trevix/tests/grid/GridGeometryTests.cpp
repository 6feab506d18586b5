// Geometry, hit tests and scrolling on a grid of a fixed client size: the top-left cell, origins
// and rectangles (merged cells included), the cell under a point, the divider zones, visible and
// selected ranges, the skinned scroll bars' ranges, the scroll messages, EnsureVisible, and the
// font and cursor messages.
#include "GridTestSupport.h"

#include <Trevix/XScrollBar.h>
#include <fwtest/Pump.h>

using namespace gridtest;

namespace
{
// A 300 x 200 grid with skinned bars, one fixed row and one fixed column.
class GridGeometryTest : public GridWindowTest
{
protected:
    // Creates the grid first, because the bars become siblings of it under the same parent, and
    // hands them to the grid last, once both windows exist. Their rectangles are converted to
    // screen coordinates before Create.
    void SetUpBars(int nRows, int nCols, int nFixedRows = 1, int nFixedCols = 1)
    {
        CreateGrid(300, 200, nRows, nCols, nFixedRows, nFixedCols);
        CRect rcScreen(0, 0, 100, 16);
        m_parent.ClientToScreen(rcScreen);
        ASSERT_TRUE(m_horz.Create(WS_CHILD, &m_parent, rcScreen, 2001));
        CRect rcVert(0, 0, 16, 100);
        m_parent.ClientToScreen(rcVert);
        ASSERT_TRUE(m_vert.Create(WS_CHILD | SBS_VERT, &m_parent, rcVert, 2002));
        m_pGrid->SetScrollBar(&m_horz, &m_vert);
    }
    void TearDown() override
    {
        // The grid lets go of the bars before the base class takes it down, since it uses them
        // through pointers while they belong to this fixture. The pointer is null when no grid is
        // there to detach.
        if (m_pGrid != nullptr)
        {
            m_pGrid->SetScrollBar(nullptr, nullptr);
        }
        GridWindowTest::TearDown();
    }
    // Sets widths from column 0 on; a list shorter than the grid leaves the remaining columns as
    // they are.
    void SetWidths(std::initializer_list<int> widths)
    {
        int col = 0;
        for (int w : widths)
            m_pGrid->SetColumnWidth(col++, w);
    }
    void SetHeights(int nHeight)
    {
        for (int row = 0; row < m_pGrid->GetRowCount(); row++)
            m_pGrid->SetRowHeight(row, nHeight);
    }
    CRect RectOf(int row, int col)
    {
        // GetCellRect may refuse a cell. The odd starting value then survives, so a refusal cannot
        // pass for a real rectangle.
        CRect rect(-99, -99, -99, -99);
        m_pGrid->GetCellRect(row, col, rect);
        return rect;
    }

    CXScrollBar m_horz;
    CXScrollBar m_vert;
};

int RangeMax(CXScrollBar& bar)
{
    // The minimum is fetched only because the bar returns both ends together.
    int nMin = 0;
    int nMax = 0;
    bar.GetScrolRange(nMin, nMax);
    return nMax;
}
} // namespace

TEST_F(GridGeometryTest, TopLeftCellSkipsAPartlyScrolledColumn)
{
    SetUpBars(10, 6);
    SetWidths({50, 100, 100, 100, 100, 100});
    // Column 1 covers scroll positions 0 to 99 and column 2 covers 100 to 199. At 150 half of
    // column 2 is gone, so column 3 counts as the first; at 100 and 200 a column starts exactly at
    // the edge and counts itself. A position far past the end stops at the last column, 5.
    const struct
    {
        int pos;
        int col;
    } cases[] = {{0, 1}, {100, 2}, {150, 3}, {200, 3}, {99999, 5}};
    for (const auto& c : cases)
    {
        m_pGrid->SetScrollPos32(SB_HORZ, c.pos);
        EXPECT_EQ(c.col, m_pGrid->GetTopleftNonFixedCell().col) << "position " << c.pos;
    }
}

TEST_F(GridGeometryTest, OriginsAndRectangles)
{
    SetUpBars(10, 5);
    SetWidths({50, 1, 100, 100, 100});
    SetHeights(20);
    // Right and bottom are the last pixel inside the cell, not one past it: a width of 50 from 0
    // ends at 49.
    EXPECT_EQ(CRect(0, 0, 49, 19), RectOf(0, 0));
    EXPECT_EQ(CRect(50, 20, 50, 39), RectOf(1, 1)) << "a 1-pixel column has left = right";
    EXPECT_EQ(CRect(51, 40, 150, 59), RectOf(2, 2));
    CPoint origin;
    // Rows run from 0 to 9, so row 10 has no origin.
    EXPECT_FALSE(m_pGrid->GetCellOrigin(10, 0, &origin));

    m_pGrid->SetItemText(2, 2, L"merged");
    m_pGrid->MergeCells(2, 2, 4, 3);
    // 60 pixels are three rows of 20, so row 4 sits right under the fixed row at y = 20. Going
    // back two rows puts row 2 at 20 - 40 = -20.
    m_pGrid->SetScrollPos32(SB_VERT, 60);  // rows 1 to 3 scroll out
    ASSERT_EQ(4, m_pGrid->GetTopleftNonFixedCell().row);
    ASSERT_TRUE(m_pGrid->GetCellOrigin(2, 2, &origin)) << "a merged block keeps its origin";
    EXPECT_EQ(-20, origin.y);
    // Rows 2 to 4 make the block 60 high, from -20 to 39, and columns 2 and 3 make it 200 wide,
    // from 51 to 250.
    EXPECT_EQ(CRect(51, -20, 250, 39), RectOf(2, 2)) << "the whole block";
    EXPECT_FALSE(m_pGrid->GetCellOrigin(3, 1, &origin)) << "an ordinary cell scrolled out";
    EXPECT_FALSE(m_pGrid->GetCellRect(3, 1, CRect()));

    CRect rcRange;
    // Row 4 starts at 20 and row 5 ends at 20 + 40 - 1 = 59. The range lies partly in the merged
    // block but is measured from its own rows.
    EXPECT_TRUE(m_pGrid->GetCellRangeRect(CCellRange(4, 2, 5, 3), rcRange));
    EXPECT_EQ(CRect(51, 20, 250, 59), rcRange);
}

TEST_F(GridGeometryTest, CellUnderAPoint)
{
    SetUpBars(10, 5);
    SetWidths({50, 100, 100, 100, 100});
    SetHeights(20);
    // Column 2 spans x = 150 to 249 and row 2 spans y = 40 to 59. When fixed cells are not
    // allowed, only the index that falls in the fixed area turns into -1 and the other is still
    // reported. A point left of the grid gets column -1 even when they are allowed.
    const struct
    {
        CPoint point;
        BOOL allowFixed;
        CCellID expected;
    } cases[] = {
        {CPoint(10, 10), TRUE, CCellID(0, 0)},
        {CPoint(60, 30), TRUE, CCellID(1, 1)},
        {CPoint(160, 45), TRUE, CCellID(2, 2)},
        {CPoint(160, 10), FALSE, CCellID(-1, 2)},
        {CPoint(10, 45), FALSE, CCellID(2, -1)},
        {CPoint(-1, 45), TRUE, CCellID(2, -1)},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.expected, m_pGrid->GetCellFromPt(c.point, c.allowFixed))
            << c.point.x << "," << c.point.y << (c.allowFixed ? " fixed allowed" : "");
    }
    // Columns 1 and 2 are scrolled out, so column 3 starts at x = 50 and column 4 ends at 249; x =
    // 299 has no column, though its row is still found.
    m_pGrid->SetScrollPos32(SB_HORZ, 200);
    EXPECT_EQ(CCellID(1, 3), m_pGrid->GetCellFromPt(CPoint(60, 30)));
    EXPECT_EQ(CCellID(1, -1), m_pGrid->GetCellFromPt(CPoint(299, 30))) << "past the last column";
}

TEST_F(GridGeometryTest, DividerZones)
{
    SetUpBars(10, 5);
    SetWidths({50, 100, 100, 100, 100});
    SetHeights(30);
    // Row 5 runs from y = 150 to 179. A point 12 pixels from either edge is on a divider, while
    // the middle, 15 from both, is not. Row 0 has no such zone at its top, and the point must lie
    // within the 50 pixels of the fixed column.
    const struct
    {
        CPoint point;
        BOOL onRowDivider;
    } rows[] = {
        {CPoint(10, 5 * 30 + 12), TRUE},   // 12 below the top of row 5
        {CPoint(10, 12), FALSE},           // the same in row 0
        {CPoint(10, 5 * 30 + 18), TRUE},   // 12 above the bottom of row 5
        {CPoint(10, 5 * 30 + 15), FALSE},
        {CPoint(60, 5 * 30 + 1), FALSE},   // outside the fixed columns
    };
    for (const auto& r : rows)
    {
        CPoint point = r.point;
        EXPECT_EQ(r.onRowDivider, m_pGrid->MouseOverRowResizeArea(point)) << point.x << "," << point.y;
    }
    // Column 2 starts at x = 150, so this point is 5 pixels past its left edge, while the next is
    // 50 pixels from both edges. The third has the same x as the first but lies below the fixed
    // row, where columns cannot be resized.
    CPoint header(50 + 100 + 5, 10);
    EXPECT_TRUE(m_pGrid->MouseOverColumnResizeArea(header));
    CPoint middle(50 + 100 + 50, 10);
    EXPECT_FALSE(m_pGrid->MouseOverColumnResizeArea(middle));
    CPoint body(155, 100);
    EXPECT_FALSE(m_pGrid->MouseOverColumnResizeArea(body));
}

TEST_F(GridGeometryTest, VisibleRanges)
{
    SetUpBars(20, 5);
    SetWidths({50, 100, 100, 100, 100});
    SetHeights(30);  // 200 = 30 fixed + 5 whole rows + 20 of the sixth
    CRect rect;
    // Whole columns end at 50 + 200 = 250 and whole rows at 30 + 150 = 180. The last argument also
    // admits cut cells: row 6 and column 3 join, and the rectangle is clipped to the client area.
    // Both rectangles start at 0, 0, so they include the fixed cells.
    EXPECT_EQ(CCellRange(1, 1, 5, 2), m_pGrid->GetVisibleNonFixedCellRange(rect, FALSE, FALSE));
    EXPECT_EQ(CRect(0, 0, 250, 180), rect);
    EXPECT_EQ(CCellRange(1, 1, 6, 3), m_pGrid->GetVisibleNonFixedCellRange(rect, FALSE, TRUE));
    EXPECT_EQ(CRect(0, 0, 300, 200), rect);
    EXPECT_EQ(CCellRange(1, 1, 5, 2), m_pGrid->GetUnobstructedNonFixedCellRange());
    EXPECT_EQ(CCellRange(1, 0, 6, 0), m_pGrid->GetVisibleFixedCellRange(rect));
    EXPECT_EQ(CRect(0, 0, 50, 200), rect);
    EXPECT_EQ(CCellRange(0, 0, 19, 4), m_pGrid->GetCellRange());
    // An empty selection has its minimum at the row and column counts and its maximum at -1.
    // Callers can tell it by the minimum being above the maximum.
    EXPECT_EQ(CCellRange(20, 5, -1, -1), m_pGrid->GetSelectedCellRange()) << "nothing selected";

    // Without fixed columns the range is empty as well, with -1 as its last column.
    m_pGrid->SetFixedColumnCount(0);
    EXPECT_EQ(-1, m_pGrid->GetVisibleFixedCellRange().GetMaxCol());
}

TEST_F(GridGeometryTest, Visibility)
{
    SetUpBars(20, 5);
    SetWidths({50, 100, 100, 100, 100});
    SetHeights(30);
    // Row 5 ends at 180, inside the 200 pixels, while row 6 would need 210. Column 3 runs from 250
    // to 350 and passes the right edge at 300.
    EXPECT_TRUE(m_pGrid->IsCellVisible(5, 2));
    EXPECT_FALSE(m_pGrid->IsCellVisible(6, 2)) << "cut by the bottom edge";
    EXPECT_FALSE(m_pGrid->IsCellVisible(1, 3)) << "cut by the right edge";
    // With this off, a cell needs only to start inside: row 6 starts at 180 and counts, row 7
    // starts at 210 and does not.
    m_pGrid->SetAutoHideFragmentaryCell(FALSE);
    EXPECT_TRUE(m_pGrid->IsCellVisible(6, 2)) << "it starts inside";
    EXPECT_FALSE(m_pGrid->IsCellVisible(7, 2));
    // One row of 30 is scrolled away, which hides row 1 but never the fixed cells.
    m_pGrid->SetScrollPos32(SB_VERT, 30);
    EXPECT_FALSE(m_pGrid->IsCellVisible(1, 1)) << "scrolled out";
    EXPECT_TRUE(m_pGrid->IsCellVisible(0, 0));
}

TEST_F(GridGeometryTest, ScrollRangesOfTheSkinnedBars)
{
    SetUpBars(20, 4);
    SetWidths({50, 60, 60, 60});
    SetHeights(20);
    // The ranges are brought up to date here, so this call follows each change of widths, heights
    // or mode before a range is read.
    m_pGrid->ResetScrollBars();
    EXPECT_EQ(19 * 20 - 1, RangeMax(m_vert));
    EXPECT_EQ(19 * 20 - 1, m_pGrid->GetVScrollMax());
    EXPECT_TRUE(m_pGrid->IsVisibleVScroll());
    EXPECT_EQ(180 - 1, RangeMax(m_horz)) << "all columns fit: the range is the non-fixed width";
    EXPECT_TRUE(m_pGrid->IsVisibleHScroll());

    // In this mode a range ends where the last cell meets the edge: 379 less the 180 pixels below
    // the fixed row is 199. The columns take 50 + 180 = 230 of 300 pixels, so nothing is left to
    // scroll and the horizontal bar counts as hidden.
    m_pGrid->SetDonotScrollToNonExistCell(0x3);
    m_pGrid->ResetScrollBars();
    EXPECT_EQ(379 - 180, RangeMax(m_vert));
    EXPECT_EQ(0, RangeMax(m_horz));
    EXPECT_FALSE(m_pGrid->IsVisibleHScroll());

    // Once the columns no longer fit, the horizontal range leaves out the visible width even with
    // the mode off: 600 - 1 - 250 = 349. The vertical range is the full 379 again, as the last
    // check shows.
    SetWidths({50, 200, 200, 200});
    m_pGrid->SetDonotScrollToNonExistCell(0);
    m_pGrid->ResetScrollBars();
    EXPECT_EQ(600 - 1 - 250, RangeMax(m_horz)) << "the last column reaches the right edge";

    m_pGrid->SetScrollPos32(SB_VERT, 5000);
    m_pGrid->ResetScrollBars();
    EXPECT_EQ(379, m_vert.GetScrollPos()) << "a position past the range is pulled back";
}

TEST_F(GridGeometryTest, ScrollMessagesMoveByWholeColumnsAndRows)
{
    SetUpBars(20, 5);
    SetWidths({50, 100, 100, 100, 100});
    SetHeights(20);
    m_pGrid->ResetScrollBars();
    const int nMax = m_pGrid->GetHScrollMax();
    // Four columns of 100 give a last position of 399, less the 250 pixels beside the fixed
    // column: 149.
    ASSERT_EQ(399 - 250, nMax);

    m_pGrid->SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    EXPECT_EQ(100, m_horz.GetScrollPos());
    m_pGrid->SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
    EXPECT_EQ(0, m_horz.GetScrollPos());
    // The maximum is tested before the step and not after it: from 148 a whole column is added,
    // which gives 248, while from 149 nothing moves.
    m_pGrid->SetScrollPos32(SB_HORZ, nMax - 1);
    m_pGrid->SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    EXPECT_EQ(nMax - 1 + 100, m_horz.GetScrollPos()) << "a line step is not held to the maximum";
    m_pGrid->SetScrollPos32(SB_HORZ, nMax);
    m_pGrid->SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    EXPECT_EQ(nMax, m_horz.GetScrollPos()) << "nothing at the maximum";
    m_pGrid->SendMessage(WM_HSCROLL, SB_LEFT, 0);
    EXPECT_EQ(0, m_horz.GetScrollPos());
    m_pGrid->SendMessage(WM_HSCROLL, SB_PAGERIGHT, 0);
    EXPECT_EQ(nMax, m_horz.GetScrollPos()) << "a page step is held to the maximum";

    m_pGrid->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(20, m_vert.GetScrollPos());
    // Steps no longer follow the row height: 20 from the step before plus 50 is 70. The page up
    // that follows stops at 0 rather than going below it.
    m_pGrid->SetNeedVScrollFixSpace(true);
    m_pGrid->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(70, m_vert.GetScrollPos()) << "fixed steps of 50";
    m_pGrid->SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
    EXPECT_EQ(0, m_vert.GetScrollPos());
    m_pGrid->SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(m_pGrid->GetVScrollMax(), m_vert.GetScrollPos());
    // The bar is moved first and the message then carries the same position in its high word. 40
    // pixels are two rows of 20, so row 3 comes to the top.
    m_vert.SetScrollPos(40, FALSE);
    m_pGrid->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40), 0);
    EXPECT_EQ(3, m_pGrid->GetTopleftNonFixedCell().row);
}

TEST_F(GridGeometryTest, ScrollToMaxUsesTheBarsOwnRangeAndMessage)
{
    SetUpBars(20, 5);
    SetWidths({50, 100, 100, 100, 100});
    SetHeights(20);
    m_pGrid->ResetScrollBars();
    // Each call moves just the bar it names, which is why the vertical position is checked before
    // its own call.
    m_pGrid->SetScrollToMax(SB_HORZ, 0);
    EXPECT_EQ(m_pGrid->GetHScrollMax(), m_horz.GetScrollPos());
    EXPECT_EQ(0, m_vert.GetScrollPos()) << "the vertical bar stays";
    m_pGrid->SetScrollToMax(SB_VERT, 0);
    EXPECT_EQ(m_pGrid->GetVScrollMax(), m_vert.GetScrollPos());
}

TEST_F(GridGeometryTest, EnsureVisibleScrollsTheCellIn)
{
    SetUpBars(20, 5);
    SetWidths({50, 100, 100, 100, 100});
    SetHeights(20);
    m_pGrid->ResetScrollBars();
    // Cell (15, 4) starts at x = 350, y = 300, beyond the client area both ways, so both bars must
    // move. Cell (2, 1) then lies above and to the left, which tests the way back.
    m_pGrid->EnsureVisible(15, 4);
    EXPECT_TRUE(m_pGrid->IsCellVisible(15, 4));
    m_pGrid->EnsureVisible(2, 1);
    EXPECT_TRUE(m_pGrid->IsCellVisible(2, 1));
    m_pGrid->SetScrollPos32(SB_HORZ, 100);
    m_pGrid->SetScrollPos32(SB_VERT, 100);
    // A hidden window gathers no update region, so the parent is shown first. Pending messages are
    // then handled and the grid is validated, so that an update region found afterwards could only
    // come from EnsureVisible.
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    fwtest::PumpPending();
    ::ValidateRect(m_pGrid->GetSafeHwnd(), NULL);
    // A fixed cell is in view anyway, yet the call takes both bars back to 0, and it leaves the
    // grid's window with nothing to repaint.
    m_pGrid->EnsureVisible(0, 0);
    EXPECT_EQ(0, m_horz.GetScrollPos());
    EXPECT_EQ(0, m_vert.GetScrollPos());
    EXPECT_FALSE(::GetUpdateRect(m_pGrid->GetSafeHwnd(), NULL, FALSE)) << "no cell is repainted";
}

TEST_F(GridGeometryTest, ScrollsAreToldToTheCallback)
{
    SetUpBars(20, 5);
    struct CCounter : public CGridCtrlCB
    {
        void OnFixedRowClickCB(CCellID&) override {}
        void OnFixedColumnClickCB(CCellID&) override {}
        // Only the two scroll notices are counted; the other overrides are there to complete the
        // interface.
        void OnHScrollCB() override { h++; }
        void OnVScrollCB() override { v++; }
        void OnGridMoveCB(int, int) override {}
        unsigned long OnEndEditCellCB(long, long, CString&, CString&) override { return 1; }
        int h = 0;
        int v = 0;
    } counter;
    m_pGrid->SetUserCB(&counter);
    // The callback hears of the end of a scroll too, not only of messages that ask for a move.
    m_pGrid->SendMessage(WM_HSCROLL, SB_ENDSCROLL, 0);
    m_pGrid->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    m_pGrid->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(1, counter.h);
    EXPECT_EQ(2, counter.v);
    // The counter lives on this test's stack, so the grid must drop the pointer before the
    // function returns.
    m_pGrid->SetUserCB(nullptr);
}

TEST_F(GridGeometryTest, FontAndCursorMessages)
{
    SetUpBars(5, 3);
    LOGFONTW lf = {};
    lf.lfHeight = -19;
    wcscpy(lf.lfFaceName, L"Tahoma");
    CFont font;
    font.CreateFontIndirect(&lf);
    m_pGrid->SendMessage(WM_SETFONT, (WPARAM)font.GetSafeHandle(), 0);
    // The four combinations pick the default cells for the body, the fixed row, the fixed column
    // and their corner; the font message must reach every one.
    for (BOOL fixedRow : {FALSE, TRUE})
    {
        for (BOOL fixedCol : {FALSE, TRUE})
        {
            EXPECT_EQ(-19, m_pGrid->GetDefaultCell(fixedRow, fixedCol)->GetFont()->lfHeight);
        }
    }
    // The answer is judged by its height and not by its handle, as the grid need not return the
    // very handle it was given.
    HFONT hAnswer = (HFONT)m_pGrid->SendMessage(WM_GETFONT, 0, 0);
    LOGFONTW answer = {};
    ASSERT_NE(nullptr, hAnswer);
    ::GetObjectW(hAnswer, sizeof(answer), &answer);
    EXPECT_EQ(-19, answer.lfHeight);

    // A cell's own cursor is shown and stays the cell's: the cell frees it.
    BYTE andMask[128];
    BYTE xorMask[128];
    memset(andMask, 0xFF, sizeof(andMask));
    memset(xorMask, 0, sizeof(xorMask));
    HCURSOR hOwn = ::CreateCursor(::GetModuleHandleW(nullptr), 0, 0, 32, 32, andMask, xorMask);
    m_pGrid->GetCell(1, 1)->SetOwnCursor(hOwn);
    CRect rect;
    m_pGrid->GetCellRect(1, 1, rect);
    CPoint pt = rect.CenterPoint();
    m_pGrid->ClientToScreen(&pt);
    ::SetCursorPos(pt.x, pt.y);
    // The position of the message being handled is the cursor's when it was posted.
    m_pGrid->PostMessage(WM_NULL);
    MSG msg;
    // Taking the message off the queue makes its position the one GetMessagePos reports. The next
    // check ensures that the pointer really reached the cell; otherwise the cursor checks would
    // say nothing.
    ASSERT_TRUE(::PeekMessageW(&msg, m_pGrid->GetSafeHwnd(), WM_NULL, WM_NULL, PM_REMOVE));
    ASSERT_EQ(pt, CPoint(msg.pt));
    EXPECT_TRUE(m_pGrid->SendMessage(WM_SETCURSOR, (WPARAM)m_pGrid->GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(hOwn, m_pGrid->GetCell(1, 1)->GetOwnCursor()) << "kept, not cleared";
    EXPECT_EQ(hOwn, ::GetCursor());

    const struct
    {
        int mode;
        const wchar_t* cursor;
    } edges[] = {{GMM_OVER_COLUMN_EDGE, IDC_SIZEWE}, {GMM_OVER_ROW_EDGE, IDC_SIZENS}};
    // The pointer still rests on the cell with its own cursor, so these cases also show that an
    // edge mode takes precedence over it. LoadCursorW returns the same shared handle for a system
    // cursor each time, which allows comparing handles.
    for (const auto& e : edges)
    {
        m_pGrid->SetMouseMode(e.mode);
        EXPECT_TRUE(m_pGrid->SendMessage(WM_SETCURSOR, (WPARAM)m_pGrid->GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
        EXPECT_EQ(::LoadCursorW(NULL, e.cursor), ::GetCursor()) << "mode " << e.mode << ": the sizing cursor stays";
    }
    m_pGrid->SetMouseMode(GMM_IDLE);
}

TEST_F(GridGeometryTest, WindowsOwnScrollBarsOrNone)
{
    // Built without SetUpBars, so the grid starts with neither skinned bars nor Windows' own.
    // Setting a position then fails and the position reads as 0.
    CreateGrid(300, 200, 20, 5, 1, 1);
    SetHeights(20);
    EXPECT_FALSE(m_pGrid->SetScrollPos32(SB_VERT, 40)) << "no bar to hold the position";
    EXPECT_EQ(0, m_pGrid->GetScrollPos32(SB_VERT));

    m_pGrid->EnableOriginalScroll(0);
    m_pGrid->ResetScrollBars();
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    ASSERT_TRUE(::GetScrollInfo(m_pGrid->GetSafeHwnd(), SB_VERT, &si));
    // 19 rows of 20 give a last position of 379, and the page is the 200 pixels less the fixed
    // row. With the bar in place, the same call that failed before now holds 40, which is two rows
    // scrolled out.
    EXPECT_EQ(379, si.nMax);
    EXPECT_EQ(180u, si.nPage);
    EXPECT_TRUE(m_pGrid->SetScrollPos32(SB_VERT, 40));
    EXPECT_EQ(40, m_pGrid->GetScrollPos32(SB_VERT));
    EXPECT_EQ(3, m_pGrid->GetTopleftNonFixedCell().row);
}
