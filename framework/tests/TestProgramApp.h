#pragma once
// The application object of the module tests' program.
#include <fw/Core.h>
#include <string>

class CTestProgramApp : public CWinApp
{
public:
    CTestProgramApp() : m_bInitResult(TRUE) {}
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    BOOL m_bInitResult;
    BOOL m_bLeaveMainWindow = FALSE;  // InitInstance makes a main window (and fails)
    BOOL m_bHandleKeyAndFail = FALSE;  // InitInstance handles an Escape key message (and fails)
    std::string m_events;
};

CTestProgramApp& TestProgramApp();
