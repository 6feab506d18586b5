// The quote board as a window over a market model built in the test (no quote server): the tabs
// from the market list, the rows of a group (an empty market skipped, not ending the group),
// the texts of a priced row from the service's market data, the watch lists, and the attended
// rows. A screenshot of the filled board goes to the test folder.
#include "PumpUntil.h"
#include "SignedInHub.h"
#include "SimPeer.h"
#include "SkinSession.h"
#include "WindowReading.h"

#include "app/Handshake.h"
#include "hub/HttpDataManager.h"
#include "quote/QuoteDataManager.h"
#include "views/QuoteView.h"
#include "views/ViewRegistry.h"
#include "views/WatchLists.h"

#include <Orvane/ReqMarket.h>
#include <Trevix/FaceScheme.h>
#include <Trevix/GridCellSymbol.h>
#include <Zephan/Breed.h>
#include <Zephan/Market.h>
#include <fwtest/MessageRecorder.h>
#include <fwtest/Pump.h>
#include <fwtest/Text.h>
#include <fwtest/WindowShot.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using fwtest::Utf8;
using palvex_test::PumpUntil;
using palvex_test::CellText;

namespace
{
// The contract groups of the test core are built here; a test compares ids, so numbers and text
// have to agree.
T_MarketConfig Group(const wchar_t* name, std::vector<int> ids)
{
    T_MarketConfig group;
    group.name = name;
    group.ids = ids;
    // idText carries the ids as one text with # between them and none in front of the first:
    // {2001, 2005, 2002} gives "2001#2005#2002", an empty list an empty text.
    for (size_t i = 0; i < ids.size(); ++i)
    {
        CString id;
        id.Format(i == 0 ? L"%d" : L"#%d", ids[i]);
        group.idText += id;
    }
    return group;
}

// The contract takes its market id from the market, so that id must be set before the call.
// AddMerch appends, which makes the last element the new contract; the tests use the pointer and
// never delete it.
CMerch* AddContract(CMarket& market, const wchar_t* code, const wchar_t* name, int decimals)
{
    CMerchInfo info;
    info.m_nMarketId = market.m_MarketInfo.m_nMarketId;
    info.m_strMerchCode = code;
    info.m_strMerchName = name;
    info.m_nDecimal = decimals;
    market.AddMerch(info);
    return market.m_aMerchs[market.m_aMerchs.GetSize() - 1];
}

// Sorts grid rows by the code of the contract in their first cell.
int CALLBACK ByContractCode(LPARAM cell1, LPARAM cell2, LPARAM)
{
    // SortItems passes cells, and the first cell of a row carries its CMerch pointer as data.
    // wcscmp compares character values, so AL2407 comes before CU2407 and CU2407 before M2409.
    const CMerch* a = reinterpret_cast<const CMerch*>(reinterpret_cast<CGridCellBase*>(cell1)->GetData());
    const CMerch* b = reinterpret_cast<const CMerch*>(reinterpret_cast<CGridCellBase*>(cell2)->GetData());
    return wcscmp(a->m_MerchInfo.m_strMerchCode, b->m_MerchInfo.m_strMerchCode);
}

// The skin and the service's market data are made once for the suite; model, core and view are
// made anew for each test, so a test may change prices or add markets unseen by the next.
class QuoteViewTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_skin.reset(new palvex_test::CSkinSession);
        CHttpDataManager& hub = palvex_test::HubOnFreshService();
        // No assertion here: when the handshake fails, s_marketData stays false and each SetUp
        // stops with its own message.
        if (!RequestHeadToken(hub, sim::Control("public_key")) || !WaitForHeadToken(hub))
            return;
        CReqMarketData request;
        request.m_marketIds = L"2001,2002";
        hub.SendWithToken(&request);
        s_marketData = PumpUntil([&] { return !hub.GetMarketData().list.empty(); });
    }

    static void TearDownTestSuite()
    {
        s_skin.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_marketData) << "no market data from the simulated service";
        // Group 甲: markets 2001 (two contracts), 2005 (none), 2002 (one); group 乙: 2003, unknown.
        m_quotes.reset(new CQuoteDataManager(&m_core.m_viewList));
        CBreed* breed = new CBreed;
        m_quotes->GetMerchManager().AddBreed(breed);
        const int ids[] = {2001, 2005, 2002};
        CMarket* markets[3] = {};
        for (int i = 0; i < 3; ++i)
        {
            markets[i] = new CMarket(*breed);
            markets[i]->m_MarketInfo.m_nMarketId = ids[i];
            markets[i]->m_MarketInfo.m_nSortKey = i;
            markets[i]->m_MarketInfo.m_nMarketType = 0;   // reference: the previous settlement
            breed->AddMarket(markets[i]);
        }
        m_cu = AddContract(*markets[0], L"CU2407", L"沪铜2407", 0);
        AddContract(*markets[0], L"AL2407", L"沪铝2407", 0);
        // With the empty market skipped, the rows are 1 = CU2407, 2 = AL2407 and 3 = M2409, the
        // order the tests count on.
        m_m = AddContract(*markets[2], L"M2409", L"豆粕2409", 0);
        m_core.m_pQuoteDataManager = m_quotes.get();
        m_core.m_vecMarketConfig = {Group(L"甲组", {2001, 2005, 2002}), Group(L"乙组", {2003})};
        // The views reach the core through a static pointer, so groups and model are in place
        // before the view is created, and TearDown clears the pointer before m_core goes.
        CBaseView::SetCore(&m_core);
        // The watch lists are shared by the whole process; freeing them keeps one test's contracts
        // off the next test's tabs.
        CWatchLists::Free();
        ASSERT_TRUE(m_stage.CreateParent(nullptr, 1200, 400));
        m_stage.ShowWindow(SW_SHOW);
        m_view = static_cast<CQuoteView*>(GetViewRuntimeClass(EVTQuote)->CreateObject());
        ASSERT_TRUE(m_view->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 400), &m_stage, 100, nullptr));
        m_view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(1200, 400));
        // Tabs 0 and 1 are the groups and 2 to 4 the watch lists, so ShowTab(2) means the first
        // watch list.
        ASSERT_TRUE(PumpUntil([&] { return m_view->GetTabs().GetCount() == 5; })) << "two groups and three watch lists";
    }

    void TearDown() override
    {
        // TearDown also runs when SetUp stopped at an assertion, hence the check for a window. The
        // window goes before the model because its cells hold CMerch pointers into it.
        if (::IsWindow(m_stage.GetSafeHwnd()))
            m_stage.DestroyWindow();
        m_core.m_pQuoteDataManager = nullptr;
        m_quotes.reset();
        CBaseView::SetCore(nullptr);
        CWatchLists::Free();
    }

    int Attended()
    {
        CArray<CSmartAttendMerch> attended;
        m_view->GetAttendMerchs(attended);
        return attended.GetSize();
    }

    CPalvexCore m_core;
    std::unique_ptr<CQuoteDataManager> m_quotes;
    fwtest::CLoggingParent m_stage;
    CQuoteView* m_view = nullptr;
    CMerch* m_cu = nullptr;
    CMerch* m_m = nullptr;

    static std::unique_ptr<palvex_test::CSkinSession> s_skin;
    static bool s_marketData;
};

std::unique_ptr<palvex_test::CSkinSession> QuoteViewTest::s_skin;
bool QuoteViewTest::s_marketData = false;
} // namespace

TEST_F(QuoteViewTest, FirstGroupShownPastItsEmptyMarket)
{
    CGridCtrl& grid = m_view->GetGrid();
    EXPECT_EQ(0, m_view->GetCurrentTab());
    ASSERT_EQ(4, grid.GetRowCount()) << "header, two contracts of 2001, one of 2002 after the empty 2005";
    EXPECT_EQ("合约", CellText(grid, 0, 0));
    EXPECT_EQ("cu2407", CellText(grid, 1, 0)) << "the trading code of the market data";
    EXPECT_EQ("沪铜2407", CellText(grid, 1, 1));
    EXPECT_EQ("豆粕2409", CellText(grid, 3, 1));
    EXPECT_EQ("5", CellText(grid, 1, 20));
    EXPECT_EQ("10", CellText(grid, 1, 21));
    EXPECT_EQ(m_m, m_view->GetRowMerch(3));
    EXPECT_EQ(3, Attended()) << "the rows on screen";
    EXPECT_FALSE(m_view->RequestRealtimePrices()) << "no quote server here";

    m_view->ShowTab(1);
    EXPECT_EQ(1, grid.GetRowCount()) << "乙组's market is unknown to the model";
    EXPECT_EQ(0, Attended()) << "nothing on screen, nothing attended";
}

// The previous settlement, 78310, decides the marks: 78480 lies above it and gets a plus and the
// rise colour, 78020 and 78300 lie below it and get a minus. The volume 12 carries no mark.
TEST_F(QuoteViewTest, PriceUpdateRedrawsItsRow)
{
    CRealtimePrice* price = new CRealtimePrice;
    price->m_nMarketId = 2001;
    price->m_strMerchCode = L"CU2407";
    price->m_fPriceNew = 78480;
    price->m_fPricePrevSettle = 78310;
    price->m_aBid[0].m_fPrice = 78470;
    price->m_aBid[0].m_fVolume = 12;
    price->m_fPriceLow = 78020;
    price->m_aAsk[0].m_fPrice = 78300;
    {
        // The pointer changes under the model's lock, and the block ends before OnQuoteUpdate so
        // that this thread no longer holds the lock when the view reads the price.
        std::lock_guard<LockSingle> hold(m_quotes->GetLock());
        m_cu->m_pRealtimePrice = price;   // the model owns it from here
    }
    m_view->OnQuoteUpdate(m_cu);
    CGridCtrl& grid = m_view->GetGrid();
    grid.UpdateWindow();   // sign-coloured cells take their colour when they paint
    EXPECT_EQ("+78480", CellText(grid, 1, 2)) << "the mark stays in the text, the cell hides it";
    EXPECT_EQ(m_view->GetIoViewColor(ESCRise), grid.GetCell(1, 2)->GetTextClr()) << "above the settlement";
    EXPECT_EQ("-78020", CellText(grid, 1, 15));
    EXPECT_EQ("-78300", CellText(grid, 1, 5));
    EXPECT_EQ(m_view->GetIoViewColor(ESCFall), grid.GetCell(1, 5)->GetTextClr()) << "the ask is below it";
    EXPECT_EQ("12", CellText(grid, 1, 4));
    // 78480 - 78310 = 170, and 170 / 78310 is 0.217 %, shown with two decimals and its sign.
    EXPECT_EQ("+0.22", CellText(grid, 1, 18));
    EXPECT_EQ("+80480", CellText(grid, 1, 11)) << "200 ticks of 10 above the latest";
    EXPECT_EQ(" -", CellText(grid, 2, 2)) << "another row stays as it was";

    m_view->OnQuoteUpdate(m_m);
    fwtest::PumpPending();
    fwtest::SaveWindowPng(m_stage.GetSafeHwnd(), L"quote_view.png");
}

// A push finds its contract's row through the board's index, also after the rows were sorted or
// filled again, invalidates that row only (the rows of a batch are painted together after it),
// and a push of a contract the board does not show invalidates nothing.
TEST_F(QuoteViewTest, APushDrawsItsOwnRowAfterASortOrARefill)
{
    CGridCtrlSys& grid = m_view->GetGrid();
    ASSERT_EQ(4, grid.GetRowCount());
    CMerch* al = m_view->GetRowMerch(2);
    CMerch* outside = nullptr;   // a contract of 2003, shown on the second tab only
    {
        std::lock_guard<LockSingle> hold(m_quotes->GetLock());
        CBreed& breed = *m_cu->m_pMarket->m_pBreed;
        CMarket* market = new CMarket(breed);
        market->m_MarketInfo.m_nMarketId = 2003;
        breed.AddMarket(market);
        outside = AddContract(*market, L"SR2409", L"白糖2409", 0);
        // setLatest writes through m_pRealtimePrice without a check, so every contract to be
        // pushed gets its price object first, the one off the board included.
        for (CMerch* merch : {m_cu, al, m_m, outside})
        {
            CRealtimePrice* price = new CRealtimePrice;
            price->m_nMarketId = merch->m_MerchInfo.m_nMarketId;
            price->m_strMerchCode = merch->m_MerchInfo.m_strMerchCode;
            merch->m_pRealtimePrice = price;
        }
    }
    // Latest price of a contract, as a push would leave it.
    auto setLatest = [&](CMerch* merch, float latest) {
        // The settlement stays at 1000 and the pushes use 1001 to 1005, so their texts begin with
        // a plus. Each push has its own figure, so a text left from an earlier one cannot pass for
        // it.
        std::lock_guard<LockSingle> hold(m_quotes->GetLock());
        merch->m_pRealtimePrice->m_fPriceNew = latest;
        merch->m_pRealtimePrice->m_fPricePrevSettle = 1000;
    };
    T_PushDetail detail = {};
    detail.masks[0] = 2;

    // The row showing the contract, searched as a reader of the grid would.
    auto rowOf = [&](CMerch* merch) {
        // Starts at 1 because row 0 is the header. Going row by row makes it a check on
        // FindMerchRow, which also gives -1 for a contract without a row.
        for (int row = 1; row < grid.GetRowCount(); ++row)
        {
            if (m_view->GetRowMerch(row) == merch)
                return row;
        }
        return -1;
    };
    struct T_Step
    {
        const char* name;
        std::function<void()> arrange;
        CMerch* pushed;
        float latest;
        int expectedRow;
    };
    // The steps build on each other. From the second on, the pushed contract has just changed its
    // row, so an index not renewed gives a wrong one: CU2407 moves from 1 to 2, AL2407 from 1 to
    // 3, and M2409 from 1, after the descending sort, back to 3.
    const T_Step steps[] = {
        {"as filled: CU, AL, M", [] {}, m_m, 1001, 3},
        {"sorted by code: AL, CU, M", [&] { grid.SortItems(ByContractCode, 0, TRUE); }, m_cu, 1002, 2},
        {"sorted by code, descending: M, CU, AL", [&] { grid.SortItems(ByContractCode, 0, FALSE); }, al, 1003, 3},
        {"filled again (another tab and back)", [&] { m_view->ShowTab(2); m_view->ShowTab(0); }, m_m, 1004, 3},
    };
    for (const T_Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.arrange();
        const int expectedRow = rowOf(step.pushed);
        ASSERT_EQ(step.expectedRow, expectedRow);
        EXPECT_EQ(expectedRow, m_view->FindMerchRow(step.pushed));
        // Paints what the arranging left invalid and empties the update region, so the region
        // found after the push comes from the push alone.
        grid.UpdateWindow();
        setLatest(step.pushed, step.latest);
        m_view->OnQuoteUpdate(step.pushed, &detail);
        CString expected;
        expected.Format(L"+%d", static_cast<int>(step.latest));
        EXPECT_EQ(Utf8(expected), CellText(grid, expectedRow, 2));
        for (int row = 1; row < grid.GetRowCount(); ++row)
        {
            if (row != expectedRow)
                EXPECT_NE(Utf8(expected), CellText(grid, row, 2)) << "row " << row;
        }
        RECT invalid = {};
        // No message is pumped between the push and this call, since a WM_PAINT would empty the
        // region. GetUpdateRect returns FALSE when nothing is left to paint.
        ASSERT_TRUE(::GetUpdateRect(grid.GetSafeHwnd(), &invalid, FALSE)) << "the pushed row is to be painted";
        RECT rowRect = {};
        // Column 2 serves only for the row's top and bottom, with one pixel of slack at each edge;
        // the width of the invalid area is not checked.
        ASSERT_TRUE(grid.GetCellRect(expectedRow, 2, &rowRect));
        EXPECT_GE(invalid.top, rowRect.top - 1) << "no row above it";
        EXPECT_LE(invalid.bottom, rowRect.bottom + 1) << "no row below it";
    }

    // A contract not on the board: nothing to paint.
    grid.UpdateWindow();
    setLatest(outside, 1005);
    m_view->OnQuoteUpdate(outside, &detail);
    RECT invalid = {};
    EXPECT_FALSE(::GetUpdateRect(grid.GetSafeHwnd(), &invalid, FALSE))
        << invalid.left << "," << invalid.top << "-" << invalid.right << "," << invalid.bottom;
    EXPECT_EQ(-1, m_view->FindMerchRow(outside));
    fwtest::PumpPending();
    fwtest::SaveWindowPng(m_stage.GetSafeHwnd(), L"quote_view_push.png");
}

// A column of the board is its storage column wherever the column order shows it: with the
// name and the latest price swapped on screen (a column layout), a priced row puts the price
// under the price's header in its sign-coloured cell, and the name under the name's.
TEST_F(QuoteViewTest, AColumnKeepsItsCellsWhereverTheOrderShowsIt)
{
    CGridCtrlSys& grid = m_view->GetGrid();
    const std::string nameTitle = CellText(grid, 0, 1);
    const std::string priceTitle = CellText(grid, 0, 2);
    int* pLayer = nullptr;
    // The column order starts at index 2 of the layer, so screen position p is pLayer[2 + p].
    // Positions 1 and 2 are elements 3 and 4, hence a count above 4. GetLayer allocates the array
    // and the caller frees it.
    ASSERT_GT(grid.GetLayer(&pLayer), 4);
    std::swap(pLayer[2 + 1], pLayer[2 + 2]);
    grid.SetLayer(pLayer);
    delete[] pLayer;
    // Screen position 1 now shows storage column 2. CellText and GetCell count by screen position,
    // so the price is read at 1 from here on.
    ASSERT_EQ(2, grid.GetColumnOrder()[1]);
    ASSERT_EQ(priceTitle, CellText(grid, 0, 1)) << "the header went with its column";

    // First with the cells made in SetUp, which must move with their columns, then with cells made
    // under the swapped order, whose type must follow the storage column and not the screen
    // position.
    for (bool bRefill : {false, true})
    {
        SCOPED_TRACE(bRefill ? "rows made again" : "rows made before the swap");
        if (bRefill)
        {
            m_view->ShowTab(1);
            m_view->ShowTab(0);
        }
        CRealtimePrice* price = new CRealtimePrice;
        price->m_nMarketId = 2001;
        price->m_strMerchCode = L"CU2407";
        price->m_fPriceNew = 78480;
        price->m_fPricePrevSettle = 78310;
        {
            std::lock_guard<LockSingle> hold(m_quotes->GetLock());
            // The second pass replaces the price given in the first, which is deleted before its
            // pointer is overwritten; one lock covers both steps so that no reader holding it
            // meets a freed price.
            delete m_cu->m_pRealtimePrice;
            m_cu->m_pRealtimePrice = price;
        }
        m_view->OnQuoteUpdate(m_cu);
        ASSERT_EQ(m_cu, m_view->GetRowMerch(1));
        EXPECT_EQ(priceTitle, CellText(grid, 0, 1));
        EXPECT_EQ("+78480", CellText(grid, 1, 1)) << "the price under its header";
        EXPECT_NE(nullptr, dynamic_cast<CGridCellSymbol*>(grid.GetCell(1, 1))) << "in a sign-coloured cell";
        EXPECT_EQ(nameTitle, CellText(grid, 0, 2));
        EXPECT_EQ("沪铜2407", CellText(grid, 1, 2)) << "the name under its header";
        EXPECT_EQ(nullptr, dynamic_cast<CGridCellSymbol*>(grid.GetCell(1, 2))) << "in a plain cell";
    }
    grid.UpdateWindow();
    fwtest::PumpPending();
    fwtest::SaveWindowPng(m_stage.GetSafeHwnd(), L"quote_view_swapped_columns.png");
}

TEST_F(QuoteViewTest, WatchListsAddOnceAndRemoveFromTheShownList)
{
    // The menu commands act on the contract set last by SetMenuMerch. SendMessage returns after
    // the command has run, so the lists can be read at once.
    m_view->SetMenuMerch(m_cu);
    m_view->SendMessage(WM_COMMAND, CQuoteView::AddToWatch1);
    m_view->SendMessage(WM_COMMAND, CQuoteView::AddToWatch1);
    m_view->SetMenuMerch(m_m);
    m_view->SendMessage(WM_COMMAND, CQuoteView::AddToWatch1);
    m_view->SendMessage(WM_COMMAND, CQuoteView::AddToWatch2);
    // Three additions to the first list, CU2407 twice and M2409 once, leave two entries.
    EXPECT_EQ(2u, CWatchLists::Get().Contracts(1).size());

    CGridCtrl& grid = m_view->GetGrid();
    m_view->ShowTab(2);
    ASSERT_EQ(3, grid.GetRowCount());
    EXPECT_EQ(m_cu, m_view->GetRowMerch(1));

    m_view->ShowTab(3);
    m_view->SetMenuMerch(m_m);
    // The command names no list: it removes from the one on show, here tab 3, the second list.
    m_view->SendMessage(WM_COMMAND, CQuoteView::RemoveFromWatch);
    EXPECT_EQ(1, grid.GetRowCount()) << "removed from 自选二 and shown again";
    EXPECT_EQ(2u, CWatchLists::Get().Contracts(1).size()) << "自选一 keeps it";
}
