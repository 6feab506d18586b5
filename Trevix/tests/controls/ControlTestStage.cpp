#include "ControlTestStage.h"
#include <fwtest/GdiplusSession.h>
#include <fwtest/Pump.h>
#include <fwtest/WindowShot.h>
#include <gtest/gtest.h>

namespace trevixtest
{
namespace
{
class CControlTestApp : public CWinApp
{
public:
    CControlTestApp() : CWinApp(L"控件测试") {}
};
CControlTestApp s_app;

// No test may wait on a real message box under the test display: a box (an error the framework
// reports from a handler) fails the running test with its text and is answered at once.
int CALLBACK FailOnBox(HWND, LPCTSTR lpszText, LPCTSTR, UINT)
{
    ADD_FAILURE() << "message box: " << CStringA(lpszText).GetString();
    return IDOK;
}
const AFX_MESSAGEBOX_HOOK s_previousHook = AfxSetMessageBoxHook(FailOnBox);

// GDI+ for the whole program (the controls draw their images with it), never shut down: images
// the controls keep in static objects go only after the tests.
const fwtest::GdiplusSession& s_gdiplus = *new fwtest::GdiplusSession;

// Copies the client area as the window's own paints leave it, whether or not the display has
// been brought up to date yet.
void CopyClient(HWND hWnd, CDC& target, int cx, int cy)
{
    ::RedrawWindow(hWnd, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    HDC hDC = ::GetDC(hWnd);
    ::BitBlt(target.GetSafeHdc(), 0, 0, cx, cy, hDC, 0, 0, SRCCOPY);
    ::ReleaseDC(hWnd, hDC);
}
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

void SendMouse(CWnd& wnd, UINT message, int x, int y, WPARAM keys)
{
    CPoint screen(x, y);
    wnd.ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    wnd.SendMessage(message, keys, MAKELPARAM(x, y));
}

void Click(CWnd& wnd, CPoint point, WPARAM keys)
{
    SendMouse(wnd, WM_LBUTTONDOWN, point.x, point.y, MK_LBUTTON | keys);
    SendMouse(wnd, WM_LBUTTONUP, point.x, point.y, keys);
}

void Type(CWnd& wnd, wchar_t ch)
{
    wnd.SendMessage(WM_CHAR, ch, 1);
}

std::vector<std::pair<UINT, int>> Notices(const fwtest::CLoggingParent& parent, UINT message)
{
    std::vector<std::pair<UINT, int>> result;
    for (const auto& n : parent.m_notices)
        if (n.message == message)
            result.emplace_back(n.nID, n.nCode);
    return result;
}

void CaptureClient(HWND hWnd, fwtest::Canvas& canvas)
{
    CopyClient(hWnd, canvas.DC(), canvas.Width(), canvas.Height());
}

void CaptureClient(CWnd& wnd, CDC& target)
{
    wnd.UpdateWindow();
    fwtest::PumpPending();
    CRect rect;
    wnd.GetClientRect(rect);
    CopyClient(wnd.GetSafeHwnd(), target, rect.Width(), rect.Height());
}

void SaveShot(CWnd& wnd, const wchar_t* pszFileName)
{
    fwtest::PumpPending();
    EXPECT_TRUE(fwtest::SaveWindowPng(wnd.GetSafeHwnd(), pszFileName)) << CStringA(pszFileName).GetString();
}

HICON MakeIcon(int nSize, COLORREF clr)
{
    HDC hScreen = ::GetDC(NULL);
    HBITMAP hColor = ::CreateCompatibleBitmap(hScreen, nSize, nSize);
    HBITMAP hMask = ::CreateBitmap(nSize, nSize, 1, 1, NULL);
    HDC hdc = ::CreateCompatibleDC(hScreen);
    HGDIOBJ hOld = ::SelectObject(hdc, hColor);
    HBRUSH hBrush = ::CreateSolidBrush(clr);
    RECT r = {0, 0, nSize, nSize};
    ::FillRect(hdc, &r, hBrush);
    ::SelectObject(hdc, hMask);
    ::PatBlt(hdc, 0, 0, nSize, nSize, BLACKNESS);  // every pixel opaque
    ::SelectObject(hdc, hOld);
    ::DeleteObject(hBrush);
    ::DeleteDC(hdc);
    ::ReleaseDC(NULL, hScreen);
    ICONINFO info = {TRUE, (DWORD)nSize / 2, (DWORD)nSize / 2, hMask, hColor};
    HICON hIcon = ::CreateIconIndirect(&info);
    ::DeleteObject(hColor);
    ::DeleteObject(hMask);
    return hIcon;
}

void DrawButtonOn(CButton& button, fwtest::Canvas& canvas, UINT itemState)
{
    DRAWITEMSTRUCT dis;
    memset(&dis, 0, sizeof(dis));
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = button.GetDlgCtrlID();
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = itemState;
    dis.hwndItem = button.m_hWnd;
    dis.hDC = canvas.DC().m_hDC;
    dis.rcItem = CRect(0, 0, canvas.Width(), canvas.Height());
    button.DrawItem(&dis);
}
}
