/*
 * Builds the settlement bill as one fixed-width text and prepares it for saving. FormatTradeBill
 * puts the note and the heading first, then calls one section function per list and hands each the
 * same byMarket flag, which picks between paired fields of a row. The sections assemble their
 * lines from Cell, which pads by display columns and not by character count. For saving,
 * BillFileText evens out the line ends and WriteBillFile then writes them as they are.
 */
#include "dialogs/TradeBillText.h"

#include <share/TextCoding.h>

#include <cstdio>

const wchar_t NoTradeBillText[] = L"指定的结算单不存在";

namespace
{
const wchar_t BillNote[] =
    L"逐笔与盯市结算单的区别: \r\n1.盯市结算时，每日收盘后按结算价计算持仓盈亏并计入当日结存，次日的持仓盈亏按前一日的结算价计算，"
    L"逐笔结算时持仓盈亏不计入当日结存，次日持仓盈亏仍按开仓价计算；\r\n2.盯市结算时，当日结存就是账户权益；"
    L"逐笔结算时当日结存加上持仓盈亏才是账户权益；\r\n3.盯市结算时，平仓和持仓盈亏都按前一日结算价计算；"
    L"逐笔结算时，平仓和持仓盈亏都按开仓价计算。\r\n\r\n两种结算方式只是记账方式不同，账户权益不受影响";

const int FundCellWidth = 16;
const int ExchangeWidth = 12;

// The length counts characters, not columns. DisplayWidth would count each 0x2500 as two, so a
// separator of 76 stands for 152 columns.
CString Separator(int length)
{
    return CString(static_cast<wchar_t>(0x2500), length) + L"\n";
}

// Columns a text takes in a fixed-width font: Chinese characters take two.
int DisplayWidth(const CString& text)
{
    int width = 0;
    // Units from 0x1100 upwards count double, so "沪深300" takes 2 + 2 + 3 = 7 columns.
    for (int i = 0; i < text.GetLength(); ++i)
        width += text[i] >= 0x1100 ? 2 : 1;
    return width;
}

CString PadLeft(const CString& text, int width)
{
    const int pad = width - DisplayWidth(text);
    // "买入" in a width of 6 gets two spaces, since 6 - 4 = 2. A text wider than its column is kept
    // whole and not cut, which pushes the rest of the line to the right.
    return pad > 0 ? CString(L' ', pad) + text : text;
}

// A cell: the text right-aligned in width columns, then the end ("|" or a line feed).
CString Cell(const CString& text, int width, const wchar_t* end = L"|")
{
    return PadLeft(text, width) + end;
}

CString Number(double value, int decimals)
{
    CString text;
    text.Format(L"%.*f", decimals, value);
    return text;
}

CString Whole(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}

CString Direction(const CString& direction)
{
    // Only "S" shows as a sale; any other value, the empty one included, shows as a purchase.
    return Cell(direction == L"S" ? L"卖" : L"买", 5);
}

// The figure counts rows, not lots: two deals of 5 lots each give 2.
CString Count(size_t rows)
{
    CString text;
    text.Format(L"共   %d条\n", static_cast<int>(rows));
    return text;
}

// One line of the fund table: the title already padded, the T_BillFundInfo member to read in each
// settlement mode, and the decimals to print. Holding member pointers instead of values lets the
// same table serve every currency row.
struct T_FundLine
{
    const wchar_t* title;
    double T_BillFundInfo::*byTrade;
    double T_BillFundInfo::*byMarket;
    int decimals;
};

// The order here is the order of printing. A figure that does not depend on the settlement mode
// names the same member twice, as feeAll does. Each title is padded by hand to 15 columns before
// its bar, matching the 15 spaces that open the currency heading line, so a new title has to keep
// that width.
const T_FundLine FundLines[] = {
    {L"汇率           |", &T_BillFundInfo::currencyRate, &T_BillFundInfo::currencyRate, 6},
    {L"上日结存       |", &T_BillFundInfo::beginInterestByTrade, &T_BillFundInfo::beginInterestByMarket, 2},
    {L"当日结存       |", &T_BillFundInfo::finalInterestByTrade, &T_BillFundInfo::finalInterestByMarket, 2},
    {L"用户权益       |", &T_BillFundInfo::customerInterest, &T_BillFundInfo::customerInterest, 2},
    {L"可用资金       |", &T_BillFundInfo::enableBalance, &T_BillFundInfo::enableBalance, 2},
    {L"出入金         |", &T_BillFundInfo::moneyInOut, &T_BillFundInfo::moneyInOut, 2},
    {L"手续费         |", &T_BillFundInfo::feeAll, &T_BillFundInfo::feeAll, 2},
    {L"保证金占用     |", &T_BillFundInfo::holdMargin, &T_BillFundInfo::holdMargin, 2},
    {L"平仓浮动盈亏   |", &T_BillFundInfo::closeEarnByTrade, &T_BillFundInfo::closeEarnByMarket, 2},
    {L"持仓浮动盈亏   |", &T_BillFundInfo::holdEarnByTrade, &T_BillFundInfo::holdEarnByMarket, 2},
    {L"总盈亏         |", &T_BillFundInfo::earnAllByTrade, &T_BillFundInfo::earnAllByMarket, 2},
    {L"风险度         |", &T_BillFundInfo::riskDegree, &T_BillFundInfo::riskDegree, 2},
};

// One column per fund row, headed by that row's currency (the answer decides which currencies
// there are and in what order); the last cell of a line ends it.
CString FundSection(const std::vector<T_BillFundInfo>& rows, bool byMarket)
{
    CString text = L"资金状况\n" + Separator(67);
    text += CString(L' ', 15) + L"|";
    for (size_t c = 0; c < rows.size(); ++c)
    {
        // The currency code stands in when the row carries no name.
        const CString label = rows[c].currencyName.IsEmpty() ? rows[c].currencyCode : rows[c].currencyName;
        text += Cell(label, FundCellWidth, c + 1 == rows.size() ? L"\n" : L"|");
    }
    // Without rows no cell supplies the line feed, so it is added here and again after each title
    // below.
    if (rows.empty())
        text += L"\n";
    text += Separator(67);
    for (const T_FundLine& line : FundLines)
    {
        text += line.title;
        for (size_t c = 0; c < rows.size(); ++c)
        {
            // Chooses the member pointer for the mode, then applies it to this currency's row: the
            // second line of the table reads beginInterestByMarket when byMarket is set, else
            // beginInterestByTrade.
            const double value = rows[c].*(byMarket ? line.byMarket : line.byTrade);
            text += Cell(Number(value, line.decimals), FundCellWidth, c + 1 == rows.size() ? L"\n" : L"|");
        }
        if (rows.empty())
            text += L"\n";
    }
    return text + Separator(67) + L"\n\n";
}

CString DealSection(const std::vector<T_BillDealInfo>& rows, bool byMarket)
{
    CString text = L"成交记录\n" + Separator(76);
    text += L"成交日期  | 成交时间 |   交易所   |     合约     | 买卖 | 开平 |   成交价   | 手数 |    成交额     |   手续费   | 平仓浮动盈亏 |   成交序号\n";
    text += Separator(76);
    for (const T_BillDealInfo& row : rows)
    {
        text += Cell(row.dealDate, 10) + Cell(row.dealTime, 10) + Cell(row.exchangeName, ExchangeWidth);
        text += Cell(row.contractCode, 14) + Direction(row.direction);
        // Build type 1 alone means an opening; every other value prints as a closing.
        text += Cell(row.buildType == 1 ? L"开仓" : L"平仓", 4);
        text += Cell(Number(row.dealPrice, 4), 12) + Cell(Whole(row.dealVolume), 6);
        text += Cell(Number(row.dealAmount, 2), 15) + Cell(Number(row.dealFee, 2), 12);
        // The one column of this section that depends on the settlement mode.
        text += Cell(Number(byMarket ? row.closeEarnByMarket : row.closeEarnByTrade, 2), 14);
        text += Cell(row.systemNo, 22, L"\n");
    }
    return text + Count(rows.size()) + Separator(76) + L"\n\n";
}

CString CloseSection(const std::vector<T_BillCloseInfo>& rows, bool byMarket)
{
    CString text = L"平仓明细\n" + Separator(71);
    text += L"平仓日期  | 平仓时间 |   交易所   |     合约     | 买卖 |   成交价   | 手数 | 开仓日期 | 开仓时间 |   开仓价   |   昨结算   |   平仓浮动盈亏\n";
    text += Separator(71);
    for (const T_BillCloseInfo& row : rows)
    {
        // Cells have to be appended in the order of the heading text above, as nothing else ties a
        // value to its column.
        text += Cell(row.closeDate, 10) + Cell(row.closeTime, 10) + Cell(row.exchangeName, ExchangeWidth);
        text += Cell(row.contractCode, 14) + Direction(row.direction);
        text += Cell(Number(row.dealPrice, 4), 12) + Cell(Whole(row.dealVolume), 6);
        text += Cell(row.openDate, 10) + Cell(row.openTime, 10);
        text += Cell(Number(row.openPrice, 4), 12) + Cell(Number(row.lastSettlePrice, 4), 12);
        text += Cell(Number(byMarket ? row.closeEarnByMarket : row.closeEarnByTrade, 2), 15, L"\n");
    }
    return text + Count(rows.size()) + Separator(71) + L"\n\n";
}

CString HoldDetailSection(const std::vector<T_BillHoldDetailInfo>& rows, bool byMarket)
{
    CString text = L"持仓明细\n" + Separator(62);
    text += L"   交易所   |     合约     | 买卖 | 手数 |   开仓价   | 开仓日期 |   昨结算   |   结算价   | 持仓浮动盈亏 |   保证金\n";
    text += Separator(62);
    for (const T_BillHoldDetailInfo& row : rows)
    {
        text += Cell(row.exchangeName, ExchangeWidth) + Cell(row.contractCode, 14) + Direction(row.direction);
        text += Cell(Whole(row.holdVolume), 6) + Cell(Number(row.openPrice, 4), 12) + Cell(row.openDay, 10);
        text += Cell(Number(row.lastSettlePrice, 4), 12) + Cell(Number(row.settlePrice, 4), 12);
        text += Cell(Number(byMarket ? row.holdEarnByMarket : row.holdEarnByTrade, 2), 14);
        // The line feed replaces the usual bar because this is the last column.
        text += Cell(Number(row.holdMargin, 2), 15, L"\n");
    }
    return text + Count(rows.size()) + Separator(62) + L"\n\n";
}

CString HoldSummarySection(const std::vector<T_BillHoldTotalInfo>& rows, bool byMarket)
{
    CString text = L"持仓汇总\n" + Separator(63);
    text += L"   交易所   |     合约     | 买持 |   买均价   | 卖持 |   卖均价   |   昨结算   |   结算价   | 持仓浮动盈亏 |   保证金占用\n";
    text += Separator(63);
    for (const T_BillHoldTotalInfo& row : rows)
    {
        text += Cell(row.exchangeName, ExchangeWidth) + Cell(row.contractCode, 14);
        text += Cell(Whole(row.holdVolumeBuy), 6);
        // Here the mode selects the average price as well as the floating profit further on: the
        // holdPriceAvg fields by market, the openPriceAvg fields by trade. Averages print with two
        // decimals, settlement prices with four.
        text += Cell(Number(byMarket ? row.holdPriceAvgBuy : row.openPriceAvgBuy, 2), 12);
        text += Cell(Whole(row.holdVolumeSell), 6);
        text += Cell(Number(byMarket ? row.holdPriceAvgSell : row.openPriceAvgSell, 2), 12);
        text += Cell(Number(row.lastSettlePrice, 4), 12) + Cell(Number(row.settlePrice, 4), 12);
        text += Cell(Number(byMarket ? row.holdEarnByMarket : row.holdEarnByTrade, 2), 14);
        text += Cell(Number(row.holdMargin, 2), 15, L"\n");
    }
    return text + Count(rows.size()) + Separator(63) + L"\n\n";
}
} // namespace

bool IsTradeBillEmpty(const CRespQueryTradeBill& bill)
{
    return bill.fundList.empty() && bill.holdSummaryList.empty() && bill.dealList.empty() &&
           bill.holdDetailsList.empty() && bill.closeDetailsList.empty();
}

CString FormatTradeBill(const CRespQueryTradeBill& bill, bool byMarket, const T_BillHeading& heading)
{
    if (IsTradeBillEmpty(bill))
        return NoTradeBillText;
    CString text = L"\n\n";
    // The note has CR LF pairs inside, while the lines added around it end in a bare line feed;
    // BillFileText makes them uniform for the file.
    text += BillNote;
    text += L"\n交易结算单";
    text += byMarket ? L"（盯市）" : L"（逐笔）";
    text += L"\n" + Separator(67);
    text += L"客户号：" + heading.customerNo + L"\t\t\t\t" + L"客户名称：" + heading.customerName + L"\n";
    text += L"日  期：" + heading.dateText + L"\n\n\n";
    // All five sections appear even when only one list has rows. An empty list leaves its headings
    // and, except in the fund section, a count of 0.
    text += FundSection(bill.fundList, byMarket);
    text += DealSection(bill.dealList, byMarket);
    text += CloseSection(bill.closeDetailsList, byMarket);
    text += HoldDetailSection(bill.holdDetailsList, byMarket);
    text += HoldSummarySection(bill.holdSummaryList, byMarket);
    text += L"制表日期: " + heading.dateText + L"\n";
    return text;
}

std::vector<CString> BillMonthList(int year, int month)
{
    std::vector<CString> months;
    for (int i = 0; i < 12; ++i)
    {
        CString text;
        text.Format(L"%04d%02d", year, month);
        months.push_back(text);
        // Stepping back from January leads to December of the year before: 2024 and 2 give 202402,
        // 202401, 202312 and so on down to 202303. The month passed in must be 1 to 12, because it
        // is printed before this test.
        if (--month < 1)
        {
            month = 12;
            --year;
        }
    }
    return months;
}

CString BillFileName(bool monthly, bool byMarket, const CString& dateText)
{
    CString date = dateText;
    date.Remove(L'-');
    CString name;
    // A monthly bill by market for "202406" gives "月结单_盯市_202406.txt".
    name.Format(L"%s_%s_%s.txt", monthly ? L"月结单" : L"日结单", byMarket ? L"盯市" : L"逐笔", date.GetString());
    return name;
}

CString BillFileText(const CString& shown)
{
    CString text;
    // An estimate that allows one added character in sixteen, to save reallocations; a text with
    // more line ends still fits, as appending grows the string.
    text.Preallocate(shown.GetLength() + shown.GetLength() / 16);
    for (int i = 0; i < shown.GetLength(); ++i)
    {
        const wchar_t c = shown[i];
        if (c == L'\r')
        {
            // Skips the LF of a CR LF pair, which would otherwise be met in the next round and
            // written as a second line end.
            if (i + 1 < shown.GetLength() && shown[i + 1] == L'\n')
                ++i;
            text += L"\r\n";
        }
        else if (c == L'\n')
        {
            text += L"\r\n";
        }
        else
        {
            text += c;
        }
    }
    return text;
}

bool WriteBillFile(const CString& path, const CString& text)
{
    // Binary mode: the text carries its own CR LF line ends.
    FILE* file = _wfopen(path, L"wb");
    if (file == nullptr)
        return false;
    const std::string bytes = _Unicode2MultiChar(text, 0);
    // An empty text counts as written and leaves a file of zero bytes.
    const bool written = bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that it runs even after a short write. Its result matters too, since
    // buffered bytes may reach the disk only now and fail there.
    return fclose(file) == 0 && written;
}
