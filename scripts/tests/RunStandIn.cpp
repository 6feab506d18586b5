// Stands in for Palvex.exe in the run script's tests (PALVEX_RUN_PROGRAM): it writes what it
// sees into "stand-in.txt" of its working folder, then waits until the file named by its first
// argument appears there (at most two minutes) and ends with status 0.
//   palvex_run_stand_in STOP_FILE
#include <windows.h>

#include <cstdio>

namespace
{
const DWORD WaitLimitMs = 120000;

// A variable of the environment Wine hands on from Linux; "" when it is not set.
void WriteVariable(FILE* file, const wchar_t* name)
{
    wchar_t value[1024] = L"";
    GetEnvironmentVariableW(name, value, 1024);
    fwprintf(file, L"%ls=%ls\n", name, value);
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2)
    {
        fwprintf(stderr, L"usage: palvex_run_stand_in STOP_FILE\n");
        return 2;
    }
    wchar_t folder[MAX_PATH] = L"";
    GetCurrentDirectoryW(MAX_PATH, folder);
    FILE* file = _wfopen(L"stand-in.part", L"w");
    if (file == nullptr)
        return 3;
    fwprintf(file, L"folder=%ls\n", folder);
    WriteVariable(file, L"WINEPREFIX");
    WriteVariable(file, L"DISPLAY");
    fclose(file);
    // Renamed when complete: a reader never sees half the file.
    MoveFileW(L"stand-in.part", L"stand-in.txt");

    for (DWORD waited = 0; GetFileAttributesW(argv[1]) == INVALID_FILE_ATTRIBUTES; waited += 100)
    {
        if (waited >= WaitLimitMs)
            return 4;
        Sleep(100);
    }
    return 0;
}
