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

    bool operator==(const CMsTime& other) const;
    bool operator!=(const CMsTime& other) const;
    bool operator<(const CMsTime& other) const;
    bool operator>(const CMsTime& other) const;
    bool operator<=(const CMsTime& other) const;
    bool operator>=(const CMsTime& other) const;

    CGmtTime m_Time;
    unsigned int m_uMillisecond;     // 0 to 999 when valid
    unsigned int m_uSubMillisecond;  // orders values sharing second and millisecond
};
