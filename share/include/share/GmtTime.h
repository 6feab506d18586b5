#pragma once
// A point in time: signed 64-bit seconds since 1970-01-01 00:00:00 UTC. Every calendar getter
// reads UTC fields; only GetLocalTm deals in local time.
#include <share/ShareApi.h>
#include <share/GmtTimeSpan.h>
#include <time.h>

class SHARE_API CGmtTime
{
public:
    CGmtTime();
    CGmtTime(__int64 seconds);
    CGmtTime(const CGmtTime& other);
    // The fields are read as UTC; dst is accepted for compatibility and has no effect on the
    // result, since a UTC instant has no daylight saving.
    CGmtTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);

    CGmtTime& operator=(const CGmtTime& other);
    CGmtTime& operator=(__int64 seconds);

    // The current time (a point in time, not a tick count).
    static CGmtTime GetTickCount();

    __int64 GetTime() const;
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;   // 1 = Sunday .. 7 = Saturday

    // Broken-down UTC time. A time the runtime rejects (before 1970) reads as an all-zero tm.
    // Without a buffer the result lives in storage the next conversion overwrites.
    tm* GetGmtTm(tm* ptm = nullptr) const;
    // Broken-down local time; null when the runtime rejects the time.
    tm* GetLocalTm(tm* ptm = nullptr) const;

    CGmtTime operator+(CGmtTimeSpan span) const;
    CGmtTime operator-(CGmtTimeSpan span) const;
    CGmtTimeSpan operator-(CGmtTime other) const;
    CGmtTime& operator+=(CGmtTimeSpan span);
    CGmtTime& operator-=(CGmtTimeSpan span);

    int operator==(const CGmtTime& other) const;
    int operator!=(const CGmtTime& other) const;
    int operator<(const CGmtTime& other) const;
    int operator>(const CGmtTime& other) const;
    int operator<=(const CGmtTime& other) const;
    int operator>=(const CGmtTime& other) const;

    __int64 m_time;
};
