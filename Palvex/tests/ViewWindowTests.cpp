// The account views and the query dialogs as windows, against the simulated monitoring service:
// what their grids and boxes show (read through the grid cells and window texts), what the
// service was asked, the selection following its account, the export of every row, and the
// dialogs ignoring an answer to a request they did not send. Screenshots go to the test folder.
#include "CheckAfterAnswers.h"
#include "SignedInHub.h"
#include "SkinSession.h"
#include "SimPeer.h"
#include "WindowReading.h"

#include "dialogs/DlgAboutMonitor.h"
#include "dialogs/DlgFundCondition.h"
#include "dialogs/DlgRiskRecord.h"
#include "dialogs/RequestTurn.h"
#include "hub/HttpDataManager.h"
#include "views/BaseView.h"
#include "views/GridExport.h"
#include "views/MainAccountView.h"
#include "views/SubAccountView.h"
#include "views/TradeView.h"
#include "../res/PalvexViewsResource.h"

#include <Trevix/FaceScheme.h>
#include <fw/MessageBox.h>
#include <fwtest/GdiplusSession.h>
#include <fwtest/MessageRecorder.h>
#include <fwtest/Files.h>
#include <fwtest/Pump.h>
#include <fwtest/SystemDialogs.h>
#include <fwtest/Text.h>
#include <fwtest/WindowShot.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>

using fwtest::Utf8;
using palvex_test::PumpUntil;
using palvex_test::CellText;
using palvex_test::WindowText;
using palvex_test::FormValue;

namespace
{
// Stands in for the trade view: counts the sub-account selections it is told of.
class CFakeTradeView : public CBaseView
{
public:
    CFakeTradeView() { m_eViewType = EVTTrade; }
    void OnSubAccountSelected() override { ++selections; }
    int selections = 0;
};

// A click on a row of the view's grid, as the operator makes it.
void ClickRow(CAccountView& view, int row)
{
    CGridCtrl& grid = view.GetGrid();
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(row, 1, &cell)) << "row " << row;
    const LPARAM at = MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y);
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    grid.SendMessage(WM_LBUTTONUP, 0, at);
}

int CountLogged(const char* path)
{
    return static_cast<int>(sim::LogOf(path).size());
}

// The service, signed in once for the whole program (the hub is the process's one manager),
// a face scheme, the core the views find each other through, and a stage window.
class ViewWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        LoadLibraryW(L"riched20.dll");
        s_skin.reset(new palvex_test::CSkinSession);
        CHttpDataManager& hub = palvex_test::HubOnFreshService();
        s_signedIn = palvex_test::SignInHub(hub);
    }

    static void TearDownTestSuite()
    {
        s_skin.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_signedIn) << "the simulated service did not sign fk001 in";
        CBaseView::SetCore(&m_core);
        ASSERT_TRUE(m_stage.CreateParent(nullptr, 1400, 700));
        m_stage.ShowWindow(SW_SHOW);
    }

    void TearDown() override
    {
        if (::IsWindow(m_stage.GetSafeHwnd()))
            m_stage.DestroyWindow();
        CBaseView::SetCore(nullptr);
    }

    template <class TView>
    TView* CreateView(const CRect& rect, UINT id)
    {
        TView* view = new TView;   // deleted when its window is destroyed
        if (!view->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, rect, &m_stage, id, nullptr))
            return nullptr;
        view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rect.Width(), rect.Height()));
        return view;
    }

    CPalvexCore m_core;
    fwtest::CLoggingParent m_stage;

    static std::unique_ptr<palvex_test::CSkinSession> s_skin;
    static bool s_signedIn;
};

std::unique_ptr<palvex_test::CSkinSession> ViewWindowTest::s_skin;
bool ViewWindowTest::s_signedIn = false;
} // namespace

TEST_F(ViewWindowTest, AccountViewsFillFromTheServiceAndFollowTheSelection)
{
    CMainAccountView* main = CreateView<CMainAccountView>(CRect(0, 0, 1400, 300), 101);
    CSubAccountView* sub = CreateView<CSubAccountView>(CRect(0, 300, 1400, 600), 102);
    ASSERT_NE(nullptr, main);
    ASSERT_NE(nullptr, sub);
    EXPECT_EQ(main, CBaseView::FindView(EVTMainAccount));
    CGridCtrl& mainGrid = main->GetGrid();
    CGridCtrl& subGrid = sub->GetGrid();
    EXPECT_EQ("主账号", CellText(mainGrid, 0, 1));
    EXPECT_EQ("总计", CellText(mainGrid, 1, 0)) << "an empty totals row before the first answer";

    // The one-second query fills the main accounts; no sub-account is asked for yet.
    ASSERT_TRUE(PumpUntil([&] { return mainGrid.GetRowCount() > 3; }));
    EXPECT_EQ("1", CellText(mainGrid, 1, 0));
    EXPECT_EQ("8001001", CellText(mainGrid, 1, 1));
    EXPECT_EQ("华东一组主账户", CellText(mainGrid, 1, 2));
    EXPECT_EQ("-3210.25", CellText(mainGrid, 1, 11));
    EXPECT_EQ(0, CountLogged("/monitor/user/query_sub_funds"));
    // Two currencies: one totals row each, never one figure of both.
    const int last = mainGrid.GetRowCount() - 1;
    EXPECT_EQ("总计", CellText(mainGrid, last - 1, 0));
    EXPECT_EQ("CNY", CellText(mainGrid, last - 1, 3));
    EXPECT_EQ("8320000.00", CellText(mainGrid, last - 1, 5));
    EXPECT_EQ("USD", CellText(mainGrid, last, 3));
    EXPECT_EQ("832000.00", CellText(mainGrid, last, 5));
    EXPECT_EQ("-", CellText(mainGrid, last, 4)) << "no sum of percentages";

    // Selecting the first main account asks for its sub-accounts at once.
    ClickRow(*main, 1);
    EXPECT_EQ(101, main->GetSelectedAccountId());
    ASSERT_TRUE(PumpUntil([&] { return CellText(subGrid, 1, 1) == "10010001"; }));
    const Json::Value asked = sim::LogOf("/monitor/user/query_sub_funds");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ("101", FormValue(asked[0], "accountId"));
    EXPECT_EQ("0", FormValue(asked[0], "currencyType"));
    EXPECT_EQ("重点关注", CellText(subGrid, 2, 21));

    // The selection stays on sub-account 10010002 when the next answer reorders the rows; the
    // trade view hears of the selection.
    CFakeTradeView* trade = CreateView<CFakeTradeView>(CRect(0, 600, 100, 700), 103);
    ASSERT_NE(nullptr, trade);
    ClickRow(*sub, 2);
    EXPECT_EQ(1, trade->selections);
    ASSERT_NE(nullptr, sub->GetSelectedSubFund());
    EXPECT_EQ("10010002", Utf8(sub->GetSelectedSubFund()->account));
    CRespQuerySubFund reordered;
    reordered.code = 0;
    const char* accounts[] = {"10010009", "10010003", "10010002", "10010001"};
    for (const char* account : accounts)
    {
        T_SubFund row;
        row.account = CString(account);
        row.currency = L"CNY";
        reordered.list.push_back(row);
    }
    sub->OnQuerySubFund(&reordered);
    ASSERT_NE(nullptr, sub->GetSelectedSubFund());
    EXPECT_EQ("10010002", Utf8(sub->GetSelectedSubFund()->account));
    EXPECT_EQ(3, subGrid.GetSelectedCellRange().GetMinRow()) << "the selection moved with the account";

    // A failed query (no rows) empties both views but keeps the operator's choice: the next good
    // answers show the same main account and sub-account selected again.
    CRespQuerySubFund failedSub;
    failedSub.code = -8888;
    sub->OnQuerySubFund(&failedSub);
    CRespQueryPrimaryFund failedMain;
    failedMain.code = -8888;
    main->OnQueryPrimaryFund(&failedMain);
    EXPECT_EQ(nullptr, sub->GetSelectedSubFund()) << "no row while the service fails";
    EXPECT_EQ(101, main->GetSelectedAccountId());
    sub->OnQuerySubFund(&reordered);
    ASSERT_NE(nullptr, sub->GetSelectedSubFund());
    EXPECT_EQ("10010002", Utf8(sub->GetSelectedSubFund()->account));
    EXPECT_EQ(1, trade->selections) << "a restored selection is no new choice";

    ASSERT_TRUE(PumpUntil([&] { return CellText(subGrid, 1, 1) == "10010001"; }));
    fwtest::PumpPending();
    fwtest::SaveWindowPng(m_stage.GetSafeHwnd(), L"account_views.png");

    // The totals row is no account: id 0, and the sub-account query asks for account 0.
    ClickRow(*main, mainGrid.GetRowCount() - 1);
    EXPECT_EQ(0, main->GetSelectedAccountId());
    const auto askedZero = [] {
        const Json::Value log = sim::LogOf("/monitor/user/query_sub_funds");
        return !log.empty() && FormValue(log[log.size() - 1], "accountId") == "0";
    };
    EXPECT_TRUE(PumpUntil(askedZero, 5000));

    // "所有币种" asks with currency type 1 from then on.
    main->SendMessage(WM_COMMAND, MAKEWPARAM(6011, BN_CLICKED), 0);
    EXPECT_EQ(1, main->GetCurrencyChoice());
    const auto askedAll = [] {
        const Json::Value log = sim::LogOf("/monitor/user/query_primary_funds");
        return !log.empty() && FormValue(log[log.size() - 1], "currencyType") == "1";
    };
    EXPECT_TRUE(PumpUntil(askedAll, 5000));
}

// Another main account chosen while the service is slow to answer the sub-accounts of the
// first: its query goes out at once, and the first one's late answer is not shown under it.
TEST_F(ViewWindowTest, AnotherMainAccountIsAskedForAtOnceAndALateAnswerIsDropped)
{
    CMainAccountView* main = CreateView<CMainAccountView>(CRect(0, 0, 1400, 300), 101);
    CSubAccountView* sub = CreateView<CSubAccountView>(CRect(0, 300, 1400, 600), 102);
    ASSERT_NE(nullptr, main);
    ASSERT_NE(nullptr, sub);
    CGridCtrl& mainGrid = main->GetGrid();
    CGridCtrl& subGrid = sub->GetGrid();
    ASSERT_TRUE(PumpUntil([&] { return mainGrid.GetRowCount() > 3; }));
    ClickRow(*main, 1);
    ASSERT_TRUE(PumpUntil([&] { return CellText(subGrid, 1, 1) == "10010001"; }));

    // The one-second query of the first main account's sub-accounts waits for a slow service;
    // its answer has a sub-account of its own, to be told apart.
    sim::Plan("/monitor/user/query_sub_funds", R"([{"delay_ms": 1500, "answer": {"code": 0, "message": "成功",
        "result": {"list": [{"account": "10019999", "currency": "CNY", "priAccount": "8001001"}]}}}])");
    const int asked = CountLogged("/monitor/user/query_sub_funds");
    sub->SendMessage(WM_TIMER, 10010, 0);
    ASSERT_TRUE(PumpUntil([&] { return CountLogged("/monitor/user/query_sub_funds") > asked; }));

    // The second main account: its sub-accounts are asked for behind the waiting query.
    ClickRow(*main, 2);
    ASSERT_EQ(102, main->GetSelectedAccountId());
    CReqQuerySubFund second = sub->MakeQuery(sub->GetCurrencyChoice());
    EXPECT_EQ(102, second.m_accountId);
    EXPECT_TRUE(CHttpDataManager::GetInstance()->IsWaiting(second)) << "sent at once, not refused by the waiting one";

    bool sawLate = false;
    palvex_test::CCheckAfterAnswers watch([&] {
        for (int row = 1; row < subGrid.GetRowCount(); ++row)
            sawLate = sawLate || CellText(subGrid, row, 1) == "10019999";
    });
    ASSERT_TRUE(PumpUntil([&] { return CellText(subGrid, 1, 1) == "10020001"; })) << CellText(subGrid, 1, 1);
    EXPECT_FALSE(sawLate) << "the first main account's late answer was shown under the second";
    EXPECT_EQ("8001002", CellText(subGrid, 1, 20));
    fwtest::PumpPending();
    fwtest::SaveWindowPng(m_stage.GetSafeHwnd(), L"account_views_second_main.png");
}

// The trade view's books follow every change of the selected sub-account, not only a click on
// another one: another main account chosen, the totals row clicked, the account gone from an
// answer. At no moment after the change (at once, and after every answer that comes) does the
// holds book show the rows of a sub-account no longer selected.
TEST_F(ViewWindowTest, TheBooksFollowEveryChangeOfTheSelectedSubAccount)
{
    CMainAccountView* main = CreateView<CMainAccountView>(CRect(0, 0, 1400, 200), 101);
    CSubAccountView* sub = CreateView<CSubAccountView>(CRect(0, 200, 1400, 400), 102);
    CTradeView* trade = CreateView<CTradeView>(CRect(0, 400, 1400, 700), 103);
    ASSERT_NE(nullptr, main);
    ASSERT_NE(nullptr, sub);
    ASSERT_NE(nullptr, trade);
    CGridCtrl& mainGrid = main->GetGrid();
    CGridCtrl& subGrid = sub->GetGrid();
    CGridCtrl& holds = trade->GetBookGrid(BookHolds);
    const CString former = L"10010001";
    const std::set<std::string> formerHolds = {"cu2407", "rb2410", "IF2406"};
    auto selected = [&] {
        const T_SubFund* fund = sub->GetSelectedSubFund();
        return fund != nullptr ? fund->account : CString();
    };
    auto showsHold = [&](const std::set<std::string>& codes) {
        for (int row = 1; row < holds.GetRowCount(); ++row)
            if (codes.count(CellText(holds, row, 0)) != 0)
                return true;
        return false;
    };
    auto subGridHas = [&](const char* account) {
        for (int row = 1; row < subGrid.GetRowCount(); ++row)
            if (CellText(subGrid, row, 1) == account)
                return true;
        return false;
    };
    // The rows of the former sub-account under another selection, or none.
    std::string misplaced;
    auto check = [&](const char* when) {
        if (misplaced.empty() && selected() != former && showsHold(formerHolds))
            misplaced = std::string(when) + ", with \"" + Utf8(selected()) + "\" selected";
    };
    palvex_test::CCheckAfterAnswers watch([&] { check("after an answer"); });
    ASSERT_TRUE(PumpUntil([&] { return mainGrid.GetRowCount() > 3; }));

    struct Case
    {
        const char* label;
        std::function<void()> change;
        std::function<bool()> done;   // the change and what follows it have come
        const char* selectedAfter;
    };
    const Case cases[] = {
        {"another sub-account", [&] { ClickRow(*sub, 2); },
         [&] { return showsHold({"m2409"}); }, "10010002"},
        {"another main account", [&] { ClickRow(*main, 2); },
         [&] { return CellText(subGrid, 1, 1) == "10020001"; }, ""},
        {"the totals row of the sub-accounts", [&] { ClickRow(*sub, subGrid.GetRowCount() - 1); },
         [&] { return true; }, ""},
        {"the sub-account gone from an answer",
         [&] {
             sim::Plan("/monitor/user/query_sub_funds", R"([{"answer": {"code": 0, "message": "成功", "result":
                 {"list": [{"account": "10010002", "currency": "CNY", "priAccount": "8001001"}]}}}])");
         },
         [&] { return !subGridHas("10010001"); }, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The first main account and its first sub-account, whose holds the book shows.
        ClickRow(*main, 1);
        ASSERT_TRUE(PumpUntil([&] { return CellText(subGrid, 1, 1) == "10010001"; }));
        ClickRow(*sub, 1);
        ASSERT_EQ(Utf8(former), Utf8(selected()));
        ASSERT_TRUE(PumpUntil([&] { return showsHold(formerHolds); }));

        misplaced.clear();
        c.change();
        check("at once");
        ASSERT_TRUE(PumpUntil(c.done));
        check("at the end");
        EXPECT_EQ("", misplaced) << "rows of " << Utf8(former) << " in the holds book";
        EXPECT_EQ(c.selectedAfter, Utf8(selected()));
    }
    fwtest::PumpPending();
    fwtest::SaveWindowPng(m_stage.GetSafeHwnd(), L"account_views_books_follow.png");
}

namespace
{
// The main-account view with its row drawing in reach.
class CProbeMainAccountView : public CMainAccountView
{
public:
    using CAccountView::ShowRows;
};

// How many range changes the bar has posted to a listener since the last call.
int TakeRangeChanges(HWND hListener)
{
    int count = 0;
    MSG msg;
    while (::PeekMessageW(&msg, hListener, WM_XSB_CHANGED, WM_XSB_CHANGED, PM_REMOVE))
        count += msg.lParam == 1 ? 1 : 0;
    return count;
}
} // namespace

// Drawing sixty accounts sets sixty row heights: with the grid drawing, each recomputed the
// scroll range over every row and redrew the bar (quadratic in the rows); the range is now set
// once for the whole answer.
TEST_F(ViewWindowTest, AnAnswerSetsTheScrollRangeOnceNotOncePerRow)
{
    CProbeMainAccountView* main = CreateView<CProbeMainAccountView>(CRect(0, 0, 1400, 300), 101);
    ASSERT_NE(nullptr, main);
    CWnd listener;
    ASSERT_TRUE(listener.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 1, 1), &m_stage, 0));
    CXScrollBar* bar = main->GetGrid().GetVertScrollBar();
    ASSERT_NE(nullptr, bar);
    bar->AddMsgListener(listener.GetSafeHwnd());
    TakeRangeChanges(listener.GetSafeHwnd());

    std::vector<T_PrimaryFund> funds(60);
    for (size_t i = 0; i < funds.size(); ++i)
    {
        funds[i].accountId = 5000 + static_cast<int>(i);
        funds[i].account.Format(L"%d", funds[i].accountId);
        funds[i].currency = L"CNY";
        funds[i].currentEquity = 1000.0 * static_cast<double>(i);
    }
    main->ShowRows(BuildMainAccountRows(funds, false));
    EXPECT_EQ(1, TakeRangeChanges(listener.GetSafeHwnd())) << "range changes posted to the bar's listener";

    CGridCtrl& grid = main->GetGrid();
    const int fixed = grid.GetFixedRowCount();
    EXPECT_EQ(fixed + 61, grid.GetRowCount()) << "sixty accounts and the totals";
    EXPECT_EQ(25, grid.GetRowHeight(fixed + 59));
    int nMin = 0, nMax = 0;
    bar->GetScrolRange(nMin, nMax);
    EXPECT_GT(nMax, 0) << "the range covers the rows";
    grid.SetRowHeight(fixed + 1, 40);
    EXPECT_EQ(1, TakeRangeChanges(listener.GetSafeHwnd())) << "the grid draws again afterwards";
    // Before any message is dispatched: the service's next answer would replace the rows.
    fwtest::SaveWindowPng(main->GetSafeHwnd(), L"main_accounts_sixty.png");
    listener.DestroyWindow();
}

TEST_F(ViewWindowTest, ExportWritesEveryRowWithItsSigns)
{
    CMainAccountView* main = CreateView<CMainAccountView>(CRect(0, 0, 600, 80), 101);
    ASSERT_NE(nullptr, main);
    ASSERT_TRUE(PumpUntil([&] { return main->GetGrid().GetRowCount() > 3; }));
    const CGridCtrl& grid = main->GetGrid();
    ASSERT_TRUE(ExportGridToFile(main->GetGrid(), L"main_accounts.csv"));
    std::ifstream in("main_accounts.csv", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::wstring text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
        text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
    size_t lines = 0;
    for (wchar_t c : text)
        lines += c == L'\n';
    EXPECT_EQ(static_cast<size_t>(grid.GetRowCount()), lines) << "every row, though the view shows barely one";
    EXPECT_NE(std::wstring::npos, text.find(L"\"-3210.25\"")) << "minus signs kept";
    EXPECT_NE(std::wstring::npos, text.find(L"\"8001001\""));
    EXPECT_FALSE(ExportGridToFile(main->GetGrid(), L"no_such_folder\\x.csv")) << "a failure is reported";
}

// The export's real save dialog: owned by the frame the view is in, starting in the working
// folder even when the system remembers another one for this program; its box likewise owned.
TEST_F(ViewWindowTest, TheExportsRealSaveDialogBelongsToTheFrameAndStartsInTheWorkingFolder)
{
    CMainAccountView* main = CreateView<CMainAccountView>(CRect(0, 0, 600, 80), 101);
    ASSERT_NE(nullptr, main);
    ASSERT_TRUE(PumpUntil([&] { return main->GetGrid().GetRowCount() > 3; }));
    const std::wstring here = fwtest::CurrentFolder();
    ASSERT_EQ(Utf8(here + L"\\elsewhere"), Utf8(palvex_test::RememberSaveFolder(m_stage, L"elsewhere")));
    DeleteFileW(L"exported.csv");
    const AFX_MESSAGEBOX_HOOK previousHook = AfxSetMessageBoxHook(nullptr);
    {
        fwtest::CSystemDialogAnswers answers(
            {{IDOK, here + L"\\exported.csv", nullptr, L"export_save_dialog.png"}, {IDOK, L"", nullptr}});
        ExportGridToCsv(L"主账号", main->GetGrid());
        const std::vector<fwtest::T_AnsweredDialog>& seen = answers.Answered();
        ASSERT_EQ(2u, seen.size());
        EXPECT_EQ(m_stage.GetSafeHwnd(), seen[0].owner) << "the save dialog is the frame's";
        EXPECT_EQ(Utf8(here), Utf8(seen[0].folder)) << "the working folder, not the one saved to last";
        EXPECT_EQ(m_stage.GetSafeHwnd(), seen[1].owner) << "so is its box";
        EXPECT_EQ("导出数据成功.", Utf8(seen[1].message));
    }
    AfxSetMessageBoxHook(previousHook);
    EXPECT_TRUE(fwtest::PathExists(L"exported.csv"));
}

TEST_F(ViewWindowTest, FundConditionShowsItsOwnAnswerLabelledByCurrency)
{
    // A dialog closed before its answer came: that answer (another sub-account's) must not
    // reach the next dialog.
    {
        CDlgFundCondition early(L"20010001", &m_stage);
        ASSERT_TRUE(early.Create(IDD_FUND_CONDITION, &m_stage));
        early.DestroyWindow();
    }
    CDlgFundCondition dialog(L"10010001", &m_stage);
    ASSERT_TRUE(dialog.Create(IDD_FUND_CONDITION, &m_stage));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(PumpUntil([&] { return !WindowText(dialog.GetResultBox()).empty(); }));
    ASSERT_TRUE(PumpUntil([&] { return CRequestTurn::LastSeen(114) >= 2; }));
    fwtest::PumpPending();
    const std::string text = WindowText(dialog.GetResultBox());
    EXPECT_NE(std::string::npos, text.find("人民币")) << text;
    EXPECT_NE(std::string::npos, text.find("港币")) << "labelled from the rows, not by position";
    EXPECT_NE(std::string::npos, text.find("1030000.00"));
    EXPECT_EQ(std::string::npos, text.find("206000.00")) << "20010001's answer was not shown";
    EXPECT_EQ("资金状况", WindowText(dialog));
    fwtest::SaveWindowPng(dialog.GetSafeHwnd(), L"fund_condition.png");
    dialog.DestroyWindow();
}

TEST_F(ViewWindowTest, RiskRecordListsTheRowsOfItsOwnRequest)
{
    CDlgRiskRecord dialog(L"10010001", &m_stage);
    ASSERT_TRUE(dialog.Create(IDD_RISK_RECORD, &m_stage));
    dialog.ShowWindow(SW_SHOW);
    CGridCtrl& grid = dialog.GetGrid();
    EXPECT_EQ("触发时间", CellText(grid, 0, 0));
    ASSERT_TRUE(PumpUntil([&] { return grid.GetRowCount() != 10; }));
    ASSERT_EQ(3, grid.GetRowCount()) << "the header and the two notices of 10010001";
    EXPECT_EQ("2024-06-07 10:31:02", CellText(grid, 1, 0));
    EXPECT_EQ("10010001", CellText(grid, 1, 1));
    EXPECT_EQ("强平通知", CellText(grid, 2, 2));
    EXPECT_FALSE(dialog.GetVertBar().IsWindowVisible()) << "the rows fit";
    CRect client;
    grid.GetClientRect(&client);
    EXPECT_EQ(grid.GetColumnWidth(3), client.Width() - 300) << "the last column takes the rest";
    fwtest::PumpPending();
    fwtest::SaveWindowPng(dialog.GetSafeHwnd(), L"risk_record.png");

    // Forty notices do not fit: the bar appears once they arrive.
    CRespQueryRiskRecord many;
    many.code = 0;
    many.list.resize(40);
    dialog.OnQueryRiskRecord(&many);
    EXPECT_EQ(41, grid.GetRowCount());
    EXPECT_TRUE(dialog.GetVertBar().IsWindowVisible());
    // An answer after a later request of another dialog is not this dialog's.
    CRequestTurn::TakeTicket(112);
    CRequestTurn::Seen(112);
    dialog.OnQueryRiskRecord(&many);
    many.list.resize(1);
    dialog.OnQueryRiskRecord(&many);
    EXPECT_EQ(41, grid.GetRowCount());
    dialog.DestroyWindow();
}

// The grid tells its parent of a click in its first column with WM_USER + 1, which in a dialog
// is DM_SETDEFID: the dialog's default button must stay what it was.
TEST_F(ViewWindowTest, AFirstColumnClickLeavesTheRiskRecordDefaultButton)
{
    CDlgRiskRecord dialog(L"10010001", &m_stage);
    ASSERT_TRUE(dialog.Create(IDD_RISK_RECORD, &m_stage));
    dialog.ShowWindow(SW_SHOW);
    fwtest::PumpPending();
    const LRESULT before = dialog.SendMessage(DM_GETDEFID);
    CGridCtrl& grid = dialog.GetGrid();
    for (int row : {1, 2})
    {
        CRect cell;
        ASSERT_TRUE(grid.GetCellRect(row, 0, &cell)) << "row " << row;
        const LPARAM at = MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y);
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        grid.SendMessage(WM_LBUTTONUP, 0, at);
        EXPECT_EQ(before, dialog.SendMessage(DM_GETDEFID)) << "after a click in row " << row;
    }
    EXPECT_TRUE(grid.IsCellSelected(2, 0)) << "the click still selects";
    dialog.DestroyWindow();
}

TEST_F(ViewWindowTest, AboutShowsNameAndVersion)
{
    CDlgAboutMonitor dialog(&m_stage);
    ASSERT_TRUE(dialog.Create(IDD_ABOUT_MONITOR, &m_stage));
    dialog.ShowWindow(SW_SHOW);
    fwtest::PumpPending();
    EXPECT_EQ("关于", WindowText(dialog));
    EXPECT_EQ("监控端", WindowText(dialog.GetTitleStatic()));
    EXPECT_EQ("Version 1.0.0", WindowText(dialog.GetVersionStatic()));
    fwtest::SaveWindowPng(dialog.GetSafeHwnd(), L"about.png");
    dialog.DestroyWindow();
}

TEST_F(ViewWindowTest, ViewFontsAndTheViewList)
{
    // A view whose window was never made leaves the list alone.
    delete new CMainAccountView;
    EXPECT_EQ(0, m_core.m_viewList.GetCount());

    CMainAccountView* first = CreateView<CMainAccountView>(CRect(0, 0, 400, 100), 101);
    CSubAccountView* second = CreateView<CSubAccountView>(CRect(0, 100, 400, 200), 102);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(2, m_core.m_viewList.GetCount());
    EXPECT_EQ(first->GetIoViewFont(ESFNormal), first->GetIoViewFont(static_cast<E_SysFont>(4)));
    EXPECT_EQ(first->GetIoViewFontObject(ESFNormal), first->GetIoViewFontObject(static_cast<E_SysFont>(7)));

    // One cached object per index: the same description keeps its font, another makes it again.
    const HGDIOBJ kept = first->GetIoViewFontObject(ESFSmall)->GetSafeHandle();
    EXPECT_EQ(kept, first->GetIoViewFontObject(ESFSmall)->GetSafeHandle());
    second->GetIoViewFont(ESFSmall)->lfHeight = first->GetIoViewFont(ESFSmall)->lfHeight - 5;
    LOGFONTW made = {};
    second->GetIoViewFontObject(ESFSmall)->GetLogFont(&made);
    EXPECT_EQ(second->GetIoViewFont(ESFSmall)->lfHeight, made.lfHeight);
    first->GetIoViewFontObject(ESFSmall)->GetLogFont(&made);
    EXPECT_EQ(first->GetIoViewFont(ESFSmall)->lfHeight, made.lfHeight);

    second->DestroyWindow();
    EXPECT_EQ(1, m_core.m_viewList.GetCount());
    EXPECT_EQ(nullptr, CBaseView::FindView(EVTSubAccount));
}

// A book refilled while another is shown must stay hidden: turning redraw back on would give it
// its visible style.
TEST(RedrawLock, TurnsDrawingOffForAScopeAndLeavesAHiddenWindowHidden)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
    parent.ShowWindow(SW_SHOWNOACTIVATE);
    for (bool shown : {true, false})
    {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        CWnd child;
        ASSERT_TRUE(child.Create(L"STATIC", L"", WS_CHILD | (shown ? WS_VISIBLE : 0), CRect(0, 0, 50, 50), &parent, 1));
        {
            CRedrawLock noDraw(&child);
            EXPECT_FALSE(child.IsWindowVisible()) << "no drawing while locked";
        }
        EXPECT_EQ(shown, child.IsWindowVisible() != FALSE);
        child.DestroyWindow();
    }
    parent.DestroyWindow();
}
