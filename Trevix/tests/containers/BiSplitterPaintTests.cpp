// CBiSplitterWnd's painting on memory canvases: the gap's colours, borders and captions, the
// Marlett glyphs of the grip and close buttons, and a screenshot of a furnished splitter.
#include "SplitterFixture.h"
#include <fwtest/Canvas.h>

using fwtest::Canvas;

namespace
{
TEST(BiSplitterPaint, GapTakesTheSkinBorderAndTheHostColour)
{
    SplitHost host;
    host.pSplit->SetSplitterPos(300);
    Canvas canvas(600, 400, RGB(1, 2, 3));
    host.pSplit->DrawSplitterGap(&canvas.DC(), CRect(300, 0, 308, 400));
    EXPECT_EQ(Hex(RGB(0xD7, 0xD7, 0xD7)), Hex(canvas.Pixel(300, 10)));   // white skin, key 24
    EXPECT_EQ(Hex(RGB(0xD7, 0xD7, 0xD7)), Hex(canvas.Pixel(307, 399)));
    EXPECT_EQ(Hex(host.frame.m_crStrip), Hex(canvas.Pixel(303, 200)));
    EXPECT_EQ(Hex(RGB(1, 2, 3)), Hex(canvas.Pixel(308, 200)));
    // Without a bound main frame the inside is black.
    CLayoutHost::SetMainFrame(NULL);
    host.pSplit->DrawSplitterGap(&canvas.DC(), CRect(300, 0, 308, 400));
    EXPECT_EQ(Hex(RGB(0, 0, 0)), Hex(canvas.Pixel(303, 200)));
}

TEST(BiSplitterPaint, BordersAndCaptionFollowThePaneStyle)
{
    SplitParams params;
    params.aPaneStyles[0] = 2 | CBiSplitterWnd::PS_SMALLCAPTION | 0x4;
    params.aPaneStyles[1] = 1;
    SplitHost host(params);
    host.pSplit->SetSplitterPos(300);
    host.pSplit->SetPaneCaptionText(0, L"窗格标题");
    Canvas canvas(600, 400, RGB(1, 2, 3));
    host.pSplit->DrawPane(&canvas.DC(), 0);
    host.pSplit->DrawPane(&canvas.DC(), 1);
    const COLORREF crLine = host.pSplit->m_clrLine;
    // Flat double border round pane 0, single round pane 1.
    EXPECT_EQ(Hex(crLine), Hex(canvas.Pixel(0, 200)));
    EXPECT_EQ(Hex(crLine), Hex(canvas.Pixel(1, 200)));
    EXPECT_EQ(Hex(crLine), Hex(canvas.Pixel(304, 200)));
    EXPECT_EQ(Hex(RGB(1, 2, 3)), Hex(canvas.Pixel(305, 200)));
    // The caption: face colour above a one-pixel line at its bottom row.
    const CRect rcCaption = host.pSplit->m_aPane[0].m_rcCaption;
    EXPECT_EQ(Hex(host.pSplit->m_clrFace), Hex(canvas.Pixel(rcCaption.right - 2, rcCaption.top + 1)));
    EXPECT_EQ(Hex(crLine), Hex(canvas.Pixel(rcCaption.right - 2, rcCaption.bottom - 1)));
    // Some caption text was drawn (not face colour) near the left of the caption.
    int nInk = 0;
    for (int x = rcCaption.left + 2; x < rcCaption.left + 60; ++x)
        for (int y = rcCaption.top; y < rcCaption.bottom - 1; ++y)
            nInk += canvas.Pixel(x, y) != host.pSplit->m_clrFace ? 1 : 0;
    EXPECT_GT(nInk, 10);
}

// The rows of a glyph drawn into a button: the number of black pixels in each row.
std::vector<int> InkRows(Canvas& canvas, const CRect& rect)
{
    std::vector<int> rows;
    for (int y = rect.top; y < rect.bottom; ++y)
    {
        int nInk = 0;
        for (int x = rect.left; x < rect.right; ++x)
            nInk += canvas.Pixel(x, y) == RGB(0, 0, 0) ? 1 : 0;
        if (nInk > 0)
            rows.push_back(nInk);
    }
    return rows;
}

std::vector<int> InkColumns(Canvas& canvas, const CRect& rect)
{
    std::vector<int> columns;
    for (int x = rect.left; x < rect.right; ++x)
    {
        int nInk = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            nInk += canvas.Pixel(x, y) == RGB(0, 0, 0) ? 1 : 0;
        if (nInk > 0)
            columns.push_back(nInk);
    }
    return columns;
}

TEST(BiSplitterPaint, GripGlyphsPointTheWayThePaneGoes)
{
    struct Case
    {
        const char* label;
        UINT nStyles;
        int nPane;
        BOOL bGripped;
        char cTip;   // where the triangle's tip is: 'u'p, 'd'own, 'l'eft, 'r'ight
    } cases[] = {
        {"stacked, first pane", CBiSplitterWnd::SS_HORZ, 0, FALSE, 'u'},
        {"stacked, first pane gripped", CBiSplitterWnd::SS_HORZ, 0, TRUE, 'd'},
        {"stacked, second pane", CBiSplitterWnd::SS_HORZ, 1, FALSE, 'd'},
        {"side by side, first pane", CBiSplitterWnd::SS_VERT, 0, FALSE, 'l'},
        {"side by side, second pane", CBiSplitterWnd::SS_VERT, 1, FALSE, 'r'},
        {"side by side, second pane gripped", CBiSplitterWnd::SS_VERT, 1, TRUE, 'l'},
    };
    for (const Case& c : cases)
    {
        SplitParams params;
        params.nStyles = c.nStyles;
        params.aPaneStyles[c.nPane] = CBiSplitterWnd::PS_GRIP_LARGE;
        SplitHost host(params);
        host.pSplit->m_aPane[c.nPane].m_bGripped = c.bGripped;
        const CRect rcButton(10, 10, 40, 40);
        host.pSplit->m_gap.m_btn[c.nPane].m_rect = rcButton;
        Canvas canvas(60, 60, RGB(1, 2, 3));
        host.pSplit->DrawGripBtn(&canvas.DC(), c.nPane);
        // The glyph's background is the light colour, the button's face around it.
        EXPECT_EQ(Hex(host.pSplit->m_clrFace), Hex(canvas.Pixel(10, 10))) << c.label;
        const bool bVertical = c.cTip == 'u' || c.cTip == 'd';
        const std::vector<int> ink = bVertical ? InkRows(canvas, rcButton) : InkColumns(canvas, rcButton);
        ASSERT_GE(ink.size(), 3u) << c.label << ": Marlett glyphs missing (fonts-wine)";
        const bool bTipFirst = ink.front() < ink.back();
        std::string strInk;
        for (int n : ink)
            strInk += std::to_string(n) + " ";
        EXPECT_EQ(c.cTip == 'u' || c.cTip == 'l', bTipFirst) << c.label << ": " << strInk;
    }
}

TEST(BiSplitterPaint, ButtonLooksByState)
{
    SplitHost host;
    struct Case
    {
        int nState;
        UINT nLook;
        COLORREF crEdge;   // top-left pixel
        COLORREF crInside;
    } cases[] = {
        {0, 0x40, host.pSplit->m_clrHighlight, host.pSplit->m_clrFace},
        {1, 0x40, host.pSplit->m_clrShadow, host.pSplit->m_clrFace},
        {0, 0x100, RGB(10, 36, 106), RGB(182, 189, 210)},
        {1, 0x100, RGB(0, 0, 0), host.pSplit->m_clrFace},
        {2, 0x100, host.pSplit->m_clrFace, host.pSplit->m_clrFace},
        {0, 0x0, RGB(1, 2, 3), RGB(1, 2, 3)},
    };
    for (const Case& c : cases)
    {
        CBiSplitterWnd::CBtn button;
        button.m_rect.SetRect(0, 0, 30, 30);
        button.m_nState = c.nState;
        Canvas canvas(40, 40, RGB(1, 2, 3));
        host.pSplit->DrawBtn(&canvas.DC(), &button, 7, c.nLook, 0);  // no glyph 7: frame only
        EXPECT_EQ(Hex(c.crEdge), Hex(canvas.Pixel(0, 0))) << c.nState << " " << c.nLook;
        EXPECT_EQ(Hex(c.crInside), Hex(canvas.Pixel(15, 15))) << c.nState << " " << c.nLook;
    }
}

// What WM_PAINT shows of a splitter with borders, captions, close and grip buttons: the views
// placed in their rectangles, the gap in the host's colour inside the skin's border, the glyphs
// on the buttons and a long caption cut before its close button.
TEST(BiSplitterPaint, AFurnishedSplitterOnTheScreen)
{
    SplitParams params;
    params.nStyles = CBiSplitterWnd::SS_VERT | CBiSplitterWnd::SS_3D;
    params.aPaneStyles[0] = 2 | CBiSplitterWnd::PS_LARGECAPTION | 0x8 | CBiSplitterWnd::PS_CLOSEBTN | 0x40 |
                            CBiSplitterWnd::PS_GRIP_LARGE;
    params.aPaneStyles[1] = 1 | CBiSplitterWnd::PS_SMALLCAPTION | 0x4 | CBiSplitterWnd::PS_CLOSEBTN | 0x80 |
                            CBiSplitterWnd::PS_GRIP_SMALL;
    SplitHost host(params);
    host.pSplit->SetSplitterGap(12);
    host.pSplit->SetRadio(0.4, 0);
    host.pSplit->SetPaneCaptionText(1, L"持仓列表 Positions with a caption long enough to be cut short");
    host.pSplit->Invalidate();
    Canvas canvas(600, 400, RGB(1, 2, 3));
    trevixtest::CaptureClient(host.pSplit->GetSafeHwnd(), canvas);

    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i == 0 ? "pane 0" : "pane 1");
        const CPoint middle = host.pSplit->m_aPane[i].m_rcView.CenterPoint();
        EXPECT_EQ(Hex(host.apView[i]->m_crFill), Hex(canvas.Pixel(middle.x, middle.y))) << "the view in its place";
        const CRect rcClose = host.pSplit->m_aPane[i].m_btnClose.m_rect;
        ASSERT_FALSE(rcClose.IsRectEmpty());
        EXPECT_GT(canvas.Count(rcClose, RGB(0, 0, 0)), 4) << "the cross on the close button";
        const CRect rcGrip = host.pSplit->m_gap.m_btn[i].m_rect;
        ASSERT_FALSE(rcGrip.IsRectEmpty());
        EXPECT_GT(canvas.Count(rcGrip, RGB(0, 0, 0)), 2) << "the triangle on the grip button";
    }
    const CRect rcGap = host.pSplit->m_gap.m_rect;
    EXPECT_EQ(12, rcGap.Width());
    EXPECT_EQ(Hex(RGB(0xD7, 0xD7, 0xD7)), Hex(canvas.Pixel(rcGap.left, 5))) << "the skin's border of the gap";
    EXPECT_EQ(Hex(host.frame.m_crStrip), Hex(canvas.Pixel(rcGap.CenterPoint().x, 5))) << "the host's colour inside";
    // The long caption ends in an ellipsis before the close button: only face colour just left
    // of the button, the text's ink further left.
    const COLORREF crFace = host.pSplit->m_clrFace;
    const CRect rcClose1 = host.pSplit->m_aPane[1].m_btnClose.m_rect;
    const CRect rcBeforeClose(rcClose1.left - 2, rcClose1.top + 2, rcClose1.left, rcClose1.bottom - 2);
    EXPECT_EQ(rcBeforeClose.Width() * rcBeforeClose.Height(), canvas.Count(rcBeforeClose, crFace))
        << "the caption's text stops before the button";
    const CRect rcCaptionEnd(rcClose1.left - 60, rcClose1.top + 2, rcClose1.left - 2, rcClose1.bottom - 2);
    EXPECT_LT(canvas.Count(rcCaptionEnd, crFace), rcCaptionEnd.Width() * rcCaptionEnd.Height() - 10)
        << "the end of the caption is drawn";
    SaveShot(host.frame, "bisplitter");
}
} // namespace
