// CGridCellCheck2: the plain cell with a check box, toggled only in editable cells.
#include <Trevix/GridCellCheck2.h>
#include <Trevix/GridCtrl.h>

#include "CheckCellBox.h"

// Adds a check box to the plain cell and lets a click toggle it where the grid says the cell is
// editable. Draw paints the base cell, remembers the rectangle in m_rect and puts the box on top.
// Clicks and repaints rely on that remembered rectangle, so they match what was last drawn.
IMPLEMENT_DYNCREATE(CGridCellCheck2, CGridCell)

CGridCellCheck2::CGridCellCheck2() : m_bChecked(0), m_rect(0, 0, 0, 0)
{
}

CGridCellCheck2::~CGridCellCheck2()
{
}

CGridCellCheck2& CGridCellCheck2::operator=(const CGridCellCheck2& cell)
{
    if (this != &cell)
    {
        CGridCell::operator=(cell);
        m_bChecked = cell.m_bChecked;
        m_rect = cell.m_rect;
    }
    return *this;
}

int CGridCellCheck2::SetCheck(int bChecked)
{
    const int bPrevious = m_bChecked;
    m_bChecked = bChecked;
    checkcell::InvalidateCell(GetGrid(), m_rect);
    return bPrevious;
}

CRect CGridCellCheck2::GetCheckPlacement() const
{
    const int nBox = checkcell::BoxSize();
    const int nMargin = (int)GetMargin();
    CRect rcBox(m_rect.left + nMargin, m_rect.top + nMargin, m_rect.left + nMargin + nBox, m_rect.top + nMargin + nBox);
    // The box normally sits one margin below the top. A cell too short for that centres it
    // instead: with box 13 and margin 4 it needs 21, so at height 17 the box starts 2 below the
    // top.
    if (m_rect.Height() < nBox + 2 * nMargin)
    {
        rcBox.top = m_rect.top + (m_rect.Height() - nBox) / 2;
        rcBox.bottom = rcBox.top + nBox;
    }
    return rcBox;
}

BOOL CGridCellCheck2::GetTextRect(LPRECT pRect)
{
    const BOOL bResult = CGridCellBase::GetTextRect(pRect);
    if (bResult)
    {
        checkcell::LeaveRoomForBox(pRect, (int)GetMargin());
    }
    return bResult;
}

CSize CGridCellCheck2::GetCellExtent(CDC* pDC)
{
    return checkcell::ExtentWithBox(CGridCellBase::GetCellExtent(pDC), (int)GetMargin());
}

BOOL CGridCellCheck2::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    const BOOL bResult = CGridCellBase::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    // A cell hidden under another's merged block shows no box either.
    if (pDC == NULL || (IsHide() && !IsMerged()))
    {
        return bResult;
    }
    // Comes first because GetCheckPlacement in the next call works from m_rect.
    m_rect = rect;
    checkcell::DrawBox(pDC, GetCheckPlacement(), m_bChecked);
    return bResult;
}

void CGridCellCheck2::OnClick(CPoint point)
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid == NULL)
    {
        return;
    }
    // Turns the cell-relative point into grid coordinates, which both GetCellFromPt and the box
    // rectangle use.
    point += m_rect.TopLeft();
    const CCellID cell = pGrid->GetCellFromPt(point, TRUE);
    // Both conditions must hold: a click beside the box, or in a cell that cannot be edited,
    // leaves the state alone.
    if (!pGrid->IsCellEditable(cell.row, cell.col) || !GetCheckPlacement().PtInRect(point))
    {
        return;
    }
    m_bChecked = !m_bChecked;
    checkcell::InvalidateCell(pGrid, m_rect);
}
