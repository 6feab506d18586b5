#pragma once
// Exceptions are thrown as pointers and caught by pointer:
//     try { ... } catch (CException* e) { e->ReportError(); e->Delete(); }
// Delete() frees an exception made with new and leaves the framework's pre-made ones alone
// (the out-of-memory exception is thrown without allocating). Exception classes are exported
// from the framework DLL, so one module may throw and another catch.
#include <fw/Object.h>

class FW_API CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    CException();
    explicit CException(BOOL bAutoDelete);
    virtual ~CException();

    // Frees the exception when it was made with new; call instead of delete.
    void Delete();

    // Copies the text of the error into the buffer (at most nMaxError characters with the
    // terminator); FALSE with an empty buffer when there is no text.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;
    // Shows the text (or the string nMessageID when there is none) with AfxMessageBox.
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

    BOOL m_bAutoDelete;
};

// The exceptions that carry no data: a fixed text each.
class FW_API CSimpleException : public CException
{
    DECLARE_DYNAMIC(CSimpleException)
public:
    CSimpleException();
    explicit CSimpleException(BOOL bAutoDelete);
    virtual ~CSimpleException();
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;

protected:
    virtual LPCTSTR GetDefaultMessage() const;
};

class FW_API CMemoryException : public CSimpleException
{
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException();
    explicit CMemoryException(BOOL bAutoDelete);
    virtual ~CMemoryException();
protected:
    virtual LPCTSTR GetDefaultMessage() const;
};

class FW_API CNotSupportedException : public CSimpleException
{
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    CNotSupportedException();
    explicit CNotSupportedException(BOOL bAutoDelete);
    virtual ~CNotSupportedException();
protected:
    virtual LPCTSTR GetDefaultMessage() const;
};

class FW_API CInvalidArgException : public CSimpleException
{
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    CInvalidArgException();
    explicit CInvalidArgException(BOOL bAutoDelete);
    virtual ~CInvalidArgException();
protected:
    virtual LPCTSTR GetDefaultMessage() const;
};

class FW_API CResourceException : public CSimpleException
{
    DECLARE_DYNAMIC(CResourceException)
public:
    CResourceException();
    explicit CResourceException(BOOL bAutoDelete);
    virtual ~CResourceException();
protected:
    virtual LPCTSTR GetDefaultMessage() const;
};

// Thrown to end an operation after the user has already been told (ReportError says nothing).
class FW_API CUserException : public CSimpleException
{
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException();
    explicit CUserException(BOOL bAutoDelete);
    virtual ~CUserException();
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);
protected:
    virtual LPCTSTR GetDefaultMessage() const;
};

class FW_API COleException : public CException
{
    DECLARE_DYNAMIC(COleException)
public:
    COleException();
    virtual ~COleException();
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;

    static SCODE PASCAL Process(const CException* pAnyException);

    SCODE m_sc;
};

// Throwers. The out-of-memory one throws a pre-made object; the others throw new objects.
[[noreturn]] FW_API void AFXAPI AfxThrowMemoryException();
[[noreturn]] FW_API void AFXAPI AfxThrowNotSupportedException();
[[noreturn]] FW_API void AFXAPI AfxThrowInvalidArgException();
[[noreturn]] FW_API void AFXAPI AfxThrowResourceException();
[[noreturn]] FW_API void AFXAPI AfxThrowUserException();
[[noreturn]] FW_API void AFXAPI AfxThrowOleException(SCODE sc);
[[noreturn]] FW_API void AFXAPI AfxThrowFileException(int cause, LONG lOsError = -1,
                                                    LPCTSTR lpszFileName = NULL);
