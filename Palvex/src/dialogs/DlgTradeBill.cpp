/*
 * Fetches the daily or monthly bill of one customer, shows it as text and saves that text to a
 * file. QueryBill sends the current choices and remembers them in m_asked together with a ticket;
 * OnQueryTradeBill accepts the matching answer, stores it in m_bill and copies m_asked to m_shown.
 * OnChoiceChanged compares the controls with both: a shown bill that no longer fits is cleared,
 * and a pending query that no longer fits loses its ticket. Switching between the two display
 * modes only formats the stored bill anew, without another request.
 */
#include "dialogs/DlgTradeBill.h"

#include "dialogs/AnswerTally.h"
#include "dialogs/DialogBackground.h"
#include "dialogs/DialogFont.h"
#include "dialogs/RequestTurn.h"
#include "dialogs/TableFont.h"
#include "dialogs/TradeBillText.h"
#include "export/SavePathDialog.h"
#include "hub/HttpDataManager.h"
#include "../res/PalvexViewsResource.h"

#include <Orvane/ReqAccount.h>
#include <fw/DataExchange.h>
#include <fw/MessageBox.h>

namespace
{
const COLORREF ItemColor = RGB(61, 69, 76);
// The ticket is taken and the answer tested under this same type; they must stay equal.
const int TradeBillType = 120;
// Wide enough for the picker's no-date tick box and a whole date.
const int DateWidth = 116;

// Takes the date from this machine's clock, not from the service. It is the fallback day of the
// picker and the starting point of the month list.
bool LocalToday(SYSTEMTIME& today)
{
    ::GetLocalTime(&today);
    return today.wYear != 0;
}
} // namespace

BEGIN_MESSAGE_MAP(CDlgTradeBill, CDialog)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_CBN_SELCHANGE(IDC_BILL_TYPE, &CDlgTradeBill::OnBillTypeChange)
    ON_CBN_SELCHANGE(IDC_BILL_MONTH, &CDlgTradeBill::OnChoiceChanged)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_BILL_DATE, &CDlgTradeBill::OnDateChange)
    ON_BN_CLICKED(IDC_BILL_BY_TRADE, &CDlgTradeBill::OnByTrade)
    ON_BN_CLICKED(IDC_BILL_BY_MARKET, &CDlgTradeBill::OnByMarket)
    ON_BN_CLICKED(IDC_BILL_QUERY, &CDlgTradeBill::QueryBill)
    ON_BN_CLICKED(IDC_BILL_SAVE_AS, &CDlgTradeBill::SaveBillAs)
    ON_BN_CLICKED(IDC_BILL_EXIT, &CDlgTradeBill::OnExit)
END_MESSAGE_MAP()

CDlgTradeBill::CDlgTradeBill(const CString& customerNo, const CString& customerName, CWnd* parent)
    : CDialog(IDD_TRADE_BILL, parent),
      m_strCustomerNo(customerNo),
      m_strCustomerName(customerName)
{
}

// Takes the dialog off the hub's list, but only if OnInitDialog had put it there.
CDlgTradeBill::~CDlgTradeBill()
{
    if (m_bListening)
    {
        if (CHttpDataManager* hub = CHttpDataManager::GetInstance())
            hub->RemoveListener(this);
    }
}

// Binds m_editBill to the control of the dialog template. This happens within the base
// OnInitDialog; the other controls are created in code afterwards.
void CDlgTradeBill::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BILL_TEXT, m_editBill);
}

void CDlgTradeBill::CreateLabel(CBeautifulStatic& label, const wchar_t* text, UINT id, const CString& face)
{
    label.Create(text, WS_CHILD | WS_VISIBLE | SS_RIGHT, CRect(), this, id);
    label.SetBKColor(DialogBackColor);
    label.SetTextColor(RGB(0, 0, 0));
    label.SetFontName(face);
    label.SetFontSize(12);
}

void CDlgTradeBill::CreateCombo(CComboBoxCheck& combo, UINT id)
{
    combo.Create(0x50200013, CRect(0, 0, 0, 200), this, id);
    // The control uses the font without owning it, so m_font must be made before this call and
    // live as long as the box.
    combo.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), TRUE);
    combo.SetBorder(1, RGB(130, 130, 130));
    combo.SetResID(0);
    combo.SetDrawRightType(static_cast<CComboBoxCheck::E_DRRT>(1));
    combo.SetBkGroundColor(RGB(255, 255, 255));
    combo.SetSelectedColor(RGB(166, 205, 252));
    // Asks for 20 visible items in the open list, since LayOut later gives the box itself a height
    // of only 24.
    combo.SendMessage(CB_SETMINVISIBLE, 20, 0);
    combo.SetNeedShowRightRect(true);
}

void CDlgTradeBill::CreateModeButton(CDibRadioButton& button, const wchar_t* text, UINT id, const CString& face,
                                     bool checked)
{
    button.Create(L"", WS_CHILD | WS_VISIBLE, CRect(), this, id);
    button.SetTextColor(RGB(0, 0, 0));
    button.SetBackColor(DialogBackColor);
    button.SetTransparentBk(0);
    button.SetText(text);
    button.SetTextFont(12, face, 400, TRUE);
    button.SendMessage(BM_SETCHECK, checked ? 1 : 0);
}

void CDlgTradeBill::CreateButton(CButtonSTMain& button, const wchar_t* text, UINT id)
{
    button.Create(text, 0x40000001, CRect(), this, id);
    for (BYTE slot : {0, 2, 4})
        button.SetColor(slot, RGB(220, 220, 220), TRUE);
    for (BYTE slot : {1, 3, 5})
        button.SetColor(slot, RGB(0, 0, 0), TRUE);
    button.SetShowText(TRUE);
    button.SetDrawBorder(false);
    button.Invalidate();
    button.ShowWindow(SW_SHOW);
    button.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), TRUE);
}

// Order matters here: the base call binds the bill's edit box, the font is made before the
// controls that use it, and the window gets its size before LayOut reads the client area. The
// controls start with empty rectangles and get their places from LayOut.
BOOL CDlgTradeBill::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CString face = MakeDialogFont(m_font, 500);

    CreateLabel(m_staticType, L"查询类型:", IDC_BILL_TYPE_LABEL, face);
    CreateCombo(m_comboType, IDC_BILL_TYPE);
    CreateModeButton(m_radioByTrade, L"逐笔", IDC_BILL_BY_TRADE, face, true);
    CreateModeButton(m_radioByMarket, L"盯市", IDC_BILL_BY_MARKET, face, false);
    CreateLabel(m_staticDate, L"查询日期:", IDC_BILL_DATE_LABEL, face);
    m_dateTime.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | DTS_SHOWNONE, CRect(), this, IDC_BILL_DATE);
    m_dateTime.SetTextColor(RGB(0, 0, 0));
    CreateCombo(m_comboMonth, IDC_BILL_MONTH);
    // The month box shares its place with the date picker, so one of them must be hidden. Setting
    // the selection in code sends no change message, so OnBillTypeChange does not run at the start
    // and the first state is set here.
    m_comboMonth.ShowWindow(SW_HIDE);
    CreateButton(m_btnQuery, L"查询", IDC_BILL_QUERY);
    CreateButton(m_btnSaveAs, L"另存为", IDC_BILL_SAVE_AS);
    CreateButton(m_btnPrint, L"打印", IDC_BILL_PRINT);
    CreateButton(m_btnExit, L"退出", IDC_BILL_EXIT);

    m_comboType.ResetContent();
    // The order carries meaning: index 0 is the daily bill and index 1 the monthly one, as
    // IsMonthly and OnBillTypeChange expect.
    for (const wchar_t* kind : {L"日结单", L"月结单"})
        m_comboType.AddItemEx(kind, L"", kind, ItemColor);
    m_comboType.SetCurSel(0);

    // A fixed-width font keeps the columns of the text bill in line; if it could not be made, the
    // edit box keeps its own font.
    MakeFixedWidthTableFont(m_billFont);
    if (m_billFont.GetSafeHandle() != nullptr)
        m_editBill.SetFont(&m_billFont);

    MoveWindow(0, 0, 1024, 840);
    CenterWindow();
    LayOut();

    if (CHttpDataManager* hub = CHttpDataManager::GetInstance())
    {
        CAnswerTally::Ensure(*hub);
        hub->AddListener(this);
        m_bListening = true;
    }
    return TRUE;
}

// Puts the controls in one row from y = 8 to 32 and gives the edit box everything below 40. Only
// the exit button follows the right edge: in a client area 1000 wide it runs from 910 to 980.
void CDlgTradeBill::LayOut()
{
    CRect client;
    GetClientRect(&client);
    const int y = client.top + 8;
    struct
    {
        CWnd* wnd;
        int x;
        int width;
    } places[] = {
        {&m_staticType, 20, 60},  {&m_comboType, 82, 80},  {&m_radioByTrade, 182, 50}, {&m_radioByMarket, 242, 50},
        {&m_staticDate, 312, 60}, {&m_dateTime, 374, DateWidth}, {&m_comboMonth, 374, DateWidth},  {&m_btnQuery, 494, 70},
        {&m_btnSaveAs, 579, 70},  {&m_btnPrint, 664, 70},  {&m_btnExit, client.right - 90, 70},
    };
    for (const auto& place : places)
    {
        if (::IsWindow(place.wnd->GetSafeHwnd()))
            place.wnd->MoveWindow(place.x, y, place.width, 24);
    }
    if (::IsWindow(m_editBill.GetSafeHwnd()))
        m_editBill.MoveWindow(client.left, client.top + 40, client.Width(), client.Height() - 40);
}

bool CDlgTradeBill::IsByMarket() const
{
    return m_radioByMarket.IsChecked() != FALSE;
}

bool CDlgTradeBill::IsMonthly() const
{
    return m_comboType.GetCurSel() == 1;
}

// Without a selection neither box changes. Each switch to monthly refills the list and returns to
// its first month, so an earlier month choice is not kept.
void CDlgTradeBill::OnBillTypeChange()
{
    const int choice = m_comboType.GetCurSel();
    if (choice == 0)
    {
        m_dateTime.ShowWindow(SW_SHOW);
        m_comboMonth.ShowWindow(SW_HIDE);
    }
    else if (choice == 1)
    {
        // Filled while hidden: shown first, the box would show empty until the months are in.
        SYSTEMTIME today = {};
        LocalToday(today);
        m_comboMonth.ResetContent();
        for (const CString& month : BillMonthList(today.wYear, today.wMonth))
            m_comboMonth.AddItemEx(month, L"", month, ItemColor);
        m_comboMonth.SetCurSel(0);
        m_dateTime.ShowWindow(SW_HIDE);
        m_comboMonth.ShowWindow(SW_SHOW);
    }
    // Must come after the refill, because the comparison reads the month box's selection.
    OnChoiceChanged();
}

void CDlgTradeBill::OnDateChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    OnChoiceChanged();
}

void CDlgTradeBill::OnChoiceChanged()
{
    // Shown under other choices, a bill would read as theirs; a new one is asked with "查询".
    const T_Question chosen = ChosenQuestion();
    if (m_bHasBill && chosen != m_shown)
    {
        m_bHasBill = false;
        m_editBill.SetWindowText(L"");
    }
    // The choices have moved away from the pending query, so its ticket is dropped. Going back to
    // the old choices does not restore it; the bill has to be queried again.
    if (chosen != m_asked)
        m_nTicket = 0;
}

// Gives the day or month as the request, the heading and the file name use it. An empty text means
// that no month is selected, and the query and the save both stop on it.
CString CDlgTradeBill::ChosenDateText()
{
    if (IsMonthly())
    {
        const int month = m_comboMonth.GetCurSel();
        return month >= 0 ? m_comboMonth.GetExtUserData(month) : CString();
    }
    // A picker without a date (its box unticked) stands for today.
    SYSTEMTIME day = {};
    if (m_dateTime.GetTime(&day) != GDT_VALID)
        LocalToday(day);
    CString text;
    // Padding keeps the width constant: month 3 and day 5 become 03 and 05.
    text.Format(L"%04d-%02d-%02d", day.wYear, day.wMonth, day.wDay);
    return text;
}

CDlgTradeBill::T_Question CDlgTradeBill::ChosenQuestion()
{
    T_Question question;
    question.monthly = IsMonthly();
    question.dateText = ChosenDateText();
    return question;
}

void CDlgTradeBill::QueryBill()
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    const int choice = m_comboType.GetCurSel();
    if (hub == nullptr || choice < 0 || choice >= m_comboType.GetCount())
        return;
    CReqQueryTradeBill request;
    request.m_token = hub->GetLoginToken();
    request.m_account = m_strCustomerNo;
    // Read once and used for both the request and m_asked, so what is remembered is exactly what
    // was sent.
    const T_Question question = ChosenQuestion();
    // 2 asks for a monthly bill, 1 for a daily one. The display mode is not part of the request.
    request.m_sType = question.monthly ? 2 : 1;
    request.m_tradeDay = question.dateText;
    if (request.m_tradeDay.IsEmpty())
        return;
    if (hub->SendWithToken(&request))
    {
        // Ticket and question change together and only after a successful send, so a failed one
        // leaves the earlier pair intact.
        m_nTicket = CRequestTurn::TakeTicket(TradeBillType);
        m_asked = question;
    }
}

void CDlgTradeBill::OnQueryTradeBill(CRespQueryTradeBill* resp)
{
    // An answer to an earlier dialog's query (another sub-account's, maybe) is not ours.
    if (resp == nullptr || !CRequestTurn::IsAnswerTo(TradeBillType, m_nTicket))
        return;
    // Kept as a copy because ShowBill needs it again whenever the mode is switched, long after
    // this call has returned.
    m_bill = *resp;
    m_bHasBill = true;
    // Taken from the question sent, not from the controls, so the heading and the file name belong
    // to this answer.
    m_shown = m_asked;
    ShowBill();
}

void CDlgTradeBill::ShowBill()
{
    if (!::IsWindow(m_editBill.GetSafeHwnd()))
        return;
    const T_BillHeading heading = {m_strCustomerNo, m_strCustomerName, m_shown.dateText};
    m_editBill.SetWindowText(BillFileText(FormatTradeBill(m_bill, IsByMarket(), heading)));
}

// Sets both buttons explicitly so that exactly one is checked. This has to precede ShowBill, which
// reads the mode back through IsByMarket.
void CDlgTradeBill::ChooseMode(bool byMarket)
{
    m_radioByTrade.SendMessage(BM_SETCHECK, byMarket ? 0 : 1);
    m_radioByMarket.SendMessage(BM_SETCHECK, byMarket ? 1 : 0);
    // The stored answer holds both modes: show the chosen one at once.
    if (m_bHasBill)
        ShowBill();
}

void CDlgTradeBill::OnByTrade()
{
    ChooseMode(false);
}

void CDlgTradeBill::OnByMarket()
{
    ChooseMode(true);
}

// OFN_NOCHANGEDIR keeps the program's working directory as it was. The flags ask for no overwrite
// prompt, since SaveBillAs puts that question itself.
bool CDlgTradeBill::ChooseSavePath(const CString& proposedName, CString& path)
{
    return AskSavePath(this, L"txt", proposedName, OFN_NOCHANGEDIR, L"文本文件(*.txt)|*.txt||", path);
}

void CDlgTradeBill::SaveBillAs()
{
    const int choice = m_comboType.GetCurSel();
    if (choice < 0 || choice >= m_comboType.GetCount())
        return;
    // The bill shown is named after its own question; without one, after the choices.
    const T_Question question = m_bHasBill ? m_shown : ChosenQuestion();
    if (question.dateText.IsEmpty())
        return;
    CString path;
    if (!ChooseSavePath(BillFileName(question.monthly, IsByMarket(), question.dateText), path))
        return;
    // Attributes can be read only if something already exists under this path; then anything but a
    // yes ends the save and leaves it untouched.
    if (::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES)
    {
        const CString question = L"文件" + path + L"已存在，要替换它吗？";
        if (AfxShowMessageBox(m_hWnd, question, L"提示", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    // Saves what the edit box holds now rather than formatting m_bill again, so the file matches
    // the screen, including the chosen mode.
    CString shown;
    m_editBill.GetWindowText(shown);
    if (!WriteBillFile(path, BillFileText(shown)))
        AfxShowMessageBox(m_hWnd, L"保存结算单失败。", L"提示", MB_OK);
}

void CDlgTradeBill::OnPaint()
{
    PaintDialogBackground(this);
}

// Claims the erasing as done; OnPaint draws the background, so it is not painted twice.
BOOL CDlgTradeBill::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// Leaves by the same way as the dialog's cancel, so the caller sees one result for both.
void CDlgTradeBill::OnExit()
{
    OnCancel();
}
