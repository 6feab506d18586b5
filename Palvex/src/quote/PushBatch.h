#pragma once
// CPushBatch: the pushed records waiting for the user-interface thread. The socket thread adds
// each merged push; the frame takes all of them in one pass when it is woken.
//
// - One entry per contract: a later record of a contract already waiting replaces its detail
//   and ORs its presence masks into the entry, so no changed field is lost; the entry keeps its
//   place, so one pass hands each contract on once, never out of its own order.
// - Add answers true only when the batch was empty: the caller posts one wake-up then, so a
//   packet of any size costs the user-interface thread one message.
// - Safe from any thread (a lock of its own, never held while a window is posted or a view runs).
#include "quote/PushDetail.h"

#include <share/Locks.h>

#include <unordered_map>
#include <vector>

class CMerch;

class CPushBatch
{
public:
    struct T_Entry
    {
        CMerch* merch;
        T_PushDetail detail;
        int records;   // pushes coalesced into this entry (1 when none was)
    };

    CPushBatch() = default;

    // Adds a pushed record of the contract; true when the batch was empty before.
    bool Add(CMerch* merch, const T_PushDetail& detail);
    // Takes every waiting entry, in the order their contracts first came; the batch is empty after.
    std::vector<T_Entry> Take();
    // Drops what waits (the window to wake is gone).
    void Clear();
    bool IsEmpty() const;

private:
    CPushBatch(const CPushBatch&) = delete;
    CPushBatch& operator=(const CPushBatch&) = delete;

    mutable LockSingle m_lock;
    std::vector<T_Entry> m_entries;
    std::unordered_map<CMerch*, size_t> m_index;   // contract -> its entry
};
