#pragma once
// Links between the framework's own source files (not exported).
#include <fw/WinTypes.h>

class CWinApp;
class CException;
class AFX_MODULE_STATE;
class _AFX_THREAD_STATE;

namespace fw
{
namespace internal
{
// The calling thread's state if it has one (never makes one).
_AFX_THREAD_STATE* PeekThreadState();
// Frees the calling thread's state (thread end, framework unload).
void FreeThreadState();

// A DLL's application: names and InitInstance at load, ExitInstance at unload.
BOOL InitDllApp(CWinApp* pApp, HINSTANCE hModule);
void TermDllApp(CWinApp* pApp);

// The instance of a loaded framework module (the program first) that registered a window
// class of this name; NULL when none did.
HINSTANCE FindClassInstance(LPCWSTR lpszClass);
// Remembers a class registered for a module state, to unregister it when a DLL is unloaded.
void RememberClass(AFX_MODULE_STATE* pState, LPCWSTR lpszClass, HINSTANCE hInstance);
// Frees the module state's list, unregistering the classes when bUnregister.
void ForgetClasses(AFX_MODULE_STATE* pState, BOOL bUnregister);

// What a thread answers for an exception thrown by a handler (CWinThread's default).
LRESULT DefaultWndProcException(CException* e, const MSG* pMsg);

// Registers the common controls' classes of these ICC_ flags (once per process).
void InitCommonControls(DWORD dwICC);

// A window that is going revokes the OLE drop target registered for it.
void RevokeDropTargetOf(HWND hWnd);

// The popup menu that CMenu::TrackPopupMenu is tracking on this thread (NULL when none).
HMENU TrackingMenu();

// EM_GETLINE of an edit or rich edit, with a terminator when the buffer has room for it.
int GetEditLine(HWND hWnd, int nIndex, LPTSTR lpszBuffer, int nMaxLength);

// The module's file title (file name without folder and extension).
void ModuleFileTitle(HINSTANCE hModule, LPWSTR lpszTitle, DWORD nMax);

// The owner of a system window (a common dialog or a message box) opened for hWnd: the popup
// that hWnd's top-level window last activated (the modal dialog it runs) while that is shown and
// enabled, else the top-level window itself; NULL for NULL. The system enables the owner again
// when its window closes: given the frame while a modal dialog runs, it would free the frame.
HWND ModalOwnerOf(HWND hWnd);
} // namespace internal
} // namespace fw
