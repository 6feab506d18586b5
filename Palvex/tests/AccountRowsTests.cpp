// The account views' rows from answers: texts, dashes, totals per currency, profit colours,
// the hidden-figures level and the row keys the selection follows.
#include "views/AccountRows.h"

#include <fwtest/Text.h>
#include <gtest/gtest.h>

using fwtest::Utf8;

namespace
{
// Column positions of both tables.
enum
{
    // Only the columns these tests read are named. The main table ends at Group, column 19;
    // PriAccount and Remark exist only in the sub-account table.
    Number = 0, Account = 1, Name = 2, Currency = 3, RiskPer = 4, Equity = 5, Priority = 6, Safety = 8,
    CloseEarn = 10, HoldEarn = 11, Initial = 17, Group = 19, PriAccount = 20, Remark = 21
};

// Safety is set to half the risk, so one argument fills both percentage columns. The priority
// funds and hold profit are not set here; tests that need them assign them afterwards.
T_PrimaryFund Primary(const wchar_t* account, int id, const wchar_t* currency, double equity, double risk,
                      double closeEarn)
{
    T_PrimaryFund f;
    f.account = account;
    f.accountName = CString(L"名") + account;
    f.currency = currency;
    f.currentEquity = equity;
    f.riskPer = risk;
    f.safetyPer = risk / 2;
    f.closeEarn = closeEarn;
    f.groupName = L"一组";
    f.accountId = id;
    return f;
}

// Uses at(), so a row with too few cells throws and fails the test instead of reading past the
// end.
std::string Text(const T_AccountRow& row, int column)
{
    return Utf8(row.cells.at(column).text);
}
} // namespace

TEST(AccountRows, TableShapes)
{
    ASSERT_EQ(20u, MainAccountColumns().size());
    ASSERT_EQ(22u, SubAccountColumns().size());
    EXPECT_EQ("主账号", Utf8(MainAccountColumns()[1].title));
    EXPECT_EQ("子账号", Utf8(SubAccountColumns()[1].title));
    EXPECT_EQ(120, SubAccountColumns()[20].width);
    // From 34, the first main column's id, to 75, the last sub-account column's id, there are 42
    // ids, exactly as many as the 20 and 22 columns together.
    EXPECT_EQ(34, MainAccountColumns()[0].id);
    EXPECT_EQ(75, SubAccountColumns()[21].id);
}

TEST(AccountRows, ThreeAccountsOfOneCurrencyNumberedThenTotals)
{
    const std::vector<T_PrimaryFund> funds = {Primary(L"A1", 11, L"CNY", 100.5, 10, 5),
                                              Primary(L"A2", 12, L"CNY", 200, 20, -7.25),
                                              Primary(L"A3", 13, L"CNY", 0, 30, 0)};
    const std::vector<T_AccountRow> rows = BuildMainAccountRows(funds, false);
    ASSERT_EQ(4u, rows.size());
    const char* numbers[] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(numbers[i], Text(rows[i], Number));
        EXPECT_FALSE(rows[i].totals);
        EXPECT_EQ(20u, rows[i].cells.size());
    }
    EXPECT_EQ("A2", Text(rows[1], Account));
    EXPECT_EQ("名A2", Text(rows[1], Name));
    EXPECT_EQ("0.00", Text(rows[2], Equity)) << "a zero amount is shown, not dashed";
    EXPECT_EQ("-", Text(rows[2], Priority)) << "dash for near zero";
    EXPECT_EQ("-7.25", Text(rows[1], CloseEarn)) << "the minus sign stays";

    const T_AccountRow& totals = rows[3];
    EXPECT_TRUE(totals.totals);
    // The empty key keeps the totals row out of the selection that FindAccountRow restores.
    EXPECT_TRUE(totals.key.IsEmpty());
    EXPECT_EQ("总计", Text(totals, Number));
    EXPECT_EQ("", Text(totals, Account));
    EXPECT_EQ("", Text(totals, Name));
    EXPECT_EQ("基币", Text(totals, Currency));
    EXPECT_EQ("300.50", Text(totals, Equity));
    EXPECT_EQ("-2.25", Text(totals, CloseEarn));
    EXPECT_EQ("-", Text(totals, RiskPer)) << "percentages are not added";
    EXPECT_EQ("-", Text(totals, Safety));
    EXPECT_EQ("", Text(totals, Group));
}

TEST(AccountRows, DashForNearZeroOnlyInItsColumns)
{
    struct Case
    {
        double value;
        const char* priority;   // a dashed column
        const char* equity;     // a plain amount column
    } cases[] = {
        {0.000004, "-", "0.00"}, {-0.00001, "-", "-0.00"}, {0.00002, "0.00", "0.00"}, {-12.5, "-12.50", "-12.50"},
    };
    for (const Case& c : cases)
    {
        T_PrimaryFund f = Primary(L"A", 1, L"CNY", c.value, 0, 0);
        f.priorityFunds = c.value;
        const std::vector<T_AccountRow> rows = BuildMainAccountRows({f}, false);
        EXPECT_EQ(c.priority, Text(rows[0], Priority)) << c.value;
        EXPECT_EQ(c.equity, Text(rows[0], Equity)) << c.value;
    }
}

// Two USD accounts with a CNY account between them must give separate sums: 10 + 5 = 15.00 for USD
// and 1000.00 for CNY. The totals rows follow the order in which the currencies first appear, so
// USD comes first.
TEST(AccountRows, TotalsNeverMixCurrencies)
{
    const std::vector<T_SubFund> funds = [] {
        std::vector<T_SubFund> out(3);
        const wchar_t* currencies[] = {L"USD", L"CNY", L"USD"};
        const double equities[] = {10, 1000, 5};
        for (int i = 0; i < 3; ++i)
        {
            out[i].account.Format(L"S%d", i);
            out[i].currency = currencies[i];
            out[i].currentEquity = equities[i];
            out[i].priAccount = L"A1";
            out[i].remark = L"备";
        }
        return out;
    }();
    const std::vector<T_AccountRow> rows = BuildSubAccountRows(funds);
    ASSERT_EQ(5u, rows.size()) << "three accounts and one totals row per currency";
    EXPECT_EQ("A1", Text(rows[0], PriAccount));
    EXPECT_EQ("备", Text(rows[0], Remark));
    EXPECT_TRUE(rows[3].totals);
    EXPECT_EQ("USD", Text(rows[3], Currency));
    EXPECT_EQ("15.00", Text(rows[3], Equity));
    EXPECT_EQ("CNY", Text(rows[4], Currency));
    EXPECT_EQ("1000.00", Text(rows[4], Equity));
    EXPECT_EQ("", Text(rows[4], PriAccount));
}

// An empty answer still gives a totals row. Its equity reads 0.00 because that column shows zeros,
// while the initial amount is one of the columns that turn zero into a dash.
TEST(AccountRows, NoRowsGivesOneTotalsRowOfZeros)
{
    const std::vector<T_AccountRow> rows = BuildSubAccountRows({});
    ASSERT_EQ(1u, rows.size());
    EXPECT_TRUE(rows[0].totals);
    EXPECT_EQ("总计", Text(rows[0], Number));
    EXPECT_EQ("基币", Text(rows[0], Currency));
    EXPECT_EQ("0.00", Text(rows[0], Equity));
    EXPECT_EQ("-", Text(rows[0], Initial));
}

// A gain of 3.5 and a loss of 1 must get different colours, while the equity and a profit of
// exactly zero get none of their own. With a single account, the totals row sums to the same gain
// and so has the same colour.
TEST(AccountRows, ProfitColoursBySign)
{
    T_PrimaryFund f = Primary(L"A", 1, L"CNY", 1, 0, 3.5);
    f.holdEarn = -1;
    const std::vector<T_AccountRow> rows = BuildMainAccountRows({f}, false);
    EXPECT_EQ(RGB(246, 1, 0), rows[0].cells[CloseEarn].color);
    EXPECT_EQ(RGB(0, 153, 1), rows[0].cells[HoldEarn].color);
    EXPECT_EQ(static_cast<COLORREF>(NoOwnColor), rows[0].cells[Equity].color);
    EXPECT_EQ(RGB(246, 1, 0), rows[1].cells[CloseEarn].color) << "the totals row too";
    EXPECT_EQ(static_cast<COLORREF>(NoOwnColor), ProfitColor(0));
}

// The second argument of BuildMainAccountRows hides the figures: every column from Name to the
// last one turns into a dash. The blank name in the totals row stays blank.
TEST(AccountRows, HiddenFiguresShowNumberAndAccountOnly)
{
    const std::vector<T_AccountRow> rows = BuildMainAccountRows({Primary(L"A9", 9, L"CNY", 50, 1, 2)}, true);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("1", Text(rows[0], Number));
    EXPECT_EQ("A9", Text(rows[0], Account));
    for (int c = Name; c < 20; ++c)
        EXPECT_EQ("-", Text(rows[0], c)) << "column " << c;
    // The profit of 2 would otherwise be coloured as a gain, and the colour would give away the
    // sign of the hidden figure.
    EXPECT_EQ(static_cast<COLORREF>(NoOwnColor), rows[0].cells[CloseEarn].color);
    EXPECT_EQ("总计", Text(rows[1], Number));
    EXPECT_EQ("", Text(rows[1], Name));
    EXPECT_EQ("-", Text(rows[1], Equity));
    EXPECT_EQ("基币", Text(rows[1], Currency)) << "the totals row names what it totals";
}

// Hiding the figures must not merge the totals: CNY, USD, CNY still gives a CNY row at index 3 and
// a USD row at index 4. Their currency stays readable, and the dashes begin at RiskPer.
TEST(AccountRows, HiddenFiguresKeepOneTotalsRowPerCurrency)
{
    const std::vector<T_PrimaryFund> funds = {Primary(L"A1", 1, L"CNY", 10, 1, 2), Primary(L"A2", 2, L"USD", 20, 1, 2),
                                              Primary(L"A3", 3, L"CNY", 30, 1, 2)};
    const std::vector<T_AccountRow> rows = BuildMainAccountRows(funds, true);
    ASSERT_EQ(5u, rows.size()) << "three accounts and one totals row per currency";
    const char* currencies[] = {"CNY", "USD"};
    for (int i = 0; i < 2; ++i)
    {
        const T_AccountRow& totals = rows[3 + i];
        EXPECT_TRUE(totals.totals) << i;
        EXPECT_EQ("总计", Text(totals, Number)) << i;
        EXPECT_EQ(currencies[i], Text(totals, Currency)) << i;
        EXPECT_EQ("", Text(totals, Name)) << i;
        for (int c = RiskPer; c < 20; ++c)
            EXPECT_EQ("-", Text(totals, c)) << i << ", column " << c;
    }
    EXPECT_EQ("-", Text(rows[0], Currency)) << "an account row shows no more than before";
}

// A main account's key is its id as text, so the selection of A2 is kept as "12" and looked up
// again in the rows of the next answer. A key that is no longer there gives -1.
TEST(AccountRows, KeysFollowTheAccountWhenRowsReorder)
{
    std::vector<T_PrimaryFund> funds = {Primary(L"A1", 11, L"CNY", 1, 0, 0), Primary(L"A2", 12, L"CNY", 1, 0, 0)};
    std::vector<T_AccountRow> rows = BuildMainAccountRows(funds, false);
    const CString selected = rows[1].key;
    EXPECT_EQ("12", Utf8(selected));

    // The next answer lists a new account first and the rest reversed.
    funds = {Primary(L"A0", 10, L"CNY", 1, 0, 0), Primary(L"A2", 12, L"CNY", 1, 0, 0),
             Primary(L"A1", 11, L"CNY", 1, 0, 0)};
    rows = BuildMainAccountRows(funds, false);
    EXPECT_EQ(1, FindAccountRow(rows, selected));
    EXPECT_EQ(-1, FindAccountRow(rows, L"99"));
    EXPECT_EQ(-1, FindAccountRow(rows, L"")) << "a totals row is never found by key";

    // Sub-accounts are keyed by the account text itself, so S1 is found at index 1, where the
    // answer placed it.
    std::vector<T_SubFund> subs(2);
    subs[0].account = L"S2";
    subs[1].account = L"S1";
    EXPECT_EQ(1, FindAccountRow(BuildSubAccountRows(subs), L"S1"));
}
