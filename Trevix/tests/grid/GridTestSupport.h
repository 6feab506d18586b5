#pragma once
// What the grid control's tests share: a cell whose extent is known from its text, a grid that
// lets the tests reach its order vectors and protected operations, a parent window that records
// the grid's notifications and answers display requests, and a fixture holding a hidden parent
// with a grid of a fixed client size.
#include <gtest/gtest.h>
#include <Trevix/GridCell.h>
#include <Trevix/GridCtrl.h>
#include <fw/Window.h>

#include <string>
#include <vector>

namespace gridtest
{
// Measures 10 pixels per character and 20 pixels high, with or without a device context.
class CKnownExtentCell : public CGridCell
{
    DECLARE_DYNCREATE(CKnownExtentCell)

public:
    CSize GetTextExtent(const wchar_t* pszText, CDC* pDC = NULL) override;
    CSize GetCellExtent(CDC* pDC) override;
    static int WidthOf(const wchar_t* pszText);
    static constexpr int kHeight = 20;
};

// The grid with its inside in reach of the tests.
class CProbeGrid : public CGridCtrl
{
public:
    CProbeGrid(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0)
        : CGridCtrl(nRows, nCols, nFixedRows, nFixedCols)
    {
    }
    std::vector<int>& ColOrder() { return m_arColOrder; }
    std::vector<int>& RowOrder() { return m_arRowOrder; }
    int OriginalScroll() const { return m_bOriginalScroll; }
    void SetDestroying(bool bDestroying) { m_bDestroying = bDestroying; }
    using CGridCtrl::AutoSizeMerge;
    using CGridCtrl::EnableScrollBars;
    using CGridCtrl::IsVisibleHScroll;
    using CGridCtrl::IsVisibleVScroll;
    using CGridCtrl::MouseOverColumnResizeArea;
    using CGridCtrl::MouseOverRowResizeArea;
    using CGridCtrl::ResetScrollBars;
    using CGridCtrl::ResetSelectedRange;
    using CGridCtrl::SendMessageToParent;
    using CGridCtrl::SetCell;
    using CGridCtrl::SetMouseMode;
    using CGridCtrl::SetScrollToMax;
};

// One WM_NOTIFY the parent saw, with the grid's record read while it was sent.
struct GridNotice
{
    UINT nID;
    int nCode;
    int nRow;
    int nCol;
    int nExtra1;
    int nExtra2;
    CCellRange range;  // GRIDN_ODCACHEHINT
};

// A window that records the grid's notifications and fills display requests: the text of a
// requested cell is "r<data row>c<data column>".
class CGridTestParent : public CWnd
{
public:
    BOOL CreateHidden(int cx, int cy);
    std::vector<GridNotice> m_notices;
    bool m_bAnswerDisplay = true;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A hidden top-level parent whose client area is filled by a borderless grid of the given size.
class GridWindowTest : public ::testing::Test
{
protected:
    void CreateGrid(int cx, int cy, int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
    void TearDown() override;
    // Saves a picture of the grid's parent into the test's working folder.
    void Shoot(const wchar_t* pszName);

    CGridTestParent m_parent;
    CProbeGrid* m_pGrid = nullptr;
};

std::string Narrow(const CString& text);
} // namespace gridtest
