// Answer parsers: one fixture answer per type (tests/data/answers), the steps every parser shares,
// the reading of values of every JSON type, and the texts made for conditional orders.
#include <fwtest/Files.h>
#include <fwtest/Text.h>

#include <Orvane/Orvane.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

namespace {

using fwtest::Utf8;

// The name is relative to "answers/". FixtureOfEveryType asserts that the text is not empty before
// using it. The other callers pass it straight to a parser, so an empty text shows there only as
// failed expectations on the record.
std::string Fixture(const char* name)
{
    return fwtest::ReadBytes(L"answers/" + fwtest::Wide(name));
}

// Record is normally deduced from the parser's second parameter. Where one parser name is used
// with two record types, as with ParseRespGetValidCode, the call must name the type, because
// deduction alone cannot choose between them.
template <class Record>
Record Parsed(void (*parse)(const char*, Record*), const std::string& text)
{
    // A field that the parser does not set keeps what the record's constructor gave it, so
    // expectations on untouched fields are expectations on these defaults.
    Record r;
    // No length is passed, so the parser sees the text only up to its first zero byte. The zero
    // character tested in TextValues is therefore written as a JSON escape, which becomes a zero
    // only while the JSON is read.
    parse(text.c_str(), &r);
    return r;
}

// ---- one fixture per answer type --------------------------------------------------------------

TEST(Parsers, FixtureOfEveryType)
{
    // Each row pairs a fixture with the check for its record. A failed ASSERT inside a check
    // returns from that lambda only, so the loop still goes on to the other files.
    const struct
    {
        const char* file;
        std::function<void(const std::string&)> check;
    } cases[] = {
        {"100.json",
         [](const std::string& t) {
             const CRespGetValidCode r = Parsed<CRespGetValidCode>(ParseRespGetValidCode, t);
             EXPECT_EQ("abc", Utf8(r.result));
             EXPECT_EQ(0, r.code);
             EXPECT_EQ("ok", Utf8(r.message));
             // The same answer is read into a second record type; the explicit template argument
             // selects which one.
             const CRespHeadToken h = Parsed<CRespHeadToken>(ParseRespGetValidCode, t);
             EXPECT_EQ("abc", Utf8(h.result));
         }},
        {"102.json",
         [](const std::string& t) {
             const CRespUserLogIn r = Parsed(ParseRespUserLogIn, t);
             EXPECT_EQ("3f9a", Utf8(r.token));
             EXPECT_EQ("风控一号", Utf8(r.loginName));
             EXPECT_EQ("fk001", Utf8(r.loginAccount));
             EXPECT_EQ(3, r.level);
         }},
        {"103.json",
         [](const std::string& t) {
             const CRespUserRights r = Parsed(ParseRespUserRights, t);
             // This must be an ASSERT: the lines below index the second element, which would be
             // out of range in a shorter list.
             ASSERT_EQ(2u, r.rightList.size());
             EXPECT_EQ(13, r.rightList[1].id);
             EXPECT_EQ("平仓", Utf8(r.rightList[1].name));
             EXPECT_EQ("monitor:colose:hold", Utf8(r.rightList[1].value));
         }},
        {"104.json",
         [](const std::string& t) {
             const CRespRefreshToken r = Parsed<CRespRefreshToken>(ParseRespRefreshToken, t);
             // A code sent by the service comes through unchanged together with its own message.
             // An answer that cannot be read gives -1 and the whole answer text instead, as
             // CommonSteps shows.
             EXPECT_EQ(-9999, r.code);
             EXPECT_EQ("监控端与服务器连接中断，请关闭程序，重新登陆！", Utf8(r.message));
             EXPECT_EQ(-9999, Parsed<CRespUserLogOut>(ParseRespRefreshToken, t).code);
         }},
        {"106.json",
         [](const std::string& t) {
             const CRespQueryPrimaryFund r = Parsed(ParseRespQueryPrimaryFund, t);
             ASSERT_EQ(1u, r.list.size());
             const T_PrimaryFund& f = r.list[0];
             EXPECT_EQ("华东一组主账户", Utf8(f.accountName));
             EXPECT_DOUBLE_EQ(3100000.5, f.allocatableFunds);
             EXPECT_DOUBLE_EQ(0.88, f.safetyPer);
             EXPECT_DOUBLE_EQ(5050000.0, f.beforeDayRights);
             EXPECT_DOUBLE_EQ(5200000.0, f.assetValue);
             EXPECT_EQ(101, f.accountId);
         }},
        {"107.json",
         [](const std::string& t) {
             const CRespQuerySubFund r = Parsed(ParseRespQuerySubFund, t);
             ASSERT_EQ(1u, r.list.size());
             EXPECT_EQ(-1, r.list[0].reserved);  // an "accountId" in the answer is not read
             EXPECT_EQ("李四", Utf8(r.list[0].accountName));
             EXPECT_DOUBLE_EQ(216000.0, r.list[0].marginFunds);
             EXPECT_EQ("8001001", Utf8(r.list[0].priAccount));
             EXPECT_EQ("重点关注", Utf8(r.list[0].remark));
         }},
        {"108.json",
         [](const std::string& t) {
             const CRespQueryHold r = Parsed(ParseRespQueryHold, t);
             ASSERT_EQ(2u, r.list.size());
             EXPECT_EQ("螺纹钢2410", Utf8(r.list[1].contractName));
             EXPECT_EQ(20, r.list[1].holdVolume);
             EXPECT_TRUE(r.list[1].hqCode.IsEmpty());  // absent keys give empty texts and zeros
             EXPECT_DOUBLE_EQ(0.0, r.list[1].openPrice);
         }},
        {"109.json",
         [](const std::string& t) {
             const CRespQueryEntrust r = Parsed(ParseRespQueryEntrust, t);
             ASSERT_EQ(1u, r.list.size());
             const T_EntrustInfo& e = r.list[0];
             EXPECT_EQ(50004, e.orderId);
             EXPECT_EQ(2, e.orderType);
             EXPECT_EQ(4, e.orderVolume);
             EXPECT_EQ(1, e.orderStatus);
             EXPECT_EQ("SHFE0004", Utf8(e.systemNum));
         }},
        {"110.json",
         [](const std::string& t) {
             const CRespQueryDeal r = Parsed(ParseRespQueryDeal, t);
             ASSERT_EQ(1u, r.list.size());
             EXPECT_EQ(70001, r.list[0].dealId);
             EXPECT_DOUBLE_EQ(23.44, r.list[0].fees);
             EXPECT_EQ("50001", Utf8(r.list[0].orderNum));
         }},
        {"112.json",
         [](const std::string& t) {
             const CRespQueryRiskRecord r = Parsed(ParseRespQueryRiskRecord, t);
             ASSERT_EQ(1u, r.list.size());
             EXPECT_EQ("1001", Utf8(r.list[0].account));
             EXPECT_EQ("风险度达到80%，请追加保证金", Utf8(r.list[0].riskContent));
         }},
        {"113.json",
         [](const std::string& t) {
             const CRespBuySellTrade r = Parsed(ParseRespBuySellTrade, t);
             EXPECT_EQ(50008, r.orderId);
             EXPECT_EQ("委托成功", Utf8(r.message));
         }},
        {"114.json",
         [](const std::string& t) {
             const CRespQueryFundCondition r = Parsed(ParseRespQueryFundCondition, t);
             ASSERT_EQ(1u, r.list.size());
             EXPECT_EQ("美元", Utf8(r.list[0].currencyName));
             EXPECT_DOUBLE_EQ(-1240.5, r.list[0].profitFloat);
             EXPECT_DOUBLE_EQ(0.3012, r.list[0].riskLevel);
         }},
        {"117.json",
         [](const std::string& t) {
             const CRespCancelOrder r = Parsed(ParseRespCancelOrder, t);
             EXPECT_EQ(3002, r.code);
             EXPECT_EQ("该委托不可撤", Utf8(r.message));
         }},
        {"118.json",
         [](const std::string& t) {
             const CRespMarketData r = Parsed(ParseRespMarketData, t);
             ASSERT_EQ(1u, r.list.size());
             EXPECT_EQ("中国金融期货交易所", Utf8(r.list[0].exchangeName));
             EXPECT_DOUBLE_EQ(10000.0, r.list[0].multiplier);
             EXPECT_DOUBLE_EQ(0.005, r.list[0].tickSize);
         }},
        {"119.json",
         [](const std::string& t) {
             const CRespQueryContracts r = Parsed(ParseRespQueryContracts, t);
             ASSERT_EQ(2u, r.list.size());
             ASSERT_EQ(2u, r.list[0].contractList.size());
             EXPECT_EQ("SR2501", Utf8(r.list[0].contractList[1].hqCode));
             EXPECT_EQ("SR", Utf8(r.list[0].contractList[1].parentCode));
             EXPECT_EQ("棉花", Utf8(r.list[1].name));
             EXPECT_TRUE(r.list[1].contractList.empty());  // no "contractList": an empty vector
         }},
        {"121.json",
         [](const std::string& t) {
             // The four expected numbers all differ, so mixing up buy with sell or open with close
             // cannot pass unnoticed.
             const CRespQueryCanOpenClose r = Parsed(ParseRespQueryCanOpenClose, t);
             EXPECT_EQ(15, r.canOpenBuy);
             EXPECT_EQ(14, r.canOpenSell);
             EXPECT_EQ(0, r.canCloseBuy);
             EXPECT_EQ(2, r.canCloseSell);
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::string text = Fixture(c.file);
        // This ASSERT stands in the test body itself, so a failure ends the whole test and the
        // remaining files are not checked, unlike a failed ASSERT inside a check.
        ASSERT_FALSE(text.empty());
        c.check(text);
    }
}

// The bill carries several named arrays directly in "result" instead of one "list". The fixture
// covers the field values, and the small answers after it cover missing, null and wrongly typed
// arrays.
TEST(Parsers, SettlementBill)
{
    const CRespQueryTradeBill r = Parsed(ParseRespQueryTradeBill, Fixture("120.json"));
    EXPECT_EQ(0, r.code);
    ASSERT_EQ(2u, r.fundList.size());
    EXPECT_DOUBLE_EQ(1012345.67, r.fundList[0].finalInterestByTrade);
    EXPECT_DOUBLE_EQ(0.3401, r.fundList[0].riskDegree);
    EXPECT_DOUBLE_EQ(0.0, r.fundList[1].riskDegree);
    ASSERT_EQ(1u, r.dealList.size());
    EXPECT_TRUE(r.dealList[0].systemNo.IsEmpty());
    EXPECT_EQ(3, r.dealList[0].dealVolume);
    ASSERT_EQ(1u, r.closeDetailsList.size());
    EXPECT_DOUBLE_EQ(548.36, r.closeDetailsList[0].openPrice);
    // Both hold lists come from the one array.
    ASSERT_EQ(3u, r.holdDetailsList.size());
    ASSERT_EQ(3u, r.holdSummaryList.size());
    EXPECT_EQ("rb2410", Utf8(r.holdSummaryList[1].contractCode));
    EXPECT_EQ(20, r.holdSummaryList[1].holdVolumeSell);
    EXPECT_DOUBLE_EQ(3631.0, r.holdSummaryList[1].holdPriceAvgSell);
    EXPECT_EQ(0, r.holdSummaryList[2].holdVolumeBuy);
    EXPECT_EQ("沪深300指数2406", Utf8(r.holdSummaryList[2].contractName));
    EXPECT_EQ(1, r.holdDetailsList[2].holdVolume);
    EXPECT_EQ(0, r.reserved);

    // A missing or null array gives an empty vector and leaves the code at 0. A non-zero service
    // code keeps the rows out: code 7 with one fund gives 0 funds. One array of the wrong type
    // spoils the whole bill: with "dealList" as an object the code becomes -1, and the valid fund
    // row does not survive either.
    const struct
    {
        const char* text;
        int code;
        // The last number is expected of both hold lists: one item in "holdDetailsList" must give
        // one detail row and one summary row.
        size_t funds, deals, holds;
    } cases[] = {
        {"{\"code\":0,\"message\":\"\",\"result\":{\"fundList\":[{},{}]}}", 0, 2, 0, 0},
        {"{\"code\":0,\"message\":\"\",\"result\":null}", 0, 0, 0, 0},
        {"{\"code\":0,\"message\":\"\",\"result\":{\"fundList\":null,\"dealList\":[],\"holdDetailsList\":[{}]}}", 0, 0,
         0, 1},
        {"{\"code\":7,\"message\":\"\",\"result\":{\"fundList\":[{}]}}", 7, 0, 0, 0},
        {"{\"code\":0,\"message\":\"\",\"result\":{\"fundList\":[{}],\"dealList\":{}}}", -1, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const CRespQueryTradeBill b = Parsed(ParseRespQueryTradeBill, c.text);
        EXPECT_EQ(c.code, b.code);
        EXPECT_EQ(c.funds, b.fundList.size());
        EXPECT_EQ(c.deals, b.dealList.size());
        EXPECT_EQ(c.holds, b.holdDetailsList.size());
        EXPECT_EQ(c.holds, b.holdSummaryList.size());
        // No case sends close details, so this list has to stay empty in every one of them.
        EXPECT_TRUE(b.closeDetailsList.empty());
    }
}

// ---- the steps every parser shares -------------------------------------------------------------

TEST(Parsers, CommonSteps)
{
    // The brackets are balanced, so the text is complete JSON syntax, 3000 arrays deep. The parser
    // has to come back with -1 instead of using up the stack on it.
    const std::string deep = std::string(3000, '[') + std::string(3000, ']');
    // The rows show three kinds of failure. A text that is not JSON, or has a wrong shape, gives
    // -1, the whole text as message and no rows. A readable answer whose "code" is missing, a text
    // or a fraction gives -1 but keeps its own message. A non-zero service code is passed on with
    // its message, and its rows are left out.
    const struct
    {
        const char* name;
        // An owning string, because the last row is put together at run time from the nested
        // brackets.
        std::string text;
        int code;
        const char* message;  // null: the answer text itself
        // An empty object counts as a row, so [{},{}] gives 2. A null item also counts as one,
        // while a number among the items makes the whole answer unreadable.
        size_t rows;
    } cases[] = {
        {"success", "{\"code\":0,\"message\":\"ok\",\"result\":{\"list\":[{},{}]}}", 0, "ok", 2},
        {"no result", "{\"code\":0,\"message\":\"ok\"}", 0, "ok", 0},
        {"null result", "{\"code\":0,\"message\":\"ok\",\"result\":null}", 0, "ok", 0},
        {"empty list", "{\"code\":0,\"message\":\"\",\"result\":{\"list\":[]}}", 0, "", 0},
        {"null list", "{\"code\":0,\"message\":\"\",\"result\":{\"list\":null}}", 0, "", 0},
        {"service code keeps the rows out", "{\"code\":5,\"message\":\"忙\",\"result\":{\"list\":[{}]}}", 5, "忙", 0},
        {"code as text", "{\"code\":\"0\",\"message\":\"m\",\"result\":{\"list\":[{}]}}", -1, "m", 0},
        {"code with a fraction", "{\"code\":0.5,\"message\":\"m\",\"result\":{\"list\":[{}]}}", -1, "m", 0},
        {"no code", "{\"message\":\"m\",\"result\":{\"list\":[{}]}}", -1, "m", 0},
        {"no message", "{\"code\":0,\"result\":{\"list\":[{}]}}", 0, "", 1},
        {"comments are tolerated", "/* c */ {\"code\":0, // d\n \"message\":\"\",\"result\":{\"list\":[{}]}}", 0, "", 1},
        {"not JSON", "<html>502</html>", -1, nullptr, 0},
        {"empty text", "", -1, "", 0},
        {"truncated", "{\"code\":0,\"message\":\"\",\"result\":{\"list\":[{}", -1, nullptr, 0},
        {"root is an array", "[{\"code\":0}]", -1, nullptr, 0},
        {"root is a number", "0", -1, nullptr, 0},
        {"message is an object", "{\"code\":3,\"message\":{}}", -1, nullptr, 0},
        {"result is a text", "{\"code\":0,\"message\":\"\",\"result\":\"x\"}", -1, nullptr, 0},
        {"result is an array", "{\"code\":0,\"message\":\"\",\"result\":[{}]}", -1, nullptr, 0},
        {"list is an object", "{\"code\":0,\"message\":\"\",\"result\":{\"list\":{\"a\":{}}}}", -1, nullptr, 0},
        {"list is a text", "{\"code\":0,\"message\":\"\",\"result\":{\"list\":\"ab\"}}", -1, nullptr, 0},
        {"item is a number", "{\"code\":0,\"message\":\"\",\"result\":{\"list\":[{},3]}}", -1, nullptr, 0},
        {"item is null", "{\"code\":0,\"message\":\"\",\"result\":{\"list\":[null]}}", 0, "", 1},
        {"nested too deeply", "{\"code\":0,\"message\":\"\",\"result\":{\"list\":" + deep + "}}", -1, nullptr, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CRespQueryHold r = Parsed(ParseRespQueryHold, c.text);
        EXPECT_EQ(c.code, r.code);
        // A null expectation means that the answer must come back unchanged: "<html>502</html>" is
        // expected as the message for exactly that input.
        EXPECT_EQ(c.message ? std::string(c.message) : c.text, Utf8(r.message));
        EXPECT_EQ(c.rows, r.list.size());
    }
}

TEST(Parsers, NullArgumentsAreIgnored)
{
    // The record is made by hand here because Parsed can pass neither a null text nor a null
    // record.
    CRespQueryHold r;
    ParseRespQueryHold(nullptr, &r);
    // With a null text the code reads -1, the same as for an unreadable answer, so the record
    // cannot be mistaken for a success.
    EXPECT_EQ(-1, r.code);
    // There is no record to look at; the check is that the call returns.
    ParseRespQueryHold("{\"code\":0}", nullptr);
}

// ---- values of every JSON type --------------------------------------------------------------

// One hold row with the given members; the code of the answer and the row (if any).
CRespQueryHold HoldWith(const std::string& members)
{
    // The members are pasted between the braces as they are, so they must already be valid JSON,
    // separated by commas. An empty string gives a row without members.
    return Parsed(ParseRespQueryHold, "{\"code\":0,\"message\":\"\",\"result\":{\"list\":[{" + members + "}]}}");
}

TEST(Parsers, TextValues)
{
    // A text field takes any scalar: numbers and booleans arrive in their JSON spelling and null
    // as an empty text. A zero character ends the text, so "a", zero, "b" is read as "a". Arrays
    // and objects are refused, see ValuesOfWrongTypeMakeTheAnswerUnparsed.
    const struct
    {
        // Escapes are resolved twice, first by C++ and then by JSON. Four backslashes in the
        // source are two in the answer and one in the field.
        const char* member;
        const char* expected;
    } cases[] = {
        {"\"contractName\":\"沪铜\"", "沪铜"},
        // GBK trail byte 0x5C (運 is B9 5C): the document is parsed before any conversion to GBK.
        {"\"contractName\":\"運誠錦\\\\x\\\"y\"", "運誠錦\\x\"y"},
        {"\"contractName\":\"\\u4e2d\\u6587\"", "中文"},
        {"\"contractName\":\"a\\u0000b\"", "a"},
        {"\"contractName\":\"\"", ""},
        {"\"contractName\":null", ""},
        {"\"contractName\":123", "123"},
        {"\"contractName\":-7", "-7"},
        {"\"contractName\":true", "true"},
        {"\"contractName\":false", "false"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.member);
        const CRespQueryHold r = HoldWith(c.member);
        // The message is printed on failure because for an unreadable answer it holds the complete
        // text that was refused.
        ASSERT_EQ(0, r.code) << Utf8(r.message);
        ASSERT_EQ(1u, r.list.size());
        EXPECT_EQ(c.expected, Utf8(r.list[0].contractName));
    }
}

TEST(Parsers, NumberValues)
{
    // An absent member reads as zero, which is why rows without "openPrice" expect 0.0. Booleans
    // count as 1 in integer and floating fields alike, and null counts as 0.
    const struct
    {
        const char* member;
        // The range is checked after the fraction is cut: 2147483647.4 becomes 2147483647 and
        // fits, while 2147483648 is refused in the next test. The lowest value is written as
        // -2147483647 - 1 because 2147483648 does not fit an int before the minus is applied.
        int volume;
        double price;
    } cases[] = {
        {"\"holdVolume\":3,\"openPrice\":1.25", 3, 1.25},
        {"\"holdVolume\":-3,\"openPrice\":-0.5", -3, -0.5},
        {"\"holdVolume\":3.9,\"openPrice\":7", 3, 7.0},  // cut toward zero
        {"\"holdVolume\":-3.9", -3, 0.0},
        {"\"holdVolume\":2147483647,\"openPrice\":1e300", 2147483647, 1e300},
        {"\"holdVolume\":2147483647.4", 2147483647, 0.0},  // cut toward zero, it still fits
        {"\"holdVolume\":-2147483648", -2147483647 - 1, 0.0},
        {"\"holdVolume\":true,\"openPrice\":true", 1, 1.0},
        {"\"holdVolume\":null,\"openPrice\":null", 0, 0.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.member);
        const CRespQueryHold r = HoldWith(c.member);
        ASSERT_EQ(0, r.code) << Utf8(r.message);
        ASSERT_EQ(1u, r.list.size());
        EXPECT_EQ(c.volume, r.list[0].holdVolume);
        EXPECT_DOUBLE_EQ(c.price, r.list[0].openPrice);
    }
}

TEST(Parsers, ValuesOfWrongTypeMakeTheAnswerUnparsed)
{
    // Number fields accept no text, not even "3", though text fields accept numbers. Integers
    // outside the int range are refused rather than clamped, so -1e10 makes the answer unreadable.
    const char* cases[] = {
        "\"holdVolume\":\"3\"",
        "\"holdVolume\":2147483648",
        "\"holdVolume\":-1e10",
        "\"holdVolume\":[1]",
        "\"openPrice\":\"1.5\"",
        "\"openPrice\":{}",
        "\"contractName\":[\"a\"]",
        "\"contractName\":{\"a\":1}",
    };
    for (const char* member : cases)
    {
        SCOPED_TRACE(member);
        // The bad member sits in the second row, behind a good one. This shows that reading is all
        // or nothing: the first row must not remain in the list.
        const std::string text = std::string("{\"code\":0,\"message\":\"m\",\"result\":{\"list\":[{},{") + member + "}]}}";
        const CRespQueryHold r = Parsed(ParseRespQueryHold, text);
        EXPECT_EQ(-1, r.code);
        // The answer's own message "m" was readable, yet the whole text has to replace it.
        EXPECT_EQ(text, Utf8(r.message));
        EXPECT_TRUE(r.list.empty());
    }
}

TEST(Parsers, OrderIdFromText)
{
    // A text id is read from its start: leading blanks and a sign are accepted, and reading stops
    // at the first character that is no digit, so "123abc" gives 123. Text without leading digits
    // gives 0. Unlike integer fields sent as numbers, a text that is too large is clamped:
    // "99999999999" gives 2147483647.
    const struct
    {
        const char* result;
        // With code 0, -1 means that there was no result object, and 0 that there was one without
        // a usable id. Callers that test for a missing order need to tell these two apart.
        int orderId;
        int code;
    } cases[] = {
        {"{\"orderid\":\"123abc\"}", 123, 0},
        {"{\"orderid\":\"abc\"}", 0, 0},
        {"{\"orderid\":\"  -45\"}", -45, 0},
        {"{\"orderid\":\"99999999999\"}", 2147483647, 0},
        {"{\"orderid\":678}", 678, 0},
        {"{}", 0, 0},
        {"null", -1, 0},
        {"{\"orderid\":[1]}", -1, -1},
        {"\"50008\"", -1, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.result);
        const CRespBuySellTrade r =
            Parsed(ParseRespBuySellTrade, std::string("{\"code\":0,\"message\":\"\",\"result\":") + c.result + "}");
        EXPECT_EQ(c.orderId, r.orderId);
        EXPECT_EQ(c.code, r.code);
    }
    // A missing "result" must behave like a null one: the code is not affected and the id stays at
    // -1.
    EXPECT_EQ(-1, Parsed(ParseRespBuySellTrade, "{\"code\":0,\"message\":\"\"}").orderId);
}

TEST(Parsers, RiskRecordAccountIsTheNumberAsText)
{
    // The field is a text, but the answer must send a number; a quoted "1001" is refused.
    // 88001001001 is beyond 32 bits, so the value must not pass through an int on its way to text.
    // Null is read as the number 0 and gives "0", not an empty text.
    const struct
    {
        const char* account;
        const char* expected;
        int code;
    } cases[] = {
        {"1001", "1001", 0},
        {"10010001", "10010001", 0},
        {"88001001001", "88001001001", 0},
        {"null", "0", 0},
        {"\"1001\"", "", -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.account);
        const CRespQueryRiskRecord r = Parsed(
            ParseRespQueryRiskRecord,
            std::string("{\"code\":0,\"message\":\"\",\"result\":{\"list\":[{\"account\":") + c.account + "}]}}");
        EXPECT_EQ(c.code, r.code);
        // A refused answer has no rows, so its expected text in the table is not compared.
        if (c.code == 0)
        {
            ASSERT_EQ(1u, r.list.size());
            EXPECT_EQ(c.expected, Utf8(r.list[0].account));
        }
    }
}

// ---- conditional orders ------------------------------------------------------------------------

class CondOrderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // In a TZ value the offset is what must be added to local time to reach UTC, so CST-8 is
        // eight hours ahead of UTC. Fixing it makes the expected time texts independent of the
        // machine's own zone.
        _putenv("TZ=CST-8");
        // This has to follow the assignment: the C runtime takes over the new TZ value here, and
        // local times are converted with it from then on.
        _tzset();
    }
};

T_CondOrderInfo CondWith(const std::string& members)
{
    // The row goes directly into the "result" array, without the "list" object that HoldWith
    // needs.
    const CRespQueryCond r =
        Parsed(ParseRespQueryCond, "{\"code\":0,\"message\":\"\",\"result\":[{" + members + "}]}");
    // This is an EXPECT because a gtest ASSERT can only be used in functions returning void.
    EXPECT_EQ(0, r.code) << Utf8(r.message);
    // After a failed parse the list is empty, so a default row is returned; the caller's
    // comparisons then fail instead of reading past the end.
    return r.list.empty() ? T_CondOrderInfo() : r.list[0];
}

TEST_F(CondOrderTest, DisplayTexts)
{
    // Absent numbers read as 0, and 0 is a valid value for the status, the condition price type
    // and the order price type. For the calculation type it is not, so the last row shows a known
    // status and price type beside an unknown calculation.
    const struct
    {
        const char* members;
        const char* status;
        // Built from contract code, price type, comparison and price with six decimals: m2409,
        // type 2, calculation 1 and 3450.5 give "m2409 卖一价 >= 3450.500000". The separating blank
        // stays when the code is empty, hence the leading blank in the later rows.
        const char* condition;
        const char* priceType;
        // Direction, open or close, and volume are joined without blanks: S, 2 and 2 give "卖平2手".
        // The direction must be exactly "B" or "S"; "BS" and a small "b" are unknown. The volume
        // is printed unchecked, even when negative.
        const char* order;
    } cases[] = {
        {"\"conditionStatus\":0,\"contractCode\":\"cu2407\",\"conditionPriceType\":0,\"conditionCalcType\":1,"
         "\"conditionPrice\":79000,\"orderPriceType\":0,\"direction\":\"S\",\"buildType\":2,\"conditionVolume\":2",
         "未触发", "cu2407 最新价 >= 79000.000000", "限价", "卖平2手"},
        {"\"conditionStatus\":2,\"contractCode\":\"m2409\",\"conditionPriceType\":2,\"conditionCalcType\":1,"
         "\"conditionPrice\":3450.5,\"orderPriceType\":1,\"direction\":\"B\",\"buildType\":1,\"conditionVolume\":3",
         "已撤", "m2409 卖一价 >= 3450.500000", "市价", "买开3手"},
        {"\"conditionStatus\":1,\"conditionPriceType\":1,\"conditionCalcType\":2,\"conditionPrice\":-0.25", "已触发",
         " 买一价 <= -0.250000", "限价", "未知方向未知开平0手"},
        {"\"conditionStatus\":9,\"conditionPriceType\":3,\"conditionCalcType\":0,\"orderPriceType\":2,"
         "\"direction\":\"BS\",\"buildType\":3,\"conditionVolume\":-1",
         "未知", " 未知价格类型 未知计算方式 0.000000", "未知委托方式", "未知方向未知开平-1手"},
        {"\"direction\":\"b\"", "未触发", " 最新价 未知计算方式 0.000000", "限价", "未知方向未知开平0手"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.members);
        const T_CondOrderInfo row = CondWith(c.members);
        EXPECT_EQ(c.status, Utf8(row.statusText));
        EXPECT_EQ(c.condition, Utf8(row.conditionText));
        EXPECT_EQ(c.priceType, Utf8(row.orderPriceTypeText));
        EXPECT_EQ(c.order, Utf8(row.orderText));
    }
}

TEST_F(CondOrderTest, TimeTexts)
{
    // Times are milliseconds since 1970 and are cut to whole seconds: 1717722000999 gives the same
    // text as 1717722000000. What is left must be above zero, so 999 gives no text, while 1000
    // gives one second past 8:00 local time. Hours, minutes and seconds are padded to two places
    // with a blank, not a zero.
    const struct
    {
        const char* members;
        const char* created;
        // Filled only for status 1: with statuses 0 and 2 it stays empty although the answer
        // carries an update time. 1717725655000 is 3655 seconds after the creation time, so
        // 9:00:00 becomes 10:00:55.
        const char* updated;
    } cases[] = {
        // 2024-06-07 01:00:00 UTC, local CST-8
        {"\"conditionStatus\":1,\"createTime\":1717722000000,\"updateTime\":1717725655000", "2024-06-07  9: 0: 0",
         "2024-06-07 10: 0:55"},
        {"\"conditionStatus\":0,\"createTime\":1717722000000,\"updateTime\":1717725655000", "2024-06-07  9: 0: 0", ""},
        {"\"conditionStatus\":2,\"createTime\":1717722000999,\"updateTime\":1717725655000", "2024-06-07  9: 0: 0", ""},
        {"\"conditionStatus\":1,\"createTime\":999,\"updateTime\":0", "", ""},
        {"\"conditionStatus\":1,\"createTime\":-5000,\"updateTime\":null", "", ""},
        {"\"conditionStatus\":1,\"createTime\":1000,\"updateTime\":1717725655000.0", "1970-01-01  8: 0: 1",
         "2024-06-07 10: 0:55"},
        // Past what the runtime converts (after the year 3000): no text, and no crash.
        {"\"conditionStatus\":1,\"createTime\":33000000000000,\"updateTime\":9000000000000000000", "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.members);
        const T_CondOrderInfo row = CondWith(c.members);
        EXPECT_EQ(c.created, Utf8(row.createTimeText));
        EXPECT_EQ(c.updated, Utf8(row.updateTimeText));
    }
}

TEST_F(CondOrderTest, ResultIsTheArrayItself)
{
    const CRespQueryCond r = Parsed(ParseRespQueryCond, Fixture("111.json"));
    ASSERT_EQ(1u, r.list.size());
    EXPECT_EQ(9002, r.list[0].id);
    EXPECT_EQ(50004, r.list[0].orderId);
    EXPECT_EQ(1, r.list[0].subAccountId);
    EXPECT_EQ("2024-06-07", Utf8(r.list[0].tradeDay));
    // The object with a "list", which the hold answer uses, is the wrong shape here and must be
    // refused, not read as an empty result.
    EXPECT_EQ(-1, Parsed(ParseRespQueryCond, "{\"code\":0,\"message\":\"\",\"result\":{\"list\":[{}]}}").code);
}

} // namespace
