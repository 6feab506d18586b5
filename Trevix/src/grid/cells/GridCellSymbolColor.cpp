// CGridCellSymbolColor: the sign-coloured cell with colours of its own.
#include <Trevix/GridCellSymbolColor.h>

// Supplies its own three colours to the sign logic of CGridCellSymbol instead of asking the view.
// Empty and unsigned text both use m_crKeepOwn, so the base's m_crKeep has no effect on this Draw.
// All three colours start as white.
IMPLEMENT_DYNCREATE(CGridCellSymbolColor, CGridCellSymbol)

namespace
{
const COLORREF kWhite = 0xFFFFFF;
}

CGridCellSymbolColor::CGridCellSymbolColor() : m_crKeepOwn(kWhite), m_crRise(kWhite), m_crFall(kWhite)
{
}

CGridCellSymbolColor::~CGridCellSymbolColor()
{
}

CGridCellSymbolColor& CGridCellSymbolColor::operator=(const CGridCellSymbolColor& cell)
{
    if (this == &cell)
    {
        return *this;
    }
    CGridCellSymbol::operator=(cell);
    m_crKeepOwn = cell.m_crKeepOwn;
    m_crRise = cell.m_crRise;
    m_crFall = cell.m_crFall;
    return *this;
}

BOOL CGridCellSymbolColor::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd)
{
    return DrawSigned(pDC, nRow, nCol, rect, bEraseBkgnd, m_crKeepOwn, m_crRise, m_crFall, m_crKeepOwn);
}
