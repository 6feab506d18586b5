#pragma once
// CBenchPeer: an HTTP peer inside the benchmark, on 127.0.0.1 and a free port. It answers every
// POST with the body set last (status 200, its length announced, then an orderly close), so
// that a figure holds WinHTTP, the client's read loop and the network stack, and no other process.
#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

class CBenchPeer
{
public:
    CBenchPeer() = default;
    ~CBenchPeer();

    // Listens and starts serving; false when no socket could be opened.
    bool Start();
    int Port() const { return m_port; }
    void SetAnswer(const std::string& body);

private:
    CBenchPeer(const CBenchPeer&) = delete;
    CBenchPeer& operator=(const CBenchPeer&) = delete;

    void Serve();
    void Answer(SOCKET client);

    SOCKET m_listener = INVALID_SOCKET;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_lock;
    std::string m_answer;
};
