#pragma once
// CView: a pane of a frame that draws itself (OnDraw) and takes part in command routing while
// it is the frame's active view. A click into a view makes it the active view. Views are
// created by run-time class (DECLARE_DYNCREATE) by frames and splitters, and delete
// themselves when their window is gone. Documents are not carried (GetDocument is NULL).
#include <fw/Wnd.h>
#include <fw/CreateContext.h>

class CFrameWnd;
class CSplitterWnd;
class CPrintInfo;
class COleDataObject;

class FW_API CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
protected:
    CView();

public:
    virtual ~CView();

    CDocument* GetDocument() const { return NULL; }
    // The splitter the window is a pane of (NULL when its parent is none).
    static CSplitterWnd* PASCAL GetParentSplitter(const CWnd* pWnd, BOOL bAnyState);

    // Overridables ---------------------------------------------------------------------------
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL);
    virtual void OnInitialUpdate();   // WM_INITIALUPDATE: calls OnUpdate
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The frame's active view changes: the view that becomes active takes the focus.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);
    // OLE drop targets registered on a view ask these (see COleDropTarget).
    virtual DWORD OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DWORD OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave();
    virtual BOOL OnDrop(COleDataObject* pDataObject, DWORD dropEffect, CPoint point);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PostNcDestroy();  // deletes the object

protected:
    BOOL IsTopParentActive() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNextPaneCmd(UINT nID);
    afx_msg void OnUpdateNextPaneMenu(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
