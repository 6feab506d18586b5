// CGridCtrlNormal: the virtual-mode cell of the default class and the corner scrolling. The class
// handles no window message of its own: its map chains to the grid's.
#include <Trevix/GridCtrlNormal.h>
#include <fw/MessageMap.h>

#include "GridNormalShared.h"

// Adds a shared scratch cell and guarded scrolling to the base grid. In virtual mode GetCell
// copies the base's cell into the one object behind m_pVirtualCell, so a returned pointer keeps
// its contents only until the next GetCell on that grid. The constructor makes this cell, a change
// of default class replaces it and the destructor deletes it. The Ensure methods test m_bAllowDraw
// or hand it to the shared helpers.
IMPLEMENT_DYNCREATE(CGridCtrlNormal, CGridCtrl)

BEGIN_MESSAGE_MAP(CGridCtrlNormal, CGridCtrl)
END_MESSAGE_MAP()

CGridCtrlNormal::CGridCtrlNormal(int nRows, int nCols, int nFixedRows, int nFixedCols)
    : CGridCtrl(nRows, nCols, nFixedRows, nFixedCols), m_pVirtualCell(NULL)
{
    m_pVirtualCell = gridnormal::NewBoundCell(m_pRtcDefault, this);
}

CGridCtrlNormal::~CGridCtrlNormal()
{
    delete m_pVirtualCell;
    m_pVirtualCell = NULL;
}

CGridCellBase* CGridCtrlNormal::GetCell(int nRow, int nCol) const
{
    CGridCellBase* pCell = CGridCtrl::GetCell(nRow, nCol);
    // Outside virtual mode the caller gets the base's own cell, and a missing cell stays NULL
    // instead of being copied.
    if (pCell == NULL || !m_bVirtualMode || m_pVirtualCell == NULL)
    {
        return pCell;
    }
    *m_pVirtualCell = *pCell;
    return m_pVirtualCell;
}

BOOL CGridCtrlNormal::SetDefaultCellType(CRuntimeClass* pRuntimeClass)
{
    if (!CGridCtrl::SetDefaultCellType(pRuntimeClass))
    {
        return FALSE;
    }
    // Replaced only once the base has taken the class, so a refused class leaves the old cell in
    // use.
    delete m_pVirtualCell;
    m_pVirtualCell = gridnormal::NewBoundCell(pRuntimeClass, this);
    return TRUE;
}

BOOL CGridCtrlNormal::DeleteNonFixedRows()
{
    if (!CGridCtrl::DeleteNonFixedRows())
    {
        return FALSE;
    }
    SetScrollPos32(SB_VERT, 0, FALSE);
    SetScrollPos32(SB_HORZ, 0, FALSE);
    return TRUE;
}

void CGridCtrlNormal::EnsureVisible(int nRow, int nCol)
{
    if (m_bAllowDraw && IsValid(nRow, nCol))
    {
        CGridCtrl::EnsureVisible(nRow, nCol);
    }
}

void CGridCtrlNormal::EnsureVisible(const CCellID& cell)
{
    EnsureVisible(cell.row, cell.col);
}

unsigned long CGridCtrlNormal::EnsureTopLeftCell(int nRow, int nCol)
{
    return gridnormal::ScrollToTopLeft(*this, m_bAllowDraw, nRow, nCol);
}

unsigned long CGridCtrlNormal::EnsureTopLeftCell(const CCellID& cell)
{
    return EnsureTopLeftCell(cell.row, cell.col);
}

unsigned long CGridCtrlNormal::EnsureBottomRightCell(int nRow, int nCol)
{
    return gridnormal::ScrollToBottomRight(*this, m_bAllowDraw, nRow, nCol, [this] { return IsVisibleVScroll(); });
}

unsigned long CGridCtrlNormal::EnsureBottomRightCell(const CCellID& cell)
{
    return EnsureBottomRightCell(cell.row, cell.col);
}

CCellRange CGridCtrlNormal::GetVisibleNonFixedCellRange(LPRECT pRect, BOOL bForceRecalc)
{
    // The last argument is fixed to TRUE here; CGridCtrlNormalSys lets its caller choose it.
    return CGridCtrl::GetVisibleNonFixedCellRange(pRect, bForceRecalc, TRUE);
}
