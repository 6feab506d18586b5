// The grid's mouse: clicks that focus and select (Ctrl adds, Shift extends, dragging spans), the
// notifications of clicks, double and right clicks, the command posted to the owner, header
// clicks that sort and renumber, resizing columns and rows by dragging a divider, auto-sizing by
// double click, the pending edit and drag, the wheel, and the auto-scroll timer.
#include "GridInputSupport.h"

#include <Trevix/GridCellCheck.h>

#include <fwtest/Pump.h>

#include <string.h>
#include <vector>

using namespace gridtest;

namespace
{
// The base fixture supplies m_pGrid, m_recorder and the Click, Press, Move and Release helpers. A
// test calls SetUpGrid before it touches m_pGrid.
class GridMouseTest : public GridInputTest
{
protected:
    // Ten rows and six columns, with row 0 and column 0 fixed, in a client area of 400 by 320. The
    // columns of 60 end at x 360, so the point (395,315) used below hits no cell.
    void SetUpGrid() { CreateInputGrid(400, 320, 10, 6, 1, 1); }
    // The click's command at the owner (posted: pumped here).
    ::testing::AssertionResult CommandPosted(int nTimes)
    {
        // The command waits in the message queue, so it has to be pumped before the comparison;
        // otherwise a posted command would count as missing.
        fwtest::PumpPending();
        // The list holds nTimes equal entries, so 0 asserts that no command came. The low word of
        // wParam is the control id 1001 and lParam is the grid's window.
        std::vector<fwtest::Msg> expected(nTimes, fwtest::Msg{"parent", WM_COMMAND, MAKEWPARAM(1001, 0),
                                                              (LPARAM)m_pGrid->GetSafeHwnd(), fwtest::kBothParams});
        return m_recorder.Matches("click command", expected);
    }
    // The right edge of a column in the header row (fixed widths of 60).
    CPoint ColumnDivider(int nCol, int dx = -2) const { return CPoint((nCol + 1) * kColWidth + dx, kRowHeight / 2); }
};

// A user callback that records the clicks it gets and lets the auto-scroll start or not.
class CRecordingCB : public CGridCtrlCB
{
public:
    // Clicks and moves share one list, so a comparison also checks the order in which they
    // arrived.
    std::vector<std::string> m_calls;
    // The answer of BeBlindSelect: with 0 a press on a cell starts the auto-scroll timer, with 1
    // it does not.
    unsigned long m_nBlind = 0;

    // The header row reports its column and the fixed column reports its row: a click on (0,2) is
    // logged as "row 2", one on (4,0) as "col 4".
    void OnFixedRowClickCB(CCellID& cell) override { m_calls.push_back("row " + std::to_string(cell.col)); }
    void OnFixedColumnClickCB(CCellID& cell) override { m_calls.push_back("col " + std::to_string(cell.row)); }
    void OnHScrollCB() override {}
    void OnVScrollCB() override {}
    void OnGridMoveCB(int, int) override {}
    unsigned long OnEndEditCellCB(long, long, CString&, CString&) override { return 1; }

protected:
    void OnGridMouseMove(CPoint) override { m_calls.push_back("move"); }
    unsigned long BeBlindSelect() override { return m_nBlind; }
};
} // namespace

// The selection notices come before the click notice, so a parent that handles CLICK already finds
// the new selection. After the release the grid must be idle and the mouse capture given back.
TEST_F(GridMouseTest, AClickFocusesSelectsAndTellsParentAndOwner)
{
    SetUpGrid();
    Click(Middle(3, 2));
    EXPECT_EQ("(3,2)", Focus());
    EXPECT_EQ("(3,2)-(3,2)", Range(m_pGrid->GetSelectedCellRange()));
    const std::vector<std::string> expected = {"SELCHANGING(3,2)", "SELCHANGED(3,2)", "CLICK(3,2)"};
    EXPECT_EQ(expected, Notices());
    EXPECT_TRUE(CommandPosted(1));
    EXPECT_EQ(GMM_IDLE, m_pGrid->GetMouseMode());
    EXPECT_EQ(NULL, CWnd::GetCapture());
}

// The second click is made with the modifier flag in the mouse message, and its result is compared
// by focus, by number of selected cells and by samples of cells inside and outside the selection.
TEST_F(GridMouseTest, ClicksWithModifierKeys)
{
    SetUpGrid();
    // The counts follow from the blocks. Shift from (2,2) to (4,3) covers 3 rows by 2 columns, 6
    // cells. In list mode a row counts 6 cells, its fixed cell included, so rows 2 to 4 give 18.
    const struct
    {
        const char* label;
        bool listMode;
        int row, col;
        UINT flags;
        const char* focus;
        int selected;
        // Samples only: the cells in "in" must be selected and those in "out" must not. Together
        // with the count they tell a block from two single cells, as (3,2) does for Shift and
        // Ctrl.
        std::vector<CCellID> in, out;
    } cases[] = {
        // Each case starts from a click on (2,2).
        {"shift extends", false, 4, 3, MK_SHIFT, "(4,3)", 6, {{2, 2}, {4, 3}, {3, 2}}, {{5, 3}}},
        {"ctrl adds", false, 4, 3, MK_CONTROL, "(4,3)", 2, {{2, 2}, {4, 3}}, {{3, 2}}},
        {"ctrl on a selected cell takes it out", false, 2, 2, MK_CONTROL, "(2,2)", 0, {}, {{2, 2}}},
        {"a plain click replaces", false, 4, 3, 0, "(4,3)", 1, {{4, 3}}, {{2, 2}}},
        {"list mode selects the row", true, 4, 3, 0, "(4,3)", 6, {{4, 0}, {4, 5}}, {{2, 2}}},
        {"list mode shift selects rows", true, 4, 3, MK_SHIFT, "(4,3)", 18, {{2, 0}, {3, 5}, {4, 1}}, {{5, 1}}},
    };
    for (const auto& c : cases)
    {
        m_pGrid->SetListMode(c.listMode);
        // The grid is shared by the cases, so the selection of the case before has to go, or Ctrl
        // and the counts would start from the wrong state.
        m_pGrid->ResetSelectedRange();
        Click(Middle(2, 2));
        Click(Middle(c.row, c.col), c.flags);
        EXPECT_EQ(c.focus, Focus()) << c.label;
        EXPECT_EQ(c.selected, m_pGrid->GetSelectedCount()) << c.label;
        for (CCellID cell : c.in)
            EXPECT_TRUE(m_pGrid->IsCellSelected(cell)) << c.label << " (" << cell.row << "," << cell.col << ")";
        for (CCellID cell : c.out)
            EXPECT_FALSE(m_pGrid->IsCellSelected(cell)) << c.label << " (" << cell.row << "," << cell.col << ")";
    }
}

// The rows come back in the order of the selection, from the anchor 6 up to the clicked row 3, not
// sorted. Code that deletes or moves rows while it walks the list has to reckon with that.
TEST_F(GridMouseTest, ShiftClickListsRowsFromTheAnchor)
{
    SetUpGrid();
    m_pGrid->SetListMode(TRUE);
    Click(Middle(6, 2));
    Click(Middle(3, 2), MK_SHIFT);
    std::vector<int> rows;
    // The position is advanced by GetNextSelectedRow itself and becomes NULL after the last row,
    // which ends the loop.
    POSITION pos = m_pGrid->GetFirstSelectedRowPosition();
    while (pos != NULL)
        rows.push_back(m_pGrid->GetNextSelectedRow(pos));
    EXPECT_EQ(std::vector<int>({6, 5, 4, 3}), rows);
}

// The block is spanned between the cell pressed and the cell last passed: (2,2) to (4,4) is 3 by
// 3, so 9 cells.
TEST_F(GridMouseTest, DraggingSelectsABlock)
{
    SetUpGrid();
    // A move without a button comes first, as with a real mouse, so that the press meets a grid
    // that already knows where the pointer is.
    Move(Middle(2, 2), 0);
    Press(Middle(2, 2));
    EXPECT_EQ(GMM_SELECT_CELLS, m_pGrid->GetMouseMode());
    Move(Middle(3, 3));
    Move(Middle(4, 4));
    Move(CPoint(395, 315));  // beside the cells: nothing changes
    EXPECT_EQ("(4,4)", Focus());
    Release(Middle(4, 4));
    EXPECT_EQ("(2,2)-(4,4)", Range(m_pGrid->GetSelectedCellRange()));
    EXPECT_EQ(9, m_pGrid->GetSelectedCount());
    Shoot(L"grid_input_mouse_dragged.png");
}

TEST_F(GridMouseTest, APressBesideTheCells)
{
    SetUpGrid();
    Click(Middle(2, 2));
    // The first click has posted a command of its own. It is pumped and cleared here, or the check
    // for no command below would find it.
    fwtest::PumpPending();
    ClearNotices();
    Click(CPoint(395, 315));
    EXPECT_EQ(1, m_pGrid->GetSelectedCount()) << "the selection stays by default";
    EXPECT_TRUE(CommandPosted(0));
    // The press is handled as a release at once, and the release that follows once more.
    const std::vector<std::string> expected = {"SELCHANGED(2,2)", "CLICK(-1,-1)", "SELCHANGED(2,2)", "CLICK(-1,-1)"};
    EXPECT_EQ(expected, Notices());
    // With this option the same press empties the selection instead of leaving it.
    m_pGrid->SetRemoveSelectClickBlank(TRUE);
    Click(CPoint(395, 315));
    EXPECT_EQ(0, m_pGrid->GetSelectedCount());
}

// The press on the fixed cell (3,0) sends the first-column message before the click's command, and
// the focus goes to (3,1), the first cell of that row that is not fixed.
TEST_F(GridMouseTest, APressInColumnZeroTellsTheParent)
{
    SetUpGrid();
    // Without row resizing the fixed column has no dividers, so the press cannot be taken for the
    // start of a row drag.
    m_pGrid->SetRowResize(FALSE);
    Click(Middle(3, 0));
    fwtest::PumpPending();
    // The whole sequence is compared, parameters included: the first-column message carries the
    // grid object in wParam, while the command carries the window handle in lParam.
    const std::vector<fwtest::Msg> expected = {
        {"parent", WM_GRID_FIRSTCOLCLICK, (WPARAM)(CGridCtrl*)m_pGrid, 0, fwtest::kBothParams},
        {"parent", WM_COMMAND, MAKEWPARAM(1001, 0), (LPARAM)m_pGrid->GetSafeHwnd(), fwtest::kBothParams},
    };
    EXPECT_TRUE(m_recorder.Matches("first column", expected));
    EXPECT_EQ("(3,1)", Focus());
}

namespace
{
INT_PTR CALLBACK EmptyDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    // FALSE means not handled: the dialog manager then does its default work, which includes
    // answering DM_GETDEFID.
    return FALSE;
}

// An empty dialog template, of the system's dialog class or of the class named.
std::vector<WORD> EmptyDialogTemplate(const wchar_t* pszClass)
{
    // The item count stays zero, so no control descriptions have to follow the header.
    DLGTEMPLATE dlg = {};
    // DS_SETFONT is not set, so the template ends after the title. With that style the system
    // would go on to read a font size and a face name.
    dlg.style = WS_POPUP | WS_VISIBLE;
    dlg.cx = 200;
    dlg.cy = 150;
    // The variable parts follow the fixed header directly, as 16-bit words in the order menu,
    // class, title. Changing the order of the pushes below would make the system misread the
    // template.
    std::vector<WORD> words(sizeof(dlg) / sizeof(WORD));
    memcpy(words.data(), &dlg, sizeof(dlg));
    words.push_back(0);  // no menu
    if (pszClass == NULL)
    {
        // A single zero word stands for the predefined dialog class.
        words.push_back(0);
    }
    else
    {
        // The exit is tested after the push, so the terminating zero is copied too; it marks where
        // the class name ends and the title begins.
        for (const wchar_t* p = pszClass; ; ++p)
        {
            words.push_back(*p);
            if (*p == 0)
                break;
        }
    }
    words.push_back(0);  // no title
    return words;
}
} // namespace

// In a dialog WM_USER + 1 is DM_SETDEFID: a first-column click must leave the default button,
// in a dialog of the system's class or of a class of its own.
TEST(GridMouseInADialog, AFirstColumnClickLeavesTheDefaultButton)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = &::DefDlgProcW;
    // A class that uses DefDlgProc has to reserve this extra space, because the dialog manager
    // keeps its own data there.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hInstance = ::GetModuleHandleW(NULL);
    wc.lpszClassName = L"GridTestOwnDialog";
    ASSERT_NE(0, ::RegisterClassW(&wc));
    // NULL picks the system's class. The cast gives both entries of the list the same type, which
    // the braces need for deduction.
    for (const wchar_t* pszClass : {(const wchar_t*)NULL, L"GridTestOwnDialog"})
    {
        SCOPED_TRACE(pszClass == NULL ? "the system's dialog class" : "a dialog class of its own");
        const std::vector<WORD> words = EmptyDialogTemplate(pszClass);
        HWND hDialog = ::CreateDialogIndirectParamW(::GetModuleHandleW(NULL),
                                                    reinterpret_cast<const DLGTEMPLATE*>(words.data()), NULL,
                                                    &EmptyDialogProc, 0);
        ASSERT_NE(nullptr, hDialog);
        // There is one fixed row and no fixed column here, so column 0 holds ordinary cells and
        // the click on (2,0) is a first-column click all the same.
        CGridCtrl grid(5, 3, 1, 0);
        ASSERT_TRUE(grid.Create(CRect(0, 0, 200, 120), CWnd::FromHandle(hDialog), 1001, WS_CHILD | WS_VISIBLE));
        fwtest::MessageRecorder recorder;
        recorder.Keep({WM_GRID_FIRSTCOLCLICK});
        // The spy is attached once the grid exists, and it keeps just the one message under test.
        recorder.Spy(hDialog, "dialog");
        // The default id is read before and after the click. If the grid sent its notification to
        // the dialog, the number would be taken as DM_SETDEFID and the two answers could differ.
        const LRESULT before = ::SendMessageW(hDialog, DM_GETDEFID, 0, 0);
        CRect cell;
        ASSERT_TRUE(grid.GetCellRect(2, 0, &cell));
        const LPARAM at = MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y);
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        grid.SendMessage(WM_LBUTTONUP, 0, at);
        EXPECT_EQ(before, ::SendMessageW(hDialog, DM_GETDEFID, 0, 0));
        EXPECT_TRUE(recorder.Matches("dialog", {}));
        // The spy is taken off while the dialog window still exists, and the child grid goes
        // before its parent. The class can be unregistered only after the last dialog of it is
        // gone.
        recorder.Unspy(hDialog);
        grid.DestroyWindow();
        ::DestroyWindow(hDialog);
    }
    ::UnregisterClassW(L"GridTestOwnDialog", ::GetModuleHandleW(NULL));
}

// A header click sorts the rows by that column. The direction depends on whether the column was
// already the sort column, so the order of the clicks in this test matters.
TEST_F(GridMouseTest, HeaderClicksSortAndRenumber)
{
    SetUpGrid();
    m_pGrid->SetHeaderSort(TRUE);
    // The letters a to i in mixed order for rows 1 to 9, so neither sort direction matches the
    // starting order.
    const wchar_t* names[] = {L"d", L"b", L"h", L"a", L"f", L"c", L"i", L"e", L"g"};
    for (int row = 1; row < 10; row++)
        m_pGrid->SetItemText(row, 2, names[row - 1]);
    // Joins the texts of rows 1 to 9 into one string, leaving out the header, so that an order can
    // be compared at a glance.
    auto column = [this](int col) {
        std::string text;
        for (int row = 1; row < 10; row++)
            text += Narrow(m_pGrid->GetItemText(row, col));
        return text;
    };
    Click(Middle(0, 2));
    EXPECT_EQ("abcdefghi", column(2));
    Click(Middle(0, 2));
    EXPECT_EQ("ihgfedcba", column(2)) << "the sort column again turns the order";
    m_pGrid->SetInitSortAscending(FALSE);
    Click(Middle(0, 3));
    EXPECT_EQ(3, m_pGrid->GetSortColumn());
    EXPECT_FALSE(m_pGrid->GetSortAscending()) << "another column sorts in the initial order";

    // An index column titled "序" is numbered 1..n-1 on every header click, sorted or not.
    m_pGrid->SetHeaderSort(FALSE);
    m_pGrid->SetItemText(0, 5, L"\x5E8F");
    // A filler that is no number, so the digits found afterwards can only come from the
    // renumbering. The click goes to column 4, not to the index column 5 itself.
    for (int row = 1; row < 10; row++)
        m_pGrid->SetItemText(row, 5, L"x");
    Click(Middle(0, 4));
    EXPECT_EQ("123456789", column(5));
}

// A check-box header cell takes the header click: its box checks every row's check cell.
TEST_F(GridMouseTest, AHeaderCheckBoxChecksEveryRow)
{
    SetUpGrid();
    // Row 0 is changed along with the data rows: its cell is the one that gets clicked and passes
    // its state on.
    for (int row = 0; row < 10; row++)
        m_pGrid->SetCellType(row, 0, RUNTIME_CLASS(CGridCellCheck), true);
    m_pGrid->RedrawWindow();  // a check cell learns its rectangle when it is drawn
    // The middle of the header's box, clear of the column divider's grip at the left edge.
    CGridCellBase* pHeader = m_pGrid->GetCell(0, 0);
    // The x position is taken from the cell's own margin, since the box does not lie in the middle
    // of the cell.
    Click(CPoint((int)pHeader->GetMargin() + 7, kRowHeight / 2));
    for (int row = 0; row < 10; row++)
    {
        // The cast yields NULL for a cell of another class, so the assertion stops the test before
        // the pointer is used.
        CGridCellCheck* pCell = DYNAMIC_DOWNCAST(CGridCellCheck, m_pGrid->GetCell(row, 0));
        ASSERT_NE(nullptr, pCell);
        EXPECT_EQ(1, pCell->GetCheck()) << "row " << row;
    }
}

// With a callback set, header clicks are reported to it and the grid's own sorting does not run,
// even though header sorting is on.
TEST_F(GridMouseTest, HeaderClicksGoToTheCallbackInstead)
{
    SetUpGrid();
    CRecordingCB callback;
    m_pGrid->SetUserCB(&callback);
    m_pGrid->SetHeaderSort(TRUE);
    m_pGrid->SetRowResize(FALSE);
    m_pGrid->SetItemText(1, 2, L"z");
    Click(Middle(0, 2));
    Click(Middle(4, 0));
    // The callback is a local object and the fixture's grid outlives it, so the pointer has to be
    // taken back before the test ends.
    m_pGrid->SetUserCB(nullptr);
    // Each click is preceded by a move, which is why "move" stands before both entries.
    EXPECT_EQ(std::vector<std::string>({"move", "row 2", "move", "col 4"}), callback.m_calls);
    EXPECT_EQ("z", Narrow(m_pGrid->GetItemText(1, 2))) << "the grid itself did not sort";
}

// The selected range starts at column 0, so in list mode the fixed cell belongs to the selected
// row.
TEST_F(GridMouseTest, AFixedColumnPressInListModeSelectsTheRow)
{
    SetUpGrid();
    m_pGrid->SetRowResize(FALSE);
    m_pGrid->SetListMode(TRUE);
    Click(Middle(5, 0));
    EXPECT_EQ("(5,0)-(5,5)", Range(m_pGrid->GetSelectedCellRange()));
}

// The new width is measured from the left edge of the column to the pointer. Column 2 starts at x
// 120, so a release at 178 + 30 = 208 gives 88.
TEST_F(GridMouseTest, DraggingAColumnDivider)
{
    SetUpGrid();
    const struct
    {
        const char* label;
        bool hide;
        // With -170 the pointer ends at x 8, left of the column, and the width stops at its lower
        // bound: 1, or 0 when columns may be hidden. With 0 the width stays 60 rather than
        // becoming 178 - 120 = 58.
        int releaseX;  // relative to the press at the right edge of column 2 (x 178)
        int width;
        std::vector<std::string> notices;
    } cases[] = {
        {"wider", false, 30, 88, {"COLUMNWIDTHCHANGED(0,2)[88,0]"}},
        {"released where pressed", false, 0, 60, {}},
        {"to the far left", false, -170, 1, {"COLUMNWIDTHCHANGED(0,2)[1,0]"}},
        {"to the far left with hiding", true, -170, 0, {"COLUMNWIDTHCHANGED(0,2)[0,0]"}},
    };
    for (const auto& c : cases)
    {
        // Each case starts again from 60, since the divider is looked for at a fixed place and the
        // case before has moved it.
        m_pGrid->SetColumnWidth(2, kColWidth);
        m_pGrid->EnableColumnHide(c.hide);
        ClearNotices();
        const CPoint press = ColumnDivider(2);
        // Sizing takes two steps: a move without a button finds the divider, and the press then
        // starts the sizing from that state.
        Move(press, 0);
        EXPECT_EQ(GMM_OVER_COLUMN_EDGE, m_pGrid->GetMouseMode()) << c.label;
        Press(press);
        EXPECT_EQ(GMM_SIZING_COLUMN, m_pGrid->GetMouseMode()) << c.label;
        const CPoint release(press.x + c.releaseX, press.y);
        Move(release);
        Release(release);
        EXPECT_EQ(c.width, m_pGrid->GetColumnWidth(2)) << c.label;
        EXPECT_EQ(c.notices, Notices()) << c.label;
        EXPECT_EQ(kColWidth, m_pGrid->GetColumnWidth(1)) << c.label;
        EXPECT_EQ(GMM_IDLE, m_pGrid->GetMouseMode()) << c.label;
        // A divider drag posts the command like a click, even when the width did not change.
        EXPECT_TRUE(CommandPosted(1)) << c.label;
    }
}

// The left part of a divider belongs to the column before it.
TEST_F(GridMouseTest, ALeftEdgeSizesTheColumnBefore)
{
    SetUpGrid();
    const CPoint press = ColumnDivider(2, 3);  // 3 pixels into column 3
    Move(press, 0);
    Press(press);
    Move(CPoint(press.x + 20, press.y));
    Release(CPoint(press.x + 20, press.y));
    // The pointer goes from x 183 to 203 and column 2 starts at 120, so the width is 83: the 20
    // pixels dragged plus the 3 between the divider and the press.
    EXPECT_EQ(kColWidth + 23, m_pGrid->GetColumnWidth(2));
    EXPECT_EQ(kColWidth, m_pGrid->GetColumnWidth(3));
}

TEST_F(GridMouseTest, AMergedHeaderSpansTheDraggedWidth)
{
    SetUpGrid();
    // Columns 2 and 3 now share one header cell from x 120 to 240, and its divider is gripped at x
    // 243.
    m_pGrid->MergeCells(0, 2, 0, 3);
    const CPoint press = ColumnDivider(3, 3);  // the divider right of the merged header
    Move(press, 0);
    Press(press);
    EXPECT_EQ(GMM_SIZING_COLUMN, m_pGrid->GetMouseMode());
    const CPoint release(press.x + 40, press.y);
    Release(release);
    // The block starts at column 2 (x 120) and now ends at the pointer.
    EXPECT_EQ(release.x - 2 * kColWidth, m_pGrid->GetColumnWidth(2) + m_pGrid->GetColumnWidth(3));
    // The last column of the block keeps its 60 and the first takes the rest: 283 - 120 = 163 for
    // both, so column 2 gets 103.
    EXPECT_EQ(kColWidth, m_pGrid->GetColumnWidth(3));
}

TEST_F(GridMouseTest, DraggingARowDivider)
{
    SetUpGrid();
    const CPoint press(kColWidth / 2, 4 * kRowHeight - 2);  // the bottom of row 3 in the fixed column
    Move(press, 0);
    EXPECT_EQ(GMM_OVER_ROW_EDGE, m_pGrid->GetMouseMode());
    Press(press);
    EXPECT_EQ(GMM_SIZING_ROW, m_pGrid->GetMouseMode());
    Move(CPoint(press.x, press.y + 15));
    Release(CPoint(press.x, press.y + 15));
    // The press lies 2 pixels above the row's bottom, so a drag of 15 makes the row 13 pixels
    // higher, not 15.
    EXPECT_EQ(press.y + 15 - 3 * kRowHeight, m_pGrid->GetRowHeight(3)) << "from the row's top to the pointer";
    EXPECT_TRUE(Notices().empty()) << "rows are not told";
    // A grid without row resizing has no row dividers.
    m_pGrid->SetRowResize(FALSE);
    // The same point that was a row edge before now leaves the grid idle.
    Move(press, 0);
    EXPECT_EQ(GMM_IDLE, m_pGrid->GetMouseMode());
}

// A double click on a divider fits the column or row to its contents. The hover move before it is
// needed here too, as it tells the grid which divider is meant.
TEST_F(GridMouseTest, DoubleClicksOnDividersAutoSize)
{
    SetUpGrid();
    m_pGrid->SetIgnoreHeader(FALSE);
    m_pGrid->SetItemText(4, 2, L"a long cell text");  // 160 pixels of text
    m_pGrid->SetColumnWidth(3, 0);
    // Column 3 has no width, so column 4 starts at x 180 and this point is 183. Two columns end
    // there, and the one that is visible has to be sized.
    const CPoint divider(3 * kColWidth + 3, kRowHeight / 2);  // left part of column 4, right of hidden column 3
    Move(divider, 0);
    m_pGrid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(divider.x, divider.y));
    EXPECT_GE(m_pGrid->GetColumnWidth(2), 160) << "the shown column left of the divider";
    EXPECT_EQ(0, m_pGrid->GetColumnWidth(3));

    m_pGrid->SetRowHeight(5, 80);
    // Rows 0 to 4 keep the standard height and row 5 is 80 high, so this is 2 pixels above its
    // lower edge.
    const CPoint rowDivider(kColWidth / 2, 5 * kRowHeight + 80 - 2);
    Move(rowDivider, 0);
    m_pGrid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(rowDivider.x, rowDivider.y));
    EXPECT_LT(m_pGrid->GetRowHeight(5), 80);
}

// In a grid of cells a double click on a text opens the edit and sends no notice; in list mode the
// same message is sent on to the parent as DBLCLK with the pointer position.
TEST_F(GridMouseTest, DoubleClicksOnCells)
{
    SetUpGrid();
    m_pGrid->SetRowResize(FALSE);
    const CPoint point = Middle(3, 2);
    Click(point);
    ClearNotices();
    m_pGrid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    EXPECT_TRUE(Notices().empty()) << "a grid of cells sends no double click";
    ASSERT_EQ(1u, m_pGrid->m_edits.size()) << "the text was double-clicked";

    m_pGrid->SetListMode(TRUE);
    ClearNotices();
    m_pGrid->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    const std::string expected = "DBLCLK(3,2)[" + std::to_string(point.x) + "," + std::to_string(point.y) + "]";
    EXPECT_EQ(std::vector<std::string>({expected}), Notices());
}

// A right click selects the whole row even outside list mode, and unlike a left click it posts no
// command.
TEST_F(GridMouseTest, RightClicks)
{
    SetUpGrid();
    m_pGrid->SetRowResize(FALSE);
    auto rightClick = [this](CPoint point) {
        m_pGrid->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(point.x, point.y));
        m_pGrid->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    };
    rightClick(Middle(4, 3));
    EXPECT_EQ("(4,3)", Focus());
    EXPECT_EQ("(4,0)-(4,5)", Range(m_pGrid->GetSelectedCellRange()));
    EXPECT_EQ(std::vector<std::string>({"RCLICK(4,3)"}), Notices());
    EXPECT_TRUE(CommandPosted(0));

    ClearNotices();
    rightClick(Middle(6, 0));
    EXPECT_EQ("(6,1)", Focus()) << "the first non-fixed cell of the row";
    rightClick(CPoint(395, 315));
    // The notice names the cell that was hit, (6,0), although the focus went to (6,1). Beside the
    // cells it carries -1 for both.
    EXPECT_EQ(std::vector<std::string>({"RCLICK(6,0)", "RCLICK(-1,-1)"}), Notices());

    // Inside a selection of several rows the click keeps it; outside it selects its row.
    m_pGrid->SetListMode(TRUE);
    Click(Middle(2, 2));
    Click(Middle(4, 2), MK_SHIFT);
    rightClick(Middle(3, 3));
    EXPECT_EQ("(2,0)-(4,5)", Range(m_pGrid->GetSelectedCellRange()));
    rightClick(Middle(7, 3));
    EXPECT_EQ("(7,0)-(7,5)", Range(m_pGrid->GetSelectedCellRange()));
}

TEST_F(GridMouseTest, ASecondPressOnTheFocusTextEditsOnRelease)
{
    SetUpGrid();
    // The read-only bit is cleared so that the grid may open an edit on this cell.
    m_pGrid->SetItemState(3, 2, m_pGrid->GetItemState(3, 2) & ~CELL_STATE_READONLY);
    const CPoint point = Middle(3, 2);
    Click(point);
    EXPECT_TRUE(m_pGrid->m_edits.empty());
    // The cell already has the focus, so this press does not select; it waits for either the
    // release or a move to decide between an edit and a drag.
    Press(point);
    EXPECT_EQ(GMM_EDIT_PENDING, m_pGrid->GetMouseMode());
    EXPECT_TRUE(m_pGrid->m_edits.empty()) << "not on the press";
    Release(point);
    ASSERT_EQ(1u, m_pGrid->m_edits.size());
    EXPECT_EQ(3, m_pGrid->m_edits[0].nRow);
    EXPECT_EQ(2, m_pGrid->m_edits[0].nCol);
    // The point handed to the edit is relative to the cell, so a click in the middle gives half
    // the width and half the height.
    EXPECT_EQ(CPoint(kColWidth / 2, kRowHeight / 2), m_pGrid->m_edits[0].point);
    EXPECT_EQ((UINT)VK_LBUTTON, m_pGrid->m_edits[0].nChar);

    // Moving with the button held turns the press into a drag attempt instead.
    ClearNotices();
    Press(point);
    Move(CPoint(point.x + 5, point.y));
    EXPECT_EQ(GMM_DRAG_PENDING, m_pGrid->GetMouseMode());
    EXPECT_EQ(std::vector<std::string>({"drag"}), m_pGrid->m_commands);
    Release(CPoint(point.x + 5, point.y));
    EXPECT_TRUE(m_pGrid->m_edits.empty());
    // Here CLICK comes before the selection notices, the reverse of a plain click, because the
    // selection was left alone until the release.
    EXPECT_EQ(std::vector<std::string>({"CLICK(3,2)", "SELCHANGING(3,2)", "SELCHANGED(3,2)"}), Notices());
}

TEST_F(GridMouseTest, TheWheelPostsScrolls)
{
    SetUpGrid();
    // A recorder of its own watches the grid, as the scroll messages are posted to the grid and
    // not to its parent.
    fwtest::MessageRecorder scrolls;
    scrolls.Keep({WM_VSCROLL});
    scrolls.Spy(m_pGrid->GetSafeHwnd(), "grid");
    // The number of steps is lines times delta over 120, cut to a whole number: 3 lines at 60 give
    // 1.5, so 1. With -1 the wheel turns pages, and half a notch gives none.
    const struct
    {
        int lines;
        short delta;
        WPARAM code;
        int count;
    } cases[] = {
        {3, 120, SB_LINEUP, 3}, {3, 60, SB_LINEUP, 1}, {3, -240, SB_LINEDOWN, 6},
        {-1, 120, SB_PAGEUP, 1}, {-1, 60, SB_PAGEUP, 0}, {-1, -360, SB_PAGEDOWN, 3},
    };
    for (const auto& c : cases)
    {
        m_pGrid->SetWheelLines(c.lines);
        scrolls.Clear();
        // WM_MOUSEWHEEL carries screen coordinates, unlike the button messages, so the point is
        // converted first.
        CPoint screen(50, 50);
        m_pGrid->ClientToScreen(&screen);
        m_pGrid->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)c.delta), MAKELPARAM(screen.x, screen.y));
        fwtest::PumpPending();
        const std::vector<fwtest::Msg> expected(c.count, fwtest::Msg{"grid", WM_VSCROLL, c.code, 0, fwtest::kBothParams});
        EXPECT_TRUE(scrolls.Matches("wheel", expected)) << "lines " << c.lines << ", delta " << c.delta;
    }
    scrolls.Unspy(m_pGrid->GetSafeHwnd());
}

// The timer runs from the press to the release, and only when a callback is set and answers 0. The
// three presses go through no callback, one that allows it and one that refuses.
TEST_F(GridMouseTest, AutoScrollTimerOnlyWithACallbackThatAllowsIt)
{
    SetUpGrid();
    Press(Middle(2, 2));
    EXPECT_EQ(0u, m_pGrid->AutoScrollTimer()) << "no callback object";
    Release(Middle(2, 2));

    CRecordingCB callback;
    m_pGrid->SetUserCB(&callback);
    Press(Middle(3, 2));
    EXPECT_EQ(1u, m_pGrid->AutoScrollTimer());
    Release(Middle(3, 2));
    EXPECT_EQ(0u, m_pGrid->AutoScrollTimer());
    callback.m_nBlind = 1;
    Press(Middle(4, 2));
    EXPECT_EQ(0u, m_pGrid->AutoScrollTimer());
    Release(Middle(4, 2));
    m_pGrid->SetUserCB(nullptr);
}

TEST_F(GridMouseTest, LeavingTheWindowEndsTheTipState)
{
    SetUpGrid();
    m_pGrid->EnableTitleTips(TRUE);
    Move(Middle(2, 2), 0);
    // The message is sent by hand, so the test does not depend on where the real pointer is.
    m_pGrid->SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(m_pGrid->GetTitleTips());
}

// With drag and drop on, a press on a selected cell waits for a drag; a release without one is
// a click that clears the selection. A header press with column reordering waits the same way.
TEST_F(GridMouseTest, PressesThatWaitForADrag)
{
    SetUpGrid();
    m_pGrid->EnableDragAndDrop(TRUE);
    m_pGrid->SetSelectedRange(2, 2, 3, 3);
    ClearNotices();
    // The pressed cell lies in the selection, so the focus moves at once while the selection has
    // to stay: it is what a drag would carry.
    Press(Middle(3, 3));
    EXPECT_EQ(GMM_DRAG_PENDING, m_pGrid->GetMouseMode());
    EXPECT_EQ("(3,3)", Focus());
    Release(Middle(3, 3));
    EXPECT_EQ(0, m_pGrid->GetSelectedCount());
    EXPECT_EQ(std::vector<std::string>({"CLICK(3,3)", "SELCHANGING(3,3)", "SELCHANGED(3,3)"}), Notices());
    EXPECT_TRUE(CommandPosted(1));

    m_pGrid->AllowReorderColumn(true);
    // Selected again so that there is something to lose: the header press clears the selection at
    // once, while the press on a selected cell kept it until the release.
    m_pGrid->SetSelectedRange(2, 2, 3, 3);
    Press(Middle(0, 4));
    EXPECT_EQ(GMM_DRAG_PENDING, m_pGrid->GetMouseMode());
    EXPECT_EQ(4, m_pGrid->m_nDragColumn);
    EXPECT_EQ(0, m_pGrid->GetSelectedCount());
    // The move with the button held is what starts the drag of the remembered column 4.
    Move(Middle(0, 2));
    EXPECT_EQ(std::vector<std::string>({"drag"}), m_pGrid->m_commands);
    Release(Middle(0, 2));
    EXPECT_EQ(GMM_IDLE, m_pGrid->GetMouseMode());
}

TEST_F(GridMouseTest, DestroyingTheGridTakesItsTipWindow)
{
    SetUpGrid();
    // The handle is fetched beforehand, since the grid cannot be asked for it once its window is
    // gone.
    const HWND hTip = m_pGrid->TipWindow();
    ASSERT_TRUE(::IsWindow(hTip));
    m_pGrid->DestroyWindow();
    EXPECT_FALSE(::IsWindow(hTip));
}
