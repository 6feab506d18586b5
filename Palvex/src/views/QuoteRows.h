#pragma once
// The quote board's rows, decided without a window: which contracts a tab shows, what each
// cell of a contract's row reads, and the price request for the rows on screen. The callers
// hold the quote data manager's lock while these read the market model.
#include "views/GridColumn.h"
#include "views/MarketDataIndex.h"

#include <Orvane/RespMarket.h>
#include <Zephan/Merch.h>
#include <Zephan/MerchManager.h>
#include <Zephan/MmiRealtimePrice.h>
#include <Zephan/RealtimePrice.h>

#include <memory>
#include <vector>

enum E_QuoteColumn
{
    QcContract = 0, QcName, QcLatest, QcBid, QcBidVolume, QcAsk, QcAskVolume, QcVolume, QcOpenInterest,
    QcInterestChange, QcAverage, QcLimitUp, QcLimitDown, QcOpen, QcHigh, QcLow, QcPrevSettle, QcPrevClose,
    QcChangePercent, QcTime, QcMultiplier, QcPriceTick,
    QcColumnCount = 34
};

const std::vector<T_GridColumn>& QuoteColumns();

// The contracts of a market group, in the group's market order and each market's own order. A
// market the model does not know, or one without contracts, adds nothing; the later markets of
// the group still count.
std::vector<CMerch*> CollectGroupMerchs(CMerchManager& model, const std::vector<int>& marketIds);

// The first market-data row of the contract (quote code exactly, market id as a number), or null.
const T_MarketDataInfo* FindMarketDataRow(const CRespMarketData& marketData, const CMerchInfo& info);

// The contract's price tick: the market data's tickSize when it lists the contract, else the
// contract's own step; 0 with no market data at all or no contract.
float MerchPriceTick(const CMerchInfo* info, const CRespMarketData& marketData);

// The decimals the contract's prices are shown and taken with: its own, never fewer than those
// of tick (of its own price step when tick is 0), see PriceDecimals.
int MerchPriceDecimals(const CMerchInfo& info, float tick);

// The texts of a contract's row, one per column of QuoteColumns (columns past "价格变动单位"
// stay empty). price: a copy of the contract's record (all zero when it has none yet);
// marketType: the type of the contract's market (0 takes the previous settlement as reference).
std::vector<CString> FormatQuoteRow(const CMerchInfo& info, const CRealtimePrice& price, int marketType,
                                    const CRespMarketData& marketData);
// The same with the contract's market-data row found through an index of marketData.
std::vector<CString> FormatQuoteRow(const CMerchInfo& info, const CRealtimePrice& price, int marketType,
                                    const CMarketDataIndex& marketData);

// The price request for the contracts, in order (the first one's key as the message's own, the
// others in its key array); null when there is none.
std::unique_ptr<CMmiReqRealtimePrice> BuildRealtimePriceRequest(const std::vector<CMerch*>& merchs);
// The push registration of the contracts, keyed as the price request; null when there is none.
std::unique_ptr<CMmiRegisterPushPrice> BuildRegisterPushPrice(const std::vector<CMerch*>& merchs);
