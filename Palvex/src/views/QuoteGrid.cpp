/*
 * Gives each new cell the class its column calls for, and finds cells by storage column whatever
 * order the columns are shown in. CreateCell depends on the modes set through SetSymbolColumns, so
 * these have to be set before rows are inserted.
 */
#include "views/QuoteGrid.h"

#include <Trevix/GridCellSymbol.h>

CGridCellBase* CQuoteGrid::CreateCell(int nRow, int nCol)
{
    // Fixed rows and columns beyond the end of m_showSymbol get the base class's plain cell.
    const bool symbol = nRow >= GetFixedRowCount() && nCol >= 0 && nCol < static_cast<int>(m_showSymbol.size())
                        && m_showSymbol[nCol] >= 0;
    if (!symbol)
        return CGridCtrlSys::CreateCell(nRow, nCol);
    // The grid's own making of a cell, with the sign-coloured class for the moment.
    CRuntimeClass* plain = m_pRtcDefault;
    // The base class makes its cells from m_pRtcDefault; unless it is put back after the call,
    // later plain columns would get sign-coloured cells too.
    m_pRtcDefault = RUNTIME_CLASS(CGridCellSymbol);
    CGridCellBase* cell = CGridCtrlSys::CreateCell(nRow, nCol);
    m_pRtcDefault = plain;
    if (CGridCellSymbol* made = dynamic_cast<CGridCellSymbol*>(cell))
        made->SetShowSymbol(m_showSymbol[nCol]);
    return cell;
}

CGridCellBase* CQuoteGrid::GetStorageCell(int nRow, int nStorageCol) const
{
    if (nRow < 0 || nRow >= GetRowCount() || GetVirtualMode() || m_RowData[nRow] == nullptr)
        return nullptr;
    const GRID_ROW& cells = *m_RowData[nRow];
    return nStorageCol >= 0 && nStorageCol < cells.GetSize() ? cells.GetAt(nStorageCol) : nullptr;
}

// Searches the column order backwards from its value: with the order {2, 0, 1}, storage column 0
// is shown at display column 1.
int CQuoteGrid::DisplayColumn(int nStorageCol) const
{
    const std::vector<int>& order = GetColumnOrder();
    for (size_t i = 0; i < order.size(); ++i)
    {
        if (order[i] == nStorageCol)
            return static_cast<int>(i);
    }
    return -1;
}
