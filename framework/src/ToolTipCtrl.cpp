// CToolTipCtrl.
#include <fw/Window.h>
#include "FwInternal.h"

// Wraps the Windows tooltip control, turning each call into a TTM_ message. Nearly every tool
// operation first goes through FillInToolInfo, which builds the window and id pair that identifies
// a tool. Later calls must therefore pass the same window and id that AddTool received. The
// overloads taking a resource id load the string and forward to the text versions.
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

CToolTipCtrl::CToolTipCtrl() {}

CToolTipCtrl::~CToolTipCtrl()
{
    // The window is destroyed while the object is still a CToolTipCtrl, before the base destructor
    // starts.
    DestroyWindow();
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    return CreateEx(pParentWnd, dwStyle, 0);
}

BOOL CToolTipCtrl::CreateEx(CWnd* pParentWnd, DWORD dwStyle, DWORD dwStyleEx)
{
    // The tooltip window class must be registered before CreateEx can use it.
    fw::internal::InitCommonControls(ICC_WIN95_CLASSES);
    BOOL bResult = CWnd::CreateEx(dwStyleEx, TOOLTIPS_CLASSW, NULL, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, pParentWnd->GetSafeHwnd(), NULL, NULL);
    if (bResult)
        SetOwner(pParentWnd);
    return bResult;
}

// A tool without an id is its window (the tip is then told so); a tool with an id is an area
// of the window.
void CToolTipCtrl::FillInToolInfo(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const
{
    // Zeroing leaves the rectangle and text pointer empty for callers that do not set them.
    memset(&ti, 0, sizeof(ti));
    ti.cbSize = sizeof(ti);
    HWND hWnd = pWnd->GetSafeHwnd();
    if (nIDTool == 0) {
        // A button B in dialog D added with id 0 gives hwnd D and uId B; an area of D with id 5
        // gives hwnd D and uId 5.
        ti.hwnd = ::GetParent(hWnd);
        ti.uFlags = TTF_IDISHWND;
        ti.uId = (UINT_PTR)hWnd;
    } else {
        ti.hwnd = hWnd;
        ti.uFlags = 0;
        ti.uId = nIDTool;
    }
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    TOOLINFOW ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    if (lpRectTool != NULL)
        ti.rect = *lpRectTool;
    ti.lpszText = const_cast<LPWSTR>(lpszText);
    return (BOOL)SendMessage(TTM_ADDTOOLW, 0, (LPARAM)&ti);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    CString strText;
    strText.LoadString(nIDText);
    return AddTool(pWnd, strText, lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFOW ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    SendMessage(TTM_DELTOOLW, 0, (LPARAM)&ti);
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const
{
    TOOLINFOW ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    // The tip copies the text into the buffer without a size: give it the largest a tip holds.
    const int nMax = 1024;
    ti.lpszText = str.GetBuffer(nMax);
    // If the tip writes nothing, this terminator makes ReleaseBuffer, which measures up to the
    // first zero, yield an empty string.
    ti.lpszText[0] = 0;
    SendMessage(TTM_GETTEXTW, (WPARAM)nMax, (LPARAM)&ti);
    str.ReleaseBuffer();
}

BOOL CToolTipCtrl::GetToolInfo(TOOLINFO& ToolInfo, CWnd* pWnd, UINT_PTR nIDTool) const
{
    FillInToolInfo(ToolInfo, pWnd, nIDTool);
    // A NULL text pointer asks the tip for the tool's data without its text, so no buffer is
    // needed; GetText fetches the text.
    ToolInfo.lpszText = NULL;
    return (BOOL)SendMessage(TTM_GETTOOLINFOW, 0, (LPARAM)&ToolInfo);
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect)
{
    TOOLINFOW ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    // The rectangle is required here, whereas AddTool accepts NULL.
    ti.rect = *lpRect;
    SendMessage(TTM_NEWTOOLRECTW, 0, (LPARAM)&ti);
}

BOOL CToolTipCtrl::HitTest(CWnd* pWnd, CPoint pt, LPTOOLINFO lpToolInfo) const
{
    TTHITTESTINFOW hti;
    memset(&hti, 0, sizeof(hti));
    // FillInToolInfo is not used because the tool is the answer here: the tip fills in hti.ti for
    // whatever lies at pt, given in the client coordinates of pWnd.
    hti.ti.cbSize = sizeof(TOOLINFOW);
    hti.hwnd = pWnd->GetSafeHwnd();
    hti.pt = pt;
    if (!SendMessage(TTM_HITTESTW, 0, (LPARAM)&hti))
        return FALSE;
    if (lpToolInfo != NULL)
        *lpToolInfo = hti.ti;
    return TRUE;
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFOW ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.lpszText = const_cast<LPWSTR>(lpszText);
    SendMessage(TTM_UPDATETIPTEXTW, 0, (LPARAM)&ti);
}

void CToolTipCtrl::UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool)
{
    CString strText;
    strText.LoadString(nIDText);
    UpdateTipText(strText, pWnd, nIDTool);
}
