// The quote answers: the pump, the loading of markets and contracts, and the price merge.
#include "quote/QuoteDataManager.h"

#include "PalvexMessages.h"
#include <share/Locks.h>
#include <mutex>

#include <Zephan/MmiMarketInfo.h>
#include <Zephan/MmiMerchInfo.h>
#include <Zephan/MmiRealtimePrice.h>

#include <cstring>

namespace
{

const int RequestPending = 1;
const int NothingPending = 0;

bool IsPending(const CMarket& market)
{
    return market.m_MarketInfoReqState.m_nState != NothingPending ||
           market.m_MerchInfoReqState.m_nState != NothingPending;
}

// Every market of the model, breed by breed.
template <class Visit>
void ForEachMarket(CMerchManager& model, Visit visit)
{
    for (INT_PTR b = 0; b < model.m_aBreeds.GetSize(); ++b)
    {
        CBreed* breed = model.m_aBreeds[b];
        if (breed == nullptr)
            continue;
        for (INT_PTR m = 0; m < breed->m_aMarkets.GetSize(); ++m)
        {
            if (breed->m_aMarkets[m] != nullptr)
                visit(*breed->m_aMarkets[m]);
        }
    }
}

} // namespace

void CQuoteDataManager::OnQuoteResponse()
{
    // Runs inside Zephan's answer-queue lock, which PopRespNode takes again on this thread. The
    // pointer is read once: the destructor clears it, then waits in Release for this callback.
    CAbsQuotePluginManager* pluginManager = m_pPluginManager.load();
    if (pluginManager == nullptr)
        return;
    while (CMmiQuotePluginRespNode* node = pluginManager->PopRespNode())
    {
        if (node->m_pMessage != nullptr)
        {
            T_Outbox outbox;
            HandleMessage(node->m_pMessage, outbox);
            Flush(outbox);
        }
        delete node;
    }
}

void CQuoteDataManager::HandleMessage(CMmiQuotePluginBase* message, T_Outbox& outbox)
{
    switch (message->m_nType)
    {
    case EMMT_RespAuth:
    {
        std::lock_guard<LockSingle> guard(m_lock);
        OnAuthAnswered(outbox);
        break;
    }
    case EMMT_RespMarketInfo:
    {
        std::lock_guard<LockSingle> guard(m_lock);
        const CArray<CMarketInfo*>& infos = static_cast<CMmiRespMarketInfo*>(message)->m_aMarketInfos;
        for (INT_PTR i = 0; i < infos.GetSize(); ++i)
        {
            CMarket* market = nullptr;
            if (infos[i] == nullptr || !m_merchManager.FindMarket(infos[i]->m_nMarketId, market))
                continue;
            market->m_MarketInfo = *infos[i];
            market->m_MarketInfoReqState.m_nState = NothingPending;
            MarketLoaded(market, outbox);
        }
        break;
    }
    case EMMT_RespMerchInfo:
    {
        std::lock_guard<LockSingle> guard(m_lock);
        CMmiRespMerchInfo* answer = static_cast<CMmiRespMerchInfo*>(message);
        CMarket* market = nullptr;
        if (!m_merchManager.FindMarket(answer->m_nMarketId, market))
            break;
        for (INT_PTR i = 0; i < answer->m_aMerchInfos.GetSize(); ++i)
        {
            CMerchInfo* info = answer->m_aMerchInfos[i];
            if (info == nullptr)
                continue;
            int index = -1;
            CMerch* merch = nullptr;
            if (market->FindMerch(info->m_strMerchCode, index, merch))
                merch->m_MerchInfo.m_nRefreshFlag = 0;
            else
                market->AddMerch(*info);
        }
        market->m_MerchInfoReqState.m_nState = NothingPending;
        MarketLoaded(market, outbox);
        break;
    }
    case EMMT_RespRealtimePrice:
    case EMMT_PushPrice:
    {
        const bool push = message->m_nType == EMMT_PushPrice;
        const CArray<CRealtimePrice*>& prices = push ? static_cast<CMmiPushPrice*>(message)->m_aPrices
                                                     : static_cast<CMmiRespRealtimePrice*>(message)->m_aPrices;
        for (INT_PTR i = 0; i < prices.GetSize(); ++i)
        {
            if (prices[i] != nullptr)
                MergePrice(prices[i], push);
        }
        if (!push)
            break;
        // The unpacked records, merged in place: the frame is told each one with its presence
        // block, as a whole pushed record would tell it.
        const CPushPriceRecords& records = static_cast<CMmiPushPrice*>(message)->m_records;
        CRealtimePrice reported;
        for (INT_PTR i = 0; i < records.GetSize(); ++i)
        {
            const CPushPriceRecord record = records.GetAt(i);
            CMerch* merch = nullptr;
            {
                std::lock_guard<LockSingle> guard(m_lock);
                MergeLocked(record, merch);
            }
            if (merch == nullptr)
                continue;
            // The frame is told only the presence block.
            record.GetMasks(reported.m_auFieldMask);
            reported.m_nReserved = 0;
            PostPriceMessage(merch, reported, true);
        }
        break;
    }
    default:
        break;   // heartbeats, push registrations and errors
    }
}

void CQuoteDataManager::OnAuthAnswered(T_Outbox& outbox)
{
    // Every market still loading is asked again: after a new authentication (a repeated login,
    // a new connection) the answers to requests sent before it will not come.
    m_setRequestedMarket.clear();
    ForEachMarket(m_merchManager, [&](CMarket& market) {
        if (market.IsInitialized())
            return;
        market.m_MarketInfoReqState.m_nState = NothingPending;
        market.m_MerchInfoReqState.m_nState = NothingPending;
        m_setPendingMarket.insert(&market);
    });
    CollectBatch(outbox);
}

void CQuoteDataManager::CollectBatch(T_Outbox& outbox)
{
    if (!m_setRequestedMarket.empty())
        return;   // a batch is out
    m_setRequestedMarket.swap(m_setPendingMarket);
    for (CMarket* market : m_setRequestedMarket)
    {
        market->SetInitialized(0);
        for (INT_PTR i = 0; i < market->m_aMerchs.GetSize(); ++i)
        {
            CMerch* merch = market->m_aMerchs[i];
            if (merch != nullptr && merch->m_pRealtimePrice != nullptr)
                merch->m_pRealtimePrice->InitMerchPrice();
        }
        // Pending from now: the market completes only when both answers are in.
        market->m_MarketInfoReqState.m_nState = RequestPending;
        market->m_MerchInfoReqState.m_nState = RequestPending;
        outbox.marketRequests.push_back(market->m_MarketInfo.m_nMarketId);
    }
}

bool CQuoteDataManager::IsAnyMarketUninitialised()
{
    bool any = false;
    ForEachMarket(m_merchManager, [&](CMarket& market) {
        if (!market.IsInitialized())
            any = true;
    });
    return any;
}

void CQuoteDataManager::MarketLoaded(CMarket* market, T_Outbox& outbox)
{
    if (market == nullptr || IsPending(*market))
        return;
    m_setRequestedMarket.erase(market);
    market->SetInitialized(1);
    if (m_merchManager.IsInitializedAll() || IsAnyMarketUninitialised())
    {
        CollectBatch(outbox);
        return;
    }
    if (m_nState == StateTreeBuilt)
    {
        m_nState = StateLoaded;
        m_merchManager.SetInitializedAll();
        outbox.quoteReady = true;
    }
}

void CQuoteDataManager::Flush(const T_Outbox& outbox)
{
    for (int marketId : outbox.marketRequests)
    {
        CMmiReqMarketInfo marketInfo;
        marketInfo.m_nMarketId = marketId;
        Send(&marketInfo, -1);
        CMmiReqMerchInfo merchInfo;
        merchInfo.m_nMarketId = marketId;
        Send(&merchInfo, -1);
    }
    if (outbox.quoteReady)
    {
        HWND login = nullptr;
        {
            std::lock_guard<LockSingle> guard(m_lock);
            login = m_hWndLogin;
        }
        // Posted, not sent: this thread runs inside Zephan's answer-queue lock, and a
        // user-interface thread that waits for the socket thread (releasing the plug-in manager
        // waits for a running callback) would never take a sent message.
        if (login != nullptr)
            PostMessageW(login, WM_QUOTE_READY, 0, 0);
    }
}

void CQuoteDataManager::MergePrice(CRealtimePrice* price, bool push)
{
    if (price == nullptr)
        return;
    CMerch* merch = nullptr;
    {
        std::lock_guard<LockSingle> guard(m_lock);
        MergeLocked(price, merch);
    }
    if (merch != nullptr)
        PostPriceMessage(merch, *price, push);
}

void CQuoteDataManager::MergeLocked(CRealtimePrice* price, CMerch*& merch)
{
    merch = nullptr;
    if (!m_merchManager.FindMerch(price->m_strMerchCode, price->m_nMarketId, merch) || merch == nullptr)
    {
        merch = nullptr;
        return;
    }
    if (merch->m_pRealtimePrice == nullptr)
    {
        // A new record names its contract, so that a partial first price merges into it.
        merch->m_pRealtimePrice = new CRealtimePrice;
        merch->m_pRealtimePrice->m_nMarketId = price->m_nMarketId;
        merch->m_pRealtimePrice->m_strMerchCode = price->m_strMerchCode;
    }
    CRealtimePrice& stored = *merch->m_pRealtimePrice;
    if (price->m_TimeCurrent < stored.m_TimeCurrent)
        return;   // older than what we hold: not merged, still reported
    std::memcpy(stored.m_auFieldMask, price->m_auFieldMask, sizeof(stored.m_auFieldMask));
    stored.m_nReserved = price->m_nReserved;
    stored.m_nUpdateKind = price->m_nUpdateKind;
    if (price->m_nUpdateKind == CRealtimePrice::KindFull)
    {
        stored = *price;
    }
    else if (price->m_nUpdateKind == CRealtimePrice::KindPartial)
    {
        if (stored.PartCopy(*price))
            stored.m_TimeCurrent = price->m_TimeCurrent;
    }
    if (merch->m_pMarket != nullptr)
        stored.ReviseVolume(merch->m_pMarket->m_MarketInfo.m_nVolumeUnit);
}

void CQuoteDataManager::MergeLocked(const CPushPriceRecord& record, CMerch*& merch)
{
    merch = nullptr;
    T_MerchCodeKey key;
    record.GetKey(key);
    if (!m_merchManager.FindMerch(key, record.GetMarketId(), merch) || merch == nullptr)
    {
        merch = nullptr;
        return;
    }
    record.MergeInto(*merch, key);   // an older record is not merged, still reported
}

void CQuoteDataManager::PostPriceMessage(CMerch* merch, const CRealtimePrice& price, bool push)
{
    HWND frame = nullptr;
    {
        std::lock_guard<LockSingle> guard(m_lock);
        frame = m_hWndFrame;
    }
    if (frame == nullptr)
        return;
    if (!push)
    {
        PostMessageW(frame, WM_QUOTE_PRICE, reinterpret_cast<WPARAM>(merch), 0);
        return;
    }
    T_PushDetail detail;
    std::memcpy(detail.masks, price.m_auFieldMask, sizeof(detail.masks));
    std::memcpy(detail.rest, &price.m_nReserved, sizeof(detail.rest));
    // One wake-up per batch: the frame takes every record waiting when it handles it. A wake-up
    // that could not be posted would leave the batch waiting for good: it is dropped instead.
    if (m_pushBatch.Add(merch, detail) && !PostMessageW(frame, WM_QUOTE_DETAIL, 0, 0))
        m_pushBatch.Clear();
}
