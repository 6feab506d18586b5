// Palvex.exe signed in against both simulated peers, which are then told to misbehave in the
// middle of the session: a lost connection in the token refresh, a slow book while another
// sub-account is chosen, a close while the service stalls or while a dialog runs on the frame,
// and the quote server's faults (the monitoring service's faults under the operator's trades are
// in ServiceFaultTests.cpp). The program stays responsive and recovers; a picture of the frame is
// saved for every scenario (fault_*.png in the test's folder).
#include "session/PeerFaultFixture.h"
#include "../res/PalvexResource.h"
#include "../res/PalvexViewsResource.h"

namespace
{
using namespace palvex_fault_test;

// ---- The token refresh ----------------------------------------------------------------------------

TEST_F(PeerFaultTest, LostConnectionAnswerTellsTheOperatorToSignInAgain)
{
    sim::Plan(RefreshPath, R"([{"answer": {"code": -9999, "message": "连接中断"}}])");
    HWND box = m_session.WaitForDialog(BoxTitle, 30000);
    ASSERT_NE(nullptr, box) << "a refresh within 15 s brought the box";
    EXPECT_EQ(L"监控端与服务器连接中断，请关闭程序，重新登陆！", CProgramSession::DialogText(box));
    EXPECT_EQ(m_frame, GetWindow(box, GW_OWNER));
    Picture("relogin");
    const size_t refreshes = sim::LogOf(RefreshPath).size();
    CProgramSession::PressButton(box, IDOK);
    EXPECT_TRUE(CProgramSession::WaitForGone(box));
    EXPECT_TRUE(CProgramSession::Responds(m_frame));
    // Nothing else changes: the frame goes on refreshing the token.
    EXPECT_TRUE(CProgramSession::WaitForRequests(RefreshPath, refreshes + 1, 20000));
    EXPECT_EQ(nullptr, m_session.WaitForDialog(BoxTitle, 1000)) << "a good refresh shows nothing";
}

// ---- A slow service and another sub-account --------------------------------------------------------

// The books of a sub-account answered after 1.5 s: the operator chooses another sub-account while
// the five-second query of the first waits, and acts on the book at once. Nothing goes out naming
// the second sub-account with the first one's contract or order, and the book shows none of the
// first one's rows under the second, neither while the answers are awaited nor after them.
TEST_F(PeerFaultTest, ASlowBookOfTheFormerSubAccountIsNeitherShownNorActedOn)
{
    struct T_Action
    {
        const char* name;
        int gridId;
        const char* queryPath;
        int chosenRow;                 // a row of the former sub-account chosen first (-1: none)
        POINT button;
        const char* actionPath;
        const char* actionKey;         // the form field naming what is acted on
        std::vector<std::string> former;   // its values in the former sub-account's rows
        std::string latter;            // one in the latter's
    };
    const T_Action actions[] = {
        {"force_close_all", CTradeView::HoldGridId, HoldsPath, -1, ForceCloseAllButton, OrderPath, "contractCode",
         {"cu2407", "rb2410", "IF2406"}, "m2409"},
        {"cancel_chosen", CTradeView::OrderGridId, OrdersPath, 2, CancelButton, CancelPath, "orderId",
         {"50001", "50002", "50003", "50004", "50005"}, "50006"},
    };
    const std::string latter = "10010002";   // the second sub-account of the first main account
    SelectSubAccount();
    for (const T_Action& action : actions)
    {
        SCOPED_TRACE(action.name);
        HWND subGrid = m_driver.Child(SubGridId);
        ASSERT_TRUE(m_driver.ShowBook(action.gridId)) << CProgramSession::Describe(m_tradeView);
        HWND book = m_driver.Child(action.gridId);
        const size_t formerAsked = CountWithForm(action.queryPath, "subAccount", SubAccount);
        CFrameDriver::SelectRow(subGrid, 0);
        ASSERT_TRUE(WaitUntil([&]() { return CountWithForm(action.queryPath, "subAccount", SubAccount) > formerAsked; },
                              CProgramSession::WaitMs));
        Sleep(500);
        if (action.chosenRow >= 0)
            CFrameDriver::SelectRow(book, action.chosenRow);

        // From now on the service answers this book after 1.5 s; the five-second tick asks.
        std::string steps = "[";
        for (int i = 0; i < 12; ++i)
            steps += std::string(i == 0 ? "" : ",") + R"({"delay_ms": 1500})";
        sim::Plan(action.queryPath, steps + "]");
        const size_t ticked = CountWithForm(action.queryPath, "subAccount", SubAccount);
        PostMessageW(m_tradeView, WM_TIMER, CTradeView::QueryTimerId, 0);
        ASSERT_TRUE(WaitUntil([&]() { return CountWithForm(action.queryPath, "subAccount", SubAccount) > ticked; },
                              CProgramSession::WaitMs));

        // The latter sub-account chosen during the wait, and the button pressed at once.
        CFrameDriver::SelectRow(subGrid, 1);
        CProgramSession::Click(m_tradeView, action.button);
        m_driver.Answer(ConfirmTitle, IDYES, 1500);
        CollectBoxes(500);
        const auto formerShown = [&](const std::vector<std::string>& lines) {
            std::string found;
            for (const std::string& line : lines)
                for (const std::string& value : action.former)
                    if (line.find(value) != std::string::npos)
                        found += line + "\n";
            return found;
        };
        const std::vector<std::string> during = CFrameDriver::Lines(
            m_driver.ExportGrid(book, 0, fwtest::Wide(std::string("slow_") + action.name + "_during.csv").c_str()));
        EXPECT_EQ("", formerShown(during)) << "rows of " << SubAccount << " under " << latter << " while waiting";

        // The latter's answer comes after the former's late one: only its rows are shown.
        ASSERT_TRUE(WaitUntil([&]() { return CountWithForm(action.queryPath, "subAccount", latter) > 0; },
                              CProgramSession::WaitMs));
        std::vector<std::string> after;
        EXPECT_TRUE(WaitUntil([&]() {
            after = CFrameDriver::Lines(
                m_driver.ExportGrid(book, 0, fwtest::Wide(std::string("slow_") + action.name + "_after.csv").c_str()));
            return after.size() > 1 && after[1].find(action.latter) != std::string::npos;
        }, 15000, 500)) << "the rows of " << latter << " came: " << (after.size() > 1 ? after[1] : std::string());
        EXPECT_EQ("", formerShown(after)) << "rows of " << SubAccount << " under " << latter;
        Picture(std::string("slow_") + action.name);
        sim::Plan(action.queryPath, "[]");

        for (const Json::Value& entry : sim::LogOf(action.actionPath))
        {
            const std::string value = FormValue(entry, action.actionKey);
            EXPECT_FALSE(FormValue(entry, "subAccount") == latter &&
                         std::find(action.former.begin(), action.former.end(), value) != action.former.end())
                << action.actionPath << " for " << latter << " with " << action.actionKey << " " << value << " of "
                << SubAccount;
        }
    }
}

// ---- Closing while the service stalls ---------------------------------------------------------------

TEST_F(PeerFaultTest, ClosesWhileTheServiceStalls)
{
    sim::Control("outage", R"({"step": {"do": "hang"}, "ms": 60000})");
    Sleep(2000);   // the periodic queries hang by now
    const DWORD start = GetTickCount();
    EXPECT_EQ(0u, m_session.Quit(20000)) << "the program ended cleanly";
    EXPECT_LT(GetTickCount() - start, 15000u) << "the stalled service does not hold the program";
    sim::Control("reset");
}

// ---- A close while a dialog or box runs on the frame ----------------------------------------------

struct T_ModalOnFrame
{
    const char* name;
    bool hubBox;   // a box the hub shows for an answer; else the fund-condition dialog of the menu
};

void PrintTo(const T_ModalOnFrame& modal, std::ostream* os)
{
    *os << modal.name;
}

class CloseUnderModalTest : public PeerFaultTest, public ::testing::WithParamInterface<T_ModalOnFrame>
{
};

// A close posted to the frame while a modal window runs on it waits for that window: the frame
// and the window stay, no logout goes out, and once the operator has ended the window the
// program closes as usual (one logout, exit status 0).
TEST_P(CloseUnderModalTest, ACloseWaitsForTheModalWindowOnTheFrame)
{
    const T_ModalOnFrame& modal = GetParam();
    const char* const LogoutPath = "/monitor/user/logout";
    SelectSubAccount();
    HWND window = nullptr;
    int endButton = IDOK;
    if (modal.hubBox)
    {
        sim::Plan(RefreshPath, R"([{"answer": {"code": -9999, "message": "连接中断"}}])");
        window = m_session.WaitForDialog(BoxTitle, 30000);
    }
    else
    {
        m_session.Command(ID_QUERY_FUND_CONDITION);
        window = m_session.WaitForDialog(L"资金状况");
        endButton = IDC_FUND_CLOSE;
    }
    ASSERT_NE(nullptr, window) << modal.name << " opened";
    EXPECT_FALSE(IsWindowEnabled(m_frame)) << "the window runs on the frame";

    // The close, and behind it a click on the sub-account view's "所有币种", whose query (all
    // currencies, which nothing else asks for) the service logs: once it is there, the program
    // has handled the close.
    const auto allCurrencies = [] { return CountWithForm(SubFundsPath, "currencyType", "1"); };
    ASSERT_EQ(0u, allCurrencies());
    PostMessageW(m_frame, WM_CLOSE, 0, 0);
    CProgramSession::Click(m_driver.Child(7011), POINT{5, 5});
    ASSERT_TRUE(WaitUntil([&]() { return allCurrencies() > 0 || !sim::LogOf(LogoutPath).empty() || !m_session.IsRunning(); },
                          CProgramSession::WaitMs));
    EXPECT_TRUE(m_session.IsRunning());
    EXPECT_TRUE(IsWindow(m_frame)) << "the frame is still there";
    EXPECT_TRUE(IsWindow(window) && IsWindowVisible(window)) << modal.name << " still runs";
    EXPECT_TRUE(sim::LogOf(LogoutPath).empty()) << "no logout while it runs";
    Picture(std::string("close_under_") + modal.name);

    // The operator ends the window: the close is carried out.
    ASSERT_TRUE(CProgramSession::PressButton(window, endButton));
    EXPECT_EQ(0u, m_session.WaitForExit()) << "the program closed once " << modal.name << " had ended";
    EXPECT_EQ(1u, sim::LogOf(LogoutPath).size());
}

const T_ModalOnFrame ModalsOnFrame[] = {
    {"fund_condition", false},
    {"hub_box", true},
};

INSTANTIATE_TEST_SUITE_P(Modals, CloseUnderModalTest, ::testing::ValuesIn(ModalsOnFrame),
                         [](const ::testing::TestParamInfo<T_ModalOnFrame>& info) { return std::string(info.param.name); });

// ---- The quote server -------------------------------------------------------------------------------

struct T_QuoteFault
{
    const char* name;
    const char* command;      // what the quote server is told
    bool dropsConnection;     // the client drops the connection and connects again
    const char* undo;         // what ends the fault (null: nothing)
};

class QuoteFaultTest : public PeerFaultTest, public ::testing::WithParamInterface<T_QuoteFault>
{
};

TEST_P(QuoteFaultTest, BoardStopsWithoutACrashAndQuotesComeBack)
{
    const T_QuoteFault& fault = GetParam();
    std::unique_ptr<QuoteControl> quote = ConnectQuoteControl();
    ASSERT_TRUE(quote->Ok());
    ASSERT_NE("", quote->WaitLog(0, 30000, "wire=251 kind=2")) << "prices are pushed to the program";
    Picture(std::string(fault.name) + "_before");

    CResponsiveWatch watch(m_frame);
    const int from = quote->LogSize();
    ASSERT_EQ("OK", quote->Command(fault.command).substr(0, 2));
    if (fault.dropsConnection)
    {
        EXPECT_NE("", quote->WaitLog(from, 5000, "CLOSED")) << "the connection is gone";
        Sleep(1500);
        int open = -1, total = -1;
        quote->Conns(open, total);
        EXPECT_EQ(0, open) << "no connection while the program waits for its next request";
    }
    else
    {
        Sleep(QuoteFaultMs);
    }
    Picture(std::string(fault.name) + "_during");
    EXPECT_EQ(nullptr, m_session.WaitForDialog(nullptr, 100)) << "nothing is shown for the quote connection";
    // Answered while the fault is still on: a frame waiting for the quote server could answer
    // only after the fault ended.
    EXPECT_TRUE(CProgramSession::Responds(m_frame)) << "the frame answers during the fault";
    const int resumed = quote->LogSize();
    if (fault.undo != nullptr)
        quote->Command(fault.undo);

    // Quotes come back: on a new connection after a drop (the next price request connects
    // again), on the same one after a stall.
    const std::string push = quote->WaitLog(resumed, 60000, "wire=251 kind=2");
    EXPECT_NE("", push) << "pushes resumed";
    EXPECT_EQ(0, watch.Stop()) << "the frame answered every one of " << watch.Samples() << " samples";
    std::vector<std::string> lines;
    quote->Command("LOG " + std::to_string(from), &lines);
    int opened = 0;
    for (const std::string& line : lines)
        if (line.find(" OPEN ") != std::string::npos)
            ++opened;
    EXPECT_EQ(fault.dropsConnection ? 1 : 0, opened) << "connections opened after the fault";
    Sleep(2000);
    Picture(std::string(fault.name) + "_after");
    EXPECT_TRUE(m_session.IsRunning());
}

const T_QuoteFault QuoteFaults[] = {
    {"quote_close", "CLOSE", true, nullptr},
    // A packet whose start mark is wrong: the client drops the connection.
    {"quote_malformed", "SEND 41 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", true, nullptr},
    {"quote_stall", "SET silent on", false, "SET silent off"},
};

INSTANTIATE_TEST_SUITE_P(Faults, QuoteFaultTest, ::testing::ValuesIn(QuoteFaults),
                         [](const ::testing::TestParamInfo<T_QuoteFault>& info) { return std::string(info.param.name); });
} // namespace
