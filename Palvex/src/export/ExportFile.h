#pragma once
// The file side of a grid export, free of windows: the proposed file name and the writing of a
// whole export text in one go.
#include <fw/Core.h>
#include <windows.h>

// prefix + "YYYY年M月D日H时M分S秒.csv" of the given local time.
CString MakeExportFileName(const CString& prefix, const SYSTEMTIME& localTime);

// Writes the text as UTF-16 with a byte-order mark, replacing a file of that name (the caller
// has asked before overwriting). False when the file cannot be created or fully written; a
// partly written file is removed so that no truncated export is left behind.
bool WriteExportFile(const CString& path, const CString& text);
