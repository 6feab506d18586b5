// The system grid's paint pass: what one repaint keeps for all its cells (the focus, the font left
// selected from cell to cell, fill brushes by colour) must never show an earlier cell's or an
// earlier paint's font, colour or focus.
#include "GridPaintSupport.h"

#include <Trevix/GridCtrlSys.h>
#include <fwtest/Pump.h>

#include <string.h>
#include <vector>
#include <wchar.h>

using namespace painttest;

namespace
{
typedef CProbe<CGridCtrlSys> CSysGrid;

const int kCols = 6;
const int kColWidth = 50;
const int kRowHeight = 40;

LOGFONTW BoldArial(int nHeight)
{
    LOGFONTW lf;
    memset(&lf, 0, sizeof(lf));
    lf.lfHeight = nHeight;
    lf.lfWeight = FW_BOLD;
    wcscpy(lf.lfFaceName, L"Arial");
    return lf;
}

// The bounding box of the pixels of exactly this colour inside a rectangle (empty when none).
CRect BoundsIn(const fwtest::Canvas& canvas, const CRect& rect, COLORREF clr)
{
    CRect bounds(0, 0, 0, 0);
    for (int y = rect.top; y < rect.bottom; ++y)
    {
        for (int x = rect.left; x < rect.right; ++x)
        {
            if (canvas.Pixel(x, y) != clr)
            {
                continue;
            }
            if (bounds.IsRectEmpty())
            {
                bounds = CRect(x, y, x + 1, y + 1);
            }
            bounds.left = x < bounds.left ? x : bounds.left;
            bounds.right = x + 1 > bounds.right ? x + 1 : bounds.right;
            bounds.bottom = y + 1;
        }
    }
    return bounds;
}

COLORREF Back(int nCol, int nPaint)
{
    return RGB(20 + 30 * nCol, 200 - 20 * nPaint, 60);
}

COLORREF Fore(int nCol)
{
    return RGB(250, 10 * nCol, 130);
}

// One row of six system cells bound to a colour view, painted with OnDraw into canvases.
class SysPaintPassTest : public PaintTest
{
protected:
    void SetUp() override
    {
        Make(new CSysGrid, kWidth, kHeight);
        Grid().SetIoViewBase(&m_view);
        Grid().SetColumnCount(kCols);
        Grid().SetRowCount(2);
        Grid().SetGridLines(GVL_NONE);
        for (int col = 0; col < kCols; col++)
        {
            Grid().SetColumnWidth(col, kColWidth);
            Grid().SetItemText(0, col, L"H");
        }
        Grid().SetRowHeight(0, kRowHeight);
        Grid().SetRowHeight(1, kRowHeight);
    }
    void TearDown() override
    {
        Grid().SetIoViewBase(NULL);
        PaintTest::TearDown();
    }
    CSysGrid& Grid() { return *static_cast<CSysGrid*>(m_pGrid.get()); }

    CColourView m_view;
};
} // namespace

// Background colours (more than the brushes kept) and two cell fonts of their own in one
// repaint, then every colour and both fonts changed for a second repaint: each cell shows its
// own of each paint, and the canvas gets its own font back.
TEST_F(SysPaintPassTest, EachCellShowsItsOwnFontAndColoursInEveryRepaint)
{
    const LOGFONTW small = BoldArial(-10);
    const LOGFONTW large = BoldArial(-30);
    std::vector<int> shown;
    for (int col = 0; col < kCols; col++)
    {
        CRect rect;
        if (Grid().GetCellRect(0, col, rect))
        {
            shown.push_back(col);
        }
    }
    ASSERT_GE(shown.size(), 5u);
    const int nFirst = shown[0];
    const int nSecond = shown[1];
    for (int nPaint = 0; nPaint < 2; nPaint++)
    {
        for (int col = 0; col < kCols; col++)
        {
            Grid().SetItemBkColour(0, col, Back(col, nPaint));
            Grid().SetItemFgColour(0, col, Fore(col));
        }
        Grid().SetItemFont(0, nFirst, nPaint == 0 ? &small : &large);
        Grid().SetItemFont(0, nSecond, nPaint == 0 ? &large : &small);

        fwtest::Canvas canvas(kWidth, kHeight);
        CFont canvasFont;
        LOGFONTW lfCanvas = BoldArial(-13);
        ASSERT_TRUE(canvasFont.CreateFontIndirect(&lfCanvas));
        const HGDIOBJ hOldFont = ::SelectObject(canvas.DC().GetSafeHdc(), canvasFont.GetSafeHandle());
        Grid().OnDraw(&canvas.DC());
        EXPECT_EQ(canvasFont.GetSafeHandle(), ::GetCurrentObject(canvas.DC().GetSafeHdc(), OBJ_FONT))
            << "paint " << nPaint << ": the canvas's font is put back";
        ::SelectObject(canvas.DC().GetSafeHdc(), hOldFont);

        CRect rcFirst;
        CRect rcSecond;
        for (int col : shown)
        {
            CRect rect;
            ASSERT_TRUE(Grid().GetCellRect(0, col, rect));
            EXPECT_EQ(Back(col, nPaint), canvas.Pixel(rect.left + 1, rect.top + 1)) << "paint " << nPaint << ", column " << col;
            const CRect text = BoundsIn(canvas, rect, Fore(col));
            EXPECT_FALSE(text.IsRectEmpty()) << "paint " << nPaint << ", column " << col;
            if (col == nFirst)
            {
                rcFirst = text;
            }
            else if (col == nSecond)
            {
                rcSecond = text;
            }
        }
        const int nSmall = (nPaint == 0 ? rcFirst : rcSecond).Height();
        const int nLarge = (nPaint == 0 ? rcSecond : rcFirst).Height();
        EXPECT_GT(nLarge, 2 * nSmall) << "paint " << nPaint << ": each cell in its own font";
    }
}

// A selected cell shows the selection colour only while the grid has the focus (or shows its
// selection without it); the focus is asked again by every repaint and every deferred redraw.
TEST_F(SysPaintPassTest, TheFocusOfEachPaintDecidesTheSelectionColour)
{
    Grid().SetItemState(0, 2, Grid().GetItemState(0, 2) | CELL_STATE_SELECTED);
    ShowAndSettle();
    ::SetFocus(NULL);
    CRect rect;
    ASSERT_TRUE(Grid().GetCellRect(0, 2, rect));
    const CPoint pt(rect.left + 1, rect.top + 1);
    auto repaint = [&]() {
        fwtest::Canvas canvas(kWidth, kHeight);
        Grid().OnDraw(&canvas.DC());
        return canvas.Pixel(pt.x, pt.y);
    };
    Grid().SetShowSelectWhenLoseFocus(TRUE);
    const COLORREF clrSelected = repaint();
    Grid().SetShowSelectWhenLoseFocus(FALSE);
    const COLORREF clrNormal = repaint();
    ASSERT_NE(clrSelected, clrNormal);

    struct Step
    {
        const char* label;
        bool focused;
        COLORREF expected;
    } steps[] = {
        {"with the focus", true, clrSelected},
        {"focus gone", false, clrNormal},
        {"focus back", true, clrSelected},
    };
    for (const Step& step : steps)
    {
        if (step.focused)
        {
            Grid().SetFocus();
        }
        else
        {
            ::SetFocus(NULL);
        }
        fwtest::PumpPending();
        ASSERT_EQ(step.focused, ::GetFocus() == Grid().GetSafeHwnd()) << step.label;
        EXPECT_EQ(step.expected, repaint()) << step.label << ": repaint";

        ASSERT_NE(nullptr, Grid().SwapDC()) << step.label;
        Grid().DeferRedrawCell(0, 2);
        Grid().SendMessage(WM_TIMER, CGridCtrl::TimerDeferredRedraw, 0);
        EXPECT_EQ(step.expected, SwapPixel(Grid().SwapDC(), pt.x, pt.y)) << step.label << ": deferred redraw";
    }
    Grid().Invalidate(FALSE);
    Shoot(L"grid_sys_paint_pass.png");
}
