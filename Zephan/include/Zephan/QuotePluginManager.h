#pragma once
// The one implementation of the quote plug-in manager (see AbsQuotePluginManager.h).
//
// Locks: the connection lock serialises Init, Start, Stop, SendReq, GetCommnunicationList, the
// heartbeat and the freeing of connections, and guards the request-id counter; the answer-queue
// lock guards the queue. Both are re-entrant. Socket clients are never destroyed while the
// connection lock is held: their destructors wait for running callbacks, and a callback (a
// connect answered with SendReq) may be waiting for that lock.
#include <Zephan/ZephanApi.h>
#include <Zephan/AbsQuotePluginManager.h>
#include <Zephan/IQuoteConnectionOwner.h>
#include <share/Locks.h>
#include <share/XTimer.h>
#include <fw/Core.h>
#include <windows.h>

class CQuotePluginCommnunication;

class ZEPHAN_API CQuotePluginManager : public CAbsQuotePluginManager, public CXTimerAgent, public IQuoteConnectionOwner
{
public:
    enum { HeartbeatTimerId = 1, HeartbeatCheckMs = 8000, HeartbeatQuietMs = 20000 };

    CQuotePluginManager();

    void Init(CProxyInfo* pProxy, const CArray<_ServerInfo>& aServers, const CString& strUser,
              const CString& strPassword) override;
    int Start(BOOL bFirstOnly) override;
    int Stop() override;
    bool SendReq(CMmiQuotePluginBase* pMessage, int nServerId) override;
    CMmiQuotePluginRespNode* PopRespNode() override;
    void SetNotify(CAbsCQuotePluginManagerNotify* pNotify) override;
    void Release() override;
    void SetAutoReconnect(BOOL bAutoReconnect) override;
    void GetCommnunicationList(CArray<CAbsQuotePluginCommnunicationShow*>& aList) override;
    void SetPushRecordForm(E_PushRecordForm eForm) override;

    // The heartbeat check, on the multimedia-timer thread.
    void OnXTimer(long nId) override;

    virtual ~CQuotePluginManager();

    // True when a connection whose last data arrived at uLastRecv is quiet enough at uNow to
    // need a heartbeat: 20 s or more apart, in either direction (tick wrap-around included).
    static bool IsQuiet(DWORD uNow, DWORD uLastRecv);

    // IQuoteConnectionOwner, used by the connections
    int NextRequestId() override;
    unsigned char PacketFlags() const override;
    void AppendAnswer(CMmiQuotePluginRespNode* pNode) override;
    CAbsCQuotePluginManagerNotify* GetNotify() const override { return m_pNotify; }
    bool IsAutoReconnect() const override { return m_nAutoReconnect != 0; }
    E_PushRecordForm PushRecordForm() const override { return static_cast<E_PushRecordForm>(m_nPushRecordForm); }

    int m_nNextRequestId;
    int m_nHeaderSwitch;
    CString m_strUser;
    CString m_strPassword;
    CArray<CQuotePluginCommnunication*> m_aCommnunications;   // owned
    LockSingle m_lockCommnunications;
    CArray<CMmiQuotePluginRespNode*> m_aRespNodes;            // owned until popped, oldest first
    LockSingle m_lockRespNodes;
    volatile LONG m_nAutoReconnect;
    CAbsCQuotePluginManagerNotify* volatile m_pNotify;
    volatile LONG m_nStopping;
    volatile LONG m_nPushRecordForm;   // E_PushRecordForm, written with an interlocked exchange

private:
    CQuotePluginManager(const CQuotePluginManager&) = delete;
    CQuotePluginManager& operator=(const CQuotePluginManager&) = delete;

    // Takes the connections out of the list (under the lock) for freeing outside it.
    void DetachAll(CArray<CQuotePluginCommnunication*>& aDetached);
    static void FreeAll(CArray<CQuotePluginCommnunication*>& aDetached);
};
