/*
 * Runs closures on one thread through a hidden message-only window. Post queues a task under the
 * mutex and sends a wake-up if none is outstanding; WindowProc then finds the object in the
 * window's user data and has RunPending drain the queue. The mutex also covers the wake flag and
 * the clearing of the window handle.
 */
#include "hub/UiDispatcher.h"

#include "PalvexMessages.h"

#include <algorithm>

namespace
{

const wchar_t WindowClassName[] = L"PalvexUiDispatcher";

void RegisterWindowClass(WNDPROC proc)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = WindowClassName;
    RegisterClassW(&wc); // fails harmlessly when already registered
}

} // namespace

CUiDispatcher::CUiDispatcher()
    : m_dwThreadId(GetCurrentThreadId())
{
    RegisterWindowClass(&CUiDispatcher::WindowProc);
    m_hWnd = CreateWindowExW(0, WindowClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    if (m_hWnd != nullptr)
        SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

CUiDispatcher::~CUiDispatcher()
{
    HWND hWnd = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        hWnd = m_hWnd;
        // Cleared under the lock, so a later Post returns false before it touches the queue.
        m_hWnd = nullptr;
        m_tasks.clear();
    }
    if (hWnd != nullptr)
    {
        // With the user data zeroed, a wake-up handled from here on finds no object to call.
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
        DestroyWindow(hWnd);
    }
}

bool CUiDispatcher::Post(std::function<void()> task, const std::string& key)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_hWnd == nullptr)
        return false;
    if (!key.empty())
    {
        // The newer task goes behind the others, as if the older one had never been queued.
        auto older = std::find_if(m_tasks.begin(), m_tasks.end(), [&key](const T_Task& queued) { return queued.key == key; });
        if (older != m_tasks.end())
            m_tasks.erase(older);
    }
    m_tasks.push_back({key, std::move(task)});
    // One wake-up message covers every task queued before it is handled.
    if (!m_bWakePosted)
    {
        if (!PostMessageW(m_hWnd, WM_HUB_DELIVER, 0, 0))
        {
            // The lock is still held, so the back of the queue is the task just added.
            m_tasks.pop_back();
            return false;
        }
        m_bWakePosted = true;
    }
    return true;
}

void CUiDispatcher::RunPending()
{
    for (;;)
    {
        std::function<void()> task;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            if (m_tasks.empty())
            {
                // Reset under the same lock that saw the queue empty: a task posted earlier is
                // picked up by this loop, a later one sends its own wake-up.
                m_bWakePosted = false;
                return;
            }
            // Taken off the queue before it runs, so a nested RunPending goes on with the next
            // task.
            task = std::move(m_tasks.front().run);
            m_tasks.pop_front();
        }
        // Run without the queue's lock: a task may show a box or post again.
        task();
    }
}

size_t CUiDispatcher::PendingCount() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_tasks.size();
}

bool CUiDispatcher::IsUiThread() const
{
    return GetCurrentThreadId() == m_dwThreadId;
}

LRESULT CALLBACK CUiDispatcher::WindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_HUB_DELIVER)
    {
        if (CUiDispatcher* self = reinterpret_cast<CUiDispatcher*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA)))
            self->RunPending();
        return 0;
    }
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}
