#pragma once
// The fixture of the tests in which the simulated peers misbehave while Palvex.exe is signed in
// against them (ServiceFaultTests.cpp, PeerFaultTests.cpp): the program started and signed in
// for each case, the paths of the service's log, the points of the buttons the operator clicks,
// a watch of the frame's answers, and the operator's steps (a sub-account chosen, an order
// asked for and confirmed, the boxes the program shows answered).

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

#include <fwtest/Files.h>
#include <fwtest/Text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace palvex_fault_test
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

// The numbers of the connections the simulated service holds unanswered now (none when it
// cannot be reached).
inline std::set<int> HeldRequests()
{
    std::set<int> held;
    const std::string text = sim::Control("holds");
    Json::Value doc;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    if (reader->parse(text.data(), text.data() + text.size(), &doc, &errors) && doc.isObject())
    {
        for (const Json::Value& number : doc["held"])
            held.insert(number.asInt());
    }
    return held;
}

// Watches a window from a thread of its own while a fault lasts, a sample every 100 ms. Each
// sample is a message the window must answer: one it never answers (within WaitMs) means its
// thread is stuck. And while the service holds a request of the program unanswered, the window
// must answer: a frame waiting for that request could answer only after the request ended, so a
// hold during which a sample went and came back, with the hold still there before and after,
// shows the frame does not wait for it. Both are orders of events, not times, so that a machine
// under any load cannot fail the watch, nor a slow frame pass it.
class CResponsiveWatch
{
public:
    explicit CResponsiveWatch(HWND wnd) : m_thread([this, wnd]() { Run(wnd); }) {}
    ~CResponsiveWatch() { Stop(); }
    // Ends the watch; the number of samples the window never answered.
    int Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_misses;
    }
    int Samples() const { return m_samples; }
    // After Stop: the holds of the service that began and ended while the watch ran without a
    // sample answered within them.
    std::vector<int> HoldsNotAnsweredThrough() const
    {
        std::vector<int> missed;
        for (int number : m_seen)
            if (m_held.count(number) == 0 && m_answeredThrough.count(number) == 0)
                missed.push_back(number);
        return missed;
    }
    // After Stop: how many holds the watch saw.
    size_t Holds() const { return m_seen.size(); }

private:
    void Run(HWND wnd)
    {
        while (!m_stop)
        {
            ++m_samples;
            const std::set<int> before = HeldRequests();
            const bool answered = CProgramSession::Responds(wnd);
            m_held = HeldRequests();
            m_seen.insert(before.begin(), before.end());
            m_seen.insert(m_held.begin(), m_held.end());
            if (!answered)
                ++m_misses;
            else
                for (int number : before)
                    if (m_held.count(number) != 0)
                        m_answeredThrough.insert(number);
            Sleep(100);
        }
    }

    std::atomic<bool> m_stop{false};
    std::atomic<int> m_samples{0};
    std::atomic<int> m_misses{0};
    // Read after the thread has ended.
    std::set<int> m_seen;             // every hold seen
    std::set<int> m_held;             // those held at the last sample
    std::set<int> m_answeredThrough;  // those a sample was answered within
    std::thread m_thread;
};

// The quote server's control connection: its port is in quote.port (peer_pair.py), while the

inline std::unique_ptr<QuoteControl> ConnectQuoteControl()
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
inline size_t CountWithForm(const char* path, const char* key, const std::string& value)
{
    size_t count = 0;
    for (const Json::Value& entry : sim::LogOf(path))
        count += FormValue(entry, key) == value ? 1 : 0;
    return count;
}

// Entries of a path logged after the first `skip` ones that were answered normally.
inline size_t AnsweredAfter(const char* path, size_t skip)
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
} // namespace palvex_fault_test
