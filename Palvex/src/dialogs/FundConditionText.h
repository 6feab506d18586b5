#pragma once
// The fund-condition table shown by the fund-condition dialog, built without a window: one
// currency column per answer row (at most seven), each headed by that row's currency name, and
// fifteen lines of figures, each cell 14 characters wide.
#include <Orvane/RespAccount.h>

#include <vector>

extern const wchar_t NoFundConditionText[];

// The whole text for the result box; NoFundConditionText for no rows.
CString FormatFundCondition(const std::vector<T_FundConditionInfo>& rows);
