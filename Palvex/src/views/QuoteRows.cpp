/*
 * Turns the market model and the market data into what the quote board shows and requests. Both
 * FormatQuoteRow overloads find the contract's market-data row in their own way and leave the
 * texts to QuoteRowTexts, which settles reference, tick and decimals first and formats the prices
 * with them. The texts are indexed by E_QuoteColumn, whose values must agree with the ids in the
 * QuoteColumns table. The message builders share one template, so a price request and a push
 * registration for the same contracts carry the same keys.
 */
#include "views/QuoteRows.h"

#include "views/ContractPrice.h"

#include <Zephan/Market.h>
#include <share/NumberFormat.h>

#include <cstdlib>
#include <ctime>

namespace
{
const UINT Left = DT_VCENTER | DT_SINGLELINE;
const UINT Right = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;

// The price with the reference, the contract decimals, a dash for zero.
CString SymbolText(double value, double reference, int decimals)
{
    return Float2SymbolString(value, reference, decimals, 0, 1, 0, 0);
}

CString PlainText(double value, int decimals)
{
    return Float2String(value, decimals, 0, 1, 0);
}

CString FixedText(double value, int decimals)
{
    CString text;
    // A negative precision makes printf formatting act as if none were given, which prints six
    // decimals, so it is raised to 0.
    text.Format(L"%.*f", decimals < 0 ? 0 : decimals, value);
    return text;
}

CString TimeText(const CRealtimePrice& price)
{
    const __int64 seconds = price.m_TimeCurrent.m_Time.GetTime();
    // A time of zero means no quote has come yet and shows a dash instead of a date in 1970.
    if (seconds == 0)
        return L"-";
    tm local = {};
    if (!price.m_TimeCurrent.m_Time.GetLocalTm(&local))
        return L"-";
    CString text;
    // tm_mon counts from 0, so January needs the 1 added.
    text.Format(L"%02d/%02d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                local.tm_sec);
    return text;
}

// The change of the latest price against the reference, or of the best bid while there is no
// latest price. Reference 4000 and latest 4100 give 100 / 4000 * 100 = 2.5.
CString ChangePercentText(const CRealtimePrice& price, float reference)
{
    float base = 0.0f;
    if (price.m_fPriceNew != 0.0f && reference != 0.0f)
        base = price.m_fPriceNew;
    else if (price.m_aBid[0].m_fPrice != 0.0f && reference != 0.0f)
        base = price.m_aBid[0].m_fPrice;
    // base is set only when the reference is not zero, so this test also protects the division
    // below.
    if (base == 0.0f)
        return L" -";
    const float percent = (base - reference) / reference * 100.0f;
    return Float2SymbolString(percent, 0, 2, 0, 0, 0, 0);
}
} // namespace

const std::vector<T_GridColumn>& QuoteColumns()
{
    // A column's place in this table is its storage column in the grid, and its id picks the text
    // from FormatQuoteRow. The ids run from 0 to 33, matching QcColumnCount; those from 22 on have
    // no name in the enum and get no text.
    static const std::vector<T_GridColumn> columns = {
        {L"合约", 100, 0, Left}, {L"名称", 120, 1, Left}, {L"最新", 80, 2, Right}, {L"买价", 80, 3, Right},
        {L"买量", 100, 4, Right}, {L"卖价", 80, 5, Right}, {L"卖量", 100, 6, Right}, {L"成交量", 100, 7, Right},
        {L"持仓量", 100, 8, Right}, {L"仓差", 100, 9, Right}, {L"均价", 100, 10, Right}, {L"涨停", 100, 11, Right},
        {L"跌停", 100, 12, Right}, {L"今开", 100, 13, Right}, {L"最高", 100, 14, Right}, {L"最低", 100, 15, Right},
        {L"昨结", 100, 16, Right}, {L"昨收", 100, 17, Right}, {L"幅度%", 100, 18, Right}, {L"时间", 150, 19, Right},
        {L"合约乘数", 100, 20, Right}, {L"价格变动单位", 120, 21, Right},
        {L"买保证金率(投机)", 150, 22, Right}, {L"卖保证金率(投机)", 150, 23, Right},
        {L"买保证金率(保值)", 150, 24, Right}, {L"卖保证金率(保值)", 150, 25, Right},
        {L"买保证金率(套利)", 150, 26, Right}, {L"卖保证金率(套利)", 150, 27, Right},
        {L"开仓手续费率(金额万分之)", 180, 28, Right}, {L"开仓手续费率(每手)", 150, 29, Right},
        {L"平仓手续费率(金额万分之)", 180, 30, Right}, {L"平仓手续费率(每手)", 150, 31, Right},
        {L"平今手续费率(金额万分之)", 180, 32, Right}, {L"平今手续费率(每手)", 150, 33, Right},
    };
    return columns;
}

std::vector<CMerch*> CollectGroupMerchs(CMerchManager& model, const std::vector<int>& marketIds)
{
    std::vector<CMerch*> merchs;
    for (int marketId : marketIds)
    {
        CMarket* market = nullptr;
        if (!model.FindMarket(marketId, market) || market == nullptr)
            continue;
        // The model's own pointers are collected, not copies, so they are good only as long as the
        // model keeps the contracts.
        for (int i = 0; i < market->m_aMerchs.GetSize(); ++i)
            merchs.push_back(market->m_aMerchs[i]);
    }
    return merchs;
}

const T_MarketDataInfo* FindMarketDataRow(const CRespMarketData& marketData, const CMerchInfo& info)
{
    for (const T_MarketDataInfo& row : marketData.list)
    {
        // The same two key parts as in CMarketDataIndex; a change to one comparison has to be made
        // in the other, or the two FormatQuoteRow overloads would disagree.
        if (row.hqCode == info.m_strMerchCode && _wtoi(row.marketId) == info.m_nMarketId)
            return &row;
    }
    return nullptr;
}

float MerchPriceTick(const CMerchInfo* info, const CRespMarketData& marketData)
{
    if (info == nullptr || marketData.list.empty())
        return 0.0f;
    const T_MarketDataInfo* row = FindMarketDataRow(marketData, *info);
    // A contract missing from a filled list falls back to its own step, unlike the empty list
    // above, which gives 0.
    return row != nullptr ? static_cast<float>(row->tickSize) : info->m_fValue1;
}

int MerchPriceDecimals(const CMerchInfo& info, float tick)
{
    return PriceDecimals(info.m_nDecimal, tick > 0.0f ? tick : info.m_fValue1);
}

namespace
{
// row: the contract's market-data row; anyMarketData: whether there is market data at all.
std::vector<CString> QuoteRowTexts(const CMerchInfo& info, const CRealtimePrice& price, int marketType,
                                   const T_MarketDataInfo* row, bool anyMarketData)
{
    // Sized for all columns at once, so a column not assigned below stays an empty text and can
    // still be indexed.
    std::vector<CString> texts(QcColumnCount);
    // Market type 0 is measured against the previous settlement, the other types against the
    // previous close; this choice drives the signs of the prices and the change in percent.
    const float reference = marketType == 0 ? price.GetPreSettle() : price.m_fPricePrevClose;
    // The rule of MerchPriceTick, repeated here because the row has already been found.
    const float tick = !anyMarketData ? 0.0f : row != nullptr ? static_cast<float>(row->tickSize) : info.m_fValue1;
    // A contract whose information leaves its decimals out still shows its tick's precision.
    const int decimals = MerchPriceDecimals(info, tick);

    // The market data's contract code goes before the quote code; with no market data at all the
    // cell stays empty.
    if (anyMarketData)
        texts[QcContract] = row != nullptr && !row->contractCode.IsEmpty() ? row->contractCode : info.m_strMerchCode;
    texts[QcName] = info.m_strMerchName;
    texts[QcLatest] = SymbolText(price.m_fPriceNew, reference, decimals);
    texts[QcBid] = SymbolText(price.m_aBid[0].m_fPrice, reference, decimals);
    texts[QcBidVolume] = PlainText(price.m_aBid[0].m_fVolume, 0);
    texts[QcAsk] = SymbolText(price.m_aAsk[0].m_fPrice, reference, decimals);
    texts[QcAskVolume] = PlainText(price.m_aAsk[0].m_fVolume, 0);
    texts[QcVolume] = PlainText(price.m_fVolume1, 2);
    texts[QcOpenInterest] = PlainText(price.m_fHold, 0);
    texts[QcInterestChange] = PlainText(0, 0);
    texts[QcAverage] = PlainText(price.m_fPriceAvg, decimals);
    // Without a latest price there is no limit to show (not 200 ticks above nothing).
    const bool priced = price.m_fPriceNew != 0.0f;
    // A latest price of 4000 with tick 0.2 gives 200 * 0.2 = 40, so 4040 above and 3960 below.
    const float limitUp = priced ? price.m_fPriceNew + 200.0f * tick : 0.0f;
    const float limitDown = priced ? price.m_fPriceNew - 200.0f * tick : 0.0f;
    texts[QcLimitUp] = SymbolText(limitUp, reference, decimals);
    texts[QcLimitDown] = SymbolText(limitDown, reference, decimals);
    texts[QcOpen] = SymbolText(price.m_fPriceOpen, reference, decimals);
    texts[QcHigh] = SymbolText(price.m_fPriceHigh, reference, decimals);
    texts[QcLow] = SymbolText(price.m_fPriceLow, reference, decimals);
    // The previous settlement and the previous close are each their own reference, so they differ
    // from it by nothing and show neither rise nor fall.
    texts[QcPrevSettle] = SymbolText(price.m_fPricePrevSettle, price.m_fPricePrevSettle, decimals);
    texts[QcPrevClose] = SymbolText(price.m_fPricePrevClose, price.m_fPricePrevClose, decimals);
    texts[QcChangePercent] = ChangePercentText(price, reference);
    texts[QcTime] = TimeText(price);
    // Multiplier and tick come from the market-data row alone; the contract's own step is not
    // shown in its place.
    if (row != nullptr)
    {
        texts[QcMultiplier] = FixedText(row->multiplier, decimals);
        texts[QcPriceTick] = FixedText(row->tickSize, decimals);
    }
    return texts;
}
} // namespace

std::vector<CString> FormatQuoteRow(const CMerchInfo& info, const CRealtimePrice& price, int marketType,
                                    const CRespMarketData& marketData)
{
    // A null row can mean an unlisted contract or no market data at all. The last argument tells
    // the two apart, since the tick falls back to the contract's own step only in the first case.
    const T_MarketDataInfo* row = marketData.list.empty() ? nullptr : FindMarketDataRow(marketData, info);
    return QuoteRowTexts(info, price, marketType, row, !marketData.list.empty());
}

std::vector<CString> FormatQuoteRow(const CMerchInfo& info, const CRealtimePrice& price, int marketType,
                                    const CMarketDataIndex& marketData)
{
    return QuoteRowTexts(info, price, marketType, marketData.Find(info), !marketData.IsEmpty());
}

namespace
{
// Both messages name their contracts alike: the first one's key, then the others in order.
template <class TMessage>
std::unique_ptr<TMessage> BuildKeyedMessage(const std::vector<CMerch*>& merchs)
{
    if (merchs.empty())
        return nullptr;
    std::unique_ptr<TMessage> message(new TMessage());
    message->m_nMarketId = merchs[0]->m_MerchInfo.m_nMarketId;
    message->m_strMerchCode = merchs[0]->m_MerchInfo.m_strMerchCode;
    // Starts at 1 because the first contract is already the message's own key: three contracts
    // give two entries in the array. The pointers are followed without a test, so the list must
    // hold no null.
    for (size_t i = 1; i < merchs.size(); ++i)
        message->m_aMerchKeys.Add(CMerchKey(merchs[i]->m_MerchInfo.m_nMarketId, merchs[i]->m_MerchInfo.m_strMerchCode));
    return message;
}
} // namespace

std::unique_ptr<CMmiReqRealtimePrice> BuildRealtimePriceRequest(const std::vector<CMerch*>& merchs)
{
    return BuildKeyedMessage<CMmiReqRealtimePrice>(merchs);
}

std::unique_ptr<CMmiRegisterPushPrice> BuildRegisterPushPrice(const std::vector<CMerch*>& merchs)
{
    return BuildKeyedMessage<CMmiRegisterPushPrice>(merchs);
}
