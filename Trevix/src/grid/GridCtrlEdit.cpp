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

// ---- Not editable until the editing code joins --------------------------------------------------

void CGridCtrl::OnEditCell(int /*nRow*/, int /*nCol*/, CPoint /*point*/, UINT /*nChar*/)
{
}

void CGridCtrl::OnEndEditCell(int /*nRow*/, int /*nCol*/, CString /*str*/)
{
}

void CGridCtrl::OnEndInPlaceEdit(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
}

void CGridCtrl::OnInPlaceEditing(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
}
