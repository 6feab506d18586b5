// COleRichEditCtrl: the rich edit with an OLE callback, RTF from files and resources.
#include <Trevix/OleRichEditCtrl.h>
#include <share/NumberFormat.h>

namespace
{
// The rich edit calls this repeatedly, with the CFile as cookie. Returning 0 with *pcb at 0 marks
// the end of the data, and a nonzero return aborts. Exceptions end here because they must not
// travel through the control's own code.
DWORD CALLBACK StreamInFromFile(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    CFile* pFile = reinterpret_cast<CFile*>(dwCookie);
    try
    {
        *pcb = static_cast<LONG>(pFile->Read(pbBuff, static_cast<UINT>(cb)));
    }
    catch (CException* e)
    {
        e->Delete();
        *pcb = 0;
        return 1;
    }
    return 0;
}

// StreamIn returns only when the transfer is over, so a local EDITSTREAM and the caller's file
// live long enough. The result is the number of characters read.
long StreamRtf(CRichEditCtrl& edit, CFile& file)
{
    EDITSTREAM es = {reinterpret_cast<DWORD_PTR>(&file), 0, StreamInFromFile};
    return edit.StreamIn(SF_RTF, es);
}
} // namespace

BEGIN_MESSAGE_MAP(COleRichEditCtrl, CRichEditCtrl)
    ON_WM_CREATE()
END_MESSAGE_MAP()

COleRichEditCtrl::COleRichEditCtrl() : m_pCallback(NULL), m_bCallbackSet(FALSE)
{
}

COleRichEditCtrl::~COleRichEditCtrl()
{
    // A callback the rich edit never took holds no reference of its own.
    if (m_pCallback != NULL && !m_bCallbackSet)
        delete m_pCallback;
}

// MFC calls this for created and for subclassed windows alike. A dialog control that is subclassed
// later has its WM_CREATE behind it, so OnCreate alone would miss it.
void COleRichEditCtrl::PreSubclassWindow()
{
    CRichEditCtrl::PreSubclassWindow();
    try
    {
        m_pCallback = new IExRichEditOleCallback;
    }
    catch (COleException* e)
    {
        // No compound file: the control works without embedded objects.
        e->Delete();
        m_pCallback = NULL;
        // The pointer is NULL and the flag still FALSE, so OnCreate does not try again and the
        // destructor has nothing to delete.
        return;
    }
    // Nonzero means the control took the callback and added its reference, raising the count from
    // 0 to 1. From then on its Release frees the object.
    m_bCallbackSet = static_cast<BOOL>(SendMessage(EM_SETOLECALLBACK, 0, reinterpret_cast<LPARAM>(m_pCallback)));
}

int COleRichEditCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CRichEditCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    // For a window being created, PreSubclassWindow runs before the rich edit has handled
    // WM_CREATE and may be refused, so the callback is offered once more.
    if (!m_bCallbackSet && m_pCallback != NULL)
        m_bCallbackSet = static_cast<BOOL>(SendMessage(EM_SETOLECALLBACK, 0, reinterpret_cast<LPARAM>(m_pCallback)));
    return 0;
}

void COleRichEditCtrl::SetOneFormat(wchar_t* pszFace, COLORREF clrText, COLORREF clrBack)
{
    const bool bTraditional = IsTraditionalSys() != 0;
    CFont font;
    font.CreateFont(bTraditional ? 13 : 18, bTraditional ? 5 : 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0x20, pszFace);
    SetFont(&font, TRUE);
    SendMessage(EM_SETBKGNDCOLOR, 0, clrBack);
    CHARFORMATW cf;
    memset(&cf, 0, sizeof(cf));
    cf.cbSize = sizeof(cf);
    // Only the colour is marked as valid, so the zeroed fields do not disturb the font set above.
    cf.dwMask = CFM_COLOR;
    cf.crTextColor = clrText;
    SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf));
}

// False means either that the file did not open or that no characters were read from it.
bool COleRichEditCtrl::ReadRtfFile(CString StrPath)
{
    CFile file;
    if (!file.Open(StrPath, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    return StreamRtf(*this, file) > 0;
}

long COleRichEditCtrl::StreamInFromResource(int nID, const wchar_t* pszType)
{
    HINSTANCE hInstance = AfxGetInstanceHandle();
    HRSRC hResource = ::FindResourceW(hInstance, MAKEINTRESOURCEW(nID), pszType);
    if (hResource == NULL)
        return 0;
    HGLOBAL hData = ::LoadResource(hInstance, hResource);
    const void* pData = hData != NULL ? ::LockResource(hData) : NULL;
    if (pData == NULL)
        return 0;
    CMemFile file(1024);
    file.Write(pData, ::SizeofResource(hInstance, hResource));
    // Writing leaves the position at the end; without the rewind the first read would return
    // nothing and the text would stay empty.
    file.SeekToBegin();
    return StreamRtf(*this, file);
}
