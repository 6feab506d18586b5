// The grid's drag and drop: the drop-target calls driven with data objects made in the test
// (text drops, column drags on the header, row drags), a whole drag through the system's drag
// loop, and the drag image.
#include "GridClipSupport.h"

#include <fw/ImageList.h>
#include <fwtest/Pump.h>
#include <fwtest/Text.h>

#include <memory>

using namespace cliptest;

namespace
{
const std::string kEmpty = std::string();

// A data object over a source made in the test; both go with it.
struct TestData
{
    // FALSE leaves the data object's lifetime with the source, so the wrapper only borrows the
    // pointer.
    explicit TestData(const std::vector<ClipData>& formats) : pSource(MakeSource(formats))
    {
        data.Attach(pSource->GetDataObject(), FALSE);
    }
    ~TestData() { data.Release(); }
    // Declared before data, so it is built first and destroyed last: the borrowed pointer never
    // outlives its source.
    std::unique_ptr<COleDataSource> pSource;
    COleDataObject data;
};

// Tests one bit, so selection, focus or read-only state on the same cell does not disturb the
// answer.
bool Highlighted(CGridCtrl& grid, int nRow, int nCol)
{
    return (grid.GetItemState(nRow, nCol) & CELL_STATE_DROPHILITED) != 0;
}
} // namespace

TEST_F(ClipTest, TextDropHighlightsTheCellUnderThePointerAndPastesThere)
{
    Build();
    Grid().EnableDragAndDrop(TRUE);
    // Row dragging is on in a new grid and takes another path through the drop calls, so the text
    // tests switch it off.
    Grid().EnableDragRowMode(false);
    TestData text({{CF_UNICODETEXT, Bytes(L"x\ty")}});

    EXPECT_EQ((DROPEFFECT)DROPEFFECT_MOVE, Grid().OnDragEnter(&text.data, MK_LBUTTON, Centre(2, 2)));
    EXPECT_TRUE(Highlighted(Grid(), 2, 2));
    EXPECT_EQ((DROPEFFECT)DROPEFFECT_COPY, Grid().OnDragOver(&text.data, MK_LBUTTON | MK_CONTROL, Centre(3, 1)))
        << "Ctrl held: a copy";
    EXPECT_FALSE(Highlighted(Grid(), 2, 2)) << "the highlight follows the pointer";
    EXPECT_TRUE(Highlighted(Grid(), 3, 1));
    Shoot(L"grid_drop_highlight.png");

    // Row 0 is fixed and takes no text. Refusing it must also clear the remembered drop cell, or a
    // later drop could still use the last good one.
    EXPECT_EQ((DROPEFFECT)DROPEFFECT_NONE, Grid().OnDragOver(&text.data, MK_LBUTTON, Centre(0, 2)))
        << "over the header";
    EXPECT_FALSE(Highlighted(Grid(), 3, 1)) << "leaving a cell takes its highlight";
    EXPECT_EQ(CCellID(-1, -1), Grid().DropCell());

    // The header has just cleared the target, so the pointer goes back over a data cell first, as
    // it would in a real drag before the button is released.
    Grid().OnDragOver(&text.data, MK_LBUTTON, Centre(3, 1));
    EXPECT_TRUE(Grid().OnDrop(&text.data, DROPEFFECT_MOVE, Centre(3, 1)));
    EXPECT_FALSE(Highlighted(Grid(), 3, 1));
    // The tab in "x\ty" separates columns, so the paste starts at the drop cell and runs one cell
    // to the right.
    EXPECT_EQ("(3,1)=x (3,2)=y ", Changes());
    EXPECT_EQ(0, Grid().GetSelectedCount()) << "a drop selects nothing";
    EXPECT_EQ(GMM_IDLE, Grid().GetMouseMode());
}

TEST_F(ClipTest, TextDropsAreRefusedWhereTheyCannotPaste)
{
    struct Case
    {
        const char* label;
        bool bDragAndDrop;
        bool bReadOnlyTarget;
        bool bText;
    };
    // Each case breaks one condition and keeps the others in order, so a refusal can come only
    // from the one named.
    const Case cases[] = {
        {"drag and drop off", false, false, true},
        {"a read-only cell", true, true, true},
        {"no text in the data", true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        Build();
        Grid().EnableDragAndDrop(c.bDragAndDrop);
        Grid().EnableDragRowMode(false);
        Grid().EnableDragAndDrop(c.bDragAndDrop);
        if (c.bReadOnlyTarget)
            Grid().SetItemState(2, 2, Grid().GetItemState(2, 2) | CELL_STATE_READONLY);
        // The last case offers a bitmap format alone: the object holds data, but none in a text
        // format.
        TestData data(c.bText ? std::vector<ClipData>{{CF_UNICODETEXT, Bytes(L"x")}}
                              : std::vector<ClipData>{{CF_DIB, std::string(8, '\0')}});
        EXPECT_EQ((DROPEFFECT)DROPEFFECT_NONE, Grid().OnDragEnter(&data.data, MK_LBUTTON, Centre(2, 2)));
        EXPECT_EQ((DROPEFFECT)DROPEFFECT_NONE, Grid().OnDragOver(&data.data, MK_LBUTTON, Centre(2, 2)));
        EXPECT_FALSE(Highlighted(Grid(), 2, 2));
        // The system does not send a drop after an answer of DROPEFFECT_NONE. Calling OnDrop
        // anyway shows that it refuses by itself and does not lean on the earlier answers.
        EXPECT_FALSE(Grid().OnDrop(&data.data, DROPEFFECT_MOVE, Centre(2, 2)));
        EXPECT_EQ(kEmpty, Changes());
        // Build runs again in the next round, so each round takes its grid down. The framework
        // calls TearDown once more after the test, so it has to bear a second call.
        TearDown();
    }
}

TEST_F(ClipTest, AHeaderDragMovesTheColumnWhereItIsDropped)
{
    Build();
    // The object carries no format at all: a column drag is recognised by m_nDragColumn, not by
    // the data.
    TestData empty({});
    Grid().m_nDragColumn = 1;
    EXPECT_EQ((DROPEFFECT)DROPEFFECT_MOVE, Grid().OnDragEnter(&empty.data, MK_LBUTTON, Centre(0, 3)));
    EXPECT_TRUE(Highlighted(Grid(), 0, 3)) << "the header cell under the pointer";
    EXPECT_EQ((DROPEFFECT)DROPEFFECT_NONE, Grid().OnDragOver(&empty.data, MK_LBUTTON, Centre(2, 3)))
        << "a data row takes no column";
    EXPECT_EQ((DROPEFFECT)DROPEFFECT_MOVE, Grid().OnDragOver(&empty.data, MK_LBUTTON, Centre(0, 3)));
    EXPECT_TRUE(Grid().OnDrop(&empty.data, DROPEFFECT_MOVE, Centre(0, 3)));
    // From 0, 1, 2, 3, column 1 is taken out, leaving 0, 2, 3, and put back after the column it
    // was dropped on.
    EXPECT_EQ((std::vector<int>{0, 2, 3, 1}), Grid().GetColumnOrder());
    EXPECT_EQ(-1, Grid().m_nDragColumn);
    // Cell calls go by shown position: position 3 now stands for stored column 1.
    EXPECT_EQ("r1c1", fwtest::Utf8(Grid().GetItemText(1, 3))) << "the cells went with their column";
    EXPECT_EQ(60, Grid().GetColumnWidth(3));

    // Onto itself: refused, nothing moves.
    Grid().m_nDragColumn = 2;
    Grid().OnDragOver(&empty.data, MK_LBUTTON, Centre(0, 2));
    EXPECT_FALSE(Grid().OnDrop(&empty.data, DROPEFFECT_MOVE, Centre(0, 2)));
    EXPECT_EQ((std::vector<int>{0, 2, 3, 1}), Grid().GetColumnOrder());
}

TEST_F(ClipTest, ARowDragMovesTheRowWithItsCellsInNormalMode)
{
    Build();
    Grid().EnableDragRowMode(true);
    // A height unlike the 20 pixels of the other rows lets the checks below see that the height
    // moves with the row.
    Grid().SetRowHeight(1, 30);
    Select({{1, 1}, {1, 2}, {1, 3}});
    Grid().SetFocusCell(1, 2);
    // The pressed cell names the row to move; here it stands in for a real button press.
    Grid().SetPress(1, 2);
    TestData text({{CF_UNICODETEXT, Bytes(L"r1c1\tr1c2\tr1c3")}});

    // A drop that this grid's own drag did not start moves nothing.
    Grid().OnDragOver(&text.data, MK_LBUTTON, Centre(3, 2));
    EXPECT_FALSE(Grid().OnDrop(&text.data, DROPEFFECT_MOVE, Centre(3, 2)));
    EXPECT_EQ(kEmpty, Changes());

    // The same data and the same target are now accepted, so this flag alone decides whether a row
    // drop counts.
    Grid().SetOwnDrag(true);
    EXPECT_EQ((DROPEFFECT)DROPEFFECT_MOVE, Grid().OnDragOver(&text.data, MK_LBUTTON, Centre(3, 2)));
    EXPECT_TRUE(Grid().OnDrop(&text.data, DROPEFFECT_MOVE, Centre(3, 2)));
    // Row 1 lands right after the row that was at 3; rows 2 and 3 move up.
    for (int col = 0; col < 4; col++)
    {
        // Column 0 is checked too: the fixed cell at the start of the row moves with the rest.
        EXPECT_EQ("r1c" + std::to_string(col), fwtest::Utf8(Grid().GetItemText(3, col)));
        EXPECT_EQ("r2c" + std::to_string(col), fwtest::Utf8(Grid().GetItemText(1, col)));
        EXPECT_EQ("r3c" + std::to_string(col), fwtest::Utf8(Grid().GetItemText(2, col)));
    }
    EXPECT_EQ(30, Grid().GetRowHeight(3));
    EXPECT_EQ(20, Grid().GetRowHeight(1));
    EXPECT_TRUE(Grid().IsCellSelected(3, 1)) << "the selection went with the row";
    EXPECT_FALSE(Grid().IsCellSelected(1, 1));
    EXPECT_EQ(3, Grid().GetSelectedCount());
    // The focus cell was (1,2); only its row changes, to the one where the dragged row landed.
    EXPECT_EQ(CCellID(3, 2), Grid().GetFocusCell());
    EXPECT_TRUE(Grid().GetRowOrder().empty()) << "normal mode keeps no row order";
    Shoot(L"grid_row_moved.png");
}

TEST_F(ClipTest, ARowDragReordersTheRowOrderInVirtualMode)
{
    m_pClip = new CClipGrid;
    Make(m_pClip);
    Grid().SetVirtualMode(TRUE);
    Grid().SetRowCount(6);
    Grid().SetColumnCount(3);
    Grid().SetFixedRowCount(1);
    Grid().SetFixedColumnCount(1);
    // Called once the row count is known, so the order starts as 0 to 5, one entry for each row.
    Grid().ResetVirtualOrder();
    Grid().EnableDragRowMode(true);
    Grid().SetPress(4, 1);
    Grid().SetOwnDrag(true);
    TestData text({{CF_UNICODETEXT, Bytes(L"x")}});
    Grid().OnDragOver(&text.data, MK_LBUTTON, Centre(2, 1));
    EXPECT_TRUE(Grid().OnDrop(&text.data, DROPEFFECT_MOVE, Centre(2, 1)));
    // Row 4 dropped on row 2 lands right after it. An upward drag thus follows the same rule as a
    // downward one: below the target, not in its place.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 4, 3, 5}), Grid().GetRowOrder());
}

namespace
{
// Runs the system's drag loop from the grid with the pointer resting over a cell: with no
// button down the loop drops at once, there.
void DragTo(CClipGrid& grid, CPoint client)
{
    CPoint screen = client;
    // SetCursorPos takes screen coordinates, while the tests give the point in the grid's client
    // area.
    grid.ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    // Messages caused by moving the pointer are handled now, before the drag begins.
    fwtest::PumpPending();
    // The system's drag loop is modal: this returns only when the drop is done, so callers can
    // check the result at once.
    grid.OnBeginDrag();
}
} // namespace

TEST_F(ClipTest, AWholeTextDragMovesTheTextAndEmptiesTheSource)
{
    Build();
    // The system looks for a drop target in the window under the pointer, so the grid has to be on
    // screen.
    ShowAndSettle();
    ASSERT_TRUE(Grid().DropTarget() != nullptr && Grid().DropTarget()->IsRegistered());
    Grid().EnableDragAndDrop(TRUE);
    Grid().EnableDragRowMode(false);
    Select({{1, 1}, {1, 2}});
    // Selecting may have sent notices of its own; clearing them makes entry 0 the first one of the
    // drag.
    m_parent.m_notices.clear();
    DragTo(Grid(), Centre(3, 2));
    // A move pastes at the target and then empties the source cells, which appear with nothing
    // after the equals sign.
    EXPECT_EQ("(1,1)= (1,2)= (3,2)=r1c1 (3,3)=r1c2 ", Changes());
    ASSERT_FALSE(m_parent.m_notices.empty());
    EXPECT_EQ(GRIDN_BEGINDRAG, m_parent.m_notices[0].nCode);
    EXPECT_EQ(1, m_parent.m_notices[0].nRow);
    EXPECT_EQ(1, m_parent.m_notices[0].nCol);
}

TEST_F(ClipTest, AWholeTextDragOverItsOwnCellsKeepsTheDroppedText)
{
    Build();
    ShowAndSettle();
    Grid().EnableDragAndDrop(TRUE);
    Grid().EnableDragRowMode(false);
    Select({{1, 1}, {1, 2}});
    DragTo(Grid(), Centre(1, 2));
    // Dropping one cell to the right overlaps source and target at (1,2). The old text of (1,2)
    // still reaches (1,3), so it was read before the paste, and emptying the source spares (1,2),
    // which holds dropped text by then.
    EXPECT_EQ("(1,1)= (1,2)=r1c1 (1,3)=r1c2 ", Changes());
    EXPECT_EQ(0, Grid().GetSelectedCount());
}


TEST_F(ClipTest, AWholeRowDragMovesTheRowAndCutsNothing)
{
    Build();
    ShowAndSettle();
    Grid().EnableDragRowMode(true);
    Select({{1, 1}, {1, 2}, {1, 3}});
    Grid().SetPress(1, 1);
    // SetOwnDrag is not called here: the grid has to mark the drag as its own when it begins one.
    // Row 1 dropped on row 2 lands below it, so the two change places, and neither is emptied as
    // the source of a text move would be.
    DragTo(Grid(), Centre(2, 1));
    for (int col = 0; col < 4; col++)
    {
        EXPECT_EQ("r2c" + std::to_string(col), fwtest::Utf8(Grid().GetItemText(1, col)));
        EXPECT_EQ("r1c" + std::to_string(col), fwtest::Utf8(Grid().GetItemText(2, col)));
    }
    EXPECT_EQ(GMM_IDLE, Grid().GetMouseMode());
}

TEST_F(ClipTest, TheDragImageIsTheFocusCellDrawn)
{
    Build();
    CPoint hotSpot;
    EXPECT_EQ(nullptr, Grid().CreateDragImage(&hotSpot)) << "no focus cell";
    Grid().SetFocusCell(2, 2);
    // The caller owns the returned list and has to delete it.
    std::unique_ptr<CImageList> pList(Grid().CreateDragImage(&hotSpot));
    ASSERT_NE(nullptr, pList);
    EXPECT_EQ(1, pList->GetImageCount());
    int cx = 0;
    int cy = 0;
    pList->GetIconSize(&cx, &cy);
    CRect rect;
    Grid().GetCellRect(2, 2, rect);
    EXPECT_EQ(rect.Width(), cx);
    EXPECT_EQ(rect.Height(), cy);
    // The hot spot is the image's lower right corner, so the picture sits above and to the left of
    // the pointer.
    EXPECT_EQ(CPoint(cx, cy), hotSpot);
}

TEST_F(ClipTest, AMouseDragFromASelectedCellDropsWhereThePointerRests)
{
    Build();
    ShowAndSettle();
    Grid().EnableDragAndDrop(TRUE);
    Grid().EnableDragRowMode(false);
    Select({{1, 1}});
    // The pointer is put on the target before the press. The messages below carry their own
    // positions, but the drag loop reads the real pointer, so that is where the drop happens.
    CPoint target = Centre(2, 3);
    Grid().ClientToScreen(&target);
    ::SetCursorPos(target.x, target.y);
    fwtest::PumpPending();

    // A press on the selected cell waits for a drag; the first move with the button starts it.
    const CPoint press = Centre(1, 1);
    Grid().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
    EXPECT_EQ(GMM_DRAG_PENDING, Grid().GetMouseMode());
    // The whole drag runs inside this call: no real button is down, so the loop drops at once and
    // the result can be checked on the next line.
    Grid().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(press.x + 8, press.y));
    EXPECT_EQ("(1,1)= (2,3)=r1c1 ", Changes());
    EXPECT_EQ(GMM_IDLE, Grid().GetMouseMode());
    Grid().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(press.x + 8, press.y));
}

TEST_F(ClipTest, AMouseDragOfARowMovesItBelowTheRowUnderThePointer)
{
    Build();
    ShowAndSettle();
    Grid().EnableDragRowMode(true);
    Select({{1, 1}, {1, 2}, {1, 3}});
    CPoint target = Centre(3, 2);
    Grid().ClientToScreen(&target);
    ::SetCursorPos(target.x, target.y);
    fwtest::PumpPending();

    const CPoint press = Centre(1, 2);
    // Nothing sets the pressed cell by hand in this test; the button message has to record the row
    // to move.
    Grid().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
    Grid().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(press.x, press.y + 8));
    Grid().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(press.x, press.y + 8));
    for (int col = 0; col < 4; col++)
    {
        EXPECT_EQ("r2c" + std::to_string(col), fwtest::Utf8(Grid().GetItemText(1, col)));
        EXPECT_EQ("r3c" + std::to_string(col), fwtest::Utf8(Grid().GetItemText(2, col)));
        EXPECT_EQ("r1c" + std::to_string(col), fwtest::Utf8(Grid().GetItemText(3, col))) << "moved, not cut";
    }
}
