// CDateTimeCtrl.
#include <fw/Window.h>
#include "FwInternal.h"

// Wraps the Windows date and time picker: the control keeps the date and range, and the methods
// exchange them with it by messages. The window must therefore exist before any getter or setter
// is used. Missing dates and limits travel as flags beside zeroed structures.
IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)

CDateTimeCtrl::CDateTimeCtrl() {}

CDateTimeCtrl::~CDateTimeCtrl()
{
    DestroyWindow();
}

BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // Registers the picker's window class, without which the creation below would fail.
    fw::internal::InitCommonControls(ICC_DATE_CLASSES);
    return CWnd::Create(DATETIMEPICK_CLASSW, NULL, dwStyle, rect, pParentWnd, nID);
}

DWORD CDateTimeCtrl::GetTime(LPSYSTEMTIME pTimeDest) const
{
    memset(pTimeDest, 0, sizeof(SYSTEMTIME));
    DWORD dwResult = (DWORD)SendMessage(DTM_GETSYSTEMTIME, 0, (LPARAM)pTimeDest);
    // Clears whatever the control may have left, so the caller sees zeros unless a date is set.
    if (dwResult != GDT_VALID)
        memset(pTimeDest, 0, sizeof(SYSTEMTIME));
    return dwResult;
}

// "No date" still passes a time: Wine's picker refuses GDT_NONE without one (Windows ignores it).
BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* pTimeNew)
{
    if (pTimeNew == NULL) {
        SYSTEMTIME none;
        memset(&none, 0, sizeof(none));
        return (BOOL)SendMessage(DTM_SETSYSTEMTIME, GDT_NONE, (LPARAM)&none);
    }
    return (BOOL)SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, (LPARAM)pTimeNew);
}

DWORD CDateTimeCtrl::GetRange(LPSYSTEMTIME pMinRange, LPSYSTEMTIME pMaxRange) const
{
    SYSTEMTIME times[2];
    memset(times, 0, sizeof(times));
    // The returned flags tell which limits exist; an absent one is copied out as zeros.
    DWORD dwResult = (DWORD)SendMessage(DTM_GETRANGE, 0, (LPARAM)times);
    if (pMinRange != NULL)
        *pMinRange = times[0];
    if (pMaxRange != NULL)
        *pMaxRange = times[1];
    return dwResult;
}

BOOL CDateTimeCtrl::SetRange(const SYSTEMTIME* pMinRange, const SYSTEMTIME* pMaxRange)
{
    SYSTEMTIME times[2];
    memset(times, 0, sizeof(times));
    // A null pointer leaves its flag unset, so that side has no limit: a minimum alone sends
    // GDTR_MIN only.
    DWORD dwFlags = 0;
    if (pMinRange != NULL) {
        times[0] = *pMinRange;
        dwFlags |= GDTR_MIN;
    }
    if (pMaxRange != NULL) {
        times[1] = *pMaxRange;
        dwFlags |= GDTR_MAX;
    }
    return (BOOL)SendMessage(DTM_SETRANGE, (WPARAM)dwFlags, (LPARAM)times);
}
