/*
 * Checks a typed quantity or price character by character in integer arithmetic, and words the
 * refusals. IsOrderPriceText and OrderPriceRefusal both pass the decimals through PriceDecimals
 * first, so the message states the rule that was applied.
 */
#include "views/OrderInputChecks.h"

#include "views/ContractPrice.h"

#include <climits>
#include <cmath>
#include <cwchar>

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
            // Adding stops at the first value above INT_MAX, so number stays below about 21.5
            // billion and cannot overflow however many digits follow.
            number = number * 10 + (ch - L'0');
            tooLarge = number > INT_MAX;
        }
    }
    if (tooLarge)
        return QuantityTooLarge;
    // "0" and "000" end here: digits only, but not above 0.
    if (number < 1)
        return QuantityNotWhole;
    // Written only on success; a refusal leaves the caller's variable as it was.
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

namespace
{
// The tick in units of the last decimal (0.2 with one decimal: 2), 0 for no tick.
long long TickUnits(double tick, int decimals)
{
    // Written as a negation so that a NaN tick also counts as no tick.
    if (!(tick > 0.0))
        return 0;
    // Adding 0.5 before floor rounds to the nearest unit; a product landing just below 2 would
    // otherwise be cut to 1.
    return static_cast<long long>(std::floor(ContractPrice(tick, decimals) * std::pow(10.0, decimals) + 0.5));
}
} // namespace

bool IsOrderPriceText(const CString& text, double tick, int decimals)
{
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.GetLength() > OrderPriceMaxLength)
        return false;
    decimals = PriceDecimals(decimals, tick);
    const long long unit = TickUnits(tick, decimals);
    // The price in units of its last allowed decimal, modulo the tick: exact for any length.
    long long remainder = 0;
    // With tick 0.2 and one decimal the unit is 2. "3.4" leaves 3 % 2 = 1, then 14 % 2 = 0 and
    // passes; "3.5" ends with 15 % 2 = 1 and is refused.
    int digits = 0, points = 0, decimalsTyped = 0;
    bool aboveZero = false;
    for (int i = 0; i < trimmed.GetLength(); ++i)
    {
        const wchar_t ch = trimmed[i];
        if (ch == L'.')
        {
            ++points;
            continue;
        }
        if (ch < L'0' || ch > L'9')
            return false;
        ++digits;
        aboveZero = aboveZero || ch != L'0';
        if (points > 0)
            ++decimalsTyped;
        if (unit > 0)
            remainder = (remainder * 10 + (ch - L'0')) % unit;
    }
    // Blank text fails for want of digits and "0.00" for not being above zero, while ".5" and "5."
    // have one point and a digit and get through here.
    if (digits == 0 || points > 1 || !aboveZero || decimalsTyped > decimals)
        return false;
    // Decimals left out count as zeros: "3" with unit 2 stands at remainder 1, and the one missing
    // decimal makes it 10 % 2 = 0.
    for (int i = decimalsTyped; i < decimals && unit > 0; ++i)
        remainder = remainder * 10 % unit;
    return remainder == 0;
}

CString OrderPriceRefusal(double tick, int decimals)
{
    decimals = PriceDecimals(decimals, tick);
    CString number;
    // Both fragments are cut so that the character limit appended below completes the sentence.
    if (decimals > 0)
        number.Format(L"大于0的数字，最多%d位小数、", decimals);
    else
        number = L"大于0的整数，最多";
    CString text;
    if (tick > 0.0)
    {
        CString tickText;
        tickText.Format(L"%.*f", decimals, ContractPrice(tick, decimals));
        text.Format(L"价格必须是最小变动价位%s的整数倍，%s%d个字符。", static_cast<const wchar_t*>(tickText),
                    static_cast<const wchar_t*>(number), OrderPriceMaxLength);
    }
    else
    {
        text.Format(L"价格必须是%s%d个字符。", static_cast<const wchar_t*>(number), OrderPriceMaxLength);
    }
    return text;
}

CString ContractRefusal(const CString& code)
{
    CString trimmed = code;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return L"请选择合约。";
    return L"未找到合约" + code + L"，请重新选择。";
}
