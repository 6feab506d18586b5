// Item accessors: single values and the whole record, the modified marks, the selected-cell map
// kept in step with the selected bit, and refusals in virtual mode and on missing cells.
#include "GridTestSupport.h"

#include <functional>

using namespace gridtest;

namespace
{
class GridItemsTest : public GridWindowTest
{
};
} // namespace

// Pairs each setter with a getter that must read the value back. Text, data and image count as
// content and mark the cell modified, while format, colours, font and padding do not.
TEST_F(GridItemsTest, SingleValuesRoundTripAndMarkModified)
{
    CProbeGrid grid(3, 3, 1, 1);
    LOGFONTW lf = {};
    lf.lfHeight = -17;
    wcscpy(lf.lfFaceName, L"Tahoma");
    const struct
    {
        const char* what;
        bool marks;
        std::function<BOOL()> set;
        std::function<bool()> check;
    } cases[] = {
        {"text", true, [&] { return grid.SetItemText(1, 1, L"abc"); }, [&] { return grid.GetItemText(1, 1) == L"abc"; }},
        {"formatted text", true, [&] { return grid.SetItemTextFmt(1, 1, L"%s-%d", L"x", 7); },
         [&] { return grid.GetItemText(1, 1) == L"x-7"; }},
        {"data", true, [&] { return grid.SetItemData(1, 1, 99); }, [&] { return grid.GetItemData(1, 1) == 99; }},
        {"image", true, [&] { return grid.SetItemImage(1, 1, 4); }, [&] { return grid.GetItemImage(1, 1) == 4; }},
        {"format", false, [&] { return grid.SetItemFormat(1, 1, DT_RIGHT); },
         [&] { return grid.GetItemFormat(1, 1) == (UINT)DT_RIGHT; }},
        {"background", false, [&] { return grid.SetItemBkColour(1, 1, RGB(1, 2, 3)); },
         [&] { return grid.GetItemBkColour(1, 1) == RGB(1, 2, 3); }},
        {"text colour", false, [&] { return grid.SetItemFgColour(1, 1, RGB(4, 5, 6)); },
         [&] { return grid.GetItemFgColour(1, 1) == RGB(4, 5, 6); }},
        {"font", false, [&] { return grid.SetItemFont(1, 1, &lf); },
         [&] { return grid.GetItemFont(1, 1) != nullptr && grid.GetItemFont(1, 1)->lfHeight == -17; }},
        {"padding", false, [&] { return grid.SetItemTextPadding(1, 1, CRect(1, 2, 3, 4)); },
         [&] { return grid.GetCell(1, 1)->GetTextPadding() == CRect(1, 2, 3, 4); }},
    };
    for (const auto& c : cases)
    {
        // Clears the marks of the case before. Without this the "text" case would leave (1,1)
        // modified and the "format" case would fail.
        grid.SetModified(FALSE);
        EXPECT_TRUE(c.set()) << c.what;
        EXPECT_TRUE(c.check()) << c.what;
        EXPECT_EQ(c.marks ? TRUE : FALSE, grid.GetModified(1, 1)) << c.what;
        EXPECT_EQ(c.marks ? TRUE : FALSE, grid.GetModified()) << c.what;
    }
}

// The value fills both halves of a 64-bit LPARAM, so storage that kept only 32 bits would lose
// 0x12345678 and fail the comparison. The single accessor and the whole-record route are both
// tried.
TEST_F(GridItemsTest, CellDataHoldsAWholePointer)
{
    CProbeGrid grid(2, 2);
    const LPARAM pointer = (LPARAM)0x123456789ABCDEF0LL;
    ASSERT_TRUE(grid.SetItemData(1, 1, pointer));
    EXPECT_EQ(pointer, grid.GetItemData(1, 1));
    GV_ITEM item;
    item.nRow = 0;
    item.nCol = 1;
    // nMask names the fields that take part, so only lParam is written here and the other fields
    // of the record need no values.
    item.nMask = GVIF_PARAM;
    // One more than the first value, so a read that returned the data of cell (1,1) would not
    // pass.
    item.lParam = pointer + 1;
    ASSERT_TRUE(grid.SetItem(&item));
    GV_ITEM read;
    read.nRow = 0;
    read.nCol = 1;
    read.nMask = GVIF_PARAM;
    ASSERT_TRUE(grid.GetItem(&read));
    EXPECT_EQ(pointer + 1, read.lParam);
}

// A read outside the grid gives a neutral value, such as -1 for the image or 0 for the data, and a
// write returns FALSE. The font is the exception among the reads: it falls back to that of the
// default non-fixed cell.
TEST_F(GridItemsTest, MissingCellsAndVirtualModeAreRefused)
{
    CProbeGrid grid(2, 2);
    EXPECT_EQ(-1, grid.GetItemImage(5, 5));
    EXPECT_EQ(0, grid.GetItemData(5, 5));
    EXPECT_TRUE(grid.GetItemText(5, 5).IsEmpty());
    EXPECT_EQ(0u, grid.GetItemState(5, 5));
    EXPECT_FALSE(grid.SetItemText(5, 5, L"x"));
    EXPECT_FALSE(grid.SetItem(nullptr));
    EXPECT_FALSE(grid.GetItem(nullptr));
    EXPECT_EQ(grid.GetDefaultCell(FALSE, FALSE)->GetFont(), grid.GetItemFont(5, 5));

    // Cell (1,1) lies inside the 3 by 3 grid, so the refusals below come from virtual mode and not
    // from a missing cell.
    grid.SetVirtualMode(TRUE);
    grid.SetRowCount(3);
    grid.SetColumnCount(3);
    const struct
    {
        const char* what;
        // The setters run while the array is being initialised; the loop afterwards only reports
        // the stored results.
        BOOL result;
    } refused[] = {
        {"text", grid.SetItemText(1, 1, L"x")},
        {"formatted text", grid.SetItemTextFmt(1, 1, L"%d", 1)},
        {"data", grid.SetItemData(1, 1, 1)},
        {"image", grid.SetItemImage(1, 1, 1)},
        {"format", grid.SetItemFormat(1, 1, 1)},
        {"background", grid.SetItemBkColour(1, 1, 1)},
        {"text colour", grid.SetItemFgColour(1, 1, 1)},
        {"state", grid.SetItemState(1, 1, 0)},
    };
    for (const auto& r : refused)
    {
        EXPECT_FALSE(r.result) << r.what;
    }
}

// The selected count comes from the map, so it shows whether the map gained or lost an entry with
// the bit. Setting the bit twice must still count one cell, and clearing it must remove the entry.
TEST_F(GridItemsTest, SelectedMapFollowsTheSelectedBit)
{
    CProbeGrid grid(4, 4, 1, 1);
    EXPECT_TRUE(grid.SetItemState(2, 3, CELL_STATE_SELECTED));
    EXPECT_EQ(1, grid.GetSelectedCount());
    EXPECT_TRUE(grid.SetItemState(2, 3, CELL_STATE_SELECTED));
    EXPECT_EQ(1, grid.GetSelectedCount()) << "selecting a selected cell again";
    EXPECT_TRUE(grid.SetItemState(2, 3, 0));
    EXPECT_EQ(0, grid.GetSelectedCount());

    // The same change through the whole record has to update the map as well, not just the state
    // of the cell.
    GV_ITEM item;
    item.nRow = 1;
    item.nCol = 2;
    item.nMask = GVIF_STATE;
    item.nState = CELL_STATE_SELECTED;
    EXPECT_TRUE(grid.SetItem(&item));
    EXPECT_EQ(1, grid.GetSelectedCount());
    EXPECT_EQ(CCellRange(1, 2, 1, 2), grid.GetSelectedCellRange());
}

// 65541 is 5 + 65536, so a key that kept only 16 bits of the row would treat rows 5 and 65541 as
// one. With 70000 rows both exist.
TEST_F(GridItemsTest, SelectionKeysOfFarRowsDoNotCollide)
{
    CProbeGrid grid;
    grid.SetVirtualMode(TRUE);
    grid.SetColumnCount(3);
    grid.SetRowCount(70000);
    grid.SetItemState(5, 1, CELL_STATE_SELECTED);
    EXPECT_TRUE(grid.IsCellSelected(5, 1));
    EXPECT_FALSE(grid.IsCellSelected(5 + 65536, 1)) << "row 65541 is another row";
    grid.SetItemState(65541, 1, CELL_STATE_SELECTED);
    EXPECT_EQ(2, grid.GetSelectedCount());
    // The range is the box around the selected cells: it spans 65537 rows although only two cells
    // are selected.
    EXPECT_EQ(CCellRange(5, 1, 65541, 1), grid.GetSelectedCellRange());
}

TEST_F(GridItemsTest, ModifiedMarksOfCellsAndGrid)
{
    CProbeGrid grid(4, 4, 1, 1);
    grid.SetItemText(1, 1, L"a");
    grid.SetItemText(2, 2, L"b");
    EXPECT_TRUE(grid.GetModified(1, 1));
    grid.SetModified(FALSE, 2, 2);
    EXPECT_FALSE(grid.GetModified(2, 2));
    EXPECT_TRUE(grid.GetModified(1, 1)) << "the grid is still modified";
    // Clearing the flag of the grid makes (1,1) read as unmodified although its own mark was not
    // named. The call on (2,3) below must not bring it back.
    grid.SetModified(FALSE);
    EXPECT_FALSE(grid.GetModified(1, 1));
    grid.SetModified(FALSE, 2, 3);
    EXPECT_FALSE(grid.GetModified(1, 1)) << "a cleared grid flag clears every cell";
}

// A new text in the sorted column may break the order, so the sort column goes back to -1. A
// change in column 1 cannot affect an order made on column 2 and leaves it alone.
TEST_F(GridItemsTest, ChangingTheSortColumnForgetsTheSort)
{
    CProbeGrid grid(4, 4, 1, 1);
    grid.SortItems(2, TRUE);
    ASSERT_EQ(2, grid.GetSortColumn());
    grid.SetItemText(1, 1, L"other column");
    EXPECT_EQ(2, grid.GetSortColumn());
    grid.SetItemText(1, 2, L"sort column");
    EXPECT_EQ(-1, grid.GetSortColumn());
}

TEST_F(GridItemsTest, SelectedRangeAndFocusCell)
{
    CProbeGrid grid(5, 5, 1, 1);
    grid.SetSelectedRange(1, 1, 2, 3);
    // Two rows by three columns make 6 cells.
    EXPECT_EQ(6, grid.GetSelectedCount());
    EXPECT_EQ(CCellRange(1, 1, 2, 3), grid.GetSelectedCellRange());
    EXPECT_TRUE(grid.IsCellSelected(2, 3));
    grid.SetSelectedRange(3, 3, 4, 4);
    EXPECT_EQ(CCellRange(3, 3, 4, 4), grid.GetSelectedCellRange()) << "a new range replaces the old";
    // The last argument FALSE deselects instead of selecting, which leaves 3 of the 4 cells in the
    // range.
    grid.SetSelectedRange(3, 3, 3, 3, FALSE, FALSE);
    EXPECT_FALSE(grid.IsCellSelected(3, 3));
    EXPECT_EQ(3, grid.GetSelectedCount());
    grid.ResetSelectedRange();
    EXPECT_EQ(0, grid.GetSelectedCount());

    grid.EnableSelection(FALSE);
    grid.SetSelectedRange(1, 1, 2, 2);
    EXPECT_EQ(0, grid.GetSelectedCount()) << "selection is off";
    grid.EnableSelection(TRUE);

    // SetFocusCell returns the cell that had the focus before, which is (-1,-1) here because there
    // was none.
    EXPECT_EQ(CCellID(-1, -1), grid.SetFocusCell(0, 0));
    EXPECT_EQ(CCellID(1, 1), grid.GetFocusCell()) << "a fixed cell moves to the first data cell";
    EXPECT_NE(0u, grid.GetItemState(1, 1) & CELL_STATE_FOCUSED);
    EXPECT_EQ(CCellID(1, 1), grid.SetFocusCell(2, 3));
    EXPECT_EQ(0u, grid.GetItemState(1, 1) & CELL_STATE_FOCUSED);
    grid.SetListHeaderCanClick(FALSE);
    // A refused move also returns (-1,-1), not the old cell, so callers have to ask GetFocusCell
    // where the focus really is.
    EXPECT_EQ(CCellID(-1, -1), grid.SetFocusCell(3, 3));
    EXPECT_EQ(CCellID(2, 3), grid.GetFocusCell()) << "the focus cannot change";
}

// Row 4 has three selected cells and is listed once, while a single selected cell is enough to
// list row 2.
TEST_F(GridItemsTest, SelectedRowsInListMode)
{
    CProbeGrid grid(6, 3, 1, 0);
    grid.SetListMode(TRUE);
    grid.SetSelectedRange(4, 0, 4, 2);
    // The OR keeps the other state bits of the cell, since SetItemState replaces the whole state.
    grid.SetItemState(2, 1, grid.GetItemState(2, 1) | CELL_STATE_SELECTED);
    std::vector<int> rows;
    POSITION pos = grid.GetFirstSelectedRowPosition();
    while (pos != NULL)
        rows.push_back(grid.GetNextSelectedRow(pos));
    EXPECT_EQ((std::vector<int>{4, 2}), rows) << "rows in the order they were first selected";
}
