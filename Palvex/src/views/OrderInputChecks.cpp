#include "views/OrderInputChecks.h"

#include <climits>
#include <cwchar>

const wchar_t OrderPriceRefusal[] = L"价格必须是大于0的数字。";

E_QuantityCheck CheckQuantityText(const CString& text, int& value)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return QuantityNotWhole;
    long long number = 0;
    bool tooLarge = false;
    for (int i = 0; i < trimmed.GetLength(); ++i)
    {
        const wchar_t ch = trimmed[i];
        if (ch < L'0' || ch > L'9')
            return QuantityNotWhole;
        // Every character is still looked at: "99999999999x" is no number at all.
        if (!tooLarge)
        {
            number = number * 10 + (ch - L'0');
            tooLarge = number > INT_MAX;
        }
    }
    if (tooLarge)
        return QuantityTooLarge;
    if (number < 1)
        return QuantityNotWhole;
    value = static_cast<int>(number);
    return QuantityOk;
}

CString QuantityRefusal(E_QuantityCheck check)
{
    switch (check)
    {
    case QuantityNotWhole:
        return L"数量必须是正整数。";
    case QuantityTooLarge:
    {
        CString text;
        text.Format(L"数量太大，不能超过%d。", INT_MAX);
        return text;
    }
    default:
        return CString();
    }
}

bool IsOrderPriceText(const CString& text)
{
    CString trimmed = text;
    trimmed.Trim();
    int digits = 0, points = 0;
    for (int i = 0; i < trimmed.GetLength(); ++i)
    {
        const wchar_t ch = trimmed[i];
        if (ch >= L'0' && ch <= L'9')
            ++digits;
        else if (ch == L'.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1 && _wtof(trimmed) > 0.0;
}
