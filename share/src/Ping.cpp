/*
 * Measures the round trip to a host with ICMP echo packets on a raw socket. Ping resolves the host
 * and then, for each round, sends a request, waits until the socket is readable and reads packets
 * until the matching reply or the deadline comes. The id and sequence of the latest request are
 * file-wide and the target address is a member, so only one request can be outstanding at a time
 * and sending has to come before receiving. The Winsock 2 header stands first because it must
 * precede the Windows header.
 */
#include <winsock2.h>
#include <share/Ping.h>
#include <string.h>

namespace
{
// Made up of 8 header bytes, one zero byte, 4 bytes of send time at offset 9 and 32 pattern bytes
// from offset 13.
const int EchoRequestBytes = 45;
const int ReplyBufferSize = 321;
const DWORD WaitMs = 5000;

// Shared by every CPing, as the echo request has always been.
unsigned char g_request[EchoRequestBytes];
unsigned short g_nextId = 1;
unsigned short g_nextSequence = 1;
unsigned short g_lastId = 0;
unsigned short g_lastSequence = 0;

// Copying avoids an unaligned read. The bytes are not swapped, which matches the way
// SendEchoRequest stores the id and sequence.
unsigned short ReadU16(const unsigned char* p)
{
    unsigned short v;
    memcpy(&v, p, 2);
    return v;
}
}

CPing::CPing() : m_hWnd(nullptr)
{
    memset(&m_target, 0, sizeof(m_target));
}

void CPing::WSAError(const char*)
{
}

// The Internet checksum: the inverted ones' complement sum of 16-bit words. An odd last byte is
// added by itself, which the 45-byte request needs.
unsigned short CPing::in_cksum(unsigned short* data, int size)
{
    unsigned long sum = 0;
    while (size > 1)
    {
        sum += *data++;
        size -= 2;
    }
    if (size == 1)
        sum += *reinterpret_cast<unsigned char*>(data);
    sum = (sum >> 16) + (sum & 0xFFFF);
    // The first fold can carry again, so a second is needed: 0x1FFFF folds to 0x10000, then to
    // 0x10001, whose low half 1 is inverted to 0xFFFE.
    sum += (sum >> 16);
    return static_cast<unsigned short>(~sum);
}

int CPing::SendEchoRequest(unsigned int socket, sockaddr_in* to)
{
    // The reply that RecvEchoReply accepts comes from the host this request goes to.
    if (to && to != &m_target)
        m_target = *to;
    memset(g_request, 0, sizeof(g_request));
    // Type 8 with code 0 is an echo request.
    g_request[0] = 8;
    g_request[1] = 0;
    g_lastId = g_nextId++;
    g_lastSequence = g_nextSequence++;
    memcpy(g_request + 4, &g_lastId, 2);
    memcpy(g_request + 6, &g_lastSequence, 2);
    const DWORD now = GetTickCount();
    // The host echoes these bytes back, so the reply itself brings the send time. The offset must
    // match the one in ReadMatchingReply.
    memcpy(g_request + 9, &now, 4);
    for (int i = 0; i < 32; ++i)
        g_request[13 + i] = static_cast<unsigned char>(32 + i);
    // Must come after the other fields are filled and while the checksum bytes are still zero.
    const unsigned short sum = in_cksum(reinterpret_cast<unsigned short*>(g_request), EchoRequestBytes);
    memcpy(g_request + 2, &sum, 2);
    const int sent = sendto(socket, reinterpret_cast<const char*>(g_request), EchoRequestBytes, 0,
                            reinterpret_cast<sockaddr*>(to), sizeof(*to));
    if (sent == SOCKET_ERROR)
        WSAError("sendto()");
    return sent;
}

// Returns 1 when a packet is waiting, 0 after five seconds and a negative value on error. The
// packet may be unrelated. Winsock ignores the first argument of select.
int CPing::WaitForEchoReply(unsigned int socket)
{
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(socket, &readable);
    timeval timeout = {static_cast<long>(WaitMs / 1000), static_cast<long>(WaitMs % 1000) * 1000};
    return select(1, &readable, nullptr, nullptr, &timeout);
}

// A raw socket sees every ICMP packet of the host: only the echo reply to our own request, from
// the host we asked, counts as the answer.
bool CPing::ReadMatchingReply(unsigned int socket, DWORD deadline, unsigned long& sendTime, unsigned char& ttl)
{
    // The first recvfrom blocks until a packet arrives, so call this once the socket is known to
    // be readable. The deadline is a fixed tick count, so unrelated packets cannot prolong the
    // wait.
    for (;;)
    {
        unsigned char reply[ReplyBufferSize];
        sockaddr_in from;
        int fromLength = sizeof(from);
        const int got = recvfrom(socket, reinterpret_cast<char*>(reply), sizeof(reply), 0,
                                 reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got == SOCKET_ERROR)
        {
            WSAError("recvfrom()");
            return false;
        }
        if (got >= 20)
        {
            // The low four bits give the IP header length in 32-bit words: 0x45 means 5 words, or
            // 20 bytes. The 13 bytes required after it reach just past the send time.
            const int headerLength = (reply[0] & 0x0F) * 4;
            if (headerLength >= 20 && got >= headerLength + 13)
            {
                const unsigned char* icmp = reply + headerLength;
                if (icmp[0] == 0 && icmp[1] == 0 && ReadU16(icmp + 4) == g_lastId
                    && ReadU16(icmp + 6) == g_lastSequence && from.sin_addr.s_addr == m_target.sin_addr.s_addr)
                {
                    DWORD echoed;
                    memcpy(&echoed, icmp + 9, 4);
                    sendTime = echoed;
                    // Byte 8 of the IP header is the time to live.
                    ttl = reply[8];
                    return true;
                }
            }
        }
        const DWORD now = GetTickCount();
        // The signed difference stays right when the tick count wraps around after about 49 days.
        if (static_cast<LONG>(deadline - now) <= 0)
            return false;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(socket, &readable);
        const DWORD left = deadline - now;
        timeval timeout = {static_cast<long>(left / 1000), static_cast<long>(left % 1000) * 1000};
        if (select(1, &readable, nullptr, nullptr, &timeout) != 1)
            return false;
    }
}

// Returns the send tick of the reply, or 0 when none matched. The address handed back is the
// target, which the match has already shown to be the sender.
unsigned long CPing::RecvEchoReply(unsigned int socket, sockaddr_in* from, unsigned char* ttl)
{
    unsigned long sendTime = 0;
    unsigned char hops = 0;
    if (!ReadMatchingReply(socket, GetTickCount() + WaitMs, sendTime, hops))
        return 0;
    if (from)
        *from = m_target;
    if (ttl)
        *ttl = hops;
    return sendTime;
}

// Returns 0 on success, -1 when the socket, name lookup or wait fails, and -2 when no answer
// comes. out needs 5 bytes, the round trip in milliseconds and then the time to live. Each round
// overwrites them, and a count of 0 leaves them untouched.
int CPing::Ping(unsigned int count, const char* host, HWND window, char* out)
{
    m_hWnd = window;
    SOCKET sock = socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
    if (sock == INVALID_SOCKET)
        return -1;
    hostent* entry = host ? gethostbyname(host) : nullptr;
    if (!entry || entry->h_addrtype != AF_INET || !entry->h_addr_list[0])
    {
        closesocket(sock);
        return -1;
    }
    memset(&m_target, 0, sizeof(m_target));
    m_target.sin_family = AF_INET;
    memcpy(&m_target.sin_addr, entry->h_addr_list[0], 4);

    int result = 0;
    for (unsigned int i = 0; i < count; ++i)
    {
        // A request that could not be sent (no route to the host) gets no answer: that is the
        // unreachable host's -2, without waiting for a reply that cannot come.
        if (SendEchoRequest(static_cast<unsigned int>(sock), &m_target) == SOCKET_ERROR)
        {
            result = -2;
            break;
        }
        // Taken before the wait, so waiting and reading share one limit of five seconds.
        const DWORD deadline = GetTickCount() + WaitMs;
        const int ready = WaitForEchoReply(static_cast<unsigned int>(sock));
        if (ready < 0)
        {
            result = -1;
            break;
        }
        unsigned long sendTime = 0;
        unsigned char ttl = 0;
        if (ready == 0 || !ReadMatchingReply(static_cast<unsigned int>(sock), deadline, sendTime, ttl))
        {
            result = -2;
            break;
        }
        const int roundTrip = static_cast<int>(GetTickCount() - sendTime);
        if (out)
        {
            memcpy(out, &roundTrip, 4);
            out[4] = static_cast<char>(ttl);
        }
        result = 0;
    }
    closesocket(sock);
    return result;
}
