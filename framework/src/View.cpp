// CView: painting through OnDraw, activation by the mouse, pane commands, self-deletion.
#include <fw/Window.h>

// Supplies the default behaviour of a view window inside a frame. Painting prepares a device
// context and passes it to OnDraw, and the initial update reaches OnUpdate, which invalidates the
// whole view. The parent frame records which view is active, so mouse activation and destruction
// both go through it. Pane commands are passed to a splitter when it is the direct parent, and
// drops are refused by default.
IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage)
    ON_COMMAND_EX(ID_NEXT_PANE, &CView::OnNextPaneCmd)
    ON_COMMAND_EX(ID_PREV_PANE, &CView::OnNextPaneCmd)
    ON_UPDATE_COMMAND_UI(ID_NEXT_PANE, &CView::OnUpdateNextPaneMenu)
    ON_UPDATE_COMMAND_UI(ID_PREV_PANE, &CView::OnUpdateNextPaneMenu)
END_MESSAGE_MAP()

CView::CView() {}

CView::~CView() {}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    // A window class chosen by a derived class or the caller is kept.
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxGetFrameworkClass(AFX_WNDFRAMEORVIEW);
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    return 0;
}

void CView::OnDestroy()
{
    CFrameWnd* pFrame = GetParentFrame();
    // The frame must let go of this view before the window goes away, since PostNcDestroy then
    // deletes the object the frame would still point to.
    if (pFrame != NULL && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(NULL, FALSE);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    // Views must be allocated with new, and no member may be touched after this point.
    delete this;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    // Preparation comes before drawing so that an override's mapping mode or origin applies to
    // OnDraw.
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

void CView::OnInitialUpdate()
{
    OnUpdate(NULL, 0, NULL);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

BOOL CView::IsTopParentActive() const
{
    CWnd* pTop = GetTopLevelParent();
    // GetLastActivePopup returns the window itself when it has no active popup, so the test also
    // holds while a dialog owned by the top-level window is in the foreground.
    return pTop != NULL && ::GetForegroundWindow() == ::GetLastActivePopup(pTop->m_hWnd);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*)
{
    // Without the foreground test, activating a view in a background window would move the focus.
    if (bActivate && pActivateView == this && IsTopParentActive())
        SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

// A click into the view (or one of its children) makes it the frame's active view; a click
// into the active view without the focus gives it the focus back.
int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    int nResult = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT)
        return nResult;
    CFrameWnd* pParentFrame = GetParentFrame();
    if (pParentFrame != NULL) {
        CView* pView = pParentFrame->GetActiveView();
        HWND hWndFocus = ::GetFocus();
        // SetActiveView is bypassed here because the frame already has this view as active;
        // calling OnActivateView directly restores the focus. Focus in a child of the view counts
        // as the view's own and is left there.
        if (pView == this && m_hWnd != hWndFocus && !::IsChild(m_hWnd, hWndFocus))
            OnActivateView(TRUE, this, this);
        else
            pParentFrame->SetActiveView(this);
    }
    return nResult;
}

CSplitterWnd* PASCAL CView::GetParentSplitter(const CWnd* pWnd, BOOL)
{
    if (pWnd == NULL || pWnd->m_hWnd == NULL)
        return NULL;
    // Only the immediate parent is examined, so a view inside another window within a pane finds
    // no splitter. The permanent lookup gives NULL for a window without a lasting framework
    // object.
    CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(pWnd->m_hWnd));
    if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CSplitterWnd)))
        return NULL;
    return static_cast<CSplitterWnd*>(pParent);
}

BOOL CView::OnNextPaneCmd(UINT nID)
{
    CSplitterWnd* pSplitter = GetParentSplitter(this, FALSE);
    // FALSE tells command routing that the command was not handled here, so another target can
    // still take it.
    if (pSplitter == NULL)
        return FALSE;
    pSplitter->ActivateNext(nID == ID_PREV_PANE);
    return TRUE;
}

void CView::OnUpdateNextPaneMenu(CCmdUI* pCmdUI)
{
    CSplitterWnd* pSplitter = GetParentSplitter(this, FALSE);
    // The same splitter lookup as in OnNextPaneCmd keeps the menu item disabled whenever the
    // command would find no splitter.
    pCmdUI->Enable(pSplitter != NULL && pSplitter->CanActivateNext(pCmdUI->m_nID == ID_PREV_PANE));
}

DWORD CView::OnDragEnter(COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DWORD CView::OnDragOver(COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

void CView::OnDragLeave() {}

BOOL CView::OnDrop(COleDataObject*, DWORD, CPoint)
{
    return FALSE;
}
