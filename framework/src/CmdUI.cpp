// CCmdUI: the state of a command in a menu item or a control.
#include <fw/Window.h>

// Carries one command's state between a handler and the menu item or control that shows it.
// DoUpdate sends the object through the target's OnCmdMsg, and the handler calls Enable, SetCheck,
// SetRadio or SetText on it. Each of these acts on m_pMenu at position m_nIndex if there is a
// menu, else on the control m_pOther.
CCmdUI::CCmdUI()
    : m_nID(0),
      m_nIndex(0),
      m_pMenu(NULL),
      m_pSubMenu(NULL),
      m_pOther(NULL),
      m_bEnableChanged(FALSE),
      m_bContinueRouting(FALSE),
      m_nIndexMax(0),
      m_pParentMenu(NULL)
{
}

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu != NULL) {
        if (m_pSubMenu != NULL)
            return;  // a popup's own item is left as it is
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther != NULL) {
        // A control that loses the focus by being disabled hands it to the next one.
        if (!bOn && ::GetFocus() == m_pOther->m_hWnd) {
            // The focus moves before the control is disabled, because a disabled window would keep
            // it and swallow the keyboard. The search returns the same control when there is no
            // other, hence the test below.
            HWND hNext = ::GetNextDlgTabItem(::GetParent(m_pOther->m_hWnd), m_pOther->m_hWnd, FALSE);
            if (hNext != NULL && hNext != m_pOther->m_hWnd)
                ::SetFocus(hNext);
        }
        m_pOther->EnableWindow(bOn);
    }
    // Tells DoUpdate that the handler has chosen the state, whether on or off.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu != NULL) {
        if (m_pSubMenu != NULL)
            return;
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther != NULL) {
        // Only controls that report themselves as buttons understand BM_SETCHECK.
        if (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON)
            m_pOther->SendMessage(BM_SETCHECK, (WPARAM)nCheck);
    }
}

void CCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
    // The check mark is already set; this only switches its shape between bullet and tick, keeping
    // the item's other type bits.
    if (m_pMenu != NULL && m_pSubMenu == NULL) {
        MENUITEMINFOW info;
        memset(&info, 0, sizeof(info));
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE;
        if (::GetMenuItemInfoW(m_pMenu->m_hMenu, m_nIndex, TRUE, &info)) {
            info.fType = bOn ? (info.fType | MFT_RADIOCHECK) : (info.fType & ~MFT_RADIOCHECK);
            ::SetMenuItemInfoW(m_pMenu->m_hMenu, m_nIndex, TRUE, &info);
        }
    }
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    if (lpszText == NULL)
        lpszText = L"";
    if (m_pMenu != NULL) {
        if (m_pSubMenu != NULL)
            return;
        UINT nState = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        // MF_STRING is zero and cannot override other type bits, so they are removed here; checked
        // and grayed bits stay and survive ModifyMenu.
        nState &= ~(MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_POPUP);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | nState, m_nID, lpszText);
    } else if (m_pOther != NULL) {
        CString strOld;
        m_pOther->GetWindowText(strOld);
        // Unchanged text is not set again, which spares the control a needless repaint.
        if (strOld != lpszText)
            m_pOther->SetWindowText(lpszText);
    }
}

void CCmdUI::ContinueRouting()
{
    m_bContinueRouting = TRUE;
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    // The low word covers both forms of -1: 0xFFFF and 0xFFFFFFFF.
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF)
        return TRUE;  // separators and popups have nothing to update
    m_bEnableChanged = FALSE;
    BOOL bResult = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, NULL);
    // With no call to Enable, the target is asked whether it handles the command itself. Passing
    // info makes OnCmdMsg report the handler instead of running it, so the command is not carried
    // out.
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info;
        info.pTarget = NULL;
        info.pmf = NULL;
        BOOL bHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(bHandler);
    }
    return bResult;
}
