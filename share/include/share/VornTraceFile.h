#pragma once
// A UTF-8 trace file with optional timestamps and elapsed milliseconds; it empties itself once it
// has grown past 4,000,000 bytes. No locking: callers serialise themselves.
#include <share/ShareApi.h>
#include <fw/Core.h>

class SHARE_API VornTraceFile : public CStdioFile
{
public:
    VornTraceFile(const wchar_t* fileName, bool reset);
    ~VornTraceFile();

    // The default file "vorntrace.txt", emptied when first created.
    static VornTraceFile& GetVornTraceFile();
    // A second file object whose file is the last name given (null: the default name).
    static VornTraceFile& GetVornTraceFile(const wchar_t* fileName);

    void Trace0(const wchar_t* text);
    void Trace(const wchar_t* format, ...);
    void TraceWithTimestamp(const wchar_t* text, int withElapsed, SYSTEMTIME* time);
    void ResetFileLength();
    void FlushVornTraceFile();
    void CloseVornTraceFile();

    static const CString c_StrFileName;

private:
    int InitializeVornTraceFile();
    bool IsFileOK();

    CString m_strFileName;
    unsigned __int64 m_nLastTraceTime;
};
