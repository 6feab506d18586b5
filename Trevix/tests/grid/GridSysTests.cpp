// The system grid painted through its own paint path: its background and grid lines in the
// colours of its view or of the face scheme, and a filled grid in a view for people to look at.
#include "GridCellSysTestSupport.h"
#include "GridPaintSupport.h"

#include <Trevix/GridCtrlSys.h>
#include <fwtest/Pump.h>
#include <fwtest/WindowShot.h>


using namespace painttest;

namespace
{
typedef CProbe<CGridCtrlSys> CSysGrid;

class GridSysTest : public PaintTest
{
protected:
    CSysGrid& Grid() { return *static_cast<CSysGrid*>(m_pGrid.get()); }
    void MakeSys(int cx, int cy) { Make(new CSysGrid, cx, cy); }
};
} // namespace

// The repaint fills the area beside the cells with colour 0 and draws the grid lines in colour
// 12: of the bound view, else of the face scheme (a grid in a dialog); the grid's own colours
// without a face scheme.
TEST_F(GridSysTest, RepaintTakesTheColoursOfTheViewOrTheFaceScheme)
{
    MakeSys(300, 200);
    Grid().SetColumnCount(3);
    Grid().SetFixedRowCount(1);
    Grid().SetRowCount(4);
    for (int col = 0; col < 3; col++)
    {
        Grid().SetColumnWidth(col, 60);
    }
    for (int row = 0; row < 4; row++)
    {
        Grid().SetRowHeight(row, 20);
    }
    Grid().SetGridLines(GVL_BOTH);
    Grid().SetGridBkColor(RGB(1, 1, 1));
    syscelltest::CTestView view;
    auto paint = [&](COLORREF bk, COLORREF line, const char* what) {
        fwtest::Canvas canvas(300, 200);
        Grid().OnDraw(&canvas.DC());
        EXPECT_EQ(bk, canvas.Pixel(250, 150)) << what;
        EXPECT_EQ(bk, canvas.Pixel(90, 150)) << what;
        EXPECT_EQ(line, canvas.Pixel(119, 30)) << what;
        EXPECT_EQ(line, canvas.Pixel(90, 39)) << what;
    };
    ASSERT_EQ(nullptr, CFaceScheme::Instance());
    Grid().SetGridLineColor(RGB(2, 2, 2));
    paint(RGB(1, 1, 1), RGB(2, 2, 2), "no scheme");
    {
        syscelltest::CTestScheme scheme;
        paint(syscelltest::SchemeColor(ESCBackground), syscelltest::SchemeColor(ESCGridLine), "dialog");
        Grid().SetIoViewBase(&view);
        paint(syscelltest::ViewColor(ESCBackground), syscelltest::ViewColor(ESCGridLine), "bound view");
        Grid().SetIoViewBase(NULL);
        paint(syscelltest::SchemeColor(ESCBackground), syscelltest::SchemeColor(ESCGridLine), "unbound again");
    }
}

TEST(GridSysParentViewTest, AGridInsideAViewPaintsInTheViewsColours)
{
    syscelltest::CTestScheme scheme;
    syscelltest::CTestView view;
    ASSERT_TRUE(view.CreateHidden(200, 100));
    {
        CSysGrid grid;
        ASSERT_TRUE(grid.Create(CRect(0, 0, 200, 100), &view, 1001, WS_CHILD | WS_VISIBLE));
        grid.SetColumnCount(2);
        grid.SetRowCount(2);
        fwtest::Canvas canvas(200, 100);
        grid.OnDraw(&canvas.DC());
        EXPECT_EQ(syscelltest::ViewColor(ESCBackground), canvas.Pixel(190, 90));
    }
    view.DestroyWindow();
    fwtest::PumpPending();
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
