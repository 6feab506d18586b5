// The main frame in the test process (panes, size limit, keys, focus, price messages) and the
// program itself started against both simulated peers, signed in through its login dialog as
// an operator would, its frame checked and closed.
#include "LoginStage.h"
#include "session/ProgramSession.h"
#include "SimPeer.h"
#include "PalvexMessages.h"
#include "app/ViewList.h"
#include "dialogs/LoginDlg.h"
#include "frame/MainFrame.h"
#include "frame/PaneView.h"
#include "views/BaseView.h"
#include "views/GridExport.h"
#include "quote/PushDetail.h"
#include "quote/QuoteDataManager.h"
#include "hub/HttpDataManager.h"
#include "../res/PalvexResource.h"

#include <fwtest/Pump.h>
#include <fwtest/Text.h>
#include <fwtest/WindowShot.h>

#include <gtest/gtest.h>

#include <Zephan/Market.h>

#include <mutex>
#include <thread>
#include <vector>

using fwtest::Utf8;
using namespace palvex_test;

// The framework's message pump of the main thread (pre-translation included) needs the program's
// application object.
CWinApp g_frameTestApp(L"palvex_frame_tests");

namespace
{
// A view of the list that records the prices the frame hands on.
class CRecordingView : public IViewListEntry
{
public:
    explicit CRecordingView(int type) : m_type(type) {}
    int GetViewType() const override { return m_type; }
    void GetAttendMerchs(CArray<CSmartAttendMerch>&) override {}
    void OnQuoteUpdate(CMerch* merch) override { prices.push_back(merch); }
    void OnQuoteUpdate(CMerch* merch, T_PushDetail*) override
    {
        pushes.push_back(merch);
        records.push_back(CMainFrame::RecordsOfPushHandedOn());
    }

    std::vector<CMerch*> prices;
    std::vector<CMerch*> pushes;
    std::vector<int> records;   // pushed records each push stood for

private:
    int m_type;
};

CMerch* FakeMerch(int i)
{
    // Only compared, never read.
    return reinterpret_cast<CMerch*>(static_cast<INT_PTR>(0x1000 + 16 * i));
}

class FrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_core = &StartedCore();
        m_frame = new CMainFrame(*m_core);
        ASSERT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr));
        m_frame->ShowWindow(SW_SHOWMAXIMIZED);
        m_frame->UpdateWindow();
        fwtest::PumpPending();
    }
    void TearDown() override
    {
        if (::IsWindow(m_hFrame()))
            m_frame->DestroyWindow();   // the frame deletes itself
        fwtest::PumpPending();
    }
    HWND m_hFrame() const { return m_frame->GetSafeHwnd(); }
    // Posted price messages still waiting for the frame.
    int CountWaitingPrices()
    {
        int count = 0;
        MSG msg;
        while (::PeekMessageW(&msg, m_hFrame(), WM_QUOTE_PRICE, WM_QUOTE_PRICE, PM_REMOVE))
            ++count;
        return count;
    }

    CPalvexCore* m_core = nullptr;
    CMainFrame* m_frame = nullptr;
};

TEST_F(FrameTest, FourPanesInNestedSplittersAndTheSizeLimit)
{
    EXPECT_EQ("监控端 1.0.0.0", Utf8([&] { CString t; m_frame->GetWindowText(t); return t; }()));
    EXPECT_EQ(0, m_frame->GetExStyle() & WS_EX_CLIENTEDGE);
    CWnd* panes[] = {m_frame->GetSplitter(1).GetPane(0, 0), m_frame->GetSplitter(2).GetPane(0, 0),
                     m_frame->GetSplitter(3).GetPane(0, 0), m_frame->GetSplitter(3).GetPane(1, 0)};
    int previousBottom = -1;
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_NE(nullptr, panes[i]) << i;
        // The registry's views: quote board, main accounts, sub-accounts, trade view.
        CBaseView* view = dynamic_cast<CBaseView*>(panes[i]);
        ASSERT_NE(nullptr, view) << i;
        EXPECT_EQ(i + 1, view->GetViewType());
        CRect rect;
        panes[i]->GetWindowRect(&rect);
        EXPECT_GT(rect.top, previousBottom) << "stacked from the top: " << i;
        EXPECT_GT(rect.Height(), 50) << i;
        previousBottom = rect.bottom;
    }
    EXPECT_EQ(&m_frame->GetSplitter(2), m_frame->GetSplitter(1).GetPane(1, 0));
    EXPECT_EQ(&m_frame->GetSplitter(3), m_frame->GetSplitter(2).GetPane(1, 0));

    MINMAXINFO info = {};
    m_frame->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(1440, info.ptMinTrackSize.x);
    EXPECT_EQ(925, info.ptMinTrackSize.y);
    m_frame->ShowWindow(SW_RESTORE);
    m_frame->MoveWindow(0, 0, 1500, 960);
    m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    fwtest::SaveWindowPng(m_hFrame(), L"frame_panes.png");
}

TEST_F(FrameTest, ActivatingTheFrameGivesAViewTheKeyboard)
{
    ::SetFocus(nullptr);
    m_frame->SetFocus();
    fwtest::PumpPending();
    EXPECT_EQ(m_frame->GetSplitter(1).GetPane(0, 0)->GetSafeHwnd(), ::GetFocus());
}

// The accelerator table's editing keys reach an edit or a combo box with the focus as keys.
TEST_F(FrameTest, EditingKeysReachTheFocusedEdit)
{
    CWnd* pane = m_frame->GetSplitter(3).GetPane(1, 0);
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 200, 34), pane, 2901));
    ASSERT_TRUE(::OpenClipboard(m_hFrame()));
    ::EmptyClipboard();
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, 8 * sizeof(wchar_t));
    wcscpy(static_cast<wchar_t*>(::GlobalLock(memory)), L"IF2406");
    ::GlobalUnlock(memory);
    ::SetClipboardData(CF_UNICODETEXT, memory);
    ::CloseClipboard();

    // Keys the edit handles on WM_KEYDOWN (Wine's edit takes Ctrl+V and Ctrl+Z as characters,
    // which a keyboard state set by a test does not make).
    struct T_Key
    {
        BYTE modifier;
        UINT key;
        bool selectAll;
        const char* expect;   // the edit's text afterwards
    };
    const T_Key keys[] = {
        {VK_SHIFT, VK_INSERT, false, "IF2406"},          // paste
        {VK_SHIFT, VK_INSERT, false, "IF2406IF2406"},
        {VK_SHIFT, VK_DELETE, true, ""},                  // cut
    };
    edit.SetFocus();
    for (const T_Key& k : keys)
    {
        if (k.selectAll)
            edit.SetSel(0, -1);
        BYTE state[256] = {};
        ::GetKeyboardState(state);
        state[k.modifier] = 0x80;
        ::SetKeyboardState(state);
        ::PostMessageW(edit.GetSafeHwnd(), WM_KEYDOWN, k.key, 1);
        fwtest::PumpThroughFramework();
        state[k.modifier] = 0;
        ::SetKeyboardState(state);
        CString text;
        edit.GetWindowText(text);
        EXPECT_EQ(k.expect, Utf8(text)) << k.key;
    }
    edit.DestroyWindow();
}

TEST_F(FrameTest, PriceMessagesAreCoalesced)
{
    CRecordingView board(1), trade(4), accounts(2);
    m_core->m_viewList.Add(&board);
    m_core->m_viewList.Add(&trade);
    m_core->m_viewList.Add(&accounts);
    auto range = [](int first, int count) {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i)
            ids.push_back(first + i);
        return ids;
    };
    struct T_Case
    {
        const char* name;
        std::vector<int> waiting;   // contracts of the messages behind the one handled (0 = none)
        size_t broadcast;           // prices the board heard: the handled one and the drained ones
        int waitingAfter;           // posted back, plus those never taken
    };
    const T_Case cases[] = {
        {"same contract five times", {1, 1, 1, 1, 1}, 2, 0},
        {"fifteen contracts", range(2, 15), 11, 5},
        {"sixty contracts: fifty taken, forty posted back", range(100, 60), 11, 50},
        {"messages without a contract dropped", {0, 2, 0, 2}, 2, 0},
    };
    for (const T_Case& c : cases)
    {
        board.prices.clear();
        CountWaitingPrices();
        for (int id : c.waiting)
            ::PostMessageW(m_hFrame(), WM_QUOTE_PRICE, reinterpret_cast<WPARAM>(id != 0 ? FakeMerch(id) : nullptr), 0);
        m_frame->SendMessage(WM_QUOTE_PRICE, reinterpret_cast<WPARAM>(FakeMerch(1)), 0);
        EXPECT_EQ(c.broadcast, board.prices.size()) << c.name;
        EXPECT_EQ(c.waitingAfter, CountWaitingPrices()) << c.name;
    }
    EXPECT_TRUE(trade.prices.empty()) << "real-time prices go to the quote boards only";

    // A push reaches the boards and trade views; one without a contract reaches no one.
    m_frame->SendMessage(WM_QUOTE_DETAIL, reinterpret_cast<WPARAM>(FakeMerch(3)), reinterpret_cast<LPARAM>(new T_PushDetail()));
    m_frame->SendMessage(WM_QUOTE_DETAIL, 0, reinterpret_cast<LPARAM>(new T_PushDetail()));
    EXPECT_EQ(1u, board.pushes.size());
    EXPECT_EQ(1u, trade.pushes.size());
    EXPECT_TRUE(accounts.pushes.empty());
    m_core->m_viewList.Remove(&board);
    m_core->m_viewList.Remove(&trade);
    m_core->m_viewList.Remove(&accounts);
}

// Pushes that waited while the frame was busy are handed on in one pass when it is woken: each
// contract once, in the order the contracts came, to the quote boards and trade views.
TEST_F(FrameTest, WaitingPushesAreHandedOnInOnePass)
{
    CQuoteDataManager& quotes = *m_core->m_pQuoteDataManager;
    if (quotes.GetState() == CQuoteDataManager::StateNone)
        quotes.BuildMarketTree();
    const wchar_t* const codes[] = {L"FT2407", L"FT2408", L"FT2409"};
    CMerch* merchs[3] = {};
    {
        std::lock_guard<LockSingle> hold(quotes.GetLock());
        CMarket* market = nullptr;
        ASSERT_TRUE(quotes.GetMerchManager().FindMarket(2001, market)) << "the configured market";
        for (int i = 0; i < 3; ++i)
        {
            int index = -1;
            if (!market->FindMerch(codes[i], index, merchs[i]))
            {
                CMerchInfo info;
                info.m_nMarketId = 2001;
                info.m_strMerchCode = codes[i];
                market->AddMerch(info);
                market->FindMerch(codes[i], index, merchs[i]);
            }
            ASSERT_NE(nullptr, merchs[i]);
        }
    }
    CRecordingView board(1), trade(4), accounts(2);
    m_core->m_viewList.Add(&board);
    m_core->m_viewList.Add(&trade);
    m_core->m_viewList.Add(&accounts);
    const HWND former = quotes.GetFrameWnd();
    quotes.SetFrameWnd(m_hFrame());

    // Two rounds of the three contracts, the third first, from the quote thread.
    const int order[] = {2, 0, 1, 2, 0, 1};
    std::thread socket([&] {
        for (size_t r = 0; r < sizeof(order) / sizeof(order[0]); ++r)
        {
            CRealtimePrice price;
            price.m_nUpdateKind = CRealtimePrice::KindPartial;
            price.m_nMarketId = 2001;
            price.m_strMerchCode = codes[order[r]];
            price.m_TimeCurrent = CMsTime(CGmtTime(1000 + static_cast<__int64>(r)));
            price.m_fPriceNew = 10.0f + r;
            price.m_auFieldMask[0] = 2;
            quotes.MergePrice(&price, true);
        }
    });
    socket.join();
    MSG msg;
    int wakeUps = 0;
    while (::PeekMessageW(&msg, m_hFrame(), WM_QUOTE_DETAIL, WM_QUOTE_DETAIL, PM_REMOVE))
    {
        ++wakeUps;
        ::DispatchMessageW(&msg);
    }
    EXPECT_EQ(1, wakeUps);
    const std::vector<CMerch*> expected = {merchs[2], merchs[0], merchs[1]};
    EXPECT_EQ(expected, board.pushes);
    EXPECT_EQ(expected, trade.pushes);
    EXPECT_EQ(std::vector<int>({2, 2, 2}), board.records) << "each stands for its contract's two records";
    EXPECT_TRUE(accounts.pushes.empty());
    EXPECT_EQ(1, CMainFrame::RecordsOfPushHandedOn()) << "outside a pass";

    quotes.SetFrameWnd(former);
    m_core->m_viewList.Remove(&board);
    m_core->m_viewList.Remove(&trade);
    m_core->m_viewList.Remove(&accounts);
}

std::vector<std::string> g_boxes;

int CALLBACK RecordBox(HWND, LPCTSTR text, LPCTSTR caption, UINT)
{
    g_boxes.push_back(Utf8(caption) + ": " + Utf8(text));
    return IDOK;
}

// Without a selected sub-account the query dialogs do not open; the operator is told why.
TEST_F(FrameTest, QueryCommandsNeedASelectedSubAccount)
{
    ASSERT_EQ(nullptr, CMainFrame::GetSelectedSubAccount());
    g_boxes.clear();
    AFX_MESSAGEBOX_HOOK previous = AfxSetMessageBoxHook(&RecordBox);
    m_frame->SendMessage(WM_COMMAND, ID_QUERY_FUND_CONDITION, 0);
    m_frame->SendMessage(WM_COMMAND, ID_QUERY_TRADE_BILL, 0);
    m_frame->SendMessage(WM_COMMAND, ID_QUERY_RISK_RECORD, 0);
    m_frame->SendMessage(WM_COMMAND, ID_TOOL_MODIFY_HOLD, 0);
    AfxSetMessageBoxHook(previous);
    const std::vector<std::string> expected = {"提示: 请先选择要查询资金状况的子账号。",
                                               "提示: 请先选择要查询结算单的子账号。",
                                               "提示: 请先选择要查询风控记录的子账号。",
                                               "提示: 该管理员没有修正持仓的权限。"};
    EXPECT_EQ(expected, g_boxes);
}

// The export's box speaks as the program does everywhere else: under its title.
TEST_F(FrameTest, ExportIsReportedUnderTheProgramsTitle)
{
    g_boxes.clear();
    AFX_MESSAGEBOX_HOOK previous = AfxSetMessageBoxHook(&RecordBox);
    ReportExport(true);
    ReportExport(false);
    AfxSetMessageBoxHook(previous);
    const std::vector<std::string> expected = {"监控端: 导出数据成功.", "监控端: 导出数据失败."};
    EXPECT_EQ(expected, g_boxes);
}

TEST_F(FrameTest, MenuCommandsOfThePages)
{
    CMenu* menu = m_frame->GetMenu();
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(5, menu->GetMenuItemCount());
    CString title;
    menu->GetMenuString(2, title, MF_BYPOSITION);
    EXPECT_EQ("查询", Utf8(title));
    // The page commands are routed to a handler that does nothing: offered, inert.
    for (UINT id : {ID_PAGE_NEW, ID_PAGE_SAVE, ID_PAGE_SPLIT_VERT})
    {
        m_frame->SendMessage(WM_COMMAND, id, 0);
        EXPECT_TRUE(::IsWindow(m_hFrame())) << id;
    }
}
// ---- The program itself -------------------------------------------------------------------------

TEST(ProgramTest, SignsInShowsTheFrameAndLogsOutWhenClosed)
{
    DeleteFileW(L"config/User_info.xml");
    sim::Control("reset", R"({"data": false, "sessions": false})");

    CProgramSession program;
    ASSERT_TRUE(program.Start());
    HWND login = program.WaitForLogin();
    ASSERT_NE(nullptr, login) << "the login dialog opened";
    EXPECT_TRUE(program.TypeLogin(CProgramSession::Account, CProgramSession::Password, CProgramSession::Code));
    program.Screenshot(login, L"program_login.png");
    program.ClickLogin();

    HWND frame = program.WaitForFrame();
    ASSERT_NE(nullptr, frame) << "the main frame opened after the login";
    EXPECT_FALSE(IsWindow(login));
    EXPECT_TRUE(IsZoomed(frame));
    EXPECT_TRUE(program.WaitForRequests("/monitor/user/query_sub_funds", 1, 10000))
        << "the first primary funds asked for the sub-accounts";
    EXPECT_TRUE(program.WaitForRequests("/monitor/user/query_primary_funds", 3, 10000))
        << "the main accounts are queried every second";
    // A picture of the frame with data: a maximised window cannot be copied here, so at a size.
    ShowWindow(frame, SW_RESTORE);
    MoveWindow(frame, 0, 0, 1500, 960, TRUE);
    Sleep(1500);
    program.Screenshot(frame, L"program_frame.png");

    EXPECT_EQ(1u, sim::LogOf("/monitor/user/login").size());
    EXPECT_EQ(1u, sim::LogOf("/monitor/user/query_user_rights").size());
    EXPECT_GE(sim::LogOf("/monitor/user/query_primary_funds").size(), 1u);
    EXPECT_EQ(1u, sim::LogOf("/monitor/trade/query_contracts").size());

    EXPECT_EQ(0u, program.Quit());
    EXPECT_EQ(1u, sim::LogOf("/monitor/user/logout").size());
}
} // namespace
