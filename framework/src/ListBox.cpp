// CListBox.
#include <fw/Window.h>
#include "OwnerDraw.h"

// Wraps the system LISTBOX control. Calls on the object become LB_ messages to its window, while
// the owner-draw and key messages sent to the parent come back through OnChildNotify. That method
// offers them to a reflection entry first and then to the members whose do-nothing defaults stand
// here.
IMPLEMENT_DYNAMIC(CListBox, CWnd)

CListBox::CListBox() {}

CListBox::~CListBox()
{
    // By now the derived part is gone, so item deletions sent during destruction reach
    // CListBox::DeleteItem, not an override.
    DestroyWindow();
}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(L"LISTBOX", NULL, dwStyle, rect, pParentWnd, nID);
}

UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const
{
    DWORD dw = (DWORD)SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
    // The high word is nonzero when the point lies outside the client area; the low word is the
    // nearest item's index.
    bOutside = (BOOL)HIWORD(dw);
    return LOWORD(dw);
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    int nLength = GetTextLen(nIndex);
    if (nLength == LB_ERR) {
        rString.Empty();
        return;
    }
    // The length excludes the terminator, hence the + 1.
    nLength = (int)SendMessage(LB_GETTEXT, (WPARAM)nIndex, (LPARAM)rString.GetBuffer(nLength + 1));
    rString.ReleaseBuffer(nLength == LB_ERR ? 0 : nLength);
}

int CListBox::SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem)
{
    if (bSelect)
        return (int)SendMessage(LB_SELITEMRANGEEX, (WPARAM)nFirstItem, (LPARAM)nLastItem);
    // The message deselects when the first index is the larger one: (FALSE, 2, 5) sends 5, 2 and
    // clears items 2 to 5.
    return (int)SendMessage(LB_SELITEMRANGEEX, (WPARAM)nLastItem, (LPARAM)nFirstItem);
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}
int CListBox::VKeyToItem(UINT, UINT) { return -1; }
int CListBox::CharToItem(UINT, UINT) { return -1; }

// The parent's owner-draw and key messages: a reflection entry of the class, else the virtual
// member (-1 from the key members asks the list box for its own handling).
BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_VKEYTOITEM || message == WM_CHARTOITEM)
        return fw::internal::ReflectOrCall(this, message, wParam, lParam, pResult, [&]() -> LRESULT {
            // The low word of wParam is the key or character, the high word the caret position.
            return message == WM_VKEYTOITEM ? VKeyToItem(LOWORD(wParam), HIWORD(wParam))
                                            : CharToItem(LOWORD(wParam), HIWORD(wParam));
        });
    if (!fw::internal::IsOwnerDrawMessage(message))
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    return fw::internal::ReflectOrCall(this, message, wParam, lParam, pResult,
                                       [&] { return fw::internal::CallOwnerDrawMember(this, message, lParam); });
}
