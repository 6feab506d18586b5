// The order panel as windows inside a stand-in trade view, against the simulated monitoring
// service and a market model built in the test: a contract from the quote board, a hold taken
// into the panel, pushes of another contract, a typed and a stepped price, a refused volume, and
// the order the service logged after the operator's clicks. A screenshot goes to the test folder.
#include "SimPeer.h"

#include "app/Handshake.h"
#include "hub/HttpDataManager.h"
#include "quote/QuoteDataManager.h"
#include "views/SubAccountView.h"
#include "views/panel/OrderPanel.h"

#include <Orvane/ReqMarket.h>
#include <Orvane/ReqSession.h>
#include <Trevix/FaceScheme.h>
#include <Zephan/Breed.h>
#include <Zephan/Market.h>
#include <fwtest/GdiplusSession.h>
#include <fwtest/MessageRecorder.h>
#include <fwtest/Pump.h>
#include <fwtest/Text.h>
#include <fwtest/WindowShot.h>
#include <share/CodeFile.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using fwtest::Utf8;

namespace
{
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 20000)
{
    const DWORD start = GetTickCount();
    for (;;)
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (done())
            return true;
        if (GetTickCount() - start > timeoutMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

std::string WindowText(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return Utf8(text);
}

std::string CellText(CGridCtrl& grid, int row, int column)
{
    CGridCellBase* cell = grid.GetCell(row, column);
    return cell != nullptr ? Utf8(cell->GetText()) : std::string("<none>");
}

std::string FormValue(const Json::Value& entry, const char* key)
{
    for (const Json::Value& pair : entry["form"])
    {
        if (pair[0].asString() == key)
            return pair[1].asString();
    }
    return std::string();
}

// The boxes shown, answered with Yes.
std::vector<std::string> g_boxes;
int CALLBACK RecordBox(HWND, LPCTSTR text, LPCTSTR, UINT)
{
    g_boxes.push_back(Utf8(text));
    return IDYES;
}

// Stands in for the trade view: hosts the panel on its left and passes its messages on.
class CPanelHost : public CBaseView
{
public:
    CPanelHost() { m_eViewType = EVTTrade; }
    COrderPanel panel;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message)
        {
        case WM_CREATE:
        {
            const LRESULT result = CBaseView::WindowProc(message, wParam, lParam);
            panel.Create(this);
            return result;
        }
        case WM_SIZE:
            panel.Layout(CRect(0, 0, TradePanelWidth, HIWORD(lParam)));
            break;
        case WM_COMMAND:
            if (panel.OnCommand(wParam, lParam))
                return 0;
            break;
        case WM_NOTIFY:
        {
            LRESULT result = 0;
            if (panel.OnNotify(wParam, lParam, &result))
                return result;
            break;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE:
            if (panel.OnMouse(message, wParam, lParam))
                return 0;
            break;
        case WM_PAINT:
        {
            PAINTSTRUCT ps;
            HDC dc = ::BeginPaint(m_hWnd, &ps);
            HBRUSH back = ::CreateSolidBrush(RGB(239, 239, 239));
            ::FillRect(dc, &ps.rcPaint, back);
            ::DeleteObject(back);
            panel.Paint(dc, ps.rcPaint);
            ::EndPaint(m_hWnd, &ps);
            return 0;
        }
        default:
            break;
        }
        return CBaseView::WindowProc(message, wParam, lParam);
    }
};

CMerch* AddContract(CMarket& market, const wchar_t* code, int decimals, float ask, float bid, float last)
{
    CMerchInfo info;
    info.m_nMarketId = market.m_MarketInfo.m_nMarketId;
    info.m_strMerchCode = code;
    info.m_nDecimal = decimals;
    market.AddMerch(info);
    CMerch* merch = market.m_aMerchs[market.m_aMerchs.GetSize() - 1];
    merch->m_pRealtimePrice = new CRealtimePrice;
    merch->m_pRealtimePrice->m_nMarketId = info.m_nMarketId;
    merch->m_pRealtimePrice->m_strMerchCode = code;
    merch->m_pRealtimePrice->m_fPriceNew = last;
    merch->m_pRealtimePrice->m_fPricePrevClose = last;
    merch->m_pRealtimePrice->m_aAsk[0].m_fPrice = ask;
    merch->m_pRealtimePrice->m_aAsk[0].m_fVolume = 12;
    merch->m_pRealtimePrice->m_aBid[0].m_fPrice = bid;
    merch->m_pRealtimePrice->m_aBid[0].m_fVolume = 7;
    return merch;
}

class TradePanelWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_gdiplus.reset(new fwtest::GdiplusSession);
        s_scheme.reset(new CFaceScheme);
        s_scheme->Contruct(L"");
        sim::Reset();
        CHttpDataManager::SetDefaultServer(sim::BaseUrl());
        CHttpDataManager& hub = *CHttpDataManager::GetInstance();
        if (!RequestHeadToken(hub, sim::Control("public_key")) || !WaitForHeadToken(hub))
            return;
        RequestValidCode(hub);
        CReqUserLogIn login;
        login.m_loginAccount = L"fk001";
        login.m_pwd = CString(CCodeFile::md5("Risk@2024").c_str());
        login.m_macAddr = GetMacAddressText();
        login.m_code = L"4821";
        hub.SendWithToken(&login);
        if (!PumpUntil([&] { return !hub.GetLoginToken().IsEmpty(); }))
            return;
        CReqUserRights rights;
        rights.m_token = hub.GetLoginToken();
        hub.SendWithToken(&rights);
        CReqMarketData marketData;
        marketData.m_marketIds = L"2001,2002";
        hub.SendWithToken(&marketData);
        s_ready = PumpUntil([&] {
            return hub.HasRight(CHttpDataManager::RightOpenHold) && !hub.GetMarketData().list.empty();
        });
    }

    static void TearDownTestSuite()
    {
        s_scheme.reset();
        s_gdiplus.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_ready) << "the simulated service did not sign fk001 in with rights and market data";
        m_quotes.reset(new CQuoteDataManager(&m_core.m_viewList));
        CBreed* breed = new CBreed;
        m_quotes->GetMerchManager().AddBreed(breed);
        CMarket* market = new CMarket(*breed);
        market->m_MarketInfo.m_nMarketId = 2001;
        market->m_MarketInfo.m_nMarketType = 1; // reference: the previous close
        breed->AddMarket(market);
        // Copper: tick 10, multiplier 5; aluminium: tick 5 (the service's market data).
        m_cu = AddContract(*market, L"CU2407", 0, 78490, 78470, 78480);
        m_al = AddContract(*market, L"AL2407", 0, 20610, 20600, 20605);
        m_core.m_pQuoteDataManager = m_quotes.get();
        CBaseView::SetCore(&m_core);
        g_boxes.clear();
        m_previousHook = AfxSetMessageBoxHook(RecordBox);

        ASSERT_TRUE(m_stage.CreateParent(nullptr, 1000, 420));
        m_stage.ShowWindow(SW_SHOW);
        m_sub = new CSubAccountView;
        ASSERT_TRUE(m_sub->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(500, 0, 1000, 420), &m_stage, 102, nullptr));
        CRespQuerySubFund subs;
        subs.code = 0;
        T_SubFund row;
        row.account = L"10010001";
        row.currency = L"CNY";
        subs.list.push_back(row);
        m_sub->OnQuerySubFund(&subs);
        CRect cell;
        ASSERT_TRUE(m_sub->GetGrid().GetCellRect(1, 1, &cell));
        const LPARAM at = MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y);
        m_sub->GetGrid().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        m_sub->GetGrid().SendMessage(WM_LBUTTONUP, 0, at);
        ASSERT_NE(nullptr, m_sub->GetSelectedSubFund());

        m_host = new CPanelHost;
        ASSERT_TRUE(m_host->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 420), &m_stage, 101, nullptr));
        m_host->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(500, 420));
    }

    void TearDown() override
    {
        if (::IsWindow(m_stage.GetSafeHwnd()))
            m_stage.DestroyWindow();
        AfxSetMessageBoxHook(m_previousHook);
        CBaseView::SetCore(nullptr);
        m_core.m_pQuoteDataManager = nullptr; // the fixture owns it
        m_quotes.reset();
    }

    COrderPanel& Panel() { return m_host->panel; }

    // A click on one of the panel's windowless buttons, as the operator makes it.
    void ClickButton(CNCButton& button)
    {
        const CRect rect = button.GetRect();
        const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
        m_host->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        m_host->SendMessage(WM_LBUTTONUP, 0, at);
        fwtest::PumpPending();
    }

    void StepSpin(UINT id, int delta)
    {
        NMUPDOWN change = {};
        change.hdr.hwndFrom = m_host->GetDlgItem(id)->GetSafeHwnd();
        change.hdr.idFrom = id;
        change.hdr.code = UDN_DELTAPOS;
        change.iDelta = delta;
        m_host->SendMessage(WM_NOTIFY, id, (LPARAM)&change);
    }

    void Click(UINT id)
    {
        m_host->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)m_host->GetDlgItem(id)->GetSafeHwnd());
    }

    void TypePrice(const wchar_t* text)
    {
        Panel().PriceBox().SetWindowText(text);
        m_host->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PANEL_PRICE, CBN_EDITCHANGE),
                            (LPARAM)Panel().PriceBox().GetSafeHwnd());
    }

    bool Checked(UINT id) { return m_host->GetDlgItem(id)->SendMessage(BM_GETCHECK, 0, 0) == BST_CHECKED; }

    CPalvexCore m_core;
    std::unique_ptr<CQuoteDataManager> m_quotes;
    CMerch* m_cu = nullptr;
    CMerch* m_al = nullptr;
    fwtest::CLoggingParent m_stage;
    CSubAccountView* m_sub = nullptr;
    CPanelHost* m_host = nullptr;
    AFX_MESSAGEBOX_HOOK m_previousHook = nullptr;

    static std::unique_ptr<fwtest::GdiplusSession> s_gdiplus;
    static std::unique_ptr<CFaceScheme> s_scheme;
    static bool s_ready;
};

std::unique_ptr<fwtest::GdiplusSession> TradePanelWindowTest::s_gdiplus;
std::unique_ptr<CFaceScheme> TradePanelWindowTest::s_scheme;
bool TradePanelWindowTest::s_ready = false;
} // namespace

TEST_F(TradePanelWindowTest, ABoardContractFillsCodeButtonsAndLadder)
{
    Panel().OnQuoteRowSelected(m_cu);
    EXPECT_EQ("cu2407", WindowText(Panel().ContractBox()));
    EXPECT_EQ("78490", Utf8(Panel().TradeButton(true)->GetSubCaption()));
    EXPECT_EQ("78470", Utf8(Panel().TradeButton(false)->GetSubCaption()));
    CGridCtrl& ladder = Panel().Ladder();
    EXPECT_EQ("涨停:", CellText(ladder, 0, 0));
    EXPECT_EQ("超➀ :", CellText(ladder, 4, 0));
    EXPECT_NE(std::string::npos, CellText(ladder, 0, 1).find("80480")) << "last + 200 ticks of 10";
    EXPECT_NE(std::string::npos, CellText(ladder, 11, 1).find("76480"));
    EXPECT_NE(std::string::npos, CellText(ladder, 5, 1).find("78490"));
    EXPECT_EQ("12", CellText(ladder, 5, 2));
    EXPECT_EQ("7", CellText(ladder, 6, 2));

    // "挂单价" turns the buttons round; "市价" empties them.
    Panel().PriceBox().SetCurSel(PtOwnSide);
    m_host->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PANEL_PRICE, CBN_SELCHANGE), (LPARAM)Panel().PriceBox().GetSafeHwnd());
    EXPECT_EQ("挂单价", WindowText(Panel().PriceBox()));
    EXPECT_EQ("78470", Utf8(Panel().TradeButton(true)->GetSubCaption()));
    Panel().PriceBox().SetCurSel(PtMarket);
    m_host->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PANEL_PRICE, CBN_SELCHANGE), (LPARAM)Panel().PriceBox().GetSafeHwnd());
    EXPECT_EQ("", Utf8(Panel().TradeButton(true)->GetSubCaption()));
    fwtest::PumpPending();
    m_host->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Panel().PriceBox().SetCurSel(PtOpposite);
    m_host->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PANEL_PRICE, CBN_SELCHANGE), (LPARAM)Panel().PriceBox().GetSafeHwnd());
    m_host->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    fwtest::SaveWindowPng(m_stage.GetSafeHwnd(), L"order_panel.png");
}

TEST_F(TradePanelWindowTest, AHoldStaysThePanelsContractAgainstPushesOfTheOldOne)
{
    Panel().OnQuoteRowSelected(m_cu);
    T_HoldInfo hold;
    hold.contractCode = L"al2407";
    hold.direction = L"S";
    hold.availableVolume = 4;
    hold.hqCode = L"AL2407";
    hold.marketId = L"2001";
    Panel().OnHoldChosen(hold);
    EXPECT_EQ("al2407", WindowText(Panel().ContractBox()));
    EXPECT_TRUE(Checked(IDC_PANEL_CLOSE));
    EXPECT_FALSE(Checked(IDC_PANEL_OPEN));
    EXPECT_EQ("4", WindowText(Panel().VolumeEdit()));
    EXPECT_TRUE(Panel().TradeButton(true)->IsEnable()) << "a short hold is closed by buying";
    EXPECT_FALSE(Panel().TradeButton(false)->IsEnable());

    // A push of copper (the board's old contract) does not put it back.
    Panel().OnQuoteUpdate(m_cu, nullptr);
    EXPECT_EQ("al2407", WindowText(Panel().ContractBox()));
    EXPECT_EQ("20610", Utf8(Panel().TradeButton(true)->GetSubCaption()));
    EXPECT_EQ(m_al, Panel().GetPanelMerch());
}

TEST_F(TradePanelWindowTest, ATypedPriceSurvivesPushesAndStepsByTheTick)
{
    Panel().OnQuoteRowSelected(m_cu);
    TypePrice(L"78500");
    EXPECT_EQ("78500", Utf8(Panel().TradeButton(true)->GetSubCaption()));
    m_cu->m_pRealtimePrice->m_aAsk[0].m_fPrice = 78520;
    Panel().OnQuoteUpdate(m_cu, nullptr);
    EXPECT_EQ("78500", WindowText(Panel().PriceBox()));
    EXPECT_EQ("78500", Utf8(Panel().TradeButton(true)->GetSubCaption())) << "the push left the typed price";
    EXPECT_NE(std::string::npos, CellText(Panel().Ladder(), 5, 1).find("78520")) << "the ladder follows the push";

    StepSpin(IDC_PANEL_PRICE_SPIN, -1);
    EXPECT_EQ("78510", WindowText(Panel().PriceBox())) << "one tick of 10, not the multiplier 5";
    StepSpin(IDC_PANEL_PRICE_SPIN, 1);
    StepSpin(IDC_PANEL_PRICE_SPIN, 1);
    EXPECT_EQ("78490", WindowText(Panel().PriceBox()));
    EXPECT_EQ("78490", Utf8(Panel().TradeButton(false)->GetSubCaption()));

    StepSpin(IDC_PANEL_VOLUME_SPIN, -1);
    EXPECT_EQ("2", WindowText(Panel().VolumeEdit()));
    StepSpin(IDC_PANEL_VOLUME_SPIN, 1);
    StepSpin(IDC_PANEL_VOLUME_SPIN, 1);
    EXPECT_EQ("1", WindowText(Panel().VolumeEdit()));
}

TEST_F(TradePanelWindowTest, ClicksSendTheOrderTheConfirmationShowed)
{
    Panel().OnQuoteRowSelected(m_cu);
    Click(IDC_PANEL_CLOSE);
    EXPECT_TRUE(Checked(IDC_PANEL_CLOSE));
    EXPECT_FALSE(Checked(IDC_PANEL_OPEN));

    // A volume that is no positive whole number: said, and nothing sent.
    Panel().VolumeEdit().SetWindowText(L"0");
    ClickButton(*Panel().TradeButton(true));
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("数量必须是正整数。", g_boxes[0]);

    Panel().VolumeEdit().SetWindowText(L"2");
    ClickButton(*Panel().TradeButton(true));
    ASSERT_EQ(2u, g_boxes.size());
    EXPECT_EQ("cu2407 买入 平仓 2手 价格：78490, 确认吗？", g_boxes[1]);
    ASSERT_TRUE(PumpUntil([] { return sim::LogOf("/monitor/trade/create_order").size() == 1; }, 10000));
    const Json::Value order = sim::LogOf("/monitor/trade/create_order")[0];
    EXPECT_EQ("10010001", FormValue(order, "subAccount"));
    EXPECT_EQ("2", FormValue(order, "ocType"));
    EXPECT_EQ("B", FormValue(order, "bsType")) << "buy-to-close is a buy";
    EXPECT_EQ("1", FormValue(order, "orderType"));
    EXPECT_EQ("2001", FormValue(order, "marketId"));
    EXPECT_EQ("cu2407", FormValue(order, "contractCode"));
    EXPECT_EQ("2", FormValue(order, "volume"));
    EXPECT_EQ("78490", FormValue(order, "price"));

    // Close-today sends the close value; the market price sends "0.0" and order type 2.
    Click(IDC_PANEL_CLOSE_TODAY);
    Panel().PriceBox().SetCurSel(PtMarket);
    m_host->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PANEL_PRICE, CBN_SELCHANGE), (LPARAM)Panel().PriceBox().GetSafeHwnd());
    ClickButton(*Panel().TradeButton(false));
    ASSERT_EQ(3u, g_boxes.size());
    EXPECT_EQ("cu2407 卖出 平今 2手 价格：0.0, 确认吗？", g_boxes[2]);
    ASSERT_TRUE(PumpUntil([] { return sim::LogOf("/monitor/trade/create_order").size() == 2; }, 10000));
    const Json::Value second = sim::LogOf("/monitor/trade/create_order")[1];
    EXPECT_EQ("2", FormValue(second, "ocType"));
    EXPECT_EQ("S", FormValue(second, "bsType"));
    EXPECT_EQ("2", FormValue(second, "orderType"));
    EXPECT_EQ("0.0", FormValue(second, "price"));

    // Reset: open, volume 1, "对手价" with the board's prices.
    ClickButton(Panel().ResetButton());
    EXPECT_TRUE(Checked(IDC_PANEL_OPEN));
    EXPECT_FALSE(Checked(IDC_PANEL_CLOSE_TODAY));
    EXPECT_EQ("1", WindowText(Panel().VolumeEdit()));
    EXPECT_EQ("对手价", WindowText(Panel().PriceBox()));
    EXPECT_EQ("78490", Utf8(Panel().TradeButton(true)->GetSubCaption()));
    EXPECT_EQ(3u, g_boxes.size()) << "a reset asks nothing";
}
