// The skinned scroll bar: its geometry (thumb from position and back), the range and position
// set from code with what the owner and the listeners are told, arrow steps, the mouse driving
// arrows and thumb with the timers sent as WM_TIMER, and its painting from the skin bitmaps,
// the vertical bar being the horizontal one turned.
#include <gtest/gtest.h>
#include <algorithm>
#include <Trevix/TrevixResource.h>
#include <Trevix/XScrollBar.h>
#include <fwtest/Canvas.h>
#include <fwtest/MessageRecorder.h>
#include <fwtest/Pump.h>
#include <fwtest/WindowShot.h>
#include "ControlTestStage.h"

using trevixtest::Hex;

namespace
{
// The white skin's bitmaps: arrows 12 x 12, thumbs 100 long.
const int kArrow = 12;
// With both arrows present the thumb's last offset is length - kArrow - kThumb, for example 512 -
// 12 - 100 = 400, and its first is kArrow. Most expected offsets below come from these two limits.
const int kThumb = 100;
const DWORD kStyle = WS_CHILD | WS_VISIBLE | SS_NOTIFY;
// The painting tests compare these colours exactly, pixel by pixel, so a skin bitmap with even
// slightly different shades fails them.
const COLORREF kChannel = RGB(0xED, 0xED, 0xED);
const COLORREF kThumbPlain = RGB(0xCD, 0xCD, 0xCD);
const COLORREF kGlyph = RGB(0x5A, 0x5A, 0x5A);

// Fixture with one bar between two witnesses: the owner, which is the bar's parent, and a listener
// window, both spied on by one recorder so that the order of messages across them can be checked.
// The bar is not created in SetUp: each test calls MakeBar itself, which lets it pick the
// direction and size, or set bitmaps and colours on the object first.
class ScrollBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // WS_CLIPCHILDREN keeps the owner's background from being painted over the bar, which
        // matters to the tests that read pixels. The + 1 is the Windows convention for passing a
        // system colour as a class brush.
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0, NULL, (HBRUSH)(COLOR_WINDOW + 1)), L"owner",
                                     WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 700, 500,
                                     trevixtest::Stage().GetSafeHwnd(), NULL));
        // The listener stays invisible, since it is there to receive messages and not to be seen.
        ASSERT_TRUE(m_listener.CreateEx(0, AfxRegisterWndClass(0), L"listener", WS_CHILD, 0, 0, 10, 10,
                                        trevixtest::Stage().GetSafeHwnd(), NULL));
        // Messages outside this list are not compared. Tests about the mouse narrow it to the
        // scroll message, so that the change notices posted along the way do not get into the
        // expected sequence.
        m_recorder.Keep({WM_HSCROLL, WM_VSCROLL, WM_XSB_CHANGED});
        m_recorder.Spy(m_owner.GetSafeHwnd(), "owner");
        m_recorder.Spy(m_listener.GetSafeHwnd(), "listener");
    }
    void TearDown() override
    {
        // The spies come off while both window handles are still valid, before any window is
        // destroyed.
        m_recorder.Unspy(m_owner.GetSafeHwnd());
        m_recorder.Unspy(m_listener.GetSafeHwnd());
        // Some tests never create the bar, so there may be no window to destroy. The bar goes
        // before the owner because it is the owner's child and would otherwise be destroyed along
        // with it.
        if (m_bar.GetSafeHwnd())
            m_bar.DestroyWindow();
        m_listener.DestroyWindow();
        m_owner.DestroyWindow();
    }

    // A bar at (x, y) of the owner's client area.
    void MakeBar(bool bVertical, int x, int y, int cx, int cy)
    {
        CRect rect(x, y, x + cx, y + cy);
        // Create expects its rectangle in screen coordinates, so the client position is converted
        // first. SetSBRect, in contrast, is given owner client coordinates.
        m_owner.ClientToScreen(&rect);
        // A failed ASSERT in this helper returns from MakeBar alone; the calling test then carries
        // on without a bar.
        ASSERT_TRUE(m_bar.Create(kStyle | (bVertical ? SBS_VERT : 0), &m_owner, &rect, 77));
        m_bar.AddMsgListener(m_listener.GetSafeHwnd());
    }

    // The mouse helpers take client coordinates of the bar and use SendMessage, so the bar has
    // finished handling the input when they return and the result can be checked on the next line.
    void Down(int x, int y) { m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
    void Move(int x, int y) { m_bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
    void Up(int x, int y) { m_bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
    // Timer steps are driven by hand instead of by waiting. A real WM_TIMER arrives only when
    // messages are pumped, and no test pumps while a button is held, so the number of steps
    // depends on the calls to Tick alone.
    void Tick(UINT nTimer) { m_bar.SendMessage(WM_TIMER, nTimer); }

    // Builds an expected scroll message the way Windows lays it out: code in the low word of
    // wParam, position in the high word, the bar's handle in lParam. Arrow steps carry position 0,
    // so a receiver has to ask the bar where it stands. The handle is read at the call, so the bar
    // must exist by then.
    fwtest::Msg Scroll(const char* who, UINT message, int code, int pos = 0)
    {
        return {who, message, MAKEWPARAM(code, pos), (LPARAM)m_bar.GetSafeHwnd(), fwtest::kBothParams};
    }
    // What the user's scrolls send: to the owner, then to the listener.
    std::vector<fwtest::Msg> Told(std::initializer_list<std::pair<int, int>> scrolls, UINT message = WM_HSCROLL)
    {
        // Each scroll yields two entries in a fixed order. Told({{SB_LINEUP, 0}}) expects
        // SB_LINEUP at the owner and then the same at the listener; the reverse order would not
        // match.
        std::vector<fwtest::Msg> expected;
        for (const auto& s : scrolls)
        {
            expected.push_back(Scroll("owner", message, s.first, s.second));
            expected.push_back(Scroll("listener", message, s.first, s.second));
        }
        return expected;
    }
    // The notice a listener gets for changes made from code. In these tests lParam is 1 after
    // SetScrollRange and 0 after a new position or a new rectangle.
    fwtest::Msg Changed(LPARAM lParam)
    {
        return {"listener", WM_XSB_CHANGED, (WPARAM)m_bar.GetSafeHwnd(), lParam, fwtest::kBothParams};
    }

    CWnd m_owner;
    CWnd m_listener;
    CXScrollBar m_bar;
    fwtest::MessageRecorder m_recorder;
};
}

// ---- Creation --------------------------------------------------------------------------------------------

TEST_F(ScrollBarTest, CreatedInTheParentsClientCoordinates)
{
    MakeBar(false, 30, 40, 212, 12);
    CRect rect;
    m_bar.GetWindowRect(&rect);
    m_owner.ScreenToClient(&rect);
    // 30 + 212 = 242 and 40 + 12 = 52: the screen rectangle has come back to the client position
    // it was made from.
    EXPECT_EQ(CRect(30, 40, 242, 52), rect);
    EXPECT_TRUE(m_bar.IsHorz());
    EXPECT_EQ(12, m_bar.GetFitHorW()) << "the thumb bitmap's height";
    EXPECT_EQ(&m_owner, m_bar.GetOwner());
    EXPECT_EQ(77, m_bar.GetDlgCtrlID());

    CXScrollBar vertical;
    CRect rcVert(300, 10, 316, 210);
    m_owner.ClientToScreen(&rcVert);
    ASSERT_TRUE(vertical.Create(kStyle | SBS_VERT, &m_owner, &rcVert, 78));
    EXPECT_FALSE(vertical.IsHorz());
    EXPECT_EQ(16, vertical.GetFitHorW());

    CXScrollBar orphan;
    // Without a parent Create must answer FALSE and leave the object with no window.
    EXPECT_FALSE(orphan.Create(kStyle, NULL, &rcVert, 79));
    EXPECT_EQ(nullptr, orphan.GetSafeHwnd());
}

TEST_F(ScrollBarTest, CreatedInThePlaceOfAStatic)
{
    HWND hStatic = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 50, 60, 150, 12,
                                     m_owner.GetSafeHwnd(), (HMENU)500, NULL, NULL);
    // The failed call must leave the object reusable, since the next line creates the same bar
    // again with the right id.
    EXPECT_FALSE(m_bar.CreateFromStatic(kStyle, &m_owner, 501, 80)) << "no such static";
    ASSERT_TRUE(m_bar.CreateFromStatic(kStyle, &m_owner, 500, 80));
    // The static lends only its place: it is hidden but not destroyed, so the test destroys it at
    // the end.
    EXPECT_FALSE(::IsWindowVisible(hStatic));
    CRect rect;
    m_bar.GetWindowRect(&rect);
    m_owner.ScreenToClient(&rect);
    EXPECT_EQ(CRect(50, 60, 200, 72), rect);
    ::DestroyWindow(hStatic);
}

TEST_F(ScrollBarTest, ResourceSetsChooseBitmapsAndFrame)
{
    // The set can be read and changed before any window exists; no bar is created in this test.
    EXPECT_EQ(RGB(0xD7, 0xD7, 0xD7), m_bar.GetFrameColor()) << "the white skin's frame";
    m_bar.ChangeScrolBarRes(2);
    EXPECT_EQ(2, m_bar.GetScrolBarRes());
    EXPECT_EQ(0x000000u, m_bar.GetFrameColor()) << "black trade set";
    m_bar.ChangeScrolBarRes(1);
    EXPECT_EQ(0xD7D7D7u, m_bar.GetFrameColor()) << "white trade set";
}

// ---- Geometry -----------------------------------------------------------------------------------------

TEST_F(ScrollBarTest, HorizontalThumbFollowsThePosition)
{
    // Track 512 - 24 = 488 pixels; the thumb (100) stays between the arrows.
    MakeBar(false, 10, 10, 512, 12);
    // The pixel for a position is (pos - min) x 488 / (max - min), counted from the bar's left
    // edge with the arrow included, and is then held within 12..400. For 100..200 at 150 that is
    // 50 x 488 / 100 = 244; at the maximum it is 488, cut to 400.
    const struct
    {
        int min, max, pos;
        int offset;
    } cases[] = {
        {0, 1000, 0, kArrow},             // at the minimum: after the left arrow
        {0, 1000, -5, kArrow},
        {0, 1000, 1000, 512 - kArrow - kThumb},
        {0, 1000, 1500, 512 - kArrow - kThumb}, // beyond the maximum: kept, thumb at the end
        {0, 1000, 500, 244},              // 500 x 488 / 1000
        {0, 1000, 10, kArrow},            // 4 pixels: limited to the left arrow
        {100, 200, 150, 244},             // from the minimum
        {0, 2000000000, 1000000000, 244}, // no overflow: multiplied in 64 bits
    };
    for (const auto& c : cases)
    {
        // The range goes first and leaves the old position alone, so that position may lie outside
        // the new range until the next line replaces it.
        m_bar.SetScrollRange(c.min, c.max, FALSE);
        m_bar.SetScrollPos(c.pos, FALSE);
        // Only the drawing is limited. A position of -5 or 1500 is stored and returned unchanged,
        // and callers must not expect it to be clamped.
        EXPECT_EQ(c.pos, m_bar.GetScrollPos()) << "kept as given";
        EXPECT_EQ(c.offset, m_bar.GetThumbOffset()) << c.min << ".." << c.max << " at " << c.pos;
        EXPECT_EQ(CRect(c.offset, 0, c.offset + kThumb, 12), m_bar.GetThumbRect());
    }
    EXPECT_EQ(CRect(0, 0, kArrow, 12), m_bar.GetFirstArrowRect());
    EXPECT_EQ(CRect(512 - kArrow, 0, 512, 12), m_bar.GetSecondArrowRect());

    // A dynamic thumb is the track less the range, at least 20 pixels.
    m_bar.SetDynThumbLength(1);
    // 488 - 100 = 388 pixels. With the range of 1000 below, 488 - 1000 is negative, so the minimum
    // of 20 applies.
    m_bar.SetScrollRange(0, 100, FALSE);
    m_bar.SetScrollPos(0, FALSE);
    EXPECT_EQ(512 - 2 * kArrow - 100, m_bar.GetThumbRect().Width());
    m_bar.SetScrollRange(0, 1000, FALSE);
    m_bar.SetScrollPos(0, FALSE);
    EXPECT_EQ(20, m_bar.GetThumbRect().Width());
    m_bar.SetDynThumbLength(0);

    // An empty range has a span of 0, which the position cannot be divided by, so this case needs
    // its own answer: a rectangle of -1s that no mouse position inside the bar can hit.
    m_bar.SetScrollRange(5, 5, FALSE);
    m_bar.SetScrollPos(5, FALSE);
    EXPECT_EQ(CRect(-1, -1, -1, -1), m_bar.GetThumbRect()) << "no thumb without a range";
}

TEST_F(ScrollBarTest, VerticalThumbStaysBetweenTheArrows)
{
    // Track 300 - 24 = 276; the thumb's middle follows the position.
    MakeBar(true, 10, 10, 16, 300);
    // Here half the thumb is taken off the pixel, unlike the horizontal bar, where the pixel is
    // the thumb's left edge. At 50 of 100, 50 x 276 / 100 = 138, less 50 gives 88. The limits are
    // 12 and 300 - 12 - 100 = 188.
    const struct
    {
        int pos;
        int offset;
    } cases[] = {
        {0, kArrow},
        {100, 300 - kArrow - kThumb},
        {50, 88},                     // 50 x 276 / 100 - 50
        {10, kArrow},                 // 27 - 50 is above the arrow
        {95, 300 - kArrow - kThumb},  // 262 - 50 would cover the down arrow
    };
    m_bar.SetScrollRange(0, 100, FALSE);
    for (const auto& c : cases)
    {
        m_bar.SetScrollPos(c.pos, FALSE);
        EXPECT_EQ(c.offset, m_bar.GetThumbOffset()) << "at " << c.pos;
        EXPECT_EQ(CRect(0, c.offset, 16, c.offset + kThumb), m_bar.GetThumbRect());
        // Holds for every position: the thumb may touch the down arrow but never cover it.
        EXPECT_LE(m_bar.GetThumbRect().bottom, m_bar.GetSecondArrowRect().top);
    }
    EXPECT_EQ(CRect(0, 0, 16, kArrow), m_bar.GetFirstArrowRect());
    EXPECT_EQ(CRect(0, 300 - kArrow, 16, 300), m_bar.GetSecondArrowRect());
}

// ---- Range and position from code ------------------------------------------------------------------------

TEST_F(ScrollBarTest, CodeChangesArePostedToListenersOnly)
{
    MakeBar(false, 10, 10, 212, 12);
    m_bar.SetScrollRange(0, 100, TRUE);
    int nMin = -1, nMax = -1;
    m_bar.GetScrolRange(nMin, nMax);
    EXPECT_EQ(0, nMin);
    EXPECT_EQ(100, nMax);
    EXPECT_EQ(0, m_bar.GetScrollPos()) << "the range leaves the position";
    // 150 lies beyond the maximum of 100 and is still accepted, as the second call shows by
    // answering 150.
    EXPECT_EQ(0, m_bar.SetScrollPos(150, FALSE)) << "answers the previous position";
    EXPECT_EQ(150, m_bar.SetScrollPos(150, FALSE));
    m_bar.ScrollToMin();
    EXPECT_EQ(0, m_bar.GetScrollPos());
    m_bar.ScrollToMax();
    EXPECT_EQ(100, m_bar.GetScrollPos());
    // Nothing has been pumped yet, so the notices are still in the queue. A sent message would
    // already have been recorded here.
    EXPECT_TRUE(m_recorder.Matches("sent_seq", {})) << "posted, not sent";
    fwtest::PumpPending();
    // One notice per call: the range gives 1, then two SetScrollPos calls, ScrollToMin and
    // ScrollToMax give 0 each. Setting 150 a second time is announced too, although nothing
    // changed.
    EXPECT_TRUE(m_recorder.Matches("code_changes_seq",
                                   {Changed(1), Changed(0), Changed(0), Changed(0), Changed(0)}));
}

TEST_F(ScrollBarTest, ListenersThatAreGoneOrTheOwnerAreDropped)
{
    MakeBar(false, 10, 10, 212, 12);
    EXPECT_EQ(1, m_bar.GetMsgListenerCount());
    // Neither a second add of the same window nor a NULL raises the count, so a listener cannot be
    // told twice about one change.
    m_bar.AddMsgListener(m_listener.GetSafeHwnd());
    m_bar.AddMsgListener(NULL);
    EXPECT_EQ(1, m_bar.GetMsgListenerCount()) << "once each, windows only";

    CWnd gone;
    ASSERT_TRUE(gone.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, 0, 0, 5, 5, m_owner.GetSafeHwnd(), NULL));
    m_bar.AddMsgListener(gone.GetSafeHwnd());
    // The owner is accepted into the list at first, which makes three with the listener and the
    // window about to be destroyed.
    m_bar.AddMsgListener(m_owner.GetSafeHwnd());
    EXPECT_EQ(3, m_bar.GetMsgListenerCount());
    gone.DestroyWindow();

    // The list is cleaned when a change is announced: this call drops both the destroyed window
    // and the owner, leaving 1. The owner already gets the user's scrolls directly, and as a
    // listener it would receive those twice.
    m_bar.SetScrollRange(0, 10, FALSE);
    EXPECT_EQ(1, m_bar.GetMsgListenerCount());
    fwtest::PumpPending();
    EXPECT_TRUE(m_recorder.Matches("owner_not_told_seq", {Changed(1)}));

    m_bar.RemoveMsgListener(m_listener.GetSafeHwnd());
    EXPECT_EQ(0, m_bar.GetMsgListenerCount());
}

TEST_F(ScrollBarTest, MovedBarKeepsItsPosition)
{
    MakeBar(false, 10, 10, 212, 12);
    m_bar.SetScrollRange(0, 1000, FALSE);
    m_bar.SetScrollPos(1000, FALSE);
    EXPECT_EQ(212 - kArrow - kThumb, m_bar.GetThumbOffset());
    // Delivers the notices from the setup and then forgets them, so that the sequence checked at
    // the end holds only what the move causes.
    fwtest::PumpPending();
    m_recorder.Clear();

    // At position 1000 the thumb moves from 212 - 112 = 100 to 512 - 112 = 400, while the position
    // stays as it was.
    CRect rect(20, 30, 532, 42);
    m_bar.SetSBRect(&rect, TRUE);
    CRect moved;
    m_bar.GetWindowRect(&moved);
    m_owner.ScreenToClient(&moved);
    EXPECT_EQ(rect, moved);
    EXPECT_EQ(1000, m_bar.GetScrollPos());
    EXPECT_EQ(512 - kArrow - kThumb, m_bar.GetThumbOffset()) << "the thumb follows the new length";
    fwtest::PumpPending();
    EXPECT_TRUE(m_recorder.Matches("moved_seq", {Changed(0)}));
}

// ---- Arrow steps --------------------------------------------------------------------------------------------

TEST_F(ScrollBarTest, ArrowStepsStayWithinTheRange)
{
    MakeBar(false, 10, 10, 212, 12);
    // The step is unsigned. Taken as a signed int, 0xFFFFFFFF would be -1 and move 50 back to 49,
    // so the last case demands 100. In the case 10..20 at 15 with step 10, the sum of 25 is cut to
    // the maximum of 20, not to the span of 10.
    const struct
    {
        const char* label;
        int min, max, pos;
        DWORD step;
        bool toLeft;
        int after;
        // Whether a scroll message is expected: a step that cannot move the bar must stay silent.
        // A position of 150 beyond the maximum is not pulled back either, so it is silent as well.
        bool told;
    } cases[] = {
        {"left at the minimum does nothing", 0, 100, 0, 1, true, 0, false},
        {"left stops at the minimum", 0, 100, 3, 5, true, 0, true},
        {"left by one step", 0, 100, 30, 5, true, 25, true},
        {"left stops at a minimum above 0", 10, 20, 12, 5, true, 10, true},
        {"right stops at the maximum, not at the range", 10, 20, 15, 10, false, 20, true},
        {"right at the maximum does nothing", 10, 20, 20, 1, false, 20, false},
        {"right of a position beyond the maximum does nothing", 0, 100, 150, 1, false, 150, false},
        {"a huge step cannot overflow", 0, 100, 50, 0xFFFFFFFF, false, 100, true},
    };
    for (const auto& c : cases)
    {
        m_bar.SetScrollRange(c.min, c.max, FALSE);
        m_bar.SetScrollPos(c.pos, FALSE);
        m_bar.SetScrollStep(c.step);
        // Setting up the case posts change notices of its own; they are delivered and cleared
        // before the step under test.
        fwtest::PumpPending();
        m_recorder.Clear();
        if (c.toLeft)
            m_bar.ScrollLeft();
        else
            m_bar.ScrollRight();
        EXPECT_EQ(c.after, m_bar.GetScrollPos()) << c.label;
        std::vector<fwtest::Msg> expected;
        if (c.told)
            expected = {Scroll("owner", WM_HSCROLL, c.toLeft ? SB_LINEUP : SB_LINEDOWN),
                        Scroll("listener", WM_HSCROLL, c.toLeft ? SB_LINEUP : SB_LINEDOWN)};
        // There is no pump after the step, so only messages sent during the call itself can appear
        // here.
        EXPECT_TRUE(m_recorder.Matches(c.label, expected));
    }
}

TEST_F(ScrollBarTest, UpAndDownSendVerticalScrolls)
{
    MakeBar(true, 10, 10, 16, 200);
    m_bar.SetScrollRange(0, 10, FALSE);
    m_bar.SetScrollPos(5, FALSE);
    fwtest::PumpPending();
    m_recorder.Clear();
    m_bar.ScrollUp();
    m_bar.ScrollDown();
    m_bar.ScrollDown();
    // No step is set, so the default of 1 applies: 5, 4, 5, 6.
    EXPECT_EQ(6, m_bar.GetScrollPos());
    EXPECT_TRUE(m_recorder.Matches("up_down_seq",
                                   {Scroll("owner", WM_VSCROLL, SB_LINEUP), Scroll("listener", WM_VSCROLL, SB_LINEUP),
                                    Scroll("owner", WM_VSCROLL, SB_LINEDOWN), Scroll("listener", WM_VSCROLL, SB_LINEDOWN),
                                    Scroll("owner", WM_VSCROLL, SB_LINEDOWN),
                                    Scroll("listener", WM_VSCROLL, SB_LINEDOWN)}));
}

// ---- Mouse ------------------------------------------------------------------------------------------------------

TEST_F(ScrollBarTest, HeldArrowRepeatsAfterAFirstDelay)
{
    MakeBar(false, 10, 10, 212, 12);
    m_bar.SetScrollRange(0, 100, FALSE);
    fwtest::PumpPending();
    // The change notices are left out from here on, as only the scroll messages matter to the
    // hold.
    m_recorder.Keep({WM_HSCROLL});
    m_recorder.Clear();

    // The right arrow covers x = 200..211 of the 212 pixels. The press takes the capture, so the
    // release reaches the bar even if the pointer has left it.
    Down(205, 6);  // on the right arrow: nothing yet
    EXPECT_EQ(0, m_bar.GetScrollPos());
    EXPECT_EQ(m_bar.GetSafeHwnd(), ::GetCapture());
    Tick(CXScrollBar::FirstDelayTimer);  // 150 ms: the repeat starts, no step
    EXPECT_EQ(0, m_bar.GetScrollPos());
    Tick(CXScrollBar::RepeatTimer);      // 250 ms
    Tick(CXScrollBar::RepeatTimer);      // 350 ms
    EXPECT_EQ(2, m_bar.GetScrollPos());
    Up(205, 6);                          // 400 ms: one more on release
    EXPECT_EQ(3, m_bar.GetScrollPos());
    EXPECT_EQ(nullptr, ::GetCapture());
    // KillTimer does not remove a WM_TIMER already in the queue, so a tick can still arrive after
    // the release. The handler must check that an arrow is held and not rely on the timer being
    // dead.
    Tick(CXScrollBar::FirstDelayTimer);  // late ticks find no arrow held
    Tick(CXScrollBar::RepeatTimer);
    EXPECT_EQ(3, m_bar.GetScrollPos());
    EXPECT_TRUE(m_recorder.Matches("held_right_arrow_seq",
                                   Told({{SB_LINEDOWN, 0}, {SB_LINEDOWN, 0}, {SB_LINEDOWN, 0}})));

    // A short click on the left arrow: one step, on release.
    m_recorder.Clear();
    Down(5, 6);
    Up(5, 6);
    EXPECT_EQ(2, m_bar.GetScrollPos());
    EXPECT_TRUE(m_recorder.Matches("click_left_arrow_seq", Told({{SB_LINEUP, 0}})));
}

// A release steps only over the arrow its press went down on: over an arrow after a press
// elsewhere, or with no press seen at all, it moves nothing.
TEST_F(ScrollBarTest, AReleaseStepsOnlyOverTheArrowPressed)
{
    // Not a coordinate inside the bar, so it can mark the cases that send no press.
    const int kNoPress = -1;
    const struct
    {
        const char* label;
        bool bVertical;
        // With position 50 the horizontal thumb starts at 50 x 188 / 100 = 94, so 140 hits the
        // thumb and 80 the channel before it. The vertical cases press only on arrows, so the
        // thumb's different place there does not matter.
        int nDown, nUp;  // along the bar: arrows at 0..11 and 200..211, the thumb at 94..193
        int nSteps;
    } cases[] = {
        {"press and release on the second arrow", false, 205, 205, 1},
        {"press and release on the first arrow", false, 5, 5, -1},
        {"no press, release on the second arrow", false, kNoPress, 205, 0},
        {"no press, release on the first arrow", false, kNoPress, 5, 0},
        {"press on the thumb, release on the second arrow", false, 140, 205, 0},
        {"press in the channel, release on the first arrow", false, 80, 5, 0},
        {"press on the first arrow, release on the second", false, 5, 205, 0},
        {"vertical: press and release on the down arrow", true, 205, 205, 1},
        {"vertical: no press, release on the down arrow", true, kNoPress, 205, 0},
        {"vertical: press on the up arrow, release on the down arrow", true, 5, 205, 0},
    };
    for (const auto& c : cases)
    {
        // A fresh window for each case lets the direction change and keeps a press or capture from
        // carrying over. MakeBar adds the listener again, which is harmless because a window is
        // listed once at most.
        if (m_bar.GetSafeHwnd() != NULL)
            m_bar.DestroyWindow();
        if (c.bVertical)
            MakeBar(true, 10, 10, 12, 212);
        else
            MakeBar(false, 10, 10, 212, 12);
        m_bar.SetScrollRange(0, 100, FALSE);
        m_bar.SetScrollPos(50, FALSE);
        fwtest::PumpPending();
        const UINT message = c.bVertical ? WM_VSCROLL : WM_HSCROLL;
        // Maps a place along the bar to a point for either direction; 6 is the middle of its 12
        // pixels of thickness.
        auto at = [&](int along) { return c.bVertical ? CPoint(6, along) : CPoint(along, 6); };
        if (c.nDown != kNoPress)
            Down(at(c.nDown).x, at(c.nDown).y);
        // Read after the press, because a press in the channel already moves the position away
        // from 50. The release is judged by the change from this value.
        const int nPressed = m_bar.GetScrollPos();
        // Starting the recording after the press leaves only what the release sends.
        m_recorder.Keep({message});
        m_recorder.Clear();
        Up(at(c.nUp).x, at(c.nUp).y);
        EXPECT_EQ(nPressed + c.nSteps, m_bar.GetScrollPos()) << c.label;
        std::vector<fwtest::Msg> expected;
        if (c.nSteps != 0)
            expected = Told({{c.nSteps < 0 ? SB_LINEUP : SB_LINEDOWN, 0}}, message);
        EXPECT_TRUE(m_recorder.Matches(c.label, expected));
    }
}

TEST_F(ScrollBarTest, ChannelClickAndThumbDrag)
{
    // Track 488 pixels for 0..976: two positions a pixel.
    MakeBar(false, 10, 10, 512, 12);
    m_bar.SetScrollRange(0, 976, FALSE);
    fwtest::PumpPending();
    m_recorder.Keep({WM_HSCROLL});
    m_recorder.Clear();

    // In the channel the thumb is centred on the click.
    Down(300, 6);
    // 300 less half the thumb is 250, and 250 x 976 / 488 = 500. The press itself moves the bar;
    // the release that follows sends nothing more.
    EXPECT_EQ(250, m_bar.GetThumbOffset());
    EXPECT_EQ(500, m_bar.GetScrollPos());
    Up(300, 6);
    EXPECT_TRUE(m_recorder.Matches("channel_seq", Told({{SB_THUMBTRACK, 500}})));

    // Grab the thumb and drag it.
    m_recorder.Clear();
    Down(260, 6);
    // A press on the thumb is not yet a drag; the first move with the button down makes it one.
    EXPECT_FALSE(m_bar.IsMouseDrag());
    Move(200, 6);
    EXPECT_TRUE(m_bar.IsMouseDrag());
    // 300 corresponds to an offset of 150, which is the pointer at 200 less half the thumb.
    EXPECT_EQ(300, m_bar.GetScrollPos());
    Move(9000, 6);
    // The thumb stops at offset 400, which by the plain ratio would be only 800. At the end of its
    // travel the bar must report the maximum, or the last part of the range could never be reached
    // by dragging.
    EXPECT_EQ(976, m_bar.GetScrollPos()) << "against the right arrow";
    Up(9000, 6);
    EXPECT_FALSE(m_bar.IsMouseDrag());
    EXPECT_EQ(512 - kArrow - kThumb, m_bar.GetThumbOffset());
    EXPECT_TRUE(m_recorder.Matches("drag_seq", Told({{SB_THUMBTRACK, 300}, {SB_THUMBTRACK, 976}})));
}

TEST_F(ScrollBarTest, VerticalDragMovesASmallRange)
{
    // Ten positions over a track of 276 pixels: the position is multiplied before it is divided.
    MakeBar(true, 10, 10, 16, 300);
    m_bar.SetScrollRange(0, 10, FALSE);
    m_bar.SetScrollPos(0, FALSE);
    fwtest::PumpPending();
    m_recorder.Keep({WM_VSCROLL});
    m_recorder.Clear();

    Down(8, 20);  // on the thumb (12 .. 112), grabbed 8 below its top
    // The 8 pixels between the thumb's top and the grab are kept: 146 - 8 = 138. The position
    // comes from the thumb's middle, 10 x 188 / 276 = 6; dividing 10 by 276 first would give 0 for
    // every place.
    Move(8, 146);
    EXPECT_TRUE(m_bar.IsMouseDrag());
    EXPECT_EQ(138, m_bar.GetThumbOffset());
    EXPECT_EQ(6, m_bar.GetScrollPos()) << "10 x (50 + 138) / 276";
    Up(8, 146);
    EXPECT_TRUE(m_recorder.Matches("vertical_drag_seq", Told({{SB_THUMBTRACK, 6}}, WM_VSCROLL)));

    // The arrows at both ends.
    m_recorder.Clear();
    // The down arrow covers y = 288..299 and the up arrow 0..11. One click down and two up lead
    // from 5 over 6 and 5 to 4.
    m_bar.SetScrollPos(5, FALSE);
    Down(8, 295);
    Up(8, 295);
    Down(8, 3);
    Up(8, 3);
    Down(8, 3);
    Up(8, 3);
    EXPECT_EQ(4, m_bar.GetScrollPos());
    EXPECT_TRUE(m_recorder.Matches("vertical_arrows_seq",
                                   Told({{SB_LINEDOWN, 0}, {SB_LINEUP, 0}, {SB_LINEUP, 0}}, WM_VSCROLL)));
}

// A message box, Alt+Tab or WM_CANCELMODE takes the mouse while the button is still held on the
// bar: the bar must let go as at a release, or an arrow steps on by itself every 100 ms and the
// thumb follows the pointer with no button held.
TEST_F(ScrollBarTest, LosingTheCaptureEndsArrowRepeatAndThumbDrag)
{
    // Both kinds of hold are crossed with both ways of losing the mouse, because each hold has its
    // own state to reset and each way reaches the bar through a different message.
    const struct
    {
        const char* label;
        bool bThumb;          // the thumb dragged, else the right arrow held
        bool bCancelMode;     // WM_CANCELMODE, else another window takes the capture
    } cases[] = {
        {"arrow held, another window takes the mouse", false, false},
        {"arrow held, cancel mode", false, true},
        {"thumb dragged, another window takes the mouse", true, false},
        {"thumb dragged, cancel mode", true, true},
    };
    MakeBar(false, 10, 10, 512, 12);
    for (const auto& c : cases)
    {
        m_bar.SetScrollRange(0, 976, FALSE);
        m_bar.SetScrollPos(0, FALSE);
        fwtest::PumpPending();
        m_recorder.Keep({WM_HSCROLL});
        m_recorder.Clear();
        if (c.bThumb)
        {
            // At position 0 the thumb covers 12..111, so 20 grabs it and the move to 200 sends one
            // track message.
            Down(20, 6);
            Move(200, 6);
            ASSERT_TRUE(m_bar.IsMouseDrag()) << c.label;
        }
        else
        {
            // 505 lies on the right arrow at 500..511. The first tick only starts the repeat and
            // the second makes one step, so this branch also ends with exactly one scroll.
            Down(505, 6);
            Tick(CXScrollBar::FirstDelayTimer);
            Tick(CXScrollBar::RepeatTimer);
        }
        const int nPos = m_bar.GetScrollPos();
        ASSERT_EQ(m_bar.GetSafeHwnd(), ::GetCapture()) << c.label;
        const size_t nToldBefore = m_recorder.Messages().size();
        EXPECT_EQ(2u, nToldBefore) << c.label << ": one scroll to the owner and one to the listener";

        // WM_CANCELMODE is sent straight to the bar, while SetCapture on another window makes
        // Windows tell the bar with WM_CAPTURECHANGED. In the second case the owner then holds the
        // capture, so it is released at the end of each round.
        if (c.bCancelMode)
            m_bar.SendMessage(WM_CANCELMODE);
        else
            m_owner.SetCapture();
        EXPECT_NE(m_bar.GetSafeHwnd(), ::GetCapture()) << c.label;
        EXPECT_FALSE(m_bar.IsMouseDrag()) << c.label;
        // KillTimer answers FALSE when no such timer exists, which proves the bar had already
        // stopped it.
        EXPECT_FALSE(::KillTimer(m_bar.GetSafeHwnd(), CXScrollBar::RepeatTimer)) << c.label << ": repeat stopped";
        EXPECT_FALSE(::KillTimer(m_bar.GetSafeHwnd(), CXScrollBar::FirstDelayTimer)) << c.label;

        // Late ticks and moves without a button change nothing and tell nobody.
        Tick(CXScrollBar::FirstDelayTimer);
        Tick(CXScrollBar::RepeatTimer);
        Tick(CXScrollBar::RepeatTimer);
        // A wParam of 0 says that no button is down. A bar still in its drag state would follow
        // these two moves.
        m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(400, 6));
        m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(100, 6));
        EXPECT_EQ(nPos, m_bar.GetScrollPos()) << c.label;
        EXPECT_EQ(nToldBefore, m_recorder.Messages().size()) << c.label << ": nothing more reached the owner";
        // After the one arrow step, 1 x 488 / 976 is 0 in whole numbers, so the thumb stays at the
        // arrow's width of 12. After the drag the formula gives the place where the thumb was
        // left.
        EXPECT_EQ(std::max(kArrow, nPos * 488 / 976), m_bar.GetThumbOffset()) << c.label << ": the thumb shows the position";
        ::ReleaseCapture();
    }
}

TEST_F(ScrollBarTest, HoverOverTheThumb)
{
    MakeBar(false, 10, 10, 212, 12);
    m_bar.SetScrollRange(0, 100, FALSE);
    m_bar.SetScrollPos(0, FALSE);
    // The thumb covers 12..111 here, so 50 is over it and 150, further down, is over the channel.
    m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(50, 6));
    EXPECT_TRUE(m_bar.IsHover());
    // A TRUE answer to WM_SETCURSOR says the cursor has been set and stops further processing.
    // Comparing handles works because LoadCursor returns the same shared handle for a system
    // cursor each time.
    EXPECT_TRUE(m_bar.SendMessage(WM_SETCURSOR, (WPARAM)m_bar.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(::LoadCursorW(NULL, IDC_HAND), ::GetCursor());
    m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(150, 6));
    EXPECT_FALSE(m_bar.IsHover());
    m_bar.SendMessage(WM_SETCURSOR, (WPARAM)m_bar.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::LoadCursorW(NULL, IDC_ARROW), ::GetCursor());

    // The hover timer ends the hover once the cursor is elsewhere.
    m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(50, 6));
    ASSERT_TRUE(m_bar.IsHover());
    ::SetCursorPos(790, 590);
    // The last move message still places the pointer over the thumb at 50, so the timer handler
    // has to ask for the real cursor position to notice that it is elsewhere.
    Tick(CXScrollBar::HoverTimer);
    EXPECT_FALSE(m_bar.IsHover());
}

// ---- Painting ------------------------------------------------------------------------------------------------

TEST_F(ScrollBarTest, HorizontalBarPaintsArrowsChannelAndThumb)
{
    MakeBar(false, 10, 10, 300, 12);
    m_bar.SetScrollRange(0, 100, TRUE);
    m_bar.SetScrollPos(0, TRUE);
    fwtest::Canvas canvas(300, 12);
    trevixtest::CaptureClient(m_bar.GetSafeHwnd(), canvas);

    // x = 32 lies in the thumb at 12..111, while 200 and 150 lie in the channel beyond it. The
    // frame is read in row 0, the bar's top edge.
    EXPECT_EQ(kThumbPlain, canvas.Pixel(kArrow + 20, 2)) << "plain thumb " << Hex(canvas.Pixel(kArrow + 20, 2));
    EXPECT_EQ(kChannel, canvas.Pixel(200, 5)) << "channel " << Hex(canvas.Pixel(200, 5));
    EXPECT_EQ(RGB(0xD7, 0xD7, 0xD7), canvas.Pixel(150, 0)) << "frame " << Hex(canvas.Pixel(150, 0));
    // The left arrow points left: its glyph's first column is one pixel, its last seven.
    EXPECT_EQ(1, canvas.Count(CRect(4, 0, 5, 12), kGlyph));
    EXPECT_EQ(7, canvas.Count(CRect(7, 0, 8, 12), kGlyph));
    EXPECT_EQ(7, canvas.Count(CRect(300 - 7, 0, 300 - 6, 12), kGlyph)) << "the right arrow points right";
    EXPECT_EQ(1, canvas.Count(CRect(300 - 4, 0, 300 - 3, 12), kGlyph));

    m_bar.EnableThumbColor(TRUE);
    // The capture must follow a repaint, or it could show the thumb as it was before the change.
    m_bar.Invalidate();
    trevixtest::CaptureClient(m_bar.GetSafeHwnd(), canvas);
    EXPECT_EQ(RGB(0xC1, 0xC1, 0xC1), canvas.Pixel(kArrow + 20, 2)) << "coloured thumb";
    fwtest::SaveWindowPng(m_bar.GetSafeHwnd(), L"scrollbar_horizontal.png");
}

TEST_F(ScrollBarTest, VerticalBarIsTheHorizontalOneTurned)
{
    // The horizontal bar is local, with the fixture's bar as the vertical one. They have the same
    // length and thickness and lie apart in the owner, so neither covers the other.
    CXScrollBar horizontal;
    CRect rcHorz(10, 300, 250, 316);
    m_owner.ClientToScreen(&rcHorz);
    ASSERT_TRUE(horizontal.Create(kStyle, &m_owner, &rcHorz, 90));
    MakeBar(true, 400, 10, 16, 240);
    for (CXScrollBar* pBar : {&horizontal, &m_bar})
    {
        pBar->SetScrollRange(0, 100, FALSE);
        // Position 0 puts both thumbs at 12. Elsewhere they would differ, as the two directions
        // place the thumb differently: at 50 the horizontal one starts at 50 x 216 / 100 = 108 and
        // the vertical one at 108 - 50 = 58.
        pBar->SetScrollPos(0, TRUE);
    }
    fwtest::Canvas across(240, 16);
    fwtest::Canvas down(16, 240);
    trevixtest::CaptureClient(horizontal.GetSafeHwnd(), across);
    trevixtest::CaptureClient(m_bar.GetSafeHwnd(), down);

    int nDiffer = 0;
    for (int x = 0; x < 240; ++x)
    {
        for (int y = 0; y < 16; ++y)
        {
            // The coordinates are swapped, not rotated, so the light and dark edges of the bitmaps
            // must change sides in the same way.
            if (across.Pixel(x, y) != down.Pixel(y, x))
                ++nDiffer;
        }
    }
    EXPECT_EQ(0, nDiffer) << "pixel (x, y) across is pixel (y, x) down";
    // So the top arrow points up: its glyph widens downwards.
    EXPECT_GT(down.Count(CRect(0, 4, 16, 5), kGlyph), 0);
    EXPECT_LT(down.Count(CRect(0, 4, 16, 5), kGlyph), down.Count(CRect(0, 7, 16, 8), kGlyph));
    // Two blank bars would also be equal to each other, so this makes sure that a thumb was really
    // drawn between the arrows.
    EXPECT_GT(down.Count(CRect(0, 12, 16, 228), kThumbPlain), 0);
    fwtest::SaveWindowPng(m_bar.GetSafeHwnd(), L"scrollbar_vertical.png");
}

TEST_F(ScrollBarTest, BarWithoutArrowsDrawsTheBorderOutline)
{
    // The arrows are removed before the window is created. Without them both arrow rectangles have
    // zero width and the thumb may start at 0 instead of 12.
    m_bar.SetScrollBarLeftArrowH(-1);
    m_bar.SetScrollBarRightArrowH(-1);
    m_bar.SetBorderColor(RGB(255, 0, 0));
    MakeBar(false, 10, 10, 200, 12);
    m_bar.SetScrollRange(0, 100, FALSE);
    m_bar.SetScrollPos(0, TRUE);
    EXPECT_EQ(0, m_bar.GetThumbOffset()) << "no arrow to start after";
    EXPECT_EQ(CRect(0, 0, 0, 12), m_bar.GetFirstArrowRect());
    EXPECT_EQ(CRect(200, 0, 200, 12), m_bar.GetSecondArrowRect());
    fwtest::Canvas canvas(200, 12);
    trevixtest::CaptureClient(m_bar.GetSafeHwnd(), canvas);
    const COLORREF kRed = RGB(255, 0, 0);
    // The edges share their corners, so each count covers its full side. The thumb lies at 0..99,
    // which means the outline must remain visible along it too.
    EXPECT_EQ(12, canvas.Count(CRect(0, 0, 1, 12), kRed)) << "left edge";
    EXPECT_EQ(200, canvas.Count(CRect(0, 11, 200, 12), kRed)) << "bottom edge";
    EXPECT_EQ(12, canvas.Count(CRect(199, 0, 200, 12), kRed)) << "right edge";
    // 150 is beyond the thumb, so the channel shows here; a bar with arrows has its frame colour
    // in this row.
    EXPECT_EQ(kChannel, canvas.Pixel(150, 0)) << "no top edge";
}
