#pragma once
// A group of markets, owned by the manager; its markets stay in ascending order of sort key.
#include <Zephan/ZephanApi.h>
#include <fw/Core.h>
#include <map>

class CMarket;
class CMerch;

class ZEPHAN_API CBreed
{
public:
    CBreed();
    ~CBreed();

    unsigned long FindMarket(int nMarketId, int& nIndex, CMarket*& pMarket);
    // The first contract of that code in the breed's markets, in market order.
    unsigned long FindMerch(const CString& strMerchCode, CMerch*& pMerch);
    // Takes ownership and inserts by m_nSortKey (equal keys keep their order of arrival);
    // 0 for a null market.
    unsigned long AddMarket(CMarket* pMarket);

    int m_nBreedId;
    int m_nSortKey;
    CString m_strBreedName;
    CString m_strBreedEnName;
    CArray<CMarket*> m_aMarkets;            // owned
    std::map<int, int> m_mapMarketIndex;    // market id -> index in m_aMarkets

private:
    CBreed(const CBreed&) = delete;
    CBreed& operator=(const CBreed&) = delete;
};
