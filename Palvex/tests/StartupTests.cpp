// The windowless steps of start-up and shut-down: configuration, the quote side and its timer,
// the handshake with the shipped key, the first requests and the logout at shut-down.
#include "HubFixture.h"
#include "TestFiles.h"

#include "app/PalvexCore.h"
#include "app/ServiceKey.h"
#include "quote/QuoteDataManager.h"

using namespace palvex_test;

namespace
{

// Tests that need the configuration call WriteConfig before Start, because Start reads the files
// and takes the service's address from them.
class StartupTest : public HubTest
{
protected:
    // Server and market files as an installation has them, the service at the peer's address.
    void WriteConfig(const std::string& markets)
    {
        // The whole base URL goes into ServerIp, since Start passes that field alone to Open.
        const std::string server = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ServerInfo>"
                                   "<QuoteServer><Server ServerName=\"q\" ServerTip=\"t\" ServerIp=\"127.0.0.1\" ServerPort=\"9\"/></QuoteServer>"
                                   "<HttpServer><Server ServerName=\"m\" ServerIp=\"" + Utf8(sim::BaseUrl()) +
                                   "\" ServerPort=\"0\"/></HttpServer></ServerInfo>";
        ASSERT_TRUE(WriteTextFile(L"config/ServerInfo.xml", server));
        ASSERT_TRUE(WriteTextFile(L"config/QuoteMarket.xml",
                                  "<QuoteMarket><MarketInfo>" + markets + "</MarketInfo></QuoteMarket>"));
    }

    // The core reads the files and the hub is opened on the configured address, as at start-up.
    void Start(CPalvexCore& core)
    {
        core.LoadServerConfig();
        core.LoadMarketConfig();
        // The listener belongs to one hub object, so it is added again to each new one; without it
        // the counts the tests wait for would not move.
        m_hub.reset(new CHttpDataManager);
        ASSERT_TRUE(m_hub->Open(core.m_httpServer.ip));
        m_hub->AddListener(&m_listener);
    }
};

} // namespace

TEST_F(StartupTest, HandshakeWithTheShippedKeyThenTheFirstRequests)
{
    WriteConfig(R"(<Market id="2001,2002" showId="1" name="国内"/><Market id="2101" showId="2" name="外盘"/>)");
    CPalvexCore core;
    Start(core);
    // Two groups, not three ids: the first entry lists two markets.
    ASSERT_EQ(2u, core.m_vecMarketConfig.size());

    const std::string key = LoadServicePublicKey();
    // A missing or cut key file stops the test here and does not show up later as a failed
    // handshake.
    ASSERT_EQ(271u, key.size()) << "config/ServiceKey.pem";
    ASSERT_TRUE(core.RunHandshake(*m_hub, key));
    EXPECT_FALSE(m_hub->GetHeadToken().IsEmpty()) << "the service deciphered the session key with its private half";

    core.RequestStartData(*m_hub);
    // The answers may arrive in either order, so the results are read only after both
    // notifications.
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(118) == 1 && m_listener.Count(100) == 1; }));
    EXPECT_FALSE(m_hub->GetValidCode().IsEmpty());
    EXPECT_FALSE(m_hub->GetMarketData().list.empty());

    const Json::Value market = sim::LogOf("/monitor/trade/query_market_data")[0];
    // The ids of both groups, "2001,2002" and "2101", travel in one comma-separated field.
    ASSERT_EQ(1u, market["form"].size());
    EXPECT_EQ("marketIds", market["form"][0][0].asString());
    EXPECT_EQ("2001,2002,2101", market["form"][0][1].asString());
}

TEST_F(StartupTest, NoMarketsNoMarketDataRequest)
{
    WriteConfig("");
    CPalvexCore core;
    Start(core);
    ASSERT_TRUE(core.RunHandshake(*m_hub, sim::Control("public_key")));
    core.RequestStartData(*m_hub);
    // The answer to the other start request is awaited first; a count of zero read straight after
    // RequestStartData would prove little.
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(100) == 1; }));
    EXPECT_EQ(0u, sim::LogOf("/monitor/trade/query_market_data").size());
}

TEST_F(StartupTest, TheQuoteSideIsCreatedWithItsTimerAndDestroyedBeforeExit)
{
    CPalvexCore core;
    ASSERT_TRUE(core.CreateQuoteSide(nullptr));
    ASSERT_NE(nullptr, core.m_pQuoteDataManager);
    EXPECT_EQ(nullptr, core.m_pQuoteDataManager->GetPluginManager());
    core.DestroyQuoteSide();
    EXPECT_EQ(nullptr, core.m_pQuoteDataManager);
    core.DestroyQuoteSide();   // a second call changes nothing
}

TEST_F(StartupTest, LogoutAtShutDownIsAnsweredBeforeTheClientGoes)
{
    struct Case
    {
        const char* label;
        int delayMs;
        bool answered;
    };
    // The delays lie on both sides of CPalvexCore::LogoutWaitMs: 1200 ms has to fall within it and
    // 3500 ms beyond it, so a change of that constant can call for new figures here.
    const Case cases[] = {
        {"prompt answer", 0, true},
        {"answer within the wait", 1200, true},
        {"answer too late", 3500, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // LogoutAndRelease leaves the hub unable to send, so every case makes a new one and signs
        // in again; the reset also clears the request log, which is counted per case below.
        sim::Reset();
        m_hub.reset(new CHttpDataManager);
        ASSERT_TRUE(m_hub->Open(sim::BaseUrl()));
        m_hub->AddListener(&m_listener);
        ASSERT_TRUE(Handshake());
        ASSERT_TRUE(Login());
        sim::Plan("/monitor/user/logout", "[{\"delay_ms\": " + std::to_string(c.delayMs) + "}]");

        const DWORD start = GetTickCount();
        EXPECT_EQ(c.answered, m_hub->LogoutAndRelease(CPalvexCore::LogoutWaitMs));
        const DWORD waited = GetTickCount() - start;
        // Only the unanswered case has a lower bound: the hub must have waited and not given up at
        // once.
        if (!c.answered)
        {
            EXPECT_GE(waited, 1900u);
        }
        EXPECT_LT(waited, CPalvexCore::LogoutWaitMs + 1000u) << "a slow service does not hold the closing program";
        const Json::Value logout = sim::LogOf("/monitor/user/logout");
        ASSERT_EQ(1u, logout.size());
        // A null value here means the log entry has no error.
        EXPECT_EQ(Json::Value(), logout[0]["error"]) << "the logout carried the login token";

        CReqRefreshToken after;
        EXPECT_FALSE(m_hub->SendWithToken(&after)) << "the client is released";
    }
}

TEST_F(StartupTest, CloseLinksStopsTheQuoteSideAndLogsOutOnce)
{
    CPalvexCore core;
    ASSERT_TRUE(core.CreateQuoteSide(nullptr));
    ASSERT_TRUE(Handshake());
    ASSERT_TRUE(Login());
    core.CloseLinks(*m_hub);
    // The log is counted over both calls, so a second logout would show as 2.
    core.CloseLinks(*m_hub);
    EXPECT_EQ(1u, sim::LogOf("/monitor/user/logout").size());
}

namespace
{

// Runs Palvex.exe (beside the test binary) in the test's folder; its exit code, or -1 when it
// still runs after timeoutMs (it is then ended).
int RunProgram(DWORD timeoutMs, DWORD& elapsedMs)
{
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring program = self;
    program = program.substr(0, program.find_last_of(L"\\/") + 1) + L"Palvex.exe";
    // Quoted because the path may hold blanks. CreateProcessW may write into the command line, so
    // it gets the string's own buffer and not a constant.
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    const DWORD start = GetTickCount();
    // No folder is given, so the program inherits the test's working folder and with it the
    // configuration written there. When it cannot be started, the result is -2 and elapsedMs stays
    // as it was.
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -2;
    int code = -1;
    if (WaitForSingleObject(process.hProcess, timeoutMs) == WAIT_OBJECT_0)
    {
        DWORD exitCode = 0;
        GetExitCodeProcess(process.hProcess, &exitCode);
        code = static_cast<int>(exitCode);
    }
    else
    {
        // TerminateProcess only starts the ending; the wait, at most 5 seconds, gives the process
        // time to be gone before the test goes on.
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 5000);
    }
    elapsedMs = GetTickCount() - start;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

} // namespace

TEST_F(StartupTest, TheProgramEndsWithoutAWindowWhenTheHandshakeIsNotAnswered)
{
    WriteConfig(R"(<Market id="2001"/>)");
    // Never answered: the program can only end by its own wait, however long its start takes.
    sim::Plan("/gateway/param/save_key", R"([{"do": "hang"}])");
    DWORD elapsed = 0;
    // The 60 seconds only bound a program that hangs; the 5 seconds checked below show that it
    // waited for the answer before ending by itself.
    const int code = RunProgram(60000, elapsed);
    EXPECT_NE(-1, code) << "the program did not end without the answer";
    EXPECT_NE(-2, code) << "Palvex.exe did not start";
    EXPECT_GE(elapsed, 5000u) << "it waited for the answer first";
    EXPECT_EQ(1u, sim::LogOf("/gateway/param/save_key").size());
    EXPECT_EQ(0u, sim::LogOf("/monitor/user/get_code").size()) << "start-up went no further";
}
