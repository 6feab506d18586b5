#pragma once
// The memory and handle figures of this process, as the load runs print them every minute.
#include <windows.h>

#include <string>

namespace palvex_load
{
struct T_ProcessFigures
{
    double workingSetMb = 0;
    double peakWorkingSetMb = 0;
    double privateMb = 0;        // private bytes (Wine reports the private commit as page-file use)
    long gdiObjects = -1;        // GDI objects of this process; -1 where the system does not tell
    long userObjects = -1;       // USER objects as the system reports them; -1 where it does not
    long windows = 0;            // windows of this process, top-level and child
    long kernelHandles = -1;     // kernel handles; -1 where the system does not tell
};

T_ProcessFigures MeasureProcess();
// One line: "working set ... private ... GDI ... USER ... windows ... handles ...".
std::string FormatFigures(const T_ProcessFigures& figures);
} // namespace palvex_load
