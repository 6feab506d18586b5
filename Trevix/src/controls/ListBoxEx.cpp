// CListBoxEx: the owner-drawn list box with type and marker pictures.
#include <Trevix/ListBoxEx.h>
#include <Trevix/TrevixResource.h>
#include <share/ImageFuncs.h>

// Draws list rows from colour records hung on the items as item data. SetItemColor builds a
// record, StoreRecord attaches it and enters it in m_records, and DrawItem picks record or plain
// drawing by what it finds there. m_records decides ownership: only pointers in it are deleted,
// whether an item is removed, recoloured or left over at destruction. The selected-font hook is
// shared by all lists and may stay NULL.
CListBoxEx::PFN_SelectedFont CListBoxEx::s_pfnSelectedFont = NULL;

namespace
{
Gdiplus::Image* LoadPng(UINT nId)
{
    Gdiplus::Image* pImage = NULL;
    if (ImageFromIDResource(AfxGetResourceHandle(), nId, L"PNG", pImage) == 0)
        return NULL;
    return pImage;
}

// Item data is 0 until set, and GetItemData answers LB_ERR for a bad index; neither may be used as
// a pointer.
bool IsRecord(DWORD_PTR dwData)
{
    return dwData != 0 && dwData != static_cast<DWORD_PTR>(LB_ERR);
}
} // namespace


BEGIN_MESSAGE_MAP(CListBoxEx, CListBox)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CListBoxEx::CListBoxEx() : m_clrBk(0x001E1819)
{
    // Makes AfxGetResourceHandle return this module's resources, so it has to precede the first
    // load.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    m_pMarker10 = LoadPng(IDP_LIST_MARKER_10);
    m_pMarker11 = LoadPng(IDP_LIST_MARKER_11);
    m_pMarker12 = LoadPng(IDP_LIST_MARKER_12);
    m_pType0 = LoadPng(IDP_LIST_TYPE_0);
    m_pType24 = LoadPng(IDP_LIST_TYPE_2);
    m_pType3 = LoadPng(IDP_LIST_TYPE_3);
    m_pType1 = LoadPng(IDP_LIST_TYPE_1);
}

CListBoxEx::~CListBoxEx()
{
    // Destroying the window deletes its items (and their records) first.
    if (::IsWindow(m_hWnd))
        DestroyWindow();
    for (T_ItemColor* pRecord : m_records)
        delete pRecord;
    m_records.clear();
    Gdiplus::Image* images[] = {m_pMarker10, m_pMarker11, m_pMarker12, m_pType0, m_pType24, m_pType3, m_pType1};
    // A picture that failed to load is NULL, which delete accepts.
    for (Gdiplus::Image* pImage : images)
        delete pImage;
}

void CListBoxEx::FreeRecord(DWORD_PTR dwData)
{
    T_ItemColor* pRecord = reinterpret_cast<T_ItemColor*>(dwData);
    // Erasing tells whether the pointer was ours. Item data set by other code is not in the set
    // and is left alone.
    if (m_records.erase(pRecord) != 0)
        delete pRecord;
}

// Takes ownership of the record in every case: it is deleted if the item refuses it, for instance
// because of a bad index.
int CListBoxEx::StoreRecord(long lIndex, T_ItemColor* pRecord)
{
    const DWORD_PTR dwOld = GetItemData(lIndex);
    const int nResult = SetItemDataPtr(lIndex, pRecord);
    if (nResult == LB_ERR)
    {
        delete pRecord;
        return LB_ERR;
    }
    m_records.insert(pRecord);
    // The old record goes only after the item points to the new one, so the item never refers to
    // freed memory.
    if (IsRecord(dwOld))
        FreeRecord(dwOld);
    return nResult;
}

int CListBoxEx::SetItemColor(long lIndex, COLORREF clrText, COLORREF clrBack, E_HotKeyType eType)
{
    return StoreRecord(lIndex, new T_ItemColor{clrText, clrBack, eType, NoMarker});
}

// The type of the last argument selects the overload. Either one replaces the whole record, so
// setting a marker drops an earlier type picture, and the reverse.
int CListBoxEx::SetItemColor(long lIndex, COLORREF clrText, COLORREF clrBack, long lMarker)
{
    return StoreRecord(lIndex, new T_ItemColor{clrText, clrBack, EHKTNone, lMarker});
}

// The pointer stays valid only until the item is recoloured or deleted. Item data that is not a
// known record gives NULL.
const CListBoxEx::T_ItemColor* CListBoxEx::GetItemColor(long lIndex) const
{
    T_ItemColor* pRecord = reinterpret_cast<T_ItemColor*>(GetItemData(lIndex));
    return IsRecord(reinterpret_cast<DWORD_PTR>(pRecord)) && m_records.count(pRecord) != 0 ? pRecord : NULL;
}

void CListBoxEx::DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct)
{
    if (IsRecord(lpDeleteItemStruct->itemData))
        FreeRecord(lpDeleteItemStruct->itemData);
}

BOOL CListBoxEx::OnEraseBkgnd(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(rcClient);
    pDC->FillSolidRect(rcClient, m_clrBk);
    return TRUE;
}

void CListBoxEx::OnPaint()
{
    // Default painting makes its own paint context, so a CPaintDC may be created only on the empty
    // path.
    if (GetCount() > 0)
    {
        Default();
        return;
    }
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(rcClient);
    dc.FillSolidRect(rcClient, m_clrBk);
}

void CListBoxEx::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC dc;
    dc.Attach(lpDIS->hDC);
    CRect rcPicture = lpDIS->rcItem;
    rcPicture.right = PictureColumn;
    CRect rcText = lpDIS->rcItem;
    rcText.left = TextLeft;

    // Windows passes -1 when there is no item to draw, as in an empty list that gets the focus.
    if (lpDIS->itemID == static_cast<UINT>(-1))
    {
        CRect rcClient;
        GetClientRect(rcClient);
        dc.FillSolidRect(rcClient, m_clrBk);
    }
    else
    {
        T_ItemColor* pRecord = reinterpret_cast<T_ItemColor*>(GetItemData(lpDIS->itemID));
        if (IsRecord(reinterpret_cast<DWORD_PTR>(pRecord)))
            DrawRecordItem(dc, lpDIS, *pRecord, rcPicture, rcText);
        else
            DrawPlainItem(dc, lpDIS, rcPicture, rcText);
    }
    // The handle belongs to the caller; left attached, it would be deleted by the CDC destructor.
    dc.Detach();
}

void CListBoxEx::DrawRecordItem(CDC& dc, LPDRAWITEMSTRUCT lpDIS, T_ItemColor& record, const CRect& rcPicture,
                                const CRect& rcText)
{
    // The list's background replaces the record's back colour for good, so GetItemColor reports
    // m_clrBk once a row has been drawn.
    record.m_clrBack = m_clrBk;
    CString StrText;
    GetText(lpDIS->itemID, StrText);
    dc.SetTextColor(record.m_clrText);
    dc.SetBkMode(TRANSPARENT);
    dc.FillSolidRect(rcText, record.m_clrBack);
    // DrawText takes a rectangle it may change, hence a copy of the constant one.
    CRect rc = rcText;
    dc.DrawText(StrText, rc, 0);

    Gdiplus::Image* pType = NULL;
    switch (record.m_eType)
    {
    case EHKTType0: pType = m_pType0; break;
    case EHKTType1: pType = m_pType1; break;
    // Types 2 and 4 share one picture.
    case EHKTType2: pType = m_pType24; break;
    case EHKTType3: pType = m_pType3; break;
    case EHKTType4: pType = m_pType24; break;
    default: break;
    }
    Gdiplus::Image* pMarker = NULL;
    switch (record.m_lMarker)
    {
    case 10: pMarker = m_pMarker10; break;
    case 11: pMarker = m_pMarker11; break;
    case 12: pMarker = m_pMarker12; break;
    default: break;
    }
    {
        // The inner block ends the GDI+ object before plain GDI draws on the same context again.
        Gdiplus::Graphics graphics(dc.GetSafeHdc());
        DrawImage(graphics, pType, rcPicture, 1, 0, 0);
        // Uses the same rectangle as the type picture, so the marker lands on top of it.
        DrawImage(graphics, pMarker, rcPicture, 1, 0, 0);
    }
    if ((lpDIS->itemState & ODS_SELECTED) != 0)
    {
        // Selection shows only as the same text drawn again in red, at the same place.
        dc.SetTextColor(0x000000FF);
        dc.SetBkMode(TRANSPARENT);
        rc = rcText;
        dc.DrawText(StrText, rc, 0);
    }
}

// Draws an item without a record: blue text and a grey picture column with a red letter. A
// selected row is then painted over in yellow on black, in the hook's font if it supplies one.
void CListBoxEx::DrawPlainItem(CDC& dc, LPDRAWITEMSTRUCT lpDIS, const CRect& rcPicture, const CRect& rcText)
{
    CString StrText;
    GetText(lpDIS->itemID, StrText);
    dc.SetTextColor(0x00C80000);
    dc.SetBkMode(TRANSPARENT);
    CRect rc = rcText;
    dc.DrawText(StrText, rc, 0);
    dc.FillSolidRect(rcPicture, 0x00969696);
    dc.SetTextColor(0x000000FF);
    rc = rcPicture;
    dc.DrawText(L"D", 1, rc, DT_CENTER);
    if ((lpDIS->itemState & ODS_SELECTED) == 0)
        return;
    CFont* pFont = s_pfnSelectedFont != NULL ? s_pfnSelectedFont() : NULL;
    CFont* pOldFont = pFont != NULL ? dc.SelectObject(pFont) : NULL;
    dc.SetTextColor(0x0000FFFF);
    dc.SetBkMode(TRANSPARENT);
    // Covers the text drawn above, which could otherwise show around the new one when the fonts
    // differ.
    dc.FillSolidRect(rcText, 0x00000000);
    rc = rcText;
    dc.DrawText(StrText, rc, 0);
    // Stays NULL when no font was supplied, and then there is nothing to put back.
    if (pOldFont != NULL)
        dc.SelectObject(pOldFont);
}
