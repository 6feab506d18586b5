#pragma once
// Message maps: which member function of a class handles which window message, command or
// notification. Every macro of the maps is in this header.
//
// A class that handles messages declares its map in its body and defines it in its source:
//
//     class CMyWnd : public CWnd { ... DECLARE_MESSAGE_MAP() };      // leaves "protected:"
//
//     BEGIN_MESSAGE_MAP(CMyWnd, CWnd)                                   // CWnd: the base class
//         ON_WM_PAINT()
//         ON_COMMAND(ID_EDIT_COPY, &CMyWnd::OnEditCopy)
//         ON_NOTIFY(NM_DBLCLK, 1001, &CMyWnd::OnDblClkList)
//     END_MESSAGE_MAP()
//
// A message the class's map does not handle is looked up in the base class's map, and so on up
// to CCmdTarget; the first entry found handles it. ON_WM_xxx entries call the handler of the
// fixed name given below (it may be inherited); the other entries name their handler as a
// pointer to member, &CClass::Handler (a handler of a base class is fine). The comment after
// each macro gives the signature the handler must have.
//
// Commands and notifications: a WM_COMMAND or WM_NOTIFY from a child control is first offered
// to the control itself ("reflection": its ON_CONTROL_REFLECT, ON_NOTIFY_REFLECT, ... entries);
// when the control handles it the parent never sees it, except for the _EX forms whose handler
// answers FALSE. Commands from menus and accelerators are routed by frames to the active view
// first, then to the frame, then to the application (CCmdTarget::OnCmdMsg).
#include <fw/WinTypes.h>

class CCmdTarget;
class CCmdUI;
class CWnd;
class CDC;
class CMenu;
class CScrollBar;
class CListBox;

// Marks a message handler in a class body.
#ifndef afx_msg
#define afx_msg
#endif

// Framework messages and codes ---------------------------------------------------------------
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019                 // the key of the ON_WM_CTLCOLOR entries (any WM_CTLCOLORxxx)
#endif
#define WM_REFLECT_BASE 0xBC00             // reflected messages: WM_REFLECT_BASE + the message
#define WM_QUERYAFXWNDPROC 0x0360          // answered 1 by every framework window
#define WM_SIZEPARENT 0x0361
#define WM_IDLEUPDATECMDUI 0x0363          // wParam: TRUE to disable commands without a handler
#define WM_INITIALUPDATE 0x0364            // sent to the views of a new frame
#define WM_KICKIDLE 0x036A                 // sent to a modal dialog while its loop is idle

#define CN_COMMAND 0                       // a command (menu, accelerator, button click)
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))  // a request to update the state of a command
#define CN_EVENT 0xFFFFFFFA

// The arguments of a WM_NOTIFY passed through OnCmdMsg (pExtra).
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// What an entry's thunk receives: the window message, or the command or notification.
struct AFX_MSGCALL
{
    UINT nMessage;      // the window message as received (also for reflected entries)
    WPARAM wParam;
    LPARAM lParam;
    UINT nID;           // command or control id
    int nCode;          // notification code
    void* pExtra;       // CCmdUI* for updates, AFX_NOTIFY* for notifications
    LRESULT lResult;    // the answer to the window message
};

// Calls the handler; FALSE when the entry declines (an _EX handler answering FALSE, a
// registered message that is not this one, a reflected colour handler answering NULL).
typedef BOOL (*AFX_PMSG)(CCmdTarget* pTarget, AFX_MSGCALL& call);

enum AfxSig
{
    AfxSig_end = 0,
    AfxSig_msg,          // a window message (nMessage, or WM_REFLECT_BASE + nMessage)
    AfxSig_registered,   // a registered window message (the thunk checks which)
    AfxSig_cmd,          // a command or control notification (WM_COMMAND)
    AfxSig_update,       // ON_UPDATE_COMMAND_UI
    AfxSig_notify,       // a WM_NOTIFY notification
    AfxSig_thread        // a thread message (ON_THREAD_MESSAGE)
};

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;   // window message; WM_COMMAND / WM_NOTIFY for command and notification
                     // entries; WM_REFLECT_BASE + message for reflected entries
    UINT nCode;      // notification code (low 16 bits compared), CN_UPDATE_COMMAND_UI
    UINT nID;        // control or command id (first of a range)
    UINT nLastID;    // last id of a range
    UINT_PTR nSig;   // AfxSig
    AFX_PMSG pfn;
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (PASCAL* pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Filled by OnCmdMsg when asked whether a command has a handler (nothing is called then).
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
    AFX_PMSG pmf;
};

// Declaring and defining a map --------------------------------------------------------------
#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap(); \
    virtual const AFX_MSGMAP* GetMessageMap() const;

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() \
    { \
        typedef theClass ThisClass; \
        typedef baseClass TheBaseClass; \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP() \
            {0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0} \
        }; \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
        return &messageMap; \
    }

// Building blocks of the entries (not for direct use) -----------------------------------------
#define FW_THIS_(p) static_cast<ThisClass*>(p)
#define FW_MSG_ENTRY_(msg, ...) \
    {(UINT)(msg), 0, 0, 0, AfxSig_msg, [](CCmdTarget* _p, AFX_MSGCALL& _c) -> BOOL { (void)_p; (void)_c; __VA_ARGS__ }},
#define FW_PT_(l) CPoint((short)LOWORD(l), (short)HIWORD(l))

// Window messages ----------------------------------------------------------------------------
#define ON_WM_CREATE() FW_MSG_ENTRY_(WM_CREATE, _c.lResult = (LRESULT)FW_THIS_(_p)->OnCreate((LPCREATESTRUCT)_c.lParam); return TRUE;)  // int OnCreate(LPCREATESTRUCT lpCreateStruct)
#define ON_WM_DESTROY() FW_MSG_ENTRY_(WM_DESTROY, FW_THIS_(_p)->OnDestroy(); return TRUE;)  // void OnDestroy()
#define ON_WM_NCCREATE() FW_MSG_ENTRY_(WM_NCCREATE, _c.lResult = (LRESULT)FW_THIS_(_p)->OnNcCreate((LPCREATESTRUCT)_c.lParam); return TRUE;)  // BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct)
#define ON_WM_NCDESTROY() FW_MSG_ENTRY_(WM_NCDESTROY, FW_THIS_(_p)->OnNcDestroy(); return TRUE;)  // void OnNcDestroy()
#define ON_WM_CLOSE() FW_MSG_ENTRY_(WM_CLOSE, FW_THIS_(_p)->OnClose(); return TRUE;)  // void OnClose()
#define ON_WM_PAINT() FW_MSG_ENTRY_(WM_PAINT, FW_THIS_(_p)->OnPaint(); return TRUE;)  // void OnPaint()
#define ON_WM_NCPAINT() FW_MSG_ENTRY_(WM_NCPAINT, FW_THIS_(_p)->OnNcPaint(); return TRUE;)  // void OnNcPaint()
#define ON_WM_ERASEBKGND() FW_MSG_ENTRY_(WM_ERASEBKGND, _c.lResult = (LRESULT)FW_THIS_(_p)->OnEraseBkgnd(CDC::FromHandle((HDC)_c.wParam)); return TRUE;)  // BOOL OnEraseBkgnd(CDC* pDC)
#define ON_WM_SIZE() FW_MSG_ENTRY_(WM_SIZE, FW_THIS_(_p)->OnSize((UINT)_c.wParam, (short)LOWORD(_c.lParam), (short)HIWORD(_c.lParam)); return TRUE;)  // void OnSize(UINT nType, int cx, int cy)
#define ON_WM_SIZING() FW_MSG_ENTRY_(WM_SIZING, FW_THIS_(_p)->OnSizing((UINT)_c.wParam, (LPRECT)_c.lParam); _c.lResult = TRUE; return TRUE;)  // void OnSizing(UINT nSide, LPRECT lpRect)
#define ON_WM_MOVE() FW_MSG_ENTRY_(WM_MOVE, FW_THIS_(_p)->OnMove((short)LOWORD(_c.lParam), (short)HIWORD(_c.lParam)); return TRUE;)  // void OnMove(int x, int y)
#define ON_WM_MOVING() FW_MSG_ENTRY_(WM_MOVING, FW_THIS_(_p)->OnMoving((UINT)_c.wParam, (LPRECT)_c.lParam); _c.lResult = TRUE; return TRUE;)  // void OnMoving(UINT nSide, LPRECT lpRect)
#define ON_WM_WINDOWPOSCHANGING() FW_MSG_ENTRY_(WM_WINDOWPOSCHANGING, FW_THIS_(_p)->OnWindowPosChanging((WINDOWPOS*)_c.lParam); return TRUE;)  // void OnWindowPosChanging(WINDOWPOS* lpwndpos)
#define ON_WM_WINDOWPOSCHANGED() FW_MSG_ENTRY_(WM_WINDOWPOSCHANGED, FW_THIS_(_p)->OnWindowPosChanged((WINDOWPOS*)_c.lParam); return TRUE;)  // void OnWindowPosChanged(WINDOWPOS* lpwndpos)
#define ON_WM_GETMINMAXINFO() FW_MSG_ENTRY_(WM_GETMINMAXINFO, FW_THIS_(_p)->OnGetMinMaxInfo((MINMAXINFO*)_c.lParam); return TRUE;)  // void OnGetMinMaxInfo(MINMAXINFO* lpMMI)
#define ON_WM_SHOWWINDOW() FW_MSG_ENTRY_(WM_SHOWWINDOW, FW_THIS_(_p)->OnShowWindow((BOOL)_c.wParam, (UINT)_c.lParam); return TRUE;)  // void OnShowWindow(BOOL bShow, UINT nStatus)
#define ON_WM_TIMER() FW_MSG_ENTRY_(WM_TIMER, FW_THIS_(_p)->OnTimer((UINT_PTR)_c.wParam); return TRUE;)  // void OnTimer(UINT_PTR nIDEvent)
#define ON_WM_ACTIVATE() FW_MSG_ENTRY_(WM_ACTIVATE, FW_THIS_(_p)->OnActivate(LOWORD(_c.wParam), CWnd::FromHandle((HWND)_c.lParam), (BOOL)HIWORD(_c.wParam)); return TRUE;)  // void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
#define ON_WM_ACTIVATEAPP() FW_MSG_ENTRY_(WM_ACTIVATEAPP, FW_THIS_(_p)->OnActivateApp((BOOL)_c.wParam, (DWORD)_c.lParam); return TRUE;)  // void OnActivateApp(BOOL bActive, DWORD dwThreadID)
#define ON_WM_MOUSEACTIVATE() FW_MSG_ENTRY_(WM_MOUSEACTIVATE, _c.lResult = (LRESULT)FW_THIS_(_p)->OnMouseActivate(CWnd::FromHandle((HWND)_c.wParam), LOWORD(_c.lParam), HIWORD(_c.lParam)); return TRUE;)  // int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
#define ON_WM_CHILDACTIVATE() FW_MSG_ENTRY_(WM_CHILDACTIVATE, FW_THIS_(_p)->OnChildActivate(); return TRUE;)  // void OnChildActivate()
#define ON_WM_ENABLE() FW_MSG_ENTRY_(WM_ENABLE, FW_THIS_(_p)->OnEnable((BOOL)_c.wParam); return TRUE;)  // void OnEnable(BOOL bEnable)
#define ON_WM_SETFOCUS() FW_MSG_ENTRY_(WM_SETFOCUS, FW_THIS_(_p)->OnSetFocus(CWnd::FromHandle((HWND)_c.wParam)); return TRUE;)  // void OnSetFocus(CWnd* pOldWnd)
#define ON_WM_KILLFOCUS() FW_MSG_ENTRY_(WM_KILLFOCUS, FW_THIS_(_p)->OnKillFocus(CWnd::FromHandle((HWND)_c.wParam)); return TRUE;)  // void OnKillFocus(CWnd* pNewWnd)
#define ON_WM_CANCELMODE() FW_MSG_ENTRY_(WM_CANCELMODE, FW_THIS_(_p)->OnCancelMode(); return TRUE;)  // void OnCancelMode()
#define ON_WM_CAPTURECHANGED() FW_MSG_ENTRY_(WM_CAPTURECHANGED, FW_THIS_(_p)->OnCaptureChanged(CWnd::FromHandle((HWND)_c.lParam)); return TRUE;)  // void OnCaptureChanged(CWnd* pWnd)
#define ON_WM_GETDLGCODE() FW_MSG_ENTRY_(WM_GETDLGCODE, _c.lResult = (LRESULT)FW_THIS_(_p)->OnGetDlgCode(); return TRUE;)  // UINT OnGetDlgCode()
#define ON_WM_SYSCOLORCHANGE() FW_MSG_ENTRY_(WM_SYSCOLORCHANGE, FW_THIS_(_p)->OnSysColorChange(); return TRUE;)  // void OnSysColorChange()
#define ON_WM_SETTINGCHANGE() FW_MSG_ENTRY_(WM_SETTINGCHANGE, FW_THIS_(_p)->OnSettingChange((UINT)_c.wParam, (LPCTSTR)_c.lParam); return TRUE;)  // void OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
#define ON_WM_WININICHANGE() FW_MSG_ENTRY_(WM_WININICHANGE, FW_THIS_(_p)->OnWinIniChange((LPCTSTR)_c.lParam); return TRUE;)  // void OnWinIniChange(LPCTSTR lpszSection)
#define ON_WM_DISPLAYCHANGE() FW_MSG_ENTRY_(WM_DISPLAYCHANGE, _c.lResult = FW_THIS_(_p)->OnDisplayChange(_c.wParam, _c.lParam); return TRUE;)  // LRESULT OnDisplayChange(WPARAM wParam, LPARAM lParam)
#define ON_WM_CTLCOLOR() FW_MSG_ENTRY_(WM_CTLCOLOR, _c.lResult = (LRESULT)FW_THIS_(_p)->OnCtlColor(CDC::FromHandle((HDC)_c.wParam), CWnd::FromHandle((HWND)_c.lParam), _c.nMessage - WM_CTLCOLORMSGBOX); return TRUE;)  // HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
#define ON_WM_CONTEXTMENU() FW_MSG_ENTRY_(WM_CONTEXTMENU, FW_THIS_(_p)->OnContextMenu(CWnd::FromHandle((HWND)_c.wParam), FW_PT_(_c.lParam)); return TRUE;)  // void OnContextMenu(CWnd* pWnd, CPoint pos)
#define ON_WM_COPYDATA() FW_MSG_ENTRY_(WM_COPYDATA, _c.lResult = (LRESULT)FW_THIS_(_p)->OnCopyData(CWnd::FromHandle((HWND)_c.wParam), (COPYDATASTRUCT*)_c.lParam); return TRUE;)  // BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct)
#define ON_WM_HELPINFO() FW_MSG_ENTRY_(WM_HELP, _c.lResult = (LRESULT)FW_THIS_(_p)->OnHelpInfo((HELPINFO*)_c.lParam); return TRUE;)  // BOOL OnHelpInfo(HELPINFO* pHelpInfo)
#define ON_WM_DROPFILES() FW_MSG_ENTRY_(WM_DROPFILES, FW_THIS_(_p)->OnDropFiles((HDROP)_c.wParam); return TRUE;)  // void OnDropFiles(HDROP hDropInfo)
#define ON_WM_SYSCOMMAND() FW_MSG_ENTRY_(WM_SYSCOMMAND, FW_THIS_(_p)->OnSysCommand((UINT)_c.wParam, _c.lParam); return TRUE;)  // void OnSysCommand(UINT nID, LPARAM lParam)
#define ON_WM_STYLECHANGED() FW_MSG_ENTRY_(WM_STYLECHANGED, FW_THIS_(_p)->OnStyleChanged((int)_c.wParam, (LPSTYLESTRUCT)_c.lParam); return TRUE;)  // void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
#define ON_WM_STYLECHANGING() FW_MSG_ENTRY_(WM_STYLECHANGING, FW_THIS_(_p)->OnStyleChanging((int)_c.wParam, (LPSTYLESTRUCT)_c.lParam); return TRUE;)  // void OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
#define ON_WM_PARENTNOTIFY() FW_MSG_ENTRY_(WM_PARENTNOTIFY, FW_THIS_(_p)->OnParentNotify((UINT)_c.wParam, _c.lParam); return TRUE;)  // void OnParentNotify(UINT message, LPARAM lParam)
#define ON_WM_ENTERIDLE() FW_MSG_ENTRY_(WM_ENTERIDLE, FW_THIS_(_p)->OnEnterIdle((UINT)_c.wParam, CWnd::FromHandle((HWND)_c.lParam)); return TRUE;)  // void OnEnterIdle(UINT nWhy, CWnd* pWho)
#define ON_WM_ENTERSIZEMOVE() FW_MSG_ENTRY_(WM_ENTERSIZEMOVE, FW_THIS_(_p)->OnEnterSizeMove(); return TRUE;)  // void OnEnterSizeMove()
#define ON_WM_EXITSIZEMOVE() FW_MSG_ENTRY_(WM_EXITSIZEMOVE, FW_THIS_(_p)->OnExitSizeMove(); return TRUE;)  // void OnExitSizeMove()

// Keyboard
#define ON_WM_KEYDOWN() FW_MSG_ENTRY_(WM_KEYDOWN, FW_THIS_(_p)->OnKeyDown((UINT)_c.wParam, LOWORD(_c.lParam), HIWORD(_c.lParam)); return TRUE;)  // void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
#define ON_WM_KEYUP() FW_MSG_ENTRY_(WM_KEYUP, FW_THIS_(_p)->OnKeyUp((UINT)_c.wParam, LOWORD(_c.lParam), HIWORD(_c.lParam)); return TRUE;)  // void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
#define ON_WM_SYSKEYDOWN() FW_MSG_ENTRY_(WM_SYSKEYDOWN, FW_THIS_(_p)->OnSysKeyDown((UINT)_c.wParam, LOWORD(_c.lParam), HIWORD(_c.lParam)); return TRUE;)  // void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
#define ON_WM_SYSKEYUP() FW_MSG_ENTRY_(WM_SYSKEYUP, FW_THIS_(_p)->OnSysKeyUp((UINT)_c.wParam, LOWORD(_c.lParam), HIWORD(_c.lParam)); return TRUE;)  // void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
#define ON_WM_CHAR() FW_MSG_ENTRY_(WM_CHAR, FW_THIS_(_p)->OnChar((UINT)_c.wParam, LOWORD(_c.lParam), HIWORD(_c.lParam)); return TRUE;)  // void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
#define ON_WM_SYSCHAR() FW_MSG_ENTRY_(WM_SYSCHAR, FW_THIS_(_p)->OnSysChar((UINT)_c.wParam, LOWORD(_c.lParam), HIWORD(_c.lParam)); return TRUE;)  // void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags)
#define ON_WM_DEADCHAR() FW_MSG_ENTRY_(WM_DEADCHAR, FW_THIS_(_p)->OnDeadChar((UINT)_c.wParam, LOWORD(_c.lParam), HIWORD(_c.lParam)); return TRUE;)  // void OnDeadChar(UINT nChar, UINT nRepCnt, UINT nFlags)

// Mouse
#define FW_MOUSE_ENTRY_(msg, fn) FW_MSG_ENTRY_(msg, FW_THIS_(_p)->fn((UINT)_c.wParam, FW_PT_(_c.lParam)); return TRUE;)
#define ON_WM_MOUSEMOVE() FW_MOUSE_ENTRY_(WM_MOUSEMOVE, OnMouseMove)          // void OnMouseMove(UINT nFlags, CPoint point)
#define ON_WM_LBUTTONDOWN() FW_MOUSE_ENTRY_(WM_LBUTTONDOWN, OnLButtonDown)    // void OnLButtonDown(UINT nFlags, CPoint point)
#define ON_WM_LBUTTONUP() FW_MOUSE_ENTRY_(WM_LBUTTONUP, OnLButtonUp)          // void OnLButtonUp(UINT nFlags, CPoint point)
#define ON_WM_LBUTTONDBLCLK() FW_MOUSE_ENTRY_(WM_LBUTTONDBLCLK, OnLButtonDblClk)  // void OnLButtonDblClk(UINT nFlags, CPoint point)
#define ON_WM_RBUTTONDOWN() FW_MOUSE_ENTRY_(WM_RBUTTONDOWN, OnRButtonDown)    // void OnRButtonDown(UINT nFlags, CPoint point)
#define ON_WM_RBUTTONUP() FW_MOUSE_ENTRY_(WM_RBUTTONUP, OnRButtonUp)          // void OnRButtonUp(UINT nFlags, CPoint point)
#define ON_WM_RBUTTONDBLCLK() FW_MOUSE_ENTRY_(WM_RBUTTONDBLCLK, OnRButtonDblClk)  // void OnRButtonDblClk(UINT nFlags, CPoint point)
#define ON_WM_MBUTTONDOWN() FW_MOUSE_ENTRY_(WM_MBUTTONDOWN, OnMButtonDown)    // void OnMButtonDown(UINT nFlags, CPoint point)
#define ON_WM_MBUTTONUP() FW_MOUSE_ENTRY_(WM_MBUTTONUP, OnMButtonUp)          // void OnMButtonUp(UINT nFlags, CPoint point)
#define ON_WM_MBUTTONDBLCLK() FW_MOUSE_ENTRY_(WM_MBUTTONDBLCLK, OnMButtonDblClk)  // void OnMButtonDblClk(UINT nFlags, CPoint point)
#define ON_WM_MOUSEHOVER() FW_MOUSE_ENTRY_(WM_MOUSEHOVER, OnMouseHover)       // void OnMouseHover(UINT nFlags, CPoint point)
#define ON_WM_MOUSELEAVE() FW_MSG_ENTRY_(WM_MOUSELEAVE, FW_THIS_(_p)->OnMouseLeave(); return TRUE;)  // void OnMouseLeave()
#define ON_WM_MOUSEWHEEL() FW_MSG_ENTRY_(WM_MOUSEWHEEL, _c.lResult = (LRESULT)FW_THIS_(_p)->OnMouseWheel(LOWORD(_c.wParam), (short)HIWORD(_c.wParam), FW_PT_(_c.lParam)); return TRUE;)  // BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
#define ON_WM_MOUSEHWHEEL() FW_MSG_ENTRY_(WM_MOUSEHWHEEL, FW_THIS_(_p)->OnMouseHWheel(LOWORD(_c.wParam), (short)HIWORD(_c.wParam), FW_PT_(_c.lParam)); return TRUE;)  // void OnMouseHWheel(UINT nFlags, short zDelta, CPoint pt)
#define ON_WM_SETCURSOR() FW_MSG_ENTRY_(WM_SETCURSOR, _c.lResult = (LRESULT)FW_THIS_(_p)->OnSetCursor(CWnd::FromHandle((HWND)_c.wParam), LOWORD(_c.lParam), HIWORD(_c.lParam)); return TRUE;)  // BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)

// Non-client area
#define ON_WM_NCCALCSIZE() FW_MSG_ENTRY_(WM_NCCALCSIZE, FW_THIS_(_p)->OnNcCalcSize((BOOL)_c.wParam, (NCCALCSIZE_PARAMS*)_c.lParam); return TRUE;)  // void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
#define ON_WM_NCHITTEST() FW_MSG_ENTRY_(WM_NCHITTEST, _c.lResult = (LRESULT)FW_THIS_(_p)->OnNcHitTest(FW_PT_(_c.lParam)); return TRUE;)  // LRESULT OnNcHitTest(CPoint point)
#define ON_WM_NCACTIVATE() FW_MSG_ENTRY_(WM_NCACTIVATE, _c.lResult = (LRESULT)FW_THIS_(_p)->OnNcActivate((BOOL)_c.wParam); return TRUE;)  // BOOL OnNcActivate(BOOL bActive)
#define FW_NCMOUSE_ENTRY_(msg, fn) FW_MSG_ENTRY_(msg, FW_THIS_(_p)->fn((UINT)_c.wParam, FW_PT_(_c.lParam)); return TRUE;)
#define ON_WM_NCMOUSEMOVE() FW_NCMOUSE_ENTRY_(WM_NCMOUSEMOVE, OnNcMouseMove)          // void OnNcMouseMove(UINT nHitTest, CPoint point)
#define ON_WM_NCLBUTTONDOWN() FW_NCMOUSE_ENTRY_(WM_NCLBUTTONDOWN, OnNcLButtonDown)    // void OnNcLButtonDown(UINT nHitTest, CPoint point)
#define ON_WM_NCLBUTTONUP() FW_NCMOUSE_ENTRY_(WM_NCLBUTTONUP, OnNcLButtonUp)          // void OnNcLButtonUp(UINT nHitTest, CPoint point)
#define ON_WM_NCLBUTTONDBLCLK() FW_NCMOUSE_ENTRY_(WM_NCLBUTTONDBLCLK, OnNcLButtonDblClk)  // void OnNcLButtonDblClk(UINT nHitTest, CPoint point)
#define ON_WM_NCRBUTTONDOWN() FW_NCMOUSE_ENTRY_(WM_NCRBUTTONDOWN, OnNcRButtonDown)    // void OnNcRButtonDown(UINT nHitTest, CPoint point)
#define ON_WM_NCRBUTTONUP() FW_NCMOUSE_ENTRY_(WM_NCRBUTTONUP, OnNcRButtonUp)          // void OnNcRButtonUp(UINT nHitTest, CPoint point)
#define ON_WM_NCMOUSEHOVER() FW_NCMOUSE_ENTRY_(WM_NCMOUSEHOVER, OnNcMouseHover)       // void OnNcMouseHover(UINT nHitTest, CPoint point)
#define ON_WM_NCMOUSELEAVE() FW_MSG_ENTRY_(WM_NCMOUSELEAVE, FW_THIS_(_p)->OnNcMouseLeave(); return TRUE;)  // void OnNcMouseLeave()

// Scrolling, owner drawing and menus (unhandled, a control's message goes back to the control)
#define ON_WM_HSCROLL() FW_MSG_ENTRY_(WM_HSCROLL, FW_THIS_(_p)->OnHScroll(LOWORD(_c.wParam), (short)HIWORD(_c.wParam), (CScrollBar*)CWnd::FromHandle((HWND)_c.lParam)); return TRUE;)  // void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
#define ON_WM_VSCROLL() FW_MSG_ENTRY_(WM_VSCROLL, FW_THIS_(_p)->OnVScroll(LOWORD(_c.wParam), (short)HIWORD(_c.wParam), (CScrollBar*)CWnd::FromHandle((HWND)_c.lParam)); return TRUE;)  // void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
#define ON_WM_DRAWITEM() FW_MSG_ENTRY_(WM_DRAWITEM, FW_THIS_(_p)->OnDrawItem((int)_c.wParam, (LPDRAWITEMSTRUCT)_c.lParam); _c.lResult = TRUE; return TRUE;)  // void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
#define ON_WM_MEASUREITEM() FW_MSG_ENTRY_(WM_MEASUREITEM, FW_THIS_(_p)->OnMeasureItem((int)_c.wParam, (LPMEASUREITEMSTRUCT)_c.lParam); _c.lResult = TRUE; return TRUE;)  // void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
#define ON_WM_COMPAREITEM() FW_MSG_ENTRY_(WM_COMPAREITEM, _c.lResult = (LRESULT)FW_THIS_(_p)->OnCompareItem((int)_c.wParam, (LPCOMPAREITEMSTRUCT)_c.lParam); return TRUE;)  // int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct)
#define ON_WM_DELETEITEM() FW_MSG_ENTRY_(WM_DELETEITEM, FW_THIS_(_p)->OnDeleteItem((int)_c.wParam, (LPDELETEITEMSTRUCT)_c.lParam); _c.lResult = TRUE; return TRUE;)  // void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct)
#define ON_WM_CHARTOITEM() FW_MSG_ENTRY_(WM_CHARTOITEM, _c.lResult = (LRESULT)FW_THIS_(_p)->OnCharToItem(LOWORD(_c.wParam), (CListBox*)CWnd::FromHandle((HWND)_c.lParam), HIWORD(_c.wParam)); return TRUE;)  // int OnCharToItem(UINT nChar, CListBox* pListBox, UINT nIndex)
#define ON_WM_VKEYTOITEM() FW_MSG_ENTRY_(WM_VKEYTOITEM, _c.lResult = (LRESULT)FW_THIS_(_p)->OnVKeyToItem(LOWORD(_c.wParam), (CListBox*)CWnd::FromHandle((HWND)_c.lParam), HIWORD(_c.wParam)); return TRUE;)  // int OnVKeyToItem(UINT nKey, CListBox* pListBox, UINT nIndex)
#define ON_WM_INITMENU() FW_MSG_ENTRY_(WM_INITMENU, FW_THIS_(_p)->OnInitMenu(CMenu::FromHandle((HMENU)_c.wParam)); return TRUE;)  // void OnInitMenu(CMenu* pMenu)
#define ON_WM_INITMENUPOPUP() FW_MSG_ENTRY_(WM_INITMENUPOPUP, FW_THIS_(_p)->OnInitMenuPopup(CMenu::FromHandle((HMENU)_c.wParam), LOWORD(_c.lParam), (BOOL)HIWORD(_c.lParam)); return TRUE;)  // void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
#define ON_WM_MENUSELECT() FW_MSG_ENTRY_(WM_MENUSELECT, FW_THIS_(_p)->OnMenuSelect(LOWORD(_c.wParam), HIWORD(_c.wParam), (HMENU)_c.lParam); return TRUE;)  // void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)

// Reflected to the control that sent them (handlers of the control class) ----------------------
#define ON_WM_CTLCOLOR_REFLECT() FW_MSG_ENTRY_(WM_REFLECT_BASE + WM_CTLCOLOR, HBRUSH _h = FW_THIS_(_p)->CtlColor(CDC::FromHandle((HDC)_c.wParam), _c.nMessage - WM_CTLCOLORMSGBOX); if (_h == NULL) return FALSE; _c.lResult = (LRESULT)_h; return TRUE;)  // HBRUSH CtlColor(CDC* pDC, UINT nCtlColor); NULL lets the parent answer
#define ON_WM_DRAWITEM_REFLECT() FW_MSG_ENTRY_(WM_REFLECT_BASE + WM_DRAWITEM, FW_THIS_(_p)->DrawItem((LPDRAWITEMSTRUCT)_c.lParam); _c.lResult = TRUE; return TRUE;)  // void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
#define ON_WM_MEASUREITEM_REFLECT() FW_MSG_ENTRY_(WM_REFLECT_BASE + WM_MEASUREITEM, FW_THIS_(_p)->MeasureItem((LPMEASUREITEMSTRUCT)_c.lParam); _c.lResult = TRUE; return TRUE;)  // void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
#define ON_WM_COMPAREITEM_REFLECT() FW_MSG_ENTRY_(WM_REFLECT_BASE + WM_COMPAREITEM, _c.lResult = (LRESULT)FW_THIS_(_p)->CompareItem((LPCOMPAREITEMSTRUCT)_c.lParam); return TRUE;)  // int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct)
#define ON_WM_DELETEITEM_REFLECT() FW_MSG_ENTRY_(WM_REFLECT_BASE + WM_DELETEITEM, FW_THIS_(_p)->DeleteItem((LPDELETEITEMSTRUCT)_c.lParam); _c.lResult = TRUE; return TRUE;)  // void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct)
#define ON_WM_HSCROLL_REFLECT() FW_MSG_ENTRY_(WM_REFLECT_BASE + WM_HSCROLL, FW_THIS_(_p)->HScroll(LOWORD(_c.wParam), (short)HIWORD(_c.wParam)); return TRUE;)  // void HScroll(UINT nSBCode, UINT nPos)
#define ON_WM_VSCROLL_REFLECT() FW_MSG_ENTRY_(WM_REFLECT_BASE + WM_VSCROLL, FW_THIS_(_p)->VScroll(LOWORD(_c.wParam), (short)HIWORD(_c.wParam)); return TRUE;)  // void VScroll(UINT nSBCode, UINT nPos)
#define ON_WM_PARENTNOTIFY_REFLECT() FW_MSG_ENTRY_(WM_REFLECT_BASE + WM_PARENTNOTIFY, FW_THIS_(_p)->ParentNotify((UINT)_c.wParam, _c.lParam); return TRUE;)  // void ParentNotify(UINT message, LPARAM lParam)

#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) \
    {WM_REFLECT_BASE + WM_COMMAND, (UINT)(WORD)(wNotifyCode), 0, 0, AfxSig_cmd, \
     [](CCmdTarget* _p, AFX_MSGCALL&) -> BOOL { (FW_THIS_(_p)->*(memberFxn))(); return TRUE; }},  // void memberFxn()
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn) \
    {WM_REFLECT_BASE + WM_COMMAND, (UINT)(WORD)(wNotifyCode), 0, 0, AfxSig_cmd, \
     [](CCmdTarget* _p, AFX_MSGCALL&) -> BOOL { return (FW_THIS_(_p)->*(memberFxn))() ? TRUE : FALSE; }},  // BOOL memberFxn(); FALSE lets the parent handle it too
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn) \
    {WM_REFLECT_BASE + WM_NOTIFY, (UINT)(wNotifyCode), 0, 0, AfxSig_notify, \
     [](CCmdTarget* _p, AFX_MSGCALL& _c) -> BOOL { AFX_NOTIFY* _n = (AFX_NOTIFY*)_c.pExtra; (FW_THIS_(_p)->*(memberFxn))(_n->pNMHDR, _n->pResult); return TRUE; }},  // void memberFxn(NMHDR* pNotifyStruct, LRESULT* result)
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn) \
    {WM_REFLECT_BASE + WM_NOTIFY, (UINT)(wNotifyCode), 0, 0, AfxSig_notify, \
     [](CCmdTarget* _p, AFX_MSGCALL& _c) -> BOOL { AFX_NOTIFY* _n = (AFX_NOTIFY*)_c.pExtra; return (FW_THIS_(_p)->*(memberFxn))(_n->pNMHDR, _n->pResult) ? TRUE : FALSE; }},  // BOOL memberFxn(NMHDR* pNotifyStruct, LRESULT* result); FALSE lets the parent handle it too

// Any message: window messages, registered messages and thread messages ------------------------
#define ON_MESSAGE(message, memberFxn) \
    {(UINT)(message), 0, 0, 0, AfxSig_msg, \
     [](CCmdTarget* _p, AFX_MSGCALL& _c) -> BOOL { _c.lResult = (LRESULT)(FW_THIS_(_p)->*(memberFxn))(_c.wParam, _c.lParam); return TRUE; }},  // LRESULT memberFxn(WPARAM wParam, LPARAM lParam)
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    {0xC000, 0, 0, 0, AfxSig_registered, \
     [](CCmdTarget* _p, AFX_MSGCALL& _c) -> BOOL { if (_c.nMessage != (UINT)(nMessageVariable)) return FALSE; _c.lResult = (LRESULT)(FW_THIS_(_p)->*(memberFxn))(_c.wParam, _c.lParam); return TRUE; }},  // LRESULT memberFxn(WPARAM wParam, LPARAM lParam); nMessageVariable: a UINT from RegisterWindowMessage
#define ON_THREAD_MESSAGE(message, memberFxn) \
    {(UINT)(message), 0, 0, 0, AfxSig_thread, \
     [](CCmdTarget* _p, AFX_MSGCALL& _c) -> BOOL { (FW_THIS_(_p)->*(memberFxn))(_c.wParam, _c.lParam); return TRUE; }},  // void memberFxn(WPARAM wParam, LPARAM lParam), in a CWinThread's map

// Commands -------------------------------------------------------------------------------------
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AfxSig_cmd, \
     [](CCmdTarget* _p, AFX_MSGCALL&) -> BOOL { (FW_THIS_(_p)->*(memberFxn))(); return TRUE; }},  // void memberFxn()
#define ON_COMMAND_EX(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AfxSig_cmd, \
     [](CCmdTarget* _p, AFX_MSGCALL& _c) -> BOOL { return (FW_THIS_(_p)->*(memberFxn))(_c.nID) ? TRUE : FALSE; }},  // BOOL memberFxn(UINT nID); FALSE routes the command on
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), AfxSig_cmd, \
     [](CCmdTarget* _p, AFX_MSGCALL& _c) -> BOOL { (FW_THIS_(_p)->*(memberFxn))(_c.nID); return TRUE; }},  // void memberFxn(UINT nID)
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), AfxSig_cmd, \
     [](CCmdTarget* _p, AFX_MSGCALL& _c) -> BOOL { return (FW_THIS_(_p)->*(memberFxn))(_c.nID) ? TRUE : FALSE; }},  // BOOL memberFxn(UINT nID); FALSE routes the command on
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), AfxSig_update, \
     [](CCmdTarget* _p, AFX_MSGCALL& _c) -> BOOL { CCmdUI* _u = (CCmdUI*)_c.pExtra; _u->m_bContinueRouting = FALSE; (FW_THIS_(_p)->*(memberFxn))(_u); return !_u->m_bContinueRouting; }},  // void memberFxn(CCmdUI* pCmdUI)
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(idLast), AfxSig_update, \
     [](CCmdTarget* _p, AFX_MSGCALL& _c) -> BOOL { CCmdUI* _u = (CCmdUI*)_c.pExtra; _u->m_bContinueRouting = FALSE; (FW_THIS_(_p)->*(memberFxn))(_u); return !_u->m_bContinueRouting; }},  // void memberFxn(CCmdUI* pCmdUI)

// Control notifications (WM_COMMAND from a child control) ------------------------------------
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    {WM_COMMAND, (UINT)(WORD)(wNotifyCode), (UINT)(id), (UINT)(id), AfxSig_cmd, \
     [](CCmdTarget* _p, AFX_MSGCALL&) -> BOOL { (FW_THIS_(_p)->*(memberFxn))(); return TRUE; }},  // void memberFxn()
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
    {WM_COMMAND, (UINT)(WORD)(wNotifyCode), (UINT)(id), (UINT)(idLast), AfxSig_cmd, \
     [](CCmdTarget* _p, AFX_MSGCALL& _c) -> BOOL { (FW_THIS_(_p)->*(memberFxn))(_c.nID); return TRUE; }},  // void memberFxn(UINT nID)

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)              // void memberFxn()
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)  // void memberFxn()
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)            // void memberFxn()
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)          // void memberFxn()
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)                // void memberFxn()
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)                // void memberFxn()
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)            // void memberFxn()
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)          // void memberFxn()
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)              // void memberFxn()
#define ON_EN_ERRSPACE(id, memberFxn) ON_CONTROL(EN_ERRSPACE, id, memberFxn)            // void memberFxn()
#define ON_EN_HSCROLL(id, memberFxn) ON_CONTROL(EN_HSCROLL, id, memberFxn)              // void memberFxn()
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)              // void memberFxn()
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)        // void memberFxn()
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)              // void memberFxn()
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)          // void memberFxn()
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)        // void memberFxn()
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)      // void memberFxn()
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)      // void memberFxn()
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)          // void memberFxn()
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)            // void memberFxn()
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)          // void memberFxn()
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)  // void memberFxn()
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)        // void memberFxn()
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)              // void memberFxn()
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)          // void memberFxn()
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)        // void memberFxn()
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)        // void memberFxn()
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)            // void memberFxn()
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)              // void memberFxn()

// Notifications (WM_NOTIFY); the codes may be negative ------------------------------------------
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    {WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), AfxSig_notify, \
     [](CCmdTarget* _p, AFX_MSGCALL& _c) -> BOOL { AFX_NOTIFY* _n = (AFX_NOTIFY*)_c.pExtra; (FW_THIS_(_p)->*(memberFxn))(_n->pNMHDR, _n->pResult); return TRUE; }},  // void memberFxn(NMHDR* pNotifyStruct, LRESULT* result)
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn) \
    {WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(idLast), AfxSig_notify, \
     [](CCmdTarget* _p, AFX_MSGCALL& _c) -> BOOL { AFX_NOTIFY* _n = (AFX_NOTIFY*)_c.pExtra; (FW_THIS_(_p)->*(memberFxn))(_c.nID, _n->pNMHDR, _n->pResult); return TRUE; }},  // void memberFxn(UINT id, NMHDR* pNotifyStruct, LRESULT* result)
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn) \
    {WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), AfxSig_notify, \
     [](CCmdTarget* _p, AFX_MSGCALL& _c) -> BOOL { AFX_NOTIFY* _n = (AFX_NOTIFY*)_c.pExtra; return (FW_THIS_(_p)->*(memberFxn))(_c.nID, _n->pNMHDR, _n->pResult) ? TRUE : FALSE; }},  // BOOL memberFxn(UINT id, NMHDR* pNotifyStruct, LRESULT* result); FALSE routes it on
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn) \
    {WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(idLast), AfxSig_notify, \
     [](CCmdTarget* _p, AFX_MSGCALL& _c) -> BOOL { AFX_NOTIFY* _n = (AFX_NOTIFY*)_c.pExtra; return (FW_THIS_(_p)->*(memberFxn))(_c.nID, _n->pNMHDR, _n->pResult) ? TRUE : FALSE; }},  // BOOL memberFxn(UINT id, NMHDR* pNotifyStruct, LRESULT* result); FALSE routes it on
