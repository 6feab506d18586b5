// Palvex.exe signed in against both simulated peers, which are then told to misbehave in the
// middle of the session. For each fault: the frame keeps answering within a second, the operator
// sees what the program shows for it, no order, force close or cancel reaches the service twice,
// and the program recovers when the peer behaves again. A picture of the frame is saved for
// every scenario (fault_*.png in the test's folder).

// The quote server's control connection speaks through winsock2, which must come before windows.h.
#include "../../Zephan/tests/QuoteControl.h"

#include "session/FrameDriver.h"
#include "session/ProgramSession.h"
#include "ProgramWindows.h"
#include "SimPeer.h"
#include "WindowReading.h"
#include "views/QuoteView.h"
#include "views/TradeView.h"
#include "views/TradeViewPanel.h"
#include "views/panel/OrderPanel.h"
#include "../res/PalvexResource.h"
#include "../res/PalvexViewsResource.h"

#include <fwtest/Files.h>
#include <fwtest/Text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace
{
using palvex_test::CFrameDriver;
using palvex_test::CProgramSession;
using palvex_test::FormValue;
using palvex_test::WaitUntil;

const char* const PrimaryFundsPath = "/monitor/user/query_primary_funds";
const char* const SubFundsPath = "/monitor/user/query_sub_funds";
const char* const HoldsPath = "/monitor/trade/query_holds";
const char* const OrdersPath = "/monitor/trade/query_orders";
const char* const OrderPath = "/monitor/trade/create_order";
const char* const CancelPath = "/monitor/trade/cancel_order";
const char* const RefreshPath = "/monitor/user/refresh_token";
const char* const SubAccount = "10010001";   // the first sub-account of the first main account

const int MainGridId = CFrameDriver::MainGridId;
const int SubGridId = CFrameDriver::SubGridId;
// Points in the trade view's client area: the order panel's buy button, and in the bar above
// the books "强平" and "全部强平" (holds), "撤单" and "全部撤单" (orders).
const POINT BuyButton = {100, 185};
const POINT ForceCloseButton = {TradePanelWidth + 45, 15};
const POINT ForceCloseAllButton = {TradePanelWidth + 130, 15};
const POINT CancelButton = {TradePanelWidth + 160, 15};
const POINT CancelAllButton = {TradePanelWidth + 245, 15};

const wchar_t* const BoxTitle = L"提示";
const wchar_t* const ConfirmTitle = L"确认";
const DWORD QuoteFaultMs = 6000;

// Samples a window from a thread of its own while a fault lasts: every 100 ms it must answer a
// message within a second.
class CResponsiveWatch
{
public:
    explicit CResponsiveWatch(HWND wnd) : m_thread([this, wnd]() { Run(wnd); }) {}
    ~CResponsiveWatch() { Stop(); }
    // Ends the watch; the number of samples the window did not answer in time.
    int Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_misses;
    }
    int Samples() const { return m_samples; }

private:
    void Run(HWND wnd)
    {
        while (!m_stop)
        {
            ++m_samples;
            if (!CProgramSession::Responds(wnd))
                ++m_misses;
            Sleep(100);
        }
    }

    std::atomic<bool> m_stop{false};
    std::atomic<int> m_samples{0};
    std::atomic<int> m_misses{0};
    std::thread m_thread;
};

// The quote server's control connection: its port is in quote.port (peer_pair.py), while the
// control class reads the port from PALVEX_PEER_PORT, which names the monitoring service here.
std::unique_ptr<QuoteControl> ConnectQuoteControl()
{
    const std::string quotePort = fwtest::ReadBytes(L"quote.port");
    char servicePort[16] = {};
    GetEnvironmentVariableA("PALVEX_PEER_PORT", servicePort, sizeof servicePort);
    _putenv_s("PALVEX_PEER_PORT", quotePort.c_str());
    std::unique_ptr<QuoteControl> control(new QuoteControl);
    _putenv_s("PALVEX_PEER_PORT", servicePort);
    return control;
}

// Log entries of a path whose form carries key=value.
size_t CountWithForm(const char* path, const char* key, const std::string& value)
{
    size_t count = 0;
    for (const Json::Value& entry : sim::LogOf(path))
        count += FormValue(entry, key) == value ? 1 : 0;
    return count;
}

// Entries of a path logged after the first `skip` ones that were answered normally.
size_t AnsweredAfter(const char* path, size_t skip)
{
    const Json::Value log = sim::LogOf(path);
    size_t count = 0;
    for (Json::ArrayIndex i = static_cast<Json::ArrayIndex>(skip); i < log.size(); ++i)
        if (log[i]["action"].asString() == "ok" && log[i]["error"].isNull())
            ++count;
    return count;
}

class PeerFaultTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A service that an earlier case left gone comes back within its time.
        ASSERT_TRUE(WaitUntil([]() { return !sim::Control("reset", R"({"data": true, "sessions": false})").empty(); },
                              CProgramSession::WaitMs));
        ASSERT_TRUE(m_session.Start());
        m_frame = m_session.SignIn();
        ASSERT_NE(nullptr, m_frame) << "signed in";
        // The frame is maximised; a picture of it needs it on the screen whole.
        ShowWindow(m_frame, SW_RESTORE);
        MoveWindow(m_frame, 0, 0, 1500, 960, TRUE);
        ASSERT_TRUE(CProgramSession::WaitForRequests(SubFundsPath, 1)) << "the sub-accounts were asked for";
        m_tradeView = m_driver.TradeView();
        ASSERT_NE(nullptr, m_tradeView);
    }

    void TearDown() override
    {
        // Whatever a failed check left open, the program must still close cleanly.
        for (HWND box; (box = m_session.WaitForDialog(nullptr, 300)) != nullptr;)
        {
            if (!CProgramSession::PressButton(box, IDOK) && !CProgramSession::PressButton(box, IDNO))
                PostMessageW(box, WM_CLOSE, 0, 0);
            CProgramSession::WaitForGone(box, 2000);
        }
        EXPECT_EQ(0u, m_session.Quit()) << "the program closed cleanly";
    }

    // The first main account, then its first sub-account: the trade view queries its books.
    void SelectSubAccount()
    {
        const size_t subQueries = sim::LogOf(SubFundsPath).size();
        CFrameDriver::SelectRow(m_driver.Child(MainGridId), 0);
        ASSERT_TRUE(CProgramSession::WaitForRequests(SubFundsPath, subQueries + 1));
        Sleep(500);
        const size_t before = CountWithForm(HoldsPath, "subAccount", SubAccount);
        CFrameDriver::SelectRow(m_driver.Child(SubGridId), 0);
        ASSERT_TRUE(WaitUntil([&]() { return CountWithForm(HoldsPath, "subAccount", SubAccount) > before; }, CProgramSession::WaitMs))
            << "the holds of the sub-account were queried";
    }

    // The boxes the program shows, each answered OK: the first within firstMs, each further one
    // within a few seconds of the one before (the hub shows them one after the other).
    std::vector<std::wstring> CollectBoxes(DWORD firstMs)
    {
        std::vector<std::wstring> texts;
        for (DWORD wait = firstMs;; wait = 5000)
        {
            const std::wstring text = m_driver.Answer(BoxTitle, IDOK, wait);
            if (text.empty())
                return texts;
            texts.push_back(text);
        }
    }

    // Opens the order confirmation for one lot of the first quote-board contract.
    HWND AskToBuy()
    {
        HWND contract = m_driver.Child(IDC_PANEL_CONTRACT);
        CFrameDriver::SelectRow(m_driver.Child(CQuoteView::GridId), 0);
        EXPECT_TRUE(WaitUntil([&]() { return !CProgramSession::Text(contract).empty(); }, 5000))
            << "the quote row's contract reached the panel";
        CProgramSession::Click(m_tradeView, BuyButton);
        HWND confirm = m_session.WaitForDialog(ConfirmTitle);
        EXPECT_NE(nullptr, confirm) << CProgramSession::Describe(m_tradeView);
        return confirm;
    }

    // Yes to a confirmation; the boxes that follow (the first within boxMs).
    std::vector<std::wstring> Confirm(HWND confirm, DWORD boxMs)
    {
        if (confirm == nullptr)
            return {};
        CProgramSession::PressButton(confirm, IDYES);
        CProgramSession::WaitForGone(confirm, 5000);
        return CollectBoxes(boxMs);
    }

    // The operator's three account-changing actions, each confirmed, and the boxes they bring:
    // a buy order of the first quote-board contract (its box within orderBoxMs), a force close
    // of the first hold, a cancel of every open order.
    std::vector<std::wstring> IssueTradeActions(DWORD orderBoxMs)
    {
        const DWORD boxMs = 5000;
        std::vector<std::wstring> boxes = Confirm(AskToBuy(), orderBoxMs);
        auto add = [&boxes](const std::vector<std::wstring>& more) { boxes.insert(boxes.end(), more.begin(), more.end()); };

        CFrameDriver::SelectRow(m_driver.Child(CTradeView::HoldGridId), 0);
        CProgramSession::Click(m_tradeView, ForceCloseButton);
        HWND askClose = m_session.WaitForDialog(ConfirmTitle);
        EXPECT_NE(nullptr, askClose) << "the force close asked";
        add(Confirm(askClose, boxMs));

        EXPECT_TRUE(m_driver.ShowBook(CTradeView::OrderGridId)) << CProgramSession::Describe(m_tradeView);
        CProgramSession::Click(m_tradeView, CancelAllButton);
        HWND askCancel = m_session.WaitForDialog(ConfirmTitle);
        EXPECT_NE(nullptr, askCancel) << "the cancel asked";
        add(Confirm(askCancel, boxMs));
        EXPECT_TRUE(m_driver.ShowBook(CTradeView::HoldGridId)) << CProgramSession::Describe(m_tradeView);
        return boxes;
    }

    void Picture(const std::string& name)
    {
        Sleep(500);
        EXPECT_TRUE(CProgramSession::Screenshot(m_frame, fwtest::Wide("fault_" + name + ".png").c_str()));
    }

    CProgramSession m_session;
    CFrameDriver m_driver{m_session};
    HWND m_frame = nullptr;
    HWND m_tradeView = nullptr;
};

// ---- The monitoring service ---------------------------------------------------------------------

struct T_ServiceFault
{
    const char* name;
    const char* control;      // "outage" (every path answers with `step` for faultMs) or "down"
    const char* step;
    DWORD faultMs;
    const char* orderPlan;    // steps of the order path while the trades are issued
    const char* cancelPlan;   // steps of the cancel path
    bool tradesFail;          // every trade fails and is shown in a box of the hub
    DWORD boxMs;              // how long the failed order may take to be shown
    const wchar_t* boxText;   // what each of those boxes says (a part of it)
};

class ServiceFaultTest : public PeerFaultTest, public ::testing::WithParamInterface<T_ServiceFault>
{
protected:
    void StartFault(const T_ServiceFault& fault)
    {
        const std::string ms = std::to_string(fault.faultMs);
        if (std::string(fault.control) == "outage")
            sim::Control("outage", std::string(R"({"step": )") + fault.step + R"(, "ms": )" + ms + "}");
        else
            sim::Control("down", R"({"ms": )" + ms + "}");
    }
};

// First the trades: the service misbehaves on them alone (a service that is gone: while the
// order is confirmed), so that the sub-account and its books stay on the screen to act on. Then
// every path misbehaves for a while: the views show the failure and recover afterwards, with
// the operator's sub-account selected again.
TEST_P(ServiceFaultTest, StaysResponsiveSendsEachTradeOnceAndRecovers)
{
    const T_ServiceFault& fault = GetParam();
    SelectSubAccount();
    Picture(std::string(fault.name) + "_before");
    CResponsiveWatch watch(m_frame);

    std::vector<std::wstring> boxes;
    if (fault.orderPlan != nullptr)
    {
        sim::Plan(OrderPath, fault.orderPlan);
        if (fault.cancelPlan != nullptr)
            sim::Plan(CancelPath, fault.cancelPlan);
        boxes = IssueTradeActions(fault.boxMs);
        sim::Plan(OrderPath, "[]");
        sim::Plan(CancelPath, "[]");
        StartFault(fault);
    }
    else
    {
        HWND confirm = AskToBuy();
        StartFault(fault);
        boxes = Confirm(confirm, fault.boxMs);
    }
    for (const std::wstring& text : boxes)
        EXPECT_NE(std::wstring::npos, text.find(fault.boxText)) << fwtest::Utf8(text);

    const size_t fundsBefore = sim::LogOf(PrimaryFundsPath).size();
    Sleep(std::min<DWORD>(fault.faultMs / 2, 4000));
    Picture(std::string(fault.name) + "_during");

    // Recovery: funds answered again, and the books of the chosen sub-account asked for again
    // (they are asked for only while a sub-account is selected).
    EXPECT_TRUE(WaitUntil([&]() { return AnsweredAfter(PrimaryFundsPath, fundsBefore) >= 2; }, 60000))
        << "the funds are queried and answered again";
    const size_t holds = CountWithForm(HoldsPath, "subAccount", SubAccount);
    EXPECT_TRUE(WaitUntil([&]() { return CountWithForm(HoldsPath, "subAccount", SubAccount) > holds; }, 12000))
        << "the sub-account is selected again and its holds are asked for";
    const std::wstring subAccounts = m_driver.ExportGrid(m_driver.Child(SubGridId), 0, fwtest::Wide(std::string(fault.name) + "_sub.csv").c_str());
    EXPECT_NE(std::wstring::npos, subAccounts.find(L"\"10010001\"")) << "the sub-accounts are shown again";
    Picture(std::string(fault.name) + "_after");
    EXPECT_EQ(0u, CollectBoxes(500).size()) << "no further box";
    EXPECT_EQ(0, watch.Stop()) << "the frame answered within a second in every one of " << watch.Samples()
                               << " samples";

    // No account-changing request reached the service twice; each failed one was shown once.
    const Json::Value orders = sim::LogOf(OrderPath);
    const Json::Value cancels = sim::LogOf(CancelPath);
    EXPECT_LE(orders.size(), 2u) << "one order and one force close at most";
    std::map<std::string, int> cancelled;
    for (const Json::Value& entry : cancels)
        EXPECT_EQ(1, ++cancelled[FormValue(entry, "orderId")]) << "order " << FormValue(entry, "orderId") << " cancelled twice";
    if (fault.orderPlan == nullptr)
        EXPECT_EQ(1u, boxes.size()) << "the order that found no service";
    else if (fault.tradesFail)
        EXPECT_EQ(orders.size() + cancels.size(), boxes.size()) << "a box per failed trade";
    else if (fault.cancelPlan == nullptr)
        EXPECT_EQ(1u, boxes.size()) << "the stalled order";
    else
        EXPECT_EQ(0u, boxes.size()) << "no trade failed";
}

// The client's text for a request it could not complete.
const wchar_t* const Unsent = L"發送數據失敗!";
#define STEPS4(step) "[" step "," step "," step "," step "]"
const T_ServiceFault ServiceFaults[] = {
    // A stalled service holds a request until the client's receive time-out (30 s): the order
    // stalls once; the force close and the cancels wait in the client's queue, then go out.
    {"stall", "outage", R"({"do": "hang"})", 6000, R"([{"do": "hang"}])", nullptr, false, 60000, Unsent},
    // A connection reset in the middle of the answer or before it (the request was read): the
    // service may have carried the trade out, so it is not sent again.
    {"reset", "outage", R"({"do": "reset_mid_body"})", 8000, STEPS4(R"({"do": "reset_mid_body"})"),
     STEPS4(R"({"do": "reset_mid_body"})"), true, 15000, Unsent},
    {"refuse", "outage", R"({"do": "refuse"})", 8000, STEPS4(R"({"do": "refuse"})"), STEPS4(R"({"do": "refuse"})"),
     true, 15000, Unsent},
    // The status is not looked at: the answers are read as usual.
    {"status500", "outage", R"({"do": "status_500"})", 8000, STEPS4(R"({"do": "status_500"})"),
     STEPS4(R"({"do": "status_500"})"), false, 3000, L""},
    // An answer that is no JSON is shown as it came.
    {"garbage", "outage", R"({"do": "non_json"})", 8000, STEPS4(R"({"do": "non_json"})"),
     STEPS4(R"({"do": "non_json"})"), true, 15000, L"502 Bad Gateway"},
    // An answer that cannot be read at all: the outcome of the trade is unknown, and said so.
    {"unreadable", "outage", R"({"do": "bad_base64"})", 8000, STEPS4(R"({"do": "bad_base64"})"),
     STEPS4(R"({"do": "bad_base64"})"), true, 15000, L"结果未知，请查看当日委托!"},
    // Gone: connections are refused, nothing reaches it.
    {"down", "down", nullptr, 10000, nullptr, nullptr, true, 15000, Unsent},
};
#undef STEPS4

INSTANTIATE_TEST_SUITE_P(Faults, ServiceFaultTest, ::testing::ValuesIn(ServiceFaults),
                         [](const ::testing::TestParamInfo<T_ServiceFault>& info) { return std::string(info.param.name); });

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
    const int resumed = quote->LogSize();
    if (fault.undo != nullptr)
        quote->Command(fault.undo);

    // Quotes come back: on a new connection after a drop (the next price request connects
    // again), on the same one after a stall.
    const std::string push = quote->WaitLog(resumed, 60000, "wire=251 kind=2");
    EXPECT_NE("", push) << "pushes resumed";
    EXPECT_EQ(0, watch.Stop()) << "the frame answered within a second in every one of " << watch.Samples()
                               << " samples";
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
