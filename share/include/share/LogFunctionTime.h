#pragma once
// A scope timer: reports the milliseconds spent to the debugger output once, at Trace() or at
// destruction.
#include <share/ShareApi.h>
#include <fw/Core.h>

class SHARE_API CLogFunctionTime
{
public:
    explicit CLogFunctionTime(const CString& name);
    CLogFunctionTime(const CLogFunctionTime& other);
    CLogFunctionTime& operator=(const CLogFunctionTime& other);
    ~CLogFunctionTime();

    void Trace();

private:
    int m_bTraced;
    CString m_strName;
    DWORD m_dwStart;
    DWORD m_dwEnd;
};
