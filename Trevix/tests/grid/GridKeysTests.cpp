// The grid's keys: navigation from the focus cell (rows and columns of size 0 stepped over, the
// ends of the grid, Tab across rows), the selection and notifications a move brings, scrolling
// the focus into view, the clipboard keys, typed characters starting an edit, and the selection
// operations the keys rest on.
#include "GridInputSupport.h"

#include <fwtest/MessageRecorder.h>

using namespace gridtest;

namespace
{
class GridKeysTest : public GridInputTest
{
protected:
    // 10 rows by 6 columns, all in view (360 x 300 of a 400 x 320 client).
    void SetUpAllInView(int nFixedCols = 1) { CreateInputGrid(400, 320, 10, 6, 1, nFixedCols); }
};

// Only NavigationInACellGrid compares the notices. The other tables leave them empty, which there
// does not mean that none are sent.
struct KeyCase
{
    const char* label;
    int row, col;  // focus before
    UINT key;
    bool shift, ctrl;
    int toRow, toCol;  // focus after
    std::vector<std::string> notices;
};
} // namespace

// Typing into a grid must be possible from the start of the process, before any system cell's
// editor has opened and closed. This test runs first in its binary to see the flag fresh.
TEST_F(GridKeysTest, AFreshProcessLetsTypingStartAnEdit)
{
    // The flag is static and so shared by all grids in the process. It must not be zero for typed
    // characters to start an edit.
    EXPECT_NE(0u, CGridCtrl::IsBindHotKey());
    SetUpAllInView();
    m_pGrid->SetFocusCell(2, 2);
    Char('7');
    ASSERT_EQ(1u, m_pGrid->m_edits.size());
    EXPECT_EQ(2, m_pGrid->m_edits[0].nRow);
    EXPECT_EQ(2, m_pGrid->m_edits[0].nCol);
    EXPECT_EQ((UINT)'7', m_pGrid->m_edits[0].nChar);
    // A typed character has no mouse position, so the edit is asked for with the point (-1,-1).
    EXPECT_EQ(CPoint(-1, -1), m_pGrid->m_edits[0].point);
}

TEST_F(GridKeysTest, NavigationInACellGrid)
{
    SetUpAllInView();
    // A key that cannot move the focus still sends both selection notices for the cell it stays
    // on, and Up or Down at the edge sends its own notice before them. Row 0 and column 0 are
    // fixed, so the first cell reached is (1,1): Tab from (2,5) goes to (3,1), not (3,0). All rows
    // are in view, so a page key goes straight to row 1 or row 9.
    const KeyCase cases[] = {
        {"right", 2, 2, VK_RIGHT, false, false, 2, 3, {"SELCHANGING(2,3)", "SELCHANGED(2,3)"}},
        {"right at the last column", 2, 5, VK_RIGHT, false, false, 2, 5, {"SELCHANGING(2,5)", "SELCHANGED(2,5)"}},
        {"left", 2, 3, VK_LEFT, false, false, 2, 2, {"SELCHANGING(2,2)", "SELCHANGED(2,2)"}},
        {"left stops at the fixed column", 2, 1, VK_LEFT, false, false, 2, 1, {"SELCHANGING(2,1)", "SELCHANGED(2,1)"}},
        {"down", 2, 2, VK_DOWN, false, false, 3, 2, {"SELCHANGING(3,2)", "SELCHANGED(3,2)"}},
        {"down on the last row", 9, 2, VK_DOWN, false, false, 9, 2,
         {"DOWNATBOTTOM(9,2)", "SELCHANGING(9,2)", "SELCHANGED(9,2)"}},
        {"up", 3, 2, VK_UP, false, false, 2, 2, {"SELCHANGING(2,2)", "SELCHANGED(2,2)"}},
        {"up on the first row", 1, 2, VK_UP, false, false, 1, 2,
         {"UPATTOP(1,2)", "SELCHANGING(1,2)", "SELCHANGED(1,2)"}},
        {"tab", 2, 2, VK_TAB, false, false, 2, 3, {"SELCHANGING(2,3)", "SELCHANGED(2,3)"}},
        {"tab at the end of a row", 2, 5, VK_TAB, false, false, 3, 1, {"SELCHANGING(3,1)", "SELCHANGED(3,1)"}},
        {"tab at the end of the grid", 9, 5, VK_TAB, false, false, 9, 5, {"SELCHANGING(9,5)", "SELCHANGED(9,5)"}},
        {"shift tab", 3, 3, VK_TAB, true, false, 3, 2, {"SELCHANGING(3,2)", "SELCHANGED(3,2)"}},
        {"shift tab at the start of a row", 3, 1, VK_TAB, true, false, 2, 5, {"SELCHANGING(2,5)", "SELCHANGED(2,5)"}},
        {"shift tab at the start of the grid", 1, 1, VK_TAB, true, false, 1, 1, {"SELCHANGING(1,1)", "SELCHANGED(1,1)"}},
        {"home", 4, 4, VK_HOME, false, false, 4, 1, {"SELCHANGING(4,1)", "SELCHANGED(4,1)"}},
        {"ctrl home", 4, 4, VK_HOME, false, true, 1, 1, {"SELCHANGING(1,1)", "SELCHANGED(1,1)"}},
        {"end", 4, 2, VK_END, false, false, 4, 5, {"SELCHANGING(4,5)", "SELCHANGED(4,5)"}},
        {"ctrl end", 4, 2, VK_END, false, true, 9, 5, {"SELCHANGING(9,5)", "SELCHANGED(9,5)"}},
        {"page up", 6, 3, VK_PRIOR, false, false, 1, 3, {"SELCHANGING(1,3)", "SELCHANGED(1,3)"}},
        {"page down", 3, 3, VK_NEXT, false, false, 9, 3, {"SELCHANGING(9,3)", "SELCHANGED(9,3)"}},
    };
    for (const KeyCase& c : cases)
    {
        // The focus is placed first and the records are cleared after it, so only notices caused
        // by the key are compared.
        m_pGrid->SetFocusCell(c.row, c.col);
        ClearNotices();
        Key(c.key, c.shift, c.ctrl);
        EXPECT_EQ(CCellID(c.toRow, c.toCol), m_pGrid->GetFocusCell()) << c.label << ": focus " << Focus();
        EXPECT_EQ(c.notices, Notices()) << c.label;
        // An unshifted move selects the cell it moved to, and only that cell.
        EXPECT_EQ(Range(CCellRange(c.toRow, c.toCol, c.toRow, c.toCol)), Range(m_pGrid->GetSelectedCellRange()))
            << c.label;
        // The anchor follows the focus even for Shift+Tab, where Shift means backwards and does
        // not extend the selection.
        EXPECT_EQ(CCellID(c.toRow, c.toCol), m_pGrid->Anchor()) << c.label;
    }
}

TEST_F(GridKeysTest, RowsAndColumnsOfSizeZeroAreSteppedOver)
{
    SetUpAllInView();
    // Columns 1, 3 and 5 and row 3 get size 0, which leaves columns 2 and 4 as the only data
    // columns to stop at. Left from column 2 therefore stays there. Tab from (2,4) finds no
    // further column, skips row 3 and lands on (4,2).
    m_pGrid->SetColumnWidth(3, 0);
    m_pGrid->SetRowHeight(3, 0);
    m_pGrid->SetColumnWidth(1, 0);
    m_pGrid->SetColumnWidth(5, 0);
    const KeyCase cases[] = {
        {"right", 2, 2, VK_RIGHT, false, false, 2, 4, {}},
        {"left", 2, 4, VK_LEFT, false, false, 2, 2, {}},
        {"left before a hidden first column", 2, 2, VK_LEFT, false, false, 2, 2, {}},
        {"down", 2, 2, VK_DOWN, false, false, 4, 2, {}},
        {"up", 4, 2, VK_UP, false, false, 2, 2, {}},
        {"home", 4, 4, VK_HOME, false, false, 4, 2, {}},
        {"end", 4, 2, VK_END, false, false, 4, 4, {}},
        {"tab past a hidden last column", 2, 4, VK_TAB, false, false, 4, 2, {}},
    };
    for (const KeyCase& c : cases)
    {
        m_pGrid->SetFocusCell(c.row, c.col);
        Key(c.key, c.shift, c.ctrl);
        EXPECT_EQ(CCellID(c.toRow, c.toCol), m_pGrid->GetFocusCell()) << c.label << ": focus " << Focus();
    }
}

// A grid without fixed columns: its column 0 is an ordinary column the keys reach.
TEST_F(GridKeysTest, LeftAndShiftTabReachColumnZeroWithoutFixedColumns)
{
    SetUpAllInView(0);
    // With no fixed column a row starts at column 0, so Shift+Tab from (3,0) wraps to the end of
    // the row above, (2,5), and Tab from (2,5) wraps to (3,0).
    const KeyCase cases[] = {
        {"left", 2, 1, VK_LEFT, false, false, 2, 0, {}},
        {"left at column 0", 2, 0, VK_LEFT, false, false, 2, 0, {}},
        {"shift tab", 2, 1, VK_TAB, true, false, 2, 0, {}},
        {"shift tab at column 0", 3, 0, VK_TAB, true, false, 2, 5, {}},
        {"home", 2, 4, VK_HOME, false, false, 2, 0, {}},
        {"tab at the end of a row", 2, 5, VK_TAB, false, false, 3, 0, {}},
    };
    for (const KeyCase& c : cases)
    {
        m_pGrid->SetFocusCell(c.row, c.col);
        Key(c.key, c.shift, c.ctrl);
        EXPECT_EQ(CCellID(c.toRow, c.toCol), m_pGrid->GetFocusCell()) << c.label << ": focus " << Focus();
    }
}

TEST_F(GridKeysTest, ShiftExtendsTheSelectionFromTheAnchor)
{
    SetUpAllInView();
    m_pGrid->SetFocusCell(2, 2);
    Key(VK_RIGHT);  // anchor (2,3)
    // The anchor stays at (2,3) while the focus goes down to (3,3) and (4,3) and then right to
    // (4,4). The selection is the box between the two, 3 rows by 2 columns, or 6 cells.
    Key(VK_DOWN, true);
    Key(VK_DOWN, true);
    Key(VK_RIGHT, true);
    EXPECT_EQ("(4,4)", Focus());
    EXPECT_EQ("(2,3)-(4,4)", Range(m_pGrid->GetSelectedCellRange()));
    EXPECT_EQ(6, m_pGrid->GetSelectedCount());
    // The move starts from the focus (4,4), not from the anchor (2,3), so the new selection is
    // (3,4).
    Key(VK_UP);  // without Shift the selection starts again
    EXPECT_EQ("(3,4)-(3,4)", Range(m_pGrid->GetSelectedCellRange()));
}

// Right in a grid of cells steps column by column, also when columns lie out of view; it
// scrolls the focus cell in when it leaves the view.
TEST_F(GridKeysTest, RightInACellGridStepsAndScrolls)
{
    // With columns of 60, column 2 ends at 180 and column 3 would end at 240, past the client
    // width of 200. The first Right can therefore stay unscrolled, and the next ones cannot.
    CreateInputGrid(200, 320, 10, 8);  // columns 3 and on are out of view
    m_pGrid->SetFocusCell(2, 1);
    Key(VK_RIGHT);
    EXPECT_EQ("(2,2)", Focus());
    EXPECT_EQ(0, m_pGrid->GetScrollPos32(SB_HORZ));
    // Five more steps take the focus from column 2 to column 7, the last one. Six steps to the
    // left then bring it back to column 1.
    for (int i = 0; i < 5; i++)
        Key(VK_RIGHT);
    EXPECT_EQ("(2,7)", Focus());
    EXPECT_GT(m_pGrid->GetScrollPos32(SB_HORZ), 0);
    EXPECT_TRUE(m_pGrid->IsCellVisible(2, 7));
    for (int i = 0; i < 6; i++)
        Key(VK_LEFT);
    EXPECT_EQ("(2,1)", Focus());
    EXPECT_TRUE(m_pGrid->IsCellVisible(2, 1));
    Shoot(L"grid_input_keys_scrolled.png");
}

TEST_F(GridKeysTest, DownScrollsTheFocusRowIntoView)
{
    // Rows 0 to 5 end at 180 and row 6 would end at 210, past the client height of 200. Ten steps
    // down from row 1 reach row 11, so the grid has to scroll on the way.
    CreateInputGrid(400, 200, 30, 6);  // rows 6 and on are out of view
    m_pGrid->SetFocusCell(1, 2);
    for (int i = 0; i < 10; i++)
        Key(VK_DOWN);
    EXPECT_EQ("(11,2)", Focus());
    EXPECT_TRUE(m_pGrid->IsCellVisible(11, 2));
    EXPECT_GT(m_pGrid->GetScrollPos32(SB_VERT), 0);
    // A page down moves the focus by the rows the page scrolled.
    const int top = m_pGrid->GetTopleftNonFixedCell(TRUE).row;
    // The top row is read before and after the key, so the test holds for any page size as long as
    // the focus moves by the same number of rows as the view.
    Key(VK_NEXT);
    const int scrolled = m_pGrid->GetTopleftNonFixedCell(TRUE).row - top;
    EXPECT_GT(scrolled, 0);
    EXPECT_EQ(CCellID(11 + scrolled, 2), m_pGrid->GetFocusCell());
    Key(VK_END, false, true);
    EXPECT_EQ("(29,5)", Focus());
    EXPECT_TRUE(m_pGrid->IsCellVisible(29, 5));
    // The first data cell comes with the scroll position back at 0, not merely with the cell in
    // view.
    Key(VK_HOME, false, true);
    EXPECT_EQ("(1,1)", Focus());
    EXPECT_EQ(0, m_pGrid->GetScrollPos32(SB_VERT));
}

// A list-mode grid selects whole rows; Right and Left there scroll to the first column out of
// view and leave the focus where it is when everything is in view.
TEST_F(GridKeysTest, ListModeSelectsRowsAndScrollsSideways)
{
    CreateInputGrid(200, 320, 10, 8);
    m_pGrid->SetListMode(TRUE);
    m_pGrid->SetSingleRowSelection(TRUE);
    m_pGrid->SetFocusCell(2, 1);
    Key(VK_DOWN);
    // The selected row includes the fixed column 0, although the focus itself is in column 1.
    EXPECT_EQ("(3,0)-(3,7)", Range(m_pGrid->GetSelectedCellRange()));
    POSITION pos = m_pGrid->GetFirstSelectedRowPosition();
    // GetNextSelectedRow moves pos on, and once no row is left it returns -1. The second call
    // shows that row 3 is the only one selected.
    EXPECT_EQ(3, m_pGrid->GetNextSelectedRow(pos));
    EXPECT_EQ(-1, m_pGrid->GetNextSelectedRow(pos));

    Key(VK_RIGHT);
    EXPECT_EQ("(3,3)", Focus());  // the first column out of view
    EXPECT_TRUE(m_pGrid->IsCellVisible(3, 3));
    EXPECT_GT(m_pGrid->GetScrollPos32(SB_HORZ), 0);
    // The column just left of the first one in view is the nearest hidden one. Column 0 is fixed
    // and does not scroll away, so a result of 0 would mean that nothing is hidden and the Left
    // check below would prove nothing.
    const int hiddenOnTheLeft = m_pGrid->GetTopleftNonFixedCell(TRUE).col - 1;
    ASSERT_GE(hiddenOnTheLeft, 1);
    Key(VK_LEFT);
    EXPECT_EQ(CCellID(3, hiddenOnTheLeft), m_pGrid->GetFocusCell()) << "the first column out of view on the left";
    // Moving sideways leaves the row selection as it was.
    EXPECT_EQ("(3,0)-(3,7)", Range(m_pGrid->GetSelectedCellRange()));
}

// Right from column 2 has no column out of view to go to and stays. Left still takes the focus to
// column 1, and Tab then goes to the first data column of the next row.
TEST_F(GridKeysTest, ListModeRightWithEverythingInViewStays)
{
    SetUpAllInView();
    m_pGrid->SetListMode(TRUE);
    m_pGrid->SetFocusCell(2, 2);
    Key(VK_RIGHT);
    EXPECT_EQ("(2,2)", Focus());
    Key(VK_LEFT);
    EXPECT_EQ("(2,1)", Focus());
    Key(VK_TAB);
    EXPECT_EQ("(3,1)", Focus()) << "Tab with the rest of the row in view goes on in the next row";
}

TEST_F(GridKeysTest, BlindKeyLeavesTheFocusForOnePress)
{
    SetUpAllInView();
    m_pGrid->SetFocusCell(2, 2);
    // The argument is the number of key presses to ignore. The first Down moves nothing and sends
    // no notice, and the second works as usual.
    m_pGrid->BlindKeyFocusCell(1);
    Key(VK_DOWN);
    EXPECT_EQ("(2,2)", Focus());
    EXPECT_TRUE(Notices().empty());
    Key(VK_DOWN);
    EXPECT_EQ("(3,2)", Focus());
}

// With this setting Tab leaves the focus cell and the selection alone and sends WM_NEXTDLGCTL to
// the parent. Both parameters are 0, which asks a dialog for the next control. The recorder sees
// it because CreateInputGrid lists that message among those to keep.
TEST_F(GridKeysTest, TabCanHandTheFocusToTheNextControl)
{
    SetUpAllInView();
    m_pGrid->ForceQuitFocusOnTab(true);
    m_pGrid->SetFocusCell(2, 2);
    Key(VK_TAB);
    EXPECT_EQ("(2,2)", Focus());
    EXPECT_TRUE(Notices().empty());
    EXPECT_TRUE(m_recorder.Matches("tab", {{"parent", WM_NEXTDLGCTL, 0, 0, fwtest::kBothParams}}));
}

// No focus cell is set here. The key takes (1,1) as its start and moves on from there, so Down
// ends at (2,1) and (1,1) must not be left with the focused bit.
TEST_F(GridKeysTest, WithoutAFocusCellTheFirstKeyStartsAtTheTopLeft)
{
    SetUpAllInView();
    Key(VK_DOWN);
    EXPECT_EQ("(2,1)", Focus());
    EXPECT_TRUE(m_pGrid->GetItemState(2, 1) & CELL_STATE_FOCUSED);
    EXPECT_FALSE(m_pGrid->GetItemState(1, 1) & CELL_STATE_FOCUSED);
}

// The overrides in CInputGrid only note the name of the command, so the clipboard is not touched
// and the cells keep their texts. A plain C gives no command and no edit either, since letters
// start an edit through WM_CHAR and not through WM_KEYDOWN.
TEST_F(GridKeysTest, ClipboardAndEditKeysReachTheVirtualCommands)
{
    SetUpAllInView();
    m_pGrid->SetFocusCell(2, 2);
    const struct
    {
        UINT key;
        bool shift, ctrl;
        std::vector<std::string> commands;
        size_t edits;
    } cases[] = {
        {'C', false, true, {"copy"}, 0},
        {VK_INSERT, false, true, {"copy"}, 0},
        {'V', false, true, {"paste"}, 0},
        {VK_INSERT, true, false, {"paste"}, 0},
        {'X', false, true, {"cut"}, 0},
        {'A', false, true, {"selectall"}, 0},
        {VK_DELETE, false, false, {"cuttext"}, 0},
        {'C', false, false, {}, 0},
        {VK_F2, false, false, {}, 1},
    };
    for (const auto& c : cases)
    {
        ClearNotices();
        Key(c.key, c.shift, c.ctrl);
        EXPECT_EQ(c.commands, m_pGrid->m_commands) << "key " << c.key;
        // An assertion and not an expectation, since the code after the loop reads m_edits[0].
        ASSERT_EQ(c.edits, m_pGrid->m_edits.size()) << "key " << c.key;
    }
    EXPECT_EQ(2, m_pGrid->m_edits[0].nRow);
    EXPECT_EQ(2, m_pGrid->m_edits[0].nCol);
    // F2 passes VK_LBUTTON as the character, so the editor can tell this start from a typed one.
    EXPECT_EQ((UINT)VK_LBUTTON, m_pGrid->m_edits[0].nChar);
    EXPECT_EQ("(2,2)", Focus());
}

// Each row changes one condition of the accepted digit: the character, the Ctrl key, or the shared
// flag, where 0 stands for a system cell that is editing.
TEST_F(GridKeysTest, WhichCharactersStartAnEdit)
{
    SetUpAllInView();
    m_pGrid->SetFocusCell(3, 4);
    const struct
    {
        const char* label;
        UINT ch;
        bool ctrl;
        unsigned long bound;
        size_t edits;
    } cases[] = {
        {"a digit", '5', false, 1, 1},
        {"escape", VK_ESCAPE, false, 1, 0},
        {"tab", VK_TAB, false, 1, 0},
        {"with ctrl", 'a', true, 1, 0},
        {"while a system cell edits", 'a', false, 0, 0},
    };
    for (const auto& c : cases)
    {
        ClearNotices();
        CGridCtrl::SetBindHotkey(c.bound);
        Char(c.ch, c.ctrl);
        EXPECT_EQ(c.edits, m_pGrid->m_edits.size()) << c.label;
    }
    // An IME character starts one whatever the shared flag says.
    m_pGrid->SendMessage(WM_IME_CHAR, 0x4E2D, 1);
    // The last case left the flag at 0, which is what the IME character above was sent under. It
    // is set back to 1 here because it is static and would otherwise stop typing in later tests of
    // the same process.
    CGridCtrl::SetBindHotkey(1);
    ASSERT_EQ(1u, m_pGrid->m_edits.size());
    EXPECT_EQ(0x4E2Du, m_pGrid->m_edits[0].nChar);
    EXPECT_EQ(3, m_pGrid->m_edits[0].nRow);
    EXPECT_EQ(4, m_pGrid->m_edits[0].nCol);
    // With Tab left to the dialog, Tab is typed like any character.
    ClearNotices();
    // Once the grid no longer handles Tab as a key, the same character that was refused in the
    // table starts an edit.
    m_pGrid->SetHandleTabKey(FALSE);
    Char(VK_TAB);
    EXPECT_EQ(1u, m_pGrid->m_edits.size());
}

// ---- Selection operations ------------------------------------------------------------------------

TEST_F(GridKeysTest, SelectionOperations)
{
    SetUpAllInView();
    m_pGrid->SetSelectedRange(2, 2, 3, 4);
    EXPECT_EQ(6, m_pGrid->GetSelectedCount());
    EXPECT_TRUE(m_pGrid->IsCellSelected(3, 4));
    // A range of -1 on all sides selects nothing and clears what was selected.
    m_pGrid->SetSelectedRange(-1, -1, -1, -1, FALSE, TRUE);
    EXPECT_EQ(0, m_pGrid->GetSelectedCount());

    m_pGrid->SelectAllCells();
    // Select-all covers the data cells only and leaves out the fixed row 0 and column 0.
    EXPECT_EQ("(1,1)-(9,5)", Range(m_pGrid->GetSelectedCellRange()));

    // A list-mode grid of single rows: select-all does nothing, a single row includes the fixed
    // column.
    m_pGrid->ResetSelectedRange();
    m_pGrid->SetListMode(TRUE);
    m_pGrid->SetSingleRowSelection(TRUE);
    m_pGrid->SelectAllCells();
    EXPECT_EQ(0, m_pGrid->GetSelectedCount());
    m_pGrid->SetSelectedSingleRow(4);
    EXPECT_EQ("(4,0)-(4,5)", Range(m_pGrid->GetSelectedCellRange()));
    m_pGrid->SetSelectedSingleRow(6);
    EXPECT_EQ("(6,0)-(6,5)", Range(m_pGrid->GetSelectedCellRange()));

    // Without single rows, a single row replaces what was selected too.
    m_pGrid->SetSingleRowSelection(FALSE);
    // Two whole rows are selected first, so the check below shows that both are dropped for row 5.
    m_pGrid->SetSelectedRange(2, 0, 3, 5);
    m_pGrid->SetSelectedSingleRow(5);
    EXPECT_EQ("(5,0)-(5,5)", Range(m_pGrid->GetSelectedCellRange()));
}

TEST_F(GridKeysTest, FocusCannotMoveWhenHeadersCannotBeClicked)
{
    SetUpAllInView();
    m_pGrid->SetFocusCell(2, 2);
    m_pGrid->SetListHeaderCanClick(FALSE);
    EXPECT_EQ(CCellID(-1, -1), m_pGrid->SetFocusCell(3, 3));
    EXPECT_EQ("(2,2)", Focus());
    // Once header clicks are allowed again the focus can move, and the call returns the old cell
    // (2,2), which the refused call had left unchanged.
    m_pGrid->SetListHeaderCanClick(TRUE);
    EXPECT_EQ(CCellID(2, 2), m_pGrid->SetFocusCell(0, 0));
    EXPECT_EQ("(1,1)", Focus()) << "a fixed cell asked for becomes the first non-fixed one";
}

// A checked change asks the parent with BEGINLABELEDIT before writing and with ENDLABELEDIT after
// it. A refusal of the first leaves the text unwritten, so no second notice follows. A refusal of
// the second puts the old text back. A grid that is not editable asks nothing.
TEST_F(GridKeysTest, ValidatedChangesAskTheParent)
{
    SetUpAllInView();
    // Plain cells start read-only.
    for (int row = 1; row <= 2; row++)
    {
        // Only the read-only bit is removed. Row 1 and column 3 are included because ClearCells
        // works on them at the end of the test.
        for (int col = 2; col <= 3; col++)
            m_pGrid->SetItemState(row, col, m_pGrid->GetItemState(row, col) & ~CELL_STATE_READONLY);
    }
    const struct
    {
        const char* label;
        int refuse;
        BOOL editable;
        const wchar_t* expected;
        std::vector<std::string> notices;
    } cases[] = {
        {"accepted", 0, TRUE, L"new", {"BEGINLABELEDIT(2,2)", "ENDLABELEDIT(2,2)"}},
        {"refused before", GRIDN_BEGINLABELEDIT, TRUE, L"r2c2", {"BEGINLABELEDIT(2,2)"}},
        {"undone after", GRIDN_ENDLABELEDIT, TRUE, L"r2c2", {"BEGINLABELEDIT(2,2)", "ENDLABELEDIT(2,2)"}},
        {"not editable", 0, FALSE, L"r2c2", {}},
    };
    for (const auto& c : cases)
    {
        // Each case starts from the old text, since the accepted case leaves "new" behind. Writing
        // it marks the cell as modified, so the mark is cleared next.
        m_pGrid->SetItemText(2, 2, L"r2c2");
        m_pGrid->SetModified(FALSE, 2, 2);
        m_pGrid->SetEditable(c.editable);
        m_parent.m_nRefuseCode = c.refuse;
        ClearNotices();
        m_pGrid->ValidateAndModifyCellContents(2, 2, L"new");
        EXPECT_EQ(Narrow(c.expected), Narrow(m_pGrid->GetItemText(2, 2))) << c.label;
        EXPECT_EQ(c.notices, Notices()) << c.label;
        if (c.refuse != GRIDN_ENDLABELEDIT)  // putting the old text back marks the cell, as any SetItemText
        {
            // The cell counts as modified only where the new text was really written: nothing
            // refused and the grid editable.
            EXPECT_EQ(c.refuse == 0 && c.editable, m_pGrid->GetModified(2, 2) != FALSE) << c.label;
        }
    }
    m_parent.m_nRefuseCode = 0;
    m_pGrid->SetEditable(TRUE);
    // Width 0 hides column 3, so of the four cells in the range only those in column 2 are
    // emptied.
    m_pGrid->SetColumnWidth(3, 0);
    m_pGrid->ClearCells(CCellRange(1, 2, 2, 3));
    EXPECT_EQ("", Narrow(m_pGrid->GetItemText(1, 2)));
    EXPECT_EQ("", Narrow(m_pGrid->GetItemText(2, 2)));
    EXPECT_EQ("r1c3", Narrow(m_pGrid->GetItemText(1, 3))) << "a hidden column is left alone";
}

// Selected cells repaint when the focus comes or goes only where they look different without it.
TEST_F(GridKeysTest, FocusChangesRepaintTheSelectionWhenItsLookChanges)
{
    SetUpAllInView();
    m_pGrid->SetSelectedRange(2, 2, 3, 3);
    CRect selection;
    ASSERT_TRUE(m_pGrid->GetCellRangeRect(m_pGrid->GetSelectedCellRange(), selection));
    const struct
    {
        UINT message;
        BOOL showAlike;
        bool repainted;
    } cases[] = {
        {WM_KILLFOCUS, TRUE, false}, {WM_KILLFOCUS, FALSE, true},
        {WM_SETFOCUS, TRUE, false}, {WM_SETFOCUS, FALSE, true},
    };
    for (const auto& c : cases)
    {
        // The setting is changed before the window is validated, so a repaint that the change
        // itself asks for is dropped and the update region holds only what the focus message adds.
        m_pGrid->SetShowSelectWhenLoseFocus(c.showAlike);
        ::ValidateRect(m_pGrid->GetSafeHwnd(), NULL);
        // Sending the message directly runs the handler of the grid without moving the real input
        // focus, so the result does not depend on which window is active.
        m_pGrid->SendMessage(c.message, 0, 0);
        CRect update;
        const BOOL bPending = ::GetUpdateRect(m_pGrid->GetSafeHwnd(), &update, FALSE);
        EXPECT_EQ(c.repainted, bPending != FALSE) << "message " << c.message << ", alike " << c.showAlike;
        if (c.repainted)
        {
            CRect both;
            both.UnionRect(update, selection);
            // Joining the selection to the update rectangle changes nothing only when the
            // selection already lies inside it. The update may be larger, but not smaller.
            EXPECT_EQ(update, both) << "the whole selection is repainted";
        }
    }
}
