// The configuration readers: the server file, the market file, the id splitter and the
// service key file, each against a table of files (broken and missing ones included).
#include "TestFiles.h"

#include "app/AppConfig.h"
#include "app/ServiceKey.h"
#include "app/ViewList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using palvex_test::RemoveFile;
using palvex_test::WriteTextFile;

namespace
{

std::string Utf8(const CString& text)
{
    std::string out;
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
    out.resize(size);
    WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), &out[0], size, nullptr, nullptr);
    return out;
}

const char QuoteEntry[] = R"(<QuoteServer><Server ServerName="行情一" ServerTip="主站" ServerIp="10.0.0.5" ServerPort="9100"/></QuoteServer>)";
const char HttpEntry[] = R"(<HttpServer><Server ServerName="监控" ServerIp="http://10.0.0.6:8080" ServerPort="8080"/></HttpServer>)";

struct ServerCase
{
    const char* label;
    const char* text;        // null: no file
    bool quoteRead;
    bool httpRead;
};

std::string Root(const std::string& inner)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ServerInfo>" + inner + "</ServerInfo>";
}

} // namespace

TEST(ServerConfig, EntriesAreReadIndependently)
{
    const std::string both = Root(std::string(QuoteEntry) + HttpEntry);
    const std::string noTip = Root(R"(<QuoteServer><Server ServerName="q" ServerIp="1.2.3.4" ServerPort="1"/></QuoteServer>)" +
                                   std::string(HttpEntry));
    const std::string noQuote = Root(HttpEntry);
    const std::string wrongChild = Root(R"(<QuoteServer><Host ServerName="q" ServerTip="t" ServerIp="h" ServerPort="1"/></QuoteServer>)" +
                                        std::string(HttpEntry));
    const std::string emptyQuote = Root(std::string("<QuoteServer/>") + HttpEntry);
    const std::string quoteOnly = Root(QuoteEntry);
    const std::string httpNoPort = Root(std::string(QuoteEntry) + R"(<HttpServer><Server ServerName="m" ServerIp="http://x"/></HttpServer>)");
    const std::string otherRoot = "<Config>" + std::string(QuoteEntry) + HttpEntry + "</Config>";
    const ServerCase cases[] = {
        {"both entries", both.c_str(), true, true},
        {"quote entry without ServerTip", noTip.c_str(), false, true},
        {"no QuoteServer element", noQuote.c_str(), false, true},
        {"QuoteServer child not named Server", wrongChild.c_str(), false, true},
        {"QuoteServer without child", emptyQuote.c_str(), false, true},
        {"no HttpServer element", quoteOnly.c_str(), true, false},
        {"HTTP entry without ServerPort", httpNoPort.c_str(), true, false},
        {"root of another name", otherRoot.c_str(), true, true},
        {"not XML", "<ServerInfo><QuoteServer>", false, false},
        {"empty file", "", false, false},
        {"missing file", nullptr, false, false},
    };
    for (const ServerCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::wstring path = L"config/ServerInfo.xml";
        RemoveFile(path);
        if (c.text != nullptr)
        {
            ASSERT_TRUE(WriteTextFile(path, c.text));
        }
        T_ServerConfig quote, http;
        quote.name = L"before";
        http.name = L"before";
        LoadServerConfig(path.c_str(), quote, http);

        EXPECT_EQ(c.quoteRead ? T_ServerConfig::KindQuote : T_ServerConfig::KindNone, quote.kind);
        EXPECT_EQ(c.httpRead ? T_ServerConfig::KindHttp : T_ServerConfig::KindNone, http.kind);
        if (c.quoteRead)
        {
            EXPECT_EQ("行情一", Utf8(quote.name));
            EXPECT_EQ("主站", Utf8(quote.tip));
            EXPECT_EQ("10.0.0.5", Utf8(quote.ip));
            EXPECT_EQ(9100, quote.port);
        }
        else
        {
            EXPECT_EQ("before", Utf8(quote.name)) << "a quote entry not read leaves the record as it was";
        }
        if (c.httpRead)
        {
            EXPECT_EQ("监控", Utf8(http.name));
            EXPECT_EQ("http://10.0.0.6:8080", Utf8(http.ip));
            EXPECT_EQ(8080, http.port);
            EXPECT_TRUE(http.tip.IsEmpty());
        }
        else
        {
            EXPECT_EQ("before", Utf8(http.name));
        }
    }
}

TEST(ServerConfig, PortThatIsNoNumberIsZero)
{
    const std::string text = Root(R"(<QuoteServer><Server ServerName="q" ServerTip="t" ServerIp="h" ServerPort="abc"/></QuoteServer>)"
                                  R"(<HttpServer><Server ServerName="m" ServerIp="http://x" ServerPort="80x"/></HttpServer>)");
    ASSERT_TRUE(WriteTextFile(L"config/ServerInfo.xml", text));
    T_ServerConfig quote, http;
    LoadServerConfig(L"config/ServerInfo.xml", quote, http);
    EXPECT_EQ(0, quote.port);
    EXPECT_EQ(T_ServerConfig::KindQuote, quote.kind);
    EXPECT_EQ(80, http.port) << "read as atoi reads it";
}

namespace
{

struct MarketExpect
{
    std::vector<int> ids;
    const char* idText;
    int showId;
    const char* name;
};

struct MarketCase
{
    const char* label;
    const char* text;   // null: no file
    std::vector<MarketExpect> expected;
};

std::string Markets(const std::string& inner)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<QuoteMarket><MarketInfo>" + inner + "</MarketInfo></QuoteMarket>";
}

} // namespace

TEST(MarketConfig, FilesGiveTheirRecords)
{
    const int none = T_MarketConfig::NoShowId;
    const std::string two = Markets(R"(<Market id="2001,2002" showId="1" name="国内期货"/><Market id="2101" showId="2" name="外盘"/>)");
    const std::string stop = Markets(R"(<Market id="1"/><Market id="2"/><Other id="9"/><Market id="3"/>)");
    const std::string bare = Markets("<Market/>");
    const std::string pieces = Markets(R"(<Market id="5,6,,7"/><Market id="x" showId="y"/>)");
    const MarketCase cases[] = {
        {"two markets", two.c_str(), {{{2001, 2002}, "2001,2002", 1, "国内期货"}, {{2101}, "2101", 2, "外盘"}}},
        {"the walk ends at another element", stop.c_str(), {{{1}, "1", none, ""}, {{2}, "2", none, ""}}},
        {"market without attributes", bare.c_str(), {{{}, "", none, ""}}},
        {"empty and non-numeric pieces", pieces.c_str(), {{{5, 6, 7}, "5,6,,7", none, ""}, {{0}, "x", 0, ""}}},
        {"no MarketInfo", "<QuoteMarket><Market id=\"1\"/></QuoteMarket>", {}},
        {"not XML", "<QuoteMarket><MarketInfo>", {}},
        {"missing file", nullptr, {}},
    };
    for (const MarketCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::wstring path = L"config/QuoteMarket.xml";
        RemoveFile(path);
        if (c.text != nullptr)
        {
            ASSERT_TRUE(WriteTextFile(path, c.text));
        }
        std::vector<T_MarketConfig> markets;
        LoadMarketConfig(path.c_str(), markets);
        ASSERT_EQ(c.expected.size(), markets.size());
        for (size_t i = 0; i < markets.size(); ++i)
        {
            EXPECT_EQ(c.expected[i].ids, markets[i].ids) << "record " << i;
            EXPECT_EQ(c.expected[i].idText, Utf8(markets[i].idText)) << "record " << i;
            EXPECT_EQ(c.expected[i].showId, markets[i].showId) << "record " << i;
            EXPECT_EQ(c.expected[i].name, Utf8(markets[i].name)) << "record " << i;
        }
    }
}

TEST(MarketConfig, ReadingAppends)
{
    ASSERT_TRUE(WriteTextFile(L"config/QuoteMarket.xml", Markets(R"(<Market id="3"/>)")));
    std::vector<T_MarketConfig> markets(1);
    LoadMarketConfig(L"config/QuoteMarket.xml", markets);
    ASSERT_EQ(2u, markets.size());
    EXPECT_EQ(std::vector<int>{3}, markets[1].ids);
}

TEST(MarketConfig, SplitByCommaDropsEmptyPieces)
{
    struct Case
    {
        const wchar_t* text;
        std::vector<std::wstring> pieces;
    };
    const Case cases[] = {
        {L"1", {L"1"}},
        {L"1,2", {L"1", L"2"}},
        {L"1,,2,", {L"1", L"2"}},
        {L",,", {}},
        {L"abc,", {L"abc"}},
    };
    for (const Case& c : cases)
    {
        std::vector<CString> out{CString(L"stale")};
        SplitByComma(c.text, out);
        std::vector<std::wstring> got;
        for (const CString& piece : out)
            got.push_back(static_cast<const wchar_t*>(piece));
        EXPECT_EQ(c.pieces, got) << Utf8(c.text);
    }
    std::vector<CString> untouched{CString(L"kept")};
    SplitByComma(L"", untouched);
    ASSERT_EQ(1u, untouched.size()) << "an empty text leaves the output as it was";
}

TEST(MarketConfig, MarketIdsOfTheMarketDataRequest)
{
    std::vector<T_MarketConfig> markets(3);
    markets[0].idText = L"1,2";
    markets[1].idText = L"3";
    EXPECT_EQ("1,2,3,", Utf8(JoinMarketIdTexts(markets))) << "a market without ids adds an empty piece";
    markets.pop_back();
    EXPECT_EQ("1,2,3", Utf8(JoinMarketIdTexts(markets)));
    EXPECT_EQ("", Utf8(JoinMarketIdTexts({})));
}

TEST(ServiceKey, ThePemBlockIsReadFromTheFile)
{
    const std::string block = "-----BEGIN PUBLIC KEY-----\nAAAA\nBBBB\n-----END PUBLIC KEY-----";
    struct Case
    {
        const char* label;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"block alone", block + "\n", block},
        {"comment line before, text after", "a test key\n" + block + "\ntrailing", block},
        {"CR LF line ends", "-----BEGIN PUBLIC KEY-----\r\nAAAA\r\n-----END PUBLIC KEY-----\r\n",
         "-----BEGIN PUBLIC KEY-----\r\nAAAA\r\n-----END PUBLIC KEY-----"},
        {"no END line", "-----BEGIN PUBLIC KEY-----\nAAAA\n", ""},
        {"a private key", "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n", ""},
        {"empty file", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(WriteTextFile(L"keys/key.pem", c.text));
        EXPECT_EQ(c.expected, LoadServicePublicKey(L"keys/key.pem"));
    }
    EXPECT_EQ("", LoadServicePublicKey(L"keys/missing.pem"));
}

TEST(ServiceKey, TheShippedDefaultIsTheTestKeysPublicHalf)
{
    // config/ holds the public half of the simulated service's test key pair.
    const std::string key = LoadServicePublicKey(L"shipped/ServiceKey.pem");
    EXPECT_EQ(271u, key.size());
    EXPECT_EQ(0u, key.find("-----BEGIN PUBLIC KEY-----\nMIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQDBfmqoR2J8UIr9ZhGtS9DbHcez\n"));
}

namespace
{

struct FakeView : IViewListEntry
{
    explicit FakeView(int type) : type(type) {}
    int GetViewType() const override { return type; }
    void GetAttendMerchs(CArray<CSmartAttendMerch>&) override {}
    int type;
};

} // namespace

TEST(ViewList, KeepsCreationOrderWithoutDuplicates)
{
    CViewList list;
    FakeView quote(1), sub(3), trade(4);
    list.Add(&quote);
    list.Add(&sub);
    list.Add(&quote);
    list.Add(&trade);
    EXPECT_EQ(3, list.GetCount());
    EXPECT_EQ(&sub, list.FindFirst(3));
    EXPECT_EQ(nullptr, list.FindFirst(2));
    list.Remove(&sub);
    FakeView stranger(2);
    list.Remove(&stranger);
    std::vector<int> order;
    list.ForEach([&](IViewListEntry* view) { order.push_back(view->GetViewType()); });
    EXPECT_EQ((std::vector<int>{1, 4}), order);
}
