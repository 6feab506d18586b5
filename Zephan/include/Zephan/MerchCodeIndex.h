#pragma once
// The code index of a market: the upper-cased hash of each contract code to the contract's index
// in the market's array, kept beside the code map (same entries, the newest contract of a code
// winning) so that a lookup is one hash probe and allocates nothing. An entry is trusted only
// after the contract it names has been checked: inside the array, not null, and its code equal
// to the one looked up once both are upper-cased.
#include <Zephan/ZephanApi.h>
#include <fw/Core.h>
#include <vector>

class CMerch;
struct T_MerchCodeKey;

class ZEPHAN_API CMerchCodeIndex
{
public:
    CMerchCodeIndex();
    ~CMerchCodeIndex();

    // Names nIndex for the code (aMerchs[nIndex] holds it), replacing the entry of the same
    // upper-cased code.
    void Set(const wchar_t* pszCode, int nIndex, const CArray<CMerch*>& aMerchs);
    // The index of the contract of that code, or -1.
    int Find(const T_MerchCodeKey& key, const CArray<CMerch*>& aMerchs) const;
    void Clear();

private:
    struct T_Slot
    {
        unsigned int m_uHash;
        int m_nIndex;   // -1: empty
    };
    void Grow();

    std::vector<T_Slot> m_aSlots;   // open addressing, a power of two long
    size_t m_nUsed;
};
