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

// The longest price text the operator may type: longer ones cannot be read whole in the box.
const int OrderPriceMaxLength = 20;

// A price as typed for a contract: a plain decimal (digits with at most one point, blanks
// around it allowed) above 0, of at most OrderPriceMaxLength characters, with no more decimals
// than the contract's (PriceDecimals of decimals and tick) and a whole number of ticks (no tick
// check for a tick of 0 or less). Signs, exponents and "1.2.3" are refused.
bool IsOrderPriceText(const CString& text, double tick, int decimals);

// What the operator is told for a refused price: the rule, naming the contract's tick.
CString OrderPriceRefusal(double tick, int decimals);

// What the operator is told for an order whose code names no contract ("未找到合约X，请重新选择。"),
// or for no code at all ("请选择合约。").
CString ContractRefusal(const CString& code);
