// The normal system cell (CGridCellNormalSys) on memory canvases of a window-less grid bound to a
// test view: the sign colour and hidden sign (chosen again at every paint), the draw styles read
// by the widths of their bars and the pixels of their texts, the selection line, fixed rows and
// frames, the edges, the sort arrow; and a picture of a system grid of such cells.
#include "GridCellSysTestSupport.h"

#include <Trevix/GridCellNormalSys.h>
#include <Trevix/GridCtrlNormalSys.h>
#include <Trevix/SkinManager.h>
#include <fwtest/Canvas.h>

using fwtest::Canvas;
using namespace syscelltest;

namespace
{
// Count and Pixel compare exact colour values, so the colours here and in the tests have to differ
// from whatever else is painted in the same picture. The two sticks are a near red and a near
// green that no other constant here repeats.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kStick1 = RGB(250, 0, 5);
const COLORREF kStick2 = RGB(0, 160, 6);

// Keeps a copy of the text the cell holds at the moment its text rectangle is asked for. It works
// only while Draw calls GetTextRect through the virtual table with the shortened text already in
// place. Each call overwrites the copy, so it belongs to the latest paint.
class CProbeNormalSysCell : public CGridCellNormalSys
{
public:
    BOOL GetTextRect(LPRECT pRect) override
    {
        const BOOL bResult = CGridCellNormalSys::GetTextRect(pRect);
        m_strTextWhenDrawn = GetText();
        return bResult;
    }
    CString m_strTextWhenDrawn;
};

// The cell painted at (10, 5, 113, 35) of a 130 x 45 canvas: its text rectangle T is
// (12, 7, 113, 35), 101 pixels wide (the inner rectangle (12, 7, 112, 34) widened once more).
class CellNormalSysDraw : public ::testing::Test
{
protected:
    CellNormalSysDraw() : m_grid(4, 4, 0, 0), m_canvas(130, 45), m_rect(10, 5, 113, 35)
    {
        // The skin manager is reached through static calls and so outlives the fixture. Purging it
        // here and again in the destructor keeps one test's skin state from reaching the next.
        CSkinManager::Purge();
        m_grid.SetIoViewBase(&m_view);
        m_cell.SetGrid(&m_grid);
        m_cell.Set2ClrForStick(kStick1, kStick2);
        Clear();
    }
    ~CellNormalSysDraw() override { CSkinManager::Purge(); }

    // Clears the canvas first, so that counts after it concern this one paint only. The erase flag
    // is FALSE, and the default place (1, 1) lies outside row 0, where the sort arrow could
    // appear.
    BOOL Draw(int nRow = 1, int nCol = 1)
    {
        Clear();
        return m_cell.Draw(&m_canvas.DC(), nRow, nCol, m_rect, FALSE);
    }
    void Clear() { m_canvas.DC().FillSolidRect(0, 0, 130, 45, kWhite); }
    int Count(COLORREF clr, const CRect& rect = CRect(0, 0, 130, 45)) { return m_canvas.Count(rect, clr); }
    // The pixels a text draws in one colour, in the cell's font, at the given place.
    int Reference(const CString& text, const CRect& rect, UINT nFlags)
    {
        Canvas reference(130, 45);
        reference.DC().FillSolidRect(0, 0, 130, 45, kWhite);
        CFont* pOld = reference.DC().SelectObject(m_cell.GetFontObject());
        reference.DC().SetBkMode(TRANSPARENT);
        reference.DC().SetTextColor(RGB(1, 1, 1));
        CRect rc = rect;
        reference.DC().DrawText(text, rc, nFlags);
        // The font belongs to the cell, so the old one goes back into the DC before the local
        // canvas is destroyed.
        reference.DC().SelectObject(pOld);
        return reference.Count(CRect(0, 0, 130, 45), RGB(1, 1, 1));
    }

    // Members are destroyed in reverse order of declaration: the cell goes before the grid it is
    // bound to, and the grid before its view. Keep this order when adding members.
    CTestView m_view;
    CGridCtrl m_grid;
    CProbeNormalSysCell m_cell;
    Canvas m_canvas;
    CRect m_rect;
};
} // namespace

TEST_F(CellNormalSysDraw, GuardsPaintNothing)
{
    m_cell.SetBackClr(RGB(1, 2, 3));
    // Left and right are both 10, so the width is 0 although the height is 30. Erasing is asked
    // for and the cell has a background of its own, so a paint that got past the guard would show
    // up in the count below.
    EXPECT_FALSE(m_cell.Draw(&m_canvas.DC(), 1, 1, CRect(10, 5, 10, 35), TRUE));
    EXPECT_FALSE(m_cell.Draw(nullptr, 1, 1, m_rect, TRUE));
    CGridCellNormalSys unbound;
    EXPECT_FALSE(unbound.Draw(&m_canvas.DC(), 1, 1, m_rect, TRUE));
    EXPECT_EQ(0, Count(RGB(1, 2, 3)));
}

TEST_F(CellNormalSysDraw, SignChoosesTheColourAndIsHiddenUnlessKept)
{
    m_cell.SetFormat(DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // Each row gives the stored text, the signs to keep, the text expected during the paint and
    // the colour. "+1.20" with no flag is measured as "1.20", but still in the rise colour, so the
    // colour is chosen from the full text. A leading blank counts as a sign too: it is hidden
    // unless kept and gives the same colour as the unsigned "7".
    const struct
    {
        const wchar_t* text;
        long show;
        const wchar_t* drawn;
        int colour;
    } cases[] = {
        {L"+1.20", 0, L"1.20", ESCRise},
        {L"+1.20", GRIDCELLSYMBOL_SHOW_PLUS, L"+1.20", ESCRise},
        {L"-3", 0, L"3", ESCFall},
        {L"-3", GRIDCELLSYMBOL_SHOW_MINUS, L"-3", ESCFall},
        {L" 5", 0, L"5", ESCKeep},
        {L" 5", GRIDCELLSYMBOL_SHOW_BLANK, L" 5", ESCKeep},
        {L"7", 0, L"7", ESCKeep},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        m_cell.SetText(c.text);
        m_cell.SetShowSymbol(c.show);
        EXPECT_TRUE(Draw());
        // The probe's copy was taken in the middle of Draw, while GetText below reads the cell
        // afterwards. Together they show that the sign is missing only during the paint and is
        // back when Draw returns.
        EXPECT_STREQ(c.drawn, m_cell.m_strTextWhenDrawn);
        EXPECT_GT(Count(ViewColor(c.colour)), 0);
        EXPECT_STREQ(c.text, m_cell.GetText()) << "the stored text keeps its sign";
        EXPECT_EQ(CLR_DEFAULT, m_cell.GetTextClr()) << "no colour is kept";
    }
}

TEST_F(CellNormalSysDraw, ALaterTextOfAnotherSignIsPaintedInItsOwnColour)
{
    m_cell.SetFormat(DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    m_cell.SetText(L"+12.5");
    EXPECT_TRUE(Draw());
    EXPECT_GT(Count(ViewColor(ESCRise)), 0);
    // The cell is the same one that was just painted as a rise. Had that paint left its colour in
    // the cell, it would now count as the cell's own colour and this text would be painted as a
    // rise as well.
    m_cell.SetText(L"-12.5");
    EXPECT_TRUE(Draw());
    EXPECT_GT(Count(ViewColor(ESCFall)), 0);
    EXPECT_EQ(0, Count(ViewColor(ESCRise)));

    // A colour of the cell's own wins over the sign.
    m_cell.SetTextClr(RGB(90, 0, 90));
    EXPECT_TRUE(Draw());
    EXPECT_GT(Count(RGB(90, 0, 90)), 0);
    EXPECT_EQ(0, Count(ViewColor(ESCFall)));
    // A colour set by the caller survives the paint, whereas one chosen from the sign leaves
    // GetTextClr at CLR_DEFAULT.
    EXPECT_EQ(RGB(90, 0, 90), m_cell.GetTextClr());
}

TEST_F(CellNormalSysDraw, BarsAndSticksByTheFraction)
{
    const COLORREF keep = ViewColor(ESCKeep);
    // The rectangle is a single pixel row, so the number of matching pixels in it equals the width
    // of the bar.
    const CRect row20(0, 20, 130, 21);
    // Widths are the fraction of the 101-pixel text rectangle, cut to whole pixels: 0.25 * 101 =
    // 25.25 gives 25. The right-aligned bar shows the remaining part, 0.75 * 101 = 75.75, so 75
    // pixels starting at 113 - 75 = 38. The second stick takes what the first leaves, 101 - 25 =
    // 76 pixels from 37. The first stick starts at 12 even with DT_RIGHT, so here the format does
    // not move it.
    const struct
    {
        const char* what;
        E_DrawTextNormalStyle style;
        const wchar_t* text;
        DWORD format;
        COLORREF colour;
        int width;
        int left;   // first pixel of the bar
    } cases[] = {
        {"bar, a quarter", EDTNS_Bar, L"0.25", DT_LEFT, keep, 25, 12},
        {"bar, right-aligned", EDTNS_Bar, L"0.25", DT_RIGHT, keep, 75, 113 - 75},
        {"bar clamps 2 to 1", EDTNS_Bar, L"2", DT_LEFT, keep, 101, 12},
        {"bar of a non-number is one pixel", EDTNS_Bar, L"abc", DT_LEFT, keep, 1, 12},
        {"stick, first colour", EDTNS_TwoClrStick, L"0.25", DT_RIGHT, kStick1, 25, 12},
        {"stick, second colour", EDTNS_TwoClrStick, L"0.25", DT_LEFT, kStick2, 101 - 25, 12 + 25},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_cell.SetDrawTextNormalStyle(c.style);
        m_cell.SetText(c.text);
        m_cell.SetFormat(c.format);
        EXPECT_TRUE(Draw());
        EXPECT_EQ(c.width, Count(c.colour, row20));
        EXPECT_EQ(c.colour, m_canvas.Pixel(c.left, 20));
        // The pixel before the bar need not be white: before the second stick it has the first
        // stick's colour. So the test only asks for a different one.
        EXPECT_NE(c.colour, m_canvas.Pixel(c.left - 1, 20));
        // The text rectangle is 28 high, a quarter of which is 7 rows, from 7 to 13. Row 12 lies
        // in that strip, and x = 40 falls within the 75-pixel and 101-pixel bars, which would
        // colour it if they used the full height.
        EXPECT_EQ(kWhite, m_canvas.Pixel(40, 12)) << "a quarter of the height stays free";
    }
}

TEST_F(CellNormalSysDraw, PercentageTexts)
{
    const COLORREF keep = ViewColor(ESCKeep);
    const CRect T(12, 7, 113, 35);
    const UINT kLeft = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    m_cell.SetFormat(DT_LEFT | DT_SINGLELINE | DT_VCENTER);

    m_cell.SetDrawTextNormalStyle(EDTNS_Percent);
    m_cell.SetText(L"0.1234");
    EXPECT_TRUE(Draw());
    // The fraction is shown with one decimal, so 0.1234 becomes "12.3%". It has no sign and the
    // cell no colour of its own, hence the keep colour.
    EXPECT_EQ(Reference(L"12.3%", T, kLeft), Count(keep));

    // Bar with percentage on the inner rectangle (12, 7, 112, 34): the bar of 0.00001 is one
    // pixel, the text follows it.
    m_cell.SetDrawTextNormalStyle(EDTNS_BarPercent);
    m_cell.SetText(L"0.00001");
    // Bar and text share one colour. The bar fills only x = 12, so counting from 13 leaves the ink
    // of the text alone.
    const CRect rcAfterBar(13, 0, 130, 45);
    // 0.00001 is 0.001%, which would read 0.0% with one decimal. With the flag set the cell writes
    // " <0.01%" instead, so that a tiny value differs from zero. The leading blank in both texts
    // is part of what is drawn and sets it off from the bar.
    const struct
    {
        bool flag;
        const wchar_t* shown;
    } zero[] = {{true, L" <0.01%"}, {false, L" 0.0%"}};
    for (const auto& z : zero)
    {
        SCOPED_TRACE(z.flag);
        m_cell.SetNeedChangeScaleZeroValue(z.flag);
        EXPECT_TRUE(Draw());
        EXPECT_EQ(keep, m_canvas.Pixel(12, 20)) << "the bar";
        EXPECT_NE(keep, m_canvas.Pixel(13, 14));
        EXPECT_EQ(Reference(z.shown, CRect(13, 7, 112, 34), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX),
                  Count(keep, rcAfterBar));
    }
}

TEST_F(CellNormalSysDraw, TwoColourPairs)
{
    const CRect T(12, 7, 113, 35);
    const UINT kFlags = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    m_cell.SetFormat(DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    m_cell.SetDrawTextNormalStyle(EDTNS_TwoClrPercent);
    const COLORREF colon = RGB(0, 0, 90);
    // The cell's own colour goes to the colon, while the two numbers keep the stick colours. With
    // three different colours each part can be counted separately.
    m_cell.SetTextClr(colon);
    // The second number is what is missing to 100. A single digit gets a leading zero, so 0.05
    // gives "05" and "95", but zero itself gets a blank, so 0 gives " 0" and "100".
    const struct
    {
        const wchar_t* text;
        const wchar_t* first;
        const wchar_t* second;
    } cases[] = {{L"0.05", L"05", L"95"}, {L"0", L" 0", L"100"}, {L"1", L"100", L" 0"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        m_cell.SetText(c.text);
        EXPECT_TRUE(Draw());
        EXPECT_EQ(Reference(c.first, T, kFlags), Count(kStick1));
        EXPECT_EQ(Reference(c.second, T, kFlags), Count(kStick2));
        // The colon's place comes from the cell's own GetTextExtent, not from the DC's, so a
        // change in how the cell measures text moves the expected rectangle too.
        EXPECT_EQ(Reference(L":", CRect(12 + m_cell.GetTextExtent(c.first, &m_canvas.DC()).cx, 7, 113, 35), kFlags),
                  Count(colon)) << "the colon after the first text's extent";
    }

    // Both percentages around a two-coloured bar.
    m_cell.SetDrawTextNormalStyle(EDTNS_TwoClrBar);
    CFont* pOld = m_canvas.DC().SelectObject(m_cell.GetFontObject());
    // The room on each side is the width of "100.0%", although the texts shown have no decimals.
    // It does not depend on the value, so the bars of different rows start at the same x.
    const int W = m_canvas.DC().GetTextExtent(CString(L"100.0%")).cx;
    m_canvas.DC().SelectObject(pOld);
    const CRect inner(12, 7, 112, 34);
    // Both sides are rounded to whole percents: 0.333 gives 33 and 66.7 becomes 67, while 0.996
    // gives 100 and 0.4 becomes 0. The blank stands on the side facing the bar, after the left
    // text and before the right one.
    const struct
    {
        const wchar_t* text;
        const wchar_t* left;
        const wchar_t* right;
    } bars[] = {{L"0.333", L"33% ", L" 67%"}, {L"0.996", L"100% ", L" 0%"}};
    for (const auto& b : bars)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(b.text)));
        m_cell.SetText(b.text);
        EXPECT_TRUE(Draw());
        const CRect L(inner.left, inner.top, inner.left + W, inner.bottom);
        const CRect R(inner.right - W, inner.top, inner.right, inner.bottom);
        // The bar is painted in the same two colours as the texts, so each count is limited to its
        // own side rectangle.
        EXPECT_EQ(Reference(b.left, L, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX), Count(kStick1, L));
        EXPECT_EQ(Reference(b.right, R, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX), Count(kStick2, R));
        // The right edge of a CRect is exclusive, so x = L.right is the first pixel past the left
        // text.
        EXPECT_EQ(kStick1, m_canvas.Pixel(L.right, 20)) << "the first bar starts after the left text";
    }
}

TEST_F(CellNormalSysDraw, TextInABox)
{
    m_cell.SetDrawTextNormalStyle(EDTNS_TextInBox);
    // The first colour fills the box, the second draws the text in it.
    m_cell.Set2ClrForBkAndText(RGB(255, 255, 25), RGB(81, 124, 213));
    m_cell.SetText(L"8");
    EXPECT_TRUE(Draw());
    CFont* pOld = m_canvas.DC().SelectObject(m_cell.GetFontObject());
    const CSize x = m_canvas.DC().GetTextExtent(CString(L"X"));
    m_canvas.DC().SelectObject(pOld);
    CRect box(12, 7, 113, 35);
    // The expected box is as high as an "X" and 6 pixels wider, centred in the 101 x 28 text
    // rectangle, and is not measured from the "8". The halves are cut to whole pixels, so an odd
    // rest makes the box one pixel larger: with an "X" 8 wide, 87 / 2 = 43 leaves 55 to 70, which
    // is 15 pixels instead of 14.
    box.DeflateRect((101 - x.cx - 6) / 2, (28 - x.cy) / 2);
    EXPECT_EQ(RGB(255, 255, 25), m_canvas.Pixel(box.left, box.top));
    EXPECT_EQ(RGB(255, 255, 25), m_canvas.Pixel(box.right - 1, box.bottom - 1));
    EXPECT_EQ(kWhite, m_canvas.Pixel(box.left - 1, box.top));
    EXPECT_EQ(kWhite, m_canvas.Pixel(box.left, box.bottom));
    EXPECT_GT(Count(RGB(81, 124, 213)), 0);
}

// Whatever the style draws stays inside the cell: a long plain text is cut at its edges, and the
// styles laid out by their fixed texts ("100.0%") keep to a cell narrower than those texts.
TEST_F(CellNormalSysDraw, WhatEachStyleDrawsStaysInsideTheCell)
{
    const struct
    {
        const char* label;
        E_DrawTextNormalStyle eStyle;
        const wchar_t* pszText;
        DWORD dwFormat;
        int nRight;   // the cell is (10, 5, nRight, 35)
    } cases[] = {
        {"plain, left", EDTNS_Text, L"沪深300指数2406 沪深300指数2406", DT_LEFT, 113},
        {"plain, right", EDTNS_Text, L"沪深300指数2406 沪深300指数2406", DT_RIGHT, 113},
        {"percentage, narrow", EDTNS_Percent, L"0.1234", DT_LEFT, 25},
        {"pair, narrow", EDTNS_TwoClrPercent, L"0.25", DT_LEFT, 25},
        {"bar and percentage, narrow", EDTNS_BarPercent, L"0.25", DT_LEFT, 25},
        {"two-coloured bar, narrow", EDTNS_TwoClrBar, L"0.25", DT_LEFT, 50},
        {"box, narrow", EDTNS_TextInBox, L"沪深300", DT_LEFT, 25},
    };
    for (const auto& c : cases)
    {
        // These cells have rectangles of their own, so the test calls the cell's Draw directly and
        // must clear the canvas itself. Otherwise the ink of the case before would widen the
        // bounds.
        Clear();
        m_cell.SetDrawTextNormalStyle(c.eStyle);
        m_cell.SetText(c.pszText);
        m_cell.SetFormat(c.dwFormat | DT_VCENTER | DT_SINGLELINE);
        const CRect rect(10, 5, c.nRight, 35);
        ASSERT_TRUE(m_cell.Draw(&m_canvas.DC(), 1, 1, rect, FALSE)) << c.label;
        // The bounds take in every pixel that is not white, whatever its colour. Their right side
        // is exclusive: a cell ending at 25 may paint x = 25, which gives ink.right = 26.
        const CRect ink = m_canvas.BoundsOfOther(kWhite);
        EXPECT_FALSE(ink.IsRectEmpty()) << c.label << ": drawn";
        EXPECT_GE(ink.left, rect.left) << c.label;
        EXPECT_LE(ink.right, rect.right + 1) << c.label << ": the cell's right edge is inclusive";
    }
}

TEST_F(CellNormalSysDraw, SelectionFillOrLineFixedRowsAndFrames)
{
    const COLORREF sel = ViewColor(ESCGridSelected);
    m_cell.SetState(CELL_STATE_SELECTED);
    m_cell.SetBackClr(RGB(1, 2, 3));
    EXPECT_TRUE(Draw());
    EXPECT_EQ(sel, m_canvas.Pixel(60, 20)) << "filled";

    // Style 1 marks a selected cell by a line instead of a fill, so the cell's own background
    // shows again at the centre. The line is in row 34, and row 35, the last one of the cell,
    // keeps the background.
    m_grid.SetDrawSelectedCellStyle(1);
    EXPECT_TRUE(Draw());
    EXPECT_EQ(RGB(1, 2, 3), m_canvas.Pixel(60, 20)) << "the normal background stays";
    EXPECT_EQ(sel, m_canvas.Pixel(60, 34)) << "a line one pixel above the bottom edge";
    EXPECT_EQ(RGB(1, 2, 3), m_canvas.Pixel(60, 35));
    // Back to the filled style, so that the checks on the fixed row below do not depend on the
    // line style.
    m_grid.SetDrawSelectedCellStyle(0);

    // A fixed-row cell keeps the fixed background; with grid lines it is framed in the line colour.
    m_cell.SetState(CELL_STATE_FIXED | CELL_STATE_FIXEDROW);
    m_cell.SetBackClr(CLR_DEFAULT);
    m_grid.SetGridLines(GVL_BOTH);
    EXPECT_TRUE(Draw(0, 1));
    // CLR_DEFAULT was set before the paint, yet GetBackClr now reports the fixed background. The
    // text colour chosen by sign behaves differently and stays CLR_DEFAULT.
    EXPECT_EQ(ViewColor(ESCGridFixedBk), m_cell.GetBackClr());
    EXPECT_EQ(ViewColor(ESCGridFixedBk), m_canvas.Pixel(60, 20));
    EXPECT_EQ(ViewColor(ESCGridLine), m_canvas.Pixel(10, 20));
    EXPECT_EQ(ViewColor(ESCGridLine), m_canvas.Pixel(113, 20));
}

TEST_F(CellNormalSysDraw, RightEdgesOfFixedAndNormalCells)
{
    const COLORREF line = ViewColor(ESCChartAxisLine);
    m_cell.SetCellRectDrawFlag(GRIDCELLSYS_LINE_RIGHT, 1);
    // Both lines end up at x = 113, the cell's last pixel column. The inner rectangle of a fixed
    // cell ends one pixel earlier, at 111 instead of 112, and its line is set one pixel further
    // out to make up for it.
    const struct
    {
        const char* what;
        DWORD state;
        int x;   // inner right + 1 (normal) or + 2 (fixed)
    } cases[] = {
        {"normal", 0, 112 + 1},
        {"fixed", CELL_STATE_FIXED | CELL_STATE_FIXEDCOL, 111 + 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_cell.SetState(c.state);
        EXPECT_TRUE(Draw(1, 1));
        EXPECT_EQ(line, m_canvas.Pixel(c.x, 20));
        EXPECT_NE(line, m_canvas.Pixel(c.x - 1, 20));
    }
}

TEST_F(CellNormalSysDraw, RedSortArrowOnlyInTheSortColumnsHeader)
{
    m_grid.SetSortColumn(1);
    m_cell.SetText(L"AB");
    m_cell.SetFormat(DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    EXPECT_TRUE(Draw(0, 1));
    // The arrow starts 3 pixels after the text, which itself begins at 12. A text measured as 16
    // wide would put the shaft at x = 31.
    const int x0 = 12 + m_cell.GetTextExtent(L"AB", &m_canvas.DC()).cx + 3;
    EXPECT_EQ(RGB(255, 0, 0), m_canvas.Pixel(x0, 20)) << "the shaft beside the text";
    // The grid has no fixed rows and the cell's state is never set, so it is the row number 0 that
    // brings the arrow. The same cell drawn in row 1 of the sort column has none.
    EXPECT_TRUE(Draw(1, 1));
    EXPECT_EQ(0, Count(RGB(255, 0, 0)));
}

TEST(CellNormalSysCopy, AssignmentCopiesTheStyleAndItsColours)
{
    CGridCellNormalSys a;
    a.SetText(L"0.5");
    a.SetDrawTextNormalStyle(EDTNS_TwoClrBar);
    a.Set2ClrForStick(kStick1, kStick2);
    CGridCellNormalSys b;
    EXPECT_EQ(EDTNS_Text, b.GetDrawTextNormalStyle());
    b = a;
    EXPECT_EQ(EDTNS_TwoClrBar, b.GetDrawTextNormalStyle());
    EXPECT_STREQ(L"0.5", b.GetText());
    CGridCellNormalSys c;
    // The casts select the base class's virtual assignment, not the one of CGridCellNormalSys used
    // above. Code that copies cells through base references therefore carries the text over but
    // must set the draw style again.
    static_cast<CGridCellBase&>(c) = static_cast<CGridCellBase&>(a);
    EXPECT_EQ(EDTNS_Text, c.GetDrawTextNormalStyle()) << "the virtual copy takes the base values only";
    EXPECT_STREQ(L"0.5", c.GetText());
}

class NormalSysCellGrid : public ViewGridTest
{
};

// Cells cut by the grid's client edge (a grid window of 200 x 100), painted on a canvas.
TEST_F(NormalSysCellGrid, CellsCutByTheClientEdge)
{
    CGridCtrlNormalSys* pGrid = new CGridCtrlNormalSys();
    CreateGrid(pGrid, 200, 100);
    pGrid->SetSortColumn(0);
    CGridCellNormalSys cell;
    // The cell is only bound to the grid and is not one of its cells. Binding is enough for Draw
    // to find the client area, which is 200 wide, so the rectangle from 150 to 230 is cut.
    cell.SetGrid(pGrid);
    cell.SetText(L"WWWW");
    cell.SetTextClr(RGB(0, 0, 90));
    cell.SetBackClr(RGB(1, 2, 3));
    cell.SetFormat(DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    const CRect cut(150, 40, 230, 70);   // past the right edge
    Canvas canvas(260, 100);
    // Draws in column 0, which is the sort column, so row 0 could show an arrow as well as the
    // text. The checks for no red pixels rely on this.
    auto paint = [&](int nRow) {
        canvas.DC().FillSolidRect(0, 0, 260, 100, kWhite);
        return cell.Draw(&canvas.DC(), nRow, 0, cut, FALSE);
    };
    const CRect all(0, 0, 260, 100);

    pGrid->SetGridLines(GVL_NONE);
    EXPECT_TRUE(paint(0));
    EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(149, 50)) << "filled from one pixel left";
    EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(230, 70)) << "and the right and bottom pixel";
    EXPECT_EQ(kWhite, canvas.Pixel(231, 71));
    EXPECT_EQ(0, canvas.Count(all, RGB(0, 0, 90))) << "only the background";

    pGrid->SetGridLines(GVL_BOTH);
    EXPECT_TRUE(paint(0));
    EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(190, 50));
    EXPECT_EQ(0, canvas.Count(all, RGB(0, 0, 90))) << "no plain text";
    EXPECT_EQ(0, canvas.Count(all, RGB(255, 0, 0))) << "no sort arrow";

    cell.SetState(CELL_STATE_FIXED | CELL_STATE_FIXEDCOL);
    // FALSE here does not mean that nothing was painted: the frame is already on the canvas, as
    // the next check shows. A cut cell that is not fixed returned TRUE above.
    EXPECT_FALSE(paint(1)) << "a cut fixed cell stops after its frame";
    EXPECT_EQ(ViewColor(ESCGridLine), canvas.Pixel(150, 55));

    // Inside the client area the same cell paints its text.
    cell.SetState(0);
    canvas.DC().FillSolidRect(0, 0, 260, 100, kWhite);
    // This rectangle ends at 180, inside the 200-pixel client area. It shows that the missing text
    // above came from the cut, not from the cell's settings.
    EXPECT_TRUE(cell.Draw(&canvas.DC(), 1, 0, CRect(100, 40, 180, 70), FALSE));
    EXPECT_GT(canvas.Count(all, RGB(0, 0, 90)), 0);
}

TEST_F(NormalSysCellGrid, PictureOfASystemGridOfNormalSystemCells)
{
    CGridCtrlNormalSys* pGrid = new CGridCtrlNormalSys();
    // Cells are created from the default type when the row and column counts are set, so the type
    // has to be chosen before that.
    ASSERT_TRUE(pGrid->SetDefaultCellType(CGridCellNormalSys::GetThisClass()));
    CreateGrid(pGrid, 420, 130);
    pGrid->SetColumnCount(4);
    pGrid->SetRowCount(5);
    pGrid->SetFixedRowCount(1);
    const wchar_t* titles[] = {L"合约", L"涨跌", L"占比", L"买卖"};
    // The columns match the styles set below: code, signed change, a fraction for the bar with
    // percentage and a fraction for the two-coloured bar. " 0.0" begins with a blank, which
    // selects the keep colour.
    const wchar_t* values[4][4] = {{L"IF2406", L"+12.4", L"0.25", L"0.6"},
                                   {L"IC2406", L"-3.2", L"0.5", L"0.333"},
                                   {L"IH2406", L" 0.0", L"0.75", L"0.9"},
                                   {L"IM2406", L"+0.8", L"1", L"0.1"}};
    for (int c = 0; c < 4; ++c)
    {
        pGrid->SetColumnWidth(c, 105);
        pGrid->SetItemText(0, c, titles[c]);
        for (int r = 1; r < 5; ++r)
        {
            pGrid->SetItemText(r, c, values[r - 1][c]);
            CGridCellNormalSys* pCell = (CGridCellNormalSys*)pGrid->GetCell(r, c);
            // GetCell returns a base pointer and the cast above checks nothing. This assertion has
            // to come before the first call that exists only in CGridCellNormalSys.
            ASSERT_TRUE(pCell->IsKindOf(RUNTIME_CLASS(CGridCellNormalSys)));
            pCell->Set2ClrForStick(RGB(246, 1, 0), RGB(0, 153, 1));
            pCell->SetFormat(DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            pCell->SetDrawTextNormalStyle(c == 2 ? EDTNS_BarPercent : (c == 3 ? EDTNS_TwoClrBar : EDTNS_Text));
        }
    }
    for (int r = 0; r < 5; ++r)
        pGrid->SetRowHeight(r, 24);
    // Shoot is not given a grid, so the view must be told which one to paint beforehand.
    m_view.m_pPaintGrid = pGrid;
    Shoot(L"normalsyscell_grid.png");
}
