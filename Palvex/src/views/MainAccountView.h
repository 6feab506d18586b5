#pragma once
// CMainAccountView (view type 2): the main accounts with their funds, queried every second
// (request 106). Selecting an account makes the sub-account view query that account's
// sub-accounts at once. An answer is shown only when it answers the query of the currency
// chosen now.
#include "views/AccountView.h"

#include <Orvane/ReqAccount.h>

class CMainAccountView : public CAccountView
{
    DECLARE_DYNCREATE(CMainAccountView)

public:
    CMainAccountView();

    // The selected main account's id: -1 before any selection, 0 when the selection is on no
    // account (the totals row, nothing).
    int GetSelectedAccountId() const { return m_nSelectedAccountId; }
    // Request 106 with the currency choice, always sent; nothing without a client.
    void QueryPrimaryFunds(int currencyChoice) { Query(currencyChoice, CHttpDataManager::AskedByOperator); }
    void Query(int currencyChoice, CHttpDataManager::E_Asker asker) override;
    // Request 106 as this view sends it with the currency choice.
    CReqQueryPrimaryFund MakeQuery(int currencyChoice) const;

    void OnQueryPrimaryFund(CRespQueryPrimaryFund* resp) override;

protected:
    const T_Ids& Ids() const override;
    const std::vector<T_GridColumn>& Columns() const override { return MainAccountColumns(); }
    std::vector<T_AccountRow> RowsOfNoAnswer() const override { return BuildMainAccountRows({}, false); }
    void OnSelectedAccountChanged() override;

private:
    int m_nSelectedAccountId = -1;
};
