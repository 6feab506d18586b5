// A grid of every cell kind of this group painted in a visible view, saved as a picture for a
// person to look at (texts, Chinese, colours, nothing clipped), with a few pixels checked.
#include "CellKindsTestSupport.h"

#include <Trevix/GridCellCheck.h>
#include <Trevix/GridCellCheck2.h>
#include <Trevix/GridCellComplex.h>
#include <Trevix/GridCellImage.h>
#include <Trevix/GridCellIndex.h>
#include <Trevix/GridCellIndexScale.h>
#include <Trevix/GridCellPercent.h>
#include <Trevix/GridCellSelBuy.h>
#include <Trevix/GridCellTick.h>
#include <Trevix/GridCellTrade.h>
#include <Trevix/GridCellTradeBill.h>
#include <Trevix/SkinManager.h>
#include <Trevix/TrevixResource.h>
#include <fwtest/GdiplusSession.h>

using namespace syscelltest;

namespace
{
class CellGallery : public ViewGridTest
{
protected:
    // Gives the cell a new type and returns the new object, which belongs to the grid. The pointer
    // is fetched after the change because the earlier cell object is replaced, and it is null if
    // the class doesn't match.
    template <class Cell>
    Cell* Put(int nRow, int nCol)
    {
        EXPECT_TRUE(m_pGrid->SetCellType(nRow, nCol, Cell::GetThisClass()));
        return DYNAMIC_DOWNCAST(Cell, m_pGrid->GetCell(nRow, nCol));
    }
    // Keeps GDI+ running while the image cell loads and draws its picture.
    fwtest::GdiplusSession m_gdiplus;
};
}

TEST_F(CellGallery, EveryKindInOneGrid)
{
    const HINSTANCE hOld = AfxGetResourceHandle();
    // The check-box picture used below is a resource of the library, so lookups must go to its
    // module instead of the test program. The old handle is put back at the end.
    AfxSetResourceHandle(::GetModuleHandleW(L"Trevix.dll"));
    // The sizes add up: 7 rows of 32 pixels are 224 high, and the columns of 260 and 360 are 620
    // wide, so every cell fits without scrolling.
    CreateGrid(new CGridCtrl(7, 2, 1, 0), 620, 7 * 32);
    m_pGrid->SetIoViewBase(&m_view);
    for (int nRow = 0; nRow < 7; ++nRow)
    {
        m_pGrid->SetRowHeight(nRow, 32);
    }
    m_pGrid->SetColumnWidth(0, 260);
    m_pGrid->SetColumnWidth(1, 360);

    CGridCellCheck* pHeader = Put<CGridCellCheck>(0, 0);
    pHeader->SetText(L"全选");
    pHeader->SetCheck(1);
    CGridCellTrade* pTrade = Put<CGridCellTrade>(0, 1);
    pTrade->SetText(L"买入开仓");
    pTrade->SetFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pTrade->EnableDrawButton(true);

    CGridCellSelBuy* pBuy = Put<CGridCellSelBuy>(1, 0);
    pBuy->SetName(L"买一");
    pBuy->SetShowPriceData(L"3521.40");
    pBuy->SetFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // Joins rows 1 and 2 of the first column, so this cell is 64 pixels high and cell (2, 0) gets
    // no kind of its own.
    m_pGrid->MergeCells(1, 0, 2, 0);
    CGridCellIndex* pIndex = Put<CGridCellIndex>(1, 1);
    pIndex->SetTextName1(L"上证");
    pIndex->SetData11(L"3521.40");
    pIndex->SetData12(L"+0.52%");
    pIndex->SetTextName2(L"深证");
    pIndex->SetData21(L"11230.1");
    pIndex->SetData22(L"-0.13%");
    CGridCellTick* pTick = Put<CGridCellTick>(2, 1);
    pTick->SetString(L"09:30:05", L"3521.40");

    CGridCellIndexScale* pScale = Put<CGridCellIndexScale>(3, 0);
    pScale->SetDataBuy(3.0f);
    pScale->SetDataSell(1.0f);
    pScale->SetClrDrBuy(RGB(255, 60, 60));
    pScale->SetClrDrSell(RGB(60, 220, 60));
    CGridCellPercent* pPercent = Put<CGridCellPercent>(3, 1);
    pPercent->SetValue(10.0f);
    pPercent->SetValue1(3.0f);
    pPercent->SetValue2(2.0f);
    pPercent->SetClrValue(RGB(90, 90, 110));
    pPercent->SetClrValue1(RGB(255, 60, 60));
    pPercent->SetClrValue2(RGB(60, 220, 60));

    CGridCellComplex* pComplex = Put<CGridCellComplex>(4, 1);
    // One slot for each of the four items added below; a smaller count would change the gaps
    // between them.
    pComplex->SetTotalColCount(4);
    for (const wchar_t* pszItem : {L"买入", L"卖出", L"撤单", L"改单"})
    {
        // A new item each round, gone at the end of the loop body; the cell keeps its own copy.
        CComplexItem item;
        item.SetText(pszItem);
        pComplex->AddComplexItem(item);
    }
    CGridCellCheck2* pCheck2 = Put<CGridCellCheck2>(4, 0);
    pCheck2->SetText(L"自动确认");
    pCheck2->SetCheck(1);

    CGridCellImage* pImage = Put<CGridCellImage>(5, 0);
    // The strip holds three states stacked, so the cell shows one third of its height. This style
    // only shows the picture and posts no command when pressed.
    pImage->SetImage(IDP_CHECKBOX_CHECKED, 3, CGridCellImage::CellStyle_None);
    CGridCellTradeBill* pBill = Put<CGridCellTradeBill>(5, 1);
    pBill->SetText(L"结算单 2026-12-17");
    pBill->SetHSeparatoLine(true);
    CGridCellTrade* pRow = Put<CGridCellTrade>(6, 1);
    pRow->SetText(L"IF2501  多  3手");
    // The quote cells draw their values in their own text colour (else the plain default
    // cell's black): the view's text colour reads on its dark background.
    for (CGridCellSys* pQuote : std::initializer_list<CGridCellSys*>{pBuy, pIndex, pTick, pComplex})
    {
        pQuote->SetTextClr(ViewColor(ESCText));
    }

    // This picture is for the eye only; the assertions below read a canvas painted separately.
    Shoot(L"cells2_gallery.png");

    // The same painting on a canvas: the ratio bar's buy part and the trade row's colour.
    fwtest::Canvas canvas(620, 7 * 32);
    // The canvas has the grid's size, so rectangles from GetCellRect can be used on it directly.
    PaintCells(*m_pGrid, &canvas.DC());
    CRect rcScale;
    ASSERT_TRUE(m_pGrid->GetCellRect(3, 0, rcScale));
    // Counts the buy colour in a strip one pixel high, six below the cell's top. A split of 3 to 1
    // over 260 pixels gives about 195, so a count above 40 leaves ample room for borders and
    // texts.
    EXPECT_GT(canvas.Count(CRect(rcScale.left, rcScale.top + 6, rcScale.right, rcScale.top + 7), RGB(255, 60, 60)), 40);
    CRect rcRow;
    ASSERT_TRUE(m_pGrid->GetCellRect(6, 1, rcRow));
    // Row 6 is even and must have the even-row colour, which comes from the skin manager and not
    // from the view. The pixel lies near the top right corner, away from the text.
    EXPECT_EQ(Hex(CSkinManager::Ins()->GetTradeColor(ESCTradeGridEvenBK)),
              Hex(canvas.Pixel(rcRow.right - 8, rcRow.top + 4)));
    // The resource handle is shared by the whole test program, so it must not stay on the library.
    AfxSetResourceHandle(hOld);
}
