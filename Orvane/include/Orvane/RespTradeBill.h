#pragma once
// The settlement bill of a trading day or month (type 120): five lists of rows.
#include <Orvane/RespSession.h>

// "fundList": one row per currency.
struct T_BillFund
{
    CString currencyCode, currencyName;
    double currencyRate = 0, beginInterestByTrade = 0, finalInterestByTrade = 0, beginInterestByMarket = 0,
           finalInterestByMarket = 0, customerInterest = 0, enableBalance = 0, moneyInOut = 0, feeAll = 0,
           holdMargin = 0, closeEarnByTrade = 0, holdEarnByTrade = 0, earnAllByTrade = 0,
           closeEarnByMarket = 0, holdEarnByMarket = 0, earnAllByMarket = 0, riskDegree = 0;
};

// Read from the items of "holdDetailsList" with the summary keys.
struct T_BillHoldSummary
{
    CString exchangeName, contractCode, contractName;
    int holdVolumeBuy = 0;
    double openPriceAvgBuy = 0, holdPriceAvgBuy = 0;
    int holdVolumeSell = 0;
    double openPriceAvgSell = 0, holdPriceAvgSell = 0, lastSettlePrice = 0, settlePrice = 0,
           holdEarnByTrade = 0, holdEarnByMarket = 0, holdMargin = 0;
};

// "dealList"
struct T_BillDeal
{
    CString dealDate, dealTime, exchangeName, contractCode, contractName, direction;
    int buildType = 0;
    double dealPrice = 0;
    int dealVolume = 0;
    double dealAmount = 0, dealFee = 0, closeEarnByTrade = 0, closeEarnByMarket = 0;
    CString systemNo;
};

// "holdDetailsList"
struct T_BillHoldDetail
{
    CString exchangeName, contractCode, contractName, direction;
    int holdVolume = 0;
    double openPrice = 0;
    CString openDay;
    double lastSettlePrice = 0, settlePrice = 0, holdEarnByTrade = 0, holdEarnByMarket = 0, holdMargin = 0;
};

// "closeDetailsList"
struct T_BillCloseDetail
{
    CString closeDate, closeTime, exchangeName, contractCode, contractName, direction;
    double dealPrice = 0;
    int dealVolume = 0;
    CString openDate, openTime;
    double openPrice = 0, lastSettlePrice = 0, closeEarnByTrade = 0, closeEarnByMarket = 0;
};

// The names the application's settlement-bill dialog knows the rows by.
typedef T_BillFund T_BillFundInfo;
typedef T_BillHoldSummary T_BillHoldTotalInfo;
typedef T_BillDeal T_BillDealInfo;
typedef T_BillHoldDetail T_BillHoldDetailInfo;
typedef T_BillCloseDetail T_BillCloseInfo;

struct CRespQueryTradeBill
{
    std::vector<T_BillFund> fundList;
    std::vector<T_BillHoldSummary> holdSummaryList;  // one row per item of "holdDetailsList"
    std::vector<T_BillDeal> dealList;
    std::vector<T_BillHoldDetail> holdDetailsList;
    std::vector<T_BillCloseDetail> closeDetailsList;
    int reserved = 0;      // not in the answer; left for the application
    int code = -1;
    CString message;
};

ORVANE_API void ParseRespQueryTradeBill(const char* text, CRespQueryTradeBill* resp);
