// CComboBoxCheck: construction, item records, setters and the messages it answers itself.
#include <Trevix/ComboBoxCheck.h>
#include "TrackMouse.h"
#include <Trevix/FontFactory.h>
#include <algorithm>

IMPLEMENT_DYNAMIC(CComboBoxCheck, CComboBox)

namespace
{
// The edge styles a drop-down list loses.
const DWORD ListEdgeStyles = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE;
// In pixels. The same constant stands in ComboBoxCheckPaint.cpp, and the two must agree: this one
// sets the area that reacts to the mouse, the other the area that is drawn.
const int DropButtonWidth = 20;
// Control kinds of a colour request (WM_CTLCOLORxxx - WM_CTLCOLORMSGBOX).
const UINT ColorOfEdit = 1;
const UINT ColorOfList = 2;

// Clears the given bits in both style words. Windows caches frame data, so the SetWindowPos call
// with SWP_FRAMECHANGED is needed to make the new styles count; its other flags keep position,
// size, order and activation as they are.
void RemoveStyles(HWND hWnd, DWORD dwStyle, DWORD dwExStyle)
{
    ::SetWindowLongW(hWnd, GWL_STYLE, ::GetWindowLongW(hWnd, GWL_STYLE) & ~static_cast<LONG>(dwStyle));
    ::SetWindowLongW(hWnd, GWL_EXSTYLE, ::GetWindowLongW(hWnd, GWL_EXSTYLE) & ~static_cast<LONG>(dwExStyle));
    ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0,
                   SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The list loses its border and edges once. The frame change repaints the list at once: made
// again while the list paints (it asks for its colours then), it repainted the list inside its
// own painting, over and over, and left it drawn in part (black where nothing was drawn).
void RemoveListEdges(HWND hList)
{
    if ((::GetWindowLongW(hList, GWL_STYLE) & WS_BORDER) == 0 &&
        (::GetWindowLongW(hList, GWL_EXSTYLE) & ListEdgeStyles) == 0)
        return;
    RemoveStyles(hList, WS_BORDER, ListEdgeStyles);
}
}

CComboBoxCheck::CComboBoxCheck()
    : m_pBkBrush(new CBrush(RGB(255, 255, 255))), m_nFaceHeight(0), m_nHotItem(NoHotItem),
      m_nPrevHotItem(NoHotItem), m_bShowDropButton(false), m_clrHint(0), m_bHintColorSet(false), m_bBorder(0),
      m_clrBorder(::GetSysColor(COLOR_WINDOWFRAME)), m_clrItemBk(RGB(255, 255, 255)),
      m_clrFaceBk(RGB(255, 255, 255)), m_clrSelected(::GetSysColor(COLOR_GRAYTEXT)), m_clrText(0x0000FF),
      m_eDropButtonType(EDRRTNone), m_nBitmapSet(0), m_nButtonHot(0), m_bOnlyFloat(false), m_hList(NULL),
      m_hScrollSkin(NULL), m_nItemHeight(20), m_nTextLeftOffset(5), m_nKillFocusMessageId(ID_COMBOCHECK_DROPDOWN)
{
    // This pen and the item font live as long as the control, and OnNcPaint() selects both at each
    // paint. A negative lfHeight asks for a character height, here 14 pixels, without internal
    // leading.
    m_pen.CreatePen(PS_SOLID, 1, RGB(0xE6, 0xE6, 0xE6));
    LOGFONTW font;
    memset(&font, 0, sizeof(font));
    font.lfHeight = -14;
    wcsncpy(font.lfFaceName, gFontFactory.GetExistFontName(L"微软雅黑"), LF_FACESIZE - 1);
    m_fontItem.CreateFontIndirect(&font);
    // The edit field reads the hint text through this pointer when it paints.
    m_edit.m_pCombo = this;
}

CComboBoxCheck::~CComboBoxCheck()
{
    // The window goes while the brush and the records still exist, because messages sent during
    // its destruction can still reach handlers that use them.
    if (m_hWnd != NULL)
        DestroyWindow();
    delete m_pBkBrush;
    FreeRecords();
}

BEGIN_MESSAGE_MAP(CComboBoxCheck, CComboBox)
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CComboBoxCheck::OnMouseLeave)
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
    ON_WM_CTLCOLOR()
    ON_WM_CTLCOLOR_REFLECT()
    ON_CONTROL_REFLECT(CBN_CLOSEUP, &CComboBoxCheck::OnCloseUp)
    ON_CONTROL_REFLECT(CBN_DROPDOWN, &CComboBoxCheck::OnDropDown)
END_MESSAGE_MAP()

BOOL CComboBoxCheck::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CComboBox::Create(dwStyle, rect, pParentWnd, nID);
}

// The last argument is ignored; the call is the same as the four-argument one.
BOOL CComboBoxCheck::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, UINT)
{
    return Create(dwStyle, rect, pParentWnd, nID);
}

// ---- Items -----------------------------------------------------------------------------------------

int CComboBoxCheck::AddItemEx(const CString& strText, const CString& strUserData, const CString& strExtUserData,
                              COLORREF clrText)
{
    // The colour of the latest item also becomes the control's own text colour, which the text
    // form of the drop arrow uses.
    m_clrText = clrText;
    CComboCheckItem* pRecord = new CComboCheckItem;
    pRecord->m_clrText = clrText;
    pRecord->m_strText = strText;
    pRecord->m_strUserData = strUserData;
    pRecord->m_strExtUserData = strExtUserData;
    // AddString returns a negative value on failure. The record is then still stored in m_vRecords
    // and freed with the others, but no item points to it. The stored index is the position at the
    // time of adding: in a sorted list "B" gets 0, then "A" gets 0 and moves "B" to 1, while the
    // record of "B" keeps 0.
    const int nIndex = AddString(strText);
    pRecord->m_nListIndex = nIndex;
    m_vRecords.push_back(pRecord);
    // The record travels with its item, wherever a sorted list puts it.
    if (nIndex >= 0)
        SetItemDataPtr(nIndex, pRecord);
    return nIndex;
}

// Deletes the records only and leaves the list items alone, so a caller with a live window has to
// empty the list first, as DeleteAll() does.
void CComboBoxCheck::FreeRecords()
{
    for (CComboCheckItem* pRecord : m_vRecords)
        delete pRecord;
    m_vRecords.clear();
}

void CComboBoxCheck::DeleteAll()
{
    // The items go before their records, so no item is left pointing to freed memory.
    if (m_hWnd != NULL)
        ResetContent();
    FreeRecords();
}

void CComboBoxCheck::ResetContentEx()
{
    DeleteAll();
    if (m_hWnd == NULL)
        return;
    // With no selection the repainted face shows the hint.
    SetCurSel(-1);
    Invalidate(FALSE);
}

CComboCheckItem* CComboBoxCheck::GetItemRecord(int nIndex) const
{
    if (m_hWnd == NULL || nIndex < 0 || nIndex >= GetCount())
        return NULL;
    // The pointer is only compared until it is found in m_vRecords and is not dereferenced before
    // that, so foreign item data or the error value -1 ends in NULL. The search is linear, and
    // each getter and each drawn row pays for it.
    CComboCheckItem* pRecord = static_cast<CComboCheckItem*>(GetItemDataPtr(nIndex));
    // Only records of ours: an item added past AddItemEx carries someone else's data.
    if (std::find(m_vRecords.begin(), m_vRecords.end(), pRecord) == m_vRecords.end())
        return NULL;
    return pRecord;
}

// An index out of range, or an item without a record, gives an empty string; the two getters below
// do the same.
CString CComboBoxCheck::GetString(int nIndex) const
{
    const CComboCheckItem* pRecord = GetItemRecord(nIndex);
    return pRecord != NULL ? pRecord->m_strText : CString();
}

CString CComboBoxCheck::GetUserData(int nIndex) const
{
    const CComboCheckItem* pRecord = GetItemRecord(nIndex);
    return pRecord != NULL ? pRecord->m_strUserData : CString();
}

CString CComboBoxCheck::GetExtUserData(int nIndex) const
{
    const CComboCheckItem* pRecord = GetItemRecord(nIndex);
    return pRecord != NULL ? pRecord->m_strExtUserData : CString();
}

void CComboBoxCheck::ResetItemString(int nIndex, const CString& strText)
{
    // Changes only the text in the record, which is what gets painted. The string held by the list
    // box, and with it the item's sort position, stays as it was, and no repaint is requested.
    CComboCheckItem* pRecord = GetItemRecord(nIndex);
    if (pRecord != NULL)
        pRecord->m_strText = strText;
}

// ---- Look ---------------------------------------------------------------------------------------------

void CComboBoxCheck::SetBkGroundColor(COLORREF clr)
{
    // Sets the rows, the closed face and the brush for the edit field together. The brush has to
    // be made anew since a CBrush keeps the colour it was created with.
    m_clrItemBk = clr;
    m_clrFaceBk = clr;
    delete m_pBkBrush;
    m_pBkBrush = new CBrush(clr);
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

void CComboBoxCheck::SetComboxBkColor(COLORREF clr)
{
    // Changes the closed face alone; the rows and the edit brush keep the colour from
    // SetBkGroundColor().
    m_clrFaceBk = clr;
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

void CComboBoxCheck::SetTextColor(COLORREF clr)
{
    m_clrText = clr;
    // Rows and face are drawn in the colour of their record, so the records of existing items must
    // change too; m_clrText alone would reach just the text arrow.
    for (CComboCheckItem* pRecord : m_vRecords)
        pRecord->m_clrText = clr;
    if (m_hWnd != NULL)
        Invalidate(FALSE);
}

void CComboBoxCheck::SetBorder(unsigned long bBorder, COLORREF clrBorder)
{
    m_bBorder = bBorder;
    m_clrBorder = clrBorder;
}

void CComboBoxCheck::SetHintColor(COLORREF clr)
{
    m_clrHint = clr;
    // The flag is needed because 0 is a valid colour, black. Until it is set, the face draws the
    // hint in the system's grey text colour.
    m_bHintColorSet = true;
}

void CComboBoxCheck::SetFontEx(wchar_t* pszFace, int nPointSize)
{
    m_fontItem.DeleteObject();
    // CreatePointFont counts in tenths of a point: 90 gives 9 points.
    m_fontItem.CreatePointFont(nPointSize, pszFace);
}

void CComboBoxCheck::SetFontEx(LOGFONT* pFont)
{
    m_fontItem.DeleteObject();
    if (pFont != NULL)
        m_fontItem.CreateFontIndirect(pFont);
}

void CComboBoxCheck::SkinScroll(HBITMAP hBitmap)
{
    m_hScrollSkin = hBitmap;
    if (m_hWnd == NULL)
        return;
    // Opening the list once runs OnDropDown(), which, now that a skin is set, stores the list's
    // window handle in m_hList. Without a window only the bitmap is remembered.
    ShowDropDown(TRUE);
    ShowDropDown(FALSE);
}

// Repaints the area under the combo in its parent. The window rectangle is in screen coordinates
// and has to be converted to the parent's before it can be invalidated there.
void CComboBoxCheck::OnCbnSelchange()
{
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    CRect rect;
    GetWindowRect(&rect);
    pParent->ScreenToClient(&rect);
    pParent->InvalidateRect(&rect, FALSE);
}

void CComboBoxCheck::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(m_nItemHeight);
    lpMeasureItemStruct->itemWidth = 200;
}

// ---- Messages ---------------------------------------------------------------------------------------

LRESULT CComboBoxCheck::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // This runs ahead of the message map, so a case that returns here keeps the message from every
    // handler and from the base class.
    switch (message)
    {
    case WM_CTLCOLORLISTBOX:
        // The list asks for its colours whenever it paints: the hot item follows the mouse.
        if (GetCount() <= 0)
            return 0;
        TrackHotItem(reinterpret_cast<HWND>(lParam));
        break;
    case WM_KILLFOCUS:
        // The combo's own focus-loss processing (closing the list, CBN_KILLFOCUS) still runs.
        m_nHotItem = NoHotItem;
        break;
    case WM_KEYDOWN:
        // Key presses that reach the combo window itself end here, so the arrow keys can't change
        // the selection through it.
        return 0;
    default:
        break;
    }
    return CComboBox::WindowProc(message, wParam, lParam);
}

// Finds the row under the cursor by asking the list for each row's rectangle, and makes it the hot
// item that DrawContent() highlights. When the cursor is over no row, the last hot item stays.
void CComboBoxCheck::TrackHotItem(HWND hList)
{
    if (hList == NULL)
        return;
    CPoint point;
    ::GetCursorPos(&point);
    ::ScreenToClient(hList, &point);
    const int nCount = static_cast<int>(::SendMessageW(hList, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i)
    {
        CRect rcItem;
        if (::SendMessageW(hList, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&rcItem)) == LB_ERR ||
            !rcItem.PtInRect(point))
            continue;
        m_nPrevHotItem = m_nHotItem;
        m_nHotItem = i;
        // This is called while the list paints, so rows may be invalidated only on a real change;
        // doing it each time would cause one repaint after another. On a move from row 2 to row 5
        // just these two are redrawn. A previous index that names no row gives LB_ERR and is
        // skipped.
        if (m_nPrevHotItem != m_nHotItem)
        {
            CRect rcPrevious;
            if (::SendMessageW(hList, LB_GETITEMRECT, m_nPrevHotItem, reinterpret_cast<LPARAM>(&rcPrevious)) != LB_ERR)
                ::InvalidateRect(hList, &rcPrevious, TRUE);
            ::InvalidateRect(hList, &rcItem, TRUE);
        }
        return;
    }
}

BOOL CComboBoxCheck::OnEraseBkgnd(CDC*)
{
    // The face is painted from a filled off-screen bitmap, so erasing first would only add
    // flicker.
    return TRUE;
}

CRect CComboBoxCheck::DropButtonRect() const
{
    CRect rect;
    GetClientRect(&rect);
    // A client area 120 wide gives a button from x = 100 to 120.
    rect.left = rect.right - DropButtonWidth;
    return rect;
}

void CComboBoxCheck::OnMouseMove(UINT nFlags, CPoint point)
{
    // Only the bitmap button has a hot look. TrackMouse() is called on each move so that
    // OnMouseLeave() gets its message, while the button is repainted only when the cursor crosses
    // its edge.
    if (m_eDropButtonType == EDRRTBitmap)
    {
        TrackMouse(m_hWnd);
        const CRect rcButton = DropButtonRect();
        const int nHot = rcButton.PtInRect(point) ? 1 : 0;
        if (nHot != m_nButtonHot)
        {
            m_nButtonHot = nHot;
            InvalidateRect(&rcButton, FALSE);
        }
    }
    CComboBox::OnMouseMove(nFlags, point);
}

LRESULT CComboBoxCheck::OnMouseLeave(WPARAM, LPARAM)
{
    m_nButtonHot = 0;
    const CRect rcButton = DropButtonRect();
    InvalidateRect(&rcButton, FALSE);
    return 1;
}

void CComboBoxCheck::OnSetFocus(CWnd* pOldWnd)
{
    Invalidate(TRUE);
    CComboBox::OnSetFocus(pOldWnd);
}

HBRUSH CComboBoxCheck::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hBrush = CComboBox::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd == NULL)
        return hBrush;
    // The first colour request of the edit field is used to attach m_edit to it; the test for a
    // null handle keeps this to one time. The number filter flag is copied at that moment, so a
    // later change of m_bOnlyFloat doesn't reach the edit field through here.
    if (nCtlColor == ColorOfEdit && m_edit.GetSafeHwnd() == NULL)
    {
        m_edit.SubclassWindow(pWnd->GetSafeHwnd());
        m_edit.m_bOnlyFloat = m_bOnlyFloat;
    }
    else if (nCtlColor == ColorOfList)
    {
        RemoveListEdges(pWnd->GetSafeHwnd());
    }
    return hBrush;
}

// Answers colour requests that the parent reflects back to this control. NULL leaves the choice to
// the parent. The brush remains the property of the combo, so the receiver must not delete it.
HBRUSH CComboBoxCheck::CtlColor(CDC*, UINT nCtlColor)
{
    if (nCtlColor == ColorOfEdit)
        return static_cast<HBRUSH>(m_pBkBrush->GetSafeHandle());
    return NULL;
}

// Even with an empty body this matters: a notification handled by ON_CONTROL_REFLECT isn't passed
// on to the parent's own handler.
void CComboBoxCheck::OnCloseUp()
{
}

void CComboBoxCheck::OnDropDown()
{
    CWnd* pParent = GetParent();
    // The reflected handler consumes CBN_DROPDOWN, so the parent is told by this command instead.
    // It is posted, so the parent handles it after this function has returned.
    if (pParent != NULL)
        pParent->PostMessage(WM_COMMAND, ID_COMBOCHECK_DROPDOWN, 0);
    COMBOBOXINFO info;
    memset(&info, 0, sizeof(info));
    // GetComboBoxInfo fails unless the size is filled in.
    info.cbSize = sizeof(info);
    if (GetComboBoxInfo(&info) && info.hwndList != NULL)
    {
        // The drop-down comes before the list shows: its frame is settled before it first paints.
        RemoveListEdges(info.hwndList);
        // The handle is stored once, and only when a scroll skin is set; without one m_hList is
        // not set here and the placing below is skipped.
        if (m_hList == NULL && m_hScrollSkin != NULL)
            m_hList = info.hwndList;
    }
    if (m_hList != NULL)
        PlaceListContainer();
}

void CComboBoxCheck::PlaceListContainer()
{
    // The scroll skin puts the list into a container two windows up; without one (the list's
    // parent is the desktop) nothing is placed, so no other window is ever moved.
    HWND hDesktop = ::GetDesktopWindow();
    HWND hFrame = ::GetAncestor(m_hList, GA_PARENT);
    HWND hContainer = hFrame != NULL && hFrame != hDesktop ? ::GetAncestor(hFrame, GA_PARENT) : NULL;
    if (hContainer == NULL || hContainer == hDesktop)
        return;
    CRect rcDropped;
    GetDroppedControlRect(&rcDropped);
    // The container is no taller than its rows: 3 rows of 20 in a dropped area of 200 give 60,
    // while 15 rows keep 200.
    int nHeight = rcDropped.Height();
    const int nItems = GetItemHeight(0) * GetCount();
    if (nItems < nHeight)
        nHeight = nItems;
    CRect rcCombo;
    GetWindowRect(&rcCombo);
    const int nScreen = ::GetSystemMetrics(SM_CYSCREEN);
    const UINT nFlags = SWP_NOACTIVATE;
    // Goes above the combo when there isn't enough room below. With a screen height of 1080, a
    // dropped bottom of 1050 and a height of 60, 1110 is too much, so the top becomes the combo's
    // top minus 60, but not less than 0. With a dropped bottom of 900 the container opens directly
    // under the combo.
    if (nScreen < rcDropped.bottom + nHeight)
        ::SetWindowPos(hContainer, HWND_TOPMOST, rcCombo.left, std::max(rcCombo.top - nHeight, 0L), rcDropped.Width(),
                       nHeight, nFlags);
    else if (nScreen > rcDropped.bottom + nHeight)
        ::SetWindowPos(hContainer, HWND_TOPMOST, rcCombo.left, rcCombo.bottom, rcDropped.Width(), nHeight, nFlags);
    ::ShowWindow(hContainer, SW_SHOWNOACTIVATE);
}
