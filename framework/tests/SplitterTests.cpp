// Static splitters as the control library derives from them: splitters that refuse every hit
// test (no bar can be dragged), draw their bars themselves, change the bar and border sizes,
// and size a column from their own WM_SIZE handler; rows and columns outside the grid.
#include "WindowTestApp.h"
#include <fwtest/Pump.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

namespace
{
class CPlainPane : public CWnd
{
};

// A splitter with the library's hooks: hit tests can be switched off, every drawing call is
// recorded.
class CHookedSplitter : public CSplitterWnd
{
public:
    struct Drawn
    {
        // False when the base passed no device context, which asks for invalidation in place of
        // painting.
        bool bHasDC;
        ESplitType nType;
        CRect rect;
    };
    // Read by HitTest on every call, so a test can switch it in the middle of its run.
    BOOL m_bNoHit = FALSE;
    std::vector<Drawn> m_drawn;
    std::vector<CSize> m_allBars;  // the sizes DrawAllSplitBars was given

    virtual void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect)
    {
        // Recorded before the base draws, so m_drawn keeps the order of the calls. Only the
        // presence of the DC is kept, since the pointer need not outlive the call.
        m_drawn.push_back({pDC != NULL, nType, rect});
        CSplitterWnd::OnDrawSplitter(pDC, nType, rect);
    }
    virtual void DrawAllSplitBars(CDC* pDC, int cxInside, int cyInside)
    {
        m_allBars.push_back(CSize(cxInside, cyInside));
        CSplitterWnd::DrawAllSplitBars(pDC, cxInside, cyInside);
    }

protected:
    // The base asks this virtual function where a press landed; noHit keeps it from starting to
    // track.
    virtual int HitTest(CPoint pt) const { return m_bNoHit ? noHit : CSplitterWnd::HitTest(pt); }
};

// Two columns whose second keeps a fixed width when the splitter is resized.
class CFixedBarSplitter : public CSplitterWnd
{
public:
    // Width left to the second column, before the bar and borders are taken off.
    int m_nBar = 100;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        // The base lays the panes out first; the code below then overrides the width of column 0.
        CSplitterWnd::OnSize(nType, cx, cy);
        // The arithmetic below fits two columns only; with any other count the base's layout
        // stands.
        if (m_hWnd == NULL || GetColumnCount() != 2)
            return;
        // At a client width of 800 column 0 gets 800 - 100 - 6 = 694. Below 106 the result would
        // be negative, so it is held at 0.
        SetColumnInfo(0, std::max(cx - m_nBar - 6, 0), 0);
        // SetColumnInfo only stores the ideal width; the panes move when the layout is
        // recalculated.
        RecalcLayout();
    }
    DECLARE_MESSAGE_MAP()
};

// OnSize is reached through this map. Without the entry WM_SIZE would go straight to the base's
// handler.
BEGIN_MESSAGE_MAP(CFixedBarSplitter, CSplitterWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CRect RectIn(HWND hWnd, CWnd* pParent)
{
    // GetWindowRect answers in screen coordinates, which are then turned into the parent's client
    // coordinates so that expected values do not depend on where the stage is.
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    pParent->ScreenToClient(&rect);
    return rect;
}

// A splitter of rows x cols on the stage with a plain child window in every cell.
class SplitterTest : public ::testing::Test
{
protected:
    // Builds in a fixed order: the splitter, a pane for each cell, then the size. It returns void
    // because the ASSERT macros leave the function with a plain return.
    void Make(CSplitterWnd& splitter, int nRows, int nCols, int cx, int cy)
    {
        ASSERT_TRUE(splitter.CreateStatic(&Stage(), nRows, nCols));
        for (int row = 0; row < nRows; ++row)
            for (int col = 0; col < nCols; ++col) {
                // Held by pointer so that a pane's address stays fixed while the vector grows; the
                // framework maps the window to that address.
                m_panes.emplace_back(new CPlainPane);
                // The child id is how the splitter finds the pane of a cell. The empty rectangle
                // is enough, as the layout places the pane later.
                ASSERT_TRUE(m_panes.back()->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &splitter,
                                                   splitter.IdFromRowCol(row, col)));
            }
        // Sizing comes last, so the resulting WM_SIZE finds every pane in place to lay out.
        splitter.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Runs after the test body's splitter is destroyed. It frees the pane objects and drops any
    // mouse capture that a drag has left behind.
    void TearDown() override
    {
        m_panes.clear();
        ::ReleaseCapture();
    }
    std::vector<std::unique_ptr<CPlainPane>> m_panes;
};
} // namespace

TEST_F(SplitterTest, ASplitterThatAnswersNoHitCannotBeDragged)
{
    CHookedSplitter splitter;
    Make(splitter, 2, 1, 400, 400);
    splitter.SetRowInfo(0, 200, 10);
    splitter.RecalcLayout();
    // The middle of the bar, which starts where row 0 ends.
    const int yBar = 200 + splitter.m_cySplitterGap / 2;

    splitter.m_bNoHit = TRUE;
    // SendMessage returns after the handler has run, so the capture can be checked at once.
    splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, yBar));
    EXPECT_EQ(NULL, ::GetCapture()) << "no tracking starts";
    // Were tracking active, this move of 50 and the release would change the height of row 0.
    splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, yBar + 50));
    splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, yBar + 50));
    int cyCur, cyMin;
    splitter.GetRowInfo(0, cyCur, cyMin);
    EXPECT_EQ(200, cyCur);

    // The same press with the base's hit test starts a drag.
    splitter.m_bNoHit = FALSE;
    splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, yBar));
    EXPECT_EQ(splitter.m_hWnd, ::GetCapture());
    splitter.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST_F(SplitterTest, PaintingGoesThroughDrawAllSplitBars)
{
    CHookedSplitter splitter;
    Make(splitter, 2, 2, 300, 200);
    splitter.SetRowInfo(0, 80, 0);
    splitter.SetColumnInfo(0, 100, 0);
    splitter.RecalcLayout();
    // Paints still due from the set-up are handled first and the records cleared, so that only the
    // redraw below is counted.
    fwtest::PumpPending();
    splitter.m_allBars.clear();
    splitter.m_drawn.clear();

    // RDW_UPDATENOW paints before the call returns, without a message loop.
    splitter.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_EQ(1u, splitter.m_allBars.size());
    EXPECT_EQ(CSize(300, 200), splitter.m_allBars[0]) << "the client area's size";

    // Entries are compared by index, so the order counts: the horizontal bar, the vertical bar,
    // then the cell borders row by row. Each bar spans the whole client area, and the second row
    // and column start one gap after the first.
    const int gx = splitter.m_cxSplitterGap, gy = splitter.m_cySplitterGap;
    std::vector<std::pair<CSplitterWnd::ESplitType, CRect>> expected = {
        {CSplitterWnd::splitBar, CRect(0, 80, 300, 80 + gy)},
        {CSplitterWnd::splitBar, CRect(100, 0, 100 + gx, 200)},
        {CSplitterWnd::splitBorder, CRect(0, 0, 100, 80)},
        {CSplitterWnd::splitBorder, CRect(100 + gx, 0, 300, 80)},
        {CSplitterWnd::splitBorder, CRect(0, 80 + gy, 100, 200)},
        {CSplitterWnd::splitBorder, CRect(100 + gx, 80 + gy, 300, 200)},
    };
    // Fatal on a wrong count, because the loop indexes both vectors.
    ASSERT_EQ(expected.size(), splitter.m_drawn.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(splitter.m_drawn[i].bHasDC) << i;
        EXPECT_EQ(expected[i].first, splitter.m_drawn[i].nType) << i;
        EXPECT_EQ(expected[i].second, splitter.m_drawn[i].rect) << i;
    }
}

TEST_F(SplitterTest, DrawingWithoutADeviceContextInvalidatesThePart)
{
    CHookedSplitter splitter;
    Make(splitter, 2, 1, 300, 200);
    splitter.SetRowInfo(0, 100, 0);
    splitter.RecalcLayout();
    fwtest::PumpPending();
    CRect update;
    // Nothing may be waiting to be painted, or the update rectangle read later would include older
    // areas.
    ASSERT_FALSE(splitter.GetUpdateRect(&update)) << "all painted";

    splitter.m_drawn.clear();
    // With no DC nothing is painted; each part only adds its rectangle to the update region.
    splitter.DrawAllSplitBars(NULL, 300, 200);
    ASSERT_FALSE(splitter.m_drawn.empty());
    for (auto& d : splitter.m_drawn)
        EXPECT_FALSE(d.bHasDC);
    ASSERT_TRUE(splitter.GetUpdateRect(&update));
    // The border of row 0, the bar from 100 and the border of row 1 together cover the full 300 x
    // 200.
    EXPECT_EQ(CRect(0, 0, 300, 200), update) << "the bar and both borders";
    fwtest::PumpPending();

    splitter.OnDrawSplitter(NULL, CSplitterWnd::splitBorder, CRect(10, 20, 30, 40));
    ASSERT_TRUE(splitter.GetUpdateRect(&update));
    EXPECT_EQ(CRect(10, 20, 30, 40), update);
    fwtest::PumpPending();
}

TEST_F(SplitterTest, BarAndBorderSizesOfADerivedSplitterPlaceThePanes)
{
    struct
    {
        // With 7, 2, 0 the left pane ends at 100 - 2 = 98 and the right one starts at 100 + 7 + 2
        // = 109. With 2, 2, 1 the share moves both edges beside the bar by 1, to 99 and 103; the
        // outer edges stay at 2 and 298.
        int nGap, nBorder, nShare;
        CRect left, right;  // the panes of a 1 x 2 splitter 300 wide, column 0 ideal 100
    } cases[] = {
        {7, 2, 0, CRect(2, 2, 98, 98), CRect(109, 2, 298, 98)},
        {2, 2, 0, CRect(2, 2, 98, 98), CRect(104, 2, 298, 98)},
        {2, 2, 1, CRect(2, 2, 99, 98), CRect(103, 2, 298, 98)},
        {2, 0, 0, CRect(0, 0, 100, 100), CRect(102, 0, 300, 100)},
    };
    for (auto& c : cases) {
        CSplitterWnd splitter;
        // The sizes are set before creation, as a derived class's constructor would do, so the
        // first layout already uses them.
        splitter.m_cxSplitterGap = splitter.m_cySplitterGap = c.nGap;
        splitter.m_cxBorder = splitter.m_cyBorder = c.nBorder;
        splitter.m_cxBorderShare = splitter.m_cyBorderShare = c.nShare;
        Make(splitter, 1, 2, 300, 100);
        splitter.SetColumnInfo(0, 100, 0);
        splitter.RecalcLayout();
        EXPECT_EQ(c.left, RectIn(splitter.GetPane(0, 0)->m_hWnd, &splitter)) << c.nGap << "/" << c.nBorder << "/" << c.nShare;
        EXPECT_EQ(c.right, RectIn(splitter.GetPane(0, 1)->m_hWnd, &splitter)) << c.nGap << "/" << c.nBorder << "/" << c.nShare;
        // The panes go while their parent still exists, and the next case starts with an empty
        // list.
        m_panes.clear();
    }
}

TEST_F(SplitterTest, ADerivedSizeHandlerKeepsTheSecondColumnsWidth)
{
    CFixedBarSplitter splitter;
    Make(splitter, 1, 2, 500, 100);
    // The second resize: column 0 grows from 500 - 106 = 394 to 694 and the other column keeps its
    // width.
    splitter.SetWindowPos(NULL, 0, 0, 800, 100, SWP_NOZORDER | SWP_NOACTIVATE);
    int cxCur, cxMin;
    splitter.GetColumnInfo(0, cxCur, cxMin);
    EXPECT_EQ(694, cxCur);
    CRect second = RectIn(splitter.GetPane(0, 1)->m_hWnd, &splitter);
    // The remaining 106 also holds the bar and the pane's two borders.
    EXPECT_EQ(800 - 694 - splitter.m_cxSplitterGap - 2 * splitter.m_cxBorder, second.Width());
}

TEST_F(SplitterTest, RowsAndColumnsOutsideTheGridAreIgnored)
{
    CSplitterWnd splitter;
    // The valid rows are 0 and 1 and the only valid column is 0.
    Make(splitter, 2, 1, 300, 200);
    splitter.SetRowInfo(0, 50, 5);
    // The first index past the grid and -1 must both leave the values of row 0 alone.
    splitter.SetRowInfo(2, 70, 7);
    splitter.SetRowInfo(-1, 70, 7);
    splitter.SetColumnInfo(1, 70, 7);
    splitter.SetColumnInfo(-1, 70, 7);
    splitter.RecalcLayout();
    int nCur = -1, nMin = -1;
    splitter.GetRowInfo(0, nCur, nMin);
    EXPECT_EQ(50, nCur);
    EXPECT_EQ(5, nMin);
    for (int row : {-1, 2, 16}) {
        // Reset on each pass, so a zero can only come from this call and not from the one before.
        nCur = nMin = -1;
        splitter.GetRowInfo(row, nCur, nMin);
        EXPECT_EQ(0, nCur) << row;
        EXPECT_EQ(0, nMin) << row;
    }
    for (int col : {-1, 1, 16}) {
        nCur = nMin = -1;
        splitter.GetColumnInfo(col, nCur, nMin);
        EXPECT_EQ(0, nCur) << col;
        EXPECT_EQ(0, nMin) << col;
    }
}
