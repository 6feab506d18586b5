/*
 * Times code with numbered performance counter slots and writes text lines to files. _StartTime
 * must run before _EndTime for the same slot, as it stores both the start count and the shared
 * counter frequency. The slots are globals without a lock, so threads need different ones. LogTime
 * and FileLog do nothing.
 */
#include <share/LogFuncs.h>
#include <share/TextCoding.h>
#include <stdio.h>
#include <string>

namespace
{
const long SlotCount = 999;
LARGE_INTEGER g_start[SlotCount];
LARGE_INTEGER g_end[SlotCount];
LARGE_INTEGER g_frequency;
bool g_haveFrequency = false;

bool ValidSlot(long slot)
{
    return slot >= 0 && slot < SlotCount;
}
}

void _StartTime(long slot)
{
    if (!g_haveFrequency)
    {
        QueryPerformanceFrequency(&g_frequency);
        g_haveFrequency = true;
    }
    if (ValidSlot(slot))
        QueryPerformanceCounter(&g_start[slot]);
}

double _EndTime(long slot, CString, CString, unsigned long)
{
    if (!ValidSlot(slot) || !g_haveFrequency || g_frequency.QuadPart == 0)
        return 0.0;
    QueryPerformanceCounter(&g_end[slot]);
    // Ticks over ticks per second, times 1000: 25000 ticks at 10000000 per second are 2.5 ms.
    return static_cast<double>(g_end[slot].QuadPart - g_start[slot].QuadPart) / static_cast<double>(g_frequency.QuadPart) * 1000.0;
}

void LogTime(CString, unsigned long)
{
}

void FileLog(CString, unsigned long, CString, unsigned long)
{
}

int WriteDebugInfo(CString text)
{
    FILE* fp = _wfopen(L"C:\\Users\\Administrator\\Desktop\\Debug.txt", L"ab");
    if (!fp)
        return 0;
    std::string utf8;
    UnicodeToUtf8(text, utf8);
    fwrite(utf8.data(), 1, utf8.size(), fp);
    fwrite("\r\n", 1, 2, fp);
    fclose(fp);
    return 0;
}

void WriteLogTitle(const CString& file, const CString& line)
{
    // An existing file is left alone, so the title is written only at its creation and WriteLog
    // can append after it.
    if (GetFileAttributesW(file) != INVALID_FILE_ATTRIBUTES)
        return;
    FILE* fp = _wfopen(file, L"wt,ccs=UNICODE");
    if (!fp)
        return;
    fputws(line, fp);
    fclose(fp);
}

void WriteLog(const CString& file, const CString& line)
{
    FILE* fp = _wfopen(file, L"at,ccs=UNICODE");
    if (!fp)
        return;
    fputws(line, fp);
    fclose(fp);
}
