#pragma once
// CProgramSession: Palvex.exe run in a process of its own and driven as an operator drives it.
// It starts the program in the test's working folder (its config/ naming both simulated peers),
// signs in through the login dialog by typed text and a click, finds the frame, its child
// windows, the dialogs and message boxes the program opens, clicks, double-clicks and types into
// them, reads their texts, presses their buttons, checks that a window still answers, saves
// pictures of windows, waits for the simulated service's log and closes the program.
//
// Actions are posted, never sent: a click that opens a modal window must not block the test on
// the program's modal loop.
#include <windows.h>

#include <string>
#include <vector>

namespace palvex_test
{
class CProgramSession
{
public:
    enum
    {
        WaitMs = 20000,       // for a window to come or go, for the service's log, for an answer
    };
    // The login the simulated service accepts.
    static const wchar_t* const Account;
    static const wchar_t* const Password;
    static const wchar_t* const Code;

    CProgramSession() = default;
    CProgramSession(const CProgramSession&) = delete;
    CProgramSession& operator=(const CProgramSession&) = delete;
    // A program still running is terminated (a failed test leaves no process behind).
    ~CProgramSession();

    // ---- The process -----------------------------------------------------------------------
    // Writes config/ to name both peers and starts Palvex.exe (beside the test binary) in the
    // working folder; false when it could not be started.
    bool Start();
    bool IsRunning() const;
    DWORD ProcessId() const { return m_process.dwProcessId; }
    // Closes the frame as its close button does and waits for the process to end: its exit
    // code, or STILL_ACTIVE when it did not end in time.
    DWORD Quit(DWORD timeoutMs = WaitMs);
    // Waits for the process to end by itself: its exit code, or STILL_ACTIVE.
    DWORD WaitForExit(DWORD timeoutMs = WaitMs);

    // ---- Signing in ---------------------------------------------------------------------------
    // The login dialog once shown with its verification picture (null when it did not come).
    HWND WaitForLogin(DWORD timeoutMs = WaitMs);
    HWND Login() const { return m_login; }
    // Replaces the texts of the account, password and code edits by typing; true once the
    // dialog has taken every key.
    bool TypeLogin(const wchar_t* account, const wchar_t* password, const wchar_t* code);
    // Clicks "登录".
    void ClickLogin();
    // Both.
    void SubmitLogin(const wchar_t* account, const wchar_t* password, const wchar_t* code);
    // The login dialog's status line ("" without one).
    std::wstring LoginStatus() const;
    // Waits until the status line shows a text other than `previous`; the text, "" on timeout.
    std::wstring WaitForLoginStatus(const std::wstring& previous, DWORD timeoutMs = WaitMs) const;
    // The main frame once shown (null when it did not come).
    HWND WaitForFrame(DWORD timeoutMs = WaitMs);
    HWND Frame() const { return m_frame; }
    // The whole sign-in with the accepted login: the frame, or null.
    HWND SignIn();

    // ---- Windows of the program -----------------------------------------------------------------
    // A visible top-level window of the program with the class and title given (null: any).
    HWND WaitForWindow(const wchar_t* className, const wchar_t* title, DWORD timeoutMs = WaitMs) const;
    // The dialog or message box the operator can act on now: a visible, enabled dialog window of
    // the program (the owner of a modal box is disabled), with the title given (null: any), other
    // than `except`; null when none came.
    HWND WaitForDialog(const wchar_t* title = nullptr, DWORD timeoutMs = WaitMs, HWND except = nullptr) const;
    // Waits until the window is gone (destroyed or hidden).
    static bool WaitForGone(HWND wnd, DWORD timeoutMs = WaitMs);
    // The descendants of parent with the control id (any: -1) and the class (null: any), in
    // depth-first order of the window tree; FindChild: the first visible one, or null.
    static std::vector<HWND> FindChildren(HWND parent, int id, const wchar_t* className = nullptr);
    static HWND FindChild(HWND parent, int id, const wchar_t* className = nullptr);
    // A window's class name and text.
    static std::wstring ClassOf(HWND wnd);
    static std::wstring Text(HWND wnd);
    // The texts of a dialog's static controls, one a line: what a message box says.
    static std::wstring DialogText(HWND dialog);

    // ---- The operator's actions (posted) ----------------------------------------------------------
    // Mouse buttons at a point of the window's client area.
    static void Click(HWND wnd, POINT client);
    static void DoubleClick(HWND wnd, POINT client);
    static void RightClick(HWND wnd, POINT client);
    // A click sent rather than posted: true once the window has handled it (within timeoutMs).
    // Only for clicks that open no modal window (a tab, a radio button).
    static bool ClickHandled(HWND wnd, POINT client, DWORD timeoutMs = WaitMs);
    // A key pressed and released in the window (virtual-key code: the program's message loop
    // makes the characters of it).
    static void PressKey(HWND wnd, UINT virtualKey);
    // Characters typed into a window (a focused edit's selection is replaced).
    static void TypeText(HWND wnd, const wchar_t* text);
    // Selects all of an edit's text and types text over it.
    static void ReplaceText(HWND edit, const wchar_t* text);
    // A dialog button pressed (as its click notifies the dialog); false when the dialog has no
    // such button. By caption: the button whose text is `caption` ("&" marks ignored).
    static bool PressButton(HWND dialog, int id);
    static bool PressButton(HWND dialog, const wchar_t* caption);
    // A menu command of the frame, as choosing it in the menu sends it.
    void Command(UINT id) const;
    // Chooses item `index` (from 0) of the pop-up menu the program shows now, by keys; false
    // when no pop-up menu came.
    bool ChoosePopupItem(int index, DWORD timeoutMs = WaitMs) const;
    // Types the full path into a save or open dialog's file name and presses its OK button.
    static bool ChooseFile(HWND fileDialog, const std::wstring& path);

    // ---- Checks ---------------------------------------------------------------------------------
    // The window answers a message within timeoutMs: its thread is not stuck. (How soon it
    // answers depends on the machine's load; whether it waits for a peer is a question of order,
    // see the fault tests' watch.)
    static bool Responds(HWND wnd, DWORD timeoutMs = WaitMs);
    // A PNG of the window as the screen shows it, in the working folder (a maximised frame
    // reaches past the screen's edges and is not copied whole: give it a size first).
    static bool Screenshot(HWND wnd, const wchar_t* fileName);
    // Waits until the simulated service has logged at least count requests of the path.
    static bool WaitForRequests(const char* path, size_t count, DWORD timeoutMs = WaitMs);
    // The window and its descendants, one a line (class, id, visibility, rectangle in the
    // parent, text), for failure messages.
    static std::string Describe(HWND wnd);

private:
    PROCESS_INFORMATION m_process = {};
    HWND m_login = nullptr;
    HWND m_frame = nullptr;
};
} // namespace palvex_test
