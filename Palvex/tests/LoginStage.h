#pragma once
// What the window tests of the login and the frame share: the start-up steps of the program run
// in the test process against both simulated peers (tests/peer_pair.py), and a script of steps
// run inside a modal loop.
#include "app/PalvexCore.h"

#include <fwtest/GdiplusSession.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace palvex_test
{
// The configuration folder of an installation, naming the two peers (the quote server's port
// from the file quote.port that peer_pair.py writes).
void WritePeerConfig();

// The application's start-up steps before the login: quote side, files, handshake, first
// requests; waits until the market data is cached. One per process (the quote plug-in manager
// is a process-wide object). Writes the configuration folder first (WritePeerConfig).
CPalvexCore& StartedCore();
// The same steps on the configuration folder already in the working folder (a run folder that
// scripts/run prepared); ready tells whether the handshake, the market data and the
// verification picture came. Later calls (and StartedCore) answer the same core.
CPalvexCore& StartCore(bool* ready = nullptr);

// Steps run one after the other from a thread timer (every 50 ms), so they run inside whatever
// message loop is active (a dialog's modal loop). A step answers true when it is done; a step
// that is not done within the time limit fails the test and ends the script.
class CModalScript
{
public:
    using Step = std::function<bool()>;
    CModalScript& Then(const std::string& name, Step step);
    // Starts the timer; onTimeout runs once when a step times out (to end the loop).
    void Start(std::function<void()> onTimeout, DWORD stepLimitMs = 20000);
    bool Finished() const { return m_next >= m_steps.size(); }
    bool TimedOut() const { return m_timedOut; }
    ~CModalScript();

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD);
    void RunDue();

    std::vector<std::pair<std::string, Step>> m_steps;
    size_t m_next = 0;
    DWORD m_stepStarted = 0;
    DWORD m_limit = 0;
    UINT_PTR m_timer = 0;
    bool m_timedOut = false;
    bool m_running = false;
    std::function<void()> m_onTimeout;
};

// A left click at a point of the window's client area, as the mouse would send it.
void ClickClient(HWND hWnd, POINT point);
// Characters typed into a control.
void TypeText(HWND hWnd, const wchar_t* text);
} // namespace palvex_test
