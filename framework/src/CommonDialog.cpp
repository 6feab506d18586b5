// CCommonDialog and the test hook of the common dialogs.
#include <fw/Window.h>
#include "FwInternal.h"
#include <atomic>

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)

namespace
{
std::atomic<AFX_COMMONDIALOG_HOOK> s_pfnHook(NULL);
}

AFX_COMMONDIALOG_HOOK AFXAPI AfxSetCommonDialogHook(AFX_COMMONDIALOG_HOOK pfnHook)
{
    return s_pfnHook.exchange(pfnHook);
}

CCommonDialog::CCommonDialog(CWnd* pParentWnd) : CDialog((UINT)0, pParentWnd)
{
    m_lpszTemplateName = NULL;
}

CCommonDialog::~CCommonDialog() {}

BOOL CCommonDialog::RunHook(INT_PTR* pnResult)
{
    AFX_COMMONDIALOG_HOOK pfnHook = s_pfnHook.load();
    if (pfnHook == NULL)
        return FALSE;
    *pnResult = pfnHook(this);
    return TRUE;
}

HWND CCommonDialog::OwnerWindow() const
{
    HWND hWnd = m_pParentWnd->GetSafeHwnd();
    if (hWnd == NULL)
        hWnd = AfxGetMainWnd()->GetSafeHwnd();
    return fw::internal::ModalOwnerOf(hWnd);
}

// The system runs these dialogs itself: the framework's OK and Cancel have nothing to end.
void CCommonDialog::OnOK() {}

void CCommonDialog::OnCancel() {}
