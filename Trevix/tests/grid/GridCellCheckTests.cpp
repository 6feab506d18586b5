// The check cells: box placement, text rectangles and extents, painting in the view's colours
// on memory canvases, clicks inside and outside the box, the header box of IoView-relative
// grids with what the view is told, and the editable-only toggling of the plain check cell.
#include "CellKindsTestSupport.h"

#include <Trevix/GridCellCheck.h>
#include <Trevix/GridCellCheck2.h>
#include <fwtest/Pump.h>
#include <vector>

using fwtest::Canvas;
using namespace cellkindstest;
using syscelltest::CTestView;
using syscelltest::Hex;
using syscelltest::ViewColor;

namespace
{
const COLORREF kWhite = RGB(255, 255, 255);

// The expected box is as wide and as high as this system metric, so all rectangles below are
// worked out from the running machine's value. The examples in these comments take it as 17.
int Box()
{
    return ::GetSystemMetrics(SM_CXHSCROLL);
}

// Lifts the two members into the public part so that the tests can call them. Cells made by the
// grid are plain Base objects cast to this type, so it must stay without data members and
// overrides of its own.
template <class Base>
class CProbe : public Base
{
public:
    using Base::GetCheckPlacement;
    using Base::OnClick;
};
typedef CProbe<CGridCellCheck> CProbeCheck;
typedef CProbe<CGridCellCheck2> CProbeCheck2;

// One call of SendInfomation. The comparison lets whole lists be checked with EXPECT_EQ, which
// covers the number and the order of the calls as well as their values.
struct Report
{
    unsigned long check;
    long row;
    long col;
    bool operator==(const Report& other) const
    {
        return check == other.check && row == other.row && col == other.col;
    }
};

// A view that records what the check cells tell it.
class CRecordingView : public CTestView
{
public:
    // Appends instead of keeping the last call, so a test that clicks more than once has to clear
    // the list in between.
    void SendInfomation(unsigned long ulCheck, long lRow, long lColumn) override
    {
        m_reports.push_back({ulCheck, lRow, lColumn});
    }
    std::vector<Report> m_reports;
};

// A grid window of 5 rows (1 fixed) by 3 columns in a hidden recording view.
class CheckGrid : public ::testing::Test
{
protected:
    // The view window must exist before the grid is created as its child. Five rows of 24 pixels
    // make 120, which fits the 200-pixel window, so no row is scrolled out of reach of
    // GetCellRect.
    void SetUp() override
    {
        ASSERT_TRUE(m_view.CreateHidden(300, 200));
        m_grid.reset(new CGridCtrl(5, 3, 1, 0));
        ASSERT_TRUE(m_grid->Create(CRect(0, 0, 300, 200), &m_view, 1001, WS_CHILD | WS_VISIBLE));
        m_grid->SetIoViewBase(&m_view);
        for (int nRow = 0; nRow < 5; ++nRow)
        {
            m_grid->SetRowHeight(nRow, 24);
        }
    }
    void TearDown() override
    {
        // The grid goes while its parent window still exists; the pump then takes out messages
        // still pending, so that they don't run into the next test.
        m_grid.reset();
        m_view.DestroyWindow();
        fwtest::PumpPending();
    }
    CRect CellRect(int nRow, int nCol)
    {
        CRect rect;
        // EXPECT instead of ASSERT, because the ASSERT macros return without a value and can't be
        // used in a function that returns one.
        EXPECT_TRUE(m_grid->GetCellRect(nRow, nCol, rect));
        return rect;
    }
    // Draws the cell where the grid has it, so that it knows its rectangle.
    void DrawAt(CGridCellBase* pCell, int nRow, int nCol)
    {
        // The canvas is thrown away; what counts is the rectangle the cell remembers. It has the
        // size of the grid window, so the grid's coordinates can be used as they are.
        Canvas canvas(300, 200);
        ASSERT_TRUE(pCell->Draw(&canvas.DC(), nRow, nCol, CellRect(nRow, nCol), TRUE));
    }
    // A click inside the box, cell-relative as the grid hands it.
    template <class Cell>
    void ClickBox(Cell* pCell, int nRow, int nCol)
    {
        // The placement is in the coordinates of the last draw, so DrawAt must come first. OnClick
        // wants a point relative to the cell: a box from 51 to 68 in a cell whose top is 48 has
        // its centre at 59 and is clicked at 11.
        const CRect box = static_cast<CProbe<Cell>*>(pCell)->GetCheckPlacement();
        const CRect rect = CellRect(nRow, nCol);
        static_cast<CProbe<Cell>*>(pCell)->OnClick(box.CenterPoint() - rect.TopLeft());
    }

    CRecordingView m_view;
    std::unique_ptr<CGridCtrl> m_grid;
};
}

// ---- Placement, text rectangle, extent -------------------------------------------------------------------

TEST(CheckCell, BoxPlacementByCellHeight)
{
    // With a 17-pixel box and height 30 the first cell centres it at (30 - 17) / 2 = 6, while the
    // second keeps it at its margin of 2. At height 15 the box is taller than the cell and both
    // centre it at (15 - 17) / 2 = -1, one pixel above the cell.
    struct Case
    {
        int height;
        int checkTop;   // offset from the cell top
        int check2Top;
    } cases[] = {
        {30, (30 - Box()) / 2, 2},
        {15, (15 - Box()) / 2, (15 - Box()) / 2},
    };
    CGridCtrl grid(3, 3, 0, 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "height " << c.height);
        const CRect rect(10, 20, 110, 20 + c.height);
        Canvas canvas(120, 60);
        CProbeCheck check;
        check.SetGrid(&grid);
        CProbeCheck2 check2;
        check2.SetGrid(&grid);
        check2.SetMargin(2);
        check.Draw(&canvas.DC(), 1, 1, rect, TRUE);
        check2.Draw(&canvas.DC(), 1, 1, rect, TRUE);
        // The left edge is 10 + 2 in both: 2 is the margin the first cell has by itself and the
        // one set for the second above.
        EXPECT_EQ(CRect(12, 20 + c.checkTop, 12 + Box(), 20 + c.checkTop + Box()), check.GetCheckPlacement());
        EXPECT_EQ(CRect(12, 20 + c.check2Top, 12 + Box(), 20 + c.check2Top + Box()), check2.GetCheckPlacement());
    }
}

TEST(CheckCell, SetCheckBeforeAnyDrawRepaintsNothing)
{
    CGridCellCheck check;
    CGridCellCheck2 check2;
    // SetCheck returns the state it replaces: 0 from a new cell, then 1 when the mark is taken
    // away. Neither cell has a grid here, so the call must work without one.
    EXPECT_EQ(0, check.SetCheck(1));
    EXPECT_EQ(1, check.GetCheck());
    EXPECT_EQ(1, check.SetCheck(0));
    EXPECT_EQ(0, check2.SetCheck(1));
    EXPECT_EQ(1, check2.GetCheck());
}

TEST(CheckCell, TextRectLeavesRoomForTheBox)
{
    CGridCtrl grid(3, 3, 0, 0);
    CGridCellCheck check;
    check.SetGrid(&grid);
    CGridCellCheck2 check2;
    check2.SetGrid(&grid);
    check2.SetMargin(3);
    struct Case
    {
        const char* label;
        CGridCellBase* cell;
        int margin;
    } cases[] = {{"system check", &check, 2}, {"plain check", &check2, 3}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        CRect wide(0, 0, 100, 20);
        EXPECT_TRUE(c.cell->GetTextRect(wide));
        // The text starts after the box and a margin on each side of it: 17 + 2 * 2 = 21 for the
        // first cell, 17 + 2 * 3 = 23 for the second.
        EXPECT_EQ(Box() + 2 * c.margin, wide.left);
        // This rectangle is only as wide as the box, so the text would start at 21 with the right
        // edge at 17. The left edge must stop at the right one.
        CRect narrow(0, 0, Box(), 20);
        EXPECT_TRUE(c.cell->GetTextRect(narrow));
        EXPECT_EQ(narrow.right, narrow.left) << "empty, not inverted";
    }
}

TEST(CheckCell, ExtentAddsTheBox)
{
    CTestView view;
    CGridCtrl grid(3, 3, 0, 0);
    grid.SetIoViewBase(&view);
    Canvas canvas(50, 50);
    CGridCellSys sys;
    CGridCellCheck check;
    // Both cells get the same grid and text, so the box alone accounts for any difference in their
    // extents. The cast gives the list a single element type.
    for (CGridCellSys* pCell : {&sys, static_cast<CGridCellSys*>(&check)})
    {
        pCell->SetGrid(&grid);
        pCell->SetText(L"选择");
    }
    const CSize plain = sys.GetCellExtent(&canvas.DC());
    const CSize boxed = check.GetCellExtent(&canvas.DC());
    EXPECT_EQ(plain.cx + Box() + 4, boxed.cx);
    // The height is the larger of the text and the box with its 2-pixel margins: text 16 high
    // gives 17 + 4 = 21, text 30 high stays 30.
    EXPECT_EQ(plain.cy > Box() + 4 ? plain.cy : Box() + 4, boxed.cy);

    CGridCellCheck2 check2;
    check2.SetGrid(&grid);
    check2.SetMargin(0);
    // With no text and no margin the height must still not fall below the box.
    EXPECT_GE(check2.GetCellExtent(&canvas.DC()).cy, Box());
}

// ---- Painting --------------------------------------------------------------------------------------------

TEST(CheckCell, PaintsBoxAndTextAreaInTheViewColours)
{
    CTestView view;
    CGridCtrl grid(3, 3, 0, 0);
    grid.SetIoViewBase(&view);
    CProbeCheck cell;
    cell.SetGrid(&grid);
    cell.SetText(L"全选");
    const CRect rect(10, 5, 150, 35);
    for (bool selected : {false, true})
    {
        SCOPED_TRACE(selected ? "selected" : "not selected");
        Canvas canvas(160, 40);
        cell.SetState(selected ? CELL_STATE_SELECTED : 0);
        ASSERT_TRUE(cell.Draw(&canvas.DC(), 1, 1, rect, TRUE));
        const CRect box = cell.GetCheckPlacement();
        const COLORREF fill = ViewColor(selected ? ESCGridSelected : ESCBackground);
        // Both sampled pixels lie close to the cell's edges, away from the glyphs, so they show
        // the fill and not the text.
        EXPECT_EQ(Hex(fill), Hex(canvas.Pixel(box.right + 2, rect.top + 1))) << "text area filled";
        EXPECT_EQ(Hex(fill), Hex(canvas.Pixel(rect.right - 2, rect.bottom - 2)));
        // Not one pixel of the fill may show inside the box, so the box has to cover its whole
        // rectangle.
        EXPECT_EQ(0, canvas.Count(box, fill)) << "the box is drawn over the cell";
        EXPECT_GT(canvas.Count(CRect(box.right, rect.top, rect.right, rect.bottom), ViewColor(ESCText)), 0)
            << "text in the view's text colour";
    }
    // Checked: the box shows its mark (more dark pixels than when clear).
    Canvas clear(160, 40), checked(160, 40);
    // The loop ends with the cell selected. Resetting the state leaves the mark as the only
    // difference between the two canvases.
    cell.SetState(0);
    ASSERT_TRUE(cell.Draw(&clear.DC(), 1, 1, rect, TRUE));
    cell.SetCheck(1);
    ASSERT_TRUE(cell.Draw(&checked.DC(), 1, 1, rect, TRUE));
    const CRect box = cell.GetCheckPlacement();
    EXPECT_NE(clear.Count(box, RGB(0, 0, 0)), checked.Count(box, RGB(0, 0, 0)));
}

// ---- Clicks ----------------------------------------------------------------------------------------------

TEST_F(CheckGrid, ClickTogglesOnlyInsideTheBox)
{
    ASSERT_TRUE(m_grid->SetCellType(2, 1, CGridCellCheck::GetThisClass()));
    // Taken after SetCellType, because that puts a new cell object in place. The cast gives null
    // if the cell is of another class.
    CGridCellCheck* pCell = DYNAMIC_DOWNCAST(CGridCellCheck, m_grid->GetCell(2, 1));
    ASSERT_NE(nullptr, pCell);
    DrawAt(pCell, 2, 1);
    const CRect rect = CellRect(2, 1);

    m_view.ShowWindow(SW_SHOWNOACTIVATE);  // a hidden window keeps no update region
    fwtest::PumpPending();
    // Drops what showing the window left to repaint, so that the update rectangle read below comes
    // from the clicks.
    m_grid->ValidateRect(NULL);
    static_cast<CProbeCheck*>(pCell)->OnClick(CPoint(rect.Width() - 3, rect.Height() / 2));
    EXPECT_EQ(0, pCell->GetCheck()) << "inside the cell, outside the box";

    ClickBox(pCell, 2, 1);
    EXPECT_EQ(1, pCell->GetCheck());
    CRect update;
    // GetUpdateRect returns zero when nothing is waiting to be painted, so this proves that the
    // toggle asked for a repaint. The rectangle must then be exactly the cell, with no neighbours
    // in it.
    ASSERT_TRUE(m_grid->GetUpdateRect(update, FALSE));
    EXPECT_EQ(rect, update);
    ClickBox(pCell, 2, 1);
    EXPECT_EQ(0, pCell->GetCheck());
    EXPECT_TRUE(m_view.m_reports.empty()) << "not view-relative: nobody is told";
}

TEST_F(CheckGrid, HeaderBoxChecksEveryRowAndTellsTheView)
{
    for (int nRow = 0; nRow < 5; ++nRow)
    {
        // Row 3 holds a cell of another class: the header box passes it by.
        CRuntimeClass* pClass = nRow == 3 ? CGridCellSys::GetThisClass() : CGridCellCheck::GetThisClass();
        // The last argument ties the cells to the view: the click test above leaves it out and
        // expects no reports.
        ASSERT_TRUE(m_grid->SetCellType(nRow, 0, pClass, true));
        // Each cell must have been drawn before it is clicked, since the box is found from the
        // last drawn rectangle.
        DrawAt(m_grid->GetCell(nRow, 0), nRow, 0);
    }
    CGridCellCheck* pHeader = DYNAMIC_DOWNCAST(CGridCellCheck, m_grid->GetCell(0, 0));
    ASSERT_NE(nullptr, pHeader);

    ClickBox(pHeader, 0, 0);
    // Each entry is check, row, column, in rising row order. The header's own row 0 is not
    // reported, and row 3 is missing because of its class.
    const std::vector<Report> checkedAll = {{1, 1, 0}, {1, 2, 0}, {1, 4, 0}};
    EXPECT_EQ(checkedAll, m_view.m_reports);
    for (int nRow : {1, 2, 4})
    {
        EXPECT_EQ(1, DYNAMIC_DOWNCAST(CGridCellCheck, m_grid->GetCell(nRow, 0))->GetCheck()) << "row " << nRow;
    }

    m_view.m_reports.clear();
    // The second click turns the header off again, and the rows follow its new state instead of
    // each flipping its own.
    ClickBox(pHeader, 0, 0);
    const std::vector<Report> clearedAll = {{0, 1, 0}, {0, 2, 0}, {0, 4, 0}};
    EXPECT_EQ(clearedAll, m_view.m_reports);

    m_view.m_reports.clear();
    CGridCellCheck* pRow2 = DYNAMIC_DOWNCAST(CGridCellCheck, m_grid->GetCell(2, 0));
    // All rows are clear at this point, so the click sets row 2 to 1. A data row reports itself
    // alone.
    ClickBox(pRow2, 2, 0);
    const std::vector<Report> one = {{1, 2, 0}};
    EXPECT_EQ(one, m_view.m_reports);
    EXPECT_EQ(0, DYNAMIC_DOWNCAST(CGridCellCheck, m_grid->GetCell(1, 0))->GetCheck()) << "other rows stay";
}

TEST_F(CheckGrid, PlainCheckTogglesOnlyInEditableCells)
{
    ASSERT_TRUE(m_grid->SetCellType(2, 1, CGridCellCheck2::GetThisClass()));
    CGridCellCheck2* pCell = DYNAMIC_DOWNCAST(CGridCellCheck2, m_grid->GetCell(2, 1));
    ASSERT_NE(nullptr, pCell);
    DrawAt(pCell, 2, 1);

    // The first two cases each set one obstacle, so either of them must be enough to block the
    // click; the third removes both.
    struct Case
    {
        const char* label;
        BOOL gridEditable;
        bool readOnly;
        int expected;
    } cases[] = {
        {"read-only cell", TRUE, true, 0},
        {"grid not editable", FALSE, false, 0},
        {"editable", TRUE, false, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Each round starts clear, so an expected 1 can only come from this round's click.
        pCell->SetCheck(0);
        m_grid->SetEditable(c.gridEditable);
        const DWORD state = pCell->GetState();
        // Only the read-only bit changes; the other state bits are kept as the grid set them.
        pCell->SetState(c.readOnly ? (state | CELL_STATE_READONLY) : (state & ~CELL_STATE_READONLY));
        ClickBox(pCell, 2, 1);
        EXPECT_EQ(c.expected, pCell->GetCheck());
    }
    const CRect rect = CellRect(2, 1);
    // Runs with the last case's settings, editable and checked, so a wrong toggle would show as 0.
    static_cast<CProbeCheck2*>(pCell)->OnClick(CPoint(rect.Width() - 3, rect.Height() - 3));
    EXPECT_EQ(1, pCell->GetCheck()) << "outside the box";
}

TEST(CheckCell, CopiesCheckStateWithTheCell)
{
    CGridCellCheck a, b;
    a.SetText(L"x");
    a.SetCheck(1);
    b = a;
    EXPECT_EQ(1, b.GetCheck());
    EXPECT_STREQ(L"x", b.GetText());
    CGridCellCheck2 c, d;
    c.SetCheck(1);
    d = c;
    EXPECT_EQ(1, d.GetCheck());
    EXPECT_STREQ("CGridCellCheck2", CGridCellCheck2::GetThisClass()->m_lpszClassName);
    // MFC has this function pointer only when it is used as a DLL; a static build has m_pBaseClass
    // instead, and this line would not compile there.
    EXPECT_EQ(RUNTIME_CLASS(CGridCellSys), CGridCellCheck::GetThisClass()->m_pfnGetBaseClass());
}
