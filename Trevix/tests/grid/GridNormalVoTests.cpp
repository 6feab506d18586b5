// The virtual-order grids (CGridCtrlNormal, CGridCtrlNormalSys) on hidden parents of a fixed
// client size: the shared virtual-mode cell of the default class, the default class change,
// corner scrolling and the focus, row-order look-ups, spans painted on memory canvases, the row
// band invalidation, cell positions outside the view and the weighted column fitting.
#include "GridTestSupport.h"

#include <Trevix/GridCellSys.h>
#include <Trevix/GridCtrlNormal.h>
#include <Trevix/GridCtrlNormalSys.h>
#include <Trevix/XScrollBar.h>
#include <fwtest/Canvas.h>
#include <fwtest/Hex.h>
#include <fwtest/Pump.h>
#include <fwtest/WindowShot.h>

#include <functional>
#include <memory>

using namespace gridtest;

namespace
{
// The pixel positions expected below are worked out from these two sizes; changing either one
// means recalculating them.
const int kRowHeight = 20;
const int kColWidth = 50;

// A grid of either class that counts the scroll messages it is sent.
template <class TGrid>
class CCountingGrid : public TGrid
{
public:
    // Counters that the tests reset themselves before a measured step, because building and
    // scrolling the grid may already have raised them.
    int m_nHScroll = 0;
    int m_nVScroll = 0;
    using TGrid::IsVisibleVScroll;
    using TGrid::ResetScrollBars;
    // Returns the grid's own column order by reference, so a test can write the state that a
    // header drag would leave.
    std::vector<int>& ColOrder() { return this->m_arColOrder; }

    // Past this many vertical scrolls the grid hides its vertical bar: a corner scroll that
    // steps on without end then stops, and the test sees the count instead of hanging.
    static const int kRunaway = 5000;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Messages are counted before the grid handles them, so a scroll that moves nothing counts
        // as well.
        if (message == WM_HSCROLL)
            ++m_nHScroll;
        // The counter goes up on vertical scrolls alone, as the test of the message comes first.
        // Equality makes the guard act once, at the 5000th.
        if (message == WM_VSCROLL && ++m_nVScroll == kRunaway)
            this->EnableScrollBars(SB_VERT, FALSE);
        return TGrid::WindowProc(message, wParam, lParam);
    }
};

// A grid in a hidden parent of the given client size, with rows 20 and columns 50 pixels.
template <class TGrid>
class NormalGridTest : public ::testing::Test
{
protected:
    // Builds the window, sets the counts and sizes, and attaches the scroll bars last, so that
    // ResetScrollBars works from the final dimensions. A failed assertion leaves just this
    // function, not the calling test.
    void Make(int cx, int cy, int nRows, int nCols, int nFixedRows, int nFixedCols)
    {
        ASSERT_TRUE(m_parent.CreateHidden(cx, cy));
        m_pGrid.reset(new CCountingGrid<TGrid>());
        ASSERT_TRUE(m_pGrid->Create(CRect(0, 0, cx, cy), &m_parent, 1001, WS_CHILD | WS_VISIBLE));
        m_pGrid->SetRowCount(nRows);
        m_pGrid->SetColumnCount(nCols);
        m_pGrid->SetFixedRowCount(nFixedRows);
        m_pGrid->SetFixedColumnCount(nFixedCols);
        for (int r = 0; r < nRows; ++r)
            m_pGrid->SetRowHeight(r, kRowHeight);
        for (int c = 0; c < nCols; ++c)
            m_pGrid->SetColumnWidth(c, kColWidth);
        // The grid scrolls through skinned bars of the parent.
        CRect rcHorz(0, 0, 100, 16);
        // The bars are given their place in screen coordinates, hence the conversion from the
        // parent's client area.
        m_parent.ClientToScreen(rcHorz);
        ASSERT_TRUE(m_horz.Create(WS_CHILD, &m_parent, rcHorz, 2001));
        CRect rcVert(0, 0, 16, 100);
        m_parent.ClientToScreen(rcVert);
        ASSERT_TRUE(m_vert.Create(WS_CHILD | SBS_VERT, &m_parent, rcVert, 2002));
        m_pGrid->SetScrollBar(&m_horz, &m_vert);
        // The scroll ranges are worked out again now that the bars are attached.
        m_pGrid->ResetScrollBars();
    }
    void TearDown() override
    {
        // The grid has to let go of the bars before their windows are destroyed. The checks for a
        // handle allow a call when Make has not run or stopped halfway, and a second call in a
        // row.
        if (m_pGrid)
            m_pGrid->SetScrollBar(nullptr, nullptr);
        if (m_horz.GetSafeHwnd() != NULL)
            m_horz.DestroyWindow();
        if (m_vert.GetSafeHwnd() != NULL)
            m_vert.DestroyWindow();
        if (m_pGrid && m_pGrid->GetSafeHwnd() != NULL)
            m_pGrid->DestroyWindow();
        m_pGrid.reset();
        if (m_parent.GetSafeHwnd() != NULL)
            m_parent.DestroyWindow();
        // Handles what was posted during the test, so that it does not reach the next one.
        fwtest::PumpPending();
    }

    CGridTestParent m_parent;
    CXScrollBar m_horz;
    CXScrollBar m_vert;
    // Declared last and therefore destroyed first, while the bars and the parent it points to
    // still exist.
    std::unique_ptr<CCountingGrid<TGrid>> m_pGrid;
};

using NormalTest = NormalGridTest<CGridCtrlNormal>;
using NormalSysTest = NormalGridTest<CGridCtrlNormalSys>;
} // namespace

// ---- The virtual-mode cell ----------------------------------------------------------------------

TEST_F(NormalTest, VirtualModeAnswersOneSharedCellOfTheDefaultClass)
{
    Make(300, 200, 4, 3, 0, 0);
    // The class is set while the grid is still in normal mode; the shared cell seen below is of
    // this class.
    ASSERT_TRUE(m_pGrid->SetDefaultCellType(CKnownExtentCell::GetThisClass()));
    m_pGrid->SetVirtualMode(TRUE);
    // The counts are given again after the switch, so the test does not rely on what the change of
    // mode keeps of them.
    m_pGrid->SetRowCount(4);
    m_pGrid->SetColumnCount(3);
    CGridCellBase* pFirst = m_pGrid->GetCell(1, 2);
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ("r1c2", Narrow(pFirst->GetText()));
    EXPECT_TRUE(pFirst->IsKindOf(RUNTIME_CLASS(CKnownExtentCell)));
    EXPECT_EQ(m_pGrid.get(), pFirst->GetGrid());
    CGridCellBase* pSecond = m_pGrid->GetCell(3, 0);
    // The same object answers for both positions and is filled anew on each request. A pointer
    // kept from an earlier GetCell therefore shows the text of the later cell, as the check of
    // pFirst below proves.
    EXPECT_EQ(pFirst, pSecond);
    EXPECT_EQ(m_pGrid->GetDefaultVirtualCell(), pSecond);
    EXPECT_EQ("r3c0", Narrow(pFirst->GetText()));
    EXPECT_EQ(nullptr, m_pGrid->GetCell(4, 0)) << "outside the grid";
}

// With virtual mode off two positions give two objects, and neither request is answered by the
// shared cell, which exists all the same.
TEST_F(NormalSysTest, OutsideVirtualModeTheGridsOwnCellsAnswer)
{
    Make(300, 200, 3, 3, 1, 0);
    CGridCellBase* pA = m_pGrid->GetCell(1, 1);
    CGridCellBase* pB = m_pGrid->GetCell(2, 1);
    ASSERT_NE(nullptr, pA);
    EXPECT_NE(pA, pB);
    EXPECT_NE(m_pGrid->GetDefaultVirtualCell(), pA);
    EXPECT_TRUE(m_pGrid->GetDefaultVirtualCell()->IsKindOf(RUNTIME_CLASS(CGridCellSys))) << "the system default";
}

TEST(NormalGridDefaultClass, ReplacedOnlyWhenTheGridAcceptsTheClass)
{
    CGridCtrlNormal normal;
    CGridCtrlNormalSys system;
    // The two grid classes are reached through function objects, so one loop can put both through
    // the same steps.
    const struct
    {
        const char* what;
        std::function<BOOL(CRuntimeClass*)> set;
        std::function<CGridCellBase*()> cell;
    } grids[] = {
        {"normal", [&](CRuntimeClass* p) { return normal.SetDefaultCellType(p); }, [&] { return normal.GetDefaultVirtualCell(); }},
        {"system", [&](CRuntimeClass* p) { return system.SetDefaultCellType(p); }, [&] { return system.GetDefaultVirtualCell(); }},
    };
    for (const auto& g : grids)
    {
        SCOPED_TRACE(g.what);
        CGridCellBase* pBefore = g.cell();
        ASSERT_NE(nullptr, pBefore);
        // A refused class has to leave the old shared cell in place. The pointer comparison below
        // shows that it was not even built again.
        EXPECT_FALSE(g.set(nullptr));
        EXPECT_FALSE(g.set(RUNTIME_CLASS(CGridCtrl))) << "not a cell";
        EXPECT_EQ(pBefore, g.cell());
        EXPECT_TRUE(g.set(CKnownExtentCell::GetThisClass()));
        ASSERT_NE(nullptr, g.cell());
        EXPECT_TRUE(g.cell()->IsKindOf(RUNTIME_CLASS(CKnownExtentCell)));
    }
    // The replacement cell has to be tied to its grid again, just like the first one.
    EXPECT_EQ(&normal, normal.GetDefaultVirtualCell()->GetGrid());
}

// Objects made through the runtime class start without rows or columns, and the windows need not
// exist for the counts to be asked.
TEST(NormalGridCreation, DynamicallyCreatableWithNoRowsOrColumns)
{
    for (CRuntimeClass* pClass : {RUNTIME_CLASS(CGridCtrlNormal), RUNTIME_CLASS(CGridCtrlNormalSys)})
    {
        std::unique_ptr<CGridCtrl> pGrid((CGridCtrl*)pClass->CreateObject());
        ASSERT_NE(nullptr, pGrid);
        EXPECT_EQ(0, pGrid->GetRowCount());
        EXPECT_EQ(0, pGrid->GetColumnCount());
    }
    EXPECT_STREQ("CGridCtrlNormalSys", RUNTIME_CLASS(CGridCtrlNormalSys)->m_lpszClassName);
}

// ---- Corner scrolling ---------------------------------------------------------------------------

TEST_F(NormalSysTest, CornerScrollingRefusedWithoutDrawingOrForAnInvalidCell)
{
    // Valid rows are 0 to 29, so row 30 is the first one past the end.
    Make(200, 100, 30, 20, 1, 1);
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    const struct
    {
        const char* what;
        BOOL redraw;
        int row;
        int col;
    } cases[] = {
        {"redraw off", FALSE, 10, 10},
        {"invalid row", TRUE, 30, 2},
        {"negative column", TRUE, 2, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_pGrid->SetRedraw(c.redraw);
        // Both counters start at zero, so their sum shows that a refused call sent no scroll
        // message at all.
        m_pGrid->m_nHScroll = m_pGrid->m_nVScroll = 0;
        EXPECT_EQ(0u, m_pGrid->EnsureTopLeftCell(c.row, c.col));
        EXPECT_EQ(0u, m_pGrid->EnsureBottomRightCell(CCellID(c.row, c.col)));
        EXPECT_EQ(0, m_pGrid->m_nHScroll + m_pGrid->m_nVScroll);
    }
    m_pGrid->SetRedraw(TRUE);
    // Drawing is on again here, so the refusal comes from the invalid cell alone.
    EXPECT_EQ(0u, m_pGrid->EnsureBottomRightCell(CCellID(-1, -1)));
}

// Corner scrolling has to return the focus to the window that had it, which is why an edit control
// beside the grid holds it throughout.
TEST_F(NormalTest, TopLeftAndBottomRightCornersAndTheFocusComesBack)
{
    Make(200, 100, 30, 20, 1, 1);
    // Shown with activation, unlike in the neighbouring tests, because the focus is checked here.
    m_parent.ShowWindow(SW_SHOW);
    CWnd edit;
    ASSERT_TRUE(edit.CreateEx(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_parent, 2002));
    edit.SetFocus();
    ASSERT_EQ(edit.GetSafeHwnd(), ::GetFocus());

    EXPECT_EQ(1u, m_pGrid->EnsureTopLeftCell(10, 7));
    EXPECT_EQ(CCellID(10, 7), m_pGrid->GetTopleftNonFixedCell(TRUE));
    EXPECT_EQ(edit.GetSafeHwnd(), ::GetFocus());

    // The second target lies above and to the left of the first, so the grid has to scroll back in
    // both directions.
    EXPECT_EQ(1u, m_pGrid->EnsureTopLeftCell(CCellID(3, 2)));
    EXPECT_EQ(CCellID(3, 2), m_pGrid->GetTopleftNonFixedCell(TRUE));

    EXPECT_EQ(1u, m_pGrid->EnsureBottomRightCell(20, 12));
    const CCellRange visible = m_pGrid->GetVisibleNonFixedCellRange();
    EXPECT_TRUE(visible.InRange(20, 12));
    CRect rcCell;
    ASSERT_TRUE(m_pGrid->GetCellRect(20, 12, rcCell));
    CRect rcClient;
    m_pGrid->GetClientRect(rcClient);
    // The cell need not touch the lower edge: scrolling goes by whole rows, so a gap of up to one
    // row of 20 is accepted.
    EXPECT_LE(rcClient.bottom - rcCell.bottom, rcCell.Height()) << "at most one cell height free below";
    EXPECT_EQ(edit.GetSafeHwnd(), ::GetFocus());
    edit.DestroyWindow();
}

// At the top of a long grid a target on the first screen cannot be lowered: the line ups move
// nothing, and the corner scroll ends instead of stepping for ever.
template <class TGrid>
void BottomRightOnTheFirstScreenEnds(CCountingGrid<TGrid>& grid)
{
    ASSERT_TRUE(grid.IsVisibleVScroll());
    ASSERT_EQ(0, grid.GetScrollPos32(SB_VERT));
    grid.m_nVScroll = 0;
    EXPECT_EQ(1u, grid.EnsureBottomRightCell(2, 1));
    // Row 2 ends at y 60 in a view of 100, and at position 0 no line up can bring it lower. A
    // small count shows that the loop noticed this.
    EXPECT_LT(grid.m_nVScroll, 10) << "line ups sent";
    // The guard hides the bar at 5000 messages, so a visible bar proves that the scroll ended by
    // itself.
    EXPECT_TRUE(grid.IsVisibleVScroll()) << "the runaway guard did not have to stop it";
    EXPECT_EQ(0, grid.GetScrollPos32(SB_VERT));
    EXPECT_TRUE(grid.GetVisibleNonFixedCellRange().InRange(2, 1));
}

TEST_F(NormalTest, BottomRightOnTheFirstScreenOfALongGridEnds)
{
    // Three columns take 150 of the 200 pixels, so there is nothing to scroll sideways, while 300
    // rows of 20 far exceed the height.
    Make(200, 100, 300, 3, 1, 0);
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    BottomRightOnTheFirstScreenEnds(*m_pGrid);
}

TEST_F(NormalSysTest, BottomRightOnTheFirstScreenOfALongGridEnds)
{
    Make(200, 100, 300, 3, 1, 0);
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    BottomRightOnTheFirstScreenEnds(*m_pGrid);
}

TEST_F(NormalTest, TopLeftTowardsAHiddenColumnSendsNoStepOfItsOwn)
{
    Make(200, 100, 5, 20, 0, 1);
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    // A column of width 0 counts as hidden; the scroll range is reset so that it fits the new
    // total width.
    m_pGrid->SetColumnWidth(2, 0);
    m_pGrid->ResetScrollBars();
    // Both measurements have to start from the same position, or their message counts could not be
    // compared.
    auto scrollToColumn8 = [&] {
        m_pGrid->EnsureTopLeftCell(1, 8);
        ASSERT_EQ(8, m_pGrid->GetTopleftNonFixedCell(TRUE).col);
    };
    // What the final EnsureVisible alone sends from there...
    scrollToColumn8();
    m_pGrid->m_nHScroll = 0;
    // The qualified name calls the base class version directly, so nothing that a derived class
    // adds is counted.
    m_pGrid->CGridCtrl::EnsureVisible(1, 2);
    const int nByEnsureVisible = m_pGrid->m_nHScroll;
    // ... is all that the corner scroll sends: the stepping tests the width of column 2.
    scrollToColumn8();
    m_pGrid->m_nHScroll = 0;
    EXPECT_EQ(1u, m_pGrid->EnsureTopLeftCell(1, 2));
    EXPECT_EQ(nByEnsureVisible, m_pGrid->m_nHScroll);
}

TEST_F(NormalSysTest, DeletingTheNonFixedRowsScrollsBackToTheOrigin)
{
    Make(200, 100, 30, 20, 1, 1);
    // The grid is scrolled first in both directions; otherwise the zero positions at the end would
    // prove nothing.
    m_pGrid->EnsureTopLeftCell(10, 7);
    ASSERT_GT(m_pGrid->GetScrollPos32(SB_VERT), 0);
    EXPECT_TRUE(m_pGrid->DeleteNonFixedRows());
    // The fixed header row is what remains.
    EXPECT_EQ(1, m_pGrid->GetRowCount());
    EXPECT_EQ(0, m_pGrid->GetScrollPos32(SB_VERT));
    EXPECT_EQ(0, m_pGrid->GetScrollPos32(SB_HORZ));
}

// ---- Row order ------------------------------------------------------------------------------------

TEST_F(NormalSysTest, ShownAndDataRowsThroughTheRowOrder)
{
    // It starts without rows; the four rows are added in virtual mode, and the order is reset
    // after that so that it covers them.
    Make(200, 100, 0, 2, 0, 0);
    m_pGrid->SetVirtualMode(TRUE);
    m_pGrid->SetRowCount(4);
    m_pGrid->ResetVirtualOrder();
    const struct
    {
        const char* what;
        // Chooses the direction: from a data row to its shown place, or from a shown place to its
        // data row.
        bool dataToShown;
        int in;
        unsigned long result;
        int out;
    } cases[] = {
        {"data row 2", true, 2, 1, 2},
        {"data row not in the order", true, 9, 0, -1},
        {"shown row 3", false, 3, 1, 3},
        {"shown row -1", false, -1, 0, -1},
        {"shown row at the size", false, 4, 0, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A value that no case expects, so the test sees that the output is written on failure
        // too, as -1.
        int out = 77;
        // After the reset each row is shown at its own number, so 2 gives 2 and 3 gives 3. With
        // four rows the valid places are 0 to 3.
        const unsigned long result = c.dataToShown ? m_pGrid->GetShowRowNO(c.in, out) : m_pGrid->GetDataRowNO(c.in, out);
        EXPECT_EQ(c.result, result);
        EXPECT_EQ(c.out, out);
    }
}

// ---- Spans ----------------------------------------------------------------------------------------

TEST_F(NormalSysTest, SpansAreSetReplacedAndRemoved)
{
    Make(300, 100, 4, 5, 1, 0);
    // A span is identified by its first cell: the second call for (2,1) replaces the length, so
    // together with (3,0) there are two spans.
    m_pGrid->UnionCellShowRect(2, 1, 3);
    m_pGrid->UnionCellShowRect(2, 1, 2);
    m_pGrid->UnionCellShowRect(3, 0, 2);
    EXPECT_EQ(2, m_pGrid->GetSpanCount());
    // A length of 1 or 0 removes the span. For a cell that has none, as in the last call, it adds
    // nothing.
    m_pGrid->UnionCellShowRect(2, 1, 1);
    EXPECT_EQ(1, m_pGrid->GetSpanCount());
    m_pGrid->UnionCellShowRect(3, 0, 0);
    EXPECT_EQ(0, m_pGrid->GetSpanCount());
    m_pGrid->UnionCellShowRect(1, 1, 1);
    EXPECT_EQ(0, m_pGrid->GetSpanCount());
}

TEST_F(NormalSysTest, ASpanIsPaintedOverTheUnionOfItsCellsWithItsGridLines)
{
    Make(300, 100, 4, 5, 1, 0);
    m_pGrid->SetGridLines(GVL_BOTH);
    const COLORREF line = RGB(0, 0, 250);
    m_pGrid->SetGridLineColor(line);
    const COLORREF back = RGB(10, 200, 30);
    // The first cell gives the colour for the whole span, so finding it at x 170 shows that the
    // painting reached the third cell.
    m_pGrid->GetCell(2, 1)->SetBackClr(back);
    m_pGrid->UnionCellShowRect(2, 1, 3);    // columns 1..3 of row 2: x 50..199, y 40..59
    m_pGrid->UnionCellShowRect(3, 9, 2);    // columns past the grid: no rectangle, not painted

    fwtest::Canvas canvas(300, 100);
    // White is none of the colours tested, so a match afterwards can only come from the new
    // painting.
    canvas.DC().FillSolidRect(0, 0, 300, 100, RGB(255, 255, 255));
    m_pGrid->OnDraw(&canvas.DC());
    EXPECT_EQ(back, canvas.Pixel(60, 50));
    EXPECT_EQ(back, canvas.Pixel(170, 50)) << "the third cell of the span";
    EXPECT_EQ(line, canvas.Pixel(120, 59)) << "bottom line";
    EXPECT_EQ(line, canvas.Pixel(199, 45)) << "right line";
    EXPECT_NE(back, canvas.Pixel(220, 50)) << "past the span";

    // Redrawing the span's second cell repaints the whole span.
    canvas.DC().FillSolidRect(0, 0, 300, 100, RGB(255, 255, 255));
    // The cell asked for is the second one, yet x 60 and x 170 are checked, which lie in the first
    // and the third.
    EXPECT_TRUE(m_pGrid->RedrawCell(2, 2, &canvas.DC(), FALSE));
    EXPECT_EQ(back, canvas.Pixel(60, 50));
    EXPECT_EQ(back, canvas.Pixel(170, 50));
    canvas.DC().FillSolidRect(0, 0, 300, 100, RGB(255, 255, 255));
    EXPECT_TRUE(m_pGrid->RedrawCell(2, 3, &canvas.DC(), TRUE)) << "through a part DC";
    EXPECT_EQ(back, canvas.Pixel(60, 50));

    m_pGrid->SetRedraw(FALSE);
    // With drawing switched off the call is refused, even though a device context is handed in.
    EXPECT_FALSE(m_pGrid->RedrawCell(2, 2, &canvas.DC(), FALSE));
    m_pGrid->SetRedraw(TRUE);
    // A fixed-row span gets no grid lines of its own.
    m_pGrid->UnionCellShowRect(0, 0, 2);
    canvas.DC().FillSolidRect(0, 0, 300, 100, RGB(255, 255, 255));
    EXPECT_TRUE(m_pGrid->RedrawCell(0, 1, &canvas.DC(), FALSE));
    // The span covers x 0 to 99 and y 0 to 19, so this point lies where its bottom line would be.
    EXPECT_NE(line, canvas.Pixel(50, 19));
}

TEST_F(NormalSysTest, InvalidatingARowBand)
{
    Make(300, 100, 4, 5, 1, 0);
    // A hidden window collects no update region, so the parent has to be shown first, and the
    // painting this causes is pumped away.
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    fwtest::PumpPending();
    m_pGrid->ValidateRect(NULL);
    m_pGrid->InvalideRow(2);
    CRect rcUpdate;
    ASSERT_TRUE(m_pGrid->GetUpdateRect(rcUpdate, FALSE));
    // The band runs over the full client width of 300, although the five columns end at 250; row 2
    // takes y 40 to 59.
    EXPECT_EQ(CRect(0, 40, 300, 60), rcUpdate);

    m_pGrid->ValidateRect(NULL);
    m_pGrid->InvalideRow(9);
    EXPECT_FALSE(m_pGrid->GetUpdateRect(rcUpdate, FALSE)) << "a row without cells";
}

// ---- Positions outside the view -------------------------------------------------------------------

TEST_F(NormalSysTest, CellPositionsAlsoOutsideTheView)
{
    Make(200, 100, 30, 20, 1, 1);
    // After this the cell (5,4) stands right behind the fixed row and column, at x 50 and y 20;
    // the expected origins are counted from there.
    m_pGrid->EnsureTopLeftCell(5, 4);
    ASSERT_EQ(CCellID(5, 4), m_pGrid->GetTopleftNonFixedCell(TRUE));
    const struct
    {
        const char* what;
        int row;
        int col;
        int result;
        // For (7,6) two columns and two rows are added: 50 + 2 * 50 = 150 and 20 + 2 * 20 = 60. A
        // fixed row keeps y 0 while its x follows the scrolled columns.
        CPoint origin;
    } cases[] = {
        {"fixed corner", 0, 0, TRUE, CPoint(0, 0)},
        {"top-left cell", 5, 4, TRUE, CPoint(50, 20)},
        {"further right and down", 7, 6, TRUE, CPoint(150, 60)},
        {"fixed row above a scrolled column", 0, 5, TRUE, CPoint(100, 0)},
        {"column scrolled out with a fixed column", 6, 2, FALSE, CPoint()},
        {"row scrolled out with a fixed column", 2, 5, FALSE, CPoint()},
        {"invalid", 30, 1, FALSE, CPoint()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        POINT origin = {-999, -999};
        EXPECT_EQ(c.result, m_pGrid->GetCellRealOrigin(c.row, c.col, &origin));
        // The origin is compared only on success; nothing is asked of it when the call fails.
        if (c.result)
        {
            EXPECT_EQ(c.origin, CPoint(origin));
        }
    }
    CRect rc;
    ASSERT_TRUE(m_pGrid->GetCellRealRect(7, 6, rc));
    // The right and bottom values are the last pixels of the cell, not one past them: 150 + 49 and
    // 60 + 19.
    EXPECT_EQ(CRect(150, 60, 199, 79), rc);
}

TEST_F(NormalSysTest, WithoutAFixedColumnACellLeftOfTheViewHasANegativeX)
{
    Make(200, 100, 30, 20, 1, 0);
    m_pGrid->EnsureTopLeftCell(5, 4);
    ASSERT_EQ(CCellID(5, 4), m_pGrid->GetTopleftNonFixedCell(TRUE));
    POINT origin;
    ASSERT_TRUE(m_pGrid->GetCellRealOrigin(6, 1, &origin));
    // Column 4 stands at x 0, and column 1 lies three columns of 50 to its left.
    EXPECT_EQ(-150, origin.x);
    EXPECT_EQ(40, origin.y);
    ASSERT_TRUE(m_pGrid->GetCellRealOrigin(2, 5, &origin)) << "rows above the view are not subtracted";
    // Row 2 is above the first shown row 5, so no heights are added and y stays at 20, the lower
    // edge of the fixed row.
    EXPECT_EQ(20, origin.y);
}

// ---- Weighted fitting -----------------------------------------------------------------------------

TEST_F(NormalSysTest, WeightedColumnFitting)
{
    const struct
    {
        const char* what;
        int width;
        int cols;
        // Weights are repeated when the list is short: 1 0 on four columns acts as 1 0 1 0. A list
        // longer than the columns is set aside: 1 2 3 on two columns gives 150 150, not 100 200.
        std::vector<int> weights;
        // Pixels left over by the division go to the first places: 1000 over three columns is 333
        // each with 1 left, hence 334 333 333.
        std::vector<int> widths;  // as shown
        std::vector<int> order;   // the column order a header drag left; none: as stored
    } cases[] = {
        {"no weights", 1000, 3, {}, {334, 333, 333}},
        {"weights 1 2 1", 400, 3, {1, 2, 1}, {100, 200, 100}},
        {"repeated, 0 hides", 400, 4, {1, 0}, {200, 0, 200, 0}},
        {"more weights than columns", 300, 2, {1, 2, 3}, {150, 150}},
        {"all zero", 301, 3, {0, 0, 0}, {101, 100, 100}},
        {"a negative weight hides", 400, 2, {3, -1}, {600, 0}},
        {"weights by the shown place after a header drag", 400, 3, {1, 2, 1}, {100, 200, 100}, {2, 0, 1}},
        {"equal shares after a header drag", 301, 3, {}, {101, 100, 100}, {1, 2, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case needs a grid of its own width, so the fixture is taken down and built again.
        // In the first round there is nothing yet to take down.
        TearDown();
        Make(c.width, 100, 3, c.cols, 1, 0);
        if (!c.order.empty())
            m_pGrid->ColOrder() = c.order;
        m_pGrid->ExpandColumnsToFitHide(c.weights);
        for (int i = 0; i < c.cols; ++i)
        {
            EXPECT_EQ(c.widths[i], m_pGrid->GetColumnWidth(i)) << "column " << i;
        }
    }
    // This grid has no window. The call has to return without one and leave the columns as they
    // are.
    CGridCtrlNormalSys windowless(2, 2);
    windowless.ExpandColumnsToFitHide({1, 1});    // nothing to fit without a client area
    EXPECT_EQ(2, windowless.GetColumnCount());
}

// ---- On the screen -----------------------------------------------------------------------------------

// What WM_PAINT shows (through the double buffer, not OnDraw on a canvas): the span over three
// cells in its colour with its text, its grid lines, and the cells around it.
TEST_F(NormalSysTest, ASpanShowsOnTheScreen)
{
    Make(300, 120, 5, 5, 1, 1);
    m_pGrid->SetGridLines(GVL_BOTH);
    m_pGrid->SetGridLineColor(RGB(0, 0, 250));
    // Every cell gets a text, so the cells hidden under the span would show if they were painted
    // over it.
    for (int r = 0; r < 5; ++r)
    {
        for (int c = 0; c < 5; ++c)
        {
            CString strText;
            strText.Format(L"%d,%d", r, c);
            m_pGrid->SetItemText(r, c, strText);
        }
    }
    m_pGrid->SetItemText(2, 1, L"合并的三格");
    m_pGrid->GetCell(2, 1)->SetBackClr(RGB(10, 200, 30));
    m_pGrid->UnionCellShowRect(2, 1, 3);
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    m_pGrid->Invalidate();
    // Invalidate just marks the area; the painting happens when WM_PAINT is taken from the queue
    // here, so the pixels may be read only after that.
    fwtest::PumpPending();

    fwtest::Canvas canvas(300, 120);
    {
        // The inner block releases the window's device context as soon as the picture is copied.
        CClientDC dc(m_pGrid.get());
        canvas.DC().BitBlt(0, 0, 300, 120, &dc, 0, 0, SRCCOPY);
    }
    const COLORREF back = RGB(10, 200, 30);
    const COLORREF line = RGB(0, 0, 250);
    // Row 2 spans x 50..199, y 40..59 (the bottom row and the right column are its lines).
    const CRect rcSpan(50, 40, 199, 59);
    // The count has a lower and an upper bound: more than half shows that the colour fills the
    // span, less than the full 149 * 19 shows that the text took some of the pixels.
    const int nBack = canvas.Count(rcSpan, back);
    EXPECT_GT(nBack, rcSpan.Width() * rcSpan.Height() / 2) << "the span's colour over all three cells";
    EXPECT_LT(nBack, rcSpan.Width() * rcSpan.Height()) << "its text drawn over it";
    EXPECT_EQ(fwtest::HexColor(back), fwtest::HexColor(canvas.Pixel(190, 42))) << "the third cell is the span's";
    EXPECT_EQ(fwtest::HexColor(line), fwtest::HexColor(canvas.Pixel(120, 59))) << "bottom line";
    EXPECT_EQ(fwtest::HexColor(line), fwtest::HexColor(canvas.Pixel(199, 45))) << "right line";
    // Without the span, columns 1 and 2 would have their right lines at x 99 and 149, so these
    // strips, one pixel wide, must hold none of the line colour.
    EXPECT_EQ(0, canvas.Count(CRect(99, 41, 100, 58), line) + canvas.Count(CRect(149, 41, 150, 58), line))
        << "no line between the spanned cells";
    EXPECT_NE(fwtest::HexColor(back), fwtest::HexColor(canvas.Pixel(220, 50))) << "past the span";
    // The picture is taken before the parent is hidden again.
    fwtest::SaveWindowPng(m_parent.GetSafeHwnd(), L"normalsys_spans.png");
    m_parent.ShowWindow(SW_HIDE);
}
