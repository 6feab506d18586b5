#pragma once
// Interval timers, no-op log calls, the fixed debug file and UTF-16 text files.
#include <share/ShareApi.h>
#include <fw/Core.h>

// Slots 0 to 998; calls with any other slot are ignored (_EndTime then gives 0).
SHARE_API void _StartTime(long slot);
SHARE_API double _EndTime(long slot, CString place, CString sourceFile, unsigned long line);
SHARE_API void LogTime(CString text, unsigned long value);
SHARE_API void FileLog(CString text, unsigned long value, CString file, unsigned long line);

SHARE_API int WriteDebugInfo(CString text);

// Creates the file as UTF-16 text with a byte-order mark and writes the line, only when the
// file does not exist yet.
SHARE_API void WriteLogTitle(const CString& file, const CString& line);
// Appends the line to the UTF-16 text file. Neither function adds a line end.
SHARE_API void WriteLog(const CString& file, const CString& line);
