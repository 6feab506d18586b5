// The order panel's decisions without a window: the order each button press builds from the
// panel's state, the buttons' prices per price type, the panel price, the price and volume
// steps, and which contract the panel keeps.
#include "views/OrderInputChecks.h"
#include "views/panel/OrderDraft.h"
#include "views/panel/OrderPanelModel.h"
#include "views/panel/PanelPrices.h"

#include <fwtest/Text.h>
#include <gtest/gtest.h>

#include <string>

using fwtest::Utf8;

namespace
{
// A record with ask 1 3501.0 (volume 12), bid 1 3499.0 (volume 8), last 3500.0.
CRealtimePrice SamplePrice()
{
    CRealtimePrice price;
    price.m_fPriceNew = 3500.0f;
    price.m_aAsk[0].m_fPrice = 3501.0f;
    price.m_aAsk[0].m_fVolume = 12.0f;
    price.m_aBid[0].m_fPrice = 3499.0f;
    price.m_aBid[0].m_fVolume = 8.0f;
    return price;
}

struct DraftCase
{
    bool buy;
    E_OpenClose openClose;
    bool marketPrice;
    const wchar_t* buttonPrice; // the pressed button's text
    const char* ocType;
    const char* bsType;
    const char* orderType;
    const char* price;
    const char* confirm;
};

// side x open/close/close-today x price kind x typed or stepped price: the side is always the
// button's, close-today sends the same open/close value as close.
const DraftCase kDraftCases[] = {
    {true, OcOpen, false, L"3501.0", "1", "B", "1", "3501.0", "rb2605 买入 开仓 3手 价格：3501.0, 确认吗？"},
    {false, OcOpen, false, L"3499.0", "1", "S", "1", "3499.0", "rb2605 卖出 开仓 3手 价格：3499.0, 确认吗？"},
    {true, OcClose, false, L"3512.5", "2", "B", "1", "3512.5", "rb2605 买入 平仓 3手 价格：3512.5, 确认吗？"},
    {false, OcClose, false, L"3513.0", "2", "S", "1", "3513.0", "rb2605 卖出 平仓 3手 价格：3513.0, 确认吗？"},
    {true, OcCloseToday, false, L"4200.0", "2", "B", "1", "4200.0", "rb2605 买入 平今 3手 价格：4200.0, 确认吗？"},
    {false, OcCloseToday, false, L"2800.0", "2", "S", "1", "2800.0", "rb2605 卖出 平今 3手 价格：2800.0, 确认吗？"},
    {true, OcOpen, true, L"", "1", "B", "2", "0.0", "rb2605 买入 开仓 3手 价格：0.0, 确认吗？"},
    {false, OcClose, true, L"", "2", "S", "2", "0.0", "rb2605 卖出 平仓 3手 价格：0.0, 确认吗？"},
    {true, OcCloseToday, true, L"", "2", "B", "2", "0.0", "rb2605 买入 平今 3手 价格：0.0, 确认吗？"},
};

// The button's price as the operator's own (typed or stepped), or the market price chosen, for
// a contract of tick 0.5 and one decimal.
T_OrderPanelState StateOf(const DraftCase& c)
{
    T_OrderPanelState state;
    state.buy = c.buy;
    state.openClose = c.openClose;
    state.priceType = c.marketPrice ? PtMarket : PtOpposite;
    state.priceTyped = !c.marketPrice;
    state.typedPrice = c.buttonPrice;
    state.contractCode = L"rb2605";
    state.hasContract = true;
    state.marketId = 3;
    state.tick = 0.5f;
    state.decimals = 1;
    state.volumeText = L"3";
    return state;
}
} // namespace

TEST(TradePanelOrder, EachPressBuildsTheOrderItsStateSays)
{
    for (const DraftCase& c : kDraftCases)
    {
        SCOPED_TRACE(c.confirm);
        const T_OrderDraft draft = BuildOrderDraft(StateOf(c));
        ASSERT_TRUE(draft.ok);
        CReqBuySellTrade req;
        FillBuySellRequest(draft, L"8001", L"00-11-22-33-44-55", req);
        EXPECT_EQ(Utf8(req.m_ocType), c.ocType);
        EXPECT_EQ(Utf8(req.m_bsType), c.bsType);
        EXPECT_EQ(Utf8(req.m_orderType), c.orderType);
        EXPECT_EQ(Utf8(req.m_price), c.price);
        EXPECT_EQ(Utf8(req.m_volume), "3");
        EXPECT_EQ(Utf8(req.m_contractCode), "rb2605");
        EXPECT_EQ(Utf8(req.m_marketId), "3");
        EXPECT_EQ(Utf8(req.m_subAccount), "8001");
        EXPECT_EQ(Utf8(req.m_repairType), "0");
        EXPECT_EQ(Utf8(req.m_productInfo), "2");
        EXPECT_EQ(Utf8(req.m_macAddr), "00-11-22-33-44-55");
        EXPECT_EQ(Utf8(draft.confirmText), c.confirm);
    }
}

// A positive whole number that the service's 32-bit field holds; a larger one is told as such.
TEST(TradePanelOrder, OnlyAPositiveWholeVolumeThatFitsIsSent)
{
    const char* const notWhole = "数量必须是正整数。";
    const char* const tooLarge = "数量太大，不能超过2147483647。";
    struct
    {
        const wchar_t* text;
        const char* volume; // sent
        const char* error;  // else told
    } cases[] = {
        {L"1", "1", ""},
        {L" 12 ", "12", ""},
        {L"007", "7", ""},
        {L"100000000", "100000000", ""},
        {L"1000000000", "1000000000", ""},
        {L"2147483647", "2147483647", ""},
        {L"0", "", notWhole},
        {L"", "", notWhole},
        {L"-2", "", notWhole},
        {L"+2", "", notWhole},
        {L"1.5", "", notWhole},
        {L"2x", "", notWhole},
        {L"abc", "", notWhole},
        {L"99999999999x", "", notWhole},
        {L"2147483648", "", tooLarge},
        {L"9999999999", "", tooLarge},
        {L"99999999999999999999999", "", tooLarge},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Utf8(c.text));
        T_OrderPanelState state = StateOf(kDraftCases[0]);
        state.volumeText = c.text;
        const T_OrderDraft draft = BuildOrderDraft(state);
        EXPECT_EQ(*c.error == 0, draft.ok);
        EXPECT_EQ(c.volume, Utf8(draft.volume));
        EXPECT_EQ(c.error, Utf8(draft.error));
    }
}

// The price an order carries: the operator's own when it is a plain decimal above 0; "0.0" for
// the market price; else the price kind's price for the pressed side, from the record of the
// contract the order goes to, to its decimals (the wire's single-precision 3635.4 sent as
// "3635.4"). Without such a price nothing is sent and the operator is asked for one: the text a
// button shows (the initial "123.400", another contract's price) is never what is sent.
TEST(TradePanelOrder, ThePriceIsCheckedAndBelongsToTheContract)
{
    CRealtimePrice index; // IF2406: one decimal, tick 0.2
    index.m_fPriceNew = 3635.4f;
    index.m_aAsk[0].m_fPrice = 3635.6f;
    index.m_aBid[0].m_fPrice = 3635.2f;
    CRealtimePrice noAsks = index; // a limit-up board: nobody sells
    noAsks.m_aAsk[0].m_fPrice = 0.0f;
    CRealtimePrice noTrade = index; // quoted, not traded yet
    noTrade.m_fPriceNew = 0.0f;
    const char* const badPrice = "价格必须是最小变动价位0.2的整数倍，大于0的数字，最多1位小数、20个字符。";
    struct
    {
        const char* label;
        bool buy;
        int type;
        const wchar_t* typed; // null: no price typed
        const CRealtimePrice* record;
        const char* price;    // sent
        const char* orderType;
        const char* error;    // else told
    } cases[] = {
        {"buy at the opposite price", true, PtOpposite, nullptr, &index, "3635.6", "1", ""},
        {"sell at the opposite price", false, PtOpposite, nullptr, &index, "3635.2", "1", ""},
        {"buy at the own side's price", true, PtOwnSide, nullptr, &index, "3635.2", "1", ""},
        {"sell at the own side's price", false, PtOwnSide, nullptr, &index, "3635.6", "1", ""},
        {"limit up", true, PtLimitUp, nullptr, &index, "3675.4", "1", ""},
        {"limit down", false, PtLimitDown, nullptr, &index, "3595.4", "1", ""},
        {"market price", true, PtMarket, nullptr, &index, "0.0", "2", ""},
        {"market price without a record", false, PtMarket, nullptr, nullptr, "0.0", "2", ""},
        {"no record", true, PtOpposite, nullptr, nullptr, "", "", "合约IF2406没有可用的对手价，请输入价格。"},
        {"no record, limit down", false, PtLimitDown, nullptr, nullptr, "", "", "合约IF2406没有可用的跌停价，请输入价格。"},
        {"nobody sells", true, PtOpposite, nullptr, &noAsks, "", "", "合约IF2406没有可用的对手价，请输入价格。"},
        {"nobody sells, a sale", false, PtOpposite, nullptr, &noAsks, "3635.2", "1", ""},
        {"no last price", true, PtLimitUp, nullptr, &noTrade, "", "", "合约IF2406没有可用的涨停价，请输入价格。"},
        {"typed", true, PtOpposite, L"3612.8", nullptr, "3612.8", "1", ""},
        {"typed with blanks", true, PtOpposite, L" 3612.8 ", &index, "3612.8", "1", ""},
        {"typed over the market price", true, PtMarket, L"3612", &index, "3612", "1", ""},
        {"typed .4", true, PtOpposite, L".4", &index, ".4", "1", ""},
        {"typed .5, off the tick", true, PtOpposite, L".5", &index, "", "", badPrice},
        {"typed 3635.5, off the tick", true, PtOpposite, L"3635.5", &index, "", "", badPrice},
        {"typed 3635.40, a decimal too many", true, PtOpposite, L"3635.40", &index, "", "", badPrice},
        {"typed -5", true, PtOpposite, L"-5", &index, "", "", badPrice},
        {"typed +5", true, PtOpposite, L"+5", &index, "", "", badPrice},
        {"emptied", true, PtOpposite, L"", &index, "", "", badPrice},
        {"typed .", true, PtOpposite, L".", &index, "", "", badPrice},
        {"typed 1.2.3", true, PtOpposite, L"1.2.3", &index, "", "", badPrice},
        {"typed 0", true, PtOpposite, L"0.00", &index, "", "", badPrice},
        {"typed 1e3", true, PtOpposite, L"1e3", &index, "", "", badPrice},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        T_OrderPanelState state;
        state.buy = c.buy;
        state.priceType = c.type;
        state.priceTyped = c.typed != nullptr;
        state.typedPrice = c.typed != nullptr ? c.typed : L"";
        state.contractCode = L"IF2406";
        state.hasContract = true;
        state.marketId = 2004;
        state.quote = c.record;
        state.tick = 0.2f;
        state.decimals = 1;
        state.volumeText = L"1";
        const T_OrderDraft draft = BuildOrderDraft(state);
        EXPECT_EQ(*c.error == 0, draft.ok);
        EXPECT_EQ(c.error, Utf8(draft.error));
        if (!draft.ok)
            continue;
        EXPECT_EQ(c.price, Utf8(draft.price));
        EXPECT_EQ(c.orderType, Utf8(draft.orderType));
        EXPECT_NE(std::string::npos, Utf8(draft.confirmText).find(std::string("价格：") + c.price));
    }
}

// An order names the panel's contract or nothing goes out: a code that names no contract, or
// none at all, is told before the volume and the price are looked at.
TEST(TradePanelOrder, AnOrderGoesOnlyToAContractTheCodeNames)
{
    struct
    {
        const wchar_t* code;
        bool hasContract;
        const char* error; // empty: sent
    } cases[] = {
        {L"cu2407", true, ""},
        {L"zz999", false, "未找到合约zz999，请重新选择。"},
        {L"rb2410", false, "未找到合约rb2410，请重新选择。"},
        {L"", false, "请选择合约。"},
        {L" ", false, "请选择合约。"},
        {L"", true, "请选择合约。"}, // a contract whose code is not known yet
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Utf8(c.code));
        T_OrderPanelState state = StateOf(kDraftCases[0]);
        state.contractCode = c.code;
        state.hasContract = c.hasContract;
        state.volumeText = L"0"; // refused too, but after the contract
        const T_OrderDraft draft = BuildOrderDraft(state);
        EXPECT_FALSE(draft.ok);
        EXPECT_EQ(*c.error != 0 ? c.error : "数量必须是正整数。", Utf8(draft.error));
    }
}

// A typed price is a price the contract quotes: above 0, no more decimals than its own or its
// tick's (a contract without the decimals field keeps its tick's), a whole number of ticks, and
// short enough to be read whole in the box. The refusal names the tick.
TEST(OrderPrices, ATypedPriceIsOneTheContractQuotes)
{
    const std::wstring digits400(400, L'9');
    const std::wstring tiny = L"0." + std::wstring(30, L'0') + L"1"; // 33 characters
    struct
    {
        const char* contract;
        std::wstring text;
        float tick;
        int decimals;
        bool accepted;
    } cases[] = {
        {"SR409", L"6420", 1.0f, 0, true},
        {"SR409", L"6420.12345", 1.0f, 0, false},
        {"SR409", L"6420.0", 1.0f, 0, false},
        {"cu2407", L"78480", 10.0f, 0, true},
        {"cu2407", L"78485", 10.0f, 0, false},
        {"cu2407", L"78480.123", 10.0f, 0, false},
        {"IF2406", L"3635.4", 0.2f, 1, true},
        {"IF2406", L"3635.5", 0.2f, 1, false},
        {"IF2406 without decimals", L"3635.4", 0.2f, 0, true},
        {"IF2406 without decimals", L"3635.6", 0.2f, 0, true},
        {"IF2406 without decimals", L"3635", 0.2f, 0, true},
        {"IF2406 without decimals", L"3635.5", 0.2f, 0, false},
        {"IF2406 without decimals", L"3635.44", 0.2f, 0, false},
        {"tick 0.05", L"5.05", 0.05f, 2, true},
        {"tick 0.05", L"0.05", 0.05f, 2, true},
        {"tick 0.05", L"5.1", 0.05f, 2, true},
        {"tick 0.05", L"5.07", 0.05f, 2, false},
        {"tick 0.005", L"12.010", 0.005f, 3, true},
        {"tick 0.005", L"12.011", 0.005f, 3, false},
        {"no tick known", L"12.34", 0.0f, 2, true},
        {"no tick known", L"12.345", 0.0f, 2, false},
        {"blanks around", L" 3635.4 ", 0.2f, 1, true},
        {"20 characters", L"99999999999999999999", 1.0f, 0, true},
        {"21 characters", L"999999999999999999990", 1.0f, 0, false},
        {"400 digits", digits400, 1.0f, 0, false},
        {"33 characters", tiny, 0.0f, 0, false},
        {"33 characters, fine tick", tiny, 0.0001f, 4, false},
        {"zero", L"0.000", 1.0f, 3, false},
        {"a sign", L"-5", 1.0f, 0, false},
        {"a plus", L"+5", 1.0f, 0, false},
        {"an exponent", L"1e3", 1.0f, 0, false},
        {"two points", L"3635.4.", 0.2f, 1, false},
        {"a point alone", L".", 0.2f, 1, false},
        {"empty", L"", 0.2f, 1, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.contract) + " " + Utf8(c.text.c_str()));
        EXPECT_EQ(c.accepted, IsOrderPriceText(c.text.c_str(), c.tick, c.decimals));
    }

    struct
    {
        float tick;
        int decimals;
        const char* told;
    } refusals[] = {
        {0.2f, 1, "价格必须是最小变动价位0.2的整数倍，大于0的数字，最多1位小数、20个字符。"},
        {0.2f, 0, "价格必须是最小变动价位0.2的整数倍，大于0的数字，最多1位小数、20个字符。"},
        {0.05f, 2, "价格必须是最小变动价位0.05的整数倍，大于0的数字，最多2位小数、20个字符。"},
        {10.0f, 0, "价格必须是最小变动价位10的整数倍，大于0的整数，最多20个字符。"},
        {0.0f, 2, "价格必须是大于0的数字，最多2位小数、20个字符。"},
        {0.0f, 0, "价格必须是大于0的整数，最多20个字符。"},
    };
    for (const auto& r : refusals)
    {
        SCOPED_TRACE(std::to_string(r.tick) + " " + std::to_string(r.decimals));
        EXPECT_EQ(r.told, Utf8(OrderPriceRefusal(r.tick, r.decimals)));
    }
}

TEST(TradePanelPrices, ButtonsShowThePriceTypesPrices)
{
    const CRealtimePrice price = SamplePrice();
    struct
    {
        int type;
        bool decided;
        const char* buy;
        const char* sell;
    } cases[] = {
        {PtOpposite, true, "3501.0", "3499.0"},
        {PtOwnSide, true, "3499.0", "3501.0"},
        {PtLimitUp, true, "3540.0", "3540.0"},
        {PtLimitDown, true, "3460.0", "3460.0"},
        {PtMarket, true, "", ""},
        {7, false, "old", "old"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        CString buy = L"old", sell = L"old";
        EXPECT_EQ(TradeButtonPrices(c.type, &price, 0.2f, 1, buy, sell), c.decided);
        EXPECT_EQ(Utf8(buy), c.buy);
        EXPECT_EQ(Utf8(sell), c.sell);
    }
    // A contract without a record shows no price, never the texts of the contract before.
    for (int type = PtOpposite; type <= PtMarket; ++type)
    {
        SCOPED_TRACE(type);
        CString buy = L"old", sell = L"old";
        EXPECT_TRUE(TradeButtonPrices(type, nullptr, 0.2f, 1, buy, sell));
        EXPECT_EQ("", Utf8(buy));
        EXPECT_EQ("", Utf8(sell));
    }
}

TEST(TradePanelPrices, PanelPriceIsTheTypedTextElseThePriceTypes)
{
    const CRealtimePrice price = SamplePrice();
    struct
    {
        const wchar_t* box;
        int type;
        bool hasRecord;
        const char* expected;
    } cases[] = {
        {L"3512.5", PtOpposite, true, "3512.5"}, {L"abc", PtOpposite, true, "3501.0"},
        {L"对手价", PtOpposite, true, "3501.0"},  {L"挂单价", PtOwnSide, true, "3499.0"},
        {L"涨停价", PtLimitUp, true, "3540.0"},   {L"跌停价", PtLimitDown, true, "3460.0"},
        {L"市价", PtMarket, true, "3501.0"},      {L"市价", PtMarket, false, ""},
        {L"3512.5", PtOpposite, false, "3512.5"}, {L"-3", 9, true, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Utf8(c.box));
        EXPECT_EQ(Utf8(PanelPriceText(c.box, c.type, c.hasRecord ? &price : nullptr, 0.2f, 1)), c.expected);
    }
}

TEST(TradePanelPrices, PriceStepsByTheGivenTick)
{
    struct
    {
        const wchar_t* current;
        int delta;
        double step;
        int decimals;
        bool changed;
        const char* expected;
    } cases[] = {
        {L"3512.5", -1, 0.5, 1, true, "3513.0"},
        {L"3512.5", 1, 0.5, 1, true, "3512.0"},
        {L"3512.4", -1, 0.2, 1, true, "3512.6"},
        {L"0.0", 1, 0.5, 1, false, ""},
        {L"0.2", 1, 0.2, 1, true, "0.0"},
        {L"", -1, 0.2, 1, true, "0.2"},
        {L"3512.5", 0, 0.5, 1, false, ""},
        {L"3512.5", -1, 0.0, 1, false, ""},
        {L"12.005", -1, 0.005, 3, true, "12.010"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Utf8(c.current));
        CString text;
        EXPECT_EQ(StepPanelPrice(c.current, c.delta, c.step, c.decimals, text), c.changed);
        EXPECT_EQ(Utf8(text), c.expected);
    }
}

TEST(TradePanelPrices, VolumeStepsStayPositive)
{
    struct
    {
        const wchar_t* current;
        int delta;
        bool changed;
        const char* expected;
    } cases[] = {
        {L"1", 1, true, "1"}, {L"0", 1, true, "1"},   {L"7", -1, true, "8"},  {L"7", 1, true, "6"},
        {L"0", -1, true, "1"}, {L"abc", -1, true, "1"}, {L"5", 0, false, ""},
        // The largest volume the service holds is the last one up; one past it counts as it.
        {L"2147483646", -1, true, "2147483647"}, {L"2147483647", -1, true, "2147483647"},
        {L"2147483647", 1, true, "2147483646"},  {L"99999999999", -1, true, "2147483647"},
        {L"99999999999", 1, true, "2147483646"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Utf8(c.current));
        CString text;
        EXPECT_EQ(StepPanelVolume(c.current, c.delta, text), c.changed);
        EXPECT_EQ(Utf8(text), c.expected);
    }
}

TEST(TradePanelModel, PushesOfAnotherContractLeaveThePanelAlone)
{
    CMerch* board = reinterpret_cast<CMerch*>(0x1000);
    CMerch* hold = reinterpret_cast<CMerch*>(0x2000);
    COrderPanelModel model;
    EXPECT_FALSE(model.RefreshesOnPush(board));
    model.ShowContract(board, L"cu2407");
    EXPECT_TRUE(model.RefreshesOnPush(board));
    model.ShowContract(hold, L"al2407"); // a hold's double click or the contract boxes
    EXPECT_EQ(model.GetContract(), hold);
    EXPECT_EQ("al2407", Utf8(model.GetCode()));
    EXPECT_FALSE(model.RefreshesOnPush(board));
    EXPECT_TRUE(model.RefreshesOnPush(hold));
    EXPECT_FALSE(model.RefreshesOnPush(nullptr));
    model.ShowContract(nullptr, L"zz999"); // a typed code that names none
    EXPECT_EQ(nullptr, model.GetContract());
    EXPECT_EQ("zz999", Utf8(model.GetCode()));
    EXPECT_FALSE(model.RefreshesOnPush(hold));
}

// The operator's price belongs to the contract he typed it for: another contract, by whatever
// way it comes, drops it and brings back the price type's prices; the same one keeps it.
TEST(TradePanelModel, AChangeOfContractDropsATypedPrice)
{
    CMerch* copper = reinterpret_cast<CMerch*>(0x1000);
    CMerch* aluminium = reinterpret_cast<CMerch*>(0x2000);
    const CRealtimePrice price = SamplePrice();
    struct
    {
        const char* label;
        CMerch* merch;
        const wchar_t* code;
        bool changed;
    } cases[] = {
        {"copper again", copper, L"cu2407", false},
        {"copper named once the market data came", copper, L"CU2407", false},
        {"aluminium", aluminium, L"al2407", true},
        {"a code that names none", nullptr, L"zz999", true},
        {"an emptied box", nullptr, L"", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        COrderPanelModel model;
        model.ShowContract(copper, L"cu2407");
        model.ChoosePriceType(PtOwnSide);
        model.TypePrice(L"78500");
        EXPECT_EQ(c.changed, model.ShowContract(c.merch, c.code));
        EXPECT_EQ(!c.changed, model.HasTypedPrice());
        EXPECT_EQ(PtOwnSide, model.GetPriceType()) << "the price type stays";
        CString buy, sell;
        ASSERT_TRUE(model.ButtonTexts(&price, 0.2f, 1, buy, sell));
        EXPECT_EQ(c.changed ? "3499.0" : "78500", Utf8(buy));
    }
    // Two codes that name nothing are two choices.
    COrderPanelModel model;
    model.ShowContract(nullptr, L"zz999");
    model.TypePrice(L"100");
    EXPECT_TRUE(model.ShowContract(nullptr, L"zz998"));
    EXPECT_FALSE(model.HasTypedPrice());
}

TEST(TradePanelModel, ATypedPriceOutlivesPushesUntilAPriceTypeIsChosen)
{
    const CRealtimePrice price = SamplePrice();
    COrderPanelModel model;
    CString buy, sell;
    ASSERT_TRUE(model.ButtonTexts(&price, 0.2f, 1, buy, sell));
    EXPECT_EQ(Utf8(buy), "3501.0");
    EXPECT_EQ(Utf8(sell), "3499.0");

    model.TypePrice(L"3512.5");
    ASSERT_TRUE(model.ButtonTexts(&price, 0.2f, 1, buy, sell));
    EXPECT_EQ(Utf8(buy), "3512.5");
    EXPECT_EQ(Utf8(sell), "3512.5");
    ASSERT_TRUE(model.ButtonTexts(nullptr, 0.2f, 1, buy, sell));
    EXPECT_EQ(Utf8(buy), "3512.5");

    model.ChoosePriceType(PtOwnSide);
    EXPECT_FALSE(model.HasTypedPrice());
    ASSERT_TRUE(model.ButtonTexts(&price, 0.2f, 1, buy, sell));
    EXPECT_EQ(Utf8(buy), "3499.0");
    EXPECT_EQ(Utf8(sell), "3501.0");
}

TEST(TradePanelPrices, PriceTypeTextsAndFormat)
{
    const char* expected[] = {"对手价", "挂单价", "涨停价", "跌停价", "市价"};
    for (int i = 0; i < PtCount; ++i)
        EXPECT_EQ(Utf8(PanelPriceTypeText(i)), expected[i]);
    EXPECT_EQ(Utf8(PanelPriceTypeText(PtCount)), "");
    EXPECT_EQ(Utf8(FormatPanelPrice(3540.0f, 1)), "3540.0");
    EXPECT_EQ(Utf8(FormatPanelPrice(12.4, 0)), "12");
    EXPECT_EQ(Utf8(FormatPanelPrice(0.1, 3)), "0.100");
}
