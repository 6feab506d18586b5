// The client's engine against a misbehaving service: retries, failures, time-outs, the order of
// delivery across threads, and stopping the client while it sends.
#include "SimPeer.h"

#include <gtest/gtest.h>

#include <thread>

using sim::T_Session;

namespace {

class FaultTest : public sim::CLoggedInTest
{
protected:
    void SetUp() override
    {
        sim::CLoggedInTest::SetUp();
        if (HasFatalFailure())
            return;
        // Short waits, so that a stalled service fails an attempt within the test's time. An
        // answer the service makes at once comes well within them.
        SetHttpClientTimeouts(m_client, 3000, 3000, 1500, 3000);
        sim::Control("reset");
    }

    // The client's own waits (10 s, 30 s, 30 s, 60 s), for a test whose service answers after
    // real work or on purpose late: its outcome must not turn on how fast the machine is.
    void UseDefaultTimeouts() { SetHttpClientTimeouts(m_client, 10000, 30000, 30000, 60000); }

    void TearDown() override
    {
        // Ends an answer still trickling in, so that a client that waits for it can be released.
        sim::Control("reset");
        sim::CLoggedInTest::TearDown();
    }

    void SendHolds()
    {
        CReqQueryHold r;
        sim::Stamp(r, m_session);
        r.m_subAccount = L"10010001";
        m_client->SendRequest(&r);
    }

    void SendOrder()
    {
        CReqBuySellTrade r;
        sim::Stamp(r, m_session);
        r.m_subAccount = L"10010001";
        r.m_ocType = L"1";
        r.m_orderType = L"1";
        r.m_repairType = L"0";
        r.m_marketId = L"2001";
        r.m_contractCode = L"cu2407";
        r.m_bsType = L"S";
        r.m_volume = L"1";
        r.m_price = L"78500";
        m_client->SendRequest(&r);
    }

    void SendCancel()
    {
        CReqCancelOrder r;
        sim::Stamp(r, m_session);
        r.m_subAccount = L"10010001";
        r.m_orderId = L"50003";
        m_client->SendRequest(&r);
    }

    void SendClose()
    {
        CReqCloseOrder r;
        sim::Stamp(r, m_session);
        m_client->SendRequest(&r);
    }

    void SendMarketData()
    {
        CReqMarketData r;
        sim::Stamp(r, m_session);
        r.m_marketIds = L"2003";
        m_client->SendRequest(&r);
    }
};

const char kHolds[] = "/monitor/trade/query_holds";

struct T_Scenario
{
    const char* name;
    const char* path;
    const char* steps;     // the service's behaviour per attempt
    int attempts;          // requests the service received
    int code;              // of the delivered answer
    const char* message;   // UTF-8; null: not compared
    size_t rows;           // hold rows (for the holds query)
};

const char kNumberAsText[] = "{\"code\":0,\"message\":\"\",\"result\":{\"list\":[{\"holdVolume\":\"3\"}]}}";

const T_Scenario kScenarios[] = {
    {"answered at once", kHolds, "[]", 1, 0, "成功", 3},
    {"refused once, then answered", kHolds, "[{\"do\":\"refuse\"}]", 2, 0, "成功", 3},
    {"reset within the body, then answered: only the second answer counts", kHolds,
     "[{\"do\":\"reset_mid_body\"}]", 2, 0, "成功", 3},
    {"error status with a body is read like any answer", kHolds, "[{\"do\":\"status_500\"}]", 1, 0, "成功", 3},
    {"stalled once, then answered", kHolds, "[{\"do\":\"hang\"}]", 2, 0, "成功", 3},
    {"closed within the body, then answered", kHolds, "[{\"do\":\"close_mid_body\"}]", 2, 0, "成功", 3},
    // Refused from its announced length, and not asked for again: it would come back as large.
    {"answer beyond the size bound", kHolds, "[{\"body_bytes\":67108865}]", 1, -8888, "查询持仓發送數據失敗!", 0},
    // Refused from the length alone, before the service could make such a body at all.
    {"answer announced far beyond the size bound", kHolds, "[{\"body_bytes\":1099511627776}]", 1, -8888,
     "查询持仓發送數據失敗!", 0},
    // A byte a second, never the whole answer: each wait for data ends in time, the answer never
    // does. Given up after the whole answer's time, like a stalled one.
    {"trickling three times", kHolds, "[{\"do\":\"trickle\"},{\"do\":\"trickle\"},{\"do\":\"trickle\"}]", 3,
     -8888, "查询持仓發送數據失敗!", 0},
    {"refused three times", kHolds, "[{\"do\":\"refuse\"},{\"do\":\"refuse\"},{\"do\":\"refuse\"}]", 3, -8888,
     "查询持仓發送數據失敗!", 0},
    {"stalled three times", kHolds, "[{\"do\":\"hang\"},{\"do\":\"hang\"},{\"do\":\"hang\"}]", 3, -8888,
     "查询持仓發送數據失敗!", 0},
    {"answer not JSON", kHolds, "[{\"do\":\"non_json\"}]", 1, -1, "<html><body>502 Bad Gateway</body></html>", 0},
    {"answer not Base64", kHolds, "[{\"do\":\"bad_base64\"}]", 1, -1, nullptr, 0},
    {"answer not encrypted", kHolds, "[{\"do\":\"plain_json\"}]", 1, -1, nullptr, 0},
    {"code given as text", kHolds, "[{\"answer\":{\"code\":\"0\",\"message\":\"m\",\"result\":{\"list\":[{}]}}}]", 1,
     -1, "m", 0},
    {"service code with a result", kHolds,
     "[{\"answer\":{\"code\":5,\"message\":\"忙\",\"result\":{\"list\":[{}]}}}]", 1, 5, "忙", 0},
    {"number given as text", kHolds,
     "[{\"answer_text\":\"{\\\"code\\\":0,\\\"message\\\":\\\"\\\",\\\"result\\\":{\\\"list\\\":[{\\\"holdVolume\\\":\\\"3\\\"}]}}\"}]",
     1, -1, kNumberAsText, 0},
    // Requests that change an account: an attempt that may have reached the service is final.
    {"order with a broken answer is not sent again", "/monitor/trade/create_order",
     "[{\"do\":\"reset_mid_body\"}]", 1, -8888, "交易發送數據失敗!", 0},
    {"order refused after it was read is not sent again", "/monitor/trade/create_order", "[{\"do\":\"refuse\"}]", 1,
     -8888, "交易發送數據失敗!", 0},
    {"order without an answer in time is not sent again", "/monitor/trade/create_order", "[{\"do\":\"hang\"}]", 1,
     -8888, "交易發送數據失敗!", 0},
    {"order whose answer trickles in is not sent again", "/monitor/trade/create_order", "[{\"do\":\"trickle\"}]", 1,
     -8888, "交易發送數據失敗!", 0},
    {"cancel refused after it was read is not sent again", "/monitor/trade/cancel_order", "[{\"do\":\"refuse\"}]", 1,
     -8888, "撤单發送數據失敗!", 0},
    {"close refused after it was read is not sent again", "/monitor/trade/close_order", "[{\"do\":\"refuse\"}]", 1,
     -8888, "平仓發送數據失敗!", 0},
    {"close answered keeps its initial state", "/monitor/trade/close_order", "[]", 1, -1, "", 0},
};

TEST_F(FaultTest, Scenarios)
{
    for (const T_Scenario& s : kScenarios)
    {
        SCOPED_TRACE(s.name);
        sim::Control("reset", "{\"data\": true}");
        sim::Plan(s.path, s.steps);
        const size_t before = m_notify.Calls().size();
        const std::string path = s.path;
        if (path == kHolds)
            SendHolds();
        else if (path == "/monitor/trade/create_order")
            SendOrder();
        else if (path == "/monitor/trade/cancel_order")
            SendCancel();
        else
            SendClose();
        ASSERT_TRUE(m_notify.WaitFor(before + 1));

        const T_Call call = m_notify.Calls().back();
        EXPECT_EQ(s.code, call.code);
        if (s.message)
        {
            EXPECT_EQ(std::string(s.message), sim::Utf8(call.message));
        }
        if (path == kHolds)
        {
            EXPECT_EQ(s.rows, m_notify.holds.back().list.size());
        }
        EXPECT_EQ(static_cast<unsigned>(s.attempts), sim::LogOf(s.path).size());
    }
}

TEST_F(FaultTest, CharactersWithBackslashTrailBytesSurvive)
{
    // In GBK, the second byte of 運, 誠 and 錦 is 0x5C, the JSON escape character.
    sim::Plan(kHolds, "[{\"answer\":{\"code\":0,\"message\":\"運\",\"result\":{\"list\":"
                      "[{\"contractName\":\"運誠錦\\\"1\",\"holdVolume\":7}]}}}]");
    SendHolds();
    ASSERT_TRUE(m_notify.WaitFor(m_notify.Calls().size() + 1));
    const CRespQueryHold& r = m_notify.holds.back();
    EXPECT_EQ(0, r.code);
    EXPECT_EQ(std::string("運"), sim::Utf8(r.message));
    ASSERT_EQ(1u, r.list.size());
    EXPECT_EQ(std::string("運誠錦\"1"), sim::Utf8(r.list[0].contractName));
    EXPECT_EQ(7, r.list[0].holdVolume);
}

// A list of 10,000 rows (several MB on the wire, read in many pieces) arrives whole.
TEST_F(FaultTest, LargeListAnswerArrivesWhole)
{
    const int rows = 10000;
    std::string answer = "{\"code\":0,\"message\":\"成功\",\"result\":{\"list\":[";
    for (int i = 0; i < rows; ++i)
    {
        answer += i ? "," : "";
        answer += "{\"contractName\":\"沪铜2407\",\"contractCode\":\"cu" + std::to_string(i) +
                  "\",\"direction\":\"B\",\"holdVolume\":" + std::to_string(i) +
                  ",\"openPrice\":78120.0,\"holdPrice\":78480.0,\"marginFunds\":117720.0,\"hqCode\":\"CU2407\","
                  "\"marketId\":\"2001\"}";
    }
    answer += "]}}";
    sim::Plan(kHolds, "[{\"answer\":" + answer + "}]");
    UseDefaultTimeouts();
    SendHolds();
    ASSERT_TRUE(m_notify.WaitFor(m_notify.Calls().size() + 1, 60000));
    const CRespQueryHold& r = m_notify.holds.back();
    EXPECT_EQ(0, r.code);
    ASSERT_EQ(static_cast<size_t>(rows), r.list.size());
    EXPECT_EQ(std::string("cu0"), sim::Utf8(r.list[0].contractCode));
    EXPECT_EQ(std::string("cu9999"), sim::Utf8(r.list[rows - 1].contractCode));
    EXPECT_EQ(rows - 1, r.list[rows - 1].holdVolume);
    EXPECT_EQ(1u, sim::LogOf(kHolds).size());
}

TEST_F(FaultTest, UnreachableServiceGivesTransportFailure)
{
    m_client->SetServer(L"http://127.0.0.1:1");
    SendHolds();
    ASSERT_TRUE(m_notify.WaitFor(m_notify.Calls().size() + 1));
    const T_Call call = m_notify.Calls().back();
    EXPECT_EQ(108, call.type);
    EXPECT_EQ(-8888, call.code);
    EXPECT_EQ(std::string("查询持仓發送數據失敗!"), sim::Utf8(call.message));
    EXPECT_TRUE(m_notify.holds.back().list.empty());
}

TEST_F(FaultTest, RequestsFromTwoThreadsAreAnsweredOneAtATimeInQueueOrder)
{
    const size_t before = m_notify.Calls().size();
    const size_t traceBefore = m_notify.Trace().size();
    // Each slot holds the worker a little, so an overlap of two calls could show.
    m_notify.m_inSlot = [](int) { Sleep(100); };
    HANDLE first = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE second = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread a([&] {
        CReqQueryPrimaryFund r;
        sim::Stamp(r, m_session);
        m_client->SendRequest(&r);
        SetEvent(first);
        WaitForSingleObject(second, 30000);
        CReqQueryDeal d;
        sim::Stamp(d, m_session);
        d.m_subAccount = L"10010002";
        m_client->SendRequest(&d);
    });
    std::thread b([&] {
        WaitForSingleObject(first, 30000);
        SendHolds();
        SetEvent(second);
    });
    a.join();
    b.join();
    ASSERT_TRUE(m_notify.WaitFor(before + 3));
    CloseHandle(first);
    CloseHandle(second);

    const std::vector<T_Call> calls = m_notify.Calls();
    EXPECT_EQ(106, calls[before].type);
    EXPECT_EQ(108, calls[before + 1].type);
    EXPECT_EQ(110, calls[before + 2].type);
    for (size_t i = before; i < calls.size(); ++i)
    {
        EXPECT_EQ(calls[before].thread, calls[i].thread);
        EXPECT_NE(GetCurrentThreadId(), calls[i].thread);
    }
    const std::vector<int> trace = m_notify.Trace();
    const std::vector<int> expected = {106, -106, 108, -108, 110, -110};
    EXPECT_EQ(expected, std::vector<int>(trace.begin() + traceBefore, trace.end()));
    const Json::Value log = sim::Log();
    ASSERT_EQ(3u, log.size());
    EXPECT_EQ("/monitor/user/query_primary_funds", log[0]["path"].asString());
    EXPECT_EQ(kHolds, log[1]["path"].asString());
    EXPECT_EQ("/monitor/trade/query_deals", log[2]["path"].asString());
}

TEST_F(FaultTest, ReleaseWhileSendingDeliversTheRequestInHandOnly)
{
    // Held far below the receive time-out, so that there is one attempt, and long enough for the
    // test to see it arrive and release the client meanwhile.
    UseDefaultTimeouts();
    sim::Plan(kHolds, "[{\"delay_ms\": 3000}]");
    const size_t before = m_notify.Calls().size();
    SendHolds();
    SendMarketData();
    SendCancel();
    // Wait until the service holds the first request.
    for (int i = 0; i < 300 && sim::LogOf(kHolds).size() == 0; ++i)
        Sleep(20);
    ASSERT_EQ(1u, sim::LogOf(kHolds).size());
    m_client->Release();
    m_client = nullptr;

    const std::vector<T_Call> calls = m_notify.Calls();
    ASSERT_EQ(before + 1, calls.size());
    EXPECT_EQ(108, calls.back().type);
    EXPECT_EQ(0, calls.back().code);
    Sleep(500);
    const Json::Value log = sim::Log();
    ASSERT_EQ(1u, log.size());
    EXPECT_EQ(kHolds, log[0]["path"].asString());
    EXPECT_EQ(before + 1, m_notify.Calls().size());
}

TEST_F(FaultTest, ClientWithoutNotifierSendsAndDropsAnswers)
{
    CHttpReqClient* silent = CreateHttpDataClient();
    ASSERT_NE(nullptr, silent);
    silent->SetNotifyer(nullptr);
    silent->SetServer(sim::BaseUrl());
    CReqMarketData r;
    sim::Stamp(r, m_session);
    EXPECT_EQ(1, silent->SendRequest(&r));
    EXPECT_EQ(0, silent->SendRequest(nullptr));
    for (int i = 0; i < 300 && sim::Log().size() == 0; ++i)
        Sleep(20);
    silent->Release();
    EXPECT_EQ(1u, sim::Log().size());
}

TEST_F(FaultTest, NullNotifierKeepsTheOneSet)
{
    m_client->SetNotifyer(nullptr);
    const size_t before = m_notify.Calls().size();
    SendMarketData();
    ASSERT_TRUE(m_notify.WaitFor(before + 1));
    EXPECT_EQ(118, m_notify.Calls().back().type);
    EXPECT_EQ(3u, m_notify.marketData.back().list.size());
}

// A request of a type the client has no answer for.
class CReqUnknown : public CReqDataBase
{
public:
    CReqUnknown()
    {
        m_path = L"/monitor/unknown";
        m_description = L"unknown";
        m_reqType = 150;
    }
    void PackSendDataFomat(std::string& body) override { body = "a=1"; }
};

TEST_F(FaultTest, UnknownTypeIsSentButNothingIsDelivered)
{
    const size_t before = m_notify.Calls().size();
    CReqUnknown unknown;
    sim::Stamp(unknown, m_session);
    m_client->SendRequest(&unknown);
    SendMarketData();
    ASSERT_TRUE(m_notify.WaitFor(before + 1));
    Sleep(200);
    ASSERT_EQ(before + 1, m_notify.Calls().size());
    EXPECT_EQ(118, m_notify.Calls().back().type);
    EXPECT_EQ(1u, sim::LogOf("/monitor/unknown").size());
}

} // namespace
