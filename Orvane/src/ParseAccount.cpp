/*
 * Turns the answers to the account queries into typed records. Most functions give ParseListAnswer
 * a small reader that receives one JSON object and the row to fill; the open/close query has a
 * single object instead of rows and goes through ParseAnswer. The worker calls these functions
 * from Deliver with a newly made record, and they share no state with each other. Keys are spelled
 * like the members they fill, but the strings are what must match the service, so renaming a
 * member must leave its key alone.
 */
#include <Orvane/RespAccount.h>

#include "AnswerReader.h"

using namespace orvane;

namespace {

// The fifteen amounts that main and sub-account rows share, in their order.
template <class Row>
void ReadFundAmounts(const Json::Value& o, Row& row)
{
    // The template binds by member name, so the two fund row types need no common base, but each
    // must have all of these members or the call does not compile. An amount added here is read
    // for both kinds of row.
    row.allocatableFunds = Double(o, "allocatableFunds");
    row.riskPer = Double(o, "riskPer");
    row.currentEquity = Double(o, "currentEquity");
    row.priorityFunds = Double(o, "priorityFunds");
    row.inferiorFunds = Double(o, "inferiorFunds");
    row.safetyPer = Double(o, "safetyPer");
    row.closeEarn = Double(o, "closeEarn");
    row.holdEarn = Double(o, "holdEarn");
    row.marginFunds = Double(o, "marginFunds");
    row.fees = Double(o, "fees");
    row.frozenFunds = Double(o, "frozenFunds");
    row.changeFunds = Double(o, "changeFunds");
    row.beforeDayRights = Double(o, "beforeDayRights");
    row.initialInvestment = Double(o, "initialInvestment");
    row.assetValue = Double(o, "assetValue");
}

} // namespace

// The row mixes two forms of account field: account is read as text and accountId as an integer.
// Only this fund row has accountId, which is why it stays outside ReadFundAmounts.
void ParseRespQueryPrimaryFund(const char* text, CRespQueryPrimaryFund* resp)
{
    ParseListAnswer(text, resp, [](const Json::Value& o, T_PrimaryFund& row) {
        row.account = Text(o, "account");
        row.accountName = Text(o, "accountName");
        row.currency = Text(o, "currency");
        ReadFundAmounts(o, row);
        row.groupName = Text(o, "groupName");
        row.accountId = Int(o, "accountId");
    });
}

// Differs from the primary row after the shared amounts: priAccount and remark are read, both as
// text, and there is no accountId.
void ParseRespQuerySubFund(const char* text, CRespQuerySubFund* resp)
{
    ParseListAnswer(text, resp, [](const Json::Value& o, T_SubFund& row) {
        row.account = Text(o, "account");
        row.accountName = Text(o, "accountName");
        row.currency = Text(o, "currency");
        ReadFundAmounts(o, row);
        row.groupName = Text(o, "groupName");
        row.priAccount = Text(o, "priAccount");
        row.remark = Text(o, "remark");
    });
}

// Volumes are integers, prices and amounts are doubles. The direction is stored as the service
// words it, without the translation that condition orders get.
void ParseRespQueryHold(const char* text, CRespQueryHold* resp)
{
    ParseListAnswer(text, resp, [](const Json::Value& o, T_HoldInfo& row) {
        row.contractName = Text(o, "contractName");
        row.contractCode = Text(o, "contractCode");
        row.direction = Text(o, "direction");
        row.attribute = Text(o, "attribute");
        row.details = Text(o, "details");
        row.holdVolume = Int(o, "holdVolume");
        row.availableVolume = Int(o, "availableVolume");
        row.openPrice = Double(o, "openPrice");
        row.holdPrice = Double(o, "holdPrice");
        row.marginFunds = Double(o, "marginFunds");
        row.insure = Text(o, "insure");
        row.openAmount = Double(o, "openAmount");
        row.holdAmount = Double(o, "holdAmount");
        row.waveEarn = Double(o, "waveEarn");
        row.hqCode = Text(o, "hqCode");
        row.marketId = Text(o, "marketId");
    });
}

// isOpen, orderType and orderStatus stay plain integers; no display text is made here, so whoever
// shows the row must translate them. The ordered and the dealt price and volume are read from
// separate keys, and neither pair is worked out from the other.
void ParseRespQueryEntrust(const char* text, CRespQueryEntrust* resp)
{
    ParseListAnswer(text, resp, [](const Json::Value& o, T_EntrustInfo& row) {
        row.orderId = Int(o, "orderId");
        row.orderTime = Text(o, "orderTime");
        row.contractName = Text(o, "contractName");
        row.direction = Text(o, "direction");
        row.isOpen = Int(o, "isOpen");
        row.orderType = Int(o, "orderType");
        row.orderPrice = Double(o, "orderPrice");
        row.orderVolume = Int(o, "orderVolume");
        row.dealPrice = Double(o, "dealPrice");
        row.dealVolume = Int(o, "dealVolume");
        row.orderStatus = Int(o, "orderStatus");
        row.remark = Text(o, "remark");
        row.systemNum = Text(o, "systemNum");
    });
}

// orderNum is text here while orderId in the entrust row is an integer, so comparing the two needs
// a conversion. systemNum is text in both rows.
void ParseRespQueryDeal(const char* text, CRespQueryDeal* resp)
{
    ParseListAnswer(text, resp, [](const Json::Value& o, T_DealInfo& row) {
        row.dealId = Int(o, "dealId");
        row.dealTime = Text(o, "dealTime");
        row.contractName = Text(o, "contractName");
        row.direction = Text(o, "direction");
        row.isOpen = Int(o, "isOpen");
        row.dealPrice = Double(o, "dealPrice");
        row.dealVolume = Int(o, "dealVolume");
        row.orderNum = Text(o, "orderNum");
        row.fees = Double(o, "fees");
        row.systemNum = Text(o, "systemNum");
    });
}

// The account passes through a 64-bit integer and not through Int, because it may exceed
// 2147483647: 6000000001 becomes the text "6000000001". The format adds no grouping and no leading
// zeros, so text compared with it must be plain digits too.
void ParseRespQueryRiskRecord(const char* text, CRespQueryRiskRecord* resp)
{
    ParseListAnswer(text, resp, [](const Json::Value& o, T_RiskRecordInfo& row) {
        row.triggerDate = Text(o, "triggerDate");
        // The service sends the account as a number; the application compares it as text.
        row.account.Format(L"%I64d", Int64(o, "account"));
        row.riskName = Text(o, "riskName");
        row.riskContent = Text(o, "riskContent");
    });
}

// Amounts are stored as sent: rate is only another field of the row and is not applied to them.
// riskLevel is a double as well, not an integer code.
void ParseRespQueryFundCondition(const char* text, CRespQueryFundCondition* resp)
{
    ParseListAnswer(text, resp, [](const Json::Value& o, T_FundConditionInfo& row) {
        row.currency = Text(o, "currency");
        row.currencyName = Text(o, "currencyName");
        row.rate = Double(o, "rate");
        row.currentEquity = Double(o, "currentEquity");
        row.equityLastday = Double(o, "equityLastday");
        row.allocatableFunds = Double(o, "allocatableFunds");
        row.profitCloseHistory = Double(o, "profitCloseHistory");
        row.profitFloat = Double(o, "profitFloat");
        row.feeToday = Double(o, "feeToday");
        row.margin = Double(o, "margin");
        row.marginFrozen = Double(o, "marginFrozen");
        row.feeFrozen = Double(o, "feeFrozen");
        row.fundInToday = Double(o, "fundInToday");
        row.fundOutToday = Double(o, "fundOutToday");
        row.initialInvestment = Double(o, "initialInvestment");
        row.lineOfCredit = Double(o, "lineOfCredit");
        row.riskLevel = Double(o, "riskLevel");
    });
}

// JsonCpp looks up a key only in an object or a null value, so the result passes through
// RequireObject before the four reads.
void ParseRespQueryCanOpenClose(const char* text, CRespQueryCanOpenClose* resp)
{
    ParseAnswer(text, resp, [](const Json::Value& result, CRespQueryCanOpenClose& r) {
        const Json::Value& o = RequireObject(result);
        r.canOpenBuy = Int(o, "canOpenBuy");
        r.canOpenSell = Int(o, "canOpenSell");
        r.canCloseBuy = Int(o, "canCloseBuy");
        r.canCloseSell = Int(o, "canCloseSell");
    });
}
