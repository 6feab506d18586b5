// Sorting: the automatic choice between numbers and texts, the quicksort of normal mode carrying
// whole rows, the stable sort of the row order in virtual mode, and the refusals.
#include "GridTestSupport.h"

using namespace gridtest;

namespace
{
// The tests here use grids on the stack and never create a window, so the inherited m_pGrid stays
// null.
class GridSortTest : public GridWindowTest
{
};

// Column 1 of the data rows as one text.
std::string Keys(CGridCtrl& grid, int col = 1)
{
    std::string keys;
    // Fixed rows are skipped, as sorting leaves them in place; the comma goes before each key but
    // the first.
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); row++)
    {
        keys += (row > grid.GetFixedRowCount() ? "," : "") + Narrow(grid.GetItemText(row, col));
    }
    return keys;
}

// Writes the texts into consecutive data rows from the first one down, so the grid must already
// have enough rows. With bNumeric each cell also gets its number as a float key, which is what
// makes SortItems compare numbers instead of texts.
void Fill(CGridCtrl& grid, const std::vector<const wchar_t*>& texts, bool bNumeric, int col = 1)
{
    for (size_t i = 0; i < texts.size(); i++)
    {
        const int row = grid.GetFixedRowCount() + (int)i;
        grid.SetItemText(row, col, texts[i]);
        if (bNumeric)
        {
            grid.GetCell(row, col)->SetCompareFloat((float)_wtof(texts[i]));
        }
    }
}

// The virtual-mode order of the data rows: 3 before 1 before 2, 0 first.
bool RankedLess(int nRow1, int nRow2)
{
    // Indexed by row number, so it serves grids of up to four rows. Ranks 0, 2, 3, 1 put the rows
    // in the order 0, 3, 1, 2.
    static const int rank[] = {0, 2, 3, 1};
    return rank[nRow1] < rank[nRow2];
}

bool AllEqual(int, int)
{
    // No row comes before another, so all of them tie and only an unstable sort would move any.
    return false;
}
} // namespace

TEST_F(GridSortTest, NumbersOrTextsByTheFirstDataRow)
{
    const struct
    {
        const char* what;
        int fixedRows;
        bool numeric;
        const char* ascending;
    } cases[] = {
        {"float keys sort as numbers", 1, true, "2,10,33"},
        {"texts sort as texts", 1, false, "10,2,33"},
        {"two fixed rows: the first data row decides", 2, true, "2,10,33"},
    };
    for (const auto& c : cases)
    {
        // The fixed rows stay unfilled and have no float key. In the third case row 1 is such a
        // row, so a choice made there instead of in row 2 would sort as texts and give "10,2,33".
        CProbeGrid grid(c.fixedRows + 3, 3, c.fixedRows, 1);
        Fill(grid, {L"10", L"33", L"2"}, c.numeric);
        EXPECT_TRUE(grid.SortItems(1, TRUE)) << c.what;
        EXPECT_EQ(c.ascending, Keys(grid)) << c.what;
        EXPECT_EQ(1, grid.GetSortColumn()) << c.what;
    }
}

TEST_F(GridSortTest, RowsMoveWholeWithTheirHeights)
{
    CProbeGrid grid(4, 3, 1, 1);
    Fill(grid, {L"3", L"1", L"2"}, true);
    Fill(grid, {L"c", L"a", L"b"}, false, 2);
    // Each height is ten times the row's key plus 1, so a height left behind by its row shows up
    // at once.
    grid.SetRowHeight(1, 31);
    grid.SetRowHeight(2, 11);
    grid.SetRowHeight(3, 21);
    grid.SetFocusCell(2, 2);
    EXPECT_TRUE(grid.SortItems(1, TRUE));
    EXPECT_EQ("1,2,3", Keys(grid));
    EXPECT_EQ("a,b,c", Keys(grid, 2));
    EXPECT_EQ(11, grid.GetRowHeight(1));
    EXPECT_EQ(21, grid.GetRowHeight(2));
    EXPECT_EQ(31, grid.GetRowHeight(3));
    EXPECT_EQ(CCellID(-1, -1), grid.GetFocusCell()) << "a sort ends the focus";

    EXPECT_TRUE(grid.SortItems(1, FALSE));
    EXPECT_EQ("3,2,1", Keys(grid));
    EXPECT_FALSE(grid.GetSortAscending());
    // Column 2 holds c, b, a after the descending sort, so the text sort has to reverse the rows
    // again.
    EXPECT_TRUE(grid.SortTextItems(2, TRUE));
    EXPECT_EQ("a,b,c", Keys(grid, 2));
}

TEST_F(GridSortTest, NothingToSortOrABadColumn)
{
    // One of the two rows is fixed, which leaves a single data row; SortItems reports that as
    // FALSE, just like a bad column.
    CProbeGrid grid(2, 3, 1, 1);
    EXPECT_FALSE(grid.SortItems(1, TRUE)) << "one data row";
    CProbeGrid bigger(4, 3, 1, 1);
    EXPECT_FALSE(bigger.SortItems(3, TRUE)) << "past the last column";
    EXPECT_FALSE(bigger.SortItems(CGridCtrl::pfnCellTextCompare, -1, TRUE)) << "a negative column";
}

TEST_F(GridSortTest, CompareFunctionsOfTheCells)
{
    CProbeGrid grid(3, 1);
    Fill(grid, {L"b", L"a"}, false, 0);
    grid.GetCell(0, 0)->SetCompareFloat(1.5f);
    grid.GetCell(1, 0)->SetCompareFloat(0.5f);
    // The compare functions take cell pointers cast to LPARAM. The first cell is greater both as
    // text (b over a) and as number (1.5 over 0.5), and a null cell on either side compares as
    // equal.
    const LPARAM first = (LPARAM)grid.GetCell(0, 0);
    const LPARAM second = (LPARAM)grid.GetCell(1, 0);
    EXPECT_EQ(1, CGridCtrl::pfnCellTextCompare(first, second, 0));
    EXPECT_EQ(-1, CGridCtrl::pfnCellTextCompare(second, first, 0));
    EXPECT_EQ(0, CGridCtrl::pfnCellTextCompare(first, first, 0));
    EXPECT_EQ(0, CGridCtrl::pfnCellTextCompare(first, 0, 0));
    EXPECT_EQ(1, CGridCtrl::pfnCellNumericCompare(first, second, 0));
    EXPECT_EQ(-1, CGridCtrl::pfnCellNumericCompare(second, first, 0));
    EXPECT_EQ(0, CGridCtrl::pfnCellNumericCompare(0, second, 0));
}

TEST_F(GridSortTest, VirtualModeSortsTheRowOrderStably)
{
    const struct
    {
        BOOL ascending;
        bool (*less)(int, int);
        std::vector<int> expected;
    } cases[] = {
        {TRUE, RankedLess, {0, 3, 1, 2}},
        {FALSE, RankedLess, {0, 2, 1, 3}},
        {TRUE, AllEqual, {0, 1, 2, 3}},
        {FALSE, AllEqual, {0, 1, 2, 3}},
    };
    for (const auto& c : cases)
    {
        CProbeGrid grid;
        // Virtual mode comes first because switching to it deletes all rows and columns.
        grid.SetVirtualMode(TRUE);
        grid.SetColumnCount(3);
        grid.SetRowCount(4);
        grid.SetFixedRowCount(1);
        // Display column 1 now shows stored column 2, which is the number m_nDragColumn must hold
        // after sorting column 1.
        grid.ColOrder() = {0, 2, 1};
        grid.SetVirtualCompare(c.less);
        EXPECT_TRUE(grid.SortItems(1, c.ascending));
        // The fixed row 0 stays in front in both directions. Descending turns 3, 1, 2 into 2, 1,
        // 3, but tied rows keep their order, so it can't be a plain reversal of the ascending
        // result.
        EXPECT_EQ(c.expected, grid.RowOrder()) << (c.ascending ? "ascending" : "descending");
        EXPECT_EQ(&grid, CGridCtrl::m_This);
        EXPECT_EQ(2, grid.m_nDragColumn) << "the storage column of the sorted one";
    }
}

TEST_F(GridSortTest, ReSortOnlyWithHeaderSort)
{
    CProbeGrid grid(4, 3, 1, 1);
    Fill(grid, {L"3", L"1", L"2"}, true);
    grid.SortItems(1, TRUE);
    // Writing the cells doesn't sort them again, so the rows are out of order while column 1 is
    // still the sorted one.
    Fill(grid, {L"3", L"1", L"2"}, true);
    grid.ReSort(1);
    EXPECT_EQ("3,1,2", Keys(grid)) << "header sort is off";
    grid.SetHeaderSort(TRUE);
    grid.SetSortAscending(FALSE);
    // The direction set just before is used: the same keys now come out descending. A column of -1
    // afterwards leaves the rows alone.
    grid.ReSort(1);
    EXPECT_EQ("3,2,1", Keys(grid));
    grid.ReSort(-1);
    EXPECT_EQ("3,2,1", Keys(grid));
}
