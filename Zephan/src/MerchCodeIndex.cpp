/*
 * Maps contract codes to array indexes through a hash table with linear probing. A slot keeps only
 * the hash and the index, and the code itself is read back from the contract array for comparison.
 * Callers must therefore pass the array that the indexes refer to, and refresh the entries when
 * contracts move in it.
 */
#include <Zephan/MerchCodeIndex.h>
#include <Zephan/MerchCodeKey.h>
#include <Zephan/Merch.h>

namespace
{
// Equal once both are upper-cased, unit by unit, as the code map compares its keys.
bool SameUpperCode(const wchar_t* a, const wchar_t* b)
{
    for (;; ++a, ++b)
    {
        if (T_MerchCodeKey::Upper(*a) != T_MerchCodeKey::Upper(*b))
            return false;
        if (*a == 0)
            return true;
    }
}

// The code of the contract at nIndex, or null when the entry names no contract.
const wchar_t* CodeAt(const CArray<CMerch*>& aMerchs, int nIndex)
{
    if (nIndex < 0 || nIndex >= aMerchs.GetSize() || aMerchs[nIndex] == nullptr)
        return nullptr;
    return aMerchs[nIndex]->m_MerchInfo.m_strMerchCode;
}
}

void T_MerchCodeKey::Set(const wchar_t* pszCode)
{
    if (pszCode == nullptr)
        pszCode = L"";
    m_nLength = 0;
    while (pszCode[m_nLength] != 0 && m_nLength < MaxLength)
    {
        m_szCode[m_nLength] = pszCode[m_nLength];
        ++m_nLength;
    }
    m_szCode[m_nLength] = 0;
    // A code longer than MaxLength is marked with length -1, and Find then reports it as absent
    // instead of matching its shortened text.
    if (pszCode[m_nLength] != 0)
        m_nLength = -1;
    m_uHash = Hash(m_szCode);
}

CMerchCodeIndex::CMerchCodeIndex() : m_nUsed(0) {}
CMerchCodeIndex::~CMerchCodeIndex() = default;

void CMerchCodeIndex::Clear()
{
    m_aSlots.clear();
    m_nUsed = 0;
}

void CMerchCodeIndex::Set(const wchar_t* pszCode, int nIndex, const CArray<CMerch*>& aMerchs)
{
    if (pszCode == nullptr)
        pszCode = L"";
    // Keeps at least half the slots empty, so that every probe ends at an empty one. With 64 slots
    // the 33rd entry gives 66 > 64 and doubles the table.
    if ((m_nUsed + 1) * 2 > m_aSlots.size())
        Grow();
    const unsigned int uHash = T_MerchCodeKey::Hash(pszCode);
    // The size is a power of two, so the mask replaces a division and wraps the probe.
    const size_t nMask = m_aSlots.size() - 1;
    for (size_t i = uHash & nMask;; i = (i + 1) & nMask)
    {
        T_Slot& slot = m_aSlots[i];
        if (slot.m_nIndex < 0)
        {
            slot.m_uHash = uHash;
            slot.m_nIndex = nIndex;
            ++m_nUsed;
            return;
        }
        if (slot.m_uHash != uHash)
            continue;
        const wchar_t* pszOld = CodeAt(aMerchs, slot.m_nIndex);
        if (pszOld != nullptr && SameUpperCode(pszOld, pszCode))
        {
            slot.m_nIndex = nIndex;   // the newer contract of a code wins, as in the code map
            return;
        }
    }
}

int CMerchCodeIndex::Find(const T_MerchCodeKey& key, const CArray<CMerch*>& aMerchs) const
{
    if (m_aSlots.empty() || key.m_nLength < 0)
        return -1;
    const size_t nMask = m_aSlots.size() - 1;
    for (size_t i = key.m_uHash & nMask;; i = (i + 1) & nMask)
    {
        const T_Slot& slot = m_aSlots[i];
        if (slot.m_nIndex < 0)
            return -1;
        if (slot.m_uHash != key.m_uHash)
            continue;
        const wchar_t* pszCode = CodeAt(aMerchs, slot.m_nIndex);
        if (pszCode != nullptr && SameUpperCode(pszCode, key.m_szCode))
            return slot.m_nIndex;
    }
}

void CMerchCodeIndex::Grow()
{
    std::vector<T_Slot> aOld;
    aOld.swap(m_aSlots);
    // Starts at 64 slots and doubles, which the mask depends on. Every used slot moves across, so
    // m_nUsed stays right.
    m_aSlots.assign(aOld.empty() ? 64 : aOld.size() * 2, T_Slot{0, -1});
    const size_t nMask = m_aSlots.size() - 1;
    for (const T_Slot& slot : aOld)
    {
        if (slot.m_nIndex < 0)
            continue;
        size_t i = slot.m_uHash & nMask;
        while (m_aSlots[i].m_nIndex >= 0)
            i = (i + 1) & nMask;
        m_aSlots[i] = slot;
    }
}
