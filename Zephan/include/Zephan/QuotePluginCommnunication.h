#pragma once
// One connection of the quote plug-in manager: its socket client, its link and authentication
// state, and the socket callbacks that unpack answers into the manager's queue. It reaches the
// manager only through IQuoteConnectionOwner.
#include <Zephan/ZephanApi.h>
#include <Zephan/AbsQuotePluginManager.h>
#include <Zephan/IQuoteConnectionOwner.h>
#include <Dornik/SocketNotify.h>
#include <fw/Core.h>
#include <windows.h>

class CSocketClient;
class CProxyInfo;

class ZEPHAN_API CQuotePluginCommnunication : public CAbsQuotePluginCommnunicationShow, public CSocketNotify
{
public:
    enum { AuthOk = 0, AuthNone = 2 };

    // Takes a copy of the proxy; creates and constructs the socket client (left null when that
    // fails: such a connection neither connects nor sends).
    CQuotePluginCommnunication(IQuoteConnectionOwner& manager, const _ServerInfo& server, const CProxyInfo& proxy);
    ~CQuotePluginCommnunication() override;

    // CAbsQuotePluginCommnunicationShow
    void GetServerState(CQuotePluginServerState& state) override;
    void GetConnectInfo(int& nConnected, CString& strHost, int& nPort, int& nConnectedSeconds) override;

    // CSocketNotify, on the socket library's thread
    void OnConnect() override;
    void OnReceive() override;
    void OnClose() override;

    // Packs the message onto the send stream; the request id, or -1 when the connection is down
    // (a connect is then started) or packing fails. Called with the manager's connection lock.
    int Send(const CMmiQuotePluginBase* pMessage);

    // Starts a connect unless the client is missing or one is pending; true when started.
    bool Connect();
    // Drops the link when connected; no callback follows.
    void Disconnect();

    bool IsConnected() const { return m_nConnected != 0; }
    int GetAuthState() const { return m_nAuthState; }
    // timeGetTime() of the last data received, or of the link's start; 0 without a client.
    DWORD GetLastRecvTick() const;

    int m_nServerId;
    CString m_strName;
    CString m_strHost;
    int m_nKind;
    int m_nPort;
    int m_anParam[4];
    int m_nFlag;
    CProxyInfo* m_pProxy;              // owned
    volatile LONG m_nConnected;
    CSocketClient* m_pSocketClient;    // owned
    int m_nConstant1;
    int m_nConstant2;
    int m_nConstant3;
    volatile LONG m_nAuthState;
    IQuoteConnectionOwner* m_pManager;

private:
    CQuotePluginCommnunication(const CQuotePluginCommnunication&) = delete;
    CQuotePluginCommnunication& operator=(const CQuotePluginCommnunication&) = delete;

    void QueueAnswer(CMmiQuotePluginBase* pMessage, int nRequestId);
};
