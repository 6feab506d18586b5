// The trade view's books as windows against the simulated monitoring service: the books filled
// from its answers, hold profits from single-precision prices (grid, push, export), the
// selection following its hold or order across refreshes, force closing
// one hold and all holds (refused holds named, the others closed) and cancelling one order and
// all orders, each checked in what the service logged and in the rows that come back.
// Screenshots go to the test folder.
#include "CheckAfterAnswers.h"
#include "SignedInHub.h"
#include "SimPeer.h"
#include "SkinSession.h"
#include "WindowReading.h"

#include "hub/HttpDataManager.h"
#include "quote/QuoteDataManager.h"
#include "views/GridExport.h"
#include "views/TradeView.h"
#include "views/ViewRegistry.h"

#include <Orvane/ReqSession.h>
#include <Zephan/Breed.h>
#include <Zephan/Market.h>
#include <Zephan/Merch.h>
#include <Zephan/RealtimePrice.h>
#include <fw/MessageBox.h>
#include <fwtest/Files.h>
#include <fwtest/Hex.h>
#include <fwtest/MessageRecorder.h>
#include <fwtest/Pump.h>
#include <fwtest/Text.h>
#include <fwtest/WindowShot.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <set>

using fwtest::Utf8;
using palvex_test::PumpUntil;
using palvex_test::CellText;
using palvex_test::FormValue;

namespace
{
// The boxes shown, answered with Yes (or what the test chooses) or OK.
struct T_Box
{
    std::string text, caption;
};
std::vector<T_Box> g_boxes;
int g_yesNoAnswer = IDYES;
int CALLBACK RecordBox(HWND, LPCTSTR text, LPCTSTR caption, UINT type)
{
    g_boxes.push_back({Utf8(text), Utf8(caption)});
    return (type & 0xF) == MB_YESNO ? g_yesNoAnswer : IDOK;
}

// The trade view acting on the sub-account the test chooses (10010001 unless told otherwise), as
// if it were selected in the sub-account view.
class CTestTradeView : public CTradeView
{
public:
    CString account = L"10010001";

protected:
    CString GetSelectedSubAccount() const override { return account; }
};

CMerch* AddContract(CMarket& market, const wchar_t* code, int decimals, float step)
{
    CMerchInfo info;
    info.m_nMarketId = market.m_MarketInfo.m_nMarketId;
    info.m_strMerchCode = code;
    info.m_strMerchName = code;
    info.m_nDecimal = decimals;
    info.m_fValue1 = step;
    market.AddMerch(info);
    return market.m_aMerchs[market.m_aMerchs.GetSize() - 1];
}

class TradeBooksWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_skin.reset(new palvex_test::CSkinSession);
        CHttpDataManager& hub = palvex_test::HubOnFreshService();
        s_signedIn = palvex_test::SignInHub(hub) && palvex_test::ReceiveRights(hub, CHttpDataManager::RightCloseHold);
    }

    static void TearDownTestSuite()
    {
        s_skin.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_signedIn) << "the simulated service did not sign fk001 in with its rights";
        // Fresh books and log for every case; the session stays.
        sim::Control("reset", "{\"data\": true, \"sessions\": false}");
        // Market 2001 knows copper (with a price) and rebar (without); IF2406's market is unknown.
        m_quotes.reset(new CQuoteDataManager(&m_core.m_viewList));
        CBreed* breed = new CBreed;
        m_quotes->GetMerchManager().AddBreed(breed);
        CMarket* market = new CMarket(*breed);
        market->m_MarketInfo.m_nMarketId = 2001;
        breed->AddMarket(market);
        m_cu = AddContract(*market, L"CU2407", 0, 10.0f);
        AddContract(*market, L"RB2410", 0, 1.0f);
        CRealtimePrice* price = new CRealtimePrice;
        price->m_nMarketId = 2001;
        price->m_strMerchCode = L"CU2407";
        price->m_fPriceNew = 78480;
        m_cu->m_pRealtimePrice = price;
        m_core.m_pQuoteDataManager = m_quotes.get();
        CBaseView::SetCore(&m_core);

        g_boxes.clear();
        m_oldHook = AfxSetMessageBoxHook(RecordBox);
        ASSERT_TRUE(m_stage.CreateParent(nullptr, 1500, 420));
        m_stage.ShowWindow(SW_SHOW);
        m_view = new CTestTradeView;   // deleted with its window
        ASSERT_TRUE(m_view->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1500, 420), &m_stage, 100, nullptr));
        m_view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(1500, 420));
    }

    // Market 2004 comes to the model with IF2406 priced at its hold price (3635.4), with its
    // decimals as the contract information gives them (0 when it leaves them out).
    CMerch* AddIndexMarket(int decimals = 1)
    {
        std::lock_guard<LockSingle> lock(m_quotes->GetLock());
        CBreed& breed = *m_cu->m_pMarket->m_pBreed;
        CMarket* market = new CMarket(breed);
        market->m_MarketInfo.m_nMarketId = 2004;
        breed.AddMarket(market);
        CMerch* index = AddContract(*market, L"IF2406", decimals, 0.2f);
        CRealtimePrice* price = new CRealtimePrice;
        price->m_nMarketId = 2004;
        price->m_strMerchCode = L"IF2406";
        price->m_fPriceNew = 3635.4f;
        index->m_pRealtimePrice = price;
        return index;
    }

    void TearDown() override
    {
        if (::IsWindow(m_stage.GetSafeHwnd()))
            m_stage.DestroyWindow();
        AfxSetMessageBoxHook(m_oldHook);
        m_core.m_pQuoteDataManager = nullptr;
        m_quotes.reset();
        CBaseView::SetCore(nullptr);
    }

    // A click on a grid row, as the operator makes it.
    void ClickRow(int book, int row)
    {
        CGridCtrl& grid = m_view->GetBookGrid(book);
        CRect cell;
        ASSERT_TRUE(grid.GetCellRect(row, 1, &cell)) << "row " << row;
        const LPARAM at = MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y);
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        grid.SendMessage(WM_LBUTTONUP, 0, at);
    }

    // A click on one of the books' windowless buttons; its command arrives posted.
    void ClickButton(int id)
    {
        CNCButton* button = m_view->GetTextButton(id);
        ASSERT_NE(nullptr, button);
        ASSERT_TRUE(button->IsVisiable());
        const CPoint at = button->GetRect().CenterPoint();
        m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        fwtest::PumpPending();
    }

    bool WaitRows(int book, int rows) { return PumpUntil([&] { return m_view->GetBookGrid(book).GetRowCount() == rows; }); }

    CPalvexCore m_core;
    std::unique_ptr<CQuoteDataManager> m_quotes;
    fwtest::CLoggingParent m_stage;
    CTestTradeView* m_view = nullptr;
    CMerch* m_cu = nullptr;
    AFX_MESSAGEBOX_HOOK m_oldHook = nullptr;

    static std::unique_ptr<palvex_test::CSkinSession> s_skin;
    static bool s_signedIn;
};

std::unique_ptr<palvex_test::CSkinSession> TradeBooksWindowTest::s_skin;
bool TradeBooksWindowTest::s_signedIn = false;
} // namespace

TEST_F(TradeBooksWindowTest, RegisteredAsTheTradeView)
{
    CRuntimeClass* type = GetViewRuntimeClass(EVTTrade);
    ASSERT_NE(nullptr, type);
    std::unique_ptr<CObject> made(type->CreateObject());
    CBaseView* view = dynamic_cast<CBaseView*>(made.get());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(EVTTrade, view->GetViewType());
}

TEST_F(TradeBooksWindowTest, HoldsFillAndForceCloseActsOnTheChosenHolds)
{
    CGridCtrl& grid = m_view->GetBookGrid(BookHolds);
    EXPECT_EQ("合约", CellText(grid, 0, 0));
    // The sub-account view tells of a new selection: the holds shown are asked for.
    m_view->OnSubAccountSelected();
    ASSERT_TRUE(WaitRows(BookHolds, 4)) << "three holds of 10010001";
    const Json::Value asked = sim::LogOf("/monitor/trade/query_holds");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ("10010001", FormValue(asked[0], "subAccount"));
    EXPECT_EQ("cu2407", CellText(grid, 1, 0));
    EXPECT_EQ("买", CellText(grid, 1, 1));
    EXPECT_EQ(RGB(246, 1, 0), grid.GetCell(1, 1)->GetTextClr());
    EXPECT_EQ("卖", CellText(grid, 2, 1));
    EXPECT_NE("-", CellText(grid, 1, 7)) << "copper has a price";
    EXPECT_EQ("-", CellText(grid, 2, 7)) << "rebar has none";
    EXPECT_EQ("-", CellText(grid, 3, 8)) << "IF2406 is not in the market model";
    EXPECT_EQ("117720.00", CellText(grid, 1, 9));
    fwtest::PumpPending();
    fwtest::SaveWindowPng(m_stage.GetSafeHwnd(), L"trade_view_holds.png");

    // A pushed price of copper redraws its profits.
    const std::string before = CellText(grid, 1, 7);
    {
        std::lock_guard<LockSingle> lock(m_quotes->GetLock());
        m_cu->m_pRealtimePrice->m_fPriceNew = 78500;
    }
    EXPECT_EQ(3, m_view->RefreshHoldProfit(m_cu));
    EXPECT_NE(before, CellText(grid, 1, 7));
    EXPECT_EQ("-", CellText(grid, 2, 7)) << "rebar is another contract";
    {
        std::lock_guard<LockSingle> lock(m_quotes->GetLock());
        m_cu->m_pRealtimePrice->m_fPriceNew = 78480;
    }

    // Rebar chosen; the next answer puts it first: the selection goes with it.
    ClickRow(BookHolds, 2);
    ASSERT_EQ(1, m_view->GetSelectedRow(BookHolds));
    CRespQueryHold reordered;
    reordered.code = 0;
    reordered.list = {m_view->GetHolds()[1], m_view->GetHolds()[2], m_view->GetHolds()[0]};
    m_view->OnQueryHold(&reordered);
    EXPECT_EQ(0, m_view->GetSelectedRow(BookHolds));
    EXPECT_EQ(1, grid.GetSelectedCellRange().GetMinRow());

    // Force closing rebar (no price) is refused and says why; nothing goes out.
    ClickButton(CTradeView::ForceCloseId);
    ASSERT_EQ(2u, g_boxes.size());
    EXPECT_EQ("确认", g_boxes[0].caption);
    EXPECT_EQ("以下持仓未能强平：\r\nrb2410 卖: 没有实时价格", g_boxes[1].text);
    EXPECT_TRUE(sim::LogOf("/monitor/trade/create_order").empty());

    // All: copper is closed, rebar and IF2406 are named as not closed.
    g_boxes.clear();
    ClickButton(CTradeView::ForceCloseAllId);
    ASSERT_TRUE(PumpUntil([] { return sim::LogOf("/monitor/trade/create_order").size() == 1; }));
    const Json::Value order = sim::LogOf("/monitor/trade/create_order")[0];
    EXPECT_EQ("10010001", FormValue(order, "subAccount"));
    EXPECT_EQ("cu2407", FormValue(order, "contractCode"));
    EXPECT_EQ("2001", FormValue(order, "marketId"));
    EXPECT_EQ("S", FormValue(order, "bsType"));
    EXPECT_EQ("2", FormValue(order, "volume")) << "the available volume";
    EXPECT_EQ("76480", FormValue(order, "price")) << "200 steps of 10 below 78480";
    EXPECT_EQ("2", FormValue(order, "ocType"));
    ASSERT_EQ(2u, g_boxes.size());
    EXPECT_EQ("以下持仓未能强平：\r\nrb2410 卖: 没有实时价格\r\nIF2406 买: 行情中没有该合约", g_boxes[1].text);
}

// The quote wire's prices are single precision: IF2406 at its hold price (3635.4) has no holding
// profit and its floating profit of 7380.00 stays 7380.00: in the grid, after a push, in the
// export.
TEST_F(TradeBooksWindowTest, ProfitsComeFromPricesAsTheContractQuotesThem)
{
    // The contract information leaves its decimals out (0): the tick 0.2 keeps one, in the
    // answer's rows and after a push; as with the field given.
    CMerch* index = AddIndexMarket(0);
    m_view->OnSubAccountSelected();
    ASSERT_TRUE(WaitRows(BookHolds, 4)) << "three holds of 10010001";
    CGridCtrl& grid = m_view->GetBookGrid(BookHolds);
    ASSERT_EQ("IF2406", CellText(grid, 3, 0));
    struct
    {
        const char* when;
        int decimals;
    } steps[] = {{"answer", 0}, {"push", 0}, {"push, the field given", 1}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.when);
        if (&step != &steps[0])
        {
            {
                std::lock_guard<LockSingle> lock(m_quotes->GetLock());
                index->m_MerchInfo.m_nDecimal = step.decimals;
            }
            EXPECT_EQ(3, m_view->RefreshHoldProfit(index));
        }
        EXPECT_EQ("7380.00", CellText(grid, 3, HoldFloatingProfitColumn));
        EXPECT_EQ(BookRed, grid.GetCell(3, HoldFloatingProfitColumn)->GetTextClr());
        EXPECT_EQ("-", CellText(grid, 3, HoldHoldingProfitColumn)) << "last price = hold price";
    }
    ASSERT_TRUE(ExportGridToFile(grid, L"holds_if2406.csv"));
    const std::string exported = fwtest::ReadBytes(L"holds_if2406.csv");
    const std::wstring cell = L"\"7380.00\"";
    const std::string cellBytes(reinterpret_cast<const char*>(cell.c_str()), cell.size() * sizeof(wchar_t));
    EXPECT_NE(std::string::npos, exported.find(cellBytes)) << "the export carries the cell as shown (UTF-16)";
}

// A push of copper recomputes copper's two profit cells and leaves every other cell of the holds
// book as painted: the rows of a batch of pushes are painted once, after it.
TEST_F(TradeBooksWindowTest, APushInvalidatesOnlyItsHoldsProfitCells)
{
    m_view->OnSubAccountSelected();
    ASSERT_TRUE(WaitRows(BookHolds, 4)) << "three holds of 10010001";
    CGridCtrl& grid = m_view->GetBookGrid(BookHolds);
    ASSERT_EQ("cu2407", CellText(grid, 1, 0));
    grid.UpdateWindow();
    {
        std::lock_guard<LockSingle> lock(m_quotes->GetLock());
        m_cu->m_pRealtimePrice->m_fPriceNew = 78500;
    }
    const std::string before = CellText(grid, 1, HoldFloatingProfitColumn);
    EXPECT_EQ(3, m_view->RefreshHoldProfit(m_cu));
    EXPECT_NE(before, CellText(grid, 1, HoldFloatingProfitColumn));

    HRGN invalid = ::CreateRectRgn(0, 0, 0, 0);
    ::GetUpdateRgn(grid.GetSafeHwnd(), invalid, FALSE);
    struct T_Cell
    {
        int row;
        int column;
        bool invalid;
    };
    const T_Cell cells[] = {
        {1, HoldFloatingProfitColumn, true},
        {1, HoldHoldingProfitColumn, true},
        {1, 0, false},                          // copper's contract cell
        {2, HoldFloatingProfitColumn, false},   // rebar's profit
        {3, HoldHoldingProfitColumn, false},    // IF2406's profit
        {0, HoldFloatingProfitColumn, false},   // the header
    };
    for (const T_Cell& c : cells)
    {
        RECT rect = {};
        ASSERT_TRUE(grid.GetCellRect(c.row, c.column, &rect)) << c.row << "," << c.column;
        // The middle of the cell: neighbours' invalid rectangles overlap a cell's edge by a pixel.
        const POINT middle = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        EXPECT_EQ(c.invalid, ::PtInRegion(invalid, middle.x, middle.y) != FALSE) << c.row << "," << c.column;
    }
    ::DeleteObject(invalid);

    // IF2406's market comes to the model after the holds were shown: its first push finds the hold.
    EXPECT_EQ("-", CellText(grid, 3, HoldFloatingProfitColumn));
    CMerch* index = AddIndexMarket();
    EXPECT_EQ(3, m_view->RefreshHoldProfit(index));
    EXPECT_EQ("7380.00", CellText(grid, 3, HoldFloatingProfitColumn));
    grid.UpdateWindow();
    fwtest::SaveWindowPng(m_stage.GetSafeHwnd(), L"trade_view_push.png");
    {
        std::lock_guard<LockSingle> lock(m_quotes->GetLock());
        m_cu->m_pRealtimePrice->m_fPriceNew = 78480;
    }
}

TEST_F(TradeBooksWindowTest, OrdersCancelTheChosenOrderAndShowTheResult)
{
    m_view->ShowBook(BookOrders);
    CGridCtrl& grid = m_view->GetBookGrid(BookOrders);
    ASSERT_TRUE(WaitRows(BookOrders, 6)) << "five orders of 10010001";
    EXPECT_EQ("未成", CellText(grid, 3, 8));
    EXPECT_EQ("市价", CellText(grid, 5, 4));
    EXPECT_EQ("系统", CellText(grid, 5, 9));
    EXPECT_EQ("50003", CellText(grid, 3, 10));

    // A holds answer while the orders are shown changes nothing.
    CRespQueryHold holds;
    holds.code = 0;
    holds.list.resize(2);
    m_view->OnQueryHold(&holds);
    EXPECT_TRUE(m_view->GetHolds().empty());

    // Order 50003 chosen; a refresh inserts a new order before it; the cancel goes to 50003.
    ClickRow(BookOrders, 3);
    CRespQueryEntrust moved;
    moved.code = 0;
    moved.list = m_view->GetOrders();
    T_EntrustInfo fresh = moved.list[0];
    fresh.orderId = 59999;
    fresh.orderStatus = 0;
    moved.list.insert(moved.list.begin(), fresh);
    m_view->OnQueryEntrust(&moved);
    ClickButton(CTradeView::CancelId);
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("撤销委托单号：50003, 确认吗？", g_boxes[0].text);
    ASSERT_TRUE(PumpUntil([] { return sim::LogOf("/monitor/trade/cancel_order").size() == 1; }));
    EXPECT_EQ("50003", FormValue(sim::LogOf("/monitor/trade/cancel_order")[0], "orderId"));
    // The answer re-queries the orders: 50003 comes back cancelled.
    ASSERT_TRUE(PumpUntil([&] { return CellText(grid, 3, 8) == "已撤"; }));

    // A filled order cannot be cancelled.
    g_boxes.clear();
    ClickRow(BookOrders, 1);
    ClickButton(CTradeView::CancelId);
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("撤单失败，委托单号为空或处于不可撤状态!", g_boxes[0].text);

    // All: only 50004 (partly filled) is still open.
    g_boxes.clear();
    ClickButton(CTradeView::CancelAllId);
    ASSERT_TRUE(PumpUntil([] { return sim::LogOf("/monitor/trade/cancel_order").size() == 2; }));
    EXPECT_EQ("50004", FormValue(sim::LogOf("/monitor/trade/cancel_order")[1], "orderId"));
    ASSERT_TRUE(PumpUntil([&] { return CellText(grid, 4, 8) == "部成部撤"; }));
    fwtest::PumpPending();
    fwtest::SaveWindowPng(m_stage.GetSafeHwnd(), L"trade_view_orders.png");
}

TEST_F(TradeBooksWindowTest, DealsAndConditionalOrdersAndNarrowLayout)
{
    // A click on the "当日成交" tab shows and queries the deals.
    CGuiTabWnd& tabs = m_view->GetTabBar();
    CRect tab;
    ASSERT_TRUE(tabs.GetTabRect(tab, BookDeals));
    tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(tab.CenterPoint().x, tab.CenterPoint().y));
    tabs.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(tab.CenterPoint().x, tab.CenterPoint().y));
    EXPECT_EQ(BookDeals, m_view->GetCurrentBook());
    ASSERT_TRUE(WaitRows(BookDeals, 5)) << "four deals of 10010001";
    CGridCtrl& deals = m_view->GetBookGrid(BookDeals);
    EXPECT_EQ("70001", CellText(deals, 1, 7));
    EXPECT_FALSE(m_view->GetBookGrid(BookHolds).IsWindowVisible());
    EXPECT_TRUE(deals.IsWindowVisible());
    // "按合约汇总" asks for the summed form.
    m_view->SendMessage(WM_COMMAND, MAKEWPARAM(CTradeView::DealsByContractRadioId, BN_CLICKED), 0);
    ASSERT_TRUE(PumpUntil([] {
        const Json::Value log = sim::LogOf("/monitor/trade/query_deals");
        return !log.empty() && FormValue(log[log.size() - 1], "type") == "1";
    }));
    ASSERT_TRUE(WaitRows(BookDeals, 4)) << "three contract and side sums";
    fwtest::PumpPending();
    fwtest::SaveWindowPng(m_stage.GetSafeHwnd(), L"trade_view_deals.png");

    m_view->ShowBook(BookConds);
    ASSERT_TRUE(WaitRows(BookConds, 4));
    // The five-second tick asks again for the book shown, and only for it.
    const size_t conds = sim::LogOf("/monitor/trade/queryConditionOrderList").size();
    const size_t dealQueries = sim::LogOf("/monitor/trade/query_deals").size();
    m_view->SendMessage(WM_TIMER, CTradeView::QueryTimerId, 0);
    EXPECT_TRUE(PumpUntil([&] { return sim::LogOf("/monitor/trade/queryConditionOrderList").size() == conds + 1; }));
    EXPECT_EQ(dealQueries, sim::LogOf("/monitor/trade/query_deals").size());
    EXPECT_EQ("9001", CellText(m_view->GetBookGrid(BookConds), 1, 0));
    fwtest::PumpPending();
    fwtest::SaveWindowPng(m_stage.GetSafeHwnd(), L"trade_view_conds.png");

    // 500 pixels or less: no books.
    m_view->MoveWindow(0, 0, 500, 420);
    EXPECT_FALSE(m_view->GetBookGrid(BookConds).IsWindowVisible());
    m_view->MoveWindow(0, 0, 1500, 420);
    EXPECT_TRUE(m_view->GetBookGrid(BookConds).IsWindowVisible());
}

// The operator chooses another sub-account while the service is slow to answer the book of the
// first one, and acts on the book at once: the first one's late answer is never shown under the
// second, and nothing goes out naming the second with the first one's contract or order.
TEST_F(TradeBooksWindowTest, ASlowAnswerOfTheFormerSubAccountIsNeitherShownNorActedOn)
{
    struct Case
    {
        const char* label;
        int book;
        const char* queryPath;
        int button;
        int chosenRow;                // a row of the former sub-account chosen first (0: none)
        const char* actionPath;       // what the button sends
        const char* actionKey;        // the form field naming the row acted on
        int column;                   // the grid column showing that field
        std::set<std::string> former; // its values in the former sub-account's rows
        std::string firstOfLatter;    // the first row's value for the sub-account chosen after
    };
    const std::set<std::string> formerHolds = {"cu2407", "rb2410", "IF2406"};
    const std::set<std::string> formerOrders = {"50001", "50002", "50003", "50004", "50005"};
    const Case cases[] = {
        {"force close of the chosen hold", BookHolds, "/monitor/trade/query_holds", CTradeView::ForceCloseId, 1,
         "/monitor/trade/create_order", "contractCode", 0, formerHolds, "m2409"},
        {"force close of all holds", BookHolds, "/monitor/trade/query_holds", CTradeView::ForceCloseAllId, 0,
         "/monitor/trade/create_order", "contractCode", 0, formerHolds, "m2409"},
        {"cancel of the chosen order", BookOrders, "/monitor/trade/query_orders", CTradeView::CancelId, 3,
         "/monitor/trade/cancel_order", "orderId", 10, formerOrders, "50006"},
        {"cancel of all orders", BookOrders, "/monitor/trade/query_orders", CTradeView::CancelAllId, 0,
         "/monitor/trade/cancel_order", "orderId", 10, formerOrders, "50006"},
    };
    const CString former = L"10010001";
    const CString latter = L"10010002";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        CGridCtrl& grid = m_view->GetBookGrid(c.book);
        auto showsFormer = [&] {
            for (int row = 1; row < grid.GetRowCount(); ++row)
                if (c.former.count(CellText(grid, row, c.column)) != 0)
                    return true;
            return false;
        };
        m_view->account = former;
        m_view->ShowBook(c.book);
        m_view->OnSubAccountSelected();
        ASSERT_TRUE(PumpUntil([&] { return grid.GetRowCount() == static_cast<int>(c.former.size()) + 1 && showsFormer(); }));
        if (c.chosenRow > 0)
            ClickRow(c.book, c.chosenRow);

        // The five-second query of the former sub-account waits for a slow service.
        sim::Plan(c.queryPath, R"([{"delay_ms": 1500}])");
        const size_t asked = sim::LogOf(c.queryPath).size();
        m_view->SendMessage(WM_TIMER, CTradeView::QueryTimerId, 0);
        ASSERT_TRUE(PumpUntil([&] { return sim::LogOf(c.queryPath).size() > asked; }));

        // The latter is chosen meanwhile, and the operator acts at once.
        m_view->account = latter;
        m_view->OnSubAccountSelected();
        EXPECT_EQ(1, grid.GetRowCount()) << "no rows of the former sub-account under the latter";
        g_boxes.clear();
        ClickButton(c.button);

        // Both answers come; only the latter's is shown.
        bool sawFormer = false;
        palvex_test::CCheckAfterAnswers watch([&] { sawFormer = sawFormer || (m_view->account == latter && showsFormer()); });
        ASSERT_TRUE(PumpUntil([&] { return grid.GetRowCount() > 1 && CellText(grid, 1, c.column) == c.firstOfLatter; }))
            << "the latter's rows came: " << CellText(grid, 1, c.column);
        EXPECT_FALSE(sawFormer) << "the former's late answer was shown";
        const Json::Value asks = sim::LogOf(c.queryPath);
        EXPECT_EQ(Utf8(latter), FormValue(asks[asks.size() - 1], "subAccount")) << "the latter's query went out";
        for (const Json::Value& entry : sim::LogOf(c.actionPath))
        {
            EXPECT_FALSE(FormValue(entry, "subAccount") == Utf8(latter) && c.former.count(FormValue(entry, c.actionKey)) != 0)
                << "sent for " << Utf8(latter) << " with the former's " << c.actionKey << " " << FormValue(entry, c.actionKey);
        }
    }
    fwtest::PumpPending();
    fwtest::SaveWindowPng(m_stage.GetSafeHwnd(), L"trade_view_latter_orders.png");
}

namespace
{
// An order panel that records the holds double-clicked into it.
class CHoldRecordingPanel : public ITradeViewPanel
{
public:
    static std::vector<std::string> s_chosen;

    void Create(CWnd*) override {}
    void Layout(const RECT&) override {}
    void Paint(HDC, const RECT&) override {}
    bool OnCommand(WPARAM, LPARAM) override { return false; }
    bool OnNotify(WPARAM, LPARAM, LRESULT*) override { return false; }
    bool OnMouse(UINT, WPARAM, LPARAM) override { return false; }
    void OnTimer() override {}
    bool PreTranslateKey(MSG*) override { return false; }
    void OnQuoteUpdate(CMerch*, T_PushDetail*) override {}
    void OnQuoteRowSelected(CMerch*) override {}
    void OnHoldChosen(const T_HoldInfo& hold) override { s_chosen.push_back(Utf8(hold.contractCode)); }
    void OnSubAccountSelected() override {}
};
std::vector<std::string> CHoldRecordingPanel::s_chosen;
} // namespace

// Rows of a sub-account that is no longer the selected one (the selection gone with a failed
// answer of the sub-accounts, or another one chosen, before the view has taken the change): a
// button asks no question about them and sends nothing, a double-click puts none of them into
// the panel. Under the sub-account they belong to, the same actions ask and load.
TEST_F(TradeBooksWindowTest, RowsOfASubAccountNoLongerSelectedAskNothingAndLoadNothing)
{
    // A view with a panel that records what reaches it.
    m_view->DestroyWindow();
    CTradeView::SetPanelFactory([] { return std::unique_ptr<ITradeViewPanel>(new CHoldRecordingPanel); });
    m_view = new CTestTradeView;
    const bool created = m_view->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1500, 420), &m_stage, 100, nullptr);
    CTradeView::SetPanelFactory(nullptr);
    ASSERT_TRUE(created);
    m_view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(1500, 420));

    const int DoubleClick = 0;
    struct Case
    {
        const char* label;
        int book;
        int action;        // a button, or DoubleClick on the first row
        int chosenRow;     // a row chosen first (0: none)
    };
    const Case actions[] = {
        {"force close of the chosen hold", BookHolds, CTradeView::ForceCloseId, 1},
        {"force close of all holds", BookHolds, CTradeView::ForceCloseAllId, 0},
        {"cancel of the chosen order", BookOrders, CTradeView::CancelId, 3},
        {"cancel of all orders", BookOrders, CTradeView::CancelAllId, 0},
        {"a hold double-clicked into the panel", BookHolds, DoubleClick, 0},
    };
    const CString former = L"10010001";
    const CString selectedNow[] = {L"", L"10010002", former};
    for (const Case& c : actions)
    {
        for (const CString& now : selectedNow)
        {
            SCOPED_TRACE(std::string(c.label) + ", selected: \"" + Utf8(now) + "\"");
            sim::Control("reset", "{\"data\": true, \"sessions\": false}");
            CGridCtrl& grid = m_view->GetBookGrid(c.book);
            m_view->account = former;
            m_view->ShowBook(c.book);
            m_view->OnSubAccountSelected();
            ASSERT_TRUE(PumpUntil([&] { return grid.GetRowCount() > 2; }));
            if (c.chosenRow > 0)
                ClickRow(c.book, c.chosenRow);

            // The selection changes; the view has not heard of it yet.
            m_view->account = now;
            g_boxes.clear();
            CHoldRecordingPanel::s_chosen.clear();
            g_yesNoAnswer = IDNO;
            if (c.action == DoubleClick)
            {
                CRect cell;
                ASSERT_TRUE(grid.GetCellRect(1, 1, &cell));
                const LPARAM at = MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y);
                grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
                grid.SendMessage(WM_LBUTTONUP, 0, at);
                grid.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
                grid.SendMessage(WM_LBUTTONUP, 0, at);
                fwtest::PumpPending();
            }
            else
            {
                ClickButton(c.action);
            }
            g_yesNoAnswer = IDYES;
            const bool ownRows = now == former;
            if (c.action == DoubleClick)
            {
                EXPECT_EQ(ownRows ? std::vector<std::string>{"cu2407"} : std::vector<std::string>(),
                          CHoldRecordingPanel::s_chosen);
                EXPECT_TRUE(g_boxes.empty());
            }
            else
            {
                EXPECT_EQ(ownRows ? 1u : 0u, g_boxes.size()) << (g_boxes.empty() ? "" : g_boxes[0].text);
                if (ownRows && !g_boxes.empty())
                {
                    EXPECT_EQ("确认", g_boxes[0].caption) << g_boxes[0].text;
                }
            }
            EXPECT_TRUE(sim::LogOf("/monitor/trade/create_order").empty());
            EXPECT_TRUE(sim::LogOf("/monitor/trade/cancel_order").empty());
        }
    }
    fwtest::PumpPending();
    fwtest::SaveWindowPng(m_stage.GetSafeHwnd(), L"trade_view_not_selected.png");
}

// Wider than its columns, a book's rows run on to the right edge: the light rows in their
// colour, the dark rows in the grid's background, as their cells show them.
TEST_F(TradeBooksWindowTest, RowsRunOnPastTheLastColumnInTheirOwnColour)
{
    m_view->ShowBook(BookDeals);
    ASSERT_TRUE(WaitRows(BookDeals, 5)) << "four deals of 10010001";
    m_stage.MoveWindow(0, 0, 1900, 420);
    m_view->MoveWindow(0, 0, 1900, 420);
    CGridCtrl& grid = m_view->GetBookGrid(BookDeals);
    CRect cell;
    ASSERT_TRUE(grid.GetCellRect(1, grid.GetColumnCount() - 1, &cell));
    CRect client;
    grid.GetClientRect(&client);
    ASSERT_LT(cell.right + 40, client.right) << "room past the last column";
    grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    fwtest::PumpPending();
    CClientDC dc(&grid);
    const int pastX = (cell.right + client.right) / 2;
    const COLORREF background = m_view->GetIoViewColor(ESCBackground);
    for (int row : {1, 2, 3, 4})
    {
        ASSERT_TRUE(grid.GetCellRect(row, 2, &cell)) << row;
        const int y = cell.CenterPoint().y;
        const COLORREF inRow = dc.GetPixel(cell.left + 1, y);
        EXPECT_EQ(fwtest::HexColor(inRow), fwtest::HexColor(dc.GetPixel(pastX, y))) << "row " << row;
        if (row % 2 == 1)
            EXPECT_EQ(fwtest::HexColor(background), fwtest::HexColor(inRow)) << "a dark row, " << row;
    }
    fwtest::SaveWindowPng(m_stage.GetSafeHwnd(), L"trade_view_wide.png");
}
