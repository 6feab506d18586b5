#pragma once
// A CGmtTime with sub-second fields; ordered by seconds (signed), then milliseconds, then the
// second sub-second count (both unsigned).
#include <share/ShareApi.h>
#include <share/GmtTime.h>

class SHARE_API CMsTime
{
public:
    CMsTime();
    CMsTime(const CGmtTime& time);
    CMsTime(const CMsTime& other);
    CMsTime& operator=(const CMsTime& other);

    // Inline: the price merge compares a time for every pushed record.
    bool operator==(const CMsTime& other) const
    {
        return m_Time.m_time == other.m_Time.m_time && m_uMillisecond == other.m_uMillisecond &&
               m_uSubMillisecond == other.m_uSubMillisecond;
    }
    bool operator!=(const CMsTime& other) const { return !(*this == other); }
    bool operator<(const CMsTime& other) const
    {
        if (m_Time.m_time != other.m_Time.m_time)
            return m_Time.m_time < other.m_Time.m_time;
        if (m_uMillisecond != other.m_uMillisecond)
            return m_uMillisecond < other.m_uMillisecond;
        return m_uSubMillisecond < other.m_uSubMillisecond;
    }
    bool operator>(const CMsTime& other) const { return other < *this; }
    bool operator<=(const CMsTime& other) const { return !(other < *this); }
    bool operator>=(const CMsTime& other) const { return !(*this < other); }

    CGmtTime m_Time;
    unsigned int m_uMillisecond;     // 0 to 999 when valid
    unsigned int m_uSubMillisecond;  // orders values sharing second and millisecond
};
