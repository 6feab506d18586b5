// The quote messages as a user-interface window receives them, posted from other threads, and
// the merge rules on prices built by hand.
#include "QuoteFixture.h"

#include <share/Locks.h>
#include <mutex>

#include <Zephan/Market.h>
#include <Zephan/MmiRealtimePrice.h>
#include <share/XTimer.h>

#include <cstring>
#include <thread>

using namespace palvex_test;

namespace
{

// Posts the three messages from the multimedia-timer thread, once.
class CPostingTimer : public CXTimerAgent
{
public:
    explicit CPostingTimer(HWND target) : m_target(target) {}
    // The timer is stopped here, while OnXTimer and the fields it uses still exist.
    ~CPostingTimer() override { StopTimer(1); }
    void OnXTimer(long id) override
    {
        // The exchange returns the old value: the first tick gets 0 and goes on, later ticks get 1
        // and leave.
        if (InterlockedExchange(&m_done, 1) != 0)
            return;
        m_thread = GetCurrentThreadId();
        // The block belongs to the message once it is posted, and the fixture's TearDown deletes
        // it from the recorded lParam. If the post fails nobody receives it, so it is deleted
        // here.
        T_PushDetail* detail = new T_PushDetail();
        detail->masks[0] = 2;
        // The detail message is posted last. Posted messages keep their order, so a test that has
        // seen the detail has the other two as well, and m_thread is already set.
        PostMessageW(m_target, WM_QUOTE_READY, 0, 0);
        PostMessageW(m_target, WM_QUOTE_PRICE, 7, 0);
        if (!PostMessageW(m_target, WM_QUOTE_DETAIL, 8, reinterpret_cast<LPARAM>(detail)))
            delete detail;
    }
    volatile LONG m_done = 0;
    DWORD m_thread = 0;

private:
    HWND m_target;
};

} // namespace

TEST_F(QuoteTest, TheThreeMessagesArriveFromTheTimerThread)
{
    CPostingTimer timer(m_hWnd);
    timer.StartTimer(1, 20);
    ASSERT_TRUE(PumpUntil([&] { return Count(WM_QUOTE_DETAIL) == 1; }));
    timer.StopTimer(1);
    EXPECT_NE(m_uiThread, timer.m_thread);
    ASSERT_EQ(1, Count(WM_QUOTE_READY));
    ASSERT_EQ(1, Count(WM_QUOTE_PRICE));
    EXPECT_EQ(7u, Received(WM_QUOTE_PRICE)[0].wParam);
    // The block is only read here, since TearDown still has to delete it.
    const fwtest::Msg detail = Received(WM_QUOTE_DETAIL)[0];
    EXPECT_EQ(8u, detail.wParam);
    EXPECT_EQ(2u, reinterpret_cast<const T_PushDetail*>(detail.lParam)->masks[0]);
}

TEST_F(QuoteTest, TheThreeMessagesArriveFromTheSocketThread)
{
    // Ready (sent), price and push (posted) all come from the quote connection's thread.
    MakeManager(true);
    ASSERT_TRUE(LoadAll());
    CArray<CMerch*> trade;
    // RegisterPushPrice takes no contracts as arguments, so the trade list is set before it.
    trade.Add(FindMerch(L"AU2408", 2001));
    m_manager->SetTradeMerchs(trade);
    m_manager->RegisterPushPrice();
    CMmiReqRealtimePrice request;
    request.m_nMarketId = 2001;
    request.m_strMerchCode = L"AU2408";
    m_manager->GetPluginManager()->SendReq(&request, -1);
    ASSERT_TRUE(PumpUntil([&] { return Count(WM_QUOTE_PRICE) == 1; }));
    // The log position is taken before PUSH, so that the failure text looks only at what the
    // server logged afterwards.
    const int from = m_control.LogSize();
    m_control.Command("PUSH");
    ASSERT_TRUE(PumpUntil([&] { return Count(WM_QUOTE_DETAIL) == 1; })) << m_control.WaitLog(from, 100, "SEND");
    // The price answer and the push must not bring a second ready message.
    EXPECT_EQ(1, Count(WM_QUOTE_READY));
}

namespace
{

// A price of CU2407 in market 2001 at a time, with the latest price and its presence bit.
CRealtimePrice Price(int kind, __int64 seconds, float latest)
{
    // Mask value 2 names the latest price alone, so merging a partial record of this kind touches
    // no other price field.
    CRealtimePrice price;
    price.m_nUpdateKind = kind;
    price.m_nMarketId = 2001;
    price.m_strMerchCode = L"CU2407";
    price.m_TimeCurrent = CMsTime(CGmtTime(seconds));
    price.m_fPriceNew = latest;
    price.m_auFieldMask[0] = 2;
    return price;
}

} // namespace

TEST_F(QuoteTest, PricesMergeByTimeAndKind)
{
    MakeManager(false);
    // Market 2001 comes from the configured tree, so the tree is built before the market is looked
    // up. No server fills it here, and the test adds the contract by hand.
    m_manager->BuildMarketTree();
    CMerch* merch = nullptr;
    {
        std::lock_guard<LockSingle> guard(m_manager->GetLock());
        CMarket* market = nullptr;
        m_manager->GetMerchManager().FindMarket(2001, market);
        CMerchInfo info;
        info.m_nMarketId = 2001;
        info.m_strMerchCode = L"CU2407";
        // AddMerch gets only a description. The model's own CMerch is looked up afterwards,
        // because that is the pointer the messages and pushes are compared with.
        market->AddMerch(info);
        int index = -1;
        market->FindMerch(L"CU2407", index, merch);
    }
    ASSERT_NE(nullptr, merch);

    struct Case
    {
        const char* label;
        int kind;
        __int64 seconds;
        float latest;
        bool push;
        float expectedLatest;
    };
    // The cases build on one another and must keep their order. Time 100 gives 10, time 200 gives
    // 20 and the same time again gives 21; both records of time 150 are older than 200 and leave
    // 21; time 300 gives 30.
    const Case cases[] = {
        {"a partial first price starts from an empty record", CRealtimePrice::KindPartial, 100, 10.0f, true, 10.0f},
        {"a full record replaces", CRealtimePrice::KindFull, 200, 20.0f, false, 20.0f},
        {"the same time counts as newer", CRealtimePrice::KindFull, 200, 21.0f, false, 21.0f},
        {"an earlier price is not merged", CRealtimePrice::KindFull, 150, 15.0f, false, 21.0f},
        {"an earlier push is not merged", CRealtimePrice::KindPartial, 150, 15.0f, true, 21.0f},
        {"a later partial record merges its fields", CRealtimePrice::KindPartial, 300, 30.0f, true, 30.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Emptied for each case, so that a count of one can only mean this case's message.
        m_recorder.Clear();
        CRealtimePrice price = Price(c.kind, c.seconds, c.latest);
        // The join does not pump messages, so MergePrice has to post its message: a sent one would
        // wait for this thread while this thread waits for the join.
        std::thread socket([&] { m_manager->MergePrice(&price, c.push); });
        socket.join();
        const UINT expected = c.push ? WM_QUOTE_DETAIL : WM_QUOTE_PRICE;
        ASSERT_TRUE(PumpUntil([&] { return Count(expected) == 1; })) << "reported also when not merged";
        if (c.push)
        {
            // Taking the pushes also empties the batch. Left waiting, it would keep the next push
            // case from waking the window.
            const std::vector<CPushBatch::T_Entry> pushes = m_manager->TakePushes();
            ASSERT_EQ(1u, pushes.size());
            EXPECT_EQ(merch, pushes[0].merch);
            EXPECT_EQ(2u, pushes[0].detail.masks[0]);
        }
        else
        {
            // A price message names its contract in wParam, while a push leaves it in the batch.
            EXPECT_EQ(reinterpret_cast<WPARAM>(merch), Received(expected)[0].wParam);
        }
        m_recorder.Clear();
        {
            std::lock_guard<LockSingle> guard(m_manager->GetLock());
            ASSERT_NE(nullptr, merch->m_pRealtimePrice);
            EXPECT_FLOAT_EQ(c.expectedLatest, merch->m_pRealtimePrice->m_fPriceNew);
        }
    }

    // Time 400 is later than every case above, so age cannot be the reason that this price goes
    // unreported.
    CRealtimePrice unknown = Price(CRealtimePrice::KindFull, 400, 1.0f);
    unknown.m_strMerchCode = L"XX9999";
    m_manager->MergePrice(&unknown, false);
    // The condition never holds, which turns the call into a fixed 200 ms of pumping, time enough
    // for an unwanted message to show up.
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(0, Count(WM_QUOTE_PRICE)) << "a contract the model does not hold is dropped";
}

// The quote thread pushes faster than a busy user-interface thread takes them: nine records of
// three contracts arrive as one wake-up, with the latest record of each contract merged into the
// model and the fields of all of them named in its presence masks.
TEST_F(QuoteTest, PushesWaitingForABusyUiThreadWakeItOnce)
{
    MakeManager(false);
    m_manager->BuildMarketTree();
    const wchar_t* const codes[] = {L"CU2407", L"AL2407", L"ZN2407"};
    CMerch* merchs[3] = {};
    {
        std::lock_guard<LockSingle> guard(m_manager->GetLock());
        CMarket* market = nullptr;
        m_manager->GetMerchManager().FindMarket(2001, market);
        ASSERT_NE(nullptr, market);
        for (int i = 0; i < 3; ++i)
        {
            CMerchInfo info;
            info.m_nMarketId = 2001;
            info.m_strMerchCode = codes[i];
            market->AddMerch(info);
            int index = -1;
            market->FindMerch(codes[i], index, merchs[i]);
            ASSERT_NE(nullptr, merchs[i]) << i;
        }
    }
    // Contract i's record r: later in time, its latest price 100 * (i + 1) + r, and one presence
    // bit of its own besides the latest price's.
    std::thread socket([&] {
        // Records are the outer loop, so the contracts alternate: CU, AL, ZN, then CU again. Each
        // later record has to find its entry behind those of other contracts.
        for (int r = 0; r < 3; ++r)
        {
            for (int i = 0; i < 3; ++i)
            {
                // For i = 1 and r = 2 this is AL2407 at time 102 with price 202. The bits 1, 2 and
                // 4 of the three records add up to the 7 expected below.
                CRealtimePrice price = Price(CRealtimePrice::KindPartial, 100 + r, 100.0f * (i + 1) + r);
                price.m_strMerchCode = codes[i];
                price.m_auFieldMask[1] = 1u << r;
                m_manager->MergePrice(&price, true);
            }
        }
    });
    // Waiting here without pumping plays the busy thread: all nine records are in before the first
    // message is dispatched.
    socket.join();
    // Waiting for a count of one would stop at the first message; the full 300 ms lets a surplus
    // wake-up arrive and be counted.
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(1, Count(WM_QUOTE_DETAIL)) << "one wake-up for what waited";
    const std::vector<CPushBatch::T_Entry> pushes = m_manager->TakePushes();
    ASSERT_EQ(3u, pushes.size());
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(merchs[i], pushes[i].merch) << "in the order the contracts came";
        EXPECT_EQ(3, pushes[i].records);
        EXPECT_EQ(2u, pushes[i].detail.masks[0]);
        EXPECT_EQ(7u, pushes[i].detail.masks[1]) << "every record's fields";
        std::lock_guard<LockSingle> guard(m_manager->GetLock());
        ASSERT_NE(nullptr, merchs[i]->m_pRealtimePrice);
        // The third contract, for example, ends at 302.
        EXPECT_FLOAT_EQ(100.0f * (i + 1) + 2, merchs[i]->m_pRealtimePrice->m_fPriceNew) << "the latest record";
    }

    // Taken: the next push wakes the window again.
    CRealtimePrice later = Price(CRealtimePrice::KindPartial, 200, 1.0f);
    m_manager->MergePrice(&later, true);
    // The recorder was not cleared, so the first wake-up still counts and this one makes two.
    ASSERT_TRUE(PumpUntil([&] { return Count(WM_QUOTE_DETAIL) == 2; }));
    EXPECT_EQ(1u, m_manager->TakePushes().size());

    // No frame: nothing waits for one.
    m_manager->SetFrameWnd(nullptr);
    // The same record is used again. Age would not keep it from being reported, so an empty result
    // comes from the missing frame.
    m_manager->MergePrice(&later, true);
    EXPECT_TRUE(m_manager->TakePushes().empty());
}
