#pragma once
// What the trade view's book commands act on and send, decided without a window: the keys that
// keep a selection on its order or hold across refreshes, the orders a cancel reaches, and the
// force-close order of a hold (refused, with the reason, when it cannot be priced or has
// nothing to close).
#include <Orvane/RespAccount.h>

#include <vector>

// A hold is known by its market, contract and direction; an order by its id.
struct T_HoldKey
{
    CString marketId, contractCode, direction;
    bool operator==(const T_HoldKey& other) const
    {
        return marketId == other.marketId && contractCode == other.contractCode && direction == other.direction;
    }
};

T_HoldKey HoldKeyOf(const T_HoldInfo& hold);
// The position of the hold or order with the key in the list, -1 for none.
int FindHold(const std::vector<T_HoldInfo>& holds, const T_HoldKey& key);
int FindOrder(const std::vector<T_EntrustInfo>& orders, int orderId);

// Orders still open (unfilled or partly filled) can be cancelled.
bool IsCancellable(const T_EntrustInfo& order);
// The ids of every cancellable order, in list order.
std::vector<int> CancellableOrderIds(const std::vector<T_EntrustInfo>& orders);

// What the force close of a hold needs of its contract.
struct T_CloseQuote
{
    bool found = false;      // the contract is in the market model
    bool hasPrice = false;   // it has a real-time price
    float lastPrice = 0.0f;
    float priceStep = 0.0f;
    int decimals = 0;        // the contract's own (PriceDecimals adds its tick's)
};

enum E_CloseRefusal
{
    CloseAccepted = 0,
    CloseNoContract,         // not in the market model
    CloseNoPrice,            // no real-time price to close at
    CloseNothingAvailable,   // no volume available to close
};

// The fields of a force-close order for one hold (the rest of the request is fixed).
struct T_ForceCloseOrder
{
    E_CloseRefusal refusal = CloseAccepted;
    CString marketId, contractCode;
    CString bsType;   // the opposite of the hold's direction
    CString volume;   // the available volume
    CString price;    // 200 price steps beyond the last price (never at or below zero for a
                      // contract priced above it: then one tick), with the contract's decimals
};

// Price steps beyond the last price at which a hold is force-closed.
const int ForceCloseSteps = 200;

T_ForceCloseOrder BuildForceClose(const T_HoldInfo& hold, const T_CloseQuote& quote);

// "IF2301 买: 没有实时价格" and the like: one line for a hold that was not closed.
CString RefusalLine(const T_HoldInfo& hold, E_CloseRefusal refusal);
// The message after a force close that left holds open ("以下持仓未能强平：" and their lines).
CString RefusalMessage(const std::vector<CString>& lines);
