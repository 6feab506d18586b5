#pragma once
// The order panel's prices, decided without a window: what the two trade buttons show for a
// price type, the price an order or a query carries, and the price and volume steps.
#include <Zephan/RealtimePrice.h>

#include <fw/String.h>

// The items of the price box, in order; the last one is the market price.
enum E_PanelPriceType
{
    PtOpposite = 0, // "对手价": buy at ask 1, sell at bid 1
    PtOwnSide = 1,  // "挂单价": buy at bid 1, sell at ask 1
    PtLimitUp = 2,  // "涨停价": last + 200 ticks
    PtLimitDown = 3,// "跌停价": last - 200 ticks
    PtMarket = 4,   // "市价": no price
    PtCount = 5,
};

// The limit prices lie this many ticks above and below the last price.
const int LimitPriceSteps = 200;

// The texts of the price box's items, in order.
const wchar_t* PanelPriceTypeText(int priceType);

// "%.<decimals>f" of the price.
CString FormatPanelPrice(double price, int decimals);

// The price an order of the side takes from a price kind: the opposite side's best price, the
// own side's, or a limit price (the last price plus or minus 200 ticks), to the contract's
// decimals (ContractPriceSteps). 0 when there is none to take: no record (price null), no such
// price in it (an empty side, no last price to count from), the market price or an unknown kind.
double KindPrice(int priceType, bool buy, const CRealtimePrice* price, float tick, int decimals);

// The buttons' texts for a price type: each side's KindPrice, empty where there is none (price
// null: the contract has no record yet; the market price: both empty). False (texts untouched)
// for an unknown type.
bool TradeButtonPrices(int priceType, const CRealtimePrice* price, float tick, int decimals, CString& buyText,
                       CString& sellText);

// True when the text is a price the operator typed: not empty, digits and '.' only.
bool IsTypedPriceText(const CString& text);

// The price of the panel for a query: the typed text, else the price type's price for a buy
// (ask 1 for the market price); empty when there is none.
CString PanelPriceText(const CString& boxText, int priceType, const CRealtimePrice* price, float tick,
                       int decimals);

// One price step from the box's text (empty or not a number counts as 0): a positive delta steps
// down, a negative one up. False (nothing to change) for a delta of 0, no step, or a result
// below zero.
bool StepPanelPrice(const CString& currentText, int delta, double step, int decimals, CString& newText);

// One volume step: a positive delta steps down but not below 1, a negative one up but not past
// 2147483647; false for 0.
bool StepPanelVolume(const CString& currentText, int delta, CString& newText);
