#include "views/SubAccountView.h"

#include "hub/HttpDataManager.h"
#include "views/MainAccountView.h"

#include <Orvane/ReqAccount.h>

IMPLEMENT_DYNCREATE(CSubAccountView, CAccountView)

CSubAccountView::CSubAccountView()
{
    m_eViewType = EVTSubAccount;
}

const CAccountView::T_Ids& CSubAccountView::Ids() const
{
    static const T_Ids ids = {7000, 7001, 7005, 7010, 7011, 7012, 7030, 10010, L"子账号", L"子账号", 0};
    return ids;
}

void CSubAccountView::QuerySubFunds(int currencyChoice)
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    CMainAccountView* main = dynamic_cast<CMainAccountView*>(FindView(EVTMainAccount));
    if (hub == nullptr || main == nullptr || main->GetSelectedAccountId() == -1)
        return;
    CReqQuerySubFund request;
    request.m_token = hub->GetLoginToken();
    request.m_currencyType = currencyChoice;
    request.m_accountId = main->GetSelectedAccountId();
    hub->SendPeriodic(&request);
}

T_SubFund* CSubAccountView::GetSelectedSubFund()
{
    if (!::IsWindow(GetGrid().GetSafeHwnd()) || GetSelectedKey().IsEmpty())
        return nullptr;
    for (T_SubFund& fund : m_funds)
    {
        if (fund.account == GetSelectedKey())
            return &fund;
    }
    return nullptr;
}

void CSubAccountView::OnQuerySubFund(CRespQuerySubFund* resp)
{
    if (resp == nullptr)
        return;
    m_funds = resp->list;
    ShowRows(BuildSubAccountRows(m_funds));
}

void CSubAccountView::OnSelectedAccountChanged()
{
    if (GetSelectedSubFund() == nullptr)
        return;
    if (CBaseView* trade = FindView(EVTTrade))
        trade->OnSubAccountSelected();
}
