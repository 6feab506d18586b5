// Benchmark (not a test): how long Palvex.exe takes from its start to a visible login dialog,
// under a warm Wine server. Run it beside Palvex.exe in a folder whose config/ names a running
// monitoring service, e.g. the frame tests' folder:
//
//     cd BUILD/testrun/palvex_frame_tests
//     scripts/with-peer Palvex/tests/peer_pair.py -- scripts/wine-run BUILD/bin/palvex_login_bench.exe [RUNS]
//
// Each run is cancelled at the dialog (the process then ends); prints every figure and the median.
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
// Milliseconds from the start of the process to its visible login dialog; -1 when none came.
double TimeToLogin(const std::wstring& program)
{
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    const double start = fwtest::Now();
    if (!CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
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
}

int wmain(int argc, wchar_t** argv)
{
    const int runs = argc > 1 ? _wtoi(argv[1]) : 5;
    const std::wstring program = palvex_test::ProgramPath();

    std::vector<double> figures;
    for (int i = 0; i < runs; ++i)
    {
        const double ms = TimeToLogin(program);
        std::printf("run %d: %.0f ms to the login dialog\n", i + 1, ms);
        if (ms >= 0)
            figures.push_back(ms);
    }
    if (figures.empty())
        return 1;
    std::sort(figures.begin(), figures.end());
    std::printf("start-up to the login dialog: median %.0f ms, best %.0f ms (%zu runs, target 1500 ms)\n",
                figures[figures.size() / 2], figures.front(), figures.size());
    return 0;
}
