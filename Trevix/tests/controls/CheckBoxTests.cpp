// CCheckBox: its own checked flag flips on every release, its images and caption colour follow
// the check and the hover. Painting is read back from the screen (it paints only in WM_PAINT).
#include "ButtonImageColours.h"
#include "ControlTestApp.h"
#include <Trevix/CheckBox.h>
#include <fwtest/Canvas.h>
#include <fwtest/Pump.h>
#include <gtest/gtest.h>

using fwtest::Canvas;

namespace
{
// The parent logs commands by this id, so the click count below matches it together with
// BN_CLICKED.
const UINT kId = 8403;
const COLORREF kBack = RGB(239, 239, 239);
const COLORREF kText = RGB(50, 50, 50);
const COLORREF kHoverText = RGB(200, 0, 0);
const int kWidth = 120;
const int kHeight = 24;

struct Fixture
{
    CTestParent parent;
    CCheckBox check;

    // The parent must exist before the check box can be created as its child. Pending messages are
    // pumped before the log is cleared, so what creation and the first paint send is not counted
    // by a test.
    Fixture()
    {
        EXPECT_TRUE(parent.Create());
        EXPECT_TRUE(check.Create(L"锁定", WS_CHILD | WS_VISIBLE | BS_CHECKBOX | BS_NOTIFY,
                                 CRect(10, 10, 10 + kWidth, 10 + kHeight), &parent, kId));
        check.SetUseDefImge();
        check.SetTextBkColor(kBack);
        check.SetTextColor(kText, kHoverText);
        fwtest::PumpPending();
        parent.m_notices.clear();
    }
    ~Fixture()
    {
        check.DestroyWindow();
        parent.DestroyWindow();
    }
    void Click()
    {
        trevixtest::Click(check, CPoint(5, 5));
    }
    // Invalidate marks the whole control. CaptureClient then updates the window before copying, so
    // the canvas shows the state set just before the call.
    void Capture(Canvas& canvas)
    {
        check.Invalidate();
        CaptureClient(check, canvas.DC());
    }
};
// The image is 16 rows high in a 24-row control, so it starts at row (24 - 16) / 2 = 4. The tests
// then sample row 6 for the inside of the box and row 12 for its left edge.
const int kImageTop = (kHeight - 16) / 2;
} // namespace

TEST(CheckBox, TogglesOnEveryReleaseAndTheParentHearsTheClick)
{
    Fixture f;
    EXPECT_FALSE(f.check.GetChecked());
    f.Click();
    EXPECT_TRUE(f.check.GetChecked());
    f.Click();
    EXPECT_FALSE(f.check.GetChecked());
    // The flag is FALSE here, so this call makes the third release start from TRUE and end at
    // FALSE.
    f.check.SetChecked(TRUE);
    f.Click();
    EXPECT_FALSE(f.check.GetChecked()) << "a release after SetChecked flips it too";
    // Three releases must give exactly three BN_CLICKED. SetChecked must add none, or the count
    // would be four.
    int nClicks = 0;
    for (const auto& command : f.parent.Commands())
        nClicks += command == std::make_pair(kId, (int)BN_CLICKED) ? 1 : 0;
    EXPECT_EQ(3, nClicks);
}

TEST(CheckBox, ImageRowAndCaptionColourFollowCheckAndHover)
{
    Fixture f;
    struct Case
    {
        const char* label;
        BOOL bChecked;
        BOOL bHover;
        COLORREF crInsideBox;
        COLORREF crFrame;
        COLORREF crText;
    };
    const Case cases[] = {
        {"unchecked", FALSE, FALSE, images::kWhite, images::kFrame, kText},
        {"unchecked, hovered", FALSE, TRUE, images::kWhite, images::kAccent, kHoverText},
        {"checked", TRUE, FALSE, images::kAccent, images::kAccent, kText},
        {"checked, hovered", TRUE, TRUE, images::kAccentHot, images::kAccentHot, kHoverText},
    };
    for (const Case& c : cases)
    {
        f.check.SetChecked(c.bChecked);
        // The point (60, 5) lies over the caption, well right of the box, so the hover belongs to
        // the whole control. The leave message clears what the preceding hovered case left behind.
        if (c.bHover)
            SendMouse(f.check, WM_MOUSEMOVE, 60, 5);
        else
            f.check.SendMessage(WM_MOUSELEAVE);
        EXPECT_EQ(c.bHover, f.check.IsHover()) << c.label;
        Canvas canvas(kWidth, kHeight);
        f.Capture(canvas);
        EXPECT_EQ(Hex(c.crInsideBox), Hex(canvas.Pixel(2, kImageTop + 2))) << c.label;
        EXPECT_EQ(Hex(c.crFrame), Hex(canvas.Pixel(0, kImageTop + 8))) << c.label;
        // The image covers columns 0 to 15 and the caption starts at 19, so column 17 must still
        // show the background.
        EXPECT_EQ(Hex(kBack), Hex(canvas.Pixel(17, kImageTop + 8))) << c.label << ": gap after the box";
        // The caption starts at the image's width + 3.
        EXPECT_EQ(0, canvas.Count(CRect(0, 0, 19, kHeight), c.crText)) << c.label;
        EXPECT_GT(canvas.Count(CRect(19, 0, kWidth, kHeight), c.crText), 0) << c.label;
        EXPECT_EQ(Hex(kBack), Hex(canvas.Pixel(kWidth - 1, kHeight - 1))) << c.label;
    }
    f.check.SendMessage(WM_MOUSELEAVE);
    SaveShot(f.parent, "check_box");
}

TEST(CheckBox, NoRowsOrAMissingImageDrawsNoBox)
{
    Fixture f;
    // Zero rows must suppress the box even though image ids are given.
    f.check.SetImage(6052, 6051, 0);
    Canvas canvas(kWidth, kHeight);
    f.Capture(canvas);
    EXPECT_EQ(Hex(kBack), Hex(canvas.Pixel(2, kImageTop + 2)));
    EXPECT_EQ(0, canvas.Count(CRect(0, 0, kWidth, kHeight), images::kWhite)) << "no box";

    f.check.SetImage(4711, 4712, 3);  // not resources of the library
    Canvas missing(kWidth, kHeight);
    f.Capture(missing);
    EXPECT_EQ(0, missing.Count(CRect(0, 0, kWidth, kHeight), images::kWhite)) << "no box";
    EXPECT_GT(missing.Count(CRect(0, 0, 19, kHeight), kText), 0) << "without a checked image the caption starts at 0";
}
