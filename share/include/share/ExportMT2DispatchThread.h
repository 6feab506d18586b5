#pragma once
// A process-wide dispatcher that hands queued items to registered processors on two workers.
#include <share/ShareApi.h>
#include <share/Locks.h>
#include <windows.h>
#include <atomic>
#include <list>
#include <vector>

class CWinThread;

class SHARE_API iExportMT2DispatchThreadProcessor
{
public:
    // inWorkerThread: true on a worker, false when UnInit dispatches what was left queued.
    virtual void Process(bool inWorkerThread, long param) = 0;
};

class SHARE_API CExportMT2DispatchThread
{
public:
    struct T_PostedItem
    {
        iExportMT2DispatchThreadProcessor* pProcessor;
        long param;
    };

    static CExportMT2DispatchThread& Instance();
    ~CExportMT2DispatchThread();

    bool InitInstance();
    // Stops the workers, then dispatches what is still queued on the calling thread.
    void UnInit();

    void AddProcessor(iExportMT2DispatchThreadProcessor* processor);
    void RemoveProcessor(iExportMT2DispatchThreadProcessor* processor);
    void RemoveAllProcessor();

    // False before InitInstance, after UnInit and when 10000 items are queued.
    bool Post2DispatchThread(iExportMT2DispatchThreadProcessor* processor, long param);

private:
    CExportMT2DispatchThread();
    CExportMT2DispatchThread(const CExportMT2DispatchThread&) = delete;
    CExportMT2DispatchThread& operator=(const CExportMT2DispatchThread&) = delete;

    static UINT __cdecl DispatchThread(void* param);
    void DoDispatchThread();
    bool PushPostedItem(const T_PostedItem& item);
    bool PopPostedItem(T_PostedItem& item);
    bool DoDispatchItem(const T_PostedItem& item, bool inWorkerThread);

    std::atomic<int> m_bStopping;
    std::vector<CWinThread*> m_workers;
    LockSingle m_lockProcessors;
    std::vector<iExportMT2DispatchThreadProcessor*> m_processors;
    LockSingle m_lockQueue;
    std::list<T_PostedItem> m_queue;
    HANDLE m_hQueueSemaphore;
};
