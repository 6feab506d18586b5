#pragma once
// CUiDispatcher carries work from any thread to the thread that created it (the user-interface
// thread): Post queues a task and posts WM_HUB_DELIVER to a message-only window of that thread,
// whose message loop (a modal dialog's included) then runs the queued tasks in order. Posting
// never waits, so a worker thread cannot block on a busy or waiting user-interface thread.
// While a task runs (e.g. one that shows a message box) the others wait behind it: a task posted
// with a key replaces a queued task of the same key, so work of which only the latest counts
// stays one task however long the wait.
#include <windows.h>

#include <deque>
#include <functional>
#include <mutex>
#include <string>

class CUiDispatcher
{
public:
    // Creates the window on the calling thread, which becomes the thread that runs the tasks.
    CUiDispatcher();
    // Destroys the window; tasks still queued are dropped. Call on the creating thread.
    ~CUiDispatcher();

    // Queues task for the user-interface thread, behind the others; false (task dropped) when
    // the window is gone. A non-empty key drops a queued task of the same key.
    bool Post(std::function<void()> task, const std::string& key = std::string());
    // The number of tasks queued and not yet run.
    size_t PendingCount() const;
    // Runs the queued tasks now; on the user-interface thread only.
    void RunPending();
    // Whether the calling thread is the one that runs the tasks.
    bool IsUiThread() const;
    HWND GetWindow() const { return m_hWnd; }

private:
    CUiDispatcher(const CUiDispatcher&) = delete;
    CUiDispatcher& operator=(const CUiDispatcher&) = delete;
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

    struct T_Task
    {
        std::string key;
        std::function<void()> run;
    };

    HWND m_hWnd = nullptr;
    DWORD m_dwThreadId = 0;
    mutable std::mutex m_mutex;
    std::deque<T_Task> m_tasks;
    bool m_bWakePosted = false;
};
