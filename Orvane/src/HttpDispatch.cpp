// The worker's last step: one answer record per request type, filled by the type's parser (or
// marked as a transport failure), handed to the notifier slot of the type and destroyed.
#include "HttpNetWork.h"

namespace {

// The slot alone fixes Record. Where a parser name has two overloads, the record type taken from
// the slot selects the matching one, so a wrong pairing in the switch does not compile.
template <class Record>
void DeliverRecord(CHttpDataNotify* notifyer, void (CHttpDataNotify::*slot)(Record*), const CString* failure,
                   const char* text, void (*parse)(const char*, Record*))
{
    // The record lives only until this function returns, so a notifier that needs the data later
    // must copy it during the call.
    Record record;
    // Failure is tested before the parser because Process passes a null text with it, which must
    // not reach parse.
    if (failure)
    {
        record.code = -8888;
        record.message = *failure;
    }
    else if (parse)
    {
        parse(text, &record);
    }
    // Without a notifier the answer is still parsed, then dropped.
    if (notifyer)
        (notifyer->*slot)(&record);
}

} // namespace

// Runs on the worker thread, and so does the slot: the next queued request waits until the slot
// returns. A slot must not release the client, because Stop would wait for the very thread it runs
// on.
void CHttpNetWork::Deliver(const T_HttpReqItem& item, bool failed, const char* text)
{
    const CString failureText = item.description + L"發送數據失敗!";
    const CString* failure = failed ? &failureText : nullptr;
    // Read once, so the null test and the call in DeliverRecord use the same pointer.
    CHttpDataNotify* n = m_pNotifyer;
    typedef CHttpDataNotify N;
    switch (item.type)
    {
    case 100: DeliverRecord(n, &N::OnGetValidCode, failure, text, ParseRespGetValidCode); break;
    // A successful 101 brings the text as the service sent it; for the other types Process
    // decrypts it first.
    case 101: DeliverRecord(n, &N::OnHeadToken, failure, text, ParseRespGetValidCode); break;
    case 102: DeliverRecord(n, &N::OnUserLogIn, failure, text, ParseRespUserLogIn); break;
    case 103: DeliverRecord(n, &N::OnUserRights, failure, text, ParseRespUserRights); break;
    case 104: DeliverRecord(n, &N::OnRefreshToken, failure, text, ParseRespRefreshToken); break;
    case 105: DeliverRecord(n, &N::OnUserLogOut, failure, text, ParseRespRefreshToken); break;
    case 106: DeliverRecord(n, &N::OnQueryPrimaryFund, failure, text, ParseRespQueryPrimaryFund); break;
    case 107: DeliverRecord(n, &N::OnQuerySubFund, failure, text, ParseRespQuerySubFund); break;
    case 108: DeliverRecord(n, &N::OnQueryHold, failure, text, ParseRespQueryHold); break;
    case 109: DeliverRecord(n, &N::OnQueryEntrust, failure, text, ParseRespQueryEntrust); break;
    case 110: DeliverRecord(n, &N::OnQueryDeal, failure, text, ParseRespQueryDeal); break;
    case 111: DeliverRecord(n, &N::OnQueryCond, failure, text, ParseRespQueryCond); break;
    case 112: DeliverRecord(n, &N::OnQueryRiskRecord, failure, text, ParseRespQueryRiskRecord); break;
    case 113: DeliverRecord(n, &N::OnBuySellTrade, failure, text, ParseRespBuySellTrade); break;
    case 114: DeliverRecord(n, &N::OnQueryFundCondition, failure, text, ParseRespQueryFundCondition); break;
    // 115 and 116 have no parser: a delivered answer keeps its initial state.
    case 115: DeliverRecord<CRespModifyHold>(n, &N::OnModifyHold, failure, text, nullptr); break;
    // The record type is written out because a bare nullptr gives the compiler no function type to
    // match against the parser parameter.
    case 116: DeliverRecord<CRespCloseOrder>(n, &N::OnCloseOrder, failure, text, nullptr); break;
    case 117: DeliverRecord(n, &N::OnCancelOrder, failure, text, ParseRespCancelOrder); break;
    case 118: DeliverRecord(n, &N::OnMarketData, failure, text, ParseRespMarketData); break;
    case 119: DeliverRecord(n, &N::OnQueryContracts, failure, text, ParseRespQueryContracts); break;
    case 120: DeliverRecord(n, &N::OnQueryTradeBill, failure, text, ParseRespQueryTradeBill); break;
    case 121: DeliverRecord(n, &N::OnQueryCanOpenClose, failure, text, ParseRespQueryCanOpenClose); break;
    default: break;  // any other type is sent, but nothing is created or called
    }
}
