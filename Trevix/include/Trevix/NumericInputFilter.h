#pragma once
// CNumericInputFilter: the keyboard filter of the library's numeric edits (CCustomEdit,
// SingleFrameEdit, CFloatEdit, CSkinEdit and the money edit). It judges each typed character
// against the text the edit holds: ASCII digits, one '.', one leading '-' where the edit allows
// a sign, and backspace pass; a second '-' is dropped silently; anything else (other scripts'
// digits, letters, Ctrl+C, Ctrl+V) is refused with a beep. Every number reader downstream reads
// only ASCII digits, so full-width digits are refused too. Text pasted by other means is not
// filtered; a '-' that lands after the first position is taken back after the next character.
#include <Trevix/TrevixApi.h>
#include <fw/Core.h>

class CWnd;

class TREVIX_API CNumericInputFilter
{
public:
    enum E_Verdict
    {
        EVPass = 0,  // default handling
        EVDrop = 1,  // dropped silently
        EVBeep = 2,  // dropped with a beep
    };

    static E_Verdict Judge(UINT nChar, const CString& strText, bool bMinusAllowed);
    // Removes the first '-' when it stands after the first position; true when the text changed.
    static bool TakeBackLateMinus(CString& strText);

    // For a WM_CHAR handler: judges the character against the edit's text, beeps when it is
    // refused; true when the character is to get default handling.
    static bool Admit(CWnd* pEdit, UINT nChar, bool bMinusAllowed);
    // Takes a late '-' back out of the edit's text (SetWindowText, and UpdateWindow when asked).
    static void TakeBackLateMinus(CWnd* pEdit, bool bUpdateWindow);

    // The refusal sound, replaceable so that tests can count refusals (NULL restores the default,
    // MessageBeep with MB_ICONASTERISK).
    typedef void (*BeepFunction)(UINT nType);
    static void SetBeepFunction(BeepFunction pfnBeep);

private:
    static BeepFunction s_pfnBeep;
};
