// Palvex.exe signed in against both simulated peers, then the monitoring service misbehaves: on
// the operator's trades alone, then on every path for a while. For each fault: the frame keeps
// answering within a second, the operator sees what the program shows for it, no order, force
// close or cancel reaches the service twice, and the program recovers when the service behaves
// again. A picture of the frame is saved for every scenario (fault_*.png in the test's folder).
#include "session/PeerFaultFixture.h"

namespace
{
using namespace palvex_fault_test;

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
    EXPECT_EQ(0, watch.Stop()) << "the frame answered every one of " << watch.Samples() << " samples";
    for (int hold : watch.HoldsNotAnsweredThrough())
        ADD_FAILURE() << "the frame did not answer while the service held request " << hold << " unanswered";
    if (fault.step != nullptr && std::string(fault.step).find("hang") != std::string::npos)
    {
        EXPECT_GT(watch.Holds(), 0u) << "the service held the program's requests unanswered";
    }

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
} // namespace
