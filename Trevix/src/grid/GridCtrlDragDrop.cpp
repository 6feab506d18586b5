// CGridCtrl: OLE drag and drop. A drag carries the selection as text; a drag prepared on a header
// reorders the columns; in drag-row mode a drag of the grid's own rows reorders the rows.
#include <Trevix/GridCtrl.h>

#include <fw/ImageList.h>

#include <algorithm>

namespace
{
DROPEFFECT EffectOfKeys(DWORD dwKeyState)
{
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

bool OffersText(COleDataObject* pDataObject)
{
    return pDataObject != NULL
           && (pDataObject->IsDataAvailable(CF_UNICODETEXT) || pDataObject->IsDataAvailable(CF_TEXT));
}
} // namespace

// ---- The dragging side ---------------------------------------------------------------------------

void CGridCtrl::OnBeginDrag()
{
    const bool bColumnDrag = m_nDragColumn != -1;
    if (!m_bAllowDragAndDrop && !bColumnDrag)
    {
        return;
    }
    COleDataSource* pSource = bColumnDrag ? new COleDataSource : CopyTextFromGrid();
    if (pSource == NULL)
    {
        return;
    }
    const CCellRange selection = GetSelectedCellRange();
    const CCellID topLeft = IsValid(selection) ? selection.GetTopLeft() : CCellID(-1, -1);
    SendMessageToParent(topLeft.row, topLeft.col, GRIDN_BEGINDRAG);
    SetMouseMode(GMM_DRAGGING);
    m_bLButtonHeld = FALSE;

    m_bOwnDragRunning = true;
    const DROPEFFECT effect = pSource->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
    m_bOwnDragRunning = false;
    // A reorder moves whole columns or rows inside the grid: their cells are not cut.
    if ((effect & DROPEFFECT_MOVE) && !bColumnDrag && !m_bDragRowMode)
    {
        CutSelectedText();
    }
    delete pSource;
}

// ---- The drop-target side ------------------------------------------------------------------------

void CGridCtrl::SetDropHighlight(const CCellID& cell, BOOL bHighlight)
{
    if (!IsValid(cell))
    {
        return;
    }
    const UINT nState = GetItemState(cell.row, cell.col);
    SetItemState(cell.row, cell.col, bHighlight ? (nState | CELL_STATE_DROPHILITED) : (nState & ~CELL_STATE_DROPHILITED));
    RedrawCell(cell, NULL, TRUE);
}

DROPEFFECT CGridCtrl::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    const bool bColumnDrag = m_nDragColumn != -1;
    m_cellDrop = GetCellFromPt(point, bColumnDrag ? TRUE : FALSE);
    bool bQualifies = false;
    if (bColumnDrag)
    {
        bQualifies = m_cellDrop.row >= 0 && m_cellDrop.row < GetFixedRowCount() && m_cellDrop.col >= GetFixedColumnCount();
    }
    else
    {
        if (!m_bAllowDragAndDrop || !OffersText(pDataObject) || !IsValid(m_cellDrop) || !IsCellEditable(m_cellDrop))
        {
            return DROPEFFECT_NONE;
        }
        bQualifies = true;
    }
    if (bQualifies)
    {
        SetDropHighlight(m_cellDrop, TRUE);
    }
    return EffectOfKeys(dwKeyState);
}

DROPEFFECT CGridCtrl::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    // Without fixed cells: over the header rows the row is -1, over the header columns the column.
    CCellID cell = GetCellFromPt(point, FALSE);
    const bool bColumnDrag = m_nDragColumn != -1;
    bool bQualifies = false;
    if (bColumnDrag)
    {
        bQualifies = cell.col >= GetFixedColumnCount() && cell.row < GetFixedRowCount();
    }
    else if (m_bDragRowMode)
    {
        bQualifies = cell.col >= GetFixedColumnCount() && cell.row >= GetFixedRowCount();
    }
    else
    {
        if (!m_bAllowDragAndDrop || !IsEditable() || !OffersText(pDataObject))
        {
            return DROPEFFECT_NONE;
        }
        bQualifies = IsValid(cell) != FALSE;
    }
    if (!bQualifies)
    {
        OnDragLeave();
        m_cellDrop = CCellID(-1, -1);
        return DROPEFFECT_NONE;
    }
    if (!bColumnDrag && !m_bDragRowMode && !IsCellEditable(cell))
    {
        return DROPEFFECT_NONE;
    }
    if (cell != m_cellDrop)
    {
        SetDropHighlight(m_cellDrop, FALSE);
        m_cellDrop = cell;
        SetDropHighlight(m_cellDrop, TRUE);
    }
    return EffectOfKeys(dwKeyState);
}

void CGridCtrl::OnDragLeave()
{
    SetDropHighlight(m_cellDrop, FALSE);
}

BOOL CGridCtrl::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint /*point*/)
{
    // Rows are reordered only by a drag that this grid started: the pressed row is its own. (The
    // mouse mode cannot tell: the drag loop takes the capture, which ends GMM_DRAGGING.)
    const bool bOwnDrag = m_bOwnDragRunning;
    SetMouseMode(GMM_IDLE);
    const bool bColumnDrag = m_nDragColumn != -1;
    if (!bColumnDrag && (!m_bAllowDragAndDrop || (!m_bDragRowMode && !IsCellEditable(m_cellDrop))))
    {
        return FALSE;
    }
    OnDragLeave();

    if (bColumnDrag)
    {
        const int nDropCol = m_cellDrop.col;
        if (nDropCol == m_nDragColumn || m_cellDrop.row >= GetFixedRowCount() || nDropCol < GetFixedColumnCount()
            || nDropCol >= GetColumnCount() || m_nDragColumn >= GetColumnCount())
        {
            return FALSE;
        }
        const int nStorage = m_arColOrder[m_nDragColumn];
        m_arColOrder.erase(m_arColOrder.begin() + m_nDragColumn);
        m_arColOrder.insert(m_arColOrder.begin() + nDropCol, nStorage);
        m_nDragColumn = -1;
    }
    else if (m_bDragRowMode)
    {
        if (!bOwnDrag || !MoveRow(m_cellPress.row, m_cellDrop.row))
        {
            return FALSE;
        }
    }
    else
    {
        // A move inside this grid empties its source cells before the text lands: the paste
        // clears the selection, so the cut after the drag would find nothing, and a drop over
        // the source keeps the text just dropped.
        if (bOwnDrag && (dropEffect & DROPEFFECT_MOVE) && OffersText(pDataObject))
        {
            CutSelectedText();
        }
        return PasteTextToGrid(m_cellDrop, pDataObject, FALSE);
    }
    if (GetSafeHwnd() != NULL)
    {
        Invalidate();
    }
    return TRUE;
}

// ---- Moving a row --------------------------------------------------------------------------------

BOOL CGridCtrl::MoveRow(int nFrom, int nTo)
{
    const int nFixed = GetFixedRowCount();
    if (nFrom < nFixed || nFrom >= GetRowCount() || nTo < nFixed || nTo >= GetRowCount())
    {
        return FALSE;
    }
    if (GetVirtualMode())
    {
        Reorder(nFrom, nTo);
        return TRUE;
    }
    // Normal mode: the row's cells and height move as Reorder moves an order entry, so the row
    // lands right after the row that was at nTo.
    const int nAt = std::min((nFrom >= nTo) ? nTo + 1 : nTo, GetRowCount() - 1);
    auto newIndex = [&](int row) {
        if (row == nFrom)
            return nAt;
        if (nFrom < nAt && row > nFrom && row <= nAt)
            return row - 1;
        if (nAt < nFrom && row >= nAt && row < nFrom)
            return row + 1;
        return row;
    };

    GRID_ROW* pRow = m_RowData[nFrom];
    const UINT nHeight = m_arRowHeights[nFrom];
    m_RowData.RemoveAt(nFrom);
    m_RowData.InsertAt(nAt, pRow);
    m_arRowHeights.RemoveAt(nFrom);
    m_arRowHeights.InsertAt(nAt, nHeight);
    for (int row = std::min(nFrom, nAt); row <= std::max(nFrom, nAt); row++)
    {
        for (int col = 0; col < GetColumnCount(); col++)
        {
            CGridCellBase* pCell = GetCell(row, col);
            if (pCell != NULL)
                pCell->SetCoords(row, col);
        }
    }

    // The selection and the focus follow their cells.
    CGridSelectedMap moved;
    POSITION pos = m_SelectedCellMap.GetStartPosition();
    while (pos != NULL)
    {
        ULONGLONG key = 0;
        CCellID cell;
        m_SelectedCellMap.GetNextAssoc(pos, key, cell);
        cell.row = newIndex(cell.row);
        moved.SetAt(SelectionKey(cell.row, cell.col), cell);
    }
    m_SelectedCellMap.RemoveAll();
    pos = moved.GetStartPosition();
    while (pos != NULL)
    {
        ULONGLONG key = 0;
        CCellID cell;
        moved.GetNextAssoc(pos, key, cell);
        m_SelectedCellMap.SetAt(key, cell);
    }
    m_PrevSelectedCellMap.RemoveAll();
    if (IsValid(m_idCurrentCell))
        m_idCurrentCell.row = newIndex(m_idCurrentCell.row);
    UpdateSelectedRows();
    return TRUE;
}

// ---- Drag image ----------------------------------------------------------------------------------

CImageList* CGridCtrl::CreateDragImage(CPoint* pHotSpot)
{
    CDC* pDC = GetSafeHwnd() != NULL ? GetDC() : NULL;
    if (pDC == NULL)
    {
        return NULL;
    }
    CRect rect;
    CCellID cell = GetFocusCell();
    if (!GetCellRect(cell.row, cell.col, rect))
    {
        ReleaseDC(pDC);
        return NULL;
    }
    const int cx = rect.Width();
    const int cy = rect.Height();
    if (pHotSpot != NULL)
    {
        *pHotSpot = CPoint(cx, cy);
    }
    CImageList* pList = new CImageList;
    if (!pList->Create(cx, cy, ILC_MASK, 1, 1))
    {
        delete pList;
        ReleaseDC(pDC);
        return NULL;
    }
    CDC memDC;
    CBitmap bitmap;
    memDC.CreateCompatibleDC(pDC);
    bitmap.CreateCompatibleBitmap(pDC, cx, cy);
    CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
    CGridCellBase* pCell = GetCell(cell.row, cell.col);
    if (pCell != NULL)
    {
        pCell->Draw(&memDC, cell.row, cell.col, CRect(0, 0, cx, cy), FALSE);
    }
    memDC.SelectObject(pOldBitmap);
    pList->Add(&bitmap, GetDefaultCell(FALSE, FALSE)->GetBackClr());
    ReleaseDC(pDC);
    return pList;
}
