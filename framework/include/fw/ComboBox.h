/*
 * Turns member calls into CB_ messages sent to the control's window, so the window must exist
 * before they are used. The strings, selection and item data live in the control, not in this
 * object, and results come back as the control gives them, with failures as negative codes such as
 * CB_ERR (-1) and CB_ERRSPACE (-2). Owner drawing runs the other way, from the parent's messages
 * to the virtual members.
 */
#pragma once
// CComboBox: the system's combo box ("COMBOBOX"). Owner-drawn combo boxes get their parent's
// WM_DRAWITEM, WM_MEASUREITEM, WM_COMPAREITEM and WM_DELETEITEM back in the virtual members.
#include <fw/Wnd.h>

class FW_API CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox();
    virtual ~CComboBox();
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Attributes
    int GetCount() const { return (int)SendMessage(CB_GETCOUNT); }
    // CB_ERR (-1) when nothing is selected.
    int GetCurSel() const { return (int)SendMessage(CB_GETCURSEL); }
    // An nSelect of -1 clears the selection and also returns CB_ERR, so in that case the result
    // does not mean failure. The parent gets no CBN_SELCHANGE for a change made this way.
    int SetCurSel(int nSelect) { return (int)SendMessage(CB_SETCURSEL, (WPARAM)nSelect); }
    LCID GetLocale() const { return (LCID)SendMessage(CB_GETLOCALE); }
    LCID SetLocale(LCID nNewLocale) { return (LCID)SendMessage(CB_SETLOCALE, (WPARAM)nNewLocale); }
    int GetTopIndex() const { return (int)SendMessage(CB_GETTOPINDEX); }
    int SetTopIndex(int nIndex) { return (int)SendMessage(CB_SETTOPINDEX, (WPARAM)nIndex); }
    int InitStorage(int nItems, UINT nBytes) { return (int)SendMessage(CB_INITSTORAGE, (WPARAM)nItems, (LPARAM)nBytes); }
    void SetHorizontalExtent(UINT nExtent) { SendMessage(CB_SETHORIZONTALEXTENT, (WPARAM)nExtent); }
    UINT GetHorizontalExtent() const { return (UINT)SendMessage(CB_GETHORIZONTALEXTENT); }
    int SetDroppedWidth(UINT nWidth) { return (int)SendMessage(CB_SETDROPPEDWIDTH, (WPARAM)nWidth); }
    int GetDroppedWidth() const { return (int)SendMessage(CB_GETDROPPEDWIDTH); }
    // Start in the low word, end (one past the last selected character) in the high word:
    // 0x00050002 means characters 2 to 4.
    DWORD GetEditSel() const { return (DWORD)SendMessage(CB_GETEDITSEL); }
    BOOL LimitText(int nMaxChars) { return (BOOL)SendMessage(CB_LIMITTEXT, (WPARAM)nMaxChars); }
    // Both positions are packed into 16 bits each: 2 and 5 give 0x00050002. An end of -1 extends
    // the selection to the end of the text; a start of -1 removes it.
    BOOL SetEditSel(int nStartChar, int nEndChar) { return (BOOL)SendMessage(CB_SETEDITSEL, 0, MAKELONG(nStartChar, nEndChar)); }
    // Failure is CB_ERR, which is also what an item whose data is -1 returns.
    DWORD_PTR GetItemData(int nIndex) const { return (DWORD_PTR)SendMessage(CB_GETITEMDATA, (WPARAM)nIndex); }
    int SetItemData(int nIndex, DWORD_PTR dwItemData) { return (int)SendMessage(CB_SETITEMDATA, (WPARAM)nIndex, (LPARAM)dwItemData); }
    void* GetItemDataPtr(int nIndex) const { return (void*)GetItemData(nIndex); }
    int SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, (DWORD_PTR)pData); }
    // The control does not know the size of the buffer: it needs room for GetLBTextLen(nIndex) + 1
    // characters.
    int GetLBText(int nIndex, LPTSTR lpszText) const { return (int)SendMessage(CB_GETLBTEXT, (WPARAM)nIndex, (LPARAM)lpszText); }
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const { return (int)SendMessage(CB_GETLBTEXTLEN, (WPARAM)nIndex); }
    // Index -1 sets the height of the selection field rather than of a list item.
    int SetItemHeight(int nIndex, UINT cyItemHeight) { return (int)SendMessage(CB_SETITEMHEIGHT, (WPARAM)nIndex, (LPARAM)cyItemHeight); }
    int GetItemHeight(int nIndex) const { return (int)SendMessage(CB_GETITEMHEIGHT, (WPARAM)nIndex); }
    // Matches whole strings without regard to case. The search begins after nIndexStart and wraps
    // round to the top; -1 searches from the first item.
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
    {
        return (int)SendMessage(CB_FINDSTRINGEXACT, (WPARAM)nIndexStart, (LPARAM)lpszFind);
    }
    // Zero (CB_OKAY) is success here, so do not test the result as a BOOL.
    int SetExtendedUI(BOOL bExtended = TRUE) { return (int)SendMessage(CB_SETEXTENDEDUI, (WPARAM)bExtended); }
    BOOL GetExtendedUI() const { return (BOOL)SendMessage(CB_GETEXTENDEDUI); }
    void GetDroppedControlRect(LPRECT lprect) const { SendMessage(CB_GETDROPPEDCONTROLRECT, 0, (LPARAM)lprect); }
    BOOL GetDroppedState() const { return (BOOL)SendMessage(CB_GETDROPPEDSTATE); }
    // Needs the common-controls 6 manifest.
    BOOL SetMinVisibleItems(int iMinVisible) { return (BOOL)SendMessage(CB_SETMINVISIBLE, (WPARAM)iMinVisible); }
    int GetMinVisible() const { return (int)SendMessage(CB_GETMINVISIBLE); }
    BOOL SetCueBanner(LPCTSTR lpszText) { return (BOOL)SendMessage(CB_SETCUEBANNER, 0, (LPARAM)lpszText); }
    BOOL GetComboBoxInfo(PCOMBOBOXINFO pcbi) const;

    // Operations
    void ShowDropDown(BOOL bShowIt = TRUE) { SendMessage(CB_SHOWDROPDOWN, (WPARAM)bShowIt); }
    // With CBS_SORT the string goes to its sorted place, so use the returned index for SetItemData
    // instead of assuming the last one.
    int AddString(LPCTSTR lpszString) { return (int)SendMessage(CB_ADDSTRING, 0, (LPARAM)lpszString); }
    int DeleteString(UINT nIndex) { return (int)SendMessage(CB_DELETESTRING, (WPARAM)nIndex); }
    // Index -1 appends. The place is taken as given, even in a sorted combo box.
    int InsertString(int nIndex, LPCTSTR lpszString) { return (int)SendMessage(CB_INSERTSTRING, (WPARAM)nIndex, (LPARAM)lpszString); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int Dir(UINT attr, LPCTSTR lpszWildCard) { return (int)SendMessage(CB_DIR, (WPARAM)attr, (LPARAM)lpszWildCard); }
    // Matches the beginning of an item, unlike FindStringExact: "Ab" finds "Abc".
    int FindString(int nStartAfter, LPCTSTR lpszString) const
    {
        return (int)SendMessage(CB_FINDSTRING, (WPARAM)nStartAfter, (LPARAM)lpszString);
    }
    int SelectString(int nStartAfter, LPCTSTR lpszString)
    {
        return (int)SendMessage(CB_SELECTSTRING, (WPARAM)nStartAfter, (LPARAM)lpszString);
    }
    void Clear() { SendMessage(WM_CLEAR); }
    void Copy() { SendMessage(WM_COPY); }
    void Cut() { SendMessage(WM_CUT); }
    void Paste() { SendMessage(WM_PASTE); }

    // Overridables: owner drawing
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // A CBS_OWNERDRAWFIXED control asks for its measurements while it is being created, so an
    // override cannot rely on setup done after Create.
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    // Negative, zero or positive as item 1 sorts before, with or after item 2.
    virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    virtual void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};
