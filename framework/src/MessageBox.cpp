// The one place where the framework shows a message box, and its test hook.
#include <fw/MessageBox.h>
#include <fw/App.h>
#include <fw/ModuleState.h>
#include "FwInternal.h"
#include <atomic>

namespace
{
// Both AfxMessageBox forms end in one path: the text form adds a default icon and lets the
// application object show the box, or without one finds a caption and calls AfxShowMessageBox.
// That function gives the call to the installed hook or, if there is none, to the system with a
// suitable owner window. The hook is atomic, so it can be exchanged while other threads show
// boxes.
std::atomic<AFX_MESSAGEBOX_HOOK> s_pfnHook(NULL);

// An icon chosen by the caller wins. Otherwise the button set decides: MB_YESNO (4) becomes 0x24
// with the question mark.
UINT WithDefaultIcon(UINT nType)
{
    if ((nType & MB_ICONMASK) != 0)
        return nType;
    switch (nType & MB_TYPEMASK) {
    case MB_OK:
    case MB_OKCANCEL:
        return nType | MB_ICONEXCLAMATION;
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return nType | MB_ICONQUESTION;
    case MB_ABORTRETRYIGNORE:
    case MB_RETRYCANCEL:
        return nType;
    default:
        return nType;
    }
}
} // namespace

HWND fw::internal::ModalOwnerOf(HWND hWnd)
{
    // Climbs from a child control to its top-level window, which is the one a modal box has to
    // disable.
    while (hWnd != NULL && (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    if (hWnd == NULL)
        return NULL;
    HWND hPopup = ::GetLastActivePopup(hWnd);
    // A popup that is hidden or disabled cannot serve as owner, so the top-level window is used
    // instead.
    if (hPopup != NULL && hPopup != hWnd && ::IsWindowVisible(hPopup) && ::IsWindowEnabled(hPopup))
        return hPopup;
    return hWnd;
}

// Returns the previous hook so that the caller can put it back; NULL removes the hook.
AFX_MESSAGEBOX_HOOK AFXAPI AfxSetMessageBoxHook(AFX_MESSAGEBOX_HOOK pfnHook)
{
    return s_pfnHook.exchange(pfnHook);
}

int AFXAPI AfxShowMessageBox(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    AFX_MESSAGEBOX_HOOK pfnHook = s_pfnHook.load();
    // The hook sees the owner as passed in, before ModalOwnerOf adjusts it.
    if (pfnHook != NULL)
        return pfnHook(hWndOwner, lpszText, lpszCaption, nType);
    return ::MessageBoxW(fw::internal::ModalOwnerOf(hWndOwner), lpszText, lpszCaption, nType);
}

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    nType = WithDefaultIcon(nType);
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL)
        return pApp->DoMessageBox(lpszText, nType, nIDHelp);
    LPCTSTR lpszCaption = AfxGetAppName();
    WCHAR szTitle[MAX_PATH];
    if (lpszCaption == NULL) {
        fw::internal::ModuleFileTitle(NULL, szTitle, _countof(szTitle));
        lpszCaption = szTitle;
    }
    return AfxShowMessageBox(::GetActiveWindow(), lpszText, lpszCaption, nType);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString strPrompt;
    strPrompt.LoadString(nIDPrompt);
    // A help ID of -1 means none was given, and the prompt's own ID takes its place.
    return AfxMessageBox(strPrompt, nType, nIDHelp == (UINT)-1 ? nIDPrompt : nIDHelp);
}
