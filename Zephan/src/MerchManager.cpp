/*
 * Keeps the breeds in sort-key order, with a map from breed id to array index, and finds breeds,
 * markets and contracts through them. Contract searches first settle on a market and then search
 * inside it, either in the one market with a given id or in one after another. Lookups return 1
 * with the pointer set, or 0 with it null. The manager owns its breeds, so they live until Clear
 * or its destructor.
 */
#include <Zephan/MerchManager.h>
#include <Zephan/Breed.h>
#include <Zephan/Market.h>
#include "SortedIndex.h"

namespace
{
int BreedIdOf(const CBreed& breed)
{
    return breed.m_nBreedId;
}

int BreedSortKeyOf(const CBreed& breed)
{
    return breed.m_nSortKey;
}
}

CMerchManager::CMerchManager() : m_bInitializedAll(0)
{
    m_aBreeds.SetSize(0, 32);
}

CMerchManager::~CMerchManager()
{
    Clear();
}

// Breed pointers handed out earlier are invalid after this. The map goes too, as its indexes would
// refer to an empty array.
void CMerchManager::Clear()
{
    m_bInitializedAll = 0;
    for (INT_PTR i = 0; i < m_aBreeds.GetSize(); ++i)
        delete m_aBreeds[i];
    m_aBreeds.RemoveAll();
    m_mapBreedIndex.clear();
}

// Takes ownership: the breed must come from new and be added only once, since Clear deletes each
// entry. Null is ignored.
void CMerchManager::AddBreed(CBreed* pBreed)
{
    if (pBreed == nullptr)
        return;
    // The insert moves later breeds up by one, so their map entries must be rewritten. Inserting
    // at index 2 of three breeds moves the old third one to index 3, while entries 0 and 1 stay
    // valid.
    const INT_PTR nInsert = SortedInsertIndex(m_aBreeds, *pBreed, BreedSortKeyOf);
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
    pBreed = FindIndexed(m_mapBreedIndex, m_aBreeds, static_cast<int>(nBreedId), BreedIdOf, nIndex);
    return pBreed != nullptr ? 1 : 0;
}

// Names have no map, so this walks the array; of names differing only in case, the first in
// sort-key order is taken.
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

// Asks the breeds in order, so the first one that knows the id decides.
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
    // The breeds' searches write to pMarket, so it is nulled again to keep a failed result free of
    // a leftover pointer.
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

// The code is sought only in the market found for the id. The index inside that market is dropped.
unsigned long CMerchManager::FindMerch(const CString& strMerchCode, long nMarketId, CMerch*& pMerch)
{
    pMerch = nullptr;
    CMarket* pMarket = nullptr;
    if (!FindMarket(nMarketId, pMarket))
        return 0;
    int nIndex = -1;
    return pMarket->FindMerch(strMerchCode, nIndex, pMerch);
}

unsigned long CMerchManager::FindMerch(const T_MerchCodeKey& key, long nMarketId, CMerch*& pMerch)
{
    pMerch = nullptr;
    CMarket* pMarket = nullptr;
    if (!FindMarket(nMarketId, pMarket))
        return 0;
    int nIndex = -1;
    return pMarket->FindMerch(key, nIndex, pMerch);
}

namespace
{
// Searches every market of every breed, in breed order and within a breed in market order, and
// gives the first contract that find gives. Each market is found again by its id, so of two
// markets sharing one id only the first is searched.
template <class FindInMarket>
CMerch* SearchMarketsById(CMerchManager& manager, FindInMarket find)
{
    for (INT_PTR i = 0; i < manager.m_aBreeds.GetSize(); ++i)
    {
        const CBreed* pBreed = manager.m_aBreeds[i];
        if (pBreed == nullptr)
            continue;
        for (INT_PTR j = 0; j < pBreed->m_aMarkets.GetSize(); ++j)
        {
            const CMarket* pListed = pBreed->m_aMarkets[j];
            CMarket* pMarket = nullptr;
            if (pListed == nullptr || !manager.FindMarket(pListed->m_MarketInfo.m_nMarketId, pMarket))
                continue;
            if (CMerch* pFound = find(*pMarket))
                return pFound;
        }
    }
    return nullptr;
}

CMerch* FindCodeInMarket(CMarket& market, const CString& strMerchCode)
{
    int nIndex = -1;
    CMerch* pMerch = nullptr;
    return market.FindMerch(strMerchCode, nIndex, pMerch) ? pMerch : nullptr;
}

// Compares trade codes one by one, ignoring case, and gives the first match in the market's order.
CMerch* FindTradeCodeInMarket(CMarket& market, const CString& strTradeCode)
{
    for (INT_PTR i = 0; i < market.m_aMerchs.GetSize(); ++i)
    {
        CMerch* pMerch = market.m_aMerchs[i];
        if (pMerch != nullptr && pMerch->m_MerchInfo.m_strTradeCode.CompareNoCase(strTradeCode) == 0)
            return pMerch;
    }
    return nullptr;
}
}

// Where several markets list the same code, breed order decides and then market order. Callers
// that know the market should use the overload with the id.
unsigned long CMerchManager::FindMerch(const CString& strMerchCode, CMerch*& pMerch)
{
    pMerch = SearchMarketsById(*this, [&](CMarket& market) { return FindCodeInMarket(market, strMerchCode); });
    return pMerch != nullptr ? 1 : 0;
}

unsigned long CMerchManager::FindTradeMerch(const CString& strTradeCode, long nMarketId, CMerch*& pMerch)
{
    pMerch = nullptr;
    CMarket* pMarket = nullptr;
    if (!FindMarket(nMarketId, pMarket))
        return 0;
    pMerch = FindTradeCodeInMarket(*pMarket, strTradeCode);
    return pMerch != nullptr ? 1 : 0;
}

unsigned long CMerchManager::FindTradeMerch(const CString& strTradeCode, CMerch*& pMerch)
{
    pMerch = SearchMarketsById(*this, [&](CMarket& market) { return FindTradeCodeInMarket(market, strTradeCode); });
    return pMerch != nullptr ? 1 : 0;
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
    // Another contract with the same code may be the one found. Its index would make the neighbour
    // search start from the wrong place, so that counts as a failure.
    if (!pMerch->m_pMarket->FindMerch(pMerch->m_MerchInfo.m_strMerchCode, nIndex, pFound) || pFound != pMerch)
        return -1;
    return nIndex;
}
}

// Steps within the contract's own market and wraps at the end: index 2 of 3 leads to (2 + 1) % 3 =
// 0. A lone contract is its own neighbour. An empty neighbouring entry gives 0 and is not skipped.
unsigned long CMerchManager::FindNextMerch(CMerch* pMerch, CMerch*& pNext)
{
    pNext = nullptr;
    const int nIndex = OwnIndex(pMerch);
    if (nIndex < 0)
        return 0;
    const CArray<CMerch*>& aMerchs = pMerch->m_pMarket->m_aMerchs;
    // Cannot be zero here, because OwnIndex has just found the contract in this market, so the
    // remainder is defined.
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
    // Adding nCount first keeps the dividend from going negative: index 0 of 3 gives (0 + 3 - 1) %
    // 3 = 2, whereas -1 % 3 would be -1.
    pPrev = aMerchs[(nIndex + nCount - 1) % nCount];
    return pPrev != nullptr ? 1 : 0;
}

// The flag holds until Clear resets it; adding a breed afterwards leaves it set.
void CMerchManager::SetInitializedAll()
{
    m_bInitializedAll = 1;
}

unsigned long CMerchManager::IsInitializedAll()
{
    return m_bInitializedAll;
}
