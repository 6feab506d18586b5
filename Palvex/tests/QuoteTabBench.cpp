// Benchmark (not a test): switching the quote board's tabs at desk scale.
//
//   palvex_quote_tab_bench [ROWS] [REPEATS]      (defaults 2400 and 5)
//
// A quote board over a market model built here: a group of ROWS priced contracts, a group of ten,
// and the hub's market data listing every contract (5,000 rows or more, as a desk's answer
// does). It prints, in milliseconds (median and mean of the repeats), a switch to the large
// group (the rows made, filled and painted) and back to the small one, and the time per row of
// the large switch. Run it under Wine on a display, pinned to a core of its own.
#include "SkinSession.h"

#include "app/PalvexCore.h"
#include "hub/HttpDataManager.h"
#include "quote/QuoteDataManager.h"
#include "views/QuoteView.h"
#include "views/ViewRegistry.h"
#include "views/WatchLists.h"

#include <Zephan/Breed.h>
#include <Zephan/Market.h>
#include <fwtest/Clock.h>
#include <fwtest/MessageRecorder.h>
#include <fwtest/Pump.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <vector>

namespace
{
// Milliseconds on the benchmarks' clock.
double NowMs()
{
    return 1000.0 * fwtest::Now();
}

T_MarketConfig Group(const wchar_t* name, int id)
{
    T_MarketConfig group;
    group.name = name;
    group.ids = {id};
    group.idText.Format(L"%d", id);
    return group;
}

void AddContracts(CMarket& market, const wchar_t* prefix, int count, CRespMarketData& marketData)
{
    for (int i = 0; i < count; ++i)
    {
        CMerchInfo info;
        info.m_nMarketId = market.m_MarketInfo.m_nMarketId;
        info.m_strMerchCode.Format(L"%s%04d", prefix, i);
        info.m_strMerchName.Format(L"合约%s%04d", prefix, i);
        info.m_nDecimal = 1;
        info.m_fValue1 = 0.5f;
        market.AddMerch(info);
        CMerch* merch = market.m_aMerchs[market.m_aMerchs.GetSize() - 1];
        CRealtimePrice* price = new CRealtimePrice;
        price->m_nMarketId = info.m_nMarketId;
        price->m_strMerchCode = info.m_strMerchCode;
        price->m_fPriceNew = 3000.0f + i;
        price->m_fPricePrevSettle = 3000.0f;
        price->m_aBid[0].m_fPrice = 2999.5f + i;
        price->m_aAsk[0].m_fPrice = 3000.5f + i;
        price->m_fVolume1 = 100.0f + i;
        merch->m_pRealtimePrice = price;

        T_MarketDataInfo row;
        row.hqCode = info.m_strMerchCode;
        row.contractCode = info.m_strMerchCode;
        row.contractName = info.m_strMerchName;
        row.marketId.Format(L"%d", info.m_nMarketId);
        row.tickSize = 0.5;
        row.multiplier = 10;
        marketData.list.push_back(row);
    }
}

struct T_Figure
{
    double median;
    double mean;
};

T_Figure Summarise(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    double sum = 0;
    for (double s : samples)
        sum += s;
    return T_Figure{samples[samples.size() / 2], sum / samples.size()};
}
} // namespace

int main(int argc, char** argv)
{
    const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2400;
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    palvex_test::CSkinSession skin;
    CPalvexCore core;
    std::unique_ptr<CQuoteDataManager> quotes(new CQuoteDataManager(&core.m_viewList));
    CRespMarketData marketData;
    marketData.code = 0;
    {
        CBreed* breed = new CBreed;
        quotes->GetMerchManager().AddBreed(breed);
        const int ids[] = {2001, 2002, 2003};
        CMarket* markets[3] = {};
        for (int i = 0; i < 3; ++i)
        {
            markets[i] = new CMarket(*breed);
            markets[i]->m_MarketInfo.m_nMarketId = ids[i];
            markets[i]->m_MarketInfo.m_nSortKey = i;
            breed->AddMarket(markets[i]);
        }
        AddContracts(*markets[0], L"BG", rows, marketData);
        AddContracts(*markets[1], L"SM", 10, marketData);
        // Contracts of no group shown, listed in the market data as a desk's answer lists them.
        AddContracts(*markets[2], L"XX", std::max(0, 5000 - rows - 10), marketData);
    }
    CHttpDataManager::GetInstance()->OnMarketData(&marketData);
    core.m_pQuoteDataManager = quotes.get();
    core.m_vecMarketConfig = {Group(L"大组", 2001), Group(L"小组", 2002)};
    CBaseView::SetCore(&core);
    CWatchLists::Free();

    fwtest::CLoggingParent stage;
    if (!stage.CreateParent(nullptr, 1500, 400))
    {
        std::printf("no window (a display is needed)\n");
        return 1;
    }
    stage.ShowWindow(SW_SHOW);
    CQuoteView* view = static_cast<CQuoteView*>(GetViewRuntimeClass(EVTQuote)->CreateObject());
    view->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1500, 400), &stage, 100, nullptr);
    view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(1500, 400));
    fwtest::PumpPending();
    if (view->GetTabs().GetCount() < 2)
    {
        std::printf("the board made no tabs\n");
        return 1;
    }

    std::vector<double> large;
    std::vector<double> small;
    for (int r = 0; r < repeats; ++r)
    {
        for (int tab : {1, 0})
        {
            const double start = NowMs();
            view->ShowTab(tab);
            view->GetGrid().UpdateWindow();
            const double elapsed = NowMs() - start;
            (tab == 0 ? large : small).push_back(elapsed);
        }
        fwtest::PumpPending();
    }
    const T_Figure toLarge = Summarise(large);
    const T_Figure toSmall = Summarise(small);
    std::printf("quote tab switch, %d rows (market data %d rows), %d repeats\n", rows,
                static_cast<int>(marketData.list.size()), repeats);
    std::printf("  to the %d-row tab:  median %.1f ms, mean %.1f ms (%.3f ms a row; goal <= 100 ms)\n", rows,
                toLarge.median, toLarge.mean, toLarge.median / rows);
    std::printf("  to the 10-row tab:  median %.1f ms, mean %.1f ms\n", toSmall.median, toSmall.mean);
    std::printf("  rows shown: %d\n", view->GetGrid().GetRowCount() - 1);

    stage.DestroyWindow();
    CBaseView::SetCore(nullptr);
    core.m_pQuoteDataManager = nullptr;
    quotes.reset();
    CWatchLists::Free();
    return 0;
}
