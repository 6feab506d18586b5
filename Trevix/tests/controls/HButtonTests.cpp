// CHButton: it sizes itself round its caption, colours and underlines it by hover state, and
// moves its window only when the caption's box changes.
#include "ControlTestApp.h"
#include <Trevix/HButton.h>
#include <fwtest/Canvas.h>
#include <fwtest/Pump.h>
#include <gtest/gtest.h>
#include <algorithm>

using fwtest::Canvas;
using trevixtest::MakeIcon;

namespace
{
const UINT kId = 1001;
const COLORREF kText = RGB(0, 0, 255);
const COLORREF kHover = RGB(255, 0, 0);

struct Fixture
{
    CTestParent parent;
    CHButton link;

    // The caption passed here sets the box, so a test that needs little ink passes a short one.
    // The parent is created with FALSE as its last argument, the button with WS_VISIBLE.
    explicit Fixture(const wchar_t* pszCaption = L"忘记密码?")
    {
        EXPECT_TRUE(parent.Create(400, 300, FALSE));
        // Centred at (100, 50).
        EXPECT_TRUE(link.Create(pszCaption, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(50, 30, 150, 70), &parent, kId));
        link.SetButtonFont(L"微软雅黑", 16);
        link.SetTextColor(kText);
        // The button takes its size while painting, so the paints left by creation, the font and
        // the colour must run before a test reads the window's box.
        fwtest::PumpPending();
        // Notices gathered during set-up are dropped, so Commands() later reports only what the
        // test itself causes.
        parent.m_notices.clear();
    }
    ~Fixture()
    {
        link.DestroyWindow();
        parent.DestroyWindow();
    }
    CRect WindowInParent()
    {
        // GetWindowRect answers in screen coordinates; they are converted so that results compare
        // with the rectangle given to Create.
        CRect rect;
        link.GetWindowRect(rect);
        parent.ScreenToClient(rect);
        return rect;
    }
    // The caption's extent in the button's font, measured as the button measures it.
    CSize Extent(const wchar_t* pszCaption)
    {
        CClientDC dc(&link);
        // A new client DC holds the system font, not the button's, and would give another extent.
        // The old font goes back before the DC is released.
        CFont* pOld = dc.SelectObject(link.GetFont());
        const CSize extent = dc.GetTextExtent(CString(pszCaption));
        dc.SelectObject(pOld);
        return extent;
    }
    // Draws into the canvas instead of the window, with itemState as the owner-draw state flags.
    // The canvas DC needs the button's font selected first, for the same reason as in Extent.
    void PaintOn(Canvas& canvas, UINT itemState = 0)
    {
        CFont* pOld = canvas.DC().SelectObject(link.GetFont());
        trevixtest::DrawButtonOn(link, canvas, itemState);
        canvas.DC().SelectObject(pOld);
    }
};
} // namespace

TEST(HButton, SizesItselfRoundItsCaptionAndThenStaysPut)
{
    Fixture f;
    const CSize extent = f.Extent(L"忘记密码?");
    // The halves are integer divisions taken on both sides of the centre, plus 2 pixels of margin.
    // An extent of 81 by 21 gives 40 and 10, so the box runs from (58, 38) to (142, 62): 84 wide,
    // and still centred exactly at (100, 50), so repeated sizing doesn't drift.
    const CRect expected(100 - extent.cx / 2 - 2, 50 - extent.cy / 2 - 2, 100 + extent.cx / 2 + 2,
                         50 + extent.cy / 2 + 2);
    EXPECT_EQ(expected, f.WindowInParent());

    // Later paints find the same box: the window is not moved (nor painted) again.
    fwtest::MessageRecorder recorder;
    // WM_WINDOWPOSCHANGING is sent even when a window is set to the position it already has, so a
    // needless move is caught too.
    recorder.Keep({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED});
    recorder.Spy(f.link.m_hWnd, "link");
    for (int i = 0; i < 3; ++i)
    {
        f.link.Invalidate();
        // UpdateWindow paints at once; without it the three invalidations would merge into a
        // single paint.
        f.link.UpdateWindow();
    }
    fwtest::PumpPending();
    EXPECT_TRUE(recorder.Matches("no move", {}));

    // A new caption moves it once, again centred at (100, 50).
    f.link.SetWindowText(L"注册新账户并登录");
    // The new box is worked out at the next paint, so the window is invalidated and the queue
    // pumped before it is measured.
    f.link.Invalidate();
    fwtest::PumpPending();
    const CSize wider = f.Extent(L"注册新账户并登录");
    EXPECT_EQ(CRect(100 - wider.cx / 2 - 2, 50 - wider.cy / 2 - 2, 100 + wider.cx / 2 + 2, 50 + wider.cy / 2 + 2),
              f.WindowInParent());
    f.parent.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    SaveShot(f.parent, "hbutton");
}

TEST(HButton, AnIconWidensItByItsSize)
{
    Fixture f;
    // The width with the caption alone is kept, so the check below sees just the icon's share of
    // 16 pixels.
    const int nWidth = f.WindowInParent().Width();
    HICON hIcon = MakeIcon(16, RGB(0, 160, 0));
    f.link.SetIcon(hIcon);
    fwtest::PumpPending();
    EXPECT_EQ(nWidth + 16, f.WindowInParent().Width());
    Canvas canvas(200, 40);
    f.PaintOn(canvas);
    // (8, 8) is the middle of a 16 by 16 icon drawn at the canvas origin, clear of its edges.
    EXPECT_EQ(Hex(RGB(0, 160, 0)), Hex(canvas.Pixel(8, 8))) << "icon at (0, 0)";
    // The window goes before the icon, so no later paint can draw with a destroyed handle.
    f.link.DestroyWindow();
    ::DestroyIcon(hIcon);
}

TEST(HButton, ColourAndUnderlineFollowTheHover)
{
    struct Case
    {
        const char* label;
        UINT nUnderline;
        // Bit 0 decides whether hovering changes the colour: 1 and 3 have it set and give kHover,
        // 2 has it clear and keeps kText.
        int nHoverColouring;
        BOOL bHover;
        COLORREF crExpected;
        BOOL bUnderlined;
    };
    const Case cases[] = {
        {"never, away", CHButton::UNDERLINE_NEVER, 1, FALSE, kText, FALSE},
        {"never, hovered", CHButton::UNDERLINE_NEVER, 1, TRUE, kHover, FALSE},
        {"always, away", CHButton::UNDERLINE_ALWAYS, 1, FALSE, kText, TRUE},
        {"on hover, away", CHButton::UNDERLINE_HOVER, 1, FALSE, kText, FALSE},
        {"on hover, hovered", CHButton::UNDERLINE_HOVER, 1, TRUE, kHover, TRUE},
        {"colouring 2 has bit 0 clear", CHButton::UNDERLINE_NEVER, 2, TRUE, kText, FALSE},
        {"colouring 3", CHButton::UNDERLINE_NEVER, 3, TRUE, kHover, FALSE},
    };
    // The text box's bottom rows hold the underline: a full run of text colour there.
    Fixture f(L"ab");
    for (const Case& c : cases)
    {
        // One button serves all the cases, so each case sets the underline, the colouring and the
        // hover state again and takes nothing from the case before it.
        f.link.SetUnderline(c.nUnderline);
        f.link.SetHoverTextColor(kHover, c.nHoverColouring);
        if (c.bHover)
            SendMouse(f.link, WM_MOUSEMOVE, 2, 2);
        else
            f.link.SendMessage(WM_MOUSELEAVE);
        EXPECT_EQ(c.bHover, f.link.IsHover()) << c.label;

        Canvas canvas(200, 40);
        f.PaintOn(canvas);
        // The bounds of everything that isn't white: the letters and, where there is one, the
        // underline.
        const CRect ink = canvas.BoundsOfOther(RGB(255, 255, 255));
        ASSERT_FALSE(ink.IsRectEmpty()) << c.label;
        EXPECT_GT(canvas.Count(ink, c.crExpected), 0) << c.label;
        // An underline is a row of ink as wide as the text.
        int nLongestRow = 0;
        for (int y = ink.top; y < ink.bottom; ++y)
            nLongestRow = std::max(nLongestRow, canvas.Count(CRect(ink.left, y, ink.right, y + 1), c.crExpected));
        // Two pixels of slack are allowed at the ends. With ink 18 wide, an underlined case needs
        // a row with at least 16 pixels of the colour, and a plain one must stay at 15 or fewer in
        // every row.
        if (c.bUnderlined)
            EXPECT_GE(nLongestRow, ink.Width() - 2) << c.label;
        else
            EXPECT_LT(nLongestRow, ink.Width() - 2) << c.label;
    }
}

TEST(HButton, DisabledCaptionIsGreyAndClicksReachTheParent)
{
    Fixture f;
    Canvas canvas(200, 40);
    // The disabled state is passed only to this drawing. The window itself stays enabled, which is
    // why the click below still reaches the parent.
    f.PaintOn(canvas, ODS_DISABLED);
    EXPECT_GT(canvas.Count(CRect(0, 0, 200, 40), RGB(0xC0, 0xC0, 0xC0)), 0);
    EXPECT_EQ(0, canvas.Count(CRect(0, 0, 200, 40), kText));

    trevixtest::Click(f.link, CPoint(3, 3));
    // The whole list is compared, so one click must give exactly one BN_CLICKED with the button's
    // id, and no other command.
    const std::vector<std::pair<UINT, int>> expected = {{kId, BN_CLICKED}};
    EXPECT_EQ(expected, f.parent.Commands());
    f.link.SetToolTip(NULL);
    f.link.SetToolTip(L"找回密码");
}
