#pragma once
// CPalvexApp: the application object. It runs the start-up on the user-interface thread
// (platform set-up, the quote side, the configuration files, the handshake, the first requests,
// the login, the main frame) and undoes it in ExitInstance. Everything that needs no window
// lives in CPalvexCore.
#include "app/CloseAhead.h"
#include "app/PalvexCore.h"

#include <Trevix/FaceScheme.h>
#include <fw/App.h>
#include <fw/Window.h>

class CDlgMonitorLogin;

class CPalvexApp : public CWinApp, public CPalvexCore
{
public:
    // The process's exit status when start-up ends before the main frame for any reason but
    // the operator's cancelling the login (which ends it with 0).
    enum { ExitStartFailed = 1 };

    CPalvexApp();

    BOOL InitInstance() override;
    int ExitInstance() override;
    // A close of the frame goes ahead of the price messages queued before it.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // Where start-up opens its windows. The login runs modally and answers IDOK when the
    // operator signed in; the frame becomes the main window.
    virtual INT_PTR RunLoginDialog();
    virtual CWnd* CreateMainFrame();

private:
    bool StartPlatform();

    // The process's face scheme: constructing it makes it the one CFaceScheme::Instance answers.
    CFaceScheme m_faceScheme;
    // The login dialog while it runs modally.
    CDlgMonitorLogin* m_pLoginDlg = nullptr;
    ULONG_PTR m_gdiplusToken = 0;
    bool m_bGdiplusStarted = false;
    bool m_bLoginCancelled = false;
    bool m_bFrameCreated = false;
    CCloseAhead m_closeAhead;
};

extern CPalvexApp theApp;
