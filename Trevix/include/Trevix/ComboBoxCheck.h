#pragma once
// CComboBoxCheck: an owner-drawn drop-down combo box that paints its closed face itself
// (background, border, the selected item's text in the item's colour or a grey hint while
// nothing is selected, and a drop button), draws its list items with a hot item that follows
// the mouse, keeps a record per item (CComboCheckItem) with two texts of the owner's, and posts
// WM_COMMAND (ID_COMBOCHECK_DROPDOWN, 0) to its parent whenever the list drops down.
//
//     CComboBoxCheck combo;
//     combo.Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, rect, pParent, id);
//     combo.AddItemEx(L"IF2406", L"", L"CFFEX", RGB(0, 0, 0));
//     combo.GetExtUserData(combo.GetCurSel());  // "CFFEX"
//
// The keyboard does not move the selection (WM_KEYDOWN is swallowed). Its parent still gets
// CBN_SELCHANGE and the other notifications but CBN_DROPDOWN and CBN_CLOSEUP. The inner edit of
// a combo with an edit field shows a grey hint while empty and can take only a signed decimal.
#include <Trevix/ComboCheckItem.h>
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>
#include <vector>

// Posted to the parent (wParam) on every drop-down.
#define ID_COMBOCHECK_DROPDOWN 6024

class TREVIX_API CComboBoxCheck : public CComboBox
{
    DECLARE_DYNAMIC(CComboBoxCheck)
public:
    enum E_DRRT
    {
        EDRRTNone = 0,
        EDRRTBitmap = 1,  // the library's bitmap of the chosen set
        EDRRTText = 2,    // the glyph "▼" in the text colour
    };

    // The edit child of a combo with an edit field.
    class TREVIX_API CEditEx : public CEdit
    {
    public:
        CEditEx();
        virtual ~CEditEx();

        bool m_bOnlyFloat;
        CComboBoxCheck* m_pCombo;  // the combo whose edit hint is drawn

    protected:
        afx_msg void OnPaint();
        afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
        DECLARE_MESSAGE_MAP()
    };

    // No item is hot.
    enum { NoHotItem = 666666666 };

    CComboBoxCheck();
    virtual ~CComboBoxCheck();

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, UINT nUnused);

    // Items -----------------------------------------------------------------------------------------
    // Appends an item; its colour becomes the combo's text colour. Answers the list index.
    int AddItemEx(const CString& strText, const CString& strUserData, const CString& strExtUserData, COLORREF clrText);
    void DeleteAll();
    // DeleteAll, no selection, repainted.
    void ResetContentEx();
    // Item i's text; empty for an index that is not an item's.
    CString GetString(int nIndex) const;
    CString GetUserData(int nIndex) const;
    CString GetExtUserData(int nIndex) const;
    // The text drawn for item i (the list's own string is not touched).
    void ResetItemString(int nIndex, const CString& strText);
    // The record of list item i, NULL for an index that is not an item's.
    CComboCheckItem* GetItemRecord(int nIndex) const;

    // Look ---------------------------------------------------------------------------------------------
    void SetBkGroundColor(COLORREF clr);
    void SetComboxBkColor(COLORREF clr);
    void SetSelectedColor(COLORREF clr) { m_clrSelected = clr; }
    // The combo's text colour and every item's.
    void SetTextColor(COLORREF clr);
    void SetBorder(unsigned long bBorder, COLORREF clrBorder);
    void SetHint(const CString& strHint) { m_strHint = strHint; }
    void SetHintColor(COLORREF clr);
    void SetEditHint(const CString& strHint) { m_strEditHint = strHint; }
    const CString& GetEditHint() const { return m_strEditHint; }
    void SetDrawRightType(E_DRRT eType) { m_eDropButtonType = eType; }
    // 0: bitmap 6005, any other value bitmap 6135.
    void SetResID(int nSet) { m_nBitmapSet = nSet; }
    void SetNeedShowRightRect(bool bShow) { m_bShowDropButton = bShow; }
    void SetMeasureItemHeight(int nHeight) { m_nItemHeight = nHeight; }
    void SetTextLeftOff(int nOffset) { m_nTextLeftOffset = nOffset; }
    // Above 0: the painted face is this many pixels high.
    void SetCtlHigh(int nHeight) { m_nFaceHeight = nHeight; }
    void SetOnlyFloat(bool bOnlyFloat) { m_bOnlyFloat = bOnlyFloat; }
    void SetKillFocuseMessageId(UINT nID) { m_nKillFocusMessageId = nID; }
    // Tenths of a point.
    void SetFontEx(wchar_t* pszFace, int nPointSize);
    void SetFontEx(LOGFONT* pFont);
    // Keeps the bitmap, then drops the list down and closes it so that the list window is known.
    void SkinScroll(HBITMAP hBitmap);
    void InitControl() {}
    // Repaints the combo's place in its parent.
    void OnCbnSelchange();

    int GetHotItem() const { return m_nHotItem; }
    bool IsDropButtonHot() const { return m_nButtonHot != 0; }

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg void OnCloseUp();
    afx_msg void OnDropDown();
    DECLARE_MESSAGE_MAP()

private:
    CComboBoxCheck(const CComboBoxCheck&);
    CComboBoxCheck& operator=(const CComboBoxCheck&);

    void OnNcPaint(CDC* pDC);
    void DrawRightRect(CDC* pDC, CRect rect);
    void DrawContent(UINT nState, CRect rect, CDC* pDC, int nItem);
    void TrackHotItem(HWND hList);
    void PlaceListContainer();
    CRect DropButtonRect() const;
    void FreeRecords();

    std::vector<CComboCheckItem*> m_vRecords;  // owned
    CString m_strEditHint;
    CEditEx m_edit;
    CPen m_pen;
    CBrush* m_pBkBrush;
    CFont m_fontItem;
    int m_nFaceHeight;
    int m_nHotItem;
    int m_nPrevHotItem;
    CString m_strHint;
    bool m_bShowDropButton;
    COLORREF m_clrHint;
    bool m_bHintColorSet;
    unsigned long m_bBorder;
    COLORREF m_clrBorder;
    COLORREF m_clrItemBk;
    COLORREF m_clrFaceBk;
    COLORREF m_clrSelected;
    COLORREF m_clrText;
    E_DRRT m_eDropButtonType;
    int m_nBitmapSet;
    int m_nButtonHot;
    bool m_bOnlyFloat;
    HWND m_hList;
    HBITMAP m_hScrollSkin;
    int m_nItemHeight;
    int m_nTextLeftOffset;
    UINT m_nKillFocusMessageId;
};
