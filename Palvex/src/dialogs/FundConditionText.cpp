/*
 * Builds the fund-condition table as one string: a heading row of currency labels, a rule, one
 * line for each entry of Lines with a cell per answer row, and a closing rule. Labels are padded
 * by display width, since Chinese characters take two places, while the figures are plain digits
 * that the format itself can pad.
 */
#include "dialogs/FundConditionText.h"

#include <algorithm>

const wchar_t NoFundConditionText[] = L"未查询到相应的资金状况信息。";

namespace
{
const size_t MaxColumns = 7;
const int CellWidth = 14;
// Fixed: the rule does not grow or shrink with the number of columns.
const int SeparatorLength = 67;

struct T_FundLine
{
    const wchar_t* title;
    double T_FundConditionInfo::*field;
};

// Printed in this order. Each title fills 15 places before its bar (汇率 takes 4, so 11 blanks
// follow), matching the 15 blanks that open the heading row.
const T_FundLine Lines[] = {
    {L"汇率           |", &T_FundConditionInfo::rate},
    {L"当前权益       |", &T_FundConditionInfo::currentEquity},
    {L"上日权益       |", &T_FundConditionInfo::equityLastday},
    {L"可用资金       |", &T_FundConditionInfo::allocatableFunds},
    {L"平仓盈亏       |", &T_FundConditionInfo::profitCloseHistory},
    {L"持仓盈亏       |", &T_FundConditionInfo::profitFloat},
    {L"手续费         |", &T_FundConditionInfo::feeToday},
    {L"保证金         |", &T_FundConditionInfo::margin},
    {L"冻结保证金     |", &T_FundConditionInfo::marginFrozen},
    {L"冻结手续费     |", &T_FundConditionInfo::feeFrozen},
    {L"入金           |", &T_FundConditionInfo::fundInToday},
    {L"出金           |", &T_FundConditionInfo::fundOutToday},
    {L"期初投入       |", &T_FundConditionInfo::initialInvestment},
    {L"信用额度       |", &T_FundConditionInfo::lineOfCredit},
    {L"风险度         |", &T_FundConditionInfo::riskLevel},
};

// Columns a text takes in a fixed-width font: Chinese characters take two.
int DisplayWidth(const CString& text)
{
    int width = 0;
    // "USD" gives 3, "人民币" gives 6.
    for (int i = 0; i < text.GetLength(); ++i)
        width += text[i] >= 0x1100 ? 2 : 1;
    return width;
}

CString PadLeft(const CString& text, int width)
{
    // "人民币" in a width of 14 gets 8 blanks. A text already too wide comes back uncut and pushes
    // the later columns right.
    const int pad = width - DisplayWidth(text);
    return pad > 0 ? CString(L' ', pad) + text : text;
}

CString Separator()
{
    return CString(static_cast<wchar_t>(0x2500), SeparatorLength) + L"\n";
}
} // namespace

CString FormatFundCondition(const std::vector<T_FundConditionInfo>& rows)
{
    if (rows.empty())
        return NoFundConditionText;
    // Rows after the seventh are left out.
    const size_t columns = std::min(rows.size(), MaxColumns);
    CString text = L"\n\n" + CString(L' ', 15) + L"|";
    for (size_t c = 0; c < columns; ++c)
    {
        const CString label = rows[c].currencyName.IsEmpty() ? rows[c].currency : rows[c].currencyName;
        text += PadLeft(label, CellWidth) + (c + 1 == columns ? L"\n" : L"|");
    }
    text += Separator();
    for (const T_FundLine& line : Lines)
    {
        text += line.title;
        for (size_t c = 0; c < columns; ++c)
        {
            CString number;
            number.Format(L"%.2f", rows[c].*line.field);
            CString cell;
            cell.Format(c + 1 == columns ? L"%14s\n" : L"%14s|", static_cast<const wchar_t*>(number));
            text += cell;
        }
    }
    text += Separator();
    return text;
}
