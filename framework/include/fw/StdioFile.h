#pragma once
// CStdioFile: a CFile read and written through the C runtime's buffered streams (m_pStream).
// In text mode (typeText, the default) line ends are CR LF on disk and "\n" in the program, and
// the text is stored in the ANSI code page (936 on the desk's machines): WriteString converts
// to it, ReadString converts from it; characters the code page lacks are written as '?'.
#include <fw/File.h>
#include <stdio.h>

class FW_API CStdioFile : public CFile
{
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile();
    // Wraps a stream the caller keeps (not closed by the destructor).
    explicit CStdioFile(FILE* pOpenStream);
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    virtual ~CStdioFile();

    FILE* m_pStream;

    virtual void WriteString(LPCTSTR lpsz);
    // Up to nMax - 1 characters or through the next "\n" (kept); NULL at the end of the file.
    virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    // The next line without its "\n"; FALSE at the end of the file.
    virtual BOOL ReadString(CString& rString);

    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = NULL);
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    virtual void SetLength(ULONGLONG dwNewLen);
    virtual ULONGLONG GetLength() const;
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual void Abort();
    virtual void Flush();
    virtual void Close();
    virtual CFile* Duplicate() const;
    virtual void LockRange(ULONGLONG dwPos, ULONGLONG dwCount);
    virtual void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount);

private:
    FILE* Stream() const;
    // Reads one byte string through the next "\n"; FALSE at the end with nothing read.
    BOOL ReadLineBytes(CStringA& rLine);
};
