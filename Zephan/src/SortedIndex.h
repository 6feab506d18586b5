#pragma once
// The breed list of the manager and the market list of a breed: arrays kept in ascending order
// of sort key, each with a map from id to index that a lookup trusts only once it has checked
// the element the entry names.
#include <fw/Core.h>
#include <map>

// Where an element of that sort key goes: before the first non-null element of a greater key,
// so that equal keys keep their order of arrival; at the end when there is none.
template <class T, class SortKeyOf>
INT_PTR SortedInsertIndex(const CArray<T*>& aItems, const T& item, SortKeyOf sortKeyOf)
{
    for (INT_PTR i = 0; i < aItems.GetSize(); ++i)
    {
        const T* pOld = aItems[i];
        if (pOld != nullptr && sortKeyOf(*pOld) > sortKeyOf(item))
            return i;
    }
    return aItems.GetSize();
}

// The element that the map names for the id, when it lies inside the array, is not null and
// carries that id; else null with index -1.
template <class T, class IdOf>
T* FindIndexed(const std::map<int, int>& mapIndex, const CArray<T*>& aItems, int nId, IdOf idOf, int& nIndex)
{
    nIndex = -1;
    const auto it = mapIndex.find(nId);
    if (it == mapIndex.end())
        return nullptr;
    const int nFound = it->second;
    if (nFound < 0 || nFound >= aItems.GetSize())
        return nullptr;
    T* pFound = aItems[nFound];
    if (pFound == nullptr || idOf(*pFound) != nId)
        return nullptr;
    nIndex = nFound;
    return pFound;
}
