// CGuiTabWnd: construction, records, selection and the look setters.
#include <Trevix/GuiTabWnd.h>
#include <Trevix/FontFactory.h>
#include <Trevix/SkinManager.h>
#include <algorithm>
#include <commctrl.h>
#include <objidl.h>
#include <gdiplus.h>

unsigned long CGuiTabWnd::m_bChooseSimpled = 1;

namespace
{
LOGFONTW DefaultTabFont(LONG nWeight)
{
    LOGFONTW font;
    memset(&font, 0, sizeof(font));
    font.lfHeight = -13;
    font.lfWeight = nWeight;
    font.lfCharSet = ANSI_CHARSET;
    font.lfOutPrecision = OUT_STRING_PRECIS;
    font.lfClipPrecision = CLIP_STROKE_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    wcsncpy(font.lfFaceName, gFontFactory.GetExistFontName(L"微软雅黑"), LF_FACESIZE - 1);
    return font;
}
}

CGuiTabWnd::CGuiTabWnd()
    : m_dwDisplayStyle(0x8001), m_sizeImage(1, 1), m_nCount(0), m_nCurrent(0), m_rectClient(0, 0, 0, 0),
      m_rectLayout(0, 0, 0, 0), m_eStyle(STYLE_SOLID), m_pNotifyWnd(NULL), m_eAlign(ALN_RIGHT),
      m_eLayoutStyle(ELSEqualShare), m_eGraphicStyle(EGSBitmap), m_ptLastMouse(0, 0), m_bImageMode(FALSE),
      m_clrBackground(0), m_nTabBitmapID(0), m_nSecondBitmapID(0), m_nBkBitmapID(0), m_pPngImage(NULL),
      m_pSecondPngImage(NULL), m_clrTabBk(0), m_clrTabBkSelected(0), m_clrTabText(0), m_clrTabTextSelected(0),
      m_clrFrame(0), m_nTabSpace(0), m_nImageTabWidth(0), m_nImageTabHeight(0), m_nSplitterLineWidth(0),
      m_nTabLength(0), m_fWishWidth(120.0f), m_nHotTab(0), m_nShowBegin(0), m_nShowEnd(0), m_pCallback(NULL)
{
    const LOGFONTW normal = DefaultTabFont(FW_NORMAL);
    m_font.CreateFontIndirect(&normal);
    const LOGFONTW bold = DefaultTabFont(FW_BOLD);
    m_fontBold.CreateFontIndirect(&bold);

    CSkinManager* pSkin = CSkinManager::Ins();
    // Each colour is taken only when the skin has it; otherwise the 0 from the initialiser list
    // stays. Of the three-colour sets the second serves normal tabs and the third the selected
    // one, while the first goes unused.
    unsigned long clr = 0;
    if (pSkin->GetOneColor(ESOCTabBarBk, clr))
        m_clrBackground = clr;
    if (pSkin->GetOneColor(ESOCFrame, clr))
        m_clrFrame = clr;
    unsigned long clrFirst = 0, clrSecond = 0, clrThird = 0;
    if (pSkin->GetThreeColor(ESTCTabBk, clrFirst, clrSecond, clrThird))
    {
        m_clrTabBk = clrSecond;
        m_clrTabBkSelected = clrThird;
    }
    if (pSkin->GetThreeColor(ESTCTabText, clrFirst, clrSecond, clrThird))
    {
        m_clrTabText = clrSecond;
        m_clrTabTextSelected = clrThird;
    }
}

CGuiTabWnd::~CGuiTabWnd()
{
    // The array holds plain pointers and owns the records. The cast gives delete the type, without
    // which the CString members would not be released.
    for (INT_PTR i = 0; i < m_pArray.GetSize(); ++i)
        delete static_cast<CGuiTab*>(m_pArray[i]);
    m_pArray.RemoveAll();
    m_imageList.DeleteImageList();
    if (m_hWnd != NULL)
        DestroyWindow();
}

BEGIN_MESSAGE_MAP(CGuiTabWnd, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_DESTROY()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

BOOL CGuiTabWnd::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    m_pNotifyWnd = pParentWnd;
    return CWnd::Create(NULL, L"", dwStyle | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect, pParentWnd, nID);
}

// ---- Records ----------------------------------------------------------------------------------------

void CGuiTabWnd::Addtab(CString strTitle, CString strAltTitle, CString strShortTitle, CString strTip,
                        CString strValue)
{
    CGuiTab* pTab = new CGuiTab(strTitle, strAltTitle, strShortTitle, strTip, strValue);
    m_pArray.Add(pTab);
    // With ALN_TOP the new tab becomes current: its index is m_nCount before the increment, so a
    // fourth tab gets 3. With any other alignment the first tab becomes current. No TCN_SELCHANGE
    // is sent either way.
    m_nCurrent = m_eAlign != ALN_TOP ? 0 : m_nCount;
    ++m_nCount;
    GuiDrawLayer::GetNextColor(m_nCount, pTab->m_clrFirst, pTab->m_clrSecond);
    // Before the window exists RecalLayout does nothing, so tabs may be added ahead of Create and
    // get their places from OnSize.
    RecalLayout();
}

// The record, the count and m_nCurrent are all updated before TCN_SELCHANGE goes out, so the
// receiver sees the new list. With four tabs and current 2, deleting 0 or 2 makes 1 current, and
// deleting 3 leaves 2.
void CGuiTabWnd::DeleteTab(int nTab)
{
    if (nTab < 0 || nTab >= m_nCount || nTab >= m_pArray.GetSize())
        return;
    // Sent while the record still exists, so the receiver can still read the tab. The message
    // carries no index.
    Notify(TABN_DELETING);
    delete static_cast<CGuiTab*>(m_pArray[nTab]);
    --m_nCount;
    m_pArray.RemoveAt(nTab);
    // A tab after the deleted one keeps its place in the list. The deleted current tab hands
    // over to the one before it, or to the one that moved into its place when it was the
    // first, so that a current tab remains while any tab does.
    if (m_nCurrent > nTab || (m_nCurrent == nTab && nTab > 0))
        --m_nCurrent;
    else if (m_nCurrent == nTab && m_nCount == 0)
        m_nCurrent = -1;
    if (IsValid())
        Notify(TCN_SELCHANGE);
    RecalLayout();
}

// Unlike DeleteTab, this tells the notify window nothing about the tabs going away.
void CGuiTabWnd::DeleteAll()
{
    for (INT_PTR i = 0; i < m_pArray.GetSize(); ++i)
        delete static_cast<CGuiTab*>(m_pArray[i]);
    m_pArray.RemoveAll();
    m_nCount = 0;
    RecalLayout();
}

// An index outside the list is stored too, but never reported. The receiver runs before the
// layout, since Notify waits for it, and the strip is repainted afterwards.
void CGuiTabWnd::SetCurtab(int nTab, bool bNoNotify)
{
    m_nCurrent = nTab;
    m_nHotTab = nTab;
    if (!bNoNotify && nTab >= 0 && nTab < m_nCount)
        Notify(TCN_SELCHANGE);
    RecalLayout();
}

// Returns a copy, so changes to it do not reach the strip. A negative index turns into a huge UINT
// and gets the empty record, like any other index out of range.
CGuiTab CGuiTabWnd::GetTab(UINT nTab) const
{
    if (nTab >= static_cast<UINT>(m_pArray.GetSize()) || m_pArray[nTab] == NULL)
        return CGuiTab();
    return *static_cast<const CGuiTab*>(m_pArray[nTab]);
}

// Gives the rectangle of the last layout in client coordinates; rect stays untouched when FALSE is
// returned.
BOOL CGuiTabWnd::GetTabRect(CRect& rect, long nTab) const
{
    if (nTab < 0 || nTab >= m_nCount || nTab >= m_pArray.GetSize())
        return FALSE;
    rect = static_cast<const CGuiTab*>(m_pArray[nTab])->m_rect;
    return TRUE;
}

CPoint CGuiTabWnd::GetLeftTopPoint(long nTab)
{
    CRect rect;
    if (!GetTabRect(rect, nTab))
        return CPoint(-1, -1);
    CPoint point = rect.TopLeft();
    if (m_hWnd != NULL)
        ClientToScreen(&point);
    return point;
}

CString CGuiTabWnd::GetTabsTitle(int nTab) const
{
    const CGuiTab* pTab = static_cast<const CGuiTab*>(m_pArray.GetAt(nTab));
    return pTab != NULL ? pTab->m_strTitle : CString();
}

void CGuiTabWnd::SetTabsTitle(int nTab, CString strTitle, CString strAltTitle)
{
    if (nTab < 0 || nTab >= m_pArray.GetSize())
        return;
    CGuiTab* pTab = static_cast<CGuiTab*>(m_pArray[nTab]);
    // The short title is the first four characters, so "Settings" gives "Sett", and the tip
    // repeats the full title.
    pTab->m_strShortTitle = strTitle.Left(4);
    pTab->m_strTitle = strTitle;
    pTab->m_strAltTitle = strAltTitle;
    pTab->m_strTip = strTitle;
    RecalLayout();
}

CString CGuiTabWnd::GetTabsValue(int nTab) const
{
    if (nTab < 0 || nTab >= m_pArray.GetSize())
        return CString();
    return static_cast<const CGuiTab*>(m_pArray[nTab])->m_strValue;
}

void CGuiTabWnd::SetTabsValue(int nTab, CString strValue)
{
    if (nTab >= 0 && nTab < m_pArray.GetSize())
        static_cast<CGuiTab*>(m_pArray[nTab])->m_strValue = strValue;
}

void CGuiTabWnd::SetTabMenu(int nTab, UINT nMenuID)
{
    if (nTab >= 0 && nTab < m_nCount && nTab < m_pArray.GetSize())
        static_cast<CGuiTab*>(m_pArray[nTab])->AddMenu(nMenuID);
}

void CGuiTabWnd::SetTabIcon(int nTab, UINT nIcon)
{
    if (nTab >= 0 && nTab < m_nCount && nTab < m_pArray.GetSize())
        static_cast<CGuiTab*>(m_pArray[nTab])->SetIcon(static_cast<int>(nIcon));
}

// SendMessage returns only after the receiver has handled it, so the header may live on the stack.
// Without a live receiver or a window of its own the strip drops the notification.
void CGuiTabWnd::Notify(int nCode)
{
    if (m_pNotifyWnd == NULL || !::IsWindow(m_pNotifyWnd->GetSafeHwnd()) || m_hWnd == NULL)
        return;
    NMHDR header;
    header.hwndFrom = m_hWnd;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    header.code = static_cast<UINT>(nCode);
    m_pNotifyWnd->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

// Passes notifications that reach the strip on to its parent. The parent's answer is dropped and
// TRUE reports each one as handled.
BOOL CGuiTabWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CWnd::OnNotify(wParam, lParam, pResult);
    CWnd* pParent = GetParent();
    if (pParent != NULL)
        pParent->SendMessage(WM_NOTIFY, wParam, lParam);
    return TRUE;
}

// ---- Look -----------------------------------------------------------------------------------------------

void CGuiTabWnd::SetALingTabs(AlingTab eAlign)
{
    m_eAlign = eAlign;
    RecalLayout();
}

int CGuiTabWnd::SetTabSpace(int nSpace)
{
    const int nPrevious = m_nTabSpace;
    m_nTabSpace = nSpace;
    RecalLayout();
    return nPrevious;
}

void CGuiTabWnd::SetTabBkColor(COLORREF clrNormal, COLORREF clrSelected)
{
    m_clrTabBk = clrNormal;
    m_clrTabBkSelected = clrSelected;
}

void CGuiTabWnd::GetTabBkColor(DWORD& clrNormal, DWORD& clrSelected) const
{
    clrNormal = m_clrTabBk;
    clrSelected = m_clrTabBkSelected;
}

void CGuiTabWnd::SetTabTextColor(COLORREF clrNormal, COLORREF clrSelected)
{
    m_clrTabText = clrNormal;
    m_clrTabTextSelected = clrSelected;
}

void CGuiTabWnd::GetTabTextColor(DWORD& clrNormal, DWORD& clrSelected) const
{
    clrNormal = m_clrTabText;
    clrSelected = m_clrTabTextSelected;
}

void CGuiTabWnd::SetBkGround(DWORD dwImageMode, DWORD clrBk, UINT nTabBitmapID, UINT nSecondBitmapID, int nStates,
                             UINT nBkBitmapID)
{
    // Mode 0 only takes the colour; the bitmap ids and sizes keep their former values.
    m_bImageMode = static_cast<BOOL>(dwImageMode);
    if (dwImageMode == 0)
    {
        m_clrBackground = clrBk;
        return;
    }
    m_nTabBitmapID = nTabBitmapID;
    m_nSecondBitmapID = nSecondBitmapID;
    m_nBkBitmapID = nBkBitmapID;
    m_bmpTabs.DeleteObject();
    BITMAP bm;
    // Zeroed so that a failed load yields a defined size: width 0 + 2 and height 0.
    memset(&bm, 0, sizeof(bm));
    if (m_bmpTabs.LoadBitmap(nTabBitmapID))
        m_bmpTabs.GetBitmap(&bm);
    // A bitmap holds at least one state.
    m_nImageTabWidth = bm.bmWidth + 2;
    // States are stacked vertically: a 90 high bitmap with 3 states gives 30. The max guards the
    // division against 0.
    m_nImageTabHeight = bm.bmHeight / std::max(nStates, 1);
}

void CGuiTabWnd::SetPngBkGround(Gdiplus::Image* pImage, Gdiplus::Image* pSecondImage, DWORD nStates,
                                UINT nBkBitmapID)
{
    // Both images are needed; with either one NULL the look stays as it was. The pointers are
    // kept, and neither this method nor the destructor deletes them, so the images must stay alive
    // while the strip uses them.
    if (pImage == NULL || pSecondImage == NULL)
        return;
    m_pPngImage = pImage;
    m_pSecondPngImage = pSecondImage;
    m_nBkBitmapID = nBkBitmapID;
    m_nImageTabWidth = static_cast<int>(pImage->GetWidth());
    m_nImageTabHeight = static_cast<int>(pImage->GetHeight() / std::max<DWORD>(nStates, 1)) + 2;
    m_bImageMode = TRUE;
}

void CGuiTabWnd::SetImageList(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    m_imageList.DeleteImageList();
    if (!m_imageList.Create(nBitmapID, cx, nGrow, crMask))
        return;
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(nBitmapID))
        return;
    m_imageList.Add(&bitmap, crMask);
    BITMAP bm;
    memset(&bm, 0, sizeof(bm));
    bitmap.GetBitmap(&bm);
    // The images sit side by side in the bitmap, so one is cx wide and as high as the whole
    // bitmap.
    m_sizeImage = CSize(cx, bm.bmHeight);
}

void CGuiTabWnd::SetShowBeginIndex(long nBegin, long nEnd)
{
    m_nShowBegin = nBegin < 0 ? 0 : static_cast<int>(nBegin);
    m_nShowEnd = static_cast<int>(nEnd);
    // nEnd is exclusive. With tabs 100 wide and nBegin 2, the tab at 200 moves to 0 and the one at
    // 300 to 100; widths are kept.
    for (int i = m_nShowBegin; i < nEnd; ++i)
    {
        if (i >= m_nCount || i >= m_pArray.GetSize())
            break;
        CRect& rect = static_cast<CGuiTab*>(m_pArray[i])->m_rect;
        const int nWidth = rect.Width();
        rect.left -= nWidth * m_nShowBegin;
        rect.right = rect.left + nWidth;
    }
}

// Reuses the current font's other attributes. A negative height means character height, a positive
// one cell height, and 0 is refused.
bool CGuiTabWnd::SetFontHeight(int nHeight)
{
    LOGFONTW font;
    if (nHeight == 0 || m_font.GetSafeHandle() == NULL || !m_font.GetLogFont(&font))
        return false;
    font.lfHeight = nHeight;
    return SetFontByLF(font);
}

bool CGuiTabWnd::SetFontByName(const CString& strFace, BYTE nCharSet)
{
    LOGFONTW font;
    if (m_font.GetSafeHandle() == NULL || !m_font.GetLogFont(&font))
        return false;
    memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
    wcsncpy(font.lfFaceName, strFace, LF_FACESIZE - 1);
    font.lfCharSet = nCharSet;
    return SetFontByLF(font);
}

bool CGuiTabWnd::SetFontByLF(const LOGFONT& font)
{
    // The new font is made first, so a failure leaves the old one in use. Detach hands the handle
    // over; otherwise the local CFont would delete it on leaving.
    CFont normal;
    if (!normal.CreateFontIndirect(&font))
        return false;
    m_font.DeleteObject();
    m_font.Attach(normal.Detach());
    LOGFONTW boldFont = font;
    boldFont.lfWeight = FW_BOLD;
    CFont bold;
    // The regular font is already replaced at this point; a failure keeps the former bold font
    // beside it.
    if (!bold.CreateFontIndirect(&boldFont))
        return false;
    m_fontBold.DeleteObject();
    m_fontBold.Attach(bold.Detach());
    return true;
}

void CGuiTabWnd::StyleDispl(DWORD dwStyle)
{
    m_dwDisplayStyle = dwStyle;
    if (m_hWnd == NULL)
        return;
    SendMessage(WM_NCPAINT, 0, 0);
    Invalidate(TRUE);
    UpdateWindow();
}

// ---- Window life ----------------------------------------------------------------------------------------

int CGuiTabWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The tip is given this window as its parent, so it comes after the base class call has
    // succeeded.
    m_tipWnd.Create(this);
    return 0;
}

void CGuiTabWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_nCount > 0)
        RecalLayout();
}

void CGuiTabWnd::OnSysColorChange()
{
    CWnd::OnSysColorChange();
}

void CGuiTabWnd::OnDestroy()
{
    if (m_tipWnd.GetSafeHwnd() != NULL)
        m_tipWnd.DestroyWindow();
    CWnd::OnDestroy();
}
