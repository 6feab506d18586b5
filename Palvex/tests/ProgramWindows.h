#pragma once
// Palvex.exe started by a test or a benchmark as another process: where it is, and finding its
// windows.
#include <windows.h>

#include <string>

namespace palvex_test
{
// Palvex.exe in this program's own folder.
std::wstring ProgramPath();

// A visible top-level window of the process with the class and title given (null: any); null
// when there is none now.
HWND FindProcessWindow(DWORD process, const wchar_t* className, const wchar_t* title);

// A visible top-level window of the process with the class and title given (null: any), waiting
// up to timeoutMs; null when none came.
HWND WaitForProcessWindow(DWORD process, const wchar_t* className, const wchar_t* title, DWORD timeoutMs);
} // namespace palvex_test
