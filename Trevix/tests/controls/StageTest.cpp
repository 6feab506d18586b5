/*
 * Gives each control test a fresh 700 by 500 parent window on the focused stage, takes it down
 * afterwards, and answers which notifications that parent received. The beep fixture adds a
 * counter: the numeric filter calls a static function, which counts and passes the beep on to the
 * running test.
 */
#include "StageTest.h"
#include <Trevix/NumericInputFilter.h>
#include <fwtest/Pump.h>
#include <algorithm>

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

size_t StageTest::CommandsWithId(UINT nID, int nCode) const
{
    const std::vector<std::pair<UINT, int>> commands = Notices(WM_COMMAND);
    return std::count(commands.begin(), commands.end(), std::make_pair(nID, nCode));
}

void StageTest::SavePicture(CWnd& wnd, const wchar_t* pszName)
{
    wnd.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    trevixtest::SaveShot(wnd, pszName);
}

int BeepCountingTest::s_nBeeps = 0;
BeepCountingTest* BeepCountingTest::s_pRunning = NULL;

void BeepCountingTest::SetUp()
{
    StageTest::SetUp();
    s_nBeeps = 0;
    s_pRunning = this;
    CNumericInputFilter::SetBeepFunction(CountBeep);
}

void BeepCountingTest::TearDown()
{
    // The filter drops the counting function before s_pRunning is cleared and the parent window
    // goes.
    CNumericInputFilter::SetBeepFunction(NULL);
    s_pRunning = NULL;
    StageTest::TearDown();
}

void BeepCountingTest::OnBeep(UINT)
{
}

void BeepCountingTest::CountBeep(UINT nType)
{
    ++s_nBeeps;
    if (s_pRunning != NULL)
        s_pRunning->OnBeep(nType);
}
