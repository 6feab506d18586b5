#pragma once
// How a reader of whole records (a push's m_aPrices, a price answer) merges one into a market
// model: the contract by its code, a record not earlier than the stored one taken whole or by
// PartCopy, the volumes revised to the market's unit. Shared by the tests and the unpack bench.
#include <Zephan/Market.h>
#include <Zephan/Merch.h>
#include <Zephan/MerchManager.h>
#include <Zephan/MmiRealtimePrice.h>
#include <string.h>

inline void MergeWholePrice(CMerchManager& model, const CRealtimePrice& price)
{
    CMerch* merch = nullptr;
    if (!model.FindMerch(price.m_strMerchCode, price.m_nMarketId, merch) || merch == nullptr)
        return;
    if (merch->m_pRealtimePrice == nullptr)
    {
        merch->m_pRealtimePrice = new CRealtimePrice;
        merch->m_pRealtimePrice->m_nMarketId = price.m_nMarketId;
        merch->m_pRealtimePrice->m_strMerchCode = price.m_strMerchCode;
    }
    CRealtimePrice& stored = *merch->m_pRealtimePrice;
    if (price.m_TimeCurrent < stored.m_TimeCurrent)
        return;
    memcpy(stored.m_auFieldMask, price.m_auFieldMask, sizeof stored.m_auFieldMask);
    stored.m_nReserved = price.m_nReserved;
    stored.m_nUpdateKind = price.m_nUpdateKind;
    if (price.m_nUpdateKind == CRealtimePrice::KindFull)
        stored = price;
    else if (stored.PartCopy(price))
        stored.m_TimeCurrent = price.m_TimeCurrent;
    stored.ReviseVolume(merch->m_pMarket->m_MarketInfo.m_nVolumeUnit);
}
