// The normal cell (CGridCellNormal) on memory canvases, on a window-less grid bound to a test
// view: backgrounds by state, the focus frame with and without grid lines, fixed-cell borders,
// the blink fade, the 3D sort arrow and the ellipsis it brings, the corner marks, and measuring
// against the default cell width; and a picture of a grid of such cells.
#include "GridCellSysTestSupport.h"

#include <Trevix/GridCellNormal.h>
#include <Trevix/GridCtrlNormal.h>
#include <Trevix/SkinManager.h>
#include <fwtest/Canvas.h>

using fwtest::Canvas;
using namespace syscelltest;

namespace
{
const COLORREF kWhite = RGB(255, 255, 255);

// The cell with the text rectangle and format it drew with.
class CProbeNormalCell : public CGridCellNormal
{
public:
    BOOL GetTextRect(LPRECT pRect) override
    {
        // The base class changes the rectangle in place, so it is copied after the call. The copy
        // is replaced at each paint, and a test that compares two paints must save the first.
        const BOOL bResult = CGridCellNormal::GetTextRect(pRect);
        m_rcText = *pRect;
        return bResult;
    }
    CRect m_rcText;
};

// A cell painted at (10, 5, 70, 35) (right and bottom inclusive) of an 80 x 45 canvas.
class CellNormalDraw : public ::testing::Test
{
protected:
    CellNormalDraw() : m_grid(4, 4, 0, 0), m_canvas(80, 45), m_rect(10, 5, 70, 35)
    {
        // Skin state is reached through static calls and survives the fixture, so it is dropped
        // before and after each test.
        CSkinManager::Purge();
        m_grid.SetIoViewBase(&m_view);
        m_cell.SetGrid(&m_grid);
        Clear();
    }
    ~CellNormalDraw() override { CSkinManager::Purge(); }

    // Does not clear the canvas. A test that paints more than once calls Clear in between, or
    // pixels of an earlier paint would still be there to be read.
    BOOL Draw(int nRow = 1, int nCol = 1, BOOL bErase = FALSE)
    {
        return m_cell.Draw(&m_canvas.DC(), nRow, nCol, m_rect, bErase);
    }
    void Clear() { m_canvas.DC().FillSolidRect(0, 0, 80, 45, kWhite); }
    // The background a normal cell falls back on: both flags are FALSE, which asks for the default
    // cell of neither a fixed row nor a fixed column.
    COLORREF DefaultBack() { return m_grid.GetDefaultCell(FALSE, FALSE)->GetBackClr(); }

    CTestView m_view;
    CGridCtrl m_grid;
    CProbeNormalCell m_cell;
    Canvas m_canvas;
    CRect m_rect;
};
} // namespace

TEST_F(CellNormalDraw, GuardsPaintNothing)
{
    m_cell.SetBackClr(RGB(1, 2, 3));
    EXPECT_FALSE(m_cell.Draw(&m_canvas.DC(), 1, 1, CRect(10, 5, 10, 35), TRUE)) << "zero width";
    EXPECT_FALSE(m_cell.Draw(&m_canvas.DC(), 1, 1, CRect(10, 5, 70, 5), TRUE)) << "zero height";
    EXPECT_FALSE(m_cell.Draw(nullptr, 1, 1, m_rect, TRUE));
    CGridCellNormal unbound;
    EXPECT_FALSE(unbound.Draw(&m_canvas.DC(), 1, 1, m_rect, TRUE));
    // Counted before the last paint, because the hidden cell below does fill its rectangle with
    // this colour.
    EXPECT_EQ(0, m_canvas.Count(CRect(0, 0, 80, 45), RGB(1, 2, 3)));
    m_cell.Show(false);
    EXPECT_TRUE(Draw()) << "a hidden cell paints like any other";
    EXPECT_EQ(RGB(1, 2, 3), m_canvas.Pixel(40, 20));
}

TEST_F(CellNormalDraw, BackgroundByState)
{
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF own = RGB(1, 2, 3);
    // The cases give an order of precedence. A selected cell takes the highlight colour, whatever
    // its own background. Otherwise its own background is filled in, even without the erase flag.
    // With neither, the flag decides between the default cell's background and leaving the canvas
    // as it is, and being focused alone changes nothing.
    const struct
    {
        const char* what;
        DWORD state;
        BOOL erase;
        COLORREF ownBack;
        COLORREF centre;   // (40, 20)
        COLORREF corner;   // (70, 35): the fill takes the right and bottom pixel too
    } cases[] = {
        {"normal, not erased", 0, FALSE, CLR_DEFAULT, kWhite, kWhite},
        {"normal, erased", 0, TRUE, CLR_DEFAULT, DefaultBack(), DefaultBack()},
        {"own background erases", 0, FALSE, own, own, own},
        {"selected without own background", CELL_STATE_SELECTED, FALSE, CLR_DEFAULT, highlight, highlight},
        {"selected with own background", CELL_STATE_SELECTED, FALSE, own, highlight, highlight},
        {"focused and selected", CELL_STATE_FOCUSED | CELL_STATE_SELECTED, FALSE, own, highlight, highlight},
        {"focused only, not erased", CELL_STATE_FOCUSED, FALSE, CLR_DEFAULT, kWhite, kWhite},
    };
    // A focus frame would run through the corner pixel (70, 35) that the focused cases read, so it
    // is switched off.
    m_grid.SetFrameFocusCell(FALSE);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Clear();
        m_cell.SetState(c.state);
        m_cell.SetBackClr(c.ownBack);
        EXPECT_TRUE(Draw(1, 1, c.erase));
        EXPECT_EQ(c.centre, m_canvas.Pixel(40, 20));
        EXPECT_EQ(c.corner, m_canvas.Pixel(70, 35));
        // The cell's right and bottom edges are inclusive, so (71, 36) is the first pixel
        // diagonally outside it and has to stay white.
        EXPECT_EQ(kWhite, m_canvas.Pixel(71, 36));
    }
}

TEST_F(CellNormalDraw, FocusFrameCoversTheWholeCellOnlyWithoutGridLines)
{
    const COLORREF text = RGB(200, 10, 10);
    m_cell.SetTextClr(text);
    m_cell.SetBackClr(RGB(1, 2, 3));
    m_cell.SetState(CELL_STATE_FOCUSED);
    m_grid.SetFrameFocusCell(TRUE);
    // The frame has the text colour and begins at (10, 5) in both cases. Without grid lines it
    // reaches the inclusive corner (70, 35); with them it ends at (69, 34), leaving out the last
    // column and row. The second point lies one pixel further in and still has the background, so
    // the frame is one pixel thick.
    const struct
    {
        const char* what;
        int lines;
        CPoint frameCorner;
        CPoint inside;
    } cases[] = {
        {"no grid lines", GVL_NONE, CPoint(70, 35), CPoint(69, 34)},
        {"grid lines", GVL_BOTH, CPoint(69, 34), CPoint(68, 33)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Clear();
        m_grid.SetGridLines(c.lines);
        EXPECT_TRUE(Draw());
        EXPECT_EQ(text, m_canvas.Pixel(10, 5));
        EXPECT_EQ(text, m_canvas.Pixel(c.frameCorner.x, c.frameCorner.y));
        EXPECT_EQ(RGB(1, 2, 3), m_canvas.Pixel(c.inside.x, c.inside.y));
    }
}

TEST_F(CellNormalDraw, FixedCellsAreRaisedOrSunkenByTheFocusCell)
{
    // The cell's state and the grid's fixed row count are set separately. Neither follows from the
    // other here, because this cell is bound to the grid but is not stored in it.
    m_cell.SetState(CELL_STATE_FIXED | CELL_STATE_FIXEDROW);
    m_grid.SetFixedRowCount(1);
    EXPECT_TRUE(Draw(0, 1));
    EXPECT_EQ(::GetSysColor(COLOR_3DHIGHLIGHT), m_canvas.Pixel(10, 20)) << "left edge";
    EXPECT_EQ(::GetSysColor(COLOR_3DHIGHLIGHT), m_canvas.Pixel(40, 5)) << "top edge";
    EXPECT_EQ(::GetSysColor(COLOR_3DDKSHADOW), m_canvas.Pixel(70, 20)) << "right edge";
    EXPECT_EQ(::GetSysColor(COLOR_3DDKSHADOW), m_canvas.Pixel(40, 35)) << "bottom edge";

    // The focus cell in the same column: a sunken inner edge (dark at the top and left).
    m_grid.SetTrackFocusCell(TRUE);
    // The focus is put in column 1, that of the header cell drawn below. The assertion after it is
    // needed because without the focus there the header would stay raised, and the colours below
    // would not apply.
    m_grid.SetFocusCell(2, 1);
    ASSERT_EQ(CCellID(2, 1), m_grid.GetFocusCell());
    Clear();
    EXPECT_TRUE(Draw(0, 1));
    // Light and dark have changed places compared with the first paint: the top edge was
    // highlighted and is now dark, while the bottom and right edges are now light.
    EXPECT_EQ(::GetSysColor(COLOR_3DDKSHADOW), m_canvas.Pixel(40, 5));
    EXPECT_EQ(::GetSysColor(COLOR_3DLIGHT), m_canvas.Pixel(40, 35));
    EXPECT_EQ(::GetSysColor(COLOR_3DLIGHT), m_canvas.Pixel(70, 20)) << "the right pixel column is the edge's";
}

TEST_F(CellNormalDraw, BlinkFadesFromGreyWhenTheBackgroundIsTheBlinkColour)
{
    unsigned long blinkBk = 0;
    // The colour comes back through the second argument and depends on the current skin. The test
    // reads it instead of writing a value down, and stops if there is none.
    ASSERT_TRUE(CSkinManager::Ins()->GetOneColor(ESOCBlinkBk, blinkBk));
    // With the background equal to the blink colour, a fade between the two would show no change.
    // Step 1 therefore starts from grey, while steps 3 and 0 show the plain colour.
    m_cell.SetBackClr(blinkBk);
    m_cell.SetState(CELL_STATE_CHANGED);
    m_cell.SetBlinkType(1);
    const struct
    {
        long step;
        COLORREF centre;
    } cases[] = {{1, RGB(127, 127, 127)}, {3, blinkBk}, {0, blinkBk}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.step);
        Clear();
        m_cell.SetBlinkStep(c.step);
        EXPECT_TRUE(Draw());
        EXPECT_EQ(c.centre, m_canvas.Pixel(40, 20));
    }
}

TEST_F(CellNormalDraw, SortArrowBesideTheHeaderTextAndTheEllipsis)
{
    m_grid.SetFixedRowCount(1);
    m_grid.SetSortColumn(1);
    m_cell.SetText(L"A long header text");
    // A background of its own keeps the system's shadow colour out of the fill, so shadow pixels
    // near the cell's ends can be taken for the arrow.
    m_cell.SetBackClr(RGB(1, 2, 3));
    const COLORREF shadow = ::GetSysColor(COLOR_3DSHADOW);
    // The arrow stands on the side the text leaves free. The test looks for it in two strips, each
    // 16 pixels wide: x = 55 to 70 at the right and x = 10 to 25 at the left. Both are checked in
    // each case, so an arrow on the wrong side fails twice.
    const struct
    {
        const char* what;
        int row;
        DWORD format;
        bool arrowRight;
        bool arrowLeft;
    } cases[] = {
        {"left-aligned: at the right", 0, DT_LEFT | DT_SINGLELINE, true, false},
        {"centred: at the left", 0, DT_CENTER | DT_SINGLELINE, false, true},
        {"right-aligned: at the left", 0, DT_RIGHT | DT_SINGLELINE, false, true},
        {"not in row 0", 1, DT_LEFT | DT_SINGLELINE, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Clear();
        m_cell.SetFormat(c.format);
        EXPECT_TRUE(Draw(c.row, 1));
        EXPECT_EQ(c.arrowRight, m_canvas.Count(CRect(55, 5, 71, 36), shadow) > 0);
        EXPECT_EQ(c.arrowLeft, m_canvas.Count(CRect(10, 5, 26, 36), shadow) > 0);
    }
    // A left-aligned header gives up the arrow's room at the right of its text.
    Clear();
    m_cell.SetFormat(DT_LEFT | DT_SINGLELINE);
    EXPECT_TRUE(Draw(0, 1));
    // Copied at once, because the next Draw overwrites the probe's rectangle. That draw is in row
    // 1, where there is no arrow, so its text reaches further right. No clearing is needed, as
    // only the rectangles are compared.
    const CRect rcWithArrow = m_cell.m_rcText;
    EXPECT_TRUE(Draw(1, 1));
    EXPECT_LT(rcWithArrow.right, m_cell.m_rcText.right);
}

TEST_F(CellNormalDraw, CornerMarksOfTheFirstVisibleRow)
{
    const COLORREF red = RGB(234, 23, 23);
    m_grid.EnablePolygonCorner(true);
    m_cell.SetBackClr(RGB(1, 2, 3));
    // The marks depend on the place passed to Draw, not on the cell: the same object is marked at
    // (0, 0) but not one column further or one row lower. Any red pixel on the canvas counts as a
    // mark.
    const struct
    {
        const char* what;
        int row;
        int col;
        bool marked;
    } cases[] = {
        {"first column of the first row", 0, 0, true},
        {"middle column", 0, 1, false},
        {"another row", 1, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Clear();
        EXPECT_TRUE(Draw(c.row, c.col));
        EXPECT_EQ(c.marked, m_canvas.Count(CRect(0, 0, 80, 45), red) > 0);
    }
}

TEST_F(CellNormalDraw, MeasuringAgainstTheDefaultCellWidth)
{
    const int nMargin = (int)m_cell.GetMargin();
    m_grid.SetDefCellWidth(80);
    m_cell.SetFormat(DT_LEFT | DT_SINGLELINE);
    // Expectations are measured in the cell's font.
    CFont* pOldCellFont = m_canvas.DC().SelectObject(m_cell.GetFontObject());
    const CSize ab = m_canvas.DC().GetTextExtent(L"ab", 2);
    const wchar_t* pszWrapped = L"one two three four five six seven";
    // With DT_CALCRECT and DT_WORDBREAK, DrawText keeps the width and extends the bottom to fit
    // the lines. The width must therefore match the one the cell wraps at, 80 + 1, since another
    // could break the lines elsewhere and give another height.
    CRect rcExpected(0, 0, 81, 0);
    m_canvas.DC().DrawText(pszWrapped, -1, rcExpected, DT_LEFT | DT_WORDBREAK | DT_CALCRECT);
    m_canvas.DC().SelectObject(pOldCellFont);

    const CSize shortText = m_cell.GetTextExtent(L"ab", &m_canvas.DC());
    // The default width is a lower limit: a text as short as "ab" is still reported as 80 wide.
    // The height has no such floor and is the text height plus a margin above and below.
    EXPECT_EQ(80, shortText.cx) << "never below the default width";
    EXPECT_EQ(ab.cy + 2 * nMargin, shortText.cy);

    m_cell.SetFormat(DT_LEFT | DT_WORDBREAK);
    const CSize wrapped = m_cell.GetTextExtent(pszWrapped, &m_canvas.DC());
    EXPECT_EQ(rcExpected.Height() + 2 * nMargin, wrapped.cy);
    EXPECT_GT(wrapped.cy, shortText.cy) << "wrapped over several lines";
    EXPECT_GE(wrapped.cx, 80);

    // A vertical font swaps width and height and has no width floor.
    LOGFONTW lf;
    // Fields left at zero ask the font mapper for its defaults, so the structure is cleared before
    // the few needed ones are set.
    memset(&lf, 0, sizeof(lf));
    lf.lfHeight = -12;
    // The escapement is in tenths of a degree, so 900 is a quarter turn, which makes the text run
    // vertically.
    lf.lfEscapement = 900;
    wcscpy(lf.lfFaceName, L"Arial");
    m_cell.SetFont(&lf);
    m_cell.SetFormat(DT_LEFT | DT_SINGLELINE);
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* pOld = m_canvas.DC().SelectObject(&font);
    // The DC measures a text as if it ran horizontally, whatever the escapement, so this size is
    // not yet swapped.
    const CSize plain = m_canvas.DC().GetTextExtent(L"ab", 2);
    // The canvas belongs to the fixture and outlives the local font, so the font must be out of
    // the DC before it is destroyed.
    m_canvas.DC().SelectObject(pOld);
    const CSize vertical = m_cell.GetTextExtent(L"ab", &m_canvas.DC());
    EXPECT_EQ(plain.cy + 2 * nMargin, vertical.cx);
    // Along the text the cell adds 2 + 4 margins, across it only 2. With a margin of 4, a text 14
    // wide and 15 high would give a height of 14 + 24 = 38 and a width of 15 + 8 = 23, well below
    // the default 80.
    EXPECT_EQ(plain.cx + 2 * nMargin + 4 * nMargin, vertical.cy);

    CGridCellNormal unbound;
    EXPECT_EQ(CSize(0, 0), unbound.GetTextExtent(L"ab", &m_canvas.DC()));
}

TEST(CellNormalCopy, CopiesThePlainCellsValues)
{
    CGridCellNormal a;
    a.SetText(L"x1");
    a.SetTextClr(RGB(9, 8, 7));
    a.SetFormat(DT_RIGHT);
    CGridCellNormal b;
    b = a;
    EXPECT_STREQ(L"x1", b.GetText());
    EXPECT_EQ(RGB(9, 8, 7), b.GetTextClr());
    EXPECT_EQ((DWORD)DT_RIGHT, b.GetFormat());
    // Assigning a cell to itself must leave its text in place, so a copy that clears the target
    // first would fail here.
    b = b;
    EXPECT_STREQ(L"x1", b.GetText());
    EXPECT_STREQ("CGridCellNormal", CGridCellNormal::GetThisClass()->m_lpszClassName);
}

// A grid of normal cells in a view: a picture for a person to look at.
class NormalCellGrid : public ViewGridTest
{
};

TEST_F(NormalCellGrid, PictureOfAGridOfNormalCells)
{
    CGridCtrlNormal* pGrid = new CGridCtrlNormal();
    // Chosen before the counts are set, because cells are created from this type at that point.
    // The IsKindOf check further down confirms it for one cell.
    ASSERT_TRUE(pGrid->SetDefaultCellType(CGridCellNormal::GetThisClass()));
    CreateGrid(pGrid, 300, 120);
    pGrid->SetGridLines(GVL_BOTH);
    pGrid->SetColumnCount(3);
    pGrid->SetRowCount(4);
    pGrid->SetFixedRowCount(1);
    const wchar_t* titles[] = {L"合约", L"最新价", L"涨跌"};
    for (int c = 0; c < 3; ++c)
    {
        pGrid->SetColumnWidth(c, 100);
        pGrid->SetItemText(0, c, titles[c]);
        for (int r = 1; r < 4; ++r)
        {
            CString strValue;
            // The numbers run from 3 at (1, 0) to 11 at (3, 2), a different one in each cell, so a
            // misplaced cell can be seen in the picture.
            strValue.Format(L"值 %d", r * 3 + c);
            pGrid->SetItemText(r, c, strValue);
        }
    }
    for (int r = 0; r < 4; ++r)
        pGrid->SetRowHeight(r, 25);
    EXPECT_TRUE(pGrid->GetCell(1, 1)->IsKindOf(RUNTIME_CLASS(CGridCellNormal)));
    pGrid->SetSortColumn(1);
    pGrid->GetCell(2, 0)->SetState(CELL_STATE_SELECTED);
    Canvas header(300, 30);
    header.DC().FillSolidRect(0, 0, 300, 30, kWhite);
    // The header cell is also painted alone, at the place it has in a grid of 100-pixel columns
    // and 25-pixel rows, with inclusive edges. The arrow is looked for in its right half, and this
    // is the only check of painted pixels in this test.
    ASSERT_TRUE(pGrid->GetCell(0, 1)->Draw(&header.DC(), 0, 1, CRect(100, 0, 199, 24), TRUE));
    EXPECT_GT(header.Count(CRect(150, 0, 200, 25), ::GetSysColor(COLOR_3DSHADOW)), 0) << "the sort arrow";
    // The view paints the grid it is pointed to, so this has to be set before the picture is
    // taken.
    m_view.m_pPaintGrid = pGrid;
    Shoot(L"normalcell_grid.png");
}
