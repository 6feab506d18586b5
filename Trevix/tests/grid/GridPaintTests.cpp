// The grid's painting: the full repaint through OnDraw on a memory canvas and through WM_PAINT
// with the double buffer, single-cell and row repaints, and invalidation.
#include "GridPaintSupport.h"

#include <fwtest/Pump.h>

using namespace painttest;

namespace
{
typedef CProbe<CGridCtrl> CPaintGrid;

class GridPaintTest : public PaintTest
{
protected:
    // The cast holds only for grids created as CPaintGrid, so tests must pass that type to Make.
    CPaintGrid& Grid() { return *static_cast<CPaintGrid*>(m_pGrid.get()); }
    void MakeStandard(int nRows = 5, int nCols = 4)
    {
        Make(new CPaintGrid);
        StandardLayout(Grid(), nRows, nCols);
    }
    void DrawOn(fwtest::Canvas& canvas) { Grid().OnDraw(&canvas.DC()); }
};
} // namespace

// Cells at x = 60 * column, y = 20 * row (first row and column fixed); lines at the right and
// bottom pixel of each non-fixed cell; the grid background right of and below the cells.
TEST_F(GridPaintTest, FullRepaintFillsCellsLinesAndBackground)
{
    MakeStandard();
    fwtest::Canvas canvas(kWidth, kHeight);
    DrawOn(canvas);

    // Points are cell centres or line pixels. Cell (4, 3) spans x 180 to 239 and y 80 to 99, so
    // its centre is (210, 90), its right line x = 239 and its bottom line y = 99. Four columns and
    // five rows cover 240 x 100, leaving x = 270 and y = 150 outside.
    struct Case
    {
        const char* what;
        int x, y;
        COLORREF clr;
    } cases[] = {
        {"normal cell (1, 1)", 90, 30, kCellBk},
        {"normal cell (4, 3)", 210, 90, kCellBk},
        {"fixed row cell (0, 2)", 150, 10, kFixedBk},
        {"fixed column cell (3, 0)", 30, 70, kFixedBk},
        {"vertical line after column 1", 119, 30, kLine},
        {"vertical line after column 3", 239, 90, kLine},
        {"horizontal line under row 1", 90, 39, kLine},
        {"horizontal line under row 4", 210, 99, kLine},
        {"right of the cells", 270, 50, kGridBk},
        {"below the cells", 90, 150, kGridBk},
        {"below and right", 290, 190, kGridBk},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.clr, canvas.Pixel(c.x, c.y)) << c.what;
    }
    // Fixed cells get no grid line of the grid.
    EXPECT_NE(kLine, canvas.Pixel(59, 10));
}

TEST_F(GridPaintTest, AGridWithoutCellsPaintsItsBackground)
{
    struct Case
    {
        const char* what;
        int nRows, nCols, nFixedRows, nFixedCols;
    } cases[] = {
        {"nothing at all", 0, 0, 0, 0},
        {"columns only", 0, 3, 0, 0},
        {"fixed rows only", 2, 3, 2, 0},
        {"fixed columns only", 3, 2, 0, 2},
    };
    for (const Case& c : cases)
    {
        // Each case needs a new window pair, because fixed counts and sizes from the previous one
        // would otherwise carry over. The TearDown closing the loop body makes this possible, and
        // the fixture's own TearDown afterwards finds nothing left to destroy.
        Make(new CPaintGrid);
        Grid().SetColumnCount(c.nCols);
        Grid().SetRowCount(c.nRows);
        Grid().SetFixedRowCount(c.nFixedRows);
        Grid().SetFixedColumnCount(c.nFixedCols);
        Grid().SetGridBkColor(kGridBk);
        fwtest::Canvas canvas(kWidth, kHeight);
        DrawOn(canvas);
        // The bottom right pixel is sampled because fixed rows or columns, starting at the top
        // left, may paint cells of their own in the last two cases.
        EXPECT_EQ(kGridBk, canvas.Pixel(kWidth - 1, kHeight - 1)) << c.what;
        TearDown();
    }
}

TEST_F(GridPaintTest, SelectedCellIsFilledWithTheHighlight)
{
    MakeStandard();
    // The selected bit is added to the current state so that other state flags of the cell
    // survive.
    Grid().SetItemState(2, 2, Grid().GetItemState(2, 2) | CELL_STATE_SELECTED);
    fwtest::Canvas canvas(kWidth, kHeight);
    DrawOn(canvas);
    // Cell (2, 2) spans x 120 to 179 and y 40 to 59. The next two points lie in its left neighbour
    // (2, 1) and in (3, 2) below, showing that the highlight does not spread.
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), canvas.Pixel(150, 50));
    EXPECT_EQ(kCellBk, canvas.Pixel(90, 50));
    EXPECT_EQ(kCellBk, canvas.Pixel(150, 70));
}

TEST_F(GridPaintTest, HiddenRowsAndColumnsAreSkippedWithTheirLines)
{
    MakeStandard();
    Grid().SetRowHeight(2, 0);
    Grid().SetColumnWidth(2, 0);
    fwtest::Canvas canvas(kWidth, kHeight);
    DrawOn(canvas);
    // Rows 1, 3, 4 end at 39, 59, 79; columns 1, 3 at 119, 179.
    for (int y : {39, 59, 79})
    {
        EXPECT_EQ(kLine, canvas.Pixel(90, y)) << y;
    }
    for (int x : {119, 179})
    {
        EXPECT_EQ(kLine, canvas.Pixel(x, 30)) << x;
    }
    // Without the hidden row and column the cells cover 180 x 80. Pixels y = 99 and x = 239, which
    // carry the last lines in the full layout, must therefore show background.
    EXPECT_EQ(kGridBk, canvas.Pixel(90, 99));
    EXPECT_EQ(kGridBk, canvas.Pixel(220, 30));
    EXPECT_EQ(kGridBk, canvas.Pixel(239, 30));
}

// Without the trade flag every repaint takes the view's grid-line colour; with it the colour
// given stays.
TEST_F(GridPaintTest, GridLineColourFollowsTheViewUnlessTheTradeFlagIsSet)
{
    MakeStandard();
    CColourView view;
    // The view is a local object while the grid lives until TearDown, so it has to be detached
    // before the test returns.
    Grid().SetIoViewBase(&view);
    {
        fwtest::Canvas canvas(kWidth, kHeight);
        DrawOn(canvas);
        EXPECT_EQ(CColourView::Colour(ESCGridLine), canvas.Pixel(119, 30));
        // The paint also changes the stored property: StandardLayout set kLine, yet after drawing
        // the getter returns the view's colour.
        EXPECT_EQ(CColourView::Colour(ESCGridLine), Grid().GetGridLineColor());
    }
    const COLORREF clrTrade = RGB(0, 160, 0);
    Grid().ChangeTradeGridLineClr(TRUE, clrTrade);
    {
        fwtest::Canvas canvas(kWidth, kHeight);
        DrawOn(canvas);
        EXPECT_EQ(clrTrade, canvas.Pixel(119, 30));
        EXPECT_EQ(clrTrade, canvas.Pixel(90, 39));
    }
    Grid().SetIoViewBase(NULL);
}

// The fixed-row extent takes the view's fixed background right of the cells; with phase rows
// every row gets a band of the even or odd colour across the client width.
TEST_F(GridPaintTest, FixedRowExtentAndPhaseRowBands)
{
    MakeStandard();
    CColourView view;
    Grid().SetIoViewBase(&view);
    const COLORREF kEven = RGB(0, 90, 0);
    const COLORREF kOdd = RGB(90, 0, 90);
    // Past the last column (x = 270): the header band, then a band per row in its row colour,
    // or the grid's background where the grid has no colour for the row.
    struct Case
    {
        const char* what;
        bool bExtent;
        bool bPhase;
        COLORREF clrEvenRow, clrOddRow;
        COLORREF header, odd, even;
    } cases[] = {
        {"neither", false, true, kEven, kOdd, kGridBk, kGridBk, kGridBk},
        {"extent", true, false, kEven, kOdd, CColourView::Colour(ESCGridFixedBk), kGridBk, kGridBk},
        {"extent and phase rows", true, true, kEven, kOdd, CColourView::Colour(ESCGridFixedBk), kOdd, kEven},
        {"no odd-row colour", true, true, kEven, CLR_DEFAULT, CColourView::Colour(ESCGridFixedBk), kGridBk, kEven},
        {"no row colours", true, true, CLR_DEFAULT, CLR_DEFAULT, CColourView::Colour(ESCGridFixedBk), kGridBk, kGridBk},
    };
    for (const Case& c : cases)
    {
        // All four settings are written in every pass, so no case depends on the one before it.
        Grid().SetDrawFixRowExtentBk(c.bExtent);
        Grid().SetUsePaseRow(c.bPhase);
        Grid().SetClrSettingEvenRow(c.clrEvenRow);
        Grid().SetClrSettingOddRow(c.clrOddRow);
        fwtest::Canvas canvas(kWidth, kHeight);
        DrawOn(canvas);
        EXPECT_EQ(c.header, canvas.Pixel(270, 10)) << c.what;
        EXPECT_EQ(c.odd, canvas.Pixel(270, 30)) << c.what;
        EXPECT_EQ(c.even, canvas.Pixel(270, 50)) << c.what;
        // The cells cover the bands.
        EXPECT_EQ(kCellBk, canvas.Pixel(90, 30)) << c.what;
    }
    Grid().SetIoViewBase(NULL);
}

TEST_F(GridPaintTest, BorderFollowsItsColourAndTheShownScrollBars)
{
    const COLORREF kBlue = RGB(0, 0, 255);
    // In nBars, 1 is the horizontal bar, 2 the vertical one and 3 both. With bFit set, a shown
    // horizontal bar removes the bottom edge and a vertical one the right edge; with bFit 0 the
    // frame stays whole even with both bars.
    struct Case
    {
        const char* what;
        COLORREF clrBorder;
        int bFit;
        int nBars;
        bool left, top, right, bottom;
    } cases[] = {
        {"no border colour", 0x123456, 1, 0, false, false, false, false},
        {"full frame", kBlue, 0, 3, true, true, true, true},
        {"fit without bars", kBlue, 1, 0, true, true, true, true},
        {"fit, both bars", kBlue, 1, 3, true, true, false, false},
        {"fit, horizontal bar", kBlue, 1, 1, true, true, true, false},
        {"fit, vertical bar", kBlue, 1, 2, true, true, false, true},
    };
    MakeStandard();
    for (const Case& c : cases)
    {
        Grid().SetBorderColor(c.clrBorder, c.bFit);
        // The state is set directly instead of showing real bars, so the client area stays 300 x
        // 200 and the same edge pixels serve every case.
        Grid().SetBarState(c.nBars);
        fwtest::Canvas canvas(kWidth, kHeight);
        DrawOn(canvas);
        EXPECT_EQ(c.left, canvas.Pixel(0, 150) == kBlue) << c.what;
        EXPECT_EQ(c.top, canvas.Pixel(150, 0) == kBlue) << c.what;
        EXPECT_EQ(c.right, canvas.Pixel(kWidth - 1, 150) == kBlue) << c.what;
        EXPECT_EQ(c.bottom, canvas.Pixel(150, kHeight - 1) == kBlue) << c.what;
    }
    Grid().SetBarState(0);
}

TEST_F(GridPaintTest, PolygonCornerMarksBothTopCorners)
{
    MakeStandard();
    const COLORREF kMark = RGB(234, 23, 23);
    {
        fwtest::Canvas canvas(kWidth, kHeight);
        DrawOn(canvas);
        // Finding no mark colour beforehand proves that the later hits come from the corner marks
        // and not from cells or lines.
        EXPECT_EQ(0, canvas.Count(CRect(0, 0, 12, 12), kMark));
    }
    Grid().EnablePolygonCorner(true);
    fwtest::Canvas canvas(kWidth, kHeight);
    DrawOn(canvas);
    // Only the presence of the mark inside each 12 x 12 corner is required, not its exact shape.
    // The last check keeps it out of the middle.
    EXPECT_GT(canvas.Count(CRect(0, 0, 12, 12), kMark), 0);
    EXPECT_GT(canvas.Count(CRect(kWidth - 12, 0, kWidth, 12), kMark), 0);
    EXPECT_EQ(0, canvas.Count(CRect(100, 100, 200, 200), kMark));
}

TEST_F(GridPaintTest, VirtualRepaintHintsTheVisibleRangeThenEndsTheHint)
{
    Make(new CPaintGrid);
    Grid().SetVirtualMode(TRUE);
    StandardLayout(Grid(), 50, 4);
    // Notices recorded during creation and layout are dropped, so the hints counted below belong
    // to this one paint.
    m_parent.m_notices.clear();
    fwtest::Canvas canvas(kWidth, kHeight);
    DrawOn(canvas);
    std::vector<CCellRange> hints;
    for (const gridtest::GridNotice& notice : m_parent.m_notices)
    {
        if (notice.nCode == GRIDN_ODCACHEHINT)
        {
            hints.push_back(notice.range);
        }
    }
    // This must stop the test on a wrong count, since both elements are indexed below.
    ASSERT_EQ(2u, hints.size());
    // Fixed row 0 and column 0 are left out of the hint. At 20 pixels a row, 200 pixels show rows
    // 0 to 9, so the hint has to reach at least row 9 and may go further.
    EXPECT_EQ(1, hints[0].GetMinRow());
    EXPECT_EQ(1, hints[0].GetMinCol());
    EXPECT_EQ(3, hints[0].GetMaxCol());
    EXPECT_GE(hints[0].GetMaxRow(), 9);
    // The closing hint carries -1 coordinates, which name no cell.
    EXPECT_EQ(-1, hints[1].GetMinRow());
    EXPECT_EQ(-1, hints[1].GetMaxCol());
}

TEST_F(GridPaintTest, RedrawOffPaintsNothing)
{
    MakeStandard();
    Grid().SetRedraw(FALSE);
    // The canvas starts in a colour the layout does not use, so a single painted pixel lowers the
    // count below 300 * 200 = 60000.
    fwtest::Canvas canvas(kWidth, kHeight, RGB(1, 2, 3));
    DrawOn(canvas);
    EXPECT_EQ(kWidth * kHeight, canvas.Count(CRect(0, 0, kWidth, kHeight), RGB(1, 2, 3)));
    EXPECT_FALSE(Grid().RedrawCell(1, 1, &canvas.DC()));
    EXPECT_FALSE(Grid().InvalidateCellRect(1, 1));
    Grid().SetRedraw(TRUE);
}

// WM_PAINT draws into the double buffer and copies it to the screen.
TEST_F(GridPaintTest, PaintMessageGoesThroughTheSwapDC)
{
    MakeStandard();
    Grid().SetItemState(1, 1, Grid().GetItemState(1, 1) | CELL_STATE_SELECTED);
    ShowAndSettle();
    Grid().Invalidate(TRUE);
    // UpdateWindow sends WM_PAINT before returning, so the buffer and the screen can be read
    // straight away.
    Grid().UpdateWindow();
    CMemSwapDC* pSwap = Grid().SwapDC();
    // SwapPixel dereferences the pointer, so a missing buffer has to end the test here.
    ASSERT_NE(nullptr, pSwap);
    ASSERT_NE(nullptr, pSwap->GetSafeHdc());
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), SwapPixel(pSwap, 90, 30));
    EXPECT_EQ(kCellBk, SwapPixel(pSwap, 150, 30));
    EXPECT_EQ(kGridBk, SwapPixel(pSwap, 270, 150));
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), ScreenPixel(90, 30));
    EXPECT_EQ(kCellBk, ScreenPixel(150, 30));
    Shoot(L"grid_paint_window.png");
}

TEST_F(GridPaintTest, PaintWithoutDoubleBufferDrawsStraightToTheWindow)
{
    MakeStandard();
    Grid().SetDoubleBuffering(FALSE);
    ShowAndSettle();
    // The colour is set after the window has settled, so finding it on screen shows that the paint
    // forced below drew it.
    Grid().SetItemBkColour(2, 2, RGB(0, 128, 255));
    Grid().Invalidate(TRUE);
    Grid().UpdateWindow();
    EXPECT_EQ(RGB(0, 128, 255), ScreenPixel(150, 50));
    EXPECT_EQ(kLine, ScreenPixel(179, 50));
}

TEST_F(GridPaintTest, RedrawCellDrawsTheCellAndItsLines)
{
    MakeStandard();
    ShowAndSettle();
    Grid().SetItemBkColour(2, 2, RGB(0, 200, 100));
    fwtest::Canvas canvas(kWidth, kHeight);
    // The final FALSE draws directly on the given canvas; TRUE goes through the swap DC, as the
    // next test does.
    EXPECT_TRUE(Grid().RedrawCell(2, 2, &canvas.DC(), FALSE));
    EXPECT_EQ(RGB(0, 200, 100), canvas.Pixel(150, 50));
    // Row 2 ends at y = 59 and column 2 at x = 179, so the lines occupy the last pixels inside the
    // cell's own rectangle.
    EXPECT_EQ(kLine, canvas.Pixel(150, 59));
    EXPECT_EQ(kLine, canvas.Pixel(179, 50));
    // Only the cell: its neighbours are untouched.
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(90, 50));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(150, 70));
}

// With the swap DC the cell is drawn into the buffer and what it drew, its rectangle with its
// lines, copied to the DC given: not the neighbours' pixels around it, which the buffer may
// hold stale.
TEST_F(GridPaintTest, RedrawCellThroughTheSwapDCCopiesTheCellArea)
{
    MakeStandard();
    ShowAndSettle();
    Grid().SetItemBkColour(2, 2, RGB(0, 200, 100));
    fwtest::Canvas canvas(kWidth, kHeight, RGB(1, 2, 3));
    EXPECT_TRUE(Grid().RedrawCell(CCellID(2, 2), &canvas.DC(), TRUE));
    EXPECT_EQ(RGB(0, 200, 100), canvas.Pixel(150, 50));
    EXPECT_EQ(RGB(0, 200, 100), SwapPixel(Grid().SwapDC(), 150, 50));
    // The right and bottom of a CRect are exclusive: the last copied pixels are x = 179 and y =
    // 59, the cell's lines. One pixel copied beyond them would enlarge the bounds.
    EXPECT_EQ(CRect(120, 40, 180, 60), canvas.BoundsOfOther(RGB(1, 2, 3)));
}

TEST_F(GridPaintTest, RedrawCellAnswers)
{
    // With 40 rows and 12 columns the last valid indexes are 39 and 11, so row 50 is well outside
    // and column 12 just one past the end. A cell hidden under a merge still answers TRUE.
    MakeStandard(40, 12);
    Grid().MergeCells(1, 1, 2, 2);
    fwtest::Canvas canvas(kWidth, kHeight);
    struct Case
    {
        const char* what;
        int row, col;
        BOOL expected;
    } cases[] = {
        {"visible cell", 3, 3, TRUE},
        {"merge origin", 1, 1, TRUE},
        {"covered by a merge", 2, 2, TRUE},
        {"no such row", 50, 1, FALSE},
        {"no such column", 3, 12, FALSE},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.expected, Grid().RedrawCell(c.row, c.col, &canvas.DC(), FALSE)) << c.what;
    }
}

TEST_F(GridPaintTest, RedrawRowAndColumnDrawEveryCellOnScreen)
{
    // Five columns of 60 pixels fill the 300 pixel client width exactly, so x = 270 samples the
    // last column, which is fully visible.
    MakeStandard(5, 5);
    ShowAndSettle();
    for (int col = 0; col < 5; col++)
    {
        Grid().SetItemBkColour(2, col, RGB(0, 0, 160));
    }
    // No messages are pumped before the pixels are read, so the row has to be on screen by the
    // time the call returns. Column 0 is included, which shows that fixed cells are redrawn too.
    EXPECT_TRUE(Grid().RedrawRow(2));
    EXPECT_EQ(RGB(0, 0, 160), ScreenPixel(30, 50));
    EXPECT_EQ(RGB(0, 0, 160), ScreenPixel(90, 50));
    EXPECT_EQ(RGB(0, 0, 160), ScreenPixel(270, 50));
    for (int row = 0; row < 5; row++)
    {
        Grid().SetItemBkColour(row, 3, RGB(0, 160, 0));
    }
    EXPECT_TRUE(Grid().RedrawColumn(3));
    EXPECT_EQ(RGB(0, 160, 0), ScreenPixel(210, 10));
    EXPECT_EQ(RGB(0, 160, 0), ScreenPixel(210, 90));
    EXPECT_FALSE(Grid().RedrawRow(9));
    EXPECT_FALSE(Grid().RedrawColumn(9));
}

TEST_F(GridPaintTest, InvalidatingARangeTakesItsCornersEitherWay)
{
    MakeStandard();
    ShowAndSettle();
    const HWND hWnd = Grid().GetSafeHwnd();
    CRect rcUpdate;
    // The update region must start empty, otherwise the rectangles read below would include
    // earlier invalidations. For the same reason the region is validated between the steps.
    ASSERT_FALSE(::GetUpdateRect(hWnd, &rcUpdate, FALSE));

    // The corners are given bottom right first. Normalised they are rows 1 to 3 and columns 2 to
    // 3, giving x 120 to 240 and y 20 to 80.
    EXPECT_TRUE(Grid().InvalidateCellRect(CCellID(3, 3), CCellID(1, 2), FALSE));
    ASSERT_TRUE(::GetUpdateRect(hWnd, &rcUpdate, FALSE));
    EXPECT_EQ(CRect(120, 20, 240, 80), rcUpdate);
    ::ValidateRect(hWnd, NULL);

    EXPECT_TRUE(Grid().InvalidateCellRect(CCellID(1, 2), CCellID(3, 3), FALSE));
    CRect rcOther;
    ASSERT_TRUE(::GetUpdateRect(hWnd, &rcOther, FALSE));
    EXPECT_EQ(rcUpdate, rcOther);
    ::ValidateRect(hWnd, NULL);

    // Drawn at once: nothing is left to paint.
    EXPECT_TRUE(Grid().InvalidateCellRect(CCellID(3, 3), CCellID(1, 2), TRUE));
    EXPECT_FALSE(::GetUpdateRect(hWnd, &rcOther, FALSE));

    // The single-cell form leaves its rectangle pending, so the update region shows exactly cell
    // (2, 2).
    EXPECT_TRUE(Grid().InvalidateCellRect(2, 2));
    ASSERT_TRUE(::GetUpdateRect(hWnd, &rcOther, FALSE));
    EXPECT_EQ(CRect(120, 40, 180, 60), rcOther);
    ::ValidateRect(hWnd, NULL);
    EXPECT_FALSE(Grid().InvalidateCellRect(9, 2));
}

TEST_F(GridPaintTest, ScreenshotOfAFilledGrid)
{
    MakeStandard(8, 5);
    for (int row = 1; row < 8; row++)
    {
        // Adding the row to L'0' gives one digit, which works because rows stop at 7.
        Grid().SetItemText(row, 0, CString(L"行") + (wchar_t)(L'0' + row));
        for (int col = 1; col < 5; col++)
        {
            Grid().SetItemText(row, col, L"12.5");
        }
    }
    Grid().SetItemText(0, 1, L"价格");
    Grid().SetItemState(3, 2, Grid().GetItemState(3, 2) | CELL_STATE_SELECTED);
    Shoot(L"grid_paint_filled.png");
    // Read after Shoot, which shows and paints the window. Cell (3, 2) starts at (120, 60), so
    // this point is two pixels inside its corner, away from the centre where text could cover the
    // highlight.
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), ScreenPixel(122, 62));
}
