#pragma once
// CGridDropTarget: the OLE drop target of a grid window. The grid registers it from its size
// handling (the first size change after creation registers; later ones are refused) and it hands
// the system's drop-target calls for that window to the grid's own OnDragEnter, OnDragOver,
// OnDrop and OnDragLeave. User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Ole.h>

class CGridCtrl;

class TREVIX_API CGridDropTarget : public COleDropTarget
{
public:
    CGridDropTarget();
    virtual ~CGridDropTarget();

    // FALSE when already registered, while another registration runs, for a null grid or one
    // that is not a CGridCtrl; otherwise the answer of registering the grid's window.
    BOOL Register(CGridCtrl* pGridCtrl);
    void Revoke() override;

    BOOL IsRegistered() const { return m_bRegistered; }
    CGridCtrl* GetGrid() const { return m_pGridCtrl; }

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    // Copy with Ctrl held, else move; no scrolling happens here.
    DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

private:
    CGridDropTarget(const CGridDropTarget&) = delete;
    CGridDropTarget& operator=(const CGridDropTarget&) = delete;

    bool IsGridWindow(CWnd* pWnd) const;

    CGridCtrl* m_pGridCtrl;
    BOOL m_bRegistered;
};
