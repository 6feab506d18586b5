// The position correction without a window: the quantity and price steps, the checks made
// before anything is sent, the request marked as a correction and the question shown first.
#include "dialogs/ModifyHoldRequest.h"

#include <fwtest/Text.h>
#include <gtest/gtest.h>

using fwtest::Utf8;

namespace
{
T_CorrectionChoice Choice(int side, int openClose, const wchar_t* volume = L"3", const wchar_t* price = L"78120.0")
{
    T_CorrectionChoice choice;
    choice.code = L"cu2407";
    choice.side = side;
    choice.openClose = openClose;
    choice.volume = volume;
    choice.price = price;
    return choice;
}

// A contract of tick 0.5 and one decimal.
const T_CorrectionTarget Target = {L"10010001", L"login-token", L"00-11-22-33-44-55", L"1", 0.5, 1};

T_CorrectionTarget TargetOf(double tick, int decimals)
{
    T_CorrectionTarget target = Target;
    target.tick = tick;
    target.decimals = decimals;
    return target;
}
} // namespace

TEST(Correction, QuantitySteps)
{
    struct
    {
        const wchar_t* text;
        int delta;
        const wchar_t* stepped;
    } cases[] = {
        {L"1", 1, L"1"}, {L"abc", 1, L"1"}, {L"abc", -1, L"1"}, {L"5", -1, L"6"},
        {L"5", 1, L"4"}, {L"0", 1, L"1"},   {L"7", 0, L"7"},    {L"2147483647", -1, L"2147483647"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.stepped, std::wstring(StepQuantityText(c.text, c.delta))) << Utf8(c.text) << " " << c.delta;
}

TEST(Correction, PriceStepsByTick)
{
    struct
    {
        const wchar_t* text;
        double tick;
        int decimals;
        bool up;
        bool changes;
        const wchar_t* stepped;
    } cases[] = {
        {L"0.5", 1, 2, false, false, L""},        // would pass below zero
        {L"0.5", 1, 2, true, true, L"1.50"},
        {L"78120", 10, 0, true, true, L"78130"},  // the tick, not the multiplier (5)
        {L"3610.8", 0.2, 1, false, true, L"3610.6"},
        {L"0.2", 0.2, 1, false, true, L"0.0"},
        {L"", 0.5, 1, true, true, L"0.5"},
        {L"100", 0, 2, true, false, L""},         // no tick known
    };
    for (const auto& c : cases)
    {
        CString stepped;
        EXPECT_EQ(c.changes, StepPriceText(c.text, c.tick, c.decimals, c.up, stepped)) << Utf8(c.text);
        if (c.changes)
            EXPECT_EQ(c.stepped, std::wstring(stepped)) << Utf8(c.text);
    }
}

TEST(Correction, RequestFromTheChoices)
{
    struct
    {
        int side;
        int openClose;
        const wchar_t* bsType;
        const wchar_t* ocType;
        const char* question;
    } cases[] = {
        {T_CorrectionChoice::SideBuy, T_CorrectionChoice::OcOpen, L"B", L"1", "cu2407 买入 开仓 3手 价格：78120.0, 确认吗？"},
        {T_CorrectionChoice::SideSell, T_CorrectionChoice::OcOpen, L"S", L"1", "cu2407 卖出 开仓 3手 价格：78120.0, 确认吗？"},
        {T_CorrectionChoice::SideBuy, T_CorrectionChoice::OcClose, L"B", L"2", "cu2407 买入 平仓 3手 价格：78120.0, 确认吗？"},
        // The service has no value of its own for closing today's positions.
        {T_CorrectionChoice::SideSell, T_CorrectionChoice::OcCloseToday, L"S", L"2", "cu2407 卖出 平今 3手 价格：78120.0, 确认吗？"},
    };
    for (const auto& c : cases)
    {
        const T_CorrectionChoice choice = Choice(c.side, c.openClose);
        ASSERT_EQ("", Utf8(CheckCorrection(choice, Target)));
        CReqBuySellTrade request;
        FillCorrectionRequest(choice, Target, request);
        EXPECT_EQ(c.bsType, std::wstring(request.m_bsType));
        EXPECT_EQ(c.ocType, std::wstring(request.m_ocType));
        EXPECT_EQ(L"login-token", std::wstring(request.m_token));
        EXPECT_EQ(L"10010001", std::wstring(request.m_subAccount));
        EXPECT_EQ(L"1", std::wstring(request.m_orderType));
        EXPECT_EQ(L"1", std::wstring(request.m_repairType));
        EXPECT_EQ(L"2", std::wstring(request.m_productInfo));
        EXPECT_EQ(L"00-11-22-33-44-55", std::wstring(request.m_macAddr));
        EXPECT_EQ(L"cu2407", std::wstring(request.m_contractCode));
        EXPECT_EQ(L"1", std::wstring(request.m_marketId));
        EXPECT_EQ(L"3", std::wstring(request.m_volume));
        EXPECT_EQ(L"78120.0", std::wstring(request.m_price));
        EXPECT_EQ(c.question, Utf8(CorrectionQuestion(choice)));
    }
}

TEST(Correction, ChecksBeforeAnythingIsSent)
{
    T_CorrectionTarget unknown = Target;
    unknown.marketId.Empty();
    T_CorrectionChoice noCode = Choice(T_CorrectionChoice::SideBuy, T_CorrectionChoice::OcOpen);
    noCode.code = L"  ";
    const char* const badPrice = "价格必须是最小变动价位0.5的整数倍，大于0的数字，最多1位小数、20个字符。";
    const char* const copperPrice = "价格必须是最小变动价位10的整数倍，大于0的整数，最多20个字符。";
    const char* const sugarPrice = "价格必须是最小变动价位1的整数倍，大于0的整数，最多20个字符。";
    const char* const indexPrice = "价格必须是最小变动价位0.2的整数倍，大于0的数字，最多1位小数、20个字符。";
    struct
    {
        T_CorrectionChoice choice;
        T_CorrectionTarget target;
        const char* reason;
    } cases[] = {
        {noCode, Target, "请选择合约。"},
        {Choice(1, 1), unknown, "未找到合约cu2407，请重新选择。"},
        {Choice(0, 1), Target, "请选择买卖方向。"},
        {Choice(1, 0), Target, "请选择开平。"},
        {Choice(1, 1, L""), Target, "数量必须是正整数。"},
        {Choice(1, 1, L"0"), Target, "数量必须是正整数。"},
        {Choice(1, 1, L"-2"), Target, "数量必须是正整数。"},
        {Choice(1, 1, L"1.5"), Target, "数量必须是正整数。"},
        {Choice(1, 1, L"3手"), Target, "数量必须是正整数。"},
        {Choice(1, 1, L"99999999999"), Target, "数量太大，不能超过2147483647。"},
        {Choice(1, 1, L"2147483648"), Target, "数量太大，不能超过2147483647。"},
        {Choice(1, 1, L"2147483647"), Target, ""},
        {Choice(1, 1, L"3", L""), Target, badPrice},
        {Choice(1, 1, L"3", L"abc"), Target, badPrice},
        {Choice(1, 1, L"3", L"0"), Target, badPrice},
        {Choice(1, 1, L"3", L"12.5.1"), Target, badPrice},
        {Choice(1, 1, L"3", L"inf"), Target, badPrice},
        {Choice(1, 1, L"3", L"-5"), Target, badPrice},
        {Choice(1, 1, L"3", L"."), Target, badPrice},
        {Choice(1, 1, L" 3 ", L" 12.5 "), Target, ""},
        {Choice(1, 1, L"3", L"12.25"), Target, badPrice},
        {Choice(1, 1, L"3", L"12.7"), Target, badPrice},
        // The contract's own tick and decimals: copper (10), sugar (1), the index without its
        // decimals field (its tick 0.2 keeps one).
        {Choice(1, 1, L"3", L"78480"), TargetOf(10, 0), ""},
        {Choice(1, 1, L"3", L"78480.123"), TargetOf(10, 0), copperPrice},
        {Choice(1, 1, L"3", L"78485"), TargetOf(10, 0), copperPrice},
        {Choice(1, 1, L"3", L"6420.12345"), TargetOf(1, 0), sugarPrice},
        {Choice(1, 1, L"3", L"3635.4"), TargetOf(0.2f, 0), ""},
        {Choice(1, 1, L"3", L"3635.5"), TargetOf(0.2f, 0), indexPrice},
        {Choice(1, 1, L"3", L"1234567890123456789.0"), Target, badPrice},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.reason, Utf8(CheckCorrection(c.choice, c.target))) << Utf8(c.choice.volume) << "/" << Utf8(c.choice.price);
}

TEST(Correction, MarketDataRowByTradingCode)
{
    CRespMarketData data;
    data.list.resize(3);
    data.list[0].contractCode = L"CU2407";
    data.list[1].contractCode = L"cu2407";
    data.list[1].tickSize = 10;
    data.list[2].contractCode = L"cu2407";
    data.list[2].tickSize = 99;
    T_MarketDataInfo row;
    ASSERT_TRUE(FindMarketDataRowByCode(data, L"cu2407", row));
    EXPECT_EQ(10, row.tickSize) << "the first row of that exact code";
    T_MarketDataInfo none;
    none.tickSize = 7;
    EXPECT_FALSE(FindMarketDataRowByCode(data, L"rb2410", none));
    EXPECT_EQ(7, none.tickSize);
}
