#pragma once
// CCmdUI: the state of one command as a menu item or a control shows it. Update handlers
// (ON_UPDATE_COMMAND_UI) receive one and call Enable, SetCheck, SetRadio or SetText on it.
#include <fw/CmdTarget.h>

class CMenu;
class CWnd;

class FW_API CCmdUI
{
public:
    CCmdUI();
    virtual ~CCmdUI() {}

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);

    // Called by a handler that leaves the command to the next target of the route.
    void ContinueRouting();

    UINT m_nID;
    UINT m_nIndex;         // the item's position in m_pMenu
    CMenu* m_pMenu;        // the menu of the item (NULL for a control)
    CMenu* m_pSubMenu;     // the popup the item opens, if any
    CWnd* m_pOther;        // the control of the command (NULL for a menu item)
    BOOL m_bEnableChanged; // Enable was called
    BOOL m_bContinueRouting;
    UINT m_nIndexMax;      // the item count of m_pMenu
    CMenu* m_pParentMenu;

    // Asks pTarget for the state; without a handler and with bDisableIfNoHndler, the command is
    // enabled exactly when something handles it. TRUE when an update handler answered.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};
