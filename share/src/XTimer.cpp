#include <share/XTimer.h>
#include <mmsystem.h>
#include <unordered_map>

namespace
{
const unsigned int WantedResolution = 5;

// What a scheduled callback may still find. Guarded by the registry lock; lives from the start
// of a timer until its stop and the end of its last running callback.
struct ActiveTimer
{
    CXTimer* owner;
    long id;
    bool dead;            // stopped: no callback may begin any more
    int running;          // callbacks under way
    DWORD runningThread;  // the thread of the callback under way
};

// Process-wide so that it outlives every CXTimer: a late callback of a destroyed object must find
// its cookie gone, not freed memory. Never destroyed, since callbacks can arrive during unload.
struct Registry
{
    CRITICAL_SECTION lock;
    CONDITION_VARIABLE idle;
    std::unordered_map<ULONG_PTR, ActiveTimer> timers;
    ULONG_PTR nextCookie = 1;

    Registry()
    {
        InitializeCriticalSection(&lock);
        InitializeConditionVariable(&idle);
    }
};

Registry& TheRegistry()
{
    static Registry* registry = new Registry;
    return *registry;
}

class RegistryLock
{
public:
    RegistryLock() { EnterCriticalSection(&TheRegistry().lock); }
    ~RegistryLock() { LeaveCriticalSection(&TheRegistry().lock); }
};
}

CXTimer::CXTimer() : m_pListener(nullptr), m_uResolution(0), m_uLastTimerId(0)
{
    for (T_XTimerRecorder& r : m_records)
        r = T_XTimerRecorder{nullptr, 0, false, 0, 0};
    TIMECAPS caps;
    if (timeGetDevCaps(&caps, sizeof(caps)) == TIMERR_NOERROR)
    {
        m_uResolution = WantedResolution < caps.wPeriodMin ? caps.wPeriodMin : WantedResolution;
        if (m_uResolution > caps.wPeriodMax)
            m_uResolution = caps.wPeriodMax;
        timeBeginPeriod(m_uResolution);
    }
    TheRegistry();
}

CXTimer::~CXTimer()
{
    stopTimer();
    if (m_uResolution != 0)
        timeEndPeriod(m_uResolution);
}

bool CXTimer::startTimer(unsigned int delayMs, CXTimerListener* listener, long id, bool oneShot)
{
    // Restarting an id replaces its timer; the old one must not keep running unowned.
    stopTimer(id);

    Registry& reg = TheRegistry();
    T_XTimerRecorder* record = nullptr;
    ULONG_PTR cookie = 0;
    {
        RegistryLock guard;
        for (T_XTimerRecorder& r : m_records)
            if (!r.bUsed)
            {
                record = &r;
                break;
            }
        if (!record)
            return false;
        cookie = reg.nextCookie++;
        *record = T_XTimerRecorder{this, id, true, 0, cookie};
        m_pListener = listener;
        reg.timers[cookie] = ActiveTimer{this, id, false, 0, 0};
    }

    // Not under the registry lock: the timer thread may already wait for it in a callback.
    const UINT sysId = timeSetEvent(delayMs, m_uResolution, &CXTimer::TimerCallback, cookie,
                                    oneShot ? TIME_ONESHOT : TIME_PERIODIC);

    RegistryLock guard;
    if (sysId == 0)
    {
        reg.timers.erase(cookie);
        *record = T_XTimerRecorder{nullptr, 0, false, 0, 0};
        return false;
    }
    record->uSysId = sysId;
    m_uLastTimerId = sysId;
    m_mapIdToSysId.SetAt(static_cast<int>(id), static_cast<int>(sysId));
    return true;
}

bool CXTimer::StopRecord(T_XTimerRecorder& record)
{
    Registry& reg = TheRegistry();
    UINT sysId;
    ULONG_PTR cookie;
    {
        RegistryLock guard;
        if (!record.bUsed)
            return false;
        sysId = record.uSysId;
        cookie = record.cookie;
        auto it = reg.timers.find(cookie);
        if (it != reg.timers.end())
            it->second.dead = true;
    }

    const bool killed = timeKillEvent(sysId) == TIMERR_NOERROR;

    RegistryLock guard;
    const DWORD self = GetCurrentThreadId();
    for (;;)
    {
        auto it = reg.timers.find(cookie);
        if (it == reg.timers.end())
            break;
        if (it->second.running == 0)
        {
            reg.timers.erase(it);
            break;
        }
        // Stopped from inside its own callback: the callback removes the entry when it ends.
        if (it->second.runningThread == self)
            break;
        SleepConditionVariableCS(&reg.idle, &reg.lock, INFINITE);
    }
    int mapped = 0;
    if (m_mapIdToSysId.Lookup(static_cast<int>(record.nId), mapped) && static_cast<UINT>(mapped) == sysId)
        m_mapIdToSysId.RemoveKey(static_cast<int>(record.nId));
    record = T_XTimerRecorder{nullptr, 0, false, 0, 0};
    return killed;
}

bool CXTimer::stopTimer(long id)
{
    T_XTimerRecorder* record = nullptr;
    {
        RegistryLock guard;
        for (T_XTimerRecorder& r : m_records)
            if (r.bUsed && r.nId == id)
            {
                record = &r;
                break;
            }
    }
    if (!record)
        return false;
    return StopRecord(*record);
}

bool CXTimer::stopTimer()
{
    bool any = false;
    bool last = false;
    for (T_XTimerRecorder& r : m_records)
    {
        bool used;
        {
            RegistryLock guard;
            used = r.bUsed;
        }
        if (used)
        {
            any = true;
            last = StopRecord(r);
        }
    }
    return any && last;
}

void CXTimer::timerProc()
{
}

unsigned int CXTimer::getTimerRes() const
{
    return m_uResolution;
}

void CALLBACK CXTimer::TimerCallback(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR)
{
    Registry& reg = TheRegistry();
    CXTimer* owner;
    CXTimerListener* listener;
    long id;
    {
        RegistryLock guard;
        auto it = reg.timers.find(user);
        if (it == reg.timers.end() || it->second.dead)
            return;
        it->second.running++;
        it->second.runningThread = GetCurrentThreadId();
        owner = it->second.owner;
        id = it->second.id;
        listener = owner->m_pListener;
    }

    if (listener)
        listener->OnXTimer(id);
    else
        owner->timerProc();

    RegistryLock guard;
    auto it = reg.timers.find(user);
    if (it != reg.timers.end())
    {
        if (--it->second.running == 0)
        {
            it->second.runningThread = 0;
            if (it->second.dead)
                reg.timers.erase(it);
        }
        WakeAllConditionVariable(&reg.idle);
    }
}

CXTimerAgent::CXTimerAgent()
{
}

CXTimerAgent::~CXTimerAgent()
{
}

void CXTimerAgent::StartTimer(long id, long elapseMs)
{
    m_timer.startTimer(static_cast<unsigned int>(elapseMs), this, id, false);
}

void CXTimerAgent::StopTimer(long id)
{
    m_timer.stopTimer(id);
}
