// Request classes: catalogue (path, description, type), form bodies and their encoding.
#include <fwtest/Text.h>

#include <Orvane/Orvane.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using fwtest::Utf8;

// The leading "<" stands for text already in the buffer, so each expected value also shows that
// UrlEncodeGbk appends to out instead of replacing it. A negative length means the whole string.
std::string Encoded(const std::string& bytes, int length = -1)
{
    std::string out = "<";
    // size() counts embedded zero bytes too, so the five bytes of "ab\0cd" are passed with length
    // 5 and the stop after "ab" is the encoder's own.
    UrlEncodeGbk(bytes.data(), length < 0 ? static_cast<int>(bytes.size()) : length, out);
    return out;
}

// The input is already GBK, so encoding works byte by byte: the two bytes D6 D0 become "%D6%D0". A
// space becomes "%20" and a plus sign "%2B", which keeps the two apart.
TEST(FormEncoding, BytesArePercentEncodedExceptUnreserved)
{
    const struct
    {
        // A std::string, not a char pointer, so that the row with the zero byte can carry what
        // follows it.
        std::string bytes;
        int length;
        const char* expected;
    } cases[] = {
        {"AZaz09-._~", -1, "<AZaz09-._~"},
        {"A&B=C", -1, "<A%26B%3DC"},
        {"a b+c", -1, "<a%20b%2Bc"},
        {"\xD5\xCB\xBA\xC5", -1, "<%D5%CB%BA%C5"},       // 账号 in GBK
        {"\xD6\xD0", -1, "<%D6%D0"},                     // 中
        {"/?%#\x7F\x80\xFF", -1, "<%2F%3F%25%23%7F%80%FF"},
        {std::string("ab\0cd", 5), -1, "<ab"},           // up to the first zero byte
        {"abcdef", 3, "<abc"},
        {"", -1, "<"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Encoded(c.bytes, c.length)) << c.bytes;
}

// The key is encoded as well as the value, and an empty value still leaves its name and equals
// sign. Only the last pair passes true, and the expected body has no ampersand after it.
TEST(FormEncoding, PairsAreJoinedWithAmpersands)
{
    std::string body;
    AppendFormPair(body, "a b", std::string("x&y"), false);
    AppendFormPair(body, "n", -1, false);
    AppendFormPair(body, "m", 2147483647, false);
    AppendFormPair(body, "e", std::string(), true);
    EXPECT_EQ("a%20b=x%26y&n=-1&m=2147483647&e=", body);
}

// One row of the catalogue. The type, path and description are compared with the request object,
// and expected with the bytes it packs, so the order of the form fields counts too.
struct T_BodyCase
{
    int type;
    const char* path;
    const char* description;  // UTF-8
    // Packs into body and points req at the request used, which has to stay alive until the caller
    // has read it.
    std::function<void(std::string& body, CReqDataBase*& req)> pack;
    std::string expected;
};

// Builds a request of class R, lets fill set its fields, and packs it.
template <class R>
std::function<void(std::string&, CReqDataBase*&)> Pack(std::function<void(R&)> fill = nullptr)
{
    // fill is captured by copy because the returned function runs long after Pack has returned.
    return [fill](std::string& body, CReqDataBase*& info) {
        // Each request class gets its own static object. The pointer handed out stays valid, but
        // the next pack of the same class overwrites what it points to.
        static R r;  // kept for the catalogue checks after packing
        // Puts back the defaults, so no field set by an earlier run leaks into this body.
        r = R();
        // Without a fill the defaults are packed, as in type 106, where the body shows
        // currencyType=-1.
        if (fill)
            fill(r);
        // body is handed over with whatever the caller put in it, which is how a class that writes
        // nothing can be told from one that writes an empty body.
        r.PackSendDataFomat(body);
        info = &r;
    };
}

// Several rows set m_token although the expected body has no token pair, which pins that those
// requests leave it out of the form: types 100, 102, 118 and 119. Fields left unset still appear
// as a name with an empty value.
std::vector<T_BodyCase> BodyCases()
{
    return {
        {100, "/monitor/user/get_code", "获取验证码",
         Pack<CReqGetValidCode>([](CReqGetValidCode& r) { r.m_token = L"T"; r.m_macAddr = L"00-1A-2B"; }),
         "macAddr=00-1A-2B"},
        {101, "/gateway/param/save_key", "请求加密TOKEN",
         Pack<CReqHeadToken>([](CReqHeadToken& r) { r.m_paramKey = L"ab+/=="; }), "{\"paramKey\":\"ab+/==\"}"},
        {102, "/monitor/user/login", "用户登录",
         Pack<CReqUserLogIn>([](CReqUserLogIn& r) {
             r.m_token = L"T";
             // Two characters become four GBK bytes, hence %D5%CB%BA%C5 in the expected body;
             // UTF-8 would give six.
             r.m_loginAccount = L"账号";
             r.m_pwd = L"5f4dcc3b5aa765d61d8327deb882cf99";
             r.m_code = L"4821";
         }),
         "loginAccount=%D5%CB%BA%C5&pwd=5f4dcc3b5aa765d61d8327deb882cf99&macAddr=&code=4821"},
        {103, "/monitor/user/query_user_rights", "查询权限信息",
         Pack<CReqUserRights>([](CReqUserRights& r) { r.m_token = L"tok"; }), "token=tok"},
        {104, "/monitor/user/refresh_token", "刷新token", Pack<CReqRefreshToken>(), "token="},
        {105, "/monitor/user/logout", "用户退出", Pack<CReqUserLogOut>(), "token="},
        {106, "/monitor/user/query_primary_funds", "查询主账号资金", Pack<CReqQueryPrimaryFund>(),
         "token=&currencyType=-1"},
        {107, "/monitor/user/query_sub_funds", "查询子账号资金",
         Pack<CReqQuerySubFund>([](CReqQuerySubFund& r) { r.m_accountId = 101; }),
         "token=&currencyType=-1&accountId=101"},
        {108, "/monitor/trade/query_holds", "查询持仓",
         Pack<CReqQueryHold>([](CReqQueryHold& r) { r.m_token = L"t"; r.m_subAccount = L"A&B=C"; }),
         "token=t&subAccount=A%26B%3DC"},
        {109, "/monitor/trade/query_orders", "查询委托",
         Pack<CReqQueryEntrust>([](CReqQueryEntrust& r) { r.m_subAccount = L"1"; r.m_type = 1; }),
         "token=&subAccount=1&type=1"},
        {110, "/monitor/trade/query_deals", "查询成交",
         Pack<CReqQueryDeal>([](CReqQueryDeal& r) { r.m_subAccount = L"1"; r.m_type = 0; }),
         "token=&subAccount=1&type=0"},
        {111, "/monitor/trade/queryConditionOrderList", "查询条件单",
         Pack<CReqQueryCond>([](CReqQueryCond& r) { r.m_subAccountId = L"88"; }), "token=&subAccountId=88&"},
        {112, "/monitor/trade/query_risk_notifys", "查询风控记录",
         Pack<CReqQueryRiskRecord>([](CReqQueryRiskRecord& r) { r.m_subAccount = L"9"; }), "token=&subAccount=9"},
        {113, "/monitor/trade/create_order", "交易",
         Pack<CReqBuySellTrade>([](CReqBuySellTrade& r) {
             // m_productInfo is the one field of this form not set here, so productInfo=2 in the
             // expected body is the default.
             r.m_token = L"t";
             r.m_subAccount = L"10010001";
             r.m_ocType = L"1";
             r.m_orderType = L"1";
             r.m_repairType = L"0";
             r.m_macAddr = L"00-1A";
             r.m_marketId = L"2001";
             r.m_contractCode = L"cu2407";
             r.m_bsType = L"B";
             r.m_volume = L"2";
             r.m_price = L"78000.5";
         }),
         "token=t&subAccount=10010001&ocType=1&orderType=1&repairType=0&macAddr=00-1A&productInfo=2&marketId=2001"
         "&contractCode=cu2407&bsType=B&volume=2&price=78000.5"},
        {114, "/monitor/trade/query_funds", "查询资金状况",
         Pack<CReqQueryFundCondition>([](CReqQueryFundCondition& r) { r.m_subAccount = L"子"; }),
         "token=&subAccount=%D7%D3"},
        {115, "/monitor/trade/modify_hold", "修正持仓", Pack<CReqModifyHold>(), "untouched"},
        {116, "/monitor/trade/close_order", "平仓", Pack<CReqCloseOrder>(), "untouched"},
        {117, "/monitor/trade/cancel_order", "撤单",
         Pack<CReqCancelOrder>([](CReqCancelOrder& r) { r.m_subAccount = L"1"; r.m_orderId = L"50003"; }),
         "token=&subAccount=1&orderId=50003"},
        {118, "/monitor/trade/query_market_data", "查询市场信息",
         Pack<CReqMarketData>([](CReqMarketData& r) { r.m_token = L"T"; r.m_marketIds = L"2001,2002"; }),
         "marketIds=2001%2C2002"},
        {119, "/monitor/trade/query_contracts", "查询合约信息",
         Pack<CReqQueryContracts>([](CReqQueryContracts& r) { r.m_token = L"T"; }), "marketIds="},
        {120, "/monitor/report/query_final_data", "查询结算信息",
         Pack<CReqQueryTradeBill>([](CReqQueryTradeBill& r) {
             r.m_sType = 1;
             r.m_tradeDay = L"2020-01-02";
             r.m_account = L"a b";
         }),
         "token=&sType=1&tradeDay=2020-01-02&account=a%20b"},
        {121, "/monitor/trade/query_can_open", "查询可开可平",
         Pack<CReqQueryCanOpenClose>([](CReqQueryCanOpenClose& r) {
             r.m_subAccount = L"1";
             r.m_marketId = L"2001";
             r.m_contractCode = L"cu2407";
             // An empty price still has to produce "price=" at the end of the body.
             r.m_price = L"";
         }),
         "token=&subAccount=1&marketId=2001&contractCode=cu2407&price="},
    };
}

// Runs the whole table through the same checks; the trace names the request type, as the failing
// line alone would not.
TEST(Requests, EveryTypeHasItsPathDescriptionAndBody)
{
    for (const T_BodyCase& c : BodyCases())
    {
        SCOPED_TRACE(c.type);
        // The marker shows what happens to earlier content: most rows expect it replaced by the
        // form, while types 115 and 116 expect it left as it was.
        std::string body = "untouched";
        CReqDataBase* req = nullptr;
        c.pack(body, req);
        EXPECT_EQ(c.expected, body);
        EXPECT_EQ(c.type, req->m_reqType);
        EXPECT_EQ(c.path, Utf8(req->m_path));
        EXPECT_EQ(c.description, Utf8(req->m_description));
    }
}

// Goes through the whole path for a value: UTF-16 to GBK, then percent encoding. One UTF-16 unit
// may give two bytes, as "é" does with %A8%A6.
TEST(Requests, FormValuesAreGbkBytes)
{
    const struct
    {
        const wchar_t* value;
        const char* expected;
    } cases[] = {
        {L"账号", "token=&subAccount=%D5%CB%BA%C5"},
        // A character GBK cannot hold is sent as the conversion makes it: one '?' per UTF-16 unit.
        {L"a\xD83D\xDE00" L"b", "token=&subAccount=a%3F%3Fb"},
        {L"é", "token=&subAccount=%A8%A6"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.expected);
        CReqQueryHold r;
        // The token stays empty, so each expected body starts with "token=" and differs only in
        // the value under test.
        r.m_subAccount = c.value;
        std::string body;
        r.PackSendDataFomat(body);
        EXPECT_EQ(c.expected, body);
    }
}

TEST(Requests, HandshakeBodyIsOneJsonMember)
{
    const struct
    {
        const wchar_t* value;
        const char* expected;
    } cases[] = {
        {L"", "{\"paramKey\":\"\"}"},
        {L"QUJD", "{\"paramKey\":\"QUJD\"}"},  // fifteen characters around the value
        // Anything but Base64 is escaped, so it cannot end the string or add members.
        {L"a\"b", "{\"paramKey\":\"a\\\"b\"}"},
        {L"a\\\"},\"x\":\"", "{\"paramKey\":\"a\\\\\\\"},\\\"x\\\":\\\"\"}"},
        {L"\r\n\t\x01", "{\"paramKey\":\"\\r\\n\\t\\u0001\"}"},
        {L"中", "{\"paramKey\":\"\xE4\xB8\xAD\"}"},  // UTF-8 on the wire
    };
    for (const auto& c : cases)
    {
        CReqHeadToken r;
        r.m_paramKey = c.value;
        std::string body;
        r.PackSendDataFomat(body);
        EXPECT_EQ(c.expected, body);
    }
}

// Checks copy construction and assignment. Comparing packed bodies covers the form fields in one
// go; fields that do not reach the body are compared one by one below.
TEST(Requests, CopiesCarryBaseAndOwnFields)
{
    CReqBuySellTrade order;
    order.m_headToken = L"H";
    order.m_token = L"T";
    order.m_key = "0123456789abcdef0123456789abcdef";
    order.m_subAccount = L"10010001";
    order.m_price = L"1.5";
    // Differs from the default "2", so a copy that lost this field would pack a different body.
    order.m_productInfo = L"3";

    CReqBuySellTrade copy(order);
    CReqBuySellTrade assigned;
    assigned = order;
    // Self-assignment must keep all fields; an operator that cleared its target before copying
    // would empty them here.
    assigned = assigned;
    std::string expected, fromCopy, fromAssigned;
    order.PackSendDataFomat(expected);
    copy.PackSendDataFomat(fromCopy);
    assigned.PackSendDataFomat(fromAssigned);
    EXPECT_EQ(expected, fromCopy);
    EXPECT_EQ(expected, fromAssigned);
    // m_headToken and m_key are not part of the packed form, so equal bodies would not reveal that
    // a copy had lost them.
    for (const CReqBuySellTrade* r : {&copy, &assigned})
    {
        EXPECT_EQ("H", Utf8(r->m_headToken));
        EXPECT_EQ(order.m_key, r->m_key);
        EXPECT_EQ(113, r->m_reqType);
        EXPECT_EQ("/monitor/trade/create_order", Utf8(r->m_path));
    }
}

} // namespace
