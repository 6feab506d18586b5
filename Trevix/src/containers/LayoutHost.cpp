// Sending the private layout messages to the host windows.
#include <Trevix/LayoutMessages.h>
#include <Trevix/ListBoxEx.h>
#include <Trevix/TabSplitWnd.h>

namespace
{
CFont* MainFrameFont()
{
    return reinterpret_cast<CFont*>(CLayoutHost::SendToMainFrame(WM_LAYOUT_GETFONT));
}

// The list box (a control) cannot look up to the containers: they give it the way to the bound
// main frame's font while the library loads (the list's source starts null, so the order of the
// library's initialisers does not matter).
const bool s_bListFontFromMainFrame = (CListBoxEx::SetSelectedFontSource(&MainFrameFont), true);
} // namespace

void CLayoutHost::SetMainFrame(CWnd* pMainFrame)
{
    CTabSplitWnd::m_pMainFram = pMainFrame;
}

CWnd* CLayoutHost::GetMainFrame()
{
    return CTabSplitWnd::m_pMainFram;
}

LRESULT CLayoutHost::SendTo(const CWnd* pTarget, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (pTarget == NULL || !::IsWindow(pTarget->GetSafeHwnd()))
        return 0;
    return ::SendMessageW(pTarget->GetSafeHwnd(), message, wParam, lParam);
}

LRESULT CLayoutHost::SendToMainFrame(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendTo(CTabSplitWnd::m_pMainFram, message, wParam, lParam);
}

LRESULT CLayoutHost::SendToParentFrame(const CWnd* pFrom, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (pFrom == NULL || pFrom->GetSafeHwnd() == NULL)
        return 0;
    return SendTo(pFrom->GetParentFrame(), message, wParam, lParam);
}

BOOL CLayoutHost::IsLayoutView(const CWnd* pWnd)
{
    return SendTo(pWnd, WM_LAYOUT_ISVIEW) != 0;
}

CString CLayoutHost::TakeText(LRESULT lAnswer)
{
    wchar_t* pszText = reinterpret_cast<wchar_t*>(lAnswer);
    if (pszText == NULL)
        return CString();
    CString strText(pszText);
    delete[] pszText;
    return strText;
}
