#pragma once
// CLoadSession: the program signed in and running in this process against the simulated peers,
// with the probes of a load run around it: the real core, hub, quote data manager and main frame
// (as Palvex.exe runs them), a sub-account selected so that the trade view queries its books,
// and the quote server pushing prices of every contract of the service's contract list (the
// trade view's contracts, which the quote data manager registers for pushes with the contracts on
// screen). Used by the soak program (an hour, figures) and by the load test (two minutes,
// checks).
//
// The configuration folder must name the peers and list every market of their fixture (scripts/run
// writes it so; the test writes it itself).
#include "AnswerCounter.h"
#include "ProcessFigures.h"
#include "PushRecorder.h"
#include "QuoteArrivalClock.h"

#include <memory>
#include <string>
#include <vector>

class CMainFrame;
class CPalvexCore;
class CQuoteView;
class QuoteControl;

namespace palvex_load
{
// What one period (a minute) of the run brought.
struct T_LoadPeriod
{
    int index = 0;                       // 1, 2, ...
    T_ProcessFigures figures;            // at the end of the period
    CPushRecorder::T_Period pushes;
    long long recordsPushed = 0;         // price records the quote server pushed meanwhile
    int pushPackets = 0;                 // push packets it sent meanwhile
    long long requests = 0;              // requests the service received, whole run
    long long answers = 0;               // answers the program's listeners heard, whole run
    long long failedAnswers = 0;         // of those, answers that arrived as none
    long long refused = 0;               // requests the service refused, whole run
};

// The monitoring service's side of the answers compared with the program's.
struct T_AnswerBalance
{
    long long requests = 0;
    long long answers = 0;
    long long missing = 0;    // requests without an answer (sum over paths)
    long long surplus = 0;    // answers without a request (sum over paths)
    long long refused = 0;
    std::string detail;       // per path where they differ, and the refused ones
};

class CLoadSession
{
public:
    CLoadSession();
    ~CLoadSession();

    // Starts the program's steps on the configuration in the working folder and signs in with
    // the account, password and code; false with the reason in error.
    bool Start(const std::wstring& account, const std::wstring& password, const std::wstring& code, std::string& error);
    // Runs the program's message loop for ms milliseconds.
    void Run(unsigned long ms);
    // Ends a period: its figures, pushes and answers.
    T_LoadPeriod TakePeriod();
    // Compares the service's requests with the answers heard, waiting up to waitMs for answers
    // still on their way; the balance with the fewest missing answers seen.
    T_AnswerBalance BalanceAnswers(unsigned long waitMs);
    // Stops the quote server's pushes and waits (up to waitMs) until the frame has handed on every
    // record pushed; false when some never came.
    bool StopPushesAndDrain(unsigned long waitMs);
    // Records pushed since the start, and push packets (the quote server's push step).
    long long RecordsPushed() const { return m_recordsPushed; }
    int PushPackets() const { return m_pushPackets; }
    // Closes the frame as the operator would (logout included) and leaves the quote server.
    void Close();

    CPalvexCore& Core() { return *m_pCore; }
    CPushRecorder& Recorder() { return *m_pRecorder; }
    CQuoteView* Board() { return m_pBoard; }
    CMainFrame* Frame() { return m_pFrame; }
    // Contracts the quote server pushes each time (what the program registered).
    long long RecordsPerPush() const { return m_recordsPerPush; }

private:
    bool SignIn(const std::wstring& account, const std::wstring& password, const std::wstring& code, std::string& error);
    bool ConnectQuotes(std::string& error);
    bool OpenFrame(std::string& error);
    void SelectFirstSubAccount();
    // Reads the quote server's log lines since the last read: push packets and their records.
    void ReadQuoteLog();

    CPalvexCore* m_pCore = nullptr;
    std::unique_ptr<CQuoteArrivalClock> m_pClock;
    std::unique_ptr<CPushRecorder> m_pRecorder;
    std::unique_ptr<QuoteControl> m_pQuoteControl;
    CAnswerCounter m_answers;
    CMainFrame* m_pFrame = nullptr;
    CQuoteView* m_pBoard = nullptr;
    int m_periods = 0;
    int m_quoteLogRead = 0;
    long long m_recordsPushed = 0;
    int m_pushPackets = 0;
    long long m_periodRecords = 0;
    int m_periodPackets = 0;
    long long m_recordsPerPush = 0;
};
} // namespace palvex_load
