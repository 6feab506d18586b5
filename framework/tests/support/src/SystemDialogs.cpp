/*
 * Polls from thread timers, which keep firing inside modal loops, to start actions and to answer
 * dialogs. CSystemDialogAnswers takes two phases per dialog: one tick finds it, records it and
 * posts the button, and a later tick sees the window gone, completes the record and runs the
 * callback through Finish. m_pending tells the phases apart, and m_next selects the answer. The
 * timers have no window, so Tick reaches its object through s_waiting or s_pCurrent, and the
 * objects must live on the thread that pumps the messages.
 */
#include <fwtest/SystemDialogs.h>
#include <fw/Window.h>
#include <fwtest/WindowShot.h>

#include <map>

namespace fwtest
{
namespace
{
// The name box of the explorer-style file dialog (a combo box) and of the old one (an edit).
const int kFileNameCombo = 0x47C;
const int kFileNameEdit = 0x480;
// The text of a message box.
const int kBoxText = 0xFFFF;
const UINT kTickMs = 50;

CSystemDialogAnswers* s_pCurrent = nullptr;
std::map<UINT_PTR, CWhenReady*> s_waiting;

std::wstring TextOf(HWND wnd)
{
    if (wnd == nullptr)
        return std::wstring();
    wchar_t text[512] = {};
    ::GetWindowTextW(wnd, text, 512);
    return text;
}

BOOL CALLBACK FindSystemDialog(HWND wnd, LPARAM lParam)
{
    wchar_t name[32] = {};
    ::GetClassNameW(wnd, name, 32);
    // "#32770" is the window class of Windows dialogs. A disabled one is skipped because it is
    // usually waiting for a dialog of its own, which has to be answered first.
    if (wcscmp(name, L"#32770") != 0 || !::IsWindowVisible(wnd) || !::IsWindowEnabled(wnd) ||
        CWnd::FromHandlePermanent(wnd) != nullptr)
        return TRUE;
    *reinterpret_cast<HWND*>(lParam) = wnd;
    // FALSE ends the enumeration at the first match.
    return FALSE;
}

bool IsFileDialog(HWND wnd)
{
    return ::GetDlgItem(wnd, kFileNameCombo) != nullptr || ::GetDlgItem(wnd, kFileNameEdit) != nullptr;
}
} // namespace

CWhenReady::CWhenReady(std::function<bool()> ready, std::function<void()> action, DWORD waitMs)
    : m_ready(std::move(ready)), m_action(std::move(action)), m_waitMs(waitMs), m_since(::GetTickCount())
{
    m_timer = ::SetTimer(nullptr, 0, kTickMs, &CWhenReady::Tick);
    // Keyed by the id that SetTimer returns, the only thing Tick receives to find its object by.
    s_waiting[m_timer] = this;
}

CWhenReady::~CWhenReady()
{
    if (m_timer != 0)
        ::KillTimer(nullptr, m_timer);
    s_waiting.erase(m_timer);
}

void CALLBACK CWhenReady::Tick(HWND, UINT, UINT_PTR id, DWORD)
{
    // A tick already queued can arrive after its timer was killed, so the id is looked up and may
    // be missing.
    const auto found = s_waiting.find(id);
    if (found != s_waiting.end())
        found->second->OnTick();
}

void CWhenReady::OnTick()
{
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    if (m_bDone || (!m_ready() && ::GetTickCount() - m_since <= m_waitMs))
        return;
    // Once only, also when the action runs a modal loop of its own.
    m_bDone = true;
    ::KillTimer(nullptr, m_timer);
    s_waiting.erase(m_timer);
    m_timer = 0;
    m_action();
}

CSystemDialogAnswers::CSystemDialogAnswers(std::vector<T_DialogAnswer> answers, DWORD waitMs)
    : m_answers(std::move(answers)), m_waitMs(waitMs), m_since(::GetTickCount())
{
    s_pCurrent = this;
    m_timer = ::SetTimer(nullptr, 0, kTickMs, &CSystemDialogAnswers::Tick);
}

CSystemDialogAnswers::~CSystemDialogAnswers()
{
    ::KillTimer(nullptr, m_timer);
    // A newer object may have taken the slot, and it must keep receiving ticks.
    if (s_pCurrent == this)
        s_pCurrent = nullptr;
}

void CALLBACK CSystemDialogAnswers::Tick(HWND, UINT, UINT_PTR, DWORD)
{
    if (s_pCurrent != nullptr)
        s_pCurrent->OnTick();
}

void CSystemDialogAnswers::Finish(T_AnsweredDialog record)
{
    // m_next moves on before the callback runs, so a tick inside a modal loop opened by the
    // callback already works on the next answer.
    const T_DialogAnswer& answer = m_answers[m_next++];
    m_answered.push_back(record);
    // The wait for the next dialog starts here, not at construction.
    m_since = ::GetTickCount();
    if (answer.then)
        answer.then(m_answered.back());
}

void CSystemDialogAnswers::OnTick()
{
    if (m_pending != nullptr)
    {
        // The dialog is still closing; looking at the active window now would be too early.
        if (::IsWindow(m_pending))
            return;
        m_pending = nullptr;
        // The record was stored when the button was posted; it is taken out, completed and added
        // again by Finish, so each dialog keeps one entry.
        T_AnsweredDialog record = m_answered.back();
        m_answered.pop_back();
        record.activeAfter = ::GetActiveWindow();
        record.foregroundAfter = ::GetForegroundWindow();
        Finish(record);
        return;
    }
    if (m_next >= m_answers.size())
        return;
    HWND dialog = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindSystemDialog, reinterpret_cast<LPARAM>(&dialog));
    if (dialog == nullptr)
    {
        // A dialog that does not come still uses up its answer, so the later ones get their turn.
        if (::GetTickCount() - m_since > m_waitMs)
            Finish(T_AnsweredDialog());
        return;
    }
    const T_DialogAnswer& answer = m_answers[m_next];
    T_AnsweredDialog record;
    record.window = dialog;
    record.owner = ::GetWindow(dialog, GW_OWNER);
    record.title = TextOf(dialog);
    if (IsFileDialog(dialog))
    {
        wchar_t folder[MAX_PATH] = {};
        ::SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
        record.folder = folder;
        if (!answer.fileName.empty())
        {
            // The name is sent to both ids, so it need not be known which style of dialog is open.
            const LPARAM name = reinterpret_cast<LPARAM>(answer.fileName.c_str());
            ::SendMessageW(dialog, CDM_SETCONTROLTEXT, kFileNameCombo, name);
            ::SendMessageW(dialog, CDM_SETCONTROLTEXT, kFileNameEdit, name);
        }
    }
    else
    {
        record.message = TextOf(::GetDlgItem(dialog, kBoxText));
    }
    if (!answer.picture.empty())
    {
        // A dialog just shown may not have drawn its children yet.
        ::RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(dialog, answer.picture.c_str());
    }
    m_answered.push_back(record);
    // Set before the command is posted. Posting instead of sending lets this tick return before
    // the dialog acts on its button.
    m_pending = dialog;
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(answer.button, BN_CLICKED), 0);
}
} // namespace fwtest
