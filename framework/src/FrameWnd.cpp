// CFrameWnd: creation from resources, the client pane, the active view and command routing.
#include <fw/Window.h>

// Runs a frame window from loading its resources to deleting itself. LoadFrame calls Create, and
// the WM_CREATE sent during that call builds the client pane and lays it out before Create
// returns. The child with the ID AFX_IDW_PANE_FIRST fills the client area inside m_rectBorder,
// while m_pViewActive names the view that gets the focus and the first chance at commands.
// Commands that the view leaves go to the frame and then to the application. Frames must be
// allocated with new, since PostNcDestroy deletes them.
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_INITMENUPOPUP()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::CFrameWnd()
    : m_bAutoMenuEnable(TRUE),
      m_hAccelTable(NULL),
      m_hMenuDefault(NULL),
      m_nIDHelp(0),
      m_rectBorder(0, 0, 0, 0),
      m_pViewActive(NULL),
      m_bInRecalcLayout(FALSE)
{
}

CFrameWnd::~CFrameWnd()
{
    if (m_hAccelTable != NULL)
        ::DestroyAcceleratorTable(m_hAccelTable);
}

// Creation -----------------------------------------------------------------------------------
BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    // A menu that is not found is no error: hMenu stays NULL and the window is created without
    // one.
    HMENU hMenu = NULL;
    if (lpszMenuName != NULL) {
        HINSTANCE hInst = AfxFindResourceHandle(lpszMenuName, RT_MENU);
        if (hInst != NULL)
            hMenu = ::LoadMenuW(hInst, lpszMenuName);
    }
    m_strTitle = lpszWindowName;
    int x = rect.left, y = rect.top, cx = rect.right - rect.left, cy = rect.bottom - rect.top;
    // rectDefault is recognised by its values. All four numbers then become CW_USEDEFAULT, so the
    // system picks the size as well as the position.
    if (::EqualRect(&rect, &rectDefault))
        x = y = cx = cy = CW_USEDEFAULT;
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, cx, cy, pParentWnd->GetSafeHwnd(), hMenu,
                  (LPVOID)pContext)) {
        // A menu that no window holds is not freed by the system. Only the local handle is used
        // here, because a creation that failed late may already have deleted this object through
        // PostNcDestroy.
        if (hMenu != NULL)
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

// Returns NULL when the resource has no icon. LoadFrame passes that on as the class name, and
// PreCreateWindow then fills in the framework's own frame class.
LPCTSTR CFrameWnd::GetIconWndClass(DWORD, UINT nIDResource)
{
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCEW(nIDResource), RT_GROUP_ICON);
    if (hInst == NULL)
        return NULL;
    HICON hIcon = ::LoadIconW(hInst, MAKEINTRESOURCEW(nIDResource));
    if (hIcon == NULL)
        return NULL;
    return AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1), hIcon);
}

BOOL CFrameWnd::LoadAccelTable(LPCTSTR lpszResourceName)
{
    // The table is loaded once: a second call returns FALSE and keeps the first table.
    if (m_hAccelTable != NULL)
        return FALSE;
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_ACCELERATOR);
    if (hInst == NULL)
        return FALSE;
    m_hAccelTable = ::LoadAcceleratorsW(hInst, lpszResourceName);
    return m_hAccelTable != NULL;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CString strFullString;
    // Only the part before the first newline becomes the title: "Editor\nText" gives "Editor". A
    // missing string leaves m_strTitle as it was.
    if (strFullString.LoadString(nIDResource))
        AfxExtractSubString(m_strTitle, strFullString, 0, L'\n');
    LPCTSTR lpszClass = GetIconWndClass(dwDefaultStyle, nIDResource);
    // A copy, because Create assigns its argument to m_strTitle and would otherwise read from the
    // string it is changing.
    CString strTitle = m_strTitle;
    if (!Create(lpszClass, strTitle, dwDefaultStyle, rectDefault, pParentWnd, MAKEINTRESOURCEW(nIDResource), 0L,
                pContext))
        return FALSE;
    // Remembered so that OnDestroy can put this menu back if another one is showing by then.
    m_hMenuDefault = ::GetMenu(m_hWnd);
    // The result is ignored, as a frame may have no accelerators.
    LoadAccelTable(MAKEINTRESOURCEW(nIDResource));
    // With a context the first update is not sent here; InitialUpdateFrame sends it once the
    // active view is set.
    if (pContext == NULL)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxGetFrameworkClass(AFX_WNDFRAMEORVIEW);
    if (cs.style & FWS_ADDTOTITLE)
        cs.style |= FWS_PREFIXTITLE;
    // The sunken edge is provisional: CreateView takes it off again when the view brings its own.
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    // Create gave the context to CreateEx as its last argument, and it arrives here as
    // lpCreateParams.
    return OnCreateHelper(lpcs, (CCreateContext*)lpcs->lpCreateParams);
}

int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // The title the window was created with (PreCreateWindow may have chosen it).
    if (lpcs->lpszName != NULL && !IS_INTRESOURCE(lpcs->lpszName))
        m_strTitle = lpcs->lpszName;
    // Returning -1 makes the whole window creation fail, so a view that cannot be made also stops
    // Create and LoadFrame.
    if (!OnCreateClient(lpcs, pContext))
        return -1;
    RecalcLayout();
    return 0;
}

// Having no context or no view class counts as success and leaves the frame without a pane.
// RecalcLayout and OnEraseBkgnd both allow for that.
BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext != NULL && pContext->m_pNewViewClass != NULL) {
        if (CreateView(pContext, AFX_IDW_PANE_FIRST) == NULL)
            return FALSE;
    }
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (pContext == NULL || pContext->m_pNewViewClass == NULL)
        return NULL;
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    // The class comes from outside, so the object is checked before the cast. One that is not a
    // window is deleted here, since no window will ever do it.
    CWnd* pView = pObject != NULL && pObject->IsKindOf(RUNTIME_CLASS(CWnd)) ? static_cast<CWnd*>(pObject) : NULL;
    if (pView == NULL) {
        delete pObject;
        return NULL;
    }
    // A view whose creation fails has deleted itself (PostNcDestroy).
    if (!pView->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext))
        return NULL;
    // Only one of the two edges should show, so the frame gives up its own. SWP_FRAMECHANGED makes
    // the system work out the client area again.
    if (pView->GetExStyle() & WS_EX_CLIENTEDGE)
        ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    return pView;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    // A view that is already active is kept. Otherwise the first pane becomes active without
    // OnActivateView being called, and before WM_INITIALUPDATE, so update handlers already find it
    // through GetActiveView.
    if (GetActiveView() == NULL) {
        CWnd* pPane = GetDlgItem(AFX_IDW_PANE_FIRST);
        if (pPane != NULL && pPane->IsKindOf(RUNTIME_CLASS(CView)))
            SetActiveView(static_cast<CView*>(pPane), FALSE);
    }
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    if (bMakeVisible)
        ActivateFrame();
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // With -1 the state decides: a hidden frame is shown normally and a minimized one is restored.
    // A frame that is visible and not minimized keeps -1, so it is neither shown again nor brought
    // to the top.
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1) {
        ShowWindow(nCmdShow);
        BringWindowToTop();
    }
}

// Layout ---------------------------------------------------------------------------------------
void CFrameWnd::RecalcLayout(BOOL)
{
    // Moving the pane can lead to another layout request; the flag turns such a nested call into a
    // no-op.
    if (m_bInRecalcLayout || m_hWnd == NULL)
        return;
    m_bInRecalcLayout = TRUE;
    CRect rect;
    GetClientRect(&rect);
    rect.left += m_rectBorder.left;
    rect.top += m_rectBorder.top;
    rect.right -= m_rectBorder.right;
    rect.bottom -= m_rectBorder.bottom;
    // Borders wider than the client area give an empty pane instead of a negative size: with a
    // width of 100 and borders of 60 on both sides, left is 60 and right is 40, so right is raised
    // to 60.
    if (rect.right < rect.left)
        rect.right = rect.left;
    if (rect.bottom < rect.top)
        rect.bottom = rect.top;
    HWND hPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (hPane != NULL)
        ::MoveWindow(hPane, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
    m_bInRecalcLayout = FALSE;
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized frame has no useful client area, so the pane keeps its last size until the frame
    // is restored.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC)
{
    // The client pane covers the client area: nothing to erase under it.
    if (::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST) != NULL)
        return TRUE;
    return CWnd::OnEraseBkgnd(pDC);
}

// The active view ------------------------------------------------------------------------------
CView* CFrameWnd::GetActiveView() const
{
    return m_pViewActive;
}

// Switches the active view, telling the old view before the new one. Setting the view that is
// already active does nothing and notifies nobody; NULL leaves the frame without an active view.
void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    m_pViewActive = NULL;  // no view is active while the old one is told
    if (pViewOld != NULL && bNotify)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    // Stored before the new view is told, so its OnActivateView already sees itself as active.
    m_pViewActive = pViewNew;
    if (pViewNew != NULL && bNotify)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    // The focus is passed on only to a view that still has a window; otherwise the frame handles
    // it itself.
    if (m_pViewActive != NULL && m_pViewActive->m_hWnd != NULL)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

// Commands -------------------------------------------------------------------------------------
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CView* pView = GetActiveView();
    // The first handler that returns TRUE ends the search, so a view can override a command of the
    // frame or the application. Menu updates take this same route.
    if (pView != NULL && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return FALSE;
}

HACCEL CFrameWnd::GetDefaultAccelerator()
{
    return m_hAccelTable;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        HACCEL hAccel = GetDefaultAccelerator();
        // A translated key is reported as handled, which keeps the message loop from dispatching
        // it as ordinary input too.
        return hAccel != NULL && ::TranslateAcceleratorW(m_hWnd, hAccel, pMsg);
    }
    return FALSE;
}

// Each item of an opening popup is updated through the command route; an item no one handles
// is disabled (m_bAutoMenuEnable; system commands excepted).
void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    Default();
    if (bSysMenu || pPopupMenu == NULL)
        return;
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = pPopupMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        state.m_nID = pPopupMenu->GetMenuItemID((int)state.m_nIndex);
        if (state.m_nID == 0)
            continue;  // separator
        if (state.m_nID == (UINT)-1)
            continue;  // a popup item stays as it is; its items are updated when it opens
        state.m_pSubMenu = NULL;
        state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        // An update handler may remove items.
        UINT nCount = pPopupMenu->GetMenuItemCount();
        if (nCount < state.m_nIndexMax) {
            // Steps back by the number of removed items, so that the loop's increment lands on
            // what moved up. If the handler at index 3 removes its item from a menu of 6, the
            // count is 5, the index becomes 2 and the next pass is at 3 again. The inner loop
            // skips items that still carry the ID just handled.
            state.m_nIndex -= (state.m_nIndexMax - nCount);
            while (state.m_nIndex < nCount && pPopupMenu->GetMenuItemID((int)state.m_nIndex) == state.m_nID)
                state.m_nIndex++;
        }
        state.m_nIndexMax = nCount;
    }
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if (GetStyle() & FWS_ADDTOTITLE)
        OnUpdateFrameTitle(TRUE);
    return 0;
}

// Without documents the title is the frame's own.
void CFrameWnd::OnUpdateFrameTitle(BOOL)
{
    if (m_strTitle.IsEmpty())
        return;
    CString strCurrent;
    GetWindowText(strCurrent);
    // The text is compared first, because this runs at idle time and setting an equal title would
    // redraw the caption for nothing.
    if (strCurrent != m_strTitle)
        SetWindowText(m_strTitle);
}

// Closing and destruction ----------------------------------------------------------------------
void CFrameWnd::OnClose()
{
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    // The menu loaded with the frame goes with the window even if another was set meanwhile.
    if (m_hMenuDefault != NULL && ::GetMenu(m_hWnd) != m_hMenuDefault) {
        ::SetMenu(m_hWnd, m_hMenuDefault);
    }
    // The child windows are destroyed after this message, so the pointer is dropped before a late
    // focus change or command could reach a dying view.
    m_pViewActive = NULL;
    CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy()
{
    // The window is gone and nothing else frees the frame. No member may be used after this line.
    delete this;
}
