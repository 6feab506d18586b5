/*
 * Keeps numbered lists of contract pointers in one process-wide object that Get hands out. Callers
 * count lists from 1, while the array behind them counts from 0. The pointers are borrowed, so
 * dropping one here never deletes its contract.
 */
#include "views/WatchLists.h"

#include <algorithm>

CWatchLists& CWatchLists::Get()
{
    static CWatchLists lists;
    return lists;
}

void CWatchLists::Free()
{
    for (std::vector<CMerch*>& list : Get().m_lists)
        list.clear();
}

bool CWatchLists::Add(int list, CMerch* merch)
{
    if (list < 1 || list > ListCount || merch == nullptr)
        return false;
    std::vector<CMerch*>& contracts = m_lists[list - 1];
    if (std::find(contracts.begin(), contracts.end(), merch) != contracts.end())
        return false;
    contracts.push_back(merch);
    return true;
}

bool CWatchLists::Remove(int list, CMerch* merch)
{
    if (list < 1 || list > ListCount)
        return false;
    std::vector<CMerch*>& contracts = m_lists[list - 1];
    auto it = std::find(contracts.begin(), contracts.end(), merch);
    if (it == contracts.end())
        return false;
    // Erasing one entry is enough, because Add refuses duplicates; later contracts move up and
    // keep their order.
    contracts.erase(it);
    return true;
}

const std::vector<CMerch*>& CWatchLists::Contracts(int list) const
{
    // A shared empty vector lets an unknown list number still return a valid reference.
    static const std::vector<CMerch*> none;
    return list >= 1 && list <= ListCount ? m_lists[list - 1] : none;
}
