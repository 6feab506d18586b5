#pragma once
// Window classes. Framework windows may use any class: the framework subclasses each window
// while it is being created, so a class registered here usually has ::DefWindowProc as its
// procedure.
#include <fw/WinTypes.h>

// Registers the class for the current module unless a class of that name is registered for
// lpWndClass->hInstance already (TRUE then too). A DLL's classes are unregistered when the
// DLL is unloaded.
FW_API BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass);

// The name of a class with these styles, cursor, background and icon, registered for the
// current module on first use (the name stays valid while the module is loaded).
FW_API LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = 0, HBRUSH hbrBackground = 0,
                                          HICON hIcon = 0);

// The framework's own classes, registered once for the whole process (AfxGetFrameworkClass
// registers them; then any module creates windows of these names).
#define AFX_WND L"AfxWnd"                  // CWnd::Create without a class: double clicks, arrow
#define AFX_WNDFRAMEORVIEW L"AfxFrameOrView"  // frames and views: redraw on size, window colour
#define AFX_WNDCONTROLBAR L"AfxControlBar"    // splitters and bars: button-face background
#define AFX_WNDMDIFRAME L"AfxMDIFrame100u"    // the control library's splitters: double clicks, no background
FW_API LPCTSTR AFXAPI AfxGetFrameworkClass(LPCTSTR lpszName);
