/*
 * Works out a position correction from the dialog's texts. The step functions turn one spin click
 * into a new box text, CheckCorrection returns the first refusal that applies, and
 * FillCorrectionRequest and CorrectionQuestion build the request and the confirmation from the
 * same choice. Filling checks nothing itself, so CheckCorrection has to pass first: an unset side
 * would otherwise be sent as a sale.
 */
#include "dialogs/ModifyHoldRequest.h"

#include "views/OrderInputChecks.h"

#include <climits>
#include <cmath>
#include <cwchar>

namespace
{
const wchar_t* SideText(int side)
{
    return side == T_CorrectionChoice::SideBuy ? L"买入" : L"卖出";
}

const wchar_t* OpenCloseText(int openClose)
{
    switch (openClose)
    {
    case T_CorrectionChoice::OcOpen:
        return L"开仓";
    case T_CorrectionChoice::OcClose:
        return L"平仓";
    default:
        // The operator sees closing today's positions under its own word, although the request
        // sends it with the same value as an ordinary close.
        return L"平今";
    }
}
} // namespace

bool FindMarketDataRowByCode(const CRespMarketData& marketData, const CString& code, T_MarketDataInfo& row)
{
    for (const T_MarketDataInfo& candidate : marketData.list)
    {
        if (candidate.contractCode == code)
        {
            row = candidate;
            return true;
        }
    }
    return false;
}

CString StepQuantityText(const CString& text, int delta)
{
    if (delta == 0)
        return text;
    const int value = _wtoi(text);
    CString stepped;
    // Stepping down from "1" or from "abc" (read as 0) gives 1. Stepping up from INT_MAX leaves it
    // unchanged, because adding 1 would overflow.
    stepped.Format(L"%d", delta > 0 ? (value - 1 > 1 ? value - 1 : 1) : (value < INT_MAX ? value + 1 : value));
    return stepped;
}

bool StepPriceText(const CString& text, double tick, int decimals, bool up, CString& stepped)
{
    // Written as a negation so that NaN is refused too: every comparison with NaN is false.
    if (!(tick > 0.0) || !std::isfinite(tick))
        return false;
    const double value = _wtof(text) + (up ? tick : -tick);
    // The tolerance lets a zero with a rounding error such as -1e-17 pass, while 0.5 less a tick
    // of 1 gives -0.5 and is refused.
    if (!up && value < -0.000001)
        return false;
    // A negative precision counts as omitted in a format, which would print six decimals.
    if (decimals < 0)
        decimals = 0;
    stepped.Format(L"%.*f", decimals, value);
    return true;
}

CString CheckCorrection(const T_CorrectionChoice& choice, const T_CorrectionTarget& target)
{
    CString code = choice.code;
    code.Trim();
    // The code is trimmed only for this test; the refusal is built from the text as chosen.
    if (code.IsEmpty() || target.marketId.IsEmpty())
        return ContractRefusal(choice.code);
    if (choice.side == T_CorrectionChoice::SideNone)
        return L"请选择买卖方向。";
    if (choice.openClose == T_CorrectionChoice::OcNone)
        return L"请选择开平。";
    int volume = 0;
    const E_QuantityCheck volumeCheck = CheckQuantityText(choice.volume, volume);
    if (volumeCheck != QuantityOk)
        return QuantityRefusal(volumeCheck);
    if (!IsOrderPriceText(choice.price, target.tick, target.decimals))
        return OrderPriceRefusal(target.tick, target.decimals);
    return CString();
}

void FillCorrectionRequest(const T_CorrectionChoice& choice, const T_CorrectionTarget& target, CReqBuySellTrade& request)
{
    CString volume = choice.volume;
    CString price = choice.price;
    volume.Trim();
    price.Trim();
    request.m_token = target.loginToken;
    request.m_subAccount = target.subAccount;
    request.m_bsType = choice.side == T_CorrectionChoice::SideBuy ? L"B" : L"S";
    // The service knows no value of its own for closing today's positions.
    request.m_ocType = choice.openClose == T_CorrectionChoice::OcOpen ? L"1" : L"2";
    request.m_orderType = L"1";
    request.m_repairType = L"1";
    request.m_macAddr = target.macAddr;
    request.m_productInfo = L"2";
    request.m_contractCode = choice.code;
    request.m_marketId = target.marketId;
    request.m_volume = volume;
    request.m_price = price;
}

CString CorrectionQuestion(const T_CorrectionChoice& choice)
{
    CString question;
    // The casts pass plain wide pointers for %s, since a variadic call does no conversion of its
    // own.
    question.Format(L"%s %s %s %s手 价格：%s, 确认吗？", static_cast<const wchar_t*>(choice.code), SideText(choice.side),
                    OpenCloseText(choice.openClose), static_cast<const wchar_t*>(choice.volume),
                    static_cast<const wchar_t*>(choice.price));
    return question;
}
