/*
 * Turns rows of the holds and orders books into what a cancel or force close needs. A selection is
 * stored as a key or an order id and looked up again with FindHold or FindOrder after the rows
 * change. BuildForceClose yields either a priced order or a refusal code; RefusalLine words that
 * code for one hold, and RefusalMessage joins the lines.
 */
#include "views/books/TradeBookActions.h"

#include "views/ContractPrice.h"

T_HoldKey HoldKeyOf(const T_HoldInfo& hold)
{
    return {hold.marketId, hold.contractCode, hold.direction};
}

int FindHold(const std::vector<T_HoldInfo>& holds, const T_HoldKey& key)
{
    for (size_t i = 0; i < holds.size(); ++i)
    {
        if (HoldKeyOf(holds[i]) == key)
            return static_cast<int>(i);
    }
    return -1;
}

int FindOrder(const std::vector<T_EntrustInfo>& orders, int orderId)
{
    for (size_t i = 0; i < orders.size(); ++i)
    {
        if (orders[i].orderId == orderId)
            return static_cast<int>(i);
    }
    return -1;
}

bool IsCancellable(const T_EntrustInfo& order)
{
    return order.orderStatus == 0 || order.orderStatus == 1;
}

std::vector<int> CancellableOrderIds(const std::vector<T_EntrustInfo>& orders)
{
    std::vector<int> ids;
    for (const T_EntrustInfo& order : orders)
    {
        if (IsCancellable(order))
            ids.push_back(order.orderId);
    }
    return ids;
}

T_ForceCloseOrder BuildForceClose(const T_HoldInfo& hold, const T_CloseQuote& quote)
{
    T_ForceCloseOrder order;
    order.marketId = hold.marketId;
    order.contractCode = hold.contractCode;
    order.volume.Format(L"%d", hold.availableVolume);
    const bool closingShort = hold.direction == L"S";
    order.bsType = closingShort ? L"B" : L"S";
    // The first failing test decides the reason: a hold with nothing available is reported as such
    // even when its contract or price is missing too.
    if (hold.availableVolume <= 0)
        order.refusal = CloseNothingAvailable;
    else if (!quote.found)
        order.refusal = CloseNoContract;
    else if (!quote.hasPrice)
        order.refusal = CloseNoPrice;
    // A refused order already carries market, contract, side and volume but has an empty price, so
    // callers must look at refusal first.
    if (order.refusal != CloseAccepted)
        return order;

    const int decimals = PriceDecimals(quote.decimals, quote.priceStep);
    // Buying back a short goes up from the last price and selling a long goes down, so the limit
    // price crosses the market. With last 4000 and step 0.2, the short closes at 4040 and the long
    // at 3960; with last 10, the long would reach -30 and gets one step, 0.2, instead.
    const int steps = closingShort ? ForceCloseSteps : -ForceCloseSteps;
    double price = ContractPriceSteps(quote.lastPrice, quote.priceStep, steps, decimals);
    // A contract priced above zero is never sold at zero or below: the lowest price it quotes
    // stands in for the 200 ticks that pass below zero.
    if (quote.lastPrice > 0.0f && price <= 0.0 && quote.priceStep > 0.0f)
        price = ContractPrice(quote.priceStep, decimals);
    order.price.Format(L"%.*f", decimals, price);
    return order;
}

CString RefusalLine(const T_HoldInfo& hold, E_CloseRefusal refusal)
{
    const wchar_t* reason = L"";
    switch (refusal)
    {
    case CloseNoContract:
        reason = L"行情中没有该合约";
        break;
    case CloseNoPrice:
        reason = L"没有实时价格";
        break;
    case CloseNothingAvailable:
        reason = L"没有可平数量";
        break;
    // CloseAccepted falls through to here and leaves the reason empty.
    default:
        break;
    }
    CString line;
    line.Format(L"%s %s: %s", static_cast<const wchar_t*>(hold.contractCode),
                hold.direction == L"B" ? L"买" : L"卖", reason);
    return line;
}

CString RefusalMessage(const std::vector<CString>& lines)
{
    CString text = L"以下持仓未能强平：";
    for (const CString& line : lines)
        text += L"\r\n" + line;
    return text;
}
