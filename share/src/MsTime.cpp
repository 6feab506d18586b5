#include <share/MsTime.h>

CMsTime::CMsTime() : m_uMillisecond(0), m_uSubMillisecond(0) {}
CMsTime::CMsTime(const CGmtTime& time) : m_Time(time), m_uMillisecond(0), m_uSubMillisecond(0) {}
CMsTime::CMsTime(const CMsTime& other)
    : m_Time(other.m_Time), m_uMillisecond(other.m_uMillisecond), m_uSubMillisecond(other.m_uSubMillisecond)
{
}

CMsTime& CMsTime::operator=(const CMsTime& other)
{
    m_Time = other.m_Time;
    m_uMillisecond = other.m_uMillisecond;
    m_uSubMillisecond = other.m_uSubMillisecond;
    return *this;
}

bool CMsTime::operator==(const CMsTime& other) const
{
    return m_Time.m_time == other.m_Time.m_time && m_uMillisecond == other.m_uMillisecond
        && m_uSubMillisecond == other.m_uSubMillisecond;
}

bool CMsTime::operator!=(const CMsTime& other) const { return !(*this == other); }

bool CMsTime::operator<(const CMsTime& other) const
{
    if (m_Time.m_time != other.m_Time.m_time)
        return m_Time.m_time < other.m_Time.m_time;
    if (m_uMillisecond != other.m_uMillisecond)
        return m_uMillisecond < other.m_uMillisecond;
    return m_uSubMillisecond < other.m_uSubMillisecond;
}

bool CMsTime::operator>(const CMsTime& other) const { return other < *this; }
bool CMsTime::operator<=(const CMsTime& other) const { return *this < other || *this == other; }
bool CMsTime::operator>=(const CMsTime& other) const { return *this > other || *this == other; }
