#pragma once
// CGridCtrlCB: what a grid tells the object its owner sets with CGridCtrl::SetUserCB. The grid
// never deletes the object; it calls it on the user-interface thread only.
//
//     class CMyGridOwner : public CGridCtrlCB { ... };   // implement the six pure operations
//     m_grid.SetUserCB(&m_owner);
#include <Trevix/CellID.h>
#include <fw/Core.h>
#include <fw/Geometry.h>

class CGridCtrl;

class TREVIX_API CGridCtrlCB
{
    friend class CGridCtrl;

public:
    CGridCtrlCB() {}
    CGridCtrlCB(const CGridCtrlCB&) {}
    virtual ~CGridCtrlCB() {}

    // A left click in a fixed row, instead of the grid's own OnFixedRowClick.
    virtual void OnFixedRowClickCB(CCellID& cell) = 0;
    // A left click in a fixed column, instead of the grid's own handling.
    virtual void OnFixedColumnClickCB(CCellID& cell) = 0;
    // After every WM_HSCROLL and WM_VSCROLL the grid handled.
    virtual void OnHScrollCB() = 0;
    virtual void OnVScrollCB() = 0;
    // The grid window moved (WM_MOVE): its new client origin in the parent.
    virtual void OnGridMoveCB(int x, int y) = 0;
    // An edit ended, before anything is stored: 0 rejects it (the new text becomes the old one);
    // the callback may change the new text.
    virtual unsigned long OnEndEditCellCB(long nRow, long nCol, CString& strOld, CString& strNew) = 0;

protected:
    // While a cell is being edited; the answer is not used.
    virtual unsigned long OnEditingCB(long nRow, long nCol, const CString& strText)
    {
        (void)nRow;
        (void)nCol;
        (void)strText;
        return 0;
    }
    // After AutoSize changed the grid's sizes.
    virtual void OnGridVirtualSizeChange() {}
    // On every mouse move over the grid (client coordinates).
    virtual void OnGridMouseMove(CPoint point) { (void)point; }
    // Before an auto-repeat or click selection step: non-zero skips the step.
    virtual unsigned long BeBlindSelect() { return 0; }
};
