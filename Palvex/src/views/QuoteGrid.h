#pragma once
// CQuoteGrid: the quote board's grid. The price columns' cells of its rows are sign-coloured from
// the moment they are made, so that a tab of thousands of rows makes each cell once instead of a
// plain one that is then replaced.
#include <Trevix/GridCtrlSys.h>

#include <vector>

class CQuoteGrid : public CGridCtrlSys
{
public:
    // The sign mode of each column's sign-coloured cells (GRIDCELLSYMBOL_*), or -1 for a column of
    // plain cells.
    void SetSymbolColumns(std::vector<long> showSymbol) { m_showSymbol = std::move(showSymbol); }
    // A column is its storage column, the one its cells were made for (and their class chosen
    // by), wherever the column order shows it: its cell in a row, and the display column that
    // shows it (-1 for none).
    CGridCellBase* GetStorageCell(int nRow, int nStorageCol) const;
    int DisplayColumn(int nStorageCol) const;

protected:
    CGridCellBase* CreateCell(int nRow, int nCol) override;

private:
    std::vector<long> m_showSymbol;
};
