/*
 * Sends the main accounts' fund query, shows its answer and passes a change of selection on to the
 * sub-account view. Query and OnQueryPrimaryFund both build the request with MakeQuery, so an
 * answer is compared with exactly what would be asked now, login token included.
 */
#include "views/MainAccountView.h"

#include "views/SubAccountView.h"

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

CReqQueryPrimaryFund CMainAccountView::MakeQuery(int currencyChoice) const
{
    CReqQueryPrimaryFund request;
    if (CHttpDataManager* hub = CHttpDataManager::GetInstance())
        request.m_token = hub->GetLoginToken();
    request.m_currencyType = currencyChoice;
    return request;
}

void CMainAccountView::Query(int currencyChoice, CHttpDataManager::E_Asker asker)
{
    CReqQueryPrimaryFund request = MakeQuery(currencyChoice);
    if (CHttpDataManager* hub = CHttpDataManager::GetInstance())
        hub->SendQuery(&request, asker);
}

void CMainAccountView::OnQueryPrimaryFund(CRespQueryPrimaryFund* resp)
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    CReqQueryPrimaryFund current = MakeQuery(GetCurrencyChoice());
    // An answer for the other currency choice is stale.
    if (resp == nullptr || hub == nullptr || !hub->IsAnswerTo(current))
        return;
    const bool hideFigures = hub->GetLoginLevel() == NoFiguresLevel;
    ShowRows(BuildMainAccountRows(resp->list, hideFigures));
}

void CMainAccountView::OnSelectedAccountChanged()
{
    const int former = m_nSelectedAccountId;
    // An empty key and a key without leading digits both give 0, the value for no account. The id
    // is stored before the sub-account view is called, so GetSelectedAccountId already returns the
    // new one there.
    m_nSelectedAccountId = GetSelectedKey().IsEmpty() ? 0 : _wtoi(GetSelectedKey());
    CSubAccountView* sub = dynamic_cast<CSubAccountView*>(FindView(EVTSubAccount));
    if (sub == nullptr)
        return;
    // Only a different id counts as a change, but the query below goes out either way, so
    // selecting the same account again refreshes its sub-accounts.
    if (m_nSelectedAccountId != former)
        sub->OnMainAccountChanged();
    sub->QuerySubFunds(sub->GetCurrencyChoice());
}
