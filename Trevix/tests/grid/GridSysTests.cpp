// The system grid: its defaults, its colours from the view or the face scheme, its column and
// row fitting, and the shared grid parameters.
#include "GridCellSysTestSupport.h"
#include "GridPaintSupport.h"

#include <Trevix/GridCtrlSys.h>
#include <Trevix/GridPubParamManager.h>
#include <fwtest/Pump.h>
#include <fwtest/WindowShot.h>

#include <vector>

using namespace painttest;

namespace
{
typedef CProbe<CGridCtrlSys> CSysGrid;

class GridSysTest : public PaintTest
{
protected:
    CSysGrid& Grid() { return *static_cast<CSysGrid*>(m_pGrid.get()); }
    void MakeSys(int cx, int cy) { Make(new CSysGrid, cx, cy); }
    std::vector<int> ColumnWidths()
    {
        std::vector<int> widths;
        for (int col = 0; col < Grid().GetColumnCount(); col++)
        {
            widths.push_back(Grid().GetColumnWidth(col));
        }
        return widths;
    }
};
} // namespace

TEST(GridPubParamManagerTest, BlinkTypeStartsAtOneAndKeepsWhatIsSet)
{
    CGridPubParamManager& params = CGridPubParamManager::Ins();
    EXPECT_EQ(1, params.GetBlinkType());
    EXPECT_EQ(&params, &CGridPubParamManager::Ins());
    for (int nType : {2, 0, -5, 1000, 1})
    {
        params.SetBlinkType(nType);
        EXPECT_EQ(nType, CGridPubParamManager::Ins().GetBlinkType());
    }
}

TEST(GridSysDefaultsTest, ConstructorSetsTheSystemLook)
{
    CSysGrid grid;
    struct Case
    {
        const char* what;
        long long actual;
        long long expected;
    } cases[] = {
        {"grid lines", grid.GetGridLines(), GVL_NONE},
        {"editable", grid.IsEditable(), FALSE},
        {"list mode", grid.GetListMode(), TRUE},
        {"single-row selection", grid.GetSingleRowSelection(), TRUE},
        {"single-column selection", grid.GetSingleColSelection(), TRUE},
        {"row resize", grid.GetRowResize(), FALSE},
        {"column resize", grid.GetColumnResize(), TRUE},
        {"title tips", grid.GetTitleTips(), FALSE},
        {"column hide", grid.GetColumnHide(), FALSE},
        {"row hide", grid.GetRowHide(), FALSE},
        {"hidden column unhide", grid.GetHiddenColUnhide(), TRUE},
        {"hidden row unhide", grid.GetHiddenRowUnhide(), TRUE},
        {"edge hit width", grid.EdgeHitWidth(), 3},
        {"selection enabled", grid.IsSelectable(), TRUE},
        {"fixed-row selection", grid.GetFixedRowSelection(), TRUE},
        {"fixed-column selection", grid.GetFixedColumnSelection(), TRUE},
        {"header sort", grid.GetHeaderSort(), FALSE},
        {"tab handled", grid.GetHandleTabKey(), TRUE},
        {"double buffering", grid.GetDoubleBuffering(), TRUE},
        {"WYSIWYG printing", grid.GetWysiwygPrinting(), FALSE},
        {"sort ascending", grid.GetSortAscending(), TRUE},
        {"sort column", grid.GetSortColumn(), -1},
        {"auto-size style", grid.GetAutoSizeStyle(), GVS_BOTH},
        {"image list", grid.GetImageList() != NULL, 0},
        {"drag and drop", grid.DragAndDrop(), FALSE},
        {"drag-row mode", grid.DragRowMode(), 1},
        {"track focus cell", grid.GetTrackFocusCell(), TRUE},
        {"frame focus cell", grid.GetFrameFocusCell(), TRUE},
        {"auto-scroll interval", grid.AutoScrollInterval(), 25},
        {"mouse mode", grid.GetMouseMode(), GMM_IDLE},
        {"left button held", grid.LButtonHeld(), FALSE},
        {"right button held", grid.RButtonHeld(), FALSE},
        {"auto-scroll timer", (long long)grid.GetAutoScrollTimer(), 0},
        {"shown scroll bars", grid.BarState(), 0},
        {"not used in view", grid.GetNotUseInView(), 0},
        {"default cell class", grid.DefaultCellClass() == RUNTIME_CLASS(CGridCellSys), 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.expected, c.actual) << c.what;
    }
    grid.SetNotUseInView(7);
    EXPECT_EQ(7u, grid.GetNotUseInView());
}

TEST(GridSysDefaultsTest, CreatableByRunTimeClassWithNoCells)
{
    CObject* pObject = RUNTIME_CLASS(CGridCtrlSys)->CreateObject();
    ASSERT_NE(nullptr, pObject);
    ASSERT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CGridCtrl)));
    CGridCtrlSys* pGrid = static_cast<CGridCtrlSys*>(pObject);
    EXPECT_EQ(0, pGrid->GetRowCount());
    EXPECT_EQ(0, pGrid->GetColumnCount());
    EXPECT_STREQ("CGridCtrlSys", pGrid->GetRuntimeClass()->m_lpszClassName);
    delete pGrid;
}

TEST_F(GridSysTest, CellsMadeAfterConstructionAreSystemCells)
{
    MakeSys(300, 200);
    Grid().SetRowCount(2);
    Grid().SetColumnCount(2);
    EXPECT_TRUE(Grid().GetCell(1, 1)->IsKindOf(RUNTIME_CLASS(CGridCellSys)));
}

// Colour 0 (background) and 12 (grid lines): the view's, else the face scheme's; the grid's own
// without a face scheme, even with a view.
TEST_F(GridSysTest, ColoursComeFromTheViewOrTheFaceScheme)
{
    MakeSys(300, 200);
    Grid().SetGridBkColor(RGB(1, 1, 1));
    Grid().SetGridLineColor(RGB(2, 2, 2));
    syscelltest::CTestView view;
    ASSERT_EQ(nullptr, CFaceScheme::Instance());

    Grid().SetIoViewBase(&view);
    EXPECT_EQ(RGB(1, 1, 1), Grid().GetGridBkColor()) << "no scheme, bound view";
    EXPECT_EQ(RGB(2, 2, 2), Grid().GetGridLineColor()) << "no scheme, bound view";
    {
        syscelltest::CTestScheme scheme;
        struct Case
        {
            const char* what;
            IIoViewBase* pView;
            COLORREF bk, line;
        } cases[] = {
            {"bound view", &view, syscelltest::ViewColor(ESCBackground), syscelltest::ViewColor(ESCGridLine)},
            {"unbound, parent no view", NULL, syscelltest::SchemeColor(ESCBackground), syscelltest::SchemeColor(ESCGridLine)},
        };
        for (const Case& c : cases)
        {
            Grid().SetIoViewBase(c.pView);
            EXPECT_EQ(c.bk, Grid().GetGridBkColor()) << c.what;
            EXPECT_EQ(c.line, Grid().GetGridLineColor()) << c.what;
        }
        // The repaint fills the area beside the cells with that background.
        fwtest::Canvas canvas(300, 200);
        Grid().OnDraw(&canvas.DC());
        EXPECT_EQ(syscelltest::SchemeColor(ESCBackground), canvas.Pixel(150, 100));
    }
    Grid().SetIoViewBase(NULL);
    EXPECT_EQ(RGB(1, 1, 1), Grid().GetGridBkColor());
}

TEST(GridSysParentViewTest, AGridInsideAViewTakesTheViewsColours)
{
    syscelltest::CTestScheme scheme;
    syscelltest::CTestView view;
    ASSERT_TRUE(view.CreateHidden(200, 100));
    {
        CSysGrid grid;
        ASSERT_TRUE(grid.Create(CRect(0, 0, 200, 100), &view, 1001, WS_CHILD | WS_VISIBLE));
        EXPECT_EQ(syscelltest::ViewColor(ESCBackground), grid.GetGridBkColor());
        EXPECT_EQ(syscelltest::ViewColor(ESCGridLine), grid.GetGridLineColor());
    }
    view.DestroyWindow();
    fwtest::PumpPending();
}

// Expanding fixed columns too: the client width shared by the count, then one pixel each to the
// first (width mod share) columns.
TEST_F(GridSysTest, ExpandColumnsToFitWithFixedColumns)
{
    struct Case
    {
        int nClientWidth;
        int nCols;
        std::vector<int> widths;
    } cases[] = {
        {1000, 3, {334, 333, 333}},
        {10, 4, {2, 2, 2, 2}},
        {4, 5, {0, 0, 0, 0, 0}},
        {100, 7, {15, 15, 14, 14, 14, 14, 14}},  // 100 / 7 = 14, 100 mod 14 = 2
    };
    for (const Case& c : cases)
    {
        MakeSys(c.nClientWidth, 50);
        Grid().SetColumnCount(c.nCols);
        Grid().SetFixedColumnCount(1);
        Grid().ExpandColumnsToFit(TRUE);
        EXPECT_EQ(c.widths, ColumnWidths()) << c.nClientWidth << " / " << c.nCols;
        TearDown();
    }
}

// Without the fixed columns: the non-fixed columns share what the fixed ones leave; the
// remainder is not handed out; nothing changes when nothing is left.
TEST_F(GridSysTest, ExpandColumnsToFitLeavesFixedColumns)
{
    struct Case
    {
        const char* what;
        int nClientWidth;
        std::vector<int> before;
        int nFixed;
        std::vector<int> after;
    } cases[] = {
        {"shared", 300, {50, 40, 10, 10}, 2, {50, 40, 105, 105}},
        {"remainder kept back", 301, {50, 40, 10, 10}, 2, {50, 40, 105, 105}},
        {"fixed wider than the client", 80, {50, 40, 10, 10}, 2, {50, 40, 10, 10}},
        {"2 pixels for 3 columns", 92, {50, 40, 10, 10, 10}, 2, {50, 40, 10, 10, 10}},
        {"all columns fixed", 300, {50, 40}, 2, {50, 40}},
    };
    for (const Case& c : cases)
    {
        MakeSys(c.nClientWidth, 50);
        Grid().SetColumnCount((int)c.before.size());
        Grid().SetFixedColumnCount(c.nFixed);
        for (size_t col = 0; col < c.before.size(); col++)
        {
            Grid().SetColumnWidth((int)col, c.before[col]);
        }
        Grid().ExpandColumnsToFit(FALSE);
        EXPECT_EQ(c.after, ColumnWidths()) << c.what;
        TearDown();
    }
}

// Every row, fixed ones too, takes its share of the client height; the vertical scroll bar is
// no longer needed nor shown.
TEST_F(GridSysTest, ExpandRowsToFitSharesTheHeightOverEveryRow)
{
    MakeSys(200, 100);
    Grid().SetColumnCount(2);
    Grid().SetColumnWidth(0, 50);
    Grid().SetColumnWidth(1, 50);
    Grid().SetRowCount(30);
    Grid().SetFixedRowCount(2);
    for (int row = 0; row < 30; row++)
    {
        Grid().SetRowHeight(row, 20);
    }
    ASSERT_TRUE(Grid().IsVisibleVScroll());
    Grid().ExpandRowsToFit(FALSE);
    // 100 / 30 = 3, and one pixel more for 100 mod 3 = 1 row: the remainder is taken by the
    // share, not by the count, so 9 pixels stay unused.
    EXPECT_EQ(4, Grid().GetRowHeight(0));
    EXPECT_EQ(3, Grid().GetRowHeight(1));
    EXPECT_EQ(3, Grid().GetRowHeight(29));
    EXPECT_EQ(91, Grid().GetVirtualHeight());
    EXPECT_FALSE(Grid().IsVisibleVScroll());
}

// A filled system grid in a view, for people to look at.
TEST(GridSysScreenshotTest, AFilledSystemGridInAView)
{
    syscelltest::CTestScheme scheme;
    syscelltest::CTestView view;
    ASSERT_TRUE(view.CreateHidden(480, 220));
    {
        CSysGrid grid;
        ASSERT_TRUE(grid.Create(CRect(0, 0, 480, 220), &view, 1001, WS_CHILD | WS_VISIBLE));
        grid.SetIoViewBase(&view);
        const wchar_t* titles[] = {L"合约", L"名称", L"最新价", L"涨跌", L"成交量", L"持仓量"};
        grid.SetColumnCount(6);
        grid.SetFixedRowCount(1);
        grid.SetRowCount(8);
        for (int col = 0; col < 6; col++)
        {
            grid.SetItemText(0, col, titles[col]);
        }
        const wchar_t* names[] = {L"沪铜2601", L"螺纹钢2605", L"黄金2606", L"豆粕2605", L"原油2602", L"白糖2605", L"玉米2605"};
        for (int row = 1; row < 8; row++)
        {
            grid.SetItemText(row, 0, CString(L"cu260") + (wchar_t)(L'0' + row));
            grid.SetItemText(row, 1, names[row - 1]);
            grid.SetItemText(row, 2, L"78310");
            grid.SetItemText(row, 3, row % 2 ? L"+120" : L"-85");
            grid.SetItemText(row, 4, L"125634");
            grid.SetItemText(row, 5, L"402117");
        }
        for (int row = 0; row < 8; row++)
        {
            grid.SetRowHeight(row, 24);
        }
        grid.ExpandColumnsToFit(TRUE);
        grid.SetItemState(3, 0, grid.GetItemState(3, 0) | CELL_STATE_SELECTED);
        view.ShowWindow(SW_SHOWNOACTIVATE);
        grid.Invalidate(TRUE);
        grid.UpdateWindow();
        fwtest::PumpPending();
        fwtest::SaveWindowPng(view.GetSafeHwnd(), L"grid_sys_filled.png");
        // Below the rows: the view's background.
        CClientDC dc(&grid);
        EXPECT_EQ(syscelltest::ViewColor(ESCBackground), ::GetPixel(dc.GetSafeHdc(), 240, 210));
    }
    view.DestroyWindow();
    fwtest::PumpPending();
}
