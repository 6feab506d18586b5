// CPrintDialog and CPrintInfo.
#include <fw/Window.h>
#include <stddef.h>

// Runs the system print dialog over one PRINTDLG, m_pd, which carries the settings in and the
// choices out. The dialog object owns the printer DC and the two global blocks left there, and the
// getters read from them. CPrintInfo creates and owns such a dialog for a print job.
IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    memset(&m_pd, 0, sizeof(m_pd));
    m_pd.lStructSize = sizeof(m_pd);
    // Always asks for a printer DC, which GetPrinterDC later hands out.
    m_pd.Flags = dwFlags | PD_RETURNDC;
    if (bPrintSetupOnly)
        m_pd.Flags |= PD_PRINTSETUP;
    m_pd.nMinPage = 1;
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nFromPage = 1;
    m_pd.nToPage = 0xFFFF;
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog()
{
    // These handles belong to this object, so a DC from GetPrinterDC must not be used after it is
    // destroyed.
    if (m_pd.hDC != NULL)
        ::DeleteDC(m_pd.hDC);
    if (m_pd.hDevMode != NULL)
        ::GlobalFree(m_pd.hDevMode);
    if (m_pd.hDevNames != NULL)
        ::GlobalFree(m_pd.hDevNames);
}

INT_PTR CPrintDialog::DoModal()
{
    m_pd.hwndOwner = OwnerWindow();
    INT_PTR nResult;
    // A hook that answers replaces the system dialog; m_pd.hDC is then left as it was.
    if (RunHook(&nResult))
        return nResult;
    // PrintDlg overwrites hDC, so the DC of an earlier run would leak.
    if (m_pd.hDC != NULL) {
        ::DeleteDC(m_pd.hDC);
        m_pd.hDC = NULL;
    }
    // Cancel and an error both come back as IDCANCEL.
    return ::PrintDlgW(&m_pd) ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults()
{
    DWORD dwFlags = m_pd.Flags;
    // Fills m_pd for the default printer without showing a dialog. PrintDlg accepts this flag only
    // while hDevMode and hDevNames are NULL.
    m_pd.Flags |= PD_RETURNDEFAULT;
    if (m_pd.hDC != NULL) {
        ::DeleteDC(m_pd.hDC);
        m_pd.hDC = NULL;
    }
    BOOL bResult = ::PrintDlgW(&m_pd);
    // Restored so that a later DoModal shows the dialog again.
    m_pd.Flags = dwFlags;
    return bResult;
}

// Makes a new DC, separate from m_pd.hDC, which the caller must delete. Without a DEVMODE the
// driver's default settings apply.
HDC CPrintDialog::CreatePrinterDC()
{
    if (m_pd.hDevNames == NULL)
        return NULL;
    LPDEVMODE pDevMode = m_pd.hDevMode != NULL ? (LPDEVMODE)::GlobalLock(m_pd.hDevMode) : NULL;
    CString strDriver = GetDriverName(), strDevice = GetDeviceName(), strPort = GetPortName();
    HDC hDC = ::CreateDCW(strDriver, strDevice, strPort, pDevMode);
    if (pDevMode != NULL)
        ::GlobalUnlock(m_pd.hDevMode);
    return hDC;
}

HDC CPrintDialog::GetPrinterDC() const
{
    return m_pd.hDC;
}

int CPrintDialog::GetCopies() const
{
    // With this flag the count is read from the DEVMODE: dmCopies of 3 gives 3, and no DEVMODE
    // gives 1.
    if (m_pd.Flags & PD_USEDEVMODECOPIES) {
        LPDEVMODE pDevMode = GetDevMode();
        int nCopies = pDevMode != NULL ? pDevMode->dmCopies : 1;
        // Pairs with the lock taken by GetDevMode.
        if (m_pd.hDevMode != NULL)
            ::GlobalUnlock(m_pd.hDevMode);
        return nCopies;
    }
    return m_pd.nCopies;
}

// Locked: the caller unlocks m_pd.hDevMode.
LPDEVMODE CPrintDialog::GetDevMode() const
{
    return m_pd.hDevMode != NULL ? (LPDEVMODE)::GlobalLock(m_pd.hDevMode) : NULL;
}

CString CPrintDialog::DevNamesString(size_t nOffsetMember) const
{
    if (m_pd.hDevNames == NULL)
        return CString();
    LPDEVNAMES pNames = (LPDEVNAMES)::GlobalLock(m_pd.hDevNames);
    if (pNames == NULL)
        return CString();
    // nOffsetMember counts bytes, but the WORD found there counts characters from the start of the
    // block. For the device name, a 13 at byte 2 means the text starts 13 characters in, or 26
    // bytes with wide characters.
    WORD wOffset = *(const WORD*)((const BYTE*)pNames + nOffsetMember);
    // Copied into the CString before the block is unlocked.
    CString str((LPCTSTR)pNames + wOffset);
    ::GlobalUnlock(m_pd.hDevNames);
    return str;
}

CString CPrintDialog::GetDriverName() const
{
    return DevNamesString(offsetof(DEVNAMES, wDriverOffset));
}

CString CPrintDialog::GetDeviceName() const
{
    return DevNamesString(offsetof(DEVNAMES, wDeviceOffset));
}

CString CPrintDialog::GetPortName() const
{
    return DevNamesString(offsetof(DEVNAMES, wOutputOffset));
}

// CPrintInfo -------------------------------------------------------------------------------------
CPrintInfo::CPrintInfo()
    : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)),
      m_bDocObject(FALSE),
      m_dwFlags(0),
      m_nOffsetPage(0),
      m_bDirect(FALSE),
      m_bPreview(FALSE),
      m_bContinuePrinting(TRUE),
      m_nCurPage(1),
      m_nNumPreviewPages(0),
      m_lpUserData(NULL),
      m_rectDraw(0, 0, 0, 0)
{
    SetMinPage(1);
    SetMaxPage(0xFFFF);
    m_pPD->m_pd.nFromPage = 1;
    m_pPD->m_pd.nToPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo()
{
    // Also frees the DC and global blocks the dialog holds.
    delete m_pPD;
}
