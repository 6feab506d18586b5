/*
 * Keeps a moment as a 64-bit count of seconds since the start of 1970 in UTC and breaks it into
 * calendar fields on request. Arithmetic and comparisons work on that count alone. The field
 * getters all go through GetGmtTm and so give UTC; only GetLocalTm applies the local time zone.
 */
#include <share/GmtTime.h>
#include <share/TimeFuncs.h>
#include <string.h>

namespace
{
// Stands in for the result of a UTC conversion the runtime rejects.
tm g_zeroTm;

void CopyTm(tm* dst, const tm* src)
{
    memcpy(dst, src, sizeof(tm));
}
}

CGmtTime::CGmtTime() : m_time(0) {}
CGmtTime::CGmtTime(__int64 seconds) : m_time(seconds) {}
CGmtTime::CGmtTime(const CGmtTime& other) : m_time(other.m_time) {}

// Takes the full year, the month from 1 to 12 and the day of the month.
CGmtTime::CGmtTime(int year, int month, int day, int hour, int minute, int second, int dst)
{
    // These days are computed directly, without dst. 1970-01-02 01:00:00 gives 86400 + 3600 =
    // 90000. Day 0 means 31 December 1969: the unsigned product wraps, and the cast to int turns
    // it into -86400 plus the time of day.
    if (year == 1970 && month == 1 && day >= 0 && day <= 28)
    {
        unsigned int v = static_cast<unsigned int>(day - 1) * 86400u + static_cast<unsigned int>(hour) * 3600u
                         + static_cast<unsigned int>(minute) * 60u + static_cast<unsigned int>(second);
        m_time = static_cast<int>(v);
        return;
    }
    tm fields;
    memset(&fields, 0, sizeof(fields));
    fields.tm_sec = second;
    fields.tm_min = minute;
    fields.tm_hour = hour;
    fields.tm_mday = day;
    // A tm counts months from 0 and years from 1900, so March 2024 becomes 2 and 124.
    fields.tm_mon = month - 1;
    fields.tm_year = year - 1900;
    fields.tm_isdst = dst;
    m_time = gm_mktime(&fields);
}

CGmtTime& CGmtTime::operator=(const CGmtTime& other)
{
    m_time = other.m_time;
    return *this;
}

CGmtTime& CGmtTime::operator=(__int64 seconds)
{
    m_time = seconds;
    return *this;
}

// Gives the current time in whole seconds, not the milliseconds since system start that the
// Windows function of this name returns.
CGmtTime CGmtTime::GetTickCount()
{
    return CGmtTime(_time64(nullptr));
}

__int64 CGmtTime::GetTime() const { return m_time; }

// Never returns null. Without ptm the result points into storage that later conversions reuse, so
// it should be read or copied at once.
tm* CGmtTime::GetGmtTm(tm* ptm) const
{
    __time64_t t = m_time;
    tm* result = _gmtime64(&t);
    if (!result)
    {
        // Cleared on each use, since an earlier caller got a writable pointer to it. GetYear then
        // gives 1900, GetMonth 1 and GetDay 0.
        memset(&g_zeroTm, 0, sizeof(g_zeroTm));
        result = &g_zeroTm;
    }
    if (ptm)
    {
        CopyTm(ptm, result);
        return ptm;
    }
    return result;
}

// Unlike GetGmtTm, this returns null when the conversion fails, even if ptm was given, and leaves
// ptm unfilled.
tm* CGmtTime::GetLocalTm(tm* ptm) const
{
    __time64_t t = m_time;
    tm* result = _localtime64(&t);
    if (!result)
        return nullptr;
    if (ptm)
    {
        CopyTm(ptm, result);
        return ptm;
    }
    return result;
}

// The getters read into a buffer of their own so that concurrent callers never share storage.
int CGmtTime::GetYear() const { tm t; return GetGmtTm(&t)->tm_year + 1900; }
int CGmtTime::GetMonth() const { tm t; return GetGmtTm(&t)->tm_mon + 1; }
int CGmtTime::GetDay() const { tm t; return GetGmtTm(&t)->tm_mday; }
int CGmtTime::GetHour() const { tm t; return GetGmtTm(&t)->tm_hour; }
int CGmtTime::GetMinute() const { tm t; return GetGmtTm(&t)->tm_min; }
int CGmtTime::GetSecond() const { tm t; return GetGmtTm(&t)->tm_sec; }
// Sunday is 1 and Saturday 7; 1970-01-01, a Thursday, gives 4 + 1 = 5.
int CGmtTime::GetDayOfWeek() const { tm t; return GetGmtTm(&t)->tm_wday + 1; }

CGmtTime CGmtTime::operator+(CGmtTimeSpan span) const { return CGmtTime(m_time + span.m_timeSpan); }
CGmtTime CGmtTime::operator-(CGmtTimeSpan span) const { return CGmtTime(m_time - span.m_timeSpan); }
// The span is negative when other is the later time.
CGmtTimeSpan CGmtTime::operator-(CGmtTime other) const { return CGmtTimeSpan(m_time - other.m_time); }
CGmtTime& CGmtTime::operator+=(CGmtTimeSpan span) { m_time += span.m_timeSpan; return *this; }
CGmtTime& CGmtTime::operator-=(CGmtTimeSpan span) { m_time -= span.m_timeSpan; return *this; }

int CGmtTime::operator==(const CGmtTime& other) const { return m_time == other.m_time; }
int CGmtTime::operator!=(const CGmtTime& other) const { return m_time != other.m_time; }
int CGmtTime::operator<(const CGmtTime& other) const { return m_time < other.m_time; }
int CGmtTime::operator>(const CGmtTime& other) const { return m_time > other.m_time; }
int CGmtTime::operator<=(const CGmtTime& other) const { return m_time <= other.m_time; }
int CGmtTime::operator>=(const CGmtTime& other) const { return m_time >= other.m_time; }
