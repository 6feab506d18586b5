/*
 * Hands posted items to registered processors on two worker threads. A post appends a processor
 * and a parameter to a locked queue and raises a semaphore; a worker waits on that semaphore,
 * takes the front item and calls Process. InitInstance must come before posting, as there is no
 * semaphore until then. UnInit ends the workers and dispatches what is left on the calling thread.
 */
#include <share/ExportMT2DispatchThread.h>
#include <fw/Core.h>
#include <algorithm>

namespace
{
// The semaphore's highest count: once 10000 counts are pending, further posts are refused.
const LONG MaxQueued = 10000;
// The longest an idle worker waits before it looks at m_bStopping again.
const DWORD PollMs = 100;
const int WorkerCount = 2;
}

CExportMT2DispatchThread& CExportMT2DispatchThread::Instance()
{
    static CExportMT2DispatchThread instance;
    return instance;
}

CExportMT2DispatchThread::CExportMT2DispatchThread() : m_bStopping(0), m_hQueueSemaphore(nullptr)
{
}

CExportMT2DispatchThread::~CExportMT2DispatchThread()
{
    UnInit();
}

bool CExportMT2DispatchThread::InitInstance()
{
    // A second call while workers exist must not replace the semaphore they wait on. After UnInit
    // the list is empty, so the dispatcher can be started again.
    if (!m_workers.empty())
        return true;
    m_bStopping = 0;
    m_hQueueSemaphore = CreateSemaphoreW(nullptr, 0, MaxQueued, nullptr);
    for (int i = 0; i < WorkerCount; ++i)
    {
        // Started suspended: a worker that ended before automatic deletion was switched off
        // would delete the object this list keeps.
        CWinThread* thread = AfxBeginThread(&CExportMT2DispatchThread::DispatchThread, this,
                                            THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
        if (thread)
        {
            thread->m_bAutoDelete = FALSE;
            m_workers.push_back(thread);
            thread->ResumeThread();
        }
    }
    return true;
}

// Must not be called from inside Process on a worker, because that worker would then wait for its
// own end.
void CExportMT2DispatchThread::UnInit()
{
    // Set before the workers are woken, so that they leave their loop and new posts are turned
    // away.
    m_bStopping = 1;
    if (!m_workers.empty())
    {
        std::vector<HANDLE> handles;
        for (CWinThread* thread : m_workers)
            handles.push_back(thread->m_hThread);
        // One count for each worker ends its wait at once instead of after up to 100 ms.
        if (m_hQueueSemaphore)
            ReleaseSemaphore(m_hQueueSemaphore, static_cast<LONG>(handles.size()), nullptr);
        // The workers must have ended before their thread objects are deleted and the semaphore is
        // closed; an item being processed is finished first.
        WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), TRUE, INFINITE);
        for (CWinThread* thread : m_workers)
            delete thread;
        m_workers.clear();
    }
    if (m_hQueueSemaphore)
    {
        CloseHandle(m_hQueueSemaphore);
        m_hQueueSemaphore = nullptr;
    }
    std::list<T_PostedItem> left;
    {
        // Swapping the queue out keeps the lock short, so Process runs below without it.
        std::lock_guard<LockSingle> hold(m_lockQueue);
        left.swap(m_queue);
    }
    for (const T_PostedItem& item : left)
        DoDispatchItem(item, false);
}

// Ignores null and duplicates. The list only borrows the pointer and never deletes the processor.
void CExportMT2DispatchThread::AddProcessor(iExportMT2DispatchThreadProcessor* processor)
{
    if (!processor)
        return;
    std::lock_guard<LockSingle> hold(m_lockProcessors);
    if (std::find(m_processors.begin(), m_processors.end(), processor) == m_processors.end())
        m_processors.push_back(processor);
}

// Items still queued for this processor are dropped when their turn comes, because DoDispatchItem
// looks it up again.
void CExportMT2DispatchThread::RemoveProcessor(iExportMT2DispatchThreadProcessor* processor)
{
    std::lock_guard<LockSingle> hold(m_lockProcessors);
    m_processors.erase(std::remove(m_processors.begin(), m_processors.end(), processor), m_processors.end());
}

void CExportMT2DispatchThread::RemoveAllProcessor()
{
    std::lock_guard<LockSingle> hold(m_lockProcessors);
    m_processors.clear();
}

bool CExportMT2DispatchThread::Post2DispatchThread(iExportMT2DispatchThreadProcessor* processor, long param)
{
    if (m_bStopping)
        return false;
    return PushPostedItem(T_PostedItem{processor, param});
}

UINT __cdecl CExportMT2DispatchThread::DispatchThread(void* param)
{
    static_cast<CExportMT2DispatchThread*>(param)->DoDispatchThread();
    return 0;
}

void CExportMT2DispatchThread::DoDispatchThread()
{
    while (!m_bStopping)
    {
        T_PostedItem item;
        if (PopPostedItem(item))
            DoDispatchItem(item, true);
    }
}

bool CExportMT2DispatchThread::PushPostedItem(const T_PostedItem& item)
{
    if (!m_hQueueSemaphore)
        return false;
    // Counting and appending under one lock: a worker woken by the count always finds the item.
    std::lock_guard<LockSingle> hold(m_lockQueue);
    // Raised before the append: if the semaphore is full, the call fails and the queue stays
    // unchanged.
    if (!ReleaseSemaphore(m_hQueueSemaphore, 1, nullptr))
        return false;
    m_queue.push_back(item);
    return true;
}

bool CExportMT2DispatchThread::PopPostedItem(T_PostedItem& item)
{
    if (!m_hQueueSemaphore || WaitForSingleObject(m_hQueueSemaphore, PollMs) != WAIT_OBJECT_0)
        return false;
    std::lock_guard<LockSingle> hold(m_lockQueue);
    // UnInit raises the count without adding items, so a successful wait can still meet an empty
    // queue.
    if (m_queue.empty())
        return false;
    item = m_queue.front();
    m_queue.pop_front();
    return true;
}

bool CExportMT2DispatchThread::DoDispatchItem(const T_PostedItem& item, bool inWorkerThread)
{
    if (!item.pProcessor)
        return false;
    // The pointer is only compared until it is found in the list. The lock ends before Process, so
    // a slow processor holds up neither the other worker nor registration.
    bool registered;
    {
        std::lock_guard<LockSingle> hold(m_lockProcessors);
        registered = std::find(m_processors.begin(), m_processors.end(), item.pProcessor) != m_processors.end();
    }
    if (!registered)
        return false;
    item.pProcessor->Process(inWorkerThread, item.param);
    return true;
}
