#include "ControlTestApp.h"
#include <fwtest/Pump.h>
#include <fwtest/WindowShot.h>
#include <gtest/gtest.h>
#include <objidl.h>
#include <gdiplus.h>
#include <stdio.h>

namespace
{
class CControlTestApp : public CWinApp
{
public:
    CControlTestApp() : CWinApp(L"控件测试")
    {
        AfxSetMessageBoxHook([](HWND, LPCTSTR, LPCTSTR, UINT) -> int { return IDOK; });
    }
};
CControlTestApp s_app;

// GDI+ for the whole run: the controls draw their images with it.
class GdiPlusEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&m_token, &input, nullptr);
    }
    void TearDown() override { Gdiplus::GdiplusShutdown(m_token); }

private:
    ULONG_PTR m_token = 0;
};
::testing::Environment* const s_gdiplus = ::testing::AddGlobalTestEnvironment(new GdiPlusEnvironment);
} // namespace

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

BEGIN_MESSAGE_MAP(CTestParent, fwtest::CLoggingParent)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CTestParent::CTestParent(COLORREF crBack) : m_crBack(crBack)
{
}

BOOL CTestParent::Create(int cx, int cy, BOOL bClipChildren)
{
    // The pointer waits away from the controls, so that none starts out hovered.
    ::SetCursorPos(790, 590);
    if (!CreateParent(&Stage(), cx, cy))
        return FALSE;
    if (!bClipChildren)
        ModifyStyle(WS_CLIPCHILDREN, 0);
    return TRUE;
}

BOOL CTestParent::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(rect);
    pDC->FillSolidRect(rect, m_crBack);
    return TRUE;
}

std::vector<std::pair<UINT, int>> CTestParent::Commands() const
{
    std::vector<std::pair<UINT, int>> commands;
    for (const Notice& notice : m_notices)
    {
        if (notice.message == WM_COMMAND)
            commands.push_back({notice.nID, notice.nCode});
    }
    return commands;
}

void SendMouse(CWnd& wnd, UINT message, int x, int y, WPARAM keys)
{
    // The pointer goes there too: mouse tracking and hit tests look at where it really is.
    CPoint screen(x, y);
    wnd.ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    wnd.SendMessage(message, keys, MAKELPARAM(x, y));
}

void SaveShot(CWnd& wnd, const char* name)
{
    fwtest::PumpPending();
    wchar_t path[MAX_PATH];
    swprintf(path, MAX_PATH, L"%hs.png", name);
    EXPECT_TRUE(fwtest::SaveWindowPng(wnd.m_hWnd, path)) << name;
}

std::string Hex(COLORREF cr)
{
    char text[16];
    snprintf(text, sizeof(text), "0x%06lX", static_cast<unsigned long>(cr));
    return text;
}

void CaptureClient(CWnd& wnd, CDC& target)
{
    wnd.UpdateWindow();
    fwtest::PumpPending();
    CRect rect;
    wnd.GetClientRect(rect);
    CDC* pDC = wnd.GetDC();
    target.BitBlt(0, 0, rect.Width(), rect.Height(), pDC, 0, 0, SRCCOPY);
    wnd.ReleaseDC(pDC);
}
