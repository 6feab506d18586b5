/*
 * Turns answer rows into display cells for the four trade books, and supplies their column tables,
 * tab titles and export prefixes. Each Build function returns its cells in the order of the
 * matching table in TradeBookColumns, so the two must be changed together. Small helpers set text,
 * colour, font and padding, and the grid's own colour stays wherever none is set. Only the holds
 * book needs market data, for its two profit cells.
 */
#include "views/books/TradeBookRows.h"

#include "views/ContractPrice.h"

#include <cmath>

const COLORREF BookRed = RGB(246, 1, 0);
const COLORREF BookGreen = RGB(0, 153, 1);
const COLORREF BookContract = RGB(41, 100, 178);

namespace
{
const UINT HeaderFormat = DT_VCENTER | DT_SINGLELINE;
// Amounts smaller than this in size count as zero, since double arithmetic seldom lands on exactly
// 0; it also keeps a tiny negative from showing as "-0.00".
const double NearZero = 0.00001;

CString Format(const wchar_t* format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}

CString Number(int value)
{
    CString text;
    text.Format(L"%d", value);
    return text;
}

CString Price(double value)
{
    return Format(L"%.2f", value);
}

CString PriceOrDash(double value)
{
    return std::fabs(value) < NearZero ? CString(L"-") : Price(value);
}

T_BookCell Plain(const CString& text)
{
    T_BookCell cell;
    cell.text = text;
    return cell;
}

T_BookCell Padded(const CString& text)
{
    T_BookCell cell = Plain(text);
    cell.padded = true;
    return cell;
}

T_BookCell Contract(const CString& text)
{
    T_BookCell cell = Plain(text);
    cell.contractFont = true;
    cell.color = BookContract;
    return cell;
}

T_BookCell Direction(const CString& direction)
{
    T_BookCell cell;
    // Only "B" counts as buy; whatever else arrives, an empty text included, is shown as a sell.
    const bool buy = direction == L"B";
    cell.text = buy ? L"买" : L"卖";
    cell.color = buy ? BookRed : BookGreen;
    return cell;
}

CString OrderStatusText(int status)
{
    static const wchar_t* const texts[] = {L"未成", L"部成", L"已成", L"部成部撤", L"已撤"};
    // Guards the array index: status 1 gives 部成, while 5 or -1 gives an empty cell.
    if (status < 0 || status > 4)
        return CString();
    return texts[status];
}

CString RemarkText(const CString& remark)
{
    static const wchar_t* const texts[] = {L"app端", L"pc交易端", L"监控端", L"系统"};
    for (int i = 0; i < 4; ++i)
    {
        // The remark is text, so it is compared with "0" to "3" as text. "1" becomes pc交易端, and a
        // remark in words passes through unchanged.
        if (remark == Number(i))
            return texts[i];
    }
    return remark;
}

std::vector<T_GridColumn> Table(std::initializer_list<std::pair<const wchar_t*, int>> columns, int firstId)
{
    std::vector<T_GridColumn> table;
    // Ids run on from firstId without gaps: 11 hold columns take 76 to 86, 12 order columns 87 to
    // 98, 10 deal columns 99 to 108 and 10 conditional columns 109 to 118. A column added to one
    // table would therefore run into the next table's ids unless the later starts move too.
    int id = firstId;
    for (const auto& column : columns)
        table.push_back({column.first, column.second, id++, HeaderFormat});
    return table;
}
} // namespace

const std::vector<CString>& TradeBookTabTitles()
{
    static const std::vector<CString> titles = {L"持仓", L"当日委托", L"当日成交", L"条件单"};
    return titles;
}

const std::vector<T_GridColumn>& TradeBookColumns(int book)
{
    // The tables are built on the first call and then kept, so the returned references stay valid
    // between calls.
    static const std::vector<T_GridColumn> holds =
        Table({{L"合约", 100}, {L"方向", 60}, {L"属性", 100}, {L"持仓", 100}, {L"可用", 100}, {L"开仓均价", 100},
               {L"持仓均价", 100}, {L"浮动盈亏", 100}, {L"持仓盈亏", 100}, {L"保证金", 100}, {L"投保", 100}},
              76);
    static const std::vector<T_GridColumn> orders =
        Table({{L"委托时间", 150}, {L"合约", 100}, {L"买卖", 60}, {L"开平", 100}, {L"委托价格", 100}, {L"委手", 100},
               {L"成交均价", 100}, {L"成手", 100}, {L"状态", 100}, {L"备注", 100}, {L"委托号", 100}, {L"系统号", 100}},
              87);
    static const std::vector<T_GridColumn> deals =
        Table({{L"成交时间", 150}, {L"合约", 100}, {L"买卖", 60}, {L"开平", 100}, {L"成交价格", 100}, {L"数量", 100},
               {L"委托号", 100}, {L"成交号", 100}, {L"手续费", 100}, {L"系统号", 100}},
              99);
    static const std::vector<T_GridColumn> conds =
        Table({{L"条件单号", 100}, {L"委托号", 100}, {L"子账号", 100}, {L"状态", 100}, {L"条件", 260},
               {L"委托价格", 100}, {L"委托数量", 100}, {L"交易日", 120}, {L"创建时间", 150}, {L"触发时间", 150}},
              109);
    switch (book)
    {
    case BookOrders:
        return orders;
    case BookDeals:
        return deals;
    case BookConds:
        return conds;
    // BookHolds and unknown book numbers both end here, matching the fallback of
    // TradeBookExportPrefix.
    default:
        return holds;
    }
}

const wchar_t* TradeBookExportPrefix(int book)
{
    static const wchar_t* const prefixes[] = {L"持仓单", L"委托单", L"成交单", L"条件单"};
    return book >= 0 && book < BookCount ? prefixes[book] : prefixes[0];
}

double HoldProfit(const T_HoldInfo& hold, double amount, double lastPrice)
{
    const double value = static_cast<double>(hold.holdVolume) * lastPrice;
    const double sign = hold.direction == L"B" ? 1.0 : -1.0;
    // For 2 lots at last 4010, amount 8000 and waveEarn 10, a long hold earns (8020 - 8000) x 10 =
    // 200 and a short one -200. The amount must be on the same scale as volume times price, before
    // waveEarn is applied.
    return (value - amount) * hold.waveEarn * sign;
}

T_BookCell HoldProfitCell(const T_HoldInfo& hold, double amount, const T_HoldQuote& quote)
{
    T_BookCell cell = Plain(L"-");
    if (!quote.found || !quote.hasPrice)
        return cell;
    // The float is taken to the contract's decimals before it is multiplied; otherwise its binary
    // error would grow with the volume and could show in the profit.
    const double profit = HoldProfit(hold, amount, ContractPrice(quote.lastPrice, quote.decimals));
    if (std::fabs(profit) < NearZero)
        return cell;
    // Gains are red and losses green, the Chinese market convention.
    cell.color = profit < 0 ? BookGreen : BookRed;
    cell.text = Price(profit);
    return cell;
}

T_BookRow BuildHoldRow(const T_HoldInfo& hold, const T_HoldQuote& quote)
{
    T_BookCell code = Contract(hold.contractCode);
    code.padded = true;
    // The two profit cells must stay at positions 7 and 8, which HoldFloatingProfitColumn and
    // HoldHoldingProfitColumn name. They differ only in the amount compared against: the opening
    // amount first, then the holding amount.
    return {code,
            Direction(hold.direction),
            Plain(hold.attribute.IsEmpty() ? CString(L"-") : hold.attribute),
            Plain(Number(hold.holdVolume)),
            Plain(Number(hold.availableVolume)),
            Plain(PriceOrDash(hold.openPrice)),
            Plain(PriceOrDash(hold.holdPrice)),
            HoldProfitCell(hold, hold.openAmount, quote),
            HoldProfitCell(hold, hold.holdAmount, quote),
            Plain(Price(hold.marginFunds)),
            Plain(hold.insure)};
}

T_BookRow BuildEntrustRow(const T_EntrustInfo& order)
{
    // A market order, type 2, shows 市价 in place of its price figure.
    return {Padded(order.orderTime),
            Contract(order.contractName),
            Direction(order.direction),
            Plain(order.isOpen == 1 ? L"开" : L"平"),
            Plain(order.orderType == 2 ? CString(L"市价") : Price(order.orderPrice)),
            Plain(Number(order.orderVolume)),
            Plain(Price(order.dealPrice)),
            Plain(Number(order.dealVolume)),
            Plain(OrderStatusText(order.orderStatus)),
            Plain(RemarkText(order.remark)),
            Plain(Number(order.orderId)),
            Plain(order.systemNum)};
}

T_BookRow BuildDealRow(const T_DealInfo& deal)
{
    // A deal id of 0 leaves its cell blank instead of printing "0".
    return {Padded(deal.dealTime),
            Contract(deal.contractName),
            Direction(deal.direction),
            Plain(deal.isOpen != 0 ? L"开" : L"平"),
            Plain(Price(deal.dealPrice)),
            Plain(Number(deal.dealVolume)),
            Plain(deal.orderNum),
            Plain(deal.dealId == 0 ? CString() : Number(deal.dealId)),
            Plain(Price(deal.fees)),
            Plain(deal.systemNum)};
}

T_BookRow BuildCondRow(const T_CondOrderInfo& cond)
{
    // Only the three ids are formatted here; the other cells show texts the answer row already
    // carries.
    return {Plain(Number(cond.id)),          Plain(Number(cond.orderId)),        Plain(Number(cond.subAccountId)),
            Plain(cond.statusText),          Plain(cond.conditionText),          Plain(cond.orderPriceTypeText),
            Plain(cond.orderText),           Plain(cond.tradeDay),               Plain(cond.createTimeText),
            Plain(cond.updateTimeText)};
}
