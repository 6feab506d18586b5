// The settlement-bill dialog as a window against the simulated monitoring service: the query the
// operator's clicks send, the bill shown in either mode (switched after the answer from the
// stored answer), the monthly list, the saved file (CR LF, asked before replacing a file), and
// the real save dialog and box of "另存为" in the modal dialog: owned by it, starting in the
// working folder. Screenshot: trade_bill.png in the test folder.
#include "CheckAfterAnswers.h"
#include "SignedInHub.h"
#include "SkinSession.h"
#include "SimPeer.h"
#include "WindowReading.h"

#include "dialogs/DlgTradeBill.h"
#include "hub/HttpDataManager.h"
#include "../res/PalvexViewsResource.h"

#include <Trevix/FaceScheme.h>
#include <fw/MessageBox.h>
#include <fwtest/Files.h>
#include <fwtest/GdiplusSession.h>
#include <fwtest/MessageRecorder.h>
#include <fwtest/Pump.h>
#include <fwtest/SystemDialogs.h>
#include <fwtest/Text.h>
#include <fwtest/WindowShot.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using fwtest::Utf8;
using palvex_test::WindowText;
using palvex_test::Click;
using palvex_test::FormValue;
using palvex_test::PumpUntil;
using palvex_test::AnswerBox;
using palvex_test::g_boxAnswer;
using palvex_test::g_answeredBoxes;

namespace
{
// The dialog with the save dialog answered by the test.
class CTestBillDialog : public CDlgTradeBill
{
public:
    using CDlgTradeBill::CDlgTradeBill;
    CString savePath;
    CString proposed;

protected:
    bool ChooseSavePath(const CString& proposedName, CString& path) override
    {
        proposed = proposedName;
        path = savePath;
        return !path.IsEmpty();
    }
};

const char BillPath[] = "/monitor/report/query_final_data";

// The operator opens the combo box and clicks the item in its list.
void ChooseItem(CComboBox& combo, int item)
{
    Click(combo);
    COMBOBOXINFO info = {sizeof(info)};
    ASSERT_TRUE(combo.GetComboBoxInfo(&info));
    CRect rect;
    ::SendMessageW(info.hwndList, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&rect));
    const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    ::SendMessageW(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(info.hwndList, WM_LBUTTONUP, 0, at);
    fwtest::PumpPending();
    ASSERT_EQ(item, combo.GetCurSel());
}

// The lines of a bill text that carry its date, for failure messages.
std::string BillDates(const std::string& text)
{
    std::string dates;
    for (const char* label : {"日  期：", "制表日期: "})
    {
        const size_t at = text.find(label);
        if (at != std::string::npos)
            dates += text.substr(at, text.find_first_of("\r\n", at) - at) + "; ";
    }
    return text.empty() ? std::string() : "a bill headed " + dates;
}

// The operator clicks the picker's first field and steps it up with the arrow key.
void StepPickerUp(CDateTimeCtrl& picker)
{
    const LPARAM at = MAKELPARAM(28, 12);
    picker.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    picker.SendMessage(WM_LBUTTONUP, 0, at);
    picker.SendMessage(WM_KEYDOWN, VK_UP, 0);
    picker.SendMessage(WM_KEYUP, VK_UP, 0);
    fwtest::PumpPending();
}

class BillWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        LoadLibraryW(L"riched20.dll");
        s_skin.reset(new palvex_test::CSkinSession);
        s_signedIn = palvex_test::SignInHub(palvex_test::HubOnFreshService());
    }

    static void TearDownTestSuite()
    {
        s_skin.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_signedIn) << "the simulated service did not sign fk001 in";
        g_answeredBoxes.clear();
        g_boxAnswer = IDNO;
        m_previousHook = AfxSetMessageBoxHook(&AnswerBox);
        sim::Control("reset");
        ASSERT_TRUE(m_stage.CreateParent(nullptr, 1100, 900));
        m_stage.ShowWindow(SW_SHOW);
        ASSERT_TRUE(m_dialog.Create(IDD_TRADE_BILL, &m_stage));
        m_dialog.ShowWindow(SW_SHOW);
    }

    void TearDown() override
    {
        if (::IsWindow(m_dialog.GetSafeHwnd()))
            m_dialog.DestroyWindow();
        if (::IsWindow(m_stage.GetSafeHwnd()))
            m_stage.DestroyWindow();
        AfxSetMessageBoxHook(m_previousHook);
    }

    CWnd& Control(UINT id) { return *m_dialog.GetDlgItem(id); }

    // Clicks "查询" and waits for the text that answers it.
    bool QueryAndWait()
    {
        const size_t before = sim::LogOf(BillPath).size();
        m_dialog.GetBillBox().SetWindowText(L"");
        Click(Control(IDC_BILL_QUERY));
        return PumpUntil([&] { return sim::LogOf(BillPath).size() > before && !WindowText(m_dialog.GetBillBox()).empty(); });
    }

    fwtest::CLoggingParent m_stage;
    CTestBillDialog m_dialog{L"10010001", L"张三"};
    AFX_MESSAGEBOX_HOOK m_previousHook = nullptr;

    static std::unique_ptr<palvex_test::CSkinSession> s_skin;
    static bool s_signedIn;
};

std::unique_ptr<palvex_test::CSkinSession> BillWindowTest::s_skin;
bool BillWindowTest::s_signedIn = false;
} // namespace

TEST_F(BillWindowTest, DailyBillIsQueriedAndShownInTheChosenMode)
{
    EXPECT_EQ("结算单查询", WindowText(m_dialog));
    EXPECT_TRUE(m_dialog.GetDatePicker().IsWindowVisible());
    EXPECT_FALSE(m_dialog.GetMonthBox().IsWindowVisible());
    SYSTEMTIME day = {};
    day.wYear = 2024;
    day.wMonth = 6;
    day.wDay = 7;
    m_dialog.GetDatePicker().SetTime(&day);

    ASSERT_TRUE(QueryAndWait());
    const Json::Value sent = sim::LogOf(BillPath)[0];
    EXPECT_EQ("1", FormValue(sent, "sType"));
    EXPECT_EQ("2024-06-07", FormValue(sent, "tradeDay"));
    EXPECT_EQ("10010001", FormValue(sent, "account"));
    std::string text = WindowText(m_dialog.GetBillBox());
    EXPECT_NE(std::string::npos, text.find("交易结算单（逐笔）")) << text;
    EXPECT_NE(std::string::npos, text.find("客户号：10010001")) << text;
    EXPECT_NE(std::string::npos, text.find("日  期：2024-06-07")) << text;
    EXPECT_NE(std::string::npos, text.find("制表日期: 2024-06-07")) << text;
    EXPECT_NE(std::string::npos, text.find("1012345.67")) << "当日结存 by trade";
    EXPECT_NE(std::string::npos, text.find("人民币")) << "the currency column is named from its row";
    EXPECT_NE(std::string::npos, text.find("SHFE0004"));
    fwtest::SaveWindowPng(m_dialog.GetSafeHwnd(), L"trade_bill.png");

    // Switching the mode after the answer shows the stored answer's other values at once.
    Click(m_dialog.GetByMarketButton());
    fwtest::PumpPending();
    EXPECT_TRUE(m_dialog.GetByMarketButton().IsChecked());
    EXPECT_FALSE(m_dialog.GetByTradeButton().IsChecked());
    text = WindowText(m_dialog.GetBillBox());
    EXPECT_NE(std::string::npos, text.find("交易结算单（盯市）")) << text;
    EXPECT_NE(std::string::npos, text.find("1011800.50")) << "当日结存 by market";
    EXPECT_NE(std::string::npos, text.find("日  期：2024-06-07")) << text;
    EXPECT_EQ(1u, sim::LogOf(BillPath).size()) << "no new query for a mode switch";
    fwtest::SaveWindowPng(m_dialog.GetSafeHwnd(), L"trade_bill_market.png");

    Click(m_dialog.GetByTradeButton());
    fwtest::PumpPending();
    EXPECT_NE(std::string::npos, WindowText(m_dialog.GetBillBox()).find("交易结算单（逐笔）"));
}

TEST_F(BillWindowTest, MonthlyBillOffersTwelveMonthsAndAMissingBillSaysSo)
{
    CComboBoxCheck& type = m_dialog.GetBillTypeBox();
    type.SetCurSel(1);
    m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BILL_TYPE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(type.GetSafeHwnd()));
    EXPECT_FALSE(m_dialog.GetDatePicker().IsWindowVisible());
    ASSERT_TRUE(m_dialog.GetMonthBox().IsWindowVisible());
    ASSERT_EQ(12, m_dialog.GetMonthBox().GetCount());
    SYSTEMTIME today = {};
    GetLocalTime(&today);
    CString thisMonth;
    thisMonth.Format(L"%04d%02d", today.wYear, today.wMonth);
    EXPECT_EQ(Utf8(thisMonth), Utf8(m_dialog.GetMonthBox().GetExtUserData(0)));

    ASSERT_TRUE(QueryAndWait());
    const Json::Value sent = sim::LogOf(BillPath)[0];
    EXPECT_EQ("2", FormValue(sent, "sType"));
    EXPECT_EQ(Utf8(thisMonth), FormValue(sent, "tradeDay"));
    EXPECT_EQ("指定的结算单不存在", WindowText(m_dialog.GetBillBox()));

    type.SetCurSel(0);
    m_dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BILL_TYPE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(type.GetSafeHwnd()));
    EXPECT_TRUE(m_dialog.GetDatePicker().IsWindowVisible());
    EXPECT_FALSE(m_dialog.GetMonthBox().IsWindowVisible());
}

TEST_F(BillWindowTest, SavedBillHasCrLfAndReplacingAsksFirst)
{
    SYSTEMTIME day = {2024, 6, 0, 7};
    m_dialog.GetDatePicker().SetTime(&day);
    ASSERT_TRUE(QueryAndWait());
    const std::wstring folder = fwtest::CurrentFolder() + L"\\saved_bills";
    fwtest::RemoveTree(folder);
    fwtest::MakeFolders(folder);
    m_dialog.savePath = (folder + L"\\bill.txt").c_str();
    DeleteFileW(m_dialog.savePath);

    Click(Control(IDC_BILL_SAVE_AS));
    EXPECT_EQ("日结单_逐笔_20240607.txt", Utf8(m_dialog.proposed)) << "named after the bill's own day, not today";
    EXPECT_TRUE(g_answeredBoxes.empty()) << "a new file is written without a question: " << (g_answeredBoxes.empty() ? "" : g_answeredBoxes[0]);
    const std::string saved = fwtest::ReadBytes(m_dialog.savePath.GetString());
    ASSERT_FALSE(saved.empty());
    size_t crlf = 0;
    for (size_t i = 0; i < saved.size(); ++i)
    {
        if (saved[i] == '\r')
        {
            ASSERT_TRUE(i + 1 < saved.size() && saved[i + 1] == '\n') << "a bare CR at byte " << i;
            ++crlf;
        }
        else if (saved[i] == '\n')
        {
            ASSERT_TRUE(i > 0 && saved[i - 1] == '\r') << "a bare LF at byte " << i;
        }
    }
    EXPECT_GT(crlf, 30u);
    EXPECT_NE(std::string::npos, saved.find("SHFE0004"));

    // Over the existing file: asked; "No" keeps it, "Yes" replaces it.
    m_dialog.GetBillBox().SetWindowText(L"edited\nbill");
    g_boxAnswer = IDNO;
    Click(Control(IDC_BILL_SAVE_AS));
    ASSERT_EQ(1u, g_answeredBoxes.size());
    EXPECT_NE(std::string::npos, g_answeredBoxes[0].find("已存在"));
    EXPECT_EQ(saved, fwtest::ReadBytes(m_dialog.savePath.GetString()));
    g_boxAnswer = IDYES;
    Click(Control(IDC_BILL_SAVE_AS));
    EXPECT_EQ(2u, g_answeredBoxes.size());
    EXPECT_EQ("edited\r\nbill", fwtest::ReadBytes(m_dialog.savePath.GetString()));
}

// A bill is shown only under the choices it was asked for. Another day, kind or month chosen
// after the query clears the bill shown (also when its answer comes only after the change), and
// switching the mode then brings back no bill under the new choices.
TEST_F(BillWindowTest, ABillIsNotShownUnderChoicesItWasNotAskedFor)
{
    CComboBoxCheck& type = m_dialog.GetBillTypeBox();
    int answers = 0;
    palvex_test::CCheckAfterAnswers watch([&] { ++answers; });
    const std::function<void()> anotherDay = [&] { StepPickerUp(m_dialog.GetDatePicker()); };
    const std::function<void()> monthlyKind = [&] { ChooseItem(type, 1); };
    const std::function<void()> anotherMonth = [&] { ChooseItem(m_dialog.GetMonthBox(), 1); };
    struct Case
    {
        const char* label;
        bool monthly;                  // the kind asked for
        bool changedBeforeTheAnswer;   // the choice changes while the answer is awaited
        std::function<void()> change;
    };
    const Case cases[] = {
        {"another day", false, false, anotherDay},
        {"the monthly kind", false, false, monthlyKind},
        {"another month", true, false, anotherMonth},
        {"another day before the answer", false, true, anotherDay},
        {"the monthly kind before the answer", false, true, monthlyKind},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        ChooseItem(type, c.monthly ? 1 : 0);
        SYSTEMTIME day = {2024, 6, 0, 7};
        m_dialog.GetDatePicker().SetTime(&day);
        m_dialog.GetBillBox().SetWindowText(L"");
        if (c.changedBeforeTheAnswer)
            sim::Plan(BillPath, R"([{"delay_ms": 1500}])");
        const size_t asked = sim::LogOf(BillPath).size();
        const int answered = answers;
        Click(Control(IDC_BILL_QUERY));
        ASSERT_TRUE(PumpUntil([&] { return sim::LogOf(BillPath).size() > asked; }));
        if (!c.changedBeforeTheAnswer)
        {
            ASSERT_TRUE(PumpUntil([&] { return answers > answered; }));
            ASSERT_FALSE(WindowText(m_dialog.GetBillBox()).empty()) << "the bill asked for is shown";
        }

        c.change();
        ASSERT_TRUE(PumpUntil([&] { return answers > answered; }));
        EXPECT_EQ("", BillDates(WindowText(m_dialog.GetBillBox())));
        Click(m_dialog.GetByMarketButton());
        fwtest::PumpPending();
        EXPECT_EQ("", BillDates(WindowText(m_dialog.GetBillBox()))) << "a mode switch brings no bill back";
        Click(m_dialog.GetByTradeButton());
        fwtest::PumpPending();
    }
    fwtest::SaveWindowPng(m_dialog.GetSafeHwnd(), L"trade_bill_other_choice.png");
}

namespace
{
// The heading and first lines of a bill text, for failure messages.
std::string BillHeading(const std::string& text)
{
    const size_t heading = text.find("交易结算单");
    return heading == std::string::npos ? text : text.substr(heading, 300);
}
} // namespace

TEST_F(BillWindowTest, AnAnswerToAClosedDialogIsNotTakenByTheNextOne)
{
    SYSTEMTIME day = {2024, 6, 0, 7};
    // The bill of 10010001 is asked for, and its dialog closed before the slow answer comes.
    sim::Plan(BillPath, R"([{"delay_ms": 1500}])");
    {
        CTestBillDialog first(L"10010001", L"张三");
        ASSERT_TRUE(first.Create(IDD_TRADE_BILL, &m_stage));
        first.GetDatePicker().SetTime(&day);
        Click(*first.GetDlgItem(IDC_BILL_QUERY));
        ASSERT_TRUE(PumpUntil([] { return sim::LogOf(BillPath).size() == 1; }));
        first.DestroyWindow();
    }

    // The next dialog, of 10010002 (which has no bill), asks for the same day meanwhile.
    CTestBillDialog second(L"10010002", L"李四");
    ASSERT_TRUE(second.Create(IDD_TRADE_BILL, &m_stage));
    second.ShowWindow(SW_SHOW);
    second.GetDatePicker().SetTime(&day);
    bool sawFirst = false;
    palvex_test::CCheckAfterAnswers watch([&] { sawFirst = sawFirst || WindowText(second.GetBillBox()).find("1012345.67") != std::string::npos; });
    Click(*second.GetDlgItem(IDC_BILL_QUERY));
    ASSERT_TRUE(PumpUntil([&] { return WindowText(second.GetBillBox()) == "指定的结算单不存在"; }))
        << "its own answer is shown, not: " << BillHeading(WindowText(second.GetBillBox()));
    EXPECT_FALSE(sawFirst) << "the closed dialog's bill was shown under 10010002";
    const Json::Value asked = sim::LogOf(BillPath);
    ASSERT_EQ(2u, asked.size());
    EXPECT_EQ("10010002", FormValue(asked[1], "account"));
    fwtest::PumpPending();
    fwtest::SaveWindowPng(second.GetSafeHwnd(), L"trade_bill_next_dialog.png");
    second.DestroyWindow();
}

TEST_F(BillWindowTest, MonthListIsFilledBeforeItShows)
{
    fwtest::PumpPending();
    // As it opens: the daily bill, its picker unticked (it shows today, the picker's own test).
    SYSTEMTIME none = {};
    EXPECT_EQ(GDT_NONE, m_dialog.GetDatePicker().GetTime(&none));
    fwtest::SaveWindowPng(m_dialog.GetSafeHwnd(), L"trade_bill_open.png");
    CComboBoxCheck& month = m_dialog.GetMonthBox();
    fwtest::MessageRecorder recorder;
    recorder.Keep({WM_SHOWWINDOW, CB_RESETCONTENT, CB_ADDSTRING, CB_SETCURSEL});
    recorder.Spy(month.GetSafeHwnd(), "month");

    // The operator opens the bill-type box and clicks "月结单" in its list.
    CComboBoxCheck& type = m_dialog.GetBillTypeBox();
    ChooseItem(type, 1);
    recorder.Unspy(month.GetSafeHwnd());
    EXPECT_TRUE(month.IsWindowVisible());

    std::vector<fwtest::Msg> expected = {{"month", CB_RESETCONTENT, 0, 0, fwtest::kAnyParams}};
    for (int i = 0; i < 12; ++i)
        expected.push_back({"month", CB_ADDSTRING, 0, 0, fwtest::kAnyParams});
    expected.push_back({"month", CB_SETCURSEL, 0, 0, fwtest::kWParam});
    expected.push_back({"month", WM_SHOWWINDOW, TRUE, 0, fwtest::kWParam});
    EXPECT_TRUE(recorder.Matches("fill_then_show_seq", expected));

    // Its list drops down whole (the list's painting is the check box's own test).
    Click(month);
    fwtest::PumpPending();
    EXPECT_TRUE(month.GetDroppedState());
    fwtest::SaveWindowPng(m_dialog.GetSafeHwnd(), L"trade_bill_months.png");
    month.ShowDropDown(FALSE);
}

// The save dialog runs for real: the system enables and activates its owner when it closes, and
// starts it where a program of this name saved last unless told where to start.
TEST_F(BillWindowTest, TheRealSaveDialogBelongsToTheBillAndStartsInTheWorkingFolder)
{
    m_dialog.DestroyWindow();
    AfxSetMessageBoxHook(nullptr); // real boxes; TearDown puts the fixture's hook back
    const std::wstring here = fwtest::CurrentFolder();
    ASSERT_EQ(Utf8(here + L"\\elsewhere"), Utf8(palvex_test::RememberSaveFolder(m_stage, L"elsewhere")))
        << "the system starts where a program of this name saved last";

    fwtest::MakeFolders(L"saved_bills");
    const std::wstring existing = here + L"\\saved_bills\\kept.txt";
    ASSERT_TRUE(fwtest::WriteBytes(existing, "kept"));
    CDlgTradeBill bill(L"10010001", L"张三", &m_stage);
    auto pressSaveAs = [&] { palvex_test::PostClick(bill, IDC_BILL_SAVE_AS); };
    palvex_test::T_AfterClose afterCancel, afterBox;
    HWND billWnd = nullptr;
    fwtest::CWhenReady open(
        [&] {
            billWnd = bill.m_hWnd;
            return ::IsWindow(billWnd) && ::GetActiveWindow() == billWnd;
        },
        pressSaveAs);
    fwtest::CSystemDialogAnswers answers({
        {IDCANCEL, L"",
         [&](const fwtest::T_AnsweredDialog&) {
             afterCancel = palvex_test::ReadAfterClose(m_stage);
             pressSaveAs();
         },
         L"trade_bill_save_dialog.png"},
        {IDOK, existing, nullptr},
        {IDNO, L"",
         [&](const fwtest::T_AnsweredDialog&) {
             afterBox = palvex_test::ReadAfterClose(m_stage);
             palvex_test::PostClick(bill, IDC_BILL_EXIT);
         },
         L"trade_bill_replace_box.png"},
    });
    const HWND frame = m_stage.GetSafeHwnd();
    bill.DoModal();
    EXPECT_TRUE(m_stage.IsWindowEnabled()) << "the frame comes back when the bill closes";

    const std::vector<fwtest::T_AnsweredDialog>& seen = answers.Answered();
    ASSERT_EQ(3u, seen.size());
    const char* const names[] = {"save dialog, cancelled", "save dialog, a file that exists",
                                 "the question to replace it"};
    for (size_t i = 0; i < seen.size(); ++i)
    {
        SCOPED_TRACE(names[i]);
        ASSERT_NE(nullptr, seen[i].window) << "it did not open";
        EXPECT_EQ(billWnd, seen[i].owner) << "frame " << frame;
        if (i < 2)
        {
            EXPECT_EQ(Utf8(here), Utf8(seen[i].folder)) << "the working folder, not the one saved to last";
        }
    }
    EXPECT_EQ("提示", Utf8(seen[2].title));
    for (const palvex_test::T_AfterClose* after : {&afterCancel, &afterBox})
    {
        EXPECT_EQ(billWnd, after->active) << "the bill is active again; frame " << frame;
        EXPECT_FALSE(after->frameEnabled) << "the frame stays disabled while the bill is open";
    }
    EXPECT_EQ("kept", fwtest::ReadBytes(existing)) << "\"No\" keeps the file";
}
