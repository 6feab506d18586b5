#pragma once
// CCommonDialog: the base of the system's common dialogs (file, colour, print).
//
// Test seam: AfxSetCommonDialogHook installs a process-wide hook (none by default) that
// DoModal calls instead of showing the dialog. The hook sees the dialog object with its
// settings (m_ofn, m_cc, m_pd), may fill in the result the way the user would (the chosen path
// in m_ofn.lpstrFile, the colour in m_cc.rgbResult, ...) and returns IDOK or IDCANCEL.
#include <fw/Dialog.h>
#include <commdlg.h>

class CCommonDialog;
typedef INT_PTR(CALLBACK* AFX_COMMONDIALOG_HOOK)(CCommonDialog* pDialog);

class FW_API CCommonDialog : public CDialog
{
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd);
    virtual ~CCommonDialog();

protected:
    virtual void OnOK();
    virtual void OnCancel();
    // The hook's answer when one is installed (TRUE, with *pnResult).
    BOOL RunHook(INT_PTR* pnResult);
    // The owner of the system dialog: the parent given, else the main window; in either case
    // the modal dialog that window runs, when there is one.
    HWND OwnerWindow() const;
};

// Installs the hook (NULL removes it); returns the previous one.
FW_API AFX_COMMONDIALOG_HOOK AFXAPI AfxSetCommonDialogHook(AFX_COMMONDIALOG_HOOK pfnHook);
