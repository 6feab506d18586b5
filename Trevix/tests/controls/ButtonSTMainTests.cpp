// CButtonSTMain driven as a user would: clicks and hover through mouse messages on a real button
// under a recording parent; painting checked at chosen pixels of a memory canvas.
#include "ControlTestApp.h"
#include <Trevix/ButtonSTMain.h>
#include <fwtest/Canvas.h>
#include <fwtest/Pump.h>
#include <gtest/gtest.h>
#include <memory>

using fwtest::Canvas;
using trevixtest::MakeIcon;

namespace
{
// Sends messages to a live button and checks two outputs: the notifications its parent records and
// the pixels it paints on a canvas. The Fixture builds parent and button and throws away what
// creation reported, so a test sees its own notices alone. Pressed, focused and disabled looks are
// requested through the item state given to PaintOn, but hover is kept by the button itself and
// has to come from mouse messages. The menu and background tests load resources of the test
// program by number.
const UINT kId = 10006;
const COLORREF kBackOut = RGB(220, 220, 220);
const COLORREF kBackIn = RGB(30, 120, 200);
const COLORREF kBackFocus = RGB(200, 60, 60);

struct Fixture
{
    CTestParent parent;
    CButtonSTMain button;

    explicit Fixture(DWORD dwStyle, const wchar_t* pszCaption = L"查询")
    {
        EXPECT_TRUE(parent.Create());
        // The rectangle is 100 by 30, which is why the canvases below have that size and their
        // pixel positions can be worked out.
        EXPECT_TRUE(button.Create(pszCaption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | dwStyle, CRect(10, 10, 110, 40),
                                  &parent, kId));
        fwtest::PumpPending();
        // Pumped first, then cleared: notices that creation left in the queue would otherwise be
        // counted as the test's.
        parent.m_notices.clear();
    }
    ~Fixture()
    {
        button.DestroyWindow();
        parent.DestroyWindow();
    }
    void Click(WPARAM keys = 0)
    {
        trevixtest::Click(button, CPoint(20, 10), keys);
    }
    // Paints the button as its parent would ask for it, onto a canvas of its size.
    void PaintOn(Canvas& canvas, UINT itemState = 0)
    {
        trevixtest::DrawButtonOn(button, canvas, itemState);
    }
};
} // namespace

// The kind comes from the button type alone: other style bits (BS_NOTIFY, BS_FLAT) do not
// change it, and the control becomes owner-drawn keeping them.
TEST(ButtonSTMain, KindComesFromTheButtonType)
{
    struct Case
    {
        const char* label;
        DWORD dwStyle;
        BOOL bCheckBox;
        BOOL bDefault;
    };
    const Case cases[] = {
        {"push button", BS_PUSHBUTTON, FALSE, FALSE},
        {"default push button", BS_DEFPUSHBUTTON, FALSE, TRUE},
        {"push button with notify", BS_PUSHBUTTON | BS_NOTIFY, FALSE, FALSE},
        {"check box", BS_CHECKBOX, TRUE, FALSE},
        {"auto check box with notify", BS_AUTOCHECKBOX | BS_NOTIFY, TRUE, FALSE},
        {"three-state", BS_AUTO3STATE, TRUE, FALSE},
        {"group box (type 7) is no check box", BS_GROUPBOX, FALSE, FALSE},
        {"flat default push button", BS_DEFPUSHBUTTON | BS_FLAT, FALSE, TRUE},
    };
    for (const Case& c : cases)
    {
        Fixture f(c.dwStyle);
        EXPECT_EQ(c.bCheckBox, f.button.IsCheckBox()) << c.label;
        EXPECT_EQ(c.bDefault, f.button.GetDefault()) << c.label;
        const DWORD dwStyle = f.button.GetStyle();
        EXPECT_EQ((DWORD)BS_OWNERDRAW, dwStyle & BS_TYPEMASK) << c.label;
        // Type bits are swapped for BS_OWNERDRAW and the other button bits stay; the 0xFFFF mask
        // leaves out the WS_ bits in the high word. BS_DEFPUSHBUTTON | BS_FLAT is 0x8001 and
        // becomes 0x800B.
        EXPECT_EQ(c.dwStyle & ~BS_TYPEMASK, dwStyle & ~BS_TYPEMASK & 0xFFFF) << c.label;
        // An owner-drawn style no longer says which button is the default, so a dialog learns it
        // from this answer.
        const UINT nCode = (UINT)f.button.SendMessage(WM_GETDLGCODE);
        EXPECT_EQ(c.bDefault ? (UINT)DLGC_DEFPUSHBUTTON : (UINT)DLGC_UNDEFPUSHBUTTON,
                  nCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
            << c.label;
    }
}

TEST(ButtonSTMain, CheckBoxTogglesOnEveryClickAndTheParentHearsEach)
{
    Fixture f(BS_AUTOCHECKBOX | BS_NOTIFY);
    EXPECT_EQ(0, f.button.GetCheck());
    f.Click();
    EXPECT_EQ(1, f.button.GetCheck());
    EXPECT_EQ(BST_CHECKED, (int)f.button.SendMessage(BM_GETCHECK));
    f.Click();
    EXPECT_EQ(0, f.button.GetCheck());
    // BS_NOTIFY adds BN_SETFOCUS when the first click gives the button the focus.
    const std::vector<std::pair<UINT, int>> expected = {{kId, BN_SETFOCUS}, {kId, BN_CLICKED}, {kId, BN_CLICKED}};
    EXPECT_EQ(expected, f.parent.Commands());

    // BM_SETCHECK: 1 and 2 check, anything else clears.
    const std::pair<WPARAM, int> setChecks[] = {{BST_INDETERMINATE, 1}, {BST_UNCHECKED, 0}, {BST_CHECKED, 1}, {7, 0}};
    // The order makes every step a change: from 0 to 1, 0, 1 and 0 again, so a message that was
    // ignored would show.
    for (const auto& sc : setChecks)
    {
        f.button.SendMessage(BM_SETCHECK, sc.first);
        EXPECT_EQ(sc.second, f.button.GetCheck()) << "BM_SETCHECK " << sc.first;
    }
}

TEST(ButtonSTMain, PushButtonIgnoresChecksAndADoubleClickIsTwoClicks)
{
    Fixture f(BS_PUSHBUTTON);
    EXPECT_EQ(0u, f.button.SetCheck(TRUE));
    EXPECT_EQ(0, f.button.GetCheck());
    f.Click();
    EXPECT_EQ(f.button.m_hWnd, ::GetFocus()) << "a click gives the button the focus";
    // Windows sends the second press of a double click as WM_LBUTTONDBLCLK in place of
    // WM_LBUTTONDOWN; unless the button takes it as a press, the release yields no second
    // BN_CLICKED.
    SendMouse(f.button, WM_LBUTTONDBLCLK, 20, 10, MK_LBUTTON);
    SendMouse(f.button, WM_LBUTTONUP, 20, 10);
    const std::vector<std::pair<UINT, int>> expected = {{kId, BN_CLICKED}, {kId, BN_CLICKED}};
    EXPECT_EQ(expected, f.parent.Commands());
    EXPECT_EQ(0, f.button.GetCheck());
}

TEST(ButtonSTMain, DialogManagerMovesTheDefaultLook)
{
    Fixture f(BS_PUSHBUTTON);
    // A dialog sends BM_SETSTYLE as the focus moves between buttons. Taken literally it would
    // overwrite the type bits and end owner drawing, so the button must note the default look and
    // keep BS_OWNERDRAW.
    f.button.SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_TRUE(f.button.GetDefault());
    EXPECT_EQ((DWORD)BS_OWNERDRAW, f.button.GetStyle() & BS_TYPEMASK);
    f.button.SendMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    EXPECT_FALSE(f.button.GetDefault());
    EXPECT_EQ((DWORD)BS_OWNERDRAW, f.button.GetStyle() & BS_TYPEMASK);
}

TEST(ButtonSTMain, ColourSlotsAndOffsets)
{
    CButtonSTMain button;
    // Slots run from 0 to 5, so 6 is the first index refused.
    EXPECT_EQ((DWORD)CButtonSTMain::BTNST_INVALIDINDEX, button.SetColor(6, RGB(1, 2, 3), FALSE));
    COLORREF cr = 0;
    EXPECT_EQ((DWORD)CButtonSTMain::BTNST_OK, button.GetColor(2, &cr));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), cr) << "default background";
    EXPECT_EQ((DWORD)CButtonSTMain::BTNST_OK, button.GetColor(5, &cr));
    EXPECT_EQ(::GetSysColor(COLOR_BTNTEXT), cr) << "default text";
    EXPECT_EQ((DWORD)CButtonSTMain::BTNST_INVALIDINDEX, button.GetColor(6, &cr));

    struct Case
    {
        COLORREF crStart;
        short nOffset;
        DWORD dwResult;
        COLORREF crEnd;
    };
    // The offset is cut for the whole colour, not per channel, so the differences between channels
    // survive. 230 has room for 25, so +50 becomes +25 and 100 turns into 125; 20 allows -20, so
    // -50 gives 0, 80, 180. Offsets beyond 255 either way are refused and leave the colour as it
    // was.
    const Case cases[] = {
        {RGB(230, 100, 10), 50, 0, RGB(255, 125, 35)},
        {RGB(20, 100, 200), -50, 0, RGB(0, 80, 180)},
        {RGB(1, 2, 3), 300, CButtonSTMain::BTNST_BADPARAM, RGB(1, 2, 3)},
        {RGB(1, 2, 3), -256, CButtonSTMain::BTNST_BADPARAM, RGB(1, 2, 3)},
        {RGB(0, 0, 0), 255, 0, RGB(255, 255, 255)},
    };
    for (const Case& c : cases)
    {
        button.SetColor(1, c.crStart, FALSE);
        EXPECT_EQ(c.dwResult, button.OffsetColor(1, c.nOffset, FALSE)) << c.nOffset;
        button.GetColor(1, &cr);
        EXPECT_EQ(Hex(c.crEnd), Hex(cr)) << Hex(c.crStart) << " + " << c.nOffset;
    }
    EXPECT_EQ((DWORD)CButtonSTMain::BTNST_INVALIDINDEX, button.OffsetColor(6, 1, FALSE));
    EXPECT_EQ((DWORD)CButtonSTMain::BTNST_INVALIDALIGN, button.SetAlign(3, FALSE));
    EXPECT_STREQ(L"3.5", CButtonSTMain::GetVersionC());
    EXPECT_EQ(35, CButtonSTMain::GetVersionI());
}

TEST(ButtonSTMain, UrlIsCutToTheBufferAndMissingResourcesAreReported)
{
    Fixture f(BS_PUSHBUTTON);
    const std::wstring longUrl = L"https://example.invalid/" + std::wstring(400, L'a');
    f.button.SetURL(longUrl.c_str());
    // MAX_PATH is 260 and the terminator takes one place, so the first 259 characters remain.
    EXPECT_EQ(longUrl.substr(0, MAX_PATH - 1), std::wstring(f.button.GetURL()));
    f.button.SetURL(NULL);
    EXPECT_EQ(std::wstring(), std::wstring(f.button.GetURL()));

    EXPECT_EQ((DWORD)CButtonSTMain::BTNST_INVALIDRESOURCE, f.button.SetMenu(4711, f.parent.m_hWnd, FALSE));
    EXPECT_EQ((DWORD)CButtonSTMain::BTNST_INVALIDRESOURCE, f.button.SetBtnCursor(4712, FALSE));
    EXPECT_EQ((DWORD)CButtonSTMain::BTNST_OK, f.button.SetBtnCursor(0, FALSE));
    EXPECT_FALSE(f.button.SetBkBitmap(4713, 4));
    EXPECT_FALSE(f.button.SetBkBitmap(4713, 3)) << "only 2 or 4 rows";
    f.button.SetTooltipText((const wchar_t*)NULL);  // ignored
    f.button.SetTooltipText(L"提示");
    // A click without menu or URL only notifies.
    f.Click();
    EXPECT_EQ(1u, f.parent.Commands().size());
}

TEST(ButtonSTMain, PaintsTheStateColours)
{
    Fixture f(BS_PUSHBUTTON);
    f.button.SetColor(CButtonSTMain::BTNST_COLOR_BK_OUT, kBackOut, FALSE);
    f.button.SetColor(CButtonSTMain::BTNST_COLOR_BK_IN, kBackIn, FALSE);
    f.button.SetColor(CButtonSTMain::BTNST_COLOR_BK_FOCUS, kBackFocus, FALSE);
    f.button.SetColor(CButtonSTMain::BTNST_COLOR_FG_OUT, RGB(0, 0, 0), FALSE);
    f.button.SetColor(CButtonSTMain::BTNST_COLOR_FG_IN, RGB(255, 255, 0), FALSE);
    // A border would cover the outer pixels, and the checks at (1, 1) and (98, 28) need the
    // background there.
    f.button.DrawBorder(FALSE, FALSE);

    struct Case
    {
        const char* label;
        UINT itemState;
        COLORREF crBack;
    };
    const Case cases[] = {
        {"normal", 0, kBackOut},
        {"pressed", ODS_SELECTED, kBackIn},
        {"focused", ODS_FOCUS, kBackFocus},
    };
    for (const Case& c : cases)
    {
        Canvas canvas(100, 30);
        f.PaintOn(canvas, c.itemState);
        EXPECT_EQ(Hex(c.crBack), Hex(canvas.Pixel(1, 1))) << c.label;
        EXPECT_EQ(Hex(c.crBack), Hex(canvas.Pixel(98, 28))) << c.label;
        EXPECT_EQ(0, canvas.Count(CRect(0, 0, 100, 30), RGB(0, 0, 0))) << c.label << ": no caption until shown";
    }

    // The caption appears once shown, centred, in the normal text colour.
    f.button.SetShowText(TRUE);
    Canvas canvas(100, 30);
    f.PaintOn(canvas);
    const CRect ink = canvas.BoundsOfOther(kBackOut);
    ASSERT_FALSE(ink.IsRectEmpty());
    CSize extent = canvas.DC().GetTextExtent(CString(L"查询"));
    EXPECT_NEAR(50, ink.CenterPoint().x, 2);
    EXPECT_NEAR(15, ink.CenterPoint().y, extent.cy / 2 + 1);
    EXPECT_GT(canvas.Count(CRect(0, 0, 100, 30), RGB(0, 0, 0)), 0);

    // Hovered: the mouse over a flat button, then gone.
    SendMouse(f.button, WM_MOUSEMOVE, 20, 10);
    // Hover does not come from the item state: the button notes it on WM_MOUSEMOVE and drops it on
    // WM_MOUSELEAVE, and PaintOn with state 0 then uses the hover colours.
    EXPECT_TRUE(f.button.IsHover());
    Canvas hovered(100, 30);
    f.PaintOn(hovered);
    EXPECT_EQ(Hex(kBackIn), Hex(hovered.Pixel(1, 1)));
    EXPECT_GT(hovered.Count(CRect(0, 0, 100, 30), RGB(255, 255, 0)), 0) << "hover text colour";
    f.button.SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(f.button.IsHover());

    // Disabled: shadow-coloured caption.
    Canvas disabled(100, 30);
    f.PaintOn(disabled, ODS_DISABLED);
    EXPECT_GT(disabled.Count(CRect(0, 0, 100, 30), ::GetSysColor(COLOR_3DSHADOW)), 0);

    f.button.Invalidate();
    SaveShot(f.parent, "button_st_main");
}

TEST(ButtonSTMain, NotFlatButtonDrawsTheClassicEdgeAndFocusFrame)
{
    Fixture f(BS_DEFPUSHBUTTON);
    f.button.SetFlat(FALSE, FALSE);
    f.button.SetColor(CButtonSTMain::BTNST_COLOR_BK_OUT, kBackOut, FALSE);
    Canvas canvas(100, 30);
    f.PaintOn(canvas);
    // The frame of a default button takes the outermost row and pushes the edge in by one:
    // highlight in row 1, dark shadow in row 28 of 0 to 29.
    EXPECT_EQ(Hex(RGB(0, 0, 0)), Hex(canvas.Pixel(50, 0))) << "default button: black frame";
    EXPECT_EQ(Hex(::GetSysColor(COLOR_3DHILIGHT)), Hex(canvas.Pixel(50, 1))) << "highlight edge inside";
    EXPECT_EQ(Hex(::GetSysColor(COLOR_3DDKSHADOW)), Hex(canvas.Pixel(50, 28))) << "dark shadow at the bottom";
}

TEST(ButtonSTMain, IconBesideTheCaptionAndItsGreyRestCopy)
{
    Fixture f(BS_PUSHBUTTON);
    f.button.SetColor(CButtonSTMain::BTNST_COLOR_BK_OUT, kBackOut, FALSE);
    HICON hRed = MakeIcon(16, RGB(255, 0, 0));
    // The second argument is a flag in the place of an icon handle: it asks the button to make the
    // resting icon itself as a grey copy.
    ASSERT_EQ((DWORD)CButtonSTMain::BTNST_OK, f.button.SetIcon(hRed, (HICON)(INT_PTR)CButtonSTMain::BTNST_AUTO_GRAY));
    f.button.SetShowText(TRUE);
    Canvas canvas(100, 30);
    f.PaintOn(canvas);
    // At rest the grey copy sits 3 pixels from the left, centred vertically.
    const int g = (int)(0.299 * 255);
    // The 16-pixel icon covers x 3 to 18 and y 7 to 22, as (30 - 16) / 2 = 7; this point lies near
    // its middle, and x = 1 is still background.
    EXPECT_EQ(Hex(RGB(g, g, g)), Hex(canvas.Pixel(3 + 8, 15)));
    EXPECT_EQ(Hex(kBackOut), Hex(canvas.Pixel(1, 15)));
    // Pressed: the active icon, one pixel right and down.
    Canvas pressed(100, 30);
    f.PaintOn(pressed, ODS_SELECTED);
    // Shifted by one, the icon covers x 4 to 19 and y 8 to 23. The two points are its opposite
    // corners, so a wrong shift in either direction fails.
    EXPECT_EQ(Hex(RGB(255, 0, 0)), Hex(pressed.Pixel(4, 8)));
    EXPECT_EQ(Hex(RGB(255, 0, 0)), Hex(pressed.Pixel(19, 23)));
}

TEST(ButtonSTMain, DisablingMovesTheFocusToTheNextTabItem)
{
    Fixture f(BS_PUSHBUTTON);
    CButton next;
    ASSERT_TRUE(next.Create(L"下一个", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(120, 10, 200, 40), &f.parent, 2));
    f.button.SetFocus();
    // The focus has to be moved on, because a disabled window that holds it leaves the keyboard
    // without a target.
    f.button.SetEnable(FALSE);
    EXPECT_EQ(next.m_hWnd, ::GetFocus());
    next.DestroyWindow();
}

// The menu runs its own loop, which takes the keys already waiting in the queue: the user's
// choice is posted before the click.
TEST(ButtonSTMain, MenuPostsTheChosenCommandsLowWordOrNothing)
{
    Fixture f(BS_PUSHBUTTON);
    fwtest::MessageRecorder recorder;
    recorder.Keep({WM_COMMAND});
    recorder.Spy(f.parent.m_hWnd, "callback");
    // The second argument is the window that gets the chosen command. Here it is the parent, which
    // also gets the button's BN_CLICKED, so both kinds arrive in one recorder.
    ASSERT_EQ((DWORD)CButtonSTMain::BTNST_OK, f.button.SetMenu(5000, f.parent.m_hWnd, FALSE));

    struct Case
    {
        const char* label;
        std::vector<UINT> keys;
        std::vector<fwtest::Msg> posted;
    };
    // One VK_DOWN selects the first item and two the second. The posted wParam holds the low 16
    // bits of the item's id, and a dismissed menu posts nothing.
    const Case cases[] = {
        {"second item", {VK_DOWN, VK_DOWN, VK_RETURN}, {{"callback", WM_COMMAND, 0x0007, 0, fwtest::kBothParams}}},
        {"first item", {VK_DOWN, VK_RETURN}, {{"callback", WM_COMMAND, 4101, 0, fwtest::kBothParams}}},
        {"dismissed", {VK_ESCAPE}, {}},
    };
    for (const Case& c : cases)
    {
        for (UINT key : c.keys)
        {
            f.button.PostMessage(WM_KEYDOWN, key, 1);
            f.button.PostMessage(WM_KEYUP, key, 0xC0000001);
        }
        recorder.Clear();
        f.Click();
        // The click returns after the menu has closed, but the choice was posted and reaches the
        // parent in this pump.
        fwtest::PumpPending();
        std::vector<fwtest::Msg> commands;
        for (const fwtest::Msg& msg : recorder.Messages())
        {
            if (msg.lParam == 0)  // the menu's command, not the button's BN_CLICKED
                commands.push_back(msg);
        }
        // Matches compares the recorder's own contents, so the filtered commands are put back in
        // place of the full list.
        recorder.Clear();
        for (const fwtest::Msg& msg : commands)
            recorder.Add(msg.who, msg.message, msg.wParam, msg.lParam);
        EXPECT_TRUE(recorder.Matches(c.label, c.posted));
    }
    // New images keep the menu.
    f.button.SetIcon(MakeIcon(16, RGB(0, 0, 255)), NULL);
    f.button.PostMessage(WM_KEYDOWN, VK_DOWN, 1);
    f.button.PostMessage(WM_KEYDOWN, VK_RETURN, 1);
    recorder.Clear();
    f.Click();
    fwtest::PumpPending();
    bool bChosen = false;
    for (const fwtest::Msg& msg : recorder.Messages())
        bChosen = bChosen || (msg.wParam == 4101 && msg.lParam == 0);
    EXPECT_TRUE(bChosen) << "the menu survives SetIcon";
}

// A bitmap is drawn through its mask: the transparent colour shows the button's background.
TEST(ButtonSTMain, TransparentBitmapBesideTheCaption)
{
    Fixture f(BS_PUSHBUTTON);
    f.button.SetColor(CButtonSTMain::BTNST_COLOR_BK_OUT, kBackOut, FALSE);
    const COLORREF kMagenta = RGB(255, 0, 255);
    HDC hScreen = ::GetDC(NULL);
    // Made from the screen DC: a fresh memory DC holds a monochrome bitmap, and one compatible
    // with it would lose the colours.
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 16, 16);
    HDC hdc = ::CreateCompatibleDC(hScreen);
    HGDIOBJ hOld = ::SelectObject(hdc, hBitmap);
    HBRUSH hMagenta = ::CreateSolidBrush(kMagenta);
    HBRUSH hRed = ::CreateSolidBrush(RGB(255, 0, 0));
    RECT all = {0, 0, 16, 16}, inner = {4, 4, 12, 12};
    ::FillRect(hdc, &all, hMagenta);
    ::FillRect(hdc, &inner, hRed);
    ::SelectObject(hdc, hOld);
    ::DeleteObject(hMagenta);
    ::DeleteObject(hRed);
    ::DeleteDC(hdc);
    ::ReleaseDC(NULL, hScreen);

    ASSERT_EQ((DWORD)CButtonSTMain::BTNST_OK, f.button.SetBitmaps(hBitmap, kMagenta, NULL, 0));
    Canvas canvas(100, 30);
    f.PaintOn(canvas);
    // Without a caption the image is centred at (42, 7): its red middle from (46, 11), its
    // magenta border left out.
    EXPECT_EQ(Hex(RGB(255, 0, 0)), Hex(canvas.Pixel(50, 15)));
    // One pixel inside the image, whose corner is (42, 7) because (100 - 16) / 2 = 42 and (30 -
    // 16) / 2 = 7.
    EXPECT_EQ(Hex(kBackOut), Hex(canvas.Pixel(43, 8)));
    EXPECT_EQ(0, canvas.Count(CRect(0, 0, 100, 30), kMagenta));

    // Disabled: embossed grey, no red.
    Canvas disabled(100, 30);
    f.PaintOn(disabled, ODS_DISABLED);
    EXPECT_EQ(0, disabled.Count(CRect(0, 0, 100, 30), RGB(255, 0, 0)));
}

// A background bitmap's row, stretched over the button, follows the state.
TEST(ButtonSTMain, BackgroundBitmapRows)
{
    // These have to equal the rows of the bitmap resources; each row has its own colour so that
    // one pixel names it.
    const COLORREF kDisabledRow = RGB(0x80, 0x80, 0x80);
    const COLORREF kNormalRow = RGB(0x20, 0x40, 0xC0);
    const COLORREF kHoverRow = RGB(0x40, 0xC0, 0x20);
    const COLORREF kPressedRow = RGB(0xC0, 0x20, 0x40);
    Fixture f(BS_PUSHBUTTON);
    f.button.DrawBorder(FALSE, FALSE);
    ASSERT_TRUE(f.button.SetBkBitmap(5001, 4));
    struct Case
    {
        const char* label;
        bool bHover;
        UINT itemState;
        COLORREF crRow;
    };
    // The row follows the mouse before the button state: ODS_SELECTED picks the pressed row while
    // hovered, and the normal row without hover.
    const Case fourRows[] = {
        {"normal", false, 0, kNormalRow},
        {"hovered", true, 0, kHoverRow},
        {"hovered and pressed", true, ODS_SELECTED, kPressedRow},
        {"pressed, mouse away: the normal row", false, ODS_SELECTED, kNormalRow},
        {"disabled", false, ODS_DISABLED, kDisabledRow},
    };
    // Sets the hover in both directions, so a case does not depend on the one before it.
    const auto checkRow = [&f](const Case& c)
    {
        if (c.bHover)
            SendMouse(f.button, WM_MOUSEMOVE, 20, 10);
        else
            f.button.SendMessage(WM_MOUSELEAVE);
        Canvas canvas(100, 30);
        f.PaintOn(canvas, c.itemState);
        EXPECT_EQ(Hex(c.crRow), Hex(canvas.Pixel(50, 15))) << c.label;
    };
    for (const Case& c : fourRows)
        checkRow(c);

    ASSERT_TRUE(f.button.SetBkBitmap(5002, 2));
    const Case twoRows[] = {
        {"two rows, normal", false, 0, kNormalRow},
        {"two rows, hovered", true, 0, kHoverRow},
    };
    for (const Case& c : twoRows)
        checkRow(c);
    f.button.SendMessage(WM_MOUSELEAVE);
}
