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

CString FailureText(const CString& message, const wchar_t* unread)
{
    return message.IsEmpty() ? CString(unread) : message;
}

} // namespace

template <class TResp>
void CHttpDataManager::Forward(TResp* resp, void (iHttpDataNotifyInterface::*slot)(TResp*), const T_Box& box)
{
    // The answer dies when the slot returns: the user-interface thread gets its own copy.
    std::shared_ptr<TResp> copy;
    if (resp != nullptr)
        copy = std::make_shared<TResp>(*resp);
    m_dispatcher.Post([this, copy, slot, box]() { Deliver(copy.get(), slot, box); });
}

template <class TResp>
void CHttpDataManager::Deliver(TResp* resp, void (iHttpDataNotifyInterface::*slot)(TResp*), const T_Box& box)
{
    ShowBox(box);
    std::vector<iHttpDataNotifyInterface*> listeners;
    {
        std::lock_guard<LockSingle> guard(m_lock);
        listeners = m_vecListener;
    }
    for (iHttpDataNotifyInterface* listener : listeners)
    {
        // A listener removed by an earlier one (or by a box's owner) is not called any more.
        if (listener != nullptr && IsListening(listener))
            (listener->*slot)(resp);
    }
}

void CHttpDataManager::OnGetValidCode(CRespGetValidCode* resp)
{
    AnswerArrived(100);
    if (resp == nullptr)
        return;
    {
        std::lock_guard<LockSingle> guard(m_lock);
        m_strValidCode = resp->result;
    }
    Forward(resp, &iHttpDataNotifyInterface::OnGetValidCode);
}

void CHttpDataManager::OnHeadToken(CRespHeadToken* resp)
{
    AnswerArrived(101);
    if (resp == nullptr)
        return;
    {
        std::lock_guard<LockSingle> guard(m_lock);
        m_strHeadToken = resp->result;
    }
    // Set here on the worker: start-up waits for it without pumping messages.
    m_bHeadTokenReceived.store(true);
    Forward(resp, &iHttpDataNotifyInterface::OnHeadToken);
}

void CHttpDataManager::OnUserLogIn(CRespUserLogIn* resp)
{
    AnswerArrived(102);
    if (resp == nullptr)
        return;
    {
        std::lock_guard<LockSingle> guard(m_lock);
        m_strLoginToken = resp->token;
        m_nLoginLevel = resp->level;
    }
    Forward(resp, &iHttpDataNotifyInterface::OnUserLogIn);
}

void CHttpDataManager::OnUserRights(CRespUserRights* resp)
{
    AnswerArrived(103);
    if (resp == nullptr)
        return;
    std::lock_guard<LockSingle> guard(m_lock);
    m_respUserRights = *resp;
}

void CHttpDataManager::OnRefreshToken(CRespRefreshToken* resp)
{
    AnswerArrived(104);
    T_Box box;
    if (resp != nullptr && resp->code == ConnectionLostCode)
    {
        box.text = ConnectionLostText;
        box.needsFrame = false;
    }
    Forward(resp, &iHttpDataNotifyInterface::OnRefreshToken, box);
}

void CHttpDataManager::OnUserLogOut(CRespUserLogOut* resp)
{
    AnswerArrived(105);
    Forward(resp, &iHttpDataNotifyInterface::OnUserLogOut);
    SetEvent(m_hLogoutAnswered);
}

void CHttpDataManager::OnQueryPrimaryFund(CRespQueryPrimaryFund* resp)
{
    AnswerArrived(106);
    Forward(resp, &iHttpDataNotifyInterface::OnQueryPrimaryFund);
}

void CHttpDataManager::OnQuerySubFund(CRespQuerySubFund* resp)
{
    AnswerArrived(107);
    Forward(resp, &iHttpDataNotifyInterface::OnQuerySubFund);
}

void CHttpDataManager::OnQueryHold(CRespQueryHold* resp)
{
    AnswerArrived(108);
    Forward(resp, &iHttpDataNotifyInterface::OnQueryHold);
}

void CHttpDataManager::OnQueryEntrust(CRespQueryEntrust* resp)
{
    AnswerArrived(109);
    Forward(resp, &iHttpDataNotifyInterface::OnQueryEntrust);
}

void CHttpDataManager::OnQueryDeal(CRespQueryDeal* resp)
{
    AnswerArrived(110);
    Forward(resp, &iHttpDataNotifyInterface::OnQueryDeal);
}

void CHttpDataManager::OnQueryCond(CRespQueryCond* resp)
{
    AnswerArrived(111);
    Forward(resp, &iHttpDataNotifyInterface::OnQueryCond);
}

void CHttpDataManager::OnQueryRiskRecord(CRespQueryRiskRecord* resp)
{
    AnswerArrived(112);
    Forward(resp, &iHttpDataNotifyInterface::OnQueryRiskRecord);
}

void CHttpDataManager::OnBuySellTrade(CRespBuySellTrade* resp)
{
    AnswerArrived(113);
    T_Box box;
    if (resp != nullptr && resp->code != 0)
        box.text = FailureText(resp->message, UnreadOrderText);
    Forward(resp, &iHttpDataNotifyInterface::OnBuySellTrade, box);
}

void CHttpDataManager::OnQueryFundCondition(CRespQueryFundCondition* resp)
{
    AnswerArrived(114);
    Forward(resp, &iHttpDataNotifyInterface::OnQueryFundCondition);
}

void CHttpDataManager::OnModifyHold(CRespModifyHold* resp)
{
    AnswerArrived(115);
    Forward(resp, &iHttpDataNotifyInterface::OnModifyHold);
}

void CHttpDataManager::OnCloseOrder(CRespCloseOrder* resp)
{
    AnswerArrived(116);
    T_Box box;
    if (resp != nullptr)
        box.text = resp->code != 0 ? resp->message : CString(CloseSucceededText);
    Forward(resp, &iHttpDataNotifyInterface::OnCloseOrder, box);
}

void CHttpDataManager::OnCancelOrder(CRespCancelOrder* resp)
{
    AnswerArrived(117);
    T_Box box;
    if (resp != nullptr && resp->code != 0)
        box.text = FailureText(resp->message, UnreadCancelText);
    Forward(resp, &iHttpDataNotifyInterface::OnCancelOrder, box);
}

void CHttpDataManager::OnMarketData(CRespMarketData* resp)
{
    AnswerArrived(118);
    // Only a successful answer replaces the cache: a failed one (a transport failure, a refusal)
    // would otherwise empty the price ticks and multipliers every window relies on.
    if (resp != nullptr && resp->code == 0)
    {
        std::shared_ptr<const CRespMarketData> rows = std::make_shared<const CRespMarketData>(*resp);
        std::lock_guard<LockSingle> guard(m_lock);
        m_pMarketData = std::move(rows);
    }
    Forward(resp, &iHttpDataNotifyInterface::OnMarketData);
}

void CHttpDataManager::OnQueryContracts(CRespQueryContracts* resp)
{
    AnswerArrived(119);
    if (resp == nullptr)
        return;
    {
        std::lock_guard<LockSingle> guard(m_lock);
        m_respContractList = *resp;
    }
    Forward(resp, &iHttpDataNotifyInterface::OnQueryContracts);
}

void CHttpDataManager::OnQueryTradeBill(CRespQueryTradeBill* resp)
{
    AnswerArrived(120);
    Forward(resp, &iHttpDataNotifyInterface::OnQueryTradeBill);
}

void CHttpDataManager::OnQueryCanOpenClose(CRespQueryCanOpenClose* resp)
{
    AnswerArrived(121);
    Forward(resp, &iHttpDataNotifyInterface::OnQueryCanOpenClose);
}
