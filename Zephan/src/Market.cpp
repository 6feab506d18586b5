/*
 * Owns the contracts of one market and finds them by code, ignoring case. Two indexes, one keyed
 * by the upper-cased text and one by a prepared code key, both give positions in the same array.
 * AddMerch only appends, so positions already handed out stay valid.
 */
#include <Zephan/Market.h>
#include "MerchCode.h"

CMarket::CMarket(CBreed& breed)
    : m_pBreed(&breed), m_bInitialized(0), m_NullMerch(*this)
{
    m_aMerchs.SetSize(0, 100);
}

CMarket::~CMarket()
{
    for (INT_PTR i = 0; i < m_aMerchs.GetSize(); ++i)
        delete m_aMerchs[i];
    m_aMerchs.RemoveAll();
    m_mapMerchIndex.clear();
    m_codeIndex.Clear();
    // The null contract is a member and not in the array, so the loop above does not reach its
    // real-time data.
    m_NullMerch.FreeAllRealtimeData();
}

unsigned long CMarket::FindMerch(const CString& strMerchCode, int& nIndex, CMerch*& pMerch)
{
    nIndex = -1;
    pMerch = nullptr;
    CUpperCode key(strMerchCode);
    const auto it = m_mapMerchIndex.find(key.Get());
    if (it == m_mapMerchIndex.end())
        return 0;
    const int nFound = it->second;
    if (nFound < 0 || nFound >= m_aMerchs.GetSize())
        return 0;
    CMerch* pFound = m_aMerchs[nFound];
    // The position is trusted only after the contract's own code matches; otherwise the outputs
    // stay at -1 and null.
    if (pFound == nullptr || !SameCodeNoCase(pFound->m_MerchInfo.m_strMerchCode, strMerchCode))
        return 0;
    nIndex = nFound;
    pMerch = pFound;
    return 1;
}

// Serves callers that already hold a code key, with the same outputs and the same final code check
// as the text lookup.
unsigned long CMarket::FindMerch(const T_MerchCodeKey& key, int& nIndex, CMerch*& pMerch)
{
    nIndex = -1;
    pMerch = nullptr;
    const int nFound = m_codeIndex.Find(key, m_aMerchs);
    if (nFound < 0 || !SameCodeNoCase(m_aMerchs[nFound]->m_MerchInfo.m_strMerchCode, key.m_szCode))
        return 0;
    nIndex = nFound;
    pMerch = m_aMerchs[nFound];
    return 1;
}

unsigned long CMarket::AddMerch(CMerchInfo& merchInfo)
{
    CMerch* pMerch = new CMerch(*this);
    pMerch->m_MerchInfo = merchInfo;
    pMerch->m_MerchInfo.m_nRefreshFlag = 0;
    const int nIndex = static_cast<int>(m_aMerchs.Add(pMerch));
    CUpperCode key(merchInfo.m_strMerchCode);
    // A code added twice makes the text index point to the later contract; the earlier one stays
    // in the array and is freed with the market.
    m_mapMerchIndex[CString(key.Get())] = nIndex;
    m_codeIndex.Set(merchInfo.m_strMerchCode, nIndex, m_aMerchs);
    return 1;
}

const CMerch& CMarket::GetNullMerch() const
{
    return m_NullMerch;
}

void CMarket::SetInitialized(unsigned long bInitialized)
{
    m_bInitialized = bInitialized;
}

unsigned long CMarket::IsInitialized()
{
    return m_bInitialized;
}
