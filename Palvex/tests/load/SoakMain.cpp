// Soak program (not a test): the program signed in and running in this process for an hour
// while the quote server pushes a price of every contract each second and the monitoring service
// answers every query. scripts/soak prepares the peers with 5,000 contracts and runs it in the run
// folder (beside config/ and the peers' logs):
//
//     scripts/soak [MINUTES (60)] [CONTRACTS (5000)] [HOLDS]
//
// Every minute it prints: the pushes the quote server sent and those the main frame handed on to
// the views, the user-interface thread's lag behind the pushes (arrival to handling; the arrival
// of the contract's latest price in the model, and, exactly, of the sentinel's own push), the time
// from a push's arrival to the paint of its row on the quote board (median, 99th percentile,
// maximum), the most later pushes already in when a push was handed on (more than one: the
// user interface fell behind), rows on screen painted a second and seconds without one, records handed on
// against those sent so far, pushes whose contract went back (out of order), the answers heard
// against the requests the service received, and the process's memory, GDI objects, windows and
// handles.
// At the end it stops the pushes, waits until every record pushed has been handed on, and
// balances requests and answers. Ends with code 0 when nothing was lost or out of order.
#include "LoadSession.h"

#include "app/PalvexCore.h"

#include <fw/Core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

// The framework's windows need the program's application object.
CWinApp g_soakApp(L"palvex_soak");

namespace
{
void PrintDistribution(const char* what, const std::vector<long long>& samples)
{
    const palvex_load::T_Distribution d = palvex_load::Distribute(samples);
    if (d.count == 0)
        std::printf("  %-28s -\n", what);
    else
        std::printf("  %-28s median %lld ms  99th %lld ms  max %lld ms  (%zu samples)\n", what, d.median, d.p99,
                    d.max, d.count);
}

// What the whole run brought, for the figures at its end.
struct T_RunTotals
{
    std::vector<long long> paintLatencyMs;
    std::vector<long long> handledLagMs;
    std::vector<long long> sentinelLagMs;
    int maxPushesBehind = 0;
    long long quietSeconds = 0;   // seconds in which no pushed row on screen was painted
    long long seconds = 0;
};

void PrintPeriod(const palvex_load::T_LoadPeriod& p, int periodSeconds, long long pushedSoFar, long long handedSoFar,
                 T_RunTotals& totals)
{
    const palvex_load::CPushRecorder::T_Period& s = p.pushes;
    std::printf("minute %d: %s\n", p.index, palvex_load::FormatFigures(p.figures).c_str());
    std::printf("  pushed %lld records in %d packets; handed on %lld pushes, %lld real-time prices; out of order %lld\n",
                p.recordsPushed, p.pushPackets, s.pushes, s.prices, s.orderBreaks);
    std::printf("  so far handed on %lld of %lld records sent (%lld not yet)\n", handedSoFar, pushedSoFar,
                pushedSoFar > handedSoFar ? pushedSoFar - handedSoFar : 0);
    PrintDistribution("arrival -> frame handles", s.handledLagMs);
    PrintDistribution("  (the sentinel's own push)", s.sentinelLagMs);
    PrintDistribution("arrival -> row painted", s.paintLatencyMs);
    // One push a second; past about 15,000 contracts a push is more than one packet.
    std::printf("  user interface behind: at most %d later pushes already in when a push was handed on%s\n",
                s.maxPushesBehind, s.maxPushesBehind > 1 ? " (FELL BEHIND)" : "");
    const long long quiet = periodSeconds > static_cast<long long>(s.paintSeconds.size())
                                ? periodSeconds - static_cast<long long>(s.paintSeconds.size())
                                : 0;
    std::printf("  on screen: %lld painted (%.1f a second), %lld overtaken by a later push before a paint; "
                "%lld of %d seconds without a pushed row painted; %lld pushes not timed\n",
                s.painted, s.painted / static_cast<double>(periodSeconds), s.superseded, quiet, periodSeconds,
                s.untraced);
    totals.paintLatencyMs.insert(totals.paintLatencyMs.end(), s.paintLatencyMs.begin(), s.paintLatencyMs.end());
    totals.handledLagMs.insert(totals.handledLagMs.end(), s.handledLagMs.begin(), s.handledLagMs.end());
    totals.sentinelLagMs.insert(totals.sentinelLagMs.end(), s.sentinelLagMs.begin(), s.sentinelLagMs.end());
    totals.maxPushesBehind = std::max(totals.maxPushesBehind, s.maxPushesBehind);
    totals.quietSeconds += quiet;
    totals.seconds += periodSeconds;
    std::printf("  answers heard %lld of %lld requests (%lld arrived as none, %lld refused by the service)\n",
                p.answers, p.requests, p.failedAnswers, p.refused);
    std::fflush(stdout);
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 4)
    {
        std::printf("usage: palvex_soak ACCOUNT PASSWORD CODE [MINUTES]\n");
        return 2;
    }
    const int minutes = argc > 4 ? _wtoi(argv[4]) : 60;
    palvex_load::CLoadSession session;
    std::string error;
    if (!session.Start(argv[1], argv[2], argv[3], error))
    {
        std::printf("FAILED: %s\n", error.c_str());
        return 1;
    }
    std::printf("signed in; frame shown: %s\n", palvex_load::FormatFigures(palvex_load::MeasureProcess()).c_str());
    std::fflush(stdout);

    T_RunTotals totals;
    for (int minute = 1; minute <= minutes; ++minute)
    {
        session.Run(60000);
        const palvex_load::T_LoadPeriod period = session.TakePeriod();
        PrintPeriod(period, 60, session.RecordsPushed(), session.Recorder().TotalPushes(), totals);
        if (minute == 1)
        {
            // A contract on screen is registered twice (attended by the board, and a trade
            // contract), so every packet carries it twice: the first of the two is overtaken.
            std::printf("  (the quote server pushes %lld records a packet; a contract on screen comes twice in each)\n",
                        session.RecordsPerPush());
        }
    }

    std::printf("run of %d minutes under pushes:\n", minutes);
    PrintDistribution("arrival -> frame handles", totals.handledLagMs);
    PrintDistribution("  (the sentinel's own push)", totals.sentinelLagMs);
    PrintDistribution("arrival -> row painted", totals.paintLatencyMs);
    std::printf("  user interface behind: at most %d pushes; %lld of %lld seconds without a pushed row "
                "painted\n",
                totals.maxPushesBehind, totals.quietSeconds, totals.seconds);
    std::fflush(stdout);

    const bool drained = session.StopPushesAndDrain(180000);
    const long long pushed = session.RecordsPushed();
    const long long handled = session.Recorder().TotalPushes();
    const long long outOfOrder = session.Recorder().TotalOrderBreaks();
    const palvex_load::T_AnswerBalance balance = session.BalanceAnswers(20000);
    std::printf("end: pushed %lld records in %d packets, handed on %lld (%s); out of order %lld\n", pushed,
                session.PushPackets(), handled, drained ? "all" : "NOT ALL", outOfOrder);
    std::printf("end: requests %lld, answers %lld, answers lost %lld, answers without a request %lld, refused %lld%s\n",
                balance.requests, balance.answers, balance.missing, balance.surplus, balance.refused,
                balance.detail.c_str());
    std::printf("end: %s\n", palvex_load::FormatFigures(palvex_load::MeasureProcess()).c_str());
    std::fflush(stdout);
    session.Close();
    const bool sound = drained && outOfOrder == 0 && balance.missing == 0 && balance.surplus == 0;
    std::printf("%s\n", sound ? "soak: nothing lost, every push in order" : "soak: FAILED (see above)");
    return sound ? 0 : 1;
}
