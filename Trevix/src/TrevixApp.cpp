#include <Trevix/TrevixApp.h>

// The library's one application object, built while the library loads.
CTrevixApp theTrevixApp;

BEGIN_MESSAGE_MAP(CTrevixApp, CWinApp)
END_MESSAGE_MAP()

CTrevixApp::CTrevixApp() : CWinApp(NULL)
{
}

BOOL CTrevixApp::InitInstance()
{
    CWinApp::InitInstance();
    return TRUE;
}
