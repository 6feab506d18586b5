/*
 * Samples the memory, GDI, USER, window and kernel handle figures of the running process and
 * formats them as one line. MeasureProcess fills a T_ProcessFigures from separate system queries,
 * and a query that yields nothing leaves its field unknown or at its default without spoiling the
 * others. GDI objects have a second source, a handle table read directly from memory when the
 * system call reports zero.
 */
#include "ProcessFigures.h"

#include <psapi.h>
#include <winternl.h>

#include <cstdio>

namespace palvex_load
{
namespace
{
BOOL CALLBACK CountChild(HWND, LPARAM lParam)
{
    ++*reinterpret_cast<long*>(lParam);
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND hWnd, LPARAM lParam)
{
    // EnumWindows visits the top-level windows of other processes too, so the owner's id decides.
    // EnumChildWindows descends to grandchildren by itself; recursing in CountChild would count
    // them twice.
    DWORD process = 0;
    GetWindowThreadProcessId(hWnd, &process);
    if (process == GetCurrentProcessId())
    {
        ++*reinterpret_cast<long*>(lParam);
        EnumChildWindows(hWnd, &CountChild, lParam);
    }
    return TRUE;
}

// One entry of the process's GDI handle table (the table the process environment block points
// to; Windows and Wine lay it out alike on x64).
struct T_GdiHandleEntry
{
    ULONGLONG object;
    USHORT processId;
    USHORT count;
    USHORT unique;
    UCHAR type;
    UCHAR flags;
    ULONGLONG user;
};
static_assert(sizeof(T_GdiHandleEntry) == 24, "x64 layout of a GDI handle entry");

const size_t GdiHandleCount = 65536;
const size_t PebGdiTableOffset = 0xF8;   // x64 process environment block

// GDI objects in use: GetGuiResources where it answers, else the live entries of the table.
long CountGdiObjects()
{
    // Zero can mean failure as well as no objects, so it leads to the table instead of being
    // reported.
    const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (reported != 0)
        return static_cast<long>(reported);
    PROCESS_BASIC_INFORMATION basic = {};
    if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof(basic), nullptr) != 0 ||
        basic.PebBaseAddress == nullptr)
        return -1;
    const BYTE* peb = reinterpret_cast<const BYTE*>(basic.PebBaseAddress);
    // The offset holds only for a 64-bit process; the entry size asserted above keeps the indexing
    // in step with the table.
    const T_GdiHandleEntry* table = *reinterpret_cast<T_GdiHandleEntry* const*>(peb + PebGdiTableOffset);
    if (table == nullptr)
        return -1;
    long live = 0;
    for (size_t i = 0; i < GdiHandleCount; ++i)
        live += table[i].type != 0 ? 1 : 0;
    return live;
}
} // namespace

T_ProcessFigures MeasureProcess()
{
    T_ProcessFigures figures;
    PROCESS_MEMORY_COUNTERS_EX memory = {};
    memory.cb = sizeof(memory);
    if (GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof(memory)))
    {
        figures.workingSetMb = memory.WorkingSetSize / 1048576.0;
        figures.peakWorkingSetMb = memory.PeakWorkingSetSize / 1048576.0;
        // A zero PrivateUsage counts as not reported. Dividing by 1048576 turns 52428800 bytes
        // into 50.0 MB.
        const SIZE_T privateBytes = memory.PrivateUsage != 0 ? memory.PrivateUsage : memory.PagefileUsage;
        figures.privateMb = privateBytes / 1048576.0;
    }
    figures.gdiObjects = CountGdiObjects();
    const DWORD user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    // Zero becomes -1, which makes the load test skip its growth check.
    figures.userObjects = user != 0 ? static_cast<long>(user) : -1;
    EnumWindows(&CountTopLevel, reinterpret_cast<LPARAM>(&figures.windows));
    DWORD handles = 0;
    if (GetProcessHandleCount(GetCurrentProcess(), &handles) && handles != 0)
        figures.kernelHandles = static_cast<long>(handles);
    return figures;
}

std::string FormatFigures(const T_ProcessFigures& f)
{
    // An unknown count prints as a dash, so it cannot be read as a number.
    auto count = [](long value) { return value >= 0 ? std::to_string(value) : std::string("-"); };
    char line[256];
    std::snprintf(line, sizeof(line), "working set %6.1f MB (peak %6.1f)  private %6.1f MB  GDI %s  USER %s  windows %ld  handles %s",
                  f.workingSetMb, f.peakWorkingSetMb, f.privateMb, count(f.gdiObjects).c_str(),
                  count(f.userObjects).c_str(), f.windows, count(f.kernelHandles).c_str());
    return line;
}
} // namespace palvex_load
