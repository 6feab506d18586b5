/*
 * Opens a loopback listener on a port the system picks and offers blocking socket calls bounded by
 * a time limit. A test connects its client to Port, gets the peer's side from Accept and passes
 * that socket to the static helpers, which keep no state between calls. The accepted socket
 * belongs to the caller, who ends it with Close or Reset.
 */
#include "TestPeer.h"

#include <mmsystem.h>

namespace
{
struct NetUse
{
    NetUse()
    {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
    }
    ~NetUse() { WSACleanup(); }
};

// A pending connection, arrived data and a close all count as readable; a time-out and an error
// both give false. 1500 ms becomes 1 s and 500,000 microseconds.
bool Readable(SOCKET s, DWORD limitMs)
{
    fd_set set;
    FD_ZERO(&set);
    FD_SET(s, &set);
    timeval wait = { static_cast<long>(limitMs / 1000), static_cast<long>((limitMs % 1000) * 1000) };
    return select(0, &set, nullptr, nullptr, &wait) == 1;
}
}

TestPeer::TestPeer() : m_listen(INVALID_SOCKET), m_port(0)
{
    // Static, so Winsock starts with the first peer and is released at program exit.
    static NetUse net;
    m_listen = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(m_listen, 8);
    int size = sizeof(address);
    // The port was bound as 0, so the number the system chose must be read back.
    getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
}

TestPeer::~TestPeer()
{
    StopListening();
}

void TestPeer::StopListening()
{
    if (m_listen != INVALID_SOCKET)
        closesocket(m_listen);
    m_listen = INVALID_SOCKET;
}

SOCKET TestPeer::Accept(DWORD limitMs)
{
    if (!Readable(m_listen, limitMs))
        return INVALID_SOCKET;
    return accept(m_listen, nullptr, nullptr);
}

bool TestPeer::SendAll(SOCKET s, const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size())
    {
        const int n = send(s, bytes.data() + sent, static_cast<int>(bytes.size() - sent), 0);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

std::string TestPeer::ReceiveExactly(SOCKET s, size_t n, DWORD limitMs)
{
    std::string out;
    const DWORD end = timeGetTime() + limitMs;
    char buffer[65536];
    while (out.size() < n)
    {
        // The signed difference stays right when timeGetTime wraps: end 0x10 and now 0xFFFFFFF0
        // leave 32 ms.
        const LONG left = static_cast<LONG>(end - timeGetTime());
        if (left <= 0 || !Readable(s, left))
            break;
        // Asks for no more than is missing, so later bytes stay in the socket for the next call.
        const size_t want = n - out.size() < sizeof(buffer) ? n - out.size() : sizeof(buffer);
        const int got = recv(s, buffer, static_cast<int>(want), 0);
        if (got <= 0)
            break;
        out.append(buffer, got);
    }
    return out;
}

bool TestPeer::WaitClosed(SOCKET s, DWORD limitMs, std::string* rest)
{
    const DWORD end = timeGetTime() + limitMs;
    char buffer[65536];
    for (;;)
    {
        const LONG left = static_cast<LONG>(end - timeGetTime());
        if (left <= 0 || !Readable(s, left))
            return false;
        const int got = recv(s, buffer, sizeof(buffer), 0);
        if (got <= 0)
            return true;
        if (rest)
            rest->append(buffer, got);
    }
}

void TestPeer::Reset(SOCKET s)
{
    // Linger on with zero seconds makes closesocket drop unsent data and send a reset.
    linger hard = { 1, 0 };
    setsockopt(s, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&hard), sizeof(hard));
    closesocket(s);
}

void TestPeer::Close(SOCKET s)
{
    shutdown(s, SD_SEND);
    closesocket(s);
}

long UnusedPort()
{
    TestPeer peer;
    const long port = peer.Port();
    peer.StopListening();
    return port;
}
