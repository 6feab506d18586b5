#include "views/MainAccountView.h"

#include "hub/HttpDataManager.h"
#include "views/SubAccountView.h"

#include <Orvane/ReqAccount.h>

IMPLEMENT_DYNCREATE(CMainAccountView, CAccountView)

namespace
{
// The login level that may see accounts but no figures.
const int NoFiguresLevel = 3;
} // namespace

CMainAccountView::CMainAccountView()
{
    m_eViewType = EVTMainAccount;
}

const CAccountView::T_Ids& CMainAccountView::Ids() const
{
    static const T_Ids ids = {6000, 6001, 6005, 6010, 6011, 6012, 6030, 10001, L"主账号", L"主账号", 25};
    return ids;
}

void CMainAccountView::QueryPrimaryFunds(int currencyChoice)
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    if (hub == nullptr)
        return;
    CReqQueryPrimaryFund request;
    request.m_token = hub->GetLoginToken();
    request.m_currencyType = currencyChoice;
    hub->SendPeriodic(&request);
}

void CMainAccountView::OnQueryPrimaryFund(CRespQueryPrimaryFund* resp)
{
    if (resp == nullptr)
        return;
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    const bool hideFigures = hub != nullptr && hub->GetLoginLevel() == NoFiguresLevel;
    ShowRows(BuildMainAccountRows(resp->list, hideFigures));
}

void CMainAccountView::OnSelectedAccountChanged()
{
    m_nSelectedAccountId = GetSelectedKey().IsEmpty() ? 0 : _wtoi(GetSelectedKey());
    if (CSubAccountView* sub = dynamic_cast<CSubAccountView*>(FindView(EVTSubAccount)))
        sub->QuerySubFunds(sub->GetCurrencyChoice());
}
