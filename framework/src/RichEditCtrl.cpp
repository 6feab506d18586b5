// CRichEditCtrl and the loading of the rich edit library.
#include <fw/Window.h>
#include "FwInternal.h"
#include <mutex>

// Loads the rich edit libraries once per process and wraps the control's messages in typed
// methods. Both ways of creating the window call AfxInitRichEdit2 first, because the window class
// exists only after riched20.dll has registered it. The remaining methods keep no state of their
// own: they pack their arguments into the structure a message wants, send it to the window and
// unpack the answer, so they need a window that has been created.
IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

BOOL AFXAPI AfxInitRichEdit2()
{
    static std::once_flag s_once;
    static HMODULE s_hRichEdit = NULL;
    // The library stays loaded; nothing here frees it. A failed load is not tried again, because
    // call_once counts the call as done once the lambda returns, so later calls keep returning
    // FALSE.
    std::call_once(s_once, [] { s_hRichEdit = ::LoadLibraryW(L"riched20.dll"); });
    return s_hRichEdit != NULL;
}

BOOL AFXAPI AfxInitRichEdit()
{
    static std::once_flag s_once;
    static HMODULE s_hRichEdit = NULL;
    std::call_once(s_once, [] { s_hRichEdit = ::LoadLibraryW(L"riched32.dll"); });
    // Both libraries are needed: without riched20.dll the result is FALSE even if riched32.dll was
    // loaded.
    return AfxInitRichEdit2() && s_hRichEdit != NULL;
}

CRichEditCtrl::CRichEditCtrl() {}

CRichEditCtrl::~CRichEditCtrl()
{
    // Done here, while the object is still a CRichEditCtrl, so that virtual calls made during
    // destruction still reach this class.
    DestroyWindow();
}

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!AfxInitRichEdit2())
        return FALSE;
    return CWnd::Create(RICHEDIT_CLASSW, NULL, dwStyle, rect, pParentWnd, nID);
}

BOOL CRichEditCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!AfxInitRichEdit2())
        return FALSE;
    return CWnd::CreateEx(dwExStyle, RICHEDIT_CLASSW, NULL, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

CPoint CRichEditCtrl::GetCharPos(long lChar) const
{
    POINTL pt = {0, 0};
    // The control writes the point through wParam and takes the character index in lParam, so the
    // answer is in pt and not in the return value.
    SendMessage(EM_POSFROMCHAR, (WPARAM)&pt, (LPARAM)lChar);
    return CPoint((int)pt.x, (int)pt.y);
}

CPoint CRichEditCtrl::PosFromChar(UINT nChar) const
{
    return GetCharPos((long)nChar);
}

int CRichEditCtrl::CharFromPos(CPoint pt) const
{
    POINTL ptl = {pt.x, pt.y};
    return (int)SendMessage(EM_CHARFROMPOS, 0, (LPARAM)&ptl);
}

int CRichEditCtrl::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    return fw::internal::GetEditLine(m_hWnd, nIndex, lpszBuffer, nMaxLength);
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const
{
    CHARRANGE cr = {0, 0};
    SendMessage(EM_EXGETSEL, 0, (LPARAM)&cr);
    nStartChar = cr.cpMin;
    nEndChar = cr.cpMax;
}

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar)
{
    CHARRANGE cr = {nStartChar, nEndChar};
    // A range of 0 to -1 selects the whole text.
    SendMessage(EM_EXSETSEL, 0, (LPARAM)&cr);
}

CString CRichEditCtrl::GetSelText() const
{
    CHARRANGE cr = {0, 0};
    SendMessage(EM_EXGETSEL, 0, (LPARAM)&cr);
    CString str;
    long nLength = cr.cpMax - cr.cpMin;
    // A mere insertion point has cpMin equal to cpMax and gives an empty string without asking the
    // control.
    if (nLength <= 0)
        return str;
    // The extra character is for the terminating null: a selection from 5 to 9 is 4 characters
    // long and gets a buffer of 5.
    long nCopied = (long)SendMessage(EM_GETSELTEXT, 0, (LPARAM)str.GetBuffer((int)nLength + 1));
    str.ReleaseBuffer(nCopied < 0 ? 0 : (int)nCopied);
    return str;
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT& cf) const
{
    // The control tells CHARFORMAT from CHARFORMAT2 by cbSize alone, so each overload must set its
    // own size before sending.
    cf.cbSize = sizeof(CHARFORMAT);
    return (DWORD)SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT2& cf) const
{
    cf.cbSize = sizeof(CHARFORMAT2);
    return (DWORD)SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& cf) const
{
    cf.cbSize = sizeof(CHARFORMAT);
    // On return dwMask holds just the attributes that are the same throughout the selection; the
    // other members are not to be relied on.
    return (DWORD)SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT2& cf) const
{
    cf.cbSize = sizeof(CHARFORMAT2);
    return (DWORD)SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT& cf)
{
    cf.cbSize = sizeof(CHARFORMAT);
    return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT2& cf)
{
    cf.cbSize = sizeof(CHARFORMAT2);
    return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT& cf)
{
    cf.cbSize = sizeof(CHARFORMAT);
    // The control applies only the attributes whose bits the caller has set in cf.dwMask.
    return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT2& cf)
{
    cf.cbSize = sizeof(CHARFORMAT2);
    return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetWordCharFormat(CHARFORMAT& cf)
{
    cf.cbSize = sizeof(CHARFORMAT);
    // With an empty selection inside a word, SCF_WORD formats that whole word.
    return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_SELECTION | SCF_WORD, (LPARAM)&cf);
}

DWORD CRichEditCtrl::GetParaFormat(PARAFORMAT& pf) const
{
    pf.cbSize = sizeof(PARAFORMAT);
    return (DWORD)SendMessage(EM_GETPARAFORMAT, 0, (LPARAM)&pf);
}

BOOL CRichEditCtrl::SetParaFormat(PARAFORMAT& pf)
{
    pf.cbSize = sizeof(PARAFORMAT);
    return (BOOL)SendMessage(EM_SETPARAFORMAT, 0, (LPARAM)&pf);
}

long CRichEditCtrl::GetTextLengthEx(DWORD dwFlags, UINT uCodePage) const
{
    GETTEXTLENGTHEX textLenEx;
    textLenEx.flags = dwFlags;
    textLenEx.codepage = uCodePage;
    return (long)SendMessage(EM_GETTEXTLENGTHEX, (WPARAM)&textLenEx, 0);
}

int CRichEditCtrl::GetTextRange(int nFirst, int nLast, CString& refString) const
{
    refString.Empty();
    // A negative nLast means up to the end: in a text of 12 characters, 5 and -1 read the 7
    // characters from 5 to 12.
    if (nLast < 0)
        nLast = (int)GetTextLengthEx(GTL_NUMCHARS);
    if (nLast <= nFirst)
        return 0;
    TEXTRANGEW range;
    range.chrg.cpMin = nFirst;
    range.chrg.cpMax = nLast;
    range.lpstrText = refString.GetBuffer(nLast - nFirst + 1);
    int nCopied = (int)SendMessage(EM_GETTEXTRANGE, 0, (LPARAM)&range);
    refString.ReleaseBuffer(nCopied < 0 ? 0 : nCopied);
    return nCopied;
}

IRichEditOle* CRichEditCtrl::GetIRichEditOle() const
{
    IRichEditOle* pOle = NULL;
    // The control adds a reference before handing out the interface, so the caller must release
    // it. If the message sets nothing, the result is NULL.
    SendMessage(EM_GETOLEINTERFACE, 0, (LPARAM)&pOle);
    return pOle;
}

void CRichEditCtrl::PasteSpecial(UINT nClipFormat, DWORD dvAspect, HMETAFILE hMF)
{
    REPASTESPECIAL reps;
    reps.dwAspect = dvAspect;
    // The metafile holds the icon picture and matters only when dvAspect is DVASPECT_ICON.
    reps.dwParam = (DWORD_PTR)hMF;
    SendMessage(EM_PASTESPECIAL, (WPARAM)nClipFormat, (LPARAM)&reps);
}
