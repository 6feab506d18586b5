// The framework DLL's entry point: frees each thread's framework state when the thread ends.
#include <fw/WinTypes.h>
#include "FwInternal.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_THREAD_DETACH || dwReason == DLL_PROCESS_DETACH)
        fw::internal::FreeThreadState();
    return TRUE;
}
