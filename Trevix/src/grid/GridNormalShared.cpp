// The virtual-order grids' shared cell making and corner scrolling.
#include "GridNormalShared.h"

namespace
{
void SendSteps(CGridCtrl& grid, UINT nMessage, int nDelta, const std::function<bool(bool bUp)>& shouldSend)
{
    while (nDelta > 0)
    {
        if (shouldSend(true))
        {
            grid.SendMessage(nMessage, SB_LINEUP, 0);
        }
        --nDelta;
    }
    while (nDelta < 0)
    {
        if (shouldSend(false))
        {
            grid.SendMessage(nMessage, SB_LINEDOWN, 0);
        }
        ++nDelta;
    }
}

// Gives the focus back to the window that had it (to no window when none had it), unless that
// window is gone meanwhile.
void RestoreFocus(HWND hFocus)
{
    if (hFocus == NULL || ::IsWindow(hFocus))
    {
        ::SetFocus(hFocus);
    }
}
}

namespace gridnormal
{
CGridCellBase* NewBoundCell(CRuntimeClass* pClass, CGridCtrl* pGrid)
{
    CGridCellBase* pCell = pClass != NULL ? (CGridCellBase*)pClass->CreateObject() : NULL;
    if (pCell != NULL)
    {
        pCell->SetGrid(pGrid);
    }
    return pCell;
}

unsigned long ScrollToTopLeft(CGridCtrl& grid, BOOL bAllowDraw, int nRow, int nCol)
{
    if (!bAllowDraw || !grid.IsValid(nRow, nCol))
    {
        return 0;
    }
    const HWND hFocus = ::GetFocus();
    const CCellRange visible = grid.GetVisibleNonFixedCellRange(NULL, FALSE, TRUE);
    // A line step is sent only when the target column (or the one before it) has a width: hidden
    // columns are skipped by the grid's own scrolling.
    SendSteps(grid, WM_HSCROLL, visible.GetMinCol() - nCol,
              [&](bool bUp) { return grid.GetColumnWidth(bUp ? nCol : nCol - 1) > 0; });
    SendSteps(grid, WM_VSCROLL, visible.GetMinRow() - nRow,
              [&](bool bUp) { return grid.GetRowHeight(bUp ? nRow : nRow - 1) > 0; });
    grid.EnsureVisible(nRow, nCol);
    RestoreFocus(hFocus);
    return 1;
}

unsigned long ScrollToBottomRight(CGridCtrl& grid, BOOL bAllowDraw, int nRow, int nCol,
                                  const std::function<BOOL()>& isVScrollShown)
{
    if (!bAllowDraw || !grid.IsValid(nRow, nCol))
    {
        return 0;
    }
    const HWND hFocus = ::GetFocus();
    const CCellRange visible = grid.GetVisibleNonFixedCellRange(NULL, FALSE, TRUE);
    auto always = [](bool) { return true; };
    SendSteps(grid, WM_HSCROLL, visible.GetMaxCol() - nCol, always);
    SendSteps(grid, WM_VSCROLL, visible.GetMaxRow() - nRow, always);

    CRect rcCell;
    if (!grid.GetCellRect(nRow, nCol, rcCell))
    {
        RestoreFocus(hFocus);
        return 0;
    }
    CRect rcClient;
    grid.GetClientRect(rcClient);
    // Lower the cell until at most one cell height of free space remains below it, as long as a
    // step moves it: at the top of the grid a line up moves nothing, and the loop would not end.
    while (rcClient.bottom - rcCell.bottom > rcCell.Height() && isVScrollShown())
    {
        grid.SendMessage(WM_VSCROLL, SB_LINEUP, 0);
        CRect rcMoved;
        if (!grid.GetCellRect(nRow, nCol, rcMoved))
        {
            RestoreFocus(hFocus);
            return 0;
        }
        if (rcMoved == rcCell)
        {
            break;
        }
        rcCell = rcMoved;
    }
    RestoreFocus(hFocus);
    grid.EnsureVisible(nRow, nCol);
    return 1;
}
} // namespace gridnormal
