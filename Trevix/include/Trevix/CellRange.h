#pragma once
// CCellRange: a rectangular block of grid cells given by its inclusive minimum and maximum row
// and column. Any four values are stored as given (nothing is normalised); IsValid tells whether
// they name a block. The default (-1, -1, -1, -1) is not valid and its Count is 1, which the cells
// read as "not merged". A plain value: no virtual table, no heap storage.
#include <Trevix/CellID.h>

class TREVIX_API CCellRange
{
public:
    CCellRange(int nMinRow = -1, int nMinCol = -1, int nMaxRow = -1, int nMaxCol = -1)
    {
        Set(nMinRow, nMinCol, nMaxRow, nMaxCol);
    }
    CCellRange(const CCellRange& other) = default;

    void Set(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol)
    {
        m_nMinRow = nMinRow;
        m_nMinCol = nMinCol;
        m_nMaxRow = nMaxRow;
        m_nMaxCol = nMaxCol;
    }

    int GetMinRow() const { return m_nMinRow; }
    void SetMinRow(int nMinRow) { m_nMinRow = nMinRow; }
    int GetMinCol() const { return m_nMinCol; }
    void SetMinCol(int nMinCol) { m_nMinCol = nMinCol; }
    int GetMaxRow() const { return m_nMaxRow; }
    void SetMaxRow(int nMaxRow) { m_nMaxRow = nMaxRow; }
    int GetMaxCol() const { return m_nMaxCol; }
    void SetMaxCol(int nMaxCol) { m_nMaxCol = nMaxCol; }

    int IsValid() const
    {
        return (m_nMinRow >= 0 && m_nMinCol >= 0 && m_nMaxRow >= 0 && m_nMaxCol >= 0
                && m_nMinRow <= m_nMaxRow && m_nMinCol <= m_nMaxCol) ? TRUE : FALSE;
    }

    // Inclusive bounds; the range itself is not checked for validity.
    int InRange(int nRow, int nCol) const
    {
        return (m_nMinRow <= nRow && nRow <= m_nMaxRow && m_nMinCol <= nCol && nCol <= m_nMaxCol) ? TRUE : FALSE;
    }
    int InRange(const CCellID& cell) const { return InRange(cell.row, cell.col); }

    CCellID GetTopLeft() const { return CCellID(m_nMinRow, m_nMinCol); }
    int GetRowSpan() const { return m_nMaxRow - m_nMinRow + 1; }
    int GetColSpan() const { return m_nMaxCol - m_nMinCol + 1; }
    // Straight from the bounds, so an invalid range may count 1 or even a negative number.
    int Count() const { return GetRowSpan() * GetColSpan(); }

    // The overlap of the two ranges; disjoint ranges give a range whose IsValid is FALSE.
    CCellRange Intersect(const CCellRange& other) const
    {
        return CCellRange(m_nMinRow > other.m_nMinRow ? m_nMinRow : other.m_nMinRow,
                          m_nMinCol > other.m_nMinCol ? m_nMinCol : other.m_nMinCol,
                          m_nMaxRow < other.m_nMaxRow ? m_nMaxRow : other.m_nMaxRow,
                          m_nMaxCol < other.m_nMaxCol ? m_nMaxCol : other.m_nMaxCol);
    }

    void operator=(const CCellRange& other)
    {
        if (this != &other)
        {
            Set(other.m_nMinRow, other.m_nMinCol, other.m_nMaxRow, other.m_nMaxCol);
        }
    }

    int operator==(const CCellRange& other) const
    {
        return (m_nMinRow == other.m_nMinRow && m_nMinCol == other.m_nMinCol
                && m_nMaxRow == other.m_nMaxRow && m_nMaxCol == other.m_nMaxCol) ? TRUE : FALSE;
    }
    int operator!=(const CCellRange& other) const { return operator==(other) ? FALSE : TRUE; }

private:
    int m_nMinRow;
    int m_nMinCol;
    int m_nMaxRow;
    int m_nMaxCol;
};
