// The grid's clipboard: the selection copied as text through the real clipboard, text pasted
// cell by cell, cut, the edit commands and their enabling.
#include "GridClipSupport.h"

#include <fw/CmdUI.h>
#include <fwtest/ClipboardHolder.h>
#include <fwtest/Text.h>

using namespace cliptest;

namespace
{
const std::string kEmpty = std::string();

struct CopyCase
{
    const char* label;
    std::vector<CCellID> selected;
    int nHiddenRow;  // height 0, or -1
    int nHiddenCol;  // width 0, or -1
    const char* expected;
};

// Records the answer instead of passing it to a menu item. The value stays -1 when no handler
// called Enable, which tells a missing handler from a disabled command.
class CRecordingCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn) override { m_nEnabled = bOn ? 1 : 0; }
    int m_nEnabled = -1;
};
} // namespace

TEST_F(ClipTest, CopyPutsTabbedRowsOnTheClipboardInBothTextFormats)
{
    // In the hidden case all nine cells of a 3 x 3 block are selected; with row 2 and column 2 at
    // size 0 only the four corners are left in the text.
    const CopyCase cases[] = {
        {"an unselected cell between two gives an empty field", {{1, 1}, {1, 3}}, -1, -1, "r1c1\t\tr1c3"},
        {"rows end in CR LF except the last", {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, -1, -1, "r1c1\tr1c2\r\nr2c1\tr2c2"},
        {"hidden rows and columns are left out",
         {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}},
         2,
         2,
         "r1c1\tr1c3\r\nr3c1\tr3c3"},
        {"a fixed row selected too", {{0, 1}, {1, 1}}, -1, -1, "r0c1\r\nr1c1"},
    };
    for (const CopyCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        Build();
        if (c.nHiddenRow >= 0)
            Grid().SetRowHeight(c.nHiddenRow, 0);
        if (c.nHiddenCol >= 0)
            Grid().SetColumnWidth(c.nHiddenCol, 0);
        Select(c.selected);
        // Known content beforehand, so that a copy which does nothing shows as "before" instead of
        // passing on the text of the previous case.
        PutOnClipboard({{CF_UNICODETEXT, Bytes(L"before")}});
        Grid().OnEditCopy();
        // Has the copied data rendered onto the clipboard and the grid's data source let go, so
        // the plain clipboard functions then read finished blocks.
        COleDataSource::FlushClipboard();
        EXPECT_EQ(c.expected, ClipboardUnicodeUtf8());
        EXPECT_EQ(c.expected, ClipboardBytes(CF_TEXT));
        // Each case builds its own grid, so the fixture is torn down by hand between them. The
        // test framework calls TearDown once more after the last case.
        TearDown();
    }
}

TEST_F(ClipTest, CopyKeepsChineseAndWhatTheCodePageLacksInUnicode)
{
    Build();
    Grid().SetItemText(1, 1, L"资金");
    Grid().SetItemText(1, 2, L"\U0001F600");
    Select({{1, 1}, {1, 2}});
    Grid().OnEditCopy();
    COleDataSource::FlushClipboard();
    EXPECT_EQ("资金\t\U0001F600", ClipboardUnicodeUtf8());
    const std::string gbk = Gbk("资金");
    // Gbk adds a terminating zero that ClipboardBytes stops in front of, so it is cut off before
    // comparing.
    EXPECT_EQ(gbk.substr(0, gbk.size() - 1) + "\t??", ClipboardBytes(CF_TEXT)) << "the ANSI text in code page 936";
}

TEST_F(ClipTest, WithoutASelectionNothingIsCopiedOrCut)
{
    Build();
    EXPECT_EQ(nullptr, Grid().CopyTextFromGrid());
    // Set after the direct call, so the two commands have something they could wrongly replace.
    PutOnClipboard({{CF_UNICODETEXT, Bytes(L"kept")}});
    Grid().OnEditCopy();
    Grid().OnEditCut();
    EXPECT_EQ("kept", ClipboardUnicodeUtf8());
    EXPECT_EQ(kEmpty, Changes());
}

namespace
{
// One text pasted at one start cell into a fresh grid of 5 rows by 4 columns, so the last row is 4
// and the last column 3.
struct PasteCase
{
    const char* label;
    const wchar_t* text;
    CCellID start;
    const char* changes;  // cells that differ from their own text afterwards
};
} // namespace

TEST_F(ClipTest, PasteSplitsRowsAtLineEndsAndCellsAtTabs)
{
    // Empty fields are treated by position. In "a\t\tb" the middle one empties cell (1,2), but the
    // tab at the end of "  a \t b\t" opens no third field and (1,3) keeps its text. An empty line
    // moves one row down without emptying anything. Starting at (1,3), "x" fills the last column,
    // "y" and "z" fall off, and "w" starts again at column 3 of the next row.
    const PasteCase cases[] = {
        {"a comma stays inside its cell", L"1,2\t3", {1, 1}, "(1,1)=1,2 (1,2)=3 "},
        {"CR LF between rows", L"a\tb\r\nc\td", {1, 1}, "(1,1)=a (1,2)=b (2,1)=c (2,2)=d "},
        {"LF between rows", L"a\nb", {1, 1}, "(1,1)=a (2,1)=b "},
        {"a lone CR between rows", L"a\rb", {1, 1}, "(1,1)=a (2,1)=b "},
        {"fields beyond the last column are dropped", L"x\ty\tz\r\nw", {1, 3}, "(1,3)=x (2,3)=w "},
        {"rows beyond the last are dropped", L"x\ny\nz", {3, 2}, "(3,2)=x (4,2)=y "},
        {"fields are trimmed", L"  a \t b\t", {1, 1}, "(1,1)=a (1,2)=b "},
        {"an empty line still takes a row", L"a\r\n\r\nb", {1, 1}, "(1,1)=a (3,1)=b "},
        {"an empty field empties its cell", L"a\t\tb", {1, 1}, "(1,1)=a (1,2)= (1,3)=b "},
        {"a refused text keeps the old one", L"bad\tok", {2, 1}, "(2,2)=ok "},
        {"Chinese text", L"资金\t持仓", {1, 1}, "(1,1)=资金 (1,2)=持仓 "},
    };
    for (const PasteCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        Build();
        PutOnClipboard({{CF_UNICODETEXT, Bytes(c.text)}});
        COleDataObject data;
        ASSERT_TRUE(data.AttachClipboard());
        // The last argument asks for the pasted cells to be selected; with FALSE the selection
        // count below stays 0.
        EXPECT_TRUE(Grid().PasteTextToGrid(c.start, &data, FALSE));
        EXPECT_EQ(c.changes, Changes());
        EXPECT_EQ(0, Grid().GetSelectedCount());
        // Lets go of the clipboard's data object before the next case replaces the clipboard
        // content.
        data.Release();
        TearDown();
    }
}

TEST_F(ClipTest, PasteSkipsHiddenRowsAndColumnsAndSelectsWhatItFilled)
{
    Build();
    Grid().SetRowHeight(2, 0);
    Grid().SetColumnWidth(2, 0);
    PutOnClipboard({{CF_UNICODETEXT, Bytes(L"a\tb\r\nc\td")}});
    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    // Hidden lines are stepped over, not filled: with row 2 and column 2 at size 0, "b" lands in
    // column 3 and "c" in row 3. No field of the text is lost.
    EXPECT_TRUE(Grid().PasteTextToGrid(CCellID(1, 1), &data, TRUE));
    EXPECT_EQ("(1,1)=a (1,3)=b (3,1)=c (3,3)=d ", Changes());
    // The range is the box around the selected cells, so it runs from 1 to 3 both ways across the
    // hidden row and column.
    const CCellRange selected = Grid().GetSelectedCellRange();
    EXPECT_EQ(1, selected.GetMinRow());
    EXPECT_EQ(1, selected.GetMinCol());
    EXPECT_EQ(3, selected.GetMaxRow());
    EXPECT_EQ(3, selected.GetMaxCol());
}

namespace
{
struct SourceCase
{
    const char* label;
    std::vector<ClipData> formats;
    const char* changes;
};
} // namespace

TEST_F(ClipTest, PasteReadsUnicodeFirstAndAnsiOnlyWhenThatIsAll)
{
    // Lengths are given where zeros matter. std::string("ansi", 5) takes the terminator along, and
    // "x\0y\0" with length 4 is two UTF-16 units with no terminator; without the length it would
    // end after "x".
    const SourceCase cases[] = {
        {"Unicode wins over ANSI", {{CF_TEXT, std::string("ansi", 5)}, {CF_UNICODETEXT, Bytes(L"统一")}}, "(1,1)=统一 "},
        {"ANSI alone is read in the code page", {{CF_TEXT, Gbk("资金\t持仓")}}, "(1,1)=资金 (1,2)=持仓 "},
        {"ANSI without a terminator is read to the block's end", {{CF_TEXT, std::string("abc")}}, "(1,1)=abc "},
        {"Unicode without a terminator is read to the block's end",
         {{CF_UNICODETEXT, std::string("x\0y\0", 4)}},
         "(1,1)=xy "},
    };
    for (const SourceCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        Build();
        COleDataSource* pSource = MakeSource(c.formats);
        COleDataObject data;
        // FALSE means the data object does not take over the source's reference. The source stays
        // the test's own, so the object is released before the source is deleted.
        data.Attach(pSource->GetDataObject(), FALSE);
        EXPECT_TRUE(Grid().PasteTextToGrid(CCellID(1, 1), &data, FALSE));
        EXPECT_EQ(c.changes, Changes());
        data.Release();
        delete pSource;
        TearDown();
    }
}

TEST_F(ClipTest, PasteRefusesWithoutTextOrOntoACellThatCannotBeEdited)
{
    Build();
    std::unique_ptr<COleDataSource> pText(MakeSource({{CF_UNICODETEXT, Bytes(L"x")}}));
    // A bitmap format, so the source does offer data, but none of it as text.
    std::unique_ptr<COleDataSource> pNoText(MakeSource({{CF_DIB, std::string(8, '\0')}}));
    COleDataObject text;
    text.Attach(pText->GetDataObject(), FALSE);
    COleDataObject noText;
    noText.Attach(pNoText->GetDataObject(), FALSE);

    EXPECT_FALSE(Grid().PasteTextToGrid(CCellID(1, 1), &noText, TRUE)) << "no text offered";
    EXPECT_FALSE(Grid().PasteTextToGrid(CCellID(-1, 1), &text, TRUE)) << "no start cell";
    EXPECT_FALSE(Grid().PasteTextToGrid(CCellID(1, 1), NULL, TRUE)) << "no data";
    // The refusals build on one another. Cell (1,1) is made read-only first; the check of the
    // grid's own switch then uses (2,2), which can still be edited, so only the switch can be the
    // cause.
    Grid().SetItemState(1, 1, Grid().GetItemState(1, 1) | CELL_STATE_READONLY);
    EXPECT_FALSE(Grid().PasteTextToGrid(CCellID(1, 1), &text, TRUE)) << "a read-only start cell";
    Grid().SetEditable(FALSE);
    EXPECT_FALSE(Grid().PasteTextToGrid(CCellID(2, 2), &text, TRUE)) << "a grid that is not editable";
    EXPECT_EQ(kEmpty, Changes());
    text.Release();
    noText.Release();
}

TEST_F(ClipTest, CutCopiesTheSelectionAndEmptiesItsCells)
{
    Build();
    Select({{1, 1}, {1, 2}});
    Grid().OnEditCut();
    COleDataSource::FlushClipboard();
    EXPECT_EQ("r1c1\tr1c2", ClipboardUnicodeUtf8());
    EXPECT_EQ("(1,1)= (1,2)= ", Changes());
    // Cutting counts as an edit, so the emptied cell is marked as modified.
    EXPECT_TRUE(Grid().GetModified(1, 1));

    // A grid that is not editable keeps its cells and the clipboard.
    Select({{2, 1}});
    Grid().SetEditable(FALSE);
    PutOnClipboard({{CF_UNICODETEXT, Bytes(L"kept")}});
    Grid().OnEditCut();
    // Called directly as well as through the command, since the function has to respect the switch
    // by itself.
    Grid().CutSelectedText();
    EXPECT_EQ("kept", ClipboardUnicodeUtf8());
    EXPECT_EQ("(1,1)= (1,2)= ", Changes());
}

// Another program holds the clipboard open: the cut text never reaches it, so the cells keep it.
TEST_F(ClipTest, CutKeepsTheCellsWhenTheClipboardRefusesTheText)
{
    Build();
    // Clears the modified marks, so that a mark found after the refused cut could only come from
    // the cut.
    Grid().SetModified(FALSE);
    Select({{1, 1}, {1, 2}});
    PutOnClipboard({{CF_UNICODETEXT, Bytes(L"kept")}});
    {
        // Holds the clipboard until the end of this block. The cut has to run inside it, and the
        // clipboard is read only after it is free again.
        fwtest::ClipboardHolder other;
        ASSERT_TRUE(other.Held());
        Grid().OnEditCut();
    }
    EXPECT_EQ(kEmpty, Changes()) << "no cell emptied";
    EXPECT_FALSE(Grid().GetModified(1, 1));
    EXPECT_EQ("kept", ClipboardUnicodeUtf8());

    // Once the clipboard is free the same cut goes through.
    Grid().OnEditCut();
    // The second cut works on the same selection, which the refused one has left in place.
    COleDataSource::FlushClipboard();
    EXPECT_EQ("r1c1\tr1c2", ClipboardUnicodeUtf8());
    EXPECT_EQ("(1,1)= (1,2)= ", Changes());
}

TEST_F(ClipTest, PasteCommandStartsAtTheSelectionElseTheFocusCell)
{
    Build();
    // Two cells on a diagonal, with the focus elsewhere: the paste has to start at the selection's
    // top-left cell and not at (1,1).
    Select({{2, 2}, {3, 3}});
    Grid().SetFocusCell(1, 1);
    PutOnClipboard({{CF_UNICODETEXT, Bytes(L"p\tq")}});
    Grid().OnEditPaste();
    EXPECT_EQ("(2,2)=p (2,3)=q ", Changes()) << "the selection's top-left cell";
    // "p" and "q" make two cells. The old selection is replaced, as (3,3) would otherwise bring
    // the count to 3.
    EXPECT_EQ(2, Grid().GetSelectedCount()) << "the pasted cells are selected";

    // With no selection left, the same clipboard text goes to the focus cell.
    Grid().ResetSelectedRange();
    Grid().OnEditPaste();
    EXPECT_EQ("(1,1)=p (1,2)=q (2,2)=p (2,3)=q ", Changes()) << "the focus cell";

    Grid().SetEditable(FALSE);
    PutOnClipboard({{CF_UNICODETEXT, Bytes(L"no")}});
    Grid().OnEditPaste();
    EXPECT_EQ("(1,1)=p (1,2)=q (2,2)=p (2,3)=q ", Changes()) << "a grid that is not editable";
    Shoot(L"grid_clip_pasted.png");
}

TEST_F(ClipTest, SelectAllTellsTheParentAroundTheChange)
{
    Build();
    // The press cell and the focus cell are set apart on purpose: the notice before the change
    // carries the press cell (2,2), the one after it the focus cell (3,1).
    Grid().SetPress(2, 2);
    Grid().SetFocusCell(3, 1);
    // Drops what setting the focus may have sent, so just the two notices of the command are
    // counted.
    m_parent.m_notices.clear();
    Grid().OnEditSelectAll();
    // 5 rows by 4 columns less the fixed row and column leave 4 x 3 = 12.
    EXPECT_EQ(12, Grid().GetSelectedCount()) << "every cell that is not fixed";
    ASSERT_EQ(2u, m_parent.m_notices.size());
    EXPECT_EQ(GRIDN_SELCHANGING, m_parent.m_notices[0].nCode);
    EXPECT_EQ(2, m_parent.m_notices[0].nRow);
    EXPECT_EQ(GRIDN_SELCHANGED, m_parent.m_notices[1].nCode);
    EXPECT_EQ(3, m_parent.m_notices[1].nRow);
    EXPECT_EQ(1, m_parent.m_notices[1].nCol);
}

TEST_F(ClipTest, EditCommandsAreEnabledByTheirRules)
{
    Build();
    // Sends the update request through the grid's command routing, as a menu would. FALSE keeps a
    // command without a handler from being disabled automatically, so it would come back as -1 and
    // not as 0.
    auto state = [&](UINT nID) {
        CRecordingCmdUI ui;
        ui.m_nID = nID;
        ui.DoUpdate(&Grid(), FALSE);
        return ui.m_nEnabled;
    };
    PutOnClipboard({{CF_UNICODETEXT, Bytes(L"x")}});
    EXPECT_EQ(0, state(ID_EDIT_COPY)) << "nothing selected";
    EXPECT_EQ(0, state(ID_EDIT_CUT));
    EXPECT_EQ(0, state(ID_EDIT_PASTE)) << "no focus cell";
    EXPECT_EQ(1, state(ID_EDIT_SELECT_ALL));

    Select({{1, 1}});
    Grid().SetFocusCell(1, 1);
    EXPECT_EQ(1, state(ID_EDIT_COPY));
    EXPECT_EQ(1, state(ID_EDIT_CUT));
    EXPECT_EQ(1, state(ID_EDIT_PASTE));

    // An empty list just empties the clipboard; the selection and the focus cell stay, so the
    // missing text alone disables the command.
    PutOnClipboard({});
    EXPECT_EQ(0, state(ID_EDIT_PASTE)) << "no text on the clipboard";
    PutOnClipboard({{CF_TEXT, std::string("ansi", 5)}});
    EXPECT_EQ(1, state(ID_EDIT_PASTE)) << "ANSI text is text too";

    Grid().SetEditable(FALSE);
    // Copying changes no cell, so it stays enabled while cut and paste go off.
    EXPECT_EQ(1, state(ID_EDIT_COPY));
    EXPECT_EQ(0, state(ID_EDIT_CUT));
    EXPECT_EQ(0, state(ID_EDIT_PASTE));
    Grid().EnableSelection(FALSE);
    EXPECT_EQ(0, state(ID_EDIT_SELECT_ALL));
}

TEST_F(ClipTest, AVirtualGridCopiesTheTextsItsOwnerGives)
{
    // Made without Build, which would store a text in each cell; here the texts have to come from
    // the parent.
    m_pClip = new CClipGrid;
    Make(m_pClip);
    Grid().SetVirtualMode(TRUE);
    Grid().SetRowCount(4);
    Grid().SetColumnCount(3);
    Grid().SetFixedRowCount(1);
    Grid().SetFixedColumnCount(1);
    Grid().ResetVirtualOrder();
    // Rows 1 to 2 by columns 1 to 2, the four cells expected in the copied text.
    Grid().SetSelectedRange(1, 1, 2, 2, FALSE, TRUE);
    ASSERT_EQ(4, Grid().GetSelectedCount());
    m_parent.m_notices.clear();
    Grid().OnEditCopy();
    COleDataSource::FlushClipboard();
    EXPECT_EQ("r1c1\tr1c2\r\nr2c1\tr2c2", ClipboardUnicodeUtf8()) << "the owner's texts, not empty fields";
    ASSERT_FALSE(m_parent.m_notices.empty());
    // The hint comes before the other notices, so the owner can prepare the whole range before
    // single texts are asked for. A last hint with row -1 closes it.
    EXPECT_EQ(GRIDN_ODCACHEHINT, m_parent.m_notices.front().nCode);
    EXPECT_EQ(1, m_parent.m_notices.front().range.GetMinRow());
    EXPECT_EQ(GRIDN_ODCACHEHINT, m_parent.m_notices.back().nCode);
    EXPECT_EQ(-1, m_parent.m_notices.back().range.GetMinRow()) << "the hint ends after the copy";
}

namespace
{
// Holds Ctrl in the thread's keyboard state while it lives, as GetKeyState sees it.
class CCtrlHeld
{
public:
    // Saves all 256 key states and sets Ctrl alone to down, whose sign is the high bit 0x80. The
    // destructor puts the saved states back, so later tests do not see Ctrl held even when a check
    // has failed.
    CCtrlHeld()
    {
        ::GetKeyboardState(m_saved);
        BYTE keys[256];
        memcpy(keys, m_saved, sizeof(keys));
        keys[VK_CONTROL] = 0x80;
        ::SetKeyboardState(keys);
    }
    ~CCtrlHeld() { ::SetKeyboardState(m_saved); }

private:
    BYTE m_saved[256];
};

// Sends the pair of messages a key press makes. The 1 is a repeat count of one; the two top bits
// in 0xC0000001 say that the key was down and is now released. SendMessage returns after the grid
// has handled the key, so results can be checked at once.
void Key(CGridCtrl& grid, UINT nKey)
{
    grid.SendMessage(WM_KEYDOWN, nKey, 1);
    grid.SendMessage(WM_KEYUP, nKey, 0xC0000001);
}
} // namespace

TEST_F(ClipTest, TheClipboardKeysCopyCutPasteAndSelectAll)
{
    Build();
    Grid().SetFocus();
    Select({{1, 1}, {1, 2}});
    {
        CCtrlHeld ctrl;
        Key(Grid(), 'C');
        COleDataSource::FlushClipboard();
        EXPECT_EQ("r1c1\tr1c2", ClipboardUnicodeUtf8()) << "Ctrl+C";

        // The text equals the one Ctrl+C left, so it is the emptied cells below that show the cut
        // took place.
        Key(Grid(), 'X');
        COleDataSource::FlushClipboard();
        EXPECT_EQ("r1c1\tr1c2", ClipboardUnicodeUtf8()) << "Ctrl+X";
        EXPECT_EQ("(1,1)= (1,2)= ", Changes());

        // Moves the selection away from the cut cells, so the paste shows that it follows the new
        // place: (3,2) and (3,3).
        Grid().ResetSelectedRange();
        Select({{3, 2}});
        Key(Grid(), 'V');
        EXPECT_EQ("(1,1)= (1,2)= (3,2)=r1c1 (3,3)=r1c2 ", Changes()) << "Ctrl+V at the selection";

        Key(Grid(), 'A');
        EXPECT_EQ(12, Grid().GetSelectedCount()) << "Ctrl+A";
    }
}

TEST_F(ClipTest, PasteIntoACellBeingEditedGoesToItsEdit)
{
    Build();
    ShowAndSettle();
    Grid().SetFocusCell(2, 2);
    const CPoint middle = Centre(2, 2);
    // The loop sends two complete clicks to the same point, each with its button release.
    for (int i = 0; i < 2; i++)
    {
        Grid().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(middle.x, middle.y));
        Grid().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(middle.x, middle.y));
    }
    ASSERT_TRUE(Grid().IsItemEditing(2, 2)) << "a second click on the focus cell opens its edit";
    CWnd* pEdit = Grid().GetCell(2, 2)->GetEditWnd();
    ASSERT_NE(nullptr, pEdit);

    // With no selection, the paste could still go to the focus cell (2,2), the very cell being
    // edited; the open edit must take the text first.
    Grid().ResetSelectedRange();
    PutOnClipboard({{CF_UNICODETEXT, Bytes(L"资金\tx")}});
    Grid().OnEditPaste();
    CString text;
    pEdit->GetWindowText(text);
    // The tab arrives unchanged: text for the edit is not split into fields as text for cells is.
    EXPECT_EQ("资金\tx", fwtest::Utf8(text)) << "the edit took the clipboard text in place of its own";
    EXPECT_EQ(kEmpty, Changes()) << "no cell changed yet";
}
