// CButton.
#include <fw/Window.h>
#include "OwnerDraw.h"

// Wraps the system's BUTTON window class and routes an owner-drawn button's WM_DRAWITEM back to
// the button itself.
IMPLEMENT_DYNAMIC(CButton, CWnd)

CButton::CButton() {}

CButton::~CButton()
{
    // Done here, while the object is still a CButton; in a base destructor virtual calls would no
    // longer reach this class's overrides.
    DestroyWindow();
}

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(L"BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

// The parent's WM_DRAWITEM: a reflection entry of the class, else DrawItem.
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    return fw::internal::ReflectOrCall(this, message, wParam, lParam, pResult, [&]() -> LRESULT {
        DrawItem((LPDRAWITEMSTRUCT)lParam);
        return TRUE;
    });
}
