#pragma once
// Palvex.exe started by a test or a benchmark as another process: where it is, finding its
// windows, and reading its peers' logs.
#include <windows.h>

#include <functional>
#include <string>

namespace palvex_test
{
// Palvex.exe in this program's own folder.
std::wstring ProgramPath();

// Starts the program (its path quoted as the command line); false when it could not be started.
bool StartProgram(const std::wstring& program, PROCESS_INFORMATION& process);

// A visible top-level window of the process with the class and title given (null: any); null
// when there is none now.
HWND FindProcessWindow(DWORD process, const wchar_t* className, const wchar_t* title);

// Asks `done` every everyMs until it says yes or timeoutMs has passed (asked at least once); no
// messages are pumped: for windows of another process. Whether it said yes.
bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs, DWORD everyMs = 50);

// A visible top-level window of the process with the class and title given (null: any), waiting
// up to timeoutMs; null when none came.
HWND WaitForProcessWindow(DWORD process, const wchar_t* className, const wchar_t* title, DWORD timeoutMs);

// Lines of a peer's log (a file in the working folder) that contain text; 0 when it cannot be read.
int CountLogLines(const char* path, const char* text);
} // namespace palvex_test
