#pragma once
// Answers of the account queries (types 106 to 112, 114, 121), their rows and parse steps.
// Row fields are named after the JSON keys that fill them; a row starts with empty texts and
// zero numbers unless a field says otherwise.
#include <Orvane/RespSession.h>

struct T_PrimaryFund
{
    CString account;
    CString accountName;
    CString currency;
    double allocatableFunds = 0, riskPer = 0, currentEquity = 0, priorityFunds = 0, inferiorFunds = 0,
           safetyPer = 0, closeEarn = 0, holdEarn = 0, marginFunds = 0, fees = 0, frozenFunds = 0,
           changeFunds = 0, beforeDayRights = 0, initialInvestment = 0, assetValue = 0;
    CString groupName;
    int accountId = 0;
};

struct T_SubFund
{
    int reserved = -1;     // not in the answer; left for the application
    CString account;       // the sub-account number
    CString accountName;
    CString currency;
    double allocatableFunds = 0, riskPer = 0, currentEquity = 0, priorityFunds = 0, inferiorFunds = 0,
           safetyPer = 0, closeEarn = 0, holdEarn = 0, marginFunds = 0, fees = 0, frozenFunds = 0,
           changeFunds = 0, beforeDayRights = 0, initialInvestment = 0, assetValue = 0;
    CString groupName;
    CString priAccount;
    CString remark;
};

struct T_HoldInfo
{
    CString contractName, contractCode;
    CString direction;     // "B" long, "S" short
    CString attribute, details;
    int holdVolume = 0, availableVolume = 0;
    double openPrice = 0, holdPrice = 0, marginFunds = 0;
    CString insure;
    double openAmount = 0, holdAmount = 0, waveEarn = 0;
    CString hqCode;        // the quote code
    CString marketId;      // decimal text
};

struct T_EntrustInfo
{
    int orderId = 0;
    CString orderTime, contractName, direction;
    int isOpen = 0, orderType = 0;
    double orderPrice = 0;
    int orderVolume = 0;
    double dealPrice = 0;
    int dealVolume = 0;
    int orderStatus = 0;   // 0 unfilled, 1 partly filled, 2 filled, 3 partly filled and cancelled, 4 cancelled
    CString remark, systemNum;
};

struct T_DealInfo
{
    int dealId = 0;
    CString dealTime, contractName, direction;
    int isOpen = 0;
    double dealPrice = 0;
    int dealVolume = 0;
    CString orderNum;
    double fees = 0;
    CString systemNum;
};

// Conditional order, with texts made for display by the parse step.
struct T_CondOrderInfo
{
    int id = 0, orderId = 0, subAccountId = 0;
    CString statusText;          // 未触发, 已触发, 已撤 or 未知
    CString conditionText;       // contract code, price type, comparison, price ("%f")
    CString orderPriceTypeText;  // 限价, 市价 or 未知委托方式
    CString orderText;           // direction, open/close, volume and 手
    CString tradeDay;
    CString createTimeText;      // local time "%04d-%02d-%02d %2d:%2d:%2d", empty when unknown
    CString updateTimeText;      // the same, only for a triggered order
};

struct T_RiskRecordInfo
{
    CString triggerDate;
    CString account;       // the decimal text of the JSON integer
    CString riskName, riskContent;
};

struct T_FundConditionInfo
{
    CString currency, currencyName;
    double rate = 0, currentEquity = 0, equityLastday = 0, allocatableFunds = 0, profitCloseHistory = 0,
           profitFloat = 0, feeToday = 0, margin = 0, marginFrozen = 0, feeFrozen = 0, fundInToday = 0,
           fundOutToday = 0, initialInvestment = 0, lineOfCredit = 0, riskLevel = 0;
};

// 106
class ORVANE_API CRespQueryPrimaryFund
{
public:
    ORVANE_DECLARE_ANSWER(CRespQueryPrimaryFund)
    std::vector<T_PrimaryFund> list;
    int code = -1;
    CString message;
};

// 107
class ORVANE_API CRespQuerySubFund
{
public:
    ORVANE_DECLARE_ANSWER(CRespQuerySubFund)
    std::vector<T_SubFund> list;
    int code = -1;
    CString message;
};

// 108
struct CRespQueryHold : CRespRowList<T_HoldInfo>
{
};

// 109
struct CRespQueryEntrust : CRespRowList<T_EntrustInfo>
{
};

// 110
struct CRespQueryDeal : CRespRowList<T_DealInfo>
{
};

// 111
struct CRespQueryCond : CRespRowList<T_CondOrderInfo>
{
};

// 112
struct CRespQueryRiskRecord : CRespRowList<T_RiskRecordInfo>
{
};

// 114
struct CRespQueryFundCondition : CRespRowList<T_FundConditionInfo>
{
};

// 121
class ORVANE_API CRespQueryCanOpenClose
{
public:
    ORVANE_DECLARE_ANSWER(CRespQueryCanOpenClose)
    int canOpenBuy = 0, canOpenSell = 0, canCloseBuy = 0, canCloseSell = 0;
    int code = -1;
    CString message;
};

ORVANE_API void ParseRespQueryPrimaryFund(const char* text, CRespQueryPrimaryFund* resp);
ORVANE_API void ParseRespQuerySubFund(const char* text, CRespQuerySubFund* resp);
ORVANE_API void ParseRespQueryHold(const char* text, CRespQueryHold* resp);
ORVANE_API void ParseRespQueryEntrust(const char* text, CRespQueryEntrust* resp);
ORVANE_API void ParseRespQueryDeal(const char* text, CRespQueryDeal* resp);
ORVANE_API void ParseRespQueryCond(const char* text, CRespQueryCond* resp);
ORVANE_API void ParseRespQueryRiskRecord(const char* text, CRespQueryRiskRecord* resp);
ORVANE_API void ParseRespQueryFundCondition(const char* text, CRespQueryFundCondition* resp);
ORVANE_API void ParseRespQueryCanOpenClose(const char* text, CRespQueryCanOpenClose* resp);
