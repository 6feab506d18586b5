#pragma once
// Two readers of pushed prices over a small market model: one merges whole records (as a reader
// of m_aPrices does: the contract by its code, a record not earlier than the stored one taken
// whole or by PartCopy, the volumes revised to the market's unit), the other merges compact
// records where they lie (CPushPriceRecord::MergeInto). Both must leave the same prices.
#include <gtest/gtest.h>
#include <Zephan/Breed.h>
#include <Zephan/Market.h>
#include <Zephan/Merch.h>
#include <Zephan/MerchManager.h>
#include <Zephan/MmiRealtimePrice.h>
#include <Zephan/PushPriceRecords.h>
#include "WholePriceMerge.h"
#include <string.h>
#include <initializer_list>
#include <string>

// Market 2001, volumes in units of 10, with the given contracts.
inline void BuildPriceModel(CMerchManager& model, std::initializer_list<const wchar_t*> codes)
{
    CBreed* breed = new CBreed;
    breed->m_nBreedId = 0;
    model.AddBreed(breed);
    CMarket* market = new CMarket(*breed);
    market->m_MarketInfo.m_nMarketId = 2001;
    market->m_MarketInfo.m_nVolumeUnit = 10;
    breed->AddMarket(market);
    for (const wchar_t* code : codes)
    {
        CMerchInfo info;
        info.m_nMarketId = 2001;
        info.m_strMerchCode = code;
        market->AddMerch(info);
    }
}

inline void MergeWholePrices(CMerchManager& model, const CMmiPushPrice& push)
{
    for (INT_PTR i = 0; i < push.m_aPrices.GetSize(); ++i)
        MergeWholePrice(model, *push.m_aPrices[i]);
}

inline void MergeCompactPrices(CMerchManager& model, const CMmiPushPrice& push)
{
    for (INT_PTR i = 0; i < push.m_records.GetSize(); ++i)
    {
        const CPushPriceRecord record = push.m_records.GetAt(i);
        T_MerchCodeKey key;
        record.GetKey(key);
        CMerch* merch = nullptr;
        if (model.FindMerch(key, record.GetMarketId(), merch) && merch != nullptr)
            record.MergeInto(*merch, key);
    }
}

inline std::string NarrowText(const wchar_t* text)
{
    std::string out;
    for (; *text; ++text)
        out += *text < 0x80 ? static_cast<char>(*text) : '?';
    return out;
}

// Every value a reader can see: the compared ones, and those operator== leaves out.
inline void ExpectSameValues(const CRealtimePrice& expected, const CRealtimePrice& actual, const std::string& label)
{
    EXPECT_TRUE(expected == actual) << label;
    EXPECT_EQ(expected.m_nStatus, actual.m_nStatus) << label;
    EXPECT_FLOAT_EQ(expected.m_fPriceAvg, actual.m_fPriceAvg) << label;
    EXPECT_EQ(NarrowText(expected.m_strText), NarrowText(actual.m_strText)) << label;
}
