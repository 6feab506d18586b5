#pragma once
// Sets the runtime's time zone (POSIX short form, the only form msvcrt reads) for one test and
// puts the previous one back afterwards.
#include <stdlib.h>
#include <time.h>
#include <string>

class TimeZoneScope
{
public:
    explicit TimeZoneScope(const char* zone)
    {
        const char* old = getenv("TZ");
        m_old = old ? old : "";
        Set(zone);
    }
    ~TimeZoneScope() { Set(m_old.c_str()); }

private:
    static void Set(const char* zone)
    {
        std::string assignment = std::string("TZ=") + zone;
        _putenv(assignment.c_str());
        _tzset();
    }
    std::string m_old;
};
