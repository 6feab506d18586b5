/*
 * Gives the tests a DLL side to call into: classes, an exception, an application object and
 * functions that run under the library's module state or the caller's. theLibraryApp is a static
 * object and notes, at construction and in InitInstance, whether the library's own state was
 * current. The functions taking bOwnState make the same call both ways, so a test can compare the
 * results. TestLibraryThrow and TestLibraryCatch send exceptions across the boundary in opposite
 * directions.
 */
#include "TestLibrary.h"

IMPLEMENT_DYNCREATE(CTestShape, CObject)
IMPLEMENT_DYNCREATE(CTestSquare, CTestShape)
IMPLEMENT_DYNAMIC(CTestLibraryException, CException)

CTestShape::CTestShape() {}
CTestShape::~CTestShape() {}
int CTestShape::Corners() const
{
    return 0;
}

int CTestSquare::Corners() const
{
    return 4;
}

CTestLibraryException::CTestLibraryException(int nCode) : m_nCode(nCode) {}

BOOL CTestLibraryException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT) const
{
    CString text;
    text.Format(L"库错误 %d", m_nCode);
    // Copies at most nMaxError - 1 characters and a terminating null; a longer text is cut and the
    // result is still TRUE.
    lstrcpynW(lpszError, text, (int)nMaxError);
    return TRUE;
}

CTestLibraryApp::CTestLibraryApp()
    : m_nInitCount(0), m_bOwnStateAtConstruction(AfxGetModuleState() == AfxGetStaticModuleState()),
      m_bOwnStateAtInit(FALSE), m_bAppCurrentAtInit(FALSE)
{
}

BOOL CTestLibraryApp::InitInstance()
{
    ++m_nInitCount;
    m_bOwnStateAtInit = AfxGetModuleState() == AfxGetStaticModuleState();
    m_bAppCurrentAtInit = AfxGetApp() == this;
    return CWinApp::InitInstance();
}

int CTestLibraryApp::ExitInstance()
{
    return CWinApp::ExitInstance();
}

static CTestLibraryApp theLibraryApp;

CTestLibraryApp& TestLibraryApp()
{
    return theLibraryApp;
}

AFX_MODULE_STATE* TestLibraryState()
{
    return AfxGetStaticModuleState();
}

CString TestLibraryString(UINT nID, BOOL bOwnState)
{
    CString s;
    if (bOwnState) {
        // The state is switched only until the end of this block, so the caller's state is current
        // again before s is returned.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        s.LoadString(nID);
    } else {
        s.LoadString(nID);
    }
    return s;
}

CWinApp* TestLibraryCurrentApp(BOOL bOwnState)
{
    if (bOwnState) {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        return AfxGetApp();
    }
    return AfxGetApp();
}

HINSTANCE TestLibraryInstance(BOOL bOwnState)
{
    if (bOwnState) {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        return AfxGetInstanceHandle();
    }
    return AfxGetInstanceHandle();
}

int TestLibraryMessageBox(LPCTSTR lpszText)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return AfxMessageBox(lpszText, MB_YESNO);
}

void TestLibraryThrow(int nKind)
{
    switch (nKind) {
    case 0:
        // The throw helpers do not return, so the cases need no break.
        AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, L"库.dat");
    case 1:
        throw new CTestLibraryException(42);
    case 2:
        AfxThrowMemoryException();
    default: {
        // A new array is empty, so index 3 is out of range; values outside 0 to 2 all end here.
        CArray<int, int> a;
        a.GetAt(3);
    }
    }
}

CStringA TestLibraryCatch(void (*pfn)())
{
    try {
        pfn();
    } catch (CException* e) {
        // Only exceptions thrown as CException pointers are caught; other types pass on to the
        // caller.
        CStringA name(e->GetRuntimeClass()->m_lpszClassName);
        e->Delete();
        return name;
    }
    return CStringA();
}

CObject* TestLibraryCreate(CRuntimeClass* pClass)
{
    return pClass->CreateObject();
}

BOOL TestLibraryIsShape(const CObject* pObject)
{
    return pObject->IsKindOf(RUNTIME_CLASS(CTestShape));
}
