// The position-correction dialog as a window against the simulated monitoring service, over a
// market model built in the test: choosing a variety and a code, the radio groups, the spins
// (the price by the contract's tick), choices refused with a reason while the dialog stays open
// (also as real boxes of the modal dialog, owned by it), and a confirmed correction as the
// service logged it. Screenshot: modify_hold.png.
#include "SignedInHub.h"
#include "SimPeer.h"
#include "SkinSession.h"
#include "WindowReading.h"

#include "app/Handshake.h"
#include "app/ViewList.h"
#include "dialogs/DlgModifyHold.h"
#include "hub/HttpDataManager.h"
#include "quote/QuoteDataManager.h"
#include "../res/PalvexViewsResource.h"

#include <Orvane/ReqAccount.h>
#include <Orvane/ReqMarket.h>
#include <Zephan/Breed.h>
#include <Zephan/Market.h>
#include <fw/MessageBox.h>
#include <fwtest/MessageRecorder.h>
#include <fwtest/Pump.h>
#include <fwtest/SystemDialogs.h>
#include <fwtest/Text.h>
#include <fwtest/WindowShot.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using fwtest::Utf8;
using palvex_test::WindowText;
using palvex_test::Click;
using palvex_test::ChooseItem;
using palvex_test::PressSpin;
using palvex_test::TypeOver;
using palvex_test::FormValue;
using palvex_test::PumpUntil;
using palvex_test::AnswerBox;
using palvex_test::g_boxAnswer;
using palvex_test::g_answeredBoxes;

namespace
{
// Copies the market's id into the contract, so m_nMarketId must be set on the market before this
// is called. ownStep goes into the contract's m_fValue1, which the price spin must not use.
void AddContract(CMarket& market, const wchar_t* code, int decimals, float ownStep)
{
    CMerchInfo info;
    info.m_nMarketId = market.m_MarketInfo.m_nMarketId;
    info.m_strMerchCode = code;
    info.m_nDecimal = decimals;
    info.m_fValue1 = ownStep;
    market.AddMerch(info);
}

// Entries logged under this path are counted both to show that a refused or declined correction
// sent nothing and to find the confirmed one.
const char OrderPath[] = "/monitor/trade/create_order";

// Keeps the last order list the hub hands on.
class COrderListener : public iHttpDataNotifyInterface
{
public:
    void OnQueryEntrust(CRespQueryEntrust* resp) override
    {
        // A null answer leaves answered false, so it cannot end the wait or pass for an empty
        // order list.
        if (resp != nullptr)
        {
            // The list is copied because the test reads it after the callback has returned.
            orders = resp->list;
            answered = true;
        }
    }
    std::vector<T_EntrustInfo> orders;
    bool answered = false;
};

// The skin, the sign-in and the service's lists are set up once for the suite. The market model,
// the parent window and the dialog are built anew for each test, so radios, texts and choices do
// not carry over.
class CorrectionWindowTest : public ::testing::Test
{
protected:
    // A failed sign-in only leaves s_ready false here; each test then fails at the first assertion
    // of SetUp.
    static void SetUpTestSuite()
    {
        s_skin.reset(new palvex_test::CSkinSession);
        CHttpDataManager& hub = palvex_test::HubOnFreshService();
        if (!palvex_test::SignInHub(hub))
            return;
        CReqMarketData marketData;
        marketData.m_marketIds = L"2001,2002";
        hub.SendWithToken(&marketData);
        CReqQueryContracts contracts;
        contracts.m_token = hub.GetLoginToken();
        contracts.m_marketIds = L"2001,2002";
        hub.SendWithToken(&contracts);
        // Waits for both lists, since the requests are answered separately and one may arrive well
        // before the other.
        s_ready = PumpUntil([&] { return !hub.GetMarketData().list.empty() && !hub.GetContractList().list.empty(); });
    }

    static void TearDownTestSuite()
    {
        // Released here rather than with the other statics at program exit.
        s_skin.reset();
    }

    void SetUp() override
    {
        // When this fails, googletest skips the test body but still runs TearDown, which therefore
        // has to cope with a dialog and a parent that were never created.
        ASSERT_TRUE(s_ready) << "no sign-in, market data or contract list from the simulated service";
        g_answeredBoxes.clear();
        // "No" is the default answer, so a test that does not choose an answer cannot confirm an
        // order by accident. The hook reads this value when a box comes up, so a test has to
        // change it before it submits.
        g_boxAnswer = IDNO;
        m_previousHook = AfxSetMessageBoxHook(&AnswerBox);
        // The tests expect exactly zero or one logged order, so the service has to start afresh
        // for each.
        sim::Control("reset");
        // The contracts' own steps are not their ticks: the market data's tick must be used.
        m_quotes.reset(new CQuoteDataManager(&m_views));
        CBreed* breed = new CBreed;
        m_quotes->GetMerchManager().AddBreed(breed);
        for (int id : {2001, 2002})
        {
            CMarket* market = new CMarket(*breed);
            // Set before the contracts are added, because AddContract copies this id into each of
            // them.
            market->m_MarketInfo.m_nMarketId = id;
            breed->AddMarket(market);
            if (id == 2001)
            {
                // The own step differs from the tick so that using the wrong one shows: from
                // 78120, a step of 5 would give 78125 where the tick of 10 gives 78130. The codes
                // are upper case here, while the tests type and expect lower case.
                AddContract(*market, L"CU2407", 0, 5.0f);
                AddContract(*market, L"AU2408", 2, 1000.0f);
            }
            else
            {
                AddContract(*market, L"I2409", 1, 100.0f);
            }
        }
        ASSERT_TRUE(m_stage.CreateParent(nullptr, 500, 450));
        m_stage.ShowWindow(SW_SHOW);
        // The dialog gets a plain pointer to the model, which m_quotes keeps owning, so the model
        // has to outlive the dialog.
        m_dialog.reset(new CDlgModifyHold(L"10010001", m_quotes.get()));
        // Created modeless, so the test body goes on running and can work the controls directly.
        // Only the test with real boxes uses DoModal.
        ASSERT_TRUE(m_dialog->Create(IDD_MODIFY_HOLD, &m_stage));
        m_dialog->ShowWindow(SW_SHOW);
    }

    // Takes things down in reverse: the dialog before its parent window, and the model after both.
    // The IsWindow checks are needed because a test may already have destroyed the dialog's
    // window, as the one with real boxes does.
    void TearDown() override
    {
        if (m_dialog && ::IsWindow(m_dialog->GetSafeHwnd()))
            m_dialog->DestroyWindow();
        m_dialog.reset();
        if (::IsWindow(m_stage.GetSafeHwnd()))
            m_stage.DestroyWindow();
        m_quotes.reset();
        AfxSetMessageBoxHook(m_previousHook);
    }

    // Sets the texts directly, without choosing from a list. The code goes into the variety box,
    // which also holds the code once one has been chosen, and the contract box is left alone.
    void Fill(const wchar_t* code, const wchar_t* volume, const wchar_t* price)
    {
        m_dialog->GetVarietyBox().SetWindowText(code);
        m_dialog->GetVolumeBox().SetWindowText(volume);
        m_dialog->GetPriceBox().SetWindowText(price);
    }

    // The hook answers a box without showing it, so the tests read g_answeredBoxes as soon as this
    // returns.
    void Submit() { Click(*m_dialog->GetDlgItem(IDC_HOLD_OK)); }

    CViewList m_views;
    std::unique_ptr<CQuoteDataManager> m_quotes;
    fwtest::CLoggingParent m_stage;
    std::unique_ptr<CDlgModifyHold> m_dialog;
    AFX_MESSAGEBOX_HOOK m_previousHook = nullptr;

    static std::unique_ptr<palvex_test::CSkinSession> s_skin;
    static bool s_ready;
};

std::unique_ptr<palvex_test::CSkinSession> CorrectionWindowTest::s_skin;
bool CorrectionWindowTest::s_ready = false;
} // namespace

// The two combo boxes take turns: choosing a variety hides its box and shows the contract box, and
// choosing a code brings the variety box back with that code as its text.
TEST_F(CorrectionWindowTest, VarietyThenCodeAndTheRadioGroups)
{
    EXPECT_EQ("修正持仓", WindowText(*m_dialog));
    CComboBoxCheck& variety = m_dialog->GetVarietyBox();
    CComboBoxCheck& contract = m_dialog->GetContractBox();
    EXPECT_TRUE(variety.IsWindowVisible());
    EXPECT_FALSE(contract.IsWindowVisible());
    EXPECT_EQ("1", WindowText(m_dialog->GetVolumeBox()));

    ChooseItem(variety, L"沪铜");
    EXPECT_FALSE(variety.IsWindowVisible());
    ASSERT_TRUE(contract.IsWindowVisible());
    // The model's market 2001 also holds AU2408, so a single entry shows that the codes are listed
    // by variety and not by market.
    ASSERT_EQ(1, contract.GetCount());
    EXPECT_EQ("cu2407", Utf8(contract.GetExtUserData(0)));
    ChooseItem(contract, L"cu2407");
    EXPECT_TRUE(variety.IsWindowVisible());
    EXPECT_FALSE(contract.IsWindowVisible());
    EXPECT_EQ("cu2407", WindowText(variety));

    // A variety chosen and no code picked: the next tick brings the empty variety box back.
    contract.ShowDropDown(FALSE);
    ChooseItem(variety, L"豆粕");
    EXPECT_FALSE(variety.IsWindowVisible());
    // The list has to be closed with no code picked, as when an operator abandons the choice.
    contract.ShowDropDown(FALSE);
    // The timer message is sent by hand, so the check does not depend on when the real timer
    // fires.
    m_dialog->SendMessage(WM_TIMER, CDlgModifyHold::ChoiceTimerId, 0);
    EXPECT_TRUE(variety.IsWindowVisible());
    EXPECT_FALSE(contract.IsWindowVisible());

    struct
    {
        UINT clicked;
        UINT checked[2];
        UINT unchecked[2];
    } clicks[] = {
        {IDC_HOLD_SELL, {IDC_HOLD_SELL, IDC_HOLD_OPEN}, {IDC_HOLD_BUY, IDC_HOLD_CLOSE}},
        {IDC_HOLD_CLOSE_TODAY, {IDC_HOLD_SELL, IDC_HOLD_CLOSE_TODAY}, {IDC_HOLD_OPEN, IDC_HOLD_CLOSE}},
        {IDC_HOLD_BUY, {IDC_HOLD_BUY, IDC_HOLD_CLOSE_TODAY}, {IDC_HOLD_SELL, IDC_HOLD_OPEN}},
        {IDC_HOLD_CLOSE, {IDC_HOLD_BUY, IDC_HOLD_CLOSE}, {IDC_HOLD_SELL, IDC_HOLD_CLOSE_TODAY}},
    };
    // The rows build on each other and must keep their order. Each click changes one group and
    // must leave the other alone: the second row clicks only close-today, yet sell must still be
    // checked from the first. The first row also relies on open being checked from the start.
    for (const auto& c : clicks)
    {
        Click(m_dialog->GetRadio(c.clicked));
        fwtest::PumpPending();
        for (UINT id : c.checked)
            EXPECT_TRUE(m_dialog->GetRadio(id).IsChecked()) << c.clicked << " -> " << id;
        for (UINT id : c.unchecked)
            EXPECT_FALSE(m_dialog->GetRadio(id).IsChecked()) << c.clicked << " -> " << id;
    }
    fwtest::SaveWindowPng(m_dialog->GetSafeHwnd(), L"modify_hold.png");
}

TEST_F(CorrectionWindowTest, SpinsStepQuantityAndPriceByTick)
{
    struct
    {
        const wchar_t* code;
        const wchar_t* price;
        bool up;
        const char* stepped;
    } cases[] = {
        {L"cu2407", L"78120", true, "78130"},    // tick 10, not the multiplier 5 nor the own step
        {L"cu2407", L"78120", false, "78110"},
        {L"i2409", L"800.5", true, "801.0"},     // tick 0.5, one decimal
        {L"au2408", L"0.01", false, "0.01"},     // would pass below zero: unchanged
        {L"zz999", L"10", true, "10"},           // no such contract: unchanged
    };
    for (const auto& c : cases)
    {
        Fill(c.code, L"1", c.price);
        PressSpin(*m_dialog, IDC_HOLD_PRICE_SPIN, c.up);
        // The text is compared, not the number, so the decimals count: 800.5 plus 0.5 must read
        // 801.0 and not 801.
        EXPECT_EQ(c.stepped, WindowText(m_dialog->GetPriceBox())) << Utf8(c.code) << " " << Utf8(c.price);
    }
    // Copper chosen through the boxes, then another code typed over it: the price steps by the
    // typed contract's tick (the code the request would carry), not by the chosen one's.
    ChooseItem(m_dialog->GetVarietyBox(), L"沪铜");
    m_dialog->GetContractBox().ShowDropDown(FALSE);
    ChooseItem(m_dialog->GetContractBox(), L"cu2407");
    ASSERT_EQ("cu2407", WindowText(m_dialog->GetVarietyBox()));
    // Fill replaces the text only, so the earlier choice of copper could still be remembered.
    // Stepping by copper's tick would give 810.5.
    Fill(L"i2409", L"1", L"800.5");
    PressSpin(*m_dialog, IDC_HOLD_PRICE_SPIN, true);
    EXPECT_EQ("801.0", WindowText(m_dialog->GetPriceBox())) << "i2409's tick 0.5, not copper's 10";

    // The price is left empty to show that the quantity spin works without one.
    Fill(L"cu2407", L"1", L"");
    PressSpin(*m_dialog, IDC_HOLD_VOLUME_SPIN, true);
    EXPECT_EQ("2", WindowText(m_dialog->GetVolumeBox()));
    PressSpin(*m_dialog, IDC_HOLD_VOLUME_SPIN, false);
    // The second press down starts from 1 and must leave it there, as 0 is not a valid quantity.
    PressSpin(*m_dialog, IDC_HOLD_VOLUME_SPIN, false);
    EXPECT_EQ("1", WindowText(m_dialog->GetVolumeBox()));
}

TEST_F(CorrectionWindowTest, RefusedChoicesSayWhyAndKeepTheDialogOpen)
{
    // Copper's tick is 10 (the service's market data), its prices whole.
    const char* const copperPrice = "价格必须是最小变动价位10的整数倍，大于0的整数，最多20个字符。";
    // Each row spoils one entry and keeps the other two valid, so the reason can only come from
    // that entry. 78485 is whole but is 7848.5 ticks of 10, and 800.2 has one decimal but is
    // 1600.4 ticks of 0.5.
    struct
    {
        const wchar_t* code;
        const wchar_t* volume;
        const wchar_t* price;
        const char* reason;
    } cases[] = {
        {L"", L"1", L"78120", "请选择合约。"},
        {L"zz999", L"1", L"78120", "未找到合约zz999，请重新选择。"},
        {L"cu2407", L"0", L"78120", "数量必须是正整数。"},
        {L"cu2407", L"abc", L"78120", "数量必须是正整数。"},
        {L"cu2407", L"2", L"", copperPrice},
        {L"cu2407", L"2", L"78480.123", copperPrice},
        {L"cu2407", L"2", L"78485", copperPrice},
        {L"i2409", L"2", L"800.2", "价格必须是最小变动价位0.5的整数倍，大于0的数字，最多1位小数、20个字符。"},
    };
    for (const auto& c : cases)
    {
        g_answeredBoxes.clear();
        Fill(c.code, c.volume, c.price);
        Submit();
        // Stops the test if no box came up, since the next line reads the first entry.
        ASSERT_EQ(1u, g_answeredBoxes.size()) << Utf8(c.code);
        EXPECT_EQ(c.reason, g_answeredBoxes[0]);
        EXPECT_TRUE(m_dialog->IsWindowVisible()) << "the dialog stays open";
    }
    // The question answered "No": nothing sent, the dialog stays.
    g_answeredBoxes.clear();
    // 78130 is 7813 whole ticks, so every check passes and the question is reached; buy and open
    // are the radios' initial state.
    Fill(L"cu2407", L"2", L"78130");
    Submit();
    ASSERT_EQ(1u, g_answeredBoxes.size());
    EXPECT_EQ("cu2407 买入 开仓 2手 价格：78130, 确认吗？", g_answeredBoxes[0]);
    EXPECT_TRUE(m_dialog->IsWindowVisible());
    fwtest::PumpPending();
    EXPECT_EQ(0u, sim::LogOf(OrderPath).size());
}

// The boxes of the modal dialog run for real (the system enables and activates a box's owner
// when it closes): a quantity too large for the service, then the question answered "No". Each
// box is the dialog's; afterwards the dialog is active and open, the frame still disabled.
TEST_F(CorrectionWindowTest, RealBoxesOfTheModalDialogAreItsOwn)
{
    // The fixture's modeless dialog is removed so that the modal one is the only correction dialog
    // on the parent.
    m_dialog->DestroyWindow();
    AfxSetMessageBoxHook(nullptr); // real boxes; TearDown puts the fixture's hook back
    CDlgModifyHold dialog(L"10010001", m_quotes.get(), &m_stage);
    auto submit = [&](const wchar_t* volume) {
        dialog.GetVarietyBox().SetWindowText(L"cu2407");
        dialog.GetVolumeBox().SetWindowText(volume);
        dialog.GetPriceBox().SetWindowText(L"78130");
        // Posted so that the callbacks calling this can return at once. The box it leads to runs
        // its own message loop until it is closed.
        palvex_test::PostClick(dialog, IDC_HOLD_OK);
    };
    // Kept apart from the dialog object, because the handle is compared after DoModal has returned
    // and the window is gone.
    HWND dialogWnd = nullptr;
    palvex_test::T_AfterClose after[2];
    // Has to be in place before DoModal, which blocks this function. The first quantity consists
    // of digits only but exceeds 2147483647, so it must be refused as too large and not as text
    // that is no number.
    fwtest::CWhenReady open(
        [&] {
            dialogWnd = dialog.m_hWnd;
            return ::IsWindow(dialogWnd) && ::GetActiveWindow() == dialogWnd;
        },
        [&] { submit(L"99999999999"); });
    // The answers drive the test from inside DoModal: OK on the refusal submits a quantity of 2,
    // which brings up the question, and "No" on that posts Cancel, which ends the modal loop.
    fwtest::CSystemDialogAnswers answers({
        {IDOK, L"",
         [&](const fwtest::T_AnsweredDialog&) {
             after[0] = palvex_test::ReadAfterClose(m_stage);
             submit(L"2");
         },
         L"modify_hold_too_large.png"},
        {IDNO, L"",
         [&](const fwtest::T_AnsweredDialog&) {
             after[1] = palvex_test::ReadAfterClose(m_stage);
             palvex_test::PostClick(dialog, IDC_HOLD_CANCEL);
         }},
    });
    // IDCANCEL shows that the posted Cancel closed the dialog, and neither the refusal nor the
    // "No" did.
    EXPECT_EQ(IDCANCEL, dialog.DoModal());

    const std::vector<fwtest::T_AnsweredDialog>& seen = answers.Answered();
    // The loop below indexes texts and after, which hold two entries each, by the number of boxes
    // seen.
    ASSERT_EQ(2u, seen.size());
    const char* const texts[] = {"数量太大，不能超过2147483647。", "cu2407 买入 开仓 2手 价格：78130, 确认吗？"};
    for (size_t i = 0; i < seen.size(); ++i)
    {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(texts[i], Utf8(seen[i].message));
        EXPECT_EQ(dialogWnd, seen[i].owner) << "frame " << m_stage.GetSafeHwnd();
        EXPECT_EQ(dialogWnd, after[i].active) << "the dialog is active again";
        EXPECT_FALSE(after[i].frameEnabled) << "the frame stays disabled while the dialog is open";
    }
    fwtest::PumpPending();
    EXPECT_EQ(0u, sim::LogOf(OrderPath).size());
}

TEST_F(CorrectionWindowTest, ConfirmedCorrectionReachesTheService)
{
    Click(m_dialog->GetRadio(IDC_HOLD_SELL));
    Click(m_dialog->GetRadio(IDC_HOLD_CLOSE_TODAY));
    fwtest::PumpPending();
    // The entries are typed over here instead of being set through Fill, closer to what an
    // operator does.
    TypeOver(m_dialog->GetVarietyBox(), L"cu2407");
    TypeOver(m_dialog->GetVolumeBox(), L"2");
    TypeOver(m_dialog->GetPriceBox(), L"78120");
    PressSpin(*m_dialog, IDC_HOLD_PRICE_SPIN, true);
    // Checked before submitting, so that a typing or spin failure shows up here and not as a wrong
    // request.
    ASSERT_EQ("cu2407", WindowText(m_dialog->GetVarietyBox()));
    ASSERT_EQ("2", WindowText(m_dialog->GetVolumeBox()));
    ASSERT_EQ("78130", WindowText(m_dialog->GetPriceBox()));
    g_boxAnswer = IDYES;
    Submit();
    ASSERT_EQ(1u, g_answeredBoxes.size());
    EXPECT_EQ("cu2407 卖出 平今 2手 价格：78130, 确认吗？", g_answeredBoxes[0]);
    EXPECT_FALSE(m_dialog->IsWindowVisible()) << "closed once sent";
    // The request reaches the service some time after the dialog has closed, so the log is polled
    // while messages are pumped. The entry read next exists only once this holds.
    ASSERT_TRUE(PumpUntil([] { return sim::LogOf(OrderPath).size() == 1; }));
    const Json::Value sent = sim::LogOf(OrderPath)[0];
    // The market id was never entered, so it has to be derived from the typed code. The expected
    // hardware address comes from the running machine, so the test is not tied to one computer.
    struct
    {
        const char* key;
        std::string value;
    } fields[] = {
        {"subAccount", "10010001"}, {"ocType", "2"}, {"orderType", "1"}, {"repairType", "1"},
        {"macAddr", Utf8(GetMacAddressText())}, {"productInfo", "2"}, {"marketId", "2001"},
        {"contractCode", "cu2407"}, {"bsType", "S"}, {"volume", "2"}, {"price", "78130"},
    };
    for (const auto& field : fields)
        EXPECT_EQ(field.value, FormValue(sent, field.key)) << field.key;
    // The entry is const, so jsoncpp yields null for a missing key too, and an entry without an
    // error field passes.
    EXPECT_TRUE(sent["error"].isNull()) << sent["error"].asString();

    // The correction is now among the sub-account's orders.
    CHttpDataManager& hub = *CHttpDataManager::GetInstance();
    COrderListener listener;
    // Registered before the query is sent, so the answer cannot arrive unheard.
    hub.AddListener(&listener);
    CReqQueryEntrust query;
    query.m_token = hub.GetLoginToken();
    query.m_subAccount = L"10010001";
    hub.SendWithToken(&query);
    // The result is kept and asserted only after RemoveListener. A failed ASSERT returns at once
    // and would leave the hub with a pointer to a listener on this stack frame.
    const bool answered = PumpUntil([&] { return listener.answered; });
    hub.RemoveListener(&listener);
    ASSERT_TRUE(answered);
    const T_EntrustInfo* found = nullptr;
    for (const T_EntrustInfo& order : listener.orders)
    {
        // The sub-account may have other orders, so the correction is recognised by name, price
        // and quantity together. Comparing the price exactly works because 78130 is a whole
        // number. The pointer stays valid as orders no longer changes.
        if (order.contractName == L"沪铜2407" && order.orderPrice == 78130 && order.orderVolume == 2)
            found = &order;
    }
    ASSERT_NE(nullptr, found) << listener.orders.size() << " orders";
    EXPECT_EQ("S", Utf8(found->direction));
    // Close-today has to come back as an order that does not open a position.
    EXPECT_EQ(0, found->isOpen);
}
