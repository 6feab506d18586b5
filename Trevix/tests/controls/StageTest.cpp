#include "StageTest.h"
#include <fwtest/Pump.h>
#include <fwtest/WindowShot.h>
#include <objidl.h>
#include <gdiplus.h>

namespace
{
// GDI+ for the whole program (image tabs and the combo's drop button draw with it).
class GdiplusSession
{
public:
    GdiplusSession()
    {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&m_token, &input, NULL);
    }

private:
    ULONG_PTR m_token = 0;
};

GdiplusSession s_gdiplus;
}

void StageTest::SetUp()
{
    ASSERT_TRUE(m_parent.CreateParent(&Stage(), 700, 500));
    ASSERT_TRUE(trevixtest::FocusStage());
    m_parent.SetFocus();
}

void StageTest::TearDown()
{
    m_parent.DestroyWindow();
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
