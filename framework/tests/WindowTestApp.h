#pragma once
// The application object of the window tests' programs: it records what the framework asks of
// it (exceptions thrown by handlers, idle calls, message boxes) instead of showing anything.
#include <fw/Window.h>
#include <fwtest/Printers.h>
#include <functional>
#include <string>
#include <vector>

class CWindowTestApp : public CWinApp
{
public:
    CWindowTestApp();

    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);
    virtual BOOL OnIdle(LONG lCount);

    // Each exception: its class name and the message it was thrown for.
    struct Caught
    {
        std::string className;
        UINT message;
    };
    std::vector<Caught> m_caught;
    std::vector<LONG> m_idleCounts;
    // Called at each idle count; a test ends Run from here (PostQuitMessage).
    std::function<void(LONG)> m_onIdle;
    // Called for the command ID_TEST_APP_COMMAND (41304), which the application handles.
    std::function<void()> m_onAppCommand;

protected:
    afx_msg void OnAppCommand();
    DECLARE_MESSAGE_MAP()
};

CWindowTestApp& TestApp();

// A visible top-level window that lives as long as the test program, for tests that need
// painting or visibility: they make their windows children of it. (Under Wine without a window
// manager, hiding or destroying a visible top-level window waits about 2 s for the X server.)
class CStage : public CWnd
{
public:
    int m_nIdleUpdates = 0;

protected:
    afx_msg LRESULT OnIdleUpdate(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};
CStage& Stage();

// Message boxes shown while the tests run: recorded and answered with m_nAnswer.
struct ShownBox
{
    CString text;
    CString caption;
    UINT type;
    HWND owner;
};
std::vector<ShownBox>& ShownBoxes();
void SetBoxAnswer(int nAnswer);
