// The two text statics and the key-test base: their settings, their painting read back from
// the screen or from a memory canvas, the owner-drawn conversion with its kept alignment, the
// self-deletion, and the key tests that keep messages from the window.
#include <gtest/gtest.h>
#include <Trevix/BeautifulStatic.h>
#include <Trevix/ControlBase.h>
#include <Trevix/DlgStatic.h>
#include <fwtest/Canvas.h>
#include <fwtest/WindowShot.h>
#include "ControlTestStage.h"
#include <vector>

using trevixtest::Hex;

namespace
{
// The two colours differ so that a pixel tells which way the background came: erased by the
// parent, or filled with the brush it returned for WM_CTLCOLORSTATIC.
const COLORREF kParentBk = RGB(200, 180, 40);
const COLORREF kParentBrush = RGB(40, 60, 220);

// A parent that paints its background in one colour and answers WM_CTLCOLORSTATIC with a brush
// of another (without passing it on to the control).
class CPaintingParent : public CWnd
{
public:
    CPaintingParent() : m_brush(kParentBrush) {}
    // TRUE makes OnCtlColor answer with the parent's brush itself. FALSE hands the question to the
    // base class, which lets the control answer it through message reflection.
    BOOL m_bOwnBrush = FALSE;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC)
    {
        CRect rect;
        GetClientRect(&rect);
        pDC->FillSolidRect(&rect, kParentBk);
        // TRUE reports the background as erased, so the default handling does not go on to erase
        // it with the class brush.
        return TRUE;
    }
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        if (m_bOwnBrush)
            return m_brush;
        return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
    }
    DECLARE_MESSAGE_MAP()

private:
    CBrush m_brush;
};
BEGIN_MESSAGE_MAP(CPaintingParent, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class StaticsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window class has no background brush, so kParentBk can come from OnEraseBkgnd alone.
        // The stage is the parent here, not the logging parent of the other fixtures.
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), L"statics", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                                      10, 10, 600, 400, trevixtest::Stage().GetSafeHwnd(), NULL));
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    CPaintingParent m_parent;
};

// The bounding box of the pixels of the canvas that differ from the colour.
CRect Ink(const fwtest::Canvas& canvas, COLORREF clrBack)
{
    // Every pixel that is not exactly the background counts as ink, smoothed letter edges too, so
    // the background must be one flat colour. The tests check a corner pixel first for that
    // reason.
    return canvas.BoundsOfOther(clrBack);
}

CFont* DefaultGuiFont()
{
    return CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT));
}
}

// ---- The GDI+ label ----------------------------------------------------------------------------------------

TEST(BeautifulStatic, SettingsAndDefaults)
{
    // The label has no window in this test, so each setting must be kept in the object and be
    // readable before Create.
    CBeautifulStatic label;
    EXPECT_FLOAT_EQ(15.0f, label.GetFontSize());
    EXPECT_EQ(0xFF4D4D4Du, label.GetTextColor().GetValue());
    // The text colour above is a GDI+ value with alpha in the top byte, while this is a COLORREF
    // in 0x00BBGGRR order: 0x00EAF2F1 is RGB(241, 242, 234).
    EXPECT_EQ(0x00EAF2F1u, label.GetBKColor());
    EXPECT_FALSE(label.GetHorCent());
    EXPECT_TRUE(label.GetVerticalCenter());
    EXPECT_EQ(Gdiplus::FontStyleRegular, label.GetFontStyle());
    EXPECT_EQ(0.0, label.GetUserData());

    label.SetFontSize(-12.0f);
    EXPECT_FLOAT_EQ(12.0f, label.GetFontSize()) << "the absolute value";
    label.SetTextColor(RGB(1, 2, 3));
    EXPECT_EQ(Gdiplus::Color(255, 1, 2, 3).GetValue(), label.GetTextColor().GetValue()) << "opaque";
    label.SetHorCent(true);
    EXPECT_TRUE(label.GetHorCent());
    label.SetTipMsgCenter(false);
    EXPECT_FALSE(label.GetHorCent()) << "one setting under two names";
    label.SetUserData(2.5);
    EXPECT_EQ(2.5, label.GetUserData());
    label.SetFontStyle(Gdiplus::FontStyleBold);
    EXPECT_EQ(Gdiplus::FontStyleBold, label.GetFontStyle());
    label.SetTextHorizentalAlign(ETHARight);
    EXPECT_EQ(ETHARight, label.GetTextHorizentalAlign());
}

TEST_F(StaticsTest, BeautifulStaticPaintsItsTextOverItsBackground)
{
    const COLORREF kBack = RGB(230, 240, 250);
    const COLORREF kText = RGB(200, 0, 0);
    const struct
    {
        const char* label;
        bool horCenter;
        bool verCenter;
    } cases[] = {
        {"left, vertically centred", false, true},
        {"centred both ways", true, true},
        {"left and top", false, false},
    };
    for (const auto& c : cases)
    {
        // Each case gets a new label in the same place, so no setting carries over. Its window is
        // destroyed at the end of the pass, before the next one takes the spot.
        CBeautifulStatic label;
        ASSERT_TRUE(label.Create(L"期货 ok", WS_CHILD | WS_VISIBLE, CRect(10, 10, 310, 70), &m_parent, 100));
        label.SetHorCent(c.horCenter);
        label.SetTipMsgVerticalCenter(c.verCenter);
        label.SetBKColor(kBack);
        label.SetTextColor(kText);
        fwtest::Canvas canvas(300, 60);
        trevixtest::CaptureClient(label.GetSafeHwnd(), canvas);
        // The top right corner stays clear of the short text in all three layouts, so it must show
        // the bare background.
        EXPECT_EQ(kBack, canvas.Pixel(299, 0)) << c.label << " " << Hex(canvas.Pixel(299, 0));
        const CRect rcInk = Ink(canvas, kBack);
        ASSERT_FALSE(rcInk.IsRectEmpty()) << c.label;
        // Smoothed edges blend into the background, but the middle of a stroke must reach the
        // exact colour. A half-transparent text colour would leave no such pixel.
        EXPECT_GT(canvas.Count(rcInk, kText), 0) << c.label << ": opaque text colour";
        // The middle of the 300 pixel width is 150. The 6 pixels of slack allow for the side
        // bearings of the letters, which belong to the layout but leave no ink.
        if (c.horCenter)
            EXPECT_NEAR(150, rcInk.CenterPoint().x, 6) << c.label;
        else
            EXPECT_LT(rcInk.left, 8) << c.label;
        // The middle of the 60 pixel height is 30. Text at the top still begins a few rows down,
        // because a line has blank space above its letters, hence 12 and not 0.
        if (c.verCenter)
            EXPECT_NEAR(30, rcInk.CenterPoint().y, 6) << c.label;
        else
            EXPECT_LT(rcInk.top, 12) << c.label;
        if (c.horCenter && c.verCenter)
            fwtest::SaveWindowPng(label.GetSafeHwnd(), L"beautiful_static.png");
        label.DestroyWindow();
    }
}

TEST_F(StaticsTest, BeautifulStaticWrapsLongTextWithoutShorteningIt)
{
    const COLORREF kBack = RGB(255, 255, 255);
    CBeautifulStatic label;
    ASSERT_TRUE(label.Create(L"", WS_CHILD | WS_VISIBLE, CRect(10, 100, 130, 220), &m_parent, 101));
    label.SetBKColor(kBack);
    label.SetTipMsgVerticalCenter(false);
    label.SetWindowTextW(L"many words that never fit on a single line of this label");
    fwtest::Canvas canvas(120, 120);
    trevixtest::CaptureClient(label.GetSafeHwnd(), canvas);
    // If the text or a wrong background reached this corner, the ink box below would mean nothing,
    // so the test stops here.
    ASSERT_EQ(kBack, canvas.Pixel(119, 119)) << Hex(canvas.Pixel(119, 119));
    const CRect rcInk = Ink(canvas, kBack);
    // The default font size is 15, so ink taller than 45 pixels cannot come from three lines or
    // fewer of tightly set text.
    EXPECT_GT(rcInk.Height(), 3 * 15) << "several lines";
    EXPECT_LE(rcInk.right, 120);
    CClientDC dc(&label);
    EXPECT_EQ(TRUE, label.SendMessage(WM_ERASEBKGND, (WPARAM)dc.GetSafeHdc())) << "erases nothing";
}

TEST_F(StaticsTest, BeautifulStaticSizesItselfToItsText)
{
    CBeautifulStatic label;
    ASSERT_TRUE(label.Create(L"short", WS_CHILD | WS_VISIBLE, CRect(10, 250, 400, 300), &m_parent, 102));
    // The width follows the text and not the window, which is 390 pixels wide for both texts.
    const int nShort = label.GetTextWidth();
    EXPECT_GT(nShort, 10);
    label.SetWindowTextW(L"a considerably longer text");
    const int nLong = label.GetTextWidth();
    EXPECT_GT(nLong, nShort);

    int nWidth = 0;
    // The call resizes the window and reports the text width through the pointer. The height comes
    // from the default font size: 15 + 1 = 16.
    const CRect rcWindow = label.AdjustStaticSize(&nWidth);
    EXPECT_EQ(nLong, nWidth);
    EXPECT_EQ(nLong, rcWindow.Width());
    EXPECT_EQ(16, rcWindow.Height()) << "font size + 1";

    // SWP_NOMOVE makes the two zeros count for nothing. The 60 pixels force the text to wrap, and
    // 10 is too low for even one line, so the next call has to make the window taller.
    label.SetWindowPos(NULL, 0, 0, 60, 10, SWP_NOMOVE | SWP_NOZORDER);
    const int nHeight = label.AdjustStaticHeight();
    // The text height depends on the current width, so it is read after the window was narrowed.
    // The checks below show that the width of 60 stays and the height alone changes.
    EXPECT_EQ(label.GetTextHeight(), nHeight);
    EXPECT_GT(nHeight, 2 * 15) << "wrapped in 60 pixels";
    CRect rect;
    label.GetWindowRect(&rect);
    EXPECT_EQ(60, rect.Width());
    EXPECT_EQ(nHeight, rect.Height());
}

// ---- The owner-drawn dialog static --------------------------------------------------------------------------

namespace
{
// A count kept outside the object, since the object itself is gone when the test wants to know
// whether it was deleted. The test sets it to 0 before use.
int s_nDeleted = 0;
class CCountedDlgStatic : public CDlgStatic
{
public:
    ~CCountedDlgStatic() { ++s_nDeleted; }
};

// Draws the static into a canvas through its owner-draw entry.
void DrawInto(CDlgStatic& label, fwtest::Canvas& canvas)
{
    // Calls DrawItem directly with the canvas as its device context, so the result does not depend
    // on when the system asks for a repaint. The canvas should be as large as the client area,
    // which is passed as the item rectangle.
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_STATIC;
    dis.hwndItem = label.GetSafeHwnd();
    dis.hDC = canvas.DC().GetSafeHdc();
    label.GetClientRect(&dis.rcItem);
    label.DrawItem(&dis);
}
}

TEST(DlgStatic, TextFormatFromTheStyleItReplaced)
{
    // SS_LEFT and DT_LEFT are both 0, so a left-aligned static adds nothing to DT_SINGLELINE.
    // SS_CENTERIMAGE lies outside the type field and can join any alignment, where it turns into
    // DT_VCENTER.
    const struct
    {
        DWORD style;
        UINT format;
    } cases[] = {
        {SS_LEFT, DT_SINGLELINE},
        {SS_RIGHT, DT_SINGLELINE | DT_RIGHT},
        {SS_CENTER, DT_SINGLELINE | DT_CENTER},
        {SS_RIGHT | SS_CENTERIMAGE, DT_SINGLELINE | DT_RIGHT | DT_VCENTER},
        {SS_LEFT | SS_CENTERIMAGE, DT_SINGLELINE | DT_VCENTER},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.format, CDlgStatic::TextFormatOfStyle(c.style)) << std::hex << c.style;

    // The class deletes itself when its window is destroyed. This object never gets a window, so
    // the test has to free it.
    CDlgStatic* pLabel = new CDlgStatic;
    EXPECT_EQ(1u, pLabel->GetTransparentDrawText());
    // In COLORREF order 0x0017FB12 is RGB(18, 251, 23), a green.
    EXPECT_EQ(0x0017FB12u, pLabel->GetMyTextColor());
    EXPECT_EQ(nullptr, pLabel->GetTextFont());
    // Passes if the call simply returns: there is neither a draw structure nor a window to paint.
    pLabel->DrawItem(NULL);
    delete pLabel;  // never had a window
}

TEST_F(StaticsTest, DlgStaticBecomesOwnerDrawnAndKeepsItsAlignment)
{
    // Made through the plain API, so that the control meets a static that already has its
    // alignment and must convert it when it is attached, as happens with a static from a dialog
    // template.
    HWND hStatic = ::CreateWindowExW(0, L"STATIC", L"右对齐 12.5", WS_CHILD | WS_VISIBLE | SS_RIGHT | SS_CENTERIMAGE,
                                     20, 20, 240, 30, m_parent.GetSafeHwnd(), (HMENU)200, NULL, NULL);
    ASSERT_NE(nullptr, hStatic);
    ::SendMessageW(hStatic, WM_SETFONT, (WPARAM)::GetStockObject(DEFAULT_GUI_FONT), FALSE);
    CDlgStatic* pLabel = new CDlgStatic;
    ASSERT_TRUE(pLabel->SubclassWindow(hStatic));
    // Owner-draw is a value of the type field and not a bit to add: 0x0D takes the place of
    // SS_RIGHT, 0x02. The alignment would be lost if it were not kept in the saved style.
    EXPECT_EQ(DWORD(SS_OWNERDRAW), pLabel->GetStyle() & SS_TYPEMASK);
    EXPECT_TRUE(pLabel->GetStyle() & SS_CENTERIMAGE) << "the other bits stay";
    EXPECT_EQ(DWORD(SS_RIGHT), pLabel->GetSavedStyle() & SS_TYPEMASK);

    pLabel->SetMyTextColor(RGB(0, 0, 0));
    // The canvas starts white, so finding kParentBk on it proves that the control painted the
    // parent's background there.
    fwtest::Canvas canvas(240, 30, RGB(255, 255, 255));
    DrawInto(*pLabel, canvas);
    EXPECT_EQ(kParentBk, canvas.Pixel(2, 2)) << "transparent: the parent's background " << Hex(canvas.Pixel(2, 2));
    const CRect rcInk = canvas.BoundsOfOther(kParentBk);
    ASSERT_FALSE(rcInk.IsRectEmpty());
    // The canvas is 240 wide, so the ink must end within 8 pixels of the right edge. Starting
    // beyond 120 rules out centred text, which would cross the middle.
    EXPECT_GE(rcInk.right, 232) << "right-aligned";
    EXPECT_GT(rcInk.left, 120);
    EXPECT_NEAR(15, rcInk.CenterPoint().y, 3) << "vertically centred";
    EXPECT_GT(canvas.Count(rcInk, RGB(0, 0, 0)), 0) << "in its own text colour";

    // Painted by the system too: the parent's WM_DRAWITEM comes back to the control.
    pLabel->SetTextFont(18, L"宋体", TRUE);
    fwtest::SaveWindowPng(m_parent.GetSafeHwnd(), L"dlg_static.png");
    // The pointer is dead after this call, so it must not be used or deleted again.
    pLabel->DestroyWindow();  // deletes itself
}

TEST_F(StaticsTest, DlgStaticOverTheParentsBrush)
{
    CDlgStatic* pLabel = new CDlgStatic;
    ASSERT_TRUE(pLabel->Create(L"brush", WS_CHILD | WS_VISIBLE, CRect(20, 80, 220, 110), &m_parent, 201));
    EXPECT_EQ(DWORD(SS_OWNERDRAW), pLabel->GetStyle() & SS_TYPEMASK) << "also when made by Create";
    pLabel->SendMessage(WM_SETFONT, (WPARAM)DefaultGuiFont()->GetSafeHandle());
    // With transparent drawing off, the background comes from the parent's answer to
    // WM_CTLCOLORSTATIC. The parent's own brush is switched on next, so kParentBrush is expected
    // and not kParentBk.
    pLabel->SetTransparentDrawText(0);
    m_parent.m_bOwnBrush = TRUE;
    fwtest::Canvas canvas(200, 30, RGB(255, 255, 255));
    DrawInto(*pLabel, canvas);
    // The last pixel of the 200 by 30 canvas, away from the short text at the left.
    EXPECT_EQ(kParentBrush, canvas.Pixel(199, 29)) << Hex(canvas.Pixel(199, 29));

    // The parent passing the question on: the control's answer (the null brush) fills nothing,
    // and the control's own colour and font are set on the way.
    m_parent.m_bOwnBrush = FALSE;
    pLabel->SetMyTextColor(RGB(255, 0, 255));
    // A new white canvas, since the first is already filled. Its corner staying white shows that
    // nothing was filled, while the magenta pixels show that the text was still drawn.
    fwtest::Canvas plain(200, 30, RGB(255, 255, 255));
    DrawInto(*pLabel, plain);
    EXPECT_EQ(RGB(255, 255, 255), plain.Pixel(199, 29));
    EXPECT_GT(plain.Count(CRect(0, 0, 200, 30), RGB(255, 0, 255)), 0) << "text colour through the reflection";
    pLabel->DestroyWindow();
}

TEST_F(StaticsTest, DlgStaticTextFontAndSelfDeletion)
{
    s_nDeleted = 0;
    CCountedDlgStatic* pLabel = new CCountedDlgStatic;
    ASSERT_TRUE(pLabel->Create(L"font", WS_CHILD | WS_VISIBLE, CRect(20, 150, 220, 190), &m_parent, 202));
    pLabel->SetTextFont(20, L"a face name longer than thirty-one characters in all", FALSE);
    ASSERT_NE(nullptr, pLabel->GetTextFont());
    LOGFONTW font;
    ASSERT_NE(0, pLabel->GetTextFont()->GetLogFont(&font));
    // A negative height asks for the size of the characters without the internal leading of the
    // line, so a size of 20 is stored as -20.
    EXPECT_EQ(-20, font.lfHeight);
    // The face name array holds 32 characters, the last of them being the end mark.
    EXPECT_EQ(31u, wcslen(font.lfFaceName)) << "the face is cut to 31 characters";

    // A second call must replace the first font in full, both size and face.
    pLabel->SetTextFont(12, L"Arial", TRUE);
    ASSERT_NE(0, pLabel->GetTextFont()->GetLogFont(&font));
    EXPECT_EQ(-12, font.lfHeight);
    EXPECT_STREQ(L"Arial", font.lfFaceName);

    pLabel->DestroyWindow();
    // The count is 1 as soon as DestroyWindow returns, so the deletion happens during that call
    // and exactly once.
    EXPECT_EQ(1, s_nDeleted) << "the object went with its window";
}

// ---- The key-test base -------------------------------------------------------------------------------

namespace
{
// Records every test it is asked and swallows the Escape character and F2 key-downs.
class CEscapeEater : public CControlBase
{
public:
    // One question put to the control: 'd' for key down, 'c' for a character, 'u' for key up, with
    // the three arguments as they arrived.
    struct Call
    {
        char which;
        UINT key;
        UINT repeat;
        UINT flags;
    };
    std::vector<Call> m_calls;

    int TestKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        // Recorded before the answer is given, so swallowed keys and passed ones both show up in
        // the list.
        m_calls.push_back({'d', nChar, nRepCnt, nFlags});
        return nChar == VK_F2;
    }
    int TestChar(UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        m_calls.push_back({'c', nChar, nRepCnt, nFlags});
        return nChar == VK_ESCAPE;
    }
    int TestKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        m_calls.push_back({'u', nChar, nRepCnt, nFlags});
        return 0;
    }
};
}

TEST_F(StaticsTest, ControlBaseOffersKeysToItsTests)
{
    CEscapeEater control;
    CRect rect(300, 20, 360, 60);
    ASSERT_TRUE(control.Create(WS_CHILD | WS_VISIBLE, &m_parent, &rect, 300));
    EXPECT_EQ(&m_parent, control.GetParentWnd());

    // The two kinds of key-down must reach the same test. A which of 0 marks a message that must
    // not be offered to a test at all.
    const struct
    {
        UINT message;
        WPARAM key;
        char which;
        BOOL swallowed;
    } cases[] = {
        {WM_CHAR, VK_ESCAPE, 'c', TRUE},
        {WM_CHAR, 'a', 'c', FALSE},
        {WM_KEYDOWN, VK_F2, 'd', TRUE},
        {WM_SYSKEYDOWN, VK_F2, 'd', TRUE},
        {WM_KEYDOWN, VK_LEFT, 'd', FALSE},
        {WM_KEYUP, VK_ESCAPE, 'u', FALSE},
        {WM_MOUSEMOVE, 0, 0, FALSE},
    };
    for (const auto& c : cases)
    {
        control.m_calls.clear();
        // The low word of lParam is the repeat count and the high word the flags, so 0x01410003
        // must be split into 3 and 0x0141. The message is not dispatched; just the answer of
        // PreTranslateMessage is looked at.
        MSG msg = {control.GetSafeHwnd(), c.message, c.key, MAKELPARAM(3, 0x0141)};
        EXPECT_EQ(c.swallowed, control.PreTranslateMessage(&msg)) << c.message << " " << c.key;
        if (c.which == 0)
        {
            EXPECT_TRUE(control.m_calls.empty());
            // The list is empty for this case, so the reads of its first entry below must be
            // skipped.
            continue;
        }
        ASSERT_EQ(1u, control.m_calls.size()) << c.message;
        EXPECT_EQ(c.which, control.m_calls[0].which);
        EXPECT_EQ(c.key, control.m_calls[0].key);
        EXPECT_EQ(3u, control.m_calls[0].repeat);
        EXPECT_EQ(0x0141u, control.m_calls[0].flags);
    }

    // The base class answers 0 to all three, which lets each key through unless a derived class
    // overrides the test.
    CControlBase plain;
    EXPECT_EQ(0, plain.TestKeyDown(VK_ESCAPE, 1, 0));
    EXPECT_EQ(0, plain.TestChar(VK_ESCAPE, 1, 0));
    EXPECT_EQ(0, plain.TestKeyUp(VK_ESCAPE, 1, 0));
}

TEST_F(StaticsTest, ControlBaseTakesThePlaceOfAStaticAndPaintsGreen)
{
    HWND hStatic = ::CreateWindowExW(0, L"STATIC", L"placeholder", WS_CHILD | WS_VISIBLE, 380, 20, 80, 40,
                                     m_parent.GetSafeHwnd(), (HMENU)310, NULL, NULL);
    ASSERT_NE(nullptr, hStatic);
    CControlBase control;
    // Both failing calls come first and must leave the control without a window, or the successful
    // call after them could not create one.
    EXPECT_FALSE(control.CreateFromStatic(WS_CHILD | WS_VISIBLE, &m_parent, 399, 311)) << "no such static";
    EXPECT_FALSE(control.CreateFromStatic(WS_CHILD | WS_VISIBLE, NULL, 310, 311)) << "no parent";
    ASSERT_TRUE(control.CreateFromStatic(WS_CHILD | WS_VISIBLE, &m_parent, 310, 311));
    // The static is hidden and not destroyed, so its handle stays valid and the test destroys it
    // at the end.
    EXPECT_FALSE(::IsWindowVisible(hStatic));
    CRect rect;
    control.GetWindowRect(&rect);
    // The window rectangle is in screen coordinates. In the parent's it must match the static's
    // place: 380 + 80 = 460 and 20 + 40 = 60.
    m_parent.ScreenToClient(&rect);
    EXPECT_EQ(CRect(380, 20, 460, 60), rect);
    EXPECT_EQ(311, control.GetDlgCtrlID());

    fwtest::Canvas canvas(80, 40);
    trevixtest::CaptureClient(control.GetSafeHwnd(), canvas);
    // All 3200 pixels must have the fill colour, which leaves no room for a frame or text.
    EXPECT_EQ(80 * 40, canvas.Count(CRect(0, 0, 80, 40), CControlBase::FillColor));
    ::DestroyWindow(hStatic);
}
