/*
 * Builds the window pair the painting tests draw on and reads pixels back from three places: the
 * window, the grid's double buffer and an off-screen canvas. Make must run first, since the other
 * steps reach the grid through m_pGrid. StandardLayout then fixes the geometry, ShowAndSettle gets
 * the paints done, and only after that do the screen readers return meaningful colours.
 */
#include "GridPaintSupport.h"

#include <fwtest/Hex.h>
#include <fwtest/Pump.h>
#include <fwtest/WindowShot.h>
#include <fw/WindowDC.h>
#include <fwtest/Pointer.h>

#include <sstream>

namespace painttest
{
void PaintTest::Make(CGridCtrl* pGrid, int cx, int cy)
{
    // Ownership is taken before the first assertion, so TearDown still deletes the grid when
    // window creation fails.
    m_pGrid.reset(pGrid);
    ASSERT_TRUE(m_parent.CreateHidden(cx, cy));
    ASSERT_TRUE(pGrid->Create(CRect(0, 0, cx, cy), &m_parent, 1001, WS_CHILD | WS_VISIBLE));
    CRect rect;
    pGrid->GetClientRect(rect);
    // Tests compute pixels from cell sizes, so a border shrinking the client area must stop the
    // setup here.
    ASSERT_EQ(cx, rect.Width());
    ASSERT_EQ(cy, rect.Height());
}

void PaintTest::StandardLayout(CGridCtrl& grid, int nRows, int nCols)
{
    grid.SetRowCount(nRows);
    grid.SetColumnCount(nCols);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    for (int row = 0; row < nRows; row++)
    {
        grid.SetRowHeight(row, 20);
    }
    for (int col = 0; col < nCols; col++)
    {
        grid.SetColumnWidth(col, 60);
    }
    grid.SetTextBkColor(kCellBk);
    grid.SetFixedBkColor(kFixedBk);
    grid.SetGridBkColor(kGridBk);
    grid.SetGridLineColor(kLine);
    grid.SetGridLines(GVL_BOTH);
}

void PaintTest::ShowAndSettle()
{
    fwtest::ParkPointer();
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    m_parent.UpdateWindow();
    m_pGrid->UpdateWindow();
    fwtest::PumpPending();
}

COLORREF PaintTest::ScreenPixel(int x, int y)
{
    CClientDC dc(m_pGrid.get());
    return ::GetPixel(dc.GetSafeHdc(), x, y);
}

COLORREF PaintTest::SwapPixel(CMemSwapDC* pSwap, int x, int y)
{
    return ::GetPixel(pSwap->GetSafeHdc(), x, y);
}

void PaintTest::CaptureScreen(fwtest::Canvas& canvas)
{
    CClientDC dc(m_pGrid.get());
    ::BitBlt(canvas.DC().GetSafeHdc(), 0, 0, canvas.Width(), canvas.Height(), dc.GetSafeHdc(), 0, 0, SRCCOPY);
}

::testing::AssertionResult PaintTest::ScreenShowsAFullPaint()
{
    CRect rcClient;
    m_pGrid->GetClientRect(rcClient);
    fwtest::Canvas full(rcClient.Width(), rcClient.Height());
    m_pGrid->OnDraw(&full.DC());
    fwtest::Canvas screen(rcClient.Width(), rcClient.Height());
    CaptureScreen(screen);
    int nDiffering = 0;
    std::ostringstream first;
    for (int y = 0; y < full.Height(); y++)
    {
        for (int x = 0; x < full.Width(); x++)
        {
            const COLORREF clrFull = full.Pixel(x, y);
            const COLORREF clrScreen = screen.Pixel(x, y);
            // The counter advances only on a mismatch. With 7 differing pixels all 7 are counted,
            // but only the first five, seen at counts 0 to 4, are described.
            if (clrFull != clrScreen && nDiffering++ < 5)
            {
                first << " (" << x << "," << y << ") shows " << fwtest::HexColor(clrScreen) << " for "
                      << fwtest::HexColor(clrFull) << ";";
            }
        }
    }
    if (nDiffering == 0)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << nDiffering << " pixels differ from a full paint:" << first.str();
}

void PaintTest::TearDown()
{
    // The grid goes first, while its parent window still exists. A repeated call finds a null
    // pointer and no parent window.
    m_pGrid.reset();
    if (m_parent.GetSafeHwnd() != NULL)
    {
        m_parent.DestroyWindow();
    }
    fwtest::PumpPending();
}

void PaintTest::Shoot(const wchar_t* pszName)
{
    ShowAndSettle();
    fwtest::SaveWindowPng(m_parent.GetSafeHwnd(), pszName);
}
} // namespace painttest
