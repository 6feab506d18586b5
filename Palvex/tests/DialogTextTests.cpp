// The fund-condition table and the answer turns of the query dialogs.
#include "dialogs/FundConditionText.h"
#include "dialogs/RequestTurn.h"

#include <fwtest/Text.h>
#include <gtest/gtest.h>

#include <sstream>

using fwtest::Utf8;

namespace
{
// One base fills two cells of opposite sign: 1000 gives an equity of 1000 and a risk level of
// -1000, so a single row covers both signs.
T_FundConditionInfo Currency(const wchar_t* code, const wchar_t* name, double base)
{
    T_FundConditionInfo row;
    row.currency = code;
    row.currencyName = name;
    row.rate = 1;
    row.currentEquity = base;
    row.riskLevel = -base;
    return row;
}

// Splits at each line feed and drops it. A line feed at the very end adds no empty last line, so
// back() is the last line with text.
std::vector<std::wstring> Lines(const CString& text)
{
    std::vector<std::wstring> lines;
    std::wstringstream in{std::wstring(static_cast<const wchar_t*>(text))};
    std::wstring line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}
} // namespace

TEST(FundCondition, NoRowsSaysSo)
{
    EXPECT_EQ("未查询到相应的资金状况信息。", Utf8(FormatFundCondition({})));
}

TEST(FundCondition, SevenColumnsLabelledFromTheRows)
{
    // The rows come in the service's order, not the header's old fixed order.
    const wchar_t* names[] = {L"人民币", L"美元", L"港元", L"欧元", L"日元", L"英镑", L"基币", L"澳元"};
    std::vector<T_FundConditionInfo> rows;
    for (int i = 0; i < 8; ++i)
        rows.push_back(Currency(L"X", names[i], 1000 * (i + 1)));
    const CString text = FormatFundCondition(rows);
    const std::vector<std::wstring> lines = Lines(text);
    // Two empty lines, the header, a rule, fifteen figure rows and the closing rule make 20, so
    // the figure rows are lines[4] to lines[18].
    ASSERT_EQ(2u + 1 + 1 + 15 + 1, lines.size());
    EXPECT_TRUE(lines[0].empty() && lines[1].empty());
    const std::wstring& header = lines[2];
    EXPECT_EQ(0u, header.find(std::wstring(15, L' ') + L"|"));
    EXPECT_LT(header.find(L"人民币"), header.find(L"美元"));
    EXPECT_LT(header.find(L"英镑"), header.find(L"基币"));
    EXPECT_EQ(std::wstring::npos, header.find(L"澳元")) << "an eighth row is not shown";
    EXPECT_EQ(std::wstring(67, wchar_t(0x2500)), lines[3]);
    EXPECT_EQ(std::wstring(67, wchar_t(0x2500)), lines.back());

    const std::wstring& equity = lines[5];
    EXPECT_EQ(0u, equity.find(L"当前权益       |"));
    const std::wstring cells = equity.substr(std::wstring(L"当前权益       |").size());
    // Each cell takes 14 characters plus a bar, except that the last has no bar: 7 * 15 - 1 = 104.
    EXPECT_EQ(7u * 15 - 1, cells.size()) << "seven cells of 14, six bars";
    EXPECT_EQ(L"       1000.00|       2000.00|", cells.substr(0, 30));
    // The last figure row. Skipping the label's bar and taking 15 characters gives the first cell
    // with its own bar.
    EXPECT_EQ(L"      -1000.00|", lines[18].substr(lines[18].find(L'|') + 1, 15)) << "风险度, a negative value";
}

TEST(FundCondition, FewerRowsGiveFewerColumns)
{
    const CString text = FormatFundCondition({Currency(L"USD", L"", -1234.5), Currency(L"CNY", L"人民币", 1)});
    const std::vector<std::wstring> lines = Lines(text);
    // As many lines as with seven currencies: fewer rows narrow the table but do not shorten it.
    ASSERT_EQ(20u, lines.size());
    EXPECT_NE(std::wstring::npos, lines[2].find(L"USD")) << "a row without a name shows its code";
    EXPECT_NE(std::wstring::npos, lines[2].find(L"人民币"));
    EXPECT_EQ(L"当前权益       |      -1234.50|          1.00", lines[5]);
}

TEST(RequestTurn, AnswerMatchesOnlyItsOwnTicket)
{
    // The counts belong to the class, not to an object, so the exact tickets 1 and 2 below need a
    // fresh start.
    CRequestTurn::Reset();
    // A first dialog sends and closes before its answer; the next dialog sends for another account.
    const long first = CRequestTurn::TakeTicket(112);
    const long second = CRequestTurn::TakeTicket(112);
    EXPECT_EQ(1, first);
    EXPECT_EQ(2, second);
    // Seen counts one more answer of the type and returns that count. The first call gives 1 while
    // the second dialog holds ticket 2, so that dialog must keep waiting; the next call gives 2
    // and matches.
    EXPECT_NE(second, CRequestTurn::Seen(112)) << "the first answer belongs to the first request";
    EXPECT_EQ(second, CRequestTurn::Seen(112));
    // Reading the count does not advance it.
    EXPECT_EQ(2, CRequestTurn::LastSeen(112));
    EXPECT_EQ(0, CRequestTurn::LastSeen(114)) << "types are counted apart";
    CRequestTurn::Reset();
    EXPECT_EQ(0, CRequestTurn::LastSeen(112));
}
