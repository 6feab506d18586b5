#pragma once
// What the grid painting and system grid tests share: a grid with its painting state in reach,
// a view that answers fixed colours, and a fixture holding a hidden recording parent with one
// grid of a known layout.
#include "GridTestSupport.h"

#include <Trevix/GridDropTarget.h>
#include <Trevix/IIoViewBase.h>
#include <Trevix/MemSwapDC.h>
#include <fwtest/Canvas.h>

#include <memory>

namespace painttest
{
// The grid (or a class derived from it) with its painting and timer state in reach.
template <class TGrid>
class CProbe : public TGrid
{
public:
    CProbe() : TGrid(0, 0, 0, 0) {}
    CMemSwapDC* SwapDC() { return this->m_pSwapDC; }
    CGridDropTarget* DropTarget() { return this->m_pDropTarget; }
    size_t DeferredCount() const { return this->m_setDeferredCells.size(); }
    void SetLastMove(CPoint point) { this->m_ptLastMove = point; }
    void SetAutoScrollTimer(UINT_PTR nId) { this->m_nAutoScrollTimer = nId; }
    UINT_PTR GetAutoScrollTimer() const { return this->m_nAutoScrollTimer; }
    void SetBarState(int nState) { this->m_nBarState = nState; }
    int EdgeHitWidth() const { return this->m_nEdgeHitWidth; }
    int AutoScrollInterval() const { return this->m_nAutoScrollInterval; }
    BOOL LButtonHeld() const { return this->m_bLButtonHeld; }
    BOOL RButtonHeld() const { return this->m_bRButtonHeld; }
    int BarState() const { return this->m_nBarState; }
    BOOL DragAndDrop() const { return this->m_bAllowDragAndDrop; }
    bool DragRowMode() const { return this->m_bDragRowMode; }
    CRuntimeClass* DefaultCellClass() const { return this->m_pRtcDefault; }
    using TGrid::GetMouseMode;
    using TGrid::IsVisibleVScroll;
    using TGrid::SetMouseMode;
};

// A view that is no window: colour i is ViewColour(i).
class CColourView : public IIoViewBase
{
public:
    COLORREF GetIoViewColor(E_SysColor eIndex) override { return Colour(eIndex); }
    LOGFONTW* GetIoViewFont(E_SysFont eIndex) override { return &m_aIoViewFont[eIndex]; }
    CFont* GetIoViewFontObject(E_SysFont) override { return NULL; }
    int GetIoViewExtValue() override { return 0; }
    static COLORREF Colour(int nIndex) { return RGB(10 + nIndex, 100, 200 - nIndex); }
};

// Colours of the standard layout.
const COLORREF kCellBk = RGB(250, 240, 200);
const COLORREF kFixedBk = RGB(180, 200, 230);
const COLORREF kGridBk = RGB(40, 40, 40);
const COLORREF kLine = RGB(255, 0, 0);

// A hidden popup parent that records notifications, holding a borderless grid of 300 x 200.
class PaintTest : public ::testing::Test
{
protected:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 200;

    // Creates the parent and the grid window (the grid is kept and deleted by the fixture).
    void Make(CGridCtrl* pGrid, int cx = kWidth, int cy = kHeight);
    // Rows by columns of 20 x 60 pixels, the first row and column fixed, with the colours above.
    void StandardLayout(CGridCtrl& grid, int nRows = 5, int nCols = 4);
    // Shows the parent and lets every paint run.
    void ShowAndSettle();
    // The grid's screen pixel, read through a client DC.
    COLORREF ScreenPixel(int x, int y);
    // The pixel of the grid's double buffer.
    static COLORREF SwapPixel(CMemSwapDC* pSwap, int x, int y);
    // The grid's client area as the screen shows it.
    void CaptureScreen(fwtest::Canvas& canvas);
    // Success when the screen shows, pixel for pixel, what a full paint of the grid draws now;
    // otherwise how many pixels differ and where the first ones are.
    ::testing::AssertionResult ScreenShowsAFullPaint();
    void TearDown() override;
    void Shoot(const wchar_t* pszName);

    gridtest::CGridTestParent m_parent;
    std::unique_ptr<CGridCtrl> m_pGrid;
};
} // namespace painttest
