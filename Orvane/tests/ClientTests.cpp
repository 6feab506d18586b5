// Every request type end to end: the client under Wine's WinHTTP against the simulated
// monitoring service, which checks tokens, form keys and their order and logs what arrived.
#include "SimPeer.h"

#include <share/CodeFile.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using sim::T_Session;

namespace {

// Adds a blocking send to the logged-in fixture. By the time a test body runs, the handshake, the
// verification code and the login have been answered: m_session holds both tokens, m_notify the
// recorded answers, and the service's log the requests.
class ClientTest : public sim::CLoggedInTest
{
protected:
    // Sends and waits for the answers of all requests sent so far.
    void SendAndWait(CReqDataBase& req)
    {
        // Counted before the send, because the answer comes on another thread and could already be
        // recorded by the time SendRequest returns.
        const size_t before = m_notify.Calls().size();
        // SendRequest returns 1 once it has taken the request; the service's verdict comes later,
        // through the notifier. A failed ASSERT leaves this helper only, not the calling test.
        ASSERT_EQ(1, m_client->SendRequest(&req));
        ASSERT_TRUE(m_notify.WaitFor(before + 1));
    }
};

// Sends nothing itself: it inspects the handshake that the fixture made during set-up, so the log
// must not be reset before this point.
TEST_F(ClientTest, HandshakeGoesOutAsJsonWithoutTokenAndItsAnswerIsPlain)
{
    const Json::Value entries = sim::LogOf("/gateway/param/save_key");
    ASSERT_EQ(1u, entries.size());
    const Json::Value& e = entries[0];
    // Starts as true, so the check below passes only if Header really reports the token as absent.
    bool hasToken = true;
    sim::Header(e, "eToken", &hasToken);
    EXPECT_FALSE(hasToken);
    EXPECT_EQ("application/json", sim::Header(e, "Content-type"));
    // {"paramKey":"<Base64 of the 128-byte RSA block>"}
    const std::string body = e["body_raw"].asString();
    // The frame {"paramKey":""} takes 15 characters. 128 bytes make 43 groups of three, the last
    // one padded, and each group becomes four Base64 characters: 43 * 4 = 172.
    EXPECT_EQ(15u + 172u, body.size()) << body;
    EXPECT_EQ(0u, body.find("{\"paramKey\":\""));
    EXPECT_TRUE(e["error"].isNull()) << e["error"].asString();
    EXPECT_EQ(32, m_session.headToken.GetLength());
    EXPECT_EQ(0, m_notify.headTokens.back().code);
    EXPECT_EQ(std::string("成功"), sim::Utf8(m_notify.headTokens.back().message));
}

// Reads the login made by the fixture, both the parsed answer and the request as the service
// logged it.
TEST_F(ClientTest, LoginAnswerCarriesTokenAndLevel)
{
    const CRespUserLogIn& login = m_notify.logins.back();
    EXPECT_EQ(0, login.code);
    EXPECT_EQ(32, login.token.GetLength());
    EXPECT_EQ(std::string("风控一号"), sim::Utf8(login.loginName));
    EXPECT_EQ(std::string("fk001"), sim::Utf8(login.loginAccount));
    EXPECT_EQ(1, login.level);
    // The verification picture is a PNG in Base64.
    EXPECT_EQ(0, m_notify.validCodes.back().result.Find(L"iVBORw0KGgo"));

    const Json::Value login_ = sim::LogOf("/monitor/user/login")[0];
    // The password travels as its MD5 digest, and the four keys must appear in exactly this order.
    // There is no token pair, since the login is what yields the token.
    EXPECT_EQ("loginAccount=fk001&pwd=" + CCodeFile::md5("Risk@2024") + "&macAddr=00-1A-2B-3C-4D-5E&code=4821",
              login_["body_raw"].asString());
    // The handshake token is already in the header at login: the handshake has to come first.
    EXPECT_EQ(sim::Utf8(m_session.headToken), sim::Header(login_, "eToken"));
}

// One row of the request table: how to send a request, what must arrive at the service, and what
// must come back. The test sends all rows first and only then compares and checks them, so a check
// cannot influence a later send.
struct T_RequestCase
{
    // Has to begin with the request's type number: the test reads it with atoi, so "103 rights"
    // stands for type 103. The whole text labels failures.
    const char* name;
    const char* path;
    std::function<void(CHttpReqClient*, const T_Session&)> send;
    // Receives the login token as UTF-8. Bodies that carry no token ignore the argument.
    std::function<std::string(const std::string& token)> body;  // expected on the wire
    // Looks at the newest recorded answer of its own kind, which is the right one as long as each
    // kind occurs once in the table.
    std::function<void(CRecordingNotify&)> check;
};

// One request of every kind that only reads; sent together, answered in order.
std::vector<T_RequestCase> ReadingCases()
{
    // The order of the rows is the order expected in the service's log and in the notifier's
    // calls. Logout stands last, so that the other requests go out while the login is in force.
    // The refresh near the top is followed by rows that still send the same login token.
    return {
        {"103 rights", "/monitor/user/query_user_rights",
         [](CHttpReqClient* c, const T_Session& s) { CReqUserRights r; sim::Stamp(r, s); c->SendRequest(&r); },
         [](const std::string& t) { return "token=" + t; },
         [](CRecordingNotify& n) {
             const CRespUserRights& r = n.rights.back();
             EXPECT_EQ(0, r.code);
             // ASSERT rather than EXPECT, because the lines below index the list. It returns from
             // this lambda only, so the remaining rows are still checked.
             ASSERT_EQ(4u, r.rightList.size());
             EXPECT_EQ(11, r.rightList[1].id);
             EXPECT_EQ(std::string("修正持仓"), sim::Utf8(r.rightList[1].name));
             EXPECT_EQ(1, r.rightList[1].parentId);
             // Compared letter for letter with what the service sends, spelling included.
             EXPECT_EQ(std::string("monitor:colose:hold"), sim::Utf8(r.rightList[3].value));
         }},
        {"104 refresh", "/monitor/user/refresh_token",
         [](CHttpReqClient* c, const T_Session& s) { CReqRefreshToken r; sim::Stamp(r, s); c->SendRequest(&r); },
         [](const std::string& t) { return "token=" + t; },
         [](CRecordingNotify& n) { EXPECT_EQ(0, n.refreshes.back().code); }},
        {"106 main accounts", "/monitor/user/query_primary_funds",
         [](CHttpReqClient* c, const T_Session& s) {
             // m_currencyType stays untouched, so that the expected body shows the constructor's
             // -1.
             CReqQueryPrimaryFund r;
             sim::Stamp(r, s);
             c->SendRequest(&r);
         },
         [](const std::string& t) { return "token=" + t + "&currencyType=-1"; },
         [](CRecordingNotify& n) {
             const CRespQueryPrimaryFund& r = n.primaryFunds.back();
             ASSERT_EQ(3u, r.list.size());
             EXPECT_EQ(std::string("8001001"), sim::Utf8(r.list[0].account));
             EXPECT_EQ(std::string("华东一组主账户"), sim::Utf8(r.list[0].accountName));
             EXPECT_DOUBLE_EQ(3100000.0, r.list[0].allocatableFunds);
             // A negative amount with a fraction, both of which must survive parsing.
             EXPECT_DOUBLE_EQ(-3210.25, r.list[0].holdEarn);
             EXPECT_DOUBLE_EQ(5000000.0, r.list[0].initialInvestment);
             EXPECT_EQ(std::string("华东一组"), sim::Utf8(r.list[0].groupName));
             // The same id, 101, is what the next row sends as m_accountId.
             EXPECT_EQ(101, r.list[0].accountId);
             EXPECT_EQ(std::string("USD"), sim::Utf8(r.list[2].currency));
         }},
        {"107 sub-accounts", "/monitor/user/query_sub_funds",
         [](CHttpReqClient* c, const T_Session& s) {
             CReqQuerySubFund r;
             sim::Stamp(r, s);
             // Replaces the default -1, so this body shows a value the caller set.
             r.m_currencyType = 0;
             r.m_accountId = 101;
             c->SendRequest(&r);
         },
         [](const std::string& t) { return "token=" + t + "&currencyType=0&accountId=101"; },
         [](CRecordingNotify& n) {
             const CRespQuerySubFund& r = n.subFunds.back();
             ASSERT_EQ(3u, r.list.size());
             EXPECT_EQ(-1, r.list[1].reserved);
             EXPECT_EQ(std::string("10010002"), sim::Utf8(r.list[1].account));
             EXPECT_EQ(std::string("李四"), sim::Utf8(r.list[1].accountName));
             EXPECT_EQ(std::string("重点关注"), sim::Utf8(r.list[1].remark));
             // Ties the answer to the request: account id 101 belonged to main account 8001001 in
             // the row before.
             EXPECT_EQ(std::string("8001001"), sim::Utf8(r.list[1].priAccount));
             EXPECT_DOUBLE_EQ(372000.0, r.list[1].allocatableFunds);
         }},
        {"108 holds", "/monitor/trade/query_holds",
         [](CHttpReqClient* c, const T_Session& s) {
             CReqQueryHold r;
             sim::Stamp(r, s);
             r.m_subAccount = L"10010001";
             c->SendRequest(&r);
         },
         [](const std::string& t) { return "token=" + t + "&subAccount=10010001"; },
         [](CRecordingNotify& n) {
             const CRespQueryHold& r = n.holds.back();
             ASSERT_EQ(3u, r.list.size());
             const T_HoldInfo& h = r.list[0];
             EXPECT_EQ(std::string("沪铜2407"), sim::Utf8(h.contractName));
             // contractCode and hqCode differ only in letter case, cu2407 against CU2407, so a
             // comparison that ignored case would not notice if the two were swapped.
             EXPECT_EQ(std::string("cu2407"), sim::Utf8(h.contractCode));
             EXPECT_EQ(std::string("B"), sim::Utf8(h.direction));
             EXPECT_EQ(3, h.holdVolume);
             // Lower than the 3 held. The limits query at the end of the table gives the same 2 as
             // canCloseSell for this contract.
             EXPECT_EQ(2, h.availableVolume);
             EXPECT_DOUBLE_EQ(78120.0, h.openPrice);
             EXPECT_DOUBLE_EQ(78480.0, h.holdPrice);
             EXPECT_DOUBLE_EQ(5.0, h.waveEarn);
             EXPECT_EQ(std::string("投机"), sim::Utf8(h.insure));
             EXPECT_EQ(std::string("CU2407"), sim::Utf8(h.hqCode));
             EXPECT_EQ(std::string("2001"), sim::Utf8(h.marketId));
         }},
        {"109 cancellable orders", "/monitor/trade/query_orders",
         [](CHttpReqClient* c, const T_Session& s) {
             CReqQueryEntrust r;
             sim::Stamp(r, s);
             r.m_subAccount = L"10010001";
             // Set to something other than the constructor's 0, so that the body proves the field
             // is really read.
             r.m_type = 1;
             c->SendRequest(&r);
         },
         [](const std::string& t) { return "token=" + t + "&subAccount=10010001&type=1"; },
         [](CRecordingNotify& n) {
             const CRespQueryEntrust& r = n.entrusts.back();
             ASSERT_EQ(2u, r.list.size());
             EXPECT_EQ(50003, r.list[0].orderId);
             EXPECT_EQ(std::string("2024-06-07 10:02:03"), sim::Utf8(r.list[0].orderTime));
             EXPECT_EQ(std::string("沪铝2407"), sim::Utf8(r.list[0].contractName));
             EXPECT_DOUBLE_EQ(20400.0, r.list[0].orderPrice);
             EXPECT_EQ(0, r.list[0].orderStatus);
             // remark is text even when it looks like a number, unlike orderStatus and dealVolume.
             EXPECT_EQ(std::string("1"), sim::Utf8(r.list[0].remark));
             EXPECT_EQ(1, r.list[1].orderStatus);
             // The second row differs from the first in its status and carries a dealt volume, so
             // mixed-up rows would show.
             EXPECT_EQ(1, r.list[1].dealVolume);
         }},
        {"110 deals summed", "/monitor/trade/query_deals",
         [](CHttpReqClient* c, const T_Session& s) {
             CReqQueryDeal r;
             sim::Stamp(r, s);
             r.m_subAccount = L"10010001";
             r.m_type = 1;
             c->SendRequest(&r);
         },
         [](const std::string& t) { return "token=" + t + "&subAccount=10010001&type=1"; },
         [](CRecordingNotify& n) {
             const CRespQueryDeal& r = n.deals.back();
             ASSERT_EQ(3u, r.list.size());
             // dealId is a number, while orderNum below holds its order number as text.
             EXPECT_EQ(70001, r.list[0].dealId);
             EXPECT_EQ(3, r.list[0].dealVolume);
             EXPECT_DOUBLE_EQ(35.16, r.list[0].fees);
             EXPECT_EQ(std::string("50001"), sim::Utf8(r.list[0].orderNum));
             EXPECT_EQ(0, r.list[2].isOpen);
         }},
        {"111 conditional orders", "/monitor/trade/queryConditionOrderList",
         [](CHttpReqClient* c, const T_Session& s) {
             CReqQueryCond r;
             sim::Stamp(r, s);
             // An id, not the account number 10010001 used by the neighbouring rows; it comes back
             // as the number 1 in subAccountId.
             r.m_subAccountId = L"1";
             c->SendRequest(&r);
         },
         [](const std::string& t) { return "token=" + t + "&subAccountId=1&"; },
         [](CRecordingNotify& n) {
             const CRespQueryCond& r = n.conds.back();
             ASSERT_EQ(3u, r.list.size());
             const T_CondOrderInfo& first = r.list[0];
             EXPECT_EQ(9001, first.id);
             EXPECT_EQ(1, first.subAccountId);
             EXPECT_EQ(std::string("未触发"), sim::Utf8(first.statusText));
             // The price has six decimals, as %f prints them: 79000 becomes 79000.000000.
             EXPECT_EQ(std::string("cu2407 最新价 >= 79000.000000"), sim::Utf8(first.conditionText));
             EXPECT_EQ(std::string("限价"), sim::Utf8(first.orderPriceTypeText));
             EXPECT_EQ(std::string("卖平2手"), sim::Utf8(first.orderText));
             EXPECT_EQ(std::string("2024-06-07"), sim::Utf8(first.tradeDay));
             // Hours, minutes and seconds are padded to two places with blanks, not zeros, so
             // 9:00:00 reads " 9: 0: 0". The text is local time and holds only where the tests run
             // with the zone named at the end of the line, eight hours ahead of UTC.
             EXPECT_EQ(std::string("2024-06-07  9: 0: 0"), sim::Utf8(first.createTimeText));  // TZ CST-8
             // An order with no update yet gives an empty text; the triggered one below has a
             // time.
             EXPECT_TRUE(first.updateTimeText.IsEmpty());
             const T_CondOrderInfo& triggered = r.list[1];
             EXPECT_EQ(50004, triggered.orderId);
             // Together with the first row this covers both directions of comparison and two
             // different price names.
             EXPECT_EQ(std::string("au2408 买一价 <= 552.000000"), sim::Utf8(triggered.conditionText));
             EXPECT_EQ(std::string("市价"), sim::Utf8(triggered.orderPriceTypeText));
             // Only the minute is padded here: 10:00:55 reads "10: 0:55".
             EXPECT_EQ(std::string("2024-06-07 10: 0:55"), sim::Utf8(triggered.updateTimeText));
             EXPECT_EQ(std::string("已撤"), sim::Utf8(r.list[2].statusText));
             EXPECT_EQ(std::string("买开5手"), sim::Utf8(r.list[2].orderText));
         }},
        {"112 risk records", "/monitor/trade/query_risk_notifys",
         [](CHttpReqClient* c, const T_Session& s) {
             CReqQueryRiskRecord r;
             sim::Stamp(r, s);
             r.m_subAccount = L"10010001";
             c->SendRequest(&r);
         },
         [](const std::string& t) { return "token=" + t + "&subAccount=10010001"; },
         [](CRecordingNotify& n) {
             const CRespQueryRiskRecord& r = n.risks.back();
             ASSERT_EQ(2u, r.list.size());
             EXPECT_EQ(std::string("10010001"), sim::Utf8(r.list[0].account));
             EXPECT_EQ(std::string("风险度预警"), sim::Utf8(r.list[0].riskName));
             // The "%" has to arrive unchanged, so no step on the way may use this text as a
             // format string.
             EXPECT_EQ(std::string("风险度达到80%，请追加保证金"), sim::Utf8(r.list[0].riskContent));
             EXPECT_EQ(std::string("2024-06-07 14:55:40"), sim::Utf8(r.list[1].triggerDate));
         }},
        {"114 fund condition", "/monitor/trade/query_funds",
         [](CHttpReqClient* c, const T_Session& s) {
             CReqQueryFundCondition r;
             sim::Stamp(r, s);
             r.m_subAccount = L"10010001";
             c->SendRequest(&r);
         },
         [](const std::string& t) { return "token=" + t + "&subAccount=10010001"; },
         [](CRecordingNotify& n) {
             const CRespQueryFundCondition& r = n.fundConditions.back();
             ASSERT_EQ(3u, r.list.size());
             // Row 1 is used because its rate is not 1-to-1: 7.1 shows that the fraction is kept.
             EXPECT_EQ(std::string("USD"), sim::Utf8(r.list[1].currency));
             EXPECT_EQ(std::string("美元"), sim::Utf8(r.list[1].currencyName));
             EXPECT_DOUBLE_EQ(7.1, r.list[1].rate);
             EXPECT_DOUBLE_EQ(0.3012, r.list[1].riskLevel);
         }},
        {"115 correct hold", "/monitor/trade/modify_hold",
         [](CHttpReqClient* c, const T_Session& s) { CReqModifyHold r; sim::Stamp(r, s); c->SendRequest(&r); },
         [](const std::string&) { return std::string(); },
         [](CRecordingNotify& n) {
             // Answered with code 0, but this answer has no parser: it keeps its initial state.
             EXPECT_EQ(-1, n.modifyHolds.back().code);
             EXPECT_TRUE(n.modifyHolds.back().message.IsEmpty());
         }},
        {"116 close", "/monitor/trade/close_order",
         [](CHttpReqClient* c, const T_Session& s) { CReqCloseOrder r; sim::Stamp(r, s); c->SendRequest(&r); },
         [](const std::string&) { return std::string(); },
         [](CRecordingNotify& n) {
             // As with type 115, -1 is the value the answer object starts with and does not mean
             // that the service refused.
             EXPECT_EQ(-1, n.closeOrders.back().code);
             EXPECT_TRUE(n.closeOrders.back().message.IsEmpty());
         }},
        {"118 market data", "/monitor/trade/query_market_data",
         [](CHttpReqClient* c, const T_Session& s) {
             CReqMarketData r;
             sim::Stamp(r, s);  // the login token is set, but this body never carries it
             // Two ids in one value. The comma must arrive as %2C, which the expected body below
             // spells out.
             r.m_marketIds = L"2001,2004";
             c->SendRequest(&r);
         },
         [](const std::string&) { return std::string("marketIds=2001%2C2004"); },
         [](CRecordingNotify& n) {
             const CRespMarketData& r = n.marketData.back();
             // Rows of both markets come in one list; the last, at index 6, belongs to the second
             // id asked for, 2004.
             ASSERT_EQ(7u, r.list.size());
             EXPECT_EQ(std::string("沪铜2407"), sim::Utf8(r.list[0].contractName));
             EXPECT_EQ(std::string("CU2407"), sim::Utf8(r.list[0].hqCode));
             EXPECT_EQ(std::string("SHFE"), sim::Utf8(r.list[0].exchangeNo));
             EXPECT_EQ(std::string("上海期货交易所"), sim::Utf8(r.list[0].exchangeName));
             EXPECT_DOUBLE_EQ(5.0, r.list[0].multiplier);
             EXPECT_DOUBLE_EQ(0.005, r.list[6].tickSize);
             EXPECT_EQ(std::string("2004"), sim::Utf8(r.list[6].marketId));
         }},
        {"119 contract list", "/monitor/trade/query_contracts",
         [](CHttpReqClient* c, const T_Session& s) { CReqQueryContracts r; sim::Stamp(r, s); c->SendRequest(&r); },
         [](const std::string&) { return std::string("marketIds="); },
         [](CRecordingNotify& n) {
             const CRespQueryContracts& r = n.contracts.back();
             // No market was named, the body being just "marketIds=", and the service still
             // answers with 14 entries.
             ASSERT_EQ(14u, r.list.size());
             EXPECT_EQ(std::string("沪铜"), sim::Utf8(r.list[0].name));
             EXPECT_EQ(std::string("cu"), sim::Utf8(r.list[0].code));
             // Each entry has a contract list of its own, guarded separately before it is indexed.
             ASSERT_EQ(1u, r.list[0].contractList.size());
             EXPECT_EQ(std::string("cu2407"), sim::Utf8(r.list[0].contractList[0].code));
             EXPECT_EQ(std::string("CU2407"), sim::Utf8(r.list[0].contractList[0].hqCode));
             // The contract repeats the code of the entry that holds it, "cu" in both places.
             EXPECT_EQ(std::string("cu"), sim::Utf8(r.list[0].contractList[0].parentCode));
         }},
        {"120 settlement bill", "/monitor/report/query_final_data",
         [](CHttpReqClient* c, const T_Session& s) {
             CReqQueryTradeBill r;
             sim::Stamp(r, s);
             // The fields are set in a different order from the body's on purpose of nothing: the
             // packer alone decides that sType comes first and account last.
             r.m_account = L"10010001";
             r.m_sType = 1;
             r.m_tradeDay = L"2024-06-07";
             c->SendRequest(&r);
         },
         [](const std::string& t) { return "token=" + t + "&sType=1&tradeDay=2024-06-07&account=10010001"; },
         [](CRecordingNotify& n) {
             const CRespQueryTradeBill& r = n.bills.back();
             EXPECT_EQ(0, r.code);
             // One answer fills five separate lists. Each gets its own size check before it is
             // indexed.
             ASSERT_EQ(1u, r.fundList.size());
             EXPECT_EQ(std::string("人民币"), sim::Utf8(r.fundList[0].currencyName));
             EXPECT_DOUBLE_EQ(0.3401, r.fundList[0].riskDegree);
             ASSERT_EQ(2u, r.dealList.size());
             EXPECT_EQ(std::string("SHFE0004"), sim::Utf8(r.dealList[1].systemNo));
             EXPECT_EQ(2, r.dealList[1].buildType);
             ASSERT_EQ(1u, r.closeDetailsList.size());
             EXPECT_EQ(std::string("21:14:09"), sim::Utf8(r.closeDetailsList[0].openTime));
             ASSERT_EQ(3u, r.holdDetailsList.size());
             ASSERT_EQ(3u, r.holdSummaryList.size());
             EXPECT_EQ(20, r.holdDetailsList[1].holdVolume);
             EXPECT_EQ(0, r.holdSummaryList[1].holdVolumeBuy);
             // The 20 from row 1 of the details appears in the summary on the sell side, with 0 on
             // the buy side, so swapped sides would be caught.
             EXPECT_EQ(20, r.holdSummaryList[1].holdVolumeSell);
             EXPECT_DOUBLE_EQ(3650.0, r.holdSummaryList[1].openPriceAvgSell);
             EXPECT_EQ(0, r.reserved);
         }},
        {"121 open and close limits", "/monitor/trade/query_can_open",
         [](CHttpReqClient* c, const T_Session& s) {
             CReqQueryCanOpenClose r;
             sim::Stamp(r, s);
             r.m_subAccount = L"10010001";
             r.m_marketId = L"2001";
             r.m_contractCode = L"cu2407";
             // Text, so the body repeats it without decimals.
             r.m_price = L"78000";
             c->SendRequest(&r);
         },
         [](const std::string& t) {
             return "token=" + t + "&subAccount=10010001&marketId=2001&contractCode=cu2407&price=78000";
         },
         [](CRecordingNotify& n) {
             const CRespQueryCanOpenClose& r = n.canOpenCloses.back();
             EXPECT_EQ(0, r.code);
             EXPECT_EQ(15, r.canOpenBuy);
             EXPECT_EQ(15, r.canOpenSell);
             // The two closing limits differ, 0 and 2, which tells the sides apart; the opening
             // limits above are both 15 and could not.
             EXPECT_EQ(0, r.canCloseBuy);
             EXPECT_EQ(2, r.canCloseSell);
         }},
        {"105 logout", "/monitor/user/logout",
         [](CHttpReqClient* c, const T_Session& s) { CReqUserLogOut r; sim::Stamp(r, s); c->SendRequest(&r); },
         [](const std::string& t) { return "token=" + t; },
         [](CRecordingNotify& n) { EXPECT_EQ(0, n.logouts.back().code); }},
    };
}

// Queues the whole table without waiting, then matches three sequences by index: the rows, the
// service's log and the notifier's calls. It passes only if requests are handled one after another
// in the order they were sent.
TEST_F(ClientTest, EveryReadingRequestIsAnsweredInItsSlotInOrder)
{
    const std::vector<T_RequestCase> cases = ReadingCases();
    const size_t before = m_notify.Calls().size();
    // Drops the set-up's entries, so that log[i] belongs to cases[i]. The session's tokens stay
    // valid across this reset.
    sim::Control("reset");  // the log from here on
    for (const T_RequestCase& c : cases)
        c.send(m_client, m_session);
    // Waits for the last answer, since the log and the calls are complete only then.
    ASSERT_TRUE(m_notify.WaitFor(before + cases.size()));

    const std::vector<T_Call> calls = m_notify.Calls();
    const Json::Value log = sim::Log();
    // A repeated attempt would add an entry and shift the ones after it, so the counts have to
    // agree before anything is paired by index.
    ASSERT_EQ(cases.size(), log.size());
    const std::string token = sim::Utf8(m_session.loginToken);
    const std::string headToken = sim::Utf8(m_session.headToken);
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(cases[i].name);
        // The cast picks one index type: Json::Value has several operator[] overloads, and a plain
        // size_t can be ambiguous between them.
        const Json::Value& e = log[static_cast<Json::ArrayIndex>(i)];
        EXPECT_EQ(cases[i].path, e["path"].asString());
        // Compares the raw bytes, which fixes the key order, the encoding and the use of "&" all
        // at once.
        EXPECT_EQ(cases[i].body(token), e["body_raw"].asString());
        EXPECT_EQ(headToken, sim::Header(e, "eToken"));
        EXPECT_EQ("application/x-www-form-urlencoded", sim::Header(e, "Content-type"));
        EXPECT_TRUE(e["error"].isNull()) << e["error"].asString();
        // Answered at the first attempt, without a retry.
        EXPECT_EQ(1, e["attempt"].asInt());
        // atoi stops at the blank after the number, so "106 main accounts" must match a call of
        // type 106.
        EXPECT_EQ(std::atoi(cases[i].name), calls[before + i].type);
        cases[i].check(m_notify);
    }
}

// Follows one order through its life: created, cancelled, then cancelled again and refused. The
// number the service assigns in the first step feeds the other two.
TEST_F(ClientTest, OrderIsCreatedOnceAndCancelledOnce)
{
    // m_productInfo is left alone, so the expected body below shows the constructor's "2".
    CReqBuySellTrade order;
    sim::Stamp(order, m_session);
    order.m_subAccount = L"10010001";
    order.m_ocType = L"1";
    order.m_orderType = L"1";
    order.m_repairType = L"0";
    order.m_macAddr = L"00-1A-2B-3C-4D-5E";
    order.m_marketId = L"2001";
    order.m_contractCode = L"cu2407";
    order.m_bsType = L"B";
    order.m_volume = L"2";
    order.m_price = L"78000";
    SendAndWait(order);
    // A copy, because its orderId is needed again after further answers have come in.
    const CRespBuySellTrade created = m_notify.trades.back();
    EXPECT_EQ(0, created.code);
    EXPECT_EQ(50008, created.orderId);
    const Json::Value sent = sim::LogOf("/monitor/trade/create_order");
    // Exactly one entry: a second would mean that the order was placed twice.
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("token=" + sim::Utf8(m_session.loginToken) +
                  "&subAccount=10010001&ocType=1&orderType=1&repairType=0&macAddr=00-1A-2B-3C-4D-5E"
                  "&productInfo=2&marketId=2001&contractCode=cu2407&bsType=B&volume=2&price=78000",
              sent[0]["body_raw"].asString());

    CReqCancelOrder cancel;
    sim::Stamp(cancel, m_session);
    cancel.m_subAccount = L"10010001";
    // The answer gives the number as an int, the request wants text: 50008 becomes "50008".
    cancel.m_orderId.Format(L"%d", created.orderId);
    SendAndWait(cancel);
    EXPECT_EQ(0, m_notify.cancels.back().code);
    // The same object is sent again unchanged. This time the transport succeeds and the service
    // refuses, so its own code and message arrive.
    SendAndWait(cancel);
    EXPECT_EQ(3002, m_notify.cancels.back().code);
    EXPECT_EQ(std::string("该委托不可撤"), sim::Utf8(m_notify.cancels.back().message));
}

TEST_F(ClientTest, LongAnswerIsReadWhole)
{
    // Far more than one 2048-byte read: the answer arrives in many reads of several sizes.
    const size_t count = 3000;
    std::string rows;
    // Row i carries i in both the name and the volume, so a lost or repeated row shows up as a
    // wrong number at its index.
    for (size_t i = 0; i < count; ++i)
        rows += std::string(i ? "," : "") + "{\"contractName\":\"沪铜" + std::to_string(i) +
                "\",\"holdVolume\":" + std::to_string(i) + "}";
    // Plans a single answer for the next holds request in place of the service's usual one.
    sim::Plan("/monitor/trade/query_holds",
              "[{\"answer\":{\"code\":0,\"message\":\"\",\"result\":{\"list\":[" + rows + "]}}}]");
    CReqQueryHold r;
    sim::Stamp(r, m_session);
    r.m_subAccount = L"10010001";
    SendAndWait(r);
    const CRespQueryHold& holds = m_notify.holds.back();
    EXPECT_EQ(0, holds.code);
    ASSERT_EQ(count, holds.list.size());
    // Samples rows 0, 499, 998 and so on up to 2994; the last row, 2999, is checked after the
    // loop.
    for (size_t i = 0; i < count; i += 499)
    {
        EXPECT_EQ(static_cast<int>(i), holds.list[i].holdVolume);
        EXPECT_EQ("沪铜" + std::to_string(i), sim::Utf8(holds.list[i].contractName));
    }
    EXPECT_EQ(static_cast<int>(count - 1), holds.list.back().holdVolume);
}

// The service answers both requests properly but says no. Its codes must reach the notifier as
// they are, distinct from the client's own failure codes.
TEST_F(ClientTest, ServiceRefusalsArriveAsTheirCodes)
{
    CReqQueryHold stale;
    sim::Stamp(stale, m_session);
    // Overwritten after Stamp, which has filled in the valid token. The handshake token stays
    // valid, so the refusal concerns the login token: -10002, not the -10001 given for a missing
    // handshake token.
    stale.m_token = L"not-the-login-token";
    stale.m_subAccount = L"10010001";
    SendAndWait(stale);
    EXPECT_EQ(-10002, m_notify.holds.back().code);
    EXPECT_TRUE(m_notify.holds.back().list.empty());

    CReqQueryTradeBill noBill;
    sim::Stamp(noBill, m_session);
    noBill.m_account = L"10010001";
    noBill.m_sType = 2;
    // Six digits here, where the type 1 request in the table gives a full date.
    noBill.m_tradeDay = L"202301";
    SendAndWait(noBill);
    EXPECT_EQ(3001, m_notify.bills.back().code);
    EXPECT_EQ(std::string("无结算数据"), sim::Utf8(m_notify.bills.back().message));
}

// A line break inside a header value would end that header and start another. The client must send
// eToken with an empty value instead, and the extra text must not turn up as a header of its own.
TEST_F(ClientTest, HandshakeTokenWithLineBreakIsNotSentAsHeader)
{
    sim::Control("reset");
    CReqMarketData r;
    sim::Stamp(r, m_session);
    r.m_headToken = m_session.headToken + L"\r\nX-Injected: 1";
    SendAndWait(r);
    const Json::Value e = sim::LogOf("/monitor/trade/query_market_data")[0];
    bool found = false;
    EXPECT_EQ("", sim::Header(e, "eToken", &found));
    // Tells an empty header from a missing one, for which Header would report false.
    EXPECT_TRUE(found);
    sim::Header(e, "X-Injected", &found);
    EXPECT_FALSE(found) << e["header_block"].asString();
    // The service refuses a request without its handshake token.
    EXPECT_EQ(-10001, m_notify.marketData.back().code);
}

// Appends one control character at a time to a valid token and expects the same outcome for each:
// the header is sent, but empty.
TEST_F(ClientTest, HandshakeTokenWithAnyControlCharacterIsNotSent)
{
    // C0 and C1 control characters and DEL: none of them belongs in a token, and some
    // servers and proxies end a header line at more than CR and LF.
    const wchar_t* tails[] = {L"\n", L"\r", L"\t", L"\x01", L"\x7F", L"\x85", L"\x9F"};
    sim::Control("reset");
    for (const wchar_t* tail : tails)
    {
        CReqMarketData r;
        sim::Stamp(r, m_session);
        r.m_headToken = m_session.headToken + tail;
        // Waiting each time keeps the requests in step with tails, which the loop below relies on
        // when it pairs log[i] with tails[i].
        SendAndWait(r);
    }
    const Json::Value log = sim::LogOf("/monitor/trade/query_market_data");
    ASSERT_EQ(sizeof tails / sizeof tails[0], log.size());
    for (Json::ArrayIndex i = 0; i < log.size(); ++i)
    {
        // Printed as a number, since the characters themselves would be invisible in the output:
        // U+0085 shows as 133.
        SCOPED_TRACE(static_cast<unsigned>(tails[i][0]));
        bool found = false;
        EXPECT_EQ("", sim::Header(log[i], "eToken", &found)) << log[i]["header_block"].asString();
        EXPECT_TRUE(found);
    }
    // Looks at the newest answer only, the one for the last tail.
    EXPECT_EQ(-10001, m_notify.marketData.back().code);
}

// Sends a value with a quote and a backslash through the handshake, then checks it twice: as raw
// bytes and as the service parsed it.
TEST_F(ClientTest, HandshakeValueIsWrittenAsJsonString)
{
    sim::Control("reset");
    // Not stamped: the handshake is the request that obtains the first token, so it needs none.
    CReqHeadToken r;
    r.m_paramKey = L"a\"b\\c";
    SendAndWait(r);
    const Json::Value e = sim::LogOf("/gateway/param/save_key")[0];
    // The five characters a"b\c become seven on the wire, with a backslash before the quote and
    // another before the backslash. Parsing on the next line must give back the original five.
    EXPECT_EQ("{\"paramKey\":\"a\\\"b\\\\c\"}", e["body_raw"].asString());
    EXPECT_EQ("a\"b\\c", e["json"]["paramKey"].asString());
    // Not a key enciphered with the service's key: refused, in plain text.
    EXPECT_EQ(-10006, m_notify.headTokens.back().code);
    // A refused handshake must leave no token behind that later requests could pick up.
    EXPECT_TRUE(m_notify.headTokens.back().result.IsEmpty());
}

} // namespace
