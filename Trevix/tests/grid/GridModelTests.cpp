// The grid model: construction and its defaults, the window class and creation, the property
// shortcuts, the default cells, the owner callback's move notice and the part-memory DC.
#include "GridTestSupport.h"

#include <Trevix/MemPartDC.h>
#include <fwtest/Canvas.h>
#include <fwtest/MessageRecorder.h>

using namespace gridtest;

namespace
{
// Checks the grid's basic state and its dealings with Windows: the values after construction,
// setters that affect one another, the default cells, window creation, moving and dragging. Tests
// of plain state use a CProbeGrid with no window, and those that send messages or move the grid
// call CreateGrid first. Objects handed to the grid, such as the move recorder, are detached
// before they go out of scope. One test stands apart from the fixture and checks on a bare canvas
// that CMemPartDC copies back just its own rectangle.
class GridModelTest : public GridWindowTest
{
};

// Stores the reported positions in order of arrival, so the last element is the newest. The grid
// is given its address, so it must be detached before it is destroyed.
class CMoveRecorder : public CGridCtrlCB
{
public:
    void OnFixedRowClickCB(CCellID&) override {}
    void OnFixedColumnClickCB(CCellID&) override {}
    void OnHScrollCB() override { m_nHScrolls++; }
    void OnVScrollCB() override { m_nVScrolls++; }
    void OnGridMoveCB(int x, int y) override { m_moves.push_back(CPoint(x, y)); }
    unsigned long OnEndEditCellCB(long, long, CString&, CString&) override { return 1; }

    std::vector<CPoint> m_moves;
    int m_nHScrolls = 0;
    int m_nVScrolls = 0;
};
} // namespace

TEST_F(GridModelTest, ConstructionAppliesCountsAndDefaults)
{
    CProbeGrid grid(5, 4, 1, 1);
    EXPECT_EQ(5, grid.GetRowCount());
    EXPECT_EQ(4, grid.GetColumnCount());
    EXPECT_EQ(1, grid.GetFixedRowCount());
    EXPECT_EQ(1, grid.GetFixedColumnCount());
    // All values are widened to long so that flags, counts and colours fit one table, and the name
    // identifies the entry that fails.
    const struct
    {
        const char* name;
        long actual;
        long expected;
    } defaults[] = {
        {"grid lines", grid.GetGridLines(), 3},
        {"sort column", grid.GetSortColumn(), -1},
        {"sort ascending", grid.GetSortAscending(), 1},
        {"editable", grid.IsEditable(), 1},
        {"selectable", grid.IsSelectable(), 1},
        {"virtual mode", grid.GetVirtualMode(), 0},
        {"list mode", grid.GetListMode(), 0},
        {"auto-size style", grid.GetAutoSizeStyle(), 3},
        {"header sort", grid.GetHeaderSort(), 0},
        {"fixed-row selection", grid.GetFixedRowSelection(), 1},
        {"fixed-column selection", grid.GetFixedColumnSelection(), 1},
        {"title tips", grid.GetTitleTips(), 1},
        {"double buffering", grid.GetDoubleBuffering(), 1},
        {"auto-hide fragmentary", grid.IsAutoHideFragmentaryCell(), 1},
        {"row height fixed", grid.IsRowHeightFixed(), 0},
        {"grid-line colour", (long)grid.GetGridLineColor(), 0xC0C0C0},
        {"grid background", (long)grid.GetGridBkColor(), (long)::GetSysColor(COLOR_BTNSHADOW)},
        {"even-row colour", (long)grid.GetClrSettingEvenRow(), (long)CLR_DEFAULT},
        {"title-tip text colour", (long)grid.GetTitleTipTextClr(), (long)CLR_DEFAULT},
        {"focus row", grid.GetFocusCell().row, -1},
    };
    for (const auto& d : defaults)
    {
        EXPECT_EQ(d.expected, d.actual) << d.name;
    }
    int margins[7] = {};
    // The seven margins come back through separate reference parameters, so the position in the
    // array is what ties a value to its margin.
    grid.GetPrintMarginInfo(margins[0], margins[1], margins[2], margins[3], margins[4], margins[5], margins[6]);
    const int expectedMargins[7] = {2, 2, 4, 4, 1, 1, 1};
    for (int i = 0; i < 7; i++)
    {
        EXPECT_EQ(expectedMargins[i], margins[i]) << "margin " << i;
    }
}

TEST_F(GridModelTest, PlainSettersAndTheirSideEffects)
{
    CProbeGrid grid;
    grid.EnableOriginalScroll(0);
    EXPECT_EQ(1, grid.OriginalScroll()) << "the argument is not read";

    grid.SetGridLines(1);
    grid.ShowGridLine(FALSE);
    EXPECT_EQ(0, grid.GetGridLines());
    // Showing the lines sets both bits, giving 3, and does not return to the 2 that was set
    // before.
    grid.SetGridLines(2);
    grid.ShowGridLine(TRUE);
    EXPECT_EQ(3, grid.GetGridLines());

    grid.SetSingleRowSelection(TRUE);
    EXPECT_FALSE(grid.GetSingleRowSelection()) << "only in list mode";
    // SetSingleRowSelection is not called again, so switching list mode on is enough to make the
    // getter report TRUE.
    grid.SetListMode(TRUE);
    EXPECT_TRUE(grid.GetSingleRowSelection());
    EXPECT_FALSE(grid.GetFixedRowSelection()) << "list mode switches fixed-row selection off";

    grid.EnableDragAndDrop(FALSE);
    // Dragging was switched off just before, so the TRUE below comes from enabling row dragging.
    grid.EnableDragRowMode(true);
    EXPECT_TRUE(grid.GetDragAndDrop());

    grid.SetUsePaseRow(true);
    EXPECT_EQ(1, grid.GetUsePhaseRow());
    // The setting belongs to the class and not to this grid, so it outlives the test and is put
    // back to 0 for those that follow.
    CGridCtrl::SetBindHotkey(1);
    EXPECT_EQ(1u, CGridCtrl::IsBindHotKey());
    CGridCtrl::SetBindHotkey(0);

    // Here -1 means "leave alone" while 0 is a real value: the first margin goes from 2 to 5, the
    // second stays 2 and the last drops from 1 to 0.
    grid.SetPrintMarginInfo(5, -1, 6, -1, -1, -1, 0);
    int m[7] = {};
    grid.GetPrintMarginInfo(m[0], m[1], m[2], m[3], m[4], m[5], m[6]);
    EXPECT_EQ(5, m[0]);
    EXPECT_EQ(2, m[1]) << "a negative value keeps the old one";
    EXPECT_EQ(6, m[2]);
    EXPECT_EQ(0, m[6]);
}

TEST_F(GridModelTest, DefaultCellsByKindAndShortcuts)
{
    CProbeGrid grid(3, 3, 1, 1);
    // A cell counts as fixed when its row or its column is fixed, so three of the four kinds take
    // the fixed colours.
    const struct
    {
        BOOL bFixedRow;
        BOOL bFixedCol;
        bool bFixedDefault;
    } kinds[] = {{FALSE, FALSE, false}, {TRUE, FALSE, true}, {FALSE, TRUE, true}, {TRUE, TRUE, true}};
    grid.SetDefCellHeight(33);
    grid.SetDefCellWidth(77);
    grid.SetDefCellMargin(4);
    grid.SetTextColor(RGB(1, 2, 3));
    grid.SetFixedTextColor(RGB(4, 5, 6));
    grid.SetFixedBkColor(RGB(7, 8, 9));
    std::vector<CGridCellBase*> seen;
    for (const auto& k : kinds)
    {
        // The cast is unchecked and relies on the grid returning CGridDefaultCell objects here.
        CGridDefaultCell* pCell = static_cast<CGridDefaultCell*>(grid.GetDefaultCell(k.bFixedRow, k.bFixedCol));
        ASSERT_NE(nullptr, pCell);
        // Comparing with all earlier pointers proves that the four kinds are four separate
        // objects, so changing one leaves the others alone.
        for (CGridCellBase* pOther : seen)
        {
            EXPECT_NE(pOther, pCell) << "one default cell per kind";
        }
        seen.push_back(pCell);
        EXPECT_EQ(33, pCell->GetHeight());
        EXPECT_EQ(77, pCell->GetWidth());
        EXPECT_EQ(4u, pCell->GetMargin());
        EXPECT_EQ(k.bFixedDefault ? RGB(4, 5, 6) : RGB(1, 2, 3), pCell->GetTextClr());
        if (k.bFixedDefault)
        {
            EXPECT_EQ(RGB(7, 8, 9), pCell->GetBackClr());
        }
    }
    EXPECT_EQ(33, grid.GetDefCellHeight());
    EXPECT_EQ(77, grid.GetDefCellWidth());
    // This shortcut reaches the fixed-column default but not the fixed-row one, which keeps the
    // colour that SetFixedBkColor gave to both.
    grid.SetFixColBkColor(RGB(10, 11, 12));
    EXPECT_EQ(RGB(10, 11, 12), grid.GetDefaultCell(FALSE, TRUE)->GetBackClr());
    EXPECT_EQ(RGB(7, 8, 9), grid.GetDefaultCell(TRUE, FALSE)->GetBackClr());

    CGridCellBase* pCell = grid.GetCell(1, 1);
    grid.ChangeSelItemClrRes(pCell, 1);
    EXPECT_EQ(1, pCell->GetSelItemClrRes());
}

TEST_F(GridModelTest, CreateSizesTheArraysAndRegistersTheClass)
{
    CreateGrid(300, 200, 4, 3, 1, 1);
    wchar_t szClass[64] = {};
    ::GetClassNameW(m_pGrid->GetSafeHwnd(), szClass, 64);
    EXPECT_EQ(std::wstring(L"MFCGridCtrl"), std::wstring(szClass));
    WNDCLASSW wndcls = {};
    // Window classes are registered per module, so the lookup uses the instance handle stored in
    // the window itself.
    ASSERT_TRUE(::GetClassInfoW((HINSTANCE)::GetWindowLongPtrW(m_pGrid->GetSafeHwnd(), GWLP_HINSTANCE), L"MFCGridCtrl", &wndcls));
    // Equality is tested, not single bits, so an additional class style would fail as well.
    EXPECT_EQ((UINT)(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW), wndcls.style);
    // A grid made through CreateGrid has no client edge, unlike one attached to an existing window
    // in the last test.
    EXPECT_EQ(0, ::GetWindowLongW(m_pGrid->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    for (int row = 0; row < 4; row++)
    {
        EXPECT_EQ(m_pGrid->GetDefCellHeight(), m_pGrid->GetRowHeight(row)) << "row " << row;
    }
    for (int col = 0; col < 3; col++)
    {
        EXPECT_EQ(m_pGrid->GetDefCellWidth(), m_pGrid->GetColumnWidth(col)) << "column " << col;
    }
    CClientDC dc(m_pGrid);
    // A nonzero answer tells Windows that the background is dealt with, so the window is not
    // cleared before painting, which would flicker.
    EXPECT_TRUE(m_pGrid->SendMessage(WM_ERASEBKGND, (WPARAM)dc.GetSafeHdc(), 0)) << "nothing is erased";
    Shoot(L"grid_model.png");
}

TEST_F(GridModelTest, MovingTheGridTellsTheCallback)
{
    CreateGrid(200, 100);
    CMoveRecorder recorder;
    // The recorder is attached after creation, so moves made while the window was being created
    // are not in its list.
    m_pGrid->SetUserCB(&recorder);
    m_pGrid->MoveWindow(7, 9, 200, 100);
    // Calling back() on an empty vector is undefined, so an empty list must end the test here.
    ASSERT_FALSE(recorder.m_moves.empty());
    EXPECT_EQ(CPoint(7, 9), recorder.m_moves.back());
    // The recorder is a local and the grid outlives it, so the grid must let go of the pointer.
    m_pGrid->SetUserCB(nullptr);
}

TEST_F(GridModelTest, FullDragAnswersTheCaptionInTheClientArea)
{
    CreateGrid(200, 100);
    CRect rect;
    m_pGrid->GetWindowRect(rect);
    // WM_NCHITTEST carries screen coordinates, so the point is taken from the window rectangle and
    // moved 5 pixels inwards.
    const LPARAM inside = MAKELPARAM(rect.left + 5, rect.top + 5);
    EXPECT_EQ(HTCLIENT, m_pGrid->SendMessage(WM_NCHITTEST, 0, inside));
    m_pGrid->SetFullDragAble(TRUE);
    // Windows treats a press on the caption as the start of a window move, so this answer makes
    // the whole client area a drag handle.
    EXPECT_EQ(HTCAPTION, m_pGrid->SendMessage(WM_NCHITTEST, 0, inside));
}

TEST(MemPartDCTest, CopiesOnlyItsRectangleBack)
{
    fwtest::Canvas canvas(40, 30);
    CDC* pTarget = &canvas.DC();
    pTarget->FillSolidRect(0, 0, 40, 30, RGB(255, 0, 0));
    {
        // The inner block sets the lifetime of memDC, whose destructor writes the pixels back. Its
        // right and bottom edges are exclusive, so the part covers pixels 10 to 19 each way.
        const CRect part(10, 10, 20, 20);
        CMemPartDC memDC(pTarget, &part);
        EXPECT_EQ(RGB(255, 0, 0), memDC.GetPixel(15, 15)) << "the target's pixels come in first";
        // The fill is deliberately larger than the part, so the checks after the block can show
        // that pixels outside it never arrive.
        memDC.FillSolidRect(0, 0, 40, 30, RGB(0, 0, 255));
        EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(15, 15)) << "nothing reaches the target before the end";
    }
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(15, 15));
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(5, 5)) << "outside the rectangle the target stays";
    // Column 25 lies right of the part but in a row that it covers, so this catches a copy that is
    // too wide.
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(25, 15));
}

TEST_F(GridModelTest, FullDragTakesTheLeftButton)
{
    CreateGrid(200, 100);
    MSG msg = {};
    msg.hwnd = m_pGrid->GetSafeHwnd();
    // The first two rows send the same left-button messages with full drag off and must pass
    // through. The right button passes even with it on.
    const struct
    {
        UINT message;
        BOOL fullDrag;
        BOOL taken;
    } cases[] = {
        {WM_LBUTTONDOWN, FALSE, FALSE},
        {WM_LBUTTONDBLCLK, FALSE, FALSE},
        {WM_LBUTTONDOWN, TRUE, TRUE},
        {WM_LBUTTONDBLCLK, TRUE, TRUE},
        {WM_NCLBUTTONDBLCLK, TRUE, TRUE},
        {WM_RBUTTONDOWN, TRUE, FALSE},
    };
    for (const auto& c : cases)
    {
        m_pGrid->SetFullDragAble(c.fullDrag);
        msg.message = c.message;
        // PreTranslateMessage is called directly, so no message is really dispatched. TRUE means
        // the message is used up and would not reach the window.
        EXPECT_EQ(c.taken, m_pGrid->PreTranslateMessage(&msg))
            << fwtest::MessageName(c.message) << (c.fullDrag ? " with full drag" : "");
    }
    m_pGrid->SetFullDragAble(FALSE);
}

TEST_F(GridModelTest, SubclassingAPlacedWindowGivesItTheClientEdge)
{
    ASSERT_TRUE(m_parent.CreateHidden(300, 200));
    // The constructor does the registering, so the probe must exist before CreateWindowExW asks
    // for the class by name.
    CProbeGrid probe;  // registers the window class
    HWND hPlaced = ::CreateWindowExW(0, L"MFCGridCtrl", L"", WS_CHILD | WS_VISIBLE, 10, 10, 100, 50,
                                     m_parent.GetSafeHwnd(), (HMENU)1002, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(nullptr, hPlaced);
    ASSERT_TRUE(probe.SubclassWindow(hPlaced));
    // The window was created with extended style 0, so the edge can only have been added while
    // subclassing.
    EXPECT_NE(0, ::GetWindowLongW(hPlaced, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    CRect rect;
    probe.GetWindowRect(rect);
    m_parent.ScreenToClient(rect);
    // In the parent's coordinates the window is back at (10, 10), and its 100 by 50 size puts the
    // far corner at (110, 60).
    EXPECT_EQ(CRect(10, 10, 110, 60), rect) << "moved out and back";
    // The window is destroyed while the probe attached to it still exists.
    probe.DestroyWindow();
}
