// CGridCtrl: what a cell holds, read and written by row and column, and the modified marks.
// Getters work in both modes (in virtual mode on the cell the owner fills); setters refuse
// virtual mode.
#include <Trevix/GridCtrl.h>

#include <cstdarg>

// ---- Whole record --------------------------------------------------------------------------------

BOOL CGridCtrl::SetItem(const _GV_ITEM* pItem)
{
    if (pItem == NULL || m_bVirtualMode)
    {
        return FALSE;
    }
    CGridCellBase* pCell = GetCell(pItem->nRow, pItem->nCol);
    if (pCell == NULL)
    {
        return FALSE;
    }
    // The mark is set whatever nMask holds, and before the fields are written. It also drops the
    // sort column when this cell lies in it.
    SetModified(TRUE, pItem->nRow, pItem->nCol);
    if (pItem->nMask & GVIF_TEXT)
        pCell->SetText(pItem->strText);
    if (pItem->nMask & GVIF_PARAM)
        pCell->SetData(pItem->lParam);
    if (pItem->nMask & GVIF_IMAGE)
        pCell->SetImage(pItem->nImage);
    // State goes through SetItemState and not straight to the cell, because the selected-cell map
    // has to change along with the selected bit.
    if (pItem->nMask & GVIF_STATE)
        SetItemState(pItem->nRow, pItem->nCol, pItem->nState);
    if (pItem->nMask & GVIF_FORMAT)
        pCell->SetFormat(pItem->nFormat);
    if (pItem->nMask & GVIF_BKCLR)
        pCell->SetBackClr(pItem->clrBack);
    if (pItem->nMask & GVIF_FGCLR)
        pCell->SetTextClr(pItem->clrText);
    if (pItem->nMask & GVIF_FONT)
        pCell->SetFont(&pItem->lfFont);
    if (pItem->nMask & GVIF_MARGIN)
        pCell->SetMargin(pItem->nMargin);
    return TRUE;
}

// Fills only the fields that nMask asks for; the others keep what the caller had in them. nRow,
// nCol and nMask must therefore be set before the call.
BOOL CGridCtrl::GetItem(_GV_ITEM* pItem)
{
    if (pItem == NULL)
    {
        return FALSE;
    }
    CGridCellBase* pCell = GetCell(pItem->nRow, pItem->nCol);
    if (pCell == NULL)
    {
        return FALSE;
    }
    if (pItem->nMask & GVIF_TEXT)
        pItem->strText = GetItemText(pItem->nRow, pItem->nCol);
    if (pItem->nMask & GVIF_PARAM)
        pItem->lParam = pCell->GetData();
    if (pItem->nMask & GVIF_IMAGE)
        pItem->nImage = pCell->GetImage();
    if (pItem->nMask & GVIF_STATE)
        pItem->nState = pCell->GetState();
    if (pItem->nMask & GVIF_FORMAT)
        pItem->nFormat = pCell->GetFormat();
    if (pItem->nMask & GVIF_BKCLR)
        pItem->clrBack = pCell->GetBackClr();
    if (pItem->nMask & GVIF_FGCLR)
        pItem->clrText = pCell->GetTextClr();
    if (pItem->nMask & GVIF_FONT)
    {
        const LOGFONTW* pFont = pCell->GetFont();
        // A cell without a font leaves lfFont as the caller passed it, and the call still
        // succeeds.
        if (pFont != NULL)
        {
            pItem->lfFont = *pFont;
        }
    }
    if (pItem->nMask & GVIF_MARGIN)
        pItem->nMargin = pCell->GetMargin();
    return TRUE;
}

// ---- Text ----------------------------------------------------------------------------------------

BOOL CGridCtrl::SetItemText(int nRow, int nCol, const wchar_t* str)
{
    if (m_bVirtualMode)
    {
        return FALSE;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
    {
        return FALSE;
    }
    // A null text clears the cell like an empty one, and that counts as a change too.
    pCell->SetText(str != NULL ? str : L"");
    SetModified(TRUE, nRow, nCol);
    return TRUE;
}

BOOL CGridCtrl::SetItemTextFmt(int nRow, int nCol, const wchar_t* szFmt, ...)
{
    if (m_bVirtualMode)
    {
        return FALSE;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL || szFmt == NULL)
    {
        return FALSE;
    }
    // The text is built in full before the cell is touched, so an argument may point at the cell's
    // present text. The arguments must match the format: L"%d of %d" with 3 and 12 stores "3 of
    // 12".
    CString strText;
    va_list args;
    va_start(args, szFmt);
    strText.FormatV(szFmt, args);
    va_end(args);
    pCell->SetText(strText);
    SetModified(TRUE, nRow, nCol);
    return TRUE;
}

BOOL CGridCtrl::SetItemTextFmtID(int nRow, int nCol, UINT nID, ...)
{
    if (m_bVirtualMode)
    {
        return FALSE;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
    {
        return FALSE;
    }
    CString strFormat;
    // The format comes from the string resources, so whoever edits or translates that string must
    // keep its specifiers in the same order and of the same types as the arguments callers pass.
    strFormat.LoadString(nID);
    CString strText;
    va_list args;
    va_start(args, nID);
    strText.FormatV(strFormat, args);
    va_end(args);
    pCell->SetText(strText);
    SetModified(TRUE, nRow, nCol);
    return TRUE;
}

// Returns the text by value, and an empty one for a cell that is outside the grid or absent.
// Callers cannot tell that from an empty cell, so Save can ask for each position without checks.
CString CGridCtrl::GetItemText(int nRow, int nCol) const
{
    if (!IsValid(nRow, nCol))
    {
        return CString();
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
    {
        return CString();
    }
    return CString(pCell->GetText());
}

// ---- Single values -------------------------------------------------------------------------------

BOOL CGridCtrl::SetItemData(int nRow, int nCol, LPARAM lParam)
{
    if (m_bVirtualMode)
    {
        return FALSE;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
    {
        return FALSE;
    }
    pCell->SetData(lParam);
    // Text, data and image count as content, so their setters mark the cell modified and may drop
    // the sort column. The setters for state, format, colours, padding and font do neither.
    SetModified(TRUE, nRow, nCol);
    return TRUE;
}

LPARAM CGridCtrl::GetItemData(int nRow, int nCol) const
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    // The 0 for a missing cell looks the same as a stored 0.
    return pCell != NULL ? pCell->GetData() : 0;
}

BOOL CGridCtrl::SetItemImage(int nRow, int nCol, int iImage)
{
    if (m_bVirtualMode)
    {
        return FALSE;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
    {
        return FALSE;
    }
    pCell->SetImage(iImage);
    SetModified(TRUE, nRow, nCol);
    return TRUE;
}

int CGridCtrl::GetItemImage(int nRow, int nCol) const
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    // A missing cell answers -1 here, not 0 as most getters do, since 0 can be a real image index.
    return pCell != NULL ? pCell->GetImage() : -1;
}

// Brings the selection map in line first and the cell second. The new state replaces the whole
// state, so to change one bit callers pass the result of GetItemState with that bit altered, as
// SetModified does with the cell itself.
BOOL CGridCtrl::SetItemState(int nRow, int nCol, UINT state)
{
    // The selected-cell map follows the selected bit, in virtual mode its only record.
    const BOOL bSelected = IsCellSelected(nRow, nCol);
    // The map changes only when the selected bit differs from what IsCellSelected reports, so
    // setting the same state twice leaves it alone.
    if (bSelected && !(state & CELL_STATE_SELECTED))
    {
        m_SelectedCellMap.RemoveKey(SelectionKey(nRow, nCol));
    }
    else if (!bSelected && (state & CELL_STATE_SELECTED))
    {
        CCellID cell(nRow, nCol);
        m_SelectedCellMap.SetAt(SelectionKey(nRow, nCol), cell);
    }
    // Virtual mode returns FALSE although the map has been updated by now, so here FALSE does not
    // mean that nothing changed.
    if (m_bVirtualMode)
    {
        return FALSE;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
    {
        return FALSE;
    }
    pCell->SetState(state);
    return TRUE;
}

UINT CGridCtrl::GetItemState(int nRow, int nCol) const
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell != NULL ? pCell->GetState() : 0;
}

// Changes appearance only: neither the modified mark nor the sort column is touched.
BOOL CGridCtrl::SetItemFormat(int nRow, int nCol, UINT nFormat)
{
    if (m_bVirtualMode)
    {
        return FALSE;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
    {
        return FALSE;
    }
    pCell->SetFormat(nFormat);
    return TRUE;
}

UINT CGridCtrl::GetItemFormat(int nRow, int nCol) const
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell != NULL ? (UINT)pCell->GetFormat() : 0;
}

BOOL CGridCtrl::SetItemBkColour(int nRow, int nCol, COLORREF cr)
{
    if (m_bVirtualMode)
    {
        return FALSE;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
    {
        return FALSE;
    }
    pCell->SetBackClr(cr);
    return TRUE;
}

COLORREF CGridCtrl::GetItemBkColour(int nRow, int nCol) const
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell != NULL ? pCell->GetBackClr() : 0;
}

BOOL CGridCtrl::SetItemFgColour(int nRow, int nCol, COLORREF cr)
{
    if (m_bVirtualMode)
    {
        return FALSE;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
    {
        return FALSE;
    }
    pCell->SetTextClr(cr);
    return TRUE;
}

COLORREF CGridCtrl::GetItemFgColour(int nRow, int nCol) const
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell != NULL ? pCell->GetTextClr() : 0;
}

BOOL CGridCtrl::SetItemTextPadding(int nRow, int nCol, CRect rcPadding)
{
    if (m_bVirtualMode)
    {
        return FALSE;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
    {
        return FALSE;
    }
    pCell->SetTextPadding(rcPadding);
    return TRUE;
}

BOOL CGridCtrl::SetItemFont(int nRow, int nCol, const LOGFONTW* lf)
{
    if (m_bVirtualMode)
    {
        return FALSE;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
    {
        return FALSE;
    }
    pCell->SetFont(lf);
    return TRUE;
}

const LOGFONTW* CGridCtrl::GetItemFont(int nRow, int nCol)
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell != NULL)
    {
        return pCell->GetFont();
    }
    // Without a cell the font comes from the default cell for that position, chosen by whether the
    // row and the column are fixed. With one fixed row and one fixed column, (0, 3) takes the
    // default for a fixed row and a scrolled column.
    return GetDefaultCell(nRow < GetFixedRowCount(), nCol < GetFixedColumnCount())->GetFont();
}

BOOL CGridCtrl::IsItemEditing(int nRow, int nCol)
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return (pCell != NULL && pCell->IsEditing()) ? TRUE : FALSE;
}

// ---- Modified marks ------------------------------------------------------------------------------

void CGridCtrl::SetModified(BOOL bModified, int nRow, int nCol)
{
    // A change in the sort column (or anywhere) may leave the rows out of order.
    if (nCol < 0 || nCol == GetSortColumn())
    {
        // The sort column is dropped even when bModified is FALSE; a negative nCol stands for the
        // whole grid and so includes whichever column is sorted.
        SetSortColumn(-1);
    }
    // One negative index is enough to address the grid as a whole, and then only its own flag is
    // set here.
    if (nRow < 0 || nCol < 0)
    {
        m_bModified = bModified;
    }
    else if (!m_bVirtualMode)
    {
        CGridCellBase* pCell = GetCell(nRow, nCol);
        if (pCell != NULL)
        {
            if (bModified)
            {
                // Only the modified bit is added, so selection and the other state bits survive. A
                // marked cell also marks the grid.
                pCell->SetState(pCell->GetState() | CELL_STATE_MODIFIED);
                m_bModified = TRUE;
            }
            else
            {
                // Clearing one cell leaves the grid's flag on, since other cells may still be
                // modified.
                pCell->SetState(pCell->GetState() & ~CELL_STATE_MODIFIED);
            }
        }
    }
    // A grid that is not modified may hold no marked cell, so every mark is cleared while the flag
    // is off. SetModified(FALSE, -1, -1) relies on this to reset everything, at the cost of
    // visiting each cell; marking a cell sets the flag first and skips the walk.
    if (!m_bModified && !m_bVirtualMode)
    {
        for (int row = 0; row < m_nRows; row++)
        {
            for (int col = 0; col < m_nCols; col++)
            {
                CGridCellBase* pCell = GetCell(row, col);
                if (pCell != NULL)
                {
                    pCell->SetState(pCell->GetState() & ~CELL_STATE_MODIFIED);
                }
            }
        }
    }
}

// Follows the index rule of SetModified: a negative row or column asks about the grid's flag,
// otherwise the cell's own bit answers. A missing cell counts as unmodified.
BOOL CGridCtrl::GetModified(int nRow, int nCol)
{
    if (nRow < 0 || nCol < 0)
    {
        return m_bModified;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return (pCell != NULL && (pCell->GetState() & CELL_STATE_MODIFIED)) ? TRUE : FALSE;
}
