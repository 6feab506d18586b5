/*
 * Keeps plain view pointers in a vector and takes the same lock in each method. FindFirst returns
 * its pointer after the lock is released, so the caller must know by other means that the view
 * still exists.
 */
#include "app/ViewList.h"

#include <share/Locks.h>
#include <mutex>

#include <algorithm>

void CViewList::Add(IViewListEntry* view)
{
    if (view == nullptr)
        return;
    std::lock_guard<LockSingle> guard(m_lock);
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void CViewList::Remove(IViewListEntry* view)
{
    std::lock_guard<LockSingle> guard(m_lock);
    auto found = std::find(m_views.rbegin(), m_views.rend(), view);
    // base() of a reverse iterator points one element behind it, so the iterator is advanced once
    // first: with the match at index 2, next(found).base() is index 2 again.
    if (found != m_views.rend())
        m_views.erase(std::next(found).base());
}

IViewListEntry* CViewList::FindFirst(int viewType) const
{
    std::lock_guard<LockSingle> guard(m_lock);
    for (IViewListEntry* view : m_views)
    {
        if (view != nullptr && view->GetViewType() == viewType)
            return view;
    }
    return nullptr;
}

void CViewList::ForEach(const std::function<void(IViewListEntry*)>& visit) const
{
    std::lock_guard<LockSingle> guard(m_lock);
    for (IViewListEntry* view : m_views)
    {
        if (view != nullptr)
            visit(view);
    }
}

int CViewList::GetCount() const
{
    std::lock_guard<LockSingle> guard(m_lock);
    return static_cast<int>(m_views.size());
}
