// CButton, CStatic and CEdit against the system's controls.
#include "ControlTestFixture.h"
#include <fwtest/Text.h>

using fwtest::Utf8;

using fwtest::Msg;
using fwtest::kAnyParams;
using fwtest::kWParam;

TEST_F(ControlTest, ButtonStylesAndStates)
{
    struct
    {
        const char* name;
        DWORD dwStyle;
        int nCheckAfterClick;
    } cases[] = {
        {"push button", BS_PUSHBUTTON, BST_UNCHECKED},
        {"check box", BS_AUTOCHECKBOX, BST_CHECKED},
        {"radio button", BS_AUTORADIOBUTTON, BST_CHECKED},
        {"three states", BS_AUTO3STATE, BST_CHECKED},
    };
    // Each case uses an id of its own, 101 onwards, so a notification can be told from that of
    // another button.
    UINT nID = 100;
    for (auto& c : cases) {
        CButton button;
        ASSERT_TRUE(button.Create(L"按钮", WS_CHILD | WS_VISIBLE | c.dwStyle, At(0, 0, 80, 24), &m_parent, ++nID));
        // The result holds only the kind of button, without WS_CHILD and WS_VISIBLE.
        EXPECT_EQ(c.dwStyle, button.GetButtonStyle()) << c.name;
        // Creation also produces messages, so both records are emptied before the click.
        m_parent.m_notices.clear();
        m_recorder.Clear();
        // Limits the record to these three messages; painting and focus messages vary and would
        // upset the comparison.
        m_recorder.Keep({BM_CLICK, WM_LBUTTONDOWN, WM_LBUTTONUP});
        m_recorder.Spy(button.m_hWnd, "button");
        button.Click();
        // The system's button answers BM_CLICK by sending itself a button press and a release, so
        // all three appear in this order.
        EXPECT_TRUE(m_recorder.Matches(c.name, {{"button", BM_CLICK, 0, 0, kAnyParams},
                                                {"button", WM_LBUTTONDOWN, 0, 0, kAnyParams},
                                                {"button", WM_LBUTTONUP, 0, 0, kAnyParams}}));
        // The spy is removed while the window still exists; the button is destroyed at the end of
        // the round.
        m_recorder.Unspy(button.m_hWnd);
        // The comparison covers the whole list, so a second notification would fail just as a
        // missing one would.
        EXPECT_EQ((std::vector<std::pair<UINT, int>>{{nID, BN_CLICKED}}), Notices(WM_COMMAND)) << c.name;
        // One click takes the three-state button from unchecked to checked; the indeterminate
        // state would need another.
        EXPECT_EQ(c.nCheckAfterClick, button.GetCheck()) << c.name;
    }

    CButton box;
    // Without the AUTO style the button does not change its check by itself, so the state is set
    // by SetCheck alone.
    ASSERT_TRUE(box.Create(L"", WS_CHILD | BS_3STATE, At(0, 30, 80, 24), &m_parent, 120));
    box.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(BST_INDETERMINATE, box.GetCheck());
    // SetState affects only the pressed look, which GetState reports in the BST_PUSHED bit,
    // separate from the check.
    box.SetState(TRUE);
    EXPECT_TRUE(box.GetState() & BST_PUSHED);
    box.SetState(FALSE);
    EXPECT_FALSE(box.GetState() & BST_PUSHED);
    box.SetButtonStyle(BS_AUTOCHECKBOX);
    EXPECT_EQ((UINT)BS_AUTOCHECKBOX, box.GetButtonStyle());

    CButton picture;
    ASSERT_TRUE(picture.Create(L"", WS_CHILD | BS_BITMAP, At(0, 60, 40, 40), &m_parent, 121));
    CBitmap bitmap;
    bitmap.CreateBitmap(8, 8, 1, 32, NULL);
    // SetBitmap returns the previous image, and a new button has none.
    EXPECT_EQ(NULL, picture.SetBitmap(bitmap));
    EXPECT_EQ((HBITMAP)bitmap, picture.GetBitmap());
}

TEST_F(ControlTest, StaticTextAndImages)
{
    CStatic label;
    ASSERT_TRUE(label.Create(L"管理员账号:", WS_CHILD | WS_VISIBLE, At(0, 0, 100, 20), &m_parent));
    EXPECT_EQ(0xFFFF, label.GetDlgCtrlID()) << "the default id of statics";
    CString text;
    label.GetWindowText(text);
    EXPECT_EQ("管理员账号:", Utf8(text));

    CStatic icon;
    ASSERT_TRUE(icon.Create(L"", WS_CHILD | SS_ICON, At(0, 30, 32, 32), &m_parent, 201));
    // A shared system icon, which the program must not destroy.
    HICON hIcon = LoadIconW(NULL, IDI_APPLICATION);
    icon.SetIcon(hIcon);
    EXPECT_EQ(hIcon, icon.GetIcon());

    CStatic picture;
    ASSERT_TRUE(picture.Create(L"", WS_CHILD | SS_BITMAP, At(50, 30, 32, 32), &m_parent, 202));
    CBitmap bitmap;
    bitmap.CreateBitmap(4, 4, 1, 32, NULL);
    picture.SetBitmap(bitmap);
    EXPECT_EQ((HBITMAP)bitmap, picture.GetBitmap());
}

TEST_F(ControlTest, EditTextSelectionAndLines)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, At(0, 0, 300, 100), &m_parent, 301));
    // The first line has 3 characters and a line break of 2, so "second" starts at index 5 and
    // covers 5 to 10. The final line break opens an empty third line.
    edit.SetWindowText(L"第一行\r\nsecond\r\n");
    EXPECT_EQ(3, edit.GetLineCount());
    EXPECT_EQ(5, edit.LineIndex(1));
    EXPECT_EQ(6, edit.LineLength(edit.LineIndex(1)));
    EXPECT_EQ(1, edit.LineFromChar(7));

    // A line is copied without a terminator; one is added when the buffer has room.
    wchar_t buffer[16];
    // The filler makes each character written by GetLine visible, including a terminator.
    wmemset(buffer, L'#', 16);
    EXPECT_EQ(6, edit.GetLine(1, buffer, 16));
    EXPECT_EQ("second", Utf8(buffer));
    wmemset(buffer, L'#', 16);
    // Only "sec" fits. EM_GETLINE receives the buffer size in the buffer's first word, so checking
    // buffer[0] also shows that the text has replaced it.
    EXPECT_EQ(3, edit.GetLine(1, buffer, 3));
    EXPECT_EQ(L's', buffer[0]);
    EXPECT_EQ(L'#', buffer[3]) << "no room: nothing written past the count";

    edit.SetSel(2, 3);
    int nStart = -1, nEnd = -1;
    edit.GetSel(nStart, nEnd);
    EXPECT_EQ(2, nStart);
    EXPECT_EQ(3, nEnd);
    // The packed form has the start in the low word and the end in the high word: 3 << 16 | 2
    // here.
    EXPECT_EQ(3u, edit.GetSel() >> 16);
    m_parent.m_notices.clear();
    // Cleared first, so that GetModify below reports the replacement and not earlier changes.
    edit.SetModify(FALSE);
    // TRUE makes the replacement undoable; with FALSE the Undo below would have nothing to take
    // back.
    edit.ReplaceSel(L"X", TRUE);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ("第一X\r\nsecond\r\n", Utf8(text));
    EXPECT_TRUE(edit.GetModify());
    EXPECT_TRUE(edit.CanUndo());
    auto notices = Notices(WM_COMMAND);
    ASSERT_FALSE(notices.empty());
    // The last notice is compared because EN_UPDATE comes before EN_CHANGE.
    EXPECT_EQ(std::make_pair(301u, (int)EN_CHANGE), notices.back());
    EXPECT_TRUE(edit.Undo());
    edit.GetWindowText(text);
    EXPECT_EQ("第一行\r\nsecond\r\n", Utf8(text));

    // The limit applies to typing, so the longer text already in the edit is allowed to stay.
    edit.SetLimitText(5);
    EXPECT_EQ(5u, edit.GetLimitText());
    EXPECT_TRUE(edit.SetReadOnly(TRUE));
    EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
    edit.SetMargins(3, 7);
    // The left margin is in the low word and the right one in the high word.
    EXPECT_EQ(MAKELONG(3, 7), (LONG)edit.GetMargins());
    // The low word holds the character index; the high word, masked off here, holds the line.
    EXPECT_EQ(0, edit.CharFromPos(edit.PosFromChar(0)) & 0xFFFF);
}

namespace
{
// The thread's key state for Ctrl and Alt, as the keyboard leaves it while they are held.
void HoldKeys(bool bCtrl, bool bAlt)
{
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    // The high bit 0x80 marks a key as down. The general and the left key are set together, as a
    // real press of the left key does; the other keys keep the state just read.
    keys[VK_CONTROL] = keys[VK_LCONTROL] = bCtrl ? 0x80 : 0;
    keys[VK_MENU] = keys[VK_LMENU] = bAlt ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

// An edit that puts its caret at the end after every character, as the skinned edits do.
class CCaretToEndEdit : public CEdit
{
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
        // Runs after the base class, so a WM_CHAR arriving after a select-all drops the selection
        // again. This is what the caret case below puts to the test.
        if (message == WM_CHAR)
            SetSel(-1, -1);
        return result;
    }
};

// 'A' pressed with the modifiers held, as the keyboard sends it: the modifiers down, the key
// down and up, the modifiers up; posted and taken through the framework's loop.
void PressA(CWnd& wnd, bool bCtrl, bool bAlt)
{
    // Posted key messages do not change the key state, so it is set by hand before the loop asks
    // for it.
    HoldKeys(bCtrl, bAlt);
    if (bCtrl)
        wnd.PostMessage(WM_KEYDOWN, VK_CONTROL, 1);
    // In lParam the low word is the repeat count and bit 29 says that Alt is down: 0x20000001 is
    // one press with Alt.
    if (bAlt)
        wnd.PostMessage(WM_SYSKEYDOWN, VK_MENU, 0x20000001);
    wnd.PostMessage(bAlt ? WM_SYSKEYDOWN : WM_KEYDOWN, 'A', bAlt ? 0x20000001 : 1);
    // A release also sets bits 30 and 31, giving 0xC0000001, or 0xE0000001 with Alt.
    wnd.PostMessage(bAlt ? WM_SYSKEYUP : WM_KEYUP, 'A', bAlt ? 0xE0000001 : 0xC0000001);
    // 'A' must be processed while the modifiers still count as held; they are released only
    // afterwards.
    fwtest::PumpThroughFramework();
    HoldKeys(false, false);
    if (bAlt)
        wnd.PostMessage(WM_KEYUP, VK_MENU, 0xC0000001);
    if (bCtrl)
        wnd.PostMessage(WM_KEYUP, VK_CONTROL, 0xC0000001);
    fwtest::PumpThroughFramework();
}
}

TEST_F(ControlTest, CtrlASelectsAllOfAnEdit)
{
    // The text has 7 characters, so 0 to 7 selects all of it. The last case must leave the caret
    // at 2, as Ctrl and Alt together serve as AltGr on many keyboards.
    const struct
    {
        const char* label;
        bool bCaretToEnd;
        DWORD dwStyle;
        bool bCtrl;
        bool bAlt;
        int nStart, nEnd;   // the selection afterwards
        const char* text;   // the text afterwards
    } cases[] = {
        {"single line, Ctrl+A", false, 0, true, false, 0, 7, "old 第一行"},
        {"multi-line, Ctrl+A", false, ES_MULTILINE | ES_AUTOVSCROLL, true, false, 0, 7, "old 第一行"},
        {"read-only, Ctrl+A", false, ES_READONLY, true, false, 0, 7, "old 第一行"},
        {"caret to the end after a character, Ctrl+A", true, 0, true, false, 0, 7, "old 第一行"},
        {"Ctrl+Alt+A is no select-all", false, 0, true, true, 2, 2, "old 第一行"},
    };
    for (const auto& c : cases)
    {
        CEdit plain;
        CCaretToEndEdit caretToEnd;
        // Both objects exist in each round, but only the chosen one gets a window.
        CEdit& edit = c.bCaretToEnd ? caretToEnd : plain;
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | c.dwStyle, At(0, 0, 300, 60), &m_parent, 303)) << c.label;
        edit.SetWindowText(L"old 第一行");
        edit.SetFocus();
        // Starts with an empty selection inside the text, so neither result can be confused with a
        // caret at the start or the end.
        edit.SetSel(2, 2);
        PressA(edit, c.bCtrl, c.bAlt);
        int nStart = -1, nEnd = -1;
        edit.GetSel(nStart, nEnd);
        EXPECT_EQ(c.nStart, nStart) << c.label;
        EXPECT_EQ(c.nEnd, nEnd) << c.label;
        CString text;
        edit.GetWindowText(text);
        // Shows that the key was not entered as a character, which would have changed the text.
        EXPECT_EQ(c.text, Utf8(text)) << c.label;
    }
}

TEST_F(ControlTest, PasswordEdit)
{
    CEdit password;
    ASSERT_TRUE(password.Create(WS_CHILD | ES_PASSWORD, At(0, 0, 100, 20), &m_parent, 302));
    // Set explicitly, because the default mask character of ES_PASSWORD depends on the visual
    // style in use.
    password.SetPasswordChar(L'*');
    EXPECT_EQ(L'*', password.GetPasswordChar());
    password.SetWindowText(L"secret");
    CString text;
    password.GetWindowText(text);
    EXPECT_EQ("secret", Utf8(text)) << "only the display is masked";
}
