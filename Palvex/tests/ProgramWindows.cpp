#include "ProgramWindows.h"

#include <cwchar>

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

BOOL CALLBACK FindProcessWindow(HWND hWnd, LPARAM lParam)
{
    T_FindWindow& find = *reinterpret_cast<T_FindWindow*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(hWnd, &process);
    wchar_t text[128] = {};
    if (process != find.process || !IsWindowVisible(hWnd))
        return TRUE;
    if (find.className != nullptr && (GetClassNameW(hWnd, text, 127) == 0 || wcscmp(text, find.className) != 0))
        return TRUE;
    if (find.title != nullptr && (GetWindowTextW(hWnd, text, 127) == 0 || wcscmp(text, find.title) != 0))
        return TRUE;
    find.found = hWnd;
    return FALSE;
}
} // namespace

HWND WaitForProcessWindow(DWORD process, const wchar_t* className, const wchar_t* title, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < timeoutMs)
    {
        T_FindWindow find = {process, className, title, nullptr};
        EnumWindows(&FindProcessWindow, reinterpret_cast<LPARAM>(&find));
        if (find.found != nullptr)
            return find.found;
        Sleep(50);
    }
    return nullptr;
}
} // namespace palvex_test
