#pragma once
// CGuiTab: one tab of a tab strip (CGuiTabWnd): its texts, icon, place and owner's data. A plain
// record, copied whole; the strip owns the records it makes.
#include <Trevix/TrevixApi.h>
#include <fw/Core.h>

class TREVIX_API CGuiTab
{
public:
    CGuiTab();
    CGuiTab(CString strTitle, CString strAltTitle, CString strShortTitle, CString strTip, CString strValue);
    CGuiTab(const CGuiTab& other);
    CGuiTab& operator=(const CGuiTab& other);
    ~CGuiTab();

    // Image-list index; -1 (compared unsigned with the image count) means no icon.
    void SetIcon(int nIcon) { m_nIcon = nIcon; }
    // Kept for the owner; the strip does not use it.
    void AddMenu(UINT nMenuID) { m_nMenuID = nMenuID; }

    UINT m_nMenuID;
    CString m_strTitle;       // shown while the language status is nonzero
    CString m_strAltTitle;    // shown while it is 0; measured by layout style 3
    CString m_strShortTitle;  // shown when the title does not fit a vertical or image tab
    CString m_strTip;
    CString m_strValue;       // free text of the owner
    int m_nIcon;
    CRect m_rect;             // place in the strip's client coordinates
    COLORREF m_clrFirst;      // from GuiDrawLayer::GetNextColor; not drawn
    COLORREF m_clrSecond;
    DWORD m_dwReserved1;      // copied only
    DWORD m_dwReserved2;
    COLORREF m_clrMark;       // copied only
    COLORREF m_clrMarkGray;
};
