// CStatic.
#include <fw/Window.h>
#include "OwnerDraw.h"

// Wraps the standard static control and sends owner-draw requests, which reach it through its
// parent, to a virtual method.
IMPLEMENT_DYNAMIC(CStatic, CWnd)

CStatic::CStatic() {}

CStatic::~CStatic()
{
    DestroyWindow();
}

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(L"STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}

// A derived class overrides this to paint; without an override an owner-draw control stays blank.
void CStatic::DrawItem(LPDRAWITEMSTRUCT) {}

// The parent's WM_DRAWITEM: a reflection entry of the class, else DrawItem.
BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    return fw::internal::ReflectOrCall(this, message, wParam, lParam, pResult, [&]() -> LRESULT {
        DrawItem((LPDRAWITEMSTRUCT)lParam);
        // Tells the sender of WM_DRAWITEM that the item was handled.
        return TRUE;
    });
}
