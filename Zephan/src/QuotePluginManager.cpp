/*
 * Keeps a list of server connections, sends requests through them and queues the answers. Init
 * builds the connections and has to run before Start, which otherwise finds nothing to connect.
 * Answers enter through AppendAnswer and leave, oldest first, through PopRespNode. A timer pings
 * authorised connections that have gone quiet. One lock guards the connection list, the
 * credentials and the request counter, another the answer queue. The connection lock must be
 * re-entrant, because Init and Start call Stop while holding it.
 */
#include <Zephan/QuotePluginManager.h>
#include <Zephan/QuotePluginCommnunication.h>
#include <Zephan/MmiHeart.h>
#include <Zephan/QuotePacket.h>
#include <Dornik/ProxyInfo.h>
#include <mmsystem.h>
#include <new>

CAbsQuotePluginManager* GetQuotePluginEngineObj()
{
    CQuotePluginManager* pManager = new (std::nothrow) CQuotePluginManager;
    if (pManager == nullptr)
        return nullptr;
    // Started once construction has finished, so a tick cannot meet a half-built object.
    pManager->StartTimer(CQuotePluginManager::HeartbeatTimerId, CQuotePluginManager::HeartbeatCheckMs);
    return pManager;
}

CQuotePluginManager::CQuotePluginManager()
    : m_nNextRequestId(1), m_nHeaderSwitch(1), m_nAutoReconnect(0), m_pNotify(nullptr), m_nStopping(0),
      m_nPushRecordForm(EPRF_Whole)
{
}

CQuotePluginManager::~CQuotePluginManager()
{
    // The heartbeat must be over before anything it uses goes away.
    StopTimer(HeartbeatTimerId);
    InterlockedExchange(&m_nStopping, 1);

    CArray<CQuotePluginCommnunication*> aDetached;
    {
        std::lock_guard<LockSingle> guard(m_lockCommnunications);
        for (INT_PTR i = m_aCommnunications.GetSize() - 1; i >= 0; --i)
        {
            if (m_aCommnunications[i] != nullptr)
                m_aCommnunications[i]->Disconnect();
        }
        DetachAll(aDetached);
    }
    // Outside the lock: a connect callback still running may be waiting for it.
    for (INT_PTR i = aDetached.GetSize() - 1; i >= 0; --i)
        delete aDetached[i];
    aDetached.RemoveAll();

    m_pNotify = nullptr;

    // Emptied after the connections are deleted, so that a node appended up to then is freed too.
    std::lock_guard<LockSingle> guard(m_lockRespNodes);
    for (INT_PTR i = 0; i < m_aRespNodes.GetSize(); ++i)
        delete m_aRespNodes[i];
    m_aRespNodes.RemoveAll();
}

// The caller must hold the connection lock and owns the pointers afterwards, which lets it delete
// them once the lock is released.
void CQuotePluginManager::DetachAll(CArray<CQuotePluginCommnunication*>& aDetached)
{
    aDetached.Copy(m_aCommnunications);
    m_aCommnunications.RemoveAll();
}

void CQuotePluginManager::FreeAll(CArray<CQuotePluginCommnunication*>& aDetached)
{
    for (INT_PTR i = 0; i < aDetached.GetSize(); ++i)
        delete aDetached[i];
    aDetached.RemoveAll();
}

// Replaces all connections and credentials but connects nothing; Start does that. With no servers
// or no proxy it returns early and the old connections stay as they are. The old ones are deleted
// after the lock is released, for the same reason as in the destructor.
void CQuotePluginManager::Init(CProxyInfo* pProxy, const CArray<_ServerInfo>& aServers, const CString& strUser,
                               const CString& strPassword)
{
    if (aServers.GetSize() == 0 || pProxy == nullptr)
        return;
    CArray<CQuotePluginCommnunication*> aOld;
    {
        std::lock_guard<LockSingle> guard(m_lockCommnunications);
        m_strUser = strUser;
        m_strPassword = strPassword;
        Stop();
        DetachAll(aOld);
        for (INT_PTR i = 0; i < aServers.GetSize(); ++i)
        {
            CQuotePluginCommnunication* pConnection =
                new (std::nothrow) CQuotePluginCommnunication(*this, aServers[i], *pProxy);
            if (pConnection != nullptr)
                m_aCommnunications.Add(pConnection);
        }
    }
    FreeAll(aOld);
}

// Disconnects everything first, so a repeated call reconnects. With bFirstOnly only the first
// entry is tried. The result is 1 even if a connection does not come up.
int CQuotePluginManager::Start(BOOL bFirstOnly)
{
    std::lock_guard<LockSingle> guard(m_lockCommnunications);
    Stop();
    for (INT_PTR i = 0; i < m_aCommnunications.GetSize(); ++i)
    {
        if (m_aCommnunications[i] != nullptr)
            m_aCommnunications[i]->Connect();
        if (bFirstOnly)
            break;
    }
    return 1;
}

int CQuotePluginManager::Stop()
{
    std::lock_guard<LockSingle> guard(m_lockCommnunications);
    for (INT_PTR i = 0; i < m_aCommnunications.GetSize(); ++i)
    {
        if (m_aCommnunications[i] != nullptr)
            m_aCommnunications[i]->Disconnect();
    }
    return 1;
}

// A server id of -1 takes the first connection in the list, whatever its state. False means that
// no connection matched or that Send returned -1.
bool CQuotePluginManager::SendReq(CMmiQuotePluginBase* pMessage, int nServerId)
{
    std::lock_guard<LockSingle> guard(m_lockCommnunications);
    CQuotePluginCommnunication* pTarget = nullptr;
    for (INT_PTR i = 0; i < m_aCommnunications.GetSize(); ++i)
    {
        CQuotePluginCommnunication* pConnection = m_aCommnunications[i];
        if (pConnection != nullptr && (nServerId == -1 || pConnection->m_nServerId == nServerId))
        {
            pTarget = pConnection;
            break;
        }
    }
    if (pTarget == nullptr)
        return false;
    return pTarget->Send(pMessage) != -1;
}

// The caller owns the returned node, since the destructor frees just the nodes still queued. Null
// means an empty queue.
CMmiQuotePluginRespNode* CQuotePluginManager::PopRespNode()
{
    std::lock_guard<LockSingle> guard(m_lockRespNodes);
    if (m_aRespNodes.GetSize() == 0)
        return nullptr;
    CMmiQuotePluginRespNode* pNode = m_aRespNodes[0];
    m_aRespNodes.RemoveAt(0);
    return pNode;
}

void CQuotePluginManager::AppendAnswer(CMmiQuotePluginRespNode* pNode)
{
    // The notifier runs with the lock held; it is re-entrant, so the notifier may pop here.
    std::lock_guard<LockSingle> guard(m_lockRespNodes);
    m_aRespNodes.Add(pNode);
    if (CAbsCQuotePluginManagerNotify* pNotify = m_pNotify)
        pNotify->OnQuoteResponse();
}

// Null is ignored, so a notifier can be replaced here but not removed.
void CQuotePluginManager::SetNotify(CAbsCQuotePluginManagerNotify* pNotify)
{
    if (pNotify != nullptr)
        m_pNotify = pNotify;
}

void CQuotePluginManager::Release()
{
    delete this;
}

void CQuotePluginManager::SetAutoReconnect(BOOL bAutoReconnect)
{
    InterlockedExchange(&m_nAutoReconnect, bAutoReconnect ? 1 : 0);
}

void CQuotePluginManager::SetPushRecordForm(E_PushRecordForm eForm)
{
    InterlockedExchange(&m_nPushRecordForm, eForm == EPRF_Compact ? EPRF_Compact : EPRF_Whole);
}

// The list borrows the pointers: the manager still owns them, and the next successful Init or the
// destructor deletes them.
void CQuotePluginManager::GetCommnunicationList(CArray<CAbsQuotePluginCommnunicationShow*>& aList)
{
    std::lock_guard<LockSingle> guard(m_lockCommnunications);
    aList.RemoveAll();
    for (INT_PTR i = 0; i < m_aCommnunications.GetSize(); ++i)
        aList.Add(m_aCommnunications[i]);
}

int CQuotePluginManager::NextRequestId()
{
    std::lock_guard<LockSingle> guard(m_lockCommnunications);
    return m_nNextRequestId++;
}

unsigned char CQuotePluginManager::PacketFlags() const
{
    return m_nHeaderSwitch == 1 ? QUOTE_FLAGS_REQUEST : 0;
}

// The signed difference survives the wrap of the 32-bit tick: now 5 and last 0xFFFFFFFB give 10
// ms. A slightly negative value, from data received after uNow was taken, is not quiet. A large
// negative one is, as after a silence of more than 2^31 ms.
bool CQuotePluginManager::IsQuiet(DWORD uNow, DWORD uLastRecv)
{
    const LONG nDiff = static_cast<LONG>(uNow - uLastRecv);
    return nDiff >= HeartbeatQuietMs || nDiff <= -HeartbeatQuietMs;
}

void CQuotePluginManager::OnXTimer(long nId)
{
    if (m_nStopping || nId != HeartbeatTimerId)
        return;
    CMmiHeartPing ping;
    std::lock_guard<LockSingle> guard(m_lockCommnunications);
    // Copied under the lock because Init changes both strings under it. One ping serves every
    // connection in this tick.
    ping.m_strUser = m_strUser;
    ping.m_strPassword = m_strPassword;
    const DWORD uNow = timeGetTime();
    for (INT_PTR i = 0; i < m_aCommnunications.GetSize(); ++i)
    {
        CQuotePluginCommnunication* pConnection = m_aCommnunications[i];
        if (pConnection == nullptr || pConnection->GetAuthState() != CQuotePluginCommnunication::AuthOk)
            continue;
        if (IsQuiet(uNow, pConnection->GetLastRecvTick()))
            pConnection->Send(&ping);
    }
}
