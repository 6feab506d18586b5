// CGridCtrl: mouse handling and the clicks on fixed rows and columns.
#include <Trevix/GridCtrl.h>

CPoint CGridCtrl::GetPointClicked(int nRow, int nCol, const CPoint& point)
{
    CPoint origin;
    if (!GetCellOrigin(nRow, nCol, &origin))
    {
        return CPoint(0, 0);
    }
    return CPoint(point.x - origin.x, point.y - origin.y);
}

// ---- The window's default processing until the mouse code joins ----------------------------------

void CGridCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
}

void CGridCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
}

void CGridCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
}

LRESULT CGridCtrl::OnMouseLeave(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return Default();
}

void CGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CGridCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonDown(nFlags, point);
}

void CGridCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonUp(nFlags, point);
}

BOOL CGridCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    return CWnd::OnMouseWheel(nFlags, zDelta, pt);
}

void CGridCtrl::OnFixedRowClick(CCellID& /*cell*/, CPoint /*point*/)
{
}

void CGridCtrl::OnFixedColumnClick(CCellID& /*cell*/, CPoint /*point*/)
{
}
