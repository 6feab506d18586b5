/*
 * Surrounds each test with a freshly reset quote server, a hidden window and a recorder that spies
 * on that window. MakeManager must come before the calls that use the manager; BuildAndConnect
 * then builds the tree and opens the connection, and the quote messages that follow reach the
 * window only while the test thread pumps. Waiting is therefore done by counting recorded messages
 * between pumps. TearDown takes things apart in the reverse order and resets the server again.
 */
#include "QuoteFixture.h"

#include "PumpUntil.h"

#include <share/Locks.h>
#include <mutex>

#include <Dornik/ProxyInfo.h>
#include <Zephan/Breed.h>
#include <Zephan/Market.h>

namespace palvex_test
{

std::vector<T_MarketConfig> TestMarkets()
{
    std::vector<T_MarketConfig> markets(2);
    markets[0].ids = {2001, 2002};
    markets[0].idText = L"2001,2002";
    markets[0].showId = 2;
    markets[0].name = L"国内";
    markets[1].ids = {2002, 2101};
    markets[1].idText = L"2002,2101";
    markets[1].showId = 1;
    markets[1].name = L"外盘";
    return markets;
}

void QuoteTest::SetUp()
{
    ASSERT_TRUE(m_control.Ok());
    m_control.Command("RESET");
    m_uiThread = GetCurrentThreadId();
    m_hWnd = CreateWindowW(L"STATIC", L"frame", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    m_recorder.Keep({WM_QUOTE_READY, WM_QUOTE_PRICE, WM_QUOTE_DETAIL});
    m_recorder.Spy(m_hWnd, "frame");
}

void QuoteTest::TearDown()
{
    // The manager holds this window as login and frame window, so it goes while the window still
    // exists.
    m_manager.reset();
    // The detail blocks are the receiver's to free.
    for (const fwtest::Msg& m : m_recorder.Messages())
    {
        if (m.message == WM_QUOTE_DETAIL)
            delete reinterpret_cast<T_PushDetail*>(m.lParam);
    }
    m_recorder.Unspy(m_hWnd);
    DestroyWindow(m_hWnd);
    m_control.Command("RESET");
}

void QuoteTest::MakeManager(bool withServer)
{
    m_manager.reset(new CQuoteDataManager(&m_views));
    // Without this the test feeds prices through MergePrice itself.
    if (withServer)
        m_manager->SetPluginManager(GetQuotePluginEngineObj());
    m_manager->SetMarketConfig(TestMarkets());
    m_manager->SetLoginWnd(m_hWnd);
    m_manager->SetFrameWnd(m_hWnd);
    m_manager->SetQuoteServer(L"127.0.0.1", m_control.Port());
}

bool QuoteTest::PumpUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    return palvex_test::PumpUntil(done, timeoutMs);
}

void QuoteTest::BuildAndConnect()
{
    m_manager->BuildMarketTree();
    CProxyInfo proxy;
    m_manager->Connect(&proxy);
}

bool QuoteTest::LoadAll()
{
    BuildAndConnect();
    // The recorder must hold no earlier WM_QUOTE_READY, or the count of one is met before this
    // load has finished.
    return PumpUntil([&] { return Count(WM_QUOTE_READY) == 1; });
}

int QuoteTest::Count(UINT message) const
{
    return static_cast<int>(Received(message).size());
}

std::vector<fwtest::Msg> QuoteTest::Received(UINT message) const
{
    std::vector<fwtest::Msg> out;
    for (const fwtest::Msg& m : m_recorder.Messages())
    {
        if (m.message == message)
            out.push_back(m);
    }
    return out;
}

CMerch* QuoteTest::FindMerch(const wchar_t* code, long marketId)
{
    CMerch* merch = nullptr;
    {
        // The lock covers only the lookup. The pointer outlives it, so a caller that reads the
        // contract's price takes the lock again.
        std::lock_guard<LockSingle> guard(m_manager->GetLock());
        m_manager->GetMerchManager().FindMerch(code, marketId, merch);
    }
    return merch;
}

std::vector<std::string> QuoteTest::LogLines(int from, const std::string& text)
{
    std::vector<std::string> lines, out;
    m_control.Command("LOG " + std::to_string(from), &lines);
    for (const std::string& line : lines)
    {
        if (line.find(text) != std::string::npos)
            out.push_back(line);
    }
    return out;
}

} // namespace palvex_test
