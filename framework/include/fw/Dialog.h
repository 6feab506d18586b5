#pragma once
// CDialog: a dialog box from a dialog template (a resource found through
// AfxFindResourceHandle, the current module first, or a template in memory).
//
// Modal (DoModal): the owner (the parent given, else the main window) is disabled while the
// dialog runs its own message loop (CWnd::RunModalLoop), in which every message still goes
// through the pre-translation walk, so the dialog's PreTranslateMessage (and its controls')
// sees the keys first; the dialog's own PreTranslateMessage gives keyboard and mouse messages
// to the dialog manager (Tab, Enter, Escape). EndDialog ends the loop, also when called from
// another thread's sent message; the window is destroyed before DoModal returns the result
// (-1 when the dialog could not be made).
//
// Modeless (Create): the caller keeps the object alive and destroys the window.
//
// OnInitDialog fills the controls (UpdateData(FALSE), so DDX_Control subclasses them); OnOK
// reads them back (UpdateData(TRUE)) and ends with IDOK unless a check failed; OnCancel ends
// with IDCANCEL. A dialog that does not place itself in OnInitDialog is centred on its owner.
#include <fw/Wnd.h>
#include <fw/DataExchange.h>

class FW_API CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    // Construction ---------------------------------------------------------------------------
    CDialog();
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual ~CDialog();

    // Modeless
    virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL, void* lpDialogInit = NULL);
    virtual BOOL CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = NULL);

    // Modal
    BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL, void* lpDialogInit = NULL);
    BOOL InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = NULL);
    virtual INT_PTR DoModal();

    // Operations -----------------------------------------------------------------------------
    void EndDialog(int nResult);
    void MapDialogRect(LPRECT lpRect) const;
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    BOOL IsDialogMessage(LPMSG lpMsg);

    // Overridables ---------------------------------------------------------------------------
    virtual BOOL OnInitDialog();
    virtual void OnSetFont(CFont* pFont);
    virtual void OnOK();
    virtual void OnCancel();
    virtual void PreInitDialog();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Commands the dialog does not handle go to its owner, then to the application.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Implementation -------------------------------------------------------------------------
    LPCTSTR m_lpszTemplateName;   // a resource name or MAKEINTRESOURCE id
    HGLOBAL m_hDialogTemplate;
    LPCDLGTEMPLATE m_lpDialogTemplate;
    void* m_lpDialogInit;
    CWnd* m_pParentWnd;
    HWND m_hWndTop;               // the owner disabled while the dialog runs
    UINT m_nIDHelp;

protected:
    BOOL CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst);
    // Keyboard and mouse messages to the dialog and its controls go to the dialog manager.
    BOOL PreTranslateInput(LPMSG lpMsg);
    HWND PreModal();
    void PostModal();

    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT HandleSetFont(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void CommonConstruct();
    LPCDLGTEMPLATE LoadTemplate(HINSTANCE& hInst, HGLOBAL& hResource);
};
