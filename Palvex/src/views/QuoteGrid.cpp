#include "views/QuoteGrid.h"

#include <Trevix/GridCellSymbol.h>

CGridCellBase* CQuoteGrid::CreateCell(int nRow, int nCol)
{
    const bool symbol = nRow >= GetFixedRowCount() && nCol >= 0 && nCol < static_cast<int>(m_showSymbol.size())
                        && m_showSymbol[nCol] >= 0;
    if (!symbol)
        return CGridCtrlSys::CreateCell(nRow, nCol);
    // The grid's own making of a cell, with the sign-coloured class for the moment.
    CRuntimeClass* plain = m_pRtcDefault;
    m_pRtcDefault = RUNTIME_CLASS(CGridCellSymbol);
    CGridCellBase* cell = CGridCtrlSys::CreateCell(nRow, nCol);
    m_pRtcDefault = plain;
    if (CGridCellSymbol* made = dynamic_cast<CGridCellSymbol*>(cell))
        made->SetShowSymbol(m_showSymbol[nCol]);
    return cell;
}
