#include "ControlTestStage.h"
#include <gtest/gtest.h>
#include <stdio.h>

namespace trevixtest
{
namespace
{
// No test may wait on a real message box under the test display: a box (an error the framework
// reports from a handler) fails the running test with its text and is answered at once.
int CALLBACK FailOnBox(HWND, LPCTSTR lpszText, LPCTSTR, UINT)
{
    ADD_FAILURE() << "message box: " << CStringA(lpszText).GetString();
    return IDOK;
}
const AFX_MESSAGEBOX_HOOK s_previousHook = AfxSetMessageBoxHook(FailOnBox);
}

CWnd& Stage()
{
    static CWnd* s_pStage = NULL;
    if (s_pStage == NULL)
    {
        s_pStage = new CWnd;
        s_pStage->CreateEx(0, AfxRegisterWndClass(0, ::LoadCursorW(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1)),
                           L"stage", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 800, 600, NULL, NULL);
    }
    return *s_pStage;
}

bool FocusStage()
{
    HWND hStage = Stage().GetSafeHwnd();
    ::SetForegroundWindow(hStage);
    ::SetActiveWindow(hStage);
    ::SetFocus(hStage);
    return ::GetFocus() != NULL;
}

void CaptureClient(HWND hWnd, fwtest::Canvas& canvas)
{
    // Read from the window's own context: what its paint put there, whether or not the display
    // has been brought up to date yet.
    ::RedrawWindow(hWnd, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    HDC hDC = ::GetDC(hWnd);
    ::BitBlt(canvas.DC().GetSafeHdc(), 0, 0, canvas.Width(), canvas.Height(), hDC, 0, 0, SRCCOPY);
    ::ReleaseDC(hWnd, hDC);
}

std::string Hex(COLORREF clr)
{
    char text[16];
    snprintf(text, sizeof(text), "0x%06lX", static_cast<unsigned long>(clr));
    return text;
}
}
