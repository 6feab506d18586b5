/*
 * Checks UTC time values, spans, millisecond times and the calendar helpers built on them, mostly
 * through tables of inputs with worked results. Many tests first set a time zone through
 * TimeZoneScope, because the main risk is local time leaking into a UTC result. Expected instants
 * are written as k2020 plus days, hours and minutes, so that each can be recalculated by hand.
 * Boundaries are tested from both sides, and times before 1970 have cases of their own because the
 * runtime's conversions refuse them.
 */
#include <gtest/gtest.h>
#include <share/TimeFuncs.h>
#include "TimeZoneScope.h"

namespace
{
// The weekday matters to the week and day-of-week cases below.
const __int64 k2020 = 1577836800;  // 2020-01-01 00:00:00 UTC, a Wednesday
}

// The calendar constructor must give the same UTC instant whatever the local zone, including
// zones with daylight saving and half-hour offsets.
struct CalendarCase
{
    int year, month, day, hour, minute, second;
    __int64 expected;
};

TEST(CalendarConstructor, GivesUtcSecondsInEveryZone)
{
    // Expected values follow from the fields alone: January 2nd 03:04:05 is 86400 + 3 * 3600 + 4 *
    // 60 + 5 = 97445. Day 0 is the day before the 1st, hence -86400; it must not be mistaken for
    // an error value.
    const CalendarCase cases[] = {
        {1970, 1, 2, 3, 4, 5, 97445},
        {1970, 1, 0, 0, 0, 0, -86400},
        {1970, 1, 1, 0, 0, 0, 0},
        {2020, 1, 1, 0, 0, 0, k2020},
        {2020, 7, 1, 0, 0, 0, 1593561600},    // inside daylight saving in EST5EDT
        {2020, 3, 8, 7, 30, 0, 1583652600},   // the hour that EST5EDT skips, read as UTC
        {1971, 1, 1, 0, 0, 0, 31536000},
        {2037, 1, 1, 0, 0, 0, 2114380800},
        {2020, 2, 29, 23, 59, 59, 1583020799},
        {2020, 13, 1, 0, 0, 0, 1609459200},   // month 13 normalises to January 2021
        {1969, 12, 31, 23, 0, 0, -3600},
    };
    // In these zone strings the sign is reversed: "CST-8" lies eight hours east of UTC and "EST5"
    // five hours west. A third part, as in "EST5EDT", adds daylight saving.
    for (const char* zone : {"CST-8", "EST5", "EST5EDT", "IST-5:30", "UTC0"})
    {
        TimeZoneScope tz(zone);
        for (const CalendarCase& c : cases)
        {
            CGmtTime t(c.year, c.month, c.day, c.hour, c.minute, c.second, -1);
            EXPECT_EQ(c.expected, t.GetTime()) << zone << " " << c.year << "-" << c.month << "-" << c.day
                                               << " " << c.hour << ":" << c.minute;
            // The last argument is the daylight saving flag. UTC has none, so claiming 1 may not
            // shift the result by an hour.
            CGmtTime withDst(c.year, c.month, c.day, c.hour, c.minute, c.second, 1);
            EXPECT_EQ(c.expected, withDst.GetTime()) << zone << " dst flag 1";
        }
    }
}

TEST(CalendarConstructor, GmMktimeNormalisesFields)
{
    TimeZoneScope tz("EST5EDT");
    tm fields = {};
    fields.tm_year = 120;
    fields.tm_mon = 0;
    fields.tm_mday = 32;  // February 1st
    fields.tm_hour = 25;  // and one more day and an hour
    fields.tm_isdst = 1;
    // January 32nd is February 1st, and hour 25 carries on to February 2nd, 01:00: k2020 + 32 *
    // 86400 + 3600. The normalised date, the weekday, the day of the year and a cleared daylight
    // saving flag are written back into the caller's record.
    EXPECT_EQ(1580605200, gm_mktime(&fields));
    EXPECT_EQ(120, fields.tm_year);
    EXPECT_EQ(1, fields.tm_mon);
    EXPECT_EQ(2, fields.tm_mday);
    EXPECT_EQ(1, fields.tm_hour);
    EXPECT_EQ(0, fields.tm_wday);  // 2020-02-02 was a Sunday
    EXPECT_EQ(32, fields.tm_yday);
    EXPECT_EQ(0, fields.tm_isdst);
}

TEST(LocalTimeZone, WholeHoursEastAndWest)
{
    // The result counts hours east of UTC, so its sign is opposite to the one in the zone string.
    // EST5EDT gives -5, its standard offset, whatever the season in which the test runs.
    struct { const char* zone; long hours; } cases[] = {
        {"CST-8", 8}, {"EST5", -5}, {"EST5EDT", -5}, {"UTC0", 0}, {"JST-9", 9}, {"HST10", -10},
    };
    for (auto& c : cases)
    {
        TimeZoneScope tz(c.zone);
        EXPECT_EQ(c.hours, GetLocalTimeZone()) << c.zone;
    }
}

TEST(GmtTime, UtcGettersAndRejectedTimes)
{
    // Eight hours off UTC, so a getter that read local time would return 21 instead of 13.
    TimeZoneScope tz("CST-8");
    CGmtTime t(k2020 + 13 * 3600 + 14 * 60 + 15);
    EXPECT_EQ(2020, t.GetYear());
    EXPECT_EQ(1, t.GetMonth());
    EXPECT_EQ(1, t.GetDay());
    EXPECT_EQ(13, t.GetHour());
    EXPECT_EQ(14, t.GetMinute());
    EXPECT_EQ(15, t.GetSecond());
    // Days count from Sunday as 1, so Wednesday is 4.
    EXPECT_EQ(4, t.GetDayOfWeek());

    tm local = {};
    ASSERT_EQ(&local, t.GetLocalTm(&local));
    EXPECT_EQ(21, local.tm_hour);

    // Before 1970 the runtime's UTC conversion refuses: the getters read the all-zero record.
    CGmtTime early(-10);
    // A zeroed record reads as year 0 + 1900, month 0 + 1 and weekday 0 + 1, but day 0 without an
    // offset. Day 0 is thus the visible sign of a refused time.
    EXPECT_EQ(1900, early.GetYear());
    EXPECT_EQ(1, early.GetMonth());
    EXPECT_EQ(0, early.GetDay());
    EXPECT_EQ(0, early.GetHour());
    EXPECT_EQ(1, early.GetDayOfWeek());
    tm buffer;
    EXPECT_EQ(&buffer, early.GetGmtTm(&buffer));
    EXPECT_EQ(0, buffer.tm_year);
    // Without a buffer the UTC form still returns a record, a zeroed one, for a refused time. The
    // local form returns null, so its callers have to check.
    const tm* shared = early.GetGmtTm();
    ASSERT_NE(nullptr, shared);
    EXPECT_EQ(0, shared->tm_year);
    EXPECT_EQ(0, shared->tm_mday);
    // The local conversion refuses the same times: no record at all, with or without a buffer.
    tm local1970 = {};
    EXPECT_EQ(nullptr, early.GetLocalTm(&local1970));
    EXPECT_EQ(nullptr, early.GetLocalTm());

    // A valid time read after a refused one gives its own fields again; the zeroed result does not
    // stick.
    const tm* gmt = t.GetGmtTm();
    ASSERT_NE(nullptr, gmt);
    EXPECT_EQ(13, gmt->tm_hour);
}

TEST(GmtTime, TickCountIsTheCurrentTime)
{
    // Two clock readings enclose the call. Equality is allowed because all three are whole seconds
    // and usually fall within the same one.
    const __int64 before = _time64(nullptr);
    const __int64 now = CGmtTime::GetTickCount().GetTime();
    const __int64 after = _time64(nullptr);
    EXPECT_LE(before, now);
    EXPECT_GE(after, now);
    // Despite the name, the value is seconds since 1970 and not the system's uptime in
    // milliseconds.
    EXPECT_GT(now, k2020);
}

TEST(GmtTime, ArithmeticAndComparison)
{
    CGmtTime a(1000), b(400);
    CGmtTimeSpan d = a - b;
    EXPECT_EQ(600, d.m_timeSpan);
    EXPECT_EQ(1600, (a + d).GetTime());
    EXPECT_EQ(400, (a - d).GetTime());
    a -= d;
    // After a -= d both hold 400. The comparisons give the integers 1 and 0, hence the literal
    // expectations.
    EXPECT_EQ(1, a == b);
    // 400 - 500 = -100: a sum below zero is kept as it is, not cut off at 0.
    a += CGmtTimeSpan(-500);
    EXPECT_EQ(-100, a.GetTime());
    EXPECT_EQ(1, a < b);
    EXPECT_EQ(1, b >= a);
    EXPECT_EQ(0, a > b);
    CGmtTime& self = a;
    a = self;
    EXPECT_EQ(-100, a.GetTime());
    a = static_cast<__int64>(7);
    EXPECT_EQ(7, a.GetTime());
}

TEST(GmtTimeSpan, PartsOfPositiveAndNegativeSpans)
{
    // Negative spans round towards zero and each part carries the sign: -90 seconds is 0 hours, -1
    // minute and -30 seconds. The totals do the same, so -86401 seconds gives -24 hours and -1440
    // minutes.
    struct { CGmtTimeSpan span; long days, totalHours, totalMinutes, totalSeconds; int hours, minutes, seconds; } cases[] = {
        {CGmtTimeSpan(1, 2, 3, 4), 1, 26, 1563, 93784, 2, 3, 4},
        {CGmtTimeSpan(-90), 0, 0, -1, -90, 0, -1, -30},
        {CGmtTimeSpan(-1, 0, 0, -1), -1, -24, -1440, -86401, 0, 0, -1},
        {CGmtTimeSpan(0), 0, 0, 0, 0, 0, 0, 0},
    };
    for (auto& c : cases)
    {
        SCOPED_TRACE(c.span.m_timeSpan);
        EXPECT_EQ(c.days, c.span.GetDays());
        EXPECT_EQ(c.totalHours, c.span.GetTotalHours());
        EXPECT_EQ(c.totalMinutes, c.span.GetTotalMinutes());
        EXPECT_EQ(c.totalSeconds, c.span.GetTotalSeconds());
        EXPECT_EQ(c.hours, c.span.GetHours());
        EXPECT_EQ(c.minutes, c.span.GetMinutes());
        EXPECT_EQ(c.seconds, c.span.GetSeconds());
    }
    CGmtTimeSpan s(10);
    s += CGmtTimeSpan(5);
    s -= CGmtTimeSpan(1);
    EXPECT_EQ(14, s.m_timeSpan);
    EXPECT_EQ(1, (s - CGmtTimeSpan(20)) < CGmtTimeSpan(0));
}

TEST(MsTime, OrdersBySecondsThenMillisecondsThenSubCount)
{
    auto make = [](__int64 s, unsigned ms, unsigned sub) {
        // The braces matter: with parentheses this line would declare a function named t that
        // takes a parameter s.
        CMsTime t{CGmtTime(s)};
        t.m_uMillisecond = ms;
        t.m_uSubMillisecond = sub;
        return t;
    };
    // Ascending order; each must be below every later one.
    const CMsTime ordered[] = {
        make(-5, 999, 999), make(0, 0, 0), make(0, 0, 1), make(0, 1, 0), make(0, 1, 0xFFFFFFFFu), make(1, 0, 0),
    };
    const size_t n = sizeof(ordered) / sizeof(ordered[0]);
    // Compares each of the 36 pairs, itself included, and expects the order of the indexes. A
    // negative second sorts below zero whatever its milliseconds, and the largest sub count still
    // sorts below the next second, so the sub count must be compared as unsigned.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
        {
            SCOPED_TRACE(testing::Message() << i << " vs " << j);
            EXPECT_EQ(i < j, ordered[i] < ordered[j]);
            EXPECT_EQ(i > j, ordered[i] > ordered[j]);
            EXPECT_EQ(i <= j, ordered[i] <= ordered[j]);
            EXPECT_EQ(i >= j, ordered[i] >= ordered[j]);
            EXPECT_EQ(i == j, ordered[i] == ordered[j]);
            EXPECT_EQ(i != j, ordered[i] != ordered[j]);
        }
    CMsTime copy;
    // This element has non-zero milliseconds and sub count, so an assignment that missed either
    // would show.
    copy = ordered[4];
    EXPECT_TRUE(copy == ordered[4]);
    EXPECT_EQ(0u, CMsTime(CGmtTime(3)).m_uMillisecond);
}

TEST(TimeFuncs, IsSameFamily)
{
    const __int64 day = 86400;
    // IsSame5Min compares fixed slots, not distance: 10:05 and 10:09 share a slot, while 10:04 and
    // 10:05, a minute apart, do not.
    const __int64 t1005 = k2020 + 10 * 3600 + 5 * 60;
    // All larger units have to match too, so the same clock hour on the next day is a different
    // hour. Weeks start on Sunday and run across the turn of the year: December 29th to January
    // 4th is one week. Two Wednesdays seven days apart are not.
    struct { const char* what; unsigned long (*fn)(const CGmtTime&, const CGmtTime&); __int64 a, b; unsigned long expected; } cases[] = {
        {"5min 10:05/10:09", IsSame5Min, t1005, t1005 + 4 * 60, 1},
        {"5min 10:04/10:05", IsSame5Min, t1005 - 60, t1005, 0},
        {"5min 10:05/10:10", IsSame5Min, t1005, t1005 + 5 * 60, 0},
        {"5min other hour", IsSame5Min, t1005, t1005 + 3600, 0},
        {"minute", IsSameMinute, t1005, t1005 + 59, 1},
        {"minute next", IsSameMinute, t1005, t1005 + 60, 0},
        {"hour", IsSameHour, t1005, t1005 + 54 * 60, 1},
        {"hour next day", IsSameHour, t1005, t1005 + day, 0},
        {"day", IsSameDay, k2020, k2020 + day - 1, 1},
        {"day next", IsSameDay, k2020, k2020 + day, 0},
        {"month", IsSameMonth, k2020, k2020 + 30 * day, 1},
        {"month next", IsSameMonth, k2020, k2020 + 31 * day, 0},
        {"year", IsSameYear, k2020, k2020 + 365 * day, 1},   // 2020 is a leap year
        {"year next", IsSameYear, k2020, k2020 + 366 * day, 0},
        // Saturday 2020-01-04 23:00 against the Sunday before (12-29 01:00) and after (01-05 01:00).
        {"week sunday before", IsSameWeek, k2020 + 3 * day + 23 * 3600, k2020 - 3 * day + 3600, 1},
        {"week sunday after", IsSameWeek, k2020 + 3 * day + 23 * 3600, k2020 + 4 * day + 3600, 0},
        {"week reversed", IsSameWeek, k2020 - 3 * day + 3600, k2020 + 3 * day + 23 * 3600, 1},
        {"week seven days", IsSameWeek, k2020, k2020 + 7 * day, 0},
    };
    TimeZoneScope tz("EST5");  // UTC fields must not depend on the zone
    for (auto& c : cases)
        EXPECT_EQ(c.expected, c.fn(CGmtTime(c.a), CGmtTime(c.b))) << c.what;
}

TEST(TimeFuncs, TruncationAndDayCompare)
{
    TimeZoneScope tz("CST-8");
    CGmtTime t(k2020 + 13 * 3600 + 14 * 60 + 15);
    SaveMinute(t);
    EXPECT_EQ(k2020 + 13 * 3600 + 14 * 60, t.GetTime());
    // Cuts to midnight UTC. The local midnight in this zone would be 16:00 UTC on the day before,
    // eight hours below k2020. Cutting again changes nothing.
    SaveDay(t);
    EXPECT_EQ(k2020, t.GetTime());
    SaveDay(t);
    EXPECT_EQ(k2020, t.GetTime());

    // Second 86399 is the last of day 0, 86400 to 172799 make up day 1, and 172800 opens day 2.
    // The result is just the sign of the comparison.
    EXPECT_EQ(-1, CompareByDay(86399, 86400));
    EXPECT_EQ(0, CompareByDay(86400, 172799));
    EXPECT_EQ(1, CompareByDay(172800, 172799));
    // The largest 32-bit value must count as a late day; read as signed it would be -1 and sort
    // before day 0.
    EXPECT_EQ(1, CompareByDay(0xFFFFFFFFu, 0));
}

TEST(TimeFuncs, MaybeFaultTime)
{
    for (const char* zone : {"CST-8", "EST5EDT"})
    {
        TimeZoneScope tz(zone);
        // Both limits are themselves faulty: times must lie after 1971-01-01 and before 2037-01-01
        // UTC, in whichever local zone.
        EXPECT_EQ(1u, MaybeFaultTime(CGmtTime(31536000))) << zone;
        EXPECT_EQ(0u, MaybeFaultTime(CGmtTime(31536001))) << zone;
        EXPECT_EQ(0u, MaybeFaultTime(CGmtTime(2114380799))) << zone;
        EXPECT_EQ(1u, MaybeFaultTime(CGmtTime(2114380800))) << zone;
        EXPECT_EQ(1u, MaybeFaultTime(CGmtTime(-1))) << zone;
    }
    CMsTime ms{CGmtTime(k2020)};
    EXPECT_EQ(0u, MaybeFaultTime(ms));
    // Milliseconds run up to 999; 1000 makes an otherwise good time faulty.
    ms.m_uMillisecond = 1000;
    EXPECT_EQ(1u, MaybeFaultTime(ms));
    // Back to a valid value, so the fault found next can come only from the seconds.
    ms.m_uMillisecond = 999;
    ms.m_Time = CGmtTime(0);
    EXPECT_EQ(1u, MaybeFaultTime(ms));
}

TEST(TimeFuncs, LocalDayRangeEastAndWest)
{
    const __int64 dayBefore16 = k2020 - 8 * 3600;  // 2019-12-31 16:00 UTC = 2020-01-01 00:00 CST
    {
        TimeZoneScope tz("CST-8");
        // 00:30 and 23:30 on the same local day. In UTC they fall on December 31st and January
        // 1st, yet both must give the same range. The end is inclusive, 86399 seconds after the
        // start.
        for (__int64 localOffset : {30 * 60, 23 * 3600 + 30 * 60})
        {
            CGmtTime start, end;
            EXPECT_EQ(1u, GetLocalDayGmtRange(CGmtTime(dayBefore16 + localOffset), start, end));
            EXPECT_EQ(dayBefore16, start.GetTime());
            EXPECT_EQ(dayBefore16 + 86399, end.GetTime());
        }
    }
    {
        TimeZoneScope tz("EST5");
        CGmtTime start, end;
        // 2020-01-01 03:00 UTC is 2019-12-31 22:00 in EST: that day starts at 05:00 UTC on 12-31.
        EXPECT_EQ(1u, GetLocalDayGmtRange(CGmtTime(k2020 + 3 * 3600), start, end));
        EXPECT_EQ(k2020 - 86400 + 5 * 3600, start.GetTime());
        EXPECT_EQ(start.GetTime() + 86399, end.GetTime());
    }
}

TEST(TimeFuncs, TimeIntervalInfoTable)
{
    // The first count matters for type 6 and the second for type 7; in both, a count of 0 is
    // refused. Type 6 picks a larger unit where it fits: 120 = 2 * 60 gives base 5 with multiple
    // 2, 15 = 3 * 5 gives base 2 with multiple 3, and 7 stays at base 0 with multiple 7.
    struct { long count1, count2; int type; unsigned long result; int base, kline; long multiple; } cases[] = {
        {0, 0, 0, 1, 0, 0, 1},     {0, 0, 1, 1, 1, 1, 1},     {0, 0, 2, 1, 2, 2, 1},
        {0, 0, 3, 1, 2, 2, 3},     {0, 0, 4, 1, 2, 2, 6},     {0, 0, 5, 1, 5, 3, 1},
        {0, 0, 6, 0, 1, -1, 1},    {120, 0, 6, 1, 5, 3, 2},   {15, 0, 6, 1, 2, 2, 3},
        {7, 0, 6, 1, 0, 0, 7},     {0, 0, 7, 0, 1, -1, 1},    {0, 4, 7, 1, 1, 1, 4},
        {0, 0, 8, 1, 1, 1, 6},     {0, 0, 9, 1, 9, 1, 30},    {0, 0, 10, 1, 9, 1, 90},
        {0, 0, 11, 1, 9, 1, 4380}, {0, 0, 12, 1, 5, 3, 3},    {0, 0, 13, 1, 5, 3, 4},
        {0, 0, 14, 0, 1, -1, 1},   {0, 0, -1, 0, 1, -1, 1},
    };
    for (auto& c : cases)
    {
        // Values that no row expects for base and multiple, set anew for each case, so an output
        // left unwritten is noticed. A refused type still sets both of them to 1.
        E_NodeTimeInterval base = static_cast<E_NodeTimeInterval>(77);
        E_KLineTypeBase kline = static_cast<E_KLineTypeBase>(-1);
        long multiple = 99;
        EXPECT_EQ(c.result, GetTimeIntervalInfo(c.count1, c.count2, static_cast<E_NodeTimeInterval>(c.type), base, kline, multiple))
            << "type " << c.type << " count1 " << c.count1;
        EXPECT_EQ(c.base, base) << "type " << c.type;
        EXPECT_EQ(c.kline, static_cast<int>(kline)) << "type " << c.type;  // -1: left unchanged
        EXPECT_EQ(c.multiple, multiple) << "type " << c.type;
    }
}
