// The framework DLL's load and unload.
#include <fw/WinTypes.h>
#include "FwInternal.h"

// The C runtime's locale is left as it starts ("C"): every locale swap in libstdc++'s number
// parsing costs far more under another locale (Wine), and the framework converts text of the
// other character type itself, in the ANSI code page (StringOps.cpp, StdioFile.cpp).

// Frees each thread's framework state when the thread ends.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_THREAD_DETACH || dwReason == DLL_PROCESS_DETACH)
        fw::internal::FreeThreadState();
    return TRUE;
}
