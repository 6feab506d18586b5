// Permanent handle maps (one per process, under a reader-writer lock) and the temporary maps of
// each thread (in its thread state, no lock needed).
#include "HandleMap.h"
#include "FwInternal.h"
#include <fw/ThreadState.h>
#include <fw/Object.h>
#include <fw/Exception.h>
#include <unordered_map>
#include <vector>

// Finds the object that wraps a handle, or makes a temporary one. FromHandle asks the process-wide
// permanent map first, then the calling thread's own map, and only then calls pfnNew. There is one
// map per HandleKind, so equal handle values of different kinds do not collide. Every temporary
// entry carries its own delete function, which lets DeleteTempObjects and FreeTempMaps clear all
// kinds without knowing their classes.
struct _AFX_TEMP_MAPS
{
    struct Entry
    {
        CObject* pObject;
        fw::internal::PFN_DELETETEMP pfnDelete;
    };
    std::unordered_map<void*, Entry> maps[fw::internal::kindCount];
};

namespace fw
{
namespace internal
{
namespace
{
struct PermanentMaps
{
    SRWLOCK lock = SRWLOCK_INIT;
    std::unordered_map<void*, CObject*> maps[kindCount];
};

PermanentMaps& Permanent()
{
    static PermanentMaps maps;
    return maps;
}

// With bCreate false neither a thread state nor maps are made, so a mere lookup or removal on a
// fresh thread allocates nothing and gets NULL.
_AFX_TEMP_MAPS* TempMaps(bool bCreate)
{
    _AFX_THREAD_STATE* pState = bCreate ? AfxGetThreadState() : PeekThreadState();
    if (pState == NULL)
        return NULL;
    if (pState->m_pTempMaps == NULL && bCreate)
        pState->m_pTempMaps = new _AFX_TEMP_MAPS;
    return pState->m_pTempMaps;
}
} // namespace

CObject* LookupPermanent(HandleKind kind, void* h)
{
    if (h == NULL)
        return NULL;
    PermanentMaps& p = Permanent();
    AcquireSRWLockShared(&p.lock);
    auto it = p.maps[kind].find(h);
    CObject* pObject = it == p.maps[kind].end() ? NULL : it->second;
    // The lock protects the map, not the object: the caller must make sure the object lives as
    // long as the pointer is used.
    ReleaseSRWLockShared(&p.lock);
    return pObject;
}

void SetPermanent(HandleKind kind, void* h, CObject* pObject)
{
    PermanentMaps& p = Permanent();
    AcquireSRWLockExclusive(&p.lock);
    try {
        // An existing entry is replaced, so the last object attached to a handle is the one found.
        p.maps[kind][h] = pObject;
    } catch (...) {
        // Nothing releases this lock during unwinding, so it must be given up before the exception
        // leaves.
        ReleaseSRWLockExclusive(&p.lock);
        AfxThrowMemoryException();
    }
    ReleaseSRWLockExclusive(&p.lock);
}

void RemovePermanent(HandleKind kind, void* h, CObject* pObject)
{
    PermanentMaps& p = Permanent();
    AcquireSRWLockExclusive(&p.lock);
    auto it = p.maps[kind].find(h);
    // If a second object has since been attached to the same handle value, the first one's Detach
    // must leave that newer entry in place.
    if (it != p.maps[kind].end() && it->second == pObject)
        p.maps[kind].erase(it);
    ReleaseSRWLockExclusive(&p.lock);
}

CObject* LookupTemporary(HandleKind kind, void* h)
{
    _AFX_TEMP_MAPS* pMaps = TempMaps(false);
    if (pMaps == NULL)
        return NULL;
    auto it = pMaps->maps[kind].find(h);
    return it == pMaps->maps[kind].end() ? NULL : it->second.pObject;
}

CObject* FromHandle(HandleKind kind, void* h, PFN_NEWTEMP pfnNew, PFN_DELETETEMP pfnDelete)
{
    if (h == NULL)
        return NULL;
    if (CObject* pObject = LookupPermanent(kind, h))
        return pObject;
    _AFX_TEMP_MAPS* pMaps = TempMaps(true);
    auto it = pMaps->maps[kind].find(h);
    if (it != pMaps->maps[kind].end())
        return it->second.pObject;
    CObject* pObject = pfnNew(h);
    try {
        pMaps->maps[kind].emplace(h, _AFX_TEMP_MAPS::Entry{pObject, pfnDelete});
    } catch (...) {
        // A wrapper that did not get into the map would never be found for deletion, so it is
        // deleted at once.
        pfnDelete(pObject);
        AfxThrowMemoryException();
    }
    return pObject;
}

void RemoveTemporary(HandleKind kind, void* h)
{
    if (_AFX_TEMP_MAPS* pMaps = TempMaps(false))
        pMaps->maps[kind].erase(h);
}

void DeleteTempObjects()
{
    _AFX_THREAD_STATE* pState = PeekThreadState();
    // While the lock count is above zero, wrappers stay alive for code that still holds their
    // pointers.
    if (pState == NULL || pState->m_pTempMaps == NULL || pState->m_nTempMapLock > 0)
        return;
    // A wrapper's deletion may run code that asks for new wrappers: take the entries out first.
    for (auto& map : pState->m_pTempMaps->maps) {
        std::vector<_AFX_TEMP_MAPS::Entry> entries;
        // Reserving first means that running out of memory happens before the map is cleared, with
        // no entry lost.
        entries.reserve(map.size());
        for (auto& e : map)
            entries.push_back(e.second);
        map.clear();
        for (auto& e : entries)
            e.pfnDelete(e.pObject);
    }
}

int CountTempObjects()
{
    _AFX_TEMP_MAPS* pMaps = TempMaps(false);
    if (pMaps == NULL)
        return 0;
    size_t n = 0;
    for (auto& map : pMaps->maps)
        n += map.size();
    return (int)n;
}

// Unlike DeleteTempObjects this ignores the lock count, since the maps themselves go away. NULL is
// accepted for a thread that never made a temporary object.
void FreeTempMaps(void* p)
{
    _AFX_TEMP_MAPS* pMaps = static_cast<_AFX_TEMP_MAPS*>(p);
    if (pMaps == NULL)
        return;
    for (auto& map : pMaps->maps)
        for (auto& e : map)
            e.second.pfnDelete(e.second.pObject);
    delete pMaps;
}
} // namespace internal
} // namespace fw
