// The quote board's rows from a market model: which contracts a group shows, the texts of a
// contract's row, the price tick and the price request of the rows on screen.
#include "views/QuoteRows.h"

#include <Zephan/Breed.h>
#include <Zephan/Market.h>

#include <fwtest/Text.h>
#include <gtest/gtest.h>

using fwtest::Utf8;

namespace
{
// Breed with markets 1 (two contracts), 2 (none) and 3 (one contract); 4 is unknown.
struct Model
{
    // Tests reach the contracts through CollectGroupMerchs, which looks markets up here by id. The
    // pointers it returns are the model's own, so the Model must outlive the vectors built from
    // it.
    CMerchManager manager;

    Model()
    {
        CBreed* breed = new CBreed;
        breed->m_nBreedId = 0;
        manager.AddBreed(breed);
        AddMarket(*breed, 1, {L"cu2601", L"al2601"});
        AddMarket(*breed, 2, {});
        AddMarket(*breed, 3, {L"m2605"});
    }

    // An empty code list still adds the market, which makes market 2 known but without contracts.
    // That is a different case from id 4, which is never added.
    static void AddMarket(CBreed& breed, int id, std::vector<const wchar_t*> codes)
    {
        CMarket* market = new CMarket(breed);
        market->m_MarketInfo.m_nMarketId = id;
        market->m_MarketInfo.m_nSortKey = id;
        breed.AddMarket(market);
        for (const wchar_t* code : codes)
        {
            // The contract carries its market's id as well as sitting in that market, because
            // price requests name a contract by market id and code together.
            CMerchInfo info;
            info.m_nMarketId = id;
            info.m_strMerchCode = code;
            info.m_strMerchName = L"名称";
            info.m_nDecimal = 2;
            info.m_fValue1 = 0.5f;
            market->AddMerch(info);
        }
    }
};

// Keeps the order of the input, so comparing the result checks the order of the contracts as well
// as the choice. Entries are dereferenced unchecked and must not be null.
std::vector<std::string> Codes(const std::vector<CMerch*>& merchs)
{
    std::vector<std::string> codes;
    for (CMerch* merch : merchs)
        codes.push_back(Utf8(merch->m_MerchInfo.m_strMerchCode));
    return codes;
}

// An answer with one row. The quote code and market id decide whether the row belongs to a
// contract; the contract code, multiplier and tick are what the board then shows.
CRespMarketData MarketData(const wchar_t* hqCode, const wchar_t* marketId, const wchar_t* contractCode,
                           double multiplier, double tick)
{
    CRespMarketData data;
    T_MarketDataInfo row;
    row.hqCode = hqCode;
    row.marketId = marketId;
    row.contractCode = contractCode;
    row.multiplier = multiplier;
    row.tickSize = tick;
    data.list.push_back(row);
    data.code = 0;
    return data;
}

// The first answer is taken by value, so the caller's copy stays as it was. Its rows stay in
// front, which the "listed twice" case relies on.
CRespMarketData Concat(CRespMarketData first, const CRespMarketData& second)
{
    first.list.insert(first.list.end(), second.list.begin(), second.list.end());
    return first;
}

// The own tick goes into m_fValue1, the step used when the market data has rows but none for this
// contract.
CMerchInfo Info(int marketId, const wchar_t* code, int decimals, float ownTick)
{
    CMerchInfo info;
    info.m_nMarketId = marketId;
    info.m_strMerchCode = code;
    info.m_strMerchName = L"沪铜";
    info.m_nDecimal = decimals;
    info.m_fValue1 = ownTick;
    return info;
}
} // namespace

TEST(QuoteRows, GroupSkipsEmptyAndUnknownMarkets)
{
    Model model;
    // The expected order is that of the ids, not of the markets' sort keys: {3, 1} puts m2605
    // ahead of the contracts of market 1. Markets that are empty or unknown add nothing and do not
    // end the walk.
    struct Case
    {
        const char* label;
        std::vector<int> ids;
        std::vector<std::string> codes;
    } cases[] = {
        {"an empty market in the middle", {1, 2, 3}, {"cu2601", "al2601", "m2605"}},
        {"an unknown market", {1, 4, 3}, {"cu2601", "al2601", "m2605"}},
        {"empty market first", {2, 3}, {"m2605"}},
        {"group order", {3, 1}, {"m2605", "cu2601", "al2601"}},
        {"nothing known", {4}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.codes, Codes(CollectGroupMerchs(model.manager, c.ids))) << c.label;
}

TEST(QuoteRows, PriceTickFromMarketDataElseOwnStep)
{
    // The own step 0.5 and the listed tick 10 differ, so the result shows which source was used.
    const CMerchInfo info = Info(1001, L"CU2601", 2, 0.5f);
    // An answer without rows gives 0, not the own step. The fallback to 0.5 needs an answer that
    // has rows.
    EXPECT_EQ(0.0f, MerchPriceTick(&info, CRespMarketData())) << "no market data at all";
    EXPECT_EQ(0.0f, MerchPriceTick(nullptr, MarketData(L"CU2601", L"1001", L"", 5, 10)));
    EXPECT_EQ(10.0f, MerchPriceTick(&info, MarketData(L"CU2601", L"1001", L"", 5, 10)));
    EXPECT_EQ(0.5f, MerchPriceTick(&info, MarketData(L"cu2601", L"1001", L"", 5, 10))) << "case counts";
    // The code matches but the market does not, 1002 against 1001, so the row is passed over and
    // the own step is used.
    EXPECT_EQ(0.5f, MerchPriceTick(&info, MarketData(L"CU2601", L"1002", L"", 5, 10)));
}

TEST(QuoteRows, ContractColumnsFromMarketData)
{
    // The own tick 0.5 should never show up in these cases. For a contract that is not listed the
    // tick column stays empty, although MerchPriceTick would fall back to 0.5 there.
    const CMerchInfo info = Info(1001, L"CU2601", 1, 0.5f);
    CRealtimePrice price;
    // The contract column has three outcomes: the row's trading code, the contract's own code when
    // that is empty or no row matches, and nothing when the answer has no rows. Market ids compare
    // as numbers, so "01001" matches 1001, while quote codes compare with their case.
    struct Case
    {
        const char* label;
        CRespMarketData data;
        const char* contract;
        const char* multiplier;
        const char* tick;
    } cases[] = {
        {"trading code", MarketData(L"CU2601", L"1001", L"cu2601", 5, 10), "cu2601", "5.0", "10.0"},
        {"empty trading code", MarketData(L"CU2601", L"1001", L"", 5, 10), "CU2601", "5.0", "10.0"},
        {"not listed", MarketData(L"AL2601", L"1001", L"al", 5, 10), "CU2601", "", ""},
        {"no market data", CRespMarketData(), "", "", ""},
        {"quote codes differ in case", MarketData(L"cu2601", L"1001", L"cu2601", 5, 10), "CU2601", "", ""},
        {"another market's contract of that code", MarketData(L"CU2601", L"1002", L"cu", 5, 10), "CU2601", "", ""},
        {"market id written with a leading zero", MarketData(L"CU2601", L"01001", L"cu2601", 5, 10), "cu2601", "5.0",
         "10.0"},
        {"listed twice: the first row", Concat(MarketData(L"CU2601", L"1001", L"first", 5, 10),
                                               MarketData(L"CU2601", L"1001", L"second", 6, 20)),
         "first", "5.0", "10.0"},
    };
    for (const Case& c : cases)
    {
        // The board finds the row through an index of the answer: the same texts.
        const CMarketDataIndex index(c.data);
        // Both overloads must agree, including on duplicates, where the index has to keep the
        // first row as the walk does.
        for (const bool indexed : {false, true})
        {
            SCOPED_TRACE(indexed ? "through the index" : "walking the answer");
            const std::vector<CString> texts =
                indexed ? FormatQuoteRow(info, price, 0, index) : FormatQuoteRow(info, price, 0, c.data);
            // Stops the test here on a wrong size, since the checks below index into the vector.
            ASSERT_EQ(34u, texts.size());
            EXPECT_EQ(c.contract, Utf8(texts[QcContract])) << c.label;
            EXPECT_EQ(c.multiplier, Utf8(texts[QcMultiplier])) << c.label;
            EXPECT_EQ(c.tick, Utf8(texts[QcPriceTick])) << c.label;
            EXPECT_EQ("沪铜", Utf8(texts[QcName])) << c.label;
            EXPECT_EQ("", Utf8(texts[22])) << c.label;
        }
    }
}

TEST(QuoteRows, ChangeAgainstTheReference)
{
    // The change is tested with an empty market-data answer, so it may depend only on the price
    // record and the market type.
    const CMerchInfo info = Info(1001, L"CU2601", 0, 1.0f);
    struct Case
    {
        const char* label;
        int marketType;
        // A zero means the value is missing. The latest price gives way to the bid, and the
        // settlement to the previous close.
        float latest, bid, prevSettle, prevClose;
        // Percent against the reference: (3535 - 3500) / 3500 is +1.00, and a bid of 3490 gives
        // -10 / 3500, or -0.29. In the last case 3300 against the settlement 3000 is +10.00;
        // against the close 3500 it would be -5.71.
        const char* change;
    } cases[] = {
        {"settlement 0: previous close", 0, 3535, 0, 0, 3500, "+1.00"},
        {"falling", 0, 3465, 0, 0, 3500, "-1.00"},
        {"bid when no latest", 0, 0, 3490, 0, 3500, "-0.29"},
        {"nothing", 0, 0, 0, 0, 3500, " -"},
        {"other market type: previous close", 1, 3535, 0, 3000, 3500, "+1.00"},
        {"type 0 prefers settlement", 0, 3300, 0, 3000, 3500, "+10.00"},
    };
    for (const Case& c : cases)
    {
        CRealtimePrice price;
        price.m_fPriceNew = c.latest;
        price.m_aBid[0].m_fPrice = c.bid;
        price.m_fPricePrevSettle = c.prevSettle;
        price.m_fPricePrevClose = c.prevClose;
        EXPECT_EQ(c.change, Utf8(FormatQuoteRow(info, price, c.marketType, CRespMarketData())[QcChangePercent]))
            << c.label;
    }
}

TEST(QuoteRows, PricesLimitsAndDashes)
{
    const CMerchInfo info = Info(1001, L"CU2601", 1, 0.5f);
    // The latest price lies above the settlement of 3500 and the ask below it, so both directions
    // appear. The bid is left unset to get the dashes.
    CRealtimePrice price;
    price.m_fPriceNew = 3510;
    price.m_fPricePrevSettle = 3500;
    price.m_aAsk[0].m_fPrice = 3490;
    price.m_aAsk[0].m_fVolume = 7;
    const std::vector<CString> texts = FormatQuoteRow(info, price, 0, MarketData(L"CU2601", L"1001", L"", 5, 1));
    // The leading character is the direction against the reference, not the sign of the number:
    // plus above 3500, minus below it, and a space when equal, as for the settlement itself.
    EXPECT_EQ("+3510.0", Utf8(texts[QcLatest]));
    EXPECT_EQ("-3490.0", Utf8(texts[QcAsk]));
    EXPECT_EQ("7", Utf8(texts[QcAskVolume]));
    EXPECT_EQ(" -", Utf8(texts[QcBid])) << "a zero price is a dash";
    EXPECT_EQ("-", Utf8(texts[QcBidVolume]));
    EXPECT_EQ("-", Utf8(texts[QcInterestChange]));
    // 3510 + 200 * 1 = 3710. The contract's own tick of 0.5 would give 3610, and starting from the
    // settlement would give 3700. The lower limit is 3510 - 200 = 3310, marked minus because it is
    // below 3500.
    EXPECT_EQ("+3710.0", Utf8(texts[QcLimitUp])) << "200 ticks of the market data's tick";
    EXPECT_EQ("-3310.0", Utf8(texts[QcLimitDown]));
    EXPECT_EQ(" 3500.0", Utf8(texts[QcPrevSettle]));
    EXPECT_EQ("-", Utf8(texts[QcTime])) << "no time yet";

    const std::vector<CString> unpriced = FormatQuoteRow(info, CRealtimePrice(), 0, MarketData(L"CU2601", L"1001", L"", 5, 1));
    EXPECT_EQ(" -", Utf8(unpriced[QcLimitUp])) << "no latest price, no limit";
    EXPECT_EQ(" -", Utf8(unpriced[QcLimitDown]));
}

// The board shows a price to the contract's decimals, never fewer than its tick's: contract
// information that leaves the decimals out (0) must not round IF's 3635.4 to 3635.
TEST(QuoteRows, PricesKeepTheirTicksPrecision)
{
    // A tick of 0.2 needs one decimal and 0.05 needs two, even when the contract says 0. Ticks of
    // 1 and 10 need none, so 78480 stays whole.
    const struct
    {
        const char* label;
        const wchar_t* code;
        int decimals;
        float ownTick;
        double marketTick; // 0: no market-data row for the contract
        float last;
        const char* latest;
    } cases[] = {
        {"IF without decimals, market-data tick 0.2", L"IF2406", 0, 0.2f, 0.2, 3635.4f, "+3635.4"},
        {"IF without decimals, its own tick 0.2", L"IF2406", 0, 0.2f, 0, 3635.4f, "+3635.4"},
        {"IF with its decimals", L"IF2406", 1, 0.2f, 0.2, 3635.4f, "+3635.4"},
        {"SR409, whole ticks", L"SR409", 0, 1.0f, 1, 6420.0f, "+6420"},
        {"cu2407, tick 10", L"CU2407", 0, 10.0f, 10, 78480.0f, "+78480"},
        {"a tick of 0.05 without decimals", L"AU2406", 0, 0.05f, 0.05, 5.05f, "+5.05"},
    };
    for (const auto& c : cases)
    {
        CMerchInfo info = Info(1001, c.code, c.decimals, c.ownTick);
        CRealtimePrice price;
        price.m_fPriceNew = c.last;
        // A settlement of 1 lies below the prices used here, so the expected texts all start with
        // a plus.
        price.m_fPricePrevSettle = 1.0f;
        // Without a market tick the answer still gets a row, for another contract. With an empty
        // answer the tick would be 0 and the own tick would not be tried.
        const CRespMarketData data = c.marketTick > 0 ? MarketData(c.code, L"1001", L"", 10, c.marketTick)
                                                      : MarketData(L"OTHER", L"1001", L"", 10, 1);
        EXPECT_EQ(c.latest, Utf8(FormatQuoteRow(info, price, 0, data)[QcLatest])) << c.label;
    }
}

namespace
{
// A price request or push registration for the rows of markets 1 and 3: cu2601 as its own
// contract, then al2601 and m2605 as further keys.
template <class TMessage>
void ExpectAttendedContracts(const TMessage* message, const char* what)
{
    SCOPED_TRACE(what);
    // The ASSERT lines leave this helper before a null message or a missing key is read; the
    // calling test goes on.
    ASSERT_NE(nullptr, message);
    EXPECT_EQ(1, message->m_nMarketId);
    EXPECT_EQ("cu2601", Utf8(message->m_strMerchCode));
    ASSERT_EQ(2, message->m_aMerchKeys.GetSize());
    EXPECT_EQ("al2601", Utf8(message->m_aMerchKeys[0].m_strMerchCode));
    EXPECT_EQ(3, message->m_aMerchKeys[1].m_nMarketId);
}
} // namespace

TEST(QuoteRows, RequestOnlyForAttendedRows)
{
    Model model;
    EXPECT_EQ(nullptr, BuildRealtimePriceRequest({})) << "no row attended: nothing is requested";
    const std::vector<CMerch*> merchs = CollectGroupMerchs(model.manager, {1, 3});
    // The returned holder is a temporary that lives until the call ends, so the raw pointer is
    // valid inside the helper but must not be kept.
    ExpectAttendedContracts(BuildRealtimePriceRequest(merchs).get(), "price request");

    // The push registration names the same contracts the same way.
    EXPECT_EQ(nullptr, BuildRegisterPushPrice({}));
    ExpectAttendedContracts(BuildRegisterPushPrice(merchs).get(), "push registration");
}
