#pragma once
// The order panel's window tests: the panel in a stand-in trade view beside a sub-account view
// (10010001 selected), a market model of market 2001 built in the test (copper and aluminium,
// priced), the process's hub signed in to the simulated monitoring service as fk001 with its
// rights and market data, and a quote engine that records what is sent to the quote server.
#include "SkinSession.h"

#include "quote/QuoteDataManager.h"
#include "views/BaseView.h"
#include "views/SubAccountView.h"
#include "views/panel/OrderPanel.h"

#include <fwtest/MessageRecorder.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CTradeView;

namespace palvex_test
{

// A quote engine that sends nothing: it records each message the program gives it, by kind
// ("price" for a price request, "push" for a push registration, "other") with its contract keys
// ("2001/CU2407", the message's own key first) and the server it was meant for.
class CRecordingQuoteEngine : public CAbsQuotePluginManager
{
public:
    struct T_Sent
    {
        std::string kind;
        std::vector<std::string> keys;
        int serverId = 0;
    };
    std::vector<T_Sent> sent;

    void Init(CProxyInfo*, const CArray<_ServerInfo>&, const CString&, const CString&) override {}
    int Start(BOOL) override { return 0; }
    int Stop() override { return 0; }
    bool SendReq(CMmiQuotePluginBase* message, int serverId) override;
    CMmiQuotePluginRespNode* PopRespNode() override { return nullptr; }
    void SetNotify(CAbsCQuotePluginManagerNotify*) override {}
    void Release() override {} // the test owns it
    void SetAutoReconnect(BOOL) override {}
    void GetCommnunicationList(CArray<CAbsQuotePluginCommnunicationShow*>&) override {}
};

// Stands in for the trade view: hosts the panel on its left and passes its messages on.
class CPanelHost : public CBaseView
{
public:
    CPanelHost() { m_eViewType = EVTTrade; }
    COrderPanel panel;

    BOOL PreTranslateMessage(MSG* msg) override { return panel.PreTranslateKey(msg) ? TRUE : FALSE; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A hold of market 2001 as the holds book hands it to the panel (direction "B" or "S").
T_HoldInfo HoldOf(const wchar_t* code, const wchar_t* hqCode, const wchar_t* direction, int available);

class TradePanelWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    COrderPanel& Panel() { return m_host->panel; }

    // A click on one of the panel's windowless buttons, as the operator makes it.
    void ClickButton(CNCButton& button);
    // A click on the upper or lower half of a spin button.
    void ClickSpin(UINT id, bool up);
    // A click on a radio or check box of the panel.
    void Click(UINT id);
    // A trade view with the program's order panel, over the stage (null when it cannot be made).
    CTradeView* CreateTradeView();
    // Text typed into the price box.
    void TypePrice(const wchar_t* text);
    // A key pressed where the keyboard is, through a message loop's pre-translation.
    void PressKey(UINT key);
    // An item chosen as the operator chooses it: the box's list dropped down (unless it is) and
    // the item clicked.
    void ChooseItem(CComboBoxCheck& box, int item);
    bool Checked(UINT id);
    // The contract-list request for the markets; true once the panel's product box shows the
    // answer's first product.
    bool ReceiveContracts(const wchar_t* marketIds, const char* firstProduct);
    // Paints the stage now and saves its picture in the test's folder.
    void Shot(const wchar_t* fileName);

    CPalvexCore m_core;
    CRecordingQuoteEngine m_engine;
    std::unique_ptr<CQuoteDataManager> m_quotes;
    CMerch* m_cu = nullptr;
    CMerch* m_al = nullptr;
    fwtest::CLoggingParent m_stage;
    CSubAccountView* m_sub = nullptr;
    CPanelHost* m_host = nullptr;
    AFX_MESSAGEBOX_HOOK m_previousHook = nullptr;

    static std::unique_ptr<CSkinSession> s_skin;
    static bool s_ready;
};

} // namespace palvex_test
