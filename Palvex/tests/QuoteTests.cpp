// The quote data manager: the market tree, the loading of markets and contracts with the ready
// message, prices and pushes, the push registration and its timer, and a busy user-interface
// thread when the ready message comes.
#include "QuoteFixture.h"

#include <share/Locks.h>
#include <mutex>

#include <Dornik/ProxyInfo.h>
#include <Zephan/Breed.h>
#include <Zephan/Market.h>
#include <Zephan/MmiRealtimePrice.h>

#include <cstring>
#include <thread>

using namespace palvex_test;

namespace
{

// Plain copies of a market's values, which can be checked after the lock is released while loading
// goes on.
struct T_MarketSeen
{
    int id;
    int sortKey;
    std::wstring name;
    bool initialised;
    int contracts;
};

// Walks the breeds and their markets in the model's order, so a test can check the sorting by
// index. It takes the manager's lock itself and gives it back at the end of the inner block.
std::vector<T_MarketSeen> Markets(CQuoteDataManager& manager)
{
    std::vector<T_MarketSeen> seen;
    {
        std::lock_guard<LockSingle> guard(manager.GetLock());
        CMerchManager& model = manager.GetMerchManager();
        for (INT_PTR b = 0; b < model.m_aBreeds.GetSize(); ++b)
        {
            for (INT_PTR m = 0; m < model.m_aBreeds[b]->m_aMarkets.GetSize(); ++m)
            {
                CMarket* market = model.m_aBreeds[b]->m_aMarkets[m];
                seen.push_back({market->m_MarketInfo.m_nMarketId, market->m_MarketInfo.m_nSortKey,
                                static_cast<const wchar_t*>(market->m_MarketInfo.m_strShowName),
                                market->IsInitialized() != 0, static_cast<int>(market->m_aMerchs.GetSize())});
            }
        }
    }
    return seen;
}

} // namespace

TEST_F(QuoteTest, TheTreeHoldsOneMarketPerConfiguredId)
{
    MakeManager(false);
    EXPECT_EQ(CQuoteDataManager::StateNone, m_manager->GetState());
    // Building the tree is enough to leave StateNone. The markets exist from here on, while
    // StateLoaded comes only after their contracts have arrived.
    m_manager->BuildMarketTree();
    EXPECT_EQ(CQuoteDataManager::StateTreeBuilt, m_manager->GetState());

    CBreed* breed = nullptr;
    int index = -1;
    // An ASSERT, because the breed found is dereferenced right below.
    ASSERT_TRUE(m_manager->GetMerchManager().FindBreed(0, index, breed));
    EXPECT_EQ(888, breed->m_nSortKey);
    EXPECT_STREQ(L"期货大市场", breed->m_strBreedName);
    EXPECT_STREQ(L"FutureBigMarket", breed->m_strBreedEnName);

    // 2002 is listed by both records: one market with the first record's sort key and name.
    // Markets are kept in sort-key order.
    const std::vector<T_MarketSeen> markets = Markets(*m_manager);
    ASSERT_EQ(3u, markets.size());
    // 2101 comes first in spite of its larger id, since its sort key 1 is lower than the 2 of
    // market 2002.
    EXPECT_EQ(2101, markets[0].id);
    EXPECT_EQ(1, markets[0].sortKey);
    EXPECT_EQ(L"外盘", markets[0].name);
    EXPECT_EQ(2001, markets[1].id);
    EXPECT_EQ(2002, markets[2].id);
    EXPECT_EQ(2, markets[2].sortKey);
    EXPECT_EQ(L"国内", markets[2].name);

    m_manager->BuildMarketTree();   // built once
    EXPECT_EQ(3u, Markets(*m_manager).size());
}

TEST_F(QuoteTest, WithoutPluginManagerNothingIsSent)
{
    MakeManager(false);
    // The log is marked before the action, so lines of the setup are not counted. The other tests
    // use the same pattern.
    const int from = m_control.LogSize();
    BuildAndConnect();
    m_manager->RegisterPushPrice();
    // That something does not happen can only be seen by waiting, so this leaves time for a
    // connection to show up in the log.
    Sleep(300);
    EXPECT_TRUE(LogLines(from, "OPEN").empty());
}

TEST_F(QuoteTest, EveryMarketLoadsThenReadyIsSentOnce)
{
    MakeManager(true);
    const int from = m_control.LogSize();
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(CQuoteDataManager::StateLoaded, m_manager->GetState());
    for (const T_MarketSeen& market : Markets(*m_manager))
    {
        EXPECT_TRUE(market.initialised) << market.id;
        EXPECT_GT(market.contracts, 0) << market.id;
    }
    EXPECT_EQ(L"外盘", Markets(*m_manager)[0].name) << "the answered description keeps the configured name";

    // The first message received after the mark must be the authentication, ahead of the market
    // requests.
    const std::vector<std::string> auth = LogLines(from, "RECV conn=");
    ASSERT_FALSE(auth.empty());
    EXPECT_NE(std::string::npos, auth[0].find("wire=2 ")) << auth[0];
    EXPECT_NE(std::string::npos, auth[0].find("user=hq")) << auth[0];
    EXPECT_NE(std::string::npos, auth[0].find("params=100,100,100,100,100")) << auth[0];
    // Three markets give six lines, a request and an answer for each, and half of that is 3.
    EXPECT_EQ(3u, LogLines(from, "wire=50 ").size() / 2) << "each market asked once (request and answer)";

    // A new authentication after everything is loaded asks for nothing and sends no new ready.
    const int again = m_control.LogSize();
    CProxyInfo proxy;
    m_manager->Connect(&proxy);
    ASSERT_FALSE(m_control.WaitLog(again, 5000, "AUTH").empty());
    // The condition is never true, so this simply pumps messages for half a second and gives a
    // wrong second ready message time to arrive.
    PumpUntil([] { return false; }, 500);
    EXPECT_TRUE(LogLines(again, "RECV conn").size() == 1) << "only the authentication";
    // The count covers the whole test, so 1 is the ready message of the first load.
    EXPECT_EQ(1, Count(WM_QUOTE_READY));
}

TEST_F(QuoteTest, AMarketCompletesOnlyAfterItsContractList)
{
    // Contract lists come late: the market descriptions alone must not complete the markets.
    m_control.Command("FAULT on=51 do=delay arg=1500 count=0");
    MakeManager(true);
    const int from = m_control.LogSize();
    BuildAndConnect();
    ASSERT_FALSE(m_control.WaitLog(from, 5000, "wire=50 kind=1").empty());
    // 600 ms is well short of the 1500 ms delay: the descriptions are in, the lists are not, and
    // the state must still be StateTreeBuilt.
    PumpUntil([] { return false; }, 600);
    EXPECT_EQ(0, Count(WM_QUOTE_READY));
    EXPECT_EQ(CQuoteDataManager::StateTreeBuilt, m_manager->GetState());

    ASSERT_TRUE(PumpUntil([&] { return Count(WM_QUOTE_READY) == 1; }));
    for (const T_MarketSeen& market : Markets(*m_manager))
        EXPECT_GT(market.contracts, 0) << "ready only after the contract list of " << market.id;
}

TEST_F(QuoteTest, ASecondAuthenticationWhileLoadingAsksAgain)
{
    // With the lists unanswered no market can complete, which leaves the load unfinished for the
    // second login.
    m_control.Command("FAULT on=51 do=silent count=0");
    MakeManager(true);
    BuildAndConnect();
    ASSERT_FALSE(PumpUntil([&] { return Count(WM_QUOTE_READY) > 0; }, 1500)) << "contract lists never come";

    m_control.Command("CLEAR");
    // Marked after the fault is lifted, so only the requests of the second login are counted.
    const int from = m_control.LogSize();
    CProxyInfo proxy;
    m_manager->Connect(&proxy);   // the operator logs in again
    ASSERT_TRUE(PumpUntil([&] { return Count(WM_QUOTE_READY) == 1; }));
    // None of the three markets had its list, so the new authentication has to ask for all three
    // again. Once everything is loaded, a new login asks for nothing.
    EXPECT_EQ(3u, LogLines(from, "wire=51 reqid").size());
    EXPECT_EQ(CQuoteDataManager::StateLoaded, m_manager->GetState());
}

TEST_F(QuoteTest, RealtimePricesAreMergedAndReported)
{
    MakeManager(true);
    ASSERT_TRUE(LoadAll());
    CMerch* copper = FindMerch(L"CU2407", 2001);
    // Looked up as al2407 but requested below as AL2407. The price must still reach this contract,
    // so the difference in case may not matter on the way.
    CMerch* aluminium = FindMerch(L"al2407", 2001);
    ASSERT_NE(nullptr, copper);
    ASSERT_NE(nullptr, aluminium);

    // The first contract goes into the request's own fields and further ones into the key list,
    // the same layout the board's requests use.
    CMmiReqRealtimePrice request;
    request.m_nMarketId = 2001;
    request.m_strMerchCode = L"CU2407";
    request.m_aMerchKeys.Add(CMerchKey(2001, L"AL2407"));
    ASSERT_TRUE(m_manager->GetPluginManager()->SendReq(&request, -1));
    // One request for two contracts brings two messages, one per contract and in the order
    // requested. Each carries the model's contract pointer in wParam, so the receiver needs no
    // lookup.
    ASSERT_TRUE(PumpUntil([&] { return Count(WM_QUOTE_PRICE) == 2; }));
    const std::vector<fwtest::Msg> prices = Received(WM_QUOTE_PRICE);
    EXPECT_EQ(reinterpret_cast<WPARAM>(copper), prices[0].wParam);
    EXPECT_EQ(reinterpret_cast<WPARAM>(aluminium), prices[1].wParam);
    EXPECT_EQ(0, prices[0].lParam);

    {
        // The price record belongs to the shared model, so it is read under the manager's lock.
        std::lock_guard<LockSingle> guard(m_manager->GetLock());
        ASSERT_NE(nullptr, copper->m_pRealtimePrice);
        EXPECT_FLOAT_EQ(78480.0f, copper->m_pRealtimePrice->m_fPriceNew);
        EXPECT_FLOAT_EQ(78310.0f, copper->m_pRealtimePrice->m_fPricePrevSettle);
    }
}

TEST_F(QuoteTest, PushesAreMergedAndReportedWithTheirFields)
{
    MakeManager(true);
    ASSERT_TRUE(LoadAll());
    CMerch* copper = FindMerch(L"CU2407", 2001);
    ASSERT_NE(nullptr, copper);
    CArray<CMerch*> trade;
    trade.Add(copper);
    // No view attends the contract here; the trade list alone must be enough to get it registered.
    m_manager->SetTradeMerchs(trade);
    const int from = m_control.LogSize();
    m_manager->RegisterPushPrice();
    // Wait until the registration has gone through before asking for a push, or the push could
    // come before the contract is registered.
    ASSERT_FALSE(m_control.WaitLog(from, 5000, "wire=202 kind=1").empty());

    m_control.Command("PUSH");
    ASSERT_TRUE(PumpUntil([&] { return Count(WM_QUOTE_DETAIL) == 1; }));
    // The window message only announces that pushes are waiting. The contracts and their changed
    // fields are fetched with TakePushes.
    const std::vector<CPushBatch::T_Entry> pushed = m_manager->TakePushes();
    ASSERT_EQ(1u, pushed.size());
    EXPECT_EQ(copper, pushed[0].merch);
    // The masks say which fields a push brought. Bit value 2 in the first mask stands for the
    // latest price; other bits may be set too, so only this one is tested.
    EXPECT_EQ(2u, pushed[0].detail.masks[0] & 2u) << "the latest price came with the push";
    // Pushes have their own message and must not be reported as answers to a price request.
    EXPECT_EQ(0, Count(WM_QUOTE_PRICE));

    {
        std::lock_guard<LockSingle> guard(m_manager->GetLock());
        // No price was requested in this test, so the record can only have come from the push.
        ASSERT_NE(nullptr, copper->m_pRealtimePrice) << "a partial first price starts a record of its own";
        EXPECT_GT(copper->m_pRealtimePrice->m_fPriceNew, 0.0f);
    }
}

TEST_F(QuoteTest, PushRegistrationListsAttendedThenTradeContracts)
{
    MakeManager(true);
    ASSERT_TRUE(LoadAll());
    CMerch* copper = FindMerch(L"CU2407", 2001);
    CMerch* meal = FindMerch(L"M2409", 2002);
    ASSERT_TRUE(copper && meal);
    CAttendingView board(1), trade(4);
    // The views are added once, and the loop changes only their contract lists. Each registration
    // therefore has to read the lists afresh.
    m_views.Add(&board);
    m_views.Add(&trade);

    struct Case
    {
        const char* label;
        std::vector<CMerch*> board, trade, tradeList;
        const char* items;   // null: nothing sent
    };
    // The space at the end of the expected items marks the end of the list: "items=2001/CU2407 "
    // does not match a line that goes on with ";2001/CU2407". Contracts attended twice are
    // expected twice, without removing duplicates.
    const Case cases[] = {
        {"nothing attended", {}, {}, {}, nullptr},
        {"one contract: the leading key alone", {copper}, {}, {}, "items=2001/CU2407 "},
        {"attended by two views: twice", {copper}, {copper}, {}, "items=2001/CU2407;2001/CU2407 "},
        {"views first, then the trade contracts", {meal}, {}, {copper}, "items=2002/M2409;2001/CU2407 "},
        {"null entries are skipped", {nullptr, meal}, {}, {}, "items=2002/M2409 "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        board.merchs = c.board;
        trade.merchs = c.trade;
        CArray<CMerch*> list;
        for (CMerch* merch : c.tradeList)
            list.Add(merch);
        // Set in each case, also when empty, so that the trade contracts of the case before do not
        // carry over.
        m_manager->SetTradeMerchs(list);
        const int from = m_control.LogSize();
        m_manager->RegisterPushPrice();
        m_control.Command("PING");
        // When nothing should be sent, the wait is only 500 ms and has to end with an empty line.
        const std::string line = m_control.WaitLog(from, c.items ? 5000 : 500, "wire=202 reqid");
        if (c.items == nullptr)
        {
            EXPECT_EQ("", line);
            continue;
        }
        // A space is added to the line in case the items are the last thing on it.
        EXPECT_NE(std::string::npos, (line + " ").find(c.items)) << line;
    }
    // The list holds pointers to views on this stack, so they are taken out before they go away.
    m_views.Remove(&board);
    m_views.Remove(&trade);
}

TEST_F(QuoteTest, TheTimerRegistersPushesAgainAndAgain)
{
    MakeManager(true);
    ASSERT_TRUE(LoadAll());
    CAttendingView board(1);
    board.merchs = {FindMerch(L"CU2407", 2001)};
    m_views.Add(&board);
    const int from = m_control.LogSize();
    // The program's period is 20 s; the timer thread's work is the same at any period.
    m_manager->StartTimer(CQuoteDataManager::PushTimerId, 300);
    // Three registrations show that the timer repeats; at 300 ms they take about a second, far
    // inside the limit of ten.
    ASSERT_TRUE(PumpUntil([&] { return LogLines(from, "wire=202 reqid").size() >= 3; }, 10000));
    // Stopped before the view is removed, since the timer's registration reads the attending
    // views. The push below shows that what was registered stays in force without the timer.
    m_manager->StopTimer(CQuoteDataManager::PushTimerId);

    m_control.Command("PUSH");
    ASSERT_TRUE(PumpUntil([&] { return Count(WM_QUOTE_DETAIL) >= 1; }));
    m_views.Remove(&board);
}

TEST_F(QuoteTest, ABusyUiThreadDoesNotBlockTheReadyMessage)
{
    // The contract lists arrive while the user-interface thread is busy reading the model and
    // sending price requests, and the socket thread runs inside Zephan's answer-queue lock when
    // it posts the ready message: neither may wait on the other.
    m_control.Command("FAULT on=51 do=delay arg=600 count=0");
    MakeManager(true);
    BuildAndConnect();
    const DWORD start = GetTickCount();
    int requests = 0;
    while (GetTickCount() - start < 3000)
    {
        {
            // The block ends before the request is sent, so the model's lock is not held during
            // SendReq.
            std::lock_guard<LockSingle> guard(m_manager->GetLock());
            CMerch* merch = nullptr;
            m_manager->GetMerchManager().FindMerch(L"CU2407", 2001, merch);
        }
        CMmiReqRealtimePrice request;
        request.m_nMarketId = 2001;
        request.m_strMerchCode = L"CU2407";
        if (m_manager->GetPluginManager()->SendReq(&request, -1))
            ++requests;
        Sleep(50);
    }
    EXPECT_GT(requests, 0);
    // The ready message waits in this thread's queue until the thread pumps, however long ago the
    // lists arrived.
    EXPECT_EQ(0, Count(WM_QUOTE_READY)) << "nothing is taken before the thread pumps";
    ASSERT_TRUE(PumpUntil([&] { return Count(WM_QUOTE_READY) == 1; }, 10000));
    ASSERT_TRUE(PumpUntil([&] { return Count(WM_QUOTE_PRICE) >= 1; }, 10000)) << "answers flow again";
}

TEST_F(QuoteTest, DestroyingTheManagerStopsTheTimerFirst)
{
    MakeManager(true);
    ASSERT_TRUE(LoadAll());
    CAttendingView board(1);
    board.merchs = {FindMerch(L"CU2407", 2001)};
    m_views.Add(&board);
    // At 10 ms the timer fires several times during the sleep, so the manager is destroyed while
    // registrations are being made.
    m_manager->StartTimer(CQuoteDataManager::PushTimerId, 10);
    Sleep(100);
    m_manager.reset();   // must neither crash nor hang with the timer running
    // The view stays alive and listed until the manager is gone, because a last timer run may
    // still read it.
    m_views.Remove(&board);
    SUCCEED();
}
