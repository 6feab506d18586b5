/*
 * Draws a static control's text itself, over either the parent's background or a brush.
 * PreSubclassWindow saves the style and then turns the control owner-drawn, so DrawItem can later
 * rebuild the alignment from the saved bits. DrawItem paints into a memory DC: it asks the parent
 * for colours through WM_CTLCOLORSTATIC, which CtlColor answers when the parent reflects the
 * message, then lays down background and text and copies the result to the control's DC.
 */
#include <Trevix/DlgStatic.h>
#include <Trevix/MemSwapDC.h>
#include <string.h>
#include <wchar.h>

IMPLEMENT_DYNAMIC(CDlgStatic, CStatic)

BEGIN_MESSAGE_MAP(CDlgStatic, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_DRAWITEM_REFLECT()
END_MESSAGE_MAP()

CDlgStatic::CDlgStatic() : m_dwTransparent(1), m_clrText(0x0017FB12), m_dwSavedStyle(0)
{
    memset(&m_lfText, 0, sizeof(m_lfText));
}

CDlgStatic::~CDlgStatic()
{
    m_fontText.DeleteObject();
}

void CDlgStatic::PreSubclassWindow()
{
    // Read before ModifyStyle below replaces the type bits: a control made with SS_RIGHT would
    // otherwise lose that alignment before DrawItem runs.
    m_dwSavedStyle = GetStyle();
    CStatic::PreSubclassWindow();
    // Only the type becomes owner-drawn; SS_CENTERIMAGE and the other bits stay.
    ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW, SWP_FRAMECHANGED);
    Invalidate();
}

void CDlgStatic::PostNcDestroy()
{
    // The object frees itself with its window, so it must be allocated with new and not used after
    // the window is gone.
    delete this;
}

void CDlgStatic::SetTextFont(int nHeight, const wchar_t* pszFace, int nRedraw)
{
    m_fontText.DeleteObject();
    // A negative lfHeight asks for character height without internal leading, so nHeight 12 is
    // stored as -12.
    m_lfText.lfHeight = -nHeight;
    wcsncpy(m_lfText.lfFaceName, pszFace ? pszFace : L"", LF_FACESIZE - 1);
    m_lfText.lfFaceName[LF_FACESIZE - 1] = 0;
    if (!m_fontText.CreateFontIndirect(&m_lfText))
        m_fontText.CreateFontIndirect(&m_lfText);
    if (nRedraw && GetSafeHwnd() != NULL)
        Invalidate();
}

UINT CDlgStatic::TextFormatOfStyle(DWORD dwStyle)
{
    UINT nFormat = DT_SINGLELINE;
    const DWORD dwType = dwStyle & SS_TYPEMASK;
    if (dwType == SS_RIGHT)
        nFormat |= DT_RIGHT;
    else if (dwType == SS_CENTER)
        nFormat |= DT_CENTER;
    // DT_VCENTER works only together with DT_SINGLELINE, which is why nFormat starts with it.
    if (dwStyle & SS_CENTERIMAGE)
        nFormat |= DT_VCENTER;
    return nFormat;
}

HBRUSH CDlgStatic::CtlColor(CDC* pDC, UINT)
{
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_clrText);
    if (m_fontText.GetSafeHandle() != NULL)
        pDC->SelectObject(&m_fontText);
    // DrawItem treats NULL as no answer, so a stock brush that paints nothing is returned.
    return (HBRUSH)::GetStockObject(NULL_BRUSH);
}

void CDlgStatic::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct == NULL)
        return;
    CDC dc;
    // The DC belongs to the system. Each exit below detaches it, because the CDC destructor would
    // otherwise delete it.
    dc.Attach(lpDrawItemStruct->hDC);
    const CRect rcItem(lpDrawItemStruct->rcItem);
    CMemSwapDC swap;
    if (!swap.CreateFromDC(&dc, rcItem, rcItem))
    {
        dc.Detach();
        return;
    }

    CWnd* pParent = GetParent();
    HBRUSH hBrush = NULL;
    if (pParent != NULL)
        hBrush = (HBRUSH)pParent->SendMessage(WM_CTLCOLORSTATIC, (WPARAM)swap.GetSafeHdc(), (LPARAM)m_hWnd);
    if (hBrush == NULL)
        hBrush = (HBRUSH)::GetStockObject(NULL_BRUSH);

    CFont* pWindowFont = GetFont();
    HGDIOBJ hOldFont = NULL;
    if (pWindowFont != NULL)
        hOldFont = ::SelectObject(swap.GetSafeHdc(), pWindowFont->GetSafeHandle());
    const UINT nFormat = TextFormatOfStyle(m_dwSavedStyle);

    CRect rcClient;
    GetClientRect(&rcClient);
    swap.SetBkMode(TRANSPARENT);
    if (m_dwTransparent)
        DrawTransparentBk(&swap);
    else
        ::FillRect(swap.GetSafeHdc(), &rcClient, hBrush);

    HGDIOBJ hTextFont = m_fontText.GetSafeHandle();
    if (hTextFont == NULL && pWindowFont != NULL)
        hTextFont = pWindowFont->GetSafeHandle();
    HGDIOBJ hBefore = hTextFont ? ::SelectObject(swap.GetSafeHdc(), hTextFont) : NULL;
    CString StrText;
    GetWindowText(StrText);
    swap.DrawText(StrText, &rcClient, nFormat);
    if (hBefore != NULL)
        ::SelectObject(swap.GetSafeHdc(), hBefore);
    if (hOldFont != NULL)
        ::SelectObject(swap.GetSafeHdc(), hOldFont);

    swap.SwapToDC(&dc);
    dc.Detach();
}

void CDlgStatic::DrawTransparentBk(CDC* pDC)
{
    CWnd* pParent = GetParent();
    if (pParent == NULL || pDC == NULL || pDC->GetSafeHdc() == NULL)
        return;
    HWND hParent = pParent->GetSafeHwnd();
    HDC hParentDC = ::GetDC(hParent);
    if (hParentDC == NULL)
        return;

    CRect rcMapped;
    GetClientRect(&rcMapped);
    ::MapWindowPoints(m_hWnd, hParent, (LPPOINT)&rcMapped, 2);
    CRect rcParent;
    ::GetClientRect(hParent, &rcParent);

    HDC hMemDC = ::CreateCompatibleDC(hParentDC);
    // As large as the parent's client area, so the parent can erase in its own coordinates. A
    // control at (100, 50) sized 80 by 20 maps to (100, 50, 180, 70), and that part is copied to
    // (0, 0).
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hParentDC, rcParent.Width(), rcParent.Height());
    if (hMemDC != NULL && hBitmap != NULL)
    {
        HGDIOBJ hOld = ::SelectObject(hMemDC, hBitmap);
        ::IntersectClipRect(hMemDC, rcMapped.left, rcMapped.top, rcMapped.right, rcMapped.bottom);
        ::SendMessageW(hParent, WM_ERASEBKGND, (WPARAM)hMemDC, 0);
        ::BitBlt(pDC->GetSafeHdc(), 0, 0, rcMapped.Width(), rcMapped.Height(), hMemDC, rcMapped.left,
                 rcMapped.top, SRCCOPY);
        ::SelectObject(hMemDC, hOld);
    }
    if (hBitmap != NULL)
        ::DeleteObject(hBitmap);
    if (hMemDC != NULL)
        ::DeleteDC(hMemDC);
    ::ReleaseDC(hParent, hParentDC);
}
