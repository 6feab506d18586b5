// Exceptions thrown as pointers in one module and caught in another, and their texts.
#include "TestLibrary.h"
#include <gtest/gtest.h>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
// The throwers take no arguments and return nothing, so their addresses can be handed to
// TestLibraryCatch as plain callbacks.
void ThrowOleFromProgram()
{
    AfxThrowOleException(E_NOINTERFACE);
}

void ThrowResourceFromProgram()
{
    AfxThrowResourceException();
}

void ThrowNothing() {}

// The text is copied into the returned CString before the local buffer goes out of scope, so the
// caller may delete the exception afterwards.
CString MessageOf(const CException* e)
{
    TCHAR sz[256];
    e->GetErrorMessage(sz, _countof(sz));
    return sz;
}
} // namespace

TEST(Exception, ThrownInTheLibraryCaughtInTheProgram)
{
    // Each row pairs the number passed to TestLibraryThrow with the class and the m_bAutoDelete
    // flag the caught object must have.
    struct
    {
        int kind;
        CRuntimeClass* pClass;
        BOOL autoDelete;
    } cases[] = {
        {0, RUNTIME_CLASS(CFileException), TRUE},
        {1, RUNTIME_CLASS(CTestLibraryException), TRUE},
        {2, RUNTIME_CLASS(CMemoryException), FALSE},  // the pre-made one
        {3, RUNTIME_CLASS(CInvalidArgException), TRUE},
    };
    for (const auto& c : cases) {
        // Reset for each row: if nothing is thrown, the comparison after the catch sees NULL and
        // fails.
        CRuntimeClass* pCaught = NULL;
        try {
            TestLibraryThrow(c.kind);
        } catch (CException* e) {
            // The class pointer is static data, so it stays usable after Delete. Comparing it by
            // address also shows that both modules share one class object.
            pCaught = e->GetRuntimeClass();
            EXPECT_EQ(c.autoDelete, e->m_bAutoDelete) << c.kind;
            // DYNAMIC_DOWNCAST gives NULL for an object of another class, so these checks run only
            // for a file exception.
            if (CFileException* pFile = DYNAMIC_DOWNCAST(CFileException, e)) {
                EXPECT_EQ(CFileException::diskFull, pFile->m_cause);
                EXPECT_EQ(ERROR_DISK_FULL, pFile->m_lOsError);
                EXPECT_EQ("库.dat", Utf8(pFile->m_strFileName));
                EXPECT_EQ("磁盘已满：库.dat。", Utf8(MessageOf(e)));
            }
            if (CTestLibraryException* pLib = DYNAMIC_DOWNCAST(CTestLibraryException, e)) {
                EXPECT_EQ(42, pLib->m_nCode);
            }
            // The catcher owns the exception. Delete frees it only when m_bAutoDelete is set, so
            // the same call suits kind 2 as well.
            e->Delete();
        }
        EXPECT_EQ(c.pClass, pCaught) << c.kind;
    }
}

TEST(Exception, DerivedExceptionsAreCaughtByTheirOwnType)
{
    // Here the catch clause itself selects the type, which needs C++ type matching to work across
    // the module boundary.
    try {
        TestLibraryThrow(0);
        FAIL() << "nothing thrown";
    } catch (CFileException* e) {
        EXPECT_EQ(CFileException::diskFull, e->m_cause);
        e->Delete();
    }
    try {
        TestLibraryThrow(2);
        FAIL() << "nothing thrown";
    } catch (CMemoryException* e) {
        e->Delete();  // does not free the pre-made exception
    }
    try {
        TestLibraryThrow(2);  // still usable after Delete
    } catch (CSimpleException* e) {
        EXPECT_EQ("内存不足。", Utf8(MessageOf(e)));
        e->Delete();
    }
}

TEST(Exception, ThrownInTheProgramCaughtInTheLibrary)
{
    EXPECT_EQ("COleException", TestLibraryCatch(ThrowOleFromProgram));
    EXPECT_EQ("CResourceException", TestLibraryCatch(ThrowResourceFromProgram));
    // An empty name means that the callback returned without an exception.
    EXPECT_EQ("", TestLibraryCatch(ThrowNothing));
}

TEST(Exception, OleExceptionsCarryTheirCode)
{
    try {
        AfxThrowOleException(E_OUTOFMEMORY);
    } catch (COleException* e) {
        EXPECT_EQ(E_OUTOFMEMORY, e->m_sc);
        EXPECT_EQ(E_OUTOFMEMORY, COleException::Process(e));
        EXPECT_FALSE(MessageOf(e).IsEmpty());
        e->Delete();
    }
    // A local object that is never thrown, so it needs no Delete. Process maps it by its class, as
    // it carries no OLE code.
    CInvalidArgException invalid;
    EXPECT_EQ(E_INVALIDARG, COleException::Process(&invalid));
}

TEST(Exception, FileErrorsMapToCauses)
{
    // The last row, 12345, has no cause of its own and must fall back to genericException.
    struct
    {
        LONG osError;
        int cause;
    } cases[] = {
        {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
        {ERROR_PATH_NOT_FOUND, CFileException::badPath},
        {ERROR_ACCESS_DENIED, CFileException::accessDenied},
        {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
        {ERROR_DISK_FULL, CFileException::diskFull},
        {ERROR_HANDLE_EOF, CFileException::endOfFile},
        {ERROR_INVALID_HANDLE, CFileException::invalidFile},
        {12345, CFileException::genericException},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.cause, CFileException::OsErrorToException(c.osError)) << c.osError;
    EXPECT_EQ(CFileException::fileNotFound, CFileException::ErrnoToException(ENOENT));
    EXPECT_EQ(CFileException::accessDenied, CFileException::ErrnoToException(EACCES));
}
