#pragma once
// CListBoxEx: an owner-drawn list box (the creator gives LBS_OWNERDRAWFIXED | LBS_HASSTRINGS)
// whose items carry a colour record with a type or a marker, drawn as 16 x 16 pictures in a
// column at the left of every item; items without a record are drawn in blue with a "D" box.
// The records belong to the list: they are freed when their item is deleted or its record is
// replaced, and when the list goes. A selected item without a record is drawn in the font the
// selected-font source answers (the containers make it the bound main frame's answer to
// WM_LAYOUT_GETFONT), else in the list's own. GDI+ must be running. User-interface thread only.
#include <Trevix/TrevixApi.h>
#include <fw/Window.h>
#include <objidl.h>
#include <gdiplus.h>
#include <set>

// The type pictures of list items (0 to 4); EHKTNone shows none.
enum E_HotKeyType
{
    EHKTNone = -1,
    EHKTType0 = 0,
    EHKTType1 = 1,
    EHKTType2 = 2,
    EHKTType3 = 3,
    EHKTType4 = 4,
};

class TREVIX_API CListBoxEx : public CListBox
{
public:
    // The colour record of an item.
    struct T_ItemColor
    {
        COLORREF m_clrText;
        COLORREF m_clrBack;    // replaced by the list's background colour when drawn
        E_HotKeyType m_eType;  // EHKTNone: no type picture
        long m_lMarker;        // 10, 11 or 12; NoMarker: none
    };
    enum { NoMarker = 0, PictureColumn = 16, TextLeft = 21 };

    CListBoxEx();
    virtual ~CListBoxEx();

    // A record with the type and no marker; LB_ERR for an index that names no item.
    int SetItemColor(long lIndex, COLORREF clrText, COLORREF clrBack, E_HotKeyType eType);
    // A record with the marker and no type.
    int SetItemColor(long lIndex, COLORREF clrText, COLORREF clrBack, long lMarker);
    // The item's record, or null.
    const T_ItemColor* GetItemColor(long lIndex) const;
    COLORREF GetBkColor() const { return m_clrBk; }
    // How many records the list holds now.
    size_t GetRecordCount() const { return m_records.size(); }

    // Where every list takes the font of a selected item without a record: a function answering
    // a font it keeps, or null (the list's font stays). Controls do not look up to the layout
    // containers; the containers set this when the library loads.
    typedef CFont* (*PFN_SelectedFont)();
    static void SetSelectedFontSource(PFN_SelectedFont pfnSource) { s_pfnSelectedFont = pfnSource; }
    static PFN_SelectedFont GetSelectedFontSource() { return s_pfnSelectedFont; }

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    int StoreRecord(long lIndex, T_ItemColor* pRecord);
    void FreeRecord(DWORD_PTR dwData);
    void DrawRecordItem(CDC& dc, LPDRAWITEMSTRUCT lpDIS, T_ItemColor& record, const CRect& rcPicture,
                        const CRect& rcText);
    void DrawPlainItem(CDC& dc, LPDRAWITEMSTRUCT lpDIS, const CRect& rcPicture, const CRect& rcText);

    Gdiplus::Image* m_pMarker10;
    Gdiplus::Image* m_pMarker11;
    Gdiplus::Image* m_pMarker12;
    Gdiplus::Image* m_pType0;
    Gdiplus::Image* m_pType24;
    Gdiplus::Image* m_pType3;
    Gdiplus::Image* m_pType1;
    COLORREF m_clrBk;
    std::set<T_ItemColor*> m_records;

    static PFN_SelectedFont s_pfnSelectedFont;
};
