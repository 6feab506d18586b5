/*
 * Looks up contracts and prices in the market model, holding the manager's lock for one call at a
 * time, so an answer may be out of date as soon as it is returned.
 */
#include "QuoteLookup.h"

#include "quote/QuoteDataManager.h"

#include <Zephan/Merch.h>
#include <Zephan/MerchManager.h>
#include <Zephan/RealtimePrice.h>

#include <mutex>

namespace palvex_test
{
CMerch* FindMerch(CQuoteDataManager& quotes, const wchar_t* code, int marketId)
{
    std::lock_guard<LockSingle> lock(quotes.GetLock());
    CMerch* merch = nullptr;
    quotes.GetMerchManager().FindMerch(code, marketId, merch);
    return merch;
}

bool HasPrice(CQuoteDataManager& quotes, CMerch* merch)
{
    std::lock_guard<LockSingle> lock(quotes.GetLock());
    return merch != nullptr && merch->m_pRealtimePrice != nullptr && merch->m_pRealtimePrice->m_fPriceNew > 0;
}
} // namespace palvex_test
