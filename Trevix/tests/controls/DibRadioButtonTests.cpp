// CDibRadioButton: kinds by button type, checking through clicks and keys, the uncheck message
// to the group, the image column of each state, and painting on a memory canvas.
#include "ButtonImageColours.h"
#include "ControlTestApp.h"
#include <Trevix/DibRadioButton.h>
#include <fwtest/Canvas.h>
#include <fwtest/Pump.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

using fwtest::Canvas;
using fwtest::Msg;
using trevixtest::Click;
using trevixtest::DrawButtonOn;

namespace
{
// Differs from the text colours below and from the canvas fill used later, so one pixel tells
// background, caption and unpainted area apart.
const COLORREF kBack = RGB(239, 239, 239);
const COLORREF kText = RGB(84, 84, 84);
const COLORREF kFocusText = RGB(193, 74, 192);
const COLORREF kDisabledText = RGB(150, 150, 250);

// Makes a button 120 by 20 pixels (10 to 130, nTop to nTop + 20). Creation is checked with
// EXPECT_TRUE because gtest's ASSERT macros need a void function. The caller owns the object; in
// these tests the parent is declared earlier, so the button is destroyed before it.
std::unique_ptr<CDibRadioButton> MakeRadio(CWnd& parent, const wchar_t* pszText, DWORD dwStyle, int nTop, UINT nId)
{
    std::unique_ptr<CDibRadioButton> radio(new CDibRadioButton);
    EXPECT_TRUE(radio->Create(pszText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | dwStyle, CRect(10, nTop, 130, nTop + 20),
                              &parent, nId));
    return radio;
}

// Counts exact pairs of control id and notification code, so a different code from the same button
// does not add to the result.
int Count(const std::vector<std::pair<UINT, int>>& commands, UINT nId, int nCode)
{
    return (int)std::count(commands.begin(), commands.end(), std::make_pair(nId, nCode));
}
} // namespace

// The button type decides, whatever other style bits come with it.
TEST(DibRadioButton, TypeComesFromTheButtonTypeAlone)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create());
    struct Case
    {
        const char* label;
        DWORD dwStyle;
        bool bSubclass;  // a control of the dialog taken over instead of created by the class
        // What GetButtonType must answer. The window style cannot tell, since it reads
        // BS_OWNERDRAW in all the cases.
        int nType;
        // Expected check state after a click and again after the space bar. It does not affect
        // BN_CLICKED, which the parent gets even when this is FALSE.
        BOOL bTakesClicks;
    };
    // The low four bits (BS_TYPEMASK) choose the kind: 0x4009 is BS_NOTIFY (0x4000) plus 9, the
    // auto radio type, and ends up as a radio button. Type 0 is a push button in Windows, yet a
    // button created by the class with it must be a radio too. A check box that is taken over
    // keeps its kind and stays unchecked.
    const Case cases[] = {
        {"created plain", 0, false, BS_RADIOBUTTON, TRUE},
        {"created with notify (0x4009)", BS_NOTIFY | BS_AUTORADIOBUTTON, false, BS_RADIOBUTTON, TRUE},
        {"radio with notify taken over", BS_NOTIFY | BS_RADIOBUTTON, true, BS_RADIOBUTTON, TRUE},
        {"auto radio taken over", BS_AUTORADIOBUTTON, true, BS_RADIOBUTTON, TRUE},
        {"type 13 taken over", 13, true, BS_RADIOBUTTON, TRUE},
        {"check box taken over", BS_CHECKBOX, true, BS_CHECKBOX, FALSE},
    };
    UINT nId = 100;
    for (const Case& c : cases)
    {
        std::unique_ptr<CDibRadioButton> radio(new CDibRadioButton);
        const DWORD dwStyle = WS_CHILD | WS_VISIBLE | c.dwStyle;
        if (c.bSubclass)
        {
            // A plain Win32 button, created outside the class, stands in for a dialog's own
            // control; SubclassWindow then has to read the kind from a style it did not choose.
            HWND hWnd = ::CreateWindowExW(0, L"BUTTON", L"选项", dwStyle, 10, 10, 120, 20, parent.m_hWnd,
                                          (HMENU)(UINT_PTR)nId, NULL, NULL);
            ASSERT_TRUE(radio->SubclassWindow(hWnd)) << c.label;
        }
        else
        {
            ASSERT_TRUE(radio->Create(L"选项", dwStyle, CRect(10, 10, 130, 30), &parent, nId)) << c.label;
        }
        EXPECT_EQ(c.nType, radio->GetButtonType()) << c.label;
        EXPECT_EQ((DWORD)BS_OWNERDRAW, radio->GetStyle() & BS_TYPEMASK) << c.label;
        EXPECT_EQ(c.dwStyle & BS_NOTIFY, radio->GetStyle() & BS_NOTIFY) << c.label << ": other bits kept";
        // BM_SETSTYLE would normally replace the button type. If it got through, the button would
        // lose owner drawing and Windows would paint it.
        radio->SendMessage(BM_SETSTYLE, BS_RADIOBUTTON, FALSE);
        EXPECT_EQ((DWORD)BS_OWNERDRAW, radio->GetStyle() & BS_TYPEMASK) << c.label << ": after BM_SETSTYLE";

        // Drops whatever creation and the style change sent, so the count of 1 below belongs to
        // this click.
        parent.m_notices.clear();
        Click(*radio, CPoint(5, 5));
        EXPECT_EQ(c.bTakesClicks, radio->IsChecked()) << c.label << ": click";
        EXPECT_EQ(1, Count(parent.Commands(), nId, BN_CLICKED)) << c.label << ": the parent hears every click";
        // Removes the check left by the click; without this the space bar test would pass even if
        // the key did nothing.
        radio->SendMessage(BM_SETCHECK, 0);
        radio->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
        EXPECT_EQ(c.bTakesClicks, (BOOL)radio->SendMessage(BM_GETCHECK)) << c.label << ": space bar";
        radio->DestroyWindow();
        ++nId;
    }
}

TEST(DibRadioButton, CheckingOneUnchecksTheRestOfItsGroup)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create());
    // WS_GROUP opens a group that lasts until the next control with WS_GROUP, in creation order.
    // So first, second, third and plain form one group and nextGroup starts another; creating them
    // in a different order would change who is unchecked.
    auto first = MakeRadio(parent, L"开仓", WS_GROUP, 10, 8411);
    auto second = MakeRadio(parent, L"平仓", 0, 35, 8412);
    auto third = MakeRadio(parent, L"平今", 0, 60, 8413);
    // An ordinary button in the middle of the group: it must not stop the walk through the group,
    // and it is sent the message like the others.
    CButton plain;
    ASSERT_TRUE(plain.Create(L"其它", WS_CHILD | WS_VISIBLE, CRect(10, 85, 130, 105), &parent, 8414));
    auto nextGroup = MakeRadio(parent, L"全部", WS_GROUP, 110, 8472);
    first->SendMessage(BM_SETCHECK, 1);
    nextGroup->SendMessage(BM_SETCHECK, 1);
    // Delivers anything the two checks posted before the recorder is attached, so the recording
    // holds just what the click causes.
    fwtest::PumpPending();

    fwtest::MessageRecorder recorder;
    recorder.Keep({WM_RADIO_UNCHECK});
    recorder.Spy(first->m_hWnd, "first");
    recorder.Spy(second->m_hWnd, "second");
    recorder.Spy(third->m_hWnd, "third");
    recorder.Spy(plain.m_hWnd, "plain");
    recorder.Spy(nextGroup->m_hWnd, "next group");

    Click(*second, CPoint(5, 5));
    EXPECT_TRUE(second->IsChecked());
    EXPECT_TRUE(first->IsChecked()) << "the message is posted: nothing changes before it arrives";
    fwtest::PumpPending();
    // The walk starts behind the clicked button and wraps round at the end of the group: third,
    // plain, then first. The clicked button sends itself nothing, and nextGroup is not reached.
    EXPECT_TRUE(recorder.Matches("group uncheck", {{"third", WM_RADIO_UNCHECK, 0, 0, fwtest::kBothParams},
                                                   {"plain", WM_RADIO_UNCHECK, 0, 0, fwtest::kBothParams},
                                                   {"first", WM_RADIO_UNCHECK, 0, 0, fwtest::kBothParams}}));
    EXPECT_FALSE(first->IsChecked());
    EXPECT_EQ(CDibRadioButton::COLUMN_UNCHECKED, first->GetColumn());
    EXPECT_TRUE(second->IsChecked());
    EXPECT_FALSE(third->IsChecked());
    EXPECT_TRUE(nextGroup->IsChecked()) << "another group is left alone";

    // An uncheck message to an unchecked button changes nothing.
    third->SendMessage(WM_RADIO_UNCHECK);
    EXPECT_FALSE(third->IsChecked());
    EXPECT_EQ(CDibRadioButton::COLUMN_UNCHECKED, third->GetColumn());

    // Without the uncheck message the others keep their check.
    recorder.Clear();
    // Shows that the posted message is the sole thing that keeps a group exclusive: with it turned
    // off, second and third are both checked at the end.
    third->SetNeedPostUnchekMessage(false);
    third->SendMessage(BM_SETCHECK, 1);
    fwtest::PumpPending();
    EXPECT_TRUE(recorder.Matches("nothing posted", {}));
    EXPECT_TRUE(second->IsChecked());
    EXPECT_TRUE(third->IsChecked());

    second->SetBackColor(kBack);
    SaveShot(parent, "radio_buttons");
    plain.DestroyWindow();
}

TEST(DibRadioButton, ColumnsFollowHoverPressReleaseAndLeave)
{
    CTestParent parent;
    ASSERT_TRUE(parent.Create());
    auto radio = MakeRadio(parent, L"明细", WS_GROUP, 10, 8480);
    EXPECT_EQ(CDibRadioButton::COLUMN_UNCHECKED, radio->GetColumn());
    // Sent by hand, because Windows sends WM_MOUSEHOVER only to a window that asked for tracking
    // and has the real cursor resting on it.
    radio->SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(CDibRadioButton::COLUMN_HOVER_UNCHECKED, radio->GetColumn());
    SendMouse(*radio, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    EXPECT_EQ(CDibRadioButton::COLUMN_PRESSED, radio->GetColumn());
    SendMouse(*radio, WM_LBUTTONUP, 5, 5);
    EXPECT_TRUE(radio->IsChecked());
    // The mouse is still over the button after the release, so the checked column is the hover one
    // until WM_MOUSELEAVE arrives.
    EXPECT_EQ(CDibRadioButton::COLUMN_HOVER_CHECKED, radio->GetColumn());
    radio->SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(CDibRadioButton::COLUMN_CHECKED, radio->GetColumn());

    // A press inside and a release outside neither checks nor notifies.
    auto other = MakeRadio(parent, L"按合约汇总", 0, 35, 8481);
    parent.m_notices.clear();
    SendMouse(*other, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    // The button is 20 pixels high, so y = 200 is well outside it.
    SendMouse(*other, WM_LBUTTONUP, 5, 200);
    // This button is in the same group as the checked one. Pumping gives a wrongly posted uncheck
    // message time to arrive, so the check on radio below means something.
    fwtest::PumpPending();
    EXPECT_FALSE(other->IsChecked());
    EXPECT_TRUE(radio->IsChecked());
    EXPECT_EQ(0, Count(parent.Commands(), 8481, BN_CLICKED));

    // The focus switches the text colour.
    radio->SetOriginalTxtColor(kText);
    radio->SetTextFoucusColor(kFocusText);
    radio->SetFocus();
    EXPECT_EQ(Hex(kFocusText), Hex(radio->GetCurrentTxtColor()));
    // Giving the focus to the other button is what takes it from the first, whose colour must fall
    // back to the normal one.
    other->SetFocus();
    EXPECT_EQ(Hex(kText), Hex(radio->GetCurrentTxtColor()));
}

// The image sits (height - 18) / 2 from the top, also above the top for low buttons; the
// column shows the state; the caption follows 18 + 4 pixels from the left.
TEST(DibRadioButton, PaintsTheColumnOfItsState)
{
    CTestParent parent(kBack);
    ASSERT_TRUE(parent.Create());
    struct Case
    {
        const char* label;
        int nHeight;
        BOOL bChecked;
        // Handed to the draw call as the owner-draw state. The window itself stays enabled, so the
        // disabled look has to come from this value.
        UINT itemState;
        COLORREF crCentre;
        COLORREF crText;
    };
    const Case cases[] = {
        {"unchecked", 24, FALSE, 0, images::kWhite, kText},
        {"checked", 24, TRUE, 0, images::kAccent, kText},
        {"14 high: image from y = -2", 14, FALSE, 0, images::kWhite, kText},
        {"18 high", 18, TRUE, 0, images::kAccent, kText},
        {"disabled", 24, FALSE, ODS_DISABLED, images::kDisabledFill, kDisabledText},
        {"disabled and checked: the mark over it", 24, TRUE, ODS_DISABLED, images::kDisabledMark, kDisabledText},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CDibRadioButton> radio(new CDibRadioButton);
        // As wide as the canvas (20 to 140 is 120 pixels), so canvas coordinates are the button's
        // own. The id can be used again because each turn destroys its window.
        ASSERT_TRUE(radio->Create(L"逐笔", WS_CHILD | WS_VISIBLE, CRect(20, 20, 140, 20 + c.nHeight), &parent, 10002));
        radio->SetOriginalTxtColor(kText);
        radio->SetTextDisableColor(kDisabledText);
        radio->SendMessage(BM_SETCHECK, c.bChecked);
        fwtest::PumpPending();
        // The fill matches none of the expected colours, so a pixel the button leaves unpainted
        // fails the comparison.
        Canvas canvas(120, c.nHeight, RGB(1, 2, 3));
        DrawButtonOn(*radio, canvas, c.itemState);
        // Gives 3 for a height of 24, 0 for 18 and -2 for 14. In the last case the centre is read
        // at row 6 and the ring at row 3, both still on the canvas.
        const int y = (c.nHeight - 18) / 2;
        EXPECT_EQ(Hex(c.crCentre), Hex(canvas.Pixel(9, y + 8))) << c.label;
        // The item state is asked first: a button that is disabled and checked has the disabled
        // ring, and only its centre shows the mark.
        const COLORREF crRing = c.itemState != 0 ? images::kDisabledRing : c.bChecked ? images::kAccent : images::kFrame;
        // Near the image's left edge the ring spans its rows 5 to 12.
        EXPECT_EQ(Hex(crRing), Hex(canvas.Pixel(1, y + 5))) << c.label << ": ring";
        EXPECT_EQ(Hex(kBack), Hex(canvas.Pixel(1, y + 4))) << c.label << ": above the ring";
        EXPECT_EQ(Hex(kBack), Hex(canvas.Pixel(119, 0))) << c.label << ": the parent's background";
        // The caption starts at 18 + 4 = 22, so its colour must be absent from columns 0 to 21 and
        // present to the right of them.
        EXPECT_EQ(0, canvas.Count(CRect(0, 0, 22, c.nHeight), c.crText)) << c.label;
        EXPECT_GT(canvas.Count(CRect(22, 0, 120, c.nHeight), c.crText), 0) << c.label;
        radio->DestroyWindow();
    }

    // Without the transparent background the button's own colour fills it.
    auto radio = MakeRadio(parent, L"盯市", 0, 60, 10003);
    radio->SetTransparentBk(FALSE);
    radio->SetBackColor(RGB(10, 200, 10));
    // Same size as a button from MakeRadio. The pixel read at the top right, column 119, is away
    // from the image and shows the fill.
    Canvas canvas(120, 20);
    DrawButtonOn(*radio, canvas);
    EXPECT_EQ(Hex(RGB(10, 200, 10)), Hex(canvas.Pixel(119, 0)));
}
