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

// The texts of the price box's items, in order.
const wchar_t* PanelPriceTypeText(int priceType);

// "%.<decimals>f" of the price.
CString FormatPanelPrice(double price, int decimals);

// The limit prices of the panel: last plus or minus 200 ticks (single precision, as the ladder).
float PanelLimitUp(const CRealtimePrice& price, float tick);
float PanelLimitDown(const CRealtimePrice& price, float tick);

// The buttons' texts for a price type; price null: the contract has no record yet. False (texts
// untouched) when the type does not decide them.
bool TradeButtonPrices(int priceType, const CRealtimePrice* price, float tick, int decimals, CString& buyText,
                       CString& sellText);

// True when the text is a price the operator typed: not empty, digits and '.' only.
bool IsTypedPriceText(const CString& text);

// The price of the panel for a query: the typed text, else the price type's price (ask 1 for the
// market price); empty without a record or for an unknown type.
CString PanelPriceText(const CString& boxText, int priceType, const CRealtimePrice* price, float tick,
                       int decimals);

// One price step from the box's text (empty or not a number counts as 0): a positive delta steps
// down, a negative one up. False (nothing to change) for a delta of 0, no step, or a result
// below zero.
bool StepPanelPrice(const CString& currentText, int delta, double step, int decimals, CString& newText);

// One volume step: a positive delta steps down but not below 1, a negative one up; false for 0.
bool StepPanelVolume(const CString& currentText, int delta, CString& newText);
