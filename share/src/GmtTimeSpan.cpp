/*
 * Keeps a signed length of time as one 64-bit count of seconds, on which the arithmetic and
 * comparisons work directly. The total getters divide that count down to one unit. The hour,
 * minute and second parts are then the remainder of a smaller total after the next larger one is
 * taken out. Division truncates toward zero, so a negative span gives parts that are zero or
 * negative.
 */
#include <share/GmtTimeSpan.h>

CGmtTimeSpan::CGmtTimeSpan() : m_timeSpan(0) {}
CGmtTimeSpan::CGmtTimeSpan(__int64 seconds) : m_timeSpan(seconds) {}
CGmtTimeSpan::CGmtTimeSpan(const CGmtTimeSpan& other) : m_timeSpan(other.m_timeSpan) {}

// Parts may exceed their usual ranges, since they are only summed: 1 day, 2 hours, 3 minutes, 4
// seconds give ((24 + 2) * 60 + 3) * 60 + 4 = 93784.
CGmtTimeSpan::CGmtTimeSpan(long days, int hours, int minutes, int seconds)
{
    // 32-bit arithmetic (wrapping like the original unsigned evaluation), then sign-extended.
    unsigned int v = ((static_cast<unsigned int>(days) * 24u + static_cast<unsigned int>(hours)) * 60u
                      + static_cast<unsigned int>(minutes)) * 60u + static_cast<unsigned int>(seconds);
    // The cast to int restores the sign before widening; otherwise -1 second would be stored as
    // 4294967295.
    m_timeSpan = static_cast<int>(v);
}

CGmtTimeSpan& CGmtTimeSpan::operator=(const CGmtTimeSpan& other)
{
    m_timeSpan = other.m_timeSpan;
    return *this;
}

CGmtTimeSpan CGmtTimeSpan::operator+(const CGmtTimeSpan& other) const { return CGmtTimeSpan(m_timeSpan + other.m_timeSpan); }
CGmtTimeSpan CGmtTimeSpan::operator-(const CGmtTimeSpan& other) const { return CGmtTimeSpan(m_timeSpan - other.m_timeSpan); }
CGmtTimeSpan& CGmtTimeSpan::operator+=(const CGmtTimeSpan& other) { m_timeSpan += other.m_timeSpan; return *this; }
CGmtTimeSpan& CGmtTimeSpan::operator-=(const CGmtTimeSpan& other) { m_timeSpan -= other.m_timeSpan; return *this; }

int CGmtTimeSpan::operator==(const CGmtTimeSpan& other) const { return m_timeSpan == other.m_timeSpan; }
int CGmtTimeSpan::operator!=(const CGmtTimeSpan& other) const { return m_timeSpan != other.m_timeSpan; }
int CGmtTimeSpan::operator<(const CGmtTimeSpan& other) const { return m_timeSpan < other.m_timeSpan; }
int CGmtTimeSpan::operator>(const CGmtTimeSpan& other) const { return m_timeSpan > other.m_timeSpan; }
int CGmtTimeSpan::operator<=(const CGmtTimeSpan& other) const { return m_timeSpan <= other.m_timeSpan; }
int CGmtTimeSpan::operator>=(const CGmtTimeSpan& other) const { return m_timeSpan >= other.m_timeSpan; }

long CGmtTimeSpan::GetDays() const { return static_cast<long>(m_timeSpan / 86400); }
long CGmtTimeSpan::GetTotalHours() const { return static_cast<long>(m_timeSpan / 3600); }
long CGmtTimeSpan::GetTotalMinutes() const { return static_cast<long>(m_timeSpan / 60); }
long CGmtTimeSpan::GetTotalSeconds() const { return static_cast<long>(m_timeSpan); }
// For 93784 seconds: 26 total hours less 1 day * 24 leaves 2.
int CGmtTimeSpan::GetHours() const { return static_cast<int>(GetTotalHours() - GetDays() * 24); }
int CGmtTimeSpan::GetMinutes() const { return static_cast<int>(GetTotalMinutes() - GetTotalHours() * 60); }
int CGmtTimeSpan::GetSeconds() const { return static_cast<int>(GetTotalSeconds() - GetTotalMinutes() * 60); }
