#pragma once
// Contracts and their prices in the quote data manager's market model, read under its lock (the
// quote thread fills the model while the test waits).
class CMerch;
class CQuoteDataManager;

namespace palvex_test
{
// The contract of the market, or null where the model has none.
CMerch* FindMerch(CQuoteDataManager& quotes, const wchar_t* code, int marketId);

// Whether the contract (null: none) has a real-time price with a latest price above zero.
bool HasPrice(CQuoteDataManager& quotes, CMerch* merch);
} // namespace palvex_test
