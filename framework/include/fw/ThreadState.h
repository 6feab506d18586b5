#pragma once
// Per-thread state of the framework: the module state made current on the thread, the
// framework thread object running on it and the message being processed by its loop.
// Created on first use, freed when the thread ends.
//
// The window half keeps its per-thread data here too (handle maps, the window being created,
// the last message sent through a window procedure): add members below and free them in the
// destructor (ThreadState.cpp).
#include <fw/WinTypes.h>

class AFX_MODULE_STATE;
class CWinThread;
class CWnd;
struct _AFX_TEMP_MAPS;

class FW_API _AFX_THREAD_STATE
{
public:
    _AFX_THREAD_STATE();
    ~_AFX_THREAD_STATE();

    AFX_MODULE_STATE* m_pModuleState;   // NULL: the program's module state
    CWinThread* m_pCurrentWinThread;    // what AfxGetThread returns on this thread
    MSG m_msgCur;                       // the message the thread's loop is processing
    MSG m_lastSentMsg;                  // the last message given to a framework window
    POINT m_ptCursorLast;               // the last mouse move seen by the loop (idle test)
    UINT m_nMsgLast;

    // Window half ----------------------------------------------------------------------------
    _AFX_TEMP_MAPS* m_pTempMaps;        // this thread's temporary wrappers (HandleMap.cpp)
    int m_nTempMapLock;                 // > 0: temporary wrappers are not deleted at idle
    CWnd* m_pWndInit;                   // the window being created on this thread
    HHOOK m_hHookOldCbtFilter;          // the creation hook while a window is being created
    HWND m_hLockoutNotifyWindow;        // a window whose notifications are being ignored

private:
    _AFX_THREAD_STATE(const _AFX_THREAD_STATE&);
    _AFX_THREAD_STATE& operator=(const _AFX_THREAD_STATE&);
};

// The calling thread's state (made on first use; throws CMemoryException* when it cannot be).
FW_API _AFX_THREAD_STATE* AFXAPI AfxGetThreadState();
