// The date picker and the spin button: painting read back from the screen, the mouse as a
// user's hand, and what the parent is told.
#include "ClientCapture.h"
#include "StageTest.h"
#include <Trevix/FontFactory.h>
#include <Trevix/NewDateTimeCtrl.h>
#include <Trevix/NewSpinButtonCtrl.h>
#include <Trevix/SkinManager.h>
#include <fwtest/Text.h>
#include <algorithm>

namespace
{
// The pointer goes there too, as a hand would move it: mouse tracking looks at where it is.
void MouseTo(CWnd& wnd, int x, int y)
{
    CPoint pt(x, y);
    wnd.ClientToScreen(&pt);
    ::SetCursorPos(pt.x, pt.y);
    wnd.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}

// The pointer leaves the window for the stage's far corner.
void MouseAway(CWnd& wnd)
{
    ::SetCursorPos(790, 590);
    wnd.SendMessage(WM_MOUSELEAVE);
}

const UINT kDateId = 301;
const UINT kSpinId = 302;

class DateTimeTest : public StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        ASSERT_TRUE(m_date.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 170, 40), &m_parent, kDateId));
        SYSTEMTIME st = {};
        st.wYear = 2026;
        st.wMonth = 3;
        st.wDay = 5;
        m_date.SetTime(&st);
        m_date.SetBkgndColor(RGB(20, 30, 40));
        m_date.SetBorderColor(RGB(200, 0, 0));
        m_date.SetTextColor(RGB(255, 255, 0));
    }
    void TearDown() override
    {
        m_date.DestroyWindow();
        StageTest::TearDown();
    }
    CNewDateTimeCtrl m_date;
};
}

TEST_F(DateTimeTest, StartsWithTheSkinsTradeColours)
{
    CNewDateTimeCtrl fresh;
    CSkinManager* pSkin = CSkinManager::Ins();
    EXPECT_EQ(Hex(pSkin->GetTradeColor(ESCTradeDateTimeBkgnd)), Hex(fresh.GetBkgndColor()));
    EXPECT_EQ(Hex(pSkin->GetTradeColor(ESCTradeDateTimeBorder)), Hex(fresh.GetBorderColor()));
    EXPECT_EQ(Hex(pSkin->GetTradeColor(ESCTradeDateTimeText)), Hex(fresh.GetTextColor()));
}

TEST_F(DateTimeTest, PaintsDateFrameAndArrow)
{
    std::unique_ptr<fwtest::Canvas> canvas = Capture(m_date);
    const int cx = canvas->Width(), cy = canvas->Height();
    EXPECT_EQ(Hex(RGB(200, 0, 0)), Hex(canvas->Pixel(0, cy / 2))) << "frame";
    EXPECT_EQ(Hex(RGB(200, 0, 0)), Hex(canvas->Pixel(cx / 2, 0))) << "frame";
    EXPECT_EQ(Hex(RGB(20, 30, 40)), Hex(canvas->Pixel(5, cy / 2))) << "background";
    // The white skin's arrow picture, normal half: white face.
    const int nArrowTop = (cy - 12) / 2;
    EXPECT_EQ(Hex(RGB(255, 255, 255)), Hex(canvas->Pixel(cx - 17 + 1, nArrowTop + 1)));

    // The date in the control's font, centred left of the arrow.
    CFont font;
    font.CreateFont(-13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, gFontFactory.GetExistFontName(L"微软雅黑"));
    CFont* pOld = canvas->DC().SelectObject(&font);
    const CSize extent = canvas->DC().GetTextExtent(L"2026/03/05");
    canvas->DC().SelectObject(pOld);
    CRect rcInk;
    for (int y = 2; y < cy - 2; ++y)
        for (int x = 2; x < cx - 17; ++x)
            if (canvas->Pixel(x, y) != RGB(20, 30, 40))
                rcInk.UnionRect(rcInk.IsRectEmpty() ? CRect(x, y, x + 1, y + 1) : rcInk, CRect(x, y, x + 1, y + 1));
    EXPECT_LE(rcInk.Width(), extent.cx);
    EXPECT_GE(rcInk.Width(), extent.cx * 3 / 4);
    EXPECT_NEAR((cx - 17) / 2, rcInk.CenterPoint().x, 3);
    EXPECT_GT(canvas->Count(rcInk, RGB(255, 255, 0)), 10) << "text colour";
    SavePicture(m_parent, L"date_time.png");
}

TEST_F(DateTimeTest, ArrowLightsUpUnderTheMouse)
{
    MouseTo(m_date, 150, 15);
    EXPECT_TRUE(m_date.IsHover());
    std::unique_ptr<fwtest::Canvas> canvas = Capture(m_date);
    const int nArrowTop = (canvas->Height() - 12) / 2;
    EXPECT_EQ(Hex(RGB(0xE4, 0xF0, 0xFE)), Hex(canvas->Pixel(canvas->Width() - 17 + 1, nArrowTop + 1)));
    MouseAway(m_date);
    EXPECT_FALSE(m_date.IsHover());

    struct Case
    {
        int nChoice;
        COLORREF clrFace;  // -1: no arrow, the background shows
    };
    const Case cases[] = {{CNewDateTimeCtrl::ArrowFirst, RGB(0x1E, 0x18, 0x18)},
                          {CNewDateTimeCtrl::ArrowSecond, RGB(255, 255, 255)},
                          {7, RGB(20, 30, 40)}};
    for (const Case& c : cases)
    {
        m_date.ChangeArrowColorRes(c.nChoice);
        canvas = Capture(m_date);
        EXPECT_EQ(Hex(c.clrFace), Hex(canvas->Pixel(canvas->Width() - 17 + 1, nArrowTop + 1))) << c.nChoice;
    }
}

TEST_F(DateTimeTest, HoverRepaintsTheArrowThroughTheParent)
{
    // Only the mouse repaints the arrow here: the strip is invalidated in the parent, children
    // included, and nothing else asks for a paint.
    m_date.UpdateWindow();
    fwtest::PumpPending();
    CRect rc;
    m_date.GetClientRect(rc);
    fwtest::Canvas canvas(rc.Width(), rc.Height());
    const CPoint ptArrow(rc.Width() - 17 + 1, (rc.Height() - 12) / 2 + 1);
    MouseTo(m_date, 150, 15);
    fwtest::PumpPending();
    trevixtest::CaptureClient(m_date.m_hWnd, canvas);
    EXPECT_EQ(Hex(RGB(0xE4, 0xF0, 0xFE)), Hex(canvas.Pixel(ptArrow.x, ptArrow.y))) << "hovered arrow";
    MouseAway(m_date);
    fwtest::PumpPending();
    trevixtest::CaptureClient(m_date.m_hWnd, canvas);
    EXPECT_EQ(Hex(RGB(255, 255, 255)), Hex(canvas.Pixel(ptArrow.x, ptArrow.y))) << "normal arrow";
}

TEST_F(DateTimeTest, TheParentStillLearnsThatTheDateChanged)
{
    // A click on the year selects it; the up key then changes it. Wine's picker lays its fields
    // out only while it paints itself, which this control never lets it do on the screen: a
    // paint into a scratch bitmap gives it the layout.
    fwtest::Canvas scratch(160, 30);
    m_date.SendMessage(WM_PRINTCLIENT, (WPARAM)scratch.DC().GetSafeHdc(), PRF_CLIENT);
    m_date.SetFocus();
    Click(m_date, CPoint(8, 15));
    m_date.SendMessage(WM_KEYDOWN, VK_UP, 1);
    m_date.SendMessage(WM_KEYUP, VK_UP, 0xC0000001);
    fwtest::PumpPending();
    SYSTEMTIME st = {};
    m_date.GetTime(&st);
    EXPECT_NE(5 + 3 * 100 + 2026 * 10000, st.wDay + st.wMonth * 100 + st.wYear * 10000) << "the key changed a field";
    const auto notices = Notices(WM_NOTIFY);
    const std::pair<UINT, int> changed(kDateId, DTN_DATETIMECHANGE);
    EXPECT_NE(notices.end(), std::find(notices.begin(), notices.end(), changed));
}

namespace
{
// The picker as the settlement bill makes it: the none-box shown and, as Wine's picker starts,
// unticked.
class DateTimeNoneTest : public StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        ASSERT_TRUE(m_date.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | DTS_SHOWNONE, CRect(10, 10, 170, 40),
                                  &m_parent, kDateId));
        m_date.SetBkgndColor(RGB(20, 30, 40));
        m_date.SetBorderColor(RGB(200, 0, 0));
        m_date.SetTextColor(RGB(255, 255, 0));
        ::GetLocalTime(&m_today);
    }
    void TearDown() override
    {
        m_date.DestroyWindow();
        StageTest::TearDown();
    }

    // The none-box: the native picker's check box child.
    CWnd* NoneBox() { return CWnd::FromHandle(::FindWindowExW(m_date.GetSafeHwnd(), NULL, L"Button", NULL)); }

    // How many pixels of the date area right of the none-box differ between what the picker
    // shows and the date drawn as the picker draws it (same font, colours, rectangle and the
    // DC's own background mode).
    int DifferenceFrom(const wchar_t* pszDate)
    {
        std::unique_ptr<fwtest::Canvas> shown = Capture(m_date);
        const int cx = shown->Width(), cy = shown->Height();
        fwtest::Canvas drawn(cx, cy, RGB(20, 30, 40));
        CFont font;
        font.CreateFont(-13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, gFontFactory.GetExistFontName(L"微软雅黑"));
        CFont* pOld = drawn.DC().SelectObject(&font);
        drawn.DC().SetTextColor(RGB(255, 255, 0));
        CRect rcText(0, 0, cx - CNewDateTimeCtrl::ArrowWidth, cy);
        drawn.DC().DrawText(pszDate, -1, rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        drawn.DC().SelectObject(pOld);
        int nDiffer = 0;
        for (int y = 3; y < cy - 3; ++y)
            for (int x = 20; x < cx - CNewDateTimeCtrl::ArrowWidth; ++x)
                if (shown->Pixel(x, y) != drawn.Pixel(x, y))
                    ++nDiffer;
        return nDiffer;
    }

    CString TodayText() const
    {
        CString text;
        text.Format(L"%04d/%02d/%02d", m_today.wYear, m_today.wMonth, m_today.wDay);
        return text;
    }

    CNewDateTimeCtrl m_date;
    SYSTEMTIME m_today = {};
};
}

TEST_F(DateTimeNoneTest, UntickedPickerShowsTodayAndTickingKeepsIt)
{
    CWnd* pBox = NoneBox();
    ASSERT_NE(nullptr, pBox) << "the picker shows its none-box";
    EXPECT_EQ(BST_UNCHECKED, pBox->SendMessage(BM_GETCHECK));
    SYSTEMTIME st = {};
    EXPECT_EQ(GDT_NONE, m_date.GetTime(&st)) << "unticked: the picker holds no date";
    EXPECT_EQ(0, DifferenceFrom(TodayText())) << "the date shown is today's, " << fwtest::Utf8(TodayText().GetString());
    EXPECT_GT(DifferenceFrom(L"0000/00/00"), 0);
    SavePicture(m_parent, L"date_time_none.png");

    // The operator ticks the box.
    CRect rcBox;
    pBox->GetClientRect(rcBox);
    Click(*pBox, rcBox.CenterPoint());
    fwtest::PumpPending();
    EXPECT_EQ(BST_CHECKED, pBox->SendMessage(BM_GETCHECK));
    ASSERT_EQ(GDT_VALID, m_date.GetTime(&st)) << "ticked: the picker holds a date";
    EXPECT_EQ(m_today.wYear, st.wYear);
    EXPECT_EQ(m_today.wMonth, st.wMonth);
    EXPECT_EQ(m_today.wDay, st.wDay);
    EXPECT_EQ(0, DifferenceFrom(TodayText())) << "still today's date";
}

// ---- Spin button ----------------------------------------------------------------------------------------

namespace
{
class SpinTest : public StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        ASSERT_TRUE(m_spin.Create(WS_CHILD | WS_VISIBLE, CRect(20, 20, 35, 42), &m_parent, kSpinId));
        m_spin.SetRange32(0, 100);
        m_spin.SetPos32(50);
    }
    void TearDown() override
    {
        m_spin.DestroyWindow();
        StageTest::TearDown();
    }
    CNewSpinButtonCtrl m_spin;
};
}

TEST_F(SpinTest, HalvesShowNormalPressedAndDisabledFrames)
{
    // White skin pictures: face 0xD7D7D7, pressed 0x4C9BF8, disabled 0xF2F2F2 (written RGB).
    std::unique_ptr<fwtest::Canvas> canvas = Capture(m_spin);
    EXPECT_EQ(Hex(RGB(0xD7, 0xD7, 0xD7)), Hex(canvas->Pixel(2, 2))) << "upper half, normal";
    EXPECT_EQ(Hex(RGB(0xD7, 0xD7, 0xD7)), Hex(canvas->Pixel(2, 13))) << "lower half, normal";

    m_spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(7, 3));
    EXPECT_TRUE(m_spin.IsUpPressed());
    EXPECT_FALSE(m_spin.IsDownPressed());
    canvas = Capture(m_spin);
    EXPECT_EQ(Hex(RGB(0x4C, 0x9B, 0xF8)), Hex(canvas->Pixel(2, 2))) << "upper half, pressed";
    EXPECT_EQ(Hex(RGB(0xD7, 0xD7, 0xD7)), Hex(canvas->Pixel(2, 13)));
    m_spin.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(7, 3));
    EXPECT_FALSE(m_spin.IsUpPressed());
    EXPECT_EQ(51, m_spin.GetPos32()) << "the native control still counts";
    const auto notices = Notices(WM_NOTIFY);
    const std::pair<UINT, int> delta(kSpinId, UDN_DELTAPOS);
    EXPECT_NE(notices.end(), std::find(notices.begin(), notices.end(), delta));

    m_spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(7, 18));
    EXPECT_TRUE(m_spin.IsDownPressed());
    EXPECT_FALSE(m_spin.IsUpPressed());
    m_spin.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(7, 18));

    m_spin.EnableWindow(FALSE);
    canvas = Capture(m_spin);
    EXPECT_EQ(Hex(RGB(0xF2, 0xF2, 0xF2)), Hex(canvas->Pixel(2, 2))) << "upper half, disabled";
    EXPECT_EQ(Hex(RGB(0xF2, 0xF2, 0xF2)), Hex(canvas->Pixel(2, 13))) << "lower half, disabled";
    m_spin.EnableWindow(TRUE);
    SavePicture(m_parent, L"spin.png");
}

TEST_F(SpinTest, PictureChoices)
{
    struct Case
    {
        int nChoice;
        bool bPictures;
        COLORREF clrFace;
    };
    const Case cases[] = {
        {CNewSpinButtonCtrl::PicturesBlack, true, RGB(0x3F, 0x3F, 0x46)},
        {CNewSpinButtonCtrl::PicturesWhite, true, RGB(0xD7, 0xD7, 0xD7)},
        {CNewSpinButtonCtrl::PicturesBySkin, true, RGB(0xD7, 0xD7, 0xD7)},
        {3, false, 0},
        {-1, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nChoice);
        m_spin.ChangeCtrlRes(c.nChoice);
        EXPECT_EQ(c.bPictures, m_spin.GetUpImage() != NULL);
        EXPECT_EQ(c.bPictures, m_spin.GetDownImage() != NULL);
        if (c.bPictures)
        {
            std::unique_ptr<fwtest::Canvas> canvas = Capture(m_spin);
            EXPECT_EQ(Hex(c.clrFace), Hex(canvas->Pixel(2, 2)));
        }
    }
}
