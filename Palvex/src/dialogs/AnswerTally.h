#pragma once
// CAnswerTally: the listener that counts every answer of the query dialogs' request types for
// CRequestTurn, for the whole session (also while no dialog is open). A dialog calls Ensure
// before it registers itself, so the tally hears each answer before any dialog does.
#include "hub/HttpDataNotifyInterface.h"

class CHttpDataManager;

class CAnswerTally : public iHttpDataNotifyInterface
{
public:
    // Registers the one tally with the hub unless it is registered with that hub already.
    static void Ensure(CHttpDataManager& hub);

    void OnQueryRiskRecord(CRespQueryRiskRecord* resp) override;
    void OnQueryFundCondition(CRespQueryFundCondition* resp) override;
    void OnQueryTradeBill(CRespQueryTradeBill* resp) override;

private:
    CHttpDataManager* m_pHub = nullptr;
};
