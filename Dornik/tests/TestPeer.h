#pragma once
// The server end of the socket tests: a listening socket on 127.0.0.1 and blocking helpers that
// the test thread drives while the client under test works on its own thread.
#include <winsock2.h>
#include <windows.h>

#include <string>

class TestPeer
{
public:
    TestPeer();    // listens on a free port
    ~TestPeer();

    long Port() const { return m_port; }
    void StopListening();

    // Accepts one connection within the limit; INVALID_SOCKET when none came.
    SOCKET Accept(DWORD limitMs = 10000);

    static bool SendAll(SOCKET s, const std::string& bytes);
    // Reads exactly n bytes within the limit; fewer when the peer closed or the limit passed.
    static std::string ReceiveExactly(SOCKET s, size_t n, DWORD limitMs = 10000);
    // True when the other end closes (or resets) within the limit, after reading what it sent.
    static bool WaitClosed(SOCKET s, DWORD limitMs = 10000, std::string* rest = nullptr);
    static void Reset(SOCKET s);      // closes with a TCP reset
    static void Close(SOCKET s);      // closes gracefully

private:
    SOCKET m_listen;
    long m_port;
};

// A free port on 127.0.0.1 that nothing listens on (taken, then released).
long UnusedPort();
