#pragma once
// Comparisons, truncations and checks of CGmtTime values. All calendar fields are UTC fields,
// except where a function names local time.
#include <share/ShareApi.h>
#include <share/GmtTime.h>
#include <share/MsTime.h>

enum E_NodeTimeInterval
{
    ENTIMinute = 0,
    ENTIDay = 1,
    ENTIMinute5 = 2,
    ENTIMinute15 = 3,
    ENTIMinute30 = 4,
    ENTIMinute60 = 5,
    ENTIMinuteUser = 6,
    ENTIDayUser = 7,
    ENTIWeek = 8,
    ENTIMonth = 9,
    ENTIQuarter = 10,
    ENTIYear = 11,
    ENTIMinute180 = 12,
    ENTIMinute240 = 13,
};

enum E_KLineTypeBase
{
    EKTBMinute = 0,
    EKTBDay = 1,
    EKTB5Min = 2,
    EKTBHour = 3,
};

SHARE_API unsigned long IsSameYear(const CGmtTime& t1, const CGmtTime& t2);
SHARE_API unsigned long IsSameMonth(const CGmtTime& t1, const CGmtTime& t2);
SHARE_API unsigned long IsSameDay(const CGmtTime& t1, const CGmtTime& t2);
SHARE_API unsigned long IsSameHour(const CGmtTime& t1, const CGmtTime& t2);
// Same hour, and t2's minute lies in the five-minute block of t1's minute.
SHARE_API unsigned long IsSame5Min(const CGmtTime& t1, const CGmtTime& t2);
SHARE_API unsigned long IsSameMinute(const CGmtTime& t1, const CGmtTime& t2);
// Same UTC calendar week, weeks running Sunday to Saturday.
SHARE_API unsigned long IsSameWeek(const CGmtTime& t1, const CGmtTime& t2);

// Truncate in place to the UTC minute / to 00:00:00 UTC of the same date.
SHARE_API void SaveMinute(CGmtTime& t);
SHARE_API void SaveDay(CGmtTime& t);

// 1 when a's day number (seconds / 86400) is later than b's, -1 when earlier, 0 when equal.
SHARE_API long CompareByDay(unsigned int a, unsigned int b);

// 1 when the time is implausible: at or before 1971-01-01, at or after 2037-01-01, or (for
// CMsTime) with 1000 milliseconds or more.
SHARE_API unsigned long MaybeFaultTime(const CGmtTime& t);
SHARE_API unsigned long MaybeFaultTime(const CMsTime& t);

// The local zone's offset from UTC in whole hours (8 for CST-8, -5 for EST5); 0 on failure.
SHARE_API long GetLocalTimeZone();
// Calendar fields read as UTC to seconds. Out-of-range fields are normalised in place, as the
// runtime's mktime does, and the week day and year day are filled; tm_isdst is set to 0.
SHARE_API __int64 gm_mktime(tm* ptm);
// The local day holding t as UTC instants [start, start + 23:59:59]; 1 when local time was
// available, 0 when it fell back to the UTC day.
SHARE_API unsigned long GetLocalDayGmtRange(CGmtTime t, CGmtTime& dayStart, CGmtTime& dayEnd);

SHARE_API unsigned long GetTimeIntervalInfo(long count1, long count2, E_NodeTimeInterval type,
                                            E_NodeTimeInterval& baseInterval,
                                            E_KLineTypeBase& klineBase, long& multiple);
