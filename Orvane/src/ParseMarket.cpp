/*
 * Reads market data and contract answers into typed rows through ParseListAnswer. Market rows are
 * flat, while each contract row also holds a list of its own, filled by a second reader nested in
 * the first.
 */
#include <Orvane/RespMarket.h>

#include "AnswerReader.h"

using namespace orvane;

void ParseRespMarketData(const char* text, CRespMarketData* resp)
{
    ParseListAnswer(text, resp, [](const Json::Value& o, T_MarketDataInfo& row) {
        row.contractName = Text(o, "contractName");
        row.contractCode = Text(o, "contractCode");
        row.hqCode = Text(o, "hqCode");
        row.marketId = Text(o, "marketId");
        row.varietyName = Text(o, "varietyName");
        row.varietyCode = Text(o, "varietyCode");
        row.exchangeNo = Text(o, "exchangeNo");
        row.exchangeName = Text(o, "exchangeName");
        row.multiplier = Double(o, "multiplier");
        row.tickSize = Double(o, "tickSize");
    });
}

void ParseRespQueryContracts(const char* text, CRespQueryContracts* resp)
{
    ParseListAnswer(text, resp, [](const Json::Value& o, T_ContractInfo& row) {
        row.name = Text(o, "name");
        row.code = Text(o, "code");
        row.marketId = Text(o, "marketId");
        // The inner reader must take its values from c and not from o: name, code and marketId
        // exist on both levels, and o would silently give every item its parent's values.
        ReadList(o["contractList"], row.contractList, [](const Json::Value& c, T_ContractItem& item) {
            item.name = Text(c, "name");
            item.code = Text(c, "code");
            item.marketId = Text(c, "marketId");
            item.parentCode = Text(c, "parentCode");
            item.hqCode = Text(c, "hqCode");
        });
    });
}
