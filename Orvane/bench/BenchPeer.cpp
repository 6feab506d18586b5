/*
 * Serves a fixed HTTP answer over loopback from one background thread. Start binds a port and
 * launches Serve, which takes one connection at a time and has Answer read a whole request before
 * it writes the current body. SetAnswer may change that body from another thread, as both sides
 * take the same lock. The destructor raises the stop flag, closes the listener and joins the
 * thread.
 */
#include "BenchPeer.h"

#include <cstdlib>
#include <cstring>

CBenchPeer::~CBenchPeer()
{
    // The flag goes first: closing the listener makes the blocked accept fail, and Serve must then
    // find the flag set to leave its loop.
    m_stop = true;
    if (m_listener != INVALID_SOCKET)
        closesocket(m_listener);
    if (m_thread.joinable())
        m_thread.join();
}

bool CBenchPeer::Start()
{
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0)
        return false;
    m_listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (m_listener == INVALID_SOCKET)
        return false;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    int size = sizeof address;
    if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 4) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return false;
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
    return true;
}

void CBenchPeer::SetAnswer(const std::string& body)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_answer = body;
}

void CBenchPeer::Serve()
{
    while (!m_stop)
    {
        SOCKET client = accept(m_listener, nullptr, nullptr);
        if (client == INVALID_SOCKET)
            continue;
        Answer(client);
        closesocket(client);
    }
}

// Reads the request head and its announced body, then writes the answer.
void CBenchPeer::Answer(SOCKET client)
{
    std::string request;
    char block[4096];
    size_t headEnd = std::string::npos;
    size_t wanted = 0;
    for (;;)
    {
        // The 4 is the length of the blank line's marker: a head ending at offset 120 with 30
        // announced bytes needs 154 in all.
        if (headEnd != std::string::npos && request.size() >= headEnd + 4 + wanted)
            break;
        const int got = recv(client, block, sizeof block, 0);
        if (got <= 0)
            return;
        request.append(block, static_cast<size_t>(got));
        if (headEnd == std::string::npos && (headEnd = request.find("\r\n\r\n")) != std::string::npos)
        {
            const size_t length = request.find("Content-Length:");
            // A length counts only when it stands in the head. The 15 skips the header's name and
            // colon, and strtoul passes over the blank that follows.
            wanted = length != std::string::npos && length < headEnd
                         ? static_cast<size_t>(std::strtoul(request.c_str() + length + 15, nullptr, 10))
                         : 0;
        }
    }
    std::string answer;
    {
        // The answer is copied under the lock and sent after it is released, so a slow send does
        // not hold up SetAnswer.
        std::lock_guard<std::mutex> hold(m_lock);
        answer = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(m_answer.size()) +
                 "\r\nConnection: close\r\n\r\n" + m_answer;
    }
    for (size_t sent = 0; sent < answer.size();)
    {
        const int n = send(client, answer.data() + sent, static_cast<int>(answer.size() - sent), 0);
        if (n <= 0)
            return;
        sent += static_cast<size_t>(n);
    }
    shutdown(client, SD_SEND);
    // Wait for the client's close so that the orderly end reaches it before the socket goes.
    while (recv(client, block, sizeof block, 0) > 0)
    {
    }
}
