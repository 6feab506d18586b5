#pragma once
// A small DLL for the framework's tests: run-time classes, exceptions, a string table and an
// application object of its own, all crossing the DLL boundary.
#include <fw/Core.h>
#include "TestResource.h"

#ifdef FWTESTLIB_EXPORTS
#define FWTESTLIB_API __declspec(dllexport)
#else
#define FWTESTLIB_API __declspec(dllimport)
#endif

class FWTESTLIB_API CTestShape : public CObject
{
    DECLARE_DYNCREATE(CTestShape)
public:
    CTestShape();
    virtual ~CTestShape();
    virtual int Corners() const;
};

class FWTESTLIB_API CTestSquare : public CTestShape
{
    DECLARE_DYNCREATE(CTestSquare)
public:
    virtual int Corners() const;
};

// An exception class of the library, derived from the framework's.
class FWTESTLIB_API CTestLibraryException : public CException
{
    DECLARE_DYNAMIC(CTestLibraryException)
public:
    explicit CTestLibraryException(int nCode);
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const;
    int m_nCode;
};

class FWTESTLIB_API CTestLibraryApp : public CWinApp
{
public:
    CTestLibraryApp();
    virtual BOOL InitInstance();
    virtual int ExitInstance();

    int m_nInitCount;
    BOOL m_bOwnStateAtConstruction;
    BOOL m_bOwnStateAtInit;
    BOOL m_bAppCurrentAtInit;
};

FWTESTLIB_API CTestLibraryApp& TestLibraryApp();
// The library's module state (AfxGetStaticModuleState called in the library).
FWTESTLIB_API AFX_MODULE_STATE* TestLibraryState();
// CString::LoadString called in the library, with or without its state made current.
FWTESTLIB_API CString TestLibraryString(UINT nID, BOOL bOwnState);
// AfxGetApp / AfxGetInstanceHandle called in the library, with or without its state current.
FWTESTLIB_API CWinApp* TestLibraryCurrentApp(BOOL bOwnState);
FWTESTLIB_API HINSTANCE TestLibraryInstance(BOOL bOwnState);
FWTESTLIB_API int TestLibraryMessageBox(LPCTSTR lpszText);
// Throws from the library: 0 a file exception, 1 the library's exception, 2 out of memory,
// 3 an invalid argument from an array access.
FWTESTLIB_API void TestLibraryThrow(int nKind);
// Runs pfn and returns the class name of the framework exception it threw ("" when none).
FWTESTLIB_API CStringA TestLibraryCatch(void (*pfn)());
// Creates an object of the class in the library.
FWTESTLIB_API CObject* TestLibraryCreate(CRuntimeClass* pClass);
FWTESTLIB_API BOOL TestLibraryIsShape(const CObject* pObject);
