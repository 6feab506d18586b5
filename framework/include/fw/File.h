#pragma once
// CFile: a file handle with the framework's open modes. Failures of Read, Write, Seek, Flush,
// SetLength, Close, Remove and Rename throw CFileException*; Open reports them through its
// optional CFileException instead. The handle is m_hFile (hFileNull when closed).
#include <fw/FileException.h>
#include <fw/String.h>

class FW_API CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags
    {
        modeRead = 0x00000,
        modeWrite = 0x00001,
        modeReadWrite = 0x00002,
        shareCompat = 0x00000,
        shareExclusive = 0x00010,
        shareDenyWrite = 0x00020,
        shareDenyRead = 0x00030,
        shareDenyNone = 0x00040,
        modeNoInherit = 0x00080,
        modeCreate = 0x01000,
        modeNoTruncate = 0x02000,
        typeText = 0x04000,     // CStdioFile: CR LF <-> LF, text in the ANSI code page
        typeBinary = 0x08000,
        osNoBuffer = 0x10000,
        osWriteThrough = 0x20000,
        osRandomAccess = 0x40000,
        osSequentialScan = 0x80000
    };
    enum Attribute
    {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20
    };
    enum SeekPosition
    {
        begin = 0x0,
        current = 0x1,
        end = 0x2
    };

    static const HANDLE hFileNull;

    CFile();
    // Wraps a handle: the destructor leaves it open, Close and Abort close it.
    explicit CFile(HANDLE hFile);
    // Opens the file or throws CFileException*.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    virtual ~CFile();

    HANDLE m_hFile;
    operator HANDLE() const { return m_hFile; }

    // Attributes: the full path given to Open, its name and its title (name without extension).
    virtual ULONGLONG GetPosition() const;
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;
    virtual CString GetFilePath() const;
    virtual void SetFilePath(LPCTSTR lpszNewName);

    // Operations -----------------------------------------------------------------------------
    // Opens the file (closing any file open before); FALSE with the cause in *pError on failure.
    // modeCreate makes a new empty file, with modeNoTruncate it keeps an existing one; handles
    // are inheritable unless modeNoInherit.
    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);
    static void PASCAL Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
    static void PASCAL Remove(LPCTSTR lpszFileName);

    ULONGLONG SeekToEnd() { return Seek(0, CFile::end); }
    void SeekToBegin() { Seek(0, CFile::begin); }

    // Overridables ---------------------------------------------------------------------------
    virtual CFile* Duplicate() const;
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    // Sets the length and moves the position to the new end.
    virtual void SetLength(ULONGLONG dwNewLen);
    virtual ULONGLONG GetLength() const;
    // The number of bytes read; 0 at the end of the file.
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual void LockRange(ULONGLONG dwPos, ULONGLONG dwCount);
    virtual void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount);
    // Closes the file (also a wrapped handle); Abort never throws.
    virtual void Abort();
    virtual void Flush();
    virtual void Close();

protected:
    BOOL m_bCloseOnDelete;
    CString m_strFileName;

    // The handle or throws CFileException(invalidFile) when the file is not open.
    HANDLE OpenHandle() const;
};

// The full path of a file name (relative names against the current folder).
FW_API CString AFXAPI AfxFullPath(LPCTSTR lpszFileIn);
