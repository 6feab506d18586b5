// The answer slots of CHttpDataManager: each does the manager's own work on the client's worker
// thread, then forwards a copy of the answer to the user-interface thread.
#include "hub/HttpDataManager.h"

#include <share/Locks.h>
#include <mutex>

namespace
{

const wchar_t ConnectionLostText[] = L"监控端与服务器连接中断，请关闭程序，重新登陆！";
const wchar_t CloseSucceededText[] = L"平仓成功!";
// A failed order or cancel whose answer could not be read carries no text of its own; shown
// as nothing, it would look like a success (which shows nothing either).
const wchar_t UnreadOrderText[] = L"委托结果未知，请查看当日委托!";
const wchar_t UnreadCancelText[] = L"撤单结果未知，请查看当日委托!";
const int ConnectionLostCode = -9999;

// The kinds the windows ask again on timers: a newer answer to the same question makes an
// undelivered one worthless.
bool IsRefreshedKind(int reqType)
{
    switch (reqType)
    {
    case 104: // token refresh
    case 106: // main accounts
    case 107: // sub-accounts
    case 108: // the books
    case 109:
    case 110:
    case 111:
    case 118: // market data
        return true;
    default:
        return false;
    }
}

CString FailureText(const CString& message, const wchar_t* unread)
{
    return message.IsEmpty() ? CString(unread) : message;
}

} // namespace

template <class TResp>
void CHttpDataManager::Forward(int reqType, TResp* resp, void (iHttpDataNotifyInterface::*slot)(TResp*), const T_Box& box)
{
    // The answer dies when the slot returns: the user-interface thread gets its own copy.
    std::shared_ptr<TResp> copy;
    if (resp != nullptr)
        copy = std::make_shared<TResp>(*resp);
    std::lock_guard<LockSingle> guard(m_lock);
    // Paired and posted under one lock: once IsWaiting says no, the answer is queued.
    const T_Question question = TakeQuestionLocked(reqType);
    const std::string replaces = question.known && IsRefreshedKind(reqType) ? std::to_string(reqType) + "?" + question.body
                                                                              : std::string();
    m_dispatcher.Post([this, question, copy, slot, box]() { Deliver(question, copy.get(), slot, box); }, replaces);
}

template <class TResp>
void CHttpDataManager::Deliver(const T_Question& question, TResp* resp, void (iHttpDataNotifyInterface::*slot)(TResp*),
                               const T_Box& box)
{
    ShowBox(box);
    std::vector<iHttpDataNotifyInterface*> listeners;
    {
        std::lock_guard<LockSingle> guard(m_lock);
        listeners = m_vecListener;
    }
    const T_Question* outer = m_pDelivering;
    m_pDelivering = &question;
    for (iHttpDataNotifyInterface* listener : listeners)
    {
        // A listener removed by an earlier one (or by a box's owner) is not called any more.
        if (listener != nullptr && IsListening(listener))
            (listener->*slot)(resp);
    }
    m_pDelivering = outer;
}

void CHttpDataManager::OnGetValidCode(CRespGetValidCode* resp)
{
    if (resp == nullptr)
    {
        AnswerDropped(100);
        return;
    }
    {
        std::lock_guard<LockSingle> guard(m_lock);
        m_strValidCode = resp->result;
    }
    Forward(100, resp, &iHttpDataNotifyInterface::OnGetValidCode);
}

void CHttpDataManager::OnHeadToken(CRespHeadToken* resp)
{
    if (resp == nullptr)
    {
        AnswerDropped(101);
        return;
    }
    {
        std::lock_guard<LockSingle> guard(m_lock);
        m_strHeadToken = resp->result;
    }
    // Set here on the worker: start-up waits for it without pumping messages.
    m_bHeadTokenReceived.store(true);
    if (m_hHeadTokenReceived != nullptr)
        SetEvent(m_hHeadTokenReceived);
    Forward(101, resp, &iHttpDataNotifyInterface::OnHeadToken);
}

void CHttpDataManager::OnUserLogIn(CRespUserLogIn* resp)
{
    if (resp == nullptr)
    {
        AnswerDropped(102);
        return;
    }
    {
        std::lock_guard<LockSingle> guard(m_lock);
        m_strLoginToken = resp->token;
        m_nLoginLevel = resp->level;
    }
    Forward(102, resp, &iHttpDataNotifyInterface::OnUserLogIn);
}

void CHttpDataManager::OnUserRights(CRespUserRights* resp)
{
    // The rights are the manager's own: no listener hears them.
    std::lock_guard<LockSingle> guard(m_lock);
    TakeQuestionLocked(103);
    if (resp != nullptr)
        m_respUserRights = *resp;
}

void CHttpDataManager::OnRefreshToken(CRespRefreshToken* resp)
{
    T_Box box;
    if (resp != nullptr && resp->code == ConnectionLostCode)
    {
        box.text = ConnectionLostText;
        box.needsFrame = false;
    }
    Forward(104, resp, &iHttpDataNotifyInterface::OnRefreshToken, box);
}

void CHttpDataManager::OnUserLogOut(CRespUserLogOut* resp)
{
    Forward(105, resp, &iHttpDataNotifyInterface::OnUserLogOut);
    SetEvent(m_hLogoutAnswered);
}

void CHttpDataManager::OnQueryPrimaryFund(CRespQueryPrimaryFund* resp)
{
    Forward(106, resp, &iHttpDataNotifyInterface::OnQueryPrimaryFund);
}

void CHttpDataManager::OnQuerySubFund(CRespQuerySubFund* resp)
{
    Forward(107, resp, &iHttpDataNotifyInterface::OnQuerySubFund);
}

void CHttpDataManager::OnQueryHold(CRespQueryHold* resp)
{
    Forward(108, resp, &iHttpDataNotifyInterface::OnQueryHold);
}

void CHttpDataManager::OnQueryEntrust(CRespQueryEntrust* resp)
{
    Forward(109, resp, &iHttpDataNotifyInterface::OnQueryEntrust);
}

void CHttpDataManager::OnQueryDeal(CRespQueryDeal* resp)
{
    Forward(110, resp, &iHttpDataNotifyInterface::OnQueryDeal);
}

void CHttpDataManager::OnQueryCond(CRespQueryCond* resp)
{
    Forward(111, resp, &iHttpDataNotifyInterface::OnQueryCond);
}

void CHttpDataManager::OnQueryRiskRecord(CRespQueryRiskRecord* resp)
{
    Forward(112, resp, &iHttpDataNotifyInterface::OnQueryRiskRecord);
}

void CHttpDataManager::OnBuySellTrade(CRespBuySellTrade* resp)
{
    T_Box box;
    if (resp != nullptr && resp->code != 0)
        box.text = FailureText(resp->message, UnreadOrderText);
    Forward(113, resp, &iHttpDataNotifyInterface::OnBuySellTrade, box);
}

void CHttpDataManager::OnQueryFundCondition(CRespQueryFundCondition* resp)
{
    Forward(114, resp, &iHttpDataNotifyInterface::OnQueryFundCondition);
}

void CHttpDataManager::OnModifyHold(CRespModifyHold* resp)
{
    Forward(115, resp, &iHttpDataNotifyInterface::OnModifyHold);
}

void CHttpDataManager::OnCloseOrder(CRespCloseOrder* resp)
{
    T_Box box;
    if (resp != nullptr)
        box.text = resp->code != 0 ? resp->message : CString(CloseSucceededText);
    Forward(116, resp, &iHttpDataNotifyInterface::OnCloseOrder, box);
}

void CHttpDataManager::OnCancelOrder(CRespCancelOrder* resp)
{
    T_Box box;
    if (resp != nullptr && resp->code != 0)
        box.text = FailureText(resp->message, UnreadCancelText);
    Forward(117, resp, &iHttpDataNotifyInterface::OnCancelOrder, box);
}

void CHttpDataManager::OnMarketData(CRespMarketData* resp)
{
    // Only a successful answer replaces the cache: a failed one (a transport failure, a refusal)
    // would otherwise empty the price ticks and multipliers every window relies on.
    if (resp != nullptr && resp->code == 0)
    {
        std::shared_ptr<const CRespMarketData> rows = std::make_shared<const CRespMarketData>(*resp);
        std::lock_guard<LockSingle> guard(m_lock);
        m_pMarketData = std::move(rows);
    }
    Forward(118, resp, &iHttpDataNotifyInterface::OnMarketData);
}

void CHttpDataManager::OnQueryContracts(CRespQueryContracts* resp)
{
    if (resp == nullptr)
    {
        AnswerDropped(119);
        return;
    }
    {
        std::lock_guard<LockSingle> guard(m_lock);
        m_respContractList = *resp;
    }
    Forward(119, resp, &iHttpDataNotifyInterface::OnQueryContracts);
}

void CHttpDataManager::OnQueryTradeBill(CRespQueryTradeBill* resp)
{
    Forward(120, resp, &iHttpDataNotifyInterface::OnQueryTradeBill);
}

void CHttpDataManager::OnQueryCanOpenClose(CRespQueryCanOpenClose* resp)
{
    Forward(121, resp, &iHttpDataNotifyInterface::OnQueryCanOpenClose);
}
