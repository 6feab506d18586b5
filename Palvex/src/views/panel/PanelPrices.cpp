#include "views/panel/PanelPrices.h"

#include <cwchar>

namespace
{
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
    format.Format(L"%%.%df", decimals);
    CString text;
    text.Format((LPCWSTR)format, price);
    return text;
}

float PanelLimitUp(const CRealtimePrice& price, float tick)
{
    return price.m_fPriceNew + 200.0f * tick;
}

float PanelLimitDown(const CRealtimePrice& price, float tick)
{
    return price.m_fPriceNew - 200.0f * tick;
}

bool TradeButtonPrices(int priceType, const CRealtimePrice* price, float tick, int decimals, CString& buyText,
                       CString& sellText)
{
    if (priceType == PtMarket)
    {
        buyText.Empty();
        sellText.Empty();
        return true;
    }
    if (price == nullptr || priceType < 0 || priceType > PtLimitDown)
        return false;
    const float ask1 = price->m_aAsk[0].m_fPrice;
    const float bid1 = price->m_aBid[0].m_fPrice;
    switch (priceType)
    {
    case PtOpposite:
        buyText = FormatPanelPrice(ask1, decimals);
        sellText = FormatPanelPrice(bid1, decimals);
        break;
    case PtOwnSide:
        buyText = FormatPanelPrice(bid1, decimals);
        sellText = FormatPanelPrice(ask1, decimals);
        break;
    case PtLimitUp:
        buyText = sellText = FormatPanelPrice(PanelLimitUp(*price, tick), decimals);
        break;
    default:
        buyText = sellText = FormatPanelPrice(PanelLimitDown(*price, tick), decimals);
        break;
    }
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
    if (price == nullptr)
        return CString();
    switch (priceType)
    {
    case PtOpposite:
    case PtMarket:
        return FormatPanelPrice(price->m_aAsk[0].m_fPrice, decimals);
    case PtOwnSide:
        return FormatPanelPrice(price->m_aBid[0].m_fPrice, decimals);
    case PtLimitUp:
        return FormatPanelPrice(PanelLimitUp(*price, tick), decimals);
    case PtLimitDown:
        return FormatPanelPrice(PanelLimitDown(*price, tick), decimals);
    default:
        return CString();
    }
}

bool StepPanelPrice(const CString& currentText, int delta, double step, int decimals, CString& newText)
{
    if (delta == 0 || !(step > 0.0))
        return false;
    const double current = IsTypedPriceText(currentText) ? _wtof(currentText) : 0.0;
    const double next = delta > 0 ? current - step : current + step;
    if (next < -0.000001)
        return false;
    newText = FormatPanelPrice(next < 0.0 ? 0.0 : next, decimals);
    return true;
}

bool StepPanelVolume(const CString& currentText, int delta, CString& newText)
{
    if (delta == 0)
        return false;
    const int volume = _wtoi(currentText);
    int next = 0;
    if (delta > 0)
        next = volume <= 1 ? 1 : volume - 1;
    else
        next = volume < 1 ? 1 : volume + 1;
    newText.Format(L"%d", next);
    return true;
}
