#pragma once
// The quote data manager against the simulated quote server: a manager with a real plug-in
// manager, a window of the test's thread (the user-interface thread) standing for both the
// login dialog and the main frame, whose quote messages are recorded.
#include "../../Zephan/tests/QuoteControl.h"

#include "PalvexMessages.h"
#include "quote/QuoteDataManager.h"

#include <fwtest/MessageRecorder.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace palvex_test
{

// The markets the tests configure: 2002 is listed twice.
std::vector<T_MarketConfig> TestMarkets();

class QuoteTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A manager on the test's view list; with the simulated server's plug-in manager unless
    // withServer is false.
    void MakeManager(bool withServer);
    // Pumps the test thread's messages until done() or timeoutMs; false on time-out.
    bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 15000);
    // Builds the tree and connects, as the login does.
    void BuildAndConnect();
    // BuildAndConnect, then waits for WM_QUOTE_READY.
    bool LoadAll();
    // Recorded messages of that number.
    int Count(UINT message) const;
    std::vector<fwtest::Msg> Received(UINT message) const;
    // The contract of the model (null when it has none).
    CMerch* FindMerch(const wchar_t* code, long marketId);
    // The server's log lines from `from` on that hold text.
    std::vector<std::string> LogLines(int from, const std::string& text);

    QuoteControl m_control;
    CViewList m_views;
    std::unique_ptr<CQuoteDataManager> m_manager;
    HWND m_hWnd = nullptr;
    fwtest::MessageRecorder m_recorder;
    DWORD m_uiThread = 0;
};

// A view that attends to the contracts it is given.
class CAttendingView : public IViewListEntry
{
public:
    explicit CAttendingView(int type = 1) : m_type(type) {}
    int GetViewType() const override { return m_type; }
    void GetAttendMerchs(CArray<CSmartAttendMerch>& out) override
    {
        for (CMerch* merch : merchs)
        {
            CSmartAttendMerch entry;
            entry.m_pMerch = merch;
            out.Add(entry);
        }
    }
    std::vector<CMerch*> merchs;

private:
    int m_type;
};

} // namespace palvex_test
