/*
 * Sends one query when the dialog opens and writes its answer into the edit box. OnInitDialog
 * registers the dialog with the hub and then calls SendQuery, whose ticket lets
 * OnQueryFundCondition tell its own answer from others. The destructor ends the registration.
 */
#include "dialogs/DlgFundCondition.h"
#include "dialogs/TableFont.h"

#include "dialogs/AnswerTally.h"
#include "dialogs/DialogBackground.h"
#include "dialogs/FundConditionText.h"
#include "dialogs/RequestTurn.h"
#include "hub/HttpDataManager.h"
#include "../res/PalvexViewsResource.h"

#include <Orvane/ReqAccount.h>
#include <fw/DataExchange.h>

namespace
{
const int FundConditionType = 114;
} // namespace

BEGIN_MESSAGE_MAP(CDlgFundCondition, CDialog)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_BN_CLICKED(IDC_FUND_CLOSE, &CDlgFundCondition::OnCloseButton)
END_MESSAGE_MAP()

CDlgFundCondition::CDlgFundCondition(const CString& subAccount, CWnd* parent)
    : CDialog(IDD_FUND_CONDITION, parent),
      m_strSubAccount(subAccount)
{
}

CDlgFundCondition::~CDlgFundCondition()
{
    // The hub was given a pointer to this object, so it must be taken back before the object goes.
    // The flag limits this to a dialog that did register.
    if (m_bListening)
    {
        if (CHttpDataManager* hub = CHttpDataManager::GetInstance())
            hub->RemoveListener(this);
    }
}

void CDlgFundCondition::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FUND_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_FUND_RESULT, m_editResult);
}

BOOL CDlgFundCondition::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the button and the edit box; they can be
    // moved only after it.
    CDialog::OnInitDialog();
    MoveWindow(0, 0, 1020, 515);
    CenterWindow();
    CRect client;
    GetClientRect(&client);
    // The box ends 45 pixels above the client's bottom. The button takes the strip from 35 to 10
    // above it, which leaves ten pixels on either side.
    m_editResult.MoveWindow(client.left + 10, client.top + 10, client.Width() - 20, client.Height() - 55);
    m_btnClose.MoveWindow((client.Width() - 75) / 2, client.bottom - 35, 75, 25);
    MakeFixedWidthTableFont(m_tableFont);
    if (m_tableFont.GetSafeHandle() != nullptr)
        m_editResult.SetFont(&m_tableFont);

    if (CHttpDataManager* hub = CHttpDataManager::GetInstance())
    {
        CAnswerTally::Ensure(*hub);
        hub->AddListener(this);
        m_bListening = true;
    }
    // The query goes out last, when the dialog is already listening for its answer.
    SendQuery();
    return TRUE;
}

void CDlgFundCondition::SendQuery()
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    if (hub == nullptr)
        return;
    CReqQueryFundCondition request;
    request.m_token = hub->GetLoginToken();
    request.m_subAccount = m_strSubAccount;
    // A ticket is taken only for a queued request, because it numbers the requests that were
    // really sent.
    if (hub->SendWithToken(&request))
        m_nTicket = CRequestTurn::TakeTicket(FundConditionType);
}

void CDlgFundCondition::OnQueryFundCondition(CRespQueryFundCondition* resp)
{
    // An answer to an earlier dialog's request (another sub-account's) is not ours.
    if (resp == nullptr || !CRequestTurn::IsAnswerTo(FundConditionType, m_nTicket))
        return;
    CString text = FormatFundCondition(resp->list);
    // An edit control breaks lines only at a carriage return with a line feed.
    text.Replace(L"\n", L"\r\n");
    // The dialog listens until its destructor runs, so an answer can come when the edit box has no
    // window any more.
    if (::IsWindow(m_editResult.GetSafeHwnd()))
        m_editResult.SetWindowText(text);
}

void CDlgFundCondition::OnPaint()
{
    PaintDialogBackground(this);
}

BOOL CDlgFundCondition::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CDlgFundCondition::OnCloseButton()
{
    OnCancel();
}
