#pragma once
// Element helpers of the template collections. A program may specialise both for its own key
// types, e.g. template<> UINT AFXAPI HashKey<CCellID&>(CCellID& key).
#include <fw/String.h>

// Equality of a stored element and a searched value (CList::Find, CMap keys).
template <class TYPE, class ARG_TYPE>
inline BOOL AFXAPI CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2)
{
    return *pElement1 == *pElement2;
}

namespace fw
{
namespace detail
{
// FNV-1a over the code units of a text.
template <typename C> inline UINT HashText(const C* p)
{
    UINT h = 2166136261u;
    if (p != NULL)
        for (; *p != 0; ++p)
            h = (h ^ (UINT)(typename std::make_unsigned<C>::type)*p) * 16777619u;
    return h;
}
} // namespace detail
} // namespace fw

// Hash of integer, enumeration and pointer keys, folded to 32 bits. A key that fits in 32 bits is
// its own hash (the map takes it modulo a prime table size, so consecutive and aligned keys
// spread well). The upper half of a wider key is spread over all 32 bits (multiplied by 2^32
// over the golden ratio) before it is added: folded as it is, a grid cell's key (column above
// row) would hash to row ^ col, and every cell of one row ^ col would share a chain however large
// the table grew. Added, not XORed, the rows of one column keep their order in the buckets, so a
// walk of a map of cells goes down each column's rows in turn.
template <class ARG_KEY> inline UINT AFXAPI HashKey(ARG_KEY key)
{
    const unsigned long long v = (unsigned long long)(UINT_PTR)key;
    return (UINT)v + (UINT)(v >> 32) * 0x9E3779B1u;
}

template <> inline UINT AFXAPI HashKey<LPCWSTR>(LPCWSTR key) { return fw::detail::HashText(key); }
template <> inline UINT AFXAPI HashKey<LPCSTR>(LPCSTR key) { return fw::detail::HashText(key); }
template <> inline UINT AFXAPI HashKey<LPWSTR>(LPWSTR key) { return fw::detail::HashText(key); }
template <> inline UINT AFXAPI HashKey<LPSTR>(LPSTR key) { return fw::detail::HashText(key); }
template <> inline UINT AFXAPI HashKey<const CStringW&>(const CStringW& key) { return fw::detail::HashText(key.GetString()); }
template <> inline UINT AFXAPI HashKey<const CStringA&>(const CStringA& key) { return fw::detail::HashText(key.GetString()); }
template <> inline UINT AFXAPI HashKey<CStringW&>(CStringW& key) { return fw::detail::HashText(key.GetString()); }
template <> inline UINT AFXAPI HashKey<CStringA&>(CStringA& key) { return fw::detail::HashText(key.GetString()); }
template <> inline UINT AFXAPI HashKey<CStringW>(CStringW key) { return fw::detail::HashText(key.GetString()); }
template <> inline UINT AFXAPI HashKey<CStringA>(CStringA key) { return fw::detail::HashText(key.GetString()); }
