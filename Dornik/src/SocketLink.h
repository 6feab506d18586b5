#pragma once
// The I/O side of one CSocketClient: the thread, its wake-up event and the requests the
// caller's operations leave for it. Lives on the heap apart from the client, so that a client
// destroyed from inside one of its own callbacks can leave the thread to finish and free it.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <string>
#include <vector>

#include <Dornik/ProxyInfo.h>

class CSocketClient;
class CSocketNotify;

class CSocketLink
{
public:
    explicit CSocketLink(CSocketClient& client);
    ~CSocketLink();

    bool Start();
    bool IsStarted() const { return m_hThread != nullptr; }

    // Caller side (any thread, callbacks included).
    void SetProxy(const CProxyInfo& proxy);
    bool RequestConnect(const std::wstring& host, long port);
    void RequestDisconnect();
    // Ends the I/O thread. From another thread: waits until it has ended and returns true (the
    // caller then deletes the link). From the I/O thread itself: returns false; the thread
    // deletes the link once the running callback returns.
    bool Shutdown();

    bool IsConnected() const { return m_connected != 0; }
    HANDLE WakeHandle() const { return m_hWake; }

private:
    enum E_Event { EConnected, EReceived, EClosed };

    static unsigned __stdcall ThreadMain(void* arg);
    // The steps below that may run a callback return false when the I/O thread must stop at
    // once (the client is being destroyed): nothing of the client may be touched after that.
    void Run();
    bool TakeRequests();
    bool BeginConnect();
    bool TryNextAddress();
    bool Connected();
    bool OnSocketEvents();
    bool ReceiveAvailable(bool* ended, int* error, long* taken);
    bool SendPending();
    bool FailConnect(int error);
    bool EndLink(int error);
    void DiscardUnsent(bool always);
    void CloseSocket();
    void FreeAddresses();
    bool Dispatch(E_Event what);
    bool Stopping();

    CSocketClient* m_client;        // null once the client is gone (self-delete case)
    CSocketNotify* m_notify;
    CRITICAL_SECTION m_lock;        // guards the request fields below; never held in a callback
    HANDLE m_hWake;                 // auto-reset: requests and appended send bytes
    HANDLE m_hThread;
    DWORD m_threadId;
    bool m_stop;
    bool m_selfDelete;              // the client was destroyed from inside a callback
    volatile LONG m_wantedGen;      // bumped by every connect, disconnect and the shutdown
    bool m_connectWanted;
    std::wstring m_host;
    long m_port;
    CProxyInfo m_proxy;
    CProxyInfo m_connectProxy;
    volatile LONG m_connected;

    // I/O thread only.
    LONG m_linkGen;                 // the request generation the socket belongs to
    enum E_State { EIdle, EConnecting, EUp } m_state;
    SOCKET m_socket;
    WSAEVENT m_hSocketEvent;
    ADDRINFOW* m_addresses;
    ADDRINFOW* m_nextAddress;
    DWORD m_deadline;
    bool m_canWrite;
    std::wstring m_takenHost;
    long m_takenPort;
    bool m_takenDirect;
    int m_connectError;
    bool m_netAcquired;
    std::vector<char> m_buffer;
};
