#pragma once
// CFrameWnd: a top-level (or child) frame around one client pane, the window with the id
// AFX_IDW_PANE_FIRST (a view or a splitter), which it keeps filling its client area.
//
// LoadFrame(nIDResource) takes the title from string nIDResource (up to its first line
// break), the icon, the menu and the accelerators of that id from the resources
// (AfxFindResourceHandle); a missing menu, icon or accelerator table is simply not used.
//
// Commands (menus, accelerators, control notifications that reach the frame) are routed to
// the active view first, then to the frame's own map, then to the application. The frame
// enables and disables the items of its popup menus through their update handlers; an item
// without any handler is disabled (m_bAutoMenuEnable). Keys go through the accelerators in
// PreTranslateMessage. The frame is made with new and deletes itself when its window is gone;
// the application's main frame ends the message loop when it is destroyed. With FWS_ADDTOTITLE
// the title is kept at m_strTitle (the name the window was created with; change it with
// SetTitle, the window follows at idle).
#include <fw/Wnd.h>
#include <fw/CreateContext.h>

class CView;

#define FWS_ADDTOTITLE 0x00008000L    // the title carries the document's name (no documents here)
#define FWS_PREFIXTITLE 0x00040000L
#define FWS_SNAPTOBARS 0x00080000L

// The view style the framework gives views it creates.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

class FW_API CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    // Construction ---------------------------------------------------------------------------
    static const CRect rectDefault;  // the system's default position and size
    CFrameWnd();
    virtual ~CFrameWnd();

    // lpszMenuName: a menu resource (a missing one leaves the frame without a menu).
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = NULL, LPCTSTR lpszMenuName = NULL,
                DWORD dwExStyle = 0, CCreateContext* pContext = NULL);
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL);
    // Creates a view of pContext->m_pNewViewClass as child nID; NULL on failure.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    // Attributes -----------------------------------------------------------------------------
    virtual CView* GetActiveView() const;
    // bNotify: the views are told (OnActivateView), and the new one takes the focus when the
    // frame is active.
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    CString GetTitle() const { return m_strTitle; }
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }

    BOOL m_bAutoMenuEnable;   // disable menu items that have no handler
    CString m_strTitle;
    HACCEL m_hAccelTable;
    HMENU m_hMenuDefault;
    UINT m_nIDHelp;
    CRect m_rectBorder;       // space kept free around the client pane

    // Operations -----------------------------------------------------------------------------
    // Moves the client pane over the client area (less m_rectBorder).
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    virtual void ActivateFrame(int nCmdShow = -1);
    // Sends WM_INITIALUPDATE to the views and makes the frame visible (bMakeVisible).
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    BOOL LoadAccelTable(LPCTSTR lpszResourceName);

    // Overridables ---------------------------------------------------------------------------
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    virtual HACCEL GetDefaultAccelerator();
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PostNcDestroy();  // deletes the object

protected:
    CView* m_pViewActive;
    BOOL m_bInRecalcLayout;

    int OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    LPCTSTR GetIconWndClass(DWORD dwDefaultStyle, UINT nIDResource);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
