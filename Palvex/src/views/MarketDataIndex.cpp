#include "views/MarketDataIndex.h"

#include <cstdlib>

CMarketDataIndex::CMarketDataIndex(const CRespMarketData& marketData) : m_bEmpty(marketData.list.empty())
{
    m_rows.reserve(marketData.list.size());
    for (const T_MarketDataInfo& row : marketData.list)
    {
        // emplace keeps the first row of a contract listed twice.
        m_rows.emplace(std::make_pair(_wtoi(row.marketId), std::wstring(row.hqCode.GetString(), row.hqCode.GetLength())), &row);
    }
}

const T_MarketDataInfo* CMarketDataIndex::Find(const CMerchInfo& info) const
{
    auto found = m_rows.find(std::make_pair(info.m_nMarketId, std::wstring(info.m_strMerchCode.GetString(), info.m_strMerchCode.GetLength())));
    return found != m_rows.end() ? found->second : nullptr;
}
