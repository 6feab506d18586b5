// How Palvex.exe ends before its frame: a login cancelled by the operator (Escape, "退出") ends
// it with status 0; a login window that cannot be created is said on the standard error and in
// the trace log, and ends it with a failure status. The program runs in a process of its own
// against both simulated peers.
#include "session/ProgramSession.h"

#include "LoginStage.h"
#include "ProgramWindows.h"
#include "PalvexApp.h"
#include "dialogs/LoginDlg.h"

#include <fwtest/Files.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace palvex_test;

namespace
{
typedef CProgramSession S;

// "退出" is drawn by the dialog itself, right of "登录": 617 to 692, 384 to 408.
const POINT ExitButton = {654, 396};

struct T_CancelCase
{
    const char* label;
    std::function<void(HWND login)> cancel;
};

const T_CancelCase CancelCases[] = {
    {"Escape in the account edit", [](HWND login) { S::PressKey(GetDlgItem(login, CDlgMonitorLogin::IdEditAccount), VK_ESCAPE); }},
    {"Escape in the password edit", [](HWND login) { S::PressKey(GetDlgItem(login, CDlgMonitorLogin::IdEditPassword), VK_ESCAPE); }},
    {"Escape on the dialog", [](HWND login) { S::PressKey(login, VK_ESCAPE); }},
    {"退出 clicked", [](HWND login) { S::Click(login, ExitButton); }},
};
} // namespace

TEST(ProgramExit, ACancelledLoginEndsTheProgramWithStatusZero)
{
    bool shot = false;
    for (const T_CancelCase& c : CancelCases)
    {
        SCOPED_TRACE(c.label);
        CProgramSession session;
        ASSERT_TRUE(session.Start());
        HWND login = session.WaitForLogin();
        ASSERT_NE(nullptr, login) << "the login dialog did not come";
        if (!shot)
            shot = S::Screenshot(login, L"exit_login.png");
        c.cancel(login);
        EXPECT_EQ(0u, session.WaitForExit()) << "expected exit status 0 (STILL_ACTIVE " << STILL_ACTIVE
                                             << ": the program did not end)";
    }
    EXPECT_TRUE(shot) << "no picture of the login dialog";
}

namespace
{
const wchar_t* const NoLoginProgram = L"palvex_no_login.exe";
const wchar_t* const StdErrFile = L"no_login_stderr.txt";
const char* const Reason = "Palvex: start-up ends: the login window could not be created";

// A resource's type or name: a number, or a text.
struct T_ResourceKey
{
    explicit T_ResourceKey(LPCWSTR key)
        : id(IS_INTRESOURCE(key) ? reinterpret_cast<ULONG_PTR>(key) : 0), text(IS_INTRESOURCE(key) ? L"" : key)
    {
    }
    LPCWSTR Get() const { return id != 0 ? MAKEINTRESOURCEW(id) : text.c_str(); }
    bool operator==(const T_ResourceKey& other) const { return id == other.id && text == other.text; }

    ULONG_PTR id;
    std::wstring text;
};

struct T_Resource
{
    T_ResourceKey type, name;
    WORD language;
    std::string data;
};

BOOL CALLBACK KeepLanguage(HMODULE image, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR list)
{
    HRSRC found = FindResourceExW(image, type, name, language);
    const char* data = static_cast<const char*>(LockResource(LoadResource(image, found)));
    reinterpret_cast<std::vector<T_Resource>*>(list)->push_back(
        {T_ResourceKey(type), T_ResourceKey(name), language, std::string(data, SizeofResource(image, found))});
    return TRUE;
}

BOOL CALLBACK KeepName(HMODULE image, LPCWSTR type, LPWSTR name, LONG_PTR list)
{
    return EnumResourceLanguagesW(image, type, name, &KeepLanguage, list);
}

BOOL CALLBACK KeepType(HMODULE image, LPWSTR type, LONG_PTR list)
{
    return EnumResourceNamesW(image, type, &KeepName, list);
}

// A copy of Palvex.exe in the working folder without its login dialog template; false when it
// could not be made. Every other resource is written back: Wine's EndUpdateResource puts back a
// resource only deleted from the update.
bool MakeProgramWithoutLoginTemplate()
{
    if (!CopyFileW(ProgramPath().c_str(), NoLoginProgram, FALSE))
        return false;
    std::vector<T_Resource> resources;
    HMODULE image = LoadLibraryExW(NoLoginProgram, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (image == nullptr)
        return false;
    EnumResourceTypesW(image, &KeepType, reinterpret_cast<LONG_PTR>(&resources));
    FreeLibrary(image);
    const T_ResourceKey loginType(RT_DIALOG);
    const T_ResourceKey loginName(MAKEINTRESOURCEW(CDlgMonitorLogin::IDD));
    HANDLE update = BeginUpdateResourceW(NoLoginProgram, TRUE);
    if (update == nullptr)
        return false;
    size_t kept = 0;
    for (T_Resource& resource : resources)
    {
        if (resource.type == loginType && resource.name == loginName)
            continue;
        kept += UpdateResourceW(update, resource.type.Get(), resource.name.Get(), resource.language,
                                &resource.data[0], static_cast<DWORD>(resource.data.size())) ? 1 : 0;
    }
    return EndUpdateResourceW(update, FALSE) && kept + 1 == resources.size();
}

const DWORD NotStarted = 0xFFFFFFFE;

// Runs the program of the working folder, its DLLs found beside Palvex.exe and its standard
// error written to StdErrFile; its exit status, STILL_ACTIVE when it did not end, NotStarted when
// it could not be started.
DWORD RunWithStdErr(const wchar_t* program)
{
    std::wstring bin = ProgramPath();
    bin.resize(bin.find_last_of(L"\\/"));
    wchar_t path[8192] = L"";
    GetEnvironmentVariableW(L"PATH", path, 8192);
    std::wstring environment;
    for (const wchar_t* entry = GetEnvironmentStringsW(); *entry != 0; entry += wcslen(entry) + 1)
        if (_wcsnicmp(entry, L"PATH=", 5) != 0)
            environment += std::wstring(entry) + L'\0';
    environment += L"PATH=" + bin + L";" + path + L'\0';

    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE stdErr = CreateFileW(StdErrFile, GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdError = stdErr;
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
    PROCESS_INFORMATION process = {};
    const BOOL started = CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                                        &environment[0], nullptr, &startup, &process);
    CloseHandle(stdErr);
    if (!started)
        return NotStarted;
    DWORD code = STILL_ACTIVE;
    if (WaitForSingleObject(process.hProcess, S::WaitMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    else
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

// The trace log's text of today (the log writes into DebugFile when that folder exists).
std::string TraceLogText()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t name[64] = L"";
    _snwprintf(name, 63, L"DebugFile\\Login_%02d_%02d.txt", now.wMonth, now.wDay);
    return fwtest::ReadBytes(name);
}
} // namespace

TEST(ProgramExit, ALoginWindowThatCannotBeCreatedIsSaidAndEndsTheProgramWithAFailure)
{
    ASSERT_TRUE(MakeProgramWithoutLoginTemplate()) << "could not remove the login template from a copy of Palvex.exe";
    fwtest::RemoveTree(L"DebugFile");
    fwtest::MakeFolders(L"DebugFile");
    WritePeerConfig();

    const DWORD code = RunWithStdErr(NoLoginProgram);

    EXPECT_EQ(static_cast<DWORD>(CPalvexApp::ExitStartFailed), code)
        << "(STILL_ACTIVE " << STILL_ACTIVE << ": it did not end; " << NotStarted << ": it did not start)";
    const std::string stdErr = fwtest::ReadBytes(StdErrFile);
    EXPECT_NE(std::string::npos, stdErr.find(Reason)) << "expected \"" << Reason << "\" on the standard error, got \""
                                                      << stdErr << "\"";
    const std::string log = TraceLogText();
    EXPECT_NE(std::string::npos, log.find(Reason)) << "expected \"" << Reason << "\" in the trace log, got \"" << log
                                                   << "\"";
    fwtest::RemoveTree(L"DebugFile");
}
