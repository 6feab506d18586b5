#pragma once
// Real system dialogs in a window test: the file dialogs and message boxes that the code under
// test opens on this thread are answered in turn from a thread timer, which fires inside the
// dialog's own modal loop. CWhenReady starts such a scene: an action (a click that opens the
// dialog) once the window it needs is on screen. Each dialog is read first (owner, title, text,
// a file dialog's folder); once it is gone, the window that became active is noted and the
// answer's callback runs, still inside the caller's modal loop (the place to look at the
// windows and to end the caller's dialog). A record is in Answered() from the moment its dialog
// is answered.
//
//     fwtest::CSystemDialogAnswers answers({{IDCANCEL, L"", [&](const fwtest::T_AnsweredDialog&) {
//         frameEnabled = frame.IsWindowEnabled();
//         bill.PostMessage(WM_COMMAND, IDCANCEL);
//     }}});
//     bill.DoModal();   // "另存为" pressed from a posted message
//     EXPECT_EQ(billWnd, answers.Answered()[0].owner);
//
// A system dialog is a visible dialog of this thread that the framework does not own. When none
// comes within the wait, the callback runs with an empty record, so that the test ends instead
// of hanging. One object at a time; the message-box hook must be off for boxes to show.
#include <windows.h>
#include <functional>
#include <string>
#include <vector>

namespace fwtest
{
struct T_AnsweredDialog
{
    HWND window = nullptr;       // null: no system dialog came
    HWND owner = nullptr;
    std::wstring title;
    std::wstring message;        // a box's text (empty for a file dialog)
    std::wstring folder;         // the folder a file dialog showed (empty for a box)
    HWND activeAfter = nullptr;  // the active window once the dialog was gone
    HWND foregroundAfter = nullptr;
};

struct T_DialogAnswer
{
    int button = IDCANCEL;       // the command sent to the dialog (IDOK, IDCANCEL, IDYES, ...)
    std::wstring fileName;       // typed into a file dialog's name box before the button
    std::function<void(const T_AnsweredDialog&)> then;
    std::wstring picture;        // when given, a PNG of the dialog (SaveWindowPng) before the answer
};

// Runs the action once ready() holds, checked every 50 ms from a thread timer (so inside
// whatever modal loop runs on this thread then), e.g. a click posted to a dialog that DoModal has
// just shown. After the wait the action runs anyway, so that the test ends instead of hanging.
class CWhenReady
{
public:
    CWhenReady(std::function<bool()> ready, std::function<void()> action, DWORD waitMs = 10000);
    ~CWhenReady();
    CWhenReady(const CWhenReady&) = delete;
    CWhenReady& operator=(const CWhenReady&) = delete;

    bool Done() const { return m_bDone; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void OnTick();

    std::function<bool()> m_ready;
    std::function<void()> m_action;
    DWORD m_waitMs;
    DWORD m_since;
    bool m_bDone = false;
    UINT_PTR m_timer = 0;
};

class CSystemDialogAnswers
{
public:
    explicit CSystemDialogAnswers(std::vector<T_DialogAnswer> answers, DWORD waitMs = 10000);
    ~CSystemDialogAnswers();
    CSystemDialogAnswers(const CSystemDialogAnswers&) = delete;
    CSystemDialogAnswers& operator=(const CSystemDialogAnswers&) = delete;

    const std::vector<T_AnsweredDialog>& Answered() const { return m_answered; }
    bool Done() const { return m_next >= m_answers.size() && m_pending == nullptr; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void OnTick();
    void Finish(T_AnsweredDialog record);

    std::vector<T_DialogAnswer> m_answers;
    std::vector<T_AnsweredDialog> m_answered;
    size_t m_next = 0;
    HWND m_pending = nullptr;   // answered, not gone yet
    DWORD m_waitMs;
    DWORD m_since;
    UINT_PTR m_timer = 0;
};
} // namespace fwtest
