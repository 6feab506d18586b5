// The operator's whole session, run by keys and clicks sent to the real windows of Palvex.exe
// against both simulated peers: sign in (a wrong code first), funds that change, a sub-account
// chosen, an order placed from the quote board and the order panel, seen in the books, cancelled,
// a hold force-closed, books exported and read back, every dialog of the frame's menu opened, and
// the program closed. Then the simulated service's request log: every request once and in order,
// with its fields and tokens, the periodic queries by kind, the logout last. A picture of every
// step is saved in the test folder (session_NN_step.png).
//
// The grids are drawn by the program itself: the test chooses their rows by a click on the first
// row and the arrow keys, and reads what they hold from the files the program exports.
#include "session/FrameDriver.h"
#include "session/ProgramSession.h"

#include "PumpUntil.h"
#include "WindowReading.h"
#include "SimPeer.h"
#include "dialogs/LoginDlgRequest.h"
#include "views/QuoteView.h"
#include "views/TradeView.h"
#include "views/TradeViewPanel.h"
#include "views/panel/OrderPanel.h"
#include "../res/PalvexResource.h"
#include "../res/PalvexViewsResource.h"

#include <fwtest/Files.h>
#include <fwtest/Text.h>

#include <gtest/gtest.h>
#include <json/json.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using fwtest::Utf8;
using namespace palvex_test;

namespace
{
typedef CProgramSession S;

const int MainGridId = CFrameDriver::MainGridId;
const int SubGridId = CFrameDriver::SubGridId;
const char* const SubAccount = "10010001";
const int MainAccountId = 101;  // the main account of SubAccount, the first row of its view

// ---- Reading what the program wrote ------------------------------------------------------------

// The index of the first line holding text (-1 for none).
int LineWith(const std::vector<std::string>& lines, const std::string& text)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos)
            return static_cast<int>(i);
    return -1;
}

Json::Value ParseJson(const std::string& text)
{
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

// A value anywhere in a JSON document by its key ("" when absent).
std::string FindMember(const Json::Value& value, const char* key)
{
    if (value.isObject())
    {
        if (value.isMember(key) && !value[key].isObject() && !value[key].isArray())
            return value[key].asString();
        for (const std::string& name : value.getMemberNames())
        {
            const std::string found = FindMember(value[name], key);
            if (!found.empty())
                return found;
        }
    }
    if (value.isArray())
        for (const Json::Value& item : value)
        {
            const std::string found = FindMember(item, key);
            if (!found.empty())
                return found;
        }
    return std::string();
}

// ---- The service's request log ------------------------------------------------------------------

typedef std::vector<std::pair<const char*, std::string>> T_Fields;

// A request the session sends once, at its place in the order of requests.
struct T_OnceRequest
{
    const char* path;
    T_Fields fields;
};

// Requests sent by timers and selections, checked by kind wherever they come.
const std::set<std::string>& PeriodicPaths()
{
    static const std::set<std::string> paths = {
        "/monitor/user/query_primary_funds", "/monitor/user/query_sub_funds", "/monitor/user/refresh_token",
        "/monitor/trade/query_holds",        "/monitor/trade/query_orders",    "/monitor/trade/query_deals",
        "/monitor/trade/queryConditionOrderList", "/monitor/trade/query_can_open"};
    return paths;
}

std::string Describe(const Json::Value& entry)
{
    std::string text = std::to_string(entry["seq"].asInt()) + " " + entry["path"].asString();
    for (const Json::Value& pair : entry["form"])
        text += " " + pair[0].asString() + "=" + pair[1].asString();
    return text;
}

void ExpectFields(const Json::Value& entry, const T_Fields& fields)
{
    for (const auto& field : fields)
        EXPECT_EQ(field.second, FormValue(entry, field.first)) << field.first << " of " << Describe(entry);
}

// Every request but the handshake carries the handshake token in its header; every one after the
// login but the market data and contract lists carries the login token in its body.
void ExpectTokens(const Json::Value& entry, const std::string& headToken, const std::string& loginToken, bool signedIn)
{
    const std::string path = entry["path"].asString();
    if (path == "/gateway/param/save_key")
        return;
    EXPECT_EQ(headToken, sim::Header(entry, "eToken")) << Describe(entry);
    const bool bare = path == "/monitor/trade/query_market_data" || path == "/monitor/trade/query_contracts" ||
                      !signedIn;
    bool hasToken = false;
    for (const Json::Value& pair : entry["form"])
        hasToken = hasToken || pair[0].asString() == "token";
    if (bare)
    {
        EXPECT_FALSE(hasToken) << Describe(entry);
    }
    else
    {
        EXPECT_EQ(loginToken, FormValue(entry, "token")) << Describe(entry);
    }
}

// ---- The session --------------------------------------------------------------------------------

class OperatorSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sim::Control("reset", R"({"data": true, "sessions": true})");
        DeleteFileW(L"config/User_info.xml");
        // What an earlier run left: its pictures, exports and log.
        for (const wchar_t* pattern : {L"session_*.png", L"session_*.csv", L"session_*.txt", L"session_*.json"})
        {
            WIN32_FIND_DATAW found = {};
            HANDLE find = FindFirstFileW(pattern, &found);
            for (BOOL more = find != INVALID_HANDLE_VALUE; more; more = FindNextFileW(find, &found))
                DeleteFileW(found.cFileName);
            if (find != INVALID_HANDLE_VALUE)
                FindClose(find);
        }
    }

    // A picture of the window for the step, in the test folder.
    void Shot(HWND wnd, const char* step)
    {
        ++m_shots;
        const std::wstring name = L"session_" + std::to_wstring(m_shots / 10) + std::to_wstring(m_shots % 10) + L"_" +
                                  std::wstring(step, step + strlen(step)) + L".png";
        Sleep(300);   // let the program paint what it was just told
        EXPECT_TRUE(S::Screenshot(wnd, name.c_str())) << step;
    }
    void ExpectResponsive(const char* step)
    {
        EXPECT_TRUE(S::Responds(m_program.Frame())) << "the frame answers after: " << step;
    }

    // The grid exported as name, its lines; a picture of the save dialog for the step.
    std::vector<std::string> ExportGrid(HWND grid, int item, const wchar_t* name, const char* step)
    {
        return CFrameDriver::Lines(m_driver.ExportGrid(grid, item, name, [&](HWND save) { Shot(save, step); }));
    }

    CProgramSession m_program;
    CFrameDriver m_driver{m_program};
    int m_shots = 0;
};

TEST_F(OperatorSession, RunsTheWholeSessionByKeysAndClicks)
{
    ASSERT_TRUE(m_program.Start());

    // ---- Sign in: a wrong code, then the right one ----
    HWND login = m_program.WaitForLogin();
    ASSERT_NE(nullptr, login) << "the login dialog opened";
    Shot(login, "login");
    m_program.SubmitLogin(S::Account, S::Password, L"0000");
    ASSERT_TRUE(S::WaitForRequests("/monitor/user/login", 1));
    const std::wstring refused = m_program.WaitForLoginStatus(L"");
    EXPECT_FALSE(refused.empty()) << "the service's refusal shows";
    EXPECT_NE(std::string::npos, sim::LogOf("/monitor/user/login")[0]["answer"].asString().find(Utf8(refused)));
    EXPECT_TRUE(S::WaitForRequests("/monitor/user/get_code", 2)) << "a refused code fetches a new picture";
    Shot(login, "wrong_code");
    m_program.SubmitLogin(S::Account, S::Password, S::Code);
    HWND frame = m_program.WaitForFrame();
    ASSERT_NE(nullptr, frame) << "the main frame opened after the login";
    EXPECT_FALSE(IsWindow(login));
    // The frame is maximised; a picture of it needs it on the screen whole.
    ShowWindow(frame, SW_RESTORE);
    MoveWindow(frame, 0, 0, 1500, 960, TRUE);
    ExpectResponsive("sign-in");

    // ---- Funds: queried every second, the grid shows each answer ----
    ASSERT_TRUE(S::WaitForRequests("/monitor/user/query_sub_funds", 1)) << "the first primary funds asked for the sub-accounts";
    ASSERT_TRUE(S::WaitForRequests("/monitor/user/query_primary_funds", 3));
    Shot(frame, "funds");
    {
        // The next answers carry a new equity of the first main account.
        const Json::Value funds = sim::LogOf("/monitor/user/query_primary_funds");
        Json::Value answer = ParseJson(funds[funds.size() - 1]["answer"].asString());
        Json::Value& rows = answer["result"]["list"].isArray() ? answer["result"]["list"] : answer["result"];
        ASSERT_TRUE(rows.isArray() && rows.size() > 0) << funds[funds.size() - 1]["answer"].asString();
        rows[0]["currentEquity"] = 5234567.89;
        Json::Value steps(Json::arrayValue);
        for (int i = 0; i < 60; ++i)
            steps.append(Json::Value(Json::objectValue))["answer"] = answer;
        Json::Value plan;
        plan["path"] = "/monitor/user/query_primary_funds";
        plan["steps"] = steps;
        sim::Control("plan", Json::FastWriter().write(plan));
        const size_t before = funds.size();
        ASSERT_TRUE(S::WaitForRequests("/monitor/user/query_primary_funds", before + 2));
        const std::vector<std::string> lines = ExportGrid(m_driver.Child(MainGridId), 0, L"session_main.csv", "export_main");
        ASSERT_GE(lines.size(), 2u) << "the main accounts exported";
        EXPECT_NE(std::string::npos, lines[1].find("\"5234567.89\"")) << lines[1];
        sim::Control("plan", R"({"path": "/monitor/user/query_primary_funds", "steps": []})");
        Shot(frame, "funds_changed");
    }

    // ---- A sub-account: its main account first, then its row ----
    const size_t subQueries = sim::LogOf("/monitor/user/query_sub_funds").size();
    m_driver.SelectRow(m_driver.Child(MainGridId), 0);
    ASSERT_TRUE(S::WaitForRequests("/monitor/user/query_sub_funds", subQueries + 1));
    EXPECT_EQ(std::to_string(MainAccountId),
              FormValue(sim::LogOf("/monitor/user/query_sub_funds")[static_cast<int>(subQueries)], "accountId"));
    Sleep(500);
    m_driver.SelectRow(m_driver.Child(SubGridId), 0);
    ASSERT_TRUE(S::WaitForRequests("/monitor/trade/query_holds", 1)) << "the trade view asks for the sub-account's holds";
    EXPECT_EQ(SubAccount, FormValue(sim::LogOf("/monitor/trade/query_holds")[0], "subAccount"));
    Shot(frame, "sub_account");
    ExpectResponsive("sub-account");

    // ---- An order: a contract of the quote board, the panel's buy button, confirmed ----
    HWND trade = m_driver.TradeView();
    ASSERT_NE(nullptr, trade);
    HWND contract = m_driver.Child(IDC_PANEL_CONTRACT);
    // The board's first row by a click, the second by Down, back to the first by Up.
    HWND board = m_driver.Child(CQuoteView::GridId);
    m_driver.SelectRow(board, 0);
    ASSERT_TRUE(PumpUntil([&] { return !S::Text(contract).empty(); }, 5000)) << "the quote row's contract reached the panel";
    const std::string first = Utf8(S::Text(contract));
    S::PressKey(board, VK_DOWN);
    EXPECT_TRUE(PumpUntil([&] { return Utf8(S::Text(contract)) != first; }, 3000)) << "Down chose the second row";
    S::PressKey(board, VK_UP);
    EXPECT_TRUE(PumpUntil([&] { return Utf8(S::Text(contract)) == first; }, 3000)) << "Up chose the first row again";
    const std::string code = Utf8(S::Text(contract));
    S::ReplaceText(m_driver.Child(IDC_PANEL_VOLUME), L"1");
    Shot(frame, "panel");
    // "买入" below the price box: a "No" to its question sends nothing, a "Yes" the order.
    const POINT buy = {100, 185};
    S::Click(trade, buy);
    HWND declined = m_driver.Dialog(L"确认", code.c_str());
    ASSERT_NE(nullptr, declined) << S::Describe(trade);
    m_driver.Press(declined, IDNO);
    S::Click(trade, buy);
    HWND confirm = m_driver.Dialog(L"确认", code.c_str());
    ASSERT_NE(nullptr, confirm) << S::Describe(trade);
    Shot(confirm, "order_confirm");
    EXPECT_EQ(0u, sim::LogOf("/monitor/trade/create_order").size()) << "nothing sent before a Yes";
    m_driver.Press(confirm, IDYES);
    ASSERT_TRUE(S::WaitForRequests("/monitor/trade/create_order", 1));
    const Json::Value created = sim::LogOf("/monitor/trade/create_order")[0];
    const std::string orderId = FindMember(ParseJson(created["answer"].asString()), "orderid");
    ASSERT_FALSE(orderId.empty()) << created["answer"].asString();
    EXPECT_EQ(SubAccount, FormValue(created, "subAccount"));
    EXPECT_EQ("B", FormValue(created, "bsType"));
    EXPECT_EQ("1", FormValue(created, "volume"));
    EXPECT_NE(std::string::npos, code.find(FormValue(created, "contractCode"))) << code;
    ExpectResponsive("order");

    // ---- The order in the books: the orders book exported and read back ----
    ASSERT_TRUE(m_driver.ShowBook(CTradeView::OrderGridId)) << S::Describe(trade);
    const size_t orderQueries = sim::LogOf("/monitor/trade/query_orders").size();
    ASSERT_TRUE(S::WaitForRequests("/monitor/trade/query_orders", orderQueries + 1));
    Sleep(500);
    Shot(frame, "orders");
    const std::vector<std::string> orders = ExportGrid(m_driver.Child(CTradeView::OrderGridId), 0, L"session_orders.csv", "export_orders");
    const int orderLine = LineWith(orders, "\"" + orderId + "\"");
    ASSERT_GT(orderLine, 0) << "the new order is a row of the orders book";

    // ---- Cancel it: its row chosen by keys, "撤单", confirmed ----
    m_driver.SelectRow(m_driver.Child(CTradeView::OrderGridId), orderLine - 1);
    S::Click(trade, POINT{TradePanelWidth + 160, 15});
    HWND askCancel = m_driver.Dialog(L"确认", orderId.c_str());
    ASSERT_NE(nullptr, askCancel) << S::Describe(trade);
    Shot(askCancel, "cancel_confirm");
    m_driver.Press(askCancel, IDYES);
    ASSERT_TRUE(S::WaitForRequests("/monitor/trade/cancel_order", 1));
    EXPECT_EQ(orderId, FormValue(sim::LogOf("/monitor/trade/cancel_order")[0], "orderId"));
    // The book asked again shows the order cancelled.
    ASSERT_TRUE(S::WaitForRequests("/monitor/trade/query_orders", sim::LogOf("/monitor/trade/query_orders").size() + 1));
    Sleep(300);
    Shot(frame, "cancelled");
    const std::vector<std::string> after =
        ExportGrid(m_driver.Child(CTradeView::OrderGridId), 0, L"session_orders_after.csv", "export_cancelled");
    const int cancelledLine = LineWith(after, "\"" + orderId + "\"");
    ASSERT_GT(cancelledLine, 0);
    EXPECT_NE(std::string::npos, after[cancelledLine].find("\"已撤\"")) << after[cancelledLine];

    // ---- Force-close the first hold: a double click puts it into the panel, "强平" closes it ----
    ASSERT_TRUE(m_driver.ShowBook(CTradeView::HoldGridId));
    HWND holds = m_driver.Child(CTradeView::HoldGridId);
    S::DoubleClick(holds, POINT{40, CFrameDriver::HeaderHeight + 4});
    EXPECT_TRUE(PumpUntil([&] { return Utf8(S::Text(contract)) == "cu2407"; }, 3000)) << Utf8(S::Text(contract));
    EXPECT_EQ("2", Utf8(S::Text(m_driver.Child(IDC_PANEL_VOLUME)))) << "the hold's available volume";
    Shot(frame, "hold_in_panel");
    S::Click(trade, POINT{TradePanelWidth + 45, 15});
    HWND askClose = m_driver.Dialog(L"确认");
    ASSERT_NE(nullptr, askClose) << S::Describe(trade);
    Shot(askClose, "force_close_confirm");
    m_driver.Press(askClose, IDYES);
    // A force close is an order that closes the hold at its limit price.
    ASSERT_TRUE(S::WaitForRequests("/monitor/trade/create_order", 2))
        << Utf8(S::DialogText(m_program.WaitForDialog(nullptr, 100)));
    const Json::Value forced = sim::LogOf("/monitor/trade/create_order")[1];
    EXPECT_EQ(SubAccount, FormValue(forced, "subAccount"));
    EXPECT_EQ("2", FormValue(forced, "ocType"));
    EXPECT_EQ("2", FormValue(forced, "orderType"));
    EXPECT_EQ("cu2407", FormValue(forced, "contractCode"));
    EXPECT_EQ("S", FormValue(forced, "bsType")) << "a long hold is closed by a sale";
    EXPECT_EQ("2", FormValue(forced, "volume")) << "its available volume";
    EXPECT_FALSE(FormValue(forced, "price").empty());
    Shot(frame, "force_closed");
    ExpectResponsive("force close");

    // ---- The dialogs of the menu ----
    m_program.Command(ID_QUERY_FUND_CONDITION);
    HWND fund = m_driver.Dialog(L"资金状况");
    ASSERT_NE(nullptr, fund);
    ASSERT_TRUE(S::WaitForRequests("/monitor/trade/query_funds", 1));
    EXPECT_TRUE(PumpUntil([&] { return !S::Text(GetDlgItem(fund, IDC_FUND_RESULT)).empty(); }, 5000));
    Shot(fund, "fund_condition");
    m_driver.Press(fund, IDC_FUND_CLOSE);

    m_program.Command(ID_QUERY_RISK_RECORD);
    HWND risk = m_driver.Dialog(L"风控通知");
    ASSERT_NE(nullptr, risk);
    ASSERT_TRUE(S::WaitForRequests("/monitor/trade/query_risk_notifys", 1));
    Shot(risk, "risk_records");
    PostMessageW(risk, WM_SYSCOMMAND, SC_CLOSE, 0);   // its title bar's close button
    EXPECT_TRUE(S::WaitForGone(risk));

    m_program.Command(ID_QUERY_TRADE_BILL);
    HWND bill = m_driver.Dialog(L"结算单查询");
    ASSERT_NE(nullptr, bill);
    // The trading day of the bill, typed into the date picker: its tick box, then each field.
    HWND picker = GetDlgItem(bill, IDC_BILL_DATE);
    HWND pickerTick = S::FindChild(picker, -1, L"Button");
    if (pickerTick != nullptr && SendMessageW(pickerTick, BM_GETCHECK, 0, 0) != BST_CHECKED)
        S::Click(pickerTick, POINT{6, 6});
    S::Click(picker, POINT{28, 12});
    S::TypeText(picker, L"2024");
    S::PressKey(picker, VK_RIGHT);
    S::TypeText(picker, L"06");
    S::PressKey(picker, VK_RIGHT);
    S::TypeText(picker, L"07");
    EXPECT_TRUE(PumpUntil([&] { return Utf8(S::Text(picker)).find("2024") == 0; }, 3000)) << Utf8(S::Text(picker));
    S::PressButton(bill, IDC_BILL_QUERY);
    ASSERT_TRUE(S::WaitForRequests("/monitor/report/query_final_data", 1));
    const Json::Value billQuery = sim::LogOf("/monitor/report/query_final_data")[0];
    EXPECT_EQ(SubAccount, FormValue(billQuery, "account"));
    EXPECT_EQ("2024-06-07", FormValue(billQuery, "tradeDay"));
    HWND billText = GetDlgItem(bill, IDC_BILL_TEXT);
    EXPECT_TRUE(PumpUntil([&] { return Utf8(S::Text(billText)).find(SubAccount) != std::string::npos; }, 5000))
        << Utf8(S::Text(billText));
    Shot(bill, "settlement_bill");
    S::PressButton(bill, IDC_BILL_SAVE_AS);
    HWND saveBill = m_program.WaitForDialog(nullptr, S::WaitMs, bill);
    ASSERT_NE(nullptr, saveBill);
    EXPECT_TRUE(S::ChooseFile(saveBill, CFrameDriver::FullPath(L"session_bill.txt")));
    EXPECT_TRUE(PumpUntil([] { return fwtest::PathExists(L"session_bill.txt"); }, 5000)) << "the bill was saved";
    EXPECT_NE(std::string::npos, fwtest::ReadBytes(L"session_bill.txt").find(SubAccount)) << "the saved bill names the account";
    if (HWND saved = m_program.WaitForDialog(nullptr, 2000, bill))
        m_driver.Press(saved, IDOK);
    m_driver.Press(bill, IDC_BILL_EXIT);

    m_program.Command(ID_TOOL_MODIFY_HOLD);
    HWND correction = m_driver.Dialog(L"修正持仓");
    ASSERT_NE(nullptr, correction);
    Shot(correction, "position_correction");
    m_driver.Press(correction, IDC_HOLD_CANCEL);

    m_program.Command(ID_APP_ABOUT);
    HWND about = m_driver.Dialog(L"关于");
    ASSERT_NE(nullptr, about);
    Shot(about, "about");
    m_driver.Press(about, IDOK);
    ExpectResponsive("dialogs");

    // ---- Quit by "系统 / 退出", once the frame has kept the token alive (every 15 s) ----
    EXPECT_TRUE(S::WaitForRequests("/monitor/user/refresh_token", 1));
    m_program.Command(ID_APP_EXIT);
    EXPECT_EQ(0u, m_program.WaitForExit());

    // ---- What the service received ----
    const Json::Value log = sim::Log();
    ASSERT_GT(log.size(), 0u);
    {
        // Kept beside the pictures for a person to read.
        FILE* file = _wfopen(L"session_log.json", L"wb");
        if (file != nullptr)
        {
            const std::string text = Json::StyledWriter().write(log);
            fwrite(text.data(), 1, text.size(), file);
            fclose(file);
        }
    }
    EXPECT_EQ("/monitor/user/logout", log[log.size() - 1]["path"].asString()) << "the logout is the last request";
    const std::string headToken = FindMember(ParseJson(log[0]["answer"].asString()), "result");
    const std::string loginToken = FindMember(ParseJson(sim::LogOf("/monitor/user/login")[1]["answer"].asString()), "token");
    ASSERT_FALSE(headToken.empty());
    ASSERT_FALSE(loginToken.empty());
    const std::string sub = SubAccount;
    const std::vector<T_OnceRequest> once = {
        {"/gateway/param/save_key", {}},
        {"/monitor/user/get_code", {}},
        {"/monitor/trade/query_market_data", {{"marketIds", "2001,2004"}}},
        {"/monitor/user/login", {{"loginAccount", "fk001"}, {"pwd", Md5Hex("Risk@2024")}, {"code", "0000"}}},
        {"/monitor/user/get_code", {}},
        {"/monitor/user/login", {{"loginAccount", "fk001"}, {"pwd", Md5Hex("Risk@2024")}, {"code", "4821"}}},
        {"/monitor/user/query_user_rights", {}},
        {"/monitor/trade/query_contracts", {{"marketIds", ""}}},
        {"/monitor/trade/create_order",
         {{"subAccount", sub}, {"ocType", "1"}, {"contractCode", code}, {"bsType", "B"}, {"volume", "1"}}},
        {"/monitor/trade/cancel_order", {{"subAccount", sub}, {"orderId", orderId}}},
        {"/monitor/trade/create_order",
         {{"subAccount", sub}, {"ocType", "2"}, {"orderType", "2"}, {"contractCode", "cu2407"}, {"bsType", "S"}}},
        {"/monitor/trade/query_funds", {{"subAccount", sub}}},
        {"/monitor/trade/query_risk_notifys", {{"subAccount", sub}}},
        {"/monitor/report/query_final_data", {{"sType", "1"}, {"tradeDay", "2024-06-07"}, {"account", sub}}},
        {"/monitor/user/logout", {}},
    };
    size_t next = 0;
    bool signedIn = false;
    std::map<std::string, int> periodic;
    for (const Json::Value& entry : log)
    {
        const std::string path = entry["path"].asString();
        ExpectTokens(entry, headToken, loginToken, signedIn);
        // The quote board asks for the market data again every three minutes.
        if (PeriodicPaths().count(path) != 0 || (path == "/monitor/trade/query_market_data" && next > 2))
        {
            ++periodic[path];
            const bool trade = path.find("/monitor/trade/") == 0 && path != "/monitor/trade/query_market_data";
            if (trade && path != "/monitor/trade/queryConditionOrderList")
            {
                EXPECT_EQ(sub, FormValue(entry, "subAccount")) << Describe(entry);
            }
            if (path.find("_funds") != std::string::npos)
            {
                EXPECT_EQ("0", FormValue(entry, "currencyType")) << Describe(entry);
            }
            continue;
        }
        ASSERT_LT(next, once.size()) << "a request more than the session's: " << Describe(entry);
        ASSERT_EQ(once[next].path, path) << "request " << next << " of the session: " << Describe(entry);
        ExpectFields(entry, once[next].fields);
        signedIn = signedIn || (path == "/monitor/user/login" && FormValue(entry, "code") == "4821");
        ++next;
    }
    EXPECT_EQ(once.size(), next) << "every request of the session was sent";
    // The periodic ones by kind: the funds every second, the holds of the sub-account shown.
    EXPECT_GE(periodic["/monitor/user/query_primary_funds"], 5);
    EXPECT_GE(periodic["/monitor/user/query_sub_funds"], 3);
    EXPECT_GE(periodic["/monitor/trade/query_holds"], 2);
    EXPECT_GE(periodic["/monitor/trade/query_orders"], 1);
    EXPECT_GE(periodic["/monitor/user/refresh_token"], 1) << "the token is refreshed every 15 s";
    const Json::Value subFunds = sim::LogOf("/monitor/user/query_sub_funds");
    EXPECT_EQ("0", FormValue(subFunds[0], "accountId")) << "the frame's first query asks for every sub-account";
    EXPECT_EQ(std::to_string(MainAccountId), FormValue(subFunds[subFunds.size() - 1], "accountId"));
}
} // namespace
