// Sizes and fitting: widths through the column order, hiding by size 0, the auto-size variants
// with a cell whose extent is known, spreading free space over rows and columns, the sample
// extent of a font, and the mode switches.
#include "GridTestSupport.h"

#include <fwtest/Pump.h>

using namespace gridtest;

namespace
{
// Tests of plain bookkeeping build a CProbeGrid on the stack without a window. Those that fit
// cells to a client area go through CreateKnown, so each expected size can be worked out from text
// lengths.
class GridSizeTest : public GridWindowTest
{
protected:
    // A grid of known-extent cells filling a client of the given size.
    void CreateKnown(int cx, int cy, int nRows, int nCols, int nFixedRows = 0, int nFixedCols = 0)
    {
        CreateGrid(cx, cy);
        // The type is set while the grid is still empty, so the cells created by the counts below
        // are already of known extent.
        ASSERT_TRUE(m_pGrid->SetDefaultCellType(RUNTIME_CLASS(CKnownExtentCell)));
        m_pGrid->SetRowCount(nRows);
        m_pGrid->SetColumnCount(nCols);
        m_pGrid->SetFixedRowCount(nFixedRows);
        m_pGrid->SetFixedColumnCount(nFixedCols);
    }
    // A text n characters long (10 pixels each).
    static CString Text(int nChars) { return CString(L'x', nChars); }
    // Widths in display order, with a hidden column as 0, so that one comparison covers the whole
    // grid.
    std::vector<int> Widths()
    {
        std::vector<int> widths;
        for (int col = 0; col < m_pGrid->GetColumnCount(); col++)
            widths.push_back(m_pGrid->GetColumnWidth(col));
        return widths;
    }
};
} // namespace

TEST_F(GridSizeTest, WidthsFollowTheColumnOrder)
{
    CProbeGrid grid(2, 3);
    grid.SetColumnWidth(0, 10);
    grid.SetColumnWidth(1, 20);
    grid.SetColumnWidth(2, 30);
    const long total = grid.GetVirtualWidth();
    // Entry i names the stored column shown at position i, so position 0 now shows stored column 2
    // and its width of 30. Reordering moves widths about without changing their sum.
    grid.ColOrder() = {2, 0, 1};
    EXPECT_EQ(30, grid.GetColumnWidth(0));
    EXPECT_EQ(total, grid.GetVirtualWidth());
    // The setter maps through the order as well: the 35 lands in stored column 2, which the order
    // {0, 1, 2} then shows at position 2.
    EXPECT_TRUE(grid.SetColumnWidth(0, 35));
    grid.ColOrder() = {0, 1, 2};
    EXPECT_EQ(35, grid.GetColumnWidth(2));

    // Size 0 is accepted and hides the row, while a negative size or an index outside the grid is
    // refused. The getters answer a bad index with -1, which keeps it apart from the 0 of a hidden
    // row.
    EXPECT_TRUE(grid.SetRowHeight(1, 0));
    EXPECT_EQ(0, grid.GetRowHeight(1)) << "hidden";
    EXPECT_FALSE(grid.SetRowHeight(1, -1));
    EXPECT_FALSE(grid.SetColumnWidth(3, 10));
    EXPECT_EQ(-1, grid.GetRowHeight(2));
    EXPECT_EQ(-1, grid.GetColumnWidth(-1));
}

TEST_F(GridSizeTest, ColumnFitsItsWidestCell)
{
    CreateKnown(400, 200, 4, 3, 1, 0);
    // Row 0 is the only header row and needs 30 pixels, data row 2 needs 80. The style picks which
    // of the two groups is measured, and GVS_BOTH takes the larger result.
    m_pGrid->SetItemText(0, 1, Text(3));
    m_pGrid->SetItemText(2, 1, Text(8));
    const struct
    {
        UINT style;
        int width;
    } cases[] = {{GVS_HEADER, 30}, {GVS_DATA, 80}, {GVS_BOTH, 80}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.width, m_pGrid->GetColumnVirtualWidth(1, c.style)) << "style " << c.style;
    }
    m_pGrid->SetColumnWidth(2, 0);
    EXPECT_EQ(0, m_pGrid->GetColumnVirtualWidth(2));
    m_pGrid->AutoSizeColumns();
    EXPECT_EQ(0, m_pGrid->GetColumnWidth(2)) << "a hidden column stays hidden";
    EXPECT_EQ(80, m_pGrid->GetColumnWidth(1));
    // AutoSizeColumns gives a column without text the default width, whereas AutoSize, tested
    // further down, takes such a column to 0.
    EXPECT_EQ(m_pGrid->GetDefCellWidth(), m_pGrid->GetColumnWidth(0)) << "nothing to measure";
}

TEST_F(GridSizeTest, AutoSizeMapsDisplayColumnsThroughTheOrder)
{
    CreateKnown(400, 200, 2, 3);
    m_pGrid->SetItemText(1, 2, Text(9));
    // The text went into stored column 2 under the initial order. From here position 1 shows
    // stored column 2 and position 2 shows stored column 1, so the 15 and the measured 90 end up
    // in different stored columns.
    m_pGrid->ColOrder() = {0, 2, 1};
    m_pGrid->SetColumnWidth(2, 15);
    EXPECT_TRUE(m_pGrid->AutoSizeColumn(1));
    EXPECT_EQ(90, m_pGrid->GetColumnWidth(1)) << "display column 1 shows the measured cells";
    EXPECT_EQ(15, m_pGrid->GetColumnWidth(2)) << "display column 2 is untouched";
}

TEST_F(GridSizeTest, ColumnWithALowerBound)
{
    CreateKnown(400, 200, 2, 2);
    const struct
    {
        int chars;
        int expected;
    } cases[] = {{12, 150}, {18, 180}};
    for (const auto& c : cases)
    {
        // The lower bound is the factor times the current width: 1.5 * 100 = 150, which beats 120
        // pixels of text but not 180. The width must go back to 100 for each case, because the 150
        // left by the first would raise the bound of the second to 225.
        m_pGrid->SetColumnWidth(1, 100);
        m_pGrid->SetItemText(1, 1, Text(c.chars));
        EXPECT_TRUE(m_pGrid->AutoSizeColumnlv(1.5f, 1));
        EXPECT_EQ(c.expected, m_pGrid->GetColumnWidth(1)) << c.chars * 10 << " pixels needed";
    }
    // A hidden column is refused, so fitting can't bring it back into view.
    m_pGrid->SetColumnWidth(1, 0);
    EXPECT_FALSE(m_pGrid->AutoSizeColumnlv(1.5f, 1));
}

TEST_F(GridSizeTest, RowsShareTheFreeHeight)
{
    CreateKnown(300, 200, 3, 2);
    m_pGrid->SetItemText(0, 0, L"a");
    m_pGrid->AutoSizeRows();
    EXPECT_EQ(CKnownExtentCell::kHeight, m_pGrid->GetRowHeight(0));
    // Rows of a fixed height need 40 pixels each.
    m_pGrid->SetRowHeightFixed(TRUE);
    m_pGrid->SetDefCellHeight(40);
    // Three rows of 40 use 120 of the 200 pixels, and the 80 left give each row 26 more. The 2
    // pixels of remainder go to no row, unlike in ExpandRowsToFit.
    m_pGrid->AutoSizeAllRows();
    for (int row = 0; row < 3; row++)
    {
        EXPECT_EQ(66, m_pGrid->GetRowHeight(row)) << "40 + 80 / 3 truncated";
    }
}

TEST_F(GridSizeTest, AutoSizeFitsRowsAndColumnsAndTellsTheCallback)
{
    CreateKnown(300, 200, 3, 3, 1, 0);
    m_pGrid->SetItemText(0, 0, Text(4));
    m_pGrid->SetItemText(2, 0, Text(6));
    m_pGrid->SetItemText(1, 2, Text(2));
    struct CSizeCounter : public CGridCtrlCB
    {
        void OnFixedRowClickCB(CCellID&) override {}
        void OnFixedColumnClickCB(CCellID&) override {}
        void OnHScrollCB() override {}
        void OnVScrollCB() override {}
        void OnGridMoveCB(int, int) override {}
        unsigned long OnEndEditCellCB(long, long, CString&, CString&) override { return 1; }
        void OnGridVirtualSizeChange() override { n++; }
        int n = 0;
    } counter;
    m_pGrid->SetUserCB(&counter);
    m_pGrid->AutoSize(GVS_BOTH);
    // Column 0 takes the wider of its header (40) and its data (60), column 1 has no text, and
    // column 2 needs 2 * 10.
    EXPECT_EQ((std::vector<int>{60, 0, 20}), Widths());
    for (int row = 0; row < 3; row++)
    {
        EXPECT_EQ(CKnownExtentCell::kHeight, m_pGrid->GetRowHeight(row));
    }
    // One call fits three rows and three columns, yet the callback hears of it once, not once per
    // row or column.
    EXPECT_EQ(1, counter.n);
    // The counter lives in this function while the grid lives until TearDown, so the grid must let
    // go of it here.
    m_pGrid->SetUserCB(nullptr);
}

TEST_F(GridSizeTest, AllColumnsFitTheirTextsAndShareTheRest)
{
    CreateKnown(500, 200, 2, 3);
    m_pGrid->SetItemText(0, 0, Text(9));
    m_pGrid->SetItemText(1, 1, Text(10));
    // The first argument is added to each text width: 90 + 4 and 100 + 4, while the empty column
    // counts as 20. That makes 218, and the remaining 282 pixels are split into 94 for each
    // column.
    m_pGrid->AutoSizeAllColumns(4, 0);
    EXPECT_EQ((std::vector<int>{94 + 94, 104 + 94, 20 + 94}), Widths());
    EXPECT_EQ(500, m_pGrid->GetVirtualWidth());
}

TEST_F(GridSizeTest, FixedColumnsFitAndOthersShare)
{
    CreateKnown(400, 200, 3, 4, 0, 1);
    m_pGrid->SetItemText(1, 0, Text(6));
    m_pGrid->SetItemText(2, 0, Text(2));
    // Only the fixed column is measured, by its widest text. The others split the rest evenly
    // whatever they hold, and the remainder goes to the last one so that the total meets the
    // client width exactly.
    m_pGrid->AutoSizeColumnsExpandFix();
    // 60 + 2; (400 - 62) / 3 = 112 each; the last column takes the 2 pixels left.
    EXPECT_EQ((std::vector<int>{62, 112, 112, 114}), Widths());
    EXPECT_EQ(400, m_pGrid->GetVirtualWidth());
}

TEST_F(GridSizeTest, ExpandColumnsSpreadsTheDifference)
{
    const struct
    {
        const char* what;
        int clientWidth;
        std::vector<int> before;
        std::vector<int> after;
    } cases[] = {
        {"55 more over two columns", 305, {50, 100, 0, 100}, {50, 128, 0, 127}},
        {"3 less over two columns", 247, {50, 100, 0, 100}, {50, 98, 0, 99}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CreateKnown(c.clientWidth, 100, 2, 4, 0, 1);
        for (int col = 0; col < 4; col++)
            m_pGrid->SetColumnWidth(col, c.before[col]);
        // FALSE leaves the fixed column at 50, and the hidden one stays 0, so two columns share
        // the difference. 305 - 250 = 55 gives 27 each with the odd pixel to the first (128, 127);
        // 247 - 250 = -3 takes 1 from each and one more from the first (98, 99).
        m_pGrid->ExpandColumnsToFit(FALSE);
        EXPECT_EQ(c.after, Widths());
        // Each case needs a new window and grid, and CreateGrid would overwrite m_pGrid without
        // deleting the old one. The fixture's own TearDown can still follow, since the pointer is
        // null by then.
        TearDown();
    }
}

TEST_F(GridSizeTest, ExpandRowsAndLastColumn)
{
    CreateKnown(300, 200, 3, 3);
    for (int row = 0; row < 3; row++)
        m_pGrid->SetRowHeight(row, 20);
    // The rows use 60 of 200 pixels; 140 / 3 is 46 with 2 left over, and row 0 gets one of these:
    // 20 + 46 + 1 = 67.
    m_pGrid->ExpandRowsToFit(TRUE);
    EXPECT_EQ(200, m_pGrid->GetVirtualHeight());
    EXPECT_EQ(67, m_pGrid->GetRowHeight(0));

    m_pGrid->SetColumnWidth(0, 50);
    m_pGrid->SetColumnWidth(1, 0);
    m_pGrid->SetColumnWidth(2, 0);
    m_pGrid->ExpandLastColumn();
    EXPECT_EQ((std::vector<int>{50, 0, 0}), Widths()) << "only column 0 has a width";
    m_pGrid->SetColumnWidth(1, 50);
    // The column that grows is the last one with a width, not the last by index: column 1 takes
    // 300 - 50 = 250 and column 2 stays hidden.
    m_pGrid->ExpandLastColumn();
    EXPECT_EQ((std::vector<int>{50, 250, 0}), Widths());
}

TEST_F(GridSizeTest, SampleExtentOfAFont)
{
    CProbeGrid grid;
    LOGFONTW lf = {};
    lf.lfHeight = -16;
    wcscpy(lf.lfFaceName, L"Tahoma");
    const CSize single = grid.GetColumuExtent(&lf, true);
    const CSize nine = grid.GetColumuExtent(&lf, false);
    EXPECT_GT(single.cy, 0);
    // Without the single flag the height gains 4 pixels and the width is nine times the height
    // before that gain. A font 20 pixels high would give 180 by 24.
    EXPECT_EQ(9 * (nine.cy - 4), nine.cx);
    EXPECT_EQ(single.cy + 4, nine.cy);
    EXPECT_EQ(CSize(0, 0), grid.GetColumuExtent(nullptr, true));
}

TEST_F(GridSizeTest, ModeSwitches)
{
    CProbeGrid grid(3, 3, 1, 1);
    // Besides emptying the grid, virtual mode turns off editing and the selection through fixed
    // cells.
    grid.SetVirtualMode(TRUE);
    EXPECT_EQ(0, grid.GetRowCount()) << "switching deletes everything";
    EXPECT_FALSE(grid.IsEditable());
    EXPECT_EQ(1, grid.GetAutoSizeStyle());
    EXPECT_FALSE(grid.GetFixedColumnSelection());
    EXPECT_FALSE(grid.GetFixedRowSelection());

    CProbeGrid listed(3, 3, 1, 1);
    listed.SortItems(1, TRUE);
    // Entering list mode forgets the sort column set just before, so -1 means that no column is
    // sorted.
    listed.SetListMode(TRUE);
    EXPECT_EQ(-1, listed.GetSortColumn());
    EXPECT_TRUE(listed.GetListMode());
}

TEST_F(GridSizeTest, SortColumnRepaintsOnlyTheTwoHeaders)
{
    CreateKnown(600, 200, 3, 6, 1, 0);
    for (int col = 0; col < 6; col++)
        m_pGrid->SetColumnWidth(col, 100);
    // Only a visible window collects an update region.
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    fwtest::PumpPending();
    // Column 5 becomes the sorted one first, and its repaint is then validated away. What the
    // region holds afterwards comes from the move to column 2 alone, which must redraw the header
    // losing the mark and the one gaining it.
    m_pGrid->SetSortColumn(5);
    ::ValidateRect(m_pGrid->GetSafeHwnd(), NULL);
    m_pGrid->SetSortColumn(2);
    // GetUpdateRgn copies into a region that must already exist, hence the empty one.
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    ::GetUpdateRgn(m_pGrid->GetSafeHwnd(), hRgn, FALSE);
    CRect header5;
    CRect header2;
    m_pGrid->GetCellRect(0, 5, header5);
    m_pGrid->GetCellRect(0, 2, header2);
    EXPECT_TRUE(::PtInRegion(hRgn, header5.CenterPoint().x, header5.CenterPoint().y));
    EXPECT_TRUE(::PtInRegion(hRgn, header2.CenterPoint().x, header2.CenterPoint().y));
    EXPECT_FALSE(::PtInRegion(hRgn, header2.CenterPoint().x, header2.bottom + 10)) << "no data cell";
    // With columns 100 wide, x = 350 lies in the header of column 3, between the two that changed.
    EXPECT_FALSE(::PtInRegion(hRgn, 350, 5)) << "no other header";
    ::DeleteObject(hRgn);
}

TEST_F(GridSizeTest, AdjustedColumnsFitTheirTextsInTheLibraryFont)
{
    // These are the grid's default cells, measured in a real font, so the test compares widths
    // instead of expecting exact ones.
    CreateGrid(400, 200, 3, 3);
    m_pGrid->SetItemText(1, 1, L"ab");
    m_pGrid->SetItemText(2, 2, L"a much longer text");
    m_pGrid->SetColumnWidth(0, 0);
    m_pGrid->AdjustColumnsWidth();
    EXPECT_EQ(0, m_pGrid->GetColumnWidth(0)) << "a hidden column stays hidden";
    const int nShort = m_pGrid->GetColumnWidth(1);
    const int nLong = m_pGrid->GetColumnWidth(2);
    EXPECT_GT(nShort, 11) << "text width + 1 + 10";
    EXPECT_GT(nLong, nShort);

    m_pGrid->SetItemText(1, 1, L"");
    // Adjusting also narrows a column: the width left from "ab" is no lower bound.
    m_pGrid->AdjustColumnsWidth();
    EXPECT_EQ(11, m_pGrid->GetColumnWidth(1)) << "an empty column: 0 + 1 + 10";
}
