#pragma once
// Numbered periodic timers over the system's multimedia timers. Callbacks run on the system's
// multimedia-timer thread. Stopping a timer returns only when no callback of it is running and
// none can begin afterwards; a stop called from inside that timer's own callback does not wait
// for itself.
#include <share/ShareApi.h>
#include <fw/Core.h>

class SHARE_API CXTimerListener
{
public:
    virtual void OnXTimer(long id) = 0;
};

class CXTimer;

// One running timer of a CXTimer. The system is handed a cookie rather than the record's
// address, so a callback that the system had already scheduled when the timer was stopped
// finds nothing and never touches a record or an object that may be gone.
struct T_XTimerRecorder
{
    CXTimer* pOwner;
    long nId;
    bool bUsed;
    UINT uSysId;
    ULONG_PTR cookie;
};

class SHARE_API CXTimer
{
public:
    enum { MaxTimers = 50 };

    CXTimer();
    virtual ~CXTimer();

    // Starts timer id (periodic unless oneShot). A timer already running under the same id is
    // stopped first. False when 50 timers of this object run or the system refuses.
    bool startTimer(unsigned int delayMs, CXTimerListener* listener, long id, bool oneShot);
    // False when no timer runs under id; otherwise true when the system kill succeeded.
    bool stopTimer(long id);
    // Stops every timer; true when the last kill succeeded, false when there was none.
    bool stopTimer();
    // Run for a timer whose object has no listener.
    void timerProc();
    unsigned int getTimerRes() const;

private:
    CXTimer(const CXTimer&) = delete;
    CXTimer& operator=(const CXTimer&) = delete;

    bool StopRecord(T_XTimerRecorder& record);
    static void CALLBACK TimerCallback(UINT sysId, UINT msg, DWORD_PTR user, DWORD_PTR, DWORD_PTR);

    CXTimerListener* m_pListener;
    unsigned int m_uResolution;
    unsigned int m_uLastTimerId;
    T_XTimerRecorder m_records[MaxTimers];
    CMap<int, int, int, int> m_mapIdToSysId;  // caller's id -> system timer id
};

class SHARE_API CXTimerAgent : public CXTimerListener
{
public:
    CXTimerAgent();
    // Destroys the owned timer set, stopping every timer. A deriving class stops its timers at
    // the start of its own destructor, before members that OnXTimer uses are torn down.
    virtual ~CXTimerAgent();

    void StartTimer(long id, long elapseMs);
    void StopTimer(long id);

private:
    CXTimer m_timer;
};
