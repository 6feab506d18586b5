// A DLL that the module tests load and unload themselves: its application reports each step of
// its life in the environment variable FWTEST_PLUGIN_EVENTS ("ctor:1;init:1;exit:1;dtor;", 1
// meaning the DLL's own module state and application were current).
#include <fw/Core.h>

namespace
{
void Report(const wchar_t* event)
{
    wchar_t buffer[512] = L"";
    GetEnvironmentVariableW(L"FWTEST_PLUGIN_EVENTS", buffer, 480);
    wcscat(buffer, event);
    SetEnvironmentVariableW(L"FWTEST_PLUGIN_EVENTS", buffer);
}

bool OwnStateCurrent()
{
    return AfxGetModuleState() == AfxGetStaticModuleState();
}
} // namespace

class CPluginThing : public CObject
{
    DECLARE_DYNCREATE(CPluginThing)
};
IMPLEMENT_DYNCREATE(CPluginThing, CObject)

class CPluginApp : public CWinApp
{
public:
    CPluginApp() { Report(OwnStateCurrent() ? L"ctor:1;" : L"ctor:0;"); }
    ~CPluginApp() { Report(L"dtor;"); }
    virtual BOOL InitInstance()
    {
        bool ok = OwnStateCurrent() && AfxGetApp() == this &&
                  m_hInstance == reinterpret_cast<HINSTANCE>(AfxGetStaticModuleState()->m_hCurrentInstanceHandle) &&
                  m_pszAppName != NULL && wcscmp(m_pszAppName, L"fwtestplugin") == 0;
        Report(ok ? L"init:1;" : L"init:0;");
        return GetEnvironmentVariableW(L"FWTEST_PLUGIN_REFUSE", NULL, 0) == 0;
    }
    virtual int ExitInstance()
    {
        Report(OwnStateCurrent() && AfxGetApp() == this ? L"exit:1;" : L"exit:0;");
        return CWinApp::ExitInstance();
    }
};

static CPluginApp thePluginApp;

// Strings made in this DLL, to be kept by the program after the DLL is unloaded.
extern "C" __declspec(dllexport) void FwTestPluginStrings(CString* pEmpty, CString* pText)
{
    CString empty;
    *pEmpty = std::move(empty);
    CString text(L"made in the plug-in");
    *pText = std::move(text);
}
