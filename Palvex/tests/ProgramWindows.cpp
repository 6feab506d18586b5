/*
 * Starts a separate program, polls the desktop for its windows and counts matching lines in a log
 * file. A window search is one EnumWindows pass: a struct on the caller's stack carries the wanted
 * process, class and title in and the match out. The waiting form repeats that pass until it
 * yields a window or the time runs out. StartProgram leaves the process running and its two
 * handles with the caller.
 */
#include "ProgramWindows.h"

#include <cwchar>
#include <fstream>
#include <string>

namespace palvex_test
{
namespace
{
struct T_FindWindow
{
    DWORD process;
    const wchar_t* className;   // null: any
    const wchar_t* title;       // null: any
    HWND found;
};

BOOL CALLBACK MatchProcessWindow(HWND hWnd, LPARAM lParam)
{
    T_FindWindow& find = *reinterpret_cast<T_FindWindow*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(hWnd, &process);
    wchar_t text[128] = {};
    if (process != find.process || !IsWindowVisible(hWnd))
        return TRUE;
    // At most 126 characters are copied, so a longer class or title is cut and cannot match.
    if (find.className != nullptr && (GetClassNameW(hWnd, text, 127) == 0 || wcscmp(text, find.className) != 0))
        return TRUE;
    if (find.title != nullptr && (GetWindowTextW(hWnd, text, 127) == 0 || wcscmp(text, find.title) != 0))
        return TRUE;
    find.found = hWnd;
    return FALSE;
}
} // namespace

std::wstring ProgramPath()
{
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring path = self;
    // For C:\t\a.exe the last separator is at 4, so the first 5 characters stay. With no
    // separator, npos + 1 wraps to 0 and the bare file name is left.
    return path.substr(0, path.find_last_of(L"\\/") + 1) + L"Palvex.exe";
}

HWND FindProcessWindow(DWORD process, const wchar_t* className, const wchar_t* title)
{
    T_FindWindow find = {process, className, title, nullptr};
    EnumWindows(&MatchProcessWindow, reinterpret_cast<LPARAM>(&find));
    return find.found;
}

bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs, DWORD everyMs)
{
    for (const DWORD start = GetTickCount(); !done(); Sleep(everyMs))
    {
        // The unsigned difference stays right when the tick count wraps to zero.
        if (GetTickCount() - start >= timeoutMs)
            return false;
    }
    return true;
}

HWND WaitForProcessWindow(DWORD process, const wchar_t* className, const wchar_t* title, DWORD timeoutMs)
{
    HWND found = nullptr;
    WaitUntil([&]() { return (found = FindProcessWindow(process, className, title)) != nullptr; }, timeoutMs);
    return found;
}

int CountLogLines(const char* path, const char* text)
{
    std::ifstream log(path);
    std::string line;
    int count = 0;
    while (std::getline(log, line))
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

bool StartProgram(const std::wstring& program, PROCESS_INFORMATION& process)
{
    // CreateProcessW may write into the command line, so it gets a buffer of its own.
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    process = PROCESS_INFORMATION{};
    return CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process) != FALSE;
}
} // namespace palvex_test
