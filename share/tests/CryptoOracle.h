#pragma once
// Client side of crypto_oracle.py: one line out, one line back over a plain WinSock connection
// to the port that the test runner hands over in PALVEX_PEER_PORT. Hex helpers included, so
// the plumbing uses none of the codecs under test.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <fwtest/Hex.h>

#include <cstdlib>
#include <string>

class CryptoOracle
{
public:
    CryptoOracle() = default;
    ~CryptoOracle() { Close(); }
    CryptoOracle(const CryptoOracle&) = delete;
    CryptoOracle& operator=(const CryptoOracle&) = delete;

    // Empty on success, else why the oracle cannot be reached.
    std::string Connect()
    {
        const char* port = std::getenv("PALVEX_PEER_PORT");
        if (port == nullptr || *port == '\0')
            return "PALVEX_PEER_PORT is not set: run this binary through ctest (it needs crypto_oracle.py)";
        WSADATA wsa;
        if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0)
            return "WSAStartup failed";
        m_started = true;
        m_socket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        if (m_socket == INVALID_SOCKET)
            return "socket failed";
        sockaddr_in addr = {};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<u_short>(std::atoi(port)));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(m_socket, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0)
            return "cannot connect to the oracle on port " + std::string(port);
        return std::string();
    }

    // The answer line without its line end ("OK ..." or "ERR ...").
    std::string Ask(const std::string& request)
    {
        std::string line = request + "\n";
        size_t sent = 0;
        while (sent < line.size())
        {
            int n = send(m_socket, line.data() + sent, static_cast<int>(line.size() - sent), 0);
            if (n <= 0)
                return "ERR send failed";
            sent += static_cast<size_t>(n);
        }
        for (;;)
        {
            size_t end = m_pending.find('\n');
            if (end != std::string::npos)
            {
                std::string answer = m_pending.substr(0, end);
                m_pending.erase(0, end + 1);
                return answer;
            }
            char chunk[4096];
            int n = recv(m_socket, chunk, sizeof(chunk), 0);
            if (n <= 0)
                return "ERR connection closed";
            m_pending.append(chunk, static_cast<size_t>(n));
        }
    }

    // The payload of an "OK <payload>" answer; empty with ok = false otherwise.
    static std::string Payload(const std::string& answer, bool& ok)
    {
        ok = answer.compare(0, 3, "OK ") == 0;
        return ok ? answer.substr(3) : std::string();
    }

private:
    void Close()
    {
        if (m_socket != INVALID_SOCKET)
            closesocket(m_socket);
        m_socket = INVALID_SOCKET;
        if (m_started)
            WSACleanup();
        m_started = false;
    }

    SOCKET m_socket = INVALID_SOCKET;
    bool m_started = false;
    std::string m_pending;
};

using fwtest::HexBytes;

inline std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16));
    return bytes;
}
