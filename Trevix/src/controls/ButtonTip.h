#pragma once
// The tool tips of the library's buttons: a tip control made on first use, inactive, with one
// tool (id 1) over the button's client area.
#include <fw/Window.h>

// Makes the tip control when it has no window yet; TRUE when it was made now.
inline BOOL CreateButtonTip(CToolTipCtrl& tip, CWnd* pButton)
{
    if (tip.m_hWnd != NULL)
        return FALSE;
    tip.Create(pButton, 0);
    tip.Activate(FALSE);
    return TRUE;
}

// Puts the text on the button's tool (added on first use) and switches the tip on or off.
inline void SetButtonTipText(CToolTipCtrl& tip, CWnd* pButton, const wchar_t* pszText, BOOL bActivate)
{
    if (tip.GetToolCount() == 0)
    {
        CRect rect;
        pButton->GetClientRect(rect);
        tip.AddTool(pButton, pszText, rect, 1);
    }
    tip.UpdateTipText(pszText, pButton, 1);
    tip.Activate(bActivate);
}
