/*
 * Hashes the rows of a market-data answer by numeric market id and quote code, and looks contracts
 * up by the same pair. The id text goes through _wtoi, so "8" and "08" make one key, while the
 * code must match exactly.
 */
#include "views/MarketDataIndex.h"

#include <cstdlib>

namespace
{
std::wstring Text(const CString& text)
{
    return std::wstring(text.GetString(), static_cast<size_t>(text.GetLength()));
}
} // namespace

CMarketDataIndex::CMarketDataIndex(const CRespMarketData& marketData) : m_bEmpty(marketData.list.empty())
{
    m_rows.reserve(marketData.list.size());
    for (const T_MarketDataInfo& row : marketData.list)
    {
        // emplace keeps the first row of a contract listed twice.
        m_rows.emplace(std::make_pair(_wtoi(row.marketId), Text(row.hqCode)), &row);
    }
}

const T_MarketDataInfo* CMarketDataIndex::Find(const CMerchInfo& info) const
{
    auto found = m_rows.find(std::make_pair(info.m_nMarketId, Text(info.m_strMerchCode)));
    return found != m_rows.end() ? found->second : nullptr;
}
