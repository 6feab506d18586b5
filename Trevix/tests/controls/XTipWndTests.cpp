// The tip window: splitting its text (no window), sizing and placing it in its own font, the
// title band, its painting, the hide timer, and clicks and keys passed on so that the tip never
// swallows the user's input.
#include <gtest/gtest.h>
#include <Trevix/XTipWnd.h>
#include <fwtest/Canvas.h>
#include <fwtest/MessageRecorder.h>
#include <fwtest/Pump.h>
#include <fwtest/WindowShot.h>
#include "ControlTestStage.h"
#include <vector>

using trevixtest::Hex;

namespace
{
// Copies the MFC list into a vector in head-to-tail order, so that a whole split can be compared
// in one EXPECT_EQ and single lines reached by index.
std::vector<CString> Lines(const CStringList& list)
{
    // GetNext returns the element at pos and moves pos on, to NULL after the tail, so an empty
    // list gives an empty vector.
    std::vector<CString> lines;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        lines.push_back(list.GetNext(pos));
    return lines;
}

CString Numbered(int nCount)
{
    CString StrText;
    for (int i = 1; i <= nCount; ++i)
    {
        CString StrLine;
        StrLine.Format(L"line %d", i);
        StrText += StrLine;
        if (i < nCount)
            StrText += L"\n";
    }
    return StrText;
}

// The primary monitor's area without the taskbar, in screen coordinates. The placing and cutting
// tests work out their expected numbers from it, so they do not depend on one screen size.
CRect WorkArea()
{
    CRect rcWork;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
    return rcWork;
}

// The extent of a text in the tip's own font.
CSize Extent(CXTipWnd& tip, const CString& StrText)
{
    // A fresh client DC holds the system font, not the tip's, so the tip's font is selected before
    // measuring and the old one put back before the DC is released.
    CClientDC dc(&tip);
    CFont* pOld = dc.SelectObject(tip.GetTipFont());
    const CSize size = dc.GetTextExtent(StrText);
    dc.SelectObject(pOld);
    return size;
}

// The tip's owner: a child of the stage, optionally with a caption.
class TipTest : public ::testing::Test
{
protected:
    // Each test starts with an owner without a caption and a tip created for it. A failed ASSERT
    // here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(MakeOwner(0));
        ASSERT_TRUE(trevixtest::FocusStage()) << "the thread needs a focused window to show tips";
    }
    // The tip goes before the owner it was created for; the handle check covers a SetUp that
    // failed before the tip had a window.
    void TearDown() override
    {
        m_tip.Hide();
        if (m_tip.GetSafeHwnd())
            m_tip.DestroyWindow();
        m_owner.DestroyWindow();
    }

    // Replaces the owner first and the tip second, because the tip is created for one given owner.
    // A test can call it again to get an owner of another style. False means that one of the two
    // windows could not be created.
    bool MakeOwner(DWORD dwExtraStyle)
    {
        // CreateEx needs a CWnd without a window attached, so an owner from an earlier call is
        // destroyed first.
        if (m_owner.GetSafeHwnd())
            m_owner.DestroyWindow();
        if (!m_owner.CreateEx(0, AfxRegisterWndClass(0, NULL, (HBRUSH)(COLOR_WINDOW + 1)), L"tip owner",
                              WS_CHILD | WS_VISIBLE | dwExtraStyle, 20, 20, 500, 400,
                              trevixtest::Stage().GetSafeHwnd(), NULL))
            return false;
        if (m_tip.GetSafeHwnd())
            m_tip.DestroyWindow();
        return m_tip.Create(&m_owner) != FALSE;
    }

    // Turns a point of the owner's client area, the form Show takes, into the screen coordinates
    // of TipRect. The point comes by value, so the caller's own stays as it was.
    CPoint ScreenOf(CPoint point)
    {
        m_owner.ClientToScreen(&point);
        return point;
    }

    CRect TipRect()
    {
        CRect rect;
        m_tip.GetWindowRect(&rect);
        return rect;
    }

    // Members are destroyed in reverse order, so the tip object goes before the owner object it
    // was created with.
    CWnd m_owner;
    CXTipWnd m_tip;
};
}

// ---- Splitting the text (no window) ---------------------------------------------------------------------

TEST(TipLines, SplitAtLineFeeds)
{
    // The rows pin one rule: only a line feed cuts. What follows the last feed counts as a line
    // only if it holds more than carriage returns, so "a\n\r" is one line. A text without a feed
    // is kept whole, even a lone "\r", unless it is empty.
    const struct
    {
        const char* label;
        const wchar_t* text;
        std::vector<CString> lines;
    } cases[] = {
        {"three lines", L"a\nb\nc", {L"a", L"b", L"c"}},
        {"no line feed", L"single", {L"single"}},
        {"empty", L"", {}},
        {"null", nullptr, {}},
        {"carriage return stays in its line", L"a\r\nb", {L"a\r", L"b"}},
        {"trailing line feed", L"a\n", {L"a"}},
        {"last piece of carriage returns only", L"a\n\r", {L"a"}},
        {"empty line in the middle", L"a\n\nb", {L"a", L"", L"b"}},
        {"only a carriage return is the one line", L"\r", {L"\r"}},
        {"only a line feed", L"\n", {L""}},
    };
    for (const auto& c : cases)
    {
        CStringList list;
        // A stale entry is put in first. No row expects it, so SplitLines has to empty the list
        // itself, for null and empty text too.
        list.AddTail(L"left over");
        CXTipWnd::SplitLines(c.text, list);
        EXPECT_EQ(c.lines, Lines(list)) << c.label;
    }
}

TEST(TipLines, ElevenLinesAndThenAnEllipsis)
{
    CStringList list;
    CXTipWnd::SplitLines(Numbered(15), list);
    std::vector<CString> lines = Lines(list);
    ASSERT_EQ(12u, lines.size());
    EXPECT_EQ(CString(L"line 11"), lines[10]);
    EXPECT_EQ(CString(L"... ..."), lines[11]);

    // Twelve lines fit: the last piece is no line before a line feed.
    CXTipWnd::SplitLines(Numbered(12), list);
    // Eleven feeds end eleven lines and the twelfth piece is added whole: the count is 12 again,
    // but the last entry is text and not the marker.
    lines = Lines(list);
    ASSERT_EQ(12u, lines.size());
    EXPECT_EQ(CString(L"line 12"), lines[11]);
}

// ---- Showing, sizing and placing ---------------------------------------------------------------------------

TEST_F(TipTest, SizedFromItsLinesInItsOwnFont)
{
    // The middle line is the widest, so a width taken from the first or the last line would be
    // found out.
    const CPoint point(30, 40);
    m_tip.Show(point, L"第一行\nsecond line is longer\n3", L"", ESTTDefault, false);
    ASSERT_TRUE(m_tip.IsWindowVisible());
    EXPECT_EQ(3, m_tip.GetLineCount());
    EXPECT_FALSE(m_tip.IsTitleShown());

    // A row is the font's text height plus 2, and the tip is its rows plus 2. With a text height
    // of 16 a row is 18, and three rows make 3 * 18 + 2 = 56. The width is the widest line plus 5.
    const int nLineHeight = Extent(m_tip, L"上海").cy + 2;
    EXPECT_EQ(nLineHeight, m_tip.GetLineHeight());
    EXPECT_EQ(3 * nLineHeight + 2, m_tip.GetTipHeight());
    EXPECT_EQ(Extent(m_tip, L"second line is longer").cx + 5, m_tip.GetTipWidth());

    // The tip opens 15 pixels to the right of the point and below it: for the screen point (100,
    // 200) its corner is (115, 215).
    const CPoint screen = ScreenOf(point);
    EXPECT_EQ(CRect(screen.x + 15, screen.y + 15, screen.x + 15 + m_tip.GetTipWidth(),
                    screen.y + 15 + m_tip.GetTipHeight()),
              TipRect());
    EXPECT_EQ(trevixtest::Stage().GetSafeHwnd(), ::GetWindow(m_tip.GetSafeHwnd(), GW_OWNER))
        << "a popup is owned by its owner's top-level window";
    EXPECT_TRUE(m_tip.GetExStyle() & WS_EX_TOOLWINDOW);
    EXPECT_EQ(DWORD(WS_POPUP | WS_BORDER), m_tip.GetStyle() & (WS_POPUP | WS_BORDER));
}

TEST_F(TipTest, TitleBandByMode)
{
    const struct
    {
        const char* label;
        E_ShowTitle mode;
        const wchar_t* title;
        bool shown;
    } cases[] = {
        {"default with a title", ESTTDefault, L"合约", true},
        {"default without a title", ESTTDefault, L"", false},
        {"always, empty title", ESTTShow, L"", true},
        {"never", ESTTHide, L"合约", false},
        {"any other value is the default", static_cast<E_ShowTitle>(7), L"合约", true},
    };
    for (const auto& c : cases)
    {
        // From the second row on the tip is still up from the row before, so Show also has to work
        // out title and height anew for a visible tip.
        m_tip.Show(CPoint(10, 10), L"a\nb", c.title, c.mode, false);
        EXPECT_EQ(c.shown, m_tip.IsTitleShown() != FALSE) << c.label;
        // The band takes one row as high as a text line, so the two lines need three rows with it.
        const int nLines = c.shown ? 3 : 2;
        EXPECT_EQ(nLines * m_tip.GetLineHeight() + 2, m_tip.GetTipHeight()) << c.label;
    }
}

TEST_F(TipTest, EmptyTextHasNoLine)
{
    // Without a line or a title only the 2 fixed pixels of the height are left; a forced band adds
    // one row to them.
    m_tip.Show(CPoint(10, 10), L"", L"", ESTTDefault, false);
    EXPECT_EQ(0, m_tip.GetLineCount());
    EXPECT_EQ(2, m_tip.GetTipHeight());
    m_tip.Show(CPoint(10, 10), L"", L"", ESTTShow, false);
    EXPECT_EQ(m_tip.GetLineHeight() + 2, m_tip.GetTipHeight());
}

TEST_F(TipTest, StaysInsideTheWorkArea)
{
    const CRect rcWork = WorkArea();
    // A point whose tip would reach the right edge opens to the left of it.
    CPoint nearRight(rcWork.Width() - 40, 30);
    // The point was built in screen terms, 40 pixels short of the work area's width, and Show
    // takes owner coordinates.
    m_owner.ScreenToClient(&nearRight);
    m_tip.Show(nearRight, L"a line of some width", L"", ESTTDefault, false);
    CPoint screen = ScreenOf(nearRight);
    // The usual left edge x + 15 moves back by the tip's width and 10 more. With x = 1000 and a
    // width of 150 the tip runs from 855 to 1005.
    EXPECT_EQ(screen.x + 15 - m_tip.GetTipWidth() - 10, TipRect().left);
    EXPECT_EQ(screen.y + 15, TipRect().top);

    // Near the bottom it opens above the point.
    CPoint nearBottom(30, rcWork.Height() - 20);
    m_owner.ScreenToClient(&nearBottom);
    m_tip.Show(nearBottom, L"a\nb", L"", ESTTDefault, false);
    screen = ScreenOf(nearBottom);
    EXPECT_EQ(screen.x + 15, TipRect().left);
    // The move upwards is twice the height plus 10. With y = 700 and a height of 40 the top is 700
    // + 15 - 80 - 10 = 625 and the bottom 665, above the point.
    EXPECT_EQ(screen.y + 15 - 2 * m_tip.GetTipHeight() - 10, TipRect().top);
}

TEST_F(TipTest, WideLineIsCutToAThirdOfTheWorkArea)
{
    // Six hundred wide letters make the limit, not the text, decide the width. The division is a
    // whole-number one: a work area 1366 wide allows 455.
    const CString StrWide(L'W', 600);
    m_tip.Show(CPoint(0, 0), StrWide, L"", ESTTDefault, false);
    EXPECT_EQ(WorkArea().Width() / 3, m_tip.GetTipWidth());
}

TEST_F(TipTest, NotShownWithoutAVisibleOwnerOrAFocus)
{
    m_owner.ShowWindow(SW_HIDE);
    m_tip.Show(CPoint(10, 10), L"text", L"", ESTTDefault, false);
    EXPECT_FALSE(m_tip.IsWindowVisible()) << "hidden owner";
    // The owner is shown again, so that in the next step the missing focus is the only thing that
    // can keep the tip away.
    m_owner.ShowWindow(SW_SHOW);

    ::SetFocus(NULL);
    ASSERT_EQ(nullptr, ::GetFocus());
    m_tip.Show(CPoint(10, 10), L"text", L"", ESTTDefault, false);
    EXPECT_FALSE(m_tip.IsWindowVisible()) << "no focus in the thread";

    // This tip was never created; Show and Hide have to return without making a window for it.
    CXTipWnd noWindow;
    noWindow.Show(CPoint(10, 10), L"text", L"", ESTTDefault, false);
    noWindow.Hide();
    EXPECT_EQ(nullptr, noWindow.GetSafeHwnd());
}

// ---- Painting ------------------------------------------------------------------------------------------

TEST_F(TipTest, PaintsTitleBandLinesAndBackground)
{
    m_tip.Show(CPoint(40, 40), L"上海期货 rb2405\n成交量 12345\n持仓", L"螺纹钢", ESTTDefault, false);
    ASSERT_TRUE(m_tip.IsWindowVisible());
    CRect rcClient;
    m_tip.GetClientRect(&rcClient);
    // The canvas is as large as the client area, so canvas pixels and client coordinates are the
    // same numbers.
    fwtest::Canvas canvas(rcClient.Width(), rcClient.Height());
    trevixtest::CaptureClient(m_tip.GetSafeHwnd(), canvas);
    const int lh = m_tip.GetLineHeight();

    // The band runs from the title colour's channels times ten (limited to 255) down to it.
    EXPECT_EQ(RGB(0x00, 0xFF, 0xFF), canvas.Pixel(0, 0)) << Hex(canvas.Pixel(0, 0));
    // The band's last row may stop a little short of the title colour, hence the tolerance of 0x20
    // in each channel.
    const COLORREF clrLast = canvas.Pixel(0, lh - 1);
    EXPECT_NEAR(0x40, GetGValue(clrLast), 0x20) << Hex(clrLast);
    EXPECT_NEAR(0x80, GetBValue(clrLast), 0x20) << Hex(clrLast);
    EXPECT_GT(canvas.Count(CRect(0, 0, rcClient.Width(), lh), RGB(255, 255, 255)), 0) << "white title text";

    // Below the band: the background, with black text in each line's row.
    EXPECT_EQ(RGB(0xE2, 0xDF, 0xDE), canvas.Pixel(rcClient.Width() - 2, rcClient.Height() - 2));
    // Row 0 is the band, so text line i, counted from 1, fills the pixel rows from i * lh up to (i
    // + 1) * lh.
    for (int i = 1; i <= 3; ++i)
        EXPECT_GT(canvas.Count(CRect(0, i * lh, rcClient.Width(), (i + 1) * lh), RGB(0, 0, 0)), 0) << "line " << i;
    EXPECT_EQ(0, canvas.Count(CRect(0, 0, 2, rcClient.Height()), RGB(0, 0, 0))) << "lines start at x = 2";

    fwtest::SaveWindowPng(m_tip.GetSafeHwnd(), L"tip_window.png");
}

// ---- Hiding ---------------------------------------------------------------------------------------------

TEST_F(TipTest, HideTimer)
{
    m_tip.Show(CPoint(10, 10), L"auto", L"", ESTTDefault, true);
    ASSERT_TRUE(m_tip.IsWindowVisible());
    // The tick is sent by hand, so the test waits for no real timer and the tick has been dealt
    // with when the call returns.
    m_tip.SendMessage(WM_TIMER, CXTipWnd::HideTimerId);
    EXPECT_FALSE(m_tip.IsWindowVisible()) << "auto-hide at the first tick";

    m_tip.Show(CPoint(10, 10), L"stays", L"", ESTTDefault, false);
    m_tip.SendMessage(WM_TIMER, CXTipWnd::HideTimerId);
    EXPECT_TRUE(m_tip.IsWindowVisible()) << "no auto-hide while the owner is visible";
    // A tick also looks at the owner: a tip shown without auto-hide still goes once its owner is
    // hidden.
    m_owner.ShowWindow(SW_HIDE);
    m_tip.SendMessage(WM_TIMER, CXTipWnd::HideTimerId);
    EXPECT_FALSE(m_tip.IsWindowVisible()) << "the owner was hidden";
    m_owner.ShowWindow(SW_SHOW);
}

// ---- Input passed on --------------------------------------------------------------------------------------

TEST_F(TipTest, ClickOnTheTipReachesTheWindowBeneath)
{
    m_tip.Show(CPoint(50, 60), L"click me\nplease", L"", ESTTDefault, false);
    ASSERT_TRUE(m_tip.IsWindowVisible());
    fwtest::MessageRecorder recorder;
    recorder.Keep({WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_NCLBUTTONDOWN});
    recorder.Spy(m_owner.GetSafeHwnd(), "owner");

    // Handed over directly, as the message loop does before dispatching. TRUE means that the
    // message is used up and must not be dispatched to the tip.
    MSG msg = {m_tip.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6)};
    EXPECT_TRUE(m_tip.PreTranslateMessage(&msg));
    EXPECT_FALSE(m_tip.IsWindowVisible());
    // The click is passed on through the message queue, so the owner gets it only when the queue
    // is pumped.
    fwtest::PumpPending();

    // The tip's client (5, 6) in the owner's client coordinates.
    CPoint point(5, 6);
    // The tip is hidden by now but keeps its position, so its coordinates can still be converted.
    // At its usual place and with a border one pixel wide, (5, 6) becomes (50 + 15 + 1 + 5, 60 +
    // 15 + 1 + 6) = (71, 82).
    m_tip.ClientToScreen(&point);
    m_owner.ScreenToClient(&point);
    EXPECT_TRUE(recorder.Matches("click_owner_seq",
                                 {{"owner", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y), fwtest::kBothParams}}));
}

TEST_F(TipTest, ClickOnACaptionArrivesAsANonClientClick)
{
    ASSERT_TRUE(MakeOwner(WS_CAPTION));
    CRect rcWindow;
    m_owner.GetWindowRect(&rcWindow);
    // A tip whose top-left corner lies on the owner's caption.
    CPoint point(rcWindow.left + 40 - 15, rcWindow.top + 2 - 15);
    // The 15 pixels that Show adds were taken off beforehand, so the tip's corner lands 40 pixels
    // right of the owner window's corner and 2 below it. The client y is negative here, as a
    // caption lies above the client area.
    m_owner.ScreenToClient(&point);
    m_tip.Show(point, L"on the caption", L"", ESTTDefault, false);
    ASSERT_TRUE(m_tip.IsWindowVisible());
    MSG msg = {m_tip.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2)};
    EXPECT_TRUE(m_tip.PreTranslateMessage(&msg));
    CPoint screen(2, 2);
    m_tip.ClientToScreen(&screen);
    // Taken from the queue, not dispatched: a caption click would start the system's move loop.
    MSG posted = {};
    ASSERT_TRUE(::PeekMessageW(&posted, m_owner.GetSafeHwnd(), WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, PM_REMOVE));
    // A non-client click carries a hit-test code and a screen point, where a client click carries
    // key flags and a client point; both parameters therefore have to be replaced, not copied.
    EXPECT_EQ(WPARAM(HTCAPTION), posted.wParam) << "the hit-test code";
    EXPECT_EQ(MAKELPARAM(screen.x, screen.y), posted.lParam) << "the point in screen coordinates";
}

TEST_F(TipTest, KeysAndMouseLeaveHideIt)
{
    fwtest::MessageRecorder recorder;
    recorder.Keep({WM_KEYDOWN, WM_SYSKEYDOWN});
    recorder.Spy(m_owner.GetSafeHwnd(), "owner");

    m_tip.Show(CPoint(10, 10), L"keys", L"", ESTTDefault, false);
    // Key code and lParam have to reach the owner unchanged, which is why both parameters are
    // compared below.
    MSG key = {m_tip.GetSafeHwnd(), WM_KEYDOWN, VK_DOWN, 0x00500001};
    EXPECT_TRUE(m_tip.PreTranslateMessage(&key));
    EXPECT_FALSE(m_tip.IsWindowVisible());
    fwtest::PumpPending();
    EXPECT_TRUE(recorder.Matches("key_to_owner_seq", {{"owner", WM_KEYDOWN, VK_DOWN, 0x00500001, fwtest::kBothParams}}));

    // A key meant for the owner hides the tip and is not posted again.
    recorder.Clear();
    m_tip.Show(CPoint(10, 10), L"keys", L"", ESTTDefault, false);
    MSG ownerKey = {m_owner.GetSafeHwnd(), WM_SYSKEYDOWN, VK_F10, 0};
    EXPECT_TRUE(m_tip.PreTranslateMessage(&ownerKey));
    EXPECT_FALSE(m_tip.IsWindowVisible());
    fwtest::PumpPending();
    // The recorder was cleared after the first key, so an empty sequence means that this key put
    // nothing more in the owner's queue.
    EXPECT_TRUE(recorder.Matches("no_repost_seq", {}));

    m_tip.Show(CPoint(10, 10), L"leave", L"", ESTTDefault, false);
    MSG move = {m_owner.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3)};
    EXPECT_TRUE(m_tip.PreTranslateMessage(&move));
    EXPECT_TRUE(m_tip.IsWindowVisible()) << "a move on the owner only asks for the leave";
    // Built by hand, because a real leave message would depend on where the mouse pointer happens
    // to be.
    MSG leave = {m_owner.GetSafeHwnd(), WM_MOUSELEAVE, 0, 0};
    EXPECT_TRUE(m_tip.PreTranslateMessage(&leave));
    EXPECT_FALSE(m_tip.IsWindowVisible());
}

TEST_F(TipTest, OtherMessagesDependOnTheFocus)
{
    m_tip.Show(CPoint(10, 10), L"other", L"", ESTTDefault, false);
    // WM_NULL is none of the key, click or mouse messages treated above, so only the focus decides
    // what happens to it.
    MSG paint = {m_owner.GetSafeHwnd(), WM_NULL, 0, 0};
    EXPECT_FALSE(m_tip.PreTranslateMessage(&paint)) << "with a focus: the default pre-translation";
    EXPECT_TRUE(m_tip.IsWindowVisible());

    ::SetFocus(NULL);
    EXPECT_TRUE(m_tip.PreTranslateMessage(&paint)) << "without a focus the tip hides and takes it";
    EXPECT_FALSE(m_tip.IsWindowVisible());

    // A window the framework does not know is not the tip's business.
    HWND hPlain = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, trevixtest::Stage().GetSafeHwnd(),
                                    NULL, NULL, NULL);
    // A window made by the bare API has no permanent CWnd object. Even a key, which hides the tip
    // when it is meant for the owner, gets FALSE here and goes its normal way.
    MSG foreign = {hPlain, WM_KEYDOWN, VK_DOWN, 0};
    EXPECT_FALSE(m_tip.PreTranslateMessage(&foreign));
    ::DestroyWindow(hPlain);
}
