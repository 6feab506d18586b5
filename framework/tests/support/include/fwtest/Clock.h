#pragma once
// The benchmarks' clock.

namespace fwtest
{
// Seconds on the performance counter since an unspecified start: differences are durations.
double Now();
}
