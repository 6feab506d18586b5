// CWnd: the object and its window (handle map, attach and detach), creation through the
// creation hook, subclassing and destruction.
#include <fw/Window.h>
#include "FwInternal.h"
#include "HandleMap.h"

using namespace fw::internal;

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace
{
CObject* NewTempWnd(void* h)
{
    CWnd* pWnd = new CWnd;
    pWnd->m_hWnd = (HWND)h;
    return pWnd;
}

void DeleteTempWnd(CObject* p)
{
    CWnd* pWnd = static_cast<CWnd*>(p);
    pWnd->m_hWnd = NULL;
    delete pWnd;
}

bool IsImeWindow(HWND hWnd)
{
    WCHAR szClass[8];
    return ::GetClassNameW(hWnd, szClass, _countof(szClass)) > 0 && lstrcmpiW(szClass, L"IME") == 0;
}

// The creation hook: the first window created on the thread after AfxHookWindowCreate is the
// waiting object's. It is attached and subclassed before it receives any message, so its
// message map sees WM_NCCREATE and WM_CREATE. The input method's own windows are left alone.
LRESULT CALLBACK CbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (code == HCBT_CREATEWND && pState->m_pWndInit != NULL && !IsImeWindow((HWND)wParam)) {
        CWnd* pWndInit = pState->m_pWndInit;
        pState->m_pWndInit = NULL;
        HWND hWnd = (HWND)wParam;
        try {
            pWndInit->Attach(hWnd);
            pWndInit->PreSubclassWindow();
        } catch (CException* e) {
            e->Delete();
        } catch (...) {
        }
        WNDPROC pfnOld = (WNDPROC)::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)&AfxWndProc);
        if (pfnOld != &AfxWndProc && pWndInit->m_pfnSuper == NULL)
            pWndInit->m_pfnSuper = pfnOld;
    }
    return ::CallNextHookEx(pState->m_hHookOldCbtFilter, code, wParam, lParam);
}

// A class registered by one module and used by code running in another module's state: look
// for the module that has it, so that CreateWindowEx finds it.
HINSTANCE ClassInstance(LPCTSTR lpszClass, HINSTANCE hInstance)
{
    WNDCLASSEXW wc;
    wc.cbSize = sizeof(wc);
    if (lpszClass == NULL || ::GetClassInfoExW(hInstance, lpszClass, &wc))
        return hInstance;
    HINSTANCE hFound = FindClassInstance(lpszClass);
    return hFound != NULL ? hFound : hInstance;
}
} // namespace

// Construction and the handle map -------------------------------------------------------------
CWnd::CWnd() : m_hWnd(NULL), m_pfnSuper(NULL), m_nFlags(0), m_hWndOwner(NULL), m_nModalResult(0) {}

CWnd::~CWnd()
{
    if (m_hWnd != NULL && LookupPermanent(kindWnd, m_hWnd) == this)
        DestroyWindow();
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    return static_cast<CWnd*>(fw::internal::FromHandle(kindWnd, hWnd, NewTempWnd, DeleteTempWnd));
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    return static_cast<CWnd*>(LookupPermanent(kindWnd, hWnd));
}

void PASCAL CWnd::DeleteTempMap()
{
    DeleteTempObjects();
}

BOOL CWnd::Attach(HWND hWndNew)
{
    if (hWndNew == NULL || m_hWnd != NULL || LookupPermanent(kindWnd, hWndNew) != NULL)
        return FALSE;
    m_hWnd = hWndNew;
    SetPermanent(kindWnd, hWndNew, this);
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd != NULL)
        RemovePermanent(kindWnd, hWnd, this);
    m_hWnd = NULL;
    return hWnd;
}

CWnd::operator HWND() const
{
    return this == NULL ? NULL : m_hWnd;
}

HWND CWnd::GetSafeHwnd() const
{
    return this == NULL ? NULL : m_hWnd;
}

// Creation -------------------------------------------------------------------------------------
void AFXAPI AfxHookWindowCreate(CWnd* pWnd)
{
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (pState->m_pWndInit == pWnd)
        return;
    if (pState->m_hHookOldCbtFilter == NULL) {
        pState->m_hHookOldCbtFilter = ::SetWindowsHookExW(WH_CBT, CbtFilterHook, NULL, ::GetCurrentThreadId());
        if (pState->m_hHookOldCbtFilter == NULL)
            AfxThrowMemoryException();
    }
    pState->m_pWndInit = pWnd;
}

// FALSE when the hook never saw the window (CreateWindowEx failed before making it).
BOOL AFXAPI AfxUnhookWindowCreate()
{
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (pState->m_hHookOldCbtFilter != NULL) {
        ::UnhookWindowsHookEx(pState->m_hHookOldCbtFilter);
        pState->m_hHookOldCbtFilter = NULL;
    }
    if (pState->m_pWndInit != NULL) {
        pState->m_pWndInit = NULL;
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxGetFrameworkClass(AFX_WND);
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, (LPVOID)pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd->GetSafeHwnd(), (HMENU)(UINT_PTR)nID, lpParam);
}

// When PreCreateWindow refuses, or the window cannot be made at all, PostNcDestroy runs (a
// self-deleting object is gone then). A window whose WM_CREATE fails is destroyed during the
// call and has had its WM_NCDESTROY.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (m_hWnd != NULL)
        return FALSE;
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    cs.hInstance = ClassInstance(cs.lpszClass, cs.hInstance);

    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                  cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();
    return hWnd != NULL;
}

// Subclassing ----------------------------------------------------------------------------------
BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!::IsWindow(hWnd) || !Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    WNDPROC pfnOld = (WNDPROC)::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)&AfxWndProc);
    if (pfnOld != &AfxWndProc && m_pfnSuper == NULL)
        m_pfnSuper = pfnOld;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), (int)nID);
    if (hWndControl == NULL)
        return FALSE;
    return SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow()
{
    if (m_hWnd == NULL)
        return NULL;
    if (m_pfnSuper != NULL)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    m_pfnSuper = NULL;
    return Detach();
}

void CWnd::PreSubclassWindow() {}

// Destruction ----------------------------------------------------------------------------------
BOOL CWnd::DestroyWindow()
{
    HWND hWnd = m_hWnd;
    if (hWnd == NULL)
        return FALSE;
    const bool bPermanent = LookupPermanent(kindWnd, hWnd) == this;
    BOOL bResult = ::DestroyWindow(hWnd);
    // A window whose messages went through the framework was detached by WM_NCDESTROY, and the
    // object may be gone; an object that only attached the window lets go of it here.
    if (!bPermanent)
        m_hWnd = NULL;
    else if (!::IsWindow(hWnd) && LookupPermanent(kindWnd, hWnd) == this)
        Detach();
    return bResult;
}

void CWnd::PostNcDestroy() {}
