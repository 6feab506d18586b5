// Modal dialogs from a template: data exchange in both directions and its checks, the keys of
// the dialog manager through the modal loop's pre-translation walk, ending from another
// thread, the owner disabled while the dialog runs, and the real file dialogs and message boxes
// a dialog opens owned by it.
#include "DialogTestResource.h"
#include "WindowTestApp.h"
#include <fwtest/Files.h>
#include <fwtest/Pump.h>
#include <fwtest/SystemDialogs.h>
#include <gtest/gtest.h>
#include <functional>
#include <thread>
#include <fwtest/Text.h>

using fwtest::Utf8;

namespace
{
const UINT WM_SCRIPT = WM_APP + 10;   // runs the next step of the test's script
const UINT WM_FROM_WORKER = WM_APP + 11;
const UINT_PTR kWatchdog = 77;        // ends a dialog that hangs, so the test fails instead
const UINT_PTR kShownPoll = 78;       // runs the next step once the loop has shown the dialog

// The order in which key presses pass the PreTranslateMessage overrides of the edit and the
// dialog. DialogTest empties it before each test.
std::vector<std::string> g_keys;

// Logs a key press and passes it on unconsumed, so the dialog's own override gets its turn
// afterwards.
class CKeyLoggingEdit : public CEdit
{
public:
    virtual BOOL PreTranslateMessage(MSG* pMsg)
    {
        if (pMsg->message == WM_KEYDOWN)
            g_keys.push_back("edit");
        return CEdit::PreTranslateMessage(pMsg);
    }
};

// A dialog that operates itself while DoModal blocks the test. Each WM_SCRIPT message runs one
// step of m_script on the dialog's thread, and a step either ends the dialog or queues the next
// one. OnInitDialog queues the first. Members are set before DoModal and read after it.
class CFormDialog : public CDialog
{
public:
    CFormDialog(CWnd* pParent = NULL) : CDialog(IDD_TEST_FORM, pParent) {}

    // The exchanged members.
    CString m_strName = L"甲乙";
    int m_nCount = 42;
    double m_dPrice = 1.5;
    int m_nRemember = 1;
    int m_nMode = 2;
    int m_nMarket = 1;
    CString m_strAccount = L"子账号二";
    CKeyLoggingEdit m_note;
    // ValuesThatFailTheirChecksKeepTheDialogOpen lowers it to 4 to provoke the length check.
    int m_nMaxNameChars = 20;

    // The test's steps, run one per posted WM_SCRIPT.
    std::vector<std::function<void(CFormDialog&)>> m_script;
    BOOL m_bTakeEnter = FALSE;  // the dialog's own PreTranslateMessage consumes Enter
    int m_nEnterCommands = 0;

    // Posted, not sent: the step runs from the message loop after the current handler has
    // returned. OnInitDialog depends on that, since the modal loop is not yet running at that
    // point.
    void Step() { PostMessage(WM_SCRIPT); }
    // The modal loop shows the dialog when its queue is empty: a step that needs the dialog on
    // screen and active (as the operator's click would find it) waits for that.
    void StepWhenShown() { SetTimer(kShownPoll, 20, NULL); }
    void Type(int nID, LPCTSTR lpszText) { SetDlgItemText(nID, lpszText); }
    // The keys are posted so that the modal loop fetches them and takes them through
    // PreTranslateMessage; a sent message would go straight to the window procedure. If the dialog
    // has no control of that id, the dialog itself gets the key. The high bits of the key-up's
    // last argument mark a key that was down and is now released.
    void Key(int nID, UINT vk)
    {
        HWND hCtrl = ::GetDlgItem(m_hWnd, nID);
        ::PostMessageW(hCtrl != NULL ? hCtrl : m_hWnd, WM_KEYDOWN, vk, 1);
        ::PostMessageW(hCtrl != NULL ? hCtrl : m_hWnd, WM_KEYUP, vk, 0xC0000001);
    }

    virtual BOOL OnInitDialog()
    {
        // The lists are filled before the base class runs, because its OnInitDialog copies the
        // members into the controls: index 1 and the text of the second account can be selected
        // only if those entries already exist.
        CComboBox* pMarket = (CComboBox*)GetDlgItem(IDC_MARKET);
        pMarket->AddString(L"上期所");
        pMarket->AddString(L"大商所");
        pMarket->AddString(L"郑商所");
        CListBox* pAccounts = (CListBox*)GetDlgItem(IDC_ACCOUNTS);
        pAccounts->AddString(L"子账号一");
        pAccounts->AddString(L"子账号二");
        CDialog::OnInitDialog();
        // Ten seconds for the whole dialog. If a script stalls, OnTimer ends the dialog with -2,
        // which no test expects as an answer.
        SetTimer(kWatchdog, 10000, NULL);
        if (!m_script.empty())
            Step();
        return TRUE;
    }

    // Runs in both directions: members to controls at the start, controls to members on OK or
    // UpdateData(TRUE). Each DDV check follows the DDX line of its own value, because it tests the
    // member just read and reports the control last exchanged.
    virtual void DoDataExchange(CDataExchange* pDX)
    {
        CDialog::DoDataExchange(pDX);
        DDX_Text(pDX, IDC_NAME, m_strName);
        DDV_MaxChars(pDX, m_strName, m_nMaxNameChars);
        DDX_Text(pDX, IDC_COUNT, m_nCount);
        DDV_MinMaxInt(pDX, m_nCount, -100, 100);
        DDX_Text(pDX, IDC_PRICE, m_dPrice);
        DDX_Check(pDX, IDC_REMEMBER, m_nRemember);
        // Takes the first button of the group and exchanges a zero-based index: m_nMode 2 checks
        // IDC_MODE_C, and a checked IDC_MODE_A reads back as 0.
        DDX_Radio(pDX, IDC_MODE_A, m_nMode);
        DDX_CBIndex(pDX, IDC_MARKET, m_nMarket);
        // Exchanges the selected row's text, unlike the combo box above, which exchanges its
        // index.
        DDX_LBString(pDX, IDC_ACCOUNTS, m_strAccount);
        // Attaches m_note to the control's window, which is what brings CKeyLoggingEdit's override
        // into the key path.
        DDX_Control(pDX, IDC_NOTE, m_note);
    }

    virtual BOOL PreTranslateMessage(MSG* pMsg)
    {
        if (pMsg->message == WM_KEYDOWN)
            g_keys.push_back("dialog");
        // Returning TRUE consumes Enter before the base class can turn it into the default
        // button's IDOK. The command is sent, so its handler has already counted it by then.
        if (m_bTakeEnter && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
            SendMessage(WM_COMMAND, 9000);
            return TRUE;
        }
        return CDialog::PreTranslateMessage(pMsg);
    }

protected:
    afx_msg LRESULT OnScript(WPARAM, LPARAM)
    {
        if (!m_script.empty()) {
            // The step is copied and taken off the list before it runs, so it stays intact during
            // the call, and a WM_SCRIPT handled while it is still running would find the next
            // step. A WM_SCRIPT with no steps left does nothing.
            auto step = m_script.front();
            m_script.erase(m_script.begin());
            step(*this);
        }
        return 0;
    }
    // A message sent from another thread is handled on the thread that owns the window, so
    // EndDialog runs there. wParam carries the answer for DoModal.
    afx_msg LRESULT OnFromWorker(WPARAM wParam, LPARAM)
    {
        EndDialog((int)wParam);
        return 1;
    }
    afx_msg void OnTimer(UINT_PTR nID)
    {
        if (nID == kWatchdog)
            EndDialog(-2);
        // Polls every 20 ms until the dialog is both visible and active. The timer is stopped
        // before the step is queued, so one wait releases one step.
        if (nID == kShownPoll && IsWindowVisible() && ::GetActiveWindow() == m_hWnd) {
            KillTimer(kShownPoll);
            Step();
        }
    }
    afx_msg void OnEnterCommand() { ++m_nEnterCommands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFormDialog, CDialog)
    ON_MESSAGE(WM_SCRIPT, &CFormDialog::OnScript)
    ON_MESSAGE(WM_FROM_WORKER, &CFormDialog::OnFromWorker)
    ON_WM_TIMER()
    ON_COMMAND(9000, &CFormDialog::OnEnterCommand)
END_MESSAGE_MAP()

CString ItemText(CWnd& dlg, int nID)
{
    CString text;
    dlg.GetDlgItemText(nID, text);
    return text;
}

// Empties the key log and the list of shown boxes, which are shared by the tests, so that their
// checks count from zero.
class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_keys.clear();
        ShownBoxes().clear();
    }
};
} // namespace

TEST_F(DialogTest, TheControlsShowTheMembersAndOkReadsThemBack)
{
    CFormDialog dlg;
    // This step runs inside DoModal, after the members have reached the controls. It checks the
    // display first and then changes each field, so that the values read back differ from the
    // starting ones.
    dlg.m_script.push_back([](CFormDialog& d) {
        EXPECT_EQ("甲乙", Utf8(ItemText(d, IDC_NAME)));
        EXPECT_EQ("42", Utf8(ItemText(d, IDC_COUNT)));
        EXPECT_EQ("1.5", Utf8(ItemText(d, IDC_PRICE)));
        EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(IDC_REMEMBER));
        EXPECT_EQ(IDC_MODE_C, d.GetCheckedRadioButton(IDC_MODE_A, IDC_MODE_C));
        EXPECT_EQ(1, ((CComboBox*)d.GetDlgItem(IDC_MARKET))->GetCurSel());
        EXPECT_EQ(1, ((CListBox*)d.GetDlgItem(IDC_ACCOUNTS))->GetCurSel());
        EXPECT_EQ(&d.m_note, CWnd::FromHandlePermanent(d.GetDlgItem(IDC_NOTE)->m_hWnd)) << "DDX_Control took it";

        d.Type(IDC_NAME, L"丙丁");
        // The blanks around the number must be accepted: the member is expected to be -7.
        d.Type(IDC_COUNT, L" -7 ");
        d.Type(IDC_PRICE, L"2.25");
        d.CheckDlgButton(IDC_REMEMBER, BST_UNCHECKED);
        d.CheckRadioButton(IDC_MODE_A, IDC_MODE_C, IDC_MODE_A);
        ((CComboBox*)d.GetDlgItem(IDC_MARKET))->SetCurSel(2);
        ((CListBox*)d.GetDlgItem(IDC_ACCOUNTS))->SetCurSel(0);
        // A real Enter key instead of an IDOK command, so the path through the dialog manager to
        // the default button is covered too.
        d.Key(IDC_NAME, VK_RETURN);  // the default button: IDOK
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(nullptr, dlg.m_hWnd) << "the window is gone when DoModal returns";
    EXPECT_EQ("丙丁", Utf8(dlg.m_strName));
    EXPECT_EQ(-7, dlg.m_nCount);
    EXPECT_DOUBLE_EQ(2.25, dlg.m_dPrice);
    EXPECT_EQ(0, dlg.m_nRemember);
    EXPECT_EQ(0, dlg.m_nMode);
    EXPECT_EQ(2, dlg.m_nMarket);
    EXPECT_EQ("子账号一", Utf8(dlg.m_strAccount));
    EXPECT_TRUE(ShownBoxes().empty());
}

// Each case runs a fresh dialog with two steps: one types the bad value and presses OK, the other
// corrects it and presses OK again. One recorded box and a count of 5 at the end show that the
// first OK was refused and the second step ran.
TEST_F(DialogTest, ValuesThatFailTheirChecksKeepTheDialogOpen)
{
    // Each row breaks one rule: no digits, 99999999999 above the int limit of 2147483647, 150
    // above 100, a letter after the number, and five characters where four are allowed.
    struct
    {
        const char* name;
        int nID;
        const wchar_t* typed;
        const wchar_t* box;
    } cases[] = {
        {"no number", IDC_COUNT, L"abc", L"请输入一个整数。"},
        {"too large for an int", IDC_COUNT, L"99999999999", L"请输入一个整数。"},
        {"outside the range", IDC_COUNT, L"150", L"请输入一个介于 -100 和 100 之间的整数。"},
        {"a number with more after it", IDC_PRICE, L"2.5x", L"请输入一个数字。"},
        {"too long a text", IDC_NAME, L"一二三四五", L"请输入不超过 4 个字符。"},
    };
    for (auto& c : cases) {
        ShownBoxes().clear();
        CFormDialog dlg;
        dlg.m_nMaxNameChars = 4;
        dlg.m_strName = L"甲";
        int nID = c.nID;
        const wchar_t* typed = c.typed;
        dlg.m_script.push_back([nID, typed](CFormDialog& d) {
            d.Type(nID, typed);
            // Sent, so the check and its message box are finished before the next step is queued.
            d.SendMessage(WM_COMMAND, IDOK);
            d.Step();
        });
        dlg.m_script.push_back([](CFormDialog& d) {
            // Still running: put the value right and press OK again.
            d.Type(IDC_COUNT, L"5");
            // All three fields are corrected whichever one was wrong, since the step serves every
            // case.
            d.Type(IDC_PRICE, L"3");
            d.Type(IDC_NAME, L"甲");
            d.SendMessage(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(IDOK, dlg.DoModal()) << c.name;
        ASSERT_EQ(1u, ShownBoxes().size()) << c.name;
        EXPECT_EQ(Utf8(c.box), Utf8(ShownBoxes()[0].text)) << c.name;
        EXPECT_EQ(5, dlg.m_nCount) << c.name;
    }
}

// Escape and Enter are both aimed at the multi-line edit, to show that the dialog's handling of
// keys comes before the control's own.
TEST_F(DialogTest, KeysGoThroughThePreTranslationWalkInsideTheModalLoop)
{
    CFormDialog escape;
    escape.m_script.push_back([](CFormDialog& d) {
        // A changed field that is never confirmed: m_nCount must still be 42 after the cancel.
        d.Type(IDC_COUNT, L"9");
        d.Key(IDC_NOTE, VK_ESCAPE);  // even from a multi-line edit
    });
    EXPECT_EQ(IDCANCEL, escape.DoModal());
    EXPECT_EQ(42, escape.m_nCount) << "cancel reads nothing back";
    // At least two entries, as only the first two matter: the edit's, then the dialog's.
    ASSERT_GE(g_keys.size(), 2u);
    EXPECT_EQ("edit", g_keys[0]) << "the control first, then its parent";
    EXPECT_EQ("dialog", g_keys[1]);

    g_keys.clear();
    CFormDialog enter;
    enter.m_bTakeEnter = TRUE;
    enter.m_script.push_back([](CFormDialog& d) {
        d.Key(IDC_NOTE, VK_RETURN);
        // Queued behind the key, so Enter is handled first. Had it become IDOK, DoModal would
        // answer that instead of the 55 set by the next step.
        d.Step();
    });
    enter.m_script.push_back([](CFormDialog& d) { d.EndDialog(55); });
    EXPECT_EQ(55, enter.DoModal()) << "the dialog took Enter: no IDOK";
    EXPECT_EQ(1, enter.m_nEnterCommands);
}

TEST_F(DialogTest, EndDialogFromAnotherThreadsMessageEndsTheLoop)
{
    CFormDialog dlg;
    std::thread worker;
    dlg.m_script.push_back([&worker](CFormDialog& d) {
        // The worker gets a copy of the handle and leaves the dialog object alone, which belongs
        // to the thread running DoModal.
        HWND hWnd = d.m_hWnd;
        worker = std::thread([hWnd] { SendMessageW(hWnd, WM_FROM_WORKER, IDOK, 0); });
    });
    EXPECT_EQ(IDOK, dlg.DoModal()) << "-2 would be the watchdog";
    // Destroying a std::thread that is still joinable terminates the process, so the worker is
    // joined before it goes out of scope.
    worker.join();
}

TEST_F(DialogTest, TheOwnerIsDisabledWhileTheDialogRuns)
{
    CWnd owner;
    // A popup is a top-level window, which an owner has to be: a child window cannot own a dialog.
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), L"owner", WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    CFormDialog dlg(&owner);
    BOOL bEnabledDuring = TRUE;
    HWND hOwnerSeen = NULL;
    // The state is noted while the dialog runs and checked afterwards, when the owner must be
    // enabled again.
    dlg.m_script.push_back([&](CFormDialog& d) {
        bEnabledDuring = owner.IsWindowEnabled();
        hOwnerSeen = ::GetWindow(d.m_hWnd, GW_OWNER);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_FALSE(bEnabledDuring);
    EXPECT_EQ(owner.m_hWnd, hOwnerSeen);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

// The system enables the owner of a file dialog or message box when it closes and activates it:
// owned by the frame while a modal dialog runs, it would leave the frame enabled and in front of
// the dialog. Whatever window the call names, the dialog it runs from is the owner.
TEST_F(DialogTest, FileDialogsAndBoxesOpenedFromADialogAreOwnedByIt)
{
    CWnd& frame = Stage();
    CWnd view;
    ASSERT_TRUE(view.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &frame, 1));
    // With the frame as the thread's main window, a file dialog without a parent has an obvious
    // wrong owner to fall back on, which is what the first two cases rule out.
    CWnd* previousMain = AfxGetThread()->m_pMainWnd;
    AfxGetThread()->m_pMainWnd = &frame;
    // Without a hook AfxShowMessageBox opens the system's real box, whose owner can then be
    // examined. The former hook and main window are put back at the end.
    const AFX_MESSAGEBOX_HOOK previousHook = AfxSetMessageBoxHook(NULL);
    const std::wstring chosen = fwtest::CurrentFolder() + L"\\owned_bill.txt";
    auto saveDialog = [](CWnd* parent) {
        CFileDialog save(FALSE, L"txt", L"bill.txt", OFN_NOCHANGEDIR, L"文本文件(*.txt)|*.txt||", parent);
        save.DoModal();
    };
    // Each row gives the button to press, the file name to enter (empty for none) and the call
    // that opens the system window from inside the running dialog.
    struct
    {
        const char* name;
        int button;
        std::wstring fileName;
        std::function<void(CFormDialog&)> open;
    } cases[] = {
        {"save dialog without a parent, cancelled", IDCANCEL, L"", [&](CFormDialog&) { saveDialog(NULL); }},
        {"save dialog without a parent, saved", IDOK, chosen, [&](CFormDialog&) { saveDialog(NULL); }},
        {"save dialog given the frame", IDCANCEL, L"", [&](CFormDialog&) { saveDialog(&frame); }},
        {"save dialog given a child of the frame", IDCANCEL, L"", [&](CFormDialog&) { saveDialog(&view); }},
        {"save dialog given the dialog", IDCANCEL, L"", [&](CFormDialog& d) { saveDialog(&d); }},
        {"box given the frame", IDOK, L"",
         [&](CFormDialog&) { AfxShowMessageBox(frame.m_hWnd, L"导出数据成功.", L"提示", MB_OK); }},
        {"box given a child of the frame", IDOK, L"",
         [&](CFormDialog&) { AfxShowMessageBox(view.m_hWnd, L"该管理员没有平仓的权限。", L"提示", MB_OK); }},
        {"box given the dialog", IDNO, L"",
         [&](CFormDialog& d) { AfxShowMessageBox(d.m_hWnd, L"文件已存在，要替换它吗？", L"提示", MB_YESNO); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFormDialog dlg(&frame);
        HWND hDialog = NULL, hActiveAfter = NULL;
        BOOL bFrameEnabledAfter = TRUE;
        // The first step only starts the wait. The second needs the dialog on screen and active,
        // since it checks that activation returns to it.
        dlg.m_script.push_back([](CFormDialog& d) { d.StepWhenShown(); });
        dlg.m_script.push_back([&](CFormDialog& d) {
            hDialog = d.m_hWnd;
            // Blocks until the system window has been answered and closed. The active window and
            // the frame's state are read directly afterwards, while the dialog is still running.
            c.open(d);
            hActiveAfter = ::GetActiveWindow();
            bFrameEnabledAfter = frame.IsWindowEnabled();
            d.EndDialog(IDCANCEL);
        });
        // Set up before DoModal, because the test's own thread is blocked once the system window
        // is open. It holds one answer for the one window a case opens, and records the window and
        // its owner.
        fwtest::CSystemDialogAnswers answers({{c.button, c.fileName, nullptr}});
        EXPECT_EQ(IDCANCEL, dlg.DoModal()) << "-2 would be the watchdog";
        ASSERT_EQ(1u, answers.Answered().size());
        ASSERT_NE(nullptr, answers.Answered()[0].window) << "no system window came";
        EXPECT_EQ(hDialog, answers.Answered()[0].owner) << Utf8(answers.Answered()[0].title.c_str());
        EXPECT_EQ(hDialog, hActiveAfter) << "the dialog is active again";
        EXPECT_FALSE(bFrameEnabledAfter) << "the frame stays disabled while the dialog runs";
        EXPECT_TRUE(frame.IsWindowEnabled()) << "and comes back when it ends";
    }
    AfxSetMessageBoxHook(previousHook);
    AfxGetThread()->m_pMainWnd = previousMain;
    view.DestroyWindow();
}

TEST_F(DialogTest, AMissingTemplateFailsAtOnce)
{
    // DialogTestResource.h defines a template under 41200 and none under 41299, so DoModal must
    // answer -1 without running a loop.
    CDialog dlg(41299);
    EXPECT_EQ(-1, dlg.DoModal());
}

// Without a modal loop the test drives the dialog directly. The script is empty, so OnInitDialog
// queues no step, and UpdateData(TRUE) does the reading that OK does in a modal dialog.
TEST_F(DialogTest, AModelessDialogLivesUntilItIsDestroyed)
{
    CFormDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST_FORM));
    EXPECT_EQ("甲乙", Utf8(ItemText(dlg, IDC_NAME)));
    EXPECT_FALSE(dlg.IsWindowVisible()) << "the template is not visible";
    dlg.Type(IDC_COUNT, L"12");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(12, dlg.m_nCount);
    EXPECT_TRUE(dlg.DestroyWindow());
}

namespace
{
// A dialog base of the control library's kind: it handles WM_CREATE (passing it on first) and
// WM_CLOSE (its own step, then the default way of closing).
class CFramedDialog : public CFormDialog
{
public:
    // The handlers in the order they ran. Each adds its name before it calls the base class, so an
    // entry shows that the message arrived, not that the base succeeded.
    std::vector<std::string> m_seen;
    BOOL m_bRefuseCreate = FALSE;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        m_seen.push_back("create");
        // The base handler runs even when the dialog is going to refuse. An answer of -1 to
        // WM_CREATE makes the system abandon the window, so OnInitDialog is not reached.
        if (CFormDialog::OnCreate(lpcs) == -1 || m_bRefuseCreate)
            return -1;
        return 0;
    }
    virtual BOOL OnInitDialog()
    {
        m_seen.push_back("init");
        return CFormDialog::OnInitDialog();
    }
    // Adds its own entry and leaves the closing to the base class, which ends the modal loop with
    // IDCANCEL.
    afx_msg void OnClose()
    {
        m_seen.push_back("close");
        CFormDialog::OnClose();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFramedDialog, CFormDialog)
    ON_WM_CREATE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()
} // namespace

TEST_F(DialogTest, ADialogsMapSeesCreationAndClosingEndsItAsCancel)
{
    CFramedDialog dlg;
    // WM_CLOSE is posted, so it arrives through the modal loop after the step has returned.
    dlg.m_script.push_back([](CFormDialog& d) { d.PostMessage(WM_CLOSE); });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ((std::vector<std::string>{"create", "init", "close"}), dlg.m_seen);
    EXPECT_EQ(42, dlg.m_nCount) << "closing reads nothing back";
}

TEST_F(DialogTest, ADialogWhoseCreationFailsAnswersMinusOneAndFreesItsOwner)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), L"owner", WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    CFramedDialog dlg;
    // Set directly because CFramedDialog declares no constructor that takes a parent. It has to
    // happen before DoModal, which works out the owner from it.
    dlg.m_pParentWnd = &owner;
    dlg.m_bRefuseCreate = TRUE;
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_EQ((std::vector<std::string>{"create"}), dlg.m_seen) << "no initialisation";
    EXPECT_EQ(NULL, dlg.m_hWnd);
    // A failed creation must not leave the owner disabled, or the user could no longer reach it.
    EXPECT_TRUE(owner.IsWindowEnabled());
}
