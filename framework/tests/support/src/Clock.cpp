/*
 * Divides performance-counter ticks by a once-read frequency to get seconds.
 */
#include <fwtest/Clock.h>
#include <windows.h>

namespace fwtest
{
double Now()
{
    static const LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    // Doubles keep the fraction: 15 ticks at 10 per second give 1.5.
    return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}
}
