#include "PalvexApp.h"

#include "../res/PalvexResource.h"
#include "app/ServiceKey.h"
#include "dialogs/LoginDlg.h"
#include "frame/MainFrame.h"
#include "hub/HttpDataManager.h"
#include "quote/QuoteDataManager.h"
#include "views/BaseView.h"
#include "views/TradeView.h"
#include "views/ViewRegistry.h"
#include "views/panel/OrderPanel.h"

#include <Zephan/AbsQuotePluginManager.h>
#include <fw/Ole.h>
#include <fw/RichEditCtrl.h>
#include <share/TraceLog.h>

#include <commctrl.h>
#include <gdiplus.h>

#include <cstdio>

CPalvexApp theApp;

namespace
{
// Why start-up ends, where it can be read when no window can say it: the trace log and the
// standard error (in ASCII: a terminal may not read the system code page). error: the system's
// error code, when there is one (not 0).
void ReportStartFailure(const char* why, DWORD error)
{
    char text[256] = "";
    if (error != 0)
        _snprintf(text, 255, "Palvex: start-up ends: %s (error %lu)", why, error);
    else
        _snprintf(text, 255, "Palvex: start-up ends: %s", why);
    CTraceLog::Ptr()->TraceLog(L"%S", text);
    fprintf(stderr, "%s\n", text);
    fflush(stderr);
}
} // namespace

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

    // The face scheme is complete, with a face per view type, before any window exists; the
    // views find the view list and the quote side through the core.
    CFaceScheme::SetIoViewObjects(IoViewObjectCount, gIoViewObjects);
    m_faceScheme.Contruct(L"");
    CBaseView::SetCore(this);
    // The trade view's order panel: the view knows it only through its panel interface.
    CTradeView::SetPanelFactory([] { return std::unique_ptr<ITradeViewPanel>(new COrderPanel); });

    LoadServerConfig();
    LoadMarketConfig();

    // The manager's first use creates the trading client with the configured base address.
    CHttpDataManager::SetDefaultServer(m_httpServer.ip);
    CHttpDataManager& hub = *CHttpDataManager::GetInstance();
    if (!RunHandshake(hub, LoadServicePublicKey()))
        return FALSE;
    RequestStartData(hub);

    const INT_PTR login = RunLoginDialog();
    if (login != IDOK)
    {
        m_bLoginCancelled = login == IDCANCEL;
        if (login == -1)
            ReportStartFailure("the login window could not be created", GetLastError());
        return FALSE;
    }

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
    if (m_pLoginDlg != nullptr)
        return IDCANCEL;
    m_pLoginDlg = new CDlgMonitorLogin(*this);
    const INT_PTR result = m_pLoginDlg->DoModal();
    delete m_pLoginDlg;
    m_pLoginDlg = nullptr;
    return result;
}

CWnd* CPalvexApp::CreateMainFrame()
{
    CMainFrame* frame = new CMainFrame(*this);
    // A frame that fails to load destroys (and deletes) itself.
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr))
        return nullptr;
    return frame;
}

BOOL CPalvexApp::PreTranslateMessage(MSG* pMsg)
{
    if (m_pMainWnd != nullptr)
        m_closeAhead.DispatchWaitingClose(*pMsg, m_pMainWnd->GetSafeHwnd());
    return CWinApp::PreTranslateMessage(pMsg);
}

int CPalvexApp::ExitInstance()
{
    if (m_bFrameCreated)
        CloseLinks(*CHttpDataManager::GetInstance());
    AfxOleTerm(FALSE);
    DestroyQuoteSide();
    if (m_bGdiplusStarted)
        Gdiplus::GdiplusShutdown(m_gdiplusToken);
    const int code = CWinApp::ExitInstance();
    // A cancelled login is a normal end; any other start-up that ends before the frame failed.
    return m_bFrameCreated || m_bLoginCancelled ? code : static_cast<int>(ExitStartFailed);
}
