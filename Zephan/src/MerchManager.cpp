#include <Zephan/MerchManager.h>
#include <Zephan/Breed.h>
#include <Zephan/Market.h>

CMerchManager::CMerchManager() : m_bInitializedAll(0)
{
    m_aBreeds.SetSize(0, 32);
}

CMerchManager::~CMerchManager()
{
    Clear();
}

void CMerchManager::Clear()
{
    m_bInitializedAll = 0;
    for (INT_PTR i = 0; i < m_aBreeds.GetSize(); ++i)
        delete m_aBreeds[i];
    m_aBreeds.RemoveAll();
    m_mapBreedIndex.clear();
}

void CMerchManager::AddBreed(CBreed* pBreed)
{
    if (pBreed == nullptr)
        return;
    INT_PTR nInsert = m_aBreeds.GetSize();
    for (INT_PTR i = 0; i < m_aBreeds.GetSize(); ++i)
    {
        const CBreed* pOld = m_aBreeds[i];
        if (pOld != nullptr && pOld->m_nSortKey > pBreed->m_nSortKey)
        {
            nInsert = i;
            break;
        }
    }
    m_aBreeds.InsertAt(nInsert, pBreed);
    // Ascending, so that of two breeds with one id the later index wins.
    for (INT_PTR i = nInsert; i < m_aBreeds.GetSize(); ++i)
    {
        if (m_aBreeds[i] != nullptr)
            m_mapBreedIndex[m_aBreeds[i]->m_nBreedId] = static_cast<int>(i);
    }
}

unsigned long CMerchManager::FindBreed(long nBreedId, int& nIndex, CBreed*& pBreed)
{
    nIndex = -1;
    pBreed = nullptr;
    const auto it = m_mapBreedIndex.find(static_cast<int>(nBreedId));
    if (it == m_mapBreedIndex.end())
        return 0;
    const int nFound = it->second;
    if (nFound < 0 || nFound >= m_aBreeds.GetSize())
        return 0;
    CBreed* pFound = m_aBreeds[nFound];
    if (pFound == nullptr || pFound->m_nBreedId != nBreedId)
        return 0;
    nIndex = nFound;
    pBreed = pFound;
    return 1;
}

unsigned long CMerchManager::FindBreed(const CString& strBreedName, CBreed*& pBreed)
{
    pBreed = nullptr;
    for (INT_PTR i = 0; i < m_aBreeds.GetSize(); ++i)
    {
        CBreed* pFound = m_aBreeds[i];
        if (pFound != nullptr && pFound->m_strBreedName.CompareNoCase(strBreedName) == 0)
        {
            pBreed = pFound;
            return 1;
        }
    }
    return 0;
}

unsigned long CMerchManager::FindMarket(long nMarketId, CMarket*& pMarket)
{
    pMarket = nullptr;
    for (INT_PTR i = 0; i < m_aBreeds.GetSize(); ++i)
    {
        CBreed* pBreed = m_aBreeds[i];
        if (pBreed == nullptr)
            continue;
        int nIndex = -1;
        if (pBreed->FindMarket(static_cast<int>(nMarketId), nIndex, pMarket))
            return 1;
    }
    pMarket = nullptr;
    return 0;
}

unsigned long CMerchManager::FindMarket(CString strShowName, CMarket*& pMarket)
{
    pMarket = nullptr;
    for (INT_PTR i = 0; i < m_aBreeds.GetSize(); ++i)
    {
        CBreed* pBreed = m_aBreeds[i];
        if (pBreed == nullptr)
            continue;
        for (INT_PTR j = 0; j < pBreed->m_aMarkets.GetSize(); ++j)
        {
            CMarket* pFound = pBreed->m_aMarkets[j];
            if (pFound != nullptr && pFound->m_MarketInfo.m_strShowName.CompareNoCase(strShowName) == 0)
            {
                pMarket = pFound;
                return 1;
            }
        }
    }
    return 0;
}

unsigned long CMerchManager::FindMerch(const CString& strMerchCode, long nMarketId, CMerch*& pMerch)
{
    pMerch = nullptr;
    CMarket* pMarket = nullptr;
    if (!FindMarket(nMarketId, pMarket))
        return 0;
    int nIndex = -1;
    return pMarket->FindMerch(strMerchCode, nIndex, pMerch);
}

unsigned long CMerchManager::FindMerch(const CString& strMerchCode, CMerch*& pMerch)
{
    pMerch = nullptr;
    for (INT_PTR i = 0; i < m_aBreeds.GetSize(); ++i)
    {
        CBreed* pBreed = m_aBreeds[i];
        if (pBreed == nullptr)
            continue;
        for (INT_PTR j = 0; j < pBreed->m_aMarkets.GetSize(); ++j)
        {
            const CMarket* pListed = pBreed->m_aMarkets[j];
            if (pListed == nullptr)
                continue;
            // Found again by id: of two markets sharing one id only the first is searched.
            CMarket* pMarket = nullptr;
            if (!FindMarket(pListed->m_MarketInfo.m_nMarketId, pMarket))
                continue;
            int nIndex = -1;
            if (pMarket->FindMerch(strMerchCode, nIndex, pMerch))
                return 1;
        }
    }
    pMerch = nullptr;
    return 0;
}

namespace
{
CMerch* FindTradeCodeInMarket(CMarket* pMarket, const CString& strTradeCode)
{
    for (INT_PTR i = 0; i < pMarket->m_aMerchs.GetSize(); ++i)
    {
        CMerch* pMerch = pMarket->m_aMerchs[i];
        if (pMerch != nullptr && pMerch->m_MerchInfo.m_strTradeCode.CompareNoCase(strTradeCode) == 0)
            return pMerch;
    }
    return nullptr;
}
}

unsigned long CMerchManager::FindTradeMerch(const CString& strTradeCode, long nMarketId, CMerch*& pMerch)
{
    pMerch = nullptr;
    CMarket* pMarket = nullptr;
    if (!FindMarket(nMarketId, pMarket))
        return 0;
    pMerch = FindTradeCodeInMarket(pMarket, strTradeCode);
    return pMerch != nullptr ? 1 : 0;
}

unsigned long CMerchManager::FindTradeMerch(const CString& strTradeCode, CMerch*& pMerch)
{
    pMerch = nullptr;
    for (INT_PTR i = 0; i < m_aBreeds.GetSize(); ++i)
    {
        CBreed* pBreed = m_aBreeds[i];
        if (pBreed == nullptr)
            continue;
        for (INT_PTR j = 0; j < pBreed->m_aMarkets.GetSize(); ++j)
        {
            const CMarket* pListed = pBreed->m_aMarkets[j];
            if (pListed == nullptr)
                continue;
            CMarket* pMarket = nullptr;
            if (!FindMarket(pListed->m_MarketInfo.m_nMarketId, pMarket))
                continue;
            pMerch = FindTradeCodeInMarket(pMarket, strTradeCode);
            if (pMerch != nullptr)
                return 1;
        }
    }
    return 0;
}

namespace
{
// The contract's index in its own market, or -1 unless its code finds this very object.
int OwnIndex(CMerch* pMerch)
{
    if (pMerch == nullptr || pMerch->m_pMarket == nullptr)
        return -1;
    int nIndex = -1;
    CMerch* pFound = nullptr;
    if (!pMerch->m_pMarket->FindMerch(pMerch->m_MerchInfo.m_strMerchCode, nIndex, pFound) || pFound != pMerch)
        return -1;
    return nIndex;
}
}

unsigned long CMerchManager::FindNextMerch(CMerch* pMerch, CMerch*& pNext)
{
    pNext = nullptr;
    const int nIndex = OwnIndex(pMerch);
    if (nIndex < 0)
        return 0;
    const CArray<CMerch*>& aMerchs = pMerch->m_pMarket->m_aMerchs;
    const INT_PTR nCount = aMerchs.GetSize();
    pNext = aMerchs[(nIndex + 1) % nCount];
    return pNext != nullptr ? 1 : 0;
}

unsigned long CMerchManager::FindPrevMerch(CMerch* pMerch, CMerch*& pPrev)
{
    pPrev = nullptr;
    const int nIndex = OwnIndex(pMerch);
    if (nIndex < 0)
        return 0;
    const CArray<CMerch*>& aMerchs = pMerch->m_pMarket->m_aMerchs;
    const INT_PTR nCount = aMerchs.GetSize();
    pPrev = aMerchs[(nIndex + nCount - 1) % nCount];
    return pPrev != nullptr ? 1 : 0;
}

void CMerchManager::SetInitializedAll()
{
    m_bInitializedAll = 1;
}

unsigned long CMerchManager::IsInitializedAll()
{
    return m_bInitializedAll;
}
