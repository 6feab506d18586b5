// The trading-answer hub: the handshake, listeners, boxes, rights, the market-data cache and the
// periodic queries, against the simulated monitoring service.
#include "HubFixture.h"

#include "app/Handshake.h"

#include <Orvane/ReqAccount.h>
#include <Orvane/ReqTrade.h>

#include <algorithm>
#include <future>
#include <thread>

using namespace palvex_test;

namespace
{

// Runs f on a thread of its own, as the client's worker would call the manager.
void OnWorker(const std::function<void()>& f)
{
    // The join returns after f has finished, so f may capture the caller's locals by reference and
    // the manager's worker-side effects can be checked at once. What the hub hands to the
    // user-interface thread still needs pumping.
    std::thread worker(f);
    worker.join();
}

// Whether another thread can take the manager's lock (through a reader) within a second.
bool LockIsFree(CHttpDataManager& hub)
{
    // The reader runs on another thread because a lock that its owner may take again would let the
    // calling thread through and prove nothing.
    auto reader = std::async(std::launch::async, [&] { return hub.GetHeadToken(); });
    // A timeout here means the reader is still blocked after a second, which counts as a held
    // lock.
    return reader.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
}

} // namespace

// Splits the handshake into its two halves. The flag, the token and the session key are set on the
// worker, so the wait can succeed without a message loop; the notification to listeners (type 101)
// is delivered later, by the pump.
TEST_F(HubTest, HandshakeAnswerSetsTheFlagOnTheWorker)
{
    ASSERT_FALSE(m_hub->IsHeadTokenReceived());
    // The test thread does not pump while it waits, as start-up does not.
    ASSERT_TRUE(Handshake());
    EXPECT_EQ(32u, m_hub->GetSessionKey().size());
    // Nothing has been pumped up to here, so a count of 1 would mean that the worker had called
    // the listener itself.
    EXPECT_EQ(0, m_listener.Count(101)) << "listeners hear it only on the user-interface thread";

    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(101) == 1; }));
    EXPECT_EQ(0, m_listener.Last(101)->code);
    EXPECT_EQ(m_uiThread, m_listener.Last(101)->thread);

    const Json::Value entry = sim::LogOf("/gateway/param/save_key")[0];
    EXPECT_EQ(Json::Value(), entry["error"]) << "the service deciphered the session key";
}

TEST_F(HubTest, HandshakeTransportFailureStillEndsTheWait)
{
    // The fresh manager takes the place of the fixture's, so the listener has to be registered
    // again; the old registration went with the old manager.
    m_hub.reset(new CHttpDataManager);
    ASSERT_TRUE(m_hub->Open(L"http://127.0.0.1:1"));
    m_hub->AddListener(&m_listener);
    RequestHeadToken(*m_hub, sim::Control("public_key"));
    // 600 steps of 100 ms allow up to 60 seconds for the connection to fail. True means that an
    // answer came, not that it was a good one, hence the check of the token below.
    ASSERT_TRUE(WaitForHeadToken(*m_hub, 600, 100)) << "a failed answer sets the flag too";
    EXPECT_TRUE(m_hub->GetHeadToken().IsEmpty());
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(101) == 1; }));
    // -8888 is the code that listeners get when the request failed in transport and there is no
    // code from the service.
    EXPECT_EQ(-8888, m_listener.Last(101)->code);
}

// The planned delay of 8000 ms is longer than the default wait, which must give up on its own. The
// bounds of 5000 and 7500 ms both lie below the delay, so a wait that had been ended by the answer
// would fail the upper one.
TEST_F(HubTest, HandshakeWithoutAnswerWithinTheWaitFails)
{
    sim::Plan("/gateway/param/save_key", R"([{"delay_ms": 8000}])");
    const DWORD start = GetTickCount();
    RequestHeadToken(*m_hub, sim::Control("public_key"));
    EXPECT_FALSE(WaitForHeadToken(*m_hub));
    const DWORD waited = GetTickCount() - start;
    EXPECT_GE(waited, 5000u);
    EXPECT_LT(waited, 7500u);
    // Giving up does not cancel the request: the manager still takes the answer when it comes and
    // sets the flag then.
    ASSERT_TRUE(PumpUntil([&] { return m_hub->IsHeadTokenReceived(); })) << "the late answer still arrives";
}

// A refusal is an answer, so the wait returns true. Callers have to look at the token as well to
// learn whether the handshake succeeded.
TEST_F(HubTest, RefusedHandshakeLeavesTheTokenEmpty)
{
    RequestHeadToken(*m_hub, "not a key");
    ASSERT_TRUE(WaitForHeadToken(*m_hub));
    EXPECT_TRUE(m_hub->GetHeadToken().IsEmpty());
}

// The handshake wait ends on the answer itself, not at a step of its own: an answer that came
// before the wait, or that the worker delivers while it waits, successful or failed, ends a wait
// whose one step is ten minutes long at once; a dropped (null) answer or none leaves it to run
// out, false. The manager here has no client: the answers come only from the test.
TEST_F(HubTest, HandshakeWaitEndsOnTheAnswer)
{
    // When the answer is delivered in relation to the start of the wait.
    enum E_When
    {
        Before,
        DuringWait,
        Never,
    };
    // One way for the wait to end. The longest wait is maxSleeps times sleepMs: 1 x 600000 ms is
    // ten minutes for the cases that an answer must end, 3 x 100 ms is 300 ms for those that must
    // run out.
    struct Case
    {
        const char* what;
        E_When when;
        // True delivers a null pointer in place of the answer, which must leave the flag unset.
        bool nullAnswer;
        int code;
        int maxSleeps;
        DWORD sleepMs;
        bool expected;
    } cases[] = {
        {"answer before the wait", Before, false, 0, 1, 600000, true},
        {"answer while waiting", DuringWait, false, 0, 1, 600000, true},
        {"failed answer while waiting", DuringWait, false, -8888, 1, 600000, true},
        {"dropped answer while waiting", DuringWait, true, 0, 3, 100, false},
        {"no answer", Never, false, 0, 3, 100, false},
    };
    for (const Case& c : cases)
    {
        // The flag stays set once an answer has come, so each case needs a manager that has not
        // had one.
        m_hub.reset(new CHttpDataManager);
        CRespHeadToken answer;
        answer.code = c.code;
        answer.result = c.code == 0 ? L"head-token" : L"";
        // The hub is called on a thread of its own, as in use. OnWorker joins that thread, so the
        // pointer to the local answer stays valid throughout the call.
        auto deliver = [&] { OnWorker([&] { m_hub->OnHeadToken(c.nullAnswer ? nullptr : &answer); }); };
        if (c.when == Before)
            deliver();
        // The wait gets its own thread so that this one can deliver meanwhile. In the DuringWait
        // cases the answer may come just before the waiter begins or after it has gone to sleep;
        // both orders must end the wait.
        auto waiter = std::async(std::launch::async, [&] { return WaitForHeadToken(*m_hub, c.maxSleeps, c.sleepMs); });
        if (c.when == DuringWait)
            deliver();
        // Far inside a ten-minute step: only an answer can have ended the wait by then.
        ASSERT_EQ(std::future_status::ready, waiter.wait_for(std::chrono::seconds(60))) << c.what;
        EXPECT_EQ(c.expected, waiter.get()) << c.what;
        // The result of the wait and the flag must agree: true with an answer, false when it was
        // null or never came.
        EXPECT_EQ(c.expected, m_hub->IsHeadTokenReceived()) << c.what;
    }
}

// Registration is a set: adding a listener twice or removing an unknown one changes nothing. The
// same answer object is delivered twice, with the second listener removed in between, and counted
// as two answers of type 104.
TEST_F(HubTest, ListenersAreCalledOncePerAnswerWhileRegistered)
{
    CRecordingListener second;
    m_hub->AddListener(&second);
    m_hub->AddListener(&m_listener);   // added twice: still called once
    CRecordingListener stranger;
    m_hub->RemoveListener(&stranger);  // never added: nothing changes

    CRespRefreshToken answer;
    answer.code = 0;
    OnWorker([&] { m_hub->OnRefreshToken(&answer); });
    ASSERT_TRUE(PumpUntil([&] { return second.Count(104) == 1; }));
    EXPECT_EQ(1, m_listener.Count(104));
    EXPECT_EQ(m_uiThread, second.Last(104)->thread);

    m_hub->RemoveListener(&second);
    OnWorker([&] { m_hub->OnRefreshToken(&answer); });
    // Waiting for the remaining listener's second call proves that the answer was handed out;
    // without that the unchanged count of the removed one would show nothing.
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(104) == 2; }));
    EXPECT_EQ(1, second.Count(104)) << "a removed listener is not called";
    EXPECT_EQ(0, stranger.Count(104));
}

// The fixture's listener comes first in the order of registration and removes the later one while
// the same answer is being handed out. A hub that walked a copy of its list without looking again
// would still call the removed listener, which might be destroyed by then.
TEST_F(HubTest, AListenerRemovedByAnEarlierOneIsNotCalled)
{
    CRecordingListener later;
    m_hub->AddListener(&later);
    // The removal happens inside the callback, so the hub must also put up with its list changing
    // under the loop.
    m_listener.onHeard = [&](int) { m_hub->RemoveListener(&later); };
    CRespUserLogOut answer;
    OnWorker([&] { m_hub->OnUserLogOut(&answer); });
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(105) == 1; }));
    EXPECT_EQ(0, later.Count(105));
}

// Listeners call back into the hub for cached values and may take long. If the lock were held
// around the callback, the worker and other readers would have to wait for it.
TEST_F(HubTest, NoLockIsHeldWhileAListenerRuns)
{
    bool free = false;
    // The check has to run inside the callback; once the pump has returned, the lock would be free
    // in either case.
    m_listener.onHeard = [&](int) { free = LockIsFree(*m_hub); };
    CRespQuerySubFund answer;
    OnWorker([&] { m_hub->OnQuerySubFund(&answer); });
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(107) == 1; }));
    EXPECT_TRUE(free);
}

// The handshake gives 101 and the login 100 and 102, then the two queries give 106 and 118.
// Waiting for 118, the last one asked, means that the earlier answers must be in the record
// already.
TEST_F(HubTest, AnswersReachListenersOnTheUiThreadInRequestOrder)
{
    ASSERT_TRUE(Handshake());
    ASSERT_TRUE(Login());
    CReqQueryPrimaryFund funds;
    funds.m_token = m_hub->GetLoginToken();
    funds.m_currencyType = 0;
    m_hub->SendWithToken(&funds);
    CReqMarketData market;
    market.m_marketIds = L"2001";
    m_hub->SendWithToken(&market);
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(118) == 1; }));
    std::vector<int> order;
    for (const T_Heard& h : m_listener.heard)
    {
        order.push_back(h.type);
        EXPECT_EQ(m_uiThread, h.thread) << h.type;
    }
    // The whole record is compared, so a duplicate or an unexpected answer fails the test as well
    // as a wrong order.
    EXPECT_EQ((std::vector<int>{101, 100, 102, 106, 118}), order);
    EXPECT_EQ(0, m_listener.Last(106)->code);
}

namespace
{

// One answer given to the hub and the box it should cause. Text and owner both depend on the type,
// the code and whether a frame window is set.
struct BoxCase
{
    const char* label;
    bool frame;
    int type;           // 104, 113, 116 or 117
    int code;
    const char* box;    // null: no box
    // Rows without a text of their own use this one, so a box that repeats the answer's message
    // can be told from a box with a fixed text.
    const wchar_t* message = L"the service's text";
};

} // namespace

// The lost connection (104 with -9999) is shown even without a frame, and then has no owner. Trade
// boxes need a frame: 116 with code 7 shows the service's text with one and nothing without. Of
// the successful trades, the close alone gets a box.
TEST_F(HubTest, BoxesAreShownOnTheUiThreadBeforeTheListeners)
{
    const BoxCase cases[] = {
        {"connection lost, no frame", false, 104, -9999, "监控端与服务器连接中断，请关闭程序，重新登陆！"},
        {"connection lost, frame", true, 104, -9999, "监控端与服务器连接中断，请关闭程序，重新登陆！"},
        {"token refreshed", true, 104, 0, nullptr},
        {"order failed, no frame", false, 113, 7, nullptr},
        {"order failed", true, 113, 7, "the service's text"},
        {"order placed", true, 113, 0, nullptr},
        {"close failed", true, 116, 7, "the service's text"},
        {"closed", true, 116, 0, "平仓成功!"},
        {"close failed, no frame", false, 116, 7, nullptr},
        {"cancel failed", true, 117, 7, "the service's text"},
        {"cancelled", true, 117, 0, nullptr},
        // An answer that could not be read (no text): the outcome is unknown, and said so.
        {"order answer unread", true, 113, -1, "委托结果未知，请查看当日委托!", L""},
        {"cancel answer unread", true, 117, -1, "撤单结果未知，请查看当日委托!", L""},
    };
    // A real window, never made visible, so that the owner passed to the box is a valid handle
    // that can be compared.
    const HWND frame = CreateWindowW(L"STATIC", L"frame", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    bool lockFree = true;
    // The results are combined with "and", so one box shown under the lock fails the check after
    // the loop, whichever case it was.
    s_onBox = [&] { lockFree = lockFree && LockIsFree(*m_hub); };
    for (const BoxCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        s_boxes.clear();
        m_listener.heard.clear();
        // No case can produce 99, so a value left over from before the listener ran cannot be
        // taken for a correct count.
        size_t boxesWhenHeard = 99;
        // Notes how many boxes existed when the listener was called: 1 if the box came first, 0 if
        // the listener did.
        m_listener.onHeard = [&](int) { boxesWhenHeard = s_boxes.size(); };
        m_hub->SetFrameWnd(c.frame ? frame : nullptr);
        // Each answer is a local that is gone when this function returns, before the pump delivers
        // anything. The hub therefore cannot pass the worker's pointer on to the user-interface
        // thread.
        OnWorker([&] {
            const CString text = c.message;
            if (c.type == 104)
            {
                CRespRefreshToken r;
                r.code = c.code;
                m_hub->OnRefreshToken(&r);
            }
            else if (c.type == 113)
            {
                CRespBuySellTrade r;
                r.code = c.code;
                r.message = text;
                m_hub->OnBuySellTrade(&r);
            }
            else if (c.type == 116)
            {
                CRespCloseOrder r;
                r.code = c.code;
                r.message = text;
                m_hub->OnCloseOrder(&r);
            }
            else
            {
                CRespCancelOrder r;
                r.code = c.code;
                r.message = text;
                m_hub->OnCancelOrder(&r);
            }
        });
        ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(c.type) == 1; })) << "the listeners hear every answer";
        if (c.box == nullptr)
        {
            EXPECT_TRUE(s_boxes.empty());
            // The listeners have been called by now and the box comes before them, so an empty
            // list here means that no box will follow.
            continue;
        }
        ASSERT_EQ(1u, s_boxes.size());
        EXPECT_EQ(c.box, s_boxes[0].text);
        EXPECT_EQ("提示", s_boxes[0].caption);
        EXPECT_EQ(c.frame ? frame : nullptr, s_boxes[0].owner);
        EXPECT_EQ(m_uiThread, s_boxes[0].thread);
        EXPECT_EQ(1u, boxesWhenHeard) << "the box comes before the listeners";
    }
    EXPECT_TRUE(lockFree) << "no lock is held while a box is shown";
    DestroyWindow(frame);
}

// The box must not depend on somebody listening: with the list empty, the answer still has to
// reach the user-interface thread. There is no listener to count by, so the pump waits for the box
// itself.
TEST_F(HubTest, ConnectionLostBoxWithoutAnyListener)
{
    m_hub->RemoveListener(&m_listener);
    CRespRefreshToken r;
    r.code = -9999;
    OnWorker([&] { m_hub->OnRefreshToken(&r); });
    ASSERT_TRUE(PumpUntil([&] { return !s_boxes.empty(); }));
    EXPECT_EQ("监控端与服务器连接中断，请关闭程序，重新登陆！", s_boxes[0].text);
}

// Rights are found by exact comparison with the service's keys, including its spelling "colose".
// For example, "monitor:open:hold" turns on right 1 alone, while "Monitor:Open:Hold" turns on
// none. Until an answer is cached, every right asked for is refused.
TEST_F(HubTest, RightsComeFromTheCachedRightsAnswer)
{
    struct Case
    {
        const char* label;
        // The list alone cannot tell "no answer yet" from "an answer without rights"; the answered
        // flag does.
        std::vector<const wchar_t*> values;   // empty with answered=false: no answer yet
        bool answered;
        bool expected[4];                     // rights 0 to 3
    };
    const Case cases[] = {
        {"no answer yet", {}, false, {false, false, false, false}},
        {"opening only", {L"monitor:open:hold"}, true, {false, true, false, false}},
        {"letter case differs", {L"Monitor:Open:Hold"}, true, {false, false, false, false}},
        {"all three", {L"monitor:modify:hold", L"monitor:open:hold", L"monitor:colose:hold"}, true, {true, true, true, false}},
        {"the corrected spelling is not the service's key", {L"monitor:close:hold"}, true, {false, false, false, false}},
        {"empty list", {}, true, {false, false, false, false}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // A new manager has no rights cached, so those of the previous case cannot leak into this
        // one.
        m_hub.reset(new CHttpDataManager);
        if (c.answered)
        {
            CRespUserRights rights;
            rights.code = 0;
            for (const wchar_t* value : c.values)
            {
                T_UserRight row;
                row.value = value;
                rights.rightList.push_back(row);
            }
            OnWorker([&] { m_hub->OnUserRights(&rights); });
        }
        for (int right = 0; right < 4; ++right)
            EXPECT_EQ(c.expected[right], m_hub->HasRight(right)) << "right " << right;
        // A number outside the known rights is refused, as 3 is in the table, even when all three
        // rights are granted.
        EXPECT_FALSE(m_hub->HasRight(-1));
    }
}

// The same lookup with the service's real answer. Answers come in request order, so the
// market-data answer serves as the sign that the rights are cached.
TEST_F(HubTest, RightsOfALoggedInOperator)
{
    ASSERT_TRUE(Handshake());
    ASSERT_TRUE(Login());
    CReqUserRights rights;
    rights.m_token = m_hub->GetLoginToken();
    m_hub->SendWithToken(&rights);
    CReqMarketData after;   // its answer comes after the rights answer
    m_hub->SendWithToken(&after);
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(118) == 1; }));
    EXPECT_TRUE(m_hub->HasRight(CHttpDataManager::RightModifyHold));
    EXPECT_TRUE(m_hub->HasRight(CHttpDataManager::RightOpenHold));
    EXPECT_TRUE(m_hub->HasRight(CHttpDataManager::RightCloseHold));
}

// Successful market data replaces the cache and a failed answer leaves it alone, so screens keep
// their last prices through a short outage. Comparing the shared pointers shows more than equal
// contents: it is still the same object, not a new one with the same rows.
TEST_F(HubTest, AFailedMarketDataAnswerKeepsTheCachedRows)
{
    ASSERT_TRUE(Handshake());
    CReqMarketData request;
    request.m_marketIds = L"2001,2002";
    m_hub->SendWithToken(&request);
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(118) == 1; }));
    // Held by value as the reference for the later comparisons, whatever happens to the cache.
    const CRespMarketData first = m_hub->GetMarketData();
    ASSERT_EQ(0, first.code);
    ASSERT_FALSE(first.list.empty());
    // Readers that run for every price share the rows instead of copying them.
    const std::shared_ptr<const CRespMarketData> shared = m_hub->GetMarketDataShared();
    ASSERT_NE(nullptr, shared);
    EXPECT_EQ(shared, m_hub->GetMarketDataShared());
    EXPECT_EQ(first.list.size(), shared->list.size());

    // A way for the query to fail, as steps for the simulated service, with the code that the
    // listeners should hear.
    struct Case
    {
        const char* label;
        const char* steps;
        int code;
    };
    const Case cases[] = {
        {"transport failure", R"([{"do": "refuse"}, {"do": "refuse"}, {"do": "refuse"}])", -8888},
        {"refused by the service", R"([{"answer": {"code": 5, "message": "busy"}}])", 5},
        {"not parsed", R"([{"do": "non_json"}])", -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The listener's count runs on through all cases, so each one waits for one more than it
        // found, not for a fixed number.
        const int before = m_listener.Count(118);
        sim::Plan("/monitor/trade/query_market_data", c.steps);
        m_hub->SendWithToken(&request);
        ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(118) == before + 1; }));
        EXPECT_EQ(c.code, m_listener.Last(118)->code) << "the listeners hear the failure";
        const CRespMarketData kept = m_hub->GetMarketData();
        // The listener has just heard the failure code, yet the cache still reports 0: the failed
        // answer is handed on without being stored.
        EXPECT_EQ(0, kept.code);
        EXPECT_EQ(first.list.size(), kept.list.size());
        EXPECT_EQ(shared, m_hub->GetMarketDataShared());
    }

    // A new answer replaces the shared rows; a reader that holds the old ones keeps them whole.
    CReqMarketData fewer;
    // One market instead of two gives fewer rows, which tells the new answer from the old one by
    // its size.
    fewer.m_marketIds = L"2001";
    const int before = m_listener.Count(118);
    m_hub->SendWithToken(&fewer);
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(118) == before + 1; }));
    const std::shared_ptr<const CRespMarketData> replaced = m_hub->GetMarketDataShared();
    EXPECT_NE(shared, replaced);
    EXPECT_LT(replaced->list.size(), first.list.size());
    // The old object must keep all its rows. If the hub refilled it in place, a reader in the
    // middle of a loop would see the list change.
    EXPECT_EQ(first.list.size(), shared->list.size());
}

// The delay of 1500 ms keeps the first query open while the timer asks again. Of the four calls
// for primary funds up to the check of the log, the first and the last go out, so the service sees
// two.
TEST_F(HubTest, APeriodicQueryIsNotQueuedWhileThePreviousWaits)
{
    ASSERT_TRUE(Handshake());
    ASSERT_TRUE(Login());
    sim::Plan("/monitor/user/query_primary_funds", R"([{"delay_ms": 1500}])");
    CReqQueryPrimaryFund primary;
    primary.m_token = m_hub->GetLoginToken();
    primary.m_currencyType = 0;
    CReqQuerySubFund sub;
    sub.m_token = m_hub->GetLoginToken();
    sub.m_currencyType = 0;
    sub.m_accountId = 1;

    EXPECT_TRUE(m_hub->SendPeriodic(&primary));
    EXPECT_FALSE(m_hub->SendPeriodic(&primary)) << "the first is still waiting";
    EXPECT_FALSE(m_hub->SendPeriodic(&primary));
    EXPECT_TRUE(m_hub->SendPeriodic(&sub)) << "another kind goes out";
    // Both kinds have to be answered before the next call; it would be turned down if the slow
    // first query were still open.
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(106) == 1 && m_listener.Count(107) == 1; }));
    EXPECT_TRUE(m_hub->SendPeriodic(&primary)) << "answered: the next one may go";
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(106) == 2; }));
    EXPECT_EQ(2u, sim::LogOf("/monitor/user/query_primary_funds").size());

    // A transport failure is an answer too: the query goes out again afterwards.
    sim::Plan("/monitor/user/query_primary_funds", R"([{"do": "refuse"}, {"do": "refuse"}, {"do": "refuse"}])");
    EXPECT_TRUE(m_hub->SendPeriodic(&primary));
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(106) == 3; }));
    EXPECT_EQ(-8888, m_listener.Last(106)->code);
    // If a failure left the query marked as waiting, the timer would be turned down from here on
    // and the window would never refresh again.
    EXPECT_TRUE(m_hub->SendPeriodic(&primary));
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(106) == 4; }));
}

namespace
{

// Sub-account and filter are the fields that these tests vary to make one orders query a different
// question from another.
CReqQueryEntrust OrdersQuery(const CString& token, const wchar_t* subAccount, int filter)
{
    CReqQueryEntrust request;
    request.m_token = token;
    request.m_subAccount = subAccount;
    request.m_type = filter;
    return request;
}

CReqQueryHold HoldsQuery(const CString& token, const wchar_t* subAccount)
{
    CReqQueryHold request;
    request.m_token = token;
    request.m_subAccount = subAccount;
    return request;
}

// Names the question of each answer it hears, among the requests it is given (by label), as
// the hub pairs them: "108 A", "106 funds tick 7" (with the answer's message unless it is the
// service's plain "成功"), "108 ?".
class CQuestionListener : public iHttpDataNotifyInterface
{
public:
    // The requests are kept as pointers and have to outlive the listener. Their order counts: the
    // first one that matches gives its label.
    CQuestionListener(CHttpDataManager& hub, std::vector<std::pair<std::string, CReqDataBase*>> named)
        : m_hub(hub), m_named(std::move(named))
    {
    }
    // The number given by each callback must equal the m_reqType of its request, or no label is
    // found and the answer is recorded as "?".
    void OnRefreshToken(CRespRefreshToken* r) override { Record(104, r); }
    void OnQueryPrimaryFund(CRespQueryPrimaryFund* r) override { Record(106, r); }
    void OnQuerySubFund(CRespQuerySubFund* r) override { Record(107, r); }
    void OnQueryHold(CRespQueryHold* r) override { Record(108, r); }
    void OnQueryEntrust(CRespQueryEntrust* r) override { Record(109, r); }
    void OnBuySellTrade(CRespBuySellTrade* r) override { Record(113, r); }
    void OnCancelOrder(CRespCancelOrder* r) override { Record(117, r); }

    std::vector<std::string> heard;

private:
    // Looks for a request that has the answer's type and that the hub recognises as its question.
    // Called from the callbacks, because IsAnswerTo depends on the answer being handed out at that
    // moment. A holds answer for the request labelled A becomes "108 A".
    template <class TResp>
    void Record(int type, TResp* resp)
    {
        std::string name = "?";
        for (auto& named : m_named)
        {
            // The type is compared as well, so the same label can stand for a holds and an orders
            // request in one list.
            if (named.second->m_reqType == type && m_hub.IsAnswerTo(*named.second))
            {
                name = named.first;
                break;
            }
        }
        if (resp != nullptr && !resp->message.IsEmpty() && resp->message != L"成功")
            name += " " + Utf8(resp->message);
        heard.push_back(std::to_string(type) + " " + name);
    }

    // Held by reference, so the manager must outlive this listener.
    CHttpDataManager& m_hub;
    std::vector<std::pair<std::string, CReqDataBase*>> m_named;
};

// One string per list, so that a failed comparison shows the whole sequence at once.
std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

} // namespace

// The timer is turned down when the same question is open; a different sub-account or filter makes
// it another question. The operator's request goes out even if the same one is waiting, since a
// click should not be swallowed by the timer's query.
TEST_F(HubTest, APeriodicQueryWaitsOnlyForTheSameQuestion)
{
    ASSERT_TRUE(Handshake());
    ASSERT_TRUE(Login());
    const CString token = m_hub->GetLoginToken();
    // Holds the first query open while the loop below runs through its cases.
    sim::Plan("/monitor/trade/query_orders", R"([{"delay_ms": 1500}])");
    CReqQueryEntrust waiting = OrdersQuery(token, L"10010001", 0);
    ASSERT_TRUE(m_hub->SendPeriodic(&waiting));

    struct Case
    {
        const char* label;
        const wchar_t* subAccount;
        int filter;
        CHttpDataManager::E_Asker asker;
        bool sent;
    };
    const Case cases[] = {
        {"the same question by the timer", L"10010001", 0, CHttpDataManager::AskedByTimer, false},
        {"another sub-account by the timer", L"10010002", 0, CHttpDataManager::AskedByTimer, true},
        {"another filter by the timer", L"10010001", 1, CHttpDataManager::AskedByTimer, true},
        {"the same question by the operator", L"10010001", 0, CHttpDataManager::AskedByOperator, true},
    };
    std::vector<CReqQueryEntrust> asked;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        asked.push_back(OrdersQuery(token, c.subAccount, c.filter));
        // Without this the refused case would mean little: once the first query was answered, the
        // timer's repeat would rightly go out.
        EXPECT_TRUE(m_hub->IsWaiting(waiting)) << "the first query still waits";
        EXPECT_EQ(c.sent, m_hub->SendQuery(&asked.back(), c.asker));
        // True for the refused query as well: its question equals the one that is already waiting,
        // although this request was not sent itself.
        EXPECT_TRUE(m_hub->IsWaiting(asked.back()));
    }
    ASSERT_TRUE(PumpUntil([&] {
        return std::none_of(asked.begin(), asked.end(), [&](CReqQueryEntrust& r) { return m_hub->IsWaiting(r); });
    }));
    // The first query plus the three that were sent; the timer's repeat of the same question never
    // reached the service.
    EXPECT_EQ(4u, sim::LogOf("/monitor/trade/query_orders").size());
    EXPECT_TRUE(m_hub->SendPeriodic(&waiting)) << "answered: the timer asks again";
}

// Requests of one type differ just in their sub-account, and the answer's type does not show which
// was asked. Asking A, B and then A again shows that the pairing follows the order of sending, not
// the latest request of that type.
TEST_F(HubTest, EachAnswerIsPairedWithTheRequestItAnswers)
{
    ASSERT_TRUE(Handshake());
    ASSERT_TRUE(Login());
    const CString token = m_hub->GetLoginToken();
    CReqQueryHold holdsA = HoldsQuery(token, L"10010001");
    CReqQueryHold holdsB = HoldsQuery(token, L"10010002");
    CReqQueryEntrust ordersA = OrdersQuery(token, L"10010001", 0);
    CQuestionListener listener(*m_hub, {{"A", &holdsA}, {"B", &holdsB}, {"A", &ordersA}});
    m_hub->AddListener(&listener);
    // The first answer is slow; the others queue behind it in the client.
    sim::Plan("/monitor/trade/query_holds", R"([{"delay_ms": 1000}])");
    m_hub->SendWithToken(&holdsA);
    m_hub->SendWithToken(&holdsB);
    m_hub->SendWithToken(&ordersA);
    m_hub->SendWithToken(&holdsA);
    ASSERT_TRUE(PumpUntil([&] { return listener.heard.size() == 4; })) << Joined(listener.heard);
    EXPECT_EQ("108 A, 108 B, 109 A, 108 A", Joined(listener.heard));

    // A listener called by others than the hub has nothing to tell the answer by.
    listener.heard.clear();
    CRespQueryHold direct;
    // No answer is being handed out by the hub now, so IsAnswerTo does not rule the request out,
    // and the search stops at holdsA, which is listed before holdsB.
    listener.OnQueryHold(&direct);
    EXPECT_EQ("108 A", Joined(listener.heard)) << "taken as the answer to what is asked";
    // The listener is a local while the manager belongs to the fixture, so it has to be taken off
    // the list before it goes out of scope.
    m_hub->RemoveListener(&listener);
}

// A box the operator leaves open for a minute while the windows' timers go on asking every
// second: the answers that wait behind it are the latest per question, and every order and
// cancel answer, in order; the queue stays small.
TEST_F(HubTest, AnswersBehindABoxKeepTheLatestPerQuestion)
{
    ASSERT_TRUE(Handshake());
    ASSERT_TRUE(Login());
    const CString token = m_hub->GetLoginToken();
    const int Ticks = 60;
    // Each funds answer says which tick it answers.
    std::string steps = "[";
    // This plans 61 answers, "tick 0" to "tick 60". The 60 funds queries sent under the box use up
    // the first 60, so the last answer heard must say "tick 59".
    for (int tick = 0; tick <= Ticks; ++tick)
        steps += std::string(tick == 0 ? "" : ",") + R"({"answer": {"code": 0, "message": "tick )" + std::to_string(tick) +
                 R"(", "result": {"list": []}}})";
    sim::Plan("/monitor/user/query_primary_funds", steps + "]");
    // One step for the first refresh, which opens the lost-connection box. The later refreshes get
    // the service's ordinary answer and are recorded without a text.
    sim::Plan("/monitor/user/refresh_token", R"([{"answer": {"code": -9999, "message": "lost"}}])");

    CReqQueryPrimaryFund funds;
    funds.m_token = token;
    CReqQuerySubFund subs;
    subs.m_token = token;
    subs.m_accountId = 101;
    CReqRefreshToken refresh;
    refresh.m_token = token;
    CReqQueryHold holdsA = HoldsQuery(token, L"10010001");
    CReqQueryHold holdsB = HoldsQuery(token, L"10010002");
    CReqBuySellTrade order;
    order.m_token = token;
    order.m_subAccount = L"10010001";
    order.m_ocType = L"1";
    order.m_orderType = L"1";
    order.m_repairType = L"0";
    order.m_macAddr = GetMacAddressText();
    order.m_productInfo = L"2";
    order.m_marketId = L"2001";
    order.m_contractCode = L"cu2407";
    order.m_bsType = L"B";
    order.m_volume = L"1";
    order.m_price = L"78000";
    // Two requests with different order numbers, so the record shows which cancel answer came
    // when.
    CReqCancelOrder cancels[2];
    const wchar_t* orderIds[2] = {L"50003", L"50004"};
    for (int i = 0; i < 2; ++i)
    {
        cancels[i].m_token = token;
        cancels[i].m_subAccount = L"10010001";
        cancels[i].m_orderId = orderIds[i];
    }
    CQuestionListener listener(*m_hub, {{"funds", &funds}, {"subs", &subs}, {"refresh", &refresh}, {"A", &holdsA},
                                        {"B", &holdsB}, {"order", &order}, {"50003", &cancels[0]}, {"50004", &cancels[1]}});
    m_hub->AddListener(&listener);

    size_t mostQueued = 0;
    bool ticked = false;
    // Runs inside the box, on the user-interface thread, as the timers would under a real message
    // box. The ticked flag is set before the work starts, so a further box cannot begin the ticks
    // again.
    s_onBox = [&] {
        if (ticked)
            return;
        ticked = true;
        // The last asks decide the order behind the box: trades at ticks 20 and 40, refresh at 45,
        // holds at 55, funds and sub-funds at 59. A newer answer takes its place at the end
        // instead of the place of the one it replaces.
        for (int tick = 0; tick < Ticks; ++tick)
        {
            std::vector<CReqDataBase*> asked = {&funds, &subs};
            if (tick % 5 == 0)
                asked.insert(asked.end(), {&holdsA, &holdsB});
            if (tick % 15 == 0)
                asked.push_back(&refresh);
            for (CReqDataBase* request : asked)
                m_hub->SendPeriodic(request);
            // Trades go through SendWithToken, so none is held back, and their answers must not
            // replace each other: each reports on a different action.
            if (tick == 20 || tick == 40)
            {
                m_hub->SendWithToken(&order);
                // Tick 20 gives index 0 and tick 40 gives index 1.
                m_hub->SendWithToken(&cancels[tick / 20 - 1]);
                asked.insert(asked.end(), {&order, &cancels[tick / 20 - 1]});
            }
            // The box holds the user-interface thread: nothing is pumped while the answers come.
            for (CReqDataBase* request : asked)
            {
                // A question has to stop waiting when the worker takes its answer, not when
                // listeners hear it. If that needed the pump, this loop would never end.
                while (m_hub->IsWaiting(*request))
                    Sleep(1);
            }
            // Measured after this tick's answers have all come, while none of them can be
            // delivered; the largest value over the 60 ticks is kept.
            mostQueued = std::max(mostQueued, m_hub->GetDispatcher().PendingCount());
        }
    };
    m_hub->SendWithToken(&refresh);
    ASSERT_TRUE(PumpUntil([&] { return ticked && m_listener.Count(117) == 2; })) << Joined(listener.heard);
    // The second cancel answer is not the last in the queue: the refresh, holds and funds answers
    // come after it and have to be delivered before the record is compared.
    ASSERT_TRUE(PumpUntil([&] { return m_hub->GetDispatcher().PendingCount() == 0; }));

    // The five questions are funds, sub-funds, refresh, holds A and holds B; the trades are two
    // orders and two cancels. Without replacement, the 60 funds answers alone would exceed the
    // limit.
    EXPECT_LE(mostQueued, 9u) << "at most one answer per question (5) and the 4 trades waited";
    // The latest of each question, and every trade, in the order they last arrived.
    EXPECT_EQ("104 refresh lost, 113 order, 117 50003, 113 order, 117 50004, 104 refresh, 108 A, 108 B, "
              "106 funds tick 59, 107 subs",
              Joined(listener.heard));
    m_hub->RemoveListener(&listener);
}

// The login token travels in the request's own field, while the token from the handshake is added
// on sending as the header "eToken". The log of the simulated service shows what really arrived.
TEST_F(HubTest, RequestsCarryTheTokensAndTheSessionKey)
{
    ASSERT_TRUE(Handshake());
    ASSERT_TRUE(Login());
    CReqQueryPrimaryFund funds;
    funds.m_token = m_hub->GetLoginToken();
    m_hub->SendWithToken(&funds);
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(106) == 1; }));
    EXPECT_EQ(0, m_listener.Last(106)->code) << m_listener.Last(106)->message;
    const Json::Value entry = sim::LogOf("/monitor/user/query_primary_funds")[0];
    EXPECT_EQ(Utf8(m_hub->GetHeadToken()), sim::Header(entry, "eToken"));
}

// A manager that was never opened has nothing to send with. Both ways of sending report this by
// returning false, so callers must not expect an answer to follow.
TEST_F(HubTest, NothingIsSentWithoutAClient)
{
    CHttpDataManager closed;
    CReqRefreshToken refresh;
    EXPECT_FALSE(closed.SendWithToken(&refresh));
    EXPECT_FALSE(closed.SendPeriodic(&refresh));
}

// Slots that keep a value ignore a null answer, which leaves the cache and the handshake flag as
// they were. The sub-fund slot is called last and does notify, so its answer shows that the five
// before it were dropped and not just late.
TEST_F(HubTest, NullAnswersOfTheCachingSlotsAreDropped)
{
    OnWorker([&] {
        m_hub->OnGetValidCode(nullptr);
        m_hub->OnHeadToken(nullptr);
        m_hub->OnUserLogIn(nullptr);
        m_hub->OnUserRights(nullptr);
        m_hub->OnQueryContracts(nullptr);
        m_hub->OnQuerySubFund(nullptr);   // other slots hand a null answer on
    });
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(107) == 1; }));
    EXPECT_EQ(1u, m_listener.heard.size());
    // The listeners are not given the null itself: they get an answer with code -2, so a listener
    // can read the code without checking the pointer here.
    EXPECT_EQ(-2, m_listener.Last(107)->code);
    EXPECT_FALSE(m_hub->IsHeadTokenReceived());
}

// The values can be read as soon as the worker's calls have returned, before anything is pumped.
// Code that runs ahead of the notifications therefore sees the new login and contracts already.
TEST_F(HubTest, LoginAndContractAnswersAreCached)
{
    CRespUserLogIn login;
    login.code = 0;
    login.token = L"login-token";
    login.level = 3;
    CRespQueryContracts contracts;
    contracts.code = 0;
    contracts.list.resize(2);
    OnWorker([&] {
        m_hub->OnUserLogIn(&login);
        m_hub->OnQueryContracts(&contracts);
    });
    EXPECT_EQ("login-token", Utf8(m_hub->GetLoginToken()));
    EXPECT_EQ(3, m_hub->GetLoginLevel());
    EXPECT_EQ(2u, m_hub->GetContractList().list.size());

    // The same object is reused as a failed answer with no rows. Unlike market data, the contract
    // list does not survive a failure, so readers have to check its code.
    contracts.code = -8888;
    contracts.list.clear();
    OnWorker([&] { m_hub->OnQueryContracts(&contracts); });
    EXPECT_EQ(-8888, m_hub->GetContractList().code) << "the contract list is replaced by every answer";
    // The successful and the failed contract answer are both handed to the listeners.
    ASSERT_TRUE(PumpUntil([&] { return m_listener.Count(119) == 2; }));
}
