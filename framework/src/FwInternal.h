#pragma once
// Links between the framework's own source files (not exported).
#include <fw/WinTypes.h>

class CWinApp;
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

// The module's file title (file name without folder and extension).
void ModuleFileTitle(HINSTANCE hModule, LPWSTR lpszTitle, DWORD nMax);
} // namespace internal
} // namespace fw
