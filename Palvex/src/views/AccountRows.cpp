/*
 * Turns the fund records of main and sub accounts into grid rows of finished texts and colours,
 * followed by totals rows per currency. Both tables share one set of column offsets: a column id
 * is the table's first id plus the offset, and MakeRow subtracts it again to choose the cell.
 * AmountsOf lays the figures out in column order, so one index serves the cells and the sums
 * alike. Account rows also get a key, by which FindAccountRow finds them again after a rebuild.
 */
#include "views/AccountRows.h"

#include <cmath>

const wchar_t BaseCurrencyText[] = L"基币";
const wchar_t TotalsText[] = L"总计";

namespace
{
const UINT LeftFormat = DT_VCENTER | DT_SINGLELINE;

// Column offsets from the first id of a view's table; both views share them.
enum E_AccountColumn
{
    // The order is binding: MakeColumns uses these values as indexes into its titles, and the
    // amounts from ColRiskPer to ColAssetValue must stay contiguous.
    ColNumber = 0, ColAccount, ColName, ColCurrency,
    ColRiskPer, ColCurrentEquity, ColPriorityFunds, ColInferiorFunds, ColSafetyPer, ColAllocatable,
    ColCloseEarn, ColHoldEarn, ColMargin, ColFees, ColFrozen, ColChangeFunds, ColBeforeDayRights,
    ColInitialInvestment, ColAssetValue,
    ColGroup, ColPriAccount, ColRemark
};

const int FirstAmount = ColRiskPer;
// Offsets 4 to 18, so 15 amounts.
const int AmountCount = ColAssetValue - ColRiskPer + 1;
// The main table has 20 columns and takes ids 34 to 53, right up to the sub table's first id 54.
// One more main column would collide with it.
const int MainFirstId = 34;
const int SubFirstId = 54;

// Index 0 is ColRiskPer, index 14 ColAssetValue. The zero start lets a new object serve as an
// empty sum.
struct T_Amounts
{
    double value[AmountCount] = {};
};

template <typename TFund>
T_Amounts AmountsOf(const TFund& f)
{
    T_Amounts a;
    // Must follow the order of E_AccountColumn. A swapped pair still compiles but shows figures
    // under the wrong titles, and a missing last value silently becomes zero.
    const double values[AmountCount] = {f.riskPer, f.currentEquity, f.priorityFunds, f.inferiorFunds, f.safetyPer,
                                        f.allocatableFunds, f.closeEarn, f.holdEarn, f.marginFunds, f.fees,
                                        f.frozenFunds, f.changeFunds, f.beforeDayRights, f.initialInvestment,
                                        f.assetValue};
    for (int i = 0; i < AmountCount; ++i)
        a.value[i] = values[i];
    return a;
}

bool IsDashForNearZero(int column)
{
    return column == ColPriorityFunds || column == ColInferiorFunds || column == ColSafetyPer ||
           column == ColInitialInvestment || column == ColAssetValue;
}

bool IsPercentage(int column)
{
    return column == ColRiskPer || column == ColSafetyPer;
}

bool IsProfit(int column)
{
    return column == ColCloseEarn || column == ColHoldEarn;
}

T_AccountCell AmountCell(int column, double value)
{
    T_AccountCell cell{CString(), NoOwnColor};
    // The limits belong to the dash. In the asset value column 0.000005 gives "-", while 0.004
    // lies outside and is printed as "0.00"; the other columns print "0.00" for both.
    if (IsDashForNearZero(column) && value >= -0.00001 && value <= 0.00001)
        cell.text = L"-";
    else
        cell.text.Format(L"%.2f", value);
    // The colour follows the unrounded value, so a profit of 0.004 reads "0.00" but is still
    // coloured as a gain.
    if (IsProfit(column))
        cell.color = ProfitColor(value);
    return cell;
}

// What a row shows beyond the amounts.
struct T_RowTexts
{
    CString account, name, currency, group, priAccount, remark;
};

std::vector<T_GridColumn> MakeColumns(int firstId, bool sub)
{
    static const wchar_t* const Titles[] = {L"序号", L"主账号", L"账号名称", L"币种", L"风险度 %", L"当前权益",
                                            L"优先资金", L"劣后资金", L"安全度 %", L"可用资金", L"平仓盈亏",
                                            L"持仓盈亏", L"保证金", L"手续费", L"挂单冻结", L"出入金",
                                            L"上日权益", L"期初投入", L"净值", L"组别", L"所属主账号", L"备注"};
    // The main table stops after ColGroup; the owning main account and the remark exist only for
    // sub accounts.
    const int count = sub ? 22 : 20;
    std::vector<T_GridColumn> columns;
    for (int i = 0; i < count; ++i)
    {
        T_GridColumn column{Titles[i], 100, firstId + i, LeftFormat};
        if (sub && i == ColAccount)
            column.title = L"子账号";
        if (i == ColPriAccount)
            column.width = 120;
        columns.push_back(column);
    }
    return columns;
}

// Builds one cell per column, in column order. number is used only in account rows, since a totals
// row shows TotalsText in its place.
T_AccountRow MakeRow(const std::vector<T_GridColumn>& columns, int firstId, int number, const T_RowTexts& texts,
                     const T_Amounts& amounts, bool totals, bool hideFigures)
{
    T_AccountRow row;
    row.totals = totals;
    for (const T_GridColumn& column : columns)
    {
        // Ids 39 and 59 both give offset 5, ColCurrentEquity, in their own tables, and so read
        // amounts.value[1] below.
        const int c = column.id - firstId;
        T_AccountCell cell{CString(), NoOwnColor};
        switch (c)
        {
        case ColNumber:
            if (totals)
                cell.text = TotalsText;
            else
                cell.text.Format(L"%d", number);
            break;
        case ColAccount: cell.text = texts.account; break;
        case ColName: cell.text = texts.name; break;
        case ColCurrency: cell.text = texts.currency; break;
        case ColGroup: cell.text = texts.group; break;
        case ColPriAccount: cell.text = texts.priAccount; break;
        case ColRemark: cell.text = texts.remark; break;
        default:
            if (c >= FirstAmount && c < FirstAmount + AmountCount)
            {
                if (totals && IsPercentage(c))
                    cell.text = L"-";   // a sum of ratios means nothing
                else
                    cell = AmountCell(c, amounts.value[c - FirstAmount]);
            }
            break;
        }
        // Hidden figures leave the row number and the account; a totals row keeps its currency,
        // which tells the totals rows apart (one per currency), and its empty name.
        const bool shown = c == ColNumber || c == ColAccount || (totals && (c == ColName || c == ColCurrency));
        // Done after the cell is filled, and the whole cell is replaced: a profit colour left
        // behind would still tell gain from loss.
        if (hideFigures && !shown)
            cell = T_AccountCell{L"-", NoOwnColor};
        row.cells.push_back(cell);
    }
    return row;
}

// The totals rows: one per currency, in order of first appearance; one row of zeros in the
// base currency when there is no row.
template <typename TFund>
void AppendTotals(std::vector<T_AccountRow>& out, const std::vector<TFund>& funds,
                  const std::vector<T_GridColumn>& columns, int firstId, bool hideFigures)
{
    std::vector<CString> currencies;
    std::vector<T_Amounts> sums;
    for (const TFund& fund : funds)
    {
        size_t i = 0;
        // When the currency is new, the search ends with i at the old size, which is the index the
        // entries added below receive. CNY, USD, CNY gives 0, 1, 0.
        while (i < currencies.size() && currencies[i] != fund.currency)
            ++i;
        if (i == currencies.size())
        {
            currencies.push_back(fund.currency);
            sums.push_back(T_Amounts());
        }
        // The percentages are summed along with the rest; MakeRow shows a dash in their place.
        const T_Amounts amounts = AmountsOf(fund);
        for (int k = 0; k < AmountCount; ++k)
            sums[i].value[k] += amounts.value[k];
    }
    if (currencies.empty())
    {
        currencies.push_back(BaseCurrencyText);
        sums.push_back(T_Amounts());
    }
    for (size_t i = 0; i < currencies.size(); ++i)
    {
        T_RowTexts texts;
        // A single totals row is labelled with the base currency text whatever currency the funds
        // name; from two currencies on, each row bears its own.
        texts.currency = currencies.size() == 1 ? CString(BaseCurrencyText) : currencies[i];
        out.push_back(MakeRow(columns, firstId, 0, texts, sums[i], true, hideFigures));
    }
}
} // namespace

const std::vector<T_GridColumn>& MainAccountColumns()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<T_GridColumn> columns = MakeColumns(MainFirstId, false);
    return columns;
}

const std::vector<T_GridColumn>& SubAccountColumns()
{
    static const std::vector<T_GridColumn> columns = MakeColumns(SubFirstId, true);
    return columns;
}

// Values from -0.00001 to 0.00001 count as zero and get no colour of their own, which keeps
// rounding remains of sums neutral.
COLORREF ProfitColor(double value)
{
    if (value > 0.00001)
        return RGB(246, 1, 0);
    if (value < -0.00001)
        return RGB(0, 153, 1);
    return NoOwnColor;
}

// Main rows are keyed by the numeric account id, sub rows by their account text, so a key is only
// meaningful in the table it came from.
CString MainAccountKey(const T_PrimaryFund& fund)
{
    CString key;
    key.Format(L"%d", fund.accountId);
    return key;
}

std::vector<T_AccountRow> BuildMainAccountRows(const std::vector<T_PrimaryFund>& funds, bool hideFigures)
{
    std::vector<T_AccountRow> rows;
    const std::vector<T_GridColumn>& columns = MainAccountColumns();
    for (size_t i = 0; i < funds.size(); ++i)
    {
        const T_PrimaryFund& f = funds[i];
        T_RowTexts texts{f.account, f.accountName, f.currency, f.groupName, CString(), CString()};
        rows.push_back(MakeRow(columns, MainFirstId, static_cast<int>(i) + 1, texts, AmountsOf(f), false, hideFigures));
        rows.back().key = MainAccountKey(f);
    }
    // Appended after all accounts, so that row i still belongs to funds[i]. Even without funds the
    // result holds one totals row.
    AppendTotals(rows, funds, columns, MainFirstId, hideFigures);
    return rows;
}

std::vector<T_AccountRow> BuildSubAccountRows(const std::vector<T_SubFund>& funds)
{
    std::vector<T_AccountRow> rows;
    const std::vector<T_GridColumn>& columns = SubAccountColumns();
    for (size_t i = 0; i < funds.size(); ++i)
    {
        const T_SubFund& f = funds[i];
        T_RowTexts texts{f.account, f.accountName, f.currency, f.groupName, f.priAccount, f.remark};
        // Sub account rows are always built with their figures shown.
        rows.push_back(MakeRow(columns, SubFirstId, static_cast<int>(i) + 1, texts, AmountsOf(f), false, false));
        rows.back().key = f.account;
    }
    AppendTotals(rows, funds, columns, SubFirstId, false);
    return rows;
}

// Returns the index of the first account row with this key, or -1. Totals rows are passed over, as
// they stand for no account and have no key set.
int FindAccountRow(const std::vector<T_AccountRow>& rows, const CString& key)
{
    if (key.IsEmpty())
        return -1;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (!rows[i].totals && rows[i].key == key)
            return static_cast<int>(i);
    }
    return -1;
}
