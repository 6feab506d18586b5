/*
 * Runs one connection to a quote server: it opens the link, packs and sends requests, and turns
 * received bytes into answers queued at the manager. The socket client calls back into OnConnect,
 * OnReceive and OnClose, which keep the connected and authenticated states. Those states are
 * changed with interlocked exchanges. Send works only while connected; otherwise it merely starts
 * a connect. A stream that can't be unpacked ends the link, and OnClose then reconnects if the
 * manager asks for that.
 */
#include <Zephan/QuotePluginCommnunication.h>
#include <Zephan/QuotePacket.h>
#include <Zephan/MmiAuth.h>
#include <Zephan/MmiError.h>
#include <Dornik/SocketClient.h>
#include <Dornik/ProxyInfo.h>
#include <mmsystem.h>
#include <new>

CQuotePluginCommnunication::CQuotePluginCommnunication(IQuoteConnectionOwner& manager, const _ServerInfo& server,
                                                       const CProxyInfo& proxy)
    : m_nServerId(1), m_strName(server.m_szName), m_nKind(server.m_nKind), m_nPort(server.m_nPort),
      m_anParam{server.m_anParam[0], server.m_anParam[1], server.m_anParam[2], server.m_anParam[3]},
      m_nFlag(server.m_nFlag), m_pProxy(nullptr), m_nConnected(0), m_pSocketClient(nullptr), m_nConstant1(0),
      m_nConstant2(0), m_nConstant3(-1), m_nAuthState(AuthNone), m_pManager(&manager)
{
    // The record's host is a fixed buffer: take at most its 64 units, terminated or not.
    int nHost = 0;
    while (nHost < 64 && server.m_szHost[nHost] != L'\0')
        ++nHost;
    m_strHost = CString(server.m_szHost, nHost);

    // Neither allocation throws. Without the proxy copy Connect skips SetProxy; without a socket
    // client Connect returns false and Send returns -1.
    m_pProxy = new (std::nothrow) CProxyInfo(proxy);
    CSocketClient* pClient = new (std::nothrow) CSocketClient(*this);
    if (pClient != nullptr && !pClient->Construct())
    {
        delete pClient;
        pClient = nullptr;
    }
    m_pSocketClient = pClient;
}

// The socket client goes first, while the members that its callbacks use still exist.
CQuotePluginCommnunication::~CQuotePluginCommnunication()
{
    // Waits for a callback of this connection that may still run on the socket thread.
    delete m_pSocketClient;
    m_pSocketClient = nullptr;
    delete m_pProxy;
    m_pProxy = nullptr;
}

// Refuses while an attempt is already under way. The proxy is handed over anew before each
// attempt.
bool CQuotePluginCommnunication::Connect()
{
    if (m_pSocketClient == nullptr || m_pSocketClient->m_bConnecting)
        return false;
    if (m_pProxy != nullptr)
        m_pSocketClient->SetProxy(*m_pProxy);
    return m_pSocketClient->ConnectServer(m_strHost, m_nPort) != FALSE;
}

void CQuotePluginCommnunication::Disconnect()
{
    // The exchange returns the old value, so of several callers only the one that finds the link
    // up closes it, and a repeated call does nothing.
    if (InterlockedExchange(&m_nConnected, 0) != 0)
    {
        InterlockedExchange(&m_nAuthState, AuthNone);
        if (m_pSocketClient != nullptr)
            m_pSocketClient->DisConnect();
    }
}

DWORD CQuotePluginCommnunication::GetLastRecvTick() const
{
    return m_pSocketClient != nullptr ? m_pSocketClient->m_dwLastRecvTick : 0;
}

// Returns the request id, by which the caller can match the answer, or -1. A message sent while
// unconnected is not kept: the call starts a connect and the caller has to send again.
int CQuotePluginCommnunication::Send(const CMmiQuotePluginBase* pMessage)
{
    if (m_pSocketClient == nullptr)
        return -1;
    if (!m_nConnected)
    {
        Connect();
        return -1;
    }
    // The id is used up even when packing then fails.
    const int nRequestId = m_pManager->NextRequestId();
    CDataStream packet;
    if (!PackQuoteRequest(nRequestId, pMessage, m_pManager->PacketFlags(), packet))
        return -1;
    if (!m_pSocketClient->m_SendStream.Copy(packet))
        return -1;
    // At this point the packet has been handed to the send stream; the id doesn't mean that the
    // server has received it.
    return nRequestId;
}

void CQuotePluginCommnunication::GetServerState(CQuotePluginServerState& state)
{
    state.m_nConnected = m_nConnected ? 1 : 0;
    state.m_nAuthState = m_nAuthState;
    state.m_nConnectedSeconds = 0;
    state.m_nSendCount = 0;
    state.m_nRecvCount = 0;
    if (m_pSocketClient != nullptr)
    {
        // Unsigned tick subtraction stays right when the millisecond counter wraps to 0. A
        // difference of 12500 gives 12 seconds.
        if (state.m_nConnected)
            state.m_nConnectedSeconds = static_cast<int>((timeGetTime() - m_pSocketClient->m_dwConnectTick) / 1000);
        state.m_nSendCount = m_pSocketClient->m_lSendBytes;
        state.m_nRecvCount = m_pSocketClient->m_lRecvBytes;
    }
    state.m_nConstant1 = m_nConstant1;
    state.m_strUnused.Empty();
    state.m_strHost = m_strHost;
    state.m_nServerId = m_nServerId;
    state.m_nKind = m_nKind;
    state.m_nPort = m_nPort;
    // The state record holds the first three parameters as an array and the fourth in a member of
    // its own.
    for (int i = 0; i < 3; ++i)
        state.m_anParam[i] = m_anParam[i];
    state.m_nFlag = m_nFlag;
    state.m_nParam4 = m_anParam[3];
    state.m_nConstant2 = m_nConstant2;
    state.m_nConstant3 = m_nConstant3;
}

void CQuotePluginCommnunication::GetConnectInfo(int& nConnected, CString& strHost, int& nPort, int& nConnectedSeconds)
{
    CQuotePluginServerState state;
    GetServerState(state);
    nConnected = state.m_nConnected;
    strHost = state.m_strHost;
    nPort = state.m_nPort;
    nConnectedSeconds = state.m_nConnectedSeconds;
}

void CQuotePluginCommnunication::OnConnect()
{
    // Connected before the notifier hears of it, so that it can send from inside the call.
    InterlockedExchange(&m_nConnected, 1);
    if (CAbsCQuotePluginManagerNotify* pNotify = m_pManager->GetNotify())
        pNotify->OnServerConnected(m_nServerId);
}

// Both states are cleared before the notifier is called, so it already sees the link as down.
void CQuotePluginCommnunication::OnClose()
{
    InterlockedExchange(&m_nConnected, 0);
    InterlockedExchange(&m_nAuthState, AuthNone);
    if (CAbsCQuotePluginManagerNotify* pNotify = m_pManager->GetNotify())
        pNotify->OnServerClosed(m_nServerId);

    // A connect that came up while the notifier ran belongs to a link that is gone.
    Disconnect();
    if (m_pManager->IsAutoReconnect())
        Connect();
}

// Takes ownership of pMessage: it goes to the manager inside the node, or is deleted here if no
// node can be allocated.
void CQuotePluginCommnunication::QueueAnswer(CMmiQuotePluginBase* pMessage, int nRequestId)
{
    CMmiQuotePluginRespNode* pNode = new (std::nothrow) CMmiQuotePluginRespNode;
    if (pNode == nullptr)
    {
        delete pMessage;
        return;
    }
    pNode->m_pMessage = pMessage;
    pNode->m_nRequestId = nRequestId;
    pNode->m_nServerId = m_nServerId;
    pNode->m_dwRecvTick = timeGetTime();
    m_pManager->AppendAnswer(pNode);
}

void CQuotePluginCommnunication::OnReceive()
{
    if (m_pSocketClient == nullptr)
        return;
    CDataStream& stream = m_pSocketClient->m_RecvStream;
    stream.Lock();
    const long nUnread = stream.m_lDataLen;
    stream.UnLock();
    if (nUnread <= 0)
        return;

    // Read once, so that all packets of this pass are unpacked in the same form.
    const E_PushRecordForm ePushForm = m_pManager->PushRecordForm();
    bool bError = false;
    for (;;)
    {
        CMmiQuotePluginBase* pMessage = nullptr;
        int nRequestId = -1;
        bool bSkipped = false;
        // The lock covers just the unpacking, so it isn't held while an answer is queued.
        stream.Lock();
        const int nUsed = UnpackQuotePacket(reinterpret_cast<const unsigned char*>(stream.m_pData),
                                            static_cast<int>(stream.m_lDataLen), pMessage, nRequestId, bSkipped, ePushForm);
        stream.UnLock();
        // Zero means that no whole packet is there yet. The bytes stay in the stream for the next
        // call, and the loop exists because one call may find several packets.
        if (nUsed == 0)
            break;
        if (nUsed < 0)
        {
            bError = true;
            break;
        }
        // The bytes leave the stream before the message is handled, or the next round would unpack
        // the same packet again.
        if (!stream.Skip(nUsed))
        {
            delete pMessage;
            bError = true;
            break;
        }
        if (bSkipped || pMessage == nullptr)
            continue;

        if (pMessage->m_nType == EMMT_RespAuth)
        {
            // Any authentication answer authenticates the connection, whatever its values: the
            // protocol gives their meaning nowhere, and servers that answer success with a
            // non-zero value exist. A refusal comes as an error answer (30, 31) or a close.
            InterlockedExchange(&m_nAuthState, AuthOk);
        }
        else if (pMessage->m_nType == EMMT_RespError)
        {
            // The answer is stamped with this connection's server id. Just the two authentication
            // errors reset the state; other errors leave it as it was.
            CMmiRespError* pError = static_cast<CMmiRespError*>(pMessage);
            pError->m_nServerId = m_nServerId;
            if (pError->m_nErrorCode == QUOTE_ERROR_NOT_AUTHENTICATED || pError->m_nErrorCode == QUOTE_ERROR_AUTH_FAILED)
                InterlockedExchange(&m_nAuthState, AuthNone);
        }
        // Authentication and error answers are queued like the rest, after the state has been
        // updated.
        QueueAnswer(pMessage, nRequestId);
    }

    if (bError)
    {
        // Disconnect clears the states and closes the socket; OnClose then informs the notifier
        // and reconnects if wanted.
        Disconnect();
        OnClose();
    }
}
