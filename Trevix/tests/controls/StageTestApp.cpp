/*
 * Sets up what the control tests share: a static application object that starts GDI+ and answers
 * message boxes, a stage window made on first use, and a logging parent built on it for each test.
 * SetUp gives that parent the focus. The input helpers send their messages straight to a window,
 * so its handlers have run by the time the call returns.
 */
#include "StageTestApp.h"
#include <fwtest/Pump.h>
#include <fwtest/WindowShot.h>
#include <objidl.h>
#include <gdiplus.h>
#include <stdio.h>

namespace
{
int CALLBACK AnswerBox(HWND, LPCTSTR, LPCTSTR, UINT)
{
    return IDOK;
}

class CStageTestApp : public CWinApp
{
public:
    CStageTestApp() : CWinApp(L"控件测试")
    {
        AfxSetMessageBoxHook(AnswerBox);
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&m_token, &input, NULL);
    }

private:
    ULONG_PTR m_token = 0;
};

CStageTestApp s_app;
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

void StageTest::SetUp()
{
    ASSERT_TRUE(m_parent.CreateParent(&Stage(), 700, 500));
    Stage().SetForegroundWindow();
    m_parent.SetFocus();
}

void StageTest::TearDown()
{
    m_parent.DestroyWindow();
    // Messages still queued from the test are handled here, so that the next test starts with an
    // empty queue.
    fwtest::PumpPending();
}

std::vector<std::pair<UINT, int>> StageTest::Notices(UINT message) const
{
    std::vector<std::pair<UINT, int>> result;
    for (const auto& n : m_parent.m_notices)
        if (n.message == message)
            result.emplace_back(n.nID, n.nCode);
    return result;
}

void StageTest::SavePicture(CWnd& wnd, const wchar_t* pszName)
{
    wnd.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    fwtest::PumpPending();
    EXPECT_TRUE(fwtest::SaveWindowPng(wnd.GetSafeHwnd(), pszName));
}

void Click(CWnd& wnd, CPoint point)
{
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void Type(CWnd& wnd, wchar_t ch)
{
    wnd.SendMessage(WM_CHAR, ch, 1);
}

std::string Hex(COLORREF clr)
{
    char text[16];
    // A COLORREF holds red in its low byte, so RGB(1, 2, 3) gives 0x030201; with the end mark that
    // takes 9 of the 16 characters.
    snprintf(text, sizeof(text), "0x%06lX", static_cast<unsigned long>(clr));
    return text;
}
