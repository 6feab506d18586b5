/*
 * Ties the sub-account list to the main account chosen in another view. A query is built from the
 * login token, the currency choice and that view's selected id. When an answer comes, the same
 * query is built again and must still match before the list is copied into m_funds and turned into
 * rows. A changed or cleared selection is passed on to the trade view.
 */
#include "views/SubAccountView.h"

#include "views/MainAccountView.h"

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

CReqQuerySubFund CSubAccountView::MakeQuery(int currencyChoice) const
{
    CReqQuerySubFund request;
    if (CHttpDataManager* hub = CHttpDataManager::GetInstance())
        request.m_token = hub->GetLoginToken();
    request.m_currencyType = currencyChoice;
    const CMainAccountView* main = dynamic_cast<const CMainAccountView*>(FindView(EVTMainAccount));
    // Ids of 0 and below become 0, so the query can be built before a selection exists.
    request.m_accountId = main != nullptr && main->GetSelectedAccountId() > 0 ? main->GetSelectedAccountId() : 0;
    return request;
}

void CSubAccountView::Query(int currencyChoice, CHttpDataManager::E_Asker asker)
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    const CMainAccountView* main = dynamic_cast<const CMainAccountView*>(FindView(EVTMainAccount));
    // Only -1 stops the sending here; an id of 0 goes out as account 0.
    if (hub == nullptr || main == nullptr || main->GetSelectedAccountId() == -1)
        return;
    CReqQuerySubFund request = MakeQuery(currencyChoice);
    hub->SendQuery(&request, asker);
}

T_SubFund* CSubAccountView::GetSelectedSubFund()
{
    if (!::IsWindow(GetGrid().GetSafeHwnd()) || GetSelectedKey().IsEmpty())
        return nullptr;
    // The result points into m_funds, so a change of main account, which clears the list, ends its
    // life as a new answer does.
    for (T_SubFund& fund : m_funds)
    {
        if (fund.account == GetSelectedKey())
            return &fund;
    }
    return nullptr;
}

void CSubAccountView::OnQuerySubFund(CRespQuerySubFund* resp)
{
    CHttpDataManager* hub = CHttpDataManager::GetInstance();
    CReqQuerySubFund current = MakeQuery(GetCurrencyChoice());
    // An answer for another main account or currency is stale.
    if (resp == nullptr || hub == nullptr || !hub->IsAnswerTo(current))
        return;
    m_funds = resp->list;
    ShowRows(BuildSubAccountRows(m_funds));
}

void CSubAccountView::OnMainAccountChanged()
{
    m_funds.clear();
    ShowNoAccounts();
}

void CSubAccountView::OnSelectedAccountChanged()
{
    // A selection cleared (nothing, the totals row, an account gone) is told too: the books of
    // the former sub-account go at once.
    if (CBaseView* trade = FindView(EVTTrade))
        trade->OnSubAccountSelected();
}
