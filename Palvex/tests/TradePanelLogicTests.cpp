// The order panel's decisions without a window: the order each button press builds from the
// panel's state, the buttons' prices per price type, the panel price, the price and volume
// steps, and which contract the panel keeps.
#include "views/panel/OrderDraft.h"
#include "views/panel/OrderPanelModel.h"
#include "views/panel/PanelPrices.h"

#include <fwtest/Text.h>
#include <gtest/gtest.h>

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

T_OrderPanelState StateOf(const DraftCase& c)
{
    T_OrderPanelState state;
    state.buy = c.buy;
    state.openClose = c.openClose;
    state.marketPrice = c.marketPrice;
    state.contractCode = L"rb2605";
    state.marketId = 3;
    state.volumeText = L"3";
    state.priceText = c.buttonPrice;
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

TEST(TradePanelOrder, OnlyAPositiveWholeVolumeIsSent)
{
    struct
    {
        const wchar_t* text;
        bool ok;
        const char* volume;
    } cases[] = {
        {L"1", true, "1"},     {L" 12 ", true, "12"},  {L"007", true, "7"},   {L"0", false, ""},
        {L"", false, ""},      {L"-2", false, ""},     {L"+2", false, ""},    {L"1.5", false, ""},
        {L"2x", false, ""},    {L"abc", false, ""},    {L"9999999999", false, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Utf8(c.text));
        T_OrderPanelState state = StateOf(kDraftCases[0]);
        state.volumeText = c.text;
        const T_OrderDraft draft = BuildOrderDraft(state);
        EXPECT_EQ(draft.ok, c.ok);
        if (c.ok)
            EXPECT_EQ(Utf8(draft.volume), c.volume);
        else
            EXPECT_EQ(Utf8(draft.error), "数量必须是正整数。");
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
    CString buy = L"old", sell = L"old";
    EXPECT_FALSE(TradeButtonPrices(PtOpposite, nullptr, 0.2f, 1, buy, sell));
    EXPECT_EQ(Utf8(buy), "old");
    EXPECT_TRUE(TradeButtonPrices(PtMarket, nullptr, 0.2f, 1, buy, sell));
    EXPECT_EQ(Utf8(buy), "");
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
    model.ShowContract(board);
    EXPECT_TRUE(model.RefreshesOnPush(board));
    model.ShowContract(hold); // a hold's double click or the contract boxes
    EXPECT_EQ(model.GetContract(), hold);
    EXPECT_FALSE(model.RefreshesOnPush(board));
    EXPECT_TRUE(model.RefreshesOnPush(hold));
    EXPECT_FALSE(model.RefreshesOnPush(nullptr));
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
