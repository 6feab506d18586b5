#pragma once
// A thread object over the runtime library's thread start, and thread naming for a debugger.
#include <share/ShareApi.h>
#include <windows.h>
#include <atomic>
#include <string>

namespace shareThread
{
class SHARE_API Runnable
{
public:
    virtual ~Runnable();
    virtual void Run() = 0;
};

// Runs its target's Run on a thread of its own. The object must outlive its thread: the
// destructor neither waits for the thread nor closes its handle.
class SHARE_API CThread : public Runnable
{
public:
    CThread();
    explicit CThread(Runnable* target);
    CThread(const char* name, Runnable* target);
    CThread(std::string name, Runnable* target);
    ~CThread() override;

    // Runs the target once when started, then clears the started flag.
    void Run() override;

    // True at once when already started; otherwise whether the thread could be created.
    bool Start(bool suspended = false);
    // Waits for the thread; ms <= 0 waits without limit.
    void Join(int ms = 0);
    // Resumes the thread, twice when the first resume succeeded.
    void Resume();
    void Suspend();
    // Forcibly ends the thread. The started flag stays set, so a later Start does nothing.
    bool Terminate(unsigned long exitCode = 0);

    std::string GetThreadName();
    void SetThreadName(std::string name);
    void SetThreadName(const char* name);
    unsigned int GetThreadID();

private:
    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;
    static unsigned __stdcall StaticThreadFunc(void* param);

    HANDLE m_hThread;
    Runnable* m_pTarget;
    unsigned int m_nThreadId;
    std::string m_strName;
    std::atomic<bool> m_bStarted;
};
}

// Names a thread for an attached debugger (the debugger-notification exception); without a
// debugger it has no effect.
SHARE_API void SetThreadName(unsigned long threadId, const char* name);
