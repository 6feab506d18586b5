#pragma once
// The control connection of the simulated quote server (sim/quote/README.md): text commands,
// one per line, each answered by "OK ..." or "ERR ..." (LOG and WAITLOG: "OK n" and n lines).
#include <winsock2.h>
#include <ws2tcpip.h>
#include <stdlib.h>
#include <string>
#include <vector>

class QuoteControl
{
public:
    QuoteControl()
    {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        const char* port = getenv("PALVEX_PEER_PORT");
        m_port = port ? atoi(port) : 0;
        m_socket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<u_short>(m_port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        {
            closesocket(m_socket);
            m_socket = INVALID_SOCKET;
        }
    }
    ~QuoteControl()
    {
        if (m_socket != INVALID_SOCKET)
            closesocket(m_socket);
        WSACleanup();
    }

    bool Ok() const { return m_socket != INVALID_SOCKET; }
    int Port() const { return m_port; }

    // The answer's first line; the further lines of LOG and WAITLOG go to lines.
    std::string Command(const std::string& command, std::vector<std::string>* lines = nullptr)
    {
        const std::string line = command + "\n";
        send(m_socket, line.data(), static_cast<int>(line.size()), 0);
        const std::string first = ReadLine();
        if (first.compare(0, 3, "OK ") == 0 && (command.compare(0, 3, "LOG") == 0 || command.compare(0, 7, "WAITLOG") == 0))
        {
            const int count = atoi(first.c_str() + 3);
            for (int i = 0; i < count; ++i)
            {
                const std::string more = ReadLine();
                if (lines)
                    lines->push_back(more);
            }
        }
        return first;
    }

    // Number of log lines so far: where to start looking for what a test causes.
    int LogSize()
    {
        std::vector<std::string> lines;
        Command("LOG", &lines);
        return static_cast<int>(lines.size());
    }

    // The first log line from index `from` on that holds text, waiting up to ms; "" if none.
    std::string WaitLog(int from, int ms, const std::string& text)
    {
        std::vector<std::string> lines;
        const std::string first = Command("WAITLOG " + std::to_string(from) + " " + std::to_string(ms) + " " + text, &lines);
        return first.compare(0, 2, "OK") == 0 && !lines.empty() ? lines[0] : std::string();
    }

    // CONNS: open and total quote connections.
    void Conns(int& open, int& total)
    {
        const std::string answer = Command("CONNS");
        open = total = -1;
        sscanf(answer.c_str(), "OK open=%d total=%d", &open, &total);
    }

    // Waits (up to ms) until the server counts that many open quote connections; the server
    // notices a client's close a moment after the client made it.
    bool WaitOpen(int expected, int ms = 5000)
    {
        int open = -1, total = -1;
        for (int waited = 0;; waited += 50)
        {
            Conns(open, total);
            if (open == expected || waited >= ms)
                return open == expected;
            Sleep(50);
        }
    }

private:
    std::string ReadLine()
    {
        std::string line;
        for (;;)
        {
            const size_t end = m_buffer.find('\n');
            if (end != std::string::npos)
            {
                line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return line;
            }
            char chunk[4096];
            const int n = recv(m_socket, chunk, sizeof(chunk), 0);
            if (n <= 0)
                return std::string();
            m_buffer.append(chunk, n);
        }
    }

    SOCKET m_socket = INVALID_SOCKET;
    int m_port = 0;
    std::string m_buffer;
};
