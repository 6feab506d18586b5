/*
 * Writes formatted messages to a daily log file or posts them to a trace window. Logging depends
 * on a folder in the current directory: without it the constructor opens no file. Ptr creates the
 * one shared instance and Del destroys it, both under m_stLockThis, while m_lock keeps the file
 * lines of several threads apart. A pointer from Ptr must not be used after Del.
 */
#include <share/TraceLog.h>
#include <share/SysFuncs.h>
#include <share/TextCoding.h>
#include <share/XmlConfig.h>
#include <stdarg.h>
#include <stdlib.h>
#include <wchar.h>

namespace
{
const wchar_t* const LogFolder = L"DebugFile";
const int MessageChars = 1024;

bool LogFolderExists()
{
    const DWORD attributes = GetFileAttributesW(LogFolder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Formats into a buffer of 1,024 characters; longer results are cut to 1,023.
CString FormatCut(const wchar_t* format, va_list args)
{
    wchar_t buffer[MessageChars];
    buffer[0] = L'\0';
    if (format)
    {
        // A negative result means the text was cut or could not be formatted, and then no
        // terminator is certain, so the next line sets one in either case.
        const int written = _vsnwprintf(buffer, MessageChars - 1, format, args);
        buffer[written < 0 ? MessageChars - 1 : written] = L'\0';
    }
    return CString(buffer);
}
}

CTraceLog* CTraceLog::m_pThis = nullptr;
CTraceLog::CAssist CTraceLog::m_stLockThis;
bool CTraceLog::m_bLog = false;
HWND CTraceLog::m_hWndTrace = nullptr;

CTraceLog::CAssist::CAssist() { InitializeCriticalSection(&m_cs); }
CTraceLog::CAssist::~CAssist() { DeleteCriticalSection(&m_cs); }
void CTraceLog::CAssist::Lock() { EnterCriticalSection(&m_cs); }
void CTraceLog::CAssist::Unlock() { LeaveCriticalSection(&m_cs); }

CTraceLog::CTraceLog() : m_pFile(nullptr)
{
    if (!LogFolderExists())
    {
        m_bLog = false;
        return;
    }
    m_bLog = true;
    SYSTEMTIME now;
    GetLocalTime(&now);
    CString path;
    // The name is fixed here, so a run that passes midnight stays in the same file. On 7 March the
    // file is "Login_03_07.txt".
    path.Format(L"%s//%s_%02d_%02d%s", LogFolder, L"Login", now.wMonth, now.wDay, L".txt");
    // The folder call gets the writable buffer of a copy, so the path opened below stays as it was
    // formatted.
    CString folders = path;
    _tcheck_if_mkdir(folders.GetBuffer(folders.GetLength()));
    folders.ReleaseBuffer();
    std::string narrow;
    if (Unicode2MultiChar(0, path, narrow))
        m_pFile = fopen(narrow.c_str(), "a+b");  // the lines carry their own CR LF
}

CTraceLog::~CTraceLog()
{
    if (m_pFile)
    {
        fclose(m_pFile);
        m_pFile = nullptr;
    }
}

CTraceLog& CTraceLog::operator=(const CTraceLog& other)
{
    m_pFile = other.m_pFile;
    return *this;
}

CTraceLog* CTraceLog::Ptr()
{
    if (m_pThis)
        return m_pThis;
    m_stLockThis.Lock();
    // Tested again under the lock, since another thread may have created the instance after the
    // first test.
    if (!m_pThis)
        m_pThis = new CTraceLog;
    CTraceLog* instance = m_pThis;
    m_stLockThis.Unlock();
    return instance;
}

void CTraceLog::TraceLog(const wchar_t* format, ...)
{
    if (!m_bLog || !m_pFile)
        return;
    // Held until the flush, so lines from different threads do not mix in the file.
    std::lock_guard<LockSingle> hold(m_lock);
    va_list args;
    va_start(args, format);
    CString message = FormatCut(format, args);
    va_end(args);

    SYSTEMTIME now;
    GetLocalTime(&now);
    CString stamp;
    stamp.Format(L"%04d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
    CString line;
    line.Format(L"%s: %s\r\n", static_cast<const wchar_t*>(stamp), static_cast<const wchar_t*>(message));
    std::string narrow;
    if (Unicode2MultiChar(0, line, narrow))
    {
        // The text goes in as an argument, so percent signs in a message are not read as format
        // codes.
        fprintf(m_pFile, "%s", narrow.c_str());
        fflush(m_pFile);
    }
}

void CTraceLog::DllLog(const wchar_t* format, ...)
{
    // The folder is looked for again while logging is off, so creating it later switches this path
    // on. No file is opened here.
    if (!m_bLog)
    {
        if (!LogFolderExists())
            return;
        m_bLog = true;
    }
    va_list args;
    va_start(args, format);
    CString message = FormatCut(format, args);
    va_end(args);

    CString handleText;
    // Read on each call, so a new window handle in the file takes effect without a restart.
    GetPrivateProfileStringTamsel(L"TRACE2", L"HWND", L"0", handleText, L"./trace.ini");
    HWND window = reinterpret_cast<HWND>(static_cast<INT_PTR>(_wtoi64(handleText)));
    m_hWndTrace = window;
    if (!window)
        return;
    // The text is a heap object of this process: only a window of this process can own it.
    DWORD process = 0;
    if (!IsWindow(window) || !GetWindowThreadProcessId(window, &process) || process != GetCurrentProcessId())
        return;
    CString* text = new CString;
    text->Format(L"%s", static_cast<const wchar_t*>(message));
    // Once posted, the text belongs to the window, which has to delete it; after a failed post it
    // is still owned here.
    if (!PostMessageW(window, WM_TRACE_LOG_TEXT, 0, reinterpret_cast<LPARAM>(text)))
        delete text;
}

void CTraceLog::Del()
{
    m_stLockThis.Lock();
    if (m_pThis)
    {
        CTraceLog* instance = m_pThis;
        // Cleared before the deletion, so the next Ptr call creates a new instance and opens the
        // file again.
        m_pThis = nullptr;
        if (instance->m_pFile)
        {
            fclose(instance->m_pFile);
            instance->m_pFile = nullptr;
        }
        delete instance;
    }
    m_stLockThis.Unlock();
}
