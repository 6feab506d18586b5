// The plug-in manager end to end against the simulated quote server (sim/quote): connecting,
// authenticating, requests and answers popped inside OnQuoteResponse, faults of the server,
// closes, reconnection and the heartbeat after silence.
#include <winsock2.h>
#include <gtest/gtest.h>
#include <Zephan/AbsQuotePluginManager.h>
#include <Zephan/QuotePluginManager.h>
#include <Zephan/MmiAuth.h>
#include <Zephan/MmiHeart.h>
#include <Zephan/MmiMarketInfo.h>
#include <Zephan/MmiMerchInfo.h>
#include <Zephan/MmiRealtimePrice.h>
#include <Zephan/MmiError.h>
#include <Zephan/QuoteLoginSetting.h>
#include <Dornik/ProxyInfo.h>
#include "QuoteControl.h"
#include "QuoteWire.h"
#include "WholePrices.h"
#include <fwtest/Files.h>
#include <fwtest/Hex.h>
#include <windows.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
using namespace std::chrono_literals;

// A plain copy of what the tests compare, so that the node and its message can be deleted right
// after they are popped. Fields that do not apply to a message type keep their defaults.
struct Answer
{
    int type = 0;
    int requestId = -1;
    int serverId = -1;
    int value = 0;                     // authentication result or error code
    // Holds one id per record for a market answer, but the single market id of the whole message
    // for a contract answer.
    std::vector<int> ids;              // market ids
    std::vector<std::string> codes;    // contract codes, UTF-8
    std::vector<std::string> names;    // market or contract names, UTF-8
    std::vector<float> prices;         // latest prices
    std::vector<int> kinds;            // price record kinds
    INT_PTR wholePrices = 0;           // of a push: in m_aPrices
    INT_PTR compactRecords = 0;        // of a push: in m_records
};

// Picks the cast by the message's own type tag, so a type listed under the wrong case would be
// read as a different class. The node still belongs to the caller.
Answer Describe(const CMmiQuotePluginRespNode& node)
{
    Answer a;
    const CMmiQuotePluginBase* message = node.m_pMessage;
    a.type = message->m_nType;
    a.requestId = node.m_nRequestId;
    a.serverId = node.m_nServerId;
    switch (message->m_nType)
    {
    case EMMT_RespAuth:
        a.value = static_cast<const CMmiRespAuth*>(message)->m_anAuthResult[0];
        break;
    case EMMT_RespError:
        a.value = static_cast<const CMmiRespError*>(message)->m_nErrorCode;
        // For an error the server id comes from the message and replaces the one taken from the
        // node above.
        a.serverId = static_cast<const CMmiRespError*>(message)->m_nServerId;
        break;
    case EMMT_RespMarketInfo:
    {
        const auto& infos = static_cast<const CMmiRespMarketInfo*>(message)->m_aMarketInfos;
        for (INT_PTR i = 0; i < infos.GetSize(); ++i)
        {
            a.ids.push_back(infos[i]->m_nMarketId);
            a.names.push_back(Utf8(infos[i]->m_strMarketName));
        }
        break;
    }
    case EMMT_RespMerchInfo:
    {
        const auto& infos = static_cast<const CMmiRespMerchInfo*>(message)->m_aMerchInfos;
        a.ids.push_back(static_cast<const CMmiRespMerchInfo*>(message)->m_nMarketId);
        for (INT_PTR i = 0; i < infos.GetSize(); ++i)
        {
            a.codes.push_back(Utf8(infos[i]->m_strMerchCode));
            a.names.push_back(Utf8(infos[i]->m_strMerchName));
        }
        break;
    }
    case EMMT_RespRealtimePrice:
    case EMMT_PushPrice:
    {
        if (message->m_nType == EMMT_PushPrice)
        {
            // The two counts come from the push itself, before CWholePrices puts the prices into
            // one form; they are the way a test can tell whole records from compact ones.
            a.wholePrices = static_cast<const CMmiPushPrice*>(message)->m_aPrices.GetSize();
            a.compactRecords = static_cast<const CMmiPushPrice*>(message)->m_records.GetSize();
        }
        // Reads answers and pushes through the same view, so codes, prices and kinds are filled
        // alike for both push forms.
        const CWholePrices prices(*message);
        for (INT_PTR i = 0; i < prices.GetSize(); ++i)
        {
            a.codes.push_back(Utf8(prices[i]->m_strMerchCode));
            a.prices.push_back(prices[i]->m_fPriceNew);
            a.kinds.push_back(prices[i]->m_nUpdateKind);
        }
        break;
    }
    // Other types, such as the answer to a registration, are recorded with their type and ids
    // alone.
    default:
        break;
    }
    return a;
}

// The application's side: pops every node from inside OnQuoteResponse and records it.
class RecordingNotify : public CAbsCQuotePluginManagerNotify
{
public:
    // Has to be set before the first callback, since OnQuoteResponse uses it without a check.
    CAbsQuotePluginManager* manager = nullptr;
    // When false, nodes stay in the manager's queue, yet the call is still counted, with 0 pops.
    bool popInside = true;
    std::function<void(int)> onConnected;   // runs inside OnServerConnected

    // Empties the queue on each call, so one call may take several nodes and a later one may find
    // none; both are recorded in m_popsPerCall. Waiting tests are woken once, after the whole
    // batch.
    void OnQuoteResponse() override
    {
        int popped = 0;
        if (popInside)
        {
            while (CMmiQuotePluginRespNode* node = manager->PopRespNode())
            {
                Answer a = Describe(*node);
                // A popped node belongs to the receiver. Describe has copied everything by now, so
                // nothing points into the message any more.
                delete node;
                ++popped;
                // The lock covers just the append and is released before the next PopRespNode, so
                // the manager is never called with the mutex held.
                std::lock_guard<std::mutex> guard(m_mutex);
                m_answers.push_back(a);
            }
        }
        std::lock_guard<std::mutex> guard(m_mutex);
        m_popsPerCall.push_back(popped);
        m_changed.notify_all();
    }
    void OnServerConnected(int serverId) override
    {
        {
            // The inner block ends the lock before onConnected runs. That function may send or
            // wait for a long time, and tests must be able to read the counters meanwhile.
            std::lock_guard<std::mutex> guard(m_mutex);
            m_connectedIds.push_back(serverId);
        }
        if (onConnected)
            onConnected(serverId);
        // Waiters are notified after onConnected has returned, which in an authenticating session
        // means after the login was sent.
        m_changed.notify_all();
    }
    void OnServerClosed(int serverId) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_closedIds.push_back(serverId);
        m_changed.notify_all();
    }

    // Waits until an answer of that type has arrived (beyond `skip` earlier ones).
    bool WaitAnswer(int type, Answer& out, size_t skip = 0, std::chrono::milliseconds limit = 10s)
    {
        // Recorded answers are never removed, so asking again with the same skip returns the same
        // answer at once. Callers pass the number of earlier answers of that type. On a timeout
        // the result is false and `out` keeps its old content.
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, limit, [&] {
            size_t seen = 0;
            for (const Answer& a : m_answers)
            {
                // The type is tested first, so `seen` counts matching answers only. With skip 1
                // the first match compares 0 to 1 and raises `seen`; the second compares 1 to 1
                // and is taken.
                if (a.type == type && seen++ == skip)
                {
                    out = a;
                    return true;
                }
            }
            return false;
        });
    }
    // Waits until OnQuoteResponse has returned `count` times: one call may pop the nodes of both
    // packets, and the call for the second node then comes after its answer was recorded.
    bool WaitCalls(size_t count, std::chrono::milliseconds limit = 10s)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, limit, [&] { return m_popsPerCall.size() >= count; });
    }
    // Counts from the creation of this object, not from the call: a test that waits for a
    // reconnection asks for 2, not for 1 more. The same holds for WaitClosed.
    bool WaitConnected(size_t count, std::chrono::milliseconds limit = 10s)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, limit, [&] { return m_connectedIds.size() >= count; });
    }
    bool WaitClosed(size_t count, std::chrono::milliseconds limit = 10s)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, limit, [&] { return m_closedIds.size() >= count; });
    }
    size_t Count(int type)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        size_t n = 0;
        for (const Answer& a : m_answers)
            n += a.type == type ? 1 : 0;
        return n;
    }
    size_t Connects()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_connectedIds.size();
    }
    size_t Closes()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_closedIds.size();
    }
    // Returns a copy, so the caller can index it while further callbacks append to the original.
    std::vector<int> PopsPerCall()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_popsPerCall;
    }
    size_t Calls()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_popsPerCall.size();
    }

private:
    // Guards the four vectors below, which callbacks fill while the test's thread reads them. The
    // public members above are outside its protection; apart from popInside, tests set them before
    // Start.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Answer> m_answers;
    std::vector<int> m_popsPerCall;
    std::vector<int> m_connectedIds;
    std::vector<int> m_closedIds;
};

_ServerInfo Server(int port)
{
    _ServerInfo server;
    wcscpy(server.m_szHost, L"127.0.0.1");
    server.m_nPort = port;
    server.m_nFlag = 1;
    return server;
}

// The two single parameters and the array all hold 100. Three array values are sent, so the server
// logs five numbers. The result is that of SendReq: whether the request was sent, not whether the
// login was accepted.
bool SendAuth(CAbsQuotePluginManager* manager, int serverId)
{
    CMmiReqAuth auth;
    auth.m_strUser = L"hq";
    auth.m_strPassword = L"hq";
    auth.m_nAuthParam1 = auth.m_nAuthParam2 = 100;
    for (int i = 0; i < 5; ++i)
        auth.m_anAuthParam[i] = 100;
    return manager->SendReq(&auth, serverId);
}

// A packet as the quote server's control channel takes it.
std::string Hex(const std::vector<uint8_t>& bytes)
{
    return fwtest::HexBytes(bytes);
}

// Returns the number of connections, or -1 when the index is beyond the list; in that case `state`
// is left as the caller had it.
int ServerState(CAbsQuotePluginManager* manager, CQuotePluginServerState& state, size_t index = 0)
{
    CArray<CAbsQuotePluginCommnunicationShow*> list;
    manager->GetCommnunicationList(list);
    if (static_cast<size_t>(list.GetSize()) <= index)
        return -1;
    list[index]->GetServerState(state);
    return static_cast<int>(list.GetSize());
}

// A manager connected to the simulated server, authenticated from its connect callback as the
// application does. Released at the end of the test.
class Session
{
public:
    // The order matters: the connect callback and the notify object are in place before Start,
    // because the connect may complete at any moment after it. With start false a test can change
    // servers or callbacks first.
    explicit Session(int port, bool authenticate = true, bool start = true)
    {
        manager = GetQuotePluginEngineObj();
        notify.manager = manager;
        // The lambda keeps `this` and reads the manager from it when it runs, so a Session must
        // stay at its address for as long as the manager can call back.
        if (authenticate)
            notify.onConnected = [this](int serverId) { SendAuth(manager, serverId); };
        manager->SetNotify(&notify);
        CArray<_ServerInfo> servers;
        servers.Add(Server(port));
        CProxyInfo proxy;
        manager->Init(&proxy, servers, CString(L"hq"), CString(L"hq"));
        if (start)
            manager->Start(FALSE);
    }
    // Release runs in the destructor's body, when notify is still alive; members are destroyed
    // after it. Tests that release the manager themselves set the pointer to null so that this is
    // skipped.
    ~Session()
    {
        if (manager)
            manager->Release();
    }
    // Waits for the connect and the authentication answer.
    bool Ready()
    {
        Answer auth;
        return notify.WaitConnected(1) && notify.WaitAnswer(EMMT_RespAuth, auth) && auth.value == 0;
    }

    CAbsQuotePluginManager* manager = nullptr;
    RecordingNotify notify;
};

class PluginManager : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running. The reset clears what an earlier test
    // program may have left set on the server, which outlives a single test.
    void SetUp() override
    {
        ASSERT_TRUE(control.Ok()) << "no simulated quote server on PALVEX_PEER_PORT";
        ASSERT_EQ("OK", control.Command("RESET"));
        port = control.Port();
    }
    // Clears armed faults and settings even when the test stopped at a failed ASSERT.
    void TearDown() override { control.Command("RESET"); }

    QuoteControl control;
    int port = 0;
};

// Prices of two known contracts.
struct PriceRequest : CMmiReqRealtimePrice
{
    PriceRequest()
    {
        // The request's own key comes first and the array after it, which is why answers are
        // expected as CU2407, then M2409.
        m_nMarketId = 2001;
        m_strMerchCode = L"CU2407";
        m_aMerchKeys.Add(CMerchKey(2002, L"M2409"));
    }
};
}

TEST_F(PluginManager, SessionFromConnectToPushes)
{
    // The log position is taken before the session exists, so that the login line is certain to
    // lie after it.
    const int from = control.LogSize();
    Session session(port);
    ASSERT_TRUE(session.notify.WaitConnected(1));
    Answer auth;
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespAuth, auth));
    EXPECT_EQ(0, auth.value);
    EXPECT_EQ(1, auth.requestId);   // the first request of the manager
    EXPECT_EQ(1, auth.serverId);
    // The five numbers are the two single parameters and the three array values that are sent. The
    // log shows the password by its length only.
    EXPECT_NE("", control.WaitLog(from, 5000, "user=hq pwlen=2 params=100,100,100,100,100"));

    CQuotePluginServerState state;
    ASSERT_EQ(1, ServerState(session.manager, state));
    EXPECT_EQ(1, state.m_nConnected);
    EXPECT_EQ(0, state.m_nAuthState);
    EXPECT_EQ("127.0.0.1", Utf8(state.m_strHost));
    EXPECT_EQ(port, state.m_nPort);
    EXPECT_EQ(1, state.m_nServerId);
    EXPECT_EQ(1, state.m_nFlag);
    // The socket client's counters: the authentication packet out, its answer in.
    EXPECT_EQ(184, state.m_nSendCount);
    // Both counters are in bytes. The login packet is 28 header bytes plus a 156-byte body, 184
    // together, so a single extra packet in either direction would break these checks.
    EXPECT_EQ(40, state.m_nRecvCount);
    EXPECT_GE(state.m_nConnectedSeconds, 0);
    EXPECT_LT(state.m_nConnectedSeconds, 60);
    CArray<CAbsQuotePluginCommnunicationShow*> list;
    session.manager->GetCommnunicationList(list);
    int connected = 0, infoPort = 0, seconds = -1;
    CString host;
    list[0]->GetConnectInfo(connected, host, infoPort, seconds);
    EXPECT_EQ(1, connected);
    EXPECT_EQ("127.0.0.1", Utf8(host));
    EXPECT_EQ(port, infoPort);
    EXPECT_GE(seconds, state.m_nConnectedSeconds);   // read a moment later
    EXPECT_LE(seconds, state.m_nConnectedSeconds + 1);

    CMmiReqMarketInfo markets;
    markets.m_nMarketId = 2001;
    markets.m_aMarketKeys.Add(CMarketKey(-1, 2002));
    // Server id -1 leaves the choice of connection to the manager; the contract request below
    // names id 1 and reaches the same one.
    ASSERT_TRUE(session.manager->SendReq(&markets, -1));
    Answer marketAnswer;
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespMarketInfo, marketAnswer));
    EXPECT_EQ((std::vector<int>{2001, 2002}), marketAnswer.ids);
    EXPECT_EQ((std::vector<std::string>{"上期所", "大商所"}), marketAnswer.names);
    // Request ids come from one counter of the manager: the login took 1, so this request has 2.
    EXPECT_EQ(2, marketAnswer.requestId);

    CMmiReqMerchInfo merchs;
    merchs.m_nMarketId = 2001;
    ASSERT_TRUE(session.manager->SendReq(&merchs, 1));
    Answer merchAnswer;
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespMerchInfo, merchAnswer));
    EXPECT_EQ(std::vector<int>{2001}, merchAnswer.ids);
    EXPECT_EQ((std::vector<std::string>{"AL2407", "AU2408", "CU2407", "RB2410"}), merchAnswer.codes);
    // Names run parallel to codes, so index 2 belongs to CU2407.
    EXPECT_EQ("沪铜2407", merchAnswer.names[2]);

    PriceRequest prices;
    ASSERT_TRUE(session.manager->SendReq(&prices, -1));
    Answer priceAnswer;
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespRealtimePrice, priceAnswer));
    EXPECT_EQ((std::vector<std::string>{"CU2407", "M2409"}), priceAnswer.codes);
    // Prices that were asked for have kind 0, whereas the push below is expected as KindPartial.
    EXPECT_EQ((std::vector<int>{0, 0}), priceAnswer.kinds);

    CMmiRegisterPushPrice registration;
    registration.m_nMarketId = 2001;
    registration.m_strMerchCode = L"CU2407";
    ASSERT_TRUE(session.manager->SendReq(&registration, -1));
    Answer registered;
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespRegisterPushPrice, registered));
    // The reply carries more after its first word, so only the leading two characters are
    // compared.
    EXPECT_EQ("OK", control.Command("PUSH").substr(0, 2));
    Answer push;
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_PushPrice, push));
    EXPECT_EQ(std::vector<std::string>{"CU2407"}, push.codes);
    EXPECT_EQ(std::vector<int>{CRealtimePrice::KindPartial}, push.kinds);
    // A push answers no request and carries id 0, which cannot be mistaken for a request since
    // their ids start at 1.
    EXPECT_EQ(0, push.requestId);
}

// A reader that knows nothing of the compact form gets every pushed price in m_aPrices; the
// compact form is the one asked for, from the next packet on.
TEST_F(PluginManager, PushesComeAsWholeRecordsUnlessCompactOnesAreAskedFor)
{
    Session session(port);
    ASSERT_TRUE(session.Ready());
    CMmiRegisterPushPrice registration;
    registration.m_nMarketId = 2001;
    registration.m_strMerchCode = L"CU2407";
    registration.m_aMerchKeys.Add(CMerchKey(2002, L"M2409"));
    ASSERT_TRUE(session.manager->SendReq(&registration, -1));
    Answer registered;
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespRegisterPushPrice, registered));

    // The rows build on one another, because the chosen form stays set on the manager. The first
    // row sets nothing and so tests the form a new manager starts with; the third shows that the
    // choice can be taken back.
    const struct
    {
        const char* label;
        bool setForm;
        E_PushRecordForm form;
        INT_PTR whole;
        INT_PTR compact;
    } steps[] = {
        {"as created", false, EPRF_Whole, 2, 0},
        {"compact asked for", true, EPRF_Compact, 0, 2},
        {"whole asked for again", true, EPRF_Whole, 2, 0},
    };
    size_t pushes = 0;
    for (const auto& step : steps)
    {
        if (step.setForm)
            session.manager->SetPushRecordForm(step.form);
        ASSERT_EQ("OK", control.Command("PUSH").substr(0, 2)) << step.label;
        Answer push;
        // The post-increment skips the pushes of earlier steps: step one takes push 0, step two
        // push 1, step three push 2.
        ASSERT_TRUE(session.notify.WaitAnswer(EMMT_PushPrice, push, pushes++)) << step.label;
        EXPECT_EQ(step.whole, push.wholePrices) << step.label;
        EXPECT_EQ(step.compact, push.compactRecords) << step.label;
        // Describe reads both forms through CWholePrices, so codes and kinds must come out the
        // same whichever array the records arrived in.
        EXPECT_EQ((std::vector<std::string>{"CU2407", "M2409"}), push.codes) << step.label;
        EXPECT_EQ((std::vector<int>{CRealtimePrice::KindPartial, CRealtimePrice::KindPartial}), push.kinds)
            << step.label;
    }
}

TEST_F(PluginManager, AnswersSplitMergedCompressedOrInUtf8ArriveWhole)
{
    Session session(port);
    ASSERT_TRUE(session.Ready());
    // Each row holds one or two control commands, with nullptr for an unused second one. In the
    // second row the two faults act together: the market answer is merged and the contract answer
    // is split.
    const char* setups[][2] = {
        {"FAULT on=50 do=split arg=5", nullptr},
        {"FAULT on=50 do=merge", "FAULT on=51 do=split arg=7"},
        {"SET compress on", "FAULT on=50 do=zlib"},
        {"SET codepage 0", nullptr},
    };
    // The session lives through all rows and its answers pile up, so these count how many of each
    // type to skip.
    size_t markets = 0, merchs = 0;
    for (const auto& setup : setups)
    {
        // Clears the faults and settings of the previous row, which would otherwise mix with this
        // one. The client's connection is kept.
        ASSERT_EQ("OK", control.Command("RESET"));
        for (const char* command : setup)
        {
            if (command)
            {
                ASSERT_EQ("OK", control.Command(command).substr(0, 2)) << command;
            }
        }
        CMmiReqMarketInfo market;
        market.m_nMarketId = 2003;
        CMmiReqMerchInfo merch;
        merch.m_nMarketId = 2003;
        ASSERT_TRUE(session.manager->SendReq(&market, -1));
        // Both requests go out before the first wait, so that a merged market answer has a
        // contract answer to be joined with.
        ASSERT_TRUE(session.manager->SendReq(&merch, -1));
        Answer a, b;
        ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespMarketInfo, a, markets++)) << setup[0];
        ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespMerchInfo, b, merchs++)) << setup[0];
        EXPECT_EQ(std::vector<std::string>{"郑商所"}, a.names) << setup[0];
        EXPECT_EQ((std::vector<std::string>{"CF2409", "SR2409", "TA2409"}), b.codes) << setup[0];
        EXPECT_EQ("精对苯二甲酸409", b.names.back()) << setup[0];
    }
    // The four rows ran over one connection, and none of them may have cost it.
    EXPECT_EQ(0u, session.notify.Closes());
}

TEST_F(PluginManager, TwoAnswersInOneChunkGiveTwoNodesAndTwoCalls)
{
    Session session(port);
    ASSERT_TRUE(session.Ready());
    // Calls made up to here, for the login among others, are left out; the two calls of interest
    // are at this index and the next.
    const size_t callsBefore = session.notify.Calls();
    ASSERT_EQ("OK", control.Command("FAULT on=200 do=twice").substr(0, 2));
    PriceRequest prices;
    ASSERT_TRUE(session.manager->SendReq(&prices, -1));
    Answer second;
    // One request yields two answers, so skip 1 waits for the duplicate.
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespRealtimePrice, second, 1));
    ASSERT_TRUE(session.notify.WaitCalls(callsBefore + 2));
    const std::vector<int> pops = session.notify.PopsPerCall();
    ASSERT_EQ(callsBefore + 2, pops.size());
    // How the nodes spread over the calls depends on timing: the first call may pop both and the
    // second none, or each may pop one. The sum is what is fixed.
    EXPECT_EQ(2, pops[callsBefore] + pops[callsBefore + 1]);
    // Nothing may be left queued once both calls have returned.
    EXPECT_EQ(nullptr, session.manager->PopRespNode());
}

TEST_F(PluginManager, SkippedPacketsLeaveTheConnectionUp)
{
    Session session(port);
    ASSERT_TRUE(session.Ready());
    // The last entry gives an answer for both requests, the others for the second request only. It
    // has to stay last: its second answer is not waited for and could be counted as the answer to
    // a following fault.
    const char* faults[] = {"FAULT on=200 do=kind arg=3", "FAULT on=200 do=codepage arg=2",
                            "FAULT on=200 do=badrec", "FAULT on=200 do=short arg=40"};
    for (const char* fault : faults)
    {
        ASSERT_EQ("OK", control.Command(fault).substr(0, 2));
        // Taken before sending, so `next` is the first price answer recorded after this point and
        // not one from an earlier fault.
        const size_t before = session.notify.Count(EMMT_RespRealtimePrice);
        PriceRequest prices;
        ASSERT_TRUE(session.manager->SendReq(&prices, -1)) << fault;
        ASSERT_TRUE(session.manager->SendReq(&prices, -1)) << fault;   // answered normally
        Answer next;
        ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespRealtimePrice, next, before)) << fault;
        // A short body holds no whole record: an empty answer rather than a skipped one.
        const bool emptyAnswer = strstr(fault, "short") != nullptr;
        EXPECT_EQ(emptyAnswer ? 0u : 2u, next.codes.size()) << fault;
        EXPECT_EQ(0u, session.notify.Closes()) << fault;
    }
    CQuotePluginServerState state;
    ServerState(session.manager, state);
    // Still 0: skipping packets has not ended the authentication either.
    EXPECT_EQ(0, state.m_nAuthState);

    ASSERT_EQ("OK", control.Command("FAULT on=51 do=trail arg=10").substr(0, 2));
    CMmiReqMerchInfo merch;
    merch.m_nMarketId = 2004;
    ASSERT_TRUE(session.manager->SendReq(&merch, -1));
    ASSERT_TRUE(session.manager->SendReq(&merch, -1));
    Answer merchAnswer;
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespMerchInfo, merchAnswer));
    // The second answer has arrived by now; the pause gives a wrongly accepted first one time to
    // show up in the count.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(1u, session.notify.Count(EMMT_RespMerchInfo));   // the trailing bytes dropped the first
}

// Each fault gets a session of its own, because the connection is gone afterwards. The session has
// to be ready before the fault is armed, so that the fault meets the price answer on an
// authenticated connection.
TEST_F(PluginManager, MalformedPacketsCloseTheConnectionOnce)
{
    const char* faults[] = {"FAULT on=200 do=badmark", "FAULT on=200 do=wire arg=203", "FAULT on=200 do=flags arg=2",
                            "FAULT on=200 do=badzlib", "FAULT on=200 do=ratio"};
    for (const char* fault : faults)
    {
        Session session(port);
        ASSERT_TRUE(session.Ready()) << fault;
        ASSERT_EQ("OK", control.Command(fault).substr(0, 2));
        PriceRequest prices;
        ASSERT_TRUE(session.manager->SendReq(&prices, -1)) << fault;
        ASSERT_TRUE(session.notify.WaitClosed(1)) << fault;
        // Leaves time for a second close report or an unwanted reconnect, either of which would
        // show in the counts below.
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(1u, session.notify.Closes()) << fault;
        // Nothing of the malformed packet may reach the application as an answer.
        EXPECT_EQ(0u, session.notify.Count(EMMT_RespRealtimePrice)) << fault;
        CQuotePluginServerState state;
        ServerState(session.manager, state);
        EXPECT_EQ(0, state.m_nConnected) << fault;
        // State 2 means not authenticated, 0 authenticated; a close takes the connection from 0 to
        // 2.
        EXPECT_EQ(2, state.m_nAuthState) << fault;
        EXPECT_EQ(1u, session.notify.Connects()) << fault << ": no reconnection of its own";
        control.Command("RESET");
    }
}

TEST_F(PluginManager, AuthenticationFollowsTheServersAnswers)
{
    Session session(port);
    ASSERT_TRUE(session.Ready());
    CQuotePluginServerState state;

    // An error 31 is queued with the connection's id and ends the authentication.
    ASSERT_EQ("OK", control.Command("FAULT on=200 do=error arg=31").substr(0, 2));
    PriceRequest prices;
    ASSERT_TRUE(session.manager->SendReq(&prices, -1));
    Answer error;
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespError, error));
    EXPECT_EQ(31, error.value);
    EXPECT_EQ(1, error.serverId);
    // Read as soon as the answer is recorded, without a wait. The manager therefore has to change
    // the state before it calls OnQuoteResponse, and the same goes for the later checks in this
    // test.
    ServerState(session.manager, state);
    EXPECT_EQ(2, state.m_nAuthState);
    // The error ends the authentication but not the connection, so a new login can go out over the
    // same socket.
    EXPECT_EQ(1, state.m_nConnected);

    // An authentication answer authenticates again.
    ASSERT_TRUE(SendAuth(session.manager, -1));
    Answer again;
    // Login answers are numbered through the whole test: 0 was taken by Ready, this is 1, the one
    // sent by hand is 2 and the last is 3. Errors are counted in the same way from 0.
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespAuth, again, 1));
    ServerState(session.manager, state);
    EXPECT_EQ(0, state.m_nAuthState);

    // So does one whose first value is not 0: what its values mean is not known, and the
    // application still receives it to judge. An error 30 ends the authentication first.
    ASSERT_EQ("OK", control.Command("FAULT on=200 do=error arg=30").substr(0, 2));
    ASSERT_TRUE(session.manager->SendReq(&prices, -1));
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespError, error, 1));
    ServerState(session.manager, state);
    ASSERT_EQ(2, state.m_nAuthState);
    // Built here and sent through the control channel, so this answer arrives although no login
    // was asked for. Its first value is 1, the other two are 0.
    const std::string nonZero = Hex(AnswerPacket(2, Bytes().I32(1).I32(0).I32(0)));
    ASSERT_EQ("OK 1", control.Command("SEND " + nonZero));
    Answer unusual;
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespAuth, unusual, 2));
    EXPECT_EQ(1, unusual.value);
    ServerState(session.manager, state);
    EXPECT_EQ(0, state.m_nAuthState);

    // Other error codes leave the authentication alone.
    ASSERT_TRUE(SendAuth(session.manager, -1));
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespAuth, again, 3));
    ASSERT_EQ("OK", control.Command("FAULT on=200 do=error arg=25").substr(0, 2));
    ASSERT_TRUE(session.manager->SendReq(&prices, -1));
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespError, error, 2));
    // Code 25 reaches the application as error code 0, whereas 31 came through unchanged.
    EXPECT_EQ(0, error.value);
    ServerState(session.manager, state);
    EXPECT_EQ(0, state.m_nAuthState);
}

// A server written apart from the client may fill what the client does not use its own way: an
// authentication answer whose first value is not 0 for a login it accepted, market records
// whose length field differs from their layout.
TEST_F(PluginManager, ServersThatFillFieldsTheirOwnWayAreServed)
{
    // Armed before the session is created, because the login goes out as soon as the connection is
    // up.
    ASSERT_EQ("OK", control.Command("FAULT on=2 do=first arg=1").substr(0, 2));
    Session session(port);
    // Ready cannot be used here, as it insists on a first value of 0.
    ASSERT_TRUE(session.notify.WaitConnected(1));
    Answer auth;
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespAuth, auth));
    EXPECT_EQ(1, auth.value);
    CQuotePluginServerState state;
    ServerState(session.manager, state);
    EXPECT_EQ(0, state.m_nAuthState);   // so the connection gets its heartbeats

    // One length field too small and one too large. A reader that stepped by this field would find
    // the first market and misread the second and third, which is why three are requested.
    for (int delta : {-3, 5})
    {
        ASSERT_EQ("OK", control.Command("FAULT on=50 do=reclen arg=" + std::to_string(delta)).substr(0, 2));
        CMmiReqMarketInfo markets;
        markets.m_nMarketId = 2001;
        markets.m_aMarketKeys.Add(CMarketKey(-1, 2002));
        markets.m_aMarketKeys.Add(CMarketKey(-1, 2003));
        ASSERT_TRUE(session.manager->SendReq(&markets, -1)) << delta;
        Answer answer;
        // The session is kept for both values, so the second round skips the answer of the first.
        ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespMarketInfo, answer, delta < 0 ? 0 : 1)) << delta;
        EXPECT_EQ((std::vector<int>{2001, 2002, 2003}), answer.ids) << delta;
        EXPECT_EQ((std::vector<std::string>{"上期所", "大商所", "郑商所"}), answer.names) << delta;
    }
}

TEST_F(PluginManager, ServerCloseIsReportedOnceAndTheNextSendReconnects)
{
    Session session(port);
    ASSERT_TRUE(session.Ready());
    int open = 0, total = 0, totalBefore = 0;
    // The server's total also includes connections of earlier tests, so only its growth is
    // compared.
    control.Conns(open, totalBefore);

    ASSERT_EQ("OK 1", control.Command("CLOSE"));
    ASSERT_TRUE(session.notify.WaitClosed(1));
    // Long enough for a second close report or a reconnect to be noticed before the counts are
    // read.
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(1u, session.notify.Closes());
    control.Conns(open, total);
    EXPECT_EQ(totalBefore, total);   // no reconnection of its own

    // The next send fails and starts a connect; a second one starts none. Whether the second
    // finds the connect still pending (and fails) or already done (and sends) depends on how fast
    // the loopback connect completes, so only the count of connections tells.
    PriceRequest prices;
    EXPECT_FALSE(session.manager->SendReq(&prices, -1));
    session.manager->SendReq(&prices, -1);
    ASSERT_TRUE(session.notify.WaitConnected(2));
    Answer auth;
    // Nobody sends a login here by hand: the connect callback does so again on each connect, and
    // this is its second answer.
    ASSERT_TRUE(session.notify.WaitAnswer(EMMT_RespAuth, auth, 1));
    EXPECT_TRUE(control.WaitOpen(1));
    control.Conns(open, total);
    EXPECT_EQ(totalBefore + 1, total);
    // The same request that failed while the connection was down goes out now.
    EXPECT_TRUE(session.manager->SendReq(&prices, -1));

    // With automatic reconnection on, a close is followed by a connect of its own.
    session.manager->SetAutoReconnect(TRUE);
    ASSERT_EQ("OK 1", control.Command("CLOSE reset"));
    ASSERT_TRUE(session.notify.WaitClosed(2));
    // No request was sent after this close, so the third connect can come only from the manager
    // itself.
    ASSERT_TRUE(session.notify.WaitConnected(3));
}

TEST_F(PluginManager, ServerSelectionAndInit)
{
    // Created but not started, which allows a second Init before the first connect.
    Session session(port, true, false);
    CArray<_ServerInfo> servers;
    servers.Add(Server(port));
    servers.Add(Server(port));
    CProxyInfo proxy;
    session.manager->Init(&proxy, servers, CString(L"u"), CString(L"p"));
    CArray<CAbsQuotePluginCommnunicationShow*> list;
    session.manager->GetCommnunicationList(list);
    // The new array replaces the server given by the constructor: two connections, not three.
    ASSERT_EQ(2, list.GetSize());

    // An empty array keeps the connections.
    CArray<_ServerInfo> none;
    session.manager->Init(&proxy, none, CString(L"x"), CString(L"y"));
    CArray<CAbsQuotePluginCommnunicationShow*> same;
    session.manager->GetCommnunicationList(same);
    ASSERT_EQ(2, same.GetSize());
    // The same object as before, so the list was left alone and not rebuilt with equal content.
    EXPECT_EQ(list[0], same[0]);

    int open = 0, total = 0, totalBefore = 0;
    control.Conns(open, totalBefore);
    EXPECT_EQ(1, session.manager->Start(TRUE));
    // The notify object and its login callback were set by the constructor and still serve the
    // connections made by the second Init.
    ASSERT_TRUE(session.Ready());
    EXPECT_TRUE(control.WaitOpen(1));
    // Both entries name the same port, so a late connect of the second would raise the server's
    // total within this pause.
    std::this_thread::sleep_for(300ms);
    control.Conns(open, total);
    EXPECT_EQ(totalBefore + 1, total);   // the second connection never connected

    // Both connections carry server id 1: id 1 and -1 pick the first, id 2 none.
    PriceRequest prices;
    EXPECT_TRUE(session.manager->SendReq(&prices, 1));
    EXPECT_TRUE(session.manager->SendReq(&prices, -1));
    // The id is compared to the connection's server id and is not a position in the list: there
    // are two connections, yet id 2 finds none.
    EXPECT_FALSE(session.manager->SendReq(&prices, 2));
    CQuotePluginServerState second;
    ServerState(session.manager, second, 1);
    EXPECT_EQ(0, second.m_nConnected);
    // The id is present even though this connection was never opened.
    EXPECT_EQ(1, second.m_nServerId);

    EXPECT_EQ(1, session.manager->Stop());
    CQuotePluginServerState first;
    ServerState(session.manager, first);
    EXPECT_EQ(0, first.m_nConnected);
    // Stop ends the authentication along with the connection, so the state is the same as after a
    // close by the server.
    EXPECT_EQ(2, first.m_nAuthState);
    EXPECT_EQ(0u, session.notify.Closes());   // a disconnect of our own is no close
}

TEST_F(PluginManager, InitWhileAConnectCallbackSendsDoesNotDeadlock)
{
    // The connect callback holds on until Init has begun, then sends. Init must not hold the
    // connection lock while it waits for that callback to end.
    HANDLE inCallback = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Both events are manual-reset and stay signalled, so it does not matter whether the waiting
    // side arrives before or after SetEvent.
    HANDLE initStarted = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Neither authenticated nor started, so the test can install its own callback before a connect
    // can happen.
    Session session(port, false, false);
    session.notify.onConnected = [&](int serverId) {
        SetEvent(inCallback);
        // The limit lets the callback finish even if the other thread never gets to Init.
        WaitForSingleObject(initStarted, 10000);
        Sleep(200);   // Init is now freeing the old connection and waits for this callback
        SendAuth(session.manager, serverId);
    };
    session.manager->Start(FALSE);
    // From here on the callback is known to be running and held, which is the situation Init has
    // to cope with.
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(inCallback, 10000));

    std::atomic<bool> done(false);
    std::thread initThread([&] {
        CArray<_ServerInfo> servers;
        servers.Add(Server(port));
        CProxyInfo proxy;
        // Set directly before Init, since nothing can signal from inside it; the callback's 200 ms
        // pause covers the gap.
        SetEvent(initStarted);
        session.manager->Init(&proxy, servers, CString(L"hq"), CString(L"hq"));
        done = true;
    });
    // Polls up to 100 times for 100 ms, about 10 s, instead of joining, because a join on a
    // deadlocked thread would hang the test program.
    for (int i = 0; i < 100 && !done; ++i)
        Sleep(100);
    if (!done)
    {
        ADD_FAILURE() << "Init did not return within 10 s: deadlocked with the connect callback";
        fflush(stdout);
        // A stuck thread can be neither joined nor abandoned: destroying a std::thread that is
        // still joinable ends the program anyway. TerminateProcess flushes nothing, hence the
        // fflush before it.
        TerminateProcess(GetCurrentProcess(), 1);
    }
    initThread.join();
    // Released before the handles are closed, because the connect callback uses both events. The
    // null pointer keeps the destructor from releasing a second time.
    session.manager->Release();
    session.manager = nullptr;
    CloseHandle(inCallback);
    CloseHandle(initStarted);
}

TEST_F(PluginManager, ReleaseFreesQueuedNodesAndEndsTheCallbacks)
{
    // On the heap, so that the notify object outlives the manager and is deleted only after the
    // counts have been compared.
    auto* session = new Session(port);
    ASSERT_TRUE(session->Ready());
    session->notify.popInside = false;   // leave the answers queued
    PriceRequest prices;
    ASSERT_TRUE(session->manager->SendReq(&prices, -1));
    ASSERT_TRUE(session->manager->SendReq(&prices, -1));
    // Pushes every 50 ms keep data coming in, so that Release happens while callbacks are still
    // being made.
    ASSERT_EQ("OK", control.Command("SET push_ms 50"));
    CMmiRegisterPushPrice registration;
    registration.m_nMarketId = 2001;
    registration.m_strMerchCode = L"CU2407";
    ASSERT_TRUE(session->manager->SendReq(&registration, -1));
    // Waits up to 5 s for six calls: one for the login, two for prices, one for the registration
    // and two for pushes, if each answer gives its own call. Calls are counted although nothing is
    // popped.
    for (int i = 0; i < 50 && session->notify.Calls() < 6; ++i)
        Sleep(100);
    session->manager->Release();
    session->manager = nullptr;
    // Read after Release has returned, so callbacks that ended during it are included and only
    // later ones would count as a difference.
    const size_t calls = session->notify.Calls();
    const size_t closes = session->notify.Closes();
    // Room for about six more pushes at the 50 ms rate, had the callbacks gone on.
    Sleep(300);
    EXPECT_EQ(calls, session->notify.Calls());
    EXPECT_EQ(closes, session->notify.Closes());
    delete session;
}

TEST(PluginManagerHeartbeat, QuietMeansTwentySecondsApartEitherWay)
{
    // The limit is inclusive: 100000 - 80000 = 20000 is quiet, 19999 is not. The expected values
    // agree with an unsigned 32-bit difference: 80000 - 100000 wraps to a huge number and is
    // quiet, and across the wrap 5000 + 15000 + 1 = 20001 is quiet while 15001 is not.
    const struct
    {
        DWORD now, last;
        bool quiet;
    } cases[] = {
        {100000, 80000, true},
        {100000, 80001, false},
        {100000, 100000, false},
        {80000, 100000, true},            // the last data "after" now: a wrapped or odd tick
        {5000, 0xFFFFFFFFu - 15000, true}, // across the wrap of the tick count
        {5000, 0xFFFFFFFFu - 10000, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.quiet, CQuotePluginManager::IsQuiet(c.now, c.last)) << c.now << " / " << c.last;
}

// Runs in real time for at least 30 s, because the check interval and the silence limit are used
// as they are.
TEST_F(PluginManager, HeartbeatFollowsTwentySecondsOfSilence)
{
    Session session(port);
    ASSERT_TRUE(session.Ready());
    // A connection that is up but not authenticated is quiet just as long and gets none.
    Session unauthenticated(port, false);
    // Waits for the connect alone; without a login, Ready would never succeed.
    ASSERT_TRUE(unauthenticated.notify.WaitConnected(1));
    // Taken once both connections are up, so the search starts behind their setup.
    const int from = control.LogSize();
    ASSERT_EQ("OK", control.Command("SET silent on"));
    const DWORD silenceStart = GetTickCount();
    // The check runs every 8 s and wants 20 s of silence: nothing before 19 s, one by 29 s.
    EXPECT_EQ("", control.WaitLog(from, 19000, "wire=1 "));
    // Together with the 19 s above this reaches to about 31 s. The latest moment expected is a
    // check that just missed the 20 s mark and comes round again 8 s later, at 28 s, plus a
    // margin.
    const std::string heartbeat = control.WaitLog(from, 12000, "wire=1 ");
    ASSERT_NE("", heartbeat);
    EXPECT_NE(std::string::npos, heartbeat.find("value=1"));

    // By 30 s every connection has passed a check with 20 s of silence behind it (each manager
    // checks on a timer of its own): only the authenticated one may have sent heartbeats.
    const size_t connAt = heartbeat.find("conn=");
    ASSERT_NE(std::string::npos, connAt);
    // Cuts out the word from "conn=" up to the next space, which names the connection that sent
    // the heartbeat.
    const std::string authenticatedConn = heartbeat.substr(connAt, heartbeat.find(' ', connAt) - connAt);
    const DWORD waited = GetTickCount() - silenceStart;
    // Sleeps just for what is left of the 30 s. The comparison also keeps the unsigned subtraction
    // from going below zero.
    if (waited < 30000)
        Sleep(30000 - waited);
    std::vector<std::string> lines;
    ASSERT_EQ("OK", control.Command("LOG " + std::to_string(from), &lines).substr(0, 2));
    for (const std::string& line : lines)
    {
        // The spaces around the field keep a longer wire number that begins with 1 from matching.
        if (line.find(" RECV ") != std::string::npos && line.find(" wire=1 ") != std::string::npos)
        {
            // The added space stops a connection number from matching a longer one that starts
            // with the same digits, as conn=1 would match conn=12.
            EXPECT_NE(std::string::npos, line.find(authenticatedConn + " ")) << line;
        }
    }
}

TEST(QuoteLoginSetting, ReadFromItsFileWithTheBuiltInDefault)
{
    CQuoteLoginSetting missing;
    // A file that does not exist is no error: both values fall back to the default.
    missing.Load(L"./no-such-file.ini");
    EXPECT_EQ("hq", Utf8(missing.m_strUser));
    EXPECT_EQ("hq", Utf8(missing.m_strPassword));

    // The result is ignored because the directory may already exist; a directory that is really
    // missing makes the write below fail.
    CreateDirectoryW(L"config", nullptr);
    // The password is left out on purpose: each value falls back by itself, so the user comes from
    // the file and the password stays at the default.
    ASSERT_TRUE(fwtest::WriteBytes(L"config/QuoteLogin.ini", "[QuoteLogin]\r\nUser=trader\r\n"));
    CQuoteLoginSetting partial;
    // Without an argument the path is the default one, which the file written above has to match
    // relative to the working directory.
    partial.Load();
    EXPECT_EQ("trader", Utf8(partial.m_strUser));
    EXPECT_EQ("hq", Utf8(partial.m_strPassword));
    // The EXPECT checks above do not stop the test, so the file is removed even when they fail and
    // cannot influence a later Load.
    DeleteFileW(L"config/QuoteLogin.ini");
}
