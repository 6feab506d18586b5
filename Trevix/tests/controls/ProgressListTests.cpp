// The text progress bar and the owner-drawn list box: bar widths and repaints, the text over
// the bar, item records and their lifetime, and item drawing read back from the screen.
#include "ClientCapture.h"
#include "StageTest.h"
#include <Trevix/ListBoxEx.h>
#include <Trevix/LayoutMessages.h>
#include <Trevix/TextProgressCtrl.h>

namespace
{
// The four colours all differ, so a pixel's exact colour tells whether the bar, the rest, or the
// text over either of them was drawn there.
const COLORREF kBar = RGB(0, 0, 160);
const COLORREF kRest = RGB(0, 160, 0);
const COLORREF kTextOverBar = RGB(255, 255, 0);
const COLORREF kTextOverRest = RGB(255, 0, 255);

class ProgressTest : public StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // The control is 100 pixels wide, so a bar width reads as a percentage of the range:
        // position 50 in 0 to 200 gives 50 * 100 / 200 = 25 pixels.
        ASSERT_TRUE(m_progress.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 30), &m_parent, 401));
        m_progress.SetForeColour(kBar);
        m_progress.SetBkColour(kRest);
        m_progress.SetTextBkColour(kTextOverBar);
        m_progress.SetTextForeColour(kTextOverRest);
        // With nothing but WM_PAINT kept, the number of recorded messages is the number of
        // repaints.
        m_recorder.Keep({WM_PAINT});
        m_recorder.Spy(m_progress.m_hWnd, "progress");
        fwtest::PumpPending();
    }
    void TearDown() override
    {
        // The spy comes off while m_hWnd still names the window; after DestroyWindow the handle is
        // gone.
        m_recorder.Unspy(m_progress.m_hWnd);
        m_progress.DestroyWindow();
        StageTest::TearDown();
    }
    // Answers the repaints since the last call. Pumping comes first because Windows delivers
    // WM_PAINT only once the queue holds nothing more urgent, and clearing afterwards starts the
    // next count at zero.
    size_t Paints()
    {
        fwtest::PumpPending();
        const size_t n = m_recorder.Messages().size();
        m_recorder.Clear();
        return n;
    }
    CTextProgressCtrl m_progress;
    fwtest::MessageRecorder m_recorder;
};
}

TEST(TextProgressCtrl, SetPosBeforeTheWindowAnswersMinusOne)
{
    CTextProgressCtrl progress;
    // Without a window SetPos answers -1 in place of an old position and does not store the new
    // one, so GetPos stays 0.
    EXPECT_EQ(-1, progress.SetPos(5));
    EXPECT_EQ(0, progress.GetPos());
}

TEST_F(ProgressTest, RepaintsOnlyWhenTheBarWidthChanges)
{
    m_progress.SetRange(0, 200);
    struct Case
    {
        int nPos;
        int nWidth;
        size_t nPaints;
    };
    // Widths are cut down to whole pixels: 51 * 100 / 200 is 25.5 and stays at 25, so no repaint
    // follows, while 52 gives 26 and needs one.
    const Case cases[] = {{50, 25, 1}, {51, 25, 0}, {52, 26, 1}, {53, 26, 0}, {200, 100, 1}, {0, 0, 1}};
    // Throws away the paints caused by creation, the colours and SetRange, so that the first case
    // counts only its own.
    Paints();
    int nOld = m_progress.GetPos();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nPos);
        // SetPos answers the position it replaces, so each case is checked against the one before
        // it.
        EXPECT_EQ(nOld, m_progress.SetPos(c.nPos));
        EXPECT_EQ(c.nWidth, m_progress.GetBarWidth());
        EXPECT_EQ(c.nPaints, Paints());
        nOld = c.nPos;
    }
    EXPECT_EQ(CString(L"0/200"), m_progress.GetPosText());

    // A new size forgets the bar's width: the next position repaints even at the same width.
    m_progress.MoveWindow(10, 10, 200, 20);
    EXPECT_EQ(-1, m_progress.GetBarWidth());
    // Drains the repaint caused by the resize itself; the count below then belongs to SetPos
    // alone.
    Paints();
    m_progress.SetPos(0);
    EXPECT_EQ(0, m_progress.GetBarWidth());
    EXPECT_EQ(1u, Paints());
}

TEST_F(ProgressTest, WidthTimesPositionDoesNotOverflow)
{
    m_progress.SetRange32(0, 2000000000);
    // 1500000000 * 100 is far beyond 32 bits, so the product needs a wider type before the
    // division by 2000000000 brings it back to 75.
    m_progress.SetPos(1500000000);
    EXPECT_EQ(75, m_progress.GetBarWidth());
    m_progress.SetRange32(-2000000000, 0);
    // The width is measured from the minimum: -1000000000 lies 1000000000 above -2000000000, half
    // of the span, which gives 50.
    m_progress.SetPos(-1000000000);
    EXPECT_EQ(50, m_progress.GetBarWidth());
}

TEST_F(ProgressTest, StepsAndOffsets)
{
    m_progress.SetRange(0, 100);
    // SetStep answers the step it replaces, which is 1 on a new control.
    EXPECT_EQ(1, m_progress.SetStep(10));
    m_progress.StepIt();
    m_progress.StepIt();
    m_progress.OffsetPos(-5);
    // Two steps of 10 and an offset of -5 from 0 make 15.
    EXPECT_EQ(15, m_progress.GetPos());
    int nLower = -1, nUpper = -1;
    m_progress.GetRange32(nLower, nUpper);
    EXPECT_EQ(0, nLower);
    EXPECT_EQ(100, nUpper);
    wchar_t buffer[16] = L"x";
    // The bar's text is not offered as window text: WM_GETTEXT answers 0 and leaves the caller's
    // buffer as it was, so the "x" survives.
    EXPECT_EQ(0, m_progress.SendMessage(WM_GETTEXT, 16, (LPARAM)buffer));
    EXPECT_STREQ(L"x", buffer);
}

TEST_F(ProgressTest, TextChangesColourWhereTheBarLies)
{
    m_progress.SetRange(0, 200);
    // Half of the range puts the bar's edge at 100 * 100 / 200 = 50, in the middle of the centred
    // text.
    m_progress.SetPos(100);
    std::unique_ptr<fwtest::Canvas> canvas = Capture(m_progress);
    // The two samples lie near the left and right ends, clear of the text in the middle.
    EXPECT_EQ(Hex(kBar), Hex(canvas->Pixel(2, 2)));
    EXPECT_EQ(Hex(kRest), Hex(canvas->Pixel(97, 2)));
    // "100/200" straddles the middle: its left part over the bar, its right part over the rest.
    EXPECT_GT(canvas->Count(CRect(0, 0, 50, 20), kTextOverBar), 3);
    // A count of zero on each wrong side means the text colour changes exactly at x = 50, even
    // inside a character that crosses the edge.
    EXPECT_EQ(0, canvas->Count(CRect(0, 0, 50, 20), kTextOverRest));
    EXPECT_GT(canvas->Count(CRect(50, 0, 100, 20), kTextOverRest), 3);
    EXPECT_EQ(0, canvas->Count(CRect(50, 0, 100, 20), kTextOverBar));

    // The text is centred at the width the parent's font gives it.
    CFont* pFont = m_parent.GetFont();
    // The measurement uses the parent's font as the control does; if the parent has none, the
    // canvas keeps the font it already has.
    CFont* pOld = pFont != NULL ? canvas->DC().SelectObject(pFont) : NULL;
    const CSize extent = canvas->DC().GetTextExtent(L"100/200");
    if (pOld != NULL)
        canvas->DC().SelectObject(pOld);
    // The bounds start inside out, left at 100 and right at -1, so the first text pixel sets both.
    // The right bound is exclusive, hence x + 1 below and a width of nRight - nLeft.
    int nLeft = 100, nRight = -1;
    for (int y = 0; y < canvas->Height(); ++y)
        for (int x = 0; x < canvas->Width(); ++x)
        {
            const COLORREF clr = canvas->Pixel(x, y);
            if (clr == kTextOverBar || clr == kTextOverRest)
            {
                nLeft = std::min(nLeft, x);
                nRight = std::max(nRight, x + 1);
            }
        }
    // The measured extent includes the blank margins around the characters, so the coloured pixels
    // may be narrower than it but not wider.
    EXPECT_LE(nRight - nLeft, extent.cx);
    EXPECT_GE(nRight - nLeft, extent.cx * 2 / 3);
    EXPECT_NEAR(50, (nLeft + nRight) / 2, 3);
    SavePicture(m_parent, L"progress.png");
}

TEST_F(ProgressTest, EmptyAndInvertedRanges)
{
    // Maximum equal to the minimum: an empty bar and "position/maximum".
    m_progress.SetRange(7, 7);
    m_progress.SetPos(7);
    std::unique_ptr<fwtest::Canvas> canvas = Capture(m_progress);
    EXPECT_EQ(0, canvas->Count(CRect(0, 0, 100, 20), kBar));
    EXPECT_GT(canvas->Count(CRect(0, 0, 100, 20), kTextOverRest), 3);

    // A text of the caller's, then back to the numbers; hidden text.
    m_progress.SetText(L"导出");
    canvas = Capture(m_progress);
    EXPECT_GT(canvas->Count(CRect(0, 0, 100, 20), kTextOverRest), 3);
    m_progress.SetShowText(0);
    canvas = Capture(m_progress);
    EXPECT_EQ(0, canvas->Count(CRect(0, 0, 100, 20), kTextOverRest));
    m_progress.SetShowText(1);

    // Maximum below the minimum: nothing is drawn (the new colours appear nowhere).
    m_progress.SetRange(10, 0);
    // Fresh colours are needed here: pixels in the old ones could remain from an earlier paint,
    // but pixels in these could come only from a new one.
    m_progress.SetForeColour(RGB(200, 0, 0));
    m_progress.SetBkColour(RGB(0, 200, 200));
    canvas = Capture(m_progress);
    EXPECT_EQ(0, canvas->Count(CRect(0, 0, 100, 20), RGB(200, 0, 0)));
    EXPECT_EQ(0, canvas->Count(CRect(0, 0, 100, 20), RGB(0, 200, 200)));
}

// ---- List box ---------------------------------------------------------------------------------------------

namespace
{
// A main frame that answers the list box's font question with a large font.
class CFontFrame : public CWnd
{
public:
    CFont m_font;
    int m_nAsked = 0;

protected:
    // The answer is the address of a CFont object, not an HFONT, and the frame keeps ownership, so
    // m_font has to outlive any drawing that uses it.
    afx_msg LRESULT OnGetFont(WPARAM, LPARAM)
    {
        ++m_nAsked;
        return reinterpret_cast<LRESULT>(&m_font);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFontFrame, CWnd)
    ON_MESSAGE(0x712, &CFontFrame::OnGetFont)
END_MESSAGE_MAP()

class ListBoxTest : public StageTest
{
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // LBS_NOINTEGRALHEIGHT keeps the height at 140 instead of rounding it to whole rows, which
        // leaves empty space below the four items for the background check.
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                                  CRect(10, 10, 210, 150), &m_parent, 501));
        // Rows of 22 pixels put item n at n * 22, so item 3 covers y from 66 up to 88. The pixel
        // tests rely on this.
        m_list.SetItemHeight(0, 22);
        for (const wchar_t* pszText : {L"买入 IF2603", L"卖出 IC2603", L"撤单", L"全撤"})
            m_list.AddString(pszText);
    }
    void TearDown() override
    {
        // The main frame binding is static and would outlast the fixture, so it is cleared for the
        // next test.
        CLayoutHost::SetMainFrame(NULL);
        m_list.DestroyWindow();
        StageTest::TearDown();
    }
    // The bounding box of the pixels of one colour inside a rectangle.
    static CRect InkOf(fwtest::Canvas& canvas, const CRect& rect, COLORREF clr)
    {
        // Stays empty when the colour is not found, which callers test with IsRectEmpty.
        CRect ink;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                if (canvas.Pixel(x, y) == clr)
                {
                    const CRect one(x, y, x + 1, y + 1);
                    if (ink.IsRectEmpty())
                        ink = one;
                    else
                        ink.UnionRect(ink, one);
                }
        return ink;
    }
    CListBoxEx m_list;
};
}

TEST_F(ListBoxTest, RecordsAreFreedWithTheirItemsAndWhenReplaced)
{
    EXPECT_EQ(0u, m_list.GetRecordCount());
    m_list.SetItemColor(0, RGB(0, 200, 0), 0, EHKTType1);
    // The type of the last argument picks the overload: an EHKT value stores a type and NoMarker,
    // a long stores a marker and EHKTNone. The L suffix is what makes 11 a marker.
    m_list.SetItemColor(1, RGB(0, 200, 0), 0, 11L);
    ASSERT_EQ(2u, m_list.GetRecordCount());
    EXPECT_EQ(EHKTType1, m_list.GetItemColor(0)->m_eType);
    EXPECT_EQ(long(CListBoxEx::NoMarker), m_list.GetItemColor(0)->m_lMarker);
    EXPECT_EQ(EHKTNone, m_list.GetItemColor(1)->m_eType);
    EXPECT_EQ(11, m_list.GetItemColor(1)->m_lMarker);
    EXPECT_EQ(nullptr, m_list.GetItemColor(2));

    m_list.SetItemColor(0, RGB(0, 0, 200), 0, 12L);
    EXPECT_EQ(2u, m_list.GetRecordCount()) << "the replaced record is freed";
    EXPECT_EQ(LB_ERR, m_list.SetItemColor(9, 0, 0, EHKTType0)) << "no such item";
    // The refused call for item 9 leaves no record behind.
    EXPECT_EQ(2u, m_list.GetRecordCount());

    m_list.DeleteString(0);
    // Item 0 takes its record with it, leaving the one that belonged to item 1; that item now has
    // index 0.
    EXPECT_EQ(1u, m_list.GetRecordCount());
    // A second record is added so that ResetContent has more than one to free.
    m_list.SetItemColor(2, 0, 0, EHKTType3);
    m_list.ResetContent();
    EXPECT_EQ(0u, m_list.GetRecordCount());

    m_list.AddString(L"x");
    m_list.SetItemColor(0, 0, 0, EHKTType0);
    m_list.DestroyWindow();
    EXPECT_EQ(0u, m_list.GetRecordCount()) << "destroying the list frees its records";
}

TEST_F(ListBoxTest, DrawsPicturesTextsAndPlainItems)
{
    const COLORREF clrText = RGB(0, 220, 0);
    m_list.SetItemColor(0, clrText, RGB(1, 2, 3), EHKTType1);
    m_list.SetItemColor(1, clrText, RGB(1, 2, 3), 10L);
    m_list.SetItemColor(2, clrText, RGB(1, 2, 3), EHKTType4);
    std::unique_ptr<fwtest::Canvas> canvas = Capture(m_list);
    // A COLORREF holds blue in the high byte, so 0x1E1819 is red 0x19, green 0x18, blue 0x1E.
    EXPECT_EQ(Hex(0x1E1819), Hex(m_list.GetBkColor()));
    // The background passed in, RGB(1, 2, 3), does not survive: drawing the item writes the list's
    // colour into its record.
    EXPECT_EQ(Hex(m_list.GetBkColor()), Hex(m_list.GetItemColor(0)->m_clrBack)) << "the list's colour when drawn";

    struct Case
    {
        const char* label;
        int nItem;
        COLORREF clrPicture;
    };
    const Case cases[] = {
        {"type 1", 0, RGB(0x25, 0xA2, 0x44)},
        {"marker 10", 1, RGB(0xD0, 0x3B, 0x3B)},
        {"type 4 shows type 2", 2, RGB(0xE8, 0xA3, 0x17)},
        {"no record: grey box", 3, RGB(0x96, 0x96, 0x96)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Each row is 22 high and has the picture in x 0 to 15, a gap up to 20 and the text from
        // 21 on.
        const int nTop = c.nItem * 22;
        EXPECT_GT(canvas->Count(CRect(0, nTop, 16, nTop + 22), c.clrPicture), 20);
        EXPECT_EQ(0, canvas->Count(CRect(16, nTop, 21, nTop + 22), c.clrPicture)) << "the column is 16 wide";
    }
    EXPECT_EQ(0, canvas->Count(CRect(0, 0, 16, 22), RGB(0xD0, 0x3B, 0x3B))) << "a type record shows no marker";
    EXPECT_GT(canvas->Count(CRect(21, 0, 200, 22), clrText), 10);
    EXPECT_EQ(Hex(m_list.GetBkColor()), Hex(canvas->Pixel(190, 11))) << "text background";
    EXPECT_GT(canvas->Count(CRect(0, 66, 16, 88), RGB(255, 0, 0)), 3) << "the red D";
    EXPECT_GT(canvas->Count(CRect(21, 66, 200, 88), RGB(0, 0, 200)), 10) << "blue text";
    EXPECT_EQ(Hex(m_list.GetBkColor()), Hex(canvas->Pixel(100, canvas->Height() - 2))) << "below the items";

    m_list.SetCurSel(0);
    canvas = Capture(m_list);
    EXPECT_GT(canvas->Count(CRect(21, 0, 200, 22), RGB(255, 0, 0)), 10) << "selected: red over the text";
    SavePicture(m_parent, L"list_box.png");
}

TEST_F(ListBoxTest, ASelectedPlainItemTakesTheMainFramesFont)
{
    // Item 3 has no colour record, which makes it a plain item.
    m_list.SetCurSel(3);
    std::unique_ptr<fwtest::Canvas> canvas = Capture(m_list);
    const CRect rcText(21, 66, 200, 88);
    EXPECT_EQ(Hex(RGB(0, 0, 0)), Hex(canvas->Pixel(190, 77))) << "black behind the text";
    // The width in the ordinary font is the baseline that the larger font is compared with below.
    const CRect rcPlain = InkOf(*canvas, rcText, RGB(255, 255, 0));
    ASSERT_FALSE(rcPlain.IsRectEmpty()) << "yellow text";

    CFontFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), L"frame", WS_CHILD, CRect(0, 0, 1, 1), &m_parent, 0));
    frame.m_font.CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"宋体");
    CLayoutHost::SetMainFrame(&frame);
    canvas = Capture(m_list);
    const CRect rcLarge = InkOf(*canvas, rcText, RGB(255, 255, 0));
    EXPECT_GT(frame.m_nAsked, 0);
    EXPECT_GT(rcLarge.Width(), rcPlain.Width()) << "the frame's larger font";
    // The frame is a local object, so it is unbound before its window is destroyed and before it
    // goes out of scope.
    CLayoutHost::SetMainFrame(NULL);
    frame.DestroyWindow();
}

namespace
{
// The source hands out this font's address, so it lives at namespace scope and not inside the
// test.
CFont g_sourceFont;
int g_nSourceAsked = 0;

CFont* TestFontSource()
{
    ++g_nSourceAsked;
    return &g_sourceFont;
}
} // namespace

// The list asks a source it is given, not the containers: the library's containers give it the
// bound main frame's answer, a program may give it another.
TEST_F(ListBoxTest, ASelectedPlainItemTakesTheFontOfItsSource)
{
    // The source is static and shared by every list, so the library's own is remembered here and
    // put back after the capture.
    const CListBoxEx::PFN_SelectedFont pfnLibrary = CListBoxEx::GetSelectedFontSource();
    ASSERT_NE(nullptr, pfnLibrary) << "the containers set one while the library loads";
    m_list.SetCurSel(3);
    const CRect rcText(21, 66, 200, 88);
    const CRect rcPlain = InkOf(*Capture(m_list), rcText, RGB(255, 255, 0));
    ASSERT_FALSE(rcPlain.IsRectEmpty()) << "yellow text";

    g_sourceFont.CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"宋体");
    g_nSourceAsked = 0;
    CListBoxEx::SetSelectedFontSource(&TestFontSource);
    const CRect rcLarge = InkOf(*Capture(m_list), rcText, RGB(255, 255, 0));
    // The library's source returns before the font is deleted, so no later drawing can ask for a
    // font that no longer exists.
    CListBoxEx::SetSelectedFontSource(pfnLibrary);
    g_sourceFont.DeleteObject();
    EXPECT_GT(g_nSourceAsked, 0);
    EXPECT_GT(rcLarge.Width(), rcPlain.Width()) << "the source's larger font";
}
