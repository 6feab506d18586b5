#pragma once
// The quote plug-in manager as the application sees it: the manager interface, its callback
// interface, the read-only view of a connection, the server record, the status record and the
// queued answer node. GetQuotePluginEngineObj creates the one implementation.
#include <Zephan/ZephanApi.h>
#include <Zephan/MmiQuotePluginBase.h>
#include <Zephan/PushRecordForm.h>
#include <fw/Core.h>

class CProxyInfo;

// The server record the application fills, one per quote server.
struct ZEPHAN_API _ServerInfo
{
    _ServerInfo();

    int m_nKind;                 // copied into the connection and its status
    int m_nReserved;             // not read
    wchar_t m_szName[64];
    wchar_t m_szHost[64];        // with its terminator
    int m_nPort;
    int m_anParam[4];            // copied into the connection and its status
    wchar_t m_szNote[64];        // not read
    int m_nFlag;                 // copied; the application sets 1
};

// The status of one connection, filled by CAbsQuotePluginCommnunicationShow::GetServerState.
class ZEPHAN_API CQuotePluginServerState
{
public:
    CQuotePluginServerState();
    CQuotePluginServerState(const CQuotePluginServerState& other);
    ~CQuotePluginServerState();
    CQuotePluginServerState& operator=(const CQuotePluginServerState& other);

    int m_nConnected;
    int m_nAuthState;            // 0 authenticated, 2 not
    int m_nConnectedSeconds;     // 0 when not connected
    int m_nSendCount;            // the socket client's counters; 0 without a client
    int m_nRecvCount;
    int m_nConstant1;
    CString m_strUnused;
    CString m_strHost;
    int m_nServerId;
    int m_nKind;
    int m_nPort;
    int m_anParam[3];            // the record's first three ints of four
    int m_nFlag;
    int m_nParam4;               // the record's fourth int
    int m_nConstant2;
    int m_nConstant3;
};

// One queued answer. It owns its message: destroying the node destroys the message.
class ZEPHAN_API CMmiQuotePluginRespNode
{
public:
    CMmiQuotePluginRespNode();
    ~CMmiQuotePluginRespNode();

    CMmiQuotePluginBase* m_pMessage;
    int m_nRequestId;            // header request id of the answer; -1 until set
    int m_nServerId;             // the receiving connection's id; -1 until set
    unsigned long m_dwRecvTick;  // timeGetTime() at reception; 0 until set

private:
    CMmiQuotePluginRespNode(const CMmiQuotePluginRespNode&) = delete;
    CMmiQuotePluginRespNode& operator=(const CMmiQuotePluginRespNode&) = delete;
};

// The read-only view of one connection.
class ZEPHAN_API CAbsQuotePluginCommnunicationShow
{
public:
    virtual void GetServerState(CQuotePluginServerState& state) = 0;
    virtual void GetConnectInfo(int& nConnected, CString& strHost, int& nPort, int& nConnectedSeconds) = 0;
    virtual ~CAbsQuotePluginCommnunicationShow();
};

// The application's callbacks. They run on the socket library's thread. OnQuoteResponse runs
// while the manager holds its answer-queue lock; that lock is re-entrant, so PopRespNode may be
// called from inside it (and the application drains the queue there), but the callback must not
// wait for another thread that takes the same lock.
class ZEPHAN_API CAbsCQuotePluginManagerNotify
{
public:
    CAbsCQuotePluginManagerNotify();

    virtual void OnQuoteResponse() = 0;
    virtual void OnServerConnected(int nServerId) = 0;
    virtual void OnServerClosed(int nServerId) = 0;

protected:
    ~CAbsCQuotePluginManagerNotify();
};

// The quote plug-in manager. It has no virtual destructor: end it with Release.
class ZEPHAN_API CAbsQuotePluginManager
{
public:
    // Drops every old connection and makes one per record (nothing for an empty array). The
    // user and password are kept for heartbeat messages and never sent. proxy must not be null.
    virtual void Init(CProxyInfo* pProxy, const CArray<_ServerInfo>& aServers, const CString& strUser,
                      const CString& strPassword) = 0;
    // Stops, then starts connecting every idle connection (only the first when bFirstOnly).
    virtual int Start(BOOL bFirstOnly) = 0;
    // Disconnects every connected connection.
    virtual int Stop() = 0;
    // Packs the message onto the connection's send stream (server id -1: the first connection).
    // False when no connection matches, the connection is down (a connect is then started) or
    // packing fails. The caller keeps and frees the message.
    virtual bool SendReq(CMmiQuotePluginBase* pMessage, int nServerId) = 0;
    // The oldest queued answer (the caller then owns it), or null.
    virtual CMmiQuotePluginRespNode* PopRespNode() = 0;
    // Null is ignored.
    virtual void SetNotify(CAbsCQuotePluginManagerNotify* pNotify) = 0;
    // Destroys the manager, its connections and every queued answer.
    virtual void Release() = 0;
    virtual void SetAutoReconnect(BOOL bAutoReconnect) = 0;
    // Fills the array with every connection, in order; valid until the next Init or Release.
    virtual void GetCommnunicationList(CArray<CAbsQuotePluginCommnunicationShow*>& aList) = 0;
    // The form of the pushed prices unpacked from now on (PushRecordForm.h); EPRF_Whole until
    // set. May be called from any thread. An engine with one form only ignores it.
    virtual void SetPushRecordForm(E_PushRecordForm) {}

protected:
    ~CAbsQuotePluginManager() = default;
};

// Creates a quote plug-in manager (heartbeat check running, no notifier, no automatic
// reconnection), or returns null when memory is short.
ZEPHAN_API CAbsQuotePluginManager* GetQuotePluginEngineObj();
