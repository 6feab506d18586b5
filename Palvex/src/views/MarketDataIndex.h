#pragma once
// CMarketDataIndex: the market-data rows by contract (market id and quote code), so that a row of
// the quote board finds its contract's row at once instead of walking the whole answer. It
// answers what FindMarketDataRow answers: the first row listing the contract. It points into the
// answer it was built from, which must outlive it.
#include <Orvane/RespMarket.h>
#include <Zephan/Merch.h>

#include <string>
#include <unordered_map>

class CMarketDataIndex
{
public:
    explicit CMarketDataIndex(const CRespMarketData& marketData);

    // The first row of the contract, or null.
    const T_MarketDataInfo* Find(const CMerchInfo& info) const;
    bool IsEmpty() const { return m_bEmpty; }

private:
    struct T_KeyHash
    {
        size_t operator()(const std::pair<int, std::wstring>& key) const
        {
            return std::hash<std::wstring>()(key.second) * 31u + static_cast<size_t>(key.first);
        }
    };

    bool m_bEmpty;
    std::unordered_map<std::pair<int, std::wstring>, const T_MarketDataInfo*, T_KeyHash> m_rows;
};
