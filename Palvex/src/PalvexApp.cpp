#include "PalvexApp.h"

#include "../res/PalvexResource.h"
#include "app/ServiceKey.h"
#include "hub/HttpDataManager.h"
#include "quote/QuoteDataManager.h"

#include <Zephan/AbsQuotePluginManager.h>
#include <fw/Ole.h>
#include <fw/RichEditCtrl.h>

#include <commctrl.h>
#include <gdiplus.h>

CPalvexApp theApp;

CPalvexApp::CPalvexApp()
{
    SetAppID(L"Palvex.AppID.NoVersion");
    m_dwRestartManagerSupportFlags = 0x3F;
}

bool CPalvexApp::StartPlatform()
{
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof(controls);
    controls.dwICC = 0xFF;
    InitCommonControlsEx(&controls);
    CWinApp::InitInstance();

    if (!AfxOleInit())
    {
        AfxMessageBox(IDP_OLE_INIT_FAILED);
        return false;
    }
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&m_gdiplusToken, &input, nullptr) != Gdiplus::Ok)
        return false;
    m_bGdiplusStarted = true;
    AfxEnableControlContainer();
    EnableTaskbarInteraction(FALSE);
    SetRegistryKey(L"应用程序向导生成的本地应用程序");
    AfxInitRichEdit2();
    return true;
}

BOOL CPalvexApp::InitInstance()
{
    if (!StartPlatform())
        return FALSE;

    // The quote side, and the view list its timer walks, exist before the timer starts.
    if (!CreateQuoteSide(GetQuotePluginEngineObj()))
        return FALSE;

    LoadServerConfig();
    LoadMarketConfig();

    // The manager's first use creates the trading client with the configured base address.
    CHttpDataManager::SetDefaultServer(m_httpServer.ip);
    CHttpDataManager& hub = *CHttpDataManager::GetInstance();
    if (!RunHandshake(hub, LoadServicePublicKey()))
        return FALSE;
    RequestStartData(hub);

    if (RunLoginDialog() != IDOK)
        return FALSE;

    CWnd* frame = CreateMainFrame();
    if (frame == nullptr)
        return FALSE;
    m_pMainWnd = frame;
    m_bFrameCreated = true;
    m_pQuoteDataManager->SetFrameWnd(frame->GetSafeHwnd());
    hub.SetFrameWnd(frame->GetSafeHwnd());
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    frame->UpdateWindow();
    return TRUE;
}

INT_PTR CPalvexApp::RunLoginDialog()
{
    // The login dialog comes with the windows of the program; until then start-up goes on.
    return IDOK;
}

CWnd* CPalvexApp::CreateMainFrame()
{
    // An empty frame stands in for the main frame until the views exist.
    CFrameWnd* frame = new CFrameWnd;
    if (!frame->Create(nullptr, L"Palvex"))
    {
        delete frame;
        return nullptr;
    }
    return frame;
}

int CPalvexApp::ExitInstance()
{
    if (m_bFrameCreated)
        CloseLinks(*CHttpDataManager::GetInstance());
    AfxOleTerm(FALSE);
    DestroyQuoteSide();
    if (m_bGdiplusStarted)
        Gdiplus::GdiplusShutdown(m_gdiplusToken);
    return CWinApp::ExitInstance();
}
