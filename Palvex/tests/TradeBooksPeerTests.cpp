// The trade view against both simulated peers: the program's start-up steps, a login, the
// market tree loaded from the quote server with real-time prices of two contracts; then the
// holds of a sub-account, a force close of all holds as the operator clicks it, the orders the
// monitoring service logged, and the new orders back in the orders book.
#include "LoginStage.h"
#include "PumpUntil.h"
#include "QuoteLookup.h"
#include "SignedInHub.h"
#include "SimPeer.h"
#include "WindowReading.h"

#include "app/Handshake.h"
#include "hub/HttpDataManager.h"
#include "quote/QuoteDataManager.h"
#include "views/TradeView.h"

#include <Dornik/ProxyInfo.h>
#include <Zephan/AbsQuotePluginManager.h>
#include <Zephan/Merch.h>
#include <Zephan/MmiRealtimePrice.h>
#include <fw/MessageBox.h>
#include <fwtest/MessageRecorder.h>
#include <fwtest/Pump.h>
#include <fwtest/Text.h>
#include <fwtest/WindowShot.h>

#include <gtest/gtest.h>

#include <functional>

using fwtest::Utf8;
using namespace palvex_test;

CWinApp g_tradePeerTestApp(L"palvex_trade_books_peer_tests");

namespace
{
std::vector<std::string> g_boxes;
int CALLBACK AnswerYes(HWND, LPCTSTR text, LPCTSTR, UINT type)
{
    g_boxes.push_back(Utf8(text));
    return (type & 0xF) == MB_YESNO ? IDYES : IDOK;
}

class CTestTradeView : public CTradeView
{
protected:
    CString GetSelectedSubAccount() const override { return L"10010001"; }
};

} // namespace

TEST(TradeBooksPeerTest, ForceCloseAllFromQuotesToTheOrdersBook)
{
    CPalvexCore& core = StartedCore();
    CHttpDataManager& hub = *CHttpDataManager::GetInstance();
    CQuoteDataManager* quotes = core.m_pQuoteDataManager;
    ASSERT_NE(nullptr, quotes);

    // Signed in with the right to close, as the login dialog leaves it.
    ASSERT_TRUE(LogIn(hub));
    ASSERT_TRUE(ReceiveRights(hub, CHttpDataManager::RightCloseHold));

    // The market tree from the quote server, and prices of copper and rebar only.
    quotes->BuildMarketTree();
    quotes->SetQuoteServer(core.m_quoteServer.ip, core.m_quoteServer.port);
    CProxyInfo proxy;
    quotes->Connect(&proxy);
    ASSERT_TRUE(PumpUntil([&] { return quotes->GetState() == CQuoteDataManager::StateLoaded; }));
    CMerch* copper = FindMerch(*quotes, L"CU2407", 2001);
    CMerch* rebar = FindMerch(*quotes, L"RB2410", 2001);
    ASSERT_NE(nullptr, copper);
    ASSERT_NE(nullptr, rebar);
    ASSERT_NE(nullptr, FindMerch(*quotes, L"IF2406", 2004));
    CMmiReqRealtimePrice request;
    request.m_nMarketId = 2001;
    request.m_strMerchCode = L"CU2407";
    request.m_aMerchKeys.Add(CMerchKey(2001, L"RB2410"));
    ASSERT_TRUE(quotes->GetPluginManager()->SendReq(&request, -1));
    ASSERT_TRUE(PumpUntil([&] { return HasPrice(*quotes, copper) && HasPrice(*quotes, rebar); }));

    fwtest::CLoggingParent stage;
    ASSERT_TRUE(stage.CreateParent(nullptr, 1500, 420));
    stage.ShowWindow(SW_SHOW);
    CTestTradeView* view = new CTestTradeView;   // deleted with its window
    ASSERT_TRUE(view->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1500, 420), &stage, 100, nullptr));
    view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(1500, 420));
    AFX_MESSAGEBOX_HOOK oldHook = AfxSetMessageBoxHook(AnswerYes);

    view->OnSubAccountSelected();
    CGridCtrl& holds = view->GetBookGrid(BookHolds);
    ASSERT_TRUE(PumpUntil([&] { return holds.GetRowCount() == 4; }));
    EXPECT_NE("-", CellText(holds, 1, 7)) << "copper's profit from the quote server's price";
    EXPECT_EQ("-", CellText(holds, 3, 7)) << "IF2406 has no price";

    // "全部强平" clicked: copper and rebar go out at 200 ticks beyond their prices; IF2406 is
    // named as not closed.
    CNCButton* all = view->GetTextButton(CTradeView::ForceCloseAllId);
    ASSERT_NE(nullptr, all);
    const CPoint at = all->GetRect().CenterPoint();
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    ASSERT_TRUE(PumpUntil([] { return sim::LogOf("/monitor/trade/create_order").size() == 2; }));
    const Json::Value orders = sim::LogOf("/monitor/trade/create_order");
    struct Expected
    {
        const char *code, *bsType, *volume, *price;
    } expected[] = {{"cu2407", "S", "2", "76480"}, {"rb2410", "B", "20", "3831"}};
    // What every forced close carries: a closing market order of the selected sub-account, no
    // correction, from this computer.
    const struct
    {
        const char* key;
        std::string value;
    } common[] = {{"token", Utf8(hub.GetLoginToken())}, {"subAccount", "10010001"}, {"ocType", "2"},
                  {"orderType", "2"}, {"repairType", "0"}, {"macAddr", Utf8(GetMacAddressText())},
                  {"productInfo", "2"}, {"marketId", "2001"}};
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(expected[i].code, FormValue(orders[i], "contractCode"));
        EXPECT_EQ(expected[i].bsType, FormValue(orders[i], "bsType"));
        EXPECT_EQ(expected[i].volume, FormValue(orders[i], "volume"));
        EXPECT_EQ(expected[i].price, FormValue(orders[i], "price"));
        for (const auto& field : common)
            EXPECT_EQ(field.value, FormValue(orders[i], field.key)) << expected[i].code << " " << field.key;
        EXPECT_TRUE(orders[i]["error"].isNull()) << orders[i]["error"].asString();
    }
    ASSERT_EQ(2u, g_boxes.size());
    EXPECT_EQ("以下持仓未能强平：\r\nIF2406 买: 没有实时价格", g_boxes[1]);

    // The new orders in the orders book.
    view->ShowBook(BookOrders);
    CGridCtrl& book = view->GetBookGrid(BookOrders);
    ASSERT_TRUE(PumpUntil([&] { return book.GetRowCount() == 8; })) << "five orders and the two closes";
    EXPECT_EQ("沪铜2407", CellText(book, 6, 1));
    EXPECT_EQ("卖", CellText(book, 6, 2));
    EXPECT_EQ("平", CellText(book, 6, 3));
    EXPECT_EQ("未成", CellText(book, 6, 8));
    EXPECT_EQ("螺纹钢2410", CellText(book, 7, 1));
    EXPECT_EQ("买", CellText(book, 7, 2));
    for (int row : {6, 7})
        EXPECT_EQ("市价", CellText(book, row, 4)) << "a forced close goes at the market";
    EXPECT_EQ("2", CellText(book, 6, 5));
    EXPECT_EQ("20", CellText(book, 7, 5));
    fwtest::PumpPending();
    fwtest::SaveWindowPng(stage.GetSafeHwnd(), L"trade_view_force_closed.png");

    AfxSetMessageBoxHook(oldHook);
    stage.DestroyWindow();
}
