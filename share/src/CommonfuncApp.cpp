#include <share/CommonfuncApp.h>

CcommonfuncApp::CcommonfuncApp()
{
}

BOOL CcommonfuncApp::InitInstance()
{
    CWinApp::InitInstance();
    return TRUE;
}

// The library's one application object; it belongs to share's own module state.
CcommonfuncApp theApp;
