// CNCButton, the windowless button: the mouse as its owner forwards it, the commands it posts to
// its parent, its state rows and colours painted into a GDI+ graphics on a memory canvas, the
// caption rules and the selection flags.
#include "ControlTestApp.h"
#include <Trevix/FontFactory.h>
#include <Trevix/NCButton.h>
#include <fwtest/Canvas.h>
#include <fwtest/Pump.h>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using fwtest::Canvas;
using fwtest::Msg;

namespace
{
const UINT kId = 8440;
// Four distinct colours, indexed by row, so one sampled pixel tells which row of a strip was
// painted.
const COLORREF kRows[4] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(200, 200, 0)};

// A strip of count rows, 10 x 10 each, of the colours above.
std::unique_ptr<Gdiplus::Bitmap> MakeStrip(int nCount)
{
    // The strip comes back as a unique_ptr and the tests hand the button the raw pointer, so
    // ownership stays with the test unless it calls release().
    std::unique_ptr<Gdiplus::Bitmap> strip(new Gdiplus::Bitmap(10, 10 * nCount, PixelFormat32bppARGB));
    Gdiplus::Graphics graphics(strip.get());
    for (int i = 0; i < nCount; ++i)
    {
        const COLORREF cr = kRows[i % 4];
        // A COLORREF has red in its lowest byte while a Gdiplus::Color word has blue there, so the
        // channels are taken apart and passed one by one. That keeps the painted pixel equal to
        // the kRows entry it is compared with.
        Gdiplus::SolidBrush brush(Gdiplus::Color(255, GetRValue(cr), GetGValue(cr), GetBValue(cr)));
        graphics.FillRectangle(&brush, 0, i * 10, 10, 10);
    }
    return strip;
}

// Draws the button into a canvas through a graphics on it, as the grid's image cell does.
void Draw(CNCButton& button, Canvas& canvas)
{
    // The graphics ends with this call, so its drawing has reached the canvas before a test reads
    // pixels through GDI.
    Gdiplus::Graphics graphics(canvas.DC().m_hDC);
    button.DrawButton(&graphics);
}

// A face GDI+ finds: under Wine GDI+ does not resolve the font substitutes that stand in for the
// desk's Chinese faces, so the captions are drawn in an installed family.
CString InstalledFace()
{
    const wchar_t* pszTahoma = gFontFactory.GetExistFontName(L"Tahoma");
    // Tahoma is taken when the factory answers with that very name, or when the list of names is
    // empty. The empty check also guards front() below, which has no defined result on an empty
    // vector.
    if (wcscmp(pszTahoma, L"Tahoma") == 0 || CFontFactory::m_vFontName.empty())
        return pszTahoma;
    return CFontFactory::m_vFontName.front();
}

// Gives protected members to the tests.
class CProbe : public CNCButton
{
public:
    using CNCButton::CheckCaptionLen;
};

// A real parent window, a button in it and a recorder of what reaches the parent. The window has
// to exist before the button is created in it and before the recorder can attach to its handle,
// which fixes the order in the constructor.
struct Host
{
    CTestParent parent;
    CNCButton button;
    fwtest::MessageRecorder recorder;

    Host()
    {
        // This is a non-fatal check because gtest's ASSERT macros return from the function and so
        // cannot be used in a constructor.
        EXPECT_TRUE(parent.Create());
        CRect rect(10, 10, 90, 40);
        button.CreateButton(L"复位", &rect, &parent, NULL, 1, kId);
        // Restricting the record to WM_COMMAND leaves other traffic to the parent, such as focus
        // changes caused by a press, out of the comparison.
        recorder.Keep({WM_COMMAND});
        recorder.Spy(parent.m_hWnd, "parent");
    }
    ~Host()
    {
        // The recorder is detached first because DestroyWindow clears m_hWnd, after which the
        // handle needed here is gone.
        recorder.Unspy(parent.m_hWnd);
        parent.DestroyWindow();
    }
};
} // namespace

TEST(NCButton, MouseAsTheOwnerForwardsItAndTheCommandsPosted)
{
    // Left and right clicks carry the same id in wParam and differ in lParam, 0 against 1, so both
    // parameters must be compared to tell them apart.
    const Msg click = {"parent", WM_COMMAND, kId, 0, fwtest::kBothParams};
    const Msg rightClick = {"parent", WM_COMMAND, kId, 1, fwtest::kBothParams};
    struct Case
    {
        const char* label;
        std::function<void(CNCButton&)> act;
        // The messages expected at the parent, in order; an empty list means that nothing may
        // arrive.
        std::vector<Msg> posted;
        BOOL bHover;
        BOOL bPressed;
        BOOL bCheck;
    };
    // A mouse click posts but leaves the check state alone, while DoCommand posts and toggles it:
    // one call ends checked, two calls end unchecked with two messages. SetCheck posts as well,
    // SetCheckStatus changes the state silently. Leaving between press and release clears the
    // pressed state, so the release that follows has nothing to complete.
    const Case cases[] = {
        {"press and release", [](CNCButton& b) { b.MouseHover(0); b.LButtonDown(0); b.LButtonUp(0); }, {click}, TRUE,
         FALSE, FALSE},
        {"press, leave, release", [](CNCButton& b) { b.MouseHover(0); b.LButtonDown(0); b.MouseLeave(0); b.LButtonUp(0); },
         {}, FALSE, FALSE, FALSE},
        {"release without a press", [](CNCButton& b) { b.LButtonUp(0); }, {}, FALSE, FALSE, FALSE},
        {"disabled", [](CNCButton& b) { b.EnableButton(FALSE, 0); b.MouseHover(0); b.LButtonDown(0); b.LButtonUp(0); },
         {}, FALSE, FALSE, FALSE},
        {"invisible", [](CNCButton& b) { b.SetVisiable(FALSE); b.LButtonDown(0); b.LButtonUp(0); b.RButtonUp(0); }, {},
         FALSE, FALSE, FALSE},
        {"right release alone", [](CNCButton& b) { b.RButtonUp(0); }, {rightClick}, FALSE, FALSE, FALSE},
        {"do command toggles", [](CNCButton& b) { b.DoCommand(); }, {click}, FALSE, FALSE, TRUE},
        {"do command twice", [](CNCButton& b) { b.DoCommand(); b.DoCommand(); }, {click, click}, FALSE, FALSE, FALSE},
        {"do command when disabled", [](CNCButton& b) { b.EnableButton(FALSE, 0); b.DoCommand(); }, {}, FALSE, FALSE,
         FALSE},
        {"command without interface", [](CNCButton& b) { b.DoCommandNoUI(); }, {click}, FALSE, FALSE, FALSE},
        {"set check posts", [](CNCButton& b) { b.SetCheck(TRUE, 0); }, {click}, FALSE, FALSE, TRUE},
        {"check status is silent", [](CNCButton& b) { b.SetCheckStatus(TRUE, 0); }, {}, FALSE, FALSE, TRUE},
        {"set mouse leave", [](CNCButton& b) { b.MouseHover(0); b.LButtonDown(0); b.SetMouseLeave(); }, {}, FALSE, FALSE,
         FALSE},
    };
    for (const Case& c : cases)
    {
        // A fresh host for each case keeps hover, check and disabled states, and recorded
        // messages, from leaking into the next one.
        Host host;
        c.act(host.button);
        // The commands are posted, not sent, so they sit in the queue until it is pumped;
        // comparing earlier would find an empty record.
        fwtest::PumpPending();
        EXPECT_TRUE(host.recorder.Matches(c.label, c.posted));
        EXPECT_EQ(c.bHover, host.button.m_bHover) << c.label;
        EXPECT_EQ(c.bPressed, host.button.m_bPressed) << c.label;
        EXPECT_EQ(c.bCheck, host.button.GetCheck()) << c.label;
    }
}

TEST(NCButton, PressGivesTheParentTheFocusUnlessToldNot)
{
    Host host;
    CButton other;
    ASSERT_TRUE(other.Create(L"其它", WS_CHILD | WS_VISIBLE, CRect(100, 10, 160, 40), &host.parent, 2));
    // The focus is parked on another control first, so that finding it on the parent afterwards
    // can be put down to the press.
    other.SetFocus();
    host.button.LButtonDown(0);
    EXPECT_EQ(host.parent.m_hWnd, ::GetFocus());
    other.SetFocus();
    host.button.SetParentFocus(FALSE);
    // The first press is ended here so that the second LButtonDown starts from a released button
    // and differs from the first by the SetParentFocus setting.
    host.button.LButtonUp(0);
    host.button.LButtonDown(0);
    EXPECT_EQ(other.m_hWnd, ::GetFocus());
    other.DestroyWindow();
}

// With a NULL parent, hover and press are ignored altogether and the state fields stay FALSE.
// Tests that draw a state without a window therefore write m_bHover and m_bPressed directly.
TEST(NCButton, WithoutAParentWindowNothingHappens)
{
    CNCButton button;
    CRect rect(0, 0, 20, 20);
    button.CreateButton(L"x", &rect, NULL, NULL, 1, kId);
    button.MouseHover(1);
    button.LButtonDown(1);
    EXPECT_FALSE(button.m_bHover);
    EXPECT_FALSE(button.m_bPressed);
    button.Refresh();  // paints nothing, fails nothing
    // The owner's own graphics still gets the button.
    Canvas canvas(30, 30);
    // The word is read as a COLORREF, so 0x00102030 means red 0x30, green 0x20, blue 0x10. The
    // zero in the alpha byte does not make the fill transparent.
    button.SetTextBkgColor(Gdiplus::Color(0x00102030), Gdiplus::Color(0), Gdiplus::Color(0));
    Draw(button, canvas);
    EXPECT_EQ(Hex(0x102030), Hex(canvas.Pixel(10, 3)));
    EXPECT_TRUE(button.GetCreate());
}

TEST(NCButton, HitTestAndRectangle)
{
    CNCButton button;
    CRect rect(10, 10, 50, 30);
    button.CreateButton(L"", &rect, NULL, NULL, 1, kId);
    struct Case
    {
        const char* label;
        // The four values are distances inward from the left, top, right and bottom edges. With 2
        // on each side the rectangle 10..50 by 10..30 shrinks to 12..48 by 12..28 for the hit
        // test: (11, 11) misses, (12, 12) hits, and (48, 20) misses because right and bottom edges
        // are exclusive.
        CRect insets;
        BOOL bDisabled;
        // A non-zero value makes the hit test disregard the disabled state and judge the position
        // alone.
        unsigned long ulIgnore;
        CPoint point;
        BOOL bHit;
    };
    const Case cases[] = {
        {"top-left corner is inside", CRect(0, 0, 0, 0), FALSE, 0, CPoint(10, 10), TRUE},
        {"right edge is outside", CRect(0, 0, 0, 0), FALSE, 0, CPoint(50, 20), FALSE},
        {"bottom edge is outside", CRect(0, 0, 0, 0), FALSE, 0, CPoint(20, 30), FALSE},
        {"disabled never hits", CRect(0, 0, 0, 0), TRUE, 0, CPoint(20, 20), FALSE},
        {"disabled hits when ignoring the state", CRect(0, 0, 0, 0), TRUE, 1, CPoint(20, 20), TRUE},
        {"one pixel inside misses with insets 2", CRect(2, 2, 2, 2), FALSE, 0, CPoint(11, 11), FALSE},
        {"two pixels inside hits with insets 2", CRect(2, 2, 2, 2), FALSE, 0, CPoint(12, 12), TRUE},
        {"right inset", CRect(2, 2, 2, 2), FALSE, 0, CPoint(48, 20), FALSE},
    };
    for (const Case& c : cases)
    {
        // One button serves the whole table, so insets and enabled state are set anew for each
        // case.
        button.SetAreaOffset(c.insets);
        button.EnableButton(!c.bDisabled, 0);
        CPoint point = c.point;
        EXPECT_EQ(c.bHit, button.PtInButton(point, c.ulIgnore)) << c.label;
    }
    CRect got;
    button.EnableButton(FALSE, 0);
    // The two GetRect forms differ for a disabled button: the one filling a reference gives an
    // empty rectangle, the one returning a value still gives the full one.
    button.GetRect(got);
    EXPECT_TRUE(got.IsRectEmpty()) << "disabled";
    EXPECT_EQ(rect, button.GetRect());
    button.EnableButton(TRUE, 0);
    button.GetRect(got);
    // The last case left insets of 2 in place, yet the full rectangle comes back: insets narrow
    // the hit test and not the reported rectangle.
    EXPECT_EQ(rect, got);
    EXPECT_TRUE(button.IsEnable());
}

// SetImage moves the current image to the backup slot before taking the new one, so after the
// first call the backup is still null and after the second it holds the first strip. NULL is
// ignored by SetImage and by ChangeImage; neither can be used to clear the image.
TEST(NCButton, SetImageKeepsTheReplacedOneAsBackup)
{
    auto first = MakeStrip(1);
    auto second = MakeStrip(2);
    CNCButton button;
    button.SetImage(first.get());
    EXPECT_EQ(first.get(), button.GetImage());
    EXPECT_EQ(nullptr, button.GetBackupImage());
    button.SetImage(second.get());
    EXPECT_EQ(second.get(), button.GetImage());
    EXPECT_EQ(first.get(), button.GetBackupImage());
    button.SetImage(NULL);
    EXPECT_EQ(second.get(), button.GetImage());
    button.ChangeImage(NULL);
    EXPECT_EQ(second.get(), button.GetImage());
}

// A strip image that counts its deletions.
class CCountedStrip : public Gdiplus::Bitmap
{
public:
    // The count lives outside the object, since it has to be read after the bitmap itself has been
    // deleted. The pointed-to integer must outlive the strip.
    explicit CCountedStrip(int* pDeleted) : Gdiplus::Bitmap(10, 10, PixelFormat32bppARGB), m_pDeleted(pDeleted) {}
    // The GDI+ image classes have a virtual destructor, so a delete through a base pointer inside
    // the button still arrives here and is counted.
    ~CCountedStrip() override { ++*m_pDeleted; }

private:
    int* m_pDeleted;
};

// ChangeImage deletes what it replaces, unlike SetImage, which keeps it as backup. An image that
// may be replaced this way must therefore come from new and must have no other owner.
TEST(NCButton, ChangeImageDeletesOnlyTheImageItReplaces)
{
    int nFirstDeleted = 0;
    int nSecondDeleted = 0;
    CCountedStrip* pFirst = new CCountedStrip(&nFirstDeleted);
    CCountedStrip* pSecond = new CCountedStrip(&nSecondDeleted);
    {
        CNCButton button;
        button.ChangeImage(pFirst);
        // Handing in the current image again must not count as a replacement; deleting it would
        // leave the button holding a dangling pointer.
        button.ChangeImage(pFirst);
        EXPECT_EQ(0, nFirstDeleted) << "its own image handed again stays alive";
        EXPECT_EQ(pFirst, button.GetImage());
        EXPECT_EQ(10u, button.GetImage()->GetWidth());
        button.ChangeImage(pSecond);
        EXPECT_EQ(1, nFirstDeleted) << "the replaced image is deleted";
        EXPECT_EQ(pSecond, button.GetImage());
    }
    // The button has been destroyed by now and auto-free was not turned on, so the last image
    // survives and the test deletes it itself.
    EXPECT_EQ(0, nSecondDeleted) << "the button does not own its image";
    delete pSecond;
}

TEST(NCButton, StateRowOfTheImageStrip)
{
    struct Case
    {
        const char* label;
        unsigned int nCount;
        BOOL bHover, bPressed, bCheck, bDisabled;
        // Index of the expected row, which is also the index of its colour in kRows.
        int nRow;
    };
    // Disabled outranks the other states and takes the last row: 3 of four rows, 2 of three.
    // Pressed and checked share row 2 and hover takes row 1. If the strip is too short the choice
    // falls back to its last row, so pressed with two rows gives 1 and hovered with one row gives
    // 0.
    const Case cases[] = {
        {"normal", 4, FALSE, FALSE, FALSE, FALSE, 0},
        {"hovered", 4, TRUE, FALSE, FALSE, FALSE, 1},
        {"pressed", 4, TRUE, TRUE, FALSE, FALSE, 2},
        {"checked", 4, FALSE, FALSE, TRUE, FALSE, 2},
        {"disabled", 4, TRUE, TRUE, FALSE, TRUE, 3},
        {"disabled with three rows", 3, FALSE, TRUE, FALSE, TRUE, 2},
        {"pressed with two rows falls to hover", 2, TRUE, TRUE, FALSE, FALSE, 1},
        {"hovered with one row", 1, TRUE, FALSE, FALSE, FALSE, 0},
    };
    for (const Case& c : cases)
    {
        auto strip = MakeStrip((int)c.nCount);
        CNCButton button;
        CRect rect(4, 4, 44, 24);
        button.CreateButton(L"", &rect, NULL, strip.get(), c.nCount, kId);
        // The state is written to the fields because this button has no parent, and the mouse
        // methods change nothing without one.
        button.m_bHover = c.bHover;
        button.m_bPressed = c.bPressed;
        button.m_bCheck = c.bCheck;
        button.m_bDisable = c.bDisabled;
        Canvas canvas(50, 30);
        Draw(button, canvas);
        // The 10 x 10 row is stretched over the button's 40 x 20 area, so its centre (24, 14)
        // shows the row's colour. The check at x = 2 below lies left of the button's edge at 4 and
        // must keep the canvas white.
        EXPECT_EQ(Hex(kRows[c.nRow]), Hex(canvas.Pixel(24, 14))) << c.label;
        EXPECT_EQ(Hex(RGB(255, 255, 255)), Hex(canvas.Pixel(2, 14))) << c.label << ": outside";
    }
}

TEST(NCButton, ImagePlacementAlternateAndOverlay)
{
    auto strip = MakeStrip(2);
    auto alternate = MakeStrip(4);
    CNCButton button;
    CRect rect(0, 0, 40, 20);
    button.CreateButton(L"", &rect, NULL, strip.get(), 2, kId);

    // Unstretched: the row at its own size, 10 x 10, at the top-left corner.
    button.SetDrawBkImageMode(false);
    Canvas own(50, 30);
    Draw(button, own);
    EXPECT_EQ(Hex(kRows[0]), Hex(own.Pixel(5, 5)));
    // x = 15 is inside the 40-pixel button but past the 10-pixel row, which shows that the row was
    // not stretched.
    EXPECT_EQ(Hex(RGB(255, 255, 255)), Hex(own.Pixel(15, 5)));

    // Offset off: the drawing moves down by (count - 1) rows of the strip.
    button.SetOffsetEnable(FALSE);
    Canvas moved(50, 30);
    Draw(button, moved);
    EXPECT_EQ(Hex(RGB(255, 255, 255)), Hex(moved.Pixel(5, 5)));
    // With a count of 2 and rows 10 pixels high the shift is (2 - 1) * 10 = 10, so the first row
    // now covers y 10 to 19.
    EXPECT_EQ(Hex(kRows[0]), Hex(moved.Pixel(5, 15)));
    button.SetOffsetEnable(TRUE);
    button.SetDrawBkImageMode(true);

    // The alternate image while the change status is on, cut in the button's count of rows: its
    // hovered row is the strip's lower half (blue, then yellow).
    button.m_pImageAlternate = alternate.get();
    button.SetChangeStatus(true);
    button.m_bHover = TRUE;
    Canvas changed(50, 30);
    Draw(button, changed);
    // The alternate strip is 40 pixels high and is cut by the button's count of 2 into rows of 20.
    // Row 1 covers y 20 to 39 of it, blue for ten pixels and then yellow, and fills the 20-pixel
    // button at its own height: y = 4 is blue and y = 15 yellow.
    EXPECT_EQ(Hex(kRows[2]), Hex(changed.Pixel(20, 4)));
    EXPECT_EQ(Hex(kRows[3]), Hex(changed.Pixel(20, 15)));
    // The change status is still on, so the alternate image is detached to keep it out of the next
    // drawing.
    button.m_pImageAlternate = NULL;

    // An image with a count of 0 is not drawn.
    button.SetImageCount(0);
    Canvas none(50, 30);
    Draw(button, none);
    EXPECT_EQ(Hex(RGB(255, 255, 255)), Hex(none.Pixel(20, 10)));
}

TEST(NCButton, ColoursWithoutAnImageAreReadLikeColorrefs)
{
    CNCButton button;
    CRect rect(5, 5, 45, 25);
    button.CreateButton(L"", &rect, NULL, NULL, 1, kId);
    // The three arguments serve the normal, the hovered, and the pressed or checked state, in that
    // order. In 0x000245EE red is 0xEE, green 0x45 and blue 0x02.
    button.SetTextBkgColor(Gdiplus::Color(0xFF112233), Gdiplus::Color(0x00445566), Gdiplus::Color(0x000245EE));
    button.SetTextFrameColor(Gdiplus::Color(0x00646464), Gdiplus::Color(0x00FFFFFF), Gdiplus::Color(0x00000080));
    struct Case
    {
        const char* label;
        BOOL bHover, bPressed, bCheck;
        COLORREF crBack, crFrame;
    };
    const Case cases[] = {
        {"normal: the top byte is ignored", FALSE, FALSE, FALSE, 0x112233, 0x646464},
        {"hovered", TRUE, FALSE, FALSE, 0x445566, 0xFFFFFF},
        {"pressed: red in the lowest byte", TRUE, TRUE, FALSE, 0x0245EE, 0x000080},
        {"checked", FALSE, FALSE, TRUE, 0x0245EE, 0x000080},
    };
    for (const Case& c : cases)
    {
        button.m_bHover = c.bHover;
        button.m_bPressed = c.bPressed;
        button.m_bCheck = c.bCheck;
        Canvas canvas(50, 30);
        Draw(button, canvas);
        EXPECT_EQ(Hex(c.crBack), Hex(canvas.Pixel(25, 15))) << c.label;
        EXPECT_EQ(Hex(c.crFrame), Hex(canvas.Pixel(5, 15))) << c.label << ": left frame";
        // The right edge of the rectangle, 45, is exclusive, so the frame's last column is 44.
        EXPECT_EQ(Hex(c.crFrame), Hex(canvas.Pixel(44, 15))) << c.label << ": right frame";
        EXPECT_EQ(Hex(RGB(255, 255, 255)), Hex(canvas.Pixel(46, 15))) << c.label;
    }

    // Chosen edges only, in the custom line colour.
    button.m_bPressed = button.m_bHover = button.m_bCheck = FALSE;
    button.SetCustomFrameLineSign(true);
    button.SetCustomLineColor(Gdiplus::Color(0x00008000));
    // The first flag draws the top line and the last the bottom line, as the pixels below show;
    // the left edge, left out, keeps the background colour.
    button.SetDrawCustomLine(true, false, false, true);
    Canvas custom(50, 30);
    Draw(button, custom);
    EXPECT_EQ(Hex(0x008000), Hex(custom.Pixel(25, 5))) << "top";
    EXPECT_EQ(Hex(0x008000), Hex(custom.Pixel(25, 24))) << "bottom";
    EXPECT_EQ(Hex(0x112233), Hex(custom.Pixel(5, 15))) << "no left edge";

    // The tab look: side lines in the first frame colour, a top line in the third when checked.
    button.SetCustomFrameLineSign(false);
    button.EnableDrawEx(true);
    button.m_bCheck = TRUE;
    Canvas tab(50, 30);
    Draw(button, tab);
    EXPECT_EQ(Hex(0x646464), Hex(tab.Pixel(44, 15))) << "right line";
    EXPECT_EQ(Hex(0x646464), Hex(tab.Pixel(5, 15))) << "left line";
    EXPECT_EQ(Hex(0x000080), Hex(tab.Pixel(25, 5))) << "checked top line";
    EXPECT_EQ(Hex(0x0245EE), Hex(tab.Pixel(25, 15))) << "checked background";
    EXPECT_EQ(Hex(0x0245EE), Hex(tab.Pixel(25, 24))) << "no bottom line";
}

TEST(NCButton, CaptionLanguageSubCaptionAndGrey)
{
    // All three channels are equal, so the colour reads the same as a COLORREF and as a GDI+
    // colour word, and the pixel count at the end does not depend on byte order.
    const COLORREF kText = RGB(49, 49, 49);
    auto makeButton = [&](CNCButton& button) {
        CRect rect(0, 0, 160, 60);
        button.CreateButton(L"", &rect, NULL, NULL, 1, kId);
        // Background and frame are white in every state, so any pixel that is not white belongs to
        // a caption.
        button.SetTextBkgColor(Gdiplus::Color(0x00FFFFFF), Gdiplus::Color(0x00FFFFFF), Gdiplus::Color(0x00FFFFFF));
        button.SetTextFrameColor(Gdiplus::Color(0x00FFFFFF), Gdiplus::Color(0x00FFFFFF), Gdiplus::Color(0x00FFFFFF));
        button.SetTextColor(Gdiplus::Color(kText), Gdiplus::Color(kText), Gdiplus::Color(kText));
        button.SetFont(InstalledFace(), 10, Gdiplus::FontStyleRegular, 1, 1);
    };
    CNCButton button;
    makeButton(button);
    // The last argument picks the language a caption belongs to. A very narrow text for 1 and a
    // very wide one for 0 let the width of the ink tell which of them was drawn.
    button.SetCaption(L"I", 0, 1);
    button.SetCaption(L"WWWWWW", 0, 0);
    struct Case
    {
        unsigned long ulLanguage;
        bool bWide;
    };
    for (const Case& c : {Case{1, false}, Case{0, true}})
    {
        // The language status is static and shared by the buttons, so it applies to this drawing
        // without touching the object.
        CNCButton::SetLanguageStatus((long)c.ulLanguage);
        Canvas canvas(160, 60);
        Draw(button, canvas);
        const CRect ink = canvas.BoundsOfOther(RGB(255, 255, 255));
        // This check is fatal because an empty rectangle has width 0 and would pass as the narrow
        // caption.
        ASSERT_FALSE(ink.IsRectEmpty()) << c.ulLanguage;
        EXPECT_EQ(c.bWide, ink.Width() > 30) << "language " << c.ulLanguage << ": ink " << ink.Width();
        EXPECT_NEAR(80, ink.CenterPoint().x, 3) << "centred";
    }
    // Put back to 1 after the loop, which ended on 0: the caption set below belongs to language 1,
    // and the static value would otherwise carry over into later tests.
    CNCButton::SetLanguageStatus(1);
    EXPECT_TRUE(CNCButton::GetLanguageStatus());

    // A sub-caption takes the top third; the caption moves into the rest, its offset y set to 5.
    CNCButton trade;
    makeButton(trade);
    trade.SetCaption(L"BUY", 0, 1);
    // The caption is drawn alone first, to give the position that the drawing with a sub-caption
    // is compared with.
    Canvas plain(160, 60);
    Draw(trade, plain);
    const CRect plainInk = plain.BoundsOfOther(RGB(255, 255, 255));
    trade.SetSubCaption(L"123.400");
    CNCButton::T_NcFont subFont;
    subFont.m_StrName = InstalledFace();
    subFont.m_Size = 7;
    trade.SetSubFont(subFont);
    Canvas withSub(160, 60);
    Draw(trade, withSub);
    EXPECT_EQ(5, trade.m_ptTextOff.y);
    // The bounds enclose both texts, so the top edge comes from the sub-caption and the bottom
    // edge from the caption.
    const CRect subInk = withSub.BoundsOfOther(RGB(255, 255, 255));
    EXPECT_LT(subInk.top, plainInk.top) << "the sub-caption sits above where the caption was";
    EXPECT_GT(subInk.bottom, plainInk.bottom) << "the caption moved down";

    // Disabled: grey captions.
    trade.EnableButton(FALSE, 0);
    Canvas disabled(160, 60);
    Draw(trade, disabled);
    // Text edges may be smoothed into other shades, so some pixels of the exact grey are enough,
    // while the normal text colour must be gone completely.
    EXPECT_GT(disabled.Count(CRect(0, 0, 160, 60), RGB(0x80, 0x80, 0x80)), 0);
    EXPECT_EQ(0, disabled.Count(CRect(0, 0, 160, 60), kText));
}

TEST(NCButton, LongCaptionsAreCut)
{
    CProbe probe;
    struct Case
    {
        const char* label;
        const wchar_t* text;
        // The layout is the space available and the measured rectangle is the whole text on one
        // line. The layout height divided by the measured height gives the lines that fit, and
        // their number times the layout width gives the room: 40 / 20 = 2 lines of 50 make 100.
        Gdiplus::RectF layout;
        Gdiplus::RectF measured;
        const wchar_t* expected;
    };
    // The text is left whole when there is nothing sensible to cut: it fits, it is empty, the
    // measured height is 0, a byte is narrower than a pixel (9 / 10), or the count to keep falls
    // below one. For the last, 30 / 10 - 2 = 1, and half of that rounds down to 0.
    const Case cases[] = {
        // 10 bytes of 10 pixels in a 50-pixel line: keep (50 / 10 - 2) / 2 = 1.
        {"cut", L"ABCDEFGHIJ", {0, 0, 50, 20}, {0, 0, 100, 20}, L"A..."},
        // Two lines of 50: room 100, keep (100 / 10 - 2) / 2 = 4; fits exactly, so kept whole.
        {"two lines hold it", L"ABCDEFGHIJ", {0, 0, 50, 40}, {0, 0, 100, 20}, L"ABCDEFGHIJ"},
        {"wider than two lines", L"ABCDEFGHIJKL", {0, 0, 50, 40}, {0, 0, 120, 20}, L"ABCD..."},
        // Chinese characters are two bytes each in code page 936.
        {"per-byte width below a pixel", L"ABCDEFGHIJ", {0, 0, 5, 20}, {0, 0, 9, 20}, L"ABCDEFGHIJ"},
        {"fits", L"ABC", {0, 0, 100, 20}, {0, 0, 30, 20}, L"ABC"},
        {"no measured area", L"ABC", {0, 0, 10, 20}, {0, 0, 30, 0}, L"ABC"},
        {"empty", L"", {0, 0, 10, 20}, {0, 0, 30, 20}, L""},
        {"keep below one", L"ABCDEFGHIJ", {0, 0, 30, 20}, {0, 0, 100, 20}, L"ABCDEFGHIJ"},
    };
    for (const Case& c : cases)
    {
        // CheckCaptionLen shortens the string in place, so it works on a copy of the table's text.
        CString text = c.text;
        probe.CheckCaptionLen(text, c.layout, c.measured);
        EXPECT_EQ(std::wstring(c.expected), std::wstring((const wchar_t*)text)) << c.label;
    }
}

TEST(NCButton, SelectionFlags)
{
    struct Case
    {
        const char* label;
        const wchar_t* flags;
        // ulSelect is matched against the mask for kind 1 and ulHot for kind 2.
        unsigned long ulSelect, ulHot;
        unsigned int uIndex;
        int nKind, nMask;
        bool bChange;
        BOOL bEnabled;
    };
    // The number after the colon becomes the mask, and a shared bit turns the change status on: 72
    // is 64 + 8, so a hot value of 64 matches and 1 does not. The word sets the kind regardless of
    // case. Kind 1 can also disable the button by uIndex: with "a" it is enabled at 2 and disabled
    // at 3. With kind 0 a matching mask has no effect, as "other(x:24)" shows.
    const Case cases[] = {
        {"hot selection", L"hotselect(x:72)", 0, 64, 5, 2, 72, true, TRUE},
        {"hot selection, no flag", L"hotselect(x:72)", 0, 1, 5, 2, 72, false, TRUE},
        {"index selection enabled by its status", L"indexselect(a:72)", 8, 0, 2, 1, 72, true, TRUE},
        {"index selection, other status", L"indexselect(a:72)", 0, 0, 3, 1, 72, false, FALSE},
        {"default status 5 disables", L"IndexSelect(:40)", 0, 0, 5, 1, 40, false, FALSE},
        {"dynamic selection, unknown mask leaves it enabled", L"dynamicselect(q:7)", 1, 0, 9, 1, 7, true, TRUE},
        {"unreadable number", L"hotselect(x:zz)", 0, 0xFF, 5, 2, 0, false, TRUE},
        {"other word keeps the kind, takes the mask", L"other(x:24)", 24, 24, 5, 0, 24, false, TRUE},
        {"no parentheses", L"hotselect 72", 0, 0, 5, 0, 0, false, TRUE},
    };
    for (const Case& c : cases)
    {
        CNCButton button;
        CRect rect(0, 0, 10, 10);
        // The flag text is parsed during creation, so kind and mask can be checked before a status
        // has been set.
        button.CreateButton(L"", &rect, NULL, NULL, 1, kId, NULL, NULL, c.flags);
        EXPECT_EQ(c.nKind, button.m_nSelKind) << c.label;
        EXPECT_EQ(c.nMask, button.m_nSelMask) << c.label;
        button.SetSelectStockFlagAndDaPanStatus(c.ulSelect, c.ulHot, c.uIndex);
        Canvas canvas(10, 10);
        // Change status and enabled state are read after a paint, so the expected values are those
        // of a button that has been drawn.
        Draw(button, canvas);
        EXPECT_EQ(c.bChange, button.GetChangeStatus()) << c.label;
        EXPECT_EQ(c.bEnabled, button.IsEnable()) << c.label;
    }
}

// Refresh paints double-buffered into the parent's client area, the rest of the memory bitmap
// in the button's background colour; a system button with index 2 turns to 3 for good once
// it finds the parent maximised.
TEST(NCButton, RefreshPaintsIntoTheParentAndTurnsTheRestoreGlyph)
{
    Host host;
    host.parent.ModifyStyle(0, WS_CLIPCHILDREN);
    host.button.SetClientDC(TRUE);
    host.button.SetTextBkgColor(Gdiplus::Color(0x00336699), Gdiplus::Color(0x00993366), Gdiplus::Color(0));
    // The caption is emptied because the sampled point (50, 25) is the button's centre, where text
    // would hide the background.
    host.button.SetCaption(L"", 0, 1);
    // Paint messages still waiting for the parent are handled first; coming after Refresh they
    // could cover what it drew.
    fwtest::PumpPending();
    host.button.Refresh();
    Canvas screen(400, 300);
    CDC* pDC = host.parent.GetDC();
    // The parent's client area is copied into a canvas, where single pixels can be read and
    // compared. The copy is a snapshot and has to be taken again after a repaint.
    screen.DC().BitBlt(0, 0, 400, 300, pDC, 0, 0, SRCCOPY);
    host.parent.ReleaseDC(pDC);
    EXPECT_EQ(Hex(0x336699), Hex(screen.Pixel(50, 25)));
    // No Refresh follows this call: with an argument of 1 the hover itself repaints, and the
    // second background colour appears.
    host.button.MouseHover(1);
    pDC = host.parent.GetDC();
    screen.DC().BitBlt(0, 0, 400, 300, pDC, 0, 0, SRCCOPY);
    host.parent.ReleaseDC(pDC);
    EXPECT_EQ(Hex(0x993366), Hex(screen.Pixel(50, 25))) << "hover repaints";

    // The look of a trade button, for the picture.
    host.button.SetCaption(L"BUY", 0, 1);
    host.button.SetSubCaption(L"123.400");
    CNCButton::T_NcFont face;
    face.m_StrName = InstalledFace();
    face.m_Size = 12;
    host.button.SetFont(face);
    face.m_Size = 7;
    host.button.SetSubFont(face);
    host.button.SetTextColor(Gdiplus::Color(0x000001F6), Gdiplus::Color(0x00FFFFFF), Gdiplus::Color(0x00FFFFFF));
    host.button.MouseLeave(1);
    SaveShot(host.parent, "nc_button");

    // Four glyph columns of 10 x 10, one row: column 3 is blue.
    std::unique_ptr<Gdiplus::Bitmap> glyphs(new Gdiplus::Bitmap(40, 10, PixelFormat32bppARGB));
    {
        // The inner block ends the graphics before the button uses the bitmap, so the glyphs are
        // fully drawn and the bitmap is free for other use.
        Gdiplus::Graphics graphics(glyphs.get());
        for (int i = 0; i < 4; ++i)
        {
            const COLORREF cr = kRows[i];
            Gdiplus::SolidBrush brush(Gdiplus::Color(255, GetRValue(cr), GetGValue(cr), GetBValue(cr)));
            graphics.FillRectangle(&brush, i * 10, 0, 10, 10);
        }
    }
    CNCButton sys;
    CRect rect(100, 100, 120, 120);
    sys.CreateButton(L"", &rect, &host.parent, glyphs.get(), 1, 9001);
    sys.SetClientDC(TRUE);
    sys.SetSysIndex(2);
    sys.Refresh();
    EXPECT_EQ(2, sys.GetSysIndex()) << "not maximised";
    // This sets the style bit without resizing the window, so the button's position and the area
    // copied below stay as they were.
    host.parent.ModifyStyle(0, WS_MAXIMIZE);
    sys.Refresh();
    EXPECT_EQ(3, sys.GetSysIndex());
    pDC = host.parent.GetDC();
    screen.DC().BitBlt(0, 0, 400, 300, pDC, 0, 0, SRCCOPY);
    host.parent.ReleaseDC(pDC);
    // Index 3 selects the pixels x 20 to 29 of the glyph bitmap, painted in kRows[2], so the
    // column index counts from 1.
    EXPECT_EQ(Hex(kRows[2]), Hex(screen.Pixel(110, 110))) << "glyph column 3";
    host.parent.ModifyStyle(WS_MAXIMIZE, 0);
    sys.Refresh();
    EXPECT_EQ(3, sys.GetSysIndex()) << "stays 3 after the restore";
}

TEST(NCButton, CopiesCarryEveryFieldAndOwnTheirImages)
{
    CNCButton original;
    CRect rect(1, 2, 3, 4);
    original.CreateButton(L"买入", &rect, NULL, NULL, 3, 8441);
    original.SetSubCaption(L"123.400");
    original.SetUserData(7, "extra");
    original.SetGroupId(3);
    original.m_clrBtnBkg = RGB(1, 2, 3);

    // This runs the copy constructor; the assignment operator is tried further down with the
    // shared image.
    CNCButton copy = original;
    EXPECT_EQ(CString(L"买入"), copy.GetCaption());
    EXPECT_EQ(CString(L"123.400"), copy.GetSubCaption());
    EXPECT_EQ(rect, copy.GetRect());
    EXPECT_EQ(8441u, copy.GetControlId());
    EXPECT_EQ(7, copy.GetUserData());
    EXPECT_EQ("extra", copy.GetExtraData());
    EXPECT_EQ(3, copy.GetGroupId());
    EXPECT_EQ(RGB(1, 2, 3), copy.m_clrBtnBkg);

    // Shared when the caller keeps the images, cloned when the button owns them.
    auto strip = MakeStrip(1);
    original.SetImage(strip.get());
    CNCButton shared;
    shared = original;
    // The original has no auto-free set, so the copy takes the same pointer and the strip still
    // belongs to the test.
    EXPECT_EQ(strip.get(), shared.GetImage());
    CNCButton* pOwner = new CNCButton;
    // release() gives up the test's ownership, and the auto-free setting that follows makes the
    // button responsible for deleting the image.
    pOwner->SetImage(MakeStrip(1).release());
    pOwner->SetAutoFreeImage(TRUE);
    {
        CNCButton ownCopy(*pOwner);
        EXPECT_NE(nullptr, ownCopy.GetImage());
        // Two owners of one bitmap would delete it twice. The copy therefore has its own clone,
        // which goes with the inner block while the original's image lives on until pOwner is
        // deleted.
        EXPECT_NE(pOwner->GetImage(), ownCopy.GetImage());
    }
    delete pOwner;  // its image is still its own
}
