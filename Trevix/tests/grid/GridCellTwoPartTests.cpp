// The two-part text cells (buy/sell, index, tick) and their shared drawing frame: the cell's
// own text survives drawing, the halves and edges hold their texts, merged blocks are drawn
// whole, the guards, and the measuring function.
#include "CellKindsTestSupport.h"

#include <Trevix/GridCellIndex.h>
#include <Trevix/GridCellSelBuy.h>
#include <Trevix/GridCellTick.h>

using fwtest::Canvas;
using namespace cellkindstest;
using syscelltest::CTestView;
using syscelltest::Hex;
using syscelltest::ViewColor;

namespace
{
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kText = RGB(250, 250, 0);

// A window-less grid of 4 rows of 20 pixels by 3 columns of 200, bound to a test view, and a
// 220 x 100 canvas. Cell (1, 1) lies at (0, 0) of the canvas as drawn here.
class TwoPartCells : public ::testing::Test
{
protected:
    // Gives the fixture 80 x 600 pixels of grid cells without ever making a window. Row heights
    // and column widths are set cell line by cell line, since the tests compute the expected pixel
    // positions from them.
    TwoPartCells() : m_grid(4, 3, 0, 0), m_canvas(220, 100)
    {
        m_grid.SetIoViewBase(&m_view);
        for (int nRow = 0; nRow < 4; ++nRow)
        {
            m_grid.SetRowHeight(nRow, 20);
        }
        for (int nCol = 0; nCol < 3; ++nCol)
        {
            m_grid.SetColumnWidth(nCol, 200);
        }
    }
    // The grid keeps the cell, so the pointer is borrowed and lasts no longer than that cell. The
    // checks are EXPECT because ASSERT macros return without a value, which a function returning a
    // pointer does not allow.
    template <class Cell>
    Cell* Make(int nRow = 1, int nCol = 1)
    {
        EXPECT_TRUE(m_grid.SetCellType(nRow, nCol, Cell::GetThisClass()));
        Cell* pCell = DYNAMIC_DOWNCAST(Cell, m_grid.GetCell(nRow, nCol));
        EXPECT_NE(nullptr, pCell);
        pCell->SetTextClr(kText);
        return pCell;
    }
    // Paints the whole canvas white first, so a pixel that is still white afterwards was not
    // touched by the cell. The row and column must name the place where the cell was made, because
    // the cell receives them apart from its rectangle.
    BOOL Draw(CGridCellBase* pCell, const CRect& rect = CRect(0, 0, 200, 20), int nRow = 1, int nCol = 1)
    {
        m_canvas.DC().FillSolidRect(0, 0, 220, 100, kWhite);
        return pCell->Draw(&m_canvas.DC(), nRow, nCol, rect, TRUE);
    }
    // Gives the size a text should have, starting from the view's normal font. The factor scales
    // the height and the cast cuts off the fraction: a height of -12 at 1.4 is -16.8 and becomes
    // -16. A weight of 0 keeps the font's own weight.
    CSize Extent(const wchar_t* pszText, double dFactor = 1.0, int nWeight = 0)
    {
        LOGFONTW lf = *m_view.GetIoViewFont(ESFNormal);
        lf.lfHeight = (LONG)(lf.lfHeight * dFactor);
        if (nWeight != 0)
        {
            lf.lfWeight = nWeight;
        }
        return Measure(m_canvas.DC(), lf, pszText);
    }

    // Declared before the grid, so it is destroyed after it; the grid holds a pointer to this
    // view.
    CTestView m_view;
    CGridCtrl m_grid;
    Canvas m_canvas;
};
}

TEST_F(TwoPartCells, DrawingKeepsTheCellText)
{
    CGridCellTick* pTick = Make<CGridCellTick>(1, 1);
    CGridCellIndex* pIndex = Make<CGridCellIndex>(2, 1);
    CGridCellSelBuy* pBuy = Make<CGridCellSelBuy>(3, 1);
    for (CGridCellBase* pCell : {static_cast<CGridCellBase*>(pTick), static_cast<CGridCellBase*>(pIndex),
                                 static_cast<CGridCellBase*>(pBuy)})
    {
        // This is the base cell's text. The halves are filled through other setters, so drawing
        // must neither show this text nor overwrite it.
        pCell->SetText(L"600000");
    }
    ASSERT_TRUE(Draw(pTick, CRect(0, 0, 200, 20), 1, 1));
    EXPECT_TRUE(BoundsOfOther(m_canvas, ViewColor(ESCBackground), CRect(0, 0, 200, 20)).IsRectEmpty())
        << "a tick cell without values draws no text";
    ASSERT_TRUE(Draw(pIndex, CRect(0, 0, 200, 20), 2, 1));
    ASSERT_TRUE(Draw(pBuy, CRect(0, 0, 200, 20), 3, 1));
    EXPECT_STREQ(L"600000", pTick->GetText());
    EXPECT_STREQ(L"600000", pIndex->GetText());
    EXPECT_STREQ(L"600000", pBuy->GetText());
    EXPECT_EQ(CString(L"600000"), m_grid.GetItemText(1, 1)) << "the grid's copy, sorting and saving see it";
}

TEST_F(TwoPartCells, TickTextsSitAtTheEdgesInsideThePadding)
{
    CGridCellTick* pCell = Make<CGridCellTick>();
    pCell->SetString(L"09:30", L"3521");
    // Ten pixels on the right alone: in a cell 200 wide the right text has to end at 190, while
    // the left text still starts at the edge.
    pCell->SetTextPadding(CRect(0, 0, 10, 0));
    ASSERT_TRUE(Draw(pCell));
    // The middle of the cell, between the two short texts, where only background can show.
    EXPECT_EQ(Hex(ViewColor(ESCBackground)), Hex(m_canvas.Pixel(100, 10))) << "the system cell's background";
    const COLORREF back = ViewColor(ESCBackground);
    // Each half is searched on its own; one search over the whole cell would give a single box
    // spanning both texts.
    const CRect left = BoundsOfOther(m_canvas, back, CRect(0, 0, 100, 20));
    const CRect right = BoundsOfOther(m_canvas, back, CRect(100, 0, 200, 20));
    ASSERT_FALSE(left.IsRectEmpty());
    ASSERT_FALSE(right.IsRectEmpty());
    EXPECT_LE(left.left, 2);
    EXPECT_LE(right.right, 190) << "ends inside the 10-pixel padding";
    // The last glyph's ink may stop a little short of its advance width, hence the 3 pixels of
    // slack.
    EXPECT_GE(right.right, 190 - 3);
    EXPECT_NEAR(Extent(L"3521").cx, right.Width(), 3);
}

TEST_F(TwoPartCells, IndexHalvesHoldTheirThreeTexts)
{
    CGridCellIndex* pCell = Make<CGridCellIndex>();
    pCell->SetTextName1(L"A");
    pCell->SetData11(L"1");
    pCell->SetData12(L"2");
    pCell->SetTextName2(L"B");
    pCell->SetData21(L"3");
    pCell->SetData22(L"4");
    // The name is followed by one space and the first value, then by two spaces and the second
    // value.
    EXPECT_EQ(CString(L"A 1  2"), pCell->GetLeftText());
    EXPECT_EQ(CString(L"B 3  4"), pCell->GetRightText());
    ASSERT_TRUE(Draw(pCell));
    const COLORREF back = ViewColor(ESCBackground);
    const CRect left = BoundsOfOther(m_canvas, back, CRect(0, 0, 100, 20));
    const CRect right = BoundsOfOther(m_canvas, back, CRect(100, 0, 200, 20));
    ASSERT_FALSE(left.IsRectEmpty());
    ASSERT_FALSE(right.IsRectEmpty());
    // Centred in each half, in the smaller font.
    EXPECT_NEAR(50, left.CenterPoint().x, 3);
    EXPECT_NEAR(150, right.CenterPoint().x, 3);
    // The drawn width is compared with the view's font at 0.9 of its height.
    EXPECT_NEAR(Extent(L"A 1  2", 0.9).cx, left.Width(), 3);
}

TEST_F(TwoPartCells, BuySellSplitsAMergedBlockInTwo)
{
    CGridCellSelBuy* pCell = Make<CGridCellSelBuy>(1, 1);
    // Rows 1 and 2 of 20 pixels become one block of 40. Draw still gets a rectangle 20 high, so
    // the cell has to find the block's height from the grid.
    m_grid.MergeCells(1, 1, 2, 1);
    ASSERT_EQ(40, m_grid.GetMergeCellHeight(CCellID(1, 1)));
    pCell->SetName(L"一");
    pCell->SetShowPriceData(L"二");
    pCell->SetFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ASSERT_TRUE(Draw(pCell, CRect(0, 0, 200, 20)));
    // The block is drawn one pixel short of its 40, in rows 0 to 38. Row 38 is thus the last with
    // background, and row 45 lies well outside.
    EXPECT_EQ(Hex(ViewColor(ESCBackground)), Hex(m_canvas.Pixel(5, 38))) << "drawn 39 pixels high";
    EXPECT_EQ(Hex(kWhite), Hex(m_canvas.Pixel(5, 45)));
    const COLORREF back = ViewColor(ESCBackground);
    const CRect name = BoundsOfOther(m_canvas, back, CRect(0, 0, 200, 20));
    const CRect price = BoundsOfOther(m_canvas, back, CRect(0, 20, 200, 39));
    EXPECT_FALSE(name.IsRectEmpty()) << "the name in the top half";
    EXPECT_FALSE(price.IsRectEmpty()) << "the price in the bottom half";
}

TEST_F(TwoPartCells, GuardsOfTheFrame)
{
    CGridCellTick* pCell = Make<CGridCellTick>();
    pCell->SetString(L"L", L"R");
    EXPECT_FALSE(pCell->Draw(nullptr, 1, 1, CRect(0, 0, 200, 20), TRUE));
    // Hiding is not a failure: Draw answers TRUE but leaves the canvas as white as it was filled.
    pCell->Show(false);
    EXPECT_TRUE(Draw(pCell)) << "hidden, heading no merge";
    EXPECT_TRUE(m_canvas.BoundsOfOther(kWhite).IsRectEmpty());
    // A cell that was never given a grid.
    CGridCellTick loose;
    EXPECT_FALSE(loose.Draw(&m_canvas.DC(), 1, 1, CRect(0, 0, 200, 20), TRUE));

    // Without a view or a face scheme the cell has no font: the buy/sell cell cannot make its
    // enlarged font and answers FALSE after the base drawing; the tick cell draws in the DC's.
    CGridCtrl bare(4, 3, 0, 0);
    CGridCellSelBuy buy;
    buy.SetGrid(&bare);
    EXPECT_FALSE(buy.Draw(&m_canvas.DC(), 1, 1, CRect(0, 0, 200, 20), TRUE));
    CGridCellTick tick;
    tick.SetGrid(&bare);
    EXPECT_TRUE(tick.Draw(&m_canvas.DC(), 1, 1, CRect(0, 0, 200, 20), TRUE));
}

TEST_F(TwoPartCells, MeasuringFunction)
{
    CGridCellTick* pTick = Make<CGridCellTick>(1, 1);
    CGridCellSelBuy* pBuy = Make<CGridCellSelBuy>(2, 1);
    CGridCellIndex* pIndex = Make<CGridCellIndex>(3, 1);
    EXPECT_EQ(Extent(L"3521.40"), pTick->GetTextExtentExt(L"3521.40", &m_canvas.DC()));
    EXPECT_EQ(Extent(L"3521.40"), pIndex->GetTextExtentExt(L"3521.40", &m_canvas.DC()));
    // The buy/sell cell measures in its enlarged font, 1.4 times the height at weight 600. The
    // tick and index cells above measure in the view's normal font.
    EXPECT_EQ(Extent(L"3521.40", 1.4, 600), pBuy->GetTextExtentExt(L"3521.40", &m_canvas.DC()));
    CGridCellTick loose;
    EXPECT_EQ(CSize(0, 0), loose.GetTextExtentExt(L"3521.40", &m_canvas.DC())) << "no grid, even with a DC";
    // Without a DC the cell has to turn to the grid's window, and this grid has none.
    EXPECT_EQ(CSize(0, 0), pTick->GetTextExtentExt(L"x", nullptr)) << "a grid without a window has no DC";
}

TEST(TwoPartCellCopy, CopiesTheOwnStrings)
{
    CGridCellTick tick, tickCopy;
    tick.SetString(L"a", L"b");
    // Assignment has to carry over the strings each cell class adds, beyond what the base cell
    // copies.
    tickCopy = tick;
    EXPECT_EQ(CString(L"a"), tickCopy.GetLeftString());
    EXPECT_EQ(CString(L"b"), tickCopy.GetRightString());
    CGridCellSelBuy buy, buyCopy;
    buy.SetName(L"n");
    buy.SetShowPriceData(L"p");
    buyCopy = buy;
    EXPECT_EQ(CString(L"n"), buyCopy.GetName());
    EXPECT_EQ(CString(L"p"), buyCopy.GetShowPriceData());
    CGridCellIndex index, indexCopy;
    index.SetTextName1(L"A");
    index.SetData22(L"4");
    indexCopy = index;
    // Unset parts are empty but their separators stay: "A", one space, nothing, two spaces,
    // nothing makes "A" and three spaces. The right half likewise is three spaces and "4".
    EXPECT_EQ(CString(L"A   "), indexCopy.GetLeftText());
    EXPECT_EQ(CString(L"   4"), indexCopy.GetRightText());
    for (CRuntimeClass* pClass : {CGridCellTick::GetThisClass(), CGridCellIndex::GetThisClass(),
                                  CGridCellSelBuy::GetThisClass()})
    {
        // Compares the direct base class, so a class put in between would fail here, which a mere
        // derived-from check would let pass.
        EXPECT_EQ(RUNTIME_CLASS(CGridCellSys), pClass->m_pfnGetBaseClass()) << pClass->m_lpszClassName;
    }
}
