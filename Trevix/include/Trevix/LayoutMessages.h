#pragma once
// The private layout messages between the library's containers (the two-pane splitter, the
// tab-split window) and their host: the frame that builds views from the layout file. No window
// of the library answers them; a host that wants the layout features does.
//
//   target "main frame"   the window bound with CTabSplitWnd::BindMainFram (process-wide)
//   target "parent frame" the sender's GetParentFrame()
//   target "builder"      the nearest ancestor answering WM_LAYOUT_ISBUILDER nonzero
// A message whose target is missing is not sent and counts as answered 0.
//
// Texts handed back (WM_LAYOUT_RENAMETAB, WM_LAYOUT_GETXML) are wchar_t arrays allocated with
// new[] by the answering window; the sender copies them and frees them with delete[].
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>

#define WM_LAYOUT_GETVIEW 0x702       // main frame: wParam page window or 0 -> CView* or 0
#define WM_LAYOUT_RENAMETAB 0x703     // main frame: wParam const wchar_t* title -> new[] title or 0
#define WM_LAYOUT_TABDELETED 0x704    // parent frame: wParam group id of the last page
#define WM_LAYOUT_CREATEVIEW 0x705    // builder: wParam T_LayoutCreateParam* -> nonzero on success
#define WM_LAYOUT_CREATESPLIT 0x706   // builder: wParam T_LayoutCreateParam* -> nonzero on success
#define WM_LAYOUT_ISBUILDER 0x707     // -> nonzero: this window builds layout views
#define WM_LAYOUT_ISVIEW 0x708        // -> nonzero: a layout-aware view (answers 0x70B, 0x70C)
#define WM_LAYOUT_VIEWCOMMAND 0x709   // the view named by WM_LAYOUT_GETVIEW
#define WM_LAYOUT_DELETEVIEW 0x70A    // parent frame: wParam the layout-aware view to delete
#define WM_LAYOUT_GETXML 0x70B        // layout-aware view: wParam active CView* -> new[] XML or 0
#define WM_LAYOUT_TRACKDEL 0x70C      // layout-aware view: wParam the track-delete flag
#define WM_LAYOUT_ISLOCKED 0x70D      // parent frame -> nonzero: the layout is locked
#define WM_LAYOUT_SETF9LOCK 0x70E     // parent frame: wParam the F9 lock flag
#define WM_LAYOUT_GETF9LOCK 0x70F     // parent frame -> the F9 lock flag
#define WM_LAYOUT_GETCOLOR 0x711      // main frame: wParam 15 -> COLORREF of strips and gap
#define WM_LAYOUT_GETFONT 0x712       // main frame -> CFont* for marked list items, or 0

class TiXmlElement;
class CTabSplitWnd;

// What WM_LAYOUT_CREATEVIEW and WM_LAYOUT_CREATESPLIT carry: the element to build from (owned by
// the document being read), the tab-split window reading it, and the control id the new window
// must take as that window's child.
struct T_LayoutCreateParam
{
    TiXmlElement* pElement;
    CTabSplitWnd* pTabSplitWnd;
    int nCtrlId;
};

// Sending the layout messages; every function sends nothing to a missing target and answers 0.
class TREVIX_API CLayoutHost
{
public:
    // The bound main frame is CTabSplitWnd::m_pMainFram; these two read and write it.
    static void SetMainFrame(CWnd* pMainFrame);
    static CWnd* GetMainFrame();
    static LRESULT SendToMainFrame(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    static LRESULT SendToParentFrame(const CWnd* pFrom, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    static LRESULT SendTo(const CWnd* pTarget, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // A window answering WM_LAYOUT_ISVIEW nonzero.
    static BOOL IsLayoutView(const CWnd* pWnd);
    // Copies a new[] text answered by a window and frees it; an empty string for 0.
    static CString TakeText(LRESULT lAnswer);
};
