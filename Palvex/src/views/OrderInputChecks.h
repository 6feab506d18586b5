#pragma once
// What the operator types into an order, checked the same way in the order panel (volume, price)
// and in the position-correction dialog (quantity, price).
#include <fw/String.h>

enum E_QuantityCheck
{
    QuantityOk = 0,
    QuantityNotWhole,   // not a whole number above 0
    QuantityTooLarge,   // more than the service's 32-bit integer holds
};

// A volume or quantity as typed: digits only (blanks around them allowed), at least 1 and at
// most 2147483647; value is set when the check passes.
E_QuantityCheck CheckQuantityText(const CString& text, int& value);

// What the operator is told for a refused quantity ("数量必须是正整数。",
// "数量太大，不能超过2147483647。"); empty for QuantityOk.
CString QuantityRefusal(E_QuantityCheck check);

// A price as typed: a plain decimal (digits with at most one point, blanks around it allowed)
// above 0. Signs, exponents and "1.2.3" are refused.
bool IsOrderPriceText(const CString& text);

// What the operator is told for a refused price.
extern const wchar_t OrderPriceRefusal[]; // "价格必须是大于0的数字。"
