// CDialog: templates, modal and modeless creation, the dialog manager's keys, ending.
#include <fw/Window.h>

// Runs dialogs from a resource, a memory block or a C++-supplied template, modal or modeless. Both
// kinds are created by CreateDlgIndirect as modeless windows; DoModal adds the modality itself by
// disabling the owner, running a message loop and enabling the owner again. WM_INITDIALOG leads to
// OnInitDialog, which loads the controls through UpdateData, and OnOK saves them the same way
// before ending. For a modal run, the constructor or InitModalIndirect must have supplied the
// template before DoModal.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_MESSAGE(WM_SETFONT, &CDialog::HandleSetFont)
END_MESSAGE_MAP()

void CDialog::CommonConstruct()
{
    m_lpszTemplateName = NULL;
    m_hDialogTemplate = NULL;
    m_lpDialogTemplate = NULL;
    m_lpDialogInit = NULL;
    m_pParentWnd = NULL;
    m_hWndTop = NULL;
    m_nIDHelp = 0;
}

CDialog::CDialog()
{
    CommonConstruct();
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    CommonConstruct();
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
    // A resource ID travels as a pointer whose value fits in 16 bits; a real name leaves the help
    // ID at 0.
    if (IS_INTRESOURCE(lpszTemplateName))
        m_nIDHelp = LOWORD((ULONG_PTR)lpszTemplateName);
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
{
    CommonConstruct();
    m_lpszTemplateName = MAKEINTRESOURCEW(nIDTemplate);
    m_pParentWnd = pParentWnd;
    m_nIDHelp = nIDTemplate;
}

CDialog::~CDialog()
{
    // Done here because in the base class destructor the CDialog overrides would no longer receive
    // the window's last messages.
    DestroyWindow();
}

// Templates ------------------------------------------------------------------------------------
LPCDLGTEMPLATE CDialog::LoadTemplate(HINSTANCE& hInst, HGLOBAL& hResource)
{
    hResource = NULL;
    hInst = AfxGetResourceHandle();
    // The sources are tried in order: named resource, global handle, plain pointer. A name that
    // cannot be found returns null and does not fall through to the others.
    if (m_lpszTemplateName != NULL) {
        hInst = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
        if (hInst == NULL)
            return NULL;
        HRSRC hRsrc = ::FindResourceW(hInst, m_lpszTemplateName, RT_DIALOG);
        hResource = hRsrc != NULL ? ::LoadResource(hInst, hRsrc) : NULL;
        return hResource != NULL ? (LPCDLGTEMPLATE)::LockResource(hResource) : NULL;
    }
    // This lock is released by DoModal on each way out after a successful load.
    if (m_hDialogTemplate != NULL)
        return (LPCDLGTEMPLATE)::GlobalLock(m_hDialogTemplate);
    return m_lpDialogTemplate;
}

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst)
{
    if (lpDialogTemplate == NULL)
        return FALSE;
    if (hInst == NULL)
        hInst = AfxGetInstanceHandle();
    // Must come before the creation, since WM_INITDIALOG is sent while CreateDialogIndirectParamW
    // is still running and has to reach this object.
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParamW(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(), AfxDlgProc, 0);
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();
    if (hWnd != NULL && m_hWnd == NULL) {
        // Made but not taken over (it cannot happen with the creation hook): do not leak it.
        ::DestroyWindow(hWnd);
        hWnd = NULL;
    }
    return hWnd != NULL;
}

// Modeless ---------------------------------------------------------------------------------------
BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    m_lpszTemplateName = lpszTemplateName;
    // A help ID that is already set is kept.
    if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0)
        m_nIDHelp = LOWORD((ULONG_PTR)lpszTemplateName);
    if (pParentWnd == NULL)
        pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    HINSTANCE hInst;
    HGLOBAL hResource;
    LPCDLGTEMPLATE lpTemplate = LoadTemplate(hInst, hResource);
    BOOL bResult = CreateDlgIndirect(lpTemplate, pParentWnd, hInst);
    m_lpszTemplateName = lpszTemplateName;
    return bResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCEW(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    if (pParentWnd == NULL)
        pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    // Stored before the creation, because the dialog initialises itself inside CreateDlgIndirect.
    m_lpDialogInit = lpDialogInit;
    return CreateDlgIndirect(lpDialogTemplate, pParentWnd, NULL);
}

BOOL CDialog::CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    // The lock is needed only while the window is being built from the template.
    LPCDLGTEMPLATE lpTemplate = (LPCDLGTEMPLATE)::GlobalLock(hDialogTemplate);
    BOOL bResult = CreateIndirect(lpTemplate, pParentWnd, NULL);
    ::GlobalUnlock(hDialogTemplate);
    return bResult;
}

// Modal ----------------------------------------------------------------------------------------
BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    // Only remembers the pointer; DoModal reads it later, so the caller must keep the template
    // alive until then.
    m_lpDialogTemplate = lpDialogTemplate;
    m_pParentWnd = pParentWnd;
    m_lpDialogInit = lpDialogInit;
    return TRUE;
}

BOOL CDialog::InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    m_hDialogTemplate = hDialogTemplate;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

// The owner: the parent given (its top-level window when it is a child), else the main
// window's last active popup. The owner is disabled while the dialog runs.
HWND CDialog::PreModal()
{
    HWND hWnd = m_pParentWnd->GetSafeHwnd();
    const bool bGiven = hWnd != NULL;
    if (hWnd == NULL) {
        CWnd* pMainWnd = AfxGetMainWnd();
        hWnd = pMainWnd->GetSafeHwnd();
    }
    // Climbs to the top-level window: disabling just a child would leave the frame around it
    // usable.
    while (hWnd != NULL && (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    if (hWnd != NULL && !bGiven)
        hWnd = ::GetLastActivePopup(hWnd);
    m_hWndTop = NULL;
    // An owner that is already disabled is not recorded, so PostModal does not enable a window
    // that somebody else, such as an outer modal dialog, has disabled.
    if (hWnd != NULL && ::IsWindowEnabled(hWnd)) {
        m_hWndTop = hWnd;
        ::EnableWindow(hWnd, FALSE);
    }
    return hWnd;
}

void CDialog::PostModal()
{
    if (m_hWndTop != NULL) {
        ::EnableWindow(m_hWndTop, TRUE);
        // Makes a second call harmless.
        m_hWndTop = NULL;
    }
}

INT_PTR CDialog::DoModal()
{
    HINSTANCE hInst;
    HGLOBAL hResource;
    LPCDLGTEMPLATE lpTemplate = LoadTemplate(hInst, hResource);
    if (lpTemplate == NULL)
        return -1;
    HWND hWndOwner = PreModal();
    // Remains the result when the window cannot be created.
    m_nModalResult = -1;
    // Set before the creation so that EndDialog called from OnInitDialog takes the modal path.
    m_nFlags |= WF_CONTINUEMODAL;
    try {
        if (CreateDlgIndirect(lpTemplate, CWnd::FromHandle(hWndOwner), hInst)) {
            // Tested again because the dialog may have been ended during its initialisation; the
            // loop is then skipped.
            if (m_nFlags & WF_CONTINUEMODAL) {
                DWORD dwFlags = MLF_SHOWONIDLE;
                if (GetStyle() & DS_NOIDLEMSG)
                    dwFlags |= MLF_NOIDLEMSG;
                RunModalLoop(dwFlags);
            }
            // The window may already be gone when the loop returns. If not, it is hidden before
            // the owner is enabled again.
            if (m_hWnd != NULL)
                SetWindowPos(NULL, 0, 0, 0, 0,
                             SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        }
    } catch (...) {
        // The same clean-up as on the normal path, so an exception does not leave the owner
        // disabled.
        m_nFlags &= ~WF_CONTINUEMODAL;
        PostModal();
        DestroyWindow();
        if (m_hDialogTemplate != NULL)
            ::GlobalUnlock(m_hDialogTemplate);
        throw;
    }
    m_nFlags &= ~WF_CONTINUEMODAL;
    // The owner comes back before the dialog goes, so that it becomes the active window.
    PostModal();
    // Activation is handed over only if the dialog has it, so the user is not pulled away from
    // another window.
    if (hWndOwner != NULL && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndOwner);
    DestroyWindow();
    if (m_hDialogTemplate != NULL)
        ::GlobalUnlock(m_hDialogTemplate);
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    // DoModal's window is modeless to Windows, so it is ended through the framework's loop;
    // ::EndDialog serves the remaining case.
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL))
        EndModalLoop(nResult);
    else if (m_hWnd != NULL)
        ::EndDialog(m_hWnd, nResult);
}

// Initialisation and the standard buttons --------------------------------------------------------
LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    PreInitDialog();
    // TRUE lets the dialog manager set the initial focus; an override that sets it itself returns
    // FALSE.
    return (LRESULT)OnInitDialog();
}

LRESULT CDialog::HandleSetFont(WPARAM wParam, LPARAM)
{
    OnSetFont(CFont::FromHandle((HFONT)wParam));
    return Default();
}

void CDialog::PreInitDialog() {}

void CDialog::OnSetFont(CFont*) {}

BOOL CDialog::OnInitDialog()
{
    if (!UpdateData(FALSE)) {
        // When the controls cannot be filled the dialog closes at once, and DoModal returns -1.
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnOK()
{
    // A failed check keeps the dialog open; Fail has already put the focus on the field concerned.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    // Nothing is read from the controls, so the members keep the values they had.
    EndDialog(IDCANCEL);
}

// Keys and commands ----------------------------------------------------------------------------
BOOL CDialog::IsDialogMessage(LPMSG lpMsg)
{
    return ::IsDialogMessageW(m_hWnd, lpMsg);
}

BOOL CDialog::PreTranslateInput(LPMSG lpMsg)
{
    // Only keyboard and mouse messages can matter to the dialog manager; timers, painting and the
    // rest skip the call.
    if ((lpMsg->message < WM_KEYFIRST || lpMsg->message > WM_KEYLAST) &&
        (lpMsg->message < WM_MOUSEFIRST || lpMsg->message > WM_MOUSELAST))
        return FALSE;
    return IsDialogMessage(lpMsg);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // Escape in a multi-line edit would be swallowed by the edit: it cancels the dialog as
    // anywhere else, unless its Cancel button is disabled.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_CANCEL) &&
        (::GetWindowLongW(pMsg->hwnd, GWL_STYLE) & ES_MULTILINE)) {
        WCHAR szClass[16];
        // The style bit alone proves nothing, since each window class gives its low style bits a
        // meaning of its own; the class name settles it. A name cut to 15 characters cannot equal
        // "Edit".
        if (::GetClassNameW(pMsg->hwnd, szClass, _countof(szClass)) && lstrcmpiW(szClass, L"Edit") == 0) {
            HWND hItem = ::GetDlgItem(m_hWnd, IDCANCEL);
            if (hItem == NULL || ::IsWindowEnabled(hItem)) {
                // Goes through the message map to OnCancel, exactly as a click on the button
                // would.
                SendMessage(WM_COMMAND, IDCANCEL, 0);
                return TRUE;
            }
        }
    }
    return PreTranslateInput(pMsg);
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The dialog's own handlers come first, then the parent's, then the thread's; the first one
    // that handles the command ends the search.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Only plain commands are routed on, never notifications or system commands.
    if ((nCode != CN_COMMAND && (UINT)nCode != CN_UPDATE_COMMAND_UI) || nID == 0 || nID >= 0xF000)
        return FALSE;
    CWnd* pOwner = GetParent();
    // The comparison with this prevents endless recursion.
    if (pOwner != NULL && pOwner != this && pOwner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinThread* pThread = AfxGetThread();
    if (pThread != NULL && pThread->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return FALSE;
}

// Helpers ----------------------------------------------------------------------------------------
void CDialog::MapDialogRect(LPRECT lpRect) const
{
    ::MapDialogRect(m_hWnd, lpRect);
}

// With lParam 0, wParam is a direction: 0 moves to the next control, 1 to the previous one.
void CDialog::NextDlgCtrl() const
{
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const
{
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}

// An lParam of 1 marks wParam as a window handle. Unlike a bare SetFocus, the message also keeps
// the default button's border right.
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, (WPARAM)pWndCtrl->GetSafeHwnd(), 1L);
}

void CDialog::SetDefID(UINT nID)
{
    ::SendMessageW(m_hWnd, DM_SETDEFID, nID, 0);
}

DWORD CDialog::GetDefID() const
{
    // The ID is in the low word; the high word is DC_HASDEFID when there is a default button, so
    // callers must split the value.
    return (DWORD)::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0);
}
