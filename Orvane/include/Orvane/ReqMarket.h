#pragma once
// Requests of the market catalogue (types 118, 119). Their bodies carry only marketIds, never the
// login token, even when m_token is set.
#include <Orvane/ReqDataBase.h>

// 118 "/monitor/trade/query_market_data": marketIds ("2001,2002"; empty for all).
class ORVANE_API CReqMarketData : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqMarketData)
    CString m_marketIds;
};

// 119 "/monitor/trade/query_contracts": marketIds.
class ORVANE_API CReqQueryContracts : public CReqDataBase
{
public:
    ORVANE_DECLARE_REQUEST(CReqQueryContracts)
    CString m_marketIds;
};
