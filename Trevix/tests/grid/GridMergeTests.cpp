// Merged cells: the covering cell, the size of a block, unmerging (texts kept), colouring a
// block, the blocks that are refused, and widening a block's last column when auto-sizing.
#include "GridTestSupport.h"

using namespace gridtest;

namespace
{
// Checks merging from several sides: which cell answers for a block, how large the block is, what
// unmerging restores and which requests are ignored. CreateNamed runs first in each test and gives
// the cells distinct texts and the rows and columns distinct sizes, so a mix-up of cells shows as
// a wrong value. The tests then merge through the grid and read the result back from single cells
// via Cell or from the grid's merge queries.
class GridMergeTest : public GridWindowTest
{
protected:
    // A 5 x 5 grid of known-extent cells, every cell named by its place.
    void CreateNamed()
    {
        CreateGrid(600, 300);
        // The cell type is set before the counts, so that the cells added for them are of this
        // class. A fatal failure here leaves only this helper; the calling test would carry on.
        ASSERT_TRUE(m_pGrid->SetDefaultCellType(RUNTIME_CLASS(CKnownExtentCell)));
        m_pGrid->SetRowCount(5);
        m_pGrid->SetColumnCount(5);
        for (int row = 0; row < 5; row++)
        {
            // Heights run from 20 to 24 and widths from 10 to 50, so each sum of neighbouring
            // sizes can be traced to its rows or columns.
            m_pGrid->SetRowHeight(row, 20 + row);
            for (int col = 0; col < 5; col++)
            {
                CString text;
                text.Format(L"%d%d", row, col);
                m_pGrid->SetItemText(row, col, text);
            }
        }
        for (int col = 0; col < 5; col++)
            m_pGrid->SetColumnWidth(col, 10 * (col + 1));
    }
    CGridCellBase* Cell(int row, int col) { return m_pGrid->GetCell(row, col); }
};
} // namespace

TEST_F(GridMergeTest, BlockCoveringAndSizes)
{
    CreateNamed();
    m_pGrid->MergeCells(1, 1, 2, 3);
    // Any cell of the block leads to its top-left cell, and a cell outside a block leads to
    // itself.
    EXPECT_EQ(CCellID(1, 1), m_pGrid->GetMergeCellID(CCellID(2, 3)));
    EXPECT_EQ(CCellID(1, 1), m_pGrid->GetMergeCellID(CCellID(1, 1)));
    EXPECT_EQ(CCellID(4, 4), m_pGrid->GetMergeCellID(CCellID(4, 4)));
    EXPECT_TRUE(Cell(1, 1)->IsMerged());
    EXPECT_EQ(CCellRange(1, 1, 2, 3), Cell(1, 1)->GetMergeRange());
    for (int row = 1; row <= 2; row++)
    {
        for (int col = 1; col <= 3; col++)
        {
            // All six cells report hidden, the covering cell (1, 1) included, so IsHide alone does
            // not tell the covering cell from the covered ones; IsMerged does that for (1, 1).
            EXPECT_TRUE(Cell(row, col)->IsHide()) << row << "," << col;
        }
    }
    // Asking through an inner cell gives the whole block: columns 1 to 3 make 90 and rows 1 and 2
    // make 43.
    EXPECT_EQ(20 + 30 + 40, m_pGrid->GetMergeCellWidth(CCellID(2, 2)));
    EXPECT_EQ(21 + 22, m_pGrid->GetMergeCellHeight(CCellID(2, 2)));
    EXPECT_EQ(24, m_pGrid->GetMergeCellHeight(CCellID(4, 0))) << "an unmerged cell: its row";
    EXPECT_EQ(10, m_pGrid->GetMergeCellWidth(CCellID(4, 0)));

    // The colour is set through an inner cell and must still reach all six cells, while (3, 3)
    // just below the block keeps the default.
    m_pGrid->SetMergeCellBkColor(CCellID(2, 2), RGB(1, 2, 3));
    for (int row = 1; row <= 2; row++)
    {
        for (int col = 1; col <= 3; col++)
        {
            EXPECT_EQ(RGB(1, 2, 3), Cell(row, col)->GetBackClr()) << row << "," << col;
        }
    }
    EXPECT_EQ(CLR_DEFAULT, Cell(3, 3)->GetBackClr());
    m_pGrid->SetMergeCellBkColor(CCellID(4, 4), RGB(4, 5, 6));
    EXPECT_EQ(RGB(4, 5, 6), Cell(4, 4)->GetBackClr());
}

TEST_F(GridMergeTest, UnmergingShowsEveryCellWithItsText)
{
    CreateNamed();
    m_pGrid->MergeCells(1, 1, 2, 3);
    // Naming just the covering cell is enough to release the whole block.
    m_pGrid->UnMergeCells(1, 1, 1, 1);
    for (int row = 1; row <= 2; row++)
    {
        for (int col = 1; col <= 3; col++)
        {
            EXPECT_FALSE(Cell(row, col)->IsHide()) << row << "," << col;
            EXPECT_FALSE(Cell(row, col)->IsMergeWithOthers()) << row << "," << col;
            CString expected;
            expected.Format(L"%d%d", row, col);
            EXPECT_EQ(Narrow(expected), Narrow(m_pGrid->GetItemText(row, col))) << "texts are kept";
        }
    }
    EXPECT_FALSE(Cell(1, 1)->IsMerged());
    EXPECT_EQ(CCellID(2, 3), m_pGrid->GetMergeCellID(CCellID(2, 3)));
}

TEST_F(GridMergeTest, BlocksOfOneCellOrReversedAreIgnored)
{
    CreateNamed();
    // A block needs at least two cells, ordered corners and no negative index. The cases share one
    // grid, so a block merged by mistake would make the later cases fail too.
    const struct
    {
        const char* what;
        int r1, c1, r2, c2;
    } cases[] = {
        {"one cell", 2, 2, 2, 2},
        {"rows reversed", 3, 1, 2, 2},
        {"columns reversed", 1, 3, 2, 1},
        {"negative", -1, 0, 1, 1},
    };
    for (const auto& c : cases)
    {
        m_pGrid->MergeCells(c.r1, c.c1, c.r2, c.c2);
        for (int row = 0; row < 5; row++)
        {
            for (int col = 0; col < 5; col++)
            {
                EXPECT_FALSE(Cell(row, col)->IsHide()) << c.what << " at " << row << "," << col;
                EXPECT_FALSE(Cell(row, col)->IsMerged()) << c.what << " at " << row << "," << col;
            }
        }
    }
}

TEST_F(GridMergeTest, SelectedCellsMergeOnlyAsABlock)
{
    CreateNamed();
    m_pGrid->SetItemState(3, 3, CELL_STATE_SELECTED);
    m_pGrid->MergeSelectedCells();
    EXPECT_FALSE(Cell(3, 3)->IsHide()) << "a single selected cell changes nothing";
    // The first cell is still selected, so the selection now spans (3, 3) to (3, 4) and is a real
    // block.
    m_pGrid->SetItemState(3, 4, CELL_STATE_SELECTED);
    m_pGrid->MergeSelectedCells();
    EXPECT_EQ(CCellRange(3, 3, 3, 4), Cell(3, 3)->GetMergeRange());
    // Unmerging works from the selection as well, which merging has left usable.
    m_pGrid->UnMergeSelectedCells();
    EXPECT_FALSE(Cell(3, 4)->IsHide());
}

TEST_F(GridMergeTest, AutoSizingWidensOnlyTheBlocksLastColumn)
{
    CreateNamed();
    m_pGrid->MergeCells(1, 1, 1, 2);  // 20 + 30 pixels wide
    m_pGrid->SetItemText(1, 1, CString(L'x', 8));  // needs 80
    // The widths are saved after merging and before auto-sizing, so the comparison isolates what
    // AutoSizeMerge changes.
    std::vector<int> before;
    for (int col = 0; col < 5; col++)
        before.push_back(m_pGrid->GetColumnWidth(col));
    CClientDC dc(m_pGrid);
    m_pGrid->AutoSizeMerge(&dc, GVS_BOTH);
    for (int col = 0; col < 5; col++)
    {
        // The block has 50 pixels and the text needs 80, so the missing 30 go to column 2, which
        // grows from 30 to 60. Column 1 keeps its 20, and the block ends at 20 + 60 = 80.
        EXPECT_EQ(before[col] + (col == 2 ? 30 : 0), m_pGrid->GetColumnWidth(col)) << "column " << col;
    }
    EXPECT_EQ(80, m_pGrid->GetMergeCellWidth(CCellID(1, 2)));
}
