/*
 * Reads a trade bill, one JSON object with several arrays, into the lists of a single record.
 * ParseRespQueryTradeBill checks the object and then gives each array to ReadList with the row
 * reader that fits it. The readers only copy fields: no total, average or currency conversion is
 * worked out here. The hold array is read twice with different readers, so it fills both the
 * detail and the summary list.
 */
#include <Orvane/RespTradeBill.h>

#include "AnswerReader.h"

using namespace orvane;

namespace {

// Keys ending in ByTrade and ByMarket are separate figures from the service; neither set is
// derived from the other, so a missing one is not made up from its partner.
void ReadFund(const Json::Value& o, T_BillFund& row)
{
    row.currencyCode = Text(o, "currencyCode");
    row.currencyName = Text(o, "currencyName");
    row.currencyRate = Double(o, "currencyRate");
    row.beginInterestByTrade = Double(o, "beginInterestByTrade");
    row.finalInterestByTrade = Double(o, "finalInterestByTrade");
    row.beginInterestByMarket = Double(o, "beginInterestByMarket");
    row.finalInterestByMarket = Double(o, "finalInterestByMarket");
    row.customerInterest = Double(o, "customerInterest");
    row.enableBalance = Double(o, "enableBalance");
    row.moneyInOut = Double(o, "moneyInOut");
    row.feeAll = Double(o, "feeAll");
    row.holdMargin = Double(o, "holdMargin");
    row.closeEarnByTrade = Double(o, "closeEarnByTrade");
    row.holdEarnByTrade = Double(o, "holdEarnByTrade");
    row.earnAllByTrade = Double(o, "earnAllByTrade");
    row.closeEarnByMarket = Double(o, "closeEarnByMarket");
    row.holdEarnByMarket = Double(o, "holdEarnByMarket");
    row.earnAllByMarket = Double(o, "earnAllByMarket");
    row.riskDegree = Double(o, "riskDegree");
}

// buildType stays a number and direction stays the service's own text, unlike in condition orders,
// where both are turned into display words.
void ReadDeal(const Json::Value& o, T_BillDeal& row)
{
    row.dealDate = Text(o, "dealDate");
    row.dealTime = Text(o, "dealTime");
    row.exchangeName = Text(o, "exchangeName");
    row.contractCode = Text(o, "contractCode");
    row.contractName = Text(o, "contractName");
    row.direction = Text(o, "direction");
    row.buildType = Int(o, "buildType");
    row.dealPrice = Double(o, "dealPrice");
    row.dealVolume = Int(o, "dealVolume");
    row.dealAmount = Double(o, "dealAmount");
    row.dealFee = Double(o, "dealFee");
    row.closeEarnByTrade = Double(o, "closeEarnByTrade");
    row.closeEarnByMarket = Double(o, "closeEarnByMarket");
    row.systemNo = Text(o, "systemNo");
}

// Each row describes both ends of a closed position, so it has two date and time pairs and two
// prices: dealPrice beside the close fields, openPrice beside the open ones.
void ReadCloseDetail(const Json::Value& o, T_BillCloseDetail& row)
{
    row.closeDate = Text(o, "closeDate");
    row.closeTime = Text(o, "closeTime");
    row.exchangeName = Text(o, "exchangeName");
    row.contractCode = Text(o, "contractCode");
    row.contractName = Text(o, "contractName");
    row.direction = Text(o, "direction");
    row.dealPrice = Double(o, "dealPrice");
    row.dealVolume = Int(o, "dealVolume");
    row.openDate = Text(o, "openDate");
    row.openTime = Text(o, "openTime");
    row.openPrice = Double(o, "openPrice");
    row.lastSettlePrice = Double(o, "lastSettlePrice");
    row.closeEarnByTrade = Double(o, "closeEarnByTrade");
    row.closeEarnByMarket = Double(o, "closeEarnByMarket");
}

// Reads one side of a holding, named by direction, with a single volume and open price. Keys it
// shares with ReadHoldSummary, such as settlePrice and holdMargin, give the same values in both
// rows.
void ReadHoldDetail(const Json::Value& o, T_BillHoldDetail& row)
{
    row.exchangeName = Text(o, "exchangeName");
    row.contractCode = Text(o, "contractCode");
    row.contractName = Text(o, "contractName");
    row.direction = Text(o, "direction");
    row.holdVolume = Int(o, "holdVolume");
    row.openPrice = Double(o, "openPrice");
    row.openDay = Text(o, "openDay");
    row.lastSettlePrice = Double(o, "lastSettlePrice");
    row.settlePrice = Double(o, "settlePrice");
    row.holdEarnByTrade = Double(o, "holdEarnByTrade");
    row.holdEarnByMarket = Double(o, "holdEarnByMarket");
    row.holdMargin = Double(o, "holdMargin");
}

// Has no direction: buy and sell stand side by side in one row, each with its own volume and
// average prices. The averages are taken as sent, not calculated from the detail rows.
void ReadHoldSummary(const Json::Value& o, T_BillHoldSummary& row)
{
    row.exchangeName = Text(o, "exchangeName");
    row.contractCode = Text(o, "contractCode");
    row.contractName = Text(o, "contractName");
    row.holdVolumeBuy = Int(o, "holdVolumeBuy");
    row.openPriceAvgBuy = Double(o, "openPriceAvgBuy");
    row.holdPriceAvgBuy = Double(o, "holdPriceAvgBuy");
    row.holdVolumeSell = Int(o, "holdVolumeSell");
    row.openPriceAvgSell = Double(o, "openPriceAvgSell");
    row.holdPriceAvgSell = Double(o, "holdPriceAvgSell");
    row.lastSettlePrice = Double(o, "lastSettlePrice");
    row.settlePrice = Double(o, "settlePrice");
    row.holdEarnByTrade = Double(o, "holdEarnByTrade");
    row.holdEarnByMarket = Double(o, "holdEarnByMarket");
    row.holdMargin = Double(o, "holdMargin");
}

} // namespace

void ParseRespQueryTradeBill(const char* text, CRespQueryTradeBill* resp)
{
    ParseAnswer(text, resp, [](const Json::Value& result, CRespQueryTradeBill& r) {
        // One object holds all the arrays, so its shape is checked once, before the first key is
        // looked up.
        const Json::Value& o = RequireObject(result);
        ReadList(o["fundList"], r.fundList, ReadFund);
        ReadList(o["dealList"], r.dealList, ReadDeal);
        ReadList(o["closeDetailsList"], r.closeDetailsList, ReadCloseDetail);
        // Nothing groups the items by contract: three hold items give three detail rows and, from
        // the second reading, three summary rows.
        ReadList(o["holdDetailsList"], r.holdDetailsList, ReadHoldDetail);
        // The summary has no array of its own: each hold item carries the summary keys too.
        ReadList(o["holdDetailsList"], r.holdSummaryList, ReadHoldSummary);
    });
}
