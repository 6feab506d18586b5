#pragma once
// Module state: every module (the program and each DLL) has its own instance handle, resource
// handle and application object. One module state is current on each thread: the program's,
// unless a scope makes another one current:
//     AFX_MANAGE_STATE(AfxGetStaticModuleState());   // this module's, until the scope ends
// AfxGetStaticModuleState comes from the static library framework_module, linked into every
// module, so it always returns the state of the module it is called from.
//
// While a DLL is being loaded its own state is current: its static objects (its CWinApp) are
// built with it, and its application's InitInstance then runs with it current, from the DLL's
// entry point (so it runs under the loader lock: it must not wait for other threads or load
// other libraries). ExitInstance runs the same way when the DLL is unloaded.
//
// The window half keeps its per-module data here too (registered window classes, ...): add
// members below and free them in the destructor (ModuleState.cpp).
#include <fw/ThreadState.h>

class CWinApp;
struct _AFX_CLASS_LIST;

class FW_API AFX_MODULE_STATE
{
public:
    AFX_MODULE_STATE(HINSTANCE hInstance, BOOL bDLL);
    ~AFX_MODULE_STATE();

    CWinApp* m_pCurrentWinApp;          // the module's application object, if it has one
    HINSTANCE m_hCurrentInstanceHandle;
    HINSTANCE m_hCurrentResourceHandle; // where LoadString and the resource loaders look
    LPCTSTR m_lpszCurrentAppName;
    BOOL m_bDLL;
    BOOL m_bSystem;
    _AFX_CLASS_LIST* m_pClassList;      // window classes registered for the module (WndClass.cpp)

private:
    AFX_MODULE_STATE(const AFX_MODULE_STATE&);
    AFX_MODULE_STATE& operator=(const AFX_MODULE_STATE&);
};

// The state current on the calling thread, and the program's (the executable's) state.
FW_API AFX_MODULE_STATE* AFXAPI AfxGetModuleState();
FW_API AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState();
// Makes a state current on the calling thread (NULL: the program's); returns the previous one.
FW_API AFX_MODULE_STATE* AFXAPI AfxSetModuleState(AFX_MODULE_STATE* pNewState);
// The state of a loaded module, made on first request.
FW_API AFX_MODULE_STATE* AFXAPI AfxGetModuleStateOf(HINSTANCE hModule);

// The calling module's state (from framework_module, one copy per module).
AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState();

// Makes a module state current for the lifetime of the object.
class AFX_MAINTAIN_STATE2
{
public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* pModuleState)
        : m_pPrevModuleState(AfxSetModuleState(pModuleState))
    {
    }
    ~AFX_MAINTAIN_STATE2() { AfxSetModuleState(m_pPrevModuleState); }

private:
    AFX_MODULE_STATE* m_pPrevModuleState;
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&);
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&);
};
typedef AFX_MAINTAIN_STATE2 AFX_MAINTAIN_STATE;
#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 _ctlState(p);

// Handles of the current module state.
FW_API HINSTANCE AFXAPI AfxGetInstanceHandle();
FW_API HINSTANCE AFXAPI AfxGetResourceHandle();
FW_API void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
FW_API LPCTSTR AFXAPI AfxGetAppName();
// The module that has a resource: the current module's resources first, then the program's,
// then every other loaded module of the framework in load order; NULL when none has it.
FW_API HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);

// Used by framework_module in each DLL's load and unload (not called by programs).
FW_API AFX_MODULE_STATE* AFXAPI AfxDllInitBegin(HINSTANCE hModule);
FW_API BOOL AFXAPI AfxDllProcessAttach(HINSTANCE hModule, AFX_MODULE_STATE* pPrevState);
FW_API void AFXAPI AfxDllProcessDetach(HINSTANCE hModule);
FW_API void AFXAPI AfxDllTerm(HINSTANCE hModule);
