#pragma once
// CUiDispatcher carries work from any thread to the thread that created it (the user-interface
// thread): Post queues a task and posts WM_HUB_DELIVER to a message-only window of that thread,
// whose message loop (a modal dialog's included) then runs the queued tasks in order. Posting
// never waits, so a worker thread cannot block on a busy or waiting user-interface thread.
#include <windows.h>

#include <deque>
#include <functional>
#include <mutex>

class CUiDispatcher
{
public:
    // Creates the window on the calling thread, which becomes the thread that runs the tasks.
    CUiDispatcher();
    // Destroys the window; tasks still queued are dropped. Call on the creating thread.
    ~CUiDispatcher();

    // Queues task for the user-interface thread; false (task dropped) when the window is gone.
    bool Post(std::function<void()> task);
    // Runs the queued tasks now; on the user-interface thread only.
    void RunPending();
    // Whether the calling thread is the one that runs the tasks.
    bool IsUiThread() const;
    HWND GetWindow() const { return m_hWnd; }

private:
    CUiDispatcher(const CUiDispatcher&) = delete;
    CUiDispatcher& operator=(const CUiDispatcher&) = delete;
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd = nullptr;
    DWORD m_dwThreadId = 0;
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
    bool m_bWakePosted = false;
};
