// CGridCtrl: the cell objects (creation, destruction, classes), cell lookup in normal and virtual
// mode, SetCell, and the messages the grid sends to its parent and owner.
#include <Trevix/GridCtrl.h>

#include <cfloat>

// Creates, replaces and looks up cells, and sends the WM_NOTIFY messages that tell the parent or
// owner about them. In normal mode each row array holds pointers to heap cells, and a displayed
// column is turned into a slot through m_arColOrder. In virtual mode a lookup fills a shared
// record from a default cell, lets the callback or the owner overwrite it, and copies the outcome
// into a shared cell. SetCell and SetCellType therefore refuse virtual mode.
_GV_ITEM::_GV_ITEM()
    : nRow(0),
      nCol(0),
      nMask(0),
      nState(0),
      nFormat(0),
      nImage(-1),
      clrBack(CLR_DEFAULT),
      clrText(CLR_DEFAULT),
      lParam(0),
      lfFont(),
      nMargin(0),
      rcPadding(0, 0, 0, 0),
      drawMark()
{
}

// ---- Cell objects --------------------------------------------------------------------------------

CGridCellBase* CGridCtrl::CreateCell(int nRow, int nCol)
{
    // The cast after CreateObject is unchecked, so the class has to be proven a CGridCellBase
    // here.
    if (m_pRtcDefault == NULL || !m_pRtcDefault->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
    {
        return NULL;
    }
    CGridCellBase* pCell = (CGridCellBase*)m_pRtcDefault->CreateObject();
    if (pCell == NULL)
    {
        return NULL;
    }
    pCell->SetGrid(this);
    pCell->SetCoords(nRow, nCol);
    if (nCol < m_nFixedCols)
    {
        // Both tests may apply: with one fixed row and one fixed column, cell (0,0) gets FIXEDCOL
        // and FIXEDROW, while (0,3) gets only FIXEDROW. Each adds to the state already there.
        pCell->SetState(pCell->GetState() | CELL_STATE_FIXED | CELL_STATE_FIXEDCOL);
    }
    if (nRow < m_nFixedRows)
    {
        pCell->SetState(pCell->GetState() | CELL_STATE_FIXED | CELL_STATE_FIXEDROW);
    }
    CGridCellBase* pDefault = pCell->GetDefaultCell();
    if (pDefault != NULL)
    {
        pCell->SetFormat(pDefault->GetFormat());
    }
    return pCell;
}

void CGridCtrl::DestroyCell(int nRow, int nCol)
{
    // Clearing the state also drops the cell from the selected-cell map.
    SetItemState(nRow, nCol, 0);
    // Only the object goes; the row's slot is not touched, so the caller has to refill or remove
    // it.
    delete GetCell(nRow, nCol);
}

BOOL CGridCtrl::SetDefaultCellType(CRuntimeClass* pRuntimeClass)
{
    if (pRuntimeClass == NULL || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
    {
        return FALSE;
    }
    // Affects only cells that CreateCell makes from now on; existing cells keep their class.
    m_pRtcDefault = pRuntimeClass;
    return TRUE;
}

BOOL CGridCtrl::SetCellType(int nRow, int nCol, CRuntimeClass* pRuntimeClass, bool bIoViewRelative)
{
    if (m_bVirtualMode || !IsValid(nRow, nCol) || pRuntimeClass == NULL
        || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
    {
        return FALSE;
    }
    CGridCellBase* pOldCell = GetCell(nRow, nCol);
    if (pOldCell != NULL)
    {
        // Done before the class comparison, so a call with the same class still updates the flag
        // without replacing the object.
        pOldCell->SetIoViewRelative(bIoViewRelative);
        if (pOldCell->GetRuntimeClass() == pRuntimeClass)
        {
            return TRUE;
        }
    }
    CGridCellBase* pNewCell = (CGridCellBase*)pRuntimeClass->CreateObject();
    if (pNewCell == NULL)
    {
        // The class cannot make objects: the old cell stays where it is.
        return FALSE;
    }
    if (pOldCell != NULL)
    {
        *pNewCell = *pOldCell;
    }
    // For a slot that was empty, this is the only place the flag is set.
    pNewCell->SetIoViewRelative(bIoViewRelative);
    // SetCell does not free what the slot held, so the old cell is deleted here, once the slot
    // points to its successor.
    SetCell(nRow, nCol, pNewCell);
    delete pOldCell;
    return TRUE;
}

namespace
{
// The display record and the cell of virtual-mode lookups: one of each for the whole process
// (user-interface thread only), so a virtual cell is good until the next lookup on any grid.
tagGV_DISPINFO& SharedDisplayRecord()
{
    static tagGV_DISPINFO s_record;
    return s_record;
}

CGridCell& SharedVirtualCell()
{
    static CGridCell s_cell;
    return s_cell;
}
} // namespace

// Returns NULL outside the grid and for an empty slot. A normal-mode result is the stored cell
// itself; a virtual one is a copy, and changes to it do not reach the owner's data.
CGridCellBase* CGridCtrl::GetCell(int nRow, int nCol) const
{
    if (nRow < 0 || nRow >= m_nRows || nCol < 0 || nCol >= m_nCols)
    {
        return NULL;
    }
    if (!m_bVirtualMode)
    {
        GRID_ROW* pRow = m_RowData[nRow];
        if (pRow == NULL)
        {
            return NULL;
        }
        // With m_arColOrder {2, 0, 1}, displayed column 0 reads slot 2. Rows need no such step
        // here, because MoveRow moves the row data itself.
        const int nStorage = m_arColOrder[nCol];
        if (nStorage < 0 || nStorage >= pRow->GetSize())
        {
            return NULL;
        }
        return pRow->GetAt(nStorage);
    }

    CGridCellBase* pDefault = GetDefaultCell(nRow < m_nFixedRows, nCol < m_nFixedCols);
    tagGV_DISPINFO& record = SharedDisplayRecord();
    _GV_ITEM& item = record.item;
    item.nRow = nRow;
    item.nCol = nCol;
    item.nMask = (UINT)-1;
    // The record still holds the previous lookup's answer, so state and text are reset before the
    // owner is asked.
    item.nState = 0;
    item.nFormat = pDefault->GetFormat();
    item.nImage = pDefault->GetImage();
    item.clrBack = pDefault->GetBackClr();
    item.clrText = pDefault->GetTextClr();
    item.lParam = pDefault->GetData();
    const LOGFONTW* pFont = pDefault->GetFont();
    if (pFont != NULL)
    {
        item.lfFont = *pFont;
    }
    item.nMargin = pDefault->GetMargin();
    item.drawMark = pDefault->GetDrawMarkItem();
    item.strTipText = pDefault->GetTipText();
    item.strTipTitle = pDefault->GetTipTitle();
    item.rcPadding = pDefault->GetTextPadding();
    item.strText.Empty();

    // The state bits are set before the request, so the owner sees them and its answer has the
    // last word.
    if (IsCellSelected(nRow, nCol))
    {
        item.nState |= CELL_STATE_SELECTED;
    }
    if (nRow < m_nFixedRows)
    {
        item.nState |= CELL_STATE_FIXED | CELL_STATE_FIXEDROW;
    }
    if (nCol < m_nFixedCols)
    {
        item.nState |= CELL_STATE_FIXED | CELL_STATE_FIXEDCOL;
    }
    if (CCellID(nRow, nCol) == m_idCurrentCell)
    {
        item.nState |= CELL_STATE_FOCUSED;
    }

    // During destruction the owner is not asked, and the cell shows the defaults alone.
    if (!m_bDestroying)
    {
        // The owner answers in data coordinates.
        item.nRow = (nRow < (int)m_arRowOrder.size()) ? m_arRowOrder[nRow] : nRow;
        // With m_arRowOrder {2, 0, 1}, displayed row 0 is requested as row 2; a row beyond the
        // order's end keeps its number.
        item.nCol = m_arColOrder[nCol];
        // A callback replaces the notification entirely. Either way the answer is written into the
        // shared record, so answering must not involve another virtual lookup.
        if (m_pfnCallback != NULL)
        {
            m_pfnCallback(&record, m_lParam);
        }
        else
        {
            SendDisplayRequestToParent(&record);
        }
        item.nRow = nRow;
        item.nCol = nCol;
    }

    CGridCell& cell = SharedVirtualCell();
    cell.SetState(item.nState);
    cell.SetFormat(item.nFormat);
    cell.SetImage(item.nImage);
    cell.SetBackClr(item.clrBack);
    cell.SetTextClr(item.clrText);
    cell.SetData(item.lParam);
    cell.SetFont(&item.lfFont);
    cell.SetMargin(item.nMargin);
    cell.SetText(item.strText);
    cell.SetGrid(const_cast<CGridCtrl*>(this));
    cell.SetDrawMarkItem(item.drawMark);
    cell.SetTipText(item.strTipText);
    cell.SetTipTitle(item.strTipTitle);
    cell.SetTextPadding(item.rcPadding);
    return &cell;
}

// NULL is accepted and empties the slot. The previous cell is not deleted, so the caller must
// still hold it or have destroyed it.
BOOL CGridCtrl::SetCell(int nRow, int nCol, CGridCellBase* pCell)
{
    if (m_bVirtualMode || !IsValid(nRow, nCol))
    {
        return FALSE;
    }
    GRID_ROW* pRow = m_RowData[nRow];
    if (pRow == NULL)
    {
        return FALSE;
    }
    if (pCell != NULL)
    {
        // The cell is told its displayed position, not its storage slot.
        pCell->SetCoords(nRow, nCol);
    }
    pRow->SetAt(m_arColOrder[nCol], pCell);
    return TRUE;
}

// A NULL callback sends virtual lookups back to notifying the owner; lParam is handed to the
// callback unchanged.
void CGridCtrl::SetCallbackFunc(GRIDCALLBACK pCallback, LPARAM lParam)
{
    m_pfnCallback = pCallback;
    m_lParam = lParam;
}

// ---- Messages to the parent and the owner --------------------------------------------------------

LRESULT CGridCtrl::SendMessageToParent(int nRow, int nCol, int nMessage, int nExtra1, int nExtra2) const
{
    HWND hWnd = GetSafeHwnd();
    if (hWnd == NULL || !::IsWindow(hWnd))
    {
        // Zero also means consent: OnEditCell and OnEndEditCell take only a negative result as a
        // refusal, so editing goes on when nobody can answer.
        return 0;
    }
    GV_NOTIFYINFO notify = {};
    notify.hdr.hwndFrom = hWnd;
    notify.hdr.idFrom = (UINT_PTR)::GetDlgCtrlID(hWnd);
    notify.hdr.code = (UINT)nMessage;
    notify.iRow = nRow;
    notify.iColumn = nCol;
    notify.nExtra1 = nExtra1;
    notify.nExtra2 = nExtra2;
    HWND hParent = ::GetParent(hWnd);
    if (hParent == NULL || !::IsWindow(hParent))
    {
        return 0;
    }
    // The structure lives on this stack frame, so the message must be sent, not posted.
    return ::SendMessageW(hParent, WM_NOTIFY, notify.hdr.idFrom, (LPARAM)&notify);
}

LRESULT CGridCtrl::SendDisplayRequestToParent(tagGV_DISPINFO* pDisplayInfo) const
{
    HWND hWnd = GetSafeHwnd();
    if (hWnd == NULL || !::IsWindow(hWnd) || pDisplayInfo == NULL)
    {
        return 0;
    }
    pDisplayInfo->hdr.hwndFrom = hWnd;
    pDisplayInfo->hdr.idFrom = (UINT_PTR)::GetDlgCtrlID(hWnd);
    pDisplayInfo->hdr.code = (UINT)GRIDN_GETDISPINFO;
    // Data requests and cache hints go to the owner, whereas cell events go to the window's
    // parent.
    CWnd* pOwner = GetOwner();
    if (pOwner == NULL || !::IsWindow(pOwner->GetSafeHwnd()))
    {
        return 0;
    }
    // The owner answers by writing through the pointer. If this is never reached, GetCell uses the
    // defaults it filled in.
    return ::SendMessageW(pOwner->GetSafeHwnd(), WM_NOTIFY, pDisplayInfo->hdr.idFrom, (LPARAM)pDisplayInfo);
}

LRESULT CGridCtrl::SendCacheHintToParent(const CCellRange& range) const
{
    HWND hWnd = GetSafeHwnd();
    if (hWnd == NULL || !::IsWindow(hWnd))
    {
        return 0;
    }
    GV_CACHEHINT hint;
    hint.hdr.hwndFrom = hWnd;
    hint.hdr.idFrom = (UINT_PTR)::GetDlgCtrlID(hWnd);
    hint.hdr.code = (UINT)GRIDN_ODCACHEHINT;
    // CopyTextFromGrid sends the selection before reading its cells and a range of all -1
    // afterwards.
    hint.range = range;
    CWnd* pOwner = GetOwner();
    if (pOwner == NULL || !::IsWindow(pOwner->GetSafeHwnd()))
    {
        return 0;
    }
    return ::SendMessageW(pOwner->GetSafeHwnd(), WM_NOTIFY, hint.hdr.idFrom, (LPARAM)&hint);
}
