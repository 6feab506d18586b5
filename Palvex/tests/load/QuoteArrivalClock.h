#pragma once
// CQuoteArrivalClock: stands between the quote plug-in manager and the quote data manager as the
// manager's notifier, passes every call on, and notes when each batch of quote answers arrived
// (the socket thread calls OnQuoteResponse once a packet is read whole). After each batch it
// reads the time of two sentinel contracts' prices, which every push carries: that is the push's
// own time stamp (the server's clock), so a pushed price can later be traced to its arrival. A push
// of more contracts than one packet holds comes in several packets: the sentinels are the model's
// first and last contracts, so that the push's first packet names it too.
#include <Zephan/AbsQuotePluginManager.h>

#include <map>
#include <mutex>

class CMerch;
class CQuoteDataManager;

namespace palvex_load
{
// Milliseconds since 1970 (UTC) of this machine's clock, the clock of the quote server's stamps.
long long NowUtcMs();
// The time stamp (UTC ms) of the contract's stored price, or -1; hold the quote lock.
long long PriceStampMs(const CMerch* merch);

class CQuoteArrivalClock : public CAbsCQuotePluginManagerNotify
{
public:
    explicit CQuoteArrivalClock(CQuoteDataManager& quotes);

    // Puts itself between the manager's plug-in manager and the manager (Detach undoes it).
    void Attach();
    void Detach();
    // The contracts whose price time names the push a batch brought.
    void SetSentinels(CMerch* first, CMerch* last);

    void OnQuoteResponse() override;
    void OnServerConnected(int serverId) override;
    void OnServerClosed(int serverId) override;

    // When the push stamped `stampMs` arrived (UTC ms), or -1 when no batch brought it.
    long long ArrivalOf(long long stampMs) const;
    // The contract whose price closes the model (in every push).
    CMerch* LastSentinel() const;
    // When the last sentinel's volume became `volume` (UTC ms; the quote server raises it by one
    // a push, price answers keep it), or -1 when no batch brought it.
    long long ArrivalOfVolume(float volume) const;
    // Batches that brought a new sentinel price (pushes, and price answers naming the sentinel).
    int StampsSeen() const;

private:
    CQuoteDataManager& m_quotes;
    mutable std::mutex m_mutex;
    CMerch* m_pSentinels[2] = {};
    long long m_lastStamp = -1;
    long long m_inProgress = -1;                 // arrival of the batch being read, or -1
    int m_stampsSeen = 0;
    std::map<long long, long long> m_arrivals;   // stamp -> arrival, the last ten minutes
    std::map<float, long long> m_volumeArrivals; // last sentinel's volume -> arrival, likewise
};
} // namespace palvex_load
