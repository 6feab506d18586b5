#pragma once
// Message boxes. Every box the framework shows goes through AfxShowMessageBox, which a test may
// hook to record the text, caption and type and answer with a chosen button instead of showing
// a window. No hook is installed by default.
#include <fw/WinTypes.h>

typedef int(CALLBACK* AFX_MESSAGEBOX_HOOK)(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);

// Installs a hook for the whole process (NULL removes it); returns the previous hook.
FW_API AFX_MESSAGEBOX_HOOK AFXAPI AfxSetMessageBoxHook(AFX_MESSAGEBOX_HOOK pfnHook);
// Shows a message box through the hook when one is installed (it sees hWndOwner as given), else
// with ::MessageBox, owned by the modal dialog that hWndOwner's top-level window runs, when there
// is one, else by that top-level window.
FW_API int AFXAPI AfxShowMessageBox(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);

// A box captioned with the application's name; through CWinApp::DoMessageBox when the current
// module has an application object. A type without an icon gets the usual one (exclamation
// for OK and OK/Cancel, question for Yes/No and Yes/No/Cancel).
FW_API int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The text is the string nIDPrompt of the current resources.
FW_API int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
