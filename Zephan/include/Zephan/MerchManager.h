#pragma once
// The root of the market model. It has no lock: its user keeps it on one thread or guards every
// change and every read on another thread with one lock of its own.
#include <Zephan/ZephanApi.h>
#include <fw/Core.h>
#include <map>

class CBreed;
class CMarket;
class CMerch;
struct T_MerchCodeKey;

class ZEPHAN_API CMerchManager
{
public:
    CMerchManager();
    ~CMerchManager();

    // Deletes every breed, market, contract and price; IsInitializedAll becomes 0.
    void Clear();
    // Takes ownership and inserts by m_nSortKey; a null breed is ignored.
    void AddBreed(CBreed* pBreed);

    unsigned long FindBreed(long nBreedId, int& nIndex, CBreed*& pBreed);
    unsigned long FindBreed(const CString& strBreedName, CBreed*& pBreed);
    unsigned long FindMarket(long nMarketId, CMarket*& pMarket);
    unsigned long FindMarket(CString strShowName, CMarket*& pMarket);
    unsigned long FindMerch(const CString& strMerchCode, long nMarketId, CMerch*& pMerch);
    unsigned long FindMerch(const CString& strMerchCode, CMerch*& pMerch);
    // By a key made once (T_MerchCodeKey), as the code and market id lookup finds it.
    unsigned long FindMerch(const T_MerchCodeKey& key, long nMarketId, CMerch*& pMerch);
    unsigned long FindTradeMerch(const CString& strTradeCode, long nMarketId, CMerch*& pMerch);
    unsigned long FindTradeMerch(const CString& strTradeCode, CMerch*& pMerch);
    // Neighbours within the contract's own market, wrapping around at both ends.
    unsigned long FindNextMerch(CMerch* pMerch, CMerch*& pNext);
    unsigned long FindPrevMerch(CMerch* pMerch, CMerch*& pPrev);

    void SetInitializedAll();
    unsigned long IsInitializedAll();

    CArray<CBreed*> m_aBreeds;              // owned, ascending m_nSortKey
    std::map<int, int> m_mapBreedIndex;     // breed id -> index in m_aBreeds
    unsigned long m_bInitializedAll;

private:
    CMerchManager(const CMerchManager&) = delete;
    CMerchManager& operator=(const CMerchManager&) = delete;
};
