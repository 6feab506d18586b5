#pragma once
// The process-wide trace log. It writes only when the folder "DebugFile" exists in the working
// directory at its creation, into "DebugFile//Login_MM_DD.txt" named after the date of the first
// use. Lines are "timestamp: message\r\n" in the system's ANSI code page; a message is cut to
// 1,023 characters. TraceLog may be called from any thread.
#include <share/ShareApi.h>
#include <share/Locks.h>
#include <fw/Core.h>
#include <stdio.h>

class SHARE_API CTraceLog
{
public:
    // Serialises creation and deletion of the instance.
    class SHARE_API CAssist
    {
    public:
        CAssist();
        ~CAssist();
        void Lock();
        void Unlock();

    private:
        CRITICAL_SECTION m_cs;
    };

    static CTraceLog* Ptr();
    void TraceLog(const wchar_t* format, ...);
    // Posts the message (a new CString, owned by the receiver) as message 0x999 to the trace window
    // named in "./trace.ini" ([TRACE2] HWND), only when that window belongs to this process.
    static void DllLog(const wchar_t* format, ...);
    void Del();

    ~CTraceLog();
    CTraceLog& operator=(const CTraceLog& other);

private:
    CTraceLog();
    CTraceLog(const CTraceLog&) = delete;

    FILE* m_pFile;
    LockSingle m_lock;

    static CTraceLog* m_pThis;
    static CAssist m_stLockThis;
    static bool m_bLog;
    static HWND m_hWndTrace;
};

// The window message DllLog posts; lParam is a CString* the receiver deletes.
const UINT WM_TRACE_LOG_TEXT = 0x999;
