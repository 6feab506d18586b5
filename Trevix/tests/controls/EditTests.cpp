// The numeric and framed edits driven by typed characters (WM_CHAR as the keyboard sends it):
// what text results, how often the filter refuses with a beep, what reaches the parent; and
// the colours and frames they paint.
#include "StageTest.h"
#include <Trevix/CustomEdit.h>
#include <Trevix/FloatEdit.h>
#include <Trevix/NumericInputFilter.h>
#include <Trevix/SingleFrameEdit.h>
#include <Trevix/SkinEdit.h>
#include <Trevix/SkinManager.h>
#include <fwtest/Canvas.h>
#include <fwtest/Pump.h>
#include <memory>

namespace
{
// Selects both the class and its filter settings in Make, so a row of the typing table can name a
// complete setup with one value.
enum Kind
{
    Custom,          // CCustomEdit, filter on, minus allowed
    CustomNoMinus,   // CCustomEdit, filter on, no minus
    CustomOff,       // CCustomEdit, filter off
    CustomReadOnly,  // CCustomEdit, read only
    SingleFrame,     // SingleFrameEdit, filter on
    Float,           // CFloatEdit
    Skin,            // CSkinEdit, filter on
    SkinOff,         // CSkinEdit, filter off
};

// Make gives this id to whatever it builds, so two edits alive together can share it. Tests that
// create edits directly count up from it.
const UINT EditId = 3001;

class EditTest : public BeepCountingTest
{
protected:
    // Adds a check on the kind of sound: a beep of another type fails the test even if the number
    // of beeps is right.
    void OnBeep(UINT nType) override
    {
        EXPECT_EQ(static_cast<UINT>(MB_ICONASTERISK), nType);
    }

    // Sets the options on the object before its window exists, so they have to be kept in the
    // object and still hold after CreateEx. The caller owns the edit. Failure to create is
    // reported with EXPECT_TRUE, since a function that returns a value cannot use ASSERT_TRUE.
    std::unique_ptr<CEdit> Make(Kind eKind, const CRect& rect = CRect(10, 10, 210, 34))
    {
        std::unique_ptr<CEdit> edit;
        switch (eKind)
        {
        case Custom:
        case CustomNoMinus:
        case CustomOff:
        case CustomReadOnly:
        {
            auto custom = std::make_unique<CCustomEdit>();
            // Each call compares with the one kind that differs: Custom gives filter on, minus
            // allowed, writable; CustomReadOnly has the same filter and minus settings and differs
            // only in being read only.
            custom->SetNeedCheckInputChar(eKind != CustomOff);
            custom->SetCharCanNegative(eKind != CustomNoMinus);
            custom->SetIsReadOnly(eKind == CustomReadOnly);
            edit = std::move(custom);
            break;
        }
        case SingleFrame:
        {
            auto single = std::make_unique<SingleFrameEdit>();
            single->SetNeedCheckInputChar(true);
            edit = std::move(single);
            break;
        }
        // Needs no switch: the typing table expects a CFloatEdit to filter as constructed.
        case Float:
            edit = std::make_unique<CFloatEdit>();
            break;
        case Skin:
        case SkinOff:
        {
            auto skin = std::make_unique<CSkinEdit>();
            // SkinOff makes no call at all and so depends on a new CSkinEdit starting without the
            // filter.
            if (eKind == Skin)
                skin->SetOnlyShowFloat();
            edit = std::move(skin);
            break;
        }
        }
        // With ES_AUTOHSCROLL the edit accepts text wider than its rectangle. Without it Windows
        // refuses characters that no longer fit, which could be mistaken for the filter's work.
        EXPECT_TRUE(edit->CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rect,
                                   &m_parent, EditId));
        return edit;
    }

    // Sends one character at a time, as the filter judges each against the text already there.
    // Control characters such as \b go the same way; the terminating zero is not sent.
    static void TypeText(CEdit& edit, const wchar_t* pszKeys)
    {
        for (const wchar_t* p = pszKeys; *p != 0; ++p)
            Type(edit, *p);
    }

    static CString TextOf(CWnd& wnd)
    {
        CString strText;
        wnd.GetWindowText(strText);
        return strText;
    }
};

// After SetClipboardData the memory belongs to the system, so it is unlocked but not freed here.
void PutOnClipboard(const wchar_t* pszText)
{
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::EmptyClipboard();
    // CF_UNICODETEXT must end in a zero character, so it is counted too: "99" takes 3 characters,
    // 6 bytes.
    const size_t nBytes = (wcslen(pszText) + 1) * sizeof(wchar_t);
    // The clipboard wants movable memory, which is why the text is copied through GlobalLock.
    HGLOBAL hMemory = ::GlobalAlloc(GMEM_MOVEABLE, nBytes);
    memcpy(::GlobalLock(hMemory), pszText, nBytes);
    ::GlobalUnlock(hMemory);
    ::SetClipboardData(CF_UNICODETEXT, hMemory);
    ::CloseClipboard();
}
}

TEST_F(EditTest, TypedCharactersPassTheFilter)
{
    // Negative, so neither marker can be mistaken for a real caret position.
    const int AtEnd = -1;
    const int SelectAll = -2;
    // Characters are turned away in two ways. Most are refused before they enter the text, with a
    // beep: in "1.5." the second point is, leaving 1.5 and one beep, and in "-3.5.x" the second
    // point and the x are, giving two. A minus that lands behind other characters is taken out
    // again in silence, so "12" stays "12" with no beep. The point over a selected 1.5 is refused
    // although it would replace the old point.
    const struct
    {
        const char* label;
        Kind eKind;
        const wchar_t* initial;
        int nCaret;
        const wchar_t* keys;
        const wchar_t* expected;
        // Exact number, so a silent refusal (0) is kept apart from one with a beep.
        int nBeeps;
    } cases[] = {
        {"1 . 5 . leaves 1.5 and beeps once", Custom, L"", AtEnd, L"1.5.", L"1.5", 1},
        {"a point over a selected 1.5 beeps", Custom, L"1.5", SelectAll, L".", L"1.5", 1},
        {"minus in front of 12", Custom, L"12", 0, L"-", L"-12", 0},
        {"minus after 12 is taken back", Custom, L"12", AtEnd, L"-", L"12", 0},
        {"a second minus is dropped silently", Custom, L"-12", 0, L"-", L"-12", 0},
        {"minus where no sign is allowed", CustomNoMinus, L"12", 0, L"-", L"12", 1},
        {"full-width digits are refused", Custom, L"", AtEnd, L"１２3", L"3", 2},
        {"backspace passes", Custom, L"12", AtEnd, L"\b", L"1", 0},
        {"filter off takes everything", CustomOff, L"", AtEnd, L"ab-", L"ab-", 0},
        {"read only takes nothing, not even backspace", CustomReadOnly, L"12", AtEnd, L"3\b-", L"12", 0},
        {"single-frame edit with the filter", SingleFrame, L"", AtEnd, L"-1.2a", L"-1.2", 1},
        {"float edit", Float, L"", AtEnd, L"-3.5.x", L"-3.5", 2},
        {"float edit takes a late minus back", Float, L"35", AtEnd, L"-", L"35", 0},
        {"skin edit never takes a minus with the filter", Skin, L"12", 0, L"-", L"12", 1},
        {"skin edit without filter takes letters", SkinOff, L"", AtEnd, L"ab", L"ab", 0},
        {"skin edit without filter takes a late minus back", SkinOff, L"ab", AtEnd, L"-", L"ab", 0},
        {"skin edit without filter keeps a leading minus", SkinOff, L"12", 0, L"-", L"-12", 0},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CEdit> edit = Make(c.eKind);
        edit->SetWindowText(c.initial);
        // Read after the text is set, as it gives the end position for the caret.
        const int nLength = edit->GetWindowTextLength();
        if (c.nCaret == SelectAll)
            edit->SetSel(0, -1);
        else if (c.nCaret == AtEnd)
            edit->SetSel(nLength, nLength);
        else
            edit->SetSel(c.nCaret, c.nCaret);
        // Set back after the preparation, so just the typed keys are counted.
        s_nBeeps = 0;
        TypeText(*edit, c.keys);
        // Both sides are CString, so the characters are compared and not two pointers.
        EXPECT_EQ(CString(c.expected), TextOf(*edit)) << c.label;
        EXPECT_EQ(c.nBeeps, s_nBeeps) << c.label;
        edit->DestroyWindow();
    }
}

// Types into the two edits in turn. A "point already typed" state shared between them would refuse
// the point of 2.5 after the one in "1." and beep; each must judge by its own text.
TEST_F(EditTest, TwoEditsFilterIndependently)
{
    std::unique_ptr<CEdit> first = Make(Custom);
    std::unique_ptr<CEdit> second = Make(Float, CRect(10, 50, 210, 74));
    TypeText(*first, L"1.");
    TypeText(*second, L"2.5");
    TypeText(*first, L"5");
    EXPECT_EQ(CString(L"1.5"), TextOf(*first));
    EXPECT_EQ(CString(L"2.5"), TextOf(*second));
    EXPECT_EQ(0, s_nBeeps);
}

TEST_F(EditTest, PasteByCtrlVIsRefusedButTheSkinEditStillReports)
{
    PutOnClipboard(L"99");
    std::unique_ptr<CEdit> custom = Make(Custom);
    // 0x16 is the character the keyboard produces for Ctrl+V; an edit control pastes when it
    // receives it. The filter refuses it like any other character that is not allowed, so nothing
    // is pasted.
    Type(*custom, 0x16);
    EXPECT_EQ(CString(), TextOf(*custom));
    EXPECT_EQ(1, s_nBeeps);

    std::unique_ptr<CEdit> skin = Make(Skin, CRect(10, 50, 210, 74));
    // Starts the count of commands after creation, so the single one found below comes from the
    // refused key.
    m_parent.m_notices.clear();
    Type(*skin, 0x16);
    EXPECT_EQ(CString(), TextOf(*skin));
    // The counter runs on from the custom edit: one beep there and one here.
    EXPECT_EQ(2, s_nBeeps);
    fwtest::PumpPending();
    // 50000 is the id the edit uses when SetEditChangedId was not called. The command is posted,
    // so it can be counted only after pumping, and it comes although the text did not change.
    EXPECT_EQ(1u, CommandsWithId(50000));
}

TEST_F(EditTest, PastedTextIsNotFilteredUntilTheNextTypedCharacter)
{
    PutOnClipboard(L"9-9");
    std::unique_ptr<CEdit> edit = Make(Custom);
    // Paste sends WM_PASTE and no WM_CHAR, so the character filter is never asked.
    edit->Paste();
    EXPECT_EQ(CString(L"9-9"), TextOf(*edit)) << "Shift+Insert and the menu paste unfiltered";
    edit->SetSel(3, 3);
    // The 1 first makes "9-91"; the check after typing then finds a minus that is not in front and
    // removes it, leaving "991". The minus came from the paste, not from the key.
    Type(*edit, L'1');
    EXPECT_EQ(CString(L"991"), TextOf(*edit)) << "the late minus is taken back";
    EXPECT_EQ(0, s_nBeeps);
}

TEST_F(EditTest, SkinEditPostsItsCommandAfterEveryCharacter)
{
    std::unique_ptr<CEdit> edit = Make(SkinOff);
    // The cast is valid because Make builds a CSkinEdit for SkinOff.
    static_cast<CSkinEdit*>(edit.get())->SetEditChangedId(777);
    edit->SetSel(0, 0);
    TypeText(*edit, L"ab");
    int nStart = -1, nEnd = -1;
    // Puts the caret in front so that its later position means something: after typing c at 0 it
    // would normally stand at 1, but the edit moves it to 3, the end of "cab".
    edit->SetSel(0, 0);
    Type(*edit, L'c');
    edit->GetSel(nStart, nEnd);
    EXPECT_EQ(3, nStart) << "the caret goes to the end";
    EXPECT_EQ(CString(L"cab"), TextOf(*edit));
    EXPECT_EQ(0u, CommandsWithId(777)) << "posted, not sent";
    fwtest::PumpPending();
    // One for each of a, b and c. They had gathered in the message queue, which is why the count
    // before pumping is 0.
    EXPECT_EQ(3u, CommandsWithId(777));
}

TEST_F(EditTest, ColoursFollowEnabledAndFocusedStates)
{
    const COLORREF clrBk = RGB(250, 240, 230);
    const COLORREF clrBkDisabled = RGB(200, 200, 200);
    const COLORREF clrText = RGB(10, 20, 30);
    const COLORREF clrTextDisabled = RGB(120, 120, 120);
    const COLORREF clrTextFocused = RGB(0, 0, 255);
    // Created directly and not through Make, because the colour setters belong to the derived
    // classes.
    CCustomEdit custom;
    ASSERT_TRUE(custom.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 34),
                                &m_parent, EditId));
    custom.SetBkgndColor(clrBk, clrBkDisabled);
    custom.SetTextColor(clrText, clrTextDisabled, clrTextFocused);
    SingleFrameEdit single;
    ASSERT_TRUE(single.CreateEx(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(10, 50, 210, 74), &m_parent, EditId + 1));
    single.SetBkgndColor(clrBk);
    single.SetTextColor(clrText, clrTextDisabled, clrTextFocused);

    const struct
    {
        const char* label;
        bool bFocused;
        bool bEnabled;
        COLORREF clrExpectedBk;
        COLORREF clrExpectedText;
    } cases[] = {
        {"enabled", false, true, clrBk, clrText},
        {"focused", true, true, clrBk, clrTextFocused},
        {"disabled while focused", true, false, clrBkDisabled, clrTextDisabled},
    };
    // The single-frame edit has no setter for its disabled background: the skin's stays.
    unsigned long clrSkinBkDisabled = 0;
    ASSERT_TRUE(CSkinManager::Ins()->GetOneColor(ESOCEditBkDisabled, clrSkinBkDisabled));
    for (CEdit* pEdit : {static_cast<CEdit*>(&custom), static_cast<CEdit*>(&single)})
    {
        // A copy, because the expected background is replaced below for the single-frame edit; a
        // reference would not allow that.
        for (auto c : cases)
        {
            if (pEdit == &single && !c.bEnabled)
                c.clrExpectedBk = clrSkinBkDisabled;
            // A disabled window cannot take the focus, so the edit is enabled first, whatever the
            // turn before left behind.
            pEdit->EnableWindow(TRUE);
            if (c.bFocused)
                pEdit->SetFocus();
            else
                m_parent.SetFocus();
            pEdit->EnableWindow(c.bEnabled ? TRUE : FALSE);

            // Supplies just a device context to receive the colours; no pixel of it is read.
            fwtest::Canvas canvas(4, 4);
            // Asks the parent as an edit does before painting; the answer is a brush, and the text
            // and background colours are set in the context. For a disabled edit Windows itself
            // would send WM_CTLCOLORSTATIC instead, so the redraw below checks that route as well.
            const HBRUSH hBrush = reinterpret_cast<HBRUSH>(m_parent.SendMessage(
                WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(canvas.DC().GetSafeHdc()),
                reinterpret_cast<LPARAM>(pEdit->GetSafeHwnd())));
            ASSERT_NE(nullptr, hBrush) << c.label;
            LOGBRUSH brush;
            ASSERT_NE(0, ::GetObjectW(hBrush, sizeof(brush), &brush));
            EXPECT_EQ(Hex(c.clrExpectedBk), Hex(brush.lbColor)) << c.label;
            // The brush fills the empty area and this colour goes behind the characters. If they
            // differed, the text would stand on patches of another colour.
            EXPECT_EQ(Hex(c.clrExpectedBk), Hex(canvas.DC().GetBkColor())) << c.label;
            EXPECT_EQ(Hex(c.clrExpectedText), Hex(canvas.DC().GetTextColor())) << c.label;

            // The edit's own paint asks its parent and gets the same colour back.
            pEdit->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            CClientDC dc(pEdit);
            // The edit is empty, so this point inside the client area shows pure background.
            EXPECT_EQ(Hex(c.clrExpectedBk), Hex(dc.GetPixel(150, 8))) << c.label;
        }
    }
}

TEST_F(EditTest, CustomEditFramesItsNonClientArea)
{
    const COLORREF clrFocused = RGB(255, 0, 0);
    const COLORREF clrNormal = RGB(0, 128, 0);
    const COLORREF clrBk = RGB(250, 250, 200);
    CCustomEdit edit;
    ASSERT_TRUE(edit.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 34),
                              &m_parent, EditId));
    edit.SetFrameColor(clrFocused, clrNormal);
    edit.SetBkgndColor(clrBk, clrBk);
    const struct
    {
        // The last row returns to the unfocused state, to show that the focus colour is also taken
        // away again.
        bool bFocused;
        COLORREF clrOuter;
    } cases[] = {{false, clrNormal}, {true, clrFocused}, {false, clrNormal}};
    for (const auto& c : cases)
    {
        if (c.bFocused)
            edit.SetFocus();
        else
            m_parent.SetFocus();
        // A wParam of 1 means the whole frame is to be drawn. The message is sent directly, so
        // drawing is finished when the pixels are read.
        edit.SendMessage(WM_NCPAINT, 1, 0);
        // A window context, unlike a client one, reaches the border. The window is 200 by 24, so
        // (0, 0) and (199, 23) are opposite corners.
        CWindowDC dc(&edit);
        EXPECT_EQ(Hex(c.clrOuter), Hex(dc.GetPixel(0, 0))) << "focused " << c.bFocused;
        EXPECT_EQ(Hex(c.clrOuter), Hex(dc.GetPixel(199, 23))) << "focused " << c.bFocused;
        // The frame is one pixel thick; the remaining pixel of the client edge is filled with the
        // background colour.
        EXPECT_EQ(Hex(clrBk), Hex(dc.GetPixel(1, 1))) << "focused " << c.bFocused;
    }

    edit.SetNeedDrawUserFrame(0);
    CWindowDC dc(&edit);
    // A marker pixel: if either the edit or Windows drew a border on the next WM_NCPAINT, it would
    // be overwritten.
    dc.SetPixel(0, 0, RGB(1, 2, 3));
    edit.SendMessage(WM_NCPAINT, 1, 0);
    EXPECT_EQ(Hex(RGB(1, 2, 3)), Hex(dc.GetPixel(0, 0))) << "no frame, no system border either";
}

TEST_F(EditTest, SingleFrameEditDrawsItsFrameAfterPainting)
{
    const COLORREF clrFocused = RGB(255, 0, 0);
    const COLORREF clrNormal = RGB(0, 128, 0);
    SingleFrameEdit edit;
    // Created without a client edge, so the outermost pixels belong to the area the edit paints
    // itself.
    ASSERT_TRUE(edit.CreateEx(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 34), &m_parent, EditId));
    edit.SetFrameColor(clrFocused, clrNormal);
    for (bool bFocused : {false, true})
    {
        if (bFocused)
            edit.SetFocus();
        else
            m_parent.SetFocus();
        // RDW_UPDATENOW makes WM_PAINT run before the call returns. Without it the pixels could be
        // read before the frame is drawn.
        edit.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        CWindowDC dc(&edit);
        const COLORREF clrExpected = bFocused ? clrFocused : clrNormal;
        EXPECT_EQ(Hex(clrExpected), Hex(dc.GetPixel(0, 12))) << "left edge, focused " << bFocused;
        EXPECT_EQ(Hex(clrExpected), Hex(dc.GetPixel(100, 0))) << "top edge, focused " << bFocused;
    }
}

TEST_F(EditTest, SkinEditBorderFollowsHoverAndFocus)
{
    const COLORREF clrOuter = RGB(200, 0, 0);
    const COLORREF clrInner = RGB(0, 200, 0);
    const COLORREF clrActive = RGB(0, 0, 200);
    // Hovering turns both lines to the active colour, while the focus alone changes the inner line
    // and leaves the outer one. With a single border the inner pixel must not become active.
    const struct
    {
        const char* label;
        bool bHover;
        bool bFocused;
        bool bDouble;
        COLORREF clrExpectedOuter;
        COLORREF clrExpectedInner;  // CLR_INVALID: anything but the active colour
    } cases[] = {
        {"neither", false, false, true, clrOuter, clrInner},
        {"focused", false, true, true, clrOuter, clrActive},
        {"hovered", true, false, true, clrActive, clrActive},
        {"hovered and focused", true, true, true, clrActive, clrActive},
        {"hovered, single border", true, false, false, clrActive, CLR_INVALID},
    };
    for (const auto& c : cases)
    {
        // A new edit for each row, so hover and focus state cannot carry over from the row before.
        CSkinEdit edit;
        ASSERT_TRUE(edit.CreateEx(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 210, 34),
                                  &m_parent, EditId));
        edit.SetBorderColor(clrOuter, clrInner, clrActive, c.bDouble);
        // Paints the resting state first. No redraw follows the focus and mouse messages below, so
        // the border has to be drawn again by their own handlers.
        edit.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        if (c.bFocused)
            edit.SetFocus();
        else
            m_parent.SetFocus();
        edit.SendMessage(c.bHover ? WM_MOUSEHOVER : WM_MOUSELEAVE, 0, 0);
        CWindowDC dc(&edit);
        EXPECT_EQ(Hex(c.clrExpectedOuter), Hex(dc.GetPixel(0, 0))) << c.label;
        EXPECT_EQ(Hex(c.clrExpectedOuter), Hex(dc.GetPixel(199, 23))) << c.label;
        if (c.clrExpectedInner != CLR_INVALID)
            EXPECT_EQ(Hex(c.clrExpectedInner), Hex(dc.GetPixel(1, 1))) << c.label;
        else
            EXPECT_NE(Hex(clrActive), Hex(dc.GetPixel(1, 1))) << c.label;
        edit.DestroyWindow();
    }
}

TEST_F(EditTest, Screenshot)
{
    CCustomEdit custom;
    ASSERT_TRUE(custom.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"1.5", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 34),
                                &m_parent, EditId));
    SingleFrameEdit single;
    ASSERT_TRUE(single.CreateEx(0, L"EDIT", L"-12", WS_CHILD | WS_VISIBLE, CRect(10, 50, 210, 74), &m_parent,
                                EditId + 1));
    CSkinEdit skin;
    // Text given at creation does not arrive as typed characters, so no filter sees it.
    ASSERT_TRUE(skin.CreateEx(0, L"EDIT", L"价格 3650", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 90, 210, 114),
                              &m_parent, EditId + 2));
    CFloatEdit number;
    ASSERT_TRUE(number.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"-0.25", WS_CHILD | WS_VISIBLE, CRect(10, 130, 210, 154),
                                &m_parent, EditId + 3));
    CFont font;
    font.CreatePointFont(100, L"微软雅黑");
    for (CWnd* pEdit : {static_cast<CWnd*>(&custom), static_cast<CWnd*>(&single), static_cast<CWnd*>(&skin),
                        static_cast<CWnd*>(&number)})
        pEdit->SetFont(&font);
    // Lets the picture show one edit in its focused look beside three without the focus.
    skin.SetFocus();
    SavePicture(m_parent, L"edits.png");
}
