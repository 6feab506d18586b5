/*
 * Runs a Runnable, or nothing if there is no target, on a Win32 thread. Start raises m_bStarted
 * and creates the thread, whose entry function calls Run on the same object; Run lowers the flag
 * once the target returns. Joining, suspending, resuming and terminating act only while there is a
 * handle and the flag is up. The destructor neither waits nor deletes the target, so object and
 * target must outlive the thread.
 */
#include <share/ShareThread.h>
#include <process.h>

namespace shareThread
{
Runnable::~Runnable()
{
}

CThread::CThread() : m_hThread(nullptr), m_pTarget(nullptr), m_nThreadId(0), m_bStarted(false) {}

CThread::CThread(Runnable* target) : m_hThread(nullptr), m_pTarget(target), m_nThreadId(0), m_bStarted(false) {}

CThread::CThread(const char* name, Runnable* target)
    : m_hThread(nullptr), m_pTarget(target), m_nThreadId(0), m_strName(name ? name : ""), m_bStarted(false)
{
}

CThread::CThread(std::string name, Runnable* target)
    : m_hThread(nullptr), m_pTarget(target), m_nThreadId(0), m_strName(std::move(name)), m_bStarted(false)
{
}

CThread::~CThread()
{
}

void CThread::Run()
{
    // Called without Start, Run does nothing.
    if (!m_bStarted)
        return;
    if (m_pTarget)
        m_pTarget->Run();
    m_bStarted = false;
}

bool CThread::Start(bool suspended)
{
    if (m_bStarted)
        return true;
    // Set before the thread exists: Run checks it, and the thread may run before we return.
    m_bStarted = true;
    unsigned int id = 0;
    uintptr_t handle = _beginthreadex(nullptr, 0, &CThread::StaticThreadFunc, this,
                                      suspended ? CREATE_SUSPENDED : 0, &id);
    m_hThread = reinterpret_cast<HANDLE>(handle);
    m_nThreadId = id;
    if (!m_hThread)
        m_bStarted = false;
    return m_hThread != nullptr;
}

unsigned __stdcall CThread::StaticThreadFunc(void* param)
{
    static_cast<CThread*>(param)->Run();
    return 0;
}

// Waits without limit for ms <= 0. A timeout is not reported to the caller.
void CThread::Join(int ms)
{
    if (m_hThread && m_bStarted)
        WaitForSingleObject(m_hThread, ms <= 0 ? INFINITE : static_cast<DWORD>(ms));
}

void CThread::Resume()
{
    if (m_hThread && m_bStarted)
    {
        // Each call lowers the suspend count by one, so a count of 2 reaches 0 and the thread
        // runs, while a count of 3 leaves it stopped at 1.
        if (ResumeThread(m_hThread) != static_cast<DWORD>(-1))
            ResumeThread(m_hThread);
    }
}

void CThread::Suspend()
{
    if (m_hThread && m_bStarted)
        SuspendThread(m_hThread);
}

bool CThread::Terminate(unsigned long exitCode)
{
    if (!m_hThread || !m_bStarted)
        return true;
    if (!TerminateThread(m_hThread, exitCode))
        return false;
    CloseHandle(m_hThread);
    // Without a handle, later calls to Join, Resume and Suspend do nothing.
    m_hThread = nullptr;
    return true;
}

std::string CThread::GetThreadName()
{
    return m_strName;
}

void CThread::SetThreadName(std::string name)
{
    m_strName = std::move(name);
}

void CThread::SetThreadName(const char* name)
{
    m_strName = name ? name : "";
}

unsigned int CThread::GetThreadID()
{
    return m_nThreadId;
}
}

namespace
{
const DWORD ThreadNameException = 0x406D1388;

// GCC has no structured exception handling: a vectored handler swallows the notification when
// no debugger took it first.
LONG CALLBACK SwallowThreadName(EXCEPTION_POINTERS* info)
{
    if (info->ExceptionRecord->ExceptionCode == ThreadNameException)
        return EXCEPTION_CONTINUE_EXECUTION;
    return EXCEPTION_CONTINUE_SEARCH;
}
}

void SetThreadName(unsigned long threadId, const char* name)
{
    ULONG_PTR args[4] = {0x1000, reinterpret_cast<ULONG_PTR>(name), threadId, 0};
    PVOID handler = AddVectoredExceptionHandler(1, &SwallowThreadName);
    // Without the handler and without a debugger, the exception would end the process, so none is
    // raised.
    if (!handler)
        return;
    RaiseException(ThreadNameException, 0, 4, args);
    RemoveVectoredExceptionHandler(handler);
}
