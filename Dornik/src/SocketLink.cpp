/*
 * Runs one TCP connection on its own thread. Callers store a request under m_lock, raise
 * m_wantedGen and set the wake event; the thread takes the request, copies the number into
 * m_linkGen and goes from idle through connecting to up. While the two numbers differ, the socket
 * belongs to an outdated request, and its callbacks, received bytes and sends are held back.
 * Callbacks go out through Dispatch with m_lock released. As a callback may destroy the client, a
 * false result passes up to Run, which then leaves its loop without using the client again.
 */
#include "SocketLink.h"

#include <mmsystem.h>
#include <process.h>
#include <stdio.h>

#include <Dornik/SocketClient.h>

#include "CriticalHold.h"
#include "NetStartup.h"

namespace
{
const DWORD kConnectLimitMs = 15000;
const int kChunk = 64 * 1024;
// Bytes taken from the socket before the receiver hears of them; more stays for the next round.
const long kReceiveRound = 1024 * 1024;
}

CSocketLink::CSocketLink(CSocketClient& client)
    : m_client(&client), m_notify(&client.m_notify), m_hWake(nullptr), m_hThread(nullptr),
      m_threadId(0), m_stop(false), m_selfDelete(false), m_wantedGen(0), m_connectWanted(false),
      m_port(0), m_connected(0), m_linkGen(0), m_state(EIdle), m_socket(INVALID_SOCKET),
      m_hSocketEvent(WSA_INVALID_EVENT), m_addresses(nullptr), m_nextAddress(nullptr),
      m_deadline(0), m_canWrite(false), m_takenPort(0), m_takenDirect(true), m_connectError(0),
      m_netAcquired(false)
{
    InitializeCriticalSection(&m_lock);
    m_hWake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
}

// Runs once the thread has ended, or as the thread's own last step. The socket goes before the
// event it is tied to, and WinSock is released last because the calls above need it.
CSocketLink::~CSocketLink()
{
    CloseSocket();
    FreeAddresses();
    if (m_hSocketEvent != WSA_INVALID_EVENT)
        WSACloseEvent(m_hSocketEvent);
    if (m_hWake)
        CloseHandle(m_hWake);
    if (m_hThread)
        CloseHandle(m_hThread);
    DeleteCriticalSection(&m_lock);
    if (m_netAcquired)
        DornikNetRelease();
}

bool CSocketLink::Start()
{
    if (m_hThread)
        return true;
    if (!m_hWake)
        return false;
    if (!m_netAcquired && !(m_netAcquired = DornikNetAcquire()))
        return false;
    if (m_hSocketEvent == WSA_INVALID_EVENT && (m_hSocketEvent = WSACreateEvent()) == WSA_INVALID_EVENT)
        return false;
    m_buffer.resize(kChunk);
    unsigned id = 0;
    // Created suspended so that m_hThread and m_threadId are stored before the thread can run a
    // callback; Shutdown compares the id to learn whether it was called from one.
    HANDLE thread = reinterpret_cast<HANDLE>(
        _beginthreadex(nullptr, 0, &CSocketLink::ThreadMain, this, CREATE_SUSPENDED, &id));
    if (!thread)
        return false;
    m_hThread = thread;
    m_threadId = id;
    ResumeThread(thread);
    return true;
}

// ---------------------------------------------------------------- caller side

void CSocketLink::SetProxy(const CProxyInfo& proxy)
{
    CCriticalHold hold(m_lock);
    m_proxy = proxy;
}

bool CSocketLink::RequestConnect(const std::wstring& host, long port)
{
    {
        CCriticalHold hold(m_lock);
        if (m_stop || !m_hThread || m_client->m_bConnecting)
            return false;
        // Raising the number outdates the current link at once, before the thread has woken to
        // close it.
        InterlockedIncrement(&m_wantedGen);
        m_connectWanted = true;
        m_host = host;
        m_port = port;
        // A snapshot, so a later SetProxy affects only later connects.
        m_connectProxy = m_proxy;
        // Set under the same lock as the new number. Dispatch compares the numbers under that
        // lock, so the end of an older link cannot clear the flag of this connect.
        InterlockedExchange(&m_client->m_bConnecting, 1);
        InterlockedExchange(&m_connected, 0);
    }
    // Nothing meant for an earlier link goes to the new one.
    m_client->m_SendStream.Clear();
    SetEvent(m_hWake);
    return true;
}

void CSocketLink::RequestDisconnect()
{
    {
        CCriticalHold hold(m_lock);
        if (m_stop)
            return;
        // A new number without m_connectWanted makes TakeRequests close the socket and start
        // nothing.
        InterlockedIncrement(&m_wantedGen);
        m_connectWanted = false;
        InterlockedExchange(&m_client->m_bConnecting, 0);
        InterlockedExchange(&m_connected, 0);
    }
    m_client->m_SendStream.Clear();
    SetEvent(m_hWake);
}

bool CSocketLink::Shutdown()
{
    bool onThread;
    {
        CCriticalHold hold(m_lock);
        m_stop = true;
        m_connectWanted = false;
        InterlockedIncrement(&m_wantedGen);
        onThread = m_hThread && GetCurrentThreadId() == m_threadId;
        if (onThread)
        {
            m_selfDelete = true;
            // The client's memory goes away once its destructor returns, while the link lives on
            // until its thread has unwound.
            m_client = nullptr;
            m_notify = nullptr;
        }
    }
    if (!m_hThread)
        return true;
    SetEvent(m_hWake);
    if (onThread)
        return false;
    WaitForSingleObject(m_hThread, INFINITE);
    return true;
}

// ---------------------------------------------------------------- I/O thread

unsigned __stdcall CSocketLink::ThreadMain(void* arg)
{
    CSocketLink* link = static_cast<CSocketLink*>(arg);
    link->Run();
    // Run returns only once it has seen the stop under the lock, and with it this flag. When
    // the client was destroyed from a callback nobody waits for this thread: it frees the link.
    if (link->m_selfDelete)
        delete link;
    return 0;
}

bool CSocketLink::Stopping()
{
    CCriticalHold hold(m_lock);
    return m_stop;
}

void CSocketLink::Run()
{
    for (;;)
    {
        if (Stopping())
            break;
        if (!TakeRequests())
            break;
        // Requests and appended bytes share one auto-reset event, and several signals can merge
        // into one, so each round looks for both before it waits.
        if (m_state == EUp && !SendPending())
            break;
        // The wake event comes first because the wait reports the lowest signalled index, which
        // puts requests ahead of socket events.
        HANDLE handles[2] = { m_hWake, m_hSocketEvent };
        const DWORD count = m_socket != INVALID_SOCKET ? 2 : 1;
        DWORD timeout = INFINITE;
        if (m_state == EConnecting)
        {
            // The signed difference survives the wrap of timeGetTime: a deadline of 5 with the
            // clock at 0xFFFFFFF0 gives 21 ms left.
            const LONG left = static_cast<LONG>(m_deadline - timeGetTime());
            timeout = left > 0 ? static_cast<DWORD>(left) : 0;
        }
        const DWORD woken = WaitForMultipleObjects(count, handles, FALSE, timeout);
        if (Stopping())
            break;
        // A wake-up through m_hWake needs no branch, as the next round takes the request or sends
        // the bytes.
        if (woken == WAIT_TIMEOUT && m_state == EConnecting)
        {
            if (!FailConnect(WSAETIMEDOUT))
                break;
        }
        else if (woken == WAIT_OBJECT_0 + 1)
        {
            if (!OnSocketEvents())
                break;
        }
        else if (woken == WAIT_FAILED)
        {
            // Keeps a wait that fails repeatedly from spinning.
            Sleep(10);
        }
    }
    // Both calls use only the link's own members, so they work after the client is gone.
    CloseSocket();
    FreeAddresses();
}

bool CSocketLink::TakeRequests()
{
    bool changed = false;
    bool connect = false;
    {
        CCriticalHold hold(m_lock);
        if (m_wantedGen != m_linkGen)
        {
            changed = true;
            // Requests made since the last round collapse into the newest. With m_linkGen at 3, a
            // connect (4) followed by a disconnect (5) is seen as 5 with nothing wanted, so no
            // connect starts.
            m_linkGen = m_wantedGen;
            if (m_connectWanted)
            {
                connect = true;
                m_connectWanted = false;
                // Copied into fields of the I/O thread, so the connect can use them without the
                // lock.
                m_takenHost = m_host;
                m_takenPort = m_port;
                m_takenDirect = m_connectProxy.IsDirect();
            }
        }
    }
    if (changed)
    {
        // The earlier link or connect ends without a callback.
        CloseSocket();
        FreeAddresses();
        m_state = EIdle;
    }
    if (connect)
        return BeginConnect();
    if (m_state == EIdle)
        DiscardUnsent(false);
    return true;
}

bool CSocketLink::BeginConnect()
{
    m_client->m_RecvStream.Clear();
    m_state = EConnecting;
    // Set once, before the name lookup, so all addresses of the host share the same time limit.
    m_deadline = timeGetTime() + kConnectLimitMs;
    m_connectError = WSAECONNREFUSED;
    if (!m_takenDirect)
        return FailConnect(WSAEOPNOTSUPP);
    if (m_takenHost.empty())
        return FailConnect(WSAHOST_NOT_FOUND);
    if (m_takenPort <= 0 || m_takenPort > 65535)
        return FailConnect(WSAEADDRNOTAVAIL);
    wchar_t port[16];
    _snwprintf(port, 16, L"%ld", m_takenPort);
    port[15] = 0;
    ADDRINFOW hints = {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    const int rc = GetAddrInfoW(m_takenHost.c_str(), port, &hints, &m_addresses);
    if (rc != 0 || !m_addresses)
    {
        // Leaves FreeAddresses nothing to free after a failed lookup.
        m_addresses = nullptr;
        return FailConnect(rc ? rc : WSAHOST_NOT_FOUND);
    }
    m_nextAddress = m_addresses;
    return TryNextAddress();
}

// Starts a connect to the next address of the host; when none is left the connect has failed.
bool CSocketLink::TryNextAddress()
{
    while (m_nextAddress)
    {
        ADDRINFOW* address = m_nextAddress;
        // Advanced before the attempt, so a failure here or a later one reported by FD_CONNECT
        // continues with the following address.
        m_nextAddress = address->ai_next;
        CloseSocket();
        SOCKET s = socket(address->ai_family, address->ai_socktype, address->ai_protocol);
        if (s == INVALID_SOCKET)
        {
            m_connectError = WSAGetLastError();
            continue;
        }
        // Selecting events also makes the socket non-blocking. It is done before connect so that
        // the outcome, which normally arrives later as FD_CONNECT, is not missed.
        if (WSAEventSelect(s, m_hSocketEvent, FD_CONNECT | FD_READ | FD_WRITE | FD_CLOSE) != 0)
        {
            m_connectError = WSAGetLastError();
            closesocket(s);
            continue;
        }
        m_socket = s;
        if (connect(s, address->ai_addr, static_cast<int>(address->ai_addrlen)) == 0)
            return Connected();
        const int error = WSAGetLastError();
        if (error == WSAEWOULDBLOCK)
            return true;
        // The last failure is the one reported: if the first address is unreachable and the second
        // refuses, m_nLastError tells of the refusal.
        m_connectError = error;
    }
    return FailConnect(m_connectError);
}

bool CSocketLink::Connected()
{
    FreeAddresses();
    m_state = EUp;
    // A fresh connection can take data, so sending need not wait for the first FD_WRITE.
    m_canWrite = true;
    BOOL noDelay = TRUE;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof(noDelay));
    if (!Dispatch(EConnected))
        return false;
    // Sends what was appended while the connect was pending or inside OnConnect.
    return m_state != EUp || SendPending();
}

bool CSocketLink::OnSocketEvents()
{
    if (m_socket == INVALID_SOCKET)
    {
        WSAResetEvent(m_hSocketEvent);
        return true;
    }
    WSANETWORKEVENTS events = {};
    // Fetches the recorded events, clears them and resets the event object in one call, so an
    // event that arrives afterwards signals again.
    if (WSAEnumNetworkEvents(m_socket, m_hSocketEvent, &events) != 0)
    {
        const int error = WSAGetLastError();
        return m_state == EUp ? EndLink(error) : FailConnect(error);
    }
    if (m_state == EConnecting)
    {
        if (!(events.lNetworkEvents & FD_CONNECT))
            return true;
        const int error = events.iErrorCode[FD_CONNECT_BIT];
        if (error != 0)
        {
            m_connectError = error;
            return TryNextAddress();
        }
        if (!Connected())
            return false;
        // Connected also sends, and a failed send may already have ended the link.
        if (m_state != EUp)
            return true;
    }
    if (m_state != EUp)
        return true;
    // WinSock posts FD_WRITE when room returns after a send that would have blocked; the next
    // round of Run then resumes sending.
    if (events.lNetworkEvents & FD_WRITE)
        m_canWrite = true;
    bool ended = false;
    int error = 0;
    if (events.lNetworkEvents & FD_READ)
    {
        long taken = 0;
        if (!ReceiveAvailable(&ended, &error, &taken))
            return false;
        if (m_state != EUp)
            return true;
    }
    if ((events.lNetworkEvents & FD_CLOSE) && !ended)
    {
        // Everything the peer sent before its close is delivered before the close itself.
        long taken = 1;
        // FD_CLOSE is not posted again, so reading repeats until a round takes nothing; taken
        // starts at 1 just to enter the loop.
        while (!ended && taken > 0)
        {
            if (!ReceiveAvailable(&ended, &error, &taken))
                return false;
            if (m_state != EUp)
                return true;
        }
        ended = true;
        // An error from recv takes precedence over the close code, which is 0 for an orderly
        // close.
        if (!error)
            error = events.iErrorCode[FD_CLOSE_BIT];
    }
    if (ended)
        return EndLink(error);
    return true;
}

bool CSocketLink::ReceiveAvailable(bool* ended, int* error, long* taken)
{
    long total = 0;
    bool lost = false;
    // Full chunks of 64 KiB reach the 1 MiB limit after 16 reads, followed by one OnReceive. What
    // remains is not forgotten, since recv makes WinSock post FD_READ again while data is waiting.
    while (total < kReceiveRound)
    {
        const int n = recv(m_socket, m_buffer.data(), kChunk, 0);
        if (n > 0)
        {
            CDataStream& stream = m_client->m_RecvStream;
            stream.Lock();
            // Once the caller has dropped the link, its bytes are still read from the socket but
            // no longer appended.
            if (m_wantedGen == m_linkGen &&
                stream.Write(reinterpret_cast<const signed char*>(m_buffer.data()), n) != n)
                lost = true;
            stream.UnLock();
            if (lost)
            {
                // The receiver cannot take more: the link ends rather than lose bytes silently.
                *ended = true;
                *error = WSAENOBUFS;
                break;
            }
            total += n;
            continue;
        }
        if (n == 0)
        {
            *ended = true;
            break;
        }
        const int e = WSAGetLastError();
        if (e != WSAEWOULDBLOCK)
        {
            *ended = true;
            *error = e;
        }
        break;
    }
    *taken = total;
    // Without new bytes there is no OnReceive; an end found here is left to the caller to report.
    if (total == 0)
        return true;
    InterlockedExchangeAdd(&m_client->m_lRecvBytes, total);
    m_client->m_dwLastRecvTick = timeGetTime();
    return Dispatch(EReceived);
}

bool CSocketLink::SendPending()
{
    if (!m_canWrite || m_socket == INVALID_SOCKET)
        return true;
    CDataStream& stream = m_client->m_SendStream;
    int error = 0;
    stream.Lock();
    // RequestConnect raises the number before it clears the stream. Under the stream's lock,
    // either this check sees the new number or that clear waits for the loop, so bytes appended
    // after ConnectServer returns never go out on the old socket.
    if (m_wantedGen == m_linkGen)
    {
        while (stream.m_lDataLen > 0)
        {
            // With 100000 bytes unread the chunks are 65536 and 34464; send may accept less, and
            // Skip removes just what it took.
            const int chunk = stream.m_lDataLen < kChunk ? stream.m_lDataLen : kChunk;
            const int n = send(m_socket, reinterpret_cast<const char*>(stream.m_pData), chunk, 0);
            if (n > 0)
            {
                stream.Skip(n);
                InterlockedExchangeAdd(&m_client->m_lSendBytes, n);
                continue;
            }
            const int e = WSAGetLastError();
            if (e == WSAEWOULDBLOCK)
                m_canWrite = false;
            else
                error = e ? e : WSAECONNRESET;
            break;
        }
    }
    stream.UnLock();
    // Called after UnLock because EndLink runs OnClose, and no callback may run under the stream's
    // lock.
    return error ? EndLink(error) : true;
}

bool CSocketLink::FailConnect(int error)
{
    FreeAddresses();
    return EndLink(error);
}

// State, error code and send stream are settled before OnClose, so the callback can read
// m_nLastError, start a new connect and append to it without those bytes being dropped here.
bool CSocketLink::EndLink(int error)
{
    CloseSocket();
    m_state = EIdle;
    m_client->m_nLastError = error;
    DiscardUnsent(true);
    return Dispatch(EClosed);
}

// Bytes that no link will carry are dropped: those of a link that ended (always), and those
// appended while there is neither a link nor a pending connect.
void CSocketLink::DiscardUnsent(bool always)
{
    CDataStream& stream = m_client->m_SendStream;
    stream.Lock();
    // Equal numbers mean no newer request has been made. Otherwise the stream may already hold
    // bytes for the next link, and they stay.
    if (m_wantedGen == m_linkGen && (always || m_state == EIdle))
        stream.Clear();
    stream.UnLock();
}

void CSocketLink::CloseSocket()
{
    if (m_socket != INVALID_SOCKET)
    {
        // Ends event reporting before the close, and the reset below removes a signal already set,
        // so the next socket does not inherit it.
        WSAEventSelect(m_socket, m_hSocketEvent, 0);
        closesocket(m_socket);
        m_socket = INVALID_SOCKET;
    }
    if (m_hSocketEvent != WSA_INVALID_EVENT)
        WSAResetEvent(m_hSocketEvent);
    m_canWrite = false;
    InterlockedExchange(&m_connected, 0);
}

void CSocketLink::FreeAddresses()
{
    if (m_addresses)
        FreeAddrInfoW(m_addresses);
    m_addresses = m_nextAddress = nullptr;
}

// Decides on a callback under m_lock and makes it after release, so the callback can issue
// requests and other threads are not held up by it.
bool CSocketLink::Dispatch(E_Event what)
{
    {
        CCriticalHold hold(m_lock);
        if (m_stop)
            return false;
        if (m_wantedGen != m_linkGen)
            return true;   // the caller has dropped this link or started another: no callback
        const DWORD now = timeGetTime();
        switch (what)
        {
        case EConnected:
            m_client->m_dwConnectTick = now;
            m_client->m_dwLastRecvTick = now;
            InterlockedExchange(&m_connected, 1);
            // Cleared before the callback, so a ConnectServer made inside OnConnect or OnClose is
            // not refused as pending.
            InterlockedExchange(&m_client->m_bConnecting, 0);
            break;
        case EClosed:
            InterlockedExchange(&m_connected, 0);
            InterlockedExchange(&m_client->m_bConnecting, 0);
            break;
        case EReceived:
            break;
        }
    }
    switch (what)
    {
    case EConnected:
        m_notify->OnConnect();
        break;
    case EReceived:
        m_notify->OnReceive();
        break;
    case EClosed:
        m_notify->OnClose();
        break;
    }
    // Reads the link's own stop flag, because the callback may have destroyed the client.
    return !Stopping();
}
