#pragma once
// Records the messages windows receive, for checks against expected sequences in the manner
// of Wine's message tests: a window is spied on (its procedure is chained), only the message
// kinds the test names are kept, and Matches compares the kept messages with an expected list
// entry by entry, printing both lists side by side when they differ.
#include <fw/Window.h>
#include <fwtest/Printers.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace fwtest
{
// One received (or expected) message. The flags of an expected entry say which parameters are
// compared.
struct Msg
{
    std::string who;   // the name the window was spied under
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    int flags;
};

enum MsgFlags { kAnyParams = 0, kWParam = 1, kLParam = 2, kBothParams = 3 };

// A readable name of a message number ("WM_COMMAND", else the number).
std::string MessageName(UINT message);

class MessageRecorder
{
public:
    MessageRecorder() = default;
    ~MessageRecorder();

    // Keeps only these message numbers (all when the set is empty).
    void Keep(std::set<UINT> messages) { m_keep = std::move(messages); }
    void Clear() { m_msgs.clear(); }
    void Add(const std::string& who, UINT message, WPARAM wParam, LPARAM lParam);
    const std::vector<Msg>& Messages() const { return m_msgs; }

    // Chains a recording procedure in front of the window's own; undone by Unspy or when the
    // recorder goes. Spy a window after the framework has taken it over, so that the recorder
    // sees the messages before the framework's procedure.
    void Spy(HWND hWnd, const std::string& who);
    void Unspy(HWND hWnd);

    // The kept messages equal the expected ones (by who, message and the flagged parameters).
    ::testing::AssertionResult Matches(const char* sequenceName, const std::vector<Msg>& expected) const;

private:
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;
    static LRESULT CALLBACK SpyProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    struct Spied
    {
        HWND hWnd;
        std::string who;
        WNDPROC pfnPrevious;
    };
    std::vector<Spied> m_spied;
    std::set<UINT> m_keep;
    std::vector<Msg> m_msgs;
};

// A parent window that records what reaches its own handlers after reflection: WM_COMMAND as
// (id, notification code) and WM_NOTIFY as (id, code), through OnCmdMsg, and answers nothing.
class CLoggingParent : public CWnd
{
public:
    struct Notice
    {
        UINT message;  // WM_COMMAND or WM_NOTIFY
        UINT nID;
        int nCode;
    };

    // A visible window of the given size at (0, 0): a child of pStage, else a popup.
    BOOL CreateParent(CWnd* pStage = NULL, int cx = 400, int cy = 300);
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    std::vector<Notice> m_notices;
};
} // namespace fwtest
