#include "StageTest.h"
#include <fwtest/Pump.h>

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
    return trevixtest::Notices(m_parent, message);
}

void StageTest::SavePicture(CWnd& wnd, const wchar_t* pszName)
{
    wnd.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    trevixtest::SaveShot(wnd, pszName);
}
