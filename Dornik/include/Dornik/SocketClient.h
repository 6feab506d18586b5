#pragma once
// CSocketClient: one TCP connection to a server, run by an I/O thread of its own.
//
//   CSocketClient* client = new CSocketClient(notify);
//   client->Construct();
//   client->SetProxy(proxy);
//   client->ConnectServer(L"127.0.0.1", 9000);   // returns at once; the outcome is a callback
//   client->m_SendStream.Write(...);               // sent by the I/O thread as soon as it can
//
// Behaviour the callers rely on:
// - Callbacks run on the client's I/O thread only, never inside a call of the caller, one at a
//   time. A callback may call every operation of its own client, the destructor included.
// - Every ConnectServer that returns nonzero is answered by exactly one callback: OnConnect when
//   the link is up, OnClose when it could not be made (host unknown, refused, unreachable, no
//   answer within 15 seconds, a proxy kind other than direct) - unless DisConnect or the
//   destructor comes first.
// - ConnectServer returns 0 and starts nothing while a connect is pending (m_bConnecting set) or
//   before Construct. On a client whose link is up it drops that link first, without callback.
// - An established link ends in exactly one OnClose (peer close, reset, failed send or receive),
//   after the last OnReceive of the bytes that arrived before the end.
// - DisConnect drops the link or cancels a pending connect, and fires no callback: once it has
//   returned, the I/O thread decides on no further callback of that link. A callback already
//   running, or one the I/O thread had decided on just before (it may begin a moment after
//   DisConnect returns), is not waited for, so DisConnect may be called while holding a lock
//   that callbacks take; a caller that must ignore such a late callback checks its own state.
// - The destructor returns only when no callback of the client runs any more, and none runs
//   after it. It waits for a callback in progress on another thread: do not destroy a client
//   while holding a lock that its callbacks take. Called from inside a callback it returns at
//   once, and the I/O thread ends when that callback returns.
// - Send stream: appending (Write or Copy, no lock needed) wakes the I/O thread, which sends the
//   bytes at once while a link is up; while a connect is pending it keeps them for that link.
//   Bytes appended while there is neither a link nor a pending connect are discarded.
//   ConnectServer and DisConnect empty the send stream; a link's end discards what it had not
//   sent.
// - Receive stream: the I/O thread appends received bytes under the stream's lock, then calls
//   OnReceive; the caller removes what it has consumed (Skip/Read). It is emptied when a new
//   connect begins, not when a link ends.
// - The process's socket layer (WSAStartup) is started by the first constructed client and
//   stopped when the last one is destroyed.
#include <Dornik/DornikApi.h>
#include <Dornik/DataStream.h>
#include <Dornik/ProxyInfo.h>
#include <Dornik/SocketNotify.h>

class CSocketLink;

class DORNIK_API CSocketClient
{
public:
    explicit CSocketClient(CSocketNotify& notify);
    ~CSocketClient();

    // Creates the I/O thread; once per client. Nonzero on success (also when already done).
    BOOL Construct();

    // Proxy for the following connects (copied).
    void SetProxy(const CProxyInfo& proxy);

    // Starts connecting to host (name or address) and port; returns at once. See above.
    BOOL ConnectServer(const CString& host, long port);

    // Drops the link or cancels a pending connect, without callback. See above.
    void DisConnect();

    // True while a link is up (between OnConnect and its end or DisConnect).
    BOOL IsConnected() const;

    // Read directly by callers:
    CDataStream m_SendStream;        // appended bytes are sent
    CDataStream m_RecvStream;        // received bytes are appended
    volatile LONG m_bConnecting;     // set by ConnectServer until the connect's outcome or DisConnect
    volatile DWORD m_dwConnectTick;  // timeGetTime() when the link came up
    volatile DWORD m_dwLastRecvTick; // timeGetTime() of the last received bytes (the link's start before any)
    volatile LONG m_lSendBytes;      // bytes sent since Construct (wraps)
    volatile LONG m_lRecvBytes;      // bytes received since Construct (wraps)
    volatile LONG m_nLastError;      // WinSock error of the last failed connect or link end; 0 for a peer's close

private:
    CSocketClient(const CSocketClient&);
    CSocketClient& operator=(const CSocketClient&);

    friend class CSocketLink;
    CSocketNotify& m_notify;
    CSocketLink* m_pLink;
    CProxyInfo m_proxy;
};
