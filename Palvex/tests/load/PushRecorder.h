#pragma once
// CPushRecorder: a view of the program's view list (a second quote board, after the real one) that
// hears every price the main frame hands on, and a hook on the quote board's grid that sees its
// paints. For each pushed price it checks that the contract's pushes come in order (the volume
// of a contract never goes back: the quote server raises it by one a push), counts it, and, when
// the contract's row is on screen, waits for the paint that shows the row: the time from the
// push's arrival (CQuoteArrivalClock) to that paint is one latency sample. The user-interface
// thread's lag (arrival to the frame's handling) is sampled for every push, and how many pushes
// it is behind: when the clock's last sentinel (in every push) is handed on, the pushes merged
// after it (the quote server raises the volume by one a push: the model's volume against the
// volume of the sentinel's first push handed on plus its pushes handed on since).
#include "QuoteArrivalClock.h"

#include "app/ViewList.h"

#include <windows.h>

#include <map>
#include <set>
#include <vector>

class CQuoteDataManager;
class CQuoteView;

namespace palvex_load
{
// Median, 99th percentile and maximum of a set of samples (ms); count 0 when there were none.
struct T_Distribution
{
    size_t count = 0;
    long long median = 0;
    long long p99 = 0;
    long long max = 0;
};
T_Distribution Distribute(std::vector<long long> samples);

class CPushRecorder : public IViewListEntry
{
public:
    // What a period of the run brought (TakePeriod starts the next one).
    struct T_Period
    {
        long long pushes = 0;          // pushed prices the frame handed on
        long long prices = 0;          // real-time prices the frame handed on (coalesced)
        long long orderBreaks = 0;     // pushes whose contract's volume went back
        long long painted = 0;         // pushes on screen whose row was painted
        long long superseded = 0;      // pushes on screen overtaken by the next one before a paint
        long long untraced = 0;        // pushes whose arrival is unknown (not timed)
        int maxPushesBehind = 0;       // most later pushes already in when a push was handed on
        std::set<long long> paintSeconds;      // seconds (UTC) in which a pushed row was painted
        std::vector<long long> handledLagMs;   // arrival -> handled by the frame
        std::vector<long long> sentinelLagMs;  // arrival of the sentinel's own push -> handled
        std::vector<long long> paintLatencyMs; // arrival -> the row painted
    };

    CPushRecorder(CQuoteDataManager& quotes, const CQuoteArrivalClock& clock, CQuoteView& board);
    ~CPushRecorder();

    int GetViewType() const override { return 1; }
    void GetAttendMerchs(CArray<CSmartAttendMerch>&) override {}
    void OnQuoteUpdate(CMerch* merch) override;
    void OnQuoteUpdate(CMerch* merch, T_PushDetail* detail) override;

    T_Period TakePeriod();
    // Over the whole run.
    long long TotalPushes() const { return m_totalPushes; }
    long long TotalOrderBreaks() const { return m_totalOrderBreaks; }
    // Pushes handed on per contract.
    const std::map<CMerch*, long long>& PushesPerContract() const { return m_pushesPerContract; }

private:
    struct T_Waiting
    {
        long long arrival;   // -1: unknown
    };

    static LRESULT CALLBACK GridProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void AfterGridPaint(HRGN painted);
    int VisibleRowOf(CMerch* merch);

    CQuoteDataManager& m_quotes;
    const CQuoteArrivalClock& m_clock;
    CQuoteView& m_board;
    HWND m_hGrid = nullptr;
    WNDPROC m_previousProc = nullptr;
    T_Period m_period;
    long long m_totalPushes = 0;
    long long m_totalOrderBreaks = 0;
    std::map<CMerch*, float> m_lastVolume;
    std::map<CMerch*, long long> m_pushesPerContract;
    std::map<CMerch*, T_Waiting> m_waiting;   // pushes on screen not painted yet
    // The clock's last sentinel: the volume of its first push handed on, and its pushes handed on.
    float m_sentinelFirstVolume = 0;
    long long m_sentinelHandedOn = 0;
};
} // namespace palvex_load
