/*
 * Drives the program from outside through window messages. Start creates the process, WaitForLogin
 * and WaitForFrame store the window handles they find in m_login and m_frame, and later steps work
 * on those handles. The waits must therefore come before TypeLogin, ClickLogin, Command or a
 * closing Quit. Posted input returns before the program has handled it, so its effect has to be
 * waited for, while texts are read by sent messages with a time limit. The static helpers need
 * only a window handle.
 */
#include "ProgramSession.h"

#include "LoginStage.h"
#include "ProgramWindows.h"
#include "SimPeer.h"
#include "dialogs/LoginDlg.h"

#include <fwtest/WindowShot.h>

#include <fwtest/Text.h>

#include <cwchar>
#include <sstream>

namespace palvex_test
{
const wchar_t* const CProgramSession::Account = L"fk001";
const wchar_t* const CProgramSession::Password = L"Risk@2024";
const wchar_t* const CProgramSession::Code = L"4821";

namespace
{
// System window classes: #32770 is shared by dialogs and message boxes, #32768 is a pop-up menu.
const wchar_t* const DialogClass = L"#32770";
const wchar_t* const FrameTitle = L"监控端 1.0.0.0";
const wchar_t* const PopupMenuClass = L"#32768";
// The file name of the common file dialogs: the explorer style's combo box, the old edit.
const int FileNameCombo = 0x47C;
const int FileNameEdit = 0x480;
// "登录" is drawn by the dialog itself, left of the tick box's right edge (598): 527 to 602,
// 384 to 408.
const POINT LoginButton = {564, 396};
// The status line shows its text a moment after the answer; the verification picture arrives
// after the dialog shows.
const DWORD PictureMs = 300;

// A search handed through EnumWindows: process, title and except are the conditions, found is the
// result and stays null until a window passes them all.
struct T_FindDialog
{
    DWORD process;
    const wchar_t* title;
    HWND except;
    HWND found;
};

BOOL CALLBACK FindActiveDialog(HWND wnd, LPARAM lParam)
{
    T_FindDialog& find = *reinterpret_cast<T_FindDialog*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(wnd, &process);
    if (process != find.process || wnd == find.except || !IsWindowVisible(wnd) || !IsWindowEnabled(wnd))
        return TRUE;
    if (CProgramSession::ClassOf(wnd) != DialogClass)
        return TRUE;
    // The text is asked last because it needs an answer from the program's thread and can use up
    // the whole time limit; the tests above need none.
    if (find.title != nullptr && CProgramSession::Text(wnd) != find.title)
        return TRUE;
    find.found = wnd;
    return FALSE;
}

struct T_FindChildren
{
    int id;
    const wchar_t* className;
    std::vector<HWND>* found;
};

BOOL CALLBACK CollectChild(HWND wnd, LPARAM lParam)
{
    T_FindChildren& find = *reinterpret_cast<T_FindChildren*>(lParam);
    // -1 stands for any id, so a search cannot single out controls whose own id is -1.
    if (find.id != -1 && GetDlgCtrlID(wnd) != find.id)
        return TRUE;
    if (find.className != nullptr && CProgramSession::ClassOf(wnd) != find.className)
        return TRUE;
    find.found->push_back(wnd);
    return TRUE;
}

// Drops each "&", so "&Yes" compares equal to "Yes"; a doubled "&&" vanishes as well.
std::wstring WithoutAmpersands(std::wstring text)
{
    std::wstring plain;
    for (wchar_t c : text)
        if (c != L'&')
            plain += c;
    return plain;
}

// The point is in client coordinates, x in the low word and y in the high one: (564, 396) becomes
// 0x018C0234. The real cursor does not move.
void PostMouse(HWND wnd, UINT message, WPARAM keys, POINT at)
{
    PostMessageW(wnd, message, keys, MAKELPARAM(at.x, at.y));
}
} // namespace

CProgramSession::~CProgramSession()
{
    if (m_process.hProcess == nullptr)
        return;
    if (IsRunning())
    {
        TerminateProcess(m_process.hProcess, 1);
        // TerminateProcess only begins the end; the wait lets the process go before the next
        // session starts.
        WaitForSingleObject(m_process.hProcess, WaitMs);
    }
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

// ---- The process ------------------------------------------------------------------------------

bool CProgramSession::Start()
{
    WritePeerConfig();
    const std::wstring program = ProgramPath();
    // CreateProcessW may write into the command line, so it needs a buffer of its own; the quotes
    // keep a path with spaces in one piece.
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    // One Start per session: a second would overwrite the handles the destructor has to close.
    return CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &m_process) != FALSE;
}

bool CProgramSession::IsRunning() const
{
    // A wait of zero only asks: WAIT_TIMEOUT means the process has not ended.
    return m_process.hProcess != nullptr && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

DWORD CProgramSession::Quit(DWORD timeoutMs)
{
    // Without a stored frame, or with one already destroyed, nothing is posted and Quit only waits
    // for the program to end by itself.
    if (IsWindow(m_frame))
        PostMessageW(m_frame, WM_CLOSE, 0, 0);
    return WaitForExit(timeoutMs);
}

DWORD CProgramSession::WaitForExit(DWORD timeoutMs)
{
    // A session never started also gives STILL_ACTIVE. A timeout leaves the process running for
    // the destructor to end.
    if (m_process.hProcess == nullptr || WaitForSingleObject(m_process.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(m_process.hProcess, &code);
    return code;
}

// ---- Signing in ---------------------------------------------------------------------------------

HWND CProgramSession::WaitForLogin(DWORD timeoutMs)
{
    // Only the class is asked, so this belongs before other dialogs open. After a timeout m_login
    // is null.
    m_login = WaitForWindow(DialogClass, nullptr, timeoutMs);
    if (m_login != nullptr)
        Sleep(PictureMs);
    return m_login;
}

bool CProgramSession::TypeLogin(const wchar_t* account, const wchar_t* password, const wchar_t* code)
{
    ReplaceText(GetDlgItem(m_login, CDlgMonitorLogin::IdEditAccount), account);
    ReplaceText(GetDlgItem(m_login, CDlgMonitorLogin::IdEditPassword), password);
    HWND codeEdit = GetDlgItem(m_login, CDlgMonitorLogin::IdEditValidCode);
    ReplaceText(codeEdit, code);
    // The keys are taken in the order they were posted: the code's last one comes last.
    return WaitUntil([&]() { return Text(codeEdit) == code; }, WaitMs, 20);
}

void CProgramSession::ClickLogin()
{
    Click(m_login, LoginButton);
}

void CProgramSession::SubmitLogin(const wchar_t* account, const wchar_t* password, const wchar_t* code)
{
    // The click follows even when TypeLogin returned false; posted after the keys, it is also
    // handled after them.
    TypeLogin(account, password, code);
    ClickLogin();
}

std::wstring CProgramSession::LoginStatus() const
{
    HWND status = GetDlgItem(m_login, CDlgMonitorLogin::IdStatus);
    return status != nullptr ? Text(status) : std::wstring();
}

std::wstring CProgramSession::WaitForLoginStatus(const std::wstring& previous, DWORD timeoutMs) const
{
    // Read `previous` before the click that should change it. A status line that turns empty
    // counts as a change but returns "", the same as a timeout.
    std::wstring status;
    const bool changed = WaitUntil([&]() {
        status = LoginStatus();
        return status != previous;
    }, timeoutMs);
    return changed ? status : std::wstring();
}

HWND CProgramSession::WaitForFrame(DWORD timeoutMs)
{
    m_frame = WaitForWindow(nullptr, FrameTitle, timeoutMs);
    return m_frame;
}

HWND CProgramSession::SignIn()
{
    if (WaitForLogin() == nullptr)
        return nullptr;
    SubmitLogin(Account, Password, Code);
    // A refused login shows here only as a null frame after the full wait; LoginStatus can then
    // tell the reason.
    return WaitForFrame();
}

// ---- Windows of the program -----------------------------------------------------------------------

HWND CProgramSession::WaitForWindow(const wchar_t* className, const wchar_t* title, DWORD timeoutMs) const
{
    return WaitForProcessWindow(m_process.dwProcessId, className, title, timeoutMs);
}

HWND CProgramSession::WaitForDialog(const wchar_t* title, DWORD timeoutMs, HWND except) const
{
    // Each round enumerates afresh, so a dialog opened during the wait is seen; found is set only
    // by a match and needs no reset.
    T_FindDialog find = {m_process.dwProcessId, title, except, nullptr};
    WaitUntil([&]() {
        EnumWindows(&FindActiveDialog, reinterpret_cast<LPARAM>(&find));
        return find.found != nullptr;
    }, timeoutMs);
    return find.found;
}

bool CProgramSession::WaitForGone(HWND wnd, DWORD timeoutMs)
{
    return WaitUntil([wnd]() { return !IsWindow(wnd) || !IsWindowVisible(wnd); }, timeoutMs);
}

std::vector<HWND> CProgramSession::FindChildren(HWND parent, int id, const wchar_t* className)
{
    std::vector<HWND> found;
    T_FindChildren find = {id, className, &found};
    // Goes down to grandchildren too, which is why DialogText and PressButton check GetParent. A
    // null parent would enumerate the top-level windows of the whole desktop.
    EnumChildWindows(parent, &CollectChild, reinterpret_cast<LPARAM>(&find));
    return found;
}

HWND CProgramSession::FindChild(HWND parent, int id, const wchar_t* className)
{
    for (HWND child : FindChildren(parent, id, className))
        if (IsWindowVisible(child))
            return child;
    return nullptr;
}

std::wstring CProgramSession::ClassOf(HWND wnd)
{
    // Zeroed, so a window already gone gives "", which matches no class.
    wchar_t name[256] = {};
    GetClassNameW(wnd, name, 255);
    return name;
}

std::wstring CProgramSession::Text(HWND wnd)
{
    // Sent with a time limit: a program that hangs must fail the test, not stop it.
    DWORD_PTR length = 0;
    // WM_GETTEXT is sent directly because GetWindowText does not fetch a control's text from
    // another process. A timeout gives "", like an empty text.
    if (!SendMessageTimeoutW(wnd, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, WaitMs, &length))
        return std::wstring();
    // One more for the closing zero: a text of 5 characters needs a buffer of 6, WM_GETTEXT
    // returns 5, and the resize below cuts the zero off.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(wnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]), SMTO_NORMAL,
                             WaitMs, &copied))
        return std::wstring();
    text.resize(copied);
    return text;
}

std::wstring CProgramSession::DialogText(HWND dialog)
{
    std::wstring text;
    for (HWND child : FindChildren(dialog, -1, L"Static"))
    {
        const std::wstring line = Text(child);
        // An icon is a static control without text and would add an empty line; statics nested in
        // a child window are left out.
        if (line.empty() || GetParent(child) != dialog)
            continue;
        text += text.empty() ? line : L"\n" + line;
    }
    return text;
}

// ---- The operator's actions ---------------------------------------------------------------------

void CProgramSession::Click(HWND wnd, POINT client)
{
    PostMouse(wnd, WM_LBUTTONDOWN, MK_LBUTTON, client);
    PostMouse(wnd, WM_LBUTTONUP, 0, client);
}

void CProgramSession::DoubleClick(HWND wnd, POINT client)
{
    // What a window with double clicks receives: down, up, double click, up.
    Click(wnd, client);
    // Posted itself, because the system makes double clicks only from real mouse input, not from
    // two posted clicks.
    PostMouse(wnd, WM_LBUTTONDBLCLK, MK_LBUTTON, client);
    PostMouse(wnd, WM_LBUTTONUP, 0, client);
}

void CProgramSession::RightClick(HWND wnd, POINT client)
{
    PostMouse(wnd, WM_RBUTTONDOWN, MK_RBUTTON, client);
    PostMouse(wnd, WM_RBUTTONUP, 0, client);
}

bool CProgramSession::ClickHandled(HWND wnd, POINT client, DWORD timeoutMs)
{
    const LPARAM at = MAKELPARAM(client.x, client.y);
    DWORD_PTR result = 0;
    // The limit holds for each message, so the call can take twice timeoutMs; the release is not
    // sent when the press went unanswered.
    return SendMessageTimeoutW(wnd, WM_LBUTTONDOWN, MK_LBUTTON, at, SMTO_NORMAL, timeoutMs, &result) != 0 &&
           SendMessageTimeoutW(wnd, WM_LBUTTONUP, 0, at, SMTO_NORMAL, timeoutMs, &result) != 0;
}

void CProgramSession::PressKey(HWND wnd, UINT virtualKey)
{
    // The scan code belongs in bits 16 to 23, above the repeat count of 1. Escape has scan code 1:
    // 0x00010001 down, 0xC0010001 up.
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(wnd, WM_KEYDOWN, virtualKey, scan | 1);
    // Bits 30 and 31 say that the key was down before and is now released.
    PostMessageW(wnd, WM_KEYUP, virtualKey, scan | 1 | 0xC0000000);
}

void CProgramSession::TypeText(HWND wnd, const wchar_t* text)
{
    // Characters are posted ready-made, so the "@" of a password needs neither Shift nor a certain
    // keyboard layout.
    for (const wchar_t* c = text; *c != 0; ++c)
        PostMessageW(wnd, WM_CHAR, *c, 1);
}

void CProgramSession::ReplaceText(HWND edit, const wchar_t* text)
{
    PostMessageW(edit, EM_SETSEL, 0, -1);
    // Backspace deletes the selection, so an empty text clears the edit too; TypeText alone would
    // post nothing then.
    PostMessageW(edit, WM_CHAR, VK_BACK, 1);
    TypeText(edit, text);
}

bool CProgramSession::PressButton(HWND dialog, int id)
{
    HWND button = GetDlgItem(dialog, id);
    if (button == nullptr)
        return false;
    // The dialog gets the notification without the button taking part, so a disabled or hidden
    // button is pressed as well.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return true;
}

bool CProgramSession::PressButton(HWND dialog, const wchar_t* caption)
{
    // Tick boxes, radio buttons and group boxes are of class Button too; the first one with the
    // caption wins.
    for (HWND button : FindChildren(dialog, -1, L"Button"))
        if (GetParent(button) == dialog && WithoutAmpersands(Text(button)) == caption)
            return PressButton(dialog, GetDlgCtrlID(button));
    return false;
}

void CProgramSession::Command(UINT id) const
{
    // A zero high word and a zero lParam mark a menu choice. m_frame must be set: with a null
    // window the message would go to the test's own thread.
    PostMessageW(m_frame, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

bool CProgramSession::ChoosePopupItem(int index, DWORD timeoutMs) const
{
    HWND menu = WaitForWindow(PopupMenuClass, nullptr, timeoutMs);
    if (menu == nullptr)
        return false;
    // A menu opened by the mouse has no item chosen yet: the first Down chooses the first item.
    for (int i = 0; i <= index; ++i)
        PressKey(menu, VK_DOWN);
    // For index 2 the loop has posted Down three times. Down steps over separators, so the index
    // does not count them.
    PressKey(menu, VK_RETURN);
    return true;
}

bool CProgramSession::ChooseFile(HWND fileDialog, const std::wstring& path)
{
    // The file name is a combo box's edit in the explorer-style dialog, an edit in the old one.
    HWND name = nullptr;
    // The combo box is found by its id, but the edit inside it by class, as the next level down.
    if (HWND combo = FindChild(fileDialog, FileNameCombo))
        name = FindChild(combo, -1, L"Edit");
    if (name == nullptr)
        name = FindChild(fileDialog, FileNameEdit, L"Edit");
    if (name == nullptr)
        return false;
    ReplaceText(name, path.c_str());
    // True means only that the press was posted, not that the dialog took the path; WaitForGone
    // can tell when it closed.
    return PressButton(fileDialog, IDOK);
}

// ---- Checks -------------------------------------------------------------------------------------

bool CProgramSession::Responds(HWND wnd, DWORD timeoutMs)
{
    DWORD_PTR result = 0;
    // WM_NULL has no effect in the window, so any answer proves that its thread handles messages.
    return SendMessageTimeoutW(wnd, WM_NULL, 0, 0, SMTO_BLOCK, timeoutMs, &result) != 0;
}

bool CProgramSession::Screenshot(HWND wnd, const wchar_t* fileName)
{
    return fwtest::SaveWindowPng(wnd, fileName);
}

bool CProgramSession::WaitForRequests(const char* path, size_t count, DWORD timeoutMs)
{
    // Counts the path's whole log, not just new requests: with 3 logged already, waiting for one
    // more takes count 4.
    return WaitUntil([path, count]() { return sim::LogOf(path).size() >= count; }, timeoutMs, 100);
}
} // namespace palvex_test

namespace palvex_test
{
namespace
{
void DescribeInto(std::ostringstream& out, HWND wnd, int depth)
{
    RECT rect = {};
    GetWindowRect(wnd, &rect);
    // Turns both corners from screen to the parent's client coordinates: a corner at (110, 220)
    // with the client area starting at (100, 200) gives (10, 20). For an owned top-level window
    // GetParent gives the owner.
    if (HWND parent = GetParent(wnd))
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    out << std::string(2 * depth, ' ') << fwtest::Utf8(CProgramSession::ClassOf(wnd).c_str()) << " id "
        << GetDlgCtrlID(wnd) << (IsWindowVisible(wnd) ? "" : " hidden") << " (" << rect.left << "," << rect.top
        << ")-(" << rect.right << "," << rect.bottom << ") \"" << fwtest::Utf8(CProgramSession::Text(wnd).c_str())
        << "\"\n";
    // GW_CHILD and GW_HWNDNEXT walk the direct children only; the recursion reaches the deeper
    // ones, indented two spaces a level.
    for (HWND child = GetWindow(wnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        DescribeInto(out, child, depth + 1);
}
} // namespace

std::string CProgramSession::Describe(HWND wnd)
{
    std::ostringstream out;
    // A null or destroyed window gives "", so a failure message can call this without checking
    // first.
    if (IsWindow(wnd))
        DescribeInto(out, wnd, 0);
    return out.str();
}
} // namespace palvex_test
