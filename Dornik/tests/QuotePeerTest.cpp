// The socket client against the simulated quote server (sim/quote), run as this test's peer:
// the server's framing reaches a Windows client intact, also when it splits its writes, and
// its closes and resets are reported once.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <Dornik/SocketClient.h>

#include <mmsystem.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace
{
// Gives 0 when the variable is not set, as the zeroed buffer then parses as an empty text.
long PeerPort()
{
    wchar_t text[16] = {};
    GetEnvironmentVariableW(L"PALVEX_PEER_PORT", text, 16);
    return wcstol(text, nullptr, 10);
}

// The server's control connection: one text line out, one line back.
class Control
{
public:
    // Connects to the same port as the quote link. WSAStartup is paired with the WSACleanup in the
    // destructor, and m_ok keeps the result of the connect for the test to check.
    Control()
    {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        m_socket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<u_short>(PeerPort()));
        m_ok = connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~Control()
    {
        closesocket(m_socket);
        WSACleanup();
    }

    // Reads byte by byte so that nothing after the newline is consumed. A close or an error ends
    // the loop early and yields whatever had arrived, possibly nothing; no time limit is set on
    // the wait.
    std::string operator()(const std::string& line)
    {
        const std::string out = line + "\n";
        send(m_socket, out.data(), static_cast<int>(out.size()), 0);
        std::string reply;
        char c;
        while (recv(m_socket, &c, 1, 0) == 1 && c != '\n')
            reply += c;
        return reply;
    }

    bool m_ok;

private:
    SOCKET m_socket;
};

// Builds the 28-byte header with its fields in little-endian order. The length at offset 4 counts
// everything from offset 12 on, that is 16 header bytes plus the body: a 4-byte body gives 20
// there and 32 bytes in all.
std::string Header(unsigned short wire, unsigned requestId, size_t bodySize)
{
    std::string h(28, '\0');
    auto put = [&](size_t at, unsigned value, int size) {
        for (int i = 0; i < size; ++i)
            h[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(0, 0x40, 2);
    put(2, 15, 1);
    put(3, 1, 1);
    put(4, static_cast<unsigned>(16 + bodySize), 4);
    put(12, wire, 2);
    put(14, requestId, 4);
    put(23, 1, 1);
    return h;
}

// Bytes not set here stay zero, so both two-letter texts are followed by zeros. The whole request
// is 28 + 156 = 184 bytes.
std::string AuthRequest(unsigned requestId)
{
    std::string body(156, '\0');
    body[0] = body[4] = 100;
    body.replace(8, 2, "ab");
    body.replace(72, 2, "ab");
    body[136] = body[140] = body[144] = 100;
    return Header(2, requestId, body.size()) + body;
}

std::string HeartbeatRequest(unsigned requestId)
{
    // The explicit length 4 is needed: without it the string would end at the first zero byte.
    return Header(1, requestId, 4) + std::string("\x01\0\0\0", 4);
}

// Reads a little-endian field from its highest byte down: 14 00 00 00 in hex gives 20. The cast to
// unsigned char stops bytes from 0x80 up from sign-extending. Callers check the text's size first,
// since the index is not checked here.
unsigned Field(const std::string& bytes, size_t at, int size)
{
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

class QuoteLink : public CSocketNotify
{
public:
    QuoteLink()
    {
        client = new CSocketClient(*this);
        client->Construct();
        // Auto-reset: one successful wait uses up the signal, and signals set before a wait merge
        // into one.
        m_event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    }
    ~QuoteLink()
    {
        // The client goes first, because its callbacks signal the event and use the mutex.
        delete client;
        CloseHandle(m_event);
    }

    void OnConnect() override
    {
        ++connects;
        SetEvent(m_event);
    }
    void OnReceive() override
    {
        CDataStream& stream = client->m_RecvStream;
        // Copy and skip share one lock. If bytes were appended between them, the skip would drop
        // bytes that were never copied.
        stream.Lock();
        std::string bytes(reinterpret_cast<const char*>(stream.m_pData), stream.m_lDataLen);
        stream.Skip(stream.m_lDataLen);
        stream.UnLock();
        {
            std::lock_guard<std::mutex> hold(m_mutex);
            m_received += bytes;
        }
        // Raised after the bytes are stored, so whoever sees the new count also finds the bytes.
        ++receives;
        SetEvent(m_event);
    }
    void OnClose() override
    {
        ++closes;
        SetEvent(m_event);
    }

    void Send(const std::string& bytes)
    {
        client->m_SendStream.Write(reinterpret_cast<const signed char*>(bytes.data()),
                                   static_cast<long>(bytes.size()), 0);
    }

    // Waits until `n` bytes have arrived and takes them.
    std::string Take(size_t n, DWORD limitMs = 10000)
    {
        const DWORD end = timeGetTime() + limitMs;
        for (;;)
        {
            {
                std::lock_guard<std::mutex> hold(m_mutex);
                if (m_received.size() >= n)
                {
                    std::string out = m_received.substr(0, n);
                    m_received.erase(0, n);
                    return out;
                }
            }
            // The signed difference stays right when the millisecond counter wraps: end = 5 and
            // now = 0xFFFFFFFB leave 10.
            const LONG left = static_cast<LONG>(end - timeGetTime());
            // On a timeout the result is empty and partial arrivals stay in m_received, so callers
            // check the size they got.
            if (left <= 0)
                return std::string();
            // One event serves all three callbacks, so a wake-up may concern something else. The
            // loop looks again each time, and at least every 50 ms.
            WaitForSingleObject(m_event, left < 50 ? left : 50);
        }
    }

    // Counters run for the life of the link and are never reset, so `n` is a total, not an
    // increase.
    bool WaitFor(const std::atomic<int>& counter, int n, DWORD limitMs = 10000)
    {
        const DWORD end = timeGetTime() + limitMs;
        while (counter < n)
        {
            const LONG left = static_cast<LONG>(end - timeGetTime());
            if (left <= 0)
                return false;
            WaitForSingleObject(m_event, left < 50 ? left : 50);
        }
        return true;
    }

    // Sends request 1 and takes the 40-byte answer, a 28-byte header and 12 bytes of body. It
    // succeeds if the wire type is 2 and the first body field is 0.
    bool ConnectAndAuthenticate()
    {
        if (!client->ConnectServer(L"127.0.0.1", PeerPort()) || !WaitFor(connects, 1))
            return false;
        Send(AuthRequest(1));
        const std::string answer = Take(40);
        return answer.size() == 40 && Field(answer, 12, 2) == 2 && Field(answer, 28, 4) == 0;
    }

    CSocketClient* client;
    // Raised in the client's callbacks and read by the test's thread, hence atomic.
    std::atomic<int> connects{0}, receives{0}, closes{0};

private:
    HANDLE m_event;
    std::mutex m_mutex;
    std::string m_received;
};
}

TEST(QuotePeer, AnswersAuthenticationAndHeartbeat)
{
    Control control;
    ASSERT_TRUE(control.m_ok);
    // Waiting for the reply ensures the server has handled the command before the link opens.
    ASSERT_EQ("OK", control("RESET"));
    QuoteLink link;
    ASSERT_TRUE(link.client->ConnectServer(L"127.0.0.1", PeerPort()));
    ASSERT_TRUE(link.WaitFor(link.connects, 1));
    link.Send(AuthRequest(7));
    const std::string answer = link.Take(40);
    ASSERT_EQ(40u, answer.size());
    EXPECT_EQ(0x40u, Field(answer, 0, 2));
    EXPECT_EQ(0u, Field(answer, 2, 1));        // plain body
    EXPECT_EQ(2u, Field(answer, 12, 2));       // wire type
    EXPECT_EQ(7u, Field(answer, 14, 4));       // request id echoed
    EXPECT_EQ(1u, Field(answer, 22, 1));       // an answer
    EXPECT_EQ(0u, Field(answer, 28, 4));       // authenticated

    link.Send(HeartbeatRequest(8));
    const std::string heartbeat = link.Take(32);
    ASSERT_EQ(32u, heartbeat.size());
    EXPECT_EQ(1u, Field(heartbeat, 12, 2));
    EXPECT_EQ(8u, Field(heartbeat, 14, 4));
}

TEST(QuotePeer, SplitAnswerArrivesInPiecesAndIntact)
{
    Control control;
    ASSERT_EQ("OK", control("RESET"));
    QuoteLink link;
    ASSERT_TRUE(link.ConnectAndAuthenticate());
    // The authentication answer has already raised the counter, so the pieces are counted from
    // here.
    const int before = link.receives;
    // The reply has to begin with OK; text may follow it.
    ASSERT_EQ(0u, control("FAULT on=1 do=split arg=5").find("OK"));
    link.Send(HeartbeatRequest(2));
    const std::string heartbeat = link.Take(32);
    ASSERT_EQ(32u, heartbeat.size());
    EXPECT_EQ(0x40u, Field(heartbeat, 0, 2));
    EXPECT_EQ(20u, Field(heartbeat, 4, 4));
    EXPECT_EQ(2u, Field(heartbeat, 14, 4));
    EXPECT_EQ(1u, Field(heartbeat, 28, 4));
    // A lower bound, because TCP does not preserve write boundaries and the number of pieces can
    // vary.
    EXPECT_GE(link.receives - before, 2);
}

TEST(QuotePeer, ServerCloseAndResetAreReportedOnce)
{
    for (const char* command : { "CLOSE", "CLOSE reset" })
    {
        SCOPED_TRACE(command);
        Control control;
        ASSERT_EQ("OK", control("RESET"));
        QuoteLink link;
        ASSERT_TRUE(link.ConnectAndAuthenticate());
        EXPECT_EQ(0u, control(command).find("OK"));
        ASSERT_TRUE(link.WaitFor(link.closes, 1));
        // Leaves time for a wrongly repeated close to show up before the exact count is checked.
        Sleep(200);
        EXPECT_EQ(1, link.closes.load());
        EXPECT_FALSE(link.client->IsConnected());
    }
}
