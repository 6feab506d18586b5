// Trading days and session times, from worked examples of the calendar rules.
#include <gtest/gtest.h>
#include <Zephan/Breed.h>
#include <Zephan/Market.h>
#include <Zephan/Merch.h>
#include <Zephan/MarketIOCTimeInfo.h>
#include <vector>

namespace
{
// Signed 64-bit seconds. The dates below are unsigned long, the type the fixture takes for trading
// dates, so tests copy or cast them to __int64 where they are compared with signed times.
const __int64 kDay = 86400;
const unsigned long kMonday = 1717372800u;      // 2024-06-03 00:00 UTC
const unsigned long kFriday = kMonday + 4 * 86400;

// A market of its own breed with the given periods (minutes), day begin and trading dates.
struct MarketFixture
{
    CBreed breed;
    CMarket* market;

    // Periods and day begin count minutes from 00:00 UTC of the trading date and may be negative:
    // 480 is 08:00, while -180 is 21:00 of the evening before. The market joins the breed only
    // after its id, periods and dates are filled in.
    MarketFixture(int dayBegin, std::vector<T_OpenCloseTime> periods, std::vector<unsigned long> dates)
    {
        market = new CMarket(breed);
        market->m_MarketInfo.m_nMarketId = 1;
        market->m_MarketInfo.m_nDayBeginMinute = dayBegin;
        for (const T_OpenCloseTime& p : periods)
            market->m_MarketInfo.m_aOpenCloseTime.Add(p);
        for (unsigned long d : dates)
            market->m_MarketInfo.m_aTradeDate.Add(d);
        breed.AddMarket(market);
    }

    // Adds one more contract on each call and returns the last element, so it relies on AddMerch
    // appending even when the code "c" is already there. The market id has to match the 1 set in
    // the constructor. A tradeTimeId that has an entry in the client table gives the contract its
    // own times instead of the market's.
    CMerch* Merch(int tradeTimeId = 0, int shiftMode = 0)
    {
        CMerchInfo info;
        info.m_nMarketId = 1;
        info.m_strMerchCode = L"c";
        info.m_nTradeTimeId = tradeTimeId;
        info.m_nShiftMode = shiftMode;
        market->AddMerch(info);
        return market->m_aMerchs[market->m_aMerchs.GetSize() - 1];
    }

    // Passed as the contract when a test wants the market's own periods, untouched by the client
    // table.
    const CMerchInfo& Null() const { return market->GetNullMerch().m_MerchInfo; }
};

// What GetCorrectTradeDay reports: position is the index in the trading dates, or -1, and the gaps
// are in seconds. They are not symmetric. The gap after is the full distance to the next date, the
// gap before is the distance to the previous date less one day: from Friday to Monday, Friday's
// gap after is 259,200 but Monday's gap before is 172,800.
struct Gaps
{
    int position, before, after;
    bool hasBefore, hasAfter;
};

Gaps CorrectTradeDay(CMarket& market, __int64 t)
{
    // Starting values that no case expects as a number, with both flags true, so an output left
    // unwritten shows up, also for a date that is not in the list.
    Gaps g = {99, 99, 99, true, true};
    // The result is 1 even when the date is no trading date; only position -1 tells that case
    // apart.
    EXPECT_EQ(1u, market.GetCorrectTradeDay(CGmtTime(t), g.position, g.before, g.after, g.hasBefore, g.hasAfter));
    return g;
}

// Copies to a vector because gtest can compare and print one as a whole. In a day's m_aOCTime
// opens and closes alternate: open, close, open, close.
std::vector<__int64> Times(const CArray<CGmtTime>& times)
{
    std::vector<__int64> v;
    for (INT_PTR i = 0; i < times.GetSize(); ++i)
        v.push_back(times[i].GetTime());
    return v;
}

// Empties the process-wide client table when a test that filled it ends.
struct ClientTableGuard
{
    // The table is static, so entries left behind would give their times to contracts with the
    // same trade time id in later tests. As a destructor it also runs when an ASSERT leaves the
    // test early.
    ~ClientTableGuard() { CMerchClientTradeTimeInfo::m_aClientTradeTimeInfo.RemoveAll(); }
};
}

TEST(TradeDay, CorrectTradeDayGaps)
{
    const unsigned long wednesday = kMonday + 2 * 86400;
    const unsigned long nextMonday = kFriday + 259200;
    MarketFixture f(480, {{540, 614}}, {wednesday, kFriday, nextMonday});
    const struct
    {
        const char* what;
        // Any second of the date will do: the cases use 01:00, 13:53:20, midnight and, for
        // Thursday, 23:00, one hour before a trading date begins.
        __int64 t;
        Gaps expected;
    } cases[] = {
        {"Wednesday, first", wednesday + 3600, {0, 0, 172800, false, true}},
        // In the middle both gaps hold: one non-trading day before, a weekend after.
        {"Friday, middle", kFriday + 50000, {1, 86400, 259200, true, true}},
        {"Monday, last", nextMonday, {2, 172800, 0, true, false}},
        {"Thursday, not a trading date", kFriday - 3600, {-1, 0, 0, false, false}},
    };
    for (const auto& c : cases)
    {
        const Gaps g = CorrectTradeDay(*f.market, c.t);
        EXPECT_EQ(c.expected.position, g.position) << c.what;
        EXPECT_EQ(c.expected.before, g.before) << c.what;
        EXPECT_EQ(c.expected.after, g.after) << c.what;
        EXPECT_EQ(c.expected.hasBefore, g.hasBefore) << c.what;
        EXPECT_EQ(c.expected.hasAfter, g.hasAfter) << c.what;
    }

    // With two dates each one has a neighbour on one side only, so the first reports just a gap
    // after and the second just a gap before: 259,200 - 86,400 = 172,800.
    MarketFixture pair(480, {{540, 614}}, {kFriday, kFriday + 259200});
    Gaps g = CorrectTradeDay(*pair.market, kFriday);
    EXPECT_EQ(0, g.position);
    EXPECT_TRUE(g.hasAfter);
    EXPECT_EQ(259200, g.after);
    g = CorrectTradeDay(*pair.market, kFriday + 259200 + 10);
    EXPECT_EQ(1, g.position);
    EXPECT_TRUE(g.hasBefore);
    EXPECT_EQ(172800, g.before);

    MarketFixture single(480, {{540, 614}}, {kFriday});
    g = CorrectTradeDay(*single.market, kFriday + 100);
    EXPECT_EQ(0, g.position);
    EXPECT_FALSE(g.hasBefore || g.hasAfter);
    EXPECT_EQ(0, g.before + g.after);
}

// Minutes become seconds on the date: begin 480 * 60 = 28,800, first open 540 * 60 = 32,400, last
// close 899 * 60 = 53,940. The day ends one second before the next begin, 28,800 + 86,399 =
// 115,199. Both end times carry 999 milliseconds, the two start times 0.
TEST(TradeDay, DayTimesOfAMarket)
{
    const __int64 d = kMonday;
    MarketFixture f(480, {{540, 614}, {780, 899}}, {kMonday, kMonday + 86400});
    CMarketIOCTimeInfo info;
    ASSERT_EQ(1u, f.market->GetSpecialTradingDayTime(CGmtTime(d + 40000), info, f.Null()));
    EXPECT_EQ(d + 28800, info.m_TimeDayBegin.m_Time.GetTime());
    EXPECT_EQ(0u, info.m_TimeDayBegin.m_uMillisecond);
    EXPECT_EQ(d + 32400, info.m_TimeFirstOpen.m_Time.GetTime());
    EXPECT_EQ(0u, info.m_TimeFirstOpen.m_uMillisecond);
    EXPECT_EQ(d + 53940, info.m_TimeLastClose.m_Time.GetTime());
    EXPECT_EQ(999u, info.m_TimeLastClose.m_uMillisecond);
    EXPECT_EQ(d + 115199, info.m_TimeDayEnd.m_Time.GetTime());
    EXPECT_EQ(999u, info.m_TimeDayEnd.m_uMillisecond);
    EXPECT_EQ((std::vector<__int64>{d + 32400, d + 36840, d + 46800, d + 53940}), Times(info.m_aOCTime));
    // The closing minute counts as part of its period: (614 - 540 + 1) + (899 - 780 + 1) = 75 +
    // 120 = 195.
    EXPECT_EQ(195, info.GetMaxTrendUnitCount());

    long begin = 0, firstOpen = 0, lastClose = 0;
    // Unlike the day times above, these are plain minutes with no date added.
    f.market->m_MarketInfo.GetTimeInfo(begin, firstOpen, lastClose);
    EXPECT_EQ(480, begin);
    EXPECT_EQ(540, firstOpen);
    EXPECT_EQ(899, lastClose);

    // Periods are appended, not replaced; an odd time at the end counts for nothing.
    info.m_aOCTime.Add(CGmtTime(d));
    EXPECT_EQ(195, info.GetMaxTrendUnitCount());
}

TEST(TradeDay, NoDayIsBuiltWithoutPeriods)
{
    MarketFixture f(480, {}, {kMonday});
    CMarketIOCTimeInfo info;
    EXPECT_EQ(0u, f.market->GetSpecialTradingDayTime(CGmtTime(kMonday), info, f.Null()));
    // -5 differs from all expected results, so the zeros below must have been written by the call.
    // Without periods the begin is still reported, while first open and last close become 0.
    long begin = -5, firstOpen = -5, lastClose = -5;
    f.market->m_MarketInfo.GetTimeInfo(begin, firstOpen, lastClose);
    EXPECT_EQ(480, begin);
    EXPECT_EQ(0, firstOpen);
    EXPECT_EQ(0, lastClose);

    ClientTableGuard guard;
    T_TradeTimeInfo entry;
    entry.m_nTradeTimeId = 5;
    T_ClientTradeTime record;   // a taken record without periods
    record.m_nDayOfWeek = 9;
    entry.m_aClientTradeTime.Add(record);
    CMerchClientTradeTimeInfo::m_aClientTradeTimeInfo.Add(entry);
    MarketFixture withPeriods(480, {{540, 614}}, {kMonday});
    // The market has a period here, yet no day is built: once the client entry supplies the
    // contract's times, its lack of periods is not made good from the market.
    EXPECT_EQ(0u, withPeriods.market->GetSpecialTradingDayTime(CGmtTime(kMonday), info, withPeriods.Merch(5)->m_MerchInfo));
}

// The day begins at minute -180, so Friday's trading day runs from Thursday 21:00:00 to Friday
// 20:59:59. 75,599 is its last second and 75,600 the first of the next day.
TEST(TradeDay, OpeningTimesOfADayThatBeginsTheEveningBefore)
{
    const __int64 x = kFriday;
    MarketFixture f(-180, {{-180, 59}, {540, 899}}, {kFriday});
    CMerch* merch = f.Merch();
    const struct
    {
        __int64 t;
        __int64 day;   // the date whose trading day t belongs to
    } cases[] = {{x + 75599, x}, {x + 75600, x + kDay}, {x + 3600, x}};
    for (const auto& c : cases)
    {
        long begin = 0;
        CArray<T_OpenCloseTime> periods;
        // Both the moment and the results are absolute seconds in a 32-bit long, although
        // T_OpenCloseTime holds minutes when it describes a market.
        ASSERT_EQ(1u, merch->GetOCTime(static_cast<long>(c.t), begin, periods)) << c.t - x;
        EXPECT_EQ(c.day - 10800, begin) << c.t - x;
        ASSERT_EQ(2, periods.GetSize());
        EXPECT_EQ(c.day - 10800, periods[0].m_nOpen);
        EXPECT_EQ(c.day + 59 * 60, periods[0].m_nClose);
        EXPECT_EQ(c.day + 899 * 60, periods[1].m_nClose);
    }
}

// Dates are Monday, Tuesday and Thursday, each beginning three hours before its midnight. Monday
// 22:00 (79,200) is past Tuesday's begin at 75,600 and so belongs to Tuesday, whereas Wednesday
// 10:00 has no day of its own and falls back to Tuesday.
TEST(TradeDay, RecentTradingDayIsTheLatestThatHasBegun)
{
    const unsigned long d1 = kMonday, d2 = kMonday + 86400, d4 = kMonday + 3 * 86400;
    MarketFixture f(-180, {{-180, 59}, {540, 899}}, {d1, d2, d4});
    const struct
    {
        const char* what;
        __int64 t;
        __int64 expectedBegin;
    } cases[] = {
        {"morning of the first date", d1 + 36000, static_cast<__int64>(d1) - 10800},
        {"evening that belongs to the next date", d1 + 79200, static_cast<__int64>(d2) - 10800},
        {"non-trading date: the previous date", d2 + 86400 + 36000, static_cast<__int64>(d2) - 10800},
        {"evening before the last date", d4 - 7200, static_cast<__int64>(d4) - 10800},
    };
    for (const auto& c : cases)
    {
        CMarketIOCTimeInfo info;
        ASSERT_EQ(1u, f.market->GetRecentTradingDay(CGmtTime(c.t), info, f.Null())) << c.what;
        EXPECT_EQ(c.expectedBegin, info.m_TimeDayBegin.m_Time.GetTime()) << c.what;
    }

    unsigned long hasPrev = 9, hasCur = 9, hasNext = 9;
    CMarketIOCTimeInfo prev, cur, next;
    // Ten seconds into Wednesday no trading day is current, so the call still succeeds with
    // Tuesday as previous and Thursday as next. The flags start at 9 to show that all three are
    // written.
    ASSERT_EQ(1u, f.market->GetRecent3TradingDay(CGmtTime(d2 + 86400 + 10), hasPrev, prev, hasCur, cur, hasNext, next, f.Null()));
    EXPECT_EQ(1u, hasPrev);
    EXPECT_EQ(0u, hasCur);
    EXPECT_EQ(1u, hasNext);
    EXPECT_EQ(static_cast<__int64>(d2) - 10800, prev.m_TimeDayBegin.m_Time.GetTime());
    EXPECT_EQ(static_cast<__int64>(d4) - 10800, next.m_TimeDayBegin.m_Time.GetTime());

    CMarketIOCTimeInfo info;
    // Sunday lies before the first begin, so there is no earlier day to fall back to and the
    // result is 0. An empty date list ends the same way.
    EXPECT_EQ(0u, f.market->GetRecentTradingDay(CGmtTime(d1 - 86400), info, f.Null()));
    MarketFixture none(0, {{540, 899}}, {});
    EXPECT_EQ(0u, none.market->GetRecentTradingDay(CGmtTime(d1), info, none.Null()));
}

TEST(TradeDay, PushedPricesAreNeededUntilFourMinutesAfterTheClose)
{
    MarketFixture f(480, {{540, 614}}, {kMonday});
    CMerch* merch = f.Merch();
    // The limit counts from the bare closing minute, 614 * 60 = 36,840 seconds into the day,
    // without the 999 milliseconds.
    const __int64 lastClose = kMonday + 614 * 60;
    EXPECT_EQ(1u, merch->DoesNeedPushPrice(CGmtTime(lastClose + 600)));   // no price yet
    // Until a price is present the contract needs one whatever the time, which is why the call
    // above gives 1 ten minutes after the close. From here on the time decides: 239 seconds after
    // the close still counts, 240 no longer does.
    merch->m_pRealtimePrice = new CRealtimePrice;
    EXPECT_EQ(1u, merch->DoesNeedPushPrice(CGmtTime(lastClose + 239)));
    EXPECT_EQ(0u, merch->DoesNeedPushPrice(CGmtTime(lastClose + 240)));
    EXPECT_EQ(1u, merch->DoesNeedPushPrice(CGmtTime(kMonday - 86400)));   // no trading day found
}

// The answer depends on whether the last initialization came before the begin of the current
// trading day. The second day begins at 28,800 and the moment asked about is 30,000. An
// initialization on the first day is out of date, one at 29,000 is recent enough, and without
// trading dates nothing is needed.
TEST(TradeDay, MarketNeedsInitializingAfterANewDayBegins)
{
    MarketFixture f(480, {{540, 614}}, {kMonday, kMonday + 86400});
    const CGmtTime t(kMonday + 86400 + 30000);   // after the second day's begin (08:00)
    EXPECT_EQ(1u, f.market->DoesNeedInitialize(t));
    f.market->SetInitialized(1);
    f.market->m_TimeLastInit = CGmtTime(kMonday + 40000);
    EXPECT_EQ(1u, f.market->DoesNeedInitialize(t));
    f.market->m_TimeLastInit = CGmtTime(kMonday + 86400 + 29000);
    EXPECT_EQ(0u, f.market->DoesNeedInitialize(t));
    f.market->m_MarketInfo.m_aTradeDate.RemoveAll();
    EXPECT_EQ(0u, f.market->DoesNeedInitialize(t));
}

TEST(TradeDay, DayWindowAroundAMoment)
{
    CArray<T_OpenCloseTime> periods;
    periods.Add(T_OpenCloseTime{2000, 3000});
    unsigned int begin = 9, end = 9, firstOpen = 9, lastClose = 9;
    // The window ends at 1000 + 86,399 = 87,399. The last close is 3000 + 60 = 3060, because the
    // closing minute itself is included.
    EXPECT_EQ(1u, CMarketInfo::GetDayTime(1000, periods, 2500, begin, end, firstOpen, lastClose));
    EXPECT_EQ(1000u, begin);
    EXPECT_EQ(87399u, end);
    EXPECT_EQ(2000u, firstOpen);
    EXPECT_EQ(3060u, lastClose);
    // 4000 is past the last close at 3060, so the result is 0 and the window moves one day on:
    // begin 1000 + 86,400 = 87,400 and last close 3060 + 86,400 = 89,460.
    EXPECT_EQ(0u, CMarketInfo::GetDayTime(1000, periods, 4000, begin, end, firstOpen, lastClose));
    EXPECT_EQ(87400u, begin);
    EXPECT_EQ(89460u, lastClose);
    EXPECT_EQ(0u, CMarketInfo::GetDayTime(1000, periods, 500, begin, end, firstOpen, lastClose));
    // A moment before the begin moves the window one day back. The values are unsigned, so 1000 -
    // 86,400 wraps around, and the expectation wraps in the same way.
    EXPECT_EQ(1000u - 86400u, begin);

    CArray<T_OpenCloseTime> none;
    // The outputs still hold the previous window here, so the zero sum shows that the call clears
    // them even when it fails.
    EXPECT_EQ(0u, CMarketInfo::GetDayTime(1000, none, 2500, begin, end, firstOpen, lastClose));
    EXPECT_EQ(0u, begin + end + firstOpen + lastClose);
}

// Two contracts of one market: trade time id 0 has no table entry and follows the market, id 5
// takes its times from the client table. There a record for the weekday wins over the record for
// all days, which is day 7.
TEST(TradeDay, ClientTradingTimesReplaceTheMarketsPeriods)
{
    ClientTableGuard guard;
    MarketFixture f(480, {{540, 614}}, {kMonday, kMonday + 86400});
    CMerch* plain = f.Merch(0);
    CMerch* client = f.Merch(5);

    T_TradeTimeInfo entry;
    entry.m_nTradeTimeId = 5;
    T_ClientTradeTime everyDay;
    everyDay.m_nDayOfWeek = 7;
    everyDay.m_nDayBeginMinute = 500;
    everyDay.m_nLastCloseMinute = 700;
    everyDay.m_aOpenCloseTime.Add(T_OpenCloseTime{600, 700});
    // The copy keeps the begin at minute 500, but also the period 600 to 700. That has to be
    // removed before Monday's own is added, and the last close, a separate field, has to be set to
    // match.
    T_ClientTradeTime monday = everyDay;
    monday.m_nDayOfWeek = 1;
    monday.m_aOpenCloseTime.RemoveAll();
    monday.m_aOpenCloseTime.Add(T_OpenCloseTime{610, 650});
    monday.m_nLastCloseMinute = 650;
    entry.m_aClientTradeTime.Add(everyDay);
    entry.m_aClientTradeTime.Add(monday);
    CMerchClientTradeTimeInfo::m_aClientTradeTimeInfo.Add(entry);

    long begin = 0;
    CArray<T_OpenCloseTime> periods;
    // 00:01:40 is earlier than the begin of either contract, yet the times returned are those of
    // Monday and not of the day before.
    ASSERT_EQ(1u, plain->GetOCTime(static_cast<long>(kMonday + 100), begin, periods));
    EXPECT_EQ(static_cast<__int64>(kMonday) + 480 * 60, begin);
    ASSERT_EQ(1, periods.GetSize());
    EXPECT_EQ(static_cast<__int64>(kMonday) + 540 * 60, periods[0].m_nOpen);

    // The array still holds the period of the call above. The size of 1 expected below shows that
    // GetOCTime replaces its content, while GetSpecialTradingDayTime appends.
    ASSERT_EQ(1u, client->GetOCTime(static_cast<long>(kMonday + 100), begin, periods));
    EXPECT_EQ(static_cast<__int64>(kMonday) + 500 * 60, begin);
    ASSERT_EQ(1, periods.GetSize());
    EXPECT_EQ(static_cast<__int64>(kMonday) + 610 * 60, periods[0].m_nOpen);   // the Monday record
    EXPECT_EQ(static_cast<__int64>(kMonday) + 650 * 60, periods[0].m_nClose);

    // The empty contract always follows its market.
    CMarketIOCTimeInfo info;
    ASSERT_EQ(1u, f.market->GetSpecialTradingDayTime(CGmtTime(kMonday + 100), info, f.Null()));
    EXPECT_EQ(static_cast<__int64>(kMonday) + 480 * 60, info.m_TimeDayBegin.m_Time.GetTime());

    // Constructing an object of this class empties the shared table, so one must not be created
    // while the entries are still needed.
    CMerchClientTradeTimeInfo reset;
    EXPECT_EQ(0, CMerchClientTradeTimeInfo::m_aClientTradeTimeInfo.GetSize());
}

TEST(TradeDay, ClientTradingDayMovesAcrossNonTradingDays)
{
    // Wednesday, Friday and the Monday after: Friday has one non-trading day before it (gap
    // before 86,400) and a weekend after it (gap after 259,200); Wednesday a gap after of
    // 172,800; Monday only a gap before.
    ClientTableGuard guard;
    const __int64 w = kMonday + 2 * kDay, f = kFriday, m = kFriday + 3 * kDay;
    // The casts are required: narrowing __int64 to unsigned long inside braces does not compile.
    MarketFixture market(480, {{540, 614}}, {static_cast<unsigned long>(w), static_cast<unsigned long>(f),
                                             static_cast<unsigned long>(m)});
    // Every day: a night session from 21:00 UTC of the evening before, a day session, and the
    // last close at minute 899.
    T_TradeTimeInfo entry;
    entry.m_nTradeTimeId = 5;
    T_ClientTradeTime everyDay;
    everyDay.m_nDayOfWeek = 7;
    everyDay.m_nDayBeginMinute = -180;
    everyDay.m_nLastCloseMinute = 899;
    everyDay.m_aOpenCloseTime.Add(T_OpenCloseTime{-180, 59});
    everyDay.m_aOpenCloseTime.Add(T_OpenCloseTime{540, 899});
    entry.m_aClientTradeTime.Add(everyDay);
    CMerchClientTradeTimeInfo::m_aClientTradeTimeInfo.Add(entry);

    const struct
    {
        const char* what;
        int shiftMode;
        __int64 t;
        // Before the date's last close the day is the date's own, and modes 1 and 2 move its begin
        // back by the gap before: -10,800 - 86,400 = -97,200. After the close the begin moves one
        // day on to 75,600, while last close and day end move by the gap after: 53,940 + 259,200 =
        // 313,140.
        __int64 begin, firstOpen, lastClose, dayEnd;
        // Night open, night close, day open, day close. After the close, mode 0 moves all four by
        // one day. Mode 1 does so only for the night open and moves the other three by the gap
        // after: the night close becomes 3540 + 259,200 = 262,740.
        std::vector<__int64> periods;
    } cases[] = {
        {"Friday before the close, mode 0: the date's own times", 0, f + 36000,
         f - 10800, f - 10800, f + 53940, f + 75599, {f - 10800, f + 3540, f + 32400, f + 53940}},
        {"Friday before the close, mode 2: the begin reaches back over the gap before", 2, f + 36000,
         f - 97200, f - 97200, f + 53940, f + 75599, {f - 10800, f + 3540, f + 32400, f + 53940}},
        {"Friday before the close, mode 1: the night session moves back too", 1, f + 36000,
         f - 97200, f - 97200, f + 53940, f + 75599, {f - 97200, f + 3540, f + 32400, f + 53940}},
        {"Friday after the close, mode 0: the next day, closing after the weekend", 0, f + 60000,
         f + 75600, f + 75600, f + 313140, f + 334799, {f + 75600, f + 89940, f + 118800, f + 140340}},
        {"Friday after the close, mode 1: the day sessions move over the weekend", 1, f + 60000,
         f + 75600, f + 75600, f + 313140, f + 334799, {f + 75600, f + 262740, f + 291600, f + 313140}},
        {"Wednesday after the close: the gap after is the distance to Friday", 0, w + 60000,
         w + 75600, w + 75600, w + 53940 + 172800, w + 75599 + 172800, {w + 75600, w + 89940, w + 118800, w + 140340}},
        {"Monday after the close, no gap after: everything one day on", 1, m + 60000,
         m + 75600, m + 75600, m + 140340, m + 161999, {m + 75600, m + 89940, m + 118800, m + 140340}},
    };
    for (const auto& c : cases)
    {
        // Adds a contract per case, since the shift mode belongs to the contract; all of them
        // share the one table entry with id 5.
        const CMerchInfo& contract = market.Merch(5, c.shiftMode)->m_MerchInfo;
        // Must be new for each case, because the periods are appended to whatever m_aOCTime
        // already holds.
        CMarketIOCTimeInfo info;
        ASSERT_EQ(1u, market.market->GetSpecialTradingDayTime(CGmtTime(c.t), info, contract)) << c.what;
        EXPECT_EQ(c.begin, info.m_TimeDayBegin.m_Time.GetTime()) << c.what;
        EXPECT_EQ(c.firstOpen, info.m_TimeFirstOpen.m_Time.GetTime()) << c.what;
        EXPECT_EQ(c.lastClose, info.m_TimeLastClose.m_Time.GetTime()) << c.what;
        EXPECT_EQ(999u, info.m_TimeLastClose.m_uMillisecond) << c.what;
        EXPECT_EQ(c.dayEnd, info.m_TimeDayEnd.m_Time.GetTime()) << c.what;
        EXPECT_EQ(999u, info.m_TimeDayEnd.m_uMillisecond) << c.what;
        EXPECT_EQ(c.periods, Times(info.m_aOCTime)) << c.what;
    }
}
