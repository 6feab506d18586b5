// Dialog data exchange: UpdateData, CDataExchange and the DDX_ / DDV_ functions.
#include <fw/Window.h>
#include <errno.h>
#include <float.h>
#include <limits.h>
#include <stdlib.h>
#include <wchar.h>

// UpdateData ---------------------------------------------------------------------------------
// The controls' notifications (EN_CHANGE of a SetWindowText, ...) are not dispatched while the
// exchange runs.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    _AFX_THREAD_STATE* pState = AfxGetThreadState();
    // Exchanges can nest within a thread, so the previous window is saved and put back rather than
    // cleared to null.
    HWND hWndOldLockout = pState->m_hLockoutNotifyWindow;
    pState->m_hLockoutNotifyWindow = m_hWnd;
    BOOL bOK = FALSE;
    try {
        DoDataExchange(&dx);
        // Reached only when DoDataExchange returns normally. After an exception the result stays
        // FALSE, but members already assigned before the failing field keep their new values.
        bOK = TRUE;
    } catch (CUserException* e) {
        // This handler must stand before the one for CException, its base class; otherwise a
        // failed check that has already shown its message would be reported a second time.
        e->Delete();  // the user has been told
    } catch (CException* e) {
        // Covers failures nobody has reported yet, such as the not-supported exception from
        // PrepareCtrl. Notifications are still locked out while the message is up.
        e->ReportError(MB_ICONEXCLAMATION);
        e->Delete();
    }
    pState->m_hLockoutNotifyWindow = hWndOldLockout;
    return bOK;
}

// A class without fields to exchange needs no override: UpdateData then simply succeeds.
void CWnd::DoDataExchange(CDataExchange*) {}

// CDataExchange --------------------------------------------------------------------------------
CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_idLastControl(0), m_bEditLastControl(FALSE)
{
}

// Each DDX_ function calls this or PrepareEditCtrl first. The ID stored here tells a following
// DDV_ check, and Fail, which control is concerned.
HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hWndCtrl = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
    // Thrown before the stored ID changes, so a missing control is never recorded as the last one.
    if (hWndCtrl == NULL)
        AfxThrowNotSupportedException();
    m_idLastControl = (UINT)nIDC;
    // Cleared here so that the flag of an earlier edit does not carry over to a button or list.
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWndCtrl = PrepareCtrl(nIDC);
    // Has to follow PrepareCtrl, which resets the flag.
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

// Never returns: it ends in a throw that UpdateData catches. Callers rely on this to skip the
// assignment after a failed parse.
void CDataExchange::Fail()
{
    // An ID of 0 means no control has been prepared yet. When loading, the focus is left where it
    // is.
    if (m_bSaveAndValidate && m_idLastControl != 0) {
        HWND hWndLast = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), (int)m_idLastControl);
        if (hWndLast != NULL) {
            ::SetFocus(hWndLast);
            // Selects the whole text, so the user's next keystroke replaces the wrong entry.
            if (m_bEditLastControl)
                ::SendMessageW(hWndLast, EM_SETSEL, 0, -1);
        }
    }
    AfxThrowUserException();
}

namespace
{
CString WindowText(HWND hWnd)
{
    CString str;
    int nLength = ::GetWindowTextLengthW(hWnd);
    // The length asked for first may be larger than the real one, so the count actually copied is
    // what sets the string's length. The extra character is for the terminator.
    nLength = ::GetWindowTextW(hWnd, str.GetBuffer(nLength + 1), nLength + 1);
    str.ReleaseBuffer(nLength);
    return str;
}

// Sets the text only when it changes, so the control does not flicker or notify for nothing.
void SetWindowTextIfChanged(HWND hWnd, LPCTSTR lpszNew)
{
    // The comparison is by text, not by value: a control showing "007" is rewritten to "7" when an
    // int of 7 is loaded.
    if (WindowText(hWnd) != lpszNew)
        ::SetWindowTextW(hWnd, lpszNew);
}

void FailWith(CDataExchange* pDX, LPCTSTR lpszText)
{
    // The box comes before Fail, so the focus is moved once the box has closed. Fail throws, so
    // this function does not return either.
    AfxMessageBox(lpszText, MB_ICONEXCLAMATION);
    pDX->Fail();
}

// The whole text must be the number, blanks around it allowed.
const wchar_t* SkipBlanks(const wchar_t* p)
{
    while (*p == L' ' || *p == L'\t')
        ++p;
    return p;
}

// Decides whether the rest after a number is acceptable: for "12 " it is, for "12a" or "12 3" it
// is not.
bool OnlyBlanksFrom(const wchar_t* p)
{
    return *SkipBlanks(p) == 0;
}

// Writes value only on success; on false the caller's variable is untouched.
bool ParseSigned(const CString& text, long long minVal, long long maxVal, long long& value)
{
    const wchar_t* p = SkipBlanks(text);
    if (*p == 0)
        return false;
    wchar_t* pEnd = NULL;
    // wcstoll sets errno on an error but does not clear it on success, so a stale ERANGE would
    // reject good input.
    errno = 0;
    long long n = wcstoll(p, &pEnd, 10);
    // Rejects text without digits, trailing characters and numbers out of range. ERANGE needs its
    // own test: on overflow wcstoll returns LLONG_MAX or LLONG_MIN, which would pass the bounds
    // used for LONGLONG.
    if (pEnd == p || errno == ERANGE || !OnlyBlanksFrom(pEnd) || n < minVal || n > maxVal)
        return false;
    value = n;
    return true;
}

bool ParseUnsigned(const CString& text, unsigned long long maxVal, unsigned long long& value)
{
    const wchar_t* p = SkipBlanks(text);
    // wcstoull accepts a minus sign and wraps the result around: "-18446744073709551615" would
    // come out as 1 and pass every later test.
    if (*p == 0 || *p == L'-')
        return false;
    wchar_t* pEnd = NULL;
    errno = 0;
    unsigned long long n = wcstoull(p, &pEnd, 10);
    if (pEnd == p || errno == ERANGE || !OnlyBlanksFrom(pEnd) || n > maxVal)
        return false;
    value = n;
    return true;
}

bool ParseDouble(const CString& text, double& value)
{
    const wchar_t* p = SkipBlanks(text);
    if (*p == 0)
        return false;
    wchar_t* pEnd = NULL;
    errno = 0;
    double d = wcstod(p, &pEnd);
    // ERANGE catches values too large for a double, such as "1e999".
    if (pEnd == p || errno == ERANGE || !OnlyBlanksFrom(pEnd))
        return false;
    value = d;
    return true;
}

const wchar_t kNotInteger[] = L"请输入一个整数。";
const wchar_t kNotUnsigned[] = L"请输入一个正整数。";
const wchar_t kNotNumber[] = L"请输入一个数字。";

// Shared by the signed DDX_Text overloads. The bounds must lie within the range of T, because they
// are what makes the cast from long long lossless.
template <typename T> void TextSigned(CDataExchange* pDX, int nIDC, T& value, long long minVal, long long maxVal)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long n = 0;
        // FailWith throws, so on bad input the assignment below is skipped and the member keeps
        // its old value.
        if (!ParseSigned(WindowText(hWndCtrl), minVal, maxVal, n))
            FailWith(pDX, kNotInteger);
        value = (T)n;
    } else {
        CString str;
        // The cast makes the argument 64 bits wide, as the format requires, whatever T is.
        str.Format(L"%I64d", (long long)value);
        SetWindowTextIfChanged(hWndCtrl, str);
    }
}

template <typename T> void TextUnsigned(CDataExchange* pDX, int nIDC, T& value, unsigned long long maxVal)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        unsigned long long n = 0;
        // Zero is accepted; for a UINT the largest entry taken is 4294967295.
        if (!ParseUnsigned(WindowText(hWndCtrl), maxVal, n))
            FailWith(pDX, kNotUnsigned);
        value = (T)n;
    } else {
        CString str;
        str.Format(L"%I64u", (unsigned long long)value);
        SetWindowTextIfChanged(hWndCtrl, str);
    }
}

// The digits a float keeps: written with that many significant digits, read back exactly.
template <typename T> void TextFloating(CDataExchange* pDX, int nIDC, T& value, int nDigits, double maxMagnitude)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double d = 0;
        // The magnitude is tested before the cast: 1e39 is a valid double but exceeds FLT_MAX, so
        // for a float field it is refused instead of being converted.
        if (!ParseDouble(WindowText(hWndCtrl), d) || d > maxMagnitude || d < -maxMagnitude)
            FailWith(pDX, kNotNumber);
        value = (T)d;
    } else {
        CString str;
        // The star takes the precision from nDigits. With 6 digits a float of 0.1 is shown as
        // "0.1", not as 0.100000001490116.
        str.Format(L"%.*g", nDigits, (double)value);
        SetWindowTextIfChanged(hWndCtrl, str);
    }
}
} // namespace

// DDX_Control and DDX_Text ---------------------------------------------------------------------
void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // DoDataExchange runs on every UpdateData, but a control can be attached only once; later
    // passes in either direction stop here.
    if (rControl.m_hWnd != NULL)
        return;
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWndCtrl))
        AfxThrowNotSupportedException();
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    // Text needs no parsing, so there is nothing to fail here. Preparing it as an edit lets a
    // DDV_MaxChars that follows set the typing limit.
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = WindowText(hWndCtrl);
    else
        SetWindowTextIfChanged(hWndCtrl, value);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    TextSigned(pDX, nIDC, value, INT_MIN, INT_MAX);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    TextSigned(pDX, nIDC, value, LONG_MIN, LONG_MAX);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, LONGLONG& value)
{
    // These bounds exclude nothing by themselves; overflow is caught by the ERANGE test in
    // ParseSigned.
    TextSigned(pDX, nIDC, value, LLONG_MIN, LLONG_MAX);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    TextUnsigned(pDX, nIDC, value, UINT_MAX);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value)
{
    TextUnsigned(pDX, nIDC, value, ULONG_MAX);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    TextFloating(pDX, nIDC, value, DBL_DIG, DBL_MAX);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    // Six digits for a float against fifteen for a double, and FLT_MAX as the largest magnitude
    // accepted.
    TextFloating(pDX, nIDC, value, FLT_DIG, FLT_MAX);
}

// Buttons ----------------------------------------------------------------------------------------
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = (int)::SendMessageW(hWndCtrl, BM_GETCHECK, 0, 0);
    } else {
        // The valid states are 0 unchecked, 1 checked and 2 indeterminate. A member holding 5 or
        // -1 shows as unchecked.
        int nCheck = value < 0 || value > 2 ? 0 : value;
        ::SendMessageW(hWndCtrl, BM_SETCHECK, (WPARAM)nCheck, 0);
    }
}

// The group: the radio buttons from nIDC on, up to the next control with WS_GROUP.
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    // Stays -1 when no button of the group is checked. Loading -1 in turn unchecks them all, since
    // it matches no index.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int iButton = 0;
    // The end test sits at the bottom because the first button normally has WS_GROUP itself and
    // would end the loop at once.
    do {
        // Other controls between the buttons are passed over and not counted: with radio, label,
        // radio, the second radio button has index 1.
        if (::SendMessageW(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessageW(hWndCtrl, BM_GETCHECK, 0, 0) == BST_CHECKED)
                    value = iButton;
            } else {
                ::SendMessageW(hWndCtrl, BM_SETCHECK, iButton == value ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            ++iButton;
        }
        hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
    } while (hWndCtrl != NULL && !(::GetWindowLongW(hWndCtrl, GWL_STYLE) & WS_GROUP));
}

// Combo and list boxes ---------------------------------------------------------------------------
void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    // With nothing selected this gives -1 (CB_ERR), and loading -1 clears the selection again.
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessageW(hWndCtrl, CB_GETCURSEL, 0, 0);
    else
        ::SendMessageW(hWndCtrl, CB_SETCURSEL, (WPARAM)index, 0);
}

namespace
{
// A combo box with an edit shows any text; a drop-down list only its items.
void ComboString(CDataExchange* pDX, int nIDC, CString& value, UINT nFindMessage)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // The low two style bits hold the combo type as a number, not as separate flags, so they
        // are masked and compared as a whole.
        if ((::GetWindowLongW(hWndCtrl, GWL_STYLE) & 0x3) == CBS_DROPDOWNLIST) {
            int nIndex = (int)::SendMessageW(hWndCtrl, CB_GETCURSEL, 0, 0);
            value.Empty();
            if (nIndex != CB_ERR) {
                int nLength = (int)::SendMessageW(hWndCtrl, CB_GETLBTEXTLEN, (WPARAM)nIndex, 0);
                nLength = (int)::SendMessageW(hWndCtrl, CB_GETLBTEXT, (WPARAM)nIndex, (LPARAM)value.GetBuffer(nLength + 1));
                // CB_GETLBTEXT returns the length without the terminator, or a negative value on
                // failure, which becomes an empty string.
                value.ReleaseBuffer(nLength < 0 ? 0 : nLength);
            }
        } else {
            value = WindowText(hWndCtrl);
        }
        return;
    }
    // Starting at -1 searches the list from its first item. CB_FINDSTRING matches the beginning of
    // an item, so "Re" finds "Red"; CB_FINDSTRINGEXACT needs the whole text. Neither looks at
    // case.
    int nIndex = (int)::SendMessageW(hWndCtrl, nFindMessage, (WPARAM)-1, (LPARAM)(LPCTSTR)value);
    if (nIndex != CB_ERR)
        ::SendMessageW(hWndCtrl, CB_SETCURSEL, (WPARAM)nIndex, 0);
    else if ((::GetWindowLongW(hWndCtrl, GWL_STYLE) & 0x3) != CBS_DROPDOWNLIST)
        SetWindowTextIfChanged(hWndCtrl, value);
    else
        ::SendMessageW(hWndCtrl, CB_SETCURSEL, (WPARAM)-1, 0);
}

void ListString(CDataExchange* pDX, int nIDC, CString& value, UINT nFindMessage)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        int nIndex = (int)::SendMessageW(hWndCtrl, LB_GETCURSEL, 0, 0);
        // Emptied first, so no selection yields an empty string rather than the old value.
        value.Empty();
        if (nIndex != LB_ERR) {
            int nLength = (int)::SendMessageW(hWndCtrl, LB_GETTEXTLEN, (WPARAM)nIndex, 0);
            nLength = (int)::SendMessageW(hWndCtrl, LB_GETTEXT, (WPARAM)nIndex, (LPARAM)value.GetBuffer(nLength + 1));
            value.ReleaseBuffer(nLength < 0 ? 0 : nLength);
        }
        return;
    }
    // Same search as in ComboString, but a list box has no edit to fall back on: without a match
    // the selection is cleared.
    int nIndex = (int)::SendMessageW(hWndCtrl, nFindMessage, (WPARAM)-1, (LPARAM)(LPCTSTR)value);
    ::SendMessageW(hWndCtrl, LB_SETCURSEL, (WPARAM)(nIndex == LB_ERR ? -1 : nIndex), 0);
}
} // namespace

void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    ComboString(pDX, nIDC, value, CB_FINDSTRING);
}

void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    ComboString(pDX, nIDC, value, CB_FINDSTRINGEXACT);
}

void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessageW(hWndCtrl, LB_GETCURSEL, 0, 0);
    else
        ::SendMessageW(hWndCtrl, LB_SETCURSEL, (WPARAM)index, 0);
}

void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    ListString(pDX, nIDC, value, LB_FINDSTRING);
}

void AFXAPI DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    ListString(pDX, nIDC, value, LB_FINDSTRINGEXACT);
}

// Checks -----------------------------------------------------------------------------------------
void AFXAPI DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars)
{
    // When saving, the length is checked; when loading, the edit is told to stop typing at nChars.
    // Both refer to the control prepared last, so the call must directly follow that field's
    // DDX_Text.
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > nChars) {
            CString str;
            str.Format(L"请输入不超过 %d 个字符。", nChars);
            FailWith(pDX, str);
        }
    } else if (pDX->m_idLastControl != 0 && pDX->m_bEditLastControl) {
        HWND hWndLast = ::GetDlgItem(pDX->m_pDlgWnd->GetSafeHwnd(), (int)pDX->m_idLastControl);
        ::SendMessageW(hWndLast, EM_LIMITTEXT, (WPARAM)nChars, 0);
    }
}

void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    // Both bounds are allowed values: with 1 and 10, 10 passes and 11 fails. The DDX_ call before
    // has already stored the number, so after a failure the member holds the rejected value.
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        CString str;
        str.Format(L"请输入一个介于 %d 和 %d 之间的整数。", minVal, maxVal);
        FailWith(pDX, str);
    }
}

void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        CString str;
        str.Format(L"请输入一个介于 %u 和 %u 之间的整数。", minVal, maxVal);
        FailWith(pDX, str);
    }
}

void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        CString str;
        str.Format(L"请输入一个介于 %ld 和 %ld 之间的整数。", minVal, maxVal);
        FailWith(pDX, str);
    }
}

void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        CString str;
        // Each %.*g takes two arguments, the digit count and then the bound, so their order in the
        // call matters.
        str.Format(L"请输入一个介于 %.*g 和 %.*g 之间的数字。", DBL_DIG, minVal, DBL_DIG, maxVal);
        FailWith(pDX, str);
    }
}
