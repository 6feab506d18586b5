#pragma once
// The rows of the trade view's four books (holds, orders, deals, conditional orders), decided
// without a window: the column tables, the tab titles, and every cell's text, colour and look
// from an answer's row. Profits are worked out in double precision from the last price taken to
// the contract's decimals (ContractPrice).
#include "views/GridColumn.h"

#include <Orvane/RespAccount.h>

#include <vector>

// The books in tab order.
enum E_TradeBook
{
    BookHolds = 0,
    BookOrders = 1,
    BookDeals = 2,
    BookConds = 3,
    BookCount = 4,
};

// What a book row needs to know of its contract's market: whether the contract is in the
// market model and, if it has a real-time price, its last price.
struct T_HoldQuote
{
    bool found = false;
    bool hasPrice = false;
    float lastPrice = 0.0f;   // as the quote wire carries it
    int decimals = 0;         // the contract's price decimals
};

// One cell of a book row.
struct T_BookCell
{
    CString text;
    COLORREF color = 0xFF000000;   // 0xFF000000: the grid's own text colour
    bool contractFont = false;     // the contract columns' own font (GetDefaultGridFont)
    bool padded = false;           // text padding (5, 0, 0, 0)
};

typedef std::vector<T_BookCell> T_BookRow;

extern const COLORREF BookRed;        // RGB(246, 1, 0)
extern const COLORREF BookGreen;      // RGB(0, 153, 1)
extern const COLORREF BookContract;   // RGB(41, 100, 178)

const std::vector<CString>& TradeBookTabTitles();
const std::vector<T_GridColumn>& TradeBookColumns(int book);
// "持仓单", "委托单", "成交单", "条件单": the export file's prefix.
const wchar_t* TradeBookExportPrefix(int book);

// The profit of a hold against an amount (openAmount or holdAmount): (volume x last - amount)
// x waveEarn, negated for a short hold, with the last price as the contract quotes it. Only
// meaningful with a price.
double HoldProfit(const T_HoldInfo& hold, double amount, double lastPrice);

// The profit cell: "-" without a contract or price, or for a profit of (nearly) nothing.
T_BookCell HoldProfitCell(const T_HoldInfo& hold, double amount, const T_HoldQuote& quote);

T_BookRow BuildHoldRow(const T_HoldInfo& hold, const T_HoldQuote& quote);
T_BookRow BuildEntrustRow(const T_EntrustInfo& order);
T_BookRow BuildDealRow(const T_DealInfo& deal);
T_BookRow BuildCondRow(const T_CondOrderInfo& cond);

// Column positions of the two profit columns of the holds book.
const int HoldFloatingProfitColumn = 7;
const int HoldHoldingProfitColumn = 8;
