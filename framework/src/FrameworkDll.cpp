// The framework DLL's load and unload.
#include <fw/WinTypes.h>
#include "FwInternal.h"
#include <locale.h>
#include <stdio.h>

namespace
{
// The C runtime converts text between the character types (printf's %S, and %s in a format of
// the other type; mbstowcs, wcstombs) in its LC_CTYPE locale, which starts as "C" and knows
// only ASCII. It is set to the system's ANSI code page, so that these conversions agree with
// every other conversion of the framework (CP_ACP). The runtime is shared by all modules.
struct RuntimeCodePage
{
    RuntimeCodePage()
    {
        char szLocale[16];
        snprintf(szLocale, sizeof(szLocale), ".%u", GetACP());
        setlocale(LC_CTYPE, szLocale);
    }
} s_runtimeCodePage;
} // namespace

// Frees each thread's framework state when the thread ends.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_THREAD_DETACH || dwReason == DLL_PROCESS_DETACH)
        fw::internal::FreeThreadState();
    return TRUE;
}
