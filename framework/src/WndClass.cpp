// Window classes: registration for the current module, the framework's own classes.
#include <fw/Window.h>
#include "FwInternal.h"
#include <mutex>
#include <set>
#include <string>
#include <vector>

// Registers window classes and records them for later removal. AfxRegisterWndClass turns its
// arguments into a class name, stores one lasting copy of it and goes through AfxRegisterClass,
// which notes each new string-named class in the module state's list. ForgetClasses later takes
// that list away and can unregister what it holds. AfxGetFrameworkClass works apart from this: it
// registers a fixed table once and adds nothing to the list. One mutex guards both the name set
// and additions to a list.
struct _AFX_CLASS_LIST
{
    std::vector<std::pair<std::wstring, HINSTANCE>> classes;
};

namespace
{
// Names handed out by AfxRegisterWndClass stay valid for the process: one stable copy each.
std::mutex s_namesLock;
std::set<std::wstring>& Names()
{
    static std::set<std::wstring> names;
    return names;
}

LPCTSTR StableName(const std::wstring& name)
{
    std::lock_guard<std::mutex> lock(s_namesLock);
    // A set never moves its elements, so the pointer survives later inserts; inserting a duplicate
    // yields the element already there, hence the same pointer.
    return Names().insert(name).first->c_str();
}

const int s_nAnchor = 0;  // an address inside the framework DLL

// The anchor's address identifies the module this code is linked into, which may differ from the
// module calling it. The reference count stays unchanged, so no FreeLibrary is owed.
HINSTANCE FrameworkInstance()
{
    HMODULE hModule = NULL;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         (LPCWSTR)&s_nAnchor, &hModule);
    return hModule;
}
} // namespace

namespace fw
{
namespace internal
{
void RememberClass(AFX_MODULE_STATE* pState, LPCWSTR lpszClass, HINSTANCE hInstance)
{
    std::lock_guard<std::mutex> lock(s_namesLock);
    if (pState->m_pClassList == NULL)
        pState->m_pClassList = new _AFX_CLASS_LIST;
    pState->m_pClassList->classes.emplace_back(lpszClass, hInstance);
}

void ForgetClasses(AFX_MODULE_STATE* pState, BOOL bUnregister)
{
    _AFX_CLASS_LIST* pList = pState->m_pClassList;
    // The list is detached before use, so a second call finds NULL and returns.
    pState->m_pClassList = NULL;
    if (pList == NULL)
        return;
    if (bUnregister)
        for (auto& c : pList->classes)
            ::UnregisterClassW(c.first.c_str(), c.second);
    delete pList;
}
} // namespace internal
} // namespace fw

BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass)
{
    WNDCLASSW wc;
    // A class already known under this instance and name counts as success and isn't recorded a
    // second time.
    if (::GetClassInfoW(lpWndClass->hInstance, lpWndClass->lpszClassName, &wc))
        return TRUE;
    if (::RegisterClassW(lpWndClass) == 0)
        return FALSE;
    // An atom in place of a name is no string and can't be copied into the list, so ForgetClasses
    // won't unregister such a class.
    if (!IS_INTRESOURCE(lpWndClass->lpszClassName))
        fw::internal::RememberClass(AfxGetModuleState(), lpWndClass->lpszClassName, lpWndClass->hInstance);
    return TRUE;
}

LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    HINSTANCE hInst = AfxGetInstanceHandle();
    WCHAR szName[96];
    _snwprintf(szName, _countof(szName), L"Afx:%p:%x:%p:%p:%p", (void*)hInst, nClassStyle, (void*)hCursor,
               (void*)hbrBackground, (void*)hIcon);
    // _snwprintf leaves out the terminator when the text fills the buffer.
    szName[_countof(szName) - 1] = 0;
    LPCTSTR lpszName = StableName(szName);

    WNDCLASSW wc;
    memset(&wc, 0, sizeof(wc));
    wc.style = nClassStyle;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = hInst;
    wc.hIcon = hIcon;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.lpszClassName = lpszName;
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
    return lpszName;
}

// Global classes of the framework DLL: every module finds them whatever instance it names.
LPCTSTR AFXAPI AfxGetFrameworkClass(LPCTSTR lpszName)
{
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        struct
        {
            LPCWSTR name;
            UINT style;
            // A system colour index plus one stands for a brush, which keeps index 0 distinct from
            // NULL.
            HBRUSH background;
        } classes[] = {
            {AFX_WND, CS_DBLCLKS, NULL},
            {AFX_WNDFRAMEORVIEW, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, (HBRUSH)(COLOR_WINDOW + 1)},
            {AFX_WNDCONTROLBAR, CS_DBLCLKS, (HBRUSH)(COLOR_BTNFACE + 1)},
            {AFX_WNDMDIFRAME, CS_DBLCLKS, NULL},
        };
        for (auto& c : classes) {
            WNDCLASSW wc;
            memset(&wc, 0, sizeof(wc));
            wc.style = c.style | CS_GLOBALCLASS;
            wc.lpfnWndProc = ::DefWindowProcW;
            wc.hInstance = FrameworkInstance();
            wc.hCursor = ::LoadCursorW(NULL, IDC_ARROW);
            wc.hbrBackground = c.background;
            wc.lpszClassName = c.name;
            ::RegisterClassW(&wc);
        }
    });
    return lpszName;
}
