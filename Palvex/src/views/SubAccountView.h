#pragma once
// CSubAccountView (view type 3): the sub-accounts of the main account selected in the
// main-account view, queried every second (request 107). The selected sub-account is the one
// the frame's dialogs and the trade view act on; it is followed by its number, so a reordered
// answer never moves it to another account. An answer is shown only when it answers the query of
// the main account and currency chosen now.
#include "views/AccountView.h"

#include <Orvane/ReqAccount.h>

class CSubAccountView : public CAccountView
{
    DECLARE_DYNCREATE(CSubAccountView)

public:
    CSubAccountView();

    // Request 107 for the main account selected in the main-account view, always sent; nothing
    // while no main account was ever selected or without a client.
    void QuerySubFunds(int currencyChoice) { Query(currencyChoice, CHttpDataManager::AskedByOperator); }
    void Query(int currencyChoice, CHttpDataManager::E_Asker asker) override;
    // Request 107 as this view sends it with the currency choice: for the selected main account,
    // for every sub-account (0, what the frame's first query asks) before any selection.
    CReqQuerySubFund MakeQuery(int currencyChoice) const;

    // The selected sub-account's row of the last answer, or null. Valid until the next answer.
    T_SubFund* GetSelectedSubFund();

    void OnQuerySubFund(CRespQuerySubFund* resp) override;
    // Another main account was chosen: its former sub-accounts are neither shown nor selected
    // until the answer for the new one comes.
    void OnMainAccountChanged();

protected:
    const T_Ids& Ids() const override;
    const std::vector<T_GridColumn>& Columns() const override { return SubAccountColumns(); }
    std::vector<T_AccountRow> RowsOfNoAnswer() const override { return BuildSubAccountRows({}); }
    void OnSelectedAccountChanged() override;

private:
    std::vector<T_SubFund> m_funds;
};
