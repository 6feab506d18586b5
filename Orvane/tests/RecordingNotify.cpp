/*
 * Lets a test thread wait for, and copy out, what the slots append through Keep, with m_mutex
 * guarding both sides.
 */
#include "RecordingNotify.h"

bool CRecordingNotify::WaitFor(size_t count, int timeoutMs)
{
    std::unique_lock<std::mutex> hold(m_mutex);
    return m_changed.wait_for(hold, std::chrono::milliseconds(timeoutMs), [&] { return m_calls.size() >= count; });
}

std::vector<T_Call> CRecordingNotify::Calls()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_calls;
}

std::vector<int> CRecordingNotify::Trace()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_trace;
}
