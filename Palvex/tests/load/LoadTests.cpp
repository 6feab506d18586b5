// Two minutes of load on the program in this process, against both simulated peers serving 5,000
// contracts (peer_pair.py --contracts 5000): the quote server pushes a price of every contract
// each second while the frame, the views and a selected sub-account query the monitoring service.
// Checks only what does not depend on the machine's speed: every pushed record reaches the views,
// in order per contract, and the model ends with the values of the last push; every request the
// service received was answered to the program once; memory and handles of the second minute stay
// at the first minute's. The speed figures are the soak program's (scripts/soak).
#include "LoadSession.h"

#include "LoginStage.h"
#include "TestFiles.h"

#include "app/PalvexCore.h"
#include "frame/MainFrame.h"
#include "quote/QuoteDataManager.h"

#include <Zephan/RealtimePrice.h>
#include <fwtest/Files.h>
#include <fwtest/WindowShot.h>

#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>

using namespace palvex_load;

CWinApp g_loadTestApp(L"palvex_load_tests");

namespace
{
// What the fixture's markets.json holds, as peer_pair.py wrote it.
Json::Value LoadFixture()
{
    Json::Value fixture;
    Json::Reader().parse(fwtest::ReadBytes(L"load-fixtures/markets.json"), fixture);
    return fixture;
}

// The configuration names the peers and every market of the fixture (the quote board's tabs, and
// the markets whose contracts the program loads and registers).
void WriteLoadConfig(const Json::Value& fixture)
{
    palvex_test::WritePeerConfig();
    std::string markets = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<QuoteMarket><MarketInfo>";
    int index = 0;
    for (const Json::Value& market : fixture["markets"])
    {
        markets += "<Market id=\"" + std::to_string(market["id"].asInt()) + "\" showId=\"" + std::to_string(index++) +
                   "\" name=\"" + market["name"].asString() + "\"/>";
    }
    markets += "</MarketInfo></QuoteMarket>";
    ASSERT_TRUE(palvex_test::WriteTextFile(L"config/QuoteMarket.xml", markets));
}

// Growth from the first minute's figures to the second's that a leak of one GDI object, window
// or handle per push (5,000 a second), or of a small buffer per push (a push detail block is 24
// bytes: over 7 MB a minute), would far exceed.
const double PrivateGrowthMb = 4.0;
const long HandleGrowth = 100;

void ExpectFlat(const T_ProcessFigures& first, const T_ProcessFigures& second)
{
    EXPECT_LT(second.privateMb - first.privateMb, PrivateGrowthMb) << FormatFigures(first) << "\n" << FormatFigures(second);
    EXPECT_LT(second.workingSetMb - first.workingSetMb, PrivateGrowthMb) << FormatFigures(first) << "\n" << FormatFigures(second);
    if (first.gdiObjects >= 0 && second.gdiObjects >= 0)
    {
        EXPECT_LT(second.gdiObjects - first.gdiObjects, HandleGrowth);
    }
    if (first.userObjects >= 0 && second.userObjects >= 0)
    {
        EXPECT_LT(second.userObjects - first.userObjects, HandleGrowth);
    }
    if (first.kernelHandles >= 0 && second.kernelHandles >= 0)
    {
        EXPECT_LT(second.kernelHandles - first.kernelHandles, HandleGrowth);
    }
    EXPECT_EQ(first.windows, second.windows);
}
} // namespace

TEST(LoadTest, TwoMinutesOfPushesOverFiveThousandContracts)
{
    const Json::Value fixture = LoadFixture();
    ASSERT_EQ(5000u, fixture["contracts"].size()) << "peer_pair.py --contracts 5000 wrote the fixture";
    WriteLoadConfig(fixture);
    CLoadSession session;
    std::string error;
    ASSERT_TRUE(session.Start(L"fk001", L"Risk@2024", L"4821", error)) << error;

    // Only the figures are kept: a period's latency samples would weigh in the next one's.
    session.Run(60000);
    const T_ProcessFigures first = session.TakePeriod().figures;
    session.Run(60000);
    const T_LoadPeriod second = session.TakePeriod();
    EXPECT_GE(session.RecordsPerPush(), 5000) << "every contract of the service's list is registered for pushes";
    ASSERT_GT(second.pushPackets, 0) << "the quote server pushed in the second minute";

    // Every record pushed reaches the views, each contract's in order.
    ASSERT_TRUE(session.StopPushesAndDrain(180000))
        << session.Recorder().TotalPushes() << " of " << session.RecordsPushed() << " pushed records handed on";
    EXPECT_EQ(session.RecordsPushed(), session.Recorder().TotalPushes());
    EXPECT_EQ(0, session.Recorder().TotalOrderBreaks()) << "pushes whose contract's volume went back";

    // Each contract holds the last push's values: the latest price moves by a tick over a cycle of
    // five, the volume by one a push (sim/quote/README.md).
    const int step = session.PushPackets();
    CQuoteDataManager& quotes = *session.Core().m_pQuoteDataManager;
    std::map<int, int> volumeUnits;
    for (const Json::Value& market : fixture["markets"])
        volumeUnits[market["id"].asInt()] = market["volumeUnit"].asInt();
    int checked = 0;
    for (const Json::Value& contract : fixture["contracts"])
    {
        const int marketId = contract["marketId"].asInt();
        const CString code(contract["hqCode"].asCString());
        std::lock_guard<LockSingle> hold(quotes.GetLock());
        CMerch* merch = nullptr;
        quotes.GetMerchManager().FindMerch(code, marketId, merch);
        ASSERT_NE(nullptr, merch) << contract["hqCode"].asString();
        ASSERT_NE(nullptr, merch->m_pRealtimePrice) << contract["hqCode"].asString();
        EXPECT_GE(session.Recorder().PushesPerContract().count(merch) ? session.Recorder().PushesPerContract().at(merch) : 0,
                  step) << contract["hqCode"].asString() << ": every push carried it";
        const float price = static_cast<float>(contract["last"].asDouble() + ((step % 5) - 2) * contract["tickSize"].asDouble());
        EXPECT_FLOAT_EQ(price, merch->m_pRealtimePrice->m_fPriceNew) << contract["hqCode"].asString();
        if (volumeUnits[marketId] <= 1)
        {
            EXPECT_FLOAT_EQ(static_cast<float>(contract["volume"].asDouble() + step), merch->m_pRealtimePrice->m_fVolume1)
                << contract["hqCode"].asString();
        }
        ++checked;
        if (HasFailure())
            break;
    }
    EXPECT_EQ(5000, checked);

    // Every request the service received was answered to the program, once.
    const T_AnswerBalance balance = session.BalanceAnswers(20000);
    EXPECT_EQ(0, balance.missing) << balance.detail;
    EXPECT_EQ(0, balance.surplus) << balance.detail;
    EXPECT_GT(balance.requests, 100) << "the views queried the service every second";

    ExpectFlat(first, second.figures);
    std::printf("minute 1: %s\nminute 2: %s\n", FormatFigures(first).c_str(), FormatFigures(second.figures).c_str());

    // A picture of the frame under load: a maximised window cannot be copied here, so at a size.
    HWND frame = session.Frame()->GetSafeHwnd();
    ::ShowWindow(frame, SW_RESTORE);
    ::MoveWindow(frame, 0, 0, 1500, 960, TRUE);
    session.Run(1500);
    fwtest::SaveWindowPng(frame, L"load_frame.png");
    session.Close();
}
