/*
 * Pairs a CGmtTime with separate millisecond and sub-millisecond values, which start at zero when
 * only a time is given and are copied along with it.
 */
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
