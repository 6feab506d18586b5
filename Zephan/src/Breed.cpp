#include <Zephan/Breed.h>
#include <Zephan/Market.h>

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
    nIndex = -1;
    pMarket = nullptr;
    const auto it = m_mapMarketIndex.find(nMarketId);
    if (it == m_mapMarketIndex.end())
        return 0;
    const int nFound = it->second;
    if (nFound < 0 || nFound >= m_aMarkets.GetSize())
        return 0;
    CMarket* pFound = m_aMarkets[nFound];
    if (pFound == nullptr || pFound->m_MarketInfo.m_nMarketId != nMarketId)
        return 0;
    nIndex = nFound;
    pMarket = pFound;
    return 1;
}

unsigned long CBreed::FindMerch(const CString& strMerchCode, CMerch*& pMerch)
{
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
    if (pMarket == nullptr)
        return 0;
    INT_PTR nInsert = m_aMarkets.GetSize();
    for (INT_PTR i = 0; i < m_aMarkets.GetSize(); ++i)
    {
        const CMarket* pOld = m_aMarkets[i];
        if (pOld != nullptr && pOld->m_MarketInfo.m_nSortKey > pMarket->m_MarketInfo.m_nSortKey)
        {
            nInsert = i;
            break;
        }
    }
    m_aMarkets.InsertAt(nInsert, pMarket);
    for (INT_PTR i = 0; i < m_aMarkets.GetSize(); ++i)
    {
        if (m_aMarkets[i] != nullptr)
            m_mapMarketIndex[m_aMarkets[i]->m_MarketInfo.m_nMarketId] = static_cast<int>(i);
    }
    return 1;
}
