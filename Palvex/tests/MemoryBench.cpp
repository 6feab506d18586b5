// Benchmark (not a test): the memory and GUI handles of the signed-in program while the quote
// server pushes prices. scripts/membench prepares the peers with many contracts and runs it in the
// run folder (beside config/ and the peers' logs):
//
//     scripts/membench [CONTRACTS] [PUSH SECONDS]
//
// It starts Palvex.exe from its own folder, signs it in through the login dialog with the account,
// password and code given, and prints the working set, private bytes and handle counts at the
// login dialog (the start-up has loaded the markets and contracts from the quote server by then),
// at sign-in (frame shown), once prices are pushed (the quote view's rows are registered for
// pushes by a 20 s timer), and every ten seconds of pushes after that, while it shows the markets'
// tabs in turn, each scrolled to its last contract; then the working set after the first minute of
// pushes and its growth a minute since. Ends the program by closing its frame and prints how long
// it took to end.
// Wine reports no private bytes nor GUI resources of another process; scripts/membench adds the
// figures of the Wine process from /proc to each line.
#include "ProgramWindows.h"
#include "dialogs/LoginDlg.h"
#include "views/QuoteView.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
// Windows of the process, top-level and child: what the USER handle count mostly is, counted
// here too because Wine may not report GUI resources of another process.
BOOL CALLBACK CountChild(HWND, LPARAM lParam)
{
    ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}

struct T_Count
{
    DWORD process;
    int windows;
};

BOOL CALLBACK CountTopLevel(HWND hWnd, LPARAM lParam)
{
    T_Count& count = *reinterpret_cast<T_Count*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(hWnd, &process);
    if (process == count.process)
    {
        ++count.windows;
        EnumChildWindows(hWnd, &CountChild, reinterpret_cast<LPARAM>(&count.windows));
    }
    return TRUE;
}

// A GUI resource count, or "-" where the system does not report it (Wine answers 0).
std::string GuiCount(HANDLE process, DWORD which)
{
    const DWORD count = GetGuiResources(process, which);
    return count != 0 ? std::to_string(count) : std::string("-");
}

// Prints the figures and returns the working set in MB.
double PrintFigures(const char* point, const PROCESS_INFORMATION& process)
{
    PROCESS_MEMORY_COUNTERS_EX memory = {};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(process.hProcess, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof(memory));
    // Wine leaves PrivateUsage empty and reports the private commit as the page-file usage.
    const SIZE_T privateBytes = memory.PrivateUsage != 0 ? memory.PrivateUsage : memory.PagefileUsage;
    T_Count count = {process.dwProcessId, 0};
    EnumWindows(&CountTopLevel, reinterpret_cast<LPARAM>(&count));
    std::printf("%-24s working set %6.1f MB (peak %6.1f)  private bytes %6.1f MB  GDI %s  USER %s  windows %d\n",
                point, memory.WorkingSetSize / 1048576.0, memory.PeakWorkingSetSize / 1048576.0,
                privateBytes / 1048576.0, GuiCount(process.hProcess, GR_GDIOBJECTS).c_str(),
                GuiCount(process.hProcess, GR_USEROBJECTS).c_str(), count.windows);
    std::fflush(stdout);
    Sleep(1000);   // scripts/membench reads the process's /proc figures meanwhile
    return memory.WorkingSetSize / 1048576.0;
}


bool WaitForLog(const char* path, const char* text, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < timeoutMs)
    {
        if (palvex_test::CountLogLines(path, text) > 0)
            return true;
        Sleep(200);
    }
    return false;
}

void TypeText(HWND hWnd, const wchar_t* text)
{
    for (const wchar_t* c = text; *c != 0; ++c)
        SendMessageW(hWnd, WM_CHAR, *c, 1);
}

// The quote view's tab strip: the child of the frame with the tab id whose parent also holds the
// quote grid.
struct T_FindChild
{
    int id;
    HWND found;
};

BOOL CALLBACK FindQuoteTabs(HWND hWnd, LPARAM lParam)
{
    T_FindChild& find = *reinterpret_cast<T_FindChild*>(lParam);
    if (GetDlgCtrlID(hWnd) == find.id && GetDlgItem(GetParent(hWnd), CQuoteView::GridId) != nullptr)
    {
        find.found = hWnd;
        return FALSE;
    }
    return TRUE;
}

// Shows market tab `tab` of the quote view (by a click where the tab strip lays it out) and
// scrolls its grid to the last row, as an operator browsing every contract would.
void BrowseMarket(HWND frame, int tab)
{
    T_FindChild find = {CQuoteView::TabId, nullptr};
    EnumChildWindows(frame, &FindQuoteTabs, reinterpret_cast<LPARAM>(&find));
    if (find.found == nullptr)
        return;
    RECT strip = {};
    GetClientRect(find.found, &strip);
    const LPARAM at = MAKELPARAM(61 + 121 * tab, strip.bottom / 2);
    PostMessageW(find.found, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(find.found, WM_LBUTTONUP, 0, at);
    PostMessageW(GetDlgItem(GetParent(find.found), CQuoteView::GridId), WM_VSCROLL, SB_BOTTOM, 0);
}

int Fail(const char* what, const PROCESS_INFORMATION& process)
{
    std::printf("FAILED: %s\n", what);
    PrintFigures("at the failure", process);
    TerminateProcess(process.hProcess, 1);
    return 1;
}
}

int wmain(int argc, wchar_t** argv)
{
    if (argc < 4)
    {
        std::printf("usage: palvex_memory_bench ACCOUNT PASSWORD CODE [PUSH SECONDS]\n");
        return 2;
    }
    const int pushSeconds = argc > 4 ? _wtoi(argv[4]) : 60;
    PROCESS_INFORMATION process = {};
    if (!palvex_test::StartProgram(palvex_test::ProgramPath(), process))
    {
        std::printf("FAILED: cannot start Palvex.exe (%lu)\n", GetLastError());
        return 1;
    }

    HWND login = palvex_test::WaitForProcessWindow(process.dwProcessId, L"#32770", nullptr, 30000);
    if (login == nullptr)
        return Fail("no login dialog within 30 s", process);
    Sleep(1000);   // the verification picture arrives
    PrintFigures("login dialog", process);   // the quote side has its contracts by now
    TypeText(GetDlgItem(login, CDlgMonitorLogin::IdEditAccount), argv[1]);
    TypeText(GetDlgItem(login, CDlgMonitorLogin::IdEditPassword), argv[2]);
    TypeText(GetDlgItem(login, CDlgMonitorLogin::IdEditValidCode), argv[3]);
    // The "登录" button's middle, as the frame tests click it.
    PostMessageW(login, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(564, 396));
    PostMessageW(login, WM_LBUTTONUP, 0, MAKELPARAM(564, 396));
    const DWORD signInStart = GetTickCount();

    HWND frame = palvex_test::WaitForProcessWindow(process.dwProcessId, nullptr, L"监控端 1.0.0.0", 60000);
    if (frame == nullptr)
        return Fail("no main frame within 60 s of the login", process);
    std::printf("frame shown %lu ms after the login click\n", GetTickCount() - signInStart);
    PrintFigures("signed in (frame shown)", process);

    // The push registration runs on a 20 s timer; the first push follows within a second.
    if (!WaitForLog("quote.log", "wire=251 kind=2", 60000))
        return Fail("no price push within 60 s", process);
    Sleep(2000);   // the answers are read and the views filled
    std::printf("prices pushed %lu ms after the login click\n", GetTickCount() - signInStart);
    PrintFigures("prices pushed", process);

    // Each ten seconds another market's contracts are shown, scrolled to the end.
    double minuteOne = -1;
    double last = -1;
    int lastSecond = 0;
    for (int second = 10; second <= pushSeconds; second += 10)
    {
        BrowseMarket(frame, second / 10 % 5);
        Sleep(10000);
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0)
            return Fail("the program ended during the pushes", process);
        char point[64];
        std::snprintf(point, sizeof(point), "after %d s of pushes", second);
        last = PrintFigures(point, process);
        lastSecond = second;
        if (second == 60)
            minuteOne = last;
    }
    std::printf("price pushes sent by the quote server: %d\n", palvex_test::CountLogLines("quote.log", "wire=251 kind=2"));
    if (minuteOne >= 0 && lastSecond > 60)
        std::printf("working set after minute 1 %.1f MB, after %d s %.1f MB: growth %+.2f MB a minute after minute 1\n",
                    minuteOne, lastSecond, last, (last - minuteOne) * 60.0 / (lastSecond - 60));
    else if (minuteOne >= 0)
        std::printf("working set after minute 1 %.1f MB (push longer than 60 s for its growth)\n", minuteOne);

    const DWORD closeStart = GetTickCount();
    PostMessageW(frame, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0)
        return Fail("the program did not end within 30 s of closing its frame", process);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    std::printf("Palvex.exe ended with code %lu %lu ms after its frame was closed\n", code,
                GetTickCount() - closeStart);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::printf("target: 150 MB\n");
    return 0;
}
