#pragma once
// CDateTimeCtrl: the common controls' date and time picker (DATETIMEPICK_CLASS).
#include <fw/Wnd.h>

class FW_API CDateTimeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CDateTimeCtrl)
public:
    CDateTimeCtrl();
    virtual ~CDateTimeCtrl();
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // GDT_VALID with the time in pTimeDest, or GDT_NONE when the control (DTS_SHOWNONE) holds
    // no date (pTimeDest is then zero-filled).
    DWORD GetTime(LPSYSTEMTIME pTimeDest) const;
    // NULL: no date (DTS_SHOWNONE only).
    BOOL SetTime(const SYSTEMTIME* pTimeNew = NULL);
    BOOL SetFormat(LPCTSTR pstrFormat) { return (BOOL)SendMessage(DTM_SETFORMATW, 0, (LPARAM)pstrFormat); }
    COLORREF GetMonthCalColor(int iColor) const { return (COLORREF)SendMessage(DTM_GETMCCOLOR, (WPARAM)iColor); }
    COLORREF SetMonthCalColor(int iColor, COLORREF ref) { return (COLORREF)SendMessage(DTM_SETMCCOLOR, (WPARAM)iColor, (LPARAM)ref); }
    // GDTR_MIN / GDTR_MAX bits say which limits are set.
    DWORD GetRange(LPSYSTEMTIME pMinRange, LPSYSTEMTIME pMaxRange) const;
    BOOL SetRange(const SYSTEMTIME* pMinRange, const SYSTEMTIME* pMaxRange);
    HWND GetMonthCalCtrl() const { return (HWND)SendMessage(DTM_GETMONTHCAL); }
    CFont* GetMonthCalFont() const { return CFont::FromHandle((HFONT)SendMessage(DTM_GETMCFONT)); }
    void SetMonthCalFont(HFONT hFont, BOOL bRedraw = TRUE) { SendMessage(DTM_SETMCFONT, (WPARAM)hFont, MAKELONG(bRedraw, 0)); }
};
