// The system grid and the grids' shared parameters: the system defaults beside the grid's own,
// the cells it makes, its background and grid-line colours (dialog, bound view, parent view, no
// face scheme), its column and row fitting on windows of chosen sizes, and the blink type.
#include "GridCellSysTestSupport.h"

#include <Trevix/GridCtrlSys.h>
#include <Trevix/GridPubParamManager.h>
#include <fw/WndClass.h>
#include <fwtest/Pump.h>
#include <functional>
#include <thread>
#include <vector>

using namespace syscelltest;

namespace
{
// The grid's inside, read from any grid through member pointers taken here.
struct CGridInside : public CGridCtrl
{
    // Naming the member through CGridInside passes the access check for a protected member, while
    // the pointer's type names the class that declares it. It therefore applies to a plain
    // CGridCtrl that is no CGridInside; the cast to the derived class that would otherwise be
    // needed is avoided.
    static int EdgeHitWidth(const CGridCtrl& g) { return g.*(&CGridInside::m_nEdgeHitWidth); }
    static int AutoScrollInterval(const CGridCtrl& g) { return g.*(&CGridInside::m_nAutoScrollInterval); }
    static BOOL DragAndDrop(const CGridCtrl& g) { return g.*(&CGridInside::m_bAllowDragAndDrop); }
    static bool DragRowMode(const CGridCtrl& g) { return g.*(&CGridInside::m_bDragRowMode); }
    static CRuntimeClass* DefaultCellType(const CGridCtrl& g) { return g.*(&CGridInside::m_pRtcDefault); }
    static int BarState(const CGridCtrl& g) { return g.*(&CGridInside::m_nBarState); }
    // Returns the grid's own vector, not a copy, so a test can put a column order in place as a
    // header drag would.
    static std::vector<int>& ColOrder(CGridCtrl& g) { return g.*(&CGridInside::m_arColOrder); }
};

// The system grid with its scroll-bar record in reach.
class CProbeSysGrid : public CGridCtrlSys
{
public:
    using CGridCtrlSys::IsVisibleVScroll;
};

// A grid window of a chosen client size in a hidden parent window (no view).
class SysGridWindow : public ::testing::Test
{
protected:
    // Neither window has a border, so the grid's client area starts at exactly cx by cy, and it
    // may be larger than its parent. A failed ASSERT leaves only this function; the calling test
    // goes on.
    void Create(CGridCtrl& grid, int cx, int cy)
    {
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), L"dialog", WS_POPUP, 0, 0, 400, 300, NULL, NULL));
        ASSERT_TRUE(grid.Create(CRect(0, 0, cx, cy), &m_parent, 1001, WS_CHILD));
    }
    // A test's local grid is already destroyed when this runs, so the parent outlives it. The
    // parent's handle may be null here because a test can destroy the parent itself, as the
    // column-fitting loop does after each case.
    void TearDown() override
    {
        if (m_parent.GetSafeHwnd() != NULL)
        {
            m_parent.DestroyWindow();
        }
        fwtest::PumpPending();
    }
    CWnd m_parent;
};

// The index is the one GetColumnWidth takes. Once a column order is set it counts columns as
// shown, so the first entry is the leftmost column.
std::vector<int> Widths(CGridCtrl& grid)
{
    std::vector<int> widths;
    for (int col = 0; col < grid.GetColumnCount(); ++col)
    {
        widths.push_back(grid.GetColumnWidth(col));
    }
    return widths;
}

std::vector<int> Heights(CGridCtrl& grid)
{
    std::vector<int> heights;
    for (int row = 0; row < grid.GetRowCount(); ++row)
    {
        heights.push_back(grid.GetRowHeight(row));
    }
    return heights;
}
}

// ---- Defaults --------------------------------------------------------------------------------------

TEST(GridCtrlSysDefaults, SystemValuesBesideTheGridsOwn)
{
    // Neither grid gets a window, so the table reads what the constructors alone leave behind.
    CGridCtrl plain;
    CGridCtrlSys sys;
    struct Case
    {
        const char* label;
        // Every reader takes the base type, so the system grid is asked through the same CGridCtrl
        // calls as the plain one. The casts to long bring BOOL, bool, int and the pointer test to
        // one type for one comparison.
        std::function<long(CGridCtrl&)> read;
        long plainValue;
        long sysValue;
    } cases[] = {
        {"grid lines", [](CGridCtrl& g) { return (long)g.GetGridLines(); }, 3, 0},
        {"editable", [](CGridCtrl& g) { return (long)g.IsEditable(); }, 1, 0},
        {"list mode", [](CGridCtrl& g) { return (long)g.GetListMode(); }, 0, 1},
        {"single-column selection", [](CGridCtrl& g) { return (long)g.GetSingleColSelection(); }, 0, 1},
        {"row resize", [](CGridCtrl& g) { return (long)g.GetRowResize(); }, 1, 0},
        {"column resize", [](CGridCtrl& g) { return (long)g.GetColumnResize(); }, 1, 1},
        {"title tips", [](CGridCtrl& g) { return (long)g.GetTitleTips(); }, 1, 0},
        {"column hide", [](CGridCtrl& g) { return (long)g.GetColumnHide(); }, 1, 0},
        {"row hide", [](CGridCtrl& g) { return (long)g.GetRowHide(); }, 1, 0},
        {"hidden column unhide", [](CGridCtrl& g) { return (long)g.GetHiddenColUnhide(); }, 1, 1},
        {"hidden row unhide", [](CGridCtrl& g) { return (long)g.GetHiddenRowUnhide(); }, 1, 1},
        {"selection", [](CGridCtrl& g) { return (long)g.IsSelectable(); }, 1, 1},
        {"fixed-row selection", [](CGridCtrl& g) { return (long)g.GetFixedRowSelection(); }, 1, 1},
        {"fixed-column selection", [](CGridCtrl& g) { return (long)g.GetFixedColumnSelection(); }, 1, 1},
        {"header sort", [](CGridCtrl& g) { return (long)g.GetHeaderSort(); }, 0, 0},
        {"Tab key", [](CGridCtrl& g) { return (long)g.GetHandleTabKey(); }, 1, 1},
        {"double buffering", [](CGridCtrl& g) { return (long)g.GetDoubleBuffering(); }, 1, 1},
        {"WYSIWYG printing", [](CGridCtrl& g) { return (long)g.GetWysiwygPrinting(); }, 0, 0},
        {"sort ascending", [](CGridCtrl& g) { return (long)g.GetSortAscending(); }, 1, 1},
        {"sort column", [](CGridCtrl& g) { return (long)g.GetSortColumn(); }, -1, -1},
        {"auto-size style", [](CGridCtrl& g) { return (long)g.GetAutoSizeStyle(); }, 3, 3},
        {"image list", [](CGridCtrl& g) { return (long)(g.GetImageList() != NULL); }, 0, 0},
        {"drag and drop", [](CGridCtrl& g) { return (long)CGridInside::DragAndDrop(g); }, 0, 0},
        {"drag-row mode", [](CGridCtrl& g) { return (long)CGridInside::DragRowMode(g); }, 1, 1},
        {"track focus cell", [](CGridCtrl& g) { return (long)g.GetTrackFocusCell(); }, 1, 1},
        {"frame focus cell", [](CGridCtrl& g) { return (long)g.GetFrameFocusCell(); }, 1, 1},
        {"resize capture range", [](CGridCtrl& g) { return (long)CGridInside::EdgeHitWidth(g); }, 13, 3},
        {"auto-scroll interval", [](CGridCtrl& g) { return (long)CGridInside::AutoScrollInterval(g); }, 25, 25},
        {"shown scroll bars", [](CGridCtrl& g) { return (long)CGridInside::BarState(g); }, 0, 0},
    };
    // EXPECT keeps the loop going after a mismatch, so one run reports every default that differs,
    // each under its label.
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.plainValue, c.read(plain)) << c.label << " of the grid";
        EXPECT_EQ(c.sysValue, c.read(sys)) << c.label << " of the system grid";
    }
    // No SetListMode call is needed first: the table has just shown that the system grid starts in
    // list mode.
    sys.SetSingleRowSelection(TRUE);
    EXPECT_TRUE(sys.GetSingleRowSelection()) << "single-row selection in list mode";
    EXPECT_EQ(CGridCellSys::GetThisClass(), CGridInside::DefaultCellType(sys));
    EXPECT_EQ(0u, sys.GetNotUseInView()) << "starts cleared";
    // A value other than 0 and 1 shows that the number itself is kept and not reduced to a yes or
    // no.
    sys.SetNotUseInView(7);
    EXPECT_EQ(7u, sys.GetNotUseInView());
}

TEST(GridCtrlSysDefaults, CellsMadeAfterConstructionAreSystemCells)
{
    // Two rows and two columns, none fixed. The base constructor runs before the derived
    // constructor's body, so (1,1) exists before that body can name another cell type.
    CGridCtrlSys early(2, 2, 0, 0);
    EXPECT_FALSE(early.GetCell(1, 1)->IsKindOf(RUNTIME_CLASS(CGridCellSys)))
        << "the grid's constructor makes its cells before the default cell type changes";
    // Going from two rows to three makes only row 2 new, and its cells take the default type now
    // in force.
    early.SetRowCount(3);
    EXPECT_TRUE(early.GetCell(2, 1)->IsKindOf(RUNTIME_CLASS(CGridCellSys)));

    // Creation by runtime class goes through the constructor without arguments. CreateObject hands
    // over ownership, and the virtual destructor of CObject lets the base pointer delete the grid.
    std::unique_ptr<CObject> pMade(CGridCtrlSys::GetThisClass()->CreateObject());
    ASSERT_NE(nullptr, pMade);
    EXPECT_STREQ("CGridCtrlSys", pMade->GetRuntimeClass()->m_lpszClassName);
    CGridCtrlSys* pGrid = (CGridCtrlSys*)pMade.get();
    EXPECT_EQ(0, pGrid->GetRowCount());
    EXPECT_EQ(0, pGrid->GetColumnCount());
    // The grid starts with no cells at all, so in contrast to the sized constructor above even
    // (0,0) is made after construction and is a system cell.
    pGrid->SetColumnCount(1);
    pGrid->SetRowCount(1);
    EXPECT_TRUE(pGrid->GetCell(0, 0)->IsKindOf(RUNTIME_CLASS(CGridCellSys)));
}

// ---- Colours ---------------------------------------------------------------------------------------

class SysGridColours : public ViewGridTest
{
};

TEST_F(SysGridColours, DialogBoundViewAndParentView)
{
    // The scheme is not handed to the grid; its existence is enough for the colour getters to find
    // it. Being declared first, it is destroyed last among the locals.
    CTestScheme scheme;
    CreateGrid(new CGridCtrlSys(), 200, 100);
    CGridCtrlSys& grid = (CGridCtrlSys&)*m_pGrid;
    // The grid's own colours appear in none of the expected values, so a case that fell back to
    // them would fail.
    grid.SetGridBkColor(RGB(1, 1, 1));
    grid.SetGridLineColor(RGB(2, 2, 2));
    CTestView bound;
    bound.m_aIoViewColor[ESCBackground] = RGB(3, 3, 3);
    bound.m_aIoViewColor[ESCGridLine] = RGB(4, 4, 4);
    CWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, AfxRegisterWndClass(0), L"dialog", WS_POPUP, 0, 0, 10, 10, NULL, NULL));

    // The cases fix the order of precedence: a bound view wins under either parent; without one, a
    // parent that is a view supplies its colours, and under another parent the scheme does.
    struct Case
    {
        const char* label;
        bool bind;
        bool inDialog;
        COLORREF back;
        COLORREF line;
    } cases[] = {
        {"dialog", false, true, SchemeColor(ESCBackground), SchemeColor(ESCGridLine)},
        {"dialog, bound", true, true, RGB(3, 3, 3), RGB(4, 4, 4)},
        {"view parent, bound", true, false, RGB(3, 3, 3), RGB(4, 4, 4)},
        {"view parent, unbound", false, false, ViewColor(ESCBackground), ViewColor(ESCGridLine)},
    };
    for (const Case& c : cases)
    {
        grid.SetParent(c.inDialog ? &dialog : static_cast<CWnd*>(&m_view));
        // One grid serves all cases, so the null must really unbind: the last case follows a bound
        // one and expects the parent view's colours again.
        grid.SetIoViewBase(c.bind ? &bound : nullptr);
        EXPECT_EQ(Hex(c.back), Hex(grid.GetGridBkColor())) << c.label;
        EXPECT_EQ(Hex(c.line), Hex(grid.GetGridLineColor())) << c.label;
        EXPECT_EQ(Hex(c.back), Hex(grid.GetBkColor())) << c.label << ": through the grid's getter";
    }
    // Destroying a window destroys its children, so the grid must not be under the dialog at this
    // point. The last case already leaves it under the view; this keeps the clean-up independent
    // of the order of the cases.
    grid.SetParent(&m_view);
    dialog.DestroyWindow();
}

TEST(SysGridNoScheme, OwnColoursEvenWithABoundView)
{
    // A scheme left alive by another test would change both answers, so the test stops here if
    // there is one.
    ASSERT_EQ(nullptr, CFaceScheme::Instance());
    CGridCtrlSys grid;
    CTestView view;
    // With a scheme in force this binding would decide the colours, as the test above shows;
    // without one it must have no effect.
    grid.SetIoViewBase(&view);
    grid.SetGridBkColor(RGB(1, 1, 1));
    grid.SetGridLineColor(RGB(2, 2, 2));
    EXPECT_EQ(Hex(RGB(1, 1, 1)), Hex(grid.GetGridBkColor()));
    EXPECT_EQ(Hex(RGB(2, 2, 2)), Hex(grid.GetGridLineColor()));
}

// ---- Fitting ----------------------------------------------------------------------------------------

TEST_F(SysGridWindow, ColumnsFitTheClientWidth)
{
    struct Case
    {
        const char* label;
        // TRUE shares the whole client width among all columns. FALSE leaves the fixed ones alone
        // and shares what is right of them: 300 - (50 + 40) = 210, so two free columns get 105
        // each.
        BOOL expandFixed;
        int clientWidth;
        int fixedCols;
        std::vector<int> before;  // widths as shown
        // With TRUE the leftover is the width modulo the share: 1000 / 3 = 333 and 1000 mod 333 =
        // 1, so the first column gets 334. A share of 0 is applied with TRUE (4 / 5), but with
        // FALSE it leaves the widths alone ((92 - 90) / 3).
        std::vector<int> after;
        std::vector<int> order;   // the column order a header drag left; none: as stored
    } cases[] = {
        {"three in 1000", TRUE, 1000, 0, {10, 20, 30}, {334, 333, 333}},
        {"after a header drag the leftover goes to the first shown", TRUE, 1000, 0, {10, 20, 30}, {334, 333, 333},
         {2, 0, 1}},
        {"four in 10: the leftover is 10 mod 2", TRUE, 10, 0, {50, 50, 50, 50}, {2, 2, 2, 2}},
        {"five in 4", TRUE, 4, 0, {50, 50, 50, 50, 50}, {0, 0, 0, 0, 0}},
        {"fixed ones included", TRUE, 301, 2, {50, 40, 10, 10}, {76, 75, 75, 75}},
        {"room right of the fixed ones", FALSE, 300, 2, {50, 40, 10, 10}, {50, 40, 105, 105}},
        {"remainder not handed out", FALSE, 301, 2, {50, 40, 10, 10}, {50, 40, 105, 105}},
        {"fixed ones wider than the client", FALSE, 300, 2, {200, 150, 10, 10}, {200, 150, 10, 10}},
        {"less than a pixel each", FALSE, 92, 2, {50, 40, 10, 10, 10}, {50, 40, 10, 10, 10}},
        {"all columns fixed", FALSE, 300, 2, {50, 40}, {50, 40}},
    };
    for (const Case& c : cases)
    {
        CGridCtrlSys grid;
        Create(grid, c.clientWidth, 100);
        grid.SetColumnCount((int)c.before.size());
        grid.SetFixedColumnCount(c.fixedCols);
        grid.SetRowCount(2);
        if (!c.order.empty())
        {
            // Set before the widths, so that the loop below assigns them in shown order, as the
            // case lists them.
            CGridInside::ColOrder(grid) = c.order;
        }
        for (size_t i = 0; i < c.before.size(); ++i)
        {
            grid.SetColumnWidth((int)i, c.before[i]);
        }
        grid.ExpandColumnsToFit(c.expandFixed);
        EXPECT_EQ(c.after, Widths(grid)) << c.label;
        // The next case calls Create on the same m_parent, which must hold no window by then. The
        // grid's window goes first, while its parent still exists.
        grid.DestroyWindow();
        m_parent.DestroyWindow();
    }
}

TEST_F(SysGridWindow, RowsFitTheClientHeightFixedOnesIncluded)
{
    CProbeSysGrid grid;
    Create(grid, 200, 100);
    grid.SetColumnCount(2);
    grid.SetRowCount(3);
    grid.SetFixedRowCount(1);
    for (int row = 0; row < 3; ++row)
    {
        grid.SetRowHeight(row, 80);
    }
    // Without a bar at the start, its absence after the fit would prove nothing.
    ASSERT_TRUE(grid.IsVisibleVScroll()) << "240 pixels of rows in 100";
    // FALSE does not spare the fixed row here, unlike with columns: 100 / 3 = 33 for each of the
    // three rows, and the leftover pixel goes to the first. The sum is exactly 100, so no scroll
    // bar is needed.
    grid.ExpandRowsToFit(FALSE);
    EXPECT_EQ((std::vector<int>{34, 33, 33}), Heights(grid));
    EXPECT_FALSE(grid.IsVisibleVScroll());
}

TEST(SysGridWindowless, NothingToFitWithoutAWindow)
{
    CGridCtrlSys grid(3, 3, 0, 0);
    grid.SetColumnWidth(0, 40);
    grid.SetRowHeight(0, 30);
    // Without a window there is no client size to share, so both calls must return with the sizes
    // set above intact.
    grid.ExpandColumnsToFit(TRUE);
    grid.ExpandRowsToFit(TRUE);
    EXPECT_EQ(40, grid.GetColumnWidth(0));
    EXPECT_EQ(30, grid.GetRowHeight(0));
}

// ---- Shared parameters -------------------------------------------------------------------------------

TEST(GridPubParamManager, BlinkTypeStartsAtOneAndKeepsWhatIsSet)
{
    CGridPubParamManager& params = CGridPubParamManager::Ins();
    // The instance is shared by the whole process, so this holds only while nothing has set the
    // type earlier in the run.
    EXPECT_EQ(1, params.GetBlinkType()) << "a fresh process";
    // Zero, negative and large values come back unchanged, so there is no clamping. The list ends
    // with 1, which leaves the shared object as it was found.
    for (int type : {2, 0, -5, 1000, 1})
    {
        params.SetBlinkType(type);
        EXPECT_EQ(type, CGridPubParamManager::Ins().GetBlinkType());
    }
}

TEST(GridPubParamManager, OneInstanceForEveryThread)
{
    // The vector has its full size before any thread starts and each thread writes only its own
    // slot, so no lock is needed.
    std::vector<CGridPubParamManager*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
    {
        // The index is captured by value because the loop changes it while the threads run.
        threads.emplace_back([&seen, i] { seen[i] = &CGridPubParamManager::Ins(); });
    }
    for (std::thread& t : threads)
    {
        // Joining makes each thread's write visible to the checks below, and a std::thread
        // destroyed while still joinable would end the process.
        t.join();
    }
    for (CGridPubParamManager* p : seen)
    {
        EXPECT_EQ(&CGridPubParamManager::Ins(), p);
    }
}
