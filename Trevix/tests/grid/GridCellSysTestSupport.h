#pragma once
// What the system cells' tests share: a view window implementing IIoViewBase (found by the
// parent search as well as bound), a face scheme with colours told apart from the view's, a
// cell whose inside the tests can reach, and a painter that draws a grid's cells as the grid
// does, into any DC.
#include <gtest/gtest.h>
#include <Trevix/FaceScheme.h>
#include <Trevix/GridCellSys.h>
#include <Trevix/GridCtrl.h>
#include <Trevix/IIoViewBase.h>
#include <fw/Window.h>
#include <memory>
#include <string>

namespace syscelltest
{
// Colour i of the test view and of the test face scheme: every index differs between the two
// and from every other index. The first fifteen are a dark quote board's.
COLORREF ViewColor(int nIndex);
COLORREF SchemeColor(int nIndex);
std::string Hex(COLORREF clr);
// The size of a text in a font, as the screen measures it.
CSize Measure(CFont* pFont, const wchar_t* pszText);
CSize Measure(const LOGFONTW& lf, const wchar_t* pszText);

// A view as the program writes one: a window first, the interface second, its run-time class
// chain through the interface. Fonts: node i is "宋体" of height -(12 + i); the font objects are
// made from the nodes on demand.
class CTestView : public CWnd, public IIoViewBase
{
    DECLARE_DYNAMIC(CTestView)
public:
    CTestView();
    BOOL CreateHidden(int cx, int cy);
    COLORREF GetIoViewColor(E_SysColor eIndex) override;
    LOGFONTW* GetIoViewFont(E_SysFont eIndex) override;
    CFont* GetIoViewFontObject(E_SysFont eIndex) override;
    int GetIoViewExtValue() override { return 0; }

    // The grid whose cells WM_PAINT draws (the grid window itself does not paint yet).
    CGridCtrl* m_pPaintGrid = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CFont m_aFontObject[FontCount];
};

// A face scheme that is Instance() for its lifetime, with SchemeColor colours and fonts "宋体"
// of height -(20 + i).
class CTestScheme
{
public:
    CTestScheme();
    CFaceScheme m_scheme;
};

// The system cell with its inside in reach.
class CProbeSysCell : public CGridCellSys
{
public:
    using CGridCellSys::GetIoView;
    using CGridCellSys::GetViewColor;
    using CGridCellSys::OnEndEdit;
    using CGridCellSys::ResolveBackColor;
    using CGridCellSys::ResolveLineColor;
    using CGridCellSys::ResolveSelectedColor;
    using CGridCellSys::ResolveTextColor;
    COLORREF LineColor() const { return m_crLine; }
    UINT StoredMargin() const { return m_nMargin; }
    // The text rectangle Draw asked for, and the text the cell had then.
    BOOL GetTextRect(LPRECT pRect) override
    {
        const BOOL bResult = CGridCellSys::GetTextRect(pRect);
        m_rcText = *pRect;
        m_strTextWhenDrawn = GetText();
        return bResult;
    }
    CRect m_rcText;
    CString m_strTextWhenDrawn;
};

// Draws every cell of the grid whose rectangle the grid knows, as the grid's painting does.
void PaintCells(CGridCtrl& grid, CDC* pDC);

// A hidden view of the given size holding a borderless grid window that fills it.
class ViewGridTest : public ::testing::Test
{
protected:
    void CreateGrid(CGridCtrl* pGrid, int cx, int cy);
    void TearDown() override;
    // Shows the view, lets it paint and saves its picture into the test's working folder.
    void Shoot(const wchar_t* pszName);

    CTestView m_view;
    std::unique_ptr<CGridCtrl> m_pGrid;
};
} // namespace syscelltest
