#pragma once
// Answers of the market catalogue (types 118, 119).
#include <Orvane/RespSession.h>

struct T_MarketDataInfo
{
    CString contractName;
    CString contractCode;  // the trading code shown to the operator
    CString hqCode;        // the quote code
    CString marketId;      // decimal text
    CString varietyName, varietyCode, exchangeNo, exchangeName;
    double multiplier = 0, tickSize = 0;
};

struct T_ContractItem
{
    CString name;
    CString code;          // the trading code
    CString marketId;      // decimal text
    CString parentCode;
    CString hqCode;        // the quote code
};

struct T_ContractInfo
{
    CString name, code, marketId;
    std::vector<T_ContractItem> contractList;
};

// 118
struct CRespMarketData : CRespRowList<T_MarketDataInfo>
{
};

// 119
struct CRespQueryContracts : CRespRowList<T_ContractInfo>
{
};

ORVANE_API void ParseRespMarketData(const char* text, CRespMarketData* resp);
ORVANE_API void ParseRespQueryContracts(const char* text, CRespQueryContracts* resp);
