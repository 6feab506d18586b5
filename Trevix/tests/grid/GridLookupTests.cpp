// Cell lookup in both modes, SetCell through the column order, the virtual-mode cell built from a
// display callback or the owner's answer, and the notifications sent to the parent and owner.
#include "GridTestSupport.h"

#include <fwtest/Pump.h>

#include <functional>

using namespace gridtest;

namespace
{
// Checks how a grid turns a row and column into a cell, both for stored cells and for virtual
// mode, where one shared cell is refilled on each lookup. Tests that need no window build a
// CProbeGrid directly, while the others call CreateGrid and read the notices collected by m_parent
// or by a separate owner. Those notices accumulate, so tests clear them after setup and just
// before the action being measured. FillDisplay and CallbackRecord work as a pair: the record
// shows what the grid asked for and decides whether an answer is written.
class GridLookupTest : public GridWindowTest
{
};

// The record reaches FillDisplay as an LPARAM holding its address, so it must stay alive for as
// long as lookups can run the callback. The -1 starting values cannot be mistaken for a real cell.
struct CallbackRecord
{
    int calls = 0;
    int row = -1;
    int col = -1;
    UINT state = 0;
    bool write = true;
};

int CALLBACK FillDisplay(tagGV_DISPINFO* pInfo, LPARAM lParam)
{
    CallbackRecord* pRecord = (CallbackRecord*)lParam;
    pRecord->calls++;
    pRecord->row = pInfo->item.nRow;
    pRecord->col = pInfo->item.nCol;
    pRecord->state = pInfo->item.nState;
    // With write off the item goes back exactly as the grid prepared it, which lets a test observe
    // the default values.
    if (pRecord->write)
    {
        pInfo->item.strText.Format(L"%d/%d", pInfo->item.nRow, pInfo->item.nCol);
        // The value fills both 32-bit halves, so on a 64-bit build a cut to 32 bits on the way to
        // GetData would be noticed.
        pInfo->item.lParam = (LPARAM)0x1122334455667788LL;
        pInfo->item.clrText = RGB(9, 8, 7);
    }
    return 0;
}
} // namespace

TEST_F(GridLookupTest, OutsideTheGridThereIsNoCell)
{
    for (BOOL bVirtual : {FALSE, TRUE})
    {
        CProbeGrid grid;
        grid.SetVirtualMode(bVirtual);
        grid.SetRowCount(3);
        grid.SetColumnCount(4);
        // Valid rows are 0 to 2 and valid columns 0 to 3, so column 4 and row 3 are the first ones
        // past the end and (2, 3) is the last real cell.
        EXPECT_EQ(nullptr, grid.GetCell(-1, 0)) << bVirtual;
        EXPECT_EQ(nullptr, grid.GetCell(0, 4)) << bVirtual;
        EXPECT_EQ(nullptr, grid.GetCell(3, 0)) << bVirtual;
        EXPECT_NE(nullptr, grid.GetCell(CCellID(2, 3))) << bVirtual;
    }
}

TEST_F(GridLookupTest, NormalLookupAndSetCellGoThroughTheColumnOrder)
{
    CProbeGrid grid(2, 3);
    grid.SetItemText(1, 2, L"stored at 2");
    // Display column 1 now reads storage column 2, so the text written at (1, 2) under the initial
    // order appears at (1, 1).
    grid.ColOrder() = {0, 2, 1};
    EXPECT_EQ("stored at 2", Narrow(grid.GetItemText(1, 1)));

    // SetCell does not delete the cell it replaces, so the old pointer is kept here and freed by
    // the test once the new cell is in place.
    CGridCellBase* pOld = grid.GetCell(1, 1);
    CGridCell* pNew = new CGridCell;
    pNew->SetText(L"new");
    EXPECT_TRUE(grid.SetCell(1, 1, pNew));
    EXPECT_EQ(pNew, grid.GetCell(1, 1));
    grid.ColOrder() = {0, 1, 2};
    EXPECT_EQ(pNew, grid.GetCell(1, 2)) << "stored at storage column 2";
    delete pOld;
    EXPECT_FALSE(grid.SetCell(5, 1, pNew));
}

TEST_F(GridLookupTest, VirtualCellIsSharedAndFilledByTheCallback)
{
    CProbeGrid grid;
    grid.SetVirtualMode(TRUE);
    grid.SetRowCount(5);
    grid.SetColumnCount(3);
    grid.SetFixedRowCount(1);
    // Row 0 is the fixed row and keeps its place. Display row 1 maps to data row 4 and display row
    // 2 to data row 3; the columns map 1 to 2 and 2 to 1.
    grid.RowOrder() = {0, 4, 3, 2, 1};
    grid.ColOrder() = {0, 2, 1};
    CallbackRecord record;
    grid.SetCallbackFunc(FillDisplay, (LPARAM)&record);
    EXPECT_EQ(FillDisplay, grid.GetCallbackFunc());

    CGridCellBase* pFirst = grid.GetCell(1, 1);
    EXPECT_EQ(4, record.row) << "the callback sees the data row";
    EXPECT_EQ(2, record.col) << "and the storage column";
    EXPECT_EQ("4/2", Narrow(pFirst->GetText()));
    EXPECT_EQ((LPARAM)0x1122334455667788LL, pFirst->GetData());
    EXPECT_EQ(RGB(9, 8, 7), pFirst->GetTextClr());

    // Display (2, 2) becomes data row 3 and storage column 1, hence "3/1". Values from an earlier
    // lookup must be used or copied before the next GetCell.
    CGridCellBase* pSecond = grid.GetCell(2, 2);
    EXPECT_EQ(pFirst, pSecond) << "one cell for every lookup";
    EXPECT_EQ("3/1", Narrow(pFirst->GetText())) << "the second lookup replaced the first's values";

    grid.SetFocusCell(2, 1);
    grid.SetItemState(2, 1, CELL_STATE_SELECTED);
    // The shared cell still holds "3/1" and its colour from the last answer, so the empty text and
    // default colour below show that it is reset before each request.
    record.write = false;
    CGridCellBase* pPlain = grid.GetCell(2, 1);
    EXPECT_EQ((UINT)(CELL_STATE_SELECTED | CELL_STATE_FOCUSED), record.state);
    EXPECT_TRUE(CString(pPlain->GetText()).IsEmpty());
    EXPECT_EQ(grid.GetDefaultCell(FALSE, FALSE)->GetTextClr(), pPlain->GetTextClr());
    EXPECT_EQ(grid.GetDefaultCell(FALSE, FALSE)->GetFormat(), pPlain->GetFormat());
    EXPECT_EQ((DWORD)(CELL_STATE_SELECTED | CELL_STATE_FOCUSED), pPlain->GetState());

    // Row 0 lies under the fixed row count of 1 and there are no fixed columns, so only the fixed
    // and fixed-row bits are expected.
    grid.GetCell(0, 1);
    EXPECT_EQ((UINT)(CELL_STATE_FIXED | CELL_STATE_FIXEDROW), record.state) << "a fixed row's cell";

    const int calls = record.calls;
    grid.SetDestroying(true);
    grid.GetCell(1, 1);
    EXPECT_EQ(calls, record.calls) << "no display request while the grid goes";
    grid.SetDestroying(false);
}

TEST_F(GridLookupTest, WithoutCallbackTheOwnerIsAsked)
{
    CreateGrid(200, 100);
    CGridTestParent owner;
    ASSERT_TRUE(owner.CreateHidden(50, 50));
    m_pGrid->SetOwner(&owner);
    m_pGrid->SetVirtualMode(TRUE);
    m_pGrid->SetRowCount(3);
    m_pGrid->SetColumnCount(2);
    // Setup may already have notified the parent. The owner's list is not cleared, so its count of
    // one also shows that sizing the grid asked it nothing.
    m_parent.m_notices.clear();
    CGridCellBase* pCell = m_pGrid->GetCell(2, 1);
    EXPECT_EQ("r2c1", Narrow(pCell->GetText()));
    ASSERT_EQ(1u, owner.m_notices.size());
    EXPECT_EQ(GRIDN_GETDISPINFO, owner.m_notices[0].nCode);
    EXPECT_EQ(1001u, owner.m_notices[0].nID);
    EXPECT_TRUE(m_parent.m_notices.empty()) << "the parent is not the owner here";
    // The owner is a local that goes before the fixture's grid, so the link is dropped first.
    m_pGrid->SetOwner(nullptr);
    owner.DestroyWindow();
}

TEST_F(GridLookupTest, NotificationsCarryCellAndExtras)
{
    CProbeGrid windowless(2, 2);
    EXPECT_EQ(0, windowless.SendMessageToParent(1, 1, NM_CLICK));

    CreateGrid(200, 100, 3, 3);
    m_parent.m_notices.clear();
    m_pGrid->SendMessageToParent(2, 1, NM_DBLCLK, 17, 23);
    ASSERT_EQ(1u, m_parent.m_notices.size());
    const GridNotice& notice = m_parent.m_notices[0];
    EXPECT_EQ(1001u, notice.nID);
    EXPECT_EQ(NM_DBLCLK, notice.nCode);
    EXPECT_EQ(2, notice.nRow);
    EXPECT_EQ(1, notice.nCol);
    EXPECT_EQ(17, notice.nExtra1);
    EXPECT_EQ(23, notice.nExtra2);
}

TEST_F(GridLookupTest, CacheHintsEndAtTheLastColumn)
{
    CreateGrid(300, 200);
    m_pGrid->SetVirtualMode(TRUE);
    m_pGrid->SetRowCount(4);
    m_pGrid->SetColumnCount(3);
    m_parent.m_bAnswerDisplay = false;

    // Each case pairs an action with the range its first hint must carry. Ranges are inclusive, so
    // with 3 columns and 4 rows the last indexes are 2 and 3.
    const struct
    {
        const char* what;
        std::function<void()> act;
        CCellRange first;
    } cases[] = {
        {"row", [&] { m_pGrid->AutoSizeRow(2); }, CCellRange(2, 0, 2, 2)},
        {"whole grid", [&] { m_pGrid->AutoSize(GVS_BOTH); }, CCellRange(0, 0, 3, 2)},
        {"column", [&] { m_pGrid->AutoSizeColumn(1, GVS_BOTH); }, CCellRange(0, 1, 3, 1)},
    };
    for (const auto& c : cases)
    {
        m_parent.m_notices.clear();
        c.act();
        std::vector<CCellRange> hints;
        for (const GridNotice& n : m_parent.m_notices)
        {
            // Other notices may arrive among the hints, so only the hints are kept, in order of
            // arrival.
            if (n.nCode == GRIDN_ODCACHEHINT)
                hints.push_back(n.range);
        }
        // This check is fatal because the next lines index both elements.
        ASSERT_EQ(2u, hints.size()) << c.what;
        EXPECT_EQ(c.first, hints[0]) << c.what;
        EXPECT_EQ(CCellRange(-1, -1, -1, -1), hints[1]) << c.what << ": the hint is ended";
    }
}
