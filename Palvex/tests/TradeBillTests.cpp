// The settlement bill as text: its sections in either settlement mode, the currency columns, the
// fixed widths (Chinese exchange names take two columns a character), the month list, the
// proposed file name and the saved file (CR LF line ends, replacing a file that is there).
#include "dialogs/TradeBillText.h"

#include <fwtest/Files.h>
#include <fwtest/Text.h>
#include <gtest/gtest.h>

#include <share/TextCoding.h>

#include <sstream>

using fwtest::Utf8;

namespace
{
// Splits at LF alone, so a line that ends in CR LF keeps its CR and would not equal a plain
// literal. Text that ends in LF gives no extra empty line at the end, which is why back() is the
// last printed line.
std::vector<std::wstring> Lines(const CString& text)
{
    std::vector<std::wstring> lines;
    std::wstringstream in{std::wstring(static_cast<const wchar_t*>(text))};
    std::wstring line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// The line that follows the first line beginning with prefix ("" when none).
std::wstring LineStarting(const CString& text, const std::wstring& prefix)
{
    for (const std::wstring& line : Lines(text))
    {
        // compare clamps the length to the line's own, so a line shorter than the prefix, even an
        // empty one, is unequal instead of throwing.
        if (line.compare(0, prefix.size(), prefix) == 0)
            return line;
    }
    return std::wstring();
}

// Counts columns, not characters: from 0x1100 up a character takes two. "汇率" and 11 blanks are 13
// characters but 15 columns.
int Width(const std::wstring& text)
{
    int width = 0;
    for (wchar_t c : text)
        width += c >= 0x1100 ? 2 : 1;
    return width;
}

// The values by trade and by market differ in every pair (100 and 200 for the begin balance), so a
// test can tell from the printed number which of the two was used.
T_BillFundInfo Fund(const wchar_t* code, const wchar_t* name)
{
    T_BillFundInfo row;
    row.currencyCode = code;
    row.currencyName = name;
    row.currencyRate = 1.5;
    row.beginInterestByTrade = 100;
    row.beginInterestByMarket = 200;
    row.finalInterestByTrade = 110;
    row.finalInterestByMarket = 220;
    row.closeEarnByTrade = 1;
    row.closeEarnByMarket = 2;
    row.holdEarnByTrade = 3;
    row.holdEarnByMarket = 4;
    row.earnAllByTrade = 5;
    row.earnAllByMarket = 6;
    row.riskDegree = 0.34;
    return row;
}

// One row in each of the four lists and two currencies. Tests rely on these counts and on the
// different by-trade and by-market values, so a row added here changes the "共   1条" lines they
// look for.
CRespQueryTradeBill FullBill()
{
    CRespQueryTradeBill bill;
    bill.code = 0;
    // The second currency has no name, so its column heading has to fall back to the code.
    bill.fundList = {Fund(L"CNY", L"人民币"), Fund(L"USD", L"")};
    T_BillDealInfo deal;
    deal.dealDate = L"2024-06-07";
    deal.dealTime = L"10:20:55";
    deal.exchangeName = L"上海期货";
    deal.contractCode = L"au2408";
    deal.direction = L"S";
    deal.buildType = 2;
    deal.dealPrice = 552;
    deal.dealVolume = 1;
    deal.dealAmount = 552000;
    deal.dealFee = 10;
    deal.closeEarnByTrade = 3640;
    deal.closeEarnByMarket = 3400;
    deal.systemNo = L"SHFE0004";
    bill.dealList = {deal};
    // Price and volume are left at their defaults, and the section test expects them printed as
    // 0.0000 and 0, not as blanks.
    T_BillCloseInfo close;
    close.exchangeName = L"SHFE";
    close.contractCode = L"au2408";
    close.direction = L"B";
    close.closeEarnByTrade = 3640;
    close.closeEarnByMarket = 3400;
    bill.closeDetailsList = {close};
    T_BillHoldDetailInfo hold;
    // Nine characters take 18 columns, while the exchange column has 12.
    hold.exchangeName = L"中国金融期货交易所";
    hold.contractCode = L"IF2406";
    hold.direction = L"";
    hold.holdVolume = 1;
    hold.holdEarnByTrade = 7380;
    hold.holdEarnByMarket = 3720;
    bill.holdDetailsList = {hold};
    T_BillHoldTotalInfo total;
    total.exchangeName = L"中金所";
    total.contractCode = L"IF2406";
    // Only the buy side is filled in, so the summary line must show zeros for the sell side. The
    // two averages differ because by trade prints the open price and by market the hold price.
    total.holdVolumeBuy = 1;
    total.openPriceAvgBuy = 3610.8;
    total.holdPriceAvgBuy = 3635.4;
    bill.holdSummaryList = {total};
    return bill;
}

const T_BillHeading Heading = {L"10010001", L"张三", L"2024-06-07"};
} // namespace

// A failed answer gives one fixed sentence and nothing else: no heading, no sections, and not the
// server's own message. The comparison is of the whole text, so anything added around it fails.
TEST(TradeBillText, EmptyBillSaysSo)
{
    CRespQueryTradeBill failed;
    failed.code = 3001;
    failed.message = L"无结算数据";
    EXPECT_TRUE(IsTradeBillEmpty(failed));
    EXPECT_EQ("指定的结算单不存在", Utf8(FormatTradeBill(failed, false, Heading)));
}

TEST(TradeBillText, ModeChoosesTheValuesAndTheTitle)
{
    // The same bill is formatted in both modes, so a difference in the output can come only from
    // the flag.
    const CRespQueryTradeBill bill = FullBill();
    struct
    {
        bool byMarket;
        const wchar_t* title;
        const wchar_t* begin;     // "上日结存" of the first currency
        const wchar_t* dealEarn;  // the deal's close profit
        const wchar_t* holdEarn;
        const wchar_t* buyAverage;
    } cases[] = {
        {false, L"交易结算单（逐笔）", L"100.00", L"3640.00", L"7380.00", L"3610.80"},
        {true, L"交易结算单（盯市）", L"200.00", L"3400.00", L"3720.00", L"3635.40"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.byMarket ? "mark to market" : "by trade");
        const CString text = FormatTradeBill(bill, c.byMarket, Heading);
        // The prefix is common to both titles; comparing the whole line is what checks the mode in
        // the brackets.
        EXPECT_EQ(c.title, LineStarting(text, L"交易结算单"));
        // The cell is right-aligned in 16 columns: "100.00" has 6 characters, so 10 blanks come
        // before it. The bar on both sides ties the match to the first currency, as the last cell
        // of a line has no bar after it.
        EXPECT_NE(std::wstring::npos, LineStarting(text, L"上日结存").find(std::wstring(L"|") + std::wstring(16 - wcslen(c.begin), L' ') + c.begin + L"|"));
        EXPECT_NE(std::wstring::npos, LineStarting(text, L"2024-06-07|").find(c.dealEarn));
        EXPECT_NE(std::wstring::npos, LineStarting(text, L"中国金融期货交易所").find(c.holdEarn));
        EXPECT_NE(std::wstring::npos, LineStarting(text, L"      中金所").find(c.buyAverage));
    }
}

TEST(TradeBillText, HeadingFundsAndFooter)
{
    const CString text = FormatTradeBill(FullBill(), false, Heading);
    EXPECT_EQ(L"客户号：10010001\t\t\t\t客户名称：张三", LineStarting(text, L"客户号："));
    EXPECT_EQ(L"日  期：2024-06-07", LineStarting(text, L"日  期："));
    // The last line must be the footer, with no CR and nothing after it.
    EXPECT_EQ(L"制表日期: 2024-06-07", Lines(text).back());
    // The text opens with the explanation of the two modes, and its line ends are mixed: bare LF
    // first, then CR LF. BillFileText evens them out when the bill is saved.
    EXPECT_EQ(0, text.Find(L"\n\n逐笔与盯市结算单的区别: \r\n1.盯市结算时"));
    // The currency columns are named from the rows (the name, else the code), in their order,
    // and the last cell of every line ends it.
    const std::wstring header = LineStarting(text, std::wstring(15, L' ') + L"|");
    // Both headings fill 16 columns: 10 blanks and three wide characters, or 13 blanks and three
    // narrow ones.
    EXPECT_EQ(std::wstring(15, L' ') + L"|" + std::wstring(10, L' ') + L"人民币|" + std::wstring(13, L' ') + L"USD", header);
    EXPECT_EQ(L"汇率           |        1.500000|        1.500000", LineStarting(text, L"汇率"));
    EXPECT_EQ(L"风险度         |            0.34|            0.34", LineStarting(text, L"风险度"));
    // Two titles carry their padding and bar, so a sentence that merely begins with the same words
    // cannot be taken for the table row.
    for (const wchar_t* title : {L"用户权益", L"可用资金", L"出入金", L"手续费", L"保证金占用", L"平仓浮动盈亏   |",
                                 L"持仓浮动盈亏   |", L"总盈亏"})
        EXPECT_EQ(16 + 17 + 16, Width(LineStarting(text, title))) << Utf8(title);
}

TEST(TradeBillText, SectionLinesAreFixedWidth)
{
    const CString text = FormatTradeBill(FullBill(), false, Heading);
    // Deal: an exchange of four Chinese characters is padded with four blanks; "S" is "卖",
    // build type 2 is "平仓".
    EXPECT_EQ(L"2024-06-07|  10:20:55|    上海期货|        au2408|   卖|平仓|    552.0000|     1|      552000.00|       10.00|       3640.00|              SHFE0004",
              LineStarting(text, L"2024-06-07|"));
    // Close: an ASCII exchange name, direction "B" is "买".
    EXPECT_EQ(L"          |          |        SHFE|        au2408|   买|      0.0000|     0|          |          |      0.0000|      0.0000|        3640.00",
              LineStarting(text, L"          |          |        SHFE|"));
    // Hold detail: a name wider than its column is not cut; an empty direction is "买".
    const std::wstring detail = LineStarting(text, L"中国金融期货交易所");
    // The long name pushes the later cells to the right, but each of them keeps its own width.
    // Only the start of the line is compared.
    EXPECT_EQ(0u, detail.find(L"中国金融期货交易所|        IF2406|   买|     1|"));
    const std::wstring summary = LineStarting(text, L"      中金所");
    EXPECT_EQ(L"      中金所|        IF2406|     1|     3610.80|     0|        0.00|      0.0000|      0.0000|          0.00|           0.00", summary);
    // The LF after the title makes the match a title that ends its line, not a mention of it
    // inside other text.
    for (const wchar_t* count : {L"成交记录", L"平仓明细", L"持仓明细", L"持仓汇总"})
        EXPECT_NE(std::wstring::npos, std::wstring(text).find(std::wstring(count) + L"\n")) << Utf8(count);
    // Each of the four lists has one row, so the same count line must come four times.
    EXPECT_EQ(4, [&] { int n = 0; for (const auto& l : Lines(text)) n += l == L"共   1条"; return n; }());
}

// One fund row is enough for a full bill. The four empty lists still print their sections, each
// closed by a count of 0.
TEST(TradeBillText, FundRowsOnlyStillPrintEverySection)
{
    CRespQueryTradeBill bill;
    bill.fundList = {Fund(L"CNY", L"人民币")};
    const CString text = FormatTradeBill(bill, true, Heading);
    int empty = 0;
    for (const std::wstring& line : Lines(text))
        empty += line == L"共   0条";
    EXPECT_EQ(4, empty);
    // Each section has a rule of its own length, made of the box-drawing character U+2500. Two
    // lengths differ by one only, so whole lines are compared, not prefixes.
    const std::wstring separators[] = {std::wstring(76, 0x2500), std::wstring(71, 0x2500), std::wstring(62, 0x2500),
                                       std::wstring(63, 0x2500)};
    for (const std::wstring& separator : separators)
    {
        int seen = 0;
        for (const std::wstring& line : Lines(text))
            seen += line == separator;
        EXPECT_EQ(3, seen) << separator.size();
    }
}

// The list starts with the given month itself, so the twelfth entry lies 11 months back: 2025-01
// ends at 2024-02. The cases cross the year at once, not at all, and halfway.
TEST(TradeBillText, MonthListGoesBackTwelveMonths)
{
    struct
    {
        int year, month;
        const wchar_t* first;
        const wchar_t* second;
        const wchar_t* last;
    } cases[] = {
        {2025, 1, L"202501", L"202412", L"202402"},
        {2024, 12, L"202412", L"202411", L"202401"},
        {2024, 6, L"202406", L"202405", L"202307"},
    };
    for (const auto& c : cases)
    {
        const std::vector<CString> months = BillMonthList(c.year, c.month);
        // Must stop the test on failure, because index 11 is read below.
        ASSERT_EQ(12u, months.size());
        EXPECT_EQ(c.first, std::wstring(months[0]));
        EXPECT_EQ(c.second, std::wstring(months[1]));
        EXPECT_EQ(c.last, std::wstring(months[11]));
    }
}

// The first flag chooses the monthly bill, the second mark to market. A day loses its dashes
// (2024-06-07 becomes 20240607); a month comes without any and stays as it is.
TEST(TradeBillText, FileNameNamesKindModeAndTheBillsDate)
{
    EXPECT_EQ("日结单_逐笔_20240607.txt", Utf8(BillFileName(false, false, L"2024-06-07")));
    EXPECT_EQ("日结单_盯市_20251231.txt", Utf8(BillFileName(false, true, L"2025-12-31")));
    EXPECT_EQ("月结单_盯市_202406.txt", Utf8(BillFileName(true, true, L"202406")));
}

// CR LF, a lone LF and a lone CR each count as one line end. "\r\n\n\r" is therefore three: the
// pair, the LF, the CR. A last line without an end is not given one.
TEST(TradeBillText, FileTextEndsEveryLineWithCrLf)
{
    struct
    {
        const wchar_t* shown;
        const wchar_t* saved;
    } cases[] = {
        {L"a\nb\n", L"a\r\nb\r\n"},
        {L"a\rb\r", L"a\r\nb\r\n"},          // a rich edit hands its lines back with CR alone
        {L"a\r\nb", L"a\r\nb"},
        {L"\r\n\n\r", L"\r\n\r\n\r\n"},
        {L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.saved, std::wstring(BillFileText(c.shown))) << Utf8(c.shown);
}

TEST(TradeBillText, FileIsWrittenAndReplaced)
{
    const std::wstring folder = fwtest::CurrentFolder() + L"\\bill_files";
    // Clears what an earlier run left, so the first write creates the file and only the second one
    // replaces it.
    fwtest::RemoveTree(folder);
    fwtest::MakeFolders(folder);
    const std::wstring path = folder + L"\\bill.txt";
    ASSERT_TRUE(WriteBillFile(path.c_str(), BillFileText(L"first\nline 100%s %d\n")));
    EXPECT_EQ("first\r\nline 100%s %d\r\n", fwtest::ReadBytes(path)) << "no format interpreted, no doubled CR";
    // This text is shorter than the first, so bytes left over from the old file would show in the
    // comparison.
    ASSERT_TRUE(WriteBillFile(path.c_str(), BillFileText(L"结算单\n")));
    EXPECT_EQ(_Unicode2MultiChar(L"结算单\r\n", 0), fwtest::ReadBytes(path)) << "the existing file is replaced";
    // The folder does not exist: the write reports failure by its result.
    EXPECT_FALSE(WriteBillFile((folder + L"\\missing\\bill.txt").c_str(), L"x"));
}
