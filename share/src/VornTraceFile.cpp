/*
 * Appends UTF-8 trace text to a log file that is opened on demand and shared with other programs.
 * Trace and TraceWithTimestamp each build one text and hand it to Trace0, which reopens the file
 * if needed, empties it once it has grown past the limit, then converts and writes. The two
 * GetVornTraceFile functions return separate process-wide objects, one tied to the default name
 * and one that follows the name last asked for.
 */
#include <share/VornTraceFile.h>

#include <climits>
#include <share/TextCoding.h>
#include <stdarg.h>
#include <string>
#include <vector>

namespace
{
// Checked before a write, so one text may carry the file past it: at 3,999,990 bytes a 100-byte
// line still goes in, and the next call finds 4,000,090 and starts from empty.
const ULONGLONG MaxFileBytes = 4000000;
}

const CString VornTraceFile::c_StrFileName(L"vorntrace.txt");

VornTraceFile::VornTraceFile(const wchar_t* fileName, bool reset)
    : m_strFileName(fileName ? fileName : L""), m_nLastTraceTime(0)
{
    if (InitializeVornTraceFile() && reset)
        ResetFileLength();
}

VornTraceFile::~VornTraceFile()
{
    if (IsFileOK())
        Close();
}

VornTraceFile& VornTraceFile::GetVornTraceFile()
{
    static VornTraceFile file(c_StrFileName, true);
    // The reset happens once, when the static is built; later calls only reopen a closed file that
    // still has its name.
    file.InitializeVornTraceFile();
    return file;
}

VornTraceFile& VornTraceFile::GetVornTraceFile(const wchar_t* fileName)
{
    // One object serves all names, so a reference obtained earlier writes to the new file after a
    // switch.
    static VornTraceFile file(L"", false);
    CString name = fileName ? CString(fileName) : c_StrFileName;
    if (name != file.m_strFileName)
    {
        if (file.IsFileOK())
            file.Close();
        file.m_strFileName = name;
    }
    if (!name.IsEmpty())
        file.InitializeVornTraceFile();
    return file;
}

bool VornTraceFile::IsFileOK()
{
    return m_hFile != CFile::hFileNull;
}

int VornTraceFile::InitializeVornTraceFile()
{
    if (IsFileOK())
        return 1;
    if (m_strFileName.IsEmpty())
        return 0;
    if (!Open(m_strFileName, CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate | CFile::typeBinary
                                 | CFile::shareDenyNone))
        return 0;
    // A kept file opens at its start; without this, new text would overwrite the old.
    SeekToEnd();
    return 1;
}

void VornTraceFile::Trace0(const wchar_t* text)
{
    if (!text || !InitializeVornTraceFile())
        return;
    if (GetLength() > MaxFileBytes)
    {
        SetLength(0);
        SeekToBegin();
    }
    std::string utf8;
    if (!UnicodeToUtf8(text, utf8) || utf8.empty())
        return;
    Write(utf8.data(), static_cast<UINT>(utf8.size()));
}

// Adds no line break of its own; the format must carry it.
void VornTraceFile::Trace(const wchar_t* format, ...)
{
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    Trace0(text);
}

void VornTraceFile::TraceWithTimestamp(const wchar_t* text, int withElapsed, SYSTEMTIME* time)
{
    if (!text)
        return;
    SYSTEMTIME now;
    if (time)
        now = *time;
    else
        GetLocalTime(&now);
    // Both formats pad to 50 columns, so a 12-character text gets 38 blanks and the stamps line
    // up; longer text is written whole.
    const bool shortText = wcslen(text) < 50;
    CString line;
    if (!withElapsed)
    {
        line.Format(shortText ? L"%-50.50s\t\t%04d-%02d-%02d %02d:%02d:%02d.%03d\r\n"
                              : L"%-50s\t\t%04d-%02d-%02d %02d:%02d:%02d.%03d\r\n",
                    text, now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
    }
    else
    {
        FILETIME fileTime = {};
        SystemTimeToFileTime(&now, &fileTime);
        const unsigned __int64 stamp = (static_cast<unsigned __int64>(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
        CString elapsed;
        // FILETIME counts 100 ns units, so a difference of 25,000,000 prints as +2500ms. Zero
        // means no earlier call with elapsed time.
        if (m_nLastTraceTime)
        {
            // Signed: a given time earlier than the last one is a negative span, not a wrapped
            // unsigned one; spans beyond the int range (24 days) are held at its ends.
            __int64 milliseconds = static_cast<__int64>(stamp - m_nLastTraceTime) / 10000;
            if (milliseconds > INT_MAX)
                milliseconds = INT_MAX;
            else if (milliseconds < -INT_MAX)
                milliseconds = -INT_MAX;
            elapsed.Format(L"\t\t\t%+dms", static_cast<int>(milliseconds));
        }
        else
            elapsed = L"\t\t\t+0ms";
        m_nLastTraceTime = stamp;
        line.Format(shortText ? L"%-50.50s\t\t%04d-%02d-%02d %02d:%02d:%02d.%03d  %s\r\n"
                              : L"%-50s\t\t%04d-%02d-%02d %02d:%02d:%02d.%03d  %s\r\n",
                    text, now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds,
                    static_cast<const wchar_t*>(elapsed));
    }
    Trace0(line);
}

void VornTraceFile::ResetFileLength()
{
    if (IsFileOK())
    {
        SetLength(0);
        Flush();
    }
}

void VornTraceFile::FlushVornTraceFile()
{
    if (IsFileOK())
        Flush();
}

void VornTraceFile::CloseVornTraceFile()
{
    if (IsFileOK())
        Close();
    // Without a name, Trace0 cannot reopen the file; the named GetVornTraceFile sets it again.
    m_strFileName.Empty();
}
