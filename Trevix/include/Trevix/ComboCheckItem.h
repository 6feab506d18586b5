#pragma once
// CComboCheckItem: what a check combo box (CComboBoxCheck) keeps for one of its items: the text
// it draws, the colour it draws it in and two texts of the owner's. The combo makes and owns
// the records; each is kept with its list item (the item's data), so sorting never mixes them.
#include <Trevix/TrevixApi.h>
#include <fw/Core.h>

class TREVIX_API CComboCheckItem
{
public:
    CComboCheckItem();

    DWORD m_dwReserved;       // unused
    CString m_strReserved;    // unused
    CString m_strText;
    COLORREF m_clrText;
    COLORREF m_clrSecond;     // unused
    int m_nListIndex;         // the index the list gave the item when it was added
    CString m_strUserData;
    CString m_strExtUserData;
};
