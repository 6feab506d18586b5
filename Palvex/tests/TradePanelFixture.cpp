/*
 * Sets up a stage window with the order panel on the left and a sub-account grid on the right, and
 * drives both with window messages. Signing in and fetching market data happen once for the suite,
 * and every test's setup fails at once if that step did not finish. Each test then gets a new
 * quote model and new windows, wired through the core object that the views share. The helpers
 * send clicks, keys and text, and most of them pump the pending messages so that a test can check
 * the outcome directly.
 */
#include "TradePanelFixture.h"

#include "PumpUntil.h"
#include "SignedInHub.h"
#include "WindowReading.h"

#include "hub/HttpDataManager.h"
#include "views/TradeView.h"

#include <Orvane/ReqMarket.h>
#include <Orvane/ReqSession.h>
#include <Zephan/Breed.h>
#include <Zephan/Market.h>
#include <Zephan/MmiRealtimePrice.h>
#include <fw/MessageBox.h>
#include <fwtest/Pump.h>
#include <fwtest/Text.h>
#include <fwtest/WindowShot.h>

namespace palvex_test
{
namespace
{
std::string KeyText(int marketId, const CString& code)
{
    return std::to_string(marketId) + "/" + fwtest::Utf8(code);
}

// Serves both request types because each carries m_nMarketId, m_strMerchCode and m_aMerchKeys. The
// result has at least one entry: own key CU2407 with AL2407 in the array gives 2001/CU2407,
// 2001/AL2407.
template <class TMessage>
std::vector<std::string> KeysOf(const TMessage& message)
{
    std::vector<std::string> keys{KeyText(message.m_nMarketId, message.m_strMerchCode)};
    for (INT_PTR i = 0; i < message.m_aMerchKeys.GetSize(); ++i)
        keys.push_back(KeyText(message.m_aMerchKeys[i].m_nMarketId, message.m_aMerchKeys[i].m_strMerchCode));
    return keys;
}

CMerch* AddPricedContract(CMarket& market, const wchar_t* code, int decimals, float ask, float bid, float last)
{
    CMerchInfo info;
    info.m_nMarketId = market.m_MarketInfo.m_nMarketId;
    info.m_strMerchCode = code;
    info.m_nDecimal = decimals;
    market.AddMerch(info);
    // The new contract is read back from the end of the array, so this depends on AddMerch
    // appending there.
    CMerch* merch = market.m_aMerchs[market.m_aMerchs.GetSize() - 1];
    merch->m_pRealtimePrice = new CRealtimePrice;
    merch->m_pRealtimePrice->m_nMarketId = info.m_nMarketId;
    merch->m_pRealtimePrice->m_strMerchCode = code;
    merch->m_pRealtimePrice->m_fPriceNew = last;
    // The previous close equals the last price, so a contract starts with no change: 78480 - 78480
    // = 0.
    merch->m_pRealtimePrice->m_fPricePrevClose = last;
    merch->m_pRealtimePrice->m_aAsk[0].m_fPrice = ask;
    merch->m_pRealtimePrice->m_aAsk[0].m_fVolume = 12;
    merch->m_pRealtimePrice->m_aBid[0].m_fPrice = bid;
    merch->m_pRealtimePrice->m_aBid[0].m_fVolume = 7;
    return merch;
}
} // namespace

T_HoldInfo HoldOf(const wchar_t* code, const wchar_t* hqCode, const wchar_t* direction, int available)
{
    T_HoldInfo hold;
    hold.contractCode = code;
    hold.hqCode = hqCode;
    hold.direction = direction;
    hold.availableVolume = available;
    hold.marketId = L"2001";
    return hold;
}

// Keys are stored as text, so an entry does not refer to the message after the call. A message of
// neither known type is still recorded, with no keys, and the caller is told true in every case.
bool CRecordingQuoteEngine::SendReq(CMmiQuotePluginBase* message, int serverId)
{
    T_Sent entry;
    entry.serverId = serverId;
    if (const CMmiReqRealtimePrice* request = dynamic_cast<const CMmiReqRealtimePrice*>(message))
    {
        entry.kind = "price";
        entry.keys = KeysOf(*request);
    }
    else if (const CMmiRegisterPushPrice* registration = dynamic_cast<const CMmiRegisterPushPrice*>(message))
    {
        entry.kind = "push";
        entry.keys = KeysOf(*registration);
    }
    else
    {
        entry.kind = "other";
    }
    sent.push_back(entry);
    return true;
}

LRESULT CPanelHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CREATE:
    {
        // The base class handles creation first. The window handle already exists during
        // WM_CREATE, so the panel can make its controls as children here.
        const LRESULT result = CBaseView::WindowProc(message, wParam, lParam);
        panel.Create(this);
        return result;
    }
    case WM_SIZE:
        // Only the height follows the window; the width stays TradePanelWidth however wide the
        // host is.
        panel.Layout(CRect(0, 0, TradePanelWidth, HIWORD(lParam)));
        break;
    case WM_TIMER:
        panel.OnTimer();
        return 0;
    case WM_COMMAND:
        if (panel.OnCommand(wParam, lParam))
            return 0;
        break;
    case WM_NOTIFY:
    {
        // The panel's result becomes the answer only when it claims the notification; otherwise
        // the base class decides.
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
        // BeginPaint also validates the update region; without it Windows would keep sending
        // WM_PAINT. The background goes down before the panel draws, or it would cover the panel.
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

std::unique_ptr<CSkinSession> TradePanelWindowTest::s_skin;
bool TradePanelWindowTest::s_ready = false;

// An early return leaves s_ready false, which SetUp reports as a failure. The order matters:
// sign-in, then rights, then the market data request, which is sent with the token.
void TradePanelWindowTest::SetUpTestSuite()
{
    s_skin.reset(new CSkinSession);
    CHttpDataManager& hub = HubOnFreshService();
    if (!SignInHub(hub) || !ReceiveRights(hub, CHttpDataManager::RightOpenHold))
        return;
    CReqMarketData marketData;
    marketData.m_marketIds = L"2001,2002";
    hub.SendWithToken(&marketData);
    s_ready = PumpUntil([&] { return !hub.GetMarketData().list.empty(); });
}

void TradePanelWindowTest::TearDownTestSuite()
{
    s_skin.reset();
}

void TradePanelWindowTest::SetUp()
{
    ASSERT_TRUE(s_ready) << "the simulated service did not sign fk001 in with rights and market data";
    m_quotes.reset(new CQuoteDataManager(&m_core.m_viewList));
    m_quotes->SetPluginManager(&m_engine);
    CBreed* breed = new CBreed;
    m_quotes->GetMerchManager().AddBreed(breed);
    CMarket* market = new CMarket(*breed);
    // Set before contracts are added, because AddPricedContract copies the market id from here
    // into each contract and its price.
    market->m_MarketInfo.m_nMarketId = 2001;
    market->m_MarketInfo.m_nMarketType = 1; // reference: the previous close
    breed->AddMarket(market);
    // Copper: tick 10, multiplier 5; aluminium: tick 5 (the service's market data).
    m_cu = AddPricedContract(*market, L"CU2407", 0, 78490, 78470, 78480);
    m_al = AddPricedContract(*market, L"AL2407", 0, 20610, 20600, 20605);
    m_core.m_pQuoteDataManager = m_quotes.get();
    CBaseView::SetCore(&m_core);
    g_answeredBoxes.clear();
    g_boxAnswer = IDYES;
    // Message boxes are answered by the hook with g_boxAnswer instead of waiting for a user. The
    // previous hook is kept for TearDown to restore.
    m_previousHook = AfxSetMessageBoxHook(AnswerBox);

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
    // The response is handed over directly, without a request. The click below then selects its
    // row through the grid's own mouse handling, before the panel exists.
    m_sub->OnQuerySubFund(&subs);
    CRect cell;
    ASSERT_TRUE(m_sub->GetGrid().GetCellRect(1, 1, &cell));
    const LPARAM at = MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y);
    m_sub->GetGrid().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    m_sub->GetGrid().SendMessage(WM_LBUTTONUP, 0, at);
    ASSERT_NE(nullptr, m_sub->GetSelectedSubFund());

    m_host = new CPanelHost;
    ASSERT_TRUE(m_host->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 420), &m_stage, 101, nullptr));
    // Sent rather than posted, so the layout is done on return and ClickButton can read the button
    // rectangles.
    m_host->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(500, 420));
}

// Runs even when an ASSERT stopped SetUp halfway, hence the window check. The windows go first,
// while the hook, the core and the quote model still exist; the model is freed last, after the
// core's pointer to it is cleared.
void TradePanelWindowTest::TearDown()
{
    if (::IsWindow(m_stage.GetSafeHwnd()))
        m_stage.DestroyWindow();
    AfxSetMessageBoxHook(m_previousHook);
    g_boxAnswer = IDNO;
    CBaseView::SetCore(nullptr);
    m_core.m_pQuoteDataManager = nullptr; // the fixture owns it
    m_quotes.reset();
}

// A windowless button receives no messages itself, so the click goes to the host, whose WindowProc
// passes it to the panel's OnMouse.
void TradePanelWindowTest::ClickButton(CNCButton& button)
{
    const CRect rect = button.GetRect();
    const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    m_host->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    m_host->SendMessage(WM_LBUTTONUP, 0, at);
    fwtest::PumpPending();
}

void TradePanelWindowTest::ClickSpin(UINT id, bool up)
{
    CWnd* spin = m_host->GetDlgItem(id);
    CRect rect;
    spin->GetClientRect(&rect);
    // Aims at the middle of each half: at a height of 20, up clicks at y = 5 and down at y = 15.
    const LPARAM at = MAKELPARAM(rect.Width() / 2, up ? rect.Height() / 4 : rect.Height() * 3 / 4);
    spin->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    spin->SendMessage(WM_LBUTTONUP, 0, at);
    fwtest::PumpPending();
}

void TradePanelWindowTest::Click(UINT id)
{
    // Qualified because the member Click hides the free function of the same name.
    palvex_test::Click(*m_host->GetDlgItem(id));
    fwtest::PumpPending();
}

CTradeView* TradePanelWindowTest::CreateTradeView()
{
    CTradeView::SetPanelFactory([] { return std::unique_ptr<ITradeViewPanel>(new COrderPanel); });
    CTradeView* view = new CTradeView; // deleted with its window
    const BOOL created = view->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 420), &m_stage, 103, nullptr);
    // The factory is static, so it is cleared even when creation failed; otherwise later trade
    // views would get this panel too.
    CTradeView::SetPanelFactory(nullptr);
    if (!created)
        return nullptr;
    view->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(1000, 420));
    return view;
}

void TradePanelWindowTest::TypePrice(const wchar_t* text)
{
    Panel().PriceBox().SetWindowText(text);
    // Setting the text from code does not raise CBN_EDITCHANGE, so the notification is sent by
    // hand and reaches the panel through OnCommand.
    m_host->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PANEL_PRICE, CBN_EDITCHANGE),
                        (LPARAM)Panel().PriceBox().GetSafeHwnd());
}

// Needs the keyboard focus on a window of the stage. The loop empties the whole queue, not just
// this key, and a message claimed in pre-translation, such as by the host's panel, is not
// dispatched.
void TradePanelWindowTest::PressKey(UINT key)
{
    // The message loop of a program: the windows from the key's target up pre-translate it.
    ::PostMessageW(::GetFocus(), WM_KEYDOWN, key, 1);
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (CWnd::WalkPreTranslateTree(nullptr, &msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// The dropped list is a window of its own, so its handle is fetched and the clicks go there in its
// client coordinates. Nothing scrolls, so the item must be in the visible part. A failed ASSERT
// leaves only this helper; the calling test runs on.
void TradePanelWindowTest::ChooseItem(CComboBoxCheck& box, int item)
{
    if (!box.SendMessage(CB_GETDROPPEDSTATE, 0, 0))
        box.ShowDropDown(TRUE);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(box.GetComboBoxInfo(&info));
    CRect rect;
    ASSERT_NE(LB_ERR, ::SendMessageW(info.hwndList, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&rect)));
    const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    ::SendMessageW(info.hwndList, WM_MOUSEMOVE, 0, at);
    ::SendMessageW(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(info.hwndList, WM_LBUTTONUP, 0, at);
    fwtest::PumpPending();
}

bool TradePanelWindowTest::Checked(UINT id)
{
    return m_host->GetDlgItem(id)->SendMessage(BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool TradePanelWindowTest::ReceiveContracts(const wchar_t* marketIds, const char* firstProduct)
{
    CHttpDataManager& hub = *CHttpDataManager::GetInstance();
    CReqQueryContracts request;
    request.m_marketIds = marketIds;
    hub.SendWithToken(&request);
    CComboBoxCheck& products = Panel().ContractBox();
    // The count is checked first because an empty box has no item 0. If the product does not
    // appear within the limit, the result is false.
    return PumpUntil([&] { return products.GetCount() > 0 && fwtest::Utf8(products.GetString(0)) == firstProduct; },
                     10000);
}

void TradePanelWindowTest::Shot(const wchar_t* fileName)
{
    fwtest::PumpPending();
    m_stage.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // The condition is never true, so this simply keeps messages flowing for the full wait,
    // letting late repaints land before the picture is saved.
    PumpUntil([] { return false; }, 300);
    fwtest::SaveWindowPng(m_stage.GetSafeHwnd(), fileName);
}

} // namespace palvex_test
