// The grid's window timers as WM_TIMER ticks (blink, tip, deferred redraw), its size handling,
// the dialog code, system-colour changes and the loss of capture.
#include "GridPaintSupport.h"

#include <Trevix/GridCtrlNormalSys.h>
#include <Trevix/GridPubParamManager.h>
#include <Trevix/SkinManager.h>
#include <fwtest/Pump.h>

using namespace painttest;

namespace
{
typedef CProbe<CGridCtrl> CPaintGrid;

class GridTimerTest : public PaintTest
{
protected:
    CPaintGrid& Grid() { return *static_cast<CPaintGrid*>(m_pGrid.get()); }
    void MakeStandard(int nRows = 5, int nCols = 4)
    {
        Make(new CPaintGrid);
        StandardLayout(Grid(), nRows, nCols);
    }
    void Tick(UINT_PTR nId) { Grid().SendMessage(WM_TIMER, nId, 0); }
    // Whether the grid's timer runs; it is stopped by asking.
    bool TimerWasRunning(UINT_PTR nId) { return ::KillTimer(Grid().GetSafeHwnd(), nId) != FALSE; }
    bool HasUpdate(CRect* pRect = NULL)
    {
        CRect rect;
        const bool bHas = ::GetUpdateRect(Grid().GetSafeHwnd(), &rect, FALSE) != FALSE;
        if (pRect != NULL)
        {
            *pRect = rect;
        }
        return bHas;
    }
};

COLORREF BlinkColour()
{
    unsigned long clr = 0;
    CSkinManager::Ins()->GetOneColor(ESOCBlinkBk, clr);
    return clr;
}
} // namespace

// A changed cell fades over three ticks of the blink timer: at step 2 half way from its
// background to the skin's blink colour, at step 1 and 0 its background; the ticks draw it
// through the double buffer onto the screen.
TEST_F(GridTimerTest, BlinkTicksFadeAChangedCellOnScreen)
{
    ASSERT_EQ(1, CGridPubParamManager::Ins().GetBlinkType());
    MakeStandard();
    ShowAndSettle();
    CGridCellBase* pCell = Grid().GetCell(2, 2);
    pCell->SetBlinkText(L"12.5", 0);
    ASSERT_EQ(3, pCell->GetBlinkStep());

    COLORREF clrHalf = 0;
    CGridCellBase::GetSmoothColor(kCellBk, BlinkColour(), 2, 3, clrHalf);
    struct Step
    {
        long nStep;
        COLORREF clr;
    } steps[] = {{2, clrHalf}, {1, kCellBk}, {0, kCellBk}, {0, kCellBk}};
    for (const Step& step : steps)
    {
        Tick(CGridCtrl::TimerBlink);
        EXPECT_EQ(step.nStep, pCell->GetBlinkStep());
        EXPECT_EQ(1, pCell->GetBlinkType());
        EXPECT_EQ(step.clr, ScreenPixel(125, 43)) << step.nStep;
        EXPECT_EQ(step.clr, SwapPixel(Grid().SwapDC(), 125, 43)) << step.nStep;
    }
    EXPECT_NE(0u, pCell->GetState() & CELL_STATE_CHANGED);
    EXPECT_TRUE(TimerWasRunning(CGridCtrl::TimerBlink));
}

// The blink type of the shared parameters reaches every blinking cell at the next tick.
TEST_F(GridTimerTest, BlinkTickCopiesTheSharedBlinkType)
{
    MakeStandard();
    CGridCellBase* pCell = Grid().GetCell(1, 1);
    pCell->SetBlinkText(L"1", 0);
    CGridPubParamManager::Ins().SetBlinkType(2);
    Tick(CGridCtrl::TimerBlink);
    CGridPubParamManager::Ins().SetBlinkType(1);
    EXPECT_EQ(2, pCell->GetBlinkType());
    EXPECT_EQ(0, Grid().GetCell(1, 2)->GetBlinkType());
}

// More than 40 changed cells are drawn through one memory DC of the client area.
TEST_F(GridTimerTest, ManyBlinkingCellsAreDrawnThroughOneMemoryDC)
{
    for (int nCells : {40, 41})
    {
        MakeStandard(12, 5);
        ShowAndSettle();
        int nSet = 0;
        for (int row = 1; row < 12 && nSet < nCells; row++)
        {
            for (int col = 1; col < 5 && nSet < nCells; col++, nSet++)
            {
                Grid().GetCell(row, col)->SetBlinkText(L"9", 0);
            }
        }
        COLORREF clrHalf = 0;
        CGridCellBase::GetSmoothColor(kCellBk, BlinkColour(), 2, 3, clrHalf);
        Tick(CGridCtrl::TimerBlink);
        // The text is drawn at the left: the right of the cells shows the background.
        EXPECT_EQ(clrHalf, ScreenPixel(110, 22)) << nCells;
        EXPECT_EQ(clrHalf, ScreenPixel(230, 182)) << nCells;
        TearDown();
    }
}

// A tick that finds blinking off stops the timer; switching blinking on starts it again.
TEST_F(GridTimerTest, BlinkTimerStopsWhenBlinkingIsOffAndStartsAgainWhenOn)
{
    MakeStandard();
    CGridCellBase* pCell = Grid().GetCell(1, 1);
    pCell->SetBlinkText(L"1", 0);
    Grid().EnableBlink(FALSE);
    Tick(CGridCtrl::TimerBlink);
    EXPECT_EQ(3, pCell->GetBlinkStep());
    EXPECT_FALSE(TimerWasRunning(CGridCtrl::TimerBlink));

    Grid().EnableBlink(TRUE);
    EXPECT_TRUE(TimerWasRunning(CGridCtrl::TimerBlink));
    Tick(CGridCtrl::TimerBlink);
    EXPECT_EQ(2, pCell->GetBlinkStep());
    EXPECT_TRUE(TimerWasRunning(CGridCtrl::TimerBlink));
}

TEST_F(GridTimerTest, VirtualGridNeverBlinksButKeepsItsTimer)
{
    MakeStandard();
    Grid().SetVirtualMode(TRUE);
    ASSERT_TRUE(TimerWasRunning(CGridCtrl::TimerBlink));
    Tick(CGridCtrl::TimerBlink);
    EXPECT_TRUE(TimerWasRunning(CGridCtrl::TimerBlink));
}

// Below three fifths of all cells the deferred cells are drawn one by one; from there on the
// window is invalidated once.
TEST_F(GridTimerTest, DeferredRedrawDrawsCellsOrInvalidatesTheWindow)
{
    struct Case
    {
        int nCells;
        bool bInvalidated;
    } cases[] = {{59, false}, {60, true}};
    for (const Case& c : cases)
    {
        MakeStandard(10, 10);
        ShowAndSettle();
        ASSERT_FALSE(HasUpdate());
        for (int i = 0; i < c.nCells; i++)
        {
            EXPECT_TRUE(Grid().DeferRedrawCell(i / 10, i % 10));
        }
        EXPECT_TRUE(Grid().DeferRedrawCell(CCellID(0, 0)));
        EXPECT_EQ((size_t)c.nCells, Grid().DeferredCount());
        Tick(CGridCtrl::TimerDeferredRedraw);
        EXPECT_EQ(0u, Grid().DeferredCount());
        CRect rcUpdate;
        EXPECT_EQ(c.bInvalidated, HasUpdate(&rcUpdate)) << c.nCells;
        if (c.bInvalidated)
        {
            EXPECT_EQ(CRect(0, 0, kWidth, kHeight), rcUpdate);
        }
        TearDown();
    }
}

// A deferred redraw of cells in several rows shows on screen each cell as a full paint draws it
// (text, colours, grid lines), and nothing of the double buffer between or beside them: row 3
// here was drawn straight onto the window (RedrawRow), so the buffer still holds its old colour,
// and the changed cells above and below it touch it.
TEST_F(GridTimerTest, DeferredRedrawOfSeveralRowsShowsTheirCellsAndNothingBetween)
{
    MakeStandard(9, 5);
    ShowAndSettle();
    const COLORREF clrRow = RGB(0, 0, 160);
    for (int col = 0; col < 5; col++)
    {
        Grid().SetItemBkColour(3, col, clrRow);
    }
    ASSERT_TRUE(Grid().RedrawRow(3));
    ASSERT_EQ(clrRow, ScreenPixel(150, 70));
    ASSERT_EQ(kCellBk, SwapPixel(Grid().SwapDC(), 150, 70)) << "the row went past the buffer";

    struct Change
    {
        int row, col;
        const wchar_t* text;
        COLORREF back, fore;
    } changes[] = {
        {2, 1, L"-12.50", RGB(255, 255, 255), RGB(0, 0, 0)},
        {2, 2, L"88", RGB(230, 230, 120), RGB(0, 128, 0)},
        {2, 4, L"3.1", RGB(200, 255, 255), RGB(200, 0, 0)},
        {4, 2, L"-7", RGB(255, 255, 255), RGB(0, 0, 255)},
        {6, 3, L"1024", RGB(240, 200, 255), RGB(0, 0, 0)},
    };
    for (const Change& c : changes)
    {
        Grid().SetItemText(c.row, c.col, c.text);
        Grid().SetItemBkColour(c.row, c.col, c.back);
        Grid().SetItemFgColour(c.row, c.col, c.fore);
        EXPECT_TRUE(Grid().DeferRedrawCell(c.row, c.col));
    }
    Tick(CGridCtrl::TimerDeferredRedraw);
    EXPECT_FALSE(HasUpdate()) << "drawn, not invalidated";

    // What a full paint draws now, to compare the screen's cells with.
    fwtest::Canvas full(kWidth, kHeight);
    Grid().OnDraw(&full.DC());
    fwtest::Canvas screen(kWidth, kHeight);
    {
        CClientDC dc(&Grid());
        ::BitBlt(screen.DC().GetSafeHdc(), 0, 0, kWidth, kHeight, dc.GetSafeHdc(), 0, 0, SRCCOPY);
    }
    for (const Change& c : changes)
    {
        CRect rect;
        ASSERT_TRUE(Grid().GetCellRect(c.row, c.col, rect));
        // The cell's rectangle includes its lines on the right and at the bottom; as a RECT it
        // leaves them out.
        const CRect inside(rect);
        const int nText = inside.Width() * inside.Height() - screen.Count(inside, c.back);
        EXPECT_GT(nText, 0) << c.row << "," << c.col << ": its text is drawn";
        EXPECT_EQ(full.Count(inside, c.fore), screen.Count(inside, c.fore)) << c.row << "," << c.col << ": text";
        EXPECT_EQ(full.Count(inside, c.back), screen.Count(inside, c.back)) << c.row << "," << c.col << ": back";
        EXPECT_EQ(kLine, screen.Pixel(rect.left + 1, rect.bottom)) << c.row << "," << c.col << ": bottom line";
        EXPECT_EQ(kLine, screen.Pixel(rect.right, rect.top + 1)) << c.row << "," << c.col << ": right line";
    }
    // Between and beside them: the row drawn on the window, and cells that did not change.
    for (int col = 1; col < 5; col++)
    {
        EXPECT_EQ(clrRow, screen.Pixel(col * 60 + 30, 70)) << "row 3, column " << col;
    }
    EXPECT_EQ(kCellBk, screen.Pixel(210, 50)) << "row 2, column 3";
    EXPECT_EQ(kCellBk, screen.Pixel(90, 90)) << "row 4, column 1";
    // The first row of row 3 under the changed cell (2, 2), the last but one above (4, 2).
    EXPECT_EQ(clrRow, screen.Pixel(150, 60)) << "row 3's top under (2, 2)";
    EXPECT_EQ(clrRow, screen.Pixel(150, 78)) << "row 3's bottom over (4, 2)";
    EXPECT_TRUE(ScreenShowsAFullPaint());
    Shoot(L"grid_deferred_rows.png");
}

namespace
{
// A plain cell that throws from its painting while told to.
class CThrowingCell : public CGridCell
{
    DECLARE_DYNCREATE(CThrowingCell)
public:
    static bool s_bThrow;
    BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd) override
    {
        if (s_bThrow)
        {
            AfxThrowUserException();
        }
        return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    }
};
IMPLEMENT_DYNCREATE(CThrowingCell, CGridCell)
bool CThrowingCell::s_bThrow = false;
} // namespace

// A cell that throws in a deferred redraw: the cells drawn before it reach the window in the
// same tick, those after it wait for the next one, and it is not drawn again (the window
// procedure takes the exception; a user exception shows no box).
TEST_F(GridTimerTest, ACellThatThrowsInADeferredRedrawLeavesTheOthersDrawn)
{
    MakeStandard(6, 4);
    ASSERT_TRUE(Grid().SetCellType(3, 2, RUNTIME_CLASS(CThrowingCell)));
    ShowAndSettle();
    struct Change
    {
        int row, col;
        COLORREF back;
        bool bBeforeThrower;
    } changes[] = {
        {1, 1, RGB(200, 60, 60), true},
        {3, 1, RGB(60, 200, 60), true},
        {3, 3, RGB(60, 60, 200), false},
        {4, 2, RGB(200, 200, 60), false},
    };
    for (const Change& c : changes)
    {
        Grid().SetItemBkColour(c.row, c.col, c.back);
        Grid().DeferRedrawCell(c.row, c.col);
    }
    Grid().DeferRedrawCell(3, 2);
    CThrowingCell::s_bThrow = true;
    Tick(CGridCtrl::TimerDeferredRedraw);
    CThrowingCell::s_bThrow = false;
    EXPECT_EQ(2u, Grid().DeferredCount()) << "the two cells after the one that threw";
    for (const Change& c : changes)
    {
        const COLORREF clrShown = ScreenPixel(c.col * 60 + 50, c.row * 20 + 10);
        EXPECT_EQ(c.bBeforeThrower ? c.back : kCellBk, clrShown) << c.row << "," << c.col << " after the first tick";
    }
    Tick(CGridCtrl::TimerDeferredRedraw);
    EXPECT_EQ(0u, Grid().DeferredCount());
    for (const Change& c : changes)
    {
        EXPECT_EQ(c.back, ScreenPixel(c.col * 60 + 50, c.row * 20 + 10)) << c.row << "," << c.col << " after the second";
    }
    EXPECT_TRUE(ScreenShowsAFullPaint());
    Shoot(L"grid_deferred_throwing.png");
}

// A span of the virtual-order system grid and the cells above and below it, changed and redrawn
// in one deferred tick: the span is drawn through the double buffer like any cell, so neither
// cell copies the span's old look back over it.
TEST_F(GridTimerTest, ASpanAndItsNeighboursInOneDeferredRedraw)
{
    CProbe<CGridCtrlNormalSys>* pGrid = new CProbe<CGridCtrlNormalSys>;
    Make(pGrid);
    StandardLayout(*pGrid, 6, 5);
    pGrid->UnionCellShowRect(2, 1, 3);    // x 60..239, y 40..59
    ShowAndSettle();
    struct Change
    {
        int row, col;
        COLORREF back;
    } changes[] = {
        {1, 2, RGB(230, 230, 120)},
        {2, 1, RGB(10, 150, 40)},    // the span's first cell
        {3, 3, RGB(120, 200, 230)},
    };
    for (const Change& c : changes)
    {
        pGrid->GetCell(c.row, c.col)->SetBackClr(c.back);
        pGrid->DeferRedrawCell(c.row, c.col);
    }
    Tick(CGridCtrl::TimerDeferredRedraw);
    EXPECT_EQ(RGB(10, 150, 40), ScreenPixel(150, 40)) << "the span's top row";
    EXPECT_EQ(RGB(10, 150, 40), ScreenPixel(200, 58)) << "its last row but its line";
    EXPECT_TRUE(ScreenShowsAFullPaint());
    Shoot(L"grid_deferred_span.png");
}

TEST_F(GridTimerTest, DeferredCellsLeaveTheQueueWhenPainted)
{
    MakeStandard();
    ShowAndSettle();
    Grid().DeferRedrawRow(2);
    EXPECT_EQ(4u, Grid().DeferredCount());
    fwtest::Canvas canvas(kWidth, kHeight);
    Grid().RedrawCell(2, 1, &canvas.DC(), FALSE);
    EXPECT_EQ(3u, Grid().DeferredCount());
    Grid().OnDraw(&canvas.DC());
    EXPECT_EQ(0u, Grid().DeferredCount());
}

// The tip zone is the client area less column 0's width / 50 left and right and row 0's height
// / 50 at top and bottom, or 10 pixels without a cell under the point.
TEST_F(GridTimerTest, TipTickSetsTheTitleTipFlagInsideTheTipZone)
{
    MakeStandard();
    Grid().SetColumnWidth(0, 120);
    struct Case
    {
        int x, y;
        BOOL inside;
    } cases[] = {
        {1, 30, FALSE},    // mx = 2
        {2, 30, FALSE},
        {3, 30, TRUE},
        {297, 30, TRUE},
        {298, 30, FALSE},
        {150, 0, FALSE},   // my = 0
        {150, 1, TRUE},
        {150, 95, TRUE},
        {150, 199, FALSE}, // below the cells: 10 pixels
        {280, 150, TRUE},  // no cell there: 10 pixels
        {295, 150, FALSE},
        {150, 195, FALSE},
    };
    for (const Case& c : cases)
    {
        Grid().EnableTitleTips(!c.inside);
        Grid().SetLastMove(CPoint(c.x, c.y));
        Grid().SetTimer(CGridCtrl::TimerTip, 100000, NULL);
        Tick(CGridCtrl::TimerTip);
        EXPECT_EQ(c.inside, Grid().GetTitleTips()) << c.x << "," << c.y;
        EXPECT_FALSE(TimerWasRunning(CGridCtrl::TimerTip));
    }
}

namespace
{
// Records the keys the auto-scroll tick sends to the grid.
class CKeyRecordingGrid : public CPaintGrid
{
public:
    std::vector<WPARAM> m_keys;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN)
        {
            m_keys.push_back(wParam);
        }
        return CPaintGrid::WindowProc(message, wParam, lParam);
    }
};

class CBlindSelectCB : public CGridCtrlCB
{
public:
    void OnFixedRowClickCB(CCellID&) override {}
    void OnFixedColumnClickCB(CCellID&) override {}
    void OnHScrollCB() override {}
    void OnVScrollCB() override {}
    void OnGridMoveCB(int, int) override {}
    unsigned long OnEndEditCellCB(long, long, CString&, CString&) override { return 0; }
    unsigned long BeBlindSelect() override { return 1; }
};
} // namespace

// With the pointer outside the cells while the button is held, each tick scrolls by sending the
// arrow key of that side (the grid sits at the screen's top-left corner).
TEST_F(GridTimerTest, AutoScrollTickSendsTheArrowKeyOfTheSideThePointerLeftBy)
{
    CKeyRecordingGrid* pGrid = new CKeyRecordingGrid;
    Make(pGrid);
    StandardLayout(*pGrid, 30, 10);
    ShowAndSettle();
    POINT ptSaved;
    ::GetCursorPos(&ptSaved);
    struct Case
    {
        const char* what;
        int x, y;
        std::vector<WPARAM> keys;
    } cases[] = {
        {"inside the cells", 150, 100, {}},
        {"below the window", 150, 260, {VK_DOWN}},
        {"over the fixed row", 150, 10, {VK_UP}},
        {"right of the window", 340, 100, {VK_RIGHT}},
        {"over the fixed column", 30, 100, {VK_LEFT}},
        {"below and right", 340, 260, {VK_DOWN, VK_RIGHT}},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(::SetCursorPos(c.x, c.y));
        pGrid->m_keys.clear();
        Tick(CGridCtrl::TimerAutoScroll);
        EXPECT_EQ(c.keys, pGrid->m_keys) << c.what;
    }
    CBlindSelectCB blind;
    pGrid->SetUserCB(&blind);
    ::SetCursorPos(150, 260);
    pGrid->m_keys.clear();
    Tick(CGridCtrl::TimerAutoScroll);
    EXPECT_TRUE(pGrid->m_keys.empty()) << "a callback that selects blind";
    pGrid->SetUserCB(NULL);
    ::SetCursorPos(ptSaved.x, ptSaved.y);
}

TEST_F(GridTimerTest, CaptureLossStopsAutoScrollAndDragging)
{
    MakeStandard();
    struct Case
    {
        const char* what;
        bool bToGrid;
        int nModeBefore;
        int nModeAfter;
        bool bTimerKept;
    } cases[] = {
        {"capture to another window", false, GMM_DRAGGING, GMM_IDLE, false},
        {"capture to another window, not dragging", false, GMM_SELECT_ROWS, GMM_SELECT_ROWS, false},
        {"capture to the grid itself", true, GMM_DRAGGING, GMM_DRAGGING, true},
    };
    for (const Case& c : cases)
    {
        Grid().SetAutoScrollTimer(Grid().SetTimer(CGridCtrl::TimerAutoScroll, 100000, NULL));
        Grid().SetMouseMode(c.nModeBefore);
        const HWND hOther = c.bToGrid ? Grid().GetSafeHwnd() : m_parent.GetSafeHwnd();
        Grid().SendMessage(WM_CAPTURECHANGED, 0, (LPARAM)hOther);
        EXPECT_EQ(c.nModeAfter, Grid().GetMouseMode()) << c.what;
        EXPECT_EQ(c.bTimerKept, Grid().GetAutoScrollTimer() != 0) << c.what;
        EXPECT_EQ(c.bTimerKept, TimerWasRunning(CGridCtrl::TimerAutoScroll)) << c.what;
    }
}

TEST_F(GridTimerTest, DialogCodeWantsArrowsCharsAndTabWhenHandled)
{
    MakeStandard();
    EXPECT_EQ((LRESULT)(DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB), Grid().SendMessage(WM_GETDLGCODE));
    Grid().SetHandleTabKey(FALSE);
    EXPECT_EQ((LRESULT)(DLGC_WANTARROWS | DLGC_WANTCHARS), Grid().SendMessage(WM_GETDLGCODE));
    Grid().SetHandleTabKey(TRUE);
    BYTE keys[256];
    ASSERT_TRUE(::GetKeyboardState(keys));
    const BYTE saved = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    EXPECT_EQ((LRESULT)(DLGC_WANTARROWS | DLGC_WANTCHARS), Grid().SendMessage(WM_GETDLGCODE));
    keys[VK_CONTROL] = saved;
    ::SetKeyboardState(keys);
}

// Default cells still in the old system colours take the new ones; the grid background becomes
// the new button shadow.
TEST_F(GridTimerTest, SystemColourChangeFollowsTheNewColours)
{
    Make(new CPaintGrid);
    Grid().SetRowCount(3);
    Grid().SetColumnCount(3);
    Grid().SetFixedRowCount(1);
    Grid().SetFixedBkColor(RGB(1, 2, 3));
    Grid().SetGridBkColor(RGB(4, 5, 6));
    const COLORREF clrOldWindow = ::GetSysColor(COLOR_WINDOW);
    ASSERT_EQ(clrOldWindow, Grid().GetTextBkColor());
    const INT nElement = COLOR_WINDOW;
    const COLORREF clrNew = RGB(201, 202, 203);
    ASSERT_TRUE(::SetSysColors(1, &nElement, &clrNew));
    Grid().SendMessage(WM_SYSCOLORCHANGE);
    const COLORREF clrNormal = Grid().GetTextBkColor();
    const COLORREF clrFixed = Grid().GetFixedBkColor();
    const COLORREF clrGridBk = Grid().GetGridBkColor();
    ::SetSysColors(1, &nElement, &clrOldWindow);
    Grid().SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(clrNew, clrNormal);
    EXPECT_EQ(RGB(1, 2, 3), clrFixed);
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), clrGridBk);
    EXPECT_EQ(clrOldWindow, Grid().GetTextBkColor());
}

TEST_F(GridTimerTest, SizeChangesRebuildTheSwapDCAndRegisterTheDropTarget)
{
    MakeStandard();
    ASSERT_NE(nullptr, Grid().DropTarget());
    EXPECT_TRUE(Grid().DropTarget()->IsRegistered());
    EXPECT_EQ(&Grid(), Grid().DropTarget()->GetGrid());
    // The window is a drop target already: a second registration is refused by the system.
    EXPECT_EQ(DRAGDROP_E_ALREADYREGISTERED, ::RegisterDragDrop(Grid().GetSafeHwnd(), Grid().DropTarget()->GetDropTarget()));
    EXPECT_FALSE(Grid().DropTarget()->Register(&Grid()));

    ASSERT_NE(nullptr, Grid().SwapDC());
    EXPECT_EQ(CRect(0, 0, kWidth, kHeight), Grid().SwapDC()->GetArea());
    Grid().MoveWindow(0, 0, 250, 120);
    EXPECT_EQ(CRect(0, 0, 250, 120), Grid().SwapDC()->GetArea());
}

namespace
{
// A grid whose size handling sizes another grid (as nested layouts do when an in-place edit
// ends inside a resized view).
class CNestingGrid : public CPaintGrid
{
public:
    void EndEditing() override
    {
        if (m_pInner != NULL)
        {
            m_pInner->MoveWindow(0, 0, m_innerSize.cx, m_innerSize.cy);
        }
        CPaintGrid::EndEditing();
    }
    CGridCtrl* m_pInner = nullptr;
    CSize m_innerSize;
};
} // namespace

TEST_F(GridTimerTest, AGridSizedInsideAnotherGridsSizeHandlingFollowsItsSize)
{
    CNestingGrid* pOuter = new CNestingGrid;
    Make(pOuter);
    CPaintGrid inner;
    ASSERT_TRUE(inner.Create(CRect(0, 0, 100, 50), &m_parent, 1002, WS_CHILD | WS_VISIBLE));
    ASSERT_EQ(CRect(0, 0, 100, 50), inner.SwapDC()->GetArea());
    pOuter->m_pInner = &inner;
    pOuter->m_innerSize = CSize(140, 70);
    pOuter->MoveWindow(0, 0, 260, 180);
    EXPECT_EQ(CRect(0, 0, 260, 180), pOuter->SwapDC()->GetArea());
    EXPECT_EQ(CRect(0, 0, 140, 70), inner.SwapDC()->GetArea());
    pOuter->m_pInner = nullptr;
}
