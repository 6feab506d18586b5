#pragma once
// Finding the windows of another process (Palvex.exe started by a test or a benchmark).
#include <windows.h>

namespace palvex_test
{
// A visible top-level window of the process with the class and title given (null: any), waiting
// up to timeoutMs; null when none came.
HWND WaitForProcessWindow(DWORD process, const wchar_t* className, const wchar_t* title, DWORD timeoutMs);
} // namespace palvex_test
