/*
 * Compares, truncates and converts times, mostly on UTC calendar fields. The comparisons break
 * both times into fields and test them from the year downwards. DaysFromCivil and CivilFromDays
 * turn dates into day numbers and back, and gm_mktime, IsSameWeek and GetLocalTimeZone rest on
 * that day count. The local day range is found by shifting a time into the zone, cutting it to
 * midnight with SaveDay and shifting it back. The last function maps an interval type to a base
 * interval and a multiple.
 */
#include <share/TimeFuncs.h>
#include <string.h>

namespace
{
tm UtcFields(const CGmtTime& t)
{
    tm fields;
    t.GetGmtTm(&fields);
    return fields;
}

// Rounds towards minus infinity, where the plain division rounds towards zero: -1 by 7 gives -1,
// not 0. Dates before 1970 and negative months depend on this.
__int64 FloorDiv(__int64 a, __int64 b)
{
    __int64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
__int64 DaysFromCivil(__int64 y, int m, int d)
{
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    const __int64 era = FloorDiv(y, 400);
    const __int64 yoe = y - era * 400;
    // The days before the month, with March as 0: for April, (153 * 1 + 2) / 5 gives 31.
    const __int64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const __int64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 moves the zero point to 1970-01-01. For that date era
    // is 4 and doe 135080, and 584388 + 135080 - 719468 gives 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, with the same years starting in March.
void CivilFromDays(__int64 z, __int64& y, int& m, int& d)
{
    z += 719468;
    const __int64 era = FloorDiv(z, 146097);
    const __int64 doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. On the last day of an era, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the correction it would be 400.
    const __int64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const __int64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const __int64 mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted in the year before, so the calendar year is one higher.
    y = yoe + era * 400 + (m <= 2);
}
}

unsigned long IsSameYear(const CGmtTime& t1, const CGmtTime& t2)
{
    return UtcFields(t1).tm_year == UtcFields(t2).tm_year;
}

unsigned long IsSameMonth(const CGmtTime& t1, const CGmtTime& t2)
{
    tm a = UtcFields(t1), b = UtcFields(t2);
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon;
}

unsigned long IsSameDay(const CGmtTime& t1, const CGmtTime& t2)
{
    tm a = UtcFields(t1), b = UtcFields(t2);
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

unsigned long IsSameHour(const CGmtTime& t1, const CGmtTime& t2)
{
    tm a = UtcFields(t1), b = UtcFields(t2);
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour;
}

unsigned long IsSameMinute(const CGmtTime& t1, const CGmtTime& t2)
{
    return IsSameHour(t1, t2) && UtcFields(t1).tm_min == UtcFields(t2).tm_min;
}

// The blocks start at multiples of five minutes: 10:05 and 10:09 match, while 10:04 and 10:05 do
// not, although they are closer.
unsigned long IsSame5Min(const CGmtTime& t1, const CGmtTime& t2)
{
    if (!IsSameHour(t1, t2))
        return 0;
    const int blockStart = UtcFields(t1).tm_min / 5 * 5;
    const int m2 = UtcFields(t2).tm_min;
    return m2 >= blockStart && m2 <= blockStart + 4;
}

unsigned long IsSameWeek(const CGmtTime& t1, const CGmtTime& t2)
{
    tm a = UtcFields(t1), b = UtcFields(t2);
    const __int64 days = DaysFromCivil(b.tm_year + 1900, b.tm_mon + 1, b.tm_mday)
                         - DaysFromCivil(a.tm_year + 1900, a.tm_mon + 1, a.tm_mday);
    if (days <= -7 || days >= 7)
        return 0;
    // Weeks start on Sunday, as tm_wday does. Within one week the weekdays differ by as much as
    // the dates. From Saturday to the next Sunday the dates differ by 1 but the weekdays by -6, so
    // the week has changed.
    return (b.tm_wday - a.tm_wday) == days;
}

void SaveMinute(CGmtTime& t)
{
    const int second = t.GetSecond();
    if (second != 0)
        t -= CGmtTimeSpan(0, 0, 0, second);
}

// Cuts the time down to midnight UTC in place. GetLocalDayGmtRange gets local midnight from it by
// shifting the time first.
void SaveDay(CGmtTime& t)
{
    tm f = UtcFields(t);
    if (f.tm_hour != 0 || f.tm_min != 0 || f.tm_sec != 0)
        t -= CGmtTimeSpan(0, f.tm_hour, f.tm_min, f.tm_sec);
}

// Both values are seconds, compared by whole days of 86400: 86399 and 86400 give -1.
long CompareByDay(unsigned int a, unsigned int b)
{
    const unsigned int da = a / 86400u, db = b / 86400u;
    if (da > db)
        return 1;
    if (da < db)
        return -1;
    return 0;
}

unsigned long MaybeFaultTime(const CGmtTime& t)
{
    static const CGmtTime lowest(1971, 1, 1, 0, 0, 0, -1);
    static const CGmtTime highest(2037, 1, 1, 0, 0, 0, -1);
    // The two limits themselves already count as faulty.
    return t <= lowest || t >= highest;
}

unsigned long MaybeFaultTime(const CMsTime& t)
{
    if (t.m_uMillisecond >= 1000)
        return 1;
    return MaybeFaultTime(t.m_Time);
}

long GetLocalTimeZone()
{
    __time64_t zero = 0;
    tm utc, local;
    tm* p = _gmtime64(&zero);
    if (!p)
        return 0;
    // Copied at once, because the runtime's _localtime64 reuses the buffer that _gmtime64
    // returned.
    utc = *p;
    p = _localtime64(&zero);
    if (!p)
        return 0;
    local = *p;
    long hours = local.tm_hour - utc.tm_hour;
    // At time zero a zone west of UTC is still on 31 December 1969. Five hours west, the hours
    // give 19 - 0 = 19, and the earlier date takes off 24, leaving -5. Day numbers are compared
    // because the day of the month would put 31 after 1.
    const long localDay = DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const long utcDay = DaysFromCivil(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
    if (localDay < utcDay)
        hours -= 24;
    else if (localDay > utcDay)
        hours += 24;
    return hours;
}

// Computed from the fields themselves: going through the local conversion and adding the zone
// offset back is off by the daylight-saving hour and wrong for zones with half hours.
__int64 gm_mktime(tm* ptm)
{
    if (!ptm)
        return -1;
    __int64 year = static_cast<__int64>(ptm->tm_year) + 1900;
    __int64 month = ptm->tm_mon;
    // Months outside 0 to 11 carry into the year: month -1 becomes December of the year before.
    year += FloorDiv(month, 12);
    month -= FloorDiv(month, 12) * 12;
    // Counting from the first of the month lets tm_mday run over: day 0 is the last day of the
    // month before.
    const __int64 days = DaysFromCivil(year, static_cast<int>(month) + 1, 1) + ptm->tm_mday - 1;
    const __int64 seconds = days * 86400 + static_cast<__int64>(ptm->tm_hour) * 3600
                            + static_cast<__int64>(ptm->tm_min) * 60 + ptm->tm_sec;

    // Write back the normalised fields, as the runtime's mktime does.
    const __int64 day = FloorDiv(seconds, 86400);
    const __int64 secOfDay = seconds - day * 86400;
    __int64 y;
    int m, d;
    CivilFromDays(day, y, m, d);
    ptm->tm_year = static_cast<int>(y - 1900);
    ptm->tm_mon = m - 1;
    ptm->tm_mday = d;
    ptm->tm_hour = static_cast<int>(secOfDay / 3600);
    ptm->tm_min = static_cast<int>(secOfDay / 60 % 60);
    ptm->tm_sec = static_cast<int>(secOfDay % 60);
    // The remainder of day + 4 by 7, kept within 0 to 6 for days before 1970 as well: day -5 gives
    // -1 + 7 = 6, a Saturday.
    ptm->tm_wday = static_cast<int>(FloorDiv(day + 4, 7) * -7 + day + 4);  // 1970-01-01 was a Thursday
    ptm->tm_yday = static_cast<int>(day - DaysFromCivil(y, 1, 1));
    ptm->tm_isdst = 0;
    return seconds;
}

// Returns 1 for the local day, or 0 when the local conversion fails and the UTC day of t is used
// instead.
unsigned long GetLocalDayGmtRange(CGmtTime t, CGmtTime& dayStart, CGmtTime& dayEnd)
{
    unsigned long result = 0;
    tm local;
    if (t.GetLocalTm(&local))
    {
        const long zone = _timezone;  // seconds west of UTC, standard time
        // Eight hours east of UTC the zone is -28800: 20:00 UTC becomes 04:00 of the next day, is
        // cut to 00:00 and goes back to 16:00 UTC.
        CGmtTime shifted(t.GetTime() - zone);
        SaveDay(shifted);
        dayStart = CGmtTime(shifted.GetTime() + zone);
        result = 1;
    }
    else
    {
        dayStart = t;
        SaveDay(dayStart);
    }
    // The end is the last second of the day, not the start of the next one.
    dayEnd = dayStart + CGmtTimeSpan(0, 23, 59, 59);
    return result;
}

// A return of 0 leaves baseInterval and multiple at 1 and klineBase untouched, so callers need the
// result before they use klineBase.
unsigned long GetTimeIntervalInfo(long count1, long count2, E_NodeTimeInterval type,
                                  E_NodeTimeInterval& baseInterval, E_KLineTypeBase& klineBase,
                                  long& multiple)
{
    baseInterval = static_cast<E_NodeTimeInterval>(1);
    multiple = 1;
    auto set = [&](int base, int kline, long mul) {
        baseInterval = static_cast<E_NodeTimeInterval>(base);
        klineBase = static_cast<E_KLineTypeBase>(kline);
        multiple = mul;
        return 1ul;
    };
    switch (static_cast<int>(type))
    {
    case 0: return set(0, 0, 1);
    case 1: return set(1, 1, 1);
    case 2: return set(2, 2, 1);
    case 3: return set(2, 2, 3);
    case 4: return set(2, 2, 6);
    case 5: return set(5, 3, 1);
    case 6:
        if (count1 <= 0)
            return 0;
        // Multiples of 60 are also multiples of 5, so they are tested first: 120 gives base 5
        // times 2, 15 gives base 2 times 3, and 7 gives base 0 times 7.
        if (count1 % 60 == 0)
            return set(5, 3, count1 / 60);
        if (count1 % 5 == 0)
            return set(2, 2, count1 / 5);
        return set(0, 0, count1);
    case 7:
        if (count2 <= 0)
            return 0;
        return set(1, 1, count2);
    case 8: return set(1, 1, 6);
    case 9: return set(9, 1, 30);
    case 10: return set(9, 1, 90);
    case 11: return set(9, 1, 4380);
    case 12: return set(5, 3, 3);
    case 13: return set(5, 3, 4);
    default: return 0;
    }
}
