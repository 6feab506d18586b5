#pragma once
// A signed duration in whole seconds, the companion of CGmtTime.
#include <share/ShareApi.h>
#include <windows.h>

class SHARE_API CGmtTimeSpan
{
public:
    CGmtTimeSpan();
    CGmtTimeSpan(__int64 seconds);
    CGmtTimeSpan(const CGmtTimeSpan& other);
    // Computed in 32-bit arithmetic, as callers have always relied on.
    CGmtTimeSpan(long days, int hours, int minutes, int seconds);

    CGmtTimeSpan& operator=(const CGmtTimeSpan& other);
    CGmtTimeSpan operator+(const CGmtTimeSpan& other) const;
    CGmtTimeSpan operator-(const CGmtTimeSpan& other) const;
    CGmtTimeSpan& operator+=(const CGmtTimeSpan& other);
    CGmtTimeSpan& operator-=(const CGmtTimeSpan& other);

    int operator==(const CGmtTimeSpan& other) const;
    int operator!=(const CGmtTimeSpan& other) const;
    int operator<(const CGmtTimeSpan& other) const;
    int operator>(const CGmtTimeSpan& other) const;
    int operator<=(const CGmtTimeSpan& other) const;
    int operator>=(const CGmtTimeSpan& other) const;

    // Whole units, truncated toward zero; the part getters of a negative span are <= 0.
    long GetDays() const;
    long GetTotalHours() const;
    long GetTotalMinutes() const;
    long GetTotalSeconds() const;
    int GetHours() const;
    int GetMinutes() const;
    int GetSeconds() const;

    __int64 m_timeSpan;
};
