// Frames, views and static splitters: a frame loaded from its resources with the layout of the
// operator's main window (three nested two-row splitters, four views), the layout and the
// dragging of the bars, the active view and the route of commands from the frame to it, menu
// item states, accelerators and the frame's end.
#include "FrameTestResource.h"
#include "WindowTestApp.h"
#include <fwtest/Pump.h>
#include <gtest/gtest.h>
#include <string>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
// Handlers of the panes and the frame, and the application's callback, append to this one list, so
// its order shows who ran a command and when. SetUp empties it.
std::vector<std::string> g_commands;
// SetUp does not reset the two deletion counters, and each frame destroyed in an earlier test adds
// to them. A test that checks them has to zero them first.
int g_nViewsDeleted = 0;
int g_nFramesDeleted = 0;

// Base of the four panes. Its handlers put Name() in front of what they log, so a test can tell
// which pane received a command although the panes share one message map.
class CTestPane : public CView
{
public:
    virtual ~CTestPane() { ++g_nViewsDeleted; }
    virtual const char* Name() const = 0;
    // Read by the update handler whenever the state of ID_TEST_VIEW_DISABLED is asked for.
    BOOL m_bDisable = FALSE;

protected:
    virtual void OnDraw(CDC*) {}
    afx_msg void OnViewCommand() { g_commands.push_back(std::string(Name()) + " view command"); }
    afx_msg void OnCopy() { g_commands.push_back(std::string(Name()) + " copy"); }
    // This decides both whether the menu item is grey and whether the command runs, since the
    // framework asks for the state before it runs a command.
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_bDisable); }
    afx_msg void OnDisabled() { g_commands.push_back(std::string(Name()) + " disabled ran"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestPane, CView)
    ON_COMMAND(ID_TEST_VIEW_COMMAND, &CTestPane::OnViewCommand)
    ON_COMMAND(ID_EDIT_COPY, &CTestPane::OnCopy)
    ON_COMMAND(ID_TEST_VIEW_DISABLED, &CTestPane::OnDisabled)
    ON_UPDATE_COMMAND_UI(ID_TEST_VIEW_DISABLED, &CTestPane::OnUpdateDisabled)
END_MESSAGE_MAP()

#define TEST_PANE(name)                                     \
    class name : public CTestPane                           \
    {                                                       \
        DECLARE_DYNCREATE(name)                             \
    public:                                                 \
        virtual const char* Name() const { return #name; } \
    };                                                      \
    IMPLEMENT_DYNCREATE(name, CTestPane)

TEST_PANE(CQuotePane)
TEST_PANE(CMainAccountPane)
TEST_PANE(CSubAccountPane)
TEST_PANE(CTradePane)

// The operator's main frame: quote board above, main accounts below it, sub-accounts below
// that and the trade view at the bottom.
class CTestMainFrame : public CFrameWnd
{
public:
    // The frame deletes itself when its window is destroyed, so it must be created with new and
    // never deleted by a test.
    virtual ~CTestMainFrame() { ++g_nFramesDeleted; }
    // The splitters are members and live as long as the frame. Each one after the first sits in
    // the lower row of the one before.
    CSplitterWnd m_wndSplitter1, m_wndSplitter2, m_wndSplitter3;

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs)
    {
        // The base class fills in its defaults first. The changes below have to follow it, or it
        // would set the client edge again.
        if (!CFrameWnd::PreCreateWindow(cs))
            return FALSE;
        cs.lpszName = L"监控端 1.0.0.0";
        cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
        cs.lpszClass = AfxRegisterWndClass(0);
        return TRUE;
    }
    // Builds the three splitters from the outside in. The base version is not called, as it would
    // create a single view in place of this layout.
    virtual BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
    {
        CRect rect;
        GetClientRect(&rect);
        const DWORD dwStyle = WS_CHILD | WS_VISIBLE;
        // The order matters: a splitter must exist before its panes, and a nested splitter takes
        // the control ID of cell (1, 0) of its parent, by which the parent finds it as its pane.
        // The first step that fails ends the chain and makes the frame's creation fail.
        if (!m_wndSplitter1.CreateStatic(this, 2, 1, dwStyle, AFX_IDW_PANE_FIRST) ||
            !m_wndSplitter1.CreateView(0, 0, RUNTIME_CLASS(CQuotePane), CSize(rect.Width(), 200), pContext) ||
            !m_wndSplitter2.CreateStatic(&m_wndSplitter1, 2, 1, dwStyle, m_wndSplitter1.IdFromRowCol(1, 0)) ||
            !m_wndSplitter2.CreateView(0, 0, RUNTIME_CLASS(CMainAccountPane), CSize(rect.Width(), 200), pContext) ||
            !m_wndSplitter3.CreateStatic(&m_wndSplitter2, 2, 1, dwStyle, m_wndSplitter2.IdFromRowCol(1, 0)) ||
            !m_wndSplitter3.CreateView(0, 0, RUNTIME_CLASS(CSubAccountPane), CSize(rect.Width(), 200), pContext) ||
            !m_wndSplitter3.CreateView(1, 0, RUNTIME_CLASS(CTradePane), CSize(rect.Width(), rect.Height() - 600),
                                       pContext))
            return FALSE;
        return TRUE;
    }
    afx_msg void OnFrameCommand() { g_commands.push_back("frame command"); }
    // The handler receives the ID, so one entry in the map serves the whole range and the log
    // still shows which command came.
    afx_msg void OnRangeCommand(UINT nID) { g_commands.push_back("frame range " + std::to_string(nID)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestMainFrame, CFrameWnd)
    ON_COMMAND(ID_TEST_FRAME_COMMAND, &CTestMainFrame::OnFrameCommand)
    ON_COMMAND_RANGE(ID_TEST_RANGE_FIRST, ID_TEST_RANGE_LAST, &CTestMainFrame::OnRangeCommand)
END_MESSAGE_MAP()

CTestPane* PaneAt(CSplitterWnd& splitter, int row)
{
    // The permanent map yields only the C++ object attached to the window, not a temporary
    // wrapper. The cast gives NULL when the pane is a nested splitter instead of a view.
    return dynamic_cast<CTestPane*>(CWnd::FromHandlePermanent(splitter.GetPane(row, 0)->m_hWnd));
}

// Goes through screen coordinates, so it works for a window at any depth of nesting.
CRect ClientIn(CWnd* pWnd, CWnd* pFrame)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    pFrame->ScreenToClient(&rect);
    return rect;
}

class FrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_commands.clear();
        TestApp().m_onAppCommand = [] { g_commands.push_back("app command"); };
        // Held by a plain pointer because the frame owns itself; TearDown destroys the window and
        // not the object.
        m_pFrame = new CTestMainFrame;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_TEST_FRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, NULL, NULL));
        // A known client size: 1000 x 900 (the frame's borders and menu bar added).
        CRect window, client;
        // The difference between window and client size is what borders, caption and menu bar
        // take. If the window were 16 wider than its client area, it would be set to a width of
        // 1016.
        m_pFrame->GetWindowRect(&window);
        m_pFrame->GetClientRect(&client);
        m_pFrame->SetWindowPos(NULL, 0, 0, window.Width() - client.Width() + 1000,
                               window.Height() - client.Height() + 900, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    void TearDown() override
    {
        // The callback belongs to the shared application object and would otherwise stay set for
        // later tests.
        TestApp().m_onAppCommand = nullptr;
        // NULL means that the test has already closed the frame, which is then deleted.
        if (m_pFrame != NULL)
            m_pFrame->DestroyWindow();
    }
    CTestMainFrame* m_pFrame = NULL;
};
} // namespace

TEST_F(FrameTest, LoadFrameTakesTitleMenuAndAcceleratorsFromTheResources)
{
    EXPECT_EQ("监控端 1.0.0.0", Utf8(m_pFrame->m_strTitle)) << "as PreCreateWindow named it";
    // Stands in for an idle pass of the message loop, in which the frame may rebuild its title.
    m_pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    CString title;
    m_pFrame->GetWindowText(title);
    EXPECT_EQ("监控端 1.0.0.0", Utf8(title)) << "idle updates keep the title";
    ASSERT_NE(nullptr, m_pFrame->GetMenu());
    EXPECT_EQ(1u, m_pFrame->GetMenu()->GetMenuItemCount());
    EXPECT_NE(nullptr, m_pFrame->m_hAccelTable);
    EXPECT_FALSE(m_pFrame->GetExStyle() & WS_EX_CLIENTEDGE);

    EXPECT_TRUE(m_pFrame->GetStyle() & FWS_ADDTOTITLE);

    // A frame of the plain class shows what LoadFrame takes from the resources when
    // PreCreateWindow changes neither the title nor the styles.
    CFrameWnd* pPlain = new CFrameWnd;
    ASSERT_TRUE(pPlain->LoadFrame(IDR_TEST_FRAME, WS_OVERLAPPEDWINDOW));
    EXPECT_EQ("监控端", Utf8(pPlain->m_strTitle)) << "the string up to its first line break";
    EXPECT_NE(nullptr, (HICON)GetClassLongPtrW(pPlain->m_hWnd, GCLP_HICON)) << "the frame's icon";
    EXPECT_TRUE(pPlain->GetExStyle() & WS_EX_CLIENTEDGE);
    pPlain->DestroyWindow();

    // Menu, string and accelerators are optional: LoadFrame has to succeed without them and leave
    // the handles NULL.
    CFrameWnd* pBare = new CFrameWnd;
    EXPECT_TRUE(pBare->LoadFrame(IDR_TEST_BARE, WS_OVERLAPPEDWINDOW)) << "no menu, string or accelerators";
    EXPECT_EQ(NULL, ::GetMenu(pBare->m_hWnd));
    EXPECT_EQ(nullptr, pBare->m_hAccelTable);
    pBare->DestroyWindow();
}

TEST_F(FrameTest, NestedSplittersArePanesOfEachOther)
{
    CSplitterWnd& s1 = m_pFrame->m_wndSplitter1;
    CSplitterWnd& s2 = m_pFrame->m_wndSplitter2;
    CSplitterWnd& s3 = m_pFrame->m_wndSplitter3;
    EXPECT_EQ(AFX_IDW_PANE_FIRST, s1.GetDlgCtrlID());
    // Pane IDs rise by 16 for each row and by 1 for each column, so cell (1, 0) is 0xE900 + 16 =
    // 0xE910.
    EXPECT_EQ(0xE910, s1.IdFromRowCol(1, 0));
    EXPECT_EQ(&s2, CWnd::FromHandlePermanent(s1.GetPane(1, 0)->m_hWnd));
    EXPECT_EQ(&s3, CWnd::FromHandlePermanent(s2.GetPane(1, 0)->m_hWnd));
    ASSERT_NE(nullptr, PaneAt(s1, 0));
    EXPECT_STREQ("CQuotePane", PaneAt(s1, 0)->Name());
    EXPECT_STREQ("CMainAccountPane", PaneAt(s2, 0)->Name());
    EXPECT_STREQ("CSubAccountPane", PaneAt(s3, 0)->Name());
    EXPECT_STREQ("CTradePane", PaneAt(s3, 1)->Name());
    int row = -1, col = -1;
    EXPECT_TRUE(s3.IsChildPane(PaneAt(s3, 1), &row, &col));
    EXPECT_EQ(1, row);
    // Only direct panes count. The trade view lies two splitters further down, and the row and
    // column pointers may be NULL when they aren't wanted.
    EXPECT_FALSE(s1.IsChildPane(PaneAt(s3, 1), NULL, NULL));
    // The search goes upwards and stops at the nearest splitter, not at the outermost.
    EXPECT_EQ(CView::GetParentSplitter(PaneAt(s2, 0), FALSE), &s2);
}

TEST_F(FrameTest, RowsGetTheirIdealSizesAndTheLastRowTheRest)
{
    CSplitterWnd& s1 = m_pFrame->m_wndSplitter1;
    // Taken from the splitter itself, so the expected values below don't depend on the metrics it
    // uses.
    const int gap = s1.m_cySplitterGap, border = s1.m_cyBorder;
    CRect client;
    m_pFrame->GetClientRect(&client);
    ASSERT_EQ(CRect(0, 0, 1000, 900), client);
    EXPECT_EQ(client, ClientIn(&s1, m_pFrame)) << "the splitter fills the frame";

    // A row of 200 includes the pane's borders, and a bar of height gap follows it. With a gap of
    // 7 and a border of 2, the third pane would start at 2 * 207 + 2 = 416 and be 196 high; the
    // last would start at 623 and get 900 - 621 - 4 = 275.
    struct
    {
        CWnd* pPane;
        int top;
        int height;
    } cases[] = {
        {PaneAt(s1, 0), border, 200 - 2 * border},
        {PaneAt(m_pFrame->m_wndSplitter2, 0), 200 + gap + border, 200 - 2 * border},
        {PaneAt(m_pFrame->m_wndSplitter3, 0), 2 * (200 + gap) + border, 200 - 2 * border},
        {PaneAt(m_pFrame->m_wndSplitter3, 1), 3 * (200 + gap) + border, 900 - 3 * (200 + gap) - 2 * border},
    };
    for (auto& c : cases) {
        CRect rect = ClientIn(c.pPane, m_pFrame);
        EXPECT_EQ(c.top, rect.top) << static_cast<CTestPane*>(c.pPane)->Name();
        EXPECT_EQ(c.height, rect.Height()) << static_cast<CTestPane*>(c.pPane)->Name();
        EXPECT_EQ(border, rect.left);
        EXPECT_EQ(1000 - 2 * border, rect.Width());
    }
    int cyCur, cyMin;
    // The stored height is that of the whole row with its borders, so it is 200 and not the pane's
    // smaller height.
    s1.GetRowInfo(0, cyCur, cyMin);
    EXPECT_EQ(200, cyCur);

    // A wider frame: the panes follow.
    CRect wider;
    m_pFrame->GetWindowRect(&wider);
    m_pFrame->SetWindowPos(NULL, 0, 0, wider.Width() + 200, wider.Height(), SWP_NOMOVE | SWP_NOZORDER);
    CRect frameClient;
    m_pFrame->GetClientRect(&frameClient);
    EXPECT_EQ(frameClient.Width() - 2 * border, ClientIn(PaneAt(s1, 0), m_pFrame).Width());
}

TEST_F(FrameTest, DraggingABarResizesTheRowsAboveAndBelow)
{
    CSplitterWnd& s1 = m_pFrame->m_wndSplitter1;
    // Gives the row a minimum of 50 for the last drag below. SetRowInfo only stores the numbers;
    // RecalcLayout moves the panes.
    s1.SetRowInfo(0, 200, 50);
    s1.RecalcLayout();
    const int yBar = 200 + 3;  // inside the bar under row 0
    CRect before = ClientIn(PaneAt(m_pFrame->m_wndSplitter2, 0), m_pFrame);

    // The mouse messages are sent straight to the splitter, with positions in its own client area,
    // so the real cursor plays no part.
    s1.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, yBar));
    EXPECT_EQ(s1.m_hWnd, GetCapture()) << "tracking holds the mouse";
    s1.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, yBar + 50));
    // The row changes by the distance dragged, 200 + 50 = 250, not to the mouse position of 253:
    // the point where the bar was grabbed is taken into account.
    s1.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, yBar + 50));
    EXPECT_EQ(NULL, GetCapture());
    int cyCur, cyMin;
    s1.GetRowInfo(0, cyCur, cyMin);
    EXPECT_EQ(250, cyCur);
    EXPECT_EQ(before.top + 50, ClientIn(PaneAt(m_pFrame->m_wndSplitter2, 0), m_pFrame).top)
        << "the nested splitter moved down";

    // Escape cancels a drag; the minimum limits one.
    s1.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 253));
    // The row is now 250 high, so 253 hits the bar again. The move alone must not change the
    // stored height, and Escape ends the tracking without applying it.
    s1.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 100));
    s1.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    s1.GetRowInfo(0, cyCur, cyMin);
    EXPECT_EQ(250, cyCur);
    s1.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 253));
    // Taken literally this would leave a height of 250 - 248 = 2, so the minimum of 50 applies.
    s1.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 5));
    s1.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, 5));
    s1.GetRowInfo(0, cyCur, cyMin);
    EXPECT_EQ(50, cyCur) << "not below the row's minimum";
}

TEST_F(FrameTest, CommandsGoToTheActiveViewThenTheFrameThenTheApplication)
{
    CTestPane* pQuote = PaneAt(m_pFrame->m_wndSplitter1, 0);
    CTestPane* pTrade = PaneAt(m_pFrame->m_wndSplitter3, 1);
    EXPECT_EQ(nullptr, m_pFrame->GetActiveView());
    // The frame has no handler for this command itself, so with no active view it runs nowhere.
    m_pFrame->SendMessage(WM_COMMAND, ID_TEST_VIEW_COMMAND);
    EXPECT_TRUE(g_commands.empty()) << "no active view yet";

    // The message a click produces before the button message itself: wParam is the top-level
    // window, lParam the hit-test code and the mouse message.
    pTrade->SendMessage(WM_MOUSEACTIVATE, (WPARAM)m_pFrame->m_hWnd, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_EQ(pTrade, m_pFrame->GetActiveView()) << "a click activates the view";
    m_pFrame->SendMessage(WM_COMMAND, ID_TEST_VIEW_COMMAND);
    pQuote->SendMessage(WM_MOUSEACTIVATE, (WPARAM)m_pFrame->m_hWnd, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    m_pFrame->SendMessage(WM_COMMAND, ID_TEST_VIEW_COMMAND);
    m_pFrame->SendMessage(WM_COMMAND, ID_TEST_FRAME_COMMAND);
    m_pFrame->SendMessage(WM_COMMAND, ID_TEST_APP_COMMAND);
    // One entry for each command: the route stops at the first handler. The same view command
    // reaches a different pane once the active view has changed.
    EXPECT_EQ((std::vector<std::string>{"CTradePane view command", "CQuotePane view command", "frame command",
                                        "app command"}),
              g_commands);
}

TEST_F(FrameTest, MenuItemsWithoutAHandlerAreDisabled)
{
    CTestPane* pSub = PaneAt(m_pFrame->m_wndSplitter3, 0);
    m_pFrame->SetActiveView(pSub);
    // Set before the popup opens, since the item states are worked out when WM_INITMENUPOPUP
    // arrives.
    pSub->m_bDisable = TRUE;
    CMenu* pPopup = m_pFrame->GetMenu()->GetSubMenu(0);
    m_pFrame->SendMessage(WM_INITMENUPOPUP, (WPARAM)pPopup->m_hMenu, MAKELPARAM(0, FALSE));
    // An item is enabled when some handler on the route exists. ID_TEST_NOBODY has none;
    // ID_TEST_VIEW_DISABLED has one, but its update handler turns it off.
    struct
    {
        UINT nID;
        bool bEnabled;
    } cases[] = {
        {ID_TEST_VIEW_COMMAND, true},   {ID_TEST_FRAME_COMMAND, true}, {ID_TEST_NOBODY, false},
        {ID_TEST_APP_COMMAND, true},    {ID_TEST_VIEW_DISABLED, false}, {ID_APP_EXIT, true},
    };
    for (auto& c : cases) {
        UINT nState = pPopup->GetMenuState(c.nID, MF_BYCOMMAND);
        EXPECT_EQ(c.bEnabled, (nState & MF_GRAYED) == 0) << c.nID;
    }
    m_pFrame->SendMessage(WM_COMMAND, ID_TEST_VIEW_DISABLED);
    EXPECT_TRUE(g_commands.empty()) << "a disabled command does not run";
    // The menu isn't opened again: the state is asked for afresh when the command arrives, so the
    // grey item left in the menu does not matter.
    pSub->m_bDisable = FALSE;
    m_pFrame->SendMessage(WM_COMMAND, ID_TEST_VIEW_DISABLED);
    EXPECT_EQ(std::vector<std::string>{"CSubAccountPane disabled ran"}, g_commands);
}

TEST_F(FrameTest, ARangeHandlerEnablesItsItemsAlsoInANestedPopup)
{
    CMenu* pPopup = m_pFrame->GetMenu()->GetSubMenu(0);
    // The nested popup is expected as the last item but one, so items added to the menu resource
    // must leave it there.
    CMenu* pNested = pPopup->GetSubMenu((int)pPopup->GetMenuItemCount() - 2);
    ASSERT_NE(nullptr, pNested);
    // Both popups as the menu opens them: the outer one first, then the nested one.
    m_pFrame->SendMessage(WM_INITMENUPOPUP, (WPARAM)pPopup->m_hMenu, MAKELPARAM(0, FALSE));
    // The low word of lParam is the item's position in the parent menu; the high word is FALSE
    // because it isn't the system menu.
    m_pFrame->SendMessage(WM_INITMENUPOPUP, (WPARAM)pNested->m_hMenu, MAKELPARAM(8, FALSE));
    struct
    {
        CMenu* pMenu;
        UINT nID;
        bool bEnabled;
    } cases[] = {
        {pPopup, 41320, true}, {pPopup, 41321, true}, {pNested, 41322, true},
        {pNested, 41323, true}, {pNested, 41324, false},
    };
    // The first four IDs fall to the range handler; 41324 lies just past them and has no handler,
    // so it is grey.
    for (auto& c : cases) {
        UINT nState = c.pMenu->GetMenuState(c.nID, MF_BYCOMMAND);
        EXPECT_EQ(c.bEnabled, (nState & MF_GRAYED) == 0) << c.nID;
    }
    // An item that opens a popup has no command ID to look it up by, so its state is read by
    // position. It must not be greyed for want of a handler.
    UINT nPopupItem = pPopup->GetMenuState((UINT)pPopup->GetMenuItemCount() - 2, MF_BYPOSITION);
    EXPECT_EQ(0u, nPopupItem & MF_GRAYED) << "the nested popup's own item stays enabled";

    m_pFrame->SendMessage(WM_COMMAND, 41323);
    m_pFrame->SendMessage(WM_COMMAND, 41324);
    EXPECT_EQ(std::vector<std::string>{"frame range 41323"}, g_commands);
}

TEST_F(FrameTest, AcceleratorsTranslateKeysOfTheViews)
{
    CTestPane* pSub = PaneAt(m_pFrame->m_wndSplitter3, 0);
    CTestPane* pTrade = PaneAt(m_pFrame->m_wndSplitter3, 1);
    m_pFrame->SetActiveView(pSub);
    // Posted, not sent: accelerators are translated in the message loop, which a sent message
    // bypasses. The pump then runs the queued key through the framework's own loop steps.
    pSub->PostMessage(WM_KEYDOWN, VK_F7, 1);
    fwtest::PumpThroughFramework();
    EXPECT_EQ(std::vector<std::string>{"CSubAccountPane view command"}, g_commands);

    // F6 moves the active view from row 0 to row 1 of the innermost splitter, and from the last
    // row back to the first.
    pSub->PostMessage(WM_KEYDOWN, VK_F6, 1);
    fwtest::PumpThroughFramework();
    EXPECT_EQ(pTrade, m_pFrame->GetActiveView()) << "F6: the next pane of the splitter";
    pTrade->PostMessage(WM_KEYDOWN, VK_F6, 1);
    fwtest::PumpThroughFramework();
    EXPECT_EQ(pSub, m_pFrame->GetActiveView()) << "and round again";

    CTestPane* pQuote = PaneAt(m_pFrame->m_wndSplitter1, 0);
    m_pFrame->SetActiveView(pQuote);
    // Row 1 of the outer splitter holds another splitter and not a view, so the active view stays
    // where it is.
    pQuote->PostMessage(WM_KEYDOWN, VK_F6, 1);
    fwtest::PumpThroughFramework();
    EXPECT_EQ(pQuote, m_pFrame->GetActiveView()) << "its splitter has no other view";
}

TEST_F(FrameTest, TheMainFramesEndEndsTheLoopAndDeletesFrameAndViews)
{
    // Closing ends the program only for the application's main window, so the frame has to be
    // registered as such first.
    TestApp().m_pMainWnd = m_pFrame;
    g_nViewsDeleted = g_nFramesDeleted = 0;
    m_pFrame->SendMessage(WM_CLOSE);
    // The object is already deleted when SendMessage returns. Clearing the pointer keeps TearDown
    // from using it.
    m_pFrame = NULL;
    EXPECT_EQ(1, g_nFramesDeleted);
    EXPECT_EQ(4, g_nViewsDeleted);
    EXPECT_EQ(nullptr, TestApp().m_pMainWnd);
    MSG msg;
    // Taking WM_QUIT out of the queue matters as much as finding it: left there, it would end the
    // message loop of a later test.
    ASSERT_TRUE(PeekMessageW(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the loop is told to end";
}
