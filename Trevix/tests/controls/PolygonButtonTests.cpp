// CPolygonButton, the slanted windowless button: its outline as hit test and as painted shape,
// the commands it posts to its parent, the tab look and the caption rule.
#include "ControlTestApp.h"
#include <Trevix/FontFactory.h>
#include <Trevix/PolygonButton.h>
#include <fwtest/Canvas.h>
#include <fwtest/Pump.h>
#include <gtest/gtest.h>

using fwtest::Canvas;

namespace
{
const UINT kId = 9001;

class CProbe : public CPolygonButton
{
public:
    using CPolygonButton::CheckCaptionLen;
};

// The local graphics is gone when the function returns, so the pixels can then be read through
// GDI.
void Draw(CPolygonButton& button, Canvas& canvas)
{
    Gdiplus::Graphics graphics(canvas.DC().m_hDC);
    button.DrawButton(&graphics);
}

TEST(PolygonButtonHit, OutlineDecidesWhateverTheState)
{
    struct Case
    {
        const char* label;
        // The style is a plain number so that the table can also hold 7, a value outside the
        // enumeration, for which no point hits.
        int nStyle;
        CPoint point;
        // Style 0 cuts off the bottom left and top right corners, style 1 only the bottom left,
        // and style 2 the bottom right, as the sampled points show.
        bool bHit;
    } cases[] = {
        {"parallelogram, left slant corner", 0, CPoint(2, 18), false},
        {"parallelogram, middle", 0, CPoint(50, 10), true},
        {"parallelogram, right top corner", 0, CPoint(97, 2), false},
        {"left slant, right top corner", 1, CPoint(97, 2), true},
        {"left slant, left bottom corner", 1, CPoint(2, 18), false},
        {"right slant, left bottom corner", 2, CPoint(2, 18), true},
        {"right slant, right bottom corner", 2, CPoint(97, 18), false},
        {"unknown style", 7, CPoint(50, 10), false},
    };
    for (const Case& c : cases)
    {
        CPolygonButton button;
        CRect rect(0, 0, 100, 20);
        button.CreateButton(L"x", &rect, NULL, kId, 10, (CPolygonButton::CBtn_Style)c.nStyle);
        CPoint point = c.point;
        EXPECT_EQ(c.bHit, button.PtInButton(point) != FALSE) << c.label;
        button.EnableButton(FALSE, FALSE);
        button.SetVisiable(FALSE);
        // Unlike CNCButton, whose hit test fails while disabled, this one judges the outline
        // alone. A caller that must skip disabled or hidden buttons has to check that itself.
        EXPECT_EQ(c.bHit, button.PtInButton(point) != FALSE) << c.label << " (disabled, hidden)";
    }
}

struct Host
{
    CTestParent parent;
    CPolygonButton button;

    Host()
    {
        EXPECT_TRUE(parent.Create());
        CRect rect(10, 10, 110, 40);
        button.CreateButton(L"持仓", &rect, &parent, kId, 12, CPolygonButton::eStyleParallelogram);
    }
    ~Host() { parent.DestroyWindow(); }
    // The commands are posted, so the queue is pumped before the parent's list is read. The list
    // keeps growing through a test: each call returns what has arrived since the host was made.
    std::vector<std::pair<UINT, int>> Posted()
    {
        fwtest::PumpPending();
        return parent.Commands();
    }
};

TEST(PolygonButtonMouse, ClicksPostCommandsToTheParent)
{
    Host host;
    // The press marks the button and moves the focus to the parent; the command follows with the
    // release.
    host.button.LButtonDown(TRUE);
    EXPECT_TRUE(host.button.m_bPressed);
    EXPECT_EQ(host.parent.m_hWnd, ::GetFocus());
    host.button.LButtonUp(TRUE);
    EXPECT_FALSE(host.button.m_bPressed);
    host.button.RButtonUp(TRUE);
    // A release without a press posts nothing.
    host.button.LButtonUp(TRUE);
    // Pairs of control id and notification code. Two are expected, one from the left click and one
    // from the right release.
    const std::vector<std::pair<UINT, int>> expected = {{kId, 0}, {kId, 0}};
    // WM_COMMAND's lParam 1 of the right click is not a control: the parent files it as id, code 0.
    EXPECT_EQ(expected, host.Posted());
    EXPECT_EQ(2u, host.parent.m_notices.size());

    host.button.MouseHover(TRUE);
    EXPECT_FALSE(host.button.IsNormal());
    host.button.MouseLeave(TRUE);
    EXPECT_TRUE(host.button.IsNormal());
}

TEST(PolygonButtonMouse, DisabledOrWithoutParentPostsNothing)
{
    Host host;
    host.button.EnableButton(FALSE, FALSE);
    host.button.LButtonDown(TRUE);
    EXPECT_FALSE(host.button.m_bPressed);
    host.button.RButtonUp(TRUE);
    // SetCheck on a disabled button: checked, the parent focused, nothing posted.
    ::SetFocus(NULL);
    host.button.SetCheck(TRUE, TRUE);
    EXPECT_TRUE(host.button.GetCheck());
    EXPECT_EQ(host.parent.m_hWnd, ::GetFocus());
    EXPECT_TRUE(host.Posted().empty());

    CPolygonButton orphan;
    CRect rect(0, 0, 50, 20);
    orphan.CreateButton(L"孤", &rect, NULL, kId, 5, CPolygonButton::eStyleLeftSlant);
    orphan.LButtonDown(TRUE);
    // Without a parent the pressed state still follows the mouse, unlike CNCButton, which ignores
    // the press; there is just no window to post to.
    EXPECT_TRUE(orphan.m_bPressed);
    orphan.LButtonUp(TRUE);
    EXPECT_FALSE(orphan.m_bPressed);
    EXPECT_TRUE(host.Posted().empty());

    host.button.EnableButton(TRUE, FALSE);
    // Clearing the check posts a command just as setting it would on an enabled button. The list
    // was empty up to here, so exactly one entry is expected.
    host.button.SetCheck(FALSE, FALSE);
    const std::vector<std::pair<UINT, int>> expected = {{kId, 0}};
    EXPECT_EQ(expected, host.Posted());
}

TEST(PolygonButtonPaint, FillsTheOutlineInTheStateColour)
{
    struct Case
    {
        const char* label;
        bool bHover, bPressed, bCheck;
        // Pressed and checked share the third background colour.
        COLORREF crFill;
    } cases[] = {
        {"normal", false, false, false, RGB(10, 20, 30)},
        {"hover", true, false, false, RGB(40, 50, 60)},
        {"pressed", false, true, false, RGB(70, 80, 90)},
        {"checked", false, false, true, RGB(70, 80, 90)},
    };
    for (const Case& c : cases)
    {
        CPolygonButton button;
        CRect rect(0, 0, 100, 20);
        button.CreateButton(L"", &rect, NULL, kId, 10, CPolygonButton::eStyleParallelogram);
        // Colour words read like COLORREFs: red in the lowest byte.
        button.SetTextBkgColor(Gdiplus::Color(RGB(10, 20, 30)), Gdiplus::Color(RGB(40, 50, 60)),
                               Gdiplus::Color(RGB(70, 80, 90)));
        // The fields are written directly, which picks the state to draw without sending mouse
        // calls or commands.
        button.m_bHover = c.bHover;
        button.m_bPressed = c.bPressed;
        button.m_bCheck = c.bCheck;
        Canvas canvas(120, 30, RGB(255, 255, 255));
        Draw(button, canvas);
        EXPECT_EQ(Hex(c.crFill), Hex(canvas.Pixel(50, 10))) << c.label;
        // The points (1, 18) and (98, 1) lie inside the rectangle but outside the parallelogram,
        // so they must keep the canvas white.
        EXPECT_EQ(Hex(RGB(255, 255, 255)), Hex(canvas.Pixel(1, 18))) << c.label;
        EXPECT_EQ(Hex(RGB(255, 255, 255)), Hex(canvas.Pixel(98, 1))) << c.label;
    }
}

TEST(PolygonButtonPaint, TabLookDrawsLinesAndTheCheckedTopLine)
{
    CPolygonButton button;
    CRect rect(0, 0, 100, 20);
    button.CreateButton(L"", &rect, NULL, kId, 10, CPolygonButton::eStyleParallelogram);
    button.EnableDrawEx(true);
    button.SetTextFrameColor(Gdiplus::Color(RGB(200, 0, 0)), Gdiplus::Color(RGB(0, 200, 0)),
                             Gdiplus::Color(RGB(0, 0, 200)));
    button.SetTextBkgColor(Gdiplus::Color(RGB(1, 1, 1)), Gdiplus::Color(RGB(2, 2, 2)), Gdiplus::Color(RGB(3, 3, 3)));
    // The first flag draws the left line and the second the right. With the second off, the last
    // column, x = 99, shows the plain background.
    button.SetDrawExLine(true, false);
    Canvas canvas(120, 30, RGB(255, 255, 255));
    Draw(button, canvas);
    EXPECT_EQ(Hex(RGB(200, 0, 0)), Hex(canvas.Pixel(0, 10)));
    EXPECT_EQ(Hex(RGB(1, 1, 1)), Hex(canvas.Pixel(99, 10)));
    // The whole rectangle is filled, the slant does not count in the tab look.
    EXPECT_EQ(Hex(RGB(1, 1, 1)), Hex(canvas.Pixel(2, 18)));
    // The same canvas is drawn over: the tab look fills the whole rectangle, so nothing of the
    // unchecked drawing remains at the sampled points.
    button.SetCheckStatus(TRUE, FALSE);
    Draw(button, canvas);
    EXPECT_EQ(Hex(RGB(0, 0, 200)), Hex(canvas.Pixel(50, 0)));
    EXPECT_EQ(Hex(RGB(3, 3, 3)), Hex(canvas.Pixel(50, 10)));
}

TEST(PolygonButtonCaption, ShortenedOnlyWhenALineFits)
{
    CProbe button;
    // The font size is kept as given (no absolute value).
    button.SetFont(L"Tahoma", -9.0f, Gdiplus::FontStyleRegular, 1, 1);
    EXPECT_FLOAT_EQ(-9.0f, button.m_fontText.m_Size);
    // The measured text is 200 x 15. A layout 400 wide holds it, one of 60 x 20 has a line but too
    // little width and cuts it, and one only 10 high has no room for a 15-pixel line, so the text
    // is left whole.
    struct Case
    {
        const char* label;
        float fLayoutWidth, fLayoutHeight;
        bool bShortened;
    } cases[] = {
        {"wide", 400, 20, false},
        {"narrow", 60, 20, true},
        {"lower than a line", 60, 10, false},
    };
    for (const Case& c : cases)
    {
        // A new string for each case, since the check shortens it in place.
        CString strText(L"ABCDEFGHIJKLMNOPQRST");
        const Gdiplus::RectF rcMeasured(0, 0, 200, 15);
        button.CheckCaptionLen(strText, Gdiplus::RectF(0, 0, c.fLayoutWidth, c.fLayoutHeight), rcMeasured);
        EXPECT_EQ(c.bShortened, strText.Right(3) == L"...") << c.label << ": " << CStringA(strText).GetString();
    }
}

// An owner that paints its buttons, as a window holding windowless buttons does.
class CPolygonOwner : public CTestParent
{
public:
    CPolygonOwner() : CTestParent(RGB(40, 40, 48)) {}
    CPolygonButton m_buttons[3];

protected:
    afx_msg void OnPaint()
    {
        // CPaintDC validates the update region; without it Windows would go on sending WM_PAINT.
        CPaintDC dc(this);
        CRect rect;
        GetClientRect(&rect);
        // The buttons are painted into a memory canvas that starts in the window's back colour and
        // reach the screen in one copy, so no half-painted state shows.
        Canvas canvas(rect.Width(), rect.Height(), m_crBack);
        {
            // The block ends the graphics before the copy below, so that the canvas is complete
            // when it is read.
            Gdiplus::Graphics graphics(canvas.DC().GetSafeHdc());
            for (CPolygonButton& button : m_buttons)
                button.DrawButton(&graphics);
        }
        dc.BitBlt(0, 0, rect.Width(), rect.Height(), &canvas.DC(), 0, 0, SRCCOPY);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPolygonOwner, CTestParent)
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(PolygonButtonPaint, Screenshot)
{
    CPolygonOwner owner;
    ASSERT_TRUE(owner.Create(400, 60));
    const wchar_t* aCaptions[] = {L"持仓", L"委托 Orders", L"成交"};
    const CPolygonButton::CBtn_Style aStyles[] = {CPolygonButton::eStyleRightSlant,
                                                  CPolygonButton::eStyleParallelogram,
                                                  CPolygonButton::eStyleLeftSlant};
    // GDI+ under Wine resolves no font substitutes: the prefix's CJK family, by its English
    // name, draws the captions.
    const CString strFace(L"WenQuanYi Micro Hei");
    for (int i = 0; i < 3; ++i)
    {
        CPolygonButton& button = owner.m_buttons[i];
        // The rectangles are 120 wide but only 110 apart, so neighbours overlap by 10 pixels: 10
        // to 130, 120 to 240, 230 to 350. The slanted ends share that strip.
        CRect rect(10 + i * 110, 15, 130 + i * 110, 45);
        button.CreateButton(aCaptions[i], &rect, &owner, kId + i, 14, aStyles[i]);
        button.SetFont(strFace, 10.0f, Gdiplus::FontStyleRegular, 1, 1);
        button.SetTextBkgColor(Gdiplus::Color(RGB(60, 60, 70)), Gdiplus::Color(RGB(80, 80, 100)),
                               Gdiplus::Color(RGB(200, 80, 30)));
    }
    // One button stays normal, one is checked and one disabled, so the picture shows three looks
    // at once.
    owner.m_buttons[1].SetCheckStatus(TRUE, FALSE);
    owner.m_buttons[2].EnableButton(FALSE, FALSE);
    // The window is invalidated so that OnPaint draws the captions, colours and states set since
    // it was created.
    owner.Invalidate();
    SaveShot(owner, "polygon_buttons");
    owner.DestroyWindow();
}
} // namespace
