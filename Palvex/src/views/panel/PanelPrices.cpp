/*
 * Turns a price type, a quote record and the box's text into the prices the order panel shows and
 * sends. KindPrice picks the number, and the button texts and the query price are formatted from
 * it, while a typed text is passed on unchanged. A price of 0 and an empty text both mean that
 * there is none. Nothing is kept between calls, so the functions can be called in any order.
 */
#include "views/panel/PanelPrices.h"

#include "views/ContractPrice.h"

#include <climits>
#include <cwchar>

namespace
{
// The order must match E_PanelPriceType. A new type without a text here would leave a null pointer
// in the table.
const wchar_t* const kPriceTypeTexts[PtCount] = {L"对手价", L"挂单价", L"涨停价", L"跌停价", L"市价"};
} // namespace

const wchar_t* PanelPriceTypeText(int priceType)
{
    return priceType >= 0 && priceType < PtCount ? kPriceTypeTexts[priceType] : L"";
}

CString FormatPanelPrice(double price, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    CString format;
    // The doubled percent sign survives the first formatting: 2 decimals give "%.2f", which then
    // formats the price.
    format.Format(L"%%.%df", decimals);
    CString text;
    text.Format((LPCWSTR)format, price);
    return text;
}

double KindPrice(int priceType, bool buy, const CRealtimePrice* price, float tick, int decimals)
{
    if (price == nullptr)
        return 0.0;
    double kindPrice = 0.0;
    switch (priceType)
    {
    case PtOpposite:
        kindPrice = ContractPrice(buy ? price->m_aAsk[0].m_fPrice : price->m_aBid[0].m_fPrice, decimals);
        break;
    case PtOwnSide:
        kindPrice = ContractPrice(buy ? price->m_aBid[0].m_fPrice : price->m_aAsk[0].m_fPrice, decimals);
        break;
    case PtLimitUp:
    case PtLimitDown:
        // Without a last price there is nothing to count the ticks from.
        if (price->m_fPriceNew > 0.0f)
        {
            const int steps = priceType == PtLimitUp ? LimitPriceSteps : -LimitPriceSteps;
            kindPrice = ContractPriceSteps(price->m_fPriceNew, tick, steps, decimals);
        }
        break;
    default:
        break;
    }
    return kindPrice > 0.0 ? kindPrice : 0.0;
}

namespace
{
CString KindPriceText(int priceType, bool buy, const CRealtimePrice* price, float tick, int decimals)
{
    const double kindPrice = KindPrice(priceType, buy, price, tick, decimals);
    return kindPrice > 0.0 ? FormatPanelPrice(kindPrice, decimals) : CString();
}
} // namespace

bool TradeButtonPrices(int priceType, const CRealtimePrice* price, float tick, int decimals, CString& buyText,
                       CString& sellText)
{
    if (priceType < 0 || priceType > PtMarket)
        return false;
    buyText = KindPriceText(priceType, true, price, tick, decimals);
    sellText = KindPriceText(priceType, false, price, tick, decimals);
    return true;
}

bool IsTypedPriceText(const CString& text)
{
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const wchar_t ch = text[i];
        if ((ch < L'0' || ch > L'9') && ch != L'.')
            return false;
    }
    return true;
}

CString PanelPriceText(const CString& boxText, int priceType, const CRealtimePrice* price, float tick,
                       int decimals)
{
    if (IsTypedPriceText(boxText))
        return boxText;
    return KindPriceText(priceType == PtMarket ? PtOpposite : priceType, true, price, tick, decimals);
}

bool StepPanelPrice(const CString& currentText, int delta, double step, int decimals, CString& newText)
{
    // Written as a negated comparison so that a step that is not a number is refused along with
    // zero and negative ones.
    if (delta == 0 || !(step > 0.0))
        return false;
    const double current = IsTypedPriceText(currentText) ? _wtof(currentText) : 0.0;
    const double next = delta > 0 ? current - step : current + step;
    // The small margin absorbs rounding. A float tick of 0.1 widens to slightly more than 0.1, so
    // a step down from "0.1" lands just below zero; it is accepted and shown as 0.
    if (next < -0.000001)
        return false;
    newText = FormatPanelPrice(next < 0.0 ? 0.0 : next, decimals);
    return true;
}

bool StepPanelVolume(const CString& currentText, int delta, CString& newText)
{
    if (delta == 0)
        return false;
    // Read wide, so that a volume past the largest one steps from the largest one.
    long long volume = wcstoll(currentText, nullptr, 10);
    if (volume > INT_MAX)
        volume = INT_MAX;
    long long next = 0;
    // An empty text reads as 0 and becomes 1 in either direction. The result always lies from 1 to
    // INT_MAX, so the cast to int below loses nothing.
    if (delta > 0)
        next = volume <= 1 ? 1 : volume - 1;
    else
        next = volume < 1 ? 1 : volume < INT_MAX ? volume + 1 : INT_MAX;
    newText.Format(L"%d", static_cast<int>(next));
    return true;
}
