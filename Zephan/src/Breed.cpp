/*
 * Keeps a breed's markets in an owned array ordered by sort key, beside a map from market id to
 * array position. Lookups by id go through the map; lookups by contract code ask the markets in
 * turn. Adding a market changes both, so they must be updated together.
 */
#include <Zephan/Breed.h>
#include <Zephan/Market.h>
#include "SortedIndex.h"

namespace
{
int MarketIdOf(const CMarket& market)
{
    return market.m_MarketInfo.m_nMarketId;
}

int MarketSortKeyOf(const CMarket& market)
{
    return market.m_MarketInfo.m_nSortKey;
}
}

CBreed::CBreed() : m_nBreedId(-1), m_nSortKey(-1)
{
    m_aMarkets.SetSize(0, 10);
}

CBreed::~CBreed()
{
    for (INT_PTR i = 0; i < m_aMarkets.GetSize(); ++i)
        delete m_aMarkets[i];
    m_aMarkets.RemoveAll();
    m_mapMarketIndex.clear();
}

unsigned long CBreed::FindMarket(int nMarketId, int& nIndex, CMarket*& pMarket)
{
    pMarket = FindIndexed(m_mapMarketIndex, m_aMarkets, nMarketId, MarketIdOf, nIndex);
    return pMarket != nullptr ? 1 : 0;
}

unsigned long CBreed::FindMerch(const CString& strMerchCode, CMerch*& pMerch)
{
    // The markets are tried in array order and the first hit wins, so a code listed in two markets
    // comes from the one placed earlier.
    pMerch = nullptr;
    for (INT_PTR i = 0; i < m_aMarkets.GetSize(); ++i)
    {
        CMarket* pMarket = m_aMarkets[i];
        if (pMarket == nullptr)
            continue;
        int nIndex = -1;
        if (pMarket->FindMerch(strMerchCode, nIndex, pMerch))
            return 1;
    }
    pMerch = nullptr;
    return 0;
}

unsigned long CBreed::AddMarket(CMarket* pMarket)
{
    // A null market is refused before anything changes; one that is accepted is deleted by the
    // destructor.
    if (pMarket == nullptr)
        return 0;
    m_aMarkets.InsertAt(SortedInsertIndex(m_aMarkets, *pMarket, MarketSortKeyOf), pMarket);
    // An insert shifts every later market, so all positions are written again: inserting at 0
    // before three markets moves them from 0, 1, 2 to 1, 2, 3.
    for (INT_PTR i = 0; i < m_aMarkets.GetSize(); ++i)
    {
        if (m_aMarkets[i] != nullptr)
            m_mapMarketIndex[m_aMarkets[i]->m_MarketInfo.m_nMarketId] = static_cast<int>(i);
    }
    return 1;
}
