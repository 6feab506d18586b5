// The operator's whole path in the program's own frame against both simulated peers: signed in,
// quotes from the quote server, a main account and a sub-account chosen by clicks; then orders
// from the order panel, a cancel and force closes from the books, a settlement bill and a
// position correction from the frame's commands. Every case ends with the request the
// monitoring service logged and, where one comes, the row it puts into the books.
// Screenshots in the test folder: trade_path_frame.png, trade_path_view.png,
// trade_path_bill.png, trade_path_correction.png.
#include "LoginStage.h"
#include "PumpUntil.h"
#include "QuoteLookup.h"
#include "SignedInHub.h"
#include "SimPeer.h"
#include "WindowReading.h"

#include "app/Handshake.h"
#include "dialogs/DlgModifyHold.h"
#include "dialogs/DlgTradeBill.h"
#include "frame/MainFrame.h"
#include "hub/HttpDataManager.h"
#include "quote/QuoteDataManager.h"
#include "views/MainAccountView.h"
#include "views/QuoteView.h"
#include "views/SubAccountView.h"
#include "views/TradeView.h"
#include "views/panel/OrderPanel.h"
#include "../res/PalvexResource.h"
#include "../res/PalvexViewsResource.h"

#include <Dornik/ProxyInfo.h>
#include <Zephan/Merch.h>
#include <fw/CommonDialog.h>
#include <fw/FileDialog.h>
#include <fw/MessageBox.h>
#include <fwtest/Files.h>
#include <fwtest/Pump.h>
#include <fwtest/Text.h>
#include <fwtest/WindowShot.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using fwtest::Utf8;
using namespace palvex_test;

// Drives one live main frame with window messages and checks, on the far side, what the simulated
// monitoring service received. The suite's set-up signs in, connects the quotes, builds the frame
// and picks the accounts once; its static pointers then serve all the tests, and s_ready tells
// whether it got to the end. Before each test the service's books and log are reset and the
// message box hook is installed. A test clicks, reads the recorded boxes at once, pumps messages
// until the request is in the service's log, compares its form fields, and finds the resulting row
// in the orders book by the order id from the logged answer.
CWinApp g_tradePathTestApp(L"palvex_trade_path_peer_tests");

namespace
{
// The paths serve two purposes: sim::LogOf reads the requests logged under a path, and sim::Plan
// sets the answers the service gives on it next.
const char OrderPath[] = "/monitor/trade/create_order";
const char CancelPath[] = "/monitor/trade/cancel_order";
const char OrdersPath[] = "/monitor/trade/query_orders";
const char HoldsPath[] = "/monitor/trade/query_holds";
const char BillPath[] = "/monitor/report/query_final_data";

// Columns of the holds and orders books.
enum
{
    // Indexes count from zero and belong to different grids, so 4 is the available volume among
    // the holds but the price among the orders. The contract code of a hold is in column 0, which
    // the tests pass as a plain number.
    HoldAvailableColumn = 4,
    OrderNameColumn = 1, OrderSideColumn = 2, OrderOpenColumn = 3, OrderPriceColumn = 4,
    OrderVolumeColumn = 5, OrderStatusColumn = 8, OrderIdColumn = 10,
};

// Runs while the recorder answers a box (a refresh while the question is open).
std::function<void()> g_whileAsking;
// Stands in for a message box: runs the waiting refresh, if there is one, and then hands the box
// to AnswerBox, so the rows have already moved when the answer comes back to the code that asked.
int CALLBACK AnswerAfterRefresh(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type)
{
    if (g_whileAsking)
    {
        // The swap empties g_whileAsking before the call, so the refresh runs for one box only. It
        // pumps messages itself, and a box opened meanwhile would otherwise start it again.
        std::function<void()> refresh;
        refresh.swap(g_whileAsking);
        refresh();
    }
    return AnswerBox(owner, text, caption, type);
}

// The save dialog answered with a path; what it proposed is kept.
CString g_savePath;
// Holds the latest proposal, since each save dialog overwrites it.
CString g_proposedName;
INT_PTR CALLBACK AnswerSaveDialog(CCommonDialog* dialog)
{
    // The hook receives common dialogs of different kinds. One that is no file dialog is
    // cancelled, because there is no path buffer to fill.
    CFileDialog* file = dynamic_cast<CFileDialog*>(dialog);
    if (file == nullptr)
        return IDCANCEL;
    OPENFILENAME& ofn = file->GetOFN();
    // The same buffer carries the proposed name in and the chosen path out, so the proposal has to
    // be copied before the next line overwrites it.
    g_proposedName = ofn.lpstrFile;
    // When the path is shorter than the count, wcsncpy fills the rest with zeros, so no tail of
    // the proposed name stays behind it.
    wcsncpy(ofn.lpstrFile, g_savePath, ofn.nMaxFile - 1);
    return IDOK;
}

// The log keeps the service's answer as a text inside the JSON entry, so reading a field of the
// answer takes this second parse.
Json::Value ParseJson(const std::string& text)
{
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    reader->parse(text.data(), text.data() + text.size(), &value, &errors);
    return value;
}

// An empty indentation makes the writer put the value on one line, which lets it be joined into
// the step text of a plan.
std::string WriteJson(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

// The order id the service gave the logged order (its answer's "orderid").
std::string LoggedOrderId(const Json::Value& entry)
{
    return ParseJson(entry["answer"].asString())["result"]["orderid"].asString();
}

// Serves failure messages: the texts "a" and "b" become "[a] [b] ", and the brackets keep an empty
// text visible.
std::string Joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& text : texts)
        all += "[" + text + "] ";
    return all;
}

// The grid row whose cell in the column shows the text, -1 for none.
int FindRow(CGridCtrl& grid, int column, const std::string& text)
{
    // The search starts below the fixed rows, so a heading with the same text is not taken for a
    // hit. With one heading row a hit is 1 or more, which is why callers test for a row above 0.
    // With duplicates the topmost row wins.
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row)
    {
        if (CellText(grid, row, column) == text)
            return row;
    }
    return -1;
}

// Searches column by column, so a match in a lower column is returned even when a later column has
// one in a higher row. It suits the account lists, where the caller knows the number but not its
// column.
int FindRowAnyColumn(CGridCtrl& grid, const std::string& text)
{
    for (int column = 0; column < grid.GetColumnCount(); ++column)
    {
        const int row = FindRow(grid, column, text);
        if (row >= 0)
            return row;
    }
    return -1;
}

// A left click on a grid cell, as the mouse makes it; twice with a double click.
void ClickCell(CGridCtrl& grid, int row, int column, bool twice = false)
{
    CRect cell;
    // A failed assertion leaves only this helper, not the test that called it. The caller notices
    // by its own next check, or by asking for fatal failures.
    ASSERT_TRUE(grid.GetCellRect(row, column, &cell)) << "row " << row;
    const LPARAM at = MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y);
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    grid.SendMessage(WM_LBUTTONUP, 0, at);
    if (twice)
    {
        // Windows reports a double click as down, up, double click, up. The first pair has already
        // been sent above, so the grid gets the complete sequence.
        grid.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        grid.SendMessage(WM_LBUTTONUP, 0, at);
    }
}

// The top-level window of this thread with the caption, or null.
HWND FindThreadWindow(const wchar_t* caption)
{
    // The enumeration callback is a lambda without captures, as it has to convert to a plain
    // function pointer. The caption and the result therefore travel through the LPARAM in this
    // struct.
    struct Search
    {
        const wchar_t* caption;
        HWND found;
    } search = {caption, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), [](HWND hWnd, LPARAM param) -> BOOL {
        Search* s = reinterpret_cast<Search*>(param);
        wchar_t text[64] = {};
        ::GetWindowTextW(hWnd, text, 64);
        // The comparison is exact and skips hidden windows, so a dialog counts as open once it is
        // visible. Returning FALSE ends the enumeration at the first match.
        if (wcscmp(text, s->caption) == 0 && ::IsWindowVisible(hWnd))
        {
            s->found = hWnd;
            return FALSE;
        }
        return TRUE;
    }, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Returns null while no visible window has the caption, and also when the handle is not attached
// to a permanent object of the wanted class. The scripts can thus call it repeatedly until the
// dialog is there.
template <class TDialog>
TDialog* FindDialog(const wchar_t* caption)
{
    HWND hWnd = FindThreadWindow(caption);
    return hWnd != nullptr ? dynamic_cast<TDialog*>(CWnd::FromHandlePermanent(hWnd)) : nullptr;
}

// A modal dialog's script gives up: the dialog closes so the command returns.
void CloseDialog(const wchar_t* caption)
{
    // When the dialog has already closed there is no window to find and nothing happens.
    if (HWND hWnd = FindThreadWindow(caption))
        ::EndDialog(hWnd, IDCANCEL);
}

// The fields every order request carries beside the case's own.
struct T_Field
{
    // The name of a form field in the request; value is the exact text expected for it.
    const char* key;
    std::string value;
};

// First requires that the service logged no error for the request, then compares each listed
// field. Fields outside the list are not looked at. The checks are non-fatal, so one run reports
// all the wrong fields together.
void ExpectFields(const Json::Value& entry, const std::vector<T_Field>& fields, const std::string& label)
{
    EXPECT_TRUE(entry["error"].isNull()) << label << ": " << entry["error"].asString();
    for (const T_Field& field : fields)
        EXPECT_EQ(field.value, FormValue(entry, field.key)) << label << ": " << field.key;
}

// The token and the MAC address are read when the function is called, so they match the running
// session and machine. The repair type is "0" for panel orders and force closes and "1" for a
// position correction.
std::vector<T_Field> CommonOrderFields(const char* repairType)
{
    return {{"token", Utf8(CHttpDataManager::GetInstance()->GetLoginToken())},
            {"subAccount", "10010001"},
            {"repairType", repairType},
            {"macAddr", Utf8(GetMacAddressText())},
            {"productInfo", "2"}};
}
// What an order's row in the orders book shows.
struct T_OrderRow
{
    // Texts exactly as the grid formats them: a price sent as "78490" is shown as "78490.00", and
    // a market order shows 市价 instead of a number.
    const char *name, *side, *open, *price;
};

// Holds the session and the frame for the whole suite and restores the changeable parts around
// each test. Tests share the frame, so whatever one leaves selected or typed in would reach the
// next without SetUp.
class TradePathTest : public ::testing::Test
{
protected:
    // Goes through the start-up in dependent steps, and a step that fails returns early. s_ready
    // then stays false and SetUp stops each test at its first assertion, before a null view
    // pointer can be used.
    static void SetUpTestSuite()
    {
        CPalvexCore& core = StartedCore();
        CHttpDataManager& hub = *CHttpDataManager::GetInstance();
        s_quotes = core.m_pQuoteDataManager;
        if (s_quotes == nullptr)
            return;

        // Signed in with every right, as the login dialog leaves it.
        if (!LogIn(hub) || !ReceiveRights(hub, CHttpDataManager::RightModifyHold))
            return;

        // The market tree from the quote server, as the login's last step loads it.
        s_quotes->BuildMarketTree();
        s_quotes->SetQuoteServer(core.m_quoteServer.ip, core.m_quoteServer.port);
        CProxyInfo proxy;
        s_quotes->Connect(&proxy);
        // The wait has to keep messages moving, since loading goes on after Connect returns. Later
        // steps look contracts up in the loaded tree.
        if (!PumpUntil([] { return s_quotes->GetState() == CQuoteDataManager::StateLoaded; }))
            return;

        // The program's frame, as start-up makes it.
        CTradeView::SetPanelFactory([] { return std::unique_ptr<ITradeViewPanel>(new COrderPanel); });
        // The panel factory is installed before the frame is created, because the trade view comes
        // into being with the frame and its panel is expected to be a COrderPanel further down.
        s_frame = new CMainFrame(core);   // deletes itself with its window
        if (!s_frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr))
            return;
        g_tradePathTestApp.m_pMainWnd = s_frame;
        // Both managers get the handle only after LoadFrame, as there is no window to name before
        // that.
        s_quotes->SetFrameWnd(s_frame->GetSafeHwnd());
        hub.SetFrameWnd(s_frame->GetSafeHwnd());
        s_frame->ShowWindow(SW_SHOW);
        s_frame->MoveWindow(0, 0, 1500, 960);
        // The casts check the layout as well as fetching the views: if a pane held a view of
        // another class, its pointer would be null and set-up would end below.
        s_board = dynamic_cast<CQuoteView*>(s_frame->GetSplitter(1).GetPane(0, 0));
        CMainAccountView* mains = dynamic_cast<CMainAccountView*>(s_frame->GetSplitter(2).GetPane(0, 0));
        s_subs = dynamic_cast<CSubAccountView*>(s_frame->GetSplitter(3).GetPane(0, 0));
        s_trade = dynamic_cast<CTradeView*>(s_frame->GetSplitter(3).GetPane(1, 0));
        if (s_board == nullptr || mains == nullptr || s_subs == nullptr || s_trade == nullptr)
            return;
        s_panel = dynamic_cast<COrderPanel*>(s_trade->GetPanel());
        if (s_panel == nullptr)
            return;

        // The operator clicks a main account, then its sub-account 10010001.
        int row = -1;
        // The condition stores the row it finds, so the click after the wait uses the row from the
        // last successful look. Comparing with 0 rules out both -1 and the heading row.
        if (!PumpUntil([&] { return (row = FindRowAnyColumn(mains->GetGrid(), "8001001")) > 0; }))
            return;
        ClickCell(mains->GetGrid(), row, 1);
        if (!PumpUntil([&] { return (row = FindRowAnyColumn(s_subs->GetGrid(), "10010001")) > 0; }))
            return;
        ClickCell(s_subs->GetGrid(), row, 1);
        if (s_subs->GetSelectedSubFund() == nullptr)
            return;

        // The contract list the frame asked for made the panel ask for the prices.
        s_cu = FindMerch(*s_quotes, L"CU2407", 2001);
        s_rb = FindMerch(*s_quotes, L"RB2410", 2001);
        s_au = FindMerch(*s_quotes, L"AU2408", 2001);
        // The prices must be in before a test starts, because the confirmation texts contain them.
        // Four rows in the holds book are the heading and the three holds of the chosen
        // sub-account.
        s_ready = PumpUntil([] {
            return HasPrice(*s_quotes, s_cu) && HasPrice(*s_quotes, s_rb) && HasPrice(*s_quotes, s_au) &&
                   s_trade->GetBookGrid(BookHolds).GetRowCount() == 4;
        });
    }

    // This also runs after a set-up that stopped half way, hence the checks for a missing frame or
    // window. DestroyWindow also deletes the frame object, so the application's main window
    // pointer is cleared and the remaining messages are handled afterwards.
    static void TearDownTestSuite()
    {
        if (s_frame != nullptr && ::IsWindow(s_frame->GetSafeHwnd()))
            s_frame->DestroyWindow();
        g_tradePathTestApp.m_pMainWnd = nullptr;
        fwtest::PumpPending();
    }

    void SetUp() override
    {
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(s_ready) << "signed in, quotes loaded, frame shown and sub-account 10010001 chosen";
        // The service's books as the fixtures have them, and an empty log; the session stays.
        sim::Control("reset", R"({"data": true, "sessions": false})");
        // The recorder and the default answer are globals, so they would carry texts and choices
        // from one test into the next. IDYES lets confirmations go through.
        g_answeredBoxes.clear();
        g_boxAnswer = IDYES;
        g_whileAsking = nullptr;
        m_previousHook = AfxSetMessageBoxHook(&AnswerAfterRefresh);
        ShowBook(BookOrders);
        // Visiting both books puts the fixture rows on screen and their queries into the log,
        // where RefreshWithChangedAnswer later finds an answer to start from. The row counts
        // include the heading.
        ASSERT_TRUE(PumpUntil([&] { return Book(BookOrders).GetRowCount() == 6; })) << "the five orders of 10010001";
        ShowBook(BookHolds);
        ASSERT_TRUE(PumpUntil([&] { return Book(BookHolds).GetRowCount() == 4; })) << "the three holds of 10010001";
        ClickPanelButton(s_panel->ResetButton());
    }

    void TearDown() override
    {
        // Puts the earlier hook back. After a SetUp that failed before installing its own,
        // m_previousHook is still null and that is what gets set.
        AfxSetMessageBoxHook(m_previousHook);
        g_whileAsking = nullptr;
    }

    static CGridCtrl& Book(int book) { return s_trade->GetBookGrid(book); }

    // A click on a book's tab.
    static void ShowBook(int book)
    {
        // The book constants are also the tab positions: the same number picks the tab's rectangle
        // and is compared with the current book after the click.
        CGuiTabWnd& tabs = s_trade->GetTabBar();
        CRect tab;
        ASSERT_TRUE(tabs.GetTabRect(tab, book));
        const LPARAM at = MAKELPARAM(tab.CenterPoint().x, tab.CenterPoint().y);
        tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        tabs.SendMessage(WM_LBUTTONUP, 0, at);
        ASSERT_EQ(book, s_trade->GetCurrentBook());
    }

    // A click on a windowless button of the trade view (the books' or the panel's).
    static void ClickPanelButton(CNCButton& button)
    {
        // The button has no window of its own, so the messages go to the trade view at the centre
        // of the button's rectangle. They are sent, not posted: a question box raised by the click
        // has been answered and recorded by the time this returns, and callers count the boxes
        // right away.
        const CPoint at = button.GetRect().CenterPoint();
        s_trade->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        s_trade->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        s_trade->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        fwtest::PumpPending();
    }

    static void ClickBookButton(int id)
    {
        CNCButton* button = s_trade->GetTextButton(id);
        ASSERT_NE(nullptr, button);
        // A hidden button still has a rectangle, so without this check the click could land on
        // whatever the view shows there.
        ASSERT_TRUE(button->IsVisiable());
        ClickPanelButton(*button);
    }

    // A row of the quote board chosen by click (its market's tab first).
    static void ChooseOnBoard(CMerch* merch)
    {
        // Opens the tabs from left to right until the grid lists the contract, and leaves that tab
        // open.
        CGuiTabWnd& tabs = s_board->GetTabs();
        for (int tab = 0; tab < tabs.GetCount(); ++tab)
        {
            CRect rect;
            ASSERT_TRUE(tabs.GetTabRect(rect, tab));
            const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
            tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
            tabs.SendMessage(WM_LBUTTONUP, 0, at);
            CGridCtrl& grid = s_board->GetGrid();
            for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row)
            {
                // Compares pointers, so the contract must come from the same quote manager that
                // fills the board, as the ones found in set-up do.
                if (s_board->GetRowMerch(row) != merch)
                    continue;
                // A row already selected notifies nothing: another row first.
                const int other = row > grid.GetFixedRowCount() ? row - 1 : row + 1;
                // The neighbour is the row above, or the row below when the target is the first
                // data row: with one heading row, target 5 clicks 4 first and target 1 clicks 2.
                // If the contract is alone in the grid, the neighbour would lie past the end and
                // the click is skipped.
                if (other < grid.GetRowCount())
                    ClickCell(grid, other, 1);
                ClickCell(grid, row, 1);
                return;
            }
        }
        FAIL() << "the contract is on no tab of the quote board";
    }

    // The next answers of a book query are the service's last one, changed by the test (three
    // times, so that the five-second refresh cannot undo the change under the operator's hand);
    // then the timer fires and the book shows it.
    static void RefreshWithChangedAnswer(const char* path, int book, const std::function<void(Json::Value&)>& change)
    {
        // Takes the last logged answer as the base, so the changed one keeps the service's own
        // shape. The book must therefore have been queried at least once since the log was reset.
        const Json::Value log = sim::LogOf(path);
        ASSERT_FALSE(log.empty()) << path;
        Json::Value answer = ParseJson(log[log.size() - 1]["answer"].asString());
        // This is a reference into the answer, so what the test changes goes into the plan and is
        // also what the book is compared with at the end.
        Json::Value& rows = answer["result"]["list"];
        ASSERT_TRUE(rows.isArray());
        change(rows);
        const std::string step = "{\"answer\": " + WriteJson(answer) + "}";
        sim::Plan(path, "[" + step + "," + step + "," + step + "]");
        // Counted before the timer message, so the wait below ends only on a query logged after
        // this point.
        const size_t asked = sim::LogOf(path).size();
        // Sending the timer message directly starts the refresh at once instead of waiting for the
        // interval to pass.
        s_trade->SendMessage(WM_TIMER, CTradeView::QueryTimerId, 0);
        ASSERT_TRUE(PumpUntil([&] { return sim::LogOf(path).size() > asked; }));
        ASSERT_TRUE(PumpUntil([&] { return BookShows(book, rows); })) << "the book shows the changed answer";
    }

    // The book's rows are the answer's rows in order (by order id, or by a hold's contract).
    static bool BookShows(int book, const Json::Value& rows)
    {
        CGridCtrl& grid = Book(book);
        // The extra row is the heading: three holds in the answer need a grid of four rows.
        if (grid.GetRowCount() != static_cast<int>(rows.size()) + 1)
            return false;
        for (Json::ArrayIndex i = 0; i < rows.size(); ++i)
        {
            const std::string key = book == BookOrders ? std::to_string(rows[i]["orderId"].asInt())
                                                       : rows[i]["contractCode"].asString();
            if (CellText(grid, static_cast<int>(i) + 1, book == BookOrders ? OrderIdColumn : 0) != key)
                return false;
            // A changed answer may differ only in the available volume. By contract alone the old
            // rows would already match, and the wait would end before the new answer was shown.
            if (book == BookHolds &&
                CellText(grid, static_cast<int>(i) + 1, HoldAvailableColumn) != std::to_string(rows[i]["availableVolume"].asInt()))
                return false;
        }
        return true;
    }

    // Moves the first row to the end, so [a, b, c] becomes [b, c, a] and each other row goes up by
    // one. The list must hold at least one row.
    static void RotateRows(Json::Value& rows)
    {
        Json::Value rotated(Json::arrayValue);
        for (Json::ArrayIndex i = 1; i < rows.size(); ++i)
            rotated.append(rows[i]);
        rotated.append(rows[0]);
        rows = rotated;
    }

    // Waits for the order the service logged to appear in the orders book; its row, or -1.
    static int WaitForOrderRow(const std::string& orderId)
    {
        if (s_trade->GetCurrentBook() != BookOrders)
            ShowBook(BookOrders);
        // The condition writes each look into this variable, so after a wait that ran out the
        // caller gets the -1 of the last failed search.
        int row = -1;
        PumpUntil([&] { return (row = FindRow(Book(BookOrders), OrderIdColumn, orderId)) > 0; });
        return row;
    }

    // The order the service logged carries the common fields (with the repair type) and its own,
    // and comes back in the orders book as the row given; its row there, or -1.
    static int ExpectOrderLoggedAndBooked(const Json::Value& sent, const char* repairType, const std::vector<T_Field>& own,
                                          const std::string& label, const T_OrderRow& expected)
    {
        std::vector<T_Field> fields = CommonOrderFields(repairType);
        fields.insert(fields.end(), own.begin(), own.end());
        ExpectFields(sent, fields, label);
        // The row is found by the id the service assigned, so its place in the book does not
        // matter and an older order with the same contract and price cannot be mistaken for it.
        const int row = WaitForOrderRow(LoggedOrderId(sent));
        if (row <= 0)
        {
            // The fatal assertions of the test library work only in functions returning void. This
            // one records a plain failure and returns the row, and the callers stop on it with
            // their own assertion.
            ADD_FAILURE() << label << ": order " << LoggedOrderId(sent) << " not in the orders book";
            return row;
        }
        CGridCtrl& orders = Book(BookOrders);
        EXPECT_EQ(expected.name, CellText(orders, row, OrderNameColumn)) << label;
        EXPECT_EQ(expected.side, CellText(orders, row, OrderSideColumn)) << label;
        EXPECT_EQ(expected.open, CellText(orders, row, OrderOpenColumn)) << label;
        EXPECT_EQ(expected.price, CellText(orders, row, OrderPriceColumn)) << label;
        return row;
    }

    AFX_MESSAGEBOX_HOOK m_previousHook = nullptr;

    // The test library makes a new fixture object for each test, so what outlives a test has to be
    // static. The views and the panel belong to the frame, and these pointers are good until the
    // suite's tear-down destroys it.
    static CQuoteDataManager* s_quotes;
    static CMainFrame* s_frame;
    static CQuoteView* s_board;
    static CSubAccountView* s_subs;
    static CTradeView* s_trade;
    static COrderPanel* s_panel;
    static CMerch* s_cu;
    static CMerch* s_rb;
    static CMerch* s_au;
    // Set by the last step of the suite's set-up, once the contracts have prices and the holds are
    // listed.
    static bool s_ready;
};

CQuoteDataManager* TradePathTest::s_quotes = nullptr;
CMainFrame* TradePathTest::s_frame = nullptr;
CQuoteView* TradePathTest::s_board = nullptr;
CSubAccountView* TradePathTest::s_subs = nullptr;
CTradeView* TradePathTest::s_trade = nullptr;
COrderPanel* TradePathTest::s_panel = nullptr;
CMerch* TradePathTest::s_cu = nullptr;
CMerch* TradePathTest::s_rb = nullptr;
CMerch* TradePathTest::s_au = nullptr;
bool TradePathTest::s_ready = false;
} // namespace

TEST_F(TradePathTest, OrdersFromThePanelReachTheServiceAndTheOrdersBook)
{
    struct T_OrderCase
    {
        const char* name;
        std::function<void()> operatorSteps;   // after 复位: contract, side choices, volume, price
        // Picks the button that is clicked: true for the buying one, false for the selling one.
        bool buy;
        const char* confirm;
        // In these cases ocType is "1" to open and "2" to close, with closing today also sent as
        // "2". The orderType is "1" for a stated price and "2" for the market, where the price
        // goes out as "0.0".
        const char *ocType, *bsType, *orderType, *code, *volume, *price;
        const char *rowName, *rowSide, *rowOpen, *rowPrice;
    };
    const T_OrderCase cases[] = {
        {"copper chosen on the quote board, bought to open at the opposite price",
         [] {
             ChooseOnBoard(s_cu);
             // No price is typed in this case, so the 78490 in the question and in the request is
             // the one the panel filled in from the quotes.
             TypeOver(s_panel->VolumeEdit(), L"2");
         },
         true, "cu2407 买入 开仓 2手 价格：78490, 确认吗？", "1", "B", "1", "cu2407", "2", "78490",
         "沪铜2407", "买", "开", "78490.00"},
        {"copper from the board, sold to open at a typed price",
         [] {
             ChooseOnBoard(s_cu);
             TypeOver(s_panel->VolumeEdit(), L"3");
             TypeOver(s_panel->PriceBox(), L"78500");
         },
         false, "cu2407 卖出 开仓 3手 价格：78500, 确认吗？", "1", "S", "1", "cu2407", "3", "78500",
         "沪铜2407", "卖", "开", "78500.00"},
        {"the short rebar hold double-clicked, bought to close at one tick above the ask",
         [] {
             ShowBook(BookHolds);
             const int row = FindRow(Book(BookHolds), 0, "rb2410");
             ASSERT_GT(row, 0);
             // The double click alone has to fill the panel. Contract, volume and the disabled
             // sell button are checked before the volume is typed over, since 5 would hide the 20
             // taken from the hold.
             ClickCell(Book(BookHolds), row, 1, true);
             ASSERT_EQ("rb2410", WindowText(s_panel->ContractBox()));
             ASSERT_EQ("20", WindowText(s_panel->VolumeEdit())) << "its available volume";
             ASSERT_FALSE(s_panel->TradeButton(false)->IsEnable()) << "a short hold is closed by buying";
             TypeOver(s_panel->VolumeEdit(), L"5");
             PressSpin(*s_trade, IDC_PANEL_PRICE_SPIN, true);
             ASSERT_EQ("3633", WindowText(s_panel->PriceBox())) << "the ask 3632 and one tick of 1";
         },
         true, "rb2410 买入 平仓 5手 价格：3633, 确认吗？", "2", "B", "1", "rb2410", "5", "3633",
         "螺纹钢2410", "买", "平", "3633.00"},
        {"gold through the product and contract boxes, sold to close today at the market",
         [] {
             // Choosing the product brings up a second box with its contracts. Its list is folded
             // up before an item is chosen there, and the choice then appears as the code in the
             // first box. The volume is left alone and goes out as 1.
             ChooseItem(s_panel->ContractBox(), L"沪金");
             ASSERT_TRUE(s_panel->ContractListBox().IsWindowVisible());
             s_panel->ContractListBox().ShowDropDown(FALSE);
             ChooseItem(s_panel->ContractListBox(), L"au2408");
             ASSERT_EQ("au2408", WindowText(s_panel->ContractBox()));
             Click(*s_trade->GetDlgItem(IDC_PANEL_CLOSE_TODAY));
             fwtest::PumpPending();
             ChooseItem(s_panel->PriceBox(), L"市价");
         },
         false, "au2408 卖出 平今 1手 价格：0.0, 确认吗？", "2", "S", "2", "au2408", "1", "0.0",
         "沪金2408", "卖", "平", "市价"},
    };
    for (const T_OrderCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The recorder adds up over the cases, and the check for exactly one box needs it empty
        // here.
        g_answeredBoxes.clear();
        ShowBook(BookHolds);
        ClickPanelButton(s_panel->ResetButton());
        c.operatorSteps();
        // An assertion that fails inside the steps leaves only the lambda. Without this check the
        // loop would go on and send an order from a half-filled panel.
        if (::testing::Test::HasFatalFailure())
            return;
        // The third case leaves the holds book open, so the orders book is brought back before the
        // order goes out.
        ShowBook(BookOrders);
        const size_t before = sim::LogOf(OrderPath).size();
        ClickPanelButton(*s_panel->TradeButton(c.buy));
        ASSERT_EQ(1u, g_answeredBoxes.size());
        EXPECT_EQ(c.confirm, g_answeredBoxes[0]);
        ASSERT_TRUE(PumpUntil([&] { return sim::LogOf(OrderPath).size() == before + 1; }));
        // The count taken before the click is also the index of the new entry: after two earlier
        // orders, entry 2 is the third one.
        const Json::Value sent = sim::LogOf(OrderPath)[static_cast<Json::ArrayIndex>(before)];
        // The answer re-queries the orders book shown: the new order's row.
        const int row = ExpectOrderLoggedAndBooked(
            sent, "0",
            {{"ocType", c.ocType}, {"bsType", c.bsType}, {"orderType", c.orderType}, {"marketId", "2001"},
             {"contractCode", c.code}, {"volume", c.volume}, {"price", c.price}},
            c.name, {c.rowName, c.rowSide, c.rowOpen, c.rowPrice});
        ASSERT_GT(row, 0);
        CGridCtrl& orders = Book(BookOrders);
        EXPECT_EQ(c.volume, CellText(orders, row, OrderVolumeColumn));
        EXPECT_EQ("未成", CellText(orders, row, OrderStatusColumn));
    }

    // The panel's radios left the books' filters alone: all orders and the deals in detail.
    for (int id : {CTradeView::OrdersAllRadioId, CTradeView::DealsDetailRadioId})
        EXPECT_EQ(BST_CHECKED, s_trade->GetDlgItem(id)->SendMessage(BM_GETCHECK, 0, 0)) << id;
    // The latest orders query is read for its filter: type "0" goes with the radio for all orders.
    EXPECT_EQ("0", FormValue(sim::LogOf(OrdersPath)[sim::LogOf(OrdersPath).size() - 1], "type"));

    // The trade view with its books filled and a contract in the panel.
    ClickPanelButton(s_panel->ResetButton());
    ChooseOnBoard(s_cu);
    // Repaints the frame and its children at once, so the pictures do not catch an area still
    // waiting to be painted.
    s_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    fwtest::PumpPending();
    fwtest::SaveWindowPng(s_frame->GetSafeHwnd(), L"trade_path_frame.png");
    fwtest::SaveWindowPng(s_trade->GetSafeHwnd(), L"trade_path_view.png");
}

TEST_F(TradePathTest, CancelGoesToTheSelectedOrderAcrossRefreshes)
{
    ShowBook(BookOrders);
    CGridCtrl& orders = Book(BookOrders);
    const int row = FindRow(orders, OrderIdColumn, "50003");
    ASSERT_GT(row, 0);
    // The selection is made once, by this click. From here on the rows move under it, and the
    // cancel has to follow the order id and not the row number.
    ClickCell(orders, row, 1);
    ASSERT_GE(s_trade->GetSelectedRow(BookOrders), 0);

    // The five-second refresh moves the rows: 50004 (also cancellable) now sits where 50003 was.
    RefreshWithChangedAnswer(OrdersPath, BookOrders, RotateRows);
    ASSERT_EQ("50004", CellText(orders, row, OrderIdColumn));
    EXPECT_EQ(FindRow(orders, OrderIdColumn, "50003"), orders.GetSelectedCellRange().GetMinRow())
        << "the selection went with its order";

    // And once more while the question is open.
    g_whileAsking = [] { RefreshWithChangedAnswer(OrdersPath, BookOrders, RotateRows); };
    ClickBookButton(CTradeView::CancelId);
    ASSERT_EQ(1u, g_answeredBoxes.size());
    EXPECT_EQ("撤销委托单号：50003, 确认吗？", g_answeredBoxes[0]);
    ASSERT_TRUE(PumpUntil([] { return sim::LogOf(CancelPath).size() == 1; }));
    // An empty plan drops changed answers that are still waiting. They were made before the
    // cancel, so a later query answered from them would show 50003 with its old status and the
    // wait below could miss the change.
    sim::Plan(OrdersPath, "[]");   // the service's own answers again
    const Json::Value sent = sim::LogOf(CancelPath)[0];
    ExpectFields(sent, {{"token", Utf8(CHttpDataManager::GetInstance()->GetLoginToken())},
                        {"subAccount", "10010001"},
                        {"orderId", "50003"}},
                 "cancel");

    // The answer re-queries the orders: 50003 is cancelled, 50004 untouched.
    ASSERT_TRUE(PumpUntil([&] {
        const int at = FindRow(orders, OrderIdColumn, "50003");
        return at > 0 && CellText(orders, at, OrderStatusColumn) == "已撤";
    }));
    EXPECT_EQ("部成", CellText(orders, FindRow(orders, OrderIdColumn, "50004"), OrderStatusColumn));
    // Counted again at the end, after the waits above have let further messages through, to show
    // that no second cancel followed.
    EXPECT_EQ(1u, sim::LogOf(CancelPath).size());
}

TEST_F(TradePathTest, ForceCloseOfTheSelectedHold)
{
    struct T_CloseCase
    {
        const char* name;
        const char* code;                        // the hold the operator selects (contract)
        std::function<void(Json::Value&)> refresh;   // the next holds answer
        // This field also steers the case: with a text the holds are changed before the row is
        // clicked and no order may follow, with null they are changed after the click and an order
        // must follow.
        const char* refusal;                     // the box when nothing may be sent, else null
        const char *bsType, *volume, *price;     // the order otherwise
    };
    // The first case expects a purchase, because the rebar hold is short, and the whole available
    // volume of 20. Its orderType is "2" like a market order's, yet the request carries a price,
    // 3831.
    const T_CloseCase cases[] = {
        {"rebar, moved by the refresh, closed by its key", "rb2410", RotateRows, nullptr, "B", "20", "3831"},
        {"a hold with nothing available is refused", "IF2406",
         [](Json::Value& rows) {
             for (Json::Value& hold : rows)
             {
                 if (hold["contractCode"].asString() == "IF2406")
                     hold["availableVolume"] = 0;
             }
         },
         "以下持仓未能强平：\r\nIF2406 买: 没有可平数量", nullptr, nullptr, nullptr},
        {"a hold whose contract the quotes do not know is refused", "m2409",
         [](Json::Value& rows) {
             // Copies an existing hold so that the new one has all the fields of a real row, then
             // overwrites those that identify it. The direction "B" is what the refusal shows as
             // 买.
             Json::Value meal = rows[0];
             meal["contractName"] = "豆粕2409";
             meal["contractCode"] = "m2409";
             meal["hqCode"] = "M2409";
             meal["marketId"] = "2002";
             meal["direction"] = "B";
             rows.append(meal);
         },
         "以下持仓未能强平：\r\nm2409 买: 行情中没有该合约", nullptr, nullptr, nullptr},
    };
    for (const T_CloseCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_answeredBoxes.clear();
        ShowBook(BookHolds);
        CGridCtrl& holds = Book(BookHolds);
        // For a refused case the change must be in the book first: the m2409 row does not exist
        // until then. For the rebar case this refresh plans the rows unchanged, so that the
        // rotation comes after the selection.
        RefreshWithChangedAnswer(HoldsPath, BookHolds, [&](Json::Value& rows) {
            if (c.refusal != nullptr)
                c.refresh(rows);
        });
        const int row = FindRow(holds, 0, c.code);
        ASSERT_GT(row, 0);
        ClickCell(holds, row, 1);
        if (c.refusal == nullptr)
        {
            // The rotation puts another hold at the clicked row, so an order built from the row
            // number would name the wrong contract.
            RefreshWithChangedAnswer(HoldsPath, BookHolds, c.refresh);
            ASSERT_NE(c.code, CellText(holds, row, 0)) << "another hold sits at the clicked row";
        }
        const size_t before = sim::LogOf(OrderPath).size();
        ClickBookButton(CTradeView::ForceCloseId);
        ASSERT_GE(g_answeredBoxes.size(), 1u);
        EXPECT_EQ("以涨停或跌停价将选中的合约强平? \r\n\r\n如需指定价格，可双击持仓后在下单区修改。", g_answeredBoxes[0]);
        if (c.refusal != nullptr)
        {
            // The question comes first and is answered with yes; the refusal follows as a second
            // box when the hold is examined.
            ASSERT_EQ(2u, g_answeredBoxes.size());
            EXPECT_EQ(c.refusal, g_answeredBoxes[1]);
            // Handles what is still queued before the log is counted, so that a request started
            // late would not be missed.
            fwtest::PumpPending();
            EXPECT_EQ(before, sim::LogOf(OrderPath).size()) << "nothing sent";
            continue;
        }
        ASSERT_EQ(1u, g_answeredBoxes.size());
        ASSERT_TRUE(PumpUntil([&] { return sim::LogOf(OrderPath).size() == before + 1; }));
        const Json::Value sent = sim::LogOf(OrderPath)[static_cast<Json::ArrayIndex>(before)];
        const int orderRow = ExpectOrderLoggedAndBooked(
            sent, "0",
            {{"ocType", "2"}, {"orderType", "2"}, {"marketId", "2001"}, {"contractCode", c.code},
             {"bsType", c.bsType}, {"volume", c.volume}, {"price", c.price}},
            c.name, {"螺纹钢2410", "买", "平", "市价"});
        ASSERT_GT(orderRow, 0) << "the close in the orders book";
        EXPECT_EQ("20", CellText(Book(BookOrders), orderRow, OrderVolumeColumn));
    }
}

TEST_F(TradePathTest, SettlementBillFromTheFrameIsQueriedShownAndSaved)
{
    // The folder is emptied so that the first save finds no file and asks nothing. That leaves the
    // replace question of the second save as the one box expected at the end.
    fwtest::RemoveTree(L"trade_path_bills");
    fwtest::MakeFolders(L"trade_path_bills");
    g_savePath = (fwtest::CurrentFolder() + L"\\trade_path_bills\\bill.txt").c_str();
    ASSERT_FALSE(fwtest::PathExists(g_savePath.GetString()));
    g_proposedName.Empty();
    AFX_COMMONDIALOG_HOOK previousDialogHook = AfxSetCommonDialogHook(&AnswerSaveDialog);

    CDlgTradeBill* dialog = nullptr;
    std::string shownByTrade, shownByMarket, firstSave;
    // The command sent below does not return until the dialog closes, so the steps are set up
    // beforehand and run while it is open. A step returning false is not done yet, as when the
    // bill has not arrived.
    CModalScript script;
    script
        .Then("the bill dialog opens",
              [&] { return (dialog = FindDialog<CDlgTradeBill>(L"结算单查询")) != nullptr; })
        .Then("a day chosen and 查询 clicked",
              [&] {
                  // The third member of SYSTEMTIME is the weekday, left at 0 here, and the fourth
                  // is the day. The date is therefore 7 June 2024, which the request carries as
                  // 2024-06-07.
                  SYSTEMTIME day = {2024, 6, 0, 7};
                  dialog->GetDatePicker().SetTime(&day);
                  Click(*dialog->GetDlgItem(IDC_BILL_QUERY));
                  return true;
              })
        .Then("the bill shown",
              [&] {
                  shownByTrade = WindowText(dialog->GetBillBox());
                  return shownByTrade.find("交易结算单") != std::string::npos;
              })
        .Then("盯市 clicked",
              [&] {
                  Click(dialog->GetByMarketButton());
                  fwtest::PumpPending();
                  shownByMarket = WindowText(dialog->GetBillBox());
                  fwtest::PumpPending();
                  fwtest::SaveWindowPng(dialog->GetSafeHwnd(), L"trade_path_bill.png");
                  return true;
              })
        .Then("saved as a new file",
              [&] {
                  Click(*dialog->GetDlgItem(IDC_BILL_SAVE_AS));
                  // Read between the two saves, as the second one replaces the file.
                  firstSave = fwtest::ReadBytes(g_savePath.GetString());
                  return true;
              })
        .Then("saved again over it",
              [&] {
                  // The text gets a bare LF on purpose; the file is later expected to have CR LF
                  // in that place.
                  dialog->GetBillBox().SetWindowText(L"改过的\n结算单");
                  Click(*dialog->GetDlgItem(IDC_BILL_SAVE_AS));
                  return true;
              })
        .Then("退出", [&] {
            Click(*dialog->GetDlgItem(IDC_BILL_EXIT));
            return true;
        });
    script.Start([] { CloseDialog(L"结算单查询"); });
    s_frame->SendMessage(WM_COMMAND, ID_QUERY_TRADE_BILL, 0);
    // Restored before the first assertion after the command, so a failure cannot leave this hook
    // in place for later tests.
    AfxSetCommonDialogHook(previousDialogHook);
    ASSERT_TRUE(script.Finished());
    EXPECT_EQ(nullptr, FindThreadWindow(L"结算单查询")) << "closed by 退出";

    // The query as the service logged it, for the sub-account chosen in the sub-account view.
    const Json::Value asked = sim::LogOf(BillPath);
    ASSERT_EQ(1u, asked.size()) << "one query; the mode switch reads the stored answer";
    ExpectFields(asked[0], {{"token", Utf8(CHttpDataManager::GetInstance()->GetLoginToken())},
                            {"sType", "1"},
                            {"tradeDay", "2024-06-07"},
                            {"account", "10010001"}},
                 "bill query");
    EXPECT_NE(std::string::npos, shownByTrade.find("交易结算单（逐笔）")) << shownByTrade;
    EXPECT_NE(std::string::npos, shownByTrade.find("客户号：10010001")) << shownByTrade;
    EXPECT_NE(std::string::npos, shownByTrade.find("客户名称：张三")) << "the selected sub-account's name";
    EXPECT_NE(std::string::npos, shownByTrade.find("1012345.67")) << "当日结存 by trade";
    EXPECT_NE(std::string::npos, shownByMarket.find("交易结算单（盯市）"));
    EXPECT_NE(std::string::npos, shownByMarket.find("1011800.50")) << "当日结存 by market";

    // Saved in the mode shown, named after the bill's day, with CR LF line ends; the second save
    // asked before replacing.
    EXPECT_EQ("日结单_盯市_20240607.txt", Utf8(g_proposedName));
    ASSERT_FALSE(firstSave.empty());
    EXPECT_NE(std::string::npos, firstSave.find("SHFE0004"));
    size_t lines = 0;
    // Checks the pairs from both sides: each LF must have a CR before it and each CR an LF after
    // it. In "a\r\nb" the CR at 1 looks ahead, the LF at 2 looks back, and one line is counted.
    for (size_t i = 0; i < firstSave.size(); ++i)
    {
        if (firstSave[i] == '\n')
        {
            ASSERT_TRUE(i > 0 && firstSave[i - 1] == '\r') << "a bare LF at byte " << i;
            ++lines;
        }
        else if (firstSave[i] == '\r')
        {
            ASSERT_TRUE(i + 1 < firstSave.size() && firstSave[i + 1] == '\n') << "a bare CR at byte " << i;
        }
    }
    EXPECT_GT(lines, 30u);
    ASSERT_EQ(1u, g_answeredBoxes.size()) << "only the replace question: " << Joined(g_answeredBoxes);
    EXPECT_NE(std::string::npos, g_answeredBoxes[0].find("已存在")) << g_answeredBoxes[0];
    const wchar_t edited[] = L"改过的\r\n结算单";
    // The edited text is converted to the system's ANSI code page, with -1 including the closing
    // zero. The file must match it byte for byte, so it may contain neither a byte order mark nor
    // that zero.
    char expected[64] = {};
    ::WideCharToMultiByte(CP_ACP, 0, edited, -1, expected, sizeof(expected), nullptr, nullptr);
    EXPECT_EQ(expected, fwtest::ReadBytes(g_savePath.GetString())) << "replaced with the edited text, CR LF";
}

TEST_F(TradePathTest, CorrectionFromTheHoldsMenuReachesTheServiceAndTheOrdersBook)
{
    // Opened before the dialog so that the answer to the correction refreshes this book and brings
    // the new row.
    ShowBook(BookOrders);
    CDlgModifyHold* dialog = nullptr;
    CModalScript script;
    script
        .Then("the correction dialog opens",
              [&] { return (dialog = FindDialog<CDlgModifyHold>(L"修正持仓")) != nullptr; })
        .Then("variety 沪铜, then code cu2407",
              [&] {
                  ChooseItem(dialog->GetVarietyBox(), L"沪铜");
                  // Choosing the variety leads on to the box of its codes, whose list is folded up
                  // before one is chosen. The step counts as done when the code has replaced the
                  // variety's name in the first box.
                  dialog->GetContractBox().ShowDropDown(FALSE);
                  ChooseItem(dialog->GetContractBox(), L"cu2407");
                  return WindowText(dialog->GetVarietyBox()) == "cu2407";
              })
        .Then("sell to close, one lot, a price stepped a tick up",
              [&] {
                  Click(dialog->GetRadio(IDC_HOLD_SELL));
                  Click(dialog->GetRadio(IDC_HOLD_CLOSE));
                  TypeOver(dialog->GetVolumeBox(), L"1");
                  TypeOver(dialog->GetPriceBox(), L"78300");
                  // One press upwards adds one tick of 10 to the typed price, 78300 to 78310, and
                  // this stepped price is what the question and the request must show.
                  PressSpin(*dialog, IDC_HOLD_PRICE_SPIN, true);
                  return WindowText(dialog->GetPriceBox()) == "78310";
              })
        .Then("确定 clicked", [&] {
            fwtest::PumpPending();
            fwtest::SaveWindowPng(dialog->GetSafeHwnd(), L"trade_path_correction.png");
            Click(*dialog->GetDlgItem(IDC_HOLD_OK));
            return true;
        });
    script.Start([] { CloseDialog(L"修正持仓"); });
    // "修正持仓" of the books' context menu.
    s_trade->SendMessage(WM_COMMAND, CTradeView::CorrectionCommandId, 0);
    ASSERT_TRUE(script.Finished());
    EXPECT_EQ(nullptr, FindThreadWindow(L"修正持仓")) << "closed once sent";

    ASSERT_EQ(1u, g_answeredBoxes.size());
    EXPECT_EQ("cu2407 卖出 平仓 1手 价格：78310, 确认吗？", g_answeredBoxes[0]);
    // The log was emptied in SetUp and this test sends one order, so the total is compared
    // directly and the entry is number 0.
    ASSERT_TRUE(PumpUntil([] { return sim::LogOf(OrderPath).size() == 1; }));
    const Json::Value sent = sim::LogOf(OrderPath)[0];
    // The trade view hears the answer and re-queries the orders book it shows.
    const int row = ExpectOrderLoggedAndBooked(sent, "1",
                                               {{"ocType", "2"}, {"orderType", "1"}, {"marketId", "2001"},
                                                {"contractCode", "cu2407"}, {"bsType", "S"}, {"volume", "1"},
                                                {"price", "78310"}},
                                               "correction", {"沪铜2407", "卖", "平", "78310.00"});
    EXPECT_GT(row, 0) << "the correction in the orders book";
}
