/*
 * Stands between the quote engine and the quote data manager and notes when each push arrived, so
 * that prices handled or painted later can be timed. After Attach the engine notifies the clock,
 * which passes each callback on to the manager. OnQuoteResponse then reads the sentinels and files
 * the arrival under their stamp and volume, where CPushRecorder looks it up. m_mutex guards the
 * clock's own state and the quote lock guards the prices; OnQuoteResponse never holds both at
 * once.
 */
#include "QuoteArrivalClock.h"

#include "quote/QuoteDataManager.h"

#include <Zephan/RealtimePrice.h>

#include <windows.h>

#include <algorithm>

namespace palvex_load
{
long long NowUtcMs()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const long long ticks = (static_cast<long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return ticks / 10000 - 11644473600000LL;   // 100 ns ticks from 1601 to ms from 1970
}

// Reads the live price, so callers hold the quote lock around it.
long long PriceStampMs(const CMerch* merch)
{
    if (merch == nullptr || merch->m_pRealtimePrice == nullptr)
        return -1;
    const CMsTime& time = merch->m_pRealtimePrice->m_TimeCurrent;
    return time.m_Time.GetTime() * 1000 + time.m_uMillisecond;
}

CQuoteArrivalClock::CQuoteArrivalClock(CQuoteDataManager& quotes) : m_quotes(quotes)
{
}

void CQuoteArrivalClock::Attach()
{
    if (CAbsQuotePluginManager* engine = m_quotes.GetPluginManager())
        engine->SetNotify(this);
}

// Call this before the clock is destroyed: Attach gave the engine a plain pointer to it.
void CQuoteArrivalClock::Detach()
{
    if (CAbsQuotePluginManager* engine = m_quotes.GetPluginManager())
        engine->SetNotify(&m_quotes);
}

void CQuoteArrivalClock::SetSentinels(CMerch* first, CMerch* last)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_pSentinels[0] = first;
    m_pSentinels[1] = last;
}

void CQuoteArrivalClock::OnQuoteResponse()
{
    // Taken before the manager merges the batch, so the merging time counts as lag.
    const long long arrived = NowUtcMs();
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        m_inProgress = arrived;
    }
    m_quotes.OnQuoteResponse();
    CMerch* sentinels[2] = {};
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        sentinels[0] = m_pSentinels[0];
        sentinels[1] = m_pSentinels[1];
    }
    long long stamp = -1;
    float volume = -1;
    {
        std::lock_guard<LockSingle> hold(m_quotes.GetLock());
        // The later of the two stamps wins; without a price on either it stays -1 and no stamp is
        // filed.
        for (CMerch* sentinel : sentinels)
            stamp = std::max(stamp, PriceStampMs(sentinel));
        if (sentinels[1] != nullptr && sentinels[1]->m_pRealtimePrice != nullptr)
            volume = sentinels[1]->m_pRealtimePrice->m_fVolume1;
    }
    std::lock_guard<std::mutex> hold(m_mutex);
    m_inProgress = -1;
    // emplace keeps the first arrival of a repeated volume. The map is sorted, so beyond 600
    // entries the smallest volume goes first.
    if (volume >= 0 && m_volumeArrivals.emplace(volume, arrived).second)
    {
        while (m_volumeArrivals.size() > 600)
            m_volumeArrivals.erase(m_volumeArrivals.begin());
    }
    // The push's later packets name the stamp its first one brought.
    if (stamp < 0 || stamp <= m_lastStamp)
        return;
    m_lastStamp = stamp;
    ++m_stampsSeen;
    m_arrivals[stamp] = arrived;
    // Keeps ten minutes by stamp: a new stamp of 1000000 drops those below 400000.
    while (!m_arrivals.empty() && m_arrivals.begin()->first < stamp - 600000)
        m_arrivals.erase(m_arrivals.begin());
}

void CQuoteArrivalClock::OnServerConnected(int serverId)
{
    m_quotes.OnServerConnected(serverId);
}

void CQuoteArrivalClock::OnServerClosed(int serverId)
{
    m_quotes.OnServerClosed(serverId);
}

// A filed stamp gives its arrival, and one newer than the last filed gives the current batch's, or
// -1 once that batch is done. An older unfiled stamp gives -1.
long long CQuoteArrivalClock::ArrivalOf(long long stampMs) const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    auto found = m_arrivals.find(stampMs);
    if (found != m_arrivals.end())
        return found->second;
    // A price merged from the batch being read now: the sentinel comes later in it.
    return stampMs > m_lastStamp ? m_inProgress : -1;
}

CMerch* CQuoteArrivalClock::LastSentinel() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_pSentinels[1];
}

long long CQuoteArrivalClock::ArrivalOfVolume(float volume) const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    // The match is exact: with a first volume of 500, the recorder's third push looks for 502.
    auto found = m_volumeArrivals.find(volume);
    return found != m_volumeArrivals.end() ? found->second : -1;
}

int CQuoteArrivalClock::StampsSeen() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_stampsSeen;
}
} // namespace palvex_load
