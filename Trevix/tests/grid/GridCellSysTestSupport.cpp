/*
 * Supplies the colours, fonts and windows that the system cell tests compare against, and paints a
 * grid's cells on its parent. The view and the face scheme fill their tables in their constructors
 * from the item's index, so a value read back shows which source and index a cell used. The
 * fixture puts the grid under the hidden view and gives the view a plain pointer to it, through
 * which WM_PAINT runs PaintCells. CreateGrid has to run before Shoot, and TearDown deletes the
 * grid while its parent window still exists.
 */
#include "GridCellSysTestSupport.h"

#include <fw/WndClass.h>
#include <fwtest/Pump.h>
#include <fwtest/WindowShot.h>
#include <fwtest/Pointer.h>
#include <stdio.h>
#include <wchar.h>

namespace syscelltest
{
namespace
{
// Background, text, axis line, three K-line colours, rise, keep, fall, volume, amount, grid
// title, grid line, selection, fixed background.
const COLORREF kViewColors[] = {
    RGB(16, 16, 24),  RGB(230, 230, 230), RGB(120, 40, 40), RGB(250, 60, 60), RGB(200, 200, 200),
    RGB(60, 250, 60), RGB(255, 50, 50),   RGB(240, 240, 240), RGB(40, 220, 40), RGB(240, 240, 60),
    RGB(60, 200, 250), RGB(180, 180, 60), RGB(70, 70, 90),  RGB(40, 60, 130), RGB(48, 48, 56),
};

LOGFONTW SongFont(int nHeight)
{
    LOGFONTW lf;
    memset(&lf, 0, sizeof(lf));
    lf.lfHeight = nHeight;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    wcscpy(lf.lfFaceName, L"宋体");
    return lf;
}
}

COLORREF ViewColor(int nIndex)
{
    if (nIndex >= 0 && nIndex < (int)(sizeof(kViewColors) / sizeof(kViewColors[0])))
    {
        return kViewColors[nIndex];
    }
    // No table entry has red 100 with blue 101, so index 15 gives the distinct RGB(100, 15, 101);
    // the green byte holds indexes up to 255.
    return RGB(100, nIndex, 101);
}

COLORREF SchemeColor(int nIndex)
{
    return RGB(150, nIndex, 151);
}

std::string Hex(COLORREF clr)
{
    // COLORREF keeps red in its low byte, so RGB(1, 2, 3) prints as 0x030201.
    char text[16];
    snprintf(text, sizeof(text), "0x%06lX", (unsigned long)clr);
    return text;
}

CSize Measure(CFont* pFont, const wchar_t* pszText)
{
    HDC hDC = ::GetDC(nullptr);
    // The old font goes back before the release, because the overload below destroys its font on
    // return.
    HGDIOBJ hOld = ::SelectObject(hDC, pFont->GetSafeHandle());
    SIZE size = {0, 0};
    ::GetTextExtentPoint32W(hDC, pszText, (int)wcslen(pszText), &size);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(nullptr, hDC);
    return CSize(size.cx, size.cy);
}

CSize Measure(const LOGFONTW& lf, const wchar_t* pszText)
{
    CFont font;
    font.CreateFontIndirect(&lf);
    return Measure(&font, pszText);
}

IMPLEMENT_DYNAMIC(CTestView, IIoViewBase)

CTestView::CTestView()
{
    for (int i = 0; i < ColorCount; ++i)
    {
        m_aIoViewColor[i] = ViewColor(i);
    }
    for (int i = 0; i < FontCount; ++i)
    {
        // Node 3 gets -15; a negative height asks for character height, not cell height.
        const LOGFONTW lf = SongFont(-(12 + i));
        m_aIoViewFont[i].SetFont(&lf);
    }
}

BOOL CTestView::CreateHidden(int cx, int cy)
{
    return CreateEx(0, AfxRegisterWndClass(0), L"system cells", WS_POPUP | WS_CLIPCHILDREN, 0, 0, cx, cy, NULL, NULL);
}

COLORREF CTestView::GetIoViewColor(E_SysColor eIndex)
{
    return m_aIoViewColor[eIndex];
}

LOGFONTW* CTestView::GetIoViewFont(E_SysFont eIndex)
{
    return &m_aIoViewFont[(int)eIndex < (int)FontCount ? (int)eIndex : 0];
}

CFont* CTestView::GetIoViewFontObject(E_SysFont eIndex)
{
    const int i = (int)eIndex < (int)FontCount ? (int)eIndex : 0;
    // Made once from the node and then kept: a node changed after the first call does not reach
    // its font object.
    if (m_aFontObject[i].GetSafeHandle() == NULL)
    {
        m_aFontObject[i].CreateFontIndirect(&m_aIoViewFont[i]);
    }
    return &m_aFontObject[i];
}

LRESULT CTestView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT && m_pPaintGrid != nullptr)
    {
        PAINTSTRUCT ps;
        // BeginPaint validates the update region; without it WM_PAINT would keep coming.
        HDC hDC = ::BeginPaint(m_hWnd, &ps);
        CRect rcClient;
        GetClientRect(rcClient);
        ::FillRect(hDC, rcClient, (HBRUSH)::GetStockObject(BLACK_BRUSH));
        CDC dc;
        dc.Attach(hDC);
        PaintCells(*m_pPaintGrid, &dc);
        // The handle belongs to BeginPaint and EndPaint, so dc lets go of it first.
        dc.Detach();
        ::EndPaint(m_hWnd, &ps);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

CTestScheme::CTestScheme()
{
    for (int i = 0; i < ESCCount; ++i)
    {
        m_scheme.m_aSysColor[i] = SchemeColor(i);
    }
    for (int i = 0; i < ESFCount; ++i)
    {
        const LOGFONTW lf = SongFont(-(20 + i));
        m_scheme.m_aSysFont[i].SetFont(&lf);
    }
}

void PaintCells(CGridCtrl& grid, CDC* pDC)
{
    for (int nRow = 0; nRow < grid.GetRowCount(); ++nRow)
    {
        for (int nCol = 0; nCol < grid.GetColumnCount(); ++nCol)
        {
            CRect rect;
            CGridCellBase* pCell = grid.GetCell(nRow, nCol);
            if (pCell != NULL && grid.GetCellRect(nRow, nCol, rect))
            {
                pCell->Draw(pDC, nRow, nCol, rect, TRUE);
            }
        }
    }
}

void ViewGridTest::CreateGrid(CGridCtrl* pGrid, int cx, int cy)
{
    m_pGrid.reset(pGrid);
    ASSERT_TRUE(m_view.CreateHidden(cx, cy));
    // Without WS_VISIBLE the grid window is not clipped out of the view's DC, so cells painted
    // there show.
    ASSERT_TRUE(m_pGrid->Create(CRect(0, 0, cx, cy), &m_view, 1001, WS_CHILD));
    m_view.m_pPaintGrid = m_pGrid.get();
}

void ViewGridTest::TearDown()
{
    m_pGrid.reset();
    if (m_view.GetSafeHwnd() != NULL)
    {
        m_view.DestroyWindow();
    }
    fwtest::PumpPending();
}

void ViewGridTest::Shoot(const wchar_t* pszName)
{
    fwtest::ParkPointer();
    m_view.ShowWindow(SW_SHOWNOACTIVATE);
    m_view.Invalidate();
    fwtest::PumpPending();
    EXPECT_TRUE(fwtest::SaveWindowPng(m_view.GetSafeHwnd(), pszName));
    m_view.ShowWindow(SW_HIDE);
}
} // namespace syscelltest
