// CGridCtrl: sorting the rows by one column. Normal mode moves the cells of whole rows with a
// quicksort; virtual mode reorders the row-order vector with a stable sort.
#include <Trevix/GridCtrl.h>

#include <fw/WaitCursor.h>

#include <algorithm>
#include <cfloat>

// The overload that takes a row range does the sorting; the shorter ones pick a comparison
// function, record the sort column and direction, drop the selection and focus, and hand over the
// rows below the fixed ones. In normal mode the comparison gets two cells and returns a negative,
// zero or positive number. In virtual mode it gets only two row numbers, so the column and the
// grid are left in members just before the sort. ReSort runs the sort again with the recorded
// direction.
BOOL CGridCtrl::SortTextItems(int nCol, BOOL bAscending, LPARAM data)
{
    return SortItems(pfnCellTextCompare, nCol, bAscending, data);
}

BOOL CGridCtrl::SortItems(int nCol, BOOL bAscending, LPARAM data)
{
    SetSortColumn(nCol);
    SetSortAscending(bAscending);
    ResetSelectedRange();
    SetFocusCell(-1, -1);

    // The first data row tells numbers from texts: a cell given a float key sorts by it.
    CGridCellBase* pSample = GetCell(GetFixedRowCount(), nCol);
    // FLT_MAX means that the cell has no float key. Only this one cell is tested, so a text in the
    // first data row makes the whole column sort as text, even if numbers follow.
    if (pSample != NULL && pSample->GetCompareFloat() != FLT_MAX)
    {
        m_pfnCompare = pfnCellNumericCompare;
    }
    else
    {
        m_pfnCompare = pfnCellTextCompare;
    }
    return SortItems(m_pfnCompare, nCol, bAscending, data);
}

BOOL CGridCtrl::SortItems(PFNLVCOMPARE pfnCompare, int nCol, BOOL bAscending, LPARAM data)
{
    SetSortColumn(nCol);
    SetSortAscending(bAscending);
    ResetSelectedRange();
    SetFocusCell(-1, -1);
    return SortItems(pfnCompare, nCol, bAscending, data, GetFixedRowCount(), -1);
}

// Returns FALSE when the column is out of range, the range holds fewer than two rows or there is
// no comparison function. In virtual mode low and high serve only that check: everything after the
// fixed rows is sorted.
BOOL CGridCtrl::SortItems(PFNLVCOMPARE pfnCompare, int nCol, BOOL bAscending, LPARAM data, int low, int high)
{
    if (nCol < 0 || nCol >= GetColumnCount())
    {
        return FALSE;
    }
    if (high == -1)
    {
        high = GetRowCount() - 1;
    }
    if (low >= high)
    {
        return FALSE;
    }

    if (GetVirtualMode())
    {
        if (m_pfnVirtualCompare == NULL)
        {
            return FALSE;
        }
        m_nDragColumn = m_arColOrder[nCol];
        m_This = this;
        const int nFixed = std::min(GetFixedRowCount(), (int)m_arRowOrder.size());
        PVIRTUALCOMPARE pfnLess = m_pfnVirtualCompare;
        auto less = [pfnLess](int nRow1, int nRow2) { return pfnLess(nRow1, nRow2); };
        if (bAscending)
        {
            std::stable_sort(m_arRowOrder.begin() + nFixed, m_arRowOrder.end(), less);
        }
        else
        {
            // Sorting the reversed range upwards leaves the rows descending, and equal rows still
            // keep their order. Keys 1, 3, 2 are read backwards as 2, 3, 1, sorted to 1, 2, 3 and
            // so stand as 3, 2, 1.
            std::stable_sort(m_arRowOrder.rbegin(), m_arRowOrder.rend() - nFixed, less);
        }
        return TRUE;
    }

    if (pfnCompare == NULL)
    {
        return FALSE;
    }
    // The pivot is held as a cell, not as a row number, because the swaps below can move its row.
    const LPARAM pivot = (LPARAM)GetCell((low + high) / 2, nCol);
    auto compare = [&](int nRow, LPARAM other) { return pfnCompare((LPARAM)GetCell(nRow, nCol), other, data); };
    int i = low;
    int j = high;
    while (i <= j)
    {
        if (bAscending)
        {
            while (i < high && compare(i, pivot) < 0)
                ++i;
            while (j > low && compare(j, pivot) > 0)
                --j;
        }
        else
        {
            while (i < high && compare(i, pivot) > 0)
                ++i;
            while (j > low && compare(j, pivot) < 0)
                --j;
        }
        if (i <= j)
        {
            // Rows with equal keys are not swapped, but both indexes still move on, so the loop
            // ends.
            if (compare(i, (LPARAM)GetCell(j, nCol)) != 0)
            {
                SwapRows(i, j);
            }
            ++i;
            --j;
        }
    }
    if (low < j)
    {
        SortItems(pfnCompare, nCol, bAscending, data, low, j);
    }
    if (i < high)
    {
        SortItems(pfnCompare, nCol, bAscending, data, i, high);
    }
    return TRUE;
}

void CGridCtrl::SwapRows(int nRow1, int nRow2)
{
    for (int col = 0; col < GetColumnCount(); col++)
    {
        CGridCellBase* pCell1 = GetCell(nRow1, col);
        CGridCellBase* pCell2 = GetCell(nRow2, col);
        SetCell(nRow1, col, pCell2);
        SetCell(nRow2, col, pCell1);
    }
    // The height belongs to the row's content and has to travel with the cells.
    const UINT nHeight = m_arRowHeights[nRow1];
    m_arRowHeights[nRow1] = m_arRowHeights[nRow2];
    m_arRowHeights[nRow2] = nHeight;
}

int CALLBACK CGridCtrl::pfnCellTextCompare(LPARAM lParam1, LPARAM lParam2, LPARAM /*lParamSort*/)
{
    CGridCellBase* pCell1 = (CGridCellBase*)lParam1;
    CGridCellBase* pCell2 = (CGridCellBase*)lParam2;
    if (pCell1 == NULL || pCell2 == NULL)
    {
        return 0;
    }
    // CompareStringW answers 1, 2 or 3 for less, equal and greater; taking 2 away gives -1, 0 or
    // 1.
    return ::CompareStringW(LOCALE_SYSTEM_DEFAULT, 0, pCell1->GetText(), -1, pCell2->GetText(), -1) - 2;
}

int CALLBACK CGridCtrl::pfnCellNumericCompare(LPARAM lParam1, LPARAM lParam2, LPARAM /*lParamSort*/)
{
    CGridCellBase* pCell1 = (CGridCellBase*)lParam1;
    CGridCellBase* pCell2 = (CGridCellBase*)lParam2;
    if (pCell1 == NULL || pCell2 == NULL)
    {
        return 0;
    }
    const float f1 = pCell1->GetCompareFloat();
    const float f2 = pCell2->GetCompareFloat();
    if (f1 < f2)
    {
        return -1;
    }
    return (f1 == f2) ? 0 : 1;
}

void CGridCtrl::ReSort()
{
    ReSort(GetSortColumn());
}

void CGridCtrl::ReSort(int nCol)
{
    if (!GetHeaderSort())
    {
        return;
    }
    CWaitCursor waiting;
    if (nCol >= 0 && nCol < GetColumnCount())
    {
        SortItems(nCol, GetSortAscending(), 0);
        if (GetSafeHwnd() != NULL)
        {
            Invalidate(TRUE);
        }
    }
}
