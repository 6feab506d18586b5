// CComboBox.
#include <fw/Window.h>
#include "OwnerDraw.h"

// Wraps the system combo box: creation, reading list items, and owner drawing, where messages
// passed on by the parent go through OnChildNotify to virtual members that a derived class
// overrides.
IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CComboBox::CComboBox() {}

CComboBox::~CComboBox()
{
    // Done here, while virtual calls still reach the CComboBox members.
    DestroyWindow();
}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(L"COMBOBOX", NULL, dwStyle, rect, pParentWnd, nID);
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    int nLength = GetLBTextLen(nIndex);
    if (nLength == CB_ERR) {
        rString.Empty();
        return;
    }
    // The extra character holds the terminator: "Red" has length 3 and needs 4. A failure here
    // releases the buffer as an empty string.
    nLength = (int)SendMessage(CB_GETLBTEXT, (WPARAM)nIndex, (LPARAM)rString.GetBuffer(nLength + 1));
    rString.ReleaseBuffer(nLength == CB_ERR ? 0 : nLength);
}

BOOL CComboBox::GetComboBoxInfo(PCOMBOBOXINFO pcbi) const
{
    // The system rejects the structure unless its size is set first.
    pcbi->cbSize = sizeof(COMBOBOXINFO);
    return ::GetComboBoxInfo(m_hWnd, pcbi);
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
// Zero means equal, so sorting needs an override.
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}

// The parent's owner-draw messages: a reflection entry of the class, else the virtual member.
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!fw::internal::IsOwnerDrawMessage(message))
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    return fw::internal::ReflectOrCall(this, message, wParam, lParam, pResult,
                                       [&] { return fw::internal::CallOwnerDrawMember(this, message, lParam); });
}
