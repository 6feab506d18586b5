// Benchmark (not a test): Palvex.exe started, signed in and closed again, round after round,
// against the peers of the run folder (scripts/closebench prepares them and runs it there):
//
//     palvex_close_bench ACCOUNT PASSWORD CODE [ROUNDS (20)] [close|start]
//
// Each round starts Palvex.exe, waits for its login dialog, signs in through it as the operator
// would (clicking the login button again every 2 s while it sends nothing: it refuses until the
// service's contract list is in), and closes the frame with WM_CLOSE. "close" first waits until the quote server pushes
// prices to the program (the push registration runs on a 20 s timer) and lets a few pushes come,
// then prints the time from WM_CLOSE to the end of the process; "start" closes once the frame has
// shown and the service has heard the frame's first requests. Every round prints what it reached:
// requests the service heard before the login dialog (the handshake's), the login dialog, the
// frame, requests after the sign-in, pushes, and the time to the end. The last lines count the
// rounds that reached each step and the closes that ended within 3 s.
#include "ProgramWindows.h"
#include "SimPeer.h"
#include "dialogs/LoginDlg.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A close that ends the process within this many ms is in time.
const DWORD CloseGoalMs = 3000;
// How long a round waits for the process to end before it is killed.
const DWORD CloseGiveUpMs = 30000;

// The monitoring service's port, as scripts/run wrote it into the run folder's configuration.
std::string ServicePort()
{
    std::ifstream config("config/ServerInfo.xml");
    std::string line;
    while (std::getline(config, line))
    {
        if (line.find("<HttpServer>") == std::string::npos && line.find("ServerIp=\"http") == std::string::npos)
            continue;
        const size_t at = line.find("ServerPort=\"");
        if (at != std::string::npos)
            return std::to_string(std::atoi(line.c_str() + at + 12));
    }
    return std::string();
}

// Requests the monitoring service has heard since it started (to one path, or to all).
long long ServiceRequests(const char* path = nullptr)
{
    Json::Value counts;
    Json::Reader().parse(sim::Control("counts"), counts);
    long long sum = 0;
    for (const std::string& name : counts["requests"].getMemberNames())
    {
        if (path == nullptr || name == path)
            sum += counts["requests"][name].asInt64();
    }
    return sum;
}

const char* const LoginPath = "/monitor/user/login";
// The login button refuses while the service's contract list is still on its way (a big
// answer with many contracts): the operator clicks again.
const DWORD ClickAgainMs = 2000;

void TypeText(HWND hWnd, const wchar_t* text)
{
    for (const wchar_t* c = text; *c != 0; ++c)
        SendMessageW(hWnd, WM_CHAR, *c, 1);
}

struct T_Round
{
    long long requestsBeforeLogin = 0;
    bool loginDialog = false;
    int clicks = 0;            // clicks on the login button until it sent the login
    DWORD loginSentMs = 0;     // from the login dialog to the login sent
    bool signedIn = false;
    long long requestsAfterSignIn = 0;
    bool pushed = false;
    bool ended = false;
    DWORD closeMs = 0;
    DWORD exitCode = 0;
};

const char* YesNo(bool yes)
{
    return yes ? "yes" : "NO";
}

T_Round RunRound(const wchar_t* account, const wchar_t* password, const wchar_t* code, bool waitForPushes)
{
    T_Round round;
    const long long requestsAtStart = ServiceRequests();
    const int pushesAtStart = palvex_test::CountLogLines("quote.log", "wire=251 kind=2");
    PROCESS_INFORMATION process = {};
    if (!palvex_test::StartProgram(palvex_test::ProgramPath(), process))
        return round;

    HWND frame = nullptr;
    const HWND login = palvex_test::WaitForProcessWindow(process.dwProcessId, L"#32770", nullptr, 60000);
    round.requestsBeforeLogin = ServiceRequests() - requestsAtStart;
    round.loginDialog = login != nullptr;
    if (login != nullptr)
    {
        Sleep(1000);   // the verification picture arrives
        const DWORD shown = GetTickCount() - 1000;
        const long long requestsAtLogin = ServiceRequests();
        const long long loginsBefore = ServiceRequests(LoginPath);
        TypeText(GetDlgItem(login, CDlgMonitorLogin::IdEditAccount), account);
        TypeText(GetDlgItem(login, CDlgMonitorLogin::IdEditPassword), password);
        TypeText(GetDlgItem(login, CDlgMonitorLogin::IdEditValidCode), code);
        bool sent = false;
        while (!sent && GetTickCount() - shown < 60000 && IsWindow(login))
        {
            // The "登录" button's middle, as the frame tests click it.
            PostMessageW(login, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(564, 396));
            PostMessageW(login, WM_LBUTTONUP, 0, MAKELPARAM(564, 396));
            ++round.clicks;
            sent = palvex_test::WaitUntil([&] { return ServiceRequests(LoginPath) > loginsBefore; }, ClickAgainMs, 100);
        }
        round.loginSentMs = GetTickCount() - shown;
        if (sent)
            frame = palvex_test::WaitForProcessWindow(process.dwProcessId, nullptr, L"监控端 1.0.0.0", 60000);
        round.signedIn = frame != nullptr;
        if (frame != nullptr)
        {
            // The login itself is one request; the frame's queries follow it.
            palvex_test::WaitUntil([&] { return ServiceRequests() > requestsAtLogin + 1; }, 20000, 200);
            round.requestsAfterSignIn = ServiceRequests() - requestsAtLogin;
        }
    }
    if (frame != nullptr && waitForPushes)
    {
        round.pushed = palvex_test::WaitUntil(
            [&] { return palvex_test::CountLogLines("quote.log", "wire=251 kind=2") > pushesAtStart; }, 60000, 250);
        Sleep(3000);   // a few pushes on their way while the frame closes
    }
    if (frame != nullptr)
    {
        const DWORD start = GetTickCount();
        PostMessageW(frame, WM_CLOSE, 0, 0);
        round.ended = WaitForSingleObject(process.hProcess, CloseGiveUpMs) == WAIT_OBJECT_0;
        round.closeMs = GetTickCount() - start;
    }
    if (!round.ended)
    {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 10000);
    }
    GetExitCodeProcess(process.hProcess, &round.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return round;
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 4)
    {
        std::printf("usage: palvex_close_bench ACCOUNT PASSWORD CODE [ROUNDS] [close|start]\n");
        return 2;
    }
    const int rounds = argc > 4 ? _wtoi(argv[4]) : 20;
    const bool closeUnderPushes = argc <= 5 || std::wstring(argv[5]) != L"start";
    const std::string port = ServicePort();
    if (port.empty())
    {
        std::printf("FAILED: no service port in config/ServerInfo.xml\n");
        return 1;
    }
    _putenv_s("PALVEX_PEER_PORT", port.c_str());

    int dialogs = 0, clickedAgain = 0, signedIn = 0, requesting = 0, pushed = 0, ended = 0, inTime = 0;
    std::vector<DWORD> closeTimes;
    for (int r = 1; r <= rounds; ++r)
    {
        const T_Round round = RunRound(argv[1], argv[2], argv[3], closeUnderPushes);
        dialogs += round.loginDialog ? 1 : 0;
        clickedAgain += round.clicks > 1 ? 1 : 0;
        signedIn += round.signedIn ? 1 : 0;
        requesting += round.signedIn && round.requestsAfterSignIn > 1 ? 1 : 0;
        pushed += round.pushed ? 1 : 0;
        ended += round.ended ? 1 : 0;
        inTime += round.ended && round.closeMs <= CloseGoalMs ? 1 : 0;
        if (round.signedIn)
            closeTimes.push_back(round.closeMs);
        std::printf("round %d: requests before the login dialog %lld, login dialog %s, login sent after %d click%s "
                    "(%lu ms after the dialog), signed in %s, requests after sign-in %lld, pushes %s, ",
                    r, round.requestsBeforeLogin, YesNo(round.loginDialog), round.clicks, round.clicks == 1 ? "" : "s",
                    round.loginSentMs, YesNo(round.signedIn), round.requestsAfterSignIn,
                    closeUnderPushes ? YesNo(round.pushed) : "-");
        if (!round.signedIn)
            std::printf("not closed (killed), exit code %lu\n", round.exitCode);
        else if (round.ended)
            std::printf("ended %lu ms after WM_CLOSE%s, exit code %lu\n", round.closeMs,
                        round.closeMs <= CloseGoalMs ? "" : " (LATE)", round.exitCode);
        else
            std::printf("NOT ENDED within %lu ms of WM_CLOSE (killed)\n", CloseGiveUpMs);
        std::fflush(stdout);
    }
    std::sort(closeTimes.begin(), closeTimes.end());
    std::printf("start-ups: %d of %d showed the login dialog, %d signed in, %d signed in and sent the frame's "
                "requests; %d needed another click (the contract list not in yet)\n",
                dialogs, rounds, signedIn, requesting, clickedAgain);
    if (closeUnderPushes)
        std::printf("pushes: %d of %d rounds were pushed prices before the close\n", pushed, rounds);
    if (!closeTimes.empty())
        std::printf("close: %d of %d ended within %lu ms of WM_CLOSE (%d ended at all); min %lu ms, median %lu ms, "
                    "max %lu ms\n",
                    inTime, rounds, CloseGoalMs, ended, closeTimes.front(), closeTimes[closeTimes.size() / 2],
                    closeTimes.back());
    std::fflush(stdout);
    return 0;
}
