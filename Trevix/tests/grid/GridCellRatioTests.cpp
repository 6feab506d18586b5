// The ratio bar cells: the percentages at both ends and the split of the bar read at chosen
// pixels, the label mode, totals of zero, overlapping parts, cells too narrow for a bar.
#include "CellKindsTestSupport.h"

#include <Trevix/GridCellIndexScale.h>
#include <Trevix/GridCellPercent.h>

using fwtest::Canvas;
using namespace cellkindstest;
using syscelltest::CTestView;
using syscelltest::Hex;
using syscelltest::ViewColor;

namespace
{
const COLORREF kRed = RGB(230, 0, 0);
const COLORREF kGreen = RGB(0, 200, 0);
const COLORREF kBlue = RGB(0, 0, 230);
const COLORREF kText = RGB(250, 250, 0);

// A window-less grid of rows 30 high and columns 300 wide bound to a test view; the cell
// (1, 1) drawn at R = (0, 0, 300, 30) of a 320 x 40 canvas.
class RatioCells : public ::testing::Test
{
protected:
    RatioCells() : m_grid(3, 3, 0, 0), m_canvas(320, 40)
    {
        m_grid.SetIoViewBase(&m_view);
        for (int i = 0; i < 3; ++i)
        {
            m_grid.SetRowHeight(i, 30);
            m_grid.SetColumnWidth(i, 300);
        }
    }
    template <class Cell>
    Cell* Make()
    {
        EXPECT_TRUE(m_grid.SetCellType(1, 1, Cell::GetThisClass()));
        Cell* pCell = DYNAMIC_DOWNCAST(Cell, m_grid.GetCell(1, 1));
        pCell->SetTextClr(kText);
        return pCell;
    }
    BOOL Draw(CGridCellBase* pCell, int nWidth = 300)
    {
        m_canvas.DC().FillSolidRect(0, 0, 320, 40, RGB(255, 255, 255));
        return pCell->Draw(&m_canvas.DC(), 1, 1, CRect(0, 0, nWidth, 30), TRUE);
    }
    // The bar between the two texts, as the cell lays it out.
    CRect Bar(CGridCellSys* pCell, const wchar_t* pszLeft, const wchar_t* pszRight, int nWidth = 300)
    {
        CFont* pFont = pCell->GetFontObject();
        const int w1 = Measure(m_canvas.DC(), pFont, pszLeft).cx;
        const int w2 = Measure(m_canvas.DC(), pFont, pszRight).cx;
        return CRect(w1 + 20, 6, nWidth - w2 - 20, 24);
    }
    // The colour along the bar's middle row at a fraction of its width.
    COLORREF At(const CRect& bar, double dFraction)
    {
        return m_canvas.Pixel(bar.left + (int)(bar.Width() * dFraction), bar.CenterPoint().y);
    }

    CTestView m_view;
    CGridCtrl m_grid;
    Canvas m_canvas;
};
}

TEST_F(RatioCells, BuyAndSellSplitTheBar)
{
    CGridCellIndexScale* pCell = Make<CGridCellIndexScale>();
    pCell->SetClrDrBuy(kRed);
    pCell->SetClrDrSell(kGreen);
    struct Case
    {
        const char* label;
        float buy, sell;
        const wchar_t* left;
        const wchar_t* right;
        double split;  // fraction of the bar in the buy colour
    } cases[] = {
        {"3 to 1", 3.0f, 1.0f, L"75.00%", L"25.00%", 0.75},
        {"both zero", 0.0f, 0.0f, L"0.00%", L"100.00%", 0.0},
        {"all buy", 2.0f, 0.0f, L"100.00%", L"0.00%", 1.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        pCell->SetDataBuy(c.buy);
        pCell->SetDataSell(c.sell);
        ASSERT_TRUE(Draw(pCell));
        const CRect bar = Bar(pCell, c.left, c.right);
        // The bar's top row (above the text) shows where it runs; it stops 6 pixels in.
        const CRect top(0, 6, 320, 7);
        EXPECT_EQ(CRect(bar.left, 6, bar.right, 7), BoundsOf(m_canvas, kRed, top) | BoundsOf(m_canvas, kGreen, top))
            << "the bar fills the room between the texts";
        EXPECT_EQ(Hex(ViewColor(ESCBackground)), Hex(m_canvas.Pixel(bar.CenterPoint().x, 5)));
        EXPECT_EQ(Hex(ViewColor(ESCBackground)), Hex(m_canvas.Pixel(bar.CenterPoint().x, 24)));
        const int nSplit = bar.left + (int)(bar.Width() * c.split);
        if (c.split > 0.0)
        {
            EXPECT_EQ(Hex(kRed), Hex(m_canvas.Pixel(nSplit - 1, 15)));
        }
        if (c.split < 1.0)
        {
            EXPECT_EQ(Hex(kGreen), Hex(m_canvas.Pixel(nSplit, 15)));
        }
        // The percentages are drawn in the buy and sell colours (smoothed: look for any pixel
        // that is not background near the colour's channel).
        EXPECT_FALSE(BoundsOfOther(m_canvas, ViewColor(ESCBackground), CRect(0, 0, bar.left, 30)).IsRectEmpty());
        EXPECT_FALSE(BoundsOfOther(m_canvas, ViewColor(ESCBackground), CRect(bar.right, 0, 300, 30)).IsRectEmpty());
    }
}

TEST_F(RatioCells, LabelModeShowsTheLabelInsteadOfTheBar)
{
    CGridCellIndexScale* pCell = Make<CGridCellIndexScale>();
    pCell->SetClrDrBuy(kRed);
    pCell->SetClrDrSell(kGreen);
    pCell->SetDataBuy(1.0f);
    pCell->SetDataSell(1.0f);
    pCell->SetTextShow(1);
    ASSERT_TRUE(Draw(pCell));
    const CRect bar = Bar(pCell, L"50.00%", L"50.00%");
    EXPECT_EQ(0, m_canvas.Count(bar, kRed));
    EXPECT_EQ(0, m_canvas.Count(bar, kGreen));
    const CRect label = BoundsOfOther(m_canvas, ViewColor(ESCBackground), bar);
    ASSERT_FALSE(label.IsRectEmpty()) << "the label is drawn in the middle";
    EXPECT_NEAR(150, label.CenterPoint().x, 3);
    EXPECT_NEAR(Measure(m_canvas.DC(), pCell->GetFontObject(), L"委比").cx, label.Width(), 3);
}

TEST_F(RatioCells, PercentPartsGrowFromBothEnds)
{
    CGridCellPercent* pCell = Make<CGridCellPercent>();
    pCell->SetClrValue(kBlue);
    pCell->SetClrValue1(kRed);
    pCell->SetClrValue2(kGreen);
    struct Case
    {
        const char* label;
        float total, v1, v2;
        const wchar_t* left;
        const wchar_t* right;
        double red, green;  // fractions from the left and from the right
    } cases[] = {
        {"3 and 2 of 10", 10.0f, 3.0f, 2.0f, L"30.00%", L"20.00%", 0.3, 0.2},
        {"total zero", 0.0f, 3.0f, 2.0f, L"0.00%", L"0.00%", 0.0, 0.0},
        {"overlap: value 2 covers it", 10.0f, 7.0f, 6.0f, L"70.00%", L"60.00%", 0.7, 0.6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        pCell->SetValue(c.total);
        pCell->SetValue1(c.v1);
        pCell->SetValue2(c.v2);
        ASSERT_TRUE(Draw(pCell));
        const CRect bar = Bar(pCell, c.left, c.right);
        const CRect band(0, 6, 320, 7);  // the bar's top row, above the texts
        EXPECT_EQ(CRect(bar.left, 6, bar.right, 7),
                  BoundsOf(m_canvas, kRed, band) | BoundsOf(m_canvas, kGreen, band) | BoundsOf(m_canvas, kBlue, band));
        const int nRedEnd = bar.left + (int)(bar.Width() * c.red);
        const int nGreenStart = bar.right - (int)(bar.Width() * c.green);
        const int nRedSeen = (nRedEnd < nGreenStart ? nRedEnd : nGreenStart) - bar.left;
        EXPECT_EQ(nRedSeen, BoundsOf(m_canvas, kRed, band).Width());
        EXPECT_EQ(bar.right - nGreenStart, BoundsOf(m_canvas, kGreen, band).Width());
        if (nGreenStart > nRedEnd)
        {
            EXPECT_EQ(Hex(kBlue), Hex(m_canvas.Pixel((nRedEnd + nGreenStart) / 2, 15))) << "the rest in the total's colour";
        }
    }
}

TEST_F(RatioCells, NarrowCellsShowNoBarAndValuesBeyondTheTotalStayInside)
{
    CGridCellPercent* pCell = Make<CGridCellPercent>();
    pCell->SetClrValue(kBlue);
    pCell->SetClrValue1(kRed);
    pCell->SetClrValue2(kGreen);
    pCell->SetValue(10.0f);
    pCell->SetValue1(5.0f);
    pCell->SetValue2(5.0f);
    m_grid.SetColumnWidth(1, 60);  // a narrower rectangle would be widened to the column
    ASSERT_TRUE(Draw(pCell, 60));
    m_grid.SetColumnWidth(1, 300);
    EXPECT_EQ(0, m_canvas.Count(CRect(0, 0, 320, 40), kBlue));
    EXPECT_EQ(0, m_canvas.Count(CRect(0, 6, 320, 7), kRed));

    pCell->SetValue1(30.0f);  // 300 %
    pCell->SetValue2(0.0f);
    ASSERT_TRUE(Draw(pCell));
    const CRect bar = Bar(pCell, L"300.00%", L"0.00%");
    EXPECT_EQ(CRect(bar.left, 6, bar.right, 7), BoundsOf(m_canvas, kRed, CRect(0, 6, 320, 7)))
        << "the part stops at the bar's end";
}

TEST_F(RatioCells, CellTextIsKeptAndCopiesCarryTheValues)
{
    CGridCellPercent* pCell = Make<CGridCellPercent>();
    pCell->SetText(L"keep");
    ASSERT_TRUE(Draw(pCell));
    EXPECT_STREQ(L"keep", pCell->GetText());

    CGridCellPercent copy;
    pCell->SetValue(4.0f);
    pCell->SetValue1(1.0f);
    pCell->SetClrValue1(kRed);
    copy = *pCell;
    copy.SetGrid(&m_grid);
    Canvas a(320, 40), b(320, 40);
    ASSERT_TRUE(pCell->Draw(&a.DC(), 1, 1, CRect(0, 0, 300, 30), TRUE));
    ASSERT_TRUE(copy.Draw(&b.DC(), 1, 1, CRect(0, 0, 300, 30), TRUE));
    EXPECT_EQ(BoundsOf(a, kRed, CRect(0, 6, 320, 7)), BoundsOf(b, kRed, CRect(0, 6, 320, 7)));
    EXPECT_FALSE(BoundsOf(b, kRed, CRect(0, 6, 320, 7)).IsRectEmpty());

    CGridCellIndexScale scale, scaleCopy;
    scale.SetTextName(L"委比");
    scaleCopy = scale;
    EXPECT_EQ(CString(L"委比"), scaleCopy.GetTextName());
}
