// CFileException: causes, their texts and the mapping from system and runtime errors.
#include <fw/FileException.h>
#include <fw/MessageBox.h>
#include <errno.h>

// Describes a failed file operation by a portable cause, the raw error number and the file's name.
// ThrowOsError and ThrowErrno translate a system or runtime error into a cause and pass it with
// the original number to AfxThrowFileException, which does the throwing. GetErrorMessage later
// builds the user's text from the cause and the name alone. Several errors share one cause, so
// code that needs the exact reason must look at m_lOsError.
IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName)
{
}

CFileException::~CFileException() {}

// CFile::Open calls this on the caller's object, so one object can serve several attempts without
// keeping an old error. The -1 marks that there is no system error number.
void CFileException::Clear()
{
    m_cause = none;
    m_lOsError = -1;
    m_strFileName.Empty();
}

namespace
{
// A new cause needs a case here as well as in the mappings below; until then it shows the default
// text, as genericException does.
LPCTSTR CauseText(int cause)
{
    switch (cause) {
    case CFileException::none: return L"没有发生错误";
    case CFileException::fileNotFound: return L"找不到文件";
    case CFileException::badPath: return L"路径无效";
    case CFileException::tooManyOpenFiles: return L"打开的文件过多";
    case CFileException::accessDenied: return L"拒绝访问";
    case CFileException::invalidFile: return L"文件句柄无效";
    case CFileException::removeCurrentDir: return L"不能删除当前目录";
    case CFileException::directoryFull: return L"目录已满";
    case CFileException::badSeek: return L"无法移动文件指针";
    case CFileException::hardIO: return L"硬件读写错误";
    case CFileException::sharingViolation: return L"文件正被其他程序使用";
    case CFileException::lockViolation: return L"文件区域已被锁定";
    case CFileException::diskFull: return L"磁盘已满";
    case CFileException::endOfFile: return L"意外到达文件末尾";
    default: return L"发生了未知的文件错误";
    }
}
} // namespace

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    // Returns FALSE when there is nowhere to put the text, where the other GetErrorMessage
    // overrides return TRUE even then.
    if (lpszError == NULL || nMaxError == 0)
        return FALSE;
    CString text;
    if (m_strFileName.IsEmpty())
        text.Format(L"%s。", CauseText(m_cause));
    else
        text.Format(L"%s：%s。", CauseText(m_cause), m_strFileName.GetString());
    // The name comes after the cause, so when the buffer is short the end of the path is lost
    // first.
    lstrcpynW(lpszError, text, (int)nMaxError);
    return TRUE;
}

int CFileException::ReportError(UINT nType, UINT nMessageID)
{
    return CException::ReportError(nType, nMessageID);
}

// Groups Win32 errors by what they mean to the user: a missing folder, a bad drive and an overlong
// name are all badPath, and an existing file that blocks creation counts as accessDenied. A code
// not listed gives genericException.
int PASCAL CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError) {
    case NO_ERROR: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return accessDenied;
    case ERROR_INVALID_HANDLE: return invalidFile;
    case ERROR_CURRENT_DIRECTORY: return removeCurrentDir;
    case ERROR_CANNOT_MAKE: return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK: return badSeek;
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE: return hardIO;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_LOCK_VIOLATION: return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return diskFull;
    case ERROR_HANDLE_EOF: return endOfFile;
    default: return genericException;
    }
}

// The same grouping for C runtime errors. These numbers are a separate set and must not go through
// OsErrorToException: 13 is EACCES here but ERROR_INVALID_DATA in Win32.
int PASCAL CFileException::ErrnoToException(int nErrno)
{
    switch (nErrno) {
    case 0: return none;
    case EPERM:
    case EACCES: return accessDenied;
    case EBADF: return invalidFile;
    case EDEADLOCK: return sharingViolation;
    case EMFILE: return tooManyOpenFiles;
    case ENOENT:
    case ENFILE: return fileNotFound;
    case ENOSPC: return diskFull;
    case EINVAL:
    case EIO: return hardIO;
    default: return genericException;
    }
}

void PASCAL CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName)
{
    AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void PASCAL CFileException::ThrowErrno(int nErrno, LPCTSTR lpszFileName)
{
    // m_lOsError receives the errno value itself, so for exceptions thrown this way it can't be
    // read as a Win32 error code.
    AfxThrowFileException(ErrnoToException(nErrno), nErrno, lpszFileName);
}

void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    // Made on the heap with automatic deletion on, so the handler that ends the exception must
    // call Delete.
    throw new CFileException(cause, lOsError, lpszFileName);
}
