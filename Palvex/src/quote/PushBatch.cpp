/*
 * Keeps entries in a vector and maps each contract pointer to its position there. Add appends or
 * merges in place; Take and Clear empty both containers under one lock, because a leftover
 * position would index a vector that no longer holds it.
 */
#include "quote/PushBatch.h"

#include <mutex>

bool CPushBatch::Add(CMerch* merch, const T_PushDetail& detail)
{
    std::lock_guard<LockSingle> hold(m_lock);
    const bool wasEmpty = m_entries.empty();
    auto found = m_index.find(merch);
    if (found == m_index.end())
    {
        m_index.emplace(merch, m_entries.size());
        m_entries.push_back(T_Entry{merch, detail, 1});
        return wasEmpty;
    }
    T_Entry& entry = m_entries[found->second];
    // Combined before the detail is overwritten, which would lose the earlier bits: 0x1 waiting
    // and 0x4 arriving give 0x5.
    unsigned int masks[CRealtimePrice::MaskWords];
    for (int i = 0; i < CRealtimePrice::MaskWords; ++i)
        masks[i] = entry.detail.masks[i] | detail.masks[i];
    entry.detail = detail;
    for (int i = 0; i < CRealtimePrice::MaskWords; ++i)
        entry.detail.masks[i] = masks[i];
    ++entry.records;
    return wasEmpty;
}

std::vector<CPushBatch::T_Entry> CPushBatch::Take()
{
    std::vector<T_Entry> taken;
    std::lock_guard<LockSingle> hold(m_lock);
    taken.swap(m_entries);
    m_index.clear();
    // The next packet is about as large: keep room for it.
    m_entries.reserve(taken.size());
    return taken;
}

void CPushBatch::Clear()
{
    std::lock_guard<LockSingle> hold(m_lock);
    m_entries.clear();
    m_entries.shrink_to_fit();
    m_index.clear();
}

bool CPushBatch::IsEmpty() const
{
    std::lock_guard<LockSingle> hold(m_lock);
    return m_entries.empty();
}
