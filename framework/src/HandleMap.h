#pragma once
// Which framework object wraps a window, device context, GDI object, menu or image list.
//
// Permanent entries are made by Attach (and by window creation and subclassing) and removed by
// Detach. They are one set per process: any thread finds the object that wraps a handle.
// Temporary objects are made by FromHandle for a handle that no object wraps. They belong to
// the thread that asked, live until that thread's message loop goes idle (CWinThread::OnIdle)
// or the thread ends, and never own their handle (deleting them leaves the handle alone).
#include <fw/WinTypes.h>

class CObject;

namespace fw
{
namespace internal
{
enum HandleKind { kindWnd, kindDC, kindGdi, kindMenu, kindImageList, kindCount };

// Makes the temporary object for a handle (the object wraps it without owning it).
typedef CObject* (*PFN_NEWTEMP)(void* h);
// Lets go of the handle and deletes the temporary object.
typedef void (*PFN_DELETETEMP)(CObject* pObject);

CObject* LookupPermanent(HandleKind kind, void* h);
void SetPermanent(HandleKind kind, void* h, CObject* pObject);
// Removes the entry only while it still names pObject.
void RemovePermanent(HandleKind kind, void* h, CObject* pObject);

CObject* LookupTemporary(HandleKind kind, void* h);
// The permanent object, else the calling thread's temporary one (made when there is none).
CObject* FromHandle(HandleKind kind, void* h, PFN_NEWTEMP pfnNew, PFN_DELETETEMP pfnDelete);
// Forgets a temporary object without deleting it (an object being attached for good).
void RemoveTemporary(HandleKind kind, void* h);

// The calling thread's temporary objects: deleted unless the maps are locked.
void DeleteTempObjects();
int CountTempObjects();
// Frees the temporary maps of a thread state (thread end).
void FreeTempMaps(void* pMaps);
} // namespace internal
} // namespace fw
