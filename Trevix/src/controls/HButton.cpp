// CHButton: a self-sizing hyperlink-like button.
#include <Trevix/HButton.h>
#include "ButtonTip.h"
#include "TrackMouse.h"

// Draws a button as a caption with an optional icon and underline, and fits the window around
// them. The setters store a value and invalidate, and DrawItem turns the stored state into pixels;
// MFC calls it for owner-drawn buttons. Mouse moves switch m_bHover on and the leave message
// switches it off, which drives the hover colour and underline. DrawItem may also move the window,
// keeping its centre.
IMPLEMENT_DYNAMIC(CHButton, CButton)

BEGIN_MESSAGE_MAP(CHButton, CButton)
    ON_MESSAGE(WM_LBUTTONDOWN, &CHButton::OnMouseButton)
    ON_MESSAGE(WM_LBUTTONDBLCLK, &CHButton::OnMouseButton)
    ON_MESSAGE(WM_RBUTTONDOWN, &CHButton::OnMouseButton)
    ON_MESSAGE(WM_RBUTTONDBLCLK, &CHButton::OnMouseButton)
    ON_MESSAGE(WM_LBUTTONUP, &CHButton::OnMouseButton)
    ON_MESSAGE(WM_RBUTTONUP, &CHButton::OnMouseButton)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CHButton::CHButton()
    : m_hCursor(NULL), m_bCustomCursor(FALSE), m_bHover(FALSE), m_crHover(RGB(255, 255, 255)), m_bIconShown(FALSE),
      m_nHoverColouring(0), m_crText(RGB(255, 255, 255)), m_nUnderline(UNDERLINE_NEVER), m_nIconSize(16),
      m_hIcon(NULL), m_hUnderlineSource(NULL)
{
}

// Frees the GDI objects the button made. The icon and cursor handles are not destroyed here, so
// they stay with whoever passed them in and must remain valid while the button uses them.
CHButton::~CHButton()
{
    m_brush.DeleteObject();
    m_fontUnderline.DeleteObject();
    m_font.DeleteObject();
}

void CHButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
}

BOOL CHButton::PreTranslateMessage(MSG* pMsg)
{
    CreateButtonTip(m_ToolTip, this);
    // The tip control sees mouse messages only by being handed them here, before they are
    // dispatched, so it has to exist by now.
    m_ToolTip.RelayEvent(pMsg);
    return CButton::PreTranslateMessage(pMsg);
}

void CHButton::SetTextColor(COLORREF crText)
{
    m_crText = crText;
    Invalidate();
}

// Only bit 0 of nHoverColouring is tested when drawing: 1 and 3 turn the hover colour on, 0 and 2
// leave it off.
void CHButton::SetHoverTextColor(COLORREF crHover, int nHoverColouring)
{
    m_crHover = crHover;
    m_nHoverColouring = nHoverColouring;
    Invalidate();
}

void CHButton::SetUnderline(UINT nMode)
{
    m_nUnderline = nMode;
    Invalidate();
}

void CHButton::SetCursor(HICON hCursor)
{
    m_hCursor = hCursor;
    m_bCustomCursor = TRUE;
    Invalidate();
}

void CHButton::SetIcon(HICON hIcon)
{
    m_hIcon = hIcon;
    m_bIconShown = TRUE;
    Invalidate();
}

void CHButton::SetButtonFont(const wchar_t* pszFace, int nHeight)
{
    // The window keeps using the old font until the new one is set: free it only afterwards.
    CFont old;
    old.Attach(m_font.Detach());
    m_font.CreateFont(nHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, FF_SWISS, pszFace);
    // The new handle also differs from m_hUnderlineSource, which makes UnderlineFont rebuild its
    // copy at the next underlined draw.
    SetFont(&m_font, TRUE);
}

void CHButton::SetToolTip(const wchar_t* pszText, BOOL bActivate)
{
    if (pszText == NULL)
        return;
    CreateButtonTip(m_ToolTip, this);
    SetButtonTipText(m_ToolTip, this, pszText, bActivate);
}

void CHButton::ShowCustomCursor()
{
    if (m_bCustomCursor && m_hCursor != NULL)
        ::SetCursor(m_hCursor);
}

LRESULT CHButton::OnMouseButton(WPARAM, LPARAM)
{
    ShowCustomCursor();
    // Hands on the message being processed with its original parameters, so the button still
    // handles the click itself.
    return Default();
}

void CHButton::OnMouseMove(UINT, CPoint)
{
    ShowCustomCursor();
    // Repaints and asks for a leave message only on the first move inside. Leave tracking ends
    // once it has fired, so OnMouseLeave clears the flag and the next entry arms it again.
    if (!m_bHover)
    {
        m_bHover = TRUE;
        Invalidate();
        TrackMouse(m_hWnd);
    }
    Default();
}

void CHButton::OnMouseLeave()
{
    m_bHover = FALSE;
    // The button draws its text without filling behind it, so the parent has to repaint this area
    // to remove the hover look.
    CWnd* pParent = GetParent();
    if (pParent != NULL)
    {
        CRect rect;
        GetWindowRect(rect);
        pParent->ScreenToClient(rect);
        pParent->InvalidateRect(rect, TRUE);
    }
    Invalidate();
}

HBRUSH CHButton::CtlColor(CDC* pDC, UINT)
{
    m_brush.DeleteObject();
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(255, 255, 255));
    // A hollow brush leaves the parent's pixels showing through.
    return (HBRUSH)::GetStockObject(NULL_BRUSH);
}

// Returns an underlined copy of the window's font, cached until the source handle changes, or NULL
// if it cannot be made; DrawItem then draws without the underline.
CFont* CHButton::UnderlineFont(CFont* pWindowFont)
{
    const HGDIOBJ hSource = pWindowFont->GetSafeHandle();
    if (m_fontUnderline.GetSafeHandle() == NULL || m_hUnderlineSource != hSource)
    {
        LOGFONTW lf;
        memset(&lf, 0, sizeof(lf));
        if (::GetObjectW(hSource, sizeof(lf), &lf) == 0)
            return NULL;
        lf.lfUnderline = TRUE;
        m_fontUnderline.DeleteObject();
        if (!m_fontUnderline.CreateFontIndirect(&lf))
            return NULL;
        // Recorded only after success. If creation fails the cached font is empty, so the next
        // call tries again.
        m_hUnderlineSource = hSource;
    }
    return &m_fontUnderline;
}

void CHButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CString sCaption;
    GetWindowText(sCaption);
    // Measured before the underlined font is selected, so hovering does not change the size the
    // window is fitted to.
    const CSize extent = pDC->GetTextExtent(sCaption);

    CFont* pOldFont = NULL;
    const BOOL bUnderline = m_nUnderline == UNDERLINE_ALWAYS || (m_nUnderline == UNDERLINE_HOVER && m_bHover);
    if (bUnderline)
    {
        CFont* pWindowFont = GetFont();
        if (pWindowFont == NULL)
            pWindowFont = CFont::FromHandle((HFONT)::GetStockObject(SYSTEM_FONT));
        CFont* pUnderline = UnderlineFont(pWindowFont);
        if (pUnderline != NULL)
            pOldFont = pDC->SelectObject(pUnderline);
    }

    // Half sizes keep everything around the centre. A caption of 60 by 16 with a 16-pixel icon
    // gives halves of 38 and 8, hence a window of 80 by 20 with the two-pixel rim.
    int nHalfWidth = extent.cx / 2;
    if (m_bIconShown)
        nHalfWidth += m_nIconSize / 2;
    const int nHalfHeight = extent.cy / 2;

    CWnd* pParent = GetParent();
    CRect rcWindow;
    GetWindowRect(rcWindow);
    // MoveWindow takes a child's position in its parent's client coordinates, so the comparison
    // and the move both use those.
    if (pParent != NULL)
        pParent->ScreenToClient(rcWindow);
    const CPoint centre = rcWindow.CenterPoint();
    const CRect rcNew(centre.x - nHalfWidth - 2, centre.y - nHalfHeight - 2, centre.x + nHalfWidth + 2,
                      centre.y + nHalfHeight + 2);

    const BOOL bHoverColour = m_bHover && (m_nHoverColouring & 1) != 0;
    pDC->SetTextColor(bHoverColour ? m_crHover : m_crText);

    CRect rcItem = lpDIS->rcItem;
    if (m_bIconShown)
    {
        ::DrawIconEx(pDC->m_hDC, 0, 0, m_hIcon, m_nIconSize, m_nIconSize, 0, NULL, DI_NORMAL | DI_COMPAT);
        // Shifts the centre to make room for the icon. In the 80-pixel window the rest runs from
        // 32 to 80 with centre 56, and the text starts at 56 - 38 = 18, just past the icon.
        rcItem.left = m_nIconSize * 2;
    }
    if (!sCaption.IsEmpty())
    {
        pDC->SetBkMode(TRANSPARENT);
        // Comes after the hover choice, so a disabled button is grey even under the pointer.
        if ((lpDIS->itemState & ODS_DISABLED) != 0)
            pDC->SetTextColor(RGB(0xC0, 0xC0, 0xC0));
        const CPoint itemCentre = rcItem.CenterPoint();
        pDC->TextOut(itemCentre.x - nHalfWidth, itemCentre.y - nHalfHeight, sCaption);
    }
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);

    // Moving to the same place would only paint again, and again.
    if (rcNew != rcWindow)
        MoveWindow(rcNew, TRUE);
}
