#pragma once
// The position correction decided without a window: the quantity and price steps of the
// dialog's spins, the checks of the operator's choices, the order request marked as a
// correction and the question asked before it goes out.
#include <Orvane/ReqTrade.h>
#include <Orvane/RespMarket.h>

// What the operator chose in the position-correction dialog.
struct T_CorrectionChoice
{
    enum E_Side { SideNone = 0, SideBuy, SideSell };
    enum E_OpenClose { OcNone = 0, OcOpen, OcClose, OcCloseToday };

    CString code;          // the trading code of the contract box
    int side = SideNone;
    int openClose = OcNone;
    CString volume;        // the quantity box's text
    CString price;         // the price box's text
};

// Where the request goes and who it is for; marketId is empty when the code names no contract
// of the market model. The contract's tick and decimals decide which prices it takes.
struct T_CorrectionTarget
{
    CString subAccount;
    CString loginToken;
    CString macAddr;
    CString marketId;
    double tick = 0.0;
    int decimals = 0;
};

// The first market-data row whose trading code equals code (case-sensitive); false (row left
// as it was) without one.
bool FindMarketDataRowByCode(const CRespMarketData& marketData, const CString& code, T_MarketDataInfo& row);

// The quantity after a spin step: delta > 0 (down) gives max(v - 1, 1), delta < 0 (up) v + 1,
// where v is the text read as a whole number (0 when it is none); delta 0 leaves the text.
CString StepQuantityText(const CString& text, int delta);

// The price after one tick up or down, formatted with the contract's decimals; false (nothing
// to change) without a positive tick or when going down would pass below zero.
bool StepPriceText(const CString& text, double tick, int decimals, bool up, CString& stepped);

// Why the choice cannot be sent (a text for the operator), or empty when it can.
CString CheckCorrection(const T_CorrectionChoice& choice, const T_CorrectionTarget& target);

// Fills the correction request from a choice that passed CheckCorrection.
void FillCorrectionRequest(const T_CorrectionChoice& choice, const T_CorrectionTarget& target, CReqBuySellTrade& request);

// The question asked before the request goes out.
CString CorrectionQuestion(const T_CorrectionChoice& choice);
