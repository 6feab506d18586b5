// Per-thread framework state in a TLS slot of the framework DLL; freed at thread end by the
// DLL's entry point (FrameworkDll.cpp).
#include <fw/ThreadState.h>
#include <fw/Exception.h>
#include "FwInternal.h"
#include "HandleMap.h"
#include <new>
#include <string.h>

namespace
{
// Keeps one _AFX_THREAD_STATE per thread behind a single TLS index that the threads share.
// AfxGetThreadState creates the object on a thread's first call, while PeekThreadState only looks
// it up. FreeThreadState deletes the calling thread's object, so it must run on the thread that is
// ending.
struct TlsSlot
{
    DWORD index;
    TlsSlot() : index(TlsAlloc()) {}
    ~TlsSlot()
    {
        if (index != TLS_OUT_OF_INDEXES)
            TlsFree(index);
    }
};
TlsSlot s_slot;
} // namespace

_AFX_THREAD_STATE::_AFX_THREAD_STATE()
    : m_pModuleState(NULL),
      m_pCurrentWinThread(NULL),
      m_nMsgLast(0),
      m_pTempMaps(NULL),
      m_nTempMapLock(0),
      m_pWndInit(NULL),
      m_hHookOldCbtFilter(NULL),
      m_hLockoutNotifyWindow(NULL)
{
    m_ptCursorLast.x = m_ptCursorLast.y = -1;
    memset(&m_msgCur, 0, sizeof(m_msgCur));
    memset(&m_lastSentMsg, 0, sizeof(m_lastSentMsg));
}

_AFX_THREAD_STATE::~_AFX_THREAD_STATE()
{
    fw::internal::FreeTempMaps(m_pTempMaps);
    if (m_hHookOldCbtFilter != NULL)
        ::UnhookWindowsHookEx(m_hHookOldCbtFilter);
}

_AFX_THREAD_STATE* AFXAPI AfxGetThreadState()
{
    _AFX_THREAD_STATE* pState = fw::internal::PeekThreadState();
    if (pState != NULL)
        return pState;
    if (s_slot.index == TLS_OUT_OF_INDEXES)
        AfxThrowMemoryException();
    // The nothrow form returns NULL on failure, so the caller gets the framework's memory
    // exception instead of std::bad_alloc.
    pState = new (std::nothrow) _AFX_THREAD_STATE;
    if (pState == NULL)
        AfxThrowMemoryException();
    TlsSetValue(s_slot.index, pState);
    return pState;
}

namespace fw
{
namespace internal
{
_AFX_THREAD_STATE* PeekThreadState()
{
    if (s_slot.index == TLS_OUT_OF_INDEXES)
        return NULL;
    return static_cast<_AFX_THREAD_STATE*>(TlsGetValue(s_slot.index));
}

void FreeThreadState()
{
    _AFX_THREAD_STATE* pState = PeekThreadState();
    if (pState != NULL) {
        // The slot is cleared first, so a PeekThreadState call made during the destructor returns
        // NULL and not a half-destroyed object.
        TlsSetValue(s_slot.index, NULL);
        delete pState;
    }
}
} // namespace internal
} // namespace fw
