// CGridCtrl: row heights and column widths, fitting them to the cells' contents, stretching them
// over the client area, and the mode switches that reset sizes or repaint. Widths are stored by
// storage column; every operation here reaches them through the column order, so a display
// column keeps its width when the columns are reordered.
#include <Trevix/GridCtrl.h>
#include <Trevix/FontFactory.h>

#include <algorithm>

namespace
{
// A window DC released when the measurement ends.
class CGridMeasureDC
{
public:
    // The DC is taken only if the window exists, so Get returns NULL for a grid without one and a
    // measuring method has to check for that before it measures.
    explicit CGridMeasureDC(CWnd* pWnd) : m_pWnd(pWnd), m_pDC(pWnd->GetSafeHwnd() != NULL ? pWnd->GetDC() : NULL) {}
    ~CGridMeasureDC()
    {
        if (m_pDC != NULL)
        {
            m_pWnd->ReleaseDC(m_pDC);
        }
    }
    CDC* Get() const { return m_pDC; }

private:
    CWnd* m_pWnd;
    CDC* m_pDC;
};

// How many rows or columns from nFirst up to nCount are shown (a size other than 0).
template <typename SizeOf>
int CountShown(int nFirst, int nCount, SizeOf sizeOf)
{
    int nShown = 0;
    for (int band = nFirst; band < nCount; band++)
    {
        if (sizeOf(band) != 0)
            nShown++;
    }
    return nShown;
}

// Spreads difference pixels over the nShown shown rows or columns from nFirst: each takes an equal
// share, then the pixels left over go one by one to the first ones (a hidden one takes none).
template <typename SizeOf, typename SetSize>
void SpreadOverShown(int nFirst, int nCount, int nShown, long difference, SizeOf sizeOf, SetSize setSize)
{
    // nShown must not be 0 because it divides here; both callers return before that. The division
    // cuts toward zero and the rest is handed out by sign: 103 pixels over 4 shown bands give 25
    // each and 1 more to the first three, while -103 takes 25 from each and 1 more from the first
    // three.
    const int nShare = (int)(difference / nShown);
    for (int band = nFirst; band < nCount; band++)
    {
        if (sizeOf(band) != 0)
            setSize(band, sizeOf(band) + nShare);
    }
    const int nStep = (difference <= 0) ? -1 : 1;
    const int nRemainder = (int)((difference <= 0 ? -difference : difference) % nShown);
    for (int band = nFirst; band < nFirst + nRemainder && band < nCount; band++)
    {
        if (sizeOf(band) != 0)
            setSize(band, sizeOf(band) + nStep);
    }
}
} // namespace

// ---- Sizes ---------------------------------------------------------------------------------------

int CGridCtrl::GetRowHeight(int nRow) const
{
    // A result of -1 marks a row outside the grid, which is not the same as 0, the height of a
    // hidden row.
    if (nRow < 0 || nRow >= m_nRows || nRow >= m_arRowHeights.GetSize())
    {
        return -1;
    }
    return (int)m_arRowHeights[nRow];
}

int CGridCtrl::GetColumnWidth(int nCol) const
{
    if (nCol < 0 || nCol >= m_nCols)
    {
        return -1;
    }
    // nCol is a display position and has to be turned into a storage index first. With a column
    // order of 2, 0, 1, display column 0 reads m_arColWidths[2].
    const int nStorage = m_arColOrder[nCol];
    if (nStorage < 0 || nStorage >= m_arColWidths.GetSize())
    {
        return -1;
    }
    return (int)m_arColWidths[nStorage];
}

BOOL CGridCtrl::SetRowHeight(int nRow, int height)
{
    if (nRow < 0 || nRow >= m_nRows || height < 0)
    {
        return FALSE;
    }
    // A height of 0 is accepted and hides the row. Each call resets the scroll bars, which is why
    // the loops over many rows write m_arRowHeights themselves and reset the bars once at the end.
    m_arRowHeights[nRow] = (UINT)height;
    ResetScrollBars();
    return TRUE;
}

BOOL CGridCtrl::SetColumnWidth(int nCol, int width)
{
    if (nCol < 0 || nCol >= m_nCols || width < 0)
    {
        return FALSE;
    }
    m_arColWidths[m_arColOrder[nCol]] = (UINT)width;
    ResetScrollBars();
    return TRUE;
}

long CGridCtrl::GetVirtualWidth() const
{
    long width = 0;
    for (int col = 0; col < m_nCols; col++)
        width += GetColumnWidth(col);
    return width;
}

long CGridCtrl::GetVirtualHeight() const
{
    long height = 0;
    for (int row = 0; row < m_nRows; row++)
        height += GetRowHeight(row);
    return height;
}

int CGridCtrl::GetFixedRowHeight() const
{
    int height = 0;
    for (int row = 0; row < m_nFixedRows; row++)
        height += GetRowHeight(row);
    return height;
}

int CGridCtrl::GetFixedColumnWidth() const
{
    int width = 0;
    for (int col = 0; col < m_nFixedCols; col++)
        width += GetColumnWidth(col);
    return width;
}

CSize CGridCtrl::GetTextExtent(int nRow, int nCol, const wchar_t* str)
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
    {
        return CSize(0, 0);
    }
    return pCell->GetTextExtent(str, NULL);
}

// Measures a sample in pFont on the screen DC, so no grid window is needed. With bSingle the size
// of one character is returned as measured; otherwise only the height of the nine characters is
// used and the width is taken as nine times that height, so a height of 16 gives 144 by 20.
CSize CGridCtrl::GetColumuExtent(const LOGFONTW* pFont, bool bSingle)
{
    if (pFont == NULL)
    {
        return CSize(0, 0);
    }
    HFONT hFont = ::CreateFontIndirectW(pFont);
    HDC hDC = ::GetDC(NULL);
    HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    SIZE size = {0, 0};
    if (bSingle)
    {
        ::GetTextExtentPoint32W(hDC, L"一", 1, &size);
    }
    else
    {
        ::GetTextExtentPoint32W(hDC, L"一二三四五六七八九", 9, &size);
        size.cx = 9 * size.cy;
        size.cy += 4;
    }
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(NULL, hDC);
    ::DeleteObject(hFont);
    return CSize(size.cx, size.cy);
}

// ---- Fitting to contents -------------------------------------------------------------------------

void CGridCtrl::MeasuredRows(UINT nAutoSizeStyle, int& nFirstRow, int& nLastRow) const
{
    // Both bounds are inclusive. With 2 fixed rows out of 10, header and data together give 0 to
    // 9, header alone 0 to 1 and data alone 2 to 9; with neither flag the last row comes before
    // the first and the callers' loops do not run.
    const UINT nStyle = (nAutoSizeStyle == GVS_DEFAULT) ? (UINT)m_nAutoSizeColumnStyle : nAutoSizeStyle;
    nFirstRow = (nStyle & GVS_HEADER) ? 0 : m_nFixedRows;
    nLastRow = (nStyle & GVS_DATA) ? m_nRows - 1 : m_nFixedRows - 1;
}

// Returns the width the column's unmerged cells need, or 0 if the column is hidden or outside the
// grid or there is no window to measure with. It is not a pure query: a merged block that is too
// narrow is widened on the spot.
int CGridCtrl::GetColumnVirtualWidth(int nCol, UINT nAutoSizeStyle)
{
    if (nCol < 0 || nCol >= m_nCols || GetColumnWidth(nCol) <= 0)
    {
        return 0;
    }
    CGridMeasureDC dc(this);
    if (dc.Get() == NULL)
    {
        return 0;
    }
    int nFirstRow = 0;
    int nLastRow = 0;
    MeasuredRows(nAutoSizeStyle, nFirstRow, nLastRow);
    if (m_bVirtualMode)
    {
        // In virtual mode the range about to be read is announced to the parent, and a range of
        // -1s follows after the loop, so no return may be put between the two.
        SendCacheHintToParent(CCellRange(nFirstRow, nCol, nLastRow, nCol));
    }
    int width = 0;
    for (int row = nFirstRow; row <= nLastRow; row++)
    {
        CGridCellBase* pCell = GetCell(row, nCol);
        if (pCell == NULL)
        {
            continue;
        }
        const CSize size = pCell->GetCellExtent(dc.Get());
        if (pCell->IsMerged())
        {
            // A block too narrow for its contents widens its last column instead.
            const CCellRange range = pCell->GetMergeRange();
            const int nMergeWidth = GetMergeCellWidth(CCellID(row, nCol));
            if (nMergeWidth > 0 && nMergeWidth < size.cx && GetCell(GetMergeCellID(CCellID(row, nCol))) != NULL)
            {
                const int nLast = range.GetMaxCol();
                // For a block 100 wide with contents 130 wide, the last column grows by 30.
                SetColumnWidthRaw(nLast, GetColumnWidth(nLast) + (size.cx - nMergeWidth));
            }
            // A merged cell does not count for this column's own width, or one column would grow
            // to hold what spans several.
            continue;
        }
        width = std::max(width, (int)size.cx);
    }
    if (m_bVirtualMode)
    {
        SendCacheHintToParent(CCellRange(-1, -1, -1, -1));
    }
    // A column whose cells need no width gets the default cell's width, since 0 would hide it.
    return width > 0 ? width : m_cellDefault.GetWidth();
}

BOOL CGridCtrl::AutoSizeColumn(int nCol, UINT nAutoSizeStyle, BOOL bResetScroll)
{
    if (nCol < 0 || nCol >= m_nCols)
    {
        return FALSE;
    }
    SetColumnWidthRaw(nCol, GetColumnVirtualWidth(nCol, nAutoSizeStyle));
    if (bResetScroll)
    {
        ResetScrollBars();
    }
    return TRUE;
}

void CGridCtrl::AutoSizeColumns(UINT nAutoSizeStyle)
{
    for (int col = 0; col < m_nCols; col++)
    {
        if (GetColumnWidth(col) > 0)
        {
            AutoSizeColumn(col, nAutoSizeStyle, FALSE);
        }
    }
    ResetScrollBars();
}

// Fits the column but keeps at least fRatio of its present width: at 80 wide and a ratio of 0.5,
// contents of 30 give 40 and contents of 95 give 95. As the floor comes from the current width,
// repeated calls can shrink the column step by step. Unlike GetColumnVirtualWidth it counts merged
// cells with their full extent.
BOOL CGridCtrl::AutoSizeColumnlv(const float& fRatio, int nCol, UINT nAutoSizeStyle, BOOL bResetScroll)
{
    if (nCol < 0 || nCol >= m_nCols || GetColumnWidth(nCol) <= 0)
    {
        return FALSE;
    }
    CGridMeasureDC dc(this);
    if (dc.Get() == NULL)
    {
        return FALSE;
    }
    const int nMinimum = (int)((float)GetColumnWidth(nCol) * fRatio);
    int nFirstRow = 0;
    int nLastRow = 0;
    MeasuredRows(nAutoSizeStyle, nFirstRow, nLastRow);
    if (m_bVirtualMode)
    {
        SendCacheHintToParent(CCellRange(nFirstRow, nCol, nLastRow, nCol));
    }
    int width = 0;
    for (int row = nFirstRow; row <= nLastRow; row++)
    {
        CGridCellBase* pCell = GetCell(row, nCol);
        if (pCell != NULL)
        {
            width = std::max(width, (int)pCell->GetCellExtent(dc.Get()).cx);
        }
    }
    if (m_bVirtualMode)
    {
        SendCacheHintToParent(CCellRange(-1, -1, -1, -1));
    }
    if (width <= 0)
    {
        width = m_cellDefault.GetWidth();
    }
    SetColumnWidthRaw(nCol, std::max(width, nMinimum));
    if (bResetScroll)
    {
        ResetScrollBars();
    }
    return TRUE;
}

void CGridCtrl::AutoSizeColumnslv(const float& fRatio, UINT nAutoSizeStyle)
{
    for (int col = 0; col < m_nCols; col++)
    {
        if (GetColumnWidth(col) > 0)
        {
            AutoSizeColumnlv(fRatio, col, nAutoSizeStyle, FALSE);
        }
    }
    ResetScrollBars();
}

// Sets the row to its tallest cell, or to the default cell's height when row heights are fixed or
// no cell in the row needs any height. A hidden row is refused and stays hidden.
BOOL CGridCtrl::AutoSizeRow(int nRow, BOOL bResetScroll)
{
    if (nRow < 0 || nRow >= m_nRows || GetRowHeight(nRow) <= 0)
    {
        return FALSE;
    }
    CGridMeasureDC dc(this);
    if (dc.Get() == NULL)
    {
        return FALSE;
    }
    if (m_bVirtualMode)
    {
        SendCacheHintToParent(CCellRange(nRow, 0, nRow, m_nCols - 1));
    }
    int height = 0;
    if (IsRowHeightFixed())
    {
        height = m_cellDefault.GetHeight();
    }
    else
    {
        for (int col = 0; col < m_nCols; col++)
        {
            CGridCellBase* pCell = GetCell(nRow, col);
            if (pCell != NULL)
            {
                height = std::max(height, (int)pCell->GetCellExtent(dc.Get()).cy);
            }
        }
    }
    if (height <= 0)
    {
        height = m_cellDefault.GetHeight();
    }
    m_arRowHeights[nRow] = (UINT)height;
    if (m_bVirtualMode)
    {
        SendCacheHintToParent(CCellRange(-1, -1, -1, -1));
    }
    if (bResetScroll)
    {
        ResetScrollBars();
    }
    return TRUE;
}

void CGridCtrl::AutoSizeRows()
{
    for (int row = 0; row < m_nRows; row++)
    {
        if (GetRowHeight(row) > 0)
        {
            AutoSizeRow(row, FALSE);
        }
    }
    ResetScrollBars();
}

void CGridCtrl::AutoSizeAllRows()
{
    AutoSizeRows();
    if (m_nRows > 0 && GetSafeHwnd() != NULL)
    {
        CRect rect;
        GetClientRect(rect);
        long sum = 0;
        bool bFilled = false;
        for (int row = 0; row < m_nRows; row++)
        {
            sum += GetRowHeight(row);
            if (sum >= rect.Height())
            {
                bFilled = true;
                break;
            }
        }
        if (!bFilled)
        {
            // The free height is shared out; the fractions are lost.
            const double share = (double)(rect.Height() - sum) / m_nRows;
            for (int row = 0; row < m_nRows; row++)
            {
                // With a client height of 300 and 8 rows summing to 250 the share is 6.25, so a
                // row of 31 becomes 37.
                m_arRowHeights[row] = (UINT)(int)(GetRowHeight(row) + share);
            }
        }
    }
    ResetScrollBars();
}

// Sizes rows and columns in one pass over the cells of the chosen rows, so each measured extent
// serves both directions. A merged cell raises the height of its row but not the width of its
// column; AutoSizeMerge is called for such cells once the plain ones are done.
void CGridCtrl::AutoSize(UINT nAutoSizeStyle)
{
    CGridMeasureDC dc(this);
    if (dc.Get() == NULL)
    {
        return;
    }
    int nFirstRow = 0;
    int nLastRow = 0;
    MeasuredRows(nAutoSizeStyle, nFirstRow, nLastRow);
    if (m_bVirtualMode)
    {
        SendCacheHintToParent(CCellRange(nFirstRow, 0, nLastRow, m_nCols - 1));
    }
    bool bMerged = false;
    const bool bFixedHeight = IsRowHeightFixed() != FALSE;
    for (int row = nFirstRow; row <= nLastRow; row++)
    {
        if (GetRowHeight(row) > 0)
        {
            // Heights only grow in the loop below, so a row must start small or its old height
            // would hold it open. It cannot start at 0, because that loop takes such a row for
            // hidden and skips it.
            m_arRowHeights[row] = bFixedHeight ? (UINT)m_cellDefault.GetHeight() : 1u;
        }
    }
    for (int col = 0; col < m_nCols; col++)
    {
        if (GetColumnWidth(col) <= 0)
        {
            continue;
        }
        int width = 0;
        for (int row = nFirstRow; row <= nLastRow; row++)
        {
            if (GetRowHeight(row) <= 0)
            {
                continue;
            }
            CGridCellBase* pCell = GetCell(row, col);
            if (pCell == NULL)
            {
                continue;
            }
            const CSize size = pCell->GetCellExtent(dc.Get());
            if (pCell->IsMerged())
            {
                bMerged = true;
                if (!bFixedHeight)
                {
                    m_arRowHeights[row] = (UINT)std::max(GetRowHeight(row), (int)size.cy);
                }
                continue;
            }
            width = std::max(width, (int)size.cx);
            if (!bFixedHeight)
            {
                m_arRowHeights[row] = (UINT)std::max(GetRowHeight(row), (int)size.cy);
            }
        }
        SetColumnWidthRaw(col, width);
    }
    if (bMerged)
    {
        AutoSizeMerge(dc.Get(), (int)nAutoSizeStyle);
    }
    if (m_bVirtualMode)
    {
        SendCacheHintToParent(CCellRange(-1, -1, -1, -1));
    }
    ResetScrollBars();
    Refresh();
    // The callback is optional and comes last, when the sizes have been set and the scroll bars
    // reset.
    if (m_pUserCB != NULL)
    {
        m_pUserCB->OnGridVirtualSizeChange();
    }
}

// Fits each column to its texts plus nExtra, then fills the client width. Columns of width 0 are
// not skipped, so hidden columns come back with a width. An nRowLimit of 0 means that all rows are
// looked at.
void CGridCtrl::AutoSizeAllColumns(int nExtra, int nRowLimit)
{
    long total = 0;
    for (int col = 0; col < m_nCols; col++)
    {
        int nNormalWidth = 0;
        int nMergedWidth = 0;
        int nMergedCount = 0;
        bool bAllEmpty = true;
        int nNarrowestSpan = 101;
        for (int row = 0; row < m_nRows; row++)
        {
            CGridCellBase* pCell = GetCell(row, col);
            if (pCell != NULL)
            {
                const bool bMerged = pCell->IsMerged() || pCell->IsMergeWithOthers();
                if (bMerged)
                {
                    const CCellRange range = pCell->GetMergeRange();
                    if (range.GetColSpan() > 1)
                        nMergedCount++;
                    if (range.GetColSpan() < nNarrowestSpan)
                        nNarrowestSpan = range.GetColSpan();
                }
                const CString strText = pCell->GetText();
                if (!strText.IsEmpty())
                    bAllEmpty = false;
                const int nTextWidth = pCell->GetTextExtent(strText, NULL).cx;
                if (bMerged)
                    nMergedWidth = std::max(nMergedWidth, nTextWidth);
                else
                    nNormalWidth = std::max(nNormalWidth, nTextWidth);
            }
            if (nRowLimit != 0 && row > nRowLimit)
            {
                break;
            }
        }
        int width = 0;
        const int nMeasured = (nRowLimit != 0) ? nRowLimit : m_nRows;
        // Where plain and spanning cells mix, the merged width is divided by the narrowest span,
        // which asks the most of this column: plain 60, merged 200, span 4 and nExtra 10 give
        // max(60, 50) + 10 = 70. A column without any text gets 20, and nExtra is not added to it.
        if (bAllEmpty)
            width = 20;
        else if (nMergedCount == 0)
            width = nNormalWidth + nExtra;
        else if (nMergedCount == nMeasured)
            width = nMergedWidth + nExtra;
        else
            width = std::max(nNormalWidth, nMergedWidth / std::max(1, nNarrowestSpan)) + nExtra;
        SetColumnWidthRaw(col, width);
        total += width;
    }

    CRect rect(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL)
    {
        GetClientRect(rect);
    }
    if (total < rect.Width() && m_nCols > 0)
    {
        // Only whole pixels are shared out, and what the cut leaves goes to the last column. With
        // a client width of 500 and 4 columns totalling 489, each gets 2 more and the last one
        // also takes the remaining 3.
        const double share = (double)(rect.Width() - total) / m_nCols;
        for (int col = 0; col < m_nCols; col++)
        {
            SetColumnWidthRaw(col, GetColumnWidth(col) + (int)share);
            total += (int)share;
        }
    }
    if (total < rect.Width() && m_nCols > 0)
    {
        SetColumnWidthRaw(m_nCols - 1, GetColumnWidth(m_nCols - 1) + (rect.Width() - total));
    }
    ResetScrollBars();
}

void CGridCtrl::AutoSizeColumnsExpandFix()
{
    CRect rect(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL)
    {
        GetClientRect(rect);
    }
    long fixedTotal = 0;
    long otherTotal = 0;
    for (int col = 0; col < m_nCols; col++)
    {
        if (col < m_nFixedCols)
        {
            int width = 0;
            for (int row = 0; row < m_nRows; row++)
            {
                CGridCellBase* pCell = GetCell(row, col);
                if (pCell != NULL)
                {
                    width = std::max(width, (int)pCell->GetTextExtent(pCell->GetText(), NULL).cx);
                }
            }
            width += 2;
            SetColumnWidthRaw(col, width);
            fixedTotal += width;
        }
        else
        {
            // Fixed columns come first in the loop, so fixedTotal is complete here, and the
            // divisor is at least 1 because this column lies beyond them. With a client width of
            // 503 and 80 taken by fixed columns, 4 others get 105 each and the last one also takes
            // the 3 left over.
            const int width = (int)((rect.Width() - fixedTotal) / (m_nCols - m_nFixedCols));
            SetColumnWidthRaw(col, width);
            otherTotal += width;
        }
    }
    if (m_nCols > 0 && fixedTotal + otherTotal < rect.Width())
    {
        SetColumnWidthRaw(m_nCols - 1, GetColumnWidth(m_nCols - 1) + (int)(rect.Width() - fixedTotal - otherTotal));
    }
    ResetScrollBars();
}

void CGridCtrl::AdjustColumnsWidth()
{
    for (int col = 0; col < m_nCols; col++)
    {
        if (GetColumnWidth(col) <= 0)
        {
            continue;
        }
        CGridMeasureDC dc(this);
        if (dc.Get() == NULL)
        {
            return;
        }
        if (m_bVirtualMode)
        {
            SendCacheHintToParent(CCellRange(0, col, m_nRows - 1, col));
        }
        // Measured in the installed face of the library's text font, at the grid font's size.
        LOGFONTW lfGrid = {};
        HFONT hGridFont = (HFONT)SendMessage(WM_GETFONT, 0, 0);
        int nSize = 0;
        // nSize stays 0 when the window reports no font or its description cannot be read in full,
        // and the fallback below then applies. The absolute value is needed because lfHeight is
        // negative when it gives the character height.
        if (hGridFont != NULL && ::GetObjectW(hGridFont, sizeof(lfGrid), &lfGrid) == sizeof(lfGrid))
        {
            nSize = std::abs((int)lfGrid.lfHeight);
        }
        if (nSize == 0)
        {
            nSize = 15;
        }
        LOGFONTW lf = {};
        lf.lfHeight = -nSize;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = DEFAULT_CHARSET;
        // At most LF_FACESIZE - 1 characters are copied into a zeroed structure, so the name stays
        // terminated.
        wcsncpy(lf.lfFaceName, gFontFactory.GetExistFontName(L"微软雅黑"), LF_FACESIZE - 1);
        HFONT hFont = ::CreateFontIndirectW(&lf);
        HGDIOBJ hOld = ::SelectObject(dc.Get()->GetSafeHdc(), hFont);
        int width = 0;
        for (int row = 0; row < m_nRows; row++)
        {
            CGridCellBase* pCell = GetCell(row, col);
            if (pCell == NULL)
            {
                continue;
            }
            const CString strText = pCell->GetText();
            SIZE size = {0, 0};
            ::GetTextExtentPoint32W(dc.Get()->GetSafeHdc(), strText, strText.GetLength(), &size);
            // A widest text of 50 pixels gives 51 here and a column of 61 once the margin is added
            // below.
            width = std::max(width, (int)size.cx + 1);
        }
        ::SelectObject(dc.Get()->GetSafeHdc(), hOld);
        ::DeleteObject(hFont);
        width += 10;
        SetColumnWidthRaw(col, width > 0 ? width : m_cellDefault.GetWidth());
        if (m_bVirtualMode)
        {
            SendCacheHintToParent(CCellRange(-1, -1, -1, -1));
        }
    }
    ResetScrollBars();
}

// ---- Filling the client area ---------------------------------------------------------------------

void CGridCtrl::ExpandColumnsToFit(BOOL bExpandFixed)
{
    if ((bExpandFixed && m_nCols <= 0) || (!bExpandFixed && m_nCols <= m_nFixedCols))
    {
        return;
    }
    EnableScrollBars(SB_HORZ, FALSE);
    const int nFirst = bExpandFixed ? 0 : m_nFixedCols;
    auto widthOf = [this](int col) { return GetColumnWidth(col); };
    const int nCounted = CountShown(nFirst, m_nCols, widthOf);
    if (nCounted == 0)
    {
        return;
    }
    CRect rect(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL)
    {
        GetClientRect(rect);
    }
    // GetVirtualWidth includes the fixed columns even when they are not stretched, so the others
    // absorb the whole difference. It can be negative, and then the columns shrink: a client width
    // of 400 and a total of 430 over 3 shown columns take 10 off each.
    SpreadOverShown(nFirst, m_nCols, nCounted, rect.Width() - GetVirtualWidth(), widthOf,
                    [this](int col, int width) { SetColumnWidthRaw(col, width); });
    Refresh();
    ResetScrollBars();
}

void CGridCtrl::ExpandRowsToFit(BOOL bExpandFixed)
{
    if ((bExpandFixed && m_nRows <= 0) || (!bExpandFixed && m_nRows <= m_nFixedRows))
    {
        return;
    }
    EnableScrollBars(SB_VERT, FALSE);
    const int nFirst = bExpandFixed ? 0 : m_nFixedRows;
    auto heightOf = [this](int row) { return GetRowHeight(row); };
    const int nCounted = CountShown(nFirst, m_nRows, heightOf);
    if (nCounted == 0)
    {
        return;
    }
    CRect rect(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL)
    {
        GetClientRect(rect);
    }
    // The heights go straight into m_arRowHeights, since SetRowHeight would reset the scroll bars
    // for each row.
    SpreadOverShown(nFirst, m_nRows, nCounted, rect.Height() - GetVirtualHeight(), heightOf,
                    [this](int row, int height) { m_arRowHeights[row] = (UINT)height; });
    Refresh();
    ResetScrollBars();
}

void CGridCtrl::ExpandLastColumn()
{
    if (m_nCols <= 0)
    {
        return;
    }
    int nLast = m_nCols - 1;
    // Hidden columns at the end are passed over, as widening one would bring it into view.
    while (nLast >= 0 && GetColumnWidth(nLast) == 0)
    {
        nLast--;
    }
    if (nLast <= 0)
    {
        return;
    }
    EnableScrollBars(SB_HORZ, FALSE);
    CRect rect(0, 0, 0, 0);
    if (GetSafeHwnd() != NULL)
    {
        GetClientRect(rect);
    }
    const long difference = rect.Width() - GetVirtualWidth();
    // Only a gap is closed; columns that already reach past the client width are not narrowed.
    if (difference > 0)
    {
        SetColumnWidthRaw(nLast, GetColumnWidth(nLast) + (int)difference);
        Refresh();
    }
    ResetScrollBars();
}

void CGridCtrl::ExpandToFit(BOOL bExpandFixed)
{
    ExpandColumnsToFit(bExpandFixed);
    ExpandRowsToFit(bExpandFixed);
    Refresh();
}

// ---- Modes ---------------------------------------------------------------------------------------

void CGridCtrl::SetVirtualMode(BOOL bVirtual)
{
    // Runs while m_bVirtualMode still has its old value, so the existing items are deleted under
    // the mode they were kept in.
    DeleteAllItems();
    m_bVirtualMode = bVirtual;
    // These settings change only on the way into virtual mode; leaving it does not bring back the
    // earlier ones. With GVS_HEADER, MeasuredRows covers just the fixed rows, so fitting a column
    // does not have to read every data row.
    if (bVirtual)
    {
        SetEditable(FALSE);
        SetAutoSizeStyle(GVS_HEADER);
        SetFixedColumnSelection(FALSE);
        SetFixedRowSelection(FALSE);
        ResetVirtualOrder();
    }
}

void CGridCtrl::SetGridLines(int nWhichLines)
{
    m_nGridLines = nWhichLines;
    Refresh();
}

void CGridCtrl::SetListMode(BOOL bEnableListMode)
{
    // The selection and the sort column are reset before the mode changes, because SelectAllCells
    // and UpdateSelectedRows act differently in list mode.
    ResetSelectedRange();
    SetSortColumn(-1);
    m_bListMode = bEnableListMode;
    SetFixedRowSelection(FALSE);
    Refresh();
}

void CGridCtrl::SetSortColumn(int nCol)
{
    // Only the mark moves: the cells in row 0 of the old and the new column are invalidated, and
    // no rows are sorted here. A column of -1 stands for no sort column.
    if (m_nSortColumn >= 0)
    {
        InvalidateCellRect(0, m_nSortColumn);
    }
    m_nSortColumn = nCol;
    if (nCol >= 0)
    {
        InvalidateCellRect(0, nCol);
    }
}
