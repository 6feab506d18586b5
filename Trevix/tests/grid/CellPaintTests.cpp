// Plain cells painting, printing and measuring on memory device contexts: the colours of fills,
// frames, edges and the sort arrow at chosen pixels (never glyph shapes), the blink colours,
// and extents measured here from the same fonts at run time.
#include "CellKindsTestSupport.h"

#include <gtest/gtest.h>
#include <Trevix/GridCell.h>
#include <Trevix/GridCtrl.h>
#include <Trevix/GridDefaultCell.h>
#include <Trevix/SkinManager.h>
#include <fwtest/Canvas.h>
#include <string>

using cellkindstest::BoundsOf;
using cellkindstest::Font;
using fwtest::Canvas;
using syscelltest::Hex;
using syscelltest::Measure;

namespace
{
// A canvas made without a colour starts in this one, so the tests read it as "nothing painted
// here".
const COLORREF kWhite = RGB(255, 255, 255);

LOGFONTW FontOf(CFont& font)
{
    LOGFONTW lf;
    // Zeroed first, so a font that cannot be read gives an empty description and not random bytes.
    memset(&lf, 0, sizeof(lf));
    ::GetObjectW(font.GetSafeHandle(), sizeof(lf), &lf);
    return lf;
}

// The colour is asked from the skin and not written down here, so the expectations follow the
// skin. EXPECT stands here because gtest's ASSERT cannot be used in a function that returns a
// value.
COLORREF SkinOneColor(E_SkinOneColor eKey)
{
    unsigned long clr = 0;
    EXPECT_TRUE(CSkinManager::Ins()->GetOneColor(eKey, clr));
    return clr;
}

// Remembers the rectangle Draw hands to GetTextRect.
class CProbeCell : public CGridCell
{
public:
    // The base class changes the rectangle in place, so the copy is taken after the call and holds
    // the result, not the input.
    BOOL GetTextRect(LPRECT pRect) override
    {
        const BOOL bResult = CGridCell::GetTextRect(pRect);
        m_rcText = *pRect;
        return bResult;
    }
    // Holds the result of the latest call only; a test has to read it before it draws the cell
    // again.
    CRect m_rcText;
};

// A window-less grid with a plain cell to paint into a 60 x 30 canvas at (10, 5, 50, 25).
class CellPaint : public ::testing::Test
{
protected:
    CellPaint() : m_grid(4, 4, 1, 1), m_canvas(60, 30), m_rect(10, 5, 50, 25)
    {
        // The skin manager is shared by the whole process, so it is purged before and after each
        // test to keep the tests apart.
        CSkinManager::Purge();
        // The cell is no part of the grid's own cells; it is only linked to the grid, without
        // which Draw returns FALSE. The row and column given to Draw can therefore be chosen
        // freely.
        m_cell.SetGrid(&m_grid);
    }
    ~CellPaint() override { CSkinManager::Purge(); }

    // Row 1, column 1 without erasing is the plain case: no header row, and no fill unless the
    // cell's own colour or state asks for one.
    BOOL Draw(int nRow = 1, int nCol = 1, BOOL bErase = FALSE)
    {
        return m_cell.Draw(&m_canvas.DC(), nRow, nCol, m_rect, bErase);
    }

    // Declared before the cell, so it is destroyed after the cell that refers to it.
    CGridCtrl m_grid;
    CProbeCell m_cell;
    Canvas m_canvas;
    CRect m_rect;
};
}

// ---- Blink colour arithmetic ----------------------------------------------------------------------------

TEST(CellBlinkColours, SmoothColor)
{
    // Each channel moves by (to - from) * (step - 1) / (steps - 1), with the fraction dropped, so
    // step 1 is the start and the last step the target. From 0xFF to 0xA6 at step 2 of 3 the move
    // is -89 / 2 = -44, which gives 0xD3.
    struct Case { COLORREF from, to; int step, steps; COLORREF expected; } cases[] = {
        {0x000000, 0xFFFFFF, 2, 3, 0x7F7F7F},
        {0x000000, 0xFFFFFF, 3, 3, 0xFFFFFF},
        {0x000000, 0xFFFFFF, 1, 3, 0x000000},
        {0x000000, 0xFFFFFF, 0, 3, 0x000000},
        {0x000000, 0xFFFFFF, 4, 3, 0x000000},
        {0x000000, 0xFFFFFF, 2, 1, 0x000000},
        {0xFFFFFF, 0xA6CDFC, 2, 3, 0xD3E6FE},
        {0x102030, 0x403020, 3, 5, 0x282828},
        {0xFF0000, 0x00FF00, 2, 3, 0x807F00},
    };
    for (const Case& c : cases)
    {
        // Preset to a colour that no row expects, so a call that left the output alone, say for
        // step 0 or 4 of 3, would fail.
        COLORREF out = 0x123456;
        CGridCellBase::GetSmoothColor(c.from, c.to, c.step, c.steps, out);
        EXPECT_EQ(Hex(c.expected), Hex(out)) << Hex(c.from) << " to " << Hex(c.to) << " step " << c.step << " of "
                                             << c.steps;
    }
}

TEST(CellBlinkColours, AniMovingColours)
{
    CGridCell cell;
    // From 0xFBE3E6 at step 3 to the target at step 0; a target equal to the start is grey.
    struct Case { long step; COLORREF to; COLORREF expected; } cases[] = {
        {3, 0x000000, 0xFBE3E6},
        {0, 0x000000, 0x000000},
        {0, 0xFBE3E6, 0x7F7F7F},
        {1, 0x000000, 0x534B4C},
        {2, 0xFFFFFF, 0xFCECEE},
    };
    // The start colour has a share of step / 3 and the target the rest, with the fraction dropped
    // at the end. At step 1 towards black 0xFB becomes 251 / 3 = 83, or 0x53; at step 2 towards
    // white it becomes 252, or 0xFC. The first argument leaves no trace in the expected colours.
    for (const Case& c : cases)
    {
        cell.SetBlinkStep(c.step);
        EXPECT_EQ(Hex(c.expected), Hex(cell.GetAniMovingColor(0xABCDEF, c.to))) << "step " << c.step;
    }
    // The second colour while the step is 3 or less.
    struct Second { long step; COLORREF expected; } seconds[] = {{4, 0x111111}, {3, 0x222222}, {0, 0x222222}, {-1, 0x222222}};
    // This one switches and does not blend: no expected value lies between the two colours, and a
    // negative step counts as 3 or less.
    for (const Second& c : seconds)
    {
        cell.SetBlinkStep(c.step);
        EXPECT_EQ(Hex(c.expected), Hex(cell.GetAniMovingColor2(0x111111, 0x222222))) << "step " << c.step;
    }
}

// ---- Draw: what is painted at all ---------------------------------------------------------------------

TEST_F(CellPaint, NothingToPaintWith)
{
    // An own colour and, below, the erase flag both ask for a fill, so a blank canvas can only
    // come from the refusal. One canvas serves all the rows and has to stay blank to the end.
    m_cell.SetBackClr(RGB(200, 0, 0));
    struct Case { const char* label; CRect rect; bool withGrid; bool withDC; } cases[] = {
        {"zero width", CRect(10, 5, 10, 25), true, true},
        {"negative height", CRect(10, 25, 50, 5), true, true},
        {"no grid", CRect(10, 5, 50, 25), false, true},
        {"no DC", CRect(10, 5, 50, 25), true, false},
    };
    for (const Case& c : cases)
    {
        // Set in every row, so the grid taken away in the third is back for the fourth, where only
        // the DC is missing.
        m_cell.SetGrid(c.withGrid ? &m_grid : nullptr);
        EXPECT_FALSE(m_cell.Draw(c.withDC ? &m_canvas.DC() : nullptr, 1, 1, c.rect, TRUE)) << c.label;
        EXPECT_TRUE(m_canvas.BoundsOfOther(kWhite).IsRectEmpty()) << c.label << ": the DC is untouched";
    }
}

TEST_F(CellPaint, HiddenCellIsSkippedUnlessItIsAMergedBlock)
{
    m_cell.SetBackClr(RGB(200, 0, 0));
    m_cell.Show(false);
    // Skipping a hidden cell counts as success, so the return value does not tell whether anything
    // was painted.
    EXPECT_TRUE(Draw());
    EXPECT_TRUE(m_canvas.BoundsOfOther(kWhite).IsRectEmpty());

    // The cell is still hidden; only the block of 2 x 2 cells is new, and it starts at the (1, 1)
    // that Draw is given.
    m_cell.SetMergeRange(CCellRange(1, 1, 2, 2));
    EXPECT_TRUE(Draw());
    EXPECT_EQ(Hex(RGB(200, 0, 0)), Hex(m_canvas.Pixel(20, 10))) << "the block's top-left cell paints";
}

// ---- Draw: backgrounds ------------------------------------------------------------------------------

TEST_F(CellPaint, Backgrounds)
{
    const COLORREF clrOwn = RGB(200, 10, 10);
    const COLORREF clrDefault = RGB(10, 200, 10);
    const COLORREF clrHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
    // Selection comes first: its highlight replaces the cell's own colour, also together with the
    // focus. Focus or drop target alone keeps the own colour. The default cell's colour is used
    // only when the cell has none and the caller asks for erasing.
    struct Case { const char* label; COLORREF own; BOOL erase; DWORD state; COLORREF expected; } cases[] = {
        {"own colour forces the erase", clrOwn, FALSE, 0, clrOwn},
        {"default cell's colour when erasing", CLR_DEFAULT, TRUE, 0, clrDefault},
        {"nothing without erase or own colour", CLR_DEFAULT, FALSE, 0, kWhite},
        {"selected", clrOwn, FALSE, CELL_STATE_SELECTED, clrHighlight},
        {"focused", clrOwn, FALSE, CELL_STATE_FOCUSED, clrOwn},
        {"focused and selected", CLR_DEFAULT, FALSE, CELL_STATE_FOCUSED | CELL_STATE_SELECTED, clrHighlight},
        {"drop target", clrOwn, FALSE, CELL_STATE_DROPHILITED, clrOwn},
    };
    // A green that no cell sets itself, so finding it proves that the colour came from the default
    // cell.
    m_grid.GetDefaultCell(FALSE, FALSE)->SetBackClr(clrDefault);
    for (const Case& c : cases)
    {
        // A fresh canvas for each row keeps the fill of one row from passing for that of the next.
        Canvas canvas(60, 30);
        m_cell.SetBackClr(c.own);
        m_cell.SetState(c.state);
        ASSERT_TRUE(m_cell.Draw(&canvas.DC(), 1, 1, m_rect, c.erase)) << c.label;
        // Right and bottom are exclusive, so the rectangle covers x 10 to 49 and y 5 to 24. Two
        // samples lie inside it, two just outside at the left and the top, and (51, 26) lies
        // beyond the extra pixel.
        EXPECT_EQ(Hex(c.expected), Hex(canvas.Pixel(20, 15))) << c.label;
        EXPECT_EQ(Hex(c.expected), Hex(canvas.Pixel(48, 15))) << c.label;
        EXPECT_EQ(Hex(kWhite), Hex(canvas.Pixel(9, 15))) << c.label << ": nothing left of the cell";
        EXPECT_EQ(Hex(kWhite), Hex(canvas.Pixel(20, 4))) << c.label << ": nothing above the cell";
        EXPECT_EQ(Hex(kWhite), Hex(canvas.Pixel(51, 26))) << c.label;
        // The fill takes one more pixel at the right and bottom (the grid line's place); a
        // focus frame lies inside it.
        if (c.expected != kWhite)
        {
            EXPECT_EQ(Hex(c.expected), Hex(canvas.Pixel(50, 25))) << c.label << ": the extra pixel";
        }
    }
}

TEST_F(CellPaint, FocusFrameTakesTheTextColourInsideTheGridLines)
{
    const COLORREF clrBack = RGB(200, 200, 0);
    const COLORREF clrText = RGB(0, 0, 160);
    m_cell.SetBackClr(clrBack);
    m_cell.SetTextClr(clrText);
    m_cell.SetState(CELL_STATE_FOCUSED);
    // The corner is the cell's first pixel and the extra one is (50, 25), just past the rectangle.
    // Between grid lines the frame leaves that pixel to the fill; with GVL_NONE it reaches it. The
    // last row shows that the focused state alone draws no frame.
    struct Case { int gridLines; BOOL frame; COLORREF corner; COLORREF extra; } cases[] = {
        {GVL_BOTH, TRUE, clrText, clrBack},
        {GVL_NONE, TRUE, clrText, clrText},
        {GVL_BOTH, FALSE, clrBack, clrBack},
    };
    for (const Case& c : cases)
    {
        Canvas canvas(60, 30);
        // Both settings stay on the shared grid, so each row sets both and not just the one it is
        // about.
        m_grid.SetGridLines(c.gridLines);
        m_grid.SetFrameFocusCell(c.frame);
        ASSERT_TRUE(m_cell.Draw(&canvas.DC(), 1, 1, m_rect, FALSE));
        const std::string label = "grid lines " + std::to_string(c.gridLines) + ", frame " + std::to_string(c.frame);
        EXPECT_EQ(Hex(c.corner), Hex(canvas.Pixel(10, 5))) << label;
        EXPECT_EQ(Hex(c.corner), Hex(canvas.Pixel(30, 5))) << label;
        // With grid lines the frame ends inside them; without, it runs on the extra pixel.
        EXPECT_EQ(Hex(c.extra), Hex(canvas.Pixel(50, 25))) << label;
        EXPECT_EQ(Hex(clrBack), Hex(canvas.Pixel(30, 15))) << label;
    }
}

TEST_F(CellPaint, BlinkFadesTheBackgroundOverThreeSteps)
{
    const COLORREF clrBlink = SkinOneColor(ESOCBlinkBk);
    COLORREF clrMiddle = 0;
    // Half of the way from white to the skin's blink colour, worked out by GetSmoothColor, which
    // has a test of its own above.
    CGridCellBase::GetSmoothColor(kWhite, clrBlink, 2, 3, clrMiddle);
    // The fade needs CELL_STATE_CHANGED and blink type 1 together. Step 3 is the full blink
    // colour, step 2 the middle, and 1 and 0 the cell's own colour. Type 2 leaves the background
    // alone; it belongs to the text, as the next test shows.
    struct Case { DWORD state; int type; long step; COLORREF own; COLORREF expected; } cases[] = {
        {CELL_STATE_CHANGED, 1, 3, kWhite, clrBlink},
        {CELL_STATE_CHANGED, 1, 2, kWhite, clrMiddle},
        {CELL_STATE_CHANGED, 1, 1, kWhite, kWhite},
        {CELL_STATE_CHANGED, 1, 0, kWhite, kWhite},
        {0, 1, 3, kWhite, kWhite},
        {CELL_STATE_CHANGED, 2, 3, kWhite, kWhite},
        // A cell already in the blink colour starts from grey.
        {CELL_STATE_CHANGED, 1, 1, clrBlink, RGB(127, 127, 127)},
        // Type 1 paints even without an own colour or erase flag.
        {CELL_STATE_CHANGED, 1, 3, CLR_DEFAULT, clrBlink},
    };
    m_grid.GetDefaultCell(FALSE, FALSE)->SetBackClr(kWhite);
    for (const Case& c : cases)
    {
        // The canvas starts in a colour that is neither white nor the blink colour, so a white
        // fill can be told from no fill.
        Canvas canvas(60, 30, RGB(1, 2, 3));
        m_cell.SetState(c.state);
        m_cell.SetBlinkType(c.type);
        m_cell.SetBlinkStep(c.step);
        m_cell.SetBackClr(c.own);
        ASSERT_TRUE(m_cell.Draw(&canvas.DC(), 1, 1, m_rect, FALSE));
        const COLORREF expected = (c.own == CLR_DEFAULT && c.type != 1) ? RGB(1, 2, 3) : c.expected;
        EXPECT_EQ(Hex(expected), Hex(canvas.Pixel(12, 7)))
            << "state " << c.state << " type " << c.type << " step " << c.step << " own " << Hex(c.own);
    }
}

TEST_F(CellPaint, BlinkTextColourButNotOnASelectedCell)
{
    const COLORREF clrBlinkText = SkinOneColor(ESOCBlinkText);
    const COLORREF clrText = RGB(0, 120, 0);
    const COLORREF clrHighlightText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    // Large bold letters have strokes thick enough to leave pixels in the pure text colour even
    // when their edges are smoothed, and those pixels are what the test counts.
    LOGFONTW lf = Font(L"Arial", -18);
    lf.lfWeight = FW_BOLD;
    m_cell.SetFont(&lf);
    m_cell.SetText(L"HHHH");
    m_cell.SetTextClr(clrText);
    m_cell.SetBackClr(RGB(255, 255, 200));
    m_cell.SetBlinkType(2);
    struct Case { const char* label; DWORD state; long step; COLORREF shown; COLORREF absent; } cases[] = {
        {"blinking", CELL_STATE_CHANGED, 3, clrBlinkText, clrText},
        {"blink over", CELL_STATE_CHANGED, 0, clrText, clrBlinkText},
        {"selected", CELL_STATE_CHANGED | CELL_STATE_SELECTED, 3, clrHighlightText, clrBlinkText},
    };
    for (const Case& c : cases)
    {
        Canvas canvas(60, 30);
        m_cell.SetState(c.state);
        m_cell.SetBlinkStep(c.step);
        ASSERT_TRUE(m_cell.Draw(&canvas.DC(), 1, 1, m_rect, FALSE));
        EXPECT_GT(canvas.Count(m_rect, c.shown), 0) << c.label << ": " << Hex(c.shown);
        // The shown colour has to turn up inside the cell, while the other one may not be anywhere
        // on the canvas.
        EXPECT_EQ(0, canvas.Count(CRect(0, 0, 60, 30), c.absent)) << c.label << ": " << Hex(c.absent);
    }
}

// ---- Draw: fixed cells ----------------------------------------------------------------------------------

TEST_F(CellPaint, FixedCellRaisedFrame)
{
    const COLORREF clrBack = RGB(220, 220, 180);
    m_cell.SetBackClr(clrBack);
    m_cell.SetState(CELL_STATE_FIXED | CELL_STATE_FIXEDROW);
    // Focus tracking is off, so this header cannot be painted sunken, whatever cell has the focus.
    m_grid.SetTrackFocusCell(FALSE);
    ASSERT_TRUE(Draw(0, 1));
    const COLORREF clrLight = ::GetSysColor(COLOR_3DHIGHLIGHT);
    const COLORREF clrDark = ::GetSysColor(COLOR_3DDKSHADOW);
    // The light edges take the first row and column, y = 5 and x = 10. The dark ones take x = 50
    // and y = 25, one past the last pixels of the rectangle, where the grid line has its place.
    EXPECT_EQ(Hex(clrLight), Hex(m_canvas.Pixel(30, 5))) << "top edge";
    EXPECT_EQ(Hex(clrLight), Hex(m_canvas.Pixel(10, 15))) << "left edge";
    EXPECT_EQ(Hex(clrDark), Hex(m_canvas.Pixel(50, 15))) << "right edge, on the extra pixel";
    EXPECT_EQ(Hex(clrDark), Hex(m_canvas.Pixel(30, 25))) << "bottom edge";
    EXPECT_EQ(Hex(clrBack), Hex(m_canvas.Pixel(30, 15)));
}

TEST_F(CellPaint, FixedCellInTheFocusRowOrColumnIsSunken)
{
    const COLORREF clrBack = RGB(220, 220, 180);
    const COLORREF clrLight = ::GetSysColor(COLOR_3DHIGHLIGHT);
    m_cell.SetBackClr(clrBack);
    m_cell.SetState(CELL_STATE_FIXED | CELL_STATE_FIXEDROW);
    m_grid.SetTrackFocusCell(TRUE);
    // With the focus at (2, 1) the header of column 1 has to look pressed and that of column 2
    // raised.
    m_grid.SetFocusCell(2, 1);
    // Checked before painting: if the focus had not been set, the first row would fail for a
    // reason that has nothing to do with Draw.
    ASSERT_TRUE(m_grid.GetFocusCell() == CCellID(2, 1));
    struct Case { int col; bool sunken; } cases[] = {{1, true}, {2, false}};
    for (const Case& c : cases)
    {
        Canvas canvas(60, 30);
        // One cell is painted as two headers; only the column number handed in differs.
        ASSERT_TRUE(m_cell.Draw(&canvas.DC(), 0, c.col, m_rect, FALSE));
        // The raised frame lights the top-left; the sunken edge darkens it.
        EXPECT_EQ(c.sunken, canvas.Pixel(10, 5) != clrLight) << "column " << c.col << ": " << Hex(canvas.Pixel(10, 5));
        // A missing edge would differ from the light colour too and pass for a sunken one, so the
        // corner must also differ from the fill.
        EXPECT_NE(Hex(clrBack), Hex(canvas.Pixel(10, 5))) << "column " << c.col << ": an edge is drawn";
    }
}

// ---- Draw: sort arrow and text rectangle ------------------------------------------------------------

TEST_F(CellPaint, SortArrowInTheHeaderOfTheSortColumn)
{
    const COLORREF clrShadow = ::GetSysColor(COLOR_3DSHADOW);
    // Higher than the fixture's rectangle, to make room for the arrow: 26 pixels less 4 leaves 22,
    // and the arrow's size is asserted below to be smaller.
    m_rect = CRect(10, 2, 58, 28);
    m_cell.SetBackClr(RGB(250, 250, 230));
    m_cell.SetMargin(2);
    m_cell.SetFormat(DT_LEFT | DT_SINGLELINE);
    m_grid.SetSortColumn(1);

    // Without the arrow first: the full text rectangle.
    ASSERT_TRUE(m_cell.Draw(&m_canvas.DC(), 1, 1, m_rect, FALSE));
    // Row 1 is no header, so this is the text rectangle without an arrow; the positions expected
    // below are counted from it.
    const CRect rcPlain = m_cell.m_rcText;
    EXPECT_TRUE(BoundsOf(m_canvas, clrShadow).IsRectEmpty()) << "row 1 draws no arrow";

    // The arrow is as high as an "M" of the cell's font less four pixels.
    const int nSize = Measure(m_grid.GetDefaultCell(FALSE, FALSE)->GetFontObject(), L"M").cy - 4;
    ASSERT_LT(nSize, m_rect.Height() - 4);
    struct Case { BOOL ascending; } cases[] = {{TRUE}, {FALSE}};
    for (const Case& c : cases)
    {
        Canvas canvas(60, 30);
        m_grid.SetSortAscending(c.ascending);
        ASSERT_TRUE(m_cell.Draw(&canvas.DC(), 0, 1, m_rect, FALSE));
        EXPECT_EQ(rcPlain.right - nSize, m_cell.m_rcText.right) << "the text gives the arrow its width";
        EXPECT_EQ(rcPlain.left, m_cell.m_rcText.left);

        const CRect arrow = BoundsOf(canvas, clrShadow);
        ASSERT_FALSE(arrow.IsRectEmpty()) << "ascending " << c.ascending;
        // The size is the distance between the arrow's end points, and both are painted. A text
        // height of 16 gives a size of 12 and an arrow 13 pixels wide and high.
        EXPECT_EQ(nSize + 1, arrow.Width()) << "ascending " << c.ascending;
        EXPECT_EQ(nSize + 1, arrow.Height()) << "ascending " << c.ascending;
        // The arrow stands at the left, on the bottom less two pixels.
        EXPECT_EQ(rcPlain.left, arrow.left);
        // The box's bottom is exclusive, so the last painted row is one less.
        EXPECT_EQ(rcPlain.bottom - 2, arrow.bottom - 1) << "ascending " << c.ascending;
        // Arrow pixels in the first and the last row of the box are counted: the base fills its
        // row and the point only a little of it, so the larger count tells where the base is.
        int top = 0;
        int bottom = 0;
        for (int x = arrow.left; x < arrow.right; ++x)
        {
            top += canvas.Pixel(x, arrow.top) == clrShadow ? 1 : 0;
            bottom += canvas.Pixel(x, arrow.bottom - 1) == clrShadow ? 1 : 0;
        }
        if (c.ascending)
        {
            EXPECT_LT(top, bottom) << "ascending: the point up, the base down";
        }
        else
        {
            EXPECT_GT(top, bottom) << "descending: the base up, the point down";
        }
    }

    Canvas other(60, 30);
    ASSERT_TRUE(m_cell.Draw(&other.DC(), 0, 2, m_rect, FALSE));
    EXPECT_TRUE(BoundsOf(other, clrShadow).IsRectEmpty()) << "another column draws no arrow";
    EXPECT_EQ(rcPlain.right, m_cell.m_rcText.right);
}

TEST_F(CellPaint, TextRectangleLosesTheMarginAndGainsTwoPixels)
{
    m_cell.SetMargin(4);
    ASSERT_TRUE(Draw());
    // The rectangle (10, 5, 50, 25) less 4 on each side is (14, 9, 46, 21); one pixel more at the
    // right and the bottom makes (14, 9, 47, 22).
    EXPECT_EQ(CRect(14, 9, 47, 22), m_cell.m_rcText) << "the margin off each side, then one pixel back at the right and bottom";
}

namespace
{
// An image list of one 8 x 8 image of one colour.
void MakeImages(CImageList& images, COLORREF clr)
{
    // A failed ASSERT leaves only this helper; the calling test runs on with whatever the list
    // holds by then.
    ASSERT_TRUE(images.Create(8, 8, ILC_COLOR24, 1, 1));
    Canvas picture(8, 8, clr);
    HBITMAP hCopy = (HBITMAP)::CopyImage(picture.Bitmap(), IMAGE_BITMAP, 0, 0, 0);
    CBitmap bitmap;
    // Attach makes this object the owner of the copy, so its destructor deletes the copy on
    // return, while the canvas keeps its own bitmap. The image list holds its own copy of the
    // pixels.
    bitmap.Attach(hCopy);
    // Add returns the index of the new image; 0 is the number the test then uses for a known
    // image.
    ASSERT_EQ(0, images.Add(&bitmap, (CBitmap*)nullptr));
}
}

TEST_F(CellPaint, ImageAtTheTopLeftWhenItFits)
{
    const COLORREF clrImage = RGB(230, 20, 20);
    CImageList images;
    MakeImages(images, clrImage);
    m_grid.SetImageList(&images);
    m_cell.SetMargin(2);
    m_cell.SetBackClr(kWhite);

    // The margin puts the content at 10 + 2 = 12. A known image moves the text on by its width of
    // 8, one pixel and another margin, to 23, even where it does not fit and is not drawn. Without
    // a usable image the text stays at 12.
    struct Case { const char* label; int image; CRect rect; bool drawn; int textLeft; } cases[] = {
        {"fits", 0, CRect(10, 5, 50, 25), true, 12 + 8 + 1 + 2},
        {"too narrow", 0, CRect(10, 5, 18, 25), false, 12 + 8 + 1 + 2},
        {"too low", 0, CRect(10, 5, 50, 12), false, 12 + 8 + 1 + 2},
        {"unknown image", 5, CRect(10, 5, 50, 25), false, 12},
        {"no image", -1, CRect(10, 5, 50, 25), false, 12},
    };
    for (const Case& c : cases)
    {
        Canvas canvas(60, 30);
        m_cell.SetImage(c.image);
        ASSERT_TRUE(m_cell.Draw(&canvas.DC(), 1, 1, c.rect, FALSE)) << c.label;
        // All 8 x 8 = 64 pixels have to be there, so an image that was partly cut off would fail
        // too.
        EXPECT_EQ(c.drawn ? 64 : 0, canvas.Count(CRect(0, 0, 60, 30), clrImage)) << c.label;
        if (c.drawn)
        {
            EXPECT_EQ(Hex(clrImage), Hex(canvas.Pixel(12, 7))) << c.label << ": inside the margin";
            EXPECT_EQ(Hex(kWhite), Hex(canvas.Pixel(11, 7))) << c.label;
        }
        EXPECT_EQ(c.textLeft, m_cell.m_rcText.left) << c.label << ": the text starts after the image";
    }

    // Measured: the image's width, a margin when the text is wider than two, and a pixel.
    m_cell.SetImage(0);
    m_cell.SetText(L"88.5");
    const CSize text = m_cell.GetTextExtent(m_cell.GetText(), &m_canvas.DC());
    // The extra margin counts only for a text wider than two margins, here 2 * 2 = 4, so this
    // makes sure that the sum below applies.
    ASSERT_GT(text.cx, 4);
    // The higher of the text and the image with its two margins decides. A text extent of 30 x 18
    // against 8 + 4 = 12 gives a cell of 30 + 8 + 2 + 1 = 41 by 19.
    const int nHeight = text.cy > 8 + 4 ? text.cy : 8 + 4;
    EXPECT_EQ(CSize(text.cx + 8 + 2 + 1, nHeight + 1), m_cell.GetCellExtent(&m_canvas.DC()));
    // The list is a local that ends with the test, while the grid lives on in the fixture, so it
    // is taken from the grid first.
    m_grid.SetImageList(nullptr);
}

// ---- Measuring --------------------------------------------------------------------------------------

TEST_F(CellPaint, TextExtentFallsBackToTheDefaultCellSize)
{
    // A null text has nothing to measure, so the size comes from the default cell, with or without
    // a DC. The downcast gives null for any other class, which the ASSERT catches before the
    // pointer is used.
    CGridDefaultCell* pDefault = DYNAMIC_DOWNCAST(CGridDefaultCell, m_grid.GetDefaultCell(FALSE, FALSE));
    ASSERT_NE(nullptr, pDefault);
    EXPECT_EQ(CSize(pDefault->GetWidth(), pDefault->GetHeight()), m_cell.GetTextExtent(nullptr, nullptr));
    EXPECT_EQ(CSize(pDefault->GetWidth(), pDefault->GetHeight()), m_cell.GetTextExtent(nullptr, &m_canvas.DC()));
    // Without a grid there is no default cell to ask either, and the result is zero even for a
    // real text.
    CGridCell loose;
    EXPECT_EQ(CSize(0, 0), loose.GetTextExtent(L"abc", &m_canvas.DC())) << "no grid";
}

TEST_F(CellPaint, TextExtentAddsMargins)
{
    LOGFONTW lf = Font(L"Arial", -20);
    m_cell.SetFont(&lf);
    m_cell.SetMargin(3);
    CFont font;
    font.CreateFontIndirect(&lf);
    const CSize text = Measure(&font, L"1234.56");
    // The margin of 3 lies on both sides of the text, which adds 6 to the width and to the height.
    const CSize expected(text.cx + 6, text.cy + 6);
    EXPECT_EQ(expected, m_cell.GetTextExtent(L"1234.56", &m_canvas.DC()));
    EXPECT_EQ(expected, m_cell.GetTextExtent(L"1234.56", nullptr)) << "measured on the grid's DC";

    // Vertical text: width and height swap, and the height gains four margins more.
    LOGFONTW vertical = Font(L"Arial", -20, -900);
    m_cell.SetFont(&vertical);
    CFont verticalFont;
    verticalFont.CreateFontIndirect(&vertical);
    const CSize turned = Measure(&verticalFont, L"1234.56");
    // The line's height becomes the cell's width. With a margin of 3, a text 70 long and 20 high
    // gives 20 + 6 = 26 by 70 + 6 + 12 = 88.
    EXPECT_EQ(CSize(turned.cy + 6, turned.cx + 6 + 12), m_cell.GetTextExtent(L"1234.56", &m_canvas.DC()));
}

TEST_F(CellPaint, MultiLineTextExtent)
{
    LOGFONTW lf = Font(L"Arial", -16);
    m_cell.SetFont(&lf);
    m_cell.SetMargin(1);
    m_cell.SetFormat(DT_LEFT | DT_WORDBREAK);
    CFont font;
    font.CreateFontIndirect(&lf);
    const CSize shortLine = Measure(&font, L"ab");
    const CSize longLine = Measure(&font, L"abcdefgh");
    const CSize extent = m_cell.GetTextExtent(L"ab\nabcdefgh", &m_canvas.DC());
    EXPECT_EQ(longLine.cx + 2, extent.cx) << "the widest line";
    EXPECT_EQ(shortLine.cy * 2 + 2, extent.cy) << "two lines";

    // With both flags set the line feed adds no row, so the height falls from two rows plus the
    // margins to one.
    m_cell.SetFormat(DT_LEFT | DT_WORDBREAK | DT_SINGLELINE);
    EXPECT_EQ(shortLine.cy + 2, m_cell.GetTextExtent(L"ab\nabcdefgh", &m_canvas.DC()).cy) << "single line wins";
}

TEST_F(CellPaint, DrawMarkFontHeights)
{
    // The mark's font has two thirds of the cell font's height with the fraction dropped, but at
    // least 12, and is negative in each row. So -45 gives -30, -19 gives 12 and not 12.67, and 12
    // would give 8 and is raised to 12.
    struct Case { int height; int expected; } cases[] = {{-12, -12}, {-30, -20}, {-45, -30}, {12, -12}, {-19, -12}};
    for (const Case& c : cases)
    {
        LOGFONTW lf = Font(L"Arial", c.height);
        // Set to a character set other than the expected one, so that DEFAULT_CHARSET in the
        // result shows that it was replaced and not taken over from the cell's font.
        lf.lfCharSet = ANSI_CHARSET;
        m_cell.SetFont(&lf);
        CFont mark;
        ASSERT_TRUE(m_cell.InitDrawMarkFont(mark)) << c.height;
        const LOGFONTW made = FontOf(mark);
        EXPECT_EQ(c.expected, made.lfHeight) << c.height;
        EXPECT_EQ(L"Tahoma", std::wstring(made.lfFaceName));
        EXPECT_EQ(DEFAULT_CHARSET, made.lfCharSet);
        EXPECT_EQ(0, made.lfWidth);
    }
    CGridCell loose;
    CFont none;
    EXPECT_FALSE(loose.InitDrawMarkFont(none)) << "no font to start from";
}

TEST_F(CellPaint, DrawMarkAndCellExtents)
{
    LOGFONTW lf = Font(L"Arial", -30);
    m_cell.SetFont(&lf);
    m_cell.SetMargin(2);
    m_cell.SetText(L"88.5");
    EXPECT_EQ(CSize(0, 0), m_cell.GetDrawMarkTextExtent(&m_canvas.DC())) << "no mark";
    const CSize text = m_cell.GetTextExtent(m_cell.GetText(), &m_canvas.DC());
    // The cell is one pixel wider and higher than its text, whose extent already includes the
    // margins.
    EXPECT_EQ(CSize(text.cx + 1, text.cy + 1), m_cell.GetCellExtent(&m_canvas.DC()));

    _GV_DRAWMARK_ITEM item;
    item.nMarkType = 2;
    m_cell.SetDrawMarkItem(item);
    EXPECT_EQ(CSize(0, 0), m_cell.GetDrawMarkTextExtent(&m_canvas.DC())) << "a mark without text";
    item.strMark = L"T+1";
    m_cell.SetDrawMarkItem(item);
    // The cell's font height of -30 makes a mark font of -20 by the two-thirds rule of the test
    // above; the same font is built here to measure the mark independently.
    LOGFONTW markFont = Font(L"Tahoma", -20);
    markFont.lfCharSet = DEFAULT_CHARSET;
    CFont font;
    font.CreateFontIndirect(&markFont);
    const CSize mark = Measure(&font, L"T+1");
    EXPECT_EQ(mark, m_cell.GetDrawMarkTextExtent(&m_canvas.DC()));
    EXPECT_EQ(mark, m_cell.GetDrawMarkTextExtent(nullptr)) << "on the grid's DC";
    // The mark adds its width only. The height stays that of the text, which is the higher of the
    // two in the larger font.
    EXPECT_EQ(CSize(text.cx + mark.cx + 1, text.cy + 1), m_cell.GetCellExtent(&m_canvas.DC()));

    m_cell.SetState(CELL_STATE_FIXED | CELL_STATE_FIXEDCOL);
    // A fixed cell takes one pixel more in both directions, so the 1 of the plain cell becomes 2.
    EXPECT_EQ(CSize(text.cx + mark.cx + 2, text.cy + 2), m_cell.GetCellExtent(&m_canvas.DC())) << "fixed";
}

// ---- Printing -------------------------------------------------------------------------------------------

TEST_F(CellPaint, PrintCellFillsOnlyAColourOfItsOwn)
{
    const COLORREF clrDefault = RGB(10, 200, 10);
    // The default cell gets a colour that must not show up in any row: unlike Draw with the erase
    // flag, printing does not fall back on it, and a cell set to the very same colour counts as
    // having none.
    m_grid.GetDefaultCell(FALSE, FALSE)->SetBackClr(clrDefault);
    struct Case { const char* label; COLORREF own; BOOL shaded; COLORREF expected; } cases[] = {
        {"own colour", RGB(200, 10, 10), TRUE, RGB(200, 10, 10)},
        {"the default's colour is no colour of its own", clrDefault, TRUE, kWhite},
        {"unset", CLR_DEFAULT, TRUE, kWhite},
        {"not shaded", RGB(200, 10, 10), FALSE, kWhite},
    };
    for (const Case& c : cases)
    {
        Canvas canvas(60, 30);
        m_cell.SetBackClr(c.own);
        m_grid.SetShadedPrintOut(c.shaded);
        ASSERT_TRUE(m_cell.PrintCell(&canvas.DC(), 1, 1, m_rect)) << c.label;
        EXPECT_EQ(Hex(c.expected), Hex(canvas.Pixel(30, 15))) << c.label;
        // The cell's outline one pixel outside its rectangle, in the DC's pen (black).
        EXPECT_EQ(Hex(0), Hex(canvas.Pixel(9, 15))) << c.label;
        EXPECT_EQ(Hex(0), Hex(canvas.Pixel(30, 4))) << c.label;
    }
    // A fixed cell gets the raised frame inside its outline while grid lines are on.
    const COLORREF clrLight = ::GetSysColor(COLOR_3DHIGHLIGHT);
    const COLORREF clrDark = ::GetSysColor(COLOR_3DDKSHADOW);
    // The state and the column 0 used below make this a row header, printed with shading on so
    // that the frame stands against a filled cell.
    m_cell.SetState(CELL_STATE_FIXED | CELL_STATE_FIXEDCOL);
    m_cell.SetBackClr(RGB(200, 10, 10));
    m_grid.SetShadedPrintOut(TRUE);
    struct Frame { int gridLines; bool framed; } frames[] = {{GVL_BOTH, true}, {GVL_NONE, false}};
    for (const Frame& f : frames)
    {
        Canvas canvas(60, 30);
        m_grid.SetGridLines(f.gridLines);
        ASSERT_TRUE(m_cell.PrintCell(&canvas.DC(), 1, 0, m_rect));
        // Two bools are compared, so the row without grid lines also checks that the light colour
        // is absent.
        EXPECT_EQ(f.framed, canvas.Pixel(30, 5) == clrLight) << "grid lines " << f.gridLines;
        // The dark edge runs on the outline's pixel column at the right.
        EXPECT_EQ(f.framed, canvas.Pixel(50, 15) == clrDark) << "grid lines " << f.gridLines << ": "
                                                             << Hex(canvas.Pixel(50, 15));
    }
    // Back to a plain cell, so that the calls below differ only in the missing grid, the empty
    // rectangle and the hidden flag.
    m_cell.SetState(0);

    m_cell.SetGrid(nullptr);
    EXPECT_FALSE(m_cell.PrintCell(&m_canvas.DC(), 1, 1, m_rect));
    m_cell.SetGrid(&m_grid);
    EXPECT_FALSE(m_cell.PrintCell(&m_canvas.DC(), 1, 1, CRect(10, 5, 10, 25)));
    // As in Draw, a hidden cell is skipped and counts as success, while no grid or an empty
    // rectangle gives FALSE.
    m_cell.Show(false);
    EXPECT_TRUE(m_cell.PrintCell(&m_canvas.DC(), 1, 1, m_rect));
}
