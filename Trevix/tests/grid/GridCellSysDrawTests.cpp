// The system cell's painting on memory canvases: background fills by state (normal, selected,
// underlined selection, focus, phase rows, fixed rows), the blink, the fixed border, edge lines,
// the sort arrow, the texts (plain, the dot pair, group texts, draw mark), the corner marks and
// the fragmentary form, read at chosen pixels; and a picture of a painted grid.
#include "CellKindsTestSupport.h"
#include "GridCellSysTestSupport.h"

#include <Trevix/SkinManager.h>
#include <fwtest/Canvas.h>

using fwtest::Canvas;
using namespace syscelltest;
using cellkindstest::BoundsOf;

namespace
{
// The colour Clear lays down: a pixel still white was not painted.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kLine = RGB(200, 0, 200);

// A failed lookup is recorded as a test failure and yields 0, which is black; the test then runs
// on.
COLORREF SkinOneColor(E_SkinOneColor eKey)
{
    unsigned long clr = 0;
    EXPECT_TRUE(CSkinManager::Ins()->GetOneColor(eKey, clr));
    return clr;
}

// A negative height counts pixels of character height without internal leading. Some tests put
// another face name into the result and keep the height and weight.
LOGFONTW BoldArial(int nHeight)
{
    LOGFONTW lf;
    memset(&lf, 0, sizeof(lf));
    lf.lfHeight = nHeight;
    lf.lfWeight = FW_BOLD;
    wcscpy(lf.lfFaceName, L"Arial");
    return lf;
}

// A window-less grid bound to a test view, and a system cell painted at (10, 5, 70, 35) of an
// 80 x 45 canvas. The text rectangle inside is Q = (12, 7, 69, 34).
class CellSysDraw : public ::testing::Test
{
protected:
    CellSysDraw() : m_grid(4, 4, 0, 0), m_canvas(80, 45), m_rect(10, 5, 70, 35)
    {
        // The skin manager is reached through Ins() and shared between tests, so it is purged
        // before and after each one to keep one test's skin out of the next.
        CSkinManager::Purge();
        m_grid.SetIoViewBase(&m_view);
        // The cell is bound to the grid but not stored in it. Row and column reach it as arguments
        // of Draw, so this one cell can play any position.
        m_cell.SetGrid(&m_grid);
    }
    ~CellSysDraw() override { CSkinManager::Purge(); }

    // With bErase left at FALSE the cell fills its background only when its state or a back colour
    // of its own calls for it; otherwise the canvas shows through.
    BOOL Draw(int nRow = 1, int nCol = 1, BOOL bErase = FALSE)
    {
        return m_cell.Draw(&m_canvas.DC(), nRow, nCol, m_rect, bErase);
    }
    void Clear() { m_canvas.DC().FillSolidRect(0, 0, 80, 45, kWhite); }

    CTestView m_view;
    CGridCtrl m_grid;
    // Declared after the view and the grid, so it is destroyed before the objects it refers to.
    CProbeSysCell m_cell;
    Canvas m_canvas;
    CRect m_rect;
};
}

// ---- Guards ---------------------------------------------------------------------------------------------

TEST_F(CellSysDraw, HiddenEmptyOrUnboundCellsPaintNothing)
{
    m_cell.SetBackClr(RGB(1, 2, 3));
    // A hidden cell reports success although it paints nothing; the empty rectangle, the null DC
    // and the cell without a grid below report FALSE.
    m_cell.Show(false);
    EXPECT_TRUE(Draw());
    m_cell.Show(true);
    EXPECT_FALSE(m_cell.Draw(&m_canvas.DC(), 1, 1, CRect(10, 5, 10, 35), TRUE)) << "zero width";
    EXPECT_FALSE(m_cell.Draw(nullptr, 1, 1, m_rect, TRUE));
    CGridCellSys unbound;
    EXPECT_FALSE(unbound.Draw(&m_canvas.DC(), 1, 1, m_rect, TRUE));
    // The canvas is not cleared in between, so this one count covers the three calls on m_cell.
    EXPECT_EQ(0, m_canvas.Count(CRect(0, 0, 80, 45), RGB(1, 2, 3)));
}

// ---- Backgrounds ----------------------------------------------------------------------------------------

TEST_F(CellSysDraw, BackgroundByState)
{
    const COLORREF back = ViewColor(ESCBackground);
    const COLORREF sel = ViewColor(ESCGridSelected);
    // Selection and a back colour of the cell's own fill without being asked to erase. Focus alone
    // does not: the focused but unselected case leaves the canvas white. The fixed background
    // comes ahead of the row colours, even those of the cell.
    struct Case
    {
        const char* label;
        DWORD state;
        int row;
        BOOL erase;
        // 0 fills the whole cell with the selection colour. 1 fills it with the normal background
        // and puts the selection colour on the bottom row, y = 34, so that centre and bottom
        // differ.
        int style;        // selection drawing style
        // When false, a selected cell of a grid without the focus looks like an unselected one.
        // This grid has no window, so it does not have the focus.
        bool showWithoutFocus;
        // Used as a switch: a value other than 0 turns the alternating rows on.
        int phaseRows;
        // The colour of even rows. CLR_DEFAULT falls back to 0xEAEAEA; odd rows keep the view's
        // background either way.
        COLORREF gridEven;
        // Lets the cell's own pair of row colours replace the grid's: row 2 shows RGB(7, 8, 9) and
        // row 3 RGB(10, 11, 12).
        bool userRows;
        COLORREF ownBack;
        COLORREF centre;   // (40, 20)
        COLORREF bottom;   // (40, 34): the underline row
        COLORREF corner;   // (70, 35): the fill takes one more pixel right and down
    } cases[] = {
        {"normal, not erased", 0, 1, FALSE, 0, true, 0, CLR_DEFAULT, false, CLR_DEFAULT, kWhite, kWhite, kWhite},
        {"normal, erased", 0, 1, TRUE, 0, true, 0, CLR_DEFAULT, false, CLR_DEFAULT, back, back, back},
        {"own background erases", 0, 1, FALSE, 0, true, 0, CLR_DEFAULT, false, RGB(1, 2, 3), RGB(1, 2, 3), RGB(1, 2, 3), RGB(1, 2, 3)},
        {"selected", CELL_STATE_SELECTED, 1, FALSE, 0, true, 0, CLR_DEFAULT, false, CLR_DEFAULT, sel, sel, sel},
        {"selected, underlined", CELL_STATE_SELECTED, 1, FALSE, 1, true, 0, CLR_DEFAULT, false, CLR_DEFAULT, back, sel, back},
        {"selected, grid inactive", CELL_STATE_SELECTED, 1, TRUE, 0, false, 0, CLR_DEFAULT, false, CLR_DEFAULT, back, back, back},
        {"focused and selected", CELL_STATE_SELECTED | CELL_STATE_FOCUSED, 1, FALSE, 0, true, 0, CLR_DEFAULT, false, CLR_DEFAULT, sel, sel, sel},
        {"focused, underlined", CELL_STATE_SELECTED | CELL_STATE_FOCUSED, 1, FALSE, 1, true, 0, CLR_DEFAULT, false, CLR_DEFAULT, back, sel, back},
        {"focused, not selected, not erased", CELL_STATE_FOCUSED, 1, FALSE, 0, true, 0, CLR_DEFAULT, false, CLR_DEFAULT, kWhite, kWhite, kWhite},
        {"phase rows, even row", 0, 2, TRUE, 0, true, 1, CLR_DEFAULT, false, CLR_DEFAULT, 0xEAEAEA, 0xEAEAEA, 0xEAEAEA},
        {"phase rows, grid's even colour", 0, 2, TRUE, 0, true, 1, RGB(4, 5, 6), false, CLR_DEFAULT, RGB(4, 5, 6), RGB(4, 5, 6), RGB(4, 5, 6)},
        {"phase rows, odd row", 0, 3, TRUE, 0, true, 1, RGB(4, 5, 6), false, CLR_DEFAULT, back, back, back},
        {"phase rows, own even colour", 0, 2, TRUE, 0, true, 1, RGB(4, 5, 6), true, CLR_DEFAULT, RGB(7, 8, 9), RGB(7, 8, 9), RGB(7, 8, 9)},
        {"phase rows, own odd colour", 0, 3, TRUE, 0, true, 1, RGB(4, 5, 6), true, CLR_DEFAULT, RGB(10, 11, 12), RGB(10, 11, 12), RGB(10, 11, 12)},
        {"fixed row, own row colours ignored", CELL_STATE_FIXED | CELL_STATE_FIXEDROW, 2, FALSE, 0, true, 1, RGB(4, 5, 6), true, CLR_DEFAULT,
         ViewColor(ESCGridFixedBk), ViewColor(ESCGridFixedBk), ViewColor(ESCGridFixedBk)},
    };
    // Grid lines would run through some of the pixels read here; a fixed cell draws one at x = 70.
    m_grid.SetGridLines(GVL_NONE);
    m_cell.SetClrEvenRow(RGB(7, 8, 9));
    m_cell.SetClrOddRow(RGB(10, 11, 12));
    for (const Case& c : cases)
    {
        Clear();
        // Cell and grid are shared by the cases, so each setting is written again every time
        // round. The back colour needs it in particular, because painting a fixed row stores a
        // colour in the cell.
        m_cell.SetState(c.state);
        m_cell.SetBackClr(c.ownBack);
        m_cell.SetUserSettingColor(c.userRows);
        m_grid.SetDrawSelectedCellStyle(c.style);
        m_grid.SetShowSelectWhenLoseFocus(c.showWithoutFocus);
        m_grid.SetUsePaseRow(c.phaseRows != 0);
        m_grid.SetClrSettingEvenRow(c.gridEven);
        ASSERT_TRUE(Draw(c.row, 1, c.erase)) << c.label;
        EXPECT_EQ(Hex(c.centre), Hex(m_canvas.Pixel(40, 20))) << c.label;
        EXPECT_EQ(Hex(c.bottom), Hex(m_canvas.Pixel(40, 34))) << c.label;
        EXPECT_EQ(Hex(c.corner), Hex(m_canvas.Pixel(70, 35))) << c.label;
        // The cell ends before (70, 35) and the fill goes one pixel further, to (70, 35) itself.
        // This is the next pixel on the diagonal and has to stay untouched in every case.
        EXPECT_EQ(Hex(kWhite), Hex(m_canvas.Pixel(71, 36))) << c.label;
    }
}

TEST_F(CellSysDraw, FixedRowTakesTheFixedBackgroundAndKeepsIt)
{
    m_grid.SetGridLines(GVL_NONE);
    m_grid.SetDrawFixRowSplit(true);
    m_cell.SetState(CELL_STATE_FIXED | CELL_STATE_FIXEDROW);
    ASSERT_TRUE(Draw(0, 1, FALSE));
    EXPECT_EQ(Hex(ViewColor(ESCGridFixedBk)), Hex(m_canvas.Pixel(40, 20)));
    // Drawing changes the cell here: the fixed background becomes its own back colour, and later
    // draws will find it there.
    EXPECT_EQ(Hex(ViewColor(ESCGridFixedBk)), Hex(m_cell.GetBackClr())) << "written into the cell";
    // x = 69 is the last column inside the cell. The split line is there at mid-height but not at
    // y = 8, so it does not run the full height.
    EXPECT_EQ(Hex(0xABA8AA), Hex(m_canvas.Pixel(69, 20))) << "split line at the right";
    EXPECT_EQ(Hex(ViewColor(ESCGridFixedBk)), Hex(m_canvas.Pixel(69, 8)));
}

TEST_F(CellSysDraw, SelectionColourOfTheTradeTable)
{
    // Switches the source of the selection colour: without this call the same state shows the
    // view's ESCGridSelected.
    m_grid.ChangeSelItemClrRes(&m_cell, 1);
    m_cell.SetState(CELL_STATE_SELECTED);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(Hex(CSkinManager::Ins()->GetTradeColor(ESCTradeGridSel)), Hex(m_canvas.Pixel(40, 20)));
}

TEST_F(CellSysDraw, BlinkFadesTheBackground)
{
    const COLORREF back = ViewColor(ESCBackground);
    const COLORREF target = SkinOneColor(ESOCBlinkBk);
    COLORREF middle = 0;
    // The expected mixture comes from GetSmoothColor itself, at step 2 of 3. The test thus settles
    // which two colours and which step the cell uses, not the arithmetic of mixing.
    CGridCellBase::GetSmoothColor(back, target, 2, 3, middle);
    COLORREF middleFromGrey = 0;
    // A background equal to the blink colour would give a fade nobody can see, so the cell then
    // starts from the grey 0x7F7F7F.
    CGridCellBase::GetSmoothColor(0x7F7F7F, target, 2, 3, middleFromGrey);
    struct Case
    {
        const char* label;
        DWORD state;
        // Counts down: 3 shows the pure blink colour, 2 a mixture, 1 the start colour again, and 0
        // means that the blink is over. Without CELL_STATE_CHANGED the step has no effect.
        long step;
        COLORREF ownBack;
        COLORREF centre;
    } cases[] = {
        {"first step", CELL_STATE_CHANGED, 3, CLR_DEFAULT, target},
        {"second step", CELL_STATE_CHANGED, 2, CLR_DEFAULT, middle},
        {"last step", CELL_STATE_CHANGED, 1, CLR_DEFAULT, back},
        {"over", CELL_STATE_CHANGED, 0, CLR_DEFAULT, back},
        {"not changed", 0, 3, CLR_DEFAULT, back},
        {"start equals the target: from grey", CELL_STATE_CHANGED, 2, target, middleFromGrey},
        {"selected cell fades from the selection", CELL_STATE_CHANGED | CELL_STATE_SELECTED, 1, CLR_DEFAULT, ViewColor(ESCGridSelected)},
    };
    // Type 1 blinks the background; type 2, used in the text test below, blinks the text.
    m_cell.SetBlinkType(1);
    for (const Case& c : cases)
    {
        Clear();
        m_cell.SetState(c.state);
        m_cell.SetBlinkStep(c.step);
        m_cell.SetBackClr(c.ownBack);
        ASSERT_TRUE(Draw(1, 1, TRUE)) << c.label;
        EXPECT_EQ(Hex(c.centre), Hex(m_canvas.Pixel(40, 20))) << c.label;
    }
    // The fade covers the cell rectangle only, not the extra pixel of the erase.
    Clear();
    m_cell.SetState(CELL_STATE_CHANGED);
    m_cell.SetBlinkStep(3);
    m_cell.SetBackClr(CLR_DEFAULT);
    ASSERT_TRUE(Draw(1, 1, TRUE));
    // (69, 34) is the last pixel inside the cell and has the blink colour. x = 70 belongs to the
    // extra column of the erase and keeps the normal background.
    EXPECT_EQ(Hex(target), Hex(m_canvas.Pixel(69, 34)));
    EXPECT_EQ(Hex(back), Hex(m_canvas.Pixel(70, 20)));
}

// ---- Texts ------------------------------------------------------------------------------------------------

TEST_F(CellSysDraw, TextColourAndItsBlink)
{
    // Thick strokes, so that the exact text colour is found inside the glyphs and not just blends
    // at their edges.
    const LOGFONTW lf = BoldArial(-18);
    m_cell.SetFont(&lf);
    m_cell.SetText(L"HHHH");
    m_cell.SetBlinkType(2);
    const COLORREF text = ViewColor(ESCText);
    const COLORREF blink = SkinOneColor(ESOCBlinkText);
    struct Case
    {
        const char* label;
        DWORD state;
        long step;
        COLORREF shown;
        COLORREF absent;
    } cases[] = {
        {"plain", 0, 0, text, blink},
        {"blinking", CELL_STATE_CHANGED, 3, blink, text},
        {"blink over", CELL_STATE_CHANGED, 0, text, blink},
    };
    for (const Case& c : cases)
    {
        Clear();
        m_cell.SetState(c.state);
        m_cell.SetBlinkStep(c.step);
        ASSERT_TRUE(Draw(1, 1, TRUE)) << c.label;
        EXPECT_GT(m_canvas.Count(m_rect, c.shown), 0) << c.label;
        // Counted over the whole canvas: the colour that does not apply must not appear at all,
        // which rules out a second pass in the other colour.
        EXPECT_EQ(0, m_canvas.Count(CRect(0, 0, 80, 45), c.absent)) << c.label;
    }
}

TEST_F(CellSysDraw, FilledDotShowsTheRightHalfOfAnEmptyAndAFilledDot)
{
    // A face that has both dots (the test display substitutes a CJK font for it).
    LOGFONTW lf = BoldArial(-18);
    wcscpy(lf.lfFaceName, L"宋体");
    m_cell.SetFont(&lf);
    m_cell.SetText(L"●");
    m_cell.SetTextClr(RGB(0, 0, 160));
    ASSERT_TRUE(Draw(1, 1, TRUE));
    // The text rectangle is the one Draw gave GetTextRect, one pixel wider.
    const int nRight = m_cell.m_rcText.right + 1;
    // The cell draws the pair of dots and lets its right half be seen, so the ink has to lie
    // within the last half of the pair's width. If the pair measured 36 pixels, that would be the
    // last 18 before nRight.
    const int nHalf = Measure(lf, L"○●").cx / 2;
    const CRect ink = BoundsOf(m_canvas, RGB(0, 0, 160));
    ASSERT_FALSE(ink.IsRectEmpty());
    EXPECT_GE(ink.left, nRight - nHalf);
    EXPECT_LE(ink.right, nRight);
    // The pair exists during the painting alone; the stored text is still the single dot.
    EXPECT_STREQ(L"●", m_cell.GetText());
}

TEST_F(CellSysDraw, GroupTextsEachInItsColour)
{
    const LOGFONTW lf = BoldArial(-16);
    m_cell.SetFont(&lf);
    m_cell.SetText(L"HHHH");
    m_cell.SetTextClr(RGB(0, 0, 160));
    CStringArray texts;
    texts.Add(L"HH");
    texts.Add(L"II");
    // Goes with the texts by index: "HH" takes the first colour, "II" the second.
    CArray<DWORD, DWORD> colours;
    colours.Add(RGB(200, 0, 0));
    colours.Add(RGB(0, 150, 0));
    m_cell.SetGroupText(texts, colours);
    ASSERT_TRUE(Draw(1, 1, TRUE));
    const CRect first = BoundsOf(m_canvas, RGB(200, 0, 0));
    const CRect second = BoundsOf(m_canvas, RGB(0, 150, 0));
    ASSERT_FALSE(first.IsRectEmpty());
    ASSERT_FALSE(second.IsRectEmpty());
    // The right side of a CRect is exclusive, so equality means the two pieces touch without
    // sharing a column.
    EXPECT_LE(first.right, second.left) << "side by side from the left";
    EXPECT_EQ(0, m_canvas.Count(CRect(0, 0, 80, 45), RGB(0, 0, 160))) << "no cell text";

    // Leaves two texts and one colour. The cell then draws neither the group nor its ordinary text
    // instead of guessing the missing colour.
    colours.RemoveAt(1);
    m_cell.SetGroupText(texts, colours);
    Clear();
    ASSERT_TRUE(Draw(1, 1, TRUE));
    EXPECT_EQ(0, m_canvas.Count(CRect(0, 0, 80, 45), RGB(200, 0, 0))) << "lengths differ: no text at all";
    EXPECT_EQ(0, m_canvas.Count(CRect(0, 0, 80, 45), RGB(0, 0, 160)));
}

// A text wider than its cell is cut at the cell's edges: nothing of it lands in the next column
// (the canvas stays white outside the cell, which spans x = 10 to 70).
TEST_F(CellSysDraw, TextWiderThanTheCellStaysInside)
{
    LOGFONTW lf = BoldArial(-16);
    // The text mixes Chinese characters and digits, so the face is replaced by a Chinese one.
    wcscpy(lf.lfFaceName, L"宋体");
    m_cell.SetFont(&lf);
    const wchar_t* const pszLong = L"沪深300指数2406";
    // The cell is 60 wide, so the text has to measure more than 80. One that fits would pass the
    // checks below without being cut.
    ASSERT_GT(Measure(lf, pszLong).cx, m_rect.Width() + 20) << "the text is wider than the cell";
    const struct
    {
        const char* label;
        DWORD dwFormat;
        CRect rcPadding;
        const wchar_t* pszMark;
        int nGroupTexts;   // pieces of the text as group texts, 0 for the plain text
    } cases[] = {
        {"left", DT_LEFT | DT_VCENTER | DT_SINGLELINE, CRect(0, 0, 0, 0), nullptr, 0},
        {"centred", DT_CENTER | DT_VCENTER | DT_SINGLELINE, CRect(0, 0, 0, 0), nullptr, 0},
        {"right", DT_RIGHT | DT_VCENTER | DT_SINGLELINE, CRect(0, 0, 0, 0), nullptr, 0},
        {"padded left", DT_LEFT | DT_VCENTER | DT_SINGLELINE, CRect(5, 0, 4, 0), nullptr, 0},
        {"with a mark", DT_LEFT | DT_VCENTER | DT_SINGLELINE, CRect(0, 0, 0, 0), L"HH", 0},
        {"group texts", DT_LEFT | DT_VCENTER | DT_SINGLELINE, CRect(0, 0, 0, 0), nullptr, 3},
    };
    for (const auto& c : cases)
    {
        Clear();
        m_cell.SetText(pszLong);
        m_cell.SetTextClr(RGB(0, 0, 160));
        m_cell.SetFormat(c.dwFormat);
        m_cell.SetTextPadding(c.rcPadding);
        // Built anew for each case because m_cell keeps its mark: type 0 with an empty text takes
        // away the one set by the case before.
        _GV_DRAWMARK_ITEM mark;
        mark.nMarkType = c.pszMark != nullptr ? 1 : 0;
        mark.strMark = c.pszMark != nullptr ? c.pszMark : L"";
        m_cell.SetDrawMarkItem(mark);
        CStringArray texts;
        CArray<DWORD, DWORD> colours;
        for (int i = 0; i < c.nGroupTexts; ++i)
        {
            texts.Add(L"沪深300");
            colours.Add(RGB(0, 0, 160));
        }
        // Empty arrays switch the group texts off, and the cell goes back to its plain text.
        m_cell.SetGroupText(texts, colours);
        // Without the erase there is no background fill, so what is not white on the canvas was
        // put there by the text.
        ASSERT_TRUE(Draw(1, 1, FALSE)) << c.label;
        EXPECT_GT(m_canvas.Count(m_rect, RGB(0, 0, 160)), 0) << c.label << ": drawn";
        const CRect rcRight(m_rect.right + 1, 0, 80, 45);
        const CRect rcLeft(0, 0, m_rect.left, 45);
        // BoundsOfOther gives the box around everything not white. Where it does not meet the
        // strip, the intersection is a rectangle of zeros, which equals CRect(). The strip at the
        // right starts at x = 71, the one at the left ends before x = 10.
        EXPECT_EQ(CRect(), m_canvas.BoundsOfOther(kWhite) & rcRight) << c.label << ": right of the cell";
        EXPECT_EQ(CRect(), m_canvas.BoundsOfOther(kWhite) & rcLeft) << c.label << ": left of the cell";
    }
}

TEST_F(CellSysDraw, DrawMarkAfterTheText)
{
    const LOGFONTW lf = BoldArial(-16);
    m_cell.SetFont(&lf);
    // A narrow letter, so that text and mark both find room in the 57 pixels of Q.
    m_cell.SetText(L"I");
    m_cell.SetTextClr(RGB(0, 0, 160));
    _GV_DRAWMARK_ITEM mark;
    mark.nMarkType = 1;
    mark.strMark = L"HH";
    m_cell.SetDrawMarkItem(mark);
    ASSERT_TRUE(Draw(1, 1, TRUE));
    const CRect text = BoundsOf(m_canvas, RGB(0, 0, 160));
    const CRect marked = BoundsOf(m_canvas, ViewColor(ESCAmount));
    ASSERT_FALSE(text.IsRectEmpty());
    ASSERT_FALSE(marked.IsRectEmpty()) << "the mark in the view's amount colour";
    EXPECT_GE(marked.left, text.right);
}

TEST_F(CellSysDraw, ImageAtTheLeftOrCentredInItsStripAtTheRight)
{
    // A 16 x 12 image of one colour.
    const COLORREF clrImage = RGB(0, 0, 200);
    CImageList images;
    // Created without a mask flag, so the image is drawn as a solid block and its bounds on the
    // canvas are its position.
    ASSERT_TRUE(images.Create(16, 12, ILC_COLOR24, 1, 1));
    {
        Canvas picture(16, 12, clrImage);
        CBitmap bitmap;
        // CopyImage makes a separate bitmap, which the CBitmap then owns and deletes; the canvas
        // keeps its own.
        ASSERT_TRUE(bitmap.Attach(::CopyImage(picture.Bitmap(), IMAGE_BITMAP, 0, 0, 0)));
        // Add copies the pixels into the list, so bitmap and picture may go at the end of the
        // block. The index 0 it returns is the one given to SetImage.
        ASSERT_EQ(0, images.Add(&bitmap, (CBitmap*)nullptr));
    }
    m_grid.SetImageList(&images);
    m_cell.SetImage(0);
    struct Case
    {
        const char* label;
        DWORD format;
        // The strip is 19 wide and 27 high, the image 16 x 12. Centred, it starts at x = 50 + (19
        // - 16) / 2 = 51 and y = 7 + (27 - 12) / 2 = 14. At the left it starts one pixel inside Q,
        // at x = 13, at the same height.
        CRect expected;
    } cases[] = {
        // The strip is (50, 7, 69, 34): Q's right less the margin, the width and one.
        {"left-aligned: at the left", 0x824, CRect(13, 14, 29, 26)},
        {"right-aligned: centred in the strip", 0x826, CRect(51, 14, 67, 26)},
        {"centred: centred in the strip", 0x825, CRect(51, 14, 67, 26)},
    };
    for (const Case& c : cases)
    {
        Clear();
        m_cell.SetFormat(c.format);
        ASSERT_TRUE(Draw()) << c.label;
        EXPECT_EQ(c.expected, BoundsOf(m_canvas, clrImage)) << c.label;
    }
    // The grid is a member of the fixture and outlives the local list, so it has to let go of it
    // here.
    m_grid.SetImageList(nullptr);
}

// ---- Lines and marks --------------------------------------------------------------------------------

TEST_F(CellSysDraw, EdgeLines)
{
    struct Point
    {
        int x, y;
    };
    // For the cell (10, 5, 70, 35) the top line lies at y = 6, the bottom at y = 35, the left at x
    // = 11 and the right at x = 70. Dotted lines colour even coordinates, so x = 9 and 71 are
    // blank for parity, whereas x = 8 and 72 are even and blank because the line has ended.
    struct Case
    {
        const char* label;
        UINT flag;
        std::vector<Point> on;
        std::vector<Point> off;
    } cases[] = {
        {"dotted top", 0x10, {{10, 6}, {12, 6}, {70, 6}}, {{9, 6}, {11, 6}, {71, 6}, {72, 6}, {8, 6}}},
        {"solid top", 0x20, {{9, 6}, {10, 6}, {11, 6}, {71, 6}}, {{8, 6}, {72, 6}}},
        {"dotted bottom", 0x40, {{10, 35}, {70, 35}}, {{11, 35}, {8, 35}, {71, 35}, {72, 35}}},
        {"solid bottom", 0x80, {{9, 35}, {40, 35}, {71, 35}}, {{8, 35}, {72, 35}}},
        {"dotted left", 0x01, {{11, 6}, {11, 34}}, {{11, 5}, {11, 7}, {11, 36}}},
        {"solid left", 0x02, {{11, 5}, {11, 6}, {11, 35}}, {{11, 4}, {11, 36}}},
        {"dotted right", 0x04, {{70, 6}, {70, 34}}, {{70, 5}, {70, 35}, {70, 36}}},
        {"solid right", 0x08, {{70, 4}, {70, 20}, {70, 35}}, {{70, 3}, {70, 36}}},
    };
    // Supplies the colour for the lines on all four sides, not just the bottom; which of them are
    // drawn is decided by the flags set in the loop.
    m_cell.DrawBottomLine(0, kLine);
    for (const Case& c : cases)
    {
        Clear();
        // Replaces the flags of the case before. "dotted right" depends on it: it expects (70, 35)
        // white, a pixel that "solid bottom" had coloured.
        m_cell.SetCellRectDrawFlag(c.flag, 1);
        ASSERT_TRUE(Draw()) << c.label;
        for (const Point& p : c.on)
        {
            EXPECT_EQ(Hex(kLine), Hex(m_canvas.Pixel(p.x, p.y))) << c.label << " at " << p.x << "," << p.y;
        }
        for (const Point& p : c.off)
        {
            EXPECT_EQ(Hex(kWhite), Hex(m_canvas.Pixel(p.x, p.y))) << c.label << " at " << p.x << "," << p.y;
        }
    }
    // Without a line colour of its own the view's axis colour draws them.
    Clear();
    m_cell.DrawBottomLine(0, 0xFFFFFFFF);
    m_cell.SetCellRectDrawFlag(0x80, 1);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(Hex(ViewColor(ESCChartAxisLine)), Hex(m_canvas.Pixel(40, 35)));
}

TEST(CellSysDottedLine, EvenPixelsOnly)
{
    Canvas canvas(20, 20);
    DrawDottedLine(nullptr, 0, 0, 10, 0, RGB(1, 1, 1));
    // Evenness is that of the canvas coordinate and is not counted from the start of the line:
    // from x = 3 the first dot falls on 4, not on 3.
    DrawDottedLine(&canvas.DC(), 3, 2, 9, 2, RGB(1, 1, 1));
    DrawDottedLine(&canvas.DC(), 5, 10, 5, 15, RGB(2, 2, 2));
    DrawDottedLine(&canvas.DC(), 2, 3, 8, 9, RGB(3, 3, 3));  // slanted: nothing
    EXPECT_EQ(3, canvas.Count(CRect(0, 2, 20, 3), RGB(1, 1, 1)));  // x = 4, 6, 8
    EXPECT_EQ(Hex(RGB(1, 1, 1)), Hex(canvas.Pixel(4, 2)));
    EXPECT_EQ(Hex(kWhite), Hex(canvas.Pixel(9, 2)));
    EXPECT_EQ(3, canvas.Count(CRect(5, 0, 6, 20), RGB(2, 2, 2)));  // y = 10, 12, 14
    EXPECT_EQ(Hex(RGB(2, 2, 2)), Hex(canvas.Pixel(5, 14)));
    EXPECT_EQ(Hex(kWhite), Hex(canvas.Pixel(5, 15)));
    EXPECT_EQ(0, canvas.Count(CRect(0, 0, 20, 20), RGB(3, 3, 3)));
}

TEST_F(CellSysDraw, FixedCellBorder)
{
    m_cell.SetState(CELL_STATE_FIXED | CELL_STATE_FIXEDCOL);
    m_cell.SetBackClr(RGB(1, 2, 3));
    struct Case
    {
        // With grid lines on, the fixed cell draws its border on its own left and top pixels, x =
        // 10 and y = 5, and at x = 70. Drawn as a normal cell's, the left line moves out to x = 9,
        // so x = 10 and y = 5 show the background.
        const char* label;
        int lines;
        BOOL asNormal;
        COLORREF left, top, right, outside;
    } cases[] = {
        {"no grid lines", GVL_NONE, FALSE, RGB(1, 2, 3), RGB(1, 2, 3), RGB(1, 2, 3), kWhite},
        {"grid lines", GVL_BOTH, FALSE, ViewColor(ESCGridLine), ViewColor(ESCGridLine), ViewColor(ESCGridLine), kWhite},
        {"grid lines as the normal cells'", GVL_BOTH, TRUE, RGB(1, 2, 3), RGB(1, 2, 3), ViewColor(ESCGridLine), ViewColor(ESCGridLine)},
    };
    for (const Case& c : cases)
    {
        Clear();
        m_grid.SetGridLines(c.lines);
        m_grid.SetDrawFixedCellGridLineAsNormal(c.asNormal);
        ASSERT_TRUE(Draw(1, 0)) << c.label;
        EXPECT_EQ(Hex(c.left), Hex(m_canvas.Pixel(10, 20))) << c.label;
        EXPECT_EQ(Hex(c.top), Hex(m_canvas.Pixel(40, 5))) << c.label;
        EXPECT_EQ(Hex(c.right), Hex(m_canvas.Pixel(70, 20))) << c.label;
        EXPECT_EQ(Hex(c.outside), Hex(m_canvas.Pixel(9, 20))) << c.label;
    }
}

TEST_F(CellSysDraw, SortArrowPointsTheSortWay)
{
    const COLORREF red = RGB(255, 0, 0);
    m_grid.SetGridLines(GVL_NONE);
    // Matches the column passed to Draw below; the arrow also needs row 0.
    m_grid.SetSortColumn(1);
    m_cell.SetState(CELL_STATE_FIXED | CELL_STATE_FIXEDROW);
    const LOGFONTW lf = BoldArial(-12);
    m_cell.SetFont(&lf);
    m_cell.SetText(L"HH");
    for (BOOL bAscending : {TRUE, FALSE})
    {
        Clear();
        m_grid.SetSortAscending(bAscending);
        ASSERT_TRUE(Draw(0, 1, TRUE));
        const CRect arrow = BoundsOf(m_canvas, red);
        ASSERT_FALSE(arrow.IsRectEmpty()) << "ascending " << bAscending;
        // The wings, the widest row of the arrow, lie at the head: the top for an ascending sort.
        int nWidest = -1;
        int yWidest = 0;
        // Measures the arrow row by row. The strict comparison keeps the upper one of two equally
        // wide rows.
        for (int y = arrow.top; y < arrow.bottom; ++y)
        {
            const int n = m_canvas.Count(CRect(arrow.left, y, arrow.right, y + 1), red);
            if (n > nWidest)
            {
                nWidest = n;
                yWidest = y;
            }
        }
        if (bAscending)
        {
            EXPECT_LT(yWidest, arrow.CenterPoint().y);
        }
        else
        {
            EXPECT_GT(yWidest, arrow.CenterPoint().y);
        }
        // Left-aligned text: the arrow stands right of it.
        EXPECT_GE(arrow.left, 12 + Measure(lf, L"HH").cx) << "ascending " << bAscending;
    }
    // A row other than 0, or another column: no arrow.
    Clear();
    // The cell's state is still that of a fixed row and the column is still the sorted one, so the
    // row number alone takes the arrow away.
    ASSERT_TRUE(Draw(1, 1, TRUE));
    EXPECT_EQ(0, m_canvas.Count(CRect(0, 0, 80, 45), red));
}

TEST_F(CellSysDraw, SortArrowAtTheLeftWhenTheTextLeavesNoRoom)
{
    m_grid.SetGridLines(GVL_NONE);
    m_grid.SetSortColumn(1);
    m_cell.SetState(CELL_STATE_FIXED | CELL_STATE_FIXEDROW);
    const LOGFONTW lf = BoldArial(-16);
    m_cell.SetFont(&lf);
    // Ten wide letters overrun the cell, so there is no room at their right and the arrow goes to
    // the left edge of the text rectangle.
    m_cell.SetText(L"HHHHHHHHHH");
    ASSERT_TRUE(Draw(0, 1, TRUE));
    const CRect arrow = BoundsOf(m_canvas, RGB(255, 0, 0));
    ASSERT_FALSE(arrow.IsRectEmpty());
    // Fixed cells shrink by one, then the margin: Q.left is 13; the left wing reaches it.
    EXPECT_EQ(13, arrow.left);
}

// ---- Cells of a grid window ---------------------------------------------------------------------------

class CellSysInGrid : public ViewGridTest
{
protected:
    void SetUp() override
    {
        CSkinManager::Purge();
        CGridCtrl* pGrid = new CGridCtrl(0, 0, 0, 0);
        // Has to come before the counts: the cells are then system cells, which the cast in Cell()
        // takes for granted.
        pGrid->SetDefaultCellType(CGridCellSys::GetThisClass());
        CreateGrid(pGrid, 200, 100);
        m_pGrid->SetIoViewBase(&m_view);
        m_pGrid->SetColumnCount(3);
        m_pGrid->SetRowCount(4);
        for (int i = 0; i < 3; ++i)
        {
            // Three columns take 180 of the 200 pixels and four rows 80 of the 100, so cell (r, c)
            // starts at (60c, 20r).
            m_pGrid->SetColumnWidth(i, 60);
        }
        for (int i = 0; i < 4; ++i)
        {
            m_pGrid->SetRowHeight(i, 20);
        }
    }
    // The cast is not checked; it is valid for cells of the default type set above or a type
    // derived from it.
    CGridCellSys* Cell(int nRow, int nCol) { return (CGridCellSys*)m_pGrid->GetCell(nRow, nCol); }
};

TEST_F(CellSysInGrid, CornerMarksOfTheFirstRow)
{
    const COLORREF mark = 0x1717EA;
    struct Case
    {
        const char* label;
        bool corners;
        // One fixed row is enough to suppress the marks, even with the corners switched on.
        int fixedRows;
        bool marked;
    } cases[] = {
        {"corners on", true, 0, true},
        {"corners off", false, 0, false},
        {"a fixed row", true, 1, false},
    };
    for (const Case& c : cases)
    {
        m_pGrid->EnablePolygonCorner(c.corners);
        m_pGrid->SetFixedRowCount(c.fixedRows);
        Canvas canvas(200, 100);
        PaintCells(*m_pGrid, &canvas.DC());
        EXPECT_EQ(c.marked, canvas.Count(CRect(0, 0, 13, 13), mark) > 0) << c.label << ": top left";
        // Searched for at the right edge of the 200 pixels, beyond the 180 that the columns were
        // given.
        EXPECT_EQ(c.marked, canvas.Count(CRect(187, 0, 200, 13), mark) > 0) << c.label << ": top right";
        EXPECT_EQ(0, canvas.Count(CRect(0, 20, 200, 100), mark)) << c.label << ": first row only";
    }
}

TEST_F(CellSysInGrid, PartlyHiddenCellShowsItsBackgroundOnly)
{
    CGridCellSys* pCell = Cell(1, 1);
    pCell->SetText(L"HHHH");
    pCell->SetTextClr(RGB(0, 0, 160));
    pCell->SetBackClr(RGB(1, 2, 3));
    pCell->DrawBottomLine(0, kLine);
    pCell->SetCellRectDrawFlag(0x80, 1);
    // Reaches past the right edge of the 200-pixel window, which makes the cell a fragment. The
    // canvas is 300 wide, so whatever is painted out there can still be seen.
    const CRect outside(150, 60, 250, 90);
    struct Case
    {
        const char* label;
        bool hideText;
        bool autoHide;
        // A fragment takes the view's background in place of the cell's own RGB(1, 2, 3) and drops
        // its text. The edge line is dropped too, unless the grid hides texts, in which case it
        // stays.
        COLORREF fill;
        bool text;
        bool line;
    } cases[] = {
        {"fragment", false, true, ViewColor(ESCBackground), false, false},
        {"fragment, texts hidden", true, true, ViewColor(ESCBackground), false, true},
        {"auto-hide off", false, false, RGB(1, 2, 3), true, true},
    };
    for (const Case& c : cases)
    {
        m_pGrid->SetHideTextFlag(c.hideText);
        m_pGrid->SetAutoHideFragmentaryCell(c.autoHide);
        Canvas canvas(300, 120);
        ASSERT_TRUE(pCell->Draw(&canvas.DC(), 1, 1, outside, FALSE)) << c.label;
        EXPECT_EQ(Hex(c.fill), Hex(canvas.Pixel(170, 70))) << c.label;
        EXPECT_EQ(c.text, canvas.Count(outside, RGB(0, 0, 160)) > 0) << c.label;
        // The bottom line lies on the rectangle's bottom coordinate, here y = 90, and the band
        // from 85 to 100 takes it in.
        EXPECT_EQ(c.line, canvas.Count(CRect(0, 85, 300, 100), kLine) > 0) << c.label;
    }
}

TEST_F(CellSysInGrid, PictureOfAPaintedGrid)
{
    m_pGrid->SetRowCount(5);
    m_pGrid->SetFixedRowCount(1);
    // The row added just above did not get its height in SetUp. With 20 for it as well, the five
    // rows fill the 100 pixels.
    m_pGrid->SetRowHeight(4, 20);
    m_pGrid->SetGridLines(GVL_NONE);
    m_pGrid->SetUsePaseRow(true);
    m_pGrid->SetClrSettingEvenRow(RGB(28, 28, 40));
    const wchar_t* heads[] = {L"合约", L"最新价", L"成交量"};
    const wchar_t* rows[][3] = {
        {L"IF2501", L"3925.4", L"1203"}, {L"cu2502", L"75210", L"88"}, {L"沪金", L"612.30", L"5"}, {L"总计", L"", L"1296"}};
    for (int c = 0; c < 3; ++c)
    {
        m_pGrid->SetItemText(0, c, heads[c]);
        Cell(0, c)->SetFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        for (int r = 1; r < 5; ++r)
        {
            m_pGrid->SetItemText(r, c, rows[r - 1][c]);
            Cell(r, c)->SetFormat(c == 0 ? 0x824 : 0x826);
        }
    }
    Cell(2, 1)->SetState(Cell(2, 1)->GetState() | CELL_STATE_SELECTED);
    for (int c = 0; c < 3; ++c)
    {
        Cell(2, c)->SetState(Cell(2, c)->GetState() | CELL_STATE_SELECTED);
        // 0x20 is the solid line at the top. Row 4 starts at y = 80 and the line lies one pixel
        // lower, which is why y = 81 is read below.
        Cell(4, c)->SetCellRectDrawFlag(0x20, 1);
    }
    Cell(3, 1)->SetBlinkType(1);
    Cell(3, 1)->SetBlinkText(L"75220", 1);
    Cell(3, 1)->SetBlinkStep(2);
    // Chooses the colour by its key, so the view supplies the actual value when the cell is
    // painted.
    Cell(1, 2)->SetDefaultTextColor(ESCVolume);
    // Changing texts forgets the sort column: set it last.
    m_pGrid->SetSortColumn(1);
    m_pGrid->SetSortAscending(FALSE);

    Canvas canvas(200, 100);
    PaintCells(*m_pGrid, &canvas.DC());
    EXPECT_EQ(Hex(ViewColor(ESCGridFixedBk)), Hex(canvas.Pixel(5, 3))) << "header";
    // Row 2 is even as well; the selection wins over the colour of even rows.
    EXPECT_EQ(Hex(ViewColor(ESCGridSelected)), Hex(canvas.Pixel(5, 43))) << "selected row";
    EXPECT_EQ(Hex(RGB(28, 28, 40)), Hex(canvas.Pixel(50, 85))) << "even row";
    EXPECT_EQ(Hex(ViewColor(ESCBackground)), Hex(canvas.Pixel(5, 23))) << "odd row";
    EXPECT_EQ(Hex(ViewColor(ESCChartAxisLine)), Hex(canvas.Pixel(5, 81))) << "line over the total row";
    EXPECT_GT(canvas.Count(CRect(0, 20, 200, 40), ViewColor(ESCVolume)), 0) << "volume colour";
    // The second column of the header, the one given to SetSortColumn.
    EXPECT_GT(canvas.Count(CRect(60, 0, 120, 20), RGB(255, 0, 0)), 0) << "sort arrow";
    Shoot(L"syscell_grid.png");
}
