// CButtonSTMain: set-up, settings and messages. Painting is in ButtonSTMainDraw.cpp.
#include <Trevix/ButtonSTMain.h>
#include "ButtonTip.h"
#include "TrackMouse.h"
#include <shellapi.h>
#include <wchar.h>

// Turns a standard button into an owner-drawn push button, check box, menu button or link opener,
// and holds the state the painting code reads. PreSubclassWindow records the original type before
// the control becomes BS_OWNERDRAW; the message handlers then do by hand what the system no longer
// does for it, such as keeping the check value. Mouse, focus, activation and enable messages meet
// in one hover flag, which OnMouseMove sets and CancelHover clears. Settings are stored and, if
// asked, followed by an Invalidate, so that they show at the next DrawItem. The cursor, menu and
// image handles belong to the button.
BEGIN_MESSAGE_MAP(CButtonSTMain, CButton)
    ON_WM_SETCURSOR()
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_SYSCOLORCHANGE()
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &CButtonSTMain::OnClicked)
    ON_WM_ACTIVATE()
    ON_WM_ENABLE()
    ON_WM_CANCELMODE()
    ON_WM_GETDLGCODE()
    ON_WM_CTLCOLOR_REFLECT()
    ON_MESSAGE(BM_SETSTYLE, &CButtonSTMain::OnSetStyle)
    ON_WM_MOUSELEAVE()
    ON_MESSAGE(BM_SETCHECK, &CButtonSTMain::OnSetCheck)
    ON_MESSAGE(BM_GETCHECK, &CButtonSTMain::OnGetCheck)
END_MESSAGE_MAP()

CButtonSTMain::CButtonSTMain()
    : m_bIsFlat(TRUE), m_bMouseOnButton(FALSE), m_bDrawTransparent(FALSE), m_bIsPressed(FALSE),
      m_bIsFocused(FALSE), m_bIsDisabled(FALSE), m_bIsDefault(FALSE), m_bIsCheckBox(FALSE),
      m_byAlign(ST_ALIGN_HORIZ), m_bDrawBorder(TRUE), m_bDrawFlatFocus(FALSE), m_hParentWndMenu(NULL),
      m_bMenuDisplayed(FALSE), m_bShowText(FALSE), m_hMenu(NULL), m_hCursor(NULL), m_pbmpOldBk(NULL),
      m_bAlwaysTrack(TRUE), m_nCheck(0), m_nTypeStyle(BS_TYPEMASK), m_nBkRows(0),
      m_bIsGreyDisabledBitmap(TRUE), m_bShiftWhenPressed(TRUE)
{
    // The records must start at zero: the first SetIcon or SetBitmaps call runs FreeResources,
    // which would otherwise meet random handles.
    memset(m_csIcons, 0, sizeof(m_csIcons));
    memset(m_csBitmaps, 0, sizeof(m_csBitmaps));
    memset(&m_bmBkSize, 0, sizeof(m_bmBkSize));
    m_szURL[0] = L'\0';
    // No window exists yet, so the colours are set without a repaint.
    SetDefaultColors(FALSE);
}

CButtonSTMain::~CButtonSTMain()
{
    // GDI does not delete a bitmap that is still selected into a device context, so the old one
    // goes back in first.
    if (m_dcBk.GetSafeHdc() != NULL && m_pbmpOldBk != NULL)
        m_dcBk.SelectObject(m_pbmpOldBk);
    m_dcBk.DeleteDC();
    m_bmpBk.DeleteObject();
    FreeResources();
    if (m_hCursor != NULL)
        ::DestroyCursor(m_hCursor);
    if (m_hMenu != NULL)
        ::DestroyMenu(m_hMenu);
}

// The check-box types; every other type is a push button. The type is the low four bits
// (BS_TYPEMASK) whatever other style bits (BS_NOTIFY, BS_FLAT, ...) the control carries.
BOOL CButtonSTMain::IsCheckBoxType(UINT nType)
{
    return nType == BS_CHECKBOX || nType == BS_AUTOCHECKBOX || nType == BS_3STATE || nType == BS_AUTO3STATE;
}

void CButtonSTMain::PreSubclassWindow()
{
    // Read before ModifyStyle below, which overwrites these low bits with BS_OWNERDRAW and so
    // erases the type. BS_DEFPUSHBUTTON is split into the m_bIsDefault flag and the plain type
    // BS_PUSHBUTTON.
    UINT nType = GetStyle() & BS_TYPEMASK;
    m_bIsCheckBox = IsCheckBoxType(nType);
    if (nType == BS_DEFPUSHBUTTON)
    {
        m_bIsDefault = TRUE;
        nType = BS_PUSHBUTTON;
    }
    m_nTypeStyle = nType;
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW, SWP_FRAMECHANGED);
    CButton::PreSubclassWindow();
}

// A double click is passed on as a second press, so that it makes two clicks.
LRESULT CButtonSTMain::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An owner-drawn button reports a double click as BN_DOUBLECLICKED, which would not reach
    // OnClicked.
    if (message == WM_LBUTTONDBLCLK)
        message = WM_LBUTTONDOWN;
    return CButton::DefWindowProc(message, wParam, lParam);
}

BOOL CButtonSTMain::PreTranslateMessage(MSG* pMsg)
{
    // Creating the tip on demand spares callers a set-up call. The tip has to see the message
    // before the base class may consume it.
    InitToolTip();
    m_ToolTip.RelayEvent(pMsg);
    return CButton::PreTranslateMessage(pMsg);
}

void CButtonSTMain::RepaintIf(BOOL bRepaint)
{
    if (bRepaint)
        Invalidate();
}

// ---- Messages -----------------------------------------------------------------------------------

BOOL CButtonSTMain::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_hCursor != NULL)
    {
        ::SetCursor(m_hCursor);
        // TRUE ends the cursor handling here, so that the class cursor is not set over this one.
        return TRUE;
    }
    return CButton::OnSetCursor(pWnd, nHitTest, message);
}

void CButtonSTMain::CancelHover()
{
    // The flag test keeps a second cancel, such as a mouse leave after a lost focus, from
    // repainting again.
    if (m_bIsFlat && m_bMouseOnButton)
    {
        m_bMouseOnButton = FALSE;
        Invalidate();
    }
}

void CButtonSTMain::OnKillFocus(CWnd* pNewWnd)
{
    CButton::OnKillFocus(pNewWnd);
    CancelHover();
}

void CButtonSTMain::OnMouseMove(UINT nFlags, CPoint point)
{
    CButton::OnMouseMove(nFlags, point);
    // With the left button held and no hover, something may be dragged across, so no hover is
    // started. A button that is not flat tracks no hover at all.
    if (((nFlags & MK_LBUTTON) != 0 && !m_bMouseOnButton) || !m_bIsFlat)
        return;
    // Without always-track a hover needs an active window of the application.
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // A pressed button captures the mouse and still gets moves from outside its area, so the test
    // asks which window is really under the pointer. Outside, the hover is cancelled even before
    // any leave message.
    if (::WindowFromPoint(ptScreen) == m_hWnd && (m_bAlwaysTrack || ::GetActiveWindow() != NULL))
    {
        // Only the step from outside to inside repaints and calls TrackMouse; further moves inside
        // cost nothing.
        if (!m_bMouseOnButton)
        {
            m_bMouseOnButton = TRUE;
            Invalidate();
            TrackMouse(m_hWnd);
        }
    }
    else
    {
        CancelHover();
    }
}

void CButtonSTMain::OnMouseLeave()
{
    CancelHover();
}

void CButtonSTMain::OnSysColorChange()
{
    CButton::OnSysColorChange();
    if (m_dcBk.GetSafeHdc() != NULL && m_pbmpOldBk != NULL)
        m_dcBk.SelectObject(m_pbmpOldBk);
    // NULL means that no snapshot bitmap is selected. With the context gone, PaintBk copies the
    // parent again, in the new colours, at its next call.
    m_pbmpOldBk = NULL;
    m_dcBk.DeleteDC();
    m_bmpBk.DeleteObject();
}

BOOL CButtonSTMain::OnClicked()
{
    SetFocus();
    // The order sets the priority: a check box toggles and ignores its menu and URL, and a button
    // with a menu ignores its URL.
    if (m_bIsCheckBox)
    {
        m_nCheck = !m_nCheck;
        Invalidate();
    }
    else if (m_hMenu != NULL)
    {
        CRect rWnd;
        GetWindowRect(rWnd);
        // DrawItem counts this flag as pressed, so the button looks held down until
        // TrackPopupMenuEx returns, which is when the menu closes.
        m_bMenuDisplayed = TRUE;
        Invalidate();
        // The resource loads as a menu bar; what can pop up is its first submenu.
        HMENU hSubMenu = ::GetSubMenu(m_hMenu, 0);
        const DWORD dwCommand = ::TrackPopupMenuEx(hSubMenu, TPM_LEFTALIGN | TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON,
                                                   rWnd.left, rWnd.bottom, m_hParentWndMenu, NULL);
        m_bMenuDisplayed = FALSE;
        Invalidate();
        // TPM_RETURNCMD makes the choice the return value, 0 when the menu was dismissed. It is
        // posted rather than sent, so the command handler runs after this click has been dealt
        // with.
        if (dwCommand != 0)
            ::PostMessageW(m_hParentWndMenu, WM_COMMAND, LOWORD(dwCommand), 0);
    }
    else if (m_szURL[0] != L'\0')
    {
        SHELLEXECUTEINFOW sei;
        memset(&sei, 0, sizeof(sei));
        sei.cbSize = sizeof(sei);
        // The shell shows no error box and the result is not read, so a failed open stays silent.
        sei.fMask = SEE_MASK_FLAG_NO_UI;
        sei.lpVerb = L"open";
        sei.lpFile = m_szURL;
        sei.nShow = SW_SHOWMAXIMIZED;
        ::ShellExecuteExW(&sei);
    }
    return FALSE;  // the parent gets BN_CLICKED too
}

void CButtonSTMain::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CButton::OnActivate(nState, pWndOther, bMinimized);
    if (nState == WA_INACTIVE)
        CancelHover();
}

void CButtonSTMain::OnEnable(BOOL bEnable)
{
    CButton::OnEnable(bEnable);
    if (!bEnable)
    {
        CWnd* pParent = GetParent();
        if (pParent != NULL)
        {
            // The search can come back to this same button when there is no other tab stop; the
            // parent then takes the focus, so that it does not stay on a disabled window.
            CWnd* pNext = pParent->GetNextDlgTabItem(this);
            if (pNext != NULL && pNext->m_hWnd != m_hWnd)
                pNext->SetFocus();
            else
                pParent->SetFocus();
        }
        CancelHover();
    }
}

void CButtonSTMain::OnCancelMode()
{
    CButton::OnCancelMode();
    CancelHover();
}

UINT CButtonSTMain::OnGetDlgCode()
{
    UINT nCode = CButton::OnGetDlgCode();
    // The dialog manager asks for this code to find the present default button before it moves the
    // look with BM_SETSTYLE, so it must follow the flag kept by OnSetStyle.
    nCode |= m_bIsDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON;
    return nCode;
}

HBRUSH CButtonSTMain::CtlColor(CDC*, UINT)
{
    // A non-null brush answers the reflected message here, and the null brush paints nothing,
    // which leaves the background to DrawItem.
    return (HBRUSH)::GetStockObject(NULL_BRUSH);
}

// The dialog manager moves the default look between push buttons with BM_SETSTYLE: keep the
// default flag and leave the control owner-drawn.
LRESULT CButtonSTMain::OnSetStyle(WPARAM wParam, LPARAM lParam)
{
    const UINT nNewType = (UINT)wParam & BS_TYPEMASK;
    if (nNewType == BS_DEFPUSHBUTTON)
        m_bIsDefault = TRUE;
    else if (nNewType == BS_PUSHBUTTON)
        m_bIsDefault = FALSE;
    // Only the type bits are swapped: BS_DEFPUSHBUTTON with BS_NOTIFY goes on as BS_OWNERDRAW with
    // BS_NOTIFY. Without this the system would take over the painting.
    return DefWindowProc(BM_SETSTYLE, ((UINT)wParam & ~BS_TYPEMASK) | BS_OWNERDRAW, lParam);
}

LRESULT CButtonSTMain::OnSetCheck(WPARAM wParam, LPARAM)
{
    // Just two states are kept: BST_INDETERMINATE is stored as 1, and BM_GETCHECK then reports it
    // as checked.
    SetCheck(wParam == BST_CHECKED || wParam == BST_INDETERMINATE ? 1 : 0, TRUE);
    return 0;
}

LRESULT CButtonSTMain::OnGetCheck(WPARAM, LPARAM)
{
    return m_nCheck;
}

// ---- Settings -----------------------------------------------------------------------------------

DWORD CButtonSTMain::SetFlat(BOOL bFlat, BOOL bRepaint)
{
    m_bIsFlat = bFlat;
    RepaintIf(bRepaint);
    return BTNST_OK;
}

DWORD CButtonSTMain::DrawBorder(BOOL bEnable, BOOL bRepaint)
{
    m_bDrawBorder = bEnable;
    RepaintIf(bRepaint);
    return BTNST_OK;
}

DWORD CButtonSTMain::DrawFlatFocus(BOOL bDrawFlatFocus, BOOL bRepaint)
{
    m_bDrawFlatFocus = bDrawFlatFocus;
    RepaintIf(bRepaint);
    return BTNST_OK;
}

DWORD CButtonSTMain::SetAlign(BYTE byAlign, BOOL bRepaint)
{
    // PrepareImageRect has no default case, so a value past the last one would leave the image
    // uncentred in the item's corner.
    if (byAlign > ST_ALIGN_HORIZ_RIGHT)
        return BTNST_INVALIDALIGN;
    m_byAlign = byAlign;
    RepaintIf(bRepaint);
    return BTNST_OK;
}

DWORD CButtonSTMain::SetCheck(BOOL nCheck, BOOL bRepaint)
{
    // A push button ignores the call but still gets BTNST_OK.
    if (m_bIsCheckBox)
    {
        m_nCheck = nCheck != 0 ? 1 : 0;
        RepaintIf(bRepaint);
    }
    return BTNST_OK;
}

DWORD CButtonSTMain::SetColor(BYTE byColorIndex, COLORREF crColor, BOOL bRepaint)
{
    if (byColorIndex >= BTNST_MAX_COLORS)
        return BTNST_INVALIDINDEX;
    m_crColors[byColorIndex] = crColor;
    RepaintIf(bRepaint);
    return BTNST_OK;
}

DWORD CButtonSTMain::GetColor(BYTE byColorIndex, COLORREF* crpColor) const
{
    if (byColorIndex >= BTNST_MAX_COLORS)
        return BTNST_INVALIDINDEX;
    *crpColor = m_crColors[byColorIndex];
    return BTNST_OK;
}

// Moves red, green and blue by one offset, shortened so that no component leaves 0..255: the
// components keep their differences.
DWORD CButtonSTMain::OffsetColor(BYTE byColorIndex, short shOffset, BOOL bRepaint)
{
    if (byColorIndex >= BTNST_MAX_COLORS)
        return BTNST_INVALIDINDEX;
    if (shOffset < -255 || shOffset > 255)
        return BTNST_BADPARAM;
    const int rgb[3] = {GetRValue(m_crColors[byColorIndex]), GetGValue(m_crColors[byColorIndex]),
                        GetBValue(m_crColors[byColorIndex])};
    int nOffset = shOffset;
    // Each component can only shorten the offset, never turn its sign. For (250, 100, 0) and +20,
    // red cuts it to 5, the others fit, and the result is (255, 105, 5).
    for (int c : rgb)
    {
        if (nOffset > 0 && c + nOffset > 255)
            nOffset = 255 - c;
        else if (nOffset < 0 && c + nOffset < 0)
            nOffset = -c;
    }
    m_crColors[byColorIndex] = RGB(rgb[0] + nOffset, rgb[1] + nOffset, rgb[2] + nOffset);
    RepaintIf(bRepaint);
    return BTNST_OK;
}

DWORD CButtonSTMain::SetDefaultColors(BOOL bRepaint)
{
    // Colours lie in pairs, background at even and text at odd indices, so BTNST_MAX_COLORS must
    // be even or the last write would pass the end.
    for (int i = 0; i < BTNST_MAX_COLORS; i += 2)
    {
        m_crColors[i] = ::GetSysColor(COLOR_BTNFACE);
        m_crColors[i + 1] = ::GetSysColor(COLOR_BTNTEXT);
    }
    RepaintIf(bRepaint);
    return BTNST_OK;
}

DWORD CButtonSTMain::SetAlwaysTrack(BOOL bAlwaysTrack)
{
    m_bAlwaysTrack = bAlwaysTrack;
    return BTNST_OK;
}

DWORD CButtonSTMain::SetBtnCursor(int nCursorId, BOOL bRepaint)
{
    if (m_hCursor != NULL)
        ::DestroyCursor(m_hCursor);
    // Cleared before loading, so that with id 0 or a failed load OnSetCursor falls back to the
    // base class.
    m_hCursor = NULL;
    if (nCursorId == 0)
    {
        RepaintIf(bRepaint);
        return BTNST_OK;
    }
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCEW(nCursorId), RT_GROUP_CURSOR);
    // Loaded without LR_SHARED, so the handle is the button's own and DestroyCursor is the right
    // way to free it.
    m_hCursor = (HCURSOR)::LoadImageW(hInst, MAKEINTRESOURCEW(nCursorId), IMAGE_CURSOR, 0, 0, 0);
    RepaintIf(bRepaint);
    return m_hCursor == NULL ? BTNST_INVALIDRESOURCE : BTNST_OK;
}

void CButtonSTMain::InitToolTip()
{
    // A maximum width lets a long tip wrap onto several lines.
    if (CreateButtonTip(m_ToolTip, this))
        m_ToolTip.SendMessage(TTM_SETMAXTIPWIDTH, 0, 400);
}

void CButtonSTMain::SetTooltipText(int nText, BOOL bActivate)
{
    CString sText;
    // A missing or empty string leaves the present tip as it is.
    if (sText.LoadString(nText) && !sText.IsEmpty())
        SetTooltipText((const wchar_t*)sText, bActivate);
}

void CButtonSTMain::SetTooltipText(const wchar_t* lpszText, BOOL bActivate)
{
    if (lpszText == NULL)
        return;
    InitToolTip();
    SetButtonTipText(m_ToolTip, this, lpszText, bActivate);
}

void CButtonSTMain::ActivateTooltip(BOOL bActivate)
{
    if (m_ToolTip.GetSafeHwnd() != NULL && m_ToolTip.GetToolCount() != 0)
        m_ToolTip.Activate(bActivate);
}

DWORD CButtonSTMain::DrawTransparent(BOOL bRepaint)
{
    // Call this again after the button moved or the parent's background changed: dropping the
    // snapshot is what makes PaintBk take a new one.
    m_bDrawTransparent = TRUE;
    if (m_dcBk.GetSafeHdc() != NULL && m_pbmpOldBk != NULL)
        m_dcBk.SelectObject(m_pbmpOldBk);
    m_pbmpOldBk = NULL;
    m_dcBk.DeleteDC();
    m_bmpBk.DeleteObject();
    RepaintIf(bRepaint);
    return BTNST_OK;
}

DWORD CButtonSTMain::SetURL(const wchar_t* lpszURL)
{
    m_szURL[0] = L'\0';
    // Appending to the emptied string always ends it with a zero. Longer input is cut to MAX_PATH
    // - 1 characters, and NULL just clears the URL.
    if (lpszURL != NULL)
        wcsncat(m_szURL, lpszURL, MAX_PATH - 1);
    return BTNST_OK;
}

DWORD CButtonSTMain::SetMenu(UINT nMenu, HWND hParentWnd, BOOL bRepaint)
{
    // The old menu goes first, so id 0 removes it, and after a failed load the button has no menu.
    if (m_hMenu != NULL)
    {
        ::DestroyMenu(m_hMenu);
        m_hMenu = NULL;
        m_hParentWndMenu = NULL;
        m_bMenuDisplayed = FALSE;
    }
    if (nMenu != 0)
    {
        HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCEW(nMenu), RT_MENU);
        m_hMenu = ::LoadMenuW(hInst, MAKEINTRESOURCEW(nMenu));
        if (m_hMenu == NULL)
        {
            RepaintIf(bRepaint);
            return BTNST_INVALIDRESOURCE;
        }
        m_hParentWndMenu = hParentWnd;
    }
    RepaintIf(bRepaint);
    return BTNST_OK;
}

void CButtonSTMain::SetShowText(BOOL bShow, BOOL bRepaint)
{
    m_bShowText = bShow;
    RepaintIf(bRepaint);
}

void CButtonSTMain::SetEnable(BOOL bEnable)
{
    // EnableWindow sends WM_ENABLE, so OnEnable has already moved the focus and ended the hover
    // when the repaint is asked for.
    EnableWindow(bEnable);
    Invalidate();
}
