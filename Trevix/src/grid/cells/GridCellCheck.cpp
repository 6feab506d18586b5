// CGridCellCheck: the system cell with a check box, and the row-selection column of
// IoView-relative grids.
#include <Trevix/GridCellCheck.h>
#include <Trevix/FaceScheme.h>
#include <Trevix/GridCtrl.h>
#include <Trevix/IIoViewBase.h>
#include <wchar.h>

#include "CheckCellBox.h"

// Draws a check box at the left of a cell and the text beside it, and toggles the box when it is
// clicked. Draw stores the cell rectangle in m_rect, and box placement, hit test and repainting
// all work from it, so they follow the last painted position. In an IoView-relative grid a click
// is also reported to the view, and the box at row 0, column 0 passes its state to the check cells
// below.
IMPLEMENT_DYNCREATE(CGridCellCheck, CGridCellSys)

CGridCellCheck::CGridCellCheck() : m_bChecked(0), m_rect(0, 0, 0, 0)
{
}

CGridCellCheck::~CGridCellCheck()
{
}

CGridCellCheck& CGridCellCheck::operator=(const CGridCellCheck& cell)
{
    if (this != &cell)
    {
        CGridCellSys::operator=(cell);
        m_bChecked = cell.m_bChecked;
        m_rect = cell.m_rect;
    }
    return *this;
}

int CGridCellCheck::SetCheck(int bChecked)
{
    const int bPrevious = m_bChecked;
    m_bChecked = bChecked;
    // Repaints the last drawn position; before the first Draw this rectangle is still empty.
    checkcell::InvalidateCell(GetGrid(), m_rect);
    return bPrevious;
}

CRect CGridCellCheck::GetCheckPlacement() const
{
    const int nBox = checkcell::BoxSize();
    CRect rcBox;
    rcBox.left = m_rect.left + (int)GetMargin();
    rcBox.right = rcBox.left + nBox;
    // Centres the box in the height: a box of 13 in a cell 20 high starts 3 below the top.
    rcBox.top = m_rect.top + (m_rect.Height() - nBox) / 2;
    rcBox.bottom = rcBox.top + nBox;
    return rcBox;
}

BOOL CGridCellCheck::GetTextRect(LPRECT pRect)
{
    const BOOL bResult = CGridCellSys::GetTextRect(pRect);
    if (bResult)
    {
        checkcell::LeaveRoomForBox(pRect, (int)GetMargin());
    }
    return bResult;
}

CSize CGridCellCheck::GetCellExtent(CDC* pDC)
{
    return checkcell::ExtentWithBox(CGridCellSys::GetCellExtent(pDC), (int)GetMargin());
}

BOOL CGridCellCheck::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    const BOOL bResult = CGridCellSys::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
    // A cell hidden under another's merged block shows no box either.
    if (pDC == NULL || (IsHide() && !IsMerged()))
    {
        return bResult;
    }
    // Must be stored before GetCheckPlacement, which reads m_rect and not the argument.
    m_rect = rect;
    const CRect rcBox = GetCheckPlacement();
    rect.left = rcBox.right;
    checkcell::DrawBox(pDC, rcBox, m_bChecked);

    const int nSavedDC = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    IIoViewBase* pView = GetIoView();
    CFont* pFont = NULL;
    // The view's own font comes first, then the face scheme's. With neither, the font already in
    // the DC is used.
    if (pView != NULL)
    {
        pFont = pView->GetIoViewFontObject(ESFNormal);
    }
    else if (CFaceScheme::Instance() != NULL)
    {
        pFont = CFaceScheme::Instance()->GetSysFontObject(ESFNormal);
    }
    if (pFont != NULL && pFont->GetSafeHandle() != NULL)
    {
        pDC->SelectObject(pFont);
    }

    // Covers whatever the base painted to the right of the box, so the text below is not drawn
    // over an earlier one.
    pDC->FillSolidRect(rect, GetViewColor(IsSelected() ? ESCGridSelected : ESCBackground));
    pDC->SetTextColor(GetViewColor(ESCText));
    const wchar_t* pszText = GetText();
    const CSize sizeText = pDC->GetTextExtent(pszText, (int)wcslen(pszText));
    CRect rcText = rect;
    // Half the spare height goes above the text: 14 high text in a cell of 20 starts 3 lower.
    // Taller text gives a negative shift and starts above the cell.
    rcText.top = rect.top + (rect.Height() - sizeText.cy) / 2;
    pDC->DrawText(pszText, -1, rcText, GetFormat() | DT_CENTER | DT_VCENTER | DT_BOTTOM | DT_NOPREFIX);
    pDC->RestoreDC(nSavedDC);
    return bResult;
}

void CGridCellCheck::OnClick(CPoint point)
{
    CGridCtrl* pGrid = GetGrid();
    if (pGrid == NULL)
    {
        return;
    }
    // The point arrives relative to the cell, while the grid and the box work in grid coordinates:
    // (5,8) in a cell at (100,40) becomes (105,48).
    point += m_rect.TopLeft();
    const CCellID cell = pGrid->GetCellFromPt(point, TRUE);
    if (!GetCheckPlacement().PtInRect(point))
    {
        return;
    }
    m_bChecked = !m_bChecked;
    if (!IsIoViewRelative())
    {
        checkcell::InvalidateCell(pGrid, m_rect);
        return;
    }

    IIoViewBase* pView = GetIoView();
    if (cell.row == 0 && cell.col == 0)
    {
        // The header box: every row's column-0 check cell follows it (cells of other classes
        // are left alone).
        const CGridCellCheck* pHeader = DYNAMIC_DOWNCAST(CGridCellCheck, pGrid->GetCell(0, 0));
        const int bState = pHeader != NULL ? pHeader->GetCheck() : m_bChecked;
        // Starts below the header, which has already been toggled.
        for (int nRow = 1; nRow < pGrid->GetRowCount(); ++nRow)
        {
            CGridCellCheck* pRowCell = DYNAMIC_DOWNCAST(CGridCellCheck, pGrid->GetCell(nRow, 0));
            if (pRowCell == NULL)
            {
                continue;
            }
            pRowCell->SetCheck(bState);
            if (pView != NULL)
            {
                pView->SendInfomation((unsigned long)bState, nRow, 0);
            }
        }
    }
    // The header never gets here with row 0; its loop has already told the view about each row.
    if (cell.row >= 1 && pView != NULL)
    {
        pView->SendInfomation((unsigned long)m_bChecked, cell.row, cell.col);
    }
}
