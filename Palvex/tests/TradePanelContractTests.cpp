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
#include <fwtest/Text.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using fwtest::Utf8;
using palvex_test::CellText;
using palvex_test::FormValue;
using palvex_test::PumpUntil;
using palvex_test::TradePanelWindowTest;
using palvex_test::WindowText;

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
