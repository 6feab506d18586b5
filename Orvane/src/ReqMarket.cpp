/*
 * Builds the bodies of the market and contract queries, which differ in path and type number but
 * share one packer. Several ids travel in one text value, whose comma is percent-encoded:
 * "2001,2004" becomes marketIds=2001%2C2004.
 */
#include <Orvane/ReqMarket.h>

#include "ReqSupport.h"

using orvane::GbkOf;
using orvane::SetCatalogue;

// Both bodies carry marketIds alone: the catalogue is asked for before the login.
static void PackMarketIds(const CString& marketIds, std::string& body)
{
    std::string form;
    // An empty list is sent as "marketIds=", with the key present and nothing after it.
    AppendFormPair(form, "marketIds", GbkOf(marketIds), true);
    body = form;
}

CReqMarketData::CReqMarketData() { SetCatalogue(*this, L"/monitor/trade/query_market_data", L"查询市场信息", 118); }
ORVANE_DEFINE_REQUEST_COPY(CReqMarketData)
void CReqMarketData::PackSendDataFomat(std::string& body) { PackMarketIds(m_marketIds, body); }

CReqQueryContracts::CReqQueryContracts() { SetCatalogue(*this, L"/monitor/trade/query_contracts", L"查询合约信息", 119); }
ORVANE_DEFINE_REQUEST_COPY(CReqQueryContracts)
void CReqQueryContracts::PackSendDataFomat(std::string& body) { PackMarketIds(m_marketIds, body); }
