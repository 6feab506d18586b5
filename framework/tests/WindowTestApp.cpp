/*
 * Stands in for a real application in the window tests and keeps a record of what the framework
 * does with it. Constructing s_app installs RecordBox as the message box hook, so boxes end up in
 * ShownBoxes and are answered with s_nBoxAnswer. Exceptions and idle calls are recorded first and
 * then passed to CWinApp. Nothing here empties the records, so a test clears those it counts.
 */
#include "WindowTestApp.h"

namespace
{
CWindowTestApp s_app;
int s_nBoxAnswer = IDOK;

int CALLBACK RecordBox(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    ShownBoxes().push_back(ShownBox{lpszText, lpszCaption, nType, hWndOwner});
    return s_nBoxAnswer;
}
} // namespace

BEGIN_MESSAGE_MAP(CWindowTestApp, CWinApp)
    ON_COMMAND(41304, &CWindowTestApp::OnAppCommand)
END_MESSAGE_MAP()

void CWindowTestApp::OnAppCommand()
{
    if (m_onAppCommand)
        m_onAppCommand();
}

CWindowTestApp::CWindowTestApp() : CWinApp(L"窗口测试")
{
    // No test may show a real box under the test display.
    AfxSetMessageBoxHook(RecordBox);
}

CWindowTestApp& TestApp()
{
    return s_app;
}

std::vector<ShownBox>& ShownBoxes()
{
    // Built on first use, so it is ready whenever the hook is first called.
    static std::vector<ShownBox> boxes;
    return boxes;
}

void SetBoxAnswer(int nAnswer)
{
    s_nBoxAnswer = nAnswer;
}

LRESULT CWindowTestApp::ProcessWndProcException(CException* e, const MSG* pMsg)
{
    // An exception without a message is recorded with message 0.
    m_caught.push_back(Caught{e->GetRuntimeClass()->m_lpszClassName, pMsg != NULL ? pMsg->message : 0});
    return CWinApp::ProcessWndProcException(e, pMsg);
}

BOOL CWindowTestApp::OnIdle(LONG lCount)
{
    m_idleCounts.push_back(lCount);
    // The base class works first, so the callback sees the state after this idle step.
    BOOL bMore = CWinApp::OnIdle(lCount);
    if (m_onIdle)
        m_onIdle(lCount);
    return bMore;
}

BEGIN_MESSAGE_MAP(CStage, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CStage::OnIdleUpdate)
END_MESSAGE_MAP()

LRESULT CStage::OnIdleUpdate(WPARAM, LPARAM)
{
    ++m_nIdleUpdates;
    return 0;
}

// Made on first use, never destroyed: the process's end takes it.
CStage& Stage()
{
    static CStage* s_pStage = NULL;
    if (s_pStage == NULL) {
        s_pStage = new CStage;
        s_pStage->CreateEx(0, AfxRegisterWndClass(0, LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1)),
                           L"stage", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 800, 600, NULL, NULL);
    }
    return *s_pStage;
}
