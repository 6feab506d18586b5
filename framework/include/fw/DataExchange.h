#pragma once
// Dialog data exchange: DoDataExchange(CDataExchange* pDX) lists DDX_ calls that move values
// between members and controls, and DDV_ calls that check them. UpdateData(TRUE) reads
// (m_bSaveAndValidate), UpdateData(FALSE) fills the controls. A value that cannot be read or
// fails a check is reported with a message box (AfxMessageBox, so the test hook sees it), the
// control gets the focus, and the exchange stops (CDataExchange::Fail throws a CUserException
// that UpdateData catches). Notifications of the controls are ignored during the exchange.
#include <fw/Wnd.h>

class FW_API CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: controls to members (and checks)
    CWnd* m_pDlgWnd;
    UINT m_idLastControl;     // the control of the last DDX_ call
    BOOL m_bEditLastControl;  // ... and whether it is an edit (its text is selected on failure)

    // The control of that id; throws CNotSupportedException* when there is none.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Focuses the last control and ends the exchange (throws CUserException*).
    [[noreturn]] void Fail();
};

// A control object takes over the dialog's control (subclassed once; nothing when it is
// already attached).
FW_API void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// Texts of edit controls (any window text).
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, LONGLONG& value);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value);
FW_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value);

// Buttons: a check box's state (0, 1, 2), the index of the checked radio button of the group
// starting at nIDC (-1 for none).
FW_API void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
FW_API void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value);

// Combo and list boxes: the selected index, or the selected item's text.
FW_API void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
FW_API void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
FW_API void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
FW_API void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
FW_API void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
FW_API void AFXAPI DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value);

// Checks, after the DDX_ call of the same control.
FW_API void AFXAPI DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars);
FW_API void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
FW_API void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
FW_API void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
FW_API void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal);
