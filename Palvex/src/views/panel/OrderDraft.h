#pragma once
// What the order panel sends when the operator presses buy or sell, decided without a window:
// the open/close and side values, the order type, the checked volume and the confirmation text.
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
    bool marketPrice = false;       // the last price type ("市价") is selected
    CString contractCode;           // the contract box's text: the contract the order goes to
    int marketId = 0;               // that contract's market
    CString volumeText;             // the volume edit's text
    CString priceText;              // the pressed button's price text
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
    CString price;          // "0.0" when the button showed no price
    CString confirmText;    // the question put to the operator
};

// The volume as typed: digits only (surrounding blanks allowed), at least 1; false otherwise.
bool ParseOrderVolume(const CString& text, int& volume);

// The order from the panel's state; !ok with the message when the volume is not a positive
// whole number.
T_OrderDraft BuildOrderDraft(const T_OrderPanelState& state);

// Copies the draft into the request beside the sub-account and the fixed fields.
void FillBuySellRequest(const T_OrderDraft& draft, const CString& subAccount, const CString& macAddr,
                        CReqBuySellTrade& req);
