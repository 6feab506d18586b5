#pragma once
// ICMP echo over a raw socket. The process starts the socket layer (WSAStartup) itself. All
// instances share one packet and the identifier/sequence counters: one ping at a time.
#include <share/ShareApi.h>
#include <winsock2.h>
#include <windows.h>

class SHARE_API CPing
{
public:
    CPing();

    // Sends count echo requests to host, one after the other. After each answer out[0..3] holds
    // the round-trip milliseconds and out[4] the time to live (out must hold 5 bytes).
    // 0 when every request was answered, -1 when the socket cannot be opened, the name does
    // not resolve or the wait fails, -2 when no answer came within 5 seconds or the request
    // could not be sent (an unreachable host).
    int Ping(unsigned int count, const char* host, HWND window, char* out);
    // Sends one echo request to "to", which becomes the sender RecvEchoReply expects.
    int SendEchoRequest(unsigned int socket, sockaddr_in* to);
    // The system's wait result: 1 readable, 0 timed out, -1 failed.
    int WaitForEchoReply(unsigned int socket);
    // The echoed send time of the reply to the last request from the expected sender; other
    // packets are passed over. Returns 0 and leaves ttl alone when none arrives in time.
    unsigned long RecvEchoReply(unsigned int socket, sockaddr_in* from, unsigned char* ttl);
    unsigned short in_cksum(unsigned short* data, int size);

    HWND m_hWnd;

protected:
    void WSAError(const char* operation);

private:
    bool ReadMatchingReply(unsigned int socket, DWORD deadline, unsigned long& sendTime, unsigned char& ttl);

    sockaddr_in m_target;
};
