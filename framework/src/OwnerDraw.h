#pragma once
// How a control takes back the owner-draw (and list-box key) messages its parent gives back to
// it (not exported).
#include <fw/Wnd.h>

namespace fw
{
namespace internal
{
// An entry of the control's own map (ON_WM_DRAWITEM_REFLECT, ...) first, else member(), whose
// answer becomes the message's result. The control always handles the message.
template <class TMember>
BOOL ReflectOrCall(CWnd* pCtrl, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult, TMember member)
{
    if (pCtrl->ReflectChildNotify(message, wParam, lParam, pResult))
        return TRUE;
    LRESULT lResult = member();
    if (pResult != NULL)
        *pResult = lResult;
    return TRUE;
}

inline bool IsOwnerDrawMessage(UINT message)
{
    return message == WM_DRAWITEM || message == WM_MEASUREITEM || message == WM_COMPAREITEM ||
           message == WM_DELETEITEM;
}

// The virtual member of a list or combo box for one of the four owner-draw messages.
template <class TCtrl>
LRESULT CallOwnerDrawMember(TCtrl* pCtrl, UINT message, LPARAM lParam)
{
    switch (message) {
    case WM_DRAWITEM:
        pCtrl->DrawItem((LPDRAWITEMSTRUCT)lParam);
        return TRUE;
    case WM_MEASUREITEM:
        pCtrl->MeasureItem((LPMEASUREITEMSTRUCT)lParam);
        return TRUE;
    case WM_COMPAREITEM:
        return pCtrl->CompareItem((LPCOMPAREITEMSTRUCT)lParam);
    default:
        pCtrl->DeleteItem((LPDELETEITEMSTRUCT)lParam);
        return TRUE;
    }
}
} // namespace internal
} // namespace fw
