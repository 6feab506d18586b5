// The order panel's contracts as windows, against the simulated monitoring service: the
// service's contract list fills the product box and makes the known contracts the trade
// contracts (one price request and one push registration naming them, nothing when none is
// known), the operator chooses a product and then a contract in the two boxes, pushes leave a
// choice in progress alone, an abandoned choice returns to the contract box, and a trade view's
// panel hears the hub's answers for as long as the view lives. Screenshots go to the test folder.
#include "PumpUntil.h"
#include "SimPeer.h"
#include "TradePanelFixture.h"
#include "WindowReading.h"

#include "hub/HttpDataManager.h"
#include "views/TradeView.h"

#include <Orvane/ReqMarket.h>
#include <Zephan/Market.h>
#include <fwtest/Canvas.h>
#include <fwtest/Pump.h>
#include <fwtest/Text.h>

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

using fwtest::Utf8;
using palvex_test::CellText;
using palvex_test::FormValue;
using palvex_test::PumpUntil;
using palvex_test::TradePanelWindowTest;
using palvex_test::WindowText;
using palvex_test::g_answeredBoxes;
using palvex_test::g_boxAnswer;

namespace
{
std::vector<std::string> Items(CComboBoxCheck& box)
{
    std::vector<std::string> items;
    for (int i = 0; i < box.GetCount(); ++i)
        items.push_back(Utf8(box.GetString(i)));
    return items;
}

bool Dropped(CComboBoxCheck& box)
{
    return box.SendMessage(CB_GETDROPPEDSTATE, 0, 0) != 0;
}

// A view of the program's list that attends to one contract, as the quote board does.
class CAttendingView : public IViewListEntry
{
public:
    explicit CAttendingView(CMerch* merch) : m_merch(merch) {}
    int GetViewType() const override { return EVTQuote; }
    void GetAttendMerchs(CArray<CSmartAttendMerch>& out) override
    {
        CSmartAttendMerch entry;
        entry.m_pMerch = m_merch;
        out.Add(entry);
    }

private:
    CMerch* m_merch;
};
} // namespace

TEST_F(TradePanelWindowTest, TheContractListRegistersTheContractsTheModelKnows)
{
    // The quote board attends to aluminium; the list's messages name the list's contracts only.
    CAttendingView board(m_al);
    m_core.m_viewList.Add(&board);
    // Market 2001 lists four products; the model knows copper and aluminium only.
    ASSERT_TRUE(ReceiveContracts(L"2001", "沪铜"));
    EXPECT_EQ((std::vector<std::string>{"沪铜", "沪铝", "沪金", "螺纹钢"}), Items(Panel().ContractBox()));
    const std::vector<std::string> found{"2001/CU2407", "2001/AL2407"};
    ASSERT_EQ(2u, m_engine.sent.size()) << "one price request and one push registration";
    EXPECT_EQ("price", m_engine.sent[0].kind);
    EXPECT_EQ(found, m_engine.sent[0].keys);
    EXPECT_EQ(-1, m_engine.sent[0].serverId) << "the first server";
    EXPECT_EQ("push", m_engine.sent[1].kind);
    EXPECT_EQ(found, m_engine.sent[1].keys) << "the found contracts only";
    EXPECT_EQ(-1, m_engine.sent[1].serverId);

    // They are the trade contracts now: the 20-second registration names them after the
    // board's.
    m_engine.sent.clear();
    m_quotes->RegisterPushPrice();
    ASSERT_EQ(1u, m_engine.sent.size());
    EXPECT_EQ((std::vector<std::string>{"2001/AL2407", "2001/CU2407", "2001/AL2407"}), m_engine.sent[0].keys);

    // A list whose contracts the model does not know: nothing is sent and the list is empty.
    m_engine.sent.clear();
    ASSERT_TRUE(ReceiveContracts(L"2003", "白糖"));
    EXPECT_EQ((std::vector<std::string>{"白糖", "棉花", "精对苯二甲酸"}), Items(Panel().ContractBox()));
    EXPECT_TRUE(m_engine.sent.empty());
    m_quotes->RegisterPushPrice();
    ASSERT_EQ(1u, m_engine.sent.size());
    EXPECT_EQ((std::vector<std::string>{"2001/AL2407"}), m_engine.sent[0].keys) << "no trade contract left";
    m_core.m_viewList.Remove(&board);
}

TEST_F(TradePanelWindowTest, TheOperatorChoosesAProductThenAContract)
{
    ASSERT_TRUE(ReceiveContracts(L"2001", "沪铜"));
    Panel().OnQuoteRowSelected(m_cu);
    ASSERT_EQ("cu2407", WindowText(Panel().ContractBox()));

    // The product: the contract box gives way to the product's contracts, dropped down.
    ChooseItem(Panel().ContractBox(), 1);
    EXPECT_FALSE(Panel().ContractBox().IsWindowVisible());
    EXPECT_TRUE(Panel().ContractListBox().IsWindowVisible());
    EXPECT_EQ("", WindowText(Panel().ContractBox()));
    EXPECT_EQ((std::vector<std::string>{"al2407"}), Items(Panel().ContractListBox()));
    EXPECT_TRUE(Dropped(Panel().ContractListBox()));
    Shot(L"order_panel_choosing.png");

    // The contract: back in the contract box, with its prices on the buttons and the ladder.
    ChooseItem(Panel().ContractListBox(), 0);
    EXPECT_TRUE(Panel().ContractBox().IsWindowVisible());
    EXPECT_FALSE(Panel().ContractListBox().IsWindowVisible());
    EXPECT_EQ("al2407", WindowText(Panel().ContractBox()));
    EXPECT_EQ(m_al, Panel().GetPanelMerch());
    EXPECT_TRUE(Panel().TradeButton(true)->IsEnable());
    EXPECT_TRUE(Panel().TradeButton(false)->IsEnable());
    EXPECT_EQ("20610", Utf8(Panel().TradeButton(true)->GetSubCaption()));
    EXPECT_EQ("20600", Utf8(Panel().TradeButton(false)->GetSubCaption()));
    EXPECT_NE(std::string::npos, CellText(Panel().Ladder(), 5, 1).find("20610"));
    EXPECT_NE(std::string::npos, CellText(Panel().Ladder(), 0, 1).find("21605")) << "last + 200 ticks of 5";
    Panel().OnQuoteUpdate(m_cu, nullptr);
    EXPECT_EQ("al2407", WindowText(Panel().ContractBox())) << "copper's pushes leave the chosen contract";
    Shot(L"order_panel_chosen.png");

    // An abandoned choice: the next tick of the view's 2-second timer shows the contract box again.
    ChooseItem(Panel().ContractBox(), 0);
    ASSERT_TRUE(Panel().ContractListBox().IsWindowVisible());
    Panel().ContractListBox().ShowDropDown(FALSE);
    m_host->SendMessage(WM_TIMER, CTradeView::PanelTimerId, 0);
    EXPECT_TRUE(Panel().ContractBox().IsWindowVisible());
    EXPECT_FALSE(Panel().ContractListBox().IsWindowVisible());
    EXPECT_EQ("al2407", WindowText(Panel().ContractBox())) << "the panel's contract, which the choice left";
    g_boxAnswer = IDNO;
    ClickButton(*Panel().TradeButton(true));
    EXPECT_EQ(std::vector<std::string>{"al2407 买入 开仓 1手 价格：20610, 确认吗？"}, g_answeredBoxes);
}

// A push of the panel's contract brings its prices; the boxes are the operator's while he
// chooses: the list of a product's contracts stays up, a code being typed stays. Outside a choice
// the push shows the contract's code again (an abandoned choice left the box empty).
TEST_F(TradePanelWindowTest, PushesLeaveAChoiceInProgressAlone)
{
    ASSERT_TRUE(ReceiveContracts(L"2001", "沪铜"));
    struct
    {
        const char* label;
        std::function<void()> choose;
        bool listShown;
        const char* contractText;
    } cases[] = {
        {"a product chosen, its contracts dropped down", [&] { ChooseItem(Panel().ContractBox(), 1); }, true, ""},
        {"a code being typed",
         [&] {
             Panel().ContractBox().SetFocus();
             Panel().ContractBox().SetWindowText(L"al24");
         },
         false, "al24"},
        {"a choice abandoned",
         [&] {
             ChooseItem(Panel().ContractBox(), 1);
             Panel().ContractListBox().ShowDropDown(FALSE);
             m_stage.SetFocus();
             m_host->SendMessage(WM_TIMER, CTradeView::PanelTimerId, 0);
         },
         false, "cu2407"},
    };
    float ask = 78490;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        Panel().OnQuoteRowSelected(m_cu);
        c.choose();
        const bool dropped = c.listShown && Dropped(Panel().ContractListBox());
        ask += 10;
        m_cu->m_pRealtimePrice->m_aAsk[0].m_fPrice = ask;
        Panel().OnQuoteUpdate(m_cu, nullptr);
        EXPECT_EQ(c.listShown, Panel().ContractListBox().IsWindowVisible());
        EXPECT_NE(c.listShown, Panel().ContractBox().IsWindowVisible());
        EXPECT_EQ(dropped, Dropped(Panel().ContractListBox())) << "the list stays dropped down";
        EXPECT_EQ(c.contractText, WindowText(Panel().ContractBox()));
        EXPECT_EQ(std::to_string(static_cast<int>(ask)), Utf8(Panel().TradeButton(true)->GetSubCaption()))
            << "the push's price";
        Panel().ContractListBox().ShowDropDown(FALSE);
        m_stage.SetFocus();
    }
}

TEST_F(TradePanelWindowTest, ATradeViewsPanelHearsTheHubWhileTheViewLives)
{
    CTradeView* view = CreateTradeView();
    ASSERT_NE(nullptr, view);
    COrderPanel* panel = dynamic_cast<COrderPanel*>(view->GetPanel());
    ASSERT_NE(nullptr, panel);

    // The contract list reaches the view's panel through the hub.
    CHttpDataManager& hub = *CHttpDataManager::GetInstance();
    CReqQueryContracts contracts;
    contracts.m_marketIds = L"2001";
    hub.SendWithToken(&contracts);
    ASSERT_TRUE(PumpUntil([&] { return panel->ContractBox().GetCount() == 4; }, 10000));

    // A sub-account selected with copper in the panel: the service is asked what it may open and
    // close there, and the panel keeps the answer (a long hold of 2 may be sold to close).
    sim::Control("reset", "{\"data\": false, \"sessions\": false}");
    view->OnQuoteRowSelected(m_cu);
    view->OnSubAccountSelected();
    ASSERT_TRUE(PumpUntil([&] { return panel->GetCanOpenClose().code == 0; }, 10000));
    const Json::Value asked = sim::LogOf("/monitor/trade/query_can_open");
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ("10010001", FormValue(asked[0], "subAccount"));
    EXPECT_EQ("2001", FormValue(asked[0], "marketId"));
    EXPECT_EQ("cu2407", FormValue(asked[0], "contractCode"));
    EXPECT_EQ("78490", FormValue(asked[0], "price"));
    EXPECT_EQ(2, panel->GetCanOpenClose().canCloseSell);
    EXPECT_EQ(0, panel->GetCanOpenClose().canCloseBuy);
    EXPECT_GT(panel->GetCanOpenClose().canOpenBuy, 0);
    Shot(L"trade_view_panel.png");

    // Gone with its view: the next answer reaches the remaining listeners only.
    view->DestroyWindow();
    ASSERT_TRUE(ReceiveContracts(L"2003", "白糖"));
}

namespace
{
std::string Caption(CNCButton* button)
{
    return Utf8(button->GetSubCaption());
}

// Pixels of the sell button's colour in the top third of the button, where its price is drawn.
int SellPricePixels(COrderPanel& panel)
{
    fwtest::Canvas canvas(TradePanelWidth, 300, RGB(239, 239, 239));
    panel.Paint(canvas.DC().m_hDC, CRect(0, 0, TradePanelWidth, 300));
    CRect rect = panel.TradeButton(false)->GetRect();
    rect.bottom = rect.top + rect.Height() / 3;
    return canvas.Count(rect, RGB(0, 153, 1));
}

bool LadderHasPrices(CGridCtrl& ladder)
{
    for (int row : {0, 5, 6, 11})
    {
        if (CellText(ladder, row, 1).find_first_of("0123456789") != std::string::npos)
            return true;
    }
    return false;
}
} // namespace

// The code typed into the contract box is the contract of the panel as soon as the box is left,
// however it is left; a press or a price step leaves it too. Copper came from a long hold (buy
// disabled); aluminium's prices, tick and code then make the order.
TEST_F(TradePanelWindowTest, ATypedCodeBecomesThePanelsContractWhenTheBoxIsLeft)
{
    ASSERT_TRUE(ReceiveContracts(L"2001", "沪铜"));
    struct
    {
        const char* label;
        std::function<void()> leave;
        bool pricesBeforeThePress; // the box was left before the press
        const char* question;
    } cases[] = {
        {"Tab", [&] { PressKey(VK_TAB); }, true, "al2407 卖出 平仓 4手 价格：20600, 确认吗？"},
        {"Enter", [&] { PressKey(VK_RETURN); }, true, "al2407 卖出 平仓 4手 价格：20600, 确认吗？"},
        {"the volume clicked", [&] { palvex_test::Click(Panel().VolumeEdit()); }, true,
         "al2407 卖出 平仓 4手 价格：20600, 确认吗？"},
        {"the sell button pressed at once", [] {}, false, "al2407 卖出 平仓 4手 价格：20600, 确认吗？"},
        // The step takes aluminium's tick 5 from its ask 20610, not copper's 10 from 78490.
        {"the price stepped up", [&] { ClickSpin(IDC_PANEL_PRICE_SPIN, true); }, true,
         "al2407 卖出 平仓 4手 价格：20615, 确认吗？"},
    };
    g_boxAnswer = IDNO;
    const Json::ArrayIndex ordersBefore = sim::LogOf("/monitor/trade/create_order").size();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        Panel().OnHoldChosen(palvex_test::HoldOf(L"cu2407", L"CU2407", L"B", 4));
        ASSERT_EQ("78470", Caption(Panel().TradeButton(false)));
        palvex_test::TypeOver(Panel().ContractBox(), L"al2407");
        c.leave();
        if (c.pricesBeforeThePress)
        {
            EXPECT_EQ(m_al, Panel().GetPanelMerch());
            EXPECT_NE("78470", Caption(Panel().TradeButton(false))) << "copper's bid is gone";
            EXPECT_NE(std::string::npos, CellText(Panel().Ladder(), 5, 1).find("20610")) << "aluminium's ask";
            EXPECT_NE(std::string::npos, CellText(Panel().Ladder(), 0, 1).find("21605")) << "200 of its ticks of 5";
        }
        g_answeredBoxes.clear();
        ClickButton(*Panel().TradeButton(false));
        EXPECT_EQ(std::vector<std::string>{c.question}, g_answeredBoxes) << "the first press asks";
        EXPECT_EQ("al2407", WindowText(Panel().ContractBox()));
        EXPECT_EQ(m_al, Panel().GetPanelMerch());
        m_stage.SetFocus();
    }
    EXPECT_EQ(ordersBefore, sim::LogOf("/monitor/trade/create_order").size()) << "every question answered No";
    Shot(L"order_panel_typed_code.png");
}

// A code that names no contract of the sub-account's list and market model (or no code) is the
// operator's to keep: the buttons and the ladder show no price, a push of the former contract
// changes nothing, and each press says why nothing is sent.
TEST_F(TradePanelWindowTest, ACodeThatNamesNoContractIsToldAndNothingIsSent)
{
    ASSERT_TRUE(ReceiveContracts(L"2001", "沪铜"));
    struct
    {
        const wchar_t* code;
        const char* told;
    } cases[] = {
        {L"zz999", "未找到合约zz999，请重新选择。"},
        {L"AL2407", "未找到合约AL2407，请重新选择。"}, // the list's code is al2407
        {L"rb2410", "未找到合约rb2410，请重新选择。"}, // listed, but not in the market model
        {L"", "请选择合约。"},
    };
    const Json::ArrayIndex ordersBefore = sim::LogOf("/monitor/trade/create_order").size();
    g_boxAnswer = IDYES;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Utf8(c.code));
        Panel().OnQuoteRowSelected(m_cu);
        ASSERT_TRUE(LadderHasPrices(Panel().Ladder()));
        ASSERT_GT(SellPricePixels(Panel()), 10) << "copper's bid drawn";
        palvex_test::TypeOver(Panel().ContractBox(), c.code);
        PressKey(VK_TAB);
        EXPECT_EQ(nullptr, Panel().GetPanelMerch());
        EXPECT_EQ("", Caption(Panel().TradeButton(true)));
        EXPECT_EQ("", Caption(Panel().TradeButton(false)));
        EXPECT_EQ(0, SellPricePixels(Panel())) << "no price drawn";
        EXPECT_FALSE(LadderHasPrices(Panel().Ladder())) << CellText(Panel().Ladder(), 5, 1);
        Panel().OnQuoteUpdate(m_cu, nullptr);
        EXPECT_EQ(Utf8(c.code), WindowText(Panel().ContractBox())) << "a push of copper";
        EXPECT_EQ("", Caption(Panel().TradeButton(true)));
        ClickSpin(IDC_PANEL_PRICE_SPIN, true);
        EXPECT_EQ("对手价", WindowText(Panel().PriceBox())) << "no tick to step by";
        for (int press = 1; press <= 2; ++press)
        {
            SCOPED_TRACE(press);
            g_answeredBoxes.clear();
            ClickButton(*Panel().TradeButton(true));
            EXPECT_EQ(std::vector<std::string>{c.told}, g_answeredBoxes);
            EXPECT_EQ(Utf8(c.code), WindowText(Panel().ContractBox())) << "the box as the operator left it";
        }
        if (*c.code == L'z')
            Shot(L"order_panel_unknown_code.png");
    }
    fwtest::PumpPending();
    EXPECT_EQ(ordersBefore, sim::LogOf("/monitor/trade/create_order").size()) << "nothing sent";
}

// A price typed for one contract is not the price of another: a change of contract, however it
// comes, shows the chosen price type's prices again (the hold's double click chooses "对手价"
// as ever); the same contract again keeps it.
TEST_F(TradePanelWindowTest, ATypedPriceStaysWithTheContractItWasTypedFor)
{
    ASSERT_TRUE(ReceiveContracts(L"2001", "沪铜"));
    struct
    {
        const char* label;
        std::function<void()> change;
        const char* priceBox;
        const char* buy;
        const char* sell;
        const char* question; // buy pressed
    } cases[] = {
        {"aluminium on the board", [&] { Panel().OnQuoteRowSelected(m_al); }, "挂单价", "20600", "20610",
         "al2407 买入 开仓 1手 价格：20600, 确认吗？"},
        {"aluminium in the contract boxes",
         [&] {
             ChooseItem(Panel().ContractBox(), 1);
             ChooseItem(Panel().ContractListBox(), 0);
         },
         "挂单价", "20600", "20610", "al2407 买入 开仓 1手 价格：20600, 确认吗？"},
        {"aluminium typed",
         [&] {
             palvex_test::TypeOver(Panel().ContractBox(), L"al2407");
             PressKey(VK_TAB);
         },
         "挂单价", "20600", "20610", "al2407 买入 开仓 1手 价格：20600, 确认吗？"},
        {"a short aluminium hold", [&] { Panel().OnHoldChosen(palvex_test::HoldOf(L"al2407", L"AL2407", L"S", 4)); },
         "对手价", "20610", "20600", "al2407 买入 平仓 4手 价格：20610, 确认吗？"},
        {"copper again on the board", [&] { Panel().OnQuoteRowSelected(m_cu); }, "78500", "78500", "78500",
         "cu2407 买入 开仓 1手 价格：78500, 确认吗？"},
    };
    g_boxAnswer = IDNO;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        ClickButton(Panel().ResetButton());
        Panel().OnQuoteRowSelected(m_cu);
        ChooseItem(Panel().PriceBox(), PtOwnSide);
        palvex_test::TypeOver(Panel().PriceBox(), L"78500");
        ASSERT_EQ("78500", Caption(Panel().TradeButton(true)));
        c.change();
        EXPECT_EQ(c.priceBox, WindowText(Panel().PriceBox()));
        EXPECT_EQ(c.buy, Caption(Panel().TradeButton(true)));
        EXPECT_EQ(c.sell, Caption(Panel().TradeButton(false)));
        g_answeredBoxes.clear();
        ClickButton(*Panel().TradeButton(true));
        EXPECT_EQ(std::vector<std::string>{c.question}, g_answeredBoxes);
        m_stage.SetFocus();
    }
}

// Reset opens either way again: a long hold's double click had disabled buying; with "自动"
// checked the reset leaves open/close, and so the buttons, as they were.
TEST_F(TradePanelWindowTest, ResetEnablesBothSidesWhenItOpens)
{
    struct
    {
        bool autoChecked;
        bool open;
        bool buyEnabled;
    } cases[] = {{false, true, true}, {true, false, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.autoChecked ? "自动" : "not 自动");
        if (Checked(IDC_PANEL_AUTO) != c.autoChecked)
            Click(IDC_PANEL_AUTO);
        Click(IDC_PANEL_CLOSE);
        Panel().OnHoldChosen(palvex_test::HoldOf(L"cu2407", L"CU2407", L"B", 2));
        ASSERT_FALSE(Panel().TradeButton(true)->IsEnable());
        ClickButton(Panel().ResetButton());
        EXPECT_EQ(c.open, Checked(IDC_PANEL_OPEN));
        EXPECT_EQ(c.buyEnabled, Panel().TradeButton(true)->IsEnable() != FALSE);
        EXPECT_TRUE(Panel().TradeButton(false)->IsEnable());
    }
    Shot(L"order_panel_reset.png");
}

// The volume steps up to the largest volume the service holds and stays there.
TEST_F(TradePanelWindowTest, TheVolumeStepsUpToTheLargestAndStays)
{
    palvex_test::TypeOver(Panel().VolumeEdit(), L"2147483646");
    for (int click = 0; click < 3; ++click)
    {
        ClickSpin(IDC_PANEL_VOLUME_SPIN, true);
        EXPECT_EQ("2147483647", WindowText(Panel().VolumeEdit())) << "click " << click;
    }
    ClickSpin(IDC_PANEL_VOLUME_SPIN, false);
    EXPECT_EQ("2147483646", WindowText(Panel().VolumeEdit()));
}

// In the program the trade view hands the keys to its panel: Enter in its contract box takes the
// typed code.
TEST_F(TradePanelWindowTest, EnterInATradeViewsContractBoxTakesTheCode)
{
    CTradeView* view = CreateTradeView();
    ASSERT_NE(nullptr, view);
    COrderPanel* panel = dynamic_cast<COrderPanel*>(view->GetPanel());
    ASSERT_NE(nullptr, panel);
    ASSERT_TRUE(ReceiveContracts(L"2001", "沪铜"));
    ASSERT_TRUE(PumpUntil([&] { return panel->ContractBox().GetCount() == 4; }, 10000));
    view->OnQuoteRowSelected(m_cu);
    ASSERT_EQ(m_cu, panel->GetPanelMerch());
    palvex_test::TypeOver(panel->ContractBox(), L"al2407");
    PressKey(VK_RETURN);
    EXPECT_EQ(m_al, panel->GetPanelMerch());
    EXPECT_EQ("20610", Caption(panel->TradeButton(true)));
    EXPECT_EQ("al2407", WindowText(panel->ContractBox()));
}

// A code that named no contract is looked up again when the operator acts: rebar, listed but
// not yet in the market model, is the panel's contract once the model has it.
TEST_F(TradePanelWindowTest, ACodeIsLookedUpAgainOnceTheMarketKnowsIt)
{
    ASSERT_TRUE(ReceiveContracts(L"2001", "沪铜"));
    Panel().OnQuoteRowSelected(m_cu);
    palvex_test::TypeOver(Panel().ContractBox(), L"rb2410");
    PressKey(VK_TAB);
    ASSERT_EQ(nullptr, Panel().GetPanelMerch());
    {
        std::lock_guard<LockSingle> lock(m_quotes->GetLock());
        CMerchInfo info;
        info.m_nMarketId = 2001;
        info.m_strMerchCode = L"RB2410";
        m_cu->m_pMarket->AddMerch(info);
    }
    g_boxAnswer = IDNO;
    ClickButton(*Panel().TradeButton(false));
    EXPECT_EQ(std::vector<std::string>{"合约rb2410没有可用的对手价，请输入价格。"}, g_answeredBoxes)
        << "rebar, without prices yet";
    ASSERT_NE(nullptr, Panel().GetPanelMerch());
    EXPECT_EQ("RB2410", Utf8(Panel().GetPanelMerch()->m_MerchInfo.m_strMerchCode));
}
