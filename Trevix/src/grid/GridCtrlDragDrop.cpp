// CGridCtrl: the clipboard and OLE drag and drop.
#include <Trevix/GridCtrl.h>

// ---- Nothing to cut, copy, paste or drag until the clipboard code joins -------------------------

void CGridCtrl::CutSelectedText()
{
}

COleDataSource* CGridCtrl::CopyTextFromGrid()
{
    return NULL;
}

BOOL CGridCtrl::PasteTextToGrid(CCellID /*cell*/, COleDataObject* /*pDataObject*/, BOOL /*bSelectPastedCells*/)
{
    return FALSE;
}

void CGridCtrl::OnBeginDrag()
{
}

DROPEFFECT CGridCtrl::OnDragEnter(COleDataObject* /*pDataObject*/, DWORD /*dwKeyState*/, CPoint /*point*/)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT CGridCtrl::OnDragOver(COleDataObject* /*pDataObject*/, DWORD /*dwKeyState*/, CPoint /*point*/)
{
    return DROPEFFECT_NONE;
}

void CGridCtrl::OnDragLeave()
{
}

BOOL CGridCtrl::OnDrop(COleDataObject* /*pDataObject*/, DROPEFFECT /*dropEffect*/, CPoint /*point*/)
{
    return FALSE;
}

CImageList* CGridCtrl::CreateDragImage(CPoint* /*pHotSpot*/)
{
    return NULL;
}

void CGridCtrl::OnEditCut()
{
}

void CGridCtrl::OnEditCopy()
{
}

void CGridCtrl::OnEditPaste()
{
}

void CGridCtrl::OnEditSelectAll()
{
}

void CGridCtrl::OnUpdateEditCut(CCmdUI* /*pCmdUI*/)
{
}

void CGridCtrl::OnUpdateEditCopy(CCmdUI* /*pCmdUI*/)
{
}

void CGridCtrl::OnUpdateEditPaste(CCmdUI* /*pCmdUI*/)
{
}

void CGridCtrl::OnUpdateEditSelectAll(CCmdUI* /*pCmdUI*/)
{
}
