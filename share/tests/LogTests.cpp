/*
 * Checks the logging helpers by what they leave behind: bytes in files, messages posted to a
 * window, and lines raised as debugger output. The tests share process-wide state, namely the
 * CTraceLog instance, the DebugFile folder, trace.ini and the static trace file, all addressed
 * relative to the current folder. The environment clears that state before the first test, which
 * counts on finding its own line at the start of the log. Tests that need another starting state
 * end the instance with Del and remove the folder, and the next Ptr makes a new one.
 */
#include <gtest/gtest.h>
#include <share/LogFuncs.h>
#include <share/LogFunctionTime.h>
#include <share/TraceLog.h>
#include <share/VornTraceFile.h>
#include <fwtest/Files.h>
#include <stdlib.h>
#include <string>
#include <vector>
#include <fwtest/Text.h>

using fwtest::PathExists;
using fwtest::ReadBytes;
using fwtest::RemoveTree;
using fwtest::WriteBytes;
using fwtest::Utf8;

namespace
{
// Month and day are padded to two digits and the year is left out, so 3 January gives
// DebugFile\Login_01_03.txt. The local date is read at each call.
std::wstring TodaysLogName()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t name[64];
    swprintf(name, 64, L"DebugFile\\Login_%02d_%02d.txt", now.wMonth, now.wDay);
    return name;
}

// The trace log decides once, at its creation, whether it writes: the folder is made before.
class LogEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        // The log appends, so a file left by an earlier run would put old lines before the ones
        // the first test reads from offset 0.
        RemoveTree(L"DebugFile");
        DeleteFileW(L"trace.ini");
        CreateDirectoryW(L"DebugFile", nullptr);
    }
};
// The initializer runs before main, early enough for SetUp to precede all tests. googletest takes
// ownership of the environment and deletes it, so nothing here may.
testing::Environment* const g_logs = testing::AddGlobalTestEnvironment(new LogEnvironment);
}

TEST(CTraceLog, AppendsTimestampedLinesCutTo1023Characters)
{
    CTraceLog* log = CTraceLog::Ptr();
    ASSERT_EQ(log, CTraceLog::Ptr());
    log->TraceLog(L"first %d %s", 42, L"中文");
    std::wstring longText(2000, L'x');
    log->TraceLog(L"%s", longText.c_str());

    // The instance is still alive here, so both lines must have reached the file without a Del.
    std::string content = ReadBytes(TodaysLogName().c_str());
    // "YYYY-MM-DD hh:mm:ss: message\r\n" in the ANSI code page (GBK here).
    ASSERT_GT(content.size(), 21u);
    EXPECT_EQ(':', content[19]);
    EXPECT_EQ(' ', content[20]);
    // The first line break splits the content, and all that follows counts as the second line. Its
    // size check therefore also shows that nothing was written after it.
    const size_t firstEnd = content.find("\r\n");
    ASSERT_NE(std::string::npos, firstEnd);
    EXPECT_EQ("first 42 \xD6\xD0\xCE\xC4", content.substr(21, firstEnd - 21));
    const std::string second = content.substr(firstEnd + 2);
    EXPECT_EQ(21u + 1023u + 2u, second.size());
    EXPECT_EQ(std::string(1023, 'x') + "\r\n", second.substr(21));
}

// DllLog learns its target window from trace.ini and hands the text over as a CString pointer in
// lParam. Whoever takes the message owns that string and has to delete it.
TEST(CTraceLog, DllLogPostsOnlyToAWindowOfThisProcess)
{
    // A message-only window is never shown but still receives posted messages in this thread's
    // queue, so no message loop is needed.
    HWND window = CreateWindowExW(0, L"STATIC", L"trace", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    char ini[128];
    // The handle goes through INT_PTR to long long so that it matches %lld in both 32-bit and
    // 64-bit builds.
    snprintf(ini, sizeof(ini), "[TRACE2]\r\nHWND=%lld\r\n", static_cast<long long>(reinterpret_cast<INT_PTR>(window)));
    WriteBytes(L"trace.ini", ini);

    CTraceLog::DllLog(L"message %d", 7);
    MSG msg;
    // PeekMessageW does not wait: the message must be in the queue by the time DllLog returns.
    // Equal lower and upper limits keep other messages out.
    ASSERT_TRUE(PeekMessageW(&msg, window, WM_TRACE_LOG_TEXT, WM_TRACE_LOG_TEXT, PM_REMOVE));
    CString* text = reinterpret_cast<CString*>(msg.lParam);
    ASSERT_NE(nullptr, text);
    EXPECT_EQ("message 7", Utf8(*text));
    delete text;
    DestroyWindow(window);

    // The desktop belongs to another process: nothing is posted to it.
    snprintf(ini, sizeof(ini), "[TRACE2]\r\nHWND=%lld\r\n", static_cast<long long>(reinterpret_cast<INT_PTR>(GetDesktopWindow())));
    WriteBytes(L"trace.ini", ini);
    CTraceLog::DllLog(L"not for you");
    // A null window covers every window of this thread as well as messages posted to the thread
    // itself, so a stray post would be found too.
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_TRACE_LOG_TEXT, WM_TRACE_LOG_TEXT, PM_REMOVE));
    DeleteFileW(L"trace.ini");
    CTraceLog::DllLog(L"no window");
}

// Whether the log writes is decided when the instance is made; Del ends the instance, so the
// next Ptr decides again.
TEST(CTraceLog, WithoutTheFolderAtCreationNothingIsWritten)
{
    // Del comes before Ptr because the existing instance was made with the folder present and
    // would go on writing.
    CTraceLog::Ptr()->Del();
    RemoveTree(L"DebugFile");
    CTraceLog* log = CTraceLog::Ptr();
    log->TraceLog(L"lost %d", 1);
    EXPECT_FALSE(PathExists(L"DebugFile")) << "no folder is made";

    CreateDirectoryW(L"DebugFile", nullptr);
    log->TraceLog(L"lost %d", 2);
    EXPECT_FALSE(PathExists(TodaysLogName().c_str())) << "a folder made later does not switch the log on";

    // The pointer in log is not used after this call. The next Ptr makes an instance that finds
    // the folder and writes.
    log->Del();
    CTraceLog::Ptr()->TraceLog(L"kept");
    const std::string content = ReadBytes(TodaysLogName().c_str());
    // 21 bytes of prefix, 4 of "kept" and 2 of line break make 27, so neither lost line was held
    // back and written later.
    ASSERT_EQ(21u + 4u + 2u, content.size()) << content;
    EXPECT_EQ("kept\r\n", content.substr(21));
}

// DllLog looks for the folder again at every call while logging is off, and switches it on
// once the folder is there.
TEST(CTraceLog, DllLogNeedsTheFolderToo)
{
    CTraceLog::Ptr()->Del();
    RemoveTree(L"DebugFile");
    CTraceLog::Ptr();  // made without the folder: logging is off
    HWND window = CreateWindowExW(0, L"STATIC", L"trace", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, window);
    char ini[128];
    snprintf(ini, sizeof(ini), "[TRACE2]\r\nHWND=%lld\r\n", static_cast<long long>(reinterpret_cast<INT_PTR>(window)));
    WriteBytes(L"trace.ini", ini);

    MSG msg;
    CTraceLog::DllLog(L"without the folder");
    // The window is valid and named in trace.ini, so only the absent folder can hold the message
    // back.
    EXPECT_FALSE(PeekMessageW(&msg, window, WM_TRACE_LOG_TEXT, WM_TRACE_LOG_TEXT, PM_REMOVE));

    CreateDirectoryW(L"DebugFile", nullptr);
    CTraceLog::DllLog(L"with the folder");
    // No Del came between the two calls: the same instance was switched on by DllLog itself,
    // whereas TraceLog stays off when the folder appears late.
    ASSERT_TRUE(PeekMessageW(&msg, window, WM_TRACE_LOG_TEXT, WM_TRACE_LOG_TEXT, PM_REMOVE));
    CString* text = reinterpret_cast<CString*>(msg.lParam);
    EXPECT_EQ("with the folder", Utf8(*text));
    delete text;
    DestroyWindow(window);
    DeleteFileW(L"trace.ini");
    EXPECT_FALSE(PathExists(TodaysLogName().c_str())) << "DllLog writes no file";
    CTraceLog::Ptr()->Del();
}

// The name is padded to 50 characters, and one of 60 is neither cut nor padded. With 1 as second
// argument the span since the previous stamp follows: 31.900 - 30.400 gives +1500ms, then 30.650 -
// 31.900 gives -1250ms.
TEST(VornTraceFile, TimestampsPaddingAndElapsedTime)
{
    DeleteFileW(L"vorn.txt");
    {
        // The object lives in its own block so that its destructor has run before the file is read
        // back.
        VornTraceFile file(L"vorn.txt", true);
        // The third field of SYSTEMTIME is the day of the week, so 3 is not printed and the date
        // reads 2020-01-02.
        SYSTEMTIME t = {2020, 1, 3, 2, 10, 20, 30, 400};
        file.TraceWithTimestamp(L"0123456789", 0, &t);
        file.TraceWithTimestamp(L"start", 1, &t);
        t.wSecond = 31;
        t.wMilliseconds = 900;
        file.TraceWithTimestamp(L"later", 1, &t);
        // A given time earlier than the last one: a negative span, not a wrapped one.
        t.wSecond = 30;
        t.wMilliseconds = 650;
        file.TraceWithTimestamp(L"earlier", 1, &t);
        t.wSecond = 31;
        t.wMilliseconds = 900;
        file.TraceWithTimestamp(std::wstring(60, L'y').c_str(), 0, &t);
        // Trace formats its text, turning %% into one percent sign, and adds no line break of its
        // own. The character written by Trace0 arrives as three UTF-8 bytes, unlike the ANSI text
        // of CTraceLog.
        file.Trace(L"%d%%\r\n", 5);
        file.Trace0(L"中");
    }
    const std::string content = ReadBytes(L"vorn.txt");
    const std::string pad40(40, ' ');
    const std::string expected = "0123456789" + pad40 + "\t\t2020-01-02 10:20:30.400\r\n"
                                 "start" + std::string(45, ' ') + "\t\t2020-01-02 10:20:30.400  \t\t\t+0ms\r\n"
                                 "later" + std::string(45, ' ') + "\t\t2020-01-02 10:20:31.900  \t\t\t+1500ms\r\n"
                                 "earlier" + std::string(43, ' ') + "\t\t2020-01-02 10:20:30.650  \t\t\t-1250ms\r\n"
                                 + std::string(60, 'y') + "\t\t2020-01-02 10:20:31.900\r\n"
                                 "5%\r\n"
                                 "\xE4\xB8\xAD";
    EXPECT_EQ(expected, content);
}

// The limit itself is still allowed: 4000001 bytes are thrown away before "fresh" is written,
// while 4000000 bytes stay and one more is appended.
TEST(VornTraceFile, EmptiesItselfPast4000000Bytes)
{
    WriteBytes(L"big.txt", std::string(4000001, 'a'));
    {
        VornTraceFile file(L"big.txt", false);
        file.Trace0(L"fresh");
    }
    EXPECT_EQ("fresh", ReadBytes(L"big.txt"));
    WriteBytes(L"edge.txt", std::string(4000000, 'a'));
    {
        VornTraceFile file(L"edge.txt", false);
        file.Trace0(L"b");
    }
    EXPECT_EQ(4000001u, ReadBytes(L"edge.txt").size());
}

// A file that cannot be opened is tried again at the next write.
TEST(VornTraceFile, OpensAgainAfterAFailedOpen)
{
    RemoveTree(L"later");
    VornTraceFile file(L"later\\v.txt", false);
    file.Trace0(L"lost");
    ASSERT_TRUE(CreateDirectoryW(L"later", nullptr));
    file.Trace0(L"kept");
    // The object is still open, so the text is flushed before the file is read. Only "kept" is
    // there: the text of the failed write was not saved up.
    file.FlushVornTraceFile();
    EXPECT_EQ("kept", ReadBytes(L"later\\v.txt"));
}

TEST(VornTraceFile, StaticFilesAndClosing)
{
    DeleteFileW(L"named1.txt");
    DeleteFileW(L"named2.txt");
    VornTraceFile& defaultFile = VornTraceFile::GetVornTraceFile();
    EXPECT_EQ(&defaultFile, &VornTraceFile::GetVornTraceFile());
    defaultFile.Trace0(L"d");
    defaultFile.FlushVornTraceFile();
    EXPECT_EQ("d", ReadBytes(L"vorntrace.txt"));

    VornTraceFile& named = VornTraceFile::GetVornTraceFile(L"named1.txt");
    named.Trace0(L"1");
    // Asking for another name points the one shared object at a new file. A reference kept from
    // the earlier call writes to the new file from then on.
    VornTraceFile& renamed = VornTraceFile::GetVornTraceFile(L"named2.txt");
    EXPECT_EQ(&named, &renamed);
    renamed.Trace0(L"2");
    renamed.CloseVornTraceFile();
    renamed.Trace0(L"lost");  // no name any more: nothing is written
    EXPECT_EQ("1", ReadBytes(L"named1.txt"));
    EXPECT_EQ("2", ReadBytes(L"named2.txt"));
}

// The file is UTF-16 with a byte order mark, and \n is stored as \r\n. The text is not a format
// string, so %d and 5% come out as given. The second title is dropped because the file already has
// content.
TEST(LogFuncs, UnicodeTextFilesTitleOnlyOnce)
{
    DeleteFileW(L"grid.csv");
    WriteLogTitle(L"grid.csv", L"名称\t%d\n");
    WriteLog(L"grid.csv", L"行1\t5%\n");
    WriteLogTitle(L"grid.csv", L"again\n");
    const std::string content = ReadBytes(L"grid.csv");
    const std::wstring expected = L"\xFEFF名称\t%d\r\n行1\t5%\r\n";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(expected.data()), expected.size() * 2), content);

    WriteLog(L"no_such_folder\\x.csv", L"x");
    WriteLogTitle(L"no_such_folder\\x.csv", L"x");
    EXPECT_FALSE(PathExists(L"no_such_folder"));
}

// Slots 0 and 998 work, while -5, -1 and 999 lie outside the tables. Starting such a slot does
// nothing visible, and ending one returns exactly 0.0.
TEST(LogFuncs, IntervalTimersIgnoreSlotsOutsideTheirTables)
{
    _StartTime(0);
    _StartTime(998);
    // Waiting 20 ms but asking for more than 10 leaves room for the coarse system timer.
    Sleep(20);
    EXPECT_GT(_EndTime(998, L"here", L"file.cpp", 1), 10.0);
    EXPECT_GE(_EndTime(0, L"", L"", 0), 0.0);
    _StartTime(-1);
    _StartTime(999);
    EXPECT_EQ(0.0, _EndTime(999, L"", L"", 0));
    EXPECT_EQ(0.0, _EndTime(-5, L"", L"", 0));
    LogTime(L"x", 1);
    FileLog(L"x", 1, L"f", 2);
}

TEST(LogFuncs, DebugInfoWithoutItsFolderWritesNothing)
{
    // The fixed desktop folder does not exist in the test prefix: nothing is written, result 0.
    ASSERT_FALSE(PathExists(L"C:\\Users\\Administrator\\Desktop"));
    EXPECT_EQ(0, WriteDebugInfo(L"debug line"));
}

// Debugger output is raised as an exception that this process's vectored handlers see before
// any debugger does; the text is taken in the ANSI code page. Systems that raise the wide form
// first (it carries the ANSI text too) raise the narrow form after it when nobody took it: that
// second sight of one line is not counted again.
class DebugOutputCapture
{
public:
    DebugOutputCapture()
    {
        // The handler receives no context pointer, so its lists are static and all captures share
        // them. Clearing them here keeps lines of an earlier capture out, and only one capture may
        // be live at a time.
        Lines().clear();
        PendingWide().clear();
        // The nonzero first argument puts this handler ahead of those already registered. The
        // returned handle is kept because removal needs it.
        m_handler = AddVectoredExceptionHandler(1, &Record);
    }
    ~DebugOutputCapture() { RemoveVectoredExceptionHandler(m_handler); }
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> lines;
        return lines;
    }

private:
    static std::string& PendingWide()
    {
        static std::string text;
        return text;
    }
    static LONG CALLBACK Record(EXCEPTION_POINTERS* info)
    {
        const EXCEPTION_RECORD* record = info->ExceptionRecord;
        const DWORD kNarrowPrint = 0x40010006;
        const DWORD kWidePrint = 0x4001000A;
        // The parameter count is tested before the parameter is read: index 3 exists only when
        // there are at least 4.
        if (record->ExceptionCode == kWidePrint && record->NumberParameters >= 4 && record->ExceptionInformation[3])
        {
            PendingWide() = reinterpret_cast<const char*>(record->ExceptionInformation[3]);
            Lines().push_back(PendingWide());
        }
        else if (record->ExceptionCode == kNarrowPrint && record->NumberParameters >= 2
                 && record->ExceptionInformation[1])
        {
            const std::string text = reinterpret_cast<const char*>(record->ExceptionInformation[1]);
            // Clearing the pending text lets a later line with the same words count again. Two
            // timers that both report "auto" with 0 ms give wide, narrow, wide, narrow, and two
            // lines are recorded.
            if (text == PendingWide())
                PendingWide().clear();
            else
                Lines().push_back(text);
        }
        // The exception is only watched. Passing it on lets the usual handling of debugger output
        // take its course.
        return EXCEPTION_CONTINUE_SEARCH;
    }
    PVOID m_handler;
};

// "name : 耗时====> N ms \n" (GBK here); N is returned, -1 when the line has another shape.
long ReportedMilliseconds(const std::string& line, const std::string& name)
{
    const std::string head = name + " : \xBA\xC4\xCA\xB1====> ";
    const std::string tail = " ms \n";
    // At least one character must stand between head and tail. This test comes first, so the
    // subtraction for the tail's position cannot wrap on a short line.
    if (line.size() <= head.size() + tail.size() || line.compare(0, head.size(), head) != 0
        || line.compare(line.size() - tail.size(), tail.size(), tail) != 0)
        return -1;
    const std::string digits = line.substr(head.size(), line.size() - head.size() - tail.size());
    // A minus sign is refused as well, so -1 can only mean a wrong shape. A line for "scope" with
    // 41 between head and tail returns 41.
    if (digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return atol(digits.c_str());
}

TEST(CLogFunctionTime, ReportsOnceAtTraceOrAtTheEndOfItsScope)
{
    DebugOutputCapture capture;
    std::vector<std::string>& lines = DebugOutputCapture::Lines();
    {
        CLogFunctionTime timer(L"scope");
        Sleep(40);
        timer.Trace();
        // This assertion ends the test when no line came, before lines[0] is read.
        ASSERT_EQ(1u, lines.size());
        EXPECT_GE(ReportedMilliseconds(lines[0], "scope"), 30) << lines[0];
        timer.Trace();
        EXPECT_EQ(1u, lines.size()) << "a second Trace reports nothing";

        CLogFunctionTime reported(timer);  // a copy of a reported timer has reported too
        CLogFunctionTime assigned(L"other");
        // The assignment must carry over the reported state too, or the destructor of assigned
        // would add a line of its own.
        assigned = timer;
    }
    EXPECT_EQ(1u, lines.size()) << "nor do the destructors of a reported timer and its copies";

    lines.clear();
    {
        CLogFunctionTime unreported(L"auto");
        // Copying does not take the report away from the source: both objects report under the
        // name "auto".
        CLogFunctionTime copy(unreported);
    }
    ASSERT_EQ(2u, lines.size()) << "each unreported timer reports when it goes";
    EXPECT_GE(ReportedMilliseconds(lines[0], "auto"), 0) << lines[0];
    EXPECT_GE(ReportedMilliseconds(lines[1], "auto"), 0) << lines[1];
}
