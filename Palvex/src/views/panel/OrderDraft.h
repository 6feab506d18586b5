#pragma once
// What the order panel sends when the operator presses buy or sell, decided without a window:
// the open/close and side values, the order type, the checked volume and price, and the
// confirmation text.
#include "views/panel/PanelPrices.h"

#include <Orvane/ReqTrade.h>

enum E_OpenClose
{
    OcOpen = 0,       // "开仓"
    OcClose = 1,      // "平仓"
    OcCloseToday = 2, // "平今"
};

// The panel as it stands when a trade button is pressed.
struct T_OrderPanelState
{
    bool buy = true;                // the buy button (else sell)
    E_OpenClose openClose = OcOpen;
    int priceType = PtOpposite;     // the price kind last chosen
    bool priceTyped = false;        // the operator typed (or stepped) a price since
    CString typedPrice;             // that price as the price box shows it
    CString contractCode;           // the panel's contract as the contract box shows its code
    bool hasContract = false;       // the code names a contract (else nothing may be sent)
    int marketId = 0;               // that contract's market
    const CRealtimePrice* quote = nullptr; // that contract's real-time record, null without one
    float tick = 0.0f;              // its price tick
    int decimals = 0;               // its price decimals (PriceDecimals)
    CString volumeText;             // the volume edit's text
};

// The order's fields, or the reason nothing may be sent.
struct T_OrderDraft
{
    bool ok = false;
    CString error;          // shown to the operator when !ok
    CString ocType;         // "1" open; "2" close and close-today alike (the service knows no other)
    CString bsType;         // the side of the pressed button: "B" buy, "S" sell
    CString orderType;      // "2" market, "1" limit
    CString contractCode;
    CString marketId;
    CString volume;         // the checked volume as "%d"
    CString price;          // "0.0" for the market price
    CString confirmText;    // the question put to the operator
};

// The order from the panel's state. The price is the typed one (as the box shows it: a price of
// the contract, IsOrderPriceText), else "0.0" for the market price, else the price kind's price
// for the pressed side taken from the contract's own record (never what a button happened to
// show). !ok with the reason when the code names no contract, the volume is not a positive
// whole number or too large, the typed price is no price of the contract, or the kind has no
// price for the contract (no real-time record yet: the operator types one).
T_OrderDraft BuildOrderDraft(const T_OrderPanelState& state);

// Copies the draft into the request beside the sub-account and the fixed fields.
void FillBuySellRequest(const T_OrderDraft& draft, const CString& subAccount, const CString& macAddr,
                        CReqBuySellTrade& req);
