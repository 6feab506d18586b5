/*
 * Sends requests through one HTTP client and pairs its answers with the questions asked.
 * SendWithToken and SendPeriodic meet in SendLocked, which fills in the head token and session
 * key, queues the request and appends its body to m_mapWaiting; an answer takes the oldest entry
 * of its type from there. m_lock guards the client pointer, the waiting questions, the listeners
 * and the session values, and the getters copy under it. A client is released outside that lock,
 * because the release waits for a worker that may need it.
 */
#include "hub/HttpDataManager.h"

#include <share/Locks.h>
#include <mutex>

#include <fw/MessageBox.h>

#include <algorithm>

namespace
{

CString& DefaultServer()
{
    static CString s_url;
    return s_url;
}

// The body a request is sent with: what tells two questions of one type apart (account, filter).
std::string BodyOf(CReqDataBase& req)
{
    std::string body;
    req.PackSendDataFomat(body);
    return body;
}

// The service's keys of the three rights, letter for letter as it spells them.
const wchar_t* RightKey(int right)
{
    switch (right)
    {
    case CHttpDataManager::RightModifyHold:
        return L"monitor:modify:hold";
    case CHttpDataManager::RightOpenHold:
        return L"monitor:open:hold";
    case CHttpDataManager::RightCloseHold:
        return L"monitor:colose:hold";
    default:
        return nullptr;
    }
}

} // namespace

CHttpDataManager* CHttpDataManager::GetInstance()
{
    // Created on first use and never destroyed: the client's worker may call it until the
    // process ends.
    static CHttpDataManager* s_pInstance = [] {
        CHttpDataManager* manager = new CHttpDataManager;
        manager->Open(DefaultServer());
        return manager;
    }();
    return s_pInstance;
}

// Takes effect only before the first GetInstance, which reads the address once to open the client.
void CHttpDataManager::SetDefaultServer(const CString& baseUrl)
{
    DefaultServer() = baseUrl;
}

// Both events are manual-reset and start unsignalled, so a signal stays set for a thread that
// begins to wait late.
CHttpDataManager::CHttpDataManager()
    : m_hHeadTokenReceived(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      m_hLogoutAnswered(CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
}

// The event handles are closed last, after both clients have been released and can no longer call
// back.
CHttpDataManager::~CHttpDataManager()
{
    Release();
    // Its worker may still call this manager: it is waited for before the manager goes.
    if (m_pSetAsideClient != nullptr)
        m_pSetAsideClient->Release();
    if (m_hLogoutAnswered != nullptr)
        CloseHandle(m_hLogoutAnswered);
    if (m_hHeadTokenReceived != nullptr)
        CloseHandle(m_hHeadTokenReceived);
}

bool CHttpDataManager::Open(const CString& baseUrl)
{
    CHttpReqClient* client = CreateHttpDataClient();
    if (client == nullptr)
        return false;
    // The notifier is set before the first request can go out.
    client->SetNotifyer(this);
    client->SetServer(baseUrl);
    // A client in use goes first: its answers (the one in hand included) pair with its requests.
    Release();
    // Until the new client is stored here, sends find no client and return false.
    std::lock_guard<LockSingle> guard(m_lock);
    m_pClient = client;
    return true;
}

void CHttpDataManager::Release()
{
    CHttpReqClient* client = nullptr;
    {
        std::lock_guard<LockSingle> guard(m_lock);
        client = m_pClient;
        // Cleared under the lock, so new sends fail from here on and a second Release finds
        // nothing to release twice.
        m_pClient = nullptr;
    }
    // Outside the lock: releasing waits for the answer in hand, whose slot takes the lock.
    if (client == nullptr)
        return;
    client->Release();
    // Requests still queued are never answered.
    std::lock_guard<LockSingle> guard(m_lock);
    m_mapWaiting.clear();
}

void CHttpDataManager::AddListener(iHttpDataNotifyInterface* listener)
{
    if (listener == nullptr)
        return;
    std::lock_guard<LockSingle> guard(m_lock);
    // A listener is held once however often it is added, so one RemoveListener is enough.
    if (std::find(m_vecListener.begin(), m_vecListener.end(), listener) == m_vecListener.end())
        m_vecListener.push_back(listener);
}

void CHttpDataManager::RemoveListener(iHttpDataNotifyInterface* listener)
{
    std::lock_guard<LockSingle> guard(m_lock);
    auto found = std::find(m_vecListener.begin(), m_vecListener.end(), listener);
    if (found != m_vecListener.end())
        m_vecListener.erase(found);
}

bool CHttpDataManager::IsListening(iHttpDataNotifyInterface* listener) const
{
    std::lock_guard<LockSingle> guard(m_lock);
    return std::find(m_vecListener.begin(), m_vecListener.end(), listener) != m_vecListener.end();
}

bool CHttpDataManager::SendWithToken(CReqDataBase* req)
{
    if (req == nullptr)
        return false;
    std::lock_guard<LockSingle> guard(m_lock);
    return SendLocked(*req);
}

bool CHttpDataManager::SendPeriodic(CReqDataBase* req)
{
    if (req == nullptr)
        return false;
    std::lock_guard<LockSingle> guard(m_lock);
    // The check and the send share one lock, so two threads cannot both find the question absent
    // and queue it twice. While an equal question waits, the new one is dropped and false
    // returned.
    if (IsWaitingLocked(req->m_reqType, BodyOf(*req)))
        return false;
    return SendLocked(*req);
}

bool CHttpDataManager::SendQuery(CReqDataBase* req, E_Asker asker)
{
    // A timer's question is skipped while the same one is unanswered; one from another asker is
    // sent even then.
    return asker == AskedByTimer ? SendPeriodic(req) : SendWithToken(req);
}

bool CHttpDataManager::SendLocked(CReqDataBase& req)
{
    if (m_pClient == nullptr)
        return false;
    // Written into the caller's request before queuing, because the client's copy is taken in
    // SendRequest.
    req.m_headToken = m_strHeadToken;
    req.m_key = m_strSessionKey;
    // Queuing only copies the request; the worker never waits for this lock while sending.
    if (m_pClient->SendRequest(&req) == 0)
        return false;
    // Remembered under the same lock as the queuing, so the order is the client's.
    m_mapWaiting[req.m_reqType].push_back(BodyOf(req));
    return true;
}

bool CHttpDataManager::IsWaiting(CReqDataBase& req) const
{
    const std::string body = BodyOf(req);
    std::lock_guard<LockSingle> guard(m_lock);
    return IsWaitingLocked(req.m_reqType, body);
}

bool CHttpDataManager::IsWaitingLocked(int reqType, const std::string& body) const
{
    auto found = m_mapWaiting.find(reqType);
    return found != m_mapWaiting.end() && std::find(found->second.begin(), found->second.end(), body) != found->second.end();
}

// Questions of one type are answered in the order they were queued. With bodies A and B waiting,
// the first answer takes A and the next takes B. When nothing of the type waits, the result has
// known left unset and carries no body.
CHttpDataManager::T_Question CHttpDataManager::TakeQuestionLocked(int reqType)
{
    T_Question question;
    question.type = reqType;
    auto found = m_mapWaiting.find(reqType);
    if (found != m_mapWaiting.end() && !found->second.empty())
    {
        question.known = true;
        question.body = std::move(found->second.front());
        found->second.pop_front();
    }
    return question;
}

// An answer that is not delivered must still use up its question. Otherwise, with A and B waiting
// and A's answer dropped, B's answer would be paired with A.
void CHttpDataManager::AnswerDropped(int reqType)
{
    std::lock_guard<LockSingle> guard(m_lock);
    TakeQuestionLocked(reqType);
}

bool CHttpDataManager::IsAnswerTo(CReqDataBase& req) const
{
    // With no delivery under way, or one whose question is unknown, there is nothing to compare,
    // so the answer is accepted.
    if (m_pDelivering == nullptr || !m_pDelivering->known)
        return true;
    return m_pDelivering->type == req.m_reqType && m_pDelivering->body == BodyOf(req);
}

bool CHttpDataManager::LogoutAndRelease(DWORD waitMs)
{
    // Reset before sending, so that the signal of an earlier logout cannot count as the answer to
    // this one.
    ResetEvent(m_hLogoutAnswered);
    CReqUserLogOut logout;
    logout.m_token = GetLoginToken();
    bool answered = false;
    // The lock is not held during the wait, so the worker can take it to handle the answer. If the
    // request cannot be queued, there is no wait at all.
    if (SendWithToken(&logout))
        answered = WaitForSingleObject(m_hLogoutAnswered, waitMs) == WAIT_OBJECT_0;
    if (answered)
    {
        Release();
        return true;
    }
    std::lock_guard<LockSingle> guard(m_lock);
    // Without an answer the client is not released here, since that could block on its worker
    // beyond waitMs. It is set aside for the destructor, and later sends return false. There is
    // room for one such client: if the place is taken, the current one stays in use.
    if (m_pSetAsideClient == nullptr)
    {
        m_pSetAsideClient = m_pClient;
        m_pClient = nullptr;
    }
    return false;
}

void CHttpDataManager::SetSessionKey(const std::string& key)
{
    std::lock_guard<LockSingle> guard(m_lock);
    m_strSessionKey = key;
}

std::string CHttpDataManager::GetSessionKey() const
{
    std::lock_guard<LockSingle> guard(m_lock);
    return m_strSessionKey;
}

CString CHttpDataManager::GetHeadToken() const
{
    std::lock_guard<LockSingle> guard(m_lock);
    return m_strHeadToken;
}

bool CHttpDataManager::WaitHeadTokenReceived(DWORD timeoutMs) const
{
    if (IsHeadTokenReceived())
        return true;
    if (m_hHeadTokenReceived != nullptr)
        return WaitForSingleObject(m_hHeadTokenReceived, timeoutMs) == WAIT_OBJECT_0;
    // No event could be made: look at the flag in short steps instead.
    const DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32 ms.
    while (GetTickCount() - start < timeoutMs)
    {
        Sleep(10);
        if (IsHeadTokenReceived())
            return true;
    }
    // One last look, since the time may be up before the loop has run even once.
    return IsHeadTokenReceived();
}

CString CHttpDataManager::GetLoginToken() const
{
    std::lock_guard<LockSingle> guard(m_lock);
    return m_strLoginToken;
}

int CHttpDataManager::GetLoginLevel() const
{
    std::lock_guard<LockSingle> guard(m_lock);
    return m_nLoginLevel;
}

CString CHttpDataManager::GetValidCode() const
{
    std::lock_guard<LockSingle> guard(m_lock);
    return m_strValidCode;
}

CRespMarketData CHttpDataManager::GetMarketData() const
{
    // The copy is made outside the lock; the shared pointer keeps the data alive until it is
    // finished.
    return *GetMarketDataShared();
}

std::shared_ptr<const CRespMarketData> CHttpDataManager::GetMarketDataShared() const
{
    std::lock_guard<LockSingle> guard(m_lock);
    return m_pMarketData;
}

CRespUserRights CHttpDataManager::GetUserRights() const
{
    std::lock_guard<LockSingle> guard(m_lock);
    return m_respUserRights;
}

CRespQueryContracts CHttpDataManager::GetContractList() const
{
    std::lock_guard<LockSingle> guard(m_lock);
    return m_respContractList;
}

// False for a number without a key and while no rights are stored. The comparison is
// case-sensitive, so the key must match the service's spelling exactly.
bool CHttpDataManager::HasRight(int right) const
{
    const wchar_t* key = RightKey(right);
    if (key == nullptr)
        return false;
    const CRespUserRights rights = GetUserRights();
    for (const T_UserRight& row : rights.rightList)
    {
        if (row.value == key)
            return true;
    }
    return false;
}

void CHttpDataManager::SetFrameWnd(HWND hWnd)
{
    std::lock_guard<LockSingle> guard(m_lock);
    m_hWndFrame = hWnd;
}

HWND CHttpDataManager::GetFrameWnd() const
{
    std::lock_guard<LockSingle> guard(m_lock);
    return m_hWndFrame;
}

void CHttpDataManager::ShowBox(const T_Box& box)
{
    if (box.text.IsEmpty())
        return;
    // GetFrameWnd gives the lock back before the box opens, so other threads are not held up while
    // it is on screen. Without a frame, a box that needs one is dropped and others appear with no
    // owner.
    const HWND owner = GetFrameWnd();
    if (box.needsFrame && owner == nullptr)
        return;
    AfxShowMessageBox(owner, box.text, L"提示", MB_OK);
}
