/*
 * Passes three kinds of answer on to CRequestTurn under their request numbers. The one tally is a
 * function static, so it outlives the dialogs.
 */
#include "dialogs/AnswerTally.h"

#include "dialogs/RequestTurn.h"
#include "hub/HttpDataManager.h"

namespace
{
CAnswerTally& Tally()
{
    static CAnswerTally tally;
    return tally;
}
} // namespace

void CAnswerTally::Ensure(CHttpDataManager& hub)
{
    CAnswerTally& tally = Tally();
    // A second registration with the same hub would count each answer twice.
    if (tally.m_pHub == &hub)
        return;
    tally.m_pHub = &hub;
    hub.AddListener(&tally);
}

void CAnswerTally::OnQueryRiskRecord(CRespQueryRiskRecord*)
{
    CRequestTurn::Seen(112);
}

void CAnswerTally::OnQueryFundCondition(CRespQueryFundCondition*)
{
    CRequestTurn::Seen(114);
}

void CAnswerTally::OnQueryTradeBill(CRespQueryTradeBill*)
{
    CRequestTurn::Seen(120);
}
