/*
 * Hooks windows by swapping their window procedure for one shared static procedure, and logs what
 * arrives before passing it on. Spy saves the previous procedure and registers the window in a map
 * common to all recorders; SpyProc looks the window up there, hands the message to Add, which
 * filters it, and then calls the saved procedure. Unspy, the destructor and WM_NCDESTROY take
 * windows out again, so the map and m_spied must change together. CLoggingParent keeps a separate
 * list of its own, filled from command routing and not from the hook.
 */
#include <fwtest/MessageRecorder.h>
#include <iomanip>
#include <map>
#include <sstream>

namespace fwtest
{
namespace
{
// The recorder of each spied window (tests run on one thread).
std::map<HWND, std::pair<MessageRecorder*, size_t>>& SpyMap()
{
    // The number in each pair is the window's index in that recorder's m_spied, so it has to
    // follow every erase there.
    static std::map<HWND, std::pair<MessageRecorder*, size_t>> map;
    return map;
}

// With bParams false the parameters are left out, so that values which were not compared do not
// look like expectations.
std::string Describe(const Msg& m, bool bParams)
{
    std::ostringstream out;
    out << m.who << " " << MessageName(m.message);
    if (bParams)
        out << " w=" << std::hex << (unsigned long long)m.wParam << " l=" << (long long)m.lParam << std::dec;
    return out.str();
}
} // namespace

std::string MessageName(UINT message)
{
    static const std::map<UINT, const char*> names = {
        {WM_CREATE, "WM_CREATE"}, {WM_DESTROY, "WM_DESTROY"}, {WM_NCCREATE, "WM_NCCREATE"},
        {WM_NCDESTROY, "WM_NCDESTROY"}, {WM_MOVE, "WM_MOVE"}, {WM_SIZE, "WM_SIZE"}, {WM_ACTIVATE, "WM_ACTIVATE"},
        {WM_SETFOCUS, "WM_SETFOCUS"}, {WM_KILLFOCUS, "WM_KILLFOCUS"}, {WM_ENABLE, "WM_ENABLE"},
        {WM_SETTEXT, "WM_SETTEXT"}, {WM_GETTEXT, "WM_GETTEXT"}, {WM_PAINT, "WM_PAINT"}, {WM_CLOSE, "WM_CLOSE"},
        {WM_ERASEBKGND, "WM_ERASEBKGND"}, {WM_SHOWWINDOW, "WM_SHOWWINDOW"}, {WM_SETCURSOR, "WM_SETCURSOR"},
        {WM_DRAWITEM, "WM_DRAWITEM"}, {WM_MEASUREITEM, "WM_MEASUREITEM"}, {WM_DELETEITEM, "WM_DELETEITEM"},
        {WM_SETFONT, "WM_SETFONT"}, {WM_GETFONT, "WM_GETFONT"}, {WM_NOTIFY, "WM_NOTIFY"},
        {WM_KEYDOWN, "WM_KEYDOWN"}, {WM_KEYUP, "WM_KEYUP"}, {WM_CHAR, "WM_CHAR"}, {WM_COMMAND, "WM_COMMAND"},
        {WM_SYSCOMMAND, "WM_SYSCOMMAND"}, {WM_TIMER, "WM_TIMER"}, {WM_HSCROLL, "WM_HSCROLL"},
        {WM_VSCROLL, "WM_VSCROLL"}, {WM_INITMENUPOPUP, "WM_INITMENUPOPUP"}, {WM_CTLCOLOREDIT, "WM_CTLCOLOREDIT"},
        {WM_CTLCOLORLISTBOX, "WM_CTLCOLORLISTBOX"}, {WM_CTLCOLORBTN, "WM_CTLCOLORBTN"},
        {WM_CTLCOLORSTATIC, "WM_CTLCOLORSTATIC"}, {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"}, {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
        {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"}, {WM_RBUTTONUP, "WM_RBUTTONUP"}, {WM_MOUSEWHEEL, "WM_MOUSEWHEEL"},
        {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"}, {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
        {WM_INITDIALOG, "WM_INITDIALOG"}, {WM_GETDLGCODE, "WM_GETDLGCODE"}, {BM_SETCHECK, "BM_SETCHECK"},
        {BM_CLICK, "BM_CLICK"}, {BM_SETSTATE, "BM_SETSTATE"}, {WM_CONTEXTMENU, "WM_CONTEXTMENU"},
        {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"}, {CB_ADDSTRING, "CB_ADDSTRING"},
        {CB_RESETCONTENT, "CB_RESETCONTENT"}, {CB_SETCURSEL, "CB_SETCURSEL"}, {WM_NULL, "WM_NULL"}};
    auto it = names.find(message);
    if (it != names.end())
        return it->second;
    std::ostringstream out;
    // Unlisted messages are padded to four digits: WM_USER + 1 prints as "0x0401".
    out << "0x" << std::hex << std::setw(4) << std::setfill('0') << message;
    return out.str();
}

MessageRecorder::~MessageRecorder()
{
    // Each Unspy erases one entry, so the loop ends. It must run before the recorder goes, because
    // SpyMap holds a raw pointer to it.
    while (!m_spied.empty())
        Unspy(m_spied.back().hWnd);
}

void MessageRecorder::Add(const std::string& who, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_keep.empty() && m_keep.count(message) == 0)
        return;
    // The flags of a received message are not used in comparing; Matches goes by those of the
    // expected entry.
    m_msgs.push_back(Msg{who, message, wParam, lParam, kBothParams});
}

void MessageRecorder::Spy(HWND hWnd, const std::string& who)
{
    // The hook is a plain function without an object pointer, which is why SpyMap has to lead from
    // the window to its recorder.
    WNDPROC pfnPrevious = (WNDPROC)::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)&MessageRecorder::SpyProc);
    m_spied.push_back(Spied{hWnd, who, pfnPrevious});
    SpyMap()[hWnd] = std::make_pair(this, m_spied.size() - 1);
}

void MessageRecorder::Unspy(HWND hWnd)
{
    for (size_t i = 0; i < m_spied.size(); ++i)
        if (m_spied[i].hWnd == hWnd) {
            // The procedure is put back only while ours is the outermost one. If something else
            // was installed on top since, writing here would cut it out of the chain.
            if (::IsWindow(hWnd) && (WNDPROC)::GetWindowLongPtrW(hWnd, GWLP_WNDPROC) == &MessageRecorder::SpyProc)
                ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)m_spied[i].pfnPrevious);
            m_spied.erase(m_spied.begin() + (ptrdiff_t)i);
            break;
        }
    SpyMap().erase(hWnd);
    // Erasing shifts the later entries down: with windows at 0, 1 and 2, removing 1 moves the last
    // one to index 1, so the indices are written again.
    for (size_t i = 0; i < m_spied.size(); ++i)
        SpyMap()[m_spied[i].hWnd] = std::make_pair(this, i);
}

LRESULT CALLBACK MessageRecorder::SpyProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto it = SpyMap().find(hWnd);
    // Without an entry no previous procedure is known, so the default one answers.
    if (it == SpyMap().end())
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
    MessageRecorder* pRecorder = it->second.first;
    // A copy, not a reference: handling the message may spy or unspy windows, which can move or
    // erase the elements of m_spied before the previous procedure is called.
    Spied spied = pRecorder->m_spied[it->second.second];
    pRecorder->Add(spied.who, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // The window goes: restore its procedure for the rest of the message and forget it.
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)spied.pfnPrevious);
        LRESULT lResult = ::CallWindowProcW(spied.pfnPrevious, hWnd, message, wParam, lParam);
        pRecorder->Unspy(hWnd);
        return lResult;
    }
    // CallWindowProcW is required here, because the saved value may be a handle that Windows
    // resolves and not a plain function address.
    return ::CallWindowProcW(spied.pfnPrevious, hWnd, message, wParam, lParam);
}

::testing::AssertionResult MessageRecorder::Matches(const char* sequenceName, const std::vector<Msg>& expected) const
{
    // Differing lengths already decide the result, and the loop then does not run, so indexing
    // both lists with i stays in range.
    bool bSame = expected.size() == m_msgs.size();
    for (size_t i = 0; bSame && i < expected.size(); ++i) {
        const Msg& e = expected[i];
        const Msg& a = m_msgs[i];
        // A parameter counts only when its flag is set: with kWParam alone, a different lParam
        // still matches.
        bSame = e.who == a.who && e.message == a.message && (!(e.flags & kWParam) || e.wParam == a.wParam) &&
                (!(e.flags & kLParam) || e.lParam == a.lParam);
    }
    if (bSame)
        return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << "sequence " << sequenceName << " differs:\n";
    // The longer list sets the number of rows; the shorter side shows "(none)" for the rest.
    size_t n = std::max(expected.size(), m_msgs.size());
    for (size_t i = 0; i < n; ++i) {
        std::string left = i < expected.size() ? Describe(expected[i], expected[i].flags != kAnyParams) : "(none)";
        std::string right = i < m_msgs.size() ? Describe(m_msgs[i], true) : "(none)";
        out << "  " << std::setw(2) << i << "  expected " << std::left << std::setw(44) << left << " actual " << right
            << "\n";
    }
    return ::testing::AssertionFailure() << out.str();
}

// CLoggingParent ---------------------------------------------------------------------------------
BOOL CLoggingParent::CreateParent(CWnd* pStage, int cx, int cy)
{
    DWORD dwStyle = (pStage != NULL ? WS_CHILD : WS_POPUP) | WS_VISIBLE | WS_CLIPCHILDREN;
    return CreateEx(0, AfxRegisterWndClass(0), L"logging parent", dwStyle, 0, 0, cx, cy, pStage->GetSafeHwnd(), NULL);
}

// Reached for what no child took by reflection: record commands and notifications (not the
// state updates of menu commands) and let the map answer.
BOOL CLoggingParent::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // A non-null pHandlerInfo means the framework is only asking whether a handler exists, so
    // recording it would log a command that was not sent.
    if (pHandlerInfo == NULL && (UINT)nCode != CN_UPDATE_COMMAND_UI) {
        // The framework packs the message into the high word of nCode, with 0 standing for
        // WM_COMMAND. The low word is cast through short to keep its sign, so 0xFFFF becomes -1.
        // For WM_NOTIFY the full 32-bit code is taken from the NMHDR.
        UINT nMsg = HIWORD((DWORD)nCode);
        if (nMsg == 0)
            m_notices.push_back(Notice{WM_COMMAND, nID, (int)(short)LOWORD((DWORD)nCode)});
        else if (nMsg == WM_NOTIFY)
            m_notices.push_back(Notice{WM_NOTIFY, nID, (int)((AFX_NOTIFY*)pExtra)->pNMHDR->code});
    }
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
} // namespace fwtest
