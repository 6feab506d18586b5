// Speed of the answer pipeline of the monitoring-service client.
// In memory: Base64 decoding and AES-128-CBC decryption (share's CCodeFile::AESDecrypt), then the
// parser of the type (JSON, GBK widening of every text, rows into records), for answers of 10,
// 1,000 and 10,000 rows of every list type, with jsoncpp's bare parse of the same JSON beside it.
// Through WinHTTP: what the operator waits for, from SendRequest to the notifier's call, with the
// answer read from a local peer, then decrypted and parsed, for 1,000 and 10,000 rows.
//
//   orvane_answer_bench [memory|wire [runs]]     (both when not given; 3 runs through WinHTTP)
#include "BenchPeer.h"

#include <Orvane/Orvane.h>
#include <share/CodeFile.h>
#include <fwtest/Clock.h>

#include <json/json.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

// One key for both sides: the answers are encrypted with it and Sender puts it into each request,
// so the client can decrypt what the peer returns.
const char kKey[] = "0123456789abcdeffedcba9876543210";

// Two decimals, so 1.5 becomes 1.50 and the texts look like amounts of money.
std::string Num(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Takes long long because CondRow passes millisecond times such as 1717723800000, which do not fit
// in 32 bits.
std::string Int(long long v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld", v);
    return text;
}

// One row of each list type; i varies the values.
std::string FundRow(int i, bool primary)
{
    std::string r = "{\"account\":\"" + Int(10010000 + i) + "\",\"accountName\":\"客户" + Int(i) +
                    "\",\"currency\":\"CNY\"";
    const char* keys[] = {"allocatableFunds", "riskPer", "currentEquity", "priorityFunds", "inferiorFunds",
                          "safetyPer", "closeEarn", "holdEarn", "marginFunds", "fees", "frozenFunds", "changeFunds",
                          "beforeDayRights", "initialInvestment", "assetValue"};
    // The remainder keeps the amounts between 0.25 and 96048.25 however many rows are asked for:
    // row 100 gives 1000.5 * 3 + 0.25, written as 3001.75.
    for (const char* k : keys)
        r += std::string(",\"") + k + "\":" + Num(1000.5 * (i % 97) + 0.25);
    r += ",\"groupName\":\"华东一组\"";
    // The main and sub account rows share all keys but the last ones: a main row ends with a
    // numeric accountId, a sub row with its parent account and a remark.
    r += primary ? ",\"accountId\":" + Int(100 + i) : ",\"priAccount\":\"8001001\",\"remark\":\"重点关注\"";
    return r + "}";
}

// Volumes repeat after 50 and 40 rows, while waveEarn grows with the row: row 3 carries 4.50.
std::string HoldRow(int i)
{
    return "{\"contractName\":\"沪铜2407\",\"contractCode\":\"cu2407\",\"direction\":\"B\",\"attribute\":\"投机\","
           "\"details\":\"\",\"holdVolume\":" + Int(i % 50) + ",\"availableVolume\":" + Int(i % 40) +
           ",\"openPrice\":78120.0,\"holdPrice\":78480.0,\"marginFunds\":117720.0,\"insure\":\"投机\","
           "\"openAmount\":1171800.0,\"holdAmount\":1177200.0,\"waveEarn\":" + Num(i * 1.5) +
           ",\"hqCode\":\"CU2407\",\"marketId\":\"2001\"}";
}

// orderId counts up from 50000; DealRow uses the same base for orderNum, so deal i names order i.
std::string EntrustRow(int i)
{
    return "{\"orderId\":" + Int(50000 + i) + ",\"orderTime\":\"2024-06-07 10:20:55\",\"contractName\":\"沪金2408\","
           "\"direction\":\"S\",\"isOpen\":0,\"orderType\":1,\"orderPrice\":552.0,\"orderVolume\":4,\"dealPrice\":552.0,"
           "\"dealVolume\":1,\"orderStatus\":1,\"remark\":\"2\",\"systemNum\":\"SHFE" + Int(i) + "\"}";
}

// orderNum is a quoted text here, although EntrustRow writes the same number unquoted as orderId,
// so the two parsers meet both forms.
std::string DealRow(int i)
{
    return "{\"dealId\":" + Int(70000 + i) + ",\"dealTime\":\"2024-06-07 09:01:12\",\"contractName\":\"沪铜2407\","
           "\"direction\":\"B\",\"isOpen\":1,\"dealPrice\":78120.0,\"dealVolume\":2,\"orderNum\":\"" + Int(50000 + i) +
           "\",\"fees\":23.44,\"systemNum\":\"SHFE0001\"}";
}

// conditionStatus runs through 0, 1 and 2 in turn, and createTime moves on by one millisecond a
// row.
std::string CondRow(int i)
{
    return "{\"id\":" + Int(9000 + i) + ",\"orderId\":0,\"subAccountId\":1,\"conditionStatus\":" + Int(i % 3) +
           ",\"contractCode\":\"au2408\",\"conditionPriceType\":1,\"conditionCalcType\":2,\"conditionPrice\":552.0,"
           "\"orderPriceType\":1,\"direction\":\"S\",\"buildType\":2,\"conditionVolume\":1,\"tradeDay\":\"2024-06-07\","
           "\"createTime\":" + Int(1717723800000LL + i) + ",\"updateTime\":1717725655000}";
}

// The account is a bare number here, while FundRow quotes the same 10010000 + i.
std::string RiskRow(int i)
{
    return "{\"triggerDate\":\"2024-06-07 10:31:02\",\"account\":" + Int(10010000 + i) +
           ",\"riskName\":\"风险度预警\",\"riskContent\":\"风险度达到80%，请追加保证金\"}";
}

// Works like FundRow with a shorter cycle: row 32 has remainder 1, so each amount is 7.1 + 0.5,
// written as 7.60.
std::string FundConditionRow(int i)
{
    std::string r = "{\"currency\":\"USD\",\"currencyName\":\"美元\"";
    const char* keys[] = {"rate", "currentEquity", "equityLastday", "allocatableFunds", "profitCloseHistory",
                          "profitFloat", "feeToday", "margin", "marginFrozen", "feeFrozen", "fundInToday",
                          "fundOutToday", "initialInvestment", "lineOfCredit", "riskLevel"};
    for (const char* k : keys)
        r += std::string(",\"") + k + "\":" + Num(7.1 * (i % 31) + 0.5);
    return r + "}";
}

// The name repeats after 100 rows but the codes do not: row 137 is named with 2437 and coded T137.
std::string MarketRow(int i)
{
    return "{\"contractName\":\"十年期国债" + Int(2400 + i % 100) + "\",\"contractCode\":\"T" + Int(i) +
           "\",\"hqCode\":\"T" + Int(i) + "\",\"marketId\":\"2004\",\"varietyName\":\"十年期国债\",\"varietyCode\":\"T\","
           "\"exchangeNo\":\"CFFEX\",\"exchangeName\":\"中国金融期货交易所\",\"multiplier\":10000,\"tickSize\":0.005}";
}

// One variety with two contracts counts as one row.
std::string ContractRow(int i)
{
    // The two nested contracts are the same in every row, so only the variety's code varies, and a
    // row costs the parser three objects instead of one.
    return "{\"name\":\"白糖\",\"code\":\"SR" + Int(i) + "\",\"marketId\":\"2003\",\"contractList\":["
           "{\"name\":\"白糖409\",\"code\":\"SR409\",\"marketId\":\"2003\",\"parentCode\":\"SR\",\"hqCode\":\"SR2409\"},"
           "{\"name\":\"白糖501\",\"code\":\"SR501\",\"marketId\":\"2003\",\"parentCode\":\"SR\",\"hqCode\":\"SR2501\"}]}";
}

std::string RightRow(int i)
{
    return "{\"id\":" + Int(i) + ",\"name\":\"平仓\",\"parentId\":1,\"value\":\"monitor:colose:hold\"}";
}

// A settlement-bill hold item carries the detail and the summary keys (two rows from one item).
std::string BillHoldRow(int i)
{
    // The keys from holdVolumeBuy on belong to the summary. The benchmark counts holdDetailsList
    // alone, so the expected number of rows is still the number of items.
    return "{\"exchangeName\":\"上海期货交易所\",\"contractCode\":\"cu2407\",\"contractName\":\"沪铜2407\","
           "\"direction\":\"B\",\"holdVolume\":" + Int(i % 9) + ",\"openPrice\":78120,\"openDay\":\"2024-06-07\","
           "\"lastSettlePrice\":78310,\"settlePrice\":78480,\"holdEarnByTrade\":5400,\"holdEarnByMarket\":2550,"
           "\"holdMargin\":117720,\"holdVolumeBuy\":3,\"openPriceAvgBuy\":78120,\"holdPriceAvgBuy\":78480,"
           "\"holdVolumeSell\":0,\"openPriceAvgSell\":0,\"holdPriceAvgSell\":0}";
}

// Wraps the rows in the success envelope, with the list under listKey inside result. The key has
// to be the one the type's parser looks for, or the row check in main stops the benchmark.
std::string ListAnswer(int rows, const std::function<std::string(int)>& row, const char* listKey)
{
    std::string json = std::string("{\"code\":0,\"message\":\"成功\",\"result\":{\"") + listKey + "\":[";
    for (int i = 0; i < rows; ++i)
    {
        // The comma goes before each row but the first, so no comma trails and zero rows give a
        // valid empty list.
        if (i)
            json += ',';
        json += row(i);
    }
    return json + "]}}";
}

// For the type whose result is the array itself, with no object and list key around it; main uses
// it for the condition orders.
std::string ArrayAnswer(int rows, const std::function<std::string(int)>& row)
{
    std::string json = "{\"code\":0,\"message\":\"成功\",\"result\":[";
    for (int i = 0; i < rows; ++i)
    {
        if (i)
            json += ',';
        json += row(i);
    }
    return json + "]}";
}

using fwtest::Now;

// Seconds per run of work, over enough runs to last about a quarter of a second (a first run
// that takes longer is the figure itself).
double Time(const std::function<void()>& work)
{
    // This first run also serves as a warm-up: when it is short, its time is thrown away and does
    // not enter the average.
    const double first = Now();
    work();
    const double once = Now() - first;
    if (once >= 0.25)
        return once;
    int runs = 0;
    const double start = Now();
    double elapsed = 0;
    // Runs until the limit is passed, at least once, so the division below has a count above zero.
    // Work of 0.1 s runs three times, and 0.3 s / 3 gives 0.1 s a run.
    do
    {
        work();
        ++runs;
        elapsed = Now() - start;
    } while (elapsed < 0.25);
    return elapsed / runs;
}

// One line of the in-memory table. answer and parse must belong to the same type, because main
// compares the count from parse with the rows asked of answer.
struct T_Type
{
    const char* name;
    std::function<std::string(int rows)> answer;
    // Parses and returns the number of rows read (to check the pipeline really read them).
    std::function<size_t(const char* text)> parse;
};

// Adapts a parser that fills a record to the common shape of the tables. It fits record types with
// a member named list; the rights and the bill keep their rows under other names and have their
// own lambdas in main.
template <class Record>
std::function<size_t(const char*)> ListParser(void (*parse)(const char*, Record*))
{
    return [parse](const char* text) {
        // A fresh record for each call, so no rows carry over between runs and the figure includes
        // building and freeing the record.
        Record r;
        parse(text, &r);
        return r.list.size();
    };
}

// Answers of the client, each slot noting its code and rows and waking the waiting thread.
class CTimingNotify : public CHttpDataNotify
{
public:
    // An auto-reset event, not signalled at first: a successful Wait uses up the signal, so the
    // next Wait blocks until another answer comes. It holds one signal at most, which is why
    // WireBench sends one request and waits before sending the next.
    CTimingNotify() : m_done(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
    ~CTimingNotify() { CloseHandle(m_done); }

    // Seconds until the next answer, -1 after a minute without one.
    double Wait(double since)
    {
        if (WaitForSingleObject(m_done, 60000) != WAIT_OBJECT_0)
            return -1;
        // m_at was taken inside the slot, so the time this thread needs to wake up is not part of
        // the figure.
        return m_at - since;
    }
    // Both fields describe the last answer received. They are written on the client's worker
    // before the event is set, so read them only after Wait has succeeded and before the next
    // request is sent.
    int code = 0;
    size_t rows = 0;

// The interface has only pure virtual slots, so each one needs an override here even though
// WireBench uses five. Answers without a list report 0 rows.
#define BENCH_SLOT(Slot, Resp) \
    void Slot(Resp* r) override { Finish(r->code, 0); }
// Only the code and the size are kept, because the answer is destroyed when the slot returns.
#define BENCH_LIST_SLOT(Slot, Resp) \
    void Slot(Resp* r) override { Finish(r->code, r->list.size()); }
    BENCH_SLOT(OnGetValidCode, CRespGetValidCode)
    BENCH_SLOT(OnHeadToken, CRespHeadToken)
    BENCH_SLOT(OnUserLogIn, CRespUserLogIn)
    BENCH_SLOT(OnUserRights, CRespUserRights)
    BENCH_SLOT(OnRefreshToken, CRespRefreshToken)
    BENCH_SLOT(OnUserLogOut, CRespUserLogOut)
    BENCH_LIST_SLOT(OnQueryPrimaryFund, CRespQueryPrimaryFund)
    BENCH_LIST_SLOT(OnQuerySubFund, CRespQuerySubFund)
    BENCH_LIST_SLOT(OnQueryHold, CRespQueryHold)
    BENCH_LIST_SLOT(OnQueryEntrust, CRespQueryEntrust)
    BENCH_LIST_SLOT(OnQueryDeal, CRespQueryDeal)
    BENCH_LIST_SLOT(OnQueryCond, CRespQueryCond)
    BENCH_LIST_SLOT(OnQueryRiskRecord, CRespQueryRiskRecord)
    BENCH_SLOT(OnBuySellTrade, CRespBuySellTrade)
    BENCH_LIST_SLOT(OnQueryFundCondition, CRespQueryFundCondition)
    BENCH_SLOT(OnModifyHold, CRespModifyHold)
    BENCH_SLOT(OnCloseOrder, CRespCloseOrder)
    BENCH_SLOT(OnCancelOrder, CRespCancelOrder)
    BENCH_LIST_SLOT(OnMarketData, CRespMarketData)
    BENCH_LIST_SLOT(OnQueryContracts, CRespQueryContracts)
    BENCH_SLOT(OnQueryTradeBill, CRespQueryTradeBill)
    BENCH_SLOT(OnQueryCanOpenClose, CRespQueryCanOpenClose)
#undef BENCH_SLOT
#undef BENCH_LIST_SLOT

private:
    void Finish(int answerCode, size_t answerRows)
    {
        // The clock is read first, and the event is set last: the waiting thread may read all
        // three fields as soon as it is signalled.
        m_at = Now();
        code = answerCode;
        rows = answerRows;
        SetEvent(m_done);
    }

    HANDLE m_done;
    double m_at = 0;
};

// The in-memory entry plus a way to send the request. The peer returns its current body whatever
// is asked, so send must request the same type that answer builds, or the client would run another
// parser on it.
struct T_WireType
{
    const char* name;
    std::function<std::string(int rows)> answer;
    std::function<size_t(const char* text)> parse;
    std::function<void(CHttpReqClient* client)> send; // sends one request of the type
};

// Makes the send step for one request type. The request can live on the stack because SendRequest
// encodes it on the calling thread and queues a copy before returning.
template <class Request>
std::function<void(CHttpReqClient*)> Sender()
{
    return [](CHttpReqClient* client) {
        Request r;
        r.m_key = kKey;
        client->SendRequest(&r);
    };
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
// The reference figure: jsoncpp alone on the plain text, without decryption, widening or records.
// Reader and tree are made anew in each run, so freeing the tree is counted as well.
double BareParse(const std::string& json)
{
    return Time([&] {
        Json::Reader reader;
        Json::Value root;
        reader.parse(json.data(), json.data() + json.size(), root, true);
    });
}
#pragma GCC diagnostic pop

std::string WireAnswer(std::string json)
{
    // share's encryption ends a block that lacks one byte with the pad count, which a
    // zero-padded answer of the service never holds; a trailing blank avoids that length.
    if (json.size() % 16 == 15)
        json += ' ';
    return CCodeFile::AESEncrypt(json.c_str(), kKey);
}

// What the operator waits for: each answer read through WinHTTP from the in-process peer,
// decrypted and parsed by the client on its worker, until the notifier is called.
int WireBench(int runs)
{
    // Peer and notifier are locals declared before the client is made, so both are still there
    // when Release stops the worker at the end.
    CBenchPeer peer;
    if (!peer.Start())
    {
        std::printf("no local peer could listen\n");
        return 1;
    }
    CTimingNotify notify;
    CHttpReqClient* client = CreateHttpDataClient();
    if (!client)
        return 1;
    // Neither setter is guarded, so both calls come before the first request. The port is known
    // only once the peer has started.
    client->SetNotifyer(&notify);
    client->SetServer(L"http://127.0.0.1:" + CString(std::to_wstring(peer.Port()).c_str()));

    const T_WireType types[] = {
        {"106 main funds", [](int n) { return ListAnswer(n, [](int i) { return FundRow(i, true); }, "list"); },
         ListParser(ParseRespQueryPrimaryFund), Sender<CReqQueryPrimaryFund>()},
        {"108 holds", [](int n) { return ListAnswer(n, HoldRow, "list"); }, ListParser(ParseRespQueryHold),
         Sender<CReqQueryHold>()},
        {"109 orders", [](int n) { return ListAnswer(n, EntrustRow, "list"); }, ListParser(ParseRespQueryEntrust),
         Sender<CReqQueryEntrust>()},
        {"110 deals", [](int n) { return ListAnswer(n, DealRow, "list"); }, ListParser(ParseRespQueryDeal),
         Sender<CReqQueryDeal>()},
        {"118 market data", [](int n) { return ListAnswer(n, MarketRow, "list"); }, ListParser(ParseRespMarketData),
         Sender<CReqMarketData>()},
    };
    const int sizes[] = {1000, 10000};
    std::printf("\nThrough WinHTTP from a local peer: SendRequest to the notifier's call (best of %d)\n", runs);
    std::printf("%-20s %6s %9s %11s %13s %13s\n", "answer", "rows", "KiB", "waited ms", "decr+parse ms",
                "jsoncpp ms");
    int failures = 0;
    for (const T_WireType& type : types)
    {
        for (int rows : sizes)
        {
            const std::string json = type.answer(rows);
            const std::string wire = WireAnswer(json);
            // Set before the first request of this size. No request is in hand at this point
            // unless an earlier wait gave up, since each run waits for its answer.
            peer.SetAnswer(wire);
            double best = -1;
            for (int run = 0; run < runs; ++run)
            {
                const double start = Now();
                type.send(client);
                const double waited = notify.Wait(start);
                // A run counts only with code 0 and exactly the rows that were built; a faster but
                // incomplete answer must not become the best time. After a time-out, the code and
                // rows printed are those of the answer before it, or 0 and 0 if there was none.
                if (waited < 0 || notify.code != 0 || notify.rows != static_cast<size_t>(rows))
                {
                    std::printf("%-20s %6d  no whole answer (code %d, %u rows)\n", type.name, rows, notify.code,
                                static_cast<unsigned>(notify.rows));
                    ++failures;
                    // Gives up this size only, and the benchmark goes on with the next one. The
                    // failure still makes the exit code 1, even when an earlier run of this size
                    // was good and its line is printed.
                    break;
                }
                // The lowest time is kept, as the one least disturbed by other work on the
                // machine. With waits of 42, 38 and 40 ms the line shows 38.
                if (best < 0 || waited < best)
                    best = waited;
            }
            // No run succeeded, so there is no time to print.
            if (best < 0)
                continue;
            // The same decryption and parsing done on this thread without a network. Set beside
            // the waited time, it shows how much of the wait is the pipeline and how much is
            // transport. It is an average from Time, whereas the wait is a best value.
            const double pipeline = Time([&] {
                const std::string plain = CCodeFile::AESDecrypt(wire.c_str(), kKey);
                type.parse(plain.c_str());
            });
            // KiB is the size of the encrypted text that travels, not of the JSON. Times are held
            // in seconds and printed in milliseconds.
            std::printf("%-20s %6d %9.1f %11.1f %13.1f %13.1f\n", type.name, rows, wire.size() / 1024.0, best * 1000,
                        pipeline * 1000, BareParse(json) * 1000);
        }
    }
    // Returns after the worker has stopped, so no slot can be called on notify once it goes out of
    // scope.
    client->Release();
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string only = argc > 1 ? argv[1] : "";
    // The wire part alone. A count of 0, a negative one or a text that is no number becomes 1, so
    // at least one run is made; without a count there are 3.
    if (only == "wire")
        return WireBench(argc > 2 ? std::max(1, std::atoi(argv[2])) : 3);

    // Each line pairs a builder with the parser of the same type. The label's number is the
    // request type, and its slot in the notifier is that number less 100.
    const T_Type types[] = {
        {"103 rights", [](int n) { return ListAnswer(n, RightRow, "rightList"); },
         [](const char* t) { CRespUserRights r; ParseRespUserRights(t, &r); return r.rightList.size(); }},
        {"106 main funds", [](int n) { return ListAnswer(n, [](int i) { return FundRow(i, true); }, "list"); },
         ListParser(ParseRespQueryPrimaryFund)},
        {"107 sub funds", [](int n) { return ListAnswer(n, [](int i) { return FundRow(i, false); }, "list"); },
         ListParser(ParseRespQuerySubFund)},
        {"108 holds", [](int n) { return ListAnswer(n, HoldRow, "list"); }, ListParser(ParseRespQueryHold)},
        {"109 orders", [](int n) { return ListAnswer(n, EntrustRow, "list"); }, ListParser(ParseRespQueryEntrust)},
        {"110 deals", [](int n) { return ListAnswer(n, DealRow, "list"); }, ListParser(ParseRespQueryDeal)},
        {"111 cond orders", [](int n) { return ArrayAnswer(n, CondRow); }, ListParser(ParseRespQueryCond)},
        {"112 risk records", [](int n) { return ListAnswer(n, RiskRow, "list"); }, ListParser(ParseRespQueryRiskRecord)},
        {"114 fund conditions", [](int n) { return ListAnswer(n, FundConditionRow, "list"); },
         ListParser(ParseRespQueryFundCondition)},
        {"118 market data", [](int n) { return ListAnswer(n, MarketRow, "list"); }, ListParser(ParseRespMarketData)},
        {"119 contracts", [](int n) { return ListAnswer(n, ContractRow, "list"); }, ListParser(ParseRespQueryContracts)},
        {"120 bill holds", [](int n) { return ListAnswer(n, BillHoldRow, "holdDetailsList"); },
         [](const char* t) { CRespQueryTradeBill r; ParseRespQueryTradeBill(t, &r); return r.holdDetailsList.size(); }},
    };
    // With 10 rows the fixed cost of an answer weighs most; with 10,000 the cost per row does.
    const int sizes[] = {10, 1000, 10000};

    std::printf("%-20s %6s %9s %13s %13s %13s %13s\n", "answer", "rows", "KiB", "pipeline r/s", "decrypt r/s",
                "parse r/s", "jsoncpp r/s");
    for (const T_Type& type : types)
    {
        for (int rows : sizes)
        {
            std::string json = type.answer(rows);
            // share's encryption ends a block that lacks one byte with the pad count, which a
            // zero-padded answer of the service never holds; a trailing blank avoids that length.
            if (json.size() % 16 == 15)
                json += ' ';
            const std::string wire = CCodeFile::AESEncrypt(json.c_str(), kKey);
            // Checks the round trip once, outside the timing. The added blank is part of json by
            // now, so the texts must match byte for byte.
            if (CCodeFile::AESDecrypt(wire.c_str(), kKey) != json)
            {
                std::printf("%-20s %6d  the decryption does not give the answer back\n", type.name, rows);
                return 1;
            }
            // A parser that stopped early would look fast, so the row count is checked before
            // anything is timed. The JSON is printed with the message to show what was not read.
            if (type.parse(json.c_str()) != static_cast<size_t>(rows))
            {
                std::printf("%-20s %6d  the parser does not give the rows back\n%s\n", type.name, rows, json.c_str());
                return 1;
            }
            // Collects a result from every timed call, so that the compiler cannot drop the work
            // as unused; its value has no other meaning.
            size_t sink = 0;
            const double pipeline = Time([&] {
                const std::string plain = CCodeFile::AESDecrypt(wire.c_str(), kKey);
                sink += type.parse(plain.c_str());
            });
            // Decryption and parsing are also timed apart, to show which of them limits the
            // pipeline.
            const double decrypt = Time([&] { sink += CCodeFile::AESDecrypt(wire.c_str(), kKey).size(); });
            const double parse = Time([&] { sink += type.parse(json.c_str()); });
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
            const double bare = Time([&] {
                Json::Reader reader;
                Json::Value root;
                reader.parse(json.data(), json.data() + json.size(), root, true);
                // The size of the root is its number of top-level members, 3 for these answers,
                // not the number of rows.
                sink += root.size();
            });
#pragma GCC diagnostic pop
            // Rows per second: 1,000 rows in 0.004 s print as 250000. The last argument makes the
            // output depend on sink.
            std::printf("%-20s %6d %9.1f %13.0f %13.0f %13.0f %13.0f%s\n", type.name, rows, wire.size() / 1024.0,
                        rows / pipeline, rows / decrypt, rows / parse, rows / bare, sink ? "" : " ");
        }
    }
    // Any first argument other than the two known words runs both parts, with 3 runs through
    // WinHTTP. The exit code is then that of the wire part.
    return only == "memory" ? 0 : WireBench(3);
}
