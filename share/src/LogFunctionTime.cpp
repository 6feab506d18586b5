/*
 * Measures the time from construction to the first Trace call and sends it to the debugger output.
 * The destructor calls Trace too, so a local object reports when its scope ends.
 */
#include <share/LogFunctionTime.h>
#include <mmsystem.h>

CLogFunctionTime::CLogFunctionTime(const CString& name) : m_bTraced(0), m_strName(name)
{
    m_dwStart = m_dwEnd = timeGetTime();
}

CLogFunctionTime::CLogFunctionTime(const CLogFunctionTime& other)
    : m_bTraced(other.m_bTraced), m_strName(other.m_strName), m_dwStart(other.m_dwStart), m_dwEnd(other.m_dwEnd)
{
}

CLogFunctionTime& CLogFunctionTime::operator=(const CLogFunctionTime& other)
{
    m_bTraced = other.m_bTraced;
    m_strName = other.m_strName;
    m_dwStart = other.m_dwStart;
    m_dwEnd = other.m_dwEnd;
    return *this;
}

CLogFunctionTime::~CLogFunctionTime()
{
    Trace();
}

void CLogFunctionTime::Trace()
{
    // The flag keeps the destructor from reporting again after an explicit call.
    if (m_bTraced)
        return;
    m_dwEnd = timeGetTime();
    CString text;
    text.Format(L"%s : 耗时====> %d ms \n", static_cast<const wchar_t*>(m_strName), static_cast<int>(m_dwEnd - m_dwStart));
    OutputDebugStringW(text);
    m_bTraced = 1;
}
