// Message maps: which handler a message reaches (the class's own map first, then its bases),
// how the arguments are taken apart, commands, ranges, updates that refuse a command, and
// notifications with negative codes.
#include "WindowTestApp.h"
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
// Formats into 256 bytes, so longer results are cut to 255 characters. The arguments are not
// checked against the format: a std::string has to be passed through c_str(), and UINT_PTR values
// are cast to unsigned to match %u.
std::string Fmt(const char* format, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

const UINT WM_PROBE_PRIVATE = WM_APP + 1;
// The system assigns this number at run time, so it is no compile-time constant; the map takes it
// through ON_REGISTERED_MESSAGE.
const UINT g_nRegistered = RegisterWindowMessageW(L"Palvex.Framework.Test");

// The lower of two map levels. It has handlers the derived probe lacks (size, private message,
// command 100) and one that the derived probe repeats (timer), so the log tells which level
// answered.
class CBaseProbe : public CWnd
{
public:
    // Shared with the derived class, so entries from both levels stand in the order in which the
    // handlers ran.
    std::vector<std::string> m_log;

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy) { m_log.push_back(Fmt("base size %u %d %d", nType, cx, cy)); }
    afx_msg void OnTimer(UINT_PTR nID) { m_log.push_back(Fmt("base timer %u", (unsigned)nID)); }
    afx_msg LRESULT OnPrivate(WPARAM wParam, LPARAM) { m_log.push_back(Fmt("private %u", (unsigned)wParam)); return 7; }
    afx_msg void OnCommandA() { m_log.push_back("base command 100"); }
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        m_log.push_back("base create");
        // The base's answer is passed on because -1 from WM_CREATE would make the window's
        // creation fail.
        return CWnd::OnCreate(lpcs);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseProbe, CWnd)
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_CREATE()
    ON_MESSAGE(WM_PROBE_PRIVATE, &CBaseProbe::OnPrivate)
    ON_COMMAND(100, &CBaseProbe::OnCommandA)
END_MESSAGE_MAP()

class CDerivedProbe : public CBaseProbe
{
public:
    // Counted apart from m_log, so a test can see that the update handler was asked while the log
    // stays empty.
    UINT m_nUpdates = 0;

protected:
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpcs)
    {
        m_log.push_back("nccreate");
        // The result decides whether creation goes on: FALSE from WM_NCCREATE ends it.
        return CBaseProbe::OnNcCreate(lpcs);
    }
    afx_msg void OnTimer(UINT_PTR nID) { m_log.push_back(Fmt("derived timer %u", (unsigned)nID)); }
    afx_msg void OnLButtonDown(UINT nFlags, CPoint pt) { m_log.push_back(Fmt("ldown %u %d %d", nFlags, pt.x, pt.y)); }
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
    {
        m_log.push_back(Fmt("wheel %u %d %d %d", nFlags, zDelta, pt.x, pt.y));
        return TRUE;
    }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        m_log.push_back(Fmt("key %u %u %u", nChar, nRepCnt, nFlags));
    }
    afx_msg LRESULT OnNcHitTest(CPoint pt)
    {
        LRESULT ht = CBaseProbe::OnNcHitTest(pt);  // the window's own answer first
        // Turns the client area into a caption and passes other answers on unchanged, such as
        // HTNOWHERE for a point outside the window.
        return ht == HTCLIENT ? HTCAPTION : ht;
    }
    afx_msg LRESULT OnRegistered(WPARAM, LPARAM)
    {
        // The handler is not given the message number, so it reads it from the message being
        // handled.
        const MSG* pMsg = GetCurrentMessage();
        m_log.push_back(Fmt("registered %s", pMsg->message == g_nRegistered ? "current" : "other"));
        return 9;
    }
    afx_msg void OnRange(UINT nID) { m_log.push_back(Fmt("range %u", nID)); }
    afx_msg BOOL OnCommandEx(UINT nID)
    {
        m_log.push_back(Fmt("ex %u", nID));
        // FALSE means the command was not taken, so the search for a handler goes on. With no
        // other entry for 201, SendMessage ends up with 0.
        return nID != 201;  // 201 is declined
    }
    afx_msg void OnDisabledCommand() { m_log.push_back("disabled command ran"); }
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI)
    {
        ++m_nUpdates;
        // This refusal is what keeps OnDisabledCommand from running for a menu command.
        pCmdUI->Enable(FALSE);
    }
    afx_msg void OnButtonClicked() { m_log.push_back("clicked 500"); }
    afx_msg void OnGridNotify(NMHDR* pNMHDR, LRESULT* pResult)
    {
        // The code is unsigned in NMHDR; the cast to int brings back the negative number that the
        // map entry was written with.
        m_log.push_back(Fmt("notify %d %u", (int)pNMHDR->code, (unsigned)pNMHDR->idFrom));
        *pResult = 42;
    }
    DECLARE_MESSAGE_MAP()
};

// Searched before the base's map, so the WM_TIMER entry here hides the one in CBaseProbe, while
// WM_SIZE, which has no entry here, goes on to the base.
BEGIN_MESSAGE_MAP(CDerivedProbe, CBaseProbe)
    ON_WM_NCCREATE()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_WM_NCHITTEST()
    ON_REGISTERED_MESSAGE(g_nRegistered, &CDerivedProbe::OnRegistered)
    ON_COMMAND_RANGE(150, 160, &CDerivedProbe::OnRange)
    ON_COMMAND_EX(200, &CDerivedProbe::OnCommandEx)
    ON_COMMAND_EX(201, &CDerivedProbe::OnCommandEx)
    ON_COMMAND(300, &CDerivedProbe::OnDisabledCommand)
    ON_UPDATE_COMMAND_UI(300, &CDerivedProbe::OnUpdateDisabled)
    ON_BN_CLICKED(500, &CDerivedProbe::OnButtonClicked)
    ON_NOTIFY(-176, 8, &CDerivedProbe::OnGridNotify)
    ON_NOTIFY(-615, 8, &CDerivedProbe::OnGridNotify)
END_MESSAGE_MAP()

class MessageMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_probe.CreateEx(0, AfxRegisterWndClass(0), L"probe", WS_POPUP, 0, 0, 200, 100, NULL, NULL));
        // Creation has already logged its own messages; without this, each test would find them in
        // front of its own.
        m_probe.m_log.clear();
    }
    void TearDown() override { m_probe.DestroyWindow(); }
    CDerivedProbe m_probe;
};
} // namespace

TEST(MessageMap, CreationMessagesGoThroughTheMap)
{
    CDerivedProbe probe;
    ASSERT_TRUE(probe.CreateEx(0, AfxRegisterWndClass(0), L"probe", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    // At least two, because creation can send further messages that are logged, such as WM_SIZE.
    ASSERT_GE(probe.m_log.size(), 2u);
    // The system sends WM_NCCREATE before WM_CREATE. The first is handled by the derived map, the
    // second by the base's.
    EXPECT_EQ("nccreate", probe.m_log[0]);
    EXPECT_EQ("base create", probe.m_log[1]);
    // The window is tied to this very object, not to a temporary one made for the handle.
    EXPECT_EQ(&probe, CWnd::FromHandlePermanent(probe.m_hWnd));
    EXPECT_EQ(1, probe.SendMessage(WM_QUERYAFXWNDPROC));
}

TEST_F(MessageMapTest, MessagesReachTheFirstHandlerUpTheClassChain)
{
    // Each row gives the raw message, the one log line expected and the result of SendMessage.
    // MAKELPARAM(-3, 7) stores -3 as the word 0xFFFD, which the handler must get back as -3;
    // MAKELPARAM(3, 0x1E) is a repeat count of 3 and flags of 30.
    struct
    {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::string logged;  // "" when no handler may run
        LRESULT result;
    } cases[] = {
        {"the base's handler when the class has none", WM_SIZE, SIZE_RESTORED, MAKELPARAM(30, 40),
         "base size 0 30 40", 0},
        {"the class's handler hides the base's", WM_TIMER, 5, 0, "derived timer 5", 0},
        {"mouse points are signed", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-3, 7), "ldown 1 -3 7", 0},
        {"wheel deltas are signed, the answer is the handler's", WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -120),
         MAKELPARAM(10, 20), "wheel 4 -120 10 20", 1},
        {"repeat count and flags of keys", WM_KEYDOWN, 'A', MAKELPARAM(3, 0x1E), "key 65 3 30", 0},
        {"a private message answers what the handler returns", WM_PROBE_PRIVATE, 12, 0, "private 12", 7},
        {"a registered message", g_nRegistered, 0, 0, "registered current", 9},
        {"a command of the base's map", WM_COMMAND, MAKEWPARAM(100, 0), 0, "base command 100", 1},
        {"a command range gives the id", WM_COMMAND, MAKEWPARAM(155, 0), 0, "range 155", 1},
        {"an _EX handler that takes the command", WM_COMMAND, MAKEWPARAM(200, 0), 0, "ex 200", 1},
        {"an _EX handler that declines: nobody took it", WM_COMMAND, MAKEWPARAM(201, 0), 0, "ex 201", 0},
        {"a command without a handler", WM_COMMAND, MAKEWPARAM(999, 0), 0, "", 0},
    };
    for (auto& c : cases) {
        m_probe.m_log.clear();
        // SendMessage returns after the window procedure has finished, so the log is complete by
        // the next line.
        LRESULT lResult = m_probe.SendMessage(c.message, c.wParam, c.lParam);
        EXPECT_EQ(c.result, lResult) << c.name;
        if (c.logged.empty())
            EXPECT_TRUE(m_probe.m_log.empty()) << c.name << ": " << (m_probe.m_log.empty() ? "" : m_probe.m_log[0]);
        else
            EXPECT_EQ(std::vector<std::string>{c.logged}, m_probe.m_log) << c.name;
    }
}

TEST_F(MessageMapTest, UnhandledMessagesGoToTheWindowsOwnProcedure)
{
    m_probe.SetWindowText(L"探针窗口");
    // The probe has no entry for the text messages, so the system's default procedure keeps the
    // title; its four characters give the length.
    EXPECT_EQ(4, m_probe.SendMessage(WM_GETTEXTLENGTH));
    CString text;
    m_probe.GetWindowText(text);
    EXPECT_EQ("探针窗口", Utf8(text));
    // The hit test handler asks the default first, then answers caption for the client area.
    EXPECT_EQ(HTCAPTION, m_probe.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(50, 50)));
    // Hit-test points are in screen coordinates. The window covers 200 by 100 from the origin, so
    // 50, 50 lies inside it and 5000, 5000 does not.
    EXPECT_EQ(HTNOWHERE, m_probe.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(5000, 5000)));
}

TEST_F(MessageMapTest, AMenuCommandIsRefusedWhileItsUpdateHandlerDisablesIt)
{
    // A zero lParam and a zero notification code mark a menu command. The update handler is asked
    // first and disables it; the result is still 1, so the command counts as handled.
    EXPECT_EQ(1, m_probe.SendMessage(WM_COMMAND, MAKEWPARAM(300, 0), 0)) << "taken, but not run";
    EXPECT_EQ(1u, m_probe.m_nUpdates);
    EXPECT_TRUE(m_probe.m_log.empty());
    // From a control the command is no menu command and is not checked.
    CButton button;
    ASSERT_TRUE(button.Create(L"ok", WS_CHILD, CRect(0, 0, 10, 10), &m_probe, 300));
    // BN_CLICKED is 0, so the words in wParam are the same as for the menu command above. The
    // button's handle in lParam is what sets the two apart.
    m_probe.SendMessage(WM_COMMAND, MAKEWPARAM(300, BN_CLICKED), (LPARAM)button.m_hWnd);
    EXPECT_EQ(std::vector<std::string>{"disabled command ran"}, m_probe.m_log);
}

TEST_F(MessageMapTest, ControlNotificationsAndNegativeNotifyCodes)
{
    CButton button;
    ASSERT_TRUE(button.Create(L"ok", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &m_probe, 500));
    // The button reports the click to its parent as WM_COMMAND with its id 500, which the
    // ON_BN_CLICKED entry matches.
    button.Click();
    EXPECT_EQ(std::vector<std::string>{"clicked 500"}, m_probe.m_log);

    CStatic child;
    ASSERT_TRUE(child.Create(L"", WS_CHILD, CRect(0, 0, 1, 1), &m_probe, 8));
    for (int code : {-176, -615}) {
        m_probe.m_log.clear();
        // The negative code wraps around in the unsigned field, and the entry in the map has to
        // match it in that form.
        NMHDR nmhdr = {child.m_hWnd, 8, (UINT)code};
        EXPECT_EQ(42, m_probe.SendMessage(WM_NOTIFY, 8, (LPARAM)&nmhdr));
        EXPECT_EQ(std::vector<std::string>{Fmt("notify %d 8", code)}, m_probe.m_log);
    }
    m_probe.m_log.clear();
    // Same control and id as before, but a code one off from -176. Both parts must match an entry,
    // so no handler runs and the result stays 0.
    NMHDR other = {child.m_hWnd, 8, (UINT)-177};
    EXPECT_EQ(0, m_probe.SendMessage(WM_NOTIFY, 8, (LPARAM)&other));
    EXPECT_TRUE(m_probe.m_log.empty());
}

namespace
{
// Handlers of the entries the controls and the grid use, each logging the parts it was given.
// Window arguments are logged as "self" (the probe), "none" or "other".
class CArgumentProbe : public CWnd
{
public:
    std::vector<std::string> m_log;

protected:
    // Compares window handles and not object addresses, so a temporary CWnd made for the same
    // window still counts as "self". NULL is tested first because m_hWnd is read after it.
    std::string Who(const CWnd* pWnd) const { return pWnd == NULL ? "none" : pWnd->m_hWnd == m_hWnd ? "self" : "other"; }
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pBar)
    {
        m_log.push_back(Fmt("hscroll %u %d %s", nSBCode, (int)nPos, Who(pBar).c_str()));
    }
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pBar)
    {
        // The position arrives as UINT but stands for a signed 16-bit value: the word 0xFFFF sent
        // below is logged as -1.
        m_log.push_back(Fmt("vscroll %u %d %s", nSBCode, (int)nPos, Who(pBar).c_str()));
    }
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
    {
        m_log.push_back(Fmt("setcursor %s %u %u", Who(pWnd).c_str(), nHitTest, message));
        return TRUE;
    }
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        m_log.push_back(Fmt("ctlcolor %s %s %u", pDC != NULL ? "dc" : "nodc", Who(pWnd).c_str(), nCtlColor));
        // The brush is the message's result, and the test compares it with the same stock object.
        // Stock objects belong to the system and are not deleted.
        return (HBRUSH)::GetStockObject(WHITE_BRUSH);
    }
    afx_msg void OnSize(UINT nType, int cx, int cy) { m_log.push_back(Fmt("size %u %d %d", nType, cx, cy)); }
    afx_msg void OnMove(int x, int y) { m_log.push_back(Fmt("move %d %d", x, y)); }
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) { m_log.push_back(Fmt("char %u %u %u", nChar, nRepCnt, nFlags)); }
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        m_log.push_back(Fmt("syskey %u %u %u", nChar, nRepCnt, nFlags));
    }
    afx_msg void OnSetFocus(CWnd* pOld) { m_log.push_back("setfocus " + Who(pOld)); }
    afx_msg void OnKillFocus(CWnd* pNew) { m_log.push_back("killfocus " + Who(pNew)); }
    afx_msg void OnCaptureChanged(CWnd* pWnd) { m_log.push_back("capturechanged " + Who(pWnd)); }
    afx_msg void OnActivate(UINT nState, CWnd* pOther, BOOL bMinimized)
    {
        m_log.push_back(Fmt("activate %u %s %d", nState, Who(pOther).c_str(), bMinimized));
    }
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* pMMI)
    {
        // Written through the pointer into the record of whoever sent the message; the test reads
        // it back from mmi after the loop.
        pMMI->ptMinTrackSize = CPoint(1440, 925);
        m_log.push_back("minmax");
    }
    afx_msg UINT OnGetDlgCode() { m_log.push_back("dlgcode"); return DLGC_WANTALLKEYS; }
    afx_msg void OnRButtonUp(UINT nFlags, CPoint pt) { m_log.push_back(Fmt("rup %u %d %d", nFlags, pt.x, pt.y)); }
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint pt)
    {
        m_log.push_back(Fmt("ncldown %u %d %d", nHitTest, pt.x, pt.y));
    }
    afx_msg int OnMouseActivate(CWnd* pDesktop, UINT nHitTest, UINT message)
    {
        m_log.push_back(Fmt("mouseactivate %s %u %u", Who(pDesktop).c_str(), nHitTest, message));
        // An answer other than 0, so the test can see the handler's return value come through as
        // the result.
        return MA_NOACTIVATE;
    }
    afx_msg BOOL OnEraseBkgnd(CDC* pDC)
    {
        // Checks the wrapped handle as well as the object, since a CDC without a device context
        // would be of no use to a handler.
        m_log.push_back(pDC != NULL && pDC->m_hDC != NULL ? "erase dc" : "erase nodc");
        return TRUE;
    }
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
    {
        // The section text is optional in this message, so NULL has to reach the handler as NULL;
        // only its presence is logged.
        m_log.push_back(Fmt("setting %u %s", uFlags, lpszSection != NULL ? "text" : "null"));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CArgumentProbe, CWnd)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SETCURSOR()
    ON_WM_CTLCOLOR()
    ON_WM_SIZE()
    ON_WM_MOVE()
    ON_WM_CHAR()
    ON_WM_SYSKEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_CAPTURECHANGED()
    ON_WM_ACTIVATE()
    ON_WM_GETMINMAXINFO()
    ON_WM_GETDLGCODE()
    ON_WM_RBUTTONUP()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_MOUSEACTIVATE()
    ON_WM_ERASEBKGND()
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()
} // namespace

TEST(MessageMapArguments, EachEntryTakesTheMessageApartForItsHandler)
{
    CArgumentProbe probe;
    ASSERT_TRUE(probe.CreateEx(0, AfxRegisterWndClass(0), L"probe", WS_POPUP, 0, 0, 200, 100, NULL, NULL));
    // The probe's own handle is used for the window arguments, so a handle unpacked from the right
    // place is logged as "self", and a zero one as "none".
    const HWND self = probe.m_hWnd;
    HDC hDC = ::GetDC(self);
    // Lives outside the table because its address is sent in lParam and its content is checked
    // after the loop.
    MINMAXINFO mmi = {};
    // The expected lines hold the unpacked numbers: the SB_THUMBTRACK code is 5,
    // MAKEWPARAM(SB_THUMBTRACK, 300) gives position 300, and flags of 0x201F are logged as 8223.
    // The two colour messages share one handler and differ in the control type it is given, 6 for
    // static and 1 for edit.
    struct
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::string logged;
        LRESULT lResult;
    } cases[] = {
        {WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 300), (LPARAM)self, "hscroll 5 300 self", 0},
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0xFFFF), 0, "vscroll 4 -1 none", 0},
        {WM_SETCURSOR, (WPARAM)self, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), "setcursor self 1 512", TRUE},
        {WM_CTLCOLORSTATIC, (WPARAM)hDC, (LPARAM)self, "ctlcolor dc self 6", (LRESULT)::GetStockObject(WHITE_BRUSH)},
        {WM_CTLCOLOREDIT, (WPARAM)hDC, 0, "ctlcolor dc none 1", (LRESULT)::GetStockObject(WHITE_BRUSH)},
        {WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(1440, 925), "size 2 1440 925", 0},
        {WM_MOVE, 0, MAKELPARAM(-20, 30), "move -20 30", 0},
        {WM_CHAR, L'甲', MAKELPARAM(3, 0x1E), "char 30002 3 30", 0},
        {WM_SYSKEYDOWN, 'S', MAKELPARAM(1, 0x201F), "syskey 83 1 8223", 0},
        {WM_SETFOCUS, 0, 0, "setfocus none", 0},
        {WM_KILLFOCUS, (WPARAM)self, 0, "killfocus self", 0},
        {WM_CAPTURECHANGED, 0, (LPARAM)self, "capturechanged self", 0},
        {WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), (LPARAM)self, "activate 2 self 1", 0},
        {WM_GETMINMAXINFO, 0, (LPARAM)&mmi, "minmax", 0},
        {WM_GETDLGCODE, 0, 0, "dlgcode", DLGC_WANTALLKEYS},
        {WM_RBUTTONUP, MK_SHIFT, MAKELPARAM(-5, 7), "rup 4 -5 7", 0},
        {WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(100, -3), "ncldown 2 100 -3", 0},
        {WM_MOUSEACTIVATE, (WPARAM)self, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN), "mouseactivate self 1 513", MA_NOACTIVATE},
        {WM_ERASEBKGND, (WPARAM)hDC, 0, "erase dc", TRUE},
        {WM_SETTINGCHANGE, SPI_SETWORKAREA, 0, "setting 47 null", 0},
    };
    for (auto& c : cases) {
        // Also drops what creation logged before the first case.
        probe.m_log.clear();
        LRESULT lResult = probe.SendMessage(c.message, c.wParam, c.lParam);
        // The log must hold exactly this one line, so a case also fails if its message sets off
        // another logged handler.
        EXPECT_EQ(std::vector<std::string>{c.logged}, probe.m_log) << c.logged;
        EXPECT_EQ(c.lResult, lResult) << c.logged;
    }
    EXPECT_EQ(CPoint(1440, 925), CPoint(mmi.ptMinTrackSize)) << "the handler filled the caller's record";
    ::ReleaseDC(self, hDC);
    // Destroyed while probe is still alive, so messages sent during destruction reach a complete
    // object.
    probe.DestroyWindow();
}
