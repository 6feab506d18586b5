// The self-painted edits with tip texts: the money edit's notifications, filter, painting and
// selection highlight; the flat edit's text area, focus message, frame and region; the special
// edit's image, label, fixed text area and click message. Painting is read back from the
// screen; text widths are measured on the DC.
#include "ClientCapture.h"
#include "StageTest.h"
#include <Trevix/EditFlat.h>
#include <Trevix/MoneyEdit.h>
#include <Trevix/NumericInputFilter.h>
#include <Trevix/ImageTipEdit.h>
#include <algorithm>
#include <fwtest/Text.h>

namespace
{
const UINT kMoneyId = 901;
const COLORREF kNormalFrame = RGB(0, 0, 200);
const COLORREF kActiveFrame = RGB(200, 0, 0);
const COLORREF kBack = RGB(255, 255, 255);

CRect FormattingRect(CWnd& edit)
{
    CRect rect;
    edit.SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

// The edit keeps the formatting rectangle it was given, less what Wine's edit takes off: the
// font's margins at the sides and the bottom cut to whole lines.
::testing::AssertionResult KeepsArea(const CRect& expected, const CRect& actual)
{
    // The top must match exactly, while the sides may lie up to 4 pixels further in. For an
    // expected right edge of 194, 190 to 194 passes and 195 fails. The bottom may be any amount
    // higher, as long as the area is not empty.
    if (actual.left >= expected.left && actual.left <= expected.left + 4 && actual.top == expected.top &&
        actual.right <= expected.right && actual.right >= expected.right - 4 && actual.bottom <= expected.bottom &&
        actual.bottom > actual.top)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected about " << ::testing::PrintToString(expected) << ", got "
                                         << ::testing::PrintToString(actual);
}

// Stands in for the beep so that refused characters make no sound during the tests.
void NoBeep(UINT)
{
}

class MoneyEditTest : public StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // These settings are made before the window exists, so the edit must keep them until it
        // paints for the first time.
        m_edit.SetTipText(L"请输入金额");
        m_edit.SetNormalFrameColor(kNormalFrame);
        m_edit.SetActiveFrameColor(kActiveFrame);
        m_edit.SetCenterTextColor(RGB(0, 0, 0));
        m_edit.SetRTextClor(RGB(0, 150, 0));
        ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 210, 40), &m_parent,
                                  kMoneyId));
        m_recorder.Keep({WM_COMMAND});
        // Recording starts after the edit is made, so what the parent receives during creation is
        // left out of the expected lists.
        m_recorder.Spy(m_parent.m_hWnd, "parent");
        CNumericInputFilter::SetBeepFunction(NoBeep);
    }
    void TearDown() override
    {
        // The beep function belongs to the class and not to one edit, so it would outlast this
        // test if it were not reset.
        CNumericInputFilter::SetBeepFunction(NULL);
        // The spy comes off while the parent's handle is still valid; the base TearDown destroys
        // that window last.
        m_recorder.Unspy(m_parent.m_hWnd);
        m_edit.DestroyWindow();
        StageTest::TearDown();
    }
    // The lParams of the edit's own commands (the system edit's EN_ notices are left out).
    std::vector<LPARAM> OwnCommands() const
    {
        std::vector<LPARAM> result;
        // The edit's own command has the plain ID as its whole wParam and the event in lParam. A
        // system notice has its code in the high word: EN_CHANGE from control 901 arrives as
        // 0x03000385 and does not match.
        for (const fwtest::Msg& msg : m_recorder.Messages())
            if (msg.wParam == CMoneyEdit::DefaultCommandId)
                result.push_back(msg.lParam);
        return result;
    }
    CMoneyEdit m_edit;
    fwtest::MessageRecorder m_recorder;
};
}

TEST_F(MoneyEditTest, TellsTheParentOfFocusAndEveryKey)
{
    // SetUp does not pass ES_MULTILINE, so the edit must have added the style itself.
    EXPECT_NE(0u, m_edit.GetStyle() & ES_MULTILINE) << "made multi-line, so its text area holds";
    m_edit.SetFocus();
    // The queue is emptied after each step, so the commands are recorded in order whether they are
    // sent or posted.
    fwtest::PumpPending();
    Type(m_edit, L'1');
    Type(m_edit, L'2');
    fwtest::PumpPending();
    m_parent.SetFocus();
    fwtest::PumpPending();
    EXPECT_EQ((std::vector<LPARAM>{CMoneyEdit::FocusGained, CMoneyEdit::CharTyped, CMoneyEdit::CharTyped,
                                   CMoneyEdit::FocusLost}),
              OwnCommands());
    CString StrText;
    m_edit.GetWindowText(StrText);
    EXPECT_EQ(CString(L"12"), StrText);
}

TEST_F(MoneyEditTest, TheFilterTakesDigitsAndOnePoint)
{
    m_edit.SetOnlyShowFloat();
    m_edit.SetFocus();
    // The letter, the second point and the minus are refused: 1, 2, the point, 3 and 4 remain,
    // which makes 12.34. All eight characters still raise a CharTyped command.
    for (const wchar_t* p = L"1a2.3.-4"; *p != 0; ++p)
        Type(m_edit, *p);
    fwtest::PumpPending();
    CString StrText;
    m_edit.GetWindowText(StrText);
    EXPECT_EQ(CString(L"12.34"), StrText);
    const std::vector<LPARAM> commands = OwnCommands();
    EXPECT_EQ(8, std::count(commands.begin(), commands.end(), LPARAM(CMoneyEdit::CharTyped)))
        << "every character is reported, taken or not";
    int nStart = -1, nEnd = -1;
    m_edit.GetSel(nStart, nEnd);
    // The text is five characters long, so position 5 is behind the last one.
    EXPECT_EQ(5, nStart) << "the caret goes to the end";
}

TEST_F(MoneyEditTest, TextAreaLeavesTheUnitStrip)
{
    CRect rcClient;
    m_edit.GetClientRect(rcClient);
    // The CRect is used as four margins and not as a rectangle: 6 is taken off the right edge of
    // the client area and 2 off the bottom.
    m_edit.SetEditArea(CRect(4, 2, 6, 2));
    EXPECT_TRUE(KeepsArea(CRect(4, 2, rcClient.right - 6, rcClient.bottom - 2), FormattingRect(m_edit)));
    m_edit.SetRText(L"元");
    // The margins are the same as before, but the unit text now takes a strip of 20 pixels off the
    // right side. The area is set again so that the check does not depend on SetRText laying it
    // out.
    m_edit.SetEditArea(CRect(4, 2, 6, 2));
    EXPECT_TRUE(KeepsArea(CRect(4, 2, rcClient.right - 6 - 20, rcClient.bottom - 2), FormattingRect(m_edit)));
}

TEST_F(MoneyEditTest, PaintsTipFrameTextAndUnit)
{
    m_edit.SetRText(L"元");
    std::unique_ptr<fwtest::Canvas> canvas = Capture(m_edit);
    const int cx = canvas->Width(), cy = canvas->Height();
    EXPECT_EQ(Hex(kNormalFrame), Hex(canvas->Pixel(0, cy / 2)));
    EXPECT_EQ(Hex(kBack), Hex(canvas->Pixel(cx / 2, 2)));
    // 21 is the unit strip of 20 pixels plus the frame of 1, so the tip and the unit are counted
    // in separate areas. The grey has three equal bytes, so the order of red and blue does not
    // matter.
    EXPECT_GT(canvas->Count(CRect(1, 1, cx - 21, cy - 1), 0x7D7D7D), 10) << "grey tip";
    EXPECT_GT(canvas->Count(CRect(cx - 21, 1, cx - 1, cy - 1), RGB(0, 150, 0)), 5) << "unit text";

    m_edit.SetFocus();
    Type(m_edit, L'7');
    fwtest::PumpPending();
    canvas = Capture(m_edit);
    EXPECT_EQ(Hex(kActiveFrame), Hex(canvas->Pixel(0, cy / 2)));
    // The typed digit is black, so a single pixel of exact grey left in the text area would mean
    // the tip was still painted.
    EXPECT_EQ(0, canvas->Count(CRect(1, 1, cx - 21, cy - 1), 0x7D7D7D)) << "no tip once focused";
    EXPECT_GT(canvas->Count(CRect(1, 1, cx - 21, cy - 1), RGB(0, 0, 0)), 5) << "typed text";
    SavePicture(m_parent, L"money_edit.png");
}

TEST_F(MoneyEditTest, SelectionHighlightCountsDigitsAndThePoint)
{
    m_edit.SetFocus();
    fwtest::PumpPending();
    // Digit and point widths in the edit's font, measured on the DC.
    fwtest::Canvas measure(10, 10);
    // The widths must come from the font the edit paints with, or the sums below would not fit.
    // The old font is put back because a font should not stay selected in a DC that is about to
    // go.
    CFont* pOld = measure.DC().SelectObject(&m_edit.GetEditFont());
    const int d = measure.DC().GetTextExtent(L"0").cx;
    const int p = measure.DC().GetTextExtent(L".").cx;
    measure.DC().SelectObject(pOld);
    const int nTextLeft = 1 + 3;  // frame, then 3 pixels

    struct Case
    {
        const wchar_t* pszText;
        int nStart, nEnd;
        int nLeft, nWidth;  // relative to the text's left edge
    };
    // With digits 8 and a point 4 wide, the second case selects "56" behind "12.4": it starts at 3
    // * 8 + 4 = 28 from the text's left edge, so at 32 in the window, and is 16 wide. A point
    // counted as a digit would give 36.
    const Case cases[] = {
        {L"123.45", 2, 5, 2 * d, 2 * d + p},  // the point inside the selection
        {L"12.456", 4, 6, 3 * d + p, 2 * d},  // the point before it
        {L"12345", 1, 3, d, 2 * d},           // no point
        {L"1.5", 0, 1, 0, d},                 // the point after it
    };
    const COLORREF clrHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(CStringA(c.pszText).GetString()));
        m_edit.SetWindowText(c.pszText);
        m_edit.SetSel(c.nStart, c.nEnd);
        std::unique_ptr<fwtest::Canvas> canvas = Capture(m_edit);
        // The start values lie outside the canvas on the wrong sides, so the first highlighted
        // pixel sets both. With no highlight at all the width comes out negative and the check
        // fails.
        int nLeft = canvas->Width(), nRight = -1;
        for (int y = 0; y < canvas->Height(); ++y)
            for (int x = 0; x < canvas->Width(); ++x)
                if (canvas->Pixel(x, y) == clrHighlight)
                {
                    nLeft = std::min(nLeft, x);
                    // One past the pixel, so that right minus left is the width: columns 20 to 35
                    // give 36 - 20 = 16.
                    nRight = std::max(nRight, x + 1);
                }
        EXPECT_EQ(nTextLeft + c.nLeft, nLeft);
        EXPECT_EQ(c.nWidth, nRight - nLeft);
    }
}

// ---- Flat edit ------------------------------------------------------------------------------------------

namespace
{
class EditFlatTest : public StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        m_edit.SetTipText(L"用户名");
        m_edit.SetNormalFrameColor(kNormalFrame);
        m_edit.SetActiveFrameColor(kActiveFrame);
        ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 210, 40), &m_parent, 902));
        // The recorder keeps this one message, so that other traffic to the parent cannot upset
        // the comparison in the focus test.
        m_recorder.Keep({CEditFlat::DefaultFocusMessage});
        m_recorder.Spy(m_parent.m_hWnd, "parent");
    }
    void TearDown() override
    {
        m_recorder.Unspy(m_parent.m_hWnd);
        m_edit.DestroyWindow();
        StageTest::TearDown();
    }
    CEditFlat m_edit;
    fwtest::MessageRecorder m_recorder;
};
}

TEST_F(EditFlatTest, TextAreaFollowsTheBitmapAndMargins)
{
    m_edit.SetBitmaps(800);
    EXPECT_EQ(CSize(16, 16), m_edit.GetBitmapSize());
    m_edit.SetEditArea(1, 1, 1, 1, 200, 0);
    // The left edge is the margin of 1 plus the 16 pixel bitmap, and the right is 200 - 1 = 199.
    // This edit is single-line, so the area is asked of the object and not read with EM_GETRECT.
    EXPECT_EQ(CRect(17, 1, 199, 17), m_edit.GetTextArea());
    // Made multi-line by its creator, the edit keeps the area as its formatting rectangle.
    CEditFlat multiLine;
    ASSERT_TRUE(multiLine.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(10, 50, 210, 80), &m_parent, 912));
    multiLine.SetBitmaps(800);
    multiLine.SetEditArea(1, 1, 1, 1, 200, 0);
    EXPECT_TRUE(KeepsArea(CRect(17, 1, 199, 17), FormattingRect(multiLine)));
    multiLine.DestroyWindow();
    m_edit.SetBitmaps(0);
    EXPECT_EQ(CSize(0, 0), m_edit.GetBitmapSize());
    // Taking the bitmap away must lay the area out anew without another SetEditArea: the left edge
    // moves from 17 back to 1 and the other sides stay.
    EXPECT_EQ(CRect(1, 1, 199, 17), m_edit.GetTextArea());
    m_edit.SetBitmaps(899);
    // An ID that cannot be loaded must leave the size at zero, so no space is kept for a picture
    // that is not there.
    EXPECT_EQ(CSize(0, 0), m_edit.GetBitmapSize()) << "no such bitmap";
}

// A single-line edit ignores the text area (EM_SETRECT): its margins keep what is typed right
// of the bitmap painted at its left end, which would otherwise hide the first characters. Taking
// the bitmap away, or a new font, lays the margins out again.
TEST_F(EditFlatTest, ASingleLineEditShowsWhatIsTypedRightOfTheBitmap)
{
    // Differs from the frame colours and the bitmap's blue, so the counts below contain text
    // pixels and nothing else.
    const COLORREF kText = RGB(200, 0, 100);
    m_edit.SetTextColor(kText);
    m_edit.SetBitmaps(800);
    m_edit.SetEditArea(1, 1, 1, 1, 200, 30);
    LOGFONTW font = {};
    font.lfHeight = 15;
    font.lfWeight = FW_BOLD;
    wcscpy(font.lfFaceName, L"Tahoma");
    // The font is set after the bitmap and the area on purpose: a new font may reset the margins
    // of a system edit, and the first character must still start right of the bitmap.
    m_edit.SetEditFont(&font);
    for (const wchar_t* p = L"MWMW"; *p != 0; ++p)
        m_edit.SendMessage(WM_CHAR, *p, 1);
    ASSERT_EQ(4, m_edit.GetWindowTextLength());
    // The low word of the result is the x position. It is read as a signed value, because a
    // character scrolled out to the left has a negative one.
    auto firstX = [&] { return (short)LOWORD(m_edit.SendMessage(EM_POSFROMCHAR, 0)); };
    EXPECT_GE(firstX(), 17) << "the first character starts right of the bitmap";
    std::unique_ptr<fwtest::Canvas> canvas = Capture(m_edit);
    const int cy = canvas->Height();
    // The count leaves out the 16 columns of the bitmap. It is compared further down with the
    // count over the whole width once the bitmap is gone.
    const int nRightOfBitmap = canvas->Count(CRect(16, 0, canvas->Width(), cy), kText);
    EXPECT_EQ(Hex(RGB(0x20, 0x60, 0xC0)), Hex(canvas->Pixel(8, cy / 2))) << "bitmap";
    SavePicture(m_parent, L"edit_flat_single_line.png");

    m_edit.SetBitmaps(0);
    EXPECT_LE(firstX(), 5) << "back at the left margin";
    canvas = Capture(m_edit);
    const int nAll = canvas->Count(CRect(0, 0, canvas->Width(), cy), kText);
    // Guards the comparison below, which would also hold if no text were painted at all and both
    // counts were 0.
    EXPECT_GT(nAll, 20);
    // Moving the text to the left does not change how many pixels it has. A smaller first count
    // would mean that some of it had been under the bitmap or cut off at the right.
    EXPECT_EQ(nAll, nRightOfBitmap) << "all of the text showed beside the bitmap";
}

TEST_F(EditFlatTest, FocusIsSentToTheParent)
{
    m_edit.SetFocus();
    // The queue is not pumped before this check, so the message must have been sent while SetFocus
    // ran. 902 is the edit's control ID, which tells the parent who got the focus.
    EXPECT_TRUE(m_recorder.Matches("focus", {{"parent", CEditFlat::DefaultFocusMessage, 7, 902, fwtest::kBothParams}}));
}

TEST_F(EditFlatTest, PaintsBitmapTipFrameAndRoundedRegion)
{
    m_edit.SetBitmaps(800);
    m_edit.SetEditArea(1, 1, 1, 1, 200, 30);
    std::unique_ptr<fwtest::Canvas> canvas = Capture(m_edit);
    const int cy = canvas->Height();
    EXPECT_EQ(Hex(RGB(0x20, 0x60, 0xC0)), Hex(canvas->Pixel(8, cy / 2))) << "bitmap";
    EXPECT_EQ(Hex(kNormalFrame), Hex(canvas->Pixel(canvas->Width() - 1, cy / 2))) << "one-pixel frame";
    // The count starts at column 17, right of the bitmap, so the tip must be painted in the text
    // area.
    EXPECT_GT(canvas->Count(CRect(17, 1, 150, cy - 1), 0x7D7D7D), 10) << "grey tip";

    // GetWindowRgn copies into a region that must already exist, so an empty one is made for it.
    // The copy belongs to the test, which deletes it. ERROR would mean that the window has no
    // region.
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_NE(ERROR, ::GetWindowRgn(m_edit.m_hWnd, hRgn));
    EXPECT_FALSE(::PtInRegion(hRgn, 0, 0)) << "rounded corner";
    EXPECT_TRUE(::PtInRegion(hRgn, 100, 15));
    ::DeleteObject(hRgn);

    m_edit.SetFocus();
    canvas = Capture(m_edit);
    // The second column from the right shows the frame colour just with the thicker frame, so this
    // pixel tells it from the one-pixel frame above.
    EXPECT_EQ(Hex(kActiveFrame), Hex(canvas->Pixel(canvas->Width() - 2, cy / 2))) << "two-pixel frame";
    EXPECT_EQ(0, canvas->Count(CRect(17, 2, 150, cy - 2), 0x7D7D7D)) << "no tip while focused";
    SavePicture(m_parent, L"edit_flat.png");
}

// ---- Special edit ---------------------------------------------------------------------------------------

namespace
{
class SpecialEditTest : public StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // One flat, opaque colour, so a single pixel is enough to recognise the picture wherever
        // and however large it is painted.
        m_image.reset(new Gdiplus::Bitmap(40, 20, PixelFormat32bppARGB));
        Gdiplus::Graphics graphics(m_image.get());
        graphics.Clear(Gdiplus::Color(255, 40, 80, 120));
        m_edit.SetTipText(L"密码");
        m_edit.SetTipColor(RGB(255, 200, 0));
        // Set before there is a window, so the limit has to be passed on when the edit is created.
        m_edit.SetEditMaxLength(6);
        ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 260, 50),
                                  &m_parent, 903));
        m_recorder.Keep({CSpecialCEdit::DefaultClickMessage});
        m_recorder.Spy(m_parent.m_hWnd, "parent");
    }
    void TearDown() override
    {
        m_recorder.Unspy(m_parent.m_hWnd);
        m_edit.DestroyWindow();
        StageTest::TearDown();
    }
    // Declared before the edit and therefore destroyed after it: the edit is handed a plain
    // pointer to the picture.
    std::unique_ptr<Gdiplus::Bitmap> m_image;
    CSpecialCEdit m_edit;
    fwtest::MessageRecorder m_recorder;
};
}

TEST_F(SpecialEditTest, StylesLimitAndClick)
{
    // SetUp asked for WS_BORDER, so the class must have taken the style off.
    EXPECT_EQ(0u, m_edit.GetStyle() & WS_BORDER);
    EXPECT_EQ(0u, m_edit.GetStyle() & ES_MULTILINE) << "the creator's style";
    EXPECT_EQ(6, (int)m_edit.SendMessage(EM_GETLIMITTEXT));
    EXPECT_FALSE(m_edit.SetImage(NULL));
    Click(m_edit, CPoint(20, 20));
    // Empty right after the click and filled after the pump: the parent handles the message when
    // the edit's own mouse handling is over.
    EXPECT_TRUE(m_recorder.Messages().empty()) << "posted, not sent";
    fwtest::PumpPending();
    EXPECT_TRUE(m_recorder.Matches("click", {{"parent", CSpecialCEdit::DefaultClickMessage, 0, 0, fwtest::kBothParams}}));
}

TEST_F(SpecialEditTest, TextAreaStaysWhenResizedFromOutside)
{
    // The area is the formatting rectangle of an edit its creator made multi-line.
    m_edit.DestroyWindow();
    // The same object gets a second window, this time multi-line, and TearDown destroys it in
    // place of the first.
    ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(10, 10, 260, 50), &m_parent, 903));
    m_edit.SetEditArea(0, 0, 0, 0, 300, 44);
    CRect rcWindow;
    m_edit.GetWindowRect(rcWindow);
    EXPECT_EQ(CSize(300, 44), rcWindow.Size());
    EXPECT_TRUE(KeepsArea(CRect(10, 5, 240, 33), FormattingRect(m_edit)));
    m_edit.MoveWindow(10, 10, 120, 30);
    // The area must not be worked out again from the new size. It still reaches to 240, although
    // the window is now just 120 wide.
    EXPECT_TRUE(KeepsArea(CRect(10, 5, 240, 33), FormattingRect(m_edit)));
}

TEST_F(SpecialEditTest, PaintsImageAndLabel)
{
    ASSERT_TRUE(m_edit.SetImage(m_image.get()));
    m_edit.SetEditArea(150, 0, 0, 0, 250, 40);
    m_edit.SetWindowText(L"123");
    std::unique_ptr<fwtest::Canvas> canvas = Capture(m_edit);
    // The point lies well outside the picture's own 40 by 20 pixels, so it can have this colour
    // only if the picture was stretched.
    EXPECT_EQ(Hex(RGB(40, 80, 120)), Hex(canvas->Pixel(235, 30))) << "stretched image";
    int nLabel = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 150; x < 250; ++x)
        {
            const COLORREF clr = canvas->Pixel(x, y);
            // The label is RGB(255, 200, 0) with smoothed edges, so near shades count too. The
            // picture's red of 40 is too low to pass, and the blue of the white text, 255, is too
            // high.
            nLabel += GetRValue(clr) > 180 && GetGValue(clr) > 140 && GetBValue(clr) < 90 ? 1 : 0;
        }
    EXPECT_GT(nLabel, 5) << "the label in its colour, drawn over the text too";
    // The label starts at column 150, so the typed text is looked for to the left of it.
    EXPECT_GT(canvas->Count(CRect(0, 0, 150, 40), RGB(255, 255, 255)), 5) << "white text";

    ASSERT_TRUE(m_edit.SetImage(m_image.get(), true));
    canvas = Capture(m_edit);
    // The point is inside the lower right corner of the 40 by 20 picture, where it still shows
    // when it is not stretched.
    EXPECT_EQ(Hex(RGB(40, 80, 120)), Hex(canvas->Pixel(37, 17))) << "image at its own size (clear of the text)";
    SavePicture(m_parent, L"special_edit.png");
}

// ---- Password fields --------------------------------------------------------------------------------------

// A password field made with either class hides what is typed: the edit keeps its creator's
// single-line style, since a multi-line edit ignores the password character.
TEST_F(StageTest, PasswordFieldsHideWhatIsTyped)
{
    CEditFlat flat;
    CSpecialCEdit special;
    Gdiplus::Bitmap image(250, 40, PixelFormat32bppARGB);
    Gdiplus::Graphics(&image).Clear(Gdiplus::Color(255, 40, 80, 120));
    special.SetImage(&image);  // its white text shows on the picture
    // The edit comes in as its own class, because SetPasswordCharEx is called on it before Create.
    // The character must therefore be kept until the window exists. A failed Create gives a null
    // pointer, which the loop checks first.
    auto makePassword = [&](auto& edit, const CRect& rect, UINT nId) -> CEdit* {
        edit.SetPasswordCharEx(L'*');
        return edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rect, &m_parent, nId) ? &edit : nullptr;
    };
    // Both windows are made while this table is filled, so they stand side by side for the picture
    // at the end.
    const struct
    {
        const char* label;
        CEdit* pEdit;
    } cases[] = {
        {"flat edit", makePassword(flat, CRect(10, 10, 210, 40), 921)},
        {"special edit", makePassword(special, CRect(10, 50, 260, 90), 922)},
    };
    for (const auto& c : cases)
    {
        CEdit* pEdit = c.pEdit;
        ASSERT_NE(nullptr, pEdit) << c.label;
        EXPECT_EQ(0u, pEdit->GetStyle() & ES_MULTILINE) << c.label;
        pEdit->SetFocus();
        for (wchar_t ch : std::wstring(L"abc123"))
            Type(*pEdit, ch);
        CString strText;
        // The window belongs to this process, so the real text comes back although the screen
        // shows stars.
        pEdit->GetWindowText(strText);
        EXPECT_EQ("abc123", fwtest::Utf8(strText)) << c.label << ": the text is kept";
        // The system edit answers 0 when no password character is set, so this asks the window
        // itself and not the object's setting.
        EXPECT_EQ(L'*', (wchar_t)pEdit->SendMessage(EM_GETPASSWORDCHAR)) << c.label << ": shown as *";
        EXPECT_NE(0u, pEdit->GetStyle() & ES_PASSWORD) << c.label;
    }
    SavePicture(m_parent, L"password_edits.png");
    // The windows are destroyed before the local objects go, so the special edit cannot paint with
    // a picture that no longer exists.
    flat.DestroyWindow();
    special.DestroyWindow();
}
