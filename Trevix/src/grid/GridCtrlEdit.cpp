// CGridCtrl: in-place editing of cells.
#include <Trevix/GridCtrl.h>

BOOL CGridCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    if (m_bFullDrag)
    {
        cs.style |= WS_CLIPSIBLINGS;
    }
    return CWnd::PreCreateWindow(cs);
}

BOOL CGridCtrl::IsCellEditable(CCellID& cell) const
{
    return IsCellEditable(cell.row, cell.col);
}

BOOL CGridCtrl::IsCellEditable(int nRow, int nCol) const
{
    if (!IsValid(nRow, nCol) || !IsEditable() || (GetItemState(nRow, nCol) & CELL_STATE_READONLY))
    {
        return FALSE;
    }
    if (!m_bColsEditableFlag)
    {
        return TRUE;
    }
    for (INT_PTR i = 0; i < m_arEditableCols.GetSize(); i++)
    {
        if (m_arEditableCols[i] == nCol)
        {
            return TRUE;
        }
    }
    return FALSE;
}

void CGridCtrl::SetEditableCols(CArray<long, long>& arrCols)
{
    m_arEditableCols.RemoveAll();
    for (INT_PTR i = 0; i < arrCols.GetSize(); i++)
    {
        m_arEditableCols.Add(arrCols[i]);
    }
}

BOOL CGridCtrl::ValidateEdit(int nRow, int nCol, const wchar_t* str)
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell != NULL ? pCell->ValidateEdit(str) : TRUE;
}

void CGridCtrl::EndEditing()
{
    if (!IsValid(m_idCurrentCell))
    {
        return;
    }
    CGridCellBase* pCell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col);
    if (pCell != NULL)
    {
        pCell->EndEdit();
    }
}

// ---- Opening and closing editors ----------------------------------------------------------------

void CGridCtrl::OnEditCell(int nRow, int nCol, CPoint point, UINT nChar)
{
    HideTitleTip();
    if (!IsValid(nRow, nCol) || !IsCellEditable(nRow, nCol))
    {
        return;
    }
    EnsureVisible(nRow, nCol);
    // A cell in a hidden row or column has an empty rectangle: nothing could be seen to edit.
    CRect rect;
    if (!IsCellVisible(nRow, nCol) || !GetCellRect(nRow, nCol, &rect) || rect.IsRectEmpty())
    {
        return;
    }
    if (SendMessageToParent(nRow, nCol, GRIDN_BEGINLABELEDIT) < 0)
    {
        return;
    }
    // The parent may have changed the editable columns while it was asked.
    if (!IsCellEditable(nRow, nCol))
    {
        return;
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell == NULL)
    {
        return;
    }
    pCell->Edit(nRow, nCol, rect, point, IDC_INPLACE_CONTROL, nChar);

    // Every edit starts with its whole text selected, so that a first typed character replaces it.
    CWnd* pEditWnd = pCell->GetEditWnd();
    if (pEditWnd != NULL && ::IsWindow(pEditWnd->GetSafeHwnd()))
    {
        pEditWnd->SendMessage(EM_SETSEL, 0, -1);
        pEditWnd->SendMessage(EM_SCROLLCARET, 0, 0);
    }
}

void CGridCtrl::OnEndEditCell(int nRow, int nCol, CString str)
{
    CString strOld = GetItemText(nRow, nCol);
    if (m_pUserCB != NULL && m_pUserCB->OnEndEditCellCB(nRow, nCol, strOld, str) == 0)
    {
        str = strOld;
    }
    if (str != strOld)
    {
        // Storing a text marks the cell and the grid modified; a refused edit takes both back.
        const BOOL bGridModified = m_bModified;
        const BOOL bCellModified = (GetItemState(nRow, nCol) & CELL_STATE_MODIFIED) ? TRUE : FALSE;
        SetItemText(nRow, nCol, str);
        if (ValidateEdit(nRow, nCol, str) && SendMessageToParent(nRow, nCol, GRIDN_ENDLABELEDIT) >= 0)
        {
            SetModified(TRUE, nRow, nCol);
            RedrawCell(nRow, nCol);
        }
        else
        {
            SetItemText(nRow, nCol, strOld);
            SetModified(bCellModified, nRow, nCol);
            m_bModified = bGridModified;
        }
    }
    CGridCellBase* pCell = GetCell(nRow, nCol);
    if (pCell != NULL)
    {
        pCell->OnEndEdit();
    }
}

void CGridCtrl::OnEndInPlaceEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (!::IsWindow(GetSafeHwnd()))
    {
        return;
    }
    const GV_DISPINFO* pInfo = (const GV_DISPINFO*)pNMHDR;
    const GV_ITEM& item = pInfo->item;
    OnEndEditCell(item.nRow, item.nCol, item.strText);

    // Tab and the navigation keys go on to the next cell and edit it.
    const UINT nEndKey = (UINT)item.lParam;
    if (nEndKey == VK_TAB || (nEndKey >= VK_PRIOR && nEndKey <= VK_DOWN))
    {
        OnKeyDown(nEndKey, 0, 0);
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), nEndKey);
    }
}

void CGridCtrl::OnInPlaceEditing(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const GV_DISPINFO* pInfo = (const GV_DISPINFO*)pNMHDR;
    if (m_pUserCB != NULL)
    {
        m_pUserCB->OnEditingCB(pInfo->item.nRow, pInfo->item.nCol, pInfo->item.strText);
    }
}
