#pragma once
// CCellID: the address of one grid cell, a row and a column counted from 0 over all rows and
// columns, fixed ones included. A negative component names no cell; the default is (-1, -1).
// A plain value: no virtual table, no heap storage. IsValid does not look at any grid's size;
// CGridCtrl::IsValid adds the bounds.
#include <Trevix/TrevixApi.h>
#include <fw/Core.h>

class TREVIX_API CCellID
{
public:
    int row;
    int col;

    CCellID(int nRow = -1, int nCol = -1) : row(nRow), col(nCol) {}
    CCellID(const CCellID& other) = default;
    CCellID& operator=(const CCellID& other) = default;
    CCellID& operator=(CCellID&& other) = default;

    int IsValid() const { return (row >= 0 && col >= 0) ? TRUE : FALSE; }

    int operator==(const CCellID& other) const { return (row == other.row && col == other.col) ? TRUE : FALSE; }
    int operator!=(const CCellID& other) const { return operator==(other) ? FALSE : TRUE; }

    // Row first, then column: the key order of the grid's ordered sets of cells.
    bool operator<(const CCellID& other) const
    {
        return row < other.row || (row == other.row && col < other.col);
    }
};
