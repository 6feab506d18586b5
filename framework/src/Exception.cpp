// The framework's exception classes and throwers.
#include <fw/Exception.h>
#include <fw/MessageBox.h>
#include <fw/String.h>

namespace
{
// lstrcpynW counts the terminator in nMaxError: with nMaxError 4, "abcdef" arrives as "abc" and a
// zero. A null or zero-sized buffer is left alone, so the GetErrorMessage methods can pass their
// arguments on unchecked.
void CopyMessage(LPCTSTR lpszText, LPTSTR lpszError, UINT nMaxError)
{
    if (lpszError == NULL || nMaxError == 0)
        return;
    lstrcpynW(lpszError, lpszText, (int)nMaxError);
}
} // namespace

// CException ---------------------------------------------------------------------------------
IMPLEMENT_DYNAMIC(CException, CObject)

CException::CException() : m_bAutoDelete(TRUE) {}
CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}
CException::~CException() {}

// Exceptions travel as pointers, and a handler finishes with one by calling this. The object frees
// itself only when m_bAutoDelete is set, which the default constructor does; one that is static or
// on the stack must be built with FALSE before Delete may be called on it.
void CException::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

// The base class has no text of its own: it hands back an empty string, and the FALSE makes
// ReportError go on to its fallbacks.
BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    CopyMessage(L"", lpszError, nMaxError);
    return FALSE;
}

// Tries three sources in order: the exception's own text, then the string resource nMessageID,
// then a fixed text when that ID is 0. A text longer than 511 characters is cut to fit szMessage.
int CException::ReportError(UINT nType, UINT nMessageID)
{
    TCHAR szMessage[512];
    if (GetErrorMessage(szMessage, _countof(szMessage)))
        return AfxMessageBox(szMessage, nType);
    if (nMessageID != 0)
        return AfxMessageBox(nMessageID, nType);
    return AfxMessageBox(L"没有可用的错误信息。", nType);
}

// CSimpleException and the fixed-text exceptions ---------------------------------------------
IMPLEMENT_DYNAMIC(CSimpleException, CException)

CSimpleException::CSimpleException() {}
CSimpleException::CSimpleException(BOOL bAutoDelete) : CException(bAutoDelete) {}
CSimpleException::~CSimpleException() {}

BOOL CSimpleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    CopyMessage(GetDefaultMessage(), lpszError, nMaxError);
    return TRUE;
}

LPCTSTR CSimpleException::GetDefaultMessage() const
{
    return L"发生了未知错误。";
}

// Stamps out a whole class from its name and text. GetErrorMessage is not among the generated
// members: it stays in CSimpleException and asks GetDefaultMessage for the text.
#define FW_SIMPLE_EXCEPTION(class_name, text) \
    IMPLEMENT_DYNAMIC(class_name, CSimpleException) \
    class_name::class_name() {} \
    class_name::class_name(BOOL bAutoDelete) : CSimpleException(bAutoDelete) {} \
    class_name::~class_name() {} \
    LPCTSTR class_name::GetDefaultMessage() const { return text; }

FW_SIMPLE_EXCEPTION(CMemoryException, L"内存不足。")
FW_SIMPLE_EXCEPTION(CNotSupportedException, L"不支持该操作。")
FW_SIMPLE_EXCEPTION(CInvalidArgException, L"遇到了无效的参数。")
FW_SIMPLE_EXCEPTION(CResourceException, L"系统资源不足，或找不到所需的资源。")
FW_SIMPLE_EXCEPTION(CUserException, L"操作已取消。")

// The user has been told already.
int CUserException::ReportError(UINT, UINT)
{
    return 0;
}

// COleException ------------------------------------------------------------------------------
IMPLEMENT_DYNAMIC(COleException, CException)

COleException::COleException() : m_sc(S_OK) {}
COleException::~COleException() {}

BOOL COleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    LPWSTR pSystem = NULL;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in pSystem, hence
    // the cast and the LocalFree below. IGNORE_INSERTS is needed because no arguments are passed
    // for placeholders such as %1.
    DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                   FORMAT_MESSAGE_IGNORE_INSERTS,
                               NULL, (DWORD)m_sc, 0, reinterpret_cast<LPWSTR>(&pSystem), 0, NULL);
    CString text;
    if (n != 0 && pSystem != NULL) {
        text = pSystem;
        // System messages end in a line break, which would show in a message box.
        text.TrimRight();
    } else {
        text.Format(L"OLE 错误 0x%08lX。", (unsigned long)m_sc);
    }
    if (pSystem != NULL)
        ::LocalFree(pSystem);
    CopyMessage(text, lpszError, nMaxError);
    return TRUE;
}

// Turns an exception into a status code for callers that can't receive C++ exceptions. A
// COleException keeps its own code; a null pointer or a class not tested here, such as
// CFileException, gives E_UNEXPECTED.
SCODE PASCAL COleException::Process(const CException* pAnyException)
{
    if (pAnyException == NULL)
        return E_UNEXPECTED;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(COleException)))
        return static_cast<const COleException*>(pAnyException)->m_sc;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(CMemoryException)))
        return E_OUTOFMEMORY;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(CNotSupportedException)))
        return E_NOTIMPL;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(CInvalidArgException)))
        return E_INVALIDARG;
    return E_UNEXPECTED;
}

// Throwers -----------------------------------------------------------------------------------
// Out of memory there may be no memory for a new exception: this one is made in advance and
// never freed.
static CMemoryException s_outOfMemory(FALSE);

// Each throw hands out the same static object. It was built with FALSE, so a handler's Delete
// leaves it in place for the next throw.
void AFXAPI AfxThrowMemoryException()
{
    throw &s_outOfMemory;
}

void AFXAPI AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}

void AFXAPI AfxThrowInvalidArgException()
{
    throw new CInvalidArgException;
}

void AFXAPI AfxThrowResourceException()
{
    throw new CResourceException;
}

void AFXAPI AfxThrowUserException()
{
    throw new CUserException;
}

void AFXAPI AfxThrowOleException(SCODE sc)
{
    COleException* e = new COleException;
    // The constructor leaves S_OK in m_sc, so the code has to be stored before the throw.
    e->m_sc = sc;
    throw e;
}
