// Benchmark (not a test): how long Palvex.exe takes from its start to a visible login dialog,
// beside a bare Win32 dialog program (palvex_bare_dialog.exe) started the same way, by this
// process, in the same Wine prefix and on the same display. scripts/startbench runs it in a run
// folder whose config/ names the simulated services; by hand, beside Palvex.exe in such a folder:
//
//     cd BUILD/testrun/palvex_frame_tests
//     scripts/with-peer Palvex/tests/peer_pair.py -- scripts/wine-run BUILD/bin/palvex_login_bench.exe [RUNS]
//
// The two programs take turns; each run is cancelled at its dialog (the process then ends).
// Prints every figure, the medians and their ratio.
#include "ProgramWindows.h"

#include <fwtest/Clock.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// Milliseconds from the start of the process to its visible dialog; -1 when none came.
double TimeToDialog(const std::wstring& program)
{
    PROCESS_INFORMATION process = {};
    const double start = fwtest::Now();
    if (!palvex_test::StartProgram(program, process))
        return -1;
    double elapsed = -1;
    while (fwtest::Now() - start < 20.0)
    {
        if (HWND dialog = palvex_test::FindProcessWindow(process.dwProcessId, L"#32770", nullptr))
        {
            elapsed = (fwtest::Now() - start) * 1000.0;
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            break;
        }
        Sleep(5);
    }
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return elapsed;
}

// A program in this program's own folder.
std::wstring Beside(const wchar_t* name)
{
    const std::wstring palvex = palvex_test::ProgramPath();
    return palvex.substr(0, palvex.find_last_of(L"\\/") + 1) + name;
}

double Median(std::vector<double> figures)
{
    std::sort(figures.begin(), figures.end());
    return figures[figures.size() / 2];
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : 5;
    const std::wstring program = palvex_test::ProgramPath();
    const std::wstring bare = Beside(L"palvex_bare_dialog.exe");

    // Each program once untimed: the first start of an image maps its DLLs into the cache.
    TimeToDialog(bare);
    TimeToDialog(program);

    std::vector<double> palvexFigures;
    std::vector<double> bareFigures;
    for (int i = 0; i < runs; ++i)
    {
        const double bareMs = TimeToDialog(bare);
        const double palvexMs = TimeToDialog(program);
        std::printf("run %d: Palvex %.0f ms to the login dialog, bare dialog program %.0f ms\n", i + 1, palvexMs,
                    bareMs);
        std::fflush(stdout);
        if (palvexMs >= 0)
            palvexFigures.push_back(palvexMs);
        if (bareMs >= 0)
            bareFigures.push_back(bareMs);
    }
    if (palvexFigures.empty() || bareFigures.empty())
    {
        std::printf("no dialog came (Palvex %zu of %d runs, bare %zu)\n", palvexFigures.size(), runs,
                    bareFigures.size());
        return 1;
    }
    const double palvexMedian = Median(palvexFigures);
    const double bareMedian = Median(bareFigures);
    std::printf("start-up to the login dialog: Palvex median %.0f ms (best %.0f), bare dialog program median %.0f ms "
                "(best %.0f), ratio %.2f (goal 2.00; %zu runs)\n",
                palvexMedian, *std::min_element(palvexFigures.begin(), palvexFigures.end()), bareMedian,
                *std::min_element(bareFigures.begin(), bareFigures.end()),
                bareMedian > 0 ? palvexMedian / bareMedian : 0.0, palvexFigures.size());
    return 0;
}
