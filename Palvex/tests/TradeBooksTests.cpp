// The trade view's books without a window: the column tables, every book's row texts and
// colours, hold profits (from single-precision prices), the keys a selection follows, the orders
// a cancel reaches and the force-close order of a hold with its refusals.
#include "views/ContractPrice.h"
#include "views/books/TradeBookActions.h"
#include "views/books/TradeBookRows.h"

#include <fwtest/Text.h>
#include <gtest/gtest.h>

using fwtest::Utf8;

namespace
{
// The top byte is set, which RGB() never does, so this value cannot be mistaken for a real colour,
// black included. The profit cells are expected to carry it whenever they show "-".
const COLORREF NoColor = 0xFF000000;

// One code serves as contract code, name and quote code. Amounts, prices and the multiplier
// (waveEarn) are left for each test to set. Volume and available volume are separate because a
// force close depends on what is available, not on what is held.
T_HoldInfo Hold(const wchar_t* code, const wchar_t* direction, int volume, int available)
{
    T_HoldInfo hold;
    hold.contractCode = code;
    hold.contractName = code;
    hold.hqCode = code;
    hold.marketId = L"1";
    hold.direction = direction;
    hold.holdVolume = volume;
    hold.availableVolume = available;
    return hold;
}

// A contract that was found and has a price; tests for the other cases switch the flags off
// afterwards. The price is a float on purpose, as the quote wire delivers it.
T_HoldQuote Quote(float last, int decimals = 2)
{
    T_HoldQuote quote;
    quote.found = true;
    quote.hasPrice = true;
    quote.lastPrice = last;
    quote.decimals = decimals;
    return quote;
}

// Id and status are what finding and cancelling an order go by, so the tests for those need
// nothing more.
T_EntrustInfo Order(int id, int status)
{
    T_EntrustInfo order;
    order.orderId = id;
    order.orderStatus = status;
    order.direction = L"B";
    return order;
}

// at() throws when the row is too short, so a missing column fails the test instead of reading
// past the end.
std::string Text(const T_BookRow& row, size_t column)
{
    return Utf8(row.at(column).text);
}
} // namespace

TEST(TradeBookTables, ShapesAndIds)
{
    EXPECT_EQ(4u, TradeBookTabTitles().size());
    EXPECT_EQ("当日成交", Utf8(TradeBookTabTitles()[2]));
    // The counts add up to 43, which takes the ids from 76 to 118.
    const size_t counts[] = {11, 12, 10, 10};
    // Runs on from one book to the next, so both the order of the books and the order of the
    // columns fix an id. Inserting a column shifts the ids of all columns after it.
    int nextId = 76;
    for (int book = 0; book < BookCount; ++book)
    {
        const std::vector<T_GridColumn>& columns = TradeBookColumns(book);
        ASSERT_EQ(counts[book], columns.size()) << book;
        for (const T_GridColumn& column : columns)
        {
            EXPECT_EQ(nextId++, column.id);
            EXPECT_EQ(static_cast<UINT>(DT_VCENTER | DT_SINGLELINE), column.format);
        }
    }
    EXPECT_EQ(119, nextId);   // ids 76 to 118 without gaps
    // The profit columns are reached through named indexes. This ties each index to the title it
    // must stand under, so moving a column without its constant is noticed.
    EXPECT_EQ("浮动盈亏", Utf8(TradeBookColumns(BookHolds)[HoldFloatingProfitColumn].title));
    EXPECT_EQ("持仓盈亏", Utf8(TradeBookColumns(BookHolds)[HoldHoldingProfitColumn].title));
    EXPECT_EQ(260, TradeBookColumns(BookConds)[4].width);
    EXPECT_EQ("条件单", Utf8(TradeBookExportPrefix(BookConds)));
}

// Profit is the price times volume, less the amount, times the multiplier, with the sign turned
// for a short hold. Short at 3500: (7100 - 3500 * 2) * 10 = 1000. Long at 3600: (3600 * 2 - 7100)
// * 10 = 1000. A gain is red and a loss green; zero and unknown both show "-" without a colour.
TEST(TradeBookRows, HoldProfitTable)
{
    struct Case
    {
        const wchar_t* direction;
        float last;
        bool found, hasPrice;
        const char* text;
        COLORREF color;
    } cases[] = {
        {L"S", 3500.0f, true, true, "1000.00", BookRed},
        {L"S", 3600.0f, true, true, "-1000.00", BookGreen},
        {L"S", 3550.0f, true, true, "-", NoColor},
        {L"B", 3600.0f, true, true, "1000.00", BookRed},
        {L"B", 3500.0f, true, true, "-1000.00", BookGreen},
        {L"B", 3600.0f, false, false, "-", NoColor},   // no contract
        {L"B", 3600.0f, true, false, "-", NoColor},    // no real-time price
    };
    for (const Case& c : cases)
    {
        T_HoldInfo hold = Hold(L"rb2405", c.direction, 2, 2);
        // The amount is price times volume without the multiplier: 7100 is two lots at 3550, which
        // is why that price gives exactly nothing.
        hold.openAmount = 7100;
        hold.waveEarn = 10;
        T_HoldQuote quote = Quote(c.last);
        quote.found = c.found;
        quote.hasPrice = c.hasPrice;
        // The amount is passed beside the hold, so one function serves both the profit from the
        // open amount and the profit from the hold amount.
        const T_BookCell cell = HoldProfitCell(hold, hold.openAmount, quote);
        EXPECT_EQ(c.text, Utf8(cell.text)) << Utf8(c.direction) << " " << c.last;
        EXPECT_EQ(c.color, cell.color) << Utf8(c.direction) << " " << c.last;
    }
}

TEST(TradeBookRows, ProfitKeepsDoublePrecision)
{
    // A large hold: the amount and the price product differ by far less than a float could
    // hold at this size.
    T_HoldInfo hold = Hold(L"au2406", L"B", 1000, 1000);
    hold.waveEarn = 1000;
    // The 0.03 missing here, times the multiplier of 1000, is the expected profit of 30. Near
    // 456789250 neighbouring floats lie 32 apart, so in single precision the 0.03 would vanish.
    hold.holdAmount = 456789.25 * 1000 - 0.03;
    // A tolerance is needed: doubles of this size are about 6e-8 apart, and the multiplier
    // enlarges that error a thousand times. It still stays well below 1e-3.
    EXPECT_NEAR(30.0, HoldProfit(hold, hold.holdAmount, 456789.25), 1e-3);
    // 456789.25 fits a float exactly, so the price itself brings no error into this check.
    const T_BookCell cell = HoldProfitCell(hold, hold.holdAmount, Quote(456789.25f));
    EXPECT_EQ("30.00", Utf8(cell.text));
}

// The quote wire's prices are single precision (3635.4 arrives as 3635.39990234375): a profit
// is worked out from the price as the contract quotes it, so that a hold at its own price shows
// "-" and a round profit stays round. The second text is the one single precision gave.
TEST(TradeBookRows, ProfitsFromPricesAsTheContractQuotesThem)
{
    // The decimals decide the result: 3635.4f taken to one decimal is 3635.4 again, and (3635.4 -
    // 3610.8) * 300 = 7380.00. For the short loss, (10850 - 5428.8 * 2) * 200 = -1520.00.
    struct Case
    {
        const char* label;
        const wchar_t* direction;
        int volume;
        double amount;
        float last;
        int decimals;
        double waveEarn;
        const char* text;   // single precision: the text in the comment
        COLORREF color;
    } cases[] = {
        {"IF2406 at its hold price", L"B", 1, 3635.4, 3635.4f, 1, 300, "-", NoColor},                // -0.03
        {"IF2406 from its open price", L"B", 1, 3610.8, 3635.4f, 1, 300, "7380.00", BookRed},        // 7379.97
        {"three lots at their hold price", L"B", 3, 1836.9, 612.3f, 1, 1000, "-", NoColor},          // -0.04
        {"a short hold at its hold price", L"S", 2, 10857.6, 5428.8f, 1, 200, "-", NoColor},         // 0.08
        {"a short hold's loss", L"S", 2, 10850.0, 5428.8f, 1, 200, "-1520.00", BookGreen},           // -1519.92
        {"two decimals", L"B", 1, 548.36, 552.36f, 2, 1000, "4000.00", BookRed},                     // 3999.99
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        T_HoldInfo hold = Hold(L"IF2406", c.direction, c.volume, c.volume);
        hold.waveEarn = c.waveEarn;
        const T_BookCell cell = HoldProfitCell(hold, c.amount, Quote(c.last, c.decimals));
        EXPECT_EQ(c.text, Utf8(cell.text));
        EXPECT_EQ(c.color, cell.color);
    }
}

// A price is taken to the contract's decimals before anything is added to it; the result too.
TEST(ContractPrices, RoundToTheContractsDecimals)
{
    // Both roundings matter. 3635.4f becomes 3635.4 before 200 ticks of 0.2 are added, and the sum
    // is rounded again because 0.2f is not exactly 0.2 and its error grows with the steps. The
    // last case shows that negative decimals count as none: 12.005 becomes 12.
    struct
    {
        double price;
        double tick;
        int steps;
        int decimals;
        double expected;
    } cases[] = {
        {3635.4f, 0.0, 0, 1, 3635.4},      {3635.4f, 0.2f, 200, 1, 3675.4}, {3635.4f, 0.2f, -200, 1, 3595.4},
        {552.36f, 0.02f, 200, 2, 556.36},  {612.3f, 0.0, 0, 1, 612.3},      {78480.0f, 10.0f, -200, 0, 76480.0},
        {5.5f, 0.05f, 200, 2, 15.5},       {12.005, 0.0, 0, -1, 12.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.price) + " " + std::to_string(c.steps) + " ticks, " +
                     std::to_string(c.decimals) + " decimals");
        // Plain equality of doubles is intended: the result must be the very double that the
        // decimal literal gives, or subtracting equal prices would leave a remainder.
        EXPECT_EQ(c.expected, ContractPriceSteps(c.price, c.tick, c.steps, c.decimals)) << "exactly";
    }
    EXPECT_EQ(3635.4, ContractPrice(3635.4f, 1));
    // This is the sum a two-lot hold at its own price comes down to, and the zero is what lets its
    // cell show "-".
    EXPECT_EQ(0.0, ContractPrice(3635.4f, 1) * 2 - 7270.8) << "equal prices subtract to nothing";
}

// A contract's prices are taken to its own decimals, never fewer than its tick's: the contract
// information may leave its decimals out (0), and IF2406 at 3635.4 must not become 3635 (a
// two-lot hold at its own price then showed a loss of 240.00).
TEST(ContractPrices, DecimalsAreNeverFewerThanTheTicks)
{
    // The larger of the field and the tick's own decimals is taken. Ticks such as 0.2f or 0.0001f
    // are not exact in binary, yet must count as 1 and 4 decimals. With neither a tick nor the
    // field nothing tells the decimals, and the price goes to a whole number.
    struct
    {
        const char* contract;
        int decimals; // the contract information's field
        float tick;
        float price;  // as the wire carries it
        int taken;    // the decimals the price is taken to
        double expected;
    } cases[] = {
        {"IF2406 without the field", 0, 0.2f, 3635.4f, 1, 3635.4},
        {"IF2406", 1, 0.2f, 3635.4f, 1, 3635.4},
        {"SR409", 0, 1.0f, 6420.0f, 0, 6420.0},
        {"cu2407", 0, 10.0f, 78480.0f, 0, 78480.0},
        {"tick 0.05 without the field", 0, 0.05f, 552.35f, 2, 552.35},
        {"tick 0.005 without the field", 0, 0.005f, 12.005f, 3, 12.005},
        {"tick 0.0001 without the field", 0, 0.0001f, 6.5432f, 4, 6.5432},
        {"more decimals than the tick's", 3, 0.2f, 3635.4f, 3, 3635.4},
        {"no tick known", 2, 0.0f, 552.36f, 2, 552.36},
        {"no tick, no field", 0, 0.0f, 3635.4f, 0, 3635.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.contract);
        EXPECT_EQ(c.taken, PriceDecimals(c.decimals, c.tick));
        EXPECT_EQ(c.expected, ContractPrice(c.price, PriceDecimals(c.decimals, c.tick))) << "exactly";
    }

    // Holds of IF2406 (multiplier 300) without the field: their profit in money, not in units.
    struct
    {
        const char* label;
        int volume;
        double amount;
        float last;
        const char* text;
    } holds[] = {
        {"two lots at their own price", 2, 7270.8, 3635.4f, "-"},
        {"one lot, 0.2 up", 1, 3635.2, 3635.4f, "60.00"},
    };
    // One lot bought at 3635.2 with the price at 3635.4 gives 0.2 * 300 = 60.00. Taken to a whole
    // number, the price would be 3635 and the gain would turn into a loss of the same size.
    for (const auto& h : holds)
    {
        SCOPED_TRACE(h.label);
        T_HoldInfo hold = Hold(L"IF2406", L"B", h.volume, h.volume);
        hold.waveEarn = 300;
        // The quote gets its decimals from PriceDecimals, not from the field alone; a field of 0
        // with a tick of 0.2 gives 1.
        EXPECT_EQ(h.text, Utf8(HoldProfitCell(hold, h.amount, Quote(h.last, PriceDecimals(0, 0.2f))).text));
    }
}

TEST(TradeBookRows, HoldRow)
{
    // Three held and one available, so that columns 3 and 4 cannot be swapped unnoticed.
    T_HoldInfo hold = Hold(L"IF2401", L"B", 3, 1);
    hold.openPrice = 3512.5;
    hold.holdPrice = 0.000001;
    hold.marginFunds = 0;
    hold.insure = L"投机";
    // The default quote stands for a contract without a price, so the profit in column 7 is "-"
    // while the hold's own figures are still printed.
    const T_BookRow row = BuildHoldRow(hold, T_HoldQuote());
    ASSERT_EQ(11u, row.size());
    EXPECT_EQ("IF2401", Text(row, 0));
    EXPECT_TRUE(row[0].contractFont);
    EXPECT_TRUE(row[0].padded);
    EXPECT_EQ(BookContract, row[0].color);
    EXPECT_EQ("买", Text(row, 1));
    EXPECT_EQ(BookRed, row[1].color);
    EXPECT_EQ("-", Text(row, 2));
    EXPECT_EQ("3", Text(row, 3));
    EXPECT_EQ("1", Text(row, 4));
    EXPECT_EQ("3512.50", Text(row, 5));
    EXPECT_EQ("-", Text(row, 6));
    EXPECT_EQ("-", Text(row, 7));
    // A zero in this column is printed as 0.00, not as the "-" that other columns show for lack of
    // a value.
    EXPECT_EQ("0.00", Text(row, 9));
    EXPECT_EQ("投机", Text(row, 10));
    // Only the direction changes, and the row is built anew: a buy is red, a sell green.
    hold.direction = L"S";
    EXPECT_EQ("卖", Text(BuildHoldRow(hold, T_HoldQuote()), 1));
    EXPECT_EQ(BookGreen, BuildHoldRow(hold, T_HoldQuote())[1].color);
}

TEST(TradeBookRows, OrderStatusRemarkAndPriceTable)
{
    // Statuses 0 to 4 have a text and an unknown one (5) leaves the cell empty. Remarks "0" to "3"
    // are codes that become names, while any other remark such as "x" is shown as it came. Order
    // type 2 shows "市价" in place of the price, even though every order here carries 3500.
    struct Case
    {
        int status;
        const wchar_t* remark;
        int orderType;
        const char* statusText;
        const char* remarkText;
        const char* priceText;
    } cases[] = {
        {0, L"0", 1, "未成", "app端", "3500.00"}, {1, L"1", 1, "部成", "pc交易端", "3500.00"},
        {2, L"2", 2, "已成", "监控端", "市价"},  {3, L"3", 1, "部成部撤", "系统", "3500.00"},
        {4, L"x", 1, "已撤", "x", "3500.00"},    {5, L"", 2, "", "", "市价"},
    };
    for (const Case& c : cases)
    {
        T_EntrustInfo order = Order(17, c.status);
        order.remark = c.remark;
        order.orderType = c.orderType;
        order.orderPrice = 3500;
        order.isOpen = 1;
        const T_BookRow row = BuildEntrustRow(order);
        ASSERT_EQ(12u, row.size());
        EXPECT_EQ(c.statusText, Text(row, 8)) << c.status;
        EXPECT_EQ(c.remarkText, Text(row, 9)) << c.status;
        EXPECT_EQ(c.priceText, Text(row, 4)) << c.status;
        EXPECT_EQ("开", Text(row, 3));
        EXPECT_EQ("17", Text(row, 10));
    }
    // Zero is a closing order; the table above covers the opening ones.
    T_EntrustInfo closing = Order(1, 0);
    closing.isOpen = 0;
    EXPECT_EQ("平", Text(BuildEntrustRow(closing), 3));
}

TEST(TradeBookRows, DealAndConditionalRows)
{
    T_DealInfo deal;
    // An id of 0 means there is none to show: the cell stays empty instead of reading "0".
    deal.dealId = 0;
    // Shown as "开" although it is 2 and not 1, while 0 further down gives "平".
    deal.isOpen = 2;
    deal.direction = L"S";
    deal.dealPrice = 12.345;
    deal.dealVolume = 4;
    deal.fees = 1.5;
    T_BookRow row = BuildDealRow(deal);
    ASSERT_EQ(10u, row.size());
    EXPECT_EQ("", Text(row, 7));
    EXPECT_EQ("开", Text(row, 3));
    EXPECT_EQ("卖", Text(row, 2));
    EXPECT_EQ("4", Text(row, 5));
    EXPECT_EQ("1.50", Text(row, 8));
    deal.dealId = 88;
    deal.isOpen = 0;
    row = BuildDealRow(deal);
    EXPECT_EQ("88", Text(row, 7));
    EXPECT_EQ("平", Text(row, 3));

    // Three different ids, so that a column filled from the wrong one is noticed.
    T_CondOrderInfo cond;
    cond.id = 5;
    cond.orderId = 6;
    cond.subAccountId = 7;
    cond.statusText = L"未触发";
    cond.updateTimeText = L"u";
    row = BuildCondRow(cond);
    ASSERT_EQ(10u, row.size());
    EXPECT_EQ("5", Text(row, 0));
    EXPECT_EQ("7", Text(row, 2));
    EXPECT_EQ("未触发", Text(row, 3));
    EXPECT_EQ("u", Text(row, 9));
}

TEST(TradeBookActions, KeysFollowTheRowNotThePosition)
{
    // The first two holds share their contract and differ in direction only, so the key must
    // contain both to find the second one.
    std::vector<T_HoldInfo> holds = {Hold(L"a", L"B", 1, 1), Hold(L"a", L"S", 1, 1), Hold(L"b", L"B", 1, 1)};
    // Taken once and then looked up in the changed lists: the position moves from 1 to 0, and
    // becomes -1 when the hold is gone.
    const T_HoldKey key = HoldKeyOf(holds[1]);
    EXPECT_EQ(1, FindHold(holds, key));
    holds.erase(holds.begin());   // the next answer drops the first row
    EXPECT_EQ(0, FindHold(holds, key));
    holds.erase(holds.begin());
    EXPECT_EQ(-1, FindHold(holds, key));

    std::vector<T_EntrustInfo> orders = {Order(3, 0), Order(9, 1)};
    EXPECT_EQ(1, FindOrder(orders, 9));
    // A new order at the top moves order 9 from position 1 to 2; a selection kept by position
    // would now point at another order.
    orders.insert(orders.begin(), Order(12, 0));
    EXPECT_EQ(2, FindOrder(orders, 9));
    EXPECT_EQ(-1, FindOrder(orders, 4));
}

TEST(TradeBookActions, CancelReachesOpenOrdersOnly)
{
    // Every status with a text appears once. Only 0 (未成) and 1 (部成) still have something to
    // cancel; the filled, the cancelled and the partly filled then cancelled order are left out.
    const std::vector<T_EntrustInfo> orders = {Order(1, 0), Order(2, 1), Order(3, 2), Order(4, 4), Order(5, 3)};
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((std::vector<int>{1, 2}), CancellableOrderIds(orders));
    EXPECT_TRUE(CancellableOrderIds({}).empty());
}

TEST(TradeBookActions, ForceCloseTable)
{
    // The price goes 200 ticks to the side that gets filled: a long hold sells at 3500 - 200 =
    // 3300, a short one buys at 3700. At 10.0 with a tick of 0.05 the sale would come to 0, so one
    // tick (0.05) is used. Missing availability is refused first, even when the contract is
    // unknown too. A refusal leaves the price empty but still names the opposite side.
    struct Case
    {
        const wchar_t* direction;
        int available;
        bool found, hasPrice;
        float last, step;
        int decimals;
        E_CloseRefusal refusal;
        const char* bsType;
        const char* price;
    } cases[] = {
        {L"B", 2, true, true, 3500.0f, 1.0f, 0, CloseAccepted, "S", "3300"},
        {L"S", 2, true, true, 3500.0f, 1.0f, 0, CloseAccepted, "B", "3700"},
        {L"S", 1, true, true, 5.5f, 0.05f, 2, CloseAccepted, "B", "15.50"},
        {L"B", 1, true, true, 25.5f, 0.05f, 2, CloseAccepted, "S", "15.50"},
        {L"B", 1, true, true, 3635.4f, 0.2f, 1, CloseAccepted, "S", "3595.4"},
        {L"S", 1, true, true, 552.36f, 0.02f, 2, CloseAccepted, "B", "556.36"},
        // Decimals left out of the contract information: the tick's are kept.
        {L"B", 1, true, true, 3635.4f, 0.2f, 0, CloseAccepted, "S", "3595.4"},
        // A long hold priced above zero is never sold at zero or below: one tick instead.
        {L"B", 1, true, true, 5.0f, 0.05f, 2, CloseAccepted, "S", "0.05"},
        {L"B", 1, true, true, 10.0f, 0.05f, 2, CloseAccepted, "S", "0.05"},
        {L"B", 1, true, true, 10.05f, 0.05f, 2, CloseAccepted, "S", "0.05"},
        {L"B", 1, true, true, 12.5f, 0.05f, 0, CloseAccepted, "S", "2.50"},
        {L"B", 1, true, true, 150.0f, 1.0f, 0, CloseAccepted, "S", "1"},
        // A contract quoted at or below zero keeps its count.
        {L"B", 1, true, true, -5.0f, 0.05f, 2, CloseAccepted, "S", "-15.00"},
        {L"B", 1, true, true, 0.0f, 1.0f, 0, CloseAccepted, "S", "-200"},
        {L"B", 2, false, false, 0.0f, 1.0f, 0, CloseNoContract, "S", ""},
        {L"B", 2, true, false, 0.0f, 1.0f, 0, CloseNoPrice, "S", ""},
        {L"S", 0, true, true, 3500.0f, 1.0f, 0, CloseNothingAvailable, "B", ""},
        {L"S", -1, false, false, 0.0f, 1.0f, 0, CloseNothingAvailable, "B", ""},
    };
    for (const Case& c : cases)
    {
        // Two lots are held in every case and only the available number varies, so the refusals at
        // 0 and -1 cannot come from the held volume.
        const T_HoldInfo hold = Hold(L"rb2405", c.direction, 2, c.available);
        T_CloseQuote quote;
        quote.found = c.found;
        quote.hasPrice = c.hasPrice;
        quote.lastPrice = c.last;
        quote.priceStep = c.step;
        quote.decimals = c.decimals;
        const T_ForceCloseOrder order = BuildForceClose(hold, quote);
        const std::string label = Utf8(c.direction) + " " + std::to_string(c.available) + " at " +
                                  std::to_string(c.last) + " tick " + std::to_string(c.step);
        EXPECT_EQ(c.refusal, order.refusal) << label;
        EXPECT_EQ(c.bsType, Utf8(order.bsType)) << label;
        EXPECT_EQ(c.price, Utf8(order.price)) << label;
        // Code and market are filled in for refused orders as well as accepted ones.
        EXPECT_EQ("rb2405", Utf8(order.contractCode));
        EXPECT_EQ("1", Utf8(order.marketId));
    }
}

// One heading, then a line for each hold in the order given, joined by CR LF with none at the end.
// The reason printed is the one passed in; RefusalLine does not work it out from the hold.
TEST(TradeBookActions, RefusalMessageNamesEveryHold)
{
    const std::vector<CString> lines = {RefusalLine(Hold(L"rb2405", L"B", 1, 1), CloseNoPrice),
                                        RefusalLine(Hold(L"IF2401", L"S", 1, 0), CloseNothingAvailable),
                                        RefusalLine(Hold(L"x", L"S", 1, 1), CloseNoContract)};
    EXPECT_EQ("以下持仓未能强平：\r\nrb2405 买: 没有实时价格\r\nIF2401 卖: 没有可平数量\r\nx 卖: 行情中没有该合约",
              Utf8(RefusalMessage(lines)));
}
