// The tab strip driven as a user would: tabs added and deleted, clicks, the tip timer; what its
// parent is told; its painting on memory canvases.
#include "StageTest.h"
#include <Trevix/GuiTabWnd.h>
#include <Trevix/TrevixResource.h>
#include <fwtest/Canvas.h>
#include <fwtest/Pump.h>
#include <fwtest/WindowShot.h>
#include <objidl.h>
#include <gdiplus.h>

using fwtest::Canvas;

namespace
{
const UINT StripId = 2000;
// Control id and notification code, the form in which Notices returns what the parent received.
const std::pair<UINT, int> SelChange(StripId, TCN_SELCHANGE);
const std::pair<UINT, int> Deleting(StripId, TABN_DELETING);

class TabStripTest : public StageTest
{
protected:
    // The base class goes first, since the strip needs m_parent as its parent window. The strip is
    // 505 by 30 pixels, room for five tabs of 100 with one-pixel gaps.
    void SetUp() override
    {
        StageTest::SetUp();
        ASSERT_TRUE(m_strip.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 515, 40), &m_parent, StripId));
    }
    // The reverse order of SetUp: the strip goes while its parent still exists.
    void TearDown() override
    {
        m_strip.DestroyWindow();
        StageTest::TearDown();
    }
    // Numbering starts at 0 in every call, so tabs added by separate calls can have equal texts;
    // tests tell such tabs apart by index.
    void AddTabs(int nCount)
    {
        for (int i = 0; i < nCount; ++i)
        {
            CString strIndex;
            strIndex.Format(L"%d", i);
            m_strip.Addtab(L"Tab " + strIndex, L"Alt " + strIndex, L"T" + strIndex, L"tip " + strIndex,
                           L"value " + strIndex);
        }
    }
    // In client coordinates, as Click expects them. The position comes from the strip's own
    // layout, so it follows alignment, spacing and size.
    CPoint CentreOf(int nTab)
    {
        CRect rect;
        EXPECT_TRUE(m_strip.GetTabRect(rect, nTab));
        return rect.CenterPoint();
    }

    CGuiTabWnd m_strip;
};

// A callback that answers each click as told and remembers it.
class RecordingCallback : public CGuiTabWndCB
{
public:
    explicit RecordingCallback(unsigned long nAnswer) : m_nAnswer(nAnswer) {}
    void OnTabWndCreated() override {}
    // A nonzero answer makes the strip drop the click; with 0 it selects the tab and notifies as
    // usual.
    unsigned long OnLButtonDown2(CPoint point, long nTab) override
    {
        m_clicks.emplace_back(point, nTab);
        return m_nAnswer;
    }

    unsigned long m_nAnswer;
    std::vector<std::pair<CPoint, long>> m_clicks;
};

// A parent that counts the strip's tabs when it is told a tab is going.
class CountingParent : public CWnd
{
public:
    // Not owned. It must be set before a tab is deleted, because OnNotify reads the count through
    // it.
    CGuiTabWnd* m_pStrip = NULL;
    std::vector<int> m_countsWhileDeleting;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (reinterpret_cast<NMHDR*>(lParam)->code == static_cast<UINT>(TABN_DELETING))
            m_countsWhileDeleting.push_back(m_pStrip->GetCount());
        // Passed on, so counting does not change how the notification is handled.
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};
}

TEST_F(TabStripTest, AddingTabsSelectsByAlignmentWithoutNotice)
{
    // With the tabs at the top each added tab becomes the current one, giving 0, 1, 2; at the
    // bottom or on the right the first one stays current.
    const struct
    {
        CGuiTabWnd::AlingTab eAlign;
        int expectedCurrent[3];
    } cases[] = {
        {CGuiTabWnd::ALN_TOP, {0, 1, 2}},
        {CGuiTabWnd::ALN_BOTTOM, {0, 0, 0}},
        {CGuiTabWnd::ALN_RIGHT, {0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        m_strip.DeleteAll();
        // Has to come before the tabs are added, since the alignment decides which tab is current
        // as each one arrives.
        m_strip.SetALingTabs(c.eAlign);
        for (int i = 0; i < 3; ++i)
        {
            AddTabs(1);
            EXPECT_EQ(c.expectedCurrent[i], m_strip.GetCurtab()) << "alignment " << c.eAlign << ", tab " << i;
        }
        EXPECT_EQ(3, m_strip.GetCount());
    }
    // The notices are not cleared between the rounds, so this also shows that DeleteAll and the
    // changes of alignment say nothing to the parent.
    EXPECT_TRUE(Notices(WM_NOTIFY).empty());
}

// The rows run on one strip, one after the other. The second selects tab 2 again, which is already
// current, and still notifies. 7 and -1 are stored as given and reported by GetCurtab, but IsValid
// turns FALSE and no notice is sent; the last row shows that the strip recovers from that.
TEST_F(TabStripTest, SetCurtabNotifiesForValidTabsOnly)
{
    const struct
    {
        int nTab;
        bool bNoNotify;
        BOOL bValid;
        size_t nNotices;
    } cases[] = {
        {2, true, TRUE, 0}, {2, false, TRUE, 1}, {7, false, FALSE, 0}, {-1, false, FALSE, 0}, {0, false, TRUE, 1},
    };
    AddTabs(3);
    for (const auto& c : cases)
    {
        m_parent.m_notices.clear();
        m_strip.SetCurtab(c.nTab, c.bNoNotify);
        EXPECT_EQ(c.nTab, m_strip.GetCurtab());
        EXPECT_EQ(c.bValid, m_strip.IsValid()) << "tab " << c.nTab;
        const auto notices = Notices(WM_NOTIFY);
        ASSERT_EQ(c.nNotices, notices.size()) << "tab " << c.nTab << ", quiet " << c.bNoNotify;
        if (c.nNotices != 0)
        {
            EXPECT_EQ(SelChange, notices[0]);
        }
    }
}

TEST_F(TabStripTest, DeletingTabsKeepsACurrentTabWhileAnyRemain)
{
    // The index follows the tab: with 3 current, deleting tab 1 makes it 2. Deleting current tab 2
    // moves to 1, while deleting current tab 0 stays at 0 on the next tab. A selection notice
    // comes even if the index is unchanged, but not when the last tab goes and the index becomes
    // -1. A bad index does nothing.
    const struct
    {
        const char* label;
        int nCount;
        int nCurrent;
        int nDelete;
        int expectedCurrent;
        std::vector<std::pair<UINT, int>> expectedNotices;
    } cases[] = {
        {"current tab 2 of 4", 4, 2, 2, 1, {Deleting, SelChange}},
        {"current first tab", 4, 0, 0, 0, {Deleting, SelChange}},
        {"a tab before the current one", 4, 3, 1, 2, {Deleting, SelChange}},
        {"a tab after the current one", 4, 1, 3, 1, {Deleting, SelChange}},
        {"the only tab", 1, 0, 0, -1, {Deleting}},
        {"no such tab", 3, 0, 5, 0, {}},
        {"a negative index", 3, 0, -1, 0, {}},
    };
    for (const auto& c : cases)
    {
        m_strip.DeleteAll();
        m_strip.SetALingTabs(CGuiTabWnd::ALN_TOP);
        AddTabs(c.nCount);
        // Selected quietly, and the notices are then cleared, so the list compared below comes
        // from DeleteTab alone.
        m_strip.SetCurtab(c.nCurrent, true);
        m_parent.m_notices.clear();
        m_strip.DeleteTab(c.nDelete);
        EXPECT_EQ(c.expectedCurrent, m_strip.GetCurtab()) << c.label;
        EXPECT_EQ(c.expectedNotices, Notices(WM_NOTIFY)) << c.label;
    }
}

TEST_F(TabStripTest, DeletingTellsTheParentWhileTheTabStillExists)
{
    // The fixture's parent is not enough here: the count has to be taken at the moment of the
    // notification, before DeleteTab goes on.
    CountingParent parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 100,
                                m_parent.GetSafeHwnd(), NULL));
    CGuiTabWnd strip;
    ASSERT_TRUE(strip.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 30), &parent, 7));
    parent.m_pStrip = &strip;
    strip.Addtab(L"a", L"a", L"a", L"", L"");
    strip.Addtab(L"b", L"b", L"b", L"", L"");
    strip.DeleteTab(0);
    // One entry, so there was one notice, and both tabs still existed then; the count is 1 after
    // the call.
    EXPECT_EQ(std::vector<int>{2}, parent.m_countsWhileDeleting);
    EXPECT_EQ(1, strip.GetCount());
    strip.DestroyWindow();
    parent.DestroyWindow();
}

TEST_F(TabStripTest, TabsShareTheStripAndAClickSelects)
{
    m_strip.SetALingTabs(CGuiTabWnd::ALN_TOP);
    m_strip.SetTabSpace(1);
    AddTabs(5);
    for (int i = 0; i < 5; ++i)
    {
        CRect rect;
        ASSERT_TRUE(m_strip.GetTabRect(rect, i));
        // A tab of 100 and a gap of 1 repeat every 101 pixels: tab 3 covers 303 to 403. The right
        // side is exclusive, as usual for a CRect.
        EXPECT_EQ(CRect(i * 101, 0, i * 101 + 100, 30), rect) << "tab " << i;
    }
    // Adding at the top left tab 4 current. Going back to 0 without a notice makes the click a
    // real change with one notice of its own.
    m_strip.SetCurtab(0, true);

    Click(m_strip, CentreOf(3));
    EXPECT_EQ(3, m_strip.GetCurtab());
    EXPECT_EQ((std::vector<std::pair<UINT, int>>{SelChange}), Notices(WM_NOTIFY));

    m_parent.m_notices.clear();
    m_strip.DeleteAll();
    // This point lay in the first tab before they were deleted.
    Click(m_strip, CPoint(50, 15));
    EXPECT_EQ(0, m_strip.GetCount());
    EXPECT_TRUE(Notices(WM_NOTIFY).empty()) << "a strip without tabs ignores clicks";
}

TEST_F(TabStripTest, CallbackMayConsumeAClick)
{
    m_strip.SetALingTabs(CGuiTabWnd::ALN_TOP);
    AddTabs(3);
    m_strip.SetCurtab(0, true);
    // The consuming answer goes first: the current tab stays 0, so the second round starts from
    // the same state.
    for (unsigned long nAnswer : {1ul, 0ul})
    {
        RecordingCallback callback(nAnswer);
        m_strip.SetUserCB(&callback);
        m_parent.m_notices.clear();
        Click(m_strip, CentreOf(2));
        ASSERT_EQ(1u, callback.m_clicks.size());
        EXPECT_EQ(2, callback.m_clicks[0].second);
        // The callback gets the point in client coordinates, unchanged, together with the index of
        // the tab.
        EXPECT_EQ(CentreOf(2), callback.m_clicks[0].first);
        EXPECT_EQ(nAnswer != 0 ? 0 : 2, m_strip.GetCurtab()) << "answer " << nAnswer;
        EXPECT_EQ(nAnswer != 0 ? 0u : 1u, Notices(WM_NOTIFY).size()) << "answer " << nAnswer;
        // The callback is a local object, so the strip must let go of it before the end of this
        // turn.
        m_strip.SetUserCB(NULL);
    }
}

TEST_F(TabStripTest, StackedTabsFillTheHeight)
{
    // 301 is three times 100 and one over. The spare pixel goes to the first tab, which reaches
    // from 0 to 101, and the last one ends exactly at the bottom.
    m_strip.MoveWindow(0, 0, 60, 301);
    m_strip.SetALingTabs(CGuiTabWnd::ALN_LEFT);
    AddTabs(3);
    CRect last;
    ASSERT_TRUE(m_strip.GetTabRect(last, 2));
    EXPECT_EQ(0, last.left);
    EXPECT_EQ(60, last.right);
    EXPECT_EQ(301, last.bottom);
    CRect first;
    ASSERT_TRUE(m_strip.GetTabRect(first, 0));
    EXPECT_EQ(CRect(0, 0, 60, 101), first);
}

TEST_F(TabStripTest, RecordsAnswerForBadIndexes)
{
    AddTabs(2);
    // For a missing tab a record comes back whose icon is -1, so callers can ask without checking
    // the index first.
    EXPECT_EQ(-1, m_strip.GetTab(9).m_nIcon);
    EXPECT_EQ(L"Alt 1", m_strip.GetTab(1).m_strAltTitle);
    EXPECT_EQ(L"", m_strip.GetTabsValue(-1));
    EXPECT_EQ(L"value 1", m_strip.GetTabsValue(1));
    // Must pass without effect: there is no tab 5.
    m_strip.SetTabsValue(5, L"ignored");
    // Setting the title also fills other fields: the short title gets the first four characters,
    // the tip the whole title.
    m_strip.SetTabsTitle(1, L"大连商品交易所", L"DCE");
    const CGuiTab tab = m_strip.GetTab(1);
    EXPECT_EQ(L"大连商品", tab.m_strShortTitle);
    EXPECT_EQ(L"大连商品交易所", tab.m_strTip);
    EXPECT_EQ(L"DCE", tab.m_strAltTitle);
    EXPECT_EQ(L"大连商品交易所", m_strip.GetTabsTitle(1));

    CRect rect;
    // 2 is one past the last tab, the nearest bad index.
    EXPECT_FALSE(m_strip.GetTabRect(rect, 2));
    EXPECT_EQ(CPoint(-1, -1), m_strip.GetLeftTopPoint(2));
    CRect window;
    m_strip.GetWindowRect(&window);
    // GetLeftTopPoint answers in screen coordinates, and tab 0 begins at the strip's corner.
    EXPECT_EQ(window.TopLeft(), m_strip.GetLeftTopPoint(0));

    bool bThrown = false;
    try
    {
        m_strip.GetTabsTitle(2);
    }
    catch (CInvalidArgException* e)
    {
        bThrown = true;
        // MFC throws this exception as a pointer, and whoever catches it must release it with
        // Delete.
        e->Delete();
    }
    EXPECT_TRUE(bThrown) << "a title is read only for a tab that exists";
}

TEST_F(TabStripTest, FontSetters)
{
    EXPECT_FALSE(m_strip.SetFontHeight(0));
    const int nNarrow = m_strip.GetFitFontW();
    // A negative height is the height of the characters themselves in a Windows font; larger
    // characters are also wider, which the next line uses.
    EXPECT_TRUE(m_strip.SetFontHeight(-30));
    EXPECT_GT(m_strip.GetFitFontW(), nNarrow);
    // A LOGFONT face name holds 32 characters with its terminating zero, so 40 have to be
    // shortened, and the call still succeeds.
    EXPECT_TRUE(m_strip.SetFontByName(CString(L'x', 40), 134)) << "a face too long for the field is cut";
}

TEST_F(TabStripTest, PaintsTabsInTheirColours)
{
    const COLORREF clrNormal = RGB(200, 210, 220);
    const COLORREF clrSelected = RGB(20, 120, 220);
    const COLORREF clrFrame = RGB(250, 0, 0);
    const COLORREF clrText = RGB(0, 90, 0);
    // Three tabs of 100 with a gap behind each: 303 pixels leave no remainder, so the separators
    // are at columns 100, 201 and 302.
    m_strip.MoveWindow(0, 0, 303, 30);
    m_strip.SetALingTabs(CGuiTabWnd::ALN_TOP);
    m_strip.SetTabSpace(1);
    m_strip.SetTabBkColor(clrNormal, clrSelected);
    m_strip.SetTabFrameColor(clrFrame);
    m_strip.SetTabTextColor(clrText, clrText);
    AddTabs(3);
    m_strip.SetCurtab(1, true);

    Canvas canvas(303, 30);
    // Drawn straight into memory, without WM_PAINT, so other windows on the screen cannot disturb
    // the pixels.
    m_strip.Drawtabs(&canvas.DC());
    CRect tab0, tab1;
    ASSERT_TRUE(m_strip.GetTabRect(tab0, 0));
    ASSERT_TRUE(m_strip.GetTabRect(tab1, 1));
    // Close to the lower left corner, clear of the title and of the line along the top.
    EXPECT_EQ(Hex(clrNormal), Hex(canvas.Pixel(tab0.left + 2, tab0.bottom - 2)));
    EXPECT_EQ(Hex(clrSelected), Hex(canvas.Pixel(tab1.left + 2, tab1.bottom - 2)));
    EXPECT_EQ(Hex(clrFrame), Hex(canvas.Pixel(tab1.CenterPoint().x, tab1.top))) << "the current tab's top line";
    EXPECT_EQ(Hex(clrNormal), Hex(canvas.Pixel(tab0.CenterPoint().x, tab0.top))) << "no line on other tabs";
    // The right side is exclusive, so this column, 100, is already the gap between the tabs.
    EXPECT_EQ(Hex(clrFrame), Hex(canvas.Pixel(tab0.right, tab0.top + 5))) << "the separator";
    EXPECT_GT(canvas.Count(tab1, clrText), 0) << "the title is drawn";

    // The gradient runs from the selected colour at the top to the strip background.
    m_strip.SetBkGround(0, RGB(255, 255, 255), 0, 0, 1, 0);
    m_strip.SetStyle(CGuiTabWnd::STYLE_GRADIENT);
    Canvas gradient(303, 30, RGB(0, 0, 0));
    m_strip.Drawtabs(&gradient.DC());
    // Red is compared, because it differs most: 20 in the selected colour and 255 in the white
    // background. The limits 60 and 230 leave room for steps in the gradient.
    const COLORREF clrTop = gradient.Pixel(tab1.left + 2, 1);
    const COLORREF clrBottom = gradient.Pixel(tab1.left + 2, 29);
    EXPECT_LT(GetRValue(clrTop), 60) << Hex(clrTop);
    EXPECT_GT(GetRValue(clrBottom), 230) << Hex(clrBottom);
}

TEST_F(TabStripTest, WindowWithoutTabsShowsItsBackground)
{
    const COLORREF clrBackground = RGB(30, 60, 90);
    m_strip.SetBkGround(0, clrBackground, 0, 0, 1, 0);
    m_strip.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    CClientDC dc(&m_strip);
    // One point near each end, so a fill that covers just part of the strip is noticed.
    EXPECT_EQ(Hex(clrBackground), Hex(dc.GetPixel(5, 5)));
    EXPECT_EQ(Hex(clrBackground), Hex(dc.GetPixel(500, 25)));
}

TEST_F(TabStripTest, ImageTabsCloseFromTheirRightEnd)
{
    m_strip.SetBkGround(1, 0, IDB_TAB_ARROWS, 0, 1, 0);
    m_strip.SetLayoutStyle(CGuiTabWnd::ELSImageSize);
    m_strip.SetALingTabs(CGuiTabWnd::ALN_TOP);
    AddTabs(3);
    CRect tab1;
    ASSERT_TRUE(m_strip.GetTabRect(tab1, 1));
    EXPECT_EQ(34, tab1.Width()) << "the arrow bitmap's width + 2";
    EXPECT_EQ(30, m_strip.GetFitHorW()) << "the strip is higher than one image tab";

    // Near the left end a click only selects. Two pixels from the right end, as below, it deletes
    // the tab instead.
    Click(m_strip, CPoint(tab1.left + 3, 10));
    EXPECT_EQ(1, m_strip.GetCurtab());
    m_parent.m_notices.clear();
    Click(m_strip, CPoint(tab1.right - 2, 10));
    EXPECT_EQ(2, m_strip.GetCount());
    ASSERT_FALSE(Notices(WM_NOTIFY).empty());
    // Just the first notice is compared, as others may follow a deletion.
    EXPECT_EQ(Deleting, Notices(WM_NOTIFY)[0]);
}

TEST_F(TabStripTest, PngTabsAreDrawnOnlyInTheShownRange)
{
    // Plain opaque red, so any drawn tab is easy to find by colour.
    Gdiplus::Bitmap image(40, 36, PixelFormat32bppARGB);
    {
        // The inner block ends the Graphics object before the bitmap is used as a source for
        // drawing.
        Gdiplus::Graphics graphics(&image);
        graphics.Clear(Gdiplus::Color(255, 255, 0, 0));
    }
    m_strip.SetPngBkGround(&image, &image, 3, 0);
    m_strip.SetGraphicStyle(CGuiTabWnd::EGSPng);
    m_strip.SetLayoutStyle(CGuiTabWnd::ELSImageSize);
    m_strip.SetALingTabs(CGuiTabWnd::ALN_TOP);
    AddTabs(2);
    CRect tab0;
    ASSERT_TRUE(m_strip.GetTabRect(tab0, 0));
    // The picture's own width, with nothing added, unlike the bitmap tabs with their 2 extra
    // pixels.
    EXPECT_EQ(40, tab0.Width());

    Canvas before(200, 30);
    m_strip.Drawtabs(&before.DC());
    EXPECT_EQ(0, before.Count(CRect(0, 0, 200, 30), RGB(255, 0, 0))) << "the shown range ends at 0";

    // Until this call the tabs have a place in the layout but are not drawn; a caller that uses
    // PNG tabs has to set the range.
    m_strip.SetShowBeginIndex(0, 2);
    Canvas after(200, 30);
    m_strip.Drawtabs(&after.DC());
    EXPECT_EQ(Hex(RGB(255, 0, 0)), Hex(after.Pixel(tab0.left + 1, 10)));
}

TEST_F(TabStripTest, TipTimerShowsTheTipOfTheTabUnderTheMouse)
{
    m_strip.SetALingTabs(CGuiTabWnd::ALN_TOP);
    AddTabs(2);
    m_strip.SetFocus();
    CPoint point = CentreOf(1);
    // Converts the point in place, since SetCursorPos wants screen coordinates.
    m_strip.ClientToScreen(&point);
    ::SetCursorPos(point.x, point.y);
    // Sent by hand, so the test need not wait for the timer. The handler looks at the real cursor
    // position, which is why the cursor was moved.
    m_strip.SendMessage(WM_TIMER, 1, 0);
    // The tip is a top-level window of its own, so it is looked up by its class name.
    HWND hTip = ::FindWindowW(L"XTipWnd", NULL);
    ASSERT_NE(nullptr, hTip);
    EXPECT_TRUE(::IsWindowVisible(hTip));
    EXPECT_TRUE(fwtest::SaveWindowPng(hTip, L"tab_strip_tip.png"));

    Click(m_strip, CentreOf(0));
    EXPECT_FALSE(::IsWindowVisible(hTip)) << "a click hides the tip";
}

// The market tabs as the quote view makes them, as WM_PAINT shows them: five tabs of 100 pixels
// with one-pixel separators, the current one in the selected colour under the frame line, every
// title drawn inside its own tab.
TEST_F(TabStripTest, MarketTabsOnTheScreen)
{
    m_strip.SetALingTabs(CGuiTabWnd::ALN_TOP);
    m_strip.SetTabSpace(1);
    m_strip.SetFontByName(L"微软雅黑", 134);
    const wchar_t* titles[] = {L"上海期货", L"大连商品", L"郑州商品", L"中金所", L"A very long English title"};
    // Title and alternate title are the same, so the language status makes no difference to this
    // picture.
    for (const wchar_t* title : titles)
        m_strip.Addtab(title, title, CString(title).Left(2), title, L"");
    m_strip.SetCurtab(1, true);

    DWORD clrNormal = 0, clrSelected = 0, clrFrame = 0;
    m_strip.GetTabBkColor(clrNormal, clrSelected);
    m_strip.GetTabFrameColor(clrFrame);
    // Here the strip's own default colours are used. If they were equal, the comparison below
    // could not tell the current tab from the others.
    ASSERT_NE(clrNormal, clrSelected);
    Canvas canvas(505, 30);
    trevixtest::CaptureClient(m_strip.GetSafeHwnd(), canvas);
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        CRect tab;
        ASSERT_TRUE(m_strip.GetTabRect(tab, i));
        EXPECT_EQ(100, tab.Width());
        const COLORREF clrBack = i == 1 ? clrSelected : clrNormal;
        EXPECT_EQ(Hex(clrBack), Hex(canvas.Pixel(tab.left + 2, tab.bottom - 2)));
        EXPECT_EQ(Hex(clrFrame), Hex(canvas.Pixel(tab.right, tab.top + 5))) << "the separator";
        CRect inside(tab);
        inside.DeflateRect(2, 2);
        // Counts whatever differs from the background, so softened edges of the letters count as
        // well. The inner area is 96 by 26, 2496 pixels, and leaves out the frame line.
        const int nInk = inside.Width() * inside.Height() - canvas.Count(inside, clrBack);
        EXPECT_GT(nInk, 20) << "the title is drawn";
    }
    CRect tab1, tab4;
    m_strip.GetTabRect(tab1, 1);
    m_strip.GetTabRect(tab4, 4);
    EXPECT_EQ(Hex(clrFrame), Hex(canvas.Pixel(tab1.CenterPoint().x, tab1.top))) << "the current tab's top line";
    // The fifth tab starts at 4 * 101 = 404 and is 100 wide.
    EXPECT_EQ(504, tab4.right);
    // The long title is cut to what fits: the last columns of its tab hold no ink.
    const CRect rcEnd(tab4.right - 3, tab4.top + 2, tab4.right - 1, tab4.bottom - 2);
    EXPECT_EQ(rcEnd.Width() * rcEnd.Height(), canvas.Count(rcEnd, clrNormal)) << "the long title stays in its tab";
    SavePicture(m_parent, L"tab_strip.png");
}

TEST_F(TabStripTest, LanguageStatusChoosesTitleOrAlternateTitle)
{
    const COLORREF clrText = RGB(0, 90, 0);
    m_strip.SetALingTabs(CGuiTabWnd::ALN_TOP);
    m_strip.SetTabTextColor(clrText, clrText);
    // Eight wide letters against two, so the drawn title shows in the number of text pixels.
    m_strip.Addtab(L"MMMMMMMM", L"MM", L"M", L"", L"");
    int nPixels[2] = {0, 0};
    for (long nStatus : {1L, 0L})
    {
        // The status is static, so it applies to all strips of the program and not just to this
        // one.
        CGuiTabWnd::SetLanguageStatus(nStatus);
        EXPECT_EQ(nStatus != 0, CGuiTabWnd::GetLanguageStatus());
        Canvas canvas(505, 30);
        m_strip.Drawtabs(&canvas.DC());
        // The status serves as the index: 1 for the title, 0 for the alternate title.
        nPixels[nStatus] = canvas.Count(CRect(0, 0, 505, 30), clrText);
    }
    // Put back to 1, or later tests would draw alternate titles.
    CGuiTabWnd::SetLanguageStatus(1);
    // Eight letters should give about four times the pixels of two; asking for more than twice
    // leaves room for differences between fonts.
    EXPECT_GT(nPixels[1], 2 * nPixels[0]) << "titles while nonzero, alternate titles while 0";
    EXPECT_GT(nPixels[0], 0);
}

TEST_F(TabStripTest, NarrowVerticalTabShowsItsShortTitle)
{
    const COLORREF clrText = RGB(0, 90, 0);
    // Too narrow for ten letters side by side, so the strip has to choose the short title.
    m_strip.MoveWindow(0, 0, 40, 70);
    m_strip.SetALingTabs(CGuiTabWnd::ALN_LEFT);
    m_strip.SetTabTextColor(clrText, clrText);
    m_strip.Addtab(L"ABCDEFGHIJ", L"ABCDEFGHIJ", L"AB", L"", L"");
    Canvas canvas(40, 70);
    m_strip.Drawtabs(&canvas.DC());
    // Start values the wrong way round: the first text pixel sets both, and if there is none,
    // nBottom stays below nTop and the assertion after the measurement fails.
    int nTop = 70, nBottom = -1;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 40; ++x)
            if (canvas.Pixel(x, y) == clrText)
            {
                nTop = std::min(nTop, y);
                nBottom = std::max(nBottom, y);
            }
    TEXTMETRICW metrics;
    {
        CClientDC dc(&m_strip);
        CFont font;
        LOGFONTW logFont;
        // Zero lets Windows choose defaults for the fields not set below.
        memset(&logFont, 0, sizeof(logFont));
        logFont.lfHeight = -13;
        wcscpy(logFont.lfFaceName, L"微软雅黑");
        font.CreateFontIndirect(&logFont);
        CFont* pOld = dc.SelectObject(&font);
        dc.GetTextMetrics(&metrics);
        // The old font goes back into the context before the local font is destroyed, as a
        // selected font must not be deleted.
        dc.SelectObject(pOld);
    }
    ASSERT_GE(nBottom, nTop) << "some text is drawn";
    // The distance from the highest to the lowest text pixel fits two characters; the ten letters
    // of the full title under one another would need far more.
    EXPECT_LE(nBottom - nTop, 2 * metrics.tmAscent) << "two characters, one under the other";
}
