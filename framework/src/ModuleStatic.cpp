// framework_module: the part of the framework linked into every module (each DLL and the
// program), so that it knows which module it is in (__ImageBase is the module's own image).
//
// In a DLL it also drives the module state through loading and unloading:
// 1. before any other static object of the DLL is built, the DLL's module state is made
//    current (so a CWinApp built by the DLL belongs to it);
// 2. at DLL_PROCESS_ATTACH (after all static objects), the previous state is restored and the
//    DLL's application, if any, gets its InitInstance with the DLL's state current;
// 3. at DLL_PROCESS_DETACH its ExitInstance runs, and after the DLL's static objects are gone
//    the module state is forgotten.
// Modules therefore do not define DllMain themselves.
#include <fw/ModuleState.h>
#include <stdlib.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace
{
HINSTANCE ThisModule()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

bool IsProgram()
{
    return ThisModule() == ::GetModuleHandleW(NULL);
}

AFX_MODULE_STATE* s_pPrevState = NULL;

void ForgetModuleState()
{
    AfxDllTerm(ThisModule());
}

// Priority 101 runs before the module's ordinary static constructors; the destructor
// registered here runs after theirs.
__attribute__((constructor(101))) void BeginModuleInit()
{
    if (IsProgram())
        return;
    s_pPrevState = AfxDllInitBegin(ThisModule());
    atexit(ForgetModuleState);
}
} // namespace

AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState()
{
    static AFX_MODULE_STATE* s_pState = NULL;
    AFX_MODULE_STATE* pState = s_pState;
    if (pState == NULL)
        s_pState = pState = AfxGetModuleStateOf(ThisModule());
    return pState;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    switch (dwReason) {
    case DLL_PROCESS_ATTACH:
        return AfxDllProcessAttach(hInstance, s_pPrevState);
    case DLL_PROCESS_DETACH:
        AfxDllProcessDetach(hInstance);
        break;
    default:
        break;
    }
    return TRUE;
}
