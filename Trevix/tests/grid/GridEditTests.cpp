// In-place editing on a shown grid: opening by keys and clicks, the keys that end an edit
// (Enter, Tab, Esc, arrows), what the parent and the callback object are told, refusals, the
// editable rules, the edit's growth and font, the system cell's hot-key flag, and an edit whose
// grid or cell goes while it is open.
#include "GridInputSupport.h"

#include <Trevix/FaceScheme.h>
#include <Trevix/GridCellSys.h>
#include <Trevix/InPlaceEdit.h>
#include <fwtest/Pump.h>
#include <fwtest/Text.h>

using namespace gridtest;

namespace
{
// Records what the grid tells its callback object about edits; the end's answer and a
// replacement of the new text are the test's to choose.
class CEditRecordingCB : public CGridCtrlCB
{
public:
    void OnFixedRowClickCB(CCellID&) override {}
    void OnFixedColumnClickCB(CCellID&) override {}
    void OnHScrollCB() override {}
    void OnVScrollCB() override {}
    void OnGridMoveCB(int, int) override {}
    // The texts are recorded before any replacement, so m_ends shows what the user typed even when
    // the test changes it. strNew is passed by reference, and writing to it changes what the grid
    // stores; an answer of 0 rejects the edit.
    unsigned long OnEndEditCellCB(long nRow, long nCol, CString& strOld, CString& strNew) override
    {
        m_ends.push_back(std::to_string(nRow) + "," + std::to_string(nCol) + ":" + Narrow(strOld) + ">" + Narrow(strNew));
        if (!m_strReplacement.IsEmpty())
        {
            strNew = m_strReplacement;
        }
        return m_nAnswer;
    }
    // Receives the whole text of the edit after each change, not the single character: typing "ab"
    // records "a" and then "ab".
    unsigned long OnEditingCB(long, long, const CString& strText) override
    {
        m_editing.push_back(Narrow(strText));
        return 0;
    }

    unsigned long m_nAnswer = 1;
    CString m_strReplacement;
    // One entry for each ended edit, as row,column:old>new, for example "2,2:r2c2>ab".
    std::vector<std::string> m_ends;
    std::vector<std::string> m_editing;
};

class GridEditTest : public GridInputTest
{
protected:
    // 6 rows by 5 columns (one fixed of each), 300 x 180 of a 400 x 250 client; every cell
    // editable; the grid has the keyboard focus and (2, 2) is the focus cell.
    void SetUp() override
    {
        CreateInputGrid(400, 250, 6, 5, 1, 1);
        m_pGrid->m_bOpenEditors = true;
        // Starts at 1 in both directions to leave out the fixed row and column. Only the read-only
        // bit is cleared; the other state bits stay.
        for (int row = 1; row < 6; row++)
        {
            for (int col = 1; col < 5; col++)
            {
                m_pGrid->SetItemState(row, col, m_pGrid->GetItemState(row, col) & ~CELL_STATE_READONLY);
                m_pGrid->SetModified(FALSE, row, col);
            }
        }
        // The grid has a modified mark of its own beside those of its cells. It is cleared last so
        // that tests can tell whether an edit set it.
        m_pGrid->SetModified(FALSE);
        ::SetForegroundWindow(m_parent.GetSafeHwnd());
        ::SetActiveWindow(m_parent.GetSafeHwnd());
        m_pGrid->SetFocus();
        // By default an edit ends when it loses the focus, so without a focus that really arrives
        // the tests would fail for reasons of their own.
        ASSERT_EQ(m_pGrid->GetSafeHwnd(), ::GetFocus());
        m_pGrid->SetFocusCell(2, 2);
        // Comes last, so that notices caused by the set-up are not counted in a test.
        ClearNotices();
    }

    void TearDown() override
    {
        // A callback object is a local of its test. If an ASSERT left the test early, the grid
        // would still point to it here, so the pointer is dropped before the grid is torn down.
        m_pGrid->SetUserCB(nullptr);
        GridInputTest::TearDown();
    }

    // Null when no edit is open. The window is looked up on every call because an edit frees
    // itself when it closes, so a pointer kept over a key or click could be stale.
    CInPlaceEdit* Editor() const
    {
        return static_cast<CInPlaceEdit*>(
            CWnd::FromHandlePermanent(::GetDlgItem(m_pGrid->GetSafeHwnd(), IDC_INPLACE_CONTROL)));
    }
    // Needs an open edit; the tests assert that Editor() is not null before they call this.
    std::string EditorText() const
    {
        CString text;
        Editor()->GetWindowText(text);
        return Narrow(text);
    }
    // Types into the edit as the keyboard would: characters as WM_CHAR, keys as WM_KEYDOWN.
    void TypeIntoEditor(const char* pszText)
    {
        for (const char* p = pszText; *p != '\0'; p++)
        {
            Editor()->SendMessage(WM_CHAR, (WPARAM)*p, 1);
        }
    }
    void EditorKey(UINT nVirtKey, bool bCtrl = false)
    {
        // Lives until the function ends, so Ctrl counts as held while the message is handled.
        HeldKeys held(false, bCtrl);
        Editor()->SendMessage(WM_KEYDOWN, nVirtKey, 1);
    }
    // Starts an edit of the focus cell by typing a character into the grid (its posted first
    // character is handled).
    void StartByTyping(UINT nChar)
    {
        Char(nChar);
        fwtest::PumpPending();
    }
    // Starts an edit of the focus cell as F2 or a click does (VK_LBUTTON).
    void StartAsClicked()
    {
        Key(VK_F2);
        fwtest::PumpPending();
    }
    // The parent's edit notifications only.
    std::vector<std::string> EditNotices() const
    {
        // Both edit notices contain this text, so the filter keeps beginnings and ends in the
        // order they came and drops selection and focus notices.
        std::vector<std::string> result;
        for (const std::string& text : Notices())
        {
            if (text.find("LABELEDIT") != std::string::npos)
                result.push_back(text);
        }
        return result;
    }
    CRect EditorRectInGrid() const
    {
        // The window rectangle comes in screen coordinates; it is converted so that it can be
        // compared with what GetCellRect returns.
        CRect rect;
        Editor()->GetWindowRect(rect);
        m_pGrid->ScreenToClient(rect);
        return rect;
    }
};

typedef std::vector<std::string> Texts;
} // namespace

TEST_F(GridEditTest, AClickOnTheFocusCellOpensTheEditAndEnterStoresItsText)
{
    // SetUp put the focus on (2,2). It is moved away so that the first click has a focus to move
    // and the second one finds it there.
    m_pGrid->SetFocusCell(3, 3);
    Click(Middle(2, 2));
    ASSERT_EQ(nullptr, Editor()) << "the first click only moves the focus";
    Click(Middle(2, 2));
    ASSERT_NE(nullptr, Editor());

    CRect rcCell;
    ASSERT_TRUE(m_pGrid->GetCellRect(2, 2, rcCell));
    EXPECT_EQ(rcCell, EditorRectInGrid());
    EXPECT_EQ("r2c2", EditorText());
    int nStart = -1, nEnd = -1;
    // 0 to 4 covers all of "r2c2", so the first character typed replaces the whole text.
    Editor()->GetSel(nStart, nEnd);
    EXPECT_EQ(0, nStart);
    EXPECT_EQ(4, nEnd);
    EXPECT_EQ(Editor()->GetSafeHwnd(), ::GetFocus());
    // (The system edit takes WS_BORDER out of its style and draws the border itself.)
    EXPECT_EQ((DWORD)(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL),
              Editor()->GetStyle() & (WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_RIGHT | ES_CENTER));
    EXPECT_TRUE(m_pGrid->IsItemEditing(2, 2));
    EXPECT_EQ(Editor(), m_pGrid->GetCell(2, 2)->GetEditWnd());
    EXPECT_EQ(Texts({"BEGINLABELEDIT(2,2)"}), EditNotices());

    TypeIntoEditor("new");
    EXPECT_EQ("new", EditorText());
    Shoot(L"grid_edit_open.png");
    // A click inside the edit only places the caret.
    Editor()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    Editor()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    ASSERT_NE(nullptr, Editor());

    // The edit closes and frees itself within this call.
    Editor()->SendMessage(WM_CHAR, VK_RETURN, 1);
    EXPECT_EQ(nullptr, Editor());
    EXPECT_EQ("new", Narrow(m_pGrid->GetItemText(2, 2)));
    EXPECT_TRUE(m_pGrid->GetModified(2, 2));
    EXPECT_FALSE(m_pGrid->IsItemEditing(2, 2));
    EXPECT_EQ(nullptr, m_pGrid->GetCell(2, 2)->GetEditWnd());
    EXPECT_EQ(m_pGrid->GetSafeHwnd(), ::GetFocus());
    EXPECT_EQ(Texts({"BEGINLABELEDIT(2,2)", "ENDLABELEDIT(2,2)"}), EditNotices());
    EXPECT_EQ("(2,2)", Focus());
}

TEST_F(GridEditTest, AClickOnAnotherCellEndsTheEdit)
{
    StartAsClicked();
    ASSERT_NE(nullptr, Editor());
    TypeIntoEditor("moved");
    // The edited cell stores its text, and since (3,3) was not the focus cell before the click, no
    // edit opens there.
    Click(Middle(3, 3));
    EXPECT_EQ(nullptr, Editor());
    EXPECT_EQ("moved", Narrow(m_pGrid->GetItemText(2, 2)));
    EXPECT_EQ(Texts({"BEGINLABELEDIT(2,2)", "ENDLABELEDIT(2,2)"}), EditNotices());
}

TEST_F(GridEditTest, TheCharacterTypedIntoTheGridStartsTheEdit)
{
    struct Case
    {
        const char* label;
        UINT nChar;
        const char* text;  // the edit's text once the first character is handled
    };
    const Case cases[] = {
        {"a letter replaces the text", 'x', "x"},
        {"a Chinese character replaces it too", 0x8D44, "资"},
        {"backspace clears it", VK_BACK, ""},
        {"a space only selects it", ' ', "r2c2"},
    };
    for (const Case& c : cases)
    {
        // Opening the edit and filling in the first character are two steps: the character is
        // posted and arrives only when messages are pumped, which StartByTyping does.
        StartByTyping(c.nChar);
        ASSERT_NE(nullptr, Editor()) << c.label;
        CString text;
        // Read as wide text and compared as UTF-8, since one of the cases types a character
        // outside ASCII.
        Editor()->GetWindowText(text);
        EXPECT_EQ(c.text, fwtest::Utf8(text)) << c.label;
        // Escape leaves "r2c2" in the cell, so each case starts from the same text.
        Editor()->SendMessage(WM_CHAR, VK_ESCAPE, 1);
        EXPECT_EQ(nullptr, Editor()) << c.label;
    }
    StartByTyping('x');
    TypeIntoEditor("y");
    // The caret stands after the first character, with nothing selected: the next one is added
    // behind it and does not replace it.
    EXPECT_EQ("xy", EditorText());
}

TEST_F(GridEditTest, EscapeRestoresTheStartingTextAndChangesNothing)
{
    StartByTyping('x');
    TypeIntoEditor("yz");
    Editor()->SendMessage(WM_CHAR, VK_ESCAPE, 1);
    EXPECT_EQ(nullptr, Editor());
    EXPECT_EQ("r2c2", Narrow(m_pGrid->GetItemText(2, 2)));
    EXPECT_FALSE(m_pGrid->GetModified(2, 2));
    // The edit ended with the starting text, so the grid has nothing to tell its parent.
    EXPECT_EQ(Texts({"BEGINLABELEDIT(2,2)"}), EditNotices());
}

TEST_F(GridEditTest, TabStoresTheTextAndEditsTheNextCellWithItsTextSelected)
{
    StartByTyping('q');
    Editor()->SendMessage(WM_CHAR, VK_TAB, 1);
    EXPECT_EQ("q", Narrow(m_pGrid->GetItemText(2, 2)));
    EXPECT_EQ("(2,3)", Focus());
    ASSERT_NE(nullptr, Editor());
    EXPECT_EQ("r2c3", EditorText());
    int nStart = -1, nEnd = -1;
    Editor()->GetSel(nStart, nEnd);
    EXPECT_EQ(0, nStart);
    EXPECT_EQ(4, nEnd);
    EXPECT_EQ(Editor()->GetSafeHwnd(), ::GetFocus());
    EXPECT_TRUE(m_pGrid->IsItemEditing(2, 3));
    EXPECT_FALSE(m_pGrid->IsItemEditing(2, 2));
    // The old edit is finished and reported before the new one is announced, so the parent never
    // has two open at once.
    EXPECT_EQ(Texts({"BEGINLABELEDIT(2,2)", "ENDLABELEDIT(2,2)", "BEGINLABELEDIT(2,3)"}), EditNotices());
    ASSERT_FALSE(m_pGrid->m_edits.empty());
    // The grid remembers how the edit was opened: by Tab, and at no point, since no click was
    // involved.
    EXPECT_EQ((UINT)VK_TAB, m_pGrid->m_edits.back().nChar);
    EXPECT_EQ(CPoint(-1, -1), m_pGrid->m_edits.back().point);
}

TEST_F(GridEditTest, ArrowKeysEndOnlyEditsOpenedByTypingUnlessCtrlIsHeld)
{
    struct Case
    {
        const char* label;
        // An edit opened by typing gives the arrow and page keys to the grid, which stores the
        // text and moves on. One opened by a click keeps them for the caret unless Ctrl is held.
        // Home stays with the edit even after typing.
        bool typed;  // opened by typing, else as by a click
        UINT key;
        bool ctrl;
        bool ends;
        const char* focus;  // focus cell after the key (where the next edit opens)
    };
    const Case cases[] = {
        {"typed, down", true, VK_DOWN, false, true, "(3,2)"},
        {"typed, left", true, VK_LEFT, false, true, "(2,1)"},
        {"typed, page up", true, VK_PRIOR, false, true, "(1,2)"},
        {"clicked, right", false, VK_RIGHT, false, false, "(2,2)"},
        {"clicked, down", false, VK_DOWN, false, false, "(2,2)"},
        {"clicked, ctrl+right", false, VK_RIGHT, true, true, "(2,3)"},
        {"typed, home", true, VK_HOME, false, false, "(2,2)"},
    };
    for (const Case& c : cases)
    {
        // The case before may have left the focus on a neighbouring cell.
        m_pGrid->SetFocusCell(2, 2);
        if (c.typed)
            StartByTyping('t');
        else
            StartAsClicked();
        ASSERT_NE(nullptr, Editor()) << c.label;
        EditorKey(c.key, c.ctrl);
        EXPECT_EQ(c.focus, Focus()) << c.label;
        ASSERT_NE(nullptr, Editor()) << c.label << ": an edit is open, the old or the next one";
        // A key that ends the edit opens the next one at the new focus cell, so an open edit alone
        // proves nothing; whether (2,2) is still being edited tells the two apart.
        EXPECT_EQ(c.ends ? 0 : 1, m_pGrid->IsItemEditing(2, 2) ? 1 : 0) << c.label;
        m_pGrid->EndEditing();
        EXPECT_EQ(nullptr, Editor()) << c.label;
        // The character typed has been stored in the cell, so the starting text is put back for
        // the next case.
        m_pGrid->SetItemText(2, 2, L"r2c2");
    }
}

TEST_F(GridEditTest, TheParentCanRefuseTheStartOrTheEnd)
{
    // The parent refuses this one notice and no other. No edit opens, and since none began, no end
    // is reported.
    m_parent.m_nRefuseCode = GRIDN_BEGINLABELEDIT;
    StartAsClicked();
    EXPECT_EQ(nullptr, Editor());
    EXPECT_EQ(Texts({"BEGINLABELEDIT(2,2)"}), EditNotices());

    ClearNotices();
    m_parent.m_nRefuseCode = GRIDN_ENDLABELEDIT;
    StartAsClicked();
    ASSERT_NE(nullptr, Editor());
    TypeIntoEditor("refused");
    Editor()->SendMessage(WM_CHAR, VK_RETURN, 1);
    // A refused end still closes the edit; it is the typed text that is dropped, and the user is
    // not held in the cell.
    EXPECT_EQ(nullptr, Editor());
    EXPECT_EQ("r2c2", Narrow(m_pGrid->GetItemText(2, 2)));
    EXPECT_FALSE(m_pGrid->GetModified(2, 2));
    EXPECT_FALSE(m_pGrid->GetModified()) << "the grid is not marked either";
    EXPECT_EQ(Texts({"BEGINLABELEDIT(2,2)", "ENDLABELEDIT(2,2)"}), EditNotices());
}

TEST_F(GridEditTest, TheCallbackSeesEveryKeystrokeAndCanRejectOrChangeTheEnd)
{
    struct Case
    {
        const char* label;
        unsigned long answer;
        // An empty string means that the callback leaves the new text as it was typed.
        const wchar_t* replacement;
        const char* stored;
        bool modified;
    };
    const Case cases[] = {
        {"accepted", 1, L"", "ab", true},
        {"rejected", 0, L"", "r2c2", false},
        {"changed", 1, L"AB!", "AB!", true},
    };
    for (const Case& c : cases)
    {
        CEditRecordingCB callback;
        callback.m_nAnswer = c.answer;
        callback.m_strReplacement = c.replacement;
        m_pGrid->SetUserCB(&callback);
        m_pGrid->SetItemText(2, 2, L"r2c2");
        // Follows SetItemText, so that a mark left by the case before or by the reset itself
        // cannot pass for one set by the edit.
        m_pGrid->SetModified(FALSE, 2, 2);

        StartAsClicked();
        TypeIntoEditor("ab");
        Editor()->SendMessage(WM_CHAR, VK_RETURN, 1);
        EXPECT_EQ(Texts({"a", "ab"}), callback.m_editing) << c.label;
        // The same in all three cases, as the callback is handed the typed text before it answers.
        EXPECT_EQ(Texts({"2,2:r2c2>ab"}), callback.m_ends) << c.label;
        EXPECT_EQ(c.stored, Narrow(m_pGrid->GetItemText(2, 2))) << c.label;
        EXPECT_EQ(c.modified, m_pGrid->GetModified(2, 2) != FALSE) << c.label;
        // The callback is local to this round, so the grid has to let go of it before the round
        // ends.
        m_pGrid->SetUserCB(nullptr);
    }
}

TEST_F(GridEditTest, WhichCellsAreEditable)
{
    struct Case
    {
        const char* label;
        BOOL editable;
        bool readOnly22;
        // Switches the column list on. With it, only listed columns can be edited, so an empty
        // list allows none; without it, the list is ignored.
        BOOL restrict;
        std::vector<long> cols;
        bool edits22, edits23;
    };
    const Case cases[] = {
        {"plain", TRUE, false, FALSE, {}, true, true},
        {"grid not editable", FALSE, false, FALSE, {}, false, false},
        {"read-only cell", TRUE, true, FALSE, {}, false, true},
        {"restricted, empty list", TRUE, false, TRUE, {}, false, false},
        {"restricted to column 2", TRUE, false, TRUE, {2}, true, false},
        {"list without the restriction", TRUE, false, FALSE, {3}, true, true},
    };
    for (const Case& c : cases)
    {
        m_pGrid->SetEditable(c.editable);
        // The read-only bit is taken out first, so that the read-only case does not carry over
        // into those after it.
        const UINT state = m_pGrid->GetItemState(2, 2) & ~CELL_STATE_READONLY;
        m_pGrid->SetItemState(2, 2, c.readOnly22 ? state | CELL_STATE_READONLY : state);
        CArray<long, long> cols;
        for (long col : c.cols)
            cols.Add(col);
        m_pGrid->SetEditableCols(cols);
        m_pGrid->SetColsEditableFlag(c.restrict);

        EXPECT_EQ(c.edits22, m_pGrid->IsCellEditable(2, 2) != FALSE) << c.label;
        EXPECT_EQ(c.edits23, m_pGrid->IsCellEditable(2, 3) != FALSE) << c.label;
        ClearNotices();
        m_pGrid->SetFocusCell(2, 2);
        StartAsClicked();
        // The rule is checked twice: by asking the grid and by trying to open an edit. The two
        // must agree, and for a refused cell the parent is not even asked.
        EXPECT_EQ(c.edits22, Editor() != nullptr) << c.label;
        EXPECT_EQ(c.edits22 ? 1u : 0u, EditNotices().size()) << c.label;
        m_pGrid->EndEditing();
    }
}

TEST_F(GridEditTest, TypingWidensTheEditUpToTheClientEdgeAndNeverNarrowsIt)
{
    m_pGrid->SetFocusCell(2, 4);  // columns 240 to 300 of a 400 wide client
    StartAsClicked();
    ASSERT_NE(nullptr, Editor());
    const CRect rcStart = EditorRectInGrid();
    CRect rcCell;
    ASSERT_TRUE(m_pGrid->GetCellRect(2, 4, rcCell));
    EXPECT_EQ(rcCell, rcStart);

    int nLastWidth = rcStart.Width();
    bool bWidened = false;
    // The edit starts 60 pixels wide with 160 up to the client edge; forty wide letters are more
    // than enough to fill that.
    for (int i = 0; i < 40; i++)
    {
        TypeIntoEditor("W");
        const CRect rect = EditorRectInGrid();
        // Equal widths are allowed: the edit grows only when its text needs room, and stops
        // growing at the edge.
        EXPECT_GE(rect.Width(), nLastWidth) << "after " << i + 1 << " characters";
        EXPECT_EQ(rcStart.left, rect.left);
        bWidened = bWidened || rect.Width() > rcCell.Width();
        nLastWidth = rect.Width();
    }
    EXPECT_TRUE(bWidened);
    EXPECT_EQ(400, EditorRectInGrid().right) << "stops at the grid's client edge";
    Shoot(L"grid_edit_wide.png");

    // Ten letters are left, which need far less room than the edit has by now.
    for (int i = 0; i < 30; i++)
        Editor()->SendMessage(WM_CHAR, VK_BACK, 1);
    EXPECT_EQ(400, EditorRectInGrid().right) << "deleting text does not narrow the edit";
}

TEST_F(GridEditTest, TheEditTakesTheFaceSchemesNormalFont)
{
    StartAsClicked();
    ASSERT_NE(nullptr, Editor());
    EXPECT_EQ(0, Editor()->SendMessage(WM_GETFONT)) << "without a face scheme the edit keeps its own font";
    m_pGrid->EndEditing();

    // As long as this object exists the grid finds it by itself; nothing connects the two here.
    CFaceScheme scheme;
    LOGFONTW lf = {};
    // A negative height asks for 24 pixels of character height without the internal leading. That
    // is why the leading is subtracted from tmHeight in the check below.
    lf.lfHeight = -24;
    lf.lfWeight = FW_NORMAL;
    wcscpy(lf.lfFaceName, L"宋体");
    scheme.m_aSysFont[ESFNormal].SetFont(&lf);
    m_pGrid->SetItemText(2, 2, L"资金");
    StartAsClicked();
    ASSERT_NE(nullptr, Editor());
    CFont* pFont = scheme.GetSysFontObject(ESFNormal);
    ASSERT_NE(nullptr, pFont);
    EXPECT_EQ((LRESULT)pFont->GetSafeHandle(), Editor()->SendMessage(WM_GETFONT));
    // The edit shows the scheme's font: 24 pixels to the character cell.
    CClientDC dc(Editor());
    CFont* pOld = dc.SelectObject(pFont);
    TEXTMETRICW metrics;
    dc.GetTextMetrics(&metrics);
    // The font belongs to the scheme, so it is taken out of the device context before that goes
    // away.
    dc.SelectObject(pOld);
    EXPECT_EQ(24, metrics.tmHeight - metrics.tmInternalLeading);
    CString text;
    Editor()->GetWindowText(text);
    EXPECT_EQ("资金", fwtest::Utf8(text));
    Shoot(L"grid_edit_font.png");
    // Closes the edit while the scheme, and the font the edit uses, still exist.
    m_pGrid->EndEditing();
}

TEST_F(GridEditTest, WithoutEndOnDeactivationTheEditStaysUntilTheGridEndsIt)
{
    // Enter ends an edit by giving the focus back to the grid. With this flag off, losing the
    // focus ends nothing, so neither Enter nor a focus change stores the text.
    m_pGrid->SetInactivEndeditFlag(FALSE);
    StartAsClicked();
    ASSERT_NE(nullptr, Editor());
    TypeIntoEditor("kept");
    m_parent.SetFocus();
    ASSERT_NE(nullptr, Editor()) << "losing the focus leaves the edit open";
    Editor()->SendMessage(WM_CHAR, VK_RETURN, 1);
    ASSERT_NE(nullptr, Editor()) << "Enter only moves the focus to the grid";
    EXPECT_EQ(m_pGrid->GetSafeHwnd(), ::GetFocus());
    EXPECT_EQ("r2c2", Narrow(m_pGrid->GetItemText(2, 2)));

    // With the flag off this is what stores the text and tells the parent, once.
    m_pGrid->EndEditing();
    EXPECT_EQ(nullptr, Editor());
    EXPECT_EQ("kept", Narrow(m_pGrid->GetItemText(2, 2)));
    EXPECT_EQ(Texts({"BEGINLABELEDIT(2,2)", "ENDLABELEDIT(2,2)"}), EditNotices());
}

TEST_F(GridEditTest, ASystemCellHoldsTheGridsTypingWhileItsEditIsOpen)
{
    ASSERT_TRUE(m_pGrid->SetCellType(2, 2, RUNTIME_CLASS(CGridCellSys)));
    // Changing the cell type puts a new cell in place, so the read-only bit cleared in SetUp is
    // cleared again.
    m_pGrid->SetItemState(2, 2, m_pGrid->GetItemState(2, 2) & ~CELL_STATE_READONLY);
    m_pGrid->SetItemText(2, 2, L"sys");
    // The flag is static and shared by all grids, so the test gives it a known value first. It
    // reads 0 while a system cell's edit is open and 1 again after it closes.
    CGridCtrl::SetBindHotkey(1);

    StartAsClicked();
    ASSERT_NE(nullptr, Editor());
    EXPECT_EQ(0u, CGridCtrl::IsBindHotKey());
    EXPECT_EQ("sys", EditorText());
    TypeIntoEditor("7");
    Editor()->SendMessage(WM_CHAR, VK_RETURN, 1);
    EXPECT_EQ(nullptr, Editor());
    EXPECT_EQ(1u, CGridCtrl::IsBindHotKey());
    EXPECT_EQ("7", Narrow(m_pGrid->GetItemText(2, 2)));
    EXPECT_FALSE(m_pGrid->IsItemEditing(2, 2));

    // Ending through the cell sets the flag again too.
    StartAsClicked();
    EXPECT_EQ(0u, CGridCtrl::IsBindHotKey());
    // This way goes past the grid's EndEditing, so the cell itself has to restore the flag.
    m_pGrid->GetCell(2, 2)->EndEdit();
    EXPECT_EQ(nullptr, Editor());
    EXPECT_EQ(1u, CGridCtrl::IsBindHotKey());
}

TEST_F(GridEditTest, AnEditWhoseGridWindowGoesFirstIsForgottenByItsCell)
{
    // With the default setting, moving the focus to the parent would end the edit in the normal
    // way, and none would be open when the window goes.
    m_pGrid->SetInactivEndeditFlag(FALSE);
    StartAsClicked();
    ASSERT_NE(nullptr, Editor());
    // The cell belongs to the grid object, not to its window, so the pointer stays good after
    // DestroyWindow.
    CGridCellBase* pCell = m_pGrid->GetCell(2, 2);
    m_parent.SetFocus();
    m_pGrid->SetScrollBar(nullptr, nullptr);
    m_pGrid->DestroyWindow();
    // The edit window went with the grid's and freed itself; the cell holds no pointer to it, so
    // deleting the grid (TearDown) frees nothing twice.
    EXPECT_EQ(nullptr, pCell->GetEditWnd());
    EXPECT_FALSE(pCell->IsEditing());
}

TEST_F(GridEditTest, DeletingTheEditedRowClosesTheEdit)
{
    const struct
    {
        const char* label;
        CRuntimeClass* pClass;
    } cases[] = {{"plain cell", RUNTIME_CLASS(CKnownExtentCell)}, {"system cell", RUNTIME_CLASS(CGridCellSys)}};
    for (const auto& c : cases)
    {
        // Each round gets a new cell of the class under test: the row edited in the round before
        // has been deleted.
        ASSERT_TRUE(m_pGrid->SetCellType(2, 2, c.pClass)) << c.label;
        m_pGrid->SetItemState(2, 2, m_pGrid->GetItemState(2, 2) & ~CELL_STATE_READONLY);
        m_pGrid->SetFocusCell(2, 2);
        StartAsClicked();
        ASSERT_NE(nullptr, Editor()) << c.label;
        EXPECT_TRUE(m_pGrid->DeleteRow(2)) << c.label;
        // Messages still waiting for the closed edit are handled here, before its absence is
        // checked.
        fwtest::PumpPending();
        EXPECT_EQ(nullptr, Editor()) << c.label;
        EXPECT_EQ(1u, CGridCtrl::IsBindHotKey()) << c.label << ": typing can start an edit again";
        // Puts a row back in the place of the deleted one, so the next case finds a row 2 and the
        // rows below keep their numbers, which the last check confirms.
        m_pGrid->InsertRow(L"new", 2);
    }
    EXPECT_EQ("r3c2", Narrow(m_pGrid->GetItemText(3, 2)));
}

TEST_F(GridEditTest, TheEditKeepsDialogKeysAndSwallowsAltCharacters)
{
    StartAsClicked();
    ASSERT_NE(nullptr, Editor());
    // With this answer a dialog leaves Tab, Enter and Esc to the edit and does not use them for
    // moving between controls or closing.
    EXPECT_EQ(DLGC_WANTALLKEYS, Editor()->SendMessage(WM_GETDLGCODE));
    MSG msg = {Editor()->GetSafeHwnd(), WM_SYSCHAR, 'a', 0};
    // TRUE means the message is used up and goes no further; the same character as plain WM_CHAR
    // gets FALSE and reaches the edit.
    EXPECT_TRUE(Editor()->PreTranslateMessage(&msg));
    msg.message = WM_CHAR;
    EXPECT_FALSE(Editor()->PreTranslateMessage(&msg));
    m_pGrid->EndEditing();
}

TEST_F(GridEditTest, ACellOutOfViewIsScrolledInAndAHiddenOneIsNotEdited)
{
    // Rows 6 to 29 are new, so they need the row height and the cleared read-only bit that SetUp
    // gave the first six.
    m_pGrid->SetRowCount(30);
    for (int row = 6; row < 30; row++)
    {
        m_pGrid->SetRowHeight(row, kRowHeight);
        m_pGrid->SetItemState(row, 2, m_pGrid->GetItemState(row, 2) & ~CELL_STATE_READONLY);
    }
    // If row 20 were in view already, the scrolling would not be tested.
    ASSERT_FALSE(m_pGrid->IsCellVisible(20, 2));
    m_pGrid->SetFocusCell(20, 2);
    StartAsClicked();
    ASSERT_NE(nullptr, Editor());
    EXPECT_TRUE(m_pGrid->IsCellVisible(20, 2));
    CRect rcCell;
    // Read after the edit has opened, because scrolling has moved the cell.
    ASSERT_TRUE(m_pGrid->GetCellRect(20, 2, rcCell));
    EXPECT_EQ(rcCell, EditorRectInGrid());
    CRect rcClient;
    m_pGrid->GetClientRect(rcClient);
    EXPECT_TRUE(rcClient.PtInRect(EditorRectInGrid().CenterPoint()));
    m_pGrid->EndEditing();

    ClearNotices();
    // A height of 0 hides the row, and no amount of scrolling can bring it into view.
    m_pGrid->SetRowHeight(25, 0);
    m_pGrid->SetFocusCell(25, 2);
    StartAsClicked();
    EXPECT_EQ(nullptr, Editor());
    EXPECT_TRUE(EditNotices().empty()) << "the parent is not asked about a cell it cannot see";
}
