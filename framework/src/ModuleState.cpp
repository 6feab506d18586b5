// Module states: one per loaded module, kept in load order; the program's is made on first use.
#include <fw/ModuleState.h>
#include <fw/App.h>
#include "FwInternal.h"
#include <atomic>
#include <new>
#include <vector>

namespace
{
// Keeps the state of each module (instance, resource handle, application object) and tells which
// one is current. Each thread may have its own current state; without one, the program's state
// applies. DLL states are made on first request, or at load through AfxDllInitBegin,
// AfxDllProcessAttach, AfxDllProcessDetach and AfxDllTerm, in that order. Lookups of resources and
// window classes copy the handles under the lock and search after releasing it. The lock guards
// both the program's pointer and the DLL list.
struct ModuleList
{
    CRITICAL_SECTION lock;
    AFX_MODULE_STATE* pAppState;
    std::vector<AFX_MODULE_STATE*> dlls;  // in load order
    ModuleList() : pAppState(NULL) { InitializeCriticalSection(&lock); }
    ~ModuleList()
    {
        // The program's state lives until the framework itself is unloaded.
        delete pAppState;
        DeleteCriticalSection(&lock);
    }
};

ModuleList& Modules()
{
    // Built on the first call, so it is ready even for static constructors that run before this
    // file's own.
    static ModuleList modules;
    return modules;
}

// Holds the list's critical section for a scope, so that the exceptions thrown by NewState or a
// vector release it too.
class Lock
{
public:
    Lock() { EnterCriticalSection(&Modules().lock); }
    ~Lock() { LeaveCriticalSection(&Modules().lock); }
};

// Turns a failed allocation into the framework's memory exception; never returns NULL.
AFX_MODULE_STATE* NewState(HINSTANCE hModule, BOOL bDLL)
{
    AFX_MODULE_STATE* pState = new (std::nothrow) AFX_MODULE_STATE(hModule, bDLL);
    if (pState == NULL)
        AfxThrowMemoryException();
    return pState;
}

// A handle of every framework module, the program first (taken under the lock, used after it).
std::vector<HINSTANCE> ModuleHandles(HINSTANCE AFX_MODULE_STATE::*pHandle)
{
    // Copied so that the slow system searches of the callers run without the lock. pHandle selects
    // which handle is collected.
    std::vector<HINSTANCE> handles;
    ModuleList& modules = Modules();
    Lock lock;
    if (modules.pAppState != NULL)
        handles.push_back(modules.pAppState->*pHandle);
    for (AFX_MODULE_STATE* pState : modules.dlls)
        handles.push_back(pState->*pHandle);
    return handles;
}
} // namespace

// Resources come from the module itself until AfxSetResourceHandle names another one.
AFX_MODULE_STATE::AFX_MODULE_STATE(HINSTANCE hInstance, BOOL bDLL)
    : m_pCurrentWinApp(NULL),
      m_hCurrentInstanceHandle(hInstance),
      m_hCurrentResourceHandle(hInstance),
      m_lpszCurrentAppName(NULL),
      m_bDLL(bDLL),
      m_bSystem(FALSE),
      m_pClassList(NULL)
{
}

// A DLL's window classes go with it (the program's stay until the process ends).
AFX_MODULE_STATE::~AFX_MODULE_STATE()
{
    fw::internal::ForgetClasses(this, m_bDLL);
}

// Read on every AfxGetModuleState of a thread without a managed state: kept lock-free once made.
static std::atomic<AFX_MODULE_STATE*> s_pAppState(NULL);

AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState()
{
    AFX_MODULE_STATE* pState = s_pAppState.load(std::memory_order_acquire);
    if (pState != NULL)
        return pState;
    ModuleList& modules = Modules();
    Lock lock;
    // Checked again under the lock, since another thread may have made the state after the load
    // above.
    if (modules.pAppState == NULL)
        modules.pAppState = NewState(::GetModuleHandleW(NULL), FALSE);
    // The release store pairs with the acquire load, so a thread that sees the pointer also sees
    // the finished state.
    s_pAppState.store(modules.pAppState, std::memory_order_release);
    return modules.pAppState;
}

AFX_MODULE_STATE* AFXAPI AfxGetModuleState()
{
    _AFX_THREAD_STATE* pThreadState = fw::internal::PeekThreadState();
    // A thread can have a thread state but no module state set, and then falls back to the
    // program's.
    if (pThreadState != NULL && pThreadState->m_pModuleState != NULL)
        return pThreadState->m_pModuleState;
    return AfxGetAppModuleState();
}

// Returns the previous state, which may be NULL; passing that back restores the fallback to the
// program's state.
AFX_MODULE_STATE* AFXAPI AfxSetModuleState(AFX_MODULE_STATE* pNewState)
{
    _AFX_THREAD_STATE* pThreadState = fw::internal::PeekThreadState();
    if (pThreadState == NULL) {
        // NULL is already in effect for a thread without a state, so none is created.
        if (pNewState == NULL)
            return NULL;
        pThreadState = AfxGetThreadState();
    }
    AFX_MODULE_STATE* pPrev = pThreadState->m_pModuleState;
    pThreadState->m_pModuleState = pNewState;
    return pPrev;
}

// Finds the state of a module or creates it. NULL and the program's own handle both mean the
// program, which is never entered in the DLL list.
AFX_MODULE_STATE* AFXAPI AfxGetModuleStateOf(HINSTANCE hModule)
{
    if (hModule == NULL || hModule == ::GetModuleHandleW(NULL))
        return AfxGetAppModuleState();
    ModuleList& modules = Modules();
    Lock lock;
    for (AFX_MODULE_STATE* pState : modules.dlls)
        if (pState->m_hCurrentInstanceHandle == hModule)
            return pState;
    AFX_MODULE_STATE* pState = NewState(hModule, TRUE);
    try {
        // Growing the list can fail; the state is then deleted here because nobody else holds it
        // yet.
        modules.dlls.push_back(pState);
    } catch (...) {
        delete pState;
        AfxThrowMemoryException();
    }
    return pState;
}

HINSTANCE AFXAPI AfxGetInstanceHandle()
{
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

HINSTANCE AFXAPI AfxGetResourceHandle()
{
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

// Changes the current module's state, so other threads using that module see the new handle too.
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource)
{
    AfxGetModuleState()->m_hCurrentResourceHandle = hInstResource;
}

// May be NULL when no name has been set; AfxMessageBox then uses the module's file title.
LPCTSTR AFXAPI AfxGetAppName()
{
    return AfxGetModuleState()->m_lpszCurrentAppName;
}

// Searches the current resource module, then the program, then the DLLs in load order. The first
// module with the resource wins, so equal IDs in later modules stay hidden. Returns NULL if none
// has it.
HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType)
{
    HINSTANCE hCurrent = AfxGetResourceHandle();
    if (hCurrent != NULL && ::FindResourceW(hCurrent, lpszName, lpszType) != NULL)
        return hCurrent;
    const std::vector<HINSTANCE> candidates = ModuleHandles(&AFX_MODULE_STATE::m_hCurrentResourceHandle);
    for (HINSTANCE h : candidates)
        if (h != NULL && h != hCurrent && ::FindResourceW(h, lpszName, lpszType) != NULL)
            return h;
    return NULL;
}

namespace fw
{
namespace internal
{
HINSTANCE FindClassInstance(LPCWSTR lpszClass)
{
    // Window classes are registered under the instance handle, so that is collected here instead
    // of the resource handle.
    const std::vector<HINSTANCE> candidates = ModuleHandles(&AFX_MODULE_STATE::m_hCurrentInstanceHandle);
    WNDCLASSEXW wc;
    wc.cbSize = sizeof(wc);
    for (HINSTANCE h : candidates)
        if (h != NULL && ::GetClassInfoExW(h, lpszClass, &wc))
            return h;
    return NULL;
}
} // namespace internal
} // namespace fw

// A DLL's load and unload, driven by framework_module (ModuleStatic.cpp) ------------------------
AFX_MODULE_STATE* AFXAPI AfxDllInitBegin(HINSTANCE hModule)
{
    // The result is the state current before the load; it must be kept for AfxDllProcessAttach,
    // which restores it.
    return AfxSetModuleState(AfxGetModuleStateOf(hModule));
}

// Exceptions end here as FALSE, because they must not pass into the system's loader. The previous
// state is restored on success and failure alike.
BOOL AFXAPI AfxDllProcessAttach(HINSTANCE hModule, AFX_MODULE_STATE* pPrevState)
{
    BOOL bResult = TRUE;
    try {
        AFX_MODULE_STATE* pState = AfxGetModuleStateOf(hModule);
        AfxSetModuleState(pState);
        // A DLL without an application object has nothing to initialize and loads successfully.
        if (pState->m_pCurrentWinApp != NULL)
            bResult = fw::internal::InitDllApp(pState->m_pCurrentWinApp, hModule);
    } catch (CException* e) {
        e->Delete();
        bResult = FALSE;
    } catch (...) {
        bResult = FALSE;
    }
    AfxSetModuleState(pPrevState);
    return bResult;
}

void AFXAPI AfxDllProcessDetach(HINSTANCE hModule)
{
    try {
        AFX_MODULE_STATE* pState = AfxGetModuleStateOf(hModule);
        if (pState->m_pCurrentWinApp != NULL) {
            // Makes the DLL's state current for the termination call and restores the old one at
            // the end of this block.
            AFX_MANAGE_STATE(pState);
            fw::internal::TermDllApp(pState->m_pCurrentWinApp);
        }
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
}

void AFXAPI AfxDllTerm(HINSTANCE hModule)
{
    AFX_MODULE_STATE* pFound = NULL;
    {
        ModuleList& modules = Modules();
        Lock lock;
        for (size_t i = 0; i < modules.dlls.size(); ++i)
            if (modules.dlls[i]->m_hCurrentInstanceHandle == hModule) {
                // Taken off the list under the lock but deleted after it is released, since the
                // destructor goes on to forget the DLL's window classes.
                pFound = modules.dlls[i];
                modules.dlls.erase(modules.dlls.begin() + (ptrdiff_t)i);
                break;
            }
    }
    if (pFound == NULL)
        return;
    // No thread may keep the unloaded module's state current (this one least of all).
    _AFX_THREAD_STATE* pThreadState = fw::internal::PeekThreadState();
    if (pThreadState != NULL && pThreadState->m_pModuleState == pFound)
        pThreadState->m_pModuleState = NULL;
    delete pFound;
}
