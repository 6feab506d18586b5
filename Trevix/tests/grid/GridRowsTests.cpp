// Rows, columns and cell objects: counts, fixed rows and columns, insertion and deletion (with
// the focus and the order vectors following), cell classes, the row order and the search for
// the next cell in a state.
#include "GridTestSupport.h"

#include <algorithm>

using namespace gridtest;

namespace
{
// Adds nothing to its base. Only the AutoFill test uses the grid window from there; the others
// each build their own CProbeGrid.
class GridRowsTest : public GridWindowTest
{
};

// The texts of one row, in display order.
std::string RowTexts(CGridCtrl& grid, int row)
{
    std::string texts;
    for (int col = 0; col < grid.GetColumnCount(); col++)
    {
        // The bar goes before each column but the first, so an empty cell shows as two bars in a
        // row: "a||b" is a, nothing, b.
        texts += (col ? "|" : "") + Narrow(grid.GetItemText(row, col));
    }
    return texts;
}

// Every column shown once, every storage index below the count.
::testing::AssertionResult OrderIsPermutation(CProbeGrid& grid)
{
    // A copy, since it gets sorted below and the grid's own order must not change.
    std::vector<int> order = grid.ColOrder();
    // The size is checked first because the loop alone would accept {0, 1} for a grid of three
    // columns.
    if ((int)order.size() != grid.GetColumnCount())
    {
        return ::testing::AssertionFailure() << "order has " << order.size() << " entries for "
                                             << grid.GetColumnCount() << " columns";
    }
    std::sort(order.begin(), order.end());
    for (int i = 0; i < (int)order.size(); i++)
    {
        // Once sorted, entry i must be i itself. That one test finds gaps, repeats and indices out
        // of range: {0, 2, 2} fails at 1.
        if (order[i] != i)
            return ::testing::AssertionFailure() << "order misses storage column " << i;
    }
    return ::testing::AssertionSuccess();
}
} // namespace

TEST_F(GridRowsTest, ValidityOfCellsAndRanges)
{
    // Four rows and three columns, one of each fixed, so the last valid cell is (3, 2). The table
    // takes both corners and then steps one too far on each side.
    CProbeGrid grid(4, 3, 1, 1);
    const struct
    {
        int row, col;
        BOOL valid;
    } cells[] = {{0, 0, TRUE}, {3, 2, TRUE}, {4, 0, FALSE}, {0, 3, FALSE}, {-1, 0, FALSE}, {0, -1, FALSE}};
    for (const auto& c : cells)
    {
        EXPECT_EQ(c.valid, grid.IsValid(c.row, c.col)) << c.row << "," << c.col;
        EXPECT_EQ(c.valid, grid.IsValid(CCellID(c.row, c.col))) << c.row << "," << c.col;
    }
    EXPECT_TRUE(grid.IsValid(CCellRange(0, 0, 3, 2)));
    EXPECT_FALSE(grid.IsValid(CCellRange(2, 0, 1, 2))) << "reversed rows";
    EXPECT_FALSE(grid.IsValid(CCellRange(0, 0, 4, 2))) << "past the last row";
    // A cell counts as fixed when either its row or its column is, as these two show.
    EXPECT_TRUE(grid.IsCellFixed(0, 2));
    EXPECT_TRUE(grid.IsCellFixed(2, 0));
    EXPECT_FALSE(grid.IsCellFixed(1, 1));
}

TEST_F(GridRowsTest, CountsKeepFixedPartsSizesAndMarks)
{
    CProbeGrid grid(4, 4, 2, 2);
    // Clears the mark so that the check below depends on SetRowCount alone.
    grid.SetModified(FALSE);
    EXPECT_TRUE(grid.SetRowCount(4));
    EXPECT_FALSE(grid.GetModified()) << "the same count changes nothing";

    // Going below the two fixed rows pulls the fixed count down with it, from 2 to 1. The columns
    // do the same below.
    EXPECT_TRUE(grid.SetRowCount(1));
    EXPECT_EQ(1, grid.GetFixedRowCount());
    EXPECT_TRUE(grid.GetModified());
    EXPECT_TRUE(grid.SetColumnCount(1));
    EXPECT_EQ(1, grid.GetFixedColumnCount());

    // Growing again does not bring the old fixed counts back: they stay at 1, so cell (2, 2) is an
    // ordinary one and (2, 0) is fixed by its column.
    EXPECT_TRUE(grid.SetColumnCount(3));
    EXPECT_TRUE(grid.SetRowCount(3));
    const int nFixedColWidth = static_cast<CGridDefaultCell*>(grid.GetDefaultCell(FALSE, TRUE))->GetWidth();
    EXPECT_EQ(nFixedColWidth, grid.GetColumnWidth(2)) << "new columns take the fixed-column default width";
    EXPECT_EQ(grid.GetDefCellHeight(), grid.GetRowHeight(2)) << "new rows take the normal default height";
    ASSERT_NE(nullptr, grid.GetCell(2, 2));
    EXPECT_EQ(0u, grid.GetItemState(2, 2) & CELL_STATE_FIXED);
    EXPECT_NE(0u, grid.GetItemState(2, 0) & CELL_STATE_FIXEDCOL);
}

TEST_F(GridRowsTest, FixedCountsRestateTheCells)
{
    CProbeGrid grid(2, 2, 0, 0);
    // A colour of its own on a cell that is about to become fixed; the loop below expects it to be
    // back at the default.
    grid.SetItemBkColour(1, 1, RGB(1, 2, 3));
    // Asks for more fixed rows than the grid has, so a third row must be added before all three
    // can be fixed.
    EXPECT_TRUE(grid.SetFixedRowCount(3));
    EXPECT_EQ(3, grid.GetRowCount()) << "the grid grows to hold the fixed rows";
    for (int row = 0; row < 3; row++)
    {
        for (int col = 0; col < 2; col++)
        {
            EXPECT_EQ((UINT)(CELL_STATE_FIXED | CELL_STATE_FIXEDROW), grid.GetItemState(row, col) & 0x70)
                << row << "," << col;
            EXPECT_EQ(CLR_DEFAULT, grid.GetItemBkColour(row, col));
            EXPECT_EQ(CLR_DEFAULT, grid.GetItemFgColour(row, col));
        }
    }

    CProbeGrid lowered(4, 3, 2, 1);
    // Row 1 stops being fixed. Its cell (1, 0) loses the row mark but keeps the column's, while
    // (1, 1) loses all of them.
    EXPECT_TRUE(lowered.SetFixedRowCount(1));
    EXPECT_EQ((UINT)(CELL_STATE_FIXED | CELL_STATE_FIXEDCOL), lowered.GetItemState(1, 0) & 0x70)
        << "still fixed by its column";
    EXPECT_EQ(0u, lowered.GetItemState(1, 1) & 0x70);
    // The reverse case: with no fixed column left, (0, 0) stays fixed through its row and (1, 0)
    // becomes an ordinary cell.
    EXPECT_TRUE(lowered.SetFixedColumnCount(0));
    EXPECT_EQ((UINT)(CELL_STATE_FIXED | CELL_STATE_FIXEDROW), lowered.GetItemState(0, 0) & 0x70);
    EXPECT_EQ(0u, lowered.GetItemState(1, 0) & 0x70);
}

TEST_F(GridRowsTest, InsertionRefusesBadPlacesAndAppends)
{
    CProbeGrid grid(3, 3, 1, 1);
    // The insertions run while this table is being filled, from top to bottom, and each one sees
    // the grid the earlier ones left, so the order of the entries matters. Rows and columns differ
    // at the count: a column placed at 3 is appended, a row placed at 3 is refused and needs -1
    // instead.
    const struct
    {
        const char* what;
        int result;
        int expected;
    } cases[] = {
        {"column at the count appends", grid.InsertColumn(L"c", DT_LEFT, 3), 3},
        {"column past the count", grid.InsertColumn(L"c", DT_LEFT, 9), -1},
        {"column before a fixed one", grid.InsertColumn(L"c", DT_LEFT, 0), -1},
        {"row at the count", grid.InsertRow(L"r", 3), -1},
        {"row before a fixed one", grid.InsertRow(L"r", 0), -1},
        {"row appended", grid.InsertRow(L"r", -1), 3},
        {"row before a data row", grid.InsertRow(L"s", 1), 1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.expected, c.result) << c.what;
    }
    // Two of the row calls and one of the column calls succeeded, giving 3 + 2 and 3 + 1. The
    // refused calls must leave no trace.
    EXPECT_EQ(5, grid.GetRowCount());
    EXPECT_EQ(4, grid.GetColumnCount());
    EXPECT_EQ("s", Narrow(grid.GetItemText(1, 0)));
    // The appended row was number 3 until the insertion at 1 pushed it down to 4.
    EXPECT_EQ("r", Narrow(grid.GetItemText(4, 0)));

    CProbeGrid empty;
    EXPECT_EQ(0, empty.InsertRow(L"first"));
    EXPECT_EQ(1, empty.GetColumnCount()) << "a row needs a column";
}

TEST_F(GridRowsTest, InsertedSizesComeFromHeadingsAndDefaults)
{
    CProbeGrid grid;
    // A cell class with known measures makes the expected sizes independent of the font. It is set
    // before there are cells, so that the ones made later are of this class.
    ASSERT_TRUE(grid.SetDefaultCellType(RUNTIME_CLASS(CKnownExtentCell)));
    grid.SetColumnCount(2);
    grid.SetFixedRowCount(0);
    EXPECT_EQ(2, grid.InsertColumn(L"heading", DT_RIGHT));
    EXPECT_EQ(70, grid.GetColumnWidth(2)) << "the heading's width";
    EXPECT_EQ((UINT)DT_RIGHT, grid.GetItemFormat(0, 2));

    const int row = grid.InsertRow(L"");
    EXPECT_EQ(static_cast<CGridDefaultCell*>(grid.GetDefaultCell(TRUE, FALSE))->GetHeight(), grid.GetRowHeight(row))
        << "an empty heading takes the fixed-row default height";
    const int named = grid.InsertRow(L"named");
    EXPECT_EQ(CKnownExtentCell::kHeight, grid.GetRowHeight(named));
    // From here on the heading no longer counts: the same text "named" now gives the default
    // height and not the cell's own.
    grid.SetRowHeightFixed(TRUE);
    const int fixedHeight = grid.InsertRow(L"named");
    EXPECT_EQ(grid.GetDefCellHeight(), grid.GetRowHeight(fixedHeight));
}

TEST_F(GridRowsTest, FocusFollowsInsertionAndDeletion)
{
    CProbeGrid grid(6, 5, 1, 1);
    // The focus must stay on the same cell while its numbers change. Starting at (3, 3), a row put
    // in at 2 makes it (4, 3) and a column put in at 2 makes it (4, 4); taking out column 1 and
    // then row 1, both before it, leads back to (3, 3).
    grid.SetFocusCell(3, 3);
    ASSERT_EQ(CCellID(3, 3), grid.GetFocusCell());
    grid.InsertRow(L"x", 2);
    EXPECT_EQ(CCellID(4, 3), grid.GetFocusCell());
    grid.InsertColumn(L"x", DT_LEFT, 2);
    EXPECT_EQ(CCellID(4, 4), grid.GetFocusCell());
    grid.DeleteColumn(1);
    EXPECT_EQ(CCellID(4, 3), grid.GetFocusCell());
    grid.DeleteRow(1);
    EXPECT_EQ(CCellID(3, 3), grid.GetFocusCell());
    // By now row 3 is the focus row itself, so there is no cell left to follow.
    grid.DeleteRow(3);
    EXPECT_EQ(CCellID(-1, -1), grid.GetFocusCell()) << "deleting the focus row clears the focus";
}

TEST_F(GridRowsTest, DeletionLowersFixedCountsAndClearsEverything)
{
    CProbeGrid grid(4, 4, 2, 2);
    EXPECT_FALSE(grid.DeleteRow(4));
    EXPECT_FALSE(grid.DeleteColumn(-1));
    // Row 1 is one of the two fixed rows, so the fixed count falls with it; column 0 works the
    // same way below.
    EXPECT_TRUE(grid.DeleteRow(1));
    EXPECT_EQ(1, grid.GetFixedRowCount());
    EXPECT_TRUE(grid.DeleteColumn(0));
    EXPECT_EQ(1, grid.GetFixedColumnCount());
    // Of the three rows left only one is fixed, and that one remains.
    EXPECT_TRUE(grid.DeleteNonFixedRows());
    EXPECT_EQ(1, grid.GetRowCount());

    CProbeGrid empty;
    empty.SetModified(FALSE);
    // Clearing an empty grid counts as a success and still marks it as modified.
    EXPECT_TRUE(empty.DeleteAllItems());
    EXPECT_TRUE(empty.GetModified());
    EXPECT_TRUE(grid.DeleteAllItems());
    // The four counts are added up so that one check covers them: the sum is 0 when none of them
    // is left over.
    EXPECT_EQ(0, grid.GetRowCount() + grid.GetColumnCount() + grid.GetFixedRowCount() + grid.GetFixedColumnCount());
    EXPECT_TRUE(grid.ColOrder().empty()) << "no column left to name";
}

TEST_F(GridRowsTest, ColumnOrderFollowsInsertAndDeleteInBothModes)
{
    for (BOOL bVirtual : {FALSE, TRUE})
    {
        SCOPED_TRACE(bVirtual ? "virtual mode" : "normal mode");
        CProbeGrid grid;
        grid.SetVirtualMode(bVirtual);
        grid.SetRowCount(2);
        grid.SetColumnCount(4);
        for (int col = 0; col < 4; col++)
        {
            // The width tells which storage column is being shown, 10 for the first up to 13 for
            // the last. It serves in both modes, while the texts are compared in normal mode only.
            grid.SetColumnWidth(col, 10 + col);
            grid.SetItemText(1, col, CString(L"abcd"[col]));
        }
        // The position in the vector is the display column and the value is the storage column, so
        // display column 1 shows storage column 3 with its width of 13.
        grid.ColOrder() = {0, 3, 1, 2};  // as a column drag leaves it
        EXPECT_EQ(13, grid.GetColumnWidth(1));

        // The place is a display column too. The widths shown become 10, 13, the new one, 11, 12,
        // whichever storage index the new column received.
        EXPECT_EQ(2, grid.InsertColumn(L"new", DT_LEFT, 2));
        EXPECT_TRUE(OrderIsPermutation(grid));
        EXPECT_EQ(13, grid.GetColumnWidth(1)) << "display column 1 still shows the same storage column";
        EXPECT_EQ(11, grid.GetColumnWidth(3));
        EXPECT_EQ(12, grid.GetColumnWidth(4));
        if (!bVirtual)
        {
            EXPECT_EQ("a|d||b|c", RowTexts(grid, 1));
        }

        EXPECT_EQ(5, grid.InsertColumn(L"end", DT_LEFT, -1));
        EXPECT_TRUE(OrderIsPermutation(grid));

        // Removes the column showing d, whose width was 13. The indices in the order must close up
        // over the gap, or the permutation check fails, and b and c move to display columns 2 and
        // 3.
        EXPECT_TRUE(grid.DeleteColumn(1));
        EXPECT_TRUE(OrderIsPermutation(grid));
        EXPECT_EQ(11, grid.GetColumnWidth(2)) << "the deleted display column took its own width with it";
        EXPECT_EQ(12, grid.GetColumnWidth(3));
        if (!bVirtual)
        {
            EXPECT_EQ("a||b|c|", RowTexts(grid, 1));
        }
        for (int col = 0; col < grid.GetColumnCount(); col++)
        {
            EXPECT_GE(grid.GetColumnWidth(col), 0) << "column " << col;
        }
    }
}

TEST_F(GridRowsTest, SetColumnCountRestoresTheIdentityOrder)
{
    CProbeGrid grid(2, 3);
    grid.ColOrder() = {2, 0, 1};
    // A changed count drops the dragged order altogether; the new column is not just added to it,
    // which would have given {2, 0, 1, 3}.
    grid.SetColumnCount(4);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), grid.ColOrder());
}

TEST_F(GridRowsTest, BatchInsertionMarksOnce)
{
    CProbeGrid grid(1, 2, 1, 0);
    grid.InsertRowBatchBegin();
    // Cleared after the batch has begun, so the mark found at the end comes from the insertions or
    // from InsertRowBatchEnd.
    grid.SetModified(FALSE);
    for (int i = 0; i < 5; i++)
    {
        // Row 0 is the fixed heading, so the five appended rows are numbered 1 to 5.
        EXPECT_EQ(1 + i, grid.InsertRowBatchForOne(L"row", -1));
    }
    // A place before the fixed row is refused inside a batch too, and the count below stays at 1 +
    // 5.
    EXPECT_EQ(-1, grid.InsertRowBatchForOne(L"row", 0));
    grid.InsertRowBatchEnd();
    EXPECT_EQ(6, grid.GetRowCount());
    EXPECT_TRUE(grid.GetModified());
}

TEST_F(GridRowsTest, CellClassesAndCreation)
{
    CProbeGrid grid(2, 2, 1, 1);
    // The class has run-time information but does not derive from a cell, which is the reason for
    // refusing it.
    EXPECT_FALSE(grid.SetDefaultCellType(RUNTIME_CLASS(CGridCtrl))) << "not a cell class";
    grid.SetItemText(1, 1, L"kept");
    grid.SetItemData(1, 1, 42);
    EXPECT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(CKnownExtentCell), true));
    // Fetched after the change of class, since that puts a new object in place of the old one and
    // carries the text and the data over.
    CGridCellBase* pCell = grid.GetCell(1, 1);
    ASSERT_TRUE(pCell->IsKindOf(RUNTIME_CLASS(CKnownExtentCell)));
    EXPECT_EQ("kept", Narrow(grid.GetItemText(1, 1)));
    EXPECT_EQ(42, grid.GetItemData(1, 1));
    EXPECT_TRUE(pCell->IsIoViewRelative());
    // Only the last argument differs this time: the object stays and just its flag changes, so
    // pCell can still be used.
    EXPECT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(CKnownExtentCell), false));
    EXPECT_EQ(pCell, grid.GetCell(1, 1)) << "the same class keeps the object";
    EXPECT_FALSE(pCell->IsIoViewRelative());
    EXPECT_FALSE(grid.SetCellType(5, 1, RUNTIME_CLASS(CKnownExtentCell), false));

    EXPECT_NE(0u, grid.GetItemState(0, 1) & CELL_STATE_FIXEDROW);
    EXPECT_NE(0u, grid.GetItemState(1, 0) & CELL_STATE_FIXEDCOL);
}

TEST_F(GridRowsTest, VirtualRowOrder)
{
    CProbeGrid grid;
    grid.SetVirtualMode(TRUE);
    grid.SetColumnCount(2);
    grid.SetRowCount(10);
    // The order must lose an entry and close up again, leaving 0 to 8 for the nine remaining rows.
    EXPECT_TRUE(grid.DeleteRow(5));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}), grid.RowOrder());

    // The moved row lands right behind the target row. From 2 to 5 it comes after 5, and from 5 to
    // 2 it comes after 2, at position 3. With both at 3 it still goes one place on and changes
    // places with row 4.
    const struct
    {
        int from, to;
        std::vector<int> expected;
    } moves[] = {{2, 5, {0, 1, 3, 4, 5, 2, 6}}, {5, 2, {0, 1, 2, 5, 3, 4, 6}}, {3, 3, {0, 1, 2, 4, 3, 5, 6}}};
    for (const auto& m : moves)
    {
        // Set afresh for each move so that no case builds on the result of the one before.
        grid.RowOrder() = {0, 1, 2, 3, 4, 5, 6};
        grid.Reorder(m.from, m.to);
        EXPECT_EQ(m.expected, grid.RowOrder()) << m.from << " to " << m.to;
    }
}

TEST_F(GridRowsTest, NextItemSearch)
{
    CProbeGrid grid(5, 5, 1, 1);
    // Seen from the start at (1, 3), the selected cell is straight below in the same column, and
    // the modified one is a row down and a column to the right.
    grid.SetItemState(3, 3, CELL_STATE_SELECTED);
    grid.SetItemState(2, 4, CELL_STATE_MODIFIED);
    CCellID start(1, 3);
    // A search needs both a state and a direction; with one of them missing it finds nothing. To
    // the right stays within row 1 and misses (2, 4), which only the area search reaches.
    const struct
    {
        const char* what;
        int flags;
        CCellID expected;
    } cases[] = {
        {"direction only", GVNI_BELOW, CCellID(-1, -1)},
        {"selected below", GVNI_SELECTED | GVNI_BELOW, CCellID(3, 3)},
        {"selected above", GVNI_SELECTED | GVNI_ABOVE, CCellID(-1, -1)},
        {"modified to the right", GVNI_MODIFIED | GVNI_TORIGHT, CCellID(-1, -1)},
        {"modified in the area", GVNI_MODIFIED | GVNI_AREA, CCellID(2, 4)},
        {"selected in the whole area", GVNI_SELECTED | GVNI_ALL, CCellID(3, 3)},
        {"no direction", GVNI_SELECTED, CCellID(-1, -1)},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.expected, grid.GetNextItem(start, c.flags)) << c.what;
    }
}

TEST_F(GridRowsTest, AutoFillCoversTheClient)
{
    CreateGrid(300, 200);
    m_pGrid->SetDefCellWidth(60);
    m_pGrid->SetDefCellHeight(20);
    m_pGrid->AutoFill();
    // The client holds 300 / 60 = 5 columns and 200 / 20 = 10 rows, and one more of each is made.
    // The totals below still equal the client, 300 by 200, and not the 360 by 220 of the default
    // sizes.
    EXPECT_EQ(6, m_pGrid->GetColumnCount());
    EXPECT_EQ(11, m_pGrid->GetRowCount());
    EXPECT_EQ(1, m_pGrid->GetFixedRowCount());
    EXPECT_EQ(1, m_pGrid->GetFixedColumnCount());
    EXPECT_EQ(300, m_pGrid->GetVirtualWidth());
    EXPECT_EQ(200, m_pGrid->GetVirtualHeight());
}

TEST_F(GridRowsTest, VirtualInsertionAndDeletionKeepTheRowOrder)
{
    CProbeGrid grid;
    grid.SetVirtualMode(TRUE);
    grid.SetColumnCount(2);
    grid.SetRowCount(4);
    grid.SetFixedRowCount(1);
    // An order such as sorting the rows might leave, with the fixed row 0 still in front.
    grid.RowOrder() = {0, 3, 2, 1};
    EXPECT_EQ(4, grid.InsertRow(L"appended"));
    EXPECT_EQ((std::vector<int>{0, 3, 2, 1, 4}), grid.RowOrder()) << "an appended row shows its own number";
    // Unlike appending, which kept {0, 3, 2, 1} and added 4, an insertion in the middle gives up
    // the sorted order and numbers all six rows afresh.
    EXPECT_EQ(2, grid.InsertRow(L"inserted", 2));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5}), grid.RowOrder()) << "an insertion restores the identity";
    EXPECT_EQ(6, (int)grid.RowOrder().size());

    // The order must shrink along with the rows, down to the entry of the fixed row.
    EXPECT_TRUE(grid.DeleteNonFixedRows());
    EXPECT_EQ(1, grid.GetRowCount());
    EXPECT_EQ((std::vector<int>{0}), grid.RowOrder());
    EXPECT_EQ(CCellID(-1, -1), grid.GetFocusCell());
}
